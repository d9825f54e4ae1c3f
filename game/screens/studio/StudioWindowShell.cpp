// The studio's window housekeeping: window groups set up on first use, the numbered
// hide groups, cascade placement, the upper-panel menus, the Return key's default
// buttons, and the studio's error window.
#include <algorithm>
#include <cmath>

#include "core/MapInfo.h"
#include "core/MapList.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/GameServices.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/TextBox.h"
#include "localization/StudioStartTexts.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/StudioWiring.h"
#include "screens/studio/VehicleDesigner.h"

namespace studio {

namespace {

// A hide group: its windows and panels in order; a name starting with '#' hides the
// group of that number first (by a call of hideWindowGroup).
const std::vector<const char*> kHideGroups[10] = {
    /* 0 */ {"#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8"},
    /* 1 */
    {"Win_Design_Chassis_FrameDim", "Win_Design_Chassis_Suspension", "Win_Design_Chassis_Design",
     "Win_Design_Chassis_Tech", "Win_ChassisSummery", "Win_Design_Car_TestRatings"},
    /* 2 */
    {"Win_Design_Engine_Layout", "Win_Design_Engine_Performance", "Win_Design_Engine_Tech", "Win_Design_Engine_Design",
     "Win_Design_Engine_Assisted", "Win_EngineSummery", "Win_Design_Car_TestRatings"},
    /* 3 */
    {"Win_Design_GearBox_Tech", "Win_Design_GearBox_Design", "Win_Design_GearBox_Specs", "Win_Design_Gearbox_Assisted",
     "Win_GearBoxSummery", "Win_Design_Car_TestRatings"},
    /* 4 */
    {"Win_Design_Start_Auto", "Win_Design_Car_Interior", "Win_Design_Car_Material", "Win_Design_Car_Design",
     "Win_Design_Car_Testing", "Win_Design_Car_Ratings", "Win_CarSummery", "Win_Design_Car_Body_LoadCar"},
    /* 5 */
    {"Panel_BodyDesignLeft", "Panel_BodyDesignBottom_Starter", "Panel_Accessories_Starter", "Panel_Painting_Starter",
     "Win_CarSummery", "Win_Design_Car_Body_LoadCar", "#4", "Panel_Design_Chassis", "Window_CancelConfirm",
     "Panel_VehicleAndComponentsDesignLeft", "Panel_VehicleAndComponentsDesignLeft_Chassis",
     "Panel_VehicleAndComponentsDesignLeft_Gearbox", "Panel_VehicleAndComponentsDesignLeft_Engine",
     "Panel_Design_Engine", "Panel_Design_GearBox", "Panel_Design_Car", "Panel_VehicleAndComponentsDesignLeft_Vehicle",
     "Window_CancelConfirm", "Win_Design_Chassis_DesignPicker", "Win_Design_Engine_DesignPicker",
     "Win_Design_Gearbox_DesignPicker", "Win_Design_Auto_DesignPicker", "Win_Design_Chassis_Assisted",
     "Win_Design_Engine_Assisted", "Win_Design_Gearbox_Assisted", "Win_Design_Auto_Assisted", "Win_Design_Start_Auto",
     "Win_Design_Start_Engine", "Win_Design_Start_Chassis", "Win_Design_Start_Gearbox", "Win_BuildComponentMenu",
     "Win_Design_Car_Body_MeshSelector", "Win_Design_Car_Body_Predesigns", "Win_Design_Car_TestRatings"},
    /* 6 */
    {"Win_Design_Car_Body_LoadCar", "Panel_BodyDesignBottom_Starter", "Panel_Accessories_Starter",
     "Panel_Painting_Starter"},
    /* 7 */
    {"Win_Design_Auto_DesignPicker", "Win_Design_Gearbox_DesignPicker", "Win_Design_Engine_DesignPicker",
     "Win_Design_Chassis_DesignPicker"},
    /* 8 */ {"#1", "#2", "#3", "#4"},
    /* 9 */ {"Win_Mod_Vehicles", "Win_Mod_Parts"},
};

// The Return key: a focused window and the default button it clicks; several buttons:
// the first visible one (the confirmation windows show only the button that applies).
struct DefaultButton {
    // Compared with the focused window's getName() as a whole string, so it has to match exactly.
    const char* window;
    // The order counts where there are several: Window_DeleteConfirm with its second and third
    // buttons showing clicks Button_DeleteConfirm_EndProduction.
    std::vector<const char*> buttons;
};
// Searched from the top until a window name matches, so a second row for the same window would not
// be reached.
const DefaultButton kDefaultButtons[] = {
    {"Window_TutorialNormal", {"Button_TutorialStuff_TutorialNormalGo"}},
    {"Window_SaveGameAs", {"Button_SaveGameAs_Save"}},
    {"Window_OKConfirmation", {"Button_OKConfirmation"}},
    {"Win_ChassisSummery", {"Button_Design_Chassis_Sum_Apply"}},
    {"Win_EngineSummery", {"Button_Design_Engine_Sum_Apply"}},
    {"Win_GearBoxSummery", {"Button_Design_GearBox_Sum_Apply"}},
    {"Win_CarSummery", {"Button_Design_Car_Sum_Apply"}},
    {"Win_Design_Auto_Assisted", {"Button_Assisted_Auto_BuildIt"}},
    {"Win_Design_Gearbox_Assisted", {"Button_Assisted_Gearbox_Build_It"}},
    {"Win_Design_Engine_Assisted", {"Button_Assisted_Engine_Build_It"}},
    {"Win_Design_Car_Body_MeshSelector", {"Button_Car_DesignBody_MeshSelector_Select"}},
    {"Win_Design_Car_Body_LoadCar", {"Button_LoadCar"}},
    {"Window_DeleteConfirm",
     {"Button_DeleteConfirm_ModComponent", "Button_DeleteConfirm_EndProduction", "Button_DeleteConfirm_SavedCar"}},
    {"Window_CancelConfirm",
     {"Button_CancelConfirm_DeleteChassis", "Button_CancelConfirm_DeleteEngine", "Button_CancelConfirm_DeleteGearbox",
      "Button_CancelConfirm_DeleteVehicle"}},
};

// The assisted chassis estimate's rating labels as the chassis group captions them: label,
// word, a colon after it, and the player's font offset.
struct RatingCaption {
    const char* label;
    // Number handed to getWord; a colon, if asked for, is appended to the word that comes back.
    int word;
    bool colon;
    // Goes to setText inverted, as its last argument: true here passes false there.
    bool withOffset;
};
// The labels are looked up in a set-up step of group 7, so a name the sheet lacks stops that group
// at this step until a later request succeeds.
const RatingCaption kAssistedChassisRatingCaptions[] = {
    {"Label_Assisted_Chassis_EST_DesignReq", 770, false, false},
    {"Label_Assisted_Chassis_EST_ManuReq", 771, false, false},
    {"Label_Assisted_Chassis_ETS_OverallRating", 667, true, true},
    {"Label_Assisted_Chassis_ETS_StrengthRating", 900, true, true},
    {"Label_Assisted_Chassis_ETS_ComfortRating", 776, false, false},
    {"Label_Assisted_Chassis_ETS_PerformanceRating", 668, true, false},
    {"Label_Assisted_Chassis_ETS_DependableRating", 676, true, true},
};

// At these tutorial steps Button_Design_Cancel does not close the design menu; see
// hideUpperPanelMenus.
bool designMenuStep(int step) { return step == 102 || step == 107 || step == 111 || step == 152; }

// The window groups whose first set-up step gives their windows their words.
const std::pair<unsigned, void (*)(const ui::TextContext&, gui::Sheet&)> kGroupTextWalks[] = {
    {4, ui::localizeVehicleStartWindows},
    {5, ui::localizeGearboxStartWindows},  {6, ui::localizeEngineStartWindows},
    {7, ui::localizeChassisStartWindows},  {8, ui::localizeChassisDesignWindows},
};

}  // namespace

// Appends a step to a group's list, which initWindowGroup runs in the order of these calls. Groups
// go from 1 to 15, so a step for group 0 or 16 is dropped silently. A step added while its group
// is marked ready does not run, because initWindowGroup then returns at once.
void StudioScreen::addWindowGroupStep(unsigned group, std::function<void(gui::Sheet&)> step) {
    if (group < 1 || group > 15) return;
    groupSteps_[group].push_back(std::move(step));
}

// The range test comes first, so an unknown number gives false without being used as an index.
bool StudioScreen::windowGroupReady(unsigned group) const { return group >= 1 && group <= 15 && groupReady_[group]; }

// Runs the group's steps on request and does nothing once the group is ready. Without a sheet it
// returns before touching the progress, so a call made after the sheet exists still begins at the
// first open step. A group without steps becomes ready straight away.
void StudioScreen::initWindowGroup(unsigned group) {
    if (group < 1 || group > 15 || groupReady_[group] || !sheet_) return;
    // Held by reference while the steps run, so a step must not add another step to its own group:
    // growing the vector could move the function that is being executed.
    const std::vector<std::function<void(gui::Sheet&)>>& steps = groupSteps_[group];
    // Progress is kept per step: a step that throws (a sheet without one of its widgets)
    // is retried on the next request, and the steps before it are not run twice.
    for (std::size_t& done = groupProgress_[group]; done < steps.size(); ++done) {
        try {
            // The count goes up after the step has returned. With five steps and a throw in the
            // one at index 3, progress stays at 3 and the next request starts there again.
            steps[done](*sheet_);
        } catch (const gui::Exception& e) {
            logGuiException(e);
            return;
        }
    }
    // Reached when no step is left, so the texts are fitted after the steps have written them. A
    // step that throws leaves both the fitting and the ready flag to the later request that
    // completes the group.
    s_.fitSheetTexts(sheet_.get());
    groupReady_[group] = true;
}

// Adds two steps: one pumps a window message, the other does the block's work and gives its
// buttons their held click handlers back. As the pump is a step of its own, a failed work step is
// retried without it. The work may then run a second time, so it must bear repeating. An empty
// work is allowed and leaves just the binding.
void StudioScreen::addDesignGroupBlock(unsigned group, std::function<void(gui::Sheet&)> work,
                                       std::vector<std::string> clicks) {
    addWindowGroupStep(group, [this](gui::Sheet&) { s_.pumpWindowMessage(); });
    // Copied here before the next statement moves clicks away; holdDesignWindowClicks reads this
    // list to know whose handlers to take.
    heldClickButtons_.insert(heldClickButtons_.end(), clicks.begin(), clicks.end());
    addWindowGroupStep(group, [this, work = std::move(work), clicks = std::move(clicks)](gui::Sheet& sh) {
        // Every button is found before any is bound, so a retry binds none twice.
        std::vector<gui::Widget*> buttons;
        for (const std::string& name : clicks) buttons.push_back(&need(sh, name));
        if (work) work(sh);
        for (std::size_t i = 0; i < clicks.size(); ++i)
            for (const gui::EventHandler& h : heldClicks_[clicks[i]])
                buttons[i]->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, h);
    });
}

