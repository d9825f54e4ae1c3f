// The office's tutorial pages on the shipped office sheet: titles, texts, where the window
// goes, and the frames laid over the widgets a page talks about.
#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/SheetLookupGuard.h"
#include "tutorial/OfficeTutorialWords.h"
#include "tutorial/TutorialSystem.h"

using namespace uitest;

namespace {

const char* const kFrames[] = {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                               "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"};
const char* const kR = "Image_Tutorial_HighlightRed";
const char* const kY = "Image_Tutorial_HighlightYellow";
const char* const kG = "Image_Tutorial_HighlightGreen";
const char* const kB = "Image_Tutorial_HighlightBlue";

// The English words, with the chapter titles made easy to read.
TutorialSystem officeTutorial() {
    std::unordered_map<int, std::string> words(englishWords().begin(), englishWords().end());
    words[18000] = "Page {0}";
    words[18019] = "Contracts {0}";
    words[18020] = "Auto {0}";
    words[officewords::kMegaManagerTitle] = "Mega {0}";
    words[officewords::kBenefitsTitle] = "Benefits {0}";
    TutorialSystem t([](const std::string&) { return true; });
    t.setLocalization(std::move(words), "Sans", "Mono", 0, 1.0f);
    return t;
}

std::string textOf(const gui::Sheet& sheet, const char* name) {
    return dynamic_cast<gui::TextUser*>(sheet.findWidget(name))->getText();
}

gui::Rect rectOf(const gui::Sheet& sheet, const std::string& name) { return sheet.findWidget(name)->getScreenRect(); }

struct FrameCase {
    const char* frame;
    gui::Rect rect;
};

struct PageCase {
    int step;
    const char* title;
    std::string body;
    std::vector<FrameCase> frames;
};

}  // namespace

