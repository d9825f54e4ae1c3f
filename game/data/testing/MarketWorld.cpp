/*
 * Builds a market with fixed, known figures on top of the game that the base fixture makes, so
 * that a test can work out expected results by hand. SetUp must run first: it opens the game,
 * empties the market tables and inserts the shared rows the helpers rely on. The helpers car,
 * branch, offer, line and storage then each add one row, and a test ties the rows together through
 * the ids it picks. Their SQL text goes through sql(), which hands it to the game's database one
 * statement at a time.
 */
#include "data/testing/MarketWorld.h"

#include <sqlite3.h>

void MarketWorld::SetUp() {
    DataFixture::SetUp();
    // On failure ASSERT_TRUE leaves SetUp at once, and googletest then skips the test body, so no
    // test runs on a half-built world.
    ASSERT_TRUE(makeGame("Market", 1950, 0));
    gd->currentYear = 1950;
    gd->currentTurn = 6;
    // Whatever rows the new game holds in these tables go first, so the ids used below and by the
    // helpers, such as company 0 and 1, do not clash with them, and a total over a table counts
    // just the rows a test added.
    sql("DELETE FROM CompanyList; DELETE FROM CarTypes; DELETE FROM BranchInfo; DELETE FROM FactoryInfo; "
        "DELETE FROM CarInfo; DELETE FROM CarDistro; DELETE FROM CarManufactor; DELETE FROM ReserveStorage; "
        "DELETE FROM Marketing; DELETE FROM Strike; DELETE FROM UsedVehicleLists; DELETE FROM UsedVehicleSoldThisMonth; DELETE FROM Loans; DELETE FROM Bonds; "
        "DELETE FROM Researching; DELETE FROM MiscExpenditures; DELETE FROM RacingBudget; DELETE FROM StockOwnership; "
        "DELETE FROM ContractsGranted; DELETE FROM EmployeeBenefitsMonthly; DELETE FROM DelayedActions;");
    // There is no WHERE, so all cities get the same figures and city alone makes no difference in
    // these columns. A government of 1 also means that unfilledContractDemand counts production
    // lines there in full.
    sql("UPDATE CitiesInfo SET City_POPULATION = 2000000, City_CAP = 4000, City_ECOGROWTH = 1.0, City_GAS = 1, "
        "City_INF = 40, City_GOVERN = 1, City_BuyerRate = 1, City_TAX = 0.1, City_WAGE = 20");
    for (const char* key : {"Current_GlobalBuyRate", "Current_GlobalGasRate", "Current_GlobalInterestRate"})
        gd->writeGameInfo(key, "1.0");
    // The two companies differ only in id, name and owner; both have their headquarters in city 2.
    // Company 0 must stay the player, because the contract reports select the player's rows by id
    // 0.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK, SKILL_ADMIN, SKILL_MARKETING, ADMIN_WAGES, FUNDS_ONHAND) VALUES "
        "(0, 'Player Motors', 1, 0, 2, 50, 50, 10, 50, 50, 20, 10, 100000), "
        "(1, 'Rival Works', 1, 1, 2, 50, 50, 10, 50, 50, 20, 10, 100000)");
    // The name 'Sedan' is repeated as plain text in the used-vehicle row below and in car() and
    // offer(), so a renamed type has to change in all of these places.
    sql("INSERT INTO CarTypes (IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, "
        "Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, WealthIndex, NApop, EUpop, SApop, AFpop, ASpop, "
        "AUpop, PopularityValue) VALUES (1, 'Sedan', 0.5, 0.5, 0.3, 0.5, 0.5, 0.5, 0.2, 0.5, 3, 0.3, 0.3, 0.3, 0.3, 0.3, "
        "0.3, 0.3)");
    sql("INSERT INTO UsedVehicleSoldThisMonth (CarType, Units) VALUES ('Sedan', 7)");
    // The player advertises in city 2 through every medium, so each medium's weight counts:
    // 1 + 1.1 + 1.3 + 1.3 + 1.2 + 2 + 10 x 0.1 + 5 x 0.1 + 2 = 11.4, a strength of 11.4 / 9.
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperEfficency, BillboardsEfficency, MagsEfficency, "
        "SportsEfficency, EventsEfficency, RadioEfficency, TVEfficency, InternetEfficency, MiscEfficency) VALUES "
        "(1, 0, 2, 1, 1, 1, 1, 1, 1, 0.1, 0.1, 1)");
    // The existing fuel rows are kept and made equally popular, so the Petrol of engine 1 has no
    // lead over another fuel.
    sql("UPDATE FuelComponents SET PopularityValues = 1");
    // These tables are emptied so that id 1 is free in each. car() and line() write chassis,
    // engine and gearbox 1 into their rows, so a rival's car is also built from these parts of
    // company 0.
    sql("DELETE FROM ChassisInfo; DELETE FROM EngineInfo; DELETE FROM GearboxInfo;");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, SUS_Stability, SUS_Comfort, SUS_Performance, "
        "SUS_Braking, SUS_Durability, TECH_Materials, TECH_Tech, YearBuilt, Status, Unit_Manu_Cost) VALUES "
        "(1, 0, 'Frame', 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1948, 1, 100)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, slider_eco, slider_materials, slider_tech, "
        "slider_compoenents, Rating_Smooth, yearbuilt, Fueltype, Status, unitcost) VALUES "
        "(1, 0, 'Six', 0.5, 0.5, 0.5, 0.5, 50, 1948, 'Petrol', 1, 100)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Tech_Material, Tech_Parts, Tech_Tech, Tech_Techniques, "
        "GearboxType, YearBuilt, Status, Manu_Cost) VALUES (1, 0, 'Box', 0.5, 0.5, 0.5, 0.5, 'Manual', 1948, 1, 100)");
}

