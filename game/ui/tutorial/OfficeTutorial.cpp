// The office's tutorial pages: the main tutorial's pages shown in the office, and the
// office's own chapters (the Mega Manager, contract production, automatic production and
// benefits). The office decides which step comes; each step is one row here.
#include <string>
#include <vector>

#include "core/WordFormat.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "tutorial/OfficeTutorialWords.h"
#include "tutorial/TutorialSystem.h"

namespace {

// How a frame takes its place and size from its target.
enum class Shape {
    Plain,         // the target's place and size
    WithLabel,     // a check box and its label: both widths, the box's height
    Pair,          // a label and its value label (name + "VAL"): both widths, the value's height
    PairOwnHeight, // as Pair, with the label's own height
    Stacked,       // the target on top of a second widget: its width, both heights
    Selector,      // the Mega Manager's selectors: 30 in, the combo beside, the next label below
    DoubleHeight,  // the target's width, twice its height + 3
    BenefitKinds,  // the five department buttons side by side
};

// A row that gives just a frame and a target gets Plain from the defaults. WithLabel and Stacked
// also need second, and Selector needs both second and third, because highlightOfficeStep looks
// those names up without checking them for null. Pair and PairOwnHeight need neither, since the
// value label's name is built from target.
struct Frame {
    const char* frame;
    const char* target;
    Shape shape = Shape::Plain;
    const char* second = nullptr;  // label, stacked widget, combo
    const char* third = nullptr;   // the selector's label below
};

// Where the tutorial window goes.
enum class Place { Centred, Beside, MegaManager, CentredThenMegaManager };

// One chapter page. title and body are word ids, looked up when the page is shown, and page is the
// number filled into the title's pattern. framesFromShow is read in the Beside case only: the
// MegaManager case lays its frames whatever the flag says, and CentredThenMegaManager lays none.
struct OfficeStep {
    int step, title, page, body;
    Place place;
    const char* window;  // the chapter's window for Beside
    bool framesFromShow;  // the show operation lays the frames
    std::vector<Frame> frames;
};

// These are names of widgets, one per colour, so a page can hold at most four frames. Using a
// colour twice in one row would move the same widget again, and only the last target would keep
// it.
const char* const kRed = "Image_Tutorial_HighlightRed";
const char* const kYellow = "Image_Tutorial_HighlightYellow";
const char* const kGreen = "Image_Tutorial_HighlightGreen";
const char* const kBlue = "Image_Tutorial_HighlightBlue";
const char* const kMM = "Window_MegaManager";
const char* const kHR = "Window_HR";

using namespace officewords;

// Builds the chapter rows in a fixed order: Mega Manager (1000 to 1013), contracts (19000 on),
// automatic production (20000 on) and benefits (21000 on). Step, page and body are counted from
// the loop index, so step 1004 becomes page 5 with body 9005. Inserting a page in the middle
// therefore shifts the steps and word ids of the pages behind it.
std::vector<OfficeStep> buildSteps() {
    std::vector<OfficeStep> s;
    // The Mega Manager: pages 1 to 13; its closing page repeats page 13.
    for (int step = 1000; step <= 1013; ++step)
        s.push_back({step, kMegaManagerTitle, step == 1013 ? 13 : step - 999, kMegaManagerFirstPage + (step - 1000),
                     step <= 1001 ? (step == 1000 ? Place::CentredThenMegaManager : Place::MegaManager) : Place::Beside,
                     kMM, step != 1000 && step != 1003 && step != 1004, {}});
    // Gives the frame list of a row pushed by the loop above. The reference points into s, so each
    // assignment has to be finished before the next push_back, which may move the rows.
    auto frames = [&s](int step) -> std::vector<Frame>& {
        for (OfficeStep& row : s)
            if (row.step == step) return row.frames;
        // Not reached by the calls below, whose steps 1001 to 1012 all have rows. A new call must
        // name a step the loop has already pushed, or it would write to the row of step 1000.
        return s.front().frames;
    };
    // Each Selector frame needs three widgets: the label, its combo box, and the label of the next
    // selector, whose height closes the frame at the bottom.
    frames(1001) = {{kRed, "Label_MM_SelectCountry", Shape::Selector, "Combo_MM_SelectCountry", "Label_MM_SelectDistrict"},
                    {kYellow, "Label_MM_SelectFactory", Shape::Selector, "Combo_MM_SelectFactory", "Label_MM_SelectBranch"}};
    frames(1005) = {{kRed, "Panel_Calc_AutoControls"}, {kYellow, "Panel_Calc_Employees"}};
    frames(1006) = {{kRed, "CheckBox_Calc_AutoHire"}, {kYellow, "CheckBox_Calc_AutoWage"}, {kBlue, "CheckBox_Calc_AutoSell"}};
    frames(1007) = {{kRed, "CheckBox_Calc_AutoProduce"}};
    frames(1008) = {{kRed, "CheckBox_Calc_AutoRetool"},
                    {kYellow, "CheckBox_Calc_DisablePlatformSharing"},
                    {kBlue, "CheckBox_Calc_AutoBenefits"},
                    {kGreen, "CheckBox_Calc_AutoMarket"}};
    frames(1009) = {{kRed, "CheckBox_Calc_ShowBankruptOffers"}, {kYellow, "CheckBox_Calc_ShipAllEnable"}};
    frames(1010) = {{kRed, "Button_Calc_Fill_All"},
                    {kYellow, "Button_Calc_Wage_All", Shape::DoubleHeight},
                    {kBlue, "Button_Misc_EndProduction"},
                    {kGreen, "Button_Calc_Branch_StopSelling"}};
    frames(1011) = {{kRed, "Button_Calc_Branch_ModCarPrice"},
                    {kYellow, "Button_Calc_Branch_ReplaceModel"},
                    {kBlue, "Button_Calc_Branch_AdjustRacingBudget"},
                    {kGreen, "Button_Calc_Branch_IdleRacing"}};
    frames(1012) = {{kRed, "Button_Misc_IdleFactories"},
                    {kYellow, "Button_Misc_IdleBranches"},
                    {kBlue, "Button_Misc_FactRetool"},
                    {kGreen, "Button_Misc_ManageOutsourced"}};

    // Contract production.
    const std::vector<std::vector<Frame>> contracts = {
        {},
        {{kRed, "List_MM_Contracts_AssingOverview"}},
        {{kRed, "Label_MM_Contracts_AssingOverview_VehiclesList"},
         {kYellow, "Combo_MM_Contracts_AssingOverview_SetFactoryPull"},
         {kGreen, "Button_MM_Contracts_AssingOverview_Vehicle_ApplyFactoryPull"},
         {kBlue, "Button_MM_Contracts_AssingOverview_Vehicle_CancelContract"}},
        {{kRed, "Label_MM_Contracts_AssingOverview_ChassisList"},
         {kYellow, "Button_MM_Contracts_AssingOverview_Chassis_AddMore_ContractedComponent"}},
        {{kRed, "List_Assign_EngineContracting_UnassignedContracts"},
         {kYellow, "List_Assign_EngineContracting_Factories"},
         {kGreen, "List_Assign_EngineContracting_SelectFactoryInfo"},
         {kBlue, "Button_Assign_EngineContracting_Unassigned_Assign"}},
        {{kRed, "List_Assign_MM_Contracts_AssingOverview_ChassisCurrentlyAssisned"},
         {kYellow, "Button_MM_Contracts_AssingOverview_Chassis_Remove_ContractedComponent"},
         {kGreen, "Button_MM_Contracts_AssingOverview_Chassis_CancelContract"}},
    };
    // The bound must equal the number of lists in contracts, as operator[] does not check the
    // index. The first list is empty and i != 0 turns its flag off; giving page 1 a frame means
    // changing both.
    for (int i = 0; i < 6; ++i)
        s.push_back({19000 + i, 18019, i + 1, 8680 + i, Place::Beside, kMM, i != 0, contracts[static_cast<size_t>(i)]});

    // Automatic production.
    const std::vector<std::vector<Frame>> autoProduction = {
        {},
        {{kRed, "CheckBox_FactoryAutoProduction_MarqueLimit", Shape::WithLabel, "Label_FactoryAutoProduction_MarqueLimit"}},
        {{kRed, "CheckBox_FactoryAutoProduction_RegionLimit", Shape::WithLabel, "Label_FactoryAutoProduction_RegionLimit"}},
        {{kRed, "List_FactoryAutoProduction_AvalableVehicles"},
         {kYellow, "List_FactoryAutoProduction_LimitedTo"},
         {kGreen, "Button_FactoryAutoProduction_Add"},
         {kBlue, "Button_FactoryAutoProduction_Remove"}},
        {{kRed, "Button_FactoryAutoProduction_Apply"}, {kYellow, "Button_FactoryAutoProduction_Clear"}},
    };
    // Same pattern with five lists: i = 3 gives step 20003, page 4, body 8703 and the four frames
    // of the add and remove lists.
    for (int i = 0; i < 5; ++i)
        s.push_back({20000 + i, 18020, i + 1, 8700 + i, Place::Beside, kMM, i != 0, autoProduction[static_cast<size_t>(i)]});

    // Benefits, beside the HR window and then the benefit negotiations.
    const std::vector<std::vector<Frame>> benefits = {
        {},
        {{kRed, "Label_HR_EmployeeBenefits", Shape::Pair}, {kYellow, "Label_HR_EmployeeBenefitsPercent", Shape::Pair}},
        {{kRed, "Label_HR_DefinedBenefitFunding", Shape::Pair},
         {kYellow, "Label_HR_DefinedBenefitLiabilities", Shape::Pair},
         {kGreen, "Label_HR_PensionFees", Shape::Pair},
         {kBlue, "Label_HR_PensionBenefits", Shape::Pair}},
        {{kRed, "Button_HR_Pension_Negotiate"}},
        {{kRed, "Button_BenefitNegotiations_Factory", Shape::BenefitKinds},
         {kYellow, "Label_BenefitNegotiations_TotalDirect", Shape::Pair},
         {kGreen, "Label_BenefitNegotiations_SpecDirect", Shape::Pair},
         {kBlue, "Label_BenefitNegotiations_BenfitRateDirect", Shape::PairOwnHeight}},
        {{kRed, "HScrollBar_BenefitNegotiations_BenfitSetRate"},
         {kYellow, "Label_BenefitNegotiations_NewBenfitSetRate", Shape::Pair},
         {kGreen, "Label_BenefitNegotiations_EstimatedPayout", Shape::Pair}},
        {{kRed, "Label_BenefitNegotiations_PensionLiabilities", Shape::Pair},
         {kYellow, "Label_BenefitNegotiations_PensionFunds", Shape::Pair}},
        {{kRed, "Label_BenefitNegotiations_MonthlyPayout", Shape::Pair},
         {kYellow, "Label_BenefitNegotiations_FeesCollected", Shape::Pair},
         {kGreen, "Label_BenefitNegotiations_PensionPercent", Shape::Pair},
         {kBlue, "Label_BenefitNegotiations_FeesPercent", Shape::Pair}},
        {{kRed, "HScrollBar_BenefitNegotiations_SetPensionRate"},
         {kYellow, "Label_BenefitNegotiations_NewPensionPercent", Shape::Stacked, "Label_BenefitNegotiations_NewPensionAmount"},
         {kGreen, "HScrollBar_BenefitNegotiations_SetFeeRate"},
         {kBlue, "Label_BenefitNegotiations_NewFeePercent", Shape::Stacked, "Label_BenefitNegotiations_NewFeeAmount"}},
        {{kRed, "Label_UnionsNegotiatingAgreement"},
         {kYellow, "Label_UnionsNegotiatingAgreementWants"},
         {kGreen, "Button_BenefitNegotiations_DCSubmit"},
         {kBlue, "Button_BenefitNegotiations_SubmitFunds"}},
    };
    // Ten lists for steps 21000 to 21009. These rows name the HR window for placeBesideWindow,
    // where the other chapters name the Mega Manager.
    for (int i = 0; i < 10; ++i)
        s.push_back({21000 + i, kBenefitsTitle, i + 1, kBenefitsFirstPage + i, Place::Beside, kHR, i != 0,
                     benefits[static_cast<size_t>(i)]});
    return s;
}

const std::vector<OfficeStep>& officeSteps() {
    // Built on the first call and kept for the rest of the run. The vector is const, so the row
    // pointers that findStep hands out stay valid.
    static const std::vector<OfficeStep> steps = buildSteps();
    return steps;
}

// Returns null for a step that belongs to no chapter, which includes the main tutorial's steps 10
// to 95. Both callers test for it.
const OfficeStep* findStep(int step) {
    for (const OfficeStep& row : officeSteps())
        if (row.step == step) return &row;
    return nullptr;
}

// The main tutorial's pages in the office: page, body, and what the show does after the title.
struct MainPage {
    // body is a word id and page the number for the title. The step is matched before the chapter
    // rows are searched, so it must not reuse a chapter's step number.
    int step, page, body;
    bool formatted;  // the body is formatted with the office's value
    bool frames;
    bool toFront;
};

// 65 and 66 both carry page number 20: they are two wordings of one page, ready or still waiting.
// The rows marked as formatted, 52, 66 and 75, are the ones that use textValue.
const MainPage kMainPages[] = {
    {10, 6, kMainDoor, false, false, true},
    {50, 17, kMainSidePanel, false, true, true},
    {51, 18, kMainResearchList, false, true, true},
    {52, 19, kMainEndTurnWait, true, true, false},
    {65, 20, kMainComponentsReady, false, false, false},
    {66, 20, kMainComponentsWait, true, false, false},
    {75, 30, kMainVehicleWait, true, false, true},
    {76, 31, kMainVehicleReady, false, false, true},
    {95, 40, kMainMemos, false, false, true},
};

// The frames of the main tutorial's pages, laid by the highlight alone too.
struct MainFrame {
    int step;
    const char* frame;
    const char* target;
};
// Step 11 has a frame but no row in kMainPages, so it takes effect through highlightOfficeStep
// alone. The steps flagged for frames above, 50, 51 and 52, each need an entry here.
const MainFrame kMainFrames[] = {
    {11, kRed, "Button_DoorMenu_Research"},
    {50, kRed, "SidePanel"},
    {51, kGreen, "List_SidePanel_Research"},
    {52, kRed, "Button_EndTurn_Yes"},
};

// Shows a frame and gives it a place in screen coordinates and a size. It serves the shapes that
// cover more than one widget or differ from their target's size; plain targets go through
// highlight instead.
void setFrame(gui::Widget& frame, float x, float y, float w, float h) {
    frame.show();
    // The frame sits in its own window: place it so its screen position is the one asked.
    const gui::Point now = frame.getScreenPosition(), rel = frame.getPosition();
    // Screen position minus relative position is the parent's origin, and this takes it off the
    // point asked for. With the frame at screen (110, 60) and relative (10, 20), asking for (300,
    // 200) gives 10 + 300 - 110 = 200 and 20 + 200 - 60 = 160.
    frame.setPosition(rel.x + x - now.x, rel.y + y - now.y);
    frame.setSize(w, h);
}

}  // namespace

