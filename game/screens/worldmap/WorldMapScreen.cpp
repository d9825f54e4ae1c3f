// The world map's sheet and its own handlers: set-up, city window, map modes and
// legend, game menu, saves and the deferred return to the office.
#include "screens/worldmap/WorldMapScreen.h"

#include "screens/worldmap/AutoProductionWindows.h"
#include "screens/worldmap/ContractWindows.h"
#include "screens/worldmap/DistrictBranchWindow.h"
#include "screens/worldmap/DistrictFactoryWindow.h"
#include "screens/worldmap/FactoryChanges.h"
#include "screens/worldmap/ProductionLists.h"
#include "screens/worldmap/ShippingPanel.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextBox.h"
#include "os/Portability.h"
#include "gui/TextUser.h"
#include "screens/mapview/CityQueries.h"
#include "screens/common/OpenedSave.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/UiServices.h"
#include "screens/mapview/WorldMapRules.h"
#include "localization/ScreenTexts.h"
#include "screens/common/BottomPanel.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// The buttons createGUI binds to applyMapMode, which tells them apart by name. The first two open
// and close the map mode panel; the others are looked up through mapview::mapModeFor, so a new
// mode needs an entry there as well as here.
const char* const kMapModeButtons[] = {"Button_UpperPanel_Maps",     "Button_MapExit",
                                       "Button_MapPopulation",       "Button_MapPopulationGrowth",
                                       "Button_MapEconomics",        "Button_MapEconomicsGrowth",
                                       "Button_MapManufacturing",    "Button_MapManufacturingGrowth",
                                       "Button_MapInfrastructure"};

}  // namespace

// The core is made once and outlives single visits, while the sheet is loaded by enter and dropped
// by exit. Until the first enter there is no sheet, which is why several methods test sheet_
// before they use it.
WorldMapScreen::WorldMapScreen(ScreenServices& services, GameData& data, mapview::MarkerView& markers)
    : s_(services), data_(data), markers_(markers), core_(std::make_unique<MapCore>(*this, services, data, markers)) {}
// Defined here, where the helper classes' headers are included: std::unique_ptr needs the complete
// type to delete what it holds.
WorldMapScreen::~WorldMapScreen() = default;

// Asked afresh at each use. It decides which layout the sheet is loaded from and whether windows
// are centred when shown or left where the player put them.
bool WorldMapScreen::customLayout() const { return s_.customLayouts().worldmap; }

bool WorldMapScreen::mapClicksAllowed() const {
    // A city is picked only while no other window is open over the map: these leave it free.
    static const std::set<std::string> kLetThrough = {"Window_CityPopup", "Window_CityInfo", "Window_TutorialNormal",
                                                       "Window_WebBrowser_ReportsA", "MapPanel", "SidePanel",
                                                       "transparentTutorial"};
    // Between visits there is no sheet and so nothing to click.
    if (!sheet_) return false;
    for (const gui::Window* w : sheet_->getWindows())
        if (w->getVisible() && !kLetThrough.count(w->getName())) return false;
    // The side panel slid out over the map takes the clicks there, unless it is pinned open.
    if (sidePanelOpen() && !s_.sidePanelPinned()) {
        // The panel blocks clicks only while its left edge is more than 300 units in from the
        // right edge of the sheet: on a sheet 1920 wide, an x below 1620 blocks the map and 1620
        // or more does not.
        const gui::Widget* side = sheet_->findWidget("SidePanel", false);
        if (side && side->getPosition().x < sheet_->getWidth() - 300) return false;
    }
    // The city window's enter and leave handlers keep pointerOverMap_. The distance slider also
    // blocks picking, as its panels are about the city already picked; shipping_ is null until
    // createGUI has made it.
    return pointerOverMap_ && !(shipping_ && shipping_->setDistancePanelOpen());
}

// With no city picked the string is empty and atoi gives 0, so callers see 0 rather than an error.
int WorldMapScreen::cityId() const { return std::atoi(selectedCity_.c_str()); }

// Only notes the wish; update makes the change. The counter goes 3, 2, 1 and the switch happens at
// 1, in the second update that counts it down, so the handler that asked has long returned before
// the sheet goes. A later request replaces the name and starts the count again.
void WorldMapScreen::requestScreen(const std::string& name) {
    nextState_ = name;
    countdown_ = 3;
}

// Puts every per-visit value back to its start, then loads the sheet, binds it, colours the
// markers and lets the tutorial begin, in that order: the binding needs the sheet, and the
// tutorial needs the bound widgets. The screen object is reused between visits, so a new per-visit
// member has to be reset here too.
void WorldMapScreen::enter() {
    logMessage("Entering WorldMapState...");
    selectedCity_.clear();
    city_ = CityFigures{};
    // Until a city is picked its people and income count as one, never as none.
    city_.population = 1;
    city_.capita = 1;
    // The cities of an earlier visit may be another game's.
    facilityCities_.clear();
    facilityCityCursor_ = 0;
    factoryWindowActive_ = false;
    nextState_.clear();
    countdown_ = 0;
    pointerOverMap_ = true;
    // Requests from an earlier visit are dropped together with their waiting flag; one left set
    // would start a save in this visit's first updates.
    gameMenuOpen_ = quickSaveRequested_ = saveAsRequested_ = saveAndQuitRequested_ = saveFrameWaited_ = false;
    closeGameOnChange_ = false;
    // While this flag is true the bars' change handlers do nothing. A true value carried over
    // would leave the sliders, ownership lists and district lists without effect for the whole
    // visit.
    settingBars_ = false;
    estimateMinLines_ = 0;
    estimateMaxLines_ = 1;
    productionRows_.clear();
    selectedProductionVehicle_.carId = -1;
    branchCars_.clear();
    districtBranchCars_.clear();
    marketingMedium_ = 1;
    marketingWindowPlaced_ = nextTrackRequested_ = false;
    marketingMaximum_ = 1;
    marketingBudget_ = 0;
    districtName_.clear();
    districtCityIds_.clear();
    premadeDistricts_.clear();
    customDistricts_.clear();
    districtModeActive_ = false;
    // The side and bottom panels were built on the old sheet, so they go before it. The explicit
    // reset also destroys the old sheet before the new one is loaded; plain assignment would keep
    // both alive during the load.
    sidePanel_.reset();
    bottomPanel_.reset();
    sheet_.reset();
    sheet_ = common::loadScreenSheet(s_, "WorldMapState", customLayout(), "world map");
    createGUI();
    // Comes after createGUI because it needs no widget but the player's branches and factories of
    // the present save; markers still coloured by a map mode of an earlier visit get their usual
    // look again.
    refreshCityMarkers();
    core_->enterMainTutorial();
}

// Takes the visit down in the reverse order of its making: the tutorial ends while its widgets
// still exist, the layout is written from the live sheet, the browsers let go of their windows,
// and the sheet goes last.
void WorldMapScreen::exit(bool shuttingDown) {
    core_->endTutorialsOnLeaving();
    if (s_.settings().autoSaveGUI && sheet_) s_.saveCustomGUILayout(4, sheet_.get(), false);
    // The four browser slots are detached before the sheet is destroyed, because attachBrowser
    // ties a slot to a window and an image of this sheet. openChartPage uses slot 3.
    for (int b = 0; b < 4; ++b) s_.detachBrowser(b);
    sidePanel_.reset();
    bottomPanel_.reset();
    sheet_.reset();
    productionRows_.clear();
    branchCars_.clear();
    districtBranchCars_.clear();
    if (shuttingDown) return;
    logMessage("Leaving WorldMapState...");
}

// False as well when there is no side panel, before createGUI and after exit.
bool WorldMapScreen::sidePanelOpen() const { return sidePanel_ && sidePanel_->isOpen(); }

