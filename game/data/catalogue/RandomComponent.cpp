// The weighted random choice of a sub-component for a new design, and the random picks of
// vehicle types. Every value reaches SQLite bound by name; the query texts are put together
// only from the fixed fragments below, so no caller text can change what a query does.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

namespace {

// A program value as it would enter a query written with six decimals.
double six(double v) { return sixDecimalValue(v); }
// The cast selects the double overload; without it this function would call itself without end.
double six(float v) { return six(static_cast<double>(v)); }

// Per-row noise: an integer from 0 to n - 1, drawn anew for every row and occurrence.
std::string j(int n) { return "ABS((RANDOM()+2) % " + std::to_string(n) + ")"; }
// A whole-number weight that varies by row: factor(5, 2) is 5 or 6, factor(10, 3) is 10, 11 or 12.
std::string factor(int base, int n) { return "(" + std::to_string(base) + "+" + j(n) + ")"; }
// Lets about nine rows in ten through, drawn per row, so even the best component is sometimes
// passed over.
const char* kGate = " AND ABS((RANDOM()+2) % 10) < 9";

// Strict lower limits taken from the vehicle type's own ratings. A fuel rating of 0.8 makes :FF
// 0.64, so a component needs aiPopFuel above 0.64 to pass.
const char* kFull = " AND aiPopFuel > :FF AND aiPopPerformance > :PP AND aiPopLuxury > :LL AND aiPopCosts > :C";
const char* kFullNoFuel = " AND aiPopPerformance > :PP AND aiPopLuxury > :LL AND aiPopCosts > :C";
// The same limits halved, for a second try when the full ones leave nothing: the 0.64 above
// becomes 0.32.
const char* kHalf = " AND aiPopFuel > :FFh AND aiPopPerformance > :PPh AND aiPopLuxury > :LLh AND aiPopCosts > :Ch";
const char* kHalfNoFuel = " AND aiPopPerformance > :PPh AND aiPopLuxury > :LLh AND aiPopCosts > :Ch";

// The preference terms, each of the four with its own random factor (base + jn).
std::string preferences(int base, int n) {
    // Each factor call puts its own RANDOM() into the text, so the four weights vary independently
    // of one another.
    return factor(base, n) + "*aiPopFuel*:FF + " + factor(base, n) + "*aiPopPerformance*:PP + " + factor(base, n) +
           "*aiPopLuxury*:LL + " + factor(base, n) + "*aiPopCosts*:C";
}

struct Try {
    // Has to begin with " AND ", because it follows a complete WHERE clause.
    std::string conditions;  // appended to the base filter
    // Carries its own direction, since some orders are descending and others, such as RANDOM(),
    // have none.
    std::string order;       // empty: unordered
};

}  // namespace

