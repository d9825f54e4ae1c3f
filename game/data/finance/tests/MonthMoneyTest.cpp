// The month's money: costs and income booked to the right companies, the settlement
// of loans and bonds, effective lobbying, and the close of the month with its autosave.
#include <utility>

#include "data/testing/MarketWorld.h"
#include "os/Portability.h"

namespace {

class MonthMoney : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        car(1, 0, 60, 1000);
        car(2, 1, 60, 1000);
        branch(1, 0, 2);
        branch(2, 1, 2);
    }
    std::string company(int id, const std::string& column) {
        return value("SELECT " + column + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
};

TEST_F(MonthMoney, SalesAndCostsAreBookedToTheirOwnCompanies) {
    offer(1, 0, 1, 2, 1, 3000);
    offer(2, 1, 2, 2, 2, 2000);
    sql("UPDATE CarDistro SET Sold_This_Month = 10 WHERE Index_ID = 1; "
        "UPDATE CarDistro SET Sold_This_Month = 4 WHERE Index_ID = 2");
    line(1, 0, 1, 1, 1, 0, 10);
    line(2, 1, 2, 1, 2, 0, 10);
    sql("UPDATE CarManufactor SET PRODUCTION_DISCOUNT = 10");
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 40, IMAGE_RACING = 40");  // no merchandise
    gd->makeExpenditures();
    gd->breakDownRevenue();
    EXPECT_EQ(company(0, "INCOME_TURN"), "30000");
    EXPECT_EQ(company(1, "INCOME_TURN"), "8000");
    EXPECT_EQ(value("SELECT sold_this_month || '/' || year_to_date FROM CarInfo WHERE Car_ID = 1"), "10/10");
    // Line cost 500 a unit, the player's discount of 10 takes 30 per cent off; the rival's is ignored.
    EXPECT_EQ(company(0, "COST_TURN_MANFACTORING"), "3500");
    EXPECT_EQ(company(1, "COST_TURN_MANFACTORING"), "5000");
    EXPECT_EQ(company(0, "COST_BRANCH_EMPLOYEE"), "100");
    EXPECT_EQ(company(0, "COST_TURN_ADMIN"), "100");
    EXPECT_EQ(company(0, "COST_DIVIDEND_PAYOUT"), "0") << "June pays no dividend";
    EXPECT_NE(company(0, "COST_TOTAL_TURN"), "0");
    gd->netProfits();
    std::int64_t expected = 100000 + 30000 - number("SELECT COST_TOTAL_TURN FROM CompanyList WHERE ID = 0") +
                            number("SELECT INCOME_INTEREST FROM CompanyList WHERE ID = 0");
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), expected);
}

TEST_F(MonthMoney, LoansRunDownAndNovemberBondsBookTheirPrincipal) {
    gd->currentTurn = 11;
    sql("INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANMTHPAYMENT) VALUES (1, 0, 300, 5, 500), "
        "(2, 0, 5000, 10, 500)");
    sql("INSERT INTO Bonds (IndexID, CompID, BONDS, ISSUED, MATURITY, COUPONPAYOUT) VALUES "
        "(1, 0, 10000, 1940, 1951, 300), (2, 0, 20000, 1945, 1960, 700), (3, 0, 900, 1950, 1950, 50)");
    gd->makeExpenditures();
    EXPECT_EQ(company(0, "LOANMTHPAYMENT"), "800");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Loans"), "1") << "the paid-off loan is deleted";
    EXPECT_EQ(value("SELECT LOANS || '/' || LOANTERM FROM Loans"), "4500/9");
    EXPECT_EQ(company(0, "BONDPAYMENT"), "10700") << "principal of next year's bond, coupons of the later";
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds WHERE MATURITY = 1951"), "0");
    // Yearly debt: loans 12 x 800, bonds 10000/11 + 300 + 20000/15 + 700; a same-year bond divides by 0
    // and adds nothing, its coupon included.
    EXPECT_EQ(company(0, "YEARLY_DEBT_AMOUNT"), std::to_string(9600 + 909 + 300 + 1333 + 700));
}

