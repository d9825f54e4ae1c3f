#pragma once
// The office's help: the door and phone menus, the lobbyist, personnel, the end of the
// month, the memos, the Mega Manager with its city information, the company-wide actions,
// contracts, benefit negotiations, automatic production and the game menu. Clicks show
// in the office's tutorial window; a negative id names a text put together from shared
// pieces.
#include <memory>
#include <string>
#include <vector>

#include "help/HelpButtons.h"

namespace ui {

const std::vector<HelpButtonEntry>& officeHelpTable();

class OfficeHelp {
public:
    explicit OfficeHelp(HelpServices services);
    virtual ~OfficeHelp();
    OfficeHelp(const OfficeHelp&) = delete;
    OfficeHelp& operator=(const OfficeHelp&) = delete;

    void setupHelpButtons(gui::Sheet& sheet);
    void onHelpButtonClicked(const std::string& buttonName);
    // The text of a composite id; "Failed" for an id the office does not know.
    std::string getCompositeHelpText(int id);
    const std::vector<HelpButtonEntry>& helpButtons() const;

private:
    std::function<std::string(int)> word_;
    std::unique_ptr<MainMenuHelp> help_;
};

}  // namespace ui
