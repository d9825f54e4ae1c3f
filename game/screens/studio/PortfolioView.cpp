/*
 * Fills the portfolio's view-parts window: it loads the designs of one kind into a vector, writes
 * one page of them as monospaced lines and shows the chosen design's figures, stars and using cars
 * in that kind's detail panel. bind comes first on a new sheet, since it attaches the handlers. A
 * click reaches openViewParts by widget name, which loads the kind and has fillViewPartsPage write
 * the lines; a chosen line goes through showSelectedViewPart to the kind's show method. The kind
 * and page members are shared state that turns a line back into its record, so they must match the
 * list on screen.
 */
#include "screens/studio/PortfolioView.h"

#include <cmath>

#include "app/GuiTextFitting.h"
#include "core/Units.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/DemographicText.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/FixedColumns.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// The kind tables share one index: 0 chassis, 1 engine, 2 gearbox, 3 car. viewPartsKindName holds
// one of these names, while viewPartsKind holds the index plus one.
const char* const kKindNames[4] = {"chassis", "engine", "gearbox", "car"};
// One detail panel for each kind, all in the same window, so showing one means hiding the other
// three.
const char* const kDetailPanels[4] = {"Game_Design_Chassis_Est_ChassisDetails", "Game_Design_Chassis_Est_EngineDetails",
                                      "Game_Design_Chassis_Est_GearboxDetails",
                                      "Game_Design_Chassis_Est_VehicleDetails"};
// The widgets that choose each kind; the sort combo and the active-only box reload the
// kind chosen last.
const char* const kKindWidgets[4][3] = {
    {"Button_View_Chassis", "Button_Design_Start_Chassis_View", "Button_ViewParts_Chassis"},
    {"Button_View_Engine", "Button_Design_Start_Engine_View", "Button_ViewParts_Engine"},
    {"Button_View_GearBox", "Button_Design_Start_Gearbox_View", "Button_ViewParts_GearBox"},
    {"Button_View_Auto", "Button_Design_Start_Auto_View", "Button_ViewParts_Auto"},
};
// The nouns of the kinds in the "no designs" notice.
const int kKindNouns[4] = {10844, 10845, 10846, 10842};
// The sort combo's orders: newest first, by name, dearest first, best rated first.
const int kOrderWords[4] = {13941, 132, 2184, 647};
// Parallel to kOrderWords: the combo's selected index picks the entry here. Reordering one table
// alone would sort the list differently from what the combo says.
const DesignListOrder kPartOrders[4] = {DesignListOrder::NewestThenName, DesignListOrder::NameThenNewest,
                                        DesignListOrder::CostThenNewest, DesignListOrder::RatingThenNewest};
// Cars use the same four combo choices, but their ties are broken with the trim as well, so they
// need a table of their own in the same order.
const DesignListOrder kCarOrders[4] = {DesignListOrder::NewestThenTrimName, DesignListOrder::TrimThenName,
                                       DesignListOrder::CostThenNewestTrimName, DesignListOrder::RatingThenTrimName};
// The panels that take the place of the browsing list when the window serves as a chooser. The
// browsing panel itself is not among them and is switched separately.
const char* const kOtherPanels[] = {"Panel_ViewParts_ChassisSelect", "Panel_ViewParts_EngineSelect",
                                    "Panel_ViewParts_GearboxSelect", "Panel_ViewParts_CarSelect",
                                    "Panel_ViewParts_RestartProduction"};

// Ratings are shown out of a hundred: 70 gives "70/100". The value is not clamped here.
std::string rating(int value) { return intToString(value) + "/100"; }

// A text's length in letters, not in the bytes an accented letter takes.
std::size_t letters(const std::string& text) { return gui::decodeUtf8(text).size(); }

// The window's sizes: browsing or choosing with the details beside the list, choosing
// alone (a format list), or restarting production (its list is wider).
const float kViewSize[2] = {1010, 600}, kChooserSize[2] = {474, 520}, kRestartSize[2] = {700, 520};

// Leaves one chooser panel visible and the browsing panel hidden. The match is by exact name, so a
// name that is not in kOtherPanels hides every one of them.
void showOnly(gui::Sheet& sheet, const std::string& panel) {
    need(sheet, "Panel_ViewParts_ViewPanel").hide();
    for (const char* p : kOtherPanels) need(sheet, p).setVisible(panel == p);
}

}  // namespace

// Used when the window is narrowed to a chooser, where there is no room for details beside the
// list.
void hidePartDetails(gui::Sheet& sheet) {
    for (const char* p : kDetailPanels) need(sheet, p).hide();
}

// Opens the window in its narrow form with a single chooser. The size and the panels are settled
// before the window is shown, so that it appears, and is centred if asked, in its final form.
void showPartsChooser(gui::Sheet& sheet, const std::string& panel, bool centre) {
    gui::Widget& window = need(sheet, "Win_View_Parts");
    const float* size = panel == "Panel_ViewParts_RestartProduction" ? kRestartSize : kChooserSize;
    window.setSize(size[0], size[1]);
    showOnly(sheet, panel);
    hidePartDetails(sheet);
    showWindow(window, centre);
}

// Widens a chooser that is already open, so that a part's details fit beside it. It does not
// choose the detail panel itself; that is left to the kind's show method.
void showChooserBesideDetails(gui::Sheet& sheet, const std::string& panel) {
    gui::Widget& window = need(sheet, "Win_View_Parts");
    // The new size has to be set before the rectangle is read, because the room left on the sheet
    // is worked out from the new width.
    window.setSize(kViewSize[0], kViewSize[1]);
    // The wider window stays on the screen.
    const gui::Rect r = window.getRect();
    // The largest x at which the whole window still fits. On a sheet 1280 wide the 1010 wide
    // window has 270 left, so a window at x 500 moves to 270 and one at 100 stays. A sheet
    // narrower than the window gives a negative room, and the window then goes to 0. The height on
    // the screen is left alone.
    const float room = sheet.getClientRect().width - r.width;
    if (r.x > room) window.setPosition(room > 0 ? room : 0, r.y);
    // Every way into the window already left only this chooser shown.
    need(sheet, panel).show();
    // The browsing panel would otherwise share the window with the chooser.
    need(sheet, "Panel_ViewParts_ViewPanel").hide();
}

PortfolioView::PortfolioView(StudioServices& services, GameData& data, gui::Sheet& sheet, StudioScreen& screen)
    : s_(services), data_(data), sheet_(sheet), screen_(screen) {}

// Looks up a text by its number in the player's words; the captions and sentence patterns in this
// view come from here.
std::string PortfolioView::word(int id) { return s_.getWord(id); }

// Turns a record's value into text in the player's units. The kind picks the quantity and the unit
// says what the value is stored in, so the two must suit the field: 5 goes with "in" for an engine
// bay but with "cm" for lengthCM. The second value matters for a quantity made of two numbers, as
// the acceleration of a car (kind 9).
std::string PortfolioView::convert(int kind, const std::string& unit, float value, float second) {
    return ::convertUnits(s_.settings().units, [this](int id) { return word(id); }, kind, unit, value, second, false);
}

