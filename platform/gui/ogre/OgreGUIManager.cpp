#include "gui/ogre/OgreGUIManager.h"

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderTarget.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreTextureUnitState.h>
#include <OGRE/OgreViewport.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgrePanelOverlayElement.h>

#include <algorithm>
#include <cmath>

#include "gui/Log.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/SheetPainter.h"

namespace gui {

namespace {
const char* const kGroup = Ogre::RGN_INTERNAL;
// Overlay orders: the sheet's widgets, its windows upwards, the drop-down, the cursor.
constexpr int kBackgroundZ = 300, kFirstWindowZ = 301, kLastWindowZ = 590, kMenuZ = 600, kCursorZ = 610;

// A material that draws a texture as it is: no lighting, no depth, alpha blended, or over
// what is under it where the texture is opaque there (the same pixels, less work).
Ogre::MaterialPtr makeMaterial(const std::string& name, const std::string& texture, bool opaque = false) {
    auto& materials = Ogre::MaterialManager::getSingleton();
    Ogre::MaterialPtr material = materials.getByName(name, kGroup);
    if (!material) material = materials.create(name, kGroup);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->setSceneBlending(opaque ? Ogre::SBT_REPLACE : Ogre::SBT_TRANSPARENT_ALPHA);
    pass->setCullingMode(Ogre::CULL_NONE);
    Ogre::TextureUnitState* unit =
        pass->getNumTextureUnitStates() ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
    unit->setTextureName(texture);
    // The texture's own colour, not multiplied by the (white) vertex colour: the same
    // pixels for less of the software renderer's work per pixel.
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_TEXTURE, Ogre::LBS_CURRENT);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_TEXTURE, Ogre::LBS_CURRENT);
    unit->setTextureFiltering(Ogre::TFO_NONE);
    unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    material->load();
    return material;
}

// Layer textures outlive the manager that made them: every screen change makes a new
// manager, and making a texture of the screen's size costs a software renderer several
// milliseconds, so the next manager takes a kept one of the same size (with its two
// materials) instead. They are held by name only: when the engine goes, its managers take
// them along, and a name they no longer know is dropped here.
struct KeptTexture {
    std::string texture, material, opaqueMaterial;
    int width = 0, height = 0;
    size_t bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }
};

struct TextureStore {
    std::vector<KeptTexture> kept;  // oldest first
    size_t bytes = 0;
    unsigned long made = 0;         // for names no engine has seen
};

TextureStore& textureStore() {
    static TextureStore s;
    return s;
}

void destroyKept(const KeptTexture& k) {
    auto& materials = Ogre::MaterialManager::getSingleton();
    for (const std::string* name : {&k.material, &k.opaqueMaterial})
        if (materials.getByName(*name, kGroup)) materials.remove(*name, kGroup);
    auto& textures = Ogre::TextureManager::getSingleton();
    if (textures.getByName(k.texture, kGroup)) textures.remove(k.texture, kGroup);
}

// A kept texture of the size, or a new one; its pixels are whatever it held before.
KeptTexture takeTexture(int width, int height) {
    TextureStore& s = textureStore();
    auto& textures = Ogre::TextureManager::getSingleton();
    auto& materials = Ogre::MaterialManager::getSingleton();
    for (auto it = s.kept.end(); it != s.kept.begin();) {
        --it;
        if (it->width != width || it->height != height) continue;
        KeptTexture k = *it;
        s.bytes -= k.bytes();
        s.kept.erase(it);
        if (textures.getByName(k.texture, kGroup) && materials.getByName(k.material, kGroup) &&
            materials.getByName(k.opaqueMaterial, kGroup))
            return k;
        // Made by an engine that is gone, or half taken apart: whatever is left goes.
        destroyKept(k);
        it = s.kept.end();
    }
    KeptTexture k;
    const std::string name = "GUI/Kept/" + std::to_string(++s.made);
    k.texture = name + "/Texture";
    k.material = name + "/Material";
    k.opaqueMaterial = name + "/Opaque";
    k.width = width;
    k.height = height;
    textures.createManual(k.texture, kGroup, Ogre::TEX_TYPE_2D, width, height, 0, Ogre::PF_BYTE_RGBA,
                          Ogre::TU_DYNAMIC_WRITE_ONLY);
    makeMaterial(k.material, k.texture);
    makeMaterial(k.opaqueMaterial, k.texture, true);
    return k;
}

