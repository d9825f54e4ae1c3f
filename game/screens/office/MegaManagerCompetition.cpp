// The branch page's competition list: every offer of the picked vehicle's type in the city
// by any company, best-selling first, then the type's used vehicles; the player's own in yellow.
#include <algorithm>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaManager.h"

namespace office {

using common::need;

// The six columns of an entry: name, price, sold, type rating, rating, type. A used-vehicle
// entry (YearBuilt 0) shows "----" before its name and the no-figure text for price and ratings.
std::array<std::string, 6> competitionColumns(const BranchCarStruct& c, const std::string& money,
                                              const std::string& noFigure) {
    const bool used = c.yearBuilt == 0;
    return {used ? "---- " + c.name : std::to_string(c.yearBuilt) + " " + c.trim + " " + c.name,
            used ? noFigure : money,
            unsignedLongLongToString(static_cast<std::uint64_t>(c.soldThisMonth)),
            used ? noFigure : std::to_string(c.carTypeRating),
            used ? noFigure : std::to_string(c.overallRating),
            c.carType};
}

void MegaManager::fillCompetition() {
    // A district compares its picked vehicle's type over all its cities.
    const bool district = districtMode();
    const std::vector<BranchCarStruct> entries =
        district      ? data_.competition(currentBranchCar_.carType, districtCityIds_)
        : cityId_ < 0 ? std::vector<BranchCarStruct>{}
                      : data_.competition(lastPicked_.carType, {cityId_});
    competitionPages_ = pageCount(entries.size());
    const std::string noFigure = s_.getWord(108);
    std::vector<std::array<std::string, 6>> rows;
    for (const BranchCarStruct& c : entries)
        rows.push_back(competitionColumns(c, s_.formatWord(114, longLongToString(c.sellPrice)), noFigure));
    // Each column as wide as its widest text on any page, plus two, then two blanks.
    const std::array<std::string, 6> headers = {s_.getWord(337), s_.getWord(507), s_.getWord(719),
                                                s_.getWord(1395), s_.getWord(647), s_.getWord(131)};
    // Widths in characters (the list font is monospace), not bytes.
    auto chars = [](const std::string& t) { return gui::decodeUtf8(t).size(); };
    std::array<size_t, 6> width{};
    for (size_t k = 0; k < 6; ++k) {
        width[k] = chars(headers[k]);
        for (const auto& r : rows) width[k] = std::max(width[k], chars(r[k]));
        width[k] += 2;
    }
    auto line = [&](const std::array<std::string, 6>& texts) {
        std::string text;
        for (size_t k = 0; k < 6; ++k) {
            std::string t = texts[k];
            t.append(width[k] > chars(t) ? width[k] - chars(t) : 0, ' ');
            text += t + "  ";
        }
        return text;
    };
    auto& list = need<gui::List>(sheet_, "List_MM_CarSelection_Competition");
    list.clearItems();
    const std::string font = s_.getFontName(2, 12);
    if (auto* header = list.createTextItem({gui::TextSegment(font, gui::ColourValue::White, line(headers))}))
        common::forwardListItemWheel(*header);
    s_.pumpWindowMessage();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) < (competitionPage_ - 1) * kRowsPerPage || static_cast<int>(i) >= competitionPage_ * kRowsPerPage)
            continue;
        const bool own = entries[i].yearBuilt != 0 && data_.playersCar(entries[i].carId);
        const gui::ColourValue colour = own ? gui::ColourValue(1, 1, 0, 1) : gui::ColourValue::White;
        if (auto* item = list.createTextItem({gui::TextSegment(font, colour, line(rows[i]))})) common::forwardListItemWheel(*item);
    }
    s_.pumpWindowMessage();
    // The table is wider than the list: its last columns scroll into view.
    fitListScrollBars(&list, 6, static_cast<float>(kRowsPerPage));
    setLabel("Label_MMBranch_Competition_Page", s_.formatWord(13812, competitionPage_, competitionPages_));
}

}  // namespace office
