// The office through its widget tree: every lookup under the sheet guard and every word
// with English text, the end-turn window and the month run, saves (save, save as with
// refused and existing names, and loading the result), the notepad, the automation
// switches on the game data, and the office's objects and upper panel.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "OfficeFixture.h"
#include "app/CustomLayoutSheet.h"
#include "app/GuiBrowserSheet.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/GUIManager.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/WordRows.h"
#include "help/OfficeHelp.h"
#include "localization/ScreenTexts.h"
#include "os/Portability.h"
#include "screens/common/UiServices.h"
#include "screens/office/OfficeBrowserWindows.h"

namespace fs = std::filesystem;

// Once the office is built, every row of its text table has its widget in the live sheet,
// showing the row's word in the row's font and colour (nothing built later words it over).
TEST_F(OfficeFixture, TheLiveSheetShowsEveryRowOfTheTextTable) {
    enterOffice();
    const ui::TextContext c = common::screenTextContext(*fake, [] { return false; });
    for (const ui::TextRow& row : ui::officeTextRows()) {
        if (row.kind == ui::RowKind::Pump) continue;
        SCOPED_TRACE(row.target);
        EXPECT_FALSE(ui::rowText(c, row).empty());
        if (row.kind == ui::RowKind::Title) {
            EXPECT_EQ(w<gui::Window>(row.target).getTitleBarText(), ui::rowText(c, row));
            continue;
        }
        gui::Widget* found = row.window ? w<gui::Window>(row.window).findWidget(row.target) : &w(row.target);
        auto* t = dynamic_cast<gui::TextUser*>(found);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getText(), ui::rowText(c, row));
        ASSERT_FALSE(t->getTextSegments().empty());
        EXPECT_EQ(t->getTextSegments().front().font, fake->getFontName(row.font.type, row.font.size, row.font.withoutOffset));
        EXPECT_EQ(t->getTextSegments().front().colour, ui::colourOf(row.colour));
    }
}

// The office's own panels, which the sheet leaves blank and no office step words: each
// shows its word once the office is built.
TEST_F(OfficeFixture, TheOfficesOwnPanelsShowTheirWords) {
    enterOffice();
    const gui::testing::WordRow rows[] = {
        {"Button_UpperPanel_EndTurn", 325, "", false},     {"Button_UpperPanel_Reports", 1294, "", false},
        {"Button_UpperPanel_Newspaper", 11049, "", false}, {"Button_UpperPanel_Magazine", 11044, "", false},
        {"Button_UpperPanel_Memos", 162, "", false},       {"Button_UpperPanel_MegaMenu", 2295, "", false},
        {"Button_UpperPanel_Phone", 11050, "", false},     {"Button_UpperPanel_Door", 84, "", false},
        {"Button_UpperPanel_Safe", 11053, "", false},      {"Button_UpperPanel_WorldMap", 73, "", false},
        {"Button_UpperPanel_Music", 11048, "", false},     {"Button_UpperPanel_Menu", 11046, "", false},
        {"SidePanelNotes", 353, "", true},                 {"Button_BottomPanel_Cash", 16999, "", false},
        {"Button_BottomPanel_Stocks", 17303, "", false},   {"Button_BottomPanel_Debt", 17304, "", false},
        {"Button_BottomPanel_Bill", 17305, "", false},     {"Button_BottomPanel_Money_Warning", 17306, "", false},
        {"Button_BottomPannel_Back_Cash", 2701, "", false}, {"Button_BottomPannel_Back_Expense", 2701, "", false},
        {"Label_Calc_Staff_Header", 17311, "", false},     {"Label_Calc_Wage_Header", 17312, "", false},
        {"Label_Calc_Company_Header", 17313, "", false},   {"Label_Calc_Auto_Header", 17314, "", false},
    };
    gui::testing::expectWordedWidgets(*screen->sheet(), rows, [&](int id) { return fake->getWord(id); });
    // The bottom panel's figures are read once while the office is built.
    EXPECT_EQ(std::count(fake->fitted.begin(), fake->fitted.end(), "BottomPanel_Expenses"), 1);
}

TEST_F(OfficeFixture, EveryWindowOpensWithItsWordsAndEveryRowHasEnglishText) {
    enterOffice();
    // Every upper panel button, the objects, menus and calculator openers, under the guard.
    for (const char* b : {"Button_UpperPanel_EndTurn", "Button_UpperPanel_Memos", "Button_UpperPanel_MegaMenu",
                          "Button_UpperPanel_Music", "Button_UpperPanel_Phone", "Button_UpperPanel_Door",
                          "Button_UpperPanel_Menu", "Button_UpperPanel_Reports", "Button_UpperPanel_Newspaper",
                          "Button_UpperPanel_Magazine", "Button_UpperPannel_Tutorials", "Button_Tutorial_HotKeys"}) {
        press(b);
        screen->showUpperPanelHint(b);
    }
    for (const char* object : office::kOfficeObjects) screen->showObjectHover(object);
    for (const char* b : {"Button_PhoneMenu_HR", "Button_PhoneMenu_Government", "Button_PhoneMenu_Contracts",
                          "Button_Calc_Wage_All", "Button_Calc_Branch_StopSelling", "Button_Calc_Branch_ModCarPrice",
                          "Button_Calc_Branch_ReplaceModel", "Button_Calc_Branch_AdjustRacingBudget",
                          "Button_Calc_Branch_IdleRacing", "Button_Misc_ManageOutsourced", "Button_Misc_FactRetool",
                          "Button_Misc_IdleFactories", "Button_Misc_IdleBranches", "Button_Misc_EndProduction",
                          "Button_AutoWage_Adjustment", "Button_Calc_Wage_Research", "Button_SidePanel_Notepad",
                          "Button_BottomPanel_Cash", "Button_GameMenu_SaveAs"})
        press(b);
    screen->showEndOfTimeline();
    gd->didYouKnowText = "Branches sell what the factories make.";
    screen->showDidYouKnow();
    EXPECT_TRUE(shown("Win_DYK"));
    EXPECT_TRUE(shown("Window_HotKeys"));
    EXPECT_NE(textOf("Label_HotKeys").find(fake->getWord(14050)), std::string::npos);
}

// Each widget below sits in its window of the sheet and shows its English word in its font.
TEST_F(OfficeFixture, MemoPriorityWageHotKeyAndContractCaptionsShowTheirWords) {
    recording.popupPriority = 1;
    enterOffice();
    struct Row {
        const char* widget;
        const char* window;
        int word;
        const char* font;
    };
    const Row rows[] = {
        {"ListMemo_Priority0", "Window_Memos", 3530, "Sans.12"},
        {"ListMemo_Priority1", "Window_Memos", 503, "Sans.12"},
        {"ListMemo_Priority2", "Window_Memos", 14842, "Sans.12"},
        {"ListMemo_Priority3", "Window_Memos", 501, "Sans.12"},
        {"ListMemo_Priority4", "Window_Memos", 585, "Sans.12"},
        {"Label_HR_Emp_Wages_Set", "Window_HR", 115, "Sans.12"},
        {"Label_HotKeys_Header", "Window_HotKeys", 13999, "Sans.14"},
        {"Label_HotKeys_LocalHeader", "Window_HotKeys", 13998, "Sans.14"},
        {"Label_Assign_EngineContracts_Contracts_Header", "Win_Assign_EngineContracting_Factory", 3461, "Sans.10"},
        {"Label_Assign_EngineContracts_Factories_Header", "Win_Assign_EngineContracting_Factory", 3462, "Sans.10"},
        {"Label_Assign_EngineContracts_SelectFactoryInfo_Header", "Win_Assign_EngineContracting_Factory", 3463,
         "Sans.10"},
        // The filter's caption shares its word with the studio's request values heading.
        {"Label_Win_ContractRequest_Cats", "Win_ContractRequest", 3476, "Sans.12"},
        {"Label_ContractRequest_CR_RequestValuesHeader", "Win_ContractRequest", 3477, "Sans.12"},
        {"Label_Calc_AutoWage", "Window_MegaManager", 2888, "Sans.12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.widget);
        const std::vector<gui::TextSegment> text = w<gui::TextUser>(row.widget).getTextSegments();
        ASSERT_EQ(text.size(), 1u);
        EXPECT_FALSE(text[0].text.empty());
        EXPECT_EQ(text[0].text, fake->getWord(row.word));
        EXPECT_EQ(text[0].font, row.font);
        const gui::Window* window = w(row.widget).getWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getName(), row.window);
    }
    // The priority entries are the combo box's own, in order; the stored priority is chosen
    // when the memos open, and choosing another stores its place.
    auto& priority = w<gui::ComboBox>("Combo_Memo_Priority");
    ASSERT_EQ(priority.getNumberOfItems(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(priority.getItem(i)->getName(), "ListMemo_Priority" + std::to_string(i));
    press("Button_UpperPanel_Memos");
    ASSERT_NE(priority.getSelectedItem(), nullptr);
    EXPECT_EQ(priority.getSelectedItem()->getName(), "ListMemo_Priority1");
    EXPECT_EQ(textOf("Combo_Memo_Priority"), fake->getWord(503));
    recording.calls.clear();
    priority.selectItem(3);
    EXPECT_EQ(recording.calls, std::vector<std::string>{"setMemoPopupPriority(3)"});
}

// The hot-key window: the keys of every screen on the left, the office's own on the right,
// each key padded to a field of eight, every line ended; the function keys it promises.
TEST_F(OfficeFixture, TheHotKeyWindowListsEveryScreensKeysAndTheOfficesOwn) {
    enterOffice();
    press("Button_Tutorial_HotKeys");
    EXPECT_TRUE(shown("Window_HotKeys"));
    auto lines = [&](const char* label) {
        std::vector<std::string> out;
        const std::string text = textOf(label);
        EXPECT_EQ(text.back(), '\n') << label;
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    };
    const auto every = lines("Label_HotKeys");
    ASSERT_EQ(every.size(), 14u);
    EXPECT_EQ(every[0], "F2      Go to the design studio");
    EXPECT_EQ(every[10], "F4      Go to the finances");
    EXPECT_EQ(every[13], "F11     Keep the windows where they are now");
    const auto own = lines("Label_HotKeys_Locals");
    ASSERT_EQ(own.size(), 20u);
    EXPECT_EQ(own[0], "Ctrl+1  Open the Mega Manager");
    EXPECT_EQ(own[5], "Ctrl+6  Assign supply contracts to factories");
    EXPECT_EQ(own[10], "Alt+1   Sales report");
    EXPECT_EQ(own[19], "Alt+0   Not used in the office");
    for (const auto* list : {&every, &own})
        for (const std::string& line : *list) EXPECT_GT(line.size(), 8u) << line;

    // F4 to F6 switch screens on the third frame; F11 keeps the office's window places.
    struct Key {
        int code;
        const char* screen;
        const char* layout;
    };
    const Key keys[] = {{0x3E, "FinancialState", nullptr},
                        {0x3F, "RacingState", nullptr},
                        {0x40, "ShowroomState", nullptr},
                        {0x57, "", "3/0"}};
    for (const Key& k : keys) {
        SCOPED_TRACE(k.code);
        screen->exit();
        screen->enter();
        officeFake().savedLayouts.clear();
        screen->keyReleased(k.code);
        EXPECT_EQ(screen->pendingStateName(), k.screen);
        if (k.screen[0]) { EXPECT_EQ(screen->pendingSwitchFrames(), 3); }
        EXPECT_EQ(officeFake().savedLayouts, k.layout ? std::vector<std::string>{k.layout} : std::vector<std::string>{});
    }
    // F1 tells where help is and F7 that the game is saved, both under the notice title.
    for (int code : {0x3B, 0x41}) {
        SCOPED_TRACE(code);
        w("Win_Design_Error").hide();
        screen->keyReleased(code);
        EXPECT_TRUE(shown("Win_Design_Error"));
        EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->getWord(1221));
    }
    screen->keyReleased(0x3B);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(13975));
    // A running tutorial keeps them for itself.
    fake->step = 3;
    screen->exit();
    screen->enter();
    screen->keyReleased(0x3E);
    EXPECT_EQ(screen->pendingStateName(), "");
    fake->step = -1;
    // Switched off in the game menu, they do nothing.
    fake->video.disableHotkeys = true;
    screen->exit();
    screen->enter();
    officeFake().savedLayouts.clear();
    screen->keyReleased(0x3E);
    screen->keyReleased(0x57);
    EXPECT_EQ(screen->pendingStateName(), "");
    EXPECT_TRUE(officeFake().savedLayouts.empty());
}

