// The finance screen's life cycle, offers, keys, switches, saves, game menu, the safe room's
// objects and the quit dialog, through the sheet's widget tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "FinanceFixture.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "os/Portability.h"

using finance::FinanceScreen;

TEST_F(FinanceFixture, EnterMakesTheMonthsOffersOnceAndShowsTheLineOfCreditOffer) {
    enterFinance();
    screen->exit();
    // The month end cleared the marks: the first visit makes the offers.
    gd->loanOfferMade = gd->bondOfferMade = gd->creditLineOfferMade = false;
    screen->enter();
    EXPECT_TRUE(gd->loanOfferMade && gd->bondOfferMade && gd->creditLineOfferMade);
    const LoanRecord loan = gd->loanOffer;
    const BondRecord bond = gd->bondOffer;
    const std::int64_t limit = gd->creditLineOffer.limit;
    // A second visit in the month keeps them.
    screen->exit();
    screen->enter();
    EXPECT_EQ(gd->loanOffer.amount, loan.amount);
    EXPECT_EQ(gd->loanOffer.term, loan.term);
    EXPECT_EQ(gd->bondOffer.amount, bond.amount);
    EXPECT_EQ(gd->creditLineOffer.limit, limit);
    // No line offered (a refused offer is -1): text 1936 and no apply button.
    for (std::int64_t none : {std::int64_t{0}, std::int64_t{-1}}) {
        gd->creditLineOffer.limit = none;
        screen->exit();
        screen->enter();
        EXPECT_EQ(textOf("Label_Banking_LOC_NewLineOfCredit_Details"), fake->formatWord(1936, std::string("Pat")));
        EXPECT_FALSE(w("Button_Banking_LOC_NewLineOfCredit_Apply").getVisible());
    }
    // A company without equity and without a line is granted a line of 0: that is no offer on
    // the month's first visit either (no line of $0 to apply for, then none on the next visit).
    exec("UPDATE CompanyList SET EQUITY = 0, LOC_MAX = 0, LOC_BALANCE = 0 WHERE ID = 0");
    gd->creditLineOfferMade = false;
    screen->exit();
    screen->enter();
    ASSERT_TRUE(gd->creditLineOfferMade);
    EXPECT_EQ(gd->creditLineOffer.limit, 0);
    EXPECT_EQ(textOf("Label_Banking_LOC_NewLineOfCredit_Details"), fake->formatWord(1936, std::string("Pat")));
    EXPECT_FALSE(w("Button_Banking_LOC_NewLineOfCredit_Apply").getVisible());
    gd->creditLineOffer = CreditLineOffer{"Eastland", 250000, 0, 0.01f, 0, 1500, true};
    screen->exit();
    screen->enter();
    // The offer is made to the player, by a bank of the lender's country.
    EXPECT_EQ(textOf("Label_Banking_LOC_NewLineOfCredit_Details"),
              "Pat, we have an offer for you: a bank in Eastland will open a line of credit of $250,000 at 1.0% a "
              "month (12.0% a year), for a fee of $1,500.");
    EXPECT_TRUE(w("Button_Banking_LOC_NewLineOfCredit_Apply").getVisible());
}

TEST_F(FinanceFixture, ScreenSwitchesWaitForTheSecondFrame) {
    enterFinance();
    screen->keyReleased(finance::kF1, false, false);
    EXPECT_EQ(screen->pendingStateName(), "OfficeState");
    screen->update();
    EXPECT_TRUE(fake->states.empty()) << "one more frame of the finance screen is drawn";
    screen->update();
    ASSERT_EQ(fake->states.size(), 1u);
    EXPECT_EQ(fake->states.back(), "OfficeState");
    // The selector's showroom entry switches nowhere; the world map's does.
    screen->exit();
    screen->enter();
    auto& selector = w<gui::ComboBox>("Combo_UpperPannel_StateSelector");
    selector.selectItem(3);
    EXPECT_EQ(screen->pendingSwitchFrames(), 0);
    selector.selectItem(1);
    EXPECT_EQ(screen->pendingStateName(), "WorldMapState");
    press("Button_UpperPanel_OpenOffice");
    EXPECT_EQ(screen->pendingStateName(), "OfficeState");
}

