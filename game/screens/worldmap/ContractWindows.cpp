// The contract overview and the assignment of component supply contracts to factories.
#include "screens/worldmap/ContractWindows.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/ProductionLists.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// Marks a contract whose demand is not met, in the lists and in the production texts; the covered
// ones are drawn in green instead.
const gui::ColourValue kShortfall(1, 0.7f, 0.7f, 1);

// What a contract delivers. The three component kinds share one set of widgets and queries through
// kPanels, while Vehicle takes its own branch wherever the two differ.
enum class Kind { Engine, Chassis, Gearbox, Vehicle };

// Sorts a contract's request type into a kind: 2 to 5 are engines, 6 and 8 chassis, 7 and 9
// gearboxes. Whatever is left, 0, 1 and 10 included, counts as a vehicle, so a new component type
// has to be added here or it is shown in the vehicle panel.
Kind kindOf(int requestType) {
    if (requestType >= 2 && requestType <= 5) return Kind::Engine;
    if (requestType == 6 || requestType == 8) return Kind::Chassis;
    if (requestType == 7 || requestType == 9) return Kind::Gearbox;
    return Kind::Vehicle;
}

// The overview's panel of each component kind: its panel, kind label, production text
// label, assigned-factories list and buttons.
struct ComponentPanel {
    Kind kind;
    // Handed to getManufacturingIDFromFactoryAndUnit with the unit id, to find the production line
    // of that kind in a factory.
    int lineKind;  // the kind of contract line: 1 engine, 2 chassis, 3 gearbox
    const char* panel;
    const char* label;
    const char* text;
    const char* assigned;
    // Compared with the clicked widget's name in removeAssignedFactory to find the panel, so the
    // name has to differ from entry to entry.
    const char* remove;
    const char* addMore;
};

// One entry for each kind but Vehicle. onOverviewPicked searches this table by kind and uses the
// result without testing for the end, so a new component kind needs its entry here before kindOf
// may return it.
const ComponentPanel kPanels[] = {
    {Kind::Engine, 1, "Panel_Contracts_AssingOverview_Engine", "Label_Contracts_AssingOverview_Engine",
     "Label_Contracts_AssingOverview_EngineList", "List_Assign_Contracts_AssingOverview_EnginesCurrentlyAssisned",
     "Button_Contracts_AssingOverview_Engine_Remove_ContractedComponent",
     "Button_Contracts_AssingOverview_Engine_AddMore_ContractedComponent"},
    {Kind::Chassis, 2, "Panel_Contracts_AssingOverview_Chassis", "Label_Contracts_AssingOverview_Chassis",
     "Label_Contracts_AssingOverview_ChassisList", "List_Assign_Contracts_AssingOverview_ChassisCurrentlyAssisned",
     "Button_Contracts_AssingOverview_Chassis_Remove_ContractedComponent",
     "Button_Contracts_AssingOverview_Chassis_AddMore_ContractedComponent"},
    {Kind::Gearbox, 3, "Panel_Contracts_AssingOverview_GearBox", "Label_Contracts_AssingOverview_GearBox",
     "Label_Contracts_AssingOverview_GearBoxList", "List_Assign_Contracts_AssingOverview_GearBoxCurrentlyAssisned",
     "Button_Contracts_AssingOverview_GearBox_Remove_ContractedComponent",
     "Button_Contracts_AssingOverview_GearBox_AddMore_ContractedComponent"},
};

// Kept out of kPanels because it has no list of assigned factories and no remove or add button;
// code that hides or shows the panels has to handle it separately.
const char* const kVehiclePanel = "Panel_Contracts_AssingOverview_Vehicles";

// Asks the data layer for the text on a component's production and, through covered, whether the
// demand is met. covered is reset first, so a vehicle comes back with an empty text and false,
// whatever the caller had in it.
std::string productionInfo(GameData& d, Kind kind, int unit, bool& covered) {
    covered = false;
    switch (kind) {
    case Kind::Engine: return d.getEngineContractProductionInfo(0, unit, covered);
    case Kind::Chassis: return d.getChassisContractProductionInfo(0, unit, covered);
    case Kind::Gearbox: return d.getGearboxContractProductionInfo(0, unit, covered);
    default: return std::string();
    }
}

// Formats an amount for display; the 64-bit parameter also takes the int counts without a cast at
// the call.
std::string grouped(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

// Returns a pointer to the element at a position, or nullptr when the index is negative or past
// the end, so callers can pass a "nothing selected" index straight in. The pointer goes into the
// caller's list and is valid only as long as that list lives; taking a plain reference keeps a
// query's temporary result from being passed directly.
template <class List>
auto entryAt(List& list, int index) -> decltype(&*list.begin()) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    auto it = list.begin();
    std::advance(it, index);
    return &*it;
}

