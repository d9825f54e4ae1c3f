// Union demands: the industry check, rivals adopting demands, the monthly morale cost of
// unmet demands, strikes raising demands, and the player's negotiation.
#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "core/RandomGenerator.h"
#include "data/testing/DesignTeams.h"
#include "data/testing/MarketWorld.h"

namespace {

const char* const kAgreement[] = {"factory", "branch", "research", "marketing", "admin"};
const char* const kCompany[] = {"Factory", "Branch", "Engineering", "Marketing", "Admin"};

class Unions : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        std::string set;
        for (const char* k : kCompany)
            set += std::string(set.empty() ? "" : ", ") + k + "BenefitsPercent = 0.05, " + k + "PENSIONAmount = 0.05";
        sql("UPDATE CompanyList SET " + set);
    }
    static double six(double v) { return std::stod(fmt::format("{:.6f}", v)); }
    // A seed on which a strike's demand passes both gates of 1950: benefits (a draw of 0..99
    // below 6), then, after the benefits' own draw, pensions (below 60).
    static std::uint32_t seedPassingBothGates() {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            const bool dc = probe.nextIntUpTo(99) < 6;
            probe.nextRealExclusive(0.03);
            if (dc && probe.nextIntUpTo(99) < 60) return seed;
        }
    }
};

TEST_F(Unions, TheIndustryCheckAsksLaggardsForTheLevelPlusARaise) {
    // Both companies at 0.05 lie below 0.9 x max(floor, 0.05 + raise) in every year below. A third
    // company, inactive and generous, is not asked. Each laggard's benefit and pension are asked for
    // when a draw from 0..99 falls below the year's bound (no pension draw before 1919).
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, FactoryBenefitsPercent, BranchBenefitsPercent, "
        "EngineeringBenefitsPercent, MarketingBenefitsPercent, AdminBenefitsPercent, FactoryPENSIONAmount, "
        "BranchPENSIONAmount, EngineeringPENSIONAmount, MarketingPENSIONAmount, AdminPENSIONAmount) VALUES "
        "(2, 'Generous', 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)");
    struct Year {
        int year;
        double raise;              // (year - 1899) div 5 x 0.004
        std::uint32_t benefitBelow, pensionBelow;  // pension 0: not drawn
        int hundred = 0;  // 16: a benefits draw, 32: a pension draw that 0..100 would give as 100
    } years[] = {
        {1918, 3 * 0.004, 6, 0, 16},  // floor 18 x 0.0015 = 0.027 below 0.05 + 0.012
        {1919, 4 * 0.004, 6, 60, 32},
        {1950, 10 * 0.004, 6, 60},   // floor 50 x 0.0015 = 0.075 below 0.09
        {1974, 15 * 0.004, 6, 60},   // floor 74 x 0.0015 = 0.111 above 0.11: 0.9 x 0.111 is still above 0.05
        {1975, 15 * 0.004, 20, 60},
        {1994, 19 * 0.004, 20, 60},
        {1995, 19 * 0.004, 30, 16},
    };
    for (const Year& y : years) {
        SCOPED_TRACE(y.year);
        sql("DELETE FROM BenefitsAgreement");
        gd->currentYear = y.year;
        const float raise = static_cast<float>(y.raise);
        // The draws of one check; `edges` collects whether a draw sat on a bound (bound - 1 asks, bound does
        // not), and whether a gate's draw of 0..100 would have given 100.
        auto check = [&](RandomGenerator& g, std::map<std::string, double>& out, int& edges) {
            edges = 0;
            for (const char* kind : kAgreement)
                for (int company : {0, 1}) {
                    if (RandomGenerator wider = g; wider.nextIntUpTo(100) == 100) edges |= 16;
                    const std::uint32_t b = g.nextIntUpTo(99);
                    if (b == y.benefitBelow) edges |= 1;
                    if (b + 1 == y.benefitBelow) edges |= 2;
                    if (b < y.benefitBelow)
                        out[std::to_string(company) + kind + "DC"] = six(0.05 + g.nextRealExclusive(0.03) + raise);
                    if (!y.pensionBelow) continue;
                    if (RandomGenerator wider = g; wider.nextIntUpTo(100) == 100) edges |= 32;
                    const std::uint32_t p = g.nextIntUpTo(99);
                    if (p == y.pensionBelow) edges |= 4;
                    if (p + 1 == y.pensionBelow) edges |= 8;
                    if (p < y.pensionBelow)
                        out[std::to_string(company) + kind + "DB"] = six(0.05 + g.nextRealExclusive(0.03) + raise);
                }
        };
        // A seed whose draws sit on both sides of each bound (and where the year asks it, one whose
        // gate draw 0..99 takes again where 0..100 would stop at 100, so the gate's range is held too).
        const int wanted = (y.pensionBelow ? 15 : 3) | y.hundred;
        std::uint32_t seed = 1;
        for (int edges = 0;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            std::map<std::string, double> unused;
            check(probe, unused, edges);
            if ((edges & wanted) == wanted) break;
        }
        gd->random().seed(seed);
        RandomGenerator copy = gd->random();
        std::map<std::string, double> expected;
        int edges = 0;
        check(copy, expected, edges);
        gd->unionBenefitsChecker();
        EXPECT_EQ(gd->random().nextInt(), copy.nextInt());
        std::map<std::string, double> stored;
        for (int company : {0, 1, 2})
            for (const char* kind : kAgreement)
                for (const char* part : {"DC", "DB"}) {
                    const std::string v = value(std::string("SELECT ") + kind + part + " FROM BenefitsAgreement WHERE "
                                                "CompanyID = " + std::to_string(company));
                    if (v != "<none>" && std::stod(v) != 0) {
                        stored[std::to_string(company) + kind + part] = std::stod(v);
                        EXPECT_EQ(value(std::string("SELECT ") + kind + "Status FROM BenefitsAgreement WHERE "
                                        "CompanyID = " + std::to_string(company)),
                                  "1");
                    }
                }
        EXPECT_EQ(stored, expected);
    }
}

