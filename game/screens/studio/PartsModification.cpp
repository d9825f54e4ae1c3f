/*
 * Runs the window in which the player picks a stored chassis, engine or gearbox and modifies it,
 * ends its production, renames it or restarts an ended one. openModifyWindow queries one kind's
 * designs and fillPage lays out a page of them. Selecting a row drives showModificationPage, which
 * presses a level button so that previewPartModification works out the figures. The preview leaves
 * its level and factor in modLevel and modFactor, which modifySelectedPart uses when the change is
 * booked. The open kind lives in the shared view_.modifyKind, so it must be set before the list,
 * the selection or an action is used. Modifying and ending production take two steps, with
 * pendingId_ carrying the part from the question to the confirmation.
 */
#include "screens/studio/PartsModification.h"

#include <algorithm>
#include <functional>

#include "app/GuiTextFitting.h"
#include "core/Units.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/PartModification.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/FixedColumns.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// The three kinds of part, in the order chassis, engine, gearbox.
struct ModKind {
    int modifyKind;        // 4 chassis, 3 engine, 2 gearbox
    // Pressing this name opens the kind. reopenKind passes the same name to openModifyWindow when
    // it reloads the list without a real press.
    const char* button;    // the modify menu's button
    int noun;              // the kind's word in messages
    const char* details;   // the modification page's values
    const char* choices;   // its level, view and redesign buttons
    // Level names, "View", "Redesign" and the levels' "_Help" are appended to this stem, so a
    // kind's buttons must share it exactly.
    const char* stem;      // the level buttons' names start so
    // Column names as the kind's own query takes them, one for each entry of kOrderWords. The
    // three queries spell and name the columns differently, so a name can't be carried from one
    // kind to another.
    const char* order[4];  // the order combo's sort columns
    // The data layer numbers the kinds differently from call to call: a chassis is 4 as
    // modifyKind, 3 for renameComponent and 1 for duplicateNameChecker. Passing one number where
    // another belongs would address a different kind.
    int renameKind;        // renameComponent's kind
    int nameKind;          // duplicateNameChecker's kind
    int logWord;           // the kind in the action log
};
// The order is fixed by kindIndex, which computes 4 - modifyKind: 4 gives entry 0, 3 gives entry 1
// and 2 gives entry 2. Code that tests k against 0, 1 and 2 relies on the same order.
const ModKind kKinds[3] = {
    {4, "Button_Mod_Chassis", 10844, "Game_Design_Chassis_ModifyChassisInfo_Details",
     "Game_Design_Chassis_ModifyChassisInfo_SelectionButtons", "Button_Chassis_ModifyChassisInfo_",
     {"YearBuilt", "Name", "Unit_Manu_Cost", "Overall"}, 3, 1, 660},
    {3, "Button_Mod_Engine", 10845, "Game_Design_Engine_ModifyEngineInfo_Details",
     "Game_Design_Engine_ModifyEngineInfo_SelectionButtons", "Button_Engine_ModifyEngineInfo_",
     {"yearbuilt", "Name", "unitcost", "overallRating"}, 2, 2, 661},
    {2, "Button_Mod_GearBox", 10846, "Game_Design_Gearbox_ModifyGearboxInfo_Details",
     "Game_Design_Gearbox_ModifyGearboxInfo_SelectionButtons", "Button_Gearbox_ModifyGearboxInfo_",
     {"YearBuilt", "Name", "Manu_Cost", "OverallRating"}, 1, 3, 662},
};
// openModifyWindow uses this list to tell the modify menu's buttons from other callers. A name
// outside it reloads the open kind, so Auto and Cancel must be here although they open no part
// list; otherwise pressing them would reload the parts.
const char* const kPanelButtons[] = {"Button_Mod_Chassis", "Button_Mod_Engine", "Button_Mod_GearBox", "Button_Mod_Auto",
                                     "Button_Mod_Cancel"};
// Entry i belongs to level i + 1: the handlers add one before calling the preview, and
// showModificationPage goes the other way from modLevel to an entry.
const char* const kLevels[3] = {"ModPartLow", "ModPartMed", "ModPartHigh"};
// The level names of the preview's header: low, medium, high.
const int kLevelWords[3] = {12677, 12676, 12675};
// Captions of the order combo. The index of the chosen item is used directly as an index into
// ModKind::order, so both arrays must keep the same sequence and length.
const int kOrderWords[4] = {13941, 132, 2184, 647};
// One confirmation window serves several questions. The asking code shows one of these buttons and
// hides the others, and the visible button's name later tells the handler that the question was
// answered.
const char* const kConfirmButtons[3] = {"Button_DeleteConfirm_ModComponent", "Button_DeleteConfirm_EndProduction",
                                        "Button_DeleteConfirm_SavedCar"};

// The index in kKinds of a modifyKind; -1 for vehicles and none.
int kindIndex(int modifyKind) { return modifyKind >= 2 && modifyKind <= 4 ? 4 - modifyKind : -1; }

// The overloads bring the three record types, whose columns are named differently, to one shape,
// so cost, duration and message code needn't know the kind. The values are given by position and
// must follow the order of PartFacts.
PartFacts partFacts(const ChassisRecord& c) {
    return {c.Chassis_ID, c.Name, c.Req_Manu, c.ModAmount, c.ModYear, c.YearBuilt, c.boughtOrLicensed};
}
PartFacts partFacts(const EngineRecord& e) {
    return {e.Engine_ID, e.Name, e.manureq, e.ModAmount, e.ModYear, e.yearbuilt, e.boughtOrLicensed};
}
PartFacts partFacts(const GearboxRecord& g) {
    return {g.Gearbox_ID, g.Name, g.Manu_Req, g.ModAmount, g.ModYear, g.YearBuilt, g.boughtOrLicensed};
}

// Takes the pattern's text as an argument, so a preview looks it up once and reuses it for every
// rating row.
std::string pointer(const std::string& pattern, int before, int after) {
    return formatPattern(pattern, 12679, before, after);
}


}  // namespace

PartsModification::PartsModification(StudioServices& services, GameData& data, gui::Sheet& sheet,
                                     StudioScreen& screen, PortfolioView& view)
    : s_(services), data_(data), sheet_(sheet), screen_(screen), view_(view) {}

std::string PartsModification::word(int id) { return s_.getWord(id); }

// The player's unit settings decide what is shown; the given unit is the one the record stores.
// The same quantity can be stored differently by kind, as with weight: kg for a chassis, lbs for
// an engine or gearbox.
std::string PartsModification::convert(int kind, const std::string& unit, float value) {
    return ::convertUnits(s_.settings().units, [this](int id) { return word(id); }, kind, unit, value, 0, false);
}

// The text has to be set before the fit, which works on what the label then holds.
void PartsModification::setLabel(const std::string& name, const std::string& text, int size) {
    gui::Widget& label = need(sheet_, name);
    setText(s_, label, text, size);
    s_.fitTextToWidget(&label);
}