// Runs once a frame: music, tutorial, side panel, a pending change of screen, then saves. The
// order matters, since a due screen change returns at once and nothing after it may touch the
// sheet that exit has just destroyed.
void WorldMapScreen::update() {
    // A finished track is followed by the next one of the year, once.
    if (s_.musicPlaying()) {
        nextTrackRequested_ = false;
    } else if (!nextTrackRequested_) {
        s_.playNextMusicTrack(data_.getCurrentYear(true));
        // The flag stays set until music is heard playing again. Without it, each frame of silence
        // between the request and the first sound would ask for another track.
        nextTrackRequested_ = true;
    }
    core_->tutorialFrame();
    if (sidePanel_) sidePanel_->refreshRule();
    // The music pauses while a tutorial voice speaks and goes on when the voice ends. Testing
    // musicPaused first means each call is made once per change rather than in every frame.
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) {
        if (!s_.musicPaused()) s_.pauseMusic();
    } else if (s_.musicPaused()) {
        s_.playMusic();
    }
    if (countdown_ > 0) {
        --countdown_;
        // The counter is tested for 1, not 0, and stays at 1 after the change; enter sets it back
        // to 0 for the next visit.
        if (countdown_ == 1) {
            // Saved for the main menu: the game closes with the map, as from the other screens.
            if (closeGameOnChange_) data_.closeDBConnection(false);
            // Cleared before the state changes, so that the database is closed once for a
            // save-and-quit and later changes of screen leave it open.
            closeGameOnChange_ = false;
            s_.changeState(nextState_);
            return;
        }
    }
    if (sidePanel_) sidePanel_->closeRule(pointer_);
    // A save runs in the frame after its request, so the frame of the request is drawn first.
    if (!saveFrameWaited_) {
        // The first update that sees a request only sets the flag and returns; the next one gets
        // past this test and saves. The "saving" message put up with the request thus has a frame
        // in which to appear.
        if (quickSaveRequested_ || saveAsRequested_ || saveAndQuitRequested_) saveFrameWaited_ = true;
        return;
    }
    std::string message;
    if (saveAndQuitRequested_) {
        // This save covers the current game, so a quick save or a save under a new name waiting
        // beside it is dropped. The flags are cleared before the work, so a failed save is not
        // tried again in the next frame.
        quickSaveRequested_ = saveAsRequested_ = saveAndQuitRequested_ = saveFrameWaited_ = false;
        s_.pumpWindowMessage();
        const bool saved = data_.saveGame(false, &message);
        s_.pumpWindowMessage();
        if (!saved) {
            // The game stays open: quitting now would lose it.
            errorWindow(s_.formatWord(27021, message));
            s_.playSound("Error");
            return;
        }
        s_.playSound("Success");
        // The database stays open until the countdown ends, because the map goes on being drawn
        // and updated for the frames in between.
        closeGameOnChange_ = true;
        requestScreen("MenuState");
        return;
    }
    // A quick save asked for with a save under a new name runs first, under the current name.
    if (quickSaveRequested_) {
        // Clears only its own request. A save under a new name asked for at the same time still
        // stands and runs directly below, in this same update.
        quickSaveRequested_ = saveFrameWaited_ = false;
        s_.pumpWindowMessage();
        const bool saved = data_.saveGame(false, &message);
        s_.pumpWindowMessage();
        if (saved) {
            // The result replaces the "saving" text in the same message window.
            errorWindow(s_.formatWord(3686, saveName()));
            logAction(0, s_.formatWord(17001, saveName()), "", "whiteCheck.png");
            s_.playSound("Success");
        } else {
            errorWindow(s_.formatWord(27021, message));
            s_.playSound("Error");
        }
    }
    if (saveAsRequested_) {
        // The quick save has already run if there was one. Clearing the flags before saveGameAs
        // makes each press of Save count for one attempt, whether or not it succeeds.
        quickSaveRequested_ = saveAsRequested_ = saveFrameWaited_ = false;
        guiGuarded([&] {
            need(*sheet_, "Window_SaveGameAs").hide();
            need(*sheet_, "Game_MenuPanel").hide();
        });
        // Kept in step with the panel hidden just above; the save button's handler reads this flag
        // to decide whether the menu has to be toggled shut.
        gameMenuOpen_ = false;
        // The game data checks the name again, copies the report pages and goes on as the
        // new save; the window has asked before another save of that name is replaced.
        if (!data_.saveGameAs(saveAsName_, &message, true)) {
            errorWindow(s_.formatWord(27021, message));
            s_.playSound("Error");
            return;
        }
        errorWindow(s_.formatWord(3686, saveAsName_));
        logAction(0, s_.formatWord(17001, saveAsName_), "", "whiteCheck.png");
        s_.playSound("Success");
    }
}

