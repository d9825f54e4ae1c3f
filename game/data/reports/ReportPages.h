#pragma once
// What every report page writer shares: filling a template without ever throwing,
// writing a page so that a reader never sees half of it, the numbered older copy,
// and the number, share and table-cell forms of the pages.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace reports {

// Thrown by a writer whose page or chart page was not written; the reason is already
// logged, so the driver only keeps the earlier page and shows the error page.
struct PageNotWritten : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The template filled with its positional arguments; nothing (and the reason in
// error) when the template has a stray brace or asks for an argument it was not given.
std::optional<std::string> fillTemplate(const std::string& pageTemplate, const std::vector<std::string>& args,
                                        std::string* error = nullptr);

// One page of a set written on demand, built whole before any file of the set is written.
struct PageText {
    std::string name, text;
};
// Writes a set of pages as one: each to a temporary file first, then each renamed over its
// old page. False when a temporary file could not be written; the old pages then stay, and
// no temporary file is left.
bool writePageSet(const std::string& folder, const std::vector<PageText>& pages);
// Writes text to folder + name as a set of one page, so a failed write leaves the old page
// whole. False when the page could not be written.
bool writePageFile(const std::string& folder, const std::string& name, const std::string& text);

// The magazine cover picture of a year's era ("MagazineCover1950").
std::string magazineCover(int year);

// Moves folder + page + ".html" to its older copy page + "-" + number + ".html" unless
// that copy already exists (a second run in one month keeps the first copy).
void keepOlderCopy(const std::string& folder, const std::string& page, int number);

// A real total of the database (a TOTAL() of amounts or counts) as a whole number: cut
// toward zero, held at the ends of 64 bits beyond them, and 0 for a total that is no number.
std::int64_t wholeAmount(double total);
// The amounts added, less the amounts taken. A result beyond 64 bits is held at the
// nearest end and logged, so that no page shows a wrapped figure.
std::int64_t moneySum(std::initializer_list<std::int64_t> added, std::initializer_list<std::int64_t> taken = {});

// 1234567 -> "1,234,567" (independent of the process locale).
std::string formatCount(std::int64_t value);
// part / whole as a percentage with `decimals` places, or "-" when whole is zero or
// either is not a finite number.
std::string formatShare(double part, double whole, int decimals = 1);

// "<th><b>text</b></th>" per (already escaped) text; the first cell may end its own line.
std::string headerCells(const std::vector<std::string>& texts, bool breakAfterFirst = false);
// A body row: the first leftCells cells left-aligned (texts), every further cell
// right-aligned (figures).
std::string bodyRow(const std::vector<std::string>& cells, std::size_t leftCells = 1);
// A body row whose cells at the listed positions are left-aligned (texts), every other right-aligned.
std::string bodyRow(const std::vector<std::string>& cells, const std::vector<std::size_t>& leftAt);
// Chart data: each value followed by " ," (the separator follows the last one too).
std::string chartValues(const std::vector<std::int64_t>& values);
// A chart title as a script string: escaped, between double quotes.
std::string quotedTitle(const std::string& title);
// Chart colours: one "randomColor(0.5) , " per entry.
std::string chartColours(std::size_t entries);
// Chart labels: each label script-escaped between double quotes, followed by " ,".
std::string chartLabels(const std::vector<std::string>& labels);
// "height=\"5 x entries\"" above 40 entries, else empty.
std::string chartHeight(std::size_t entries);

// A link to a city's section of the city pages (25 pages by city id) showing the
// (already escaped) label; the same for a vehicle's section of the vehicle pages.
std::string cityLink(int cityId, const std::string& label);
std::string vehicleLink(int vehicleId, const std::string& label);
// Chart pages shown in frames, one under the other.
std::string chartFrames(const std::vector<std::string>& files);
// A summary row of label and value pairs (already escaped texts).
std::string summaryRow(const std::vector<std::string>& labelsAndValues);
// The labels of the twelve months before a month index (year x 12 + month), oldest first,
// as " \"m/y\" ," each (December belongs to the year before).
std::string monthLabels(int monthIndex);
// The number of a detail page (0 to 24) holding the section of an id; never negative.
int detailPage(int id);

// The detail pages of one writer: sections gathered by page number (id mod 25), each
// page with the scripts that fill its tables and charts and the scripts run on load.
struct DetailPages {
    struct Page {
        std::string sections, scripts, onLoad;
    };
    std::map<int, Page> pages;
    // A section in the page section form: the element id, the (escaped) heading and the body.
    void add(int id, const std::string& anchor, const std::string& title, const std::string& body,
             const std::string& scripts, const std::string& onLoad);
};
// The table of a detail section (header cells in head and foot) and its table script.
std::string detailTable(const std::string& id, const std::string& header, const std::string& rows);
std::string detailTableScript(const std::string& id);
// A chart canvas of a detail section: the height attribute, the canvas id and the id of the
// element around it.
std::string detailCanvas(const std::string& height, const std::string& canvasId, const std::string& divId);
}  // namespace reports
