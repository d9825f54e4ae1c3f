/*
 * Runs two studio dialogs from widget events: one lists vehicles to be turned into a new trim or
 * model year, ended or restarted, the other refits vehicles from the list of the refit window.
 * Picking a row copies that vehicle's parts into the shared VehicleDesigner and clears what an
 * earlier choice left there. In the first dialog, prepareSetup must then choose trim or model year
 * before loadIntoDesigner or quickTrim carries the design over. Both dialogs load modableVehicles,
 * so a row number means something only until the next load. A build reports its result through the
 * designer's lastBuiltCarId, where -1 means nothing was built.
 */
#include "screens/studio/VehicleModificationWindow.h"

#include <algorithm>
#include <functional>

#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/VehicleModificationRules.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/FixedColumns.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/VehicleDesigner.h"

namespace studio {

namespace {

// The order combo's entries and the orders they pick, in the combo's order.
const int kOrderWords[5] = {13941, 132, 2184, 647, 131};
// Paired by index with kOrderWords: entry 3 shows word 647 and sorts by RatingOverallDesc. Moving
// an entry in one array alone would make the combo sort by something other than what it says. The
// length 5 is also written out in vehicleListOrder and reloadActiveVehicles.
const TrimOrder kOrders[5] = {TrimOrder::YearBuiltDesc, TrimOrder::MarqueNewestName, TrimOrder::UnitCostDesc,
                              TrimOrder::RatingOverallDesc, TrimOrder::CarTypeAsc};

// bind gives each of these the same click handler, and appendVehicleModificationWidgets registers
// them from here too. A name added here also needs a branch in modifyVehicleAction, which ignores
// names it doesn't know.
const char* const kActionButtons[] = {
    "Button_ModVehicle_QuickTrim", "Button_ModVehicle_Ok",          "Button_ModVehicle_Gearbox",
    "Button_ModVehicle_Engine",    "Button_ModVehicle_Chassis",     "Button_ModVehicle_EndProduction",
    "Button_ModVehicle_RestartProduction", "Button_ModVehicle_NewTrim", "Button_ModVehicle_NewModelYear"};
// All of these go through refitVehicleAction. The endings matter, since refit compares the full
// names to tell a model year from a trim and a replacement from an addition.
const char* const kRefitButtons[] = {"Button_Refit_ViewVehicle", "Button_Refit_NewModelYear",
                                     "Button_Refit_NewModelYearReplace", "Button_Refit_NewTrim",
                                     "Button_Refit_NewTrimReplace"};
// Blanked together whenever another vehicle is picked or a setup begins, along with the designer's
// three change shares.
const char* const kChangeLabels[] = {"Label_ModVehicle_ChassisModAmount", "Label_ModVehicle_EngineModAmount",
                                     "Label_ModVehicle_GearboxModAmount"};

// The component buttons: the chooser's select button they show and the ones they hide.
struct ComponentChoice {
    const char* button;
    const char* shown;
    std::vector<const char*> hidden;
};
// The order chassis, engine, gearbox is the index k that changeComponent works out from the
// button, and its panel and list arrays follow the same order.
const ComponentChoice kComponentChoices[3] = {
    {"Button_ModVehicle_Chassis", "Button_Car_Design_Format_Chassis_Select",
     {"Button_Car_Design_Format_Chassis_Select_Sum", "Button_Car_Design_Format_ChassisFit_Select",
      "Button_Car_Design_Format_EngineTest_ChassisSelect", "Button_Car_Design_Format_GearboxTest_ChassisSelect"}},
    {"Button_ModVehicle_Engine", "Button_Car_Design_Format_Engine_Select",
     {"Button_Car_Design_Format_Engine_Select_Sum", "Button_Car_Design_Format_EngineFit_Select",
      "Button_Car_Design_Format_EngineTest_EngineSelect", "Button_Car_Design_Format_GearboxTest_EngineSelect"}},
    {"Button_ModVehicle_Gearbox", "Button_Car_Design_Format_Gearbox_Select",
     {"Button_Car_Design_Format_Gearbox_Select_Sum", "Button_Car_Design_Format_Gearbox_VehicleTest_Select",
      "Button_Car_Design_Format_Gearbox_Select_EngineTest"}},
};


// Marks a vehicle out of production; green marks one in production. Both tints appear when a list
// is filled only while the show-discontinued box is checked.
const gui::ColourValue kEnded(0.95f, 0.75f, 0.75f, 1.0f);

// Rounds to the nearest whole number by adding a half and cutting off the fraction: 2.4 becomes 2
// and 2.5 becomes 3.
int completionTime(const CarInfoStruct& car) { return static_cast<int>(car.Completion_Time + 0.5f); }

// Draws a row of a list in another colour.
void recolour(gui::List& list, int line, const gui::ColourValue& colour) {
    // A row outside the list is ignored, so callers can pass a line number remembered from
    // earlier.
    if (line < 0 || line >= static_cast<int>(list.getNumberOfItems())) return;
    gui::ListItem* item = list.getItem(line);
    // Only the colour of the copied segments changes before they are set again, so the row's text
    // and column padding stay as they were.
    std::vector<gui::TextSegment> segments = item->getTextSegments();
    for (gui::TextSegment& t : segments) t.colour = colour;
    item->setText(segments);
}

}  // namespace

// Keeps references only, so the services, data, sheet, screen, view and designer must all outlive
// this object.
VehicleModificationWindow::VehicleModificationWindow(StudioServices& services, GameData& data, gui::Sheet& sheet,
                                                     StudioScreen& screen, PortfolioView& view,
                                                     VehicleDesigner& vehicle)
    : s_(services), data_(data), sheet_(sheet), screen_(screen), view_(view), vehicle_(vehicle) {}

std::string VehicleModificationWindow::word(int id) { return s_.getWord(id); }

void VehicleModificationWindow::setLabel(const std::string& name, const std::string& text, int size) {
    // The text is set before the fitting call, because the fit has to work on the new text and not
    // on the old one.
    gui::Widget& label = need(sheet_, name);
    setText(s_, label, text, size);
    s_.fitTextToWidget(&label);
}

// Shows a message in the shared Win_Design_Error window. The title is a word id, while the text
// comes ready to display. Successes use this window too, so it is the sound that sets them apart
// from errors.
void VehicleModificationWindow::showNotice(int title, const std::string& text, const char* sound) {
    gui::Window& error = need<gui::Window>(sheet_, "Win_Design_Error");
    error.setTitleBarText(word(title), s_.getFontName(1, 14), gui::ColourValue::White);
    setLabel("Label_Win_Design_Error", text);
    s_.fitTextToWidget(&error);
    showWindow(error);
    s_.playSound(sound);
}

void VehicleModificationWindow::showError(const std::string& text, int title) { showNotice(title, text, "Error"); }

// Connects the widgets to this object. The handlers capture this, so the object has to live as
// long as the sheet can fire events, and a second call would add every handler again.
void VehicleModificationWindow::bind() {
    // The inner handler keeps its own copy of f, since the lambda's parameter is gone by the time
    // a click arrives. It passes on the clicked widget's name, which lets several buttons share
    // one method.
    auto click = [this](const std::string& name, std::function<void(const std::string&)> f) {
        need(sheet_, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget->getName()); });
        });
    };
    click("Button_Mod_Auto", [this](const std::string& n) { openVehiclesWindow(n); });
    // Lets the designer start another trim of a vehicle without knowing this window: it calls the
    // hook with the car's id.
    vehicle_.designFurtherTrims = [this](std::int64_t carId) { openForNewTrim(carId); };
    need(sheet_, "CheckBox_VehicleMod_ShowDiscontinued")
        .addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { openVehiclesWindow(a.widget->getName()); });
        });
    for (const char* b : {"Button_VehicleMod_PageLeft", "Button_VehicleMod_PageRight"})
        click(b, [this](const std::string& n) { pageModifiableVehiclesList(n); });
    need(sheet_, "List_LoadModableVehicles").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
        guiGuarded([&] { selectModifiableVehicle(); });
    });
    for (const char* b : kActionButtons) click(b, [this](const std::string& n) { modifyVehicleAction(n); });
    // The parts window answers the confirmation for parts; the vehicle list's is answered here.
    click("Button_DeleteConfirm_EndProduction", [this](const std::string&) {
        // The confirm window and its button are shared, so the click counts here only while
        // modifyKind says the vehicle list is the active one.
        if (view_.modifyKind == 1) confirmEndProduction();
    });
    need(sheet_, "List_Refit_Vehicles").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
        guiGuarded([&] { refitVehicleAction(a.widget->getName()); });
    });
    for (const char* b : kRefitButtons) click(b, [this](const std::string& n) { refitVehicleAction(n); });
}

