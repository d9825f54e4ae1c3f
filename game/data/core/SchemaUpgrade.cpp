// Bringing a save of an older version up to the current schema. Each step is guarded
// by the save's old version and runs on its own: a failing step (usually a column that
// is already there) is logged and the next step still runs.
#include <functional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Brings an older save up to date through a list of steps, each pairing a test on the save's old
// version with a log label and a function that changes the tables. GameData::upgradeSaveSchema
// writes the current version into the save first, then walks the list in order and hands each
// matching step the same old number. A database exception ends just the step that threw it. The
// steps work through one statement object, gd.statement(), so a query's rows have to be read out
// and freed before other SQL is prepared on it.
struct UpgradeStep {
    std::function<bool(int)> applies;
    const char* label;  // logged when the step fails; null for steps that fail silently
    std::function<void(GameData&, int)> run;
};

// Adds a row and replaces none, and GameInfo has no unique key, so a save that passes several of
// these steps carries UpdatedFrom several times, each with the same old version.
void insertUpdatedFrom(GameData& gd, int v) {
    gd.statement().SqlStatement("INSERT INTO GameInfo (GameInfo_Varible,GameInfo_Data) VALUES ('UpdatedFrom', " +
                                std::to_string(v) + ")");
}

// SQLite adds a NOT NULL column to a table only with a default that is not null; the rows already
// there then read that value. On a table that has the column already the statement fails, which
// ends the calling step at that point.
void addColumn(GameData& gd, const std::string& table, const std::string& column, int defaultValue) {
    gd.statement().SqlStatement("ALTER TABLE " + table + " ADD COLUMN " + column + " INTEGER DEFAULT " +
                                std::to_string(defaultValue) + " NOT NULL");
}

// Rebadge purchases between rivals become royalty deals; the contracts are closed first
// because the design updates clear the values they are found by.
void rebadgeToRoyalty(GameData& gd, int) {
    const char* designs[] = {"ChassisInfo", "EngineInfo", "GearboxInfo"};
    // Both rounds of updates find their designs by this condition. A converted design has
    // RebadgeContractGrantedID at -1 and no longer meets it, so the second run that a save below
    // 12500002 gets from the 12500004 step finds nothing left to convert.
    const std::string rebadged =
        " WHERE Company_ID != 0 AND RebadgeBuyFromCompID != 0 AND RebadgeContractGrantedID > 0";
    for (const char* t : designs)
        gd.statement().SqlStatement(
            std::string("UPDATE ContractsGranted SET Active = 0 WHERE CompID != 0 AND IndexID IN "
                        "(SELECT RebadgeContractGrantedID FROM ") + t + rebadged + ")");
    for (const char* t : designs)
        gd.statement().SqlStatement(
            std::string("UPDATE ") + t +
            " SET RoyalityComp = RebadgeBuyFromCompID, RoyalityPayment = 50, RoyalityModel = RebadgeBuyerPartID, "
            "RebadgeBuyInventory = -1, RebadgeBuyPrice = -1, RebadgeContractGrantedID = -1, "
            "RebadgeBuyerPartID = -1, RebadgeMovedThisMonth = 0, RebadgeBuyFromCompID = -1" + rebadged);
}

// A car that is a new generation of a parent with the same full name is recorded on the parent.
void linkGenerations(GameData& gd, int v) {
    insertUpdatedFrom(gd, v);
    addColumn(gd, "CarInfo", "NewGenerationCreated", 0);
    auto& st = gd.statement();
    std::vector<std::int64_t> cars;
    // The ids are gathered before any car is compared, because fullName and the update below
    // prepare their own SQL on this same statement.
    st.Prepare("SELECT Car_ID FROM CarInfo WHERE ParentCarID > 0");
    while (st.FetchRow()) cars.push_back(st.GetColumnInt64(0));
    st.FreeQuery();
    // Gives nothing for a car without a row and then leaves *parent as it was, so a parent that no
    // longer exists ends in no link rather than in a match of empty names.
    auto fullName = [&](std::int64_t id, std::int64_t* parent) -> std::optional<std::string> {
        st.Prepare("SELECT ParentCarID, Trim, BaseName, Name FROM CarInfo WHERE Car_ID = ?");
        st.BindInt64(1, id);
        std::optional<std::string> name;
        if (st.FetchRow()) {
            if (parent) *parent = st.GetColumnInt64(0);
            name = st.GetColumnString(1) + st.GetColumnString(2) + st.GetColumnString(3);
        }
        st.FreeQuery();
        return name;
    };
    for (std::int64_t car : cars) {
        std::int64_t parent = 0;
        auto childName = fullName(car, &parent);
        auto parentName = fullName(parent, nullptr);
        if (childName && parentName && *childName == *parentName) {
            // The parent's row takes the child's id; where several children share the parent's
            // name, the one handled last stays.
            st.Prepare("UPDATE CarInfo SET NewGenerationCreated = ? WHERE Car_ID = ?");
            st.BindInt64(1, car);
            st.BindInt64(2, parent);
            st.ExecuteAndFree();
        }
    }
}

void clearPlayerDistricts(GameData& gd, int) {
    auto autoProduce = gd.readGameInfoValue("AutoProduce", true);
    if (!autoProduce || autoProduce->integer == 0) return;
    gd.statement().SqlStatement(
        "UPDATE BranchInfo SET DistrictName = '', DistrictCityList = '', InheritShipping = 0 WHERE Company_ID = 0");
    gd.statement().SqlStatement(
        "UPDATE CarDistro SET MaxDistance = 25000, DistrictLock = 0, DistrictName = '', DistrictCityList = '' "
        "WHERE Company_ID = 0");
}

