// A car's price across the branch network, taking it off sale, and replacing it by another
// design in every branch, production line and factory model limit.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/FastPow.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/world/CityLists.h"

namespace {

// Takes the text only if the number reaches its very end. "12a" and "12 " are refused, while " 12"
// and "+12" pass, since stoll skips leading blanks and accepts a sign. Empty, non-numeric and
// overflowing texts give false too. Use value only after true: "12a" has already set it to 12.
bool wholeNumber(const std::string& text, std::int64_t& value) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

}  // namespace

// The kind picks the action: 2 takes the car off sale, 3 adds amount to its price and 4 multiplies
// the price by factor. An empty cityList means wherever the company offers the car. The list
// matters only to kinds 3 and 4, but one that can't be parsed stops kind 2 as well.
void GameData::changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carIdText,
                                        const std::string& vehicleText, const std::string& cityList) {
    // The second test lets an empty vehicleText through even if word 317 is empty itself.
    if (vehicleText == word(317) && !vehicleText.empty()) return;
    if (kind < 2 || kind > 4) return;
    std::int64_t car = 0;
    if (!wholeNumber(carIdText, car)) return;
    // The office leads a country's or district's list with -1, and sends -1 alone when the
    // player limits the change to a choice not made: it names no city.
    std::string ids;
    // Cuts the list at its commas and drops blank pieces and -1. Blanks are trimmed only for the
    // comparison, so "-1,12, 15" gives "12, 15". The last piece has no comma and ends at the
    // text's size, which moves at past the end and stops the loop.
    for (std::size_t at = 0; at <= cityList.size();) {
        std::size_t comma = cityList.find(',', at);
        if (comma == std::string::npos) comma = cityList.size();
        const std::string piece = cityList.substr(at, comma - at);
        const std::size_t first = piece.find_first_not_of(' '), last = piece.find_last_not_of(' ');
        if (first != std::string::npos && piece.substr(first, last - first + 1) != "-1")
            ids += (ids.empty() ? "" : ",") + piece;
        at = comma + 1;
    }
    std::vector<int> cities;
    if (!cityList.empty()) {
        auto parsed = parseCityList(ids);
        if (!parsed) {
            logMessage("changeCarPriceEverywhere: the city list is not city ids: " + cityList);
            return;
        }
        cities = *parsed;
    }
    // A list that names no city changes no price, but the offers at 0 or below still go.
    const bool noCity = !cityList.empty() && cities.empty();
    guarded("\nException Occured Selling your car everywhere. \n", [&] {
        if (readInt64("SELECT COUNT(*) FROM CarInfo WHERE Car_ID = ?", {car}, 0) == 0) return;
        // Release is the last step, so an exception in any change below leaves the block before
        // the savepoint is released.
        db::Savepoint savepoint(*statement_, "changeCarPriceEverywhere");
        if (kind == 2) {
            run("DELETE FROM CarDistro WHERE Company_ID = ? AND Car_ID = ?", {company, car});
            // The stock is scrapped only when the status is not 1; a car with status 1 loses its
            // offers but keeps its stock.
            if (readInt64("SELECT COUNT(*) FROM CarInfo WHERE Car_ID = ? AND Status = 1", {car}, 0) == 0)
                scrapAllCarStock(static_cast<int>(car), company);
        } else {
            const std::string change = kind == 3 ? "SellPrice + ?" : "SellPrice * ?";
            // The factor passes through a text of six decimals to shed the float's rounding tail:
            // 1.1f would widen to 1.1000000238, but here it becomes 1.1.
            const db::Value by = kind == 3 ? db::Value(static_cast<std::int64_t>(amount))
                                           : db::Value(std::stod(fmt::format("{:.6f}", factor)));
            if (cities.empty() && !noCity) {
                run("UPDATE CarDistro SET SellPrice = " + change + " WHERE Car_ID = ? AND Company_ID = ?",
                    {by, car, company});
            } else if (!cities.empty()) {
                // One statement serves all the cities; the 0 only fills the city's place until
                // rebind sets the real id.
                db::Query update = query("UPDATE CarDistro SET SellPrice = " + change +
                                             " WHERE Car_ID = ? AND Company_ID = ? AND City_ID = ?",
                                         {by, car, company, 0});
                for (int city : cities) {
                    update.rebind({by, car, company, city});
                    update.run();
                }
            }
            // Runs after both kinds of price change: a price of 900 with an amount of -1000 falls
            // to -100, and the offer goes.
            run("DELETE FROM CarDistro WHERE SellPrice <= 0", {});
        }
        savepoint.Release();
    });
}

