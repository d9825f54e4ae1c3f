// A seeded world played for three months (market, production, shipping, strikes and
// morale), and a new game replaying city growth between city events. The figures were
// recorded from an earlier build of these operations: any rework of them must give the
// same world, money to the cent and stock and sales counts exactly.
#include "data/testing/MarketWorld.h"

namespace {

class SeededMonths : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->random().seed(7);
        gd->importTax = true;
        sql("DELETE FROM Marketing");  // the world was recorded without marketing
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
            "IMAGE_RACING, IMAGE_WORK, SKILL_ADMIN, SKILL_MARKETING, ADMIN_WAGES, ADMIN_MORAL, FUNDS_ONHAND) VALUES "
            "(2, 'Second Works', 1, 2, 3, 40, 60, 10, 50, 50, 20, 3, 45, 100000), "
            "(3, 'Third Works', 1, 3, 1, 60, 40, 30, 40, 50, 20, 30, 80, 100000)");
        sql("UPDATE CitiesInfo SET City_TAX = 0.1 + 0.15 * City_ID, City_WAGE = 15 + 5 * City_ID, "
            "City_POPULATION = 60000 + 40000 * City_ID");
        int carId = 0, branchId = 0, offerId = 0, lineId = 0, storageId = 0;
        for (int company = 0; company <= 3; ++company) {
            int firstBranch = branchId + 1;
            for (int city = 1; city <= 3; ++city) {
                branch(++branchId, company, city, 5001);
                sql("UPDATE BranchInfo SET Employee_Wage = " + std::to_string(4 + 7 * ((company + city) % 3)) +
                    ", Employee_Moral = " + std::to_string(35 + 20 * ((company * city) % 3)) +
                    " WHERE Branch_ID = " + std::to_string(branchId));
            }
            for (int d = 0; d < 3; ++d) {
                ++carId;
                car(carId, company, 45 + (carId * 11) % 40, 700 + 150 * d);
                for (int b = firstBranch; b <= branchId; ++b) {
                    int city = b - firstBranch + 1;
                    offer(++offerId, company, b, city, carId, 2200 + 400 * d + 150 * city + 50 * company,
                          d == 2 ? 150 : 5001);
                }
                line(++lineId, company, company + 1, 1 + (carId % 3), carId, 60 + 45 * d, 0);
                sql("UPDATE CarManufactor SET Wages = " + std::to_string(5 + 10 * d) + ", Moral = " +
                    std::to_string(40 + 20 * d) + " WHERE Index_ID = " + std::to_string(lineId));
                if (d != 1) storage(++storageId, company, 1 + ((carId + 1) % 3), carId, 10 + 5 * d);
            }
        }
        // One player offer served only from a listed district.
        sql("UPDATE CarDistro SET DistrictLock = 1, DistrictCityList = '2,3' WHERE Index_ID = 2");
        sql("UPDATE CarInfo SET RebadgeBuyInventory = 4 WHERE Car_ID IN (1, 5)");
    }

    void month() {
        gd->strikeTimer();
        gd->strikeChecker();
        gd->MoralProcessor();
        gd->etVehicleSales();
        std::vector<ProductionLineRecord> rivals, player;
        gd->getFactoryProductionLines(-3, rivals);
        gd->getFactoryProductionLines(0, player);
        for (auto& r : player) {
            r.monthBuild = 25;
            gd->buildPlayerCarsForMonth(r);
        }
        for (auto& r : rivals) gd->buildAICarsForMonth(20 + r.indexId % 7, r.indexId);
        gd->moveBuildToReserve();
        std::vector<CarDistroItem> list;
        gd->getCarsToBeShipped(list);
        gd->shipCarsToBranches(list);
        gd->aiProcessShipping();
        ++gd->currentTurn;
    }

    // Per company: transport cost (money, to the cent), units sold, possible sales,
    // import taxes, reserve and storage stock, and the rounded morale of its staff.
    std::string figures(int company) {
        const std::string c = std::to_string(company);
        return value("SELECT printf('%.2f', COST_TURN_TRANSPORT) FROM CompanyList WHERE ID = " + c) + " " +
               value("SELECT printf('%.2f', TOTAL(Transport_Cost)) || ' ' || TOTAL(Sold_This_Month) || ' ' || "
                     "TOTAL(Possible_Sales) || ' ' || printf('%.2f', TOTAL(Import_Taxes)) FROM CarDistro WHERE "
                     "Company_ID = " + c) + " " +
               value("SELECT TOTAL(Reserve) || ' ' || printf('%.4f', TOTAL(Moral)) FROM CarManufactor WHERE Company_ID = " +
                     c) + " " +
               value("SELECT TOTAL(Amount) FROM ReserveStorage WHERE CompanyID = " + c) + " " +
               value("SELECT printf('%.4f', TOTAL(Employee_Moral)) FROM BranchInfo WHERE Company_ID = " + c) + " " +
               value("SELECT printf('%.4f', ADMIN_MORAL) FROM CompanyList WHERE ID = " + c);
    }
};

