// The map tools of the world map core: the wars and company map modes, the tutorial lock
// on the map tools, the flag image check and the marker picking of custom districts.
#include "screens/worldmap/MapCore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "base/XmlFile.h"
#include "data/core/GameData.h"
#include "data/world/TurnEventsFile.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/mapview/CityQueries.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/TutorialVoiceControls.h"
#include "screens/common/UiServices.h"
#include "screens/mapview/WorldMapRules.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// The map modes of the screen's own handler: each of them also closes the company combo.
const char* const kOtherModeButtons[] = {"Button_UpperPanel_Maps",     "Button_MapExit",
                                         "Button_MapPopulation",       "Button_MapPopulationGrowth",
                                         "Button_MapEconomics",        "Button_MapEconomicsGrowth",
                                         "Button_MapManufacturing",    "Button_MapManufacturingGrowth",
                                         "Button_MapInfrastructure"};

// bind gives these windows a visibility handler. The first five also get a position handler there;
// Window_Marketing and Window_WebBrowser_ReportsB report just being shown or hidden.
const char* const kTutorialWindows[] = {"Window_CityInfo", "Window_FactoryMod_CarSelector", "Window_Branch",
                                        "Window_Factory",  "Window_BranchMod_CarSelector",  "Window_Marketing",
                                        "Window_WebBrowser_ReportsB"};

}  // namespace

// Keeps references and touches no widget, so the four objects must outlive this one. The handlers
// are attached later by bind, which needs the screen's sheet to exist.
MapCore::MapCore(WorldMapScreen& screen, ScreenServices& services, GameData& data, mapview::MarkerView& markers)
    : screen_(screen), s_(services), data_(data), markers_(markers) {}

