// Major strikes: one whole kind of a company's staff stops for three to six months, with
// the morale halved, until the queued end settles the wage demands and restores morale.
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// One staff kind: the morale it halves at the start, its units at the end (id, wage, city)
// and how each unit's morale returns to 100; ":c" is the company, ":u" the unit.
struct StaffKind {
    // Several kinds may share one text: kinds 2 to 5 and kind 9 use 101, so the messages name them
    // alike.
    int textId;
    // A list because kind 8 keeps its morale in two tables; each statement is given the company
    // alone.
    std::vector<const char*> halve;
    // The columns are read by position as id, wage and city. Kinds whose table gives no city take
    // the company's HQ_ID instead.
    const char* units;
    // Runs once for each unit found, so a company with no units restores nothing. Kinds 6, 7 and 8
    // filter by company alone, and a repeat just sets 100 again.
    const char* restore;
};

// A kind's number is its place in the table counted from 1, and it is also stored in Strike and
// DelayedActions, so reordering the entries would change what saved rows mean. Other numbers give
// null.
const StaffKind* staffKind(int kind) {
    static const StaffKind kinds[] = {
        {100, {"UPDATE BranchInfo SET Employee_Moral = Employee_Moral * 0.5 WHERE Company_ID = :c"},
         "SELECT Branch_ID, Employee_Wage, City_ID FROM BranchInfo WHERE Company_ID = :c",
         "UPDATE BranchInfo SET Employee_Moral = 100 WHERE Branch_ID = :u"},
        {101, {"UPDATE CarInfo SET Moral = Moral * 0.5 WHERE Company_ID = :c"},
         "SELECT Car_ID, Wages, (SELECT HQ_ID FROM CompanyList WHERE ID = :c) FROM CarInfo WHERE Company_ID = :c",
         "UPDATE CarInfo SET Moral = 100 WHERE Car_ID = :u"},
        {101, {"UPDATE ChassisInfo SET Moral = Moral * 0.5 WHERE Company_ID = :c"},
         "SELECT Chassis_ID, Wages, (SELECT HQ_ID FROM CompanyList WHERE ID = :c) FROM ChassisInfo WHERE Company_ID = :c",
         "UPDATE ChassisInfo SET Moral = 100 WHERE Chassis_ID = :u"},
        {101, {"UPDATE EngineInfo SET Moral = Moral * 0.5 WHERE Company_ID = :c"},
         "SELECT Engine_ID, Wages, (SELECT HQ_ID FROM CompanyList WHERE ID = :c) FROM EngineInfo WHERE Company_ID = :c",
         "UPDATE EngineInfo SET Moral = 100 WHERE Engine_ID = :u"},
        {101, {"UPDATE GearboxInfo SET Moral = Moral * 0.5 WHERE Company_ID = :c"},
         "SELECT Gearbox_ID, Wages, (SELECT HQ_ID FROM CompanyList WHERE ID = :c) FROM GearboxInfo WHERE Company_ID = :c",
         "UPDATE GearboxInfo SET Moral = 100 WHERE Gearbox_ID = :u"},
        {103, {"UPDATE CompanyList SET ADMIN_MORAL = ADMIN_MORAL * 0.5 WHERE ID = :c"},
         "SELECT ID, ADMIN_WAGES, HQ_ID FROM CompanyList WHERE ID = :c",
         "UPDATE CompanyList SET ADMIN_MORAL = 100 WHERE ID = :c"},
        {102, {"UPDATE Marketing SET Moral = Moral * 0.5 WHERE CompanyID = :c"},
         "SELECT IndexID, Wages, City FROM Marketing WHERE CompanyID = :c",
         "UPDATE Marketing SET Moral = 100 WHERE CompanyID = :c"},
        {99,
         {"UPDATE CarManufactor SET Moral = Moral * 0.5 WHERE Company_ID = :c",
          "UPDATE FactoryInfo SET RestoreMoral = RestoreMoral * 0.5, APMorale = APMorale * 0.5 WHERE Company_ID = :c"},
         "SELECT DISTINCT Factory_ID, Wages, City_ID FROM CarManufactor WHERE Company_ID = :c",
         "UPDATE CarManufactor SET Moral = 100 WHERE Company_ID = :c; UPDATE FactoryInfo SET RestoreMoral = 100, "
         "APMorale = 100 WHERE Company_ID = :c"},
        {101, {"UPDATE Researching SET Moral = Moral * 0.5 WHERE CompanyID = :c"},
         "SELECT Type, Wages, (SELECT HQ_ID FROM CompanyList WHERE ID = :c) FROM Researching WHERE CompanyID = :c",
         "UPDATE Researching SET Moral = 100 WHERE CompanyID = :c AND Type = :u"},
    };
    // Kind 1 reads kinds[0] and kind 9 kinds[8]; the upper bound must follow the table's length.
    return kind >= 1 && kind <= 9 ? &kinds[kind - 1] : nullptr;
}

}  // namespace

