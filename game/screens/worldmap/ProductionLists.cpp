// The paged vehicle lists of the city and district production windows.
#include "screens/worldmap/ProductionLists.h"

#include <algorithm>

#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/DistrictFactoryWindow.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

// Draws the vehicle lists of the city and district production windows from rows those windows
// hold, and fills the filter boxes and bought-in stock labels beside them. bind() wires the page
// buttons and filter boxes. Turning a page moves a page number and redraws rows already held,
// while a new filter choice is handed to the screen or the district window. fill() draws either
// list, and vehicleRowAt() turns a list index back into a row with the same page arithmetic, so
// the two must change together. productionInputsAt() stands apart and gathers one factory's
// figures for a row.
ProductionInputs productionInputsAt(GameData& data, int factoryId, const FactoryModCarItem& row) {
    ProductionInputs in;
    int overall = 0, efficiency = 0, quality = 0, speed = 0, wear = 0, toolYears = 0;
    // The call fills all six through references; overall and wear are there to complete the
    // argument list and go no further.
    data.getFactoryValues(factoryId, overall, efficiency, quality, speed, wear, toolYears);
    in.toolingYear = toolYears;
    in.speedValue = speed;
    in.efficiencyValue = efficiency;
    in.qualityValue = quality;
    in.requirement = row.manufacturingRequirement;
    // Parts bought from other companies take longer to fit.
    in.outsourcing = 1.0f + (data.isOutsourcedComponentOrVehicle(1, row.chassisId) ? 0.1f : 0.0f) +
                     (data.isOutsourcedComponentOrVehicle(2, row.engineId) ? 0.1f : 0.0f) +
                     (data.isOutsourcedComponentOrVehicle(3, row.gearboxId) ? 0.1f : 0.0f);
    in.frozen = data.fewMoreTurns;
    in.difficultyDivisor = data.difficultyDivisor;
    return in;
}

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// One contract flag is enough to make a row a component line. vehicleCells() and the column
// measuring in fill() both use this test, so they agree on which rows have "-" for stocks.
bool isComponentRow(const FactoryModCarItem& row) {
    return row.engineContract || row.chassisContract || row.gearboxContract;
}

// Meant for rows that isComponentRow() accepts: 662 is the fallback, so a row without any flag
// would get it too. Chassis is tested before engine.
int kindWord(const FactoryModCarItem& row) {
    return row.chassisContract ? 660 : row.engineContract ? 661 : 662;
}

// One filter: its box in the city window, its box in the district window and the word id of its
// "all" entry.
struct Filter {
    const char* city;
    const char* district;
    int allWord;
};
// The order is fixed by position: fillFilters() fills box k from values[k], and filters() writes
// box k to type, base or marque.
const Filter kFilters[] = {
    {"Combo_FactoryMod_CarSelection_CarTypes", "Combo_District_FactoryMod_CarSelection_CarTypes", 2916},
    {"Combo_FactoryMod_CarSelection_CarBase", "Combo_District_FactoryMod_CarSelection_CarBase", 2917},
    {"Combo_FactoryMod_CarSelection_CarMarque", "Combo_District_FactoryMod_CarSelection_CarMarque", 14497},
};

}  // namespace

// 39 rows give 1 page, 40 give 2 and 85 give 85 / 40 + 1 = 3. No rows still give 1, which keeps
// the range 1 to page count valid for the clamp in fillCity().
int vehiclePageCount(std::size_t rows) { return static_cast<int>(rows / kVehiclesPerPage) + 1; }

// Both branches return five cells in the order of the header in fill(), which indexes them by
// column number. kindText matters for component rows alone; a vehicle shows its carType there.
std::vector<std::string> vehicleCells(const FactoryModCarItem& row, const std::string& kindText) {
    if (isComponentRow(row)) return {std::to_string(row.lines), "-", "-", row.name, kindText};
    return {std::to_string(row.lines), std::to_string(row.localStock), std::to_string(row.totalStock),
            std::to_string(row.yearBuilt) + " " + row.trim + " " + row.name, row.carType};
}

// Pages count from 1, and index 0 is the header. Page 3, index 5 gives 2 * 40 + 5 - 1 = 84: the
// last of 85 rows, but -1 when there are only 84.
int vehicleRowAt(int page, int listIndex, std::size_t rows) {
    if (listIndex < 1 || listIndex > kVehiclesPerPage) return -1;
    const long row = static_cast<long>(page - 1) * kVehiclesPerPage + listIndex - 1;
    return row >= 0 && row < static_cast<long>(rows) ? static_cast<int>(row) : -1;
}

