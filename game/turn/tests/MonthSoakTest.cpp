// Years of play on the default world with every rival and the player's company in
// business, headless and seeded: no database error, no broken money, no vehicle sold that
// was not built, an autosave that resumes, and the same world from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>

#include <sqlite3.h>

#include "db/Query.h"
#include "db/SQLiteDatabase.h"
#include "turn/GameDataMonthEndServices.h"
#include "turn/MonthEnd.h"
#include "turn/WholeMonth.h"
#include "turn/tests/DefaultWorld.h"

namespace turn {
namespace {

// Years the soak plays (about a second a year on the build machine).
constexpr int kSoakYears = 10;

std::map<int, std::int64_t> perCar(GameData& gd, const std::string& sql) {
    std::map<int, std::int64_t> out;
    for (db::Query q = gd.query(sql); q.next();) out[q.integer(0)] = q.int64(1);
    return out;
}

// The stock a vehicle has to sell from: its factories' reserves and its storage.
std::map<int, std::int64_t> stock(GameData& gd) {
    auto reserve = perCar(gd, "SELECT Car_ID, TOTAL(Reserve) FROM CarManufactor GROUP BY Car_ID");
    for (auto& [car, amount] : perCar(gd, "SELECT CarID, TOTAL(Amount) FROM ReserveStorage GROUP BY CarID"))
        reserve[car] += amount;
    return reserve;
}

// The money and sales tables as one text.
std::string digest(GameData& gd) {
    std::string d;
    for (db::Query q = gd.query("SELECT ID, FUNDS_ONHAND, INCOME_TURN, COST_TOTAL_TURN, LOC_BALANCE FROM CompanyList "
                                "ORDER BY ID");
         q.next();)
        d += q.text(0) + ":" + q.text(1) + ":" + q.text(2) + ":" + q.text(3) + ":" + q.text(4) + ";";
    for (db::Query q = gd.query("SELECT Index_ID, Company_ID, Car_ID, Sold_This_Month, SellPrice FROM CarDistro "
                                "ORDER BY Index_ID");
         q.next();)
        d += q.text(0) + ":" + q.text(1) + ":" + q.text(2) + ":" + q.text(3) + ":" + q.text(4) + ";";
    return d;
}

// The player's month as the monthly summary shows it (income less costs, assets bought and,
// in a tax month, the tax paid), read after the month end that closed it.
std::int64_t playersMonthResult(GameData& gd) {
    const int t = gd.getCurrentYear(true) * 12 + gd.getCurrentTurn(true);
    return gd.readInt64(std::string("SELECT CAST(INCOME_TURN + INCOME_INTEREST + INCOME_LTSTOCKSALES AS INTEGER) - "
                                    "CAST(COST_PURCHASED_ASSETS AS INTEGER) - CAST(COST_TOTAL_TURN AS INTEGER)") +
                            (t % 3 == 0 ? " - CAST(TAX_PAYMENT AS INTEGER)" : "") + " FROM CompanyList WHERE ID = 0",
                        0);
}

std::int64_t playersCash(GameData& gd) { return gd.readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0", 0); }

// A back-tax bill or a lobbying fine of the month's events is paid from the cash and booked to
// the year's taxes, not to the monthly summary. A trigger of this connection (never saved)
// notes each such charge to the player, so the books check can count them.
void notePlayersEventCharges(GameData& gd) {
    gd.exec("CREATE TEMP TABLE IF NOT EXISTS PlayersEventCharges (Amount INTEGER)");
    gd.exec("CREATE TEMP TRIGGER IF NOT EXISTS NotePlayersEventCharge AFTER UPDATE OF TAXES_YTD ON CompanyList "
            "WHEN NEW.ID = 0 AND NEW.TAXES_YTD > OLD.TAXES_YTD BEGIN INSERT INTO PlayersEventCharges VALUES "
            "(NEW.TAXES_YTD - OLD.TAXES_YTD); END");
    gd.exec("DELETE FROM PlayersEventCharges");
}
std::int64_t playersEventCharges(GameData& gd) {
    return gd.readInt64("SELECT CAST(TOTAL(Amount) AS INTEGER) FROM PlayersEventCharges", 0);
}

// What the player's company built and sold in the months played.
struct PlayersTrade {
    std::int64_t built = 0, sold = 0;
};

// The month end's step that builds the month's vehicles.
constexpr int kProductionStep = 5;

// Runs the month end step by step, as runWholeMonth does, and reads what each vehicle built
// right after the production step: a later step may remove a line that built and shipped this
// month (a bankrupt rival's factory sold for its buyer), and its count with it. afterStep, when
// set, runs after each step with the step's number.
MonthEnd::Outcome runMonthReadingBuilds(GameData& gd, std::map<int, std::int64_t>& built,
                                        const std::function<void(int)>& afterStep) {
    GameDataMonthEndServices services(gd);
    MonthEnd month(services);
    month.start();
    MonthEnd::Outcome outcome;
    for (int step = 0; (outcome = month.runNextStep()) == MonthEnd::Outcome::Continue; ++step) {
        if (step == kProductionStep)
            built = perCar(gd, "SELECT Car_ID, TOTAL(CurrentMonth_Build) FROM CarManufactor GROUP BY Car_ID");
        if (afterStep) afterStep(step);
    }
    return outcome;
}

// Plays months one after the other, checking each; false (with the failure recorded) at the
// first broken month.
void playMonths(DefaultWorld& world, int months, PlayersTrade* trade = nullptr,
                const std::function<void(int)>& afterStep = {}) {
    GameData& gd = world.gd();
    for (int i = 0; i < months; ++i) {
        const int year = gd.getCurrentYear(true), month = gd.getCurrentTurn(true);
        const std::string when = std::to_string(month) + "/" + std::to_string(year);
        auto before = stock(gd);
        const std::int64_t cash = playersCash(gd);
        notePlayersEventCharges(gd);
        std::map<int, std::int64_t> built;
        ASSERT_EQ(runMonthReadingBuilds(gd, built, afterStep), MonthEnd::Outcome::ToOffice)
            << "the month end closing " << when;
        // The books: the player's cash moved by the month's result, to the dollar, less what
        // the month's events charged.
        ASSERT_EQ(playersCash(gd) - cash, playersMonthResult(gd) - playersEventCharges(gd))
            << "the player's books closing " << when;
        ASSERT_TRUE(world.errors.empty()) << when << ": " << world.errors.front();
        ASSERT_EQ(gd.readInt64("SELECT COUNT(*) FROM CompanyList WHERE typeof(FUNDS_ONHAND) NOT IN ('integer', "
                               "'real') OR abs(FUNDS_ONHAND) > 1e15 OR typeof(INCOME_TURN) NOT IN ('integer', "
                               "'real') OR typeof(COST_TOTAL_TURN) NOT IN ('integer', 'real')",
                               0),
                  0)
            << "money that is not a number after " << when;
        for (db::Query q = gd.query("SELECT FUNDS_ONHAND FROM CompanyList"); q.next();)
            ASSERT_TRUE(std::isfinite(q.real(0))) << when;
        // Sold this month <= the stock before it + built this month + what a supplier delivered
        // under a supply contract to the buyer's own model (ProjectID is minus that model's id);
        // never a negative stock.
        auto supplied = perCar(gd, "SELECT -ProjectID, TOTAL(UnitsSoldThisMonth) FROM ContractsGranted WHERE "
                                   "ProjectID < 0 AND RequestType <= 1 GROUP BY ProjectID");
        for (auto& [car, sold] : perCar(gd, "SELECT Car_ID, TOTAL(Sold_This_Month) FROM CarDistro GROUP BY Car_ID"))
            ASSERT_LE(sold, before[car] + built[car] + supplied[car]) << "vehicle " << car << " oversold closing " << when;
        ASSERT_EQ(gd.readInt64("SELECT COUNT(*) FROM CarManufactor WHERE Reserve < 0", 0), 0) << when;
        ASSERT_EQ(gd.readInt64("SELECT COUNT(*) FROM ReserveStorage WHERE Amount < 0", 0), 0) << when;
        if (trade) {
            trade->built += gd.readInt64("SELECT TOTAL(CurrentMonth_Build) FROM CarManufactor WHERE Company_ID = 0", 0);
            trade->sold += gd.readInt64("SELECT TOTAL(Sold_This_Month) FROM CarDistro WHERE Company_ID = 0", 0);
        }
        const int next = month == 12 ? 1 : month + 1;
        ASSERT_EQ(gd.getCurrentTurn(true), next);
    }
}

TEST(MonthSoak, TenYearsFrom1950OnTheDefaultWorld) {
    DefaultWorld world(1950, 7);
    ASSERT_TRUE(world.created());
    ASSERT_TRUE(world.errors.empty()) << world.errors.front();
    world.gd().saveOnExit = false;
    // The player's company runs on automatic management (hiring, wages, retooling,
    // production, marketing, benefits and selling) and goes into business as soon as a rival
    // has a vehicle to license: the vehicle on two lines of the headquarters factory, a
    // second factory being built, five branches.
    for (int kind : {0, 1, 3, 4, 5, 7, 9}) world.gd().saveAutos(1, kind);
    std::int64_t playersCar = 0;
    int businessYear = 0;
    auto goIntoBusiness = [&] {
        if (playersCar != 0) return;
        playersCar = world.givePlayerABusiness();
        ASSERT_GE(playersCar, 0) << "the player's company was not set up";
        ASSERT_TRUE(world.errors.empty()) << world.errors.front();
        if (playersCar == 0) return;
        businessYear = world.gd().getCurrentYear(true);
        ASSERT_EQ(world.gd().readInt64("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = 0 AND Car_ID = " +
                                           std::to_string(playersCar),
                                       0),
                  5)
            << "automatic selling offers the vehicle in every branch";
    };
    goIntoBusiness();
    if (HasFatalFailure()) return;
    // What the rivals own when the game starts, after their years of establishment.
    auto rivalsOwn = [&](const char* table) {
        return world.gd().readInt64(std::string("SELECT COUNT(*) FROM ") + table + " WHERE Company_ID > 0", 0);
    };
    const std::int64_t cars = rivalsOwn("CarInfo"), factories = rivalsOwn("FactoryInfo"),
                       branches = rivalsOwn("BranchInfo");
    auto companies = [&](const char* where) {
        return world.gd().readInt64(std::string("SELECT COUNT(*) FROM CompanyList WHERE ID > 0 AND ") + where, 0);
    };
    const std::int64_t marquesBefore = companies("ACTIVE = 0");
    // Up to the month end into the last December, which is always autosaved. Every year the
    // rivals still design (a vehicle or a part of that year), build and sell.
    auto rivalCount = [&](const std::string& sql) { return world.gd().readInt64(sql, 0); };
    std::int64_t designedYearBefore = 0;
    for (int y = 0; y < kSoakYears; ++y) {
        PlayersTrade players;
        for (int m = 0; m < (y + 1 < kSoakYears ? 12 : 11); ++m) {
            playMonths(world, 1, &players);
            if (HasFatalFailure()) return;
            goIntoBusiness();
            if (HasFatalFailure()) return;
        }
        const std::string year = std::to_string(1950 + y);
        // The player's business goes on every year after the one it started in.
        if (y == 0) {
            ASSERT_NE(playersCar, 0) << "no rival offered a vehicle to license in " << year;
        }
        if (1950 + y > businessYear) {
            EXPECT_GT(players.built, 0) << "the player's company built nothing in " << year;
            EXPECT_GT(players.sold, 0) << "the player's company sold nothing in " << year;
        }
        std::cout << "[ soak     ] " << year << ": the player built " << players.built << ", sold " << players.sold
                  << ", cash " << playersCash(world.gd()) << "\n";
        std::int64_t designed = 0;
        for (const char* table : {"CarInfo WHERE YearBuilt", "ChassisInfo WHERE YearBuilt", "EngineInfo WHERE yearbuilt",
                                  "GearboxInfo WHERE YearBuilt"})
            designed += rivalCount(std::string("SELECT COUNT(*) FROM ") + table + " = " + year + " AND Company_ID > 0");
        // A rival designs only into lines it has free, so a year in which every rival's lines
        // are full may pass without a design; two such years in a row mean the rivals stopped.
        if (y == 0) EXPECT_GT(designed, 0) << "no rival designed anything in " << year;
        else EXPECT_GT(designed + designedYearBefore, 0) << "no rival designed anything in " << 1950 + y - 1 << " or " << year;
        designedYearBefore = designed;
        EXPECT_GT(rivalCount("SELECT TOTAL(CurrentMonth_Build) FROM CarManufactor WHERE Company_ID > 0"), 0)
            << "no rival built a vehicle in the latest month of " << year;
        EXPECT_GT(rivalCount("SELECT TOTAL(Sold_This_Month) FROM CarDistro WHERE Company_ID > 0"), 0)
            << "no rival sold a vehicle in the latest month of " << year;
    }
    const int lastYear = 1950 + kSoakYears - 1;
    EXPECT_EQ(world.gd().getCurrentYear(true), lastYear);
    EXPECT_GT(world.gd().readInt64("SELECT TOTAL(Sold_This_Month) FROM CarDistro", 0), 0);
    // The second factory was finished and still stands with the headquarters' own.
    EXPECT_EQ(world.gd().readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND Finish_Turns <= 0", 0),
              2);
    // Ten years on, the rivals have designed vehicles, built factories and opened branches.
    EXPECT_GT(rivalsOwn("CarInfo"), cars);
    EXPECT_GT(rivalsOwn("FactoryInfo"), factories);
    EXPECT_GT(rivalsOwn("BranchInfo"), branches);
    // How the rivals fared: wound up, and taken over (more marques than at the start).
    const std::int64_t woundUp = companies("ACTIVE = -1"), takenOver = companies("ACTIVE = 0") - marquesBefore;
    std::cout << "[ soak     ] rivals wound up: " << woundUp << ", taken over or made marques: " << takenOver << "\n";
    RecordProperty("rivalsWoundUp", static_cast<int>(woundUp));
    const std::string last = digest(world.gd());
    // The autosave of that month resumes as it was left and plays on.
    ASSERT_TRUE(world.load("Autosave_Soak.db"));
    EXPECT_EQ(world.gd().getCurrentYear(true), lastYear);
    EXPECT_EQ(world.gd().getCurrentTurn(true), 12);
    EXPECT_EQ(digest(world.gd()), last);
    world.gd().saveOnExit = false;
    playMonths(world, 1);
}

TEST(MonthSoak, TheSameSeedPlaysTheSameTwoYears) {
    std::string digests[2];
    for (std::string& d : digests) {
        DefaultWorld world(1950, 11);
        ASSERT_TRUE(world.created());
        world.stockTheMarket(3);
        world.gd().saveOnExit = false;
        playMonths(world, 24);
        if (HasFatalFailure()) return;
        d = digest(world.gd());
    }
    EXPECT_FALSE(digests[0].empty());
    EXPECT_EQ(digests[0], digests[1]);
}

// A rival's vehicle sells more this month than the stock left from the month before, so
// some of what its line built this month; after the month's shipping the line's factory is
// sold, as a bankrupt rival's is for its buyer. The month sold no more than it built.
TEST(MonthSoak, UnitsOfALineRemovedAfterTheMonthsShippingWereBuilt) {
    DefaultWorld world(1950, 11);
    ASSERT_TRUE(world.created());
    world.stockTheMarket(1);
    GameData& gd = world.gd();
    gd.saveOnExit = false;
    playMonths(world, 1);
    if (HasFatalFailure()) return;
    const auto before = stock(gd);
    std::int64_t car = 0, factory = 0;
    auto sellAfterShipping = [&](int step) {
        if (step != kProductionStep + 1) return;
        // A rival's line in a factory of no other company, whose vehicle sold more than the
        // stock it had.
        auto sold = perCar(gd, "SELECT Car_ID, TOTAL(Sold_This_Month) FROM CarDistro GROUP BY Car_ID");
        for (db::Query q = gd.query("SELECT Car_ID, Company_ID, Factory_ID, City_ID FROM CarManufactor WHERE "
                                    "Company_ID > 0 AND CurrentMonth_Build > 0 AND Factory_ID NOT IN (SELECT "
                                    "Factory_ID FROM FactoryInfo) ORDER BY Index_ID");
             q.next();) {
            const int c = q.integer(0);
            if (sold[c] <= (before.count(c) ? before.at(c) : 0)) continue;
            car = c;
            factory = q.int64(2);
            gd.exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Built_Cost) VALUES (" + q.text(2) + ", " +
                    q.text(1) + ", " + q.text(3) + ", 0)");
            ASSERT_TRUE(gd.sellFactory(q.integer(1), q.text(3)));
            return;
        }
    };
    playMonths(world, 1, nullptr, sellAfterShipping);
    if (HasFatalFailure()) return;
    ASSERT_NE(car, 0) << "no rival sold beyond its stock from a line of its own";
    EXPECT_EQ(gd.readInt64("SELECT COUNT(*) FROM CarManufactor WHERE Factory_ID = " + std::to_string(factory), 0), 0);
}

// Every table of a save file, each as its rows' texts in order.
std::map<std::string, std::vector<std::string>> saveTables(const std::string& path) {
    db::SQLiteDatabase file(path, db::OpenReadOnly);
    std::map<std::string, std::vector<std::string>> tables;
    std::vector<std::string> names;
    for (db::Query q(file, "SELECT name FROM sqlite_master WHERE type = 'table'"); q.next();) names.push_back(q.text(0));
    for (const std::string& table : names) {
        std::string row = "''";
        for (db::Query q(file, "SELECT name FROM pragma_table_info(?)", {table}); q.next();)
            row += " || '|' || quote(\"" + q.text(0) + "\")";
        auto& rows = tables[table];
        for (db::Query q(file, "SELECT " + row + " FROM \"" + table + "\""); q.next();) rows.push_back(q.text(0));
        std::sort(rows.begin(), rows.end());
    }
    return tables;
}

void expectSameTables(const std::map<std::string, std::vector<std::string>>& expected,
                      const std::map<std::string, std::vector<std::string>>& tables) {
    ASSERT_EQ(expected.size(), tables.size());
    for (const auto& [table, rows] : expected) {
        const auto found = tables.find(table);
        ASSERT_NE(found, tables.end()) << table;
        const auto& other = found->second;
        EXPECT_EQ(rows.size(), other.size()) << table;
        auto differs = std::mismatch(rows.begin(), rows.end(), other.begin(), other.end());
        if (differs.first != rows.end()) ADD_FAILURE() << table << " differs at\n" << *differs.first;
    }
}

// A game saved and resumed plays on as the game left running does: the save keeps what the
// months draw from and the factory wage drift. Resumed in December, the month end of the
// year's close comes first after the load.
TEST(MonthSoak, AResumedGamePlaysOnAsTheGameLeftRunning) {
    std::map<std::string, std::vector<std::string>> saves[2];
    for (int resumed = 0; resumed < 2; ++resumed) {
        DefaultWorld world(1950, 11, "Resume");
        ASSERT_TRUE(world.created());
        world.gd().saveOnExit = false;
        for (int kind : {0, 1, 3, 4, 5, 7, 9}) world.gd().saveAutos(1, kind);
        // The player's company goes into business once a rival offers a vehicle.
        std::int64_t car = 0;
        for (int month = 1; month <= 13; ++month) {
            if (car == 0) car = world.givePlayerABusiness();
            ASSERT_GE(car, 0);
            if (resumed && month == 12) {
                ASSERT_TRUE(world.gd().saveGame(false));
                ASSERT_TRUE(world.load("Resume.db"));
                world.gd().saveOnExit = false;
            }
            playMonths(world, 1);
            if (HasFatalFailure()) return;
        }
        EXPECT_GT(car, 0);
        ASSERT_TRUE(world.gd().saveGame(false));
        saves[resumed] = saveTables(world.userFolder() + "SaveGames/Resume.db");
    }
    expectSameTables(saves[0], saves[1]);
}

// What the played copy's pages take, and what SQLite holds of them in memory.
std::int64_t databaseBytes(GameData& gd) {
    return gd.readInt64("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()", 0);
}
std::int64_t bytesHeld(GameData& gd) {
    int used = 0, highest = 0;
    sqlite3_db_status(gd.database().GetDatabaseHandle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

// A new game held whole in memory moves out of it once it has grown past what its copy may
// hold there, as a large save is loaded: at its founding, or at the close of the month that
// took it past. Either way it plays on as the game held in memory throughout does. A MB of
// history written before the first month stands for the years a game grows over.
TEST(MonthSoak, AGameThatOutgrowsItsCopysBoundInPlayPlaysOnOutOfMemoryAsInIt) {
    struct Bound {
        void operator()(int kiB) const { db::SQLiteDatabase::SetPlayedCopyBoundForTesting(kiB); }
        ~Bound() { db::SQLiteDatabase::SetPlayedCopyBoundForTesting(0); }
    } bound;
    std::map<std::string, std::vector<std::string>> saves[3];
    std::int64_t founded = 0, played = 0;
    // The game's own bound; one below the founded game; one half a MiB above it.
    for (int run = 0; run < 3; ++run) {
        const std::int64_t boundKiB = run == 0 ? 0 : run == 1 ? 64 : founded / 1024 + 512;
        SCOPED_TRACE("a bound of " + std::to_string(boundKiB) + " KiB");
        bound(static_cast<int>(boundKiB));
        DefaultWorld world(1950, 11, "Outgrown");
        ASSERT_TRUE(world.created());
        GameData& gd = world.gd();
        gd.saveOnExit = false;
        for (int kind : {0, 1, 3, 4, 5, 7, 9}) gd.saveAutos(1, kind);
        if (run == 0) founded = databaseBytes(gd);
        if (run == 2) EXPECT_GE(bytesHeld(gd), founded) << "moved at its founding already";
        gd.exec("CREATE TABLE History (id INTEGER PRIMARY KEY, pad TEXT)");
        gd.exec("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 250) "
                "INSERT INTO History SELECT i, printf('%.4000c', 'x') FROM c");
        std::int64_t car = 0;
        for (int month = 1; month <= 13; ++month) {
            if (car == 0) car = world.givePlayerABusiness();
            ASSERT_GE(car, 0);
            playMonths(world, 1);
            if (HasFatalFailure()) return;
        }
        if (run == 0) {
            played = databaseBytes(gd);
            EXPECT_GE(bytesHeld(gd), played);
        } else {
            // Within the bound, give or take SQLite's own keeping of each page.
            const std::int64_t held = std::min(2 * boundKiB * 1024, (boundKiB * 1024 + played) / 2);
            EXPECT_LE(bytesHeld(gd), held) << "the copy stayed whole in memory past its bound";
        }
        ASSERT_TRUE(gd.saveGame(false));
        saves[run] = saveTables(world.userFolder() + "SaveGames/Outgrown.db");
    }
    expectSameTables(saves[0], saves[1]);
    expectSameTables(saves[0], saves[2]);
}

// The month's statement and the cash: the result the monthly summary shows (income less
// costs, assets bought and, in a tax month, the tax paid) is what the cash moved by, to the
// dollar, month after month, also when the month's costs come to fractions of a dollar.
TEST(MonthSoak, TheMonthsResultIsWhatTheCashMovedByToTheDollar) {
    DefaultWorld world(1950, 5);
    ASSERT_TRUE(world.created());
    world.stockTheMarket(2);
    GameData& gd = world.gd();
    gd.saveOnExit = false;
    for (int i = 0; i < 7; ++i) {
        const std::int64_t before = playersCash(gd);
        notePlayersEventCharges(gd);
        ASSERT_EQ(runWholeMonth(gd), MonthEnd::Outcome::ToOffice);
        EXPECT_EQ(playersCash(gd) - before, playersMonthResult(gd) - playersEventCharges(gd))
            << "the month closing into " << gd.getCurrentTurn(true) << "/" << gd.getCurrentYear(true);
    }
}

}  // namespace
}  // namespace turn