// Row of the first selected item, or -1 when nothing is selected. The row counts a header too, if
// the list has one.
int selectedIndex(gui::List& list) {
    auto selection = list.getSelection();
    return selection.empty() ? -1 : selection.front()->getIndex();
}

}  // namespace

ContractWindows::ContractWindows(WorldMapScreen& screen) : m_(screen) {}

// Connects the widgets of the overview, the assignment window and the production window's contract
// panel to the methods below. Each widget is looked up under a guard of its own instead of one
// around them all.
void ContractWindows::bind() {
    gui::Sheet& sh = *m_.sheet_;
    auto click = [&](const char* name, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            // The callback is captured by value, as the parameter f is gone by the time a click
            // arrives. It gets the widget's name, so one method can serve several buttons.
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    // Same binding for a changed selection. The callbacks get no argument and read the selection
    // from the widget themselves.
    auto changed = [&](const char* name, std::function<void()> f) {
        guiGuarded([&] {
            need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED, [f](const gui::EventArgs&) { f(); });
        });
    };
    click("Button_UpperPanel_Contracts", [this](const std::string&) { openOverview(); });
    changed("List_Contracts_AssingOverview", [this] { onOverviewPicked(); });
    for (const ComponentPanel& p : kPanels) {
        click(p.remove, [this](const std::string& n) { removeAssignedFactory(n); });
        click(p.addMore, [this](const std::string&) { openAssignWindow(); });
    }
    // The four cancel buttons share a handler, because the contract is taken from the row selected
    // in the overview and not from the button.
    for (const char* b : {"Button_Contracts_AssingOverview_Engine_CancelContract",
                          "Button_Contracts_AssingOverview_Chassis_CancelContract",
                          "Button_Contracts_AssingOverview_GearBox_CancelContract",
                          "Button_Contracts_AssingOverview_Vehicle_CancelContract"})
        click(b, [this](const std::string&) { cancelSelectedContract(); });
    // Keeps the combo of city ids on the same item as the combo of city names. This works by
    // position, so onOverviewPicked has to fill both in the same order; applyFactoryPull then
    // reads the id combo.
    changed("Combo_Contracts_AssingOverview_SetFactoryPull", [this] {
        guiGuarded([&] {
            gui::ListItem* item = need<gui::ComboBox>(*m_.sheet_, "Combo_Contracts_AssingOverview_SetFactoryPull").getSelectedItem();
            if (item) need<gui::ComboBox>(*m_.sheet_, "Combo_Contracts_AssingOverview_SetFactoryPull_IDs").selectItem(item->getIndex());
        });
    });
    click("Button_Contracts_AssingOverview_Vehicle_ApplyFactoryPull", [this](const std::string&) { applyFactoryPull(); });
    // The production window offers the same two actions as the overview. Adding opens the same
    // assignment window, but removing has its own method, as there the line is already known from
    // the selected row.
    click("Button_FactoryMod_AddMore_ContractedComponent", [this](const std::string&) { openAssignWindow(); });
    click("Button_FactoryMod_Remove_ContractedComponent", [this](const std::string&) { removeProductionLine(); });
    changed("List_Assign_EngineContracting_UnassignedContracts", [this] { onAssignContractPicked(); });
    changed("List_Assign_EngineContracting_Factories", [this] { onAssignFactoryPicked(); });
    click("Button_Assign_EngineContracting_Unassigned_Assign", [this](const std::string&) { assign(); });

    ScreenServices& s = m_.s_;
    guiGuarded([&] {
        // The rest of the overview's and the assignment window's words come with the map's texts.
        setText(s, need(sh, "Button_Assign_EngineContracting_Unassigned_Assign"), s.getWord(3430));
    });
}

// Shows a notice in the shared error window. Both parameters are numbers of words, not texts, and
// the window is filled and fitted before it is shown.
void ContractWindows::message(int title, int text) {
    guiGuarded([&] {
        ScreenServices& s = m_.s_;
        auto& w = need<gui::Window>(*m_.sheet_, "Win_Design_Error");
        common::setTitle(s, w, s.getWord(title));
        setText(s, need(w, "Label_Win_Design_Error"), s.getWord(text));
        s.fitTextToWidget(&w);
        common::showWindow(w);
    });
}

