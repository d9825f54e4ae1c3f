// The racing tutorial: offered by the set-up button, walked page by page with its voice clips
// and the frames on the open set-up panel, ended when the set-up window closes; refused.
#include <gtest/gtest.h>

#include "RacingFixture.h"
#include "gui/CheckBox.h"
#include "gui/Window.h"

namespace {

const char* const kFrames[4] = {"Image_Tutorial_HighlightRed", "Image_Tutorial_HighlightYellow",
                                "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"};

class RacingTutorial : public RacingFixture {
protected:
    void enterWithTutorial() {
        fake->video.tutorials = true;
        enterRacing();
        screen->setTutorialPages([this](int step, gui::Sheet& sheet) { fake->tutorial.showRacingStep(step, sheet); },
                                 [this](int step, gui::Sheet& sheet) { fake->tutorial.highlightRacingStep(step, sheet); });
    }
    // The frames shown, as colour letters, and whether each lies on its widget.
    std::string frames() {
        std::string out;
        for (int f = 0; f < 4; ++f)
            if (shown(kFrames[f])) out += "RYGB"[f];
        return out;
    }
    bool covers(const char* frame, const std::string& target) {
        const gui::Point at = w(frame).getScreenPosition(), want = w(target).getScreenPosition();
        return at.x == want.x && at.y == want.y;
    }
};

}  // namespace

TEST_F(RacingTutorial, IsWalkedFromTheOfferToItsEndOnTheEnginePanel) {
    enterWithTutorial();
    press("Button_UpperPanel_Setup");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->getWord(8994));
    choose("List_Setup_RacingSeries", "Engine Trophy");
    press("Button_MainTutorial_Start_Yes");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
    EXPECT_EQ(fake->tutorialStep(), 6000);
    // Each page: its text, its title number and the frames on the engine panel's widgets.
    const struct {
        int step;
        const char* frames;
        const char* red;
        const char* yellow;
        const char* green;
        const char* blue;
    } pages[] = {
        {6000, "", nullptr, nullptr, nullptr, nullptr},
        {6001, "", nullptr, nullptr, nullptr, nullptr},
        {6002, "RY", "Button_Setuo_SelectSeries_Graph", "Combo_Setup_Filter_Location", nullptr, nullptr},
        {6003, "GB", nullptr, nullptr, "Label_Location", "List_Setup_RacingSeries"},
        {6004, "RYGB", "Button_Racing_View_Competitors", "Button_Racing_View_Results", "Button_Racing_View_Champs",
         "Panel_SetUp_Engine"},
        {6005, "RYB", "Label_AdjustRacingEngine_Numbers_CurrentBudget", "Label_AdjustRacingEngine_Numbers_Budget", nullptr,
         "HScrollBar_AdjustRacingEngine_Numbers"},
        {6006, "RYB", "CheckBox_AdjustRacingEngineFundingLock", "Label_Setup_Engine_EngineRatingHeader", nullptr,
         "Button_Setup_Engine_SelectEngine"},
        {6007, "YG", nullptr, "Label_Setup_Engine_SelectedEngineHeader", "TextBox_Setup_Engine_RaceTeamName_Name", nullptr},
        {6008, "R", "Button_AdjustRacingEngine_TeamOverview", nullptr, nullptr, nullptr},
        {6009, "", nullptr, nullptr, nullptr, nullptr},
        {6010, "", nullptr, nullptr, nullptr, nullptr},
        {6011, "RY", "Button_Setup_Engine_Setup", "Button_Setup_Engine_Stop", nullptr, nullptr},
        {6012, "", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.step);
        EXPECT_EQ(screen->racingTutorialStep(), p.step);
        EXPECT_TRUE(shown("Window_TutorialNormal"));
        EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->getWord(9500 + p.step - 6000));
        EXPECT_EQ(w<gui::Window>("Window_TutorialNormal").getTitleBarText(), "Tour - page " + std::to_string(p.step - 5999));
        EXPECT_EQ(frames(), p.frames);
        EXPECT_EQ(shown("transparentTutorial"), *p.frames != 0);
        const char* targets[4] = {p.red, p.yellow, p.green, p.blue};
        for (int f = 0; f < 4; ++f)
            if (targets[f]) { EXPECT_TRUE(covers(kFrames[f], targets[f])) << kFrames[f] << " on " << targets[f]; }
        press("Button_TutorialStuff_TutorialNormalGo");
    }
    // The four filters lie in one column, which the yellow frame of 6002 spans: 285 x (200 - 50 + 26).
    fake->tutorial.highlightRacingStep(6002, *screen->sheet());
    EXPECT_EQ(w("Image_Tutorial_HighlightYellow").getWidth(), 285);
    EXPECT_EQ(w("Image_Tutorial_HighlightYellow").getHeight(), 176);
    // The facts beside the list: 64 + 5 + 261 wide, from the name (0) down to the teams (264 + 24).
    fake->tutorial.highlightRacingStep(6003, *screen->sheet());
    EXPECT_EQ(w("Image_Tutorial_HighlightGreen").getWidth(), 330);
    EXPECT_EQ(w("Image_Tutorial_HighlightGreen").getHeight(), 288);
    // The engine panel's rating frame takes both labels whole: 200 + 140.
    fake->tutorial.highlightRacingStep(6006, *screen->sheet());
    EXPECT_EQ(w("Image_Tutorial_HighlightYellow").getWidth(), 340);
    // Go on the last page only closes it; the clips follow the pages, the eighth twice.
    EXPECT_EQ(screen->racingTutorialStep(), 6012);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_EQ(fake->voices,
              (std::vector<std::string>{"TA_Racing-1.ogg", "TA_Racing-2.ogg", "TA_Racing-3.ogg", "TA_Racing-4.ogg",
                                        "TA_Racing-5.ogg", "TA_Racing-6.ogg", "TA_Racing-7.ogg", "TA_Racing-8.ogg",
                                        "TA_Racing-8.ogg", "TA_Racing-9.ogg", "TA_Racing-10.ogg", "TA_Racing-11.ogg",
                                        "TA_Racing-12.ogg"}));
    // Closing the set-up window ends the tutorial for this save; it is not offered again.
    w("Racing_Setup").hide();
    EXPECT_EQ(fake->tutorialStep(), -1);
    EXPECT_EQ(frames(), "");
    EXPECT_TRUE(gd->getFinishedTutorial("Racing1"));
    press("Button_UpperPanel_Setup");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

