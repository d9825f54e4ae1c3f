// The world map's tutorial pages: the main tutorial's pages on the map (200 to 207) and
// the four chapters the map offers on its own (branch, factory, marketing, districts).
// Each step is one row of where the window goes; the frames are rows of their own.
#include "core/WordFormat.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "tutorial/TutorialSystem.h"

namespace {

// Where the tutorial window goes: the first three before the text is set, the others
// after the window has been centred.
enum class Place {
    // The order of these values matters: showWorldMapStep tests place >= Centred to decide whether
    // to centre the window after the text is set. A new place that must not be centred afterwards
    // belongs above Centred, all others from Centred down.
    FlushRightOfCityInfo,
    HalfwayFactory,
    HalfwayBranch,
    Centred,
    // The two selector places start from the centred position, and selectorLeft moves the tutorial
    // only when the sheet is wide enough.
    SelectorLeftFactory,
    SelectorLeftBranch,
    BesideBranch,
    BesideBranchSelector,
    BesideFactory,
    BesideFactorySelector,
    BesideMarketing,
    // The digit is the number handed to placeBesideDistrictWindow. District3 moves the tutorial
    // alone; the other four can move the game's window as well.
    District1,
    District2,
    District3,
    District4,
    District5,
};

// One page of the map's tutorials. The title and text are not kept here but worked out from the
// step number by chapterOf.
struct MapStep {
    int step;
    Place place;
    // When false, showWorldMapStep never calls highlightWorldMapStep, so rows for the step in
    // kMapFrames would not be laid by the show.
    bool highlight;  // whether the show lays the step's frames
};

// Searched by step number, so the order of rows has no effect while each step appears once; of two
// rows with the same step the later would win. A step that is not listed gets the prologue and
// nothing more.
const MapStep kMapSteps[] = {
    {200, Place::Centred, false},
    {201, Place::FlushRightOfCityInfo, true},
    {202, Place::HalfwayFactory, true},
    {203, Place::SelectorLeftFactory, true},
    {204, Place::Centred, true},
    {205, Place::HalfwayBranch, true},
    {206, Place::SelectorLeftBranch, true},
    {207, Place::Centred, true},
    {2000, Place::BesideBranch, false},
    {2001, Place::BesideBranch, true},
    {2002, Place::BesideBranch, true},
    {2003, Place::BesideBranchSelector, true},
    {2004, Place::BesideBranchSelector, true},
    {2005, Place::BesideBranchSelector, false},
    {2006, Place::BesideBranchSelector, true},
    {2007, Place::BesideBranchSelector, true},
    {2008, Place::BesideBranchSelector, true},
    {2009, Place::BesideBranchSelector, false},
    {3000, Place::BesideFactory, true},
    {3001, Place::BesideFactory, true},
    {3002, Place::BesideFactory, true},
    {3003, Place::BesideFactory, true},
    {3004, Place::BesideFactory, true},
    {3005, Place::BesideFactorySelector, true},
    {3006, Place::BesideFactorySelector, true},
    {3007, Place::BesideFactorySelector, true},
    {3008, Place::BesideFactorySelector, false},
    {3009, Place::BesideFactorySelector, false},
    {3010, Place::BesideFactorySelector, false},
    {3011, Place::BesideFactorySelector, false},
    {4000, Place::BesideMarketing, false},
    {4001, Place::BesideMarketing, true},
    {4002, Place::BesideMarketing, true},
    {4003, Place::BesideMarketing, false},
    {4004, Place::BesideMarketing, false},
    {5000, Place::Centred, false},
    {5001, Place::Centred, true},
    {5002, Place::Centred, true},
    {5003, Place::Centred, true},
    {5004, Place::District1, true},
    {5005, Place::District1, true},
    {5006, Place::District2, true},
    {5007, Place::Centred, true},
    {5008, Place::District2, true},
    {5009, Place::Centred, true},
    {5010, Place::Centred, true},
    {5011, Place::District3, true},
    {5012, Place::District4, true},
    {5013, Place::District5, true},
};

// A frame over a widget. A spanning frame starts at the widget and is sized from other
// widgets: width = (the widths of w[] + the x position of px + addW) x mulW, height = the
// heights of h[] + addH.
struct MapFrame {
    // Several rows may carry the same step; they are laid in table order.
    int step;
    const char* frame;
    const char* target;
    // When false, the size fields below are not read and highlight() gets just the two names.
    bool spanning;
    // Null entries, and names the sheet does not have, add nothing to the width. The target itself
    // counts only if it is named here too.
    const char* w[3];
    // The x is relative to the widget's parent, not to the screen. In the blue frame of step 2003,
    // a left button 30 wide and a right button at x 270 give 30 + 270 = 300.
    const char* px;
    // addW goes in before the multiplication, so it is repeated too. In step 4001 a button 40 wide
    // gives (40 + 5) x 9 = 405, which includes one gap after the ninth button.
    float addW, mulW;
    const char* h[2];
    // May be negative: in step 2007 two labels of height 30 with -25 give 30 + 30 - 25 = 35.
    float addH;
};

// Each name stands for a single widget of the sheet, so a step can use a colour only once: a
// second row with the same colour would pull the frame away from its first target. That limits a
// step to four frames.
constexpr const char* R = "Image_Tutorial_HighlightRed";
constexpr const char* Y = "Image_Tutorial_HighlightYellow";
constexpr const char* B = "Image_Tutorial_HighlightBlue";
constexpr const char* G = "Image_Tutorial_HighlightGreen";

// Builds a plain row. The size fields get neutral values, a multiplier of 1 and empty sums,
// because a non-spanning frame is left to highlight().
constexpr MapFrame on(int step, const char* frame, const char* target) {
    return MapFrame{step, frame, target, false, {nullptr, nullptr, nullptr}, nullptr, 0, 1, {nullptr, nullptr}, 0};
}
// Builds a spanning row. Unused names are passed as nullptr, and mulW must be 1 where nothing
// repeats, since 0 would collapse the width.
constexpr MapFrame span(int step, const char* frame, const char* target, const char* w1, const char* w2,
                        const char* w3, const char* px, float addW, float mulW, const char* h1, const char* h2,
                        float addH) {
    return MapFrame{step, frame, target, true, {w1, w2, w3}, px, addW, mulW, {h1, h2}, addH};
}

// The widget names are resolved on the sheet only when a step is shown, so the compiler does not
// catch a misspelt or renamed one. In a spanning row a missing frame or target drops the frame,
// while a missing size widget just makes it smaller.
const MapFrame kMapFrames[] = {
    on(201, R, "Button_CityInfo_Factories"),
    on(202, R, "Button_Factory_Produce"),
    on(203, R, "Button_FactoryMod_MakeChanges"),
    on(203, Y, "HScrollBar_FactoryMod_AssignLines"),
    on(203, G, "HScrollBar_FactoryMod_ProductionSpeed"),
    on(204, R, "Button_CityInfo_Branch"),
    on(205, R, "Button_Branch_DistributeSelector"),
    on(206, R, "Button_BranchMod_CarSelection_AddCar"),
    on(207, R, "Button_UpperPanel_OpenOffice"),
    on(2001, R, "Button_Branch_QD_HeaderBranch_Help"),
    on(2001, Y, "Button_Branch_QD_Dealers_Add_VAL"),
    on(2001, B, "Combo_Branch_QD_Ownership"),
    on(2001, G, "Button_Branch_Resize"),
    on(2002, R, "Button_Branch_Retool"),
    on(2002, Y, "Button_Branch_Close"),
    on(2002, B, "Button_Branch_SetShipping"),
    on(2002, G, "Button_Branch_DistributeSelector"),
    on(2003, R, "Button_BranchMod_CarSelector_AvailableHeader_Help"),
    span(2003, Y, "Combo_BranchMod_CarSelector_CarTypes", "Combo_BranchMod_CarSelector_CarTypes",
         "Label_BranchMod_CarSelector_MergeTrims", nullptr, nullptr, 0, 1, "Label_BranchMod_CarSelector_MergeTrims",
         nullptr, 0),
    span(2003, B, "Button_BranchMod_CarSelection_AviableCars_PageLeft",
         "Button_BranchMod_CarSelection_AviableCars_PageLeft", nullptr, nullptr,
         "Button_BranchMod_CarSelection_AviableCars_PageRight", 0, 1,
         "Button_BranchMod_CarSelection_AviableCars_PageRight", nullptr, 0),
    on(2003, G, "List_BranchMod_CarSelection_AviableCars"),
    on(2004, R, "TextBox_ModBranch_SellFor_SellPrice"),
    on(2004, Y, "Button_ModBranch_SellFor_SellPrice_Graph"),
    span(2006, R, "Button_BranchMod_CarSelection_AddCar", "Button_ModBranch_SoldAt_ModiAll",
         "Button_BranchMod_CarSelection_AddCar", nullptr, nullptr, 10, 1, "Button_BranchMod_CarSelection_AddCar",
         nullptr, 0),
    on(2006, Y, "Button_BranchMod_CarSelection_RemoveCar"),
    on(2006, B, "Button_ModBranch_SellFor_Check"),
    on(2006, G, "Button_FactoryMod_SetDistance"),
    span(2007, R, "Label_BS_BranchSelected_Transport", "Label_BS_BranchSelected_Transport", nullptr, nullptr, nullptr,
         0, 1, "Label_BS_BranchSelected_Transport", "Label_BS_BranchSelected_TransportVal", -25),
    span(2007, Y, "Label_BS_BranchSelected_UnitCost", "Label_BS_BranchSelected_UnitCosVal",
         "Label_BS_BranchSelected_UnitCost", nullptr, nullptr, 0, 1, "Label_BS_BranchSelected_UnitCost", nullptr, 0),
    span(2007, B, "Label_BS_BranchSelected_OnlyUnit", "Label_BS_BranchSelected_OnlyUnit", nullptr, nullptr, nullptr, 0,
         1, "Label_BS_BranchSelected_OnlyUnit", "Label_BS_BranchSelected_OnlyUnitVal", -25),
    span(2007, G, "Label_BS_BranchSelected_TotalCost", "Label_BS_BranchSelected_TotalCost", nullptr, nullptr, nullptr,
         0, 1, "Label_BS_BranchSelected_TotalCost", "Label_BS_BranchSelected_TotalVal", 0),
    span(2008, R, "Label_BS_BranchSelected_ShippingArea", "Label_BS_BranchSelected_ShippingArea", nullptr, nullptr,
         nullptr, 0, 1, "Label_BS_BranchSelected_ShippingArea", "Label_BS_BranchSelected_ShippingAreaVal", 0),
    span(2008, Y, "Label_BS_BranchSelected_LostSales", "Label_BS_BranchSelected_LostSales",
         "Label_BS_BranchSelected_LostSalesVal", nullptr, nullptr, 0, 1, "Label_BS_BranchSelected_LostSalesVal",
         nullptr, 0),
    on(3000, R, "Button_FactoryView_Header_Help"),
    span(3001, R, "Label_FactoryView_FurloughEmpsHolder", "Label_FactoryView_FurloughEmpsHolderVal",
         "Label_FactoryView_FurloughEmpsHolder", nullptr, nullptr, 0, 1, "Label_FactoryView_FurloughEmpsHolder",
         nullptr, 0),
    span(3001, Y, "Label_FactoryView_WearHader", "Label_FactoryView_WearHaderVal", "Label_FactoryView_WearHader",
         nullptr, nullptr, 0, 1, "Label_FactoryView_WearHader", nullptr, 0),
    span(3001, B, "Label_FactoryView_OverallRating", "Label_FactoryView_OverallRatingVal",
         "Label_FactoryView_OverallRating", nullptr, nullptr, 0, 1, "Label_FactoryView_OverallRating", nullptr, 0),
    on(3001, G, "Combo_FactoryView_AssignOwnership"),
    on(3002, R, "Button_FactoryView_Scrap"),
    on(3002, Y, "List_FactoryView_BuiltInArea"),
    on(3003, R, "Button_Factory_Retool"),
    on(3003, Y, "Button_Factory_Upgrade"),
    on(3003, B, "Button_Factory_Expand"),
    on(3003, G, "Button_Factory_Sell"),
    on(3004, R, "Button_Factory_Produce"),
    on(3005, R, "Button_FactoryMod_CarSelector_AvailableHeader_Graph"),
    span(3005, Y, "Combo_FactoryMod_CarSelection_CarTypes", "Combo_FactoryMod_CarSelection_CarMarque",
         "Combo_FactoryMod_CarSelection_CarTypes", "Combo_FactoryMod_CarSelection_CarBase", nullptr, 20, 1,
         "Combo_FactoryMod_CarSelection_CarBase", nullptr, 0),
    on(3005, B, "Panel_FactoryMod_Production"),
    on(3005, G, "Panel_FS_FactorySelectedVehicle"),
    span(3006, R, "Label_FS_FactorySelected_LocalInv", "Label_FS_FactorySelected_LocalInvVal",
         "Label_FS_FactorySelected_LocalInv", nullptr, nullptr, 0, 1, "Label_FS_FactorySelected_GlobalInv",
         "Label_FS_FactorySelected_GlobalInvVal", 0),
    span(3006, Y, "Label_FS_FactorySelected_QualityChange", "Label_FS_FactorySelected_QualityChangeVal",
         "Label_FS_FactorySelected_QualityChange", nullptr, nullptr, 0, 1, "Label_FS_FactorySelected_QualityChange",
         nullptr, 0),
    span(3006, B, "Label_FS_FactorySelected_LocalDemand", "Label_FS_FactorySelected_LocalDemand", nullptr, nullptr,
         nullptr, 0, 1, "Label_FS_FactorySelected_LocalDemand", "Label_FS_FactorySelected_LocalDemandVal", 0),
    span(3006, G, "Label_FS_FactorySelected_UnfilledDemand", "Label_FS_FactorySelected_UnfilledDemand", nullptr,
         nullptr, nullptr, 0, 1, "Label_FS_FactorySelected_UnfilledDemand",
         "Label_FS_FactorySelected_UnfilledDemandVal", 0),
    span(3007, R, "Label_FS_FactorySelected_LocalProduction", "Label_FS_FactorySelected_LocalProduction", nullptr,
         nullptr, nullptr, 0, 1, "Label_FS_FactorySelected_LocalProduction",
         "Label_FS_FactorySelected_LocalProductionVal", 0),
    span(3007, Y, "Label_FS_FactorySelected_ContractDemand", "Label_FS_FactorySelected_ContractDemand", nullptr,
         nullptr, nullptr, 0, 1, "Label_FS_FactorySelected_ContractDemand",
         "Label_FS_FactorySelected_ContractDemandVal", 0),
    // The nine media buttons side by side, 5 apart.
    span(4001, R, "Button_Newspapers", "Button_Newspapers", nullptr, nullptr, nullptr, 5, 9, "Button_Newspapers",
         nullptr, 0),
    on(4002, R, "HScrollBar_Market_Numbers"),
    on(4002, Y, "TextBox_Market_Numbers"),
    span(4002, B, "CheckBox_Marketing_LockCity", "Label_Marketing_LockCity", "CheckBox_Marketing_LockCity", nullptr,
         nullptr, 0, 1, "CheckBox_Marketing_LockCity", nullptr, 0),
    on(4002, G, "Button_Market_Numbers_Save"),
    on(5001, R, "Button_DistrictSelection_Country_Help"),
    on(5001, Y, "Combo_DistrictSelection_Country"),
    on(5001, B, "Combo_DistrictSelection_District"),
    on(5001, G, "Button_DistrictSelection_CreateDistrict"),
    on(5002, R, "Button_DistrictSelection_Factory"),
    on(5002, Y, "Button_DistrictSelection_Branch"),
    on(5002, B, "Button_DistrictSelection_Marketing"),
    on(5002, G, "Button_DistrictSelection_Close"),
    on(5003, R, "Button_DistrictSelection_CreateDistrict"),
    on(5004, R, "Combo_Manage_Custom_Districts_Districts"),
    on(5004, Y, "Button_Manage_Custom_Districts_ViewEdit"),
    on(5004, B, "Button_Manage_Custom_Districts_Delete"),
    on(5004, G, "Button_Manage_Custom_Districts_Return"),
    on(5005, R, "Button_Manage_Custom_Districts_Create"),
    on(5006, R, "Button_Create_Custom_Districts_Editor"),
    on(5006, Y, "TextBox_Create_Custom_Districts_Name"),
    on(5007, R, "Button_DistrictSelectionPanel_Return"),
    on(5008, R, "Button_Create_Custom_Districts_Save"),
    on(5009, R, "Button_Manage_Custom_Districts_Return"),
    on(5010, R, "Combo_DistrictSelection_Country"),
    on(5011, R, "Button_DistrictSelection_Factory"),
    on(5012, R, "Button_District_Factory_Produce"),
};

// The chapter of a step: its title word, the number the title shows and the body word.
struct Chapter {
    // Word number of a pattern, which formatPattern fills with the number below.
    int title;
    int number;
    int body;
};

// Derives the title and text of a page from its step number alone, so a new step needs its words
// at the matching place in the word numbering.
Chapter chapterOf(int step) {
    // These body words follow no sequence, so they are listed one for each step from 200, and the
    // range check below keeps the index within the eight entries. Step 204 reads entry 4, which is
    // 10125.
    static const int kMainBodies[] = {10134, 10135, 10136, 10137, 10125, 10138, 10139, 10026};
    // The numbers shown here do not start at 1: step 200 gives 200 - 168 = 32 and step 207 gives
    // 39.
    if (step >= 200 && step <= 207) return {18000, step - 168, kMainBodies[step - 200]};
    if (step >= 2000 && step <= 2009) return {18002, step - 1999, 9100 + (step - 2000)};
    if (step >= 3000 && step <= 3011) return {18003, step - 2999, 9200 + (step - 3000)};
    // Two titles share one run of numbers: step 4002 gives title 18004, number 3 and body 9302,
    // while 4003 gives title 18005, number 4 and body 9303.
    if (step >= 4000 && step <= 4004) return {step <= 4002 ? 18004 : 18005, step - 3999, 9300 + (step - 4000)};
    // Takes every remaining step unchecked, so the caller must first have found the step in
    // kMapSteps. Step 5013 gives number 14 and body 9413.
    return {18006, step - 4999, 9400 + (step - 5000)};
}

gui::Point screenPos(gui::Widget& w) { return w.getScreenPosition(); }

// Moves a widget so that its screen position becomes (x, y).
void moveToScreen(gui::Widget& w, float x, float y) {
    // A widget's position is set relative to its parent, so the distance still to go on the screen
    // is added to the relative position. With a screen x of 120, a relative x of 20 and a wanted x
    // of 300, the new relative x is 20 + 300 - 120 = 200.
    const gui::Point now = w.getScreenPosition(), rel = w.getPosition();
    w.setPosition(rel.x + x - now.x, rel.y + y - now.y);
}

// The pair rule: the window centred with the tutorial window beside it, when both fit.
void pairBeside(gui::Sheet& sheet, const char* name) {
    gui::Window* tutorial = sheet.getWindow("Window_TutorialNormal");
    gui::Window* window = sheet.getWindow(name);
    if (!tutorial || !window) return;
    const int w = static_cast<int>(window->getWidth());
    const int t = static_cast<int>(tutorial->getWidth());
    // The 20 is spare room, 10 of which becomes the gap between the windows. On a sheet 1600 wide,
    // windows of 800 and 400 make n = 1220, so the game's window goes to x = 190 and the tutorial
    // to 190 + 800 + 10 = 1000.
    const int n = w + t + 20;
    const float s = sheet.getWidth();
    // When the pair does not fit, neither window moves, and the tutorial keeps the centred place
    // showWorldMapStep gave it.
    if (s <= static_cast<float>(n)) return;
    moveToScreen(*window, (s - static_cast<float>(n)) * 0.5f, screenPos(*window).y);
    // Reads the window's position after the move above; taken earlier, it would put the tutorial
    // beside the old place. Both positions are relative ones, so the two windows need parents with
    // the same origin to line up.
    tutorial->setPosition(static_cast<float>(w) + window->getPosition().x + 10, window->getPosition().y);
}

// On a sheet wider than 1200 the window goes to half its x with the tutorial flush
// right of it; otherwise the tutorial is centred.
void halfway(gui::Sheet& sheet, const char* name) {
    gui::Window* tutorial = sheet.getWindow("Window_TutorialNormal");
    gui::Window* window = sheet.getWindow(name);
    if (!tutorial || !window) return;
    // On a sheet 1600 wide, a window at x 600 that is 500 wide goes to x 300, and the tutorial to
    // 300 + 500 = 800.
    if (sheet.getWidth() > 1200) {
        const gui::Point at = screenPos(*window);
        moveToScreen(*window, 0.5f * at.x, at.y);
        moveToScreen(*tutorial, screenPos(*window).x + window->getWidth(), screenPos(*window).y);
    } else {
        // The halfway places lie before Centred in the enum, so showWorldMapStep does not centre
        // them later and it has to happen here.
        tutorial->center();
        tutorial->bringToFront();
    }
}

// Moves only the tutorial, never the selector, and leaves it where it was when either window is
// missing or there is no room.
void selectorLeft(gui::Sheet& sheet, const char* name) {
    gui::Window* tutorial = sheet.getWindow("Window_TutorialNormal");
    gui::Window* window = sheet.getWindow(name);
    if (!tutorial || !window) return;
    const gui::Point at = screenPos(*window);
    // The second test keeps the tutorial on the sheet: a selector at x 450 puts it at 50, while
    // one at 400 or less would push it to the edge or beyond.
    if (sheet.getWidth() > 1270 && at.x > 400) moveToScreen(*tutorial, at.x - 400, at.y);
}

// Adds up widths or heights of the named widgets. A null name or a widget that is not on the sheet
// counts as 0, and a name given twice counts twice.
float sizeSum(gui::Sheet& sheet, const char* const* names, int count, bool width) {
    float sum = 0;
    for (int i = 0; i < count; ++i)
        if (names[i])
            if (gui::Widget* w = sheet.findWidget(names[i])) sum += width ? w->getWidth() : w->getHeight();
    return sum;
}

}  // namespace

