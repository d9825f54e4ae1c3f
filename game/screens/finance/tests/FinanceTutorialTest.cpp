// The finance tutorials through the widget tree: each chapter from its offer to its end, by
// the next button and by the player's actions that lead it on; the answers to an offer; the
// placement beside the banking window with worked figures; the tutorials menu, the reports
// button and the voice controls the finance screen shares with the others.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "FinanceFixture.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Window.h"
#include "tutorial/TutorialSystem.h"

namespace {

// A rival listed at 10 with 1,000 shares (10 of them the player's), a player with ten
// million and one marque of its own, and the benefits option on so the bank has pensions.
class FinanceTutorialTest : public FinanceFixture {
protected:
    void SetUp() override {
        FinanceFixture::SetUp();
        fake->video.tutorials = true;
        enterFinance();
        gd->benefits = true;
        exec("UPDATE CompanyList SET FUNDS_ONHAND = 10000000 WHERE ID = 0");
        exec("UPDATE CompanyList SET COMPANY_NAME = 'Rival Works', ACTIVE = 1, STOCKS_PRICE = 10, STOCKS_ISSUED = 1000, "
             "STOCKS_AVALIABLE = 600, STOCKS_SELFOWNED = 300, STOCK_INSTITUTIONAL_SHARES = 90, LOGO = 'BlankLogo.dds', "
             "FUNDS_ONHAND = 500000, BankruptingAction = 0 WHERE ID = 1");
        exec("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, PubliclyOwnedShares, TotalShares, "
             "Eps, Profits, Revenues) VALUES (1, 12, 1899, 10, 1.1, 600, 1000, 0.5, 0, 0)");
        exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 10, 5)");
        gd->yearFactor1_02 = 1.02f;
        gd->yearFactor1_04 = 1.04f;
        ASSERT_TRUE(gd->createNewMarque(0, "Tour Marque", "BlankLogo.dds", 0));
        revisit();
    }
    // Leaves the screen and comes back: a new visit.
    void revisit() {
        screen->exit();
        screen->enter();
    }
    void next() { press("Button_TutorialStuff_TutorialNormalGo"); }
    int step() { return screen->tutorialStep(); }
    bool finished(const char* name) { return gd->getFinishedTutorial(name); }
    // The offer of a tutorial is up with its text; the player accepts it.
    void accept(int offerText) {
        ASSERT_TRUE(shown("Window_MainTutorial_Start"));
        EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(offerText));
        press("Button_MainTutorial_Start_Yes");
        EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    }
    // The page of a step is up: the tutorial at the step, its text in the window, its voice the last.
    void expectPage(int s, int body, const std::string& voice) {
        SCOPED_TRACE("step " + std::to_string(s));
        EXPECT_EQ(step(), s);
        EXPECT_TRUE(shown("Window_TutorialNormal"));
        EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->getWord(body));
        ASSERT_FALSE(fake->voices.empty());
        EXPECT_EQ(fake->voices.back(), voice);
    }
    // Next at a step that waits for the player: the page closes, the step stays.
    void nextWaits(int s) {
        next();
        EXPECT_EQ(step(), s);
        EXPECT_FALSE(shown("Window_TutorialNormal"));
    }
    void selectRow(const std::string& list, const std::string& name) {
        for (gui::ListItem* row : w<gui::List>(list).getItems())
            if (row->getText() == name) {
                w<gui::List>(list).clearSelection();
                return select(list, row->getIndex());
            }
        ADD_FAILURE() << name << " is not listed in " << list;
    }
    // The player's own company in the stock window; it is private, so its row offers the
    // share issue's tour first, which the player declines.
    void showOwnCompany() {
        press("Button_UpperPanel_Stocks");
        select("List_Stock", 0);
        if (shown("Window_MainTutorial_Start")) {
            EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(8991));
            press("Button_MainTutorial_Start_No");
        }
    }
    static std::string clip(const char* stem, int n) { return std::string(stem) + std::to_string(n) + ".ogg"; }
};

}  // namespace

