// The racing screen's tutorial: thirteen pages, 6000 to 6012, on the series set-up window,
// beside which every page stands. The frames of pages 6004 to 6008 and 6011 fall on the
// set-up panel that is open: the engine panel, else the vehicle panel, else the funding one.
#include "core/WordFormat.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "tutorial/TutorialSystem.h"

namespace {

// Each name is a single widget, so a page can use a colour once; a second use would move the same
// frame away from its first target.
constexpr const char* R = "Image_Tutorial_HighlightRed";
constexpr const char* Y = "Image_Tutorial_HighlightYellow";
constexpr const char* G = "Image_Tutorial_HighlightGreen";
constexpr const char* B = "Image_Tutorial_HighlightBlue";

// When the frames are laid in a page's order: before the placement, after it, or first.
enum class Frames { None, BeforePlace, AfterPlace, BeforeText };

// Read by both methods below. showRacingStep takes the moment from it, and highlightRacingStep
// refuses steps that give None. A page that gains frames needs an entry here as well as a branch
// there: without the entry its branch is never reached.
Frames framesOf(int step) {
    switch (step) {
        case 6002: case 6003: case 6004: case 6006: case 6007: case 6008: return Frames::BeforePlace;
        case 6005: return Frames::AfterPlace;
        case 6011: return Frames::BeforeText;
        default: return Frames::None;
    }
}

// The widgets of one set-up panel that frames point at.
struct PanelTargets {
    // The three tables below fill these fields by position and all are plain strings, so two names
    // in the wrong order still compile and simply put frames on the wrong widgets. A new field
    // must be added at the same place in each table.
    const char* panel;
    const char* currentBudget;
    const char* currentBudgetVal;
    const char* budget;
    const char* budgetVal;
    const char* bar;
    const char* lock;
    const char* ratingHeader;
    const char* rating;
    const char* select;    // the funding panel points at the vehicle panel's button
    const char* selected;  // none on the funding panel
    const char* teamName;
    const char* overview;
    const char* setup;
    const char* stop;
};

const PanelTargets kEngine = {"Panel_SetUp_Engine", "Label_AdjustRacingEngine_Numbers_CurrentBudget",
                              "Label_AdjustRacingEngine_Numbers_CurrentBudgetVal",
                              "Label_AdjustRacingEngine_Numbers_Budget", "Label_AdjustRacingEngine_Numbers_BudgetVal",
                              "HScrollBar_AdjustRacingEngine_Numbers", "CheckBox_AdjustRacingEngineFundingLock",
                              "Label_Setup_Engine_EngineRatingHeader", "Label_Setup_Engine_EngineRating",
                              "Button_Setup_Engine_SelectEngine", "Label_Setup_Engine_SelectedEngineHeader",
                              "TextBox_Setup_Engine_RaceTeamName_Name", "Button_AdjustRacingEngine_TeamOverview",
                              "Button_Setup_Engine_Setup", "Button_Setup_Engine_Stop"};
// The names do not follow one pattern (Cars in most, Car in the lock and the overview button), so
// they are written out in full rather than put together from a prefix.
const PanelTargets kCar = {"Panel_SetUp_Car", "Label_AdjustRacingCars_Numbers_CurrentBudget",
                           "Label_AdjustRacingCars_Numbers_CurrentBudgetVal", "Label_AdjustRacingCars_Numbers_Budget",
                           "Label_AdjustRacingCars_Numbers_BudgetVal", "HScrollBar_AdjustRacingCars_Numbers",
                           "CheckBox_AdjustRacingCarFundingLock", "Label_Setup_Cars_CarRatingHeader",
                           "Label_Setup_Cars_CarRating", "Button_Setup_Cars_SelectCar", "Label_Setup_Cars_SelectedCarHeader",
                           "TextBox_Setup_Cars_RaceTeamName_Name", "Button_AdjustRacingCar_TeamOverview",
                           "Button_Setup_Cars_Setup", "Button_Setup_Cars_Stop"};
const PanelTargets kFunding = {"Panel_SetUp_Funding", "Label_AdjustRacingFunding_Numbers_CurrentBudget",
                               "Label_AdjustRacingFunding_Numbers_CurrentBudgetVal",
                               "Label_AdjustRacingFunding_Numbers_Budget", "Label_AdjustRacingFunding_Numbers_BudgetVal",
                               "HScrollBar_AdjustRacingFunding_Numbers", "CheckBox_AdjustRacingFundingLock",
                               "Label_Setup_Funding_FundRatingHeader", "Label_Setup_Funding_FundRating",
                               "Button_Setup_Cars_SelectCar", nullptr, "TextBox_Setup_Funding_RaceTeamName_Name",
                               "Button_AdjustRacingFunding_TeamOverview", "Button_Setup_Funding_Setup",
                               "Button_Setup_Funding_Stop"};

// A panel that is missing counts as closed. Funding is returned without a look at its visibility,
// so the caller always has a table to work with. The result must stay a reference to the constant
// itself, because highlightRacingStep tells the panels apart by address.
const PanelTargets& openPanel(gui::Sheet& sheet) {
    const gui::Widget* engine = sheet.findWidget(kEngine.panel);
    if (engine && engine->getVisible()) return kEngine;
    const gui::Widget* car = sheet.findWidget(kCar.panel);
    if (car && car->getVisible()) return kCar;
    return kFunding;
}

// A missing widget counts as 0 here and in the two helpers below, so the sums still work out, with
// a smaller frame instead of a null pointer.
float width(gui::Sheet& sheet, const char* name) {
    const gui::Widget* w = sheet.findWidget(name);
    return w ? w->getWidth() : 0;
}
float height(gui::Sheet& sheet, const char* name) {
    const gui::Widget* w = sheet.findWidget(name);
    return w ? w->getHeight() : 0;
}
// Screen coordinates, so that the tops of two widgets can be subtracted even if they have
// different parents.
float top(gui::Sheet& sheet, const char* name) {
    const gui::Widget* w = sheet.findWidget(name);
    return w ? w->getScreenPosition().y : 0;
}

}  // namespace

