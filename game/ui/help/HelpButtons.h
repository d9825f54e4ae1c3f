#pragma once
// Context help: the small "?" buttons beside a screen's fields. Each help class holds a
// table from button name to word; a click shows that word in the screen's tutorial
// window, titled as help, sized to the text, centred and scrolled to its top, with the
// tutorial's voice controls hidden. The help object borrows the sheet and lives from the screen's
// enter to its exit; the sheet must outlive its clicks.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gui {
class Sheet;
class Widget;
}

namespace ui {

struct HelpButtonEntry {
    std::string buttonName;
    int textId;
};

// The main menu's table, in the order of its set-up.
const std::vector<HelpButtonEntry>& mainMenuHelpTable();

// What a help click reads of the framework, at the moment of the click.

struct HelpServices {
    std::function<std::string(int id)> word;
    std::function<std::string(int type, int size, bool withoutOffset)> fontName;
    std::function<float()> guiScale;
};

// How tall a help text's label grows with the text's length in UTF-16 units and the GUI
// scale: the finance screen and the studio give their longer texts more room.
enum class HelpLabelHeight { Short, Finance, Studio };
float helpLabelHeight(HelpLabelHeight kind, float units, float scale);

// The main menu's help: the new-game window, its options and starting skills, and the
// settings window.
class MainMenuHelp {
public:
    explicit MainMenuHelp(HelpServices services) : MainMenuHelp(std::move(services), mainMenuHelpTable()) {}
    // The same help over another screen's table.
    MainMenuHelp(HelpServices services, const std::vector<HelpButtonEntry>& table,
                 HelpLabelHeight height = HelpLabelHeight::Short)
        : services_(std::move(services)), table_(&table), height_(height) {}
    // Finds the button of the table's row at the index (default: by name on the whole sheet).
    using ButtonFinder = std::function<gui::Widget*(gui::Sheet&, std::size_t row)>;
    void setButtonFinder(ButtonFinder finder) { finder_ = std::move(finder); }
    virtual ~MainMenuHelp() = default;
    MainMenuHelp(const MainMenuHelp&) = delete;
    MainMenuHelp& operator=(const MainMenuHelp&) = delete;

    // Binds every button of the table on the sheet and records the rows in order. A
    // button the sheet lacks (an older custom layout) is logged by the lookup; its row
    // is still recorded. Without reportMissing the caller has logged the missing ones.
    void setupHelpButtons(gui::Sheet& sheet, bool reportMissing = true);
    // The click of a help button: its word into the tutorial window ("failed" for a
    // button without a row). The studio's help, keyed by name, reads a name without a row
    // as word 0 and raises the window before it fills the text.
    void onHelpButtonClicked(const std::string& buttonName);

    const std::vector<HelpButtonEntry>& helpButtons() const { return helpButtons_; }

private:
    HelpServices services_;
    gui::Sheet* sheet_ = nullptr;
    const std::vector<HelpButtonEntry>* table_;
    HelpLabelHeight height_;
    ButtonFinder finder_;
    std::vector<HelpButtonEntry> helpButtons_;
};

}  // namespace ui
