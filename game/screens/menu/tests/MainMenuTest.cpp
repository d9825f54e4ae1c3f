// Starting a new game: its refusals, the save name rules and the pending action's frames.
#include <filesystem>
#include <fstream>

#include "MenuFixture.h"
#include "gui/Exception.h"
#include "gui/GUIManager.h"
#include "os/Portability.h"

using namespace menu;

// An empty name becomes "blank", so the second start meets the save of the first and must be
// refused.
TEST_F(MenuFixture, StartRefusesAnExistingSaveAndMakesBlankForAnEmptyName) {
    enterMenu();
    click("Button_NewGame");
    click("Button_Next_NewGame");
    menuScreen->update();
    EXPECT_TRUE(w("Window_Warning").getVisible());  // the wait message shows one frame first
    menuScreen->update();
    ASSERT_EQ(fake->states.back(), "NewGameState");
    EXPECT_TRUE(os::fileExists(user + "SaveGames/blank.db"));
    gd->newGameSetup = false;  // its company founded, the save is kept

    enterMenu();
    click("Button_NewGame");
    click("Button_Next_NewGame");
    runPending();
    // Still the one change of state from the first start: the refused start added none.
    EXPECT_EQ(fake->states.size(), 1u);
    EXPECT_EQ(w<gui::TextUser>("Label_WarningInfo").getText(), fake->words[21]);
    EXPECT_EQ(w<gui::Window>("Window_Warning").getTitleBarText(), fake->words[1221]) << "not the wait notice's title";
    EXPECT_EQ(fake->sounds.back(), "Error");
}