TEST_F(SeededMonths, ThreeMonthsGiveTheRecordedWorld) {
    for (int m = 0; m < 3; ++m) month();
    std::vector<std::string> now;
    for (int company = 0; company <= 3; ++company) now.push_back(figures(company));
    now.push_back(value("SELECT COUNT(*) || ' ' || TOTAL(ReqWage) || ' ' || TOTAL(Strike) FROM Strike"));
    now.push_back(value("SELECT TOTAL(RebadgeBuyInventory) FROM CarInfo"));
    now.push_back(value("SELECT TOTAL(Units) FROM UsedVehicleSoldThisMonth"));
    // Recorded before the month's rework; the line morale of companies 0 and 2 since moved
    // from 174.2308 when the factory workers' going wage began to carry its wage drift.
    const std::vector<std::string> recorded = {
        "428.00 428.00 66.0 2.0 9924.00 262.0 166.0377 0.0 55.3097 0.0000",
        "71005.43 71005.43 560.0 113.0 0.00 0.0 300.0000 10.0 137.1949 0.0000",
        "64158.48 64158.48 506.0 146.0 0.00 0.0 166.0377 28.0 135.0199 30.6000",
        "71132.23 71132.23 561.0 191.0 0.00 0.0 300.0000 0.0 221.6216 74.0000",
        "2 97.0 2.0",
        "-6.0",
        "238.0",
    };
    EXPECT_EQ(now, recorded);
}

// City growth replayed from the 1900 script to 1949, one city's infrastructure and
// manufacturing changed between growth months every year, flags and governments beside.
TEST_F(DataFixture, NewGameReplaysCityGrowthAroundCityEvents) {
    std::string events = "<Evts>";
    for (int y = 1899; y <= 1950; ++y)
        events += "<year y=\"" + std::to_string(y) + "\"><turn t=\"" + std::to_string(1 + y % 12) +
                  "\"><WorldEvts><cityChange id=\"" + std::to_string(1 + y % 3) +
                  "\" infChange=\"1.25\" manuChange=\"0.9\" gov=\"1\" Flag=\"f" + std::to_string(y) +
                  ".png\" Nation=\"N\"/></WorldEvts></turn></year>";
    writeFile(media + "General/TurnEvents.xml", events + "</Evts>");
    ASSERT_TRUE(makeGame("Grown", 1949, 0));
    std::vector<std::string> now = column(
        "SELECT printf('%.6f|%.6f|%.6f|%.6f|%.6f|%.6f', City_POPULATION, City_CAP, City_INF, City_SKILL, City_WAGE, "
        "City_MNF) || '|' || City_FLAG || '|' || City_POPGROWTH || '|' || City_ECOGROWTH FROM CitiesInfo ORDER BY "
        "City_ID");
    // Infrastructure, skill and manufacturing grow by the cities' manufacturing growth (1.0
    // here), kept to six decimals each month: skill stays 50, infrastructure is 40 x 1.25 and
    // manufacturing 30 x 0.9 once per event, rounded each time (17 events for cities 1 and 2,
    // 16 for city 3).
    const std::vector<std::string> recorded = {
        "271602.004888|824.189007|1776.356821|50.000000|32.967560|5.003154|f1947.png|1.02|1.01",
        "271602.004888|824.189007|1776.356821|50.000000|32.967560|5.003154|f1948.png|1.02|1.01",
        "271602.004888|824.189007|1421.085457|50.000000|32.967560|5.559060|f1946.png|1.02|1.01",
    };
    EXPECT_EQ(now, recorded);
}

}  // namespace
