// The showroom's life cycle, keys, switches, saves, game menu, report pages and its
// tutorial, through the sheet's widget tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ShowroomFixture.h"
#include "core/RandomGenerator.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "localization/ScreenTexts.h"
#include "os/Portability.h"

using namespace showroom;

TEST_F(ShowroomFixture, EveryWidgetTheTextsNameIsOnTheSheet) {
    enterShowroom();
    for (const ui::TextRow& row : ui::showroomTextRows())
        if (*row.target) { EXPECT_NE(screen->sheet()->findWidget(row.target), nullptr) << row.target; }
    EXPECT_EQ(textOf("Button_UpperPanel_ListCars"), fake->getWord(2238));
    EXPECT_EQ(textOf("Label_HotKeys_Locals"), "");
    // The lights' follow switch the arrow keys read is on the sheet, ticked: the keys turn the
    // lights with the view as a right-drag does.
    auto* follow = dynamic_cast<gui::CheckBox*>(screen->sheet()->findWidget("CheckBox_LightControl_Follow", false));
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->getChecked());
}

TEST_F(ShowroomFixture, AKeptLayoutWithThePanelBoxesUntickedStillAsksForBothPanels) {
    std::ifstream in(fake->sheetFolder() + "ShowroomState.sheet");
    std::stringstream text;
    text << in.rdbuf();
    std::string sheet = text.str();
    for (const std::string box : {"CheckBox_Specs", "CheckBox_SalesHistory"}) {
        const std::size_t at = sheet.find(box), flag = sheet.find(" checked=\"true\"", at);
        ASSERT_NE(flag, std::string::npos) << box;
        sheet.erase(flag, std::string(" checked=\"true\"").size());
    }
    std::filesystem::create_directories(fake->userFolder() + "Settings");
    DataFixture::writeFile(fake->userFolder() + "Settings/Custom_ShowroomState.sheet", sheet);
    fake->customLayouts().showroom = true;
    enterShowroom();
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Specs").getChecked());
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_SalesHistory").getChecked());
}

// Letters, digits, the hyphen and the space, and the characters past the Latin-1 signs;
// every other sign refused, a character read by its low 16 bits.
TEST_F(ShowroomFixture, TheSaveAsBoxTakesTheNameCharactersByTheirLow16Bits) {
    enterShowroom();
    const std::pair<char32_t, bool> cases[] = {
        {U' ', true},  {U'-', true},  {U'7', true},  {U'Q', true},  {U'q', true},
        {U'!', false}, {U'(', false}, {U'_', false}, {U'.', false}, {U'/', false}, {U'~', false},
        {char32_t(0x1F), false}, {char32_t(0xC0), false}, {char32_t(0xC1), true},
        {char32_t(0x10021), false},  // read as "!"
        {char32_t(0x1F600), true}};
    auto& box = w<gui::TextBox>("TextBox_SaveGameAs");
    for (const auto& [codePoint, accepted] : cases) {
        box.setText("");
        EXPECT_EQ(box.typeCharacter(codePoint), accepted) << static_cast<long>(codePoint);
    }
}

// The sheet holds no words: the chart buttons and the report windows' back and forward
// buttons show theirs.
TEST_F(ShowroomFixture, TheChartAndReportBrowserButtonsShowTheirWords) {
    enterShowroom();
    const std::pair<const char*, int> cases[] = {
        {"Button_History_TotalSales_Year_Graph", 10912}, {"Button_History_TotalSales_Month_Graph", 10912},
        {"Button_History_Rank_Graph", 10912},            {"Button_RacingAwards_Graph", 10912},
        {"Button_WebBrowser_ReportsA_Back", 38},         {"Button_WebBrowser_ReportsB_Back", 38},
        {"Button_WebBrowser_ReportsA_Forward", 66},      {"Button_WebBrowser_ReportsB_Forward", 66}};
    for (const auto& [button, word] : cases) {
        ASSERT_FALSE(fake->getWord(word).empty()) << word;
        EXPECT_EQ(textOf(button), fake->getWord(word)) << button;
    }
}

TEST_F(ShowroomFixture, TheTutorialsMenuOffersTheSwitchThatAppliesAndReportWindowBGoesBackToTheVideosWhenClosed) {
    for (bool tutorials : {true, false}) {
        fake->video.tutorials = tutorials;
        if (!screen) enterShowroom();
        else screen->enter();
        EXPECT_EQ(w("Button_MenuTutorials_StartTutorial").getVisible(), !tutorials) << tutorials;
        EXPECT_EQ(w("Button_MenuTutorials_StopTutorial").getVisible(), tutorials) << tutorials;
        screen->exit();
    }
    screen->enter();
    const std::size_t before = fake->loaded.size();
    w("Window_WebBrowser_ReportsB").show();
    EXPECT_EQ(fake->loaded.size(), before) << "showing the window loads nothing";
    w("Window_WebBrowser_ReportsB").hide();
    ASSERT_EQ(fake->loaded.size(), before + 1);
    EXPECT_EQ(fake->loaded.back(), std::make_pair(3, fake->sitesPath() + "/VideoTutorials.html"));
}

