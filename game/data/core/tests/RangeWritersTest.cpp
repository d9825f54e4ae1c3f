// The ranges a save is loaded within are the ranges the game's writers keep to: each range of
// the load is walked with the writers that take its values from a caller, and a value just
// beyond it is refused where one at its end is stored, so a game never saves what its own
// load would refuse.
#include <functional>
#include <set>
#include <string>

#include "data/core/SavedRanges.h"
#include "data/testing/DataFixture.h"

namespace {

class RangeWriters : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Ranges", 1950, 1));
    }
    // Saves the open game and loads it again; the load's answer.
    int saveAndLoad() {
        EXPECT_TRUE(gd->saveGame(false));
        gd->saveOnExit = false;
        newGameData();
        std::string message;
        const int result = gd->loadDB("Ranges.db", message);
        EXPECT_EQ(result, 0) << message;
        return result;
    }
    std::string info(const char* key) {
        return value(std::string("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = '") + key + "'");
    }
    // A new game in the fixture game's place, made and thrown away; true when it was made. The
    // fixture's game is saved before and loaded again after.
    bool newGame(int startYear, NewGameOptions options) {
        EXPECT_TRUE(gd->saveGame(false));
        gd->saveOnExit = false;
        const bool made = newGameData().createDB("Other", startYear, 1, options, true);
        gd->deleteSaveOnExit = true;
        newGameData();
        std::string message;
        EXPECT_EQ(gd->loadDB("Ranges.db", message), 0) << message;
        return made;
    }
    std::int64_t engine(int year, std::int64_t designCost) {
        return gd->createNewEngine(1, "Probe", "V8", "Vee", "Petrol", "None", std::vector<float>(13, 0.5f), 100, 100,
                                   4000, 200, 3000, 50, 40, false, 20, 10, 10, 50, 50, 50, 50, 6, 1000, designCost, year,
                                   5, 80, 80, 50, "OHV", 1, 0.5f, false, 8, 1, -1);
    }
};

// A writer that stores a caller's value under a range of the load: true when it stored it.
struct Writer {
    const char* range;  // the GameInfo key, or the table and column
    const char* writer;
    std::function<bool(double)> write;
    double end, beyond;  // a value at the range's end, and the first one past it
};

