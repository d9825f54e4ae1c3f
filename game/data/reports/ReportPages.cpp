/*
 * Builds the pieces of the report pages as strings and puts finished pages on disk. The row, link,
 * chart and table helpers return markup or script text, which callers pass as arguments to a
 * template that fillTemplate fills. DetailPages gathers sections by page number, and the link
 * helpers compute the same number through detailPage, so a link and its section meet on one page.
 * Most helpers insert their texts as given, so escaping is largely the caller's part. No state is
 * shared between calls; on disk, keepOlderCopy has to run before the new page is written, or it
 * would move the new one.
 */
#include "data/reports/ReportPages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

#include <fmt/args.h>
#include <fmt/format.h>

#include "base/Log.h"
#include "base/PageEscaping.h"

namespace reports {

std::optional<std::string> fillTemplate(const std::string& pageTemplate, const std::vector<std::string>& args,
                                        std::string* error) {
    // Each argument is stored as a string, so a numeric form such as {:d} in a template also ends
    // in the catch below. Surplus arguments are ignored by fmt.
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& a : args) store.push_back(a);
    try {
        return fmt::vformat(pageTemplate, store);
    } catch (const fmt::format_error& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

bool writePageFile(const std::string& folder, const std::string& name, const std::string& text) {
    return writePageSet(folder, {{name, text}});
}

bool writePageSet(const std::string& folder, const std::vector<PageText>& pages) {
    auto dropTemporaries = [&](size_t count) {
        // Removing a name that does not exist merely fails, so the count may include a file that
        // was never opened.
        for (size_t i = 0; i < count; ++i) std::remove((folder + pages[i].name + ".part").c_str());
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        std::ofstream out(folder + pages[i].name + ".part", std::ios::binary | std::ios::trunc);
        if (out) out.write(pages[i].text.data(), static_cast<std::streamsize>(pages[i].text.size()));
        // Flushed here because a full disk may only show when the buffer is written out, and the
        // destructor would hide that failure.
        if (out) out.flush();
        if (!out) {
            out.close();
            dropTemporaries(i + 1);
            return false;
        }
    }
    bool renamed = true;
    // The rename stands before "&& renamed" so that the remaining pages are still tried after one
    // fails. Pages already renamed keep their new text even when the result is false.
    for (const PageText& page : pages)
        renamed = std::rename((folder + page.name + ".part").c_str(), (folder + page.name).c_str()) == 0 && renamed;
    if (!renamed) dropTemporaries(pages.size());
    return renamed;
}

void keepOlderCopy(const std::string& folder, const std::string& page, int number) {
    const std::string current = folder + page + ".html";
    const std::string older = folder + page + "-" + std::to_string(number) + ".html";
    struct stat info;
    // An existing copy wins, since rename would replace it.
    if (::stat(older.c_str(), &info) == 0) return;
    // A missing current page, as on a first run, makes the rename fail, and the result is ignored.
    // After a move there is no current page until the caller writes one.
    std::rename(current.c_str(), older.c_str());
}

std::int64_t wholeAmount(double total) {
    if (!std::isfinite(total)) return 0;
    // As a double this limit rounds up to 2^63, which no longer fits, hence >= and not >. Casting
    // a value out of range would be undefined.
    if (total >= 9223372036854775807.0) return INT64_MAX;
    if (total <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(total);
}

std::int64_t moneySum(std::initializer_list<std::int64_t> added, std::initializer_list<std::int64_t> taken) {
    // Summed in 128 bits, where no few amounts of 64 bits can overflow, then held.
    __int128 sum = 0;
    for (std::int64_t a : added) sum += a;
    for (std::int64_t t : taken) sum -= t;
    if (sum > INT64_MAX || sum < INT64_MIN) {
        logMessage("A report sum of money lies beyond what a page can show; it is shown at its limit");
        // A sum out of range cannot be zero, so its sign alone picks the end.
        return sum > 0 ? INT64_MAX : INT64_MIN;
    }
    return static_cast<std::int64_t>(sum);
}

std::string formatCount(std::int64_t value) {
    // Negating the lowest 64-bit value would overflow, so one is added before the negation and
    // again, unsigned, after it: -5 gives -(-4) + 1 = 5.
    std::string digits = std::to_string(value < 0 ? -(value + 1) + std::uint64_t{1} : std::uint64_t(value));
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 has
        // seven, so before index 1 (six left) and index 4 (three left).
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string formatShare(double part, double whole, int decimals) {
    if (whole == 0.0 || !std::isfinite(part) || !std::isfinite(whole)) return "-";
    double share = 100.0 * part / whole;
    // Finite inputs can still overflow, by the factor 100 or a tiny whole.
    if (!std::isfinite(share)) return "-";
    return fmt::format("{:.{}f}%", share, decimals);
}

std::string headerCells(const std::vector<std::string>& texts, bool breakAfterFirst) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += "<th><b>" + texts[i] + "</b></th>" + (breakAfterFirst && i == 0 ? "\n" : "");
    return out;
}

std::string bodyRow(const std::vector<std::string>& cells, std::size_t leftCells) {
    std::string out = "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i)
        out += (i < leftCells ? "<td>" : "<td align=\"right\">") + cells[i] + "</td>";
    return out + "</tr>\n";
}

// Positions count from zero and may come in any order; {0, 2} left-aligns the first and third
// cells.
std::string bodyRow(const std::vector<std::string>& cells, const std::vector<std::size_t>& leftAt) {
    std::string out = "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool left = std::find(leftAt.begin(), leftAt.end(), i) != leftAt.end();
        out += (left ? "<td>" : "<td align=\"right\">") + cells[i] + "</td>";
    }
    return out + "</tr>\n";
}

std::string chartValues(const std::vector<std::int64_t>& values) {
    std::string out;
    for (std::int64_t v : values) out += std::to_string(v) + " ,";
    return out;
}

std::string chartLabels(const std::vector<std::string>& labels) {
    std::string out;
    for (const std::string& l : labels) out += "\"" + escapeScriptString(l) + "\" ,";
    return out;
}

std::string chartHeight(std::size_t entries) {
    // 40 entries give an empty string, 41 give a height of 205.
    return entries > 40 ? "height=\"" + std::to_string(5 * entries) + "\"" : std::string();
}

// The remainder of a negative id is negative in C++, so 25 is added and the remainder taken again:
// -3 gives 22, and 57 gives 7.
int detailPage(int id) { return ((id % 25) + 25) % 25; }

// City 57 links to cityReport7.html#cityReportID57. The section's anchor has to be spelled the
// same way for the link to land on it.
std::string cityLink(int cityId, const std::string& label) {
    return "<a href=\"cityReport" + std::to_string(detailPage(cityId)) + ".html#cityReportID" + std::to_string(cityId) +
           "\">" + label + "</a>";
}

std::string vehicleLink(int vehicleId, const std::string& label) {
    return "<a href=\"carReport" + std::to_string(detailPage(vehicleId)) + ".html#carReportID" +
           std::to_string(vehicleId) + "\">" + label + "</a>";
}

std::string quotedTitle(const std::string& title) { return "\"" + escapeScriptString(title) + "\""; }

std::string chartColours(std::size_t entries) {
    std::string out;
    for (std::size_t i = 0; i < entries; ++i) out += "randomColor(0.5) , ";
    return out;
}

std::string chartFrames(const std::vector<std::string>& files) {
    std::string out;
    for (const std::string& f : files) {
        if (!out.empty()) out += "\n<br><br>\n";
        out += "<iframe src=\"" + urlEncodePath(f) + "\" width=\"100%\" height=\"100%\"></iframe>";
    }
    return out;
}

std::string summaryRow(const std::vector<std::string>& labelsAndValues) {
    std::string out = "<tr>";
    // Steps by pairs; a last label without a value is left out.
    for (std::size_t i = 0; i + 1 < labelsAndValues.size(); i += 2) {
        if (i > 0) out += "<td class=\"gap\"></td>";
        out += "<td class=\"label\">" + labelsAndValues[i] + "</td><td align=\"right\">" + labelsAndValues[i + 1] + "</td>";
    }
    return out + "</tr>\n";
}

void DetailPages::add(int id, const std::string& anchor, const std::string& title, const std::string& body,
                      const std::string& scripts, const std::string& onLoad) {
    // The first section of a number creates its page, so numbers without sections have no entry.
    // Ids 7 and 32 share page 7, in the order they were added.
    Page& page = pages[detailPage(id)];
    page.sections += "<div id=\"" + anchor + "\" class=\"page\" style=\"\"><h1 align=\"center\">" + title + "</h1>" +
                     body + "</div>\n\n";
    page.scripts += scripts;
    page.onLoad += onLoad;
}

std::string detailTable(const std::string& id, const std::string& header, const std::string& rows) {
    return "<table id=\"" + id + "\" class=\"display\" cellspacing=\"0\" width=\"100%\"><thead><tr>" + header +
           "</tr></thead><tfoot><tr>" + header + "</tr></tfoot><tbody>" + rows + "</tbody></table>\n\n";
}

// The id has to equal the one given to detailTable. It goes unescaped into a jQuery selector, so
// it must hold no character with a meaning there.
std::string detailTableScript(const std::string& id) {
    return "$(document).ready(function(){$('#" + id +
           "').DataTable({bLengthChange: false,\"iDisplayLength\": 25,columnDefs: [{ type: 'natural', targets: [] }]});} );"
           "\n\n";
}

// The height is a whole attribute, as chartHeight returns it, or empty to leave the canvas without
// one.
std::string detailCanvas(const std::string& height, const std::string& canvasId, const std::string& divId) {
    return "<div id=\"" + divId + "\" style=\"width: 99%;\" ><canvas id=\"" + canvasId + "\" " + height +
           "></canvas></div>\n\n";
}

}  // namespace reports
