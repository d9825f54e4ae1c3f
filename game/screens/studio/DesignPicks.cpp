// Picking the company's designs into the designers' fit checks and estimate vehicles.
#include "screens/studio/DesignPicks.h"

#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include <algorithm>

#include <fmt/format.h>

#include "data/core/GameData.h"
#include "data/design/StoredSliders.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/CheckBox.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/WidgetDesc.h"
#include "gui/Window.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/VehicleDesigner.h"

namespace studio {

namespace {

// Indexed by Kind and pasted into widget names, as in List_Car_Design_Format_Engine, so both the
// order and the spelling have to match the sheet.
const char* const kKinds[3] = {"Chassis", "Engine", "Gearbox"};

// Every Select button under each format list.
const std::vector<std::string> kSelects[3] = {
    {"Button_Car_Design_Format_Chassis_Select", "Button_Car_Design_Format_Chassis_Select_Sum",
     "Button_Car_Design_Format_ChassisFit_Select", "Button_Car_Design_Format_EngineTest_ChassisSelect",
     "Button_Car_Design_Format_GearboxTest_ChassisSelect"},
    {"Button_Car_Design_Format_Engine_Select", "Button_Car_Design_Format_Engine_Select_Sum",
     "Button_Car_Design_Format_EngineFit_Select", "Button_Car_Design_Format_EngineTest_EngineSelect",
     "Button_Car_Design_Format_GearboxTest_EngineSelect"},
    {"Button_Car_Design_Format_Gearbox_Select", "Button_Car_Design_Format_Gearbox_Select_Sum",
     "Button_Car_Design_Format_Gearbox_VehicleTest_Select", "Button_Car_Design_Format_Gearbox_Select_EngineTest"}};

// An open button and the Select button it shows under its kind's list.
struct OpenButton {
    const char* name;
    // Made the one visible Select button of its kind while the chooser is open; its name later
    // tells the handler which test the picked design is for.
    const char* select;
    int kind;  // 0 chassis, 1 engine, 2 gearbox
};
// A button in this table also needs its click bound in DesignPicks::bind, under the handler of the
// same kind; the handlers drop a button whose kind is not theirs.
const OpenButton kOpenButtons[] = {
    {"Button_Design_Engine_ChassisFit_SelectChassis", "Button_Car_Design_Format_ChassisFit_Select", 0},
    {"Button_Design_Engine_EstimateVehicle_SelectChassis", "Button_Car_Design_Format_EngineTest_ChassisSelect", 0},
    {"Button_Design_Engine_EstimateVehicle_SelectGearbox", "Button_Car_Design_Format_Gearbox_Select_EngineTest", 2},
    {"Button_Design_Chassis_EngineFit_SelectEngine", "Button_Car_Design_Format_EngineFit_Select", 1},
    {"Button_Design_Chassis_EstimateVehicle_SelectEngine", "Button_Car_Design_Format_EngineTest_EngineSelect", 1},
    {"Button_Design_Chassis_EstimateVehicle_SelectGearbox", "Button_Car_Design_Format_Gearbox_VehicleTest_Select", 2},
    {"Button_Design_Gearbox_EstimateVehicle_SelectChassis", "Button_Car_Design_Format_GearboxTest_ChassisSelect", 0},
    {"Button_Design_Gearbox_EstimateVehicle_SelectEngine", "Button_Car_Design_Format_GearboxTest_EngineSelect", 1},
};

// The assisted designers' design-to-selected buttons and the gearbox designer's torque checker.
const char* const kAssistedButtons[] = {"Button_Assisted_Chassis_DesignToSelected",
                                        "Button_Assisted_Engine_DesignToSelected",
                                        "Button_Assisted_Gearbox_DesignToSelected", "Button_GearBox_TorqueChecker_Select"};

// Tells the two button roles apart. A hit means the click opens a chooser; null means it may be a
// Select button that confirms a pick. The comparison is by content, as name is a std::string.
const OpenButton* openButton(const std::string& name) {
    for (const OpenButton& b : kOpenButtons)
        if (name == b.name) return &b;
    return nullptr;
}

// Positions count from 1, as list rows do: p = 1 gives the first record, while 0, -1 and anything
// past the end give null. The pointer leads into the list and is good only until that list is
// cleared or refilled, which is why the handlers copy the record.
template <class Rec>
const Rec* design(const std::vector<Rec>& list, int p) {
    return p >= 1 && p <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(p - 1)] : nullptr;
}

}  // namespace

