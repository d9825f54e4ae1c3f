// The screen's layers kept between frames: a dirty region's rectangles, the parts a change
// paints again (a label its own rectangle, a hover its rows, a moved window nothing), and
// every shipped sheet, painted in layers through a chain of changes, pixel for pixel as a
// fresh painter with nothing kept paints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "gui/DirtyRegion.h"
#include "gui/GUIManager.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"
#include "gui/SheetLayers.h"
#include "gui/SheetPainter.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

using namespace gui;

namespace {

// Pictures made up from their names, of many sizes, clear, opaque and in between; names
// of textures ("..._texture") and of no file are none of the painter's.
struct MadeUpPictures : ImageSource {
    // A map keeps its elements in place as others are added, so the pointers getImage returned
    // earlier stay valid while new pictures are made.
    std::map<std::string, Bitmap> made;
    const Bitmap* getImage(const std::string& name) override {
        if (name.find('.') == std::string::npos) return nullptr;
        auto found = made.find(name);
        if (found != made.end()) return &found->second;
        // Size and colours follow from the name alone, so both painters get the same picture. With
        // h = 85 a small one is 8 + 85 % 40 = 13 wide and 8 + 85 / 40 % 40 = 10 high; small sides
        // range from 8 to 47.
        const size_t h = std::hash<std::string>()(name);
        Bitmap b;
        const bool large = name.find("Background") != std::string::npos;
        b.width = large ? 512 : static_cast<int>(8 + h % 40);
        b.height = large ? 384 : static_cast<int>(8 + h / 40 % 40);
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                // Slanted stripes numbered 0 to 4: stripe 0 is clear, stripe 1 has alpha 120 and
                // the rest are opaque, so small pictures exercise blending as well as plain
                // copying. Backgrounds are opaque throughout.
                const int band = (x / 5 + y / 3 + static_cast<int>(h % 7)) % 5;
                const std::uint8_t alpha = large ? 255 : band == 0 ? 0 : band == 1 ? 120 : 255;
                b.rgba.insert(b.rgba.end(), {static_cast<std::uint8_t>(x * 7 + h), static_cast<std::uint8_t>(y * 5),
                                             static_cast<std::uint8_t>(h >> 8), alpha});
            }
        }
        // The address returned is that of the map's copy, not of the local bitmap, which ends with
        // this call.
        return &(made[name] = b);
    }
};

// Visits a widget before its children, and children in their stored order, so "first" in
// firstVisible means first in this walk.
void forEachWidget(Widget& w, const std::function<void(Widget&)>& visit) {
    visit(w);
    for (Widget* child : w.getChildren()) forEachWidget(*child, visit);
}

// Returns null when no widget fits, which callers have to test, since not every sheet has every
// kind. The optional test runs last, on widgets already known to be of the kind, visible through
// all their parents and wider than 4.
Widget* firstVisible(Sheet& sheet, const std::string& kind, const std::function<bool(Widget&)>& ok = {}) {
    Widget* found = nullptr;
    forEachWidget(sheet, [&](Widget& w) {
        // The walk cannot be stopped early, so the check on found is what keeps the first match
        // from being replaced by later ones.
        if (!found && w.getClass() == kind && w.isVisibleInTree() && w.getWidth() > 4 && (!ok || ok(w))) found = &w;
    });
    return found;
}

Point middle(const Widget& w) {
    const Rect r = w.getScreenRect();
    // Rounded down to whole pixels: a widget at x 10 and 25 wide gives 22, not 22.5.
    return {std::floor(r.x + r.width / 2), std::floor(r.y + r.height / 2)};
}