// Keeps a texture no layer shows any more; the oldest go once the store is full.
void keepTexture(const KeptTexture& k) {
    TextureStore& s = textureStore();
    s.kept.push_back(k);
    s.bytes += k.bytes();
    while (s.bytes > OgreGUIManager::kKeptTextureBytes && !s.kept.empty()) {
        destroyKept(s.kept.front());
        s.bytes -= s.kept.front().bytes();
        s.kept.erase(s.kept.begin());
    }
}

// Nothing under the node shows: cameras and lights only.
bool drawsNothing(const Ogre::Node* node) {
    if (const auto* scene = dynamic_cast<const Ogre::SceneNode*>(node)) {
        for (const Ogre::MovableObject* o : scene->getAttachedObjects()) {
            const std::string& type = o->getMovableType();
            if (type != "Camera" && type != "Light") return false;
        }
    }
    for (const Ogre::Node* child : node->getChildren())
        if (!drawsNothing(child)) return false;
    return true;
}

bool sceneDrawsNothing(Ogre::SceneManager* scene) {
    if (!scene) return true;
    if (scene->isSkyBoxEnabled() || scene->isSkyDomeEnabled() || scene->isSkyPlaneEnabled()) return false;
    return drawsNothing(scene->getRootSceneNode());
}

}  // namespace

size_t OgreGUIManager::keptTextureBytes() { return textureStore().bytes; }

struct OgreGUIManager::Layer {
    std::string name;
    Ogre::Overlay* overlay = nullptr;
    Ogre::PanelOverlayElement* panel = nullptr;
    Ogre::TexturePtr texture;
    Ogre::MaterialPtr material, opaqueMaterial;
    // The parts of the texture drawn (the layer's panel itself draws nothing), as placed.
    std::vector<Ogre::PanelOverlayElement*> pieces;
    std::vector<LayerPiece> placedPieces;
    int width = 0;
    int height = 0;
    std::vector<Ogre::PanelOverlayElement*> images;
    Rect imagesArea;  // where the layer stood when its image panels were placed
    bool used = false;
};

OgreGUIManager::OgreGUIManager(const std::string& name, Ogre::Viewport* viewport, Ogre::SceneManager* sceneManager,
                               int renderQueue)
    : GUIManager(GUIManagerDesc{name, Size(1024, 768), renderQueue}),
      viewport_(viewport),
      sceneManager_(sceneManager),
      prefix_("GUI/" + name + "/"),
      painter_(std::make_unique<SheetPainter>(Root::getSingleton().getFonts(), &images_)),
      sheetLayers_(std::make_unique<SheetLayers>(*painter_)) {
    notifyViewportDimensionsChanged();
    if (viewport_) viewport_->getTarget()->addListener(this);
}

OgreGUIManager::~OgreGUIManager() {
    skipClear(false);
    if (viewport_) viewport_->getTarget()->removeListener(this);
    auto& overlays = Ogre::OverlayManager::getSingleton();
    auto destroy = [&](Layer& l) {
        for (auto* image : l.images) overlays.destroyOverlayElement(image);
        for (auto* piece : l.pieces) overlays.destroyOverlayElement(piece);
        if (l.panel) overlays.destroyOverlayElement(l.panel);
        if (l.overlay) overlays.destroy(l.overlay);
    };
    for (auto& entry : layers_) {
        destroy(*entry.second);
        giveBack(*entry.second);
    }
    if (cursor_) {
        destroy(*cursor_);
        Ogre::MaterialManager::getSingleton().remove(cursor_->material);
        Ogre::TextureManager::getSingleton().remove(cursor_->texture);
    }
    for (const auto& name : imageMaterials_) Ogre::MaterialManager::getSingleton().remove(name, kGroup);
}

void OgreGUIManager::giveBack(Layer& l) {
    if (!l.texture) return;
    // Elements still holding its materials are hidden or about to get others.
    keepTexture(KeptTexture{l.texture->getName(), l.material->getName(), l.opaqueMaterial->getName(), l.width, l.height});
    l.texture.reset();
    l.material.reset();
    l.opaqueMaterial.reset();
    l.width = l.height = 0;
}