// Takes the handlers bound so far and stores them until the groups are set up. It has to run after
// the areas have bound theirs and before a group that uses them is initialised, because the steps
// read heldClicks_ and heldEvents_ when they run, not when they are registered.
void StudioScreen::holdDesignWindowClicks() {
    // Several areas answer one of these buttons, in the order they bound their handlers
    // (the way cleared, then the window opened and filled, then the tutorial's page); the
    // group binds them again in that order.
    heldClicks_.clear();
    // A name listed twice would be taken twice, with the second result replacing the first, so a
    // button belongs in one block's click list and no other.
    for (const std::string& name : heldClickButtons_)
        heldClicks_[name] = need(*sheet_, name).takeWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_CLICK);
    heldEvents_.clear();
    // The key pairs the widget's name with an event number, so one widget can have several events
    // held side by side. kHeldChange marks the changed event, which goes through the kind-event
    // calls instead of the widget-event ones.
    for (const auto& key : heldEventKeys_) {
        gui::Widget& widget = need(*sheet_, key.first);
        heldEvents_[key] = key.second == kHeldChange ? widget.takeKindEventHandlers(gui::KIND_EVENT_CHANGED)
                                                     : widget.takeWidgetEventHandlers(key.second);
    }
}

// Like the binding in addDesignGroupBlock, but for a single widget and a chosen event, and with no
// pump step before it. The handlers must be in heldEvents_ by the time the step runs; a key
// without an entry binds nothing.
void StudioScreen::addHeldHandlerStep(unsigned group, std::string button, int event) {
    heldEventKeys_.emplace_back(button, event);
    // The step keeps its own copy of the key, because heldEventKeys_ grows with later calls and a
    // reference into it could dangle.
    addWindowGroupStep(group, [this, key = heldEventKeys_.back()](gui::Sheet& sh) {
        gui::Widget& widget = need(sh, key.first);
        for (const gui::EventHandler& h : heldEvents_[key]) {
            if (key.second == kHeldChange)
                widget.addKindEventHandler(gui::KIND_EVENT_CHANGED, h);
            else
                widget.addWidgetEventHandler(key.second, h);
        }
    });
}