// Writes a label at size 12. With withoutOffset set, the player's font offset is ignored, which
// keeps a long text from growing beyond its label.
void PortfolioView::setLabel(const std::string& name, const std::string& text, bool withoutOffset) {
    setText(s_, need(sheet_, name), text, 12, false, withoutOffset);
}

// Attaches the window's controls and puts them in their starting state; it loads no designs. The
// handlers keep a plain pointer to this view, so the view has to live as long as the sheet can
// send them events.
void PortfolioView::bind() {
    viewPartsPage = viewPartsPageCount = 1;
    // The sheet is new at every visit: its handlers are bound here, once per sheet (the
    // window's words and its switch buttons' handlers wait for the window's group).
    gui::ComboBox& order = need<gui::ComboBox>(sheet_, "Combo_ViewParts_OrderBy");
    // The items are created in the order of kOrderWords, because openViewParts uses the item's
    // index to find the sort order.
    order.clearItems();
    for (int id : kOrderWords)
        order.createTextItem(word(id), s_.getFontName(1, 12), gui::ColourValue::Black)
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, [](const gui::EventArgs& a) { scrollListByWheel(a); });
    // The first order and the ticked box are set before their change handlers are attached below,
    // so setting them does not start a load while no kind has been chosen yet. openViewParts also
    // relies on one order being selected.
    order.selectItem(0);
    need<gui::CheckBox>(sheet_, "Combo_ViewActiveParts").setChecked(true);
    gui::List& list = need<gui::List>(sheet_, "List_ViewParts");
    list.clearItems();
    // One handler serves the kind buttons, the sort combo and the active-only box. The name of the
    // widget that sent the event is what tells openViewParts what to do; an event without a widget
    // passes an empty name.
    auto reload = [this](const gui::EventArgs& a) {
        guiGuarded([&] { openViewParts(a.widget ? a.widget->getName() : std::string()); });
    };
    for (const auto& kind : kKindWidgets)
        for (const char* b : kind) need(sheet_, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, reload);
    order.addKindEventHandler(gui::KIND_EVENT_CHANGED, reload);
    need(sheet_, "Combo_ViewActiveParts").addKindEventHandler(gui::KIND_EVENT_CHANGED, reload);
    for (const char* b : {"Button_ViewParts_PageLeft", "Button_ViewParts_PageRight"})
        need(sheet_, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            guiGuarded([&] { pageViewPartsList(a.widget->getName()); });
        });
    // Runs when a line is chosen and also when it is unchosen, so showSelectedViewPart has to cope
    // with an empty selection.
    list.addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
        guiGuarded([&] { showSelectedViewPart(); });
    });
    // A second click on the chosen line lets the player leave the list with none chosen.
    list.setUnselectable(true);
}

// Opens the window for the kind that belongs to the named widget, or reloads the kind chosen last
// for the sort combo and the active-only box. A name that matches no kind skips the loading and
// brings the window up with the lines it already has.
void PortfolioView::openViewParts(const std::string& widget) {
    need(sheet_, "ViewPanel").hide();
    const bool reloads = widget == "Combo_ViewActiveParts" || widget == "Combo_ViewParts_OrderBy";
    int kind = -1;
    // Finds the kind index from the widget's name. The outer loop stops at the first match, so a
    // name should stand under one kind only.
    for (int k = 0; k < 4 && kind < 0; ++k) {
        for (const char* b : kKindWidgets[k])
            if (widget == b) kind = k;
        // For the combo and the box the name says nothing about the kind, so the one remembered
        // from the last load is used. Before any load no name matches and kind stays -1.
        if (reloads && viewPartsKindName == kKindNames[k]) kind = k;
        // modifyKind counts the other way round: 4 is chassis, 3 engine and 2 gearbox, so 4 - k
        // turns the index into it. Cars (k of 3) are left out, as they are not modified in that
        // window.
        if (widget == "Button_ModParts_Restore" && k < 3 && modifyKind == 4 - k) kind = k;
    }
    gui::List& list = need<gui::List>(sheet_, "List_ViewParts");
    if (kind >= 0) {
        // Set before the load, because the reload caused by unticking the box below finds its kind
        // through this name, as fillViewPartsPage does too.
        viewPartsKindName = kKindNames[kind];
        // The box holds the four orders, one always chosen.
        const int index = need<gui::ComboBox>(sheet_, "Combo_ViewParts_OrderBy").getSelectedItem()->getIndex();
        gui::CheckBox& active = need<gui::CheckBox>(sheet_, "Combo_ViewActiveParts");
        const bool activeOnly = active.getChecked();
        std::size_t found = 0;
        if (kind == 0) {
            const auto l = data_.listALLChassis(activeOnly, kPartOrders[index]);
            // The designs are kept in a member vector in their sorted order, since a chosen line
            // is turned back into a record by its position. Only the vector of the kind being
            // loaded is replaced; the others keep what they had.
            viewChassisList.assign(l.begin(), l.end());
            found = l.size();
        } else if (kind == 1) {
            const auto l = data_.listALLEngines(activeOnly, kPartOrders[index]);
            viewEngineList.assign(l.begin(), l.end());
            found = l.size();
        } else if (kind == 2) {
            const auto l = data_.listALLGearboxes(activeOnly, kPartOrders[index]);
            viewGearboxList.assign(l.begin(), l.end());
            found = l.size();
        } else {
            const auto l = data_.listALLCars(0, activeOnly, kCarOrders[index]);
            viewCarList.assign(l.begin(), l.end());
            found = l.size();
        }
        // Whole pages plus one: with 40 rows to a page, 95 designs give 95 / 40 + 1 = 3 pages, and
        // an empty list still counts as one, so the page number never passes below 1.
        viewPartsPageCount = static_cast<int>(found) / kPageRows + 1;
        // A new load or a new order makes the old page meaningless, so reading starts again at the
        // front.
        viewPartsPage = 1;
        if (found == 0 && activeOnly) {
            // Unticking reloads the kind with its ended designs through the box's event.
            active.setChecked(false);
            // The reload has done the rest by now. Going on with this call's empty result would
            // report that there are no designs although ended ones may have been found. The reload
            // cannot come back here, as the box is then unticked.
            return;
        }
        // Reached only with the box unticked, so the company has neither active nor ended designs
        // of this kind. The window is hidden and the notice takes its place; the old lines are
        // cleared so that they cannot be taken for the new kind.
        if (found == 0) {
            list.clearItems();
            gui::Window& error = need<gui::Window>(sheet_, "Win_Design_Error");
            error.setTitleBarText(word(1221), s_.getFontName(1, 14), gui::ColourValue::White);
            // The pattern's number is passed along with its text, here and in the other
            // formatPattern calls, so the two must be changed together.
            setLabel("Label_Win_Design_Error", formatPattern(word(1787), 1787, word(kKindNouns[kind])));
            s_.fitTextToWidget(&error);
            showWindow(error);
            need(sheet_, "Win_View_Parts").hide();
            return;
        }
        // The number showSelectedViewPart switches on: 1 chassis, 2 engine, 3 gearbox, 4 car. It
        // is set only once there are designs to show, together with the lines that depend on it.
        viewPartsKind = kind + 1;
        list.clearItems();
        fillViewPartsPage();
    }
    // Sets up the window's group before the window is shown; its words and switch buttons are left
    // to that step, as bind notes.
    screen_.initWindowGroup(1);
    // A chooser may have left the window narrower and with another panel in view, so the size and
    // the panels are put back for browsing at every opening.
    need(sheet_, "Win_View_Parts").setSize(kViewSize[0], kViewSize[1]);
    need(sheet_, "Panel_ViewParts_ViewPanel").show();
    for (const char* p : kOtherPanels) need(sheet_, p).hide();
    // The window is centred unless both the view is asked to keep its position and the layout
    // setting allows it; either one missing is enough to centre it.
    showWindow(need(sheet_, "Win_View_Parts"), !(keepWindowPosition && s_.customLayouts().rnd));
    if (list.getNumberOfItems() > 1) list.selectItem(1);
}

