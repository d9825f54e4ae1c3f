// The program's teardown with a game open: the save on exit is written once, by the game
// data's own flag (which the screens set and clear), and never for a new game whose company
// was not founded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/AppStateManager.h"
#include "app/OF.h"
#include "app/ProgramShutdown.h"
#include "data/testing/DataFixture.h"
#include "os/Portability.h"

class ProgramShutdown : public DataFixture {};

TEST_F(ProgramShutdown, TheRunningGameIsSavedOnceByTheGameDatasOwnFlag) {
    const struct {
        const char* what;
        bool saveOnExit;  // the game data's flag
        bool unfounded;   // the new game's company was never founded
        int saves;        // "Save Game: " lines
        bool fileKept;
    } cases[] = {
        {"a running game with the flag set", true, false, 1, true},
        {"the flag cleared by a screen, the setting on", false, false, 0, true},
        {"a new game left before founding", true, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(makeGame("Leaving", 1950, 1));
        const std::string save = user + "SaveGames/Leaving.db";
        ASSERT_TRUE(os::fileExists(save));
        gd->saveOnExit = c.saveOnExit;
        gd->deleteSaveOnExit = c.unfounded;
        OF* of = new OF();
        of->settings.saveOnExit = true;  // the setting the office copied in when it was entered
        log.clear();
        gd.release();  // the teardown destroys the game data
        std::unique_ptr<AppStateManager> manager;
        shutdownProgram(manager);
        EXPECT_EQ(OF::getSingletonPtr(), nullptr);
        EXPECT_EQ(theGameData, nullptr);
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& line) { return line.rfind("Save Game: ", 0) == 0; }),
                  c.saves);
        EXPECT_EQ(os::fileExists(save), c.fileKept);
        os::deleteFile(save);
    }
}