TEST_F(ShowroomFixture, BothReportLockedPagesGiveTheFittedNotice) {
    enterShowroom();
    std::remove((gd->reportFolder + "turn.lock").c_str());
    ASSERT_FALSE(gd->checkReportsTurnLock());
    for (const char* button : {"Button_UpperPanel_Reports", "Button_History_Rank_Graph"}) {
        fake->fitted.clear();
        w("Win_Design_Error").hide();
        press(button);
        EXPECT_TRUE(shown("Win_Design_Error")) << button;
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(48)) << button;
        ASSERT_FALSE(fake->sounds.empty());
        EXPECT_EQ(fake->sounds.back(), "Error") << button;
        EXPECT_NE(std::find(fake->fitted.begin(), fake->fitted.end(), "Win_Design_Error"), fake->fitted.end()) << button;
    }
}

TEST_F(ShowroomFixture, TheNotepadOpensWhereItStands) {
    enterShowroom();
    w("SidePanelNotes").setPosition(7, 9);
    press("Button_SidePanel_Notepad");
    EXPECT_TRUE(shown("SidePanelNotes"));
    EXPECT_EQ(w("SidePanelNotes").getPosition().x, 7);
    EXPECT_EQ(w("SidePanelNotes").getPosition().y, 9);
    EXPECT_EQ(rowsOf("List_SidePanel_Notepad"), std::vector<std::string>{fake->getWord(354)});
    // The scroll bar's button is sized for five rows over the notes, the new-note row not counted.
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(gd->saveNotes("Note " + std::to_string(k), "", true));
    press("Button_SidePanel_Notepad");
    ASSERT_EQ(rowsOf("List_SidePanel_Notepad").size(), 7u);
    EXPECT_FLOAT_EQ(w<gui::List>("List_SidePanel_Notepad").getVScrollBar()->getButtonShare(), 5.0f / 6.0f);
}

// The comparison and the catalogue each cover the notepad's place: opened over either, the
// notepad comes in front, not hidden behind it.
TEST_F(ShowroomFixture, TheNotepadOpensInFrontOfTheWindowsThatCoverIt) {
    enterShowroom();
    using Opener = std::pair<const char*, const char*>;
    for (const auto& [button, window] : {Opener{"Button_UpperPanel_ModelCompare", "Window_ModelCompare"},
                                         Opener{"Button_UpperPanel_MarqueCatalog", "Window_MarqueCatalog"}}) {
        SCOPED_TRACE(window);
        w("SidePanelNotes").hide();
        press(button);
        ASSERT_TRUE(shown(window));
        ASSERT_EQ(screen->sheet()->getWindowsInZOrder().back()->getName(), window);
        press("Button_SidePanel_Notepad");
        ASSERT_TRUE(shown("SidePanelNotes"));
        EXPECT_EQ(screen->sheet()->getWindowsInZOrder().back()->getName(), "SidePanelNotes");
        w(window).hide();
    }
}

TEST_F(ShowroomFixture, HotKeysSwitchScreensOnTheSecondFrameAndEndLeadsByTheYear) {
    struct Case {
        int key, year;
        const char* screen;
    };
    for (const Case& c : {Case{kF1, 1900, "OfficeState"}, Case{kF2, 1900, "RnDState"}, Case{kF3, 1900, "WorldMapState"},
                          Case{kF4, 1900, "FinancialState"}, Case{kF5, 1900, "RacingState"}, Case{kEnd, 1905, "EndTurnState"},
                          Case{kEnd, 1906, "OfficeState"}}) {
        fake->states.clear();
        if (!screen || gd->getCurrentYear(false) != c.year) {
            if (screen) screen->exit();
            if (gd && gd->isOpen()) gd->closeDBConnection(false);
            enterShowroom(c.year, "Showroom" + std::to_string(c.year));
        } else {
            screen->enter();
        }
        screen->keyReleased(c.key, false, false);
        screen->update();
        EXPECT_TRUE(fake->states.empty()) << c.key;
        screen->update();
        ASSERT_EQ(fake->states.size(), 1u) << c.key;
        EXPECT_EQ(fake->states.back(), c.screen) << c.key << " " << c.year;
        screen->exit();
    }
    // End while typing, the key's own release from its press and disabled hot keys do nothing.
    fake->states.clear();
    screen->enter();
    screen->keyReleased(kEnd, false, true);
    EXPECT_EQ(fake->sounds.back(), "Error");
    screen->keyReleased(kF1, true, false);
    fake->video.disableHotkeys = true;
    screen->keyReleased(kF2, false, false);
    frames(3);
    EXPECT_TRUE(fake->states.empty());
    fake->video.disableHotkeys = false;
    screen->keyReleased(kF6, false, false);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(13971));
    EXPECT_TRUE(fake->states.empty());
}

