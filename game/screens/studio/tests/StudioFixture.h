#pragma once
// The studio over the tiny world of the data tests: a recording framework stand-in
// whose texts come from the game's English word file (a word the studio asks for that
// the file lacks fails the test), and every sheet lookup guarded.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/testing/DataFixture.h"
#include "gui/testing/SheetLookupGuard.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/VehicleDesigner.h"
#include "tutorial/TutorialSystem.h"

// The design room's body without an engine: the body step makes a body of fixed figures
// at once, and storing it keeps one body row.
class FakeBody : public studio::VehicleBodyScene {
public:
    explicit FakeBody(GameData& gd) : gd_(gd) {}
    bool hasBody() override { return made; }
    void openBodyDesign(const std::string&) override { made = true; }
    VehicleBodyFigures measure() override {
        ++measures;
        calls.push_back("measure");
        return figures;
    }
    // The aero test renews the drag when given one to find.
    void testAerodynamics() override {
        calls.push_back("aero");
        if (testedDrag > 0) figures.dragCoefficient = testedDrag;
    }
    int saveBody() override;
    // A stored vehicle's body is on file when the save holds its rows.
    bool loadStoredBody(int carId) override;
    void destroyBody() override { made = false; }
    void alignFloorToBody() override { ++floorAligned; }
    int passengers() override { return 4; }

    bool made = false;
    int floorAligned = 0;
    // Every vehicle estimate measures the body first.
    int measures = 0;
    VehicleBodyFigures figures{180, 70, 55, 70 * 55 / 144.0f * 0.85f, 0.4f};
    float testedDrag = 0;
    std::vector<std::string> calls;

private:
    GameData& gd_;
};

class FakeStudioServices : public StudioServices {
public:
    explicit FakeStudioServices(std::string user);

    std::map<int, std::string> words;
    std::set<int> missingWords;
    std::vector<std::string> states, sounds;
    VideoSettings video;
    CustomLayoutFlags layouts;
    std::vector<bool> layoutRecords;
    int step = -1;
    float width = 1024;
    bool pinned = false;
    std::string sheets;

    std::string getWord(int id) override;
    // The window messages let through, and how many had passed at the first word asked.
    int pumps = 0, pumpsAtFirstWord = -1;
    // Stands for a waiting message when set: runs at each message let through.
    std::function<void()> onPump;
    void pumpWindowMessage() override {
        ++pumps;
        if (onPump) onPump();
    }
    // The player's font-size offset is added unless the caller leaves it out.
    std::string getFontName(int type, int size, bool withoutOffset) override {
        return (type == 2 ? "Mono." : "Sans.") + std::to_string(size + (withoutOffset ? 0 : video.fontSizeOffset));
    }
    // How often each widget was fitted: a fit follows every text an estimate writes.
    std::map<std::string, int> fits;
    void fitTextToWidget(gui::Widget* w) override {
        if (w) ++fits[w->getName()];
    }
    void fitSheetTexts(gui::Sheet*) override {}
    VideoSettings& settings() override { return video; }
    CustomLayoutFlags& customLayouts() override { return layouts; }
    std::string sheetFolder() override { return sheets; }
    std::string userFolder() override { return user_; }
    void recordStudioLayout(bool kept) override {
        layouts.rnd = kept;
        layoutRecords.push_back(kept);
    }
    void playSound(const std::string& n) override { sounds.push_back(n); }
    void createBrowserWindows(gui::Sheet* sheet) override;
    void detachBrowser(int) override {}
    std::vector<std::string> navigations;
    void navigateReportBrowser(const std::string& button) override { navigations.push_back(button); }
    int tutorialStep() override { return step; }
    void changeState(const std::string& name) override { states.push_back(name); }
    float viewportWidth() override { return viewWidth; }
    float viewportHeight() override { return viewHeight; }
    float renderWidth() override { return width; }
    bool sidePanelPinned() override { return pinned; }
    void focusNextTextBox(gui::Sheet*) override {}

    // The shell's tutorial, scene and program requests, recorded.
    std::vector<std::string> voices;
    std::vector<int> shownSteps, highlightedSteps;
    int shutdowns = 0;
    float scale = 1, viewWidth = 1024, viewHeight = 768;
    // With a tutorial system given, the pages are also shown on the sheet.
    TutorialSystem* tutorial = nullptr;
    void showTutorialStep(int s, gui::Sheet* sheet) override;
    void highlightTutorialStep(int s, gui::Sheet* sheet) override;
    void playTutorialVoice(const std::string& file) override { voices.push_back(file); }
    void setTutorialSystemStep(int s) override { step = s; }
    float guiScale() override { return scale; }
    void shutdown() override { ++shutdowns; }
    bool endingProgram = false;
    bool shuttingDown() override { return endingProgram; }
    void setSidePanelPinned(bool p) override { pinned = p; }
    // The browsers: the pages loaded, as (browser, address), and the address each shows.
    std::vector<std::pair<int, std::string>> loadedPages;
    std::map<int, std::string> shownAddress;
    std::string language = "English";
    void showSitePage(int browser, const std::string&, const std::string&, const std::string& page, bool) override {
        loadPage(browser, "site:" + page);
    }
    void loadPage(int browser, const std::string& address) override {
        loadedPages.emplace_back(browser, address);
        shownAddress[browser] = address;
    }
    std::string browserAddress(int browser) override { return shownAddress[browser]; }
    std::string pageAddress(const std::string& key) override { return "https://pages.test/" + key; }
    std::string currentLanguage() override { return language; }
    // The No answers of this run of the program: one run per test.
    std::map<std::string, int> declines;
    std::map<std::string, int>& tutorialOfferDeclines() override { return declines; }

private:
    std::string user_;
};

class StudioFixture : public DataFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts a game and enters the studio.
    studio::StudioScreen& enterStudio();
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        gui::Widget* found = screen->sheet()->findWidget(name);
        T* typed = dynamic_cast<T*>(found);
        if (!typed) throw std::runtime_error("no widget " + name);
        return *typed;
    }
    void click(const std::string& name);
    // Sets up the window groups of the windows a test works in, as the handlers that show
    // those windows would.
    void setUpWindowGroups(std::initializer_list<unsigned> groups = {2, 3, 12, 13, 14, 15}) {
        for (unsigned g : groups) screen->initWindowGroup(g);
    }
    // Gives the player a finished chassis, engine and gearbox that fit together, which a
    // vehicle design needs.
    void addFinishedDesigns();
    // Runs frames until the pending switch is served.
    void runFrames(int n = 4);
    // Shows the studio's tutorial pages on the sheet through the tutorial system, in the
    // game's English words.
    void showTutorialPages();
    // The page of a chain's step is up: the studio at the step, its voice the last played,
    // the window showing the body text (with the word bodyArg put in, when not 0), and every
    // widget the step frames present and on view.
    void expectStudioPage(int step, int body, int bodyArg, const std::string& voice);
    void pressGo() { click("Button_TutorialStuff_TutorialNormalGo"); }

    std::unique_ptr<TutorialSystem> tutorial;

    std::unique_ptr<FakeStudioServices> fake;
    std::unique_ptr<studio::StudioScreen> screen;
    std::unique_ptr<gui::testing::SheetLookupGuard> guard;
};
