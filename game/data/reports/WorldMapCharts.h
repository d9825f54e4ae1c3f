#pragma once
// What the chart pages of the map and the Mega Manager share: a family of line chart pages,
// twelve months of figures per charted item, and the typed numbers they read.
#include <array>
#include <cstdint>
#include <string>

// A family of numbered line chart pages: prefix + page + ".html", perPage items a page, the
// captions of both axes and the title (the last page's may differ).
struct LineChartFamily {
    std::string writer, prefix;
    size_t perPage = 17;
    int monthIndex = 0;
    std::string xCaption, yCaption, title, lastTitle;
};

// The sixty price points of a price chart: their labels, the buyers within the band (0
// outside it), the buyers at every price, and the band's total.
struct PricePoints {
    std::string labels, band, curve;
    std::int64_t bandTotal = 0;
};

namespace reports {

// Reads a whole number from the start of a typed text ("12,500" is 12; no digits is 0).
int leadingNumber(const std::string& text);
// Twelve months of a figure, slot 0 the newest, written oldest first as "v, " each.
std::string monthValues(const std::array<std::int64_t, 12>& slots);

}  // namespace reports