// Bundles the look-ups the localising functions need. The lambdas capture this and do their work
// when called, so settings and map are read at that moment and the context must not outlive the
// screen.
ui::TextContext StudioScreen::textContext() {
    ui::TextContext c;
    c.word = [this](int id) { return s_.getWord(id); };
    c.fontName = [this](int type, int size, bool withoutOffset) { return s_.getFontName(type, size, withoutOffset); };
    c.fontSizeOffset = [this] { return s_.settings().fontSizeOffset; };
    c.customLayout = [this] { return customLayout(); };
    c.pumpWindowMessage = [this] { s_.pumpWindowMessage(); };
    // A map without region names has the six standard ones; one naming fewer shows the
    // "not available" word for the rest.
    c.regionName = [this](int k) {
        // k counts from 0 while regionNameOf is given numbers from 1, so k = 0 asks for region 1.
        // Without services, a map or names on it, k indexes the standard words directly, and at()
        // throws for a k outside that table.
        const MapInfo* map = data_.services() ? data_.services()->selectedMap() : nullptr;
        if (!map || map->RegionNames.empty()) return s_.getWord(regionWordIds().at(static_cast<std::size_t>(k)));
        return regionNameOf(map, k + 1, s_.getWord(108));
    };
    return c;
}

// Registers the steps by appending them, so a second call would register them twice. The text
// walks go in before the design blocks: in groups 4 to 7 the captions written by the blocks
// therefore come after the walks and stay in place.
void StudioScreen::registerShellGroupSteps() {
    // The capture walk = walk copies the function pointer into the step, which runs after this
    // loop variable is gone.
    for (const auto& [group, walk] : kGroupTextWalks)
        addWindowGroupStep(group, [this, walk = walk](gui::Sheet& sh) { walk(textContext(), sh); });
    registerDesignGroupBlocks();
    // Group 1: the parts window's switch buttons (their handlers held back from entry), the OK
    // confirmation's button, then the parts window's words.
    for (const char* b : {"Button_ViewParts_Chassis", "Button_ViewParts_Engine", "Button_ViewParts_GearBox",
                          "Button_ViewParts_Auto"})
        addHeldHandlerStep(1, b, gui::WIDGET_EVENT_MOUSE_CLICK);
    // The button is looked up inside Window_OKConfirmation, not in the whole sheet, and its click
    // is bound when the group is set up.
    addWindowGroupStep(1, [this](gui::Sheet& sh) {
        need(need<gui::Window>(sh, "Window_OKConfirmation"), "Button_OKConfirmation")
            .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                   [this](const gui::EventArgs&) { guiGuarded([&] { closeOkConfirmation(); }); });
    });
    // The wiring and its portfolio are fetched when the step runs, so they may be created after
    // this registration. If either is absent at that time, the step does nothing and still counts
    // as done.
    addWindowGroupStep(1, [this](gui::Sheet& sh) {
        if (PortfolioView* view = wiring_ ? wiring_->portfolio() : nullptr) view->localizeViewPartsWindows(sh);
    });
}