ProductionLists::ProductionLists(WorldMapScreen& screen) : m_(screen) {}

void ProductionLists::bind() {
    gui::Sheet& sh = *m_.sheet_;
    // f is copied into the event handler because the parameter itself is gone once click()
    // returns.
    auto click = [&](const char* name, std::function<void()> f) {
        guiGuarded([&] {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [f](const gui::EventArgs&) { f(); });
        });
    };
    click("Button_FactoryMod_CarSelection_PageLeft", [this] { turnCityPage(false); });
    click("Button_FactoryMod_CarSelection_PageRight", [this] { turnCityPage(true); });
    click("Button_District_FactoryMod_CarSelection_PageLeft", [this] { turnDistrictPage(false); });
    click("Button_District_FactoryMod_CarSelection_PageRight", [this] { turnDistrictPage(true); });
    // Each box's handler keeps its own copy of the district flag, which is how filterChanged()
    // knows the window it came from.
    for (const Filter& f : kFilters)
        for (bool district : {false, true})
            guiGuarded([&] {
                need(sh, district ? f.district : f.city)
                    .addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                         [this, district](const gui::EventArgs&) { filterChanged(district); });
            });
    // Filled once with the sheet: the player's choice stays when a window opens again.
    fillFilters(false);
    fillFilters(true);
    guiGuarded([&] {
        for (const char* b : {"Button_FactoryMod_CarSelection_PageLeft", "Button_District_FactoryMod_CarSelection_PageLeft"})
            setText(m_.s_, need(sh, b), "<");
        for (const char* b : {"Button_FactoryMod_CarSelection_PageRight", "Button_District_FactoryMod_CarSelection_PageRight"})
            setText(m_.s_, need(sh, b), ">");
    });
}

// rows is the whole list, not one page of it, and page counts from 1. The list is disabled while
// it is emptied and refilled, and enabled again at the end.
void ProductionLists::fill(gui::List& list, const std::vector<FactoryModCarItem>& rows, int page, int pageCount,
                           const std::string& pageLabel) {
    ScreenServices& s = m_.s_;
    list.setEnabled(false);
    list.clearItems();
    const std::string font = s.getFontName(2, 12);
    const std::vector<std::string> header = {s.getWord(2224), s.getWord(2698), s.getWord(2699), s.getWord(337),
                                             s.getWord(131)};
    // Columns as wide as their widest cell drawn over every page, so they stay put when paging,
    // in widths of "A" and two more. A component's "-" stocks take no width.
    int glyph = s.textWidth("A", font);
    // glyph divides the column widths in line() below, so it must not be zero.
    if (glyph == 0) glyph = 1;
    std::vector<int> widths;
    // Starting from the header texts gives each column a width even when there are no rows.
    for (const std::string& h : header) widths.push_back(s.textWidth(h, font));
    std::vector<std::vector<std::string>> cells;
    // cells keeps one entry per row in the order of rows, so the drawing loop can use the same
    // index i for both.
    for (const FactoryModCarItem& row : rows) {
        cells.push_back(vehicleCells(row, isComponentRow(row) ? s.getWord(kindWord(row)) : std::string()));
        for (size_t c = 0; c < widths.size(); ++c)
            if (!isComponentRow(row) || (c != 1 && c != 2))
                widths[c] = std::max(widths[c], s.textWidth(cells.back()[c], font));
    }
    // Joins one row's cells into a single text. With a column 70 wide and an "A" of 8, the cell is
    // padded to 70 / 8 + 2 = 10 widths of "A"; the division drops the remainder and the two extra
    // make up for it.
    auto line = [&](const std::vector<std::string>& parts) {
        std::string out;
        for (size_t c = 0; c < parts.size(); ++c) {
            if (c) out += " | ";
            out += s.padTextToWidth(parts[c], widths[c] / glyph + 2, font);
        }
        return out;
    };
    // The header goes in first and so takes index 0, which moves the page's rows to 1 and up as
    // vehicleRowAt() expects.
    gui::ListItem* head = list.createTextItem(line(header), font, gui::ColourValue::White);
    head->setEnabled(false);
    common::forwardListItemWheel(*head);
    // The max keeps a page below 1 from becoming a huge unsigned number. Page 2 starts at row 40.
    const size_t first = static_cast<size_t>(std::max(page - 1, 0)) * kVehiclesPerPage;
    s.pumpWindowMessage();
    // Two limits: the end of the rows cuts the last page short, and an empty last page shows the
    // header alone.
    for (size_t i = first; i < rows.size() && i < first + kVehiclesPerPage; ++i)
        common::forwardListItemWheel(*list.createTextItem(line(cells[i]), font, gui::ColourValue::White));
    s.pumpWindowMessage();
    // The district's list scrolls sideways when a row is wider than it; the city's does not.
    const bool district = list.getName().find("_District_") != std::string::npos;
    if (district) updateListHorizontalScroll(&list);
    // The item count includes the header, so a full page counts 41.
    setScrollButtonSize(list.getVScrollBar(), 5, static_cast<float>(list.getNumberOfItems()));
    if (district) showListHorizontalScrollIfNeeded(&list);
    // The label is optional: without it the list is still finished and enabled again.
    gui::Widget* label = m_.sheet_->findWidget(pageLabel, false);
    if (label) {
        setText(s, *label, s.formatWord(13812, page, pageCount));
        s.fitTextToWidget(label);
    }
    list.setEnabled(true);
}

