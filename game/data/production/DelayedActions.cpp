// Delayed actions: work scheduled for a later month (factory rebuilds and upgrades, line of
// credit repayments, the end of a war), one DelayedActions row each, carried out at month end.
//
// A save is outside input, so an entry never holds SQL to run: it holds its kind and its
// figures ("Name=value;..." in Action, the city id in OtherInfo), and the statement is built
// here from fixed text with the figures bound. An entry whose figures do not parse is refused.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "base/Log.h"

namespace {

// An entry that cannot be carried out as stored (malformed or hostile figures).
struct RefusedEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Succeeds when the whole text is one decimal integer that fits 64 bits. from_chars skips no
// blanks and takes no plus sign, so " 12" and "+12" fail, "12a" fails because parsing stops before
// the end, and an overflowing number fails through ec. On false, out may still hold the digits
// read so far ("12a" leaves 12), so callers must go by the return value.
bool parseInteger(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// strtod reads "inf" and "nan" as numbers, and isfinite turns both away so that neither reaches a
// bound parameter. Comparing end with the full length also refuses trailing characters such as
// "0.5x".
bool parseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// The exception it throws ends the current entry in delayedActions, where it is logged. The
// argument what names the figure in that log line.
std::int64_t integerOrRefuse(const std::string& text, const char* what) {
    std::int64_t value = 0;
    if (!parseInteger(text, value)) throw RefusedEntry(std::string(what) + " is not a whole number: " + text);
    return value;
}

// The figures of an entry. Every name listed for the kind must be present exactly once;
// a name listed as text takes the rest of the field list as its value (it may hold ';').
class Figures {
public:
    // Integer and Real values end at the next ';' and are checked while parsing. Text is stored
    // unchecked and swallows everything after its '=', so a list can have one Text field at most,
    // and the writer has to put it last.
    enum class Kind { Integer, Real, Text };
    struct Field {
        const char* name;
        Kind kind;
    };

    // Parses everything before any statement runs, so a bad entry is refused with nothing half
    // done. "CapacityIncrease=50;CostIncrease=900;Monthly_Cost=40" gives three values. The order
    // of number fields is free, and empty input fails in the last loop, where each listed name is
    // found missing.
    Figures(const std::string& stored, const std::vector<Field>& fields) {
        std::size_t at = 0;
        while (at < stored.size()) {
            std::size_t eq = stored.find('=', at);
            if (eq == std::string::npos) throw RefusedEntry("figure without a value");
            std::string name = stored.substr(at, eq - at);
            const Field* field = nullptr;
            for (const auto& f : fields)
                if (name == f.name) field = &f;
            if (!field) throw RefusedEntry("unknown figure " + name);
            if (values_.count(name)) throw RefusedEntry("figure given twice: " + name);
            std::string value;
            if (field->kind == Kind::Text) {
                // A factory named "North;Value=1" therefore comes back whole, and the part after
                // its semicolon is not read as a second Value. Moving at to the end stops the
                // loop.
                value = stored.substr(eq + 1);
                at = stored.size();
            } else {
                std::size_t semi = stored.find(';', eq + 1);
                // The last figure needs no closing ';'. Then at becomes size + 1, which ends the
                // loop just as a trailing ';' does by leaving at equal to size.
                if (semi == std::string::npos) semi = stored.size();
                value = stored.substr(eq + 1, semi - eq - 1);
                at = semi + 1;
                double real = 0;
                std::int64_t whole = 0;
                if (field->kind == Kind::Integer ? !parseInteger(value, whole) : !parseReal(value, real))
                    throw RefusedEntry("figure " + name + " is not a number: " + value);
            }
            values_[name] = value;
        }
        // The loop above refuses unknown and repeated names, and this one refuses absent names.
        // Together they guarantee that the accessors find each listed field.
        for (const auto& f : fields)
            if (!values_.count(f.name)) throw RefusedEntry(std::string("figure missing: ") + f.name);
    }

    // The parse result can be ignored because the constructor has already checked the value,
    // provided that the field is listed as Integer. Asking for a Real here would cut "1.750000" to
    // 1 without an error, and a name not in the list makes at() throw std::out_of_range, which
    // neither handler in delayedActions catches.
    std::int64_t integer(const char* name) const {
        std::int64_t v = 0;
        parseInteger(values_.at(name), v);
        return v;
    }
    double real(const char* name) const {
        double v = 0;
        parseReal(values_.at(name), v);
        return v;
    }
    const std::string& text(const char* name) const { return values_.at(name); }

private:
    // Values stay as the stored text and are converted on each read. Once the constructor has
    // finished, the keys are exactly the names of the field list.
    std::map<std::string, std::string> values_;
};

using K = Figures::Kind;
// These names and the format string in resizeFactory have to change together: a name present in
// just one of them makes each newly queued resize be refused when it falls due. The kinds must
// also suit how delayedActions reads the fields.
const std::vector<Figures::Field> kResizeFields = {
    {"Value", K::Integer},         {"SellPrice", K::Integer},       {"SliderQuality", K::Real},
    {"SliderCapacity", K::Real},   {"SliderEfficent", K::Real},     {"SliderOptimization", K::Real},
    {"SliderTech", K::Real},       {"OverallVAL", K::Real},         {"EfficentcyVAL", K::Real},
    {"QualityVAL", K::Real},       {"SpeedVAL", K::Real},           {"EquipWearVAL", K::Real},
    {"Built_Cost", K::Integer},    {"Monthly_Cost", K::Integer},    {"BuildTurn", K::Integer},
    {"BuildYear", K::Integer},     {"MaxCarsInProduction", K::Integer}, {"FactoryName", K::Text},
};
// Must match the format string in upgradeFactory. The first two are amounts to add, while
// Monthly_Cost is the new total.
const std::vector<Figures::Field> kUpgradeFields = {
    {"CapacityIncrease", K::Integer}, {"CostIncrease", K::Integer}, {"Monthly_Cost", K::Integer}};

// Fixed notation with six decimals, so 0.5 is stored as "0.500000" and finer differences are lost.
// A NaN or infinity would be written as a word, which parseReal refuses when the entry falls due.
std::string real(float v) { return fmt::format("{:f}", v); }

// A line of credit repayment written by an older version as its statement; only this exact
// form is recognised, and only its amount is used.
bool oldRepaymentAmount(const std::string& action, std::int64_t& amount) {
    // Must match character for character, spaces included. After it, "500 WHERE ID = 0 " splits
    // into the digits "500" and a tail that, trimmed, equals "WHERE ID = 0". An amount of "-5" has
    // no leading digits and "5.5" leaves ".5" in the tail, so both are refused, as is a number too
    // large for 64 bits.
    const std::string head = "UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE - ";
    if (action.compare(0, head.size(), head) != 0) return false;
    std::string rest = action.substr(head.size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    std::string tail = rest.substr(digits);
    while (!tail.empty() && tail.back() == ' ') tail.pop_back();
    std::size_t lead = tail.find_first_not_of(' ');
    if (digits == 0 || lead == std::string::npos || tail.substr(lead) != "WHERE ID = 0") return false;
    return parseInteger(rest.substr(0, digits), amount);
}

struct Entry {
    std::int64_t id = 0;
    // The meaning of action and otherInfo depends on type: figures and city id for the two factory
    // kinds, amount for LOCOneTime, country for EndRandomWar, staff kind and wage factor for
    // MajorStrike, old and new car id for RefitModel and replaceKillScrap.
    std::string type, action, otherInfo;
    int company = 0;
    bool memo = false, news = false;
    std::string memoHeader, memoBody, newsHeader, newsBody, newsImage;
    int memoImportant = 0, memoType = 0;
    std::int64_t costs = 0;
};

}  // namespace

// Carries out the entries dated exactly turn and year. Entries that are done are not deleted here;
// their date alone keeps them from running again in a later month. Call it once per month: a
// second call for the same month would, for example, add an upgrade's CapacityIncrease twice.
void GameData::delayedActions(int turn, int year) {
    // The ids are gathered first, so no SELECT on DelayedActions is open while the entries below
    // change that table.
    std::vector<std::int64_t> ids;
    if (!guarded("delayedActions", [&] {
            for (db::Query q = query("SELECT IndexID FROM DelayedActions WHERE Turn = ? AND Year = ?", {turn, year});
                 q.next();)
                ids.push_back(q.int64(0));
        }))
        return;

    for (std::int64_t id : ids) {
        // Declared outside the try because the handler for refused entries logs the type and the
        // news step after the handlers needs the texts.
        Entry e;
        bool posted = false;
        try {
            // One savepoint per entry keeps a failure to that entry, and the loop goes on with the
            // next id. Each path whose changes are to stay has to call Release.
            db::Savepoint savepoint(*statement_, "delayedAction");
            {
            // The date is checked again because an earlier entry of this run may have moved or
            // removed the row. The inner braces end this query before the entry is carried out,
            // which is why the row is copied into e.
            db::Query q = query("SELECT Type, Action, Memo, CompanyID, OtherInfo, MemoHeader, MemoBody, MemoType, "
                                "MemoImportant, News, NewsHeader, NewsBody, NewsImage, Costs FROM DelayedActions "
                                "WHERE IndexID = ? AND Turn = ? AND Year = ?",
                                {id, turn, year});
            if (!q.next()) continue;
            e.id = id;
            e.type = q.text(0);
            e.action = q.text(1);
            e.memo = q.int64(2) == 1;
            e.company = static_cast<int>(q.int64(3));
            e.otherInfo = q.text(4);
            e.memoHeader = q.text(5);
            e.memoBody = q.text(6);
            e.memoType = static_cast<int>(q.int64(7));
            e.memoImportant = static_cast<int>(q.int64(8));
            e.news = q.int64(9) == 1;
            e.newsHeader = q.text(10);
            e.newsBody = q.text(11);
            e.newsImage = q.text(12);
            e.costs = q.int64(13);
            }

            // A type that none of the branches knows changes nothing by itself, but its memo and
            // news are still posted.
            if (e.type == "FactoryResize") {
                Figures f(e.action, kResizeFields);
                std::int64_t city = integerOrRefuse(e.otherInfo, "city id");
                // Parameters are bound by position, so the value list must follow the order of the
                // question marks. Three things are easy to miss: the four Max_ columns receive the
                // same figures as their plain columns, BuildYear is bound a second time for
                // ToolYears, and Finish_Turns = 0 completes the factory.
                run("UPDATE FactoryInfo SET Lease_Amount = 0, Value = ?, Max_OverallVAL = ?, Max_EfficentcyVAL = ?, "
                    "Max_QualityVAL = ?, Max_SpeedVAL = ?, SellPrice = ?, SliderQuality = ?, SliderCapacity = ?, "
                    "SliderEfficent = ?, SliderOptimization = ?, SliderTech = ?, OverallVAL = ?, EfficentcyVAL = ?, "
                    "QualityVAL = ?, SpeedVAL = ?, EquipWearVAL = ?, Built_Cost = ?, Monthly_Cost = ?, BuildTurn = ?, "
                    "BuildYear = ?, MaxCarsInProduction = ?, FactoryName = ?, Finish_Turns = 0, ToolYears = ?, "
                    "UpgradingAmount = 0 WHERE City_ID = ? AND Company_ID = ?",
                    {f.integer("Value"), f.real("OverallVAL"), f.real("EfficentcyVAL"), f.real("QualityVAL"),
                     f.real("SpeedVAL"), f.integer("SellPrice"), f.real("SliderQuality"), f.real("SliderCapacity"),
                     f.real("SliderEfficent"), f.real("SliderOptimization"), f.real("SliderTech"), f.real("OverallVAL"),
                     f.real("EfficentcyVAL"), f.real("QualityVAL"), f.real("SpeedVAL"), f.real("EquipWearVAL"),
                     f.integer("Built_Cost"), f.integer("Monthly_Cost"), f.integer("BuildTurn"),
                     f.integer("BuildYear"), f.integer("MaxCarsInProduction"), f.text("FactoryName"),
                     f.integer("BuildYear"), city, e.company});
                // Read after the update, so production is compared with the new capacity. The test
                // is strict: 500 cars at a capacity of 500 keep their lines, 501 do not. The id
                // stays 0 when the factory still fits.
                std::int64_t overloaded = 0;
                for (db::Query rows = query("SELECT CarsInProduction, MaxCarsInProduction, Factory_ID FROM FactoryInfo "
                                            "WHERE Company_ID = ? AND City_ID = ?",
                                            {e.company, city});
                     rows.next();)
                    if (rows.int64(0) > rows.int64(1)) overloaded = rows.int64(2);
                if (e.company == 0 && overloaded != 0) {
                    if (!autoProduce) {
                        // This memo is dated the month after the current one, so turn 12 of 1950
                        // gives month 1 of 1951. The memo for a factory that fits uses the entry's
                        // own date.
                        int month = currentTurn + 1, memoYear = currentYear;
                        if (month > 12) month = 1, ++memoYear;
                        insertMemo(7, services_->getWord(2851),
                                   formatText(services_->getWord(2852), getCityNameFromID(static_cast<int>(city))),
                                   month, memoYear, 0, "", 0, 0, true, 3);
                    }
                    // Lines with an engine, chassis or gearbox contract are left out and keep
                    // running. The ids are collected before the first removal, so no read of
                    // CarManufactor is open while lines are taken away.
                    std::vector<std::int64_t> lines;
                    for (db::Query rows = query("SELECT Index_ID FROM CarManufactor WHERE Company_ID = 0 AND "
                                                "Factory_ID = ? AND EngineContract = 0 AND ChassisContract = 0 AND "
                                                "GearboxContract = 0",
                                                {overloaded});
                         rows.next();)
                        lines.push_back(rows.int64(0));
                    for (std::int64_t line : lines)
                        removeCarFactoryManufactor(0, static_cast<int>(overloaded), line);
                    if (autoProduce) writeGameInfo("ClearAutoProduction", "1");
                } else if (e.company == 0) {
                    insertMemo(7, services_->getWord(2846), services_->getWord(2848), turn, year, 0, "", 0, 0, false, 1);
                    if (autoProduce) writeGameInfo("ClearAutoProduction", "1");
                }
            } else if (e.type == "UpgradeFactory") {
                Figures f(e.action, kUpgradeFields);
                std::int64_t city = integerOrRefuse(e.otherInfo, "city id");
                // Capacity and built cost grow by the stored amounts, while the monthly cost is
                // replaced: capacity 200 with an increase of 50 becomes 250. UpgradingAmount is
                // left alone because upgradeFactory already counted this upgrade when queuing it.
                run("UPDATE FactoryInfo SET Upgrading = 0, MaxCarsInProduction = MaxCarsInProduction + ?, "
                    "Built_Cost = Built_Cost + ?, Monthly_Cost = ? WHERE City_ID = ? AND Company_ID = ?",
                    {f.integer("CapacityIncrease"), f.integer("CostIncrease"), f.integer("Monthly_Cost"), city,
                     e.company});
                if (e.company == 0 && autoProduce) writeGameInfo("ClearAutoProduction", "1");
            } else if (e.type == "LOCOneTime") {
                // The amount as a number, or an older save's statement of the one known form, or
                // (saves of one earlier version) an empty Action with the amount in Costs.
                std::int64_t amount = 0;
                // An empty Action with Costs of 0 or less goes on to the parsers, which both fail
                // on empty text, so the entry is refused.
                if (e.action.empty() && e.costs > 0)
                    amount = e.costs;
                else if (!parseInteger(e.action, amount) && !oldRepaymentAmount(e.action, amount))
                    throw RefusedEntry("repayment amount is not a whole number: " + e.action);
                run("UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE - ? WHERE ID = ?", {amount, e.company});
            } else if (e.type == "EndRandomWar") {
                // Action is the country name, bound as stored. Cities already at 1 or above keep
                // their value, and the munitions reset that follows covers the factories of all
                // companies in that country.
                run("UPDATE CitiesInfo SET City_GOVERN = 1 WHERE City_COUNTRY = ? AND City_GOVERN < 1", {e.action});
                run("UPDATE FactoryInfo SET MunitionsProduction = 0 WHERE City_ID IN "
                    "(SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY = ?)",
                    {e.action});
                // Every factory still at war elsewhere starts over on one fresh munitions line.
                restartMunitionsLines();
                newspaperGlow = true;
            } else if (e.type == "MajorStrike") {
                double factor = 0;
                // Both figures are parsed before clearMajorStrike is entered, so a bad staff kind
                // or factor leaves the strike as it was.
                if (!parseReal(e.otherInfo, factor)) throw RefusedEntry("wage rise is not a number: " + e.otherInfo);
                clearMajorStrike(static_cast<int>(e.company), static_cast<int>(integerOrRefuse(e.action, "staff kind")),
                                 static_cast<float>(factor));
            } else if (e.type == "RefitModel" || e.type == "replaceKillScrap") {
                const std::int64_t oldCar = integerOrRefuse(e.action, "old car id");
                const std::int64_t newCar = integerOrRefuse(e.otherInfo, "new car id");
                if (readInt64("SELECT COUNT(*) FROM CarInfo WHERE Car_ID = ? AND Completion_Time > 0", {newCar}, 0) > 0) {
                    // The new design is still in development: the entry waits for next month.
                    int nextTurn = currentTurn + 1, nextYear = currentYear;
                    if (nextTurn > 12) nextTurn = 1, ++nextYear;
                    // Only the date moves, to the month after the current one, so the same row is
                    // tried again then. Release keeps that change, and the continue skips memo and
                    // news, which wait until the replacement is really made.
                    run("UPDATE DelayedActions SET Turn = ?, Year = ? WHERE IndexID = ?", {nextTurn, nextYear, e.id});
                    savepoint.Release();
                    continue;
                }
                replaceCarEverywhere(e.company, 0, 0.0f, 0, std::to_string(oldCar), "", std::to_string(newCar));
                checkComponentAndRemove(1, static_cast<int>(oldCar), e.company, false);
                scrapAllCarStock(static_cast<int>(oldCar), e.company);
            }

            // Posted before Release, so the memo belongs to the same unit of work as the action.
            // MemoType counts only as zero or not: the 10 written by resizeFactory and
            // upgradeFactory becomes true and 1 here.
            if (e.memo)
                insertMemo(e.memoImportant, e.memoHeader, e.memoBody, turn, year, 0, "", 0, e.company,
                           e.memoType != 0, e.memoType != 0 ? 1 : 0);
            savepoint.Release();
            posted = true;
        } catch (const db::SQLiteException& ex) {
            // Ends the statement that was cut short, so that the next entry can use the
            // connection's shared statement object. A failed or refused entry keeps its row and
            // date, and is not moved to the next month.
            statement_->FreeQuery();
            logDatabaseError("delayedActions", ex, false);
        } catch (const RefusedEntry& ex) {
            statement_->FreeQuery();
            logMessage("Delayed action " + std::to_string(id) + " (" + e.type + ") refused: " + ex.what());
        }
        // Published only after the entry's changes have been released, so a failed, refused or
        // postponed entry makes no news.
        if (posted && e.news) addNewsItem(turn, year, 0, e.newsHeader, e.newsBody, e.newsImage);
    }
}

// Turn + Year * 12 numbers the months in one sequence: turn 12 of 1950 is 23412 and turn 1 of 1951
// is 23413. Only later months count, so an entry due in the current month is not pending. A failed
// read also gives false.
bool GameData::checkRefitDelay(const std::string& carId) {
    bool pending = false;
    guarded("checkRefitDelay", [&] {
        pending = readInt64("SELECT COUNT(*) FROM DelayedActions WHERE Type IN ('RefitModel', 'replaceKillScrap') AND "
                            "Turn + Year * 12 > ? AND Action = ?",
                            {currentYear * 12 + currentTurn, carId}, 0) > 0;
    });
    return pending;
}

// Only queues the rebuild for the player's company; the factory row stays as it is until
// delayedActions reaches buildTurn and buildYear. Those two serve both as the due date and as
// figures stored in the entry. False means that the city id did not parse or that the database
// work failed.
bool GameData::resizeFactory(const std::string& cityId, std::uint64_t value, std::uint64_t sellPrice,
                             float sliderQuality, float sliderCapacity, float sliderEfficiency,
                             float sliderOptimisation, float sliderTech, float overall, float efficiency,
                             float quality, float speed, float equipWear, std::uint64_t builtCost,
                             std::uint64_t monthlyCost, int buildTurn, int buildYear, int maxCarsInProduction,
                             const std::string& factoryName, float months) {
    bool queued = false;
    guarded("resizeFactory", [&] {
        std::int64_t city = 0;
        if (!parseInteger(cityId, city)) {
            logMessage("resizeFactory: city id is not a whole number: " + cityId);
            return;
        }
        // The fraction is dropped, so 2.9 months count as 2, and anything below 1 becomes 1 to
        // avoid dividing by zero. A builtCost of 900000 over 2.9 months is listed as 450000 a
        // month. months must not be negative, since it is converted to an unsigned number.
        auto whole = static_cast<std::uint64_t>(months);
        if (whole == 0) whole = 1;
        std::string figures = fmt::format(
            "Value={};SellPrice={};SliderQuality={};SliderCapacity={};SliderEfficent={};SliderOptimization={};"
            "SliderTech={};OverallVAL={};EfficentcyVAL={};QualityVAL={};SpeedVAL={};EquipWearVAL={};Built_Cost={};"
            "Monthly_Cost={};BuildTurn={};BuildYear={};MaxCarsInProduction={};FactoryName={}",
            static_cast<std::int64_t>(value), static_cast<std::int64_t>(sellPrice), real(sliderQuality),
            real(sliderCapacity), real(sliderEfficiency), real(sliderOptimisation), real(sliderTech), real(overall),
            real(efficiency), real(quality), real(speed), real(equipWear), static_cast<std::int64_t>(builtCost),
            static_cast<std::int64_t>(monthlyCost), buildTurn, buildYear, maxCarsInProduction, factoryName);
        // The next free id, 1 when the table is empty. It is computed here, so nothing else may
        // insert into DelayedActions between this read and the INSERT.
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM DelayedActions", {}, 0) + 1;
        std::string cityName = getCityNameFromID(static_cast<int>(city));
        // The pinned side panel lists the pending work.
        if (services_) services_->notifySidePanelChanged();
        run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, MemoHeader, MemoBody, MemoImportant, "
            "MemoType, News, NewsHeader, NewsBody, NewsImportant, NewsImage, CompanyID, OtherInfo, Costs, MonthlyCosts) "
            "VALUES (?, 'FactoryResize', ?, ?, ?, 1, ?, ?, 1, 10, 0, '', '', 0, '', 0, ?, ?, ?)",
            {next, buildTurn, buildYear, figures, services_->getWord(2415),
             formatText(services_->getWord(2416), cityName), std::to_string(city),
             static_cast<std::int64_t>(builtCost), static_cast<std::int64_t>(builtCost / whole)});
        queued = true;
    });
    return queued;
}

// Marks the player's factory as upgrading at once and queues the gain for turn and year.
// newMonthlyCost is the factory's whole monthly cost afterwards, not an increase.
bool GameData::upgradeFactory(const std::string& cityId, int turn, int year, int capacityIncrease,
                              std::int64_t costIncrease, std::int64_t newMonthlyCost) {
    std::int64_t city = 0;
    if (!parseInteger(cityId, city)) {
        logMessage("upgradeFactory: city id is not a whole number: " + cityId);
        return false;
    }
    return guarded("upgradeFactory", [&] {
        // Months until the upgrade is due: from turn 11 of 1950 to turn 2 of 1951 is 12 + 2 - 11 =
        // 3, so a cost of 900 is listed as 300 a month. An upgrade due this month counts as 1,
        // which avoids dividing by zero.
        std::int64_t months = (year - getCurrentYear(true)) * 12 + turn - getCurrentTurn(true);
        if (months == 0) months = 1;
        std::string figures =
            fmt::format("CapacityIncrease={};CostIncrease={};Monthly_Cost={}", capacityIncrease, costIncrease,
                        newMonthlyCost);
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM DelayedActions", {}, 0) + 1;
        // The count goes up when the upgrade is queued, not when it is done. delayedActions later
        // clears Upgrading, and a finished resize sets the count back to 0.
        run("UPDATE FactoryInfo SET Upgrading = 1, UpgradingAmount = UpgradingAmount + 1 WHERE Company_ID = 0 AND "
            "City_ID = ?",
            {city});
        std::string cityName = getCityNameFromID(static_cast<int>(city));
        if (services_) services_->notifySidePanelChanged();
        run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, MemoHeader, MemoBody, MemoImportant, "
            "MemoType, News, NewsHeader, NewsBody, NewsImportant, NewsImage, CompanyID, OtherInfo, Costs, MonthlyCosts) "
            "VALUES (?, 'UpgradeFactory', ?, ?, ?, 1, ?, ?, 1, 10, 0, '', '', 0, '', 0, ?, ?, ?)",
            {next, turn, year, figures, services_->getWord(14958), formatText(services_->getWord(14957), cityName),
             std::to_string(city), costIncrease, costIncrease / months});
    });
}

