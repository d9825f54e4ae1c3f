#pragma once
// A game played through the real program, for the long click-throughs: the framework, every
// built screen and the frame loop run from a programs' folder of their own, and a script of
// steps plays the player's mouse and keys into the screen on top. Built on the kit's fixture
// (the player's hands), it adds the screenshots named after the play, the text scan and the
// steps a player repeats on every visit: the office settled and its bottom panel held against
// the save, a month ended through the end-turn window and the month-end screen, the ways
// between the screens, a save loaded from the main menu and the game saved back to it; and
// the steps both plays take in the studio, the showroom, on the track and in the portfolio.
// run() plays a script and then holds what was noticed and the log (no exception, no
// database error, no missing word).
#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/OF.h"
#include "screens/testing/BodyPointer.h"
#include "screens/testing/ScreenReading.h"
#include "app/tests/ScreenScan.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/endturn/BankruptState.h"
#include "screens/endturn/EndTurnScreen.h"
#include "screens/endturn/EndTurnState.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/finance/FinancialState.h"
#include "screens/mapview/WorldMapScene.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/racing/RacingScreen.h"
#include "screens/racing/RacingState.h"
#include "screens/showroom/ShowroomScreen.h"
#include "screens/showroom/ShowroomState.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioBodyDesign.h"
#include "screens/studio/StudioScreen.h"
#include "screens/worldmap/WorldMapScreen.h"
#include "screens/worldmap/WorldMapState.h"
#include "turn/rivals/RivalsTurn.h"

class GamePlay : public scripted::WindowTest {
protected:
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // ---- the player's hands ----

