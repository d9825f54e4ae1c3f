// The player's memos: numbering from the largest held, the popup threshold test over
// the newest 40 memos, the list of the newest 75, marking read and deleting.
#include "data/testing/MarketWorld.h"

namespace {

class Memos : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM Memos");
    }
    void memo(int company, int priority, bool popup = false, const std::string& headline = "H") {
        gd->insertMemo(4, headline, "Body", 6, 1950, 0, "", 0, company, popup, priority);
    }
    std::vector<std::string> ids() { return column("SELECT indexID FROM Memos ORDER BY indexID"); }
};

// A new memo takes the largest number held plus 1, so the number of a deleted top memo is given again.
TEST_F(Memos, ANewMemoTakesTheLargestNumberHeldPlusOne) {
    for (int i = 0; i < 5; ++i) memo(0, 1);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    gd->deleteMemo(5);
    memo(0, 1);
    EXPECT_EQ(ids().back(), "5") << "the deleted top number is given again";
    gd->deleteMemo(2);
    memo(0, 1);
    EXPECT_EQ(ids().back(), "6") << "a gap below the top stays a gap";
    memo(1, 1);
    gd->deleteAllMemos();
    EXPECT_EQ(ids(), std::vector<std::string>{"7"}) << "a rival's memo stays";
    gd->deleteMemo(7);
    memo(0, 1);
    EXPECT_EQ(ids(), std::vector<std::string>{"1"}) << "an empty table starts at 1";
}

// The stored row holds what was given, the unread argument aside, and no action taken yet (0).
TEST_F(Memos, TheStoredRowHoldsWhatWasGivenAndNoActionTaken) {
    const struct {
        int type, month, year, achievement, company, priority;
        const char *headline, *body, *achievementText;
        bool popup;
        const char* row;  // Type, Headline, Body, Turn, Year, Achievement, AchievementText, Action, CompanyID, Priority
    } cases[] = {
        {4, 6, 1950, 0, 0, 1, "H", "Body", "", false, "4|H|Body|6|1950|0||0|0|1"},
        {8, 12, 1951, 1, 3, 3, "Sales", "Sold 10", "Best year", true, "8|Sales|Sold 10|12|1951|1|Best year|0|3|3"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM Memos");
        gd->insertMemo(c.type, c.headline, c.body, c.month, c.year, c.achievement, c.achievementText, 9, c.company,
                       c.popup, c.priority);
        EXPECT_EQ(value("SELECT indexID || ':' || Type || '|' || Headline || '|' || Body || '|' || Turn || '|' || Year "
                        "|| '|' || Achievement || '|' || AchievementText || '|' || Action || '|' || CompanyID || '|' || "
                        "Priority FROM Memos"),
                  std::string("1:") + c.row)
            << c.headline;
    }
}

TEST_F(Memos, TheNewMemoFlagIsRaisedForThePlayersPopupMemosOnly) {
    gd->newMemoFlag = false;
    memo(1, 3, true);
    memo(0, 3, false);
    EXPECT_FALSE(gd->newMemoFlag);
    memo(0, 3, true, "O'Neill's offer");
    EXPECT_TRUE(gd->newMemoFlag);
    std::vector<MemoListItem> list;
    gd->getMemos(list);
    ASSERT_EQ(list.size(), 2u) << "rivals' memos are not listed";
    EXPECT_EQ(list[0].headline, "O'Neill's offer");
    EXPECT_EQ(list[0].indexId, 3);

    // A memo that cannot be stored still raises the flag, and its body is logged with the error.
    gd->newMemoFlag = false;
    sql("DROP TABLE Memos");
    gd->insertMemo(4, "Lost", "The lost body", 6, 1950, 0, "", 0, 0, true, 1);
    EXPECT_TRUE(gd->newMemoFlag);
    EXPECT_TRUE(logged("\nException Occured insertMemo. \nThe lost body\nfile: "));
}

TEST_F(Memos, PopupWhenOneOfTheNewest40CarriesTheThresholdExactly) {
    struct Case {
        const char* what;
        int threshold;
        std::vector<int> priorities;  // oldest first
        int expected;
    } cases[] = {
        {"a priority-3 memo among the newest: all at 3 or more count", 3, {3, 2, 3, 1}, 2},
        {"only priority 2 below threshold 3", 3, {2, 2}, 0},
        {"threshold 0 with memos of 1 to 3 only: no exact match", 0, {1, 2, 3}, 0},
        {"threshold 1: exact match, counts 1 and above", 1, {1, 2, 3, 0}, 3},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM Memos");
        gd->setMemoPopupPriority(c.threshold);
        EXPECT_EQ(gd->getMemoPopupPriority(), c.threshold);
        for (int p : c.priorities) memo(0, p);
        EXPECT_EQ(gd->checkMemoPopup(), c.expected) << c.what;
    }
    // A priority-3 memo 41st from the newest does not count.
    sql("DELETE FROM Memos");
    gd->setMemoPopupPriority(3);
    memo(0, 3);
    for (int i = 0; i < 40; ++i) memo(0, 2);
    EXPECT_EQ(gd->checkMemoPopup(), 0);
    memo(1, 3);
    EXPECT_EQ(gd->checkMemoPopup(), 0) << "a rival's memo is not the player's";
    memo(0, 3);
    EXPECT_EQ(gd->checkMemoPopup(), 2);
    gd->markMemoRead(43);
    EXPECT_EQ(gd->checkMemoPopup(), 0) << "read memos carry -1";

    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'PriorityPopup'");
    EXPECT_EQ(gd->getMemoPopupPriority(), 4);
    memo(0, 0);
    EXPECT_EQ(gd->checkMemoPopup(), 0) << "no threshold: even a memo of priority 0 opens nothing";
    gd->setMemoPopupPriority(2);
    EXPECT_EQ(gd->getMemoPopupPriority(), 4) << "no key is made";
    sql("DROP TABLE GameInfo");
    EXPECT_EQ(gd->getMemoPopupPriority(), 4) << "a table that cannot be read gives the default too";
}

TEST_F(Memos, TheListHoldsTheNewest75NewestFirst) {
    for (int i = 0; i < 80; ++i) memo(0, i % 4);
    gd->markMemoRead(80);
    std::vector<MemoListItem> list;
    gd->getMemos(list);
    ASSERT_EQ(list.size(), 75u);
    EXPECT_EQ(list.front().indexId, 80);
    EXPECT_EQ(list.front().priority, -1) << "a read memo keeps its place";
    EXPECT_EQ(list.back().indexId, 6);
    gd->getMemos(list);
    EXPECT_EQ(list.size(), 150u) << "appended, not replaced";
}

}  // namespace