// The Mega Manager's own placement: right of the window when the sheet has room for it and
// half as much again, else just below its left arrow. The Mega Manager is not moved.
void TutorialSystem::placeBesideMegaManager(gui::Sheet& sheet) {
    gui::Window* tutorial = sheet.getWindow("Window_TutorialNormal");
    gui::Window* mm = sheet.getWindow(kMM);
    // Without either window nothing moves, so the tutorial stays where the caller left it.
    if (!tutorial || !mm) return;
    const double S = sheet.getWidth(), T = tutorial->getWidth(), M = mm->getWidth();
    const gui::Point at = mm->getScreenPosition();
    // With a tutorial 400 wide and a Mega Manager 600 wide the sheet must be wider than 400 + 900
    // + 20 = 1320. At 1366 the page goes to the right edge of the Mega Manager; at 1280 it goes
    // under the arrow.
    if (S > T + (M * 1.5 + 20)) {
        tutorial->setPosition(at.x + mm->getWidth(), at.y);
    } else if (gui::Widget* arrow = mm->findWidget("Button_MM_LeftArrow")) {
        // An arrow at y 100 and 30 high puts the page at y 140. If the arrow is missing too, the
        // window keeps its position.
        const gui::Point a = arrow->getScreenPosition();
        tutorial->setPosition(a.x, a.y + arrow->getHeight() + 10);
    }
}

