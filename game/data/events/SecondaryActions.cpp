// Follow-up action memos for the player: defect lawsuits, insolvency, hostile governments,
// war production, facility upkeep, a union's benefit demand of one division, a
// strike of the player's staff, and the notice of a major strike. With automatic benefits
// the demands are granted at once instead of asked.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/FastPow.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/events/ActionMemoRow.h"

namespace {

// Builds the player's follow-up memos and carries out some of their answers.
// generateSecondaryAction picks a builder by kind, which gathers figures from the database, fills
// an ActionMemoRow with texts and choice ids and passes it to insertActionMemo, which writes the
// ActionChoices row. The grant, end and dismiss functions change wages, benefits and morale when a
// demand is settled, either after an answer or at once with automatic benefits. Two tables supply
// the SQL and word ids, indexed by division and by strike type, so their order is part of the
// logic. Rows are copied out and the statement freed before the next Prepare.
struct Division {
    // The memo type stored in ActionChoices, also used to find a memo of this division that is
    // still new.
    int type;
    // Counts the player's staffed units of the division; at zero no demand is raised.
    const char* staffQuery;
    // The BenefitsAgreement column with the demanded share, which a grant copies into the column
    // named by percent.
    const char* dc;
    // The BenefitsAgreement column with the demanded pension, which a grant copies into the column
    // named by pension.
    const char* db;
    // The BenefitsAgreement flag set to 0 when the demand is granted or the talks end.
    const char* status;
    const char* percent;
    const char* pension;
    // The first id names the division inside the first choice's text, the second is the memo's
    // description.
    int word, text;
    int choices[3];
    // Statements run after a grant to bring morale to 100. Empty for administration, whose morale
    // sits in CompanyList and is raised by the same update as its benefits.
    std::vector<const char*> morale;
};

// Indexed by kind minus 5, so kind 5 is the factory row and kind 9 the administration row.
// Reordering them would grant one division's demand to another.
const Division kDivisions[] = {
    {1004, "SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 0 AND Current_Employees > 0", "factoryDC",
     "factoryDB", "factoryStatus", "FactoryBenefitsPercent", "FactoryPENSIONAmount", 154, 8035, {1030, 1031, 1032},
     {"UPDATE CarManufactor SET Moral = 100 WHERE Company_ID = 0",
      "UPDATE FactoryInfo SET RestoreMoral = 100, APMorale = 100 WHERE Company_ID = 0"}},
    {1005, "SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND Employees > 0", "branchDC", "branchDB",
     "branchStatus", "BranchBenefitsPercent", "BranchPENSIONAmount", 147, 8037, {1033, 1034, 1035},
     {"UPDATE BranchInfo SET Employee_Moral = 100 WHERE Company_ID = 0"}},
    {1006,
     "SELECT (SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0 AND Engineers > 0 AND Completion_Time > 0) + "
     "(SELECT COUNT(*) FROM Researching WHERE CompanyID = 0 AND Employees > 0) + (SELECT COUNT(*) FROM ChassisInfo "
     "WHERE Company_ID = 0 AND Engineers > 0 AND Finished_Turns > 0) + (SELECT COUNT(*) FROM EngineInfo WHERE "
     "Company_ID = 0 AND Engineers > 0 AND finDate > 0) + (SELECT COUNT(*) FROM GearboxInfo WHERE Company_ID = 0 "
     "AND Engineers > 0 AND Finish_Turns > 0)",
     "researchDC", "researchDB", "researchStatus", "EngineeringBenefitsPercent", "EngineeringPENSIONAmount", 101,
     8038, {1036, 1037, 1038},
     {"UPDATE Researching SET Moral = 100 WHERE CompanyID = 0", "UPDATE GearboxInfo SET Moral = 100 WHERE Company_ID = 0",
      "UPDATE ChassisInfo SET Moral = 100 WHERE Company_ID = 0", "UPDATE EngineInfo SET Moral = 100 WHERE Company_ID = 0",
      "UPDATE CarInfo SET Moral = 100 WHERE Company_ID = 0"}},
    {1007, "SELECT COUNT(*) FROM Marketing WHERE CompanyID = 0 AND Employees > 0", "marketingDC", "marketingDB",
     "marketingStatus", "MarketingBenefitsPercent", "MarketingPENSIONAmount", 102, 8041, {1039, 1040, 1041},
     {"UPDATE Marketing SET Moral = 100 WHERE CompanyID = 0"}},
    {1008, "SELECT COUNT(*) FROM CompanyList WHERE ID = 0 AND ADMIN_EMPS > 0", "adminDC", "adminDB", "adminStatus",
     "AdminBenefitsPercent", "AdminPENSIONAmount", 103, 8043, {1042, 1043, 1044}, {}},
};

// Per strike type 1..9: the current wage, the grant, the era rate kind and the two words.
struct StrikeType {
    const char* wage;   // ?1 the strike's TypeID, ?2 its city, ?3 its company
    const char* grant;  // ?1 the demanded wage, ?2 TypeID, ?3 city
    // rateKind goes to getEconomicRateByType for the local wage; strikeWord is used in the strike
    // memo and noticeWord in the major strike notice.
    int rateKind, strikeWord, noticeWord;
};

// Indexed directly by strike type, so entry 0 only fills the gap and its null SQL must not be
// prepared. For type 6 the TypeID is matched against the company's own ID. Type 8 covers all of a
// company's lines in a city, so it has no single wage and takes the lowest.
const StrikeType kStrikeTypes[] = {
    {nullptr, nullptr, 0, 0, 0},
    {"SELECT Employee_Wage FROM BranchInfo WHERE Branch_ID = ?1",
     "UPDATE BranchInfo SET Employee_Wage = ?1, Employee_Moral = 100 WHERE Branch_ID = ?2", 1, 442, 100},
    {"SELECT Wages FROM CarInfo WHERE Car_ID = ?1", "UPDATE CarInfo SET Wages = ?1, Moral = 100 WHERE Car_ID = ?2", 4,
     101, 101},
    {"SELECT Wages FROM ChassisInfo WHERE Chassis_ID = ?1",
     "UPDATE ChassisInfo SET Wages = ?1, Moral = 100 WHERE Chassis_ID = ?2", 4, 101, 101},
    {"SELECT Wages FROM EngineInfo WHERE Engine_ID = ?1",
     "UPDATE EngineInfo SET Wages = ?1, Moral = 100 WHERE Engine_ID = ?2", 4, 101, 101},
    {"SELECT Wages FROM GearboxInfo WHERE Gearbox_ID = ?1",
     "UPDATE GearboxInfo SET Wages = ?1, Moral = 100 WHERE Gearbox_ID = ?2", 4, 101, 101},
    {"SELECT ADMIN_WAGES FROM CompanyList WHERE ID = ?1",
     "UPDATE CompanyList SET ADMIN_WAGES = ?1, ADMIN_MORAL = 100 WHERE ID = ?2", 5, 14457, 103},
    {"SELECT Wages FROM Marketing WHERE IndexID = ?1",
     "UPDATE Marketing SET Wages = ?1, Moral = 100 WHERE CompanyID = 0 AND City = ?3", 3, 102, 102},
    {"SELECT MIN(Wages) FROM CarManufactor WHERE Company_ID = ?3 AND City_ID = ?2",
     "UPDATE CarManufactor SET Wages = ?1, Moral = 100 WHERE Company_ID = 0 AND City_ID = ?3", 2, 2284, 99},
    {"SELECT Wages FROM Researching WHERE Type = ?1",
     "UPDATE Researching SET Wages = ?1, Moral = 100 WHERE Type = ?2", 4, 101, 101},
};

// Stored values are fractions: 0.125 becomes "12.50".
std::string percentText(db::SQLiteStatement& st, int column) {
    return fmt::format("{0:.2f}", static_cast<float>(st.GetColumnDouble(column)) * 100.0f);
}

// Gives an empty text when no services are attached, so the memos can still be built.
std::string wordOf(GameData& gd, int id) { return gd.services() ? gd.services()->getWord(id) : std::string(); }

// Six decimals in the C style, so 0.9 is stored as "0.900000".
std::string printfReal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// Kind 1: the buyers of a defective vehicle sue; the memo carries the amounts and odds.
void defectLawsuitMemo(GameData& gd, int carId, std::int64_t id) {
    auto& st = gd.statement();
    std::string name, trim;
    // These defaults stand if the player has no such vehicle; with nothing sold each of the three
    // amounts below comes out as 1.
    std::int32_t unitCost = 1, sold = 0, year = 0;
    st.Prepare("SELECT Name, Trim, unitcost, sold_all_time, YearBuilt FROM CarInfo WHERE Company_ID = 0 AND Car_ID = ?");
    st.BindInt(1, carId);
    if (st.FetchRow()) {
        name = st.GetColumnString(0);
        trim = st.GetColumnString(1);
        unitCost = st.GetColumnInt(2);
        sold = st.GetColumnInt(3);
        year = st.GetColumnInt(4);
    }
    st.FreeQuery();
    RandomGenerator& random = gd.random();
    // Two whole draws come first and six real ones after them. The numbering of the names is the
    // draw order, not the order of use, so keep the declarations as they are for a seeded game.
    const std::uint32_t g = random.nextInt(), h = random.nextInt();
    const double r1 = random.nextRealExclusive(0.05), r2 = random.nextRealExclusive(0.25),
                 r3 = random.nextRealExclusive(0.125), r4 = random.nextRealExclusive(0.325),
                 r5 = random.nextRealExclusive(0.025), r6 = random.nextRealExclusive(0.025);
    const double S = sold, C = unitCost;
    // Each amount is a share of the buyers times a share of the unit cost, plus 1. For 1,000 sold
    // at 2,000 each, a quarter of the buyers at 5% of the cost gives about 25,000.
    const auto settle = static_cast<std::int64_t>((r2 + 0.125) * S * ((r1 + 0.025) * C) + 1);
    // Shares from 0.175 to 0.5 of the buyers and 0.075 to 0.2 of the cost: 0.3 and 0.1 in the same
    // example give about 60,000.
    const auto damages = static_cast<std::int64_t>((r4 + 0.175) * S * ((r3 + 0.075) * C) + 1);
    // The smallest of the three ranges: 0.03 and 0.01 in the same example give about 600.
    const auto fees = static_cast<std::int64_t>((r6 + 0.025) * S * ((r5 + 0.005) * C) + 1);
    // Adding 0.5 and dividing by 2 to the 32nd maps the whole draw to a value between 0 and 1, so
    // this lies between 0.8 and 0.95.
    const float image = static_cast<float>(0.8 + 0.15 * (g + 0.5) * (1.0 / 4294967296.0));
    // Between 0.25 and 0.75. The text shows it as a whole percent with the fraction cut, so 0.437
    // reads 43, while the memo's data keeps six decimals.
    const float odds = static_cast<float>(0.25 + 0.5 * (h + 0.5) * (1.0 / 4294967296.0));
    const int percent = static_cast<int>(odds * 100.0f);
    const std::string label = std::to_string(year) + " " + trim + " " + name;
    events::ActionMemoRow memo;
    memo.type = 1000;
    memo.unitId = std::to_string(carId);
    memo.turnTicker = 6;
    memo.data[0] = std::to_string(settle);
    // Stored with the memo but not quoted in either choice; the second text names just the
    // percentage and the fees.
    memo.data[1] = std::to_string(damages);
    memo.data[2] = printfReal(image);
    memo.data[3] = printfReal(odds);
    memo.data[4] = std::to_string(fees);
    memo.choices[0] = {1006, wordOf(gd, 5030), formatText(wordOf(gd, 8006), label, std::to_string(settle))};
    memo.choices[1] = {1007, wordOf(gd, 5028),
                       formatText(wordOf(gd, 8007), label, std::to_string(percent), std::to_string(fees))};
    memo.actionDesc = formatText(wordOf(gd, 8008), label);
    events::insertActionMemo(gd, memo, id);
}

// Kind 11: whether the player's factories in hostile places switch to munitions.
void warProductionMemo(GameData& gd, std::int64_t id) {
    auto& st = gd.statement();
    // A war production memo that is still new blocks another, so the player does not collect
    // duplicates.
    if (gd.readInt64("SELECT COUNT(*) FROM ActionChoices WHERE Type = 3011 AND CompID = 0 AND New = 1") > 0) return;
    const int year = gd.getCurrentYear(true);
    const int hq = gd.getHQIDFromCompanyID(0);
    const std::string country = gd.getCityCountryFromID(hq);
    const int government = gd.getCityGovernment(hq);
    // TOTAL gives 0 rather than NULL when no factory matches, so the casts yield plain zeros.
    // Abroad means outside the headquarters' country, and factories still being built are left
    // out.
    st.Prepare("SELECT CAST(TOTAL(MaxCarsInProduction) AS INTEGER), CAST(TOTAL(Monthly_Cost) AS INTEGER) FROM "
               "FactoryInfo WHERE Company_ID = 0 AND Finish_Turns <= 0 AND City_ID IN (SELECT City_ID FROM CitiesInfo "
               "WHERE City_COUNTRY <> ? AND City_GOVERN < 0)");
    st.BindString(1, country);
    std::int64_t capacity = 0, foreignCost = 0;
    if (st.FetchRow()) capacity = st.GetColumnInt64(0), foreignCost = st.GetColumnInt64(1);
    st.FreeQuery();
    // Both divisions are whole-number ones. In 1943 a foreign monthly cost of 10,000 gives 30,000
    // plus 43 / 20 = 2, so 30,002.
    const std::int64_t n = 3 * foreignCost + (year - 1900) / 20;
    auto amount = [](std::int64_t v) { return addThousandsSeparators(std::to_string(v)); };
    events::ActionMemoRow memo;
    memo.type = 3011;
    memo.actionDesc = wordOf(gd, 7960);
    memo.choices[0] = {3012, wordOf(gd, 7968), wordOf(gd, 7964)};
    // With a negative government at the headquarters all four choices are offered, even if no
    // factory qualifies. The combined choice quotes the sum of the two amounts.
    if (government < 0) {
        st.Prepare("SELECT CAST(TOTAL(Monthly_Cost) AS INTEGER) FROM FactoryInfo WHERE Company_ID = 0 AND "
                   "Finish_Turns <= 0 AND City_ID IN (SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY = ?)");
        st.BindString(1, country);
        const std::int64_t homeCost = st.FetchRow() ? st.GetColumnInt64(0) : 0;
        st.FreeQuery();
        // In 1943 a home cost of 20,000 gives 100,000 plus 43 / 10 = 4, so 100,004.
        const std::int64_t m = 5 * homeCost + (year - 1900) / 10;
        memo.choices[1] = {3013, wordOf(gd, 7967), formatText(wordOf(gd, 7963), amount(m))};
        memo.choices[2] = {3014, wordOf(gd, 7966), formatText(wordOf(gd, 7962), amount(n))};
        memo.choices[3] = {3015, wordOf(gd, 7965), formatText(wordOf(gd, 7961), amount(n + m))};
    } else if (capacity > 0) {
        // Otherwise just the foreign factories are in question. The choice keeps its id 3014
        // although it moves up to the second place, since the answer is handled by id and not by
        // position.
        memo.choices[1] = {3014, wordOf(gd, 7966), formatText(wordOf(gd, 7962), amount(n))};
    } else {
        // No hostile home and no finished capacity in hostile places abroad: there is nothing to
        // ask.
        return;
    }
    events::insertActionMemo(gd, memo, id);
}

// The restoration cost share q of one facility: how far its four values lie below their maxima.
int shortfall(const double current[4], const double maxima[4]) {
    // The 1 added to both sums keeps the division defined when all maxima are 0. Values summing to
    // 40 against maxima of 79 give 100 - 100 x 41 / 80 = 48.75, cut to 48.
    float sumCurrent = 0, sumMax = 0;
    for (int i = 0; i < 4; ++i) sumCurrent += static_cast<float>(current[i]), sumMax += static_cast<float>(maxima[i]);
    const int q = static_cast<int>(100.0f - 100.0f * (sumCurrent + 1.0f) / (sumMax + 1.0f));
    // Values above the maxima would give a negative number; the sign is dropped, so they count as
    // a distance too.
    return q < 0 ? -q : q;
}

// Kind 4: worn factories and run-down dealer networks, one memo each.
void facilityUpkeepMemos(GameData& gd) {
    auto& st = gd.statement();
    const int year = gd.getCurrentYear(true);
    // Prices the player's factories that match the extra condition and lists their cities. The
    // condition is appended to the WHERE clause, so it must begin with " AND" or be empty.
    auto factoryCost = [&](const char* where) {
        std::int64_t total = 0;
        std::vector<int> cities;
        st.Prepare(std::string("SELECT City_ID, OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL, Max_OverallVAL, "
                               "Max_EfficentcyVAL, Max_QualityVAL, Max_SpeedVAL, BuildYear FROM FactoryInfo WHERE "
                               "Company_ID = 0") + where);
        while (st.FetchRow()) {
            double current[4], maxima[4];
            for (int i = 0; i < 4; ++i) current[i] = st.GetColumnDouble(1 + i), maxima[i] = st.GetColumnDouble(5 + i);
            const int q = shortfall(current, maxima);
            // The same formula by which restoreWornFactories charges for choice 1018, so a change
            // here belongs there too. Built in 1940 and priced in 1944, a shortfall of 20 costs
            // about 1.05^5 x 5,000 x 20 = 127,600, plus the yearly base amount.
            const float c = fastPow(1.05f, static_cast<float>(year - st.GetColumnInt(9) + 1)) * 5000.0f *
                                static_cast<float>(q) + gd.yearFactor1_012 * 15000.0f;
            // The running total passes through single precision and is cut to a whole number after
            // each factory. Above 16,777,216 single units can be lost, which is why the sum
            // depends slightly on the row order.
            total = static_cast<std::int64_t>(static_cast<float>(total) + c);
            cities.push_back(st.GetColumnInt(0));
        }
        st.FreeQuery();
        return std::make_pair(total, cities);
    };
    auto branchCost = [&](const char* where) {
        std::int64_t total = 0;
        std::vector<int> cities;
        st.Prepare(std::string("SELECT City_ID, Dealer_Resources, Sales_Resources, Personnal, Sales_Efficiency, "
                               "Max_Dealer_Resources, Max_Sales_Resources, Max_Personnal, Max_Sales_Efficiency, "
                               "YearBuilt FROM BranchInfo WHERE Company_ID = 0") + where);
        while (st.FetchRow()) {
            double current[4], maxima[4];
            for (int i = 0; i < 4; ++i) current[i] = st.GetColumnDouble(1 + i), maxima[i] = st.GetColumnDouble(5 + i);
            // Whole-number arithmetic as in restoreRunDownBranches: built in 1940 and priced in
            // 1944, a shortfall of 20 costs 20 x 25 x 5 = 2,500.
            total += static_cast<std::int32_t>(shortfall(current, maxima) * (year - st.GetColumnInt(9) + 21) * 5);
            cities.push_back(st.GetColumnInt(0));
        }
        st.FreeQuery();
        return std::make_pair(total, cities);
    };
    // Returns the place text and also sets the memo's location, so it has to run before the memo
    // is inserted. One city is named and stored by id; several give a general word and -1.
    auto place = [&](const std::vector<int>& cities, events::ActionMemoRow& memo) {
        memo.location = cities.size() == 1 ? cities[0] : -1;
        return cities.size() == 1 ? gd.getCityNameFromID(cities[0]) : wordOf(gd, 8025);
    };
    auto amount = [](std::int64_t v) { return addThousandsSeparators(std::to_string(v)); };
    // The limit matches the one restoreWornFactories selects by. If they drifted apart, the quoted
    // price would cover other factories than those restored.
    const auto worn = factoryCost(" AND EquipWearVAL < .93");
    if (!worn.second.empty()) {
        // Read a second time without the condition, because the third choice prices every factory
        // and not just the worn ones.
        const auto all = factoryCost("");
        events::ActionMemoRow memo;
        memo.type = 1003;
        memo.actionDesc = formatText(wordOf(gd, 8024), place(worn.second, memo));
        memo.choices[0] = {1017, wordOf(gd, 12611), wordOf(gd, 8019)};
        memo.choices[1] = {1018, wordOf(gd, 8020), formatText(wordOf(gd, 8021), amount(worn.first))};
        memo.choices[2] = {1019, wordOf(gd, 8022), formatText(wordOf(gd, 8023), amount(all.first))};
        events::insertActionMemo(gd, memo);
    }
    // A separate memo of the same type, raised whether or not the factory memo was. Its limit of a
    // quarter matches restoreRunDownBranches.
    const auto rundown = branchCost(" AND Dealer_Resources < Max_Dealer_Resources * 0.25");
    if (!rundown.second.empty()) {
        const auto all = branchCost("");
        events::ActionMemoRow memo;
        memo.type = 1003;
        memo.actionDesc = formatText(wordOf(gd, 8028), place(rundown.second, memo));
        memo.choices[0] = {1020, wordOf(gd, 12611), wordOf(gd, 8019)};
        memo.choices[1] = {1021, wordOf(gd, 8020), formatText(wordOf(gd, 8026), amount(rundown.first))};
        memo.choices[2] = {1022, wordOf(gd, 8022), formatText(wordOf(gd, 8027), amount(all.first))};
        events::insertActionMemo(gd, memo);
    }
}

}  // namespace