// A save that cannot be made takes the wait notice down again instead of leaving it up.
TEST_F(MenuFixture, AFailedStartTakesTheWaitNoticeDown) {
    std::filesystem::remove_all(user + "SaveGames");
    // A plain file where the folder belongs keeps any save from being created inside it.
    std::ofstream(user + "SaveGames") << "not a folder";
    enterMenu();
    click("Button_NewGame");
    click("Button_Next_NewGame");
    // The notice is checked between the two frames: the first puts it up, the second runs the
    // failing start.
    menuScreen->update();
    ASSERT_TRUE(w("Window_Warning").getVisible());
    menuScreen->update();
    EXPECT_TRUE(fake->states.empty());
    EXPECT_FALSE(w("Window_Warning").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Error");
    std::filesystem::remove(user + "SaveGames");
}

// A content file refused for a value is named on screen with the element and the value.
TEST_F(MenuFixture, ARefusedContentFileIsNamedWithItsFault) {
    std::string components = readFile(media + "General/Components.xml");
    // 1e999 is beyond both a double and the allowed range. The 9 is the length of skill="8"; were
    // that text gone from the file, find would give npos and replace would throw, so the test
    // cannot go on with unchanged content.
    components.replace(components.find("skill=\"8\""), 9, "skill=\"1e999\"");
    writeFile(media + "General/Components.xml", components);
    enterMenu();
    click("Button_NewGame");
    click("Button_Next_NewGame");
    runPending();
    EXPECT_TRUE(fake->states.empty());
    const std::string shown = w<gui::TextUser>("Label_WarningInfo").getText();
    // The message must carry the bare file name without its folder, and the bar in "Ladder|s"
    // unchanged.
    EXPECT_EQ(shown, formatPattern(fake->words[15344], 15344, "Components.xml",
                                   "\"skill\" of <chassis> \"Ladder|s\" is \"1e999\", not a number from -1e+17 to 1e+17"));
    EXPECT_TRUE(w("Window_Warning").getVisible());
}

TEST_F(MenuFixture, OneTrailingBlankIsDroppedAndUnsafeCharactersCannotBeTyped) {
    enterMenu();
    click("Button_NewGame");
    auto& box = w<gui::TextBox>("TextBox_SaveName_Win_NewGame");
    // Typed one by one so that each passes the box's validator: the dots, slashes and colon are
    // dropped, x, y and z stay.
    for (char32_t c : std::u32string(U"../x\\y:z")) box.typeCharacter(c);
    EXPECT_EQ(box.getText(), "xyz");
    // Of the two trailing blanks one goes, so the file is "Two .db" with a blank before the
    // extension.
    box.setText("Two  ");
    click("Button_Next_NewGame");
    runPending();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Two .db"));
}

TEST_F(MenuFixture, NamesTooLongOrWithControlCharactersAreRefusedWhereTyped) {
    enterMenu();
    click("Button_NewGame");
    auto& box = w<gui::TextBox>("TextBox_SaveName_Win_NewGame");
    // 300 characters is over the 255 that common file systems allow in a name. The \x01 escape
    // ends before "name" because n is not a hexadecimal digit.
    for (std::string name : {std::string(300, 'L'), std::string("pasted\x01name")}) {
        box.setText(name);
        click("Button_Next_NewGame");
        runPending();
        EXPECT_EQ(w<gui::TextUser>("Label_WarningInfo").getText(), fake->words[15343]);
        EXPECT_FALSE(os::fileExists(user + "SaveGames/" + name + ".db"));
    }
}

TEST_F(MenuFixture, NoMapRefusesBeforeTheName) {
    fake->maps.clear();
    enterMenu();
    click("Button_NewGame");
    click("Button_Next_NewGame");
    runPending();
    // The refusal is written in the new-game window's own label. The empty name would otherwise
    // have made blank.db, so its absence shows that the start stopped before a save was made.
    EXPECT_EQ(w<gui::TextUser>("Label_AboutBot_About_Win_NewGame").getText(), fake->words[10829]);
    EXPECT_FALSE(os::fileExists(user + "SaveGames/blank.db"));
}

TEST_F(MenuFixture, BodiesOfAnotherRevisionAreKeptAndTheCheckRunsOnce) {
    // The unnamed streams close at the end of their statements, so both files are complete before
    // the menu reads them. "REV 1\r\n" has a Windows line end, which must not make a current body
    // look like another revision.
    std::ofstream(user + "SavedCars/old.car") << "REV 0\nbody";
    std::ofstream(user + "SavedCars/new.car") << "REV 1\r\nbody";
    enterMenu();
    for (int i = 0; i < 249; ++i) menuScreen->update();
    EXPECT_TRUE(os::fileExists(user + "SavedCars/old.car"));
    EXPECT_TRUE(os::fileExists(user + "SavedCars/new.car"));
    EXPECT_TRUE(os::fileExists(user + "Settings/carDeleteLock"));
    EXPECT_TRUE(logged("old.car"));
    EXPECT_FALSE(logged("new.car"));
}

TEST_F(MenuFixture, LanguageMarkersAndIntelWarningMarkers) {
    enterMenu();
    for (int i = 0; i < 250; ++i) menuScreen->update();
    EXPECT_TRUE(w("Window_First_Language_Selector").getVisible());
    // The label uses the language's own name, "Deutsch", while the setting saved below is
    // "German".
    w<gui::List>("List_First_Language_Selector").selectItem(0);  // Deutsch, 72 %
    EXPECT_EQ(w<gui::TextUser>("Label_First_Language_Details").getText(), "Deutsch: 72% translated");
    click("Button_First_Language_Save");
    EXPECT_EQ(fake->language, "German");
    EXPECT_EQ(fake->written.back().language, "German");
    EXPECT_TRUE(os::fileExists(user + "Settings/localSelected"));
    EXPECT_EQ(fake->states.back(), "MenuState");
    // Ticking the box writes its lock file at once, with no button pressed.
    w<gui::CheckBox>("CheckBox_IntelWarningNoMore").setChecked(true);
    EXPECT_TRUE(os::fileExists(user + "Settings/intelLock"));
}

TEST_F(MenuFixture, EveryEntryReloadsTheRivalsSliderCache) {
    services->cache = root;
    writeFile(root + "aiVehicleSliders.xml", "<AIVehicleSliders></AIVehicleSliders>");
    enterMenu();
    EXPECT_FALSE(logged("No Cached Designs for AI."));
    gd->aiDesignSliderCache["1950Sedan"].emplace_back();  // left from a game played meanwhile
    menuScreen->exit();
    // With the file gone, the cache can end up empty only if entering clears what the last game
    // left.
    os::deleteFile(root + "aiVehicleSliders.xml");
    menuScreen->enter();
    EXPECT_TRUE(gd->aiDesignSliderCache.empty());
    EXPECT_TRUE(logged("No Cached Designs for AI."));
}

TEST_F(MenuFixture, LeavingLogsOnlyWhenTheProgramGoesOn) {
    for (bool shuttingDown : {true, false}) {
        enterMenu();
        // Drops what entry and the earlier pass logged, so the check sees the lines of this exit.
        log.clear();
        menuScreen->exit(shuttingDown);
        EXPECT_EQ(logged("Leaving MenuState..."), !shuttingDown) << shuttingDown;
    }
}

TEST_F(MenuFixture, ALanguageNameWiderThanTheListShowsItsScrollBar) {
    // Sixty W's make the name too wide for the list; the count of 3 below takes in this row and
    // two others.
    fake->languageList["Zzz"] = {std::string(60, 'W'), "Wide", "95", ""};
    enterMenu();
    for (int i = 0; i < 250; ++i) menuScreen->update();
    auto& list = w<gui::List>("List_First_Language_Selector");
    ASSERT_EQ(list.getNumberOfItems(), 3u);
    EXPECT_TRUE(list.getHScrollBar()->getVisible());
}

TEST_F(MenuFixture, EveryEntryEndsTheLastGamesPlayingOn) {
    enterMenu();
    menuScreen->exit();
    // Set between leaving and entering, as a game played meanwhile would leave them.
    gd->fewMoreTurns = true;
    gd->randomHistory = 1;
    menuScreen->enter();
    EXPECT_FALSE(gd->fewMoreTurns);
    EXPECT_EQ(gd->randomHistory, 0);
}

TEST_F(MenuFixture, EscapeClosesTheHelpMenusBrowserWindowsAsItClosesOthers) {
    enterMenu();
    // The cases share one menu, and two use Window_WebBrowser_ReportsB: the third proves it can be
    // opened again after Escape closed it.
    const std::pair<const char*, const char*> cases[] = {
        {"Button_Tutorial_Manual", "Window_WebBrowser_ReportsB"},
        {"Button_MenuTutorials_Localization", "Window_WebBrowser_ReportsA"},
        {"Button_Tutorial_Video", "Window_WebBrowser_ReportsB"},
        {"Button_Settings", "Window_Settings"},
    };
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(button);
        // As the pointer does: the press on the help panel's button focuses the panel.
        if (std::string(button) != "Button_Settings") {
            click("Button_UpperPannel_Tutorials");
            menuScreen->sheet()->focusWindow(&w<gui::Window>("TutorialPanel"));
        }
        click(button);
        ASSERT_TRUE(w(window).getVisible());
        menuScreen->keyPressed(gui::KC_ESCAPE, 0, false);
        EXPECT_FALSE(w(window).getVisible());
        EXPECT_TRUE(menuScreen->sheet()->getVisible());
    }
}

