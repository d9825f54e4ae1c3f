/*
 * Runs the contract pages of the Mega Manager: an overview of the contracts, a detail for the
 * chosen one, and a window that gives a component contract to a factory. Widget events enter
 * through one dispatcher, which quiet_ silences while lists are cleared or refilled. A chosen list
 * row is turned back into a contract, line or city by its position, so the order of rows is part
 * of the logic. Changes go to data_, after which the pages are often rebuilt by firing the buttons
 * the player would click. The assignment window keeps its contract by id in selectedContract_.
 */
#include "screens/office/MegaContracts.h"

#include <algorithm>
#include <cstdlib>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaManager.h"

namespace office {

using common::guiGuarded;
using common::need;

namespace {

// Marks a contract whose units are not covered, against green for a covered one.
const gui::ColourValue kLightRed{1.0f, 0.7f, 0.7f, 1.0f};

// The detail widgets of a component kind (engine, chassis, gearbox).
struct KindWidgets {
    // The heading above the kind's figures, set by showDetail to the same text for each kind.
    const char* name;
    // Shows the production text, coloured by whether the contract is covered.
    const char* production;
    const char* remove;
    // Opens the assignment window, the same for each kind; the window finds its contract through
    // the overview's chosen row.
    const char* addMore;
    // Its rows follow the order of data_.linesBuilding(), which is how removeFromOverview finds
    // the line behind a row.
    const char* lines;
    const char* panel;
};
// The order engine, chassis, gearbox is fixed by two numberings. contractKind gives 2, 3, 4 for
// them, so showDetail takes the entry at kind - 2; event() and removeFromOverview count 1, 2, 3
// and take kind - 1. A gearbox is 4 in the first, 3 in the second, and entry 2 here.
const KindWidgets kKinds[3] = {
    {"Label_MM_Contracts_AssingOverview_Engine", "Label_MM_Contracts_AssingOverview_EngineList",
     "Button_MM_Contracts_AssingOverview_Engine_Remove_ContractedComponent",
     "Button_MM_Contracts_AssingOverview_Engine_AddMore_ContractedComponent",
     "List_Assign_MM_Contracts_AssingOverview_EnginesCurrentlyAssisned", "Panel_MM_Contracts_AssingOverview_Engine"},
    {"Label_MM_Contracts_AssingOverview_Chassis", "Label_MM_Contracts_AssingOverview_ChassisList",
     "Button_MM_Contracts_AssingOverview_Chassis_Remove_ContractedComponent",
     "Button_MM_Contracts_AssingOverview_Chassis_AddMore_ContractedComponent",
     "List_Assign_MM_Contracts_AssingOverview_ChassisCurrentlyAssisned", "Panel_MM_Contracts_AssingOverview_Chassis"},
    {"Label_MM_Contracts_AssingOverview_GearBox", "Label_MM_Contracts_AssingOverview_GearBoxList",
     "Button_MM_Contracts_AssingOverview_GearBox_Remove_ContractedComponent",
     "Button_MM_Contracts_AssingOverview_GearBox_AddMore_ContractedComponent",
     "List_Assign_MM_Contracts_AssingOverview_GearBoxCurrentlyAssisned", "Panel_MM_Contracts_AssingOverview_GearBox"},
};
// One button per detail panel, all leading to cancelContract, which goes by the overview's chosen
// row and not by the button.
const char* const kCancelButtons[4] = {
    "Button_MM_Contracts_AssingOverview_Vehicle_CancelContract", "Button_MM_Contracts_AssingOverview_Engine_CancelContract",
    "Button_MM_Contracts_AssingOverview_Chassis_CancelContract", "Button_MM_Contracts_AssingOverview_GearBox_CancelContract"};
// Row 0 holds the column titles, so the contract at position i of data_.contracts() stands in row
// i + 1.
const char* const kOverview = "List_MM_Contracts_AssingOverview";
// Has no title row: row i is the contract at position i of data_.componentContracts().
const char* const kContractList = "List_Assign_EngineContracting_UnassignedContracts";
// Row i belongs to assignmentCities_[i]; the two are cleared and filled together.
const char* const kFactoryList = "List_Assign_EngineContracting_Factories";
const char* const kInfoList = "List_Assign_EngineContracting_SelectFactoryInfo";
const char* const kPullCombo = "Combo_MM_Contracts_AssingOverview_SetFactoryPull";
// Holds the city ids for kPullCombo, row for row, because the visible combo shows only names. Both
// must get the same rows in the same order.
const char* const kPullIds = "Combo_MM_Contracts_AssingOverview_SetFactoryPull_IDs";

// The fixed texts of the contract pages' buttons and labels.
const std::pair<const char*, int> kFixedTexts[] = {
    {"Button_FactoryAutoProduction_Add", 31011},
    {"Button_FactoryAutoProduction_Remove", 31012},
    {"Button_FactoryAutoProduction_Avalable_PageLeft", 29017},
    {"Button_FactoryAutoProduction_Avalable_PageRight", 29018},
};

std::string thousands(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

// Gives the first selected row counted from 0, or -1 when nothing is selected, which callers test
// before they use it as an index.
int selectedRow(gui::Sheet& sheet, const std::string& list) {
    auto selection = need<gui::List>(sheet, list).getSelection();
    return selection.empty() ? -1 : selection.front()->getIndex();
}

}  // namespace

// Folds the request types into 1 for vehicles, 2 for engines, 3 for chassis and 4 for gearboxes.
// Types 2 to 5 are all engines, while 6 and 8 give 3, and 7 and 9 give 4. Anything else, such as 0
// or 10, gives 0, which the overview shows as an empty row.
int contractKind(int requestType) {
    if (requestType == 1) return 1;
    if (requestType >= 2 && requestType <= 5) return 2;
    if (requestType == 6 || requestType == 8) return 3;
    if (requestType == 7 || requestType == 9) return 4;
    return 0;
}

// The hooks may be left empty; each one is tested before it is called.
MegaContracts::MegaContracts(ScreenServices& services, gui::Sheet& sheet, MegaContractsData& data,
                             MegaManager& manager, Hooks hooks)
    : s_(services), sheet_(sheet), data_(data), manager_(manager), hooks_(std::move(hooks)) {}

void MegaContracts::addRow(const std::string& list, const std::string& text, const gui::ColourValue& colour,
                          bool shrinkLong) {
    auto& l = need<gui::List>(sheet_, list);
    // Length is counted in characters after decoding, so an accented letter counts once. With
    // shrinkLong set, a text of 34 characters keeps the normal font and one of 35 asks for the
    // other variant. The created item is tested before use, and it passes the mouse wheel on so
    // that the list scrolls with the pointer over a row.
    if (auto* item = l.createTextItem({gui::TextSegment(s_.getFontName(2, 12, shrinkLong && gui::decodeUtf8(text).size() >= 35), colour, text)}))
        common::forwardListItemWheel(*item);
}

// A list's bars for its rows: the horizontal one as wide as the widest row, the vertical
// button for the rows that show at once.
void MegaContracts::sizeBars(const std::string& name, int visibleRows, size_t rows) {
    auto& list = need<gui::List>(sheet_, name);
    fitListScrollBars(&list, visibleRows, static_cast<float>(rows));
}

// Repeats a player's click, so the work runs through event() like a real one and does nothing
// while quiet_ is set.
void MegaContracts::fire(const std::string& widget) {
    need(sheet_, widget).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
}

// Shows the error window with the given text and plays the error sound. Handlers return its call
// directly, which ends them at the point of failure.
void MegaContracts::contractError(int word) {
    auto& w = need<gui::Window>(sheet_, "Win_Design_Error");
    common::setTitle(s_, w, s_.getWord(2950));
    common::setFittedText(s_, need(w, "Label_Win_Design_Error"), s_.getWord(word));
    if (hooks_.place) hooks_.place(w);
    s_.playSound("Error");
}

void MegaContracts::bind() {
    guiGuarded([&] {
        for (const auto& [name, word] : kFixedTexts) common::setText(s_, need(sheet_, name), s_.getWord(word));
            // The handler holds this, so the object has to live as long as the widgets can raise
            // events. Events are told apart by the widget's name alone.
            auto handler = [this](const gui::EventArgs& a) {
            if (a.widget) event(a.widget->getName());
        };
        std::vector<std::string> clicks = {"Button_MM_AssignContracting", "Button_MM_AddMore_ContractedComponent",
                                           "Button_MM_Remove_ContractedComponent",
                                           "Button_Assign_EngineContracting_Unassigned_Assign",
                                           "Button_MM_Contracts_AssingOverview_Vehicle_ApplyFactoryPull",
                                           "Button_FactoryAutoProduction_Add", "Button_FactoryAutoProduction_Remove",
                                           "Button_FactoryAutoProduction_Clear", "Button_FactoryAutoProduction_Apply",
                                           "Button_FactoryAutoProduction_Avalable_PageLeft",
                                           "Button_FactoryAutoProduction_Avalable_PageRight"};
        // The buttons of the three kinds come from the table, so an entry changed there is
        // connected without a change here.
        for (const KindWidgets& k : kKinds) clicks.insert(clicks.end(), {k.remove, k.addMore});
        for (const char* b : kCancelButtons) clicks.push_back(b);
        for (const std::string& b : clicks) need(sheet_, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, handler);
        // These report a change of selection or state instead of a click. Code that calls
        // selectItem on them relies on this, as the selection then fills the dependent widgets.
        for (const char* c : {kOverview, kContractList, kFactoryList, kPullCombo, "CheckBox_FactoryAutoProduction_MarqueLimit"})
            need(sheet_, c).addKindEventHandler(gui::KIND_EVENT_CHANGED, handler);
        // The assignment window's lists let a chosen row go at a second click; the overview is
        // left out, as it keeps its chosen contract for the detail's buttons.
        for (const char* l : {kContractList, kFactoryList}) need<gui::List>(sheet_, l).setUnselectable(true);
    });
}

void MegaContracts::event(const std::string& w) {
    // Clearing or filling a list can raise change events of its own; without this stop they would
    // run handlers on half-filled lists.
    if (quiet_) return;
    guiGuarded([&] {
        if (w == "Button_MM_Remove_ContractedComponent") return removeFromFactoryPage();
        // The kind handed on counts from 1, so the engine's button gives 1 and the gearbox's gives
        // 3.
        for (int k = 0; k < 3; ++k)
            if (w == kKinds[k].remove) return removeFromOverview(k + 1);
        if (w == "Button_MM_AddMore_ContractedComponent") return openAssignment();
        for (const KindWidgets& k : kKinds)
            if (w == k.addMore) return openAssignment();
        if (w == "Button_MM_AssignContracting") return openOverview();
        if (w == kOverview) return showDetail();
        if (w == kFactoryList) return showFactoryInfo();
        if (w == "Button_Assign_EngineContracting_Unassigned_Assign") return assignSelected();
        if (w == kContractList) return selectAssignmentContract();
        for (const char* b : kCancelButtons)
            if (w == b) return cancelContract();
        if (w == kPullCombo || w == "Button_MM_Contracts_AssingOverview_Vehicle_ApplyFactoryPull") return pullEvent(w);
        // rfind with position 0 tests only the start of the name, so each button of the automatic
        // production panel goes to autoControl, which sorts them out.
        if (w.rfind("Button_FactoryAutoProduction_", 0) == 0 || w == "CheckBox_FactoryAutoProduction_MarqueLimit")
            return autoControl(w);
    });
}

// ---- contract overview ----

void MegaContracts::openOverview() {
    const int step = s_.tutorialStep();
    // The tutorial moves on only from steps 1000 to 1012, so opening the overview again at 1013 or
    // later does not set it back.
    if (megaManagerTutorialActive && s_.settings().tutorials && step >= 1000 && step <= 1012 && hooks_.tutorialStep)
        hooks_.tutorialStep(1013, "TA_MegaMenu-14.ogg");
    need(sheet_, "Label_MM_NoVehiclesAvaliable").hide();
    common::setText(s_, need(sheet_, "Label_MM_Contracts_AssingOverview_Header"), s_.getWord(14804));
    common::setText(s_, need(sheet_, "Label_MM_Contracts_AssingOverview_Selected_Header"), s_.getWord(14805));
    s_.fitTextToWidget(&need(sheet_, "Panel_MM_Contracts_AssingOverview"));
    const std::vector<ContractListItem> contracts = data_.contracts();
    // Tested before the other panels are hidden, so with no contracts the page the player was on
    // stays open behind the error.
    if (contracts.empty()) return contractError(2949);
    for (const char* p : {"Panel_MM_ModFactory", "Panel_MM_ModBranches", "Panel_MM_QuickComputer", "Panel_MM_ModMarketing",
                          "Panel_MM_AutoProductionManager", "Panel_MM_Branches", "Panel_MM_BranchOffer"})
        need(sheet_, p).hide();
    need(sheet_, "Panel_MM_Contracts_AssingOverview").show();
    auto& list = need<gui::List>(sheet_, kOverview);
    // The overview's change event leads to showDetail, which must not run for a list that is being
    // emptied.
    quiet_ = true;
    list.clearItems();
    quiet_ = false;
    const std::string mono = s_.getFontName(2, 12);
    auto columns = [&](const std::string& a, const std::string& b) {
        return s_.padTextToWidth(a, 30, mono) + s_.padTextToWidth(b, 30, mono);
    };
    // The title row, which shifts each contract down by one; selectedOverviewContract takes that 1
    // off again.
    addRow(kOverview, columns(s_.getWord(3538), s_.getWord(14812)), gui::ColourValue::White);
    s_.pumpWindowMessage();
    for (const ContractListItem& c : contracts) {
        const int kind = contractKind(c.grantedRequestType);
        if (kind >= 2) {
            bool covered = false;
            // covered is written by the call; the returned text is not needed for a row.
            data_.production(c.grantedRequestType, c.UnitID, covered);
            addRow(kOverview, columns(shortProjectName(c.ProjectName), data_.designName(c.grantedRequestType, c.UnitID)),
                   covered ? gui::ColourValue::Green : kLightRed);
        } else if (kind == 1) {
            int capacity = 0;
            for (const VehicleFactory& f : data_.vehicleFactories(c.UnitID)) capacity += f.maxMonth;
            // A vehicle contract is short only if neither the month's capacity nor the stock
            // reaches the month's units by itself. For 500 units, a capacity of 300 with 600 in
            // stock shows green, but 300 with 250 shows light red, as the two are not added
            // together.
            const bool short_ = capacity < c.UnitsMovedMonth && data_.carStock(c.UnitID) < c.UnitsMovedMonth;
            addRow(kOverview, columns(c.ProjectName, data_.carName(c.UnitID)),
                   short_ ? kLightRed : gui::ColourValue::Green);
        } else {
            // An unknown type still takes a row; leaving it out would move the later rows off
            // their contracts.
            addRow(kOverview, "", gui::ColourValue::White);
        }
        s_.pumpWindowMessage();
    }
    sizeBars(kOverview, 15, contracts.size());
    // Row 1 is the first contract. Selecting it raises the change event that fills the detail, so
    // it comes after quiet_ is cleared and the rows exist.
    list.selectItem(1);
}

// Reads the contracts again and finds the chosen one by position: row 3 gives contracts[2]. The
// title row 0 and a row past the end give false, which leaves contract untouched while row is
// still set. It relies on data_ giving the same order as when the list was filled.
bool MegaContracts::selectedOverviewContract(ContractListItem& contract, int& row) {
    row = selectedRow(sheet_, kOverview);
    if (row < 0) return false;
    const std::vector<ContractListItem> contracts = data_.contracts();
    if (row < 1 || row > static_cast<int>(contracts.size())) return false;
    contract = contracts[static_cast<size_t>(row - 1)];
    return true;
}

void MegaContracts::showDetail() {
    if (selectedRow(sheet_, kOverview) < 0) return;  // a cleared list has nothing to show
    ContractListItem c;
    int row = -1;
    if (selectedOverviewContract(c, row)) {
        const int kind = contractKind(c.grantedRequestType);
        if (kind >= 2) {
            // The component kinds 2 to 4 become the table's entries 0 to 2.
            const KindWidgets& k = kKinds[kind - 2];
            common::setText(s_, need(sheet_, k.name), s_.getWord(14810));
            auto& header = need(sheet_, "Label_MM_Contracts_AssingOverview_ComponentsProducedHeader");
            common::setText(s_, header, s_.getWord(3470));
            header.show();
            bool covered = false;
            const std::string text = data_.production(c.grantedRequestType, c.UnitID, covered);
            common::setText(s_, need(sheet_, k.production), text, 12, covered ? gui::ColourValue::Green : kLightRed);
            need(sheet_, k.remove).show();
            need(sheet_, k.addMore).show();
            need<gui::List>(sheet_, k.lines).clearItems();
            s_.pumpWindowMessage();
            const auto building = data_.linesBuilding(c.grantedRequestType, c.UnitID);
            // The city in each pair is not shown; removeFromOverview reads the pairs again to get
            // it from the row number.
            for (const auto& [city, line] : building) addRow(k.lines, line, gui::ColourValue::White);
            s_.pumpWindowMessage();
            sizeBars(k.lines, 7, building.size());
            // Comparing addresses picks out the one table entry in use, so exactly one component
            // panel is visible.
            for (const KindWidgets& other : kKinds) need(sheet_, other.panel).setVisible(&other == &k);
            need(sheet_, "Panel_MM_Contracts_AssingOverview_Vehicles").hide();
            // assignSelected fires the overview again while assigning_ is set; this test keeps the
            // tutorial from being put back to 19003 by that refresh.
            if (s_.tutorialStep() >= 19001 && contractsTutorialActive && !assigning_ && hooks_.tutorialStep)
                hooks_.tutorialStep(19003, "TA_ContractsB-4.ogg");
        } else if (kind == 1) {
            common::setText(s_, need(sheet_, "Label_MM_Contracts_AssingOverview_Vehicles"), s_.getWord(14810));
            need(sheet_, "Label_MM_Contracts_AssingOverview_ComponentsProducedHeader").hide();
            const std::vector<VehicleFactory> factories = data_.vehicleFactories(c.UnitID);
            int capacity = 0;
            std::string lines;
            // The bought-in stock of the vehicle's parts, as the factories that build it report it.
            VehicleFactory stock;
            for (const VehicleFactory& f : factories) {
                capacity += f.maxMonth;
                lines += s_.formatWord(14806, std::to_string(f.maxMonth), f.name + ", " + f.country) + "\n";
                // Each factory overwrites the one before, so the last one's stock is shown; with
                // no factory the defaults of VehicleFactory are used.
                stock = f;
            }
            manager_.showBoughtInStock(stock.chassisStock, stock.engineStock, stock.gearboxStock);
            // More units moved than needed must not show as a negative rest: 1,000 needed and
            // 1,200 moved gives 0. The widening to 64 bits happens before the subtraction, so that
            // cannot overflow an int.
            const std::int64_t left = std::max<std::int64_t>(0, std::int64_t{c.UnitsNeeded} - c.UnitsMovedTotal);
            const std::string summary = s_.formatWord(12388, thousands(c.UnitsMovedMonth)) + "\n" +
                                        s_.formatWord(13819, thousands(left)) + "\n" +
                                        s_.formatWord(13818, thousands(capacity), thousands(data_.carStock(c.UnitID))) +
                                        "\n\n" + lines;
            auto& combo = need<gui::ComboBox>(sheet_, kPullCombo);
            auto& ids = need<gui::ComboBox>(sheet_, kPullIds);
            // Held until both combos are complete, because a change event in between would make
            // pullEvent choose a row in kPullIds that may not exist yet.
            quiet_ = true;
            combo.clearItems();
            ids.clearItems();
            const std::string mono = s_.getFontName(2, 12);
            const gui::ColourValue& ink = common::boxTextColour(combo);
            combo.createTextItem(s_.getWord(2510), mono, ink);
            // The first row stands for no chosen factory and carries the id -1; factory i follows
            // in row i + 1 of both combos.
            ids.createTextItem("-1", mono, ink);
            const int pull = data_.pullCity(c.grantedIndexID);
            int chosen = 0;
            for (size_t i = 0; i < factories.size(); ++i) {
                combo.createTextItem(factories[i].name + ", " + factories[i].country, mono, ink);
                ids.createTextItem(std::to_string(factories[i].cityId), mono, ink);
                // The first factory in the stored city wins, and without a match the choice stays
                // at row 0. With factories in cities 12 and 40 and a stored 40, chosen becomes 2.
                if (factories[i].cityId == pull && chosen == 0) chosen = static_cast<int>(i) + 1;
            }
            quiet_ = false;
            setComboScrollButtonSize(&combo, 7);
            // Made with quiet_ off on purpose: the change event lets pullEvent select the same row
            // in kPullIds, which the apply button reads later.
            combo.selectItem(chosen);
            // The height allows 14 for each full 15 characters plus 25. A summary of 160
            // characters gives 160 / 15 = 10, then 10 * 14 + 25 = 165, before the interface scale.
            auto& label = need(sheet_, "Label_MM_Contracts_AssingOverview_VehiclesList");
            common::setText(s_, label, summary);
            // Sized by the text's characters, not its bytes.
            label.setHeight(static_cast<float>(gui::decodeUtf8(summary).size() / 15 * 14 + 25) * s_.guiScale());
            need(sheet_, "Panel_MM_Contracts_AssingOverview_Vehicles").show();
            for (const KindWidgets& k : kKinds) need(sheet_, k.panel).hide();
            if (s_.tutorialStep() >= 19001 && contractsTutorialActive && hooks_.tutorialStep)
                hooks_.tutorialStep(19002, "TA_ContractsB-3.ogg");
        }
    }
    s_.fitTextToWidget(&need(sheet_, "Panel_MM_Contracts_AssingOverview"));
}

// ---- assignment window ----

void MegaContracts::openAssignment() {
    filling_ = true;
    // Clears filling_ on each way out, the early returns with an error included.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{filling_};
    const std::vector<ContractListItem> contracts = data_.componentContracts();
    if (contracts.empty()) return contractError(2949);
    const std::vector<AssignmentFactory> factories = data_.factories();
    // Emptied along with the factory list, since a row left over from the last opening would point
    // to the wrong city.
    assignmentCities_.clear();
    quiet_ = true;
    for (const char* l : {kContractList, kFactoryList, kInfoList}) need<gui::List>(sheet_, l).clearItems();
    quiet_ = false;
    s_.pumpWindowMessage();
    for (const ContractListItem& c : contracts) {
        bool covered = false;
        data_.production(c.RequestType, c.UnitID, covered);
        addRow(kContractList, c.grantedCustomerName + "-" + c.grantedProjectName,
               covered ? gui::ColourValue::Green : kLightRed, false);
    }
    s_.pumpWindowMessage();
    sizeBars(kContractList, 6, contracts.size());
    // The overview's contract is chosen here too when it is a component contract.
    auto& contractList = need<gui::List>(sheet_, kContractList);
    // The two lists count differently, as the overview has a title row and vehicle contracts too,
    // so the match goes by id. Overview row 3 is all[2]; if its id is found at contracts[0], row 0
    // is chosen here. A vehicle contract matches nothing and leaves no row chosen, and
    // assignSelected then does nothing.
    const int overviewRow = selectedRow(sheet_, kOverview);
    if (overviewRow < 0) {
        contractList.selectItem(0);
    } else {
        const std::vector<ContractListItem> all = data_.contracts();
        if (overviewRow >= 1 && overviewRow <= static_cast<int>(all.size())) {
            const int id = all[static_cast<size_t>(overviewRow - 1)].grantedIndexID;
            for (size_t i = 0; i < contracts.size(); ++i)
                if (contracts[i].grantedIndexID == id) {
                    contractList.selectItem(static_cast<int>(i));
                    break;
                }
        }
    }
    // Factories with a free line, not turned over to munitions, and abroad only under a
    // government that is not hostile.
    const std::string home = data_.homeCountry();
    s_.pumpWindowMessage();
    for (const AssignmentFactory& f : factories) {
        // A factory with 10 lines and 9 in use qualifies, one with all 10 in use does not, and a
        // negative maximum is refused outright. A negative government value rules out a factory
        // abroad but not one in the home country.
        const bool qualifies = f.maxLines >= 0 && f.linesInUse < f.maxLines &&
                               !(f.government < 0 && f.country != home) && !f.munitions;
        if (!qualifies) continue;
        // City and row are added in the same step, which keeps the list and assignmentCities_
        // parallel.
        assignmentCities_.push_back(f.cityId);
        addRow(kFactoryList, f.name + ", " + f.country, gui::ColourValue::White, false);
    }
    s_.pumpWindowMessage();
    sizeBars(kFactoryList, 6, assignmentCities_.size());
    // Raises the change that fills the figures. It comes after the contract was chosen, because
    // showFactoryInfo reads selectedContract_.
    need<gui::List>(sheet_, kFactoryList).selectItem(0);
    // With no factory that qualifies the window is not placed, and the player gets the error
    // instead.
    if (assignmentCities_.empty()) return contractError(3432);
    if (hooks_.place) hooks_.place(need<gui::Window>(sheet_, "Win_Assign_EngineContracting_Factory"));
    auto& factoryCars = need<gui::List>(sheet_, "List_MM_CarSelection");
    if (factoryCars.getNumberOfItems() > 1) factoryCars.selectItem(1);
    s_.playSound("Success");
    if (s_.tutorialStep() == 19003 && contractsTutorialActive && !assigning_ && hooks_.tutorialStep)
        hooks_.tutorialStep(19004, "TA_ContractsB-5.ogg");
}

void MegaContracts::selectAssignmentContract() {
    const int row = selectedRow(sheet_, kContractList);
    if (row < 0) return;
    const std::vector<ContractListItem> contracts = data_.componentContracts();
    // The contracts are read anew and may have become fewer since the list was filled, so the row
    // is checked against them.
    if (row >= static_cast<int>(contracts.size())) return;
    const ContractListItem& c = contracts[static_cast<size_t>(row)];
    // Kept by id, not by row, so that the figures and the assignment find the same contract even
    // if the order of the contracts changes meanwhile.
    selectedContract_ = c.grantedIndexID;
    auto& title = need(sheet_, "Label_Win_Assign_EngineContracting_Factory");
    // The cast is to a reference, so a label of another type throws instead of giving a null
    // pointer.
    dynamic_cast<gui::TextUser&>(title).setText(s_.formatWord(3427, c.ProjectName), s_.getFontName(1, 12, true),
                                                gui::ColourValue::White);
    s_.fitTextToWidget(&title);
    auto& factories = need<gui::List>(sheet_, kFactoryList);
    // Choosing a factory raises the change that showFactoryInfo answers, which brings the figures
    // in line with the new contract.
    if (factories.getNumberOfItems() > 0) factories.selectItem(0);
}

void MegaContracts::showFactoryInfo() {
    const int row = selectedRow(sheet_, kFactoryList);
    if (row < 0) return;
    // Emptied before the row is checked, so a row without a city leaves the list blank and not
    // with another factory's figures.
    need<gui::List>(sheet_, kInfoList).clearItems();
    s_.pumpWindowMessage();
    if (row >= static_cast<int>(assignmentCities_.size())) return;
    const int city = assignmentCities_[static_cast<size_t>(row)];
    const ContractListItem c = data_.componentContract(selectedContract_);
    const ContractFactoryFigures f = data_.factoryFigures(city, c.UnitID, c.RequestType);
    const gui::ColourValue& white = gui::ColourValue::White;
    addRow(kInfoList, s_.getWord(461) + ":", white, false);
    addRow(kInfoList, s_.formatWord(3428, thousands(f.freeLines)), white, false);
    addRow(kInfoList, s_.formatWord(3467, thousands(f.lineAmount)), white, false);
    addRow(kInfoList, s_.formatWord(3429, thousands(f.assigned)), white, false);
    addRow(kInfoList, s_.formatWord(3465, thousands(f.needed)), white, false);
    addRow(kInfoList, s_.formatWord(3466, thousands(f.remaining)), white, false);
    // Green means that nothing is lacking; a shortfall of exactly 0 counts as covered.
    addRow(kInfoList, s_.formatWord(3468, thousands(f.shortfall)), f.shortfall <= 0 ? gui::ColourValue::Green : kLightRed, false);
    addRow(kInfoList, "", white, false);
    addRow(kInfoList, s_.getWord(3469), white, false);
    for (const std::string& name : f.names) addRow(kInfoList, name, white, false);
    s_.pumpWindowMessage();
    // The count is taken from the list itself, as it holds titles and an empty row besides the
    // factory names.
    sizeBars(kInfoList, 15, need<gui::List>(sheet_, kInfoList).getNumberOfItems());
}

void MegaContracts::assignSelected() {
    const int factoryRow = selectedRow(sheet_, kFactoryList);
    // Needs a factory row, a contract row and a stored contract id, where 0 means none was chosen.
    // The size test guards the access to assignmentCities_ below.
    if (factoryRow < 0 || selectedRow(sheet_, kContractList) < 0 || selectedContract_ == 0 ||
        factoryRow >= static_cast<int>(assignmentCities_.size()))
        return;
    // Stays set until the method returns, also over the pages it fires again at the end, so the
    // tutorial steps tied to opening them do not run.
    assigning_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{assigning_};
    const ContractListItem contract = data_.componentContract(selectedContract_);
    // A contract that ended while the window stood open needs no more production.
    if (contract.grantedIndexID == 0) return contractError(31013);
    data_.assign(contract, assignmentCities_[static_cast<size_t>(factoryRow)]);
    if (hooks_.updateBottomPanel) hooks_.updateBottomPanel();
    const bool megaManager = need(sheet_, "Window_MegaManager").getVisible();
    if (megaManager) manager_.refreshFactoryList();
    // The overview is rebuilt only if it is on show; firing its button otherwise would open it
    // over the page the player is on.
    if (megaManager && need(sheet_, "Panel_MM_Contracts_AssingOverview").getVisible())
        fire("Button_MM_AssignContracting");
    // Filled again from the start, so that the figures show the new line.
    fire("Button_MM_Contracts_AssingOverview_Engine_AddMore_ContractedComponent");
}

// ---- removing lines, ending contracts, the factory pull ----

void MegaContracts::removeFromFactoryPage() {
    // A reference into the manager's selection, so refreshFactoryList, which may change that
    // selection, comes after the last use of car.
    const FactoryModCarItem& car = manager_.selectedCar();
    // Only a contracted component's entry names a contract line; any other names line 0, which
    // no line has, so nothing is deleted and the sound and the log follow all the same.
    const bool contracted = car.engineContract || car.chassisContract || car.gearboxContract;
    int factory = data_.factoryId(manager_.currentCity());
    // A district's row stands for the lines of all its factories and names one of them: the
    // line goes from the factory that runs it, so that this factory's lines in use are counted
    // again, not those of the city shown before the district.
    if (contracted && manager_.districtMode()) {
        // Counts engine, chassis and gearbox as 1, 2 and 3, as removeFromOverview does. If more
        // than one flag were set the engine would come first, and the unit below is chosen in the
        // same order.
        const int kind = car.engineContract ? 1 : car.chassisContract ? 2 : 3;
        const int unit = car.engineContract ? car.engineId : car.chassisContract ? car.chassisId : car.gearboxId;
        for (const auto& [districtFactory, city] : manager_.districtFactories())
            if (data_.contractLine(districtFactory, unit, kind) == car.lineId) {
                // The first factory whose line for this unit has the row's line id is taken. If
                // none matches, factory keeps the value from the current city.
                factory = districtFactory;
                break;
            }
    }
    data_.removeLine(factory, contracted ? car.lineId : 0);
    s_.playSound("Success");
    data_.logAction(s_.getWord(17045));
    manager_.refreshFactoryList();
}

void MegaContracts::removeFromOverview(int kind) {
    // kind runs from 1 to 3 here, so the engine's list is entry 0 of the table.
    const int line = selectedRow(sheet_, kKinds[kind - 1].lines);
    if (selectedRow(sheet_, kOverview) < 0 || line < 0) {
        s_.playSound("Error");
        return;
    }
    ContractListItem c;
    int row = -1;
    if (selectedOverviewContract(c, row)) {
        // The lines are read again and the row picks one by position. Its city leads to the
        // factory, and contractLine then finds the id of the line that makes this unit there. A
        // row past the end removes and logs nothing.
        const auto lines = data_.linesBuilding(c.grantedRequestType, c.UnitID);
        if (line < static_cast<int>(lines.size())) {
            const int factory = data_.factoryId(lines[static_cast<size_t>(line)].first);
            data_.removeLine(factory, data_.contractLine(factory, c.UnitID, kind));
            data_.logAction(s_.getWord(17045));
        }
    }
    s_.playSound("Success");
    // Builds the overview again, so the colours and the list of lines follow the removal.
    fire("Button_MM_AssignContracting");
}

void MegaContracts::cancelContract() {
    if (selectedRow(sheet_, kOverview) < 0) {
        s_.playSound("Error");
        return;
    }
    ContractListItem c;
    int row = -1;
    // Reached with the title row chosen or a row whose contract is gone; nothing is ended then.
    if (!selectedOverviewContract(c, row)) return;
    // A refusal leaves the overview as it is, with the contract still listed.
    if (!data_.terminate(c)) return contractError(31015);
    // Cleared here because openOverview returns early when no contract is left: without this the
    // last contract, just ended, would stay in the list. quiet_ keeps showDetail from answering.
    quiet_ = true;
    need<gui::List>(sheet_, kOverview).clearItems();
    quiet_ = false;
    s_.playSound("Success");
    fire("Button_MM_AssignContracting");
    if (hooks_.updateBottomPanel) hooks_.updateBottomPanel();
}

void MegaContracts::pullEvent(const std::string& w) {
    if (w == kPullCombo) {
        gui::ListItem* item = need<gui::ComboBox>(sheet_, kPullCombo).getSelectedItem();
        // Copies the chosen row to the id combo, so that the apply button finds the city belonging
        // to the visible name.
        if (item) need<gui::ComboBox>(sheet_, kPullIds).selectItem(item->getIndex());
        return;
    }
    if (selectedRow(sheet_, kOverview) < 0) {
        s_.playSound("Error");
        return;
    }
    ContractListItem c;
    int row = -1;
    if (!selectedOverviewContract(c, row)) return;
    gui::ListItem* id = need<gui::ComboBox>(sheet_, kPullIds).getSelectedItem();
    // The id row's text is turned back into a number: the first row gives -1 for no pull, a
    // factory in city 40 gives 40. With no id row selected, -1 is stored as well.
    data_.setPullCity(c.grantedIndexID, id ? std::atoi(id->getText().c_str()) : -1);
    s_.playSound("Success");
}

}  // namespace office