TEST_F(FinanceFixture, HotKeysNeedTheSettingAndNoTutorial) {
    enterFinance();
    struct Case {
        int key;
        int year;
        const char* screen;
    };
    // End leads to the month end only before 1906; from then on to the office.
    for (const Case& c : {Case{finance::kF2, 1900, "RnDState"}, Case{finance::kF3, 1900, "WorldMapState"},
                          Case{finance::kF5, 1900, "RacingState"}, Case{finance::kF6, 1900, "ShowroomState"},
                          Case{finance::kEnd, 1905, "EndTurnState"}, Case{finance::kEnd, 1906, "OfficeState"}}) {
        gd->currentYear = c.year;
        screen->keyReleased(c.key, false, false);
        EXPECT_EQ(screen->pendingStateName(), c.screen) << c.key << " " << c.year;
    }
    // End typed into a text box only sounds the error.
    gd->currentYear = 1900;
    screen->keyReleased(finance::kF1, false, false);
    screen->keyReleased(finance::kEnd, false, true);
    EXPECT_EQ(screen->pendingStateName(), "OfficeState");
    EXPECT_EQ(fake->sounds.back(), "Error");
    // Hot keys off, or a tutorial running: nothing.
    for (int setting = 0; setting < 2; ++setting) {
        fake->video.disableHotkeys = setting == 0;
        fake->step = setting == 0 ? -1 : 8001;
        screen->keyReleased(finance::kF2, false, false);
        EXPECT_EQ(screen->pendingStateName(), "OfficeState");
        EXPECT_TRUE(screen->keyPressed(finance::kDigit1 + 3, true, false, false)) << "the key goes on to the GUI";
    }
    fake->video.disableHotkeys = false;
    fake->step = -1;
    EXPECT_FALSE(screen->keyPressed(finance::kDigit1 + 3, true, false, false)) << "Ctrl+4 types nothing";
}

TEST_F(FinanceFixture, ControlAndAltDigitsOpenTheWindows) {
    enterFinance();
    EXPECT_FALSE(screen->keyPressed(finance::kDigit1 + 1, true, false, false));
    EXPECT_TRUE(shown("Window_Banking"));
    EXPECT_TRUE(shown("Panel_Banking_Loans"));
    EXPECT_FALSE(screen->keyPressed(finance::kDigit1 + 3, false, true, false));
    EXPECT_TRUE(shown("Window_Stocks"));
    EXPECT_TRUE(shown("List_Holdings"));
    // Ctrl+L opens the company list view and still passes the key on.
    EXPECT_TRUE(screen->keyPressed(finance::kKeyL, true, false, true));
    EXPECT_TRUE(shown("Window_Stocks_DEBUG"));
    EXPECT_EQ(w<gui::List>("List_Stock_DEBUG").getNumberOfItems(), gd->getDebugAI().size());
}

TEST_F(FinanceFixture, EscapeClosesTheFocusedWindowThenShowsTheGameMenu) {
    enterFinance();
    EXPECT_FALSE(screen->keyPressed(finance::kEscape, false, false, false));
    EXPECT_TRUE(shown("Game_MenuPanel")) << "nothing to close: the game menu";
    press("Button_GameMenu_Return");
    press("Button_UpperPanel_Bank");
    screen->sheet()->focusWindow(&w<gui::Window>("Window_Banking"));
    screen->keyPressed(finance::kEscape, false, false, false);
    EXPECT_FALSE(shown("Window_Banking"));
    EXPECT_FALSE(shown("Game_MenuPanel"));
}