TEST_F(Unions, TheFloorSetsTheIndustryLevelWhenTheAverageLagsAndOnlyCompaniesUnderNineTenthsAreAsked) {
    // 2000: floor 100 x 0.0015 = 0.15, raise (101 div 5) x 0.004 = 0.08. The two active companies
    // offer nothing, so every level is max(0.15, 0 + 0.08) = 0.15 and a company is asked below
    // 0.9 x 0.15 = 0.135. Inactive companies are asked but not averaged: 2 and 4 sit just under the
    // bar in benefits and in pension, 3 and 5 just over it, 6 and 7 on it.
    gd->currentYear = 2000;
    std::string zero;
    for (const char* k : kCompany)
        zero += std::string(zero.empty() ? "" : ", ") + k + "BenefitsPercent = 0, " + k + "PENSIONAmount = 0";
    sql("UPDATE CompanyList SET " + zero);
    struct Laggard {
        int id;
        double benefits, pension;
    } companies[] = {{2, 0.134, 1.0}, {3, 0.136, 1.0}, {4, 1.0, 0.134}, {5, 1.0, 0.136}};
    for (const Laggard& c : companies) {
        std::string columns = "ID, COMPANY_NAME, ACTIVE", values = std::to_string(c.id) + ", 'Idle', 0";
        for (const char* k : kCompany) {
            columns += std::string(", ") + k + "BenefitsPercent, " + k + "PENSIONAmount";
            values += ", " + std::to_string(c.benefits) + ", " + std::to_string(c.pension);
        }
        sql("INSERT INTO CompanyList (" + columns + ") VALUES (" + values + ")");
    }
    // 6 and 7 sit exactly on the bar, 0.9 x the floor kept as a float: "below" leaves them unasked.
    const double bar = 0.9 * static_cast<double>(static_cast<float>(100 * 0.0015));
    for (const auto& [id, benefits, pension] : {std::tuple{6, bar, 1.0}, {7, 1.0, bar}}) {
        std::string columns = "ID, COMPANY_NAME, ACTIVE", values = "?, 'Idle', 0";
        for (const char* k : kCompany) {
            columns += std::string(", ") + k + "BenefitsPercent, " + k + "PENSIONAmount";
            values += ", ?, ?";
        }
        gd->statement().Prepare("INSERT INTO CompanyList (" + columns + ") VALUES (" + values + ")");
        gd->statement().BindInt(1, id);
        for (int i = 0; i < 5; ++i) {
            gd->statement().BindDouble(2 + 2 * i, benefits);
            gd->statement().BindDouble(3 + 2 * i, pension);
        }
        gd->statement().ExecuteAndFree();
    }
    // The companies asked, in table order for each kind: 0, 1, 2 and 4. From 1995 a benefit is
    // asked for on a draw below 30, a pension below 16.
    RandomGenerator copy = gd->random();
    std::map<std::string, double> expected;
    for (const char* kind : kAgreement)
        for (const Laggard& c : {Laggard{0, 0, 0}, Laggard{1, 0, 0}, companies[0], companies[2]}) {
            const std::string at = std::to_string(c.id) + kind;
            if (copy.nextIntUpTo(99) < 30) expected[at + "DC"] = six(c.benefits + copy.nextRealExclusive(0.03) + 0.08f);
            if (copy.nextIntUpTo(99) < 16) expected[at + "DB"] = six(c.pension + copy.nextRealExclusive(0.03) + 0.08f);
        }
    gd->unionBenefitsChecker();
    EXPECT_EQ(gd->random().nextInt(), copy.nextInt()) << "the draws of exactly the companies asked";
    std::map<std::string, double> stored;
    for (int company = 0; company <= 7; ++company)
        for (const char* kind : kAgreement)
            for (const char* part : {"DC", "DB"}) {
                const std::string v = value(std::string("SELECT ") + kind + part +
                                            " FROM BenefitsAgreement WHERE CompanyID = " + std::to_string(company));
                if (v != "<none>" && std::stod(v) != 0) stored[std::to_string(company) + kind + part] = std::stod(v);
            }
    EXPECT_EQ(stored, expected);
}

