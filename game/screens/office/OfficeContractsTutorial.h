#pragma once
// The office's contract production tutorial: offered when the player takes won contracts
// to the Mega Manager, it walks the contract overview and the assignment window, each step
// following what the player does there.
#include <string>

class ScreenServices;
namespace gui {
class Sheet;
}

namespace office {

class MegaContracts;
class MegaContractsData;

class ContractsTutorial {
public:
    ContractsTutorial(ScreenServices& services, gui::Sheet& sheet, MegaContractsData& data, MegaContracts& contracts);
    void bind();
    // Offers the tutorial unless tutorials are off, one runs or it was finished or declined.
    void offer();
    // A step reached by the Mega Manager's contract pages, with its voice.
    void reach(int step, const std::string& voice);

private:
    void startClicked(const std::string& button);
    void next();
    void windowHidden(const std::string& window);
    void end(bool finished);

    ScreenServices& s_;
    gui::Sheet& sheet_;
    MegaContractsData& data_;
    MegaContracts& contracts_;
    int refusals_ = 0;  // this run of the program; the third offer is never made again
};

}  // namespace office
