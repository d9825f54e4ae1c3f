// Founding the player's company: the administrative staff every company starts with, and the
// start loan.
#include "data/testing/DataFixture.h"

namespace {

using PlayerCreation = DataFixture;

// Staff = 3 x F + (headquarters branch limit + 1) div 20 + 13 + (k div 6) x 3 + k div 4 on the map's
// adjustment 1, with k = start year - 1899 and F = 2^(0.025683165 k); the branch limit comes with the
// start package.
TEST_F(PlayerCreation, AdministrativeStaffByStartYearAndHeadquartersBranch) {
    const struct {
        int year, difficulty;
        const char* staff;
    } rows[] = {
        {1950, 0, "60"},  // 3 x 2.4788 + 94 div 20 + 13 + 8 x 3 + 12 = 60.44
        {1930, 1, "42"},  // 3 x 1.7364 + 44 div 20 + 13 + 5 x 3 + 7 = 42.21
        {1904, 2, "17"},  // 3 x 1.0930 + 6 div 20 + 13 + 0 x 3 + 1 = 17.28
        {1905, 2, "20"},  // 3 x 1.1127 + 13 + 1 x 3 + 1 = 20.34
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " at difficulty " + std::to_string(row.difficulty));
        ASSERT_TRUE(makeGame("Staff" + std::to_string(row.year), row.year, row.difficulty));
        EXPECT_EQ(column("SELECT DISTINCT ADMIN_EMPS FROM CompanyList"), std::vector<std::string>{row.staff});
    }
}

// The start loan is 1.5 x the start funds, and nine tenths of the funds go again: 30,000,000 in 1950
// at difficulty 0 become 30,000,000 + 45,000,000 - 27,000,000.
TEST_F(PlayerCreation, TheStartLoanLendsOneAndAHalfTimesTheFundsAndTakesNineTenthsBack) {
    NewGameOptions options;
    options.Loan = 1;
    ASSERT_TRUE(makeGame("Loan1950", 1950, 0, options));
    EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), "48000000");
    const int term = std::stoi(value("SELECT LOANTERM FROM Loans WHERE CompID = 0"));
    EXPECT_EQ(value("SELECT LOANMTHPAYMENT FROM Loans WHERE CompID = 0"),
              std::to_string(static_cast<std::int64_t>(45000000.0f * 1.05f / static_cast<float>(term))));
}

}  // namespace