    template <class T>
    static T* find(gui::Sheet* sheet, const std::string& name) {
        return sheet ? dynamic_cast<T*>(sheet->findWidget(name, false)) : nullptr;
    }
    static std::string text(gui::Sheet* sheet, const std::string& name) {
        auto* t = find<gui::TextUser>(sheet, name);
        return t ? t->getText() : std::string();
    }
    static void hideWindows(gui::Sheet* sh) {
        if (sh)
            for (gui::Window* w : sh->getWindows())
                if (w->getVisible() && w->getName() != "SidePanel") w->hide();
    }
    // The row of a list whose text ends in a name (rows lead with the year and marque); -1
    // without one.
    static int rowNamed(gui::List* list, const std::string& name) {
        for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
            if (auto* item = dynamic_cast<gui::TextUser*>(list->getItem(i))) {
                std::string t = item->getText();
                t.erase(t.find_last_not_of(' ') + 1);
                if (t.size() >= name.size() && t.compare(t.size() - name.size(), name.size(), name) == 0) return i;
            }
        return -1;
    }
    // The first row of a list whose text holds a piece; -1 without one.
    static int rowHolding(gui::List* list, const std::string& piece, int from = 0) {
        for (int i = from; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
            if (auto* item = dynamic_cast<gui::TextUser*>(list->getItem(i)); item && item->getText().find(piece) != std::string::npos)
                return i;
        return -1;
    }
    // A stage's picture, named after the play.
    void screenshot(const std::string& file) {
        scripted::screenshot(testFolder / (prefix + file));
        shots.push_back(prefix + file);
    }
    // What a player would notice on the screen (see ScreenScan).
    void scanTexts(gui::Sheet* sheet, const std::string& stage) { screenScan.scan(sheet, stage); }
    void note(const std::string& stage, const std::string& what) {
        if (noticed.insert(what).second) findings.push_back(stage + ": " + what);
    }

    // ---- the save ----

    long long number(const std::string& sql, db::Values args = {}) { return data->readInt64(sql, args, -1); }
    std::string words(const std::string& sql, db::Values args = {}) {
        std::string t;
        for (db::Query q = data->query(sql, args); q.next();) t = q.text(0);
        return t;
    }
    long long funds() { return number("SELECT CAST(FUNDS_ONHAND AS INTEGER) FROM CompanyList WHERE ID = 0"); }
    long long monthIndex() {
        return number("SELECT CAST(GameInfo_Data AS INTEGER) FROM GameInfo WHERE GameInfo_Varible = 'Current_Year'") * 12 +
               number("SELECT CAST(GameInfo_Data AS INTEGER) FROM GameInfo WHERE GameInfo_Varible = 'Current_Turn'") - 1;
    }

    // ---- the screens ----

    gui::Sheet* officeSheet() { return office->screen() ? office->screen()->sheet() : nullptr; }
    gui::Sheet* studioSheet() { return studio->screen() ? studio->screen()->sheet() : nullptr; }
    gui::Sheet* mapSheet() { return worldMap->screen() ? worldMap->screen()->sheet() : nullptr; }
    gui::Sheet* financeSheet() { return finance->screen() ? finance->screen()->sheet() : nullptr; }
    gui::Sheet* showroomSheet() { return showroom->screen() ? showroom->screen()->sheet() : nullptr; }
    gui::Sheet* racingSheet() { return racing->screen() ? racing->screen()->sheet() : nullptr; }
    bool inOffice() { return host->listener == office && office->screen() && office->screen()->officeReady(); }

    // The city's information window on the map, the city clicked first; false until it shows.
    bool mapCityOpen(const std::string& city) {
        gui::Sheet* sh = mapSheet();
        if (worldMap->screen()->selectedCity() == city && visible(sh, "Window_CityInfo")) return true;
        hideWindows(sh);
        worldMap->world()->moveVector = Ogre::Vector3::ZERO;
        float x = 0, y = 0;
        if (!cityInView("WorldMapSceneMgr", x, y, [&](const std::string& c) { return c == city; }).empty()) clickAt(x, y);
        return false;
    }

    // ---- the steps every visit repeats ----

    // The office as a player finds it after a month: the memos that ask for a decision are
    // answered, the other windows it opened on its own are closed once read.
    bool settleOffice(const std::string& stage) {
        gui::Sheet* sh = officeSheet();
        scanTexts(sh, stage);
        if (visible(sh, "Window_ActionMemo")) {
            // The memo must be where the player looks: in front of every other window.
            if (sh->getWindowsInZOrder().back()->getName() != "Window_ActionMemo")
                note(stage, "the memo asking for a decision lies behind " + sh->getWindowsInZOrder().back()->getName());
            screenshot("ActionMemo_" + std::to_string(monthEnds) + ".png");
            for (gui::Window* w : sh->getWindows())
                if (w->getVisible() && w->getName() != "SidePanel" && w->getName() != "Window_ActionMemo") w->hide();
            for (const char* choice : {"Button_ActionMemo_ChoiceOne", "Button_ActionMemo_UnionNegotiations",
                                       "Button_ActionMemo_ChoiceTwo"})
                if (click(sh, choice)) return false;
        }
        for (gui::Window* w : sh->getWindows())
            if (w->getVisible() && w->getName() != "SidePanel" && w->getName() != "Window_ActionMemo") w->hide();
        return !visible(sh, "Window_ActionMemo");
    }
    // The bottom panel against the save: the funds to the dollar and the date the calendar holds.
    void checkBottomPanel(const std::string& stage) {
        gui::Sheet* sh = officeSheet();
        const long long cash = funds();
        const std::string shown = text(sh, "Label_BottomPanel_Money");
        if (shown.find(addThousandsSeparators(std::to_string(cash))) == std::string::npos)
            moneyFaults.push_back(stage + ": the panel shows \"" + shown + "\", the save holds " + std::to_string(cash));
        const std::string date = text(sh, "Label_BottomPannel_Year");
        const long long month = monthIndex();
        const std::string expected = std::to_string(month % 12 + 1) + "/" + std::to_string(month / 12);
        if (date != expected) calendarFaults.push_back(stage + ": the panel shows " + date + ", the calendar " + expected);
        if (data->getCurrentYear(true) * 12 + data->getCurrentTurn(true) - 1 != month)
            calendarFaults.push_back(stage + ": the game's cached date differs from the calendar");
    }
    // One month in the office and its end through the end-turn window and the month-end
    // screen: true when the office is back after it.
    bool oneMonth(const std::string& stage) {
        if (host->listener == endTurn) {
            officeChecked = false;
            officeFrames = 0;
            if (endTurn->screen() && endTurn->screen()->month() && endTurn->screen()->month()->stepCounter == 7 &&
                !monthEndShot) {
                monthEndShot = true;
                scanTexts(endTurn->screen()->sheet(), "month end");
                screenshot("MonthEnd.png");
            }
            return false;
        }
        if (!inOffice()) return false;
        const long long month = monthIndex();
        if (lastMonth < 0) lastMonth = month;
        if (month != lastMonth) {
            ++monthEnds;
            lastMonth = month;
            return true;
        }
        // The room and its report window settle over a few frames.
        if (++officeFrames < 20) return false;
        if (!officeChecked) {
            if (!settleOffice(stage)) return false;
            checkBottomPanel(stage);
            officeChecked = true;
        }
        gui::Sheet* sh = officeSheet();
        if (!visible(sh, "Window_EndTurnMenu")) {
            endAsked = false;
            click(sh, "Button_UpperPanel_EndTurn");
        } else if (!endAsked) {
            scanTexts(sh, "end-turn window");
            endAsked = click(sh, "Button_EndTurn_Yes");
        }
        return false;
    }
    // Months ended until done() holds after one (it is asked after each month end).
    Step monthsUntil(const std::string& what, std::function<bool()> done) {
        return [this, what, done] {
            if (!oneMonth("office, " + what)) return false;
            logMessage("Script: month " + std::to_string(monthIndex() % 12 + 1) + "/" + std::to_string(monthIndex() / 12) +
                       " (" + what + "), cash " + std::to_string(funds()));
            return done();
        };
    }
    // From the office to a screen by an upper panel button, or by the door menu's entry.
    Step officeTo(const std::string& screen, const std::string& button, const std::string& doorEntry = "") {
        return [this, screen, button, doorEntry] {
            if (host->listener == manager->findByName(screen)) {
                if (++wait <= 10) return false;
                wait = 0;
                return true;
            }
            if (!inOffice() || pause++ % 30 != 0) return false;
            gui::Sheet* sh = officeSheet();
            if (!doorEntry.empty() && visible(sh, "Window_DoorMenu")) {
                click(sh, doorEntry);
                return false;
            }
            if (settleOffice("office")) click(sh, doorEntry.empty() ? button : "Button_UpperPanel_Door");
            return false;
        };
    }
    Step toStudio() { return officeTo("RnDState", "", "Button_DoorMenu_Research"); }
    Step toShowroom() { return officeTo("ShowroomState", "", "Button_DoorMenu_Showroom"); }
    Step toRacing() { return officeTo("RacingState", "", "Button_DoorMenu_RaceTrack"); }
    Step toFinance() { return officeTo("FinancialState", "Button_UpperPanel_Safe"); }
    Step toMap() {
        return [this] {
            if (host->listener == worldMap && mapSheet()) {
                // The markers at their smallest, so that neighbouring cities do not overlap
                // where the pointer clicks.
                if (auto* bar = find<gui::ScrollBar>(mapSheet(), "HScrollBar_Zoom_Cities")) bar->setPercentage(0);
                return true;
            }
            if (inOffice() && pause++ % 30 == 0) {
                settleOffice("office");
                click(officeSheet(), "Button_UpperPanel_WorldMap");
            }
            return false;
        };
    }
    // Back to the office from a screen by its button, its windows closed first.
    Step backToOffice(std::function<gui::Sheet*()> sheetOf, const std::string& button) {
        return [this, sheetOf, button] {
            wait = 0;
            if (inOffice()) return true;
            if (host->listener == worldMap && worldMap->screen()->pendingCountdown() != 0) return false;
            if (host->listener != office && sheetOf() && pause++ % 30 == 0) {
                hideWindows(sheetOf());
                click(sheetOf(), button);
            }
            return false;
        };
    }
    Step studioToOffice() { return backToOffice([this] { return studioSheet(); }, "Button_UpperPanel_ReturnOffice"); }
    Step mapToOffice() { return backToOffice([this] { return mapSheet(); }, "Button_UpperPanel_OpenOffice"); }
    Step showroomToOffice() { return backToOffice([this] { return showroomSheet(); }, "Button_UpperPanel_ReturnOffice"); }
    Step racingToOffice() { return backToOffice([this] { return racingSheet(); }, "Button_UpperPanel_OpenOffice"); }
    Step financeToOffice() { return backToOffice([this] { return financeSheet(); }, "Button_UpperPanel_OpenOffice"); }

    // The main menu's load window: the save chosen and loaded, the first office settled.
    Step loadSave(const std::string& save) {
        return [this, save] {
            if (inOffice()) {
                if (++wait < 30) return false;
                wait = 0;
                if (!settleOffice("office after loading")) return false;
                checkBottomPanel("office after loading");
                lastMonth = monthIndex();
                screenshot("OfficeLoaded.png");
                return true;
            }
            if (saveChosen(save)) click(menuSheet(), "Button_LoadGame_LoadGameButton");
            return false;
        };
    }
    // The main menu's load window open and the save's row chosen in it; false until then.
    bool saveChosen(const std::string& save) {
        if (!atMainMenu()) return false;
        gui::Sheet* sh = menuSheet();
        declineTutorials();
        if (!visible(sh, "Window_LoadGame")) {
            click(sh, "Button_LoadGame");
            return false;
        }
        if (!scripted::menuIdle(menu)) return false;
        auto* list = find<gui::List>(sh, "List_LoadGame");
        int row = -1;
        for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
            if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().rfind(save + ".db ", 0) == 0) row = i;
        if (row < 0) return false;
        list->selectItem(row);
        return true;
    }
    // The game saved by the game menu's return to the main menu.
    Step saveToMenu() {
        return [this] {
            if (host->listener == menu) return menuSheet() != nullptr;
            if (!inOffice()) return false;
            gui::Sheet* sh = officeSheet();
            if (!visible(sh, "Game_MenuPanel")) {
                settleOffice("office before saving");
                click(sh, "Button_UpperPanel_Menu");
            } else if (++wait == 1) {
                click(sh, "Button_GameMenu_Return_Menu");
            }
            return false;
        };
    }

