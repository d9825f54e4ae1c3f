/*
 * Drives the new-game window through its widgets and compares three views of the same choices: the
 * labels on screen, the NewGameOptions read back from the window, and the rows and flags of the
 * game that Next creates. The two fixture tests must enter the menu and open the window before
 * they touch a widget. The last test needs no window and hands filled-in options straight to the
 * classifier.
 */
#include <cstdint>
// The new-game window's options reach the game data as the window shows them, and the
// achievement note follows the classification.
#include "MenuFixture.h"
#include "screens/menu/NewGameOptionsForm.h"

using namespace menu;

TEST_F(MenuFixture, PresetsAndOptionsReachTheNewGameAsGameInfoValues) {
    struct Case {
        const char* difficulty;
        const char* extraBox;  // checked on top of the preset, or null
        // 0 keeps the note hidden and both flags off, 1 sets disableAchievements, 2 sets only
        // disableHardAchievements.
        int achievementClass;
        // Not one value per preset: Hard and Nightmare both store 2.
        int storedDifficulty;
        const char* benefits;
        const char* randomHistory;
    };
    const Case cases[] = {
        {"RadioButton_Difficulty_Easy_Win_NewGame", nullptr, 2, 0, "0", "0"},
        {"RadioButton_Difficulty_Hard_Win_NewGame", nullptr, 0, 2, "1", "0"},
        {"RadioButton_Difficulty_Hard_Win_NewGame", "CheckBox_Advance_RandomHistory", 2, 2, "1", "1"},
        {"RadioButton_Difficulty_Nightmare_Win_NewGame", "CheckBox_Advance_NoWar", 1, 2, "1", "0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + (c.extraBox ? std::string(" + ") + c.extraBox : ""));
        MenuScreen& m = enterMenu();
        click("Button_NewGame");
        // Every pass creates a game of its own, Game0 to Game3, so no case meets the save of an
        // earlier one.
        w<gui::TextBox>("TextBox_SaveName_Win_NewGame").setText("Game" + std::to_string(n++));
        w<gui::RadioButton>(c.difficulty).select();
        // Checked after the preset is selected, so the case tests the preset plus one change: Hard
        // alone is class 0, Hard with random history is class 2.
        if (c.extraBox) w<gui::CheckBox>(c.extraBox).setChecked(true);
        EXPECT_EQ(classifyNewGameOptions(m.readNewGameOptions()), c.achievementClass);
        EXPECT_EQ(w("Label_Options1_DisabledAchievements").getVisible(), c.achievementClass != 0);
        click("Button_Next_NewGame");
        runPending();
        // The queries below read the game just created, so a pass that never switched must stop
        // here.
        ASSERT_EQ(fake->states.back(), "NewGameState");
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'Difficulty_Setting'"),
                  std::to_string(c.storedDifficulty));
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'Benefits'"), c.benefits);
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'RandomHistory'"),
                  c.randomHistory);
        EXPECT_EQ(gd->disableAchievements, c.achievementClass == 1);
        EXPECT_EQ(gd->disableHardAchievements, c.achievementClass == 2);
    }
}

