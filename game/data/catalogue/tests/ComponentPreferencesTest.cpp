// The rivals' component preference weights: starting set, yearly changes between key years,
// the yearly update with the fuel floor, and linked fuels sharing one popularity.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/testing/CatalogueFixture.h"
#include "os/Portability.h"

namespace {

const char* const kTables[] = {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                               "LayoutComponents",       "CylinderComponents",   "FuelComponents",
                               "ValveComponents",        "InductionComponents",  "GearboxComponents",
                               "GearsComponents"};

class ComponentPreferences : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        for (const char* t : kTables) exec(std::string("INSERT INTO ") + t + " (SelectableIndex) VALUES (7)");
        exec("UPDATE FuelComponents SET Year = 1900, Death = 2000, PopLink = -1, PopularityValues = 0.3");
    }
    double weight(const char* table, const char* column, int index = 7) {
        return number(std::string("SELECT ") + column + " FROM " + table + " WHERE SelectableIndex = " +
                      std::to_string(index));
    }
    static std::string comp(const std::string& index, double pop, double fuel, double perf, double lux,
                            double costs) {
        return "<comp selectionIndex=\"" + index + "\" popindex=\"" + std::to_string(pop) + "\" aiPopFuel=\"" +
               std::to_string(fuel) + "\" aiPopPerformance=\"" + std::to_string(perf) + "\" aiPopLuxury=\"" +
               std::to_string(lux) + "\" aiPopCosts=\"" + std::to_string(costs) + "\"/>";
    }

    // The ten tables as they stand, kept aside to compare with or to go back to.
    void keep(const std::string& prefix) {
        for (const char* t : kTables) {
            exec(std::string("DROP TABLE IF EXISTS temp.") + prefix + t);
            exec(std::string("CREATE TEMP TABLE ") + prefix + t + " AS SELECT * FROM " + t);
        }
    }
    void restore(const std::string& prefix) {
        for (const char* t : kTables) {
            exec(std::string("DELETE FROM ") + t);
            exec(std::string("INSERT INTO ") + t + " SELECT * FROM " + prefix + t);
        }
    }
    // Rows of the tables that differ from the kept ones (each side's extra rows, as their index).
    std::vector<std::string> differences(const std::string& prefix) {
        std::vector<std::string> out;
        for (const char* t : kTables) {
            const std::string now = std::string("SELECT * FROM ") + t, kept = "SELECT * FROM " + prefix + t;
            for (const std::string& r : column("SELECT SelectableIndex FROM (" + now + " EXCEPT " + kept +
                                                 ") UNION ALL SELECT SelectableIndex FROM (" + kept + " EXCEPT " + now + ")"))
                out.push_back(std::string(t) + ": " + r);
        }
        return out;
    }

    // Runs the catch-up both ways from the tables as they stand: year by year as the month end
    // does, and replayed in memory; the two must leave every value bit for bit the same.
    void expectReplayEqualsYearByYear(const std::vector<int>& years) {
        keep("start_");
        for (int y : years) {
            gd->interpolateAIComponentSelectionData(y);
            gd->updateAIComponentSelectionValues();
        }
        keep("yearly_");
        restore("start_");
        gd->replayAIComponentSelectionYears(years);
        EXPECT_EQ(differences("yearly_"), std::vector<std::string>{});
        EXPECT_GT(number("SELECT COUNT(*) FROM temp.start_FuelComponents"), 0);
    }

    static std::vector<int> yearsTo(int first, int start) {
        std::vector<int> years;
        for (int y = first; y < start; ++y) years.push_back(y);
        years.push_back(start);
        return years;
    }
};

}  // namespace