// Both callbacks may be empty; openPartsWindow tests them before each call. The hook set below
// captures this, so the object must still exist whenever the designers clear their picks.
DesignPicks::DesignPicks(StudioServices& services, GameData& data, gui::Sheet& sheet, VehicleDesigner& vehicle,
                         DesignerPanels& designers, std::function<void(unsigned)> initWindowGroup,
                         std::function<bool()> customLayout)
    : s_(services),
      gd_(data),
      sheet_(sheet),
      vehicle_(vehicle),
      designers_(designers),
      initWindowGroup_(std::move(initWindowGroup)),
      customLayout_(std::move(customLayout)) {
    // Gives the held records their -1 ids before anything can ask whether a pick exists.
    clear();
    // A designer's opening forgets the picks with the designers' own.
    designers_.onPicksCleared = [this](bool keepEngineFitChassis) { clear(keepEngineFitChassis); };
}

// Forgets the picks for both fit checks and the estimate vehicles. The chassis held for the
// engine's fit check is the one that a caller can choose to keep.
void DesignPicks::clear(bool keepEngineFitChassis) {
    // Only the ids: a record's figures stay, and count for nothing while its id is -1.
    if (!keepEngineFitChassis) engineFitChassis.Chassis_ID = -1;
    estimateVehicleChassis.Chassis_ID = -1;
    chassisFitEngine.Engine_ID = estimateVehicleEngine.Engine_ID = -1;
    estimateVehicleGearbox.Gearbox_ID = -1;
}

// Open buttons and Select buttons of a kind share one handler, which sorts them out by name. The
// names are looked up in the sheet given at construction, so a new sheet needs a new object.
void DesignPicks::bind() {
    // Takes a pointer to the member function so that one lambda can attach each handler. Both this
    // and the pointer are captured by value and stay valid after bind returns.
    auto click = [this](const std::string& name, void (DesignPicks::*f)(const std::string&)) {
        need(sheet_, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, f](const gui::EventArgs& a) {
            guiGuarded([&] { (this->*f)(a.widget->getName()); });
        });
    };
    for (const char* n : {"Button_Design_Engine_ChassisFit_SelectChassis",
                          "Button_Design_Engine_EstimateVehicle_SelectChassis",
                          "Button_Design_Gearbox_EstimateVehicle_SelectChassis",
                          "Button_Car_Design_Format_ChassisFit_Select",
                          "Button_Car_Design_Format_EngineTest_ChassisSelect",
                          "Button_Car_Design_Format_GearboxTest_ChassisSelect"})
        click(n, &DesignPicks::pickChassisForTest);
    for (const char* n : {"Button_Design_Chassis_EngineFit_SelectEngine",
                          "Button_Design_Chassis_EstimateVehicle_SelectEngine",
                          "Button_Design_Gearbox_EstimateVehicle_SelectEngine",
                          "Button_Car_Design_Format_EngineFit_Select",
                          "Button_Car_Design_Format_EngineTest_EngineSelect",
                          "Button_Car_Design_Format_GearboxTest_EngineSelect"})
        click(n, &DesignPicks::pickEngineForTest);
    for (const char* n : {"Button_Design_Chassis_EstimateVehicle_SelectGearbox",
                          "Button_Design_Engine_EstimateVehicle_SelectGearbox",
                          "Button_Car_Design_Format_Gearbox_VehicleTest_Select",
                          "Button_Car_Design_Format_Gearbox_Select_EngineTest"})
        click(n, &DesignPicks::pickGearboxForTest);
    for (const char* n : {"Button_Design_Assisted_Auto_Chassis", "Button_Design_Assisted_Auto_Engine",
                          "Button_Design_Assisted_Auto_Gearbox"})
        click(n, &DesignPicks::pickForAssistedDesign);
    for (const char* n : kAssistedButtons) click(n, &DesignPicks::pickForAssistedDesign);
    for (const char* n : {"Button_Design_Engine_Sum_Clone", "Button_Design_Chassis_Sum_Clone",
                          "Button_Design_GearBox_Sum_Clone", "Button_Car_Design_Format_Engine_Select_Sum",
                          "Button_Car_Design_Format_Chassis_Select_Sum", "Button_Car_Design_Format_Gearbox_Select_Sum"})
        click(n, &DesignPicks::cloneComponentSliders);
}

