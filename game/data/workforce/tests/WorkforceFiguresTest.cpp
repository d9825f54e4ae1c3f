// Wage demands and the month's morale in exact figures, worked out from the workforce
// rules; the draws are those of a second generator seeded like the game's, taken in the
// rules' order.
#include <functional>

#include "data/testing/CatalogueFixture.h"

namespace {

class WorkforceFigures : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        city(1, "Oakton", 100);
        company(0, "Player", 1);
        gd->currentYear = 1950;
        gd->currentTurn = 3;
        // No administration pass draws: content staff, none to price.
        exec("UPDATE CompanyList SET ADMIN_MORAL = 100, ADMIN_EMPS = 0");
        exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Current_GlobalStockRate', '0.9')");
    }
    // A draw U in (0, 1) from one 32-bit word.
    static double unit(RandomGenerator& g) { return (g.nextInt() + 0.5) / 4294967296.0; }
    // The first seed on which one low-morale workplace is admitted (factor x U above 0.5), draws its
    // V with drawV (returned in v) and whose next draws satisfy then.
    template <class DrawV, class Then>
    static std::uint32_t strikeSeed(double factor, DrawV drawV, Then then, double& v) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator twin;
            twin.seed(seed);
            if (factor * unit(twin) <= 0.5) continue;
            v = drawV(twin);
            if (then(twin)) return seed;
        }
    }
    // A new demand is made on a draw of 0..5 not above 2 (branch staff) or of 0 (every other kind).
    static bool newDemand(RandomGenerator& g, int type) {
        const std::uint32_t again = g.nextIntUpTo(5);
        return type == 1 ? again <= 2 : again == 0;
    }
    // One strike check on the seed with no workplace but the insert's, its {V} replaced by v, and the
    // extra rows.
    void checkOnly(std::string insert, const std::string& v, std::uint32_t seed, const std::string& extra = "",
                   const std::string& more = "") {
        for (const char* table : {"Strike", "ActionChoices", "BranchInfo", "CarInfo", "Researching", "ChassisInfo",
                                  "EngineInfo", "GearboxInfo", "Marketing", "CarManufactor", "BenefitsAgreement",
                                  "FactoryInfo"})
            exec(std::string("DELETE FROM ") + table);
        exec("UPDATE CompanyList SET ADMIN_MORAL = 100, ADMIN_EMPS = 0");
        insert.replace(insert.find("{V}"), 3, v);
        exec(insert);
        if (!extra.empty()) exec(extra);
        if (!more.empty()) exec(more);
        gd->random().seed(seed);
        gd->strikeChecker();
    }
};

// One low-morale branch (wage 100, city wage 100), vehicle design team (wage 50) and
// production line (wage 60) of the player; for each seed the month's demands are worked
// out by hand.
TEST_F(WorkforceFigures, DemandedWagesOfBranchStaffAndProductionLines) {
    exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
         "(1, 0, 1, 10, 100, 10)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) VALUES "
         "(1, 0, 1, 4, 10, 60, 10)");
    exec("INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, Wages, Moral) VALUES "
         "(1, 0, 1, 5, 10, 50, 10)");
    const float R1 = 1.25f, R2 = gd->getEconomicRateByType(2), B = 2.0f;
    struct Row {
        const char* stockRate;
        bool outOfBand;  // below 0.82 or above 1.0
    } rows[] = {{"0.9", false}, {"0.82", false}, {"0.815", true}, {"1.0", false}, {"1.01", true}, {"1.2", true}};
    int demands = 0;
    for (const Row& row : rows) {
        exec("UPDATE GameInfo SET GameInfo_Data = '" + std::string(row.stockRate) +
             "' WHERE GameInfo_Varible = 'Current_GlobalStockRate'");
        for (std::uint32_t seed = 1; seed <= 16; ++seed) {
            SCOPED_TRACE(std::string(row.stockRate) + " seed " + std::to_string(seed));
            exec("DELETE FROM Strike");
            exec("DELETE FROM ActionChoices");
            gd->random().seed(seed);
            gd->strikeChecker();
            RandomGenerator twin;
            twin.seed(seed);
            std::vector<std::string> expected;
            // Branch staff: chosen by morale when U > 0.5; out of band, a branch not chosen paid
            // below 100 x 1.25 x 1.2 is chosen by wage when a draw of 0..100 is below 2.
            bool branch = unit(twin) > 0.5;
            if (!branch && row.outOfBand) branch = twin.nextIntUpTo(100) < 2;
            if (branch) {
                const float b = static_cast<float>(100 * R1) * (row.outOfBand ? 1.2f : 1.0f);
                const int d = static_cast<int>((1.05 + unit(twin) * 0.13) * b + 10);
                if (twin.nextIntUpTo(5) <= 2) expected.push_back("1 " + std::to_string(d));
            }
            // The design team: chosen when U > 0.5; its base is the headquarters wage x B, in any band;
            // a new demand when a draw of 0..5 is 0.
            if (unit(twin) > 0.5) {
                const int d = static_cast<int>((1.05 + twin.nextRealExclusive(0.13)) * static_cast<float>(100 * B) + 10);
                if (twin.nextIntUpTo(5) == 0) expected.push_back("2 " + std::to_string(d));
            }
            // Production lines: chosen when 1.5 x U > 0.5; out of band by wage when a draw of 0..100 is not above 4.
            bool lines = 1.5 * unit(twin) > 0.5;
            if (!lines && row.outOfBand && 60 < 100 * R2 * 1.2) lines = twin.nextIntUpTo(100) <= 4;
            if (lines) {
                const float b = static_cast<float>(100 * R2) * (row.outOfBand ? 1.2f : 1.0f);
                const int d = static_cast<int>((1.1 + twin.nextRealExclusive(0.15)) * b + 10);
                if (twin.nextIntUpTo(5) == 0) expected.push_back("8 " + std::to_string(d));
            }
            demands += static_cast<int>(expected.size());
            EXPECT_EQ(column("SELECT Type || ' ' || ReqWage FROM Strike ORDER BY IndexID"), expected);
            // The rows are numbered from 1 in an empty table, one after another, and each strike
            // action memo names its own row.
            std::vector<std::string> rows, memos;
            for (std::size_t i = 1; i <= expected.size(); ++i) {
                rows.push_back(std::to_string(i));
                memos.push_back("1009 " + std::to_string(i));
            }
            EXPECT_EQ(column("SELECT IndexID FROM Strike ORDER BY IndexID"), rows);
            EXPECT_EQ(column("SELECT Type || ' ' || DataOne FROM ActionChoices ORDER BY DataOne"), memos);
        }
    }
    EXPECT_GT(demands, 6) << "the seeds make demands of both kinds";
}