// ---- the list ----

void VehicleModificationWindow::openVehiclesWindow(const std::string& widget) {
    // These button names belong to the parts side, so the vehicle list is left alone for them.
    const bool panelButton = widget == "Button_Mod_Chassis" || widget == "Button_Mod_Engine" ||
                             widget == "Button_Mod_GearBox" || widget == "Button_Mod_Cancel";
    if (panelButton) return;
    // The menu button and the discontinued box may load the list at any time. Another sender, such
    // as the order combo, may do so only once the vehicle window has become the active one and set
    // modifyKind to 1.
    if (widget != "Button_Mod_Auto" && widget != "CheckBox_VehicleMod_ShowDiscontinued" && view_.modifyKind != 1)
        return;
    gui::CheckBox& ended = need<gui::CheckBox>(sheet_, "CheckBox_VehicleMod_ShowDiscontinued");
    // A replace choice made for an earlier vehicle must not carry over to the next one.
    need<gui::CheckBox>(sheet_, "CheckBox_ModVehicle_NewGen_Replace").setChecked(false);
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableVehicles");
    list.clearItems();
    modableVehicles.clear();
    // A confirmation asked before the list changed no longer knows its vehicle.
    pendingEndId_ = -1;
    setLabel("Label_ModVehicleAmount", std::string());
    // The vehicle designer starts empty: a modification is chosen here.
    vehicle_.vehicleChassis.Chassis_ID = vehicle_.vehicleEngine.Engine_ID = vehicle_.vehicleGearbox.Gearbox_ID = -1;
    // Closes group 4 before the list is loaded. The group is set up again further down, and only
    // if there is a vehicle to show.
    screen_.hideWindowGroup(4);
    if (vehicle_.baseCarImage > 0) vehicle_.baseCarImage = 0;
    // Together with the part ids of -1, this leaves the designer with no base vehicle.
    // loadIntoDesigner and quickTrim refuse to go on until a row has been picked and its parts
    // loaded.
    vehicle_.baseCarId = -1;
    vehicle_.baseCarMonthsLeft = vehicle_.baseCarCompletionTime = vehicle_.baseCarDesignReq = 0;
    for (const char* p : {"Panel_Design_Car", "Window_CancelConfirm", "Panel_VehicleAndComponentsDesignLeft",
                          "Panel_VehicleAndComponentsDesignLeft_Vehicle"})
        need(sheet_, p).hide();
    gui::Window& window = need<gui::Window>(sheet_, "Win_Mod_Vehicles");
    window.setTitleBarText(word(513), s_.getFontName(1, 14), gui::ColourValue::White);
    gui::ComboBox& order = need<gui::ComboBox>(sheet_, "Combo_VehicleMod_OrderBy");
    // The combo is filled and its handler bound on the first opening only. Later openings find
    // items in it and keep the order the player chose, and the handler isn't added twice.
    if (order.getNumberOfItems() == 0) {
        setLabel("Label_VehicleMod_OrderBy_Header", word(12529));
        for (int id : kOrderWords) {
            gui::ListTextItem* item = order.createTextItem(word(id), s_.getFontName(1, 12), common::paperTextColour());
            item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL,
                                        [](const gui::EventArgs& a) { scrollListByWheel(a); });
        }
        order.selectItem(0);
        // Bound after the first selection, which therefore loads nothing.
        order.addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { openVehiclesWindow(a.widget->getName()); });
        });
    }
    setLabel("Label_ModVehicleHeader", formatPattern(word(904), 904, word(10842)));
    setLabel("Label_VehicleMod_ShowDiscontinued", word(13841));
    need(sheet_, "ModPanel").hide();
    // The box decides whether ended designs are included and the combo decides the order, so both
    // are read afresh on each load.
    data_.retreiveTrimLists(modableVehicles, ended.getChecked(), vehicleListOrder(sheet_));
    // Whole-number division plus one, so the count is at least 1 even for an empty list. If a page
    // had 40 rows, 45 vehicles would give 45 / 40 + 1 = 2 pages.
    modVehiclesPageCount = static_cast<int>(modableVehicles.size()) / kPageRows + 1;
    modVehiclesPage = 1;
    // With nothing in production the ended designs are listed: the box's handler runs at
    // once, and this call then goes on with the list that run loaded.
    if (modableVehicles.empty() && !ended.getChecked()) ended.setChecked(true);
    // Still empty with ended designs included, so there is nothing to modify. Returning here
    // leaves the window unshown and modifyKind as it was.
    if (modableVehicles.empty()) {
        showError(word(12654));
        return;
    }
    screen_.initWindowGroup(2);
    screen_.initWindowGroup(4);
    showWindow(window, !s_.customLayouts().rnd);
    need(sheet_, "Win_Mod_Parts").hide();
    need(sheet_, "Panel_ModCarSetup").hide();
    // Must follow the load and the page reset, as it draws modableVehicles for the current page.
    fillModableVehiclesList();
    // Set before a row is selected. From here on the order combo may reload the list and the
    // end-production confirmation is answered by this window.
    view_.modifyKind = 1;
    // Row 0 is the heading, so the first vehicle is row 1. Selecting it runs
    // selectModifiableVehicle, which fills in the parts and sets the action buttons.
    if (list.getNumberOfItems() > 1) list.selectItem(1);
    screen_.offerTutorial("CarMod1", 8985, &StudioScreen::TutorialChains::vehicleModRunning,
                          &StudioScreen::TutorialChains::vehicleModOffered);
}

// Opens the list, finds the vehicle and presses New Trim as if the player had done it. Firing the
// real clicks keeps this path the same as the manual one, and it relies on each click finishing
// before the next line runs.
void VehicleModificationWindow::openForNewTrim(std::int64_t carId) {
    need(sheet_, "Button_Mod_Auto").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    std::size_t at = 0;
    while (at < modableVehicles.size() && modableVehicles[at].carId != carId) ++at;
    // Turns a position into a page. With 40 rows to a page, position 43 is on page 43 / 40 + 1 =
    // 2, at row 43 % 40 + 1 = 4. The cap keeps the page within the count when the vehicle wasn't
    // found.
    modVehiclesPage = std::min(static_cast<int>(at) / kPageRows + 1, modVehiclesPageCount);
    fillModableVehiclesList();
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableVehicles");
    const std::size_t row = at % kPageRows + 1;
    // For a vehicle that isn't listed, at equals the list's size and the row lies just past the
    // last one, so nothing is selected. With 45 vehicles and 40 rows to a page that is row 6 of a
    // page holding rows 0 to 5. The New Trim click then reports that no vehicle is chosen.
    if (row < list.getNumberOfItems()) list.selectItem(static_cast<int>(row));
    need(sheet_, "Button_ModVehicle_NewTrim").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
}

