// The new-game screen's sheet and handlers: city window, company creator, map modes,
// game menu, help menu and tutorial hooks, and the deferred company creation.
#include "screens/menu/NewGameScreen.h"

#include <cstdlib>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Image.h"
#include "gui/Utf8.h"
#include "base/TextConversion.h"
#include "screens/mapview/CityQueries.h"
#include "screens/common/HelpMenu.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/UiServices.h"
#include "screens/mapview/WorldMapRules.h"

namespace menu {

using common::boxTextColour;
using common::closeWindowOnEscape;
using common::forwardListItemWheel;
using common::guiGuarded;
using common::HelpMenuRules;
using common::logGuiException;
using common::need;
using common::runHelpMenuEvent;
using common::screenTextContext;
using common::setFittedText;
using common::setText;
using common::setTitle;
using common::showWarning;
using common::showWindow;
using mapview::acceptNameCharacter;
using mapview::bandOf;
using mapview::chooseMapChange;
using mapview::getMapData;
using mapview::growthStars;
using mapview::MapMode;
using mapview::mapModeFor;
using mapview::MarkerView;
using mapview::starImage;
using mapview::StarKind;
using mapview::yearFactors;

// Binds the three references and nothing more, so the services, the data and the markers must
// outlive the screen. There is no sheet until enter() has loaded one, and exit() drops it again:
// the handlers use sheet_ without a null test and belong between those two calls.
NewGameScreen::NewGameScreen(ScreenServices& services, GameData& data, MarkerView& markers)
    : s_(services), data_(data), markers_(markers) {}
NewGameScreen::~NewGameScreen() = default;

bool NewGameScreen::customLayout() const { return s_.customLayouts().ng; }

// The change of state is left to update(), so the handler that asked for it can finish on a living
// sheet. With the count at 3, the next update() brings it to 2 and runs a full frame, and the one
// after brings it to 1 and changes state. A second call replaces the target and starts the count
// again.
void NewGameScreen::setSwitch(const std::string& target) {
    switchTarget_ = target;
    countdown_ = 3;
}

// The same object can be entered again, so the flags, the counters, the city and the target of an
// earlier visit are cleared before the sheet is built. The rival options are cleared in
// createGUI().
void NewGameScreen::enter() {
    logMessage("Entering NewGameState...");
    mapClicks_ = true;
    zoomHover_ = quit_ = gameMenuOpen_ = startRequested_ = waitShown_ = false;
    armed_ = countdown_ = tutorialStep_ = 0;
    selectedCity_.clear();
    switchTarget_.clear();
    std::string file = customLayout() ? "Custom_NGWorldMap.sheet" : "NGWorldMap.sheet";
    try {
        // The player's own layout lives in the player's folder.
        sheet_ = gui::Sheet::loadFromFile(customLayout() ? s_.userFolder() + "Settings/" + file : s_.sheetFolder() + file);
    } catch (const gui::Exception& e) {
        // A layout that fails to load is logged and replaced by the stock sheet. That second load
        // stands outside the try block, so if it fails too the exception leaves enter().
        logGuiException(e);
        sheet_ = gui::Sheet::loadFromFile(s_.sheetFolder() + "NGWorldMap.sheet");
    }
    // The size has to be set before createGUI(), which stretches the tutorial overlay to the size
    // the sheet has at that moment.
    sheet_->setSize(s_.viewportWidth(), s_.viewportHeight());
    createGUI();
    int step = s_.tutorialStep();
    // Two counters move here: tutorialStep_ is this screen's own, the services keep the shared
    // one. A shared step of 0, 1 or 2 starts the lesson at step 2 and leaves both at 3, so coming
    // back to this screen with the shared step at 3 does not start it again.
    if (s_.settings().tutorials && step >= 0 && step <= 2) {
        guiGuarded([&] {
            tutorialStep_ = 2;
            s_.playTutorialVoice("MT_TA-NewGame2-4.ogg",
                                 need<gui::CheckBox>(*sheet_, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
            s_.showNewGameTutorialStep(2, sheet_.get());
            tutorialStep_ = 3;
            s_.setTutorialStep(3);
        });
    }
    // The centring is for the stock sheet alone, since on a custom layout it would override the
    // positions the player saved.
    if (s_.settings().autoSaveGUI && !customLayout())
        guiGuarded([&] {
            need<gui::Window>(*sheet_, "Window_WebBrowser_ReportsB").center();
            need<gui::Window>(*sheet_, "Window_WebBrowser_Chat").center();
        });
}

// The layout is saved and the browsers are detached while the sheet still exists. Both steps need
// it or its windows, so they must stay ahead of the reset.
void NewGameScreen::exit(bool shuttingDown) {
    if (s_.settings().autoSaveGUI) s_.saveCustomGUILayout(2, sheet_.get(), false);
    for (int b = 0; b < 4; ++b) {
        s_.pumpWindowMessage();
        s_.detachBrowser(b);
    }
    sheet_.reset();
    // Shutting down still saves, detaches and drops the sheet; the next music track and the log
    // line are all it leaves out.
    if (shuttingDown) return;
    s_.playNextMusicTrack(1920);
    logMessage("Leaving NewGameState...");
}

void NewGameScreen::update(const std::function<void()>& stepWorld) {
    // The switch fires when the count reaches 1, and the return keeps the rest of the frame from
    // running on a screen that has just been left. Should update() be called once more, the count
    // drops to 0 without a second change of state.
    if (countdown_ > 0) {
        --countdown_;
        if (countdown_ == 1) {
            s_.changeState(switchTarget_);
            return;
        }
    }
    if (stepWorld) stepWorld();
    // While a request is pending, createCompany() is called once a frame. Its first call puts up
    // the notice and a later one does the work.
    if (startRequested_) createCompany();
    // The pulses rest while the waiting notice is up and go on once the request has been cleared.
    if (s_.settings().tutorials && !waitShown_) s_.pulseTutorialHighlights(sheet_.get());
    // The voice has priority over the music: a playing voice pauses it, and the first frame
    // without one starts it again. Music paused elsewhere is therefore resumed here as well.
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) {
        if (!s_.musicPaused()) s_.pauseMusic();
    } else if (s_.musicPaused()) {
        s_.playMusic();
    }
    // Popping comes last, when nothing in this frame needs the sheet any more. The flag stays set
    // until resume() or enter() clears it.
    if (quit_) s_.popState();
}

void NewGameScreen::pause() { logMessage("Pausing NewGameState..."); }

void NewGameScreen::resume() {
    logMessage("Resuming NewGameState...");
    quit_ = false;
}

// Wires and fills a freshly loaded sheet. One guard spans the whole set-up, so the first missing
// widget ends it and the widgets further down stay without handlers. The order of the blocks
// therefore decides what still works on an incomplete layout.
void NewGameScreen::createGUI() {
    gui::Sheet& sh = *sheet_;
    guiGuarded([&] {
        // The handler receives the name of the clicked widget, which lets one method serve several
        // buttons. The function is copied into the stored handler because these helpers are gone
        // when createGUI() returns.
        auto click = [&](const char* name, std::function<void(const std::string&)> f) {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        };
        auto on = [&](const char* name, int event, std::function<void()> f) {
            need(sh, name).addWidgetEventHandler(event, [f](const gui::EventArgs&) { f(); });
        };
        auto changed = [&](const char* name, std::function<void(const std::string&)> f) {
            need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                               [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        };
        for (const char* t : {"TextBox_PC_CompanysName", "TextBox_PC_PlayerName"})
            need<gui::TextBox>(sh, t).setDefaultFont(s_.getFontName(1, 12));
        ui::localizeNewGameState(screenTextContext(s_, [this] { return customLayout(); }), sh);
        click("Button_Open_Game_MenuPanel", [this](const std::string&) { toggleGameMenu(); });
        click("Button_Return_Back", [this](const std::string&) { onReturnToMenu(); });
        click("Button_GameMenu_Return", [this](const std::string&) { toggleGameMenu(); });
        click("Button_GameMenu_Exit", [this](const std::string&) { onGameMenuExit(); });
        click("Button_GameMenu_SaveGUI", [this](const std::string&) { onSaveGUILayout(); });
        click("Button_CityInfo_Select", [this](const std::string&) { toggleCompanyCreator(); });
        // A click on this button must not also pick a city on the map behind it.
        // mapClicksAllowed() reads the flag, and the city window further down sets it in the same
        // way.
        on("Button_CityInfo_Select", gui::WIDGET_EVENT_MOUSE_ENTER, [this] { mapClicks_ = false; });
        on("Button_CityInfo_Select", gui::WIDGET_EVENT_MOUSE_LEAVE, [this] { mapClicks_ = true; });
        // What the city window and the creator fill later is looked up now: a layout that lacks
        // one stops the set-up here, as any missing widget does.
        auto& city = need<gui::Window>(sh, "Window_CityInfo");
        for (const char* w : {"Image_CityInfo_Flag", "Label_CityInfo_Name", "Image_CityInfo_City",
                              "Label_CityInfo_Population_Value", "Label_CityInfo_PerCapita_Value",
                              "Image_CityInfo_Growth_Value", "Image_CityInfo_Infrastructure_Value",
                              "Image_CityInfo_Manufacturing_Value", "Image_CityInfo_ManufacturingGrowth_Value",
                              "Image_CityInfo_Resources_Value", "Image_CityInfo_Fuel_Value",
                              "Image_CityInfo_Labor_Skill_Value", "Label_CityInfo_Labor_Wage_Value",
                              "Label_CityInfo_Government_Value", "Label_CityInfo_Tax_Value"}) {
            // rfind with position 0 matches at the start of the name only, so this is a prefix
            // test. It also checks the widget's type: showCityInfo() later asks for the images as
            // gui::Image.
            if (std::string(w).rfind("Image_", 0) == 0) need<gui::Image>(city, w);
            else need<gui::TextUser>(city, w);
        }
        need(sh, "Panel_Player_Creation");
        for (const char* t : {"TextBox_PC_PlayerName", "TextBox_PC_CompanysName"}) {
            auto& box = need<gui::TextBox>(sh, t);
            // The validator filters what the player types. Emptying the box drops any text the
            // sheet brought along, which matters because onStartCompany() takes a non-empty box as
            // a name given.
            box.setTextInputValidator(acceptNameCharacter);
            box.setText("");
        }
        need<gui::Image>(sh, "Image_PC_Selected_Logo");
        auto& combo = need<gui::ComboBox>(sh, "Combo_LogoSelecter");
        auto& logos = need<gui::List>(sh, "List_Logos");
        s_.pumpWindowMessage();
        // The combo box and the picture list are filled in the same pass, so a row has the same
        // index in both. onLogoSelection() relies on that when it carries a choice from the list
        // to the box.
        for (const auto& [name, file] : s_.playerLogos()) {
            // Black on the box's light skin (light on the dark one of an older kept layout).
            forwardListItemWheel(*combo.createTextItem(name, s_.getFontName(1, 12), boxTextColour(combo)));
            forwardListItemWheel(*logos.createImageItem(file, {128, 64}));
        }
        s_.pumpWindowMessage();
        setScrollButtonSize(logos.getVScrollBar(), 5, static_cast<float>(logos.getNumberOfItems()));
        setComboScrollButtonSize(&combo, 11);
        // The handlers are attached after the rows are in, so filling the two widgets does not
        // count as a choice by the player.
        changed("List_Logos", [this](const std::string& n) { onLogoSelection(n); });
        changed("Combo_LogoSelecter", [this](const std::string& n) { onLogoSelection(n); });
        logos.setUnselectable(true);
        click("Button_PCCreator_Starts", [this](const std::string&) { onStartCompany(); });
        click("Button_PCCreator_Back", [this](const std::string&) { toggleCompanyCreator(); });
        on("Window_CityInfo", gui::WIDGET_EVENT_MOUSE_ENTER, [this] { mapClicks_ = false; });
        on("Window_CityInfo", gui::WIDGET_EVENT_MOUSE_LEAVE, [this] { mapClicks_ = true; });

        // Rival options: the mod's for this map, lettered in key order, or the map's own.
        aiOptions_.clear();
        const ModInfo& mod = s_.gameServices().mod();
        const MapInfo* map = s_.gameServices().selectedMap();
        if (mod.active && mod.chosenMapHasAIFiles) {
            int i = 0;
            // The letter in front keeps the source order in the sorted map: keys "x" and "y"
            // become "Ax" and "By". createCompany() cuts the first character off again under the
            // same mod condition, so the two places must change together.
            for (const auto& [key, entry] : mod.chosenMapAIFiles)
                aiOptions_[std::string(1, static_cast<char>('A' + i++)) + key] =
                    AIStartOption{entry.AINumber, entry.FileName, entry.text};
        } else if (map) {
            aiOptions_ = map->AIStartingOptions;
        }
        auto& ai = need<gui::ComboBox>(sh, "Combo_AI_Selection");
        ai.clearItems();
        s_.pumpWindowMessage();
        // Rows are added in the order of aiOptions_, and createCompany() finds the chosen key by
        // counting to the row's index. Neither the map nor the row order may change on its own
        // after this. With neither mod files nor a selected map there are no rows.
        for (const auto& [key, option] : aiOptions_)
            forwardListItemWheel(*ai.createTextItem(option.text, s_.getFontName(1, 12), boxTextColour(ai)));
        s_.pumpWindowMessage();
        setComboScrollButtonSize(&ai, 11);
        ai.selectItem(0);

        for (const char* b : {"Button_UpperPannel_Tutorials", "Button_Tutorial_Exit", "Button_Tutorial_Video",
                              "Button_Tutorial_Manual", "Button_MenuTutorials_Chat", "Button_MenuTutorials_Localization",
                              "Button_MenuTutorials_StartTutorial", "Button_MenuTutorials_StopTutorial"})
            click(b, [this](const std::string& n) { onHelpMenuEvents(n); });
        need(sh, "Button_MenuTutorials_Chat").show();
        need(sh, "Button_MenuTutorials_StartTutorial").setVisible(!s_.settings().tutorials);
        need(sh, "Button_MenuTutorials_StopTutorial").setVisible(s_.settings().tutorials);
        click("Button_TutorialStuff_TutorialNormalGo", [this](const std::string& n) { handleTutorialWindowButtons(n); });
        // The stored choice is put in before the changed handler is attached below, so loading it
        // is not taken for a click, which would also stop a playing voice.
        need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(s_.tutorialAutoPlay());
        click("Button_TutorialStuff_TutorialNormal_PlayAudio",
              [this](const std::string& n) { handleTutorialWindowButtons(n); });
        changed("CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio",
                [this](const std::string& n) { handleTutorialWindowButtons(n); });
        click("Button_MainTutorial_Start_Yes", [this](const std::string& n) { handleTutorialOffer(n); });
        click("Button_MainTutorial_Start_No", [this](const std::string& n) { handleTutorialOffer(n); });
        need(sh, "transparentTutorial").setSize(sh.getSize());
        // Moving the city window, a notification from it and showing or hiding it can each leave
        // the tutorial highlight out of date, so all three lead to a refresh. The handlers
        // themselves check whether step 600 is active.
        city.addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED, [this](const gui::EventArgs&) { refreshTutorialHighlight(); });
        city.addWindowEventHandler(gui::WINDOW_EVENT_NOTIFY, [this](const gui::EventArgs&) { refreshTutorialHighlight(); });
        city.addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs&) { onCityInfoVisibility(); });

        auto& zoom = need<gui::ScrollBar>(sh, "HScrollBar_Zoom_Cities");
        // On such a map the bar is hidden and gets no handler. onZoomBar() repeats the test
        // because selectCity() calls it directly.
        if (map && map->MapType == 1) {
            need(sh, "Label_ZoomCities_Header").hide();
            zoom.hide();
        } else {
            changed("HScrollBar_Zoom_Cities", [this](const std::string&) { onZoomBar(); });
        }
        // The middle of the bar stands for a marker scale of 2 in onZoomBar(), so markers start
        // larger on a map without edge warp once that scale is applied.
        if (map && !map->EnableEdgeWarp) zoom.setPercentage(0.5f);
        click("Button_ZoomOut", [this](const std::string& n) { onZoomButton(n); });
        click("Button_ZoomIn", [this](const std::string& n) { onZoomButton(n); });
        on("Panel_Zoomer", gui::WIDGET_EVENT_MOUSE_ENTER, [this] { zoomHover_ = !zoomHover_; });
        on("Panel_Zoomer", gui::WIDGET_EVENT_MOUSE_LEAVE, [this] { zoomHover_ = !zoomHover_; });
        // Entering and leaving the panel both flip the flag, so it has to start false for true to
        // mean that the pointer is over the zoom panel. mapClicksAllowed() refuses map clicks
        // during that time.
        zoomHover_ = false;
        for (const char* b : {"Button_MapEconomics", "Button_MapManufacturing", "Button_MapPopulation",
                              "Button_MapEconomicsGrowth", "Button_MapManufacturingGrowth",
                              "Button_MapPopulationGrowth", "Button_MapInfrastructure", "Button_MapNormal"})
            click(b, [this](const std::string& n) { showMapMode(n); });
        s_.createBrowserWindows(&sh);
        need(sh, "Window_WebBrowser_ReportsB").addWidgetEventHandler(
            gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) { onHelpMenuEvents(a.widget->getName()); });
        common::setUpReportBrowserButtons(s_, sh);
    });
    // Fitting comes after the texts have been localized and filled in. It stands outside the
    // guard, so it also runs when the set-up stopped part of the way.
    s_.fitSheetTexts(&sh);
}