TEST_F(ComponentPreferences, StartingSetThenLinearChangesToTheNextKeyYear) {
    content("ComponentStartingPopularity.xml",
            "<StartingPops><year y=\"1900\">" + comp("7", 0.5, 0.2, 0.4, 0.1, 0.6) +
                "<comp selectionIndex=\"7\" popindex=\"0.9\"/></year>"  // lacks attributes: skipped
                "<year y=\"1910\">" + comp("012", 0.1, 0.1, 0.1, 0.1, 0.1) + "</year>"
                "<year y=\"1920\">" + comp("7", 0.9, 0.6, 0.0, 0.1, 0.8) + "</year></StartingPops>");
    gd->currentYear = 1900;
    gd->computeYearFactors();
    gd->fillAIComponentSelectionData();
    for (const char* t : kTables) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(weight(t, "aiPopFuel"), 0.2, 1e-9);
        EXPECT_NEAR(weight(t, "aiPopPerformance"), 0.4, 1e-9);
        EXPECT_NEAR(weight(t, "aiPopLuxury"), 0.1, 1e-9);
        EXPECT_NEAR(weight(t, "aiPopCosts"), 0.6, 1e-9);
        EXPECT_NEAR(weight(t, "popindex"), 0.5, 1e-9);
    }
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues"), 0.5, 1e-9);

    // December 1900: the changes lead to the 1920 values over 20 years ("012" is not "7").
    gd->interpolateAIComponentSelectionData(1900);
    for (const char* t : kTables) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(weight(t, "aiPopFuelChange"), (0.6 - 0.2) / 20, 1e-9);
        EXPECT_NEAR(weight(t, "aiPopPerformanceChange"), (0.0 - 0.4) / 20, 1e-9);
        EXPECT_NEAR(weight(t, "aiPopLuxuryChange"), 0.0, 1e-9);
        EXPECT_NEAR(weight(t, "aiPopCostsChange"), (0.8 - 0.6) / 20, 1e-9);
        EXPECT_NEAR(weight(t, "popindexChange"), (0.9 - 0.5) / 20, 1e-9);
    }
    gd->updateAIComponentSelectionValues();
    gd->updateAIComponentSelectionValues();
    EXPECT_NEAR(weight("GearsComponents", "aiPopFuel"), 0.2 + 2 * 0.02, 1e-9);
    EXPECT_NEAR(weight("LayoutComponents", "aiPopPerformance"), 0.4 - 2 * 0.02, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues"), 0.5 + 2 * 0.02, 1e-9);

    // The last key year and a year without an element leave the changes as they were.
    gd->interpolateAIComponentSelectionData(1920);
    gd->interpolateAIComponentSelectionData(1905);
    EXPECT_NEAR(weight("ValveComponents", "aiPopCostsChange"), 0.01, 1e-9);
}

// Each component's weights reach every table that has rows of its index, whichever tables
// those are, and no row of another index.
TEST_F(ComponentPreferences, AComponentsWeightsReachEveryTableHoldingItsIndex) {
    for (const char* t : {"ValveComponents", "GearsComponents", "ChassisFrameComponents"})
        exec(std::string("INSERT INTO ") + t + " (SelectableIndex) VALUES (8)");
    content("ComponentStartingPopularity.xml", "<StartingPops><year y=\"1900\">" + comp("7", 0.5, 0.2, 0.4, 0.1, 0.6) +
                                                   comp("8", 0.3, 0.7, 0.2, 0.9, 0.4) + "</year></StartingPops>");
    gd->currentYear = 1900;
    gd->computeYearFactors();
    gd->fillAIComponentSelectionData();
    struct Case {
        const char* table;
        int index;
        double fuel, luxury;
    } cases[] = {{"ValveComponents", 8, 0.7, 0.9},        {"GearsComponents", 8, 0.7, 0.9},
                 {"ChassisFrameComponents", 8, 0.7, 0.9}, {"ValveComponents", 7, 0.2, 0.1},
                 {"LayoutComponents", 7, 0.2, 0.1},       {"FuelComponents", 7, 0.2, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.index));
        EXPECT_NEAR(weight(c.table, "aiPopFuel", c.index), c.fuel, 1e-9);
        EXPECT_NEAR(weight(c.table, "aiPopLuxury", c.index), c.luxury, 1e-9);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM LayoutComponents WHERE SelectableIndex = 8"), 0);
}

TEST_F(ComponentPreferences, SameYearLaterKeyCountsAsOneYear) {
    content("ComponentStartingPopularity.xml",
            "<StartingPops><year y=\"1930\">" + comp("7", 0.5, 0.2, 0.4, 0.1, 0.6) + "</year><year y=\"1930\">" +
                comp("7", 0.8, 0.2, 0.4, 0.1, 0.6) + "</year></StartingPops>");
    gd->interpolateAIComponentSelectionData(1930);
    EXPECT_NEAR(weight("SuspensionComponents", "popindexChange"), (0.8 - 0.5) / 1, 1e-9);
}