TEST_F(OfficeFixture, WithLayoutsKeptEnteringCentresTheWindowsAndLeavingSavesTheLayout) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        fake->video.autoSaveGUI = kept;
        if (kept) enterOffice();
        else screen->enter();
        const gui::Sheet& sh = *screen->sheet();
        auto centred = [&](const char* name, float below) {
            const gui::Window& w = *sh.getWindow(name);
            return w.getPosition().x == std::floor((sh.getWidth() - w.getWidth()) / 2) &&
                   w.getPosition().y == std::floor((sh.getHeight() - w.getHeight()) / 2) + below;
        };
        for (const char* name : {"Window_HR", "Window_MegaManager", "Window_DoorMenu", "Win_DYK"})
            if (kept) { EXPECT_TRUE(centred(name, 0)) << name; }
        // The shipped sheet leaves these two off the centre.
        EXPECT_EQ(centred("Window_DoorMenu", 0), kept);
        EXPECT_EQ(centred("Window_WebBrowser_ReportsB", 20), kept);
        officeFake().savedLayouts.clear();
        screen->exit();
        EXPECT_EQ(officeFake().savedLayouts, kept ? std::vector<std::string>{"3/0"} : std::vector<std::string>{});
    }
}

TEST_F(OfficeFixture, EveryHelpButtonShowsItsWordInTheTutorialWindowUnderTheHelpTitle) {
    enterOffice();
    ui::OfficeHelp composites(common::screenHelpServices(*fake));
    auto& window = w<gui::Window>("Window_TutorialNormal");
    for (const ui::HelpButtonEntry& row : ui::officeHelpTable()) {
        // A tour page's title was there before.
        window.setTitleBarText("Tutorial - page 18", "Sans.14", gui::ColourValue::White);
        press(row.buttonName);
        EXPECT_EQ(window.getTitleBarText(), fake->getWord(2700)) << row.buttonName;
        const std::string text = textOf("Label_TutorialStuff_TutorialNormalText");
        EXPECT_EQ(text, row.textId < 0 ? composites.getCompositeHelpText(row.textId) : fake->getWord(row.textId))
            << row.buttonName;
        EXPECT_FALSE(text.empty()) << row.buttonName;
        EXPECT_EQ(text.find('{'), std::string::npos) << row.buttonName;
        EXPECT_TRUE(shown("Window_TutorialNormal"));
    }
}

TEST_F(OfficeFixture, HoverNamesTheObjectTheRoomClearsItAndClicksOpenTheirWindows) {
    enterOffice();
    EXPECT_TRUE(screen->showObjectHover("Clock"));
    EXPECT_EQ(textOf("Label_UpperPannel_StateName"), fake->getWord(2877));
    EXPECT_FALSE(screen->showObjectHover("OfficeWallBack"));
    EXPECT_EQ(textOf("Label_UpperPannel_StateName"), "");
    EXPECT_FALSE(screen->showObjectHover("Stapler"));
    EXPECT_TRUE(screen->showObjectHover("DoorKnob"));  // lit, the label unchanged

    fake->sounds.clear();
    // The clicked object's light goes out before its sound plays.
    EXPECT_TRUE(screen->clickOfficeObject("Clock", [&] { fake->sounds.push_back("lights out"); }));
    EXPECT_TRUE(shown("Window_EndTurnMenu"));
    EXPECT_EQ(textOf("TextBox_EndTurnQuestion_Skip"), "1");
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"lights out", "Clock"}));
    // With a window open the room takes no clicks, and an object without an action none either.
    EXPECT_FALSE(screen->isOfficeViewFree());
    EXPECT_FALSE(screen->clickOfficeObject("Radio"));
    EXPECT_FALSE(shown("Window_MusicPlayer"));
    press("Button_EndTurn_No");
    EXPECT_TRUE(screen->isOfficeViewFree());
    EXPECT_FALSE(screen->clickOfficeObject("Stapler"));
    EXPECT_TRUE(screen->clickOfficeObject("Paperwork"));
    EXPECT_TRUE(shown("Window_Memos"));
    w<gui::Window>("Window_Memos").hide();
    // The sound comes after the action: a refused report page sounds its refusal, then the paper.
    fake->sounds.clear();
    std::remove((gd->reportFolder + "turn.lock").c_str());
    ASSERT_FALSE(gd->checkReportsTurnLock());
    EXPECT_TRUE(screen->clickOfficeObject("Book"));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error", "Paper"}));
    // The warning carries its own title, not the last one its window showed.
    EXPECT_EQ(w<gui::Window>("Window_Warning").getTitleBarText(), fake->getWord(373));
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(48));
    w<gui::Window>("Window_Warning").hide();
    // The music player names the track right after the now-playing word.
    officeFake().track = 1;
    EXPECT_TRUE(screen->clickOfficeObject("Radio"));
    EXPECT_EQ(textOf("Label_MusicPlayerCurrent"), fake->getWord(3383) + "Second");
}

// A button under the pointer keeps the room's glow as it is, any other widget lets the room
// light through; an open window freezes it; waiting memos or news hold their object's glow.
TEST_F(OfficeFixture, TheRoomsGlowFollowsThePointerOnlyOffButtonsWithTheViewFree) {
    enterOffice();
    gui::Sheet& sh = *screen->sheet();
    EXPECT_FALSE(screen->hoverFollowsPointer(sh.findWidget("Button_UpperPanel_WorldMap")));
    EXPECT_TRUE(screen->hoverFollowsPointer(sh.findWidget("Label_UpperPannel_StateName")));
    EXPECT_TRUE(screen->hoverFollowsPointer(nullptr));
    screen->clickOfficeObject("Clock");
    EXPECT_FALSE(screen->hoverFollowsPointer(nullptr));
    EXPECT_FALSE(screen->hoverFollowsPointer(sh.findWidget("Label_UpperPannel_StateName")));

    struct Case { const char* lit; bool memos, news, mayLeave; };
    const Case cases[] = {
        {"Paperwork", true, false, false}, {"Paperwork", false, true, true},
        {"Newspaper", false, true, false}, {"Newspaper", true, false, true},
        {"Clock", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lit) + (c.memos ? " memos" : "") + (c.news ? " news" : ""));
        gd->newMemoFlag = c.memos;
        gd->newspaperGlow = c.news;
        EXPECT_EQ(screen->hoverMayLeave(c.lit), c.mayLeave);
    }
}

// The frame runs the music before the month run and the saves: a stopped track is followed
// once even in a frame that counts a switch down, the playlist selecting the new current track
// with the player's window closed, and the tutorial's voice pauses the music,
// which plays again once no voice plays; the tutorial frames fade while tutorials are on.
TEST_F(OfficeFixture, TheFrameKeepsTheMusicGoingAndTheTutorialVoicePausesIt) {
    enterOffice();
    FakeOfficeServices& music = officeFake();
    auto& songs = w<gui::List>("List_MusicPlayerListOfSong");
    songs.clearSelection();
    ASSERT_FALSE(shown("Window_MusicPlayer"));
    music.track = 1;  // the track the next one made current
    music.playing = false;
    screen->keyReleased(0x3E);  // F4: the finance screen in three frames
    screen->update();
    screen->update();
    EXPECT_EQ(music.nextTracks, 1);
    ASSERT_EQ(songs.getSelection().size(), 1u);
    EXPECT_EQ(songs.getSelection().front()->getIndex(), 1);
    screen->update();
    EXPECT_EQ(fake->states, std::vector<std::string>{"FinancialState"});
    EXPECT_EQ(music.nextTracks, 1);
    music.playing = true;
    screen->update();
    music.playing = false;
    screen->update();
    EXPECT_EQ(music.nextTracks, 2);

    music.playing = true;
    fake->voiceExists = fake->voicePlaying = true;
    screen->update();
    EXPECT_TRUE(music.paused);
    fake->voicePlaying = false;
    screen->update();
    EXPECT_FALSE(music.paused);
    music.paused = true;  // paused elsewhere: with no voice playing the track plays again
    screen->update();
    EXPECT_FALSE(music.paused);

    // The highlight frames fade in every frame while tutorials are on, whatever the step.
    for (bool on : {false, true}) {
        fake->video.tutorials = on;
        music.pulses = 0;
        screen->update();
        EXPECT_EQ(music.pulses, on ? 1 : 0);
    }
}

TEST_F(OfficeFixture, EndTurnRequestsTheMonthEndOnTheThirdFrameAndAReturnContinuesTheRun) {
    enterOffice();
    press("Button_UpperPanel_EndTurn");
    // More and less: no upper limit, never below 1.
    press("Button_EndTurn_LessTurns");
    EXPECT_EQ(textOf("TextBox_EndTurnQuestion_Skip"), "1");
    press("Button_EndTurn_MoreTurns");
    press("Button_EndTurn_MoreTurns");
    EXPECT_EQ(textOf("TextBox_EndTurnQuestion_Skip"), "3");
    press("Button_EndTurn_Yes");
    EXPECT_EQ(screen->pendingStateName(), "EndTurnState");
    EXPECT_EQ(gd->monthsToRun, 3);
    screen->update();
    screen->update();
    EXPECT_TRUE(fake->states.empty());
    screen->update();
    ASSERT_EQ(fake->states, std::vector<std::string>{"EndTurnState"});

    // Back in the office with two months still to run: the next month starts at once.
    screen->exit();
    gd->monthsToRun = 2;
    screen->enter();
    screen->update();
    EXPECT_EQ(fake->states.back(), "EndTurnState");
    EXPECT_EQ(gd->monthsToRun, 1);
    fake->states.clear();
    screen->exit();
    screen->enter();
    screen->update();
    EXPECT_TRUE(fake->states.empty());
}

