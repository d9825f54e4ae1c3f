#pragma once
// The screens over the tiny world of the data tests: a recording framework stand-in
// whose texts come from the screens' own word file (a word the screens ask for that
// the file lacks fails the test), and every sheet lookup guarded.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/testing/DataFixture.h"
#include "gui/testing/SheetLookupGuard.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "tutorial/TutorialSystem.h"

class FakeScreenServices : public ScreenServices {
public:
    FakeScreenServices(FolderServices& game, std::string user);

    std::map<int, std::string> words;
    std::vector<std::string> navigations;  // the report browser buttons pressed, in order
    std::set<int> missingWords;
    std::vector<std::string> sounds, states, log;
    VideoSettings video;
    CustomLayoutFlags layouts;
    float scale = 1;
    std::map<std::string, LanguageEntry> languageList;
    std::string language = "English";
    std::vector<VideoOptions> written;
    std::vector<VideoSettings> writtenValues;
    int customResets = 0;
    std::vector<std::pair<float, float>> volumes;
    int step = -1;
    std::map<std::string, std::string> logos{{"Arrow", "arrow.png"}, {"Star", "star.png"}};
    std::vector<std::pair<int, std::string>> loaded;
    std::string pendingDeletion;
    bool shutdownRequested = false;
    bool writable = true;

