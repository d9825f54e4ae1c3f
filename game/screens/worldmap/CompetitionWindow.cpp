// The competition window of a city: who has a branch there, the vehicle types of the
// year, and a table of what a company or a type sells there, 40 vehicles a page with
// the player's own designs in yellow; the same table beside the vehicle picked in the
// city and district vehicle selectors. It only reads the game.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <list>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/WidgetDesc.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/MapCore.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

const int kRowsPerPage = 40;
const int kHeaderWords[6] = {337, 507, 719, 1395, 647, 131};

// Rows of the companies and types lists, each as wide as the window asks (260 or 280 units
// at the GUI's scale), wider only for a longer text.
void fillTextList(ScreenServices& s, gui::List& list, const std::vector<std::string>& rows, float rowWidth) {
    list.clearItems();
    s.pumpWindowMessage();
    for (const std::string& row : rows)
        common::forwardListItemWheel(*list.createTextItem({gui::TextSegment(s.getFontName(1, 14), gui::ColourValue::White, row)},
                                                        gui::Size(rowWidth * s.guiScale(), 0)));
    s.pumpWindowMessage();
    fitListScrollBars(&list, 7);
}

}  // namespace

std::vector<MapCore::CompetitionRow> MapCore::competitionTable(const std::vector<BranchCarStruct>& rows, int page,
                                                               bool withoutPrice, int& pageCount) {
    const std::string none = s_.getWord(108);
    auto cellsOf = [&](const BranchCarStruct& r) {
        const bool designed = r.yearBuilt >= 1;
        return std::array<std::string, 6>{
            designed ? std::to_string(r.yearBuilt) + " " + r.trim + " " + r.name : "---- " + r.name,
            designed ? s_.formatWord(114, addThousandsSeparators(longLongToString(r.sellPrice))) : none,
            std::to_string(r.soldThisMonth),
            designed ? std::to_string(r.carTypeRating) : none,
            designed ? std::to_string(r.overallRating) : none,
            r.carType};
    };
    // Every row of the result counts for the widths, listed or not. A column is as wide as its
    // widest cell drawn, in widths of "A", and two more: a cell in wide glyphs takes the room
    // it is drawn in, so the padding and the columns stay in line.
    const std::string mono = s_.getFontName(2, 12);
    int glyph = s_.textWidth("A", mono);
    if (glyph == 0) glyph = 1;
    std::array<int, 6> width{};
    for (int c = 0; c < 6; ++c) width[static_cast<size_t>(c)] = s_.textWidth(s_.getWord(kHeaderWords[c]), mono);
    for (const BranchCarStruct& r : rows) {
        const auto row = cellsOf(r);
        for (size_t c = 0; c < 6; ++c) width[c] = std::max(width[c], s_.textWidth(row[c], mono));
    }
    auto join = [&](const std::array<std::string, 6>& row) {
        std::string text;
        for (size_t c = 0; c < 6; ++c) {
            if (c > 0) text += "  ";
            text += s_.padTextToWidth(row[c], width[c] / glyph + 2, mono);
        }
        return text;
    };
    std::array<std::string, 6> header;
    for (int c = 0; c < 6; ++c) header[static_cast<size_t>(c)] = s_.getWord(kHeaderWords[c]);
    std::vector<CompetitionRow> table{{join(header), false}};
    int counted = 0;
    for (const BranchCarStruct& r : rows) {
        if (withoutPrice && r.sellPrice == 0) continue;
        const int k = counted++;
        if (k < (page - 1) * kRowsPerPage || k > page * kRowsPerPage - 1) continue;
        // A design whose owner cannot be read (-1) is a rival's.
        const bool player = data_.getCompanyIDFromPartID(r.carId, 4) == 0;
        table.push_back({join(cellsOf(r)), player});
    }
    pageCount = counted / kRowsPerPage + 1;
    return table;
}

void WorldMapScreen::openCompetitionWindow() { core_->openCompetitionWindow(false); }

