// Branch size: the quarter's dealer change against the branch's fill and dealer resources, and
// the staff limits by year, resources, monthly cost and the month's sales.
#include <functional>
#include <string>

#include "data/testing/MarketWorld.h"

namespace {

class Dealers : public MarketWorld {
protected:
    // The first seed from 1 whose first two draws in (0, 1) pass the test.
    static std::uint32_t seedWhere(const std::function<bool(double, double)>& draws) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            const double u1 = probe.nextRealExclusive(1.0), u2 = probe.nextRealExclusive(1.0);
            if (draws(u1, u2)) return seed;
        }
    }
    void dealerBranch(double resources, int dealers, int ceiling) {
        sql("DELETE FROM BranchInfo");
        sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Dealer_Resources, Current_Dealer, MAX_Dealers) "
            "VALUES (1, 0, 1, " + std::to_string(resources) + ", " + std::to_string(dealers) + ", " +
            std::to_string(ceiling) + ")");
    }
};

// A branch grows when resources + 0.1 > u1 x (fill + 1.2), to 5 x resources + dealers + 1; otherwise,
// when more than half full, it sheds 3 x fill + 1 when fill + 0.1 > 5 x u2. Each row's draws lie just on
// one side of its bar.
TEST_F(Dealers, TheQuartersDealersGrowOrShrinkByTheirDrawsAgainstTheFill) {
    const struct {
        const char* what;
        double resources;
        int dealers, ceiling;
        std::function<bool(double, double)> draws;
        const char* after;
    } rows[] = {
        // 0.5 + 0.1 against u1 x (0.3 + 1.2): grows below u1 = 0.4 to trunc(2.5 + 3 + 1).
        {"u1 just below 0.4: grows", 0.5, 3, 10, [](double u1, double) { return u1 > 0.39 && u1 < 0.4; }, "6"},
        {"u1 just above 0.4: stays, 0.3 full", 0.5, 3, 10, [](double u1, double) { return u1 > 0.4 && u1 < 0.41; },
         "3"},
        // 0.5 + 0.1 against u1 x (0.9 + 1.2): grows below u1 = 0.2857 to trunc(2.5 + 10), cut to the ceiling 10.
        // 0.38 + 0.1 against u1 x (0.15 + 1.2): grows below u1 = 0.3556 to trunc(1.9 + 3 + 1) = 5.
        {"a grown count keeps the whole dealers of 5 x resources", 0.38, 3, 20,
         [](double u1, double) { return u1 > 0.3 && u1 < 0.35; }, "5"},
        {"grown past the ceiling: held there", 0.5, 9, 10, [](double u1, double) { return u1 > 0.28 && u1 < 0.2857; },
         "10"},
        // 0.05 + 0.1 against u1 x (0.625 + 1.2) fails above u1 = 0.0822; 0.725 > 5 x u2 below u2 = 0.145:
        // 5 - (3 x 0.625 + 1) = 2.125 -> 2.
        {"5 of 8, u2 just below 0.145: sheds", 0.05, 5, 8,
         [](double u1, double u2) { return u1 > 0.1 && u2 > 0.14 && u2 < 0.145; }, "2"},
        {"5 of 8, u2 just above 0.145: keeps", 0.05, 5, 8,
         [](double u1, double u2) { return u1 > 0.1 && u2 > 0.145 && u2 < 0.15; }, "5"},
        // Only above half full: 11 of 20 (0.55) sheds 3 x 0.55 + 1 below u2 = 0.13, 11 - 2.65 -> 8;
        // 10 of 20 (0.5) keeps its dealers whatever u2.
        {"11 of 20, u2 just below 0.13: sheds", 0.05, 11, 20,
         [](double u1, double u2) { return u1 > 0.1 && u2 > 0.12 && u2 < 0.13; }, "8"},
        {"10 of 20: exactly half full, keeps", 0.05, 10, 20, [](double u1, double u2) { return u1 > 0.1 && u2 < 0.05; },
         "10"},
        // 2 of 3: 2 - (3 x 0.6667 + 1) = -1, raised to 1.
        {"a shrink below 1 leaves one", 0.05, 2, 3, [](double u1, double u2) { return u1 > 0.1 && u2 < 0.15; }, "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        dealerBranch(row.resources, row.dealers, row.ceiling);
        gd->random().seed(seedWhere(row.draws));
        gd->dearshipMaxChanger();
        EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo"), row.after);
    }
    // A count stored as a real or a text is written back as the whole number read, even when it stays.
    for (const char* stored : {"3.5", "'3x'"}) {
        SCOPED_TRACE(stored);
        dealerBranch(0.5, 3, 10);
        sql(std::string("UPDATE BranchInfo SET Current_Dealer = ") + stored);
        gd->random().seed(seedWhere([](double u1, double) { return u1 > 0.4 && u1 < 0.41; }));
        gd->dearshipMaxChanger();
        EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo"), "3");
    }
}

// Each December: (5 + (Y - 1899) / 2 + 3 (Y - 1899) dealer resources + 2 (Y - 1899) sales resources) x the
// map's adjustment 1 + monthly cost / 5000 in whole numbers, for the coming year Y; every month the
// models' sales add sold / 25 each with dynamic branch costs, sold / 50 without, in whole numbers (a real
// sold count divides as a real; NULL or an empty text adds nothing).
TEST_F(Dealers, StaffLimitsByYearResourcesCostAndTheMonthsSales) {
    const struct {
        const char* what;
        int month, monthlyCost;
        bool dynamic;
        const char *sold1, *sold2;
        const char* limits;  // Max_Employees and Current_Max_Employees
    } rows[] = {
        // Y = 1951: 5 + 26 + 3 x 52 x 0.5 + 2 x 52 x 0.25 = 135.
        {"December, cost 4999", 12, 4999, true, "0", "0", "135 135"},
        {"December, cost 5000", 12, 5000, true, "0", "0", "136 136"},
        {"December, cost 10000", 12, 10000, true, "0", "0", "137 137"},
        // From the previous limit 40: 25 / 25 + 24 / 25 = 1; 50 / 50 + 49 / 50 = 1; 49 / 50 + 24 / 50 = 0.
        {"April, dynamic costs: 25 and 24 sold", 4, 5000, true, "25", "24", "41 41"},
        {"April: 50 and 49 sold", 4, 5000, false, "50", "49", "41 41"},
        {"April: 49 and 24 sold", 4, 5000, false, "49", "24", "40 40"},
        {"December with sales: the base limit and the month's", 12, 5000, true, "50", "26", "139 139"},
        // 75.5 / 50 + 74.5 / 50 = 1.51 + 1.49 = 3.
        {"April: 75.5 and 74.5 sold", 4, 5000, false, "75.5", "74.5", "43 43"},
        {"April: 100 and NULL sold", 4, 5000, false, "100", "NULL", "42 42"},
        {"April: an empty text and 100 sold", 4, 5000, false, "''", "100", "42 42"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM BranchInfo; DELETE FROM CarDistro");
        sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Dealer_Resources, Sales_Resources, Monthly_Cost, "
            "Max_Employees, Current_Max_Employees, Employees) VALUES (1, 1, 1, 0.5, 0.25, " +
            std::to_string(row.monthlyCost) + ", 40, 40, 3)");
        sql("INSERT INTO CarDistro (Index_ID, Company_ID, Branch_ID, Car_ID, Sold_This_Month) VALUES (1, 1, 1, 1, " +
            std::string(row.sold1) + "), (2, 1, 1, 2, " + row.sold2 + ")");
        gd->dynamicBranchCosts = row.dynamic;
        gd->carsShippedBranchEmployees(row.month, 1950);
        EXPECT_EQ(value("SELECT CAST(Max_Employees AS INTEGER) || ' ' || CAST(Current_Max_Employees AS INTEGER) FROM "
                        "BranchInfo"),
                  row.limits);
    }
}

}  // namespace