    // ---- the steps of a new company ----

    // Picks the item of a combo with the text; false without one.
    static bool pick(gui::ComboBox* combo, const std::string& name) {
        for (int i = 0; combo && i < static_cast<int>(combo->getNumberOfItems()); ++i)
            if (combo->getItem(i)->getText() == name) {
                combo->selectItem(i);
                return true;
            }
        return false;
    }
    // The vehicle type in a designer's type list: the sedan, the everyday car.
    static bool pickSedan(gui::Sheet* sh, const std::string& combo) { return pick(find<gui::ComboBox>(sh, combo), "Sedan"); }

    // From the main menu to the office of a company founded in 1950 under the save's name,
    // its head office in the first city shown in the open middle of the new-game map.
    Steps newCompany(const std::string& save) {
        return {
            {"the main menu", [this] {
                 if (!atMainMenu()) return false;
                 declineTutorials();
                 scanTexts(menuSheet(), "main menu");
                 screenshot("MainMenu.png");
                 return true;
             }},
            {"the new-game window", [this] {
                 click(menuSheet(), "Button_NewGame");
                 return visible(menuSheet(), "Window_NewGame");
             }},
            {"the save name and 1950", [this, save] {
                 if (!click(menuSheet(), "TextBox_SaveName_Win_NewGame")) return false;
                 type(save);
                 // The start year slider runs from the map's first year to 2020.
                 auto* years = find<gui::ScrollBar>(menuSheet(), "HScrollBar_CustomStartYear");
                 const int base = std::atoi(text(menuSheet(), "Label_YearBase").c_str());
                 years->setPercentage(static_cast<float>(1950 - base) / static_cast<float>(2020 - base));
                 scanTexts(menuSheet(), "new-game window");
                 screenshot("NewGame.png");
                 return text(menuSheet(), "Label_StartingYear").find("1950") != std::string::npos;
             }},
            {"the new-game map", newGameMap()},
            {"the head office's city", [this] {
                 float x = 0, y = 0;
                 hqCity = cityInView("GameSceneMgr", x, y, [](const std::string&) { return true; });
                 if (hqCity.empty()) return false;
                 clickAt(x, y);
                 if (!visible(newGameSheet(), "Window_CityInfo") || scripted::newGameCity(newGame) != hqCity) return false;
                 scanTexts(newGameSheet(), "new-game map");
                 click(newGameSheet(), "Button_CityInfo_Select");
                 return scripted::companyCreatorOpen(newGame);
             }},
            {"the names typed", [this] {
                 if (!click(newGameSheet(), "TextBox_PC_PlayerName")) return false;
                 type("Ada Lang");
                 click(newGameSheet(), "TextBox_PC_CompanysName");
                 type("Lang Motors");
                 scanTexts(newGameSheet(), "company creator");
                 screenshot("CompanyCreator.png");
                 return true;
             }},
            {"the office", [this] {
                 if (inOffice()) return true;
                 if (host->listener == newGame && !visible(newGameSheet(), "Window_Warning")) click(newGameSheet(), "Button_PCCreator_Starts");
                 return false;
             }},
        };
    }
    // An assisted part design from the studio's design menu: a sedan's part, simple and
    // plain, so it is finished soon; built under the name the window offers.
    Step assistedPart(const std::string& kind, const std::string& designButton, std::vector<std::string> bars,
                      const std::string& build, const std::string& table, const std::string& idColumn, long long* id) {
        return [=] {
            gui::Sheet* sh = studioSheet();
            const std::string picker = "Win_Design_" + kind + "_DesignPicker", window = "Win_Design_" + kind + "_Assisted";
            if (!visible(sh, window)) {
                if (!visible(sh, picker)) {
                    if (!visible(sh, designButton)) click(sh, "Button_UpperPanel_Design");
                    click(sh, designButton);
                } else {
                    click(sh, "Button_Design_" + kind + "_DesignPicker_Assisted");
                }
                return false;
            }
            if (!pickSedan(sh, "Combo_Assisted_Design_" + kind + "_VehicleType")) return false;
            for (const std::string& bar : bars) find<gui::ScrollBar>(sh, bar)->setPercentage(0);
            scanTexts(sh, "assisted " + kind);
            screenshot(kind + ".png");
            click(sh, build);
            *id = number("SELECT IFNULL(MAX(" + idColumn + "), -1) FROM " + table + " WHERE Company_ID = 0");
            return !visible(sh, window) && *id > 0;
        };
    }
    // The engine, the gearbox and the chassis, each from its assisted window.
    Steps assistedParts(long long* engine, long long* gearbox, long long* chassis) {
        return {{"the assisted engine",
                 assistedPart("Engine", "Button_Design_Engine", {"HScrollBar_Assisted_Engine_Size", "HScrollBar_Assisted_Engine_Price"},
                              "Button_Assisted_Engine_Build_It", "EngineInfo", "Engine_ID", engine)},
                {"the assisted gearbox",
                 assistedPart("Gearbox", "Button_Design_GearBox",
                              {"HScrollBar_Assisted_Gearbox_Complex", "HScrollBar_Assisted_Gearbox_Price"},
                              "Button_Assisted_Gearbox_Build_It", "GearboxInfo", "Gearbox_ID", gearbox)},
                {"the assisted chassis",
                 assistedPart("Chassis", "Button_Design_Chassis",
                              {"HScrollBar_Assisted_Chassis_DesignComplex", "HScrollBar_Assisted_Chassis_Price"},
                              "Button_Assisted_Build_It", "ChassisInfo", "Chassis_ID", chassis)}};
    }