// Every page of every chapter: its title with the page, its English text, and exactly its
// frames, each over the place and size its rule gives on the shipped sheet.
TEST(OfficeTutorial, EachPageTitlesItsTextAndFramesItsWidgets) {
    gui::testing::SheetLookupGuard guard;
    auto sheet = loadSheet("Office.sheet");
    const auto& en = englishWords();
    auto r = [&](const char* name) { return rectOf(*sheet, name); };
    // The pair of a label and its value: both widths, the value's height.
    auto pair = [&](const std::string& label) {
        gui::Rect a = rectOf(*sheet, label), v = rectOf(*sheet, label + "VAL");
        return gui::Rect(a.x, a.y, a.width + v.width, v.height);
    };
    const gui::Rect country = r("Label_MM_SelectCountry"), factory = r("Label_MM_SelectFactory");
    const gui::Rect wageAll = r("Button_Calc_Wage_All");
    const gui::Rect rate = rectOf(*sheet, "Label_BenefitNegotiations_BenfitRateDirect");
    const gui::Rect pensionPct = r("Label_BenefitNegotiations_NewPensionPercent");
    float kinds = 0;
    for (const char* b : {"Button_BenefitNegotiations_Factory", "Button_BenefitNegotiations_Branch",
                          "Button_BenefitNegotiations_RnD", "Button_BenefitNegotiations_Marketing",
                          "Button_BenefitNegotiations_Admin"})
        kinds += r(b).width;
    const gui::Rect kindsStart = r("Button_BenefitNegotiations_Factory");
    const std::vector<PageCase> cases = {
        {10, "Page 6", en.at(officewords::kMainDoor), {}},
        {1000, "Mega 1", en.at(9001), {}},
        // 30 in from each selector label, across its combo, down over the label below.
        {1001, "Mega 2", en.at(9002),
         {{kR, {country.x + 30, country.y, country.width - 20 + r("Combo_MM_SelectCountry").width,
                country.height + 2 + r("Label_MM_SelectDistrict").height}},
          {kY, {factory.x + 30, factory.y, factory.width - 20 + r("Combo_MM_SelectFactory").width,
                factory.height + 2 + r("Label_MM_SelectBranch").height}}}},
        {1005, "Mega 6", en.at(9006), {{kR, r("Panel_Calc_AutoControls")}, {kY, r("Panel_Calc_Employees")}}},
        {1010, "Mega 11", en.at(9011),
         {{kR, r("Button_Calc_Fill_All")},
          {kY, {wageAll.x, wageAll.y, wageAll.width, 2 * wageAll.height + 3}},
          {kB, r("Button_Misc_EndProduction")},
          {kG, r("Button_Calc_Branch_StopSelling")}}},
        {1012, "Mega 13", en.at(9013),
         {{kR, r("Button_Misc_IdleFactories")}, {kY, r("Button_Misc_IdleBranches")},
          {kB, r("Button_Misc_FactRetool")}, {kG, r("Button_Misc_ManageOutsourced")}}},
        {1013, "Mega 13", en.at(9014), {}},  // the closing page repeats page 13
        {19000, "Contracts 1", en.at(8680), {}},
        {19001, "Contracts 2", en.at(8681), {{kR, r("List_MM_Contracts_AssingOverview")}}},
        {20001, "Auto 2", en.at(8701),
         {{kR, {r("CheckBox_FactoryAutoProduction_MarqueLimit").x, r("CheckBox_FactoryAutoProduction_MarqueLimit").y,
                r("CheckBox_FactoryAutoProduction_MarqueLimit").width + r("Label_FactoryAutoProduction_MarqueLimit").width,
                r("CheckBox_FactoryAutoProduction_MarqueLimit").height}}}},
        {21000, "Benefits 1", en.at(8720), {}},
        {21001, "Benefits 2", en.at(8721),
         {{kR, pair("Label_HR_EmployeeBenefits")}, {kY, pair("Label_HR_EmployeeBenefitsPercent")}}},
        {21004, "Benefits 5", en.at(8724),
         {{kR, {kindsStart.x, kindsStart.y, kinds, kindsStart.height}},
          {kY, pair("Label_BenefitNegotiations_TotalDirect")},
          {kG, pair("Label_BenefitNegotiations_SpecDirect")},
          {kB, {rate.x, rate.y, rate.width + r("Label_BenefitNegotiations_BenfitRateDirectVAL").width, rate.height}}}},
        {21008, "Benefits 9", en.at(8728),
         {{kR, r("HScrollBar_BenefitNegotiations_SetPensionRate")},
          {kY, {pensionPct.x, pensionPct.y, pensionPct.width,
                pensionPct.height + r("Label_BenefitNegotiations_NewPensionAmount").height}},
          {kG, r("HScrollBar_BenefitNegotiations_SetFeeRate")},
          {kB, {r("Label_BenefitNegotiations_NewFeePercent").x, r("Label_BenefitNegotiations_NewFeePercent").y,
                r("Label_BenefitNegotiations_NewFeePercent").width,
                r("Label_BenefitNegotiations_NewFeePercent").height + r("Label_BenefitNegotiations_NewFeeAmount").height}}}},
    };
    for (const PageCase& c : cases) {
        auto fresh = loadSheet("Office.sheet");
        TutorialSystem t = officeTutorial();
        t.showOfficeStep(c.step, *fresh);
        auto* window = fresh->getWindow("Window_TutorialNormal");
        EXPECT_TRUE(window->getVisible()) << c.step;
        EXPECT_EQ(window->getTitleBarText(), c.title) << c.step;
        EXPECT_EQ(textOf(*fresh, "Label_TutorialStuff_TutorialNormalText"), c.body) << c.step;
        EXPECT_EQ(fresh->getWindow("transparentTutorial")->getVisible(), !c.frames.empty()) << c.step;
        std::set<std::string> laid;
        for (const FrameCase& f : c.frames) {
            laid.insert(f.frame);
            EXPECT_TRUE(fresh->findWidget(f.frame)->getVisible()) << c.step << " " << f.frame;
            // Beside-window pages move their window first: compare within the moved window.
            gui::Rect got = fresh->findWidget(f.frame)->getScreenRect();
            EXPECT_FLOAT_EQ(got.width, f.rect.width) << c.step << " " << f.frame;
            EXPECT_FLOAT_EQ(got.height, f.rect.height) << c.step << " " << f.frame;
        }
        for (const char* frame : kFrames) {
            if (!laid.count(frame)) {
                EXPECT_FALSE(fresh->findWidget(frame)->getVisible()) << c.step << " " << frame;
            }
        }
    }
    // On an unmoved sheet the highlight alone lays the frames at their places too.
    TutorialSystem t = officeTutorial();
    for (const PageCase& c : cases) {
        auto fresh = loadSheet("Office.sheet");
        t.highlightOfficeStep(c.step, *fresh);
        for (const FrameCase& f : c.frames) EXPECT_EQ(fresh->findWidget(f.frame)->getScreenRect(), f.rect) << c.step;
    }
    // Every listed page names widgets of the sheet and has English text.
    std::vector<int> steps = {10, 11, 50, 51, 52, 65, 66, 75, 76, 95};
    for (int s = 1000; s <= 1013; ++s) steps.push_back(s);
    for (int s = 19000; s <= 19005; ++s) steps.push_back(s);
    for (int s = 20000; s <= 20004; ++s) steps.push_back(s);
    for (int s = 21000; s <= 21009; ++s) steps.push_back(s);
    for (int s : steps) {
        auto fresh = loadSheet("Office.sheet");
        t.showOfficeStep(s, *fresh, 3);
        t.highlightOfficeStep(s, *fresh);
        const std::string body = textOf(*fresh, "Label_TutorialStuff_TutorialNormalText");
        if (s != 11) {
            EXPECT_FALSE(body.empty()) << s;
        }
        EXPECT_EQ(body.find('{'), std::string::npos) << s;
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// The main tutorial's pages: the formatted waits, the joined research page, what is raised,
// the side panel's frame left of it, and the memos window moved along.
TEST(OfficeTutorial, MainPagesFormatRaiseAndMoveAsTheirRowsSay) {
    auto sheet = loadSheet("Office.sheet");
    TutorialSystem t = officeTutorial();
    const auto& en = englishWords();
    auto* window = sheet->getWindow("Window_TutorialNormal");
    auto front = [&] { return sheet->getWindowsInZOrder().back() == window; };

    // 52 and 66 format their text with the value; 65 shares page 20 with 66 and does not.
    t.showOfficeStep(52, *sheet, 4);
    EXPECT_EQ(window->getTitleBarText(), "Page 19");
    EXPECT_EQ(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText"),
              "Your designs need 4 more month(s). Press Yes in the End turn window to end this month.");
    EXPECT_EQ(sheet->findWidget("Image_Tutorial_HighlightRed")->getScreenRect(), rectOf(*sheet, "Button_EndTurn_Yes"));
    EXPECT_FALSE(front());
    // The label keeps the height of the unformatted text: 88 bytes / 12 x 16 + 80.
    EXPECT_FLOAT_EQ(sheet->findWidget("Label_TutorialStuff_TutorialNormalText")->getHeight(),
                    static_cast<float>(en.at(officewords::kMainEndTurnWait).size()) / 12.0f * 16.0f + 80.0f);
    t.showOfficeStep(65, *sheet, 4);
    EXPECT_EQ(window->getTitleBarText(), "Page 20");
    EXPECT_EQ(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText"), en.at(officewords::kMainComponentsReady));
    EXPECT_FALSE(front());
    t.showOfficeStep(66, *sheet, 2);
    EXPECT_EQ(window->getTitleBarText(), "Page 20");
    EXPECT_NE(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText").find("need 2 more"), std::string::npos);
    t.showOfficeStep(75, *sheet, 1);
    EXPECT_NE(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText").find("needs 1 more"), std::string::npos);
    EXPECT_TRUE(front());

    // 51 joins three words with three line breaks between them and frames the research list.
    t.showOfficeStep(51, *sheet);
    EXPECT_EQ(textOf(*sheet, "Label_TutorialStuff_TutorialNormalText"),
              en.at(officewords::kMainResearchList) + "\n\n\n" + en.at(officewords::kMainResearchMore) + "\n\n\n" +
                  en.at(officewords::kMainSidePanel));
    EXPECT_EQ(sheet->findWidget("Image_Tutorial_HighlightGreen")->getScreenRect(),
              rectOf(*sheet, "List_SidePanel_Research"));
    EXPECT_FLOAT_EQ(window->getPosition().x, (1024 - window->getWidth()) / 2);
    EXPECT_TRUE(front());

    // 50: the red frame starts 30 left of the side panel, at its size.
    t.showOfficeStep(50, *sheet);
    const gui::Rect side = sheet->getWindow("SidePanel")->getScreenRect();
    EXPECT_EQ(sheet->findWidget("Image_Tutorial_HighlightRed")->getScreenRect(),
              gui::Rect(side.x - 30, side.y, side.width, side.height));

    // 95 moves the memos window to a quarter of its x each time: 112 -> 28 -> 7.
    auto* memos = sheet->getWindow("Window_Memos");
    EXPECT_FLOAT_EQ(memos->getScreenPosition().x, 112);
    t.showOfficeStep(95, *sheet);
    EXPECT_FLOAT_EQ(memos->getScreenPosition().x, 28);
    t.showOfficeStep(95, *sheet);
    EXPECT_FLOAT_EQ(memos->getScreenPosition().x, 7);
    EXPECT_EQ(window->getTitleBarText(), "Page 40");
}

// Unlisted steps take everything down or change nothing; the Mega Manager placement's edge.
TEST(OfficeTutorial, UnlistedStepsAndTheMegaManagerPlacement) {
    auto sheet = loadSheet("Office.sheet");
    TutorialSystem t = officeTutorial();
    auto* window = sheet->getWindow("Window_TutorialNormal");
    for (int step : {-1, 11, 1014, 19006, 21010}) {
        t.showOfficeStep(1006, *sheet);
        ASSERT_TRUE(window->getVisible());
        sheet->findWidget("Button_TutorialStuff_TutorialNormalGo")->hide();
        t.showOfficeStep(step, *sheet);
        EXPECT_FALSE(window->getVisible()) << step;
        EXPECT_FALSE(sheet->getWindow("transparentTutorial")->getVisible()) << step;
        for (const char* frame : kFrames) EXPECT_FALSE(sheet->findWidget(frame)->getVisible()) << step << frame;
        EXPECT_TRUE(sheet->findWidget("Button_TutorialStuff_TutorialNormalGo")->getVisible()) << step;
    }
    // A highlight of a step without frames leaves the frames and their window as they are.
    for (int step : {10, 1002, 1013, 19000, 21000, -1}) {
        t.highlightOfficeStep(step, *sheet);
        EXPECT_FALSE(sheet->getWindow("transparentTutorial")->getVisible()) << step;
        for (const char* frame : kFrames) EXPECT_FALSE(sheet->findWidget(frame)->getVisible()) << step << frame;
    }

    // S > T + (M x 1.5 + 20): tutorial 400, Mega Manager 900 wide -> the edge is 1770.
    auto* mm = sheet->getWindow("Window_MegaManager");
    mm->setPosition(62, 17);
    ASSERT_FLOAT_EQ(window->getWidth(), 400);
    ASSERT_FLOAT_EQ(mm->getWidth(), 900);
    sheet->setSize(1770, 768);
    t.showOfficeStep(1001, *sheet);
    const gui::Rect arrow = rectOf(*sheet, "Button_MM_LeftArrow");
    EXPECT_EQ(window->getScreenPosition(), gui::Point(arrow.x, arrow.y + arrow.height + 10));
    sheet->setSize(1771, 768);
    t.showOfficeStep(1001, *sheet);
    EXPECT_EQ(window->getScreenPosition(), gui::Point(62 + 900, 17));
    EXPECT_EQ(mm->getScreenPosition(), gui::Point(62, 17));
    // Beside pages move the Mega Manager with the pair centred when both fit: (1771 - 1320) / 2.
    t.showOfficeStep(1006, *sheet);
    EXPECT_FLOAT_EQ(mm->getPosition().x, (1771.0f - 1320.0f) / 2);
    EXPECT_FLOAT_EQ(window->getPosition().x, mm->getPosition().x + 910);
}
