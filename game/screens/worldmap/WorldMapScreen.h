#pragma once
// The world map without its 3D scene: the sheet and its handlers (city window, map
// modes and legend, game menu, saves, return to the office) and the facility windows
// that hang on the picked city: factory (details, build, resize, close and sell,
// production lines, automatic production), branch (details, build, resize, close, the
// vehicles it sells with price and shipping distance) and marketing. The scene
// (WorldMapState) gives it the markers through MarkerView; tests give it a recording view.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/market/BranchCarStruct.h"
#include "data/market/FactoryListRecords.h"
#include "gui/Sheet.h"
#include "screens/mapview/MarkerView.h"
#include "screens/worldmap/FacilityRules.h"
#include "screens/worldmap/MapCore.h"
#include "screens/common/BottomPanel.h"
#include "screens/common/SidePanel.h"

class GameData;
struct FactoryLineItem;
class ScreenServices;

namespace gui {
class List;
}

namespace worldmap {

// Last month's figures of a factory details view: one factory's, or a district's summed.
struct FactoryFigures {
    std::int64_t expenditure = 0, labour = 0, built = 0, lineCosts = 0, employees = 0, furloughed = 0;
    int lines = 0, maxLines = 0;
    int rating = 0, wear = 0;  // as shown: the rating at most 100, the wear in percent
};

class AutoProductionWindows;
class FactoryChanges;
class ContractWindows;
class DistrictBranchWindow;
class DistrictFactoryWindow;
class ProductionLists;
class ShippingPanel;

class WorldMapScreen {
public:
    WorldMapScreen(ScreenServices& services, GameData& data, mapview::MarkerView& markers);
    ~WorldMapScreen();

    // Loads the sheet (the player's layout when kept, else the shipped one) and builds the GUI.
    void enter();
    // Keeps the layout when asked to, detaches the browsers and drops the sheet.
    void exit(bool shuttingDown = false);
    // One frame: a pending screen change, then a pending save (one frame after its request).
    void update();
    // Escape: closes the topmost open window; with none open it shows the game menu.
    void onEscape();
    // Return: true when the focused window takes the key (every visible window but the
    // browsers', which let it go on to the map).
    bool pressFocusedWindowDefaultButton();
    // A text box has the keyboard (hot keys are then typing).
    bool typing() const;
    // Asks for a screen change, carried out two frames later.
    void requestScreen(const std::string& name);
    void requestQuickSave() { quickSaveRequested_ = true; }
    // Where the pointer is on the sheet, for the side panel's closing rule.
    void pointerAt(const gui::Point& p) { pointer_ = p; }
    bool sidePanelOpen() const;

    gui::Sheet* sheet() const { return sheet_.get(); }

    // ---- hot keys (OIS key codes) ----
    // Off while a tutorial step runs or when the settings switch them off.
    bool hotKeysAllowed() const;
    // A window with text entry or selectors is open (with pressing, the marketing window
    // too): keys are then its own rather than the map's.
    bool blockingWindowOpen(bool pressing) const;
    // Alt with a digit (map modes, the contracts overview), Ctrl with a digit (the picked
    // city's factory and branch windows, the head office, the districts) and Ctrl+F: true
    // when the key was one of them.
    bool modifierHotKey(int key, bool ctrl, bool alt);
    static bool facilityStepKey(int key);
    // Period (forward) and comma step through the factory or branch cities of the window
    // opened last and open it for the next; false when there are none to step through.
    bool stepFacilityCity(bool forward);
    // Tab, a function key or End released: true when it was taken. textLastClicked: the last
    // widget clicked takes typing, so End is a typed key rather than the month's end.
    bool functionKeyReleased(int key, bool textLastClicked);
    const std::vector<std::string>& facilityCities() const { return facilityCities_; }
    // The map picks no city under a window, nor while the shipping distance is set on it.
    bool mapClicksAllowed() const;
    // The city popup follows the pointer only while no facility, competition or district
    // window is open.
    bool cityPopupAllowed() const;
    // Whether the pointer's move over underPointer (null for the bare scene) is a hover of the
    // map. When the pointer went onto another window, or a facility window is open, the popup
    // goes: left in front, it would take the clicks meant for that window.
    bool hoverCounts(const gui::Widget* underPointer);
    // The map takes the pointer through nothing or through the city popup (a click on a
    // marker under the popup still picks the city).
    bool passesToMap(const gui::Widget* underPointer) const;
    // The pointer over a city marker at (x, y): the upper panel names it and, where the
    // company has a factory or a branch, the popup shows there. An empty id is the bare map:
    // the panel's own text, the popup hidden.
    void hoverCity(const std::string& cityId, float x, float y);
    const std::string& selectedCity() const { return selectedCity_; }
    int pendingCountdown() const { return countdown_; }