    // ---- the steps of a vehicle designed with its body ----

    studio::StudioBodyDesign& bodyDesign() { return *studio->bodyDesign(); }
    void releaseOver(const Ogre::Vector3& at) { scripted::releaseOverBody(bodyDesign(), at); }
    Ogre::Vector3 bodySide(float height, float along) { return scripted::bodySide(bodyDesign().scene(), height, along); }
    static bool releaseWidget(gui::Sheet* sh, const std::string& name) {
        gui::Widget* w = sh ? sh->findWidget(name, false) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_UP);
        return true;
    }
    // A sedan's three parts picked in the vehicle start window, each kind's row (-1 while
    // there is none) given by partRow; done once OK has opened the body's design picker.
    Step vehicleParts(std::function<int(const std::string& kind, gui::List* parts)> partRow) {
        return [this, partRow] {
            gui::Sheet* sh = studioSheet();
            if (visible(sh, "Win_Design_CarBody_DesignPicker")) return true;
            if (!visible(sh, "Button_Design_Start_Auto_OK")) {
                if (visible(sh, "Win_Design_Auto_DesignPicker")) click(sh, "Button_Design_Auto_DesignPicker_Advance");
                else if (!click(sh, "Button_Design_Auto")) click(sh, "Button_UpperPanel_Design");
                return false;
            }
            if (!pickSedan(sh, "Combo_Design_Start_Auto_Type")) return false;
            for (const std::string kind : {"Chassis", "Engine", "Gearbox"}) {
                click(sh, "Button_Design_Start_Auto_" + kind);
                auto* list = find<gui::List>(sh, "List_Car_Design_Format_" + kind);
                const int row = list && list->isVisibleInTree() ? partRow(kind, list) : -1;
                if (row < 0) return false;
                list->selectItem(row);
                click(sh, "Button_Car_Design_Format_" + kind + "_Select");
            }
            scanTexts(sh, "vehicle start");
            screenshot("VehicleStart.png");
            click(sh, "Button_Design_Start_Auto_OK");
            return false;
        };
    }
    // The first body model of the custom design, until the body designer shows.
    Step bodyModelChosen() {
        return [this] {
            gui::Sheet* sh = studioSheet();
            if (visible(sh, "Panel_BodyDesignLeft")) return true;
            auto* models = find<gui::List>(sh, "List_DesignBody_MeshSelector");
            if (!models || !models->isVisibleInTree()) {
                click(sh, "Button_Design_CarBody_DesignPicker_Custom");
                return false;
            }
            if (models->getNumberOfItems() == 0) return false;
            models->selectItem(0);
            scanTexts(sh, "body models");
            screenshot("BodyModels.png");
            click(sh, "Button_Car_DesignBody_MeshSelector_Select");
            return false;
        };
    }
    // The rear deck drawn out to its longest by its slider; longer: how much longer the body is.
    Step bodyShaped(float* longer) {
        return [this, longer] {
            gui::Sheet* sh = studioSheet();
            auto* sections = find<gui::ComboBox>(sh, "Combo_BodyDesignBottom_Section");
            if (!sections || !sections->isVisibleInTree()) {
                click(sh, "Button_BodyDesign_DesignBody");
                return false;
            }
            if (!pick(sections, "Rear")) return false;
            auto* parts = find<gui::List>(sh, "List_BodyDesignBottom_Component");
            const int deck = rowNamed(parts, "Deck");
            if (deck < 0) return false;
            parts->selectItem(deck);
            auto* slider = find<gui::ScrollBar>(sh, "Hscrolls_DesignBody_Generated_Rear_Deck_Length");
            if (!slider) return false;
            slider->setPercentage(0);
            const float shortest = bodyDesign().measure().length;
            slider->setPercentage(1);
            *longer = bodyDesign().measure().length - shortest;
            scanTexts(sh, "body shape");
            screenshot("BodyShape.png");
            return true;
        };
    }
    // The body painted red from the paint swatches; false until the swatch is there.
    bool bodyPainted(gui::Sheet* sh) {
        if (!click(sh, "Button_BodyDesign_Paint") || !releaseWidget(sh, "CarBase_Red1")) return false;
        releaseOver(bodySide(0.4f, 0));
        scanTexts(sh, "paint");
        screenshot("BodyPaint.png");
        return true;
    }
    // An accessory of a section of the accessories window dropped on the body's side.
    bool accessoryPlaced(gui::Sheet* sh, const std::string& section, const std::string& button, float height,
                         float along) {
        if (!pick(find<gui::ComboBox>(sh, "Combo_Accessories_Section"), section) || !releaseWidget(sh, button))
            return false;
        releaseOver(bodySide(height, along));
        return true;
    }
    // The designed body saved under the vehicle's name, the designer finished, and the
    // vehicle built under that name; false until the build is pressed.
    bool builtWithBody(gui::Sheet* sh, const std::string& name) {
        if (visible(sh, "Win_Design_Car_Body_SaveCar")) {
            find<gui::TextBox>(sh, "TextBox_SaveCar")->setText(name);
            click(sh, "Button_SaveCar");
            return false;
        }
        if (visible(sh, "Panel_BodyDesignLeft")) {
            click(sh, "Button_BodyDesign_Finished");
            return false;
        }
        if (!visible(sh, "TextBox_Design_Car_CarName")) {
            click(sh, "Button_Design_Car_EST_Build");
            return false;
        }
        find<gui::TextBox>(sh, "TextBox_Design_Car_CarName")->setText(name);
        scanTexts(sh, "vehicle build");
        screenshot("VehicleBuild.png");
        click(sh, "Button_Design_Vehicle_GDC_Build");
        return true;
    }

    // ---- the steps of a vehicle on show, raced and modified ----

    // The company's model (its name read when the step runs) in the showroom's comparison,
    // against a rival's first; the two labels' texts kept.
    Step comparedWithARival(const std::string* model, std::string* top, std::string* bottom) {
        return [this, model, top, bottom] {
            gui::Sheet* sh = showroomSheet();
            if (!visible(sh, "Window_ModelCompare")) {
                hideWindows(sh);
                for (const char* panel : {"Panel_VehicleListLeft", "Panel_ViewCarInfo_Main", "Panel_HIstory_Main"})
                    if (gui::Widget* w = sh->findWidget(panel, false)) w->hide();
                click(sh, "Button_UpperPanel_ModelCompare");
                return false;
            }
            find<gui::ComboBox>(sh, "Combo_Mag_Compare_Company")->selectItem(0);
            auto* mine = find<gui::List>(sh, "List_Mag_Compare_Vehicles_Top");
            const int row = rowNamed(mine, "Lang Motors " + *model);
            if (row < 0) return false;
            mine->selectItem(row);
            find<gui::ComboBox>(sh, "Combo_Mag_Compare_CompanyBottom")->selectItem(1);
            auto* theirs = find<gui::List>(sh, "List_Mag_Compare_Vehicles_Bottom");
            if (theirs->getNumberOfItems() == 0) return false;
            theirs->selectItem(0);
            *top = text(sh, "Label_Mag_ModelTop");
            *bottom = text(sh, "Label_Mag_ModelBottom");
            scanTexts(sh, "comparison");
            screenshot("Compare.png");
            return true;
        };
    }
    // The series' row in a racing window's list, the window opened by its button first; -1
    // while it is not shown.
    int seriesRow(gui::List* series, const std::string& name, const char* opener) {
        if (series && series->isVisibleInTree()) return rowNamed(series, name);
        click(racingSheet(), opener);
        return -1;
    }
    // A gearbox (its id given when the step runs) modified at the medium level with its
    // vehicles to be refitted: its preview ("now -> after") and its rating after it kept.
    Step gearboxModified(std::function<long long()> gearboxOf, std::string* preview, long long* rating) {
        return [this, gearboxOf, preview, rating] {
            gui::Sheet* sh = studioSheet();
            auto* parts = find<gui::List>(sh, "List_LoadModableParts");
            if (!parts || !parts->isVisibleInTree()) {
                if (!click(sh, "Button_Mod_GearBox")) click(sh, "Button_UpperPanel_Modify");
                return false;
            }
            const long long gearbox = gearboxOf();
            const std::string name = words("SELECT Name FROM GearboxInfo WHERE Gearbox_ID = ?", {gearbox});
            // Its row leads with its name, the columns after it.
            int row = -1;
            for (int i = 1; i < static_cast<int>(parts->getNumberOfItems()); ++i)
                if (parts->getItem(i)->getText().rfind(name + " ", 0) == 0) row = i;
            if (name.empty() || row < 0) return false;
            if (!visible(sh, "Button_ModParts_ModPart")) {
                parts->clearSelection();
                parts->selectItem(row);
                return false;
            }
            *preview = text(sh, "Label_Design_GearBox_ModifyGearboxInfo_OverallRatingCenterPointer");
            find<gui::CheckBox>(sh, "CheckBox_Mod_Refit")->setChecked(true);
            scanTexts(sh, "parts modification");
            screenshot("PartModification.png");
            click(sh, "Button_ModParts_ModPart");
            if (!click(sh, "Button_DeleteConfirm_ModComponent")) return false;
            *rating = number("SELECT CAST(OverallRating AS INTEGER) FROM GearboxInfo WHERE Gearbox_ID = ?", {gearbox});
            return true;
        };
    }
    // The vehicle (its row in the refit list by vehicleRow) refitted with a new trim after the
    // modification: how many more vehicles count then kept in stored.
    Step refitted(std::function<int(gui::List*)> vehicleRow, std::function<long long()> count, long long* stored) {
        return [this, vehicleRow, count, stored] {
            gui::Sheet* sh = studioSheet();
            auto* vehicles = find<gui::List>(sh, "List_Refit_Vehicles");
            if (!vehicles || !visible(sh, "Win_Mod_Refit") || vehicleRow(vehicles) < 0) return false;
            vehicles->clearSelection();
            vehicles->selectItem(vehicleRow(vehicles));
            scanTexts(sh, "refit");
            screenshot("Refit.png");
            const long long before = count();
            click(sh, "Button_Refit_NewTrim");
            *stored = count() - before;
            hideWindows(sh);
            return true;
        };
    }

    // ---- the steps of a vehicle put on sale ----

    // The vehicle put on all the lines of the factory in the city. The values are read when
    // the step runs. scan: the window's texts are scanned.
    Step productionLine(const std::string* city, const std::string* name, const long long* car, bool scan) {
        return [=] {
            gui::Sheet* sh = mapSheet();
            if (!mapCityOpen(*city)) return false;
            if (!visible(sh, "Window_FactoryMod_CarSelector")) {
                if (!visible(sh, "Window_Factory")) click(sh, "Button_CityInfo_Factories");
                else click(sh, "Button_Factory_Produce");
                return false;
            }
            auto* list = find<gui::List>(sh, "List_FactoryMod_CarSelection_AviableCars");
            const int row = rowHolding(list, *name);
            if (row < 0) return false;
            list->selectItem(row);
            find<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_AssignLines")->setPercentage(1);
            find<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_ProductionSpeed")->setPercentage(0.6f);
            if (scan) scanTexts(sh, "production window");
            screenshot("Production.png");
            click(sh, "Button_FactoryMod_MakeChanges");
            if (number("SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 0 AND Car_ID = ?", {*car}) == 0)
                return false;
            // Closed as a player closes it: it lies over the city window.
            find<gui::Window>(sh, "Window_FactoryMod_CarSelector")->hide();
            return true;
        };
    }
    // The vehicle offered at the branch of each city at 1.6 times its unit cost, rounded to
    // $50 (kept in price); done once every branch sells it at a price.
    Step pricedAt(const std::vector<const std::string*> cities, const std::string* name, const long long* car,
                  long long* price) {
        return [=] {
            gui::Sheet* sh = mapSheet();
            const long long cost = number("SELECT unitcost FROM CarInfo WHERE Car_ID = ?", {*car});
            *price = (cost * 8 / 5 + 49) / 50 * 50;
            for (const std::string* city : cities) {
                if (number("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = 0 AND Car_ID = ? AND City_ID = ? AND "
                           "SellPrice > 0",
                           {*car, std::stoll(*city)}) > 0)
                    continue;
                if (!mapCityOpen(*city)) return false;
                if (!visible(sh, "Window_BranchMod_CarSelector")) {
                    if (!visible(sh, "Window_Branch")) click(sh, "Button_CityInfo_Branch");
                    else click(sh, "Button_Branch_DistributeSelector");
                    return false;
                }
                auto* list = find<gui::List>(sh, "List_BranchMod_CarSelection_AviableCars");
                const int row = rowHolding(list, *name);
                if (row < 0) return false;
                list->selectItem(row);
                find<gui::ScrollBar>(sh, "HScrollBar_SDP_ShipDist")->setPercentage(0.1f);
                find<gui::TextBox>(sh, "TextBox_ModBranch_SellFor_SellPrice")->setText("");
                if (!click(sh, "TextBox_ModBranch_SellFor_SellPrice")) return false;
                type(std::to_string(*price));
                scanTexts(sh, "branch vehicles");
                if (city == cities.front()) screenshot("BranchPrice.png");
                click(sh, "Button_BranchMod_CarSelection_AddCar");
                return false;
            }
            return true;
        };
    }

    // ---- the run ----

    // Plays the steps in the run folder, from the main menu, with the shipped world and its
    // rivals; a step that waits long is photographed once, so a failed run shows where it stood.
    void run(const std::string& runName, Steps steps, int frameLimit = 200000) {
        testFolder = std::filesystem::current_path();
        // The pictures of an earlier run go first: a stale one would hide a stage not reached.
        if (!prefix.empty())
            for (const auto& f : std::filesystem::directory_iterator(testFolder))
                if (f.path().extension() == ".png" && f.path().filename().string().rfind(prefix, 0) == 0)
                    std::filesystem::remove(f.path());
        ASSERT_TRUE(enterRunFolder(runName));
        runFolder = testFolder / runName;
        if (beforeStart) beforeStart();
        startFramework("Veltrano whole game", [this] {
            if (readWidestValues) screenScan.useWidestValues(scripted::gameWidestValues(*data));
            rivals::installEstablishment(*data);
            data->random().seed(1950);
        });
        for (auto& [name, step] : steps)
            step = [this, name = name, step = step, frames = 0]() mutable {
                if (++frames == 2000) {
                    of->root->renderOneFrame();
                    of->renderWindow->writeContentsToFile((testFolder / (prefix + "Waiting_" + name + ".png")).string());
                }
                return step();
            };
        makeScreens(std::move(steps), frameLimit,
                    {"MenuState", "NewGameState", "OfficeState", "EndTurnState", "BankruptState", "WorldMapState",
                     "RnDState", "FinancialState", "ShowroomState", "RacingState"});
        menu = menuState();
        newGame = newGameState();
        office = state<OfficeState>("OfficeState");
        studio = state<RnDState>("RnDState");
        worldMap = state<WorldMapState>("WorldMapState");
        endTurn = state<EndTurnState>("EndTurnState");
        finance = state<FinancialState>("FinancialState");
        showroom = state<ShowroomState>("ShowroomState");
        racing = state<RacingState>("RacingState");
        ASSERT_TRUE(menu && newGame && office && studio && worldMap && endTurn && finance && showroom && racing);
        const auto started = std::chrono::steady_clock::now();
        manager->start(menu);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
        EXPECT_EQ(host->waitingOn(), "nothing") << "stopped waiting for " << host->waitingOn() << " after "
                                                << host->frames << " frames";
        std::cout << runName << ": run of " << seconds.count() << " s, " << monthEnds << " month ends, " << host->frames
                  << " frames\n";
        stopFramework();
        std::filesystem::current_path(testFolder);

        for (const std::string& f : screenScan.findings()) ADD_FAILURE() << f;
        for (const std::string& f : findings) ADD_FAILURE() << f;
        for (const std::string& f : moneyFaults) ADD_FAILURE() << f;
        for (const std::string& f : calendarFaults) ADD_FAILURE() << f;
        std::istringstream lines(readFile(runFolder / "Veltrano" / "Logfile.log"));
        for (std::string line; std::getline(lines, line);)
            for (const char* bad : {"Exception Occured", "MISSING WORD", "The month end failed", "no such table",
                                    "no such column", "SQL error", "database is locked", "constraint failed"})
                if (line.find(bad) != std::string::npos && !scripted::isMissingLayoutsLine(line))
                    ADD_FAILURE() << "log: " << line;
        scripted::expectPictures(testFolder, shots);
    }

    std::filesystem::path runFolder;
    std::string hqCity;
    std::string prefix;
    // Run in the run folder before the framework starts (a save copied in).
    std::function<void()> beforeStart;

    AppState* menu = nullptr;
    AppState* newGame = nullptr;
    OfficeState* office = nullptr;
    RnDState* studio = nullptr;
    WorldMapState* worldMap = nullptr;
    EndTurnState* endTurn = nullptr;
    FinancialState* finance = nullptr;
    ShowroomState* showroom = nullptr;
    RacingState* racing = nullptr;

    std::vector<std::string> shots;
    scripted::ScreenScan screenScan;
    // Whether the scan also reads each text with the widest values it can show.
    bool readWidestValues = false;
    std::vector<std::string> findings, moneyFaults, calendarFaults;
    std::set<std::string> noticed;
    // The state of the repeated steps.
    int wait = 0, pause = 0, officeFrames = 0, monthEnds = 0;
    long long lastMonth = -1;
    bool officeChecked = false, endAsked = false, monthEndShot = false;
};