// An unknown kind halves no morale and has an empty name in the memo, but its strike, delayed end
// and news are still written.
void GameData::startMajorStrike(int kind, int company) {
    const StaffKind* staff = staffKind(kind);
    const std::string kindText = staff ? word(staff->textId) : std::string();
    // This one row stands for the whole kind: unit, city and wage are -1, and Strike is 1, where
    // the per-unit rows of clearMajorStrike have 0.
    run("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES ((SELECT "
        "IFNULL(MAX(IndexID), 0) + 1 FROM Strike), ?, -1, ?, -1, -1, 1)",
        {kind, company});
    if (staff)
        for (const char* sql : staff->halve) runNamed(sql, {{":c", company}});

    // The end is the current turn plus 3 plus the draw. From turn 11 with a draw of 0 the sum is
    // 14, which becomes month 2 of the next year.
    int month = static_cast<int>(random_->nextIntUpTo(3)) + getCurrentTurn(true) + 3, year = getCurrentYear(true);
    if (month > 12) {
        month -= 12;
        ++year;
    }
    double lobbying = static_cast<double>(readInt64("SELECT EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = ?",
                                                    {company}, 0));
    // The part of the full lobbying cost that the company spends, capped at 1; more lobbying
    // narrows the range of the wage demand.
    double q = std::min(1.0, lobbying / getLobbyingCost(company));
    // With q at 0.5 the draw is bounded by 0.1, so the factor lies between 1.1 and 1.2; with no
    // lobbying it can near 1.3.
    float factor = static_cast<float>(random_->nextRealExclusive((1 - q) * 0.2) + 1.1);
    // The whole percent for the memo, cut and not rounded: a factor of 1.257 shows 25.
    int rise = static_cast<int>((factor - 1.0) * 100);
    // The row keeps what clearMajorStrike takes as parameters: the kind in Action, the company in
    // CompanyID and the factor as text in OtherInfo.
    run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, MemoHeader, MemoBody, MemoImportant, "
        "MemoType, News, NewsHeader, NewsBody, NewsImportant, NewsImage, CompanyID, OtherInfo, Costs, MonthlyCosts) "
        "VALUES ((SELECT IFNULL(MAX(IndexID), 0) + 1 FROM DelayedActions), 'MajorStrike', ?, ?, ?, 1, ?, ?, 3, 0, 0, "
        "'', '', 0, '', ?, ?, 0, 0)",
        {month, year, kind, word(14675), formatText(word(14676), kindText, rise), company, floatToString(factor)});

    // The unit is the striking kind.
    generateSecondaryAction(12, unplacedActionResult(kind));
    std::string name = getCompanyNameByID(company);
    // The news item is given the strike's end month and year, not the current ones.
    addNewsItem(month, year, 1, formatText(word(14692), name), formatText(word(14691), name), "Striking.jpg");
}

// Company comes before kind here, the reverse of startMajorStrike; both are int, so swapped
// arguments would compile.
void GameData::clearMajorStrike(int company, int kind, float factor) {
    guarded("Exception Occured clearMajorStrike.\n", [&] {
        const StaffKind* staff = staffKind(kind);
        // Must come before the inserts below, whose rows have the same type and company and would
        // be deleted too.
        run("DELETE FROM Strike WHERE Type = ? AND CompanyID = ?", {kind, company});
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM Strike", {}, 0) + 1;
        if (staff) {
            struct Unit {
                std::int64_t id;
                double wage;
                std::int64_t city;
            };
            std::vector<Unit> units;
            // The units are all read before any write, since the loop below updates the tables
            // this query reads.
            for (db::Query q = queryNamed(staff->units, {{":c", company}}); q.next();)
                units.push_back({q.int64(0), q.real(1), q.int64(2)});
            for (const Unit& u : units) {
                // The wage asked is the present one times the factor, with the fraction cut: 1001
                // at 1.25 gives 1251.
                run("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
                    "(?, ?, ?, ?, ?, ?, 0)",
                    {next++, kind, u.id, company, u.city,
                     static_cast<std::int64_t>(static_cast<float>(u.wage) * factor)});
                runNamed(staff->restore, {{":c", company}, {":u", u.id}});
            }
        }
        const std::string kindText = staff ? word(staff->textId) : std::string();
        // Only the first choice carries text and it is already chosen; the other three are -1 and
        // blank.
        run("INSERT INTO ActionChoices (IndexID, Year, Turn, CompID, UnitID, Location, Type, DataOne, DataTwo, "
            "DataThree, DataFour, DataFive, ChosenChoice, ChoiceOne, ChoiceOneHead, ChoiceOneDesc, ChoiceTwo, "
            "ChoiceTwoHead, ChoiceTwoDesc, ChoiceThree, ChoiceThreeHead, ChoiceThreeDesc, ChoiceFour, ChoiceFourHead, "
            "ChoiceFourDesc, ActionDesc, New, TurnTicker) VALUES ((SELECT IFNULL(MAX(IndexID), 0) + 1 FROM "
            "ActionChoices), ?, ?, ?, '', 0, 0, '', '', '', '', '', 1, 987988, ?, ?, -1, '', '', -1, '', '', -1, '', '', "
            "?, 1, 1)",
            {getCurrentYear(true), getCurrentTurn(true), company, word(291), word(14693),
             formatText(word(14694), kindText, static_cast<int>((factor - 1) * 100))});
    });
}