// Shows the message and sounds the error, but does not stop the caller, which has to return by
// itself. Callers that open other windows afterwards bring this one to the front again.
void PartsModification::showError(const std::string& text) {
    gui::Window& error = need<gui::Window>(sheet_, "Win_Design_Error");
    error.setTitleBarText(word(1221), s_.getFontName(1, 14), gui::ColourValue::White);
    setLabel("Label_Win_Design_Error", text);
    s_.fitTextToWidget(&error);
    showWindow(error);
    s_.playSound("Error");
}

// Binds the widgets outside the modification window and then, through setUpWindow, those inside
// it. The click helper copies the callback into the handler because the handler outlives this
// call, and passes on the widget's name so that one method can serve several buttons.
void PartsModification::bind() {
    auto click = [this](const char* name, std::function<void(const std::string&)> f) {
        need(sheet_, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget->getName()); });
        });
    };
    for (const char* b : {"Button_Mod_Chassis", "Button_Mod_Engine", "Button_Mod_GearBox"})
        click(b, [this](const std::string& n) { openModifyWindow(n); });
    // This handler is what refreshes the details whenever code selects a row, so openModifyWindow,
    // paging and returnToRow need no call of their own to showModificationPage.
    need(sheet_, "List_LoadModableParts").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
        guiGuarded([&] { showModificationPage(); });
    });
    // The sheet is new at every visit (and this object with it): the window's lists,
    // words and handlers are set here, once per sheet.
    setUpWindow(sheet_);
    // The confirmation buttons lead to the same methods as the buttons that ask the question. The
    // widget's name is the only thing that tells the two steps apart.
    click("Button_DeleteConfirm_ModComponent", [this](const std::string& n) { modifySelectedPart(n); });
    click("Button_DeleteConfirm_EndProduction", [this](const std::string& n) { endProduction(n); });
    // The list and the button below share one method as well: the list's name makes it show the
    // chosen design, the button's name makes it restart that design.
    need(sheet_, "List_RestartProductionSelection")
        .addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { restartSelectedPart(a.widget->getName()); });
        });
    click("Button_RestartProductionSelection", [this](const std::string& n) { restartSelectedPart(n); });
}

// Clears the combo first, so filling it again leaves four entries and not eight. It has to run
// before setUpWindow binds the combo's handler.
void PartsModification::fillOrderCombo(gui::Sheet& sh) {
    gui::ComboBox& order = need<gui::ComboBox>(sh, "Combo_ModParts_OrderBy");
    order.clearItems();
    for (int id : kOrderWords)
        order.createTextItem(word(id), s_.getFontName(1, 12), common::paperTextColour())
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, [](const gui::EventArgs& a) { scrollListByWheel(a); });
    // Selected before the handler is bound, so the selection reloads nothing.
    order.selectItem(0);
}

void PartsModification::setUpWindow(gui::Sheet& sh) {
    auto click = [this, &sh](const std::string& name, std::function<void(const std::string&)> f) {
        need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget->getName()); });
        });
    };
    gui::ComboBox& order = need<gui::ComboBox>(sh, "Combo_ModParts_OrderBy");
    // The combo's name is no menu button, so openModifyWindow keeps the open kind and queries it
    // again in the newly chosen order, starting at page 1.
    order.addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
        guiGuarded([&] { openModifyWindow(a.widget->getName()); });
    });
    for (const char* b : {"Button_LoadModableParts_PageLeft", "Button_LoadModableParts_PageRight"})
        click(b, [this](const std::string& n) { pageModifiablePartsList(n); });
    click("Button_ModParts_ModPart", [this](const std::string& n) { modifySelectedPart(n); });
    click("Button_ModParts_EndProduction", [this](const std::string& n) { endProduction(n); });
    for (const char* b : {"Button_ModParts_Rename", "Button_ModParts_Rename_Cancel", "Button_ModParts_Rename_Confirm"})
        click(b, [this](const std::string& n) { renameSelectedPart(n); });
    click("Button_ModParts_Restore", [this](const std::string&) { openRestartProduction(); });
    // Binds nine buttons, three levels for each kind. The level is captured by value because the
    // loop variable is gone by the time a button is pressed.
    for (const ModKind& k : kKinds)
        for (int level = 0; level < 3; ++level)
            click(std::string(k.stem) + kLevels[level], [this, level](const std::string&) {
                // selectedPart leaves this at -1 when nothing is selected. The heading row gives 0
                // and goes on to the preview, which handles it.
                int line = -1;
                selectedPart(&line);
                if (line < 0) {
                    s_.playSound("Error");
                    return;
                }
                previewPartModification(level + 1);
                s_.fitTextToWidget(&need(sheet_, "Win_Mod_Parts"));
            });
}

// Loads a kind's designs and shows the first page. A menu button picks the kind; any other name
// outside kPanelButtons reloads the open one. With modifyKind 3, for example, a change of the
// order combo gives k = 1 and reloads the engines, while Button_Mod_Auto leaves k at -1 and
// returns.
void PartsModification::openModifyWindow(const std::string& widget) {
    const int open = view_.modifyKind;
    const bool panelButton = std::find(std::begin(kPanelButtons), std::end(kPanelButtons), widget) != std::end(kPanelButtons);
    int k = -1;
    for (int i = 0; i < 3; ++i)
        if (widget == kKinds[i].button || (!panelButton && open == kKinds[i].modifyKind)) k = i;
    if (widget == "Button_Mod_Cancel") need(sheet_, "ModPanel").hide();
    if (k < 0) return;
    const ModKind& kind = kKinds[k];
    // Set before fillPage and the row selection, since both reach code that reads the kind from
    // here and would otherwise look into the previous kind's list.
    view_.modifyKind = kind.modifyKind;
    // A confirmation asked before the list changed no longer knows its part.
    pendingId_ = -1;
    gui::ListItem* picked = need<gui::ComboBox>(sheet_, "Combo_ModParts_OrderBy").getSelectedItem();
    // Falls back to the first column, the year built, when the combo has no selection or an index
    // outside the four columns.
    const int index = picked && picked->getIndex() >= 0 && picked->getIndex() < 4 ? picked->getIndex() : 0;
    std::size_t count = 0;
    if (k == 0) {
        modableChassis.clear();
        data_.retrieveChassisForMod(modableChassis, kind.order[index]);
        count = modableChassis.size();
    } else if (k == 1) {
        modableEngines.clear();
        data_.retrieveEngineForMod(modableEngines, kind.order[index]);
        count = modableEngines.size();
    } else {
        modableGearboxes.clear();
        data_.retrieveGearboxForMod(modableGearboxes, kind.order[index]);
        count = modableGearboxes.size();
    }
    // The added one keeps the count at 1 or more even for an empty list, so the paging limits of 1
    // and modPartsPageCount stay in order.
    modPartsPageCount = static_cast<int>(count) / kPageRows + 1;
    modPartsPage = 1;
    fillPage();
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableParts");
    // Item 0 is the heading, so the first part is item 1, and a list holding just the heading has
    // nothing to select.
    if (count > 0 && list.getNumberOfItems() > 1) list.selectItem(1);
    // Pressed also with nothing listed: with no part picked it sounds the error once more.
    need(sheet_, std::string(kind.stem) + "ModPartMed").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
}

