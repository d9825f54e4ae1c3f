#pragma once
// The world map's own tools beside its facility windows: the wars and company map
// modes with the tutorial lock on the map tools, the check of the flag images the turn
// events name, the window tutorials (offer, Go button, windows closed too early), the
// competition window and the branch competition list, and the marker selection of the
// custom districts (clicks and a box dragged over the map). It works on the screen's
// sheet and services; the scene gives it the markers' places through MarkerPlaces.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/market/BranchCarStruct.h"
#include "help/WorldMapHelp.h"

class GameData;
class ScreenServices;
namespace gui {
class Sheet;
}
namespace mapview {
class MarkerView;
}

namespace worldmap {

class WorldMapScreen;

// What a box dragged over the map meets: the names of the nodes of the visible objects in
// it (a city's marker node is named by its id), in the scene's order; corners as fractions
// of the viewport (0..1 from the left and from the top), left < right, top < bottom.
class MarkerPlaces {
public:
    virtual ~MarkerPlaces() = default;
    virtual std::vector<std::string> visibleInBox(float left, float top, float right, float bottom) = 0;
    // The dragged box drawn over the map between its corners (fractions of the view), and gone.
    virtual void showBox(float left, float top, float right, float bottom) = 0;
    virtual void hideBox() = 0;
};

// The window tutorials the map offers, in the order the shared offer window serves them.
enum class MapTutorial { Branch, Factory, Marketing, District };

class MapCore {
public:
    MapCore(WorldMapScreen& screen, ScreenServices& services, GameData& data, mapview::MarkerView& markers);

    // Binds the widgets of these tools; the screen calls it once its sheet is built.
    void bind();

    // ---- map modes ----
    // Restricted governments and wars, or one company's presence (the button, then a
    // pick in the company combo).
    void applyMapMode(const std::string& widget);
    // While a main-tutorial step below 300 runs, the map tools stay closed with a message.
    bool tutorialLocksTools();

    // With the layout kept automatically and none kept yet, the big windows start centred
    // (the report browsers 20 lower).
    void centreMapWindows();

    // The month's report in the first report browser; a warning while it is not written yet.
    void openMonthlyReport();

    // ---- flag check (Ctrl+F) ----
    // Loads every flag the turn events name, then every city's flag; a flag image that
    // cannot be found is passed over with a line in the log.
    void checkFlagImages();

    // ---- window tutorials ----
    // The opener of a window offers its tutorial (when tutorials are on, none runs, it is
    // not finished in this game and it was not offered on this visit).
    void offerTutorial(MapTutorial which);
    void handleTutorialStartButtons(const std::string& widget);
    // The step window's Go button.
    void playWindowTutorialVoice();
    // A window that a tutorial step is about was shown or hidden.
    void handleTutorialWindowVisibility(const std::string& window);
    // A window moved: the frames of the step follow it.
    void refreshTutorialHighlights(const std::string& window);
    // A running factory or branch window tutorial taken to a step by the window that its
    // page asked the player to open.
    void windowTutorialJump(MapTutorial which, int step);
    // The districting tutorial moved on by the district windows (while it runs).
    void districtTutorialTo(int step);
    // The city sell price chart was opened: a pending branch tutorial between its steps
    // 2000 and 2012 moves to 2005.
    void sellPriceChartTutorial();
    // The district selection closed: an offered or running districting tutorial ends.
    void endDistrictTutorial();
    // Leaving the map ends the window tutorials running on it, each recorded as finished.
    void endTutorialsOnLeaving();

    // ---- the main tutorial's chapter on the map (the pages 200 to 207) ----
    // Entering the map: the map takes over the tutorial's step; at 200 the chapter's first
    // page shows and the map waits for 201.
    void enterMainTutorial();
    // True while tutorials are on and the map waits for that step.
    bool mainTutorialAt(int step) const;
    // The hook of the step the map waits for: with done, its clip, its page and the next
    // step (the last page hands the tutorial back to the office); without, its warning.
    void continueMainTutorial(bool done);
    // A main-tutorial warning in the warning window (title: a word, 0 none); with hidePage
    // the step's page and frames go.
    void mainTutorialWarning(int word, int title, bool hidePage, bool errorSound);
    // While the chapter waits for the player between 201 and 206 the office stays closed,
    // with the message; true when it refused.
    bool mainTutorialKeepsMap();
    // Every frame: the frames pulse, and the step's page stays over the selector it is about.
    void tutorialFrame();

    // The world-map tutorial step: -1 none; in the main tutorial the NEXT step to show.
    int tutorialStep = -1;
    bool tutorialActive[4] = {false, false, false, false};
    bool tutorialOffered[4] = {false, false, false, false};