// Puts the per-visit state back to its start and then attaches the handlers. The lambdas
// registered here hold this object's address, so it must stay in place for as long as the sheet
// can send events. They ask the screen for its sheet when they run instead of keeping the local
// reference.
void MapCore::bind() {
    gui::Sheet& sh = *screen_.sheet();
    tutorialStep = -1;
    // Clearing the offered flags lets a tutorial that was offered on an earlier visit be offered
    // again on this one.
    for (int i = 0; i < 4; ++i) tutorialActive[i] = tutorialOffered[i] = false;
    // The list is emptied directly, not through clearMarkerSelection, so no marker is told to
    // change its look here.
    selectedMarkers.clear();
    customDistrictEditing = false;
    // The handler outlives this call, so it takes its own copy of f. It passes on the name of the
    // widget that sent the event, which lets one lambda serve several buttons.
    auto click = [&](const char* name, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    // The button's name doubles as the mode: applyMapMode compares it with these same strings, so
    // a renamed button has to be changed in both places.
    for (const char* b : {"Button_MapWars", "Button_MapAI"})
        click(b, [this](const std::string& n) { applyMapMode(n); });
    for (const char* b : kOtherModeButtons)
        click(b, [this](const std::string&) { guiGuarded([&] { need(*screen_.sheet(), "Combo_Legend_AI").hide(); }); });
    guiGuarded([&] {
        // A change in the combo is passed on as a mode of its own, under a fixed name.
        // applyMapMode then reads the selected row itself.
        need(sh, "Combo_Legend_AI").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
            applyMapMode("Combo_Legend_AI");
        });
    });

    click("Button_UpperPanel_Reports", [this](const std::string&) { openMonthlyReport(); });

    // Window tutorials.
    for (const char* b : {"Button_MainTutorial_Start_Yes", "Button_MainTutorial_Start_No",
                          "Button_MainTutorial_Start_LeaveMeAlone"})
        click(b, [this](const std::string& n) { handleTutorialStartButtons(n); });
    click("Button_TutorialStuff_TutorialNormalGo", [this](const std::string&) { playWindowTutorialVoice(); });
    guiGuarded([&] {
        need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(s_.tutorialAutoPlay());
        common::bindTutorialVoiceControls(s_, sh);
    });

    for (const char* w : {"Window_CityInfo", "Window_FactoryMod_CarSelector", "Window_Branch", "Window_Factory",
                          "Window_BranchMod_CarSelector"})
        guiGuarded([&] {
            need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED, [this](const gui::EventArgs& a) {
                refreshTutorialHighlights(a.widget->getName());
            });
        });
    // Competition.
    for (const char* list : {"List_ViewComp_Companies", "List_ViewComp_VehicleTypes", "List_ViewComp_Companies_District",
                             "List_ViewComp_VehicleTypes_District"})
        guiGuarded([&] {
            // Capturing the loop variable by value copies a pointer to a string literal, which
            // stays valid after the loop and after bind returns.
            need(sh, list).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, list](const gui::EventArgs&) {
                pickCompetitionEntry(list);
            });
        });
    for (const char* b : {"Button_ViewComp_VehicleList_PageLeft", "Button_ViewComp_VehicleList_PageRight"})
        click(b, [this](const std::string& n) { turnCompetitionPage(n); });
    // The district buttons share the handler of the city window; the true argument is what sends
    // the turn to the district's own pages.
    for (const char* b : {"Button_ViewComp_VehicleList_District_PageLeft", "Button_ViewComp_VehicleList_District_PageRight"})
        click(b, [this](const std::string& n) { turnCompetitionPage(n, true); });
    click("Button_DistrictSelection_Competition", [this](const std::string&) { openCompetitionWindow(true); });
    for (const char* b : {"Button_BranchSelected_Competition_PageLeft", "Button_BranchSelected_Competition_PageRight"})
        click(b, [this](const std::string& n) { turnBranchCompetitionPage(n); });
    for (const char* b : {"Button_BranchSelected_Competition_District_PageLeft",
                          "Button_BranchSelected_Competition_District_PageRight"})
        click(b, [this](const std::string& n) { turnDistrictBranchCompetitionPage(n); });

    // While the pointer is over these, a click is theirs and picks no city.
    for (const char* w : {"Button_CityInfo_Factories", "Button_CityInfo_Branch", "Button_CityInfo_Marketing",
                          "Button_CityInfo_ViewComp", "Win_DistrictSelection", "Window_DistrictInfo",
                          "Window_DistrictInfo_BranchFactoryList"}) {
        // All these widgets write the same flag, so the latest enter or leave event decides
        // whether the map takes the click.
        guiGuarded([&] {
            need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_ENTER,
                                              [this](const gui::EventArgs&) { screen_.pointerOverMap_ = false; });
            need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_LEAVE,
                                              [this](const gui::EventArgs&) { screen_.pointerOverMap_ = true; });
        });
    }
    // A window closed under the pointer sends no leave: the map must not stay shut.
    for (const char* w : {"Win_DistrictSelection", "Window_DistrictInfo", "Window_DistrictInfo_BranchFactoryList"})
        guiGuarded([&] {
            // This reacts to hiding alone. Showing a window leaves the flag as it is, because the
            // pointer may be elsewhere; the enter event closes the map when the pointer really
            // arrives.
            need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this, w](const gui::EventArgs&) {
                guiGuarded([&] {
                    if (!need(*screen_.sheet(), w).getVisible()) screen_.pointerOverMap_ = true;
                });
            });
        });

    bindPanels();
    // After the panels: the second report browser's own handler runs before the tutorials'.
    for (const char* w : kTutorialWindows) {
        guiGuarded([&] {
            need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
                handleTutorialWindowVisibility(a.widget->getName());
            });
        });
    }
    // The assignment destroys the help object of the previous visit, so a pointer obtained from
    // help() before this line is no longer valid after it.
    help_ = std::make_unique<ui::WorldMapHelp>(common::screenHelpServices(s_));
    help_->setupHelpButtons(sh);
    // Both conditions matter: a layout the player has already stored for the world map must not be
    // overwritten by centring.
    if (s_.settings().autoSaveGUI && !s_.customLayouts().worldmap) centreMapWindows();
}

