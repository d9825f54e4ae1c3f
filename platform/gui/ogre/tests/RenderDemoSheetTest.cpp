// Draws the demo sheet, holding every widget kind, with OGRE in a window and checks
// the picture: windows, text, clipped lists, buttons and images are where the sheet
// puts them. The picture is written to gui_demo_sheet.png in the test folder.
#include <gtest/gtest.h>

#include <OGRE/Ogre.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/ogre/OgreGUIManager.h"
#include "gui/ogre/OgreImageSource.h"
#include "gui/ogre/SheetViewer.h"

using namespace gui;

namespace {

ColourValue at(const Bitmap& b, float x, float y) {
    const std::uint8_t* p = &b.rgba[(static_cast<size_t>(y) * b.width + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

float brightness(const ColourValue& c) { return c.r + c.g + c.b; }

// Brightest minus darkest pixel of an area.
float contrast(const Bitmap& b, const Rect& r) {
    float lo = 3, hi = 0;
    for (float y = r.y; y < r.bottom(); ++y) {
        for (float x = r.x; x < r.right(); ++x) {
            float v = brightness(at(b, x, y));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    return hi - lo;
}

// A picture of two colours: blue and white stripes, standing in for a browser page.
void makePageTexture() {
    std::vector<std::uint8_t> pixels(128 * 128 * 4);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            bool stripe = (y / 16) % 2 == 0;
            std::uint8_t* p = &pixels[(static_cast<size_t>(y) * 128 + x) * 4];
            p[0] = stripe ? 30 : 250;
            p[1] = stripe ? 60 : 250;
            p[2] = stripe ? 220 : 250;
            p[3] = 255;
        }
    }
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "DemoPage_texture", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 128, 128, 0, Ogre::PF_BYTE_RGBA);
    texture->getBuffer()->blitFromMemory(Ogre::PixelBox(128, 128, 1, Ogre::PF_BYTE_RGBA, pixels.data()));
}

Bitmap filled(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Bitmap picture;
    picture.width = picture.height = size;
    for (int i = 0; i < size * size; ++i) picture.rgba.insert(picture.rgba.end(), {r, g, b, 255});
    return picture;
}

}  // namespace

// Each screen's GUI manager is made anew when the screen is entered: a picture one read is
// not read again by the next, unless its file changed meanwhile.
TEST(GuiRender, APictureReadOnceServesEveryManagerUntilItsFileChanges) {
    SheetViewer viewer(Size(320, 240), "", "gui_render_store_test.log");
    const std::filesystem::path media = std::filesystem::absolute("gui_store_media");
    std::filesystem::create_directories(media);
    const std::string file = (media / "store_picture.png").string();
    ASSERT_TRUE(SheetViewer::writePng(filled(8, 220, 30, 30), file));
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(media.string(), "FileSystem", "StoreMedia");
    groups.initialiseResourceGroup("StoreMedia");

    OgreImageSource first, second;
    const Bitmap* read = first.getImage("store_picture.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 8);
    EXPECT_EQ(second.getImage("store_picture.png"), read) << "read again";

    // Rewritten larger and later: the next manager reads the new file; one that read the
    // old one keeps what it shows.
    ASSERT_TRUE(SheetViewer::writePng(filled(16, 30, 30, 220), file));
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
    OgreImageSource third;
    const Bitmap* changed = third.getImage("store_picture.png");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->width, 16);
    EXPECT_EQ(changed->rgba[2], 220);
    EXPECT_EQ(first.getImage("store_picture.png"), read);
    EXPECT_EQ(read->width, 8);
    groups.destroyResourceGroup("StoreMedia");
}

TEST(GuiRender, DemoSheetWithEveryWidgetKindIsDrawnReadably) {
    Root::getSingleton().getFonts().loadCatalogue(VT_GUI_FONT_LIST, Fonts::systemFontFolders());
    SheetViewer viewer(Size(1024, 768), "", "gui_render_test.log");

    // An image file in a resource folder of its own, and a texture made in memory.
    std::string media = std::filesystem::absolute("gui_demo_media").string();
    std::filesystem::create_directories(media);
    Bitmap red;
    red.width = red.height = 8;
    for (int i = 0; i < 64; ++i) red.rgba.insert(red.rgba.end(), {220, 30, 30, 255});
    ASSERT_TRUE(SheetViewer::writePng(red, media + "/demo_red.png"));
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(media, "FileSystem", "DemoMedia");
    Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("DemoMedia");
    makePageTexture();

    auto sheet = Sheet::loadFromFile(VT_GUI_DEMO_SHEET);
    OgreGUIManager& manager = viewer.getGUIManager();
    manager.setActiveSheet(sheet.get());
    auto* list = sheet->findWidgetAs<List>("List_Loans");
    for (int i = 0; i < 30; ++i) {
        list->createTextItem("Loan " + std::to_string(i + 1) + "   1,000,000   5.0 %", "Mono.12", ColourValue::White);
    }
    list->getVScrollBar()->setPercentage(0.5f);
    list->selectItem(16);
    auto* combo = sheet->findWidgetAs<ComboBox>("Combo_Country");
    for (const char* c : {"France", "Germany", "Italy", "Japan", "Sweden", "United States"}) {
        combo->createTextItem(c, "Sans.12", ColourValue::White);
    }
    combo->selectItem(3);
    combo->showDropDownList();
    sheet->setKeyboardListener(sheet->findWidget("TextBox_Amount"));
    manager.injectMousePosition(80, 95);  // over "Finance": its hover look
    manager.getMouseCursor()->setVisible(true);

    Bitmap picture = viewer.renderFrame();
    ASSERT_EQ(picture.width, 1024);
    ASSERT_TRUE(SheetViewer::writePng(picture, "gui_demo_sheet.png"));

    // Not blank: many colours.
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i < picture.rgba.size(); i += 4 * 7) {
        colours.insert(picture.rgba[i] << 16 | picture.rgba[i + 1] << 8 | picture.rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 100u);

    // Text shows as contrast where labels and buttons have text; an empty client area has none.
    for (const char* name : {"Label_Segments", "Label_Question", "Button_Office", "Label_OnClear", "TextArea_Notes"}) {
        EXPECT_GT(contrast(picture, sheet->findWidget(name)->getScreenRect()), 1.2f) << name;
    }
    Window* controls = sheet->getWindow("Window_Controls");
    Rect r = controls->getScreenRect();
    EXPECT_LT(contrast(picture, Rect(r.x + 220, r.y + 545, 90, 10)), 0.3f);

    // The question window is in front where it overlaps the controls window.
    ColourValue overlap = at(picture, 560, 550);
    EXPECT_GT(overlap.r, overlap.b + 0.1f) << "golden QuestionBox skin expected";

    // The list's rows end at its bottom edge: the strip below it holds no text.
    Rect listRect = list->getScreenRect();
    EXPECT_LT(contrast(picture, Rect(listRect.x + 2, listRect.bottom() + 2, 300, 6)), 0.3f);
    EXPECT_GT(contrast(picture, Rect(listRect.x + 2, listRect.y + 2, listRect.width - 20, listRect.height - 4)), 1.0f);

    // The image file and the texture by name are drawn.
    Rect file = sheet->findWidget("Image_File")->getScreenRect();
    ColourValue redPixel = at(picture, file.x + 40, file.y + 40);
    EXPECT_GT(redPixel.r, 0.7f);
    EXPECT_LT(redPixel.g, 0.3f);
    for (const char* name : {"Image_WebBrowser_News", "Image_Texture"}) {
        Rect page = sheet->findWidget(name)->getScreenRect();
        float stripe = page.height / 8;
        ColourValue blue = at(picture, page.x + 50, page.y + stripe / 2);
        ColourValue white = at(picture, page.x + 50, page.y + stripe * 1.5f);
        EXPECT_GT(blue.b, blue.r + 0.4f) << name;
        EXPECT_GT(brightness(white), 2.7f) << name;
    }

    manager.setActiveSheet(nullptr);
}

// The textures are kept and only what changed goes up, and a layer is drawn only where it
// has pixels, opaque ones unblended: after each change the frame drawn is the frame drawn
// once every layer is painted and uploaded whole.
TEST(GuiRender, AFrameAfterChangesIsTheFramePaintedWhole) {
    Root::getSingleton().getFonts().loadCatalogue(VT_GUI_FONT_LIST, Fonts::systemFontFolders());
    SheetViewer viewer(Size(1024, 768), "", "gui_render_changes_test.log");
    if (!Ogre::TextureManager::getSingleton().resourceExists("DemoPage_texture", Ogre::RGN_DEFAULT)) makePageTexture();
    auto sheet = Sheet::loadFromFile(VT_GUI_DEMO_SHEET);
    OgreGUIManager& manager = viewer.getGUIManager();
    manager.setActiveSheet(sheet.get());
    auto* list = sheet->findWidgetAs<List>("List_Loans");
    for (int i = 0; i < 30; ++i) list->createTextItem("Loan " + std::to_string(i + 1), "Mono.12", ColourValue::White);
    manager.getMouseCursor()->setVisible(false);
    viewer.renderFrame();

    const Rect row = list->getItem(2)->getScreenRect();
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a label", [&] { static_cast<TextUser*>(sheet->findWidget("Label_SideTitle"))->setText("Another title"); }},
        {"a hover", [&] { manager.injectMousePosition(row.x + 30, row.y + 4); }},
        {"a window moved", [&] { sheet->getWindow("Window_WebBrowser_News")->setPosition(Point(600, 300)); }},
        {"an opaque window made see-through", [&] { sheet->getWindow("Window_Controls")->setRelativeOpacity(0.5f); }},
        {"the side panel hidden", [&] { sheet->findWidget("Panel_Side")->hide(); }},
        {"the side panel shown again", [&] { sheet->findWidget("Panel_Side")->show(); }},
        {"a window hidden", [&] { sheet->getWindow("Window_Question")->hide(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        change.second();
        const Bitmap kept = viewer.renderFrame();
        manager.notifyViewportDimensionsChanged();
        const Bitmap whole = viewer.renderFrame();
        ASSERT_EQ(kept.rgba.size(), whole.rgba.size());
        const auto at = std::mismatch(kept.rgba.begin(), kept.rgba.end(), whole.rgba.begin()).first;
        EXPECT_TRUE(at == kept.rgba.end()) << "first difference at pixel " << (at - kept.rgba.begin()) / 4;
    }
    // The see-through window is blended over what is under it, not copied.
    Window* see = sheet->getWindow("Window_Controls");
    const Rect r = see->getScreenRect();
    const size_t spot = (static_cast<size_t>(r.y + 300) * 1024 + static_cast<size_t>(r.x + 100)) * 4;
    see->hide();
    const Bitmap under = viewer.renderFrame();
    see->show();
    const Bitmap frame = viewer.renderFrame();
    const PaintedLayer* controls = nullptr;
    for (const PaintedLayer* l : manager.getLayers().getShown())
        if (l->key == "Window/Window_Controls") controls = l;
    ASSERT_TRUE(controls);
    const std::uint8_t* own = &controls->canvas.bitmap().rgba[(static_cast<size_t>(300) * controls->canvas.width() + 100) * 4];
    ASSERT_LT(own[3], 200);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(frame.rgba[spot + c], (own[c] * own[3] + under.rgba[spot + c] * (255 - own[3])) / 255.0, 2.0)
            << "channel " << c;
    }
    manager.setActiveSheet(nullptr);
}

// Every screen change makes a new manager: it takes the textures the last one left, of the
// same size, and shows its own pixels in them, never what they held; and what is kept for
// the next manager stays within its bound, however many sizes come and go.
TEST(GuiRender, ANewManagerShowsItsOwnPixelsInTheTexturesTheLastOneLeft) {
    Root::getSingleton().getFonts().loadCatalogue(VT_GUI_FONT_LIST, Fonts::systemFontFolders());
    SheetViewer viewer(Size(1024, 768), "", "gui_render_kept_test.log");
    if (!Ogre::TextureManager::getSingleton().resourceExists("DemoPage_texture", Ogre::RGN_DEFAULT)) makePageTexture();
    auto before = Sheet::loadFromFile(VT_GUI_DEMO_SHEET);
    // Its side panel fills the sheet's layer: the texture it leaves holds pixels everywhere.
    before->findWidget("Panel_Side")->setSize(Size(1024, 768));
    viewer.getGUIManager().setActiveSheet(before.get());
    viewer.getGUIManager().getMouseCursor()->setVisible(false);
    viewer.renderFrame();

    // The next screen: the same windows, other texts, one window gone, one moved.
    auto after = Sheet::loadFromFile(VT_GUI_DEMO_SHEET);
    static_cast<TextUser*>(after->findWidget("Label_SideTitle"))->setText("The next screen");
    after->getWindow("Window_Question")->hide();
    after->getWindow("Window_Controls")->setPosition(Point(300, 100));
    OgreGUIManager& next = viewer.replaceGUIManager("KeptTestNext");
    const size_t kept = OgreGUIManager::keptTextureBytes();
    ASSERT_GE(kept, size_t(1024) * 768 * 4) << "the sheet's own texture was not kept";
    next.setActiveSheet(after.get());
    next.getMouseCursor()->setVisible(false);
    const Bitmap first = viewer.renderFrame();
    EXPECT_LT(OgreGUIManager::keptTextureBytes(), kept) << "no kept texture was taken";
    next.notifyViewportDimensionsChanged();
    const Bitmap whole = viewer.renderFrame();
    ASSERT_EQ(first.rgba.size(), whole.rgba.size());
    const auto at = std::mismatch(first.rgba.begin(), first.rgba.end(), whole.rgba.begin()).first;
    EXPECT_TRUE(at == first.rgba.end()) << "first difference at pixel " << (at - first.rgba.begin()) / 4;
    next.setActiveSheet(nullptr);

    // Only the parts a layer draws go up into a texture taken: a longer text then widens its
    // rows' piece over pixels the last manager left there, and the frame shows them as the
    // layer has them.
    OgreGUIManager& full = viewer.replaceGUIManager("KeptTestFull");
    full.setActiveSheet(before.get());
    full.getMouseCursor()->setVisible(false);
    viewer.renderFrame();
    full.setActiveSheet(nullptr);
    OgreGUIManager& grows = viewer.replaceGUIManager("KeptTestGrows");
    grows.setActiveSheet(after.get());
    grows.getMouseCursor()->setVisible(false);
    viewer.renderFrame();
    static_cast<TextUser*>(after->findWidget("Label_OnClear"))->setText("Transparent panel: only this text, and more of it");
    const Bitmap longer = viewer.renderFrame();
    grows.notifyViewportDimensionsChanged();
    const Bitmap longerWhole = viewer.renderFrame();
    ASSERT_EQ(longer.rgba.size(), longerWhole.rgba.size());
    const auto at2 = std::mismatch(longer.rgba.begin(), longer.rgba.end(), longerWhole.rgba.begin()).first;
    EXPECT_TRUE(at2 == longer.rgba.end()) << "first difference at pixel " << (at2 - longer.rgba.begin()) / 4;
    grows.setActiveSheet(nullptr);

    // A window of a new size on each of many screens.
    auto sized = Sheet::loadFromFile(VT_GUI_DEMO_SHEET);
    Window* grown = sized->getWindow("Window_Controls");
    for (int i = 0; i < 30; ++i) {
        OgreGUIManager& m = viewer.replaceGUIManager("KeptTestSize" + std::to_string(i));
        grown->setSize(Size(600.0f + static_cast<float>(i), 700));
        m.setActiveSheet(sized.get());
        viewer.drawFrame();
        m.setActiveSheet(nullptr);
    }
    viewer.replaceGUIManager("KeptTestLast");
    EXPECT_LE(OgreGUIManager::keptTextureBytes(), OgreGUIManager::kKeptTextureBytes);
    EXPECT_GT(OgreGUIManager::keptTextureBytes(), OgreGUIManager::kKeptTextureBytes / 2);
}

namespace {
// The index of the first pixel where two pictures differ; -1 when they are the same.
long firstDifference(const Bitmap& a, const Bitmap& b) {
    if (a.rgba.size() != b.rgba.size()) return 0;
    const auto at = std::mismatch(a.rgba.begin(), a.rgba.end(), b.rgba.begin()).first;
    return at == a.rgba.end() ? -1 : static_cast<long>((at - a.rgba.begin()) / 4);
}

// What an earlier frame left in the back buffer, for a frame drawn without the clear to cover.
void fillBackBuffer(Ogre::Viewport* viewport, const Ogre::ColourValue& colour) {
    Ogre::RenderSystem* gl = Ogre::Root::getSingleton().getRenderSystem();
    gl->_setViewport(viewport);
    gl->clearFrameBuffer(Ogre::FBT_COLOUR, colour);
}
}  // namespace

// The month-end sheet is one opaque picture over the whole window, over an empty scene: a manager
// asked to leaves the viewport's clear out of its frames, and draws the same picture as with the
// clear. A sheet without that picture, a scene with something in it, or the next screen's manager
// get the clear back.
TEST(GuiRender, AFullWindowOpaqueSheetOverAnEmptySceneIsDrawnWithoutTheViewportsClear) {
    Root::getSingleton().getFonts().loadCatalogue(VT_GUI_FONT_LIST, Fonts::systemFontFolders());
    SheetViewer viewer(Size(1600, 1200), VT_CONTENT_MEDIA "/Materials", "gui_render_clear_test.log");
    auto sheet = Sheet::loadFromFile(VT_CONTENT_MEDIA "/GuiSheets/EndTurn.sheet");
    ASSERT_TRUE(sheet && sheet->findWidget("Image_Background"));
    OgreGUIManager& manager = viewer.getGUIManager();
    Ogre::Viewport* viewport = manager.getViewport();
    // As a screen shows it: over the whole window.
    manager.setActiveSheet(sheet.get());
    sheet->setSize(Size(1600, 1200));
    manager.getMouseCursor()->setVisible(false);

    // Not asked: the clear stays.
    const Bitmap cleared = viewer.renderFrame();
    EXPECT_FALSE(manager.isClearSkipped());
    EXPECT_TRUE(viewport->getClearEveryFrame());

    manager.setClearSkippedWhenCovered(true);
    fillBackBuffer(viewport, Ogre::ColourValue::Red);
    const Bitmap uncleared = viewer.renderFrame();
    EXPECT_TRUE(manager.isClearSkipped());
    EXPECT_FALSE(viewport->getClearEveryFrame());
    EXPECT_EQ(firstDifference(cleared, uncleared), -1) << "the frame without the clear differs";

    // Without the picture the sheet leaves the window's background showing: the clear is back,
    // and the frame is the one drawn with it over a red back buffer.
    sheet->findWidget("Image_Background")->hide();
    viewer.renderFrame();
    const Bitmap noPictureCleared = viewer.renderFrame();
    EXPECT_FALSE(manager.isClearSkipped());
    EXPECT_TRUE(viewport->getClearEveryFrame());
    EXPECT_EQ(viewport->getClearBuffers(), static_cast<unsigned>(Ogre::FBT_COLOUR | Ogre::FBT_DEPTH));
    fillBackBuffer(viewport, Ogre::ColourValue::Red);
    EXPECT_EQ(firstDifference(noPictureCleared, viewer.renderFrame()), -1);
    // The check above sees a frame that does not cover the window: here the red shows through.
    manager.setClearSkippedWhenCovered(false);
    viewport->setClearEveryFrame(false);
    fillBackBuffer(viewport, Ogre::ColourValue::Red);
    EXPECT_NE(firstDifference(noPictureCleared, viewer.renderFrame()), -1) << "the red back buffer was covered";
    viewport->setClearEveryFrame(true);
    manager.setClearSkippedWhenCovered(true);
    sheet->findWidget("Image_Background")->show();
    viewer.renderFrame();
    EXPECT_TRUE(manager.isClearSkipped());

    // Something in the scene: the clear is back until it goes.
    Ogre::SceneManager* scene = manager.getSceneManager();
    Ogre::ManualObject* shape = scene->createManualObject("ClearTestShape");
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("ClearTestNode");
    node->createChildSceneNode()->attachObject(shape);
    viewer.renderFrame();
    EXPECT_FALSE(manager.isClearSkipped());
    EXPECT_TRUE(viewport->getClearEveryFrame());
    node->removeAndDestroyAllChildren();
    scene->destroySceneNode(node);
    scene->destroyManualObject(shape);
    viewer.renderFrame();
    EXPECT_TRUE(manager.isClearSkipped());

    // The next screen's manager finds the viewport clearing again.
    manager.setActiveSheet(nullptr);
    OgreGUIManager& next = viewer.replaceGUIManager("ClearTestNext");
    EXPECT_TRUE(viewport->getClearEveryFrame());
    EXPECT_EQ(viewport->getClearBuffers(), static_cast<unsigned>(Ogre::FBT_COLOUR | Ogre::FBT_DEPTH));
    next.setActiveSheet(sheet.get());
    viewer.renderFrame();
    EXPECT_FALSE(next.isClearSkipped()) << "not asked";
    EXPECT_TRUE(viewport->getClearEveryFrame());
    next.setActiveSheet(nullptr);
}

// The clear is left out only when opaque pixels reach every edge and every row of the viewport:
// a sheet that misses by one alpha step, one row or one column keeps it, as its pixels would
// otherwise show what an earlier frame left there.
TEST(GuiRender, OnlyASheetOpaqueOverEveryViewportPixelLeavesTheClearOut) {
    SheetViewer viewer(Size(320, 240), "", "gui_render_cover_test.log");
    const std::filesystem::path media = std::filesystem::absolute("gui_cover_media");
    std::filesystem::create_directories(media);
    auto picture = [](int width, int height, std::uint8_t alpha, int clearRow) {
        Bitmap b;
        b.width = width;
        b.height = height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                b.rgba.insert(b.rgba.end(), {40, 90, 160, y == clearRow ? std::uint8_t(0) : alpha});
        return b;
    };
    struct Piece {
        const char* file;
        int x, y;
        Bitmap bitmap;
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        bool skipped;
    };
    const std::vector<Case> cases = {
        {"opaque over the whole window", {{"cover_full.png", 0, 0, picture(320, 240, 255, -1)}}, true},
        {"alpha 254 over the whole window", {{"cover_254.png", 0, 0, picture(320, 240, 254, -1)}}, false},
        {"one clear row", {{"cover_clear_row.png", 0, 0, picture(320, 240, 255, 100)}}, false},
        {"a one-row gap between two pictures",
         {{"cover_top.png", 0, 0, picture(320, 100, 255, -1)}, {"cover_bottom.png", 0, 101, picture(320, 139, 255, -1)}},
         false},
        {"one column short of the right edge", {{"cover_narrow.png", 0, 0, picture(319, 240, 255, -1)}}, false},
        {"one row short of the bottom", {{"cover_short.png", 0, 0, picture(320, 239, 255, -1)}}, false},
    };
    for (const Case& c : cases)
        for (const Piece& p : c.pieces) ASSERT_TRUE(SheetViewer::writePng(p.bitmap, (media / p.file).string()));
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(media.string(), "FileSystem", "CoverMedia");
    groups.initialiseResourceGroup("CoverMedia");

    OgreGUIManager& manager = viewer.getGUIManager();
    manager.getMouseCursor()->setVisible(false);
    manager.setClearSkippedWhenCovered(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = "<Sheet name=\"Cover\" width=\"320\" height=\"240\">\n";
        for (const Piece& p : c.pieces) {
            xml += "  <Image name=\"Image_" + std::to_string(&p - c.pieces.data()) + "\" x=\"" + std::to_string(p.x) + "\" y=\"" +
                   std::to_string(p.y) + "\" w=\"" + std::to_string(p.bitmap.width) + "\" h=\"" +
                   std::to_string(p.bitmap.height) + "\" image=\"" + p.file + "\"/>\n";
        }
        xml += "</Sheet>\n";
        const std::string file = (media / "cover.sheet").string();
        {
            std::ofstream out(file);
            out << xml;
        }
        auto sheet = Sheet::loadFromFile(file);
        ASSERT_TRUE(sheet);
        manager.setActiveSheet(sheet.get());
        sheet->setSize(Size(320, 240));
        viewer.renderFrame();
        EXPECT_EQ(manager.isClearSkipped(), c.skipped);
        EXPECT_EQ(manager.getViewport()->getClearEveryFrame(), !c.skipped);
        manager.setActiveSheet(nullptr);
    }
    groups.destroyResourceGroup("CoverMedia");
}