// Each setting is judged against the industry's average of that same setting. In 2000 (floor 0.15,
// raise 0.08) the two active companies offer one kind benefits 0.2 and a pension 1.0, every other kind
// 1.0 and 1.0: that kind's benefits bar is 0.9 x max(0.15, 0.28) = 0.252 and its pension bar
// 0.9 x 1.08 = 0.972, every other bar 0.972. Both active companies lag on the kind's benefits; an
// inactive company at benefits 1.0 and pension 0.9 lags on the pension alone, and is asked too
// (1.0 against a bar of 0.252 would not be). Nothing else lags.
TEST_F(Unions, EachSettingIsJudgedAgainstItsOwnIndustryAverage) {
    gd->currentYear = 2000;
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE) VALUES (2, 'Idle', 0)");
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kCompany[kind]);
        sql("DELETE FROM BenefitsAgreement");
        std::string all;
        for (const char* k : kCompany)
            all += std::string(all.empty() ? "" : ", ") + k + "BenefitsPercent = 1.0, " + k + "PENSIONAmount = 1.0";
        sql("UPDATE CompanyList SET " + all);
        const std::string c = kCompany[kind];
        sql("UPDATE CompanyList SET " + c + "BenefitsPercent = 0.2 WHERE ID IN (0, 1)");
        sql("UPDATE CompanyList SET " + c + "PENSIONAmount = 0.9 WHERE ID = 2");
        RandomGenerator copy = gd->random();
        std::map<std::string, double> expected;
        for (const auto& [id, benefits, pension] : {std::tuple{0, 0.2, 1.0}, {1, 0.2, 1.0}, {2, 1.0, 0.9}}) {
            const std::string at = std::to_string(id) + kAgreement[kind];
            if (copy.nextIntUpTo(99) < 30) expected[at + "DC"] = six(benefits + copy.nextRealExclusive(0.03) + 0.08f);
            if (copy.nextIntUpTo(99) < 16) expected[at + "DB"] = six(pension + copy.nextRealExclusive(0.03) + 0.08f);
        }
        gd->unionBenefitsChecker();
        EXPECT_EQ(gd->random().nextInt(), copy.nextInt()) << "the draws of exactly the companies asked";
        std::map<std::string, double> stored;
        for (int company = 0; company <= 2; ++company)
            for (const char* k : kAgreement)
                for (const char* part : {"DC", "DB"}) {
                    const std::string v = value(std::string("SELECT ") + k + part +
                                                " FROM BenefitsAgreement WHERE CompanyID = " + std::to_string(company));
                    if (v != "<none>" && std::stod(v) != 0) stored[std::to_string(company) + k + part] = std::stod(v);
                }
        EXPECT_EQ(stored, expected);
    }
}

TEST_F(Unions, RivalsAdoptTheirOpenAgreementWhole) {
    sql("UPDATE CompanyList SET FactoryPENSIONAmount = 0.5, BranchBenefitsPercent = 0.4 WHERE ID = 1");
    sql("INSERT INTO BenefitsAgreement (CompanyID, factoryDC, factoryDB, factoryStatus) VALUES (1, 0.3, 0.2, 1), "
        "(0, 0.7, 0.7, 1)");
    gd->aiUnionBenefits();
    // Every kind adopted, zeros included; fees from the pension before the update: 0.5 x 0.1.
    EXPECT_EQ(value("SELECT FactoryBenefitsPercent || ' ' || FactoryPENSIONAmount || ' ' || FactoryPENSIONFees || ' ' "
                    "|| BranchBenefitsPercent || ' ' || BranchPENSIONFees FROM CompanyList WHERE ID = 1"),
              "0.3 0.2 0.05 0.0 0.005");
    EXPECT_EQ(value("SELECT factoryStatus FROM BenefitsAgreement WHERE CompanyID = 1"), "0");
    // The player's demand is the player's to answer.
    EXPECT_EQ(value("SELECT factoryStatus FROM BenefitsAgreement WHERE CompanyID = 0"), "1");
    EXPECT_EQ(value("SELECT FactoryBenefitsPercent FROM CompanyList WHERE ID = 0"), "0.05");
}