// Redraws the window from the lists already loaded, without a query, which is why paging can call
// it directly. It relies on view_.modifyKind and modPartsPage being set, and returns at once for a
// kind that is not one of the three parts.
void PartsModification::fillPage() {
    const int k = kindIndex(view_.modifyKind);
    if (k < 0) return;
    const ModKind& kind = kKinds[k];
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableParts");
    list.clearItems();
    // Compares addresses within kKinds, so the open kind's two panels are shown and those of the
    // other kinds hidden in one pass.
    for (const ModKind& other : kKinds) {
        need(sheet_, other.details).setVisible(&other == &kind);
        need(sheet_, other.choices).setVisible(&other == &kind);
    }
    need(sheet_, "Panel_Design_Modify_RenameComponent").hide();
    setLabel("Label_ModHeader", formatPattern(word(904), 904, word(kind.noun)));
    need(sheet_, "ModPanel").hide();
    if (k == 1) need(sheet_, "Panel_ModCarSetup").hide();
    auto money = [&](std::int64_t v) { return formatPattern(word(114), 114, longLongToString(v)); };
    // Headings and rows share one set of column widths, so each kind must give as many heading
    // words as its rows have cells: four for a chassis, five for an engine or gearbox.
    std::vector<int> headers;
    std::vector<std::vector<std::string>> rows;
    if (k == 0) {
        headers = {132, 123, 667, 859};
        for (const ChassisRecord& c : modableChassis)
            rows.push_back({c.Name, money(c.Unit_Manu_Cost), intToString(c.Overall), intToString(c.YearBuilt)});
    } else if (k == 1) {
        headers = {132, 123, 871, 667, 10915};
        // The size in cc is added only for engines that use displacement; for the others the third
        // cell ends after the layout and cylinders.
        for (const EngineRecord& e : modableEngines)
            rows.push_back({e.Name, money(e.unitcost),
                            e.Layout + " " + e.Cylinders + " " +
                                (e.UsesDisplacement >= 1 ? convert(7, "cc", static_cast<float>(e.size_cc)) : ""),
                            intToString(e.overallRating), intToString(e.yearbuilt)});
    } else {
        headers = {132, 123, 131, 667, 12668};
        for (const GearboxRecord& g : modableGearboxes)
            rows.push_back({g.Name, money(g.Manu_Cost), intToString(g.Gears) + word(12669) + g.GearboxType,
                            intToString(g.OverallRating), intToString(g.YearBuilt)});
    }
    // With no part to modify, the player is taken to restarting ended production. That opens
    // further windows after the error, so the error is raised again. The method returns before
    // adding a heading, which leaves the list without items.
    if (rows.empty()) {
        showError(formatPattern(word(12657), 12657, word(kind.noun)));
        screen_.initWindowGroup(2);
        openRestartProduction();
        need<gui::Window>(sheet_, "Win_Design_Error").bringToFront();
        need(sheet_, "Win_Mod_Parts").hide();
        return;
    }
    screen_.initWindowGroup(2);
    screen_.initWindowGroup(4);
    // keepWindowPosition_ is true while reopenKind runs, so a reload after an action passes false
    // here, just as a custom layout with rnd set does.
    showWindow(need(sheet_, "Win_Mod_Parts"), !keepWindowPosition_ && !s_.customLayouts().rnd);
    // Looked up with a null check rather than need(), because a studio may have no vehicle window.
    if (gui::Widget* vehicles = sheet_.findWidget("Win_Mod_Vehicles", false)) vehicles->hide();
    screen_.offerTutorial("ComponentMod1", 8986, &StudioScreen::TutorialChains::componentModRunning,
                          &StudioScreen::TutorialChains::componentModOffered);
    std::vector<std::string> headerCells;
    for (int id : headers) headerCells.push_back(word(id));
    const std::string font = s_.getFontName(2, 12);
    // Measured over all loaded rows and not just this page's, so the columns keep their places
    // while the player turns pages.
    const std::vector<int> widths = fixedColumnWidths(headerCells, rows, font);
    // The heading becomes item 0 and pushes the parts to items 1 and up; selectedPart takes that
    // one off again.
    addFixedColumnLine(list, fixedColumnLine(headerCells, widths, font), font, false);
    s_.pumpWindowMessage();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<int>(i) >= (modPartsPage - 1) * kPageRows && static_cast<int>(i) <= modPartsPage * kPageRows)
            addFixedColumnLine(list, fixedColumnLine(rows[i], widths, font), font, true);
    s_.pumpWindowMessage();
    updateListHorizontalScroll(&list);
    setScrollButtonSize(list.getVScrollBar(), 6, 40);
    showListHorizontalScrollIfNeeded(&list);
    setLabel("Label_LoadModableParts_Page", formatPattern(word(13812), 13812, modPartsPage, modPartsPageCount));
}

// The page stays between 1 and modPartsPageCount; a press at either end redraws the same page.
// Selecting the first row afterwards moves the details on to a part of the new page.
void PartsModification::pageModifiablePartsList(const std::string& button) {
    if (button == "Button_LoadModableParts_PageRight") modPartsPage = std::min(modPartsPage + 1, modPartsPageCount);
    if (button == "Button_LoadModableParts_PageLeft") modPartsPage = std::max(modPartsPage - 1, 1);
    fillPage();
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableParts");
    if (list.getNumberOfItems() > 1) list.selectItem(1);
}

// Does no bounds check: the caller must pass a valid index for kind k. Every k other than 0 and 1
// reads the gearbox list, so a kind of -1 has to be ruled out first.
PartFacts PartsModification::facts(int k, int at) const {
    return k == 0 ? partFacts(modableChassis[at]) : k == 1 ? partFacts(modableEngines[at])
                                                               : partFacts(modableGearboxes[at]);
}

// Finds the part by its id, so it still works when the player has turned the page or picked
// another row while the question was open. Gives -1 when no question is pending or the part is no
// longer in the loaded list.
int PartsModification::pendingPart() const {
    const int k = kindIndex(view_.modifyKind);
    // A kind that is no part gets size 0, so the loop never calls facts with a bad kind.
    const std::size_t size = k == 0 ? modableChassis.size() : k == 1 ? modableEngines.size() : k == 2 ? modableGearboxes.size() : 0;
    for (std::size_t i = 0; i < size && pendingId_ >= 0; ++i)
        if (facts(k, static_cast<int>(i)).id == pendingId_) return static_cast<int>(i);
    return -1;
}