// Modes 0 and 1 remove the player's unfinished factory together with its queued work; mode 2 drops
// the queued work and leaves FactoryInfo untouched. Other modes do nothing. A factory whose
// Finish_Turns has reached 0 is not deleted in any mode.
void GameData::cancelFactoryBuilding(const std::string& cityId, int mode) {
    if (mode < 0 || mode > 2) return;
    guarded("cancelFactoryBuilding", [&] {
        if (mode != 2) {
            std::int64_t city = 0;
            if (parseInteger(cityId, city))
                run("DELETE FROM FactoryInfo WHERE Finish_Turns > 0 AND Company_ID = 0 AND City_ID = ?", {city});
        }
        // OtherInfo holds the id as printed from the parsed number, so cityId must be in that
        // plain form: "12" matches, "012" does not.
        run("DELETE FROM DelayedActions WHERE Type = 'FactoryResize' AND CompanyID = 0 AND OtherInfo = ?", {cityId});
        run("DELETE FROM DelayedActions WHERE Type = 'UpgradeFactory' AND CompanyID = 0 AND OtherInfo = ?", {cityId});
    });
}

bool GameData::getUpgradeFactory(const std::string& cityId, int& upgradeCount, int& monthsLeft) {
    // Cleared first, so a bad city id or a city without a factory of the player returns false with
    // both outputs at 0.
    upgradeCount = 0;
    monthsLeft = 0;
    bool upgrading = false;
    guarded("getUpgradeFactory", [&] {
        std::int64_t city = 0;
        if (!parseInteger(cityId, city)) return;
        const int now = getCurrentYear(true) * 12 + getCurrentTurn(true);
        for (db::Query q = query("SELECT Upgrading, UpgradingAmount FROM FactoryInfo WHERE Company_ID = 0 AND "
                                 "City_ID = ?",
                                 {city});
             q.next();) {
            upgrading = q.int64(0) != 0;
            // Set even when no upgrade is running, so callers can read the number of upgrades
            // queued so far although the result is false.
            upgradeCount = static_cast<int>(q.int64(1));
        }
        if (!upgrading) return;
        // Only entries due after the current month are read, so monthsLeft is at least 1 when set:
        // due turn 2 of 1951, seen from turn 11 of 1950, gives 23414 - 23411 = 3. It stays 0 for
        // an upgrade due this month, while the result is still true. With several entries the last
        // one read decides.
        for (db::Query q = query("SELECT Turn, Year FROM DelayedActions WHERE Type = 'UpgradeFactory' AND "
                                 "CompanyID = 0 AND OtherInfo = ? AND Year * 12 + Turn > ?",
                                 {cityId, now});
             q.next();)
            monthsLeft = static_cast<int>(q.int64(1) * 12 + q.int64(0) - now);
    });
    return upgrading;
}
