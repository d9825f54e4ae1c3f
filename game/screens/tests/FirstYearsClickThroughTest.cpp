// A player's first two years through the real program: the framework, every built screen
// and the frame loop run from a programs' folder of their own, and a script plays the
// player's mouse and keys into the screen on top. Seeded: a company is founded in 1950; in
// the studio the assisted designers make an engine, a gearbox and a chassis and the
// assisted vehicle designer a vehicle from them; on the world map a factory and two
// branches are built; once the vehicle and the factory are finished the vehicle is put into
// production there and priced in both branches; months are ended until two years have
// passed, answering the memos that ask for a decision; the monthly summary and the sales
// page are read in the office's report window; the game is saved, left for the main menu,
// loaded and one more month is ended.
// On every screen visited the visible texts are scanned (ScreenScan): empty captions, raw
// word ids, texts that do not fit and cannot scroll, texts too faint to read; in the office the bottom panel's money and date are held against the save. The log
// must be free of database errors and missing words. Screenshots of each stage go to the
// test folder.
#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/FrameworkGameServices.h"
#include "app/OF.h"
#include "app/ScreenStubs.h"
#include "app/tests/ScriptedHost.h"
#include "app/tests/ScreenScan.h"
#include "app/tests/ScriptedInput.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "render/BrowserWindow.h"
#include "screens/endturn/EndTurnScreen.h"
#include "screens/endturn/EndTurnState.h"
#include "screens/menu/MenuScreen.h"
#include "screens/menu/MenuState.h"
#include "screens/menu/NewGameScreen.h"
#include "screens/menu/NewGameState.h"
#include "screens/menu/WorldMapScene.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioScreen.h"
#include "screens/endturn/BankruptState.h"
#include "screens/worldmap/WorldMapScreen.h"
#include "screens/worldmap/WorldMapState.h"
#include "turn/rivals/RivalsTurn.h"

// Last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace fs = std::filesystem;