void TutorialSystem::placeBesideMarketingWindow(gui::Sheet& sheet) { pairBeside(sheet, "Window_Marketing"); }

// The flag picks which of the two factory windows is paired, and the other one is not touched.
void TutorialSystem::placeBesideFactoryWindow(gui::Sheet& sheet, bool carSelector) {
    pairBeside(sheet, carSelector ? "Window_FactoryMod_CarSelector" : "Window_Factory");
}

void TutorialSystem::placeBesideBranchWindow(gui::Sheet& sheet, bool carSelector) {
    pairBeside(sheet, carSelector ? "Window_BranchMod_CarSelector" : "Window_Branch");
}

// Takes 1 to 5, and any other number moves nothing. Windows 4 and 5 follow the pair rule, whereas
// 1 to 3 are placed without checking that the tutorial fits on the sheet.
void TutorialSystem::placeBesideDistrictWindow(gui::Sheet& sheet, int districtWindow) {
    if (districtWindow == 4) return pairBeside(sheet, "Window_District_Factory");
    if (districtWindow == 5) return pairBeside(sheet, "Window_District_FactoryMod_CarSelector");
    if (districtWindow < 1 || districtWindow > 3) return;
    gui::Window* tutorial = sheet.getWindow("Window_TutorialNormal");
    if (!tutorial) return;
    // The info window stays where it is; only the tutorial moves, 10 to the right of it and level
    // with its top.
    if (districtWindow == 3) {
        gui::Window* info = sheet.getWindow("Window_DistrictInfo");
        if (info) moveToScreen(*tutorial, screenPos(*info).x + info->getWidth() + 10, screenPos(*info).y);
        return;
    }
    gui::Window* window =
        sheet.getWindow(districtWindow == 1 ? "Window_Manage_Custom_Districts" : "Window_Create_Custom_Districts");
    if (!window) return;
    const gui::Point at = screenPos(*window);
    // Shifts the window left to make room, by 25 for the first and 105 for the second. A second
    // window at x 500 that is 600 wide goes to 395, and the tutorial to 395 + 600 + 10 = 1005.
    moveToScreen(*window, at.x - (districtWindow == 1 ? 25.0f : 105.0f), at.y);
    // Only x changes for the tutorial: it keeps its own height on the screen, which is the centred
    // one when called from showWorldMapStep.
    moveToScreen(*tutorial, screenPos(*window).x + window->getWidth() + 10, screenPos(*tutorial).y);
}