TEST_F(MenuFixture, SlidersMapToTheirFieldsAndLabels) {
    MenuScreen& m = enterMenu();
    click("Button_NewGame");
    // The field ends up as 0.005, half a percent, which the label shows as 0%; the field itself is
    // checked further down.
    w<gui::ScrollBar>("HScrollBar_Advance_CustomerFluctuation").setPercentage(0.51f);
    EXPECT_EQ(w<gui::TextUser>("Label_Advance_CustomerFluctuation").getText(), "Customer fluctuation: 0%");
    // One bar sets the separate skills: 0.3 becomes 30 in both labels and in SKILL_ADMIN below.
    w<gui::ScrollBar>("HScrollBar_Advance_ALL_SKILLS").setPercentage(0.3f);
    EXPECT_EQ(w<gui::TextUser>("Label_Advance_Skills_DESIGN_LUX").getText(), "Luxury design: 30");
    EXPECT_EQ(w<gui::TextUser>("Label_Advance_Skills_SKILL_MARKETING").getText(), "Marketing skill: 30");
    // The bar spans 120 years from 1900, so half way is 1900 + 60 = 1960.
    w<gui::ScrollBar>("HScrollBar_CustomStartYear").setPercentage(0.5f);
    EXPECT_EQ(w<gui::TextUser>("Label_StartingYear").getText(), "Starting year: 1960");
    // Each arrow press moves the start year by one year, every year from 1900 to 2020 reachable.
    auto& year = w<gui::ScrollBar>("HScrollBar_CustomStartYear");
    year.setPercentage(0);
    // 120 presses in a row, so a rounding error that builds up would show as a skipped or repeated
    // year.
    for (int expected = 1901; expected <= 2020; ++expected) {
        year.scrollDown();
        ASSERT_EQ(w<gui::TextUser>("Label_StartingYear").getText(), "Starting year: " + std::to_string(expected));
    }
    year.scrollUp();
    EXPECT_EQ(w<gui::TextUser>("Label_StartingYear").getText(), "Starting year: 2019");
    w<gui::CheckBox>("CheckBox_Advance_DisableStaticVehiclePop").setChecked(true);
    // Checked as well, yet RandomVehiclePop must read 0 while static vehicle popularity is
    // disabled.
    w<gui::CheckBox>("CheckBox_Advance_RandomVehiclePop").setChecked(true);
    w<gui::TextBox>("TextBox_NewGame_Advance_StartingMoney").setText("1234x5");
    NewGameOptions o = m.readNewGameOptions();
    EXPECT_EQ(o.RandomVehiclePop, 0);
    EXPECT_EQ(o.startFunds, 1234);
    EXPECT_EQ(o.SKILL_ADMIN, 30);
    EXPECT_NEAR(o.CustomerFluctuation, 0.005f, 1e-6);
    // The starting money is the text's leading digits, however many.
    const std::pair<const char*, std::int64_t> money[] = {
        {"", 0}, {"x12", 0}, {"1000000000000000000", 1000000000000000000}, {"99999999999999999999", INT64_MAX}};
    // Text without a leading digit gives 0, and twenty nines, too large for 64 bits, stop at
    // INT64_MAX.
    for (const auto& [text, funds] : money) {
        w<gui::TextBox>("TextBox_NewGame_Advance_StartingMoney").setText(text);
        EXPECT_EQ(m.readNewGameOptions().startFunds, funds) << text;
    }
}

TEST(NewGameOptionsClass, ThresholdsAreExclusive) {
    // Fields not set here keep their defaults, so the 0 expected below also depends on those.
    NewGameOptions hard;
    hard.CanBeFired = hard.Benefits = hard.EnableMonopolyLawsuits = hard.EnableeBranchLimit = 1;
    hard.EnableDynamicBranchCosts = hard.EstablishAI = hard.ImportTax = hard.DynamicWages = 1;
    hard.PopMoney = 1.0f;
    hard.PurchasingPopulation = 1.0f;
    hard.AIStartingFunds = 0.74;
    hard.ResearchGap = 0.05f;
    hard.ContractUnitsRevenues = 0.8f;
    hard.IMAGE_WORK = 5;
    EXPECT_EQ(classifyNewGameOptions(hard), 0);  // the limits themselves trigger nothing
    hard.ResearchGap = 0.04f;
    EXPECT_EQ(classifyNewGameOptions(hard), 2);
    // Back to its limit, so that the funds alone must account for the next 2.
    hard.ResearchGap = 0.05f;
    hard.AIStartingFunds = 0.24;
    EXPECT_EQ(classifyNewGameOptions(hard), 2);
    // The funds still call for class 2, so this also shows that class 1 wins when both apply.
    hard.IMAGE_WORK = 23;
    EXPECT_EQ(classifyNewGameOptions(hard), 1);
    EXPECT_EQ(startingValue(0.2f), 20);
    EXPECT_EQ(startingValue(1.0f), 100);
}