TEST_F(Unions, UnmetDemandsCostMoraleEachMonth) {
    line(1, 0, 1, 1, 1, 0);  // morale 90
    line(2, 1, 2, 1, 1, 0);
    branch(1, 1, 1);
    sql("UPDATE BranchInfo SET Employee_Moral = 1");
    car(1, 1, 50, 100);
    sql("UPDATE CarInfo SET Completion_Time = 3, Engineers = 5, Moral = 50");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 70, 70)");
    // The player's factory demand 0.3 against 0.2995 (met within 0.001) and then 0.29 (unmet);
    // the rival's branch and engineering demands unmet.
    sql("INSERT INTO BenefitsAgreement (CompanyID, factoryDC, factoryStatus) VALUES (0, 0.3, 1)");
    sql("INSERT INTO BenefitsAgreement (CompanyID, branchDC, branchStatus, researchDC, researchStatus) VALUES "
        "(1, 0.3, 1, 0.3, 1)");
    sql("UPDATE CompanyList SET FactoryBenefitsPercent = 0.2995 WHERE ID = 0");
    gd->unionBenefitsMoral();
    EXPECT_EQ(number("SELECT Moral FROM CarManufactor WHERE Index_ID = 1"), 90);
    EXPECT_EQ(number("SELECT Employee_Moral FROM BranchInfo"), 0);  // 1 - 2, not below 0
    EXPECT_EQ(number("SELECT Moral FROM CarInfo"), 50);             // a rival's engineers: no cost
    sql("UPDATE CompanyList SET FactoryBenefitsPercent = 0.29 WHERE ID = 0");
    gd->unionBenefitsMoral();
    EXPECT_EQ(number("SELECT Moral FROM CarManufactor WHERE Index_ID = 1"), 88);
    EXPECT_EQ(number("SELECT Moral FROM CarManufactor WHERE Index_ID = 2"), 90);
    EXPECT_EQ(value("SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo"), "68 68");
    EXPECT_EQ(value("SELECT factoryDC FROM BenefitsAgreement WHERE CompanyID = 0"), "0.3");
}

// A demand counts as met while neither setting lies below the demand less 0.001: against 0.3
// and 0.3, 0.2991 is met and 0.2989 is not, for the benefits and for the pension alike.
// The player's unmet engineering demand costs 2 points on each design team at work (in
// development, with engineers, Status 1) and on every research programme of the player, staffed or
// not; teams without engineers, finished or out of work designs and a rival's research keep 90.
TEST_F(Unions, AnUnmetEngineeringDemandCostsEveryWorkingTeamOfThePlayer) {
    sql("INSERT INTO BenefitsAgreement (CompanyID, researchDC, researchStatus) VALUES (0, 0.3, 1)");
    const DesignTeam teams[] = {{"at work", 0, 1, 1, 1},     {"without engineers", 0, 1, 1, 0}, {"finished", 0, 1, 0, 1},
                                {"out of work", 0, 0, 1, 1}, {"a rival's", 1, 1, 1, 1}};
    const int morale[] = {88, 90, 90, 90, 90};
    for (const DesignTable& d : kDesignTables) {
        for (int i = 0; i < 5; ++i) sql(designTeamInsert(d, 10 + i, teams[i], 90));
        sql(designTeamInsert(d, 20, teams[0], 1));  // a team at work nearly spent: 1 - 2 is held at 0
    }
    sql("INSERT INTO Researching (Type, CompanyID, Employees, Moral) VALUES (1, 0, 3, 90), (2, 0, 0, 90), (3, 1, 3, 90)");
    gd->unionBenefitsMoral();
    for (const DesignTable& d : kDesignTables) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(number(designTeamMorale(d, 10 + i)), morale[i]) << d.table << " " << teams[i].what;
        EXPECT_EQ(number(designTeamMorale(d, 20)), 0) << d.table << " nearly spent";
    }
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Moral, ' ') FROM (SELECT Moral FROM Researching ORDER BY Type)"), "88 88 90");
}

// A rival adopts its agreement when any one of its five demands is open, and keeps its own
// settings when none is.
TEST_F(Unions, ARivalAdoptsItsAgreementOnlyWithAnOpenDemand) {
    for (const char* open : {"", "factoryStatus", "branchStatus", "researchStatus", "marketingStatus", "adminStatus"}) {
        SCOPED_TRACE(*open ? open : "none open");
        sql("DELETE FROM BenefitsAgreement; UPDATE CompanyList SET AdminBenefitsPercent = 0.05 WHERE ID = 1");
        sql("INSERT INTO BenefitsAgreement (CompanyID, adminDC) VALUES (1, 0.3)");
        if (*open) sql(std::string("UPDATE BenefitsAgreement SET ") + open + " = 1");
        gd->aiUnionBenefits();
        EXPECT_EQ(value("SELECT AdminBenefitsPercent FROM CompanyList WHERE ID = 1"), *open ? "0.3" : "0.05");
    }
}

TEST_F(Unions, ADemandIsMetWithinOneThousandthOnEachSetting) {
    line(1, 0, 1, 1, 1, 0);  // morale 90
    sql("INSERT INTO BenefitsAgreement (CompanyID, factoryDC, factoryDB, factoryStatus) VALUES (0, 0.3, 0.3, 1)");
    struct Row {
        const char *benefits, *pension;
        int morale;
    } rows[] = {{"0.2991", "0.2991", 90}, {"0.2989", "0.2991", 88}, {"0.2991", "0.2989", 88}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.benefits) + " " + r.pension);
        sql(std::string("UPDATE CompanyList SET FactoryBenefitsPercent = ") + r.benefits + ", FactoryPENSIONAmount = " +
            r.pension + " WHERE ID = 0");
        sql("UPDATE CarManufactor SET Moral = 90");
        gd->unionBenefitsMoral();
        EXPECT_EQ(number("SELECT Moral FROM CarManufactor WHERE Index_ID = 1"), r.morale);
    }
}