TEST_F(FinanceTutorialTest, EveryWidgetAPageFramesIsOnTheSheet) {
    for (const std::string& name : TutorialSystem::financeStepWidgets())
        EXPECT_NE(screen->sheet()->findWidget(name), nullptr) << name;
}

TEST_F(FinanceTutorialTest, BankingFromItsOfferThroughItsFourSectionsToTheWindowClosing) {
    press("Button_UpperPanel_Bank");
    accept(8992);
    expectPage(8000, 9700, "TA_Banking-1.ogg");
    next();
    expectPage(8001, 9701, "TA_Banking-2.ogg");
    nextWaits(8001);
    // Each section: its button leads in, next runs its pages, and its last page frames the
    // four section buttons again.
    struct Section {
        const char* button;
        int first, last;
    };
    for (const Section& sec : {Section{"Button_LineOfCredit", 8002, 8007}, Section{"Button_Loans", 8008, 8011},
                               Section{"Button_Bonds", 8012, 8016}, Section{"Button_Pension", 8017, 8020}}) {
        press(sec.button);
        for (int s = sec.first; s <= sec.last; ++s) {
            expectPage(s, 9700 + (s - 8000), clip("TA_Banking-", s - 7999));
            if (s < sec.last) next();
        }
        nextWaits(sec.last);
        auto& red = w("Image_Tutorial_HighlightRed");
        EXPECT_TRUE(red.getVisible());
        EXPECT_EQ(red.getScreenPosition(), w("Button_LineOfCredit").getScreenPosition());
        EXPECT_EQ(red.getSize(), w("Button_LineOfCredit").getSize());
        EXPECT_TRUE(w("transparentTutorial").getVisible());
    }
    // No loan or bond offer this month: the tour says so.
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(9721));
    EXPECT_EQ(fake->voices.size(), 21u);
    // Closing the bank ends the tour for good; a voice still speaking pauses.
    fake->voiceExists = true;
    fake->voicePlaying = true;
    w("Window_Banking").hide();
    EXPECT_TRUE(fake->voicePaused);
    EXPECT_FALSE(fake->voicePlaying);
    fake->voiceExists = false;
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(fake->step, -1);
    EXPECT_TRUE(finished("Banking1"));
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    revisit();
    press("Button_UpperPanel_Bank");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

TEST_F(FinanceTutorialTest, GoingPublicEndsOnItsThirdPage) {
    press("Button_UpperPanel_Stocks");
    select("List_Stock", 0);
    press("Button_Stock_IPO");
    accept(8991);
    for (int s = 9000; s <= 9002; ++s) {
        expectPage(s, 9800 + (s - 9000), clip("TA_IPO-", s - 8999));
        if (s < 9002) next();
    }
    EXPECT_EQ(w("Image_Tutorial_HighlightRed").getScreenPosition(), w("Label_Stock_IpoAbout").getScreenPosition());
    next();
    EXPECT_EQ(step(), -1);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_FALSE(w("Image_Tutorial_HighlightRed").getVisible());
    EXPECT_TRUE(finished("IPO1"));
}