// Lists the blocks in the order they are to run; within a group, a block that fails holds back
// those after it. One call makes two steps, so group 4's six blocks give it twelve.
void StudioScreen::registerDesignGroupBlocks() {
    // The vehicle's and the engine's assisted windows name their way to the advanced
    // designer over what their localisers wrote.
    auto advancedCaption = [this](std::string button) {
        // The step owns a copy of the button's name, since this helper's argument is gone when the
        // step runs. It must come after the group's text walk, or the localiser would write over
        // word 12609.
        return [this, button](gui::Sheet& sh) { setText(s_, need(sh, button), s_.getWord(12609)); };
    };
    // The vehicle, gearbox and chassis name boxes take design names only (the engine's get
    // theirs at entry).
    auto designNames = [](std::string box) {
        return [box](gui::Sheet& sh) { need<gui::TextBox>(sh, box).setTextInputValidator(isDesignNameChar); };
    };

    // Group 4, the vehicle.
    addDesignGroupBlock(4, nullptr,
                        {"Button_Assisted_Auto_DesignBody", "Button_Assisted_Auto_Ratings",
                         "Button_Assisted_Auto_BuildIt", "Button_Design_Assisted_Auto_Chassis",
                         "Button_Design_Assisted_Auto_Engine", "Button_Design_Assisted_Auto_Gearbox",
                         "Button_Assisted_Auto_SwitchToAdvance"});
    // The block before has already bound this button's clicks; here it gets just its caption, so
    // no click list is passed.
    addDesignGroupBlock(4, advancedCaption("Button_Assisted_Auto_SwitchToAdvance"));
    addDesignGroupBlock(4, nullptr,
                        {"Button_Design_Auto_DesignPicker_Advance", "Button_Design_Auto_DesignPicker_Assisted"});
    addDesignGroupBlock(4, designNames("TextBox_Design_Start_Auto_Name"));
    // One list serves both uses below: the buttons whose names are centred and the buttons whose
    // held clicks are bound.
    const std::vector<std::string> parts = {"Button_Design_Start_Auto_Chassis", "Button_Design_Start_Auto_Engine",
                                            "Button_Design_Start_Auto_Gearbox"};
    // The part buttons' names sit in the middle again, wherever the last design or a kept
    // layout left them.
    addDesignGroupBlock(
        4,
        [parts](gui::Sheet& sh) {
            for (const std::string& b : parts)
                need<gui::TextUser>(sh, b).setVerticalTextAlignment(gui::VerticalTextAlignment::Center);
        },
        parts);
    addDesignGroupBlock(4, nullptr, {"Button_Design_Start_Auto_OK", "Button_Design_Start_Auto_View"});

    // Group 5, the gearbox.
    addDesignGroupBlock(5, designNames("TextBox_Design_GearBox_GearBoxName_Assisted"));
    addDesignGroupBlock(5, nullptr,
                        {"Button_Design_Gearbox_DesignPicker_Advance", "Button_Design_Gearbox_DesignPicker_Assisted"});
    addDesignGroupBlock(5, nullptr,
                        {"Button_Assisted_Gearbox_DesignToSelected", "Button_Assisted_Gearbox_Build_It",
                         "Button_Assisted_Gearbox_Type_Button", "Button_Assisted_Gearbox_Gears_Button",
                         "Button_Assisted_Gearbox_Addons_Button"});
    addDesignGroupBlock(5, [this](gui::Sheet& sh) {
        // The assisted add-ons button shows the picture of the add-on that word 13158 names.
        std::string picture, about;
        // The last argument is the component table to look in, 9 here; StudioWiring passes 2, 3
        // and 7 for its three part buttons.
        data_.getComponentPictureAndAbout(s_.getWord(13158), picture, about, 9);
        // Button images carry the picture's name behind button_, so a picture called gear would
        // need an image button_gear.
        need<gui::Button>(sh, "Button_Assisted_Gearbox_Addons_Button").setImage("button_" + picture);
    });
    addDesignGroupBlock(5, nullptr, {"Button_Assisted_Gearbox_SwitchToAdvance"});
    addDesignGroupBlock(5, designNames("TextBox_Design_Start_Gearbox_Name"));
    addDesignGroupBlock(5, nullptr,
                        {"Button_Design_Design_Start_Gearbox_Switch_To_Combos", "Button_Start_Gearbox_Type_Button",
                         "Button_Start_Gearbox_Gears_Button", "Button_Start_Gearbox_Addons_Button",
                         "Button_Design_Start_Gearbox_View", "Button_Design_Start_Gearbox_OK"});

    // Group 6, the engine.
    addDesignGroupBlock(6, nullptr,
                        {"Button_Design_Engine_DesignPicker_Advance", "Button_Design_Engine_DesignPicker_Assisted"});
    addDesignGroupBlock(6, nullptr,
                        {"Button_Assisted_Engine_DesignToSelected", "Button_Assisted_Engine_Layout_Button",
                         "Button_Assisted_Engine_Cylinder_Button", "Button_Assisted_Engine_Fuel_Button",
                         "Button_Assisted_Engine_Valves_Button", "Button_Assisted_Engine_Induction_Button",
                         "Button_Assisted_Engine_SwitchToAdvance"});
    addDesignGroupBlock(6, advancedCaption("Button_Assisted_Engine_SwitchToAdvance"));
    addDesignGroupBlock(6, nullptr,
                        {"Button_Assisted_Engine_Build_It", "Button_Design_Design_Start_Engine_Switch_To_Combos",
                         "Button_Start_Engine_Layout_Button", "Button_Start_Engine_Cylinder_Button",
                         "Button_Start_Engine_Fuel_Button", "Button_Start_Engine_Valves_Button",
                         "Button_Start_Engine_Induction_Button", "Button_Design_Start_Engine_View",
                         "Button_Design_Start_Engine_OK"});

    // Group 7, the chassis: first the widgets the chassis estimate uses.
    addDesignGroupBlock(7, [](gui::Sheet& sh) { findChassisGroupHandles(sh); });
    addDesignGroupBlock(7, nullptr,
                        {"Button_Design_Chassis_DesignPicker_Advance", "Button_Design_Chassis_DesignPicker_Assisted"});
    // The assisted estimate's rating labels carry their words until an estimate writes its
    // figures beside them.
    addDesignGroupBlock(7, [this](gui::Sheet& sh) {
        // The row for word 667 gives the word, a colon and false as the last argument; the row for
        // 770 gives the bare word and true.
        for (const RatingCaption& c : kAssistedChassisRatingCaptions)
            setText(s_, need(sh, c.label), s_.getWord(c.word) + (c.colon ? ":" : ""), 12, false, !c.withOffset);
    });
    addDesignGroupBlock(7, designNames("TextBox_Assisted_Chassis_ChassisName"));
    addDesignGroupBlock(7, nullptr,
                        {"Button_Assisted_Chassis_DesignToSelected", "Button_Assisted_Chassis_Frame_Button",
                         "Button_Assisted_Chassis_FrontSuspension_Button",
                         "Button_Assisted_Chassis_RearSuspension_Button", "Button_Assisted_Chassis_Drivetrain_Button",
                         "Button_Assisted_Chassis_SwitchToAdvance", "Button_Assisted_Build_It"});
    addDesignGroupBlock(7, designNames("TextBox_Design_Start_Chassis_Name"));
    addDesignGroupBlock(7, nullptr,
                        {"Button_Design_Design_Start_Chassis_Switch_To_Combos", "Button_Start_Chassis_Frame_Button",
                         "Button_Start_Chassis_Drivetrain_Button", "Button_Start_Chassis_FrontSuspension_Button",
                         "Button_Start_Chassis_RearSuspension_Button", "Button_Design_Start_Chassis_View",
                         "Button_Design_Start_Chassis_OK"});
}

