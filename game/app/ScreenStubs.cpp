#include "app/ScreenStubs.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "app/GuiBrowserSheet.h"
#include "base/Log.h"
#include "app/OF.h"
#include "gui/Exception.h"
#include "gui/Root.h"
#include "gui/TextUser.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "render/BrowserWindow.h"

namespace {

// Registration order, with each screen's GUI manager and sheet; a built screen is
// made by the function the program gives createScreens instead.
struct ScreenEntry {
    const char* name;
    const char* guiManager;
    const char* sheet;
    // Receives its own table row, so one function can serve all the rows.
    AppState* (*create)(const ScreenEntry& entry);
    // Where a screen entered from the main menu leads back to while it is not built.
    const char* backTo = "";
};

AppState* createStub(const ScreenEntry& e) { return new ScreenStub(e.name, e.guiManager, e.sheet, e.backTo); }

const ScreenEntry kScreens[] = {
    {"MenuState", "MenuGUIManager", "MainMenu.sheet", createStub},
    {"NewGameState", "NewGameGUIManager", "NGWorldMap.sheet", createStub},
    {"OfficeState", "OfficeGUIManager", "Office.sheet", createStub},
    {"FinancialState", "FinancialGUIManager", "FinanceState.sheet", createStub},
    {"RnDState", "RnDGUIManager", "RnDState.sheet", createStub},
    {"WorldMapState", "WorldMapStateGUIManager", "WorldMapState.sheet", createStub},
    {"EndTurnState", "EndTurnGUIManager", "EndTurn.sheet", createStub},
    {"BankruptState", "BankruptGUIManager", "Bankrupt.sheet", createStub},
    {"RacingState", "RacingGUIManager", "Racing.sheet", createStub},
    {"ShowroomState", "ShowroomGUIManager", "ShowroomState.sheet", createStub},
    {"StandAloneDesignerState", "RnDGUIManager", "StandAloneDesignerState.sheet", createStub, "MenuState"},
};

// The four browsers and the windows that show them.
struct BrowserPlace {
    // The browser's name in the framework, then the window and image widgets on the sheet that
    // show it; attach finds them by these names.
    const char* browser;
    const char* window;
    const char* image;
};
const BrowserPlace kBrowserPlaces[] = {
    {"WebBrowserNews", "Window_WebBrowser_News", "Image_WebBrowser_News"},
    {"WebBrowserChat", "Window_WebBrowser_Chat", "Image_WebBrowser_Chat"},
    {"WebBrowserReportsA", "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA"},
    {"WebBrowserReportsB", "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB"},
};

// Scene manager names follow the screen: "MenuState" -> "MenuSceneMgr".
std::string sceneManagerName(const std::string& screen) {
    std::string base = screen;
    const std::string suffix = "State";
    // The name must be longer than the suffix, so a screen called just "State" keeps its name and
    // gives "StateSceneMgr".
    if (base.size() > suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
        base.erase(base.size() - suffix.size());
    return base + "SceneMgr";
}

}  // namespace

void ScreenStub::enter() {
    logMessage("Entering " + name_ + "...");
    // A request left over from an earlier visit would otherwise send the player back on the first
    // update.
    leaveRequested_ = false;
    OF* of = OF::getSingletonPtr();
    sceneMgr_ = of->root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, sceneManagerName(name_));
    camera_ = sceneMgr_->createCamera(name_ + "Camera");
    camera_->setNearClipDistance(1);
    // The viewport is shared by the screens, so each one installs its own camera on entering.
    of->viewport->setCamera(camera_);
    // Comes last, as the GUI is built on the scene manager made above.
    createGUI();
}

