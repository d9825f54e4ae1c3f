#include "data/reports/ReportPages.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

#include <fmt/args.h>
#include <fmt/format.h>

#include "base/PageEscaping.h"

namespace reports {

std::optional<std::string> fillTemplate(const std::string& pageTemplate, const std::vector<std::string>& args,
                                        std::string* error) {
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
    const std::string path = folder + name;
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void keepOlderCopy(const std::string& folder, const std::string& page, int number) {
    const std::string current = folder + page + ".html";
    const std::string older = folder + page + "-" + std::to_string(number) + ".html";
    struct stat info;
    if (::stat(older.c_str(), &info) == 0) return;
    std::rename(current.c_str(), older.c_str());
}

std::string formatCount(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -(value + 1) + std::uint64_t{1} : std::uint64_t(value));
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string formatShare(double part, double whole, int decimals) {
    if (whole == 0.0 || !std::isfinite(part) || !std::isfinite(whole)) return "-";
    double share = 100.0 * part / whole;
    if (!std::isfinite(share)) return "-";
    return fmt::format("{:.{}f}%", share, decimals);
}

std::string headerCells(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += "<th><b>" + t + "</b></th>";
    return out;
}

std::string bodyRow(const std::vector<std::string>& cells) {
    std::string out = "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i)
        out += (i == 0 ? "<td>" : "<td align=\"right\">") + cells[i] + "</td>";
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
    return entries > 40 ? "height=\"" + std::to_string(5 * entries) + "\"" : std::string();
}

}  // namespace reports