// Position in currentContracts() of the contract selected in the overview. Row 0 is the header, so
// row 1 gives 0 and row 3 gives 2. The header itself gives -1, no selection gives -2 and a list
// not found gives -1; callers must take any negative value as "no contract", which entryAt does.
int ContractWindows::overviewContractIndex() const {
    gui::Widget* w = m_.sheet_->findWidget("List_Contracts_AssingOverview", false);
    auto* list = dynamic_cast<gui::List*>(w);
    return list ? selectedIndex(*list) - 1 : -1;
}

// Rebuilds the overview from the current contracts and selects the first one. The reopening flag
// matters only together with a custom layout: then showWindow is passed false, in all other cases
// true.
void ContractWindows::openOverview(bool reopening) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        if (m_.core_->tutorialLocksTools()) return;
        auto& w = need<gui::Window>(sh, "Window_Contracts_AssingOverview");
        setText(s, need(w, "Label_Contracts_AssingOverview_Header"), s.getWord(14804));
        setText(s, need(w, "Label_Contracts_AssingOverview_Selected_Header"), s.getWord(14805));
        common::showWindow(w, !(reopening && m_.customLayout()));
        const std::list<ContractListItem> contracts = d.currentContracts();
        // The window is already showing here, so it is hidden again behind the notice. This is
        // also how it closes after the last contract has been cancelled.
        if (contracts.empty()) {
            message(2950, 2949);
            w.hide();
            return;
        }
        auto& list = need<gui::List>(w, "List_Contracts_AssingOverview");
        list.clearItems();
        // Everything on the right side starts hidden; selecting a row at the end of this method
        // brings back the one panel that fits the contract's kind.
        for (const ComponentPanel& p : kPanels) need(w, p.panel).hide();
        need(w, kVehiclePanel).hide();
        need(w, "Label_Contracts_AssingOverview_ComponentsProducedHeader").hide();
        const std::string font = s.getFontName(2, 12);
        // Pads a cell to a fixed width, so that the second column lines up from row to row. It
        // measures with the same font the rows are drawn in; the two have to stay the same.
        auto column = [&](const std::string& text) { return s.padTextToWidth(text, 30, font); };
        // The header is an ordinary item at row 0, which is why overviewContractIndex subtracts
        // one. A second heading row or a missing one would shift each contract by a row.
        common::forwardListItemWheel(
            *list.createTextItem(column(s.getWord(3538)) + column(s.getWord(14812)), font, gui::ColourValue::White));
        // Rows are added in the order of currentContracts() and none is skipped, because the
        // handlers fetch that list again later and find the contract by its row.
        for (const ContractListItem& c : contracts) {
            const Kind kind = kindOf(c.RequestType);
            std::string first, second;
            bool covered = false;
            if (kind == Kind::Vehicle) {
                first = c.ProjectName;
                second = d.getCarNameFromID(c.UnitID, false);
                std::int64_t monthly = 0;
                // Adds up what the factories building this vehicle can make in a month. TOTAL
                // gives 0 rather than NULL when no line matches, and the cast turns its
                // floating-point result into an integer.
                for (std::int64_t factory : d.getFactoryIDListThatProducesSpecificVehicle(c.UnitID))
                    monthly += d.readInt64("SELECT CAST(TOTAL(MaxMonth_Build) AS INTEGER) FROM CarManufactor WHERE "
                                           "Factory_ID = ? AND Car_ID = ?",
                                           {factory, c.UnitID}, 0);
                const std::int64_t stock = d.getCarReserveTotal(c.UnitID);
                // Covered when either the monthly production or the stock alone reaches the
                // month's units; the two are not added. With 500 units a month, a production of
                // 300 and a stock of 450, both are below 500 and the row is marked as short,
                // although together they make 750.
                covered = !(monthly < c.UnitsMovedMonth && stock < c.UnitsMovedMonth);
            } else {
                first = shortProjectName(c.ProjectName);
                if (kind == Kind::Engine) {
                    EngineListItem e;
                    d.getAllSelectedEngineInfoByID(c.UnitID, e);
                    second = e.name;
                } else if (kind == Kind::Chassis) {
                    ChassisListItem e;
                    d.getAllSelectedChassisInfoByID(c.UnitID, e);
                    second = e.name;
                } else {
                    GearboxListItem e;
                    d.getAllSelectedGearInfoByID(c.UnitID, e);
                    second = e.name;
                }
                // Called for covered alone; the text it returns is shown later, when the row is
                // picked.
                productionInfo(d, kind, c.UnitID, covered);
            }
            common::forwardListItemWheel(*list.createTextItem(column(first) + column(second), font,
                                                            covered ? gui::ColourValue::Green : kShortfall));
            s.pumpWindowMessage();
        }
        updateListHorizontalScroll(&list);
        setScrollButtonSize(list.getVScrollBar(), 15, static_cast<float>(list.getNumberOfItems()));
        // Row 1 is the first contract, and it exists because an empty list has returned above. The
        // change handler of the list then fills and shows its panel.
        list.selectItem(1);
        showListHorizontalScrollIfNeeded(&list);
        s.fitTextToWidget(&w);
    });
}