void PortfolioView::showEntry(int position) {
    if (position > 0) viewPartsPage = (position - 1) / kPageRows + 1;
    gui::List& list = need<gui::List>(sheet_, "List_ViewParts");
    list.clearItems();
    fillViewPartsPage();
    // The added 1 steps over the header line. The page has to be written first, as the line does
    // not exist before that.
    if (position > 0) list.selectItem((position - 1) % kPageRows + 1);
}

// Moves one page and stays within 1 and the page count, so a click at either end just writes the
// same page again. The records are not loaded anew, and no line is selected afterwards.
void PortfolioView::pageViewPartsList(const std::string& button) {
    if (button == "Button_ViewParts_PageRight") viewPartsPage = std::min(viewPartsPage + 1, viewPartsPageCount);
    if (button == "Button_ViewParts_PageLeft") viewPartsPage = std::max(viewPartsPage - 1, 1);
    need<gui::List>(sheet_, "List_ViewParts").clearItems();
    fillViewPartsPage();
}

// Writes the header and the current page's lines from the vector of the kind in viewPartsKindName.
// It adds to the list without clearing it, so callers clear the list first or the lines would
// appear twice and no longer match their records.
void PortfolioView::fillViewPartsPage() {
    int kind = -1;
    for (int k = 0; k < 4; ++k)
        if (viewPartsKindName == kKindNames[k]) kind = k;
    // Without a known kind there is nothing to list, and only the page label is brought up to
    // date.
    if (kind >= 0) {
        auto money = [&](std::int64_t v) { return formatPattern(word(114), 114, longLongToString(v)); };
        // Development comes first and shows the months left, whatever the status says. Otherwise a
        // status of 1 gives the word for an active part, and other values give the one also used
        // for retired cars.
        auto partStatus = [&](bool developing, int months, int status) {
            return developing ? formatPattern(word(340), 340, months) : word(status == 1 ? 739 : 1554);
        };
        // The header words and the cells of a row must agree in number and order, as the column
        // widths are worked out over both.
        std::vector<int> headers;
        std::vector<std::vector<std::string>> rows;
        if (kind == 0) {
            headers = {1434, 337, 1452, 840, 123};
            for (const ChassisListItem& c : viewChassisList)
                rows.push_back({partStatus(c.inDevelopment, c.remainingTurns, c.status), c.name,
                                intToString(c.yearBuilt), intToString(static_cast<int>(c.overall)), money(c.unitCost)});
        } else if (kind == 1) {
            // Engines have a column more than chassis for their size and layout. One that does not
            // use displacement shows a fixed word in place of the cubic capacity and leaves out
            // the cylinders.
            headers = {1434, 337, 1452, 871, 840, 123};
            for (const EngineListItem& e : viewEngineList)
                rows.push_back({partStatus(e.inDevelopment, e.remainingTime, e.status), e.name,
                                intToString(e.yearBuilt),
                                e.usesDisplacement >= 1
                                    ? convert(7, "cc", static_cast<float>(e.sizeCC)) + " " + e.layout + " " + e.cylinders
                                    : word(108) + " " + e.layout,
                                intToString(e.overallRating), money(e.unitCost)});
        } else if (kind == 2) {
            headers = {1434, 337, 1452, 816, 667, 123};
            for (const GearboxListItem& g : viewGearboxList)
                rows.push_back({partStatus(g.inDevelopment, g.remainingTurns, g.status), g.name,
                                intToString(g.yearBuilt), formatPattern(word(1478), 1478, g.gears) + " " + g.gearboxType,
                                intToString(g.overallRating), money(g.manuCost)});
        } else {
            headers = {1434, 337, 123, 1558, 131, 667};
            for (const CarInfoStruct& c : viewCarList) {
                // The first state that holds wins: a car being designed shows its remaining time
                // even if another flag is set, then halted, then retired, and a car with none of
                // these counts as active.
                const std::string status = c.isDesigning     ? formatPattern(word(340), 340, static_cast<int>(c.Completion_Time))
                                           : c.isDesignHalted ? word(1553)
                                           : c.isRetired      ? word(1554)
                                                              : word(739);
                // A bought-in car costs its own unit cost plus the total price paid for it, so
                // both go into the cost column; showVehicle adds up the same two.
                rows.push_back({status, intToString(c.YearBuilt) + " " + c.Trim + " " + c.Name,
                                money(c.unitcost + c.rebadgeBuyPriceTotal), intToString(c.YearBuilt), c.CarType,
                                intToString(c.Rating_Overall)});
            }
        }
        std::vector<std::string> headerCells;
        for (int id : headers) headerCells.push_back(word(id));
        const std::string font = s_.getFontName(2, 12);
        // The widths are measured over the rows of the whole list and not just this page, so the
        // columns keep their places when the player turns the page. This needs the monospace font
        // that the lines are also written in.
        const std::vector<int> widths = fixedColumnWidths(headerCells, rows, font);
        gui::List& list = need<gui::List>(sheet_, "List_ViewParts");
        addFixedColumnLine(list, fixedColumnLine(headerCells, widths, font), font, false);
        s_.pumpWindowMessage();
        // Both bounds count: the last design of a page is also the first of the next.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (static_cast<int>(i) >= (viewPartsPage - 1) * kPageRows && static_cast<int>(i) <= viewPartsPage * kPageRows)
                addFixedColumnLine(list, fixedColumnLine(rows[i], widths, font), font, true);
        s_.pumpWindowMessage();
        // The scroll bars are adjusted after the lines are in, since they depend on what the list
        // now holds.
        updateListHorizontalScroll(&list);
        setScrollButtonSize(list.getVScrollBar(), 9, 40);
        showListHorizontalScrollIfNeeded(&list);
    }
    setLabel("Label_ViewParts_Page", formatPattern(word(13812), 13812, viewPartsPage, viewPartsPageCount));
    s_.fitTextToWidget(&need(sheet_, "Label_ViewParts_Page"));
}