namespace {

const char* const kSaveName = "FirstYears";

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class FirstYearsClickThrough : public ::testing::Test {
protected:
    // The pointer moved to the point, as the input library reports it. With the system
    // pointer the pointer itself is moved, and the event carries the input library's own
    // position, which starts 6 px up-left of it; with the software cursor the device moves
    // so the sped-up cursor lands on the point.
    OIS::MouseState pointerAt(float x, float y) {
        OF& of = *OF::getSingletonPtr();
        const double f = of.settings.hardMouse ? 1.0 : 1.0 + 1.25 * of.settings.mouseSensitivity;
        OIS::MouseState ms;
        ms.width = static_cast<int>(of.viewport->getActualWidth());
        ms.height = static_cast<int>(of.viewport->getActualHeight());
        ms.X.abs = static_cast<int>(std::ceil(x / f));
        ms.Y.abs = static_cast<int>(std::ceil(y / f));
        if (of.settings.hardMouse) {
            Display* display = nullptr;
            ::Window window = 0;
            of.renderWindow->getCustomAttribute("XDISPLAY", &display);
            of.renderWindow->getCustomAttribute("WINDOW", &window);
            XWarpPointer(display, 0, window, 0, 0, 0, 0, static_cast<int>(x), static_cast<int>(y));
            XSync(display, False);
            ms.X.abs -= 6;
            ms.Y.abs -= 6;
        }
        return ms;
    }
    void clickAt(float x, float y) {
        const OIS::MouseState state = pointerAt(x, y);
        OIS::MouseEvent e(nullptr, state);
        host->listener->mouseMoved(e);
        host->listener->mousePressed(e, OIS::MB_Left);
        host->listener->mouseReleased(e, OIS::MB_Left);
    }
    // Clicks the middle of a widget with the pointer; false when it is not there or hidden.
    bool click(gui::Sheet* sheet, const std::string& name) {
        float x = 0, y = 0;
        if (!scripted::widgetCentre(sheet, name, x, y)) return false;
        clickAt(x, y);
        return true;
    }
    void type(const std::string& text) { scripted::typeText(*host->listener, text); }
    static bool visible(gui::Sheet* sheet, const std::string& name) {
        gui::Widget* w = sheet ? sheet->findWidget(name, false) : nullptr;
        return w && w->isVisibleInTree();
    }
    template <class T>
    static T* find(gui::Sheet* sheet, const std::string& name) {
        return sheet ? dynamic_cast<T*>(sheet->findWidget(name, false)) : nullptr;
    }
    void screenshot(const std::string& file) {
        scripted::screenshot(testFolder / file);
        shots.push_back(file);
    }
    // What a player would notice on the screen (see ScreenScan).
    void scanTexts(gui::Sheet* sheet, const std::string& stage) { screenScan.scan(sheet, stage); }
    void note(const std::string& stage, const std::string& what) {
        if (noticed.insert(what).second) findings.push_back(stage + ": " + what);
    }
    // Makes a programs' folder of its own and works in it: the content of the built one and
    // a fresh player folder, so other runs of the game neither see nor disturb this one.
    bool enterRunFolder(const std::string& name) {
        const fs::path run = testFolder / name;
        fs::remove_all(run);
        fs::create_directories(run);
        for (const char* shared : {"configure", "localization", "media"})
            fs::create_directory_symlink(fs::path(VT_BIN_DIR_PATH) / shared, run / shared);
        fs::copy(fs::path(VT_SOURCE_DIR_PATH) / "content" / "Veltrano", run / "Veltrano", fs::copy_options::recursive);
        const fs::path sites = fs::path(VT_BIN_DIR_PATH) / "Veltrano" / "Sites";
        fs::create_directories(run / "Veltrano" / "Sites");
        for (const char* page : {"offline.html", "VideoTutorials.html", "js", "_charts"})
            if (fs::exists(sites / page)) fs::copy(sites / page, run / "Veltrano" / "Sites" / page, fs::copy_options::recursive);
        if (chdir(run.c_str()) != 0) return false;
        std::ofstream(fs::path("Veltrano") / "Settings" / "localSelected") << "English";
        return true;
    }

    fs::path testFolder = fs::current_path();
    std::unique_ptr<ScriptedHost> host;
    std::vector<std::string> shots;
    scripted::ScreenScan screenScan;
    std::vector<std::string> findings;
    std::set<std::string> noticed;
};

TEST_F(FirstYearsClickThrough, FoundDesignBuildProduceSellTwoYearsSaveLoadAndGoOn) {
    ASSERT_TRUE(enterRunFolder("FirstYearsClickThrough"));
    OF* of = new OF();
    auto services = std::make_unique<FrameworkGameServices>(*of);
    auto* data = new GameData(services.get());
    rivals::installEstablishment(*data);
    data->random().seed(1950);
    of->setGameRandom(&data->random());
    of->startUp("Veltrano first years");

    MenuState* menu = nullptr;
    NewGameState* newGame = nullptr;
    OfficeState* office = nullptr;
    RnDState* studio = nullptr;
    WorldMapState* worldMap = nullptr;
    EndTurnState* endTurn = nullptr;
    std::unique_ptr<AppStateManager> manager;
    auto menuSheet = [&] { return menu->screen() ? menu->screen()->sheet() : nullptr; };
    auto ngSheet = [&] { return newGame->screen() ? newGame->screen()->sheet() : nullptr; };
    auto officeSheet = [&] { return office->screen() ? office->screen()->sheet() : nullptr; };
    auto studioSheet = [&] { return studio->screen() ? studio->screen()->sheet() : nullptr; };
    auto mapSheet = [&] { return worldMap->screen() ? worldMap->screen()->sheet() : nullptr; };
    auto number = [&](const std::string& sql, db::Values args = {}) {
        return data->readInt64(sql, args, -1);
    };
    auto monthIndex = [&] { return number("SELECT CAST(GameInfo_Data AS INTEGER) FROM GameInfo WHERE GameInfo_Varible = "
                                          "'Current_Year'") * 12 +
                                   number("SELECT CAST(GameInfo_Data AS INTEGER) FROM GameInfo WHERE GameInfo_Varible = "
                                          "'Current_Turn'") - 1; };

    // A city whose marker shows in the open middle of the map, with its screen point.
    auto cityInView = [&](const char* sceneName, float& x, float& y, const std::function<bool(const std::string&)>& ok) {
        Ogre::SceneManager* scene = Ogre::Root::getSingleton().getSceneManager(sceneName);
        Ogre::Camera* camera = scene->getCamera("Camera");
        const float w = static_cast<float>(of->viewport->getActualWidth());
        const float h = static_cast<float>(of->viewport->getActualHeight());
        for (int city = 1; city <= 400; ++city) {
            const std::string name = std::to_string(city);
            if (!scene->hasSceneNode(name) || !ok(name)) continue;
            Ogre::Vector3 p = camera->getProjectionMatrix() *
                              (camera->getViewMatrix(true) * scene->getSceneNode(name)->_getDerivedPosition());
            x = (p.x + 1) / 2 * w;
            y = (1 - p.y) / 2 * h;
            if (x > 400 && x < 880 && y > 120 && y < 540) return name;
        }
        return std::string();
    };

    std::string hqCity, factoryCity, branchCity;
    long long engineId = -1, gearboxId = -1, chassisId = -1, carId = -1;
    std::string carName;
    long long carFromOwnParts = -1;
    bool bodyMade = false;
    int startMonth = -1, lastMonth = -1, monthEnds = 0, wait = 0;
    bool endAsked = false;
    std::vector<std::string> calendarFaults, moneyFaults;
    std::string summaryPage, salesPage, summaryHtml, salesHtml;
    float cityX = 0, cityY = 0;

    // The office as a player finds it after a month: the memos that ask for a decision are
    // answered, the other windows it opened on its own are closed once read.
    auto settleOffice = [&](const std::string& stage) {
        gui::Sheet* sh = officeSheet();
        scanTexts(sh, stage);
        if (visible(sh, "Window_ActionMemo")) {
            // The memo must be where the player looks: in front of every other window.
            if (sh->getWindowsInZOrder().back()->getName() != "Window_ActionMemo")
                note(stage, "the memo asking for a decision lies behind " + sh->getWindowsInZOrder().back()->getName());
            screenshot("FirstYears_ActionMemo_" + std::to_string(monthEnds) + ".png");
            for (gui::Window* w : sh->getWindows())
                if (w->getVisible() && w->getName() != "SidePanel" && w->getName() != "Window_ActionMemo") w->hide();
            for (const char* choice : {"Button_ActionMemo_ChoiceOne", "Button_ActionMemo_UnionNegotiations",
                                       "Button_ActionMemo_ChoiceTwo"})
                if (click(sh, choice)) return false;
        }
        for (gui::Window* w : sh->getWindows())
            if (w->getVisible() && w->getName() != "SidePanel" && w->getName() != "Window_ActionMemo") w->hide();
        return !visible(sh, "Window_ActionMemo");
    };
    // The bottom panel against the save: the funds and the date the calendar holds.
    auto checkBottomPanel = [&](const std::string& stage) {
        gui::Sheet* sh = officeSheet();
        const long long funds = number("SELECT CAST(FUNDS_ONHAND AS INTEGER) FROM CompanyList WHERE ID = 0");
        const std::string cash = find<gui::TextUser>(sh, "Label_BottomPanel_Money")->getText();
        if (cash.find(addThousandsSeparators(std::to_string(funds))) == std::string::npos)
            moneyFaults.push_back(stage + ": the panel shows \"" + cash + "\", the save holds " + std::to_string(funds));
        const std::string date = find<gui::TextUser>(sh, "Label_BottomPannel_Year")->getText();
        const int month = monthIndex();
        const std::string expected = std::to_string(month % 12 + 1) + "/" + std::to_string(month / 12);
        if (date != expected) calendarFaults.push_back(stage + ": the panel shows " + date + ", the calendar " + expected);
        if (data->getCurrentYear(true) * 12 + data->getCurrentTurn(true) - 1 != month)
            calendarFaults.push_back(stage + ": the game's cached date differs from the calendar");
    };
    // Ends the month from the office's clock window; true once the month-end screen is on.
    auto endMonth = [&] {
        if (host->listener == endTurn) return true;
        gui::Sheet* sh = officeSheet();
        if (!visible(sh, "Window_EndTurnMenu")) {
            endAsked = false;
            click(sh, "Button_UpperPanel_EndTurn");
        } else if (!endAsked) {
            scanTexts(sh, "end-turn window");
            endAsked = click(sh, "Button_EndTurn_Yes");
        }
        return false;
    };
    // One month in the office and its end: true when the office is back after it.
    int officeFrames = 0;
    bool officeChecked = false;
    auto oneMonth = [&](const std::string& stage) {
        if (host->listener == endTurn) {
            officeChecked = false;
            officeFrames = 0;
            if (endTurn->screen() && endTurn->screen()->month() && endTurn->screen()->month()->stepCounter == 7 &&
                monthEnds == 0) {
                scanTexts(endTurn->screen()->sheet(), "month end");
                screenshot("FirstYears_MonthEnd.png");
            }
            return false;
        }
        if (host->listener != office || !office->screen()->officeReady()) return false;
        const int month = monthIndex();
        if (month != lastMonth) {
            ++monthEnds;
            lastMonth = month;
            wait = 0;
            return true;
        }
        // The room and its report window settle over a few frames.
        if (++officeFrames < 20) return false;
        if (!officeChecked) {
            if (!settleOffice(stage)) return false;
            checkBottomPanel(stage);
            officeChecked = true;
        }
        endMonth();
        return false;
    };

    // Picks the vehicle type in a designer's type list: the sedan, the everyday car.
    auto pickSedan = [&](gui::Sheet* sh, const std::string& combo) {
        auto* types = find<gui::ComboBox>(sh, combo);
        if (!types || types->getNumberOfItems() == 0) return false;
        int row = 0;
        for (int i = 0; i < static_cast<int>(types->getNumberOfItems()); ++i)
            if (auto* item = dynamic_cast<gui::TextUser*>(types->getItem(i)); item && item->getText() == "Sedan") row = i;
        types->selectItem(row);
        return true;
    };
    // An assisted part design from the studio's design menu: a sedan's part, simple and
    // plain, so it is finished soon; built under the name the window offers.
    auto assistedPart = [&](const char* kind, const char* designButton, const char* picker, const char* assisted,
                            const char* window, const char* typeCombo, std::vector<const char*> bars, const char* build,
                            const char* table, const char* idColumn, long long* id) {
        return [&, kind, designButton, picker, assisted, window, typeCombo, bars, build, table, idColumn, id] {
            gui::Sheet* sh = studioSheet();
            if (!visible(sh, window)) {
                if (!visible(sh, picker)) {
                    if (!visible(sh, designButton)) click(sh, "Button_UpperPanel_Design");
                    click(sh, designButton);
                } else {
                    click(sh, assisted);
                }
                return false;
            }
            if (!pickSedan(sh, typeCombo)) return false;
            for (const char* bar : bars) find<gui::ScrollBar>(sh, bar)->setPercentage(0);
            scanTexts(sh, std::string("assisted ") + kind);
            screenshot(std::string("FirstYears_") + kind + ".png");
            click(sh, build);
            *id = number(std::string("SELECT IFNULL(MAX(") + idColumn + "), -1) FROM " + table + " WHERE Company_ID = 0");
            return !visible(sh, window) && *id > 0;
        };
    };
    auto toStudio = [&] {
        if (host->listener == studio) return studioSheet() && ++wait > 5;
        wait = 0;
        if (host->listener != office || !office->screen()->officeReady()) return false;
        if (!visible(officeSheet(), "Window_DoorMenu")) {
            settleOffice("office");
            click(officeSheet(), "Button_UpperPanel_Door");
        } else {
            click(officeSheet(), "Button_DoorMenu_Research");
        }
        return false;
    };
    // A screen change is carried out a few frames after its click: the click is not
    // repeated while it is on its way.
    int pause = 0;
    auto studioToOffice = [&] {
        if (host->listener == office && office->screen()->officeReady()) return true;
        if (host->listener == studio && pause++ % 30 == 0) click(studioSheet(), "Button_UpperPanel_ReturnOffice");
        return false;
    };
    auto toMap = [&] {
        if (host->listener == worldMap) return mapSheet() != nullptr;
        if (host->listener == office && office->screen()->officeReady() && pause++ % 30 == 0) {
            settleOffice("office");
            click(officeSheet(), "Button_UpperPanel_WorldMap");
        }
        return false;
    };
    auto mapToOffice = [&] {
        if (host->listener == office && office->screen()->officeReady()) return true;
        if (host->listener == worldMap && worldMap->screen()->pendingCountdown() == 0) {
            for (gui::Window* w : mapSheet()->getWindows())
                if (w->getVisible() && w->getName().rfind("Window_", 0) == 0) w->hide();
            click(mapSheet(), "Button_UpperPanel_OpenOffice");
        }
        return false;
    };

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the main menu", [&] {
             if (host->listener != menu || menu->screen()->introCounter() < 253) return false;
             if (visible(menuSheet(), "Window_MainTutorial_Start")) click(menuSheet(), "Button_MainTutorial_Start_No");
             scanTexts(menuSheet(), "main menu");
             screenshot("FirstYears_MainMenu.png");
             return true;
         }},
        {"the new-game window", [&] {
             click(menuSheet(), "Button_NewGame");
             return visible(menuSheet(), "Window_NewGame");
         }},
        {"the save name and 1950", [&] {
             if (!click(menuSheet(), "TextBox_SaveName_Win_NewGame")) return false;
             type(kSaveName);
             // The start year slider runs from the map's first year to 2020.
             auto* years = find<gui::ScrollBar>(menuSheet(), "HScrollBar_CustomStartYear");
             const std::string first = find<gui::TextUser>(menuSheet(), "Label_YearBase")->getText();
             const int base = std::atoi(first.c_str());
             years->setPercentage(static_cast<float>(1950 - base) / static_cast<float>(2020 - base));
             scanTexts(menuSheet(), "new-game window");
             screenshot("FirstYears_NewGame.png");
             return find<gui::TextUser>(menuSheet(), "Label_StartingYear")->getText().find("1950") != std::string::npos;
         }},
        {"the new-game map", [&] {
             if (host->listener != newGame) {
                 if (menu->screen()->pendingAction() == menu::kNoAction) click(menuSheet(), "Button_Next_NewGame");
                 return false;
             }
             return true;
         }},
        {"the head office's city", [&] {
             hqCity = cityInView("GameSceneMgr", cityX, cityY, [](const std::string&) { return true; });
             if (hqCity.empty()) return false;
             clickAt(cityX, cityY);
             if (!visible(ngSheet(), "Window_CityInfo") || newGame->screen()->selectedCity() != hqCity) return false;
             scanTexts(ngSheet(), "new-game map");
             click(ngSheet(), "Button_CityInfo_Select");
             return newGame->screen()->creatorOpen();
         }},
        {"the names typed", [&] {
             if (!click(ngSheet(), "TextBox_PC_PlayerName")) return false;
             type("Ada Lang");
             click(ngSheet(), "TextBox_PC_CompanysName");
             type("Lang Motors");
             scanTexts(ngSheet(), "company creator");
             screenshot("FirstYears_CompanyCreator.png");
             return true;
         }},
        {"the office", [&] {
             if (host->listener == office && office->screen()->officeReady()) return true;
             if (host->listener == newGame && !visible(ngSheet(), "Window_Warning"))
                 click(ngSheet(), "Button_PCCreator_Starts");
             return false;
         }},
        {"the first office", [&] {
             if (++wait < 30) return false;
             startMonth = lastMonth = monthIndex();
             screenshot("FirstYears_Office.png");
             if (!settleOffice("first office")) return false;
             checkBottomPanel("first office");
             wait = 0;
             return true;
         }},
        {"the studio", toStudio},
        {"the assisted engine",
         assistedPart("Engine", "Button_Design_Engine", "Win_Design_Engine_DesignPicker",
                      "Button_Design_Engine_DesignPicker_Assisted", "Win_Design_Engine_Assisted",
                      "Combo_Assisted_Design_Engine_VehicleType",
                      {"HScrollBar_Assisted_Engine_Size", "HScrollBar_Assisted_Engine_Price"},
                      "Button_Assisted_Engine_Build_It", "EngineInfo", "Engine_ID", &engineId)},
        {"the assisted gearbox",
         assistedPart("Gearbox", "Button_Design_GearBox", "Win_Design_Gearbox_DesignPicker",
                      "Button_Design_Gearbox_DesignPicker_Assisted", "Win_Design_Gearbox_Assisted",
                      "Combo_Assisted_Design_Gearbox_VehicleType",
                      {"HScrollBar_Assisted_Gearbox_Complex", "HScrollBar_Assisted_Gearbox_Price"},
                      "Button_Assisted_Gearbox_Build_It", "GearboxInfo", "Gearbox_ID", &gearboxId)},
        {"the assisted chassis",
         assistedPart("Chassis", "Button_Design_Chassis", "Win_Design_Chassis_DesignPicker",
                      "Button_Design_Chassis_DesignPicker_Assisted", "Win_Design_Chassis_Assisted",
                      "Combo_Assisted_Design_Chassis_VehicleType",
                      {"HScrollBar_Assisted_Chassis_DesignComplex", "HScrollBar_Assisted_Chassis_Price"},
                      "Button_Assisted_Build_It", "ChassisInfo", "Chassis_ID", &chassisId)},
        {"back to the office from the studio", studioToOffice},
        {"the world map", toMap},
        {"a city for the factory", [&] {
             worldMap->world()->moveVector = Ogre::Vector3::ZERO;
             factoryCity = cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) {
                 return data->getFactory(c) == 0 && data->getBranch(0, c) == 0;
             });
             if (factoryCity.empty()) return false;
             clickAt(cityX, cityY);
             if (!visible(mapSheet(), "Window_CityInfo") || worldMap->screen()->selectedCity() != factoryCity) return false;
             scanTexts(mapSheet(), "world map");
             screenshot("FirstYears_WorldMap.png");
             return true;
         }},
        {"the factory built", [&] {
             if (!visible(mapSheet(), "Panel_FactoryBuild")) {
                 click(mapSheet(), "Button_CityInfo_Factories");
                 return false;
             }
             find<gui::ScrollBar>(mapSheet(), "HScrollBar_BuildFactory_FactoryLines")->setPercentage(0.3f);
             scanTexts(mapSheet(), "factory build");
             screenshot("FirstYears_FactoryBuild.png");
             click(mapSheet(), "Button_BuildFactory_Build");
             return data->getFactory(factoryCity) != 0;
         }},
        {"a branch in the factory's city", [&] {
             if (!visible(mapSheet(), "Panel_BranchBuilder")) {
                 for (gui::Window* w : mapSheet()->getWindows())
                     if (w->getName() != "Window_CityInfo" && w->getVisible() && w->getName().find("Panel") == std::string::npos &&
                         w->getName().rfind("Window_", 0) == 0)
                         w->hide();
                 click(mapSheet(), "Button_CityInfo_Branch");
                 return false;
             }
             scanTexts(mapSheet(), "branch build");
             screenshot("FirstYears_BranchBuild.png");
             click(mapSheet(), "Button_BuildBranch_Build");
             return data->getBranch(0, factoryCity) != 0;
         }},
        {"a second city", [&] {
             for (gui::Window* w : mapSheet()->getWindows())
                 if (w->getVisible() && w->getName().rfind("Window_", 0) == 0) w->hide();
             worldMap->world()->moveVector = Ogre::Vector3::ZERO;
             branchCity = cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) {
                 return c != factoryCity && data->getFactory(c) == 0 && data->getBranch(0, c) == 0;
             });
             if (branchCity.empty()) return false;
             clickAt(cityX, cityY);
             return visible(mapSheet(), "Window_CityInfo") && worldMap->screen()->selectedCity() == branchCity;
         }},
        {"a branch in the second city", [&] {
             if (!visible(mapSheet(), "Panel_BranchBuilder")) {
                 click(mapSheet(), "Button_CityInfo_Branch");
                 return false;
             }
             click(mapSheet(), "Button_BuildBranch_Build");
             return data->getBranch(0, branchCity) != 0;
         }},
        {"back to the office from the map", mapToOffice},
        {"months until the parts are finished", [&] {
             if (!oneMonth("office, month " + std::to_string(monthEnds + 1))) return false;
             const long long left =
                 number("SELECT MAX((SELECT finDate FROM EngineInfo WHERE Engine_ID = ?1), (SELECT Finish_Turns FROM "
                        "GearboxInfo WHERE Gearbox_ID = ?2), (SELECT Finished_Turns FROM ChassisInfo WHERE Chassis_ID = ?3))",
                        {engineId, gearboxId, chassisId});
             logMessage("Script: month " + std::to_string(monthEnds) + ", the parts " + std::to_string(left) + " months left");
             return left <= 0;
         }},
        {"the studio again", toStudio},
        {"the assisted vehicle", [&] {
             gui::Sheet* sh = studioSheet();
             if (!visible(sh, "Win_Design_Auto_Assisted")) {
                 if (!visible(sh, "Win_Design_Auto_DesignPicker")) {
                     if (!visible(sh, "Button_Design_Auto")) click(sh, "Button_UpperPanel_Design");
                     click(sh, "Button_Design_Auto");
                 } else {
                     click(sh, "Button_Design_Auto_DesignPicker_Assisted");
                 }
                 return false;
             }
             if (!pickSedan(sh, "Combo_Assisted_Design_Auto_VehicleType")) return false;
             if (!bodyMade) {
                 // The vehicle's body: a model of the mesh selector, taken as it is.
                 if (!click(sh, "Button_Assisted_Auto_DesignBody") ||
                     !click(sh, "Button_Design_CarBody_DesignPicker_Custom"))
                     return false;
                 auto* models = find<gui::List>(sh, "List_DesignBody_MeshSelector");
                 if (!models || models->getNumberOfItems() == 0) return false;
                 models->selectItem(0);
                 if (!click(sh, "Button_Car_DesignBody_MeshSelector_Select")) return false;
                 screenshot("FirstYears_Body.png");
                 bodyMade = click(sh, "Button_BodyDesign_Finished_Assisted") && click(sh, "Button_DontCar");
                 return false;
             }
             for (const char* bar : {"HScrollBar_Assisted_Auto_Complexity", "HScrollBar_Assisted_Auto_Style",
                                     "HScrollBar_Assisted_Auto_Price"})
                 find<gui::ScrollBar>(sh, bar)->setPercentage(0);
             carName = find<gui::TextBox>(sh, "TextBox_Design_Car_CarName_Assisted")->getText();
             scanTexts(sh, "assisted vehicle");
             screenshot("FirstYears_Vehicle.png");
             click(sh, "Button_Assisted_Auto_BuildIt");
             carId = number("SELECT IFNULL(MAX(Car_ID), -1) FROM CarInfo WHERE Company_ID = 0");
             carFromOwnParts = number("SELECT Chassis_ID = ? AND Engine_ID = ? AND Gearbox_ID = ? FROM CarInfo WHERE "
                                      "Car_ID = ?",
                                      {chassisId, engineId, gearboxId, carId});
             return carId > 0;
         }},
        {"back to the office with the vehicle", studioToOffice},
        {"months until the vehicle and the factory are finished", [&] {
             if (!oneMonth("office, month " + std::to_string(monthEnds + 1))) return false;
             const long long carLeft = number("SELECT Completion_Time FROM CarInfo WHERE Car_ID = ?", {carId});
             const long long factoryLeft =
                 number("SELECT Finish_Turns FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?", {std::stoll(factoryCity)});
             logMessage("Script: month " + std::to_string(monthEnds) + ", vehicle " + std::to_string(carLeft) +
                        " months left, factory " + std::to_string(factoryLeft));
             return carLeft <= 0 && factoryLeft <= 0;
         }},
        {"the world map for production", toMap},
        {"the factory's production line", [&] {
             gui::Sheet* sh = mapSheet();
             if (worldMap->screen()->selectedCity() != factoryCity || !visible(sh, "Window_CityInfo")) {
                 worldMap->world()->moveVector = Ogre::Vector3::ZERO;
                 if (cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) { return c == factoryCity; })
                         .empty())
                     return false;
                 clickAt(cityX, cityY);
                 return false;
             }
             if (!visible(sh, "Window_FactoryMod_CarSelector")) {
                 if (!visible(sh, "Window_Factory")) click(sh, "Button_CityInfo_Factories");
                 else click(sh, "Button_Factory_Produce");
                 return false;
             }
             auto* list = find<gui::List>(sh, "List_FactoryMod_CarSelection_AviableCars");
             int row = -1;
             for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().find(carName) != std::string::npos) row = i;
             if (row < 0) return false;
             list->selectItem(row);
             find<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_AssignLines")->setPercentage(1);
             find<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_ProductionSpeed")->setPercentage(0.6f);
             scanTexts(sh, "production window");
             screenshot("FirstYears_Production.png");
             click(sh, "Button_FactoryMod_MakeChanges");
             return number("SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 0 AND Car_ID = ?", {carId}) > 0;
         }},
        {"the vehicle priced in both branches", [&] {
             gui::Sheet* sh = mapSheet();
             const long long cost = number("SELECT unitcost FROM CarInfo WHERE Car_ID = ?", {carId});
             const std::string price = std::to_string((cost * 8 / 5 + 49) / 50 * 50);
             for (const std::string& city : {factoryCity, branchCity}) {
                 if (number("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = 0 AND Car_ID = ? AND City_ID = ? AND "
                            "SellPrice > 0",
                            {carId, std::stoll(city)}) > 0)
                     continue;
                 if (worldMap->screen()->selectedCity() != city || !visible(sh, "Window_CityInfo")) {
                     for (gui::Window* w : sh->getWindows())
                         if (w->getVisible() && w->getName().rfind("Window_", 0) == 0) w->hide();
                     worldMap->world()->moveVector = Ogre::Vector3::ZERO;
                     if (cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) { return c == city; })
                             .empty())
                         return false;
                     clickAt(cityX, cityY);
                     return false;
                 }
                 if (!visible(sh, "Window_BranchMod_CarSelector")) {
                     if (!visible(sh, "Window_Branch")) click(sh, "Button_CityInfo_Branch");
                     else click(sh, "Button_Branch_DistributeSelector");
                     return false;
                 }
                 auto* list = find<gui::List>(sh, "List_BranchMod_CarSelection_AviableCars");
                 int row = -1;
                 for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
                     if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().find(carName) != std::string::npos)
                         row = i;
                 if (row < 0) return false;
                 list->selectItem(row);
                 find<gui::ScrollBar>(sh, "HScrollBar_SDP_ShipDist")->setPercentage(0.1f);
                 find<gui::TextBox>(sh, "TextBox_ModBranch_SellFor_SellPrice")->setText("");
                 if (!click(sh, "TextBox_ModBranch_SellFor_SellPrice")) return false;
                 type(price);
                 scanTexts(sh, "branch vehicles");
                 if (city == factoryCity) screenshot("FirstYears_BranchPrice.png");
                 click(sh, "Button_BranchMod_CarSelection_AddCar");
                 return false;
             }
             return true;
         }},
        {"back to the office for the months", mapToOffice},
        {"months until two years have passed", [&] {
             if (!oneMonth("office, month " + std::to_string(monthEnds + 1))) return false;
             logMessage("Script: month " + std::to_string(monthEnds) + ", sold " +
                        std::to_string(number("SELECT TOTAL(Sales) FROM HistoricalReportPlayerSales WHERE CarID = ?",
                                              {carId})));
             // Two years at least; a first vehicle whose sales have not shown by then gets
             // the months it needs, up to a third year.
             const long long sold = number("SELECT TOTAL(Sales) FROM HistoricalReportPlayerSales WHERE CarID = ? AND "
                                           "Turn = ?", {carId, monthIndex() - 1});
             if (monthIndex() - startMonth >= 36) return true;
             return monthIndex() - startMonth >= 24 && sold > 0;
         }},
        {"the monthly summary in the report window", [&] {
             gui::Sheet* sh = officeSheet();
             if (!office->screen()->officeReady()) return false;
             if (wait == 0) {
                 settleOffice("office after two years");
                 checkBottomPanel("office after two years");
                 click(sh, "Button_UpperPanel_Reports");
             }
             // The browser draws its page over a few frames.
             if (++wait < 60) return false;
             if (!visible(sh, "Window_WebBrowser_ReportsA")) return false;
             BrowserWindow* browser = of->browser("WebBrowserReportsA");
             summaryPage = browser ? browser->getURL() : std::string();
             summaryHtml = readFile(fs::path(data->reportFolder) / "simplyMonthlyReport.html");
             scanTexts(sh, "report window");
             screenshot("FirstYears_MonthlySummary.png");
             // The page's header link to the sales page, followed as a click on it would.
             if (browser) browser->loadURL(summaryPage.substr(0, summaryPage.find_last_of('/') + 1) + "salesReport.html");
             wait = 0;
             return true;
         }},
        {"the sales report in the report window", [&] {
             if (++wait < 60) return false;
             BrowserWindow* browser = of->browser("WebBrowserReportsA");
             salesPage = browser ? browser->getURL() : std::string();
             salesHtml = readFile(fs::path(data->reportFolder) / "salesReport.html");
             screenshot("FirstYears_SalesReport.png");
             for (gui::Window* w : officeSheet()->getWindows())
                 if (w->getVisible() && w->getName() != "SidePanel") w->hide();
             wait = 0;
             return true;
         }},
        {"saved and back at the main menu", [&] {
             if (host->listener == menu) return menu->screen() != nullptr;
             if (host->listener != office) return false;
             gui::Sheet* sh = officeSheet();
             if (!visible(sh, "Game_MenuPanel")) click(sh, "Button_UpperPanel_Menu");
             else if (++wait == 1) {
                 scanTexts(sh, "game menu");
                 screenshot("FirstYears_GameMenu.png");
                 click(sh, "Button_GameMenu_Return_Menu");
             }
             return false;
         }},
        {"the save loaded", [&] {
             if (host->listener == office) return office->screen()->officeReady();
             if (host->listener != menu || !menu->screen() || menu->screen()->introCounter() < 253) return false;
             gui::Sheet* sh = menuSheet();
             if (visible(sh, "Window_MainTutorial_Start")) click(sh, "Button_MainTutorial_Start_No");
             if (!visible(sh, "Window_LoadGame")) {
                 click(sh, "Button_LoadGame");
                 return false;
             }
             if (menu->screen()->pendingAction() != menu::kNoAction) return false;
             auto* list = find<gui::List>(sh, "List_LoadGame");
             int row = -1;
             for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().rfind(std::string(kSaveName) + ".db ", 0) == 0)
                     row = i;
             if (row < 0) return false;
             list->selectItem(row);
             scanTexts(sh, "load window");
             screenshot("FirstYears_LoadWindow.png");
             click(sh, "Button_LoadGame_LoadGameButton");
             return false;
         }},
        {"one more month after loading", [&] {
             if (wait == 0) {
                 ++wait;
                 officeFrames = 0;
                 officeChecked = false;
                 screenshot("FirstYears_OfficeLoaded.png");
             }
             return oneMonth("office after loading");
         }},
        {"the office after that month", [&] {
             if (++officeFrames < 20) return false;
             if (!settleOffice("office, last month")) return false;
             checkBottomPanel("office, last month");
             screenshot("FirstYears_OfficeLast.png");
             return true;
         }},
    };

    // A step that waits long is photographed once, so a failed run shows where it stood.
    for (auto& [name, step] : steps)
        step = [this, name = name, step = step, frames = 0]() mutable {
            if (++frames == 2000) {
                OF& framework = *OF::getSingletonPtr();
                framework.root->renderOneFrame();
                framework.renderWindow->writeContentsToFile((testFolder / ("FirstYears_Waiting_" + name + ".png")).string());
            }
            return step();
        };
    host = std::make_unique<ScriptedHost>(*of, steps, 200000);
    manager = std::make_unique<AppStateManager>(host.get());
    createScreens(*manager, {{"MenuState", makeMenuState},
                             {"NewGameState", makeNewGameState},
                             {"OfficeState", makeOfficeState},
                             {"EndTurnState", makeEndTurnState},
                             {"BankruptState", makeBankruptState},
                             {"WorldMapState", makeWorldMapState},
                             {"RnDState", makeRnDState}});
    menu = dynamic_cast<MenuState*>(manager->findByName("MenuState"));
    newGame = dynamic_cast<NewGameState*>(manager->findByName("NewGameState"));
    office = dynamic_cast<OfficeState*>(manager->findByName("OfficeState"));
    studio = dynamic_cast<RnDState*>(manager->findByName("RnDState"));
    worldMap = dynamic_cast<WorldMapState*>(manager->findByName("WorldMapState"));
    endTurn = dynamic_cast<EndTurnState*>(manager->findByName("EndTurnState"));
    ASSERT_TRUE(menu && newGame && office && studio && worldMap && endTurn);
    const auto started = std::chrono::steady_clock::now();
    manager->start(menu);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped waiting for " << host->waitingOn() << " after "
                                            << host->frames << " frames";
    std::cout << "run of " << seconds.count() << " s, " << monthEnds << " month ends, " << host->frames << " frames\n";
    manager->exitAll();
    manager.reset();
    of->shutdownGUI();
    delete data;
    delete of;
    LogFile::close();

    for (const std::string& f : screenScan.findings()) ADD_FAILURE() << f;
    for (const std::string& f : findings) ADD_FAILURE() << f;
    for (const std::string& f : moneyFaults) ADD_FAILURE() << f;
    for (const std::string& f : calendarFaults) ADD_FAILURE() << f;
    const std::string log = readFile(fs::path("Veltrano") / "Logfile.log");
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        for (const char* bad : {"Exception Occured", "MISSING WORD", "The month end failed", "no such table", "no such column"})
            if (line.find(bad) != std::string::npos) ADD_FAILURE() << "log: " << line;
    for (const std::string& shot : shots)
        EXPECT_GT(fs::exists(testFolder / shot) ? fs::file_size(testFolder / shot) : 0u, 1000u) << shot;
    EXPECT_EQ(carFromOwnParts, 1) << "the vehicle is not built from the chassis, engine and gearbox designed";
    // The player's vehicle in both pages with its month's sales.
    const std::string link = "carReportID" + std::to_string(carId) + "\">[^<]*</a></td>";
    std::smatch m;
    EXPECT_NE(summaryPage.find("simplyMonthlyReport.html"), std::string::npos) << summaryPage;
    EXPECT_NE(summaryHtml.find("salesReport.html"), std::string::npos) << "no way from the summary to the sales page";
    ASSERT_TRUE(std::regex_search(summaryHtml, m, std::regex(link + "<td>[^<]*</td><td align=\"right\">([0-9,]+)</td>")))
        << "the vehicle is not in the monthly summary";
    EXPECT_NE(m[1].str(), "0");
    EXPECT_NE(salesPage.find("salesReport.html"), std::string::npos) << salesPage;
    ASSERT_TRUE(std::regex_search(salesHtml, m, std::regex(link + "<td align=\"right\">([0-9,]+)</td>")))
        << "the vehicle is not in the sales page";
    EXPECT_NE(m[1].str(), "0");
}
