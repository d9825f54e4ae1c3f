#pragma once
// The player's running contracts on the world map: the overview (every contract with its
// coverage, the factories building a component under contract, the vehicle contract's
// delivery figures and the city it ships from first, cancelling) and the window that gives
// a won component supply contract a production line at one of the player's factories.
#include <string>
#include <vector>

#include "data/market/FactoryListRecords.h"
#include "screens/common/ProjectNames.h"

namespace worldmap {

class WorldMapScreen;

using common::shortProjectName;

class ContractWindows {
public:
    explicit ContractWindows(WorldMapScreen& screen);
    void bind();

    // ---- the overview ----
    void openOverview(bool reopening = false);
    void onOverviewPicked();
    void removeAssignedFactory(const std::string& button);
    void cancelSelectedContract();
    void applyFactoryPull();

    // ---- the assignment window ----
    void openAssignWindow();
    void onAssignContractPicked();
    void onAssignFactoryPicked();
    // The figures of the factory of the factories list's row for the picked contract.
    void fillFactoryInfo(int row);
    void assign();

    // ---- a contract line in the factory production window ----
    // Shows the line's panel for a supply-contract row; false for a vehicle row.
    bool showContractLine(const FactoryModCarItem& row);
    void removeProductionLine();

private:
    // The overview's selected contract row (row 0 is the header): its place in the list, or -1.
    int overviewContractIndex() const;
    void message(int title, int text);
    WorldMapScreen& m_;
    std::vector<std::string> factoryCityIds_;  // row i of the factories list is entry i
    int assignContractId_ = 0;
};

}  // namespace worldmap