void ProductionLists::fillCity() {
    guiGuarded([&] {
        cityPages = vehiclePageCount(m_.productionRows_.size());
        // The rows may have shrunk since the last fill. Page 4 of a list now 50 rows long becomes
        // page 2, as 50 / 40 + 1 = 2.
        cityPage = std::clamp(cityPage, 1, cityPages);
        fill(need<gui::List>(*m_.sheet_, "List_FactoryMod_CarSelection_AviableCars"), m_.productionRows_, cityPage,
             cityPages, "Label_FactoryMod_CarSelection_Page");
    });
}

// Stops at the first and last page, using the page count from the last fillCity(), which then
// draws the list again.
void ProductionLists::turnCityPage(bool right) {
    cityPage = right ? std::min(cityPage + 1, cityPages) : std::max(cityPage - 1, 1);
    fillCity();
}

// Unlike the city's, districtPages is taken as it stands and not worked out here, so it has to
// match vehicles() before a page is turned.
void ProductionLists::turnDistrictPage(bool right) {
    districtPage = right ? std::min(districtPage + 1, districtPages) : std::max(districtPage - 1, 1);
    guiGuarded([&] {
        fill(need<gui::List>(*m_.sheet_, "List_District_FactoryMod_CarSelection_AviableCars"),
             m_.districtFactoryWindow_->vehicles(), districtPage, districtPages,
             "Label_District_FactoryMod_CarSelection_Page");
    });
}

void ProductionLists::fillFilters(bool district) {
    guiGuarded([&] {
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        // The types and bases of the company's finished designs in production, as the branch
        // selectors list them, and its marques.
        std::vector<std::string> values[3];
        // The kind doubles as the filter's index: 0 fills the types, 1 the bases.
        for (int kind : {0, 1})
            for (const std::string& v : d.filterForBranchAndFactories(kind)) values[kind].push_back(v);
        values[2] = d.getCompanyMarques();
        // Selecting an entry below can raise the same change event as a player's choice. While
        // this is set, filterChanged() ignores it, so filling a box doesn't rebuild a list.
        settingFilters_ = true;
        for (int k = 0; k < 3; ++k) {
            auto& combo = need<gui::ComboBox>(*m_.sheet_, district ? kFilters[k].district : kFilters[k].city);
            combo.clearItems();
            const std::string font = s.getFontName(2, 12);
            s.pumpWindowMessage();
            // The "all" entry must come first: filters() treats index 0 as no choice.
            common::forwardListItemWheel(*combo.createTextItem(s.getWord(kFilters[k].allWord), font, common::boxTextColour(combo)));
            for (const std::string& v : values[k])
                common::forwardListItemWheel(*combo.createTextItem(v, font, common::boxTextColour(combo)));
            s.pumpWindowMessage();
            setComboScrollButtonSize(&combo, 7);
            combo.selectItem(0);
        }
        settingFilters_ = false;
    });
}

