// The month's market in exact figures: three cities (offers in two), the player and one
// rival, three designs. The expected figures below are worked from the market's rules
// line by line; the random draws are those of a second generator seeded like the game's
// and drawn in the market's order (one swing per city, two per scored offer, one or two
// per allocated offer).
#include <algorithm>
#include <cmath>

#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

// What the world gives one offer, as set up in the fixture below.
struct OfferWorld {
    int index;
    bool player;
    int rating, quality;     // all ratings, and Rating_Quality
    int unitCost, price, topSpeed;
    double imageSum;         // IMAGE_WORK + IMAGE_QUALITY + IMAGE_RACING + 5 x IMAGE_GLOBAL_GENERAL
    double racingImage;
    int staffing, morale, dealersTerm, salesTerm, focusTerm;
    double focus;            // the branch's Focus
    double marketing;        // the company's marketing strength in the city
    double qualityFactor;
    int city;                // 2 or 3
};

// The year's constants of the market, worked by hand for each row's year.
struct MarketYear {
    int year;
    double curve;       // the demand curve of the years since 1899
    double buyRate;     // buyer rate 1 (+ 0.2 after 1948), by difficulty and year
    int speedBase;      // (year - 1899) x 1.05 + 10
    double floorRate;   // the share of its market units an offer sells in any case
    double moneyBoost;  // raised before 1910
    bool band1946;      // the band's wealth term from 1946
    bool usedDraw;      // the used-vehicle draw after 1920
    double usedWeight;  // the used model's weight in the city's scores
    bool extended = false;  // the extra turns after the last year
};

// 1950: n = 51 on the curve's second segment; buy rate (1.0 + 0.2) x 1.12, 1.06 or 1.03 before 1970;
// speed base 51 x 1.05 + 10 = 63; floor 0.001 + 5 x 0.00004; used vehicles up to 80 years old:
// 42000 / ((150 - 80) x 3 cities) x AVG(0.5 x 3) = 300.
MarketYear year1950(int d) {
    return {1950, 0.00025 * 51 + 0.035, (1.0 + 0.2) * (d == 0 ? 1.12 : d == 1 ? 1.06 : 1.03), 63,
            0.001 + (1950 - 1945) * 0.00004, 1.0, true, true, 300};
}

struct OfferFigures {
    std::int32_t score = 0;
    double band = 0, priceFactor = 1, speedFactor = 1, marketUnits = 0, staffFactor = 0, costDivisor = 0;
    bool dumping = false;
    std::int64_t units = 0;
    std::int32_t usedSold = 0;
};

class MarketFigures : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->moneyBooster = 1.0f;
        gd->populationBooster = 1.0f;
        gd->customerFluctuation = 1.0f;
        // City 1 has no offers and no inflation (its swing, 0, is still drawn). City 2: region 2, government 1.
        // City 3: half the people, capita 3000, government 0, region 1, gas 0.5, inflation 80.
        sql("UPDATE CitiesInfo SET REGION = 4, City_INF = 0 WHERE City_ID = 1; UPDATE CitiesInfo SET REGION = 2 WHERE City_ID = 2; "
            "UPDATE CitiesInfo SET REGION = 1, City_POPULATION = 1000000, City_CAP = 3000, City_GOVERN = 0, "
            "City_GAS = 0.5, City_INF = 80 WHERE City_ID = 3");
        sql("UPDATE CarTypes SET Rating_Performance = 0.5, Rating_Drivability = 0.5, Rating_Luxury = 0.75, "
            "Rating_Safety = 0.5, Rating_Fuel = 0.5, Rating_Power = 0.25, Rating_Cargo = 0.25, "
            "Rating_Dependability = 0.5, WealthIndex = 3, NApop = 0.5, EUpop = 0.25");
        sql("UPDATE EngineInfo SET Rating_Smooth = 24");
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 30, IMAGE_QUALITY = 40, IMAGE_RACING = 60, "
            "IMAGE_WORK = 20 WHERE ID = 1");
        branch(1, 0, 2);
        branch(2, 1, 2);
        branch(3, 0, 3);
        branch(4, 1, 3);
        sql("UPDATE BranchInfo SET Employees = 5, Employee_Moral = 75 WHERE Branch_ID = 2");
        car(1, 0, 60, 1000);
        car(2, 0, 40, 800);
        car(3, 1, 50, 900);
        sql("UPDATE CarInfo SET Spec_TopSpeed = 60, Scroll_MatMatQual = 0.1, Scroll_MatMatInterQual = 0.1, "
            "Scroll_MatManuTech = 0.1 WHERE Car_ID = 2");
        offer(1, 0, 1, 2, 1, 3000);
        offer(2, 1, 2, 2, 3, 2600);
        offer(3, 0, 3, 3, 2, 2000);
        offer(4, 1, 4, 3, 3, 2600);
        sql("UPDATE CarDistro SET RecycledSales = 7");
        // The player's office in city 2, the world's, advertises 9 + 10 x 0.45 = 13.5, so 13.5 / 9 = 1.5.
        sql("UPDATE Marketing SET NewspaperEfficency = 9, BillboardsEfficency = 0, MagsEfficency = 0, SportsEfficency = 0, "
            "EventsEfficency = 0, RadioEfficency = 0, TVEfficency = 0.45, InternetEfficency = 0, MiscEfficency = 0 "
            "WHERE IndexID = 1");
        // Used supply of the type: 42000 / ((150 - 80) x 3 cities) x AVG(0.5 x 3) = 300.
        sql("INSERT INTO UsedVehicleLists (Year, DependabilityQuality, CarType, CarID, CompanyID, Units, UnitCosts) "
            "VALUES (1940, 0.5, 'Sedan', 50, 1, 42000, 2500)");
    }

    // The branch terms: 10 of 10 employees x 200, morale 90, 5 dealers x 2, 0.5 sales
    // resources x 200, focus 0.2 x 200; the rival's city-2 branch has 5 employees, morale 75.
    std::vector<OfferWorld> world(int price1, int quality1, int topSpeed1, int morale3 = 90, int morale4 = 90) {
        const double player = 50 + 50 + 10 + 5 * 50, rival = 20 + 40 + 60 + 5 * 30;
        return {
            {1, true, 60, quality1, 1000, price1, topSpeed1, player, 10, 200, 90, 10, 100, 40, 0.2, 1.5, 1.0, 2},
            {2, false, 50, 50, 900, 2600, 200, rival, 60, 100, 75, 10, 100, 40, 0.2, 0.0, 1.0, 2},
            // car 2: its three material sliders add to 0.3, below 0.36, so its quality factor is 1 - 0.08.
            {3, true, 40, 40, 800, 2000, 60, player, 10, 200, morale3, 10, 100, 40, 0.2, 0.0, 1 - 0.08, 3},
            {4, false, 50, 50, 900, 2600, 200, rival, 60, 200, morale4, 10, 100, 40, 0.2, 0.0, 1.0, 3},
        };
    }

    // The month worked by hand for difficulty d in year y, with the draws of twin.
    std::vector<OfferFigures> expected(const std::vector<OfferWorld>& offers, int d, const MarketYear& y,
                                       int componentYear, int engineYear, std::int64_t population3, int capita3,
                                       RandomGenerator& twin, std::int64_t& usedTally, double popularity3 = 0.5) {
        // Age penalty, shared by the three designs: each component a years old adds (a - 12) x 0.05
        // above 12 and (a - 15) x 0.25 more above 15; the car's own age (one year) + 4 = 5 is below
        // 10 and adds 0.8; a penalty above 1 is raised to the power 1.2.
        double agePenalty = 0;
        for (int built : {engineYear, componentYear, componentYear}) {  // engine, chassis, gearbox
            const int a = 1950 - built;
            if (a > 12) agePenalty += (a - 12) * 0.05;
            if (a > 15) agePenalty += (a - 15) * 0.25;
        }
        agePenalty += 0.8;
        if (agePenalty > 1) agePenalty = fastPow(static_cast<float>(agePenalty), 1.2f);
        const auto agePenaltyWhole = static_cast<std::int32_t>(agePenalty);
        const double rivalMultiplier = d == 0 ? 0 : d == 1 ? 1.15 : 1.5;
        const int speedBase = y.speedBase;
        const double demandFactor = y.curve * 1.0 * y.buyRate * 1.0;  // growth 1, interest rate 1
        // Buyers: (swing + 0.85) x (population x demandFactor, single precision) x buyer rate x government factor.
        twin.nextRealExclusive(0 / 400.0 * 1.0);  // city 1: inflation 0, drawn all the same
        double swing2 = twin.nextRealExclusive(40 / 400.0 * 1.0);
        double swing3 = twin.nextRealExclusive(80 / 400.0 * 1.0);
        std::int64_t buyers2 =
            static_cast<std::int64_t>((swing2 + 0.85) * static_cast<float>(2000000 * demandFactor) * 1 * 0.5);
        std::int64_t buyers3 =
            static_cast<std::int64_t>((swing3 + 0.85) * static_cast<float>(population3 * demandFactor) * 1 * 0.25);
        // The type's demand: buyers x regional popularity (EU 0.25 in region 2, NA 0.5 in region 1;
        // city 3 outside the six regions keeps city 2's 0.25, the popularity of the offers before).
        auto demand = [&](int city) {
            return city == 2 ? std::min<std::int64_t>(static_cast<std::int64_t>(buyers2 * 0.25), buyers2)
                             : std::min<std::int64_t>(static_cast<std::int64_t>(buyers3 * popularity3), buyers3);
        };
        auto capita = [&](int city) { return city == 2 ? 4000 : capita3; };
        auto cityGas = [](int city) { return city == 2 ? 1.0 : 0.5; };

        // The score, line by line. For offer 1 at quality 60 in city 2 the lines before the draws
        // come to 360 + 375 + 450 + 450 + 900 + 525 + 487 + 375 + 2400 + 450 + 480 = 7252.
        std::vector<OfferFigures> out;
        std::map<int, std::pair<double, double>> totals;  // city: sum and max of scores
        for (const OfferWorld& o : offers) {
            OfferFigures f;
            const int r = o.rating;
            float s = static_cast<float>(static_cast<std::int32_t>(o.imageSum));
            auto add = [&](float term) { s = static_cast<float>(static_cast<std::int32_t>(s + term)); };
            add((0.25f + 1) * r * 5);                                      // cargo
            add((0.5f + 1) * r * 5);                                       // dependability
            add((0.5f + 1) * r * 5);                                       // drivability
            add((0.5f + 1) * r * static_cast<float>(cityGas(o.city) + 1) * 1 * 5);  // fuel, gas rate 1
            add((0 * 5 + 1) * ((0.75f + 1) * r * 5));                      // luxury, manual gearbox
            s = static_cast<float>(static_cast<std::int32_t>(s + (0.5 * o.racingImage + r) * (0.5 + 1) * 5));
            add((0.25f + 1) * r * 5);                                      // power
            add(40.0f * o.quality);
            add((0.5f + 1) * r * 5);                                       // safety
            add(static_cast<float>(o.focusTerm + o.salesTerm + o.morale + o.staffing + 50 * 1));
            add(static_cast<float>((twin.nextIntUpTo(5) + 15.0) * o.dealersTerm));
            add(static_cast<float>((twin.nextIntUpTo(100) + 2000.0) * o.marketing));
            add(0.0f);                                                     // no automatic gearbox
            add(25.0f * r);                                                // overall rating
            // Smoothness 24 is below 0.75 x 35 = 26.25 and below 35.
            s = static_cast<float>(static_cast<std::int32_t>(24 / (0.75 * 35.0) * s));
            const int speedReference = static_cast<int>(speedBase + speedBase * (0.5f - 0.3));  // 75 in 1950
            f.speedFactor = o.topSpeed < speedReference ? double(o.topSpeed) / speedReference : 1.0;
            const double moraleFactor = o.morale >= 80 ? 1.0 : o.morale * 0.01;
            s = static_cast<float>(static_cast<std::int32_t>(moraleFactor * f.speedFactor * 1.0 * s));
            s = static_cast<float>(static_cast<std::int32_t>(s * o.qualityFactor));
            s = static_cast<float>(static_cast<std::int32_t>(s / fasterPow(static_cast<float>(agePenalty), 1.2f)));
            double effectivePrice = static_cast<std::int64_t>(o.price - (o.focus + 1) * 200);
            if (effectivePrice < 1) effectivePrice = o.price;
            double wealthRatio = (double(3 * capita(o.city)) / 1.25 / effectivePrice - 1.25) / 3;
            wealthRatio = std::clamp(wealthRatio, -0.5, 1.0);
            s = static_cast<float>(static_cast<std::int32_t>(s * (1 + wealthRatio)));
            f.score = static_cast<std::int32_t>(s);
            // Price factor: threshold (3 / 5 + 3.5) x unit cost.
            const double threshold = (3 / 5.0 + 3.5) * o.unitCost;
            if (o.price > threshold) f.priceFactor = std::max(0.0, 1 - o.price / threshold * 0.5);
            // Band: ceiling (3 / 50 + 1) x capita x the money boost.
            const auto ceiling = static_cast<std::uint64_t>((3 / 50.0 + 1) * (capita(o.city) * y.moneyBoost));
            double v = static_cast<float>(o.price / double(ceiling + 1));
            v *= 0.999;                  // wealth index 3 is not above 6
            if (y.band1946) v = v + v / 3 * 0.5;
            const double m15 = std::min(1.5, o.marketing);
            double low = v - (3.0 / 3 * 0.2 + m15 * 0.1);
            double high = 3 / 3.0 * 0.225 + v + m15 * 0.15;
            if (high > low + 3) high = low + 3;
            if (low < 0.1) low = 0.1;
            if (high - low < 0.25) high = low + 0.25;
            if (o.price < o.unitCost * 0.1) {
                f.dumping = true;
            } else {
                f.band = (high - low) / (fasterPow(static_cast<float>((high + low) / 1.8), 2.7f) * 0.2 + 0.75) / 3;
                const double m25 = std::min(2.5, o.marketing), D = double(demand(o.city));
                f.marketUnits = (10 - 3) * 0.1 * (D * 0.01 + 3) * o.dealersTerm + (m25 * m25 * D * 0.2 + D) +
                                (o.racingImage / 100 * D * 0.05 + D * 0.15 * m25) + 1.0 * 0.5 * D * 0.05;
                f.staffFactor = (o.salesTerm * 0.0125 + o.staffing * 0.0125) * 0.25 + 0.5;
                f.costDivisor = o.price / ((o.quality / 5.0 * 3 + 3) * o.unitCost) + 0.9;
            }
            if (d == 2 && o.player) f.score = static_cast<std::int32_t>(f.score * 0.95);
            auto [it, fresh] = totals.try_emplace(o.city, double(f.score), double(f.score));
            if (!fresh) {
                it->second.first += f.score;
                it->second.second = std::max(it->second.second, double(f.score));
            }
            out.push_back(f);
        }

        usedTally = 0;
        const double rate = y.floorRate;
        for (size_t i = 0; i < offers.size(); ++i) {
            const OfferWorld& o = offers[i];
            OfferFigures& f = out[i];
            std::int64_t units = 0;
            if (f.dumping) {
                units = 1000000;
            } else {
                const double sum = totals[o.city].first, max = totals[o.city].second;
                // The used model (unit cost 2500) counts when price / 1.5 <= 2500 <= price x 1.65.
                const bool inRange = o.price / 1.5 <= 2500 && 2500 <= o.price * 1.65;
                const double used = std::min(inRange ? y.usedWeight : 0.0, sum), total = used + sum;
                double w = (twin.nextRealBelow(0.2) + 0.9) * (f.score / total * f.marketUnits) * f.staffFactor;
                std::int64_t base = static_cast<std::int64_t>(w + 0.5);
                std::int64_t x = static_cast<std::int64_t>(static_cast<float>(base * f.band));
                std::int64_t dd = static_cast<std::int64_t>(rate * f.marketUnits + x);
                if (dd < 3 && f.marketUnits > 50 && f.band > 0.01 && f.score > 0.6 * max) {
                    double q = f.score / max;
                    const int tier = q > 0.98 ? 3 : q > 0.8 ? 2 : 1;
                    dd += tier;
                    ++leaderBonuses;
                    ++tiers[tier - 1];
                }
                if (agePenaltyWhole > 10) dd = static_cast<std::int64_t>(dd / (agePenaltyWhole / 6.0 + 1));
                std::int64_t d2 = static_cast<std::int64_t>(static_cast<float>(dd / f.costDivisor));
                if (f.score / sum > 0.1 && f.score / sum <= 0.2) ++smallShares;
                if (f.score / sum > 0.1 && twin.nextIntUpTo(2) == 0) d2 += 1;
                units = static_cast<std::int64_t>(static_cast<float>(d2 * f.speedFactor));
                units = static_cast<std::int64_t>(static_cast<float>(units * f.priceFactor));
                f.usedSold = static_cast<std::int32_t>((f.marketUnits * 2.5 + 10) * used / total);
                if (f.marketUnits > 25 && f.usedSold == 0 && y.usedDraw)
                    f.usedSold = static_cast<std::int32_t>((twin.nextRealExclusive(0.35) + 0.1) * units);
                usedTally += f.usedSold;
            }
            if (!o.player && rivalMultiplier > 0) units = static_cast<std::int64_t>(units * rivalMultiplier);
            f.units = units;
        }
        return out;
    }

    int leaderBonuses = 0, smallShares = 0;
    int tiers[3] = {0, 0, 0};  // leader bonuses of 1, 2 and 3

    struct MarketRow {
        const char* what;
        int price, quality, difficulty, componentYear;  // the components' year as seen from 1950
        std::int64_t population3;                       // city 3's people and capita
        int capita3;
        int topSpeed1 = 200;  // of design 1; the speed reference is 75 in 1950
        int morale3 = 90, morale4 = 90;  // of the branches in city 3, the player's and the rival's
        int engineYear = 0;              // the engine's year as seen from 1950; 0: the components' year
        int region3 = 1;                 // city 3's region
    };

    // Runs the month of year y with the row's world (designs as old as in 1950) and checks every offer.
    void checkMonth(const MarketRow& row, const MarketYear& y) {
        SCOPED_TRACE(row.what);
        const int shift = y.year - 1950;
        gd->currentYear = y.year;
        gd->fewMoreTurns = y.extended;
        gd->writeGameInfo("Difficulty_Setting", std::to_string(row.difficulty));
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(row.price) + " WHERE Index_ID = 1");
        sql("UPDATE CarInfo SET Rating_Quality = " + std::to_string(row.quality) + " WHERE Car_ID = 1");
        sql("UPDATE CarInfo SET Spec_TopSpeed = " + std::to_string(row.topSpeed1) + " WHERE Car_ID = 1");
        sql("UPDATE BranchInfo SET Employee_Moral = " + std::to_string(row.morale3) + " WHERE Branch_ID = 3");
        sql("UPDATE BranchInfo SET Employee_Moral = " + std::to_string(row.morale4) + " WHERE Branch_ID = 4");
        sql("UPDATE CarInfo SET YearBuilt = " + std::to_string(1949 + shift));
        sql("UPDATE CitiesInfo SET City_POPULATION = " + std::to_string(row.population3) + ", City_CAP = " +
            std::to_string(row.capita3) + ", REGION = " + std::to_string(row.region3) + " WHERE City_ID = 3");
        const int engineYear = row.engineYear == 0 ? row.componentYear : row.engineYear;
        const std::string year = std::to_string(row.componentYear + shift);
        sql("UPDATE EngineInfo SET yearbuilt = " + std::to_string(engineYear + shift) +
            "; UPDATE ChassisInfo SET YearBuilt = " + year + "; UPDATE GearboxInfo SET YearBuilt = " + year);
        gd->random().seed(2024);
        gd->etVehicleSales();
        RandomGenerator twin;
        twin.seed(2024);
        std::int64_t usedTally = 0;
        auto offers = world(row.price, row.quality, row.topSpeed1, row.morale3, row.morale4);
        auto figures =
            expected(offers, row.difficulty, y, row.componentYear, engineYear, row.population3, row.capita3, twin,
                     usedTally, row.region3 == 1 ? 0.5 : 0.25);
        for (size_t i = 0; i < offers.size(); ++i) {
            const OfferWorld& o = offers[i];
            const OfferFigures& f = figures[i];
            SCOPED_TRACE("offer " + std::to_string(o.index) + ", score " + std::to_string(f.score));
            const bool recycled = f.priceFactor >= 0.75;
            EXPECT_EQ(units(o.index, o.player), f.units + (recycled ? 7 : 0));
        }
        EXPECT_EQ(gd->carSalesTotals.at(3).units, figures[1].units + figures[3].units + 14);
        EXPECT_EQ(number("SELECT Units FROM UsedVehicleSoldThisMonth WHERE CarType = 'Sedan'"), usedTally);
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt()) << "the month took the draws worked above and no more";
    }


    std::int64_t units(int index, bool player) {
        auto& map = player ? gd->playerOfferSales : gd->rivalOfferSales;
        auto it = map.find(index);
        return it == map.end() ? -1 : it->second.units;
    }
};