void ScreenStub::createGUI() {
    OF* of = OF::getSingletonPtr();
    const std::string sheetFile = "media/GuiSheets/" + sheetFile_;
    try {
        // A sheet file that does not exist is replaced by an empty sheet, and one that cannot be
        // read ends up the same way in the catch below, so the screen still opens.
        gui_ = std::make_unique<ScreenGUI>(guiManagerName_, of->viewport, sceneMgr_,
                                           os::fileExists(sheetFile) ? sheetFile : std::string());
    } catch (const gui::Exception& e) {
        logMessage(e.getFullDescription() + " Line: " + std::to_string(e.getLine()));
        gui_ = std::make_unique<ScreenGUI>(guiManagerName_, of->viewport, sceneMgr_, std::string());
    }
    // Puts the browser windows on the sheet before the loop attaches the browsers to them by name.
    of->createBrowserWindows(&gui_->sheet());
    const std::string errorPrefix = "file://" + of->getSitesPath(false);
    for (const BrowserPlace& place : kBrowserPlaces)
        if (BrowserWindow* b = of->browser(place.browser))
            b->attach(&gui_->browserSheet(), place.window, place.image, errorPrefix);
    // Until the screen is built it shows the news page, so its page is not blank.
    if (BrowserWindow* news = of->browser("WebBrowserNews")) {
        news->loadURL(of->webPages.newsPage);
        if (gui::Window* window = gui_->sheet().getWindow("Window_WebBrowser_News")) {
            window->show();
            window->center();
        }
    }
    if (!backTo_.empty()) {
        // Entered from the main menu, the screen always offers the way back.
        gui::Sheet& sheet = gui_->sheet();
        gui::Root& root = gui::Root::getSingleton();
        gui::WidgetDesc desc = root.getDescManager().getDefaultDesc("Button");
        desc.className = "Button";
        desc.name = "Button_Screen_Back";
        // Placed at the lower left: on a sheet 1080 high the top is at 1024, and a height of 36
        // leaves 20 below, equal to the left margin.
        desc.rect = gui::Rect(20, sheet.getHeight() - 56, 160, 36);
        if (auto* back = dynamic_cast<gui::TextUser*>(sheet.createChild(desc))) {
            back->setText(of->getWord(38), of->getFontName(1, 14), gui::ColourValue::White);
            // The click only sets a flag. Changing the screen here would destroy the GUI, and this
            // button with it, while its own handler is still running.
            back->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                        [this](const gui::EventArgs&) { leaveRequested_ = true; });
        }
    }
    of->fitSheetTexts(&gui_->sheet());
}

void ScreenStub::update(double) {
    if (!leaveRequested_ || backTo_.empty()) return;
    // Cleared before the change, so a name that finds no screen drops the request instead of
    // repeating it every frame.
    leaveRequested_ = false;
    if (AppState* target = findStateByName(backTo_)) parent_->changeAppState(target);
}

void ScreenStub::exit() {
    logMessage("Leaving " + name_ + "...");
    // The GUI goes first, because its destructor still takes the overlay listener off the scene
    // manager.
    gui_.reset();
    OF* of = OF::getSingletonPtr();
    // Destroying the scene manager destroys its camera too, so the viewport must let go of it
    // beforehand.
    if (of && of->viewport) of->viewport->setCamera(nullptr);
    if (of && of->root && sceneMgr_) of->root->destroySceneManager(sceneMgr_);
    sceneMgr_ = nullptr;
    camera_ = nullptr;
}

bool ScreenStub::pause() {
    logMessage("Pausing " + name_ + "...");
    return true;
}

void ScreenStub::resume() { logMessage("Resuming " + name_ + "..."); }

bool ScreenStub::keyPressed(const OIS::KeyEvent& e) {
    // What the GUI returns is not used: the framework gets the key as well, even when a text box
    // took it. gui_ is null outside enter and exit, hence the test.
    if (gui_) gui_->keyPressed(e);
    // Escape does the same as the back button, and only on screens that have a way back.
    if (e.key == OIS::KC_ESCAPE && !backTo_.empty()) leaveRequested_ = true;
    return OF::getSingletonPtr()->keyPressed(e);
}

bool ScreenStub::keyReleased(const OIS::KeyEvent& e) {
    OF* of = OF::getSingletonPtr();
    if (gui_) gui_->keyReleased(e);
    // Focus moves when Tab is released, so holding the key down does not run through the text
    // boxes.
    if (e.key == OIS::KC_TAB && gui_) of->focusNextTextBox(&gui_->sheet());
    return of->keyReleased(e);
}

bool ScreenStub::mouseMoved(const OIS::MouseEvent& e) {
    if (gui_) gui_->mouseMoved(e);
    // Unlike keys and buttons, movement is not passed on to the framework from here.
    return true;
}

bool ScreenStub::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (gui_) gui_->mousePressed(id);
    return OF::getSingletonPtr()->mousePressed(e, id);
}

bool ScreenStub::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (gui_) gui_->mouseReleased(id);
    return OF::getSingletonPtr()->mouseReleased(e, id);
}

void createScreens(AppStateListener& manager, const std::vector<BuiltScreen>& built) {
    for (const ScreenEntry& entry : kScreens) {
        AppState* state = nullptr;
        for (const BuiltScreen& b : built)
            if (std::string(b.name) == entry.name) state = b.make();
        if (!state) state = entry.create(entry);
        // The parent is set before the manager receives the state, since update changes screens
        // through it.
        state->setParent(&manager);
        manager.manageAppState(entry.name, state);
    }
}
