// One month's market, production and shipping with all rivals active, on the shipped
// default world (cities 0) and on synthetic worlds of growing numbers of cities and
// designs per company. A world that was not created, or a month that failed or sold
// nothing, stops the benchmark with the reason instead of a figure.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>
#include <string>

#include "core/MapList.h"
#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

// Used for the synthetic world only: it sets the number of Company nodes in AI.xml, the rival
// count in the map's starting option and the CompanyList ids 0 to 20. The default world brings its
// own rivals.
constexpr int kRivals = 20;

// A set-up or month step that failed: the benchmark stops with this text and prints no figure.
struct BenchFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One game in a temporary folder of its own. The constructor builds content, game and offers,
// month() then plays the timed steps as often as asked, and sold() reads the result. Failed steps
// surface in two ways, as a BenchFailure from fail() or as log lines gathered in errors, which are
// tested at the end of the set-up and of each month.
struct MonthWorld {
    // Each path ends in a slash, so names are appended directly. media is filled only for the
    // synthetic world; the default world reads the shipped folders.
    std::string root, media, user;
    // Declared before gd, which is given a plain pointer to it: members are destroyed in reverse
    // order, so the game goes first.
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;
    std::map<std::string, MapInfo> maps;
    // Filled by the log sink while the game works. The first entry is the one quoted in a failure,
    // as later ones may only follow from it.
    std::vector<std::string> errors;

    // The synthetic world (cities > 0) or the shipped default world with all its rivals (cities == 0).
    MonthWorld(int cities, int designs) {
        // Database errors are collected: a month that failed must not be timed as if it ran.
        setLogSink([this](const std::string& line) {
            // "rror" matches both "Error" and "error".
            if (line.find("Exception") != std::string::npos || line.find("rror") != std::string::npos)
                errors.push_back(line);
        });
        // mkdtemp writes the folder's final name over the X's, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/vt_month_XXXXXX";
        root = std::string(mkdtemp(pattern)) + "/";
        media = root + "media/";
        user = root + "Veltrano/";
        os::createFolders(user + "SaveGames");
        os::createFolders(user + "Sites");
        std::string rivalsOption;
        if (cities > 0) {
            makeSyntheticContent(cities);
            rivalsOption = "A20 AI.xml";
        } else {
            // The content is read where it lies, one level above the scripts folder; the user
            // folder passed beside it is the temporary one.
            const std::string shipped = std::string(VT_CONTENT_SCRIPTS) + "/../";
            services = std::make_unique<FolderServices>(shipped, user);
            services->addGroupFolder("General", shipped + "Scripts");
            services->addGroupFolder("General", shipped + "Text");
            loadMapList(shipped + "Maps", [](int) { return std::string("Region"); }, maps);
            services->selectMap(&services->addMap(maps["VeltranoWorld"]));
            rivalsOption = "B10 VeltranoWorldRivals.xml";
        }
        // The map has to be selected by now, which both branches above do, since the game is
        // created on these services.
        gd = std::make_unique<GameData>(services.get());
        // Seeded before the game and the player are created, so that whatever they draw from this
        // generator starts from the same point in every run.
        gd->random().seed(1);
        NewGameOptions options;
        if (!gd->createDB("Bench", 1950, 1, options, true)) fail("the new game was not created");
        if (!gd->playercreation("Pat", "Bench Motors", "l", 1, rivalsOption)) fail("the player was not created");
        gd->saveOnExit = false;
        gd->currentYear = 1950;
        gd->currentTurn = 6;
        // Remembered here because the next line overwrites cities: for the default world it
        // becomes the highest City_ID, the upper end of populate's walk over the city ids.
        const bool synthetic = cities > 0;
        if (!synthetic) cities = static_cast<int>(gd->readInt64("SELECT MAX(City_ID) FROM CitiesInfo", 0));
        populate(cities, designs, synthetic);
        // The offers are inserted by a SELECT over the branches, which adds nothing and reports no
        // error when it finds none, so only a count shows an empty market.
        if (gd->readInt64("SELECT COUNT(*) FROM CarDistro", 0) == 0) fail("the world has no offers");
        if (!errors.empty()) fail("set-up: " + errors.front());
    }
    ~MonthWorld() {
        // The game goes before the services it points to, and both before their folder is removed.
        // The sink is taken off last: lines logged while the game closes still go to errors, which
        // lives until this body has ended.
        gd.reset();
        services.reset();
        os::removeFolderTree(root, true);
        setLogSink(nullptr);
    }
    // Adds the first gathered log line to the reason, so the benchmark's message also names the
    // database error behind it.
    [[noreturn]] void fail(const std::string& what) {
        throw BenchFailure(what + (errors.empty() ? std::string() : " (" + errors.front() + ")"));
    }