// Out of band (stock rate 1.2) a content production line is picked by its wage when it is paid
// below the city wage x R2 x 1.2 and a draw of 0..100 is not above 4. With R2 = 0.7289 + 0.5211 =
// 1.25 the bar is 100 x 1.5 = 150: a line paid 149 is picked and asked (1.1 + U x 0.15) x 150 + 10
// on a new demand (a draw of 0..5 of 0); one paid 150 is not picked. On the seed a draw of 0..101
// would give 101 and pick nothing, so the draw's range is held too.
TEST_F(WorkforceFigures, ALineIsPickedByWageOnlyBelowItsBar) {
    gd->difficultyYearFactor = 0.7289f;
    const float R2 = gd->getEconomicRateByType(2);
    ASSERT_EQ(R2, 1.25f);
    exec("UPDATE GameInfo SET GameInfo_Data = '1.2' WHERE GameInfo_Varible = 'Current_GlobalStockRate'");
    double u = 0;
    std::uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator twin;
        twin.seed(seed);
        RandomGenerator wider = twin;
        if (twin.nextIntUpTo(100) > 4 || wider.nextIntUpTo(101) <= 4) continue;
        u = twin.nextRealExclusive(0.15);
        if (twin.nextIntUpTo(5) == 0) break;
    }
    const int d = static_cast<int>((1.1 + u) * (static_cast<float>(100 * R2) * 1.2f) + 10);
    for (auto [wage, asked] : {std::pair{"149", true}, {"150", false}}) {
        checkOnly("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral, "
                  "EngineContract, ChassisContract, GearboxContract) VALUES (1, 0, 1, 4, 10, {V}, 100, 0, 0, 0)",
                  wage, seed);
        EXPECT_EQ(column("SELECT Type || ' ' || ReqWage FROM Strike ORDER BY IndexID"),
                  asked ? std::vector<std::string>{"8 " + std::to_string(d)} : std::vector<std::string>{})
            << "wage " << wage;
    }
}

// One working workplace of the player of each kind, staffed by 10 (engineers) and, for a design,
// with five months of work left; {V}: the morale.
const char* const kBranch =
    "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
    "(1, 0, 1, 10, 100, {V})";
const char* const kCarDesign =
    "INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, Wages, Moral) VALUES "
    "(1, 0, 1, 5, 10, 50, {V})";
const char* const kResearch =
    "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (1, 0, 10, 50, {V})";
const char* const kChassisDesign =
    "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Finished_Turns, Engineers, Wages, Moral) VALUES "
    "(1, 0, 1, 5, 10, 50, {V})";
const char* const kEngineDesign =
    "INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, finDate, Engineers, Wages, Moral) VALUES "
    "(1, 0, 1, 5, 10, 50, {V})";
const char* const kGearboxDesign =
    "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, Finish_Turns, Engineers, Wages, Moral) VALUES "
    "(1, 0, 1, 5, 10, 50, {V})";
const char* const kAdministration =
    "UPDATE CompanyList SET ADMIN_MORAL = {V}, ADMIN_EMPS = 10, ADMIN_WAGES = 50 WHERE ID = 0";
const char* const kMarketing =
    "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 10, 50, {V})";
const char* const kProductionLine =
    "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) "
    "VALUES (1, 0, 1, 4, 10, 60, {V})";

