// One-value reads and writes of a company, a vehicle or a component design that the
// screens and the month end share. Texts from the player or content are bound.
#include "data/core/GameData.h"

namespace {

// The design table and id column of a component kind; the two numberings differ by caller.
struct DesignTable {
    const char* table;
    const char* idColumn;
};
const DesignTable kGearbox{"GearboxInfo", "Gearbox_ID"};
const DesignTable kChassis{"ChassisInfo", "Chassis_ID"};
const DesignTable kEngine{"EngineInfo", "Engine_ID"};

}  // namespace

// Company 0 is the player. The result starts as true, so the player counts as active unless a
// value of zero or below is read.
bool GameData::getPlayerIsActive() {
    bool active = true;
    guarded("getPlayerIsActive..", [&] { active = readInt64("SELECT ACTIVE FROM CompanyList WHERE ID = 0", 1) > 0; });
    return active;
}

// Any non-zero BankruptingAction counts as bankrupt, and a company with no row does not.
bool GameData::checkIfCompIsBankrupt(int company) {
    bool bankrupt = false;
    guarded("\nException Occured checkIfCompIsBankrupt\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT BankruptingAction FROM CompanyList WHERE ID = ?");
        st.BindInt(1, company);
        if (st.FetchRow()) bankrupt = st.GetColumnInt64(0) != 0;
        st.FreeQuery();
    });
    return bankrupt;
}

// A company without a row is reported as its own owner, because the result starts as the id passed
// in.
int GameData::getOwnerID(int company) {
    int owner = company;
    guarded("\nException Occured getOwnerID\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT OWNER_ID FROM CompanyList WHERE ID = ?");
        st.BindInt(1, company);
        if (st.FetchRow()) owner = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return owner;
}

// The countdown is held as a negative number: a stored -6 returns 6, while zero or a positive
// value returns 0.
int GameData::getStockIPOTimer() {
    std::int64_t timer = readInt64("SELECT STOCK_IPO_TIMER FROM CompanyList WHERE ID = 0", 0);
    return timer < 0 ? static_cast<int>(-timer) : 0;
}

// Runs outside guarded, unlike the rename below, so a failure here is not handled in this method.
void GameData::setNotifyPlayerOfStockAvailable(int company, bool notify) {
    auto& st = *statement_;
    st.Prepare("UPDATE CompanyList SET NOTIFY_PLAYER_OF_STOCK_AVALIBLE = ? WHERE ID = ?");
    st.BindInt(1, notify ? 1 : 0);
    st.BindInt(2, company);
    st.ExecuteAndFree();
}

int GameData::getPlayerRegionRestriction() {
    return static_cast<int>(readInt64("SELECT APRegionRestricted FROM CompanyList WHERE ID = 0", 0));
}

// Adds the reserve held on the vehicle's production lines to the amount in reserve storage. TOTAL
// gives 0 and not NULL when no row matches, so a vehicle with 30 on its lines and nothing stored
// returns 30.
std::int64_t GameData::getCarReserveTotal(int carId) {
    auto& st = *statement_;
    std::int64_t total = 0;
    // The id column is Car_ID in one table and CarID in the other, so the two texts can't share a
    // column name.
    for (const char* sql : {"SELECT TOTAL(Reserve) FROM CarManufactor WHERE Car_ID = ?",
                            "SELECT TOTAL(Amount) FROM ReserveStorage WHERE CarID = ?"}) {
        st.Prepare(sql);
        st.BindInt(1, carId);
        if (st.FetchRow()) total += st.GetColumnInt64(0);
        // Both passes use the one shared statement, so it is released before the next Prepare.
        st.FreeQuery();
    }
    return total;
}

int GameData::getMostRecentVehicleImageFromName(const std::string& trim, const std::string& name) {
    int image = -1;
    guarded("getMostRecentVehicleImageFromName", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT VehicleImg FROM CarInfo WHERE Trim = ? AND Name = ? ORDER BY YearBuilt ASC, RANDOM() DESC "
                   "LIMIT 1");
        st.BindString(1, trim);
        st.BindString(2, name);
        if (st.FetchRow()) image = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return image;
}

// An unknown fuel gives 0. If several rows share the name, the last one read wins.
double GameData::getFuelPopularity(const std::string& fuel) {
    double popularity = 0;
    guarded("\nException Occured getFuelPopularity\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT PopularityValues FROM FuelComponents WHERE Name = ?");
        st.BindString(1, fuel);
        while (st.FetchRow()) popularity = st.GetColumnDouble(0);
        st.FreeQuery();
    });
    return popularity;
}

// Here kind 1 is a gearbox, 2 a chassis and 3 an engine. Any other kind, or an id with no row,
// gives an empty name.
std::string GameData::getComponentNameByID(int kind, std::int64_t designId) {
    const DesignTable* table = kind == 1 ? &kGearbox : kind == 2 ? &kChassis : kind == 3 ? &kEngine : nullptr;
    if (!table) return "";
    auto& st = *statement_;
    // SQL can't bind table or column names, so these are joined in from the constants above; only
    // the id is bound.
    st.Prepare(std::string("SELECT Name FROM ") + table->table + " WHERE " + table->idColumn + " = ?");
    st.BindInt64(1, designId);
    std::string name = st.FetchRow() ? st.GetColumnString(0) : std::string();
    st.FreeQuery();
    return name;
}

// Kinds 2 and 3 are swapped against getComponentNameByID: 2 is an engine here and a chassis there.
// A kind taken from one method's callers must not be passed to the other unconverted. An unknown
// kind writes nothing.
void GameData::renameComponent(int kind, std::int64_t designId, const std::string& name) {
    const DesignTable* table = kind == 1 ? &kGearbox : kind == 2 ? &kEngine : kind == 3 ? &kChassis : nullptr;
    if (!table) return;
    guarded("\nException Occured renameComponent\n", [&] {
        auto& st = *statement_;
        st.Prepare(std::string("UPDATE ") + table->table + " SET Name = ? WHERE " + table->idColumn + " = ?");
        st.BindString(1, name);
        st.BindInt64(2, designId);
        st.ExecuteAndFree();
    });
}