void MapCore::centreMapWindows() {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        for (const char* w : {"Window_HotKeys", "Window_FactoryMod_CarSelector", "Window_Contracts_AssingOverview",
                              "Window_ViewCar_Info", "Window_BranchMod_CarSelector", "Window_Marketing",
                              "Window_WebBrowser_ReportsB", "Window_WebBrowser_Chat", "Window_WebBrowser_ReportsA",
                              "Win_Assign_EngineContracting_Factory", "Window_District_Factory",
                              "Window_District_FactoryMod_CarSelector", "Window_Branch_District",
                              "Window_BranchMod_CarSelector_District", "Window_Manage_Custom_Districts",
                              "Window_Create_Custom_Districts", "Window_Marketing_District", "Window_ViewComp_District"})
            need<gui::Window>(sh, w).center();
        // The lowering comes after the centring because it shifts the window from its centred
        // place; centring afterwards would undo the shift.
        for (const char* w : {"Window_WebBrowser_ReportsA", "Window_WebBrowser_ReportsB"}) {
            gui::Widget& window = need(sh, w);
            common::lowerReportWindow(sh, window);
        }
    });
}

// Two steps are tested: the services' step tells whether a tutorial runs at all, this object's
// step tells where the map stands in it. A true result has already shown the message and played
// the sound, so call this at the moment an action is to be refused, not as a silent query.
bool MapCore::tutorialLocksTools() {
    if (!s_.settings().tutorials || s_.tutorialStep() == -1) return false;
    // The cast folds two tests into one: -1 becomes a huge unsigned number and counts as above
    // 299. So 0 to 299 lock the tools, while -1 and 300 do not.
    if (static_cast<unsigned>(tutorialStep) > 299u) return false;
    showTutorialLock();
    return true;
}

void MapCore::showTutorialLock() {
    guiGuarded([&] {
        auto& w = need<gui::Window>(*screen_.sheet(), "Win_Design_Error");
        common::setTitle(s_, w, s_.getWord(1221));
        setText(s_, need(w, "Label_Win_Design_Error"), s_.getWord(10070));
        // The fitting follows both texts, since it has to work on the words that will be shown.
        s_.fitTextToWidget(&w);
        common::showWindow(w);
    });
    s_.playSound("Error");
}