// Hides what one row of kHideGroups names, in order, and follows the '#' entries by calling
// itself. Group 0 runs groups 1 to 8, and through 8 it runs 1 to 4 once more. The '#' entries must
// not lead back to their own row, or the calls would not end. Group 9 is not reached from 0 and
// has to be asked for by its number.
void StudioScreen::hideWindowGroup(int group) {
    // Reset ahead of the range test, so even a number outside 0 to 9 starts the window cascade
    // afresh.
    cascade_ = Cascade();
    if (!sheet_ || group < 0 || group > 9) return;
    for (const char* name : kHideGroups[group]) {
        if (name[0] == '#') {
            // For "#4", name + 1 points at "4", which atoi turns into group 4.
            hideWindowGroup(std::atoi(name + 1));
            continue;
        }
        need(*sheet_, name).hide();
        // The picks are cleared at this panel's place in row 5, after the entries before it are
        // hidden and before those after it. designerPanels_ may be null, in which case the panel
        // is just hidden.
        if (group == 5 && std::string(name) == "Panel_VehicleAndComponentsDesignLeft_Engine" && designerPanels_)
            designerPanels_->clearPicks();
    }
    // Also reached through group 0, whose row calls group 6.
    if (group == 6) s_.destroySceneNodeTree("AccessEditorNode");
    if (group == 9) {
        // This panel is not in row 9, so it is hidden here; the lines after it reset the pending
        // vehicle change.
        gui::Widget& setup = need(*sheet_, "Panel_ModCarSetup");
        if (setup.getVisible()) setup.hide();
        // A value above zero is cleared; a negative one stays as it is.
        if (vehicleChange_.value > 0) vehicleChange_.value = 0;
        // The first two figures only; the design start, the one caller, clears the third.
        vehicleChange_.figures[0] = vehicleChange_.figures[1] = 0;
        vehicleChange_.vehicleId = -1;
        need<gui::CheckBox>(*sheet_, "CheckBox_ModVehicle_NewGen_Replace").setChecked(false);
    }
}