void NewGameScreen::onZoomBar() {
    // A map that places its own city models keeps their scale.
    const MapInfo* map = s_.gameServices().selectedMap();
    if (map && map->MapType == 1) return;
    guiGuarded([&] {
        // The bar's position from 0 to 1 becomes a scale from 1 to 3: 0 gives 1, 0.25 gives 1.5
        // and 1 gives 3. Markers thus never shrink below their normal size through the bar.
        float p = need<gui::ScrollBar>(*sheet_, "HScrollBar_Zoom_Cities").getPercentage();
        markers_.scaleMarkers(2 * p + 1);
    });
}

// The zoom-in button passes true; any other name counts as zooming out.
void NewGameScreen::onZoomButton(const std::string& button) { markers_.zoomStep(button == "Button_ZoomIn"); }

void NewGameScreen::selectCity(const std::string& cityId) {
    // The id is stored first because showCityInfo() reads it from the member. createCompany()
    // later turns the same id into the number of the headquarters city.
    selectedCity_ = cityId;
    showCityInfo();
    s_.playSound("Ding");
    // Picking re-applies the marker scale of the zoom bar.
    onZoomBar();
}

void NewGameScreen::showCityInfo() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& w = need<gui::Window>(sh, "Window_CityInfo");
        // Showing the window fires its visibility handler at once. On the first opening
        // tutorialStep_ is not yet 600, so that handler does nothing and the block below sets the
        // highlight itself; on later openings the handler does it.
        w.show();
        // A shared step of -1 is what declining the lesson leaves behind, and it keeps this step
        // from appearing. Setting tutorialStep_ to 600 afterwards makes the voice and the text
        // come once rather than with each city picked.
        if (s_.settings().tutorials && tutorialStep_ != 600 && s_.tutorialStep() != -1) {
            s_.playTutorialVoice("MT_TA-NewGame600-5.ogg",
                                 need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
            s_.showNewGameTutorialStep(600, &sh);
            s_.highlightNewGameTutorialStep(&sh);
            tutorialStep_ = 600;
        }
        // The strings are filled by position, so their meaning hangs on the parameter order of
        // getCityInformation(): for example 0 and 1 are the pictures, 2 and 3 the two parts of the
        // name, 14 the wage and 16 the tax factor. If the lookup fails, the window stays open and
        // its fields are left untouched.
        std::string f[18];
        if (!data_.getCityInformation(selectedCity_, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9],
                                      f[10], f[11], f[12], f[13], f[14], f[15], f[16], f[17]))
            return;
        need<gui::Image>(w, "Image_CityInfo_Flag").setImage(f[0]);
        need<gui::Image>(w, "Image_CityInfo_City").setImage(f[1]);
        std::string name = f[2] + ", " + f[3];
        // Counted in letters: an accented name is not longer for its bytes.
        need<gui::TextUser>(w, "Label_CityInfo_Name")
            .setText(name, s_.getFontName(1, 14, gui::decodeUtf8(name).size() > 25), gui::ColourValue::White);
        setText(s_, need(w, "Label_CityInfo_Population_Value"), addThousandsSeparators(f[4]));
        setText(s_, need(w, "Label_CityInfo_PerCapita_Value"), s_.formatWord(114, addThousandsSeparators(f[6])));
        setText(s_, need(w, "Label_CityInfo_Labor_Wage_Value"), s_.formatWord(114, addThousandsSeparators(f[14])));
        const std::pair<const char*, std::string> stars[] = {
            {"Image_CityInfo_Growth_Value", growthStars(f[5], f[7])},
            {"Image_CityInfo_Infrastructure_Value", starImage(StarKind::Rating, f[8])},
            {"Image_CityInfo_Manufacturing_Value", starImage(StarKind::Rating, f[9])},
            {"Image_CityInfo_ManufacturingGrowth_Value", starImage(StarKind::ManufacturingGrowth, f[10])},
            {"Image_CityInfo_Resources_Value", starImage(StarKind::Resources, f[11])},
            {"Image_CityInfo_Fuel_Value", starImage(StarKind::Fuel, f[12])},
            {"Image_CityInfo_Labor_Skill_Value", starImage(StarKind::Rating, f[13])}};
        // An empty image name means there is no picture to set, and the widget keeps the one it
        // has.
        for (const auto& [image, star] : stars)
            if (!star.empty()) need<gui::Image>(w, image).setImage(star);
        auto& gov = need(w, "Label_CityInfo_Government_Value");
        if (f[15] == "1") setText(s_, gov, s_.getWord(55));
        else if (f[15] == "0") setText(s_, gov, s_.getWord(56), 12, gui::ColourValue(1, 1, 0, 1));
        else if (f[15] <= "-1") setText(s_, gov, s_.getWord(57), 12, gui::ColourValue(1, 0.7f, 0.7f, 1));
        // The tax arrives as a factor and is shown as the percentage above one: "1.25" gives 125 -
        // 100, shown as 25.0%. A factor of 1 shows 0.0%.
        float tax = static_cast<float>(std::atof(f[16].c_str())) * 100.0f - 100.0f;
        setText(s_, need(w, "Label_CityInfo_Tax_Value"), fmt::format("{0:.1f}", tax) + "%");
        s_.fitTextToWidget(&w);
    });
}