TEST_F(MarketFigures, DemandScoresAndUnitsOfEveryOfferForPricesQualitiesAndDifficulties) {
    const MarketRow rows[] = {
        {"even month", 3000, 60, 0, 1948, 1000000, 3000},
        {"dearer than (3 / 5 + 3.5) x 1000: price factor below 1, no recycled sales, no used vehicle in range", 4500,
         60, 0, 1948, 1000000, 3000},
        {"better quality", 3000, 80, 0, 1948, 1000000, 3000},
        {"cheap: the wealth ratio is capped at 1", 1000, 60, 0, 1948, 1000000, 3000},
        {"below a tenth of the unit cost: dumping", 90, 60, 0, 1948, 1000000, 3000},
        {"difficulty 1: buy rate x 1.06, rivals x 1.15", 3000, 60, 1, 1948, 1000000, 3000},
        {"difficulty 2: buy rate x 1.03, the player's score x 0.95, rivals x 1.5", 3000, 60, 2, 1948, 1000000, 3000},
        {"components from 1920: an age penalty above 10 divides the units", 3000, 60, 0, 1920, 1000000, 3000},
        {"a poor town of 6000 in city 3: narrow bands, under 3 units, the leaders' bonus", 3000, 60, 0, 1948, 6000,
         1000},
        // A town of d buyers of the type in city 3 gives the player's offer (no marketing, racing image 10)
        // 7 x (0.01 d + 3) + d + 0.005 d + 0.025 d = 21 + 1.1 d market units and the rival's (racing image 60)
        // 21 + 1.125 d. At 3000 people d = 23: 46.3 and 46.875, not above 50, so the leaders' bonus stays off
        // though both are under 3 units with a score above 0.6 of the best.
        {"a town of 3000: 46.3 and 46.875 market units, no leaders' bonus", 3000, 60, 0, 1948, 3000, 1000},
        // At capita 3000 the scores 10494 and 14400 leave the used model's 300 under one used sale,
        // (u x 2.5 + 10) x 300 / 25194: 500 people (d = 3) give 24.3 and 24.375 units, not above 25, so
        // no used sale is drawn; 700 people (d = 5) give 26.5 and 26.625, and each offer draws one.
        {"a town of 500 at capita 3000: 24.3 and 24.375 market units draw no used sale", 3000, 60, 0, 1948, 500,
         3000},
        {"a town of 700 at capita 3000: 26.5 and 26.625 market units draw the used sale", 3000, 60, 0, 1948, 700,
         3000},
        {"design 1 slow: its score share in city 2 between a tenth and a fifth", 3000, 60, 0, 1948, 1000000, 3000, 8},
                                                        // Morale under 80 scales each score of the poor town (player's, rival's), so the follower's
        // share q = score / max lands on either side of the bonus bars 0.8 and 0.98. Each row's d is 2
        // before the bonus; the follower's bonus is 1 up to 0.8, 2 up to 0.98 and 3 above it.
        {"poor town, morale 64 and 54: scores 3565 and 4459, q = 0.7995 gives 1", 3000, 60, 0, 1948, 6000, 1000, 200,
         64, 54},
        {"poor town, morale 70 and 59: scores 3903 and 4876, q = 0.8005 gives 2", 3000, 60, 0, 1948, 6000, 1000, 200,
         70, 59},
        // At capita 1007 the same morale as the first row gives 3576 and 4470: q is 0.8 exactly, not above it.
        {"poor town at capita 1007, morale 64 and 54: scores 3576 and 4470, q = 0.8 gives 1", 3000, 60, 0, 1948, 6000,
         1007, 200, 64, 54},
        {"poor town, morale 71 and 47: scores 3958 and 3878, q = 0.9798 gives 2", 3000, 60, 0, 1948, 6000, 1000, 200,
         71, 47},
        {"poor town, morale 74 and 51: scores 4129 and 4210, q = 0.9808 gives 3", 3000, 60, 0, 1948, 6000, 1000, 200,
         74, 51},
        {"1516: the used model at 2500 lies within 1516 x 1.65 = 2501.4", 1516, 60, 0, 1948, 1000000, 3000},
        {"1515: 1515 x 1.65 = 2499.75 leaves it out", 1515, 60, 0, 1948, 1000000, 3000},
        {"3750: 3750 / 1.5 = 2500 still takes it in", 3750, 60, 0, 1948, 1000000, 3000},
        {"3752: 3752 / 1.5 = 2501.3 leaves it out", 3752, 60, 0, 1948, 1000000, 3000},
        // Components 22 years old add 3 x (10 x 0.05 + 7 x 0.25) + 0.8 = 7.55, raised to 1.2: 11.3, so the
        // whole penalty 11 divides the units; an engine a year younger makes it 1.95 + 2 x 2.25 + 0.8 = 7.25,
        // raised to 1.2: 10.8, and 10 does not.
        {"components 22 years old: age penalty 11 divides the units", 3000, 60, 0, 1928, 1000000, 3000},
        {"engine 21, chassis and gearbox 22 years old: age penalty 10 does not", 3000, 60, 0, 1928, 1000000, 3000,
         200, 90, 90, 1929},
        // City 3 rich: capita 20000 gives a ceiling of 21200. The player's 2000 there has v = 2000 / 21201 x 0.999
        // x 7 / 6 = 0.10995, so low rises to 0.1 and high = 0.225 + v lies 0.2350 above it: widened to 0.25.
        // The rival's 2600 has v = 0.14293, 0.2679 wide: kept.
        {"a rich city 3: the narrowest band is widened to 0.25, the next stays", 3000, 60, 0, 1948, 1000000, 20000},
    };
    for (const MarketRow& row : rows) checkMonth(row, year1950(row.difficulty));
    EXPECT_EQ(leaderBonuses, 12) << "both offers of each poor town lead";
    EXPECT_EQ(tiers[0], 3) << "followers up to 0.8";
    EXPECT_EQ(tiers[1], 2) << "followers above 0.8 up to 0.98";
    EXPECT_EQ(tiers[2], 7) << "the leaders and the follower above 0.98";
    EXPECT_EQ(smallShares, 1) << "the slow design's share";
}

