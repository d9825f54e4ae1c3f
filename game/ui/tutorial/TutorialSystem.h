#pragma once
// The in-game tutorials' engine. One instance: the framework creates it once the GUI
// runs, hands it its own copy of the words and fonts (again after every language
// change) and deletes it at teardown. Screens decide the course of a tutorial and call
// the show and highlight operations with the step; the engine only fills, places and
// raises the tutorial window and lays the coloured frames over the widgets a step talks
// about. Widgets are looked up by name at every use; one the sheet lacks (an older
// custom layout) is logged by the lookup and that action is skipped.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace gui {
class Sheet;
class Widget;
}  // namespace gui

class TutorialSystem {
public:
    // fontExists answers whether a font resource of that name is known; by default the
    // GUI layer's fonts are asked.
    explicit TutorialSystem(std::function<bool(const std::string&)> fontExists = {});
    virtual ~TutorialSystem();

    // Replaces the words (dropping every earlier entry) and stores the fonts, the
    // player's font-size offset and the GUI scale.
    void setLocalization(std::unordered_map<int, std::string> words, std::string fontName,
                         std::string monoFontName, int fontSizeOffset, float guiScale);

    // The text of id; a missing id yields "" and is entered empty.
    std::string getWord(int id);
    // The font resource for a nominal size: the first known of the scaled size s down
    // to s-8, else the unscaled name (not looked up).
    std::string getFontName(int size) const;
    // Puts text into the tutorial label and sizes the label by the text's bytes.
    void setTutorialText(const std::string& text, gui::Sheet& sheet);
    // Places the tutorial window right of the named window (the pair centred across the
    // sheet), or centres it when the sheet is too narrow.
    static void placeBesideWindow(gui::Sheet& sheet, const std::string& window);

    // Main menu: steps 0, 1 and 7; any other step takes the tutorial down.
    void showMenuStep(int step, gui::Sheet& sheet);
    void highlightMenuStep(int step, gui::Sheet& sheet);
    // New-game screen: steps 2 and 600; its highlight always marks the city's select button.
    void showNewGameStep(int step, gui::Sheet& sheet);
    // The office: the main tutorial's pages 10 to 95 and the chapters of the Mega Manager
    // (1000-1013), contract production (19000-19005), automatic production (20000-20004)
    // and benefits (21000-21009). textValue fills the waiting pages' texts (52, 66, 75).
    // Any other step only hides the tutorial window and its frames.
    void showOfficeStep(int step, gui::Sheet& sheet, int textValue = 0);
    // Lays a step's frames again (11: the door menu's research button); nothing for a
    // step without frames.
    void highlightOfficeStep(int step, gui::Sheet& sheet);
    // The tutorial window right of the Mega Manager when the sheet is wide enough, else
    // below its left arrow; the Mega Manager stays where it is.
    static void placeBesideMegaManager(gui::Sheet& sheet);
    void highlightNewGameStep(gui::Sheet& sheet);
    // Design studio: the main tutorial's steps 100-166 and the optional chapters
    // 13000-18005; any other step (-1 among them) takes the tutorial down. The highlight
    // alone lays a step's frames again (nothing for a step without frames).
    void showRnDStep(int step, gui::Sheet& sheet);
    void highlightRnDStep(int step, gui::Sheet& sheet);
    // Every widget a studio page is placed beside, frames or measures.
    static std::vector<std::string> studioStepWidgets();
    // The widgets a studio step frames on the sheet as it stands (none for a step without frames).
    static std::vector<std::string> studioFrameTargets(int step, gui::Sheet& sheet);

    // World map: the main tutorial's pages 200 to 207 and the chapters 2000 (branch),
    // 3000 (factory), 4000 (marketing) and 5000 (districts); any other step takes the
    // tutorial down. The highlight lays a step's frames without touching the window.
    void showWorldMapStep(int step, gui::Sheet& sheet);
    void highlightWorldMapStep(int step, gui::Sheet& sheet);
    // The tutorial window beside a world-map window (the window centred with it when both fit).
    static void placeBesideMarketingWindow(gui::Sheet& sheet);
    static void placeBesideFactoryWindow(gui::Sheet& sheet, bool carSelector);
    static void placeBesideBranchWindow(gui::Sheet& sheet, bool carSelector);
    // 1 and 2: beside the custom-district windows (moved left first); 3: beside the
    // district information; 4 and 5: the pair rule with the district factory windows.
    static void placeBesideDistrictWindow(gui::Sheet& sheet, int districtWindow);

    // Showroom: pages 7000 to 7007; any other step takes the tutorial down. The highlight
    // lays the frames of 7001, 7002, 7005 and 7006 (nothing for the others).
    void showShowroomStep(int step, gui::Sheet& sheet);
    void highlightShowroomStep(int step, gui::Sheet& sheet);

    // Finance: banking (8000-8020), going public (9000-9002), the stock market
    // (10000-10021), dividends (11000-11004) and the player's marques (12000-12010); any
    // other step takes the tutorial down. The highlight lays a framed page's frames again
    // (nothing for a page without frames).
    void showFinancialStep(int step, gui::Sheet& sheet);
    void highlightFinancialStep(int step, gui::Sheet& sheet);
    // The tutorial window beside the banking or the stock window (the pair centred when
    // both fit), then shown in front.
    static void placeBesideBankingWindow(gui::Sheet& sheet);
    static void placeBesideStocksWindow(gui::Sheet& sheet);
    // Every widget a finance page is placed beside, frames or measures.
    static std::vector<std::string> financeStepWidgets();
    // Racing: pages 6000 to 6012 beside the set-up window; any other step takes the
    // tutorial down. The highlight lays the frames of 6002 to 6008 and 6011 (nothing for
    // the others), on the set-up panel that is open.
    void showRacingStep(int step, gui::Sheet& sheet);
    void highlightRacingStep(int step, gui::Sheet& sheet);

    int currentStep = -1;

    float guiScale() const { return guiScale_; }

private:
    // Shared by every show operation: voice controls and Go shown, the window, the
    // frames' window and the four frames hidden, the text scrolled to its top.
    void prologue(gui::Sheet& sheet);
    // The title bar text of the tutorial window, in the size-14 font, white.
    void setTitle(gui::Sheet& sheet, const std::string& title);
    // The main tutorial's title for a page.
    std::string pageTitle(int page);
    // Menu and new-game sizings: height from the bytes, then text, font and colour.
    void setSizedText(gui::Sheet& sheet, const std::string& text, float divisor, int fontSize);
    // Lays the frame of that colour over a widget.
    static void highlight(gui::Sheet& sheet, const char* frame, const char* target);
    static void showFramesWindow(gui::Sheet& sheet);
    static void showTutorialWindow(gui::Sheet& sheet, bool centre);

    std::unordered_map<int, std::string> words_;
    std::string fontName_;
    std::string monoFontName_;
    int fontSizeOffset_ = 0;
    float guiScale_ = 1.0f;
    std::function<bool(const std::string&)> fontExists_;
};
