#pragma once
// The screen interface and the manager interface screens hold. Every screen is an
// AppState registered under its class name; screens never call each other, they
// ask the manager to switch by name.
#include <string>

#include <OISKeyboard.h>
#include <OISMouse.h>

namespace Ogre {
class Camera;
class SceneManager;
}  // namespace Ogre

class AppState;

class AppStateListener {
public:
    virtual ~AppStateListener() = default;
    // Registers a screen under a name (the manager owns it from here on).
    virtual void manageAppState(const std::string& name, AppState* state) = 0;
    // The first screen registered under name (exact match), or null.
    virtual AppState* findByName(const std::string& name) = 0;
    // Replaces the top screen: the old one exits before the new one enters.
    virtual void changeAppState(AppState* state) = 0;
    // Puts a screen on top when the current one agrees to pause.
    virtual bool pushAppState(AppState* state) = 0;
    // Removes the top screen; the loop ends when none remains.
    virtual void popAppState() = 0;
    // Asks the frame loop to end after the current pass.
    virtual void shutdown() = 0;
    virtual bool isShuttingDown() const = 0;
};

class AppState : public OIS::KeyListener, public OIS::MouseListener {
public:
    ~AppState() override = default;
    bool keyPressed(const OIS::KeyEvent&) override { return true; }
    bool keyReleased(const OIS::KeyEvent&) override { return true; }
    bool mouseMoved(const OIS::MouseEvent&) override { return true; }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    // Builds the screen's scene and GUI.
    virtual void enter() = 0;
    // Removes what enter built.
    virtual void exit() = 0;
    // Whether the screen may be covered by another; true by default.
    virtual bool pause() { return true; }
    virtual void resume() {}
    // One frame; timeSinceLastFrame is the previous frame's update-plus-render time in ms.
    virtual void update(double timeSinceLastFrame) = 0;
    // Asked after each update: whether the screen's picture moved in ways the frame loop
    // cannot see for itself (a camera step, a 3D object lit or dimmed); input, the GUI
    // sheet, browser pages and the window it sees. True by default: a screen that does
    // not answer is drawn every frame.
    virtual bool needsFrame() { return true; }

    // The screen registered under name, through the owning manager.
    AppState* findStateByName(const std::string& name) { return parent_ ? parent_->findByName(name) : nullptr; }
    // Ends the program after this frame.
    void requestShutdown() {
        if (parent_) parent_->shutdown();
    }
    void setParent(AppStateListener* parent) { parent_ = parent; }
    AppStateListener* parent() const { return parent_; }

protected:
    AppStateListener* parent_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
    Ogre::SceneManager* sceneMgr_ = nullptr;
};