// Fills the right side for the selected contract. The contracts are read afresh, so the figures
// are current, and the row is turned back into a contract by its position.
void ContractWindows::onOverviewPicked() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& w = need<gui::Window>(sh, "Window_Contracts_AssingOverview");
        // Nothing is selected, for instance after the list was cleared: the panels stay as they
        // are.
        if (selectedIndex(need<gui::List>(w, "List_Contracts_AssingOverview")) < 0) return;
        const int index = overviewContractIndex();
        const std::list<ContractListItem> contracts = d.currentContracts();
        // Selecting the header gives index -1 and so no contract; the panel shown before then
        // stays.
        const ContractListItem* c = index >= 0 ? entryAt(contracts, index) : nullptr;
        if (c) {
            const Kind kind = kindOf(c->RequestType);
            if (kind != Kind::Vehicle) {
                // Dereferenced without a check, since every kind other than Vehicle has its entry
                // in kPanels.
                const ComponentPanel& p = *std::find_if(std::begin(kPanels), std::end(kPanels),
                                                        [&](const ComponentPanel& q) { return q.kind == kind; });
                setText(s, need(w, p.label), s.getWord(14810));
                setText(s, need(w, "Label_Contracts_AssingOverview_ComponentsProducedHeader"), s.getWord(3470));
                bool covered = false;
                const std::string text = productionInfo(d, kind, c->UnitID, covered);
                setText(s, need(w, p.text), text, 12, covered ? gui::ColourValue::Green : kShortfall);
                need(w, p.remove).show();
                need(w, p.addMore).show();
                auto& assigned = need<gui::List>(w, p.assigned);
                assigned.clearItems();
                s.pumpWindowMessage();
                // The rows keep the order of the query and have no header, because
                // removeAssignedFactory runs the same query again and uses the row as an index.
                // Here only the text of each pair is shown; its city id is needed for the removal.
                for (const auto& [city, line] : d.getEngineContractsFactoriesThatAreProducingIt(c->RequestType, c->UnitID))
                    common::forwardListItemWheel(*assigned.createTextItem(line, s.getFontName(2, 12), gui::ColourValue::White));
                s.pumpWindowMessage();
                // The engine panel's list keeps its sheet's scroll buttons; a row wider than the
                // list still gets the bar to scroll to its end.
                if (kind != Kind::Engine) {
                    fitListScrollBars(&assigned, 9);
                } else {
                    updateListHorizontalScroll(&assigned);
                    showListHorizontalScrollIfNeeded(&assigned);
                }
                // Shows the panel of this kind and hides the other two in one pass, so switching
                // between contracts leaves no earlier panel behind.
                for (const ComponentPanel& q : kPanels) need(w, q.panel).setVisible(q.kind == kind);
                need(w, kVehiclePanel).hide();
                need(w, "Label_Contracts_AssingOverview_ComponentsProducedHeader").show();
            } else {
                setText(s, need(w, "Label_Contracts_AssingOverview_Vehicles"), s.getWord(14810));
                std::string text = s.formatWord(12388, grouped(c->UnitsMovedMonth)) + "\n";
                // Units still to deliver, held at 0 once the contract is exceeded: 1000 needed and
                // 1200 moved shows 0, not -200.
                text += s.formatWord(13819, grouped(c->UnitsNeeded > c->UnitsMovedTotal
                                                        ? c->UnitsNeeded - c->UnitsMovedTotal
                                                        : 0)) +
                        "\n";
                const std::vector<std::int64_t> factories = d.getFactoryIDListThatProducesSpecificVehicle(c->UnitID);
                // The stored location is a city id in text form. atoi gives 0 for a text that
                // holds no number; if that matches no factory's city below, the first item stays
                // chosen.
                const int pull = std::atoi(d.getContractPullLocation(c->grantedIndexID).c_str());
                auto& names = need<gui::ComboBox>(w, "Combo_Contracts_AssingOverview_SetFactoryPull");
                auto& ids = need<gui::ComboBox>(w, "Combo_Contracts_AssingOverview_SetFactoryPull_IDs");
                names.clearItems();
                ids.clearItems();
                const std::string font = s.getFontName(2, 12);
                common::forwardListItemWheel(*names.createTextItem(s.getWord(2510), font, common::boxTextColour(names)));
                // The partner of the "no city" item just added to the names. Each item added to
                // one combo needs one in the other, or the positions no longer agree.
                ids.createTextItem("-1", font, gui::ColourValue::Black);
                // chosen is a position in both combos and starts at 0, the "no city" item. count
                // is raised before each factory's item is added, so it equals that item's
                // position: if the second factory's city is the stored one, chosen becomes 2.
                int chosen = 0, count = 0;
                std::int64_t total = 0;
                std::string perFactory;
                for (std::int64_t factory : factories) {
                    ++count;
                    const int city = d.getCityIDFromFactoryID(factory);
                    // Monthly build of this vehicle in this one factory; it goes into the line for
                    // its city as well as into the total.
                    const std::int64_t monthly =
                        d.readInt64("SELECT CAST(TOTAL(MaxMonth_Build) AS INTEGER) FROM CarManufactor WHERE Factory_ID = ? "
                                    "AND Car_ID = ?",
                                    {factory, c->UnitID}, 0);
                    const std::string name = d.getCityNameFromID(city);
                    perFactory += s.formatWord(14806, monthly, name) + "\n";
                    total += monthly;
                    common::forwardListItemWheel(*names.createTextItem(name, font, common::boxTextColour(names)));
                    ids.createTextItem(std::to_string(city), font, gui::ColourValue::Black);
                    if (city == pull) chosen = count;
                }
                text += s.formatWord(13818, grouped(total), grouped(d.getCarReserveTotal(c->UnitID))) + "\n\n" + perFactory;
                setComboScrollButtonSize(&names, 7);
                names.selectItem(chosen);
                // Both combos are set explicitly, so the id matches the name from the start and
                // does not depend on the change handler having run.
                ids.selectItem(chosen);
                setText(s, need(w, "Label_Contracts_AssingOverview_VehiclesList"), text);
                for (const ComponentPanel& q : kPanels) need(w, q.panel).hide();
                need(w, kVehiclePanel).show();
                need(w, "Label_Contracts_AssingOverview_ComponentsProducedHeader").hide();
                m_.productionLists_->showBoughtInStock(c->UnitID, 0);
            }
        }
        s.fitTextToWidget(&w);
    });
}