// Serves three callers by name: the wars button, the company button and a pick in the company
// combo. The combo is hidden first and shown again by the two company paths, so the wars mode ends
// without it. Any other name does no more than hide it.
void MapCore::applyMapMode(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        auto& legend = need<gui::Window>(sh, "MapLegend");
        auto& combo = need<gui::ComboBox>(sh, "Combo_Legend_AI");
        combo.hide();
        // Every city of the save; a gap in the ids has no marker to colour.
        const auto cities = mapview::getCityCoordinateMap(data_);
        // A city without a marker costs a log line and nothing else; the remaining cities are
        // still painted.
        auto paint = [&](int id, const std::string& material) {
            if (!markers_.setMarkerMaterial(id, material))
                logMessage("WorldMapState: no marker for city " + std::to_string(id));
        };
        // Writes all ten legend rows whatever the number of slots, so that nothing from the
        // previous mode stays behind. With three slots, rows 1 to 3 are filled and rows 4 to 10
        // get an empty image and text. The widgets count from 1, hence k + 1.
        auto fillLegend = [&](const std::vector<std::pair<std::string, int>>& slots) {
            for (size_t k = 0; k < 10; ++k) {
                const std::string row = std::to_string(k + 1);
                const bool used = k < slots.size();
                need<gui::Image>(legend, "Image_Map" + row).setImage(used ? slots[k].first : std::string());
                setText(s_, need(legend, "Label_Map" + row), used ? s_.getWord(slots[k].second) : std::string());
            }
            s_.fitTextToWidget(&legend);
        };
        const MapInfo* map = s_.gameServices().selectedMap();
        // The look depends on the game year. Without a selected map, or without a change that
        // applies, the default values of MapChange are used, so the code below needs no null test.
        const MapChange* change = map ? mapview::chooseMapChange(*map, data_.getCurrentYear(true)) : nullptr;
        const MapChange none;
        const MapChange& look = change ? *change : none;
        // With individual textures each city has a material of its own: base "map_red_city" and
        // city 57 give "map_red_city57". Otherwise all cities share the base name.
        auto textured = [&](const std::string& base, int id) {
            return look.individualTextures ? base + std::to_string(id) : base;
        };
        // On a map whose ordinary cities are already red, a red headquarters would not stand out,
        // so the legend and the headquarters marker change to pink together.
        const bool redCities = look.cityTexture == "map_red_city";

        if (widget == "Button_MapWars") {
            std::map<int, int> governments;
            data_.getRestrictedCityGovernments(governments);
            for (const auto& [id, at] : cities) {
                auto it = governments.find(id);
                // Three cases: a city absent from the map is green, one listed with a nonzero
                // value is red, one listed with 0 is orange. These names are used as they are,
                // without the look's textures or an id suffix.
                paint(id, it == governments.end() ? "map_green_city" : it->second != 0 ? "map_red_city" : "map_orange_city");
            }
            fillLegend({{"map_red.dds", 2281}, {"map_orange.dds", 2282}, {"map_green.dds", 2283}});
            legend.show();
            return;
        }
        if (widget == "Button_MapAI") {
            legend.show();
            combo.show();
            fillLegend({{redCities ? "map_pink.DDS" : "map_red.DDS", 2291}, {"map_orange.DDS", 442}, {"map_green.DDS", 2158}});
            for (const auto& [id, at] : cities) paint(id, textured(look.cityTexture, id));
            // The ids are kept in the same order as the combo's rows, because a later pick is
            // turned back into a company by its row index. Sorting or filtering one without the
            // other would show the wrong company.
            legendCompanyIds_ = data_.getActiveCompanies();
            combo.clearItems();
            s_.pumpWindowMessage();
            for (int id : legendCompanyIds_)
                common::forwardListItemWheel(
                    *combo.createTextItem(data_.getCompanyNameByID(id), s_.getFontName(1, 12), common::boxTextColour(combo)));
            s_.pumpWindowMessage();
            setComboScrollButtonSize(&combo, 15);
            s_.fitTextToWidget(&legend);
            return;
        }
        if (widget != "Combo_Legend_AI") return;
        // Repainting all cities first wipes the branches, factories and headquarters of the
        // company picked before.
        for (const auto& [id, at] : cities) paint(id, textured(look.cityTexture, id));
        combo.show();
        gui::ListItem* item = combo.getSelectedItem();
        const int index = item ? item->getIndex() : -1;
        // With no row selected the index is -1. The function then stops here, leaving the plain
        // cities and the open combo.
        if (index < 0 || index >= static_cast<int>(legendCompanyIds_.size())) return;
        const int company = legendCompanyIds_[static_cast<size_t>(index)];
        if (company == -1) return;
        std::list<std::string> branches, factories;
        data_.fillListOfBranches(company, branches, false);
        data_.fillListOfFactories(company, factories);
        // From here the order of painting decides what is seen: factories go over branches, and
        // the headquarters goes over both. The ids arrive as text and are converted for the
        // marker.
        for (const std::string& c : branches) paint(std::atoi(c.c_str()), textured(look.branchTexture, std::atoi(c.c_str())));
        for (const std::string& c : factories) {
            const int id = std::atoi(c.c_str());
            const bool both = std::find(branches.begin(), branches.end(), c) != branches.end();
            // The blend needs both the look's flag and a branch in the same city. If city 12 has a
            // branch and a factory, it gets the blend texture with the flag set and the factory
            // texture without it. The branch is found by comparing the id texts.
            paint(id, textured(look.blendBranchAndFactory && both ? look.blendTexture : look.factoryTexture, id));
        }
        const int hq = data_.getHQIDFromCompanyID(company);
        // An id of 0 or below paints nothing. The headquarters material takes no id suffix, even
        // when the look has individual textures.
        if (hq > 0) paint(hq, redCities ? "map_pink_city" : "map_red_city");
    });
}

