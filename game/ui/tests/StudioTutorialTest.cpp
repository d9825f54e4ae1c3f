// The design studio's tutorial pages on the shipped studio sheet: titles, texts, where
// the window goes, and the frames laid over the widgets a page talks about.
#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/SheetLookupGuard.h"
#include "tutorial/TutorialSystem.h"

using namespace uitest;

namespace {

const char* const kFrames[] = {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                               "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"};

TutorialSystem studioTutorial(float scale = 1.0f) {
    std::unordered_map<int, std::string> words;
    for (int id : {10050, 10052, 8555, 8600, 8602, 8614, 8633, 8564}) words[id] = fixtureWord(id);
    words[18000] = "Page {0}";
    words[18015] = "Chassis {0}";
    words[18016] = "Vehicle {0}";
    words[18017] = "Contracts {0}";
    TutorialSystem t([](const std::string&) { return true; });
    t.setLocalization(std::move(words), "Sans", "Mono", 0, scale);
    return t;
}

std::string textOf(const gui::Sheet& sheet, const char* name) {
    return dynamic_cast<gui::TextUser*>(sheet.findWidget(name))->getText();
}

// Moves a widget so that its screen position's y is the given one.
void putAtScreenY(gui::Widget& w, float y) {
    w.setPosition(w.getPosition().x, w.getPosition().y + y - w.getScreenPosition().y);
}

enum class Where { Hidden, Centred, Beside };

struct PageCase {
    int step;
    const char* title;
    int body;
    Where where;
    const char* besideWindow;
    std::vector<std::pair<const char*, const char*>> frames;  // frame -> target
};

}  // namespace

