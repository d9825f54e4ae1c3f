// The office's tutorials through its widget tree: each chapter walked from its offer to its
// end, page by page with the words and widgets the page shows; the start window's three
// answers; a chapter's window closed midway; and the main tutorial's pages in the office.
#include "OfficeFixture.h"
#include "data/core/GameData.h"
#include "gui/GUIManager.h"
#include "gui/Window.h"
#include "screens/office/OfficeTutorials.h"
#include "tutorial/OfficeTutorialWords.h"

namespace {

const char* const kFrames[] = {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                               "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"};

// How a page is reached from the one before: the next button, or the player's own move.
struct Move {
    const char* press;  // a widget to click; null for the next button
    int step;           // the page it leads to
    std::string voice;  // the voice it plays; empty for none
};

struct Chapter {
    const char* name;
    const char* opens;  // the click that opens the chapter's window and offers it
    int offerWord;
    int first;
    std::string firstVoice;
    std::vector<Move> moves;
    int lastBody;  // the last page's text
    const char* finished;
};

}  // namespace

class OfficeTutorialsTest : public OfficeFixture {
protected:
    // Leaves the office and comes back, as after another screen; the entry windows closed.
    void reenter() {
        screen->exit();
        screen->enter();
        for (gui::Window* window : screen->sheet()->getWindows())
            if (window->getName() != "SidePanel") window->hide();
    }
    void closeWindow(const char* name) { w<gui::Window>(name).hide(); }
    office::OfficeTutorials& tutorials() { return *screen->tutorials(); }
    void expectPage(int step, const std::string& context) {
        EXPECT_EQ(tutorials().step(), step) << context;
        EXPECT_TRUE(shown("Window_TutorialNormal")) << context;
        const std::string body = textOf("Label_TutorialStuff_TutorialNormalText");
        EXPECT_FALSE(body.empty()) << context;
        EXPECT_EQ(body.find('{'), std::string::npos) << context;
        EXPECT_NE(screen->sheet()->getWindow("Window_TutorialNormal")->getTitleBarText().find(' '), std::string::npos)
            << context;
        // Each laid frame sits over a widget of the page (the lookups are guarded).
        for (const char* frame : kFrames) {
            if (w(frame).getVisible()) {
                EXPECT_GT(w(frame).getWidth(), 0) << context << " " << frame;
            }
        }
    }
};