TEST_F(ComponentPreferences, FuelFloorAndLinkedFuels) {
    content("ComponentStartingPopularity.xml", "<StartingPops/>");
    exec("INSERT INTO FuelComponents (SelectableIndex, Year, Death, PopLink, PopularityValues, aiPopFuel) VALUES "
         "(8, 1900, 2000, -1, 0.003, -0.01), (9, 1900, 2000, -1, 0.0051, 0), (20, 1900, 2000, 1, 0.2, 0),"
         "(21, 1990, 2000, 1, 0.6, 0), (22, 1990, 2000, 2, 0.7, 0)");
    gd->currentYear = 1950;
    gd->computeYearFactors();
    gd->updateAIComponentSelectionValues();
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 8), 0.005, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 9), 0.0051, 1e-9);  // just above the floor: kept
    EXPECT_NEAR(weight("FuelComponents", "aiPopFuel", 8), -0.01, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 20), 0.2, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 21), 0.2, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 22), 0.7, 1e-9);  // no member alive
}

// A linked fuel counts in its group from its first year to its last, both included (1950 here):
// each group's largest popularity among the members alive goes to all of them.
TEST_F(ComponentPreferences, LinkedFuelsCountFromTheirFirstToTheirLastYear) {
    content("ComponentStartingPopularity.xml", "<StartingPops/>");
    exec("INSERT INTO FuelComponents (SelectableIndex, Year, Death, PopLink, PopularityValues) VALUES "
         "(30, 1950, 2000, 5, 0.4), (31, 1900, 2000, 5, 0.1),"   // born this year: alive, 0.4
         "(40, 1900, 1950, 6, 0.8), (41, 1900, 2000, 6, 0.3),"   // ends this year: alive, 0.8
         "(50, 1951, 2000, 7, 0.9), (51, 1900, 2000, 7, 0.2),"   // born next year: not yet, 0.2
         "(60, 1900, 1949, 8, 0.9), (61, 1900, 2000, 8, 0.25)");  // ended last year: gone, 0.25
    gd->currentYear = 1950;
    gd->computeYearFactors();
    const struct {
        int index;
        double popularity;
    } rows[] = {{30, 0.4}, {31, 0.4}, {40, 0.8}, {41, 0.8}, {50, 0.2}, {51, 0.2}, {60, 0.25}, {61, 0.25}};
    keep("start_");
    for (const bool replay : {false, true}) {
        restore("start_");
        if (replay)
            gd->replayAIComponentSelectionYears({1950});
        else
            gd->updateAIComponentSelectionValues();
        for (const auto& row : rows)
            EXPECT_NEAR(weight("FuelComponents", "PopularityValues", row.index), row.popularity, 1e-9)
                << row.index << (replay ? " replayed" : " yearly");
    }
}

// A file that does not parse, or is not there at all: each reader logs it and writes
// nothing, and the game goes on.
TEST_F(ComponentPreferences, MalformedFileWritesNothing) {
    const struct {
        bool present;
        const char* fillLog;
        const char* interpolateLog;
    } cases[] = {{false, "ComponentStartingPopularity: the file could not be opened",  // before it is written
                  "ComponentStartingPopularity: the file could not be opened"},
                 {true, "RapidXML Error, gd fillAIComponentSelectionData Exception ERROR: ",
                  "RapidXML Error, gd interpolateAIComponentSelectionData Exception ERROR: "}};
    gd->currentYear = 1900;
    gd->computeYearFactors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present ? "malformed" : "missing");
        log.clear();
        if (c.present) content("ComponentStartingPopularity.xml", "<StartingPops><year y=\"1900\">");
        gd->interpolateAIComponentSelectionData(1900);
        EXPECT_TRUE(logged(c.interpolateLog));
        log.clear();
        gd->fillAIComponentSelectionData();
        EXPECT_TRUE(logged(c.fillLog));
        gd->replayAIComponentSelectionYears({1900, 1901});
        EXPECT_NEAR(weight("ChassisFrameComponents", "aiPopFuel"), 0.01, 1e-9);
        EXPECT_NEAR(weight("FuelComponents", "PopularityValues"), 0.3, 1e-9);
        EXPECT_NEAR(weight("GearsComponents", "popindexChange"), 0.0, 1e-9);
    }
}