    // Writes files and selects the map only; it runs before gd exists, so nothing here may use the
    // database.
    void makeSyntheticContent(int cities) {
        os::createFolders(media + "Maps/Bench/Scripts");
        os::createFolders(media + "General");
        // The cities differ only in name, country, region and place, all worked out from the id on
        // a grid 40 wide. City 85 lies in Land5 (85 % 8), region 2 (85 % 6 + 1), at long 5 and lat
        // 2.
        std::string script = "<CreateCityDB>";
        for (int id = 1; id <= cities; ++id)
            script += "<City><ID id=\"" + std::to_string(id) + "\"/><NAME name=\"C" + std::to_string(id) +
                      "\"/><COUNTRY nation=\"Land" + std::to_string(id % 8) +
                      "\"/><POPULATION pop=\"500000\"/><POPGROWTH pg=\"1.0\"/><CAPITA cap=\"3000\"/>"
                      "<ECOGROWTH ecog=\"1.0\"/><RESOURCES res=\"10\"/><GAS gastax=\"1\"/><INF infit=\"40\"/>"
                      "<SKILL ski=\"50\"/><WAGE empwage=\"20\"/><MNFBASE manub=\"30\"/><MANUGROWTH manug=\"1.0\"/>"
                      "<ALIGNMENT align=\"1\"/><GOVERN gov=\"1\"/><TAX taxrate=\"0.1\"/><FLAG flagfile=\"f.png\"/>"
                      "<PIC picture=\"p.png\"/><CORDS long=\"" + std::to_string(id % 40) + "\" lat=\"" +
                      std::to_string(id / 40) + "\"/><REGION>" + std::to_string(id % 6 + 1) + "</REGION></City>";
        write(media + "Maps/Bench/Scripts/Cities1900.xml", script + "</CreateCityDB>");
        // The rivals differ only in id, name and owner, each owning itself.
        std::string ai = "<AINode>";
        for (int id = 1; id <= kRivals; ++id)
            ai += "<Company ID=\"" + std::to_string(id) + "\" Name=\"R" + std::to_string(id) +
                  "\" Active=\"1\" OwnerID=\"" + std::to_string(id) + "\" HQ=\"1\" Founded=\"1900\" Death=\"2100\" "
                  "Logo=\"l\"><Funds OnHand=\"-1\" Credit=\"-1\" Loans=\"0\"/><Skills Manufactoring=\"-1\" RnD=\"-1\" "
                  "Admin=\"-1\" Marketing=\"-1\" Dealers=\"-1\"/><Design Engine=\"-1\" Chassis=\"-1\" "
                  "Transmission=\"-1\" Body=\"-1\" Lux=\"-1\" safety=\"-1\"/><Image GeneralGlobal=\"-1\" "
                  "Quality=\"-1\" Racing=\"-1\" Work=\"-1\"/><Behavior GenericDesigner=\"-1\" "
                  "Rating_Performance=\"-1\" Rating_Drivability=\"-1\" Rating_Luxury=\"-1\" Rating_Safety=\"-1\" "
                  "Rating_Fuel=\"-1\" Rating_Power=\"-1\" Rating_Cargo=\"-1\" Rating_Dependability=\"-1\" "
                  "DesignAggression=\"-1\" SellAggression=\"-1\" BuildAggression=\"-1\" MarketingAggression=\"-1\" "
                  "CostAggression=\"-1\" QualityAggression=\"-1\" PriceAggression=\"-1\" ExpansionAggression=\"-1\" "
                  "ClusterSpace=\"-1\" ExportDesigns=\"-1\" ImportDesigns=\"-1\"/></Company>";
        write(media + "General/AI.xml", ai + "</AINode>");
        write(media + "General/TurnEvents.xml", "<Evts/>");
        // The default world's catalogue files, which a new game requires.
        for (const char* file : {"Components.xml", "RacingSeries.xml", "EngineContracts.xml", "Reviews.xml"}) {
            std::ifstream in(std::string(VT_CONTENT_SCRIPTS) + "/" + file, std::ios::binary);
            // Stops here with the file's name, where a missing catalogue would otherwise show up
            // only as a new game that was not created.
            if (!in) fail(std::string("cannot read the content file ") + file);
            std::ofstream(media + "General/" + file, std::ios::binary) << in.rdbuf();
        }
        services = std::make_unique<FolderServices>(media, user);
        services->addGroupFolder("General", media + "General");
        MapInfo map;
        map.MapName = "Bench";
        map.Scripts = "Scripts";
        // MapName, Scripts and this file name repeat the path written above,
        // Maps/Bench/Scripts/Cities1900.xml; change them together.
        map.CityScriptChanges = {{1900, "Cities1900.xml"}};
        // The key has to be the same text as the constructor's rivalsOption, which playercreation
        // is given to choose the rivals.
        map.AIStartingOptions = {{"A20 AI.xml", AIStartOption{kRivals, "AI.xml", ""}}};
        services->selectMap(&services->addMap(map));
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read at once.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // Runs on the game's one shared statement, so no query of populate may still be fetching rows
    // when this is called.
    void sql(const std::string& s) { gd->statement().SqlStatement(s); }
    void sqlEach(std::initializer_list<const char*> statements) {
        for (const char* s : statements) sql(s);
    }

    // Every company offers all its designs in a branch in every second city and builds
    // each design on one line with stock.
    void populate(int cities, int designs, bool synthetic) {
        // Clears what the new game brought, so that the fixed ids 1 below are free and the offers
        // are those made here alone.
        sqlEach({"DELETE FROM CarTypes", "DELETE FROM BranchInfo", "DELETE FROM FactoryInfo", "DELETE FROM CarInfo",
                 "DELETE FROM CarDistro", "DELETE FROM CarManufactor", "DELETE FROM ReserveStorage",
                 "DELETE FROM ChassisInfo", "DELETE FROM EngineInfo", "DELETE FROM GearboxInfo", "DELETE FROM Strike",
                 "UPDATE CompanyList SET ACTIVE = 1"});
        // The names Sedan and Truck are repeated in the designs and offers below, which take them
        // in turn.
        sql("INSERT INTO CarTypes (IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, "
            "Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, WealthIndex, NApop, EUpop, "
            "SApop, AFpop, ASpop, AUpop) VALUES (1, 'Sedan', 0.5, 0.5, 0.3, 0.5, 0.5, 0.5, 0.2, 0.5, 3, 0.3, 0.3, 0.3, "
            "0.3, 0.3, 0.3), (2, 'Truck', 0.3, 0.5, 0.1, 0.3, 0.5, 0.7, 0.9, 0.7, 5, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2)");
        sql("INSERT OR IGNORE INTO FuelComponents (Name, PopularityValues) VALUES ('Petrol', 1)");
        // One chassis, one engine and one gearbox, all with id 1 and owned by company 0, serve the
        // designs of every company.
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, YearBuilt, Status) VALUES (1, 0, 'F', 1948, 1)");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Rating_Smooth, yearbuilt, Fueltype, Status) VALUES "
            "(1, 0, 'E', 50, 1948, 'Petrol', 1)");
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, GearboxType, YearBuilt, Status) VALUES "
            "(1, 0, 'G', 'Manual', 1948, 1)");
        // The default world keeps its own company list. OR IGNORE leaves a company the new game
        // already made as it is.
        if (synthetic)
            for (int id = 0; id <= kRivals; ++id)
                sql("INSERT OR IGNORE INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, "
                "IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK) VALUES (" + std::to_string(id) + ", 'R" + std::to_string(id) +
                "', 1, " + std::to_string(id) + ", 1, 50, 50, 20, 50)");
        // One transaction for all the rows, which spares a commit for each insert: 300 cities and
        // 30 designs with companies 0 to 20 make 3,150 branches and 94,500 offers.
        sql("BEGIN");
        int carId = 0, branchId = 0, offerId = 0;
        // The ids are read to the end and the query freed before the inserts, which use the same
        // statement.
        std::vector<int> companies;
        auto& st = gd->statement();
        st.Prepare("SELECT ID FROM CompanyList ORDER BY ID");
        while (st.FetchRow()) companies.push_back(st.GetColumnInt(0));
        st.FreeQuery();
        for (int company : companies) {
            // Companies with an even id, the player's 0 among them, take cities 1, 3, 5 and so on,
            // those with an odd id 2, 4, 6, so each city holds about half of the companies.
            std::string c = std::to_string(company);
            for (int city = 1 + company % 2; city <= cities; city += 2) {
                ++branchId;
                sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Current_Max_Employees, "
                    "Employee_Moral, Current_Dealer, Sales_Resources, Focus, MaxDistance) VALUES (" +
                    std::to_string(branchId) + ", " + c + ", " + std::to_string(city) + ", 10, 10, 90, 5, 0.5, 0.2, 5001)");
            }
            for (int d = 0; d < designs; ++d) {
                // All ratings of a design share one value from 40 to 89, spread by its id: car 1
                // gets 47, car 8 gets 46 (56 % 50 is 6). The id is raised before the rating is
                // worked out.
                std::string car = std::to_string(++carId), rating = std::to_string(40 + (carId * 7) % 50);
                sql("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Chassis_ID, Engine_ID, Gearbox_ID, "
                    "CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, "
                    "Rating_Power, Rating_Cargo, Rating_Quality, Rating_Dependability, Rating_Overall, Spec_TopSpeed, "
                    "unitcost, VehicleImg, YearBuilt, Status, Completion_Time) VALUES (" + car + ", " + c + ", " + c +
                    ", 'M', 1, 1, 1, '" + (d % 2 ? "Truck" : "Sedan") + "', " + rating + ", " + rating + ", " + rating +
                    ", " + rating + ", " + rating + ", " + rating + ", " + rating + ", " + rating + ", " + rating + ", " +
                    rating + ", 150, 1000, 1, 1949, 1, 0)");
                // A company's lines all stand in one factory, numbered company + 1. The remainder
                // keeps its city within 1 to cities: with 30 cities, company 20 builds in city 21.
                sql("INSERT INTO CarManufactor (Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
                    "Gearbox_ID, Lines, Current_Employees, Max_Employees, CurrentMonth_Build, Unit_Cost, Wages, Moral, "
                    "Reserve) VALUES (" + c + ", " + std::to_string(company % cities + 1) + ", " + std::to_string(company + 1) +
                    ", " + car + ", 1, 1, 1, 1, 10, 10, 100, 1000, 10, 90, 500)");
                // Makes one offer for each branch of the company, so its branches must be in the
                // table already. The price rises by 100 with each design, from 2500.
                sql("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, CarType, SellPrice, "
                    "MaxDistance, RecycledSales) SELECT NULL, " + c + ", City_ID, Branch_ID, " + car + ", '" +
                    (d % 2 ? "Truck" : "Sedan") + "', " + std::to_string(2500 + 100 * d) +
                    ", 5001, 0 FROM BranchInfo WHERE Company_ID = " + c);
            }
        }
        sql("COMMIT");
        (void)offerId;
    }

    // One month; stops with the reason when a step failed or the market and shipping did nothing.
    void month() {
        // Errors of earlier months are dropped, so the test at the end speaks for this month
        // alone.
        errors.clear();
        gd->etVehicleSales();
        if (gd->playerOfferSales.empty() || gd->rivalOfferSales.empty()) fail("the market scored no offers");
        std::vector<ProductionLineRecord> rivals, player;
        gd->getFactoryProductionLines(-3, rivals);
        gd->getFactoryProductionLines(0, player);
        if (rivals.empty() || player.empty()) fail("no production lines");
        // The player's lines carry the amount in the record itself, the rivals' are built from an
        // amount and the line's id; both get 100.
        for (auto& r : player) {
            r.monthBuild = 100;
            gd->buildPlayerCarsForMonth(r);
        }
        for (auto& r : rivals) gd->buildAICarsForMonth(100, r.indexId);
        // The order follows the goods: what was built goes into the reserve before the list of
        // cars to ship is drawn up.
        gd->moveBuildToReserve();
        std::vector<CarDistroItem> list;
        gd->getCarsToBeShipped(list);
        gd->shipCarsToBranches(list);
        gd->aiProcessShipping();
        // One test covers all the steps above, since the sink gathers their errors as they run.
        if (!errors.empty()) fail("month: " + errors.front());
    }

    // Units delivered to the offers of the player and of the rivals.
    std::pair<std::int64_t, std::int64_t> sold() {
        // TOTAL gives 0 where SUM would give NULL when no row matches, so a side without offers
        // counts as having sold nothing.
        return {gd->readInt64("SELECT TOTAL(Sold_This_Month) FROM CarDistro WHERE Company_ID = 0", 0),
                gd->readInt64("SELECT TOTAL(Sold_This_Month) FROM CarDistro WHERE Company_ID > 0", 0)};
    }
};

