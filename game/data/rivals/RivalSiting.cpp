// Where a rival builds next, the branch it opens there, and the vehicle types it would
// design next. Cities are chosen by ever wider searches around the company's home.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// The exclusion list of a search: the company's branch cities, behind a -1 that matches none,
// as a JSON array the searches read through json_each. Bound as a value, the list leaves each
// search one text that stays compiled, where a list written into the text made each search
// a statement of its own, compiled afresh at every call.
std::string branchCityList(GameData& gd, int company) {
    std::string list = "[-1";
    for (db::Query q = gd.query("SELECT City_ID FROM BranchInfo WHERE Company_ID = ?", {company}); q.next();)
        list += ", " + intToString(q.integer(0));
    // A company with branches in cities 4 and 9 gets "[-1, 4, 9]", and one without branches gets
    // "[-1]", which is still a valid array, so NOT IN excludes nothing and IN matches nothing.
    return list + "]";
}

// Figures go to the database, and are compared there, as their six-decimal text reads.
double sixDecimals(float value) { return sixDecimalValue(static_cast<double>(value)); }

// Without services or a selected map the factor is 1, which leaves the population floor built on
// it unscaled.
float branchDealerAdjust(GameServices* services) {
    const MapInfo* map = services ? services->selectedMap() : nullptr;
    return map ? map->BranchDealerAdjust : 1.0f;
}

}  // namespace