TEST_F(Unions, AnUnmetDemandOfThePlayerFollowsUpInItsOwnDivision) {
    // The player has staff in all five divisions, each at morale 90; one division at a time
    // stands at 81 with an open demand of 0.3 benefits and 0.2 pension against 0.05 and 0.05 in
    // force. The month costs it 2 points, 79 is below 80, and the follow-up is that division's:
    // its memo, or with automatic benefits its demand granted and its morale at 100, while the
    // other divisions keep their levels and their 90. From 82 the division ends at 80, not below
    // it: no follow-up, and the demand stays open.
    struct Division {
        const char* agreement;
        const char* company;
        int memoType;
        const char* morale;    // the division's morale, read
        const char* setMorale; // ... and set to ?
    } divisions[] = {
        {"factory", "Factory", 1004, "SELECT Moral FROM CarManufactor WHERE Index_ID = 1",
         "UPDATE CarManufactor SET Moral = ?"},
        {"branch", "Branch", 1005, "SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 1",
         "UPDATE BranchInfo SET Employee_Moral = ?"},
        {"research", "Engineering", 1006, "SELECT Moral FROM Researching WHERE CompanyID = 0",
         "UPDATE Researching SET Moral = ?"},
        {"marketing", "Marketing", 1007, "SELECT Moral FROM Marketing WHERE IndexID = 1",
         "UPDATE Marketing SET Moral = ?"},
        {"admin", "Admin", 1008, "SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0",
         "UPDATE CompanyList SET ADMIN_MORAL = ? WHERE ID = 0"},
    };
    line(1, 0, 1, 1, 1, 0);
    branch(1, 0, 1);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 90, 90)");
    sql("INSERT INTO Researching (Type, Employees, Wages, Moral, CompanyID) VALUES (1, 5, 40, 90, 0)");
    sql("UPDATE Marketing SET Employees = 3, Wages = 10, Moral = 90 WHERE IndexID = 1");
    sql("UPDATE CompanyList SET ADMIN_EMPS = 5, ADMIN_MORAL = 90 WHERE ID = 0");
    for (const Division& d : divisions) {
        for (const auto& [start, automatic] : {std::pair{81, false}, {81, true}, {82, false}, {82, true}}) {
            SCOPED_TRACE(std::string(d.company) + (automatic ? ", automatic benefits" : ", asked") + " from " +
                         std::to_string(start));
            const bool followUp = start == 81;
            for (const Division& each : divisions) {
                gd->statement().Prepare(each.setMorale);
                gd->statement().BindInt(1, &each == &d ? start : 90);
                gd->statement().ExecuteAndFree();
            }
            std::string levels;
            for (const char* k : kCompany)
                levels += std::string(levels.empty() ? "" : ", ") + k + "BenefitsPercent = 0.05, " + k +
                          "PENSIONAmount = 0.05";
            sql("UPDATE CompanyList SET " + levels + " WHERE ID = 0");
            sql("DELETE FROM ActionChoices; DELETE FROM BenefitsAgreement");
            sql(std::string("INSERT INTO BenefitsAgreement (CompanyID, ") + d.agreement + "DC, " + d.agreement + "DB, " +
                d.agreement + "Status) VALUES (0, 0.3, 0.2, 1)");
            gd->autoBenefits = automatic;
            gd->unionBenefitsMoral();
            EXPECT_EQ(number(d.morale), !followUp ? 80 : automatic ? 100 : 79);
            EXPECT_EQ(value(std::string("SELECT ") + d.company + "BenefitsPercent || ' ' || " + d.company +
                            "PENSIONAmount FROM CompanyList WHERE ID = 0"),
                      followUp && automatic ? "0.3 0.2" : "0.05 0.05");
            EXPECT_EQ(number(std::string("SELECT ") + d.agreement + "Status FROM BenefitsAgreement"),
                      followUp && automatic ? 0 : 1);
            EXPECT_EQ(value("SELECT COUNT(*) || ':' || IFNULL(group_concat(Type), '') FROM ActionChoices WHERE CompID = 0 "
                            "AND New = 1"),
                      !followUp || automatic ? "0:" : "1:" + std::to_string(d.memoType));
            for (const Division& other : divisions) {
                if (&other == &d) continue;
                SCOPED_TRACE(other.company);
                EXPECT_EQ(number(other.morale), 90);
                EXPECT_EQ(value(std::string("SELECT ") + other.company + "BenefitsPercent || ' ' || " + other.company +
                                "PENSIONAmount FROM CompanyList WHERE ID = 0"),
                          "0.05 0.05");
            }
        }
    }
}