// Each kind of workplace is judged by morale below its own bound: 50 for branch staff, 80 for
// every other. One workplace of the player per row, on a seed whose draws admit it (U above 0.5,
// production lines 1.5 U) and then make a new demand (a draw of 0..5 not above 2 for branch staff,
// 0 for the others): just below the bound it gets its demand, with a single one of staff too (a design
// also in its last month of work), at the bound nothing. Below the bound a workplace without staff
// (engineers), a finished design and an inactive administration are never judged. With benefits on,
// a workplace whose draw of 0..10 is 0 takes its discontent to its division's union instead (design
// and research teams to engineering, which needs the player's research staff; production lines to
// the factory, which needs a factory): with the 1950 benefits gate passed (a draw of 0..99 below 6)
// the division's demand is open.
TEST_F(WorkforceFigures, EachWorkplaceIsJudgedBelowItsMoraleBound) {
    struct Kind {
        int type;
        const char* insert;  // {V}: the morale
        std::vector<const char*> idle;  // the same workplace out of the count, {V} the morale
        const char* agreement = "research";  // the union division of its kind
        const char* staff = "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (7, 0, 1, 50, 100)";
        const char* unstaffed = "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (7, 0, 0, 50, 100)";
    } kinds[] = {
        {1, kBranch,
         {"INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
          "(1, 0, 1, 0, 100, {V})"},
         "branch", "", nullptr},
        {2, kCarDesign,
         {"INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, Wages, Moral) VALUES "
          "(1, 0, 1, 5, 0, 50, {V})",
          "INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, Wages, Moral) VALUES "
          "(1, 0, 1, 0, 10, 50, {V})"}},
        {9, kResearch,
         {"INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (1, 0, 0, 50, {V})"}, "research", "", nullptr},
        {3, kChassisDesign,
         {"INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Finished_Turns, Engineers, Wages, Moral) VALUES "
          "(1, 0, 1, 5, 0, 50, {V})",
          "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Finished_Turns, Engineers, Wages, Moral) VALUES "
          "(1, 0, 1, 0, 10, 50, {V})"}},
        {4, kEngineDesign,
         {"INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, finDate, Engineers, Wages, Moral) VALUES "
          "(1, 0, 1, 5, 0, 50, {V})",
          "INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, finDate, Engineers, Wages, Moral) VALUES "
          "(1, 0, 1, 0, 10, 50, {V})"}},
        {5, kGearboxDesign,
         {"INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, Finish_Turns, Engineers, Wages, Moral) VALUES "
          "(1, 0, 1, 5, 0, 50, {V})",
          "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, Finish_Turns, Engineers, Wages, Moral) VALUES "
          "(1, 0, 1, 0, 10, 50, {V})"}},
        {6, kAdministration,
         {"UPDATE CompanyList SET ADMIN_MORAL = {V}, ADMIN_EMPS = 10, ADMIN_WAGES = 50, ACTIVE = 0 WHERE ID = 0"}, "admin",
         "", nullptr},
        {7, kMarketing,
         {"INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 0, 50, {V})"},
         "marketing", "", nullptr},
        {8, kProductionLine,
         {"INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) "
          "VALUES (1, 0, 1, 4, 0, 60, {V})"},
         "factory", "INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (4, 0, 1)", ""},
    };
    for (const Kind& k : kinds) {
        const int bound = k.type == 1 ? 50 : 80;
        const double factor = k.type == 8 ? 1.5 : 1;
        auto drawV = [](RandomGenerator& g) { return double(g.nextInt()); };  // the demand's V, not needed here
        double v = 0;
        const std::uint32_t seed = strikeSeed(factor, drawV, [&](RandomGenerator& g) { return newDemand(g, k.type); }, v);
        for (double morale : {bound - 0.5, double(bound)}) {
            SCOPED_TRACE("kind " + std::to_string(k.type) + " at morale " + std::to_string(morale));
            checkOnly(k.insert, std::to_string(morale), seed);
            EXPECT_EQ(value("SELECT COUNT(*) FROM Strike WHERE Type = " + std::to_string(k.type)),
                      morale < bound ? "1" : "0");
        }
        // A single employee (engineer) is staff enough to be judged; the administration has no staff test.
        if (k.type != 6) {
            SCOPED_TRACE("kind " + std::to_string(k.type) + " with one of staff");
            std::string single = k.insert;
            const size_t at = single.find(", 10, ");
            ASSERT_NE(at, std::string::npos);
            single.replace(at, 6, ", 1, ");
            checkOnly(single, std::to_string(bound - 0.5), seed);
            EXPECT_EQ(value("SELECT COUNT(*) FROM Strike WHERE Type = " + std::to_string(k.type)), "1");
        }
        // A design with one month of work left is still in development and judged.
        if (std::string last = k.insert; last.find(", 1, 5, 10, ") != std::string::npos) {
            SCOPED_TRACE("kind " + std::to_string(k.type) + " in its last month of work");
            const size_t at = last.find(", 1, 5, 10, ");
            last.replace(at, 12, ", 1, 1, 10, ");
            checkOnly(last, std::to_string(bound - 0.5), seed);
            EXPECT_EQ(value("SELECT COUNT(*) FROM Strike WHERE Type = " + std::to_string(k.type)), "1");
        }
        for (const char* idle : k.idle) {
            SCOPED_TRACE(std::string("kind ") + std::to_string(k.type) + " idle: " + idle);
            checkOnly(idle, std::to_string(bound - 0.5), seed);
            exec("UPDATE CompanyList SET ACTIVE = 1");
            EXPECT_EQ(value("SELECT COUNT(*) FROM Strike WHERE Type = " + std::to_string(k.type)), "0");
        }
        // The union's draw of 0..10 is 0 on a seed where a draw of 0..11 would not be (its first try is
        // 11, past the bound, and drawn again), so the draw's range is held too.
        const std::uint32_t unionSeed = strikeSeed(factor, drawV, [](RandomGenerator& g) {
            RandomGenerator wider = g;
            return wider.nextIntUpTo(11) != 0 && g.nextIntUpTo(10) == 0 && g.nextIntUpTo(99) < 6;
        }, v);
        SCOPED_TRACE("kind " + std::to_string(k.type) + " with benefits");
        gd->benefits = true;
        checkOnly(k.insert, std::to_string(bound - 0.5), unionSeed, k.staff);
        gd->benefits = false;
        EXPECT_EQ(value(std::string("SELECT COUNT(*) FROM BenefitsAgreement WHERE CompanyID = 0 AND ") + k.agreement +
                        "Status = 1"),
                  "1");
        EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "0");
        // Without the research staff (or the factory) behind it the union has no one to speak for.
        if (!k.unstaffed) continue;
        gd->benefits = true;
        checkOnly(k.insert, std::to_string(bound - 0.5), unionSeed, k.unstaffed);
        gd->benefits = false;
        EXPECT_EQ(value("SELECT COUNT(*) FROM BenefitsAgreement"), "0") << "unstaffed";
    }
}

// The morale read as a whole number k sets the bar U > 1 - (0.5 - k) (production lines 1.5 U): a
// workplace at -100 reads k = -1, a bar of -0.5 that every draw passes, so each kind is judged on a
// seed whose first U (at most 0.5, lines at most 1/3) turns away any workplace at k = 0, as one at
// -99.5 (k = -0.995 made whole, 0) is.
TEST_F(WorkforceFigures, AMoraleOfMinus100IsJudgedWhateverItsDraw) {
    const struct {
        int type;
        const char* insert;  // {V}: the morale
    } kinds[] = {
        {1, kBranch},
        {2, kCarDesign},
        {9, kResearch},
        {3, kChassisDesign},
        {4, kEngineDesign},
        {5, kGearboxDesign},
        {6, kAdministration},
        {7, kMarketing},
        {8, kProductionLine},
    };
    for (const auto& k : kinds) {
        const double factor = k.type == 8 ? 1.5 : 1;
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator twin;
            twin.seed(seed);
            if (factor * unit(twin) > 0.5) continue;
            twin.nextRealExclusive(0.13);  // the demand's V
            if (newDemand(twin, k.type)) break;
        }
        for (auto [morale, judged] : {std::pair{"-100", "1"}, {"-99.5", "0"}}) {
            SCOPED_TRACE("kind " + std::to_string(k.type) + " at morale " + morale);
            checkOnly(k.insert, morale, seed);
            EXPECT_EQ(value("SELECT COUNT(*) FROM Strike WHERE Type = " + std::to_string(k.type)), judged);
        }
    }
}

