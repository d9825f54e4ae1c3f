// Customers' fleet requests: twice a year military customers ask on behalf of
// countries and civilian ones on behalf of cities with good infrastructure, for
// vehicles or engines with limits, a bidding deadline, a delivery period, a penalty
// and sometimes a fixed unit price and signing bonus. Every value, customer limits
// included, is bound: the customer file is mod text.
#include <algorithm>
#include <cmath>

#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/contracts/ContractSupport.h"
#include "data/core/GameData.h"

using contracts::bindTexts;
using contracts::fillText;
using contracts::marks;
using contracts::splitNames;

namespace {

// Draws new fleet requests at random and stores them for bidding, then reports them in one memo.
// The first method picks countries and cities, draws a customer for each request and calls the
// second, which turns the customer's modifiers, the place's population and government and the
// current year into units, terms and technical limits, and inserts one row. The two share a
// running request id and two lists of report lines, passed by reference, so a request that is not
// stored leaves no id used and no line behind. Most draws come from the game's generator, so their
// order is part of the result for a given seed.
std::int64_t trunc64(double v) { return static_cast<std::int64_t>(v); }
std::string thousands(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

bool contains(const std::list<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

// The database work runs inside a guard, and the memo is built afterwards from the lists it
// filled. Half of the candidate countries and cities are dropped by a coin flip, so being on a
// candidate list does not promise a request.
void GameData::generateNewFleetContracts() {
    // Callers treat the result as 0 to n inclusive: they pass size - 1 to pick from a list and
    // test r(1) for both 0 and 1. For n of 0 or less it returns 0 without using up a draw.
    auto r = [&](int n) { return n <= 0 ? 0 : static_cast<int>(random_->nextIntUpTo(static_cast<std::uint32_t>(n))); };
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    std::list<std::string> allLines, openLines;
    bool ok = guarded("Exception Occured generateNewFleetContracts.\n", [&] {
        auto& st = *statement_;
        // The first free id, 1 in an empty table. It is handed on by reference and advances with
        // each stored request.
        int counter = static_cast<int>(readInt64("SELECT MAX(IndexID) FROM ContractRequests", 0)) + 1;
        // The home country and the branch cities of company 0 decide later which requests are
        // listed as open to the player.
        std::string homeCountry = getCityCountryFromID(getHQIDFromCompanyID(0));
        std::list<std::string> branches;
        fillListOfBranches(0, branches, true);
        const int year = currentYear;

        // Shuffled with the game's generator so that a seeded game repeats its requests.
        auto shuffled = [&](std::vector<std::string> items, int most) {
            // Swaps each position, from the last down, with a random one at or before it, then
            // keeps the first entries. With 10 names and a limit of 4, any 4 of the 10 may remain.
            // A limit above the list's size leaves the list whole.
            for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[r(static_cast<int>(i) - 1)]);
            if (static_cast<int>(items.size()) > most) items.resize(static_cast<std::size_t>(std::max(most, 0)));
            return items;
        };
        // Returns the first column of each row as text. The values are bound in order from
        // parameter 1, so their number must match the question marks in the query.
        auto texts = [&](const std::string& sql, std::initializer_list<int> values) {
            std::vector<std::string> out;
            st.Prepare(sql);
            int i = 1;
            for (int v : values) st.BindInt(i++, v);
            while (st.FetchRow()) out.push_back(st.GetColumnString(0));
            st.FreeQuery();
            return out;
        };
        auto pickCustomer = [&](int military, int& id, std::string& category) {
            // Half of the time the choice is restricted to vehicle customers, which makes vehicle
            // requests more frequent than an even pick would.
            bool carsOnly = r(1) == 0;
            // A customer is eligible from its Birth year up to, but not including, its Death year.
            // The fixed order by IndexID makes the random position point to the same customer when
            // a seed is repeated.
            st.Prepare(std::string("SELECT IndexID, Catagory FROM ContractCustomers WHERE IsMilitary = ? AND IsProject = 1 "
                                   "AND Birth <= ? AND Death > ?") +
                       (carsOnly ? " AND Catagory = 'Car'" : "") + " ORDER BY IndexID");
            st.BindInt(1, military);
            st.BindInt(2, year);
            st.BindInt(3, year);
            std::vector<std::pair<int, std::string>> found;
            while (st.FetchRow()) found.emplace_back(st.GetColumnInt(0), st.GetColumnString(1));
            st.FreeQuery();
            // With nobody eligible the category stays empty, and generateContractRequest returns
            // at once on an empty category.
            id = 0;
            category.clear();
            if (found.empty()) return;
            const auto& pick = found[static_cast<std::size_t>(r(static_cast<int>(found.size()) - 1))];
            id = pick.first;
            category = pick.second;
        };

        // Countries with a negative government value and some manufacturing are all taken; the
        // calm ones added below must pass a random threshold of 30 to 55 and are cut to between 2
        // and 9.
        std::vector<std::string> countries =
            texts("SELECT DISTINCT City_COUNTRY FROM CitiesInfo WHERE City_GOVERN < 0 AND City_MNF > 25", {});
        int manufacturing = 30 + r(25);
        int most = 2 + r(7);
        auto calm = shuffled(
            texts("SELECT DISTINCT City_COUNTRY FROM CitiesInfo WHERE City_GOVERN > -1 AND City_MNF > ?", {manufacturing}),
            most);
        countries.insert(countries.end(), calm.begin(), calm.end());
        for (const std::string& country : countries) {
            if (r(1) != 0) continue;
            st.Prepare("SELECT TOTAL(City_POPULATION), AVG(City_GOVERN) FROM CitiesInfo WHERE City_COUNTRY = ?");
            st.BindString(1, country);
            std::int64_t population = 0;
            int g = 0;
            if (st.FetchRow()) {
                population = trunc64(st.GetColumnDouble(0));
                // The average government is cut toward zero, so -0.6 becomes 0 and the country's
                // requests are not limited to its own companies.
                g = static_cast<int>(st.GetColumnDouble(1));
            }
            st.FreeQuery();
            // A government of 1 or more asks 0 to 3 times. Otherwise the base is 3 plus the size
            // of the value: -2 gives 5 to 11 requests, 0 gives 3 to 9.
            int n = g >= 1 ? r(3) : r(6) + std::abs(g) + 3;
            for (int i = 0; i < n; ++i) {
                int id = 0;
                std::string category;
                pickCustomer(1, id, category);
                // The fourth argument's place is a country name here, while the city loop below
                // passes a city id; the flag after the counter tells the two apart.
                generateContractRequest(id, category, g < 0, country, g, population, homeCountry, allLines, openLines,
                                        counter, false, branches, "");
            }
        }
        // Cities need infrastructure above a threshold of 30 to 50, and 9 to 25 of them are kept.
        // Each makes at most one request.
        int infrastructure = 30 + r(20);
        most = 9 + r(16);
        auto cities = shuffled(texts("SELECT City_ID FROM CitiesInfo WHERE City_GOVERN > 0 AND City_INF > ?",
                                     {infrastructure}),
                               most);
        for (const std::string& city : cities) {
            if (r(1) != 0) continue;
            st.Prepare("SELECT City_POPULATION, City_GOVERN, City_NAME FROM CitiesInfo WHERE City_ID = ?");
            st.BindString(1, city);
            std::int64_t population = 0;
            int government = 0;
            std::string name;
            if (st.FetchRow()) {
                population = st.GetColumnInt64(0);
                government = st.GetColumnInt(1);
                name = st.GetColumnString(2);
            }
            st.FreeQuery();
            int id = 0;
            std::string category;
            pickCustomer(0, id, category);
            generateContractRequest(id, category, false, city, government, population, homeCountry, allLines,
                                    openLines, counter, true, branches, name);
        }
    });
    // A failed run or one without report lines sends no memo.
    if (!ok || allLines.empty()) return;
    std::string open = "\n", others = "\n";
    for (const auto& line : openLines) open += line + "\n";
    if (openLines.empty()) open += word(3549);
    for (const auto& line : allLines)
        if (!contains(openLines, line)) others += line + "\n";
    // During the setup of a new game the memo belongs to the current month; otherwise to the next,
    // where month 13 wraps to January of the following year.
    int month = currentTurn + (newGameSetup ? 0 : 1), year = currentYear;
    if (month == 13) {
        month = 1;
        ++year;
    }
    insertMemo(2, word(3560), fillText(word(3561), open, others), month, year, 0, "", 0, 0, false, 0);
}

// Builds one request as a list of column and value pairs and inserts it at the end. A vehicle and
// an engine fill different columns of the same table, followed by a common tail. The place is a
// country name, or a city id as text when cityRequest is set.
void GameData::generateContractRequest(int customerId, std::string category, bool countryLimited, std::string place,
                                       int government, std::int64_t population, std::string homeCountry,
                                       std::list<std::string>& allLines, std::list<std::string>& openLines,
                                       int& nextRequestId, bool cityRequest, std::list<std::string> branchCityIds,
                                       std::string cityName) {
    // Checked before any draw, so an unusable category does not shift the random sequence.
    if (category != "Car" && category != "Engine") return;
    auto r = [&](std::int64_t n) {
        // Large arguments are cut to the biggest positive 32-bit value, so the conversion to
        // unsigned cannot wrap to a small range.
        return n <= 0 ? 0 : static_cast<int>(random_->nextIntUpTo(static_cast<std::uint32_t>(std::min<std::int64_t>(n, 0x7fffffff))));
    };
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    const int year = currentYear;
    // Months on one running count, so periods can be added without minding the year's end. Turn 7
    // of 1905 is 1905 * 12 + 7 = 22867.
    const int T = currentYear * 12 + currentTurn;
    const int g3 = std::abs(3 * government);
    const double M = contractUnitPriceMod;
    // Raises prices on the lower difficulties: 175 below level 1, 75 at level 1 and nothing above.
    const int d = getDifficulty() < 1 ? 175 : getDifficulty() == 1 ? 75 : 0;
    const double Y1002 = yearFactor(1.002f), Y1005 = yearFactor(1.005f), Y1008 = yearFactor(1.008f),
                 Y101 = yearFactor(1.01f), Y1015 = yearFactor(1.015f), Y102 = yearFactor(1.02f),
                 Y1025 = yearFactor(1.025f), Y104 = yearFactor(1.04f);
    // An amount of -1 means that the request fixes no price or bonus, so a word is shown in its
    // place. The date is the month after the deadline turn: an end of 22872, turn 12 of 1905, is
    // shown as 1/1906.
    auto termsText = [&](std::int64_t unitCosts, std::int64_t bonus, int end) {
        std::string unit = unitCosts == -1 ? word(3522) : formatMoney(word(114), thousands(unitCosts));
        std::string sign = bonus == -1 ? word(585) : formatMoney(word(114), thousands(bonus));
        return fillText(word(3550), unit, sign, std::to_string(end % 12 + 1) + "/" + std::to_string(end / 12));
    };
    std::string line;
    bool open = false;
    guarded("Exception Occured generateContractRequest.\n", [&] {
        auto& st = *statement_;
        // Column names come from literals in this method; the values, which may hold customer
        // text, travel separately and reach the database as bound parameters.
        std::vector<std::pair<std::string, std::string>> row;  // column, value (bound as text)
        auto put = [&](const char* column, const std::string& value) { row.emplace_back(column, value); };
        auto putInt = [&](const char* column, std::int64_t value) { row.emplace_back(column, longLongToString(value)); };

        if (category == "Car") {
            st.Prepare("SELECT IsMilitary, WeightMOD, FuelMOD, cargoSpecModifier, topSpeedModifier, latgModifier, HPMOD, "
                       "TorqueMOD, fuelTypeLimit, vehicleTypeLimit, UnitNumber, UnitPrice, Type FROM ContractCustomers "
                       "WHERE IndexID = ?");
            st.BindInt(1, customerId);
            if (!st.FetchRow()) {
                // A missing customer ends the request before anything is inserted, leaving the id
                // for the next one.
                st.FreeQuery();
                return;
            }
            const int isMilitary = st.GetColumnInt(0);
            const float W = float(st.GetColumnDouble(1)), F = float(st.GetColumnDouble(2)), Cs = float(st.GetColumnDouble(3)),
                        Sp = float(st.GetColumnDouble(4)), G = float(st.GetColumnDouble(5)), H = float(st.GetColumnDouble(6)),
                        Tq = float(st.GetColumnDouble(7));
            const std::string fuelLimit = st.GetColumnString(8), typeLimit = st.GetColumnString(9);
            const float unitNumber = float(st.GetColumnDouble(10)), unitPrice = float(st.GetColumnDouble(11));
            const int type = st.GetColumnInt(12);
            st.FreeQuery();
            // A country-limited request counts as military whatever the customer's own flag says.
            const bool military = countryLimited || isMilitary != 0;

            // The vehicle type: one at random among those alive and fit for the fleet.
            std::vector<std::string> typeNames;
            // The values -1 and 0 both mean that any vehicle type will do. Otherwise the list
            // becomes an extra condition with one question mark per name, bound from parameter 3
            // after the two years.
            if (typeLimit != "-1" && typeLimit != "0") typeNames = splitNames(typeLimit);
            std::string sql = "SELECT IndexID, CarType, (NApop + EUpop + SApop + AFpop + ASpop + AUpop) / 6, WealthIndex, "
                              "Cargo FROM CarTypes WHERE Year <= ? AND Death > ?";
            if (military) sql += " AND MilitaryFleet = 1";
            else if (cityRequest) sql += " AND CivilFleet = 1";
            if (!typeNames.empty()) sql += " AND CarType IN (" + marks(typeNames.size()) + ")";
            st.Prepare(sql + " ORDER BY IndexID");
            st.BindInt(1, year);
            st.BindInt(2, year);
            bindTexts(st, 3, typeNames);
            struct TypeRow {
                int id;
                std::string name;
                double p6, wealth, cargo;
            };
            std::vector<TypeRow> types;
            while (st.FetchRow())
                types.push_back({st.GetColumnInt(0), st.GetColumnString(1), st.GetColumnDouble(2),
                                 double(st.GetColumnInt(3)), st.GetColumnDouble(4)});
            st.FreeQuery();
            TypeRow vt{-1, "", 0.0, 1.0, 0.0};
            if (!types.empty()) vt = types[static_cast<std::size_t>(r(static_cast<int>(types.size()) - 1))];
            const double w = vt.wealth, k = vt.cargo;

            std::string fuel = "0";
            // A limit of -2 leads to a fuel pick each time; -1 does so for draws of 3 or 4 out of
            // 0 to 4. In the other cases the request has no fuel limit, written as 0.
            if (fuelLimit == "-2" || (fuelLimit == "-1" && r(4) > 2)) {
                fuel = fuelLimit;
                std::string order = fuelLimit == "-2"
                                        ? "PopularityValues + ((RANDOM() % 20) / 100.0 - 0.08) DESC"
                                        : "PopularityValues + RANDOM() % 20 / 100.0 + Fuel_Power * ? / 300.0 + Fuel_Fuel * ? "
                                          "/ 300.0 + Fuel_Weight * ? / 300.0";
                st.Prepare("SELECT Name FROM FuelComponents WHERE Year <= ? AND Death > ? AND PopularityValues > 0.05 "
                           "ORDER BY " + order + " LIMIT 1");
                st.BindInt(1, year);
                st.BindInt(2, year);
                // The ordering for -2 has no parameters, so the three modifiers are bound for -1
                // alone.
                if (fuelLimit == "-1") {
                    st.BindDouble(3, Tq);
                    st.BindDouble(4, F);
                    st.BindDouble(5, W);
                }
                // If no fuel is alive the customer's -1 or -2 stays in the request.
                if (st.FetchRow()) fuel = st.GetColumnString(0);
                st.FreeQuery();
            }

            // Bidding lasts in steps of three months: 9 to 15 for country-limited requests and 9
            // to 21 for the rest.
            const int end = T + 3 * (countryLimited ? r(2) : r(4)) + 9;
            const int period = r(24) + 12;
            // Tolerated failures grow with the delivery period of 12 to 36 months. A period of 24
            // gives 2 plus a draw of 0 to 6, so 2 to 8.
            const int tolerated = r(period / 4) + period / 12;
            // Demand grows with the distance of the government value from zero. For government -2,
            // g3 is 6 and the rate 0.017; a population of 100050 with a share of 0.5 gives 851
            // units at unitNumber 1. A country-limited request makes that 4255, or 177 a month
            // over 24 months.
            std::int64_t units = trunc64(double(trunc64((g3 * 0.0025 + 0.002) * double(population) * vt.p6 + 1)) * unitNumber);
            if (countryLimited) units *= 5;
            // The division drops the remainder, and small orders are lifted to 1 a month so that
            // the quota is not zero.
            const std::int64_t perMonth = std::max<std::int64_t>(1, units / period);
            // Two draws: the wealth one first.
            const int wealthDraw = r(trunc64(2 * w));
            std::int64_t e = trunc64((wealthDraw + 1) * (r(trunc64(50 * Y104)) + 100 * Y104));

            std::int64_t unitCosts = -1, bonus = -1;
            // Half of the requests fix a unit price and a bonus; in the rest both stay at -1.
            if (r(1) == 1) {
                double c = 0;
                if (military)
                    c = double(trunc64((r(trunc64((d / 1.25 + 50) * Y102)) + (d + 350) * Y102) * (0.8 * w + 1)));
                else if (cityRequest)
                    c = double(trunc64((r(trunc64((d / 1.25 + 100) * Y102)) + (d + 250) * Y102) * (0.7 * w + 1)));
                // Big orders get up to a quarter off when the price is above 1000: a price of 2000
                // for 1000 units becomes 250 + 1500 = 1750. A price of 1000 or less gets a flat
                // eighth off, so 800 becomes 700.
                double discounted = c > 1000 ? double(trunc64(1000.0 / double(units + 1000) * 0.25 * c + 0.75 * c))
                                             : double(trunc64(0.875 * c));
                // The customer's price modifier cannot push a vehicle below 450.
                unitCosts = std::max<std::int64_t>(450, trunc64(double(trunc64(discounted * M)) * unitPrice));
                // The unit price is divided first, in whole numbers, by 10 to 20. At 1750 and a
                // divisor of 12, each of 1000 units contributes 145, giving 145000 as the basis of
                // the bonus.
                std::uint64_t q = static_cast<std::uint64_t>(units) *
                                  (static_cast<std::uint64_t>(unitCosts) / static_cast<std::uint64_t>(10 + r(10)));
                bonus = trunc64(double(trunc64(double(q) * M)) * unitPrice);
                // A random share of the same basis goes into the penalty, so breaking a contract
                // that paid a large bonus tends to cost more.
                e = trunc64(random_->nextRealExclusive(1.0) * double(q) + double(e) + 0.5);
            }
            // Used twice: per unit in the penalty and, divided by 100, in the torque demand. Both
            // thus rise with the wealth index of the vehicle type.
            const std::int64_t v = (r(500) + 1000) * static_cast<std::int64_t>(w);
            const std::int64_t penalty = trunc64(double(v) * Y102 / 50 * double(units) + double(e) + 1);

            // A demand of -1 means none. Each stays so when the customer's modifier for it is 0 or
            // less; cargo has no such test and gets a figure every time.
            std::int64_t hp = -1, torque = -1, weight = -1, topSpeed = -1, cargo;
            double mpg = -1, latG = G > 0 ? G : -1;
            if (H > 0)
                hp = countryLimited ? trunc64((r(10) + 5 * Y1008) * w * H) : trunc64((r(15) + 10) * Y1008 * w * H);
            if (F > 0) {
                mpg = double(countryLimited ? trunc64((r(4) + 14 - 2 * w) * F + 3) : trunc64((r(4) + 20 - 1.75 * w) * F + 3));
                // Economy figures outside 4 to 200 are dropped as demands, not clamped to the
                // nearest bound.
                if (mpg < 4 || mpg > 200) mpg = -1;
            }
            // Has to come before the weight, which adds a fiftieth of the cargo. A military draw
            // of 100 with type cargo 10 and modifier 1 asks for 300 * 10 * 1.2 + 200 = 3800, which
            // adds 76 to the weight.
            cargo = military ? trunc64((r(200) + 200) * k * 1.2 * Cs + 200) : trunc64((r(200) + 150) * k * 1.2 * Cs + 200);
            if (Tq > 0) torque = trunc64(double(v / 100 + 25) * Y1005 * Tq);
            if (W > 0) weight = trunc64((r(300) + 500 + cargo / 50) * Y1008 * W);
            if (Sp > 0) {
                // With fewMoreTurns set the speed range does not depend on the calendar year
                // except through the year factor. Otherwise it widens with the years since 1899:
                // in 1919 the draw goes up to 25 on top of about 25.7.
                if (fewMoreTurns) topSpeed = trunc64((r(80) + 40) * Y1005 * Sp);
                else {
                    int a = year - 1899;
                    topSpeed = trunc64((r(a / 2 + 15) + a / 3.5 + 20) * Y1005 * Sp);
                }
            }

            std::string project, customer, about;
            const std::string terms = termsText(unitCosts, bonus, end);
            if (military) {
                project = fillText(word(3500), generateRandomName(0));
                customer = fillText(word(3507), place);
                line = customer + " " + project;
                about = fillText(word(3502), place, thousands(units), thousands(perMonth), vt.name, project, terms, period,
                             tolerated, thousands(penalty));
                // Open to the player unless the request is limited to a country other than the
                // player's own.
                open = !countryLimited || homeCountry == place;
            } else if (cityRequest) {
                // One of five texts, 3510 to 3514, is drawn for the name, which then serves as
                // project, customer and report line alike.
                project = fillText(word(3510 + r(4)), cityName);
                customer = project;
                line = project;
                about = fillText(word(3517), project, thousands(units), thousands(perMonth), vt.name, terms, period, tolerated,
                             thousands(penalty));
                // A city's request is open when the player has a branch there, compared by city
                // id.
                open = contains(branchCityIds, place);
            }
            put("Catagory", "Car");
            put("ProjectName", project);
            put("CustomerName", customer);
            putInt("RequestType", type);
            putInt("VehicleType", vt.id);
            putInt("StartRequestTurn", T);
            putInt("EndRequestTurn", end);
            putInt("ContractPeriod", period);
            putInt("FailureFlags", tolerated);
            putInt("Units", units);
            putInt("UnitsPerMonth", perMonth);
            putInt("UnitCosts", unitCosts);
            putInt("SigningBonus", bonus);
            putInt("Penalty", penalty);
            putInt("HP", hp);
            putInt("vehicleWeight", weight);
            put("EngineMPG", floatToString(float(mpg)));
            putInt("CargoReq", cargo);
            put("About", about);
            put("FuelLimits", fuel);
            put("vehicleLatG", floatToString(float(latG)));
            putInt("vehicleTopSpeed", topSpeed);
            putInt("Torque", torque);
        } else {
            st.Prepare("SELECT Name, Type, IsMilitary, WeightMOD, FuelMOD, HPMOD, WidthMOD, LengthMOD, TorqueMOD, "
                       "fuelTypeLimit, layoutTypeLimit, cylinderTypeLimit, EngineSize, UnitNumber, UnitPrice FROM "
                       "ContractCustomers WHERE IndexID = ?");
            st.BindInt(1, customerId);
            if (!st.FetchRow()) {
                st.FreeQuery();
                return;
            }
            const std::string customerName = st.GetColumnString(0);
            const int kind = st.GetColumnInt(1);
            const bool military = st.GetColumnInt(2) != 0;
            const float W = float(st.GetColumnDouble(3)), F = float(st.GetColumnDouble(4)), H = float(st.GetColumnDouble(5)),
                        Wd = float(st.GetColumnDouble(6)), L = float(st.GetColumnDouble(7)), Tq = float(st.GetColumnDouble(8));
            std::string fuelLimit = st.GetColumnString(9), layoutLimit = st.GetColumnString(10),
                        cylLimit = st.GetColumnString(11);
            const float engineSize = float(st.GetColumnDouble(12)), unitNumber = float(st.GetColumnDouble(13)),
                        unitPrice = float(st.GetColumnDouble(14));
            st.FreeQuery();

            // The layout: "-1" picks one alive at random by rank; a list of several names
            // is narrowed to its best-ranked live name (no limit when none lives), so the
            // row always holds one name.
            std::vector<std::string> layoutFuels, layoutCyls;
            const std::vector<std::string> layoutNames = splitNames(layoutLimit);
            // For -1 a draw of 8, 9 or 10 out of 0 to 10 picks a layout; otherwise a pick is
            // needed only for a list of two or more names. A single named layout is kept without
            // checking whether it is alive.
            const bool pickLayout = layoutLimit == "-1" ? r(10) > 7 : layoutNames.size() > 1;
            if (layoutLimit == "-1" && !pickLayout) layoutLimit = "0";
            if (pickLayout) {
                const bool listed = layoutLimit != "-1";
                std::string sql = "SELECT Name, Engine_PossibleFuel, Engine_PossibleCyl FROM LayoutComponents WHERE Year <= ? "
                                  "AND Death > ? AND popindex > 0.02 AND Name NOT IN (?, ?)";
                if (listed) sql += " AND Name IN (" + marks(layoutNames.size()) + ")";
                // Customers who value economy above torque rank layouts by fuel, the others by
                // power. Either ordering has one parameter, which is why a single value is bound
                // last.
                sql += F > Tq ? " ORDER BY popindex + RANDOM() % 25 / 100.0 + Engine_LayoutFuel * ? / 120.0 DESC LIMIT 1"
                              : " ORDER BY popindex + RANDOM() % 25 / 100.0 + Engine_LayoutPower * ? DESC LIMIT 1";
                st.Prepare(sql);
                st.BindInt(1, year);
                st.BindInt(2, year);
                st.BindString(3, word(13056));
                st.BindString(4, word(13257));
                // The listed names sit between the excluded names and the ranking value, so the
                // next free index depends on how many there are.
                int next = listed ? bindTexts(st, 5, layoutNames) : 5;
                st.BindDouble(next, F > Tq ? F : Tq);
                if (st.FetchRow()) {
                    layoutLimit = st.GetColumnString(0);
                    // Filled when a layout was found, these lists confine the cylinder and fuel
                    // picks to what that layout supports.
                    layoutFuels = splitNames(st.GetColumnString(1));
                    layoutCyls = splitNames(st.GetColumnString(2));
                } else if (listed) {
                    layoutLimit = "0";
                }
                st.FreeQuery();
            }
            // Cylinders and fuel: "-1" may pick among the layout's own; any named limit is
            // dropped, as the layout already speaks for it.
            if (cylLimit == "-1" && r(10) > 7) {
                std::vector<std::string> names = layoutCyls;
                // Adding the limit itself keeps the list from being empty when no layout was
                // picked. If nothing in the list is alive, the limit stays -1.
                names.push_back(cylLimit);
                st.Prepare("SELECT Name FROM CylinderComponents WHERE Year <= ? AND Death > ? AND popindex > 0.02 AND Name IN (" +
                           marks(names.size()) + ") ORDER BY popindex + RANDOM() % 25 / 100.0 + Cyl_Power * ? / 120.0 + "
                           "CylFuel * ? / 120.0 + Cyl_Weight * ? / 120.0 DESC LIMIT 1");
                st.BindInt(1, year);
                st.BindInt(2, year);
                int next = bindTexts(st, 3, names);
                st.BindDouble(next, Tq);
                st.BindDouble(next + 1, F);
                st.BindDouble(next + 2, W);
                if (st.FetchRow()) cylLimit = st.GetColumnString(0);
                st.FreeQuery();
            } else {
                cylLimit = "0";
            }
            // The fuel is picked for three of the four draws 0 to 3. Four localised names are
            // excluded on top of the layout's own restriction, so the names are bound from
            // parameter 7.
            if (fuelLimit == "-1" && r(3) != 1) {
                std::vector<std::string> names = layoutFuels;
                names.push_back(fuelLimit);
                st.Prepare("SELECT Name FROM FuelComponents WHERE Year <= ? AND Death > ? AND PopularityValues > 0.1 AND Name "
                           "NOT IN (?, ?, ?, ?) AND Name IN (" + marks(names.size()) + ") ORDER BY PopularityValues + "
                           "RANDOM() % 30 / 100.0 + Fuel_Power * ? / 300.0 + Fuel_Fuel * ? / 300.0 + Fuel_Weight * ? / "
                           "300.0 DESC LIMIT 1");
                st.BindInt(1, year);
                st.BindInt(2, year);
                st.BindString(3, word(13258));
                st.BindString(4, word(13105));
                st.BindString(5, word(13106));
                st.BindString(6, word(13107));
                int next = bindTexts(st, 7, names);
                st.BindDouble(next, Tq);
                st.BindDouble(next + 1, F);
                st.BindDouble(next + 2, W);
                if (st.FetchRow()) fuelLimit = st.GetColumnString(0);
                st.FreeQuery();
            } else {
                fuelLimit = "0";
            }

            // Engines get longer to bid than vehicles when not country-limited: 15 to 36 months in
            // steps of three. Country-limited ones keep 9 to 15.
            const int end = countryLimited ? T + 3 * r(2) + 9 : T + 3 * r(7) + 15;
            const int period = r(24) + 12;
            const int tolerated = r(period / 4) + period / 12;
            // The basis of nearly all figures below. It stays 1 for a kind other than 2, 3 or 4,
            // where the limits and price tables are skipped.
            std::int64_t S = 1;
            if (kind == 2) S = trunc64((r(5000) + 10000) * engineSize);
            else if (kind == 4) S = trunc64((r(10000) + 25000) * engineSize);
            else if (kind == 3) S = trunc64((r(18000) + 12000) * engineSize);
            // Bigger engines are ordered in smaller numbers. An S of 12500 gives 962, while 30000
            // gives 33. Past 20000 the straight line would soon turn negative, so a quotient takes
            // over.
            const double B = S > 20000 ? double(trunc64(1000000.0 / double(S))) : double(trunc64(2500 - 0.123 * double(S)));
            // At least 1, so a government of 0 does not wipe out the volume it multiplies.
            const std::int64_t g1 = g3 == 0 ? 1 : g3;
            const std::int64_t p = population;
            std::string project;
            double V = 1;
            const bool known = kind == 2 || ((kind == 3 || kind == 4));
            if (known) {
                const double r8 = r(trunc64(0.8 * B));
                if (kind == 2) {
                    project = fillText(word(3500), generateRandomName(0));
                    // For kind 2 with B at 962, a draw of 100, a population of 2500000 and g1 at
                    // 6, this is (100 + 25 + 192.4) * 6 + 1, cut to 1905 units. Civilian orders of
                    // kinds 3 and 4 leave out the government multiplier.
                    V = (r8 + double(p / 100000) + 0.2 * B) * double(g1) + 1;
                } else if (kind == 4 && military) {
                    project = generateRandomName(0);
                    V = (r8 + double(p / 1000000) + 0.2 * B) * double(g1) + 1;
                } else if (kind == 3 && military) {
                    project = fillText(word(3500), generateRandomName(0));
                    V = (r8 + double(p / 250000) + 0.2 * B) * double(g1) + 1;
                } else if (kind == 3) {
                    project = generateRandomName(0);
                    V = r8 + double(p / 200000) + 0.2 * B + 1;
                } else {
                    project = generateRandomName(0);
                    V = r8 + double(p / 750000) + 0.2 * B + 1;
                }
            }
            const std::int64_t units = trunc64(double(trunc64(V)) * unitNumber);
            const std::int64_t perMonth = std::max<std::int64_t>(1, units / period);

            // Limits: 0 asks nothing of power, torque and economy; -1 of the sizes.
            std::int64_t hp = 0, torque = 0, width = -1, length = -1, weight = -1;
            double mpg = 0;
            if (known) {
                // Lowers the economy demand for bigger engines: for kind 2 an S of 12500 gives 3,
                // so 4 to 7 remain before the modifiers.
                std::int64_t h = kind == 2 ? S / 4000 : kind == 4 ? S / 12000 : S / 3500;
                if (H > 0) {
                    if (kind == 2) hp = trunc64((r(S / 250) + double(S / 100) * Y101) * H);
                    else if (kind == 4 && military) hp = trunc64(double(S / 200 + r(S / 600)) * Y1015 * H);
                    else if (kind == 4) hp = trunc64(double(r(S / 500) + S / 200) * Y1005 * H);
                    else hp = trunc64((r(S / 250) + double(S / 70) * Y1005) * H);
                }
                if (Tq > 0) {
                    std::int64_t base = kind == 2 ? 15 + S / 300 + r(S / 450) : kind == 4 ? 15 + S / 500 + r(S / 370)
                                                                                           : 20 + S / 200 + r(S / 300);
                    torque = trunc64(double(base) * Y1008 * Tq);
                }
                if (Wd > 0) width = trunc64(double(kind == 2 ? S / 300 + 10 : kind == 4 ? S / 150 + 10 : S / 350 + 10) * Wd);
                if (L > 0) length = trunc64(double(kind == 2 ? S / 300 + 12 : kind == 4 ? S / 150 + 12 : S / 200 + 12) * L);
                if (W > 0)
                    weight = kind == 2   ? trunc64((double(S) / 11.5 + 100) * Y1008 * W)
                             : kind == 4 ? trunc64((double(S) / 5.5 + 500) * Y1008 * W)
                                         : trunc64(double(S / 10 + 50) * W);
                if (F > 0) {
                    mpg = double(trunc64(double(10 - h - r(3)) * F * Y1002 + 3));
                    if (mpg < 4 || mpg > 200) mpg = -1;
                }
            } else if (F > 0) {
                mpg = -1;
            }
            // Orders of 1 to 49 units carry a surcharge for their small size. At a year factor of
            // 1, 25 units give 60000, and from 50 units on there is none.
            const std::int64_t surcharge = units > 0 && units < 50 ? trunc64(Y1025 * 30000 * 50 / double(units)) : 0;
            // A smaller divisor means a harsher penalty: 10 for military kind 4 against 80 for
            // civilian. Zero marks an unknown kind, which gets no penalty and skips the division.
            const int D = kind == 2 ? 50 : kind == 4 ? (military ? 10 : 80) : kind == 3 ? (military ? 30 : 80) : 0;
            std::int64_t penalty = D == 0 ? 0 : trunc64(double(S) * Y1025 / D * double(units) + 1 + double(surcharge));

            std::int64_t unitCosts = -1, bonus = -1;
            // A fixed price also replaces the penalty computed above with one built from that
            // price, so the earlier figure stands for open-price requests.
            if (r(1) == 1) {
                double A = -1, base = double(penalty);
                if (known) {
                    // The price constants per kind and customer: s divides S into the size part, a
                    // sets the fixed part and z widens the random part.
                    struct Price {
                        int s, a, z;
                    } pr = kind == 2 ? Price{200, 105, 130}
                         : kind == 4 ? (military ? Price{50, 305, 200} : Price{100, 255, 200})
                                     : (military ? Price{100, 205, 230} : Price{150, 130, 155});
                    const double s1 = double(S / pr.s);
                    A = double(trunc64(r(trunc64((d / 1.25 + pr.z) * Y102)) + (d + pr.a) * Y1025 + s1 + 1 +
                                       double(surcharge / 10)));
                    // Sets the part of the price that a breach costs per unit: military kind 4
                    // pays double, military kind 3 two thirds and the rest half.
                    double C = kind == 4 && military ? (s1 + A) * 2 : kind == 3 && military ? (s1 + A) / 1.5 : (s1 + A) * 0.5;
                    base = double(trunc64(C * double(units) + 1 + double(surcharge)));
                }
                // Above 1000 units the discount deepens with volume: at 3000 units a price of 1600
                // becomes 100 + 1200 = 1300. The flat 0.875 equals the formula's value at exactly
                // 1000 units, so the price does not jump there.
                double discounted = units > 1000 ? double(trunc64(1000.0 / double(units + 1000) * 0.25 * A + 0.75 * A))
                                                 : double(trunc64(0.875 * A));
                unitCosts = trunc64(double(trunc64(discounted * M)) * unitPrice);
                std::int64_t q = units * (unitCosts / (10 + r(10)));
                bonus = trunc64(double(trunc64(double(q) * M)) * unitPrice);
                // Uses the finished bonus, so it must stay after the line above. Part of the
                // bonus, drawn at random, comes on top of the base.
                penalty = trunc64(random_->nextRealExclusive(1.0) * double(bonus) + base + 3);
            }

            std::string customer, about;
            if (known) {
                // Military texts name the country, civilian ones the city by name, because place
                // holds just the city's id.
                const std::string shown = military ? place : cityName;
                int aboutWord, customerWord = 0;
                if (military) {
                    aboutWord = kind == 2 ? 3505 : kind == 4 ? 3506 : 3504;
                    customerWord = kind == 2 ? 3507 : kind == 4 ? 3509 : 3508;
                } else {
                    aboutWord = kind == 4 ? 3520 : kind == 3 ? 3518 : 3497;
                    customerWord = kind == 4 ? 3521 : kind == 3 ? 3519 : 0;
                }
                // Civilian requests of kind 2 have no customer text, so the project name doubles
                // as the customer and the report line uses a text of its own.
                customer = customerWord ? fillText(word(customerWord), shown) : project;
                line = customerWord ? customer + " " + project : fillText(word(3515), shown) + " " + project;
                std::string volume = fillText(word(20040), thousands(units), thousands(perMonth), period, tolerated,
                                          thousands(penalty));
                about = fillText(word(aboutWord), shown, project, customerName, termsText(unitCosts, bonus, end), volume);
                open = military ? (!countryLimited || homeCountry == place) : contains(branchCityIds, place);
            }
            put("Catagory", "Engine");
            put("ProjectName", project);
            put("CustomerName", customer);
            putInt("RequestType", kind);
            putInt("StartRequestTurn", T);
            putInt("EndRequestTurn", end);
            putInt("ContractPeriod", period);
            putInt("FailureFlags", tolerated);
            putInt("Units", units);
            putInt("UnitsPerMonth", perMonth);
            putInt("UnitCosts", unitCosts);
            putInt("SigningBonus", bonus);
            putInt("Penalty", penalty);
            putInt("HP", hp);
            putInt("EngineWidth", width);
            putInt("EngineLength", length);
            putInt("EngineWeight", weight);
            put("EngineMPG", floatToString(float(mpg)));
            put("FuelLimits", fuelLimit);
            put("LayoutLimit", layoutLimit);
            put("CylinderLimit", cylLimit);
            put("About", about);
            putInt("Torque", torque);
        }
        putInt("IndexID", nextRequestId);
        putInt("CountryLimit", countryLimited ? 1 : 0);
        // The city id arrives as text and is stored as a number here, with 0 for a request from a
        // country. The country name column takes the opposite role and holds -1 for a city.
        putInt("CityLimit", cityRequest ? std::atoi(place.c_str()) : 0);
        put("CountryLimitName", cityRequest ? "-1" : place);
        putInt("FleetType", cityRequest ? 2 : 1);
        putInt("Active", 1);
        putInt("WinningContractorID", -1);
        std::string columns, values;
        std::vector<std::string> texts;
        // Columns, question marks and values grow in the same pass, so the position of each value
        // matches its column without a separate list to maintain.
        for (auto& [column, value] : row) {
            columns += (columns.empty() ? "" : ", ") + std::string(column);
            values += values.empty() ? "?" : ", ?";
            texts.push_back(value);
        }
        execBound("INSERT INTO ContractRequests (" + columns + ") VALUES (" + values + ")", texts);
        // Reached once the insert has gone through, so the id and the report line are used for
        // stored requests alone.
        ++nextRequestId;
        // A request that matched none of the text cases has an empty line; it is stored but not
        // mentioned in the memo.
        if (!line.empty()) {
            allLines.push_back(line);
            if (open) openLines.push_back(line);
        }
    });
}