// Morale under 80 scales the player's score in city 3, so its share of the city's scores steps
// across a tenth: at morale 15 the share is 0.0972 (no draw for a unit more), at 16 it is 0.1031
// and at 18 0.1147 (each draws, and the rival's figures after it follow the extra draw).
TEST_F(MarketFigures, AShareAboveATenthDrawsForOneUnitMore) {
    const MarketRow rows[] = {
        {"morale 15: share 0.0972", 3000, 60, 0, 1948, 1000000, 3000, 200, 15, 90},
        {"morale 16: share 0.1031", 3000, 60, 0, 1948, 1000000, 3000, 200, 16, 90},
        {"morale 18: share 0.1147", 3000, 60, 0, 1948, 1000000, 3000, 200, 18, 90},
    };
    for (const MarketRow& row : rows) {
        const int before = smallShares;
        checkMonth(row, year1950(row.difficulty));
        EXPECT_EQ(smallShares - before, row.morale3 == 15 ? 0 : 1) << row.what;
    }
}

// City 3 in region 0 or 7 belongs to none of the six regions: its offers keep the popularity of
// the offers before them, city 2's EU 0.25, and have half the demand NA's 0.5 gives.
TEST_F(MarketFigures, ACityOutsideTheSixRegionsKeepsThePopularityBeforeIt) {
    const MarketRow rows[] = {
        {"city 3 of region 1: NA's 0.5", 3000, 60, 0, 1948, 1000000, 3000, 200, 90, 90, 0, 1},
        {"city 3 of region 0 keeps city 2's 0.25", 3000, 60, 0, 1948, 1000000, 3000, 200, 90, 90, 0, 0},
        {"city 3 of region 7 keeps city 2's 0.25", 3000, 60, 0, 1948, 1000000, 3000, 200, 90, 90, 0, 7},
    };
    for (const MarketRow& row : rows) checkMonth(row, year1950(row.difficulty));
}

// Dumping starts below a tenth of the unit cost 1000: 99 dumps, 100 is a price like any other.
TEST_F(MarketFigures, DumpingStartsJustBelowATenthOfTheUnitCost) {
    const MarketRow rows[] = {
        {"99: dumping", 99, 60, 0, 1948, 1000000, 3000},
        {"100: a tenth exactly is sold by the score", 100, 60, 0, 1948, 1000000, 3000},
    };
    for (const MarketRow& row : rows) checkMonth(row, year1950(row.difficulty));
}

TEST_F(MarketFigures, TheYearsMoveDemandSpeedTheFloorAndTheBuyRate) {
    const MarketRow even{"an even month", 3000, 60, 0, 1948, 1000000, 3000};
    MarketRow rival1 = even, rival2 = even;
    rival1.difficulty = 1, rival2.difficulty = 2;
    struct YearRow {
        MarketRow row;
        MarketYear year;
    } rows[] = {
        // 1905: n = 6 on the first segment, 0.00155 x 6 + 0.003; buy rate 1 x 1.12; speed base 6 x 1.05 + 10 = 16;
        // money (1910 - 1905) / 22 + 1; used vehicles up to 6 x 5 = 30 years: 42000 / (120 x 3) x 1.5 = 175.
        {even, {1905, 0.00155 * 6 + 0.003, 1.12, 16, 0.001, 5 / 22.0 + 1, false, false, 175}},
        // 1916: used vehicles up to 17 x 5 = 85 years, the last year of that rule: 42000 / (65 x 3) x 1.5;
        // n = 17, speed base 17 x 1.05 + 10 = 27.85 -> 27. From 1917 the used age is 80: 300; speed base 28.
        {even, {1916, 0.00155 * 17 + 0.003, 1.12, 27, 0.001, 1, false, false, 42000 / (65 * 3.0) * 1.5}},
        {even, {1917, 0.00155 * 18 + 0.003, 1.12, 28, 0.001, 1, false, false, 300}},
        // 1924: n = 25, the first segment's end; speed base 25 x 1.05 + 10 = 36.
        {even, {1924, 0.00155 * 25 + 0.003, 1.12, 36, 0.001, 1, false, true, 300}},
        // 1925: n = 26, the second segment's start; speed base 26 x 1.05 + 10 = 37.3 -> 37.
        {even, {1925, 0.00025 * 26 + 0.035, 1.12, 37, 0.001, 1, false, true, 300}},
        // 1945: the floor's last year at 0.001 and the band without its wealth term; n = 46, speed base 58.3 -> 58.
        // 1946: floor 0.001 + 1 x 0.00004 and the wealth term; n = 47, speed base 59.35 -> 59.
        {even, {1945, 0.00025 * 46 + 0.035, 1.12, 58, 0.001, 1, false, true, 300}},
        {even, {1946, 0.00025 * 47 + 0.035, 1.12, 59, 0.00104, 1, true, true, 300}},
        // 1948: n = 49, no 0.2 yet; speed base 61; floor 0.001 + 3 x 0.00004.
        {even, {1948, 0.00025 * 49 + 0.035, 1.12, 61, 0.00112, 1, true, true, 300}},
        // 1949: n = 50, the first year with the 0.2; speed base 50 x 1.05 + 10 = 62.5 -> 62; floor 0.001 + 4 x 0.00004.
        {even, {1949, 0.00025 * 50 + 0.035, 1.2 * 1.12, 62, 0.00116, 1, true, true, 300}},
        // 1969, the last year the harder levels multiply the buy rate: 1.2 x 1.06 and 1.2 x 1.03; n = 70,
        // speed base 83.5 -> 83; floor 0.001 + 24 x 0.00004. In 1970 difficulty 2 divides by 1.05 + 0 x 0.01.
        {rival1, {1969, 0.00025 * 70 + 0.035, 1.2 * 1.06, 83, 0.001 + 24 * 0.00004, 1, true, true, 300}},
        {rival2, {1969, 0.00025 * 70 + 0.035, 1.2 * 1.03, 83, 0.001 + 24 * 0.00004, 1, true, true, 300}},
        {rival2, {1970, 0.00025 * 71 + 0.035, 1.2 / 1.05, 84, 0.001 + 25 * 0.00004, 1, true, true, 300}},
        // 1970, difficulty 1: from 1970 the buy rate is divided by 1 + 0 x 0.01; speed base 84.
        {rival1, {1970, 0.00025 * 71 + 0.035, 1.2, 84, 0.001 + 25 * 0.00004, 1, true, true, 300}},
        // 1980: n = 81; speed base 95; floor 0.001 + 35 x 0.00004.
        {even, {1980, 0.00025 * 81 + 0.035, 1.2 * 1.12, 95, 0.0024, 1, true, true, 300}},
        // 2004: n = 105, the second segment's end; speed base 105 x 1.05 + 10 = 120.25 -> 120. 2005: n = 106,
        // the third segment's start, 0.27125 - 0.002 x 106 = 0.05925 (the second would give 0.0615); 121.3 -> 121.
        {even, {2004, 0.00025 * 105 + 0.035, 1.2 * 1.12, 120, 0.003, 1, true, true, 300}},
        {even, {2005, 0.27125 - 0.002 * 106, 1.2 * 1.12, 121, 0.003, 1, true, true, 300}},
        // 2029: n = 130, the third segment's end, 0.27125 - 0.26 = 0.01125; speed base 146.5 -> 146. 2030: n = 131,
        // past it, 0.011; 147.55 -> 147.
        {even, {2029, 0.27125 - 0.002 * 130, 1.2 * 1.12, 146, 0.003, 1, true, true, 300}},
        {even, {2030, 0.011, 1.2 * 1.12, 147, 0.003, 1, true, true, 300}},
        // 2010, difficulty 1: n = 111 on the third segment, 0.27125 - 0.002 x 111; buy rate 1.2 / (1 + 40 x 0.01);
        // speed base 126; floor 0.003 from 1995.
        {rival1, {2010, 0.27125 - 0.002 * 111, 1.2 / 1.4, 126, 0.003, 1, true, true, 300}},
        // 2040, difficulty 2: n = 141 past 130, 0.011; buy rate 1.2 / (1.05 + 70 x 0.01); speed base 158.
        {rival2, {2040, 0.011, 1.2 / 1.75, 158, 0.003, 1, true, true, 300}},
        // The extra turns in 2025 (n = 126, 0.27125 - 0.002 x 126): the buy rate is divided by 1.5 at
        // difficulty 1 and by 1.55 at difficulty 2 whatever the year; the speed base is 137.
        {rival1, {2025, 0.27125 - 0.002 * 126, 1.2 / 1.5, 137, 0.003, 1, true, true, 300, true}},
        {rival2, {2025, 0.27125 - 0.002 * 126, 1.2 / 1.55, 137, 0.003, 1, true, true, 300, true}},
    };
    for (const YearRow& r : rows) {
        SCOPED_TRACE(r.year.year);
        checkMonth(r.row, r.year);
    }
}

}  // namespace

namespace {

// One offer of the player's design 1 (all ratings 60, unit cost 1000) at 3000 through a branch
// in city 2, looked at through the sales breakdown: the score's steps with their figures, and
// the offer as the market stored it.
class MarketScoreTerms : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        branch(1, 0, 2);
        car(1, 0, 60, 1000);
        offer(1, 0, 1, 2, 1, 3000);
    }
    struct Look {
        std::vector<ScoreStep> steps;
        SalesOfferEntry offer;
        std::int64_t units = -1;  // the offer's units with its recycled sales
        std::size_t offers = 0;   // how many offers the market scored
        std::vector<SalesOfferEntry> all;  // every offer scored, in the order read
        std::vector<std::int64_t> allUnits;
        const ScoreStep* step(int word) const {
            for (const ScoreStep& s : steps)
                if (s.word == word) return &s;
            return nullptr;
        }
        double figure(int word, size_t i) const {
            const ScoreStep* s = step(word);
            return s && i < s->figures.size() ? std::stod(s->figures[i]) : -1;
        }
        std::int64_t result(int word) const {
            const ScoreStep* s = step(word);
            return s ? std::stoll(s->result) : -1;
        }
    };
    // The statement with every {0} replaced by each.
    static std::string fill(std::string statement, const std::string& each) {
        for (size_t at = statement.find("{0}"); at != std::string::npos; at = statement.find("{0}", at))
            statement.replace(at, 3, each);
        return statement;
    }
    Look look() {
        MarketPreview preview;
        preview.cityId = 2;
        preview.carId = 1;
        preview.price = 3000;
        RandomGenerator draws;
        draws.seed(7);
        MarketOutcome out;
        gd->computeVehicleMarket(draws, out, &preview);
        Look l;
        l.steps = preview.steps;
        if (!out.offers.empty()) l.offer = out.offers.front();
        if (!out.units.empty()) l.units = out.units.front();
        l.offers = out.offers.size();
        l.all = out.offers;
        l.allUnits = out.units;
        return l;
    }
};