// Returns the chosen city's id, or -1 when no search finds one. profit keeps the caller's value
// when the company has no row.
int GameData::aiWhereToBuildAt(int company, bool forBranch, float& populationFigure, float& capitaFigure,
                               std::int64_t& profit) {
    int city = -1;
    guarded("\nException Occured aiWhereToBuildAt\n", [&] {
        const int year = getCurrentYear(true);
        const float a = branchDealerAdjust(services_);
        // At a factor of 1 the floor is 100,000 people. Each year before 1911 adds a tenth of
        // that, so 1900 asks for 11 x 10,000 + 100,000 = 210,000.
        int floor = static_cast<int>(a * 100000.0f);
        if (year < 1911) floor = static_cast<int>(static_cast<float>(1911 - year) * (a * 10000.0f) + floor);

        float lon = 0, lat = 0;
        std::string country;
        // The left join keeps the company's row even when its HQ_ID matches no city, so the profit
        // is still read.
        for (db::Query q = query("SELECT cl.HQ_ID, ci.City_COUNTRY, ci.Cords_LONG, ci.Cords_LAT, cl.INCOME_TURN - "
                                 "cl.COST_TOTAL_TURN FROM CompanyList cl LEFT JOIN CitiesInfo ci ON ci.City_ID = cl.HQ_ID "
                                 "WHERE cl.ID = ?", {company});
             q.next();) {
            country = q.text(1);
            lon = static_cast<float>(q.real(2));
            lat = static_cast<float>(q.real(3));
            profit = q.int64(4);
        }
        // One factory drawn at random moves the centre of the box searches to its city. The
        // country stays that of the head office, and a company without factories keeps searching
        // around the head office.
        for (db::Query q = query("SELECT ci.Cords_LONG, ci.Cords_LAT FROM FactoryInfo fi LEFT JOIN CitiesInfo ci ON "
                                 "ci.City_ID = fi.City_ID WHERE fi.Company_ID = ? ORDER BY RANDOM() LIMIT 1", {company});
             q.next();) {
            lon = static_cast<float>(q.real(0));
            lat = static_cast<float>(q.real(1));
        }
        float meanPopulation = 0, meanCapita = 0;
        // While the means are held, the first call reads and stores them and later calls skip the
        // scan of all cities.
        if (cityMeansHeld && heldCityMeans) {
            std::tie(meanPopulation, meanCapita) = *heldCityMeans;
        } else {
            for (db::Query q = query("SELECT AVG(City_POPULATION), AVG(City_CAP) FROM CitiesInfo"); q.next();) {
                meanPopulation = static_cast<float>(q.real(0));
                meanCapita = static_cast<float>(q.real(1));
            }
            if (cityMeansHeld) heldCityMeans = {meanPopulation, meanCapita};
        }
        // The figures start as the plain means and become ratios to them when a search goes
        // through relative. A city found by either of the two City_MNF searches leaves them as
        // means.
        populationFigure = meanPopulation;
        capitaFigure = meanCapita;
        const std::string excluded = branchCityList(*this, company);
        // Cities without people or capita have a mean of 0: the figure is then 0, where 0 / 0 would
        // carry no number into the branch's sizing.
        auto relative = [&](db::Query& q) {
            // The query must select population, capita and id in that order. A city of 300,000
            // people against a mean of 200,000 gives a population figure of 1.5.
            city = q.integer(2);
            populationFigure = meanPopulation != 0 ? static_cast<float>(q.real(0)) / meanPopulation : 0.0f;
            capitaFigure = meanCapita != 0 ? static_cast<float>(q.real(1)) / meanCapita : 0.0f;
        };
        // The text starts with a space but ends without one, so whatever follows it has to bring
        // its own.
        auto listed = [](const char* in, const char* mark) {
            return std::string(" City_ID ") + in + " (SELECT value FROM json_each(" + mark + "))";
        };
        if (forBranch) {
            // The list sits at ?9 in each branch query, so every bind list needs nine entries. The
            // first search fills the slots it does not use with nulls to keep the list in its
            // place.
            const std::string notIn = " AND" + listed("NOT IN", "?9") + " AND City_GOVERN = 1";
            // With means of 50 capita and 200,000 people, a city of 25 and 400,000 at a buyer rate
            // of 0.8 ranks at (0.5 + 2) x 0.8 = 2. The means are bound as reals, so the divisions
            // keep their fractions.
            const std::string order =
                " ORDER BY (City_CAP / ?5 + City_POPULATION / ?6) * City_BuyerRate DESC LIMIT 1";
            // First choice is a random city of the home country whose population times buyer rate
            // is above the floor. The draw ignores the ranking, so repeated calls can spread over
            // all cities that qualify.
            for (db::Query q = query("SELECT City_POPULATION, City_CAP, City_ID FROM CitiesInfo WHERE City_COUNTRY = ?1 AND "
                                     "City_POPULATION * City_BuyerRate > ?2" + notIn + " ORDER BY RANDOM() LIMIT 1",
                                     {country, floor, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, excluded});
                 q.next();)
                relative(q);
            // This leaves the guarded lambda, and the method then returns the city found.
            if (city != -1) return;
            // The widest box takes any city in it, whatever its infrastructure and population.
            struct Box {
                // west is subtracted from both longitude and latitude, and east is added to both.
                // Around (10, 20), the box {50, 40} spans longitude -40 to 50 and latitude -30 to
                // 60.
                float west, east;
                bool barred;
                double population;
            };
            // A floor of 100,000 gives bars of 80,000 and 60,000, compared with the plain
            // population without the buyer rate. The order matters: the first box with a hit ends
            // the search, so a near city wins over a better ranked one further out.
            const Box boxes[] = {{10, 10, true, floor * 0.8}, {40, 40, true, floor * 0.6}, {50, 40, false, 0}};
            for (const Box& b : boxes) {
                const std::string bars = b.barred ? " AND City_INF > ?7 AND City_POPULATION > ?8" : "";
                for (db::Query q = query("SELECT City_POPULATION, City_CAP, City_ID FROM CitiesInfo WHERE Cords_LONG < ?1 AND "
                                         "Cords_LONG > ?2 AND Cords_LAT < ?3 AND Cords_LAT > ?4" + bars + notIn + order,
                                         {sixDecimals(lon + b.east), sixDecimals(lon - b.west), sixDecimals(lat + b.east),
                                          sixDecimals(lat - b.west), sixDecimals(meanCapita), sixDecimals(meanPopulation),
                                          10, sixDecimalValue(b.population), excluded});
                     q.next();)
                    relative(q);
                if (city != -1) return;
            }
            // A branch search ends here even with nothing found, so it never falls through to the
            // factory searches.
            return;
        }
        // The plain ? takes the number after the highest one before it in the text. That fits the
        // two queries below that bind the company last, while the first one, which already uses
        // ?2, spells the subquery out with ?1.
        const std::string factoryCities = "(SELECT City_ID FROM FactoryInfo WHERE Company_ID = ?)";
        // Here the branch list selects instead of excludes: a factory goes first to the company's
        // own branch city with the highest City_MNF above 30 that has no factory of the company
        // yet.
        city = static_cast<int>(readInt64("SELECT City_ID FROM CitiesInfo WHERE City_MNF > 30 AND" + listed("IN", "?2") +
                                          " AND City_ID NOT IN (SELECT City_ID FROM FactoryInfo WHERE Company_ID = ?1) "
                                          "ORDER BY City_MNF DESC LIMIT 1",
                                          {company, excluded}, -1));
        if (city != -1) return;
        // Next comes any city within 20 either side of the centre, under the same City_MNF bar.
        city = static_cast<int>(readInt64("SELECT City_ID FROM CitiesInfo WHERE Cords_LONG < ? AND Cords_LONG > ? AND "
                                          "Cords_LAT < ? AND Cords_LAT > ? AND City_MNF > 30 AND City_ID NOT IN " +
                                          factoryCities + " ORDER BY City_MNF DESC LIMIT 1",
                                          {sixDecimals(lon + 20), sixDecimals(lon - 20), sixDecimals(lat + 20),
                                           sixDecimals(lat - 20), company}, -1));
        if (city != -1) return;
        // The last resort drops both the distance and the City_MNF bar and draws any city with
        // City_GOVERN 1 where the company has no factory.
        for (db::Query q = query("SELECT City_POPULATION, City_CAP, City_ID FROM CitiesInfo WHERE City_ID NOT IN " +
                                 factoryCities + " AND City_GOVERN = 1 ORDER BY RANDOM() LIMIT 1", {company});
             q.next();)
            relative(q);
    });
    return city;
}