// ---- shared steps ----

void DesignPicks::openPartsWindow(Kind kind) {
    // An empty callback skips the group setup, and the window is still opened.
    if (initWindowGroup_) {
        initWindowGroup_(12);
        initWindowGroup_(1);
    }
    // The panel name is built from the kind, for example Panel_ViewParts_GearboxSelect. The last
    // argument is true unless a custom layout is in use, and a missing callback counts as no
    // custom layout.
    showPartsChooser(sheet_, std::string("Panel_ViewParts_") + kKinds[kind] + "Select",
                     !(customLayout_ && customLayout_()));
}

// Prepares one kind's chooser for a test pick: it drops the old list, switches to the right Select
// button, sets the engine bay for the selector and opens the window if there is something to
// offer. Nothing is picked yet; that takes a click on the Select button shown.
void DesignPicks::open(Kind kind, const std::string& button, const std::string& selectShown) {
    if (kind == Chassis && !vehicle_.formatChassisList.empty()) vehicle_.formatChassisList.clear();
    if (kind == Engine && !vehicle_.formatEngineList.empty()) vehicle_.formatEngineList.clear();
    if (kind == Gearbox) {
        if (!vehicle_.formatGearboxList.empty()) vehicle_.formatGearboxList.clear();
        vehicle_.formatGearboxPage = 1;
    }
    // The chassis designer's figures are brought up to date before its test engine is chosen.
    if (button == "Button_Design_Chassis_EstimateVehicle_SelectEngine") designers_.estimateChassisDesign();
    // The same list serves several tests and designers, so exactly the button for this purpose is
    // left visible. A wrong one would send the chosen design to another test.
    for (const std::string& b : kSelects[kind]) need(sheet_, b).setVisible(b == selectShown);
    // A test engine fits the test's chassis: the chassis designer's is the one being
    // designed, as just estimated; the gearbox designer's is the chassis picked for its test
    // (a later chassis estimate does not change that chassis's bay). None held: any engine.
    const bool bay = estimateVehicleChassis.Chassis_ID != -1;
    const bool designed = button == "Button_Design_Chassis_EstimateVehicle_SelectEngine";
    // Read after the estimate above has run, since for the chassis designer these figures supply
    // the bay.
    const ChassisEstimate& estimated = designers_.lastChassisEstimate();
    // With no chassis held both sides are 200. With one held, a bay of 80 by 60 sets the limits to
    // 80 and 60, taken from the estimate or from the picked record. Both are set before the
    // selector is called.
    vehicle_.estimateBayLength =
        !bay ? 200 : designed ? estimated.maxEngineLength : estimateVehicleChassis.ChassisMaxEngineLength;
    vehicle_.estimateBayWidth =
        !bay ? 200 : designed ? estimated.maxEngineWidth : estimateVehicleChassis.ChassisMaxEngineWidth;
    const bool offered = kind == Chassis  ? vehicle_.openChassisSelector(button)
                         : kind == Engine ? vehicle_.openEngineSelector(button)
                                          : vehicle_.openGearboxSelector(button);
    // With nothing offered the chooser stays closed; the list and the Select buttons have already
    // been changed by then.
    if (!offered) return;
    openPartsWindow(kind);
    // Row 1 is the first design. selectedDesign does not count row 0 of the first page as one.
    need<gui::List>(sheet_, std::string("List_Car_Design_Format_") + kKinds[kind]).selectItem(1);
}