// Each chapter from its offer to its end: every page shows its words and frames, the voice of
// each page plays, the last move ends the chapter and marks it done in the save.
TEST_F(OfficeTutorialsTest, EachChapterWalksFromItsOfferToItsEnd) {
    const std::vector<Chapter> chapters = {
        {"Mega Manager", "Button_UpperPanel_MegaMenu", officewords::kOfferMegaManager, 1000, "TA_MegaMenu-1.ogg",
         {{nullptr, 1001, "TA_MegaMenu-2.ogg"},
          {nullptr, 1002, "TA_MegaMenu-3.ogg"},
          {"Button_MM_MODBranches", 1003, "TA_MegaMenu-4.ogg"},
          {"Button_MM_MODMarketing", 1004, "TA_MegaMenu-5.ogg"},
          {"Button_MM_Quick", 1005, "TA_MegaMenu-6.ogg"},
          {nullptr, 1006, "TA_MegaMenu-7.ogg"},
          {nullptr, 1007, "TA_MegaMenu-8.ogg"},
          {nullptr, 1008, "TA_MegaMenu-9.ogg"},
          {nullptr, 1009, "TA_MegaMenu-10.ogg"},
          {nullptr, 1010, "TA_MegaMenu-11.ogg"},
          {nullptr, 1011, "TA_MegaMenu-12.ogg"},
          {nullptr, 1012, "TA_MegaMenu-13.ogg"},
          // Next on the last page takes the window down; closing the Mega Manager ends it.
          {nullptr, 1012, ""},
          {"Window_MegaManager", -1, ""}},
         9013, "MegaMenu1"},
        {"benefits", "Button_PhoneMenu_HR", 8978, 21000, "TA_Benefits-1.ogg",
         {{nullptr, 21001, "TA_Benefits-2.ogg"},
          {nullptr, 21002, "TA_Benefits-3.ogg"},
          {nullptr, 21003, "TA_Benefits-4.ogg"},
          {nullptr, 21003, ""},  // waits for the negotiations
          {"Button_HR_Pension_Negotiate", 21004, "TA_Benefits-5.ogg"},
          {nullptr, 21005, "TA_Benefits-6.ogg"},
          {nullptr, 21006, "TA_Benefits-7.ogg"},
          {nullptr, 21007, "TA_Benefits-8.ogg"},
          {nullptr, 21008, "TA_Benefits-9.ogg"},
          {nullptr, 21009, "TA_Benefits-10.ogg"},
          {nullptr, -1, ""}},
         8729, "Benefits1"},
    };
    enterOffice();
    gd->benefits = true;
    for (const Chapter& c : chapters) {
        SCOPED_TRACE(c.name);
        reenter();
        ASSERT_FALSE(gd->getFinishedTutorial(c.finished));
        press(c.opens);
        ASSERT_TRUE(shown("Window_MainTutorial_Start"));
        EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(c.offerWord));
        EXPECT_TRUE(shown("Button_MainTutorial_Start_LeaveMeAlone"));
        press("Button_MainTutorial_Start_Yes");
        EXPECT_FALSE(shown("Window_MainTutorial_Start"));
        EXPECT_EQ(fake->voices.back(), c.firstVoice);
        expectPage(c.first, "first page");
        int lastShown = c.first;
        for (const Move& m : c.moves) {
            const std::string context = std::to_string(lastShown) + " -> " + std::to_string(m.step);
            const size_t voices = fake->voices.size();
            if ((m.step == 1012 && lastShown == 1012) || m.step == -1) {
                EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->getWord(c.lastBody));
            }
            if (m.press && std::string(m.press).rfind("Window_", 0) == 0) closeWindow(m.press);
            else press(m.press ? m.press : "Button_TutorialStuff_TutorialNormalGo");
            EXPECT_EQ(tutorials().step(), m.step) << context;
            if (m.voice.empty()) {
                EXPECT_EQ(fake->voices.size(), voices) << context;
                EXPECT_FALSE(shown("Window_TutorialNormal")) << context;
            } else {
                EXPECT_EQ(fake->voices.back(), m.voice) << context;
                expectPage(m.step, context);
            }
            lastShown = m.step;
        }
        EXPECT_EQ(fake->step, -1);
        EXPECT_FALSE(shown("transparentTutorial"));
        EXPECT_TRUE(gd->getFinishedTutorial(c.finished));
        EXPECT_FALSE(tutorials().active(office::OfficeTutorials::MegaManager));
        EXPECT_FALSE(tutorials().active(office::OfficeTutorials::Benefits));
    }
}

// Automatic production: offered with the factory page, five pages, the last next ends it.
TEST_F(OfficeTutorialsTest, AutomaticProductionRunsItsFivePages) {
    enterOffice();
    tutorials().offerAutoProduction();
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(officewords::kOfferAutoProduction));
    press("Button_MainTutorial_Start_Yes");
    for (int step = 20000; step <= 20004; ++step) {
        expectPage(step, std::to_string(step));
        EXPECT_EQ(fake->voices.back(), "TA_Autoproduction-" + std::to_string(step - 19999) + ".ogg");
        press("Button_TutorialStuff_TutorialNormalGo");
    }
    EXPECT_EQ(tutorials().step(), -1);
    EXPECT_TRUE(gd->getFinishedTutorial("AutoproductionTut1"));
}

