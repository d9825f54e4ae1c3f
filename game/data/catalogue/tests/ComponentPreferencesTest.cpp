// The rivals' component preference weights: starting set, yearly changes between key years,
// the yearly update with the fuel floor, and linked fuels sharing one popularity.
#include <string>

#include "data/testing/CatalogueFixture.h"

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
         "(8, 1900, 2000, -1, 0.003, -0.01), (20, 1900, 2000, 1, 0.2, 0), (21, 1990, 2000, 1, 0.6, 0),"
         "(22, 1990, 2000, 2, 0.7, 0)");
    gd->currentYear = 1950;
    gd->computeYearFactors();
    gd->updateAIComponentSelectionValues();
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 8), 0.005, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "aiPopFuel", 8), -0.01, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 20), 0.2, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 21), 0.2, 1e-9);
    EXPECT_NEAR(weight("FuelComponents", "PopularityValues", 22), 0.7, 1e-9);  // no member alive
}

TEST_F(ComponentPreferences, MalformedFileWritesNothing) {
    content("ComponentStartingPopularity.xml", "<StartingPops><year y=\"1900\">");
    gd->interpolateAIComponentSelectionData(1900);
    gd->fillAIComponentSelectionData();
    EXPECT_TRUE(logged("RapidXML Error, gd interpolateAIComponentSelectionData Exception ERROR: "));
    EXPECT_TRUE(logged("RapidXML Error, gd fillAIComponentSelectionData Exception ERROR: "));
    EXPECT_NEAR(weight("ChassisFrameComponents", "aiPopFuel"), 0.01, 1e-9);
}
