// The month-end and bankruptcy screens over their sheets, on the tiny world of the data
// tests, with no renderer: the labels, the month over fifteen frames, the stop key, the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/testing/DataFixture.h"
#include "gui/Root.h"
#include "os/Portability.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/SheetLookupGuard.h"
#include "screens/endturn/BankruptScreen.h"
#include "screens/endturn/EndTurnScreen.h"

namespace {

// The framework stand-in: words from the shipped English catalogue, so a word the screens
// use without text fails here.
class FakeMonthScreenServices : public MonthScreenServices {
public:
    FakeMonthScreenServices() {
        std::ifstream in(std::string(VT_CONTENT_DIR) + "/localization/words.tsv");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
            auto tab = line.find('\t');
            std::string text = line.substr(tab + 1);
            for (std::size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
            words[std::stoi(line.substr(0, tab))] = text;
        }
    }
    std::string getWord(int id) override {
        auto it = words.find(id);
        if (it == words.end()) missing.push_back(id);
        return it == words.end() ? std::string() : it->second;
    }
    std::string getFontName(int type, int size, bool) override {
        return (type == 2 ? "Mono." : "Sans.") + std::to_string(size);
    }
    std::string sheetFolder() override { return folder; }
    bool endTurnCustomLayout() override { return customEndTurn; }
    bool bankruptCustomLayout() override { return false; }
    float viewportWidth() override { return 1024; }
    float viewportHeight() override { return 768; }
    const std::vector<std::string>& tips() override { return tipList; }
    void setMonthEndRunning(bool r) override { running = r; }
    void releaseUnreferencedResources() override {}
    bool deleteOldReportPagesSetting() override { return false; }
    void deleteOldReportPages(int, int) override {}
    void playGameOverMusic() override { ++gameOverMusic; }
    void stopMusic() override {}

    std::map<int, std::string> words;
    std::vector<int> missing;
    std::vector<std::string> tipList{"Tip one", "Tip two", "Tip three"};
    std::string folder = std::string(VT_CONTENT_DIR) + "/media/GuiSheets/";
    bool customEndTurn = false;
    bool running = false;
    int gameOverMusic = 0;
};

class MonthScreens : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        gui::Root::getSingleton().getFonts().loadCatalogue(std::string(VT_CONTENT_DIR) + "/media/fonts/Fonts.xml",
                                                           gui::Fonts::systemFontFolders());
        guard = std::make_unique<gui::testing::SheetLookupGuard>();
    }
    void TearDown() override {
        guard.reset();
        EXPECT_TRUE(fake.missing.empty()) << "word " << fake.missing.front() << " has no English text";
        DataFixture::TearDown();
    }
    std::string text(gui::Sheet* sheet, const std::string& name) {
        auto* w = dynamic_cast<gui::TextUser*>(sheet->findWidget(name));
        return w ? w->getText() : std::string("<missing>");
    }

    FakeMonthScreenServices fake;
    std::unique_ptr<gui::testing::SheetLookupGuard> guard;
};

