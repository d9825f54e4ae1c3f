// Wage demands and strikes. Each month end, workplaces with low morale (or, when share
// prices are out of band, low wages) may demand a higher wage. An open demand stops its
// workplace at the next month end until the wage is met; a met demand stays as the
// agreed wage. The nine workplace kinds differ only in their SQL, kept as rows below.
#include <cmath>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/workforce/CalendarEraFactors.h"
#include "data/core/LocalText.h"
#include "base/TextConversion.h"

namespace {

// Replaces every placeholder of a statement pattern by its value.
std::string fill(std::string sql, std::initializer_list<std::pair<const char*, std::string>> values) {
    // Each search resumes behind the text just inserted, so a value that contains its own key
    // cannot loop forever. Keys are handled in list order, so a later key inside an earlier value
    // would be replaced too; the callers here pass number lists, which hold no keys.
    for (const auto& [key, value] : values)
        for (size_t at = sql.find(key); at != std::string::npos; at = sql.find(key, at + value.size()))
            sql.replace(at, std::string(key).size(), value);
    return sql;
}

// One workplace kind. Lists, filled with integers: %L exclusion list, %H chosen list.
// Bound values: :F wage threshold factor, :I workplace id, :C company, :K city, :V morale, :D wage.
struct StrikeKind {
    // Stored as Strike.Type and used by strikePass to pick the special cases, so a number must
    // keep its meaning across saves.
    int kind;
    // Gives the morale divided by 100 and then the workplace id; strikePass reads the columns by
    // position.
    const char* moraleQuery;
    // Gives just the id. The rows that have this query are the same ones that set chosen, because
    // its %H list is what keeps a workplace from coming up by both routes.
    const char* wageQuery;     // null: no wage route
    const char* workplace;     // company, city, wage of the workplace
    // Gives IndexID, ReqWage and Strike in that order. Where the pattern ends in Strike = 1, a
    // settled demand is not found and the workplace can raise a new one; kinds 1 and 2 find
    // settled demands as well.
    const char* demandRow;     // the workplace's demand row
    const char* setMorale;     // settle (100) and strike (0)
    // Must be set wherever demandsForAll is false, since strikePass runs it for rivals without a
    // null test.
    const char* rivalAccepts;  // null: rivals do not accept at once
    // Column of BenefitsAgreement; a value of 1 for the company holds back new demands and strikes
    // of this kind.
    const char* statusColumn;
    int benefitKind;
    bool chosen;        // takes part in the chosen list
    bool demandsForAll; // rows for every company (design staff) or only for the player
};

// Kind 6 looks up its demand with TypeID = :C because the workplace is the company itself. Kinds 7
// and 8 look theirs up by city and company, so one open demand covers all of a company's
// workplaces of that kind in the city. The morale query of kind 8 groups the same way and, by
// SQLite's rule for MIN, returns the factory that holds the lowest morale.
const StrikeKind kStrikeKinds[] = {
    {1, "SELECT Employee_Moral / 100.0, Branch_ID FROM BranchInfo WHERE Employees > 0 AND Employee_Moral < 50 AND "
        "Company_ID NOT IN (%L)",
     "SELECT b.Branch_ID FROM BranchInfo b LEFT JOIN CitiesInfo c ON c.City_ID = b.City_ID WHERE b.Employees > 0 AND "
     "b.Employee_Wage < c.City_WAGE * :F AND b.Branch_ID NOT IN (%H) AND b.Company_ID NOT IN (%L)",
     "SELECT Company_ID, City_ID, Employee_Wage FROM BranchInfo WHERE Branch_ID = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 1 AND CompanyID = :C AND TypeID = :I",
     "UPDATE BranchInfo SET Employee_Moral = :V WHERE Branch_ID = :I",
     "UPDATE BranchInfo SET Employee_Wage = :D, Employee_Moral = 100 WHERE Branch_ID = :I", "branchStatus", 1, true,
     false},
    {2, "SELECT Moral / 100.0, Car_ID FROM CarInfo WHERE Engineers > 0 AND Completion_Time > 0 AND Moral < 80 AND "
        "Company_ID NOT IN (%L)",
     nullptr,
     "SELECT d.Company_ID, l.HQ_ID, d.Wages FROM CarInfo d LEFT JOIN CompanyList l ON l.ID = d.Company_ID WHERE "
     "d.Car_ID = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 2 AND CompanyID = :C AND TypeID = :I",
     "UPDATE CarInfo SET Moral = :V WHERE Car_ID = :I", nullptr, "researchStatus", 2, false, true},
    {9, "SELECT Moral / 100.0, Type FROM Researching WHERE Employees > 0 AND Moral < 80 AND CompanyID NOT IN (%L)",
     "SELECT Type FROM Researching WHERE Employees > 0 AND Wages < :F AND Type NOT IN (%H) AND CompanyID NOT IN (%L)",
     "SELECT 0, (SELECT HQ_ID FROM CompanyList WHERE ID = 0), Wages FROM Researching WHERE Type = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 9 AND CompanyID = :C AND TypeID = :I AND Strike = 1",
     "UPDATE Researching SET Moral = :V WHERE Type = :I", nullptr, "researchStatus", 2, true, true},
    {3, "SELECT Moral / 100.0, Chassis_ID FROM ChassisInfo WHERE Engineers > 0 AND Finished_Turns > 0 AND Moral < 80 "
        "AND Company_ID NOT IN (%L)",
     nullptr,
     "SELECT d.Company_ID, l.HQ_ID, d.Wages FROM ChassisInfo d LEFT JOIN CompanyList l ON l.ID = d.Company_ID WHERE "
     "d.Chassis_ID = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 3 AND CompanyID = :C AND TypeID = :I AND Strike = 1",
     "UPDATE ChassisInfo SET Moral = :V WHERE Chassis_ID = :I", nullptr, "researchStatus", 2, false, true},
    {4, "SELECT Moral / 100.0, Engine_ID FROM EngineInfo WHERE Engineers > 0 AND finDate > 0 AND Moral < 80 AND "
        "Company_ID NOT IN (%L)",
     nullptr,
     "SELECT d.Company_ID, l.HQ_ID, d.Wages FROM EngineInfo d LEFT JOIN CompanyList l ON l.ID = d.Company_ID WHERE "
     "d.Engine_ID = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 4 AND CompanyID = :C AND TypeID = :I AND Strike = 1",
     "UPDATE EngineInfo SET Moral = :V WHERE Engine_ID = :I", nullptr, "researchStatus", 2, false, true},
    {5, "SELECT Moral / 100.0, Gearbox_ID FROM GearboxInfo WHERE Engineers > 0 AND Finish_Turns > 0 AND Moral < 80 AND "
        "Company_ID NOT IN (%L)",
     nullptr,
     "SELECT d.Company_ID, l.HQ_ID, d.Wages FROM GearboxInfo d LEFT JOIN CompanyList l ON l.ID = d.Company_ID WHERE "
     "d.Gearbox_ID = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 5 AND CompanyID = :C AND TypeID = :I AND Strike = 1",
     "UPDATE GearboxInfo SET Moral = :V WHERE Gearbox_ID = :I", nullptr, "researchStatus", 2, false, true},
    {6, "SELECT ADMIN_MORAL / 100.0, ID FROM CompanyList WHERE ACTIVE = 1 AND ADMIN_MORAL < 80 AND ID NOT IN (%L)",
     "SELECT l.ID FROM CompanyList l LEFT JOIN CitiesInfo c ON c.City_ID = l.HQ_ID WHERE l.ADMIN_EMPS > 0 AND "
     "l.ADMIN_WAGES < c.City_WAGE * :F AND l.ID NOT IN (%H) AND l.ID NOT IN (%L)",
     "SELECT ID, HQ_ID, ADMIN_WAGES FROM CompanyList WHERE ID = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 6 AND CompanyID = :C AND TypeID = :C AND Strike = 1",
     "UPDATE CompanyList SET ADMIN_MORAL = :V WHERE ID = :I",
     "UPDATE CompanyList SET ADMIN_WAGES = :D, ADMIN_MORAL = 100 WHERE ID = :I", "adminStatus", 3, true, false},
    {7, "SELECT Moral / 100.0, IndexID FROM Marketing WHERE Employees > 0 AND Moral < 80 AND CompanyID NOT IN (%L)",
     "SELECT m.IndexID FROM Marketing m LEFT JOIN CitiesInfo c ON c.City_ID = m.City WHERE m.Employees > 0 AND "
     "m.Wages < c.City_WAGE * :F AND m.IndexID NOT IN (%H) AND m.CompanyID NOT IN (%L)",
     "SELECT CompanyID, City, Wages FROM Marketing WHERE IndexID = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 7 AND CityID = :K AND CompanyID = :C AND Strike = 1",
     "UPDATE Marketing SET Moral = :V WHERE City = :K AND CompanyID = :C",
     "UPDATE Marketing SET Wages = :D, Moral = 100 WHERE CompanyID = :C", "marketingStatus", 4, true, false},
    {8, "SELECT MIN(Moral) / 100.0, Factory_ID FROM CarManufactor WHERE Current_Employees > 0 AND EngineContract = 0 "
        "AND ChassisContract = 0 AND GearboxContract = 0 AND Moral < 80 AND Company_ID NOT IN (%L) GROUP BY City_ID, "
        "Company_ID",
     "SELECT DISTINCT m.Factory_ID FROM CarManufactor m LEFT JOIN CitiesInfo c ON c.City_ID = m.City_ID WHERE "
     "m.Current_Employees > 0 AND m.Wages < c.City_WAGE * :F AND m.Factory_ID NOT IN (%H) AND m.Company_ID NOT IN (%L)",
     "SELECT Company_ID, City_ID, 0 FROM CarManufactor WHERE Factory_ID = :I",
     "SELECT IndexID, ReqWage, Strike FROM Strike WHERE Type = 8 AND CompanyID = :C AND CityID = :K AND Strike = 1",
     "UPDATE CarManufactor SET Moral = :V WHERE Factory_ID = :I; UPDATE FactoryInfo SET RestoreMoral = :V, APMorale = "
     ":V WHERE Factory_ID = :I",
     "UPDATE CarManufactor SET Wages = :D, Moral = 100 WHERE Factory_ID = :I; UPDATE FactoryInfo SET RestoreMoral = "
     "100, APMorale = 100 WHERE Factory_ID = :I",
     "factoryStatus", 5, true, false},
};

// Returns null for a number outside the table. strikePass is called with a fixed list of known
// kinds and does not test for it; strikeTimer takes its kind from the save and does.
const StrikeKind* strikeKind(int kind) {
    for (const auto& k : kStrikeKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// An id list for "IN (...)": integers only, as read from the save.
std::string idList(const std::vector<std::int64_t>& ids, const char* separator) {
    // Starting with -1 keeps the list from being empty: no ids give \"-1\", and ids 3 and 7 give
    // \"-1, 3, 7\" with the separator \", \". It relies on -1 not being a real id.
    std::string out = "-1";
    for (std::int64_t id : ids) out += separator + longLongToString(id);
    return out;
}

}  // namespace

// State of one strikeChecker run, passed by reference through all passes so that rates and city
// wages are read once, while next, chosen and notices carry over from step to step.
struct GameData::StrikeRun {
    int noticeMonth = 1, noticeYear = 0;
    float s = 1, R1 = 1, R2 = 1, A = 1, B = 1, C = 1;
    // City wages by city id, cut to whole numbers.
    std::map<int, int> cityWage;
    // IndexID for the next new demand; counted up in memory after each insert.
    std::int64_t next = 1;
    // Company ids per list. Kinds 1, 6, 7 and 8 have their own list; 2, 3, 4, 5 and 9 share list
    // 2.
    std::map<int, std::vector<std::int64_t>> excluded;  // by kind
    // Workplaces the current kind has already picked by morale, kept out of its wage query.
    std::vector<std::int64_t> chosen;
    bool notices[5] = {};  // branch, engineering, administration, marketing, production

    // Both limits count as inside the band: 0.82 and 1.0 leave the wage route closed, while 0.81
    // or 1.01 open it.
    bool outOfBand() const { return s < 0.82f || s > 1.0f; }
    // A city that is not in the map counts as wage 0, so the demand built on it shrinks to the
    // fixed addition of 10 unless the current wage is higher.
    int wage(int city) const {
        auto it = cityWage.find(city);
        return it == cityWage.end() ? 0 : it->second;
    }
    std::string exclusions(int kind) const {
        // Must group the kinds exactly as strikeChecker does when it fills excluded; otherwise a
        // company's entry would land in a list that is not read.
        int list = kind == 1 || kind == 6 || kind == 7 || kind == 8 ? kind : 2;
        auto it = excluded.find(list);
        return idList(it == excluded.end() ? std::vector<std::int64_t>() : it->second, ", ");
    }
};

// Loads the shared figures first, then runs one pass per kind, then the closing steps, which turn
// the notices gathered by the passes into memos. The passes depend on every figure being set
// before them.
void GameData::strikeChecker() {
    StrikeRun run;
    guarded("Exception Occured strikeChecker.\n", [&] {
        auto& st = *statement_;
        run.noticeMonth = getCurrentTurn(true) + 1;
        run.noticeYear = getCurrentYear(true);
        // Memos are dated to the coming month: turn 12 gives 13, which becomes month 1 of the next
        // year.
        if (run.noticeMonth > 12) run.noticeMonth = 1, ++run.noticeYear;
        run.s = getStockRate();
        run.R1 = getEconomicRateByType(1);
        run.R2 = getEconomicRateByType(2);
        run.B = getEconomicRateByType(4);
        run.C = getEconomicRateByType(5);
        // The rate is raised by 0.1 in double precision and then narrowed to float. Of the factors
        // returned, the marketing one alone is used.
        run.A = workforce::calendarEraFactors(dynamicWages, getCurrentYear(true),
                                              static_cast<float>(static_cast<double>(run.s) + 0.1)).marketing;
        st.Prepare("SELECT City_ID, City_WAGE FROM CitiesInfo");
        while (st.FetchRow()) run.cityWage[st.GetColumnInt(0)] = static_cast<int>(st.GetColumnDouble(1));
        st.FreeQuery();
        // An empty table reads as 0, so the first demand gets IndexID 1.
        run.next = readInt64("SELECT MAX(IndexID) FROM Strike", 0) + 1;
        // Rows with TypeID -1 are not demands but mark a company as exempt from a group of kinds;
        // strikeTimer leaves them out for the same reason.
        st.Prepare("SELECT Type, CompanyID FROM Strike WHERE TypeID = -1");
        while (st.FetchRow()) {
            int type = st.GetColumnInt(0);
            // List 0 means an unknown type, and the row is ignored.
            int list = type == 1 || type == 6 || type == 7 || type == 8 ? type : type >= 2 && type <= 9 ? 2 : 0;
            if (list) run.excluded[list].push_back(st.GetColumnInt64(1));
        }
        st.FreeQuery();
        // All passes draw from the same random source and number their demands from run.next, so
        // changing this order changes both the outcomes and the ids.
        for (int kind : {1, 2, 9, 3, 4, 5, 6, 7, 8}) strikePass(run, kind);
        strikeClosingSteps(run);
    });
}

// Works in two stages: it collects candidates by low morale and, out of band, by low wage, then
// takes each one through its demand. A candidate without a demand row may raise one; a candidate
// with a row is either settled or put on strike. A new demand therefore does not stop work in the
// step that creates it.
void GameData::strikePass(StrikeRun& run, int kindNumber) {
    const StrikeKind& k = *strikeKind(kindNumber);
    // Kinds without the flag leave the list as it was, but they have no wage query that would read
    // it.
    if (k.chosen) run.chosen.clear();
    const std::string L = run.exclusions(k.kind);
    std::vector<std::int64_t> candidates;

    // One random number is used per row, including rows that are then passed over.
    for (db::Query q = query(fill(k.moraleQuery, {{"%L", L}})); q.next();) {
        double u = random_->nextRealExclusive(1.0);
        // The cut to a whole number makes this 0 for morale from 0 to 99, so the test below
        // becomes draw > 0.5. Kind 8 stretches its draw by 1.5 and passes from u above one third,
        // the others from u above one half.
        int low = static_cast<int>(q.real(0));
        double draw = k.kind == 8 ? 1.5 * u : u;
        if (draw > 1 - (0.5 - low)) {
            candidates.push_back(q.int64(1));
            if (k.chosen) run.chosen.push_back(candidates.back());
        }
    }

    if (k.wageQuery && run.outOfBand()) {
        double threshold;
        // The query of kind 9 compares Wages with :F directly, so the headquarters city's wage is
        // already multiplied in here. The other queries multiply by City_WAGE themselves and get a
        // bare factor.
        if (k.kind == 9) {
            int hq = static_cast<int>(readInt64("SELECT HQ_ID FROM CompanyList WHERE ID = 0", 0));
            threshold = run.wage(hq) * run.B * 1.2;
        } else {
            threshold = k.kind == 1 ? run.R1 * 1.2 : k.kind == 6 ? run.C * 1.25 : k.kind == 7 ? run.A * 1.2 : run.R2 * 1.2;
        }
        // The threshold takes part as its six-decimal written form, read as SQLite reads a number.
        const double F = readReal("SELECT CAST(? AS REAL)", {doubleToString(threshold)}, 0.0);
        for (db::Query q = queryNamed(fill(k.wageQuery, {{"%L", L}, {"%H", idList(run.chosen, ",")}}), {{":F", F}});
             q.next();) {
            // The draws 0 to 4 pass for kind 8, 0 and 1 for the others. The ids are not added to
            // run.chosen, which has served its purpose once this query is built.
            std::uint32_t draw = random_->nextIntUpTo(100);
            if (k.kind == 8 ? draw <= 4 : draw < 2) candidates.push_back(q.int64(0));
        }
    }

    // Base factor for the demanded wage. The design kinds 2 to 5 share run.B with kind 9 but are
    // not raised out of band, which is what banded excludes.
    const float F = k.kind == 1 ? run.R1 : k.kind == 6 ? run.C : k.kind == 7 ? run.A : k.kind == 8 ? run.R2 : run.B;
    const bool banded = k.kind != 2 && k.kind != 3 && k.kind != 4 && k.kind != 5;
    const float bandFactor = k.kind == 9 ? 1.25f : 1.2f;
    for (std::int64_t id : candidates) {
        // These values stand if the workplace is not found: company 0, city 0 and a wage of -1,
        // which lies below every demand.
        int c = 0, city = 0;
        float w = -1;
        for (db::Query q = queryNamed(k.workplace, {{":I", id}}); q.next();) {
            c = q.integer(0);
            city = q.integer(1);
            w = static_cast<float>(q.real(2));
        }
        // Through the city's index: a city has few lines, a company many.
        if (k.kind == 8)
            w = static_cast<float>(
                readInt64("SELECT MAX(Wages) FROM CarManufactor WHERE +Company_ID = ? AND City_ID = ?", {c, city}, 0));

        // With a city wage of 100 and a factor of 1, b is 100 in band. The demand is then 115 to
        // 127, or 120 to 134 for kind 8. Out of band a factor of 1.2 makes b 120, and the lowest
        // ordinary demand 136.
        float b = static_cast<float>(run.wage(city)) * F;
        if (banded && run.outOfBand()) b *= bandFactor;
        int d = k.kind == 8 ? static_cast<int>((1.1 + random_->nextRealExclusive(0.15)) * b + 10)
                            : static_cast<int>((1.05 + random_->nextRealExclusive(0.13)) * b + 10);
        // Keeps a demand from falling below the present pay: at a wage of 200 and a computed
        // demand of 120, it becomes 200 * 1.05 + 5 = 215.
        if (w > static_cast<float>(d)) d = static_cast<int>(w * 1.05 + 5);

        // The status column comes from the fixed table above, never from the save.
        bool union_ = readInt64(std::string("SELECT COUNT(*) FROM BenefitsAgreement WHERE CompanyID = ? AND ") +
                                    k.statusColumn + " = 1", {c}, 0) > 0;
        bool found = false;
        std::int64_t row = 0;
        double agreed = 0;
        bool open = false;
        {
            // The inner block ends the query before the statements below change the Strike table.
            // If several rows match, the first one counts.
            db::Query q = queryNamed(k.demandRow, {{":C", c}, {":K", city}, {":I", id}});
            if (q.next()) {
                found = true;
                row = q.int64(0);
                agreed = q.real(1);
                open = q.integer(2) != 0;
            }
        }

        // No demand on record: an agreement ends the matter, a benefits claim may take the place
        // of a wage claim, and otherwise a draw decides whether a demand is made.
        if (!found) {
            if (union_) continue;
            // With benefits off no number is drawn here, so the setting also shifts the random
            // sequence that follows.
            if (benefits && random_->nextIntUpTo(10) == 0) {
                strikeBenefitsChecker(c, k.benefitKind);
                continue;
            }
            // Branches go on with a draw of 0, 1 or 2, the other kinds with 0 alone.
            std::uint32_t draw = random_->nextIntUpTo(5);
            if (k.kind == 1 ? draw > 2 : draw != 0) continue;
            // Clears settled rows before the new demand. It goes by city and company, not by
            // workplace, so settled demands of the company's other workplaces of this kind in the
            // city go too.
            this->run("DELETE FROM Strike WHERE Type = ? AND CityID = ? AND CompanyID = ? AND Strike != 1", {k.kind, city, c});
            // A rival of kind 1, 6, 7 or 8 pays at once and leaves no row. Its wage is written
            // when it is below the demand, so a wage already equal to it stays untouched.
            if (!k.demandsForAll && c != 0) {
                if (w < static_cast<float>(d)) runNamed(k.rivalAccepts, {{":D", d}, {":I", id}, {":C", c}});
                continue;
            }
            std::int64_t n = run.next++;
            this->run("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
                      "(?, ?, ?, ?, ?, ?, 1)", {n, k.kind, id, c, city, d});
            // The player gets a secondary action that carries the demand's IndexID; the strike of
            // an existing demand further down raises the same action.
            if (c == 0) {
                ActionResultRecord record;
                record.UnitID = static_cast<int>(n);
                generateSecondaryAction(10, record);
            }
            continue;
        }
        // A rival's branch that has a demand row is left alone here; strikeTimer still handles
        // that row.
        if (k.kind == 1 && c != 0) continue;
        // At an agreed wage of 120, a branch paying 120 has met it, while the other kinds need
        // more than 120.
        bool met = k.kind == 1 ? w >= agreed : w > agreed;
        if (met) {
            // Settling restores morale and keeps the row with Strike = 0, so strikeTimer can hold
            // the company to the agreed wage. A row that was settled before needs no write.
            if (open) {
                runNamed(k.setMorale, {{":V", 100}, {":I", id}, {":C", c}, {":K", city}});
                this->run("UPDATE Strike SET Strike = 0 WHERE IndexID = ?", {row});
            }
        } else if (!union_) {
            // Reached by an unmet demand without an agreement. For kinds 1 and 2 the row may be a
            // settled one, which this opens again.
            runNamed(k.setMorale, {{":V", 0}, {":I", id}, {":C", c}, {":K", city}});
            this->run("UPDATE Strike SET Strike = 1 WHERE IndexID = ?", {row});
            if (c == 0) {
                ActionResultRecord record;
                record.UnitID = static_cast<int>(row);
                generateSecondaryAction(10, record);
            }
        } else if (k.kind == 7 && c == 0) {
            // With an agreement there is no strike; the player's marketing demand is kept as a
            // flag and becomes a memo in strikeClosingSteps.
            run.notices[3] = true;
        }
    }
}

void GameData::strikeClosingSteps(StrikeRun& run) {
    auto& st = *statement_;
    // The draw comes before the month test, so with benefits on it is used up in every month,
    // although the check can run just in turns divisible by 4.
    if (benefits && random_->nextIntUpTo(11) == 0 && getCurrentTurn(true) % 4 == 0)
        strikeBenefitsChecker(0, static_cast<int>(random_->nextIntUpTo(4)) + 1);
    // Months on one scale, so dates compare across years: turn 3 of 1950 is 3 + 12 * 1950 = 23403.
    // The query adds up the same way and takes actions strictly later than now.
    const int now = getCurrentTurn(true) + 12 * getCurrentYear(true);
    st.Prepare("SELECT CompanyID, Action, OtherInfo, Turn, Year FROM DelayedActions WHERE Type = 'MajorStrike' AND "
               "Turn + Year * 12 > " + intToString(now));
    while (st.FetchRow()) {
        // Rivals' planned strikes give no memo.
        if (st.GetColumnInt(0) != 0) continue;
        int kind = st.GetColumnInt(1);
        if (kind == 1) run.notices[0] = true;
        else if ((kind >= 2 && kind <= 5) || kind == 9) run.notices[1] = true;
        else if (kind == 6) run.notices[2] = true;
        else if (kind == 7) run.notices[3] = true;
        else if (kind == 8) run.notices[4] = true;
    }
    // Released before the memos are written, as the statement object is shared by the whole class.
    st.FreeQuery();
    // Word ids in the order of run.notices; the two arrays must stay aligned.
    const int labels[5] = {147, 151, 152, 137, 154};
    for (int i = 0; i < 5; ++i) {
        if (!run.notices[i]) continue;
        std::string label = services_->getWord(labels[i]);
        insertMemo(5, formatText(services_->getWord(182), label), formatText(services_->getWord(145), label),
                   run.noticeMonth, run.noticeYear, 0, "", 0, 0, true, 2);
    }
}

// First enforces open demands, then checks whether settled ones are still honoured, and last lifts
// negative morale back to 0. The settled rows are read after the first loop has finished its
// updates.
void GameData::strikeTimer() {
    guarded("Exception Occured strikeTimer.\n", [&] {
        auto& st = *statement_;
        std::map<int, int> government;
        getRestrictedCityGovernments(government);
        int t = getCurrentTurn(true) + 1, y = getCurrentYear(true);
        if (t > 12) t = 1, ++y;
        auto word = [&](int id) { return services_->getWord(id); };
        // Collects the ids completely and frees the shared statement before returning, so the
        // loops may change Strike rows while they go through the list.
        auto rowIds = [&](const char* where) {
            std::vector<std::int64_t> ids;
            st.Prepare(std::string("SELECT IndexID FROM Strike WHERE ") + where + " AND TypeID != -1");
            while (st.FetchRow()) ids.push_back(st.GetColumnInt64(0));
            st.FreeQuery();
            return ids;
        };
        struct Demand {
            int type = 0, city = 0, wage = 0, company = 0;
            std::int64_t id = 0;
        };
        // If the row is gone, the result keeps its zeros; type 0 has no entry in the kind table
        // and falls to the default case of the switch below.
        auto readDemand = [&](std::int64_t row) {
            Demand d;
            db::Query q = query("SELECT Type, CityID, ReqWage, TypeID, CompanyID FROM Strike WHERE IndexID = ?", {row});
            if (q.next()) {
                d.type = q.integer(0);
                d.city = q.integer(1);
                d.wage = static_cast<int>(q.real(2));
                d.id = q.int64(3);
                d.company = q.integer(4);
            }
            return d;
        };

        // Open demands stop their workplaces, unless the city's government suppresses it.
        const int stopLabels[10] = {0, 147, 148, 149, 150, 151, 152, 137, 154, 0};
        for (std::int64_t row : rowIds("Strike != 0")) {
            Demand d = readDemand(row);
            // A negative value keeps the workplace running. A city that is not in the map does not
            // protect it, unlike in the settled loop, where such a city is skipped.
            auto g = government.find(d.city);
            if (g != government.end() && g->second < 0) continue;
            // Type 9 has no single label: workplace id 5 gets 184 and the others 185. The range
            // test also keeps a bad type from reading outside the array.
            int label = d.type >= 1 && d.type <= 8 ? stopLabels[d.type] : d.id == 5 ? 184 : 185;
            if (d.type == 7) {
                run("UPDATE Marketing SET Moral = 0 WHERE CompanyID = ? AND City = ?", {d.company, d.city});
            } else if (d.type == 8) {
                // Stops all the company's factories in the city, whereas the table's setMorale for
                // kind 8 reaches a single factory. Contract lines keep their morale.
                run("UPDATE CarManufactor SET Moral = 0 WHERE Company_ID = ? AND City_ID = ? AND EngineContract = 0 AND "
                    "ChassisContract = 0 AND GearboxContract = 0", {d.company, d.city});
                run("UPDATE FactoryInfo SET RestoreMoral = 0, APMorale = 0 WHERE Company_ID = ? AND City_ID = ?",
                    {d.company, d.city});
            } else if (const StrikeKind* k = strikeKind(d.type)) {
                runNamed(k->setMorale, {{":V", 0}, {":I", d.id}, {":C", d.company}, {":K", d.city}});
            }
            // The loop accepts any value other than 0; writing 1 lets the lookups in strikePass
            // that ask for Strike = 1 find the row.
            run("UPDATE Strike SET Strike = 1 WHERE IndexID = ?", {row});
            if (d.company == 0)
                insertMemo(5, formatText(word(182), word(label)),
                           formatText(word(183), word(label), getCityNameFromID(d.city)), t, y, 0, "", 0, 0, true, 3);
        }

        // Settled demands in cities of government 0: a wage back below the agreed one costs morale.
        auto settled = rowIds("Strike = 0");
        for (std::int64_t row : settled) {
            Demand d = readDemand(row);
            auto g = government.find(d.city);
            // Goes on for cities that are in the map with a value of 0 or more.
            if (g == government.end() || g->second < 0) continue;
            // 0 also stands for a workplace that was not found, and the test below then makes no
            // cut.
            int w = 0;
            std::string name;
            // Starts as the demand's city; branches and factories replace it with the one read
            // from their own table, and this value is bound to :K.
            int city = d.city;
            // Statements with the marks :I (workplace), :C (company), :K (city).
            std::string cut, recover;
            int headline = 0, body = 0;
            // If several rows match, the last one gives the wage. The name is read from a second
            // column, which the query must then select.
            auto readWage = [&](const std::string& sql, db::Values values, bool withName) {
                for (db::Query q = query(sql, values); q.next();) {
                    w = static_cast<int>(q.real(0));
                    if (withName) name = q.text(1);
                }
            };
            switch (d.type) {
                case 1: {
                    for (db::Query q = query("SELECT Employee_Wage, City_ID FROM BranchInfo WHERE Branch_ID = ?", {d.id});
                         q.next();) {
                        w = static_cast<int>(q.real(0));
                        city = q.integer(1);
                    }
                    name = getCityNameFromID(city);
                    cut = "UPDATE BranchInfo SET Employee_Moral = Employee_Moral - 10 WHERE Branch_ID = :I";
                    recover = "UPDATE BranchInfo SET Employee_Moral = 100 WHERE Branch_ID = :I";
                    headline = 186, body = 187;
                    break;
                }
                case 2: case 3: case 4: case 5: {
                    static const char* tables[] = {"CarInfo", "ChassisInfo", "EngineInfo", "GearboxInfo"};
                    static const char* ids[] = {"Car_ID", "Chassis_ID", "Engine_ID", "Gearbox_ID"};
                    std::string where = std::string(" WHERE ") + ids[d.type - 2] + " = :I";
                    readWage(std::string("SELECT Wages, Name FROM ") + tables[d.type - 2] + where, {d.id}, true);
                    cut = std::string("UPDATE ") + tables[d.type - 2] + " SET Moral = Moral - 10" + where;
                    recover = std::string("UPDATE ") + tables[d.type - 2] + " SET Moral = 100" + where;
                    // Headline and body ids come in pairs: type 2 uses 188 and 189, type 4 uses
                    // 192 and 193.
                    headline = 188 + 2 * (d.type - 2), body = headline + 1;
                    break;
                }
                case 6:
                    readWage("SELECT ADMIN_WAGES FROM CompanyList WHERE ID = ?", {d.id}, false);
                    cut = "UPDATE CompanyList SET ADMIN_MORAL = ADMIN_MORAL - 10 WHERE ID = :I";
                    recover = "UPDATE CompanyList SET ADMIN_MORAL = 100 WHERE ID = :I";
                    headline = 196, body = 197;
                    break;
                case 7: {
                    const std::string where = " WHERE City = :K AND CompanyID = :C";
                    readWage("SELECT Wages FROM Marketing WHERE City = ? AND CompanyID = ?", {d.city, d.company}, false);
                    name = getCityNameFromID(d.city);
                    cut = "UPDATE Marketing SET Moral = Moral - 10" + where;
                    recover = "UPDATE Marketing SET Moral = 100" + where;
                    headline = 198, body = 199;
                    break;
                }
                case 8: {
                    const std::string own = " AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0";
                    city = 0;
                    {
                        // Judges the company by its average wage in the city: lines at 100 and 140
                        // count as 120. AVG returns a row even when no line matches, with nulls in
                        // it, so q.next() does not prove that a factory exists.
                        db::Query q = query("SELECT AVG(Wages), City_ID FROM CarManufactor WHERE Company_ID = ? AND "
                                            "City_ID = ?" + own, {d.company, d.city});
                        if (q.next()) {
                            w = static_cast<int>(q.real(0));
                            city = q.integer(1);
                        }
                    }
                    name = getCityNameFromID(city);
                    cut = "UPDATE CarManufactor SET Moral = Moral - 10 WHERE Company_ID = :C AND City_ID = :K" + own +
                          "; UPDATE FactoryInfo SET RestoreMoral = RestoreMoral - 10, APMorale = APMorale - 10 WHERE "
                          "Company_ID = :C AND City_ID = :K";
                    recover = "UPDATE CarManufactor SET Moral = 100 WHERE Company_ID = :C AND City_ID = :K" + own +
                              "; UPDATE FactoryInfo SET RestoreMoral = 100, APMorale = 100 WHERE Company_ID = :C AND "
                              "City_ID = :K";
                    headline = 200, body = 201;
                    break;
                }
                case 9:
                    readWage("SELECT Wages FROM Researching WHERE Type = ?", {d.id}, false);
                    name = getCityNameFromID(getHQIDFromCompanyID(0));
                    // No recover statement is set for this type, which is why the last branch
                    // tests for an empty one.
                    cut = "UPDATE Researching SET Moral = Moral - 10";
                    headline = 207, body = 201;
                    break;
                default:
                    // Inside the switch, continue acts on the loop over the demands, so an unknown
                    // type skips the cut as well as the memo.
                    continue;
            }
            const db::NamedValues marks = {{":I", d.id}, {":C", d.company}, {":K", city}};
            // With 130 agreed and 125 paid, morale drops by 10 each time this runs until the wage
            // is back. A wage equal to the agreed one counts as kept.
            if (w != 0 && w < d.wage) {
                runNamed(cut, marks);
                if (d.company == 0)
                    insertMemo(5, word(headline), d.type == 6 ? word(body) : formatText(word(body), name), t, y, 0, "", 0,
                               0, true, 2);
            } else if (d.company != 0 && !recover.empty()) {
                // A rival that keeps its word gets full morale back; the player's morale stays as
                // it is.
                runNamed(recover, marks);
            }
        }
        // Without settled demands no morale was cut above, so there is nothing to lift; this
        // leaves the lambda.
        if (settled.empty()) return;
        // A cut of 10 can take morale 5 to -5, which becomes 0 here. Each table that the cuts can
        // touch needs its line in this list.
        for (const char* clamp :
             {"UPDATE BranchInfo SET Employee_Moral = 0 WHERE Employee_Moral < 0", "UPDATE CarInfo SET Moral = 0 WHERE Moral < 0",
              "UPDATE EngineInfo SET Moral = 0 WHERE Moral < 0", "UPDATE ChassisInfo SET Moral = 0 WHERE Moral < 0",
              "UPDATE GearboxInfo SET Moral = 0 WHERE Moral < 0", "UPDATE Researching SET Moral = 0 WHERE Moral < 0",
              "UPDATE CompanyList SET ADMIN_MORAL = 0 WHERE ADMIN_MORAL < 0",
              "UPDATE CarManufactor SET Moral = 0 WHERE Moral < 0", "UPDATE Marketing SET Moral = 0 WHERE Moral < 0",
              "UPDATE FactoryInfo SET RestoreMoral = 0 WHERE RestoreMoral < 0",
              "UPDATE FactoryInfo SET APMorale = 0 WHERE APMorale < 0"})
            st.SqlStatement(clamp);
    });
}