// Takes the selected factory off a component contract. The button's name gives the panel, the
// panel's list gives the row, and the row leads through the same query that filled the list to the
// city, its factory and finally the production line to delete.
void ContractWindows::removeAssignedFactory(const std::string& button) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        const ComponentPanel* panel = nullptr;
        for (const ComponentPanel& p : kPanels)
            if (button == p.remove) panel = &p;
        if (!panel) return;
        auto& assigned = need<gui::List>(sh, panel->assigned);
        const int row = selectedIndex(assigned);
        // Needs a selected row in both lists: the overview's for the contract and the panel's for
        // the factory.
        if (selectedIndex(need<gui::List>(sh, "List_Contracts_AssingOverview")) < 0 || row < 0) {
            s.playSound("Error");
            return;
        }
        const std::list<ContractListItem> contracts = d.currentContracts();
        if (const ContractListItem* c = entryAt(contracts, overviewContractIndex())) {
            const auto lines = d.getEngineContractsFactoriesThatAreProducingIt(c->RequestType, c->UnitID);
            if (const auto* entry = entryAt(lines, row)) {
                // The pair's first value is a city id, which this lookup takes as text; the line
                // is then found by factory, unit and kind together.
                const std::int64_t factory = d.getFactory(std::to_string(entry->first));
                const std::int64_t line = d.getManufacturingIDFromFactoryAndUnit(factory, c->UnitID, panel->lineKind);
                d.removeContractedEngineFromFactory(static_cast<int>(factory), line);
                // The data layer logs its own failures: a line still there was not removed.
                if (d.readInt64("SELECT COUNT(*) FROM CarManufactor WHERE Index_ID = ?", {line}, 1) != 0) {
                    m_.errorWindow(s.getWord(27055));
                    s.playSound("Error");
                    return;
                }
                m_.logAction(0, s.getWord(17045), "", "whiteCheck.png");
            }
        }
        s.playSound("Success");
        // The rebuild refreshes the colours and the assigned list; it also moves the selection
        // back to the first contract.
        openOverview();
    });
}

// Ends the selected contract, passing its penalty, project and customer on to the data layer. With
// the header or nothing selected it returns without a sound.
void ContractWindows::cancelSelectedContract() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& list = need<gui::List>(sh, "List_Contracts_AssingOverview");
        if (selectedIndex(list) < 0) return;
        const std::list<ContractListItem> contracts = d.currentContracts();
        const ContractListItem* c = entryAt(contracts, overviewContractIndex());
        if (!c) return;
        // On failure the list is left as it is, so the contract remains selected and can be tried
        // again.
        if (!d.terminateContract(0, c->grantedIndexID, c->grantedPenalty, c->grantedProjectName,
                                 c->grantedCustomerName)) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        // openOverview returns before its own clearing when no contract is left. Without this line
        // the cancelled contract would stay in the hidden list as a selected row, which
        // openAssignWindow still looks at.
        list.clearItems();
        s.playSound("Success");
        openOverview();
        m_.updateBottomPanel();
    });
}