// Takes the same leading parameters as changeCarPriceEverywhere but ignores amount, factor and
// kind. It returns true only after the savepoint is released; a text that is no number, an unknown
// old or new car or an exception on the way leaves it false.
bool GameData::replaceCarEverywhere(int company, int, float, int, const std::string& oldCarText,
                                    const std::string& vehicleText, const std::string& newCarText) {
    if (vehicleText == word(317) && !vehicleText.empty()) return false;
    std::int64_t oldCar = 0, newCar = 0;
    if (!wholeNumber(oldCarText, oldCar) || !wholeNumber(newCarText, newCar)) return false;
    bool replaced = false;
    guarded("\nException Occured Selling your car everywhere. \n", [&] {
        if (readInt64("SELECT COUNT(*) FROM CarInfo WHERE Car_ID = ?", {oldCar}, 0) == 0) return;
        std::string type, trim, name;
        std::int64_t chassis = 0, engine = 0, gearbox = 0, unitCost = 0, wages = 0;
        double manuReq = 0;
        bool found = false;
        for (db::Query q = query("SELECT CarType, Trim, Name, Chassis_ID, Engine_ID, Gearbox_ID, manureq, unitcost, "
                                 "Wages, Company_ID FROM CarInfo WHERE Car_ID = ?",
                                 {newCar});
             q.next();) {
            found = true;
            type = q.text(0);
            trim = q.text(1);
            name = q.text(2);
            chassis = q.int64(3);
            engine = q.int64(4);
            gearbox = q.int64(5);
            manuReq = q.real(6);
            unitCost = q.int64(7);
            wages = q.int64(8);
        }
        if (!found) return;
        db::Savepoint savepoint(*statement_, "replaceCarEverywhere");
        // The new car's own offers go first, or a branch selling both designs would end up with
        // two offers of the new one. The update then relabels the old rows and clears their sales
        // and transport figures but leaves SellPrice alone, so the new car starts at the old car's
        // price.
        run("DELETE FROM CarDistro WHERE Car_ID = ? AND Company_ID = ?", {newCar, company});
        run("UPDATE CarDistro SET Car_ID = ?, Car_Name = ?, Car_Trim = ?, CarType = ?, sold_location_lastmonth = 0, "
            "Sold_This_Month = 0, Transport_Cost = 0, Transport_LASTTURN_Cost = 0, Possible_Sales = 0 WHERE Car_ID = ? "
            "AND Company_ID = ?",
            {newCar, name, trim, type, oldCar, company});

        // With autoProduce on, the old car's lines are only deleted; no lines are set up here for
        // the new car.
        if (autoProduce) {
            run("DELETE FROM CarManufactor WHERE Car_ID = ?", {oldCar});
        } else {
            struct Line {
                std::int64_t index;
                int factory, city;
                int lines;
                double speed;
            };
            // Read in full before any line is removed, as the loop below changes the production
            // being read. The fields are not in the order of the SELECT: the city is column 4, the
            // lines column 2 and the speed column 3.
            std::vector<Line> lines;
            for (db::Query q = query("SELECT Index_ID, Factory_ID, Lines, Speed, City_ID FROM CarManufactor WHERE "
                                     "Car_ID = ? AND Company_ID = ?",
                                     {oldCar, company});
                 q.next();)
                lines.push_back({q.int64(0), q.integer(1), q.integer(4), q.integer(2), q.real(3)});
            // Each outsourced part adds a tenth, so the factor runs from 1.0 to about 1.3; an
            // outsourced engine and gearbox give 1.2.
            double outsourcing = 1.0;
            if (isOutsourcedComponentOrVehicle(1, static_cast<int>(chassis))) outsourcing += 0.1;
            if (isOutsourcedComponentOrVehicle(2, static_cast<int>(engine))) outsourcing += 0.1;
            if (isOutsourcedComponentOrVehicle(3, static_cast<int>(gearbox))) outsourcing += 0.1;
            for (const Line& line : lines) {
                // The old line goes before the factory's values are read and the new line is set.
                // The factory, city, number of lines and speed carry over, while capacity and
                // staff are worked out anew for the new design.
                removeCarFactoryManufactor(company, line.factory, line.index);
                int overall = 0, efficiency = 0, quality = 0, speed = 0, wear = 0, toolYear = 0;
                getFactoryValues(line.factory, overall, efficiency, quality, speed, wear, toolYear);
                std::int64_t capacity = 0, staff = 0;
                lineCapacityAndStaff(quality, speed, efficiency, toolYear, manuReq, line.lines, line.speed, outsourcing,
                                     capacity, staff);
                setFactoryCarProduction(company, line.city, line.factory, static_cast<int>(newCar),
                                        static_cast<int>(chassis), static_cast<int>(engine), static_cast<int>(gearbox),
                                        static_cast<int>(manuReq), static_cast<int>(staff), static_cast<int>(staff), 0,
                                        static_cast<int>(capacity), unitCost, static_cast<int>(wages), 100, line.lines,
                                        static_cast<float>(line.speed), false);
            }
        }

        // Factories limited to listed models list the new car in the old one's place.
        std::vector<std::pair<int, std::string>> limited;
        for (db::Query q = query("SELECT Factory_ID, APModelLimit FROM FactoryInfo WHERE APMarqueLimit = 1"); q.next();)
            limited.emplace_back(q.integer(0), q.text(1));
        for (const auto& [factory, limit] : limited) {
            std::vector<std::string> pieces;
            std::stringstream in(limit);
            bool named = false;
            for (std::string piece; std::getline(in, piece, ',');) {
                if (piece.empty()) continue;
                // Compared as text, so an entry must be spelled just like oldCarText to be
                // replaced.
                if (piece == oldCarText) {
                    piece = newCarText;
                    named = true;
                }
                pieces.push_back(piece);
            }
            if (!named) continue;
            // The list is rebuilt with a single leading 0, whether or not it had one: replacing 12
            // by 20 turns "12,15" and "0,12,15" alike into "0,20,15". Factories that don't name
            // the old car are not written.
            std::string list = "0";
            for (const std::string& piece : pieces)
                if (piece != "0") list += "," + piece;
            run("UPDATE FactoryInfo SET APModelLimit = ? WHERE Factory_ID = ?", {list, factory});
        }
        savepoint.Release();
        replaced = true;
    });
    return replaced;
}

