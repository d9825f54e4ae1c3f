// Union demands: the industry's periodic benefits and pension demands, rivals adopting
// theirs, the monthly morale cost of unmet demands, demands raised by strikes, and the
// player's negotiations.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/core/GameData.h"

namespace {

// One staff kind: its BenefitsAgreement prefix and its CompanyList column prefix.
struct UnionKind {
    // Prefix of the kind's three BenefitsAgreement columns: DC holds the benefits demand, DB the
    // pension demand and Status is above 0 while a demand is open.
    const char* agreement;
    // Prefix for BenefitsPercent, PENSIONAmount and PENSIONFees in CompanyList. The two prefixes
    // can differ in more than case: research pairs with Engineering.
    const char* company;
};
// Factory, Branch, Engineering, Marketing, Admin.
const UnionKind kKinds[] = {{"factory", "Factory"}, {"branch", "Branch"}, {"research", "Engineering"},
                            {"marketing", "Marketing"}, {"admin", "Admin"}};

// The floor is the least level a demand is measured against or set to; the raise is what staff ask
// on top of a present level.
struct YearTerms {
    float floor, raise;
};

// The floor and raise of a demand: the industry's periodic check, or a strike's.
YearTerms yearTerms(const GameData& gd, int year, bool strike) {
    // Pins the terms alone to 2020. The gates take the year from the caller and still see the
    // calendar year.
    if (gd.fewMoreTurns) year = 2020;
    // Integer division, so the raise moves in five-year steps while the floor grows yearly. For
    // 1950, 51 / 5 gives 10 steps: periodic floor 0.075 and raise 0.04, strike floor 0.45 and
    // raise 0.095.
    const double steps = (year - 1899) / 5;
    return strike ? YearTerms{static_cast<float>((year - 1900) * 0.009), static_cast<float>(steps * 0.0095)}
                  : YearTerms{static_cast<float>((year - 1900) * 0.0015), static_cast<float>(steps * 0.004)};
}

// The draw runs from 0 to 99 inclusive, so the chance is 6% before 1975, 20% through 1994 and 30%
// afterwards.
bool benefitsGate(RandomGenerator& random, int year) {
    const auto r = static_cast<int>(random.nextIntUpTo(99));
    return year < 1975 ? r < 6 : year <= 1994 ? r < 20 : r < 30;
}

// Before 1919 no number is drawn, which leaves the random sequence where it was. Later the chance
// is 60% through 1994, then 16%.
bool pensionGate(RandomGenerator& random, int year) {
    if (year < 1919) return false;
    const auto r = static_cast<int>(random.nextIntUpTo(99));
    return year <= 1994 ? r < 60 : r < 16;
}

// Builds on the company's own setting, not the industry average. With a setting of 0.30 and a
// raise of 0.04 the demand lies between 0.34 and 0.37; 2.0 is the ceiling.
double demandValue(RandomGenerator& random, double setting, float raise) {
    return std::min(2.0, setting + random.nextRealExclusive(0.03) + raise);
}

// Callers parse this text back to a number, so the demands they store are rounded to six decimals.
std::string six(double v) { return fmt::format("{:.6f}", v); }

}  // namespace