    // ---- the map and its menus ----
    void createGUI();
    // A marker was picked: the city window for it.
    void selectCity(const std::string& cityId);
    void showCityInfo();
    // Every map-mode widget: the panel's opening and leaving and the statistic modes.
    void applyMapMode(const std::string& widget);
    // Puts every marker back to the plain material of the year's map.
    void refreshCityMarkers();
    void toggleGameMenu();
    void onSaveAs(const std::string& widget);
    // The main menu button: the game saved, then the main menu.
    void onReturnToMenu();
    // Exit: the program ends.
    void onGameMenuExit();
    // Fills the bottom panel (date, company, funds).
    void updateBottomPanel();

    // ---- factory windows ----
    void openFactoryWindow();
    // The details view of the picked city's factory (last month's figures, owner, stock), or
    // the message while it is being built or when there is none.
    void showFactoryDetails();
    void showFactoryBuildPanel();
    void showFactoryResizePanel();
    // The estimate of the visible build or resize panel; mode 1 and 2 are the extreme passes.
    void updateFactoryBuildEstimate(int mode = 0);
    void buildNewFactory();
    void resizeFactory();
    void handleFactorySale(const std::string& widget);
    void openProductionWindow();
    // The production window opened again in place with fresh lines (after a contract change).
    void reopenProductionWindow();
    void onProductionVehiclePicked();
    void onProductionBars();
    // The production row of the vehicle picked in the list (-1 with none).
    int pickedProductionRow();
    void makeProductionChanges();
    // The production window's factory in the selected city; false, with the factory window's
    // message, while there is none or it is still being built.
    bool productionFactoryReady(std::int64_t& factory);
    // Moves the two bars so that they make the amount typed in the box.
    void updateProductionInputs();

    // ---- branch windows ----
    void openBranchWindow();
    void showBranchView();
    void showBranchBuildPanel();
    void refreshBranchEstimate();
    void buildBranch();
    void onBranchResize(const std::string& widget);
    void onBranchClose(const std::string& widget);
    // The branch's dealer purchase: the offer with its price, then the purchase.
    void onBranchAddDealers(const std::string& widget);
    void showBranchRetoolPanel();
    void applyBranchRetool();
    // The vehicle selector of the picked city's branch, and its twin for every branch of
    // the chosen district: one list, one price and one shipping setting for all of them.
    void openBranchCarSelector();
    void openDistrictBranchCarSelector();
    // A vehicle picked in a selector: its details, the proposed price, its shipping distance
    // and (district) its delivery district, and the competition of its type (city).
    void onBranchCarPicked(bool district = false);
    // The delivery district combos shown while the district lock is ticked.
    void toggleDistrictShippingLock();
    // A price step button: the box's number (sign and leading digits) moved by 50, unbounded.
    void stepSellPrice(const std::string& button);
    // Add prices the pick at the city's branch; with everywhere, at every branch of the company.
    void addBranchCar(bool everywhere = false);
    void addDistrictBranchCar();
    // A selector's list again from the database (filters, merged trims), keeping the pick.
    void refreshBranchCarSelector(bool district = false);
    void turnBranchCarSelectorPage(bool district, bool right);
    void toggleMergeTrims(bool district);
    int branchCarPage(bool district) const { return carPage_[district ? 1 : 0]; }
    int branchCarPageCount(bool district) const { return carPageCount_[district ? 1 : 0]; }
    void removeBranchCar();
    void removeDistrictBranchCar();
    // A marque chosen in one of the four owner combos (city or district, branch or factory).
    void onOwnershipSelected(const std::string& combo);
    void closeLineSetInfo();
    // The vehicle picked in the branch vehicle selector, in the information window.
    void showCarInfoWindow(bool district);

