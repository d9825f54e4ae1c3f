#pragma once
// The window-test kit: the fixture every window test and click-through builds on. It makes a
// programs' folder of the test's own, starts the framework under the virtual display, founds
// a company (straight in the save, or through the main menu and the new-game screen as a
// player does), builds the game's screens and plays a script of steps into them with the
// player's hands, takes the screenshots and checks them, and tears the framework down in
// order. The text-fit scan over the screenshots is ScreenReading's (ScreenReading.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppStateManager.h"
#include "app/FrameworkGameServices.h"
#include "app/OF.h"
#include "data/core/GameData.h"
#include "data/core/NewGameOptions.h"
#include "screens/testing/MenuProbe.h"
#include "screens/testing/ScriptedHost.h"
#include "screens/testing/ScriptedInput.h"
#include "screens/testing/ScriptedPointer.h"

namespace gui {
class Sheet;
}

namespace scripted {

// A company founded straight in the save, as the company creator founds it, in the default
// world; the player is at its head and the new game is made.
struct Founding {
    Founding(std::string saveName, std::string companyName)
        : save(std::move(saveName)), company(std::move(companyName)) {}
    std::string save;
    std::string company;
    std::string player = "Ada Test";
    std::string logo;
    int year = 1900;
    // The head office's city, read from the new save's cities.
    std::string hqQuery = "SELECT City_ID FROM CitiesInfo ORDER BY City_ID LIMIT 1";
    NewGameOptions options;
};

// The default world chosen for the new game, as the main menu does; null when it is missing.
const MapInfo* chooseDefaultWorld(FrameworkGameServices& services);
::testing::AssertionResult foundCompany(FrameworkGameServices& services, GameData& data, Founding founding);

// Makes a programs' folder of its own below the test folder and works in it: the content of
// the built one and a fresh player folder, so other runs of the game neither see nor disturb
// this one.
bool enterRunFolder(const std::filesystem::path& testFolder, const std::string& name);
// The same with the window's size set in its video settings, as the settings editor writes it.
bool enterRunFolder(const std::filesystem::path& testFolder, const std::string& name, int width, int height);

// Each of the pictures in the folder is there and holds a picture (more than a kilobyte).
void expectPictures(const std::filesystem::path& folder, const std::vector<std::string>& files);

// A fresh player folder has no saved-layouts file, and the framework logs its absence under
// the head the data's errors use too; the scans for errors in a run's log pass over that line.
bool isMissingLayoutsLine(const std::string& line);

class WindowTest : public ::testing::Test {
protected:
    using Step = ScriptedHost::Step;
    using Steps = std::vector<std::pair<std::string, Step>>;

    ~WindowTest() override;

    // ---- the run ----

    bool enterRunFolder(const std::string& name) { return scripted::enterRunFolder(testFolder, name); }
    // The same with the window's size set in its settings, as the settings editor writes it.
    bool enterRunFolder(const std::string& name, int width, int height) {
        return scripted::enterRunFolder(testFolder, name, width, height);
    }
    // The framework object, its services and the game data made; beforeStart runs before
    // the framework starts up under the window title (the game's generator given to it
    // first), as the program does.
    void startFramework(const std::string& title, const std::function<void()>& beforeStart = {});
    // The host over the steps and the screen manager with the game's screens: all of them,
    // or the ones named built and the others empty.
    void makeScreens(Steps steps, int frameLimit, const std::vector<std::string>& built = {});
    // A screen's state by its class name, of its class (null for another).
    template <class State>
    State* state(const std::string& name) {
        return manager ? dynamic_cast<State*>(manager->findByName(name)) : nullptr;
    }
    // The screens left and the screen manager gone.
    void stopScreens();
    // The screens left, the framework shut down and the log closed; once only.
    void stopFramework();

    // ---- the player's hands ----

    // Moves the pointer to the point (see pointerAt) without a press.
    void moveTo(float x, float y);
    // Moves the pointer to the point (see pointerAt), then presses and releases the button there.
    void clickAt(float x, float y, OIS::MouseButtonID button = OIS::MB_Left);
    // Clicks the middle of a widget of the sheet; false when it is not there or hidden.
    bool click(gui::Sheet* sheet, const std::string& name);
    // One capture of the input library, as a game reads the devices: the pointer moved on the
    // display to the point, then the left button pressed and released there in the render
    // window as asked. The display's pointer is the player's only with the system pointer on
    // (the framework's hardMouse setting).
    void pointerOnDisplay(float x, float y, bool press, bool release);
    // A press and release at the middle of a widget, through the display; false when it is
    // not there or hidden.
    bool pressOnDisplay(gui::Sheet* sheet, const std::string& name);
    void type(const std::string& text) { typeText(*host->listener, text); }
    void pressKey(OIS::KeyCode key);
    // The widget is there and shown (see lookInTree and reportMissing).
    bool visible(gui::Sheet* sheet, const std::string& name) const;
    // Writes what the window shows now into the test folder.
    void screenshot(const std::string& file) { scripted::screenshot(testFolder / file); }
    // A city whose marker shows in the open middle of the map (clear of the panels, the zoom
    // box and the city window's place on the left) and passes ok, with its screen point.
    static std::string cityInView(const char* sceneName, float& x, float& y,
                                  const std::function<bool(const std::string&)>& ok = {});

    // ---- a company founded through the menu ----

    AppState* menuState() { return manager ? manager->findByName("MenuState") : nullptr; }
    AppState* newGameState() { return manager ? manager->findByName("NewGameState") : nullptr; }
    gui::Sheet* menuSheet() { return scripted::menuSheet(menuState()); }
    gui::Sheet* newGameSheet() { return scripted::newGameSheet(newGameState()); }
    // The main menu has the input and its intro is over.
    bool atMainMenu() { return host->listener == menuState() && menuIntroDone(menuState()); }
    // A run that plays without tutorials: the offer declined when it shows, and the tutorials
    // switched off as a player who wants none does in the settings (No alone ends one lesson).
    void declineTutorials();
    // The steps of a player from the main menu to the office of a new company: the tutorial
    // declined, the new-game window with the save's name, the new-game map, the first city in
    // view as the head office (its city id kept in city), the names typed and the company
    // founded. The office is the state the last step waits for.
    Steps foundingSteps(const std::string& save, const std::string& player, const std::string& company,
                        std::string* city);
    // The new-game map: Next pressed in the new-game window once the menu is idle, until the
    // new-game screen has the input.
    Step newGameMap();
    // The company founded from the company creator, until the office has the input.
    Step officeOfTheNewCompany();

    std::filesystem::path testFolder = std::filesystem::current_path();
    OF* of = nullptr;
    std::unique_ptr<FrameworkGameServices> services;
    GameData* data = nullptr;
    std::unique_ptr<ScriptedHost> host;
    std::unique_ptr<AppStateManager> manager;
    // How the hands find a widget: a missing one reported as a fault of the sheet (the lookup
    // guard logs it), and shown meaning shown with every window and panel around it (or only
    // not hidden itself).
    bool reportMissing = false;
    bool lookInTree = true;
};

}  // namespace scripted