// In the frames between the save that closed the game for the main menu and the switch to
// it, neither the hot keys nor the notepad reach the closed game: the office or the month
// end would open on it, and a note read or written would find no database.
TEST_F(ShowroomFixture, KeysAndNotesInTheFramesAfterTheGameClosedForTheMenuReachNoDatabase) {
    enterShowroom();
    ASSERT_TRUE(gd->saveNotes("Parts", "Order bolts", true));
    press("Button_SidePanel_Notepad");
    ASSERT_EQ(rowsOf("List_SidePanel_Notepad"), (std::vector<std::string>{fake->getWord(354), "Parts"}));
    press("Button_GameMenu_Return_Menu");
    frames(2);
    ASSERT_FALSE(gd->isOpen());
    select("List_SidePanel_Notepad", 1);
    EXPECT_EQ(textOf("TextBox_SidePanel_NotepadHead"), "Parts");
    EXPECT_EQ(textOf("TextArea_SidePanel_NotepadBody"), "");
    press("Button_SidePanel_Notepad_Add");
    EXPECT_EQ(fake->sounds.back(), "Error") << "the note was not stored";
    press("Button_SidePanel_Notepad");
    EXPECT_EQ(rowsOf("List_SidePanel_Notepad"), std::vector<std::string>{fake->getWord(354)});
    for (const int key : {kF1, kF4, kEnd, kF7}) screen->keyReleased(key, false, false);
    frames(2);
    EXPECT_EQ(fake->states, std::vector<std::string>{"MenuState"});
}

TEST_F(ShowroomFixture, EscapeClosesTheWindowInFrontOrOpensTheGameMenu) {
    enterShowroom();
    EXPECT_FALSE(screen->keyPressed(kEscape));
    EXPECT_TRUE(shown("Game_MenuPanel"));
    press("Button_GameMenu_Return");
    screen->keyReleased(kF9, false, false);
    EXPECT_TRUE(shown("Window_HotKeys"));
    screen->keyPressed(kEscape);
    EXPECT_FALSE(shown("Window_HotKeys"));
    // The upper panel's menu button only ever opens the menu.
    for (int i = 0; i < 2; ++i) {
        press("Button_UpperPanel_OpenMenu");
        EXPECT_TRUE(shown("Game_MenuPanel")) << i;
    }
    press("Button_GameMenu_Exit");
    EXPECT_TRUE(fake->shutdownRequested);
    screen->update();
    EXPECT_EQ(fake->states.back(), "pop");
    // Resumed after a screen above it was popped, the showroom leaves in the next frame too.
    screen->exit();
    screen->enter();
    fake->states.clear();
    screen->resume();
    screen->update();
    EXPECT_EQ(fake->states, std::vector<std::string>{"pop"});
}

// The game menu holds its five buttons and no other, each captioned and answering a click.
TEST_F(ShowroomFixture, TheGameMenuShowsItsFiveButtonsEachCaptionedAndBound) {
    enterShowroom();
    press("Button_UpperPanel_OpenMenu");
    ASSERT_TRUE(shown("Game_MenuPanel"));
    std::vector<std::string> buttons;
    for (gui::Widget* child : w("Game_MenuPanel").getChildren()) {
        if (child->getClass() != "Button" || !child->getVisible()) continue;
        buttons.push_back(child->getName());
        EXPECT_FALSE(dynamic_cast<gui::TextUser&>(*child).getText().empty()) << child->getName();
        EXPECT_TRUE(child->hasWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_CLICK)) << child->getName();
    }
    EXPECT_EQ(buttons, (std::vector<std::string>{"Button_GameMenu_Return", "Button_GameMenu_Save",
                                                 "Button_GameMenu_SaveAs", "Button_GameMenu_Return_Menu",
                                                 "Button_GameMenu_Exit"}));
}