// Adds the widget names used by the hide groups to the caller's list. Entries with '#' are group
// numbers, not widgets, and are left out. Repeats are not filtered: Win_Design_Car_TestRatings
// stands in groups 1, 2, 3 and 5 and is added four times.
void appendWindowShellWidgets(std::vector<StudioWidget>& widgets) {
    for (const std::vector<const char*>& group : kHideGroups)
        for (const char* name : group)
            if (name[0] != '#') widgets.push_back({"", name});
    for (const char* name : {"Panel_ModCarSetup", "CheckBox_ModVehicle_NewGen_Replace", "Panel_LightControls"})
        widgets.push_back({"", name});
    // Here the window's name goes into both fields, while the entries above leave the first one
    // empty.
    for (const char* name : tutorialFeatureWindows()) widgets.push_back({name, name});
}

// Lays windows side by side from the left and begins a new row when the next one would not fit.
// cascade_ carries the position from call to call, and hideWindowGroup resets it, so hiding a
// group between two placements restarts the layout.
void StudioScreen::placeWindowCascaded(gui::Window& window) {
    const int w = static_cast<int>(window.getWidth());
    const int h = static_cast<int>(window.getHeight());
    const int viewW = static_cast<int>(s_.viewportWidth());
    const int viewH = static_cast<int>(s_.viewportHeight());
    // Take a 1280 by 720 view, 400 by 300 windows and a start at 205, 75 with rowHeight 0. The
    // first two land at x 205 and 610. For the third, 1015 + 400 + 5 is 1420, so x returns to 205;
    // 75 + 300 + 300 + 40 is 715, which still fits, and y becomes 380.
    if (cascade_.x + w + 5 >= viewW) {
        cascade_.x = 205;
        // The fifth window of that example gives 380 + 300 + 300 + 40 = 1020 against 720, so it is
        // not moved, and the window after it lands at 205, 75.
        if (cascade_.y + cascade_.rowHeight + h + 40 >= viewH) {
            // No room for another row: start over and leave this window where it is.
            cascade_.y = 75;
            cascade_.rowHeight = 0;
            return;
        }
        cascade_.y += cascade_.rowHeight + 5;
    }
    window.setPosition(static_cast<float>(cascade_.x), static_cast<float>(cascade_.y));
    cascade_.x += w + 5;
    // The tallest window decides how far down the next row begins, so that row clears windows of
    // mixed heights.
    if (h > cascade_.rowHeight) cascade_.rowHeight = h;
}