// Stores the city from which the selected vehicle contract takes its units. The choice comes from
// the id combo, which follows the visible one by position, and onOverviewPicked reads it back to
// preselect the city.
void ContractWindows::applyFactoryPull() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        if (selectedIndex(need<gui::List>(sh, "List_Contracts_AssingOverview")) < 0) {
            s.playSound("Error");
            return;
        }
        const std::list<ContractListItem> contracts = d.currentContracts();
        const ContractListItem* c = entryAt(contracts, overviewContractIndex());
        if (!c) return;
        gui::ListItem* item = need<gui::ComboBox>(sh, "Combo_Contracts_AssingOverview_SetFactoryPull_IDs").getSelectedItem();
        // The id combo holds the city ids this window wrote: the first item is -1, no city.
        const std::string id = item ? dynamic_cast<gui::TextUser&>(*item).getText() : "-1";
        d.updateContractPullLocation(c->grantedIndexID, std::atoi(id.c_str()));
        s.playSound("Success");
    });
}

// Builds the window that pairs unassigned contracts with factories. Contracts are filled and
// selected first, factories after them: while the factory list is empty, picking a contract sets
// its id and title but fills no factory details.
void ContractWindows::openAssignWindow() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        const std::list<ContractListItem> contracts = d.getListOfUnassignedEngineContractAfterYouJustWin();
        if (contracts.empty()) {
            message(2950, 2949);
            s.playSound("Error");
            return;
        }
        auto& w = need<gui::Window>(sh, "Win_Assign_EngineContracting_Factory");
        auto& contractList = need<gui::List>(w, "List_Assign_EngineContracting_UnassignedContracts");
        auto& factoryList = need<gui::List>(w, "List_Assign_EngineContracting_Factories");
        std::list<std::string> cities;
        d.fillListOfFactories(0, cities);
        // Holds all the player's factory cities for now; it is cut down below to those offered in
        // the list.
        factoryCityIds_.assign(cities.begin(), cities.end());
        contractList.clearItems();
        factoryList.clearItems();
        need<gui::List>(w, "List_Assign_EngineContracting_SelectFactoryInfo").clearItems();
        s.pumpWindowMessage();
        const std::string font = s.getFontName(2, 12);
        // No row is skipped or added, because onAssignContractPicked reads the same query again
        // and uses the row as its index.
        for (const ContractListItem& c : contracts) {
            bool covered = false;
            productionInfo(d, kindOf(c.RequestType), c.UnitID, covered);
            common::forwardListItemWheel(*contractList.createTextItem(c.CustomerName + "-" + c.ProjectName, font,
                                                                    covered ? gui::ColourValue::Green : kShortfall));
        }
        s.pumpWindowMessage();
        fitListScrollBars(&contractList, 6);
        // Preselect the contract picked in the overview, or the first one.
        const int overview = overviewContractIndex();
        gui::Widget* overviewList = sh.findWidget("List_Contracts_AssingOverview", false);
        // True for the overview's header row as well. In that case no contract is found below and
        // the window opens with none selected.
        const bool overviewPicked =
            overviewList && !dynamic_cast<gui::List&>(*overviewList).getSelection().empty();
        if (!overviewPicked) {
            contractList.selectItem(0);
        } else {
            const std::list<ContractListItem> current = d.currentContracts();
            const ContractListItem* picked = entryAt(current, overview);
            // The two lists hold different contracts, so the row is searched by id instead of
            // being copied from the overview. With the unassigned ids 41, 52 and 60 and 52 picked
            // in the overview, the loop stops at row 1.
            int row = 0;
            bool found = false;
            for (const ContractListItem& c : contracts) {
                if (picked && c.grantedIndexID == picked->grantedIndexID) {
                    found = true;
                    break;
                }
                ++row;
            }
            contractList.clearSelection();
            // Zero means no contract is chosen; assign then refuses and no factory details are
            // filled. The reset has to come before the selection below, whose change handler sets
            // the new id. If the overview's contract is not among the unassigned ones, the zero
            // stays.
            assignContractId_ = 0;
            if (found) contractList.selectItem(row);
        }
        // Factories with a free line; abroad only where the government lets the player build.
        const int hq = d.getHQIDFromCompanyID(0);
        const std::string hqCountry = d.getCityCountryFromID(hq);
        s.pumpWindowMessage();
        std::vector<std::string> offered;
        for (const std::string& id : factoryCityIds_) {
            const int city = std::atoi(id.c_str());
            int offers = 0, inUse = 0, maximum = 0;
            d.popupInfo(city, offers, inUse, maximum);
            // A city with 3 of 3 lines in use is left out, one with 2 of 3 is kept. offers is
            // filled by the same call but not needed here.
            if (inUse >= maximum) continue;
            // Both conditions must hold to drop a city: a negative government value and a country
            // other than that of the headquarters. A city at home is kept whatever its government
            // value is.
            if (d.getCityGovernment(city) < 0 && d.getCityCountryFromID(city) != hqCountry) continue;
            offered.push_back(id);
            common::forwardListItemWheel(*factoryList.createTextItem(
                d.getCityNameFromID(city) + ", " + d.getCityCountryFromID(city), font, gui::ColourValue::White));
        }
        // Makes the ids match the rows of the list. This must happen before a row is selected, as
        // the handler looks the row up here. With cities 12, 7 and 30 and no free line in 12, row
        // 0 shows city 7; in the uncut list it would lead to 12.
        factoryCityIds_ = offered;
        s.pumpWindowMessage();
        fitListScrollBars(&factoryList, 6);
        factoryList.selectItem(0);
        if (factoryCityIds_.empty()) {
            message(2950, 3432);
            s.playSound("Error");
            return;
        }
        common::showWindow(w, !m_.customLayout());
        s.fitTextToWidget(&w);
    });
}

