// The monthly vehicle market on a small world: who sells, how price and quality move
// the units, dumping, strikes, governments, used vehicles and the three result maps.
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/testing/MarketWorld.h"

namespace {

class VehicleMarket : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        branch(1, 0, 2);
        branch(2, 1, 2);
    }
    std::int64_t playerUnits(int offer) {
        auto it = gd->playerOfferSales.find(offer);
        return it == gd->playerOfferSales.end() ? -1 : it->second.units;
    }
    std::int64_t rivalUnits(int offer) {
        auto it = gd->rivalOfferSales.find(offer);
        return it == gd->rivalOfferSales.end() ? -1 : it->second.units;
    }
    // Runs the market n times with fresh seeds and sums an offer's units.
    std::int64_t averagedPlayerUnits(int offer, int runs = 8) {
        std::int64_t total = 0;
        for (int i = 0; i < runs; ++i) {
            gd->random().seed(100 + i);
            gd->etVehicleSales();
            total += playerUnits(offer);
        }
        return total;
    }
};

TEST_F(VehicleMarket, CheaperAndBetterOffersSellMoreAgainstTheSameRival) {
    car(1, 0, 60, 1000);
    car(2, 1, 60, 1000);
    offer(1, 0, 1, 2, 1, 3000);
    offer(2, 1, 2, 2, 2, 3000);
    std::int64_t even = averagedPlayerUnits(1);
    ASSERT_GT(even, 0);
    struct Case {
        const char* change;
        bool more;
    } cases[] = {{"UPDATE CarDistro SET SellPrice = 2200 WHERE Index_ID = 1", true},
                 {"UPDATE CarDistro SET SellPrice = 4200 WHERE Index_ID = 1", false},
                 {"UPDATE CarInfo SET Rating_Quality = 90, Rating_Overall = 90 WHERE Car_ID = 1", true},
                 {"UPDATE CarInfo SET Rating_Quality = 20, Rating_Overall = 20 WHERE Car_ID = 1", false}};
    for (const auto& c : cases) {
        sql("UPDATE CarDistro SET SellPrice = 3000; UPDATE CarInfo SET Rating_Quality = 60, Rating_Overall = 60");
        sql(c.change);
        std::int64_t units = averagedPlayerUnits(1);
        if (c.more) EXPECT_GT(units, even) << c.change;
        else EXPECT_LT(units, even) << c.change;
    }
}

TEST_F(VehicleMarket, SameSeedGivesTheSameMonthAndMapsAreRefilled) {
    car(1, 0, 60, 1000);
    car(2, 1, 60, 1000);
    offer(1, 0, 1, 2, 1, 3000);
    offer(2, 1, 2, 2, 2, 3000);
    gd->random().seed(5);
    gd->etVehicleSales();
    auto first = gd->playerOfferSales.at(1).units;
    auto rival = gd->rivalOfferSales.at(2).units;
    EXPECT_EQ(gd->carSalesTotals.at(1).units, first);
    EXPECT_EQ(gd->carSalesTotals.at(2).units, rival);
    // Whatever the maps held before (other offers around the month's, the month's own with
    // other figures, an offer under the other map) they end as the month's alone.
    auto entries = [](const OfferSalesMap& sales) {
        std::vector<std::tuple<int, std::int32_t, std::int64_t>> out;
        for (const auto& [offer, s] : sales) out.emplace_back(offer, s.carId, s.units);
        return out;
    };
    const auto player = entries(gd->playerOfferSales), rivals = entries(gd->rivalOfferSales);
    gd->playerOfferSales = {{0, {9, 9}}, {1, {9, 9}}, {2, {9, 9}}, {99, {9, 9}}};
    gd->rivalOfferSales = {{1, {9, 9}}, {2, {7, 7}}, {3, {9, 9}}};
    gd->random().seed(5);
    gd->etVehicleSales();
    EXPECT_EQ(gd->playerOfferSales.at(1).units, first);
    EXPECT_EQ(entries(gd->playerOfferSales), player);
    EXPECT_EQ(entries(gd->rivalOfferSales), rivals);
}