TEST_F(WorkforceFigures, AWageAboveTheDemandAsksFivePerCentMore) {
    // Wage 200 above (1.05 + V) x 125 + 10 for every V below 0.13: the demand is 200 x 1.05 + 5.
    exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
         "(1, 0, 1, 10, 200, 10)");
    for (std::uint32_t seed = 1; seed <= 30 && value("SELECT COUNT(*) FROM Strike") == "0"; ++seed) {
        gd->random().seed(seed);
        gd->strikeChecker();
    }
    EXPECT_EQ(value("SELECT ReqWage FROM Strike"), std::to_string(static_cast<int>(200 * 1.05 + 5)));
}

// The drawn demand d = trunc((1.05 + V) x 125 + 10) of a low-morale branch stands while its wage is not
// above it: a player's branch paid d is asked d, one paid d + 1 is asked trunc((d + 1) x 1.05 + 5). A
// rival's branch paid below d accepts at once (wage d, morale 100); paid d it is left as it is.
TEST_F(WorkforceFigures, AWageAtTheDrawnDemandIsAskedNoMore) {
    company(5, "Rival", 1);
    double v = 0;
    const std::uint32_t seed =
        strikeSeed(1, [](RandomGenerator& g) { return unit(g) * 0.13; }, [](RandomGenerator& g) { return newDemand(g, 1); }, v);
    const int d = static_cast<int>((1.05 + v) * static_cast<float>(100 * 1.25f) + 10);
    struct Row {
        int company, wage;
    };
    const std::string above = std::to_string(static_cast<int>(static_cast<float>(d + 1) * 1.05 + 5));
    for (const Row& r : {Row{0, d}, Row{0, d + 1}, Row{5, d - 1}, Row{5, d}}) {
        SCOPED_TRACE(std::to_string(r.company) + " paid " + std::to_string(r.wage) + " against " + std::to_string(d));
        checkOnly("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) "
                  "VALUES (1, " + std::to_string(r.company) + ", 1, 10, {V}, 10)",
                  std::to_string(r.wage), seed);
        if (r.company == 0)
            EXPECT_EQ(value("SELECT ReqWage FROM Strike"), r.wage == d ? std::to_string(d) : above);
        else
            EXPECT_EQ(value("SELECT Employee_Wage || ' ' || Employee_Moral FROM BranchInfo"),
                      std::to_string(d) + (r.wage < d ? " 100" : " 10"));
    }
}

// A new demand of the player's branch 1 in Oakton first deletes the settled demands of its kind, city
// and company (row 8, of another branch); an open one of theirs (row 2) stays, as do those of another
// city, kind or company. The new row takes the number after the highest read before that deletion,
// 9 (not 6, one past the five rows or past the highest left), open at the drawn d.
TEST_F(WorkforceFigures, ANewDemandClearsOnlyTheSettledDemandsOfItsKindCityAndCompany) {
    double v = 0;
    const std::uint32_t seed =
        strikeSeed(1, [](RandomGenerator& g) { return unit(g) * 0.13; }, [](RandomGenerator& g) { return newDemand(g, 1); }, v);
    const int d = static_cast<int>((1.05 + v) * static_cast<float>(100 * 1.25f) + 10);
    checkOnly("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) "
              "VALUES (1, 0, 1, 10, {V}, 10)",
              "100", seed,
              "INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
              "(8, 1, 2, 0, 1, 150, 0), (2, 1, 3, 0, 1, 150, 1), (3, 1, 4, 0, 2, 150, 0), (4, 7, 1, 0, 1, 150, 0), "
              "(5, 1, 5, 5, 1, 150, 0)");
    EXPECT_EQ(column("SELECT IndexID || ' ' || Type || ' ' || TypeID || ' ' || CompanyID || ' ' || CityID || ' ' || "
                     "ReqWage || ' ' || Strike FROM Strike ORDER BY IndexID"),
              (std::vector<std::string>{"2 1 3 0 1 150 1", "3 1 4 0 2 150 0", "4 7 1 0 1 150 0", "5 1 5 5 1 150 0",
                                        "9 1 1 0 1 " + std::to_string(d) + " 1"}));
    EXPECT_EQ(value("SELECT Type || ' ' || DataOne FROM ActionChoices"), "1009 9");
}