TEST_F(ShowroomFixture, SaveRunsOneFrameAfterItsRequestAndSaveAsRefusesAHostileOrTakenName) {
    enterShowroom();
    const std::string save = gd->savePath;
    std::filesystem::remove(save);
    screen->keyReleased(kF7, false, false);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(45, std::string("Showroom")));
    screen->update();
    EXPECT_FALSE(os::fileExists(save)) << "the frame that armed it does not save";
    screen->update();
    EXPECT_TRUE(os::fileExists(save));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, std::string("Showroom")));
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              fake->formatWord(17001, std::string("Showroom")));
    // A name that leaves the save folder is refused outright.
    screen->keyReleased(kF8, false, false);
    EXPECT_TRUE(shown("Window_SaveGameAs"));
    w<gui::TextBox>("TextBox_SaveGameAs").setText("../../elsewhere");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Showroom");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_FALSE(shown("Label_SaveGameAs_NameExists"));
    // Another save's name is refused until the player presses Save again on the warning.
    DataFixture::writeFile(gd->saveFolder() + "Taken.db", "another game");
    w<gui::TextBox>("TextBox_SaveGameAs").setText("Taken");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Showroom");
    EXPECT_TRUE(shown("Label_SaveGameAs_NameExists"));
    EXPECT_EQ(textOf("Label_SaveGameAs_NameExists"), fake->getWord(17134));
    // A second taken name typed after the warning is warned about in its turn.
    DataFixture::writeFile(gd->saveFolder() + "Other.db", "a third game");
    w<gui::TextBox>("TextBox_SaveGameAs").setText("Other");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Showroom");
    w<gui::TextBox>("TextBox_SaveGameAs").setText("Taken");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Showroom");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Taken");
    EXPECT_FALSE(shown("Window_SaveGameAs"));
    // A save under a new name asked for with a quick save runs in the frame after it.
    screen->keyReleased(kF8, false, false);
    w<gui::TextBox>("TextBox_SaveGameAs").setText("Second");
    press("Button_SaveGameAs_Save");
    screen->keyReleased(kF7, false, false);
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Taken") << "armed again in the quick save's frame";
    frames(1);
    EXPECT_EQ(gd->getSaveGameName(), "Second");
    EXPECT_FALSE(shown("Window_SaveGameAs"));
}

// An empty box saves as "blank"; another game saved as "blank" is written over only when
// the player presses Save again on the warning, as with any other taken name.
TEST_F(ShowroomFixture, AnEmptySaveAsBoxIsWarnedAboutATakenBlankAndSavesAsBlankOnTheSecondPress) {
    enterShowroom();
    DataFixture::writeFile(gd->saveFolder() + "blank.db", "another game");
    press("Button_GameMenu_SaveAs");
    ASSERT_EQ(w<gui::TextBox>("TextBox_SaveGameAs").getText(), "");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Showroom");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(shown("Label_SaveGameAs_NameExists"));
    EXPECT_EQ(textOf("Label_SaveGameAs_NameExists"), fake->getWord(17134));
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "blank");
    EXPECT_EQ(gd->savePath, gd->saveFolder() + "blank.db");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_FALSE(shown("Window_SaveGameAs"));
}

// A save renamed on disk keeps its old name inside; the notices name the file the game
// was opened from, which is the one written.
TEST_F(ShowroomFixture, TheSaveNoticesNameTheOpenedFileNotTheNameStoredInIt) {
    enterShowroom();
    exec("UPDATE GameInfo SET GameInfo_Data = 'Run' WHERE GameInfo_Varible = 'SaveGameName'");
    ASSERT_EQ(gd->getSaveGameName(), "Run");
    press("Button_GameMenu_SaveAs");
    EXPECT_EQ(textOf("Label_SaveGameAs_Current"), fake->formatWord(3687, std::string("Showroom")));
    w("Window_SaveGameAs").hide();
    press("Button_GameMenu_Save");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(45, std::string("Showroom")));
    frames(2);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, std::string("Showroom")));
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              fake->formatWord(17001, std::string("Showroom")));
}

TEST_F(ShowroomFixture, AFailedSaveSaysSoAndLogsNoSavedEntry) {
    enterShowroom();
    const std::string folder = gd->saveFolder();
    os::removeFolderTree(folder, true);
    DataFixture::writeFile(folder.substr(0, folder.size() - 1), "not a folder");
    press("Button_GameMenu_Save");
    frames(2);
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_NE(textOf("Label_Win_Design_Error"), fake->formatWord(3686, std::string("Showroom")));
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), "0");
    EXPECT_TRUE(gd->isOpen());
    // A save under a new name that cannot be written says why and offers no overwrite.
    press("Button_GameMenu_SaveAs");
    w<gui::TextBox>("TextBox_SaveGameAs").setText("Fresh");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(gd->getSaveGameName(), "Showroom");
    EXPECT_FALSE(shown("Label_SaveGameAs_NameExists"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), "0");
    // Returning to the main menu saves first; when that fails the game stays open, says
    // why, and the menu is not switched to.
    fake->sounds.clear();
    press("Button_GameMenu_Return_Menu");
    frames(6);
    EXPECT_TRUE(gd->isOpen());
    EXPECT_TRUE(fake->states.empty());
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    std::string why;
    ASSERT_FALSE(gd->saveGame(false, &why));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), why);
    EXPECT_TRUE(shown("Win_Design_Error"));
}

