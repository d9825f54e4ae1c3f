// New games on the shipped default world, for start years across its history.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/Log.h"
#include "core/MapList.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace fs = std::filesystem;

namespace {

// Builds a full game on the shipped VeltranoWorld map, once for each start year given at the end
// of the file. SetUp makes an empty user folder, points the services at the shipped content,
// selects the map and collects the log. The test then creates the database, founds the player's
// company in the first city and checks the resulting tables by SQL. The map has to be selected
// before createDB, and the cities have to exist before a company can be given one.
class DefaultWorld : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The process id and the start year keep test runs that go on side by side out of each
        // other's folders.
        user = (fs::temp_directory_path() / ("vt_world_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(GetParam()))).string() + "/";
        fs::remove_all(user);
        fs::create_directories(user + "SaveGames");
        fs::create_directories(user + "Sites");
        const std::string media = std::string(VT_SOURCE_DIR_PATH) + "/content/media/";
        services = std::make_unique<FolderServices>(media, user);
        services->addGroupFolder("General", media + "Scripts");
        services->addGroupFolder("General", media + "Text");
        loadMapList(media + "Maps", [](int) { return std::string("Region"); }, maps);
        // Checked before the lookup below, because operator[] on a missing name would quietly
        // insert an empty MapInfo and select that.
        ASSERT_EQ(maps.count("VeltranoWorld"), 1u);
        services->selectMap(&services->addMap(maps["VeltranoWorld"]));
        previousSink = setLogSink([this](const std::string& m) { log += m + "\n"; });
    }
    void TearDown() override {
        // The game goes first: its closing may still write to the log and the user folder, and the
        // sink set in SetUp points into this object.
        gd.reset();
        setLogSink(previousSink);
        fs::remove_all(user);
    }
    std::string value(const std::string& sql) {
        auto& st = gd->statement();
        st.Prepare(sql);
        std::string v = st.FetchRow() ? st.GetColumnString(0) : "<none>";
        st.FreeQuery();
        return v;
    }

    std::string user, log;
    std::map<std::string, MapInfo> maps;
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;
    LogSink previousSink;
};

}  // namespace

TEST_P(DefaultWorld, NewGameCreatesTheWorldThePlayerAndTheRivals) {
    const int year = GetParam();
    gd = std::make_unique<GameData>(services.get());
    // A fixed seed makes the game's own draws the same on each run, so a failure can be repeated.
    gd->random().seed(11);
    NewGameOptions options;
    ASSERT_TRUE(gd->createDB("World" + std::to_string(year), year, 1, options, true)) << log;
    const std::string firstCity = value("SELECT City_ID FROM CitiesInfo ORDER BY City_ID LIMIT 1");
    ASSERT_NE(firstCity, "<none>");
    ASSERT_TRUE(gd->playercreation("Pat", "Meridian Motor Works", "logo.png", std::stoi(firstCity),
                                   "B10 VeltranoWorldRivals.xml")) << log;

    // The 1900 script lacks the one city founded later; the 1950 script holds it under the last id.
    EXPECT_EQ(value("SELECT COUNT(*) || '/' || MAX(City_ID) FROM CitiesInfo"), year < 1950 ? "191/191" : "192/192");
    EXPECT_EQ(gd->getCurrentYear(false), year);
    // The wars under way at the start, from the shipped turn events: none in 1900; Dec 1946 to
    // Jul 1954 in city 151; Apr 1992 to Nov 2001 in city 173.
    const std::map<int, std::string> atWar = {{1900, "none"}, {1950, "151:-1"}, {2000, "173:-1"}};
    // Joins the cities at war into one text ordered by id, such as "151:-1", so a missing war and
    // an unexpected one both show in a single comparison.
    EXPECT_EQ(value("SELECT ifnull(group_concat(City_ID || ':' || City_GOVERN), 'none') FROM "
                    "(SELECT * FROM CitiesInfo WHERE City_GOVERN < 0 ORDER BY City_ID)"),
              atWar.at(year));
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0"), "Meridian Motor Works");
    EXPECT_GT(std::stoi(value("SELECT COUNT(*) FROM CompanyList WHERE ID <> 0")), 0);
    EXPECT_GT(std::stoi(value("SELECT COUNT(*) FROM CarTypes")), 0);
    // The log is searched too, because an error that was caught and only logged would leave the
    // checks above passing.
    EXPECT_EQ(log.find("Exception Occured"), std::string::npos) << log;
    EXPECT_EQ(log.find("RapidXML Error"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(StartYears, DefaultWorld, ::testing::Values(1900, 1950, 2000));
