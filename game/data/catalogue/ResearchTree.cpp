// What the research teams window shows beside the budgets: the next components research
// will open for the player, and the change of a design skill the budgets would bring.
#include <map>

#include "base/TextConversion.h"
#include "data/core/GameData.h"

namespace {

// The row is kind - 1, and getResearchTreeData concatenates the names into its SQL, so they must
// stay fixed table names. Order within a row matters too: when two tables offer a component of the
// same year, the earlier table wins.
const std::vector<const char*> kTreeTables[3] = {
    {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents"},
    {"LayoutComponents", "CylinderComponents", "FuelComponents", "ValveComponents", "InductionComponents"},
    {"GearboxComponents", "GearsComponents", "AddonsComponents"},
};

}  // namespace

std::vector<GameData::ResearchTreeEntry> GameData::getResearchTreeData(int kind, int year, float skill) {
    std::map<int, ResearchTreeEntry> byYear;
    if (kind < 1 || kind > 3) return {};
    const bool ok = guarded("getResearchTreeData", [&] {
        for (const char* table : kTreeTables[kind - 1]) {
            const bool addons = std::string(table) == "AddonsComponents";
            // Add-ons wait for their year alone; the rest for their year or a design skill.
            const std::string sql =
                addons ? std::string("SELECT Picture, Year, 0 FROM ") + table + " WHERE Year > ? ORDER BY Year"
                       : std::string("SELECT Picture, Year, SkillReq FROM ") + table +
                             " WHERE (Year > ? OR SkillReq > ?) AND playerUnlocked = 0 ORDER BY Year, SkillReq";
            // The number of bound values has to match the placeholders of the chosen text: one for
            // add-ons, two for the other tables.
            db::Query q = addons ? query(sql, {year}) : query(sql, {year, sixDecimalValue(skill)});
            while (q.next()) {
                ResearchTreeEntry e{q.text(0), static_cast<int>(q.real(1)), static_cast<float>(q.real(2))};
                // emplace ignores a year already present, so each year shows one component: the
                // lowest SkillReq of the first table that has that year. The map also puts the
                // years in ascending order across tables.
                byYear.emplace(e.year, e);
            }
        }
    });
    std::vector<ResearchTreeEntry> list;
    // After a failed read the entries gathered so far are dropped, so the caller gets an empty
    // list and not a partial one.
    if (!ok) return list;
    for (auto& [y, e] : byYear) list.push_back(e);
    return list;
}

float GameData::getResearchEstimate(int line, int year) {
    // In 1920 n is 23. With fewMoreTurns it is fixed at 123, the value the year 2020 would give.
    const int n = fewMoreTurns ? 123 : year - 1897;
    const double bases[3] = {static_cast<double>(researchBase(800000, n)), static_cast<double>(researchBase(1000000, n)),
                             static_cast<double>(researchBase(800000, n))};
    std::int64_t amounts[4] = {0, 0, 0, 0};
    int locks[4] = {0, 0, 0, 0};
    getResearchTeamAmounts(amounts, locks);
    float factors[3] = {0, 0, 0};
    double skills[3] = {0, 0, 0};
    double recent = 0;
    const bool read = guarded("getResearchEstimate", [&] {
        for (db::Query q = query("SELECT Employees, MaxEmployees, Type, Moral FROM Researching WHERE CompanyID = 0 AND "
                                 "Type != 5");
             q.next();) {
            const int type = static_cast<int>(q.int64(2));
            if (type < 1 || type > 3) continue;
            const double employees = q.real(0), most = q.real(1), morale = q.real(3);
            // With autoHire only morale counts. Otherwise it is scaled by staffing: 30 of 40
            // employees at morale 80 give 0.75 * 0.8 = 0.6. A team with no places keeps factor 0,
            // which avoids the division.
            if (autoHire)
                factors[type - 1] = static_cast<float>(morale / 100);
            else if (most != 0)
                factors[type - 1] = static_cast<float>(employees / most * (morale / 100));
        }
        for (db::Query q = query("SELECT DESIGN_CHASSIS, DESIGN_ENGINE, DESIGN_TRANSMISSION FROM CompanyList WHERE "
                                 "ID = 0");
             q.next();)
            for (int i = 0; i < 3; ++i) skills[i] = q.real(i);
        static const char* const kRecent[3] = {
            "SELECT AVG(Overall) FROM ChassisInfo WHERE YearBuilt >= ?",
            "SELECT AVG(overallRating) FROM EngineInfo WHERE yearbuilt >= ?",
            "SELECT AVG(OverallRating) FROM GearboxInfo WHERE YearBuilt >= ?",
        };
        if (line >= 1 && line <= 3)
            recent = readReal(std::string(kRecent[line - 1]) +
                                  " AND Company_ID = 0 AND Status = 1 AND RebadgeBuyFromCompID = -1 AND "
                                  "RoyalityComp = -1",
                              {year - 5}, 0.0);
    });
    if (!read || line < 1 || line > 3) return 0;
    const double q = static_cast<float>(amounts[line - 1]) / static_cast<float>(bases[line - 1]);
    const double f = factors[line - 1], s = skills[line - 1];
    double r = 0;
    // The first matching case wins. With q = 1, f = 0.6 and s = 50, a recent average of 52 exceeds
    // 51 and gives 0.64; one below 1 gives 0.14; one of 40 gives 0.26. A skill outside every case
    // leaves 0.
    if (recent > 1.02 * s && s < 95.5)
        r = q * 0.65 * f + 0.25;
    else if (recent < 1.0)
        r = q * 0.4 * f - 0.1;
    else if (s > 1.0 && s < 99.0)
        r = q * 0.85 * f - 0.25;
    const float result = static_cast<float>(r);
    // Remainders closer to zero than 0.0001 become exactly 0, so a caller testing the sign sees no
    // change.
    return result > -0.0001 && result < 0.0001 ? 0.0f : result;
}