// All three outputs are overwritten, whatever the caller had in them.
void ProductionLists::filters(bool district, std::string& type, std::string& base, std::string& marque) {
    std::string* out[3] = {&type, &base, &marque};
    for (int k = 0; k < 3; ++k) {
        // The "all" entry in the data's own words, so that it filters nothing.
        *out[k] = m_.data_.word(kFilters[k].allWord);
        gui::Widget* w = m_.sheet_->findWidget(district ? kFilters[k].district : kFilters[k].city, false);
        // A missing box, or a widget of another type, gives null here and leaves the "all" word in
        // place, as does a box with nothing selected.
        auto* combo = dynamic_cast<gui::ComboBox*>(w);
        gui::ListItem* item = combo ? combo->getSelectedItem() : nullptr;
        if (item && item->getIndex() > 0) *out[k] = dynamic_cast<gui::TextUser&>(*item).getText();
    }
}

// With (-1, 300, 120), label 1 shows the engine's 300, label 2 the gearbox's 120, label 3 stays
// empty and the warning names the gearbox with 120.
void ProductionLists::showBoughtInStock(int chassis, int engine, int gearbox) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        // Cleared first because fewer labels may be filled this time, and the last vehicle's text
        // would stay in the rest.
        for (const char* prefix : {"Label_FS_FactorySelected_OutsourcedInv", "Label_District_FS_FactorySelected_OutsourcedInv"})
            for (int slot = 1; slot <= 3; ++slot) setText(s, need(sh, prefix + std::to_string(slot)), "");
        // Nothing bought in: the warnings keep what the factory's own state put there.
        if (chassis == -1 && engine == -1 && gearbox == -1) return;
        struct Part {
            int stock, kindWord, stockWord;
        };
        const Part parts[] = {{chassis, 660, 12426}, {engine, 661, 12425}, {gearbox, 662, 12424}};
        // Starts far above ordinary stock figures, so that the first bought-in part replaces it.
        int smallest = 2000000000, kind = 0, slot = 1;
        for (const Part& p : parts) {
            // Only -1 is skipped. A stock of 0 is a bought-in part that has run out, and it counts
            // as the scarcest.
            if (p.stock == -1) continue;
            // On equal stocks the earlier part stays: chassis, then engine, then gearbox.
            if (p.stock < smallest) {
                smallest = p.stock;
                kind = p.kindWord;
            }
            const std::string text = s.formatWord(p.stockWord, addThousandsSeparators(std::to_string(p.stock)));
            for (const char* prefix : {"Label_FS_FactorySelected_OutsourcedInv", "Label_District_FS_FactorySelected_OutsourcedInv"}) {
                auto& label = need(sh, prefix + std::to_string(slot));
                setText(s, label, text);
                s.fitTextToWidget(&label);
            }
            // Moves on for shown parts only, so the labels fill without gaps.
            ++slot;
        }
        const std::string warning =
            s.formatWord(12427, addThousandsSeparators(std::to_string(smallest)), s.getWord(kind));
        for (const char* name : {"Label_FactoryMod_CarSelector_WearWarning", "Label_District_FactoryMod_CarSelector_WearWarning"}) {
            auto& label = need(sh, name);
            setText(s, label, warning, 12, gui::ColourValue(0.9f, 0.9f, 0, 1));
            // showWarning() hides this label when it has no text, so it has to be shown again.
            label.show();
            s.fitTextToWidget(&label);
        }
    });
}

// Told apart from the other overload by its argument count alone. The three stocks start at -1, so
// one the call leaves untouched reads as built in-house; the other results are not used.
void ProductionLists::showBoughtInStock(int carId, int cityId) {
    int lines = 0, freeLines = 0, capacity = 0, chassis = -1, engine = -1, gearbox = -1;
    float speed = 0;
    std::int64_t staff = 0, target = 0, building = 0;
    m_.data_.getFactoryProductionLineUse(carId, 0, cityId, lines, freeLines, capacity, speed, staff, target, building,
                                         chassis, engine, gearbox);
    showBoughtInStock(chassis, engine, gearbox);
}

void ProductionLists::filterChanged(bool district) {
    // The selection comes from fillFilters(), not from the player.
    if (settingFilters_) return;
    guiGuarded([&] {
        if (district) {
            m_.districtFactoryWindow_->openProduction(true);
            return;
        }
        // The page number belonged to the old rows, so it goes back to 1 before the list is filled
        // again.
        cityPage = 1;
        m_.fillProductionList();
        // Index 1 is the first row under the header.
        need<gui::List>(*m_.sheet_, "List_FactoryMod_CarSelection_AviableCars").selectItem(1);
    });
}

}  // namespace worldmap