// Binds the freshly loaded sheet: texts first, then the handlers group by group, then the helper
// objects, and the fitting of texts last. It runs once for each visit, as handlers belong to the
// widgets of one sheet.
void WorldMapScreen::createGUI() {
    gui::Sheet& sh = *sheet_;
    // Each helper guards its own binding, so trouble with one widget is kept to that widget. Click
    // handlers receive the name of the widget that fired, which lets one method serve several
    // buttons.
    auto click = [&](const char* name, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    // For handlers that need no widget name. Where the name matters, the caller captures it in the
    // function it passes.
    auto changed = [&](const char* name, std::function<void()> f) {
        guiGuarded([&] {
            need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED, [f](const gui::EventArgs&) { f(); });
        });
    };
    auto on = [&](const char* name, int event, std::function<void()> f) {
        guiGuarded([&] { need(sh, name).addWidgetEventHandler(event, [f](const gui::EventArgs&) { f(); }); });
    };
    // What the player types shows in the normal font; the save name a size larger.
    guiGuarded([&] {
        for (const char* box : {"TextBox_Market_Numbers_District", "TextBox_Market_Numbers",
                                "TextBox_ModBranch_SellFor_SellPrice", "TextBox_ModBranch_SellFor_SellPrice_District",
                                "TextBox_SidePanel_NotepadHead", "TextArea_SidePanel_NotepadBody"})
            need<gui::TextUser>(sh, box).setDefaultFont(s_.getFontName(1, 12));
        need<gui::TextUser>(sh, "TextBox_SaveGameAs").setDefaultFont(s_.getFontName(1, 14));
    });
    ui::TextContext texts = common::screenTextContext(s_, [this] { return customLayout(); });
    // Handed over as a function because the text context reads the tax setting when it needs it,
    // not when the context is built.
    texts.importTax = [this] { return data_.importTax; };
    ui::localizeWorldMapState(texts, sh);
    s_.createBrowserWindows(&sh);
    guiGuarded([&] { common::setUpReportBrowserButtons(s_, sh); });

    // Upper panel, game menu and saves.
    click("Button_UpperPanel_OpenMenu", [this](const std::string&) { toggleGameMenu(); });
    click("Button_GameMenu_Return", [this](const std::string&) { toggleGameMenu(); });
    // The tutorial can hold the player on the map: while it does, the button does nothing.
    click("Button_UpperPanel_OpenOffice", [this](const std::string&) {
        if (!core_->mainTutorialKeepsMap()) requestScreen("OfficeState");
    });
    // The message goes up first and the menu closes after it; the save itself waits for update.
    // The menu is toggled only while its flag says it is open, since a blind toggle could open it.
    click("Button_GameMenu_Save", [this](const std::string&) {
        savingMessage();
        if (gameMenuOpen_) toggleGameMenu();
        requestQuickSave();
    });
    // Opening the window and confirming the name share one handler, which tells the two buttons
    // apart by name.
    click("Button_GameMenu_SaveAs", [this](const std::string& n) { onSaveAs(n); });
    click("Button_SaveGameAs_Save", [this](const std::string& n) { onSaveAs(n); });
    click("Button_GameMenu_SaveGUI", [this](const std::string&) {
        s_.saveCustomGUILayout(4, sheet_.get(), customLayout());
        if (gameMenuOpen_) toggleGameMenu();
        logAction(0, s_.getWord(17000), "", "whiteCheck.png");
        s_.playSound("Success");
    });
    click("Button_GameMenu_Return_Menu", [this](const std::string&) { onReturnToMenu(); });
    click("Button_GameMenu_Exit", [this](const std::string&) { onGameMenuExit(); });
    guiGuarded([&] { need<gui::TextBox>(sh, "TextBox_SaveGameAs").setTextInputValidator(common::acceptNameCharacters); });

    // Map modes and zoom.
    for (const char* b : kMapModeButtons) click(b, [this](const std::string& n) { applyMapMode(n); });
    click("Button_ZoomIn", [this](const std::string&) { markers_.zoomStep(true); });
    click("Button_ZoomOut", [this](const std::string&) { markers_.zoomStep(false); });
    // A map whose scene carries its own markers cannot scale them; a map that does not wrap
    // starts them at their middle size.
    const MapInfo* map = s_.gameServices().selectedMap();
    // A null map is treated like one whose markers can be scaled, so the slider then stays visible
    // and bound.
    if (map && map->MapType == 1) {
        guiGuarded([&] {
            need(sh, "Label_ZoomCities_Header").hide();
            need(sh, "HScrollBar_Zoom_Cities").hide();
        });
    } else {
        changed("HScrollBar_Zoom_Cities", [this] {
            // Turns the slider's 0 to 1 into a factor of 1 to 3: the far left gives 1, the middle
            // 0.5 gives 2, the far right gives 3.
            guiGuarded([&] { markers_.scaleMarkers(2 * need<gui::ScrollBar>(*sheet_, "HScrollBar_Zoom_Cities").getPercentage() + 1); });
        });
    }
    if (map && !map->EnableEdgeWarp)
        guiGuarded([&] { need<gui::ScrollBar>(sh, "HScrollBar_Zoom_Cities").setPercentage(0.5f); });

    // The city window holds clicks off the map while the pointer is over it.
    on("Window_CityInfo", gui::WIDGET_EVENT_MOUSE_ENTER, [this] { pointerOverMap_ = false; });
    on("Window_CityInfo", gui::WIDGET_EVENT_MOUSE_LEAVE, [this] { pointerOverMap_ = true; });
    // Closed under the pointer, the window sends no leave: the map must not stay shut.
    on("Window_CityInfo", gui::WIDGET_EVENT_VISIBLE_CHANGED, [this] {
        guiGuarded([&] {
            if (!need(*sheet_, "Window_CityInfo").getVisible()) pointerOverMap_ = true;
        });
    });
    click("Button_CityInfo_Factories", [this](const std::string&) { openFactoryWindow(); });
    click("Button_CityInfo_Branch", [this](const std::string&) { openBranchWindow(); });
    click("Button_CityInfo_Marketing", [this](const std::string&) { openMarketingWindow(); });
    click("Button_CityInfo_ViewComp", [this](const std::string&) { openCompetitionWindow(); });

    // Factory windows.
    click("Button_Factory_ViewDetails", [this](const std::string&) { showFactoryDetails(); });
    click("Button_Factory_Build", [this](const std::string&) { showFactoryBuildPanel(); });
    click("Button_Factory_Expand", [this](const std::string&) { showFactoryResizePanel(); });
    click("Button_Factory_Produce", [this](const std::string&) { openProductionWindow(); });
    for (const char* b : {"Button_Factory_Sell", "Button_FactoryClose_Yes", "Button_FactoryClose_No"})
        click(b, [this](const std::string& n) { handleFactorySale(n); });
    // The build and the resize panel share one estimate. Code that moves these bars itself sets
    // settingBars_ around the change, so the estimate is not worked out from half-set bars.
    for (const char* bar : {"HScrollBar_BuildFactory_FactoryLines", "HScrollBar_BuildFactory_Tech",
                            "HScrollBar_ResizeFactory_FactoryLines", "HScrollBar_ResizeFactory_Tech"})
        changed(bar, [this] {
            if (!settingBars_) updateFactoryBuildEstimate();
        });
    click("Button_BuildFactory_Build", [this](const std::string&) { buildNewFactory(); });
    click("Button_ResizeFactory_Resize", [this](const std::string&) { resizeFactory(); });
    changed("List_FactoryMod_CarSelection_AviableCars", [this] { onProductionVehiclePicked(); });
    for (const char* bar : {"HScrollBar_FactoryMod_AssignLines", "HScrollBar_FactoryMod_ProductionSpeed"})
        changed(bar, [this] {
            if (!settingBars_) onProductionBars();
        });
    click("Button_FactoryMod_MakeChanges", [this](const std::string&) { makeProductionChanges(); });
    click("Button_FactoryMod_Production_AmountApply", [this](const std::string&) { updateProductionInputs(); });
    guiGuarded([&] { need<gui::TextBox>(sh, "TextBox_FactoryMod_Production_Amount").setTextInputValidator(common::acceptDecimal); });

    // Branch windows.
    click("Button_Branch_View", [this](const std::string&) { showBranchView(); });
    for (const char* b : {"Button_Branch_QD_Dealers_Add_VAL", "Button_Win_Branch_IncreaseDealers_Yes",
                          "Button_Win_Branch_IncreaseDealers_No"})
        click(b, [this](const std::string& n) { onBranchAddDealers(n); });
    click("Button_Branch_Build", [this](const std::string&) { showBranchBuildPanel(); });
    click("Button_Branch_Resize", [this](const std::string& n) { onBranchResize(n); });
    click("Button_BuildBranch_Resize", [this](const std::string& n) { onBranchResize(n); });
    click("Button_BuildBranch_Build", [this](const std::string&) { buildBranch(); });
    click("Button_Branch_Close", [this](const std::string& n) { onBranchClose(n); });
    click("Button_BranchClose_Yes", [this](const std::string& n) { onBranchClose(n); });
    click("Button_Branch_Retool", [this](const std::string&) { showBranchRetoolPanel(); });
    click("Button_ModBranch_Mod", [this](const std::string&) { applyBranchRetool(); });
    for (const char* bar : {"HScrollBar_BuildBranch_DealerResources", "HScrollBar_BuildBranch_SalesResources"})
        changed(bar, [this] {
            if (!settingBars_) refreshBranchEstimate();
        });
    click("Button_Branch_DistributeSelector", [this](const std::string&) { openBranchCarSelector(); });
    changed("List_BranchMod_CarSelection_AviableCars", [this] { onBranchCarPicked(); });
    click("Button_BranchMod_CarSelection_AddCar", [this](const std::string&) { addBranchCar(); });
    // Passes true to the method the plain add button calls without an argument, so both buttons
    // run the same code and differ in this one choice.
    click("Button_ModBranch_SoldAt_ModiAll", [this](const std::string&) { addBranchCar(true); });
    fillBranchCarFilters();
    // The city and the district selector have the same controls, the district's with a tail on the
    // name. Binding both in one loop keeps them alike, and the captured flag tells the shared
    // methods which of the two to work on.
    for (bool district : {false, true}) {
        const std::string tail = district ? "_District" : "";
        for (const char* f : {"Combo_BranchMod_CarSelector_CarTypes", "Combo_BranchMod_CarSelector_CarBase",
                              "Combo_BranchMod_CarSelector_MarqueFilter"})
            guiGuarded([&] {
                need(sh, f + tail).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, district](const gui::EventArgs&) {
                    // settingFilters_ plays the part for the filter lists that settingBars_ plays
                    // for the bars: while code fills or sets them, the vehicle list is not
                    // refreshed for each change.
                    if (!settingFilters_) refreshBranchCarSelector(district);
                });
            });
        guiGuarded([&] {
            // Every visit starts with one row per vehicle, whatever a kept layout holds.
            auto& merge = need<gui::CheckBox>(sh, "CheckBox_BranchMod_CarSelector_MergeTrims" + tail);
            // Unchecked before the handler is added, so this reset does not run toggleMergeTrims.
            merge.setChecked(false);
            merge.addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                      [this, district](const gui::EventArgs&) { toggleMergeTrims(district); });
        });
        // The district's page buttons end in "_Distric" before the page part, unlike the
        // "_District" of the widgets above, so their names are built apart:
        // Button_BranchMod_CarSelection_AviableCars_Distric_PageLeft. The text has to match the
        // name in the sheet.
        const std::string pages = std::string("Button_BranchMod_CarSelection_AviableCars") + (district ? "_Distric" : "");
        for (bool right : {false, true})
            guiGuarded([&] {
                gui::Widget& b = need(sh, pages + (right ? "_PageRight" : "_PageLeft"));
                setText(s_, b, right ? ">" : "<");
                b.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, district, right](const gui::EventArgs&) {
                    turnBranchCarSelectorPage(district, right);
                });
            });
    }
    click("Button_BranchMod_CarSelection_RemoveCar", [this](const std::string&) { removeBranchCar(); });
    bindCarInfoWindow();
    // Each visit starts the price boxes empty, whatever a kept layout file holds.
    guiGuarded([&] {
        for (const char* box : {"TextBox_ModBranch_SellFor_SellPrice", "TextBox_ModBranch_SellFor_SellPrice_District"}) {
            auto& price = need<gui::TextBox>(sh, box);
            // The box is emptied before its validator is set; from then on typing is checked by
            // acceptDigit.
            price.setText("");
            price.setTextInputValidator(common::acceptDigit);
        }
    });
    click("Button_Branch_DistributeSelector_District", [this](const std::string&) { openDistrictBranchCarSelector(); });
    // The handler of the city list with the flag true, so one method follows the pick in both
    // selectors.
    changed("List_BranchMod_CarSelection_AviableCars_District", [this] { onBranchCarPicked(true); });
    click("Button_BranchMod_CarSelection_AddCar_District", [this](const std::string&) { addDistrictBranchCar(); });
    // lockShippingForAutoProduction unchecks this box under settingBars_; without the test here
    // that would count as the player switching the lock.
    changed("CheckBox_ModBranch_SetShippingDistrictLock_District", [this] {
        if (!settingBars_) toggleDistrictShippingLock();
    });
    for (const char* b : {"Button_ModBranch_SellFor_SellPriceIncrease", "Button_ModBranch_SellFor_SellPriceDecrease",
                          "Button_ModBranch_SellFor_SellPriceDistrictIncrease",
                          "Button_ModBranch_SellFor_SellPriceDistrictDecrease"})
        click(b, [this](const std::string& n) { stepSellPrice(n); });
    click("Button_BranchMod_CarSelection_RemoveCar_District", [this](const std::string&) { removeDistrictBranchCar(); });
    // The lambda keeps a bare pointer to the widget name. That holds because it points to a string
    // literal, which lives as long as the program; a pointer into a temporary string must not be
    // used this way.
    for (const char* combo : {"Combo_Branch_QD_Ownership", "Combo_FactoryView_AssignOwnership",
                              "Combo_District_Branch_QD_Ownership", "Combo_District_FactoryView_AssignOwnership"})
        changed(combo, [this, combo] {
            if (!settingBars_) onOwnershipSelected(combo);
        });
    click("Button_LineSet_Info", [this](const std::string&) { closeLineSetInfo(); });

    // Marketing window.
    for (const char* b : {"Button_Newspapers", "Button_Billboards", "Button_Mags", "Button_Sports", "Button_Events",
                          "Button_Radio", "Button_TV", "Button_Internet", "Button_Misc"})
        click(b, [this](const std::string& n) { chooseMarketingMedium(n); });
    // The test keeps marketingSliderScrolled to the player's own movements, while code can set the
    // slider to show a stored budget.
    changed("HScrollBar_Market_Numbers", [this] {
        if (!settingBars_) marketingSliderScrolled();
    });
    click("Button_Market_Numbers_Save", [this](const std::string&) { saveMarketingBudget(); });
    changed("CheckBox_Marketing_LockCity", [this] {
        if (!settingBars_) toggleMarketingLock();
    });
    guiGuarded([&] {
        need<gui::TextBox>(sh, "TextBox_Market_Numbers").setTextInputValidator(common::acceptDecimal);
    });

    // The returned vector lives until the loop ends, and click uses the pointer only during the
    // call, as the handler takes the name from the event. No dangling pointer is left behind.
    for (const std::string& b : chartButtons()) click(b.c_str(), [this](const std::string& n) { openChartPage(n); });

    // Districts.
    for (const char* b : {"Button_UpperPanel_Districting", "Button_DistrictSelection_Close"})
        click(b, [this](const std::string& n) { toggleDistrictSelection(n); });
    // Its title bar's cross and Escape close it as its Close button does, ending the tour
    // that waits on it (whose frames would stay over the map otherwise).
    guiGuarded([&] {
        auto& selection = need<gui::Window>(sh, "Win_DistrictSelection");
        auto closed = [this](const gui::EventArgs&) { toggleDistrictSelection("Button_DistrictSelection_Close"); };
        // A window may have no title bar, hence the test. The handler passes the name of the Close
        // button, so toggleDistrictSelection sees the cross, Escape and the button as the same
        // request.
        if (selection.getTitleBar()) selection.getTitleBar()->getCloseButton()->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, closed);
        selection.addKindEventHandler(gui::WINDOW_EVENT_ESCAPE_CLOSED, closed);
    });
    for (const char* combo : {"Combo_DistrictSelection_Country", "Combo_DistrictSelection_District"})
        changed(combo, [this, combo] {
            if (!settingBars_) showDistrictInfo(combo);
        });
    click("Button_DistrictSelection_Factory", [this](const std::string&) { openDistrictFactoryWindow(); });
    click("Button_DistrictSelection_Branch", [this](const std::string&) { openDistrictBranchWindow(); });
    for (const char* b : {"Button_DistrictInfo_Branches_Expand", "Button_DistrictInfo_Factory_Expand"})
        click(b, [this](const std::string& n) { toggleDistrictBranchFactoryList(n); });
    for (const char* b : {"Button_DistrictSelection_CreateDistrict", "Button_Manage_Custom_Districts_ViewEdit",
                          "Button_Manage_Custom_Districts_Delete", "Button_Manage_Custom_Districts_Create",
                          "Button_Manage_Custom_Districts_Return", "Button_Create_Custom_Districts_Editor",
                          "Button_Create_Custom_Districts_Save", "Button_Create_Custom_Districts_Cancel",
                          "Button_DistrictSelectionPanel_Return", "Button_DistrictSelectionPanel_Save",
                          "Button_DistrictSelectionPanel_Cancel"})
        click(b, [this](const std::string& n) { handleCustomDistrictWindows(n); });
    // These lists report a change, not a click, so each passes its own name on to the handler
    // shared with the buttons above.
    for (const char* combo : {"Combo_Manage_Custom_Districts_Districts",
                              "Combo_BranchShipping_SetShippingDistrict_Premade_District",
                              "Combo_BranchShipping_SetShippingDistrict_Custom_District",
                              "Combo_ModBranch_SetShippingDistrict_Premade_District",
                              "Combo_ModBranch_SetShippingDistrict_Custom_District"})
        changed(combo, [this, combo] { handleCustomDistrictWindows(combo); });
    for (const char* bar : {"HScrollBar_BuildBranch_DealerResources_District", "HScrollBar_BuildBranch_SalesResources_District"})
        changed(bar, [this] {
            if (!settingBars_) refreshDistrictBranchEstimate();
        });
    click("Button_BuildBranch_Build_District", [this](const std::string&) { buildDistrictBranches(); });
    // The helpers from here on are made anew for each visit and bound straight away, which is why
    // they come after the sheet is loaded and its texts are set. Making one replaces that of an
    // earlier visit, which exit does not drop.
    factoryChanges_ = std::make_unique<FactoryChanges>(*this);
    factoryChanges_->bind();
    autoProduction_ = std::make_unique<AutoProductionWindows>(*this);
    autoProduction_->bind();
    contractWindows_ = std::make_unique<ContractWindows>(*this);
    contractWindows_->bind();
    districtFactoryWindow_ = std::make_unique<DistrictFactoryWindow>(*this);
    districtFactoryWindow_->bind();
    districtBranchWindow_ = std::make_unique<DistrictBranchWindow>(*this);
    districtBranchWindow_->bind();
    productionLists_ = std::make_unique<ProductionLists>(*this);
    productionLists_->bind();
    bindDistrictMarketing();
    shipping_ = std::make_unique<ShippingPanel>(*this);
    shipping_->bind();

    // Bound after the screen's own handlers and helpers.
    core_->bind();
    // A second click on the picked row of these lists lets it go.
    guiGuarded([&] {
        for (const char* list : {"List_FactoryMod_CarSelection_AviableCars", "List_District_FactoryMod_CarSelection_AviableCars",
                                 "List_BranchMod_CarSelection_AviableCars", "List_BranchMod_CarSelection_AviableCars_District",
                                 "List_Contracts_AssingOverview", "List_Assign_EngineContracting_Factories",
                                 "List_Assign_EngineContracting_UnassignedContracts"})
            need<gui::List>(sh, list).setUnselectable(true);
    });
    // The tutorial's overlay covers the whole screen, whatever its size.
    guiGuarded([&] { need(sh, "transparentTutorial").setSize(sh.getWidth(), sh.getHeight()); });
    // Has to follow the shipping panel's binding and the setting of texts, as it hides and
    // disables controls set up before.
    lockShippingForAutoProduction();
    bottomPanel_ = std::make_unique<common::BottomPanel>(s_, data_, sh, 373);
    bottomPanel_->setUp();
    // Without a kept layout the two big windows start in the middle.
    if (!customLayout())
        guiGuarded([&] {
            for (const char* w : {"Window_FactoryMod_CarSelector", "Window_Contracts_AssingOverview"})
                need<gui::Window>(sh, w).center();
        });
    sidePanel_ = std::make_unique<common::SidePanel>(s_, data_, sh);
    sidePanel_->setUp();
    // Stands last because the panels above add or change texts; fitting earlier would miss them.
    s_.fitSheetTexts(&sh);
}