// An offer is scored through its branch whatever numbers the branches carry: ids far apart,
// a negative one, 0, and an offer whose branch is gone (just past the highest id or far beyond it)
// sells nothing.
TEST_F(VehicleMarket, OffersFindTheirBranchesWhateverTheirIds) {
    car(1, 0, 60, 1000);
    car(2, 1, 60, 1000);
    offer(1, 0, 1, 2, 1, 3000);
    offer(2, 1, 2, 2, 2, 3000);
    gd->random().seed(5);
    gd->etVehicleSales();
    const std::int64_t player = playerUnits(1), rival = rivalUnits(2);
    ASSERT_GT(player, 0);
    // An offer that finds no branch is as one that is not there.
    sql("DELETE FROM CarDistro WHERE Index_ID = 1");
    gd->random().seed(5);
    gd->etVehicleSales();
    const std::int64_t rivalAlone = rivalUnits(2);
    ASSERT_NE(rivalAlone, rival);
    struct Case {
        const char* renumber;
        std::int64_t player, rival;
    } cases[] = {
        {"UPDATE BranchInfo SET Branch_ID = Branch_ID * 1000000000000; "
         "UPDATE CarDistro SET Branch_ID = Branch_ID * 1000000000000",
         player, rival},
        {"UPDATE BranchInfo SET Branch_ID = -7 WHERE Branch_ID = 1; UPDATE CarDistro SET Branch_ID = -7 WHERE Branch_ID = 1",
         player, rival},
        {"UPDATE BranchInfo SET Branch_ID = 0 WHERE Branch_ID = 1; UPDATE CarDistro SET Branch_ID = 0 WHERE Branch_ID = 1",
         player, rival},
        {"UPDATE CarDistro SET Branch_ID = 3 WHERE Branch_ID = 1", -1, rivalAlone},
        {"UPDATE CarDistro SET Branch_ID = 4000000 WHERE Branch_ID = 1", -1, rivalAlone},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM BranchInfo; DELETE FROM CarDistro");
        branch(1, 0, 2);
        branch(2, 1, 2);
        offer(1, 0, 1, 2, 1, 3000);
        offer(2, 1, 2, 2, 2, 3000);
        sql(c.renumber);
        gd->random().seed(5);
        gd->etVehicleSales();
        EXPECT_EQ(playerUnits(1), c.player) << c.renumber;
        EXPECT_EQ(rivalUnits(2), c.rival) << c.renumber;
    }
}

