// The competition lists of a city and a district on the market world (cities 1 to 3, the
// player 0 and the rival 1, car type Sedan).
#include "data/testing/MarketWorld.h"

namespace {

// The tests place offers with chosen sales figures, ask for the lists of a city or a district, and
// compare each list as one line of text. A city list is numbered after sorting by sales; a
// district list first merges the offers of each car and keeps the numbers from before the sort.
class CompetitionLists : public MarketWorld {
protected:
    // The used-vehicle table is emptied after the base set-up, so a used count comes only from
    // rows a test adds. The word is a pattern whose {0} takes the car type, as in "Used Sedan".
    void SetUp() override {
        MarketWorld::SetUp();
        services->words[4997] = "Used {0}";
        sql("DELETE FROM UsedVehicleSoldThisMonth");
    }
    // The branch number depends on the company alone, so company 1 sells through branch 11 in
    // every city. Without a name the offer is called after its car, such as Model17.
    void offerSold(int index, int company, int city, int car, int price, int soldNow, int soldBefore = 0,
                   int possible = 0, const char* name = nullptr) {
        offer(index, company, company + 10, city, car, price);
        sql("UPDATE CarDistro SET Sold_This_Month = " + std::to_string(soldNow) + ", sold_location_lastmonth = " +
            std::to_string(soldBefore) + ", Possible_Sales = " + std::to_string(possible) + ", Car_Name = '" +
            (name ? std::string(name) : "Model" + std::to_string(car)) + "' WHERE Index_ID = " + std::to_string(index));
    }
    // Written in list order with each entry's own position in front, so a position that differs
    // from the place in the list can be seen. n is the month's sales, m the number of offers
    // merged.
    static std::string summary(const std::vector<BranchCarStruct>& list) {
        std::string out;
        for (const auto& e : list)
            out += std::to_string(e.position) + ":" + std::to_string(e.carId) + " " + e.name + " $" +
                   std::to_string(e.sellPrice) + " n" + std::to_string(e.soldThisMonth) + " m" +
                   std::to_string(e.mergedRows) + "; ";
        return out;
    }
};

TEST_F(CompetitionLists, CompaniesSellingInACityOrDistrict) {
    // Company 2 bears the player's name, and the result is keyed by name, so only one of the two
    // can appear.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE) VALUES (2, 'Player Motors', 1), (3, 'Third', 1)");
    branch(20, 2, 1);  // a second company of the player's name: the first found keeps it
    branch(21, 0, 1);
    branch(22, 1, 1);
    branch(23, 3, 3);
    // Company 2 wins through its earlier branch 20; the lower company id 0 does not decide.
    EXPECT_EQ(gd->getCompaniesInCity("1"), (std::map<std::string, int>{{"Player Motors", 2}, {"Rival Works", 1}}));
    EXPECT_EQ(gd->getCompaniesInDistrict({"3", "1"}),
              (std::map<std::string, int>{{"Player Motors", 2}, {"Rival Works", 1}, {"Third", 3}}));
    EXPECT_TRUE(gd->getCompaniesInCity("1 OR 1=1").empty());
    EXPECT_TRUE(gd->getCompaniesInCity("2").empty());
}

TEST_F(CompetitionLists, ACitysListBestSellersFirstThenItsUsedVehicles) {
    car(17, 0, 60, 5000);
    car(18, 1, 70, 5000);
    offerSold(1, 0, 1, 17, 10000, 4);
    offerSold(2, 1, 1, 18, 12000, 9);
    // With 50 sold it would lead the list if the city were not checked.
    offerSold(3, 1, 2, 18, 12000, 50);  // another city
    std::vector<BranchCarStruct> list;
    gd->getCarByTypeInCity(list, "Sedan", "1");
    // The merge count stays 0 because a city list does not merge offers, and there is no used line
    // while the table has no row for this city and type.
    EXPECT_EQ(summary(list), "1:18 Model18 $12000 n9 m0; 2:17 Model17 $10000 n4 m0; ");
    // Rating and year come from the design, as the offer is given neither.
    EXPECT_EQ(list[0].overallRating, 70);
    EXPECT_EQ(list[0].yearBuilt, 1949);

    // The key joins city id and car type with a dash.
    sql("INSERT INTO UsedVehicleSoldThisMonth (CarType, Units) VALUES ('1-Sedan', 0)");
    list.clear();
    gd->getCarByTypeInCity(list, "Sedan", "1");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(summary({list.back()}), "3:-1 Used Sedan $0 n0 m0; ") << "a used row with 0 units still shows";

    // A type nobody offers: only the used line, and only when its row exists.
    sql("INSERT INTO UsedVehicleSoldThisMonth (CarType, Units) VALUES ('1-O''Brien', 6)");
    // The quote is doubled only inside the SQL literal above; the call gets the plain name and
    // must still find the row.
    list.clear();
    gd->getCarByTypeInCity(list, "O'Brien", "1");
    EXPECT_EQ(summary(list), "1:-1 Used O'Brien $0 n6 m0; ");
    list.clear();
    gd->getCarByTypeInCity(list, "Coupe", "1");
    EXPECT_TRUE(list.empty());
}

TEST_F(CompetitionLists, ADistrictMergesACarsOffersAndAveragesItsPrice) {
    car(17, 0, 60, 5000);
    car(18, 1, 70, 5000);
    car(19, 1, 70, 5000);
    // City 3: car 17 at 10,000 selling 4; city 2: car 17 at 11,001 selling 6, car 18 selling 10, car 19 11.
    offerSold(1, 0, 3, 17, 10000, 4, 1, 2, "Alpha");
    offerSold(2, 0, 2, 17, 11001, 6, 3, 4, "Alpha");
    offerSold(3, 1, 2, 19, 9000, 11, 0, 0, "Zeta");
    offerSold(4, 1, 2, 18, 9000, 10, 0, 0, "Beta");
    std::vector<BranchCarStruct> list;
    // City 3 is named first, which puts Alpha first before sorting.
    gd->getCarByTypeInDistrict(list, "Sedan", {"3", "2"});
    // (10,000 + 11,001) / 2 = 10,500; best sellers first, equal sales in their first order
    // (Alpha from city 3 before Beta).
    EXPECT_EQ(summary(list), "3:19 Zeta $9000 n11 m1; 1:17 Alpha $10500 n10 m2; 2:18 Beta $9000 n10 m1; "
                             "4:-1 Used Sedan $0 n0 m0; ");
    // Both figures are summed over the two offers, 1 + 3 and 2 + 4; only the price is averaged.
    EXPECT_EQ(list[1].soldLastMonth, 4);
    EXPECT_EQ(list[1].possibleSales, 6);

    sql("INSERT INTO UsedVehicleSoldThisMonth (CarType, Units) VALUES ('3-Sedan', 5), ('2-Sedan', 2), ('1-Sedan', 9)");
    list.clear();
    gd->getCarByTypeInDistrict(list, "Sedan", {"3", "2"});
    // 5 + 2 from the two cities asked for; the 9 of city 1 stays out.
    EXPECT_EQ(list.back().soldThisMonth, 7);
    list.clear();
    gd->getCarByTypeInDistrict(list, "Sedan", {"2) OR (1=1"});
    // Unlike a city's list, a district's ends with a used line even when nothing was found.
    EXPECT_EQ(summary(list), "1:-1 Used Sedan $0 n0 m0; ") << "a text that is not a city id adds nothing";
}

}  // namespace
