// The tutorial engine and the main tutorial's first pages on the shipped sheets.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "UiFixture.h"
#include "gui/Image.h"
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
            if (!laid.count(frame)) { EXPECT_FALSE(sheet->findWidget(frame)->getVisible()) << c.step << " " << frame; }
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// A layout the player kept from before the sheets let the pointer through the frames'
// window: the widget a page frames still takes the click the page asks for, and the
// frames keep their thin line however large the widget is.
TEST(Tutorial, AFramedWidgetTakesTheClickInAnOlderLayout) {
    gui::testing::SheetLookupGuard guard;
    auto menu = loadSheet("MainMenu.sheet");
    gui::Window* frames = menu->getWindow("transparentTutorial");
    ASSERT_NE(frames, nullptr);
    frames->setPointerPasses(false);
    for (const char* frame : kFrames) dynamic_cast<gui::Image*>(frames->findWidget(frame))->setImageBorder(0);
    TutorialSystem t = tutorialWith(fixtureTable({10000}));
    t.showMenuStep(0, *menu);
    gui::Widget* target = menu->findWidget("Button_UpperPannel_Tutorials");
    const gui::Rect at = target->getScreenRect();
    EXPECT_EQ(menu->hitTest({at.x + at.width / 2, at.y + at.height / 2}), target);
    EXPECT_FLOAT_EQ(dynamic_cast<gui::Image*>(menu->findWidget("Image_Tutorial_HighlightGreen"))->getImageBorder(), 6);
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
    // Step 7: the window's corner on the new-game window's description box, kept on the
    // screen where the box lies too low for it: with the new-game window where the sheet has
    // it, the box is at (142, 580) and the page's 290 would reach 870.
    menu->getWindow("Window_NewGame")->show();
    menu->getWindow("Window_NewGame")->setPosition(40, -300);
    t.showMenuStep(7, *menu);
    EXPECT_EQ(window->getScreenPosition(), menu->findWidget("AboutBox_NewGame")->getScreenPosition());
    EXPECT_FLOAT_EQ(label->getHeight(), 180.0f);
    menu->getWindow("Window_NewGame")->setPosition(132, 64);
    t.showMenuStep(7, *menu);
    EXPECT_EQ(menu->findWidget("AboutBox_NewGame")->getScreenPosition(), gui::Point(142, 580));
    EXPECT_EQ(window->getScreenPosition(), gui::Point(142, 768 - 290));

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

// The showroom's pages: titles in the order the tour presents them, the pages beside a
// window 400 pixels left of it on a sheet wider than 1270 when the window stands right of
// x 400 (else centred, the height kept), and the comparison's frames reaching over the
// type filters.
TEST(Tutorial, ShowroomPagesStandLeftOfTheirWindowsOnAWideSheet) {
    gui::testing::SheetLookupGuard guard;
    auto sheet = loadSheet("ShowroomState.sheet");
    auto words = fixtureTable({9600, 9605, 9607});
    words[18007] = "Showroom {0}";
    TutorialSystem t = tutorialWith(words);
    gui::Window* tutorial = sheet->getWindow("Window_TutorialNormal");
    gui::Window* compare = sheet->getWindow("Window_ModelCompare");
    auto title = [&] { return tutorial->getTitleBarText(); };
    struct Case {
        float sheetWidth, compareX;
        bool left;  // else centred
    };
    for (const Case& c : {Case{1271, 700, true}, Case{1270, 700, false}, Case{1600, 400, false}, Case{1600, 401, true}}) {
        sheet->setSize(c.sheetWidth, 900);
        compare->setPosition(c.compareX, 60);
        tutorial->setPosition(10, 123);
        t.showShowroomStep(7005, *sheet);
        EXPECT_EQ(title(), "Showroom 7");
        const gui::Point at = tutorial->getScreenPosition();
        if (c.left) {
            EXPECT_FLOAT_EQ(at.x, c.compareX - 400) << c.sheetWidth << " " << c.compareX;
            EXPECT_FLOAT_EQ(at.y, 123) << c.sheetWidth;
        } else {
            tutorial->center();
            EXPECT_EQ(tutorial->getScreenPosition(), at) << c.sheetWidth << " " << c.compareX;
        }
        EXPECT_FLOAT_EQ(compare->getScreenPosition().x, c.compareX) << "the reference window stays";
    }
    auto size = [&](const char* name) { return sheet->findWidget(name)->getSize(); };
    const gui::Size company = size("Combo_Mag_Compare_Company");
    EXPECT_EQ(size("Image_Tutorial_HighlightRed"),
              gui::Size(company.width, company.height + size("Combo_Mag_Compare_Type_Top").height + 5));
    EXPECT_EQ(size("Image_Tutorial_HighlightYellow"),
              gui::Size(company.width, size("Combo_Mag_Compare_CompanyBottom").height +
                                           size("Combo_Mag_Compare_TypeBottom").height + 5));
    EXPECT_EQ(sheet->findWidget("Image_Tutorial_HighlightBlue")->getScreenRect(),
              sheet->findWidget("List_Mag_Compare_Vehicles_Bottom")->getScreenRect());

    // Pages without frames leave the frames' window down; step 7007 is the fourth page.
    for (auto [step, shown, body] : {std::tuple{7000, "Showroom 1", 9600}, {7007, "Showroom 4", 9607}}) {
        t.showShowroomStep(step, *sheet);
        EXPECT_EQ(title(), shown);
        EXPECT_EQ(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText"), fixtureWord(body));
        EXPECT_TRUE(tutorial->getVisible());
        EXPECT_FALSE(sheet->getWindow("transparentTutorial")->getVisible()) << step;
        for (const char* frame : kFrames) EXPECT_FALSE(sheet->findWidget(frame)->getVisible()) << step << frame;
    }
    t.showShowroomStep(7008, *sheet);
    EXPECT_FALSE(tutorial->getVisible());
    EXPECT_TRUE(guard.missingNames().empty());
}

// The world map's own placements: left of the vehicle selector on a wide sheet when it
// stands right of x 400; 10 pixels right of the district windows, the districts manager
// moved 25 further left at every show; and the marketing page's frame across the nine
// media buttons.
TEST(Tutorial, WorldMapPagesBesideTheirWindows) {
    auto sheet = loadSheet("WorldMapState.sheet");
    TutorialSystem t = tutorialWith(fixtureTable({10137, 9301, 9404, 9411}));
    gui::Window* tutorial = sheet->getWindow("Window_TutorialNormal");
    gui::Window* selector = sheet->getWindow("Window_FactoryMod_CarSelector");
    sheet->setSize(1280, 1024);
    for (auto [x, left] : {std::pair{401.0f, true}, std::pair{400.0f, false}}) {
        selector->setPosition(x, 48);
        t.showWorldMapStep(203, *sheet);
        const gui::Point at = tutorial->getScreenPosition();
        if (left) {
            EXPECT_FLOAT_EQ(at.x, 1);
            EXPECT_FLOAT_EQ(at.y, 48);
        } else {
            tutorial->center();
            EXPECT_EQ(tutorial->getScreenPosition(), at);
        }
    }
    EXPECT_EQ(tutorial->getTitleBarText(), "Page 35");

    gui::Window* manage = sheet->getWindow("Window_Manage_Custom_Districts");
    manage->setPosition(162, 200);
    for (float expected : {137.0f, 112.0f}) {
        t.showWorldMapStep(5004, *sheet);
        EXPECT_FLOAT_EQ(manage->getScreenPosition().x, expected);
        EXPECT_FLOAT_EQ(tutorial->getScreenPosition().x, expected + manage->getWidth() + 10);
        const float centredY = tutorial->getScreenPosition().y;
        tutorial->center();
        EXPECT_FLOAT_EQ(tutorial->getScreenPosition().y, centredY) << "keeps its centred height";
    }
    gui::Window* info = sheet->getWindow("Window_DistrictInfo");
    t.showWorldMapStep(5011, *sheet);
    EXPECT_EQ(tutorial->getScreenPosition(),
              gui::Point(info->getScreenPosition().x + info->getWidth() + 10, info->getScreenPosition().y));

    t.showWorldMapStep(4001, *sheet);
    const gui::Widget* newspapers = sheet->findWidget("Button_Newspapers");
    EXPECT_EQ(sheet->findWidget("Image_Tutorial_HighlightRed")->getSize(),
              gui::Size((newspapers->getWidth() + 5) * 9, newspapers->getHeight()));
}
