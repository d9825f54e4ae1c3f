// The racing screen's frames and keys: the music under a tutorial voice, the saves a later
// frame carries out, leaving the screen, Return and Escape on the windows, and the month's
// racing expense page behind the report switch.
#include <gtest/gtest.h>

#include <filesystem>

#include "RacingFixture.h"
#include "os/Portability.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

namespace {

class RacingFrames : public RacingFixture {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) screen->update();
    }
};

}  // namespace

TEST_F(RacingFrames, TheMusicWaitsWhileAVoiceSpeaksAndANewTrackFollowsAStoppedOne) {
    enterRacing();
    fake->voiceExists = fake->voicePlaying = true;
    frames(2);
    EXPECT_TRUE(fake->musicPaused());
    EXPECT_TRUE(fake->nextTracks.empty()) << "a paused track is not over";
    // The voice is done: the same track plays on.
    fake->voicePlaying = false;
    frames(1);
    EXPECT_FALSE(fake->musicPaused());
    EXPECT_TRUE(fake->nextTracks.empty());
    // The track ends: the next one of the year, once.
    fake->musicOn = false;
    frames(2);
    EXPECT_EQ(fake->nextTracks, std::vector<int>{1900});
}

TEST_F(RacingFrames, ReturningToTheMenuSavesWhateverTheExitSetting) {
    enterRacing();
    gd->saveOnExit = false;
    const std::string save = gd->savePath;
    std::filesystem::remove(save);
    press("Button_GameMenu_Return_Menu");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(45, std::string("Racing")));
    frames(1);
    EXPECT_FALSE(os::fileExists(save)) << "the frame that armed it does not save";
    frames(1);
    EXPECT_TRUE(os::fileExists(save));
    EXPECT_FALSE(gd->isOpen());
    EXPECT_EQ(fake->sounds.back(), "Success");
    // The switch follows two frames later.
    frames(1);
    EXPECT_TRUE(fake->states.empty());
    frames(1);
    EXPECT_EQ(fake->states, std::vector<std::string>{"MenuState"});
}

TEST_F(RacingFrames, ASaveUnderANewNameAskedWithAQuickSaveRunsInTheFrameAfterIt) {
    enterRacing();
    press("Button_GameMenu_SaveAs");
    type("TextBox_SaveGameAs", "Second");
    press("Button_SaveGameAs_Save");
    screen->keyReleased(racing::kF7, false, false);
    frames(2);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, std::string("Racing")));
    EXPECT_EQ(gd->getSaveGameName(), "Racing") << "armed again in the quick save's frame";
    frames(1);
    EXPECT_EQ(gd->getSaveGameName(), "Second");
    EXPECT_FALSE(shown("Window_SaveGameAs"));
}

TEST_F(RacingFrames, TheScreenIsLeftInTheFrameAfterItComesBackOnTop) {
    enterRacing();
    screen->resume();
    frames(1);
    EXPECT_EQ(fake->states, std::vector<std::string>{"pop"});
}

TEST_F(RacingFrames, LeavingWithTheTourOfferedEndsItForTheSaveWhileClosingTheWindowDoesNot) {
    fake->video.tutorials = true;
    enterRacing();
    press("Button_UpperPanel_Setup");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    w("Racing_Setup").hide();
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    EXPECT_FALSE(gd->getFinishedTutorial("Racing1")) << "no page was shown";
    screen->exit();
    screen->enter();
    press("Button_UpperPanel_Setup");
    ASSERT_TRUE(shown("Window_MainTutorial_Start")) << "offered again on the next visit";
    screen->exit();
    EXPECT_TRUE(gd->getFinishedTutorial("Racing1"));
    EXPECT_EQ(fake->tutorialStep(), -1);
    screen->enter();
    press("Button_UpperPanel_Setup");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

TEST_F(RacingFrames, ReturnPressesTheFocusedWindowsButtonOnceAndKeepsTheKey) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Engine Trophy");
    press("Button_Setup_Engine_SelectEngine");
    screen->sheet()->focusWindow(&w<gui::Window>("Win_Racing_Engine"));
    EXPECT_FALSE(screen->keyPressed(racing::kReturn, false, false));
    EXPECT_FALSE(shown("Win_Racing_Engine"));
    EXPECT_EQ(textOf("Label_Setup_Engine_SelectedEngineHeader"), "Engine supplied: Vesta V8");
    // A hidden window or a browser window in focus: the key goes on to the GUI.
    EXPECT_TRUE(screen->keyPressed(racing::kReturn, false, false));
    w("Window_WebBrowser_ReportsA").show();
    screen->sheet()->focusWindow(&w<gui::Window>("Window_WebBrowser_ReportsA"));
    EXPECT_TRUE(screen->keyPressed(racing::kReturn, false, false));
    // A window without a default button keeps the key and presses nothing.
    screen->sheet()->focusWindow(&w<gui::Window>("Racing_Setup"));
    EXPECT_FALSE(screen->keyPressed(racing::kReturn, false, false));
    EXPECT_TRUE(shown("Racing_Setup"));
}