// An offer in a city whose government is negative is kept with no score, band, factors or market
// units and a price factor of 1, so it keeps its recycled sales (6) whatever its price: above the
// price bar (3 / 5 + 3.5) x 1000 = 4100 and below a tenth of the unit cost (no dumping) too.
// Its breakdown is the one line of its units, 0.
TEST_F(MarketScoreTerms, AnOfferWhereTheGovernmentIsNegativeIsKeptEmpty) {
    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 2; UPDATE CarDistro SET RecycledSales = 6");
    for (int price : {3000, 9500, 50}) {
        SCOPED_TRACE(price);
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(price));
        const Look l = look();
        const SalesOfferEntry& o = l.offer;
        EXPECT_EQ(o.carId, 1);
        EXPECT_EQ(o.sellPrice, price);
        EXPECT_EQ(o.score, 0);
        EXPECT_EQ(o.band, 0);
        EXPECT_EQ(o.speedFactor, 0);
        EXPECT_EQ(o.marketUnits, 0);
        EXPECT_EQ(o.staffFactor, 0);
        EXPECT_EQ(o.costDivisor, 0);
        EXPECT_EQ(o.priceFactor, 1);
        EXPECT_EQ(o.dumping, 0);
        EXPECT_EQ(o.recycledSales, 6);
        EXPECT_EQ(l.units, 6);
        ASSERT_EQ(l.steps.size(), 1u);
        EXPECT_EQ(l.steps[0].word, 2095);
        EXPECT_EQ(l.steps[0].figures, std::vector<std::string>{"0"});
    }
}

// A price below a tenth of the unit cost 1000 marks the offer as dumping: it keeps its score, its speed
// and price factors and its age penalty, has no market units, staff factor, band or cost divisor, and
// sells a million units. At 99 and at 100 the effective price is the whole price (less 240 it is below 1)
// and the wealth ratio (3 x 4000 / 1.25 / price - 1.25) / 3 is held at 1: the score is 15,011 x 2 = 30,022.
// At 100, a tenth exactly, the offer is sold by its share: the market units of the fixture's offer (they
// do not depend on the price), staff factor 1.4375, cost divisor 100 / 39000 + 0.9, and the band from
// v = 100 / 4241 x 0.999 x 7 / 6 = 0.02748173: low 0.1 and high 0.225 + v + 0.15 x 11.4 / 9 = 0.44248173.
TEST_F(MarketScoreTerms, ADumpingOfferKeepsItsScoreAndFactorsButNoShareFigures) {
    const double fixtureUnits = look().offer.marketUnits;
    ASSERT_GT(fixtureUnits, 0);
    const double low = 0.1, high = 0.44248173;
    const struct {
        int price;
        bool dumping;
        double marketUnits, staffFactor, band, costDivisor;
    } rows[] = {
        {99, true, 0, 0, 0, 0},
        {100, false, fixtureUnits, 1.4375,
         (high - low) / (fasterPow(static_cast<float>((high + low) / 1.8), 2.7f) * 0.2 + 0.75) / 3,
         100 / 39000.0 + 0.9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.price);
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(row.price));
        const Look l = look();
        const SalesOfferEntry& o = l.offer;
        EXPECT_EQ(o.dumping, row.dumping ? 1 : 0);
        EXPECT_EQ(o.score, 30022);
        EXPECT_EQ(o.speedFactor, 1);
        EXPECT_EQ(o.priceFactor, 1);
        EXPECT_EQ(o.agePenalty, 0);
        EXPECT_DOUBLE_EQ(o.marketUnits, row.marketUnits);
        EXPECT_DOUBLE_EQ(o.staffFactor, row.staffFactor);
        EXPECT_NEAR(o.band, row.band, 1e-7);
        EXPECT_DOUBLE_EQ(o.costDivisor, row.costDivisor);
        if (row.dumping) EXPECT_EQ(l.units, 1000000);
    }
}

// A world whose one city is numbered 0: the city is read into its slot, and its highest city id, 0,
// counts as one city in the used vehicles' weight: 7000 units / ((150 - 80) x 1) x AVG(0.5 x 3) = 150.
// Without inflation the city's swing is 0, and without dealers or marketing the score takes nothing
// from its draws. Buyers: trunc(0.85 x (2,000,000 x 0.04775 x 1.344) x 0.5) = 54,549, of the type 0.3 of
// them, 16,364; market units 16,364 + 10 / 100 x 16,364 x 0.05 + 0.5 x 16,364 x 0.05 = 16,854.92. The
// score: 6,697 as in the staffing rows, + 430 + 50 (the branch terms and the image) + 1500 (overall) =
// 8,677; trunc(8,677 / 0.765728) = 11,331 and trunc(11,331 x 1.742754) = 19,747. Alone in the city it
// shares with the used vehicles: (16,854.92 x 2.5 + 10) x 150 / (150 + 19,747) = 317.7, so 317 used sold.
TEST_F(MarketScoreTerms, AWorldWhoseOneCityIsNumberedZeroCountsOneCityForTheUsedVehicles) {
    gd->writeGameInfo("Difficulty_Setting", "0");
    sql("DELETE FROM CitiesInfo WHERE City_ID != 2; UPDATE CitiesInfo SET City_ID = 0, City_INF = 0, REGION = 1; "
        "UPDATE BranchInfo SET City_ID = 0, Current_Dealer = 0; UPDATE CarDistro SET City_ID = 0; "
        "DELETE FROM Marketing");
    sql("INSERT INTO UsedVehicleLists (Year, DependabilityQuality, CarType, CarID, CompanyID, Units, UnitCosts) "
        "VALUES (1940, 0.5, 'Sedan', 50, 1, 7000, 2500)");
    ASSERT_EQ(gd->getTotalCities(), 0);
    RandomGenerator draws;
    draws.seed(7);
    MarketOutcome out;
    gd->computeVehicleMarket(draws, out, nullptr);
    ASSERT_EQ(out.offers.size(), 1u);
    EXPECT_EQ(out.offers[0].cityId, 0);
    EXPECT_EQ(out.offers[0].score, 19747);
    EXPECT_NEAR(out.offers[0].marketUnits, 16854.92, 1e-6);
    ASSERT_EQ(out.usedSold.count("Sedan"), 1u);
    EXPECT_EQ(out.usedSold.at("Sedan"), 317);
}

// A score below 0 (a damaged save: an image far below 0) counts as none: it is stored as 0 and adds
// nothing to its city's scores, so alone in its city the offer sells only its recycled sales (6). Its
// price ratio is the one of the offer scored before it, 0 for the first. With IMAGE_WORK -20,000 the
// images give -20,000 + 50 + 10 + 5 x 50 = -19,690, and the fixture's terms after them leave -8,553: each
// line truncated toward 0 now adds the performance term's 487.5 as 488 and the marketing's 2,638.47 as 2,639;
// trunc(-8,553 / 0.765728) = -11,169 and trunc(-11,169 x 1.742754) = -19,464.
// The band: low v - (0.2 + 0.1 x 11.4 / 9) is held at 0.1 in the first row, and high is
// 0.225 + v + 0.15 x 11.4 / 9, v taken x 0.999 x 7 / 6 from the ratio before it.
TEST_F(MarketScoreTerms, AScoreBelowZeroCountsAsNoneAndKeepsThePriceRatioBeforeIt) {
    const Look fixture = look();
    sql("UPDATE CarDistro SET RecycledSales = 6; UPDATE CompanyList SET IMAGE_WORK = -20000 WHERE ID = 0");
    const double m = 11.4 / 9;
    auto band = [&](double ratio) {
        const double v = ratio * 0.999 * 7 / 6;
        const double low = std::max(0.1, v - (0.2 + 0.1 * m)), high = 0.225 + v + 0.15 * m;
        return (high - low) / (fasterPow(static_cast<float>((high + low) / 1.8), 2.7f) * 0.2 + 0.75) / 3;
    };
    const struct {
        const char* what;
        bool rivalFirst;     // a rival's offer at 2600 in the city scored just before
        double ratioBefore;  // the price ratio the offer takes
        std::int64_t aged, wealthy, units;  // -1: not looked at here
    } rows[] = {
        {"the first offer scored", false, 0.0, -11169, -19464, 6},
        // The rival's ratio: 2600 / (trunc((3 / 50 + 1) x 4000) + 1) = 2600 / 4241, in single precision. With
        // the rival's score in the city's sum the offer takes no share but the floor of 1950: 0.0012 x its
        // 26,909.96 market units = 32, / (3000 / 39000 + 0.9) still 32, and its recycled 6.
        {"after a rival's offer", true, static_cast<float>(2600 / 4241.0), -1, -1, 38},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM CarDistro; DELETE FROM BranchInfo WHERE Branch_ID = 2; DELETE FROM CarInfo WHERE Car_ID = 2");
        if (row.rivalFirst) {
            branch(2, 1, 2);
            car(2, 1, 60, 1000);
            offer(2, 1, 2, 2, 2, 2600);
        }
        offer(3, 0, 1, 2, 1, 3000);
        sql("UPDATE CarDistro SET RecycledSales = 6");
        const Look l = look();
        ASSERT_EQ(l.all.size(), row.rivalFirst ? 2u : 1u);
        const SalesOfferEntry& o = l.all.back();
        EXPECT_EQ(o.indexId, 3);
        if (row.aged != -1) EXPECT_EQ(l.result(2093), row.aged);
        if (row.wealthy != -1) EXPECT_EQ(l.result(2094), row.wealthy);
        EXPECT_LT(l.result(2094), 0);
        EXPECT_EQ(o.score, 0);
        EXPECT_NEAR(o.band, band(row.ratioBefore), 1e-9);
        EXPECT_EQ(o.speedFactor, 1);
        EXPECT_EQ(o.priceFactor, 1);
        EXPECT_DOUBLE_EQ(o.marketUnits, fixture.offer.marketUnits);
        EXPECT_DOUBLE_EQ(o.staffFactor, 1.4375);
        EXPECT_DOUBLE_EQ(o.costDivisor, 3000 / 39000.0 + 0.9);
        EXPECT_EQ(o.dumping, 0);
        EXPECT_EQ(o.recycledSales, 6);
        if (row.units != -1) EXPECT_EQ(l.allUnits.back(), row.units);
    }
}

// Each design sum below its bar takes its own share off the quality factor; a sum on or over
// its bar takes nothing (the fixture's sums are all well over).
// The breakdown shows each score term with the formula it was worked by.
TEST_F(MarketScoreTerms, EachTermOfTheBreakdownShowsItsFormula) {
    struct Formula {
        int word;
        const char* formula;
    };
    auto expectFormulas = [](const Look& l, const std::vector<Formula>& rows) {
        for (const Formula& row : rows) {
            const ScoreStep* step = l.step(row.word);
            ASSERT_NE(step, nullptr) << row.word;
            EXPECT_EQ(step->formula, row.formula) << row.word;
        }
    };
    const Look l = look();
    expectFormulas(l, {
        {2068, "({0}+{1}+{2})+({3}*5)"},
        {2069, "({0}*(1+{1}))*5"},
        {2070, "({0}*(1+{1}))*5"},
        {2071, "({0}*(1+{1}))*5"},
        {2072, "((({0} *(1+{1})) * (1+{2})) * ({3}^2) )*5"},
        {2073, "({0}*(1+{1}))*5*( 1+ ({2} * 5 * {3}))"},
        {2074, "(({0}+({1}/2.0))*(1+{2}))*5"},
        {2075, "({0}*(1+{1}))*5"},
        {2076, "({0}*8)*5"},
        {2077, "({0}*(1+{1}))*5"},
        {2078, " {0} + {1} +{2}"},
        {2079, " {0} * 50 "},
        {2080, " {0} * (15+{1}) "},
        {2081, " {0} * (2000+{1}) "},
        {2098, " {0} * 5 * {1} "},
        {2082, "{0} * 25"},
        {2091, "{0} * {1}"},
        {2094, "{0} + ({0} * {1})"},
        {2095, "{0}"},
    });
    // Full morale, a fast design and a smooth engine: each is said in a line of its own.
    for (int label : {2085, 2087, 2090}) EXPECT_NE(l.step(label), nullptr) << label;
    EXPECT_EQ(l.step(2088), nullptr);

    // Morale 50, top speed 70 of 75, smoothness 24 against 0.75 x 35 and the player at difficulty 2:
    // each factor's own line and formula.
    sql("UPDATE BranchInfo SET Employee_Moral = 50; UPDATE CarInfo SET Spec_TopSpeed = 70; "
        "UPDATE EngineInfo SET Rating_Smooth = 24; UPDATE CarTypes SET Rating_Luxury = 0.75");
    gd->writeGameInfo("Difficulty_Setting", "2");
    const Look cut = look();
    expectFormulas(cut, {
                            {2083, "({0} < ({1} * 35) AND {0} < 35"},
                            {2084, "{0} * ({1} / ({2} * 35.0))"},
                            {2086, "{0} * {1}"},
                            {2089, "{0} * ({1} / {2})"},
                            {2099, "{0} * 0.95"},
                        });
    EXPECT_NE(cut.step(2088), nullptr);
    for (int label : {2085, 2087, 2090}) EXPECT_EQ(cut.step(label), nullptr) << label;
    // A boycott of the player is said on its own line, and only then.
    EXPECT_EQ(cut.step(2096), nullptr);
    gd->playerBoycott = true;
    EXPECT_NE(look().step(2096), nullptr);
}