void OgreGUIManager::notifyViewportDimensionsChanged() {
    if (viewport_) {
        setViewportSize(Size(static_cast<float>(viewport_->getActualWidth()),
                             static_cast<float>(viewport_->getActualHeight())));
    }
    sheetLayers_->repaintAll();
}

OgreGUIManager::Layer& OgreGUIManager::layer(const std::string& key) {
    auto& slot = layers_[key];
    if (!slot) {
        slot = std::make_unique<Layer>();
        slot->name = prefix_ + key;
        auto& overlays = Ogre::OverlayManager::getSingleton();
        slot->overlay = overlays.create(slot->name);
        slot->panel = static_cast<Ogre::PanelOverlayElement*>(overlays.createOverlayElement("Panel", slot->name + "/Panel"));
        slot->panel->setMetricsMode(Ogre::GMM_PIXELS);
        slot->overlay->add2D(slot->panel);
    }
    return *slot;
}

void OgreGUIManager::showLayer(Layer& l, const PaintedLayer& painted, int zOrder) {
    const Bitmap& pixels = painted.canvas.bitmap();
    const int w = pixels.width, h = pixels.height;
    if (w != l.width || h != l.height || !l.texture) {
        giveBack(l);
        const KeptTexture k = takeTexture(w, h);
        l.texture = Ogre::TextureManager::getSingleton().getByName(k.texture, kGroup);
        l.material = Ogre::MaterialManager::getSingleton().getByName(k.material, kGroup);
        l.opaqueMaterial = Ogre::MaterialManager::getSingleton().getByName(k.opaqueMaterial, kGroup);
        l.panel->setMaterialName(l.material->getName(), kGroup);
        l.panel->setTransparent(true);
        l.placedPieces.clear();
        l.width = w;
        l.height = h;
        // Only the pieces are ever drawn: the rest of a taken texture may keep what it held.
        uploadPieces(l, painted);
    } else {
        // Only what was painted goes up, straight from the rows of the kept canvas.
        for (const PixelRect& r : painted.painted) upload(l, painted, r);
        // A piece that grew reaches pixels that were clear when they went up, or never went up.
        if (!(painted.pieces == l.placedPieces)) uploadPieces(l, painted);
    }
    const Rect& area = painted.area;
    l.panel->setPosition(std::floor(area.x), std::floor(area.y));
    l.panel->setDimensions(static_cast<Ogre::Real>(w), static_cast<Ogre::Real>(h));
    l.overlay->setZOrder(static_cast<Ogre::ushort>(zOrder));
    if (!(painted.pieces == l.placedPieces)) showPieces(l, painted);
    if (!painted.painted.empty() || area != l.imagesArea) showTextures(l, painted);
    l.used = true;
}

void OgreGUIManager::upload(Layer& l, const PaintedLayer& painted, const PixelRect& r) {
    const Ogre::Box part(static_cast<Ogre::uint32>(r.x0), static_cast<Ogre::uint32>(r.y0),
                         static_cast<Ogre::uint32>(r.x1), static_cast<Ogre::uint32>(r.y1));
    Ogre::PixelBox source(part, Ogre::PF_BYTE_RGBA, const_cast<std::uint8_t*>(painted.canvas.bitmap().rgba.data()));
    source.rowPitch = static_cast<Ogre::uint32>(l.width);
    source.slicePitch = static_cast<Ogre::uint32>(l.width) * static_cast<Ogre::uint32>(l.height);
    l.texture->getBuffer()->blitFromMemory(source, part);
}

void OgreGUIManager::uploadPieces(Layer& l, const PaintedLayer& painted) {
    // A pixel around each piece too, for a sample the renderer rounds onto its edge's neighbour.
    const PixelRect all(0, 0, l.width, l.height);
    for (const LayerPiece& piece : painted.pieces) {
        const PixelRect& r = piece.rect;
        const PixelRect grown = PixelRect(r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1).intersect(all);
        if (!grown.empty()) upload(l, painted, grown);
    }
}