// Switching in either direction discards the stored means, so the next search reads them afresh.
// Changes to CitiesInfo made during a hold are not seen until then.
void GameData::holdCityMeans(bool hold) {
    cityMeansHeld = hold;
    heldCityMeans.reset();
}

bool GameData::aiInsertNewBranch(int company, const std::string& cityId, float focus, float dealerResources,
                                 float salesResources, float personnel, float dealerAssociation, float salesEfficiency,
                                 std::int64_t constructionCost, std::int64_t monthlyCost, int maxDealers,
                                 int currentMaxEmployees, int maxEmployees, int employees, std::int64_t wage) {
    // Text that does not begin with a number gives city 0.
    const int city = std::atoi(cityId.c_str());
    std::string notice;
    bool notify = false;
    const bool ok = monthStep("aiInsertNewBranch", [&] {
        const int y = getCurrentYear(true) - 1895;
        const double a = dealerAssociation;
        int dealers;
        // In 1953 y is 58: an association below 0.1 gives 58 % 10 + 1 = 9 dealers, below 0.35
        // gives 58 % 8 + 2 = 4, below 0.6 gives 58 % 5 + 1 = 4, and 0.8 gives 3 x 1.8 + 1 = 6.4,
        // cut to 6.
        if (a < 0.1)
            dealers = y % 10 + 1;
        else if (a < 0.35)
            dealers = y % 8 + 2;
        else if (a < 0.6)
            dealers = y % 5 + 1;
        else
            dealers = static_cast<int>(static_cast<float>(y % 5) * (dealerAssociation + 1.0f) + 1.0f);
        // The id is worked out before the insert because the vehicle offers written below carry it
        // too.
        const std::int64_t branchId = readInt64("SELECT MAX(Branch_ID) FROM BranchInfo", {}, 0) + 1;
        // A notice is due when company 0, the player, has a branch in the same city.
        notify = readInt64("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ?", {city}, 0) > 0;
        if (notify)
            notice = formatText(word(14877), getCompanyNameByID(company), getCityNameFromID(city));
        // ?2 serves as both owner and creator. ?5, ?6, ?7 and ?11 appear twice, so the new branch
        // starts at its own maximum of dealer resources, sales resources, personnel and sales
        // efficiency.
        run("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID, Focus, Dealer_Resources, "
            "Sales_Resources, Personnal, Construction_Cost, Monthly_Cost, Dealer_Association, Sales_Efficiency, "
            "Current_Dealer, MAX_Dealers, Employees, Current_Max_Employees, Max_Employees, Employee_Wage, Employee_Moral, "
            "Max_Dealer_Resources, Max_Sales_Efficiency, Max_Personnal, Max_Sales_Resources, YearBuilt) VALUES (?1, ?2, "
            "?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, 100, ?5, ?11, ?7, ?6, ?18)",
            {static_cast<long long>(branchId), company, city, sixDecimals(focus), sixDecimals(dealerResources),
             sixDecimals(salesResources), sixDecimals(personnel), static_cast<long long>(constructionCost),
             static_cast<long long>(monthlyCost), sixDecimals(dealerAssociation), sixDecimals(salesEfficiency), dealers,
             maxDealers, employees, currentMaxEmployees, maxEmployees, static_cast<long long>(wage), getCurrentYear(true)});
        // A vehicle whose type has no row has no price, which the offers do not take: the
        // branch is then not opened (logged).
        run("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, SellPrice, "
            "Staff_Levels, Wages, Moral, sold_location_lastmonth, Sold_This_Month, Possible_Sales, MaxDistance, "
            "LockDistance) SELECT ?1, ?2, ?3, ci.Car_ID, ci.Name, ci.Trim, ci.CarType, ci.unitcost * (CASE WHEN "
            "ct.WealthIndex < 6 THEN 1.9 ELSE 2.35 END + ct.WealthIndex / 12.0), 0, 0, 0, 0, 0, 0, "
            "20004, 0 FROM CarInfo ci LEFT JOIN CarTypes ct ON ct.CarType = ci.CarType WHERE ci.Status = 1 AND "
            "ci.Company_ID = ?1 AND ci.isRaceCar = 0",
            {company, city, static_cast<long long>(branchId)});
    });
    // The notice is queued after the step has succeeded, so a branch that was not opened is not
    // announced.
    if (ok && notify) rivalBranchNotices.push_back(notice);
    return ok;
}

