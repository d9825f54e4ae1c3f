// The menu screens' words as a player meets them: every text follows the language, the
// windows that were empty say what they are for, and the tutorial offer's answers.
#include <regex>
#include <set>

#include "MenuFixture.h"
#include "gui/Window.h"

using namespace menu;

namespace {

// Every visible text of a sheet (window titles included) with its widget's name.
void visibleTexts(const gui::Widget& w, std::vector<std::pair<std::string, std::string>>& out) {
    if (!w.getVisible()) return;
    if (auto* t = dynamic_cast<const gui::TextUser*>(&w))
        if (!t->getText().empty()) out.emplace_back(w.getName(), t->getText());
    if (auto* win = dynamic_cast<const gui::Window*>(&w))
        if (!win->getTitleBarText().empty()) out.emplace_back("title of " + w.getName(), win->getTitleBarText());
    for (const gui::Widget* child : w.getChildren()) visibleTexts(*child, out);
}

// A language in which every word reads "«id»", its placeholders kept.
std::map<int, std::string> fixtureLanguage(const std::map<int, std::string>& english) {
    static const std::regex field(R"(\{\d+(:[^}]*)?\})");
    std::map<int, std::string> words;
    for (const auto& [id, text] : english) {
        std::string marked = "\xC2\xAB" + std::to_string(id) + "\xC2\xBB";
        for (std::sregex_iterator it(text.begin(), text.end(), field), end; it != end; ++it) marked += " " + it->str();
        words[id] = marked;
    }
    return words;
}

}  // namespace

// With the second language, no English word is left on the menu, its new-game window,
// its settings window or the new-game screen.
TEST_F(MenuFixture, TheFixtureLanguageChangesEveryVisibleText) {
    fake->words = fixtureLanguage(fake->words);
    // Signs, the map's name, the language's own name and settings values.
    const std::set<std::string> signs = {"?", "OpenGL", "DirectX 9", "No", "Yes", "32", "Tiny", "English"};
    static const std::regex value(R"([-+0-9 .,:%$/x]*)");  // numbers, signs and resolutions
    auto check = [&](const gui::Sheet& sheet, const std::string& where) {
        std::vector<std::pair<std::string, std::string>> texts;
        visibleTexts(sheet, texts);
        for (const auto& [widget, text] : texts) {
            if (signs.count(text) || std::regex_match(text, value) || widget.rfind("Label_Settings_Units_", 0) == 0 ||
                widget == "Label_Version")
                continue;
            EXPECT_NE(text.find("\xC2\xAB"), std::string::npos) << where << ": " << widget << " shows '" << text << "'";
        }
    };
    enterMenu();
    check(*menuScreen->sheet(), "menu");
    click("Button_NewGame");
    check(*menuScreen->sheet(), "new-game window");
    for (const char* panel : {"Button_NewGameAdvance", "Button_NewGameAdvanceTwo", "Button_NewGameAdvanceSkills"}) {
        click(panel);
        check(*menuScreen->sheet(), panel);
    }
    w("Window_NewGame").hide();
    click("Button_Settings");
    check(*menuScreen->sheet(), "settings window");
}

// The windows that showed nothing: the settings-saved window, About and the tutorial offer.
TEST_F(MenuFixture, TheSavedSettingsAboutAndTutorialOfferWindowsSayWhatTheyAreFor) {
    writeFile(user + "Settings/localSelected", "");
    fake->video.tutorials = true;
    enterMenu();
    for (int i = 0; i < 251; ++i) menuScreen->update();
    ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_MainTutorial_Start").getText(), fake->words.at(10027));
    EXPECT_EQ(w<gui::Window>("Window_MainTutorial_Start").getTitleBarText(), fake->words.at(10028));
    EXPECT_EQ(w<gui::TextUser>("Button_MainTutorial_Start_Yes").getText(), fake->words.at(67));

    click("Button_About");
    EXPECT_EQ(w<gui::TextUser>("Label_Window_About_About").getText(), fake->words.at(33));
    click("Button_Settings");
    click("Button_Save_VideoSettings");
    ASSERT_TRUE(w("Window_SettingsChanged").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Window_SettingsChanged").getText(), fake->words.at(31));
    EXPECT_EQ(w<gui::Window>("Window_SettingsChanged").getTitleBarText(), fake->words.at(30));
}

// "Yes" opens the tutorial's first page over the help button; Continue leads to the
// second. "No" ends the lesson only: the tutorials stay on, the help menu still offers to
// stop them, and the next start makes the offer again.
TEST_F(MenuFixture, TheTutorialOfferYesShowsThePageAndNoEndsTheLessonOnly) {
    writeFile(user + "Settings/localSelected", "");
    fake->video.tutorials = true;
    enterMenu();
    for (int i = 0; i < 251; ++i) menuScreen->update();
    click("Button_MainTutorial_Start_Yes");
    EXPECT_TRUE(w("Window_TutorialNormal").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_TutorialStuff_TutorialNormalText").getText(), fake->words.at(10000));
    EXPECT_TRUE(w("Image_Tutorial_HighlightGreen").getVisible());
    EXPECT_EQ(w("Image_Tutorial_HighlightGreen").getScreenRect(), w("Button_UpperPannel_Tutorials").getScreenRect());
    click("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(w<gui::TextUser>("Label_TutorialStuff_TutorialNormalText").getText(), fake->words.at(10001));
    EXPECT_EQ(w("Image_Tutorial_HighlightRed").getScreenRect(),
              w("Button_TutorialStuff_TutorialNormalGo").getScreenRect());

    menuScreen->exit();
    enterMenu();
    for (int i = 0; i < 251; ++i) menuScreen->update();
    ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
    click("Button_MainTutorial_Start_No");
    EXPECT_TRUE(fake->video.tutorials);
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(fake->step, -1);
    EXPECT_TRUE(w("Button_MenuTutorials_StopTutorial").getVisible());
    EXPECT_FALSE(w("Button_MenuTutorials_StartTutorial").getVisible());
    // With the tutorials still on, the next entry offers the lesson again.
    menuScreen->exit();
    enterMenu();
    for (int i = 0; i < 251; ++i) menuScreen->update();
    EXPECT_TRUE(w("Window_MainTutorial_Start").getVisible());
}