void GameData::unionBenefitsChecker() {
    const int year = getCurrentYear(true);
    const YearTerms terms = yearTerms(*this, year, false);
    guarded("unionBenefitsChecker", [&] {
        // Slots 0 to 4 hold the average benefits and 5 to 9 the average pensions, both in kKinds
        // order. The column order of the SELECT has to match.
        double average[10] = {};
        {
            std::string sql = "SELECT ";
            for (int i = 0; i < 10; ++i)
                sql += std::string(i ? ", " : "") + "AVG(" + kKinds[i % 5].company +
                       (i < 5 ? "BenefitsPercent)" : "PENSIONAmount)");
            // AVG over no active company is NULL and is read as 0, which leaves the level to the
            // floor or the raise, whichever is larger.
            db::Query q = query(sql + " FROM CompanyList WHERE ACTIVE = 1");
            if (q.next())
                for (int i = 0; i < 10; ++i) average[i] = q.isNull(i) ? 0 : q.real(i);
        }
        struct Demand {
            std::int64_t company;
            std::string column;
            double value;
        };
        // Demands are gathered first and written once the reading is over, so no SELECT is open
        // while BenefitsAgreement changes.
        std::vector<Demand> demands;
        for (int k = 0; k < 5; ++k) {
            // With an average of 0.30 and the 1950 raise the level is 0.34, and a company below
            // 0.9 x 0.34 = 0.306 is picked. An average of 0.02 gives only 0.06, so the floor of
            // 0.075 applies.
            const double dcLevel = std::max<double>(terms.floor, average[k] + terms.raise);
            const double dbLevel = std::max<double>(terms.floor, average[k + 5] + terms.raise);
            const std::string c = kKinds[k].company;
            // Falling short in either column selects the company, and both gates are then drawn
            // for it. A company with low benefits can therefore also receive a pension demand.
            for (db::Query q = query("SELECT ID, " + c + "BenefitsPercent, " + c + "PENSIONAmount FROM CompanyList "
                                     "WHERE " + c + "BenefitsPercent < ? OR " + c + "PENSIONAmount < ?",
                                     {0.9 * dcLevel, 0.9 * dbLevel});
                 q.next();) {
                // The value is drawn only after its gate passes, so reordering these calls changes
                // the outcome for a given seed.
                if (benefitsGate(*random_, year))
                    demands.push_back({q.int64(0), std::string(kKinds[k].agreement) + "DC",
                                       demandValue(*random_, q.real(1), terms.raise)});
                if (pensionGate(*random_, year))
                    demands.push_back({q.int64(0), std::string(kKinds[k].agreement) + "DB",
                                       demandValue(*random_, q.real(2), terms.raise)});
            }
        }
        db::Savepoint savepoint(*statement_, "unionBenefitsChecker");
        for (const Demand& d : demands) {
            // Makes sure the company has a row, as the UPDATE below would otherwise match nothing.
            // An existing row keeps its other terms.
            run("INSERT OR IGNORE INTO BenefitsAgreement (CompanyID) VALUES (?)", {d.company});
            // Cuts the two-letter DC or DB ending to get the Status prefix: factoryDC becomes
            // factory.
            const std::string kind = d.column.substr(0, d.column.size() - 2);
            run("UPDATE BenefitsAgreement SET " + d.column + " = ?, " + kind + "Status = 1 WHERE CompanyID = ?",
                {std::stod(six(d.value)), d.company});
        }
        savepoint.Release();
    });
}

// Rivals accept without negotiating: their agreement terms are copied into CompanyList and the
// demands closed. Company 0, the player, is left out of both steps.
void GameData::aiUnionBenefits() {
    guarded("aiUnionBenefits", [&] {
        db::Savepoint savepoint(*statement_, "aiUnionBenefits");
        std::string set;
        for (int k = 0; k < 5; ++k) {
            const std::string c = kKinds[k].company, a = kKinds[k].agreement;
            // The fee comes from the pension before the change: an amount going from 0.20 to 0.30
            // sets the fee to 0.02. One open status is enough for the terms of all five kinds to
            // be copied.
            set += (k ? ", " : "") + c + "BenefitsPercent = b." + a + "DC, " + c + "PENSIONAmount = b." + a + "DB, " +
                   c + "PENSIONFees = " + c + "PENSIONAmount * 0.1";
        }
        // Every assignment reads the company's row as it was before the update.
        run("UPDATE CompanyList SET " + set + " FROM (SELECT * FROM BenefitsAgreement) AS b WHERE b.CompanyID = "
            "CompanyList.ID AND b.CompanyID != 0 AND (b.factoryStatus > 0 OR b.branchStatus > 0 OR b.researchStatus > 0 "
            "OR b.marketingStatus > 0 OR b.adminStatus > 0)",
            {});
        // Has to follow the copy, which finds its companies by these statuses; cleared first,
        // nothing would be adopted.
        run("UPDATE BenefitsAgreement SET factoryStatus = 0, branchStatus = 0, researchStatus = 0, marketingStatus = 0, "
            "adminStatus = 0 WHERE CompanyID != 0",
            {});
        savepoint.Release();
    });
}

