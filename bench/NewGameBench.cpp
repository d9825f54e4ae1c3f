// New-game creation and save/load of a synthetic mid-size world (300 cities, 20
// rivals, a script 100 years before the start) and of the shipped default world,
// timed on the plain-folder services.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/Log.h"
#include "core/MapList.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

// Creates a game with its player; throws with the reason when either step failed or the
// world has no cities or rivals, so no figure is printed for a game that was not made.
void createGame(FolderServices* services, const std::string& name, int year, const std::string& rivals) {
    GameData gd(services);
    // Set before the first step that can throw, so it holds on each way out of this function.
    gd.saveOnExit = false;
    NewGameOptions options;
    if (!gd.createDB(name, year, 1, options, true)) throw std::runtime_error("the new game was not created");
    if (!gd.playercreation("Pat", "Bench Motors", "l", 1, rivals)) throw std::runtime_error("the player was not created");
    // Company 0 is the player's own, so ID > 0 counts rivals alone. Both reads are given 0 as
    // their last argument, which this test treats as a failed creation.
    if (gd.readInt64("SELECT COUNT(*) FROM CitiesInfo", 0) == 0 ||
        gd.readInt64("SELECT COUNT(*) FROM CompanyList WHERE ID > 0", 0) == 0)
        throw std::runtime_error("the new game has no cities or no rivals");
}