// The one rating fills all ten Rating_ columns, so two cars differ only in id, name, company,
// rating, unit cost and status. Car 3 is named 'Model3' with trim 'T' and year 1949, and
// Completion_Time 0 leaves no design work to do. For contract renewals, a rating of 16 or more
// counts as good, and the design counts as young through 1960, since 1949 + 12 must be above the
// current year.
void MarketWorld::car(int id, int company, int rating, int unitCost, int status) {
    std::string r = std::to_string(rating);
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
        "Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, "
        "Rating_Quality, Rating_Dependability, Rating_Overall, Spec_TopSpeed, unitcost, VehicleImg, YearBuilt, "
        "Scroll_InteriorStyle, Scroll_InteriorLux, Scroll_InteriorComf, Scroll_InteriorTech, Scroll_MatMatQual, "
        "Scroll_MatMatInterQual, Scroll_MatManuTech, Status, Completion_Time, sold_this_month, sold_last_month, "
        "year_to_date) VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", " + std::to_string(company) +
        ", 'Model" + std::to_string(id) + "', 'T', 1, 1, 1, 'Sedan', " + r + ", " + r + ", " + r + ", " + r + ", " + r +
        ", " + r + ", " + r + ", " + r + ", " + r + ", " + r + ", 200, " + std::to_string(unitCost) +
        ", 1, 1949, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, " + std::to_string(status) + ", 0, 0, 0, 0)");
}

// The branch is fully staffed, 10 of 10 at morale 90, so branches made here differ only in id,
// company, city and range.
void MarketWorld::branch(int id, int company, int city, int maxDistance) {
    sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Current_Max_Employees, Employee_Moral, "
        "Current_Dealer, Sales_Resources, Focus, Employee_Wage, Monthly_Cost, MaxDistance) VALUES (" +
        std::to_string(id) + ", " + std::to_string(company) + ", " + std::to_string(city) +
        ", 10, 10, 90, 5, 0.5, 0.2, 10, 100, " + std::to_string(maxDistance) + ")");
}

// Nothing here checks that the branch and the car exist or that the city is the branch's own, so
// the caller has to pass ids that match. Sales counts start at 0, and the index comes back just as
// it was passed in.
int MarketWorld::offer(int index, int company, int branch, int city, int car, int price, int maxDistance) {
    sql("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, CarType, SellPrice, "
        "sold_location_lastmonth, Sold_This_Month, MaxDistance, LockDistance, RecycledSales) VALUES (" +
        std::to_string(index) + ", " + std::to_string(company) + ", " + std::to_string(city) + ", " +
        std::to_string(branch) + ", " + std::to_string(car) + ", 'Sedan', " + std::to_string(price) + ", 0, 0, " +
        std::to_string(maxDistance) + ", 0, 0)");
    return index;
}

// The parameters name the factory before the city and the reserve before the build, while the row
// has both pairs the other way round; keep this in mind when editing the VALUES. Only
// CurrentMonth_Build is set from build: MaxMonth_Build, which unfilledContractDemand reads for
// vehicles, is left at the table's default.
void MarketWorld::line(int index, int company, int factory, int city, int car, int reserve, int build) {
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Lines, Current_Employees, Max_Employees, CurrentMonth_Build, Unit_Cost, Wages, Moral, Reserve) "
        "VALUES (" + std::to_string(index) + ", " + std::to_string(company) + ", " + std::to_string(city) + ", " +
        std::to_string(factory) + ", " + std::to_string(car) + ", 1, 1, 1, 1, 10, 10, " + std::to_string(build) +
        ", 500, 10, 90, " + std::to_string(reserve) + ")");
}

// The city comes before the car in the parameters but after it in the row.
void MarketWorld::storage(int index, int company, int city, int car, int amount) {
    sql("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (" + std::to_string(index) + ", " +
        std::to_string(company) + ", " + std::to_string(car) + ", " + std::to_string(city) + ", " +
        std::to_string(amount) + ")");
}

// Cuts the text at each ';' that really ends a statement. In "UPDATE A SET x = 'a;b'; DELETE FROM
// B" the first ';' lies inside a text, so the piece is not complete and grows to the second one;
// the DELETE, which has no ';' of its own, runs as the rest after the loop.
void MarketWorld::sql(const std::string& statements) {
    size_t start = 0;
    for (size_t at = statements.find(';'); at != std::string::npos; at = statements.find(';', at + 1)) {
        // The piece must include its ';', because sqlite3_complete accepts only text that ends in
        // one.
        const std::string piece = statements.substr(start, at + 1 - start);
        if (!sqlite3_complete(piece.c_str())) continue;  // a ';' inside a text
        gd->statement().SqlStatement(piece);
        // The start moves only once a statement has run; after a skipped ';' it stays, so the next
        // piece still begins at the same statement.
        start = at + 1;
    }
    // After a closing ';' only blanks are left and nothing more runs. Just spaces and newlines
    // count as blank here, so a trailing tab would be sent on as a statement.
    if (statements.find_first_not_of(" \n", start) != std::string::npos)
        gd->statement().SqlStatement(statements.substr(start));
}