// The month's summary opens once after a month ends, not on every return to the office; it
// waits while a run has months left, and a report the player switched off stays shut.
// Entering the office: memos that call for the pop-up open the memo window and stop a run; a
// memo or news still waiting lights its object; a month whose reports are missing is told
// instead of its summary; a repaired save is told once, with the error sound.
TEST_F(OfficeFixture, EnteringShowsThePopupsLightsWhatWaitsAndTellsARepair) {
    enterOffice();
    std::vector<std::string> lights;
    screen->setRoomLights([&](const std::string& object, bool lit) { lights.push_back(object + (lit ? "+" : "-")); });
    const struct {
        int popups;
        bool memos, news;
        int monthsToRun;
        bool memoWindow;
        std::vector<std::string> lit;
    } rows[] = {
        {2, true, false, 3, true, {}},
        {0, true, true, 3, false, {"Paperwork+", "Newspaper+"}},
        {0, false, true, 0, false, {"Newspaper+"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.popups);
        screen->exit();
        lights.clear();
        recording.popupCount = r.popups;
        gd->newMemoFlag = r.memos;
        gd->newspaperGlow = r.news;
        gd->monthsToRun = r.monthsToRun;
        screen->enter();
        EXPECT_EQ(shown("Window_Memos"), r.memoWindow);
        EXPECT_EQ(gd->monthsToRun, r.memoWindow ? 1 : r.monthsToRun);
        if (r.memoWindow) { EXPECT_FALSE(gd->newMemoFlag); }
        EXPECT_EQ(lights, r.lit);
    }
    recording.popupCount = 0;
    gd->newMemoFlag = gd->newspaperGlow = false;
    gd->monthsToRun = 0;

    screen->exit();
    std::remove((gd->reportFolder + "turn.lock").c_str());
    gd->updateReportsGenerator(0, 1);
    gd->monthReportPending = true;
    gd->saveRepairNotice = true;
    fake->sounds.clear();
    screen->enter();
    EXPECT_FALSE(gd->saveRepairNotice);
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(17317));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    screen->update();
    EXPECT_TRUE(shown("Window_Warning"));
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(48));
}

// The did-you-know tip: shown on entry while the tips are on, its label (L + 100) x the GUI
// scale high; emptied once shown unless a run of months goes on; left alone with the tips off.
TEST_F(OfficeFixture, ADidYouKnowTipShowsOnceUnlessARunGoesOn) {
    fake->scale = 1.5f;
    enterOffice();
    const std::string tip(200, 't');
    const struct {
        bool on;
        int monthsToRun;
        bool shownTip;
        bool kept;
    } rows[] = {{false, 0, false, true}, {true, 3, true, true}, {true, 1, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.on) + " " + std::to_string(r.monthsToRun));
        screen->exit();
        gd->officeDYK = r.on;
        gd->didYouKnowText = tip;
        gd->monthsToRun = r.monthsToRun;
        screen->enter();
        EXPECT_EQ(shown("Win_DYK"), r.shownTip);
        if (r.shownTip) { EXPECT_FLOAT_EQ(w("Label_DidYouKnowInfo").getHeight(), 300 * 1.5f); }
        EXPECT_EQ(gd->didYouKnowText, r.kept ? tip : std::string());
    }
}

// The end-turn window's did-you-know box keeps the choice also in a save that has no row for it
// (older saves): the row is made, so the choice comes back with the save.
TEST_F(OfficeFixture, TheDidYouKnowChoiceIsKeptInASaveWithoutItsRow) {
    enterOffice();
    const std::string stored = "SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'OfficeDYK'";
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        gd->run("DELETE FROM GameInfo WHERE GameInfo_Varible = 'OfficeDYK'", {});
        auto& box = w<gui::CheckBox>("CheckBox_EndTurn_ViewDYK");
        box.setChecked(!on);
        gd->run("DELETE FROM GameInfo WHERE GameInfo_Varible = 'OfficeDYK'", {});
        box.setChecked(on);
        EXPECT_EQ(value(stored), on ? "1" : "0");
        EXPECT_EQ(gd->officeDYK, on);
    }
    // With the save closed the choice is still the player's.
    gd->closeDBConnection(false);
    w<gui::CheckBox>("CheckBox_EndTurn_ViewDYK").setChecked(true);
    EXPECT_TRUE(gd->officeDYK);
}

// The phone: back from the finance screen's gun it answers once with the joke (size 10, not
// fitted) instead of its menu; the government line shows what lobbying saved, cost last month
// and bought: savings 12,345, last month 2,500 and an effect of 30,000 / 25,000 x 100 = 120.0%.
TEST_F(OfficeFixture, ThePhoneTellsItsJokeOnceAndTheLobbyingReviewItsFigures) {
    recording.lobbyUnit = 25000;
    enterOffice();
    gd->phoneJokePending = true;
    press("Button_UpperPanel_Phone");
    EXPECT_FALSE(shown("Window_PhoneMenu"));
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->getWord(38761));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(38762));
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getTextSegments().front().font, fake->getFontName(1, 10));
    EXPECT_FALSE(gd->phoneJokePending);
    w("Win_Design_Error").hide();
    press("Button_UpperPanel_Phone");
    EXPECT_TRUE(shown("Window_PhoneMenu"));

    gd->run("UPDATE CompanyList SET LOBBYING_SAVINGS = 12345, COST_LASTTURN_LOBBYING = 2500, EFFECT_COST_LOBBYING = 30000 "
            "WHERE ID = 0",
            {});
    fake->words[140] = "{0}|{1}|{2:.1f}";
    press("Button_PhoneMenu_Government");
    EXPECT_TRUE(shown("Window_Lobbying"));
    EXPECT_EQ(textOf("Label_Lobbying_Review"), "12,345|2,500|120.0");
    EXPECT_EQ(w<gui::TextUser>("Label_Lobbying_Review").getTextSegments().front().colour, gui::ColourValue::Black);
    // Leaving the office drops a joke still waiting.
    gd->phoneJokePending = true;
    screen->exit();
    EXPECT_FALSE(gd->phoneJokePending);
    screen->enter();
}

// A run that reaches 2020 is stopped by the end-of-timeline notice, but it was still a run when
// the summary was decided: the player sees the notice alone, not the summary behind it.
TEST_F(OfficeFixture, TheMonthsSummaryOpensOnceAfterTheMonthEnds) {
    struct Case { const char* what; int year; bool pending; int monthsToRun; bool enabled; bool opens; };
    const Case cases[] = {
        {"after the month", 1900, true, 0, true, true},
        {"no month ended", 1900, false, 0, true, false},
        {"run continues", 1900, true, 2, true, false},
        {"switched off", 1900, true, 0, false, false},
        {"run reaches 2020", 2020, true, 2, true, false},
        {"last month of a run in 2020", 2020, true, 1, true, true},
    };
    enterOffice();
    {
        // This month's reports are there in every year of the table.
        std::ofstream lock(gd->reportFolder + "turn.lock", std::ios::app);
        lock << "\n" << 2020 * 12 + gd->currentTurn << "\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->exit();
        fake->loaded.clear();
        gd->currentYear = c.year;
        gd->updateReportsGenerator(0, c.enabled);
        gd->monthReportPending = c.pending;
        gd->monthsToRun = c.monthsToRun;
        screen->enter();
        screen->update();
        const bool opened = !fake->loaded.empty() &&
                            fake->loaded.back().second.find("/simplyMonthlyReport.html") != std::string::npos;
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(shown("Window_WebBrowser_ReportsA"), c.opens);
        EXPECT_FALSE(shown("Window_Warning"));
        EXPECT_EQ(shown("Window_ETInfo"), c.year >= 2020);
        if (c.year >= 2020) {
            EXPECT_EQ(gd->monthsToRun, 0);
        }
        EXPECT_FALSE(gd->monthReportPending);
        // Coming back from another screen never opens it again.
        screen->exit();
        fake->loaded.clear();
        gd->monthsToRun = 0;
        screen->enter();
        screen->update();
        EXPECT_TRUE(fake->loaded.empty());
    }
    gd->currentYear = 1900;
}

// End ends the month on its release: the loading notice (1809, 1812) and the switch in three
// frames; past the timeline the notice and the end-of-timeline window, with no switch; typing
// in a box it only sounds the error. F3 asks for the map without a sound.
TEST_F(OfficeFixture, EndEndsTheMonthWithItsNoticeAndF3GoesToTheMapQuietly) {
    enterOffice();
    const struct {
        int year;
        bool fewMore, typing;
        const char* switchTo;
        bool notice, timeline;
        std::vector<std::string> sounds;
    } rows[] = {
        {1900, false, false, "EndTurnState", true, false, {}},
        {2020, false, false, "", true, true, {}},
        {2020, true, false, "EndTurnState", true, false, {}},
        {1900, false, true, "", false, false, {"Error"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.year) + (r.typing ? " typing" : ""));
        screen->exit();
        gd->currentYear = r.year;
        gd->fewMoreTurns = r.fewMore;
        screen->enter();
        for (gui::Window* window : screen->sheet()->getWindows())
            if (window->getName() != "SidePanel") window->hide();
        fake->sounds.clear();
        EXPECT_TRUE(screen->keyReleased(0xCF, r.typing));
        EXPECT_EQ(screen->pendingStateName(), r.switchTo);
        EXPECT_EQ(shown("Win_Design_Error"), r.notice);
        if (r.notice) {
            EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->getWord(1809));
            EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(1812));
        }
        EXPECT_EQ(shown("Window_ETInfo"), r.timeline);
        if (r.timeline) { EXPECT_EQ(w<gui::Window>("Window_ETInfo").getTitleBarText(), fake->getWord(2844)); }
        EXPECT_EQ(screen->officeReady(), r.typing);
        EXPECT_EQ(fake->sounds, r.sounds);
    }
    screen->exit();
    gd->currentYear = 1900;
    gd->fewMoreTurns = false;
    screen->enter();
    fake->sounds.clear();
    EXPECT_TRUE(screen->keyReleased(0x3D));
    EXPECT_EQ(screen->pendingStateName(), "WorldMapState");
    EXPECT_TRUE(fake->sounds.empty());
    EXPECT_FALSE(screen->keyReleased(0x1E));  // "A" is no hot key
}