// A previewed vehicle with no offer in its city is scored there at the typed price through the
// player's branch; with no branch there it is not offered at all. With its one offer there it is
// scored once, as that offer.
TEST_F(MarketScoreTerms, APreviewWithoutAnOfferIsScoredThroughThePlayersBranch) {
    Look l = look();
    EXPECT_EQ(l.offers, 1u);
    EXPECT_EQ(l.offer.indexId, 1);
    sql("DELETE FROM CarDistro");
    l = look();
    EXPECT_EQ(l.offers, 1u);
    EXPECT_EQ(l.offer.carId, 1);
    EXPECT_EQ(l.offer.indexId, -1);
    EXPECT_EQ(l.offer.sellPrice, 3000);
    EXPECT_EQ(l.offer.cityId, 2);
    // Its breakdown is listed as an offered vehicle's, down to the score it gets: the fixture offer's
    // 26,160 (staffing 200; see the staffing rows below), with no recycled sales of its own.
    ASSERT_NE(l.step(2068), nullptr);
    EXPECT_EQ(l.result(2094), l.offer.score);
    EXPECT_EQ(l.offer.score, 26160);
    EXPECT_EQ(l.offer.recycledSales, 0);
    // A branch numbered 0 is a branch like any other.
    sql("UPDATE BranchInfo SET Branch_ID = 0 WHERE Branch_ID = 1");
    l = look();
    ASSERT_EQ(l.offers, 1u);
    EXPECT_EQ(l.offer.indexId, -1);
    EXPECT_EQ(l.offer.score, 26160);
    sql("DELETE FROM BranchInfo WHERE Company_ID = 0");
    l = look();
    EXPECT_EQ(l.offer.carId, 0) << "nothing offered without a branch";
    EXPECT_EQ(l.offers, 0u);
}

TEST_F(MarketScoreTerms, EachWeakDesignSumTakesItsShareOffTheQualityFactor) {
    const char* chassisRide = "UPDATE ChassisInfo SET SUS_Stability = {0}, SUS_Comfort = {0}, SUS_Performance = {0}, "
                              "SUS_Braking = {0}";
    const char* chassisBuild = "UPDATE ChassisInfo SET SUS_Durability = {0}, TECH_Materials = {0}, TECH_Tech = {0}";
    const char* engine = "UPDATE EngineInfo SET slider_eco = {0}, slider_materials = {0}, slider_tech = {0}, "
                         "slider_compoenents = {0}";
    const char* gearbox = "UPDATE GearboxInfo SET Tech_Material = {0}, Tech_Parts = {0}, Tech_Tech = {0}, "
                          "Tech_Techniques = {0}";
    const char* interior = "UPDATE CarInfo SET Scroll_InteriorStyle = {0}, Scroll_InteriorLux = {0}, "
                           "Scroll_InteriorComf = {0}, Scroll_InteriorTech = {0}";
    const char* materials = "UPDATE CarInfo SET Scroll_MatMatQual = {0}, Scroll_MatMatInterQual = {0}, "
                            "Scroll_MatManuTech = {0}";
    // One slider on the bar and the others 0 put each sum exactly on its bar, which is not below it.
    const char* chassisBuildOnBar = "UPDATE ChassisInfo SET SUS_Durability = {0}, TECH_Materials = 0, TECH_Tech = 0";
    const char* engineOnBar = "UPDATE EngineInfo SET slider_eco = {0}, slider_materials = 0, slider_tech = 0, "
                              "slider_compoenents = 0";
    const char* gearboxOnBar = "UPDATE GearboxInfo SET Tech_Material = {0}, Tech_Parts = 0, Tech_Tech = 0, "
                               "Tech_Techniques = 0";
    const char* interiorOnBar = "UPDATE CarInfo SET Scroll_InteriorStyle = {0}, Scroll_InteriorLux = 0, "
                                "Scroll_InteriorComf = 0, Scroll_InteriorTech = 0";
    const char* materialsOnBar = "UPDATE CarInfo SET Scroll_MatMatQual = {0}, Scroll_MatMatInterQual = 0, "
                                 "Scroll_MatManuTech = 0";
    struct Row {
        const char* what;
        const char* update;
        const char* each;
        double factor;  // 1: no quality step shown
    } rows[] = {
        {"chassis build 0.35 + 0 + 0 on its bar", chassisBuildOnBar, "0.35", 1},
        {"engine 0.45 + 0 + 0 + 0 on its bar", engineOnBar, "0.45", 1},
        {"gearbox 0.45 + 0 + 0 + 0 on its bar", gearboxOnBar, "0.45", 1},
        {"interior 0.45 + 0 + 0 + 0 on its bar", interiorOnBar, "0.45", 1},
        {"materials 0.36 + 0 + 0 on its bar", materialsOnBar, "0.36", 1},
        {"ride 4 x 0.24 = 0.96 below 1", chassisRide, "0.24", 1 - 0.07},
        {"ride 4 x 0.25 = 1 on its bar", chassisRide, "0.25", 1},
        {"chassis build 3 x 0.11 = 0.33 below 0.35", chassisBuild, "0.11", 1 - 0.05},
        {"chassis build 3 x 0.12 = 0.36", chassisBuild, "0.12", 1},
        {"engine 4 x 0.11 = 0.44 below 0.45", engine, "0.11", 1 - 0.06},
        {"engine 4 x 0.115 = 0.46", engine, "0.115", 1},
        {"gearbox 4 x 0.11 = 0.44 below 0.45", gearbox, "0.11", 1 - 0.08},
        {"gearbox 4 x 0.115 = 0.46", gearbox, "0.115", 1},
        {"interior 4 x 0.11 = 0.44 below 0.45", interior, "0.11", 1 - 0.08},
        {"interior 4 x 0.115 = 0.46", interior, "0.115", 1},
        {"materials 3 x 0.115 = 0.345 below 0.36", materials, "0.115", 1 - 0.08},
        {"materials 3 x 0.125 = 0.375", materials, "0.125", 1},
    };
    const char* all[] = {chassisRide, chassisBuild, engine, gearbox, interior, materials};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (const char* u : all) sql(fill(u, "0.5"));
        sql(fill(row.update, row.each));
        const Look l = look();
        if (row.factor == 1) EXPECT_EQ(l.step(2092), nullptr);
        else EXPECT_NEAR(l.figure(2092, 1), row.factor, 1e-9);
    }
    // Every sum weak: 1 - 0.07 - 0.05 - 0.06 - 0.08 - 0.08 - 0.08 = 0.58.
    for (const char* u : all) sql(fill(u, "0.1"));
    EXPECT_NEAR(look().figure(2092, 1), 0.58, 1e-9);
}

// The breakdown says the price is high for the quality once price / ((quality / 5 x 3 + 3) x unit
// cost) + 0.9 passes 1.25: at quality 60 and unit cost 1000 between 13,649 (1.24997) and 13,651.
// The wealth ratio (wealth x capita / 1.25 / P - 1.25) / wealth, held within -0.5 and 1, reads the
// effective price P = price - (focus 0.2 + 1) x 200, or the whole price when that is below 1. Capita 1
// and wealth 3 keep the ratio inside its bounds: 3 / 1.25 = 2.4. The score after the ratio is the
// score before it times 1 + the ratio, truncated. Before it the score is the same in every row:
// images 50 + 50 + 10 + 5 x 50 = 360; cargo 1.2 x 60 x 5 = 360; dependability, drivability 450 each;
// fuel 1.5 x 60 x 2 x 5 = 900; luxury 1.3 x 60 x 5 = 390; performance (60 + 10 / 2) x 1.5 x 5 = 487.5;
// power 450; quality 40 x 60 = 2400; safety 450; staffing 200 + morale 90 + sales 100 + focus 40; image
// 50; dealers 10 x (15 + 3); marketing 11.4 / 9 x (2000 + 83) = 2638.47; overall 25 x 60 = 1500: 11,495
// (the draws 3 and 83 follow the three cities' swings of seed 7). Smoothness 50, morale 90, top speed
// 200 above 75 and sliders of 0.5 cut nothing, and the age penalty 0.8 gives the coarse power
// 0.8^1.2 = 0.765728: trunc(11,495 / 0.765728) = 15,011.
TEST_F(MarketScoreTerms, TheWealthRatioReadsThePriceLessTheFocusTerm) {
    const struct {
        int price, capita;
        double ratio;
        std::int64_t score;  // trunc(15,011 x (1 + ratio))
        int wealth = 3;
    } rows[] = {
        {242, 1, (2.4 / 2 - 1.25) / 3, 14760},    // P = 2
        {241, 1, (2.4 / 1 - 1.25) / 3, 20765},    // P = 1, the least that stands
        {240, 1, (2.4 / 240 - 1.25) / 3, 8806},   // P = 0: the whole price
        {0, 1, 1.0, 30022},                       // a price of 0: the ratio's top
        {0, 0, 1.0, 30022},                       // the same in a city without capita (0 / 0, no number)
        // P = 2760: (3 x 10000 / 1.25 / 2760 - 1.25) / 3 = 2.48, held at 1: 15,011 x 2.
        {3000, 10000, 1.0, 30022},
        // Wealth 1, P = 2520: 3150 / 1.25 / 2520 - 1.25 = -0.25 stands, 15,011 - 3,752.75; 1 / 1.25 / 2520
        // - 1.25 = -1.2497 is held at -0.5, which halves the score: 7,505.5.
        {2760, 3150, -0.25, 11258, 1},
        {2760, 1, -0.5, 7505, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.price) + " at capita " + std::to_string(row.capita));
        sql("UPDATE CarTypes SET WealthIndex = " + std::to_string(row.wealth));
        sql("UPDATE CitiesInfo SET City_CAP = " + std::to_string(row.capita) + " WHERE City_ID = 2");
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(row.price));
        const Look l = look();
        EXPECT_NEAR(l.figure(2094, 1), row.ratio, 1e-12);
        EXPECT_EQ(l.result(2093), 15011);
        EXPECT_EQ(l.result(2094), row.score);
    }
}

// Above (wealth / 5 + 3.5) x unit cost the price factor is 1 - price / that x 0.5, never below 0; at
// or below it 1. Wealth 5 and unit cost 1000 put the bar at 4500 exactly. A unit cost of 1 puts it at
// 4.5, so a price of 5 lies above it; a unit cost of 0 leaves no bar at all, so even 9500 keeps 1.
TEST_F(MarketScoreTerms, ThePriceFactorFallsOnlyAboveItsBar) {
    sql("UPDATE CarTypes SET WealthIndex = 5");
    const struct {
        int price;
        double factor;
        bool said;  // the breakdown's line for a price above the bar
        int unitCost = 1000;
    } rows[] = {
        {4500, 1.0, false},
        {4501, 1 - 4501 / 4500.0 * 0.5, true},
        {6000, 1 - 6000 / 4500.0 * 0.5, true},
        {9500, 0.0, true},
        {5, 1 - 5 / 4.5 * 0.5, true, 1},
        {9500, 1.0, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.price) + " at " + std::to_string(row.unitCost));
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(row.price));
        sql("UPDATE CarInfo SET unitcost = " + std::to_string(row.unitCost) + " WHERE Car_ID = 1");
        const Look l = look();
        EXPECT_NEAR(l.offer.priceFactor, row.factor, 1e-12);
        EXPECT_EQ(l.step(2100) != nullptr, row.said);
    }
}