TEST_F(MenuFixture, OpeningTheHelpMenuPutsAwayTheNewHereNote) {
    enterMenu();
    for (int i = 0; i < 250; ++i) menuScreen->update();
    // Without this the last check would pass on a note that was not there to begin with.
    ASSERT_TRUE(w("Window_VideoTutorialPopup").getVisible());
    click("Button_UpperPannel_Tutorials");
    EXPECT_TRUE(w("TutorialPanel").getVisible());
    EXPECT_FALSE(w("Window_VideoTutorialPopup").getVisible());
}

TEST_F(MenuFixture, AltTShowsTheWordIdsAndAgainHidesThem) {
    enterMenu();
    // The last argument is Alt: with it key 20 toggles the ids, without it the same key leaves
    // them alone.
    menuScreen->keyPressed(20, 0, true);
    EXPECT_TRUE(fake->textIds);
    menuScreen->keyPressed(20, 0, true);
    EXPECT_FALSE(fake->textIds);
    menuScreen->keyPressed(20, U't', false);
    EXPECT_FALSE(fake->textIds) << "T alone types";
}

// Nothing is pushed over the menu, so coming back to it ends the program at the next frame.
TEST_F(MenuFixture, ResumingTheMenuEndsTheProgram) {
    enterMenu();
    menuScreen->resume();
    EXPECT_TRUE(menuScreen->quitRequested());
    EXPECT_TRUE(logged("Resuming MenuState..."));
    // The quit request is acted on here, in the update after resume, as a pop of the state.
    menuScreen->update();
    EXPECT_EQ(fake->states.back(), "pop");
}

// A key whose handler meets a broken widget is logged and spent; the menu goes on.
TEST_F(MenuFixture, AKeyWhoseHandlerFailsIsLoggedAndSpent) {
    enterMenu();
    gui::GUIManagerDesc desc;
    desc.name = "menu";
    gui::GUIManager manager(desc);
    manager.setActiveSheet(menuScreen->sheet());
    auto& box = w<gui::TextBox>("TextBox_SaveName_Win_NewGame");
    // An ordinary letter would pass a working validator, so the empty text at the end shows that
    // the throw ended the key's handling.
    box.setTextInputValidator([](char32_t) -> bool { throw gui::Exception("a widget the handler needs is missing"); });
    click("Button_NewGame");
    menuScreen->sheet()->setKeyboardListener(&box);
    EXPECT_NO_THROW(menuScreen->keyPressed(30, U'a', false));
    EXPECT_TRUE(logged("a widget the handler needs is missing"));
    EXPECT_EQ(box.getText(), "");
}
