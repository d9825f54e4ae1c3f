#pragma once
// The keys the game screens answer alike: the hot keys on a key's release (Tab, the screen
// keys F1 to F6, the saves, the key list, the game menu, the kept layout and the month's end)
// and Return's press of the focused window's default button. Each screen passes what is its
// own: its key and word, its layout slot, its End rule, its way of switching and telling.
#include <functional>
#include <string>
#include <vector>

class GameData;
class ScreenServices;
namespace gui {
class Sheet;
}

namespace common {

// OIS key codes of the shared hot keys.
enum HotKey : int {
    kHotKeyTab = 0x0F, kHotKeyF1 = 0x3B, kHotKeyF2 = 0x3C, kHotKeyF3 = 0x3D, kHotKeyF4 = 0x3E, kHotKeyF5 = 0x3F,
    kHotKeyF6 = 0x40, kHotKeyF7 = 0x41, kHotKeyF8 = 0x42, kHotKeyF9 = 0x43, kHotKeyF10 = 0x44, kHotKeyF11 = 0x57,
    kHotKeyEnd = 0xCF
};

// What the shared hot keys do on one screen.
struct ScreenHotKeys {
    ScreenHotKeys(int ownKey, int ownWord, int layoutSlot, bool customLayout)
        : ownKey(ownKey), ownWord(ownWord), layoutSlot(layoutSlot), customLayout(customLayout) {}
    // The screen's own key among F1 to F6: in place of a switch it tells the word in the notice.
    int ownKey;
    int ownWord;
    // The screen's slot among the kept layouts (F11), and whether the player's layout is on.
    int layoutSlot;
    bool customLayout;
    std::function<void(const std::string& screen)> switchTo;
    std::function<void(const std::string& text)> notice;
    std::function<void()> quickSave;  // F7: asks for the save a later frame writes
    std::function<void()> gameMenu;   // F10
    // Left empty, these act as on most screens: F7 tells the save in the notice (word 45 with
    // the save's name), F8 presses the game menu's save-as button, F9 shows the key list
    // (centred unless the layout is the player's) in front, F11 keeps the layout in the
    // screen's slot, and End leads where monthEndScreen says.
    std::function<void()> savingNotice, saveAs, keyList, keepLayout;
    std::function<std::string()> monthEnd;
};

// A released key: Tab moves to the next text box; with hot keys on and no tutorial step
// running, F1 to F11 and End act (End typed into a text box only sounds the error). True when
// the key was one of these.
bool releaseHotKey(ScreenServices& s, GameData& data, gui::Sheet& sheet, int key, bool typingInTextBox,
                   const ScreenHotKeys& keys);

// End's screen on most screens: the month's end before 1906, the office from then on (a game
// not open counts as 1900).
std::string monthEndScreen(GameData& data);

// A window and the button Return presses in it.
struct DefaultButton {
    const char* window;
    const char* button;
};
// The tutorial windows' Go buttons.
const std::vector<DefaultButton>& tutorialGoButtons();
// The report, chat and news browsers: Return in them is their page's.
const std::vector<const char*>& browserWindows();

// Return: presses the default button of the visible window in focus. False when no visible
// window is in focus or one of the given browser windows is; true otherwise, with or without
// a button of its own.
bool pressDefaultButton(gui::Sheet& sheet, const std::vector<DefaultButton>& buttons,
                        const std::vector<const char*>& browsers = {});

}  // namespace common