// An offer keeps its recycled sales while its price factor is at least 0.75. Only a unit cost below 0
// (a damaged save) puts a price above the bar with a factor that high: at -1000 the bar is (3 / 5 +
// 3.5) x -1000 = -4100, and -2050 is above it with 1 - -2050 / -4100 x 0.5 = 0.75 exactly; -2000 gives
// 0.7561 and -2100 0.7439. At unit cost 1000 the bar is 4100: 4100 is not above it (factor 1), 4101
// gives 0.4999.
TEST_F(MarketScoreTerms, RecycledSalesStayWhileThePriceFactorIsAtLeastThreeQuarters) {
    sql("UPDATE CarDistro SET RecycledSales = 6");
    const struct {
        int price, unitCost;
        double factor;
        int recycled;
    } rows[] = {
        {-2050, -1000, 0.75, 6},
        {-2000, -1000, 1 - 2000 / 4100.0 * 0.5, 6},
        {-2100, -1000, 1 - 2100 / 4100.0 * 0.5, 0},
        {4100, 1000, 1.0, 6},
        {4101, 1000, 1 - 4101 / 4100.0 * 0.5, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.price) + " at " + std::to_string(row.unitCost));
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(row.price));
        sql("UPDATE CarInfo SET unitcost = " + std::to_string(row.unitCost) + " WHERE Car_ID = 1");
        const Look l = look();
        EXPECT_NEAR(l.offer.priceFactor, row.factor, 1e-12);
        EXPECT_EQ(l.offer.recycledSales, row.recycled);
    }
}

// The ratio divides the offer's units; one of 0 leaves none of its share. Alone in its city the offer's
// share is above a tenth, so it draws (0 to 2, after seed 7's three city swings, its two score draws and
// the share's draw) for one unit more, which it gets on a 0. From 4100 on the price factor
// 1 - price / 4100 x 0.5 falls, and from 8200 it is 0: no units at all.
TEST_F(MarketScoreTerms, TheDearForItsQualityLineFromAValueRatioAbove125) {
    RandomGenerator twin;
    twin.seed(7);
    for (int city = 0; city < 3; ++city) twin.nextRealExclusive(1.0);
    twin.nextIntUpTo(5), twin.nextIntUpTo(100), twin.nextRealBelow(0.2);
    const std::int64_t oneMore = twin.nextIntUpTo(2) == 0 ? 1 : 0;
    const struct {
        int price, unitCost;
        double ratio;
        bool said;
        int quality;
        std::int64_t units;  // -1: not looked at here
    } rows[] = {
        {13649, 1000, 13649 / 39000.0 + 0.9, false, 60, 0},
        {13650, 1000, 1.25, false, 60, 0},  // 13650 / 39000 + 0.9 is 1.25 exactly, not above it
        {13651, 1000, 13651 / 39000.0 + 0.9, true, 60, 0},
        {13651, 0, 1.0, false, 60, -1},  // no unit cost to weigh the price against: the ratio is 1
        // Quality -10 (a damaged save: no rating is below 0): 2700 / ((-10 / 5 x 3 + 3) x 1000) + 0.9 =
        // -0.9 + 0.9 = 0. No figure is laid down for a ratio of 0, so this row only holds what the code
        // gives such a save: no units from the ratio, and the share draw's one more.
        {2700, 1000, 0.0, false, -10, oneMore},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.price) + " at " + std::to_string(row.unitCost));
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(row.price));
        sql("UPDATE CarInfo SET unitcost = " + std::to_string(row.unitCost) + ", Rating_Quality = " +
            std::to_string(row.quality) + " WHERE Car_ID = 1");
        const Look l = look();
        EXPECT_NEAR(l.offer.costDivisor, row.ratio, 1e-12);
        EXPECT_EQ(l.step(2101) != nullptr, row.said);
        if (row.units >= 0) EXPECT_EQ(l.units, row.units);
    }
}

// Two of the player's offers of the type in city 2 whose scores come to 1 and 0, with no used vehicles
// anywhere: the city's scores total 1, and a share is the offer's score over that total, so the offer
// scoring 0 has none of the buyers and sells only the year's floor. Design 1's terms before the fuel
// line come to 11,495 (as worked for the wealth ratio above); its fuel, of popularity 0.0001, leaves
// trunc(1.1495) = 1, and trunc(1 / 0.765728) = 1 and trunc(1 x 1.742754) = 1 after it. Design 2 burns
// a fuel of popularity 0 and scores 0 throughout. Both offers reach the type's 16,692 buyers in the city
// (0.3 of city 2's buyers after seed 7's swing) through one branch: 7 x 0.1 x (166.92 + 3) x 10 dealers
// + (m^2 x 0.2 + 1) x 16,692 + (10 / 100 x 0.05 + 0.15 x m) x 16,692 + 0.5 x 0.05 x 16,692 = 26,909.96
// market units, m = 11.4 / 9. The offer scoring 0
// has w = 0 / 1 x 26,909.96 = 0, so d is the floor 0.0012 x 26,909.96 = 32 of 1950; 32 / (3000 / 39000
// + 0.9) = 32.76 leaves 32, and a share of 0 is not above a tenth, so it draws for no unit more.
TEST_F(MarketScoreTerms, AnOfferScoringNothingBesideOneScoringOneSellsOnlyTheFloor) {
    sql("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, SelectableIndex) "
        "VALUES ((SELECT MAX(IndexID) + 1 FROM FuelComponents), 'Peat', 1900, 2100, 0, -1, 0)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, slider_eco, slider_materials, slider_tech, "
        "slider_compoenents, Rating_Smooth, yearbuilt, Fueltype, Status, unitcost) VALUES "
        "(2, 0, 'Peat Six', 0.5, 0.5, 0.5, 0.5, 50, 1948, 'Peat', 1, 100)");
    car(2, 0, 60, 1000);
    sql("UPDATE CarInfo SET Engine_ID = 2 WHERE Car_ID = 2");
    offer(2, 0, 1, 2, 2, 3000);
    const double m = 11.4 / 9;  // the player's marketing strength in city 2
    const struct {
        const char* what;
        double popularity1;       // of design 1's fuel
        std::int64_t fueled;      // design 1's score after the fuel line
        std::int64_t aged;        // after the age penalty
        std::int32_t score1;      // after the wealth ratio
        std::int64_t units2;      // of the offer scoring 0
    } rows[] = {
        {"scores 1 and 0: a total of 1", 0.0001, 1, 1, 1, 32},
        // 0.0002: trunc(2.299) = 2, trunc(2 / 0.765728) = 2, trunc(2 x 1.742754) = 3.
        {"scores 3 and 0: a total of 3", 0.0002, 2, 2, 3, 32},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("UPDATE FuelComponents SET PopularityValues = " + std::to_string(row.popularity1) +
            " WHERE Name = 'Petrol'");
        const Look l = look();
        ASSERT_EQ(l.all.size(), 2u);
        EXPECT_EQ(l.all[0].carId, 1);
        EXPECT_EQ(l.figure(2091, 0), 11495);
        EXPECT_EQ(l.result(2091), row.fueled);
        EXPECT_EQ(l.result(2093), row.aged);
        EXPECT_EQ(l.result(2094), row.score1);
        EXPECT_EQ(l.all[0].score, row.score1);
        EXPECT_EQ(l.all[1].carId, 2);
        EXPECT_EQ(l.all[1].score, 0);
        EXPECT_DOUBLE_EQ(l.all[1].costDivisor, 3000 / 39000.0 + 0.9);
        EXPECT_NEAR(l.all[1].marketUnits, 21 + 16692 * (1.1 + 0.2 * m * m + 0.15 * m), 1e-6);
        EXPECT_EQ(l.allUnits[1], row.units2);
    }
}

// Staffing is the branch's employees over its limit x 200, truncated, and 0 for a branch without a
// limit. It adds to the score with morale 90, sales 100 and focus 40 onto the 6,697 before them, and
// makes the staff factor (sales 100 x 0.0125 + staffing x 0.0125) x 0.25 + 0.5. The rest of the fixture's
// score adds image 50, dealers 180, marketing 2638.47 and overall 1500; the age penalty's 0.765728
// divides it, and the wealth ratio (3 x 4000 / 1.25 / 2760 - 1.25) / 3 = 0.742754 raises it.
TEST_F(MarketScoreTerms, StaffingIsTheBranchsShareOfItsLimitAndNoneWithoutOne) {
    const struct {
        int employees, limit, staffing;
        std::int64_t branchTerms;  // 6,697 + 230 + staffing
        std::int64_t aged;         // trunc((branchTerms + 4,368) / 0.765728)
        std::int32_t score;        // trunc(aged x 1.742754)
        double staffFactor;
    } rows[] = {
        {10, 10, 200, 7127, 15011, 26160, 1.4375},
        {10, 0, 0, 6927, 14750, 25705, 0.8125},
        {3, 7, 85, 7012, 14861, 25899, 1.078125},  // 85.71
        {20, 10, 400, 7327, 15273, 26617, 2.0625},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.employees) + " of " + std::to_string(row.limit));
        sql("UPDATE BranchInfo SET Employees = " + std::to_string(row.employees) +
            ", Current_Max_Employees = " + std::to_string(row.limit));
        const Look l = look();
        EXPECT_EQ(l.figure(2078, 0), row.staffing);
        EXPECT_EQ(l.result(2078), row.branchTerms);
        EXPECT_EQ(l.result(2093), row.aged);
        EXPECT_EQ(l.offer.score, row.score);
        EXPECT_DOUBLE_EQ(l.offer.staffFactor, row.staffFactor);
    }
}