TEST_F(FinanceTutorialTest, TheBrokerFollowsThePlayerThroughEveryPanelOfARival) {
    press("Button_UpperPanel_Stocks");
    selectRow("List_Stock", "Rival Works");
    accept(8990);
    // The pages the next button turns, and the player's actions between them.
    struct Move {
        const char* action;  // null: the next button
        int to;
    };
    const Move moves[] = {{nullptr, 10001}, {"List_Stock", 10002}, {nullptr, 10003}, {nullptr, 10004},
                          {"Button_Stock_AI_Marque", 10005}, {nullptr, 10006}, {nullptr, 10007},
                          {"Button_Stock_AI_Holdings", 10008}, {"Button_Stock_AI_Holders", 10009},
                          {"Button_Stock_AI_Buy", 10010}, {nullptr, 10011}, {"Button_Stock_AI_Sell", 10012},
                          {nullptr, 10013}, {nullptr, 10014}, {"Button_Stock_AI_Acquistion", 10015}, {nullptr, 10016},
                          {nullptr, 10017}, {nullptr, 10018}, {"Button_Stock_Merge", 10019}, {nullptr, 10020},
                          {nullptr, 10021}};
    EXPECT_EQ(step(), 10000);
    for (const Move& m : moves) {
        SCOPED_TRACE(m.to);
        if (!m.action) {
            next();
        } else {
            // The page before waits for the player.
            nextWaits(step());
            if (std::string(m.action) == "List_Stock") selectRow("List_Stock", "Rival Works");
            else press(m.action);
        }
        ASSERT_EQ(step(), m.to);
    }
    // The texts skip 9832 and the merger's first page repeats the acquisition's, voice and all.
    EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->getWord(9842));
    std::vector<std::string> voices;
    for (int n = 1; n <= 20; ++n) voices.push_back(clip("TA_Stocks-", n));
    voices.push_back("TA_Stocks-17.ogg");
    voices.push_back("TA_Stocks-21.ogg");
    EXPECT_EQ(fake->voices, voices);
    nextWaits(10021);
    w("Window_Stocks").hide();
    EXPECT_EQ(step(), -1);
    EXPECT_TRUE(finished("Broker1"));
}

TEST_F(FinanceTutorialTest, TheBrokerTellsThePlayerOffTheOwnCompanyAndTakesItsPageDownOnTheWayBack) {
    press("Button_UpperPanel_Stocks");
    selectRow("List_Stock", "Rival Works");
    accept(8990);
    next();
    ASSERT_EQ(step(), 10001);
    // The own company (private) at the page that waits for a rival: told off, the page down,
    // the tour where it was.
    w<gui::List>("List_Stock").clearSelection();
    select("List_Stock", 0);
    EXPECT_TRUE(shown("Window_Warning"));
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(9843));
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_EQ(step(), 10001);
    w("Window_Warning").hide();
    selectRow("List_Stock", "Rival Works");
    ASSERT_EQ(step(), 10002);
    ASSERT_TRUE(shown("Window_TutorialNormal"));
    // The way back to the list takes the broker's page down; the tour goes on.
    press("Button_ReturnToStockMain");
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_EQ(step(), 10002);
    EXPECT_FALSE(finished("Broker1"));
    // A purchase takes the page down as well.
    selectRow("List_Stock", "Rival Works");
    press("Button_Stock_AI_Buy");
    ASSERT_TRUE(shown("Window_TutorialNormal"));
    press("Button_BuyShares_Purchase");
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    // Refusals say how the tour goes on: no shares on the market, none held to sell.
    exec("UPDATE StockHistory SET PubliclyOwnedShares = 0 WHERE CompanyID = 1");
    exec("DELETE FROM StockOwnership WHERE CompanyID = 0");
    selectRow("List_Stock", "Rival Works");
    press("Button_Stock_AI_Buy");
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(1739) + "\n\n" + fake->getWord(9844));
    press("Button_Stock_AI_Sell");
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(14578) + "\n\n" + fake->getWord(9832));
    EXPECT_FALSE(shown("Window_TutorialNormal"));
}

TEST_F(FinanceTutorialTest, DividendsEndOnTheirFifthPage) {
    showOwnCompany();
    press("Button_AdjustDividends");
    accept(8988);
    for (int s = 11000; s <= 11004; ++s) {
        expectPage(s, 9870 + (s - 11000), clip("TA_Dividend-", s - 10999));
        next();
    }
    EXPECT_EQ(step(), -1);
    EXPECT_TRUE(finished("Dividends1"));
}