// Not now twice, and the third not now means never; never again marks the chapter done.
// An offer left open when its window closes stays, a running chapter ends with its window.
TEST_F(OfficeTutorialsTest, TheStartWindowsAnswersAndClosingTheWindowMidway) {
    enterOffice();
    auto offerAgain = [&] {
        reenter();
        press("Button_UpperPanel_MegaMenu");
    };
    press("Button_UpperPanel_MegaMenu");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    // The offer comes once a visit.
    press("Button_MainTutorial_Start_No");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    EXPECT_FALSE(tutorials().active(office::OfficeTutorials::MegaManager));
    closeWindow("Window_MegaManager");
    press("Button_UpperPanel_MegaMenu");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    offerAgain();
    press("Button_MainTutorial_Start_No");
    EXPECT_FALSE(gd->getFinishedTutorial("MegaMenu1"));
    offerAgain();
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    press("Button_MainTutorial_Start_No");  // the third: never again
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    EXPECT_TRUE(gd->getFinishedTutorial("MegaMenu1"));
    offerAgain();
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));

    // Benefits: the offer stays set while HR closes untaken; taken, closing HR ends it as done.
    gd->benefits = true;
    press("Button_PhoneMenu_HR");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    w<gui::Window>("Window_HR").hide();
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    EXPECT_TRUE(tutorials().active(office::OfficeTutorials::Benefits));
    press("Button_PhoneMenu_HR");  // opened again: no second offer this visit
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    press("Button_MainTutorial_Start_Yes");
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(tutorials().step(), 21001);
    w<gui::Window>("Window_HR").hide();
    EXPECT_EQ(tutorials().step(), -1);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_TRUE(gd->getFinishedTutorial("Benefits1"));

    // Never again on a fresh offer marks it done at once; without the game's benefits no offer.
    reenter();
    gd->benefits = false;
    press("Button_PhoneMenu_HR");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    tutorials().offerAutoProduction();
    press("Button_MainTutorial_Start_LeaveMeAlone");
    EXPECT_TRUE(gd->getFinishedTutorial("AutoproductionTut1"));
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

// An offer left untaken keeps its flag, and the start window's answers act on the first flag
// set: a later offer, of another chapter or of the main tutorial when the tutorials menu
// switches tutorials off and on, replaces it, so its "Yes" starts what it offered.
TEST_F(OfficeTutorialsTest, AnOfferLeftUntakenGivesWayToTheNextOffer) {
    const struct {
        const char* name;
        std::vector<const char*> presses;  // what brings the next offer
        int offerWord;
        int step;  // the page its Yes shows
    } cases[] = {
        {"benefits", {"Button_PhoneMenu_HR"}, officewords::kOfferBenefits, 21000},
        {"main tutorial", {"Button_MenuTutorials_StopTutorial", "Button_MenuTutorials_StartTutorial"}, 10027, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake->video.tutorials = true;
        fake->step = -1;
        if (screen) reenter();
        else enterOffice();
        press("Button_UpperPanel_MegaMenu");
        ASSERT_TRUE(shown("Window_MainTutorial_Start"));
        closeWindow("Window_MegaManager");
        ASSERT_TRUE(tutorials().active(office::OfficeTutorials::MegaManager));
        gd->benefits = true;
        for (const char* p : c.presses) press(p);
        ASSERT_TRUE(shown("Window_MainTutorial_Start"));
        EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(c.offerWord));
        EXPECT_FALSE(tutorials().active(office::OfficeTutorials::MegaManager));
        press("Button_MainTutorial_Start_Yes");
        EXPECT_EQ(tutorials().step(), c.step);
        EXPECT_EQ(fake->step, c.step);
    }
}