// Takes title, body and page number straight from the step: 6004 gives body 9504 and page 5. The
// order of text, placement and frames differs from page to page, and framesOf decides at which of
// three points the frames are laid.
void TutorialSystem::showRacingStep(int step, gui::Sheet& sheet) {
    prologue(sheet);
    // The bounds keep the word id within 9500 to 9512. The prologue has already run by then, for
    // steps outside the range too.
    if (step < 6000 || step > 6012) return;
    gui::Window* tutorial = sheet.getWindow("Window_TutorialNormal");
    const std::string body = getWord(9500 + (step - 6000));
    setTitle(sheet, formatPattern(getWord(18006), 18006, step - 5999));
    const Frames frames = framesOf(step);
    if (frames == Frames::BeforeText) highlightRacingStep(step, sheet);
    // The first page is placed before its text is set, every other one after.
    if (step == 6000) placeBesideWindow(sheet, "Racing_Setup");
    setTutorialText(body, sheet);
    if (frames == Frames::BeforePlace) highlightRacingStep(step, sheet);
    if (step != 6000) placeBesideWindow(sheet, "Racing_Setup");
    if (frames == Frames::AfterPlace) highlightRacingStep(step, sheet);
    // Raised after the frames, so the page with its buttons ends up in front of them.
    if (tutorial) {
        tutorial->show();
        tutorial->bringToFront();
    }
}

// Can be called alone to lay a page's frames again. The targets are looked up anew each time, so
// the frames follow whichever set-up panel is open at that moment.
void TutorialSystem::highlightRacingStep(int step, gui::Sheet& sheet) {
    if (framesOf(step) == Frames::None) return;
    // A frame at a widget, then sized to cover its neighbours as well.
    auto sized = [&](const char* frame, const char* at, float w, float h) {
        // highlight gives the frame its target's size, so the wider size has to be set after it.
        highlight(sheet, frame, at);
        if (gui::Widget* f = sheet.findWidget(frame)) f->setSize(gui::Size(w, h));
    };
    if (step == 6002) {
        highlight(sheet, R, "Button_Setuo_SelectSeries_Graph");
        const char* location = "Combo_Setup_Filter_Location";
        const char* involvement = "Combo_Setup_Involvement";
        // Covers two combo boxes, one above the other, from the top of the first to the bottom of
        // the second: tops at 100 and 160 and a lower height of 24 give 84.
        sized(Y, location, width(sheet, location),
              top(sheet, involvement) - top(sheet, location) + height(sheet, involvement));
    } else if (step == 6003) {
        highlight(sheet, B, "List_Setup_RacingSeries");
        // The width takes in the caption, a gap of 5 and the value: 80 + 5 + 120 = 205.
        sized(G, "Label_Location", width(sheet, "Label_Location") + 5 + width(sheet, "Label_LocationVal"),
              top(sheet, "Label_TeamsVal") - top(sheet, "Label_SeriesName") + height(sheet, "Label_TeamsVal"));
    } else {
        // Looked up for these steps alone; the widgets of 6002 and 6003 are the same whichever
        // panel is open.
        const PanelTargets& p = openPanel(sheet);
        const bool engine = &p == &kEngine;
        const bool funding = &p == &kFunding;
        switch (step) {
            case 6004:
                highlight(sheet, R, "Button_Racing_View_Competitors");
                highlight(sheet, Y, "Button_Racing_View_Results");
                highlight(sheet, G, "Button_Racing_View_Champs");
                // The fourth frame goes round the whole open panel, while the other three mark
                // single buttons.
                highlight(sheet, B, p.panel);
                break;
            case 6005:
                // The engine panel's heights come from the value labels, the others' from the captions.
                sized(R, p.currentBudget, width(sheet, p.currentBudget) + width(sheet, p.currentBudgetVal) - 10,
                      height(sheet, engine ? p.currentBudgetVal : p.currentBudget));
                // Caption and value together, less 10: widths of 100 and 90 give a frame of 180.
                sized(Y, p.budget, width(sheet, p.budget) + width(sheet, p.budgetVal) - 10,
                      height(sheet, engine ? p.budgetVal : p.budget));
                highlight(sheet, B, p.bar);
                break;
            case 6006:
                highlight(sheet, R, p.lock);
                // Starts at the caption but takes its height from the rating itself. Widths of 60
                // and 120 give 180 on the engine and vehicle panels, and 170 on the funding panel.
                sized(Y, p.ratingHeader, width(sheet, p.rating) + width(sheet, p.ratingHeader) - (funding ? 10 : 0),
                      height(sheet, p.rating));
                highlight(sheet, B, p.select);
                break;
            case 6007:
                // The funding table holds null here, so on that panel the page shows the green
                // frame alone.
                if (p.selected) highlight(sheet, Y, p.selected);
                highlight(sheet, G, p.teamName);
                break;
            case 6008:
                highlight(sheet, R, p.overview);
                break;
            case 6011:
                highlight(sheet, R, p.setup);
                highlight(sheet, Y, p.stop);
                break;
            default:
                break;
        }
    }
    // Reached by every step that framesOf lists, even if some of the widgets were not found.
    showFramesWindow(sheet);
}