TEST_F(FinanceTutorialTest, TheMarqueTourFollowsEachMarqueWindowAndBackToTheList) {
    showOwnCompany();
    press("Button_Stock_Marques");
    accept(8987);
    expectPage(12000, 9890, "TA_PMarque-1.ogg");
    next();
    expectPage(12001, 9891, "TA_PMarque-2.ogg");
    // Choosing the company's own row leads on.
    w<gui::List>("List_Marques").clearSelection();
    select("List_Marques", 0);
    expectPage(12002, 9892, "TA_PMarque-3.ogg");
    press("Button_Marque_New");
    expectPage(12003, 9893, "TA_PMarque-4.ogg");
    // Leaving the new marque's window takes its page down; the step stays.
    press("Button_newMarqueCreator_Back");
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_EQ(step(), 12003);
    selectRow("List_Marques", "Tour Marque");
    expectPage(12004, 9894, "TA_PMarque-5.ogg");
    struct Window {
        const char* open;
        int step;
        const char* back;
    };
    for (const Window& win : {Window{"Button_Marque_Spinoff", 12005, "Button_MarqueSpinoff_Back"},
                              Window{"Button_Marque_SellTo", 12008, "Button_MarqueSellToAI_Back"},
                              Window{"Button_Marque_CreateSubsidiary", 12009, "Button_CreateSub_Back"},
                              Window{"Button_Marque_Discontinue", 12010, "Button_MarqueDiscontinue_Back"}}) {
        press(win.open);
        expectPage(win.step, 9890 + (win.step - 12000), clip("TA_PMarque-", win.step - 11999));
        if (win.step == 12005) {
            next();
            expectPage(12006, 9896, "TA_PMarque-7.ogg");
            next();
            expectPage(12007, 9897, "TA_PMarque-8.ogg");
        }
        // Back to the list's page without a voice.
        const std::size_t voices = fake->voices.size();
        press(win.back);
        EXPECT_EQ(step(), 12004);
        EXPECT_EQ(fake->voices.size(), voices);
    }
    w("Window_Stocks").hide();
    EXPECT_EQ(step(), -1);
    EXPECT_TRUE(finished("PMarque1"));
}

TEST_F(FinanceTutorialTest, NextAtTheMarqueListWaitsForTheCompanysOwnRow) {
    showOwnCompany();
    press("Button_Stock_Marques");
    accept(8987);
    next();
    ASSERT_EQ(step(), 12001);
    w<gui::List>("List_Marques").clearSelection();
    nextWaits(12001);
    // The company's row chosen quietly (as when the list opened): next goes on.
    auto& list = w<gui::List>("List_Marques");
    list.setEnabled(false);
    list.selectItem(0);
    list.setEnabled(true);
    next();
    expectPage(12002, 9892, "TA_PMarque-3.ogg");
}

TEST_F(FinanceTutorialTest, TheThirdNoRefusesForGoodAndAPendingOfferClosedRecordsNothing) {
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        press("Button_UpperPanel_Bank");
        ASSERT_TRUE(shown("Window_MainTutorial_Start"));
        press("Button_MainTutorial_Start_No");
        EXPECT_FALSE(shown("Window_MainTutorial_Start"));
        EXPECT_EQ(finished("Banking1"), visit == 3);
        // Not offered again in the same visit.
        w("Window_Banking").hide();
        press("Button_UpperPanel_Bank");
        EXPECT_FALSE(shown("Window_MainTutorial_Start"));
        w("Window_Banking").hide();
        revisit();
    }
    press("Button_UpperPanel_Bank");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));

    // A pending offer withdrawn by closing its window is made again on the next visit.
    showOwnCompany();
    press("Button_AdjustDividends");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    w("Window_Stocks").hide();
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    EXPECT_FALSE(finished("Dividends1"));
    // Leaving the screen with an offer up ends that tutorial for good.
    revisit();
    showOwnCompany();
    press("Button_AdjustDividends");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    revisit();
    EXPECT_TRUE(finished("Dividends1"));
}