// Turns the selected line into a record and hands it to its kind's show method. With nothing
// selected, or with the header selected, the details stay as they were.
void PortfolioView::showSelectedViewPart() {
    const auto selected = need<gui::List>(sheet_, "List_ViewParts").getSelection();
    if (selected.empty()) return;
    const int line = selected.front()->getIndex();
    // The header line stands for no design.
    if (line < 1) return;
    const std::size_t at = static_cast<std::size_t>(line - 1 + kPageRows * (viewPartsPage - 1));
    switch (viewPartsKind) {
        // The index is checked against the vector in every case, so a line that no longer has a
        // record leaves the details unchanged instead of reading past the end.
        case 1: if (at < viewChassisList.size()) showChassis(viewChassisList[at]); break;
        case 2: if (at < viewEngineList.size()) showEngine(viewEngineList[at]); break;
        case 3: if (at < viewGearboxList.size()) showGearbox(viewGearboxList[at]); break;
        case 4: if (at < viewCarList.size()) showVehicle(viewCarList[at]); break;
        default: break;
    }
}

// Shows the named panel and hides the other kinds' panels in one pass, so details of two kinds are
// never drawn over each other.
void PortfolioView::showDetailPanel(const std::string& panel) {
    for (const char* p : kDetailPanels) need(sheet_, p).setVisible(panel == p);
}

// The months left while a design is in development, otherwise the word that the list also uses for
// an active design. It looks at nothing but the development flag.
std::string PortfolioView::developmentText(bool inDevelopment, int monthsLeft) {
    return inDevelopment ? formatPattern(word(1512), 1512, monthsLeft) : word(739);
}

// Fills and shows the maker and stock of a bought-in design. The prefix picks the panel:
// "Label_EngineView_" leads to "Label_EngineView_OutsourceInventoryVal" and three more, so each
// panel must name its labels alike.
void PortfolioView::fillOutsourcing(const std::string& prefix, bool outsourced, int fromCompany, int inventory) {
    const std::string names[4] = {prefix + "OutsourceManufactureVal", prefix + "OutsourceInventoryVal",
                                  prefix + "OutsourceManufacture", prefix + "OutsourceInventory"};
    if (outsourced) {
        setLabel(names[0], data_.getCompanyNameByID(fromCompany));
        setLabel(names[1], addThousandsSeparators(intToString(inventory)));
    }
    // Captions and values are switched together. For a design of the company's own, the values
    // still hold the text of the last bought-in one, and hiding them keeps it out of sight.
    for (const std::string& n : names) need(sheet_, n).setVisible(outsourced);
}

// Lists the cars that use a component. The id is unique only together with its kind, given as 1
// chassis, 2 engine, 3 gearbox or 4 car, the same numbers as viewPartsKind.
void PortfolioView::fillUsedIn(int id, int kind) {
    gui::List& list = need<gui::List>(sheet_, "List_ViewParts_UsedIn");
    list.clearItems();
    const std::string mono = s_.getFontName(2, 12), font = s_.getFontName(1, 12);
    const std::list<std::string> lines = data_.getCarsUsingComponent(id, kind, true, false, false, false);
    // Every row, the header too, in the labels' font; only the header's padding is measured
    // in the monospace font.
    auto add = [&](const std::string& text) {
        list.createTextItem(text, font, gui::ColourValue::White)
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, [](const gui::EventArgs& a) { scrollListByWheel(a); });
    };
    // Pads the first heading so that the second starts further along, over the car lines' second
    // part.
    add(s_.padTextToWidth(word(12398), 10, mono) + word(132));
    s_.pumpWindowMessage();
    for (const std::string& l : lines) add(l);
    s_.pumpWindowMessage();
    // Sized by the number of cars, without the header line. This comes last, when the lines are in
    // the list.
    fitListScrollBars(&list, 10, static_cast<float>(lines.size()));
}