// The age penalty: a component more than 12 years old adds (a - 12) x 0.05, more than 15 a
// further (a - 15) x 0.25; the design's own age A (years since built + 4) adds (A / 10)^1.6
// from 10 on, else 0.8; a sum above 1 is raised to 1.2. The score is divided by the penalty
// raised to 1.2 once more.
TEST_F(MarketScoreTerms, ComponentAndDesignAgesMakeTheAgePenalty) {
    struct Row {
        const char* what;
        int componentYear, carYear;
        double perComponent;  // worked by hand
        int gearboxYear = 0;  // 0: as the engine and chassis; 1938, 12 years old, adds nothing
    } rows[] = {
        {"components 12 years old add nothing, design A = 5 adds 0.8", 1938, 1949, 0},
        // 2 x 0.1 + 0 + 0.8 is 1 exactly, not above 1: it is not raised to 1.2 and the score is divided by
        // 1 raised to 1.2 once only.
        {"engine and chassis 14 years: 0.1 each, a gearbox of 12 years: 1 exactly", 1936, 1949, 0.1, 1938},
        {"13 years: 0.05 each", 1937, 1949, 0.05},
        {"15 years: 3 x 0.05 = 0.15 each", 1935, 1949, 0.15},
        {"16 years: 4 x 0.05 + 0.25 = 0.45 each", 1934, 1949, 0.45},
        {"20 years: 0.4 + 1.25 = 1.65 each", 1930, 1949, 1.65},
        {"design built 1941: A = 13", 1938, 1941, 0},
        {"design built 1944: A = 10", 1938, 1944, 0},
        {"design built 1945: A = 9 adds 0.8", 1938, 1945, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string y = std::to_string(row.componentYear);
        sql("UPDATE EngineInfo SET yearbuilt = " + y + "; UPDATE ChassisInfo SET YearBuilt = " + y +
            "; UPDATE GearboxInfo SET YearBuilt = " +
            (row.gearboxYear == 0 ? y : std::to_string(row.gearboxYear)) + "; UPDATE CarInfo SET YearBuilt = " +
            std::to_string(row.carYear));
        const int designAge = 1950 - row.carYear + 4;
        double penalty = (row.gearboxYear == 0 ? 3 : 2) * row.perComponent +
                         (designAge >= 10 ? fastPow(designAge / 10.0f, 1.6f) : 0.8);
        if (penalty > 1) penalty = fastPow(static_cast<float>(penalty), 1.2f);
        const Look l = look();
        EXPECT_EQ(l.offer.agePenalty, static_cast<std::int32_t>(penalty));
        EXPECT_NEAR(l.figure(2093, 1), fasterPow(static_cast<float>(penalty), 1.2f), 1e-5);
        if (row.gearboxYear != 0) EXPECT_EQ(static_cast<float>(l.figure(2093, 1)), fasterPow(1.0f, 1.2f));
    }
}

// Smoothness cuts the score of a type that values luxury: when its weight x 35 is above the
// engine's smoothness and the smoothness is below 35, by smoothness / (weight x 35).
// The offer is alone in its city and type, so its share of the city's scores is whole whatever its
// score above 0, and it sells the units of the fixture's uncut offer; a score of 0 leaves the city's
// sum at 0 and sells nothing.
TEST_F(MarketScoreTerms, RoughEnginesCutTheScoreOfLuxuryTypes) {
    const std::int64_t alone = look().units;
    ASSERT_GT(alone, 0);
    struct Row {
        const char* what;
        double smooth;
        float luxury;
        bool cut;
        std::int32_t score = -1;  // -1: not looked at here
    } rows[] = {
        {"24 below 0.75 x 35 = 26.25", 24, 0.75f, true},
        {"24 above 0.68 x 35 = 23.8", 24, 0.68f, false},
        {"34 below 1.2 x 35 = 42 and below 35", 34, 1.2f, true},
        {"35 below 42 but not below 35", 35, 1.2f, false},
        {"24 below 1 x 35 = 35: a weight of 1 cuts as any other", 24, 1.0f, true},
        {"a type without a luxury weight", 0.5, 0.0f, false},
        // 0.0015 / 10.5 x 11,495 = 1.64 leaves 1; 1 / 0.765728 = 1.31 and 1 x 1.742754 keep it 1.
        {"0.0015 below 0.3 x 35 = 10.5 cuts the score to 1", 0.0015, 0.3f, true, 1},
        {"0.0005 cuts it to 0.547, so 0", 0.0005, 0.3f, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sql("UPDATE EngineInfo SET Rating_Smooth = " + std::to_string(row.smooth));
        sql("UPDATE CarTypes SET Rating_Luxury = " + std::to_string(row.luxury));
        const Look l = look();
        if (row.score >= 0) EXPECT_EQ(l.offer.score, row.score);
        EXPECT_EQ(l.units, row.score == 0 ? 0 : alone);
        ASSERT_EQ(l.step(2084) != nullptr, row.cut);
        EXPECT_EQ(l.step(2085) != nullptr, !row.cut);
        if (row.cut) {
            EXPECT_EQ(l.result(2084),
                      static_cast<std::int64_t>(row.smooth / (row.luxury * 35.0) * static_cast<double>(l.result(2083))));
        }
    }
}

// An automatic gearbox multiplies the luxury term by 1 + 5 x 1.01^n and adds 5 x 1.015^n,
// n = 1950 - 1899; a manual one neither.
TEST_F(MarketScoreTerms, AnAutomaticGearboxRaisesTheLuxuryTermAndAddsItsBonus) {
    // Luxury term: (0.3 + 1) x 60 x 5 = 390 with a manual gearbox.
    Look manual = look();
    EXPECT_EQ(manual.result(2073) - manual.result(2072), 390);
    EXPECT_EQ(manual.result(2098), manual.result(2081));
    // A listed gearbox counts automatic only when its shift reads "Automatic" exactly.
    for (const char* shift : {"Manual", "automatic", "Automatic "}) {
        SCOPED_TRACE(shift);
        sql("DELETE FROM GearboxComponents WHERE Name = 'Crash'");
        sql(std::string("INSERT INTO GearboxComponents (Name, GearboxShift) VALUES ('Crash', '") + shift + "')");
        sql("UPDATE GearboxInfo SET GearboxType = 'Crash'");
        const Look listed = look();
        EXPECT_EQ(listed.figure(2073, 2), 0);
        EXPECT_EQ(listed.result(2073) - listed.result(2072), 390);
        EXPECT_EQ(listed.result(2098), listed.result(2081));
    }
    sql("INSERT INTO GearboxComponents (Name, GearboxShift) VALUES ('Slush', 'Automatic')");
    sql("UPDATE GearboxInfo SET GearboxType = 'Slush'");
    const Look automatic = look();
    EXPECT_EQ(automatic.figure(2073, 2), 1);
    const float luxuryFactor = gd->yearFactor(1.01f), bonusFactor = gd->yearFactor(1.015f);
    EXPECT_NEAR(luxuryFactor, std::pow(1.01, 51), 3e-3);  // the year factors' fast power
    EXPECT_EQ(automatic.result(2073) - automatic.result(2072),
              static_cast<std::int64_t>((5 * luxuryFactor + 1) * 390.0f));
    EXPECT_EQ(automatic.result(2098) - automatic.result(2081), static_cast<std::int64_t>(5 * bonusFactor));
}

// Branch terms and factors: morale below 80 counts as a share (0 as 0.01), marketing over
// 40.5 counts 4.5, and the map's dealer adjustment (at most 2) scales dealers, sales and
// focus once as read and once more in their terms.
TEST_F(MarketScoreTerms, MoraleMarketingAndTheMapsDealerAdjustment) {
    struct Morale {
        int morale;
        double factor;  // -1: counts fully
    } morales[] = {{0, 0.01}, {1, 0.01}, {79, 0.79}, {80, -1}};
    for (const Morale& m : morales) {
        SCOPED_TRACE(m.morale);
        sql("UPDATE BranchInfo SET Employee_Moral = " + std::to_string(m.morale));
        const Look l = look();
        if (m.factor < 0) {
            EXPECT_EQ(l.step(2086), nullptr);
            EXPECT_NE(l.step(2087), nullptr);
        } else {
            EXPECT_NEAR(l.figure(2086, 1), m.factor, 1e-12);
        }
    }
    sql("UPDATE BranchInfo SET Employee_Moral = 90");
    // Marketing strength: the newspaper efficiency / 9, at most 4.5.
    for (auto [newspaper, strength] : {std::pair{36.0, 4.0}, {40.5, 4.5}, {45.0, 4.5}}) {
        sql("DELETE FROM Marketing");
        sql("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperEfficency) VALUES (1, 0, 2, " +
            std::to_string(newspaper) + ")");
        EXPECT_NEAR(look().figure(2081, 0), strength, 1e-12) << newspaper;
    }
    // Each medium weighs its efficiency before the division by 9: 3.6 of it alone gives 0.4 x its weight.
    const struct {
        const char* medium;
        double strength;
    } media[] = {{"NewspaperEfficency", 0.4}, {"BillboardsEfficency", 0.44}, {"MagsEfficency", 0.52},
                 {"SportsEfficency", 0.52},   {"EventsEfficency", 0.48},     {"RadioEfficency", 0.8},
                 {"TVEfficency", 4.0},        {"InternetEfficency", 2.0},    {"MiscEfficency", 0.8}};
    for (const auto& m : media) {
        sql("DELETE FROM Marketing");
        sql(std::string("INSERT INTO Marketing (IndexID, CompanyID, City, ") + m.medium + ") VALUES (1, 0, 2, 3.6)");
        EXPECT_NEAR(look().figure(2081, 0), m.strength, 1e-12) << m.medium;
    }
    sql("DELETE FROM Marketing");

    // The branch: 10 of 10 employees, 5 dealers, sales resources 0.5, focus 0.2.
    struct Adjust {
        double adjust;
        int dealersTerm, salesAndFocus;
        double staffFactor;
        bool mapped = true;
    } adjusts[] = {
        // 5 x 2 = 10; 0.5 x 200 + 0.2 x 200 = 140; (100 x 0.0125 + 200 x 0.0125) x 0.25 + 0.5 = 1.4375.
        {1.0, 10, 140, 1.4375},
        // dealers 5 x 1.5 = 7.5, read as 7: 7 x 2 x 1.5 = 21; sales 0.75 x 200 x 1.5 = 225; focus
        // 0.3 x 200 x 1.5 = 90; (225 x 0.0125 + 2.5) x 0.25 + 0.5 = 1.828125.
        {1.5, 21, 315, 1.828125},
        // 2.5 counts 2: 10 x 2 x 2 = 40; 1 x 400 + 0.4 x 400 = 560; (400 x 0.0125 + 2.5) x 0.25 + 0.5.
        {2.5, 40, 560, 2.375},
        // Without a selected map the adjustment counts 1, after a map of 2.5.
        {1.0, 10, 140, 1.4375, false},
    };
    const MapInfo tiny = *services->selectedMap();
    for (const Adjust& a : adjusts) {
        SCOPED_TRACE(std::to_string(a.adjust) + (a.mapped ? "" : ", no map"));
        MapInfo map = tiny;
        map.MapName = "Tiny" + std::to_string(a.adjust);
        map.BranchDealerAdjust = static_cast<float>(a.adjust);
        services->selectMap(a.mapped ? &services->addMap(map) : nullptr);
        const Look l = look();
        EXPECT_EQ(l.figure(2080, 0), a.dealersTerm);
        EXPECT_EQ(l.figure(2078, 2), a.salesAndFocus);
        EXPECT_DOUBLE_EQ(l.offer.staffFactor, a.staffFactor);
    }
}

// A save may hold any count up to the largest number it keeps: the branch's terms are worked
// wide and held at the largest 32-bit figure, never wrapped round. The fixture's branch has 5
// dealers, sales resources 0.5 and focus 0.2 (terms 10 and 140), morale 90 and staffing 200.
TEST_F(MarketScoreTerms, CountsFarBeyondAGamesKeepTheBranchTermsInBounds) {
    const struct {
        const char* set;
        double dealersTerm;
        std::int64_t branchTerms;  // the score after the branch's terms; 0: as the fixture's
    } rows[] = {
        {"Current_Dealer = 1000", 2000, 0},
        // 2^30 doubled is 2^31, one past the largest.
        {"Current_Dealer = 1073741824", 2147483647, 0},
        // 2^31 + 5, which 32 bits read as 5.
        {"Current_Dealer = 2147483653", 2147483647, 0},
        // Two terms held at the largest each: their sum lies past it.
        {"Sales_Resources = 1e16, Focus = 1e16", 10, 2147483647},
    };
    const std::int64_t fixture = look().result(2078);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.set);
        sql(std::string("UPDATE BranchInfo SET Current_Dealer = 5, Sales_Resources = 0.5, Focus = 0.2; "
                        "UPDATE BranchInfo SET ") + r.set);
        const Look l = look();
        EXPECT_EQ(l.figure(2080, 0), r.dealersTerm);
        EXPECT_EQ(l.result(2078), r.branchTerms == 0 ? fixture : r.branchTerms);
    }
    // The type's wealth index at the least 32-bit number: the dealers' share of the units is
    // (10 - index) x 0.1 x (demand x 0.01 + 3) x the dealers' term, straight on from indexes 0 and 1.
    sql("UPDATE BranchInfo SET Current_Dealer = 5, Sales_Resources = 0.5, Focus = 0.2");
    auto unitsAt = [&](std::int64_t index) {
        sql("UPDATE CarTypes SET WealthIndex = " + std::to_string(index));
        return look().offer.marketUnits;
    };
    const double atZero = unitsAt(0), step = atZero - unitsAt(1);
    ASSERT_GT(step, 0);
    const double expected = atZero + 2147483648.0 * step;
    EXPECT_NEAR(unitsAt(-2147483648LL), expected, 1e-9 * expected);
}

// The speed reference: (year - 1899) x 1.05 + 10, truncated, or 137 in the extra turns after
// 2020; then raised by the type's performance weight 0.5 - 0.3.
TEST_F(MarketScoreTerms, SpeedReferenceByTheYearAndInTheExtraTurns) {
    sql("UPDATE CarInfo SET Spec_TopSpeed = 70");
    // 1950: 51 x 1.05 + 10 = 63.55 -> 63; 63 + 63 x 0.2 = 75.6 -> 75.
    Look l = look();
    EXPECT_EQ(l.figure(2089, 2), 75);
    EXPECT_NEAR(l.offer.speedFactor, 70.0 / 75, 1e-12);
    // 137 + 137 x 0.2 = 164.4 -> 164.
    gd->fewMoreTurns = true;
    l = look();
    EXPECT_EQ(l.figure(2089, 2), 164);
    gd->fewMoreTurns = false;
    sql("UPDATE CarInfo SET Spec_TopSpeed = 75");
    l = look();
    EXPECT_EQ(l.step(2089), nullptr);
    EXPECT_NE(l.step(2090), nullptr);
}

