// The showroom's tutorial: eight pages, 7000 to 7007, on the vehicle list and its history,
// the report window, the model comparison and the marque catalogue. Each page is a row of
// where the window goes; the frames are rows of their own.
#include "core/WordFormat.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "tutorial/TutorialSystem.h"

namespace {

// Showing a showroom page looks its step up in kShowroomSteps, fills the title and body, puts the
// tutorial window left of a reference window or in the centre, and lays any coloured frames listed
// in kShowroomFrames. showShowroomStep drives this and hands the frames to highlightShowroomStep,
// so a page's placement and its frames are found separately by the same step number. The tutorial
// window is raised last, after the frames.
enum class Place { Centred, LeftOfReports, LeftOfCompare, LeftOfCatalogue };

struct ShowroomStep {
    int step;
    // Step 7007 is presented fourth, so this number comes from the row and not from step - 7000.
    int titleNumber;  // the order the pages are presented in
    Place place;
};

const ShowroomStep kShowroomSteps[] = {
    {7000, 1, Place::Centred},       {7001, 2, Place::Centred},       {7002, 3, Place::Centred},
    {7007, 4, Place::Centred},       {7003, 5, Place::LeftOfReports}, {7004, 6, Place::LeftOfReports},
    {7005, 7, Place::LeftOfCompare}, {7006, 8, Place::LeftOfCatalogue}};

struct ShowroomFrame {
    int step;
    const char* frame;
    const char* target;
};

constexpr const char* R = "Image_Tutorial_HighlightRed";
constexpr const char* Y = "Image_Tutorial_HighlightYellow";
constexpr const char* G = "Image_Tutorial_HighlightGreen";
constexpr const char* B = "Image_Tutorial_HighlightBlue";

const ShowroomFrame kShowroomFrames[] = {
    {7001, R, "List_VehicleList"},
    {7001, Y, "CheckBox_SalesHistory"},
    {7001, G, "CheckBox_Specs"},
    {7002, R, "Button_History_Rank_Graph"},
    {7002, Y, "Button_History_TotalSales_Year_Graph"},
    {7002, G, "Button_RacingAwards_Graph"},
    {7005, R, "Combo_Mag_Compare_Company"},
    {7005, Y, "Combo_Mag_Compare_CompanyBottom"},
    {7005, G, "List_Mag_Compare_Vehicles_Top"},
    {7005, B, "List_Mag_Compare_Vehicles_Bottom"},
    {7006, R, "Combo_MarqueCatalog_Company"},
    {7006, Y, "Combo_MarqueCatalog_Type"},
};

// The tutorial window 400 pixels left of a window on a wide sheet, else centred; its
// height stays.
void placeLeftOf(gui::Sheet& sheet, gui::Window& tutorial, const char* reference) {
    gui::Window* x = sheet.getWindow(reference);
    // Both limits are strict: a reference at screen x 400 or less would put the tutorial's left
    // edge at 0 or beyond it.
    if (x && sheet.getWidth() > 1270 && x->getScreenPosition().x > 400) {
        const gui::Point at = tutorial.getScreenPosition(), rel = tutorial.getPosition();
        // The shift is measured on screen but applied to the relative position. With the reference
        // at screen x 700 and the tutorial at screen x 500, relative x 480, the new relative x is
        // 480 + 300 - 500 = 280, which is screen x 300.
        tutorial.setPosition(rel.x + (x->getScreenPosition().x - 400) - at.x, rel.y);
    } else {
        tutorial.center();
    }
}

}  // namespace

void TutorialSystem::showShowroomStep(int step, gui::Sheet& sheet) {
    prologue(sheet);
    const ShowroomStep* row = nullptr;
    for (const ShowroomStep& s : kShowroomSteps)
        if (s.step == step) row = &s;
    if (!row) return;
    // Body words run with the step, so 7007 reads word 9607 although it is page four.
    const std::string body = getWord(9600 + (step - 7000));
    setTitle(sheet, formatPattern(getWord(18007), 18007, row->titleNumber));
    setTutorialText(body, sheet);
    gui::Window* tutorial = sheet.getWindow("Window_TutorialNormal");
    if (!tutorial) return;
    const char* reference = row->place == Place::LeftOfReports    ? "Window_WebBrowser_ReportsA"
                            : row->place == Place::LeftOfCompare   ? "Window_ModelCompare"
                            : row->place == Place::LeftOfCatalogue ? "Window_MarqueCatalog"
                                                                   : nullptr;
    if (reference) placeLeftOf(sheet, *tutorial, reference);
    // These are the steps with rows in kShowroomFrames; a step given frames there has to be named
    // here too.
    if (step == 7001 || step == 7002 || step == 7005 || step == 7006) highlightShowroomStep(step, sheet);
    tutorial->show();
    // Only pages without a reference are centred here; centring the others would undo placeLeftOf.
    if (!reference) tutorial->center();
    tutorial->bringToFront();
}

void TutorialSystem::highlightShowroomStep(int step, gui::Sheet& sheet) {
    bool any = false;
    for (const ShowroomFrame& f : kShowroomFrames)
        if (f.step == step) {
            highlight(sheet, f.frame, f.target);
            any = true;
        }
    if (!any) return;
    // The comparison's two company frames reach down over their type filters.
    if (step == 7005) {
        gui::Widget* top = sheet.findWidget("Combo_Mag_Compare_Company");
        const char* pairs[2][2] = {{"Combo_Mag_Compare_Company", "Combo_Mag_Compare_Type_Top"},
                                   {"Combo_Mag_Compare_CompanyBottom", "Combo_Mag_Compare_TypeBottom"}};
        const char* frames[2] = {R, Y};
        for (int k = 0; k < 2; ++k) {
            gui::Widget* company = sheet.findWidget(pairs[k][0]);
            gui::Widget* type = sheet.findWidget(pairs[k][1]);
            gui::Widget* frame = sheet.findWidget(frames[k]);
            // Both frames take the top company combo's width. With combos 30 high the height is 30
            // + 30 + 5 = 65. This runs after highlight, so the size set here is the one that
            // stays.
            if (top && company && type && frame)
                frame->setSize(gui::Size(top->getWidth(), company->getHeight() + type->getHeight() + 5));
        }
    }
    showFramesWindow(sheet);
}