TEST_F(MonthScreens, TheMonthEndShowsItsProgressAndReturnsToTheOffice) {
    services->words[76] = "${0} (${1})";
    ASSERT_TRUE(makeGame("Screens", 1950, 1));
    gd->monthsToRun = 3;
    // A marque sale's drawn buyer lasts the month only.
    gd->marqueSaleBuyerDrawn = true;
    gd->marqueSaleBuyerId = 4;
    const int turn = gd->getCurrentTurn(true);
    endturn::EndTurnScreen screen(fake, *gd);
    ASSERT_EQ(screen.enter(), "");
    EXPECT_FALSE(gd->marqueSaleBuyerDrawn);
    EXPECT_EQ(gd->marqueSaleBuyerId, -5);
    gui::Sheet* sheet = screen.sheet();
    EXPECT_EQ(text(sheet, "Label_EndTurnHeader"), fake.words[14835]);
    EXPECT_NE(text(sheet, "Label_Date").find("Months left to run: 3"), std::string::npos);
    EXPECT_FALSE(text(sheet, "Label_Funding").empty());
    const std::string firstTip = text(sheet, "Label_DidYouKnowInfo");
    EXPECT_EQ(gd->didYouKnowText, firstTip) << "the office shows the month's tip";
    EXPECT_TRUE(fake.running);

    std::vector<std::string> progress;
    std::string next;
    int frames = 0;
    while (next.empty() && frames < 20) {
        next = screen.update(frames == 3);  // Space held in one frame
        progress.push_back(text(sheet, "Label_EndTurnLoadingWhat"));
        ++frames;
    }
    EXPECT_EQ(next, "OfficeState");
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(progress[0], "Progress: 0.0 %");
    EXPECT_EQ(progress[1], "Progress: 7.1 %");
    EXPECT_EQ(progress[14], "Progress: 100.0 %");  // 14 x 7.142 = 99.988
    // Space ends the run after this month; the month itself is completed.
    EXPECT_EQ(gd->monthsToRun, 0);
    EXPECT_EQ(text(sheet, "Label_EndTurnStopSimulations"), fake.words[14813]);
    EXPECT_EQ(gd->getCurrentTurn(true), turn % 12 + 1);
    screen.exit();
    EXPECT_FALSE(fake.running);

    // The next month end shows the following tip.
    ASSERT_EQ(screen.enter(), "");
    const std::string secondTip = text(screen.sheet(), "Label_DidYouKnowInfo");
    EXPECT_EQ(gd->didYouKnowText, secondTip);
    auto at = [&](const std::string& t) { return std::find(fake.tipList.begin(), fake.tipList.end(), t); };
    ASSERT_NE(at(firstTip), fake.tipList.end());
    EXPECT_EQ(static_cast<std::size_t>((at(firstTip) - fake.tipList.begin() + 1) % 3),
              static_cast<std::size_t>(at(secondTip) - fake.tipList.begin()));
    screen.exit();
}