// Builds a list of tries for the kind, from the strictest conditions to the loosest, and returns
// the first name that one of them yields. Kind 9 goes to chooseGearSet instead. An empty string
// means that no component was found, the kind is unknown, the skill was refused or the database
// failed.
std::string GameData::returnRandomComponent(int kind, CarTypeRecord type, const std::string& skillText,
                                            ComponentSkillRule skillRule, bool addTenToSkill,
                                            const std::string& gearboxTypeName, bool ignorePreferences,
                                            const std::vector<std::string>* allowedNames) {
    const char* table = nullptr;
    switch (kind) {
        case 1: table = "ChassisFrameComponents"; break;
        case 2: table = "SuspensionComponents"; break;
        case 3: table = "DrivetrainComponents"; break;
        case 4: table = "LayoutComponents"; break;
        case 5: table = "CylinderComponents"; break;
        case 6: table = "FuelComponents"; break;
        case 7: table = "InductionComponents"; break;
        case 8: table = "GearboxComponents"; break;
        case 9: table = "GearsComponents"; break;
        case 12: table = "ValveComponents"; break;
        // Kinds without a table, 10 and 11 among them, leave before any random draw or query.
        default: return "";
    }
    auto failed = [&](const std::string& why) {
        logMessage("\nException Occured  returnRandomComponent.\n" + why + "\n\n Type: " + std::to_string(kind) + "\n\n");
        return std::string();
    };
    // The layout's five weight draws come first, whatever the skill text turns out to be.
    double r[6] = {0, 0, 0, 0, 0, 0};
    // Element 0 stays unused so that r[1] to r[5] line up with :R1 to :R5. Each draw is added to
    // 0.8 later, so a draw of 0.1 weights its rating by 0.9.
    if (kind == 4 && !ignorePreferences)
        for (int i = 1; i <= 5; ++i) r[i] = random_->nextRealExclusive(0.4);
    // The skill is a number: read it and bind it, never write the caller's text into SQL.
    double skill = 0;
    {
        const char* begin = skillText.c_str();
        char* end = nullptr;
        double read = std::strtod(begin, &end);
        // Here the text is not checked: "42.7" gives 52 after the cut to a whole number, and text
        // without a number gives 10.
        if (addTenToSkill) {
            skill = static_cast<double>(static_cast<long long>(read + 10));
        } else {
            // Trailing white space as SQL reads it (blank, tab, line break, form feed).
            while (end && *end && std::strchr(" \t\n\f\r", *end)) ++end;
            // "12 " passes, while "12x" and "inf" are logged and end the call before any query is
            // run.
            if (end == begin || !end || *end != '\0' || !std::isfinite(read))
                return failed("the skill \"" + skillText + "\" is not a number");
            skill = read;
        }
    }
    // The list of names counts only for these four kinds; a null or empty list means no
    // restriction.
    const bool filtered = allowedNames && !allowedNames->empty() && (kind == 5 || kind == 6 || kind == 7 || kind == 12);
    auto allowed = [&](const std::string& name) {
        if (!filtered) return true;
        if (name == "-1") return true;  // the list's filler entry admits a component of that name
        for (const auto& n : *allowedNames)
            if (n == name) return true;
        return false;
    };

    const int year = getCurrentYear(true);
    const float perf = type.Rating_Performance, drv = type.Rating_Drivability, lux = type.Rating_Luxury,
                saf = type.Rating_Safety, fuel = type.Rating_Fuel, pow = type.Rating_Power,
                dep = type.Rating_Dependability;
    // Wealthier types care less about cost: a WealthIndex of 3 gives 0.5, and 8 gives 0.
    const float cost = static_cast<float>(8 - type.WealthIndex) / 10.0f;

    // The parentheses matter: without them the OR would let an unlocked component skip the year
    // conditions joined on after it.
    const std::string skillCondition =
        skillRule == ComponentSkillRule::OrPlayerUnlocked ? "(SkillReq <= :S OR playerUnlocked = 1)" : "(SkillReq <= :S)";
    // Both year limits are inclusive, so a component still counts in the year of its Death.
    const std::string base = std::string(" FROM ") + table + " WHERE " + skillCondition + " AND Year <= :Y AND Death >= :Y";

    // One query of the kind: the first allowed row in its order, if any.
    auto pick = [&](const Try& t) -> std::optional<std::string> {
        std::string sql = "SELECT Name" + base + t.conditions;
        if (!t.order.empty()) sql += " ORDER BY " + t.order;
        // With a name filter the limit must go, because the top row may be refused while a lower
        // one is allowed.
        if (!filtered) sql += " LIMIT 1";
        // One set of values serves the tries of all kinds, though a single text uses just some of
        // the names. A new placeholder in any fragment needs an entry here.
        db::Query q = queryNamed(
            sql, {{":Y", year}, {":S", skill},
                  {":FF", six(fuel * fuel)}, {":PP", six(perf * pow)}, {":LL", six(lux * lux)}, {":C", six(cost)},
                  {":FFh", six(0.5f * fuel * fuel)}, {":PPh", six(0.5f * perf * pow)}, {":LLh", six(0.5f * lux * lux)},
                  {":Ch", six(0.5f * cost)},
                  {":Perf", six(perf)}, {":Pow", six(pow)}, {":Dep", six(dep)}, {":Lux", six(lux)},
                  {":Perf2", six(perf * perf)}, {":Drv2", six(drv * drv)}, {":Saf2", six(saf * saf)},
                  {":Lux2", six(lux * lux)}, {":Fuel2", six(fuel * fuel)}, {":Pow2", six(pow * pow)},
                  {":Perf12", six(1.2f * perf)},
                  {":R1", six((r[1] + 0.8) * lux)}, {":R2", six((r[2] + 0.8) * perf)}, {":R3", six((r[3] + 0.8) * fuel)},
                  {":R4", six((r[4] + 0.8) * fuel)}, {":R5", six((r[5] + 0.8) * pow)}});
        while (q.next()) {
            std::string name = q.text(0);
            if (allowed(name)) return name;
        }
        return std::nullopt;
    };

    std::vector<Try> tries;
    const std::string p10 = preferences(10, 2);
    switch (kind) {
        // Three tries with one order: full limits, half limits, none. The last has no condition
        // beyond the base filter, so a type with extreme ratings still gets a frame whenever one
        // is available.
        case 1: {
            std::string a = factor(5, 2) + "*Frame_STR*:Pow + " + factor(5, 2) + "*Frame_Performance*:Perf + " +
                            factor(5, 2) + "*Durability*:Dep";
            std::string s = a + " + " + p10 + " + 10*popindex + " + j(3);
            // Without preferences only the technical fit ranks the rows, still varied by the
            // random factors.
            if (ignorePreferences) tries = {{"", a + " DESC"}};
            else tries = {{kFull, s + " DESC"}, {kHalf, s + " DESC"}, {"", s + " DESC"}};
            break;
        }
        case 2: {
            // Squared ratings widen the gap between strong and weak wishes: 1.0 stays 1.0, but 0.5
            // weighs only 0.25.
            std::string a = factor(5, 2) + "*Suspension_Performance*:Perf2 + " + factor(5, 2) +
                            "*Suspension_Steering*:Drv2 + " + factor(5, 2) + "*Suspension_Braking*:Saf2 + " +
                            factor(5, 2) + "*Suspension_Comfort*:Lux2";
            std::string s = a + " + " + p10 + " + 13*popindex + " + j(3);
            if (ignorePreferences) tries = {{"", a + " DESC"}};
            else tries = {{kFull, s + " DESC"}, {kHalf, s + " DESC"}, {"", s + " DESC"}};
            break;
        }
        case 3: {
            // The last term is a comparison, so it adds 1 or 0 and not a graded score. With a
            // performance rating of 0.5 the limit is 0.6, and a Drivetrain_CarPerformance of 0.2
            // reaches at least 1.0 and earns the 1.
            std::string a = factor(5, 2) + "*Drivetrain_RidePerformance*:Perf2 + " + factor(5, 2) +
                            "*Drivetrain_RideSteering*:Drv2 + (" + factor(5, 2) +
                            "*Drivetrain_CarPerformance >= :Perf12)";
            std::string s = a + " + " + p10 + " + 10*popindex + " + j(3);
            if (ignorePreferences) tries = {{"", a + " DESC"}};
            else tries = {{kFull, s + " DESC"}, {kHalf, s + " DESC"}, {"", s + " DESC"}};
            break;
        }
        case 4: {
            std::string a = factor(5, 2) + "*Engine_LayoutPower*:Pow2 + " + factor(5, 2) + "*Engine_LayoutFuel*:Fuel2";
            if (ignorePreferences) {
                // The second try repeats the first with fresh gate draws; the third drops the
                // gate, so an available layout is not lost to chance.
                tries = {{kGate, a + " DESC"}, {kGate, a + " DESC"}, {"", a + " DESC"}};
            } else {
                // Used by the first try alone. It takes the weights drawn in C++, the same for all
                // rows, and noise from 0 to 19, which mixes the order far more than the 0 to 2
                // elsewhere.
                std::string first = factor(3, 2) + "*Engine_LayoutPower*:R5 + " + factor(3, 2) +
                                    "*Engine_LayoutFuel*:R4 + " + factor(3, 3) + "*aiPopFuel*:R3 + " + factor(3, 3) +
                                    "*aiPopPerformance*:R2 + " + factor(3, 3) + "*aiPopLuxury*:R1 + " + factor(3, 3) +
                                    "*aiPopCosts*:C + 5*popindex + " + j(20);
                std::string s = a + " + " + preferences(10, 3) + " + 10*popindex + " + j(3);
                // The popularity floor falls from 0.15 through 0.05 and 0.01 to none, and the last
                // try ranks by power and fuel alone.
                tries = {{std::string(kGate) + kFull + " AND popindex > 0.15", first + " DESC"},
                         {std::string(kGate) + kHalf + " AND popindex > 0.05", s + " DESC"},
                         {" AND popindex > 0.01", s + " DESC"},
                         {"", a + " DESC"}};
            }
            break;
        }
        case 5: {
            std::string s = preferences(6, 4) + " + " + factor(10, 3) + "*popindex + " + j(3);
            // Each of these tries is gated, so the result can be empty although a component
            // qualifies: a single such row is missed four times running about once in 10000 calls.
            if (ignorePreferences)
                tries = {{kGate, "RANDOM()"}, {kGate, "RANDOM()"}, {kGate, "RANDOM()"}, {kGate, "RANDOM()"}};
            else
                tries = {{std::string(kGate) + kFull + " AND popindex > 0.15", s + " DESC"},
                         {std::string(kGate) + kHalf + " AND popindex > 0.05", s + " DESC"},
                         {" AND popindex > 0.01", s + " DESC"},
                         {kGate, "RANDOM()"}};
            break;
        }
        case 6: {
            // There is no ABS here, so the remainder is -1, 0 or 1 and the factor 0, 1 or 2. A row
            // that draws 0 scores nothing, however popular it is.
            std::string s = "(((RANDOM()+2) % 2)+1)*(popindex*(PopularityValues*PopularityValues))";
            if (ignorePreferences) tries = {{"", "RANDOM()"}};
            else
                tries = {{std::string(kFullNoFuel) + " AND PopularityValues > 0.15", s + " DESC"},
                         {" AND PopularityValues > 0.1", s + " DESC"},
                         {"", "RANDOM()"}};
            break;
        }
        case 7: {
            // The order already ends in DESC, so the tries must not add it. The argument sets the
            // spread of the power weight: 10 or 11 for s(2), 10 to 14 for s(5).
            auto s = [&](int k) {
                return factor(10, k) + "*Indu_Power*:Pow2 + " + preferences(6, 2) + " + " + factor(5, 3) +
                       "*(popindex + PopularityValues*2) + " + j(3) + " DESC";
            };
            // The final try with preferences sorts by IndexID and has no random part, so it gives
            // the first available row in the table's own numbering.
            if (ignorePreferences) tries = {{"", "RANDOM()"}};
            else
                tries = {{std::string(kHalfNoFuel) + " AND popindex > 0.05", s(2)},
                         {" AND popindex > 0.1", s(5)},
                         {"", "IndexID"}};
            break;
        }
        case 8: {
            // Comfort and smoothness are multiplied, so a gearbox weak in either gains little from
            // the other.
            std::string s = preferences(6, 2) + " + " + factor(6, 2) + "*GB_Performance*:Perf2 + " + factor(6, 2) +
                            "*GB_Fuel*:Fuel2 + " + factor(6, 2) + "*GB_Comfort*GB_Smoothness*:Lux";
            if (ignorePreferences) tries = {{"", "RANDOM()"}};
            else tries = {{kFullNoFuel, s + " DESC"}, {"", s + " DESC"}};
            break;
        }
        case 12: {
            std::string v = factor(6, 2) + "*Valve_RPM*:Pow2 + " + factor(6, 2) + "*Valve_Fuel*:Fuel2 + " +
                            factor(6, 2) + "*Valve_Smooth*:Lux2";
            auto s = [&](int m) {
                return preferences(6, 4) + " + " + factor(m, 3) + "*popindex + " + j(3) + " + " + v + " DESC";
            };
            // With preferences even the last try wants a popindex above 0.01, so the name can come
            // back empty when only less popular valves are available.
            if (ignorePreferences) tries = {{"", v + " DESC"}};
            else
                tries = {{std::string(kFull) + " AND Valve_Smooth > 0 AND popindex > 0.15", s(10)},
                         {std::string(kHalfNoFuel) + " AND Valve_Smooth > 0 AND popindex > 0.1", s(10)},
                         {" AND popindex > 0.01", s(5)}};
            break;
        }
        default: break;
    }

    try {
        // The list of tries is empty for kind 9, so this has to come before the loop; inside the
        // try block, its database errors are handled here as well.
        if (kind == 9)
            return chooseGearSet(type, gearboxTypeName, ignorePreferences, skillCondition, base, year, skill);
        for (const auto& t : tries)
            if (auto name = pick(t)) return *name;
    } catch (const db::SQLiteException& e) {
        statement_->FreeQuery();
        // One line: the head, the database's details, then the kind asked for.
        logMessage("\nException Occured  returnRandomComponent.\n" + e.GetString() + "\n\n Type: " +
                   std::to_string(kind) + "\n\n");
    }
    // Reached when every try came up empty and also after a logged database error; callers see the
    // same empty name for both.
    return "";
}