// Returns the index into the kind's loaded list, and through line the row in the window. line is
// written only when a row is selected, so callers start it at -1 and can tell "nothing selected"
// from a selected row that stands for no part, such as the heading.
int PartsModification::selectedPart(int* line) const {
    const auto selected = need<gui::List>(sheet_, "List_LoadModableParts").getSelection();
    if (selected.empty()) return -1;
    const int k = selected.front()->getIndex();
    if (line) *line = k;
    // The heading row stands for no part.
    if (k < 1) return -1;
    const int at = k - 1 + kPageRows * (modPartsPage - 1);
    const std::size_t size = view_.modifyKind == 4   ? modableChassis.size()
                             : view_.modifyKind == 3 ? modableEngines.size()
                             : view_.modifyKind == 2 ? modableGearboxes.size()
                                                     : 0;
    return at < static_cast<int>(size) ? at : -1;
}

// Switches the controls that only make sense for a part that may be modified. The kind must be one
// of the three, because the result of kindIndex is used as an index unchecked. Redesign is shown
// here but not hidden, so the caller hides it where needed.
void PartsModification::setModificationControls(bool shown) {
    const ModKind& kind = kKinds[kindIndex(view_.modifyKind)];
    for (const char* level : kLevels) {
        need(sheet_, std::string(kind.stem) + level).setVisible(shown);
        // Hidden help buttons come back with their levels; a bought part keeps them.
        if (shown) need(sheet_, std::string(kind.stem) + level + "_Help").show();
    }
    if (shown) need(sheet_, std::string(kind.stem) + "Redesign").show();
    for (const char* n : {"Button_ModParts_ModPart", "Label_Mod_Refit", "Label_ModAmount", "CheckBox_Mod_Refit"})
        need(sheet_, n).setVisible(shown);
    need(sheet_, kind.details).setVisible(shown);
}

// Shows the selected part in one of three states: modified too recently, bought or licensed, or
// open to modification. Only the last ends by pressing a level button, which fills in the preview.
// The heading row or an empty selection leaves the page as it was.
void PartsModification::showModificationPage() {
    const int k = kindIndex(view_.modifyKind);
    const int at = selectedPart();
    if (k < 0 || at < 0) return;
    const ModKind& kind = kKinds[k];
    const PartFacts p = facts(k, at);
    need(sheet_, std::string(kind.stem) + "View").show();
    const int year = data_.getCurrentYear(true);
    gui::Widget& cannot = need(sheet_, "Label_CanNotModify");
    // A part modified in 1950 is refused in 1950 and 1951 and is open again from 1952, the year
    // named in the message. The figures are not refreshed in this case, since the details panel is
    // hidden.
    if (year < p.modYear + 2) {
        setModificationControls(false);
        for (const char* level : kLevels) need(sheet_, std::string(kind.stem) + level + "_Help").hide();
        setLabel("Label_ModHeader_SelectedAndModAmount", p.name);
        setLabel("Label_CanNotModify", formatPattern(word(7959), 7959, p.modYear + 2, p.name), 14);
        cannot.show();
        return;
    }
    // Undoes what an earlier refused part may have hidden. The check for a bought part comes later
    // and hides the controls again.
    setModificationControls(true);
    cannot.hide();
    // Uses the factor left by the last preview. For a part that may be modified, the level press
    // at the end writes this label again with the factor for this part.
    const std::int64_t cost = design::modificationCost(p.manuReq, p.modAmount, modFactor, data_.yearFactor(1.045f));
    setLabel("Label_ModAmount", formatPattern(word(908), 908, p.name, addThousandsSeparators(longLongToString(cost))));
    // Ratings are stored on a scale of 100 and the stars take a fraction, so 75 becomes 0.75. The
    // cast comes before the division, which would otherwise cut the fraction to a whole number.
    auto stars = [&](const std::string& image, int value) {
        setRatingStars(sheet_, image, static_cast<float>(value) / 100);
    };
    auto money = [&](std::int64_t v) { return formatPattern(word(114), 114, longLongToString(v)); };
    if (k == 0) {
        const ChassisRecord& c = modableChassis[at];
        const std::string i = "Image_Design_Chassis_ModifyChassisInfo_";
        stars(i + "OverallRating", c.Overall);
        stars(i + "StrengthRating", c.Overall_Strength);
        stars(i + "ComfortRating", c.Overall_Comfort);
        stars(i + "PerformanceRating", c.Overall_Performance);
        stars(i + "Depend", c.Overall_Dependabilty);
        // A low manufacturing requirement is the good result, so it is turned round for the stars:
        // a requirement of 30 shows as 0.70.
        stars(i + "ManuReq", 100 - c.Req_Manu);
        setLabel("Label_ModifyChassisInfoChassisView_WeightVAL",
                 convert(4, "kg", static_cast<float>(c.ChassisWeightKG)));
        setLabel("Label_Design_Chassis_ModifyChassisInfo_UnitCostVAL", money(c.Unit_Manu_Cost));
    } else if (k == 1) {
        const EngineRecord& e = modableEngines[at];
        const std::string i = "Image_Design_Engine_ModifyEngineInfo_";
        stars(i + "OverallRating", e.overallRating);
        stars(i + "PowerRating", e.enginePower);
        stars(i + "FuelRating", e.engineFuelEco);
        stars(i + "ReliabityRating", e.engineReliability);
        stars(i + "ManuReq", 100 - e.manureq);
        stars(i + "Smooth", e.Rating_Smooth);
        setLabel("Label_Engine_ModifyEngineInfo_Specs_WeightVal", convert(4, "lbs", static_cast<float>(e.weight)));
        setLabel("Label_Design_Engine_ModifyEngineInfo_UnitCostVAL", money(e.unitcost));
        setLabel("Label_Engine_ModifyEngineInfo_Specs_FuelEcoVal", convert(1, "mpg", e.fuelmilage));
        setLabel("Label_Engine_ModifyEngineInfo_Specs_PferVal", convert(3, "ft-lbs", static_cast<float>(e.torque)));
        setLabel("Label_Engine_ModifyEngineInfo_Specs_HPVal", convert(2, "hp", static_cast<float>(e.hp)));
    } else {
        const GearboxRecord& g = modableGearboxes[at];
        const std::string i = "Image_Design_GearBox_ModifyGearboxInfo_";
        stars(i + "OverallRating", g.OverallRating);
        stars(i + "PowerRating", g.PowerRating);
        stars(i + "FuelRating", g.FuelRating);
        stars(i + "PerformanceRating", g.PerformanceRating);
        stars(i + "ReliabilityRating", g.ReliabiltyRating);
        stars(i + "ManuReq", 100 - g.Manu_Req);
        stars(i + "ComfortRating", g.ComfortRating);
        setLabel("Label_Design_GearBox_ModifyGearboxInfo_MaxTorque_VAL",
                 convert(3, "ft-lbs", static_cast<float>(g.MaxTorqueInput)));
        setLabel("Label_Design_GearBox_ModifyGearboxInfo_Weight_VAL", convert(4, "lbs", static_cast<float>(g.Weight)));
        setLabel("Label_Design_GearBox_ModifyGearboxInfo_UnitCostVAL", money(g.Manu_Cost));
    }
    // Tested after the figures are set. setModificationControls does not hide Redesign, so that
    // button is hidden separately, while View stays available.
    if (p.fromOtherCompany) {
        setModificationControls(false);
        need(sheet_, std::string(kind.stem) + "Redesign").hide();
        setLabel("Label_CanNotModify", word(2148), 14);
        cannot.show();
        setLabel("Label_ModHeader_SelectedAndModAmount", p.name);
        moveTutorialOn();
        return;
    }
    // Keeps the level the player last looked at when moving from part to part: modLevel 3 presses
    // entry 2, 2 presses entry 1, and any other value presses the low level.
    const int level = modLevel == 3 ? 2 : modLevel == 2 ? 1 : 0;
    need(sheet_, std::string(kind.stem) + kLevels[level]).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    moveTutorialOn();
}