TEST_F(FinanceFixture, QuickSaveRunsOnceInTheFrameAfterItIsArmed) {
    enterFinance();
    const std::string save = gd->savePath;
    std::filesystem::remove(save);
    // A save renamed on disk keeps its old name inside; the notices name the file it goes to.
    exec("UPDATE GameInfo SET GameInfo_Data = 'Renamed' WHERE GameInfo_Varible = 'SaveGameName'");
    ASSERT_EQ(gd->getSaveGameName(), "Renamed");
    screen->keyReleased(finance::kF7, false, false);
    screen->keyReleased(finance::kF7, false, false);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(45, std::string("Finance")));
    screen->update();
    EXPECT_FALSE(os::fileExists(save)) << "the frame that armed it does not save";
    screen->update();
    EXPECT_TRUE(os::fileExists(save));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, std::string("Finance")));
    EXPECT_EQ(lastAction(), fake->formatWord(17001, std::string("Finance")));
}

TEST_F(FinanceFixture, SaveAsRefusesANameThatIsNoFileAndShowsWhy) {
    enterFinance();
    press("Button_GameMenu_SaveAs");
    EXPECT_TRUE(shown("Window_SaveGameAs"));
    // The box takes no path characters; a pasted one is refused where the save's path is built.
    type("TextBox_SaveGameAs", "../x");
    EXPECT_EQ(textOf("TextBox_SaveGameAs"), "x");
    w<gui::TextBox>("TextBox_SaveGameAs").setText("../../elsewhere");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Finance");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(shown("Window_SaveGameAs"));
    type("TextBox_SaveGameAs", "Second");
    press("Button_SaveGameAs_Save");
    frames(2);
    EXPECT_EQ(gd->getSaveGameName(), "Second");
    EXPECT_FALSE(shown("Window_SaveGameAs"));
}