// Kind 9: a gear set the gearbox type allows (else any living gearbox type), most gears for
// the fastest rich vehicle types, otherwise by preference or at random.
std::string GameData::chooseGearSet(const CarTypeRecord& type, const std::string& gearboxTypeName,
                                    bool ignorePreferences, const std::string& skillCondition,
                                    const std::string& base, int year, double skill) {
    std::vector<std::string> gears;
    auto split = [&](const std::string& text) {
        // Clearing first means that each row replaces the one before, so with several rows the
        // last by IndexID decides.
        gears.clear();
        std::string piece;
        // The added slash flushes the final piece: "4/5/6" gives 4, 5 and 6. Empty pieces are
        // skipped.
        for (char c : text + "/") {
            if (c != '/') { piece += c; continue; }
            if (!piece.empty()) gears.push_back(piece);
            piece.clear();
        }
    };
    // Unlike the component filter, both year limits are strict here, so a gearbox type does not
    // count in its first or last year.
    for (db::Query q = query("SELECT Gearbox_PossibleGears FROM GearboxComponents WHERE Name = ? AND Year < ? AND "
                             "Death > ? ORDER BY IndexID", {gearboxTypeName, year, year});
         q.next();)
        split(q.text(0));
    if (gears.empty())
        // The caller's skill rule, unlocked types included when it admits them.
        for (db::Query q = queryNamed("SELECT Gearbox_PossibleGears, Name FROM GearboxComponents WHERE " +
                                          skillCondition + " AND Year < :Y AND Death > :Y ORDER BY IndexID",
                                      {{":S", skill}, {":Y", year}});
             q.next();)
            split(q.text(0));
    // The last resort drops the skill rule and accepts the gears of a living gearbox type at any
    // skill level.
    if (gears.empty())
        for (db::Query q = query("SELECT Gearbox_PossibleGears FROM GearboxComponents WHERE Year < ? AND Death > ? "
                                 "ORDER BY IndexID", {year, year});
             q.next();)
            split(q.text(0));
    const float perf = type.Rating_Performance, pow = type.Rating_Power, lux = type.Rating_Luxury,
                fuel = type.Rating_Fuel;
    const float cost = static_cast<float>(8 - type.WealthIndex) / 10.0f;
    std::string order;
    // The order of these checks matters. With no list the fewest gears come first; a type with
    // performance and power of 0.95 and a WealthIndex of 7 gets the most gears even when
    // preferences are ignored.
    if (gears.empty()) order = "Gears ASC";
    else if (perf > 0.9f && pow > 0.9f && type.WealthIndex > 6) order = "Gears DESC";
    else if (ignorePreferences) order = "RANDOM()";
    else order = preferences(6, 2) + " + " + factor(5, 3) + "*popindex + " + j(3) + " DESC";
    // The base text comes from the caller and holds :Y and :S, so both must be bound here too.
    // There is no LIMIT, because the best row may not be among the permitted gears.
    db::Query q = queryNamed("SELECT Name" + base + " ORDER BY " + order,
                             {{":Y", year}, {":S", skill}, {":FF", six(fuel * fuel)}, {":PP", six(perf * pow)},
                              {":LL", six(lux * lux)}, {":C", six(cost)}});
    while (q.next()) {
        std::string name = q.text(0);
        // Without a list nothing can be compared, so the first row, the one with the fewest gears,
        // is taken.
        if (gears.empty()) return name;
        for (const auto& g : gears)
            if (g == name) return name;
    }
    return "";
}