void PartsModification::moveTutorialOn() {
    // A part that may be modified leads the cannot-modify page on to the levels' page; one
    // that may not (bought or licensed) turns the first pages to the cannot-modify page.
    const int step = screen_.tutorialStep();
    // Takes the page's outcome from the label, so it must be called after showModificationPage has
    // shown or hidden it.
    const bool locked = need(sheet_, "Label_CanNotModify").getVisible();
    int next = -1;
    // Step 13001 with an open part moves to 13002, and step 13003 with a locked one goes back to
    // 13001. Every other case leaves next at -1 and the tutorial where it is.
    if (step == 13001 && !locked)
        next = 13002;
    else if (step >= 13000 && step <= 13004 && locked)
        next = 13001;
    if (next >= 0) screen_.moveChainOn(step, next);
}

// Works out what a level would do to the selected part and shows old and new values side by side,
// changing nothing in the stored design. level must be 1, 2 or 3, since level - 1 indexes
// kLevelWords. The factor and level are kept as the choice that a later confirmation books.
void PartsModification::previewPartModification(int level) {
    const int k = kindIndex(view_.modifyKind);
    int line = -1;
    const int at = selectedPart(&line);
    if (k < 0 || line < 0) return;
    // A chosen row that numbers no part (the heading) previews the kind's empty record.
    static const ChassisRecord kNoChassis{};
    // Static, so the references bound below stay valid and the empty records are built only once.
    static const EngineRecord kNoEngine{};
    static const GearboxRecord kNoGearbox{};
    const ChassisRecord& chassis = k == 0 && at >= 0 ? modableChassis[at] : kNoChassis;
    const EngineRecord& engine = k == 1 && at >= 0 ? modableEngines[at] : kNoEngine;
    const GearboxRecord& gearbox = k == 2 && at >= 0 ? modableGearboxes[at] : kNoGearbox;
    const PartFacts p = k == 0 ? partFacts(chassis) : k == 1 ? partFacts(engine) : partFacts(gearbox);
    const float f = design::modificationFactor(level, p.modAmount);
    modFactor = f;
    modLevel = level;
    const float yearFactor = data_.yearFactor(k == 2 ? 1.045f : 1.05f);
    const std::int64_t designCost = design::modificationCost(p.manuReq, p.modAmount, f, yearFactor);
    // The months feed the gain, and the gain feeds the preview of every rating. modifySelectedPart
    // makes the same calls with the stored factor, so a change to this chain is needed there too,
    // or the booked gain would differ from the one shown.
    const int months = design::modificationMonths(p.modAmount, p.yearBuilt, data_.getCurrentYear(true));
    const float gain = design::modificationGain(p.manuReq, months, f);
    const std::string arrow = word(12678), pattern = word(12679);
    auto stars = [&](const std::string& image, int value) {
        setRatingStars(sheet_, image, static_cast<float>(value) / 100);
    };
    auto unitCost = [&](std::int64_t v) { return formatPattern(word(114), 114, intToString(static_cast<int>(v))); };
    if (k == 0) {
        const ChassisRecord& c = chassis;
        const design::ChassisPreview n = design::previewChassis(c, level, gain);
        const std::string l = "Label_ModifyChassisInfoChassisView_", i = "Image_Design_Chassis_ModifyChassisInfo_";
        for (const char* spec : {"WeightCenterPointer", "UnitCostCenterPointer"}) setLabel(l + spec, arrow);
        // Each row ties a text label and a star image to one value before and after. A new rating
        // needs just another row, with both names given without their common beginnings.
        const struct {
            const char* label;
            const char* image;
            int before, after;
        } rows[] = {{"OverallCenterPointer", "OverallRatingNew", c.Overall, n.overall},
                    {"StrengthCenterPointer", "StrengthRatingNew", c.Overall_Strength, n.strength},
                    {"ComfortCenterPointer", "ComfortRatingNew", c.Overall_Comfort, n.comfort},
                    {"PerformanceCenterPointer", "PerformanceRatingNew", c.Overall_Performance, n.performance},
                    {"DependCenterPointer", "DependNew", c.Overall_Dependabilty, n.dependability},
                    {"ManuCenterPointer", "ManuReqNew", c.Req_Manu, n.manuReq}};
        // Only the stars are turned round for the manufacturing requirement. If it falls from 40
        // to 35, the text gets 40 and 35 while the stars get 0.65. The row is recognised by its
        // image name, so renaming that image means changing the comparison.
        for (const auto& r : rows) {
            setLabel(l + r.label, pointer(pattern, r.before, r.after));
            stars(i + r.image, std::string(r.image) == "ManuReqNew" ? 100 - r.after : r.after);
        }
        setLabel(l + "WeightVALNew", convert(4, "kg", static_cast<float>(n.weightKG)));
        setLabel("Label_Design_Chassis_ModifyChassisInfo_UnitCostVALNew", unitCost(n.unitCost));
    } else if (k == 1) {
        const EngineRecord& e = engine;
        // The call below fills all of these from the cylinder name, but the preview needs just the
        // number of cylinders; the rest are there to satisfy the parameter list.
        float cost = 0, designCosts = 0, design = 0, manu = 0, power = 0, fuel = 0, reliability = 0, weight = 0,
              finish = 0, smooth = 0;
        int cylinders = 1;
        data_.fillEngineCylData(e.Cylinders, cost, designCosts, design, manu, power, fuel, reliability, weight, finish,
                                cylinders, smooth);
        // The local variable called design does not get in the way: a name before :: is looked up
        // among namespaces and types only.
        const design::EnginePreview n = design::previewEngine(e, level, gain, cylinders, data_.yearFactor(1.007f));
        for (const char* spec : {"Label_Engine_ModifyEngineInfo_Specs_WeightCenterPointer",
                                 "Label_Design_Engine_ModifyEngineInfo_UnitCostCenterPointer",
                                 "Label_ModifyEngineInfo_Specs_HPCenterPointer",
                                 "Label_Engine_ModifyEngineInfo_Specs_PferCenterPointer",
                                 "Label_Engine_ModifyEngineInfo_Specs_FuelEcoCenterPointer"})
            setLabel(spec, arrow);
        const std::string l = "Label_Design_Engine_ModifyEngineInfo_", i = "Image_Design_Engine_ModifyEngineInfo_";
        const struct {
            const char* label;
            const char* image;
            int before, after;
        } rows[] = {{"OverallRatingCenterPointer", "OverallRatingNew", e.overallRating, n.overall},
                    {"PowerRatingCenterPointer", "PowerRatingNew", e.enginePower, n.power},
                    {"FuelRatingCenterPointer", "FuelRatingNew", e.engineFuelEco, n.fuelEco},
                    {"ReliabityRatingCenterPointer", "ReliabityRatingNew", e.engineReliability, n.reliability},
                    {"ManuCenterPointer", "ManuNew", e.manureq, n.manuReq},
                    {"SmoothCenterPointer", "SmoothNew", e.Rating_Smooth, n.smooth}};
        // The engine's requirement image is called ManuNew, unlike the ManuReqNew of the other
        // kinds, so this comparison can't simply be copied between the branches.
        for (const auto& r : rows) {
            setLabel(l + r.label, pointer(pattern, r.before, r.after));
            stars(i + r.image, std::string(r.image) == "ManuNew" ? 100 - r.after : r.after);
        }
        setLabel("Label_Engine_ModifyEngineInfo_Specs_WeightVALNew", convert(4, "lbs", static_cast<float>(n.weight)));
        setLabel("Label_Design_Engine_ModifyEngineInfo_UnitCostVALNew", unitCost(n.unitCost));
        setLabel("Label_Engine_ModifyEngineInfo_Specs_FuelEcoVALNew", convert(1, "mpg", n.mpg));
        setLabel("Label_Engine_ModifyEngineInfo_Specs_PferVALNew", convert(3, "ft-lbs", static_cast<float>(n.torque)));
        setLabel("Label_ModifyEngineInfo_Specs_HPVALNew", convert(2, "hp", static_cast<float>(n.hp)));
    } else {
        const GearboxRecord& g = gearbox;
        const design::GearboxPreview n = design::previewGearbox(g, level, gain);
        const std::string l = "Label_Design_GearBox_ModifyGearboxInfo_", i = "Image_Design_GearBox_ModifyGearboxInfo_";
        for (const char* spec : {"MaxTorqueCenterPointer", "WeightCenterPointer", "UnitCostCenterPointer"})
            setLabel(l + spec, arrow);
        const struct {
            const char* label;
            const char* image;
            int before, after;
        } rows[] = {{"OverallRatingCenterPointer", "OverallRatingNew", g.OverallRating, n.overall},
                    {"PowerRatingCenterPointer", "PowerRatingNew", g.PowerRating, n.power},
                    {"FuelRatingCenterPointer", "FuelRatingNew", g.FuelRating, n.fuel},
                    {"PerformanceRatingCenterPointer", "PerformanceRatingNew", g.PerformanceRating, n.performance},
                    {"ReliabilityRatingCenterPointer", "ReliabilityRatingNew", g.ReliabiltyRating, n.reliability},
                    {"ManuReqCenterPointer", "ManuReqNew", g.Manu_Req, n.manuReq},
                    {"ComfortRatingCenterPointer", "ComfortRatingNew", g.ComfortRating, n.comfort}};
        for (const auto& r : rows) {
            setLabel(l + r.label, pointer(pattern, r.before, r.after));
            stars(i + r.image, std::string(r.image) == "ManuReqNew" ? 100 - r.after : r.after);
        }
        setLabel(l + "MaxTorqueVALNew", convert(3, "ft-lbs", static_cast<float>(n.maxTorque)));
        setLabel(l + "WeightVALNew", convert(4, "lbs", static_cast<float>(n.weight)));
        setLabel(l + "UnitCostVALNew", unitCost(n.unitCost));
    }
    setLabel("Label_ModHeader_SelectedAndModAmount", word(kLevelWords[level - 1]) + " -- " + p.name);
    setLabel("Label_ModAmount",
             formatPattern(word(908), 908, p.name, addThousandsSeparators(longLongToString(designCost))));
}