// Repaints all markers for one map mode and fills the legend to match. The button's name selects
// the mode, and its own label, already localized, serves as the legend's title.
void NewGameScreen::showMapMode(const std::string& button) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& legend = need<gui::Window>(sh, "MapLegend");
        auto& title = need(sh, "Label_Map_Legend");
        setFittedText(s_, title, need<gui::TextUser>(sh, button).getText());
        int n = data_.getTotalCities();
        const MapInfo* map = s_.gameServices().selectedMap();
        if (button == "Button_MapNormal") {
            legend.hide();
            // The plain map takes its texture from the change that applies in the current game
            // year. With individual textures the marker's number is appended, so base "City" gives
            // marker 7 the material "City7". Marker numbers run from 1 to n, not from 0.
            const MapChange* change = map ? chooseMapChange(*map, data_.getCurrentYear(true)) : nullptr;
            std::string base = change ? change->cityTexture : std::string();
            bool individual = change && change->individualTextures;
            for (int i = 1; i <= n; ++i) markers_.setMarkerMaterial(i, individual ? base + std::to_string(i) : base);
            return;
        }
        // Both factors start at 1, the neutral value, and yearFactors() receives them to adjust.
        // They go into mapModeFor(), which builds the bands from them.
        float pop = 1, eco = 1;
        yearFactors(data_, pop, eco);
        MapMode mode = mapModeFor(button, pop, eco, map ? map->BranchDealerAdjust : 1.0f,
                                  [this](int id) { return s_.getWord(id); },
                                  [this](const std::string& g) { return s_.formatWord(114, g); });
        // A name that stands for no mode gives a negative kind. The return then leaves the markers
        // and the legend's rows alone.
        if (mode.kind < 0) return;
        legend.show();
        std::map<int, float> values = getMapData(data_, mode.kind);
        for (int i = 1; i <= n; ++i) {
            // The values are keyed by city number and need not cover all cities. One without a
            // value keeps its present material.
            auto it = values.find(i);
            if (it == values.end()) continue;
            markers_.setMarkerMaterial(i, mode.bands[bandOf(mode, it->second)].material);
        }
        // The legend has ten fixed rows, Image_Map1 to Image_Map10. A mode with seven bands fills
        // rows 1 to 7 and empties 8 to 10, which would otherwise still show the previous mode. A
        // mode with more than ten bands would need more rows in the sheet.
        for (size_t k = 0; k < 10; ++k) {
            std::string row = std::to_string(k + 1);
            bool used = k < mode.bands.size();
            need<gui::Image>(legend, "Image_Map" + row).setImage(used ? mode.bands[k].image : std::string());
            setText(s_, need(legend, "Label_Map" + row), used ? mode.bands[k].text : std::string());
        }
        s_.fitTextToWidget(&legend);
    });
}