// Turns the selected row into a contract id. From here on the details and the assignment work with
// the id, so they do not depend on the order of the list.
void ContractWindows::onAssignContractPicked() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        const int row = selectedIndex(need<gui::List>(sh, "List_Assign_EngineContracting_UnassignedContracts"));
        if (row < 0) return;
        const std::list<ContractListItem> contracts = m_.data_.getListOfUnassignedEngineContractAfterYouJustWin();
        const ContractListItem* c = entryAt(contracts, row);
        if (!c) return;
        assignContractId_ = c->grantedIndexID;
        auto& label = need(sh, "Label_Win_Assign_EngineContracting_Factory");
        dynamic_cast<gui::TextUser&>(label).setText(s.formatWord(3427, c->ProjectName), s.getFontName(2, 12, true),
                                           gui::ColourValue::White);
        s.fitTextToWidget(&label);
        // The factory details depend on the contract as well as on the factory, so a change of
        // contract fills them again.
        onAssignFactoryPicked();
    });
}

// Refills the details for the selected factory. It runs when a factory is picked and again from
// onAssignContractPicked, so it has to cope with either choice still being open.
void ContractWindows::onAssignFactoryPicked() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        auto& info = need<gui::List>(sh, "List_Assign_EngineContracting_SelectFactoryInfo");
        const int row = selectedIndex(need<gui::List>(sh, "List_Assign_EngineContracting_Factories"));
        if (row < 0) return;
        info.clearItems();
        s.pumpWindowMessage();
        // The check keeps the row inside factoryCityIds_, which fillFactoryInfo indexes without a
        // test of its own. Without a contract the details stay empty.
        if (row < static_cast<int>(factoryCityIds_.size()) && assignContractId_ != 0) fillFactoryInfo(row);
        s.pumpWindowMessage();
        fitListScrollBars(&info, 15);
    });
}

// Lists what the chosen contract needs and what the factory in that row can give. The caller must
// have checked the row, set assignContractId_ and cleared the list, since rows are only appended
// here.
void ContractWindows::fillFactoryInfo(int row) {
    guiGuarded([&] {
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& info = need<gui::List>(*m_.sheet_, "List_Assign_EngineContracting_SelectFactoryInfo");
        const ContractListItem c = d.getUnassignedEngineContractAfterYouJustWin(assignContractId_);
        int freeLines = 0, lineAmount = 0;
        std::int64_t produced = 0, needed = 0, remaining = 0, shortfall = 0;
        std::list<std::string> names;
        // One call fills the six figures and the names; they are declared at zero and empty just
        // above, and the rows below are built from them in a fixed order.
        d.getEngineContractsAtFactory(std::atoi(factoryCityIds_[static_cast<size_t>(row)].c_str()), 0, c.UnitID,
                                      c.RequestType, freeLines, lineAmount, produced, needed, remaining, shortfall, names);
        const std::string font = s.getFontName(2, 12);
        auto add = [&](const std::string& text, const gui::ColourValue& colour = gui::ColourValue::White) {
            common::forwardListItemWheel(*info.createTextItem(text, font, colour));
        };
        add(s.getWord(461) + ":");
        add(s.formatWord(3428, freeLines));
        add(s.formatWord(3467, grouped(lineAmount)));
        add(s.formatWord(3429, grouped(produced)));
        add(s.formatWord(3465, grouped(needed)));
        add(s.formatWord(3466, grouped(remaining)));
        // Green from 0 downwards, so a surplus given as a negative shortfall counts as covered; a
        // shortfall of 1 is already marked.
        add(s.formatWord(3468, grouped(shortfall)), shortfall < 1 ? gui::ColourValue::Green : kShortfall);
        add("");
        add(s.getWord(3469));
        for (const std::string& name : names) add(name);
    });
}

