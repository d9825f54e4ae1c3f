// Settings of one save kept in GameInfo: finished feature tutorials, the Mega Manager's
// last factory and the unpopular-fuel warning.
#include "base/Log.h"
#include "data/core/GameData.h"

// Keeps single settings as GameInfo rows, looked up through readGameInfoValue. A getter starts
// from a preset answer (not finished, or -1 for the factory) and replaces it only when the lookup
// yields a value. The setters differ: a tutorial row is inserted once and never overwritten, while
// the factory and the fuel warning are overwritten on each call.
bool GameData::getFinishedTutorial(const std::string& key) {
    bool finished = false;
    guarded("creating database in getFinishedTutorial()", [&] {
        if (auto v = readGameInfoValue(key, true)) finished = v->integer != 0;
    });
    return finished;
}

void GameData::setFinishedTutorial(const std::string& key) {
    if (!database_) return;
    guarded("creating database in setFinishedTutorial()", [&] {
        if (readGameInfoValue(key, true)) return;  // a stored 0 (declined) stays as it is
        execBound("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES (?, '1')", {key});
    });
}

int GameData::lastSelectedMegaMenuFactory() {
    int factory = -1;
    guarded("\nException Occured lastSelectedMegaMenuFactory. \n", [&] {
        if (auto v = readGameInfoValue("LastMMFactory", true)) factory = static_cast<int>(v->integer);
    });
    logMessage("selectedFactory: " + std::to_string(factory));
    return factory;
}

void GameData::setLastSelectedMegaMenuFactory(int factoryId) {
    auto& st = *statement_;
    // UPDATE changes an existing row only, so LastMMFactory must already be in GameInfo for the
    // choice to be kept.
    st.Prepare("UPDATE GameInfo SET GameInfo_Data = ? WHERE GameInfo_Varible = 'LastMMFactory'");
    st.BindInt(1, factoryId);
    st.ExecuteAndFree();
}

void GameData::setFuelPopWarning(int flag) {
    bool written = guarded("\nException Occured setFuelPopWarning\n", [&] {
        // Creates the row first, because the UPDATE below would otherwise match nothing; the 0 is
        // replaced at once by the flag.
        if (!readGameInfoValue("FuelPopWarning", true))
            exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('FuelPopWarning', 0)");
        auto& st = *statement_;
        st.Prepare("UPDATE GameInfo SET GameInfo_Data = ? WHERE GameInfo_Varible = 'FuelPopWarning'");
        st.BindInt(1, flag);
        st.ExecuteAndFree();
    });
    // The member follows only after guarded reports success, so it does not run ahead of the
    // stored value.
    if (written) fuelPopWarning = flag;
}