// A frame's month work takes the frame the cap allows less the drawing, which is what the last
// frame took beyond the screen's own part (a third of the frame before the first one is drawn);
// whatever the frames allow, the month is left in the fifteenth.
TEST_F(MonthScreens, TheFramesWorkTakesTheTimeItsDrawingLeaves) {
    struct Frame {
        double lastFrameMs, frameMs;
    };
    struct Case {
        const char* name;
        Frame first, second;
        int workAfterFirst, workAfterSecond;  // the step the month's work stands at
    };
    constexpr double kLong = 1e7;  // a frame far longer than a month's work
    const Case cases[] = {
        {"no time beyond what a frame must finish", {0, 0}, {0, 0}, 0, 0},
        {"a long first frame runs the month up to its leaving", {0, kLong}, {0, 0}, 14, 14},
        {"the drawing took more than the last frame", {0, 0}, {2 * kLong, kLong}, 0, 0},
        {"the drawing took nothing of the last frame", {0, 0}, {0, kLong}, 0, 14},
    };
    ASSERT_TRUE(makeGame("Screens", 1950, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int turn = gd->getCurrentTurn(true);
        endturn::EndTurnScreen screen(fake, *gd);
        ASSERT_EQ(screen.enter(), "");
        ASSERT_EQ(screen.update(false, c.first.lastFrameMs, c.first.frameMs), "");
        EXPECT_EQ(screen.month()->workStep(), c.workAfterFirst);
        ASSERT_EQ(screen.update(false, c.second.lastFrameMs, c.second.frameMs), "");
        EXPECT_EQ(screen.month()->workStep(), c.workAfterSecond);
        std::string next;
        int frames = 2;
        for (; next.empty() && frames < 20; ++frames) next = screen.update(false);
        EXPECT_EQ(next, "OfficeState");
        EXPECT_EQ(frames, 15);
        EXPECT_EQ(gd->getCurrentTurn(true), turn % 12 + 1);
        screen.exit();
    }
}

// A frame starts another of the month's operations only while it has used less than three
// quarters of the time its drawing leaves, whether the operation's step is its own, after it or
// before it; once the work stands two or more steps after the frame's own, less than three fifths.
TEST(MonthScreenFrames, AFrameStartsAnotherOperationWhileItHasTime) {
    struct Case {
        double spentMs, budgetMs;
        int stepsAhead;
        bool starts;
    };
    const Case cases[] = {
        // its own step, the step after it: 3/4 of 12 is 9
        {0, 12, 0, true},
        {8.99, 12, 0, true},
        {9, 12, 0, false},
        {11.9, 12, 0, false},
        {8.99, 12, 1, true},
        {9, 12, 1, false},
        // behind its step: the same 9, no longer all 12
        {8.99, 12, -1, true},
        {9, 12, -1, false},
        {11.99, 12, -1, false},
        {8.99, 12, -2, true},
        {9, 12, -2, false},
        // two or more steps ahead: 3/5 of 12 is 7.2
        {0, 12, 2, true},
        {7.19, 12, 2, true},
        {7.2, 12, 2, false},
        {8.99, 12, 2, false},
        {7.19, 12, 13, true},
        {7.2, 12, 13, false},
        // a frame whose drawing took 6.67 ms of 16.67: 7.5 at its own step, 6 two ahead
        {7.49, 10, 0, true},
        {7.5, 10, 0, false},
        {5.99, 10, 2, true},
        {6, 10, 2, false},
        // 3/4 and 3/5 of 1
        {0.74, 1, 0, true},
        {0.75, 1, 0, false},
        {0.59, 1, 3, true},
        {0.6, 1, 3, false},
        // no time at all, or the drawing took more than the frame
        {0, 0, 0, false},
        {0, 0, -1, false},
        {0, 0, 2, false},
        {0, -3, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(endturn::EndTurnScreen::startsAnotherOperation(c.spentMs, c.budgetMs, c.stepsAhead), c.starts)
            << c.spentMs << " ms of " << c.budgetMs << ", " << c.stepsAhead << " steps ahead";
}

// A month that fails is rolled back and leaves why for the office; a month whose autosave
// cannot be written stands and leaves that for the office too.
TEST_F(MonthScreens, AFailedMonthAndAFailedAutosaveAreLeftForTheOffice) {
    ASSERT_TRUE(makeGame("Screens", 1950, 1));
    ASSERT_TRUE(gd->officeTurnJumper("11", "1950"));  // the month end into December autosaves
    auto runMonth = [&] {
        endturn::EndTurnScreen screen(fake, *gd);
        EXPECT_EQ(screen.enter(), "");
        std::string next;
        for (int frames = 0; next.empty() && frames < 20; ++frames) next = screen.update(false);
        screen.exit();
        return next;
    };
    gd->exec("ALTER TABLE Strike RENAME TO StrikeGone");
    gd->monthsToRun = 3;
    EXPECT_EQ(runMonth(), "OfficeState");
    EXPECT_EQ(gd->monthEndFailure.rfind("step 1: ", 0), 0u) << gd->monthEndFailure;
    EXPECT_NE(gd->monthEndFailure.find("Strike"), std::string::npos) << gd->monthEndFailure;
    EXPECT_EQ(gd->getCurrentTurn(true), 11);
    EXPECT_EQ(gd->monthsToRun, 0);
    EXPECT_TRUE(gd->lastSaveFailure.empty());

    gd->monthEndFailure.clear();
    gd->exec("ALTER TABLE StrikeGone RENAME TO Strike");
    // A month that fails after its report pages were written leaves no summary to open.
    gd->exec("CREATE TRIGGER AssetsLocked BEFORE UPDATE OF COST_LT_PURCHASED_ASSETS ON CompanyList BEGIN SELECT "
             "RAISE(ABORT, 'assets locked'); END");
    EXPECT_EQ(runMonth(), "OfficeState");
    EXPECT_EQ(gd->monthEndFailure.rfind("step 14: ", 0), 0u) << gd->monthEndFailure;
    EXPECT_FALSE(gd->monthReportPending);
    EXPECT_EQ(gd->getCurrentTurn(true), 11);
    gd->exec("DROP TRIGGER AssetsLocked");
    gd->monthEndFailure.clear();
    const std::string autosave = user + "SaveGames/Autosave_Screens.db";
    os::createFolders(autosave + "/blocked");
    EXPECT_EQ(runMonth(), "OfficeState");
    EXPECT_TRUE(gd->monthEndFailure.empty()) << gd->monthEndFailure;
    EXPECT_EQ(gd->getCurrentTurn(true), 12);
    EXPECT_NE(gd->lastSaveFailure.find("Autosave_Screens.db"), std::string::npos) << gd->lastSaveFailure;
}

// A custom layout that does not load leaves the page's labels unfilled (the shipped sheet is
// not taken in its place), and the month still runs to its end.
TEST_F(MonthScreens, ABrokenCustomSheetLeavesTheLabelsUnfilledAndTheMonthRuns) {
    ASSERT_TRUE(makeGame("Screens", 1950, 1));
    const std::string folder = ::testing::TempDir() + "custom_endturn/";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(fake.folder + "EndTurn.sheet", folder + "EndTurn.sheet",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder + "Custom_EndTurn.sheet") << "not a sheet";
    fake.folder = folder;
    fake.customEndTurn = true;
    guard.reset();  // the stand-in page has none of the widgets, on purpose
    const int turn = gd->getCurrentTurn(true);
    endturn::EndTurnScreen screen(fake, *gd);
    ASSERT_EQ(screen.enter(), "");
    EXPECT_EQ(text(screen.sheet(), "Label_EndTurnHeader"), "<missing>");
    std::string next;
    for (int frames = 0; next.empty() && frames < 20; ++frames) next = screen.update(false);
    EXPECT_EQ(next, "OfficeState");
    EXPECT_EQ(gd->getCurrentTurn(true), turn % 12 + 1);
    screen.exit();
}

// Closing the program mid-month rolls the month back and clears the month-end flag without
// the leaving lines.
TEST_F(MonthScreens, ShuttingDownMidMonthLeavesQuietly) {
    ASSERT_TRUE(makeGame("Screens", 1950, 1));
    const int turn = gd->getCurrentTurn(true);
    endturn::EndTurnScreen screen(fake, *gd);
    ASSERT_EQ(screen.enter(), "");
    for (int frames = 0; frames < 3; ++frames) ASSERT_EQ(screen.update(false), "");
    log.clear();
    screen.exit(true);
    EXPECT_FALSE(fake.running);
    EXPECT_FALSE(logged("Leaving EndTurnState"));
    EXPECT_EQ(gd->getCurrentTurn(true), turn);
    EXPECT_EQ(screen.month(), nullptr);
    screen.exit();  // nothing left to release
    EXPECT_FALSE(logged("Leaving EndTurnState"));
}

TEST_F(MonthScreens, AnInactivePlayerGoesStraightToTheBankruptcyScreen) {
    ASSERT_TRUE(makeGame("Screens", 1950, 1));
    gd->exec("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 0");
    const int turn = gd->getCurrentTurn(true);
    endturn::EndTurnScreen screen(fake, *gd);
    EXPECT_EQ(screen.enter(), "BankruptState");
    screen.exit();
    EXPECT_EQ(gd->getCurrentTurn(true), turn);
}

TEST_F(MonthScreens, TheBankruptcyScreenTellsAndEscapeEndsTheGame) {
    ASSERT_TRUE(makeGame("Screens", 1950, 1));
    gd->monthsToRun = 6;
    endturn::BankruptScreen screen(fake, *gd);
    screen.enter();
    EXPECT_EQ(gd->monthsToRun, 1);
    EXPECT_EQ(text(screen.sheet(), "Label_Bankrupt"), fake.words[2628]);
    EXPECT_FALSE(screen.sheet()->findWidget("Window_Fired")->getVisible());
    EXPECT_EQ(screen.keyReleased(15), "");  // Tab stays
    EXPECT_TRUE(gd->isOpen());
    screen.exit();

    gd->playerFired = true;
    screen.enter();
    auto* fired = dynamic_cast<gui::Window*>(screen.sheet()->findWidget("Window_Fired"));
    ASSERT_TRUE(fired);
    EXPECT_TRUE(fired->getVisible());
    const std::string letter = text(screen.sheet(), "Label_Fired");
    EXPECT_EQ(letter.rfind("Pat,", 0), 0u) << letter;
    EXPECT_NE(letter.find("Acme Motors"), std::string::npos) << letter;
    EXPECT_EQ(screen.keyReleased(1), "MenuState");
    EXPECT_FALSE(gd->isOpen());
    screen.exit();
}

}  // namespace