void GameData::unionBenefitsMoral() {
    guarded("unionBenefitsMoral", [&] {
        db::Savepoint savepoint(*statement_, "unionBenefitsMoral");
        for (int k = 0; k < 5; ++k) {
            const std::string a = kKinds[k].agreement, c = kKinds[k].company;
            // The list is complete before any morale changes, because the administration case
            // updates CompanyList, which this query joins.
            std::vector<std::int64_t> unmet;
            // The margin of 0.001 absorbs rounding: against a demand of 0.30, a setting of 0.2995
            // counts as met and 0.298 does not. Terms whose status is 0 cost nothing.
            for (db::Query q = query("SELECT b.CompanyID FROM BenefitsAgreement b JOIN CompanyList l ON l.ID = "
                                     "b.CompanyID WHERE b." + a + "Status > 0 AND (l." + c + "BenefitsPercent < b." + a +
                                     "DC - 0.001 OR l." + c + "PENSIONAmount < b." + a + "DB - 0.001)");
                 q.next();)
                unmet.push_back(q.int64(0));
            for (std::int64_t company : unmet) {
                // Stays null for a rival's engineers, which skips the follow-up check after the
                // switch.
                const char* below80 = nullptr;
                switch (k) {
                case 0:
                    run("UPDATE CarManufactor SET Moral = Moral - 2 WHERE Company_ID = ?", {company});
                    // These two factory values fall as well, but only the morale of the lines
                    // decides the follow-up.
                    run("UPDATE FactoryInfo SET RestoreMoral = RestoreMoral - 2, APMorale = APMorale - 2 WHERE "
                        "Company_ID = ?", {company});
                    below80 = "SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 0 AND Moral < 80";
                    break;
                case 1:
                    run("UPDATE BranchInfo SET Employee_Moral = Employee_Moral - 2 WHERE Company_ID = ?", {company});
                    // Counted after the deduction, so 81 drops to 79 and triggers while 82 stops
                    // at 80. Rows already below 80 count too, so the follow-up can return every
                    // month the demand stays unmet.
                    below80 = "SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND Employee_Moral < 80";
                    break;
                case 2:
                    if (company != 0) break;  // rivals' engineers cost no morale
                    // The four design tables lose morale only on projects in progress that have
                    // engineers. Research programmes have no such filter, and they alone are
                    // counted for the follow-up.
                    run("UPDATE CarInfo SET Moral = Moral - 2 WHERE Company_ID = 0 AND Status = 1 AND Completion_Time > 0 "
                        "AND Engineers > 0", {});
                    run("UPDATE EngineInfo SET Moral = Moral - 2 WHERE Company_ID = 0 AND Status = 1 AND finDate > 0 AND "
                        "Engineers > 0", {});
                    run("UPDATE ChassisInfo SET Moral = Moral - 2 WHERE Company_ID = 0 AND Status = 1 AND Finished_Turns > "
                        "0 AND Engineers > 0", {});
                    run("UPDATE GearboxInfo SET Moral = Moral - 2 WHERE Company_ID = 0 AND Status = 1 AND Finish_Turns > 0 "
                        "AND Engineers > 0", {});
                    run("UPDATE Researching SET Moral = Moral - 2 WHERE CompanyID = 0", {});
                    below80 = "SELECT COUNT(*) FROM Researching WHERE CompanyID = 0 AND Moral < 80";
                    break;
                case 3:
                    run("UPDATE Marketing SET Moral = Moral - 2 WHERE CompanyID = ?", {company});
                    below80 = "SELECT COUNT(*) FROM Marketing WHERE CompanyID = 0 AND Moral < 80";
                    break;
                case 4:
                    run("UPDATE CompanyList SET ADMIN_MORAL = ADMIN_MORAL - 2 WHERE ID = ?", {company});
                    below80 = "SELECT COUNT(*) FROM CompanyList WHERE ID = 0 AND ADMIN_MORAL < 80";
                    break;
                }
                // At most one follow-up a kind and month: a company appears once in a kind's list.
                // The follow-ups 5 to 9 are the factory, branch, engineering, marketing and
                // administration demands, in the order of the kinds here.
                if (company == 0 && below80 && readInt64(below80, {}, 0) > 0)
                    generateSecondaryAction(5 + k, ActionResultRecord{});
            }
        }
        // Deductions may go below zero, for example 1 - 2 = -1, so one pass at the end lifts every
        // negative morale to 0, whichever company owns it.
        run("UPDATE CarManufactor SET Moral = 0 WHERE Moral < 0", {});
        run("UPDATE BranchInfo SET Employee_Moral = 0 WHERE Employee_Moral < 0", {});
        for (const char* table : {"CarInfo", "EngineInfo", "ChassisInfo", "GearboxInfo", "Researching", "Marketing"})
            run(std::string("UPDATE ") + table + " SET Moral = 0 WHERE Moral < 0", {});
        run("UPDATE CompanyList SET ADMIN_MORAL = 0 WHERE ADMIN_MORAL < 0", {});
        run("UPDATE FactoryInfo SET RestoreMoral = 0 WHERE RestoreMoral < 0", {});
        run("UPDATE FactoryInfo SET APMorale = 0 WHERE APMorale < 0", {});
        savepoint.Release();
    });
}

