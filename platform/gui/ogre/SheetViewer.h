#pragma once
// Draws sheets with OGRE in a window of its own and reads the picture back: the sheet
// viewer tool and the window tests use it to check a sheet's look by eye and by pixel.
// It sets OGRE up itself (OpenGL render system, image codecs, overlay system), so it
// must be the only OGRE root of the program.
#include <memory>
#include <string>

#include "gui/Canvas.h"
#include "gui/Geometry.h"

namespace Ogre {
class Root;
class SceneManager;
class Viewport;
}  // namespace Ogre

namespace gui {

class GUIManager;
class OgreGUIManager;
class Sheet;

class SheetViewer {
public:
    // Opens a window of the given size; mediaFolder (may be empty) is added to the
    // resource group "General" for images. Throws Exception when OGRE cannot start.
    SheetViewer(const Size& size, const std::string& mediaFolder, const std::string& logFile);
    ~SheetViewer();

    // The manager drawing into the viewer's viewport; give it the sheet to show.
    OgreGUIManager& getGUIManager() { return *manager_; }
    // Puts a new manager in the old one's place, as a change of screens does.
    OgreGUIManager& replaceGUIManager(const std::string& name);
    // Renders one frame and returns the window's pixels.
    Bitmap renderFrame();
    // Renders one frame and shows it, as the game's frame loop does, reading nothing back.
    void drawFrame();
    // Writes a picture as PNG; false (and a log line) when it cannot.
    static bool writePng(const Bitmap& picture, const std::string& path);

private:
    std::unique_ptr<Ogre::Root> root_;
    struct Engine;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<OgreGUIManager> manager_;
};

}  // namespace gui
