#pragma once
// A GUI manager that draws its active sheet into one OGRE viewport. Each visible
// top-level window is painted into its own texture shown by its own overlay, so the
// window order decides what is on top; the sheet's other widgets form the bottom
// layer and the open drop-down and the cursor the top. The layers and their textures
// are kept: only the rectangles that changed are painted and uploaded again, and a
// window that moves only moves its overlay. A layer is drawn only where it has pixels
// that are not clear, and without blending where those are opaque. Images named after textures (browser
// pages) are shown as panels with that texture, clipped like the window. The overlays
// are shown only while this manager's viewport is drawn. A layer texture outlives its
// manager: the next manager (the next screen's) takes it for a layer of its size.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <OGRE/OgreRenderTargetListener.h>

#include "gui/GUIManager.h"
#include "gui/SheetLayers.h"
#include "gui/ogre/OgreImageSource.h"

namespace Ogre {
class Viewport;
class SceneManager;
class Overlay;
class OverlayContainer;
class PanelOverlayElement;
}  // namespace Ogre

namespace gui {

class OgreGUIManager : public GUIManager, public Ogre::RenderTargetListener {
public:
    // Made from a name, the screen camera's viewport, the screen's scene manager and
    // the render queue (the overlay system must be a render-queue listener of it).
    OgreGUIManager(const std::string& name, Ogre::Viewport* viewport, Ogre::SceneManager* sceneManager,
                   int renderQueue = 100);
    ~OgreGUIManager() override;

    // Reads the viewport's size again.
    void notifyViewportDimensionsChanged() override;
    // Paints what changed into the textures; done before each update of the viewport.
    void render();
    OgreImageSource& getImageSource() { return images_; }
    // The painted layers (for measuring what a frame painted).
    const SheetLayers& getLayers() const { return *sheetLayers_; }
    // Layer textures no manager shows are kept for the next manager, up to this many bytes.
    static constexpr size_t kKeptTextureBytes = size_t(64) << 20;
    static size_t keptTextureBytes();

    // Lets the viewport's clear be left out of frames where this manager's sheet layer is
    // opaque over the whole viewport and the scene draws nothing: the layer draws over every
    // pixel the clear would write. The clear comes back on any frame where that does not hold,
    // and when the manager goes. Off by default: a screen asks for it.
    void setClearSkippedWhenCovered(bool skip);
    // Whether the last frame drew without the viewport's clear.
    bool isClearSkipped() const { return clearSkipped_; }
    Ogre::Viewport* getViewport() const { return viewport_; }
    Ogre::SceneManager* getSceneManager() const { return sceneManager_; }

    void preViewportUpdate(const Ogre::RenderTargetViewportEvent& evt) override;
    void postViewportUpdate(const Ogre::RenderTargetViewportEvent& evt) override;

private:
    struct Layer;
    Layer& layer(const std::string& key);
    void showLayer(Layer& l, const PaintedLayer& painted, int zOrder);
    // Puts the canvas's pixels of r into the layer's texture.
    void upload(Layer& l, const PaintedLayer& painted, const PixelRect& r);
    // Puts every piece into the layer's texture, with a pixel around it.
    void uploadPieces(Layer& l, const PaintedLayer& painted);
    void showPieces(Layer& l, const PaintedLayer& painted);
    void showTextures(Layer& l, const PaintedLayer& painted);
    void setOverlaysVisible(bool visible);
    // The shown sheet layer's opaque pieces cover the whole viewport.
    bool coversViewport() const;
    void skipClear(bool skip);
    // The layer's texture goes to the kept ones; the layer has none until it is shown again.
    void giveBack(Layer& l);

    Ogre::Viewport* viewport_;
    Ogre::SceneManager* sceneManager_;
    std::string prefix_;
    OgreImageSource images_;
    std::unique_ptr<SheetPainter> painter_;
    std::unique_ptr<SheetLayers> sheetLayers_;
    std::map<std::string, std::unique_ptr<Layer>> layers_;
    std::unique_ptr<Layer> cursor_;
    std::set<std::string> missingImages_;
    std::set<std::string> imageMaterials_;
    bool skipClearWhenCovered_ = false;
    bool clearSkipped_ = false;
    unsigned int clearBuffers_ = 0;  // the viewport's own, put back with its clear
};

}  // namespace gui