// A strike raises a demand only where the company has staff of the kind (strike order 1 branch,
// 2 engineering, 3 administration, 4 marketing, 5 factory): a branch or a factory at all, the player's
// research staff above 0 (a rival needs none), administration staff other than 0, marketing staff
// above 0. The seed passes both gates of 1950. Every demand asked is the strike floor of 1950,
// 50 x 0.009 = 0.45, on both settings: 0.05 + u + 0.095 lies below it, and so does 0 + u + 0.095
// for a rival without a row of its own, whose settings read as 0.
TEST_F(Unions, AStrikeRaisesADemandOnlyWhereItsKindHasStaff) {
    const std::uint32_t seed = seedPassingBothGates();
    struct Row {
        int company, kind;
        const char* staff;  // the company's staff of the kind, or none
        const char* agreement;
        bool asked;
    } rows[] = {
        {0, 1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees) VALUES (9, 0, 1, 0)", "branch", true},
        {0, 1, "", "branch", false},
        {0, 2, "INSERT INTO Researching (Type, CompanyID, Employees) VALUES (1, 0, 1)", "research", true},
        {0, 2, "INSERT INTO Researching (Type, CompanyID, Employees) VALUES (1, 0, 0)", "research", false},
        {1, 2, "", "research", true},
        {9, 2, "", "research", true},
        {0, 3, "UPDATE CompanyList SET ADMIN_EMPS = 1 WHERE ID = 0", "admin", true},
        {0, 3, "", "admin", false},
        {0, 4, "INSERT INTO Marketing (IndexID, CompanyID, City, Employees) VALUES (9, 0, 1, 1)", "marketing", true},
        {0, 4, "INSERT INTO Marketing (IndexID, CompanyID, City, Employees) VALUES (9, 0, 1, 0)", "marketing", false},
        {0, 5, "INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (9, 0, 1)", "factory", true},
        {0, 5, "", "factory", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.company) + " kind " + std::to_string(r.kind) + " " + r.staff);
        sql("DELETE FROM BenefitsAgreement; DELETE FROM BranchInfo; DELETE FROM Researching; DELETE FROM Marketing; "
            "DELETE FROM FactoryInfo; UPDATE CompanyList SET ADMIN_EMPS = 0");
        if (*r.staff) sql(r.staff);
        gd->random().seed(seed);
        gd->strikeBenefitsChecker(r.company, r.kind);
        EXPECT_EQ(value("SELECT COUNT(*) FROM BenefitsAgreement WHERE CompanyID = " + std::to_string(r.company) + " AND " +
                        r.agreement + "Status = 1"),
                  r.asked ? "1" : "0");
        EXPECT_EQ(value(std::string("SELECT ") + r.agreement + "DC || ' ' || " + r.agreement +
                        "DB FROM BenefitsAgreement WHERE CompanyID = " + std::to_string(r.company)),
                  r.asked ? "0.45 0.45" : "<none>");
    }
}

TEST_F(Unions, StrikesRaiseDemandsToTheirFloor) {
    // 1950: strike floor 50 x 0.009 = 0.45, raise 10 x 0.0095 = 0.095: 0.05 + u + 0.095 < 0.45.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 1, 1)");
    sql("UPDATE CompanyList SET ADMIN_EMPS = 0 WHERE ID = 1");
    RandomGenerator copy = gd->random();
    gd->strikeBenefitsChecker(1, 3);  // administration: no staff, no draw
    EXPECT_EQ(gd->random().nextInt(), copy.nextInt());
    copy = gd->random();
    const bool dc = copy.nextIntUpTo(99) < 6;
    if (dc) copy.nextRealExclusive(0.03);
    const bool db = copy.nextIntUpTo(99) < 60;
    gd->strikeBenefitsChecker(1, 5);  // factory workers
    EXPECT_EQ(value("SELECT factoryDC || ' ' || factoryDB || ' ' || factoryStatus FROM BenefitsAgreement WHERE "
                    "CompanyID = 1"),
              dc || db ? std::string(dc ? "0.45" : "0.0") + " " + (db ? "0.45" : "0.0") + " 1" : "<none>");
    EXPECT_EQ(gd->getStrikingWage(1, 1), 0);
}

// A demand is the setting plus u (0..0.03) plus the raise (1950, strike: 10 x 0.0095), never above
// 2.0: a setting of 1.99 asks for 2.0, one of 1.8 for 1.8 + u + 0.095. The seed passes both gates.
TEST_F(Unions, AStrikesDemandIsHeldAtTwo) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 1, 1)");
    const std::uint32_t seed = seedPassingBothGates();
    const float raise = static_cast<float>(10 * 0.0095);
    struct Row {
        double benefits, pension;
    } rows[] = {{1.99, 1.8}, {1.8, 1.99}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.benefits);
        sql("DELETE FROM BenefitsAgreement");
        sql(fmt::format("UPDATE CompanyList SET FactoryBenefitsPercent = {}, FactoryPENSIONAmount = {} WHERE ID = 1",
                        r.benefits, r.pension));
        gd->random().seed(seed);
        RandomGenerator copy = gd->random();
        copy.nextIntUpTo(99);
        const double dc = std::min(2.0, r.benefits + copy.nextRealExclusive(0.03) + raise);
        copy.nextIntUpTo(99);
        const double db = std::min(2.0, r.pension + copy.nextRealExclusive(0.03) + raise);
        ASSERT_LT(std::min(dc, db), 2.0) << "one setting stays under the cap";
        gd->strikeBenefitsChecker(1, 5);
        EXPECT_DOUBLE_EQ(std::stod(value("SELECT factoryDC FROM BenefitsAgreement WHERE CompanyID = 1")), six(dc));
        EXPECT_DOUBLE_EQ(std::stod(value("SELECT factoryDB FROM BenefitsAgreement WHERE CompanyID = 1")), six(db));
    }
}