// Returns the design's position across pages, counted from 1; 0 when no row is selected; -1 when
// the selected row is not a design. Callers treat the last two differently, so they must not be
// merged.
int DesignPicks::selectedDesign(Kind kind) {
    const std::vector<gui::ListItem*> selected =
        need<gui::List>(sheet_, std::string("List_Car_Design_Format_") + kKinds[kind]).getSelection();
    if (selected.empty()) return 0;
    const int page = kind == Chassis  ? vehicle_.formatChassisPage
                     : kind == Engine ? vehicle_.formatEnginePage
                                      : vehicle_.formatGearboxPage;
    // Earlier pages are added on: row 3 of page 2 is position kPageRows + 3.
    const int p = selected.front()->getIndex() + VehicleDesigner::kPageRows * (page - 1);
    const std::size_t size = kind == Chassis  ? vehicle_.formatChassisList.size()
                             : kind == Engine ? vehicle_.formatEngineList.size()
                                              : vehicle_.formatGearboxList.size();
    // Row 0 on page 1 computes to 0, which would read as nothing selected, so it is turned into -1
    // here.
    return p >= 1 && p <= static_cast<int>(size) ? p : -1;
}

void DesignPicks::showPicked(const std::string& label, const std::string& name) {
    gui::Widget& l = need(sheet_, label);
    setText(s_, l, name);
    s_.fitTextToWidget(&l);
}

void DesignPicks::showEmptyListError(const std::string& text) {
    gui::Window& win = need<gui::Window>(sheet_, "Win_Design_Error");
    win.setTitleBarText(s_.getWord(1221), s_.getFontName(1, 14), gui::ColourValue::White);
    setText(s_, need(win, "Label_Win_Design_Error"), text);
    s_.fitTextToWidget(&win);
    showWindow(win);
}

// ---- the handlers ----

void DesignPicks::pickChassisForTest(const std::string& button) {
    // An open button just shows the chooser and ends here; the pick itself comes with a later
    // click on a Select button, which runs through the rest of this method.
    if (const OpenButton* b = openButton(button)) {
        if (b->kind == Chassis) open(Chassis, button, b->select);
        return;
    }
    // The fit check has no label of its own to fill: its name and sizes go to the designers and
    // appear with the estimate. The two estimate-vehicle picks each name the label that shows the
    // choice.
    const bool fit = button == "Button_Car_Design_Format_ChassisFit_Select";
    const char* label = button == "Button_Car_Design_Format_EngineTest_ChassisSelect"
                            ? "Label_Design_Engine_EstimateVehicle_SelectChassisName"
                        : button == "Button_Car_Design_Format_GearboxTest_ChassisSelect"
                            ? "Label_Design_Gearbox_EstimateVehicle_SelectChassisName"
                            : nullptr;
    if (!fit && !label) return;
    const int p = selectedDesign(Chassis);
    // With no row selected nothing happens at all. A row that is not a design (-1) gets past this
    // point, gives a null record and changes no pick, yet the fit check still re-estimates at the
    // end.
    if (p == 0) return;
    const ChassisRecord* c = design(vehicle_.formatChassisList, p);
    if (c) {
        need(sheet_, "Win_View_Parts").hide();
        if (fit) {
            // The record is copied because the list is cleared at the next opening. The designers
            // keep their own id, name and bay size, with slot 1 of the fit arrays for the chassis
            // and slot 0 for the engine, so both sides must be written together.
            engineFitChassis = *c;
            designers_.pickIds[4] = c->Chassis_ID;
            designers_.fitName[1] = c->Name;
            designers_.fitLength[1] = c->ChassisMaxEngineLength;
            designers_.fitWidth[1] = c->ChassisMaxEngineWidth;
        } else {
            // Held apart from the fit check's chassis, so an engine can be fitted to one chassis
            // and tested in another.
            estimateVehicleChassis = *c;
            designers_.pickIds[0] = c->Chassis_ID;
            showPicked(label, c->Name);
        }
    }
    // The fit is shown at once; an estimate-vehicle pick waits for the panel's ESTIMATE.
    if (fit) designers_.estimateEngineDesign();
}