TEST_F(OfficeFixture, PastTheTimelineEndTurnOnlyShowsTheEndOfTimelineUntilThePlayerPlaysOn) {
    enterOffice();
    gd->currentYear = 2020;
    press("Button_UpperPanel_EndTurn");
    press("Button_EndTurn_Yes");
    EXPECT_TRUE(shown("Window_ETInfo"));
    EXPECT_EQ(screen->pendingStateName(), "");
    press("Button_ETInfo_FewMoreTurns");
    EXPECT_TRUE(gd->fewMoreTurns);
    EXPECT_FALSE(shown("Window_ETInfo"));
    EXPECT_EQ(gd->randomHistory, 1);
    press("Button_EndTurn_Yes");
    EXPECT_EQ(screen->pendingStateName(), "EndTurnState");

    // From the next January the year factors stay those of 2020's exponents (121, 120, 29).
    ASSERT_TRUE(gd->advanceTurn(2023, 1, "Office"));
    EXPECT_EQ(gd->yearsSince1899, 121);
    EXPECT_NEAR(gd->yearFactorTo2050_0_99, 0.7467232f, 2e-7f);  // 0.99^29, not 0.99^27
    EXPECT_NEAR(gd->yearFactor1_03, 35.51318f, 1e-5f);          // 1.03^121
}

// After each mouse release a shown report window's Back and Forward show only while its
// browser's history goes that way; a hidden window's buttons stay as they are.
TEST_F(OfficeFixture, TheReportWindowsBackAndForwardFollowTheHistory) {
    enterOffice();
    w("Window_WebBrowser_ReportsA").show();
    w("Window_WebBrowser_ReportsB").hide();
    const std::pair<bool, bool> histories[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [back, forward] : histories) {
        SCOPED_TRACE(std::to_string(back) + std::to_string(forward));
        fake->history[2] = {back, forward};
        fake->history[3] = {!back, !forward};
        w("Button_WebBrowser_ReportsB_Back").show();
        w("Button_WebBrowser_ReportsB_Forward").hide();
        screen->followBrowserHistories();
        EXPECT_EQ(w("Button_WebBrowser_ReportsA_Back").getVisible(), back);
        EXPECT_EQ(w("Button_WebBrowser_ReportsA_Forward").getVisible(), forward);
        EXPECT_TRUE(w("Button_WebBrowser_ReportsB_Back").getVisible());
        EXPECT_FALSE(w("Button_WebBrowser_ReportsB_Forward").getVisible());
    }
    w("Window_WebBrowser_ReportsB").show();
    fake->history[3] = {false, true};
    screen->followBrowserHistories();
    EXPECT_FALSE(w("Button_WebBrowser_ReportsB_Back").getVisible());
    EXPECT_TRUE(w("Button_WebBrowser_ReportsB_Forward").getVisible());
}

// Opening one report window's page in the other loads the address the first reports, titles the
// window with word 1294 and centres it, window A 20 pixels lower; a kept layout keeps its place.
TEST_F(OfficeFixture, AReportPageOpensInTheOtherWindowTitledAndPlaced) {
    enterOffice();
    auto& a = w<gui::Window>("Window_WebBrowser_ReportsA");
    auto& b = w<gui::Window>("Window_WebBrowser_ReportsB");
    const struct {
        const char* button;
        gui::Window* target;
        const char* url;
        float below;
    } rows[] = {{"Button_WebBrowser_ReportsA_OpenNewWindow", &b, "file:///sites/A.html", 0},
                {"Button_WebBrowser_ReportsB_OpenNewWindow", &a, "file:///sites/B.html", 20}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        fake->loaded = {{2, "file:///sites/A.html"}, {3, "file:///sites/B.html"}};
        r.target->hide();
        r.target->setTitleBarText("old", "Sans.14", gui::ColourValue::White);
        r.target->setPosition(0, 0);
        press(r.button);
        EXPECT_EQ(fake->loaded.back(), (std::pair<int, std::string>{r.target == &a ? 2 : 3, r.url}));
        EXPECT_TRUE(r.target->getVisible());
        EXPECT_EQ(r.target->getTitleBarText(), fake->getWord(1294));
        const gui::Point at = r.target->getPosition();
        r.target->center();
        EXPECT_FLOAT_EQ(at.x, r.target->getPosition().x);
        EXPECT_FLOAT_EQ(at.y, r.target->getPosition().y + r.below);
    }
}

// The report windows' buttons are told apart by their whole names; a "_Side" twin does what
// its button does, and any other name does nothing (window B has no settings button). The
// settings window comes in front of the report window it is opened from, which keeps the focus.
TEST_F(OfficeFixture, TheReportButtonsAreToldApartByTheirWholeNamesOrTheirSideTwins) {
    enterOffice();
    auto& a = w<gui::Window>("Window_WebBrowser_ReportsA");
    auto& settings = w<gui::Window>("Window_ReportsGeneration_Settings");
    const struct {
        const char* name;
        bool bound;              // pressed on the sheet, else handed to the handler
        const char* navigation;  // the button passed to the browser's Back or Forward
        int loadedInto;          // 2 window A, 3 window B
        bool settingsShown;
    } rows[] = {
        {"Button_WebBrowser_ReportsA_Back", true, "Button_WebBrowser_ReportsA_Back", 0, false},
        {"Button_WebBrowser_ReportsA_Forward", true, "Button_WebBrowser_ReportsA_Forward", 0, false},
        {"Button_WebBrowser_ReportsB_Back", true, "Button_WebBrowser_ReportsB_Back", 0, false},
        {"Button_WebBrowser_ReportsB_Forward", true, "Button_WebBrowser_ReportsB_Forward", 0, false},
        {"Button_WebBrowser_ReportsA_OpenNewWindow", true, nullptr, 3, false},
        {"Button_WebBrowser_ReportsB_OpenNewWindow", true, nullptr, 2, false},
        {"Button_WebBrowser_ReportsA_Settings", true, nullptr, 0, true},
        {"Button_WebBrowser_ReportsB_Back_Side", false, "Button_WebBrowser_ReportsB_Back", 0, false},
        {"Button_WebBrowser_ReportsA_Forward_Side", false, "Button_WebBrowser_ReportsA_Forward", 0, false},
        {"Button_WebBrowser_ReportsB_OpenNewWindow_Side", false, nullptr, 2, false},
        {"Button_WebBrowser_ReportsA_Settings_Side", false, nullptr, 0, true},
        {"Button_WebBrowser_ReportsB_Settings", false, nullptr, 0, false},
        {"Button_WebBrowser_ReportsA_OpenNewWindow_Help", false, nullptr, 0, false},
        {"Button_WebBrowser_ReportsA_Back_Side_Side", false, nullptr, 0, false},
        {"Button_WebBrowser_ReportsC_Back", false, nullptr, 0, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fake->navigations.clear();
        fake->loaded.clear();
        settings.hide();
        a.show();
        screen->sheet()->focusWindow(&a);
        if (r.bound) press(r.name);
        else screen->reportBrowserClicked(r.name);
        EXPECT_EQ(fake->navigations, r.navigation ? std::vector<std::string>{r.navigation} : std::vector<std::string>{});
        if (r.loadedInto) {
            ASSERT_EQ(fake->loaded.size(), 1u);
            EXPECT_EQ(fake->loaded.back().first, r.loadedInto);
        } else {
            EXPECT_TRUE(fake->loaded.empty());
        }
        EXPECT_EQ(settings.getVisible(), r.settingsShown);
        if (r.settingsShown) {
            EXPECT_EQ(screen->sheet()->getWindowsInZOrder().back(), &settings);
            EXPECT_EQ(screen->sheet()->getWindowInFocus(), &a);
        }
    }
}

// The tutorials menu opens 300 pixels (scaled) from the right edge; its pages load into report
// window B, the chat into its own window (not again while it is on the chat service), each
// titled; closing window B leaves the local video page in it.
TEST_F(OfficeFixture, TheTutorialsMenuOpensItsPagesTitledInTheirWindows) {
    enterOffice();
    auto& panel = w<gui::Window>("TutorialPanel");
    press("Button_UpperPannel_Tutorials");
    EXPECT_TRUE(panel.getVisible());
    EXPECT_FLOAT_EQ(panel.getPosition().x, screen->sheet()->getWidth() - 300 * fake->guiScale());
    press("Button_UpperPannel_Tutorials");
    EXPECT_FALSE(panel.getVisible());
    const std::string video = fake->sitesPath() + "/VideoTutorials.html";
    const struct {
        const char* button;
        const char* language;
        int browser;
        std::string url;
        const char* window;
        std::string title;
    } rows[] = {
        {"Button_Tutorial_Video", "English", 3, video, "Window_WebBrowser_ReportsB",
         fake->getWord(44) + " (" + fake->getWord(69) + ")"},
        {"Button_Tutorial_Video", "Japanese", 3, fake->pageAddress("videoJapanese"), "Window_WebBrowser_ReportsB",
         fake->getWord(44) + " (" + fake->getWord(69) + ")"},
        {"Button_Tutorial_Manual", "English", 3, fake->pageAddress("wiki"), "Window_WebBrowser_ReportsB",
         fake->getWord(2702)},
        {"Button_MenuTutorials_Localization", "English", 3, fake->pageAddress("translation"),
         "Window_WebBrowser_ReportsB", fake->getWord(2706)},
        {"Button_MenuTutorials_Chat", "English", 1, fake->pageAddress("chat"), "Window_WebBrowser_Chat",
         fake->getWord(9999)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.button) + " " + r.language);
        fake->language = r.language;
        w(r.window).hide();
        fake->loaded.clear();
        press("Button_UpperPannel_Tutorials");
        press(r.button);
        ASSERT_FALSE(fake->loaded.empty());
        EXPECT_EQ(fake->loaded.back(), (std::pair<int, std::string>{r.browser, r.url}));
        EXPECT_TRUE(shown(r.window));
        EXPECT_EQ(w<gui::Window>(r.window).getTitleBarText(), r.title);
        EXPECT_FALSE(panel.getVisible());
    }
    // The chat browser still on the chat service is not loaded again.
    fake->loaded = {{1, fake->pageAddress("chatBase") + "/room"}};
    press("Button_MenuTutorials_Chat");
    EXPECT_EQ(fake->loaded.size(), 1u);
    fake->loaded.clear();
    w("Window_WebBrowser_ReportsB").hide();
    EXPECT_EQ(fake->loaded, (std::vector<std::pair<int, std::string>>{{3, video}}));
}

// The year jumper (hidden from the player) takes digits only and sets the calendar; a month
// outside 1 to 12 changes nothing.
TEST_F(OfficeFixture, TheYearJumperSetsTheCalendar) {
    enterOffice();
    type("TextBox_YearJumperYear", "19a05");
    type("TextBox_YearJumperMonth", "7");
    EXPECT_EQ(textOf("TextBox_YearJumperYear"), "1905");
    press("Button_YearJumperGO");
    EXPECT_EQ(gd->getCurrentYear(true), 1905);
    EXPECT_EQ(gd->getCurrentTurn(true), 7);
    type("TextBox_YearJumperMonth", "13");
    press("Button_YearJumperGO");
    EXPECT_EQ(gd->getCurrentTurn(true), 7);
    EXPECT_FALSE(w("Button_YearJumperGO").getVisible());
}