// Past the last year a strike's terms are those of 2020: floor 120 x 0.009 = 1.08 and raise
// (121 / 5 = 24) x 0.0095 = 0.228, so 0.05 + u + 0.228 is raised to 1.08. The seed passes both gates.
TEST_F(Unions, AStrikePastTheLastYearAsksTheFloorOf2020) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 1, 1)");
    sql("UPDATE CompanyList SET FactoryBenefitsPercent = 0.05, FactoryPENSIONAmount = 0.05 WHERE ID = 1");
    const std::uint32_t seed = seedPassingBothGates();
    gd->fewMoreTurns = true;
    gd->random().seed(seed);
    gd->strikeBenefitsChecker(1, 5);
    gd->fewMoreTurns = false;
    EXPECT_EQ(value("SELECT factoryDC || ' ' || factoryDB FROM BenefitsAgreement WHERE CompanyID = 1"), "1.08 1.08");
}

// Kinds past the last: no demand is judged, reset or raised, and nothing is drawn.
TEST_F(Unions, KindsPastTheLastAreLeftAlone) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 1, 1)");
    sql("INSERT INTO BenefitsAgreement (CompanyID, adminDC, adminDB, adminStatus) VALUES (0, 0.5, 0.5, 1)");
    const std::size_t logged = log.size();
    float dc = -1, db = -1;
    EXPECT_FALSE(gd->unionBenefitApeasement(5, 10, 10, 0, dc, db));
    EXPECT_EQ(dc, -1);
    EXPECT_TRUE(gd->unionBenefitApeasement(4, 10, 10, 0, dc, db)) << "the last kind, the admin's";
    // Kinds count from 0, the factory's: its stored demand is handed back; a kind before it judges nothing.
    sql("UPDATE BenefitsAgreement SET factoryDC = 0.25, factoryDB = 0.125, factoryStatus = 1 WHERE CompanyID = 0");
    EXPECT_FALSE(gd->unionBenefitApeasement(-1, 10, 10, 0, dc, db));
    EXPECT_EQ(dc, 0.5f);
    EXPECT_TRUE(gd->unionBenefitApeasement(0, 10, 10, 0, dc, db)) << "the first kind, the factory's";
    EXPECT_EQ(std::to_string(dc) + " " + std::to_string(db), "0.250000 0.125000");
    gd->resetUnionDemands(6, 0.25f, 0.125f);
    RandomGenerator copy = gd->random();
    gd->strikeBenefitsChecker(1, 6);
    EXPECT_EQ(gd->random().nextInt(), copy.nextInt());
    EXPECT_EQ(value("SELECT COUNT(*) FROM BenefitsAgreement WHERE CompanyID = 1"), "0");
    gd->resetUnionDemands(5, 0.25f, 0.125f);
    EXPECT_EQ(value("SELECT adminDC || ' ' || adminDB || ' ' || adminStatus FROM BenefitsAgreement WHERE CompanyID = 0"),
              "0.25 0.125 0")
        << "the last kind, the admin's, after a reset of a kind past it left it";
    // Resets count from 1, the factory's; a kind 0 before it leaves the factory's open demand alone.
    gd->resetUnionDemands(0, 0.5f, 0.5f);
    EXPECT_EQ(value("SELECT factoryDC || ' ' || factoryDB || ' ' || factoryStatus FROM BenefitsAgreement WHERE "
                    "CompanyID = 0"),
              "0.25 0.125 1");
    gd->resetUnionDemands(1, 0.375f, 0.75f);
    EXPECT_EQ(value("SELECT factoryDC || ' ' || factoryDB || ' ' || factoryStatus FROM BenefitsAgreement WHERE "
                    "CompanyID = 0"),
              "0.375 0.75 0")
        << "the first kind, the factory's";
    EXPECT_EQ(log.size(), logged) << log.back();
}

// Without admin skill and with a fiscal ratio above 1 over the years after 1945 (income 3,000
// against 1,000 in 1946), the demands stand as they are: an offer exactly at the benefits 0.5 and
// at the pension 0.5 + fee 0.25 = 0.75 appeases, one a step short does not. A 1945 year of
// 1,000,000 expenses lies outside the five years: counted, it would scale the demands to 0.85.
TEST_F(Unions, AnOfferAtTheUnscaledDemandAppeases) {
    gd->currentYear = 1950;
    sql("UPDATE CompanyList SET SKILL_ADMIN = 0 WHERE ID = 0");
    sql("INSERT INTO YearlyFiscalsBreakdown (CompanyID, Income, Expenses, Year) VALUES (0, 3000, 1000, 1946), "
        "(0, 0, 1000000, 1945)");
    sql("INSERT INTO BenefitsAgreement (CompanyID, branchDC, branchDB, branchStatus) VALUES (0, 0.5, 0.5, 1)");
    struct Case {
        float benefits, pension;
        bool appeased;
    } cases[] = {{0.5f, 0.75f, true}, {0.49f, 0.75f, false}, {0.5f, 0.74f, false}, {0.45f, 0.7f, false}};
    for (const Case& c : cases) {
        float dc = -1, db = -1;
        EXPECT_EQ(gd->unionBenefitApeasement(1, c.benefits, c.pension, 0.25f, dc, db), c.appeased)
            << c.benefits << "/" << c.pension;
    }
}

