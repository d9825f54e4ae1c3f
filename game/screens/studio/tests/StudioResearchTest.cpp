// The research teams window: budgets shown from the save, text boxes and scroll bars in
// step, Apply storing twelve months of each typed budget, and the tutorial's block.
// Year factor 1.2 gives monthly maxima of 800000 x 1.2 / 12 = 80000 (chassis),
// 1000000 x 1.2 / 12 = 100000 (engine), 80000 (gearbox) and 1200000 x 1.2 / 12 = 120000 (vehicle).
#include "StudioFixture.h"
#include "gui/CheckBox.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

using namespace studio;

namespace {

class ResearchTeams : public StudioFixture {
protected:
    void open() {
        newGameData();
        ASSERT_TRUE(makeGame("Studio", 1960, 1));
        gd->yearFactor1_04 = 1.2f;
        // Chassis 40,000 a month, engine 25,000 and locked, gearbox none, vehicle 60,000.
        const std::int64_t amounts[4] = {480000, 300000, 0, 720000};
        const int locks[4] = {0, 1, 0, 0};
        const float percents[4] = {0.5f, 0.25f, 0, 0.5f};
        ASSERT_TRUE(gd->setResearchTeamAmounts(amounts, locks, percents));
        screen = std::make_unique<StudioScreen>(*fake, *gd);
        ASSERT_TRUE(screen->enter());
        click("Button_UpperPanel_ResearchTeams");
        ASSERT_TRUE(w("Win_ResearchTeams").getVisible());
    }
    std::string text(const char* box) { return w<gui::TextBox>(box).getText(); }
    float bar(const char* name) { return w<gui::HScrollBar>(name).getPercentage(); }
    std::vector<std::string> stored() {
        return column("SELECT Amount || '/' || Lock FROM Researching WHERE CompanyID = 0 AND Type BETWEEN 1 AND 4 "
                      "ORDER BY Type");
    }
};

}  // namespace

TEST_F(ResearchTeams, OpensWithTheStoredBudgets) {
    open();
    EXPECT_FLOAT_EQ(screen->researchBudgetMax(0), 80000.f);
    EXPECT_FLOAT_EQ(screen->researchBudgetMax(3), 120000.f);
    EXPECT_EQ(text("TextBox_ResearchTeam_Chassis"), "40,000");  // 480000 / 12
    EXPECT_EQ(text("TextBox_ResearchTeam_Engine"), "25,000");
    EXPECT_EQ(text("TextBox_ResearchTeam_GearBox"), "0");
    EXPECT_EQ(text("TextBox_ResearchTeam_Car"), "60,000");
    EXPECT_FLOAT_EQ(bar("HScrollBar_ResearchTeam_Chassis"), 0.5f);   // 40000 / 80000
    EXPECT_FLOAT_EQ(bar("HScrollBar_ResearchTeam_Engine"), 0.25f);   // 25000 / 100000
    EXPECT_FLOAT_EQ(bar("HScrollBar_ResearchTeam_Car"), 0.5f);       // 60000 / 120000
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_ResearchTeam_EngineLock").getChecked());
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_ResearchTeam_ChassisLock").getChecked());
    // The budgets read black on their light boxes, also after a bar moved one.
    w<gui::HScrollBar>("HScrollBar_ResearchTeam_Car").setPercentage(0.25f);
    for (const char* box : {"TextBox_ResearchTeam_Chassis", "TextBox_ResearchTeam_Car"}) {
        const gui::ColourValue& c = w<gui::TextBox>(box).getTextSegments().at(0).colour;
        EXPECT_TRUE(c.r == 0 && c.g == 0 && c.b == 0 && c.a == 1) << box;
    }
    // The button closes the window again and stores nothing.
    w<gui::TextBox>("TextBox_ResearchTeam_Chassis").setText("1");
    click("Button_UpperPanel_ResearchTeams");
    EXPECT_FALSE(w("Win_ResearchTeams").getVisible());
    EXPECT_EQ(stored(), (std::vector<std::string>{"480000/0", "300000/1", "0/0", "720000/0"}));
}

TEST_F(ResearchTeams, BarsAndBoxesFollowEachOtherLineByLine) {
    open();
    w<gui::HScrollBar>("HScrollBar_ResearchTeam_Engine").setPercentage(0.75f);
    EXPECT_EQ(text("TextBox_ResearchTeam_Engine"), "75,000");  // 0.75 x 100000
    EXPECT_EQ(text("TextBox_ResearchTeam_Chassis"), "40,000");
    EXPECT_EQ(text("TextBox_ResearchTeam_Car"), "60,000");
    EXPECT_FLOAT_EQ(bar("HScrollBar_ResearchTeam_Chassis"), 0.5f);

    gui::TextBox& gearbox = w<gui::TextBox>("TextBox_ResearchTeam_GearBox");
    gearbox.setText("12,000");
    gearbox.fireWidgetEvent(gui::WIDGET_EVENT_TEXT_TYPED);
    EXPECT_FLOAT_EQ(bar("HScrollBar_ResearchTeam_GearBox"), 0.15f);  // 12000 / 80000
    EXPECT_EQ(text("TextBox_ResearchTeam_GearBox"), "12,000");
}

