// The kit's side that builds the game's screens and founds a company through the menu: in a
// file of its own, so a window test that builds its one screen alone links no other.
#include "app/GameScreens.h"
#include "screens/testing/WindowTest.h"

namespace scripted {

// The host comes first because the manager is given its raw pointer.
void WindowTest::makeScreens(Steps steps, int frameLimit, const std::vector<std::string>& built) {
    host = std::make_unique<ScriptedHost>(*of, std::move(steps), frameLimit);
    manager = std::make_unique<AppStateManager>(host.get());
    createGameScreens(*manager, built);
}

// Repeats the click on each frame until the new-game screen has the input; the idle check keeps it
// from clicking again while the menu fades out.
WindowTest::Step WindowTest::newGameMap() {
    return [this] {
        if (host->listener != newGameState()) {
            if (menuIdle(menuState())) click(menuSheet(), "Button_Next_NewGame");
            return false;
        }
        return true;
    };
}

// A visible warning holds the click back, so if nothing closes it the script runs to its frame
// limit and waitingOn names this step.
WindowTest::Step WindowTest::officeOfTheNewCompany() {
    return [this] {
        if (host->listener == manager->findByName("OfficeState")) return true;
        if (!visible(newGameSheet(), "Window_Warning")) click(newGameSheet(), "Button_PCCreator_Starts");
        return false;
    };
}

void WindowTest::declineTutorials() {
    if (visible(menuSheet(), "Window_MainTutorial_Start")) click(menuSheet(), "Button_MainTutorial_Start_No");
    if (of) of->setTutorialsEnabled(false);
}

// The steps run after this call has returned, so they copy the names, while city must be non-null
// and outlive the run.
WindowTest::Steps WindowTest::foundingSteps(const std::string& save, const std::string& player,
                                            const std::string& company, std::string* city) {
    return {
        {"the main menu", [this] {
             if (!atMainMenu()) return false;
             declineTutorials();
             return true;
         }},
        {"the new-game window", [this] {
             click(menuSheet(), "Button_NewGame");
             return visible(menuSheet(), "Window_NewGame");
         }},
        {"the save name typed", [this, save] {
             // Typing waits for a click that succeeds; until then the step returns false and is
             // tried again next frame, so the name is typed once.
             if (!click(menuSheet(), "TextBox_SaveName_Win_NewGame")) return false;
             type(save);
             return true;
         }},
        {"the new-game map", newGameMap()},
        {"the head office's city", [this, city] {
             // The city is picked afresh on each try until the company creator opens, so the
             // caller's string ends up with the id that opened it. With no city in view the string
             // is empty and the step waits. The selection goes by id, leaving x and y unused.
             float x = 0, y = 0;
             *city = cityInView("GameSceneMgr", x, y);
             if (city->empty()) return false;
             selectNewGameCity(newGameState(), *city);
             click(newGameSheet(), "Button_CityInfo_Select");
             return companyCreatorOpen(newGameState());
         }},
        {"the names typed", [this, player, company] {
             if (!click(newGameSheet(), "TextBox_PC_PlayerName")) return false;
             type(player);
             click(newGameSheet(), "TextBox_PC_CompanysName");
             type(company);
             return true;
         }},
        {"the office", officeOfTheNewCompany()},
    };
}

}  // namespace scripted