TEST_F(RacingTutorial, FramesFallOnTheOpenPanelAndTheFundingPanelBorrowsTheVehiclePicker) {
    enterWithTutorial();
    press("Button_UpperPanel_Setup");
    gui::Sheet& sheet = *screen->sheet();
    // The vehicle panel open; then none, which means the funding panel.
    w("Panel_SetUp_Engine").hide();
    w("Panel_SetUp_Car").show();
    w("Panel_SetUp_Funding").hide();
    fake->tutorial.highlightRacingStep(6004, sheet);
    EXPECT_TRUE(covers("Image_Tutorial_HighlightBlue", "Panel_SetUp_Car"));
    w("Panel_SetUp_Car").hide();
    fake->tutorial.showRacingStep(6007, sheet);
    EXPECT_EQ(frames(), "G");
    EXPECT_TRUE(covers("Image_Tutorial_HighlightGreen", "TextBox_Setup_Funding_RaceTeamName_Name"));
    fake->tutorial.showRacingStep(6006, sheet);
    EXPECT_TRUE(covers("Image_Tutorial_HighlightBlue", "Button_Setup_Cars_SelectCar"));
    // Funding's rating frame is 10 narrower: 200 + 140 - 10.
    EXPECT_EQ(w("Image_Tutorial_HighlightYellow").getWidth(), 330);
    fake->tutorial.showRacingStep(6011, sheet);
    EXPECT_TRUE(covers("Image_Tutorial_HighlightRed", "Button_Setup_Funding_Setup"));
    // A step outside the tour takes everything down.
    fake->tutorial.showRacingStep(6013, sheet);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_EQ(frames(), "");
}

TEST_F(RacingTutorial, TheThirdRefusalEndsTheOffersForTheSave) {
    enterWithTutorial();
    for (int refusal = 1; refusal <= 3; ++refusal) {
        press("Button_UpperPanel_Setup");
        ASSERT_TRUE(shown("Window_MainTutorial_Start")) << refusal;
        press("Button_MainTutorial_Start_No");
        EXPECT_FALSE(shown("Window_MainTutorial_Start"));
        EXPECT_EQ(gd->getFinishedTutorial("Racing1"), refusal == 3) << refusal;
        // Once a visit: the set-up button offers again only after the screen is entered anew.
        press("Button_UpperPanel_Setup");
        EXPECT_FALSE(shown("Window_MainTutorial_Start"));
        screen->exit();
        screen->enter();
    }
    press("Button_UpperPanel_Setup");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

TEST_F(RacingTutorial, ClosingTheSetUpWindowPausesAPageStillSpeaking) {
    enterWithTutorial();
    fake->voiceExists = true;
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Engine Trophy");
    w<gui::CheckBox>("CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(true);
    press("Button_MainTutorial_Start_Yes");
    ASSERT_TRUE(fake->voicePlaying);
    w("Racing_Setup").hide();
    EXPECT_FALSE(fake->voicePlaying);
    EXPECT_TRUE(fake->voicePaused);
    EXPECT_TRUE(gd->getFinishedTutorial("Racing1"));
}

TEST_F(RacingTutorial, ReturnTurnsOnePage) {
    enterWithTutorial();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Engine Trophy");
    press("Button_MainTutorial_Start_Yes");
    ASSERT_EQ(fake->tutorialStep(), 6000);
    screen->sheet()->focusWindow(&w<gui::Window>("Window_TutorialNormal"));
    EXPECT_FALSE(screen->keyPressed(racing::kReturn, false, false));
    EXPECT_EQ(screen->racingTutorialStep(), 6001);
}
