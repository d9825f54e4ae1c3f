// The office's chapters of the tutorial that work inside the Mega Manager: giving won
// supply contracts their production, and limiting what automatic production builds.
#include <string>
#include <vector>

#include "app/WordFormat.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "tutorial/TutorialSystem.h"

namespace {

struct Frame {
    const char* frame;
    const char* target;
    const char* label = nullptr;  // a check box's label: the frame spans both
};
struct OfficeStep {
    int step, title, page, body;
    std::vector<Frame> frames;
};

const char* const kRed = "Image_Tutorial_HighlightRed";
const char* const kYellow = "Image_Tutorial_HighlightYellow";
const char* const kGreen = "Image_Tutorial_HighlightGreen";
const char* const kBlue = "Image_Tutorial_HighlightBlue";

const std::vector<OfficeStep>& officeSteps() {
    static const std::vector<OfficeStep> steps = {
        {19000, 18019, 1, 8680, {}},
        {19001, 18019, 2, 8681, {{kRed, "List_MM_Contracts_AssingOverview"}}},
        {19002, 18019, 3, 8682,
         {{kRed, "Label_MM_Contracts_AssingOverview_VehiclesList"},
          {kYellow, "Combo_MM_Contracts_AssingOverview_SetFactoryPull"},
          {kGreen, "Button_MM_Contracts_AssingOverview_Vehicle_ApplyFactoryPull"},
          {kBlue, "Button_MM_Contracts_AssingOverview_Vehicle_CancelContract"}}},
        {19003, 18019, 4, 8683,
         {{kRed, "Label_MM_Contracts_AssingOverview_ChassisList"},
          {kYellow, "Button_MM_Contracts_AssingOverview_Chassis_AddMore_ContractedComponent"}}},
        {19004, 18019, 5, 8684,
         {{kRed, "List_Assign_EngineContracting_UnassignedContracts"},
          {kYellow, "List_Assign_EngineContracting_Factories"},
          {kGreen, "List_Assign_EngineContracting_SelectFactoryInfo"},
          {kBlue, "Button_Assign_EngineContracting_Unassigned_Assign"}}},
        {19005, 18019, 6, 8685,
         {{kRed, "List_Assign_MM_Contracts_AssingOverview_ChassisCurrentlyAssisned"},
          {kYellow, "Button_MM_Contracts_AssingOverview_Chassis_Remove_ContractedComponent"},
          {kGreen, "Button_MM_Contracts_AssingOverview_Chassis_CancelContract"}}},
        {20000, 18020, 1, 8700, {}},
        {20001, 18020, 2, 8701,
         {{kRed, "CheckBox_FactoryAutoProduction_MarqueLimit", "Label_FactoryAutoProduction_MarqueLimit"}}},
        {20002, 18020, 3, 8702,
         {{kRed, "CheckBox_FactoryAutoProduction_RegionLimit", "Label_FactoryAutoProduction_RegionLimit"}}},
        {20003, 18020, 4, 8703,
         {{kRed, "List_FactoryAutoProduction_AvalableVehicles"},
          {kYellow, "List_FactoryAutoProduction_LimitedTo"},
          {kGreen, "Button_FactoryAutoProduction_Add"},
          {kBlue, "Button_FactoryAutoProduction_Remove"}}},
        {20004, 18020, 5, 8704,
         {{kRed, "Button_FactoryAutoProduction_Apply"}, {kYellow, "Button_FactoryAutoProduction_Clear"}}},
    };
    return steps;
}

const OfficeStep* findStep(int step) {
    for (const OfficeStep& row : officeSteps())
        if (row.step == step) return &row;
    return nullptr;
}

}  // namespace

void TutorialSystem::showOfficeStep(int step, gui::Sheet& sheet) {
    prologue(sheet);
    const OfficeStep* row = findStep(step);
    if (!row) return;
    // Titles come from language files that players edit: a bad pattern shows as itself.
    setTitle(sheet, formatPattern(getWord(row->title), row->title, row->page));
    placeBesideWindow(sheet, "Window_MegaManager");
    if (!row->frames.empty()) highlightOfficeStep(step, sheet);
    setTutorialText(getWord(row->body), sheet);
    showTutorialWindow(sheet, false);
}

void TutorialSystem::highlightOfficeStep(int step, gui::Sheet& sheet) {
    const OfficeStep* row = findStep(step);
    if (!row || row->frames.empty()) return;
    for (const Frame& f : row->frames) {
        highlight(sheet, f.frame, f.target);
        if (!f.label) continue;
        gui::Widget* frame = sheet.findWidget(f.frame);
        gui::Widget* box = sheet.findWidget(f.target);
        gui::Widget* label = sheet.findWidget(f.label);
        if (frame && box && label) frame->setSize(box->getWidth() + label->getWidth(), box->getHeight());
    }
    showFramesWindow(sheet);
}