// Another game's save is written over only when the player presses Save again on the warning
// about its very name; an empty box is the name "blank" and warned about the same way.
TEST_F(FinanceFixture, ATakenSaveAsNameIsWrittenOverOnlyOnTheSecondPressForIt) {
    enterFinance();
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

TEST_F(FinanceFixture, AFailedSaveIsShownAndTheGameStaysOpen) {
    enterFinance();
    gd->saveOnExit = true;
    // The save folder is gone and a file stands in its place: nothing can be written there.
    const std::string folder = gd->saveFolder();
    os::removeFolderTree(folder, true);
    DataFixture::writeFile(folder.substr(0, folder.size() - 1), "not a folder");
    // A quick save, and the save on the way to the menu: closing the game then would lose it.
    for (const char* button : {"Button_GameMenu_Save", "Button_GameMenu_Return_Menu"}) {
        press(button);
        frames(4);
        EXPECT_EQ(fake->sounds.back(), "Error") << button;
        EXPECT_TRUE(shown("Win_Design_Error")) << button;
        EXPECT_NE(textOf("Label_Win_Design_Error"), fake->formatWord(3686, std::string("Finance"))) << button;
        EXPECT_NE(textOf("Label_Win_Design_Error"), fake->formatWord(45, std::string("Finance"))) << button;
        EXPECT_EQ(number("SELECT COUNT(*) FROM PlayerActions"), 0) << button << ": no saved entry in the action log";
        EXPECT_TRUE(gd->isOpen()) << button;
        EXPECT_TRUE(fake->states.empty()) << button << ": the screen stays";
        EXPECT_EQ(screen->pendingSwitchFrames(), 0) << button;
    }
}

TEST_F(FinanceFixture, AWordWithAStrayBraceShowsAsItIs) {
    enterFinance();
    fake->words[1719] = "Price {";
    press("Button_UpperPanel_Stocks");
    EXPECT_EQ(textOf("Label_Stock_Price"), "Price {");
}

TEST_F(FinanceFixture, ReturnToMenuSavesOnceAndSwitches) {
    enterFinance();
    press("Button_GameMenu_Save");
    press("Button_GameMenu_Return_Menu");
    frames(4);
    EXPECT_FALSE(gd->isOpen()) << "the game is closed";
    ASSERT_FALSE(fake->states.empty());
    EXPECT_EQ(fake->states.back(), "MenuState");
}

TEST_F(FinanceFixture, TheFrameThatSavesForTheMenuEndsThere) {
    enterFinance();
    press("Button_GameMenu_Return_Menu");
    screen->update();
    // Open and unpinned with the pointer left of it, the side panel would close at the frame's end.
    screen->openSidePanel();
    screen->pointerAt(gui::Point(0, 0));
    screen->update();
    EXPECT_FALSE(gd->isOpen()) << "the save for the menu ran";
    EXPECT_TRUE(screen->sidePanelOpen()) << "nothing after the save ran in that frame";
    screen->update();
    EXPECT_FALSE(screen->sidePanelOpen());
}

TEST_F(FinanceFixture, SafeRoomObjectsOpenTheirWindowsWhileNothingCoversTheRoom) {
    enterFinance();
    EXPECT_TRUE(screen->isSceneUnobstructed());
    for (const char* object : finance::kSafeRoomObjects) EXPECT_TRUE(FinanceScreen::highlightable(object));
    EXPECT_FALSE(FinanceScreen::highlightable("SafeWall"));
    screen->clickObject("Finance_Money");
    EXPECT_TRUE(shown("Window_Banking"));
    EXPECT_TRUE(shown("Panel_Banking_LineOfCredit"));
    EXPECT_EQ(fake->sounds.back(), "Money");
    EXPECT_FALSE(screen->isSceneUnobstructed()) << "the banking window covers the room";
    w("Window_Banking").hide();
    screen->clickObject("Teddy");
    EXPECT_EQ(textOf("Label_Teddy"), fake->getWord(371));
    w("Window_Teddy").hide();
    screen->clickObject("Finance_Stocks");
    EXPECT_TRUE(shown("Window_Stocks"));
    EXPECT_GE(w<gui::List>("List_Stock").getNumberOfItems(), 1u);
    w("Window_Stocks").hide();
    // An open unpinned side panel covers the room; a pinned one does not.
    screen->openSidePanel();
    EXPECT_FALSE(screen->isSceneUnobstructed());
    fake->setSidePanelPinned(true);
    EXPECT_TRUE(screen->isSceneUnobstructed());
}

TEST_F(FinanceFixture, TheGunDropsTheOpenedFileNotTheSaveNamedInsideIt) {
    enterFinance();
    // Finance.db renamed from another save still holds that save's name; the gun must not
    // delete that other save and keep this one.
    exec("UPDATE GameInfo SET GameInfo_Data = 'Other' WHERE GameInfo_Varible = 'SaveGameName'");
    ASSERT_EQ(gd->getSaveGameName(), "Other");
    press("Button_GameMenu_SaveAs");
    EXPECT_EQ(textOf("Label_SaveGameAs_Current"), fake->formatWord(3687, std::string("Finance")));
    w("Window_SaveGameAs").hide();
    screen->clickObject("Finance_Gun");
    press("Button_Gun_Yes");
    press("Button_Gun_Yes");
    EXPECT_FALSE(gd->isOpen());
    EXPECT_EQ(fake->pendingDeletion, "Finance");
}

TEST_F(FinanceFixture, TheGunAsksTwiceAndDropsTheSave) {
    enterFinance();
    screen->clickObject("Finance_Gun");
    EXPECT_EQ(textOf("Label_Gun_Sure"), fake->getWord(10896));
    press("Button_Gun_Yes");
    EXPECT_EQ(textOf("Label_Gun_Sure"), fake->getWord(10891));
    press("Button_Gun_No");
    EXPECT_TRUE(gd->phoneJokePending);
    EXPECT_FALSE(shown("Win_Gun"));
    // Opened again it starts from the first question; two Yes close the game unsaved.
    screen->clickObject("Finance_Gun");
    EXPECT_EQ(textOf("Label_Gun_Sure"), fake->getWord(10896));
    press("Button_Gun_Yes");
    press("Button_Gun_Yes");
    EXPECT_FALSE(gd->isOpen());
    EXPECT_EQ(fake->pendingDeletion, "Finance");
    EXPECT_EQ(screen->pendingStateName(), "MenuState");
    // The screen stays for two more frames with the game closed: a click then reaches no
    // game data (without a database every read would end the program).
    for (const char* button : {"Button_UpperPanel_Bank", "Button_Loans", "Button_Bonds", "Button_UpperPanel_Stocks",
                               "Button_Stock_Marques", "Button_Marque_New", "Button_AdjustDividends",
                               "Button_Existing_Bonds_Graph", "Button_StockList_Header_Graph", "Button_Stock_IPO",
                               "Button_IssueMoreShares", "Button_Stock_Holders", "Button_OwnedStocks", "Button_Restructure"})
        press(button);
    screen->clickObject("Finance_Money");
    screen->clickObject("Finance_Stocks");
    EXPECT_FALSE(gd->isOpen());
}

// Another screen closed the game and its return to the menu waits; a hot key in those frames
// brings the finance screen up with no game open: it makes no offers and reads nothing.
TEST_F(FinanceFixture, EnteredWithNoGameOpenItMakesNoOffersAndReadsNothing) {
    enterFinance(1950);
    screen->exit();
    gd->loanOfferMade = gd->bondOfferMade = gd->creditLineOfferMade = false;
    gd->closeDBConnection(false);
    screen->enter();
    EXPECT_FALSE(gd->loanOfferMade || gd->bondOfferMade || gd->creditLineOfferMade);
    ASSERT_NE(screen->sheet(), nullptr);
    // The closed game's year is still the one kept: the music follows it. End starts nothing,
    // also in the years whose End would run the month end (it needs the save).
    for (const int year : {1950, 1905}) {
        SCOPED_TRACE(year);
        gd->currentYear = year;
        fake->musicOn = true;
        frames(1);
        fake->musicOn = false;
        fake->nextTracks.clear();
        screen->keyReleased(finance::kEnd, false, false);
        EXPECT_EQ(screen->pendingStateName(), "");
        frames(3);
        EXPECT_EQ(fake->nextTracks, std::vector<int>{year});
    }
    EXPECT_FALSE(gd->isOpen());
}

// A press acts on what lies under the pointer now: on a widget it is the widget's alone (a
// pinned side panel's button over the gun opens no quit dialog), and a miss opens nothing,
// not the window of the last object clicked (closed with Escape, no click cleared it).
TEST_F(FinanceFixture, APressActsOnlyOnTheObjectUnderThePointerNow) {
    enterFinance();
    fake->video.tutorials = false;
    fake->setSidePanelPinned(true);
    struct Case {
        bool onWidget;
        const char* picked;
        const char* opens;  // null: no window opens
    };
    const Case cases[] = {{false, "Finance_Money", "Window_Banking"}, {false, "", nullptr},
                          {true, "Finance_Gun", nullptr},           {false, "SafeWall", nullptr},
                          {false, "Finance_Gun", "Win_Gun"},        {false, "", nullptr}};
    for (const Case& c : cases) {
        screen->roomPressed(c.onWidget, [&] { return std::string(c.picked); });
        std::vector<std::string> open;
        for (gui::Window* window : screen->sheet()->getWindows())
            if (window->getVisible() && window->getName() != "SidePanel" && window->getName() != "transparentTutorial")
                open.push_back(window->getName());
        EXPECT_EQ(open, c.opens ? std::vector<std::string>{c.opens} : std::vector<std::string>{})
            << c.onWidget << " " << c.picked;
        // Closed as Escape closes it: no press on the screen in between.
        for (const std::string& name : open) w(name).hide();
        EXPECT_TRUE(screen->isSceneUnobstructed());
    }
}

TEST_F(FinanceFixture, GameMenuKeepsOrResetsTheWindowPlaces) {
    enterFinance();
    press("Button_UpperPanel_OpenMenu");
    EXPECT_EQ(textOf("Button_GameMenu_SaveGUI"), fake->getWord(13950));
    press("Button_UpperPanel_OpenMenu");
    EXPECT_FALSE(shown("Game_MenuPanel"));
    press("Button_GameMenu_SaveGUI");
    EXPECT_EQ(lastAction(), fake->getWord(17000));
    EXPECT_EQ(fake->sounds.back(), "Success");
    press("Button_GameMenu_Exit");
    EXPECT_TRUE(screen->quitRequested());
    EXPECT_TRUE(fake->shutdownRequested) << "the program ends after this frame";
    screen->update();
    EXPECT_EQ(fake->states.back(), "pop");
    // Coming back on top of the stack, the screen quits as well.
    screen->exit();
    screen->enter();
    EXPECT_FALSE(screen->quitRequested());
    screen->resume();
    screen->update();
    EXPECT_EQ(fake->states, (std::vector<std::string>{"pop", "pop"}));
}

TEST_F(FinanceFixture, EnterMakesTheSceneBeforeTheSheetAndLoadsTheRoomAfterIt) {
    enterFinance();
    gd->creditLineOffer = CreditLineOffer{"Eastland", 250000, 0, 0.01f, 0, 1500, true};
    press("Button_UpperPanel_OpenMenu");
    screen->keyReleased(finance::kF1, false, false);
    screen->exit();
    std::vector<std::string> steps;
    screen->enter(
        [&] {
            // The members are reset and no sheet is made yet.
            steps.push_back(std::string("scene ") + (screen->sheet() ? "after" : "before") + " the sheet, switch " +
                            std::to_string(screen->pendingSwitchFrames()));
        },
        [&] {
            // The sheet is built; the month's offer text is not written yet.
            steps.push_back(std::string("room ") + (screen->sheet() ? "after" : "before") + " the sheet, offer " +
                            (textOf("Label_Banking_LOC_NewLineOfCredit_Details").empty() ? "not written" : "written"));
        });
    EXPECT_EQ(steps, (std::vector<std::string>{"scene before the sheet, switch 0", "room after the sheet, offer not written"}));
    EXPECT_FALSE(textOf("Label_Banking_LOC_NewLineOfCredit_Details").empty());
}

TEST_F(FinanceFixture, ReturnWithTheFocusedWindowPressesItsButtonAndTheKeypadEnterDoesNot) {
    enterFinance();
    press("Button_GameMenu_SaveAs");
    screen->sheet()->focusWindow(&w<gui::Window>("Window_SaveGameAs"));
    screen->keyPressed(0x9C, false, false, false);
    EXPECT_NE(textOf("Label_Win_Design_Error"), fake->formatWord(45, std::string("Finance")));
    screen->keyPressed(finance::kReturn, false, false, false);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(45, std::string("Finance")));
}

TEST_F(FinanceFixture, TheLitObjectFollowsThePickAndStaysWhenThePickMisses) {
    struct Case {
        const char* lit;
        const char* picked;
        const char* after;
    };
    for (const Case& c : {Case{"", "Finance_Money", "Finance_Money"}, Case{"Finance_Money", "Teddy", "Teddy"},
                          Case{"Finance_Money", "SafeWall", ""}, Case{"Finance_Gun", "", "Finance_Gun"},
                          Case{"", "", ""}, Case{"", "Finance_Stocks", "Finance_Stocks"}})
        EXPECT_EQ(FinanceScreen::litAfterPointerMove(c.lit, c.picked), c.after) << c.lit << " / " << c.picked;
}