// The creator and the city window take turns: opening one hides the other, so the way back from
// the creator leads to the city that was picked. The panel's own visibility is the state, with no
// flag kept beside it.
void NewGameScreen::toggleCompanyCreator() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        need(sh, "Window_TutorialNormal").hide();
        // Only a shared step of 3 moves on to 10, so later openings of the creator do not disturb
        // a lesson that has gone further.
        if (s_.tutorialStep() == 3) s_.setTutorialStep(10);
        auto& creator = need(sh, "Panel_Player_Creation");
        if (!creator.getVisible()) {
            creator.show();
            need(sh, "Window_CityInfo").hide();
            // Each opening returns to the first logo, while the typed names are left as they are.
            need<gui::ComboBox>(sh, "Combo_LogoSelecter").selectItem(0);
        } else {
            creator.hide();
            need(sh, "Window_CityInfo").show();
        }
    });
}

void NewGameScreen::onLogoSelection(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& combo = need<gui::ComboBox>(sh, "Combo_LogoSelecter");
        // A pick in the list merely selects the row of the same index in the combo box. The large
        // picture is set in the branch for the box, from the box's text, so both ways of choosing
        // end in the same place.
        if (widget == "List_Logos") {
            auto selection = need<gui::List>(sh, widget).getSelection();
            if (!selection.empty()) combo.selectItem(selection.front()->getIndex());
        } else if (widget == "Combo_LogoSelecter") {
            auto it = s_.playerLogos().find(combo.getText());
            if (it != s_.playerLogos().end()) need<gui::Image>(sh, "Image_PC_Selected_Logo").setImage(it->second);
        }
    });
}

