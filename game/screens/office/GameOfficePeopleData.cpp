// The people and memo windows' operations on the game data: the HR lists and staff
// changes, lobbying, memos, action memos, the benefit negotiations and the contracts held.
// Every multi-row write runs as one unit.
#include "data/core/GameData.h"
#include "screens/office/OfficeData.h"

namespace office {

std::vector<EmploymentCityItem> GameOfficeData::employeeCities(int jobType) {
    std::vector<EmploymentCityItem> out;
    if (!d_.isOpen()) return out;
    // Job types 0, 1 and 3 have city lists of their own; any other value, 2 included, gives an
    // empty list just as a closed game does.
    if (jobType == 0) d_.getEmployeeFactoryCities(out);
    else if (jobType == 1) d_.getEmployeeBranchCities(out);
    else if (jobType == 3) d_.getEmployeeMarketingCities(out);
    return out;
}

std::vector<FactoryEmploymentLine> GameOfficeData::factoryEmployment(int cityId) {
    std::vector<FactoryEmploymentLine> out;
    if (d_.isOpen()) d_.getFactoryProductionSumEmploymentList(cityId, out);
    return out;
}

std::vector<BranchEmploymentItem> GameOfficeData::branchEmployment(int cityId) {
    std::vector<BranchEmploymentItem> out;
    if (d_.isOpen()) d_.getBranchEmploymentList(cityId, out);
    return out;
}

EmploymentLineInfo GameOfficeData::researchLine() {
    EmploymentLineInfo info;
    if (d_.isOpen()) d_.getResearchLineInfo(info);
    return info;
}

int GameOfficeData::adminMorale() { return d_.isOpen() ? d_.getAdminMorale() : 0; }

MarketingStaff GameOfficeData::marketingStaff(int cityId) {
    MarketingStaff m;
    // Each figure is filled through a reference, so a closed game leaves the defaults of
    // MarketingStaff.
    if (d_.isOpen()) d_.getMarketingEmpData(cityId, m.employees, m.wage, m.maxEmployees, m.morale);
    return m;
}

void GameOfficeData::adminData(std::uint32_t& staff, std::int32_t& wage) {
    // Both values belong to the caller and stay as they were when no game is open, so they need a
    // starting value before the call.
    if (d_.isOpen()) d_.getAdminData(staff, wage);
}

// Company 0 is the player's, here as in the cash, lobbying and renewal calls below.
int GameOfficeData::headquartersCity() { return d_.isOpen() ? d_.getHQIDFromCompanyID(0) : 0; }

BenefitSummary GameOfficeData::benefitSummary(int benefitKind) {
    BenefitSummary b;
    if (!d_.isOpen()) return b;
    // These two only receive figures that the call must write somewhere; BenefitSummary does not
    // carry them on, and they are dropped when the method returns.
    std::int64_t kindLiabilities = 0, kindPayout = 0;
    d_.getBasicBenefitsInfo(benefitKind, b.dcBenefits, b.benefitRate, b.pensionFunds, b.pensionLiabilities,
                            kindLiabilities, b.feeRate, b.collectedFees, b.pensionPayout, kindPayout, b.pensionRate);
    return b;
}

// The fallback is 1.0 rather than 0, so that a caller who multiplies by the rate keeps the amount
// unchanged.
float GameOfficeData::economicRate(int eraKind) { return d_.isOpen() ? d_.getEconomicRateByType(eraKind) : 1.0f; }

int GameOfficeData::cityWage(int cityId) { return d_.isOpen() ? d_.getCityWage(cityId) : 0; }

int GameOfficeData::strikingWage(int strikeKind, int cityId) {
    return d_.isOpen() ? d_.getStrikingWage(strikeKind, cityId) : 0;
}

void GameOfficeData::setFactoryEmployment(const FactoryEmploymentLine& line) {
    if (d_.isOpen()) d_.setFactoryEmploymentValues(line);
}

void GameOfficeData::setBranchEmployment(const BranchEmploymentItem& branch) {
    if (d_.isOpen()) d_.setBranchEmploymentValues(branch);
}

void GameOfficeData::setResearchEmployment(const EmploymentLineInfo& line) {
    if (d_.isOpen()) d_.setResearchEmploymentValues(line);
}

// The staff never exceed the city's limit: a larger number is cut to it.
bool GameOfficeData::setMarketingEmployment(int cityId, int employees, int wage) {
    return d_.isOpen() && d_.saveMarketingEmployeeInfo(cityId, employees, wage);
}

bool GameOfficeData::setAdminWages(std::uint32_t wage) {
    // The wage setter's outcome is not looked at, so true tells that a game was open and the call
    // was made.
    if (!d_.isOpen()) return false;
    d_.setAdminWages(wage);
    return true;
}

double GameOfficeData::lobbyingCost() { return d_.isOpen() ? d_.getLobbyingCost(0) : 0.0; }

void GameOfficeData::setLobbyFunds(std::int64_t amount) {
    if (d_.isOpen()) d_.setLobbyFunds(amount);
}

ActionChoiceRecord GameOfficeData::newActionMemo() { return d_.isOpen() ? d_.getNewActionMemos() : ActionChoiceRecord{}; }

void GameOfficeData::setActionMemoRead(int indexId) {
    if (d_.isOpen()) d_.setActionMemoRead(indexId);
}

void GameOfficeData::setActionMemo(const ActionChoiceRecord& memo, int choice) {
    if (d_.isOpen()) d_.setActionMemo(memo, choice);
}

KindBenefits GameOfficeData::kindBenefits(int kind) {
    KindBenefits k;
    if (!d_.isOpen()) return k;
    // Two calls fill one struct: this one the costs and the benefit percentage, the next one the
    // pension and fee figures. Without an open game neither runs and the defaults stand.
    d_.getBasicEmployeeBenefitsForHR(kind, k.totalCost, k.kindCost, k.benefitPercent);
    d_.getEmployeePensionForHR(kind, k.liabilities, k.funds, k.payout, k.fees, k.pensionPercent, k.feePercent);
    return k;
}

std::int64_t GameOfficeData::estimatedDirectCosts(int kind) {
    return d_.isOpen() ? d_.getEstimatedDirectCompensationCostsForType(kind) : 0;
}

// The game data gives the year's figure, each table's month times 12; the window shows a month.
std::int64_t GameOfficeData::pensionAmountAt(int kind, float rate) {
    // The division is on whole numbers and drops the rest: a yearly 1,000 shows as 83 a month, and
    // a yearly amount below 12 shows as 0.
    return d_.isOpen() ? d_.getEmployeePensionSlidersInHR(kind, rate) / 12 : 0;
}

bool GameOfficeData::unionAppeased(int kind, float benefit, float pension, float fee, float& demandDC, float& demandDB) {
    // The two demands are handed on by reference for the game data to write; with no game open
    // they keep the caller's values and the answer is false.
    return d_.isOpen() && d_.unionBenefitApeasement(kind, benefit, pension, fee, demandDC, demandDB);
}

// The negotiated settings, then the morale they bring; a refused agreement raises no morale.
bool GameOfficeData::setEmployeeBenefits(int kind, float benefit, float pension, float fee) {
    return d_.isOpen() && d_.setEmployeeBenefits(kind, benefit, pension, fee) && d_.setNegotiatedBenefitsMorale(kind);
}

void GameOfficeData::resetUnionDemands(int code, float demandDC, float demandDB) {
    if (d_.isOpen()) d_.resetUnionDemands(code, demandDC, demandDB);
}

std::int64_t GameOfficeData::companyCash() { return d_.isOpen() ? d_.getCompanyCash(0) : 0; }

bool GameOfficeData::setPensionFunds(std::int64_t amount) { return d_.isOpen() && d_.setPensionFunds(amount); }

// The memo window over the game data's memo operations.
std::vector<MemoRecord> GameOfficeData::memos() {
    std::vector<MemoRecord> out;
    if (!d_.isOpen()) return out;
    std::vector<MemoListItem> list;
    d_.getMemos(list);
    // The braces fill MemoRecord by position, so this order has to follow the order of its fields.
    // A change in that struct must be repeated here, or values of like type could change places
    // without a compile error.
    for (const MemoListItem& m : list) out.push_back({m.indexId, m.headline, m.body, m.type, m.turn, m.year, m.priority});
    return out;
}

int GameOfficeData::memoPopupCount() { return d_.isOpen() ? d_.checkMemoPopup() : 0; }

int GameOfficeData::memoPopupPriority() {
    // The fallback 4 is the upper end of the range that setMemoPopupPriority accepts.
    return d_.isOpen() ? d_.getMemoPopupPriority() : 4;
}

void GameOfficeData::setMemoPopupPriority(int priority) {
    // A priority outside 0 to 4 is ignored without notice: 4 is stored, while 5 or -1 leaves the
    // stored value as it was.
    if (d_.isOpen() && priority >= 0 && priority <= 4) d_.setMemoPopupPriority(priority);
}

void GameOfficeData::markMemoRead(long long id) {
    // The window's ids are long long while the game data takes an int, so an id must fit an int to
    // reach the right memo; deleteMemo narrows in the same way.
    if (d_.isOpen()) d_.markMemoRead(static_cast<int>(id));
}

void GameOfficeData::deleteMemo(long long id) {
    if (d_.isOpen()) d_.deleteMemo(static_cast<int>(id));
}

void GameOfficeData::deleteAllMemos() {
    if (d_.isOpen()) d_.deleteAllMemos();
}

// Whether a running contract's monthly units are not covered by production or stock.
bool GameOfficeData::unassignedContracts() { return d_.isOpen() && d_.getUnassignedContract(0) != 0; }

std::vector<std::pair<std::int64_t, std::string>> GameOfficeData::renewalRequests() {
    return d_.isOpen() ? d_.customerRenewRequests() : std::vector<std::pair<std::int64_t, std::string>>{};
}

std::string GameOfficeData::renewalRequest(std::int64_t id) {
    // The second argument is the answer code. Here it is 0 and the returned text is used;
    // answerRenewalRequest gives the same call 1 or 2 and ignores the text.
    return d_.isOpen() ? d_.getContractRenewRequest(id, 0) : std::string();
}

// The renewal answer leaves no status of its own: it counts as stored when the player's
// request now stands as asked (renewed: active; ended: inactive).
bool GameOfficeData::answerRenewalRequest(std::int64_t id, bool approve) {
    if (!d_.isOpen()) return false;
    // Starts as false, so a query that yields no row refuses the answer. Only a request of company
    // 0 that still waits, with Active at -1, is let through; one answered before is not answered
    // twice.
    bool open = false;
    d_.guarded("answerRenewalRequest", [&] {
        db::Query q = d_.query("SELECT COUNT(*) FROM ContractsGranted WHERE IndexID = ? AND CompID = 0 AND Active = -1", {id});
        open = q.next() && q.int64(0) == 1;
    });
    if (!open) return false;
    // Code 1 renews and code 2 ends the contract.
    d_.getContractRenewRequest(id, approve ? 1 : 2);
    // Begins at the waiting value, which matches neither outcome, so a row that cannot be read
    // back counts as not stored.
    std::int64_t active = -1;
    d_.guarded("answerRenewalRequest", [&] {
        db::Query q = d_.query("SELECT Active FROM ContractsGranted WHERE IndexID = ?", {id});
        if (q.next()) active = q.int64(0);
    });
    // An approval needs the row to read 1 and a refusal needs 0. If the row still reads -1 after
    // the call, both cases give false.
    return active == (approve ? 1 : 0);
}

}  // namespace office