// Fills the car panel from one list record; the profit, the outsourcing company and the using cars
// are looked up in the game data. The panel is shown first, and the texts are fitted at the end,
// when they are all in place.
void PortfolioView::showVehicle(const CarInfoStruct& c) {
    showDetailPanel("Game_Design_Chassis_Est_VehicleDetails");
    // A car whose engine uses displacement shows size, fuel, layout and cylinders; another shows
    // its layout and cylinders alone, as a cubic capacity would mean nothing there.
    const std::string specs =
        c.engineUsesDisplacement >= 1
            ? convert(7, "cc", static_cast<float>(c.engineSize_cc)) + " " + c.engineFueltype + " " + c.engineLayout +
                  c.engineCylinders + " "
            : c.engineLayout + c.engineCylinders + " ";
    // Decides whether the specs line ignores the player's font offset. The fuel, cylinder and
    // layout names count with 9 more for the rest: 17 letters make 26 and keep the offset, 18 make
    // 27 and drop it.
    const bool longSpecs = letters(c.engineFueltype) + letters(c.engineCylinders) + letters(c.engineLayout) + 9 > 26;
    // Label endings and their texts; the loop below puts "Label_VehicleView_" in front, so an
    // entry must be spelt as in the layout, capitals included.
    const std::vector<std::pair<const char*, std::string>> labels = {
        {"NameVAL", c.Name},
        {"CarType_Val", c.CarType},
        {"EngineVAL", c.engineName},
        {"GearboxVAL", c.gearboxName},
        {"GearFormatVAL", c.gearboxType},
        {"ChassisVAL", c.chassisName},
        {"LengthVal", convert(5, "in", c.Spec_Length)},
        {"WidthVal", convert(5, "in", c.Spec_Width)},
        {"WeightVAL", convert(4, "kg", static_cast<float>(c.Spec_Weight))},
        {"EnginePowerVAL", convert(2, "hp", static_cast<float>(c.Spec_HP))},
        {"EngineTorqueVAL", convert(3, "ft-lbs", static_cast<float>(c.Spec_Torque))},
        {"AccellerationVAL", c.Spec_AccellerationHund <= 0
                                 ? word(2361)
                                 : convert(9, "", c.Spec_AccellerationHund, c.Spec_AccellerationSix)},
        {"TopSpeedVAL", convert(8, "km/h", static_cast<float>(c.Spec_TopSpeed))},
        {"CargoVAL", convert(6, "L", c.Spec_Cargo)},
        {"Rating_PerformanceVal", rating(c.Rating_Performance)},
        {"Rating_DrivabilityVal", rating(c.Rating_Drivability)},
        {"Rating_SafetyVAL", rating(c.Rating_Safety)},
        {"Rating_FuelVAL", rating(c.Rating_Fuel)},
        {"Rating_PowerVAL", rating(c.Rating_Power)},
        {"Rating_CargoVAL", rating(c.Rating_Cargo)},
        {"Rating_QualityVAL", rating(c.Rating_Quality)},
        {"Rating_DependabilityVAL", rating(c.Rating_Dependability)},
        {"Rating_OverallVAL", rating(c.Rating_Overall)},
        {"Rating_LuxuryVal", rating(c.Rating_Luxury)},
        {"Rating_ManuReqVAL", rating(c.manureq)},
        {"Rating_SpecOverallVAL", rating(c.CarTypeRating)},
        {"Rating_VehicleIMGVAL", rating(c.VehicleImg)},
        {"AgeTargetVAL", getDemographicText(1, c.DemoAge, [this](int id) { return word(id); })},
        {"AgeTargetGenderVAL", getDemographicText(2, c.DemoGender, [this](int id) { return word(id); })},
        {"AgeTargetIncomeVAL", getDemographicText(3, c.DemoIncome, [this](int id) { return word(id); })},
        {"Rating_YearVAL", intToString(c.YearBuilt)},
        {"Rating_ResearchVAL", developmentText(c.isDesigning, static_cast<int>(c.Completion_Time))},
        {"Rating_CostVAL", formatPattern(word(114), 114, intToString(static_cast<int>(c.unitcost + c.rebadgeBuyPriceTotal)))},
        {"Rating_DesignCostVAL", formatPattern(word(114), 114, addThousandsSeparators(longLongToString(c.designcost)))},
    };
    for (const auto& [name, text] : labels) setLabel(std::string("Label_VehicleView_") + name, text);
    setLabel("Label_VehicleView_EngineSpecsVAL", specs, longSpecs);
    setLabel("Label_VehicleView_FuelEconVAL", formatPattern(word(1705), 1705, convert(1, "mpg", c.Spec_Fuel)), true);
    // The profit is not part of the list record and is asked for by the car's id each time the car
    // is shown.
    const std::int64_t profit = data_.getSelectedProjectProfits(c.Car_ID);
    // Set directly and not through setLabel, because the colour depends on the value: green from
    // zero upwards, pale red for a loss. The cast is to a reference, so a widget that cannot hold
    // text throws here instead of giving a null pointer.
    dynamic_cast<gui::TextUser&>(need(sheet_, "Label_VehicleView_ProjectProfitsVal"))
        .setText(formatPattern(word(114), 114, addThousandsSeparators(longLongToString(profit))),
                 s_.getFontName(1, 12, true),
                 profit >= 0 ? gui::ColourValue::Green : gui::ColourValue(1.0f, 0.7f, 0.7f, 1.0f));
    // Star values run from 0 to 100 and are divided by 100 below, so 70 fills 0.7 of the stars.
    // The manufacturing requirement is turned round, as a low one is good: 30 shows "30/100" in
    // its label but 0.7 in stars.
    const std::vector<std::pair<const char*, int>> stars = {
        {"PerformanceVal", c.Rating_Performance}, {"DrivabilityVal", c.Rating_Drivability},
        {"SafetyVAL", c.Rating_Safety},           {"FuelVAL", c.Rating_Fuel},
        {"PowerVAL", c.Rating_Power},             {"CargoVAL", c.Rating_Cargo},
        {"QualityVAL", c.Rating_Quality},         {"DependabilityVAL", c.Rating_Dependability},
        {"OverallVAL", c.Rating_Overall},         {"LuxuryVal", c.Rating_Luxury},
        {"ManuReqVAL", 100 - c.manureq},          {"SpecOverallVAL", c.CarTypeRating},
        {"VehicleIMGVAL", c.VehicleImg}};
    for (const auto& [name, value] : stars)
        setRatingStars(sheet_, std::string("Image_VehicleView_") + name, static_cast<float>(value) / 100);
    fillOutsourcing("Label_VehicleView_", c.isRebadge, c.RebadgeBuyFromCompID, c.RebadgeBuyInventory);
    fillUsedIn(c.Car_ID, 4);
    s_.fitTextToWidget(&need(sheet_, "Win_View_Parts"));
}

// Fills the chassis panel. Its label names do not share one prefix, so the table holds them in
// full, unlike the car's.
void PortfolioView::showChassis(const ChassisListItem& c) {
    showDetailPanel("Game_Design_Chassis_Est_ChassisDetails");
    // Chassis ratings are fractions in the record; the label drops the part after the point, so
    // 67.9 reads "67/100", while the stars below use the full 0.679.
    auto whole = [](float v) { return rating(static_cast<int>(v)); };
    const std::vector<std::pair<const char*, std::string>> labels = {
        {"Label_Chassis_Name", c.name},
        {"Label_Chassis_FrameType_Val", c.frameType},
        {"Label_Chassis_DrivetrainVAL", c.drivetrain},
        {"Label_Chassis_FRSVAL", c.frSuspension},
        {"Label_Chassis_RRSVAL", c.rrSuspension},
        {"Label_Chassis_EngineLengthVAL", convert(5, "in", static_cast<float>(c.maxEngineLength))},
        {"Label_Chassis_EngineWidthVAL", convert(5, "in", static_cast<float>(c.maxEngineWidth))},
        {"Label_ChassisView_LengthVal", convert(5, "cm", static_cast<float>(c.lengthCM))},
        {"Label_ChassisView_WidthVal", convert(5, "cm", static_cast<float>(c.widthCM))},
        {"Label_ChassisView_WeightVAL", convert(4, "kg", static_cast<float>(c.weightKG))},
        {"Label_ChassisView_Overall_StrengthVAL", whole(c.strength)},
        {"Label_ChassisView_Overall_ComfortVAL", whole(c.comfort)},
        {"Label_ChassisView_Overal_PerformanceVAL", whole(c.performance)},
        {"Label_ChassisView_Overall_DependabiltyVAL", whole(c.dependability)},
        {"Label_ChassisView_OverallRatingVal", whole(c.overall)},
        {"Label_ChassisView_ManuReqVal", whole(c.reqManu)},
        {"Label_ChassisView_CostVAL", formatPattern(word(114), 114, longLongToString(c.unitCost))},
        {"Label_ChassisView_TimeRemainingVAL", developmentText(c.inDevelopment, c.remainingTurns)},
        {"Label_ChassisView_DesignYearVAL", intToString(c.yearBuilt)},
        {"Label_ChassisView_DesignCostVAL",
         formatPattern(word(114), 114, addThousandsSeparators(longLongToString(c.designCost)))},
    };
    for (const auto& [name, text] : labels) setLabel(name, text);
    // A long frame, drivetrain or suspension name takes the small size rather than run into
    // the ratings beside it.
    for (const char* name : {"Label_Chassis_FrameType_Val", "Label_Chassis_DrivetrainVAL", "Label_Chassis_FRSVAL",
                             "Label_Chassis_RRSVAL"}) {
        // Measured after the loop above has written the names at size 12. As that loop runs for
        // every chassis, a short name gets the normal size back after a long one was shrunk.
        auto& label = need<gui::TextUser>(sheet_, name);
        if (label.getTextWidth() > label.getTextRect().width) setText(s_, label, label.getText(), 10);
    }
    fillOutsourcing("Label_ChassisView_", c.rebadged, c.rebadgeSource, c.rebadgeBuyInventory);
    fillUsedIn(c.chassisId, 1);
    // Already fractions, so they go to the stars without rounding. The requirement is again taken
    // from 100, so that an easier chassis shows more stars.
    const std::vector<std::pair<const char*, float>> stars = {
        {"Overall_StrengthVAL", c.strength},           {"Overall_ComfortVAL", c.comfort},
        {"Overall_PerformanceVAL", c.performance},     {"Overall_DependabiltyVAL", c.dependability},
        {"Overall_OverallRatingVal", c.overall},       {"Overall_ManuReqVal", 100 - c.reqManu}};
    for (const auto& [name, value] : stars) setRatingStars(sheet_, std::string("Image_ChassisView_") + name, value / 100);
    s_.fitTextToWidget(&need(sheet_, "Win_View_Parts"));
}