// Redraws the current page from modableVehicles without asking the data again. Clearing the list
// drops the selection, so callers that want a row selected must select it afterwards.
void VehicleModificationWindow::fillModableVehiclesList() {
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableVehicles");
    list.clearItems();
    const std::string font = s_.getFontName(2, 12);
    std::vector<std::string> header;
    for (int id : {132, 131, 1395, 840, 123}) header.push_back(word(id));
    std::vector<std::vector<std::string>> rows;
    // Text is made for every vehicle, not just the current page, because the column widths are
    // taken from all rows. The columns therefore keep their place when the page changes.
    for (const TrimListItem& t : modableVehicles)
        rows.push_back({std::to_string(t.yearBuilt) + " " + t.trim + " " + t.name, t.carType,
                        std::to_string(t.carTypeRating), std::to_string(t.overallRating),
                        formatPattern(word(114), 114, std::to_string(static_cast<std::uint32_t>(t.unitCost)))});
    const std::vector<int> widths = fixedColumnWidths(header, rows, font, 4);
    addFixedColumnLine(list, fixedColumnLine(header, widths, font, " |  "), font, false);
    const bool tinted = need<gui::CheckBox>(sheet_, "CheckBox_VehicleMod_ShowDiscontinued").getChecked();
    os::pumpWindowMessage();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int at = static_cast<int>(i);
        if (at < kPageRows * (modVehiclesPage - 1) || at > kPageRows * modVehiclesPage) continue;
        gui::ColourValue colour = gui::ColourValue::White;
        // Colour carries information only when both kinds can be listed. With the box unchecked
        // every row stays white and isCarActive isn't asked.
        if (tinted) colour = data_.isCarActive(modableVehicles[i].carId) ? gui::ColourValue::Green : kEnded;
        addFixedColumnLine(list, fixedColumnLine(rows[i], widths, font, " |  "), font, true, colour);
    }
    os::pumpWindowMessage();
    updateListHorizontalScroll(&list);
    setScrollButtonSize(list.getVScrollBar(), 7, 40);
    showListHorizontalScrollIfNeeded(&list);
    setLabel("Label_VehicleMod_Page", formatPattern(word(13812), 13812, modVehiclesPage, modVehiclesPageCount));
}

// Steps one page and stops at the first and last page. A name that is neither button just redraws
// the current page.
void VehicleModificationWindow::pageModifiableVehiclesList(const std::string& button) {
    if (button == "Button_VehicleMod_PageRight") modVehiclesPage = std::min(modVehiclesPage + 1, modVehiclesPageCount);
    if (button == "Button_VehicleMod_PageLeft") modVehiclesPage = std::max(modVehiclesPage - 1, 1);
    fillModableVehiclesList();
}

// Gives the index into modableVehicles of the selected row, or -1. The line is written only when
// something is selected, so callers start it at -1 and can tell "nothing selected" from "a row
// that is no vehicle".
int VehicleModificationWindow::selectedVehicle(int* line) const {
    const auto selected = need<gui::List>(sheet_, "List_LoadModableVehicles").getSelection();
    if (selected.empty()) return -1;
    const int k = selected.front()->getIndex();
    if (line) *line = k;
    // Row numbers count from 1, so the first page's heading stands for no vehicle.
    const int at = k + kPageRows * (modVehiclesPage - 1) - 1;
    // The upper check covers a row number beyond the loaded vehicles, so a result other than -1
    // can be used as an index at once.
    return at >= 0 && at < static_cast<int>(modableVehicles.size()) ? at : -1;
}

// selectedVehicle with an error message. The message appears only when no row at all is selected;
// the first page's heading gives -1 without one. The caller must pass line as -1, since that is
// what shows that nothing was selected.
int VehicleModificationWindow::chosenVehicle(int& line) {
    const int at = selectedVehicle(&line);
    if (line < 0) showError(word(1788));
    return line < 0 ? -1 : at;
}

void VehicleModificationWindow::showAction(const std::string& button, bool shown) {
    need(sheet_, button).setVisible(shown);
    // The help widget is looked up without being required, so a button that has none can still be
    // shown or hidden here.
    if (gui::Widget* help = sheet_.findWidget(button + "_Help", false)) help->setVisible(shown);
}

// Returns the vehicle's data and, as a side effect, overwrites the designer's chassis, engine and
// gearbox. The car record is read first because it holds the three part ids.
CarInfoStruct VehicleModificationWindow::loadVehicleParts(int carId) {
    CarInfoStruct car;
    data_.reteiveEntireCarData(carId, car);
    data_.retrieveChassisInfoByID(car.Chassis_ID, vehicle_.vehicleChassis);
    data_.retrieveEngineInfoByID(car.Engine_ID, vehicle_.vehicleEngine);
    data_.retrieveGearboxInfoByID(car.Gearbox_ID, vehicle_.vehicleGearbox);
    return car;
}

// The colour is the only thing that differs between calls: selecting a vehicle and preparing a
// setup show the same text in slightly different tints.
void VehicleModificationWindow::showChangeAmount(const gui::ColourValue& colour) {
    gui::TextUser& change = need<gui::TextUser>(sheet_, "Label_ModVehicle_ChangeAmount");
    change.setText(formatPattern(word(12664), 12664, 15), s_.getFontName(1, 12), colour);
    s_.fitTextToWidget(&change);
}