TEST(StudioTutorial, EachPageTitlesPlacesAndFramesItsWidgets) {
    gui::testing::SheetLookupGuard guard;
    const PageCase cases[] = {
        {100, "Page 7", 10050, Where::Centred, nullptr, {{"Image_Tutorial_HighlightRed", "Button_UpperPanel_Design"}}},
        {101, "Page 8", 10052, Where::Centred, nullptr, {{"Image_Tutorial_HighlightRed", "Button_Design_Chassis"}}},
        // A page without a window only lays its frame.
        {106, nullptr, 0, Where::Hidden, nullptr, {{"Image_Tutorial_HighlightRed", "Button_Design_Engine"}}},
        {15005, "Chassis 6", 8555, Where::Centred, nullptr,
         {{"Image_Tutorial_HighlightRed", "Button_Design_Chassis_Frame"},
          {"Image_Tutorial_HighlightYellow", "Button_Design_Chassis_Suspension"},
          {"Image_Tutorial_HighlightGreen", "Button_Design_Chassis_Design"},
          {"Image_Tutorial_HighlightBlue", "Button_Design_Chassis_Components"}}},
        {16000, "Vehicle 1", 8600, Where::Beside, "Win_Design_Start_Auto", {}},
        {16002, "Vehicle 3", 8602, Where::Beside, "Win_Design_Start_Auto",
         {{"Image_Tutorial_HighlightRed", "Button_Design_Start_Auto_Chassis"},
          {"Image_Tutorial_HighlightYellow", "Button_Design_Start_Auto_Engine"},
          {"Image_Tutorial_HighlightGreen", "Button_Design_Start_Auto_Gearbox"}}},
        // The last page asks for frames and has none.
        {16014, "Vehicle 15", 8614, Where::Beside, "Win_BuildComponentMenu", {}},
        // The trading window is too wide for the tutorial beside it: centred instead.
        {17003, "Contracts 3", 8633, Where::Centred, nullptr, {}},
        // No page: the tutorial comes down.
        {-1, nullptr, 0, Where::Hidden, nullptr, {}},
        {151, nullptr, 0, Where::Hidden, nullptr, {}},
    };
    for (const PageCase& c : cases) {
        auto sheet = loadSheet("RnDState.sheet");
        TutorialSystem t = studioTutorial();
        t.showRnDStep(c.step, *sheet);
        auto* window = sheet->getWindow("Window_TutorialNormal");
        EXPECT_EQ(window->getVisible(), c.where != Where::Hidden) << c.step;
        if (c.title) {
            EXPECT_EQ(window->getTitleBarText(), c.title);
            EXPECT_EQ(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText"), fixtureWord(c.body));
        }
        if (c.where == Where::Centred) {
            EXPECT_FLOAT_EQ(window->getPosition().x, (1024.0f - window->getWidth()) / 2.0f) << c.step;
        } else if (c.where == Where::Beside) {
            gui::Window* anchor = sheet->getWindow(c.besideWindow);
            EXPECT_FLOAT_EQ(window->getPosition().x, anchor->getPosition().x + anchor->getWidth() + 10.0f) << c.step;
            EXPECT_FLOAT_EQ(window->getPosition().y, anchor->getPosition().y) << c.step;
        }
        EXPECT_EQ(sheet->getWindow("transparentTutorial")->getVisible(), !c.frames.empty()) << c.step;
        std::set<std::string> laid;
        for (auto [frame, target] : c.frames) {
            laid.insert(frame);
            gui::Widget* f = sheet->findWidget(frame);
            EXPECT_TRUE(f->getVisible()) << c.step << " " << frame;
            EXPECT_EQ(f->getScreenRect(), sheet->findWidget(target)->getScreenRect()) << c.step << " " << target;
        }
        for (const char* frame : kFrames)
            if (!laid.count(frame)) { EXPECT_FALSE(sheet->findWidget(frame)->getVisible()) << c.step << " " << frame; }
        // The voice controls and Go stay on whatever the page.
        for (const char* control : {"Button_TutorialStuff_TutorialNormal_PlayAudio", "Button_TutorialStuff_TutorialNormalGo"})
            EXPECT_TRUE(sheet->findWidget(control)->getVisible()) << c.step;
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// The main tutorial's page number fills the title as a number, a lettered page and the
// chapters' pages as texts: a pattern with a width sets a number to the right and a text
// to the left.
TEST(StudioTutorial, TitlesTakeTheirPageAsANumberOrAText) {
    gui::testing::SheetLookupGuard guard;
    struct Case {
        int step;
        const char* title;
    };
    for (const Case& c : {Case{100, "   7"}, Case{154, "23 B"}, Case{13001, "2 B "}, Case{13000, "1   "}}) {
        auto sheet = loadSheet("RnDState.sheet");
        TutorialSystem t = studioTutorial();
        std::unordered_map<int, std::string> words{{18000, "{0:4}"}, {18013, "{0:4}"}};
        t.setLocalization(std::move(words), "Sans", "Mono", 0, 1.0f);
        t.showRnDStep(c.step, *sheet);
        EXPECT_EQ(sheet->getWindow("Window_TutorialNormal")->getTitleBarText(), c.title) << c.step;
    }
}

// Frames shaped by the page rather than by their target, in hand-worked figures.
TEST(StudioTutorial, ShapedFrames) {
    gui::testing::SheetLookupGuard guard;
    auto sheet = loadSheet("RnDState.sheet");
    TutorialSystem t = studioTutorial(1.5f);
    gui::Widget* red = sheet->findWidget("Image_Tutorial_HighlightRed");
    gui::Widget* yellow = sheet->findWidget("Image_Tutorial_HighlightYellow");

    // 15004: down the left panel from the frame button (y 100) to the cancel button's
    // own screen y (700): 700 high, as wide as the panel (190).
    sheet->findWidget("Panel_VehicleAndComponentsDesignLeft_Chassis")->setWidth(190);
    putAtScreenY(*sheet->findWidget("Button_Design_Chassis_Frame"), 100);
    putAtScreenY(*sheet->findWidget("Button_Design_Chassis_ADV_Cancel"), 700);
    t.highlightRnDStep(15004, *sheet);
    EXPECT_FLOAT_EQ(red->getScreenPosition().y, 100);
    EXPECT_EQ(red->getSize(), gui::Size(190, 700));

    // 15014: a square as wide as the random-name button (130 x 26 gives 130 x 130).
    sheet->findWidget("Button_Design_Chassis_RandomName")->setSize(130, 26);
    t.highlightRnDStep(15014, *sheet);
    EXPECT_EQ(red->getSize(), gui::Size(130, 130));

    // 104: the assisted chassis's help column, from the finish date's help down to the
    // manufacture's: the shipped sheet stacks the three in one column, so the frame holds each.
    t.highlightRnDStep(104, *sheet);
    const gui::Rect column = sheet->findWidget("Image_Tutorial_HighlightGreen")->getScreenRect();
    for (const char* help : {"Button_AssistedChassis_Chassis_ETS_FinishDate_Help",
                             "Button_AssistedChassis_Chassis_ETS_DesignReq_Help",
                             "Button_AssistedChassis_Chassis_ETS_ManuReq_Help"})
        EXPECT_EQ(column.intersect(sheet->findWidget(help)->getScreenRect()), sheet->findWidget(help)->getScreenRect())
            << help;

    // 15002: with the frame page in view its box is 180 x 220 at the GUI scale (1.5:
    // 270 x 330); with the drivetrain page, 160 x 265 unscaled.
    sheet->findWidget("Panel_Design_Start_Chassis_Frames")->show();
    t.highlightRnDStep(15002, *sheet);
    EXPECT_EQ(yellow->getSize(), gui::Size(270, 330));
    EXPECT_EQ(yellow->getScreenPosition(), sheet->findWidget("Label_Start_Chassis_FrameRatings_Info_Year")->getScreenPosition());
    EXPECT_EQ(sheet->findWidget("Image_Tutorial_HighlightGreen")->getScreenRect(),
              sheet->findWidget("List_Start_Chassis_FrameRatings_Info_RecommendedText")->getScreenRect());
    sheet->findWidget("Panel_Design_Start_Chassis_Frames")->hide();
    sheet->findWidget("Panel_Design_Start_Chassis_DriveTrain")->show();
    t.highlightRnDStep(15002, *sheet);
    EXPECT_EQ(yellow->getSize(), gui::Size(160, 265));
    EXPECT_EQ(sheet->findWidget("Image_Tutorial_HighlightGreen")->getScreenRect(),
              sheet->findWidget("List_Start_Chassis_DTRatings_Info_Pros")->getScreenRect());

    // A highlight of a page without frames changes nothing, even over earlier frames.
    const gui::Rect before = red->getScreenRect();
    sheet->getWindow("transparentTutorial")->hide();
    for (int step : {16000, 16014, 17003, 18005, 14999, -1}) t.highlightRnDStep(step, *sheet);
    EXPECT_EQ(red->getScreenRect(), before);
    EXPECT_TRUE(red->getVisible());
    EXPECT_FALSE(sheet->getWindow("transparentTutorial")->getVisible());
    EXPECT_TRUE(guard.missingNames().empty());
}

// The vehicle modification pages put the change's closing words into their text.
TEST(StudioTutorial, ModificationPagesFillTheirText) {
    auto sheet = loadSheet("RnDState.sheet");
    TutorialSystem t([](const std::string&) { return true; });
    t.setLocalization({{18014, "Modify {0}"}, {8522, "Swap parts. {0}"}, {8523, "Replace. {0}"}, {8526, "Go on."},
                       {8527, "Or OK."}},
                      "Sans", "Mono", 0, 1.0f);
    t.showRnDStep(14002, *sheet);
    EXPECT_EQ(sheet->getWindow("Window_TutorialNormal")->getTitleBarText(), "Modify 3");
    EXPECT_EQ(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText"), "Swap parts. Go on.");
    t.showRnDStep(14003, *sheet);
    EXPECT_EQ(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText"), "Replace. Or OK.");
}