    // ---- competition ----
    // The city window, or with district its twin over the district's cities ("_District"
    // widgets, pages of their own; a pick there leaves the other list's row selected).
    void openCompetitionWindow(bool district = false);
    void pickCompetitionEntry(const std::string& list);
    void turnCompetitionPage(const std::string& button, bool district = false);
    // The competition table of a query: a header and the rows of one page (40 a page);
    // withoutPrice drops the rows without a price (the window), the branch list keeps them.
    struct CompetitionRow {
        std::string text;
        bool player = false;
    };
    std::vector<CompetitionRow> competitionTable(const std::vector<BranchCarStruct>& rows, int page,
                                                 bool withoutPrice, int& pageCount);
    // The branch's list of what competes with its picked vehicle: every vehicle of that
    // type in the city, used vehicles last, 40 a page. The district selector's twin lists
    // each vehicle of the district's cities once (price averaged, sales summed) and one
    // used-vehicle row. A page turn stays within the pages and refills.
    void fillBranchCompetitionList(const std::string& carType);
    void turnBranchCompetitionPage(const std::string& button);
    void fillDistrictBranchCompetitionList(const std::string& carType);
    void turnDistrictBranchCompetitionPage(const std::string& button);
    int branchCompetitionPage = 1, branchCompetitionPageCount = 1;
    int districtBranchCompetitionPage = 1, districtBranchCompetitionPageCount = 1;
    int competitionPage = 1, competitionPageCount = 1;
    int districtCompetitionPage = 1, districtCompetitionPageCount = 1;
    bool competitionByCompany = true;
    std::map<std::string, int> competitionCompanies;

    // ---- custom district markers ----
    void setMarkerPlaces(MarkerPlaces* places) { places_ = places; }
    // Picking mode: set by the create window's Editor and by View or change, cleared by the
    // picking panels' buttons and by opening the district selection. While it is set the
    // map picks cities for the district.
    bool pickingMode() const { return customDistrictEditing; }
    bool customDistrictEditing = false;
    // The picked cities in picking order (a pink copy of the marker each).
    std::vector<int> selectedMarkers;
    // A box dragged over the map, corners as fractions of the viewport; additive (Left
    // Ctrl held) toggles what the box meets, otherwise it replaces the picked cities. The
    // pink copies of picked cities are what the box meets of them, so an additive box over
    // them unpicks them. A box smaller than 0.0001 of the viewport picks nothing by itself.
    void selectMarkersInBox(float x0, float y0, float x1, float y1, bool additive);
    // A marker (its node's name) picked or unpicked; the map's own pieces are never picked.
    void toggleMarkerNode(const std::string& node);
    void toggleMarker(int city) { toggleMarkerNode(std::to_string(city)); }
    // The drag box released with the pointer over city (0 none): the box's cities, then the
    // city under the pointer toggled, so a plain click (a box below the area limit) toggles it.
    void finishDragBox(float x0, float y0, float x1, float y1, bool additive, int city);
    // Unpicks every city: their markers are shown again.
    void clearMarkerSelection();
    // Picks the given cities (a stored district's), whatever the mode.
    void selectCities(const std::vector<std::string>& ids);
    // The picked city ids in picking order joined by "," ("" when none is picked).
    std::string cityListText() const;

    // ---- menus and panels ----
    // The help menu of the upper panel: tutorials on or off, hot keys, video tutorials,
    // manual, chat and translation pages; the reports browser's window event.
    void handleTutorialMenu(const std::string& widget);
    // The bottom panel's detail strips and the high-expenses warning.
    // The build panel's clone choice: "Off", then every branch of the player by country
    // and city, with the city ids in the hidden twin at the same index.
    void fillCloneBranchList();
    void syncCloneBranchSelection();
    // Copies the chosen branch's vehicles, prices and marketing to the new branch in city;
    // true when nothing was chosen (or automatic selling is on) or the copy succeeded.
    bool cloneChosenBranch(int city);
    // The box dragged over the map while a custom district's cities are picked, corners as
    // fractions of the viewport; hidden when released.
    void showDragBox(float x0, float y0, float x1, float y1);
    void hideDragBox();
    bool dragBoxShown() const { return dragBoxShown_; }

    // The help buttons of the map's windows; made anew on every visit.
    ui::WorldMapHelp* help() { return help_.get(); }

private:
    void bindPanels();
    void tutorialStepTo(int step);
    // The message of a tutorial step that keeps the map tools (or the office) closed.
    void showTutorialLock();
    // Whether one of the four tutorial frames is on screen.
    bool framesShown() const;
    void finishTutorial(MapTutorial which);
    int concerned() const;

    WorldMapScreen& screen_;
    ScreenServices& s_;
    GameData& data_;
    mapview::MarkerView& markers_;
    MarkerPlaces* places_ = nullptr;
    bool dragBoxShown_ = false;
    std::vector<int> legendCompanyIds_;
    void fillBranchCompetition(bool district);
    std::string branchCompetitionType_, districtBranchCompetitionType_;
    std::unique_ptr<ui::WorldMapHelp> help_;
};

}  // namespace worldmap