// A player's workplace judged again while its demand of 200 stands: branch staff are content from a
// wage of 200, every other kind only above it. Short of that the staff strike (morale 0, the demand's
// Strike 1) and the player is asked to answer (action 1009 on the demand). Met, a settled demand
// (branch staff and vehicle teams find theirs) changes nothing, and an open one settles: morale 100
// (the lines' factory too) and Strike 0. Each kind finds its open demand by its own key: the design
// or programme, the company for the administration, the city for marketing and the lines.
TEST_F(WorkforceFigures, AStandingDemandStrikesUntilItsWageIsMet) {
    double v = 0;
    const std::uint32_t seed = strikeSeed(1, [](RandomGenerator& g) { return unit(g); }, [](RandomGenerator&) { return true; }, v);
    const char* const lines =
        "SELECT m.Moral || '|' || f.RestoreMoral || '|' || f.APMorale FROM CarManufactor m, FactoryInfo f";
    const char* const factory =
        "INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (4, 0, 1, 10, 10)";
    // One row a kind, judged at the highest wage that strikes and at one more.
    const struct {
        const char* insert;  // {V}: the wage
        const char* morale;
        int type;
        int struck;                  // the highest wage that strikes
        const char *strikes, *met;   // the morale afterwards at that wage and at one more
        int typeId = 1, open = 0;    // the demand row's workplace and Strike
        const char* extra = nullptr;
    } kinds[] = {
        {"INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
         "(1, 0, 1, 10, {V}, 10)", "SELECT Employee_Moral FROM BranchInfo", 1, 199, "0", "10"},
        {"INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, Wages, Moral) VALUES "
         "(1, 0, 1, 5, 10, {V}, 10)", "SELECT Moral FROM CarInfo", 2, 200, "0", "10"},
        {"INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Finished_Turns, Engineers, Wages, Moral) VALUES "
         "(1, 0, 1, 5, 10, {V}, 10)", "SELECT Moral FROM ChassisInfo", 3, 200, "0", "100", 1, 1},
        {"INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, finDate, Engineers, Wages, Moral) VALUES "
         "(1, 0, 1, 5, 10, {V}, 10)", "SELECT Moral FROM EngineInfo", 4, 200, "0", "100", 1, 1},
        {"INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, Finish_Turns, Engineers, Wages, Moral) VALUES "
         "(1, 0, 1, 5, 10, {V}, 10)", "SELECT Moral FROM GearboxInfo", 5, 200, "0", "100", 1, 1},
        {"INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (1, 0, 10, {V}, 10)",
         "SELECT Moral FROM Researching", 9, 200, "0", "100", 1, 1},
        {"UPDATE CompanyList SET ADMIN_MORAL = 10, ADMIN_EMPS = 10, ADMIN_WAGES = {V} WHERE ID = 0",
         "SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0", 6, 200, "0", "100", 0, 1},
        {"INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 10, {V}, 10)",
         "SELECT Moral FROM Marketing", 7, 200, "0", "100", 1, 1},
        {"INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) VALUES "
         "(1, 0, 1, 4, 10, {V}, 10)", lines, 8, 200, "0|0|0", "100|100|100", 4, 1, factory},
    };
    for (const auto& row : kinds)
        for (const bool strikes : {true, false}) {
            const int wage = strikes ? row.struck : row.struck + 1;
            SCOPED_TRACE(std::to_string(row.type) + " paid " + std::to_string(wage) + (row.open ? ", open" : ", settled"));
            checkOnly(row.insert, std::to_string(wage), seed,
                      "INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (7, " +
                          std::to_string(row.type) + ", " + std::to_string(row.typeId) + ", 0, 1, 200, " +
                          std::to_string(row.open) + ")",
                      row.extra ? row.extra : "");
            EXPECT_EQ(value(row.morale), strikes ? row.strikes : row.met);
            EXPECT_EQ(value("SELECT group_concat(IndexID || ' ' || Strike) FROM Strike"), strikes ? "7 1" : "7 0");
            EXPECT_EQ(value("SELECT IFNULL(group_concat(Type || ' ' || DataOne), '') FROM ActionChoices"),
                      strikes ? "1009 7" : "");
        }
}

// A rival's production lines paid below their drawn demand d = trunc((1.1 + V) x 100 x R2 + 10) accept
// it at once: the lines take wage d and morale 100, their factory's RestoreMoral and APMorale 100.
TEST_F(WorkforceFigures, ARivalsLinesAcceptTheirDemandAtOnce) {
    company(5, "Rival", 1);
    double v = 0;
    const std::uint32_t seed = strikeSeed(
        1.5, [](RandomGenerator& g) { return g.nextRealExclusive(0.15); }, [](RandomGenerator& g) { return newDemand(g, 8); },
        v);
    const int d = static_cast<int>((1.1 + v) * (static_cast<float>(100) * gd->getEconomicRateByType(2)) + 10);
    checkOnly("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) "
              "VALUES (1, 5, 1, 4, 10, {V}, 10)",
              "60", seed, "INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES "
              "(4, 5, 1, 10, 10)");
    EXPECT_EQ(value("SELECT Wages || ' ' || Moral FROM CarManufactor"), std::to_string(d) + " 100");
    EXPECT_EQ(value("SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo"), "100 100");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "0");
}