// Gives the chosen contract to the chosen factory, then refreshes whichever windows are open and
// builds the assignment window again for the next contract.
void ContractWindows::assign() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        const int row = selectedIndex(need<gui::List>(sh, "List_Assign_EngineContracting_Factories"));
        const int contractRow = selectedIndex(need<gui::List>(sh, "List_Assign_EngineContracting_UnassignedContracts"));
        // The contract id is tested besides the row, because the id is what the assignment uses
        // and it may be 0 while the window is being set up.
        if (row < 0 || contractRow < 0 || assignContractId_ == 0) {
            s.playSound("Error");
            return;
        }
        const ContractListItem c = d.getUnassignedEngineContractAfterYouJustWin(assignContractId_);
        if (row < static_cast<int>(factoryCityIds_.size())) {
            // No sound either way: the window rebuilt shows whether the line is there.
            const int city = std::atoi(factoryCityIds_[static_cast<size_t>(row)].c_str());
            d.assignEngineContractToFactory(0, GameData::copyContractListItem(c), city);
        }
        m_.updateBottomPanel();
        // openAssignWindow sets this id again, from the contract it selects or to 0. The value
        // stored here lasts when that method returns early because no contract is left to assign.
        assignContractId_ = d.getUnassignedContract(0);
        if (need(sh, "Window_FactoryMod_CarSelector").getVisible()) m_.reopenProductionWindow();
        // Rebuilt before the assignment window, which takes its preselected contract from the
        // overview's selection. The rebuild selects the overview's first contract, so that one is
        // preselected if it is still unassigned.
        if (need(sh, "Window_Contracts_AssingOverview").getVisible()) openOverview(true);
        openAssignWindow();
    });
}

// Shows or hides the contract panel for a row of the production list and tells the caller whether
// the row is a contracted component. The answer comes from the row's flags alone, worked out
// before any widget is touched.
bool ContractWindows::showContractLine(const FactoryModCarItem& row) {
    const bool contract = row.engineContract || row.chassisContract || row.gearboxContract;
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        auto& panel = need(sh, "Panel_FactoryMod_ContractedComponent");
        panel.setVisible(contract);
        if (!contract) return;
        // The kind here and the unit id below test the flags in the same order, engine, chassis,
        // gearbox; if one is changed without the other, the id would be looked up as the wrong
        // kind.
        const Kind kind = row.engineContract ? Kind::Engine : row.chassisContract ? Kind::Chassis : Kind::Gearbox;
        const int unit = row.engineContract ? row.engineId : row.chassisContract ? row.chassisId : row.gearboxId;
        bool covered = false;
        const std::string text = productionInfo(m_.data_, kind, unit, covered);
        setText(s, need(panel, "Label_FactoryMod_ContractedComponent_Name"), row.name, 14);
        setText(s, need(panel, "Label_FactoryMod_ContractedComponent_Info"), text, 12,
                covered ? gui::ColourValue::Green : kShortfall);
    });
    return contract;
}

// Removes the contracted line selected in the production window. Unlike removeAssignedFactory it
// needs no search: the row carries its line id, and the factory is the player's in the city now
// open.
void ContractWindows::removeProductionLine() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        // The line of the row picked last, as its panel still shows it.
        const FactoryModCarItem row = m_.selectedProductionVehicle_;
        d.removeContractedEngineFromFactory(d.getPlayerFactoryIDInCity(m_.cityId()), row.lineId);
        // The data layer logs its own failures: a line still there was not removed.
        if (d.readInt64("SELECT COUNT(*) FROM CarManufactor WHERE Index_ID = ?", {row.lineId}, 1) != 0) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        s.playSound("Success");
        // Rebuilds the production list if it is open, so the removed line disappears from it.
        if (need(sh, "Window_FactoryMod_CarSelector").getVisible()) m_.reopenProductionWindow();
    });
}

}  // namespace worldmap