    // ---- marketing window ----
    void openMarketingWindow();
    void chooseMarketingMedium(const std::string& button);
    // The city window, or with district its twin over the district's branch cities (its
    // buttons carry "_District"; choosing a medium tells them apart by the button's name).
    void marketingSliderScrolled(bool district = false);
    void saveMarketingBudget(bool district = false);
    void toggleMarketingLock(bool district = false);
    void openDistrictMarketingWindow();

    // A chart button: its report page in the second report browser.
    void openChartPage(const std::string& button);
    // What the last chart button asked its page writer for.
    struct ChartRequest {
        bool districtWriter = false;
        int kind = 0;
        std::string cities, first, second, third, page;
    };
    const ChartRequest& lastChart() const { return lastChart_; }
    static std::vector<std::string> chartButtons();

    // ---- competition window ----
    void openCompetitionWindow();

    // ---- districts ----
    // The Districting button opens or closes the selection window (refused with a message
    // during the main tutorial's map pages); its Close button closes it with every map window.
    // The premade and custom district lists are read anew each time it opens.
    void toggleDistrictSelection(const std::string& sender = "Button_UpperPanel_Districting");
    // The sender of the districting hot key, which opens the selection but never closes it.
    static constexpr const char* kDistrictingHotKey = "HotKey_Districting";
    // A district chosen in one of the selection window's combos: its cities marked on the map
    // and its averaged figures in the district information window; the placeholder item
    // empties the district.
    void showDistrictInfo(const std::string& combo);
    // An expand button of the district information window: the cities where the company
    // has branches (or factories) there, in a list window that the same button closes.
    void toggleDistrictBranchFactoryList(const std::string& button);
    void openDistrictFactoryWindow();
    void openDistrictBranchWindow();
    void refreshDistrictBranchEstimate();
    void buildDistrictBranches();
    // Every button and combo of the custom district windows (manage, create, the picking
    // panels over the map) and the mutually exclusive shipping district combos, by sender.
    void handleCustomDistrictWindows(const std::string& sender);
    const std::vector<std::pair<std::string, std::string>>& premadeDistricts() const { return premadeDistricts_; }
    const std::vector<std::pair<std::string, std::string>>& customDistricts() const { return customDistricts_; }
    bool districtModeActive() const { return districtModeActive_; }
    const std::vector<std::string>& districtCities() const { return districtCityIds_; }
    // The player's branches and finished factories in the chosen district, as (id, city).
    const std::vector<std::pair<int, int>>& districtBranches() const { return districtBranches_; }
    const std::vector<std::pair<int, int>>& districtFactories() const { return districtFactories_; }
    MapCore& core() { return *core_; }
    ShippingPanel& shipping() { return *shipping_; }

private:
    friend class AutoProductionWindows;
    friend class FactoryChanges;
    friend class ContractWindows;
    friend class DistrictBranchWindow;
    friend class DistrictFactoryWindow;
    friend class ProductionLists;
    friend class ShippingPanel;
    friend class MapCore;
    struct CityFigures {
        std::string name;
        double population = 0;
        std::int64_t capita = 0;
        float infrastructure = 0, manufacturing = 0, resources = 0, skill = 0;
    };
    // A district pass takes its cities one by one as the selected city; a city window left open
    // beside it goes on with its own city, and its estimates with that city's figures, once the
    // pass is over.
    class KeepSelectedCity {
    public:
        explicit KeepSelectedCity(WorldMapScreen& m) : m_(m), city_(m.selectedCity_), figures_(m.city_) {}
        ~KeepSelectedCity() {
            m_.selectedCity_ = city_;
            m_.city_ = figures_;
        }
        KeepSelectedCity(const KeepSelectedCity&) = delete;
        KeepSelectedCity& operator=(const KeepSelectedCity&) = delete;

