#pragma once
// What the design studio needs of the framework, as one interface: the studio's logic
// reaches words, fonts, settings, sounds, browsers and screen changes only through
// here, so it runs in tests without an engine. The program implements it over the
// framework object (FrameworkStudioServices), tests over plain members.
#include <string>

#include "app/CustomLayouts.h"
#include "app/VideoConfig.h"

namespace gui {
class Sheet;
class Widget;
}  // namespace gui

class StudioServices {
public:
    virtual ~StudioServices() = default;

    // ---- words and fonts ----
    // The localised text of an id ("" when missing).
    virtual std::string getWord(int id) = 0;
    // Font of type 1 (normal) or 2 (mono) at a size, with the player's offset unless withoutOffset.
    virtual std::string getFontName(int type, int size, bool withoutOffset = false) = 0;
    virtual void fitTextToWidget(gui::Widget* widget) = 0;
    virtual void fitSheetTexts(gui::Sheet* sheet) = 0;

    // ---- settings and layouts ----
    virtual VideoSettings& settings() = 0;
    virtual CustomLayoutFlags& customLayouts() = 0;
    // The folder of the shipped sheets ("media/GuiSheets/") and the player's folder,
    // each with a trailing "/". Custom layouts live under the player's folder.
    virtual std::string sheetFolder() = 0;
    virtual std::string userFolder() = 0;
    // Records whether the studio keeps the player's layout (flag "rnd") and writes the
    // layout settings file.
    virtual void recordStudioLayout(bool kept) = 0;

    // ---- sound, browsers, tutorials ----
    virtual void playSound(const std::string& name) = 0;
    virtual void createBrowserWindows(gui::Sheet* sheet) = 0;
    virtual void detachBrowser(int browser) = 0;
    virtual void navigateReportBrowser(const std::string& buttonName) = 0;
    // The running tutorial's step; -1 when none runs.
    virtual int tutorialStep() = 0;

    // ---- screens and window ----
    virtual void changeState(const std::string& name) = 0;
    virtual float viewportWidth() = 0;
    virtual float viewportHeight() = 0;
    // The render window's width in pixels (the side panel's layout depends on it).
    virtual float renderWidth() = 0;
    virtual bool sidePanelPinned() = 0;
    virtual void focusNextTextBox(gui::Sheet* sheet) = 0;
};