void WorldMapScreen::lockShippingForAutoProduction() {
    // Automatic production ships every vehicle as far as it goes: the settings of distance
    // and delivery district have nothing to set.
    if (!data_.autoProduce) return;
    // The hidden controls cover the city and the district windows, and the buttons that stay
    // visible are disabled and shown with a lock. A control added for distance or delivery
    // district belongs in one of these two lists.
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        for (const char* w : {"Combo_BranchShipping_SetShippingDistrict_Premade_District",
                              "Combo_BranchShipping_SetShippingDistrict_Custom_District",
                              "Combo_ModBranch_SetShippingDistrict_Premade_District",
                              "Combo_ModBranch_SetShippingDistrict_Custom_District",
                              "Button_ModBranch_SetShippingDistrict_Warning",
                              "Button_BranchShipping_SetShippingDistrict_Warning",
                              "Label_ModBranch_SetShippingDistrict_District", "Button_ModBranch_SetShippingDistrict_Help",
                              "Button_ModBranch_SetShippingDistrict_District_Help",
                              "Label_ModBranch_SetShippingDistrictLock_District",
                              "Button_ModBranch_SetShippingDistance_Warning",
                              "Label_ModBranch_SetShippingDistance_District",
                              "HScrollBar_ModBranch_SetShippingDistance_District",
                              "Label_ModBranch_SetShippingDistance_Local", "Label_ModBranch_SetShippingDistance_Global"})
            need(sh, w).hide();
        // The buttons keep their handlers, which refuse as well.
        for (const char* b : {"Button_Branch_SetShipping_District", "Button_BranchShipping_AdjustDistance_District",
                              "Button_BranchShipping_SetShipping_District", "Button_Branch_SetShipping",
                              "Button_BranchShipping_AdjustDistance", "Button_BranchShipping_SetShipping",
                              "Button_FactoryMod_SetDistance"}) {
            auto& button = need<gui::Button>(sh, b);
            button.setEnabled(false);
            button.setImage("LockedButton.dds");
        }
        auto& lock = need<gui::CheckBox>(sh, "CheckBox_ModBranch_SetShippingDistrictLock_District");
        // The flag brackets the change, so the check box's handler ignores it and no shipping
        // setting is switched. It must be lowered again straight away, as the player's own changes
        // are ignored while it is up.
        settingBars_ = true;
        lock.setChecked(false);
        settingBars_ = false;
        lock.hide();
    });
}

