// A rival's search for another company's component: the offers it may take, its own copy
// found again, the buyer's own engines left out, and platform sharing within its group.
#include "data/testing/CatalogueFixture.h"

namespace {

class RivalDesignPurchases : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        company(1, "Buyer", 1), company(2, "Seller", 1), company(3, "Parent", 1);
        exec("UPDATE CompanyList SET ACTIVE = 1, STOCKS_ISSUED = 1000");
        // Offers priced far below the market average, so the drawn limit lets them through.
        gd->averageComponentPrices[0] = gd->averageComponentPrices[3] = gd->averageComponentPrices[6] = 100000;
        gd->averageComponentPrices[1] = gd->averageComponentPrices[4] = gd->averageComponentPrices[7] = 100000;
        gd->averageComponentPrices[2] = gd->averageComponentPrices[5] = gd->averageComponentPrices[8] = 100000;
        gd->computeYearFactors();
    }
    void engine(int id, int company, int overall, int sellcost, int year = 1948) {
        exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, overallRating, yearbuilt, sellcost, ForSaleFee, "
             "length, width, hp, unitcost, finDate, engineFuelEco, enginePower, engineReliability, Rating_Smooth) VALUES (" +
             std::to_string(id) + ", " + std::to_string(company) + ", 1, " + std::to_string(overall) + ", " +
             std::to_string(year) + ", " + std::to_string(sellcost) + ", 10, 50, 50, 100, 10, 0, 50, 50, 50, 50)");
    }
    CarTypeRecord type() {
        CarTypeRecord t;
        t.Rating_Power = 0.1f, t.WealthIndex = 6;
        return t;
    }
};

}  // namespace

TEST_F(RivalDesignPurchases, EngineLicenceTakesTheBestOfferOfAnotherCompany) {
    engine(1, 1, 90, 50);   // the buyer's own: never taken
    engine(2, 2, 60, 50);   // another company's offer
    engine(3, 2, 20, 50);   // rated too low
    engine(4, 2, 90, 0);    // not offered
    engine(5, 2, 90, 50, 1940);  // too old (seven-year window)
    EngineRecord e = gd->AIBuyEngineDesign(100, 100, type(), 1, true, false);
    EXPECT_EQ(e.engineId, 2);
    EXPECT_EQ(e.yearBuilt, 1948);
    // Once the buyer holds a licensed copy, that copy comes back with its year negated.
    engine(6, 1, 60, 0);
    exec("UPDATE EngineInfo SET RoyalityModel = 2 WHERE Engine_ID = 6");
    e = gd->AIBuyEngineDesign(100, 100, type(), 1, true, false);
    EXPECT_EQ(e.engineId, 6);
    EXPECT_EQ(e.yearBuilt, -1948);
    // A bay too small for every offer finds nothing.
    EXPECT_EQ(gd->AIBuyEngineDesign(40, 100, type(), 1, true, false).engineId, -1);
}

TEST_F(RivalDesignPurchases, PlatformSharingStaysWithinTheGroup) {
    engine(2, 2, 60, 0);
    engine(3, 3, 60, 0);
    EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, false, true).engineId, -1);  // no linked company
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (3, 1, 600)");
    EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, false, true).engineId, 3);
}

TEST_F(RivalDesignPurchases, EachKindKeepsToItsYearWindow) {
    // In 1950 a bought design must be newer than 1950 - 10 (chassis), 1950 - 7 (engine) or 1950 - 5
    // (gearbox); platform sharing takes designs newer than 1950 - 5. A better design just too old
    // stands beside a worse one just young enough (ratings 30 apart beat the random term of 14 or 19).
    gd->currentYear = 1950;
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Overall, YearBuilt, RebadgeSellPrice, ChassisLengthCM) "
         "VALUES (1, 2, 1, 90, 1940, 10, 120), (2, 2, 1, 60, 1941, 10, 120)");
    EXPECT_EQ(gd->AIBuyChassisDesign(CarTypeRecord{}, 1, false, false).chassisId, 2);
    engine(1, 2, 90, 50, 1943);
    engine(2, 2, 60, 50, 1944);
    EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, true, false).engineId, 2);
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, OverallRating, YearBuilt, RebadgeSellPrice) VALUES "
         "(1, 2, 1, 90, 1945, 10), (2, 2, 1, 60, 1946, 10)");
    EXPECT_EQ(gd->AIBuyGearboxDesign(CarTypeRecord{}, 1, false, false).gearboxId, 2);
    // Platform sharing takes the lowest rating: 40 of 1945 is too old, 80 of 1946 is taken.
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (3, 1, 600)");
    engine(3, 3, 40, 0, 1945);
    engine(4, 3, 80, 0, 1946);
    EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, false, true).engineId, 4);
}

