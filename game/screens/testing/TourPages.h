#pragma once
// The tutorial's pages as a player meets them in the window tests: a page and its buttons lie
// on the screen, in front of the windows it lies over, the page leaves clear a button its
// frames ask the player to press, and once a tour is over no frame is left on the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/Sheet.h"
#include "gui/Widget.h"
#include "gui/Window.h"

namespace scripted {

inline const char* const kTourFrames[] = {"Image_Tutorial_HighlightRed", "Image_Tutorial_HighlightYellow",
                                          "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"};

// What keeps a player from following the page on show; empty when nothing does.
inline std::vector<std::string> tourPageFaults(gui::Sheet& sheet, const std::string& stage) {
    std::vector<std::string> faults;
    gui::Window* page = sheet.getWindow("Window_TutorialNormal", false);
    if (!page || !page->getVisible()) return {stage + ": no tutorial page shows"};
    const gui::Rect screen(0, 0, sheet.getWidth(), sheet.getHeight());
    auto onScreen = [&](const gui::Rect& r) {
        return r.x >= screen.x && r.y >= screen.y && r.right() <= screen.right() && r.bottom() <= screen.bottom();
    };
    const gui::Rect pageRect = page->getScreenRect();
    if (!onScreen(pageRect)) faults.push_back(stage + ": the tutorial page runs off the screen");
    // In front of every window it lies over (the frames' window passes the pointer through).
    const auto& order = sheet.getWindowsInZOrder();
    for (auto it = std::find(order.begin(), order.end(), page); it != order.end(); ++it)
        if (*it != page && (*it)->getVisible() && !(*it)->getPointerPasses() &&
            !(*it)->getScreenRect().intersect(pageRect).empty())
            faults.push_back(stage + ": the tutorial page lies behind " + (*it)->getName());
    for (const char* button : {"Button_TutorialStuff_TutorialNormalGo", "Button_TutorialStuff_TutorialNormal_PlayAudio"}) {
        gui::Widget* b = page->findWidget(button, false);
        if (b && b->isVisibleInTree() && !onScreen(b->getScreenRect()))
            faults.push_back(stage + ": the page's " + button + " lies off the screen");
    }
    // A frame laid over one widget has that widget's place: a button the page asks the
    // player to press must not lie under the page (a button of the page itself excepted). A
    // frame spanning several widgets marks an area to look at, which the page may overlap.
    auto markedButton = [&](const gui::Rect& frame) -> gui::Widget* {
        std::vector<gui::Widget*> todo = sheet.getChildren();
        while (!todo.empty()) {
            gui::Widget* w = todo.back();
            todo.pop_back();
            if (!w->getVisible() || w->getName() == "transparentTutorial") continue;
            if (w->getClass() == "Button" && w->getScreenRect() == frame) return w;
            for (gui::Widget* c : w->getChildren()) todo.push_back(c);
        }
        return nullptr;
    };
    gui::Window* frames = sheet.getWindow("transparentTutorial", false);
    if (frames && frames->getVisible())
        for (const char* name : kTourFrames) {
            gui::Widget* frame = frames->findWidget(name, false);
            if (!frame || !frame->getVisible()) continue;
            gui::Widget* button = markedButton(frame->getScreenRect());
            if (button && !button->isDescendantOf(page) && !button->getScreenRect().intersect(pageRect).empty())
                faults.push_back(stage + ": the tutorial page lies over " + button->getName() + ", which its frame marks");
        }
    return faults;
}

// Whether a highlight frame still shows.
inline bool tourFramesShown(gui::Sheet& sheet) {
    gui::Window* frames = sheet.getWindow("transparentTutorial", false);
    if (!frames || !frames->getVisible()) return false;
    for (const char* name : kTourFrames)
        if (gui::Widget* frame = frames->findWidget(name, false); frame && frame->getVisible()) return true;
    return false;
}

}  // namespace scripted