// Each layer on the screen against the same layer painted by a painter of its own into a
// fresh canvas; the first difference, or nothing.
std::string compareWithFreshPaint(const SheetLayers& layers, Sheet& sheet, const GUIManager& manager,
                                  const Size& viewport, ImageSource& pictures) {
    // The fresh painter reads the same pictures and fonts as the layered one, so a difference
    // points to what the layers kept and not to the input.
    SheetPainter fresh(Root::getSingleton().getFonts(), &pictures);
    std::vector<std::string> expectedKeys;
    // The sheet's own background comes first, then the visible windows from back to front. Order
    // matters, as later layers cover earlier ones.
    expectedKeys.push_back("#sheet");
    for (Window* w : sheet.getWindowsInZOrder()) {
        if (w->getVisible()) expectedKeys.push_back("Window/" + w->getName());
    }
    std::vector<std::string> keys;
    for (const PaintedLayer* l : layers.getShown()) keys.push_back(l->key);
    if (keys != expectedKeys) return "the layers shown are not the visible windows in their order";
    for (const PaintedLayer* l : layers.getShown()) {
        Rect area(0, 0, viewport.width, viewport.height);
        // A window's layer is only as large as the window and stands at its screen position; the
        // background layer fills the viewport.
        if (l->kind == PaintedLayer::Kind::Window) area = static_cast<const Widget*>(l->root)->getScreenRect();
        if (l->area != area) return l->key + " stands elsewhere";
        // Rounded up so that a fractional edge still gets its pixels: 300.5 needs 301 columns.
        Canvas canvas(static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height)));
        // The painter gathers the textures it meets as it paints. Without clearing, the second
        // layer's list would still hold the first one's, and the comparison at the end would fail.
        fresh.clearExternalImages();
        if (l->kind == PaintedLayer::Kind::Background) {
            fresh.paintBackground(sheet, canvas, area.position(), &manager);
        } else {
            // The area's corner is passed as the origin, so canvas pixel 0, 0 is the window's top
            // left corner wherever the window stands.
            fresh.paintWidget(*l->root, canvas, area.position(), &manager);
        }
        const auto& have = l->canvas.bitmap().rgba;
        const auto& want = canvas.bitmap().rgba;
        // The sizes must agree before the search below, because std::mismatch reads as many bytes
        // from the second buffer as the first one holds.
        if (have.size() != want.size()) return l->key + " has another size";
        auto at = std::mismatch(have.begin(), have.end(), want.begin()).first;
        if (at != have.end()) {
            // Four bytes make a pixel. Byte 4100 is pixel 1025, which on a canvas 1000 wide is
            // reported as 25, 1.
            const long i = static_cast<long>(at - have.begin()) / 4;
            return l->key + " differs at " + std::to_string(i % canvas.width()) + ", " +
                   std::to_string(i / canvas.width());
        }
        // Pieces are worked out from the pixels, so a layer painted again only in part must still
        // end with the pieces of the whole picture.
        if (!(l->pieces == piecesOf(canvas.bitmap()))) return l->key + " has other pieces to draw";
        const auto& images = fresh.getExternalImages();
        // Textures are compared by position, so their order counts as well. Equal lengths are
        // settled first, which keeps the index within both lists.
        bool same = images.size() == l->images.size();
        for (size_t i = 0; same && i < images.size(); ++i) {
            same = images[i].name == l->images[i].name && images[i].rect == l->images[i].rect &&
                   images[i].clip == l->images[i].clip;
        }
        if (!same) return l->key + " shows other textures";
    }
    return "";
}

}  // namespace