// Entries are added to what out already holds, in ascending order of score, so the most wanted
// type comes last. The multimap keeps types of equal score side by side.
void GameData::fillAIPreferedCarTypeList(std::multimap<int, std::string>& out, const float weights[8], int generic,
                                         int company) {
    guarded("fillAIPreferedCarTypeList..", [&] {
        const int y = getCurrentYear(true);
        std::map<std::string, int> ages;
        // The minimum gives the age of the company's newest status 1 vehicle of each type.
        for (db::Query q = query("SELECT CarType, IFNULL(MIN(? - YearBuilt), 0) FROM CarInfo WHERE Company_ID = ? AND "
                                 "Status = 1 GROUP BY CarType", {y, company});
             q.next();)
            ages[q.text(0)] = q.integer(1);
        // A type the company does not build is always let in, and one renewed within the last two
        // years is left out. An older one depends on a draw, which is taken for that case alone.
        auto included = [&](const std::string& type) {
            auto it = ages.find(type);
            if (it == ages.end()) return true;
            return it->second > 2 && random_->nextIntUpTo(3) != 0;
        };
        if (generic != 0) {
            for (db::Query q = query("SELECT CarType, NApop, EUpop, SApop, AFpop, ASpop, AUpop FROM CarTypes WHERE Year <= ?1 "
                                     "AND Death > ?1 AND Civil = 1", {y});
                 q.next();) {
                // With all six market figures at 1, w is 2.5 + 0.2 + 2 = 4.7 and the draw below is
                // bounded by 5,700. Large markets raise the bound, not the score itself.
                const float w = static_cast<float>((q.real(1) + q.real(2)) * 1.25 + (q.real(3) + q.real(4)) * 0.1 +
                                                   q.real(5) + q.real(6));
                // The clamp at 0 matters because converting a negative float to an unsigned
                // integer is undefined.
                const int score = static_cast<int>(random_->nextIntUpTo(static_cast<std::uint32_t>(
                    std::max(0.0f, w * 1000.0f + 1000.0f))));
                const std::string type = q.text(0);
                if (included(type)) out.emplace(score, type);
            }
            return;
        }
        // One draw sets the mode for the whole list. The unusual mode raises the ratings'
        // multiplier from 30 to 50 and lowers the shares of popularity, market and chance, so the
        // caller's weights count for more.
        const bool usual = random_->nextIntUpTo(4) != 0;
        const float m = usual ? 30.0f : 50.0f;
        for (db::Query q = query("SELECT CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, "
                                 "Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, PopularityValue, NApop, "
                                 "EUpop, SApop, AFpop, ASpop, AUpop FROM CarTypes WHERE Year < ?1 AND Death > ?1 AND "
                                 "Civil = 1", {y});
             q.next();) {
            float r[8];
            // Columns 1 to 8 line up with weights 0 to 7, so the order of the ratings in the
            // SELECT is also the order the caller's weights must have.
            for (int i = 0; i < 8; ++i) r[i] = static_cast<float>(q.real(1 + i));
            const float w = static_cast<float>((q.real(10) + q.real(11)) * 1.5 + (q.real(12) + q.real(13)) * 0.2 +
                                               q.real(14) + q.real(15));
            const float popularity = static_cast<float>(q.real(9));
            int s = static_cast<int>(r[0] * m * weights[0] + r[1] * m * weights[1] + r[2] * m * weights[2]);
            // The running score is cut to a whole number after each group. Partial sums of 10.6
            // and 0.6 give 10, where a single sum would give 11, so merging these lines can shift
            // scores.
            s = static_cast<int>(s + r[3] * m * weights[3] + r[4] * m * weights[4] + r[5] * m * weights[5]);
            s = static_cast<int>(s + r[6] * m * weights[6] + r[7] * m * weights[7]);
            const std::string type = q.text(0);
            if (usual) {
                s = static_cast<int>(s + popularity * 250 + w * 400);
                // The bonus equals four points of popularity at 250 each, and the unusual mode
                // does not give it.
                if (type == leastBuiltCivilType) s += 1000;
                s += static_cast<int>(random_->nextIntUpTo(300));
            } else {
                s = static_cast<int>(s + popularity * 150 + w * 200);
                s += static_cast<int>(random_->nextIntUpTo(120));
            }
            // The score's draw comes before the one in included, even for types then left out.
            // Swapping them would change the random sequence for everything after.
            if (included(type)) out.emplace(s, type);
        }
    });
}