namespace {

// The buttons whose switch back to the vehicle designer keeps its marque.
const char* const kMarqueKeepers[] = {
    "Button_BodyDesign_Finished", "Button_BodyDesign_Cancel", "Button_Car_DesignBody_MeshSelector_Return",
    "Button_Assisted_Auto_SwitchToAdvance", "Button_Design_CarBody_DesignPicker_Predesign",
    "Button_Car_DesignBody_Predesigns_Select", "Button_Design_Car_ADV_DesignBody", "Button_Assisted_Auto_DesignBody",
    "Button_Design_CarBody_DesignPicker_Custom"};

}  // namespace

// Switches the vehicle designer on or off, with the visibility of Panel_Design_Car as its state.
// source is the name of the button that asked; it is passed on to hideUpperPanelMenus and decides
// whether the marque is kept.
void StudioScreen::toggleBodyDesignPanels(const std::string& source) {
    hideUpperPanelMenus(source);
    const char* const vehicle[] = {"Panel_Design_Car", "Panel_VehicleAndComponentsDesignLeft",
                                   "Panel_VehicleAndComponentsDesignLeft_Vehicle"};
    if (need(*sheet_, "Panel_Design_Car").getVisible()) {
        need(*sheet_, vehicle[0]).hide();
        need(*sheet_, "Window_CancelConfirm").hide();
        need(*sheet_, vehicle[1]).hide();
        need(*sheet_, vehicle[2]).hide();
        hideWindowGroup(4);
        return;
    }
    // Group 5 contains the three panels shown at the end, so it has to be hidden first; the other
    // way round would leave the designer closed.
    hideWindowGroup(5);
    if (std::find(std::begin(kMarqueKeepers), std::end(kMarqueKeepers), source) == std::end(kMarqueKeepers))
        need<gui::ComboBox>(*sheet_, "Combo_Design_Car_CarMarquee").selectItem(0);
    for (const char* p : vehicle) need(*sheet_, p).show();
}

