// The month's close: the new calendar position, the office scene, the autosave on the
// months the player chose, and the year factors of a new year; and the office's
// year jumper.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"
#include "data/core/LocalText.h"
#include "data/core/SavedRanges.h"

namespace {

// Whether the autosave setting asks for a copy in this month.
bool autosaveMonth(int setting, int month) {
    if (setting == 0) return false;
    // December counts for each setting but 0, which has already returned, so the line for setting
    // 2 needs to name June alone.
    if (month == 12) return true;
    if (setting == 2) return month == 6;
    if (setting == 1) return month % 3 == 0;
    return false;
}

bool containsSpring(std::string scene) {
    std::transform(scene.begin(), scene.end(), scene.begin(), [](unsigned char c) { return std::tolower(c); });
    return scene.find("spring") != std::string::npos;
}

// A whole number within [low, high] typed as text, or nothing.
bool parseWhole(const std::string& text, int low, int high, int& out) {
    // Nine digits at most keep the number below 1,000,000,000, so atoi cannot overflow an int. An
    // empty text is refused here because it would pass the digit loop and read as 0. Signs and
    // spaces fail that loop, while leading zeros pass: "012" is 12.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    int value = std::atoi(text.c_str());
    if (value < low || value > high) return false;
    out = value;
    return true;
}

}  // namespace

bool GameData::advanceTurnAndAutosave(int year, int month, std::string officeScene) {
    // The calendar moves before the copy is made, so the autosave holds the new month. A false
    // result therefore has two meanings: the month was not closed, or it was closed and its
    // autosave failed.
    if (!advanceTurn(year, month, officeScene)) {
        logMessage("The month was closed without its autosave or new year factors.");
        return false;
    }
    return autosaveIfDue(month);
}

bool GameData::advanceTurn(int year, int month, std::string officeScene) {
    if (!isOpen()) return false;
    // A calendar the load of the save would refuse is not written.
    if (year < data::kFirstYear || year > data::kLastYear || month < 1 || month > 12) {
        logMessage("End Turn: " + std::to_string(month) + "/" + std::to_string(year) + " lies outside the calendar");
        return false;
    }
    return guarded("End Turn: " + savePath, [&] {
        writeGameInfo("Current_Year", intToString(year));
        writeGameInfo("Current_Turn", intToString(month));
        currentYear = year;
        currentTurn = month;
        bool lock = services_ && services_->lockSeasons();
        // With the seasons locked, a new scene is stored only if its name contains "spring" in any
        // case; otherwise the save keeps the scene it has.
        if (!lock || containsSpring(officeScene)) writeGameInfo("Office_Scene", officeScene);
        // Has to follow the change of currentYear above, as the factors belong to the year that
        // begins.
        if (month == 1) computeYearFactors();
    });
}

bool GameData::autosaveIfDue(int month) {
    if (!isOpen()) return false;
    autosaveFailed = false;
    lastSaveFailure.clear();
    const std::uint64_t roomMark = temporaryWriteMark();
    int setting = services_ ? services_->autoSaveSetting() : 3;
    if (!autosaveMonth(setting, month)) return true;
    bool autosaved = true;
    bool ok = guarded("End Turn: " + savePath, [&] {
        // Delete and insert leave a single MainTutorial row, with -1 where tutorials are off. This
        // and the writes after it come before saveGame so that the copy contains them.
        exec("DELETE FROM GameInfo WHERE GameInfo_Varible = 'MainTutorial'");
        int step = services_ && services_->tutorialsEnabled() ? services_->tutorialStep() : -1;
        exec("INSERT INTO GameInfo (GameInfo_Varible,GameInfo_Data) VALUES ('MainTutorial', " + intToString(step) + ")");
        writeGameInfo("UnMarkedExpenses", longLongToString(unmarkedExpenses));
        writeGameInfo("MarkedExpenses", longLongToString(markedExpenses));
        if (acquisitionCoolDown) writeGameInfo("AcquisitionCoolDownTime", intToString(acquisitionCoolDownTime));
        autosaved = saveGame(true, &lastSaveFailure);
    });
    if (!ok) logMessage("The month was closed without its autosave.");
    // Two ways to fail meet here: an exception makes ok false, while saveGame reports its own
    // failure by returning false. Only the second is sure to have had the chance to fill
    // lastSaveFailure, hence the fallback text below.
    autosaveFailed = !ok || !autosaved;
    if (autosaveFailed && lastSaveFailure.empty()) lastSaveFailure = saveFailureText(savePath, std::string(), roomMark);
    if (!autosaved) logMessage("The month was closed without its autosave: " + lastSaveFailure);
    return !autosaveFailed;
}

bool GameData::officeTurnJumper(std::string month, std::string year) {
    int m = 0, y = 0;
    // Both texts are checked before anything is written, so a good month with a bad year leaves
    // the calendar whole.
    if (!parseWhole(month, 1, 12, m) || !parseWhole(year, data::kFirstYear, data::kLastYear, y)) {
        logMessage("Year jumper: \"" + year + "\" / \"" + month + "\" is not a year and a month; nothing changed.");
        return false;
    }
    return guarded("officeTurnJumper..", [&] {
        writeGameInfo("Current_Year", intToString(y));
        writeGameInfo("Current_Turn", intToString(m));
        currentYear = y;
        currentTurn = m;
    });
}