void WorldMapScreen::updateBottomPanel() {
    // Does nothing outside a visit, when exit has dropped the panel.
    if (bottomPanel_) bottomPanel_->update();
}

// Copies the figures that other windows reckon with from the eighteen texts of a city row. On
// false, out is untouched. For an id without a row the query still answers true with the texts
// left empty, so the name is empty and the figures are 0; a caller who must tell the two apart
// needs the mark showCityInfo uses.
bool WorldMapScreen::readCity(const std::string& id, CityFigures& out) {
    std::string f[18];
    if (!data_.getCityInformation(id, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12],
                                  f[13], f[14], f[15], f[16], f[17]))
        return false;
    out.name = f[2];
    // Numbers arrive as text. atof and atoll give 0 for an empty or unreadable text and raise no
    // error.
    out.population = std::atof(f[4].c_str());
    out.capita = std::atoll(f[6].c_str());
    out.infrastructure = static_cast<float>(std::atof(f[8].c_str()));
    out.manufacturing = static_cast<float>(std::atof(f[9].c_str()));
    out.resources = static_cast<float>(std::atof(f[11].c_str()));
    out.skill = static_cast<float>(std::atof(f[13].c_str()));
    return true;
}

void WorldMapScreen::selectCity(const std::string& id) {
    // Set before the window is filled, because showCityInfo, cityId and the city's other windows
    // read the pick from here. Picking the same city again reads its figures afresh.
    selectedCity_ = id;
    showCityInfo();
    s_.playSound("Ding");
}

// Fills the window for selectedCity_ and stores the city's figures in city_ for the other windows.
// The window is shown before the row is read, so it opens even when there is none.
void WorldMapScreen::showCityInfo() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& w = need<gui::Window>(sh, "Window_CityInfo");
        w.show();
        w.bringToFront();
        // The tutorial goes on in the head office city, where the company has both.
        if (core_->mainTutorialAt(201)) core_->continueMainTutorial(data_.hasFactory(cityId()) && data_.hasBranch(cityId()));
        std::string f[18];
        // The city store answers true and writes nothing for an id it has no row for (a scene
        // object that is no city of this save): a mark in the name tells that apart from a row
        // whose name is empty, which is shown like any other.
        const std::string noRow(1, '\0');
        // A string holding one null character has length 1, so it differs from an empty name and
        // can be told apart after the query.
        f[2] = noRow;
        // A row that cannot be read, or none, leaves the window as it was, its figures at 0.
        if (!data_.getCityInformation(selectedCity_, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9],
                                      f[10], f[11], f[12], f[13], f[14], f[15], f[16], f[17]) ||
            f[2] == noRow) {
            city_ = CityFigures{};
            s_.fitTextToWidget(&w);
            return;
        }
        // Reads the row a second time to turn its texts into numbers; the texts in f stay as they
        // are for the labels below.
        readCity(selectedCity_, city_);
        // A missing flag or picture shows nothing; the window stays usable.
        need<gui::Image>(w, "Image_CityInfo_Flag").setImage(f[0]);
        need<gui::Image>(w, "Image_CityInfo_City").setImage(f[1]);
        setText(s_, need(w, "Label_CityInfo_Name"), f[2] + ", " + f[3]);
        setText(s_, need(w, "Label_CityInfo_Population_Value"), addThousandsSeparators(f[4]));
        setText(s_, need(w, "Label_CityInfo_PerCapita_Value"), s_.formatWord(114, addThousandsSeparators(f[6])));
        setText(s_, need(w, "Label_CityInfo_Labor_Wage_Value"), s_.formatWord(114, addThousandsSeparators(f[14])));
        using mapview::StarKind;
        // The growth stars are the only ones made from two fields of the row; the others each rate
        // one field under the scale named by their StarKind.
        const std::pair<const char*, std::string> stars[] = {
            {"Image_CityInfo_Growth_Value", mapview::growthStars(f[5], f[7])},
            {"Image_CityInfo_Infrastructure_Value", mapview::starImage(StarKind::Rating, f[8])},
            {"Image_CityInfo_Manufacturing_Value", mapview::starImage(StarKind::Rating, f[9])},
            {"Image_CityInfo_ManufacturingGrowth_Value", mapview::starImage(StarKind::ManufacturingGrowth, f[10])},
            {"Image_CityInfo_Resources_Value", mapview::starImage(StarKind::Resources, f[11])},
            {"Image_CityInfo_Fuel_Value", mapview::starImage(StarKind::MapFuel, f[12])},
            {"Image_CityInfo_Labor_Skill_Value", mapview::starImage(StarKind::Rating, f[13])}};
        for (const auto& [image, star] : stars)
            if (!star.empty()) need<gui::Image>(w, image).setImage(star);
        auto& gov = need(w, "Label_CityInfo_Government_Value");
        // The field is compared as text: "1" shows word 55, "0" word 56, and anything else, an
        // empty field included, word 57.
        setText(s_, gov, s_.getWord(f[15] == "1" ? 55 : f[15] == "0" ? 56 : 57));
        // The tax is stored as a factor, and the label shows the part above 1: 1.075 gives 107.5 -
        // 100 = 7.5, shown as "7.5%". A factor of 1 shows "0.0%".
        float tax = static_cast<float>(std::atof(f[16].c_str())) * 100.0f - 100.0f;
        setText(s_, need(w, "Label_CityInfo_Tax_Value"), fmt::format("{0:.1f}", tax) + "%");
        // The import tax row shows only while the game taxes imports: what a vehicle built
        // in another country pays here, or "Off" at home.
        for (const char* row : {"Label_CityInfo_ImportTax", "Label_CityInfo_ImportTax_Value", "Button_CityInfo_ImportTax_Help"})
            need(w, row).setVisible(data_.importTax);
        if (data_.importTax) {
            // The rate is a fraction, so 0.15 goes into the text as 15. Zero or less shows the
            // word for "Off".
            const float r = data_.getForeignCityTaxDifference(cityId());
            setText(s_, need(w, "Label_CityInfo_ImportTax_Value"), r > 0 ? s_.formatWord(14755, r * 100.0f) : s_.getWord(585));
        }
        s_.fitTextToWidget(&w);
    });
}

// Gives each city the material for what the player has there. The map's change for the current
// year supplies the names, so this has to run again after a branch or factory comes or goes, and
// after a map mode has coloured the markers.
void WorldMapScreen::refreshCityMarkers() {
    const MapInfo* map = s_.gameServices().selectedMap();
    const MapChange* inForce = map ? mapview::chooseMapChange(*map, data_.getCurrentYear(true)) : nullptr;
    // With no change in force every material name is empty.
    const MapChange none;
    const MapChange* change = inForce ? inForce : &none;
    std::list<std::string> branches, factories;
    data_.fillListOfBranches(0, branches, false);
    data_.fillListOfFactories(0, factories);
    // A plain search through the list. The lists hold ids as text, which is why the city's number
    // is turned into a string before it is looked up.
    auto has = [](const std::list<std::string>& l, const std::string& id) {
        return std::find(l.begin(), l.end(), id) != l.end();
    };
    // With individual textures each city has its own material, the base name followed by the id:
    // base "City" and id 12 give "City12". Otherwise all cities in the same situation share the
    // base name.
    auto textured = [&](const std::string& base, int id) {
        return change->individualTextures ? base + std::to_string(id) : base;
    };
    // Cities come from the save, not from 1..n: a gap in the ids is skipped (with a line
    // in the log by the view when it has no marker for an id).
    for (const auto& [id, at] : mapview::getCityCoordinateMap(data_)) {
        const std::string key = std::to_string(id);
        const bool branch = has(branches, key), factory = has(factories, key);
        std::string material = change->cityTexture;
        // A city with both takes the blend when the change has one, else the factory look, so the
        // factory wins over the branch.
        if (branch && factory) material = change->blendBranchAndFactory ? change->blendTexture : change->factoryTexture;
        else if (factory) material = change->factoryTexture;
        else if (branch) material = change->branchTexture;
        // A city without a marker is logged and passed over, so the rest still get their material.
        if (!markers_.setMarkerMaterial(id, textured(material, id)))
            logMessage("WorldMapState: no marker for city " + key);
    }
}