// Reloads the open kind after an action by acting as its menu button. This ends on page 1 with the
// first part selected, so a caller that wants the old row back must follow with returnToRow.
void PartsModification::reopenKind() {
    const int k = kindIndex(view_.modifyKind);
    if (k < 0) return;
    keepWindowPosition_ = true;
    openModifyWindow(kKinds[k].button);
    keepWindowPosition_ = false;
}

// Brings the player back to the row they acted on. It turns pages only to the right, so it expects
// the list to have just been reloaded at page 1, with line and page noted before that reload.
void PartsModification::returnToRow(int line, int page) {
    const int n = line + kPageRows * (page - 1);
    if (n > kPageRows)
        for (int i = 0; i < (n - 41) / kPageRows + 1; ++i) pageModifiablePartsList("Button_LoadModableParts_PageRight");
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableParts");
    // After the last part of a kind is gone, fillPage leaves the list without even a heading, and
    // there is no row to select.
    if (list.getNumberOfItems() == 0) return;
    // The row comes back into view with up to four rows below it.
    common::showRowsBelow(list, line);
    list.selectItem(line);
}

// Serves both steps. The window's button notes the part and asks; the confirmation button books
// the change, reloads the list and, if the player ticked the box, opens the refit window.
void PartsModification::modifySelectedPart(const std::string& widget) {
    gui::Window& confirm = need<gui::Window>(sheet_, "Window_DeleteConfirm");
    int line = -1;
    const int at = selectedPart(&line);
    if (line < 0) {
        showError(word(1788));
        return;
    }
    const int k = kindIndex(view_.modifyKind);
    if (widget == "Button_ModParts_ModPart") {
        if (k < 0 || at < 0) return;
        // The id is kept rather than the index, because an index means nothing once the list has
        // been sorted or loaded again.
        pendingId_ = facts(k, at).id;
        screen_.initWindowGroup(14);
        // The loop variable comes from the same array, so comparing pointers is enough to pick out
        // the one button to show.
        for (const char* b : kConfirmButtons) need(confirm, b).setVisible(b == kConfirmButtons[0]);
        need(confirm, "Label_Notice").hide();
        showWindow(confirm);
        setLabel("Label_DeleteConfirm", word(3353));
        return;
    }
    for (const char* b : {"Win_Mod_Parts", "Button_DeleteConfirm_ModComponent", "Button_DeleteConfirm_SavedCar"})
        need(sheet_, b).hide();
    confirm.hide();
    // The part asked about, wherever the selection has moved since.
    const int asked = pendingPart();
    // Cleared before anything else happens, so one answer can book at most one change. If the part
    // wasn't found, the windows just stay closed.
    pendingId_ = -1;
    if (k < 0 || asked < 0) return;
    // Taken before the reload, after which the index may stand for another part. The messages
    // below still need the name and the earlier year of modification.
    const PartFacts p = facts(k, asked);
    // Cost and gain must be worked out before reopenKind, since the reload presses a level button
    // and so overwrites modFactor and modLevel.
    const std::int64_t cost = design::modificationCost(p.manuReq, p.modAmount, modFactor, data_.yearFactor(1.045f));
    const int months = design::modificationMonths(p.modAmount, p.yearBuilt, data_.getCurrentYear(true));
    const float gain = design::modificationGain(p.manuReq, months, modFactor);
    // The reload sets the page back to 1, so it is noted here. The list is reopened even if the
    // change is refused, because the window was hidden above.
    const int page = modPartsPage;
    const bool applied =
        design::applyModification(data_, static_cast<int>(p.id), view_.modifyKind, floatToString(gain), cost, modLevel);
    DesignerPanels* panels = screen_.designerPanels();
    if (applied && panels) panels->refreshBottomPanel();
    reopenKind();
    returnToRow(line, page);
    if (!applied) {
        // Modified within the last year: nothing was booked.
        showError(formatPattern(word(7959), 7959, p.modYear + 2, p.name));
        return;
    }
    // Reached only after a booked change. The panels may be missing, in which case the tick has no
    // effect.
    if (panels && need<gui::CheckBox>(sheet_, "CheckBox_Mod_Refit").getChecked())
        panels->openRefitWindow(view_.modifyKind, static_cast<int>(p.id), p.name);
    data_.insertPlayerAction(0, formatPattern(word(17070), 17070, word(kKinds[k].logWord), p.name), "",
                             "whiteCheck.png");
    s_.playSound("Success");
}

