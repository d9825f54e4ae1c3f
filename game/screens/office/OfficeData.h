#pragma once
// The company-wide data operations the office's calculator panels and switches run, as
// one interface: the office calls nothing else of the game data for them, so a test can
// record every call with its arguments. GameOfficeData carries them out on the game data.
// The customers' contract requests are the studio's too, so their operations are an
// interface of their own that this one extends.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/events/ActionChoiceRecord.h"
#include "data/workforce/EmploymentRecords.h"
#include "screens/contracts/ContractRequestsData.h"
#include "screens/office/MegaContractsData.h"
#include "screens/office/MegaManagerData.h"

class GameData;

namespace office {

// A vehicle of a calculator list: its id (-1 for "every vehicle") and its shown text.
struct VehicleListEntry {
    int carId = 0;
    std::string text;
};


// ---- records of the people and memo windows ----
// A city's marketing office of the player.
struct MarketingStaff {
    int employees = 0, maxEmployees = 0, wage = 0, morale = 0;
};
// The company's benefit and pension figures with one job type's three rates (fractions).
struct BenefitSummary {
    std::int64_t dcBenefits = 0, pensionFunds = 0, pensionLiabilities = 0, collectedFees = 0, pensionPayout = 0;
    float benefitRate = 0, feeRate = 0, pensionRate = 0;
};
// One staff kind's benefits and the company's pension accounts, rates in percent.
struct KindBenefits {
    std::int64_t totalCost = 0, kindCost = 0;
    float benefitPercent = 0;
    std::int64_t liabilities = 0, funds = 0, payout = 0, fees = 0;
    float pensionPercent = 0, feePercent = 0;
};
// One Memos row of the player.
struct MemoRecord {
    long long id = 0;
    std::string headline, body;
    int type = 0, turn = 0, year = 0, priority = 0;
};

// One outsourced supply contract as the office shows it.
struct OutsourcedSupply {
    std::string supplier;
    int ordered = 0, shipped = 0, unitPrice = 0, perMonth = 0;
    std::int64_t inventory = 0;
    bool noRenewal = false, supplierGone = false;
};

class OfficeData : public contracts::ContractRequestsData {
public:
    // Stores an automation switch (codes 0..10 as the switch table) in GameInfo and its flag.
    virtual void saveAutos(int code, bool on) = 0;
    virtual void lobbyLockPercent(float percent) = 0;
    // Staffs one division (0 factories .. 4 administration, 5 all) to the maximum.
    virtual void quickFill(int company, int division) = 0;
    virtual int averageWages(int group) = 0;
    // The player's vehicles offered in a branch, in production or distributed, in production.
    virtual std::vector<VehicleListEntry> vehiclesInDistribution() = 0;
    virtual std::vector<VehicleListEntry> vehiclesInProductionOrDistribution() = 0;
    virtual std::vector<VehicleListEntry> vehiclesInProduction() = 0;
    virtual std::int64_t retoolTotalCost() = 0;
    virtual float autoWageMargin() = 0;
    // Kind 9 reconditions every factory, 10 every branch, 11 sets the wage margin (p x 0.3 + 0.9,
    // factor = 2p). A database error is logged by the store.
    virtual void adjustCompanyWide(int kind, float factor) = 0;
    // Idles every factory (kind 0) or branch (kind 1).
    virtual void idleTool(int company, int kind) = 0;
    virtual void checkComponentAndRemove(int kind, int id, int company, bool checkOnly) = 0;
    virtual void changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                          const std::string& vehicleText, const std::string& cityFilter) = 0;
    virtual void scrapAllCarStock(int carId, int company) = 0;
    // True while a refit or replacement of the vehicle is still pending.
    virtual bool checkRefitDelay(const std::string& carId) = 0;
    // Moves the replaced vehicle's offers, lines and model limits to the replacement.
    virtual void distributeCarToAllBranches(int company, const std::string& oldCarId, const std::string& oldText,
                                            const std::string& newCarId) = 0;
    virtual void megaMenuRacingChanges(int mode, float factor) = 0;
    // The designs other companies supply to the player, of a kind (0 chassis, 1 engines, 2
    // gearboxes, 3 vehicles), as ids with names; one contract's figures; ordering more units
    // and ending the contract.
    virtual std::vector<std::pair<int, std::string>> outsourcedDesigns(int kind) = 0;
    virtual OutsourcedSupply outsourcedSupply(int kind, int designId) = 0;
    virtual bool orderMoreOutsourced(int kind, int designId, int units) = 0;
    virtual bool terminateOutsourced(int kind, int designId) = 0;

