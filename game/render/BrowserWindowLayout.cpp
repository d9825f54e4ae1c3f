/*
 * Builds the list of GUI widgets for the two report windows, the news window and the chat window.
 * The sizes select one of three layouts, a table gives each widget a rectangle in all three, and
 * the chosen column is copied out with the widget's name, parent, kind and skin. Parents come
 * before their children in the list, so it can be created in order.
 */
#include "render/BrowserWindowLayout.h"

namespace {

enum Layout { PowerOfTwoSmall, PowerOfTwoLarge, FollowScreen };

struct Box {
    float x, y, width, height;
};

// One widget's rectangle in each of the three layouts.
struct Row {
    // The add lambda picks one of these by layout; a new layout needs a box here, a column in
    // rowsFor and a branch there.
    Box small, large, follow;
};

// rowsFor fills this by position, so the order of the members must match the order of its rows.
struct Rows {
    Row reportWindow, reportImage, controls, back, forward, newsWindow, newsImage, chatWindow,
        chatImage;
};

// With scale 1 and a report of 1024 x 768, the follow-screen window is 1044 x 878 and its controls
// start at y 770, 2 below the image. The large layout puts the controls to the right instead, at x
// 1026. The control panel uses the report size in all layouts, even where the image size is fixed.
// Scale affects the title allowance and, outside the large layout, the x and width of the buttons,
// but not their height.
Rows rowsFor(const BrowserWindowSizes& z) {
    const float s = z.guiScale;
    const float rw = float(z.reportWidth), rh = float(z.reportHeight);
    const float nw = float(z.newsWidth), nh = float(z.newsHeight);
    const float cw = float(z.chatWidth), ch = float(z.chatHeight);
    // Title-bar allowance: 45 s in the small power-of-two layout, 30 s in the others.
    return Rows{
        {{0, 0, 1032, 592 + 45 * s}, {0, 0, 1202, 1055 + 30 * s}, {0, 0, rw + 20, rh + 80 + 30 * s}},
        {{0, 0, 1024, 512}, {0, 0, 1024, 1024}, {0, 0, rw, rh}},
        {{0, rh + 2, rw, 80}, {rw + 2, 0, 170, rh}, {0, rh + 2, rw, 80}},
        {{10 * s, 0, 75 * s, 40}, {0, 5, 150, 40}, {10 * s, 0, 75 * s, 40}},
        {{245 * s, 0, 75 * s, 40}, {0, 95, 150, 40}, {245 * s, 0, 75 * s, 40}},
        {{0, 0, 524, 290 + 45 * s}, {0, 0, 524, 295 + 30 * s}, {0, 0, nw + 20, nh + 50 + 30 * s}},
        {{0, 0, 512, 256}, {0, 0, 512, 256}, {0, 0, nw, nh}},
        {{0, 0, 540, 545 + 45 * s}, {0, 0, 540, 545 + 30 * s}, {0, 0, cw + 40, ch + 60 + 30 * s}},
        {{0, 0, 512, 512}, {0, 0, 512, 512}, {0, 0, cw, ch}},
    };
}

}  // namespace

std::vector<BrowserWidgetRect> browserWindowWidgets(const BrowserWindowSizes& sizes) {
    // smallReports counts only when powerOfTwo is set; otherwise the layout follows the given
    // sizes.
    Layout layout = !sizes.powerOfTwo ? FollowScreen
                    : sizes.smallReports ? PowerOfTwoSmall
                                         : PowerOfTwoLarge;
    Rows rows = rowsFor(sizes);
    std::vector<BrowserWidgetRect> out;
    auto add = [&](const std::string& name, const std::string& parent, const char* kind,
                   const char* skin, const Row& row) {
        const Box& b = layout == PowerOfTwoSmall ? row.small
                       : layout == PowerOfTwoLarge ? row.large
                                                   : row.follow;
        // The values are positional and must keep the field order of BrowserWidgetRect.
        out.push_back({name, parent, kind, skin, b.x, b.y, b.width, b.height});
    };
    // Both report windows use the same rows, so they get identical rectangles and differ only in
    // their names.
    for (const char* report : {"ReportsA", "ReportsB"}) {
        std::string r = report;
        std::string window = "Window_WebBrowser_" + r, panel = "Panel_WebBrowser_" + r + "_Controls";
        add(window, "", "Window", "Webbrowser", rows.reportWindow);
        add("Image_WebBrowser_" + r, window, "Image", "", rows.reportImage);
        // The buttons name this panel as their parent and are placed relative to it: Back has y 0
        // in the small layout although the panel itself starts below the image.
        add(panel, window, "Panel", "transparent", rows.controls);
        add("Button_WebBrowser_" + r + "_Back", panel, "Button", "", rows.back);
        add("Button_WebBrowser_" + r + "_Forward", panel, "Button", "", rows.forward);
    }
    // News and chat get only a window and an image, with no navigation controls, which brings the
    // list to fourteen entries.
    add("Window_WebBrowser_News", "", "Window", "Webbrowser", rows.newsWindow);
    add("Image_WebBrowser_News", "Window_WebBrowser_News", "Image", "", rows.newsImage);
    add("Window_WebBrowser_Chat", "", "Window", "Webbrowser", rows.chatWindow);
    add("Image_WebBrowser_Chat", "Window_WebBrowser_Chat", "Image", "", rows.chatImage);
    return out;
}