void OgreGUIManager::showPieces(Layer& l, const PaintedLayer& painted) {
    auto& overlays = Ogre::OverlayManager::getSingleton();
    const float w = static_cast<float>(l.width), h = static_cast<float>(l.height);
    size_t used = 0;
    for (const LayerPiece& piece : painted.pieces) {
        if (used == l.pieces.size()) {
            // Named before the images ("Base" < "Image"): a container orders its children's
            // depth by name, and the textures shown go over the layer's own pixels.
            auto* panel = static_cast<Ogre::PanelOverlayElement*>(
                overlays.createOverlayElement("Panel", l.name + "/Base" + std::to_string(used)));
            panel->setMetricsMode(Ogre::GMM_PIXELS);
            l.panel->addChild(panel);
            l.pieces.push_back(panel);
        }
        Ogre::PanelOverlayElement* panel = l.pieces[used++];
        const PixelRect& r = piece.rect;
        panel->setMaterialName((piece.opaque ? l.opaqueMaterial : l.material)->getName(), kGroup);
        panel->setPosition(static_cast<Ogre::Real>(r.x0), static_cast<Ogre::Real>(r.y0));
        panel->setDimensions(static_cast<Ogre::Real>(r.width()), static_cast<Ogre::Real>(r.height()));
        panel->setUV(r.x0 / w, r.y0 / h, r.x1 / w, r.y1 / h);
        panel->show();
    }
    for (size_t i = used; i < l.pieces.size(); ++i) l.pieces[i]->hide();
    l.placedPieces = painted.pieces;
}

void OgreGUIManager::showTextures(Layer& l, const PaintedLayer& painted) {
    auto& overlays = Ogre::OverlayManager::getSingleton();
    auto& textures = Ogre::TextureManager::getSingleton();
    const Rect& area = painted.area;
    l.imagesArea = area;
    size_t used = 0;
    for (const ExternalImage& image : painted.images) {
        if (!textures.resourceExists(image.name, Ogre::RGN_DEFAULT) && !textures.resourceExists(image.name, kGroup)) {
            if (missingImages_.insert(image.name).second) {
                logMessage("no image or texture named '" + image.name + "' for '" + image.widget->getName() + "'");
            }
            continue;
        }
        if (image.clip.empty()) continue;
        if (used == l.images.size()) {
            auto* panel = static_cast<Ogre::PanelOverlayElement*>(
                overlays.createOverlayElement("Panel", l.name + "/Image" + std::to_string(used)));
            panel->setMetricsMode(Ogre::GMM_PIXELS);
            l.panel->addChild(panel);
            l.images.push_back(panel);
        }
        Ogre::PanelOverlayElement* panel = l.images[used++];
        std::string material = prefix_ + "Image/" + image.name;
        if (imageMaterials_.insert(material).second) makeMaterial(material, image.name);
        panel->setMaterialName(material, kGroup);
        // In viewport pixels, as the layer stands now.
        const Rect clip(image.clip.x + area.x, image.clip.y + area.y, image.clip.width, image.clip.height);
        const Rect r(image.rect.x + area.x, image.rect.y + area.y, image.rect.width, image.rect.height);
        panel->setPosition(clip.x - std::floor(area.x), clip.y - std::floor(area.y));
        panel->setDimensions(clip.width, clip.height);
        panel->setUV((clip.x - r.x) / r.width, (clip.y - r.y) / r.height, (clip.right() - r.x) / r.width,
                     (clip.bottom() - r.y) / r.height);
        panel->show();
    }
    for (size_t i = used; i < l.images.size(); ++i) l.images[i]->hide();
}

