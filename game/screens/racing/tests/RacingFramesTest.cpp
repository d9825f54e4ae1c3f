// The racing screen's frames and keys: the music under a tutorial voice, the saves a later
// frame carries out, leaving the screen, Return and Escape on the windows, and the month's
// racing expense page behind the report switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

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

// A save that fails or is refused is told with its reason and "Error": the game stays open on
// this screen under its name.
TEST_F(RacingFrames, AFailedSaveIsToldAndTheGameStaysOpen) {
    enterRacing();
    // A folder where the save file should go, and a save that has the name typed.
    std::filesystem::create_directories(gd->saveFolder() + "Blocked.db");
    gd->savePath = gd->saveFolder() + "Blocked.db";
    std::filesystem::create_directories(gd->saveFolder() + "Taken.db");
    // The game data words its refusals from the data's catalogue.
    services->words[30301] = fake->getWord(30301);
    const struct {
        const char* button;
        const char* typed;  // the new name, for a save under one
        std::string reason;
    } cases[] = {
        {"Button_GameMenu_Save", nullptr, "Not saved to"},
        {"Button_GameMenu_Return_Menu", nullptr, "Not saved to"},
        {"Button_SaveGameAs_Save", "Taken", fake->formatWord(30301, std::string("Taken"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        fake->sounds.clear();
        if (c.typed) type("TextBox_SaveGameAs", c.typed);
        press(c.button);
        frames(4);
        EXPECT_TRUE(fake->states.empty());
        EXPECT_TRUE(gd->isOpen());
        EXPECT_EQ(gd->getSaveGameName(), "Racing");
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
        EXPECT_EQ(textOf("Label_Win_Design_Error").rfind(c.reason, 0), 0u) << "the saver's reason";
    }
}

// Between the save that closes the game for the main menu and the switch two frames later,
// the screen's buttons still answer: those that read the game find it closed.
TEST_F(RacingFrames, ButtonsPressedAfterTheGameClosedForTheMenuReachNoDatabase) {
    fake->video.tutorials = true;
    enterRacing();
    press("Button_UpperPanel_Setup");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    press("Button_GameMenu_Return_Menu");
    frames(2);
    ASSERT_FALSE(gd->isOpen());
    for (const char* button : {"Button_UpperPanel_Setup", "Button_GameMenu_SaveGUI",
                               "Button_MainTutorial_Start_LeaveMeAlone", "Button_SidePanel_Notepad_Add"})
        press(button);
    EXPECT_EQ(fake->sounds.back(), "Error") << "the note was not stored";
    // Nor do the hot keys lead anywhere: the office or the month end would open on a closed game.
    for (const int key : {racing::kF1, racing::kF4, racing::kEnd, racing::kF7})
        screen->keyReleased(key, false, false);
    frames(2);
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

// Another game's save is written over only when the player presses Save again on the warning
// about its very name; an empty box is the name "blank" and warned about the same way.
TEST_F(RacingFrames, ATakenSaveAsNameIsWrittenOverOnlyOnTheSecondPressForIt) {
    enterRacing();
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {{"Taken", "Taken"}, {"", "blank"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string other = gd->saveFolder() + c.name + ".db";
        DataFixture::writeFile(other, "another game");
        DataFixture::writeFile(gd->saveFolder() + "Third.db", "a third game");
        const std::string before = gd->getSaveGameName();
        press("Button_GameMenu_SaveAs");
        EXPECT_FALSE(shown("Label_SaveGameAs_NameExists"));
        w<gui::TextBox>("TextBox_SaveGameAs").setText(c.typed);
        press("Button_SaveGameAs_Save");
        frames(2);
        EXPECT_TRUE(DataFixture::readFile(other) == "another game") << "the other game is kept";
        EXPECT_EQ(gd->getSaveGameName(), before);
        EXPECT_EQ(fake->sounds.back(), "Error");
        EXPECT_TRUE(shown("Window_SaveGameAs"));
        EXPECT_TRUE(shown("Label_SaveGameAs_NameExists"));
        EXPECT_EQ(textOf("Label_SaveGameAs_NameExists"), fake->getWord(17134));
        // Another taken name typed after the warning is warned about in its turn.
        w<gui::TextBox>("TextBox_SaveGameAs").setText("Third");
        press("Button_SaveGameAs_Save");
        frames(2);
        EXPECT_TRUE(DataFixture::readFile(gd->saveFolder() + "Third.db") == "a third game");
        EXPECT_EQ(gd->getSaveGameName(), before);
        // Opening the window again forgets the warning.
        press("Button_GameMenu_SaveAs");
        EXPECT_FALSE(shown("Label_SaveGameAs_NameExists"));
        w<gui::TextBox>("TextBox_SaveGameAs").setText(c.typed);
        press("Button_SaveGameAs_Save");
        frames(2);
        EXPECT_TRUE(DataFixture::readFile(other) == "another game");
        press("Button_SaveGameAs_Save");
        frames(2);
        EXPECT_EQ(gd->getSaveGameName(), c.name);
        EXPECT_EQ(gd->savePath, other);
        EXPECT_TRUE(DataFixture::readFile(other) != "another game") << "this game is written there";
        EXPECT_EQ(fake->sounds.back(), "Success");
        EXPECT_FALSE(shown("Window_SaveGameAs"));
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, std::string(c.name)));
        EXPECT_EQ(lastAction(), fake->formatWord(17001, std::string(c.typed)));
    }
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
    // A save's folder name goes into the addresses percent-encoded: its "#" starts no fragment.
    const std::string folder = gd->reportFolder;
    const std::string renamed = folder.substr(0, folder.find_last_of('/', folder.size() - 2) + 1) + "Two #2 Words/";
    std::filesystem::create_directories(renamed);
    std::filesystem::copy_file(folder + "turn.lock", renamed + "turn.lock", std::filesystem::copy_options::overwrite_existing);
    gd->reportFolder = renamed;
    press("Button_Setuo_SelectSeries_Graph");
    EXPECT_NE(fake->loaded.back().second.find("Two%20%232%20Words/racingExpenseReport.html"), std::string::npos)
        << fake->loaded.back().second;
    press("Button_UpperPanel_Reports");
    EXPECT_NE(fake->loaded.back().second.find("Two%20%232%20Words/simplyMonthlyReport.html"), std::string::npos)
        << fake->loaded.back().second;
    gd->reportFolder = folder;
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

TEST_F(RacingFrames, APickerColumnIsAsManyBlanksWideAsItsWidestDrawnCellHoldsGlyphsAPlus3) {
    enterRacing();
    // Eight wide glyphs draw sixteen "A" wide.
    const std::string wide = "\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC";
    gd->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, Cylinders, Layout, Fueltype, "
            "Induction, Status, finDate, UsesDisplacement, overallRating) VALUES (950, 0, ?, 1800, 100, 'V8', 'V', "
            "'Petrol', 'Natural', 1, 0, 1, 50)",
            {wide});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Engine Trophy");
    press("Button_Setup_Engine_SelectEngine");
    auto& list = w<gui::List>("List_Engine_Selected");
    ASSERT_EQ(list.getNumberOfItems(), 3u);
    auto column = [&](int row) {
        const std::string text = list.getItem(row)->getText();
        return text.substr(0, text.find(" |  "));
    };
    EXPECT_EQ(column(1), "Vesta V8" + std::string(11, ' '));  // 16 / 1 + 3 = 19
    // (The stand-in pads by bytes: the wide name's 24 take no blank.)
    EXPECT_EQ(column(2), wide);
}

TEST_F(RacingFrames, TheNotepadOpensWhereItStandsWithItsBarSizedForTheNotes) {
    enterRacing();
    w("SidePanelNotes").setPosition(7, 9);
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(gd->saveNotes("Note " + std::to_string(k), "", true));
    press("Button_SidePanel_Notepad");
    EXPECT_TRUE(shown("SidePanelNotes"));
    EXPECT_EQ(w("SidePanelNotes").getPosition().x, 7);
    EXPECT_EQ(w("SidePanelNotes").getPosition().y, 9);
    auto& list = w<gui::List>("List_SidePanel_Notepad");
    ASSERT_EQ(list.getNumberOfItems(), 7u);
    EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), 5.0f / 6.0f);  // five rows of six notes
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

TEST_F(RacingFrames, TheCrowdIsHeardOnlyInFramesThatGoOnPastTheQuitAndTheSwitch) {
    enterRacing();
    int chances = 0;
    screen->setRaceAmbience([&] { ++chances; });
    frames(1);
    EXPECT_EQ(chances, 1);
    // A switch asked for: the frame that counts down goes on, the frame that switches does not.
    press("Button_UpperPanel_OpenOffice");
    frames(1);
    EXPECT_EQ(chances, 2);
    frames(1);
    ASSERT_EQ(fake->states.size(), 1u);
    EXPECT_EQ(chances, 2);
    // Back on top: the frame that pops the screen draws nothing.
    screen->resume();
    frames(1);
    EXPECT_EQ(fake->states.back(), "pop");
    EXPECT_EQ(chances, 2);
}

// Processor-time readings (ms) and whether the crowd may be heard then. An entry 5 s into the
// program counts its 15 s back below zero, and the crowd is still heard 15 s on.
TEST(RaceSoundTimer, FirstSoundFifteenSecondsAfterEntryThenOneEveryThirty) {
    const struct {
        std::int64_t enteredMs;
        std::vector<std::pair<std::int64_t, bool>> readings;
    } cases[] = {
        {5000, {{5001, false}, {20000, false}, {20001, true}, {50001, false}, {50002, true}}},
        {100000, {{115000, false}, {115001, true}, {115002, false}, {145002, true}}},
    };
    for (const auto& c : cases) {
        racing::RaceSoundTimer timer;
        timer.enter(c.enteredMs);
        for (const auto& [nowMs, heard] : c.readings) EXPECT_EQ(timer.take(nowMs), heard) << c.enteredMs << " " << nowMs;
    }
}

TEST_F(RacingFrames, LeavingLogsOnlyWhenTheProgramGoesOn) {
    enterRacing();
    for (bool shuttingDown : {true, false}) {
        log.clear();
        screen->exit(shuttingDown);
        EXPECT_EQ(logged("Leaving RacingState..."), !shuttingDown) << shuttingDown;
        // At shutdown the sheet stays for the screen object to take with it.
        EXPECT_EQ(screen->sheet() != nullptr, shuttingDown) << shuttingDown;
        screen->enter();
    }
}

TEST_F(RacingFrames, ExitAsksForTheShutdownAndLeavesTheScreenInTheNextFrame) {
    enterRacing();
    press("Button_GameMenu_Exit");
    EXPECT_TRUE(fake->shutdownRequested);
    frames(1);
    EXPECT_EQ(fake->states, std::vector<std::string>{"pop"});
}
