// The world's economic rates: stored as given, refused when not numbers or beyond what a save
// may hold, and a steep fall of the buyer or stock market rate told to the player next month.
#include "data/testing/DataFixture.h"

namespace {

class EconomyRates : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Rates", 1900, 0));
        gd->newGameSetup = false;
    }
    std::string memos() { return value("SELECT COUNT(*) FROM Memos WHERE Type = 8"); }
};

TEST_F(EconomyRates, SteepFallsOfBuyerAndStockRatesPostAMemoDatedNextMonth) {
    struct Case {
        bool stock;
        const char* from;
        const char* to;
        bool setup;
        const char* memo;  // "month year priority" or "" for none
    } cases[] = {
        {false, "1.30", "1.05", false, "1 1932 3"},  // a fall of 0.25
        {false, "1.30", "1.10", false, ""},          // a fall of 0.20
        {false, "1.30", "1.07", false, "1 1932 3"},  // 0.23, a hundredth past the bar of 0.22
        {false, "1.30", "1.09", false, ""},          // 0.21, a hundredth short of it
        {false, "1.30", "1.05", true, ""},           // while the new game is made
        {false, "1.05", "1.30", false, ""},          // a rise
        {true, "1.0", "0.7", false, "1 1932 2"},
        {true, "1.0", "0.7", true, "1 1932 2"},      // the stock rate tells even then
        {true, "0.7", "1.0", false, ""},
    };
    for (const auto& c : cases) {
        gd->exec("DELETE FROM Memos");
        gd->currentTurn = 12;
        gd->currentYear = 1931;
        gd->newGameSetup = c.setup;
        if (c.stock) {
            gd->setStockRate(c.from);
            gd->exec("DELETE FROM Memos");
            gd->setStockRate(c.to);
            EXPECT_FLOAT_EQ(gd->getStockRate(), std::stof(c.to));
        } else {
            gd->setBuyRate(c.from);
            gd->exec("DELETE FROM Memos");
            gd->setBuyRate(c.to);
            EXPECT_FLOAT_EQ(gd->getBuyRate(), std::stof(c.to));
        }
        EXPECT_EQ(value("SELECT COALESCE(MAX(Turn || ' ' || Year || ' ' || Priority), '') FROM Memos WHERE Type = 8"),
                  c.memo)
            << c.stock << " " << c.from << " -> " << c.to;
    }
    // A fall in November is told in December of the same year.
    gd->currentTurn = 11;
    gd->newGameSetup = false;
    gd->setBuyRate("1.30");
    gd->exec("DELETE FROM Memos");
    gd->setBuyRate("1.05");
    EXPECT_EQ(value("SELECT COALESCE(MAX(Turn || ' ' || Year), '') FROM Memos WHERE Type = 8"), "12 1931");
}

TEST_F(EconomyRates, RatesThatAreNotNumbersAreRefusedAndChangeNothing) {
    gd->setGasRate("1.25");
    for (const char* bad : {"", "abc", "1.2x", "nan", "1.0'; DROP TABLE GameInfo; --"}) {
        gd->setGasRate(bad);
        EXPECT_FLOAT_EQ(gd->getGasRate(), 1.25f) << bad;
    }
    gd->setBuyRate("0.1");
    gd->setBuyRate("oops");
    EXPECT_FLOAT_EQ(gd->getBuyRate(), 0.1f);
    EXPECT_TRUE(logged("not a decimal number"));
    // A rate a save may not hold is refused too; the ends of the range are taken.
    const float interest = gd->getGlobalInterestRate();
    for (const char* beyond : {"100.0001", "-0.5", "4294967296", "1e308"}) {
        gd->setInterestRate(beyond);
        EXPECT_FLOAT_EQ(gd->getGlobalInterestRate(), interest) << beyond;
    }
    EXPECT_TRUE(logged("Refused Current_GlobalInterestRate: 1e308 lies outside what the game plays with"));
    gd->setInterestRate("100");
    EXPECT_FLOAT_EQ(gd->getGlobalInterestRate(), 100.0f);
    gd->setInterestRate("0");
    EXPECT_FLOAT_EQ(gd->getGlobalInterestRate(), 0.0f);
}

TEST_F(EconomyRates, MissingKeysReadAsTheirDefaults) {
    gd->setPensionGrowthRate("1.05");
    gd->setGasPrice("0.2");
    EXPECT_FLOAT_EQ(gd->getPensionGrowthRate(), 1.05f);
    EXPECT_FLOAT_EQ(gd->getGasPrice(), 0.2f);
    gd->exec("DELETE FROM GameInfo WHERE GameInfo_Varible IN ('Current_PensionGrowthRate', 'Current_GlobalGasPrice')");
    EXPECT_FLOAT_EQ(gd->getPensionGrowthRate(), 1.02f);
    EXPECT_FLOAT_EQ(gd->getGasPrice(), 1.0f);
    gd->setGasPrice("0.3");  // no row is made for a missing key
    EXPECT_FLOAT_EQ(gd->getGasPrice(), 1.0f);
    gd->exec("DELETE FROM GameInfo WHERE GameInfo_Varible IN ('Current_GlobalStockRate', 'Current_GlobalBuyRate', "
             "'Current_GlobalGasRate')");
    EXPECT_FLOAT_EQ(gd->getStockRate(), 1.0f);
    EXPECT_FLOAT_EQ(gd->getBuyRate(), 1.0f);
    EXPECT_FLOAT_EQ(gd->getGasRate(), 1.0f);
}

}  // namespace