void MapCore::openMonthlyReport() {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        // The browser is attached before the lock is tested, so this happens even when the call
        // ends in the warning.
        s_.attachBrowser(2, &sh, "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", s_.sitesPath());
        if (!data_.checkReportsTurnLock()) {
            common::showWarning(s_, sh, s_.getWord(48), 12);
            s_.playSound("Error");
            return;
        }
        // The save's report folder: the last part of its path, percent-encoded in the address
        // (a blank, "#" or "%" in the save's name would otherwise end or garble it).
        std::string folder = data_.reportFolder;
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        std::string sites = s_.sitesPath();
        if (sites.empty() || sites.back() != '/') sites += '/';
        // With no slash in the folder, find_last_of returns npos, and npos + 1 wraps to 0, so the
        // whole name is taken. For example "saves/My Game/" loses its last slash above, and "My
        // Game" becomes "My%20Game" here.
        s_.loadURL(2, sites + urlEncodePath(folder.substr(folder.find_last_of('/') + 1)) + "/simplyMonthlyReport.html");
        auto& w = need<gui::Window>(sh, "Window_WebBrowser_ReportsA");
        w.show();
        // A stored layout keeps the window where the player left it; centring and lowering apply
        // only without one.
        if (!s_.customLayouts().worldmap) {
            w.center();
            common::lowerReportWindow(sh, w);
        }
        w.bringToFront();
        common::setTitle(s_, w, s_.getWord(1294));
    });
}

// Runs two passes, first over the turn events and then over the cities of the save. The images go
// into the two flag widgets one after another, so each replaces the one before. A turn events file
// that cannot be read or parsed is logged and does not stop the second pass.
void MapCore::checkFlagImages() {
    logMessage("Parsing End of Turn Script");
    gui::Sheet* sh = screen_.sheet();
    if (!sh) return;
    auto* districtFlag = dynamic_cast<gui::Image*>(sh->findWidget("Image_DistrictInfo_Flag"));
    auto* cityFlag = dynamic_cast<gui::Image*>(sh->findWidget("Image_CityInfo_Flag"));
    // A city's flag the game's art lacks is named in the log and not shown.
    auto flagFound = [&](const std::string& flag) {
        // The empty name is tested first, so no resource is ever requested for it; it is logged as
        // not found like a missing image.
        if (!flag.empty() && s_.gameServices().readResource("MapFiles", flag)) return true;
        logMessage("WorldMapState: flag image '" + flag + "' not found");
        return false;
    };
    const std::optional<std::string> text = world::readTurnEventsFile(s_.gameServices());
    if (!text) {
        logMessage("WorldMapState: the turn events file could not be read");
    } else {
        XmlFile file;
        std::string error;
        if (!file.parse(*text, error)) {
            logMessage("RapidXML Error, World Map Flag Checker Exception ERROR: " + error);
        } else {
            XmlNode* root = file.root("Evts");
            logMessage("A");
            for (XmlNode* year = xml::child(root, "year"); year; year = xml::next(year)) {
                logMessage("B");
                for (XmlNode* turn = xml::child(year, "turn"); turn; turn = xml::next(turn)) {
                    logMessage("C");
                    XmlNode* events = xml::child(turn, "WorldEvts");
                    // A turn without world events is normal and is skipped, as is a city change
                    // without a flag further down.
                    if (!events) continue;
                    logMessage("D");
                    for (XmlNode* c = xml::child(events, "cityChange"); c; c = xml::next(c)) {
                        const char* flag = xml::attrOrNull(c, "Flag");
                        if (!flag) continue;
                        logMessage("HEY");
                        logMessage(flag);
                        // Each named flag in turn: the last one named stays.
                        if (districtFlag) districtFlag->setImage(flag);
                    }
                }
            }
        }
    }
    // The cities of the save: a gap in the ids is no city and is passed over.
    for (const auto& [id, at] : mapview::getCityCoordinateMap(data_)) {
        // The query fills eighteen texts, of which only the first, the flag, is used. Declaring
        // them inside the loop gives each city empty ones, so nothing carries over from the city
        // before.
        std::string f[18];
        if (!data_.getCityInformation(std::to_string(id), f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9],
                                      f[10], f[11], f[12], f[13], f[14], f[15], f[16], f[17]))
            continue;
        if (cityFlag && flagFound(f[0])) cityFlag->setImage(f[0]);
    }
}