TEST_F(MonthMoney, EffectiveLobbyingReachesTheBudgetAfterTwentyTwoMonths) {
    sql("UPDATE CompanyList SET COST_LOBBYING = 1000, EFFECT_COST_LOBBYING = 0 WHERE ID = 0");
    const char* firstRuns[] = {"65", "81", "99", "118", "139"};
    for (const char* expected : firstRuns) {
        gd->updateEffectiveLobbying();
        EXPECT_EQ(company(0, "CAST(EFFECT_COST_LOBBYING AS INTEGER)"), expected);
    }
    for (int run = 6; run <= 22; ++run) {
        gd->updateEffectiveLobbying();
        EXPECT_EQ(company(0, "CAST(EFFECT_COST_LOBBYING AS INTEGER)") == "1000", run == 22) << run;
    }
    // One run from other starting points, on the rival: the twentieth of the budget is only a floor
    // (55 grows to 55 x 1.1 = 60.5, cut to 60, + 10), growth never passes the budget, a cut budget
    // holds at once, and a marque (state 0) is left as it is.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (3, 'Marque', 0, 0)");
    const struct {
        int id, effect;
        const char* after;
    } starts[] = {{1, 49, "65"},   {1, 55, "70"},   {1, 890, "989"}, {1, 901, "1000"},
                  {1, 1000, "1000"}, {1, 1500, "1000"}, {3, 0, "0"}};
    for (const auto& s : starts) {
        sql("UPDATE CompanyList SET COST_LOBBYING = 1000, EFFECT_COST_LOBBYING = " + std::to_string(s.effect) +
            " WHERE ID = " + std::to_string(s.id));
        gd->updateEffectiveLobbying();
        EXPECT_EQ(company(s.id, "CAST(EFFECT_COST_LOBBYING AS INTEGER)"), s.after) << s.id << " from " << s.effect;
    }
    // No handler of its own: a database error reaches the month end, which fails the month.
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 0 WHERE ID = 0");
    sql("CREATE TRIGGER stopped BEFORE UPDATE ON CompanyList BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_THROW(gd->updateEffectiveLobbying(), db::SQLiteException);
}

TEST_F(MonthMoney, MunitionsMerchandiseAndInterest) {
    gd->currentYear = 1955;
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, MunitionsProduction, Finish_Turns) "
        "VALUES (1, 1, 1, 1000, 1, 0), (2, 1, 2, 1000, 1, 0)");
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 49, IMAGE_RACING = 49 WHERE ID = 1");
    gd->writeGameInfo("Current_GlobalInterestRate", "5");
    gd->breakDownRevenue();
    // Chad's factory is abroad (3005), Oakton's is at home with the player's headquarters (5005).
    EXPECT_EQ(company(1, "INCOME_MILCONTRACTS"), "8010");
    EXPECT_EQ(company(1, "INCOME_MERCHANDISE"), "0") << "images below 50 earn no merchandise";
    EXPECT_NE(company(0, "INCOME_MERCHANDISE"), "0");
    EXPECT_EQ(company(0, "INCOME_INTEREST"), "13") << "100000 x 5/20/18/100";
    EXPECT_EQ(company(0, "INCOME_DIVIDENDS"), "0");
    // 1971 adds (1971 - 1900) / 10 = 7 to each: 3007 + 5007 more on the month's military income.
    gd->currentYear = 1971;
    gd->breakDownRevenue();
    EXPECT_EQ(company(1, "INCOME_MILCONTRACTS"), std::to_string(8010 + 3007 + 5007));
}

TEST_F(MonthMoney, TheMonthClosesWithALoadableAutosaveOnTheChosenMonths) {
    services->autoSave = 2;
    std::string autosave = user + "SaveGames/Autosave_Market.db";
    ASSERT_TRUE(gd->advanceTurnAndAutosave(1950, 7, "Summer.scene"));
    EXPECT_FALSE(os::fileExists(autosave));
    EXPECT_EQ(gd->getCurrentTurn(false), 7);
    services->lockSeasonsOn = true;
    ASSERT_TRUE(gd->advanceTurnAndAutosave(1950, 12, "Winter.scene"));
    EXPECT_EQ(gd->getOfficeScene(), "Summer.scene") << "a locked office keeps its spring or summer scene";
    ASSERT_TRUE(os::fileExists(autosave));
    auto saved = dumpFile(autosave);
    EXPECT_EQ(saved["CarInfo"].size(), 2u);
    EXPECT_FALSE(saved["CompanyList"].empty());
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'MainTutorial'"), "-1");

    EXPECT_FALSE(gd->officeTurnJumper("13", "1950"));
    EXPECT_FALSE(gd->officeTurnJumper("3", "19x0"));
    EXPECT_EQ(gd->getCurrentYear(false), 1950);
    EXPECT_TRUE(gd->officeTurnJumper("3", "1960"));
    EXPECT_EQ(gd->currentYear, 1960);
    EXPECT_EQ(gd->getCurrentTurn(false), 3);

    // An autosave that cannot be written (a folder where its file is made) fails the close, with the reason kept.
    os::createFolders(autosave + ".saving/");
    writeFile(autosave + ".saving/keep", "x");
    EXPECT_FALSE(gd->advanceTurnAndAutosave(1960, 12, "Winter.scene"));
    EXPECT_NE(gd->lastSaveFailure.find("Autosave_Market.db"), std::string::npos) << gd->lastSaveFailure;
    EXPECT_EQ(gd->getCurrentTurn(false), 12);
}

}  // namespace

namespace {

TEST_F(MonthMoney, BranchOffersAreSetChangedAndWithdrawn) {
    sql("UPDATE BranchInfo SET InheritShipping = 1, MaxDistance = 800, DistrictName = 'North', "
        "DistrictCityList = '1,2' WHERE Branch_ID = 1");
    BranchCarStruct o;
    o.carId = 1;
    o.name = "O'Hara";
    o.sellPrice = 2500;
    o.soldLastMonth = 3;
    gd->insertNewCarToBranch("2", o, 1, 100, -1);
    EXPECT_EQ(value("SELECT Car_Name || '/' || MaxDistance || '/' || LockDistance || '/' || DistrictLock || '/' || "
                    "DistrictCityList || '/' || sold_location_lastmonth FROM CarDistro WHERE Car_ID = 1"),
              "O'Hara/800/0/1/1,2/3");
    EXPECT_TRUE(gd->isCarInBranch(1, 1));
    o.sellPrice = 2700;
    gd->insertNewCarToBranch("2", o, 1, 100, 50);
    EXPECT_EQ(value("SELECT SellPrice || '/' || LockDistance FROM CarDistro WHERE Car_ID = 1"), "2700/50");
    o.sellPrice = 0;
    gd->insertNewCarToBranch("2", o, 1, 100, -1);
    EXPECT_FALSE(gd->isCarInBranch(1, 1));
}

}  // namespace