// Runs on each change of selection: decides which actions the vehicle allows, loads its parts into
// the designer, shows them on the component buttons and makes it the base vehicle.
void VehicleModificationWindow::selectModifiableVehicle() {
    const int at = selectedVehicle();
    if (at < 0) return;
    // A copy, so the values stay valid even if a later call reloads modableVehicles.
    const TrimListItem row = modableVehicles[static_cast<std::size_t>(at)];
    const bool active = data_.isCarActive(row.carId);
    const CarInfoStruct car = loadVehicleParts(row.carId);
    const int completion = completionTime(car);
    // Both conditions are needed: a vehicle with months left but a Status of 0 or less doesn't
    // count as in development.
    const bool inDevelopment = completion > 0 && car.Status > 0;
    const bool outsourced = data_.isOutsourcedComponentOrVehicle(4, row.carId);
    const bool licensed = data_.isLicensedVehicle(row.carId);
    const bool newGen = data_.hasNewGen(std::to_string(row.carId)) != 0;
    gui::Widget& setup = need(sheet_, "Panel_ModCarSetup");
    // The setup panel belongs to a choice of trim or model year, so it closes wherever one of
    // those choices is withdrawn.
    auto closeSetup = [&] { setup.hide(); };
    const std::string year = "Button_ModVehicle_NewModelYear", trim = "Button_ModVehicle_NewTrim",
                      restart = "Button_ModVehicle_RestartProduction";
    if (active) {
        showAction("Button_ModVehicle_EndProduction", true);
        showAction(restart, false);
        // An outsourced vehicle offers neither a trim nor a model year. A licensed one that is
        // still in development passes this test and falls to the next branch, which allows a trim.
        if (outsourced || (licensed && !inDevelopment)) {
            showAction(year, false);
            showAction(trim, false);
            closeSetup();
        } else if (inDevelopment) {
            showAction(year, false);
            showAction(trim, true);
            closeSetup();
        } else {
            showAction(year, true);
            showAction(trim, true);
        }
        // Comes after the branches above because it overrides them: a vehicle that already has a
        // successor, or was built in the current year, gets no new model year. The trim button
        // keeps the state it was given.
        if (newGen || row.yearBuilt == screen_.snapshot().currentYear) {
            showAction(year, false);
            closeSetup();
        }
    } else {
        showAction("Button_ModVehicle_EndProduction", false);
        if (outsourced || licensed) {
            showAction(year, false);
            showAction(trim, false);
            // An outsourced or licensed vehicle that has ended can be restarted only if it was
            // still in development.
            showAction(restart, inDevelopment);
            closeSetup();
        } else if (inDevelopment || completion <= -1) {
            showAction(year, false);
            showAction(trim, false);
            showAction(restart, true);
            closeSetup();
        } else {
            showAction(year, true);
            showAction(trim, true);
            showAction(restart, true);
        }
        // Overrides the branches above as in the active case, but without the test on the year: an
        // ended design from this year may still get a new model year.
        if (newGen) {
            showAction(year, false);
            closeSetup();
        }
    }
    gui::Widget& subName = need(sheet_, "TextBox_ModVehicle_CarSubName");
    dynamic_cast<gui::TextUser&>(subName).setText(car.SubName, s_.getFontName(1, 12), common::paperTextColour());
    // One row for each component button. The component value and table number together choose the
    // picture, and the name goes on the label below. The strings are copied from the parts
    // loadVehicleParts has just filled, so that call must come first.
    const struct {
        const char* button;
        const char* label;
        std::string component, name;
        int table;
    } parts[3] = {
        {"Button_ModVehicle_Chassis", "Label_ModVehicle_Chassis", vehicle_.vehicleChassis.Drivetrain,
         vehicle_.vehicleChassis.Name, 2},
        {"Button_ModVehicle_Engine", "Label_ModVehicle_Engine", vehicle_.vehicleEngine.Layout,
         vehicle_.vehicleEngine.Name, 3},
        {"Button_ModVehicle_Gearbox", "Label_ModVehicle_Gearbox", vehicle_.vehicleGearbox.GearboxType,
         vehicle_.vehicleGearbox.Name, 7},
    };
    for (const auto& p : parts) {
        std::string picture, about;
        data_.getComponentPictureAndAbout(p.component, picture, about, p.table);
        gui::Button& button = need<gui::Button>(sheet_, p.button);
        button.setImage("button_" + picture);
        button.setEnabled(true);
        setLabel(p.label, p.name);
    }
    for (const char* l : kChangeLabels) setLabel(l, std::string());
    // Changes made to the previous vehicle's parts don't apply to this one.
    vehicle_.chassisChangeShare = vehicle_.engineChangeShare = vehicle_.gearboxChangeShare = 0;
    vehicle_.modifyChassisPick = false;
    // The full image is kept for now. prepareSetup lowers it if a new model year is chosen.
    vehicle_.baseCarImage = static_cast<float>(row.vehicleImage);
    vehicle_.baseCarId = row.carId;
    showChangeAmount(gui::ColourValue(0.9f, 0.75f, 0.75f, 1));
}

// ---- the actions ----

void VehicleModificationWindow::modifyVehicleAction(const std::string& widget) {
    // Sends each button to its method, and a name that matches none does nothing. New Trim and New
    // Model Year share prepareSetup and differ only in its flag.
    if (widget == "Button_ModVehicle_NewTrim" || widget == "Button_ModVehicle_NewModelYear")
        prepareSetup(widget == "Button_ModVehicle_NewTrim");
    else if (widget == "Button_ModVehicle_Ok")
        loadIntoDesigner();
    else if (widget == "Button_ModVehicle_QuickTrim")
        quickTrim();
    else if (widget == "Button_ModVehicle_Chassis" || widget == "Button_ModVehicle_Engine" ||
             widget == "Button_ModVehicle_Gearbox")
        changeComponent(widget);
    else if (widget == "Button_ModVehicle_EndProduction")
        askEndProduction();
    else if (widget == "Button_ModVehicle_RestartProduction")
        restartProduction();
}

// Moves a running tutorial on to the given step, with its voice and window. Outside a tutorial, or
// at step 14000 or below, it does nothing, so normal use of the buttons is undisturbed.
void VehicleModificationWindow::tutorialHandOff(int step, const char* voice) {
    if (screen_.tutorialStep() <= 14000 || !screen_.tutorialRuns()) return;
    screen_.setTutorialStep(step);
    s_.playTutorialVoice(voice);
    s_.showTutorialStep(step, &sheet_);
}

// Opens the setup panel for a new trim or a new model year. The choice is kept in which widgets
// are visible: loadIntoDesigner reads the trim name box and quickTrim the replace box, so changing
// their visibility elsewhere changes what gets built.
void VehicleModificationWindow::prepareSetup(bool newTrim) {
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableVehicles");
    int line = -1;
    const int at = chosenVehicle(line);
    if (at < 0) return;
    // Done before the designer is set up below. If the selection runs selectModifiableVehicle,
    // that sets baseCarImage to the full value, which would otherwise undo the reduction for a
    // model year.
    list.selectItem(line);
    const TrimListItem row = modableVehicles[static_cast<std::size_t>(at)];
    CarInfoStruct car;
    data_.reteiveEntireCarData(row.carId, car);
    gui::Widget& subName = need(sheet_, "TextBox_ModVehicle_CarSubName");
    dynamic_cast<gui::TextUser&>(subName).setText(car.SubName, s_.getFontName(1, 12), common::paperTextColour());
    // A trim gets a name of its own, while a model year gets the replace box instead. Exactly one
    // of the two groups is visible at a time.
    subName.setVisible(newTrim);
    need(sheet_, "Label_ModVehicle_CarSubName").setVisible(newTrim);
    need(sheet_, "Label_ModVehicle_NewGen_Replace").setVisible(!newTrim);
    need(sheet_, "CheckBox_ModVehicle_NewGen_Replace").setVisible(!newTrim);
    need(sheet_, "Panel_ModCarSetup").show();
    for (const char* l : kChangeLabels) setLabel(l, std::string());
    // Component changes start from nothing for each setup, even when the same vehicle is set up
    // twice.
    vehicle_.chassisChangeShare = vehicle_.engineChangeShare = vehicle_.gearboxChangeShare = 0;
    vehicle_.modifyChassisPick = false;
    vehicle_.baseCarId = row.carId;
    // A new model year keeps four fifths of the model's image.
    vehicle_.baseCarImage = newTrim ? static_cast<float>(row.vehicleImage) : row.vehicleImage * 0.8f;
    showChangeAmount(gui::ColourValue(1, 0.7f, 0.7f, 1));
    if (newTrim)
        tutorialHandOff(14004, "TA_CarMod-5.ogg");
    else
        tutorialHandOff(14002, "TA_CarMod-3.ogg");
}

// The marque argument is filled from the car's Trim field by the caller in this class, and the
// sub-name from SubName, so the two are easily mixed up.
void VehicleModificationWindow::showNames(const std::string& name, const std::string& subName,
                                          const std::string& marque, const std::string& carType) {
    showModelName(name);
    setText(s_, need(sheet_, "TextBox_Design_Car_CarSubName"), subName);
    showMarqueAndType(marque, carType);
}

