// Random picks of vehicle types and of a company's chassis, weighted by a type's wishes.
#include <cstdio>
#include <cstdlib>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/catalogue/DesignColumns.h"
#include "data/core/GameData.h"

namespace {

// A weight as it would enter a query written with six decimals.
double six(float v) { return sixDecimalValue(static_cast<double>(v)); }

// fillCarType reads these columns by position, so a change in their order or number must be made
// there too. The space at the end lets a WHERE clause follow directly.
const char* kCarTypeColumns =
    "SELECT IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, "
    "Rating_Power, Rating_Cargo, Rating_Dependability, PopularityValue, WealthIndex, AgeIndex, Cargo, NApop, EUpop, "
    "SApop, AFpop, ASpop, AUpop, MilitaryFleet, CivilFleet, Civil, Size, Weight FROM CarTypes ";

// Fills the record's fields of the same names; the rest keep their values.
void fillCarType(const db::Query& q, CarTypeRecord& out) {
    // Moves on by one with each read, so the reads below must stay in the order of the select
    // list.
    int c = 0;
    out.IndexID = q.integer(c++);
    out.CarType = q.text(c++);
    // Nine values in select order, columns 2 to 10; the order inside the braces matters as much as
    // that of the statements.
    for (float* f : {&out.Rating_Performance, &out.Rating_Drivability, &out.Rating_Luxury, &out.Rating_Safety,
                     &out.Rating_Fuel, &out.Rating_Power, &out.Rating_Cargo, &out.Rating_Dependability,
                     &out.PopularityValue})
        *f = static_cast<float>(q.real(c++));
    out.WealthIndex = q.integer(c++);
    out.AgeIndex = q.integer(c++);
    for (float* f : {&out.Cargo, &out.NApop, &out.EUpop, &out.SApop, &out.AFpop, &out.ASpop, &out.AUpop})
        *f = static_cast<float>(q.real(c++));
    // Read as real numbers and cut to whole ones, so a stored 0.9 becomes 0.
    for (int* i : {&out.MilitaryFleet, &out.CivilFleet, &out.Civil}) *i = static_cast<int>(q.real(c++));
    out.Size = static_cast<float>(q.real(c++));
    out.Weight = static_cast<float>(q.real(c++));
}

}  // namespace

// Gives the name of the type found, "none" when no type fits, and the name passed in when the
// query fails. That name is also the search key when pickRandom is false.
std::string GameData::generateRandomCarType(const std::string& name, CarTypeRecord& out, bool pickRandom) {
    std::string result = "none";
    const int year = getCurrentYear(true);
    bool ok = guarded(" generateRandomCarType", [&] {
        // A type is available from its Year up to the year before its Death: with a Death of 1950
        // it is already gone in 1950. Only the random pick also asks for a minimum popularity.
        db::Query q = pickRandom
            ? query(std::string(kCarTypeColumns) +
                        "WHERE PopularityValue > 0.007 AND Year <= ? AND Death > ? ORDER BY RANDOM() LIMIT 1",
                    {year, year})
            : query(std::string(kCarTypeColumns) + "WHERE Year <= ? AND Death > ? AND CarType = ? LIMIT 1",
                    {year, year, name});
        // Leaves the caller's record as it was, and the result stays "none".
        if (!q.next()) return;
        // Starts from the caller's record so that fields outside the query survive, and is copied
        // back only when complete, so an error halfway through changes nothing.
        CarTypeRecord filled = out;
        fillCarType(q, filled);
        out = filled;
        result = out.CarType;
    });
    return ok ? result : name;
}

// Returns only the name; "none" stands for no match in the current year, and it also remains when
// the query fails before a name is read.
std::string GameData::getRandomPerformanceCarType() {
    std::string result = "none";
    const int year = getCurrentYear(true);
    guarded("getRandomPerformanceCarType", [&] {
        db::Query q = query("SELECT CarType FROM CarTypes WHERE Rating_Performance > 0.6 AND Year <= ? AND Death > ? "
                            "ORDER BY RANDOM() LIMIT 1", {year, year});
        if (q.next()) result = q.text(0);
    });
    return result;
}

