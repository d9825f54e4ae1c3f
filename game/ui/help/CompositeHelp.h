#pragma once
// The help of a screen whose table also names texts put together from shared pieces: a
// negative id stands for a pattern word filled with other words ("{0}", "{1}", ...).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "help/HelpButtons.h"

namespace ui {

struct CompositeText {
    int id;              // the negative id the table uses
    int format;          // the pattern word; 0: the pieces apart by blank lines (four at most)
    std::vector<int> args;  // the words that fill it, "{0}" first; none: one empty piece
};

class CompositeHelp {
public:
    // logIds: each composite text asked for is logged as "id: " and its value.
    CompositeHelp(HelpServices services, const std::vector<HelpButtonEntry>& table,
                  const std::vector<CompositeText>& composites, bool logIds,
                  HelpLabelHeight height = HelpLabelHeight::Short);
    virtual ~CompositeHelp();
    CompositeHelp(const CompositeHelp&) = delete;
    CompositeHelp& operator=(const CompositeHelp&) = delete;

    // reportMissing: log each table button the sheet lacks (a screen whose table names
    // windows of other sheets says it once in its own words instead).
    virtual void setupHelpButtons(gui::Sheet& sheet, bool reportMissing = true);
    virtual void onHelpButtonClicked(const std::string& buttonName);
    // The text of a composite id; "Failed" for an id the screen does not know.
    std::string getCompositeHelpText(int id);
    const std::vector<HelpButtonEntry>& helpButtons() const;

protected:
    void setButtonFinder(MainMenuHelp::ButtonFinder finder);

    std::function<std::string(int)> word_;

private:
    const std::vector<CompositeText>& composites_;
    bool logIds_;
    std::unique_ptr<MainMenuHelp> help_;
};

}  // namespace ui