// One handler for the whole panel: the first button opens it, the second closes it and restores
// the markers, and any other colours the map by one figure and fills the legend.
void WorldMapScreen::applyMapMode(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& panel = need(sh, "MapPanel");
        auto& legend = need<gui::Window>(sh, "MapLegend");
        if (widget == "Button_UpperPanel_Maps") {
            if (core_->tutorialLocksTools()) return;
            panel.show();
            // Placed 420 units, times the scale of the interface, above the bottom edge; the
            // horizontal position is kept as it is.
            panel.setPosition(panel.getPosition().x, sh.getHeight() - 420 * s_.guiScale());
            need(sh, "Button_MapExit").show();
            return;
        }
        if (widget == "Button_MapExit") {
            panel.hide();
            legend.hide();
            // Closing the panel would leave the cities in the colours of the last mode, so the
            // usual look is put back.
            refreshCityMarkers();
            return;
        }
        const MapInfo* map = s_.gameServices().selectedMap();
        // The factors start at 1 and yearFactors sets them for the current year. They go into
        // mapModeFor so that the bands of the population and economy modes follow the year.
        float pop = 1, eco = 1;
        mapview::yearFactors(data_, pop, eco);
        mapview::MapMode mode =
            mapview::mapModeFor(widget, pop, eco, map ? map->BranchDealerAdjust : 1.0f,
                             [this](int id) { return s_.getWord(id); },
                             [this](const std::string& g) { return s_.formatWord(114, g); });
        // A negative kind means the button stands for no mode; the legend and the markers are then
        // left as they are.
        if (mode.kind < 0) return;
        legend.show();
        // bandOf gives the place of the value in mode.bands, and the legend rows below come from
        // the same bands in the same order, so marker colour and legend always agree.
        for (const auto& [id, value] : mapview::getMapData(data_, mode.kind))
            if (!markers_.setMarkerMaterial(id, mode.bands[mapview::bandOf(mode, value)].material))
                logMessage("WorldMapState: no marker for city " + std::to_string(id));
        // The legend has ten rows. Rows past the mode's last band are emptied, as a mode with more
        // bands may have filled them before; with seven bands, rows 8 to 10 are cleared.
        for (size_t k = 0; k < 10; ++k) {
            std::string row = std::to_string(k + 1);
            bool used = k < mode.bands.size();
            need<gui::Image>(legend, "Image_Map" + row).setImage(used ? mode.bands[k].image : std::string());
            setText(s_, need(legend, "Label_Map" + row), used ? mode.bands[k].text : std::string());
        }
        s_.fitTextToWidget(&legend);
    });
}

void WorldMapScreen::toggleGameMenu() {
    guiGuarded([&] {
        auto& menuPanel = need<gui::Window>(*sheet_, "Game_MenuPanel");
        // Goes by the panel, not by the flag, as the panel can also be closed in other ways, for
        // example by Escape. The flag is then set to what the panel shows.
        gameMenuOpen_ = !menuPanel.getVisible();
        menuPanel.setVisible(gameMenuOpen_);
        if (!gameMenuOpen_) return;
        common::showWindow(menuPanel);
        // The layout button resets a kept layout, or keeps the present one; it says which
        // each time the menu opens, as pressing it changes the answer.
        auto& layout = need(menuPanel, "Button_GameMenu_SaveGUI");
        setText(s_, layout, s_.getWord(customLayout() ? 13951 : 13950));
        s_.fitTextToWidget(&layout);
    });
}

// Works in two steps. The menu button opens an empty window; the window's Save button checks the
// name and, if it will do, leaves a request for update. Nothing is written to disk here.
void WorldMapScreen::onSaveAs(const std::string& widget) {
    guiGuarded([&] {
        auto& window = need<gui::Window>(*sheet_, "Window_SaveGameAs");
        auto& box = need<gui::TextBox>(*sheet_, "TextBox_SaveGameAs");
        auto& notice = need(*sheet_, "Label_SaveGameAs_NameExists");
        if (widget == "Button_GameMenu_SaveAs") {
            need<gui::TextUser>(*sheet_, "Label_SaveGameAs_Current")
                .setText(s_.formatWord(3687, saveName()), s_.getFontName(1, 12, true), gui::ColourValue::White);
            notice.hide();
            // Forgetting the last name asked about means that after reopening the window an
            // existing name is questioned again.
            overwriteAsked_.clear();
            // Centred whatever the layout: the window asks for the name in the middle of the screen.
            common::showWindow(window);
            box.setText("");
            s_.fitTextToWidget(&need(*sheet_, "Label_SaveGameAs_Current"));
            return;
        }
        // The name becomes a file and a report folder: only a plain, usable name is taken.
        const std::string name = box.getText();
        // Each test rejects on its own, in this order: blank names, names the game data refuses,
        // names that are not plain, any slash or backslash, and a leading dot. "a/b" and ".hidden"
        // are both refused, and the window stays open for another try.
        if (mapview::isBlankName(name) || !GameData::isUsableSaveName(name) || !os::isPlainName(name) ||
            name.find_first_of("/\\") != std::string::npos || name[0] == '.') {
            errorWindow(s_.getWord(27020));
            s_.playSound("Error");
            return;
        }
        // Another save of this name is replaced only when Save is pressed again for it.
        const bool exists = name != saveName() && os::fileExists(data_.saveFolder() + name + ".db");
        // The question belongs to one name. Save on an existing "Alpha" stores it and shows the
        // notice, and a second Save on "Alpha" goes ahead. Changing to an existing "Beta" asks
        // anew, and so does going back to "Alpha", since only the last name is kept.
        if (exists && overwriteAsked_ != name) {
            overwriteAsked_ = name;
            setText(s_, notice, s_.getWord(17134), 12, gui::ColourValue(1, 1, 0, 1));
            notice.show();
            s_.playSound("Error");
            return;
        }
        // The name is copied, because the save runs in a later update and the player could have
        // changed the box by then.
        saveAsName_ = name;
        saveAsRequested_ = true;
        savingMessage();
    });
}

std::string WorldMapScreen::saveName() const { return common::openedSaveName(data_); }

void WorldMapScreen::onReturnToMenu() {
    // The save, the closing of the game and the change to "MenuState" follow in update. If the
    // save fails, the player stays on the map.
    saveAndQuitRequested_ = true;
    savingMessage();
}

// Exit ends the program as the office's does; the main menu button is the one that saves first.
void WorldMapScreen::onGameMenuExit() { s_.popState(); }

// Meant to be put up together with a request; update later writes the outcome into the same
// window.
void WorldMapScreen::savingMessage() { errorWindow(s_.formatWord(45, saveName())); }

void WorldMapScreen::onEscape() {
    guiGuarded([&] {
        // The distance over the map goes back the way its return button would.
        for (const char* back : {"Button_SDP_Return", "Button_SDP_Branch_Return"})
            if (shipping_ && shipping_->setDistancePanelOpen() && need(*sheet_, back).getVisible()) {
                // The button is fired rather than the panel hidden, so its own handler runs and
                // does whatever else going back involves. The first visible one of the two ends
                // the search.
                need(*sheet_, back).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
                return;
            }
        // The window in front closes (the focused one first); with none, the game menu toggles.
        if (common::closeWindowOnEscape(*sheet_)) {
            // The window just closed may have been the game menu, so the flag is read again from
            // the panel.
            gameMenuOpen_ = need(*sheet_, "Game_MenuPanel").getVisible();
            return;
        }
        toggleGameMenu();
    });
}

// True means the key has been used up; false lets the caller try its hot keys. With no sheet, no
// focused window or a hidden one, the key is free.
bool WorldMapScreen::pressFocusedWindowDefaultButton() {
    if (!sheet_) return false;
    gui::Window* focus = sheet_->getWindowInFocus();
    if (!focus || !focus->getVisible()) return false;
    const std::string& name = focus->getName();
    // Return presses the window's own answer, as if the player had clicked it.
    static const std::pair<const char*, const char*> kDefaults[] = {
        {"Window_TutorialNormal", "Button_TutorialStuff_TutorialNormalGo"},
        {"Window_LineSet_Info", "Button_LineSet_Info"},
        {"Win_Design_SureScrap", "Button_Win_Design_SureScrap_Yes"},
        {"Win_District_Design_SureScrap", "Button_Win_District_Design_SureScrap_Yes"},
        {"Win_Assign_EngineContracting_Factory", "Button_Assign_EngineContracting_Unassigned_Assign"}};
    // The table is keyed by window name, so a window gets an answer to Return by adding one pair.
    for (const auto& [window, button] : kDefaults)
        if (name == window) {
            guiGuarded([&] { common::pressButton(*sheet_, button); });
            return true;
        }
    // A browser lets the key go on to the screen's hot keys; any other window swallows it.
    return name.rfind("Window_WebBrowser_", 0) != 0;
}