namespace events {

// Copies the demanded share and pension from the agreement into the company's own columns, clears
// the demand's flag and lifts morale. Without an agreement row both values stay 0, and zeros are
// what gets written.
void grantDivisionDemand(GameData& gd, int kind) {
    // Keeps the index into the division table within its five rows.
    if (kind < 5 || kind > 9) return;
    const Division& d = kDivisions[kind - 5];
    auto& st = gd.statement();
    double dc = 0, pension = 0;
    st.Prepare(std::string("SELECT ") + d.dc + ", " + d.db + " FROM BenefitsAgreement WHERE CompanyID = 0");
    if (st.FetchRow()) dc = st.GetColumnDouble(0), pension = st.GetColumnDouble(1);
    st.FreeQuery();
    // The column names come from the fixed table since SQL cannot bind them; the two values are
    // bound.
    st.Prepare(std::string("UPDATE CompanyList SET ") + d.percent + " = ?, " + d.pension + " = ?" +
               (kind == 9 ? ", ADMIN_MORAL = 100" : "") + " WHERE ID = 0");
    st.BindDouble(1, dc);
    st.BindDouble(2, pension);
    st.ExecuteAndFree();
    st.SqlStatement(std::string("UPDATE BenefitsAgreement SET ") + d.status + " = 0 WHERE CompanyID = 0");
    for (const char* sql : d.morale) st.SqlStatement(sql);
}

// Clears the same flag as a grant but leaves benefits and morale alone.
void endDivisionTalks(GameData& gd, int kind) {
    if (kind < 5 || kind > 9) return;
    gd.statement().SqlStatement(std::string("UPDATE BenefitsAgreement SET ") + kDivisions[kind - 5].status +
                                " = 0 WHERE CompanyID = 0");
}

// Raises the wage of the striking unit to the demand and ends the strike. applyOperationsChoice
// lowers ReqWage after this call, so the wage granted is still the full demand.
void grantStrikeDemand(GameData& gd, std::int64_t strikeId) {
    auto& st = gd.statement();
    int type = 0, city = 0;
    std::int64_t typeId = 0;
    std::string demanded;
    bool found = false;
    st.Prepare("SELECT Type, CityID, ReqWage, TypeID FROM Strike WHERE IndexID = ?");
    st.BindInt64(1, strikeId);
    if (st.FetchRow()) {
        found = true;
        type = st.GetColumnInt(0);
        city = st.GetColumnInt(1);
        // Kept as text from the Strike row to the update, so the amount is not rounded on the way.
        demanded = st.GetColumnString(2);
        typeId = st.GetColumnInt64(3);
    }
    st.FreeQuery();
    if (!found) return;
    // An unknown type grants nothing, but the strike is still marked as ended below.
    if (type >= 1 && type <= 9) {
        st.Prepare(kStrikeTypes[type].grant);
        st.BindString(1, demanded);
        // Marketing and production are found by city and name ?3; the other types are found by
        // TypeID and name ?2. Binding ?3 for those would go beyond their last parameter, which
        // SQLite reports as an error.
        if (type != 7 && type != 8) st.BindInt64(2, typeId);
        if (type == 7 || type == 8) st.BindInt(3, city);
        st.ExecuteAndFree();
        // Factory morale is stored in FactoryInfo as well as on the production lines, so both are
        // raised.
        if (type == 8) {
            st.Prepare("UPDATE FactoryInfo SET RestoreMoral = 100, APMorale = 100 WHERE Company_ID = 0 AND City_ID = ?");
            st.BindInt(1, city);
            st.ExecuteAndFree();
        }
    }
    st.Prepare("UPDATE Strike SET Strike = 0 WHERE IndexID = ?");
    st.BindInt64(1, strikeId);
    st.ExecuteAndFree();
}

// Runs two updates picked by strike type, one for the morale of the staff and one that empties the
// striking unit. It leaves the Strike row alone; applyOperationsChoice clears that afterwards.
void dismissStrikers(GameData& gd, std::int64_t strikeId) {
    auto& st = gd.statement();
    int type = 0, city = 0, company = 0;
    std::int64_t typeId = 0;
    st.Prepare("SELECT Type, CityID, TypeID, CompanyID FROM Strike WHERE IndexID = ?");
    st.BindInt64(1, strikeId);
    const bool found = st.FetchRow();
    if (found) {
        type = st.GetColumnInt(0);
        city = st.GetColumnInt(1);
        typeId = st.GetColumnInt64(2);
        company = st.GetColumnInt(3);
    }
    st.FreeQuery();
    if (!found || type < 1 || type > 9) return;
    // The staff of that kind lose a fifth of their morale; the striking unit's staff go.
    struct Dismissal {
        const char* morale;  // ?1 the company
        const char* unit;    // ?1 the company, ?2 TypeID, ?3 the city
    };
    // Indexed by strike type with an empty entry 0, which the range check above keeps out of use.
    static const Dismissal kDismissals[] = {
        {nullptr, nullptr},
        {"UPDATE BranchInfo SET Employee_Moral = Employee_Moral * 0.8 WHERE Company_ID = ?1",
         "UPDATE BranchInfo SET Employees = 0, Employee_Moral = 80 WHERE Branch_ID = ?2"},
        {"UPDATE CarInfo SET Moral = Moral * 0.8 WHERE Company_ID = ?1",
         "UPDATE CarInfo SET Engineers = 0, Moral = 80 WHERE Car_ID = ?2"},
        {"UPDATE ChassisInfo SET Moral = Moral * 0.8 WHERE Company_ID = ?1",
         "UPDATE ChassisInfo SET Engineers = 0, Moral = 80 WHERE Chassis_ID = ?2"},
        {"UPDATE EngineInfo SET Moral = Moral * 0.8 WHERE Company_ID = ?1",
         "UPDATE EngineInfo SET Engineers = 0, Moral = 80 WHERE Engine_ID = ?2"},
        {"UPDATE GearboxInfo SET Moral = Moral * 0.8 WHERE Company_ID = ?1",
         "UPDATE GearboxInfo SET Engineers = 0, Moral = 80 WHERE Gearbox_ID = ?2"},
        {"UPDATE CompanyList SET ADMIN_MORAL = ADMIN_MORAL * 0.8 WHERE ID = ?2",
         "UPDATE CompanyList SET ADMIN_EMPS = 0, ADMIN_MORAL = 80 WHERE ID = ?2"},
        {"UPDATE Marketing SET Moral = Moral * 0.8 WHERE CompanyID = ?1",
         "UPDATE Marketing SET Employees = 0, Moral = 80 WHERE CompanyID = ?1 AND City = ?3"},
        {"UPDATE CarManufactor SET Moral = Moral * 0.8 WHERE Company_ID = ?1",
         "UPDATE CarManufactor SET Current_Employees = 0, Moral = 80 WHERE Company_ID = ?1 AND City_ID = ?3 AND "
         "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0"},
        {"UPDATE Researching SET Moral = Moral * 0.8",
         "UPDATE Researching SET Employees = 0, Moral = 80 WHERE Type = ?2"},
    };
    // Morale first, then the unit. In the reverse order the unit's fresh 80 would itself be cut by
    // a fifth, to 64.
    for (const char* sql : {kDismissals[type].morale, kDismissals[type].unit}) {
        const std::string text = sql;
        st.Prepare(text);
        // The statements name different parameters, so each value is bound only where the text
        // mentions its number.
        if (text.find("?1") != std::string::npos) st.BindInt(1, company);
        if (text.find("?2") != std::string::npos) st.BindInt64(2, typeId);
        if (text.find("?3") != std::string::npos) st.BindInt(3, city);
        st.ExecuteAndFree();
    }
    if (type == 8) {
        // Lowers the stored morale to 80 but does not raise it: a factory with either value
        // already below 80 keeps both.
        st.Prepare("UPDATE FactoryInfo SET RestoreMoral = 80, APMorale = 80 WHERE Company_ID = ? AND City_ID = ? AND "
                   "RestoreMoral >= 80 AND APMorale >= 80");
        st.BindInt(1, company);
        st.BindInt(2, city);
        st.ExecuteAndFree();
    }
}

// Takes the id after the highest one, read at the moment of the call, so several memos inserted in
// a row get consecutive ids.
std::int64_t insertActionMemo(GameData& gd, const ActionMemoRow& memo) {
    return insertActionMemo(gd, memo, gd.readInt64("SELECT MAX(IndexID) FROM ActionChoices", 0) + 1);
}

// Writes the row under an id the caller has chosen. The company is fixed as 0, the player, and New
// as 1, which the checks for a pending memo look for. The date is the current month.
std::int64_t insertActionMemo(GameData& gd, const ActionMemoRow& memo, std::int64_t id) {
    auto& st = gd.statement();
    st.Prepare("INSERT INTO ActionChoices (IndexID, Year, Turn, CompID, UnitID, Location, Type, DataOne, DataTwo, "
               "DataThree, DataFour, DataFive, ChosenChoice, ChoiceOne, ChoiceOneHead, ChoiceOneDesc, ChoiceTwo, "
               "ChoiceTwoHead, ChoiceTwoDesc, ChoiceThree, ChoiceThreeHead, ChoiceThreeDesc, ChoiceFour, "
               "ChoiceFourHead, ChoiceFourDesc, ActionDesc, New, TurnTicker) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, "
               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)");
    // The position runs on with each bind, so the calls must follow the column list exactly.
    // CompID and New are literals in the SQL and take no position.
    int at = 1;
    st.BindInt64(at++, id);
    st.BindInt(at++, gd.getCurrentYear(true));
    st.BindInt(at++, gd.getCurrentTurn(true));
    st.BindString(at++, memo.unitId);
    st.BindInt(at++, memo.location);
    st.BindInt(at++, memo.type);
    for (const std::string& data : memo.data) st.BindString(at++, data);
    st.BindString(at++, memo.chosenChoice);
    // All four choices are written, including those the memo left unset.
    for (int i = 0; i < 4; ++i) {
        st.BindInt(at++, memo.choices[i].id);
        st.BindString(at++, memo.choices[i].head);
        st.BindString(at++, memo.choices[i].desc);
    }
    st.BindString(at++, memo.actionDesc);
    st.BindInt(at++, memo.turnTicker);
    st.ExecuteAndFree();
    return id;
}

}  // namespace events

