// The content of window groups 2, 3 and 12 to 15, block by block in the order the groups
// set it up: the words first (group 2 after its title, group 12 after its chassis list),
// then each block's handlers, filters, fonts and fixed lists. The areas bind their handlers
// at entry; the screen holds those named here back until their block binds them.
#include <string>
#include <vector>

#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "localization/StudioDesignerTexts.h"
#include "localization/StudioStartTexts.h"
#include "screens/studio/DesignTrading.h"
#include "screens/studio/DesignTradingTables.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/StudioGroupWindows.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioWiring.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/VehicleDesigner.h"

namespace studio {

namespace groupcontent {

// These are plain ints because held passes its event on as an int, and the events come from two
// different places.
constexpr int kClick = gui::WIDGET_EVENT_MOUSE_CLICK;
constexpr int kPress = gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN;
constexpr int kDone = gui::WIDGET_EVENT_TEXT_DONE;
constexpr int kTyped = gui::WIDGET_EVENT_TEXT_TYPED;
// Unlike the four above, this value is the screen's own and no gui widget event. It stands for a
// change of choice or position, and is used below for lists, combo boxes, radio buttons and scroll
// bars alike.
constexpr int kChange = StudioScreen::kHeldChange;

// A box counts from either side of its pair, stored or other. Group 2 uses this to pick, among the
// filter boxes, those that also need a handler for finished text; the rest get the number filter
// alone.
bool isUnitBox(const std::string& box) {
    for (const trading::UnitPair& p : trading::kUnitPairs)
        if (box == p.stored || box == p.other) return true;
    return false;
}

}  // namespace groupcontent

// Nothing here touches the sheet: the calls only queue steps, which run when their group is set
// up. For that reason the queued lambdas capture this and copies, never a local by reference, and
// they test members such as designTrading_ when they run. The order of the calls within a group is
// the order of its setup, so moving a line moves the work.
void StudioScreen::registerGroupContent() {
    using namespace groupcontent;
    // Placed between blocks, so that a long group setup lets a waiting window message through now
    // and then instead of holding them all until its end.
    auto pump = [this](unsigned group) { addWindowGroupStep(group, [this](gui::Sheet&) { s_.pumpWindowMessage(); }); };
    auto step = [this](unsigned group, std::function<void(gui::Sheet&)> work) { addWindowGroupStep(group, std::move(work)); };
    // Queues one step per widget, all for the same event. The vector is taken by value, so its
    // names can be moved out while a caller's own vector, such as info below, stays whole.
    auto held = [this](unsigned group, std::vector<std::string> widgets, int event) {
        for (std::string& w : widgets) addHeldHandlerStep(group, std::move(w), event);
    };
    // Boxes that show typed text in the normal font, then take a filter (none: the font only).
    auto boxes = [this, step](unsigned group, std::vector<std::string> names, bool font, bool (*filter)(char32_t),
                              bool withoutOffset = false) {
        step(group, [this, names, font, filter, withoutOffset](gui::Sheet& sh) {
            // Every box is looked up before the first one is changed, so a lookup that fails does
            // so before any box of the step has been altered.
            std::vector<gui::TextBox*> found;
            for (const std::string& n : names) found.push_back(&need<gui::TextBox>(sh, n));
            for (gui::TextBox* b : found) {
                // withoutOffset is handed on to getFontName and matters only when font is true.
                if (font) b->setDefaultFont(s_.getFontName(1, 12, withoutOffset));
                // A null filter leaves the box's present validator alone and does not clear it.
                // This is what lets the pairs of calls below set the filter in one step and the
                // font in the next without losing the filter.
                if (filter) b->setTextInputValidator(filter);
            }
        });
    };
    auto unselectable = [step](unsigned group, std::string list) {
        step(group, [list](gui::Sheet& sh) { need<gui::List>(sh, list).setUnselectable(true); });
    };

    // ---- group 2: the trading window and the modify windows ----
    step(2, [this](gui::Sheet& sh) {
        need<gui::Window>(sh, "Win_Mod_Contract")
            .setTitleBarText(s_.getWord(750) + "/" + s_.getWord(13821) + "/" + s_.getWord(13817), s_.getFontName(1, 14),
                             gui::ColourValue::White);
    });
    step(2, [this](gui::Sheet& sh) { ui::localizeContractWindows(textContext(), sh); });
    // The filters, one kind after the other.
    const char* const kinds[] = {"Chassis", "Engine", "GearBox", "Vehicle"};
    // These are parts of widget names, so their spelling and capitals count. Vehicle gives
    // Button_Contract_Vehicle_FilterApply and the box prefix TextBox_Contract_Filer_Vehicle_.
    for (const char* kind : kinds) {
        held(2, {std::string("Button_Contract_") + kind + "_FilterApply"}, kClick);
        const std::vector<std::string> filterBoxes = numericBoxes(std::string("TextBox_Contract_Filer_") + kind + "_");
        // The filter is queued ahead of the text handlers for the same boxes, so those handlers
        // are bound to boxes that already turn other characters away.
        boxes(2, filterBoxes, false, isNumberChar);
        for (const std::string& b : filterBoxes)
            if (isUnitBox(b)) held(2, {b}, kDone);
    }
    pump(2);
    // The trading part is looked for when the step runs, not when it is queued. If there is none
    // by then, the combo box is left as it is.
    step(2, [this](gui::Sheet& sh) {
        if (designTrading_) designTrading_->fillManageTypes(sh);
    });
    // Bound after the types have been filled in, so filling the combo box cannot set its own
    // change handler off.
    held(2, {"Combo_Contract_Manage_Type", "List_Contract_Manage_Models"}, kChange);
    unselectable(2, "List_Contract_Manage_Models");
    held(2, {"Button_Contract_Manage_Status_Info", "Button_Contract_Manage_TerminateContract",
             "Button_Contract_Manage_OrderMore"},
         kClick);
    // The filter judges one character at a time. It cannot rule out an empty box or a badly formed
    // number, so whoever reads the text still has to deal with both.
    boxes(2, {"TextBox_Contract_Manage_OrderMore"}, false, isNumberChar);
    held(2, {"TextBox_Contract_Manage_OrderMore"}, kTyped);
    pump(2);
    held(2, {"Button_Contract_SwitchToChassis", "Button_Contract_SwitchToEngine", "Button_Contract_SwitchToGearbox",
             "Button_Contract_SwitchToVehicle", "Button_Contract_SwitchToManage"},
         kClick);
    pump(2);
    // The radio buttons answer to a change and not to a click, so their handler hears of a choice
    // however it was made.
    held(2, {"RadioButton_Radio_Contract_License", "RadioButton_Radio_Contract_Purchase",
             "RadioButton_Radio_Contract_PlatformSharing"},
         kChange);
    pump(2);
    boxes(2, {"TextBox_Contract_Buy_Amount_Puchase_HowMany"}, false, isNumberChar);
    // Same box as in the step before: the font is added and the number filter stays, since no
    // filter is passed here.
    boxes(2, {"TextBox_Contract_Buy_Amount_Puchase_HowMany"}, true, nullptr);
    held(2, {"TextBox_Contract_Buy_Amount_Puchase_HowMany"}, kTyped);
    held(2, {"Button_Contract_Buy", "Button_Contract_Buy_Purchase"}, kClick);
    pump(2);
    boxes(2, {"TextBox_Contract_NameModel", "TextBox_Contract_Purchase_NameModel"}, false, isModelNameChar);
    boxes(2, {"TextBox_Contract_NameModel", "TextBox_Contract_Purchase_NameModel"}, true, nullptr);
    held(2, {"Button_Contract_NameModel_RandomName", "Button_Contract_Purchase_NameModel_RandomName"}, kClick);
    pump(2);
    held(2, {"Button_Contract_Sell", "Button_Contract_Remove", "Button_Contract_Sell_Purchase",
             "Button_Contract_Sell_Purchase_Remove"},
         kClick);
    // Here font and filter go in with a single step, which leaves the boxes in the same state as
    // the two-step pairs above.
    boxes(2, {"TextBox_Contracting_SigningFee", "TextBox_Contracting_Sell", "TextBox_Contracting_Sell_Purchase"}, true,
          isNumberChar);
    pump(2);
    {
        // Three stems with five endings each make 15 buttons, from
        // Button_Chassis_ModifyChassisInfo_ModPartLow to
        // Button_Gearbox_ModifyGearboxInfo_Redesign. A new ending is bound for all three kinds at
        // once, so it has to exist in all three windows.
        std::vector<std::string> info;
        for (const char* stem : {"Button_Chassis_ModifyChassisInfo_", "Button_Engine_ModifyEngineInfo_",
                                 "Button_Gearbox_ModifyGearboxInfo_"})
            for (const char* b : {"ModPartLow", "ModPartMed", "ModPartHigh", "View", "Redesign"})
                info.push_back(std::string(stem) + b);
        held(2, info, kClick);
    }
    pump(2);
    held(2, {"Button_ModParts_ModPart", "Button_ModParts_EndProduction", "Button_ModParts_Restore",
             "Button_ModParts_Rename", "Button_ModParts_Rename_Cancel", "Button_ModParts_Rename_Confirm"},
         kClick);
    // Both the wiring and its parts modification may be absent when the step runs, so each is
    // tested before use. The order choices go in before the combo box's change handler is bound in
    // the next step.
    step(2, [this](gui::Sheet& sh) {
        if (wiring_ && wiring_->partsModification()) wiring_->partsModification()->fillOrderCombo(sh);
    });
    held(2, {"Combo_ModParts_OrderBy"}, kChange);
    boxes(2, {"TextBox_Design_Modify_RenameComponent_Rename"}, false, isDesignNameChar);
    // The part's new name reads in the fixed size, as the part lists show names.
    boxes(2, {"TextBox_Design_Modify_RenameComponent_Rename"}, true, nullptr, true);
    pump(2);
    held(2, {"Button_ModVehicle_ViewVehicle", "Button_ModVehicle_Ok", "Button_ModVehicle_QuickTrim",
             "Button_ModVehicle_Gearbox", "Button_ModVehicle_Engine", "Button_ModVehicle_Chassis",
             "Button_ModVehicle_EndProduction", "Button_ModVehicle_NewTrim", "Button_ModVehicle_NewModelYear",
             "Button_ModVehicle_RestartProduction"},
         kClick);
    pump(2);
    held(2, {"List_Refit_Vehicles"}, kChange);
    unselectable(2, "List_Refit_Vehicles");
    held(2, {"Button_Refit_ViewVehicle", "Button_Refit_NewModelYear", "Button_Refit_NewModelYearReplace",
             "Button_Refit_NewTrim", "Button_Refit_NewTrimReplace"},
         kClick);
    boxes(2, {"TextBox_Refit_NewTrimNameReplace", "TextBox_ModVehicle_CarSubName"}, false, isDesignNameChar);

    // ---- group 3: the slider summaries and the research teams ----
    step(3, [this](gui::Sheet& sh) { ui::localizeDesignSummaryWindows(textContext(), sh); });
    pump(3);
    std::vector<std::string> chassis = numericBoxes("TextBox_Design_Chassis_", "_Sum");
    // This name lacks the Chassis_ prefix used in the call above, so it is added by hand, three
    // places before the end: A, B, C, D would become A, X, B, C, D. The insert needs a list of at
    // least three names, as end() - 3 must not fall before its start.
    chassis.insert(chassis.end() - 3, "TextBox_Design_Tech_Components_Sum");
    // The same call gives the added box the font and filter of the others, which is why it had to
    // join the list first.
    boxes(3, chassis, true, isNumberChar);
    held(3, {"Button_Design_Chassis_Sum_Apply", "Button_Design_Chassis_Sum_Clone", "Button_Design_Chassis_Sum_LoadDesign",
             "Button_Design_Chassis_Sum_SaveDesign"},
         kClick);
    pump(3);
    boxes(3, {"TextBox_SaveSliders"}, false, isSaveNameChar);
    held(3, {"Button_SliderLoader_LoadSliders", "Button_SliderLoader_DeleteSliders"}, kClick);
    pump(3);
    boxes(3, numericBoxes("TextBox_Design_Engine_", "_Sum"), true, isNumberChar);
    held(3, {"Button_Design_Engine_Sum_Apply", "Button_Design_Engine_Sum_Clone", "Button_Design_Engine_Sum_SaveSliders",
             "Button_Design_Engine_Sum_LoadSliders"},
         kClick);
    pump(3);
    boxes(3, numericBoxes("TextBox_Design_GearBox_", "_Sum"), true, isNumberChar);
    held(3, {"Button_Design_GearBox_Sum_Apply", "Button_Design_GearBox_Sum_Clone",
             "Button_Design_GearBox_Sum_SaveSliders", "Button_Design_GearBox_Sum_LoadSliders"},
         kClick);
    pump(3);
    held(3, {"Button_Design_Car_Sum_Apply", "Button_Design_Car_Sum_Clone", "Button_Design_Car_Sum_SaveDesign",
             "Button_Design_Car_Sum_LoadDesign"},
         kClick);
    boxes(3, numericBoxes("TextBox_Design_Car_", "_Sum"), true, isNumberChar);
    // The vehicle summary shows no body figures of its own: the body's are the body designer's.
    pump(3);
    // Called with the prefix alone, as these boxes carry no _Sum ending like those of the
    // summaries above.
    boxes(3, numericBoxes("TextBox_ResearchTeam_"), true, isNumberChar);
    // A scroll bar has no click of interest here: its handler follows the change of position.
    held(3, {"HScrollBar_ResearchTeam_Chassis", "HScrollBar_ResearchTeam_Engine", "HScrollBar_ResearchTeam_GearBox",
             "HScrollBar_ResearchTeam_Car"},
         kChange);
    held(3, {"Button_ResearchTeam_Apply"}, kClick);

    // ---- group 12: the format lists and the vehicle ratings ----
    auto sortCombo = [this, step](int kind) {
        // kind is captured by value, because the step runs long after this function has returned.
        // Without a vehicle designer the combo box is left unfilled.
        step(12, [this, kind](gui::Sheet&) {
            if (vehicle_) vehicle_->fillFormatSortCombo(kind);
        });
    };
    held(12, {"List_Car_Design_Format_Chassis"}, kChange);
    unselectable(12, "List_Car_Design_Format_Chassis");
    held(12, {"Button_Car_Design_Format_Chassis_PageLeft", "Button_Car_Design_Format_Chassis_PageRight"}, kClick);
    pump(12);
    step(12, [this](gui::Sheet& sh) { ui::localizeCarRatingWindows(studioTextContext(s_), sh); });
    pump(12);
    held(12, {"Button_Car_Design_Format_Chassis_Select", "Button_Car_Design_Format_Chassis_Select_Sum",
              "Button_Car_Design_Format_ChassisFit_Select", "Button_Car_Design_Format_EngineTest_ChassisSelect",
              "Button_Car_Design_Format_GearboxTest_ChassisSelect"},
         kClick);
    pump(12);
    // The kind follows the block it stands in: 0 with the chassis, 1 with the engines and 2 with
    // the gearboxes. The vehicle list at the end of the group gets no sort combo box from here.
    sortCombo(0);
    pump(12);
    held(12, {"Button_Car_Design_Format_Engine_Select", "Button_Car_Design_Format_Engine_Select_Sum",
              "Button_Car_Design_Format_EngineFit_Select", "Button_Car_Design_Format_EngineTest_EngineSelect",
              "Button_Car_Design_Format_GearboxTest_EngineSelect"},
         kClick);
    held(12, {"List_Car_Design_Format_Engine"}, kChange);
    unselectable(12, "List_Car_Design_Format_Engine");
    held(12, {"Button_Car_Design_Format_Engine_PageRight", "Button_Car_Design_Format_Engine_PageLeft"}, kClick);
    pump(12);
    sortCombo(1);
    // This label gets its word in a step of its own after the engine sort choices, apart from the
    // rating windows' words set earlier in the group.
    step(12, [this](gui::Sheet& sh) { setText(s_, need(sh, "Label_Design_Format_Engine_Sort"), s_.getWord(12592)); });
    pump(12);
    held(12, {"List_Car_Design_Format_Gearbox"}, kChange);
    held(12, {"Button_Car_Design_Format_Gearbox_PageLeft", "Button_Car_Design_Format_Gearbox_PageRight"}, kClick);
    unselectable(12, "List_Car_Design_Format_Gearbox");
    held(12, {"Button_Car_Design_Format_Gearbox_Select", "Button_Car_Design_Format_Gearbox_Select_Sum",
              "Button_Car_Design_Format_Gearbox_Select_EngineTest", "Button_Car_Design_Format_Gearbox_VehicleTest_Select"},
         kClick);
    pump(12);
    sortCombo(2);
    pump(12);
    held(12, {"Button_Car_Design_Format_Car_Select"}, kClick);
    held(12, {"List_Car_Design_Format_Car"}, kChange);
    unselectable(12, "List_Car_Design_Format_Car");

    // ---- group 13: the body windows ----
    step(13, [this](gui::Sheet& sh) {
        ui::localizeBodyDesignWindows(studioTextContext(s_), sh);
        // Runs after the body windows' words, so its three captions are the ones that stand if
        // both calls reach the same widget.
        captionBodyPickerAndLoader(s_, sh);
    });
    pump(13);
    held(13, {"Button_SaveCar", "Button_DontCar"}, kClick);
    step(13, [this](gui::Sheet& sh) {
        // This box has its own step because boxes always sets size 12, while the name of a saved
        // body is shown at 14. It is looked up inside its window, not across the whole sheet.
        gui::TextBox& name = need<gui::TextBox>(need<gui::Window>(sh, "Win_Design_Car_Body_SaveCar"), "TextBox_SaveCar");
        name.setDefaultFont(s_.getFontName(1, 14));
        name.setTextInputValidator(isSaveNameChar);
    });
    pump(13);
    held(13, {"Button_Car_DesignBody_MeshSelector_Select", "Button_Car_DesignBody_MeshSelector_Return",
              "Button_Car_DesignBody_MeshSelector_Return_Assisted", "Button_Car_DesignBody_MeshSelector_Load",
              "Button_Car_DesignBody_MeshSelector_Modify"},
         kClick);
    pump(13);
    held(13, {"Button_Design_CarBody_DesignPicker_Predesign", "Button_Design_CarBody_DesignPicker_Custom"}, kClick);
    pump(13);
    held(13, {"List_DesignBody_Predesigns"}, kChange);
    unselectable(13, "List_DesignBody_Predesigns");
    held(13, {"Button_Car_DesignBody_Predesigns_Select", "Button_Car_DesignBody_Predesigns_Modify",
              "Button_Car_DesignBody_Predesigns_Return"},
         kClick);
    pump(13);
    held(13, {"Button_LoadCar", "Button_DeleteCar", "Button_CloseLoader"}, kClick);
    // The saved-body delete confirmation answers the press from here and the click from
    // group 14.
    held(13, {"Button_DeleteConfirm_SavedCar"}, kPress);

    // ---- group 14: the confirmations, the contract request and the build buttons ----
    step(14, [this](gui::Sheet& sh) { ui::localizeContractRequestWindow(studioTextContext(s_), sh); });
    pump(14);
    // Button_DeleteConfirm_SavedCar is named a second time, now for the click. A step names a
    // widget together with an event, so this leaves the press from group 13 as it is.
    held(14, {"Button_DeleteConfirm_ModComponent", "Button_DeleteConfirm_EndProduction", "Button_DeleteConfirm_SavedCar"},
         kClick);
    pump(14);
    held(14, {"Button_ContractRequest_SubmitBid", "Button_ContractRequest_CancelBid",
              "Button_ContractRequest_AssistedDesign"},
         kClick);
    // The bid reads the whole number the text starts with.
    boxes(14, {"TextBox_ContractRequest_Bid"}, false, isNumberChar);
    // Adds only the font; the number filter from the step before remains.
    boxes(14, {"TextBox_ContractRequest_Bid"}, true, nullptr);
    pump(14);
    // The chassis name is the only one of the name boxes here that also gets a font, in the form
    // without the offset. The engine, gearbox and vehicle names below keep the font they have and
    // get the filter alone.
    boxes(14, {"TextBox_Design_Chassis_ChassisName"}, true, isDesignNameChar, true);
    held(14, {"Button_Design_Chassis_GDC_Build"}, kClick);
    boxes(14, {"TextBox_Design_Engine_EngineName"}, false, isDesignNameChar);
    held(14, {"Button_Design_Engine_GDC_Build"}, kClick);
    boxes(14, {"TextBox_Design_GearBox_GearBoxName"}, false, isDesignNameChar);
    held(14, {"Button_Design_Gearbox_GDC_Build"}, kClick);
    // One filter step covers both the vehicle's name and its sub name, and it is queued before the
    // build button's click is bound, as with the other three kinds.
    boxes(14, {"TextBox_Design_Car_CarName", "TextBox_Design_Car_CarSubName"}, false, isDesignNameChar);
    held(14, {"Button_Design_Vehicle_GDC_Build"}, kClick);

    // ---- group 15: the cancel confirmations, the assisted pickers, restarting production ----
    step(15, [this](gui::Sheet& sh) { ui::localizeAssistedSubComponentWindows(studioTextContext(s_), sh); });
    pump(15);
    held(15, {"Button_CancelConfirm_DeleteChassis", "Button_CancelConfirm_DeleteEngine",
              "Button_CancelConfirm_DeleteGearbox", "Button_CancelConfirm_DeleteVehicle"},
         kClick);
    pump(15);
    // StudioGroupWindows::onGearboxAddons answers Button_Assisted_Gearbox_Addon_Select. It sets
    // this group up before it shows the picker window, so the button is no longer held back when
    // the add-on page opens.
    held(15, {"Button_Assisted_Gearbox_Type_Select", "Button_Assisted_Gearbox_Gears_Select",
              "Button_Assisted_Gearbox_Addon_Select"},
         kClick);
    pump(15);
    held(15, {"Button_Assisted_Engine_Layout_Select", "Button_Assisted_Engine_Clyinder_Select",
              "Button_Assisted_Engine_Fuel_Select", "Button_Assisted_Engine_Valve_Select",
              "Button_Assisted_Engine_Induction_Select"},
         kClick);
    pump(15);
    held(15, {"Button_Assisted_Chassis_Frame_Select", "Button_Assisted_Chassis_DriveTrain_Select",
              "Button_Assisted_Chassis_FrontSuspension_Select", "Button_Assisted_Chassis_RearSuspension_Select"},
         kClick);
    pump(15);
    // This group fills no list itself. It only binds the change handler, and the button that acts
    // on the choice follows after it.
    held(15, {"List_RestartProductionSelection"}, kChange);
    unselectable(15, "List_RestartProductionSelection");
    held(15, {"Button_RestartProductionSelection"}, kClick);
}

}  // namespace studio