void VehicleModificationWindow::showModelName(const std::string& name) {
    for (const char* box : {"TextBox_Design_Start_Auto_Name", "TextBox_Design_Car_CarName"})
        setText(s_, need(sheet_, box), name);
    // The assisted box is optional and is skipped when the sheet has none.
    if (gui::Widget* assisted = sheet_.findWidget("TextBox_Design_Car_CarName_Assisted", false))
        setText(s_, *assisted, name);
}

void VehicleModificationWindow::showMarqueAndType(const std::string& marque, const std::string& carType) {
    // Writes the text directly without selecting an entry, so the value shows even if the combo's
    // list doesn't contain it.
    need<gui::ComboBox>(sheet_, "Combo_Design_Car_CarMarquee")
        .setText(marque, s_.getFontName(1, 12), common::boxTextColour(need(sheet_, "Combo_Design_Car_CarMarquee")));
    need<gui::ComboBox>(sheet_, "Combo_Design_Start_Auto_Type")
        .setText(carType, s_.getFontName(1, 12), common::boxTextColour(need(sheet_, "Combo_Design_Start_Auto_Type")));
}

// Moves the selected vehicle and the prepared setup into the designer: marques, sliders, carried
// time, body and names, then one estimate at the end. It runs from the Ok button, and quickTrim
// fires that button for its own build.
void VehicleModificationWindow::loadIntoDesigner() {
    // The ids are -1 until a row has been picked, so this stops a design without a base.
    if (vehicle_.vehicleChassis.Chassis_ID == -1 || vehicle_.vehicleEngine.Engine_ID == -1 ||
        vehicle_.vehicleGearbox.Gearbox_ID == -1) {
        showError(word(1783));
        return;
    }
    int line = -1;
    const int at = chosenVehicle(line);
    if (at < 0) return;
    // During a quick trim the list stays on screen, so the steps that hide this window and show
    // the designer panels are skipped.
    const bool quick = vehicle_.autoBuildInProgress;
    if (!quick) screen_.hideWindowGroup(0);
    const TrimListItem row = modableVehicles[static_cast<std::size_t>(at)];
    CarInfoStruct car;
    data_.reteiveEntireCarData(row.carId, car);
    vehicle_.baseCarCompletionTime = design::carriedCompletionTime(data_.getVehicleCompletionTime(row.carId));
    vehicle_.baseCarDesignReq = car.designreq;
    // The company's name and marques for both marque combos.
    const std::vector<std::string> marques = data_.getCompanyMarques();
    // The assisted and the normal combo get the same entries. Both are emptied first so that a
    // second load doesn't list the marques twice.
    const char* const marqueCombos[] = {"Combo_Design_Car_CarMarquee_Assisted", "Combo_Design_Car_CarMarquee"};
    for (const char* name : marqueCombos) need<gui::ComboBox>(sheet_, name).clearItems();
    s_.pumpWindowMessage();
    for (const char* name : marqueCombos) {
        gui::ComboBox& combo = need<gui::ComboBox>(sheet_, name);
        for (const std::string& m : marques) {
            gui::ListTextItem* item = combo.createTextItem(m, s_.getFontName(2, 12), common::boxTextColour(combo));
            item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL,
                                        [](const gui::EventArgs& a) { scrollListByWheel(a); });
        }
    }
    s_.pumpWindowMessage();
    for (const char* name : marqueCombos) setComboScrollButtonSize(&need<gui::ComboBox>(sheet_, name), 5);
    // Comes after the combos are refilled, because clearing them could take the shown marque with
    // it.
    showMarqueAndType(car.Trim, car.CarType);
    if (!quick) {
        need(sheet_, "Win_Mod_Vehicles").hide();
        for (const char* p : {"Panel_Design_Car", "Panel_VehicleAndComponentsDesignLeft",
                              "Panel_VehicleAndComponentsDesignLeft_Vehicle"})
            need(sheet_, p).show();
    }
    VehicleDesignInputs stored;
    data_.getCarsScrollsForTrim(row.carId, stored);
    // No estimate until this vehicle's months, body and trim are in: one run against what an
    // earlier modification left (a sub-model's months) could withhold the pace and set it to
    // 0.5, and the estimate below would then offer the slider again at 0.5.
    const bool was = vehicle_.estimateSuspended;
    vehicle_.estimateSuspended = true;
    vehicle_.applyStoredInputs(stored, true);
    // Puts back the earlier value instead of false, so a suspension set by a caller stays in
    // force.
    vehicle_.estimateSuspended = was;
    // Needs the stored design pace, so it follows getCarsScrollsForTrim, and it must be in place
    // before the estimate below uses the months.
    vehicle_.baseCarMonthsLeft = design::carriedDesignMonths(completionTime(car), stored.SlidersDesignPace, car.YearBuilt);
    vehicle_.baseCarId = row.carId;
    vehicle_.body().loadStoredBody(row.carId);
    // The box still holds the vehicle's own sub-name if the player hasn't edited it, as
    // prepareSetup fills it for a model year too.
    const std::string subName = need<gui::TextBox>(sheet_, "TextBox_ModVehicle_CarSubName").getText();
    gui::Widget& subBox = need(sheet_, "TextBox_ModVehicle_CarSubName");
    setText(s_, need(sheet_, "TextBox_Design_Car_CarSubName"), subName);
    if (gui::Widget* assisted = sheet_.findWidget("TextBox_Design_Car_CarSubName_Assisted", false))
        setText(s_, *assisted, subName);
    // A visible name box means prepareSetup was called for a trim. This must be read before the
    // box is hidden below, or a trim would be loaded as a model year. For a model year
    // subModelMode is left as it is.
    if (subBox.getVisible()) {
        vehicle_.subModelMode = true;
        vehicle_.baseCarModelYear = car.YearBuilt;
    }
    need(sheet_, "Panel_ModCarSetup").hide();
    subBox.hide();
    // The rebuilt body stands on the room's floor before its aero test.
    if (vehicle_.body().hasBody()) {
        vehicle_.body().alignFloorToBody();
        vehicle_.body().testAerodynamics();
    }
    // The single estimate for the whole load, run once the parts, sliders, months, body and trim
    // mode are all in place.
    vehicle_.estimateVehicleDesign();
    showModelName(car.BaseName);
}