// Turns a kind into at most one memo, or up to two for kind 4. Kinds whose condition is not met
// end without a row.
void GameData::generateSecondaryAction(int kind, ActionResultRecord record) {
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    auto& st = *statement_;
    // Its meaning depends on the kind: a vehicle for kind 1, a Strike row for kind 10 and a strike
    // type for kind 12.
    const int unitId = record.UnitID;
    // What ran before a failure stays: no money or stock moves here.
    try {
        try {
            // The memo's id is read once, before any check; kind 4 reads its own for each of its two memos.
            const std::int64_t id = readInt64("SELECT MAX(IndexID) FROM ActionChoices", 0) + 1;
            if (kind == 1) {
                defectLawsuitMemo(*this, unitId, id);
            } else if (kind == 2) {
                const std::int64_t flags = readInt64("SELECT FLAGS FROM CompanyList WHERE ID = 0", 0);
                // Three flag values bring the memo up, and its text gets 7 minus the flag: 1 gives
                // 6, 3 gives 4 and 5 gives 2.
                if (flags == 1 || flags == 3 || flags == 5) {
                    events::ActionMemoRow memo;
                    memo.type = 1001;
                    memo.choices[0] = {1009, word(7984), word(8009)};
                    memo.choices[1] = {1011, word(7974), word(8011)};
                    memo.choices[2] = {1012, word(7973), word(8012)};
                    memo.actionDesc = formatText(word(8010), std::to_string(7 - flags));
                    events::insertActionMemo(*this, memo, id);
                }
            } else if (kind == 3) {
                if (readInt64("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1002 AND CompID = 0 AND New = 1") == 0) {
                    // These counts just fill the texts. When the player answers,
                    // applyOperationsChoice reads the hostile cities again, so the facilities
                    // closed or sold may differ from the number quoted here.
                    const auto branches = readInt64("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN "
                                                    "(SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0)");
                    const auto factories = readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID "
                                                     "IN (SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0)");
                    events::ActionMemoRow memo;
                    memo.type = 1002;
                    memo.choices[0] = {1014, word(7969), word(8014)};
                    memo.choices[1] = {1015, word(7970), formatText(word(8015), std::to_string(branches))};
                    memo.choices[2] = {1016, word(7971), formatText(word(8016), std::to_string(factories))};
                    memo.choices[3] = {1017, word(7972), word(8017)};
                    memo.actionDesc = word(8013);
                    events::insertActionMemo(*this, memo, id);
                }
            } else if (kind == 4) {
                facilityUpkeepMemos(*this);
            } else if (kind == 11) {
                warProductionMemo(*this, id);
            } else if (kind >= 5 && kind <= 9) {
                const Division& d = kDivisions[kind - 5];
                st.Prepare("SELECT COUNT(*) FROM ActionChoices WHERE Type = ? AND CompID = 0 AND New = 1");
                st.BindInt(1, d.type);
                const bool unread = st.FetchRow() && st.GetColumnInt64(0) > 0;
                st.FreeQuery();
                // Both checks come before the automatic grant, so a division without staff gets no
                // new benefits that way either.
                if (unread || readInt64(d.staffQuery) <= 0) return;
                std::string dcText = "0", dbText = "0", cpText = "0", cbText = "0";
                st.Prepare(std::string("SELECT ") + d.dc + ", " + d.db + " FROM BenefitsAgreement WHERE CompanyID = 0");
                if (st.FetchRow()) dcText = percentText(st, 0), dbText = percentText(st, 1);
                st.FreeQuery();
                st.Prepare(std::string("SELECT ") + d.percent + ", " + d.pension + " FROM CompanyList WHERE ID = 0");
                if (st.FetchRow()) cpText = percentText(st, 0), cbText = percentText(st, 1);
                st.FreeQuery();
                // Grants in place of asking; the memo id read above then stays unused.
                if (autoBenefits) {
                    events::grantDivisionDemand(*this, kind);
                    return;
                }
                events::ActionMemoRow memo;
                memo.type = d.type;
                memo.choices[0] = {d.choices[0], word(8029), formatText(word(8030), dcText, dbText, word(d.word))};
                memo.choices[1] = {d.choices[1], word(8031), word(8032)};
                memo.choices[2] = {d.choices[2], word(8033), word(8034)};
                memo.actionDesc = formatText(word(d.text), cpText, cbText);
                events::insertActionMemo(*this, memo, id);
            } else if (kind == 10) {
                int type = 0, city = 0, company = 0;
                std::int64_t strikeId = 0, typeId = 0;
                std::string demanded;
                st.Prepare("SELECT Type, CityID, ReqWage, IndexID, TypeID, CompanyID FROM Strike WHERE IndexID = ?");
                st.BindInt(1, unitId);
                if (st.FetchRow()) {
                    type = st.GetColumnInt(0);
                    city = st.GetColumnInt(1);
                    demanded = st.GetColumnString(2);
                    strikeId = st.GetColumnInt64(3);
                    typeId = st.GetColumnInt64(4);
                    company = st.GetColumnInt(5);
                }
                st.FreeQuery();
                // The id stays 0 when the strike no longer exists, and then there is nothing to
                // report.
                if (strikeId == 0) return;
                const bool known = type >= 1 && type <= 9;
                // An unknown type falls back to the empty entry 0, so its SQL and words may be
                // used only where known is true.
                const StrikeType& t = kStrikeTypes[known ? type : 0];
                st.Prepare("SELECT City_WAGE FROM CitiesInfo WHERE City_ID = ?");
                st.BindInt(1, city);
                const double cityWage = st.FetchRow() ? st.GetColumnDouble(0) : 0.0;
                st.FreeQuery();
                // The usual local wage, cut to a whole number: a city wage of 20.5 at a rate of
                // 1.5 gives 30. An unknown type shows the city wage without a rate.
                const auto local = static_cast<std::int64_t>(
                    known ? static_cast<float>(cityWage) * getEconomicRateByType(t.rateKind) : cityWage);
                std::int64_t current = 0;
                if (known) {
                    st.Prepare(t.wage);
                    st.BindInt64(1, typeId);
                    // The production query is the one that names ?2 and ?3; the others stop at ?1.
                    if (type == 8) {
                        st.BindInt(2, city);
                        st.BindInt(3, company);
                    }
                    // MIN over no lines still returns one row, holding NULL, so the null check is
                    // needed as well as the fetch; the wage then stays 0.
                    if (st.FetchRow() && !st.IsColumnNull(0)) current = st.GetColumnInt64(0);
                    st.FreeQuery();
                }
                if (autoBenefits) {
                    events::grantStrikeDemand(*this, strikeId);
                    return;
                }
                const std::string w = known ? word(t.strikeWord) : std::string();
                const std::string cityName = getCityNameFromID(city);
                events::ActionMemoRow memo;
                memo.type = 1009;
                // strikeOf reads this text back when the player answers, so it must remain a plain
                // number.
                memo.data[0] = std::to_string(strikeId);
                memo.choices[0] = {1045, word(8029), formatText(word(14681), w, cityName, demanded)};
                memo.choices[1] = {7777, word(7998), word(14674)};
                memo.choices[2] = {1046, word(14680), word(14679)};
                memo.actionDesc = formatText(word(14678), w, cityName, demanded, std::to_string(current),
                                             std::to_string(local));
                events::insertActionMemo(*this, memo, id);
            } else if (kind == 12) {
                const bool known = unitId >= 1 && unitId <= 9;
                events::ActionMemoRow memo;
                memo.type = 0;
                // A notice with a single choice, since there is nothing to decide.
                memo.choices[0] = {987987, word(291), word(14688)};
                memo.actionDesc = formatText(word(14687), known ? word(kStrikeTypes[unitId].noticeWord) : std::string());
                events::insertActionMemo(*this, memo, id);
            }
        } catch (...) {
            // Releases a query that was open when the error struck, so the next user of the
            // statement does not find it half read. The error then goes on to the outer handler,
            // which logs database errors and lets other kinds pass to the caller.
            st.FreeQuery();
            throw;
        }
    } catch (const db::SQLiteException& e) {
        // One message: the kind that failed follows the error's details.
        logMessage("Exception Occured generateSecondaryAction.\n" + e.GetString() + "\n toggle:" + std::to_string(kind));
    }
}
