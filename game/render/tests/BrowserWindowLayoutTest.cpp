// The browser windows' widgets and rectangles in the three layouts.
#include <gtest/gtest.h>

#include "render/BrowserWindowLayout.h"

namespace {

// Returns a reference into the given list, so the list must outlive the result. A missing name
// throws, which fails the test with that name instead of reading a wrong rectangle.
const BrowserWidgetRect& find(const std::vector<BrowserWidgetRect>& widgets, const std::string& name) {
    for (const BrowserWidgetRect& w : widgets)
        if (w.name == name) return w;
    throw std::runtime_error("no widget " + name);
}

TEST(BrowserWindowLayout, WidgetsInCreationOrderWithParentsAndSkins) {
    // After the scale and the two layout flags come width and height of the reports, the news and
    // the chat image, in that order.
    auto widgets = browserWindowWidgets({1.0f, true, true, 1024, 512, 512, 256, 512, 512});
    std::vector<std::string> names;
    for (const auto& w : widgets) names.push_back(w.name);
    // A parent stands before its children in this order, so a widget can be attached to its parent
    // as soon as it is made. News and chat have no controls panel, only a window and an image.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA",
                         "Panel_WebBrowser_ReportsA_Controls", "Button_WebBrowser_ReportsA_Back",
                         "Button_WebBrowser_ReportsA_Forward", "Window_WebBrowser_ReportsB",
                         "Image_WebBrowser_ReportsB", "Panel_WebBrowser_ReportsB_Controls",
                         "Button_WebBrowser_ReportsB_Back", "Button_WebBrowser_ReportsB_Forward",
                         "Window_WebBrowser_News", "Image_WebBrowser_News",
                         "Window_WebBrowser_Chat", "Image_WebBrowser_Chat"}));
    EXPECT_EQ(find(widgets, "Panel_WebBrowser_ReportsB_Controls").skin, "transparent");
    EXPECT_EQ(find(widgets, "Panel_WebBrowser_ReportsB_Controls").parent, "Window_WebBrowser_ReportsB");
    EXPECT_EQ(find(widgets, "Button_WebBrowser_ReportsB_Back").parent, "Panel_WebBrowser_ReportsB_Controls");
    EXPECT_EQ(find(widgets, "Window_WebBrowser_Chat").skin, "Webbrowser");
}

TEST(BrowserWindowLayout, RectanglesOfTheThreeLayouts) {
    // Small power-of-two reports at GUI scale 1.5: title bars grow, images keep their sizes.
    auto p1 = browserWindowWidgets({1.5f, true, true, 1024, 512, 512, 256, 512, 512});
    // The frame adds 8 to the image width, 1024 + 8 = 1032, and this part does not grow with the
    // GUI scale. The heights do grow, and they keep their fractions, as 659.5 shows.
    EXPECT_FLOAT_EQ(find(p1, "Window_WebBrowser_ReportsA").width, 1032);
    EXPECT_FLOAT_EQ(find(p1, "Window_WebBrowser_ReportsA").height, 659.5f);
    EXPECT_FLOAT_EQ(find(p1, "Window_WebBrowser_Chat").height, 612.5f);
    EXPECT_FLOAT_EQ(find(p1, "Image_WebBrowser_ReportsB").height, 512);
    EXPECT_FLOAT_EQ(find(p1, "Button_WebBrowser_ReportsA_Forward").x, 367.5f);

    // Large power-of-two reports: controls in a column right of the image; news adds 295.
    auto p2 = browserWindowWidgets({1.0f, true, false, 1024, 1024, 512, 512, 512, 512});
    // The panel starts 2 to the right of the 1024 wide image and takes the image's full height.
    const BrowserWidgetRect& panel = find(p2, "Panel_WebBrowser_ReportsA_Controls");
    EXPECT_FLOAT_EQ(panel.x, 1026);
    EXPECT_FLOAT_EQ(panel.height, 1024);
    EXPECT_FLOAT_EQ(find(p2, "Button_WebBrowser_ReportsA_Forward").y, 95);
    EXPECT_FLOAT_EQ(find(p2, "Window_WebBrowser_News").height, 325);
    // In this layout the news image is 256 high although 512 was passed in for it.
    EXPECT_FLOAT_EQ(find(p2, "Image_WebBrowser_News").height, 256);

    // Sizes following the screen: a 992 x 602 report browser at scale 1.
    auto f = browserWindowWidgets({1.0f, false, true, 992, 602, 1024, 512, 1080, 540});
    // Here the frame is wider: 992 + 20 = 1012 for the reports and 1080 + 40 = 1120 for the chat.
    // The height adds 110 to 602, and the controls lie below the image again, at 602 + 2 = 604.
    EXPECT_FLOAT_EQ(find(f, "Window_WebBrowser_ReportsA").width, 1012);
    EXPECT_FLOAT_EQ(find(f, "Window_WebBrowser_ReportsA").height, 712);
    EXPECT_FLOAT_EQ(find(f, "Panel_WebBrowser_ReportsA_Controls").y, 604);
    EXPECT_FLOAT_EQ(find(f, "Image_WebBrowser_ReportsA").width, 992);
    EXPECT_FLOAT_EQ(find(f, "Window_WebBrowser_News").height, 592);
    EXPECT_FLOAT_EQ(find(f, "Window_WebBrowser_Chat").width, 1120);
}

}  // namespace