// A picture of 100 x 80 (bands of 32 rows) drawn as the renderer's pieces: clear pixels are
// left out, bands alike are joined, one pixel not quite opaque makes its band blended.
TEST(GuiLayers, APictureIsDrawnAsBandsAsWideAsItsPixelsThatAreNotClear) {
    struct Fill {
        // The right and bottom edges are exclusive, here and in the expected pieces, as the loops
        // that fill the pixels show.
        PixelRect rect;
        std::uint8_t alpha;
    };
    struct Case {
        const char* what;
        std::vector<Fill> fills;
        std::vector<LayerPiece> pieces;
    };
    // Eighty rows make bands 0 to 32, 32 to 64 and 64 to 80. In the bar case the first band holds
    // the bar and the strip, so it spans 0 to 100, but rows 20 to 31 are clear left of x 90 and it
    // is blended. The other two bands are both 90 to 100 and opaque, so they join into one piece.
    const std::vector<Case> cases = {
        {"all clear", {}, {}},
        {"all opaque", {{PixelRect(0, 0, 100, 80), 255}}, {{PixelRect(0, 0, 100, 80), true}}},
        {"a bar over the top, a strip down the right",
         {{PixelRect(0, 0, 100, 20), 255}, {PixelRect(90, 20, 100, 80), 255}},
         {{PixelRect(0, 0, 100, 32), false}, {PixelRect(90, 32, 100, 80), true}}},
        {"a pixel half seen in the last band", {{PixelRect(90, 0, 100, 80), 255}, {PixelRect(95, 70, 96, 71), 128}},
         {{PixelRect(90, 0, 100, 64), true}, {PixelRect(90, 64, 100, 80), false}}},
        {"one pixel far from the rest widens its band only",
         {{PixelRect(40, 0, 60, 80), 255}, {PixelRect(3, 40, 4, 41), 1}},
         {{PixelRect(40, 0, 60, 32), true}, {PixelRect(3, 32, 60, 64), false}, {PixelRect(40, 64, 60, 80), true}}},
        {"a band clear between two", {{PixelRect(10, 0, 30, 32), 255}, {PixelRect(10, 64, 30, 80), 255}},
         {{PixelRect(10, 0, 30, 32), true}, {PixelRect(10, 64, 30, 80), true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap picture;
        picture.width = 100;
        picture.height = 80;
        picture.rgba.assign(100 * 80 * 4, 0);
        for (const Fill& f : c.fills) {
            for (int y = f.rect.y0; y < f.rect.y1; ++y) {
                for (int x = f.rect.x0; x < f.rect.x1; ++x) {
                    // Each fill has the same red value, so cases differ only in alpha, and a later
                    // fill overwrites an earlier one. Pixel 3, 40 starts at byte (40 * 100 + 3) *
                    // 4 = 16012.
                    std::uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * 100 + x) * 4];
                    p[0] = 200;
                    p[3] = f.alpha;
                }
            }
        }
        const std::vector<LayerPiece> pieces = piecesOf(picture);
        // Ends the test on a wrong count, since the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(pieces[i] == c.pieces[i]) << "piece " << i << ": " << pieces[i].rect.x0 << ","
                                                  << pieces[i].rect.y0 << " to " << pieces[i].rect.x1 << ","
                                                  << pieces[i].rect.y1 << (pieces[i].opaque ? " opaque" : " blended");
        }
    }
}