// Builds the new trim or model year in one go by pressing the designer's own buttons, without
// leaving the list. Each step reads what the previous one left in the widgets, so their order
// can't change.
void VehicleModificationWindow::quickTrim() {
    vehicle_.autoBuildInProgress = true;
    // Clears the flag on each way out, including the early returns and an exception. Left set, it
    // would make the next normal load skip showing the designer.
    struct Done {
        VehicleDesigner& v;
        ~Done() { v.autoBuildInProgress = false; }
    } done{vehicle_};
    // The replace box is visible only for a new model year. Its action button goes away so that
    // the same vehicle isn't offered another one.
    if (need(sheet_, "CheckBox_ModVehicle_NewGen_Replace").getVisible())
        showAction("Button_ModVehicle_NewModelYear", false);
    if (vehicle_.vehicleChassis.Chassis_ID == -1 || vehicle_.vehicleEngine.Engine_ID == -1 ||
        vehicle_.vehicleGearbox.Gearbox_ID == -1) {
        showError(word(1783));
        return;
    }
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableVehicles");
    int line = -1;
    // Both failures stop here, but only a missing selection is reported. The line is kept so that
    // the row can be selected again after the list is redrawn.
    if (selectedVehicle(&line) < 0) {
        if (line < 0) showError(word(1788));
        return;
    }
    // Runs loadIntoDesigner, which fills the name, marque and sub-name boxes read for the
    // duplicate check below.
    need(sheet_, "Button_ModVehicle_Ok").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    need(sheet_, "Button_Design_Car_EST_Build").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    const std::string name = need<gui::TextBox>(sheet_, "TextBox_Design_Car_CarName").getText();
    const std::string marque = need<gui::ComboBox>(sheet_, "Combo_Design_Car_CarMarquee").getText();
    const std::string subName = need<gui::TextBox>(sheet_, "TextBox_Design_Car_CarSubName").getText();
    // Checked before the build is fired, so a name already in use ends here with nothing stored.
    if (data_.duplicateNameChecker(name, 0, 0, std::to_string(vehicle_.baseCarModelYear), marque, subName)) {
        showError(formatPattern(word(14863), 14863, word(10842)));
        return;
    }
    const std::int64_t before = vehicle_.lastBuiltCarId;
    // The build has no return value here, so -1 is put in first: if it is still there afterwards,
    // the build was refused. The old id is then restored, as the last real build hasn't changed.
    vehicle_.lastBuiltCarId = -1;
    need(sheet_, "Button_Design_Vehicle_GDC_Build").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    const std::int64_t built = vehicle_.lastBuiltCarId;
    if (built == -1) {
        // Refused: the build's own error window stays and no line is added.
        vehicle_.lastBuiltCarId = before;
        return;
    }
    // The newest design is the one the build just stored.
    TrimListItem added;
    data_.aiGetCarInfoSellingByID(added);
    // Positions count from 1, so with 12 vehicles listed the new one gets index 13. It is added at
    // the end whatever order the combo shows, until the list is next loaded.
    added.index = static_cast<int>(modableVehicles.size()) + 1;
    modableVehicles.push_back(added);
    fillModableVehiclesList();
    // The redraw cleared the selection, so the vehicle the trim was made from is selected again,
    // ready for another.
    if (line >= 0 && line < static_cast<int>(list.getNumberOfItems())) list.selectItem(line);
}

// Opens the chooser for one component. The same chooser serves several tasks, each with its own
// select button, so the one for this task is shown and the others are hidden.
void VehicleModificationWindow::changeComponent(const std::string& button) {
    const int k = button == "Button_ModVehicle_Chassis" ? 0 : button == "Button_ModVehicle_Engine" ? 1 : 2;
    const ComponentChoice& choice = kComponentChoices[k];
    if (k == 0) {
        vehicle_.formatChassisList.clear();
        // Set for the chassis only. selectModifiableVehicle, prepareSetup and selectRefitVehicle
        // clear it again.
        vehicle_.modifyChassisPick = true;
    } else if (k == 1) {
        vehicle_.formatEngineList.clear();
    } else {
        vehicle_.formatGearboxList.clear();
    }
    need(sheet_, choice.shown).show();
    for (const char* h : choice.hidden) need(sheet_, h).hide();
    const bool opened = k == 0   ? vehicle_.openChassisSelector(button)
                        : k == 1 ? vehicle_.openEngineSelector(button)
                                 : vehicle_.openGearboxSelector(button);
    // When the selector doesn't open, the vehicle window stays as it is and the steps for showing
    // the chooser are skipped.
    if (!opened) return;
    screen_.initWindowGroup(12);
    // The upper panel's View menu closes as the view-parts window opens, here on a chooser.
    need(sheet_, "ViewPanel").hide();
    screen_.initWindowGroup(1);
    static const char* const kPanels[3] = {"Panel_ViewParts_ChassisSelect", "Panel_ViewParts_EngineSelect",
                                           "Panel_ViewParts_GearboxSelect"};
    static const char* const kLists[3] = {"List_Car_Design_Format_Chassis", "List_Car_Design_Format_Engine",
                                          "List_Car_Design_Format_Gearbox"};
    showPartsChooser(sheet_, kPanels[k], !s_.customLayouts().rnd);
    gui::List& list = need<gui::List>(sheet_, kLists[k]);
    // Row 0 is skipped and row 1 selected. A list with a single row has nothing to preselect.
    if (list.getNumberOfItems() > 1) list.selectItem(1);
}

// Asks before ending production. Nothing is changed here: the id is remembered and
// confirmEndProduction acts on it.
void VehicleModificationWindow::askEndProduction() {
    gui::Window& confirm = need<gui::Window>(sheet_, "Window_DeleteConfirm");
    // The window also serves components and saved cars, so only the button for this question may
    // stay visible.
    for (const char* b : {"Button_DeleteConfirm_EndProduction", "Button_DeleteConfirm_ModComponent",
                          "Button_DeleteConfirm_SavedCar"})
        need(confirm, b).setVisible(std::string(b) == "Button_DeleteConfirm_EndProduction");
    gui::Widget& notice = need(confirm, "Label_Notice");
    dynamic_cast<gui::TextUser&>(notice).setText(formatPattern(word(1827), 1827), s_.getFontName(1, 12),
                                                 gui::ColourValue(1, 1, 0, 1));
    // Hidden until the check below has answered, so a notice from an earlier question isn't shown
    // for this vehicle.
    notice.hide();
    int line = -1;
    const int at = selectedVehicle(&line);
    if (line < 0 || at < 0) return;
    const int carId = modableVehicles[static_cast<std::size_t>(at)].carId;
    pendingEndId_ = carId;
    // With true as the last argument the call only gives an answer for the notice;
    // confirmEndProduction makes the same call with false to carry the action out.
    notice.setVisible(data_.checkComponentAndRemove(1, carId, 0, true) == -1);
    screen_.initWindowGroup(14);
    showWindow(confirm);
    setLabel("Label_DeleteConfirm", word(3354));
}

// Ends production of the vehicle remembered by askEndProduction, not of whatever row is selected
// now. The selected line only serves to colour the row or to find the place in the list again.
void VehicleModificationWindow::confirmEndProduction() {
    gui::Window& confirm = need<gui::Window>(sheet_, "Window_DeleteConfirm");
    auto closeConfirm = [&] {
        for (const char* b : {"Button_DeleteConfirm_EndProduction", "Button_DeleteConfirm_SavedCar", "Label_Notice"})
            need(confirm, b).hide();
        confirm.hide();
    };
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableVehicles");
    int line = -1;
    selectedVehicle(&line);
    if (line < 0) {
        // The error window sounds the error, and the closed question once more.
        showError(word(1788));
        closeConfirm();
        s_.playSound("Error");
        return;
    }
    // The vehicle the confirmation was asked for, if the list still holds it.
    const std::int64_t asked = pendingEndId_;
    // Cleared as soon as it is read, so a second click on the confirmation finds no vehicle and
    // just closes the window.
    pendingEndId_ = -1;
    const bool listed = std::any_of(modableVehicles.begin(), modableVehicles.end(),
                                    [&](const TrimListItem& t) { return t.carId == asked; });
    if (asked < 0 || !listed) {
        closeConfirm();
        return;
    }
    const bool ended = need<gui::CheckBox>(sheet_, "CheckBox_VehicleMod_ShowDiscontinued").getChecked();
    // Saved now because openVehiclesWindow goes back to page 1.
    const int page = modVehiclesPage;
    data_.checkComponentAndRemove(1, static_cast<int>(asked), 0, false);
    s_.playSound("Success");
    closeConfirm();
    // With ended designs shown the vehicle stays in the list, so recolouring its row is enough and
    // the page and scroll position are kept.
    if (ended) {
        list.selectItem(line);
        recolour(list, line, kEnded);
        return;
    }
    // Only active vehicles are listed, so the ended one has to drop out and the list is loaded
    // again.
    openVehiclesWindow("Button_Mod_Auto");
    const int n = line + kPageRows * (page - 1);
    if (n > kPageRows)
        for (int i = 0; i < (n - 41) / kPageRows + 1; ++i) pageModifiableVehiclesList("Button_VehicleMod_PageRight");
    if (list.getNumberOfItems() == 0) return;
    // The row comes back into view with up to four rows below it.
    common::showRowsBelow(list, line);
    list.selectItem(line);
}

