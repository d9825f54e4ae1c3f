#pragma once
// The finance screen's help: banking (cash, line of credit, loans, bonds, pensions), the
// stock market (the list, the actions on the player's company and on a rival, the share
// details and dividends, the marques, restructuring), buying and selling shares, takeovers,
// mergers and the notice on shares coming free. A negative id names a pattern word filled
// with another word.
#include <vector>

#include "help/CompositeHelp.h"

namespace ui {

const std::vector<HelpButtonEntry>& financeHelpTable();

class FinanceHelp : public CompositeHelp {
public:
    explicit FinanceHelp(HelpServices services);
};

}  // namespace ui
