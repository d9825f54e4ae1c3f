// The software painter: skins fill windows, text is drawn where the label is, scrolled
// rows are clipped to their list, and images it cannot read are handed on as textures.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/Canvas.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"
#include "gui/SheetPainter.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

using namespace gui;

namespace {

const char* kSheet = R"(<Sheet name="Paint" width="400" height="300">
  <Window name="Window_A" x="10" y="10" w="300" h="250" title="Title">
    <Label name="Label_Text" x="10" y="10" w="200" h="30" text="MMMMMMMM" font="Sans.16"/>
    <Label name="Label_Empty" x="10" y="45" w="200" h="30"/>
    <List name="List_Rows" x="10" y="80" w="200" h="60" itemHeight="20"/>
    <Image name="Image_Picture" x="220" y="10" w="40" h="40" image="red.png"/>
    <Image name="Image_Page" x="220" y="60" w="40" h="40" image="WebBrowserNews_texture"/>
  </Window>
  <Panel name="Panel_Clear" x="320" y="10" w="60" h="60" skin="transparent"/>
</Sheet>)";

struct OneImage : ImageSource {
    Bitmap red;
    OneImage() {
        red.width = red.height = 2;
        red.rgba = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    }
    const Bitmap* getImage(const std::string& name) override { return name == "red.png" ? &red : nullptr; }
};