// Fills the engine panel. The displacement and bore labels depend on the engine's type and are
// switched on or off to suit it.
void PortfolioView::showEngine(const EngineListItem& e) {
    showDetailPanel("Game_Design_Chassis_Est_EngineDetails");
    const std::vector<std::pair<const char*, std::string>> labels = {
        {"Label_Engine_NameVAL", e.name},
        {"Label_Engine_Cylinders_Val", e.cylinders},
        {"Label_Engine_LayoutVAL", e.layout},
        {"Label_Engine_FuelVAL", e.valve + " " + e.fuelType},
        {"Label_Engine_EngineLengthVAL", convert(5, "in", static_cast<float>(e.length))},
        {"Label_Engine_EngineWidthVAL", convert(5, "in", static_cast<float>(e.width))},
        {"Label_EngineView_BoreStrokeVal", word(2370) + intToString(static_cast<int>(std::floor(e.bore))) + "mm " +
                                               word(2369) + intToString(static_cast<int>(std::floor(e.stroke))) + "mm "},
        {"Label_EngineView_HPVal", convert(2, "hp", static_cast<float>(e.hp))},
        {"Label_EngineView_TorqueVAL", convert(3, "ft-lbs", static_cast<float>(e.torque))},
        {"Label_EngineView_RPMsVAL", intToString(e.rpm)},
        {"Label_EngineView_FuelMilageVAL", convert(1, "mpg", e.fuelMileage)},
        {"Label_EngineView_WeightVAL", convert(4, "lbs", static_cast<float>(e.weight))},
        {"Label_EngineView_UnitCostVAL", formatPattern(word(114), 114, intToString(e.unitCost))},
        {"Label_EngineView_PowerVal", rating(e.enginePower)},
        {"Label_EngineView_FuelEcoVal", rating(e.engineFuelEco)},
        {"Label_EngineView_ReliabilityVAL", rating(e.engineReliability)},
        {"Label_EngineView_ManuVAL", rating(e.manuReq)},
        {"Label_EngineView_SmoothVal", rating(e.ratingSmooth)},
        {"Label_EngineView_OverallVAL", rating(e.overallRating)},
        {"Label_EngineView_DesignYearVAL", intToString(e.yearBuilt)},
        {"Label_EngineView_ResearchVAL", developmentText(e.inDevelopment, e.remainingTime)},
        {"Label_EngineView_DesignCostVAL",
         formatPattern(word(114), 114, addThousandsSeparators(longLongToString(e.designCost)))},
    };
    for (const auto& [name, text] : labels) setLabel(name, text);
    // More than 20 letters make the induction text ignore the player's font offset. It counts
    // letters and not bytes, so an accented name is not treated as longer than it looks.
    setLabel("Label_Engine_InductionVAL", e.induction, letters(e.induction) > 20);
    const bool displacement = e.usesDisplacement >= 1;
    // The capacity is written only when it applies. Without displacement the label keeps the
    // previous engine's text, which the loop below hides along with its caption and the bore and
    // stroke pair.
    if (displacement) setLabel("Label_EngineView_DisplacementVal", convert(7, "cc", static_cast<float>(e.sizeCC)));
    for (const char* n : {"Label_EngineView_Displacement", "Label_EngineView_DisplacementVal",
                          "Label_EngineView_BoreStroke", "Label_EngineView_BoreStrokeVal"})
        need(sheet_, n).setVisible(displacement);
    fillOutsourcing("Label_EngineView_", e.rebadged, e.rebadgeSource, e.rebadgeBuyInventory);
    fillUsedIn(e.engineId, 2);
    // As with the other kinds, the manufacturing requirement is turned round here but shown as it
    // is in its label.
    const std::vector<std::pair<const char*, int>> stars = {
        {"PowerVal", e.enginePower},      {"FuelEcoVal", e.engineFuelEco}, {"ReliabilityVal", e.engineReliability},
        {"SmoothVal", e.ratingSmooth},    {"OverallVal", e.overallRating}, {"ManuVal", 100 - e.manuReq}};
    for (const auto& [name, value] : stars)
        setRatingStars(sheet_, std::string("Image_EngineView_") + name, static_cast<float>(value) / 100);
    s_.fitTextToWidget(&need(sheet_, "Win_View_Parts"));
}