// Puts an ended vehicle back into production. It stays in the loaded list, so the row is only
// recoloured and nothing is reloaded.
void VehicleModificationWindow::restartProduction() {
    gui::List& list = need<gui::List>(sheet_, "List_LoadModableVehicles");
    int line = -1;
    const int at = chosenVehicle(line);
    if (at < 0) return;
    data_.restartDiscontinuedVehicle(modableVehicles[static_cast<std::size_t>(at)].carId);
    s_.playSound("Success");
    list.selectItem(line);
    recolour(list, line, gui::ColourValue::Green);
}

// ---- the refit window ----

VehicleModificationWindow::RefitPart VehicleModificationWindow::refitPart() const {
    // The refit window keeps the part it was opened for in hidden widgets, and this reads them
    // back. k is 0 for chassis, 1 for engine and 2 for gearbox, where gearbox is also the answer
    // if neither of the first two is selected. Text that isn't a number gives id 0.
    RefitPart part;
    part.id = std::atoi(need<gui::TextUser>(sheet_, "Label_Refit_SelectedUnitID_Hidden").getText().c_str());
    part.k = need<gui::RadioButton>(sheet_, "RadioButton_Refit_Chassis_Hidden").getSelected()  ? 0
             : need<gui::RadioButton>(sheet_, "RadioButton_Refit_Engine_Hidden").getSelected() ? 1
                                                                                                : 2;
    return part;
}

std::string VehicleModificationWindow::refitDate() const {
    // No leading zeros: month 7 of 1956 reads 7/1956.
    return std::to_string(refitReadyMonth) + "/" + std::to_string(refitReadyYear);
}

// Returns -1 when no row is selected, and 0 when the row has no entry in the panels' list or there
// are no panels. Row numbers are used unshifted, as this list is matched to refitVehicles from row
// 0.
int VehicleModificationWindow::refitVehicleId() const {
    const auto selected = need<gui::List>(sheet_, "List_Refit_Vehicles").getSelection();
    if (selected.empty()) return -1;
    const std::size_t k = selected.front()->getIndex();
    // Each row is the vehicle the refit window listed there (a vehicle another company builds
    // on the part has no row).
    const DesignerPanels* panels = screen_.designerPanels();
    return panels && k < panels->refitVehicles().size() ? panels->refitVehicles()[k] : 0;
}

// Loads the vehicles in production into modableVehicles and returns the position of carId, or -1
// if it isn't among them. The order comes from the parts window's combo, with the first order as
// fallback. This replaces what the vehicle window loaded, and that window loads its own list again
// when it opens.
int VehicleModificationWindow::reloadActiveVehicles(int carId) {
    modableVehicles.clear();
    gui::ListItem* picked = need<gui::ComboBox>(sheet_, "Combo_ModParts_OrderBy").getSelectedItem();
    const int index = picked && picked->getIndex() >= 0 && picked->getIndex() < 5 ? picked->getIndex() : 0;
    data_.retreiveTrimLists(modableVehicles, false, kOrders[index]);
    for (std::size_t i = 0; i < modableVehicles.size(); ++i)
        if (modableVehicles[i].carId == carId) return static_cast<int>(i);
    return -1;
}

// The list's change event and the buttons both arrive here and act on the selected row. Only -1
// stops here; an id of 0 goes on and is turned away later if no such vehicle is found.
void VehicleModificationWindow::refitVehicleAction(const std::string& widget) {
    const int carId = refitVehicleId();
    if (carId < 0) return;
    if (widget == "Button_Refit_ViewVehicle")
        viewRefitVehicle(carId);
    else if (widget == "List_Refit_Vehicles")
        selectRefitVehicle(carId);
    else
        refit(widget, carId);
}

// Prepares the designer for a refit and shows its cost and date. refit builds from the parts,
// names and sliders set here, so a vehicle has to be selected before its buttons are used.
void VehicleModificationWindow::selectRefitVehicle(int carId) {
    if (reloadActiveVehicles(carId) < 0) return;
    vehicle_.chassisChangeShare = vehicle_.engineChangeShare = vehicle_.gearboxChangeShare = 0;
    vehicle_.modifyChassisPick = false;
    // A modification prepared earlier in the vehicle window would otherwise make the refit
    // the next model year or trim of that other vehicle.
    vehicle_.baseCarId = -1;
    vehicle_.baseCarImage = 0;
    vehicle_.subModelMode = false;
    vehicle_.baseCarMonthsLeft = vehicle_.baseCarCompletionTime = vehicle_.baseCarDesignReq = 0;
    need<gui::CheckBox>(sheet_, "CheckBox_ModVehicle_NewGen_Replace").setChecked(false);
    // Comes after the resets, so the parts of the selected vehicle are the ones left in the
    // designer.
    const CarInfoStruct car = loadVehicleParts(carId);
    showNames(car.BaseName, car.SubName, car.Trim, car.CarType);
    VehicleDesignInputs stored;
    data_.getCarsScrollsForTrim(carId, stored);
    vehicle_.applyStoredInputs(stored, false);
    gui::Widget& noBody = need(sheet_, "Panel_RefitNoBody");
    if (vehicle_.body().loadStoredBody(carId)) {
        // The reliability slider runs the estimate the explanations quote.
        vehicle_.setReliabilityTest(stored.Scroll_TestReli);
        noBody.hide();
        // The labels are read after the reliability setting above has run the estimate; earlier
        // they would still hold the previous vehicle's figures.
        std::string ready = need<gui::TextUser>(sheet_, "Label_Design_Car_ETS_FinishDate_VAL").getText();
        // Joins the date's lines with two spaces so that it fits inside one sentence. The
        // replacement holds no line break, so each pass removes one and the loop ends.
        for (std::size_t at = ready.find('\n'); at != std::string::npos; at = ready.find('\n'))
            ready.replace(at, 1, "  ");
        const std::string cost = need<gui::TextUser>(sheet_, "Label_Design_Car_EST_DesigntCostVAL").getText();
        const std::string text = word(773) + " " + cost + "\n" +
                                 formatPattern(word(14792), 14792, ready) + "\n\n" + word(14797);
        for (const char* label : {"Label_Refit_NewModelYearReplace", "Label_Refit_NewTrimReplace"})
            setText(s_, need(sheet_, label), text, 12, false, true);
        // A vehicle built this year gets an explanation in place of the offer, and both model year
        // buttons disappear. The trim text stays, as a trim is still possible. The buttons are set
        // either way, so they return for an older vehicle.
        const bool thisYear = car.YearBuilt == data_.getCurrentYear(true);
        if (thisYear) setText(s_, need(sheet_, "Label_Refit_NewModelYearReplace"), word(14793), 12, false, true);
        for (const char* b : {"Button_Refit_NewModelYear", "Button_Refit_NewModelYearReplace"})
            need(sheet_, b).setVisible(!thisYear);
        for (const char* label : {"Label_Refit_NewModelYearReplace", "Label_Refit_NewTrimReplace"})
            s_.fitTextToWidget(&need(sheet_, label));
    } else {
        noBody.show();
        setLabel("Label_Refit_NoBodyOnFileBody", word(14796));
    }
    // The preview leaves no body in the room.
    if (vehicle_.body().hasBody()) vehicle_.body().destroyBody();
}

