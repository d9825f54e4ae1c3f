/*
 * Holds the arithmetic and key rules between GUI input and page input. The functions keep no state
 * of their own: the Ctrl state belongs to the caller and is passed by reference to both key
 * functions, which must see the same flag for key combinations to work. The zoom functions share
 * one conversion from GUI scale to level.
 */
#include "render/BrowserInputRules.h"

#include <algorithm>
#include <cctype>

namespace {

// ln 2 / (2 ln 1.2): one GUI-scale step is half a doubling of the page size.
constexpr double kZoomPerGuiScale = 1.900892008461965;

// Pages laid out for wide views; in narrower ones they are shown unmagnified.
constexpr const char* kWidePages[] = {"magazine.html", "factoryExpenseReport.html",
                                      "marketingExpenseReport.html", "marketingEfficiency.html",
                                      "laborSkills.html"};
// The comparison is strict, so a view exactly 1600 wide already counts as wide.
constexpr int kWideViewWidth = 1600;

enum ScanCode { LeftCtrl = 29, RightCtrl = 157, Minus = 12, Equals = 13, PadMinus = 74, PadPlus = 78 };

// Compares backwards from the last characters. The size check must come first, or the reverse walk
// would run past the start of a shorter text. The casts matter because tolower is undefined for
// negative char values.
bool endsWithNoCase(const std::string& text, const std::string& end) {
    if (end.size() > text.size()) return false;
    return std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool isCtrl(int scanCode) { return scanCode == LeftCtrl || scanCode == RightCtrl; }

}  // namespace

// Scale 1 gives level 0; scale 2 gives about 1.9, and 1.2 to that power is about 1.41. Scales
// below 1 give negative levels.
double zoomLevelForGuiScale(float guiScale) { return (guiScale - 1.0) * kZoomPerGuiScale; }

std::optional<double> zoomAfterLoad(const std::string& url, int constructionWidth,
                                    float guiScale, double currentLevel) {
    // The page name must end the address, so "magazine.html?x=1" does not match. A match returns 0
    // whatever the current level, so it can also lower the zoom.
    for (const char* page : kWidePages)
        if (endsWithNoCase(url, page) && constructionWidth < kWideViewWidth) return 0.0;
    double target = zoomLevelForGuiScale(guiScale);
    // At scale 1.5 the target is about 0.95: a page at level 0 is raised to it, while one at 1.2
    // yields nothing and keeps its level.
    if (currentLevel < target) return target;
    return std::nullopt;
}

browser::MouseEvent imagePixel(const BrowserMouseArgs& args, GuiPoint windowScreen,
                               GuiPoint imageInTexture) {
    browser::MouseEvent event;
    // Pointer 350.5, window at 100 and image at 20 give 230.5, sent as 230.
    event.x = static_cast<int>(args.x - windowScreen.x - imageInTexture.x);
    event.y = static_cast<int>(args.y - windowScreen.y - imageInTexture.y);
    return event;
}

// A change of 3 gives 1, -3 gives -1, and 1 gives 0, so such a small step does not scroll.
int pageWheelDelta(float wheelChange) { return static_cast<int>(wheelChange * 0.5f); }

KeyDownAction keyDownAction(const BrowserKeyArgs& key, bool& controlHeld) {
    KeyDownAction action;
    // The flag is updated before it is tested and stays set for later presses until keyUpEvent
    // clears it.
    if (isCtrl(key.scanCode)) controlHeld = true;
    if (controlHeld) {
        action.ctrlMinus = key.scanCode == Minus || key.scanCode == PadMinus;
        action.resetZoom = key.scanCode == Equals || key.scanCode == PadPlus;
    }
    // Keys that type nothing, such as Ctrl itself, still return their zoom flags but send no event
    // to the page.
    if (key.character == 0) return action;
    browser::KeyEvent event;
    // Character 8 is backspace, a control code rather than text, so it goes as a raw key press.
    // The key code sent is the character, not the scan code.
    event.type = key.character == 8 ? browser::KeyEventType::RawKeyDown : browser::KeyEventType::Char;
    event.windowsKeyCode = static_cast<int>(key.character);
    event.character = event.unmodifiedCharacter = static_cast<char16_t>(key.character & 0xFFFF);
    event.focusOnEditableNode = true;
    action.event = event;
    return action;
}

browser::KeyEvent keyUpEvent(const BrowserKeyArgs& key, bool& controlHeld) {
    // One flag serves both Ctrl keys, so releasing either clears it.
    if (isCtrl(key.scanCode)) controlHeld = false;
    browser::KeyEvent event;
    event.type = browser::KeyEventType::KeyUp;
    event.windowsKeyCode = static_cast<int>(key.character);
    return event;
}