TEST_F(ShowroomFixture, AHeldArrowKeyHoldsBackOnlyTheSavesAndThePanelsHiding) {
    enterShowroom();
    int turns = 0;
    bool held = true;
    auto turning = [&] {
        ++turns;
        return held;
    };
    const std::string save = gd->savePath;
    std::filesystem::remove(save);
    screen->keyReleased(kF7, false, false);
    screen->keyReleased(kF1, false, false);
    // The switch still counts down and runs while the view turns; the save waits.
    screen->update(turning);
    screen->update(turning);
    EXPECT_EQ(turns, 1) << "the frame that switches screens turns nothing";
    ASSERT_EQ(fake->states.size(), 1u);
    EXPECT_EQ(fake->states.back(), "OfficeState");
    for (int i = 0; i < 3; ++i) screen->update(turning);
    EXPECT_FALSE(os::fileExists(save));
    held = false;
    screen->update(turning);
    screen->update(turning);
    EXPECT_TRUE(os::fileExists(save));
}

TEST_F(ShowroomFixture, TheRoomPlaysItsLoopUnlessTheMusicListPlaysOn) {
    struct Case {
        bool continues;
        std::vector<std::string> enterLoops, exitLoops;
        std::vector<int> tracksWhileIn, tracksAfterExit;
    };
    for (const Case& c : {Case{false, {"-music", "+LoungeLoop"}, {"-LoungeLoop"}, {}, {1903}},
                          Case{true, {}, {}, {1903}, {1903}}}) {
        fake->continueMusic = c.continues;
        fake->loops.clear();
        fake->nextTracks.clear();
        fake->musicOn = true;
        if (!screen) enterShowroom(1903);
        else screen->enter();
        EXPECT_EQ(fake->loops, c.enterLoops) << c.continues;
        fake->loops.clear();
        // The track ends: only the music list goes on to its next one, and only once.
        fake->musicOn = false;
        frames(2);
        EXPECT_EQ(fake->nextTracks, c.tracksWhileIn) << c.continues;
        screen->exit();
        EXPECT_EQ(fake->loops, c.exitLoops) << c.continues;
        EXPECT_EQ(fake->nextTracks, c.tracksAfterExit) << c.continues;
    }
}