// The main tutorial in the office: offered on entry, the door page, the research button's
// frame when the door menu opens, and the pages after the studio's assisted designs.
TEST_F(OfficeTutorialsTest, TheMainTutorialsOfficePages) {
    fake->step = 0;  // the main tutorial not yet answered
    enterOffice();
    // The fixture closes the entry windows; the offer was made without "never".
    EXPECT_EQ(fake->step, -1);
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(10027));
    EXPECT_FALSE(w("Button_MainTutorial_Start_LeaveMeAlone").getVisible());
    w<gui::Window>("Window_MainTutorial_Start").show();
    press("Button_MainTutorial_Start_Yes");
    EXPECT_EQ(fake->voices.back(), "MT_TA-10-6.ogg");
    expectPage(10, "door page");
    EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->getWord(officewords::kMainDoor));
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(tutorials().step(), 11);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_TRUE(tutorials().pulsing());
    press("Button_UpperPanel_Door");
    EXPECT_TRUE(w("Image_Tutorial_HighlightRed").getVisible());
    EXPECT_EQ(w("Image_Tutorial_HighlightRed").getScreenRect(), w("Button_DoorMenu_Research").getScreenRect());
    press("Button_DoorMenu_Research");
    EXPECT_EQ(tutorials().step(), 100);
    EXPECT_EQ(fake->step, 100);

    // Back from the studio with the assisted designs done: the side panel's page, then the
    // research list when the panel slides in, then Yes on the end-turn window moves on to 65.
    fake->step = 114;
    reenter();
    EXPECT_EQ(tutorials().step(), 51);
    EXPECT_EQ(fake->voices.back(), "MT_TA-50-17.ogg");
    screen->openSidePanel();
    EXPECT_EQ(fake->voices.back(), "MT_TA-51-18.ogg");
    EXPECT_EQ(tutorials().step(), 52);
    EXPECT_TRUE(shown("Window_TutorialNormal"));
    EXPECT_EQ(screen->sheet()->getWindow("Window_TutorialNormal")->getTitleBarText(), "Tutorial - page 18");
    // The page frames the research list where the opened panel shows it, and the clock is marked.
    EXPECT_TRUE(w("Image_Tutorial_HighlightGreen").getVisible());
    EXPECT_EQ(w("Image_Tutorial_HighlightGreen").getScreenRect(), w("List_SidePanel_Research").getScreenRect());
    EXPECT_EQ(screen->tutorialMarkLit(), "Clock");
    screen->openEndTurnWindow();
    press("Button_EndTurn_Yes");
    EXPECT_EQ(tutorials().step(), 65);
    EXPECT_EQ(fake->step, 65);

    // Unfinished designs in the studio: the office says so.
    fake->step = 105;
    screen->exit();
    screen->enter();
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(10057));
    EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->getWord(10056));

    // At the last page the player needs a factory and a branch first.
    fake->step = 95;
    screen->exit();
    screen->enter();
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(10002));
    EXPECT_EQ(fake->sounds.back(), "Error");
}

// The room's objects do not answer while a page is up, so each page that sends the player
// on names the top bar's button for it, and that button answers a click with the page up;
// page 19, shown over the End turn window, names that window's Yes.
TEST_F(OfficeTutorialsTest, EachMainPageNamesATopBarButtonThatAnswersWithThePageUp) {
    enterOffice();
    const std::string topBar = " in the top bar";
    const std::string endTurnPage = fake->getWord(officewords::kMainEndTurnWait);
    EXPECT_NE(endTurnPage.find(fake->getWord(327) + " in the " + fake->getWord(325) + " window"), std::string::npos)
        << endTurnPage;
    struct Row {
        int step, wait;
        const char* button;
        int caption;        // the button's caption in the top bar
        const char* opens;  // the window it opens, or null for the world map
    };
    const Row rows[] = {
        {10, 0, "Button_UpperPanel_Door", 84, "Window_DoorMenu"},
        {65, 0, "Button_UpperPanel_Door", 84, "Window_DoorMenu"},
        {66, 2, "Button_UpperPanel_EndTurn", 325, "Window_EndTurnMenu"},
        {75, 3, "Button_UpperPanel_EndTurn", 325, "Window_EndTurnMenu"},
        {76, 0, "Button_UpperPanel_WorldMap", 73, nullptr},
    };
    gui::GUIManagerDesc desc;
    desc.name = "office";
    gui::GUIManager manager(desc);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        reenter();
        manager.setActiveSheet(screen->sheet());
        fake->showOfficeTutorialStep(row.step, screen->sheet(), row.wait);
        ASSERT_TRUE(shown("Window_TutorialNormal"));
        const std::string page = textOf("Label_TutorialStuff_TutorialNormalText");
        EXPECT_NE(page.find(fake->getWord(row.caption) + topBar), std::string::npos) << page;
        EXPECT_EQ(textOf(row.button), fake->getWord(row.caption));
        // The pointer on the button's middle, pressed and let go, with the page still up.
        const gui::Rect r = w(row.button).getScreenRect();
        manager.injectMousePosition(r.x + r.width / 2, r.y + r.height / 2);
        manager.injectMouseButtonDown(gui::MB_Left);
        manager.injectMouseButtonUp(gui::MB_Left);
        if (row.opens)
            EXPECT_TRUE(shown(row.opens));
        else
            EXPECT_EQ(screen->pendingStateName(), "WorldMapState");
    }
}