// Runs the body, turning a thrown failure into a benchmark error.
template <class Body>
void orSkip(benchmark::State& state, Body&& body) {
    // The exception leaves the timing loop inside the body and ends here, so the caller carries on
    // after orSkip. A caller with more to do must ask state.error_occurred() itself.
    try {
        body();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// A throwaway game installation: media holds the generated scripts, user the saves, both under one
// temporary root. It owns services through a plain pointer that the destructor deletes, so a World
// must not be copied.
struct World {
    std::string root, media, user;
    FolderServices* services = nullptr;

    World() {
        // mkdtemp writes the folder's unique name over the six X's, so the pattern has to be a
        // writable array, not a pointer to a literal.
        char pattern[] = "/tmp/vt_bench_XXXXXX";
        root = std::string(mkdtemp(pattern)) + "/";
        media = root + "media/";
        user = root + "Veltrano/";
        os::createFolders(media + "Maps/Mid/Scripts");
        os::createFolders(media + "General");
        os::createFolders(user + "SaveGames");
        std::string cities = "<CreateCityDB>";
        // The remainder spreads the cities over twelve nations, Land0 to Land11, 25 cities each:
        // city 13 goes to Land1 and city 300 to Land0.
        for (int id = 1; id <= 300; ++id)
            cities += "<City><ID id=\"" + std::to_string(id) + "\"/><NAME name=\"City" + std::to_string(id) +
                      "\"/><COUNTRY nation=\"Land" + std::to_string(id % 12) +
                      "\"/><POPULATION pop=\"200000\"/><POPGROWTH pg=\"1.02\"/><CAPITA cap=\"500\"/>"
                      "<ECOGROWTH ecog=\"1.01\"/><RESOURCES res=\"10\"/><GAS gastax=\"30\"/><INF infit=\"40\"/>"
                      "<SKILL ski=\"50\"/><WAGE empwage=\"20\"/><MNFBASE manub=\"30\"/><MANUGROWTH manug=\"1.0\"/>"
                      "<ALIGNMENT align=\"1\"/><GOVERN gov=\"1\"/><TAX taxrate=\"1.1\"/><FLAG flagfile=\"f.png\"/>"
                      "<PIC picture=\"p.png\"/><CORDS long=\"1\" lat=\"2\"/><REGION>1</REGION></City>";
        // The path has to agree with the MapInfo filled in below: Mid is its MapName, Scripts its
        // script folder, and the file name stands in CityScriptChanges.
        write(media + "Maps/Mid/Scripts/Cities1900.xml", cities + "</CreateCityDB>");
        std::string ai = "<AINode>";
        // Rival n has its headquarters in city n, so the city loop must make at least as many
        // cities as there are rivals. Numbering starts at 1 because 0 is the player's company.
        for (int id = 1; id <= 20; ++id)
            ai += "<Company ID=\"" + std::to_string(id) + "\" Name=\"Rival" + std::to_string(id) +
                  "\" Active=\"1\" OwnerID=\"" + std::to_string(id) + "\" HQ=\"" + std::to_string(id) +
                  "\" Founded=\"1900\" Death=\"2100\" Logo=\"l\"><Funds OnHand=\"-1\" Credit=\"-1\" Loans=\"0\"/>"
                  "<Skills Manufactoring=\"-1\" RnD=\"-1\" Admin=\"-1\" Marketing=\"-1\" Dealers=\"-1\"/>"
                  "<Design Engine=\"-1\" Chassis=\"-1\" Transmission=\"-1\" Body=\"-1\" Lux=\"-1\" safety=\"-1\"/>"
                  "<Image GeneralGlobal=\"-1\" Quality=\"-1\" Racing=\"-1\" Work=\"-1\"/><Behavior "
                  "GenericDesigner=\"-1\" Rating_Performance=\"-1\" Rating_Drivability=\"-1\" Rating_Luxury=\"-1\" "
                  "Rating_Safety=\"-1\" Rating_Fuel=\"-1\" Rating_Power=\"-1\" Rating_Cargo=\"-1\" "
                  "Rating_Dependability=\"-1\" DesignAggression=\"-1\" SellAggression=\"-1\" BuildAggression=\"-1\" "
                  "MarketingAggression=\"-1\" CostAggression=\"-1\" QualityAggression=\"-1\" PriceAggression=\"-1\" "
                  "ExpansionAggression=\"-1\" ClusterSpace=\"-1\" ExportDesigns=\"-1\" ImportDesigns=\"-1\"/></Company>";
        write(media + "General/AI.xml", ai + "</AINode>");
        std::string events = "<Evts>";
        // One event a year, on turn 3. The remainder plus 1 stays within the city ids 1 to 300:
        // 1899 gives 99 + 1 = city 100 and 2000 gives 200 + 1 = city 201, so the 102 years touch
        // 102 different cities.
        for (int y = 1899; y <= 2000; ++y)
            events += "<year y=\"" + std::to_string(y) + "\"><turn t=\"3\"><GameEvts><buyrate rate=\"1.0\"/>"
                      "</GameEvts><WorldEvts><cityChange id=\"" + std::to_string(y % 300 + 1) +
                      "\" Flag=\"f.png\" Nation=\"Land1\"/></WorldEvts></turn></year>";
        write(media + "General/TurnEvents.xml", events + "</Evts>");
        // The default world's full-size catalogue.
        for (const char* file : {"Components.xml", "RacingSeries.xml", "EngineContracts.xml", "Reviews.xml"}) {
            std::ifstream in(std::string(VT_CONTENT_SCRIPTS) + "/" + file, std::ios::binary);
            std::ofstream(media + "General/" + file, std::ios::binary) << in.rdbuf();
        }
        auto* s = new FolderServices(media, user);
        s->addGroupFolder("General", media + "General");
        MapInfo map;
        map.MapName = "Mid";
        map.Scripts = "Scripts";
        map.CityScriptChanges = {{1900, "Cities1900.xml"}};
        // The key is the text create() passes on as the rivals, so the two must stay the same. The
        // 20 matches the companies written to AI.xml.
        map.AIStartingOptions = {{"A20 AI.xml", AIStartOption{20, "AI.xml", ""}}};
        // The pointer selected is to what addMap returns, not to the local map, which is gone when
        // the constructor ends.
        s->selectMap(&s->addMap(map));
        services = s;
        // An empty sink keeps the cost of writing log lines out of the timings.
        setLogSink([](const std::string&) {});
    }
    // The services go before the folders they were given. Each GameData made on them is a local of
    // createGame or of a loop body, so none is left by now.
    ~World() {
        delete services;
        os::removeFolderTree(root, true);
    }
    // An ofstream creates the file but not its folder, which is why the constructor makes the
    // folders first.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    void create(const std::string& name) { createGame(services, name, 2000, "A20 AI.xml"); }
};

// The counter gives each iteration a save name of its own, Bench0, Bench1 and so on, so no game is
// created over an earlier one. The two row counts in createGame are part of the time.
void NewGameOnMidSizeWorld(benchmark::State& state) {
    World world;
    int n = 0;
    orSkip(state, [&] {
        for (auto _ : state) world.create("Bench" + std::to_string(n++));
    });
}
BENCHMARK(NewGameOnMidSizeWorld)->Unit(benchmark::kMillisecond);

// The game is created once, outside the timing. Building and destroying the GameData falls inside
// it, since gd lives for one iteration.
void LoadAndSaveMidSizeWorld(benchmark::State& state) {
    World world;
    orSkip(state, [&] { world.create("Saved"); });
    // orSkip has already swallowed the exception, and without the save there is nothing to load.
    if (state.error_occurred()) return;
    for (auto _ : state) {
        GameData gd(world.services);
        std::string message;
        // Zero means loaded; otherwise message holds the reason. SkipWithError does not leave the
        // loop by itself, hence the break.
        if (gd.loadDB("Saved.db", message) != 0) {
            state.SkipWithError(message.c_str());
            break;
        }
        gd.saveGame(false);
        gd.saveOnExit = false;
    }
}
BENCHMARK(LoadAndSaveMidSizeWorld)->Unit(benchmark::kMillisecond);

// The shipped map: 191 or 192 cities brought from their 1900 or 1950 script to the start year.
struct DefaultWorld {
    std::string root, user;
    std::map<std::string, MapInfo> maps;
    std::unique_ptr<FolderServices> services;

    DefaultWorld() {
        char pattern[] = "/tmp/vt_bench_world_XXXXXX";
        root = std::string(mkdtemp(pattern)) + "/";
        user = root + "Veltrano/";
        os::createFolders(user + "SaveGames");
        os::createFolders(user + "Sites");
        // The media are read from the content folder itself; only the user folder lies under root,
        // so removing root in the destructor leaves the content alone.
        const std::string media = std::string(VT_CONTENT_SCRIPTS) + "/../";
        services = std::make_unique<FolderServices>(media, user);
        services->addGroupFolder("General", media + "Scripts");
        services->addGroupFolder("General", media + "Text");
        // The callback answers each number with the same word, so no text table is needed to read
        // the map list.
        loadMapList(media + "Maps", [](int) { return std::string("Region"); }, maps);
        // For a name that is not in the list, operator[] adds a blank MapInfo, so a missing map
        // shows up only when a game is created on it.
        services->selectMap(&services->addMap(maps["VeltranoWorld"]));
        setLogSink([](const std::string&) {});
    }
    ~DefaultWorld() {
        setLogSink(nullptr);
        os::removeFolderTree(root, true);
    }
    void create(const std::string& name, int year) {
        createGame(services.get(), name, year, "B10 VeltranoWorldRivals.xml");
    }
};

void NewGameOnDefaultWorld(benchmark::State& state) {
    DefaultWorld world;
    int n = 0;
    orSkip(state, [&] {
        for (auto _ : state) world.create("World" + std::to_string(n++), static_cast<int>(state.range(0)));
    });
}
// The years differ in the distance from the city script used: 1900 is a script's own year, 1949
// lies 49 years after the 1900 script and 2000 lies 50 years after the 1950 one.
BENCHMARK(NewGameOnDefaultWorld)->Arg(1900)->Arg(1949)->Arg(2000)->Unit(benchmark::kMillisecond);

void LoadAndSaveDefaultWorld(benchmark::State& state) {
    DefaultWorld world;
    // 1950 is the year of a city script, which keeps this untimed creation short of years to bring
    // the cities forward.
    orSkip(state, [&] { world.create("Saved", 1950); });
    if (state.error_occurred()) return;
    for (auto _ : state) {
        GameData gd(world.services.get());
        std::string message;
        if (gd.loadDB("Saved.db", message) != 0) {
            state.SkipWithError(message.c_str());
            break;
        }
        gd.saveGame(false);
        gd.saveOnExit = false;
    }
}
BENCHMARK(LoadAndSaveDefaultWorld)->Unit(benchmark::kMillisecond);

}  // namespace