// Draws one chassis at random from those that meet every minimum; there is no ranking. Note that
// the longest length comes before the shortest in the parameters.
bool GameData::selectAIChassisCarDesign(ChassisRecord& out, int maxLength, int minLength, CarTypeRecord type,
                                        int company) {
    const int year = getCurrentYear(true);
    // What the type's buyers will pay for a chassis, in the money of the year.
    const int costLimit = type.WealthIndex >= 6
                              ? static_cast<int>(yearFactor(1.035f) * 2500.0f)
                              : static_cast<int>(yearFactor(1.0225f) * 400.0f * static_cast<float>(type.WealthIndex));
    // The same set writes the select list and fills the record, which keeps columns and members in
    // step.
    const auto lookup = withTail(chassisColumns(), ColumnTail::ModYear);
    guarded("selectAIChassisCarDesign", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT " + selectList(lookup) +
                   " FROM ChassisInfo WHERE Company_ID = ?1 AND Finished_Turns <= 0 AND Status = 1 AND Overall > 40 "
                   "AND YearBuilt > ?2 AND Overall_Performance > ?3 AND Overall_Comfort > ?4 AND "
                   "Overall_Dependabilty > ?5 AND Overall_Strength > ?6 AND Overall_Strength > ?7 AND "
                   "ChassisLengthCM BETWEEN ?8 AND ?9 AND Unit_Manu_Cost < ?10 ORDER BY RANDOM() LIMIT 1");
        st.BindInt(1, company);
        // The comparison is strict, so in 1950 a chassis must date from 1945 or later.
        st.BindInt(2, year - 6);
        // Turns the type's wish into a minimum rating: a wish of 0.5 asks for more than 20.
        st.BindDouble(3, six(40.0f * type.Rating_Performance));
        st.BindDouble(4, six(40.0f * type.Rating_Luxury));
        st.BindDouble(5, six(40.0f * type.Rating_Dependability));
        // Strength has to exceed both this minimum and the one for safety, so the larger of the
        // two decides.
        st.BindDouble(6, six(40.0f * type.Rating_Power));
        st.BindDouble(7, six(40.0f * type.Rating_Safety));
        st.BindInt(8, minLength);
        st.BindInt(9, maxLength);
        st.BindInt(10, costLimit);
        // Without a match the record isn't touched, which the test at the end depends on.
        if (st.FetchRow()) fillRecord(*this, lookup, out);
        st.FreeQuery();
    });
    // Success is read from the record itself, so the caller must pass one whose Chassis_ID is -1;
    // an id left from an earlier search would look like a find.
    return out.Chassis_ID != -1;
}

// Ranks the company's finished chassis instead of filtering them by the type's wishes, and appends
// them best first.
bool GameData::retrieveChassisForCompanies(std::vector<ChassisRecord>& list, int company, CarTypeRecord type,
                                           bool recentOnly) {
    const int year = getCurrentYear(true);
    // Drawn on every call, so the game's draws do not depend on the flag.
    const int spread = static_cast<int>(random_->nextIntUpTo(5));
    // The distance from wealth 7, squared below, so the value grows to either side. With a year
    // factor of 1, wealth 3 gives (16 * 0.15 - 0.1) * 100 = 230 and wealth 7 gives -10, which
    // lowers the score slightly.
    const int w = type.WealthIndex - 7;
    const float value = static_cast<float>((w * w * 0.15 - 0.1) * static_cast<double>(yearFactor(1.02f) * 100.0f));
    const auto lookup = withTail(chassisColumns(), ColumnTail::ModYear);
    return guarded("retrieveChassisForCompanies", [&] {
        auto& st = *statement_;
        // Each wish multiplies its rating, and a newer year counts one point. The price term adds
        // at most 100: a value of 230 against a cost of 46 gives 5 * 5 = 25. A cost of 0 makes the
        // division NULL, which IFNULL turns into 0. The last term adds 0 to 9 at random, so close
        // scores change places between calls.
        st.Prepare("SELECT " + selectList(lookup) +
                   " FROM ChassisInfo WHERE Company_ID = ?1 AND Finished_Turns <= 0 AND Status = 1 AND Overall > 1 "
                   "AND (?2 = 0 OR YearBuilt > ?3) ORDER BY (YearBuilt + Overall_Strength * ?4 + Overall_Comfort * ?5 "
                   "+ Overall_Performance * ?6 + Overall_Dependabilty * ?7 + Overall / 10) + "
                   "MIN(IFNULL(?8 / Unit_Manu_Cost, 0) * 5, 100) + ABS((RANDOM()+2) % 10) DESC");
        st.BindInt(1, company);
        // With 0 the first half of the condition is already true and the year bound next has no
        // effect.
        st.BindInt(2, recentOnly ? 1 : 0);
        // With a spread of 3 in 1950 the bound is 1939, so chassis from 1940 onwards are listed.
        st.BindInt(3, year - spread - 8);
        st.BindDouble(4, six(type.Rating_Power));
        st.BindDouble(5, six(type.Rating_Luxury));
        st.BindDouble(6, six(type.Rating_Performance));
        st.BindDouble(7, six(type.Rating_Dependability));
        st.BindDouble(8, six(value));
        // Indexes start at 1 and follow the ranking, so the lowest new index belongs to the best
        // score.
        appendRecords(*this, lookup, list, 1);
    });
}