// Checks the names and leaves the work to update(), which calls createCompany(). The player's name
// is tested first, so with both boxes empty the message about that one appears. On a problem no
// request is made and the creator stays open.
void NewGameScreen::onStartCompany() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        s_.pumpWindowMessage();
        int problem = 0;
        if (need<gui::TextBox>(sh, "TextBox_PC_PlayerName").getText().empty()) problem = 1789;
        else if (need<gui::TextBox>(sh, "TextBox_PC_CompanysName").getText().empty()) problem = 1790;
        if (!problem) {
            s_.pumpWindowMessage();
            // These three belong together: the request makes update() call createCompany(), the
            // cleared waitShown_ makes its first call show the notice, and armed_ at 1 allows the
            // second call to go on.
            startRequested_ = true;
            waitShown_ = false;
            armed_ = 1;
            return;
        }
        auto& w = need<gui::Window>(sh, "Win_Design_Error");
        setTitle(s_, w, s_.getWord(1221));
        setFittedText(s_, need(w, "Label_Win_Design_Error"), s_.getWord(problem));
        showWindow(w);
        s_.playSound("Error");
    });
}

void NewGameScreen::createCompany() {
    gui::Sheet& sh = *sheet_;
    // The first call shows the notice and returns, so that it can be drawn before the work blocks
    // the window. The founding itself happens on the call in the next frame.
    if (!waitShown_) {
        waitShown_ = true;
        if (armed_ == 1)
            guiGuarded([&] {
                auto& w = need<gui::Window>(sh, "Window_Warning");
                setTitle(s_, w, s_.getWord(1809));
                setFittedText(s_, need(w, "Label_WarningInfo"), s_.getWord(10859));
                showWindow(w);
            });
        return;
    }
    // Each path out of the second call has to run this. A request left standing would make
    // update() try to found the company again in the next frame.
    auto clearRequest = [this] {
        startRequested_ = waitShown_ = false;
        armed_ = 0;
    };
    if (armed_ != 1) {
        clearRequest();
        return;
    }
    std::string player, company, logo, key;
    // Set as the last step inside the guard, so it stays false if a missing widget cut the reading
    // short. No company is then founded from half-read values.
    bool read = false;
    guiGuarded([&] {
        auto* item = need<gui::ComboBox>(sh, "Combo_AI_Selection").getSelectedItem();
        // No row chosen is no option (the key stays empty).
        int index = item ? item->getIndex() : -1, i = 0;
        // The combo box knows the row but not the key, so the walk counts through the map in the
        // order the rows were made. An index of -1 matches nothing.
        for (const auto& [k, option] : aiOptions_) {
            s_.pumpWindowMessage();
            if (i++ == index) key = k;
        }
        const ModInfo& mod = s_.gameServices().mod();
        // Takes off the letter that createGUI() put in front, so "By" becomes "y" again. The size
        // test keeps an empty key, from no chosen row, away from substr(1), which would throw on
        // it.
        if (mod.active && mod.chosenMapHasAIFiles) key = key.size() > 1 ? key.substr(1) : std::string();
        auto it = s_.playerLogos().find(need<gui::ComboBox>(sh, "Combo_LogoSelecter").getText());
        if (it != s_.playerLogos().end()) logo = it->second;
        player = need<gui::TextBox>(sh, "TextBox_PC_PlayerName").getText();
        company = need<gui::TextBox>(sh, "TextBox_PC_CompanysName").getText();
        read = true;
    });
    if (!read) {
        clearRequest();
        return;
    }
    // An empty city id gives 0 here, because atoi returns 0 for text without a number.
    int hq = std::atoi(selectedCity_.c_str());
    // Cleared before the attempt, so that whatever stands there after a failure belongs to this
    // one. The message below chooses its text by whether the file name is empty.
    data_.refusedContentFile.clear();
    data_.refusedContentReason.clear();
    if (data_.playercreation(player, company, logo, hq, key)) {
        s_.pumpWindowMessage();
        s_.playSound("Success");
        s_.pumpWindowMessage();
        data_.newGameSetup = false;
        // The request is cleared before the switch is set up, because update() still runs a full
        // frame during the countdown and would otherwise found the company a second time.
        clearRequest();
        setSwitch("OfficeState");
        return;
    }
    clearRequest();
    // What was made of the company stays in the save, so Start cannot found it again here: say
    // so rather than leave "Please wait" up without a word, and name a refused content file.
    s_.playSound("Error");
    guiGuarded([&] {
        // The same window still carries the title of the waiting notice, so it gets a new title
        // before the failure text replaces the old one.
        setTitle(s_, need<gui::Window>(sh, "Window_Warning"), s_.getWord(1221));
        showWarning(s_, sh,
                    data_.refusedContentFile.empty()
                        ? s_.getWord(32913)
                        : s_.formatWord(15344, data_.refusedContentFile, data_.refusedContentReason),
                    12);
    });
}