    // ---- the people and memo windows: HR, lobbying, memos, action memos, benefits ----
    // Places of a job type (0 factories, 1 branches, 3 marketing offices), numbered from 0.
    virtual std::vector<EmploymentCityItem> employeeCities(int jobType) = 0;
    virtual std::vector<FactoryEmploymentLine> factoryEmployment(int cityId) = 0;
    virtual std::vector<BranchEmploymentItem> branchEmployment(int cityId) = 0;
    virtual EmploymentLineInfo researchLine() = 0;
    virtual int adminMorale() = 0;
    virtual MarketingStaff marketingStaff(int cityId) = 0;
    virtual void adminData(std::uint32_t& staff, std::int32_t& wage) = 0;
    virtual int headquartersCity() = 0;
    virtual BenefitSummary benefitSummary(int benefitKind) = 0;
    virtual float economicRate(int eraKind) = 0;
    virtual int cityWage(int cityId) = 0;
    // A strike's demanded wage (strike kinds 1 factories .. 5 administration); below 1 no strike.
    virtual int strikingWage(int strikeKind, int cityId) = 0;
    // Staff changes. Factory, branch and research stores log their own database errors;
    // marketing answers false when its store failed.
    virtual void setFactoryEmployment(const FactoryEmploymentLine& line) = 0;
    virtual void setBranchEmployment(const BranchEmploymentItem& branch) = 0;
    virtual void setResearchEmployment(const EmploymentLineInfo& line) = 0;
    virtual bool setMarketingEmployment(int cityId, int employees, int wage) = 0;
    virtual bool setAdminWages(std::uint32_t wage) = 0;
    virtual double lobbyingCost() = 0;
    // The month's lobbying spending; a database error is logged by the store.
    virtual void setLobbyFunds(std::int64_t amount) = 0;
    // Action memos: the first unread one (IndexID -1 for none), reading and answering.
    virtual ActionChoiceRecord newActionMemo() = 0;
    virtual void setActionMemoRead(int indexId) = 0;
    virtual void setActionMemo(const ActionChoiceRecord& memo, int choice) = 0;
    // Benefits of staff kind 0 factory .. 4 administration; rates as fractions.
    virtual KindBenefits kindBenefits(int kind) = 0;
    virtual std::int64_t estimatedDirectCosts(int kind) = 0;
    virtual std::int64_t pensionAmountAt(int kind, float rate) = 0;
    virtual bool unionAppeased(int kind, float benefit, float pension, float fee, float& demandDC, float& demandDB) = 0;
    // Stores the three rates and settles the kind's demand with full morale; false when nothing was stored.
    virtual bool setEmployeeBenefits(int kind, float benefit, float pension, float fee) = 0;
    virtual void resetUnionDemands(int code, float demandDC, float demandDB) = 0;
    virtual std::int64_t companyCash() = 0;
    // Moves cash into the pension funds; false when refused or not stored.
    virtual bool setPensionFunds(std::int64_t amount) = 0;
    // Memos: the newest 75, the popup count and priority, reading and deleting.
    virtual std::vector<MemoRecord> memos() = 0;
    virtual int memoPopupCount() = 0;
    virtual int memoPopupPriority() = 0;
    virtual void setMemoPopupPriority(int priority) = 0;
    virtual void markMemoRead(long long id) = 0;
    virtual void deleteMemo(long long id) = 0;
    virtual void deleteAllMemos() = 0;
    // Contracts held: whether a won contract of the player has no production line, the
    // customers' renewal requests (id, customer and project), one request's terms, and
    // renewing (approve) or ending the contract; false when nothing was stored.
    virtual bool unassignedContracts() = 0;
    virtual std::vector<std::pair<std::int64_t, std::string>> renewalRequests() = 0;
    virtual std::string renewalRequest(std::int64_t id) = 0;
    virtual bool answerRenewalRequest(std::int64_t id, bool approve) = 0;
    // ---- Mega Manager: its own data operations; none where the office has no game data ----
    virtual MegaManagerData* megaManagerData() { return nullptr; }
    // ---- Mega Manager's contract pages and automatic production limits ----
    virtual MegaContractsData* megaContractsData() { return nullptr; }
};