    private:
        WorldMapScreen& m_;
        std::string city_;
        CityFigures figures_;
    };
    bool customLayout() const;
    // With automatic production on, the shipping settings are hidden and their buttons locked.
    void lockShippingForAutoProduction();
    // The company's factory (or branch) cities for the period and comma keys, the cursor on
    // the picked city; the window opened last decides which.
    void keepFacilityCities(bool factories);
    // The open save's name (its file's, without ".db").
    std::string saveName() const;
    int cityId() const;
    // The city's figures as the estimates use them; false when the city has no row.
    bool readCity(const std::string& cityId, CityFigures& out);
    // The shared message window, under its general title or a refusal's own.
    void errorWindow(const std::string& text, int title = 1221);
    // "Saving ..." in the message window while a save waits for its frame.
    void savingMessage();
    void warning(const std::string& text);
    std::string money(std::int64_t amount);
    // The ten figure labels of a factory details view ("<prefix>ExpendHaderVal", ...); with
    // perLine the line costs also show their share per line in use.
    void showFactoryFigures(const std::string& prefix, const FactoryFigures& f, bool perLine);
    // A details view's stock list: a header row that cannot be picked, then one row per
    // vehicle (units, vehicle, scrap value), in columns as wide as their widest text.
    void fillFactoryStockList(gui::List& list, const std::vector<FactoryLineItem>& rows);
    void hidePanelGroup(int group);
    void logAction(int important, const std::string& recent, const std::string& history, const std::string& picture);
    // The estimate inputs for the selected city.
    FactoryInputs factoryInputs(float p, float t, float timeFactor, float costFactor);
    // The labels of a factory build or resize panel: the city window's, or the district
    // window's with the figures summed over its cities (cities: how many the district has).
    void showFactoryEstimate(gui::Widget& window, bool district, bool resize, const FactoryEstimateTotals& e,
                             int cities);
    void fillProductionList();
    // The filter combos of both selectors, each led by its "all" entry.
    void fillBranchCarFilters();
    // The selector's current page of rows under its header; with soughtCar, first moves to the
    // page holding that vehicle and tells its item (false when it is not listed).
    bool fillBranchCarSelectorPage(bool district, int soughtCar, int& item);
    bool mergingTrims(bool district);
    // The record of the selector's picked row (the first trim of a merged row); -1 when none.
    int branchCarRecordIndex(bool district);
    // The owner combo: the given text shown, the company and its marques listed.
    void fillOwnershipCombo(const std::string& combo, const std::string& shown);
    // The name of the marque that owns the player's factory or branch in the picked city.
    std::string facilityOwnerName(bool factory);
    // The chosen district's branches as (branch id, city id).
    District districtBranches();
    // The record picked in the city's or the district's selector; -1 when none is, with the
    // error sound and, when word is not 0, that message.
    int pickedBranchCarRow(bool district, int word = 0);
    // The records a pick stands for: itself, or with merged trims every trim of its group.
    std::vector<size_t> pickedBranchCarGroup(bool district, size_t picked);
    // The selector's typed sell price: its leading digits, 0 when there are none.
    std::int64_t sellPrice(bool district);
    // The district lock and its combos on the picked record's delivery district, or the note
    // that the branches differ.
    void positionDeliveryDistrict(const BranchCarStruct& car);
    void bindCarInfoWindow();
    // A city's most useful budget of a medium: (capita x k) x (population div d) + 10.
    double marketingMaximum(int medium, std::int64_t capita, std::int64_t population) const;
    void fillMarketingInfo(bool district);
    // The cities a marketing window acts on: the picked city, or the district's branch cities.
    std::vector<int> marketingCities(bool district);
    // The lock box: the game-wide lock, else the city's lock, or whether every branch city of
    // the district is locked.
    bool marketingLocked(bool district);
    void bindDistrictMarketing();
    // Refills the district information window from the chosen district's cities (hidden
    // without a district or while the selection window is closed).
    void fillDistrictInfo();
    // Hides the district information and list windows and puts the expand arrows back.
    void hideDistrictInfo();
    // Fills the district combos of the lists asked for from premadeDistricts_ and
    // customDistricts_ (placeholder first); with only, just the combos whose name holds it.
    void fillDistrictCombos(bool premade, bool custom, const std::string& only = "");
    // The custom districts read again into their four combos (after a save or a delete).
    void reloadCustomDistricts();
    // Saving a new custom district from the create window.
    void saveNewCustomDistrict();
    // A district list's entry by combo index; null for an index outside the list.
    static const std::pair<std::string, std::string>* districtEntry(
        const std::vector<std::pair<std::string, std::string>>& list, int index);