TEST_F(ShowroomFixture, TheTutorialIsWalkedFromItsOfferToItsEnd) {
    fake->video.tutorials = true;
    enterShowroom();
    addDesigns(1);
    EXPECT_TRUE(shown("Window_MainTutorial_Start"));
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(8993));
    press("Button_MainTutorial_Start_Yes");
    EXPECT_EQ(screen->tutorialStep(), 7000);
    press("Button_UpperPanel_ListCars");
    EXPECT_EQ(screen->tutorialStep(), 7001);
    EXPECT_TRUE(shown("Image_Tutorial_HighlightRed")) << "the list is framed";
    select("List_VehicleList", 0);
    EXPECT_EQ(screen->tutorialStep(), 7002);
    // Go moves from the chosen vehicle to the closing page; at other steps it only closes.
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(screen->tutorialStep(), 7007);
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(screen->tutorialStep(), 7007);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    press("Button_UpperPanel_Timeline");
    EXPECT_EQ(screen->tutorialStep(), 7004);
    EXPECT_EQ(showroomSteps, (std::vector<int>{7000, 7001, 7002, 7007, 7004}));
    EXPECT_EQ(fake->voices, (std::vector<std::string>{"TA_Showroom-1.ogg", "TA_Showroom-2.ogg", "TA_Showroom-3.ogg",
                                                      "TA_Showroom-8.ogg", "TA_Showroom-5.ogg"}));
    // The page's voice controls: the play button stops and restarts the voice, the
    // auto-play box keeps the player's choice and silences the voice speaking.
    fake->voiceExists = fake->voicePlaying = true;
    press("Button_TutorialStuff_TutorialNormal_PlayAudio");
    EXPECT_FALSE(fake->voicePlaying);
    press("Button_TutorialStuff_TutorialNormal_PlayAudio");
    EXPECT_TRUE(fake->voicePlaying);
    w<gui::CheckBox>("CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(false);
    EXPECT_FALSE(fake->autoPlay);
    EXPECT_FALSE(fake->voicePlaying);
    // Leaving with the tutorial running ends it for this save.
    screen->exit();
    EXPECT_TRUE(gd->getFinishedTutorial("Showroom1"));
    screen->enter();
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

// Return on the tutorial window in focus presses its Go button, as a click would; the
// keypad's Enter key is no Return and presses nothing.
TEST_F(ShowroomFixture, ReturnPressesTheFocusedTutorialWindowsGoAndTheKeypadEnterDoesNot) {
    fake->video.tutorials = true;
    enterShowroom();
    addDesigns(1);
    press("Button_MainTutorial_Start_Yes");
    press("Button_UpperPanel_ListCars");
    select("List_VehicleList", 0);
    ASSERT_EQ(screen->tutorialStep(), 7002);
    auto& page = w<gui::Window>("Window_TutorialNormal");
    page.show();
    screen->sheet()->focusWindow(&page);
    EXPECT_TRUE(screen->keyPressed(0x9C));  // the keypad's Enter
    EXPECT_EQ(screen->tutorialStep(), 7002);
    EXPECT_TRUE(page.getVisible());
    EXPECT_TRUE(screen->keyPressed(kReturn));
    EXPECT_EQ(screen->tutorialStep(), 7007);
}

TEST_F(ShowroomFixture, TheTutorialStepsAsideForTheComparisonWindowAndItsFramesFollowItsMoves) {
    fake->video.tutorials = true;
    enterShowroom();
    addDesigns(1);
    press("Button_MainTutorial_Start_Yes");
    press("Button_UpperPanel_ModelCompare");
    ASSERT_EQ(screen->tutorialStep(), 7005);
    ASSERT_TRUE(shown("Window_TutorialNormal"));
    // Dragged, the window takes the step's frames along.
    highlightedSteps.clear();
    w("Window_ModelCompare").setPosition(40, 60);
    EXPECT_EQ(highlightedSteps, std::vector<int>{7005});
    // Closed, it takes the tutorial window down and pauses the voice; the step stays.
    showroomSteps.clear();
    voicePauses = 0;
    w("Window_ModelCompare").hide();
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_EQ(showroomSteps, std::vector<int>{-1});
    EXPECT_EQ(voicePauses, 1);
    EXPECT_EQ(screen->tutorialStep(), 7005);
    // The catalogue shows the next page; with no tutorial running its moves change nothing.
    press("Button_UpperPanel_MarqueCatalog");
    EXPECT_EQ(screen->tutorialStep(), 7006);
    EXPECT_TRUE(shown("Window_TutorialNormal"));
    screen->exit();
    screen->enter();
    highlightedSteps.clear();
    showroomSteps.clear();
    voicePauses = 0;
    press("Button_UpperPanel_MarqueCatalog");
    w("Window_MarqueCatalog").setPosition(10, 10);
    w("Window_MarqueCatalog").hide();
    EXPECT_TRUE(highlightedSteps.empty());
    EXPECT_TRUE(showroomSteps.empty());
    EXPECT_EQ(voicePauses, 0);
}

TEST_F(ShowroomFixture, ThePinMovesTheInformationPanelAsideAndBack) {
    fake->width = 2000;
    enterShowroom();
    const float x = w("Panel_ViewCarInfo_Main").getPosition().x;
    for (float expected : {x - 400, x, x - 400}) {
        press("Button_SidePanel_Pin");
        EXPECT_FLOAT_EQ(w("Panel_ViewCarInfo_Main").getPosition().x, expected);
    }
    EXPECT_TRUE(fake->sidePanelPinned());
    // Pinned on another visit, the panel starts aside.
    screen->exit();
    screen->enter();
    EXPECT_FLOAT_EQ(w("Panel_ViewCarInfo_Main").getPosition().x, x - 400);
}

// A panel pinned on another screen opens here at once and the information panel steps aside,
// whatever the window's width; the pin answers at every width. Only the chat button and the
// pin's showing go by the width. The panel travels 400 × the GUI scale, the information
// panel 400 units.
TEST_F(ShowroomFixture, APinnedPanelOpensAtEveryWidthAndThePinAnswers) {
    ASSERT_TRUE(makeGame("Showroom", 1900, 1));
    gd->insertPlayerAction(0, "Opened a branch", "", "whiteCheck.png");
    struct Case {
        int width;
        bool pinned;
        float scale;
        gui::Rect chat;
        bool pinShown;
        float sideX, infoX;
    };
    const gui::Rect narrow(10, 565, 350, 40), wide(55, 565, 305, 40);
    const Case cases[] = {
        {1024, false, 1, narrow, false, 1009, 626},  {1024, true, 1, narrow, false, 609, 226},
        {1024, true, 1.5f, narrow, false, 409, 226}, {1999, true, 1, narrow, false, 609, 226},
        {2000, false, 1, wide, true, 1009, 626},     {2000, true, 1, wide, true, 609, 226},
    };
    for (const Case& c : cases) {
        std::ostringstream row;
        row << c.width << (c.pinned ? " pinned" : "") << " at GUI scale " << c.scale;
        fake->width = c.width;
        fake->scale = c.scale;
        fake->setSidePanelPinned(c.pinned);
        if (screen) screen->exit();
        enterShowroom();
        EXPECT_EQ(w("Button_SidePanel_Chat").getRect(), c.chat) << row.str();
        EXPECT_EQ(w("Button_SidePanel_Pin").getVisible(), c.pinShown) << row.str();
        EXPECT_EQ(w<gui::Button>("Button_SidePanel_Pin").getImageName(), c.pinned ? "sp_UnpinIcon.dds" : "sp_PinIcon.dds")
            << row.str();
        EXPECT_FLOAT_EQ(w("SidePanel").getPosition().x, c.sideX) << row.str();
        EXPECT_FLOAT_EQ(w("Panel_ViewCarInfo_Main").getPosition().x, c.infoX) << row.str();
        EXPECT_EQ(w<gui::Button>("Button_SidePanel_Open").getImageName(), c.pinned ? "SmallRightArrow.dds" : "SmallLeftArrow.dds")
            << row.str();
        EXPECT_EQ(rowsOf("List_SidePanel_RecentActivity"),
                  c.pinned ? std::vector<std::string>{"Opened a branch"} : std::vector<std::string>{})
            << row.str();
        press("Button_SidePanel_Pin");
        EXPECT_EQ(fake->sidePanelPinned(), !c.pinned) << row.str();
        EXPECT_EQ(w<gui::Button>("Button_SidePanel_Pin").getImageName(), c.pinned ? "sp_PinIcon.dds" : "sp_UnpinIcon.dds")
            << row.str();
        EXPECT_FLOAT_EQ(w("Panel_ViewCarInfo_Main").getPosition().x, c.pinned ? 626 : 226) << row.str();
    }
}

// The set-up runs in one order under one guard: a kept layout from another sheet, where a
// widget of the right name is of another kind, stops it at the step that needs that kind.
// The steps before it are done and the rest are not: the bindings (the tutorials menu's
// switch last among them), then the report windows' buttons worded, then bound, the side panel
// bound, the bottom panel filled and, last, the side panel placed at the right edge (it stays
// where the layout put it). The report windows' buttons are made at entry, so one that a kept
// layout holds as another kind takes the name the made button needs: the set-up stops as the
// windows are made, before any of the four is worded or bound.
TEST_F(ShowroomFixture, AKeptLayoutWithAWidgetOfAnotherKindStopsTheSetUpAtItsStep) {
    std::ifstream in(fake->sheetFolder() + "ShowroomState.sheet");
    std::stringstream text;
    text << in.rdbuf();
    const std::string shipped = text.str();
    struct Case {
        // Made a label, or added as an image where the sheet lacks it; none for the whole set-up.
        const char* retyped;
        bool bound, browsers, browsersBound, sidePanelBound, bottomFilled, placed;
        // Entered in a window 2000 pixels wide with the panel pinned, else 1024 and unpinned:
        // the pin is only shown or hidden whatever its kind, and takes the unpin image pinned.
        bool widePinned = false;
    };
    const Case cases[] = {
        {"", true, true, true, true, true, true},
        {"CheckBox_Specs", false, false, false, false, false, false},
        {"Button_WebBrowser_ReportsA_Forward", true, false, false, false, false, false},
        {"Button_SidePanel_Pin", true, true, true, true, true, true},
        {"Button_SidePanel_Pin", true, true, true, true, false, false, true},
    };
    std::filesystem::create_directories(fake->userFolder() + "Settings");
    fake->customLayouts().showroom = true;
    for (const Case& c : cases) {
        std::string sheet = shipped;
        const std::size_t side = sheet.find("<Window name=\"SidePanel\" x=\"1009\"");
        ASSERT_NE(side, std::string::npos);
        sheet.replace(sheet.find("1009", side), 4, "700");
        if (*c.retyped && sheet.find(std::string("name=\"") + c.retyped + "\"") == std::string::npos) {
            const std::size_t top = sheet.find('>', sheet.find("<Sheet ")) + 1;
            sheet.insert(top, std::string("<Image name=\"") + c.retyped + "\"/>");
        } else if (*c.retyped) {
            const std::size_t at = sheet.rfind('<', sheet.find(std::string("name=\"") + c.retyped + "\""));
            const std::size_t end = sheet.find("/>", at);
            ASSERT_EQ(sheet.find('<', at + 1), sheet.find('<', end)) << c.retyped << " has children";
            sheet.replace(at, end + 2 - at, std::string("<Label name=\"") + c.retyped + "\"/>");
        }
        DataFixture::writeFile(fake->userFolder() + "Settings/Custom_ShowroomState.sheet", sheet);
        fake->width = c.widePinned ? 2000 : 1024;
        fake->setSidePanelPinned(c.widePinned);
        if (screen) screen->exit();
        enterShowroom();
        const std::string row = std::string(*c.retyped ? c.retyped : "no widget retyped") + (c.widePinned ? ", wide and pinned" : "");
        EXPECT_EQ(!w("Button_MenuTutorials_StopTutorial").getVisible(), c.bound) << row;
        auto* back = dynamic_cast<gui::TextUser*>(screen->sheet()->findWidget("Button_WebBrowser_ReportsA_Back", false));
        EXPECT_EQ(back && back->getText() == fake->getWord(38), c.browsers) << row;
        fake->navigations.clear();
        if (back) press("Button_WebBrowser_ReportsA_Back");
        EXPECT_EQ(!fake->navigations.empty(), c.browsersBound) << row;
        EXPECT_EQ(!textOf("Label_BottomPanel_CompanyName").empty(), c.bottomFilled) << row;
        const float x = w("SidePanel").getPosition().x;
        EXPECT_FLOAT_EQ(x, c.placed ? 1009 : 700) << row;
        w("SidePanel").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
        EXPECT_FLOAT_EQ(w("SidePanel").getPosition().x, c.sidePanelBound ? x - 400 : x) << row;
    }
}

TEST_F(ShowroomFixture, TheThirdRefusalOfTheTutorialEndsItsOffersForTheSave) {
    fake->video.tutorials = true;
    enterShowroom();
    for (int refusal = 1; refusal <= 3; ++refusal) {
        ASSERT_TRUE(shown("Window_MainTutorial_Start")) << refusal;
        press("Button_MainTutorial_Start_No");
        EXPECT_FALSE(shown("Window_MainTutorial_Start"));
        EXPECT_EQ(gd->getFinishedTutorial("Showroom1"), refusal == 3) << refusal;
        screen->exit();
        screen->enter();
    }
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

TEST_F(ShowroomFixture, LookingAroundTheShowroomDrawsNothingFromTheGamesRandomGenerator) {
    enterShowroom();
    const int car = addDesigns(3);
    exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, " + std::to_string(car) + ", 10, 1900)");
    RandomGenerator untouched;
    untouched.seed(1234);
    gd->random().seed(1234);
    press("Button_UpperPanel_ListCars");
    select("List_VehicleList", 0);
    press("Button_MonthlyHIstory");
    press("Button_History_TotalSales_Year_Graph");
    press("Button_UpperPanel_Timeline");
    screen->exit();
    screen->enter();
    // The month end that follows draws exactly what it would have drawn without the visit.
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(gd->random().nextInt(), untouched.nextInt()) << draw;
}

TEST_F(ShowroomFixture, TheRacingAndAwardsButtonShowsTheChosenVehiclesPageOnlyWhenWritten) {
    enterShowroom();
    // The page's template, as the game's Sites folder holds it.
    std::filesystem::create_directories(gd->sitesFolder());
    std::filesystem::copy_file(std::string(VT_CONTENT_DIR) + "/Veltrano/Sites/baseReports.html",
                               gd->sitesFolder() + "/baseReports.html", std::filesystem::copy_options::overwrite_existing);
    gd->reportTemplatesRead_ = false;  // the game was made before the template was there
    const int car = addDesigns(1);
    exec("INSERT INTO RacingChamps (Series, CompID, Wins, ManuChamp, Year, Marque, CarID) VALUES "
         "(1, 0, 3, 1, 1901, 'Acme', " + std::to_string(car) + ")");
    press("Button_UpperPanel_ListCars");
    select("List_VehicleList", 0);
    const size_t before = fake->loaded.size();
    press("Button_RacingAwards_Graph");
    ASSERT_EQ(fake->loaded.size(), before + 1);
    const std::string url = fake->loaded.back().second;
    EXPECT_EQ(url.substr(url.size() - std::string("/racingAndAwardsOnDemand.html").size()), "/racingAndAwardsOnDemand.html");
    EXPECT_TRUE(shown("Window_WebBrowser_ReportsA"));
    std::ifstream in(gd->reportFolder + "racingAndAwardsOnDemand.html");
    std::stringstream page;
    page << in.rdbuf();
    EXPECT_NE(page.str().find("<td>Acme</td><td align=\"right\">3</td>"), std::string::npos) << page.str();
    // A save whose name holds a blank and "#" still makes an address of its page.
    gd->reportFolder = (std::filesystem::path(gd->sitesFolder()) / "Run #2").string() + "/";
    std::filesystem::create_directories(gd->reportFolder);
    press("Button_RacingAwards_Graph");
    ASSERT_EQ(fake->loaded.size(), before + 2);
    EXPECT_NE(fake->loaded.back().second.find("Run%20%232/racingAndAwardsOnDemand.html"), std::string::npos)
        << fake->loaded.back().second;
    // A save that cannot be read writes no page, and the one left from before is not shown.
    exec("DROP TABLE YearAwards");
    press("Button_RacingAwards_Graph");
    EXPECT_EQ(fake->loaded.size(), before + 2);
}

TEST(ShowroomArt, TheCommittedRoomsMatchTheirGeneratorAndHoldTheRoomAndItsLights) {
    if (std::system("python3 --version > /dev/null 2>&1") == 0) {
        const std::string command = std::string("python3 -B \"") + VT_SOURCE_DIR_PATH + "/tools/gen_showroom_art.py\" --check";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const char* file : {"showroom.scene", "ld_showroom.scene"}) {
        std::ifstream in(std::string(VT_CONTENT_DIR) + "/media/Scenes/" + file);
        std::stringstream scene;
        scene << in.rdbuf();
        // The screen lowers the room under "Everything" and turns the lights under "LightPivot".
        for (const char* node : {"<node name=\"Everything\">", "<node name=\"LightPivot\">"})
            EXPECT_NE(scene.str().find(node), std::string::npos) << file << " " << node;
    }
}