// Raises demands for one company and kind from its own settings, without comparing them with the
// industry. A kind outside 1 to 5 does nothing.
void GameData::strikeBenefitsChecker(int company, int staffKind) {
    // The strike order of kinds: 1 Branch, 2 Engineering, 3 Admin, 4 Marketing, 5 Factory.
    static const int kByStrike[] = {1, 2, 4, 3, 0};
    if (staffKind < 1 || staffKind > 5) return;
    // Translates the strike order into a kKinds index: 3 gives 4, administration, and 5 gives 0,
    // factory.
    const int k = kByStrike[staffKind - 1];
    const int year = getCurrentYear(true);
    const YearTerms terms = yearTerms(*this, year, true);
    guarded("\nException Occured strikeBenefitsChecker \n", [&] {
        // Without such staff no demand is raised. Branches and factories are judged by the sites
        // existing, not by their workers, and a rival is taken to have engineers.
        bool has = false;
        switch (k) {
        case 1: has = readInt64("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = ?", {company}, 0) > 0; break;
        case 2:
            has = company != 0 ||
                  readInt64("SELECT COUNT(*) FROM Researching WHERE CompanyID = 0 AND Employees > 0", {}, 0) > 0;
            break;
        case 4: has = readInt64("SELECT COUNT(*) FROM CompanyList WHERE ID = ? AND ADMIN_EMPS != 0", {company}, 0) > 0; break;
        case 3:
            has = readInt64("SELECT COUNT(*) FROM Marketing WHERE CompanyID = ? AND Employees > 0", {company}, 0) > 0;
            break;
        case 0: has = readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ?", {company}, 0) > 0; break;
        }
        if (!has) return;
        const std::string a = kKinds[k].agreement, c = kKinds[k].company;
        // A company without a row keeps these zeros, so its demand starts from the floor or the
        // raise.
        double benefits = 0, pension = 0;
        for (db::Query q = query("SELECT " + c + "BenefitsPercent, " + c + "PENSIONAmount FROM CompanyList WHERE ID = ?",
                                 {company});
             q.next();) {
            benefits = q.real(0);
            pension = q.real(1);
        }
        auto demand = [&](const std::string& column, double setting) {
            // Unlike the periodic check, the floor bounds the demand itself. In 1950 a setting of
            // 0.30 yields at most 0.425 and is lifted to 0.45, while 0.40 yields 0.495 to 0.525.
            const double v = std::max<double>(terms.floor, demandValue(*random_, setting, terms.raise));
            run("INSERT OR IGNORE INTO BenefitsAgreement (CompanyID) VALUES (?)", {company});
            run("UPDATE BenefitsAgreement SET " + a + column + " = ?, " + a + "Status = 1 WHERE CompanyID = ?",
                {std::stod(six(v)), company});
        };
        // The gates are drawn separately, so a strike may bring both demands, one or none.
        if (benefitsGate(*random_, year)) demand("DC", benefits);
        if (pensionGate(*random_, year)) demand("DB", pension);
    });
}

