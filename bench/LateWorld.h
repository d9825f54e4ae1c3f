// The shipped default world as a long game leaves it, for the month-end, memory and save
// benchmarks: a new game with every rival, the player's company on automatic management and
// in business from the first vehicle a rival offers (as the soak sets it up), played month by
// month. Also the process's peak memory, and the pages a month end writes whole.
#pragma once

#include <sqlite3.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "turn/WholeMonth.h"
#include "turn/tests/DefaultWorld.h"

namespace late {

// The company goes into business once a rival offers a finished vehicle; false when a step
// of setting it up failed.
struct PlayersBusiness {
    std::int64_t car = 0;
    bool open(turn::DefaultWorld& w) {
        if (car == 0) car = w.givePlayerABusiness();
        return car >= 0;
    }
};

inline void putOnAutomaticManagement(turn::DefaultWorld& w) {
    // Hiring, wages, retooling, production, marketing, benefits and selling.
    for (int kind : {0, 1, 3, 4, 5, 7, 9}) w.gd().saveAutos(1, kind);
}

// Plays the months in order; an empty text, or why the game stopped.
inline std::string play(turn::DefaultWorld& w, PlayersBusiness& business, int months) {
    for (int m = 0; m < months; ++m) {
        if (turn::runWholeMonth(w.gd()) == turn::MonthEnd::Outcome::Failed)
            return "the month end closing " + std::to_string(w.gd().getCurrentTurn(true)) + "/" +
                   std::to_string(w.gd().getCurrentYear(true)) + " failed";
        if (!business.open(w)) return "the player's company was not set up";
    }
    return std::string();
}

// Sets the player's company up as keptWorld's games have it and plays `years` years on from
// the game's January, never saved or loaded on the way; false with the reason in `failure`.
inline bool playOn(turn::DefaultWorld& w, int years, std::string& failure) {
    putOnAutomaticManagement(w);
    PlayersBusiness business;
    failure = business.open(w) ? play(w, business, years * 12) : "the player's company was not set up";
    return failure.empty();
}

// The kept save's path for the game of this name.
inline std::string keptSave(const std::string& name) {
    const char* folder = std::getenv("VT_BENCH_KEPT");
    return std::string(folder && *folder ? folder : VT_BENCH_DATA) + "/" + name + ".db";
}

// Saves the game and keeps the save for later runs to resume; the reason in `failure` when
// either fails.
inline void keep(turn::DefaultWorld& w, const std::string& name, std::string& failure) {
    if (!w.gd().saveGame(false)) {
        failure = "the game was not saved";
        return;
    }
    const std::string save = w.userFolder() + "SaveGames/" + name + ".db", kept = keptSave(name);
    std::error_code error;
    std::filesystem::copy_file(save, kept + ".part", std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(kept + ".part", kept, error);
}

// A game started in January of `startYear` with the seed and played `years` years, to the
// January that follows. Playing a long game takes minutes (120 years some eight), so its
// save is kept beside the benchmarks (LateWorld<start>To<end>.db in the build's
// bench folder, or in the folder VT_BENCH_KEPT names) and resumed from there by later runs,
// old builds and new alike: delete it when the game's rules change. Null with the reason in
// `failure`.
inline std::unique_ptr<turn::DefaultWorld> keptWorld(int startYear, int years, unsigned seed, std::string& failure) {
    const std::string name = "LateWorld" + std::to_string(startYear) + "To" + std::to_string(startYear + years);
    const std::string kept = keptSave(name);
    auto w = std::make_unique<turn::DefaultWorld>(startYear, seed, name);
    if (!w->created()) {
        failure = "the new game was not created";
        return nullptr;
    }
    w->gd().saveOnExit = false;
    const std::string save = w->userFolder() + "SaveGames/" + name + ".db";
    std::error_code error;
    if (std::filesystem::exists(kept)) {
        std::filesystem::copy_file(kept, save, std::filesystem::copy_options::overwrite_existing, error);
        if (error || !w->load(name + ".db")) {
            failure = "the kept game " + kept + " could not be resumed";
            return nullptr;
        }
        w->gd().saveOnExit = false;
        return w;
    }
    if (!playOn(*w, years, failure)) return nullptr;
    keep(*w, name, failure);
    return failure.empty() ? std::move(w) : nullptr;
}

// The game of 2020: started in 1900 and played 120 years.
inline std::unique_ptr<turn::DefaultWorld> worldOf2020(std::string& failure) { return keptWorld(1900, 120, 3, failure); }

// The process's peak resident memory, in megabytes, since the last resetPeakMemory();
// SQLite's own peak beside it.
inline void resetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    sqlite3_memory_highwater(1);
}
inline double peakMemoryMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}
inline double sqlitePeakMemoryMB() { return static_cast<double>(sqlite3_memory_highwater(0)) / (1024.0 * 1024.0); }
// What SQLite holds now: between months, the database's pages and the kept statements,
// without a month's journal.
inline double sqliteMemoryMB() { return static_cast<double>(sqlite3_memory_used()) / (1024.0 * 1024.0); }

// The report pages a month end writes: those written whole, and those written as the error
// page (a page whose data or template failed). Mark before the month, count after it.
struct PagesWritten {
    int whole = 0, errors = 0;
};
class PageCount {
public:
    explicit PageCount(std::string folder) : folder_(std::move(folder)) {}
    // Files written from now on have a time no earlier than the marker's.
    void mark() {
        std::ofstream(folder_ + "bench.marker") << "";
        since_ = std::filesystem::last_write_time(folder_ + "bench.marker");
    }
    PagesWritten count() const {
        PagesWritten out;
        for (const auto& file : std::filesystem::directory_iterator(folder_)) {
            if (file.path().extension() != ".html" || file.last_write_time() < since_) continue;
            std::ifstream in(file.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            (text.find("<p class=\"error\">") == std::string::npos ? out.whole : out.errors) += 1;
        }
        return out;
    }

private:
    std::string folder_;
    std::filesystem::file_time_type since_;
};

}  // namespace late
