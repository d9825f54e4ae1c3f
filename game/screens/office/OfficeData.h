#pragma once
// The company-wide data operations the office's calculator panels and switches run, as
// one interface: the office calls nothing else of the game data for them, so a test can
// record every call with its arguments. GameOfficeData carries them out on the game data.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/office/MegaManagerData.h"

class GameData;

namespace office {

// A vehicle of a calculator list: its id (-1 for "every vehicle") and its shown text.
struct VehicleListEntry {
    int carId = 0;
    std::string text;
};

class OfficeData {
public:
    virtual ~OfficeData() = default;
    // Stores an automation switch (codes 0..10 as the switch table) in GameInfo and its flag.
    virtual void saveAutos(int code, bool on) = 0;
    virtual void lobbyLockPercent(float percent) = 0;
    // Staffs one division (0 factories .. 4 administration, 5 all) to the maximum; false
    // when nothing could be done.
    virtual bool quickFill(int company, int division) = 0;
    virtual int averageWages(int group) = 0;
    // The player's vehicles offered in a branch, in production or distributed, in production.
    virtual std::vector<VehicleListEntry> vehiclesInDistribution() = 0;
    virtual std::vector<VehicleListEntry> vehiclesInProductionOrDistribution() = 0;
    virtual std::vector<VehicleListEntry> vehiclesInProduction() = 0;
    virtual std::int64_t retoolTotalCost() = 0;
    virtual float autoWageMargin() = 0;
    // Kind 9 reconditions every factory, 10 every branch, 11 sets the wage margin (p x 0.3 + 0.9,
    // factor = 2p). False when the operation is not available.
    virtual bool adjustCompanyWide(int kind, float factor) = 0;
    // Idles every factory (kind 0) or branch (kind 1).
    virtual bool idleTool(int company, int kind) = 0;
    virtual void checkComponentAndRemove(int kind, int id, int company, bool checkOnly) = 0;
    virtual void changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                          const std::string& vehicleText, const std::string& cityFilter) = 0;
    virtual void scrapAllCarStock(int carId, int company) = 0;
    // True while a refit or replacement of the vehicle is still pending.
    virtual bool checkRefitDelay(const std::string& carId) = 0;
    virtual bool distributeCarToAllBranches(int company, const std::string& oldCarId, const std::string& oldText,
                                            const std::string& newCarId) = 0;
    virtual void megaMenuRacingChanges(int mode, float factor) = 0;
    // The player's outsourced supply contracts of a kind (0 chassis, 1 engines, 2 gearboxes, 3 vehicles).
    virtual std::vector<std::string> outsourcedContracts(int kind) = 0;
    // ---- Mega Manager: its own data operations; none where the office has no game data ----
    virtual MegaManagerData* megaManagerData() { return nullptr; }
};

// The operations on the game data.
class GameOfficeData : public OfficeData {
public:
    explicit GameOfficeData(GameData& data) : d_(data) {}
    void saveAutos(int code, bool on) override;
    void lobbyLockPercent(float percent) override;
    bool quickFill(int company, int division) override;
    int averageWages(int group) override;
    std::vector<VehicleListEntry> vehiclesInDistribution() override;
    std::vector<VehicleListEntry> vehiclesInProductionOrDistribution() override;
    std::vector<VehicleListEntry> vehiclesInProduction() override;
    std::int64_t retoolTotalCost() override;
    float autoWageMargin() override;
    bool adjustCompanyWide(int kind, float factor) override;
    bool idleTool(int company, int kind) override;
    void checkComponentAndRemove(int kind, int id, int company, bool checkOnly) override;
    void changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                  const std::string& vehicleText, const std::string& cityFilter) override;
    void scrapAllCarStock(int carId, int company) override;
    bool checkRefitDelay(const std::string& carId) override;
    bool distributeCarToAllBranches(int company, const std::string& oldCarId, const std::string& oldText,
                                    const std::string& newCarId) override;
    void megaMenuRacingChanges(int mode, float factor) override;
    std::vector<std::string> outsourcedContracts(int kind) override;
    // ---- Mega Manager ----
    MegaManagerData* megaManagerData() override { return &megaManager_; }

private:
    std::vector<VehicleListEntry> vehicles(const std::string& sql);
    GameData& d_;
    GameMegaManagerData megaManager_{d_};
};

// The GameInfo key of an automation switch code; empty for an unknown code.
const char* autoSwitchKey(int code);

}  // namespace office