// Window messages while the file is read: one before the parse and one after it (none after a
// failed parse), one for each year element the interpolation looks at up to the year's own (all
// of them when none matches), and a last one on the way out. A failing write stops the
// interpolation before that last one; the starting set still pumps it.
TEST_F(ComponentPreferences, OneWindowMessageForEachYearElementLookedAt) {
    const std::string years = "<StartingPops><year y=\"1900\">" + comp("7", 0.5, 0.2, 0.4, 0.1, 0.6) +
                              "</year><year y=\"1910\">" + comp("7", 0.6, 0.2, 0.4, 0.1, 0.6) +
                              "</year><year y=\"1910\"/><year y=\"1920\">" + comp("7", 0.7, 0.2, 0.4, 0.1, 0.6) +
                              "</year></StartingPops>";
    const std::string malformed = "<StartingPops><year y=\"1900\">";
    const struct {
        const std::string& file;
        int year;  // 0: the starting set
        int pumps;
        const char* failing = nullptr;  // a column whose write fails in the last table
    } cases[] = {{years, 1900, 2 + 1 + 1}, {years, 1910, 2 + 2 + 1}, {years, 1915, 2 + 4 + 1},
                 {years, 0, 2 + 1},        {malformed, 1900, 1 + 1}, {malformed, 0, 1 + 1},
                 {years, 1900, 2 + 1, "aiPopFuelChange"}, {years, 0, 2 + 1, "aiPopFuel"}};
    gd->currentYear = 1900;
    gd->computeYearFactors();
    int pumped = 0;
    os::setWindowMessagePump([&] { ++pumped; });
    for (const auto& c : cases) {
        content("ComponentStartingPopularity.xml", c.file);
        exec("DROP TRIGGER IF EXISTS writeFails");
        if (c.failing)
            exec(std::string("CREATE TRIGGER writeFails BEFORE UPDATE OF ") + c.failing +
                 " ON GearsComponents BEGIN SELECT RAISE(ABORT, 'the write fails'); END");
        log.clear();
        pumped = 0;
        if (c.year) gd->interpolateAIComponentSelectionData(c.year);
        else gd->fillAIComponentSelectionData();
        EXPECT_EQ(pumped, c.pumps) << (&c.file == &years ? "years " : "malformed ") << c.year << " "
                                   << (c.failing ? c.failing : "");
        if (c.failing) EXPECT_TRUE(logged("Exception Occured"));
    }
    os::setWindowMessagePump(nullptr);
}

// A database error is logged under the operation's own text, with no line break before it,
// whether the years are caught up one by one or in memory.
TEST_F(ComponentPreferences, DatabaseErrorsAreLoggedUnderTheOperationsText) {
    content("ComponentStartingPopularity.xml", "<StartingPops><year y=\"1900\">" + comp("7", 0.5, 0.2, 0.4, 0.1, 0.6) +
                                                   "</year><year y=\"1910\">" + comp("7", 0.7, 0.2, 0.4, 0.1, 0.6) +
                                                   "</year></StartingPops>");
    gd->currentYear = 1900;
    gd->computeYearFactors();
    exec("DROP TABLE GearsComponents");
    auto startsWith = [&](const std::string& head) {
        for (const std::string& m : log)
            if (m.rfind(head, 0) == 0) return true;
        return false;
    };
    gd->fillAIComponentSelectionData();
    gd->interpolateAIComponentSelectionData(1900);
    gd->updateAIComponentSelectionValues();
    EXPECT_TRUE(startsWith("Exception Occured fillAIComponentSelectionData.\n"));
    EXPECT_TRUE(startsWith("Exception Occured interpolateAIComponentSelectionData.\n"));
    EXPECT_TRUE(startsWith("Exception Occured updateAIComponentSelectionValues.\n"));
    log.clear();
    gd->replayAIComponentSelectionYears({1900, 1901});
    EXPECT_TRUE(startsWith("Exception Occured interpolateAIComponentSelectionData.\n"));
}

// A year element without its year is no later key year: the change leads to the next key
// year that has one (0.02 a year over 10 years), never to a year 0 that turns it backwards.
TEST_F(ComponentPreferences, AYearWithoutItsYearIsNoLaterKeyYear) {
    content("ComponentStartingPopularity.xml",
            "<StartingPops><year y=\"1900\">" + comp("7", 0.5, 0.2, 0.4, 0.1, 0.6) + "</year><year>" +
                comp("7", 0.9, 0.2, 0.4, 0.1, 0.6) + "</year><year y=\"1910\">" + comp("7", 0.7, 0.2, 0.4, 0.1, 0.6) +
                "</year></StartingPops>");
    gd->interpolateAIComponentSelectionData(1900);
    EXPECT_NEAR(weight("InductionComponents", "popindexChange"), (0.7 - 0.5) / 10, 1e-9);
    EXPECT_TRUE(logged("ComponentStartingPopularity: a year element lacks \"y\"; it is no key year"));
}

