// The main tutorial's first five pages: three on the main menu (the help button, the
// Go button, the new-game window's Start) and two on the new-game screen (choosing the
// head-office city). Each page is one row; one routine carries a row out.
#include <algorithm>

#include "core/WordFormat.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "tutorial/TutorialSystem.h"

namespace {

// Title of every page of the main tutorial, filled with the page number.
const int kMainTutorialTitle = 18000;

enum class Screen { Menu, NewGame };
// How the body goes into the label: the menu's and new-game screen's own sizings
// (height from the bytes over 15 or 22, font 14 or 12), or the common one.
enum class Sizing { Menu, NewGame, Common };
// Where the tutorial window goes: centred, left where it is, or onto the new-game
// window's description box.
enum class Placement { Centred, Kept, AtAboutBox };
// Whether the step lays frames, and whether before or after the window is raised
// (whichever is raised last is drawn on top until the next pulse).
enum class Frames { None, BeforeWindow, AfterWindow };

struct TutorialStep {
    Screen screen;
    int step;
    int page;
    int body;
    Sizing sizing;
    Placement placement;
    Frames frames;
};

const TutorialStep kMainTutorialSteps[] = {
    {Screen::Menu, 0, 1, 10000, Sizing::Menu, Placement::Centred, Frames::BeforeWindow},
    {Screen::Menu, 1, 2, 10001, Sizing::Common, Placement::Kept, Frames::AfterWindow},
    {Screen::Menu, 7, 3, 10025, Sizing::Menu, Placement::AtAboutBox, Frames::AfterWindow},
    {Screen::NewGame, 2, 4, 10189, Sizing::Menu, Placement::Centred, Frames::None},
    {Screen::NewGame, 600, 5, 10190, Sizing::NewGame, Placement::Centred, Frames::AfterWindow},
};

struct Frame {
    int step;
    const char* frame;
    const char* target;
};

// The main menu's frames by step, laid in this order.
const Frame kMenuFrames[] = {
    {0, "Image_Tutorial_HighlightGreen", "Button_UpperPannel_Tutorials"},
    {1, "Image_Tutorial_HighlightRed", "Button_TutorialStuff_TutorialNormalGo"},
    {1, "Image_Tutorial_HighlightGreen", "Button_UpperPannel_Tutorials"},
    {7, "Image_Tutorial_HighlightRed", "Button_Next_NewGame"},
};

}  // namespace

std::string TutorialSystem::pageTitle(int page) {
    // Titles come from language files that players edit: a bad pattern shows as itself.
    return formatPattern(getWord(kMainTutorialTitle), kMainTutorialTitle, page);
}

void TutorialSystem::showMenuStep(int step, gui::Sheet& sheet) {
    prologue(sheet);
    for (const TutorialStep& row : kMainTutorialSteps) {
        if (row.step != step || row.screen == Screen::NewGame) continue;
        const std::string body = getWord(row.body);
        gui::Window* window = sheet.getWindow("Window_TutorialNormal");
        if (row.placement == Placement::AtAboutBox && window) {
            window->center();
            if (gui::Widget* box = sheet.findWidget("AboutBox_NewGame")) {
                const gui::Point at = box->getScreenPosition(), now = window->getScreenPosition(),
                                 rel = window->getPosition();
                window->setPosition(rel.x + at.x - now.x, rel.y + at.y - now.y);
            }
            // The box lies low in the new-game window: the page is kept on the screen, with
            // its buttons, rather than running off its bottom edge.
            const gui::Point p = window->getPosition();
            window->setPosition(p.x, std::max(0.0f, std::min(p.y, sheet.getHeight() - window->getHeight())));
        }
        if (row.sizing == Sizing::Common) setTutorialText(body, sheet);
        else setSizedText(sheet, body, 15.0f, 14);
        setTitle(sheet, pageTitle(row.page));
        if (row.frames == Frames::BeforeWindow) highlightMenuStep(step, sheet);
        showTutorialWindow(sheet, row.placement == Placement::Centred);
        if (row.frames == Frames::AfterWindow) highlightMenuStep(step, sheet);
        return;
    }
}

void TutorialSystem::highlightMenuStep(int step, gui::Sheet& sheet) {
    bool laid = false;
    for (const Frame& f : kMenuFrames) {
        if (f.step != step) continue;
        highlight(sheet, f.frame, f.target);
        laid = true;
    }
    if (laid) showFramesWindow(sheet);
}

void TutorialSystem::showNewGameStep(int step, gui::Sheet& sheet) {
    prologue(sheet);
    for (const TutorialStep& row : kMainTutorialSteps) {
        if (row.step != step || row.screen == Screen::Menu) continue;
        const std::string body = getWord(row.body);
        if (row.sizing == Sizing::NewGame) setSizedText(sheet, body, 22.0f, 12);
        else setSizedText(sheet, body, 15.0f, 14);
        setTitle(sheet, pageTitle(row.page));
        showTutorialWindow(sheet, true);
        if (row.frames == Frames::AfterWindow) highlightNewGameStep(sheet);
        return;
    }
}

void TutorialSystem::highlightNewGameStep(gui::Sheet& sheet) {
    highlight(sheet, "Image_Tutorial_HighlightRed", "Button_CityInfo_Select");
    showFramesWindow(sheet);
}