// The price band's width from the price against what the city's buyers of the type can
// afford: (wealth / 50 + 1) x capita 4000 x the money boost, the boost raised for the harder
// levels before 1915 and for everyone before 1910. The world's marketing strength m = 11.4 / 9
// (under 1.5) widens the band by 0.1 m below and 0.15 m above.
TEST_F(MarketScoreTerms, PriceBandsByWealthYearAndDifficulty) {
    auto band = [](double v, int wealth, bool from1946, double m = 11.4 / 9) {
        m = std::min(1.5, m);
        if (wealth > 6 && v < 5) v = 5;
        else v *= 0.999;
        if (from1946) v = v + v / wealth * 0.5;
        double low = v - (3.0 / wealth * 0.2 + m * 0.1), high = wealth / 3.0 * 0.225 + v + m * 0.15;
        if (high > low + 3) high = low + 3;
        if (low < 0.1) low = 0.1;
        if (high - low < 0.25) high = low + 0.25;
        return (high - low) / (fasterPow(static_cast<float>((high + low) / 1.8), 2.7f) * 0.2 + 0.75) / 3;
    };
    struct Row {
        const char* what;
        int year, difficulty, wealth;
        double moneyBoost;  // worked by hand
        int capita = 4000;  // of city 2
    } rows[] = {
        {"1950, wealth 3: 3000 / 4241", 1950, 0, 3, 1},
        // Wealth above 6 takes the ratio up to 5: low 5.3571 - 0.0857 - 0.1267, high 0.525 + 5.3571 + 0.19.
        {"wealth 7: the ratio rises to 5", 1950, 0, 7, 1},
        {"wealth 6: the ratio as it is", 1950, 0, 6, 1},
        // Wealth 1: 3000 / 4081 = 0.73511, v 0.73438 + 0.73438 x 0.5 = 1.10157, low 1.10157 - 0.6 - 0.12667, high
        // 0.075 + 1.10157 + 0.19: 0.99167 wide.
        {"wealth 1: its own band, not the narrowest", 1950, 0, 1, 1},
        // Capita 500: a ceiling of (7 / 50 + 1) x 500 = 570 and a ratio of 3000 / 571 = 5.2539, not below 5, so it
        // is kept x 0.999: v 5.2487 + 5.2487 / 7 x 0.5 = 5.6236, low 5.6236 - 0.0857 - 0.1267 = 5.4112, high
        // 0.525 + 5.6236 + 0.19 = 6.3386.
        {"wealth 7, capita 500: a ratio of 5 or more is kept", 1950, 0, 7, 1, 500},
        // Capita 526: a ceiling of trunc(1.14 x 526) = 599 and a ratio of 3000 / 600 = 5 exactly, not below 5, so it
        // is kept x 0.999: v 4.995 + 4.995 / 7 x 0.5 = 5.3518, low 5.3518 - 0.0857 - 0.1267 = 5.1394, high
        // 0.525 + 5.3518 + 0.19 = 6.0668.
        {"wealth 7, capita 526: a ratio of exactly 5 is kept", 1950, 0, 7, 1, 526},
        // Wealth 40: high 3 + 5.0625 + 0.19 lies above low 4.9208 + 3: the band is 3 wide.
        {"wealth 40: at most 3 wide", 1950, 0, 40, 1},
        {"1909: boost x (1 / 22 + 1)", 1909, 0, 3, 1 / 22.0 + 1},
        {"1910: no boost", 1910, 0, 3, 1},
        {"1905, difficulty 1: (1 + 0.15) x (5 / 22 + 1)", 1905, 1, 3, 1.15 * (5 / 22.0 + 1)},
        {"1905, difficulty 2: (1 + 0.3) x (5 / 22 + 1)", 1905, 2, 3, 1.3 * (5 / 22.0 + 1)},
        {"1914, difficulty 1: 1.15", 1914, 1, 3, 1.15},
        {"1915, difficulty 2: 1", 1915, 2, 3, 1},
        {"1915, difficulty 1: 1", 1915, 1, 3, 1},
        {"1914, difficulty 2: 1.3", 1914, 2, 3, 1.3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        gd->currentYear = row.year;
        gd->writeGameInfo("Difficulty_Setting", std::to_string(row.difficulty));
        sql("UPDATE CarTypes SET WealthIndex = " + std::to_string(row.wealth));
        sql("UPDATE CitiesInfo SET City_CAP = " + std::to_string(row.capita) + " WHERE City_ID = 2");
        const auto ceiling = static_cast<std::uint64_t>((row.wealth / 50.0 + 1) * (row.capita * row.moneyBoost));
        const double v = static_cast<float>(3000 / double(ceiling + 1));
        EXPECT_NEAR(look().offer.band, band(v, row.wealth, row.year >= 1946), 1e-9);
    }
    // A type without a wealth index takes the narrowest band, 0.1 to 0.35.
    gd->currentYear = 1950;
    gd->writeGameInfo("Difficulty_Setting", "0");
    sql("UPDATE CarTypes SET WealthIndex = 0");
    EXPECT_NEAR(look().offer.band, 0.25 / (fasterPow(static_cast<float>(0.45 / 1.8), 2.7f) * 0.2 + 0.75) / 3, 1e-9);
    // An engine of no smoothness, where the type asks for some, takes the score to 0 x s = 0, which is not
    // below 0: the offer still takes the ratio of its own price.
    {
        sql("UPDATE CarTypes SET WealthIndex = 3; SAVEPOINT unrated");
        sql("UPDATE EngineInfo SET Rating_Smooth = 0; UPDATE CarTypes SET Rating_Luxury = 0.75");
        const SalesOfferEntry unrated = look().offer;
        sql("ROLLBACK TO unrated; RELEASE unrated");
        const auto ceiling = static_cast<std::uint64_t>((3 / 50.0 + 1) * 4000);
        EXPECT_EQ(unrated.score, 0);
        EXPECT_NEAR(unrated.band, band(static_cast<float>(3000 / double(ceiling + 1)), 3, true), 1e-9);
    }

    // Marketing widens the band up to a strength of 1.5; the market units grow with it up to 2.5,
    // by d x (0.2 m^2 + 0.15 m) for the type's demand d in the city, measured here against m = 1
    // (0.35 d) and no marketing.
    gd->currentYear = 1950;
    gd->writeGameInfo("Difficulty_Setting", "0");
    sql("UPDATE CarTypes SET WealthIndex = 3");
    auto at = [&](double strength) {
        sql("UPDATE Marketing SET NewspaperEfficency = " + std::to_string(strength * 9) + ", BillboardsEfficency = 0, "
            "MagsEfficency = 0, SportsEfficency = 0, EventsEfficency = 0, RadioEfficency = 0, TVEfficency = 0, "
            "InternetEfficency = 0, MiscEfficency = 0");
        return look().offer;
    };
    const double none = at(0).marketUnits, one = at(1).marketUnits - none;
    const auto ceiling = static_cast<std::uint64_t>((3 / 50.0 + 1) * 4000);
    const double v = static_cast<float>(3000 / double(ceiling + 1));
    const struct {
        double strength, units;  // units over those of m = 1
    } strengths[] = {{1.4, (0.2 * 1.96 + 0.21) / 0.35}, {1.6, (0.2 * 2.56 + 0.24) / 0.35},
                     {2.4, (0.2 * 5.76 + 0.36) / 0.35}, {2.6, (0.2 * 6.25 + 0.375) / 0.35}};
    for (const auto& m : strengths) {
        SCOPED_TRACE(m.strength);
        const SalesOfferEntry o = at(m.strength);
        EXPECT_NEAR(o.band, band(v, 3, true, m.strength), 1e-9);
        EXPECT_NEAR((o.marketUnits - none) / one, m.units, 1e-9);
    }

    // Without marketing a cheap offer's low rises to 0.1 and its high is 0.225 + v: at 450, v = 450 / 4241
    // x 0.999 x 7 / 6 = 0.12367 and the band, 0.2487 wide, is widened to 0.25; at 460, v = 0.12642 and
    // 0.2514 stays. Both are above a tenth of the unit cost 1000.
    sql("DELETE FROM Marketing");
    for (const auto& [price, width] : {std::pair{450, 0.25}, {460, 0.225 + 0.12641593 - 0.1}}) {
        SCOPED_TRACE(price);
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(price));
        const double high = 0.1 + width;
        EXPECT_NEAR(look().offer.band, width / (fasterPow(static_cast<float>((high + 0.1) / 1.8), 2.7f) * 0.2 + 0.75) / 3,
                    1e-7);
    }
    // Only a low below 0.1 is raised: at 1085, v = 1085 / 4241 x 0.999 x 7 / 6 = 0.29817673 and low 0.09817673
    // rises to 0.1 under high 0.52317673; at 1120, v = 0.30779533 and low 0.10779533 stays, under high 0.53279533.
    const struct {
        int price;
        double low, high;
    } lows[] = {{1085, 0.1, 0.52317673}, {1120, 0.10779533, 0.53279533}};
    for (const auto& row : lows) {
        SCOPED_TRACE(row.price);
        sql("UPDATE CarDistro SET SellPrice = " + std::to_string(row.price));
        EXPECT_NEAR(look().offer.band,
                    (row.high - row.low) /
                        (fasterPow(static_cast<float>((row.high + row.low) / 1.8), 2.7f) * 0.2 + 0.75) / 3,
                    1e-7);
    }

    // Where (high + low) / 1.8 falls on the coarse power's step of 1.25 the band's divisor is 1.25 x 0.2 + 0.75,
    // 1 exactly, and the band is the width / 3. At 3300, v = 3300 / 4241 x 0.999 x 7 / 6 = 0.906897, and a
    // strength of 11.3265 / 9 = 1.2585: low v - 0.2 - 0.12585, high 0.225 + v + 0.188775, their sum 1.901719
    // and / 1.8 = 1.056511; the width 0.425 + 0.25 x 1.2585 = 0.739625.
    ASSERT_EQ(fasterPow(1.056511f, 2.7f), 1.25f);
    sql("UPDATE CarDistro SET SellPrice = 3300");
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperEfficency) VALUES (1, 0, 2, 11.3265)");
    EXPECT_NEAR(look().offer.band, 0.739625 / 3, 1e-12);
}

// A ceiling of exactly 1 still counts: wealth 50 and a money boost of 0.5 make the ceiling (50 / 50 + 1)
// x capita x 0.5, 1 at capita 1, so the price 3000 is taken against 2, and 0 at capita 0, against 1.
// From v the band: v x 0.999 x 1.01 (the 1946 term v / 50 x 0.5), low v - (3 / 50 x 0.2 + 0.1 x 11.4 / 9),
// high lowered to low + 3, so the width is 3 and the band 1 / (the divisor at (2 low + 3) / 1.8).
// Before the wealth ratio the score is the fixture's 15,011; the ratio is (50 x capita / 1.25 / 2760 - 1.25)
// / 50: -0.0247101 at capita 1 gives trunc(15,011 x 0.9752899) = 14,640, -0.025 at capita 0 gives 14,635.
TEST_F(MarketScoreTerms, APriceCeilingOfOneDividesThePriceByTwo) {
    gd->moneyBooster = 0.5f;
    sql("UPDATE CarTypes SET WealthIndex = 50");
    const struct {
        int capita;
        double low;  // v = 1500 or 3000 as above
        std::int32_t score;
    } rows[] = {
        {1, 1500 * 0.999 * 1.01 - 0.012 - 0.1266666667, 14640},
        {0, 3000 * 0.999 * 1.01 - 0.012 - 0.1266666667, 14635},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.capita);
        sql("UPDATE CitiesInfo SET City_CAP = " + std::to_string(row.capita) + " WHERE City_ID = 2");
        const Look l = look();
        const double band = 1 / (fasterPow(static_cast<float>((2 * row.low + 3) / 1.8), 2.7f) * 0.2 + 0.75);
        EXPECT_NEAR(l.offer.band, band, band * 1e-6);
        EXPECT_EQ(l.result(2093), 15011);
        EXPECT_EQ(l.offer.score, row.score);
    }
}

// The leaders' bonus asks for more than 50 market units. With no dealers, marketing, racing image or fuel weight
// the market units are the demand alone: the buyers trunc(0.85 x people x (0.00025 x 51 + 0.035) x 1.344 x 0.5),
// every one of the type: 1850 people give 50.46, so 50, and 1880 give 51.28, so 51. At capita 1000 the band is
// narrow, 0.425 / (3.6755^2.7 x 0.2 + 0.75) / 3 = 0.019, so the share's units, about 50 x 1.4375 (staff factor)
// = 72, add 1, and d = trunc(0.0012 x 50 + 1) = 1. Without the bonus 1 / 0.976923 (cost divisor) leaves 1; the
// lone offer's bonus of 3 makes it 4, and 4 / 0.976923 = 4.09 leaves 4. Seed 7's draw for a share above a tenth
// adds one unit in both.
TEST_F(MarketScoreTerms, TheLeadersBonusNeedsMoreThanFiftyMarketUnits) {
    sql("UPDATE BranchInfo SET Current_Dealer = 0");
    sql("DELETE FROM Marketing");
    sql("UPDATE CompanyList SET IMAGE_RACING = 0");
    sql("UPDATE CarTypes SET Rating_Fuel = 0, NApop = 1, EUpop = 1, SApop = 1, AFpop = 1, ASpop = 1, AUpop = 1");
    sql("UPDATE CitiesInfo SET City_INF = 0, City_CAP = 1000");
    const struct {
        int people;
        double marketUnits;
        std::int64_t units;
    } rows[] = {{1850, 50, 1 + 1}, {1880, 51, 4 + 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.people);
        sql("UPDATE CitiesInfo SET City_POPULATION = " + std::to_string(row.people));
        const Look l = look();
        EXPECT_EQ(l.offer.marketUnits, row.marketUnits);
        EXPECT_EQ(l.units, row.units);
    }
}

}  // namespace