// Looks for the node among the picked cities by comparing id texts. Called twice with "12", it
// picks city 12 and then unpicks it. The marker's look and the list are changed together, and both
// have to stay in step.
void MapCore::toggleMarkerNode(const std::string& node) {
    auto it = std::find_if(selectedMarkers.begin(), selectedMarkers.end(),
                           [&](int city) { return std::to_string(city) == node; });
    if (it != selectedMarkers.end()) {
        // The id is read through the iterator before erase, which makes the iterator invalid.
        markers_.showMarkerPicked(*it, false);
        selectedMarkers.erase(it);
        return;
    }
    // These names are not numbers, and atoi would turn them into city 0, so they are turned away
    // before the conversion.
    if (node == "World_Map" || node == "World_Map01" || node == "World_Map02" || node == "World_Map_Border") return;
    const int city = std::atoi(node.c_str());
    markers_.showMarkerPicked(city, true);
    selectedMarkers.push_back(city);
}

void MapCore::selectMarkersInBox(float x0, float y0, float x1, float y1, bool additive) {
    // Clearing comes before the size test, so even a plain click without the additive key drops
    // the earlier picks.
    if (!additive) clearMarkerSelection();
    const float left = std::min(x0, x1), right = std::max(x0, x1);
    const float top = std::min(y0, y1), bottom = std::max(y0, y1);
    // The limit is on the area, not on each side. A box of 0.02 by 0.02 has 0.0004 and counts; one
    // of 0.5 by 0.0001 has 0.00005 and does not, however long it is. The corners were sorted
    // above, so the product is never negative and the box can be dragged in any direction.
    if ((bottom - top) * (right - left) < 0.0001f || !places_) return;
    // The names come back as a list of their own, so markers may change their look during the loop
    // without disturbing it.
    for (const std::string& node : places_->visibleInBox(left, top, right, bottom)) toggleMarkerNode(node);
}

// The box must be handled first, since it may clear the picks. With 3 and 7 picked, a plain click
// on 7 clears both and picks 7 again. The same click with additive set leaves 3 and unpicks 7.
void MapCore::finishDragBox(float x0, float y0, float x1, float y1, bool additive, int city) {
    selectMarkersInBox(x0, y0, x1, y1, additive);
    if (city > 0) toggleMarker(city);
}

void MapCore::clearMarkerSelection() {
    // The markers are restored while the list still names them; after the clear nothing would know
    // which ones to restore.
    for (int city : selectedMarkers) markers_.showMarkerPicked(city, false);
    selectedMarkers.clear();
}

// Adds to the present picks and does not look for an id that is already there, so a caller who
// wants exactly these cities clears the selection first. Empty texts are passed over.
void MapCore::selectCities(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        const int city = std::atoi(id.c_str());
        markers_.showMarkerPicked(city, true);
        selectedMarkers.push_back(city);
    }
}

std::string MapCore::cityListText() const {
    std::string text;
    // The comma goes before each id except the first, which is known by the text still being
    // empty. Picks 12, 5 and 40 give "12,5,40", with no comma at the end.
    for (int city : selectedMarkers) text += (text.empty() ? "" : ",") + std::to_string(city);
    return text;
}


}  // namespace worldmap
