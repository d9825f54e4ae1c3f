#pragma once
// A new game on the shipped default world with every rival, in a temporary user folder with
// the shipped page templates, for the month turn's long tests and benchmarks. Database
// errors logged while it lives are kept.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MapInfo.h"
#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"

namespace turn {

class DefaultWorld {
public:
    // Creates the game starting in January of startYear, drawing from seed.
    DefaultWorld(int startYear, unsigned seed, const std::string& saveName = "Soak");
    ~DefaultWorld();
    DefaultWorld(const DefaultWorld&) = delete;
    DefaultWorld& operator=(const DefaultWorld&) = delete;

    bool created() const { return created_; }
    // Until the rivals design their own vehicles: every company offers designs of its own in a
    // branch in every second city and builds each on one line with stock, so the months
    // have a market to play. The designs are of last year, their parts of the year before.
    void stockTheMarket(int designsPerCompany);
    // The player's company in business as a player would set it up: a rival's best vehicle
    // licensed, built on two lines of the headquarters factory, a second factory under
    // construction and branches in the four largest cities besides the headquarters'.
    // Returns the licensed vehicle's id; 0 (and nothing done) while no rival offers a finished
    // vehicle yet, -1 when a step failed.
    std::int64_t givePlayerABusiness();
    GameData& gd() { return *gd_; }
    // Closes this game and resumes the save (or autosave) of that file name.
    bool load(const std::string& fileName);
    // Every logged line that names a database error ("Exception Occured").
    std::vector<std::string> errors;
    std::string userFolder() const { return user_; }

private:
    std::string root_, user_;
    std::unique_ptr<FolderServices> services_;
    std::unique_ptr<GameData> gd_;
    std::map<std::string, MapInfo> maps_;
    LogSink previous_;
    bool created_ = false;
};

}  // namespace turn