void OgreGUIManager::render() {
    Sheet* sheet = getActiveSheet();
    for (auto& entry : layers_) entry.second->used = false;
    if (!sheet) return;
    // The desktop may give the window another size once it is shown: the sheet follows.
    if (viewport_) {
        const Size now(static_cast<float>(viewport_->getActualWidth()), static_cast<float>(viewport_->getActualHeight()));
        if (now != getViewportSize()) {
            notifyViewportDimensionsChanged();
            sheet->setSize(now);
        }
    }
    sheet->collectGarbage();
    sheetLayers_->update(*sheet, this, getViewportSize());
    int z = kFirstWindowZ;
    for (const PaintedLayer* painted : sheetLayers_->getShown()) {
        int order = std::min(z, kLastWindowZ);
        if (painted->kind == PaintedLayer::Kind::Background) {
            order = kBackgroundZ;
        } else if (painted->kind == PaintedLayer::Kind::Menu) {
            order = kMenuZ;
        } else {
            ++z;
        }
        showLayer(layer(painted->key), *painted, order);
    }
    if (!cursor_) {
        cursor_ = std::make_unique<Layer>();
        cursor_->name = prefix_ + "#cursor";
        auto& overlays = Ogre::OverlayManager::getSingleton();
        cursor_->overlay = overlays.create(cursor_->name);
        cursor_->panel = static_cast<Ogre::PanelOverlayElement*>(overlays.createOverlayElement("Panel", cursor_->name + "/Panel"));
        cursor_->panel->setMetricsMode(Ogre::GMM_PIXELS);
        cursor_->overlay->add2D(cursor_->panel);
        cursor_->texture = Ogre::TextureManager::getSingleton().createManual(
            cursor_->name + "/Texture", kGroup, Ogre::TEX_TYPE_2D, 16, 24, 0, Ogre::PF_BYTE_RGBA, Ogre::TU_DEFAULT);
        Canvas canvas(16, 24);
        painter_->paintCursor(canvas, Point(), Point());
        cursor_->texture->getBuffer()->blitFromMemory(
            Ogre::PixelBox(16, 24, 1, Ogre::PF_BYTE_RGBA, const_cast<std::uint8_t*>(canvas.bitmap().rgba.data())));
        cursor_->material = makeMaterial(cursor_->name + "/Material", cursor_->texture->getName());
        cursor_->panel->setMaterialName(cursor_->material->getName(), kGroup);
        cursor_->panel->setDimensions(16, 24);
        cursor_->overlay->setZOrder(kCursorZ);
    }
    Point at = getMouseCursor()->getPosition();
    cursor_->panel->setPosition(std::floor(at.x), std::floor(at.y));
    cursor_->used = getMouseCursor()->getVisible();
}

void OgreGUIManager::setOverlaysVisible(bool visible) {
    for (auto& entry : layers_) {
        Layer& l = *entry.second;
        visible && l.used ? l.overlay->show() : l.overlay->hide();
    }
    if (cursor_) visible && cursor_->used ? cursor_->overlay->show() : cursor_->overlay->hide();
}

void OgreGUIManager::setClearSkippedWhenCovered(bool skip) {
    skipClearWhenCovered_ = skip;
    if (!skip) skipClear(false);
}

bool OgreGUIManager::coversViewport() const {
    if (!viewport_ || !getActiveSheet()) return false;
    const PaintedLayer* sheetLayer = nullptr;
    for (const PaintedLayer* painted : sheetLayers_->getShown())
        if (painted->kind == PaintedLayer::Kind::Background) sheetLayer = painted;
    if (!sheetLayer) return false;
    const int width = viewport_->getActualWidth(), height = viewport_->getActualHeight();
    // As the layer is placed: canvas pixels from its floored position.
    const int x = static_cast<int>(std::floor(sheetLayer->area.x)), y = static_cast<int>(std::floor(sheetLayer->area.y));
    std::vector<LayerPiece> pieces = sheetLayer->pieces;
    std::sort(pieces.begin(), pieces.end(), [](const LayerPiece& a, const LayerPiece& b) { return a.rect.y0 < b.rect.y0; });
    int covered = 0;  // viewport rows from the top covered so far
    for (const LayerPiece& piece : pieces) {
        if (!piece.opaque || x + piece.rect.x0 > 0 || x + piece.rect.x1 < width) continue;
        if (y + piece.rect.y0 > covered) break;
        covered = std::max(covered, y + piece.rect.y1);
    }
    return covered >= height;
}

void OgreGUIManager::skipClear(bool skip) {
    if (skip == clearSkipped_ || !viewport_) return;
    if (skip) {
        if (!viewport_->getClearEveryFrame()) return;  // not ours to put back
        clearBuffers_ = viewport_->getClearBuffers();
        viewport_->setClearEveryFrame(false);
    } else {
        viewport_->setClearEveryFrame(true, clearBuffers_);
    }
    clearSkipped_ = skip;
}

void OgreGUIManager::preViewportUpdate(const Ogre::RenderTargetViewportEvent& evt) {
    if (evt.source != viewport_) return;
    render();
    setOverlaysVisible(true);
    // Runs before the scene's render clears the viewport, so it decides this frame.
    skipClear(skipClearWhenCovered_ && coversViewport() && sceneDrawsNothing(sceneManager_));
}

void OgreGUIManager::postViewportUpdate(const Ogre::RenderTargetViewportEvent& evt) {
    if (evt.source == viewport_) setOverlaysVisible(false);
}

}  // namespace gui