void MapCore::openCompetitionWindow(bool district) {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        const std::string own = district ? "_District" : "";
        const std::string& city = screen_.selectedCity();
        const std::vector<std::string>& cities = screen_.districtCities();
        if (district && cities.empty()) return;
        auto& w = need<gui::Window>(sh, "Window_ViewComp" + own);
        competitionCompanies.clear();
        common::showWindow(w, !district || !s_.customLayouts().worldmap);
        common::setTitle(s_, w, s_.getWord(2270));
        const std::string cityName = district ? std::string() : data_.getCityNameFromID(std::atoi(city.c_str()));
        setText(s_, need(w, "Label_ViewComp_Companies" + own), district ? s_.getWord(14859) : s_.getWord(2267) + cityName);
        setText(s_, need(w, "Label_ViewComp_VehicleTypes" + own), s_.getWord(2268));
        setText(s_, need(w, "Label_ViewComp_VehicleLists" + own), district ? s_.getWord(2238) : s_.getWord(2269) + cityName);
        auto& companies = need<gui::List>(w, "List_ViewComp_Companies" + own);
        auto& types = need<gui::List>(w, "List_ViewComp_VehicleTypes" + own);
        // Names come back as stored: the queries bind the cities and read the names as text.
        competitionCompanies = district ? data_.getCompaniesInDistrict(cities) : data_.getCompaniesInCity(city);
        std::vector<std::string> names;
        for (const auto& [name, id] : competitionCompanies) names.push_back(name);
        const float rowWidth = district ? 280.0f : 260.0f;
        fillTextList(s_, companies, names, rowWidth);
        std::list<std::string> typeList;
        data_.fillCarTypeList(typeList, data_.getCurrentYear(true));
        fillTextList(s_, types, std::vector<std::string>(typeList.begin(), typeList.end()), rowWidth);
        if (!competitionCompanies.empty()) companies.selectItem(0);
        else if (types.getNumberOfItems() > 0) types.selectItem(0);
        s_.fitTextToWidget(&w);
    });
}

void MapCore::pickCompetitionEntry(const std::string& listName) {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        auto& picked = need<gui::List>(sh, listName);
        const auto selection = picked.getSelection();
        if (selection.empty()) return;
        const bool district = listName.find("_District") != std::string::npos;
        const bool byCompany = listName.rfind("List_ViewComp_Companies", 0) == 0;
        // In the city window the other list's selection is cleared (its own change event
        // then finds nothing picked); the district window keeps both rows selected.
        if (!district)
            need<gui::List>(sh, byCompany ? "List_ViewComp_VehicleTypes" : "List_ViewComp_Companies").clearSelection();
        competitionByCompany = byCompany;
        (district ? districtCompetitionPage : competitionPage) = 1;
        turnCompetitionPage("", district);
    });
}

void MapCore::turnCompetitionPage(const std::string& button, bool district) {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        const std::string own = district ? "_District" : "";
        int& page = district ? districtCompetitionPage : competitionPage;
        int& pageCount = district ? districtCompetitionPageCount : competitionPageCount;
        const std::string turn = district ? "Button_ViewComp_VehicleList_District_Page" : "Button_ViewComp_VehicleList_Page";
        if (button == turn + "Right") page = std::min(page + 1, pageCount);
        if (button == turn + "Left") page = std::max(page - 1, 1);
        auto& vehicles = need<gui::List>(sh, "List_ViewComp_VehiclesLists" + own);
        vehicles.clearItems();
        const auto companies = need<gui::List>(sh, "List_ViewComp_Companies" + own).getSelection();
        const auto types = need<gui::List>(sh, "List_ViewComp_VehicleTypes" + own).getSelection();
        const std::vector<std::string>& cities = screen_.districtCities();
        std::vector<BranchCarStruct> rows;
        if (competitionByCompany) {
            if (companies.empty()) return;
            const int index = companies.front()->getIndex();
            int company = -1;
            int at = 0;
            for (const auto& [name, id] : competitionCompanies)
                if (at++ == index) company = id;
            if (district) {
                District pairs;
                for (const std::string& id : cities) pairs.emplace_back(0, std::atoi(id.c_str()));
                data_.retreiveDistrictSelectedCarsBranch(rows, pairs, company, "", "", "");
            } else {
                data_.retreiveSelectedCarsBranch(rows, company, screen_.selectedCity(), "", "", "", true);
            }
        } else {
            if (types.empty()) return;
            const auto* item = dynamic_cast<const gui::TextUser*>(types.front());
            const std::string type = item ? item->getText() : std::string();
            if (district) data_.getCarByTypeInDistrict(rows, type, cities);
            else data_.getCarByTypeInCity(rows, type, screen_.selectedCity());
        }
        const auto table = competitionTable(rows, page, true, pageCount);
        const std::string mono = s_.getFontName(2, 12);
        for (size_t i = 0; i < table.size(); ++i) {
            gui::ListItem* item = vehicles.createTextItem(
                table[i].text, mono, table[i].player ? gui::ColourValue(1, 1, 0, 1) : gui::ColourValue::White);
            if (i == 0) item->setEnabled(false);
            common::forwardListItemWheel(*item);
        }
        s_.pumpWindowMessage();
        fitListScrollBars(&vehicles, 11);
        auto& label = need(sh, district ? "Label_ViewComp_VehicleList_District_Page" : "Label_ViewComp_VehicleList_Page");
        setText(s_, label, s_.formatWord(13812, page, pageCount));
        s_.fitTextToWidget(&label);
    });
}