// A rival's marketing office and administration paid below their drawn demand accept it at once, and no
// demand row is kept. Marketing: d = trunc((1.05 + V) x 100 x 1.3 + 10), and every office of the rival,
// in any city and staffed or not, takes wage d and morale 100; the player's office keeps its own.
// Administration: d = trunc((1.05 + V) x 100 x 2.5 + 10) as its wage, morale 100.
TEST_F(WorkforceFigures, ARivalsMarketingAndAdministrationAcceptTheirDemandAtOnce) {
    company(5, "Rival", 1);
    city(2, "Pine", 300);
    const struct {
        int type;
        const char* insert;
        float base;  // city wage x era factor
        const char* after;
        std::function<double(RandomGenerator&)> drawV;
    } rows[] = {
        {7, "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 5, 1, 10, {V}, 10), "
            "(2, 5, 2, 0, 70, 40), (3, 0, 1, 0, 50, 40)",
         static_cast<float>(100) * 1.3f,
         "SELECT group_concat(IndexID || ' ' || Wages || ' ' || Moral, ', ') FROM (SELECT * FROM Marketing ORDER BY "
         "IndexID)",
         [](RandomGenerator& g) { return g.nextRealExclusive(0.13); }},
        {6, "UPDATE CompanyList SET ADMIN_MORAL = 10, ADMIN_WAGES = {V} WHERE ID = 5", static_cast<float>(100) * 2.5f,
         "SELECT group_concat(ID || ' ' || ADMIN_WAGES || ' ' || ADMIN_MORAL, ', ') FROM (SELECT * FROM CompanyList "
         "ORDER BY ID)",
         [](RandomGenerator& g) { return unit(g) * 0.13; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("kind " + std::to_string(r.type));
        double v = 0;
        const std::uint32_t seed =
            strikeSeed(1, r.drawV, [&](RandomGenerator& g) { return newDemand(g, r.type); }, v);
        const std::string d = std::to_string(static_cast<int>((1.05 + v) * r.base + 10));
        checkOnly(r.insert, "60", seed);
        EXPECT_EQ(value(r.after), r.type == 7 ? "1 " + d + " 100, 2 " + d + " 100, 3 50 40"
                                              : "0 100 100, 5 " + d + " 100");
        EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "0");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
    }
}

// Out of band (stock rate 1.2), staff paid below the city wage (100) times the kind's threshold
// factor may be picked by wage, whatever their morale: branch staff below 100 x 1.25 x 1.2 = 150,
// research staff below the headquarters wage x 2 x 1.2 = 240, administration below
// 100 x 2.5 x 1.25 = 312.5 and marketing below 100 x 1.3 x 1.2 = 156. Each workplace is content
// (morale at its bound) and its seed's first draw of 0..100 is below 2, so just under the threshold
// it makes its demand, priced on its era factor times the band factor, and at the threshold nothing;
// with a single one of staff it is picked the same, without staff never.
TEST_F(WorkforceFigures, OutOfBandStaffPaidJustBelowTheirThresholdArePickedByWage) {
    exec("UPDATE GameInfo SET GameInfo_Data = '1.2' WHERE GameInfo_Varible = 'Current_GlobalStockRate'");
    struct Kind {
        int type;
        const char* insert;  // {V}: the wage
        int below, at;
        float base;  // era factor x band factor x 100
        const char* idle;  // the same workplace without staff, {V} the wage: never picked
        const char* single;  // with one of staff, {V} the wage: picked as the insert is
    } kinds[] = {
        {1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
            "(1, 0, 1, 10, {V}, 50)", 149, 150, 125 * 1.2f,
         "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
         "(1, 0, 1, 0, {V}, 50)",
         "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
         "(1, 0, 1, 1, {V}, 50)"},
        {9, "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (1, 0, 10, {V}, 80)", 239, 240,
         200 * 1.25f, "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (1, 0, 0, {V}, 80)",
         "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (1, 0, 1, {V}, 80)"},
        {6, "UPDATE CompanyList SET ADMIN_MORAL = 80, ADMIN_EMPS = 10, ADMIN_WAGES = {V} WHERE ID = 0", 312, 313,
         250 * 1.2f, "UPDATE CompanyList SET ADMIN_MORAL = 80, ADMIN_EMPS = 0, ADMIN_WAGES = {V} WHERE ID = 0",
         "UPDATE CompanyList SET ADMIN_MORAL = 80, ADMIN_EMPS = 1, ADMIN_WAGES = {V} WHERE ID = 0"},
        {7, "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 10, {V}, 80)",
         155, 156, static_cast<float>(100 * 1.3f) * 1.2f,
         "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 0, {V}, 80)",
         "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 1, {V}, 80)"},
    };
    for (const Kind& k : kinds) {
        // A seed whose wage draw is below 2 (or exactly 2) and whose new-demand draw, were the workplace
        // admitted, makes a demand.
        auto seedFor = [&](bool drawOfTwo, double& v) {
            for (std::uint32_t seed = 1;; ++seed) {
                RandomGenerator twin;
                twin.seed(seed);
                const std::uint32_t draw = twin.nextIntUpTo(100);
                if (drawOfTwo ? draw != 2 : draw >= 2) continue;
                v = k.type == 1 || k.type == 6 ? unit(twin) * 0.13 : twin.nextRealExclusive(0.13);
                const std::uint32_t again = twin.nextIntUpTo(5);
                if (k.type == 1 ? again <= 2 : again == 0) return seed;
            }
        };
        double v = 0;
        const std::uint32_t seed = seedFor(false, v);
        for (int wage : {k.below, k.at}) {
            SCOPED_TRACE("kind " + std::to_string(k.type) + " at wage " + std::to_string(wage));
            checkOnly(k.insert, std::to_string(wage), seed);
            EXPECT_EQ(value("SELECT IFNULL(GROUP_CONCAT(Type || ' ' || ReqWage), '') FROM Strike"),
                      wage == k.below ? std::to_string(k.type) + " " +
                                            std::to_string(static_cast<int>((1.05 + v) * k.base + 10))
                                      : "");
        }
        {
            SCOPED_TRACE("kind " + std::to_string(k.type) + " with one of staff");
            checkOnly(k.single, std::to_string(k.below), seed);
            EXPECT_EQ(value("SELECT IFNULL(GROUP_CONCAT(Type || ' ' || ReqWage), '') FROM Strike"),
                      std::to_string(k.type) + " " + std::to_string(static_cast<int>((1.05 + v) * k.base + 10)));
        }
        SCOPED_TRACE("kind " + std::to_string(k.type) + " without staff");
        checkOnly(k.idle, std::to_string(k.below), seed);
        EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "0");
        SCOPED_TRACE("kind " + std::to_string(k.type) + " with a wage draw of 2");
        double unused = 0;
        checkOnly(k.insert, std::to_string(k.below), seedFor(true, unused));
        EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "0");
        // The research threshold stands on the player's headquarters city. A save without the player's
        // row names none, so there is no city wage and nobody is picked by wage (the code's choice):
        // paid 239 the staff stay unasked, where city 1 would give 100 x 2 x 1.2 = 240 and pick them.
        if (k.type == 9) {
            SCOPED_TRACE("research without the player's row");
            checkOnly(k.insert, std::to_string(k.below), seed, "DELETE FROM CompanyList WHERE ID = 0");
            EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "0");
            company(0, "Player", 1);
        }
    }
}