TEST_F(RacingFrames, EscapeClosesTheFocusedWindowAndFocusesTheNextOpenOne) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    press("Button_UpperPanel_Results");
    gui::Sheet& sheet = *screen->sheet();
    sheet.focusWindow(&w<gui::Window>("Racing_Results"));
    EXPECT_FALSE(screen->keyPressed(racing::kEscape, false, false));
    EXPECT_FALSE(shown("Racing_Results"));
    EXPECT_EQ(sheet.getWindowInFocus(), &w<gui::Window>("Racing_Setup"));
    screen->keyPressed(racing::kEscape, false, false);
    EXPECT_FALSE(shown("Racing_Setup"));
    // Nothing left to close: the game menu.
    screen->keyPressed(racing::kEscape, false, false);
    EXPECT_TRUE(shown("Game_MenuPanel"));
}

TEST_F(RacingFrames, TheExpenseButtonShowsTheMonthsPageOnlyWhileThatReportIsWritten) {
    enterRacing();
    // The month's reports are written.
    std::filesystem::create_directories(gd->reportFolder);
    DataFixture::writeFile(gd->reportFolder + "turn.lock",
                           std::to_string(gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true)));
    ASSERT_TRUE(gd->checkReportsTurnLock());
    press("Button_Setuo_SelectSeries_Graph");
    ASSERT_FALSE(fake->loaded.empty());
    EXPECT_NE(fake->loaded.back().second.find("/racingExpenseReport.html"), std::string::npos);
    EXPECT_TRUE(shown("Window_WebBrowser_ReportsB"));
    // Switched off, the button does nothing, whatever page an older month left.
    w("Window_WebBrowser_ReportsB").hide();
    gd->updateReportsGenerator(12, 0);
    fake->loaded.clear();
    press("Button_Setuo_SelectSeries_Graph");
    EXPECT_TRUE(fake->loaded.empty());
    EXPECT_FALSE(shown("Window_WebBrowser_ReportsB"));
    EXPECT_FALSE(shown("Win_Design_Error"));
}

TEST_F(RacingFrames, APickerShowsSevenDesignsToAStepAndTheWheelMovesHalfAStep) {
    enterRacing();
    // Fourteen engines the trophy admits.
    for (int id = 930; id < 943; ++id)
        gd->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, Cylinders, Layout, Fueltype, "
                "Induction, Status, finDate, UsesDisplacement, overallRating) VALUES (?, 0, ?, 1800, 100, 'V8', 'V', "
                "'Petrol', 'Natural', 1, 0, 1, 50)",
                {id, "Vesta " + std::to_string(id)});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Engine Trophy");
    const int pumps = fake->pumps;
    press("Button_Setup_Engine_SelectEngine");
    EXPECT_EQ(fake->pumps - pumps, 2) << "after the header and after the rows";
    auto& list = w<gui::List>("List_Engine_Selected");
    ASSERT_EQ(list.getNumberOfItems(), 15u);
    gui::VScrollBar* bar = list.getVScrollBar();
    EXPECT_FLOAT_EQ(bar->getButtonShare(), 0.5f);  // 7 of 14
    ASSERT_TRUE(bar->getVisible());
    gui::EventArgs wheel;
    wheel.widget = list.getItem(3);
    wheel.wheelChange = -120;
    list.getItem(3)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_WHEEL, wheel);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.25f);
    EXPECT_FLOAT_EQ(bar->getButtonShare(), 0.5f);
}

TEST_F(RacingFrames, TheTutorialsMenuOffersTheSwitchThatApplies) {
    enterRacing();
    for (bool on : {false, true}) {
        fake->video.tutorials = on;
        screen->exit();
        screen->enter();
        EXPECT_EQ(w("Button_MenuTutorials_StartTutorial").getVisible(), !on) << on;
        EXPECT_EQ(w("Button_MenuTutorials_StopTutorial").getVisible(), on) << on;
    }
}