// The office object each main tutorial page marks in the room: the door steadily on the
// first page, then the door, clock or window pulsing with the page's frames; none on other
// pages or with tutorials off.
TEST_F(OfficeTutorialsTest, EachMainPageMarksItsOfficeObject) {
    fake->step = 0;
    enterOffice();
    EXPECT_EQ(screen->tutorialMarkLit(), "");
    // Starting the main tutorial marks the door at once.
    w<gui::Window>("Window_MainTutorial_Start").show();
    press("Button_MainTutorial_Start_Yes");
    EXPECT_EQ(tutorials().objectMark().object, "Door");
    EXPECT_FALSE(tutorials().objectMark().pulses);
    EXPECT_EQ(screen->tutorialMarkLit(), "Door");

    struct Row {
        int step;  // the tutorial's step as the office is entered
        bool tutorialsOn;
        const char* object;
        bool pulses;
    };
    const Row rows[] = {{10, true, "Door", false},  {11, true, "Door", true},   {52, true, "Clock", true},
                        {77, true, "Window", true}, {12, true, "", false},      {100, true, "", false},
                        {11, false, "", false},     {52, false, "", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.step) + (row.tutorialsOn ? " on" : " off"));
        fake->video.tutorials = true;
        fake->step = row.step;
        reenter();
        ASSERT_EQ(tutorials().step(), row.step);
        fake->video.tutorials = row.tutorialsOn;
        EXPECT_EQ(tutorials().objectMark().object, row.object);
        EXPECT_EQ(tutorials().objectMark().pulses, row.pulses);
        EXPECT_EQ(tutorials().pulsing(), row.pulses);
        // A page whose object fades steps the fade even without frames.
        officeFake().pulses = officeFake().forcedPulses = 0;
        screen->update();
        EXPECT_EQ(officeFake().forcedPulses, row.pulses ? 1 : 0);
        EXPECT_EQ(officeFake().pulses, row.tutorialsOn && !row.pulses ? 1 : 0);
    }

    // A pulsing mark lights with the fade's brighter half, frames up or not; the steady door
    // ignores the fade.
    fake->video.tutorials = true;
    struct Pulse {
        int step;
        bool framed;
        float opacity;
        const char* lit;
    };
    const Pulse pulses[] = {{52, true, 0.65f, "Clock"}, {52, true, 0.3f, "Clock"}, {52, true, 0.25f, ""},
                            {52, false, 0.05f, ""},      {52, false, 0.65f, "Clock"}, {10, true, 0.05f, "Door"}};
    for (const Pulse& p : pulses) {
        SCOPED_TRACE(std::to_string(p.step) + " at " + std::to_string(p.opacity));
        fake->step = p.step;
        reenter();
        for (const char* frame : kFrames) {
            w(frame).setVisible(p.framed && frame == kFrames[1]);
            w(frame).setRelativeOpacity(p.opacity);
        }
        EXPECT_EQ(screen->tutorialMarkLit(), p.lit);
    }
}

// The help menu's switch: switching tutorials on offers the main tutorial at once, and Yes
// shows its first page; switching them off takes the page away.
TEST_F(OfficeTutorialsTest, TheHelpMenuSwitchOffersTheTutorialAndTakesItAway) {
    fake->video.tutorials = false;
    enterOffice();
    press("Button_UpperPannel_Tutorials");
    press("Button_MenuTutorials_StartTutorial");
    EXPECT_TRUE(fake->video.tutorials);
    EXPECT_TRUE(shown("Window_MainTutorial_Start"));
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(10027));
    EXPECT_FALSE(w("Button_MainTutorial_Start_LeaveMeAlone").getVisible());
    EXPECT_FALSE(shown("TutorialPanel"));
    EXPECT_TRUE(w("Button_MenuTutorials_StopTutorial").getVisible());
    press("Button_MainTutorial_Start_Yes");
    expectPage(10, "door page");

    press("Button_UpperPannel_Tutorials");
    press("Button_MenuTutorials_StopTutorial");
    EXPECT_FALSE(fake->video.tutorials);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_FALSE(shown("transparentTutorial"));
    EXPECT_EQ(tutorials().step(), -1);
    EXPECT_EQ(fake->step, -1);
    EXPECT_TRUE(w("Button_MenuTutorials_StartTutorial").getVisible());
}