// Closes the upper panel's menus, except when Button_Design_Cancel is used in a running tutorial
// at one of designMenuStep's steps: then DesignPanel is shown, the error sound plays and no menu
// is hidden. The step compared is the screen's own tutorialStep_, while tutorialRuns asks the
// services for theirs.
void StudioScreen::hideUpperPanelMenus(const std::string& source) {
    if (source == "Button_Design_Cancel" && tutorialRuns() && designMenuStep(tutorialStep_)) {
        need(*sheet_, "DesignPanel").show();
        s_.playSound("Error");
        return;
    }
    for (const char* menu : {"DesignPanel", "ModPanel", "ContractPanel", "FleetContractPanel", "SellPanel", "ViewPanel"})
        need(*sheet_, menu).hide();
}

// Turns the Return key into a click on the focused window's default button. Nothing happens
// without a sheet, without a visible focused window, for a window that has no row in
// kDefaultButtons, or when none of several buttons is visible.
void StudioScreen::pressFocusedWindowDefaultButton() {
    if (!sheet_) return;
    gui::Window* focused = sheet_->getWindowInFocus();
    if (!focused || !focused->getVisible()) return;
    for (const DefaultButton& d : kDefaultButtons) {
        if (focused->getName() != d.window) continue;
        // A window of one default button presses it as it is; of several, the one shown.
        const bool several = d.buttons.size() > 1;
        for (const char* name : d.buttons) {
            gui::Widget* button = &need(*focused, name);
            if (several && !button->getVisible()) continue;
            gui::EventArgs args;
            // Handlers may read the sender from the arguments, as the switch to the advanced
            // designer does with a.widget->getName(), so a click made here must carry its widget.
            args.widget = button;
            args.button = gui::MB_Left;
            button->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
            // One click ends the search: the handler may have shown or hidden buttons by now, and
            // going on could press a second one.
            return;
        }
        return;
    }
}

// Reached by the button's own click, and by the Return key through the Window_OKConfirmation row
// of kDefaultButtons.
void StudioScreen::closeOkConfirmation() { need(*sheet_, "Window_OKConfirmation").hide(); }

// text is the finished wording, so a caller looks its word up first, as the switch to the advanced
// designer does with word 10070. The notice goes up before the sound, which the caller can leave
// out.
void StudioScreen::showError(const std::string& text, bool sound) {
    showNotice(1221, text);
    if (sound) s_.playSound("Error");
}

// Both have to hold: the tutorial setting is on, and the services report a step other than -1, the
// value for no tutorial running.
bool StudioScreen::tutorialRuns() { return s_.settings().tutorials && s_.tutorialStep() != -1; }

}  // namespace studio