// The marketing budget notice: the tutorial's buttonless window, its label (L / 18 x 16 + 30)
// x the GUI scale high for a text of L bytes, the text in size 14.
TEST_F(OfficeFixture, TheMarketBudgetNoticeGrowsWithItsText) {
    fake->scale = 1.5f;
    enterOffice();
    const struct {
        std::string text;
        float height;
    } rows[] = {{std::string(36, 'a'), 93.0f}, {std::string(37, 'b'), (37.0f / 18 * 16 + 30) * 1.5f}};
    for (const auto& r : rows) {
        fake->words[14851] = r.text;
        w("Window_TutorialNoButton").hide();
        press("Button_Market_Budget_Warning");
        EXPECT_TRUE(shown("Window_TutorialNoButton"));
        EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNoButtonText"), r.text);
        EXPECT_FLOAT_EQ(w("Label_TutorialStuff_TutorialNoButtonText").getHeight(), r.height);
        EXPECT_EQ(w<gui::TextUser>("Label_TutorialStuff_TutorialNoButtonText").getTextSegments().front().font,
                  fake->getFontName(1, 14));
    }
}

// Enter presses the focused office window's default button; a browser window keeps the key,
// and with no window shown the key is not the office's.
TEST_F(OfficeFixture, EnterPressesTheFocusedWindowsDefaultButton) {
    enterOffice();
    gui::Sheet& sh = *screen->sheet();
    const struct {
        const char* window;
        const char* button;  // null: nothing pressed
        bool taken;
    } rows[] = {
        {"Window_WebBrowser_ReportsA", nullptr, false},
        {"Window_WebBrowser_Chat", nullptr, false},
        {"Window_TutorialNormal", "Button_TutorialStuff_TutorialNormalGo", true},
        {"Window_Lobbying", "Button_Lobbyist_Confirm", true},
        {"Window_EndTurnMenu", "Button_EndTurn_Yes", true},
        {"Win_Assign_EngineContracting_Factory", "Button_Assign_EngineContracting_Unassigned_Assign", true},
        {"Window_Memos", nullptr, true},
    };
    std::vector<std::string> pressed;
    for (const auto& r : rows)
        if (r.button)
            w(r.button).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                              [&pressed, b = std::string(r.button)](const gui::EventArgs&) { pressed.push_back(b); });
    for (const auto& r : rows) {
        SCOPED_TRACE(r.window);
        pressed.clear();
        auto& window = w<gui::Window>(r.window);
        window.show();
        sh.focusWindow(&window);
        EXPECT_EQ(screen->pressFocusedWindowDefaultButton(), r.taken);
        EXPECT_EQ(pressed, r.button ? std::vector<std::string>{r.button} : std::vector<std::string>{});
        window.hide();
    }
    EXPECT_FALSE(screen->pressFocusedWindowDefaultButton());
}

// A month end that failed is told on the way back, once, with the month offered again; an
// autosave that could not be written is told too.
TEST_F(OfficeFixture, AFailedMonthEndIsToldWithTheMonthAgainAndAFailedAutosaveIsTold) {
    enterOffice();
    screen->exit();
    gd->monthEndFailure = "step 5: no such table: Strike";
    gd->monthsToRun = 0;
    screen->enter();
    ASSERT_TRUE(shown("Window_MonthEndFailed"));
    EXPECT_EQ(screen->sheet()->getWindow("Window_MonthEndFailed")->getTitleBarText(), fake->getWord(32900));
    EXPECT_EQ(textOf("Label_MonthEndFailed"), fake->formatWord(32901, "step 5: no such table: Strike"));
    EXPECT_EQ(textOf("Button_MonthEndFailed_TryAgain"), fake->getWord(32902));
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(gd->monthEndFailure.empty());
    press("Button_MonthEndFailed_TryAgain");
    EXPECT_FALSE(shown("Window_MonthEndFailed"));
    EXPECT_EQ(screen->pendingStateName(), "EndTurnState");
    EXPECT_EQ(gd->monthsToRun, 1);

    // Told once: coming back from another screen does not show it again; Close only closes.
    screen->exit();
    screen->enter();
    EXPECT_FALSE(shown("Window_MonthEndFailed"));
    screen->exit();
    gd->monthEndFailure = "step 2: disk I/O error";
    screen->enter();
    press("Button_MonthEndFailed_Close");
    EXPECT_FALSE(shown("Window_MonthEndFailed"));
    EXPECT_EQ(screen->pendingStateName(), "");

    screen->exit();
    const std::string why = fake->formatWord(15342, "Autosave_Office.db", "disk full");
    gd->autosaveFailed = true;
    gd->lastSaveFailure = why;
    screen->enter();
    ASSERT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(screen->sheet()->getWindow("Win_Design_Error")->getTitleBarText(), fake->getWord(32903));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(32904, why));
    EXPECT_TRUE(gd->lastSaveFailure.empty());
    EXPECT_FALSE(gd->autosaveFailed);
}

TEST_F(OfficeFixture, SavingRunsOneFrameAfterItsNoticeAndReportsTheRealResult) {
    enterOffice();
    const std::string file = gd->saveFolder() + "Office.db";
    fs::remove(file);
    // A save renamed on disk keeps its old name inside; the notices name the file it goes to.
    gd->run("UPDATE GameInfo SET GameInfo_Data = 'Renamed' WHERE GameInfo_Varible = 'SaveGameName'", {});
    ASSERT_EQ(gd->getSaveGameName(), "Renamed");
    press("Button_GameMenu_SaveAs");
    EXPECT_EQ(textOf("Label_SaveGameAs_Current"), fake->formatWord(3687, "Office"));
    w("Window_SaveGameAs").hide();
    press("Button_GameMenu_Save");
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(45, "Office"));
    screen->update();
    EXPECT_FALSE(fs::exists(file));
    screen->update();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, "Office"));
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              fake->formatWord(17001, "Office"));

    // A save that cannot be written says so, with no success sound; saving to leave for the main
    // menu then stays in the game, which leaving would lose.
    fs::remove(file);
    fs::create_directories(file + "/blocked");
    for (const char* button : {"Button_GameMenu_Save", "Button_GameMenu_Return_Menu"}) {
        fake->sounds.clear();
        press(button);
        screen->update();
        screen->update();
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"}) << button;
        EXPECT_NE(textOf("Label_Win_Design_Error"), fake->formatWord(3686, "Office")) << button;
        EXPECT_EQ(screen->pendingStateName(), "") << button;
        EXPECT_TRUE(gd->isOpen()) << button;
    }

    // Saving to return to the main menu: armed, saved, then the switch on its third frame.
    fs::remove_all(file);
    fake->states.clear();
    press("Button_GameMenu_Return_Menu");
    screen->update();
    screen->update();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(screen->pendingStateName(), "MenuState");
    // With the game closed, End and the screen keys lead nowhere: the menu switch stands.
    for (const int key : {0xCF, 0x3E, 0x3D}) screen->keyReleased(key);
    EXPECT_EQ(screen->pendingStateName(), "MenuState");
    screen->update();
    EXPECT_TRUE(fake->states.empty());
    screen->update();
    screen->update();
    EXPECT_EQ(fake->states, std::vector<std::string>{"MenuState"});
}

TEST_F(OfficeFixture, SaveAsRefusesUnusableNamesAsksBeforeOverwritingAndTheNewSaveLoads) {
    enterOffice();
    auto saveAs = [&](const std::string& name) {
        press("Button_GameMenu_SaveAs");
        w<gui::TextBox>("TextBox_SaveGameAs").setText(name);
        press("Button_SaveGameAs_Save");
        screen->update();
        screen->update();
    };
    // Refused: each leaves no file and shows the warning.
    for (const std::string& bad : {std::string("a/b"), std::string(".."), std::string("x\\y"), std::string(300, 'n')}) {
        saveAs(bad);
        EXPECT_TRUE(shown("Window_Warning")) << bad;
        w("Window_Warning").hide();
    }
    // A save-as that cannot be written says why; the game stays the old save and both windows
    // stay open for another name.
    fs::create_directories(gd->saveFolder() + "Fails.db.saving/blocked");
    fake->sounds.clear();
    w("Game_MenuPanel").show();
    saveAs("Fails");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_NE(textOf("Label_Win_Design_Error").find(gd->saveFolder() + "Fails.db"), std::string::npos)
        << textOf("Label_Win_Design_Error");
    EXPECT_TRUE(shown("Window_SaveGameAs"));
    EXPECT_TRUE(shown("Game_MenuPanel"));
    EXPECT_EQ(gd->savePath, gd->saveFolder() + "Office.db");
    EXPECT_FALSE(fs::exists(gd->saveFolder() + "Fails.db"));

    // Typing keeps punctuation out of the box.
    type("TextBox_SaveGameAs", "Ok_Name.1");
    EXPECT_EQ(textOf("TextBox_SaveGameAs"), "OkName1");

    // An existing save is overwritten only at the second press.
    const std::string other = gd->saveFolder() + "Other.db";
    { std::ofstream(other) << "keep"; }
    saveAs("Other");
    EXPECT_TRUE(shown("Label_SaveGameAs_NameExists"));
    EXPECT_EQ(DataFixture::readFile(other), "keep");
    press("Button_SaveGameAs_Save");
    screen->update();
    screen->update();
    EXPECT_NE(DataFixture::readFile(other), "keep");
    EXPECT_EQ(gd->savePath, other);
    EXPECT_TRUE(fs::exists(gd->sitesFolder() + "Other/simplyMonthlyReport.html"));

    // The new save loads as a game of its own (the office is left first: it works on the game).
    screen->exit();
    screen.reset();
    GameData& loaded = newGameData();
    std::string message;
    EXPECT_EQ(loaded.loadDB("Other.db", message), 0) << message;
}