void DesignPicks::pickEngineForTest(const std::string& button) {
    // Follows the same two-click path as the chassis handler, with the roles swapped: the fit pick
    // goes to the chassis designer and the estimate picks go to the chassis and gearbox designers.
    if (const OpenButton* b = openButton(button)) {
        if (b->kind == Engine) open(Engine, button, b->select);
        return;
    }
    const bool fit = button == "Button_Car_Design_Format_EngineFit_Select";
    const char* label = button == "Button_Car_Design_Format_EngineTest_EngineSelect"
                            ? "Label_Design_Chassis_EstimateVehicle_SelectEngineName"
                        : button == "Button_Car_Design_Format_GearboxTest_EngineSelect"
                            ? "Label_Design_Gearbox_EstimateVehicle_SelectEngineName"
                            : nullptr;
    if (!fit && !label) return;
    const int p = selectedDesign(Engine);
    if (p == 0) return;
    const EngineRecord* e = design(vehicle_.formatEngineList, p);
    if (e) {
        need(sheet_, "Win_View_Parts").hide();
        if (fit) {
            // Here length and width are the engine's own size, to be set against the bay; the
            // chassis handler stores the bay's limits instead.
            chassisFitEngine = *e;
            designers_.pickIds[3] = e->Engine_ID;
            designers_.fitName[0] = e->Name;
            designers_.fitLength[0] = e->length;
            designers_.fitWidth[0] = e->width;
        } else {
            holdTestEngine(*e);
            showPicked(label, e->Name);
        }
    }
    // Runs for the fit check even when the selected row was not a design, so the chassis figures
    // are refreshed with the engine held before.
    if (fit) designers_.estimateChassisDesign();
}

// Writes the record and the designers' id, name and torque in one place, so that they cannot
// describe different engines. The label is left to the caller, since two designers show it in
// different places.
void DesignPicks::holdTestEngine(const EngineRecord& engine) {
    estimateVehicleEngine = engine;
    designers_.pickIds[1] = engine.Engine_ID;
    designers_.estimateEngineName = engine.Name;
    designers_.estimateEngineTorque = engine.torque;
}

void DesignPicks::pickGearboxForTest(const std::string& button) {
    if (const OpenButton* b = openButton(button)) {
        if (b->kind == Gearbox) open(Gearbox, button, b->select);
        return;
    }
    const char* label = button == "Button_Car_Design_Format_Gearbox_VehicleTest_Select"
                            ? "Label_Design_Chassis_EstimateVehicle_SelectGearboxName"
                        : button == "Button_Car_Design_Format_Gearbox_Select_EngineTest"
                            ? "Label_Design_Engine_EstimateVehicle_SelectGearboxName"
                            : nullptr;
    if (!label) return;
    const int p = selectedDesign(Gearbox);
    // Gearboxes have no fit check, so there is nothing to re-estimate and both failure codes can
    // end the method here.
    if (p <= 0) return;
    const GearboxRecord* g = design(vehicle_.formatGearboxList, p);
    if (!g) return;
    // The record and its id in the designers change together, before the chooser closes and the
    // label shows the name.
    estimateVehicleGearbox = *g;
    designers_.pickIds[2] = g->Gearbox_ID;
    need(sheet_, "Win_View_Parts").hide();
    showPicked(label, g->Name);
}

