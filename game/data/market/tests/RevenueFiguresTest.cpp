// The month's merchandise and dividend income in exact figures, worked out from the
// revenue rules; the merchandise draw is that of a second generator seeded like the game's.
#include "data/testing/MarketWorld.h"

namespace {

class RevenueFigures : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        branch(1, 0, 1);
        branch(2, 0, 2);
        // The rival has no branch: it never earns merchandise and draws nothing.
        sql("UPDATE CompanyList SET SKILL_MARKETING = 20 WHERE ID = 0");  // marketing weight 20 + 5
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice, DividendIncome) VALUES "
            "(1, 0, 1, 10, 5, 300), (2, 0, 1, 10, 5, 45), (3, 1, 0, 10, 5, 1000)");
    }
    std::int64_t company(int id, const std::string& column) {
        return number("SELECT " + column + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
};

TEST_F(RevenueFigures, MerchandiseByYearImagesAndBranchesInPeacefulCities) {
    struct Row {
        const char* what;
        int year, image, racing, governCity2;
        int branches;  // the player's branches in cities whose government is 1 or more; -1: none earned
    } rows[] = {
        {"1950, image 50", 1950, 50, 10, 1, 2},
        {"1926, the first year", 1926, 50, 10, 1, 2},
        {"1925 and before: none", 1925, 50, 10, 1, -1},
        {"images 49 and 49: none", 1950, 49, 49, 1, -1},
        {"image 49, racing image 50", 1950, 49, 50, 1, 2},
        {"a branch in a city with government 0 does not count", 1950, 60, 30, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        gd->currentYear = row.year;
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = " + std::to_string(row.image) + ", IMAGE_RACING = " +
            std::to_string(row.racing) + " WHERE ID = 0");
        sql("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(row.governCity2) + " WHERE City_ID = 2");
        gd->random().seed(31);
        gd->breakDownRevenue();
        std::int64_t expected = 0;
        if (row.branches > 0) {
            RandomGenerator twin;
            twin.seed(31);
            const double t = row.year - 1924;
            const double X = row.image / 1.75 * t;
            const double W = (static_cast<float>(row.branches) / 3.0f) * ((20 + 5) / 50.0 * 100);  // 3 cities
            const double income = static_cast<std::int64_t>(W * (X * 1.35 * row.racing + 100));
            expected = static_cast<std::int64_t>((0.95 + twin.nextRealExclusive(0.1)) * income);
        }
        EXPECT_EQ(company(0, "INCOME_MERCHANDISE"), expected);
        EXPECT_EQ(company(1, "INCOME_MERCHANDISE"), 0);
    }
}

TEST_F(RevenueFigures, DividendsReceivedInMonthsTwoFiveEightAndEleven) {
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0, IMAGE_RACING = 0");
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        gd->currentTurn = month;
        gd->breakDownRevenue();
        const bool paid = month == 2 || month == 5 || month == 8 || month == 11;
        EXPECT_EQ(company(0, "INCOME_DIVIDENDS"), paid ? 300 + 45 : 0);
        EXPECT_EQ(company(1, "INCOME_DIVIDENDS"), paid ? 1000 : 0);
    }
}

}  // namespace
