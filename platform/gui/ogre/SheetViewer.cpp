/*
 * Starts OGRE by hand, gives one window a viewport with a GUI manager on it, and draws a frame
 * only when asked. The order of the start matters, since each step uses what the one before made,
 * and the destructor takes things down from the manager back to the log. OGRE's errors leave the
 * constructor as this library's Exception.
 */
#include "gui/ogre/SheetViewer.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>

#include "gui/Exception.h"
#include "gui/Log.h"
#include "gui/ogre/OgreGUIManager.h"

namespace gui {

// The root owns the window and the scene, and the window its viewport; only the overlay system is
// deleted by the viewer itself.
struct SheetViewer::Engine {
    Ogre::OverlaySystem* overlays = nullptr;
    Ogre::RenderWindow* window = nullptr;
    Ogre::SceneManager* scene = nullptr;
    Ogre::Viewport* viewport = nullptr;
};

SheetViewer::SheetViewer(const Size& size, const std::string& mediaFolder, const std::string& logFile)
    : engine_(std::make_unique<Engine>()) {
    try {
        // Made before the root, which then uses this log manager instead of making its own; that
        // is why the destructor has to delete it.
        auto* logs = new Ogre::LogManager();
        logs->createLog(logFile, true, false, false);
        root_ = std::make_unique<Ogre::Root>("", "", "");
        // No background loading is used; without worker threads the root cannot hang
        // joining an idle worker when it shuts down.
        if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root_->getWorkQueue())) queue->setWorkerThreadCount(0);
        // The render system can be found by name only once its plugin is loaded.
        root_->loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        root_->loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/Codec_STBI");
        Ogre::RenderSystem* gl = root_->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!gl) throw Exception("the OpenGL render system is not available");
        root_->setRenderSystem(gl);
        engine_->overlays = new Ogre::OverlaySystem();
        // False: no window is made here, as the next lines make one with their own size and
        // options.
        root_->initialise(false);
        Ogre::NameValuePairList options;
        options["vsync"] = "false";
        engine_->window = root_->createRenderWindow("Sheet viewer", static_cast<unsigned>(size.width),
                                                    static_cast<unsigned>(size.height), false, &options);
        // The window is drawn only by renderFrame() and drawFrame(), not by the root's own frame
        // loop.
        engine_->window->setAutoUpdated(false);
        if (!mediaFolder.empty()) {
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mediaFolder, "FileSystem", "General");
        }
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        engine_->scene = root_->createSceneManager();
        // Overlays are drawn from the scene's render queue, so without this listener the manager's
        // layers would not appear.
        engine_->scene->addRenderQueueListener(engine_->overlays);
        Ogre::Camera* camera = engine_->scene->createCamera("SheetViewerCamera");
        engine_->viewport = engine_->window->addViewport(camera);
        engine_->viewport->setBackgroundColour(Ogre::ColourValue(0.35f, 0.42f, 0.5f));
        manager_ = std::make_unique<OgreGUIManager>("SheetViewerGUIManager", engine_->viewport, engine_->scene);
    } catch (const Ogre::Exception& e) {
        throw Exception("OGRE could not start: " + e.getDescription());
    }
}

OgreGUIManager& SheetViewer::replaceGUIManager(const std::string& name) {
    // The old manager must be gone before the new one is made: its layer textures are then there
    // to be taken and the viewport has its own clear back. References to the old manager end here.
    manager_.reset();
    manager_ = std::make_unique<OgreGUIManager>(name, engine_->viewport, engine_->scene);
    return *manager_;
}

SheetViewer::~SheetViewer() {
    // The manager goes first, while the viewport and scene it was given still exist.
    manager_.reset();
    if (engine_->scene) {
        engine_->scene->removeRenderQueueListener(engine_->overlays);
        root_->destroySceneManager(engine_->scene);
    }
    // The overlay system goes before the root whose resource system it is registered with.
    delete engine_->overlays;
    root_.reset();
    delete Ogre::LogManager::getSingletonPtr();
}

Bitmap SheetViewer::renderFrame() {
    // False leaves the buffers unswapped, so the frame is still in the back buffer that is read
    // below. After a swap that buffer's content is not defined.
    engine_->window->update(false);
    Bitmap picture;
    picture.width = static_cast<int>(engine_->window->getWidth());
    picture.height = static_cast<int>(engine_->window->getHeight());
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    Ogre::PixelBox box(picture.width, picture.height, 1, Ogre::PF_BYTE_RGBA, picture.rgba.data());
    engine_->window->copyContentsToMemory(Ogre::Box(0, 0, picture.width, picture.height), box,
                                          Ogre::RenderTarget::FB_BACK);
    return picture;
}

void SheetViewer::drawFrame() { engine_->window->update(true); }

bool SheetViewer::writePng(const Bitmap& picture, const std::string& path) {
    try {
        Ogre::Image image;
        // The cast is needed because OGRE takes a non-const pointer. The image only borrows the
        // pixels, which stay the picture's.
        image.loadDynamicImage(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 1,
                               Ogre::PF_BYTE_RGBA);
        // The path's extension picks the codec, so the name must end in .png to get a PNG.
        image.save(path);
        return true;
    } catch (const Ogre::Exception& e) {
        logMessage("cannot write '" + path + "': " + e.getDescription());
        return false;
    }
}

}  // namespace gui
