/*
 * Maps screen names to maker functions and hands the chosen pairs to createScreens, which gets the
 * manager to register them with. The makers are declared here by hand, so a signature that differs
 * from its definition shows up at link time or later, not when this file compiles.
 */
#include "app/GameScreens.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "app/ScreenStubs.h"

// Each screen's maker lives beside its state class, in the screen's own library; the program
// reaches them by name only, so it depends on no screen's headers.
AppState* makeMenuState();
AppState* makeNewGameState();
AppState* makeOfficeState();
AppState* makeEndTurnState();
AppState* makeBankruptState();
AppState* makeWorldMapState();
AppState* makeRnDState();
AppState* makeFinancialState();
AppState* makeShowroomState();
AppState* makeRacingState();
AppState* makeStandAloneDesignerState();

void createGameScreens(AppStateListener& manager, const std::vector<std::string>& names) {
    // A new screen needs both a declaration above and a row here; the name is the key that callers
    // pass in names.
    static const BuiltScreen all[] = {{"MenuState", makeMenuState},
                                      {"NewGameState", makeNewGameState},
                                      {"OfficeState", makeOfficeState},
                                      {"EndTurnState", makeEndTurnState},
                                      {"BankruptState", makeBankruptState},
                                      {"WorldMapState", makeWorldMapState},
                                      {"RnDState", makeRnDState},
                                      {"FinancialState", makeFinancialState},
                                      {"ShowroomState", makeShowroomState},
                                      {"RacingState", makeRacingState},
                                      {"StandAloneDesignerState", makeStandAloneDesignerState}};
    if (names.empty()) {
        createScreens(manager, std::vector<BuiltScreen>(std::begin(all), std::end(all)));
        return;
    }
    std::vector<BuiltScreen> built;
    // The result follows the order of names, not of the table: RnDState, OfficeState gives those
    // two rows in that order. A repeated name is added twice.
    for (const std::string& name : names) {
        const auto* found =
            std::find_if(std::begin(all), std::end(all), [&](const BuiltScreen& s) { return name == s.name; });
        // Thrown before createScreens is called, so a wrong name anywhere in the list leaves the
        // manager untouched.
        if (found == std::end(all)) throw std::invalid_argument("no built screen is called " + name);
        built.push_back(*found);
    }
    createScreens(manager, built);
}
