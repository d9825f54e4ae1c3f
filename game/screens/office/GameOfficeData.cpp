// The office's company-wide operations on the game data. Where the game data reports a
// result, false means nothing was done, so the office never reports an action as done
// that was not.
#include "screens/office/OfficeData.h"

#include "data/core/GameData.h"

namespace office {

// The flag reaches the game data as 1 or 0 and ahead of the code, the reverse of this method's
// parameter order.
void GameOfficeData::saveAutos(int code, bool on) {
    if (d_.isOpen()) d_.saveAutos(on ? 1 : 0, code);
}

// The locked lobbying fraction, kept as the game data's LobbyAmount.
void GameOfficeData::lobbyLockPercent(float percent) {
    if (d_.isOpen()) d_.lobbyLockPercent(percent);
}

void GameOfficeData::quickFill(int company, int kind) {
    if (d_.isOpen()) d_.quickComputingFIller(company, kind);
}

// Without an open game the answer is 0, which a caller cannot tell from a group whose wages
// average 0.
int GameOfficeData::averageWages(int group) { return d_.isOpen() ? d_.getAverageWages(group) : 0; }

namespace {
// Gives one entry per pair in the same order, so the three vehicle lists below keep the game
// data's order; an empty input gives an empty list.
std::vector<VehicleListEntry> entries(const std::vector<std::pair<int, std::string>>& models) {
    std::vector<VehicleListEntry> out;
    for (const auto& [id, text] : models) out.push_back({id, text});
    return out;
}
}  // namespace

std::vector<VehicleListEntry> GameOfficeData::vehiclesInDistribution() {
    return d_.isOpen() ? entries(d_.getAllCarModelsFromDistro()) : std::vector<VehicleListEntry>{};
}

std::vector<VehicleListEntry> GameOfficeData::vehiclesInProductionOrDistribution() {
    return d_.isOpen() ? entries(d_.getAllCarModels()) : std::vector<VehicleListEntry>{};
}

std::vector<VehicleListEntry> GameOfficeData::vehiclesInProduction() {
    return d_.isOpen() ? entries(d_.getActiveCarModelsMap()) : std::vector<VehicleListEntry>{};
}

// Reconditioning everything: the player's factories and branches together.
std::int64_t GameOfficeData::retoolTotalCost() {
    return d_.isOpen() ? d_.retoolTotalCost(true) + d_.retoolTotalCost(false) : 0;
}

// With no game open the margin falls back to 1.05 rather than to the 0 that the wage and cost
// figures use.
float GameOfficeData::autoWageMargin() { return d_.isOpen() ? d_.getAutoWageMargin() : 1.05f; }

void GameOfficeData::adjustCompanyWide(int kind, float factor) {
    // Factor and kind change places here, after a fixed 0. A mix-up of the two would still
    // compile, since int and float convert into each other.
    if (d_.isOpen()) d_.adjustCompanyWide(0, factor, kind);
}

void GameOfficeData::idleTool(int company, int kind) {
    if (d_.isOpen()) d_.idleTool(company, kind);
}

void GameOfficeData::checkComponentAndRemove(int kind, int id, int company, bool checkOnly) {
    if (d_.isOpen()) d_.checkComponentAndRemove(kind, id, company, checkOnly);
}

void GameOfficeData::changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                              const std::string& vehicleText, const std::string& cityFilter) {
    if (d_.isOpen()) d_.changeCarPriceEverywhere(company, amount, factor, kind, carId, vehicleText, cityFilter);
}

void GameOfficeData::scrapAllCarStock(int carId, int company) {
    if (d_.isOpen()) d_.scrapAllCarStock(carId, company);
}

// False has two sources: no open game, or the game data's own answer. isOpen() comes first so that
// a closed game is not asked.
bool GameOfficeData::checkRefitDelay(const std::string& carId) { return d_.isOpen() && d_.checkRefitDelay(carId); }

void GameOfficeData::distributeCarToAllBranches(int company, const std::string& oldCarId, const std::string& oldText,
                                                const std::string& newCarId) {
    // The distribution is carried out as a replacement of the old car by the new one. The 0, 0.0f
    // and 0 fill the arguments between the company and the old car, for which this method takes no
    // values.
    if (d_.isOpen()) d_.replaceCarEverywhere(company, 0, 0.0f, 0, oldCarId, oldText, newCarId);
}

void GameOfficeData::megaMenuRacingChanges(int mode, float factor) {
    if (d_.isOpen()) d_.megaMenuRacingChanges(mode, factor);
}

std::vector<std::pair<int, std::string>> GameOfficeData::outsourcedDesigns(int kind) {
    std::list<int> ids;
    std::list<std::string> names;
    if (d_.isOpen()) d_.getOutsourcedComponentLists(0, kind, ids, names);
    std::vector<std::pair<int, std::string>> out;
    auto name = names.begin();
    // The two lists are matched by position, led by the ids. With ids 4, 7, 9 and only two names,
    // the third pair is 9 with an empty text; names beyond the last id are dropped. Without an
    // open game both lists are empty and so is the result.
    for (int id : ids) out.emplace_back(id, name != names.end() ? *name++ : std::string());
    return out;
}

OutsourcedSupply GameOfficeData::outsourcedSupply(int kind, int designId) {
    OutsourcedSupply c;
    // The game data writes straight into the fields of c, so without an open game the caller gets
    // the struct's default values.
    if (d_.isOpen())
        d_.getOutsourcedContractInfo(kind, designId, c.supplier, c.ordered, c.shipped, c.inventory, c.unitPrice,
                                     c.noRenewal, c.supplierGone, c.perMonth);
    return c;
}

bool GameOfficeData::orderMoreOutsourced(int kind, int designId, int units) {
    return d_.isOpen() && d_.orderMoreOutsourcedUnits(kind, designId, units);
}

bool GameOfficeData::terminateOutsourced(int kind, int designId) {
    return d_.isOpen() && d_.terminateOutsourcedContract(kind, designId);
}

}  // namespace office