// Apply stores twelve months of each box, its lock and its bar, and shows the stored values.
TEST_F(ResearchTeams, ApplyStoresTwelveMonthsOfEachBudget) {
    open();
    w<gui::TextBox>("TextBox_ResearchTeam_Chassis").setText("12,000");
    w<gui::TextBox>("TextBox_ResearchTeam_GearBox").setText("1.5");
    // Above what 32-bit arithmetic holds once multiplied by twelve.
    w<gui::TextBox>("TextBox_ResearchTeam_Car").setText("200,000,000");
    w<gui::CheckBox>("CheckBox_ResearchTeam_CarLock").setChecked(true);
    click("Button_ResearchTeam_Apply");
    EXPECT_EQ(stored(), (std::vector<std::string>{"144000/0", "300000/1", "12/0", "2400000000/1"}));
    EXPECT_TRUE(w("Win_ResearchTeams").getVisible());
    EXPECT_EQ(text("TextBox_ResearchTeam_Chassis"), "12,000");
    EXPECT_EQ(fake->sounds.back(), "Success");
}

// A negative budget left in a save (twelve months of a large budget wrapped by older
// arithmetic) shows with its minus, which ends the digits: Apply stores no budget rather
// than the negative one, which would pay the company every month.
TEST_F(ResearchTeams, ANegativeStoredBudgetIsAppliedAsNone) {
    open();
    const std::int64_t amounts[4] = {-1200000, 300000, 0, 720000};
    const int locks[4] = {0, 1, 0, 0};
    const float percents[4] = {0, 0.25f, 0, 0.5f};
    ASSERT_TRUE(gd->setResearchTeamAmounts(amounts, locks, percents));
    click("Button_UpperPanel_ResearchTeams");
    click("Button_UpperPanel_ResearchTeams");
    EXPECT_EQ(text("TextBox_ResearchTeam_Chassis"), "-100,000");
    EXPECT_FLOAT_EQ(bar("HScrollBar_ResearchTeam_Chassis"), 0.f);
    click("Button_ResearchTeam_Apply");
    EXPECT_EQ(stored(), (std::vector<std::string>{"0/0", "300000/1", "0/0", "720000/0"}));
    EXPECT_EQ(text("TextBox_ResearchTeam_Chassis"), "0");
}

// A store the save refuses is not told as done: no Success, no action logged, the
// window stays as typed.
TEST_F(ResearchTeams, AStoreThatFailsSoundsTheError) {
    open();
    gd->run("ALTER TABLE Researching RENAME TO ResearchingAway", {});
    w<gui::TextBox>("TextBox_ResearchTeam_Chassis").setText("12,000");
    click("Button_ResearchTeam_Apply");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(w("Win_ResearchTeams").getVisible());
    EXPECT_EQ(text("TextBox_ResearchTeam_Chassis"), "12,000");
    EXPECT_EQ(column("SELECT COUNT(*) FROM PlayerActions WHERE RecentReport = '" + fake->getWord(17083) + "'"),
              std::vector<std::string>{"0"});
}

TEST_F(ResearchTeams, TutorialStepsBlockTheWindow) {
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    screen = std::make_unique<StudioScreen>(*fake, *gd);
    fake->video.tutorials = true;
    fake->step = 120;  // the studio takes the running tutorial's step on entry
    ASSERT_TRUE(screen->enter());
    click("Button_UpperPanel_ResearchTeams");
    EXPECT_FALSE(w("Win_ResearchTeams").getVisible());
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words.at(10070));
    EXPECT_EQ(fake->sounds.back(), "Error");
    screen->setTutorialStep(250);  // a step of another screen's tutorial does not block
    click("Button_UpperPanel_ResearchTeams");
    EXPECT_TRUE(w("Win_ResearchTeams").getVisible());
    // A budget typed once a blocking step has begun is refused too: its bar stays.
    w("Win_Design_Error").hide();
    const float before = w<gui::HScrollBar>("HScrollBar_ResearchTeam_Chassis").getPercentage();
    screen->setTutorialStep(120);
    gui::TextBox& chassis = w<gui::TextBox>("TextBox_ResearchTeam_Chassis");
    chassis.setText("1,000,000");
    chassis.fireWidgetEvent(gui::WIDGET_EVENT_TEXT_TYPED);
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_FLOAT_EQ(w<gui::HScrollBar>("HScrollBar_ResearchTeam_Chassis").getPercentage(), before);
}

// Studio steps 0 to 199 block the window, compared unsigned so that no step (-1) does not.
TEST_F(ResearchTeams, TutorialBlockEndsAtStepTwoHundred) {
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    screen = std::make_unique<StudioScreen>(*fake, *gd);
    fake->video.tutorials = true;
    fake->step = 120;
    ASSERT_TRUE(screen->enter());
    const struct {
        int step;
        bool blocked;
    } rows[] = {{0, true}, {199, true}, {200, false}, {-1, false}};
    for (const auto& row : rows) {
        w("Win_ResearchTeams").hide();
        w("Win_Design_Error").hide();
        screen->setTutorialStep(row.step);
        click("Button_UpperPanel_ResearchTeams");
        EXPECT_EQ(w("Win_ResearchTeams").getVisible(), !row.blocked) << row.step;
        EXPECT_EQ(w("Win_Design_Error").getVisible(), row.blocked) << row.step;
    }
}