    ScreenServices& s_;
    GameData& data_;
    mapview::MarkerView& markers_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::string selectedCity_;
    CityFigures city_;
    std::vector<std::string> facilityCities_;
    size_t facilityCityCursor_ = 0;
    bool factoryWindowActive_ = false;
    std::string nextState_;
    int countdown_ = 0;
    bool pointerOverMap_ = true;
    bool gameMenuOpen_ = false;
    bool reopeningWindow_ = false;  // a handler opens a window again in place
    bool nextTrackRequested_ = false;  // the next music track was asked for since the last one ended
    bool quickSaveRequested_ = false, saveAsRequested_ = false, saveAndQuitRequested_ = false;
    // The game saved for the main menu is closed as the screen changes to it.
    bool closeGameOnChange_ = false;
    bool saveFrameWaited_ = false;
    std::string saveAsName_;
    std::string overwriteAsked_;  // the existing save's name the player was warned about
    bool settingBars_ = false;  // bars moved by the code, whose change events are not the player's
    int estimateMinLines_ = 0, estimateMaxLines_ = 1;
    std::vector<FactoryModCarItem> productionRows_;
    // The row last picked in a production window (car id -1 before any): the factory estimate
    // builds it with its bought-in parts.
    FactoryModCarItem selectedProductionVehicle_ = [] {
        FactoryModCarItem none;
        none.carId = -1;
        return none;
    }();
    // The monthly capacity of the production window's bars as last moved (shared by both windows).
    std::int64_t productionCapacity_ = 0;
    // Set while Make changes runs again after the bars were fitted to a typed amount.
    bool amountRecheckPending_ = false;
    std::vector<BranchCarStruct> branchCars_, districtBranchCars_;
    std::vector<BranchCarStruct>& carsOf(bool district) { return district ? districtBranchCars_ : branchCars_; }
    int carPage_[2] = {1, 1}, carPageCount_[2] = {1, 1};
    bool settingFilters_ = false;  // filter combos set by the code, whose changes refresh nothing
    int marketingMedium_ = 1;
    bool marketingWindowPlaced_ = false;  // centred by the first medium chosen since it opened
    std::int64_t marketingMaximum_ = 1, marketingBudget_ = 0;
    std::string districtName_;
    std::vector<std::string> districtCityIds_;
    std::vector<std::pair<int, int>> districtBranches_, districtFactories_;
    // The district lists as the selection window read them: (name, cities text), each led
    // by its placeholder without cities.
    std::vector<std::pair<std::string, std::string>> premadeDistricts_, customDistricts_;
    bool districtModeActive_ = false;
    std::unique_ptr<FactoryChanges> factoryChanges_;
    std::unique_ptr<AutoProductionWindows> autoProduction_;
    std::unique_ptr<ContractWindows> contractWindows_;
    std::unique_ptr<DistrictFactoryWindow> districtFactoryWindow_;
    std::unique_ptr<DistrictBranchWindow> districtBranchWindow_;
    std::unique_ptr<ProductionLists> productionLists_;
    std::unique_ptr<ShippingPanel> shipping_;
    std::unique_ptr<MapCore> core_;
    std::unique_ptr<common::BottomPanel> bottomPanel_;
    std::unique_ptr<common::SidePanel> sidePanel_;
    gui::Point pointer_;
    ChartRequest lastChart_;
};

}  // namespace worldmap