// Works in two steps like modifySelectedPart: the window's button asks and notes the part, the
// confirmation removes it. Removal goes by the noted part, while the selected line only decides
// which row is shown afterwards.
void PartsModification::endProduction(const std::string& widget) {
    // The vehicle list's confirmation is answered by the vehicle window.
    if (view_.modifyKind == 1 && widget == "Button_DeleteConfirm_EndProduction") return;
    gui::Window& confirm = need<gui::Window>(sheet_, "Window_DeleteConfirm");
    // The confirmation window is shared, so its buttons and notice are hidden along with it and
    // don't turn up under the next question.
    auto closeConfirm = [&] {
        for (const char* b : {"Button_DeleteConfirm_EndProduction", "Button_DeleteConfirm_SavedCar", "Label_Notice"})
            need(confirm, b).hide();
        confirm.hide();
    };
    int line = -1;
    const int at = selectedPart(&line);
    if (line < 0) {
        // The error window sounds the error, and the closed question once more.
        showError(word(1788));
        closeConfirm();
        s_.playSound("Error");
        return;
    }
    const int k = kindIndex(view_.modifyKind);
    if (k < 0 || at < 0) return;
    if (widget == "Button_ModParts_EndProduction") {
        const PartFacts p = facts(k, at);
        pendingId_ = p.id;
        screen_.initWindowGroup(14);
        for (const char* b : kConfirmButtons) need(confirm, b).setVisible(b == kConfirmButtons[1]);
        gui::Widget& notice = need(confirm, "Label_Notice");
        dynamic_cast<gui::TextUser&>(notice).setText(formatPattern(word(1827), 1827), s_.getFontName(1, 12),
                                                     gui::ColourValue(1, 1, 0, 1));
        // The same call as the removal below but with true as the last argument; just its answer
        // is used here. The extra notice appears for -1 and stays hidden for every other result.
        notice.setVisible(data_.checkComponentAndRemove(view_.modifyKind, static_cast<int>(p.id), 0, true) == -1);
        showWindow(confirm);
        setLabel("Label_DeleteConfirm", word(3354));
        s_.fitTextToWidget(&confirm);
        return;
    }
    // Looked up again by id, since the player may have selected another part before answering.
    // Without a match the question is closed and nothing is removed.
    const int asked = pendingPart();
    pendingId_ = -1;
    if (asked < 0) {
        closeConfirm();
        return;
    }
    const int page = modPartsPage;
    // Zero counts as failure and brings the error; any other result counts as done.
    const int removed = data_.checkComponentAndRemove(view_.modifyKind, static_cast<int>(facts(k, asked).id), 0, false);
    if (removed == 0)
        showError(word(1238));
    else
        s_.playSound("Success");
    // The confirmation button's name is no menu button, so the open kind is loaded again and the
    // removed part drops out if the query no longer returns it.
    openModifyWindow(widget);
    returnToRow(line, page);
    // Reloading shows the parts window again, which could cover an error raised just before.
    need<gui::Window>(sheet_, "Win_Design_Error").bringToFront();
    closeConfirm();
}

// Handles three buttons: the first opens the panel with the current name filled in, Cancel hides
// it, and Confirm checks and stores the new name.
void PartsModification::renameSelectedPart(const std::string& widget) {
    gui::Widget& panel = need(sheet_, "Panel_Design_Modify_RenameComponent");
    if (widget == "Button_ModParts_Rename_Cancel") panel.hide();
    int line = -1;
    const int at = selectedPart(&line);
    if (line < 0) {
        showError(word(1788));
        return;
    }
    const int k = kindIndex(view_.modifyKind);
    if (k < 0 || at < 0) return;
    const PartFacts p = facts(k, at);
    gui::TextBox& box = need<gui::TextBox>(sheet_, "TextBox_Design_Modify_RenameComponent_Rename");
    if (widget == "Button_ModParts_Rename") {
        panel.show();
        setLabel("Label_Design_Modify_RenameComponent_Main", formatPattern(word(14470), 14470, p.name), 16);
        box.setText(p.name);
        return;
    }
    // Cancel ends here, its panel already hidden above.
    if (widget != "Button_ModParts_Rename_Confirm") return;
    const std::string name = box.getText();
    // A name already in use leaves the panel open, so the player can correct it without starting
    // again.
    if (data_.duplicateNameChecker(name, kKinds[k].nameKind, 0, "", "", "")) {
        showError(formatPattern(word(14863), 14863, word(kKinds[k].noun)));
        return;
    }
    data_.renameComponent(kKinds[k].renameKind, p.id, name);
    reopenKind();
    s_.playSound("Success");
    panel.hide();
}