// The results stay keyed and ordered by offer when the scan meets offers out of that order (an
// id past what the keys hold wraps around) or meets an offer again: the units of both under
// the first one's design.
TEST_F(VehicleMarket, OffersMetOutOfOrderOrTwiceStillMapByOffer) {
    car(1, 0, 60, 1000);
    car(2, 0, 50, 900);
    using Entries = std::vector<std::tuple<int, std::int32_t, std::int64_t>>;
    auto month = [&](const std::string& renumber) {
        sql("DELETE FROM CarDistro");
        offer(5, 0, 1, 2, 1, 3000);
        offer(6, 0, 1, 2, 2, 2600);
        offer(7, 0, 1, 2, 1, 2800);
        sql(renumber);
        gd->random().seed(11);
        gd->etVehicleSales();
        Entries out;
        for (const auto& [offer, s] : gd->playerOfferSales) out.emplace_back(offer, s.carId, s.units);
        return out;
    };
    const Entries inOrder = month("");
    ASSERT_EQ(inOrder.size(), 3u);
    const std::int64_t u5 = std::get<2>(inOrder[0]), u6 = std::get<2>(inOrder[1]), u7 = std::get<2>(inOrder[2]);
    ASSERT_GT(u5 * u6 * u7, 0);
    // Offer 7 of design 2 instead: read again as 5, it is not the first of the two, so design 1 stays.
    const std::string design2 = "UPDATE CarDistro SET Car_ID = 2 WHERE Index_ID = 7; ";
    const Entries other = month(design2);
    ASSERT_EQ(other.size(), 3u);
    const std::int64_t o5 = std::get<2>(other[0]), o6 = std::get<2>(other[1]), o7 = std::get<2>(other[2]);
    const std::string wrap = " WHERE Index_ID = ";
    const struct {
        const char* what;
        std::string renumber;
        Entries entries;
    } cases[] = {
        {"offer 7 read as 3, after 5 and 6", "UPDATE CarDistro SET Index_ID = 4294967299" + wrap + "7",
         {{3, 1, u7}, {5, 1, u5}, {6, 2, u6}}},
        {"offer 7 read as 5, after 6", "UPDATE CarDistro SET Index_ID = 4294967301" + wrap + "7",
         {{5, 1, u5 + u7}, {6, 2, u6}}},
        {"offer 7 read as 6, right after it", "UPDATE CarDistro SET Index_ID = 4294967302" + wrap + "7",
         {{5, 1, u5}, {6, 2, u6 + u7}}},
        {"offer 7 of design 2 read as 5, after 6: the first one's design holds",
         design2 + "UPDATE CarDistro SET Index_ID = 4294967301" + wrap + "7", {{5, 1, o5 + o7}, {6, 2, o6}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(month(c.renumber), c.entries) << c.what;
        for (const auto& [offer, car, units] : c.entries) {
            auto found = gd->playerOfferSales.find(offer);
            ASSERT_NE(found, gd->playerOfferSales.end()) << c.what;
            EXPECT_EQ(found->second.units, units) << c.what;
        }
    }
}

TEST_F(VehicleMarket, DumpingSellsAMillionScaledByDifficultyForRivals) {
    car(1, 0, 60, 1000);
    car(2, 1, 60, 1000);
    offer(1, 0, 1, 2, 1, 50);
    offer(2, 1, 2, 2, 2, 50);
    sql("UPDATE CarDistro SET RecycledSales = 4");
    struct Case {
        int difficulty;
        std::int64_t rival;
    } cases[] = {{0, 1000004}, {1, 1150004}, {2, 1500004}};
    for (const auto& c : cases) {
        gd->writeGameInfo("Difficulty_Setting", std::to_string(c.difficulty));
        gd->etVehicleSales();
        EXPECT_EQ(playerUnits(1), 1000004) << c.difficulty;
        EXPECT_EQ(rivalUnits(2), c.rival) << c.difficulty;
        EXPECT_TRUE(gd->carSalesTotals.at(2).dumping);
    }
    // A boycott keeps 0.75 + u x 0.1 of the player's units, u the month's draw after the three cities'
    // swings and each offer's two score draws (of 5 and of 100).
    gd->playerBoycott = true;
    gd->random().seed(11);
    gd->etVehicleSales();
    RandomGenerator twin;
    twin.seed(11);
    for (int city = 0; city < 3; ++city) twin.nextRealExclusive(1.0);
    for (int offer = 0; offer < 2; ++offer) twin.nextIntUpTo(5), twin.nextIntUpTo(100);
    const double kept = twin.nextRealExclusive(0.1) + 0.75;
    EXPECT_EQ(playerUnits(1), static_cast<std::int64_t>(kept * 1000000) + 4);
}

TEST_F(VehicleMarket, StrikesGovernmentsAndRetiredDesignsStopSales) {
    car(1, 0, 60, 1000);
    car(2, 1, 60, 1000);
    car(3, 1, 60, 1000, 0);  // a retired rival design
    offer(1, 0, 1, 2, 1, 3000);
    offer(2, 1, 2, 2, 2, 3000);
    offer(3, 1, 2, 2, 3, 3000);
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID) VALUES (1, 6, -1, 1)");
    gd->etVehicleSales();
    EXPECT_GT(playerUnits(1), 0);
    EXPECT_EQ(rivalUnits(2), -1);
    EXPECT_EQ(rivalUnits(3), -1);

    sql("DELETE FROM Strike; INSERT INTO Strike (IndexID, Type, TypeID, CompanyID) VALUES (1, 8, -1, 1)");
    gd->etVehicleSales();
    EXPECT_GE(rivalUnits(2), 0) << "a major strike of another kind still sells";
    EXPECT_EQ(rivalUnits(3), -1) << "a rival's discontinued design is not offered";
    // A rival out of the game (-1) offers nothing; one merely inactive (0) still does.
    for (const auto& [active, offered] : {std::pair{-1, false}, {0, true}}) {
        sql("UPDATE CompanyList SET ACTIVE = " + std::to_string(active) + " WHERE ID = 1");
        gd->etVehicleSales();
        EXPECT_EQ(rivalUnits(2) >= 0, offered) << active;
    }
    sql("UPDATE CompanyList SET ACTIVE = 1 WHERE ID = 1");

    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 2; UPDATE CarDistro SET RecycledSales = 6");
    gd->etVehicleSales();
    EXPECT_EQ(playerUnits(1), 6) << "no buyers, recycled sales kept";
}

TEST_F(VehicleMarket, UsedVehiclesInThePriceRangeTakeAShare) {
    car(1, 0, 60, 1000);
    offer(1, 0, 1, 2, 1, 3000);
    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 2");
    sql("INSERT INTO UsedVehicleSoldThisMonth (CarType, Units) VALUES ('Bus', -3), ('Cab', 'x'), ('Ute', 1), "
        "('Van', 0.5), ('Zip', 0)");
    gd->etVehicleSales();
    EXPECT_EQ(value("SELECT group_concat(CarType || ' ' || quote(Units), ', ') FROM "
                    "(SELECT CarType, Units FROM UsedVehicleSoldThisMonth ORDER BY CarType)"),
              "Bus 0, Cab 0, Sedan 0, Ute 0, Van 0, Zip 0")
        << "reset, none sold";
    sql("UPDATE CitiesInfo SET City_GOVERN = 1 WHERE City_ID = 2");
    std::int64_t alone = averagedPlayerUnits(1);
    sql("INSERT INTO UsedVehicleLists (Year, DependabilityQuality, CarType, CarID, CompanyID, Units, UnitCosts) VALUES "
        "(1940, 0.5, 'Sedan', 50, 1, 400000, 3000), (1940, 0.5, 'Sedan', 51, 1, 400000, 90000)");
    std::int64_t shared = averagedPlayerUnits(1);
    EXPECT_LT(shared, alone);
    EXPECT_GT(number("SELECT Units FROM UsedVehicleSoldThisMonth WHERE CarType = 'Sedan'"), 0);
}

// An offer at 3000 shares its buyers with the used vehicles priced from 2000 to 4950, ends
// included, wherever the list puts them: the month is the one with those alone, and another
// without the two at the ends. A cost kept as text sorts ahead of the numbers. An offer of
// another type at the same price just before it has no used vehicles of its own.
TEST_F(VehicleMarket, UsedVehiclesWithinThePriceRangeCountWhereverListed) {
    sql("CREATE TEMP TABLE coupe AS SELECT * FROM CarTypes; UPDATE coupe SET IndexID = 2, CarType = 'Coupe'; "
        "INSERT INTO CarTypes SELECT * FROM coupe; DROP TABLE coupe");
    car(1, 0, 60, 1000);
    car(2, 0, 60, 1000);
    sql("UPDATE CarInfo SET CarType = 'Coupe' WHERE Car_ID = 2");
    offer(1, 0, 1, 2, 2, 3000);
    offer(2, 0, 1, 2, 1, 3000);
    auto model = [](int id, const std::string& cost) {
        return "(1940, 0.5, 'Sedan', " + std::to_string(id) + ", 1, 100000, " + cost + ")";
    };
    auto month = [&](const std::vector<std::string>& used) {
        std::string rows;
        for (const auto& m : used) rows += (rows.empty() ? "" : ", ") + m;
        sql("DELETE FROM UsedVehicleLists");
        sql("INSERT INTO UsedVehicleLists (Year, DependabilityQuality, CarType, CarID, CompanyID, Units, UnitCosts) "
            "VALUES " + rows);
        gd->random().seed(7);
        gd->etVehicleSales();
        return std::make_pair(playerUnits(2), number("SELECT Units FROM UsedVehicleSoldThisMonth WHERE CarType = 'Sedan'"));
    };
    const auto inRange = month({model(50, "4950"), model(51, "3000"), model(52, "2000")});
    EXPECT_NE(month({model(51, "3000")}), inRange) << "the ends count";
    // Each end counts on its own: 3000 x 1.65 is 4950 and 3000 / 1.5 is 2000 exactly.
    EXPECT_NE(month({model(51, "3000"), model(52, "2000")}), inRange) << "the dear end counts";
    EXPECT_NE(month({model(50, "4950"), model(51, "3000")}), inRange) << "the cheap end counts";
    const struct {
        const char* what;
        std::vector<std::string> used;
    } cases[] = {
        {"just beyond both ends", {model(49, "4951"), model(50, "4950"), model(51, "3000"), model(52, "2000"),
                                   model(53, "1999")}},
        {"far beyond on both sides, several of each",
         {model(40, "90000"), model(41, "9000"), model(42, "5000"), model(50, "4950"), model(51, "3000"),
          model(52, "2000"), model(43, "1500"), model(44, "100"), model(45, "0")}},
        {"a cost kept as text, listed ahead of dearer ones",
         {model(51, "'3000x'"), model(42, "6000"), model(50, "4950"), model(52, "2000"), model(43, "1000")}},
    };
    for (const auto& c : cases) EXPECT_EQ(month(c.used), inRange) << c.what;
}

// A failed run starts from empty results and keeps what it wrote before the error: the
// used vehicles' reset to 0 stays when the car types cannot be read after it.
TEST_F(VehicleMarket, AFailedMarketLeavesNoHalfFilledResults) {
    car(1, 0, 60, 1000);
    offer(1, 0, 1, 2, 1, 3000);
    const struct {
        const char* what;
        const char* table;     // put out of reach for the failed run
        const char* usedLeft;  // the used vehicles' rows after the failed run
    } cases[] = {
        {"no used-vehicle table", "UsedVehicleSoldThisMonth", nullptr},
        {"no car types, after the reset", "CarTypes", "Sedan 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gd->etVehicleSales();
        ASSERT_FALSE(gd->playerOfferSales.empty());
        if (c.usedLeft) sql("UPDATE UsedVehicleSoldThisMonth SET Units = 4 WHERE CarType = 'Sedan'");
        sql(std::string("ALTER TABLE ") + c.table + " RENAME TO Away");
        gd->etVehicleSales();
        sql(std::string("ALTER TABLE Away RENAME TO ") + c.table);
        EXPECT_TRUE(gd->playerOfferSales.empty());
        EXPECT_TRUE(gd->carSalesTotals.empty());
        EXPECT_TRUE(logged("Exception Occured pulling up city info for end of turn"));
        if (c.usedLeft)
            EXPECT_EQ(value("SELECT group_concat(CarType || ' ' || Units) FROM UsedVehicleSoldThisMonth WHERE CarType = "
                            "'Sedan'"),
                      c.usedLeft);
    }
}

}  // namespace