// Builds a new model year or trim of the vehicle on the part in the refit window, either alongside
// the old one or replacing it. Refusals end before anything is built. After a build attempt the
// refit window is opened again, whether or not the build succeeded.
void VehicleModificationWindow::refit(const std::string& button, int carId) {
    // Two independent flags cover the four buttons: Button_Refit_NewTrimReplace gives modelYear
    // false and replace true. Button_Refit_NewTrim gives false for both, so it is named in the
    // check below to tell it from an unknown button.
    const bool modelYear = button == "Button_Refit_NewModelYear" || button == "Button_Refit_NewModelYearReplace";
    const bool replace = button == "Button_Refit_NewModelYearReplace" || button == "Button_Refit_NewTrimReplace";
    if (!modelYear && !replace && button != "Button_Refit_NewTrim") return;
    if (modelYear && data_.hasNewGen(std::to_string(carId)) != 0) {
        showError(formatPattern(word(14782), 14782, refitDate()), 12515);
        return;
    }
    // Applies to replacements only, so a vehicle that already has a replacement waiting can still
    // get an additional trim or model year.
    if (replace && data_.checkRefitDelay(std::to_string(carId))) {
        showError(word(14783), 12515);
        return;
    }
    // The vehicle may have left production since it was listed, and then nothing is built.
    if (reloadActiveVehicles(carId) < 0) return;
    VehicleDesignInputs stored;
    data_.getCarsScrollsForTrim(carId, stored);
    DesignerPanels* panels = screen_.designerPanels();
    // Without a stored body nothing is built; the selection has already said why.
    if (vehicle_.body().loadStoredBody(carId)) {
        // A trim takes the name typed in the refit window. A model year keeps the sub-name that
        // selectRefitVehicle put in the designer's box.
        if (!modelYear)
            setText(s_, need(sheet_, "TextBox_Design_Car_CarSubName"),
                    need<gui::TextBox>(sheet_, "TextBox_Refit_NewTrimNameReplace").getText());
        vehicle_.setReliabilityTest(stored.Scroll_TestReli);
        const std::int64_t before = vehicle_.lastBuiltCarId;
        // The same signal as in quickTrim: if -1 is still there after the build, it was refused
        // and the old id is put back.
        vehicle_.lastBuiltCarId = -1;
        vehicle_.buildVehicleDesign(button);
        // The body was loaded only for this build, so it is removed whether or not the build
        // succeeded.
        if (vehicle_.body().hasBody()) vehicle_.body().destroyBody();
        if (vehicle_.lastBuiltCarId == -1) {
            vehicle_.lastBuiltCarId = before;
        } else {
            refitNewCarId = vehicle_.lastBuiltCarId;
            // The month and year have to be stored before refitDate is called below, as it reads
            // these two fields.
            refitReadyMonth = vehicle_.lastBuiltReadyMonth;
            refitReadyYear = vehicle_.lastBuiltReadyYear;
            const std::string newId = std::to_string(refitNewCarId);
            if (replace) {
                data_.insertPlayerAction(0, word(17084), "", "whiteCheck.png");
                // Links the old vehicle to its replacement together with the date it is ready, so
                // this needs the new id from a finished build.
                data_.refitModelDelayAction(std::to_string(carId), newId, refitReadyMonth, refitReadyYear);
                if (panels) panels->refreshBottomPanel();
            }
            data_.setNewGenerationModelID(std::to_string(carId), newId);
            showNotice(14784, formatPattern(word(14787), 14787, refitDate()), "Success");
        }
    }
    if (panels) {
        // The kinds as the modify menu (4 chassis, 3 engine, 2 gearbox) and the name lookup
        // (2 chassis, 3 engine, 1 gearbox) count them.
        const RefitPart part = refitPart();
        // Both arrays are indexed by part.k. A gearbox has k = 2, so the window is opened with
        // kind 2 and the name looked up with kind 1.
        const int modifyKind[3] = {4, 3, 2}, nameKind[3] = {2, 3, 1};
        panels->openRefitWindow(modifyKind[part.k], part.id, data_.getComponentNameByID(nameKind[part.k], part.id));
    }
    gui::Widget& error = need(sheet_, "Win_Design_Error");
    // The refit window has just been opened over any message shown above, so a visible notice or
    // error is raised again to be seen.
    if (error.getVisible()) dynamic_cast<gui::Window&>(error).bringToFront();
}

// Opens the portfolio view and shows the vehicle there. The view is opened first so that
// viewCarList is searched as the view has it once open.
void VehicleModificationWindow::viewRefitVehicle(int carId) {
    need(sheet_, "Button_View_Auto").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    // Entries count from 1: a vehicle at index 2 gives position 3. The search stops at the first
    // match, and 0 is passed on when the vehicle isn't in the list.
    int position = 0;
    for (std::size_t i = 0; i < view_.viewCarList.size() && position == 0; ++i)
        if (view_.viewCarList[i].Car_ID == carId) position = static_cast<int>(i) + 1;
    view_.showEntry(position);
}

// Usable before the combo exists or has a selection: a missing combo, no picked item or an index
// out of range all give the first order, YearBuiltDesc.
TrimOrder vehicleListOrder(const gui::Sheet& sheet) {
    auto* combo = dynamic_cast<gui::ComboBox*>(sheet.findWidget("Combo_VehicleMod_OrderBy", false));
    gui::ListItem* picked = combo ? combo->getSelectedItem() : nullptr;
    const int index = picked ? picked->getIndex() : -1;
    return kOrders[index >= 0 && index < 5 ? index : 0];
}

// Adds window and widget name pairs for both dialogs. The buttons and change labels come from the
// same arrays that bind and the setup code use, so a name added there is included here without
// further work; other widgets must be added by hand.
void appendVehicleModificationWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* n :
         {"List_LoadModableVehicles", "Combo_VehicleMod_OrderBy", "Label_VehicleMod_OrderBy_Header",
          "CheckBox_VehicleMod_ShowDiscontinued", "Label_VehicleMod_ShowDiscontinued", "Label_ModVehicleHeader",
          "Label_ModVehicleAmount", "Button_VehicleMod_PageLeft", "Button_VehicleMod_PageRight",
          "Label_VehicleMod_Page", "Panel_ModCarSetup", "TextBox_ModVehicle_CarSubName",
          "CheckBox_ModVehicle_NewGen_Replace", "Label_ModVehicle_Chassis", "Label_ModVehicle_Engine",
          "Label_ModVehicle_Gearbox", "Label_ModVehicle_ChangeAmount"})
        widgets.push_back({"Win_Mod_Vehicles", n});
    for (const char* n : kChangeLabels) widgets.push_back({"Win_Mod_Vehicles", n});
    for (const char* n : kActionButtons) widgets.push_back({"Win_Mod_Vehicles", n});
    for (const char* n : kRefitButtons) widgets.push_back({"Win_Mod_Refit", n});
    for (const char* n : {"Label_Refit_NewModelYearReplace", "Label_Refit_NewTrimReplace", "Panel_RefitNoBody",
                          "Label_Refit_NoBodyOnFileBody"})
        widgets.push_back({"Win_Mod_Refit", n});
}

}  // namespace studio