// The operations on the game data.
class GameOfficeData : public OfficeData {
public:
    explicit GameOfficeData(GameData& data) : d_(data) {}
    void saveAutos(int code, bool on) override;
    void lobbyLockPercent(float percent) override;
    void quickFill(int company, int division) override;
    int averageWages(int group) override;
    std::vector<VehicleListEntry> vehiclesInDistribution() override;
    std::vector<VehicleListEntry> vehiclesInProductionOrDistribution() override;
    std::vector<VehicleListEntry> vehiclesInProduction() override;
    std::int64_t retoolTotalCost() override;
    float autoWageMargin() override;
    void adjustCompanyWide(int kind, float factor) override;
    void idleTool(int company, int kind) override;
    void checkComponentAndRemove(int kind, int id, int company, bool checkOnly) override;
    void changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                  const std::string& vehicleText, const std::string& cityFilter) override;
    void scrapAllCarStock(int carId, int company) override;
    bool checkRefitDelay(const std::string& carId) override;
    void distributeCarToAllBranches(int company, const std::string& oldCarId, const std::string& oldText,
                                    const std::string& newCarId) override;
    void megaMenuRacingChanges(int mode, float factor) override;
    std::vector<std::pair<int, std::string>> outsourcedDesigns(int kind) override;
    OutsourcedSupply outsourcedSupply(int kind, int designId) override;
    bool orderMoreOutsourced(int kind, int designId, int units) override;
    bool terminateOutsourced(int kind, int designId) override;
    // ---- Mega Manager ----
    MegaManagerData* megaManagerData() override { return &megaManager_; }
    MegaContractsData* megaContractsData() override { return &megaContracts_; }

    // The people and memo windows.
    std::vector<EmploymentCityItem> employeeCities(int jobType) override;
    std::vector<FactoryEmploymentLine> factoryEmployment(int cityId) override;
    std::vector<BranchEmploymentItem> branchEmployment(int cityId) override;
    EmploymentLineInfo researchLine() override;
    int adminMorale() override;
    MarketingStaff marketingStaff(int cityId) override;
    void adminData(std::uint32_t& staff, std::int32_t& wage) override;
    int headquartersCity() override;
    BenefitSummary benefitSummary(int benefitKind) override;
    float economicRate(int eraKind) override;
    int cityWage(int cityId) override;
    int strikingWage(int strikeKind, int cityId) override;
    void setFactoryEmployment(const FactoryEmploymentLine& line) override;
    void setBranchEmployment(const BranchEmploymentItem& branch) override;
    void setResearchEmployment(const EmploymentLineInfo& line) override;
    bool setMarketingEmployment(int cityId, int employees, int wage) override;
    bool setAdminWages(std::uint32_t wage) override;
    double lobbyingCost() override;
    void setLobbyFunds(std::int64_t amount) override;
    ActionChoiceRecord newActionMemo() override;
    void setActionMemoRead(int indexId) override;
    void setActionMemo(const ActionChoiceRecord& memo, int choice) override;
    KindBenefits kindBenefits(int kind) override;
    std::int64_t estimatedDirectCosts(int kind) override;
    std::int64_t pensionAmountAt(int kind, float rate) override;
    bool unionAppeased(int kind, float benefit, float pension, float fee, float& demandDC, float& demandDB) override;
    bool setEmployeeBenefits(int kind, float benefit, float pension, float fee) override;
    void resetUnionDemands(int code, float demandDC, float demandDB) override;
    std::int64_t companyCash() override;
    bool setPensionFunds(std::int64_t amount) override;
    std::vector<MemoRecord> memos() override;
    int memoPopupCount() override;
    int memoPopupPriority() override;
    void setMemoPopupPriority(int priority) override;
    void markMemoRead(long long id) override;
    void deleteMemo(long long id) override;
    void deleteAllMemos() override;
    // The customers' contract requests, run as the studio's window runs them.
    std::vector<ContractListItem> contractRequests(int fleetFilter, int categoryFilter) override {
        return contracts_.contractRequests(fleetFilter, categoryFilter);
    }
    bool contractBid(int requestId, int designId, int& unitBid) override {
        return contracts_.contractBid(requestId, designId, unitBid);
    }
    std::vector<contracts::ContractDesign> contractDesigns(int kind) override {
        return contracts_.contractDesigns(kind);
    }
    std::string carTypeName(int typeId) override { return contracts_.carTypeName(typeId); }
    bool racingSizeLimit(int requestId, int& limit) override { return contracts_.racingSizeLimit(requestId, limit); }
    std::string vehicleFuelType(int carId) override { return contracts_.vehicleFuelType(carId); }
    bool submitContractBid(const ContractListItem& request, int unitBid, std::int64_t bonus,
                           const contracts::ContractDesign& design, int unitCost) override {
        return contracts_.submitContractBid(request, unitBid, bonus, design, unitCost);
    }
    void cancelContractBid(int requestId, int designId) override {
        contracts_.cancelContractBid(requestId, designId);
    }
    std::string convertUnits(int kind, const std::string& unit, float value, bool upperBound) override {
        return contracts_.convertUnits(kind, unit, value, upperBound);
    }
    bool logPlayerAction(const std::string& text) override { return contracts_.logPlayerAction(text); }
    bool unassignedContracts() override;
    std::vector<std::pair<std::int64_t, std::string>> renewalRequests() override;
    std::string renewalRequest(std::int64_t id) override;
    bool answerRenewalRequest(std::int64_t id, bool approve) override;

private:
    GameData& d_;
    contracts::GameContractRequestsData contracts_{d_};
    GameMegaManagerData megaManager_{d_};
    GameMegaContractsData megaContracts_{d_};
};

}  // namespace office