// Fills the gearbox panel in the same order as the others: panel, labels, outsourcing, using cars,
// stars and the fitting of texts at the end.
void PortfolioView::showGearbox(const GearboxListItem& g) {
    showDetailPanel("Game_Design_Chassis_Est_GearboxDetails");
    // Writes a yes-or-no field as text. Overdrive is stored as a number, so it is compared with 0
    // first, and any other value counts as having one.
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    const std::vector<std::pair<const char*, std::string>> labels = {
        {"Label_Gearbox_NameVAL", g.name},
        {"Label_Gearbox_Gears_Val", intToString(g.gears)},
        {"Label_Gearbox_FormatVAL", g.gearboxType},
        {"Label_Gearbox_OverdriveVAL", flag(g.overdrive != 0)},
        {"Label_Gearbox_LimitedVAL", flag(g.limited)},
        {"Label_GearboxView_TransaxleVal", flag(g.transaxle)},
        {"Label_GearboxView_WeightVal", convert(4, "lbs", static_cast<float>(g.weight))},
        {"Label_GearboxView_MaxInputVal", convert(3, "ft-lbs", static_cast<float>(g.maxTorqueInput))},
        {"Label_GearboxView_PerformanceVAL", rating(g.performanceRating)},
        {"Label_GearboxView_Fuel_EcoVAL", rating(g.fuelRating)},
        {"Label_GearboxView_PowerVAL", rating(g.powerRating)},
        {"Label_GearboxView_ComfortVAL", rating(g.comfortRating)},
        {"Label_GearboxView_ReliablityVAL", rating(g.reliabilityRating)},
        {"Label_GearboxView_OverallVAL", rating(g.overallRating)},
        {"Label_GearboxView_ManuReqVal", rating(g.manuReq)},
        {"Label_GearboxView_UnitCostVal", formatPattern(word(114), 114, intToString(g.manuCost))},
        {"Label_GearboxView_YearVAL", intToString(g.yearBuilt)},
        {"Label_GearboxView_ResearchVAL", developmentText(g.inDevelopment, g.remainingTurns)},
        {"Label_GearboxView_DesignCostVAL",
         formatPattern(word(114), 114, addThousandsSeparators(longLongToString(g.designCost)))},
    };
    for (const auto& [name, text] : labels) setLabel(name, text);
    fillOutsourcing("Label_GearboxView_", g.rebadged, g.rebadgeSource, g.rebadgeBuyInventory);
    fillUsedIn(g.gearboxId, 3);
    // The endings must match the image names in the layout and not the label names; only the
    // prefix is added.
    const std::vector<std::pair<const char*, int>> stars = {
        {"PerformanceVAL", g.performanceRating}, {"Fuel_EcoVAL", g.fuelRating},   {"PowerVAL", g.powerRating},
        {"ReliablityVAL", g.reliabilityRating},  {"OverallVAL", g.overallRating}, {"ComfortVAL", g.comfortRating},
        {"ManuReqVal", 100 - g.manuReq}};
    for (const auto& [name, value] : stars)
        setRatingStars(sheet_, std::string("Image_GearboxView_") + name, static_cast<float>(value) / 100);
    s_.fitTextToWidget(&need(sheet_, "Win_View_Parts"));
}

}  // namespace studio

