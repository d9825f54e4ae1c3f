// The people and memo windows' operations on the game data: the HR lists and staff
// changes, lobbying, memos, action memos and the benefit negotiations. Operations the
// game data has are called; the rest are least forms over the save's tables, each
// marked, and every multi-row write runs as one unit.
#include <algorithm>
#include <cstdlib>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/GameServices.h"
#include "screens/office/OfficeData.h"

namespace office {

std::vector<EmploymentCityItem> GameOfficeData::employeeCities(int jobType) {
    std::vector<EmploymentCityItem> out;
    if (!d_.isOpen()) return out;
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

// least form: the marketing area's office read; the player's offices of the city summed.
MarketingStaff GameOfficeData::marketingStaff(int cityId) {
    MarketingStaff m;
    if (!d_.isOpen()) return m;
    d_.guarded("getMarketingEmpData", [&] {
        for (db::Query q = d_.query("SELECT TOTAL(Employees), TOTAL(MaxEmployes), IFNULL(MAX(Wages), 0), "
                                    "IFNULL(MIN(Moral), 0) FROM Marketing WHERE CompanyID = 0 AND City = ?",
                                    {cityId});
             q.next();) {
            m.employees = static_cast<int>(q.real(0));
            m.maxEmployees = static_cast<int>(q.real(1));
            m.wage = q.integer(2);
            m.morale = q.integer(3);
        }
    });
    return m;
}

void GameOfficeData::adminData(std::uint32_t& staff, std::int32_t& wage) {
    if (d_.isOpen()) d_.getAdminData(staff, wage);
}

int GameOfficeData::headquartersCity() { return d_.isOpen() ? d_.getHQIDFromCompanyID(0) : 0; }

BenefitSummary GameOfficeData::benefitSummary(int benefitKind) {
    BenefitSummary b;
    if (!d_.isOpen()) return b;
    std::int64_t kindLiabilities = 0, kindPayout = 0;
    d_.getBasicBenefitsInfo(benefitKind, b.dcBenefits, b.benefitRate, b.pensionFunds, b.pensionLiabilities,
                            kindLiabilities, b.feeRate, b.collectedFees, b.pensionPayout, kindPayout, b.pensionRate);
    return b;
}

float GameOfficeData::economicRate(int eraKind) { return d_.isOpen() ? d_.getEconomicRateByType(eraKind) : 1.0f; }

int GameOfficeData::cityWage(int cityId) { return d_.isOpen() ? d_.getCityWage(cityId) : 0; }

int GameOfficeData::strikingWage(int strikeKind, int cityId) {
    return d_.isOpen() ? d_.getStrikingWage(strikeKind, cityId) : 0;
}

bool GameOfficeData::setFactoryEmployment(const FactoryEmploymentLine& line) {
    if (!d_.isOpen()) return false;
    d_.setFactoryEmploymentValues(line);
    return true;
}

bool GameOfficeData::setBranchEmployment(const BranchEmploymentItem& branch) {
    if (!d_.isOpen()) return false;
    d_.setBranchEmploymentValues(branch);
    return true;
}

bool GameOfficeData::setResearchEmployment(const EmploymentLineInfo& line) {
    if (!d_.isOpen()) return false;
    d_.setResearchEmploymentValues(line);
    return true;
}

// least form: the marketing area's staff change; the city's offices get the staff and wage.
bool GameOfficeData::setMarketingEmployment(int cityId, int employees, int wage) {
    if (!d_.isOpen()) return false;
    return d_.monthStep("saveMarketingEmployeeInfo", [&] {
        d_.run("UPDATE Marketing SET Employees = MIN(?, MaxEmployes), Wages = ? WHERE CompanyID = 0 AND City = ?",
               {employees, wage, cityId});
    });
}

bool GameOfficeData::setAdminWages(std::uint32_t wage) {
    if (!d_.isOpen()) return false;
    d_.setAdminWages(wage);
    return true;
}

double GameOfficeData::lobbyingCost() { return d_.isOpen() ? d_.getLobbyingCost(0) : 0.0; }

bool GameOfficeData::setLobbyFunds(std::int64_t amount) {
    if (!d_.isOpen() || amount < 0) return false;
    d_.setLobbyFunds(amount);
    return true;
}

bool GameOfficeData::logPlayerAction(const std::string& text) {
    if (!d_.isOpen()) return false;
    d_.insertPlayerAction(0, text, "", "whiteCheck.png");
    return true;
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
    d_.getBasicEmployeeBenefitsForHR(kind, k.totalCost, k.kindCost, k.benefitPercent);
    d_.getEmployeePensionForHR(kind, k.liabilities, k.funds, k.payout, k.fees, k.pensionPercent, k.feePercent);
    return k;
}

std::int64_t GameOfficeData::estimatedDirectCosts(int kind) {
    return d_.isOpen() ? d_.getEstimatedDirectCompensationCostsForType(kind) : 0;
}

// The game data gives the year's figure, each table's month times 12; the window shows a month.
std::int64_t GameOfficeData::pensionAmountAt(int kind, float rate) {
    return d_.isOpen() ? d_.getEmployeePensionSlidersInHR(kind, rate) / 12 : 0;
}

bool GameOfficeData::unionAppeased(int kind, float benefit, float pension, float fee, float& demandDC, float& demandDB) {
    return d_.isOpen() && d_.unionBenefitApeasement(kind, benefit, pension, fee, demandDC, demandDB);
}

// The negotiated settings and the morale they bring, as one unit.
bool GameOfficeData::setEmployeeBenefits(int kind, float benefit, float pension, float fee) {
    if (!d_.isOpen()) return false;
    bool stored = false;
    d_.guarded("setEmployeeBenefits", [&] {
        db::Savepoint unit(d_.statement(), "negotiatedBenefits");
        if (!d_.setEmployeeBenefits(kind, benefit, pension, fee) || !d_.setNegotiatedBenefitsMorale(kind)) return;
        unit.Release();
        stored = true;
    });
    return stored;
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
    for (const MemoListItem& m : list) out.push_back({m.indexId, m.headline, m.body, m.type, m.turn, m.year, m.priority});
    return out;
}

int GameOfficeData::memoPopupCount() { return d_.isOpen() ? d_.checkMemoPopup() : 0; }

int GameOfficeData::memoPopupPriority() {
    if (!d_.isOpen()) return 4;
    const int p = d_.getMemoPopupPriority();
    return p >= 0 && p <= 4 ? p : 4;
}

void GameOfficeData::setMemoPopupPriority(int priority) {
    if (d_.isOpen() && priority >= 0 && priority <= 4) d_.setMemoPopupPriority(priority);
}

void GameOfficeData::markMemoRead(long long id) {
    if (d_.isOpen()) d_.markMemoRead(static_cast<int>(id));
}

void GameOfficeData::deleteMemo(long long id) {
    if (d_.isOpen()) d_.deleteMemo(static_cast<int>(id));
}

void GameOfficeData::deleteAllMemos() {
    if (d_.isOpen()) d_.deleteAllMemos();
}

std::vector<ContractListItem> GameOfficeData::contractRequests(int fleetFilter, int categoryFilter) {
    if (!d_.isOpen()) return {};
    const auto list = d_.getCompanysAvialiableContractsRequests(0, fleetFilter, categoryFilter);
    return {list.begin(), list.end()};
}

bool GameOfficeData::contractBid(int requestId, int designId, int& unitBid) {
    // The lookup gives the bid's price as text and the design's cost as a number: the
    // window shows the price.
    std::string bid;
    int unitCost = 0;
    if (!d_.isOpen() || !d_.getContractBid(requestId, designId, unitCost, bid)) return false;
    unitBid = static_cast<int>(std::strtol(bid.c_str(), nullptr, 10));
    return true;
}

// least form: the catalogue's design lists for the contract window, the player's active
// designs of a kind with what a request limits.
std::vector<ContractDesign> GameOfficeData::contractDesigns(int kind) {
    std::vector<ContractDesign> out;
    if (!d_.isOpen()) return out;
    d_.guarded("contractDesigns", [&] {
        if (kind == 1) {
            auto price = [](const char* alias) {
                return std::string("CASE WHEN IFNULL(") + alias + ".RebadgeBuyPrice, -1) = -1 THEN 0 ELSE " + alias +
                       ".RebadgeBuyPrice END";
            };
            for (db::Query q = d_.query(
                     "SELECT ci.Car_ID, ci.Name, ci.Trim, ci.CarType, ci.YearBuilt, ci.Spec_HP, ci.Spec_Torque, "
                     "ci.Spec_Weight, ci.Spec_Cargo, ci.Spec_Fuel, ci.Spec_TopSpeed, ci.Spec_LateralG, IFNULL(e.size_cc, 0), "
                     "ci.unitcost, " + price("ci") + " + " + price("e") + " + " + price("c") + " + " + price("g") +
                     ", IFNULL(ci.RebadgeBuyFromCompID, -1), ci.Completion_Time FROM CarInfo ci "
                     "LEFT JOIN EngineInfo e ON e.Engine_ID = ci.Engine_ID LEFT JOIN ChassisInfo c ON c.Chassis_ID = "
                     "ci.Chassis_ID LEFT JOIN GearboxInfo g ON g.Gearbox_ID = ci.Gearbox_ID WHERE ci.Company_ID = 0 AND "
                     "ci.Status = 1 ORDER BY ci.Trim, ci.YearBuilt DESC");
                 q.next();) {
                ContractDesign c;
                c.id = q.integer(0), c.name = q.text(1), c.trim = q.text(2), c.carType = q.text(3), c.yearBuilt = q.integer(4);
                c.hp = q.real(5), c.torque = q.real(6), c.weight = q.real(7), c.cargo = q.real(8), c.fuelEconomy = q.real(9);
                c.topSpeed = q.real(10), c.lateralG = q.real(11), c.sizeCC = q.integer(12), c.unitCost = q.int64(13);
                c.rebadgeBuyPrices = q.int64(14), c.rebadged = q.integer(15) >= 0, c.inDevelopment = q.real(16) > 0;
                out.push_back(c);
            }
        } else if (kind == 2) {
            for (db::Query q = d_.query("SELECT Engine_ID, Name, hp, torque, weight, length, width, size_cc, fuelmilage, "
                                        "Fueltype, Layout, Cylinders, Induction, unitcost, IFNULL(RebadgeBuyFromCompID, -1), "
                                        "finDate FROM EngineInfo WHERE Company_ID = 0 AND Status = 1 ORDER BY Name");
                 q.next();) {
                ContractDesign c;
                c.id = q.integer(0), c.name = q.text(1), c.hp = q.real(2), c.torque = q.real(3), c.weight = q.real(4);
                c.length = q.integer(5), c.width = q.integer(6), c.sizeCC = q.integer(7), c.fuelEconomy = q.real(8);
                c.fuelType = q.text(9), c.layout = q.text(10), c.cylinders = q.text(11), c.induction = q.text(12);
                c.unitCost = q.int64(13), c.rebadged = q.integer(14) >= 0, c.inDevelopment = q.real(15) > 0;
                out.push_back(c);
            }
        } else if (kind == 6) {
            for (db::Query q = d_.query("SELECT Chassis_ID, Name, ChassisWeightKG, ChassisLengthCM, ChassisWidthCM, "
                                        "Unit_Manu_Cost, IFNULL(RebadgeBuyFromCompID, -1), Finished_Turns FROM ChassisInfo "
                                        "WHERE Company_ID = 0 AND Status = 1 ORDER BY Name");
                 q.next();) {
                ContractDesign c;
                c.id = q.integer(0), c.name = q.text(1), c.weight = q.real(2), c.length = q.integer(3), c.width = q.integer(4);
                c.unitCost = q.int64(5), c.rebadged = q.integer(6) >= 0, c.inDevelopment = q.real(7) > 0;
                out.push_back(c);
            }
        } else if (kind == 7) {
            for (db::Query q = d_.query("SELECT Gearbox_ID, Name, MaxTorqueInput, Weight, GearboxType, Gears, Manu_Cost, "
                                        "IFNULL(RebadgeBuyFromCompID, -1), Finish_Turns FROM GearboxInfo WHERE Company_ID = "
                                        "0 AND Status = 1 ORDER BY Name");
                 q.next();) {
                ContractDesign c;
                c.id = q.integer(0), c.name = q.text(1), c.maxTorqueInput = q.integer(2), c.weight = q.real(3);
                c.gearboxType = q.text(4), c.gears = q.integer(5), c.unitCost = q.int64(6);
                c.rebadged = q.integer(7) >= 0, c.inDevelopment = q.real(8) > 0;
                out.push_back(c);
            }
        }
    });
    return out;
}

std::string GameOfficeData::carTypeName(int typeId) { return d_.isOpen() ? d_.getCarTypebyID(typeId) : std::string(); }

bool GameOfficeData::racingSizeLimit(int requestId, int& limit) {
    return d_.isOpen() && d_.getContractRacingCCLimit(requestId, limit);
}

std::string GameOfficeData::vehicleFuelType(int carId) { return d_.isOpen() ? d_.getVehicleFuelType(carId) : std::string(); }

bool GameOfficeData::submitContractBid(const ContractListItem& r, int unitBid, std::int64_t bonus,
                                       const ContractDesign& design, int unitCost) {
    return d_.isOpen() &&
           d_.submitContractBid(0, r.IndexID, r.ProjectName, r.CustomerName, unitBid, bonus, design.id, design.name, unitCost);
}

bool GameOfficeData::cancelContractBid(int requestId, int designId) {
    if (!d_.isOpen()) return false;
    d_.cancelContractBid(requestId, designId);
    return true;
}

std::string GameOfficeData::convertUnits(int kind, const std::string& unit, float value) {
    if (d_.services()) return d_.services()->convertUnits(kind, unit, value);
    // Without the framework (tools) the figure keeps its stored unit.
    return floatToString(value) + " " + unit;
}

// least form: the trading area's check for won contracts without production. A vehicle
// contract is covered by a line of its vehicle, a component contract by a contract line of
// its component.
bool GameOfficeData::unassignedContracts() {
    if (!d_.isOpen()) return false;
    std::int64_t open = 0;
    d_.guarded("getUnassignedContract", [&] {
        db::Query q = d_.query(
            "SELECT COUNT(*) FROM ContractsGranted g WHERE g.CompID = 0 AND g.Active = 1 AND NOT EXISTS (SELECT 1 FROM "
            "CarManufactor m WHERE m.Company_ID = 0 AND ((g.RequestType <= 1 AND m.Car_ID = g.UnitID AND "
            "m.EngineContract = 0 AND m.ChassisContract = 0 AND m.GearboxContract = 0) OR (g.RequestType BETWEEN 2 AND 5 "
            "AND m.EngineContract = 1 AND m.Engine_ID = g.UnitID) OR (g.RequestType IN (6, 8) AND m.ChassisContract = 1 "
            "AND m.Chassis_ID = g.UnitID) OR (g.RequestType IN (7, 9) AND m.GearboxContract = 1 AND m.Gearbox_ID = "
            "g.UnitID)))");
        if (q.next()) open = q.int64(0);
    });
    return open > 0;
}

std::vector<std::pair<std::int64_t, std::string>> GameOfficeData::renewalRequests() {
    return d_.isOpen() ? d_.customerRenewRequests() : std::vector<std::pair<std::int64_t, std::string>>{};
}

std::string GameOfficeData::renewalRequest(std::int64_t id) {
    return d_.isOpen() ? d_.getContractRenewRequest(id, 0) : std::string();
}

// The renewal answer leaves no status of its own: it counts as stored when the player's
// request now stands as asked (renewed: active; ended: inactive).
bool GameOfficeData::answerRenewalRequest(std::int64_t id, bool approve) {
    if (!d_.isOpen()) return false;
    bool open = false;
    d_.guarded("answerRenewalRequest", [&] {
        db::Query q = d_.query("SELECT COUNT(*) FROM ContractsGranted WHERE IndexID = ? AND CompID = 0 AND Active = -1", {id});
        open = q.next() && q.int64(0) == 1;
    });
    if (!open) return false;
    d_.getContractRenewRequest(id, approve ? 1 : 2);
    std::int64_t active = -1;
    d_.guarded("answerRenewalRequest", [&] {
        db::Query q = d_.query("SELECT Active FROM ContractsGranted WHERE IndexID = ?", {id});
        if (q.next()) active = q.int64(0);
    });
    return active == (approve ? 1 : 0);
}

}  // namespace office