    std::string getWord(int id) override;
    std::string getFontName(int type, int size, bool withoutOffset = false) override;
    // Every font asked for: its size and whether the player's offset was left out.
    std::vector<std::pair<int, bool>> fontsAsked;
    std::vector<std::string> fitted;  // the widgets whose texts were fitted, in order
    void fitTextToWidget(gui::Widget* w) override {
        if (w) fitted.push_back(w->getName());
    }
    void fitSheetTexts(gui::Sheet*) override {}
    std::string padTextToWidth(const std::string& t, int n, const std::string&) override {
        return t.size() < static_cast<size_t>(n) ? t + std::string(static_cast<size_t>(n) - t.size(), ' ') : t;
    }
    // A blank a unit wide, a wide glyph (from U+2E80 on) two.
    int textWidth(const std::string& t, const std::string&) override {
        int units = 0;
        for (char32_t c : gui::decodeUtf8(t)) units += c >= 0x2E80 ? 2 : 1;
        return units;
    }
    const std::map<std::string, LanguageEntry>& languages() override { return languageList; }
    std::string currentLanguage() override { return language; }
    void setLanguage(const std::string& l) override { language = l; }
    VideoSettings& settings() override { return video; }
    CustomLayoutFlags& customLayouts() override { return layouts; }
    float guiScale() override { return scale; }
    void setGuiScale(float s) override { scale = s; }
    bool getoptions(VideoOptions& o, int& error) override;
    void writeOptions(bool, const VideoOptions& o, const VideoSettings& v) override {
        written.push_back(o);
        writtenValues.push_back(v);
    }
    void writeCustomGUISettings() override { ++customResets; }
    void saveVolume(float m, float e) override { volumes.emplace_back(m, e); }
    float musicVolume() override { return 0.15f; }
    float effectsVolume() override { return 0.3f; }
    void setTutorialsEnabled(bool on) override { video.tutorials = on; }
    std::vector<std::string> videoModes() override {
        return {"800 x 600 @ 32-bit colour", "1280 x 720 @ 32-bit colour", "1024 x 768 @ 16-bit colour"};
    }
    int gpuVendor() override { return 1; }
    std::string driverVersion() override { return "9.1"; }
    int driverMajorVersion() override { return 9; }
    // The layout slots kept (reset or not), in order.
    std::vector<std::pair<int, bool>> layoutsKept;
    void saveCustomGUILayout(int slot, gui::Sheet*, bool reset) override { layoutsKept.emplace_back(slot, reset); }
    void playSound(const std::string& n) override { sounds.push_back(n); }
    void stopMusic() override { loops.push_back("-music"); }
    // The current track: playing (or paused) unless a test stops it.
    void playMusic() override { musicPausedNow = false; }
    bool musicPaused() override { return musicPausedNow; }
    bool musicPlaying() override { return musicOn; }
    bool musicOn = true, musicPausedNow = false;
    std::vector<int> nextTracks;  // the years the next tracks were asked for
    void pauseMusic() override { musicPausedNow = true; }
    void playNextMusicTrack(int year) override { nextTracks.push_back(year); }
    bool continueMusic = true;  // Volume.xml's ContinuePlay
    bool musicContinues() override { return continueMusic; }
    // "+name" for a loop started, "-name" for one stopped, in order; music stopped is "-music".
    std::vector<std::string> loops;
    void startLoop(const std::string& n) override { loops.push_back("+" + n); }
    void stopLoop(const std::string& n) override { loops.push_back("-" + n); }
    // The tutorial voice: none unless a test makes one; then a clip asked for plays when asked to.
    bool hasTutorialVoice() override { return voiceExists; }
    bool tutorialVoicePlaying() override { return voicePlaying; }
    void playTutorialVoiceNow() override { voicePlaying = voiceExists; }
    void stopTutorialVoice() override { voicePlaying = voicePaused = false; }
    // A paused voice goes on from where it was when played again.
    void pauseTutorialVoice() override {
        voicePaused = voicePlaying;
        voicePlaying = false;
    }
    bool voicePaused = false;
    void playTutorialVoice(const std::string& clip, bool play) override {
        voices.push_back(clip);
        voicePlaying = voiceExists && play;
    }
    std::vector<std::string> voices;
    bool voiceExists = false, voicePlaying = false;
    bool tutorialAutoPlay() override { return autoPlay; }
    void setTutorialAutoPlay(bool on) override { autoPlay = on; }
    bool autoPlay = true;
    int tutorialStep() override { return step; }
    void setTutorialStep(int s) override { step = s; }
    // The real tutorial engine over the same words, so the steps run on the real sheets.
    TutorialSystem tutorial;
    void showMenuTutorialStep(int s, gui::Sheet* sheet) override { tutorial.showMenuStep(s, *sheet); }
    void highlightMenuTutorialStep(int s, gui::Sheet* sheet) override { tutorial.highlightMenuStep(s, *sheet); }
    void showNewGameTutorialStep(int s, gui::Sheet* sheet) override { tutorial.showNewGameStep(s, *sheet); }
    void showOfficeTutorialStep(int s, gui::Sheet* sheet, int value = 0) override {
        tutorial.showOfficeStep(s, *sheet, value);
    }
    void highlightOfficeTutorialStep(int s, gui::Sheet* sheet) override { tutorial.highlightOfficeStep(s, *sheet); }
    void highlightNewGameTutorialStep(gui::Sheet* sheet) override { tutorial.highlightNewGameStep(*sheet); }
    void showWorldMapTutorialStep(int s, gui::Sheet* sheet) override {
        worldMapSteps.push_back(s);
        tutorial.showWorldMapStep(s, *sheet);
    }
    void highlightWorldMapTutorialStep(int s, gui::Sheet* sheet) override { tutorial.highlightWorldMapStep(s, *sheet); }
    std::vector<int> worldMapSteps;
    // Each frame's fade of the highlights: true where it ran with no frame showing as well.
    std::vector<bool> highlightPulses;
    void pulseTutorialHighlights(gui::Sheet*) override { highlightPulses.push_back(false); }
    void pulseTutorialHighlightsForced(gui::Sheet*) override { highlightPulses.push_back(true); }
    void clearTutorialStarters() override {}
    // The browser windows as the framework adds them, so the screens find them.
    void createBrowserWindows(gui::Sheet* sheet) override;
    void attachBrowser(int, gui::Sheet*, const std::string&, const std::string&, const std::string&) override {}
    void detachBrowser(int) override {}
    void loadURL(int b, const std::string& url) override { loaded.emplace_back(b, url); }
    std::string getURL(int b) override;
    void navigateReportBrowser(const std::string& button) override { navigations.push_back(button); }
    // Per browser, whether it can go back and forward.
    std::map<int, std::pair<bool, bool>> history;
    bool canNavigate(int b, int direction) override {
        return direction == 1 ? history[b].first : direction == 2 && history[b].second;
    }
    std::string pageAddress(const std::string& page) override { return "https://example.invalid/" + page; }
    std::string sitesPath() override { return "file://" + user_ + "Sites"; }
    GameServices& gameServices() override { return game_; }
    std::vector<std::string> maps{"Tiny"};
    std::vector<std::string> mapNames() override { return maps; }
    const std::map<std::string, std::string>& playerLogos() override { return logos; }
    std::string userFolder() override { return user_; }
    bool userFoldersWritable() override { return writable; }
    bool checkUserFoldersWritable() override { return writable; }
    bool pendingSaveDeletion(std::string& name) override {
        name = pendingDeletion;
        return !name.empty();
    }
    void clearPendingSaveDeletion() override { pendingDeletion.clear(); }
    void requestSaveDeletion(const std::string& name) override { pendingDeletion = name; }
    void setTextIdDisplay(bool on) override { textIds = on; }
    bool textIds = false;
    void setTextFitMarking(bool) override {}
    void previewMapFolder(const std::string&) override {}
    std::string sheetFolder() override;
    void changeState(const std::string& name) override { states.push_back(name); }
    void popState() override { states.push_back("pop"); }
    void requestShutdown() override { shutdownRequested = true; }
    // The window messages let through while a long list fills; duringPump stands for a
    // waiting message handled then.
    int pumps = 0;
    std::function<void()> duringPump;
    void pumpWindowMessage() override {
        ++pumps;
        if (duringPump) duringPump();
    }
    float viewportWidth() override { return 1024; }
    int width = 1024;
    int renderWindowWidth() override { return width; }
    float viewportHeight() override { return 768; }
    int textBoxSteps = 0;
    void focusNextTextBox(gui::Sheet*) override { ++textBoxSteps; }

private:
    FolderServices& game_;
    std::string user_;
};

// The stand-in and the guard over a fresh test world, with the fonts and the player's
// folders the screens read; a word asked for without English text fails the test.
class ScreenFixture : public DataFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<FakeScreenServices> fake;
    std::unique_ptr<gui::testing::SheetLookupGuard> guard;
};