TEST_F(FinanceTutorialTest, NoOfferWhileTutorialsAreOffOrAnotherTutorialRuns) {
    fake->video.tutorials = false;
    press("Button_UpperPanel_Bank");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    w("Window_Banking").hide();
    revisit();
    fake->video.tutorials = true;
    fake->step = 52;
    press("Button_UpperPanel_Bank");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

TEST_F(FinanceTutorialTest, TheTutorialWindowStandsBesideTheBankWhenBothFit) {
    auto& bank = w<gui::Window>("Window_Banking");
    auto& tutorial = w<gui::Window>("Window_TutorialNormal");
    bank.setSize(gui::Size(600, bank.getHeight()));
    bank.setPosition(50, 40);
    // 600 + 400 + 20 = 1020 on a sheet 1024 wide: the bank at x 2, the tutorial 10 right of it.
    tutorial.setSize(gui::Size(400, tutorial.getHeight()));
    TutorialSystem::placeBesideBankingWindow(*screen->sheet());
    EXPECT_EQ(bank.getPosition(), gui::Point(2, 40));
    EXPECT_EQ(tutorial.getPosition(), gui::Point(612, 40));
    EXPECT_TRUE(tutorial.getVisible());
    // 600 + 404 + 20 = 1024, not narrower than the sheet: the tutorial centred, the bank kept.
    tutorial.setSize(gui::Size(404, tutorial.getHeight()));
    TutorialSystem::placeBesideBankingWindow(*screen->sheet());
    EXPECT_EQ(bank.getPosition(), gui::Point(2, 40));
    EXPECT_EQ(tutorial.getPosition().x, 310);
}

TEST_F(FinanceTutorialTest, FramesSizedFromOtherWidgets) {
    press("Button_UpperPanel_Stocks");
    TutorialSystem& t = fake->tutorial;
    gui::Sheet& sh = *screen->sheet();
    // Eight button heights tall over the rival's buttons.
    w("Button_Stock_AI_Marque").setSize(gui::Size(120, 25));
    t.highlightFinancialStep(10004, sh);
    EXPECT_EQ(w("Image_Tutorial_HighlightRed").getSize(), gui::Size(120, 200));
    // Both sale check boxes with 20 between them, as wide as the first with its label.
    w("CheckBox_MarqueSellToAI_Factories").setSize(gui::Size(20, 18));
    w("Label_MarqueSellToAI_Factories").setSize(gui::Size(150, 22));
    w("CheckBox_MarqueSellToAI_Branches").setSize(gui::Size(20, 16));
    t.highlightFinancialStep(12008, sh);
    EXPECT_EQ(w("Image_Tutorial_HighlightRed").getSize(), gui::Size(170, 54));
    // The loan's interest frame: 10 short of the interest and payment labels together.
    w("Label_Banking_Loans_Interest").setSize(gui::Size(90, 30));
    w("Label_Banking_Loans_MonthlyPayment").setSize(gui::Size(90, 25));
    t.highlightFinancialStep(8010, sh);
    EXPECT_EQ(w("Image_Tutorial_HighlightGreen").getSize(), gui::Size(90, 45));
    // A page without frames and an unknown step leave the frames as they are.
    w("Image_Tutorial_HighlightRed").hide();
    for (int s : {8002, 10008, 12005, -1}) t.highlightFinancialStep(s, sh);
    EXPECT_FALSE(w("Image_Tutorial_HighlightRed").getVisible());
    // Showing an unknown step takes the tutorial down.
    t.showFinancialStep(10000, sh);
    EXPECT_TRUE(shown("Window_TutorialNormal"));
    EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->getWord(9820));
    for (int s : {-1, 10022, 11005, 12011}) {
        t.showFinancialStep(s, sh);
        EXPECT_FALSE(shown("Window_TutorialNormal")) << s;
    }
}