void MonthMarketProductionShipping(benchmark::State& state) {
    try {
        // Built outside the timed loop. The library may call this function several times to find
        // its number of iterations, and each call sets up a new world.
        MonthWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        for (auto _ : state) {
            state.PauseTiming();
            // Gives every month the same stock to start from, untimed. Clearing the sales also
            // means that sold() after the loop reports the last month and not a sum.
            world.sqlEach({"UPDATE CarManufactor SET Reserve = 500", "UPDATE CarDistro SET Sold_This_Month = 0"});
            state.ResumeTiming();
            world.month();
        }
        auto [player, rivals] = world.sold();
        if (player <= 0 || rivals <= 0) world.fail("the player's or the rivals' offers sold nothing");
        // Both counters describe the last month played: the offers the market scored and the units
        // sold.
        state.counters["offers"] = static_cast<double>(world.gd->playerOfferSales.size() +
                                                       world.gd->rivalOfferSales.size());
        state.counters["sold"] = static_cast<double>(player + rivals);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(MonthMarketProductionShipping)
    ->Args({0, 3})
    ->Args({30, 3})
    ->Args({100, 3})
    ->Args({100, 10})
    ->Args({300, 10})
    ->Args({300, 30})
    ->ArgNames({"cities", "designs"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The first month after the set-up alone, each on a world of its own, to set beside the
// steady month above (cities 0: the default world). It does the same work: counted in
// instructions it is within a tenth of a steady month, the extra being each statement
// compiled on its first run and kept for the months after; what wall time adds to that
// is caches the set-up left cold.
void FirstMonthAfterSetUp(benchmark::State& state) {
    try {
        for (auto _ : state) {
            state.PauseTiming();
            // Held by pointer so that it can be destroyed while the clock is stopped, as it is
            // below.
            auto world = std::make_unique<MonthWorld>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
            state.ResumeTiming();
            world->month();
            state.PauseTiming();
            // Has to be gone before the next world is made: its destructor removes the log sink,
            // which would otherwise be the new world's.
            world.reset();
            // The clock must run again at the end of a pass, because the next one begins by
            // pausing it.
            state.ResumeTiming();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
// The count is fixed because each pass pays for a whole set-up that the clock does not see; left
// to itself, the library would repeat it until enough timed months had added up.
BENCHMARK(FirstMonthAfterSetUp)
    ->Args({0, 3})
    ->Args({100, 10})
    ->Args({300, 30})
    ->ArgNames({"cities", "designs"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
