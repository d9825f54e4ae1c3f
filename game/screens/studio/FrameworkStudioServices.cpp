#include "screens/studio/FrameworkStudioServices.h"

#include <OgreViewport.h>

#include "app/AppState.h"
#include "app/CustomLayouts.h"
#include "app/OF.h"
#include "base/Log.h"
#include "render/BrowserWindow.h"
#include "sound/SoundManager.h"

bool FrameworkStudioServices::runStateRequest() {
    if (requested_.empty()) return false;
    std::string target;
    target.swap(requested_);
    AppState* state = manager_.findByName(target);
    if (!state) {
        logMessage("No screen named " + target);
        return false;
    }
    manager_.changeAppState(state);
    return true;
}

std::string FrameworkStudioServices::getWord(int id) { return of_.getWord(id); }

std::string FrameworkStudioServices::getFontName(int type, int size, bool withoutOffset) {
    return of_.getFontName(type, size, withoutOffset);
}

void FrameworkStudioServices::fitTextToWidget(gui::Widget* widget) { of_.fitTextToWidget(widget); }

void FrameworkStudioServices::fitSheetTexts(gui::Sheet* sheet) { of_.fitSheetTexts(sheet); }

VideoSettings& FrameworkStudioServices::settings() { return of_.settings; }

CustomLayoutFlags& FrameworkStudioServices::customLayouts() { return of_.customLayouts; }

std::string FrameworkStudioServices::userFolder() { return of_.userFolder; }

void FrameworkStudioServices::recordStudioLayout(bool kept) {
    of_.customLayouts.rnd = kept;
    writeCustomLayoutSettings(of_.userFolder + "Settings/CustomGUISize.xml", of_.customLayouts,
                              static_cast<unsigned>(of_.windowWidth), static_cast<unsigned>(of_.windowHeight));
}

void FrameworkStudioServices::playSound(const std::string& name) {
    if (sound::Sound* s = of_.sound(name)) s->play();
}

void FrameworkStudioServices::createBrowserWindows(gui::Sheet* sheet) { of_.createBrowserWindows(sheet); }

BrowserWindow* FrameworkStudioServices::browser(int index) {
    return index >= 0 && index < static_cast<int>(of_.browsers.size()) ? of_.browsers[static_cast<size_t>(index)]
                                                                        : nullptr;
}

void FrameworkStudioServices::detachBrowser(int index) {
    if (BrowserWindow* b = browser(index)) b->detach();
}

void FrameworkStudioServices::navigateReportBrowser(const std::string& buttonName) {
    const std::pair<const char*, int> rows[] = {{"Button_WebBrowser_ReportsA_Back", 2},
                                                {"Button_WebBrowser_ReportsA_Forward", 2},
                                                {"Button_WebBrowser_ReportsB_Back", 3},
                                                {"Button_WebBrowser_ReportsB_Forward", 3}};
    for (const auto& [button, index] : rows) {
        if (buttonName != button) continue;
        if (BrowserWindow* b = browser(index)) buttonName.find("_Back") != std::string::npos ? b->goBack() : b->goForward();
    }
}

int FrameworkStudioServices::tutorialStep() { return of_.tutorialStep(); }

float FrameworkStudioServices::viewportWidth() { return static_cast<float>(of_.viewport->getActualWidth()); }

float FrameworkStudioServices::viewportHeight() { return static_cast<float>(of_.viewport->getActualHeight()); }

float FrameworkStudioServices::renderWidth() { return static_cast<float>(of_.windowWidth); }

void FrameworkStudioServices::focusNextTextBox(gui::Sheet* sheet) { of_.focusNextTextBox(sheet); }