// The engineers' reference: L = trunc(1000 x rnd) with rnd = 0.99 + 0.03 U drawn first,
// We = trunc(L x B); marketing Wm = trunc(1000 x A) and administration Wa = trunc(1000 x C).
TEST_F(WorkforceFigures, MoraleAgainstTheEraFactorsAndTheEngineersRandomTerm) {
    exec("UPDATE CitiesInfo SET City_WAGE = 1000 WHERE City_ID = 1");
    exec("INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, Wages, Moral) VALUES "
         "(1, 0, 1, 5, 10, 1500, 50), (2, 0, 1, 5, 10, 2500, 50)");
    exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 3, 1200, 50)");
    // With dynamic wages the factors are the era curves of marketing, engineering and administration
    // taken at the calendar year itself: in 1950, with fasterPow(1950, 2) near 3.8 million, the curves
    // lie far below zero (A about 0.018647 x 1950 - 1.8495e-4 x 3.8e6 + 1.5 = -670), so a positive
    // stock factor S = stock rate + 0.1 leaves each at the floor of its band (A 1, B 1.5, C 1.5) in
    // 1950 and 1979 alike, and a negative one (stock rate -0.5, S = -0.4) at the ceiling (3, 4, 5).
    struct Row {
        bool dynamicWages;
        int year;
        const char* stockRate;
        float A, B, C;
    } rows[] = {
        {false, 1950, "0.9", 1.3f, 2.0f, 2.5f},
        {true, 1950, "0.9", 1.0f, 1.5f, 1.5f},
        {true, 1979, "0.9", 1.0f, 1.5f, 1.5f},
        {true, 1950, "0.4", 1.0f, 1.5f, 1.5f},
        {true, 1950, "-0.5", 3.0f, 4.0f, 5.0f},
        // Just below zero, S = -0.0065: A about 665 x 0.0065 = 4.3 is held at 3, while B about
        // 174 x 0.0065 = 1.1 and C about 148 x 0.0065 = 1.0 are raised to their floor 1.5.
        {true, 1950, "-0.1065", 3.0f, 1.5f, 1.5f},
    };
    for (const Row& row : rows) {
        gd->currentYear = row.year;
        gd->computeYearFactors();
        exec("UPDATE GameInfo SET GameInfo_Data = '" + std::string(row.stockRate) +
             "' WHERE GameInfo_Varible = 'Current_GlobalStockRate'");
        for (std::uint32_t seed : {3u, 8u}) {
            SCOPED_TRACE(std::to_string(row.dynamicWages) + " " + std::to_string(row.year) + " " + row.stockRate +
                         " seed " + std::to_string(seed));
            gd->dynamicWages = row.dynamicWages;
            exec("UPDATE CarInfo SET Moral = 50");
            exec("UPDATE Marketing SET Moral = 50");
            exec("UPDATE CompanyList SET ADMIN_MORAL = 50, ADMIN_WAGES = 2000");
            gd->random().seed(seed);
            gd->MoralProcessor();
            RandomGenerator twin;
            twin.seed(seed);
            const float rnd = static_cast<float>(0.99 + 0.03 * unit(twin));
            const int L = static_cast<int>(1000 * rnd);
            const double We = static_cast<int>(L * row.B);
            EXPECT_NEAR(number("SELECT Moral FROM CarInfo WHERE Car_ID = 1"),
                        1500 < We ? 50 - 5 * (1 - 1500 / We) : 50 + 2 * (1 - (1 + We) / 1501), 1e-9);
            EXPECT_NEAR(number("SELECT Moral FROM CarInfo WHERE Car_ID = 2"),
                        2500 < We ? 50 - 5 * (1 - 2500 / We) : 50 + 2 * (1 - (1 + We) / 2501), 1e-9);
            const double Wm = static_cast<int>(1000 * row.A), Wa = static_cast<int>(1000 * row.C);
            EXPECT_NEAR(number("SELECT Moral FROM Marketing"),
                        1200 < Wm ? 50 - 5 * (1 - 1200 / Wm) : 50 + 2 * (1 - (1 + Wm) / 1201), 1e-9);
            EXPECT_NEAR(number("SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0"),
                        2000 < Wa ? 50 - 5 * (1 - 2000 / Wa) : 50 + 2 * (1 - (1 + Wa) / 2001), 1e-9);
        }
    }
}

// A marketing team's demand is priced on the city's wage times the marketing era factor, whose curve
// takes the calendar year: in 1950 at stock rate 0.9 it sits at its floor 1, so the demand is
// trunc((1.05 + V) x 100 + 10).
TEST_F(WorkforceFigures, MarketingDemandsFollowTheMarketingEraFactor) {
    gd->dynamicWages = true;
    gd->computeYearFactors();
    exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 10, 50, 10)");
    std::uint32_t seed = 1;
    double v = 0;
    for (;; ++seed) {
        RandomGenerator twin;
        twin.seed(seed);
        const double u = unit(twin);
        v = twin.nextRealExclusive(0.13);
        if (u > 0.5 && twin.nextIntUpTo(5) == 0) break;
    }
    gd->random().seed(seed);
    gd->strikeChecker();
    EXPECT_EQ(value("SELECT Type || ' ' || ReqWage FROM Strike"),
              "7 " + std::to_string(static_cast<int>((1.05 + v) * 100.0f + 10)));
    // The curve's stock factor is the stock rate + 0.1: at -0.11 it is -0.01, which turns the far
    // negative curve of 1950 past the band's top, A = 3; at -0.09 it is 0.01 and A stays at the floor 1.
    // Both rates are out of band, so the base also takes the band factor 1.2.
    const struct {
        const char* stockRate;
        float A;
    } rates[] = {{"-0.11", 3.0f}, {"-0.09", 1.0f}};
    for (const auto& r : rates) {
        SCOPED_TRACE(std::string("stock rate ") + r.stockRate);
        exec("UPDATE GameInfo SET GameInfo_Data = '" + std::string(r.stockRate) +
             "' WHERE GameInfo_Varible = 'Current_GlobalStockRate'");
        checkOnly("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 10, {V}, 10)",
                  "50", seed);
        EXPECT_EQ(value("SELECT Type || ' ' || ReqWage FROM Strike"),
                  "7 " + std::to_string(static_cast<int>((1.05 + v) * (static_cast<float>(100 * r.A) * 1.2f) + 10)));
    }
}