void NewGameScreen::toggleGameMenu() {
    guiGuarded([&] {
        auto& panel = need<gui::Window>(*sheet_, "Game_MenuPanel");
        if (!gameMenuOpen_) {
            showWindow(panel);
            setFittedText(s_, need(panel, "Button_GameMenu_SaveGUI"), s_.getWord(customLayout() ? 13951 : 13950));
            gameMenuOpen_ = true;
            pause();
        } else {
            panel.hide();
            gameMenuOpen_ = false;
            // Closing the menu goes through resume(), which also withdraws a quit request that has
            // not been carried out yet.
            resume();
        }
    });
}

// Only marks the wish to leave: update() pops the state at the end of its frame, after the last
// use of the sheet.
void NewGameScreen::onGameMenuExit() {
    data_.deleteSaveOnExit = true;
    quit_ = true;
}

// Unlike the exit button, this goes through the countdown to another state instead of popping this
// one. The database connection is closed before the switch is requested.
void NewGameScreen::onReturnToMenu() {
    data_.closeDBConnection(true);
    setSwitch("MenuState");
}

void NewGameScreen::onSaveGUILayout() {
    s_.saveCustomGUILayout(2, sheet_.get(), customLayout());
    // The save button sits in the open game menu, so toggling closes it.
    toggleGameMenu();
}