// Opens the chooser for the assisted designers and the torque checker, where possible on the part
// the vehicle already has. It fills the list and selects a row but records no pick. Each branch
// ends with an error window if its list is empty, so the code after them can count on at least one
// design.
void DesignPicks::pickForAssistedDesign(const std::string& button) {
    Kind kind;
    // The kind is that of the design to choose, not of the designer asking: the chassis and
    // gearbox designers and the torque checker choose an engine, and the engine designer chooses a
    // chassis.
    const bool designToEngine = button == "Button_Assisted_Chassis_DesignToSelected" ||
                                button == "Button_Assisted_Gearbox_DesignToSelected" ||
                                button == "Button_GearBox_TorqueChecker_Select";
    if (button == "Button_Design_Assisted_Auto_Chassis" || button == "Button_Assisted_Engine_DesignToSelected")
        kind = Chassis;
    else if (button == "Button_Design_Assisted_Auto_Engine" || designToEngine)
        kind = Engine;
    else if (button == "Button_Design_Assisted_Auto_Gearbox")
        kind = Gearbox;
    else
        return;
    std::size_t size = 0;
    // Starts at the first design and stays there when the vehicle holds no such part or its part
    // is not in the list.
    int p = 1;
    if (designToEngine) {
        // Every engine of the company, those in development too, whatever the sort combo held.
        need<gui::ComboBox>(sheet_, "Combo_Design_Format_Engine_Sort").selectItem(0);
        // Cleared after the sort combo is reset, so the list read next is what remains whatever
        // the combo's change did to it.
        vehicle_.formatEngineList.clear();
        // The bay limits of 9999 keep size from ruling an engine out. The final false lets in
        // designs under development; the choosers for the vehicle itself pass true.
        gd_.retrieveCarFormatEngineID(vehicle_.formatEngineList, "yearbuilt DESC , Name", 9999, 9999, false);
        size = vehicle_.formatEngineList.size();
        if (size == 0) return showEmptyListError(s_.getWord(12734));
    } else if (button == "Button_Assisted_Engine_DesignToSelected") {
        vehicle_.formatChassisList.clear();
        gd_.retrieveCarFormatChassisID(vehicle_.formatChassisList, "YearBuilt DESC, Name ", false);
        size = vehicle_.formatChassisList.size();
        if (size == 0) return showEmptyListError(formatPattern(s_.getWord(1780), 1780, s_.getWord(10844)));
    } else if (kind == Chassis) {
        vehicle_.formatChassisList.clear();
        gd_.retrieveCarFormatChassisID(vehicle_.formatChassisList, "YearBuilt DESC, Name ", true);
        size = vehicle_.formatChassisList.size();
        if (size == 0) return showEmptyListError(formatPattern(s_.getWord(1780), 1780, s_.getWord(10844)));
        // Looks for the vehicle's present chassis so that the list can open on it. An id of -1
        // means none is held and stops the loop before its first step; a match at index 4 gives
        // position 5.
        for (std::size_t i = 0; i < size && vehicle_.vehicleChassis.Chassis_ID != -1; ++i)
            if (vehicle_.formatChassisList[i].Chassis_ID == vehicle_.vehicleChassis.Chassis_ID) {
                p = static_cast<int>(i) + 1;
                break;
            }
    } else if (kind == Engine) {
        vehicle_.formatEngineList.clear();
        // Limits the engines to the bay of the chassis the vehicle holds, unlike the
        // design-to-selected case above.
        gd_.retrieveCarFormatEngineID(vehicle_.formatEngineList, "yearbuilt DESC, Name",
                                      vehicle_.vehicleChassis.ChassisMaxEngineLength,
                                      vehicle_.vehicleChassis.ChassisMaxEngineWidth, true);
        size = vehicle_.formatEngineList.size();
        if (size == 0) return showEmptyListError(s_.getWord(1781));
        for (std::size_t i = 0; i < size && vehicle_.vehicleEngine.Engine_ID != -1; ++i)
            if (vehicle_.formatEngineList[i].Engine_ID == vehicle_.vehicleEngine.Engine_ID) {
                p = static_cast<int>(i) + 1;
                break;
            }
    } else {
        vehicle_.formatGearboxList.clear();
        gd_.retrieveCarFormatGearboxID(vehicle_.formatGearboxList, "YearBuilt DESC, Name ", std::string(), true);
        size = vehicle_.formatGearboxList.size();
        if (size == 0) return showEmptyListError(formatPattern(s_.getWord(1780), 1780, s_.getWord(10846)));
        for (std::size_t i = 0; i < size && vehicle_.vehicleGearbox.Gearbox_ID != -1; ++i)
            if (vehicle_.formatGearboxList[i].Gearbox_ID == vehicle_.vehicleGearbox.Gearbox_ID) {
                p = static_cast<int>(i) + 1;
                break;
            }
    }
    // The list opens on page 1 before the chosen design's page is made current.
    const int count = static_cast<int>(size) / VehicleDesigner::kPageRows + 1;
    // Pointers to the page fields of the chosen kind, so that the steps below serve all three.
    // They point to members of vehicle_, which the draw calls read, so writing through them
    // changes the page drawn.
    int* current = kind == Chassis  ? &vehicle_.formatChassisPage
                   : kind == Engine ? &vehicle_.formatEnginePage
                                    : &vehicle_.formatGearboxPage;
    int* pages = kind == Chassis  ? &vehicle_.formatChassisPageCount
                 : kind == Engine ? &vehicle_.formatEnginePageCount
                                  : &vehicle_.formatGearboxPageCount;
    auto draw = [&] {
        if (kind == Chassis) vehicle_.fillChassisFormatPage();
        else if (kind == Engine) vehicle_.fillEngineFormatPage();
        else vehicle_.fillGearboxFormatPage();
    };
    *pages = count;
    *current = 1;
    draw();
    // The first entry is the kind's normal Select button. The others belong to the tests and the
    // clone and may still be visible from an earlier opening.
    const std::string shown = kSelects[kind].front();
    auto showSelect = [&] {
        for (const std::string& b : kSelects[kind]) need(sheet_, b).setVisible(b == shown);
    };
    // The automatic engine and gearbox choosers open their window before their Select buttons are set.
    const bool windowFirst =
        button == "Button_Design_Assisted_Auto_Engine" || button == "Button_Design_Assisted_Auto_Gearbox";
    if (windowFirst) {
        openPartsWindow(kind);
        showSelect();
    } else {
        showSelect();
        openPartsWindow(kind);
    }
    *current = (p - 1) / VehicleDesigner::kPageRows + 1;
    // Drawn again because the page may have changed, and before the selection, which needs the
    // rows of that page. Position kPageRows is still on page 1, and kPageRows + 1 is on page 2.
    draw();
    // Takes the earlier pages off again, the reverse of selectedDesign: position kPageRows + 1 on
    // page 2 selects row 1.
    need<gui::List>(sheet_, std::string("List_Car_Design_Format_") + kKinds[kind])
        .selectItem(p - VehicleDesigner::kPageRows * (*current - 1));
}