// With random history, every war going on gets its end scheduled a few months ahead.
void scheduleWarEnds(GameData& gd, int) {
    auto randomHistory = gd.readGameInfoValue("RandomHistory", false);
    if (!randomHistory || randomHistory->integer != 1) return;
    auto& st = gd.statement();
    std::vector<std::string> countries;
    // DISTINCT gives a country with several such cities one scheduled end instead of one for each
    // city.
    st.Prepare("SELECT DISTINCT City_COUNTRY FROM CitiesInfo WHERE City_GOVERN < 1");
    while (st.FetchRow()) countries.push_back(st.GetColumnString(0));
    st.FreeQuery();
    int turn = gd.getCurrentTurn(false);
    int year = gd.getCurrentYear(false);
    for (const auto& country : countries) {
        std::int64_t next = gd.readInt64("SELECT MAX(IndexID) FROM DelayedActions", 0) + 1;
        // Turn 11 with a draw of 2 gives 15, which becomes month 3 of the next year. One
        // subtraction is enough: even 12 + 4 + 2 = 18 comes down to 6.
        int dueMonth = turn + static_cast<int>(gd.random().nextIntUpTo(4)) + 2;
        int dueYear = year;
        if (dueMonth > 12) {
            dueMonth -= 12;
            dueYear += 1;
        }
        // News is 1 and Memo is 0, so words 105 and 106 fill the news texts while the memo texts
        // stay empty. The country's name is bound rather than joined into the SQL, so a quote in
        // it cannot end the string early.
        gd.execBound(
            "INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, MemoHeader, MemoBody, "
            "MemoImportant, MemoType, News, NewsHeader, NewsBody, NewsImportant, NewsImage, CompanyID, "
            "OtherInfo, Costs, MonthlyCosts) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {std::to_string(next), "EndRandomWar", std::to_string(dueMonth), std::to_string(dueYear), country,
             "0", "", "", "0", "0", "1", formatText(gd.services()->getWord(105), country),
             formatText(gd.services()->getWord(106), country), "1", "", "-1", "0", "0", "0"});
    }
}

const std::vector<UpgradeStep>& upgradeSteps() {
    // A step looks at the old version alone, not at what ran before it: a save of 12500005 skips
    // the first five steps and begins with clearPlayerDistricts.
    static const std::vector<UpgradeStep> steps = {
        {[](int v) { return v < 12495; }, "12495",
         [](GameData& gd, int v) {
             addColumn(gd, "CompanyList", "NOTIFY_PLAYER_OF_STOCK_AVALIBLE", 0);
             insertUpdatedFrom(gd, v);
         }},
        {[](int v) { return v < 12500002; }, "1.25.0.2",
         [](GameData& gd, int v) {
             insertUpdatedFrom(gd, v);
             rebadgeToRoyalty(gd, v);
         }},
        {[](int v) { return v < 12500003; }, "1.25.0.3",
         [](GameData& gd, int v) {
             insertUpdatedFrom(gd, v);
             addColumn(gd, "YearlyFiscalsBreakdown", "SoldAssets", 0);
             addColumn(gd, "CompanyList", "IncomeSoldAssetsAndStocksYTD", 0);
             gd.statement().SqlStatement("UPDATE YearlyFiscalsBreakdown SET SoldAssets = 0");
             gd.statement().SqlStatement(
                 "UPDATE CompanyList SET IncomeSoldAssetsAndStocksYTD = INCOME_LTSTOCKSALES + INCOME_STOCKSALES + "
                 "INCOME_LASTSOLDASS + INCOME_SOLDASS");
         }},
        {[](int v) { return v < 12500004; }, nullptr,
         [](GameData& gd, int v) {
             insertUpdatedFrom(gd, v);
             rebadgeToRoyalty(gd, v);
         }},
        {[](int v) { return v < 12500005; }, "1.25.0.5", linkGenerations},
        {[](int v) { return v < 12500006; }, "1.25.0.6", clearPlayerDistricts},
        {[](int v) { return v < 12500009; }, "1.25.0.9",
         [](GameData& gd, int v) {
             insertUpdatedFrom(gd, v);
             addColumn(gd, "CompanyList", "YEARLY_DEBT_AMOUNT", 0);
         }},
        {[](int v) { return v >= 12500011 && v <= 125001104; }, nullptr,
         [](GameData& gd, int) {
             // City_MNF has to come first: it finds its cities by a growth below 0.9, and the
             // second statement lifts that growth to 1.0.
             gd.statement().SqlStatement(
                 "UPDATE CitiesInfo SET City_MNF = 30 WHERE City_MNFGROWTH < 0.9 AND City_MNF < 1");
             gd.statement().SqlStatement("UPDATE CitiesInfo SET City_MNFGROWTH = 1.0 WHERE City_MNFGROWTH < 0.9");
         }},
        {[](int v) { return v < 1250001200; }, "1.25.0.12",
         [](GameData& gd, int) {
             addColumn(gd, "FactoryInfo", "APMorale", 100);
             addColumn(gd, "CompanyList", "COST_LT_PURCHASED_ASSETS", 0);
         }},
        {[](int v) { return v < 125001204; }, "1.25.0.12.04", scheduleWarEnds},
    };
    return steps;
}

}  // namespace

void GameData::upgradeSaveSchema(int oldVersion) {
    // Marked current first: a save is upgraded at most once, whatever the steps do.
    statement_->SqlStatement("UPDATE GameInfo SET GameInfo_Data = 200000001 WHERE GameInfo_Varible = 'Version'");
    updateComponentsLocalNames();
    for (const auto& step : upgradeSteps()) {
        if (!step.applies(oldVersion)) continue;
        try {
            step.run(*this, oldVersion);
        } catch (const db::SQLiteException&) {
            if (step.label) logMessage(std::string("Database is already updated to ") + step.label);
        }
    }
}