// Fires the button's own click event instead of calling the handler, so the key and the mouse take
// the same path. An open creator comes first, whichever window has the focus. Without a visible
// focused window the key does nothing.
void NewGameScreen::pressDefaultButton() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (need(sh, "Panel_Player_Creation").getVisible()) {
            need(sh, "Button_PCCreator_Starts").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
            return;
        }
        gui::Window* focus = sh.getWindowInFocus();
        if (!focus || !focus->getVisible()) return;
        if (focus->getName() == "Window_TutorialNormal")
            need(sh, "Button_TutorialStuff_TutorialNormalGo").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        else if (focus->getName() == "Window_CityInfo")
            need(sh, "Button_CityInfo_Select").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    });
}

bool NewGameScreen::creatorOpen() const {
    // Uses findWidget() and tests the sheet, so it may be called before enter() or after exit().
    // With no sheet or no such panel the answer is false.
    gui::Widget* creator = sheet_ ? sheet_->findWidget("Panel_Player_Creation") : nullptr;
    return creator && creator->getVisible();
}

void NewGameScreen::onEscape() {
    guiGuarded([&] {
        // With no window to close, Escape opens the game menu.
        if (!closeWindowOnEscape(*sheet_)) showWindow(need<gui::Window>(*sheet_, "Game_MenuPanel"));
    });
}