// ---- the summaries' clone ----

void DesignPicks::cloneComponentSliders(const std::string& button) {
    // Each pair holds the summary's clone button, which opens the chooser, and the Select button,
    // which applies the sliders. The pairs stand in Kind order because the loop index is cast to
    // Kind and also indexes kSelects and kKinds.
    const std::pair<const char*, const char*> kinds[3] = {
        {"Button_Design_Chassis_Sum_Clone", "Button_Car_Design_Format_Chassis_Select_Sum"},
        {"Button_Design_Engine_Sum_Clone", "Button_Car_Design_Format_Engine_Select_Sum"},
        {"Button_Design_GearBox_Sum_Clone", "Button_Car_Design_Format_Gearbox_Select_Sum"}};
    for (int k = 0; k < 3; ++k) {
        const Kind kind = static_cast<Kind>(k);
        if (button == kinds[k].first) {
            if (kind == Chassis) vehicle_.formatChassisList.clear();
            if (kind == Engine) vehicle_.formatEngineList.clear();
            if (kind == Gearbox) vehicle_.formatGearboxList.clear();
            // Leaves just the clone's Select button visible, so that confirming leads back into
            // this method and not to a test pick.
            for (const std::string& b : kSelects[k]) need(sheet_, b).setVisible(b == kinds[k].second);
            const bool offered = kind == Chassis  ? vehicle_.openChassisSelector(button)
                                 : kind == Engine ? vehicle_.openEngineSelector(button)
                                                  : vehicle_.openGearboxSelector(button);
            if (!offered) return;
            openPartsWindow(kind);
            need<gui::List>(sheet_, std::string("List_Car_Design_Format_") + kKinds[k]).selectItem(1);
            return;
        }
        if (button != kinds[k].second) continue;
        // Reached by the Select button. Position 0 means no row is selected, so the error sound
        // plays and the chooser stays open; -1 goes on and uses the part the vehicle designer
        // already holds.
        const int p = selectedDesign(kind);
        if (p == 0) {
            s_.playSound("Error");
            return;
        }
        // A row that is a design becomes the vehicle designer's choice and closes the chooser;
        // the sliders are those of the design the vehicle designer then holds.
        if (p > 0) {
            // Turns the position, counted from 1, into an index; selectedDesign has already
            // checked it against the list's size.
            const std::size_t at = static_cast<std::size_t>(p - 1);
            if (kind == Engine) vehicle_.vehicleEngine = vehicle_.formatEngineList[at];
            if (kind == Chassis) vehicle_.vehicleChassis = vehicle_.formatChassisList[at];
            if (kind == Gearbox) vehicle_.vehicleGearbox = vehicle_.formatGearboxList[at];
            need(sheet_, "Win_View_Parts").hide();
        }
        // A design without stored sliders (its row gone) gives zeros, as the store reads it.
        if (kind == Engine) {
            // Each kind has its own slider type and reader, and the id comes from the vehicle
            // designer's record, which is why the assignment above has to come first. An engine
            // also carries its transverse setting, which is passed along separately.
            EngineSliders stored;
            bool transverse = false;
            readStoredEngineSliders(gd_, vehicle_.vehicleEngine.Engine_ID, stored, transverse);
            designers_.applyEngineSliders(stored, transverse);
        } else if (kind == Chassis) {
            ChassisSliders stored;
            readStoredChassisSliders(gd_, vehicle_.vehicleChassis.Chassis_ID, stored);
            designers_.applyChassisSliders(stored);
        } else {
            GearboxSliders stored;
            readStoredGearboxSliders(gd_, vehicle_.vehicleGearbox.Gearbox_ID, stored);
            designers_.applyGearboxSliders(stored);
        }
        // The engine and chassis lists get their normal Select button back.
        if (kind != Gearbox)
            for (const std::string& b : kSelects[k]) need(sheet_, b).setVisible(b == kSelects[k].front());
        s_.playSound("Success");
        return;
    }
}