// Opens the view-parts window in its restart form and lists the ended designs of the open kind. It
// is reached from the Restore button and from fillPage when there is nothing to modify.
void PartsModification::openRestartProduction() {
    screen_.initWindowGroup(15);
    // Cleared before the window opens. restartSelectedPart later searches that window's lists for
    // the ended design the player picks.
    need<gui::CheckBox>(sheet_, "Combo_ViewActiveParts").setChecked(false);
    view_.openViewParts("Button_ModParts_Restore");
    // The panels are switched after openViewParts, because the same window is also used for plain
    // viewing.
    need(sheet_, "Panel_ViewParts_RestartProduction").show();
    need(sheet_, "Panel_ViewParts_ViewPanel").hide();
    hidePartDetails(sheet_);
    gui::List& list = need<gui::List>(sheet_, "List_RestartProductionSelection");
    list.clearItems();
    const int k = kindIndex(view_.modifyKind);
    if (k < 0) return;
    const std::string font = s_.getFontName(2, 12);
    // Holds every loaded design in query order, ended or not; the status is kept so that only the
    // ended ones are put in the list further down.
    std::vector<std::pair<int, std::string>> ended;  // (status, text) of each loaded design
    // Year and name are padded to a common width in the list's own font, so the descriptions after
    // them line up.
    auto first = [&](int year, const std::string& name) {
        return s_.padTextToWidth(intToString(year) + " " + name + " ", 30, font);
    };
    std::size_t loaded = 0;
    if (k == 0) {
        const auto l = data_.listALLChassis(false, DesignListOrder::NewestFifty);
        restartChassis.assign(l.begin(), l.end());
        loaded = l.size();
        for (const ChassisListItem& c : restartChassis)
            ended.push_back({c.status, first(c.yearBuilt, c.name) + c.drivetrain + " " + c.frameType});
    } else if (k == 1) {
        const auto l = data_.listALLEngines(false, DesignListOrder::NewestFifty);
        restartEngines.assign(l.begin(), l.end());
        loaded = l.size();
        for (const EngineListItem& e : restartEngines)
            ended.push_back({e.status, first(e.yearBuilt, e.name) + e.induction + " " + e.layout + e.cylinders});
    } else {
        const auto l = data_.listALLGearboxes(false, DesignListOrder::NewestFifty);
        restartGearboxes.assign(l.begin(), l.end());
        loaded = l.size();
        for (const GearboxListItem& g : restartGearboxes)
            ended.push_back(
                {g.status, first(g.yearBuilt, g.name) + formatPattern(word(1478), 1478, g.gears) + " " + g.gearboxType});
    }
    // Two cases are kept apart: with no designs loaded at all the parts window closes without a
    // message, while designs of which none has ended give an error and close the view window.
    if (loaded == 0) {
        need(sheet_, "Win_Mod_Parts").hide();
        return;
    }
    for (const auto& [status, text] : ended)
        if (status == 0) list.createTextItem(text, font, gui::ColourValue::White);
    fitListScrollBars(&list, 12);
    if (list.getNumberOfItems() == 0) {
        need(sheet_, "Win_View_Parts").hide();
        showError(word(1803));
    }
}

// Turns the chosen row back into a design. A change of selection only shows that design in the
// view window; the button restarts its production and reloads the modification list.
void PartsModification::restartSelectedPart(const std::string& widget) {
    const auto selected = need<gui::List>(sheet_, "List_RestartProductionSelection").getSelection();
    if (selected.empty()) return;
    const int row = selected.front()->getIndex();
    need<gui::CheckBox>(sheet_, "Combo_ViewActiveParts").setChecked(false);
    const int k = kindIndex(view_.modifyKind);
    if (k < 0) return;
    // The row-th ended design of the loaded list.
    int id = -1, counted = 0;
    // Repeats the status filter that built the list, so the row number counts ended designs only.
    // With statuses 0, 1, 0 and row 1, the first raises the count to 1, the second is skipped
    // without counting, and the third matches. Any change to the filter in openRestartProduction
    // must be made here too.
    auto pick = [&](int status, int designId) {
        if (status == 0 && counted++ == row && id == -1) id = designId;
    };
    if (k == 0)
        for (const ChassisListItem& c : restartChassis) pick(c.status, c.chassisId);
    else if (k == 1)
        for (const EngineListItem& e : restartEngines) pick(e.status, e.engineId);
    else
        for (const GearboxListItem& g : restartGearboxes) pick(g.status, g.gearboxId);
    if (widget == "List_RestartProductionSelection") {
        // Counted from 1, with 0 meaning that the design isn't in the view window's list. Once a
        // match is found, later entries can't replace it.
        int position = 0;
        auto find = [&](std::size_t i, int designId) {
            if (position == 0 && designId == id) position = static_cast<int>(i) + 1;
        };
        if (k == 0)
            for (std::size_t i = 0; i < view_.viewChassisList.size(); ++i) find(i, view_.viewChassisList[i].chassisId);
        else if (k == 1)
            for (std::size_t i = 0; i < view_.viewEngineList.size(); ++i) find(i, view_.viewEngineList[i].engineId);
        else
            for (std::size_t i = 0; i < view_.viewGearboxList.size(); ++i) find(i, view_.viewGearboxList[i].gearboxId);
        view_.showEntry(position);
        return;
    }
    need(sheet_, "Win_Mod_Parts").hide();
    // The data layer is given the kind as 4, 3 or 2, not the table index k.
    if (id != -1) data_.changeComponentStatus(view_.modifyKind, id);
    s_.playSound("Success");
    // Queries the kind again, so the restarted design can appear among the parts to modify.
    reopenKind();
}

// Each entry pairs a window with a widget that the handlers here look up by name, so a newly used
// name in that window belongs in this list as well.
void appendPartsModificationWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* n : {"List_LoadModableParts", "Combo_ModParts_OrderBy", "Button_LoadModableParts_PageLeft",
                          "Button_LoadModableParts_PageRight", "Label_LoadModableParts_Page", "Label_ModHeader",
                          "Label_ModHeader_SelectedAndModAmount", "Label_CanNotModify", "Label_ModAmount",
                          "Panel_Design_Modify_RenameComponent", "TextBox_Design_Modify_RenameComponent_Rename",
                          "Label_Design_Modify_RenameComponent_Main"})
        widgets.push_back({"Win_Mod_Parts", n});
    // Taken from kKinds, so the panel names are written in one place only.
    for (const ModKind& k : kKinds) {
        widgets.push_back({"Win_Mod_Parts", k.details});
        widgets.push_back({"Win_Mod_Parts", k.choices});
    }
    widgets.push_back({"Window_DeleteConfirm", "Label_Notice"});
}

}  // namespace studio