// Shows one page in a fixed order: title, early placement, text, late placement, frames, then the
// tutorial raised to the front. Missing windows are tolerated; the steps that need them are
// skipped.
void TutorialSystem::showWorldMapStep(int step, gui::Sheet& sheet) {
    prologue(sheet);
    const MapStep* row = nullptr;
    for (const MapStep& s : kMapSteps)
        if (s.step == step) row = &s;
    if (!row) return;
    const Chapter chapter = chapterOf(step);
    const std::string body = getWord(chapter.body);
    // Titles come from language files that players edit: a bad pattern shows as itself.
    setTitle(sheet, formatPattern(getWord(chapter.title), chapter.title, chapter.number));
    gui::Window* tutorial = sheet.getWindow("Window_TutorialNormal");
    // Handles only the three places before Centred; the others fall to the default and wait for
    // the second switch.
    switch (row->place) {
        case Place::FlushRightOfCityInfo:
            if (gui::Window* city = sheet.getWindow("Window_CityInfo"); city && tutorial)
                moveToScreen(*tutorial, screenPos(*city).x + city->getWidth(), screenPos(*city).y);
            break;
        case Place::HalfwayFactory: halfway(sheet, "Window_Factory"); break;
        case Place::HalfwayBranch: halfway(sheet, "Window_Branch"); break;
        default: break;
    }
    setTutorialText(body, sheet);
    if (tutorial) tutorial->show();
    if (tutorial && row->place >= Place::Centred) {
        // Centring comes first as the fallback: the placing calls below return without moving the
        // tutorial when a window is missing or the sheet is too narrow.
        tutorial->center();
        switch (row->place) {
            case Place::SelectorLeftFactory: selectorLeft(sheet, "Window_FactoryMod_CarSelector"); break;
            case Place::SelectorLeftBranch: selectorLeft(sheet, "Window_BranchMod_CarSelector"); break;
            case Place::BesideBranch: placeBesideBranchWindow(sheet, false); break;
            case Place::BesideBranchSelector: placeBesideBranchWindow(sheet, true); break;
            case Place::BesideFactory: placeBesideFactoryWindow(sheet, false); break;
            case Place::BesideFactorySelector: placeBesideFactoryWindow(sheet, true); break;
            case Place::BesideMarketing: placeBesideMarketingWindow(sheet); break;
            case Place::District1: placeBesideDistrictWindow(sheet, 1); break;
            case Place::District2: placeBesideDistrictWindow(sheet, 2); break;
            case Place::District3: placeBesideDistrictWindow(sheet, 3); break;
            case Place::District4: placeBesideDistrictWindow(sheet, 4); break;
            case Place::District5: placeBesideDistrictWindow(sheet, 5); break;
            default: break;
        }
    }
    // Must follow the placement, because the frames take their targets' screen positions and the
    // placing calls may have moved the windows holding those targets.
    if (row->highlight) highlightWorldMapStep(step, sheet);
    // Comes last so that nothing raised while the frames were laid stays above the tutorial.
    if (tutorial) tutorial->bringToFront();
}

// Lays the frames of a step on the widgets as they stand now; if a window moves afterwards, the
// step has to be laid again.
void TutorialSystem::highlightWorldMapStep(int step, gui::Sheet& sheet) {
    // Becomes true as soon as a row matches, even if its widgets are missing. A step without rows,
    // such as 5013, leaves the frames window alone.
    bool laid = false;
    for (const MapFrame& f : kMapFrames) {
        if (f.step != step) continue;
        laid = true;
        if (!f.spanning) {
            highlight(sheet, f.frame, f.target);
            continue;
        }
        gui::Widget* frame = sheet.findWidget(f.frame);
        gui::Widget* target = sheet.findWidget(f.target);
        if (!frame || !target) continue;
        float width = sizeSum(sheet, f.w, 3, true);
        if (f.px)
            if (gui::Widget* p = sheet.findWidget(f.px)) width += p->getPosition().x;
        // With no repetition mulW is 1 and this only adds addW.
        width = (width + f.addW) * f.mulW;
        const float height = sizeSum(sheet, f.h, 2, false) + f.addH;
        frame->show();
        moveToScreen(*frame, screenPos(*target).x, screenPos(*target).y);
        frame->setSize(width, height);
    }
    if (laid) showFramesWindow(sheet);
}
