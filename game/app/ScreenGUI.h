#pragma once
// One screen's GUI, made on entry and destroyed on exit: its GUI manager drawing into
// the screen's viewport, its sheet, and the sheet as the browser windows see it. While
// it lives its manager is the framework's active one, and it turns the input devices'
// events into GUI input.
#include <memory>
#include <string>

#include <OISKeyboard.h>
#include <OISMouse.h>

namespace Ogre {
class SceneManager;
class Viewport;
}  // namespace Ogre
namespace gui {
class OgreGUIManager;
class Sheet;
}  // namespace gui
class GuiBrowserSheet;

class ScreenGUI {
public:
    // Makes the manager (render queue 100) over the viewport and the screen's scene
    // manager, loads sheetFile (an empty sheet named after the manager when it is
    // empty) sized to the viewport, and makes the manager the framework's active one.
    // The cursor is hidden when the hardware cursor is on; typed characters are those
    // of the normal font. Throws gui::Exception when the sheet file cannot be read.
    ScreenGUI(const std::string& managerName, Ogre::Viewport* viewport, Ogre::SceneManager* sceneManager,
              const std::string& sheetFile);
    // The same over a sheet the screen loaded and keeps: the sheet must outlive this.
    ScreenGUI(const std::string& managerName, Ogre::Viewport* viewport, Ogre::SceneManager* sceneManager,
              gui::Sheet& screenSheet);
    // Detaches the browser windows shown on the sheet, clears the framework's active
    // manager when it is this one, and destroys sheet and manager.
    ~ScreenGUI();
    ScreenGUI(const ScreenGUI&) = delete;
    ScreenGUI& operator=(const ScreenGUI&) = delete;

    gui::Sheet& sheet() { return *sheet_; }
    gui::OgreGUIManager& manager() { return *manager_; }
    // The sheet for BrowserWindow::attach.
    GuiBrowserSheet& browserSheet() { return *browserSheet_; }

    // Input of the devices: each returns whether the GUI took it.
    bool keyPressed(const OIS::KeyEvent& e);
    bool keyReleased(const OIS::KeyEvent& e);
    bool mouseMoved(const OIS::MouseEvent& e);
    bool mousePressed(OIS::MouseButtonID id);
    bool mouseReleased(OIS::MouseButtonID id);

private:
    void start(const std::string& managerName, Ogre::Viewport* viewport);

    Ogre::SceneManager* sceneManager_;
    std::unique_ptr<gui::OgreGUIManager> manager_;
    std::unique_ptr<gui::Sheet> ownSheet_;
    gui::Sheet* sheet_ = nullptr;
    std::unique_ptr<GuiBrowserSheet> browserSheet_;
};