// The side panel's arrow opens the panel, whether the pointer comes onto it or clicks it.
TEST_F(OfficeFixture, TheSidePanelsArrowOpensThePanelAndItsMemosButtonCountsThePlayersMemos) {
    enterOffice();
    const int memos = gd->getNumberofMemos();
    gd->insertMemo(1, "Rival memo", "", 1, 1950, 0, "", 0, 3, false, 0);
    gd->insertMemo(1, "Strike", "", 1, 1950, 0, "", 0, 0, false, 0);
    gui::GUIManagerDesc desc;
    desc.name = "office";
    gui::GUIManager manager(desc);
    manager.setActiveSheet(screen->sheet());
    const float closedX = w("SidePanel").getPosition().x;
    const gui::Rect arrow = w("Button_SidePanel_Open").getScreenRect();
    manager.injectMousePosition(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
    EXPECT_LT(w("SidePanel").getPosition().x, closedX);
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Open").getImageName(), "SmallRightArrow.dds");
    EXPECT_EQ(textOf("Button_SidePanel_Memos"), formatText(fake->getWord(2143), memos + 1)) << "the player's only";
    // The pointer leaves to the panel's left: the frame closes it, and back on the arrow it
    // opens it again.
    manager.injectMousePosition(5, 300);
    screen->pointerAt(5, 300);
    screen->update();
    ASSERT_FALSE(screen->sidePanelOpen());
    const gui::Rect closedArrow = w("Button_SidePanel_Open").getScreenRect();
    manager.injectMousePosition(closedArrow.x + closedArrow.width / 2, closedArrow.y + closedArrow.height / 2);
    EXPECT_LT(w("SidePanel").getPosition().x, closedX);
}

// The office's bars open at the stored volumes, and opening them stores nothing.
// The render window's width lays the side panel's chat button and pin out (the pin from 2000
// pixels) and moves the upper panel's name label down below 1270 pixels.
TEST_F(OfficeFixture, TheWindowWidthLaysOutTheChatButtonPinAndNameLabel) {
    const struct {
        int width;
        gui::Rect chat;
        bool pin;
        bool labelMoved;
    } rows[] = {{1269, {10, 565, 350, 40}, false, true},
                {1270, {10, 565, 350, 40}, false, false},
                {1999, {10, 565, 350, 40}, false, false},
                {2000, {55, 565, 305, 40}, true, false}};
    officeFake().windowWidth = 1270;
    enterOffice();
    const float sheetY = w("Label_UpperPannel_StateName").getPosition().y;
    ASSERT_NE(sheetY, 40 * fake->guiScale());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        screen->exit();
        officeFake().windowWidth = r.width;
        screen->enter();
        const gui::Rect chat = w("Button_SidePanel_Chat").getRect();
        EXPECT_EQ(chat.x, r.chat.x);
        EXPECT_EQ(chat.width, r.chat.width);
        EXPECT_EQ(w("Button_SidePanel_Pin").getVisible(), r.pin);
        EXPECT_FLOAT_EQ(w("Label_UpperPannel_StateName").getPosition().y, r.labelMoved ? 40 * fake->guiScale() : sheetY);
    }
}

TEST_F(OfficeFixture, TheMusicPlayersBarsOpenAtTheStoredVolumes) {
    enterOffice();
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MusicPlayer_SFXVolume").getPercentage(), 0.3f);
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_GameMenu_MusicPlayer_SFXVolume").getPercentage(), 0.3f);
    EXPECT_TRUE(fake->volumes.empty());
}

// The playlist reads artist-name, hyphen alone where there is no artist, and its scroll
// button is sized for ten visible rows.
// The music player's controls: play starts the selected track (nothing without a selection)
// and leaves the now-playing label as the window's opening set it, mute moves the music bar
// to 0 which stores both volumes, the three switches open at the stored flags and each change
// stores them with the volumes, and a selection shows its track.
TEST_F(OfficeFixture, TheMusicPlayersControlsPlayMuteStoreAndDescribe) {
    officeFake().tracks = {{"Band", "First", 1900, 1930, "A march"}, {"Duo", "Second", 1925, 1950, ""}};
    officeFake().flags = {true, false, true};
    fake->words[10827] = "{0}|{1}|{2}|{3}|{4}";
    enterOffice();
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Car_MusicPlayer_Random").getChecked());
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_Car_MusicPlayer_YearLimit").getChecked());
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Car_MusicPlayer_ContinuePlay").getChecked());
    EXPECT_TRUE(officeFake().storedFlags.empty());
    auto& songs = w<gui::List>("List_MusicPlayerListOfSong");
    EXPECT_TRUE(songs.getUnselectable());  // a second click on the chosen track lets it go

    songs.clearSelection();
    officeFake().track = 0;
    press("Button_Car_MusicPlayer_Play");
    EXPECT_EQ(officeFake().track, 0);
    EXPECT_EQ(textOf("Label_MusicPlayer_Info"), "");
    select("List_MusicPlayerListOfSong", 1);
    EXPECT_EQ(officeFake().track, 0);  // a selection only describes its track
    EXPECT_EQ(textOf("Label_MusicPlayer_Info"), "Duo|Second|1925|1950|");
    select("List_MusicPlayerListOfSong", 0);
    EXPECT_EQ(textOf("Label_MusicPlayer_Info"), "Band|First|1900|1930|A march");
    press("Button_Car_MusicPlayer_Play");  // the track playing now starts again
    EXPECT_EQ(officeFake().track, 0);
    press("Button_UpperPanel_Music");
    ASSERT_EQ(textOf("Label_MusicPlayerCurrent"), fake->getWord(3383) + "First");
    select("List_MusicPlayerListOfSong", 1);
    press("Button_Car_MusicPlayer_Play");
    EXPECT_EQ(officeFake().track, 1);
    EXPECT_EQ(textOf("Label_MusicPlayerCurrent"), fake->getWord(3383) + "First");
    press("Button_UpperPanel_Music");
    EXPECT_EQ(textOf("Label_MusicPlayerCurrent"), fake->getWord(3383) + "Second");

    w<gui::ScrollBar>("HScrollBar_MusicPlayer_Volume").setPercentage(0.4f);
    fake->volumes.clear();
    press("Button_Car_MusicPlayer_Mute");
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MusicPlayer_Volume").getPercentage(), 0.0f);
    EXPECT_EQ(fake->volumes, (std::vector<std::pair<float, float>>{{0.0f, 0.3f}}));

    w<gui::CheckBox>("CheckBox_Car_MusicPlayer_Random").setChecked(false);
    w<gui::CheckBox>("CheckBox_Car_MusicPlayer_YearLimit").setChecked(true);
    w<gui::CheckBox>("CheckBox_Car_MusicPlayer_ContinuePlay").setChecked(false);
    EXPECT_EQ(officeFake().storedFlags, (std::vector<std::string>{"001 0/30", "011 0/30", "010 0/30"}));
}

TEST_F(OfficeFixture, ThePlaylistNamesEachTrackAndScrollsByTenRows) {
    officeFake().tracks = {{"Band", "First", 1900, 2020, ""}, {"", "Solo", 1900, 2020, ""}};
    for (int i = 0; i < 38; ++i) officeFake().tracks.push_back({"Band", "Track " + std::to_string(i), 1900, 2020, ""});
    enterOffice();
    auto& list = w<gui::List>("List_MusicPlayerListOfSong");
    ASSERT_EQ(list.getNumberOfItems(), 40u);
    EXPECT_EQ(list.getItems()[0]->getText(), "Band-First");
    EXPECT_EQ(list.getItems()[1]->getText(), "-Solo");
    ASSERT_NE(list.getVScrollBar(), nullptr);
    EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), 0.25f);
    // A row is 320 wide (at the fixture's scale of 1) however short its name, also in a list
    // a kept layout made narrower.
    list.setSize(100, list.getHeight());
    EXPECT_FLOAT_EQ(list.getItems()[0]->getWidth(), 320.0f);
}

TEST_F(OfficeFixture, NotepadStoresReadsAndDeletesNotes) {
    enterOffice();
    press("Button_SidePanel_Notepad");
    EXPECT_TRUE(shown("SidePanelNotes"));
    EXPECT_EQ(textOf("TextBox_SidePanel_NotepadHead"), fake->getWord(355));
    w<gui::TextBox>("TextBox_SidePanel_NotepadHead").setText("Rivals");
    w<gui::TextBox>("TextArea_SidePanel_NotepadBody").setText("Watch the Detroit works.");
    press("Button_SidePanel_Notepad_Add");
    auto& list = w<gui::List>("List_SidePanel_Notepad");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    w<gui::TextBox>("TextArea_SidePanel_NotepadBody").setText("");
    select("List_SidePanel_Notepad", 1);
    EXPECT_EQ(textOf("TextBox_SidePanel_NotepadHead"), "Rivals");
    EXPECT_EQ(textOf("TextArea_SidePanel_NotepadBody"), "Watch the Detroit works.");
    press("Button_SidePanel_Notepad_Delete");
    EXPECT_EQ(list.getNumberOfItems(), 1u);
    EXPECT_TRUE(gd->getNotepadList().empty());

    // The scroll button is sized for 5 of the list's items, the new-note entry among them.
    const std::pair<int, float> shares[] = {{4, 1.0f}, {5, 5.0f / 6}};
    int notes = 0;
    for (const auto& [count, share] : shares) {
        for (; notes < count; ++notes) {
            w<gui::TextBox>("TextBox_SidePanel_NotepadHead").setText("Note " + std::to_string(notes));
            press("Button_SidePanel_Notepad_Add");
        }
        EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), share) << count;
    }
}

// The notepad opens where the sheet (or the player's kept layout) puts it, never moved to the
// middle, and in front of a window opened before it, which would otherwise hide it.
TEST_F(OfficeFixture, TheNotepadOpensWhereTheSheetPutsItInFrontOfAnOpenWindow) {
    enterOffice();
    auto& notes = w<gui::Window>("SidePanelNotes");
    const gui::Point before = notes.getPosition();
    press("Button_SidePanel_Memos");
    ASSERT_TRUE(shown("Window_Memos"));
    press("Button_SidePanel_Notepad");
    ASSERT_TRUE(shown("SidePanelNotes"));
    EXPECT_EQ(notes.getPosition().x, before.x);
    EXPECT_EQ(notes.getPosition().y, before.y);
    EXPECT_EQ(screen->sheet()->getWindowsInZOrder().back()->getName(), "SidePanelNotes");
}

// The new-note entry's prompts go when the player clicks into their boxes, so a note typed
// there holds only the player's words; a box the player has written in keeps its text.
TEST_F(OfficeFixture, NotepadPromptsClearWhenClickedSoTheyNeverJoinANote) {
    enterOffice();
    press("Button_SidePanel_Notepad");
    auto& head = w<gui::TextBox>("TextBox_SidePanel_NotepadHead");
    auto& body = w<gui::TextBox>("TextArea_SidePanel_NotepadBody");
    head.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN);
    head.typeCharacter(U'P');
    body.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN);
    body.typeCharacter(U'E');
    head.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN);
    EXPECT_EQ(head.getText(), "P");
    press("Button_SidePanel_Notepad_Add");
    std::string headline = "P", text;
    gd->loadNote(headline, text);
    EXPECT_EQ(text, "E");
}