// Every rule of the file meets the replay: a comp lacking attributes, an index written
// "012", a later key year of the same year, a NULL weight, the fuel floor, links alive,
// unborn and all NULL, and a fractional link the evening reads as its whole number.
TEST_F(ComponentPreferences, NewGameCatchUpInMemoryEqualsYearByYear) {
    exec("INSERT INTO ChassisFrameComponents (SelectableIndex, aiPopLuxury) VALUES (8, NULL), (12, 0.4)");
    exec("INSERT INTO GearsComponents (SelectableIndex) VALUES (NULL)");
    exec("INSERT INTO FuelComponents (SelectableIndex, Year, Death, PopLink, PopularityValues) VALUES "
         "(8, 1900, 2000, -1, 0.003), (20, 1900, 2000, 1, 0.2), (21, 1930, 2000, 1, 0.6), (22, 1900, 2000, 2, NULL),"
         "(23, 1900, 2000, 2, NULL), (24, 1900, 2000, 3.5, 0.9), (25, 1900, 2000, 3, 0.1), (26, NULL, 2000, 4, 0.5),"
         "(30, 1900, 2000, -1, 0.0045)");
    content("ComponentStartingPopularity.xml",
            "<StartingPops><year y=\"1900\">" + comp("7", 0.5, 0.2, 0.4, 0.1, 0.6) + comp("8", 0.01, 0.3, 0.3, 0.3, 0.3) +
                comp("20", 0.2, 0.1, 0.1, 0.1, 0.1) + comp("24", 0.1, 0.1, 0.1, 0.1, 0.1) +
                "<comp selectionIndex=\"12\" popindex=\"0.9\"/></year>"
                "<year y=\"1910\">" + comp("012", 0.1, 0.1, 0.1, 0.1, 0.1) +
                "<comp selectionIndex=\"8\" popindex=\"0.9\"/>" + comp("12", 0.3, 0.3, 0.3, 0.3, 0.3) + "</year>"
                "<year y=\"1920\">" + comp("7", 0.9, 0.6, 0.0, 0.1, 0.8) + comp("8", -0.4, 0.1, 0.9, 0.2, 0.1) +
                comp("20", 0.0001, 0.1, 0.1, 0.1, 0.1) + comp("21", 0.7, 0.2, 0.2, 0.2, 0.2) + "</year>"
                "<year y=\"1920\">" + comp("7", 0.3, 0.3, 0.3, 0.3, 0.3) + "</year>"
                "<year>" + comp("7", 0.3, 0.3, 0.3, 0.3, 0.3) + "</year>"
                "<year y=\"1940\">" + comp("7", 0.1, 0.2, 0.3, 0.4, 0.5) + comp("24", 0.2, 0.1, 0.1, 0.1, 0.1) +
                "</year></StartingPops>");
    gd->currentYear = 1935;
    gd->computeYearFactors();
    gd->fillAIComponentSelectionData();
    expectReplayEqualsYearByYear(yearsTo(1899, 1935));
    // A weight SQL would read as text is replayed by the statements themselves.
    exec("UPDATE SuspensionComponents SET aiPopCosts = 'high' WHERE SelectableIndex = 7");
    expectReplayEqualsYearByYear(yearsTo(1915, 1925));
}

// The shipped catalogue and starting popularity, caught up from the first year of the turn
// events to a start in 2000.
TEST_F(ComponentPreferences, ShippedWorldCatchUpInMemoryEqualsYearByYear) {
    for (const char* file : {"Components.xml", "RacingSeries.xml", "EngineContracts.xml",
                             "ComponentStartingPopularity.xml"}) {
        std::ifstream in(std::string(VT_CONTENT_SCRIPTS) + "/" + file, std::ios::binary);
        content(file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    for (const char* t : kTables) exec(std::string("DELETE FROM ") + t);
    gd->currentYear = 2000;
    gd->computeYearFactors();
    ASSERT_TRUE(gd->parseComponents()) << (log.empty() ? std::string() : log.back());
    gd->fillAIComponentSelectionData();
    expectReplayEqualsYearByYear(yearsTo(1899, 2000));
    EXPECT_GT(number("SELECT COUNT(*) FROM FuelComponents WHERE PopLink <> -1"), 0);
}
