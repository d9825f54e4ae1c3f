#pragma once
// The office's help: the door and phone menus, the lobbyist, personnel, the end of the
// month, the memos, the Mega Manager with its city information, the company-wide actions,
// contracts, benefit negotiations, automatic production and the game menu. Clicks show
// in the office's tutorial window; a negative id names a text put together from shared
// pieces.
#include <vector>

#include "help/CompositeHelp.h"

namespace ui {

const std::vector<HelpButtonEntry>& officeHelpTable();

class OfficeHelp : public CompositeHelp {
public:
    explicit OfficeHelp(HelpServices services);
};

}  // namespace ui