TEST_F(RangeWriters, EveryRangeOfTheLoadIsKeptByTheWritersThatTakeItsValues) {
    auto rate = [&](void (GameData::*set)(std::string), const char* key) {
        return [this, set, key](double v) {
            (gd.get()->*set)(std::to_string(v));
            return std::stod(info(key)) == v;
        };
    };
    auto option = [&](float NewGameOptions::*field) {
        return [this, field](double v) {
            NewGameOptions o;
            o.*field = static_cast<float>(v);
            return newGame(1950, o);
        };
    };
    std::int64_t design = 0;
    const std::vector<Writer> writers = {
        {"Current_Year", "the year jumper", [&](double v) { return gd->officeTurnJumper("1", std::to_string(int(v))); },
         2200, 2201},
        {"Current_Year", "the year jumper", [&](double v) { return gd->officeTurnJumper("1", std::to_string(int(v))); },
         1800, 1799},
        {"Current_Year", "the month end's calendar", [&](double v) { return gd->advanceTurn(int(v), 1, "Office.scene"); },
         2200, 2201},
        {"Current_Turn", "the year jumper", [&](double v) { return gd->officeTurnJumper(std::to_string(int(v)), "1950"); },
         12, 13},
        {"Current_Turn", "the month end's calendar", [&](double v) { return gd->advanceTurn(1950, int(v), "Office.scene"); },
         1, 0},
        {"Starting_Year", "a new game", [&](double v) { return newGame(int(v), {}); }, 2200, 2201},
        {"Starting_Year", "a new game", [&](double v) { return newGame(int(v), {}); }, 1800, 1799},
        {"Current_GlobalInterestRate", "the turn events", rate(&GameData::setInterestRate, "Current_GlobalInterestRate"),
         100, 100.5},
        {"Current_GlobalCarPriceRate", "the turn events", rate(&GameData::setCarPriceRates, "Current_GlobalCarPriceRate"),
         0, -0.5},
        {"Current_GlobalBuyRate", "the turn events", rate(&GameData::setBuyRate, "Current_GlobalBuyRate"), 100, 100.5},
        {"Current_GlobalStockRate", "the turn events", rate(&GameData::setStockRate, "Current_GlobalStockRate"), 0, -0.1},
        {"Current_PensionGrowthRate", "the turn events", rate(&GameData::setPensionGrowthRate, "Current_PensionGrowthRate"),
         100, 101},
        {"Current_GlobalGasRate", "the turn events", rate(&GameData::setGasRate, "Current_GlobalGasRate"), 100, 100.5},
        {"Current_GlobalGasPrice", "the turn events", rate(&GameData::setGasPrice, "Current_GlobalGasPrice"), -1000, -1001},
        {"MoneyBooster", "a new game", option(&NewGameOptions::PopMoney), 2.3, 2.31},
        {"PopulationBooster", "a new game", option(&NewGameOptions::PurchasingPopulation), 1.0, 0.99},
        {"AIDesignVehicleAmount", "a new game", option(&NewGameOptions::AIProduction), 1.5, 1.51},
        {"CustomerFluctuation", "a new game", option(&NewGameOptions::CustomerFluctuation), -0.25, -0.26},
        {"RnDEstimationGap", "a new game", option(&NewGameOptions::ResearchGap), 0.25, 0.26},
        {"ContractUnitPriceMod", "a new game", option(&NewGameOptions::ContractUnitsRevenues), 0.8, 0.79},
        {"EngineInfo.yearbuilt", "a new design", [&](double v) { return engine(int(v), 1000) > 0; }, 9999, 10000},
        {"EngineInfo.designcost", "a new design",
         [&](double v) { return engine(1950, static_cast<std::int64_t>(v)) > 0; }, -1e17, -2e17},
        {"EngineInfo.ForSaleFee", "a design's offer",
         [&](double v) {
             if (design == 0) design = engine(1950, 1000);
             std::int64_t id = design;
             return gd->contractImplement(false, id, 2, static_cast<std::int64_t>(v), 10, 0, true, false, 0, "", "");
         },
         double(GameData::kLargestFee), double(GameData::kLargestFee) + 1},
        // Every other number a caller hands a write stays within what a save keeps.
        {"CompanyList.LOC_PAYMENT", "the line of credit",
         [&](double v) { return gd->setLineOfCreditPayment(0, static_cast<std::int64_t>(v)); }, 1e17, 2e17},
    };
    // The ranges whose values no caller hands a writer: the game's own rules write them.
    const std::set<std::string> ownRules = {
        "IssueStocks_LastYear", "ConsolidationYear",    "Current_GlobalLengths", "Current_GlobalWidth",
        "Current_GlobalWeight", "Current_GlobalTow",    "Current_GlobalEngineCCs", "FactoryWageDrift",
        "CompanyList.FOUNDED",  "CompanyList.DEATH",    "ChassisInfo.YearBuilt", "GearboxInfo.YearBuilt",
        "CarInfo.YearBuilt"};
    std::set<std::string> walked;
    for (const Writer& w : writers) walked.insert(w.range);
    for (const data::SavedRange& r : data::savedRanges())
        EXPECT_TRUE(walked.count(r.key) || ownRules.count(r.key)) << r.key << " has no writer in the walk";
    for (const data::ColumnRanges& t : data::savedColumnRanges())
        for (const data::SavedRange& c : t.columns) {
            const std::string range = std::string(t.table) + "." + c.key;
            EXPECT_TRUE(walked.count(range) || ownRules.count(range)) << range << " has no writer in the walk";
        }

    for (const Writer& w : writers) {
        SCOPED_TRACE(std::string(w.range) + " by " + w.writer);
        EXPECT_FALSE(w.write(w.beyond)) << "the value past the range's end is stored";
        ASSERT_EQ(saveAndLoad(), 0);
        EXPECT_TRUE(w.write(w.end)) << "the value at the range's end is refused";
        ASSERT_EQ(saveAndLoad(), 0);
    }
}

}  // namespace