// With benefits on, each division's morale moves by pension / aP + benefit / aB - 1.5 x fees,
// where aB and aP are 0.9 x the active companies' averages + 0.0001 (the factory pension
// average cut to whole money first), held within -2..2 for factories and -1..2 elsewhere.
// The player (0) and rivals 5 and 7 are active; company 6 is not: its settings count in no
// average and its units keep their morale. Rival 7 offers each division the average of the other
// two, so the averages are theirs. Every unit stands at its reference wage or has no staff, so
// only the benefits move it.
TEST_F(WorkforceFigures, BenefitsAndPensionsAgainstTheIndustryMoveEachDivisionsMorale) {
    company(5, "Rival", 1);
    company(6, "Idle", 1);
    company(7, "Third", 1);
    exec("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 6");
    struct Settings {
        const char* division;
        double benefit[4], pension[4], fees[4];  // companies 0, 5, 6 and 7
    } settings[] = {
        // benefits 0.1, 0.3, 0.2: aB = 0.1801; pensions 1, 2, 1.5: average 1.5 cut to 1, aP = 0.9001.
        {"Factory", {0.1, 0.3, 5, 0.2}, {1.0, 2.0, 5, 1.5}, {1.0, 0, 0, 3.5}},
        // aB = 0.1 x 0.9 + 0.0001 = 0.0901, aP = 0.4 x 0.9 + 0.0001 = 0.3601.
        {"Branch", {0.05, 0.15, 5, 0.1}, {0.2, 0.6, 5, 0.4}, {2.0, 1.5, 0, 0}},
        // aB = 0.2701, aP = 0.1801.
        {"Engineering", {0.2, 0.4, 5, 0.3}, {0.3, 0.1, 5, 0.2}, {0.5, 0, 0, 3}},
        // aB = aP = 0.4501.
        {"Marketing", {0.25, 0.75, 5, 0.5}, {0.25, 0.75, 5, 0.5}, {0.1, 0, 0, 3}},
        // aB = aP = 0.1801.
        {"Admin", {0.1, 0.3, 5, 0.2}, {0.1, 0.3, 5, 0.2}, {0.3, 0, 0, 3}},
    };
    const int ids[] = {0, 5, 6, 7};
    for (const Settings& s : settings)
        for (int i = 0; i < 4; ++i)
            exec("UPDATE CompanyList SET " + std::string(s.division) + "BenefitsPercent = " + std::to_string(s.benefit[i]) +
                 ", " + s.division + "PENSIONAmount = " + std::to_string(s.pension[i]) + ", " + s.division +
                 "PENSIONFees = " + std::to_string(s.fees[i]) + " WHERE ID = " + std::to_string(ids[i]));
    // The engineers' reference wage comes from this month's draw: L = trunc(100 x rnd), We = trunc(2 L).
    gd->random().seed(5);
    RandomGenerator twin;
    twin.seed(5);
    const int We = static_cast<int>(static_cast<int>(100 * static_cast<float>(0.99 + 0.03 * unit(twin))) * 2.0f);
    for (int id : ids) {
        const std::string c = std::to_string(id);
        exec("INSERT INTO CarManufactor (Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) VALUES (" + c +
             ", 1, 1, 0, 60, 50)");
        exec("INSERT INTO BranchInfo (Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES (" + c +
             ", 1, 0, 100, 50)");
        exec("INSERT INTO CarInfo (Company_ID, Status, Completion_Time, Engineers, Wages, Moral) VALUES (" + c +
             ", 1, 5, 3, " + std::to_string(We) + ", 50)");
        exec("INSERT INTO Marketing (CompanyID, City, Employees, Wages, Moral) VALUES (" + c + ", 1, 3, 130, 50)");
    }
    exec("UPDATE CompanyList SET ADMIN_MORAL = 50, ADMIN_WAGES = 250");  // 100 x 2.5
    gd->benefits = true;
    gd->MoralProcessor();
    struct Moved {
        const char* query;
        double company0, company5, company7;
    } moved[] = {
        // 1 / 0.9001 + 0.1 / 0.1801 - 1.5 = 0.166235; 2 / 0.9001 + 0.3 / 0.1801 = 3.89, held at 2;
        // 1.5 / 0.9001 + 0.2 / 0.1801 - 5.25 = -2.47, held at -2.
        {"SELECT Moral FROM CarManufactor WHERE Company_ID = ", 50.166235, 52, 48},
        // 0.2 / 0.3601 + 0.05 / 0.0901 - 3 = -1.89, held at -1; 0.6 / 0.3601 + 0.15 / 0.0901 - 2.25 = 1.081021;
        // 0.4 / 0.3601 + 0.1 / 0.0901 = 2.22, held at 2.
        {"SELECT Employee_Moral FROM BranchInfo WHERE Company_ID = ", 49, 51.081021, 52},
        // 0.3 / 0.1801 + 0.2 / 0.2701 - 0.75 = 1.656208; 0.1 / 0.1801 + 0.4 / 0.2701 = 2.04, held at 2;
        // 0.2 / 0.1801 + 0.3 / 0.2701 - 4.5 = -2.28, held at -1.
        {"SELECT Moral FROM CarInfo WHERE Company_ID = ", 51.656208, 52, 49},
        // 0.5 / 0.4501 - 0.15 = 0.960864; 1.5 / 0.4501 = 3.33, held at 2; 1 / 0.4501 - 4.5, held at -1.
        {"SELECT Moral FROM Marketing WHERE CompanyID = ", 50.960864, 52, 49},
        // 0.2 / 0.1801 - 0.45 = 0.660494; 0.6 / 0.1801, held at 2; 0.4 / 0.1801 - 4.5, held at -1.
        {"SELECT ADMIN_MORAL FROM CompanyList WHERE ID = ", 50.660494, 52, 49},
    };
    for (const Moved& m : moved) {
        EXPECT_NEAR(number(m.query + std::string("0")), m.company0, 1e-5) << m.query;
        EXPECT_NEAR(number(m.query + std::string("5")), m.company5, 1e-5) << m.query;
        EXPECT_NEAR(number(m.query + std::string("7")), m.company7, 1e-5) << m.query;
        EXPECT_EQ(number(m.query + std::string("6")), 50) << m.query;
    }
}

}  // namespace