TEST(GuiDirtyRegion, KeepsApartRectanglesOfWholePixelsWithAPixelToSpare) {
    DirtyRegion region;
    // A new region stands for everything, so it has to be cleared before single rectangles mean
    // anything.
    EXPECT_TRUE(region.isWhole());
    region.clear();
    EXPECT_TRUE(region.isEmpty());

    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::vector<PixelRect> expected;
    };
    std::vector<Rect> many;
    // Grown by a pixel on each side, these cover -1 to 3, 9 to 13 and so on, with gaps of 6
    // between them. None touch, so only their number can make them collapse into one box.
    for (int i = 0; i < 17; ++i) many.emplace_back(10.0f * i, 0.0f, 2.0f, 2.0f);
    // Edges are rounded outwards, then moved out one pixel: 10.5 to 15.5 becomes 10 to 16, then 9
    // to 17. In the touching case 0 to 4 becomes -1 to 5 and 6 to 10 becomes 5 to 11; they meet at
    // 5 and join as -1 to 11, although the rectangles added were 2 apart.
    const Case cases[] = {
        {"rounded out, a pixel round", {{10.5f, 20, 5, 5}}, {{9, 19, 17, 26}}},
        {"apart", {{0, 0, 4, 4}, {20, 0, 4, 4}}, {{-1, -1, 5, 5}, {19, -1, 25, 5}}},
        {"touching rectangles join", {{0, 0, 4, 4}, {6, 0, 4, 4}}, {{-1, -1, 11, 5}}},
        {"one joining two joins all three", {{0, 0, 4, 4}, {20, 0, 4, 4}, {4, 0, 16, 2}}, {{-1, -1, 25, 5}}},
        {"inside what is held", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {{-1, -1, 11, 11}}},
        {"past the most, one box", many, {{-1, -1, 163, 3}}},
        {"nothing for an empty rectangle", {{5, 5, 0, 3}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        region.clear();
        for (const Rect& r : c.added) region.add(r);
        EXPECT_EQ(region.getRects(), c.expected);
    }

    region.clear();
    region.add(Rect(0, 0, 10, 10));
    const unsigned long revision = region.getRevision();
    region.add(Rect(2, 2, 3, 3));
    EXPECT_EQ(region.getRevision(), revision) << "a rectangle already held changes nothing";
    region.addAll();
    EXPECT_TRUE(region.isWhole());
    // An empty list can mean nothing or everything, so a reader has to ask isWhole before taking
    // it for no work.
    EXPECT_TRUE(region.getRects().empty());
}

// A full-screen picture under a panel with a label, and a window with a list: each change
// paints its own pixels in its own layer, a moved window only stands elsewhere.
TEST(GuiLayers, AChangePaintsOnlyItsOwnPixels) {
    test::loadFonts();
    auto sheet = readSheet(R"(<Sheet name="Month" width="1024" height="768">
  <Image name="Image_Background" x="0" y="0" w="1024" h="768" image="MenuBackground.png"/>
  <Panel name="Panel_Middle" x="212" y="184" w="600" h="400">
    <Label name="Label_Progress" x="20" y="304" w="560" h="30" halign="center" font="Sans.14"/>
  </Panel>
  <Window name="Window_Rows" x="40" y="40" w="300" h="300" title="Rows">
    <List name="List_Rows" x="10" y="10" w="280" h="250" itemHeight="20"/>
  </Window>
</Sheet>)", "month");
    auto* list = sheet->findWidgetAs<List>("List_Rows");
    for (int i = 0; i < 20; ++i) list->createTextItem("Row " + std::to_string(i), "Sans.12", ColourValue::White);
    MadeUpPictures pictures;
    SheetPainter painter(Root::getSingleton().getFonts(), &pictures);
    SheetLayers layers(painter);
    GUIManager manager(GUIManagerDesc{"Layers", Size(1024, 768)});
    manager.setActiveSheet(sheet.get());
    const Size viewport(1024, 768);
    layers.update(*sheet, &manager, viewport);
    ASSERT_EQ(layers.getShown().size(), 2u);
    // 786432 pixels for the background layer and 90000 for the window's, 876432 together. The part
    // of the background under the window is painted too, which is why moving the window later
    // costs nothing.
    EXPECT_EQ(layers.paintedPixels(), 1024L * 768 + 300L * 300) << "the first frame paints everything";

    // The pixels painted, by layer, after one change.
    auto painted = [&]() {
        // The update comes first because each layer's painted list tells of the latest update.
        // Calling this therefore also uses up the pending changes, and a second call with no
        // change between gives an empty map.
        layers.update(*sheet, &manager, viewport);
        std::map<std::string, PixelRect> out;
        for (const PaintedLayer* l : layers.getShown()) {
            PixelRect all;
            // The rectangles are joined into one box, so two distant changes in a layer would show
            // as one large rectangle covering the space between them.
            for (const PixelRect& r : l->painted) all = all.unite(r);
            if (!all.empty()) out[l->key] = all;
        }
        return out;
    };
    // A widget's rectangle in its layer, rounded out by the region's spare pixel.
    auto spare = [](const Rect& r, const Point& origin) {
        // The casts cut off fractions, which is exact only for the whole-pixel positions used
        // here. A rectangle from 232 to 792 with its origin at 0 becomes 231 to 793.
        return PixelRect(static_cast<int>(r.x - origin.x) - 1, static_cast<int>(r.y - origin.y) - 1,
                         static_cast<int>(r.right() - origin.x) + 1, static_cast<int>(r.bottom() - origin.y) + 1);
    };
    Window* window = sheet->getWindow("Window_Rows");
    const Point windowAt = window->getScreenPosition();
    const Rect label = sheet->findWidget("Label_Progress")->getScreenRect();
    const Rect row3 = list->getItem(3)->getScreenRect(), row4 = list->getItem(4)->getScreenRect();

    static_cast<TextUser*>(sheet->findWidget("Label_Progress"))->setText("Progress 7.1", "Sans.14", ColourValue::White);
    EXPECT_EQ(painted(), (std::map<std::string, PixelRect>{{"#sheet", spare(label, Point())}})) << "a label";

    manager.injectMousePosition(row3.x + 20, row3.y + 5);
    EXPECT_EQ(painted(), (std::map<std::string, PixelRect>{{"Window/Window_Rows", spare(row3, windowAt)}}))
        << "the pointer onto a row";
    manager.injectMousePosition(row4.x + 20, row4.y + 5);
    // The row the pointer left must lose its highlight as the next one gains it. They are
    // neighbours, so the joined box holds just these two rows.
    EXPECT_EQ(painted(), (std::map<std::string, PixelRect>{
                             {"Window/Window_Rows", spare(row3, windowAt).unite(spare(row4, windowAt))}}))
        << "the pointer along to the next row: the two rows";

    manager.injectMousePosition(1000, 700);
    // The result is dropped on purpose: this update paints the row the pointer has just left,
    // which would otherwise be counted against the window's move.
    painted();
    window->setPosition(Point(400, 100));
    EXPECT_TRUE(painted().empty()) << "a window moved";
    // The layer's pixels stay as they were; what follows the window is the area where they are
    // drawn.
    EXPECT_EQ(layers.getShown().back()->area, window->getScreenRect());
    window->hide();
    EXPECT_TRUE(painted().empty()) << "a window hidden";
    EXPECT_EQ(layers.getShown().size(), 1u);
    window->show();
    EXPECT_TRUE(painted().empty()) << "a window shown again keeps its pixels";
    // Painting nothing would also be the result if a change had been missed, so the kept pixels
    // are compared with a fresh paint as well.
    EXPECT_EQ(compareWithFreshPaint(layers, *sheet, manager, viewport, pictures), "");
    window->setResizable(false);
    // Checks only that the window's layer was painted, not which part; the comparison on the next
    // line covers the pixels.
    EXPECT_EQ(painted().count("Window/Window_Rows"), 1u) << "a window's resize grip taken away";
    EXPECT_EQ(compareWithFreshPaint(layers, *sheet, manager, viewport, pictures), "");

    // Painted whole again, twice: the second time from the picture scaled once and kept.
    for (int again = 0; again < 2; ++again) {
        layers.repaintAll();
        EXPECT_EQ(painted().at("#sheet"), PixelRect(0, 0, 1024, 768));
    }
    EXPECT_EQ(compareWithFreshPaint(layers, *sheet, manager, viewport, pictures), "");
}

TEST(GuiLayers, EveryShippedSheetPaintedInLayersMatchesAFreshPaintThroughAChainOfChanges) {
    test::loadFonts();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(VT_GUI_SHEETS)) {
        if (entry.path().extension() == ".sheet") files.push_back(entry.path());
    }
    // A directory is listed in no fixed order; sorting gives the same sequence of sheets on each
    // run.
    std::sort(files.begin(), files.end());
    // Without a lower limit, an empty or wrong folder would let the test pass with nothing
    // compared.
    ASSERT_GE(files.size(), 11u);
    for (const Size viewport : {Size(1024, 768), Size(1600, 1200)}) {
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string() + " at " + std::to_string(static_cast<int>(viewport.width)));
            auto sheet = readSheetFile(file.string());
            // The sheet takes the viewport's size before anything is painted, so the first frame
            // is already laid out for it.
            sheet->setSize(viewport);
            // Every text shows its widget's name, so each sheet has words to draw.
            forEachWidget(*sheet, [](Widget& w) {
                // Only some widgets carry text; the cast gives null for the others, which are left
                // alone.
                if (auto* text = dynamic_cast<TextUser*>(&w)) text->setText(w.getName());
            });
            MadeUpPictures pictures;
            SheetPainter painter(Root::getSingleton().getFonts(), &pictures);
            SheetLayers layers(painter);
            GUIManager manager(GUIManagerDesc{"Shipped", viewport});
            manager.setActiveSheet(sheet.get());
            // Puts the pointer at a known place, so the first hover in the chain is a real move.
            manager.injectMousePosition(1, 1);

            std::vector<Window*> hidden;
            for (Window* w : sheet->getWindowsInZOrder()) {
                // Noted before the chain starts, because a later step shows exactly the windows
                // that were hidden on loading.
                if (!w->getVisible()) hidden.push_back(w);
            }
            // The steps build on each other: all act on the same sheet and layers, so a stale
            // pixel left by one is still there for later comparisons to find. Most steps do
            // nothing on a sheet that lacks the widget or window they look for, and the comparison
            // still runs.
            const std::vector<std::pair<std::string, std::function<void()>>> chain = {
                {"as loaded", [] {}},
                {"a label", [&] {
                     if (Widget* w = firstVisible(*sheet, "Label"))
                         static_cast<TextUser*>(w)->setText("A longer text than the label held before");
                 }},
                {"a hover", [&] {
                     // Limited to buttons inside windows, so the highlight falls in a window's
                     // layer and not in the background.
                     if (Widget* w = firstVisible(*sheet, "Button", [](Widget& b) { return b.getWindow() != nullptr; }))
                         manager.injectMousePosition(middle(*w).x, middle(*w).y);
                 }},
                {"the hidden windows shown", [&] {
                     for (Window* w : hidden) w->show();
                 }},
                {"a hover elsewhere", [&] {
                     if (Widget* w = firstVisible(*sheet, "Button", [&](Widget& b) {
                             // Skips the button the pointer is already on; choosing it again would
                             // leave the hover unchanged.
                             return manager.getWidgetUnderMouseCursor() != &b;
                         }))
                         manager.injectMousePosition(middle(*w).x, middle(*w).y);
                 }},
                {"widgets moved, in a window and on the sheet", [&] {
                     // One widget from each side, a button in a window and a label on the bare
                     // sheet, so both kinds of layer have to clear the old place and paint the new
                     // one.
                     for (bool inWindow : {true, false}) {
                         if (Widget* w = firstVisible(*sheet, inWindow ? "Button" : "Label",
                                                      [&](Widget& b) { return (b.getWindow() != nullptr) == inWindow; }))
                             w->setPosition(w->getPosition() + Point(15, 9));
                     }
                 }},
                {"a window moved", [&] {
                     // Goes from the back, so the lowest visible window is the one moved, possibly
                     // beneath others that overlap it.
                     for (Window* w : sheet->getWindowsInZOrder()) {
                         if (w->getVisible()) {
                             w->setPosition(w->getPosition() + Point(37, 21));
                             break;
                         }
                     }
                 }},
                {"a window hidden", [&] {
                     const auto& order = sheet->getWindowsInZOrder();
                     // Goes from the front, so the topmost visible window is hidden, the opposite
                     // end from the step before.
                     for (auto it = order.rbegin(); it != order.rend(); ++it) {
                         if ((*it)->getVisible()) {
                             (*it)->hide();
                             break;
                         }
                     }
                 }},
                {"a text box focused", [&] { sheet->setKeyboardListener(firstVisible(*sheet, "TextBox")); }},
            };
            for (const auto& step : chain) {
                SCOPED_TRACE(step.first);
                step.second();
                // One update for each step, so a failed comparison belongs to the step named in
                // the trace, or to something an earlier one left behind.
                layers.update(*sheet, &manager, viewport);
                EXPECT_EQ(compareWithFreshPaint(layers, *sheet, manager, viewport, pictures), "");
            }
            // The manager lets go of the sheet while both still exist; the next file gets a new
            // sheet, painter, layers and manager.
            manager.setActiveSheet(nullptr);
        }
    }
}
