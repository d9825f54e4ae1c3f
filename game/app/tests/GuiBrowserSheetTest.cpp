// The browser windows on a sheet: the four hidden windows at their unscaled sizes, and
// a browser window attached through the sheet view and let go with it.
#include <gtest/gtest.h>

#include "GuiFonts.h"
#include "app/GuiBrowserSheet.h"
#include "gui/Image.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "render/BrowserWindow.h"

using namespace gui;

namespace {

// Does nothing, so a BrowserWindow can be built and attached without a real texture behind it.
class NullTexture : public BrowserTexture {
public:
    void create(const std::string&, const std::string&, int, int, bool) override {}
    void resize(int, int) override {}
    void writeFrame(const void*, int, int, int) override {}
};

// The image sizes are fixed and only the scale varies, so tests at two scales show which window
// measures follow it.
BrowserWindowSizes smallPowerOfTwo(float scale) {
    BrowserWindowSizes s;
    s.guiScale = scale;
    s.powerOfTwo = true;
    s.smallReports = true;
    s.reportWidth = 1024, s.reportHeight = 512, s.newsWidth = 512, s.newsHeight = 256;
    s.chatWidth = 512, s.chatHeight = 512;
    return s;
}

}  // namespace

TEST(BrowserWindowsOnSheet, FourHiddenWindowsInUnscaledPixelsAndTheScaleRestored) {
    loadGuiFonts();
    // Set to something other than 1 so that a scale left changed by addBrowserWindows shows below.
    Root::getSingleton().setGUIScale(1.5f);
    Sheet sheet("Menu", Size(1920, 1080));
    addBrowserWindows(sheet, smallPowerOfTwo(1.5f));
    EXPECT_FLOAT_EQ(Root::getSingleton().getGUIScale(), 1.5f);
    // The root is shared by the tests of this process, so the scale is put back before a later one
    // lays out a sheet.
    Root::getSingleton().setGUIScale(1);

    struct Expect {
        const char* window;
        const char* image;
        Size windowSize, imageSize;
    };
    // News keeps its width of 524 at both tested scales, but its height grows: 357.5 here at 1.5
    // against 335 at scale 1 in the next test.
    const Expect expected[] = {
        {"Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", {1032, 659.5f}, {1024, 512}},
        {"Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", {1032, 659.5f}, {1024, 512}},
        {"Window_WebBrowser_News", "Image_WebBrowser_News", {524, 357.5f}, {512, 256}},
        {"Window_WebBrowser_Chat", "Image_WebBrowser_Chat", {540, 612.5f}, {512, 512}},
    };
    ASSERT_EQ(sheet.getWindows().size(), 4u);
    for (const Expect& e : expected) {
        Window* window = sheet.getWindow(e.window, false);
        ASSERT_NE(window, nullptr) << e.window;
        EXPECT_FALSE(window->getVisible()) << e.window;
        EXPECT_EQ(window->getSize(), e.windowSize) << e.window;
        EXPECT_EQ(window->getSkinTypeName(), "Webbrowser");
        // The cast also proves the widget's type: null means it is absent or of another class.
        auto* image = dynamic_cast<Image*>(window->findWidget(e.image, false));
        ASSERT_NE(image, nullptr) << e.image;
        EXPECT_EQ(window->getChildren().front(), image) << "the image is the window's first child";
        EXPECT_EQ(image->getSize(), e.imageSize) << e.image;
    }
    EXPECT_NE(sheet.findWidget("Button_WebBrowser_ReportsB_Forward", false), nullptr);
    EXPECT_EQ(sheet.findWidget("Panel_WebBrowser_ReportsA_Controls")->getSkinTypeName(), "transparent");
}

// The old window's 680 by 520 differs from the 524 by 335 of a newly made one, so the size shows
// which of the two survived, and the count of 4 rules out a leftover beside it.
TEST(BrowserWindowsOnSheet, ASheetThatHoldsBrowserWindowsAlreadyHasThemMadeAgain) {
    loadGuiFonts();
    Sheet sheet("Menu", Size(1280, 1024));
    WidgetDesc own;
    own.className = "Window";
    own.name = "Window_WebBrowser_News";
    own.rect = Rect(10, 10, 680, 520);
    sheet.createChild(own);
    addBrowserWindows(sheet, smallPowerOfTwo(1));
    Window* news = sheet.getWindow("Window_WebBrowser_News");
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->getSize(), Size(524, 335));
    EXPECT_EQ(sheet.getWindows().size(), 4u);
}

TEST(BrowserWindowsOnSheet, AttachedWindowShowsItsTextureAndIsLetGoWithTheSheet) {
    loadGuiFonts();
    Sheet sheet("Menu", Size(1280, 1024));
    addBrowserWindows(sheet, smallPowerOfTwo(1));
    // Declared before view, so view is destroyed first even if an assertion ends the test early,
    // and the browser window it lets go of is still alive.
    BrowserWindow news("WebBrowserNews", 512, 256, 1, std::make_unique<NullTexture>(), "about:blank");
    auto view = std::make_unique<GuiBrowserSheet>(sheet);
    news.attach(view.get(), "Window_WebBrowser_News", "Image_WebBrowser_News", "file:///sites/");
    EXPECT_EQ(news.attachedSheet(), view.get());
    auto* image = dynamic_cast<Image*>(sheet.findWidget("Image_WebBrowser_News"));
    // The image name is the browser window's own name with _texture added.
    EXPECT_EQ(image->getImageName(), "WebBrowserNews_texture");

    // The pointer over the image gives the page the focus; leaving takes it.
    image->fireWidgetEvent(WIDGET_EVENT_MOUSE_ENTER);
    EXPECT_TRUE(news.isFocused());
    image->fireWidgetEvent(WIDGET_EVENT_MOUSE_LEAVE);
    EXPECT_FALSE(news.isFocused());

    // isVisible takes the window around the image into account: showing that window alone turns it
    // true.
    BrowserImage* found = view->findImage("Image_WebBrowser_News");
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->isVisible()) << "its window starts hidden";
    sheet.getWindow("Window_WebBrowser_News")->show();
    EXPECT_TRUE(found->isVisible());
    EXPECT_EQ(view->findImage("Image_Nothing"), nullptr);

    // attach was given a bare pointer and the test keeps the ownership, so destroying the view has
    // to clear that pointer, or the redraw below would reach freed memory.
    view.reset();
    EXPECT_EQ(news.attachedSheet(), nullptr);
    news.redraw();  // nothing of the gone sheet is touched
}