// How much brighter than the darkest pixel the brightest pixel of an area is.
float contrast(const Canvas& c, const Rect& r) {
    float lo = 3, hi = 0;
    for (int y = static_cast<int>(r.y); y < r.bottom(); ++y) {
        for (int x = static_cast<int>(r.x); x < r.right(); ++x) {
            ColourValue p = c.pixel(x, y);
            float v = p.r + p.g + p.b;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    return hi - lo;
}

}  // namespace

TEST(GuiPainter, DrawsSkinsTextImagesAndClipsRows) {
    test::loadFonts();
    auto sheet = readSheet(kSheet, "paint");
    auto* list = sheet->findWidgetAs<List>("List_Rows");
    for (int i = 0; i < 6; ++i) list->createTextItem("row " + std::to_string(i), "Sans.12", ColourValue::White);
    OneImage images;
    SheetPainter painter(Root::getSingleton().getFonts(), &images);
    Canvas canvas(400, 300);
    painter.paintSheet(*sheet, canvas, nullptr);

    // The window's skin fills it; the transparent panel leaves the canvas clear.
    EXPECT_GT(canvas.pixel(300, 250).a, 0.9f);
    EXPECT_EQ(canvas.pixel(350, 40).a, 0);
    EXPECT_EQ(canvas.pixel(390, 290).a, 0);

    // Text shows as contrast inside the label; an empty label adds none.
    Rect text = sheet->findWidget("Label_Text")->getScreenRect();
    Rect empty = sheet->findWidget("Label_Empty")->getScreenRect();
    EXPECT_GT(contrast(canvas, text), 1.5f);
    EXPECT_LT(contrast(canvas, empty), 0.1f);

    // The image file is drawn; the texture name is handed on with its rectangle.
    Rect pic = sheet->findWidget("Image_Picture")->getScreenRect();
    ColourValue middle = canvas.pixel(static_cast<int>(pic.x + 20), static_cast<int>(pic.y + 20));
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
    ASSERT_EQ(painter.getExternalImages().size(), 1u);
    EXPECT_EQ(painter.getExternalImages()[0].name, "WebBrowserNews_texture");
    EXPECT_EQ(painter.getExternalImages()[0].rect, sheet->findWidget("Image_Page")->getScreenRect());

    // Rows beyond the list's height are not drawn below it.
    Rect listRect = list->getScreenRect();
    Rect below(listRect.x, listRect.bottom() + 1, listRect.width - 20, 40);
    EXPECT_LT(contrast(canvas, below), 0.1f);
}

// A focused box whose text is wider than the box scrolls to keep its caret in view: the
// end of the text is drawn at the right edge, the caret just after it.
TEST(GuiPainter, AFocusedTextBoxScrollsToItsCaret) {
    test::loadFonts();
    auto sheet = readSheet(R"(<Sheet name="Box" width="300" height="100">
  <Window name="Window_A" x="0" y="0" w="300" h="100">
    <TextBox name="TextBox_Name" x="10" y="10" w="100" h="30" font="Sans.16"/>
  </Window>
</Sheet>)", "box");
    auto* box = sheet->findWidgetAs<TextBox>("TextBox_Name");
    Rect r = box->getScreenRect();
    // The right quarter of the box, where the last letters land once scrolled.
    Rect right(r.x + r.width * 0.75f, r.y + 4, r.width * 0.25f - 4, r.height - 8);
    SheetPainter painter(Root::getSingleton().getFonts(), nullptr);

    // Blanks first, the letters at the end: only a scrolled box shows them.
    const std::string text = std::string(40, ' ') + "MM";
    struct Case { const char* what; bool focused; bool rightHasText; };
    const Case cases[] = {
        {"not focused: drawn from its start", false, false},
        {"focused: scrolled to the caret", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->setText(text);
        box->setCursorIndex(text.size());
        sheet->setKeyboardListener(c.focused ? box : nullptr);
        Canvas canvas(300, 100);
        painter.paintSheet(*sheet, canvas, nullptr);
        EXPECT_EQ(contrast(canvas, right) > 1.0f, c.rightHasText);
    }
}

// A frame picture stretched over a wide widget keeps its line width: its edges are drawn
// unscaled and only its middle (clear) stretches, so the text it frames stays readable.
TEST(GuiPainter, AFramePictureKeepsItsLineWidthWhenStretched) {
    struct Frame : ImageSource {
        Bitmap frame;
        Frame() {
            // 8 x 8: a two-pixel red line round a clear middle.
            frame.width = frame.height = 8;
            frame.rgba.assign(8 * 8 * 4, 0);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (x < 2 || y < 2 || x >= 6 || y >= 6) {
                        std::uint8_t* p = &frame.rgba[(y * 8 + x) * 4];
                        p[0] = 255;
                        p[3] = 255;
                    }
        }
        const Bitmap* getImage(const std::string&) override { return &frame; }
    } images;
    auto sheet = readSheet(R"(<Sheet name="Frames" width="400" height="100">
  <Image name="Image_Plain" x="0" y="0" w="400" h="40" image="frame.png"/>
  <Image name="Image_Frame" x="0" y="50" w="400" h="40" image="frame.png" imageBorder="2"/>
</Sheet>)", "frames");
    SheetPainter painter(Root::getSingleton().getFonts(), &images);
    Canvas canvas(400, 100);
    painter.paintSheet(*sheet, canvas, nullptr);
    // Stretched whole, the line is 100 pixels wide on the left; with its border, 2.
    EXPECT_GT(canvas.pixel(60, 20).a, 0.9f);
    EXPECT_GT(canvas.pixel(1, 70).a, 0.9f);
    EXPECT_EQ(canvas.pixel(2, 70).a, 0);
    EXPECT_EQ(canvas.pixel(60, 70).a, 0);
    EXPECT_GT(canvas.pixel(398, 70).a, 0.9f);
    EXPECT_EQ(canvas.pixel(397, 70).a, 0);
    EXPECT_GT(canvas.pixel(200, 51).a, 0.9f);
    EXPECT_EQ(canvas.pixel(200, 52).a, 0);
    EXPECT_GT(canvas.pixel(200, 88).a, 0.9f);
}

// A window over a bar of buttons hides the bar wholly: its title bar is as solid as its body.
TEST(GuiPainter, AWindowsTitleBarCoversWhatLiesBelowIt) {
    test::loadFonts();
    auto sheet = readSheet(R"(<Sheet name="Cover" width="400" height="200">
  <Panel name="Panel_Bar" x="0" y="0" w="400" h="40">
    <Button name="Button_Under" x="10" y="4" w="380" h="32" text="MMMMMMMMMMMMMMMM" font="Sans.16"/>
  </Panel>
  <Window name="Window_Over" x="0" y="8" w="400" h="180" title=""/>
</Sheet>)", "cover");
    SheetPainter painter(Root::getSingleton().getFonts(), nullptr);
    Canvas canvas(400, 200);
    painter.paintSheet(*sheet, canvas, nullptr);
    const Rect title = static_cast<Window*>(sheet->findWidget("Window_Over"))->getTitleBar()->getScreenRect();
    // Only the title bar's own gradient: no letters of the button below.
    EXPECT_LT(contrast(canvas, Rect(title.x + 20, title.y + 2, 300, title.height - 4)), 0.5f);
}

// A button's text set at its foot or its top keeps off the two-pixel edge its skin draws: the
// rows of that edge are as an empty button of the same size draws them.
TEST(GuiPainter, AButtonsTextStaysInsideItsEdge) {
    test::loadFonts();
    auto sheet = readSheet(R"(<Sheet name="Edges" width="400" height="200">
  <Button name="Button_Bottom" x="10" y="10" w="120" h="30" text="Hgjpqy" font="Sans.16" valign="bottom"/>
  <Button name="Button_Top" x="10" y="60" w="120" h="30" text="Hgjpqy" font="Sans.16" valign="top"/>
  <Button name="Button_Empty" x="200" y="10" w="120" h="30"/>
</Sheet>)", "edges");
    SheetPainter painter(Root::getSingleton().getFonts(), nullptr);
    Canvas canvas(400, 200);
    painter.paintSheet(*sheet, canvas, nullptr);
    const struct {
        const char* button;
        const char* empty;
    } rows[] = {{"Button_Bottom", "Button_Empty"}, {"Button_Top", "Button_Empty"}};
    for (const auto& row : rows) {
        const Rect text = sheet->findWidget(row.button)->getScreenRect();
        const Rect empty = sheet->findWidget(row.empty)->getScreenRect();
        int differing = 0;
        for (int dy : {0, 1, static_cast<int>(text.height) - 2, static_cast<int>(text.height) - 1})
            for (int dx = 0; dx < static_cast<int>(text.width); ++dx) {
                const ColourValue a = canvas.pixel(static_cast<int>(text.x) + dx, static_cast<int>(text.y) + dy);
                const ColourValue b = canvas.pixel(static_cast<int>(empty.x) + dx, static_cast<int>(empty.y) + dy);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f) ++differing;
            }
        EXPECT_EQ(differing, 0) << row.button;
    }
}