void WorldMapScreen::closeLineSetInfo() {
    guiGuarded([&] { need(*sheet_, "Window_LineSet_Info").hide(); });
}

// True while a text box has the keyboard, so that letters typed there are not taken for hot keys.
// A new text box on this sheet has to be added to the list.
bool WorldMapScreen::typing() const {
    if (!sheet_) return false;
    for (const char* name : {"TextBox_SaveGameAs", "TextBox_FactoryMod_Production_Amount", "TextBox_Create_Custom_Districts_Name",
                             "TextBox_ModBranch_SellFor_SellPrice", "TextBox_ModBranch_SellFor_SellPrice_District",
                             "TextBox_Market_Numbers",
                             "TextBox_District_FactoryMod_Production_Amount", "TextBox_SidePanel_NotepadHead",
                             "TextArea_SidePanel_NotepadBody"}) {
        const gui::Widget* box = sheet_->findWidget(name);
        // The box must be visible along with its parents as well as hold the keyboard: a box whose
        // window was closed can still be the listener and would otherwise keep the hot keys shut
        // off.
        if (box && box->isVisibleInTree() && box == sheet_->getKeyboardListener()) return true;
    }
    return false;
}

namespace {

// Where a chart button's cities come from.
enum class ChartCities { Picked, District, DistrictAsCity, BranchCities };
// What a chart button passes after the cities.
enum class ChartArgs { None, Player, PickedCompany, PickedType, CarType, PriceChart };
// The competition vehicle list's chart follows the list's last fill: by company or by type.
enum class ChartMode { Any, ByCompany, ByType };

// One row describes what a chart button asks for, so openChartPage needs no branch for single
// buttons. The page begins with a slash because it is appended directly to the save's folder name.
struct ChartButton {
    const char* name;
    ChartMode mode;
    bool districtWriter;
    int kind;
    ChartCities cities;
    ChartArgs args;
    const char* page;
};

// The two vehicle list buttons stand here twice, once for each mode, with a different kind,
// argument and page; the mode decides which row counts at the moment of the click. Kind and page
// belong together, as the writer is told the kind and the browser is sent to the page.
const ChartButton kCharts[] = {
    {"Button_ViewComp_Companies_Graph", ChartMode::Any, false, 1, ChartCities::Picked, ChartArgs::None,
     "/branchCompanyCompetitionView.html"},
    {"Button_ViewComp_VehicleTypes_Graph", ChartMode::Any, false, 2, ChartCities::Picked, ChartArgs::None,
     "/branchCarTypeCompetitionView.html"},
    {"Button_ViewComp_VehicleLists_Graph", ChartMode::ByCompany, false, 3, ChartCities::Picked, ChartArgs::PickedCompany,
     "/branchCompetitionListCompanyView.html"},
    {"Button_ViewComp_VehicleLists_Graph", ChartMode::ByType, false, 4, ChartCities::Picked, ChartArgs::PickedType,
     "/branchCarTypeListCompetitionView.html"},
    {"Button_FactoryMod_CarSelector_AvailableHeader_Graph", ChartMode::Any, false, 5, ChartCities::Picked,
     ChartArgs::None, "/selectedFactoryChartsView.html"},
    {"Button_Label_Market_Chosen_Graph", ChartMode::Any, false, 6, ChartCities::Picked, ChartArgs::None,
     "/selectedMarketingChartsView.html"},
    {"Button_BranchMod_CarSelector_AvailableHeader_Graph", ChartMode::Any, false, 3, ChartCities::Picked,
     ChartArgs::Player, "/branchCompetitionListCompanyView.html"},
    {"Button_ModBranch_SellFor_SellPrice_Graph", ChartMode::Any, false, 7, ChartCities::Picked, ChartArgs::PriceChart,
     "/cityForSalePerCapita.html"},
    {"Button_BS_BranchSelected_CompetitionHeader_Graph", ChartMode::Any, false, 4, ChartCities::Picked,
     ChartArgs::CarType, "/branchCarTypeListCompetitionView.html"},
    {"Button_ViewComp_Companies_Graph_District", ChartMode::Any, true, 1, ChartCities::District, ChartArgs::None,
     "/branchCompanyCompetitionView.html"},
    {"Button_ViewComp_VehicleTypes_Graph_District", ChartMode::Any, true, 2, ChartCities::District, ChartArgs::None,
     "/branchCarTypeCompetitionView.html"},
    {"Button_ViewComp_VehicleLists_Graph_District", ChartMode::ByCompany, true, 3, ChartCities::District,
     ChartArgs::PickedCompany, "/branchCompetitionListCompanyView.html"},
    {"Button_ViewComp_VehicleLists_Graph_District", ChartMode::ByType, true, 4, ChartCities::District,
     ChartArgs::PickedType, "/branchCarTypeListCompetitionView.html"},
    {"Button_FactoryMod_CarSelector_AvailableHeader_Graph_District", ChartMode::Any, true, 5, ChartCities::District,
     ChartArgs::None, "/selectedFactoryChartsView.html"},
    // The marketing chart has no district writer: the city writer gets the district's list.
    {"Button_Label_Market_Chosen_Graph_District", ChartMode::Any, false, 6, ChartCities::DistrictAsCity,
     ChartArgs::None, "/selectedMarketingChartsView.html"},
    {"Button_BranchMod_CarSelector_AvailableHeader_Graph_District", ChartMode::Any, true, 3, ChartCities::District,
     ChartArgs::Player, "/branchCompetitionListCompanyView.html"},
    {"Button_BS_BranchSelected_CompetitionHeader_Graph_District", ChartMode::Any, true, 4, ChartCities::District,
     ChartArgs::CarType, "/branchCarTypeListCompetitionView.html"},
    {"Button_ModBranch_SellFor_SellPrice_Graph_District", ChartMode::Any, true, 7, ChartCities::BranchCities,
     ChartArgs::PriceChart, "/cityForSalePerCapita.html"},
};

// Puts a comma between the ids and none at the ends: 3, 7 and 12 become "3,7,12". An empty list
// gives an empty string, which openChartPage takes as nothing to chart.
std::string joinIds(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

}  // namespace

std::vector<std::string> WorldMapScreen::chartButtons() {
    std::vector<std::string> names;
    // Each name is returned once although the vehicle list buttons have two rows; bound twice, one
    // click would open the chart twice.
    for (const ChartButton& c : kCharts)
        if (std::find(names.begin(), names.end(), c.name) == names.end()) names.push_back(c.name);
    return names;
}

// Finds the button's row, gathers the cities and arguments into a request, has the game data write
// the chart, and only then shows the page in the browser window. Each step that finds nothing to
// work with ends it before the next.
void WorldMapScreen::openChartPage(const std::string& button) {
    const ChartButton* chart = nullptr;
    for (const ChartButton& c : kCharts) {
        if (button != c.name) continue;
        const bool byCompany = core_->competitionByCompany;
        // For the buttons with two rows exactly one passes: with the list filled by company,
        // ByCompany gives true == true and ByType false == true; filled by type, it is the other
        // way round. Rows marked Any always pass.
        if (c.mode == ChartMode::Any || (c.mode == ChartMode::ByCompany) == byCompany) chart = &c;
    }
    if (!chart || !sheet_) return;
    // The ending of the name tells the district buttons from the city ones; "_District" has nine
    // characters. It also supplies the tail for the list and box names below.
    const bool district = button.size() > 9 && button.compare(button.size() - 9, 9, "_District") == 0;
    ChartRequest request;
    request.districtWriter = chart->districtWriter;
    request.kind = chart->kind;
    request.page = chart->page;
    switch (chart->cities) {
    case ChartCities::Picked: request.cities = selectedCity_; break;
    case ChartCities::District:
    case ChartCities::DistrictAsCity: request.cities = joinIds(districtCityIds_); break;
    case ChartCities::BranchCities: {
        std::vector<std::string> ids;
        // The second half of each pair is the city id that goes into the list, so only cities
        // where the player has a branch are charted.
        for (const auto& branch : districtBranches()) ids.push_back(std::to_string(branch.second));
        request.cities = joinIds(ids);
        break;
    }
    }
    // No district shown, or no branch of the player in it: nothing to chart.
    if (district && request.cities.empty()) return;
    const std::string own = district ? "_District" : "";
    // A return inside the guarded block leaves only the lambda. The flag carries the outcome out:
    // it turns false at the block's last line, so a missing pick or an interrupted read both stop
    // the chart.
    bool refused = true;  // until the arguments are read
    guiGuarded([&] {
        auto pickedRow = [&](const char* list) {
            const auto selection = need<gui::List>(*sheet_, list + own).getSelection();
            return selection.empty() ? -1 : selection.front()->getIndex();
        };
        // The pointer looks into the vector carsOf returns and holds only as long as that list is
        // not refilled, so it is used here and not kept.
        auto pickedCar = [&]() -> const BranchCarStruct* {
            const int row = branchCarRecordIndex(district);
            return row < 0 ? nullptr : &carsOf(district)[static_cast<size_t>(row)];
        };
        switch (chart->args) {
        case ChartArgs::None: break;
        case ChartArgs::Player: request.first = "0"; break;
        case ChartArgs::PickedCompany: {
            const int row = pickedRow("List_ViewComp_Companies");
            if (row < 0 || row >= static_cast<int>(core_->competitionCompanies.size())) return;
            // The picked row is used as a position in competitionCompanies, so that container must
            // keep the order in which the list was filled. The bounds test just above matters
            // because std::next past the end is undefined.
            request.first = std::to_string(std::next(core_->competitionCompanies.begin(), row)->second);
            break;
        }
        case ChartArgs::PickedType: {
            const int row = pickedRow("List_ViewComp_VehicleTypes");
            if (row < 0) return;
            auto& types = need<gui::List>(*sheet_, "List_ViewComp_VehicleTypes" + own);
            // The type is passed as the text of the picked row, which therefore has to be the type
            // itself.
            request.first = dynamic_cast<gui::TextUser&>(*types.getItem(row)).getText();
            break;
        }
        case ChartArgs::CarType:
        case ChartArgs::PriceChart: {
            // The picked vehicle's type is what is charted: without a pick there is none.
            const BranchCarStruct* car = pickedCar();
            if (!car) return;
            request.first = car->carType;
            if (chart->args == ChartArgs::CarType) break;
            request.second = need<gui::TextBox>(*sheet_, "TextBox_ModBranch_SellFor_SellPrice" + own).getText();
            // Only the city writer takes a third argument; the district writer is called with two,
            // so no vehicle id is set for it.
            if (!district) request.third = std::to_string(car->carId);
            break;
        }
        }
        refused = false;
    });
    if (refused) return;
    // Stored before the writing, so it holds the last chart asked for even when writing it fails.
    lastChart_ = request;
    // A page set that was not written is not shown: the browser would show the last one as current.
    const bool written =
        request.districtWriter
            ? data_.generateWorldMapChartDistricts(request.kind, request.cities, request.first, request.second)
            : data_.generateWorldMapChart(request.kind, request.cities, request.first, request.second, request.third);
    if (!written) {
        s_.playSound("Error");
        errorWindow(s_.getWord(30603));
        return;
    }
    const char* page = chart->page;
    guiGuarded([&] {
        // The folder and the save's name may hold blanks or "#": the address is percent-encoded.
        const std::string prefix = "file://";
        std::string sites = s_.sitesPath();
        if (sites.compare(0, prefix.size(), prefix) == 0) sites.erase(0, prefix.size());
        if (sites.empty() || sites.back() != '/') sites += '/';
        const std::string url = prefix + urlEncodePath(sites) + urlEncodePath(saveName()) + page;
        // The browser is attached to the window before it is given the address, and the window is
        // shown last.
        s_.attachBrowser(3, sheet_.get(), "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", s_.sitesPath());
        s_.loadURL(3, url);
        auto& w = need<gui::Window>(*sheet_, "Window_WebBrowser_ReportsB");
        common::showWindow(w, !customLayout());
    });
    // The tutorial step belongs to the city button; the district's price chart does not trigger
    // it.
    if (button == "Button_ModBranch_SellFor_SellPrice_Graph") core_->sellPriceChartTutorial();
}

// The one message window for errors, save results and "saving" notes. Title and text are both set
// on each call, as the window keeps what it showed last, and a new message replaces the one before
// it.
void WorldMapScreen::errorWindow(const std::string& text, int title) {
    guiGuarded([&] {
        auto& w = need<gui::Window>(*sheet_, "Win_Design_Error");
        common::setTitle(s_, w, s_.getWord(title));
        setText(s_, need(w, "Label_Win_Design_Error"), text);
        s_.fitTextToWidget(&w);
        common::showWindow(w);
    });
}

void WorldMapScreen::warning(const std::string& text) {
    guiGuarded([&] {
        // The map's warnings go under the general title, whatever the window showed last.
        common::setTitle(s_, need<gui::Window>(*sheet_, "Window_Warning"), s_.getWord(1221));
        common::showWarning(s_, *sheet_, text, 12);
    });
}

// Groups the digits first and then sets them into word 114, the same text the city window uses for
// income and wages, so amounts look alike throughout the map.
std::string WorldMapScreen::money(std::int64_t amount) {
    return s_.formatWord(114, addThousandsSeparators(longLongToString(amount)));
}

// Passes an entry to the game data's list of player actions; the save handlers call it with an
// empty history text.
void WorldMapScreen::logAction(int important, const std::string& recent, const std::string& history,
                               const std::string& picture) {
    data_.insertPlayerAction(important, recent, history, picture);
}

// The groups are 0 for the city factory panels, 1 for the city branch panels, 2 for the district
// factory, 3 for the district branch and 4 for the windows over the map. Any other number hides
// nothing. A new panel has to join its group's list, or it stays visible under the next one.
void WorldMapScreen::hidePanelGroup(int group) {
    // The city factory window's panels close the automatic production window with them. The
    // retool's notice on a factory still being built goes too: left up, it would lie over
    // the next panel.
    static const char* const kFactory[] = {
        "Panel_FactorViewDetails", "Panel_FactoryMod",      "Panel_FactoryBuild",       "Panel_FactorySell",
        "Panel_FactoryNoBuild",    "Panel_FactoryCantDo",   "Button_Factory_CantDo_Cancel", "Panel_FactoryResize",
        "Panel_FactoryUpgrade",    "Panel_FactoryIsUpgrading", "Panel_FactoryModConstruction", "Win_FactoryAutoProduction"};
    static const char* const kBranch[] = {"Panel_BranchView", "Panel_BranchMod", "Panel_BranchBuilder",
                                          "Panel_BranchClose", "Panel_BranchNoBuild", "Panel_BranchCantDo",
                                          "Panel_BranchShipping"};
    static const char* const kDistrictBranch[] = {"Panel_BranchView_District",    "Panel_BranchNoBuild_District",
                                                  "Panel_BranchBuilder_District", "Panel_BranchMod_District",
                                                  "Panel_BranchClose_District",   "Panel_BranchShipping_District"};
    // Every map window, the custom district panels, the map modes and the legend.
    static const char* const kMapWindows[] = {
        "Window_CityPopup", "Window_FactoryMod_CarSelector", "Window_CityInfo", "Window_Factory", "Win_FactoryAutoProduction",
        "Window_BranchMod_CarSelector", "Window_BranchMod_CarSelector_District", "Window_Branch",
        "Window_Branch_District", "Window_LineSet_Info", "Window_Marketing", "Window_Marketing_District",
        "Window_ViewCar_Info", "Window_Warning", "Win_Design_Error", "Win_Design_SureScrap",
        "Win_District_Design_SureScrap", "Window_ViewComp", "Window_ViewComp_District",
        "Win_Assign_EngineContracting_Factory", "Window_District_Factory", "Win_FactoryAutoProduction_District",
        "Window_District_FactoryMod_CarSelector", "DistrictSelectionPanelEdit", "DistrictSelectionPanel", "MapPanel",
        "MapLegend"};
    static const char* const kDistrictFactory[] = {
        "Panel_District_FactorViewDetails", "Panel_District_FactoryModConstruction", "Panel_District_FactoryMod",
        "Panel_District_FactoryCantDo",     "Panel_District_FactoryNoBuild",         "Panel_District_FactoryBuild",
        "Panel_District_FactoryResize",     "Panel_District_FactoryUpgrade",         "Panel_District_FactoryIsUpgrading",
        "Panel_District_FactorySell",       "Win_FactoryAutoProduction_District"};
    guiGuarded([&] {
        // Group 4 hides whole windows, the others only the panels inside one. The game menu, the
        // save name window and Win_DistrictSelection are not in its list, so they stay as they
        // are.
        if (group == 4) {
            for (const char* w : kMapWindows) need(*sheet_, w).hide();
        } else if (group == 0) {
            for (const char* p : kFactory) need(*sheet_, p).hide();
        } else if (group == 1) {
            for (const char* p : kBranch) need(*sheet_, p).hide();
        } else if (group == 3) {
            for (const char* p : kDistrictBranch) need(*sheet_, p).hide();
        } else if (group == 2) {
            for (const char* p : kDistrictFactory) need(*sheet_, p).hide();
        }
    });
}

}  // namespace worldmap
