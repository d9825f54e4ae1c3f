#pragma once
// The player's hands in the window tests: keys typed into the screen that has the input,
// the point a click on a widget aims at, and the window as it is drawn now.
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <OISKeyboard.h>

#include "app/AppState.h"
#include "app/OF.h"
#include "app/tests/ScreenScan.h"
#include "base/Log.h"
#include "gui/Exception.h"
#include "gui/GUIManager.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"

namespace scripted {

inline void typeText(AppState& listener, const std::string& text) {
    for (char c : text) {
        OIS::KeyEvent e(nullptr, OIS::KC_UNASSIGNED, static_cast<unsigned>(c));
        listener.keyPressed(e);
        listener.keyReleased(e);
    }
}

// A GUI event handler that fails once as the GUI layer does, with the description; failed,
// when given, is set then. Later events pass it by.
inline gui::EventHandler failsOnce(const std::string& description, bool* failed = nullptr) {
    auto thrown = std::make_shared<bool>(false);
    return [thrown, description, failed](const gui::EventArgs&) {
        if (*thrown) return;
        *thrown = true;
        if (failed) *failed = true;
        throw gui::Exception(description);
    };
}

// While one lives, notes whether a log line holds the text; the log goes on as before.
class LogWatch {
public:
    explicit LogWatch(std::string text) : text_(std::move(text)) {
        previous_ = setLogSink([this](const std::string& message) {
            seen_ = seen_ || message.find(text_) != std::string::npos;
            if (previous_) previous_(message);
        });
    }
    ~LogWatch() { setLogSink(previous_); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    bool seen() const { return seen_; }

private:
    std::string text_;
    LogSink previous_;
    bool seen_ = false;
};

// The middle of a widget the player can see; false when it is missing or hidden.
// reportMissing: a missing widget is a fault of the sheet (the lookup guard logs it).
inline bool widgetCentre(gui::Sheet* sheet, const std::string& name, float& x, float& y,
                         bool reportMissing = false) {
    gui::Widget* w = sheet ? sheet->findWidget(name, reportMissing) : nullptr;
    if (!w || !w->isVisibleInTree()) return false;
    const gui::Point p = w->getScreenPosition();
    x = p.x + w->getWidth() / 2;
    y = p.y + w->getHeight() / 2;
    return true;
}

// Writes the window as drawn now to a picture file; the test's screen scan, when it has one,
// reads what the picture shows as the player would (ScreenScan), unless read is false: a
// window the test shows without the screen that fills it.
inline void screenshot(const std::filesystem::path& file, bool read = true) {
    OF& of = *OF::getSingletonPtr();
    of.root->renderOneFrame();
    of.renderWindow->writeContentsToFile(file.string());
    if (ScreenScan* scan = ScreenScan::current(); scan && read)
        if (of.guiManager) scan->scan(of.guiManager->getActiveSheet(), file.stem().string());
}

// The pixels (red, green, blue, alpha) of an area of the window as drawn now.
inline std::vector<unsigned char> windowPixels(const gui::Rect& area) {
    OF& of = *OF::getSingletonPtr();
    of.root->renderOneFrame();
    const auto x = static_cast<std::uint32_t>(area.x), y = static_cast<std::uint32_t>(area.y);
    const auto w = static_cast<std::uint32_t>(area.width), h = static_cast<std::uint32_t>(area.height);
    if (w == 0 || h == 0) return {};
    std::vector<unsigned char> bytes(static_cast<size_t>(w) * h * 4);
    of.renderWindow->copyContentsToMemory(Ogre::Box(x, y, x + w, y + h),
                                          Ogre::PixelBox(w, h, 1, Ogre::PF_BYTE_RGBA, bytes.data()));
    return bytes;
}

// The widest spread of brightness (0 to 255) within any one pixel row of an area of the window
// as drawn now: an even fill or a top-to-bottom gradient spreads by almost nothing, words or
// edges drawn there (or showing through from below) by much more.
inline int widestRowSpread(const gui::Rect& area) {
    const std::vector<unsigned char> bytes = windowPixels(area);
    const auto w = static_cast<std::uint32_t>(area.width);
    if (bytes.empty()) return 0;
    int widest = 0;
    for (size_t row = 0; row < bytes.size() / 4 / w; ++row) {
        int lo = 255, hi = 0;
        for (std::uint32_t col = 0; col < w; ++col) {
            const unsigned char* p = &bytes[(row * w + col) * 4];
            const int light = (p[0] + p[1] + p[2]) / 3;
            lo = std::min(lo, light);
            hi = std::max(hi, light);
        }
        widest = std::max(widest, hi - lo);
    }
    return widest;
}

// The share (0 to 1) of an area of the window, as drawn now, whose pixels are of a kind.
inline float pixelShare(const gui::Rect& area, bool (*kind)(const unsigned char* rgba)) {
    const std::vector<unsigned char> bytes = windowPixels(area);
    if (bytes.empty()) return 0;
    size_t found = 0;
    for (size_t i = 0; i < bytes.size(); i += 4)
        if (kind(&bytes[i])) ++found;
    return static_cast<float>(found) / static_cast<float>(bytes.size() / 4);
}
// Black or nearly so: 1 where nothing is drawn at all.
inline bool darkPixel(const unsigned char* p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; }
// Plainly red, as a red highlight frame over a grey button.
inline bool redPixel(const unsigned char* p) { return p[0] > 150 && p[1] < 110 && p[2] < 110; }

}  // namespace scripted