namespace studio {

namespace {

// The captions of the view-parts window: widget, word, what follows the word, and
// whether the size ignores the player's font offset.
struct Caption {
    const char* widget;
    int word;
    // Put directly behind the word without a space of its own, so any colon or blank has to be in
    // this text.
    const char* after;
    int size;
    // Passed to setText in the same place as setLabel's withoutOffset.
    bool fixed;
    bool pumpAfter = false;  // one window message is let through after this caption
};
// Serves two purposes: appendPortfolioWidgets lists these names and localizeViewPartsWindows
// writes their words, so a new caption needs just one row here. The order matters for the pauses:
// a message is let through after the list's captions and after the chassis, engine and gearbox
// blocks. The car block is followed by a pause in the code instead.
const Caption kCaptions[] = {
    {"Label_ViewActiveParts", 2326, "", 14, false},
    {"Label_ViewParts_OrderBy_Header", 12529, "", 12, false},
    {"Label_ViewParts_UsedIn_Header", 12534, "", 12, false, true},
    {"Button_ViewParts_Chassis", 660, "", 12, false},
    {"Button_ViewParts_Engine", 661, "", 12, false},
    {"Button_ViewParts_GearBox", 662, "", 12, false},
    {"Button_ViewParts_Auto", 761, "", 12, false},
    // chassis
    {"Label_ChassisView_HEADER", 1710, "", 12, false},
    {"Label_Chassis_Header", 12721, " ", 12, false},
    {"Label_Chassis_FrameType", 1492, "", 12, false},
    {"Label_Chassis_DriveTrain", 1493, "", 12, false},
    {"Label_Chassis_FRS", 1443, ": ", 12, false},
    {"Label_Chassis_RRS", 1444, ": ", 12, false},
    {"Label_Chassis_EngineLength", 729, " ", 12, false},
    {"Label_Chassis_EngineWidth", 730, " ", 12, false},
    {"Label_ChassisView_Length", 876, ": ", 12, false},
    {"Label_ChassisView_Width", 877, ": ", 12, false},
    {"Label_ChassisView_Weight", 864, ": ", 12, false},
    {"Label_ChassisView_Overall_Strength", 900, ": ", 12, false},
    {"Label_ChassisView_Overall_Comfort", 776, " ", 12, false},
    {"Label_ChassisView_Overal_Performance", 668, ": ", 12, false},
    {"Label_ChassisView_Overall_Dependabilty", 676, ": ", 12, false},
    {"Label_ChassisView_OverallRating", 667, ": ", 12, false},
    {"Label_ChassisView_ManuReq", 2284, ": ", 12, false},
    {"Label_ChassisView_Cost", 1507, "", 12, false},
    {"Label_ChassisView_TimeRemaining", 1551, "", 12, false},
    {"Label_ChassisView_DesignYear", 1452, ": ", 12, false},
    {"Label_ChassisView_DesignCost", 1704, " ", 12, false},
    {"Label_ChassisView_OutsourceManufacture", 1820, ": ", 12, false},
    {"Label_ChassisView_OutsourceInventory", 12404, ": ", 12, false, true},
    // engine
    {"Label_EngineView_HEADER", 1709, "", 12, false},
    {"Label_Engine_Name", 598, " ", 12, false},
    {"Label_Engine_Cylinders", 872, ": ", 12, false},
    {"Label_Engine_Layout", 871, ": ", 12, false},
    {"Label_Engine_Induction", 1516, "", 12, false},
    {"Label_Engine_Fuel", 620, " ", 12, false},
    {"Label_Engine_EngineLength", 876, ": ", 12, false},
    {"Label_Engine_EngineWidth", 877, ": ", 12, false},
    {"Label_EngineView_Displacement", 873, ": ", 12, true},
    {"Label_EngineView_BoreStroke", 33400, ": ", 12, false},
    {"Label_EngineView_HP", 673, ": ", 12, false},
    {"Label_EngineView_Torque", 1265, ": ", 12, false},
    {"Label_EngineView_RPMs", 1461, ": ", 12, false},
    {"Label_EngineView_FuelMilage", 848, ": ", 12, false},
    {"Label_EngineView_Weight", 864, ": ", 12, false},
    {"Label_EngineView_UnitCost", 1507, "", 12, false},
    {"Label_EngineView_Power", 673, ": ", 12, false},
    {"Label_EngineView_FuelEco", 848, ": ", 12, true},
    {"Label_EngineView_Reliability", 868, ": ", 12, false},
    {"Label_EngineView_Overall", 667, ": ", 12, false},
    {"Label_EngineView_Manu", 2284, ": ", 12, true},
    {"Label_EngineView_Smooth", 3441, ": ", 12, false},
    {"Label_EngineView_DesignYear", 10915, ": ", 12, false},
    {"Label_EngineView_Research", 1551, "", 12, false},
    {"Label_EngineView_DesignCost", 1704, " ", 12, false},
    {"Label_EngineView_OutsourceManufacture", 1820, ": ", 12, false},
    {"Label_EngineView_OutsourceInventory", 12404, ": ", 12, false, true},
    // gearbox
    {"Label_GearboxView_HEADER", 1708, "", 12, false},
    {"Label_Gearbox_Name", 337, ": ", 12, false},
    {"Label_Gearbox_Gears", 855, ": ", 12, false},
    {"Label_Gearbox_Format", 816, ":", 12, false},
    {"Label_Gearbox_Overdrive", 13158, ": ", 12, false},
    {"Label_Gearbox_Limited", 13159, ": ", 12, false},
    {"Label_GearboxView_Transaxle", 13156, ": ", 12, false},
    {"Label_GearboxView_MaxInput", 12530, "", 12, false},
    {"Label_GearboxView_Weight", 864, ": ", 12, false},
    {"Label_GearboxView_Performance", 668, ": ", 12, false},
    {"Label_GearboxView_Fuel_Eco", 620, " ", 12, false},
    {"Label_GearboxView_Power", 673, ": ", 12, false},
    {"Label_GearboxView_Comfort", 3441, ":", 12, true},
    {"Label_GearboxView_Reliablity", 868, ": ", 12, false},
    {"Label_GearboxView_Overall", 667, ": ", 12, false},
    {"Label_GearboxView_ManuReq", 12704, " ", 12, false},
    {"Label_GearboxView_UnitCost", 1507, "", 12, false},
    {"Label_GearboxView_DesignYear", 10915, ": ", 12, false},
    {"Label_GearboxView_researchTurns", 1551, "", 12, false},
    {"Label_GearboxView_DesignCost", 1704, " ", 12, false},
    {"Label_GearboxView_OutsourceManufacture", 1820, ": ", 12, false},
    {"Label_GearboxView_OutsourceInventory", 12404, ": ", 12, false, true},
    // vehicle
    {"Label_VehicleView_HEADER", 1707, "", 12, false},
    {"Label_VehicleView_Name", 337, ": ", 12, false},
    {"Label_VehicleView_CarType", 2912, " ", 12, false},
    {"Label_VehicleView_Engine", 598, " ", 12, false},
    {"Label_VehicleView_EngineSpecs", 12551, ": ", 12, false},
    {"Label_VehicleView_Gearbox", 662, ": ", 12, false},
    {"Label_VehicleView_GearFormat", 816, ":", 12, false},
    {"Label_VehicleView_Chassis", 12721, " ", 12, false},
    {"Label_VehicleView_Length", 876, ": ", 12, false},
    {"Label_VehicleView_Width", 877, ": ", 12, false},
    {"Label_VehicleView_Weight", 864, ": ", 12, false},
    {"Label_VehicleView_EnginePower", 673, ": ", 12, false},
    {"Label_VehicleAcceleration", 12548, ": ", 12, false},
    {"Label_VehicleView_FuelEcon", 848, ": ", 12, true},
    {"Label_VehicleView_Cargo", 12547, ": ", 12, false},
    {"Label_VehicleView_Rating_Performance", 668, ": ", 12, false},
    {"Label_VehicleView_Rating_Drivability", 669, ": ", 12, false},
    {"Label_VehicleView_Rating_Safety", 619, " ", 12, false},
    {"Label_VehicleView_Rating_Fuel", 620, " ", 12, false},
    {"Label_VehicleView_Rating_Power", 673, ": ", 12, false},
    {"Label_VehicleView_Rating_Cargo", 2032, " ", 12, false},
    {"Label_VehicleView_Rating_Quality", 623, " ", 12, false},
    {"Label_VehicleView_Rating_Dependability", 676, ": ", 12, false},
    {"Label_VehicleView_Rating_Overall", 667, ": ", 12, false},
    {"Label_VehicleView_Rating_Year", 10915, ": ", 12, false},
    {"Label_VehicleView_Rating_Research", 1551, "", 12, false},
    {"Label_VehicleView_Rating_Cost", 1507, "", 12, false},
    {"Label_VehicleView_Rating_DesignCost", 1704, "", 12, false},
    {"Label_VehicleView_EngineTorque", 1265, ": ", 12, false},
    {"Label_VehicleView_Rating_Luxury", 2422, ": ", 12, false},
    {"Label_VehicleView_Rating_ManuReq", 2284, ": ", 12, true},
    {"Label_VehicleView_Rating_SpecOverall", 12707, "", 12, true},
    {"Label_VehicleView_Rating_VehicleIMG", 1295, ": ", 12, false},
    {"Label_VehicleView_TopSpeed", 2940, ": ", 12, true},
    {"Label_VehicleView_OutsourceManufacture", 1820, ": ", 12, false},
    {"Label_VehicleView_OutsourceInventory", 12404, ": ", 12, false},
    {"Label_VehicleView_AgeTarget", 1165, ": ", 12, false},
    {"Label_VehicleView_AgeTargetGender", 1164, ": ", 12, false},
    {"Label_VehicleView_AgeTargetIncome", 1166, ": ", 12, false},
};

}  // namespace

// Adds the widget names this view looks up to the studio's list. The panels and captions come from
// the same tables the view works with, so those cannot drift apart; names in the first loop have
// to be kept up by hand.
void appendPortfolioWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* n : {"ViewPanel", "List_ViewParts", "List_ViewParts_UsedIn", "Combo_ViewParts_OrderBy",
                          "Combo_ViewActiveParts", "Button_ViewParts_PageLeft", "Button_ViewParts_PageRight",
                          "Label_ViewParts_Page", "Panel_ViewParts_RestartProduction", "Label_VehicleView_ProjectProfits",
                          "Label_VehicleView_ProjectProfitsVal"})
        widgets.push_back({"", n});
    for (const char* p : kDetailPanels) widgets.push_back({"Win_View_Parts", p});
    for (const Caption& c : kCaptions) widgets.push_back({"Win_View_Parts", c.widget});
}

// Writes the captions in the player's language. It works on the sheet it is given and not on the
// view's own, and a caption whose widget is not found there is passed over without an error.
void PortfolioView::localizeViewPartsWindows(gui::Sheet& sheet) {
    for (const Caption& c : kCaptions) {
        if (gui::Widget* w = sheet.findWidget(c.widget)) setText(s_, *w, word(c.word) + c.after, c.size, false, c.fixed);
        // Outside the check above, so the pause comes even when the caption's own widget is
        // absent.
        if (c.pumpAfter) s_.pumpWindowMessage();
    }
    // Not in kCaptions, so it is written here, as is the confirmation button, which belongs to no
    // caption block. The pause between them closes the car block.
    if (gui::Widget* w = sheet.findWidget("Label_VehicleView_ProjectProfits")) setText(s_, *w, word(2167) + ": ");
    s_.pumpWindowMessage();
    if (gui::Widget* w = sheet.findWidget("Button_OKConfirmation")) setText(s_, *w, word(12611));
}

}  // namespace studio