// Works out what a group of lines can build and the staff it needs. Staff is derived from the
// finished capacity, so a change to the capacity formula moves both results.
void GameData::lineCapacityAndStaff(int quality, int speed, int efficiency, int toolYear, double manuReq, int lines,
                                    double lineSpeed, double outsourcing, std::int64_t& capacity,
                                    std::int64_t& staff) const {
    // A requirement of 0 would divide by zero, so 0.1 stands in. The ratio is then held between
    // 0.33 and 1.67: quality 50 against 40 gives 1.25, while 50 against 0 gives 500 and is cut to
    // 1.67.
    const double m = manuReq == 0 ? 0.1 : manuReq;
    float j = static_cast<float>(quality / m);
    j = j < 0.33f ? 0.33f : j > 1.67f ? 1.67f : j;
    const int t = toolYear;
    double f = 5.0;
    if (t < 1950) {
        const double years = fewMoreTurns ? double(t - 1949) * 71 : double(t - 1949) * double(t - 1949);
        f = 5.0 - years * 0.0016;
    }
    // In 2026 the other formula would divide by 2026 - t, which is 0. The fixed numbers are what
    // that formula yields for 2020: 121 years since 1899, 242 as twice that, and 6 as 2026 - 2020.
    // Here the speed term is also multiplied by j.
    const bool frozen = fewMoreTurns || t == 2026;
    const double v = lineSpeed, l = lines;
    if (frozen)
        capacity = static_cast<std::int64_t>(
            static_cast<float>(((fastPow(1.01f, 121) * j * 25 * outsourcing * f + ((speed * efficiency) / 6) * j + 242) *
                                    v + 1) * l));
    else
        capacity = static_cast<std::int64_t>(static_cast<float>(
            ((fastPow(1.01f, static_cast<float>(t - 1899)) * j * 25 * outsourcing * f +
              (speed * efficiency) / (2026 - t) + 2 * (t - 1899)) * v + 1) * l));
    // Whole-number division; a divisor of 0 leaves the capacity undivided.
    const std::int64_t perDivisor = difficultyDivisor != 0 ? capacity / difficultyDivisor : capacity;
    double h = 0;
    if (frozen) {
        h = 15 * fasterPow(121.5f, -0.8f) * perDivisor + (v + 0.1) * l * 21.3250787;
    } else {
        // The fixed 21.3250787 above is this polynomial at p = 1, the year 2020: 1.339 + 20 -
        // 0.014 + 0.0000787. The 0.1 added to v keeps some staff on a line at speed 0.
        const int p = 2021 - t;
        const std::int32_t p3 = p * p * p;
        h = 15 * fasterPow(static_cast<float>(t - 1898.5), -0.8f) * perDivisor +
            (v + 0.1) * l * (1.339 * p + 20 - 0.014 * p * p + 0.0000787 * p3);
    }
    // Cut to a whole number before and after the factor: 57.9 becomes 57, times 1.1 is 62.7, so 62
    // staff, where 57.9 * 1.1 would have given 63.
    staff = static_cast<std::int64_t>(static_cast<std::int64_t>(h) * outsourcing);
    if (staff < 1) staff = 0;
}
