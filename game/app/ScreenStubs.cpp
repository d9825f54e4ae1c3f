#include "app/ScreenStubs.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "app/Log.h"
#include "app/OF.h"

namespace {

// Registration order; a screen's own issue replaces its create function.
struct ScreenEntry {
    const char* name;
    AppState* (*create)(const char* name);
};

AppState* createStub(const char* name) { return new ScreenStub(name); }

const ScreenEntry kScreens[] = {
    {"MenuState", createStub},     {"NewGameState", createStub},   {"OfficeState", createStub},
    {"FinancialState", createStub}, {"RnDState", createStub},       {"WorldMapState", createStub},
    {"EndTurnState", createStub},  {"BankruptState", createStub},  {"RacingState", createStub},
    {"ShowroomState", createStub}, {"StandAloneDesignerState", createStub},
};

// Scene manager names follow the screen: "MenuState" -> "MenuSceneMgr".
std::string sceneManagerName(const std::string& screen) {
    std::string base = screen;
    const std::string suffix = "State";
    if (base.size() > suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
        base.erase(base.size() - suffix.size());
    return base + "SceneMgr";
}

}  // namespace

void ScreenStub::enter() {
    logMessage("Entering " + name_ + "...");
    OF* of = OF::getSingletonPtr();
    sceneMgr_ = of->root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, sceneManagerName(name_));
    camera_ = sceneMgr_->createCamera(name_ + "Camera");
    camera_->setNearClipDistance(1);
    of->viewport->setCamera(camera_);
}

void ScreenStub::exit() {
    logMessage("Leaving " + name_ + "...");
    OF* of = OF::getSingletonPtr();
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

bool ScreenStub::keyPressed(const OIS::KeyEvent& e) { return OF::getSingletonPtr()->keyPressed(e); }

bool ScreenStub::keyReleased(const OIS::KeyEvent& e) { return OF::getSingletonPtr()->keyReleased(e); }

bool ScreenStub::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return OF::getSingletonPtr()->mousePressed(e, id);
}

bool ScreenStub::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return OF::getSingletonPtr()->mouseReleased(e, id);
}

void createScreens(AppStateListener& manager) {
    for (const ScreenEntry& entry : kScreens) {
        AppState* state = entry.create(entry.name);
        state->setParent(&manager);
        manager.manageAppState(entry.name, state);
    }
}
