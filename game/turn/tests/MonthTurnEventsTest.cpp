// The month's turn events read from the file: the calendar roll-over, which events apply
// under which options, and file values that are not numbers or not a scene name.
#include <gtest/gtest.h>

#include <functional>

#include "base/Log.h"
#include "turn/MonthEnd.h"
#include "turn/tests/RecordingMonthServices.h"

namespace turn {
namespace {

class MonthTurnEvents : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { setLogSink(previous_); }

    // Runs the turn events of the month end that closes (year, month) over file.
    MonthEnd& run(int year, int month, const std::string& file) {
        s.year = year;
        s.turn = month;
        s.turnEvents = file;
        m.start();
        m.turnEventsXMLProcess();
        return m;
    }
    bool logged(const std::string& part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    RecordingMonthServices s;
    MonthEnd m{s};
    std::vector<std::string> log;
    LogSink previous_;
};

const char* const kFile =
    "<Evts>"
    "<year y=\"1951\"><GameEvts><interest global=\"1.05\"/><buyrate rate=\"0.9\"/>"
    "<office file=\"Office1950Winter.scene\"/></GameEvts>"
    "<turn t=\"1\"><GameEvts><buyrate rate=\"0.8\"/><interest global=\"1.07\"/><gas rate=\"1.2\"/>"
    "<component selectedIndex=\"3\" popChange=\"-0.5\"/>"
    "<vehiclepop selectedIndex=\"2\" pop=\"1.1\" popR1=\"1\" popR2=\"1\" popR3=\"1\" popR4=\"1\" popR5=\"1\" popR6=\"0.7\"/>"
    "</GameEvts>"
    "<WorldEvts><cityChange id=\"7\" Flag=\"f7.png\" Nation=\"Norland\" Name=\"Nordby\" infChange=\"2\" "
    "manuChange=\"3\" gov=\"1\"/>"
    "</WorldEvts>"
    "<NewsEvts><comment localization=\"1\" headline=\"1732\" body=\"1733\" type=\"2\" image=\"war.png\" glow=\"1\"/>"
    "<comment headline=\"Plain\" body=\"Text\"/></NewsEvts></turn>"
    "<turn t=\"2\"/>"
    "</year>"
    "<year y=\"1952\"><turn t=\"5\"><GameEvts><gas rate=\"2\"/></GameEvts></turn></year>"
    "</Evts>";

TEST_F(MonthTurnEvents, DecemberRollsIntoTheNewYearWithItsYearlyEventsFirst) {
    s.words[1732] = "A war has ended";
    run(1950, 12, kFile);
    EXPECT_EQ(m.month, 1);
    EXPECT_EQ(m.year, 1951);
    // Yearly: rates, then economy; the January turn: economy, then rates.
    const std::vector<std::string> expected = {
        "clearBondsIssuedThisYear", "setInterestRate(1.05)", "setBuyRate(0.9)", "setBuyRate(0.8)",
        "setInterestRate(1.07)", "setGasRate(1.2)", "componentPopChange(3,-0.5)", "carTypePopChange(2,1.1,0.7)",
        "insertCityFlagChange(f7.png,Norland,7)", "insertCityNameChange(Nordby,7)", "insertCityManuInfChange(2,3,7)", "insertCityGovChange(1,7)",
        "takeWarStartNotice", "takeWarEndNotice", "addNewsItem(1,1951,2,A war has ended,#1733,war.png)",
        "setNewsGlow", "addNewsItem(1,1951,0,Plain,Text,)", "memoFactoriesInChangingCities(7;)",
        "clearExpenseTotals"};
    std::vector<std::string> events;
    for (const auto& c : s.calls)
        if (c != "readTurnEventsFile" && c.rfind("nextIntUpTo", 0) != 0) events.push_back(c);
    EXPECT_EQ(events, expected);
    // The last "office" of the year's events wins over the save's scene.
    EXPECT_EQ(m.officeScene, "Office1950Winter.scene");
}

// The war notices of a month with a turn: a war begun offers its choice (kind 3), a war ended
// is a pop-up memo of type 8 and priority 3 dated the new month.
TEST_F(MonthTurnEvents, TheWarNoticesOfferTheChoiceAndTellTheEnd) {
    s.words[1732] = "War over";
    s.warStart = s.warEnd = true;
    run(1950, 12, kFile);
    EXPECT_EQ(s.count("generateSecondaryAction(3)"), 1);
    EXPECT_EQ(s.count("insertMemo(8,War over,#1733,1,1951,1,3)"), 1);
}

TEST_F(MonthTurnEvents, OptionsAndMissingEntriesLimitWhatApplies) {
    struct Case {
        const char* name;
        int year, month;
        std::function<void(MonthEndOptions&)> options;  // closing (year, month)
        std::vector<std::pair<std::string, int>> counts;
    };
    const Case cases[] = {
        {"a year missing from the file applies nothing and keeps the expense totals", 1952, 12, nullptr,
         {{"set", 0}, {"clearExpenseTotals", 0}, {"takeWarStartNotice", 0}}},
        {"an empty turn: no events, the notices are still checked", 1951, 1, nullptr,
         {{"set", 0}, {"insertCity", 0}, {"takeWarStartNotice", 1}, {"clearExpenseTotals", 1}}},
        {"a month whose turn is missing: nothing, but the totals are cleared", 1952, 1, nullptr,
         {{"set", 0}, {"takeWarStartNotice", 0}, {"clearExpenseTotals", 1}}},
        {"no wars: flags, nations and names only", 1950, 12, [](MonthEndOptions& o) { o.noWars = true; },
         {{"insertCityFlagChange", 1}, {"insertCityNameChange", 1}, {"insertCityManuInfChange", 0},
          {"insertCityGovChange", 0}}},
        {"no economy: no buy rates", 1950, 12, [](MonthEndOptions& o) { o.noEcon = true; },
         {{"setBuyRate", 0}, {"setInterestRate", 2}}},
        {"random history: only the office scene", 1950, 12, [](MonthEndOptions& o) { o.randomHistory = 1; },
         {{"set", 0}, {"componentPopChange", 0}, {"insertCity", 0}, {"addNewsItem", 0}, {"nextIntUpTo(5)", 1},
          {"updateCityDataRandom", 0}}},
        {"random history in a fifth year: the cities change at random", 1954, 12,
         [](MonthEndOptions& o) { o.randomHistory = 1; }, {{"updateCityDataRandom", 1}}},
        {"random vehicle popularity: no vehicle types", 1950, 12,
         [](MonthEndOptions& o) { o.randomVehiclePop = true; },
         {{"carTypePopChange", 0}, {"componentPopChange", 1}}},
        {"playing on past the end: the file is not read", 1950, 12,
         [](MonthEndOptions& o) { o.continuePastEnd = true; },
         {{"readTurnEventsFile", 0}, {"clearExpenseTotals", 0}}},
    };
    for (const Case& c : cases) {
        RecordingMonthServices fresh;
        if (c.options) c.options(fresh.opts);
        fresh.year = c.year;
        fresh.turn = c.month;
        fresh.turnEvents = kFile;
        MonthEnd me(fresh);
        me.start();
        me.turnEventsXMLProcess();
        for (const auto& [call, times] : c.counts) EXPECT_EQ(fresh.count(call), times) << c.name << ": " << call;
    }
}

// The file may come from a mod: every value is a number at the reader, an element with a
// value that is not one is skipped (and logged) while the rest still applies, and the office
// scene must be a bare scene name.
TEST_F(MonthTurnEvents, HostileValuesAreRefusedElementByElement) {
    run(1950, 12,
        "<Evts><year y=\"1951\"><turn t=\"1\"><GameEvts>"
        "<office file=\"../../../home/user/.ssh/id.scene\"/>"
        "<interest global=\"1.05); DELETE FROM CompanyList; --\"/>"
        "<gas rate=\"nan\"/><carprice rate=\"1e999\"/><stockrate rate=\" 1.25 \"/>"
        "<component selectedIndex=\"3 OR 1=1\" popChange=\"1\"/><component selectedIndex=\"4\" popChange=\"0.5\"/>"
        "</GameEvts><WorldEvts>"
        "<cityChange id=\"7) OR (1=1\" gov=\"1\"/><cityChange id=\"-3\" gov=\"1\"/>"
        "<cityChange id=\"8\" gov=\"peace\"/><cityChange id=\"9\" gov=\"1\"/>"
        "<cityChange id=\"10\" infChange=\"x\" manuChange=\"2\"/>"
        "</WorldEvts><NewsEvts><comment localization=\"1\" headline=\"drop\" body=\"1\"/></NewsEvts>"
        "</turn></year></Evts>");
    EXPECT_EQ(m.officeScene, "Office.scene");
    EXPECT_EQ(s.count("setInterestRate"), 0);
    EXPECT_EQ(s.count("setGasRate"), 0);
    EXPECT_EQ(s.count("setCarPriceRates"), 0);
    EXPECT_EQ(s.count("setStockRate(1.25)"), 1);
    EXPECT_EQ(s.count("componentPopChange"), 1);
    EXPECT_EQ(s.count("componentPopChange(4,0.5)"), 1);
    EXPECT_EQ(s.count("insertCityGovChange"), 1);
    EXPECT_EQ(s.count("insertCityManuInfChange"), 0);
    EXPECT_EQ(s.count("addNewsItem"), 0);
    EXPECT_EQ(s.count("memoFactoriesInChangingCities(9;)"), 1);
    EXPECT_TRUE(logged("Turn events: skipped <interest> \"global\" is not a number"));
    EXPECT_TRUE(logged("office scene"));
}

// Whole numbers count from their lowest value on: an index from 0, a city id from 1, each up to
// 1,000,000.
TEST_F(MonthTurnEvents, WholeNumbersAreTakenFromTheirLowestToTheirHighestValue) {
    run(1950, 12,
        "<Evts><year y=\"1951\"><turn t=\"1\"><GameEvts>"
        "<component selectedIndex=\"0\" popChange=\"0.5\"/><component selectedIndex=\"-1\" popChange=\"0.5\"/>"
        "<component selectedIndex=\"1000000\" popChange=\"0.5\"/>"
        "<component selectedIndex=\"1000001\" popChange=\"0.5\"/>"
        "</GameEvts><WorldEvts><cityChange id=\"1\" gov=\"1\"/><cityChange id=\"0\" gov=\"1\"/>"
        "</WorldEvts></turn></year></Evts>");
    EXPECT_EQ(s.count("componentPopChange(0,0.5)"), 1);
    EXPECT_EQ(s.count("componentPopChange(1000000,0.5)"), 1);
    EXPECT_EQ(s.count("componentPopChange"), 2);
    EXPECT_EQ(s.count("insertCityGovChange(1,1)"), 1);
    EXPECT_EQ(s.count("insertCityGovChange"), 1);
}

TEST_F(MonthTurnEvents, AnUnreadableFileIsLoggedAndTheMonthGoesOn) {
    run(1950, 12, "<Evts><year y=\"1951\"><turn t=\"1\"><GameEvts>");
    EXPECT_TRUE(logged("RapidXML Error, ET turnEventsXMLProcess Exception ERROR: "));
    EXPECT_EQ(m.month, 1);
    EXPECT_EQ(s.count("clearExpenseTotals"), 1);
    RecordingMonthServices none;
    MonthEnd other(none);
    other.start();
    other.turnEventsXMLProcess();
    EXPECT_EQ(none.count("clearExpenseTotals"), 1);
}

// Cities going to war are listed for the player only where it has a branch or a factory.
TEST_F(MonthTurnEvents, WarCitiesAreThePlayersOnes) {
    // The player is in 5 and 6: government -1 is a war there, 0 (restricted) is not.
    s.playerCities = {5, 6};
    run(1951, 4,
        "<Evts><year y=\"1951\"><turn t=\"5\"><WorldEvts><cityChange id=\"4\" gov=\"-2\"/>"
        "<cityChange id=\"5\" gov=\"-1\"/><cityChange id=\"6\" gov=\"0\"/></WorldEvts></turn></year></Evts>");
    EXPECT_EQ(m.warCityIds, std::vector<int>{5});
    EXPECT_EQ(s.count("insertCityGovChange"), 3);
    EXPECT_EQ(s.count("memoFactoriesInChangingCities"), 0);
}

// Only the text "1" itself returns a city to its government's list: "01", " 1" and "+1" change the
// government to 1 all the same, but tell no factory.
TEST_F(MonthTurnEvents, OnlyTheTextOneReturnsACityToTheFactoryMemo) {
    run(1951, 4,
        "<Evts><year y=\"1951\"><turn t=\"5\"><WorldEvts><cityChange id=\"2\" gov=\"1\"/>"
        "<cityChange id=\"3\" gov=\"01\"/><cityChange id=\"4\" gov=\" 1\"/><cityChange id=\"5\" gov=\"+1\"/>"
        "</WorldEvts></turn></year></Evts>");
    for (int id : {2, 3, 4, 5}) EXPECT_EQ(s.count("insertCityGovChange(1," + std::to_string(id) + ")"), 1) << id;
    EXPECT_EQ(s.count("memoFactoriesInChangingCities(2;)"), 1);
    EXPECT_EQ(s.count("memoFactoriesInChangingCities"), 1);
}

}  // namespace
}  // namespace turn