// Closes a demand of the player and records the given terms; with status 0 it no longer costs
// morale. Kinds count from 1 in kKinds order, unlike the strike order. Without a row for company 0
// nothing is stored.
void GameData::resetUnionDemands(int kind, float demandDC, float demandDB) {
    if (kind < 1 || kind > 5) return;
    const std::string a = kKinds[kind - 1].agreement;
    guarded("resetUnionDemands", [&] {
        run("UPDATE BenefitsAgreement SET " + a + "Status = 0, " + a + "DC = ?, " + a + "DB = ? WHERE CompanyID = 0",
            {std::stod(six(demandDC)), std::stod(six(demandDB))});
    });
}

// Kinds count from 0 here. The demands handed back are the full stored ones, while the offer is
// judged against reduced copies. Without an agreement row the caller's own values are used.
bool GameData::unionBenefitApeasement(int kind, float offerBenefits, float offerPension, float offerFee,
                                      float& demandDC, float& demandDB) {
    if (kind < 0 || kind > 4) return false;
    const std::string a = kKinds[kind].agreement;
    bool appeased = false;
    guarded("Exception Occured unionBenefitApeasement.\n", [&] {
        for (db::Query q = query("SELECT " + a + "DC, " + a + "DB FROM BenefitsAgreement WHERE CompanyID = 0"); q.next();) {
            demandDC = static_cast<float>(q.real(0));
            demandDB = static_cast<float>(q.real(1));
        }
        double d = demandDC, p = demandDB;
        // Income against 110% of expenses since the last five calendar years began: in 1950 this
        // covers 1946 to 1950. Equal income and expenses give about 0.909.
        double q = readReal("SELECT TOTAL(Income * 1.0) / TOTAL(Expenses * 1.1) FROM YearlyFiscalsBreakdown WHERE "
                            "CompanyID = 0 AND Year > ?",
                            {getCurrentYear(true) - 5}, 0.0);
        q = std::min(1.0, std::max(0.85, q));
        const double skill = readReal("SELECT SKILL_ADMIN FROM CompanyList WHERE ID = 0", {}, 100.0);
        // Skill 50 gives 0.1. This share lowers the demand factor and also the part of the fee
        // that counts below.
        const double m = skill / 100.0 * 0.2;
        if (skill > 0) q -= m;
        if (q < 1) {
            // Skill 100 takes the lowest ratio from 0.85 to exactly 0.65, so this bound only
            // matters above that. At 0.909 and skill 50 the factor is 0.809, and a demand of 0.30
            // is met by about 0.243.
            q = std::max(0.65, q);
            d *= q;
            p *= q;
        }
        // The offered pension has to cover the fee as well: with a reduced demand of 0.20, a fee
        // of 0.05 and skill 50 it needs 0.9 x 0.05 + 0.20 = 0.245.
        const double neededPension = skill > 0 ? (1 - m) * offerFee + p : p + offerFee;
        appeased = offerBenefits >= d && offerPension >= neededPension;
    });
    return appeased;
}

int GameData::getStrikingWage(int kind, int cityId) {
    // Strike types in kKinds order. Engineering spans five types, the four design teams and
    // research.
    static const char* const kTypes[] = {"Type = 8", "Type = 1", "Type IN (2, 3, 4, 5, 9)", "Type = 7", "Type = 6"};
    if (kind < 1 || kind > 5) return 0;
    int wage = 0;
    guarded("Exception Occured getStrikingWage.\n", [&] {
        // MAX reduces the five engineering types to the highest wage asked. It returns a NULL row
        // when none match, hence the null check below; for other kinds no row leaves the wage at
        // 0.
        const std::string pick = kind == 3 ? "MAX(ReqWage)" : "ReqWage";
        for (db::Query q = query("SELECT " + pick + " FROM Strike WHERE " + kTypes[kind - 1] +
                                     " AND CityID = ? AND CompanyID = 0",
                                 {cityId});
             q.next();)
            wage = q.isNull(0) ? 0 : q.integer(0);
    });
    return wage;
}
