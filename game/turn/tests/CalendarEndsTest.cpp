// The calendar's ends as the month end meets them: a save anywhere within the years and months
// the game keeps plays a whole month and leaves nothing its load would refuse, and no month
// follows December of the calendar's last year.
#include <gtest/gtest.h>

#include "data/core/SavedRanges.h"
#include "data/testing/DataFixture.h"
#include "turn/WholeMonth.h"

namespace {

class CalendarEnds : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Ends", 1950, 1));
        gd.reset();  // saved on exit
        path = user + "SaveGames/Ends.db";
        saved = readFile(path);
    }
    // The saved game with its calendar set; the load's answer.
    int loadAt(int start, int year, int month) {
        writeFile(path, saved);
        execOnFile(path, "UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(start) +
                             "' WHERE GameInfo_Varible = 'Starting_Year'; UPDATE GameInfo SET GameInfo_Data = '" +
                             std::to_string(year) + "' WHERE GameInfo_Varible = 'Current_Year'; UPDATE GameInfo SET "
                             "GameInfo_Data = '" + std::to_string(month) + "' WHERE GameInfo_Varible = 'Current_Turn'");
        newGameData();
        std::string message;
        const int result = gd->loadDB("Ends.db", message);
        EXPECT_EQ(result, 0) << message;
        gd->saveOnExit = false;
        return result;
    }
    std::string path, saved;
};

TEST_F(CalendarEnds, ASaveAtEitherEndPlaysAWholeMonthWithNothingOutOfRange) {
    struct Case {
        int start, year, month;
    } cases[] = {
        {1800, 1800, 1},   // the first month of the calendar
        {1800, 2200, 2},   // four hundred years of charts; the rivals design in February
        {2200, 2200, 11},  // the last month that has a month after it
        {1950, 2116, 2},   // the first year whose race engines cost more than 64 bits can hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year) + " from " + std::to_string(c.start));
        ASSERT_EQ(loadAt(c.start, c.year, c.month), 0);
        EXPECT_NE(turn::runWholeMonth(*gd), turn::MonthEnd::Outcome::Failed);
        EXPECT_EQ(gd->getCurrentTurn(false), c.month + 1);
        EXPECT_EQ(data::findValueTheGameCannotPlay(gd->database()), std::nullopt);
        gd.reset();
    }
}

TEST_F(CalendarEnds, NoMonthFollowsTheLastDecember) {
    ASSERT_EQ(loadAt(1950, 2200, 12), 0);
    EXPECT_EQ(turn::runWholeMonth(*gd), turn::MonthEnd::Outcome::Failed);
    EXPECT_EQ(gd->getCurrentYear(false), 2200);
    EXPECT_EQ(gd->getCurrentTurn(false), 12);
    EXPECT_TRUE(logged("the calendar ends with December 2200"));
    EXPECT_EQ(data::findValueTheGameCannotPlay(gd->database()), std::nullopt);
}

}  // namespace