TEST_F(OfficeFixture, AutomationSwitchesWriteTheirGameOptions) {
    enterOffice(false);
    struct Row {
        const char* box;
        const char* key;
        bool GameData::*flag;
    };
    const Row rows[] = {{"CheckBox_Calc_AutoHire", "AutoHire", &GameData::autoHire},
                        {"CheckBox_Calc_AutoWage", "AutoWage", &GameData::autoWage},
                        {"CheckBox_LobbyLock", "LobbyLock", &GameData::lobbyLock},
                        {"CheckBox_Calc_AutoRetool", "AutoRetool", &GameData::autoRetool},
                        {"CheckBox_Calc_AutoMarket", "AutoMarket", &GameData::autoMarket},
                        {"CheckBox_Calc_ShowBankruptOffers", "BankruptBid", &GameData::bankruptBid},
                        {"CheckBox_Calc_AutoBenefits", "AutoBenefits", &GameData::autoBenefits},
                        {"CheckBox_Calc_ShipAllEnable", "SaveAllContractedVehicles", &GameData::saveAllContractedVehicles},
                        {"CheckBox_Calc_AutoSell", "AutoSell", &GameData::autoSell},
                        {"CheckBox_Calc_DisablePlatformSharing", "DisablePlatformSharing", &GameData::disablePlatformSharing},
                        {"CheckBox_Calc_AutoProduce", "AutoProduce", &GameData::autoProduce}};
    for (const Row& r : rows) {
        auto& box = w<gui::CheckBox>(r.box);
        const bool before = box.getChecked();
        box.setChecked(!before);
        EXPECT_EQ(value(std::string("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = '") + r.key + "'"),
                  before ? "0" : "1")
            << r.box;
        EXPECT_EQ((*gd).*(r.flag), !before) << r.box;
    }
    // Automatic production on (the last row): hiring and wages are checked and out of reach.
    EXPECT_TRUE(gd->autoProduce);
    EXPECT_FALSE(w("CheckBox_Calc_AutoHire").getVisible());
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Calc_AutoWage").getChecked());
    EXPECT_FALSE(w("HScrollBar_MM_CarSelection_ShippingDistance").getVisible());
}

TEST_F(OfficeFixture, OfficeScenesFollowTheTurnEventsNamesDecadesSeasonsAndTheSpringLock) {
    struct Row {
        std::string saved;
        int year, month;
        bool lock;
        std::string scene;
    };
    const Row rows[] = {{"Office1950Fall.scene", 1953, 10, false, "Office1950Fall.scene"},
                        {"Office1950Fall.scene", 1953, 10, true, "Office1950Spring.scene"},
                        {"", 1899, 1, false, "Office1900Winter.scene"},
                        {"", 1987, 7, false, "Office1980Summer.scene"},
                        {"", 2031, 12, false, "Office2020Winter.scene"}};
    for (const Row& r : rows) EXPECT_EQ(office::officeSceneFor(r.saved, r.year, r.month, r.lock), r.scene);
    // Every scene the turn events name is shipped.
    const std::string events = DataFixture::readFile(std::string(VT_CONTENT_DIR) + "/media/Scripts/TurnEvents.xml");
    for (std::size_t at = events.find("office file=\""); at != std::string::npos; at = events.find("office file=\"", at + 1)) {
        const std::size_t start = at + 13;
        const std::string scene = events.substr(start, events.find('"', start) - start);
        EXPECT_TRUE(fs::exists(std::string(VT_CONTENT_DIR) + "/media/Scenes/" + scene)) << scene;
    }
}

TEST(OfficeArt, CommittedFilesMatchTheirGenerator) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    const std::string command = std::string("python3 -B \"") + VT_SOURCE_DIR_PATH + "/tools/gen_office_art.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The game menu's Exit and the end-of-timeline window's Continue end the program at once and
// take the office off the stack in the next update.
TEST_F(OfficeFixture, ExitAndContinueEndTheProgramAndTheNextUpdatePopsTheOffice) {
    enterOffice();
    for (const char* button : {"Button_GameMenu_Exit", "Button_ETInfo_Continue"}) {
        fake->shutdownRequested = false;
        fake->states.clear();
        press(button);
        EXPECT_TRUE(fake->shutdownRequested) << button;
        EXPECT_TRUE(fake->states.empty()) << button;
        screen->update();
        EXPECT_EQ(fake->states, std::vector<std::string>{"pop"}) << button;
        screen->exit();
        screen->enter();
    }
}

// Of the tutorials menu's pages only the video button writes its line to the log.
TEST_F(OfficeFixture, TheTutorialsMenuLogsTheVideoButtonOnly) {
    enterOffice();
    log.clear();
    press("Button_Tutorial_Manual");
    EXPECT_FALSE(logged("Button_Tutorial_Manual"));
    press("Button_Tutorial_Video");
    EXPECT_TRUE(logged("Button_Tutorial_Video"));
}

// A player's layout whose switch is of another kind stops the GUI set-up after the tutorials
// menu is bound and before the tutorials are made: the menu's switch still turns them on and
// off (it had nothing to run).
TEST_F(OfficeFixture, ALayoutThatStopsTheSetUpEarlyStillSwitchesTutorialsOnAndOff) {
    fake->layouts.office = true;
    std::string sheet = DataFixture::readFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/Office.sheet");
    const std::string box = "<CheckBox name=\"CheckBox_Calc_ShipAllEnable\"/>";
    ASSERT_NE(sheet.find(box), std::string::npos);
    sheet.replace(sheet.find(box), box.size(), "<Label name=\"CheckBox_Calc_ShipAllEnable\"/>");
    DataFixture::writeFile(user + "Settings/Custom_Office.sheet", sheet);
    fake->video.tutorials = false;
    enterOffice();
    ASSERT_EQ(screen->tutorials(), nullptr);
    press("Button_MenuTutorials_StartTutorial");
    EXPECT_TRUE(fake->video.tutorials);
    EXPECT_TRUE(w("Button_MenuTutorials_StopTutorial").getVisible());
    EXPECT_FALSE(w("Button_MenuTutorials_StartTutorial").getVisible());
    press("Button_MenuTutorials_StopTutorial");
    EXPECT_FALSE(fake->video.tutorials);
    EXPECT_TRUE(w("Button_MenuTutorials_StartTutorial").getVisible());
}

// The renewal, request, contract-part and HR lists let a chosen row go at a second click.
TEST_F(OfficeFixture, TheRequestAndHRListsLetAChosenRowGo) {
    enterOffice();
    for (const char* list : {"List_RenewedContractRequests", "List_ContractRequest_Part", "List_ContractRequest_Requests",
                             "List_HR_Available_Cities", "List_HR_Selecable_Lines"})
        EXPECT_TRUE(w<gui::List>(list).getUnselectable()) << list;
}

TEST_F(OfficeFixture, ACustomLayoutIsReadFromThePlayersFolderAndOneLackingAWindowFallsBackToTheShippedSheet) {
    fake->layouts.office = true;
    const std::string custom = user + "Settings/Custom_Office.sheet";
    // A layout saved by the player with the end-turn window moved.
    std::string sheet = DataFixture::readFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/Office.sheet");
    const std::string endTurn = "<Window name=\"Window_EndTurnMenu\" x=\"337\" y=\"259\"";
    ASSERT_NE(sheet.find(endTurn), std::string::npos);
    std::string moved = sheet;
    moved.replace(moved.find(endTurn), endTurn.size(), "<Window name=\"Window_EndTurnMenu\" x=\"10\" y=\"60\"");
    DataFixture::writeFile(custom, moved);
    enterOffice();
    EXPECT_EQ(w("Window_EndTurnMenu").getPosition().x, 10);

    // The layout as the game keeps it, with every widget of its day: taken as it is.
    w("Window_EndTurnMenu").setPosition(30, 80);
    ASSERT_TRUE(saveCustomLayoutSheet(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/Office.sheet", custom,
                                      *screen->sheet()));
    screen->exit();
    screen->enter();
    EXPECT_EQ(w("Window_EndTurnMenu").getPosition().x, 30);

    // An older layout without the end-turn window: the shipped sheet serves, every lookup answered.
    screen->exit();
    const std::size_t start = moved.find("<Window name=\"Window_EndTurnMenu\"");
    const std::size_t end = moved.find("</Window>", start) + 9;
    DataFixture::writeFile(custom, moved.substr(0, start) + moved.substr(end));
    screen->enter();
    EXPECT_EQ(w("Window_EndTurnMenu").getPosition().x, 337);
    press("Button_UpperPanel_EndTurn");
    EXPECT_TRUE(shown("Window_EndTurnMenu"));

    // A layout saved before the memo priorities were entries of the sheet: the shipped sheet
    // serves, so the player can still choose one.
    screen->exit();
    const std::size_t combo = moved.find("<ComboBox name=\"Combo_Memo_Priority\"");
    const std::size_t comboEnd = moved.find("</ComboBox>", combo) + 11;
    ASSERT_NE(combo, std::string::npos);
    DataFixture::writeFile(custom, moved.substr(0, combo) +
                                       "<ComboBox name=\"Combo_Memo_Priority\" x=\"10\" y=\"288\" w=\"178\" h=\"26\"/>" +
                                       moved.substr(comboEnd));
    screen->enter();
    EXPECT_EQ(w<gui::ComboBox>("Combo_Memo_Priority").getNumberOfItems(), 5u);
    EXPECT_EQ(textOf("ListMemo_Priority4"), fake->getWord(585));

    // A kept layout that no longer reads, or is gone while its flag is still set: the shipped
    // sheet serves, every window wired.
    for (const char* kept : {"<Sheet name=\"broken\"", ""}) {
        SCOPED_TRACE(kept);
        screen->exit();
        if (*kept) DataFixture::writeFile(custom, kept);
        else std::remove(custom.c_str());
        screen->enter();
        EXPECT_EQ(w("Window_EndTurnMenu").getPosition().x, 337);
        press("Button_UpperPanel_EndTurn");
        EXPECT_TRUE(shown("Window_EndTurnMenu"));
    }
}