namespace {

// The branch competition lists of the city and of the district selector: the same rows in
// widgets of their own.
struct BranchCompetitionWidgets {
    const char *list, *pageLabel, *pageRight;
};
const BranchCompetitionWidgets kCityCompetition = {"List_BS_CarSelection_Competition",
                                                   "Label_BranchSelected_Competition_Page",
                                                   "Button_BranchSelected_Competition_PageRight"};
const BranchCompetitionWidgets kDistrictCompetition = {"List_BS_CarSelection_Competition_District",
                                                       "Label_BranchSelected_Competition_District_Page",
                                                       "Button_BranchSelected_Competition_District_PageRight"};
// The district list's header spans this width (times the GUI scale), so its rows scroll
// sideways within a fixed frame.
constexpr float kDistrictHeaderWidth = 900;

// One page on or back, kept within the pages.
void turnPage(int& page, int pageCount, bool forward) {
    page = forward ? std::min(page + 1, pageCount) : std::max(page - 1, 1);
}

}  // namespace

void MapCore::fillBranchCompetition(bool district) {
    const BranchCompetitionWidgets& w = district ? kDistrictCompetition : kCityCompetition;
    int& page = district ? districtBranchCompetitionPage : branchCompetitionPage;
    int& pageCount = district ? districtBranchCompetitionPageCount : branchCompetitionPageCount;
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        std::vector<BranchCarStruct> rows;
        if (district) data_.getCarByTypeInDistrict(rows, districtBranchCompetitionType_, screen_.districtCities());
        else data_.getCarByTypeInCity(rows, branchCompetitionType_, screen_.selectedCity());
        auto& list = need<gui::List>(sh, w.list);
        list.clearItems();
        // Every row counts here, the used vehicles and those without a price included.
        const auto table = competitionTable(rows, page, false, pageCount);
        const std::string mono = s_.getFontName(2, 12);
        for (size_t i = 0; i < table.size(); ++i) {
            const gui::ColourValue colour = table[i].player ? gui::ColourValue(1, 1, 0, 1) : gui::ColourValue::White;
            gui::ListItem* item = nullptr;
            if (i == 0 && district) {
                gui::WidgetDesc header = gui::Root::getSingleton().getDescManager().getDefaultListTextItemDesc();
                header.name.clear();
                header.text = {gui::TextSegment(mono, colour, table[i].text)};
                header.rect.width = kDistrictHeaderWidth;  // the list scales it
                header.rect.height = 0;
                item = list.createItem(header);
            } else {
                // Each row is its text and a margin wide; a row wider than the list brings up
                // its horizontal bar.
                const float width = gui::Root::getSingleton().getFonts().getTextWidth(table[i].text, mono) +
                                    20 * gui::Root::getSingleton().getGUIScale();
                item = list.createTextItem({gui::TextSegment(mono, colour, table[i].text)}, gui::Size(width, 0));
            }
            if (i == 0) {
                item->setEnabled(false);
                s_.pumpWindowMessage();
            }
            common::forwardListItemWheel(*item);
        }
        s_.pumpWindowMessage();
        updateListHorizontalScroll(&list);
        setScrollButtonSize(list.getVScrollBar(), 6, static_cast<float>(list.getNumberOfItems()));
        // Both lists scroll sideways when a row is wider: the city's half of the window
        // would otherwise cut a price or a sales figure with no way to read the rest.
        showListHorizontalScrollIfNeeded(&list);
        setText(s_, need(sh, w.pageLabel), s_.formatWord(13812, page, pageCount));
    });
}

void MapCore::fillBranchCompetitionList(const std::string& carType) {
    branchCompetitionType_ = carType;
    fillBranchCompetition(false);
}

void MapCore::fillDistrictBranchCompetitionList(const std::string& carType) {
    districtBranchCompetitionType_ = carType;
    fillBranchCompetition(true);
}

void MapCore::turnBranchCompetitionPage(const std::string& button) {
    turnPage(branchCompetitionPage, branchCompetitionPageCount, button == kCityCompetition.pageRight);
    fillBranchCompetition(false);
}

void MapCore::turnDistrictBranchCompetitionPage(const std::string& button) {
    turnPage(districtBranchCompetitionPage, districtBranchCompetitionPageCount,
             button == kDistrictCompetition.pageRight);
    fillBranchCompetition(true);
}

}  // namespace worldmap