// The names go in with an empty parent, unlike the contract window's, because this class looks
// them up on the sheet itself.
void appendDesignPickWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* n : {"Button_Car_Design_Format_ChassisFit_Select",
                          "Button_Car_Design_Format_EngineTest_ChassisSelect",
                          "Button_Car_Design_Format_GearboxTest_ChassisSelect",
                          "Button_Car_Design_Format_EngineFit_Select",
                          "Button_Car_Design_Format_EngineTest_EngineSelect",
                          "Button_Car_Design_Format_GearboxTest_EngineSelect",
                          "Button_Car_Design_Format_Gearbox_VehicleTest_Select",
                          "Button_Car_Design_Format_Gearbox_Select_EngineTest", "Panel_Design_Engine",
                          "Panel_Design_Chassis", "Panel_VehicleAndComponentsDesignLeft_Engine",
                          "Panel_VehicleAndComponentsDesignLeft_Chassis",
                          "Panel_VehicleAndComponentsDesignLeft_Gearbox", "Panel_Design_GearBox",
                          "Win_Design_Car_TestRatings", "Button_Design_Car_TestRating_Refresh",
                          "List_Design_CarTestRatings_WarningList", "Label_Design_CarTestRatings_UnitCostVAL"})
        widgets.push_back({"", n});
    for (const char* n : kAssistedButtons) widgets.push_back({"", n});
    // Taken from the same table the handlers use, so a new open button is added to the widget list
    // without a second entry here.
    for (const OpenButton& b : kOpenButtons) widgets.push_back({"", b.name});
}

}  // namespace studio