// Serves the help menu's buttons and also the visibility change of the report browser, so the name
// passed on can be a window's as well as a button's.
void NewGameScreen::onHelpMenuEvents(const std::string& widget) {
    HelpMenuRules rules;
    rules.customLayout = customLayout();
    rules.mainMenu = false;
    guiGuarded([&] { runHelpMenuEvent(s_, *sheet_, widget, rules, tutorialStep_); });
}

void NewGameScreen::handleTutorialOffer(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (widget == "Button_MainTutorial_Start_Yes") {
            // Accepting runs the same opening as enter(): step 2 is shown and both counters end at
            // 3. A change to one of the two places has to be made in the other as well.
            s_.setTutorialStep(0);
            tutorialStep_ = 2;
            need(sh, "Window_MainTutorial_Start").hide();
            s_.playTutorialVoice("MT_TA-NewGame2-4.ogg",
                                 need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
            s_.showNewGameTutorialStep(2, &sh);
            tutorialStep_ = 3;
            s_.setTutorialStep(3);
        } else if (widget == "Button_MainTutorial_Start_No") {
            // Declining ends the lesson only: the tutorials and the help menu's entries stay
            // as they are.
            s_.setTutorialStep(-1);
            need(sh, "Window_MainTutorial_Start").hide();
        }
    });
}

// Two widgets are recognised by name and return early; what is left is the window's go button,
// which ends the voice and closes the window.
void NewGameScreen::handleTutorialWindowButtons(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (widget == "Button_TutorialStuff_TutorialNormal_PlayAudio") {
            if (!s_.hasTutorialVoice()) return;
            if (s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
            else s_.playTutorialVoiceNow();
            return;
        }
        if (widget == "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio") {
            s_.setTutorialAutoPlay(need<gui::CheckBox>(sh, widget).getChecked());
            // Changing the box in either direction stops a playing voice; ticking it does not
            // start one.
            if (s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
            return;
        }
        if (s_.hasTutorialVoice()) s_.stopTutorialVoice();
        need(sh, "Window_TutorialNormal").hide();
        // Closing the window at step -1 switches the tutorials off as a whole. At step 3 it moves
        // this screen's counter to 4 and leaves the shared step alone.
        if (tutorialStep_ == -1) s_.setTutorialsEnabled(false);
        else if (tutorialStep_ == 3) tutorialStep_ = 4;
    });
}

void NewGameScreen::refreshTutorialHighlight() {
    if (!s_.settings().tutorials) return;
    guiGuarded([&] {
        // The highlight is redrawn only if one of its four images is showing, so moving the window
        // does not bring back a highlight that was hidden.
        bool anyVisible = false;
        for (const char* i : {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                              "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"})
            anyVisible = anyVisible || need(*sheet_, i).getVisible();
        if (anyVisible && tutorialStep_ == 600) s_.highlightNewGameTutorialStep(sheet_.get());
    });
}

void NewGameScreen::onCityInfoVisibility() {
    // Acts at step 600 alone, the step that belongs to the city window. When the window closes,
    // the overlay goes with it instead of staying over the map.
    if (!s_.settings().tutorials || tutorialStep_ != 600) return;
    guiGuarded([&] {
        if (need(*sheet_, "Window_CityInfo").getVisible()) s_.highlightNewGameTutorialStep(sheet_.get());
        else need(*sheet_, "transparentTutorial").hide();
    });
}

}  // namespace menu