TEST_F(RivalDesignPurchases, ChassisPurchaseKeepsToTheLengthWindow) {
    // A type with every weight 0: the window is 0 to 150, both ends excluded.
    for (int len : {150, 120})
        exec("INSERT INTO ChassisInfo (Company_ID, Status, Overall, YearBuilt, RebadgeSellPrice, ChassisLengthCM) "
             "VALUES (2, 1, 50, 1948, 10, " + std::to_string(len) + ")");
    const ChassisRecord c = gd->AIBuyChassisDesign(CarTypeRecord{}, 1, false, false);
    EXPECT_EQ(c.lengthCM, 120);
}

namespace {

class RivalVehicleLicence : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        company(1, "Buyer's Motors", 1), company(2, "Seller", 1);
        exec("UPDATE CompanyList SET ACTIVE = 1, OWNER_ID = ID, FUNDS_ONHAND = 100000, COST_TURN_RND = 0, "
             "INCOME_DESIGN = 0");
        exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, BaseName, Trim, CarType, Status, Completion_Time, "
             "CarTypeRating, unitcost, sellprice, ForSaleFee, RebadgeSellPrice, Rating_Overall) VALUES "
             "(57, 2, 'Arrow', 'Arrow', 'Seller', 'Sedan', 1, 0, 50, 4000, 600, 20000, 9000, 61)");
        gd->averageVehiclePrices["Sedan"] = {100000, 100000, 100000};
    }
    std::string row(const std::string& columns, const std::string& where) {
        return value("SELECT " + columns + " FROM " + where);
    }
};

}  // namespace

TEST_F(RivalVehicleLicence, LicenceMovesTheFeeAndMakesARoyaltyCopy) {
    const std::int64_t id = gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false);
    ASSERT_GT(id, 0);
    const std::string copy = std::to_string(id);
    EXPECT_EQ(row("Company_ID || '/' || unitcost || '/' || RoyalityComp || '/' || RoyalityPayment || '/' || "
                  "RoyalityModel || '/' || Rating_Overall || '/' || Trim",
                  "CarInfo WHERE Car_ID = " + copy),
              "1/4600/2/600/57/61/Buyer's Motors");
    EXPECT_EQ(row("FUNDS_ONHAND || '/' || COST_TURN_RND", "CompanyList WHERE ID = 1"), "80000/20000");
    EXPECT_EQ(row("FUNDS_ONHAND || '/' || INCOME_DESIGN", "CompanyList WHERE ID = 2"), "120000/20000");
    // Design 57 is never taken again, by any mode.
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false), -1);
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, false, 30, false), -1);
}

TEST_F(RivalVehicleLicence, UnitPurchaseOpensASupplyContract) {
    const std::int64_t id = gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, false, 30, false);
    ASSERT_GT(id, 0);
    const std::string copy = std::to_string(id);
    EXPECT_EQ(row("CompID || '/' || ProjectID || '/' || UnitID || '/' || UnitPrice || '/' || UnitsNeeded || '/' || "
                  "UnitsMovedMonth || '/' || UnitsNeededPerMonth || '/' || FailureFlags || '/' || CustomerName",
                  "ContractsGranted"),
              "2/-" + copy + "/57/9000/30/2/2/3/Buyer's Motors");
    EXPECT_EQ(row("unitcost || '/' || RebadgeBuyPrice || '/' || RebadgeBuyerPartID || '/' || RebadgeBuyFromCompID",
                  "CarInfo WHERE Car_ID = " + copy),
              "9000/9000/57/2");
    EXPECT_EQ(row("FUNDS_ONHAND", "CompanyList WHERE ID = 1"), "100000");  // no fee on a purchase
}

TEST_F(RivalVehicleLicence, NothingWithoutAMarqueOrPricesForTheType) {
    EXPECT_EQ(gd->aiLicenseCar(1, "Truck", CarTypeRecord{}, true, 0, false), -1);
    exec("UPDATE CompanyList SET ACTIVE = -1 WHERE ID = 1");
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false), -1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo"), "1");
    EXPECT_EQ(row("FUNDS_ONHAND", "CompanyList WHERE ID = 2"), "100000");
}