// Looks in kMainPages first and returns from there, then tries the chapter rows. A step found in
// neither, such as 11, runs the prologue and changes nothing more.
void TutorialSystem::showOfficeStep(int step, gui::Sheet& sheet, int textValue) {
    prologue(sheet);
    for (const MainPage& p : kMainPages) {
        if (p.step != step) continue;
        gui::Window* window = sheet.getWindow("Window_TutorialNormal");
        // Slides the memo window left to a quarter of its screen x and keeps its y, so that it
        // stands clear of centre. At screen x 400 the shift is 100 - 400 = -300, added to the
        // relative x for the same reason as in setFrame.
        if (step == 95)
            if (gui::Window* memos = sheet.getWindow("Window_Memos"))
                memos->setPosition(memos->getPosition().x + memos->getScreenPosition().x * 0.25f - memos->getScreenPosition().x,
                                   memos->getPosition().y);
        if (step == 95 && window) window->center();
        // Titles come from language files that players edit: a bad pattern shows as itself.
        setTitle(sheet, formatPattern(getWord(18000), 18000, p.page));
        // Page 51 joins three texts, each parted from the next by two empty lines, and ends with
        // the words page 50 has already shown. The other pages use the single body of their row.
        const std::string body = step == 51 ? getWord(kMainResearchList) + "\n\n\n" + getWord(kMainResearchMore) +
                                                  "\n\n\n" + getWord(kMainSidePanel)
                                            : getWord(p.body);
        setTutorialText(body, sheet);
        // The common routine has just been given the raw pattern, so the label is written again
        // with {0} replaced by textValue. Swapping the two would bring the raw pattern back. The
        // cast gives null when the label is missing or holds no text, and this step is then passed
        // over.
        if (p.formatted)
            if (auto* label = dynamic_cast<gui::TextUser*>(sheet.findWidget("Label_TutorialStuff_TutorialNormalText")))
                label->setText(formatPattern(body, p.body, textValue), getFontName(14), gui::ColourValue::White);
        if (p.frames) highlightOfficeStep(step, sheet);
        if (!window) return;
        window->show();
        window->center();
        // Step 51 lays its frame a second time, now that the window is shown and centred. The
        // tutorial window is raised after that, so it comes last in the order.
        if (step == 51) highlightOfficeStep(step, sheet);
        if (p.toFront) window->bringToFront();
        return;
    }
    // From here on the step belongs to a chapter, or to nothing and the call ends.
    const OfficeStep* row = findStep(step);
    if (!row) return;
    setTitle(sheet, formatPattern(getWord(row->title), row->title, row->page));
    const std::string body = getWord(row->body);
    switch (row->place) {
        case Place::CentredThenMegaManager:
            // Centring comes first as a fallback: placeBesideMegaManager does nothing when the
            // Mega Manager is not there, or when the sheet is too narrow and the arrow is missing.
            if (gui::Window* window = sheet.getWindow("Window_TutorialNormal")) window->center();
            setTutorialText(body, sheet);
            placeBesideMegaManager(sheet);
            break;
        case Place::MegaManager:
            placeBesideMegaManager(sheet);
            // Step 1001 lays its frames before the text is set, and without looking at
            // framesFromShow.
            highlightOfficeStep(step, sheet);
            setTutorialText(body, sheet);
            break;
        default:
            placeBesideWindow(sheet, row->window);
            // The rows with the flag off have empty frame lists today. Frames added to one of them
            // would show through a direct call to highlightOfficeStep, but not from here until the
            // flag is set as well.
            if (row->framesFromShow) highlightOfficeStep(step, sheet);
            setTutorialText(body, sheet);
            break;
    }
    // false keeps the placement made above; true would centre the window again.
    showTutorialWindow(sheet, false);
}