TEST_F(FinanceTutorialTest, TutorialsMenuHotKeysSwitchAndReports) {
    press("Button_UpperPannel_Tutorials");
    ASSERT_TRUE(shown("TutorialPanel"));
    press("Button_Tutorial_HotKeys");
    EXPECT_TRUE(shown("Window_HotKeys"));
    EXPECT_FALSE(shown("TutorialPanel"));
    // Switching tutorials on offers nothing at once on this screen.
    fake->video.tutorials = false;
    press("Button_UpperPannel_Tutorials");
    press("Button_MenuTutorials_StartTutorial");
    EXPECT_TRUE(fake->video.tutorials);
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    // A tutorial step running stays through switching tutorials off and on.
    fake->step = 8003;
    press("Button_UpperPannel_Tutorials");
    press("Button_MenuTutorials_StopTutorial");
    EXPECT_FALSE(fake->video.tutorials);
    EXPECT_EQ(fake->step, 8003);
    press("Button_UpperPannel_Tutorials");
    press("Button_MenuTutorials_StartTutorial");
    EXPECT_EQ(fake->step, 8003);
    fake->step = -1;
    // The month's report pages are written: report window A shows the simple report.
    ASSERT_TRUE(gd->checkReportsTurnLock());
    press("Button_UpperPanel_Reports");
    EXPECT_TRUE(shown("Window_WebBrowser_ReportsA"));
    ASSERT_FALSE(fake->loaded.empty());
    EXPECT_EQ(fake->loaded.back().first, 2);
    EXPECT_NE(fake->loaded.back().second.find("/simplyMonthlyReport.html"), std::string::npos);
    // A save's folder name goes into the address percent-encoded: its "#" starts no fragment.
    const std::string folder = gd->reportFolder;
    const std::string renamed = folder.substr(0, folder.find_last_of('/', folder.size() - 2) + 1) + "Two #2 Words/";
    std::filesystem::create_directories(renamed);
    std::filesystem::copy_file(folder + "turn.lock", renamed + "turn.lock", std::filesystem::copy_options::overwrite_existing);
    gd->reportFolder = renamed;
    press("Button_UpperPanel_Reports");
    EXPECT_NE(fake->loaded.back().second.find("Two%20%232%20Words/simplyMonthlyReport.html"), std::string::npos)
        << fake->loaded.back().second;
    gd->reportFolder = folder;
    // Before they are, a warning.
    std::remove((gd->reportFolder + "turn.lock").c_str());
    press("Button_UpperPanel_Reports");
    EXPECT_TRUE(shown("Window_Warning"));
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(48));
    EXPECT_EQ(fake->sounds.back(), "Error");
    // Closing report window B leaves the local video tutorials page in it.
    w("Window_WebBrowser_ReportsB").show();
    w("Window_WebBrowser_ReportsB").hide();
    ASSERT_FALSE(fake->loaded.empty());
    EXPECT_EQ(fake->loaded.back(), std::make_pair(3, fake->sitesPath() + "/VideoTutorials.html"));
}

TEST_F(FinanceTutorialTest, VoiceControlsPlayStopAndKeepTheAutoPlayChoice) {
    fake->voiceExists = true;
    press("Button_UpperPanel_Bank");
    accept(8992);
    EXPECT_TRUE(fake->voicePlaying);
    press("Button_TutorialStuff_TutorialNormal_PlayAudio");
    EXPECT_FALSE(fake->voicePlaying);
    press("Button_TutorialStuff_TutorialNormal_PlayAudio");
    EXPECT_TRUE(fake->voicePlaying);
    w<gui::CheckBox>("CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(false);
    EXPECT_FALSE(fake->autoPlay);
    EXPECT_FALSE(fake->voicePlaying);
    // The next page's voice waits for the play button.
    next();
    EXPECT_EQ(fake->voices.back(), "TA_Banking-2.ogg");
    EXPECT_FALSE(fake->voicePlaying);
}