// The report generation settings: filled from the save's switches on its first opening,
// each box writes its own row (the sales boxes their crossed rows), a group box passes its
// state to its members, and filling writes nothing back.
TEST_F(OfficeFixture, ReportSettingsWriteEachReportsSwitchAndGroupsSwitchTheirMembers) {
    enterOffice();
    gd->updateReportsGenerator(3, 0);  // the district overview off: its group box stays clear
    press("Button_WebBrowser_ReportsA_Settings");
    ASSERT_TRUE(shown("Window_ReportsGeneration_Settings"));
    auto box = [&](const std::string& ending) -> gui::CheckBox& {
        return w<gui::CheckBox>("CheckBox_ReportsGeneration_Settings_" + ending);
    };
    EXPECT_EQ(textOf("Label_ReportsGeneration_SettingHeader"), "Report pages written each month");
    EXPECT_EQ(textOf("Label_ReportsGeneration_Settings_ReportsReportTwo_PensionPayments"), "Pension payments");
    EXPECT_FALSE(box("SalesReport_District").getChecked());
    EXPECT_FALSE(box("ALL_SalesReport").getChecked());
    EXPECT_TRUE(box("ALL_Charts").getChecked());
    EXPECT_EQ(gd->isReportEnabled(3), 0);  // filling wrote nothing back

    struct Case { const char* ending; int row; };
    const Case members[] = {{"SalesReport_Vehicle", 1}, {"SalesReport_City", 2}, {"ReportsReportTwo_PensionsReport", 16},
                            {"ReportsReport_Quarterly", 20}, {"AutoReport", 0}};
    for (const Case& c : members) {
        SCOPED_TRACE(c.ending);
        box(c.ending).setChecked(false);
        EXPECT_EQ(gd->isReportEnabled(c.row), 0);
        box(c.ending).setChecked(true);
        EXPECT_EQ(gd->isReportEnabled(c.row), 1);
    }
    // A member unchecked leaves its group box as it was.
    box("ChartReport_Networth").setChecked(false);
    EXPECT_TRUE(box("ALL_Charts").getChecked());
    // The group box clears and sets every member's row.
    box("ALL_Charts").setChecked(false);
    for (int row = 29; row <= 34; ++row) EXPECT_EQ(gd->isReportEnabled(row), 0) << row;
    box("ALL_ExpenseReport").setChecked(false);
    box("ALL_ExpenseReport").setChecked(true);
    for (int row = 9; row <= 19; ++row) EXPECT_EQ(gd->isReportEnabled(row), 1) << row;
    // A second opening in the same visit neither reads the table again nor binds twice.
    w("Window_ReportsGeneration_Settings").hide();
    gd->updateReportsGenerator(13, 0);
    press("Button_WebBrowser_ReportsA_Settings");
    EXPECT_TRUE(box("ExpenseReport_Marketing").getChecked());
    // Bound once: one change writes its row once and leaves the others alone.
    box("ExpenseReport_Marketing").setChecked(false);
    EXPECT_EQ(gd->isReportEnabled(13), 0);
    EXPECT_EQ(gd->isReportEnabled(12), 1);
}

// Alt + digit opens a report page in window A, Ctrl + digit an office window; Ctrl+8 and
// Alt+7 are no hot keys; nothing answers while a tutorial runs or hot keys are off.
TEST_F(OfficeFixture, DigitHotKeysOpenReportPagesAndOfficeWindows) {
    enterOffice();
    useSiteTemplates();
    auto key = [](int digit) { return digit == 0 ? 0x0B : 0x02 + digit - 1; };
    struct Case { int digit; bool ctrl, alt; const char* page; const char* window; bool taken; };
    const Case cases[] = {
        {1, false, true, "/salesReport.html", nullptr, true},
        {4, false, true, "/contractRevenuesReport.html", nullptr, true},
        {6, false, true, "/quarterlyReport.html", nullptr, true},
        {8, false, true, "/magazine.html", nullptr, true},
        {7, false, true, nullptr, nullptr, true},  // taken, does nothing
        {1, true, false, nullptr, "Window_MegaManager", true},
        {3, true, false, nullptr, "Window_Memos", true},
        {4, true, false, "/newspaper.html", nullptr, true},
        {0, true, false, nullptr, "Window_MusicPlayer", true},
        {8, true, false, nullptr, nullptr, false},
        {5, false, false, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.digit) + (c.ctrl ? " ctrl" : "") + (c.alt ? " alt" : ""));
        for (gui::Window* w : screen->sheet()->getWindows())
            if (w->getName() != "SidePanel") w->hide();
        fake->loaded.clear();
        EXPECT_EQ(screen->digitHotKey(key(c.digit), c.ctrl, c.alt), c.taken);
        if (c.page) {
            ASSERT_FALSE(fake->loaded.empty());
            EXPECT_NE(fake->loaded.back().second.find(c.page), std::string::npos) << fake->loaded.back().second;
        } else {
            EXPECT_TRUE(fake->loaded.empty());
        }
        if (c.window) { EXPECT_TRUE(shown(c.window)); }
    }
    // A save's folder name goes into the address percent-encoded: its "#" starts no fragment.
    const std::string folder = gd->reportFolder;
    const std::string renamed = folder.substr(0, folder.find_last_of('/', folder.size() - 2) + 1) + "Two #2 Words/";
    std::filesystem::create_directories(renamed);
    std::filesystem::copy_file(folder + "turn.lock", renamed + "turn.lock", std::filesystem::copy_options::overwrite_existing);
    gd->reportFolder = renamed;
    fake->loaded.clear();
    EXPECT_TRUE(screen->digitHotKey(key(1), false, true));
    ASSERT_FALSE(fake->loaded.empty());
    EXPECT_NE(fake->loaded.back().second.find("Two%20%232%20Words/salesReport.html"), std::string::npos)
        << fake->loaded.back().second;
    gd->reportFolder = folder;
    // A running tutorial keeps the keys for itself.
    fake->step = 3;
    EXPECT_FALSE(screen->digitHotKey(key(1), true, false));
    fake->step = -1;
}

// The magazine is written on the month's first opening and shown as stored afterwards; one that
// cannot be written is not shown, and the next opening tries again.
TEST_F(OfficeFixture, TheMagazineIsWrittenOnTheMonthsFirstOpeningAndNeverShownStale) {
    enterOffice();
    useSiteTemplates();
    const std::string magazine = gd->reportFolder + "magazine.html";
    gd->magazineWrittenThisMonth = false;
    press("Button_UpperPanel_Magazine");
    ASSERT_EQ(fake->loaded.size(), 1u);
    EXPECT_NE(fake->loaded.back().second.find("/magazine.html"), std::string::npos);
    EXPECT_TRUE(gd->magazineWrittenThisMonth);
    EXPECT_TRUE(std::filesystem::exists(magazine));
    // Opened again this month: the stored page, not a new one.
    std::filesystem::remove(magazine);
    press("Button_UpperPanel_Magazine");
    EXPECT_EQ(fake->loaded.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(magazine));
    // A new month whose magazine cannot be written: a warning, nothing shown.
    gd->magazineWrittenThisMonth = false;
    gd->reportTemplates_["MagazineOSXBase.html"] = "{";
    press("Button_UpperPanel_Magazine");
    EXPECT_EQ(fake->loaded.size(), 2u);
    EXPECT_TRUE(shown("Window_Warning"));
    EXPECT_FALSE(gd->magazineWrittenThisMonth);
}

// The report windows stand around their pages: above a control bar when the viewport is
// more than 120 pixels taller than the page, else beside a column of controls; window A's
// bar grows with the GUI scale, window B's does not, and only A has Settings.
TEST_F(OfficeFixture, BrowserWindowsFitTheirPagesAndTheViewport) {
    struct Case {
        int reportHeight;
        float scale;
        gui::Rect windowA, windowB, panelA, backA, backB, settingsA, news;
    };
    const Case cases[] = {
        {880, 1, {0, 0, 1615, 1030}, {0, 0, 1630, 1030}, {0, 882, 1600, 80}, {10, 0, 75, 40}, {10, 0, 75, 40},
         {1430, 0, 115, 40}, {0, 0, 542, 336}},
        {880, 1.5f, {0, 0, 1615, 1045}, {0, 0, 1630, 1045}, {0, 882, 1600, 80}, {15, 0, 112.5f, 40}, {10, 0, 75, 40},
         {1345, 0, 172.5f, 40}, {0, 0, 542, 351}},
        {1024, 1, {0, 0, 1780, 1094}, {0, 0, 1780, 1094}, {1602, 0, 170, 1024}, {0, 5, 150, 40}, {0, 5, 150, 40},
         {0, 140, 150, 40}, {0, 0, 542, 336}},
    };
    auto same = [](const gui::Rect& a, const gui::Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    for (const Case& c : cases) {
        gui::Sheet sheet("Browsers", gui::Size(1920, 1080));
        BrowserWindowSizes sizes;
        sizes.powerOfTwo = false;
        sizes.reportWidth = 1600, sizes.reportHeight = c.reportHeight;
        sizes.newsWidth = 512, sizes.newsHeight = 256, sizes.chatWidth = 512, sizes.chatHeight = 256;
        addBrowserWindows(sheet, sizes);
        office::layOutBrowserWindows(sheet, c.scale, 1080);
        auto rect = [&](const char* name) { return sheet.findWidget(name)->getRect(); };
        const std::string at = std::to_string(c.reportHeight) + " at scale " + std::to_string(c.scale);
        EXPECT_TRUE(same(rect("Window_WebBrowser_ReportsA"), c.windowA)) << at;
        EXPECT_TRUE(same(rect("Window_WebBrowser_ReportsB"), c.windowB)) << at;
        EXPECT_TRUE(same(rect("Panel_WebBrowser_ReportsA_Controls"), c.panelA)) << at;
        EXPECT_TRUE(same(rect("Button_WebBrowser_ReportsA_Back"), c.backA)) << at;
        EXPECT_TRUE(same(rect("Button_WebBrowser_ReportsB_Back"), c.backB)) << at;
        EXPECT_TRUE(same(rect("Button_WebBrowser_ReportsA_Settings"), c.settingsA)) << at;
        EXPECT_TRUE(same(rect("Window_WebBrowser_News"), c.news)) << at;
        EXPECT_NE(sheet.findWidget("Button_WebBrowser_ReportsB_OpenNewWindow", false), nullptr) << at;
        EXPECT_EQ(sheet.findWidget("Button_WebBrowser_ReportsB_Settings", false), nullptr) << at;
    }
}

// Escape hides the focused window and passes the focus to the next one with a close button;
// unfocused, it hides the first such window; the side panel stays; with none open it
// opens the game menu, and closes it again.
TEST_F(OfficeFixture, EscapeClosesWindowsInTurnThenTogglesTheGameMenu) {
    enterOffice();
    auto& memos = w<gui::Window>("Window_Memos");
    auto& hotKeys = w<gui::Window>("Window_HotKeys");
    memos.show();
    hotKeys.show();
    screen->sheet()->focusWindow(&hotKeys);
    screen->keyPressed(0x01, 0, false, false);
    EXPECT_FALSE(hotKeys.getVisible());
    EXPECT_TRUE(memos.getVisible());
    EXPECT_EQ(screen->sheet()->getWindowInFocus(), &memos);

    hotKeys.show();
    screen->sheet()->focusWindow(&w<gui::Window>("SidePanel"));
    screen->keyPressed(0x01, 0, false, false);
    EXPECT_FALSE(memos.getVisible()) << "the first window with a close button";
    EXPECT_TRUE(hotKeys.getVisible());
    EXPECT_TRUE(shown("SidePanel"));
    screen->keyPressed(0x01, 0, false, false);
    EXPECT_FALSE(hotKeys.getVisible());

    EXPECT_FALSE(shown("Game_MenuPanel"));
    screen->keyPressed(0x01, 0, false, false);
    EXPECT_TRUE(shown("Game_MenuPanel"));
    screen->keyPressed(0x01, 0, false, false);
    EXPECT_FALSE(shown("Game_MenuPanel"));
}