TEST_F(Unions, ThePlayersOfferIsJudgedAgainstTheScaledDemand) {
    // Skill 100 (m = 0.2) and a fiscal ratio 1,100 / (1,000 x 1.1) = 1: demands scaled by 0.8.
    sql("UPDATE CompanyList SET SKILL_ADMIN = 100 WHERE ID = 0");
    sql("INSERT INTO YearlyFiscalsBreakdown (CompanyID, Income, Expenses, Year) VALUES (0, 1100, 1000, 1949)");
    sql("INSERT INTO BenefitsAgreement (CompanyID, branchDC, branchDB, branchStatus) VALUES (0, 0.5, 0.5, 1)");
    struct Case {
        float benefits, pension, fee;
        bool appeased;
    } cases[] = {
        {0.4f, 0.8f, 0.5f, true},     // 0.5 x 0.8; 0.8 x 0.5 fee + 0.5 x 0.8
        {0.375f, 0.8f, 0.5f, false},  // benefits short
        {0.4f, 0.75f, 0.5f, false},   // pension short
        {0.4f, 0.4f, 0.0f, true},
    };
    for (const Case& c : cases) {
        float dc = -1, db = -1;
        EXPECT_EQ(gd->unionBenefitApeasement(1, c.benefits, c.pension, c.fee, dc, db), c.appeased) << c.benefits;
        EXPECT_FLOAT_EQ(dc, 0.5f);
        EXPECT_FLOAT_EQ(db, 0.5f);
    }
    gd->resetUnionDemands(2, 0.25f, 0.125f);
    EXPECT_EQ(value("SELECT branchDC || ' ' || branchDB || ' ' || branchStatus FROM BenefitsAgreement WHERE "
                    "CompanyID = 0"),
              "0.25 0.125 0");
    // The answer is stored with six decimals, as every demand is.
    gd->resetUnionDemands(2, 0.3f, 0.2f);
    EXPECT_EQ(value("SELECT branchDC || ' ' || branchDB FROM BenefitsAgreement WHERE CompanyID = 0"), "0.3 0.2");
}

TEST_F(Unions, TheDemandsScaleByTheFiscalRatioBetweenItsBoundsLessTheAdminSkill) {
    // Demand 0.5; scale q = the ratio income / (expenses x 1.1) held within 0.85..1, less skill / 100 x 0.2
    // when there is skill. Each row offers a hair above and below 0.5 q.
    sql("INSERT INTO BenefitsAgreement (CompanyID, branchDC, branchDB, branchStatus) VALUES (0, 0.5, 0.5, 1)");
    struct Case {
        int income, skill;
        double scaled;  // 0.5 q
    } cases[] = {
        {800, 50, 0.375},   // 800 / 1,100 = 0.73 raised to 0.85, less 0.1
        {990, 0, 0.45},     // 990 / 1,100 = 0.9, no skill
        {2200, 0, 0.5},     // 2 held at 1: not scaled
        {2200, 25, 0.475},  // 1 less 0.05
        {800, 100, 0.325},  // 0.85 less 0.2: the least scale, 0.65
        {1089, 0, 0.495},   // 0.99, just under 1
        {1111, 0, 0.5},     // 1.01, held at 1
        {2200, 1, 0.499},   // any skill at all lowers the scale: 1 less 0.002
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.income) + " " + std::to_string(c.skill));
        sql("DELETE FROM YearlyFiscalsBreakdown");
        sql("INSERT INTO YearlyFiscalsBreakdown (CompanyID, Income, Expenses, Year) VALUES (0, " +
            std::to_string(c.income) + ", 1000, 1949)");
        sql("UPDATE CompanyList SET SKILL_ADMIN = " + std::to_string(c.skill) + " WHERE ID = 0");
        float dc = 0, db = 0;
        EXPECT_TRUE(gd->unionBenefitApeasement(1, static_cast<float>(c.scaled + 0.0005), 10, 0, dc, db));
        EXPECT_FALSE(gd->unionBenefitApeasement(1, static_cast<float>(c.scaled - 0.0005), 10, 0, dc, db));
    }
}

TEST_F(Unions, StrikingWagesByKind) {
    sql("INSERT INTO Strike (Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (8, 1, 0, 1, 30, 1), "
        "(2, 1, 0, 1, 25, 1), (9, 1, 0, 1, 35, 1), (6, -1, 1, 1, 90, 1)");
    EXPECT_EQ(gd->getStrikingWage(1, 1), 30);
    EXPECT_EQ(gd->getStrikingWage(3, 1), 35);
    EXPECT_EQ(gd->getStrikingWage(5, 1), 0);  // the rival's administration
    EXPECT_EQ(gd->getStrikingWage(3, 2), 0);
    EXPECT_EQ(gd->getStrikingWage(6, 1), 0);
}

}  // namespace
