// A new branch: its starting dealers by dealer association and year, and the prices at which the
// player's selling designs go on sale there.
#include "data/testing/MarketWorld.h"

namespace {

class Branches : public MarketWorld {
protected:
    bool build(int company, int city, float association) {
        return gd->insertNewBranch(company, std::to_string(city), 0.2f, 0.2f, 0.2f, 0.2f, association, 0.2f, 100, 10,
                                   50, 9, 9);
    }
};

// With o = year - 1895: o mod 10 + 1 below an association of 0.1, o mod 8 + 2 below 0.35, o mod 5 + 1
// below 0.6, else (o mod 5) x (association + 1) + 1. The bars are doubles, so the float nearest each
// bar lies on one side of it: 0.1f and 0.6f above, 0.35f below.
TEST_F(Branches, StartingDealersOnEachSideOfTheAssociationBars) {
    const struct {
        int year;
        float association;
        const char* dealers;
    } rows[] = {
        {1900, 0.099999994f, "6"},  // 5 mod 10 + 1
        {1900, 0.1f, "7"},          // 5 mod 8 + 2
        {1900, 0.35f, "7"},
        {1900, 0.35000002f, "1"},  // 5 mod 5 + 1
        {1908, 0.59999996f, "4"},  // 13 mod 5 + 1
        {1908, 0.6f, "5"},         // 3 x 1.6 + 1 = 5.8
    };
    int rival = 10;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " " + std::to_string(row.association));
        gd->currentYear = row.year;
        ASSERT_TRUE(build(rival, 1, row.association));
        EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo WHERE Company_ID = " + std::to_string(rival)),
                  row.dealers);
        ++rival;
    }
}

// A new branch opens with no staff and no wage, a limit of the employee limit + 1 (9 + 1), the
// maximum employees as given (9), full morale, and its maxima at the figures it opens with.
TEST_F(Branches, ANewBranchOpensEmptyAtFullMoraleWithItsLimits) {
    gd->currentYear = 1930;
    ASSERT_TRUE(gd->insertNewBranch(7, "2", 0.2f, 0.25f, 0.5f, 0.75f, 0.2f, 0.125f, 100, 10, 50, 9, 9));
    EXPECT_EQ(value("SELECT Employees || ' ' || Current_Max_Employees || ' ' || Max_Employees || ' ' || Employee_Wage "
                    "|| ' ' || Employee_Moral || ' ' || YearBuilt FROM BranchInfo WHERE Company_ID = 7"),
              "0 10 9 0 100 1930");
    EXPECT_EQ(value("SELECT Max_Dealer_Resources || ' ' || Max_Sales_Resources || ' ' || Max_Personnal || ' ' || "
                    "Max_Sales_Efficiency FROM BranchInfo WHERE Company_ID = 7"),
              "0.25 0.5 0.75 0.125");
}

// A branch the save refuses is not reported as opened: the caller would book its cost and
// count a branch that is not there.
TEST_F(Branches, ANewBranchTheSaveRefusesIsReportedAsNotOpened) {
    gd->currentYear = 1930;
    sql("CREATE TRIGGER refuse BEFORE INSERT ON BranchInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(build(7, 2, 0.2f));
    EXPECT_EQ(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 7"), "0");
}

// A resize rewrites the player's branch in the city with the new figures: its limit of employees + 1 as
// the current maximum, the new resources as their ceilings, this year as built; its dealers, staff, wage
// and morale stay, and a rival's branch in the same city is not touched.
TEST_F(Branches, AResizeRewritesThePlayersBranchButKeepsItsStaff) {
    gd->currentYear = 1930;
    ASSERT_TRUE(gd->insertNewBranch(0, "2", 0.2f, 0.25f, 0.5f, 0.75f, 0.2f, 0.125f, 100, 10, 50, 9, 9));
    ASSERT_TRUE(gd->insertNewBranch(7, "2", 0.2f, 0.25f, 0.5f, 0.75f, 0.2f, 0.125f, 100, 10, 50, 9, 9));
    sql("UPDATE BranchInfo SET Current_Dealer = 4, Employees = 7, Employee_Wage = 30, Employee_Moral = 60");
    const std::string rival = value("SELECT group_concat(Focus || ' ' || Current_Max_Employees || ' ' || YearBuilt) "
                                    "FROM BranchInfo WHERE Company_ID = 7");
    gd->currentYear = 1935;
    gd->resizeBranch("2", 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 0.25f, 5000, 70, 12, 20, 25);
    EXPECT_EQ(value("SELECT Focus || ' ' || Dealer_Resources || ' ' || Sales_Resources || ' ' || Personnal || ' ' || "
                    "Construction_Cost || ' ' || Monthly_Cost || ' ' || Dealer_Association || ' ' || Sales_Efficiency "
                    "|| ' ' || MAX_Dealers || ' ' || Current_Max_Employees || ' ' || Max_Employees || ' ' || YearBuilt "
                    "FROM BranchInfo WHERE Company_ID = 0"),
              "0.375 0.5 0.625 0.75 5000 70 0.875 0.25 12 21 25 1935");
    EXPECT_EQ(value("SELECT Max_Dealer_Resources || ' ' || Max_Sales_Efficiency || ' ' || Max_Personnal || ' ' || "
                    "Max_Sales_Resources || ' ' || Current_Dealer || ' ' || Employees || ' ' || Employee_Wage || ' ' || "
                    "Employee_Moral FROM BranchInfo WHERE Company_ID = 0"),
              "0.5 0.25 0.75 0.625 4 7 30 60");
    EXPECT_EQ(value("SELECT group_concat(Focus || ' ' || Current_Max_Employees || ' ' || YearBuilt) FROM BranchInfo "
                    "WHERE Company_ID = 7"),
              rival);
}

// With automatic selling, each finished selling design of the player goes on sale at its unit cost x
// (1.9 + wealth / 12) for a type of wealth below 6, x (2.35 + wealth / 12) from 6; a design of a type
// that is not listed gets no price.
TEST_F(Branches, TheNewBranchOffersThePlayersDesignsAtThePriceOfTheirTypesWealth) {
    gd->autoSell = true;
    const struct {
        const char* wealth;
        const char* price;
    } rows[] = {{"3", "2580.00"}, {"5", "2780.00"}, {"6", "3420.00"}, {"7", "3520.00"}, {"NULL", ""}};
    car(1, 0, 50, 1200);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.wealth);
        sql("DELETE FROM BranchInfo; DELETE FROM CarDistro");
        if (std::string(row.wealth) == "NULL")
            sql("UPDATE CarInfo SET CarType = 'Unlisted'");
        else
            sql(std::string("UPDATE CarTypes SET WealthIndex = ") + row.wealth);
        ASSERT_TRUE(build(0, 3, 0.2f));
        EXPECT_EQ(value("SELECT CASE WHEN SellPrice = '' THEN '' ELSE printf('%.2f', SellPrice) END || ' ' || "
                        "MaxDistance FROM CarDistro WHERE Car_ID = 1"),
                  std::string(row.price) + " 20004");
    }
}

}  // namespace