// Lays the frames of a step without touching title, text or the tutorial window, so it can also be
// called on its own. The main tutorial's frames are tried first, and a step found there never
// reaches the chapter rows.
void TutorialSystem::highlightOfficeStep(int step, gui::Sheet& sheet) {
    bool laid = false;
    for (const MainFrame& m : kMainFrames) {
        if (m.step != step) continue;
        laid = true;
        if (step == 50) {
            gui::Widget* frame = sheet.findWidget(m.frame);
            gui::Window* side = sheet.getWindow("SidePanel");
            // The frame has the side panel's size but starts 30 further left: a panel at x 1000
            // and 300 wide is framed from 970 to 1270.
            if (frame && side)
                setFrame(*frame, side->getScreenPosition().x - 30, side->getScreenPosition().y, side->getWidth(),
                         side->getHeight());
        } else {
            highlight(sheet, m.frame, m.target);
        }
    }
    if (laid) return showFramesWindow(sheet);
    const OfficeStep* row = findStep(step);
    // Pages without frames, such as 1002 or 1013, leave here, so the frames' window is not brought
    // up for them.
    if (!row || row->frames.empty()) return;
    for (const Frame& f : row->frames) {
        if (f.shape == Shape::Plain) {
            highlight(sheet, f.frame, f.target);
            continue;
        }
        gui::Widget* frame = sheet.findWidget(f.frame);
        gui::Widget* target = sheet.findWidget(f.target);
        // A missing widget costs this one frame; the others on the page are still laid. The same
        // holds below when a second or third widget is not found.
        if (!frame || !target) continue;
        const gui::Point at = target->getScreenPosition();
        // The name is taken as std::string, which must not be built from a null pointer. That is
        // why a shape using second or third needs them filled in its row.
        auto other = [&](const std::string& name) { return sheet.findWidget(name); };
        switch (f.shape) {
            case Shape::WithLabel:
                if (gui::Widget* label = other(f.second))
                    setFrame(*frame, at.x, at.y, target->getWidth() + label->getWidth(), target->getHeight());
                break;
            case Shape::Pair:
            case Shape::PairOwnHeight:
                // The suffix is in capitals, so Label_HR_PensionFees is paired with
                // Label_HR_PensionFeesVAL. A label of 150 and a value of 80 give a frame 230 wide;
                // a gap between the two is not counted.
                if (gui::Widget* value = other(std::string(f.target) + "VAL"))
                    setFrame(*frame, at.x, at.y, target->getWidth() + value->getWidth(),
                             f.shape == Shape::Pair ? value->getHeight() : target->getHeight());
                break;
            case Shape::Stacked:
                if (gui::Widget* below = other(f.second))
                    setFrame(*frame, at.x, at.y, target->getWidth(), target->getHeight() + below->getHeight());
                break;
            // A label at x 50, 130 wide and 20 high, with a combo of 150 and a next label of 20,
            // gives a frame from x 80 that is 130 - 20 + 150 = 260 wide and 20 + 2 + 20 = 42 high.
            case Shape::Selector: {
                gui::Widget* combo = other(f.second);
                gui::Widget* next = other(f.third);
                if (combo && next)
                    setFrame(*frame, at.x + 30, at.y, target->getWidth() - 20 + combo->getWidth(),
                             target->getHeight() + 2 + next->getHeight());
                break;
            }
            case Shape::DoubleHeight:
                // A target 24 high gets a frame of 2 * 24 + 3 = 51.
                setFrame(*frame, at.x, at.y, target->getWidth(), 2 * target->getHeight() + 3);
                break;
            // The frame starts at its target, the factory button, and is as wide as the buttons
            // found: five of 60 give 300, and a missing one adds nothing. The target therefore has
            // to be the leftmost of the five.
            case Shape::BenefitKinds: {
                float width = 0;
                for (const char* b : {"Button_BenefitNegotiations_Factory", "Button_BenefitNegotiations_Branch",
                                      "Button_BenefitNegotiations_RnD", "Button_BenefitNegotiations_Marketing",
                                      "Button_BenefitNegotiations_Admin"})
                    if (gui::Widget* w = other(b)) width += w->getWidth();
                setFrame(*frame, at.x, at.y, width, target->getHeight());
                break;
            }
            default:
                break;
        }
    }
    showFramesWindow(sheet);
}
