// The tutorial engine and the main tutorial's first pages on the shipped sheets.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "UiFixture.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/SheetLookupGuard.h"
#include "tutorial/TutorialSystem.h"

using namespace uitest;

namespace {

const char* const kFrames[] = {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                               "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"};

std::unordered_map<int, std::string> fixtureTable(std::initializer_list<int> ids) {
    std::unordered_map<int, std::string> table;
    for (int id : ids) table[id] = fixtureWord(id);
    table[18000] = "Page {0}";
    return table;
}

TutorialSystem tutorialWith(std::unordered_map<int, std::string> words, float scale = 1.0f) {
    TutorialSystem t([](const std::string&) { return true; });
    t.setLocalization(std::move(words), "Sans", "Mono", 0, scale);
    return t;
}

std::string textOf(const gui::Sheet& sheet, const char* name) {
    return dynamic_cast<gui::TextUser*>(sheet.findWidget(name))->getText();
}

struct StepCase {
    bool menu;
    int step;
    const char* title;
    int body;
    std::vector<std::pair<const char*, const char*>> frames;  // frame -> target
};

}  // namespace

// Each page: title, body, the window up, and exactly its frames over their widgets.
TEST(Tutorial, EachPageWritesItsTextAndFramesItsWidgets) {
    gui::testing::SheetLookupGuard guard;
    const StepCase cases[] = {
        {true, 0, "Page 1", 10000, {{"Image_Tutorial_HighlightGreen", "Button_UpperPannel_Tutorials"}}},
        {true, 1, "Page 2", 10001,
         {{"Image_Tutorial_HighlightRed", "Button_TutorialStuff_TutorialNormalGo"},
          {"Image_Tutorial_HighlightGreen", "Button_UpperPannel_Tutorials"}}},
        {true, 7, "Page 3", 10025, {{"Image_Tutorial_HighlightRed", "Button_Next_NewGame"}}},
        {false, 2, "Page 4", 10189, {}},
        {false, 600, "Page 5", 10190, {{"Image_Tutorial_HighlightRed", "Button_CityInfo_Select"}}},
    };
    for (const StepCase& c : cases) {
        auto sheet = loadSheet(c.menu ? "MainMenu.sheet" : "NGWorldMap.sheet");
        // The new-game window is open when the menu reaches its page 3.
        if (c.menu && c.step == 7) sheet->getWindow("Window_NewGame")->show();
        TutorialSystem t = tutorialWith(fixtureTable({10000, 10001, 10025, 10189, 10190}));
        if (c.menu) t.showMenuStep(c.step, *sheet);
        else t.showNewGameStep(c.step, *sheet);
        auto* window = sheet->getWindow("Window_TutorialNormal");
        EXPECT_TRUE(window->getVisible()) << c.step;
        EXPECT_EQ(window->getTitleBarText(), c.title);
        EXPECT_EQ(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText"), fixtureWord(c.body));
        EXPECT_EQ(sheet->getWindow("transparentTutorial")->getVisible(), !c.frames.empty()) << c.step;
        std::set<std::string> laid;
        for (auto [frame, target] : c.frames) {
            laid.insert(frame);
            gui::Widget* f = sheet->findWidget(frame);
            gui::Widget* w = sheet->findWidget(target);
            EXPECT_TRUE(f->getVisible()) << c.step << " " << frame;
            EXPECT_EQ(f->getScreenRect(), w->getScreenRect()) << c.step << " " << frame << " over " << target;
        }
        for (const char* frame : kFrames)
            if (!laid.count(frame)) EXPECT_FALSE(sheet->findWidget(frame)->getVisible()) << c.step << " " << frame;
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

TEST(Tutorial, PlacesSizingsAndTakingDown) {
    gui::testing::SheetLookupGuard guard;
    auto menu = loadSheet("MainMenu.sheet");
    std::unordered_map<int, std::string> words = fixtureTable({});
    const std::string body150(150, 'x');
    for (int id : {10000, 10001, 10025, 10189, 10190}) words[id] = body150;
    TutorialSystem t = tutorialWith(words);
    auto* window = menu->getWindow("Window_TutorialNormal");
    auto* label = menu->findWidget("Label_TutorialStuff_TutorialNormalText");

    // Menu sizing: 150 x 1.0 / 15 x 15 + 30; step 1 goes through the common sizing,
    // 150 / 12 x 16 + 80, and leaves the window where step 0 centred it.
    t.showMenuStep(0, *menu);
    EXPECT_FLOAT_EQ(label->getHeight(), 180.0f);
    const gui::Point centred = window->getPosition();
    window->setPosition(centred.x + 0, centred.y);  // step 0 put it here
    t.showMenuStep(1, *menu);
    EXPECT_FLOAT_EQ(label->getHeight(), 280.0f);
    EXPECT_EQ(window->getPosition(), centred);
    // Step 7: the window's corner on the new-game window's description box.
    menu->getWindow("Window_NewGame")->show();
    menu->getWindow("Window_NewGame")->setPosition(40, 30);
    t.showMenuStep(7, *menu);
    EXPECT_EQ(window->getScreenPosition(), menu->findWidget("AboutBox_NewGame")->getScreenPosition());
    EXPECT_FLOAT_EQ(label->getHeight(), 180.0f);

    // A page the menu does not know takes the tutorial down; the voice controls and Go stay.
    t.showMenuStep(2, *menu);
    EXPECT_FALSE(window->getVisible());
    EXPECT_FALSE(menu->getWindow("transparentTutorial")->getVisible());
    for (const char* frame : kFrames) EXPECT_FALSE(menu->findWidget(frame)->getVisible());
    for (const char* control : {"Button_TutorialStuff_TutorialNormal_PlayAudio", "Button_TutorialStuff_TutorialNormalGo",
                                "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio"})
        EXPECT_TRUE(menu->findWidget(control)->getVisible()) << control;
    // A highlight of an unknown page changes nothing.
    t.highlightMenuStep(2, *menu);
    EXPECT_FALSE(menu->getWindow("transparentTutorial")->getVisible());

    // New-game sizing: 150 / 22 x 15 + 30 in the size-12 font; page 4 uses the menu's.
    auto newGame = loadSheet("NGWorldMap.sheet");
    auto* ngLabel = dynamic_cast<gui::TextUser*>(newGame->findWidget("Label_TutorialStuff_TutorialNormalText"));
    t.showNewGameStep(600, *newGame);
    EXPECT_FLOAT_EQ(dynamic_cast<gui::Widget*>(ngLabel)->getHeight(), 150.0f / 22.0f * 15.0f + 30.0f);
    EXPECT_EQ(ngLabel->getTextSegments().front().font, "Sans.12");
    t.showNewGameStep(2, *newGame);
    EXPECT_FLOAT_EQ(dynamic_cast<gui::Widget*>(ngLabel)->getHeight(), 180.0f);
    EXPECT_EQ(ngLabel->getTextSegments().front().font, "Sans.14");
    // The new-game highlight marks the select button whatever the step.
    t.showNewGameStep(-1, *newGame);
    t.highlightNewGameStep(*newGame);
    EXPECT_EQ(newGame->findWidget("Image_Tutorial_HighlightRed")->getScreenRect(),
              newGame->findWidget("Button_CityInfo_Select")->getScreenRect());
    EXPECT_TRUE(guard.missingNames().empty());
}

TEST(Tutorial, TextSizingFontsWordsAndPlacementBeside) {
    auto sheet = loadSheet("MainMenu.sheet");
    // Common sizing counts bytes: 300 bytes at 1.0 give 480; 120 at 1.5 give 320; "" gives 80.
    for (auto [bytes, scale, height] : {std::tuple{300, 1.0f, 480.0f}, {120, 1.5f, 320.0f}, {0, 1.0f, 80.0f}}) {
        TutorialSystem t = tutorialWith({}, scale);
        t.setTutorialText(std::string(static_cast<std::size_t>(bytes), 'a'), *sheet);
        EXPECT_FLOAT_EQ(sheet->findWidget("Label_TutorialStuff_TutorialNormalText")->getHeight(), height);
    }
    // Fonts: size (14 + offset) x scale truncated, then down to s-8; else the unscaled name.
    auto fonts = [](std::set<std::string> known, int offset, float scale) {
        TutorialSystem t([known](const std::string& n) { return known.count(n) != 0; });
        t.setLocalization({}, "Sans", "Mono", offset, scale);
        return t.getFontName(14);
    };
    EXPECT_EQ(fonts({"Sans.14"}, 0, 1.0f), "Sans.14");
    EXPECT_EQ(fonts({"Sans.15", "Sans.16"}, 0, 1.1f), "Sans.15");
    EXPECT_EQ(fonts({"Sans.20"}, 2, 1.25f), "Sans.20");
    EXPECT_EQ(fonts({"Sans.6"}, 0, 1.0f), "Sans.6");     // s - 8
    EXPECT_EQ(fonts({"Sans.5"}, 0, 1.0f), "Sans.14");    // s - 9 is not tried
    EXPECT_EQ(fonts({}, 2, 1.25f), "Sans.16");           // unscaled: 14 + 2

    // Words: a missing id is empty; a second table replaces the first entirely.
    TutorialSystem t = tutorialWith({{1, "one"}});
    EXPECT_EQ(t.getWord(2), "");
    EXPECT_EQ(t.getWord(2), "");
    t.setLocalization({{3, "three"}}, "Sans", "Mono", 0, 1.0f);
    EXPECT_EQ(t.getWord(1), "");
    EXPECT_EQ(t.getWord(3), "three");
    // A title that is no valid pattern shows as itself.
    t.setLocalization({{18000, "Page {1"}, {10000, "x"}}, "Sans", "Mono", 0, 1.0f);
    EXPECT_NO_THROW(t.showMenuStep(0, *sheet));
    EXPECT_EQ(sheet->getWindow("Window_TutorialNormal")->getTitleBarText(), "Page {1");

    // Beside: when the sheet is exactly W + T + 20 wide the tutorial is centred and the
    // window stays; when wider, both stand side by side, 10 apart, centred as a pair.
    auto* tutorial = sheet->getWindow("Window_TutorialNormal");
    auto* about = sheet->getWindow("Window_About");
    about->setPosition(5, 50);
    sheet->setSize(about->getWidth() + tutorial->getWidth() + 20, 768);
    TutorialSystem::placeBesideWindow(*sheet, "Window_About");
    EXPECT_EQ(about->getPosition(), gui::Point(5, 50));
    EXPECT_FLOAT_EQ(tutorial->getPosition().x, (sheet->getWidth() - tutorial->getWidth()) / 2);
    sheet->setSize(1200, 768);
    TutorialSystem::placeBesideWindow(*sheet, "Window_About");
    const float n = about->getWidth() + tutorial->getWidth() + 20;
    EXPECT_FLOAT_EQ(about->getPosition().x, (1200 - n) / 2);
    EXPECT_FLOAT_EQ(tutorial->getPosition().x, about->getPosition().x + about->getWidth() + 10);
    EXPECT_FLOAT_EQ(tutorial->getPosition().y, 50);
}

// A sheet without the tutorial's widgets (an older custom layout): logged, not fatal.
TEST(Tutorial, ASheetWithoutTheTutorialWindowIsNotFatal) {
    const std::string path = ::testing::TempDir() + "no_tutorial.sheet";
    std::ofstream(path) << "<Sheet name=\"Old\" width=\"1024\" height=\"768\"/>\n";
    auto sheet = gui::Sheet::loadFromFile(path);
    TutorialSystem t = tutorialWith(fixtureTable({10000}));
    EXPECT_NO_THROW(t.showMenuStep(0, *sheet));
    EXPECT_NO_THROW(t.highlightNewGameStep(*sheet));
}
