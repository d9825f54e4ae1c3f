#pragma once
// What every game screen's state does the same way around its own screen: the GUI manager
// over the screen's sheet with the browser windows on it, the pause and resume of a covered
// screen, the scene's teardown on exit, and the steps of the input the screens pass on to the
// GUI and the framework alike. A state keeps its screen, its scene and its own rules; it
// calls these where its steps are these.
#include <memory>
#include <string>

#include <OISKeyboard.h>
#include <OISMouse.h>

#include "app/AppState.h"
#include "screens/common/ScreenInputRules.h"

namespace Ogre {
class Ray;
}  // namespace Ogre
namespace gui {
class Sheet;
}  // namespace gui
class FrameworkScreenServices;
class ScreenGUI;
class ScreenServices;

class ScreenState : public AppState {
public:
    ~ScreenState() override;

    // Logs the pause; a game screen may always be covered.
    bool pause() override;
    // Logs the resume and gives the viewport this screen's camera back.
    void resume() override;

protected:
    // name is the state's class name as the log shows it ("OfficeState").
    explicit ScreenState(std::string name);

    // The screen's GUI manager over its sheet in this screen's scene; the browser windows of
    // the services (when given) show on its sheet.
    void showGui(const std::string& managerName, gui::Sheet& sheet, FrameworkScreenServices* services);
    // The browser windows leave the sheet, then the GUI manager goes.
    void dropGui(FrameworkScreenServices* services);
    // Whether the program is ending: the scene then goes with the engine.
    bool shuttingDown() const;
    // Takes the camera off the viewport and destroys the screen's scene manager.
    void dropScene();
    // The viewport's camera is this screen's again.
    void restoreCamera();
    // The viewport's width over its height, for the camera.
    float viewportAspect() const;
    // The ray from the camera through the GUI pointer; false without a GUI, a camera or a viewport.
    bool pointerRay(Ogre::Ray& ray) const;

    // A press the screen let through: its character and key go to the GUI (a GUI fault is
    // logged), then to the framework, and a key that does not repeat while held is released
    // at once, with keyReleaseFromPress_ set while keyReleased runs.
    void passKeyPressOn(const OIS::KeyEvent& e);
    // The GUI's part of passKeyPressOn: the character and the key down, a GUI fault logged.
    void injectKeyDown(const OIS::KeyEvent& e);
    // Releases a key that does not repeat while held right after its press.
    void releaseUnlessHeld(const OIS::KeyEvent& e);
    // Whether the widget last clicked takes the typed keys.
    bool typingInGui() const;

    // A wheel turn goes to the GUI (true); any other move moves the GUI pointer (false).
    // Needs the GUI.
    bool moveGuiPointerOrWheel(const OIS::MouseEvent& e);
    // The button down into the GUI and the answer of the widget under the pointer (its click
    // sound, the typing focus). Needs the GUI.
    void pressGui(OIS::MouseButtonID id, ScreenServices& services, ClickSounds sounds = ClickSounds::AllControls);
    // pressGui with a GUI fault logged.
    void pressGuiGuarded(OIS::MouseButtonID id, ScreenServices& services,
                         ClickSounds sounds = ClickSounds::AllControls);
    // The button up into the GUI, then the framework's release.
    bool releaseGui(const OIS::MouseEvent& e, OIS::MouseButtonID id);

    std::unique_ptr<ScreenGUI> gui_;
    bool keyReleaseFromPress_ = false;

private:
    std::string name_;
};
