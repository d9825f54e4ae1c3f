// Writing the month-end report set after a year of play: 20 rivals, the player's
// vehicles sold in every city for twelve months, timed for growing worlds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

// A world whose year of play is never played: a game is created in 1950, its date is moved on and
// the year's rows are inserted by SQL. The constructor reports failure through created instead of
// throwing for it, so a benchmark must look at that flag before it touches the tables.
struct ReportWorld {
    std::string root, media, user;
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;
    // Stays false unless both the database and the player were made. In that case the constructor
    // has returned before inserting any rows.
    bool created = false;

    ReportWorld(int cities, int vehicles) {
        setLogSink([](const std::string&) {});
        char pattern[] = "/tmp/vt_reports_XXXXXX";
        root = std::string(mkdtemp(pattern)) + "/";
        media = root + "media/";
        user = root + "Veltrano/";
        os::createFolders(media + "Maps/Bench/Scripts");
        os::createFolders(media + "General");
        os::createFolders(user + "SaveGames");
        os::createFolders(user + "Sites");
        // The reports get their own copy of the templates under user. copy_file takes regular
        // files only and throws otherwise, so the template folder must hold no subfolders.
        for (const auto& e : std::filesystem::directory_iterator(VT_SITES_TEMPLATES))
            std::filesystem::copy_file(e.path(), user + "Sites/" + e.path().filename().string());
        std::string script = "<CreateCityDB>";
        for (int id = 1; id <= cities; ++id)
            script += "<City><ID id=\"" + std::to_string(id) + "\"/><NAME name=\"C" + std::to_string(id) +
                      "\"/><COUNTRY nation=\"Land\"/><POPULATION pop=\"500000\"/><POPGROWTH pg=\"1.0\"/>"
                      "<CAPITA cap=\"3000\"/><ECOGROWTH ecog=\"1.0\"/><RESOURCES res=\"10\"/><GAS gastax=\"1\"/>"
                      "<INF infit=\"40\"/><SKILL ski=\"50\"/><WAGE empwage=\"20\"/><MNFBASE manub=\"30\"/>"
                      "<MANUGROWTH manug=\"1.0\"/><ALIGNMENT align=\"1\"/><GOVERN gov=\"1\"/><TAX taxrate=\"0.1\"/>"
                      "<FLAG flagfile=\"f.png\"/><PIC picture=\"p.png\"/><CORDS long=\"1\" lat=\"1\"/>"
                      "<REGION>1</REGION></City>";
        std::ofstream(media + "Maps/Bench/Scripts/Cities1900.xml") << script << "</CreateCityDB>";
        std::string ai = "<AINode>";
        // All rivals have their headquarters in city 1, so the world works with any number of
        // cities from one up, whatever the benchmark's arguments.
        for (int id = 1; id <= 20; ++id)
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
        std::ofstream(media + "General/AI.xml") << ai << "</AINode>";
        std::ofstream(media + "General/TurnEvents.xml") << "<Evts/>";
        std::ofstream(media + "General/Components.xml") << "<Components><NewCarType/></Components>";
        // The new game reads these too; empty files make a world without racing or reviews.
        std::ofstream(media + "General/RacingSeries.xml") << "<RacingSeries/>";
        std::ofstream(media + "General/EngineContracts.xml") << "<ContractingEngines/>";
        std::ofstream(media + "General/Reviews.xml") << "<ReviewText/>";
        services = std::make_unique<FolderServices>(media, user);
        services->addGroupFolder("General", media + "General");
        services->words = {{114, "${0}"}, {14178, "Vehicle sales"}, {14183, "Expenses"}, {621, "Monthly summary"}};
        MapInfo map;
        map.MapName = "Bench";
        map.Scripts = "Scripts";
        map.CityScriptChanges = {{1900, "Cities1900.xml"}};
        map.AIStartingOptions = {{"A20 AI.xml", AIStartOption{20, "AI.xml", ""}}};
        services->selectMap(&services->addMap(map));
        gd = std::make_unique<GameData>(services.get());
        // Seeded before createDB, so the random choices made while creating the game start from
        // the same point in each run.
        gd->random().seed(1);
        NewGameOptions options;
        // The && matters: the player is created only in a database that was made.
        created = gd->createDB("Bench", 1950, 1, options, true) &&
                  gd->playercreation("Pat", "Bench Motors", "l", 1, "A20 AI.xml");
        if (!created) return;
        gd->saveOnExit = false;
        // Moves the date to January 1951 without running a month, so the twelve months filled in
        // below are the year just past.
        gd->currentYear = 1951;
        gd->currentTurn = 1;
        auto& st = gd->statement();
        // One transaction holds the inserts up to COMMIT, so they are not committed one at a time,
        // which would slow the set-up.
        st.SqlStatement("BEGIN");
        // Car ids run from 5001, and company 0 marks them as the player's. The racing rows further
        // down name 5001 and 5002, so a world needs at least two vehicles.
        for (int v = 1; v <= vehicles; ++v)
            st.SqlStatement("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim) VALUES (" + std::to_string(5000 + v) +
                            ", 0, 'Model " + std::to_string(v) + "', 'GT')");
        // Months are numbered year * 12 + month, here 23413. The loops from now - 12 up to but not
        // including now cover 23401 (January 1950) to 23412 (December 1950).
        const int now = 1951 * 12 + 1;
        // The recursive query counts from 1 to cities, matching the ids in the city script, and is
        // crossed with the player's cars: 50 cities and 20 vehicles give 12,000 rows over the
        // year, 200 and 100 give 240,000. Sales run from 0 to 96 and are the same each month: car
        // 5001 sells 5001 % 97 = 54 in city 1, while city 97 and car 5044 sell none.
        for (int month = now - 12; month < now; ++month)
            st.SqlStatement("WITH RECURSIVE c(City_ID) AS (SELECT 1 UNION ALL SELECT City_ID + 1 FROM c WHERE City_ID < " +
                            std::to_string(cities) + ") INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, "
                            "Sales, UnitPrice) SELECT " + std::to_string(month) + ", c.City_ID, i.Car_ID, "
                            "(c.City_ID * i.Car_ID) % 97, 1500 FROM c, CarInfo i WHERE i.Company_ID = 0");
        // The month's working tables and the history of the pages beside the sales: a branch
        // and a marketing office in every city, a factory in every fifth, each vehicle built
        // where it sells, racing in two series.
        const std::string cityRange = "WITH RECURSIVE c(City_ID) AS (SELECT 1 UNION ALL SELECT City_ID + 1 FROM c "
                                      "WHERE City_ID < " + std::to_string(cities) + ") ";
        // Branch_ID is left to the database. The CarDistro insert below looks it up by city, so
        // the branches have to exist before it runs.
        st.SqlStatement(cityRange + "INSERT INTO BranchInfo (Company_ID, City_ID, Employees, Employee_Wage, Monthly_Cost, "
                        "Max_Dealer_Resources, Dealer_Resources) SELECT 0, City_ID, 20, 900, 5000, 10, 7 FROM c");
        st.SqlStatement(cityRange + "INSERT INTO Marketing (CompanyID, City, NewspaperBudget, TVBudget, Employees, Wages) "
                        "SELECT 0, City_ID, 1000, 3000, 2, 800 FROM c");
        // Cities 5, 10, 15 and so on get a factory: 10 of them among 50 cities, 40 among 200.
        st.SqlStatement(cityRange + "INSERT INTO FactoryInfo (Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, "
                        "Monthly_Cost, EquipWearVAL) SELECT 0, City_ID, 3, 4, 50000, 0.9 FROM c WHERE City_ID % 5 = 0");
        // Sold_This_Month uses the same formula as the sales history, so the current month
        // continues its figures. The inner join drops a city without a player's branch.
        st.SqlStatement(cityRange + "INSERT INTO CarDistro (Company_ID, City_ID, Car_ID, Branch_ID, Sold_This_Month, "
                        "SellPrice, Transport_Cost, Possible_Sales) SELECT 0, c.City_ID, i.Car_ID, b.Branch_ID, "
                        "(c.City_ID * i.Car_ID) % 97, 1500, 40, 3 FROM c, CarInfo i JOIN BranchInfo b ON "
                        "b.City_ID = c.City_ID AND b.Company_ID = 0 WHERE i.Company_ID = 0");
        // Each of the player's factories builds each vehicle, so the factories must be inserted
        // first. Those added above give 10 * 20 = 200 rows in the small world and 40 * 100 = 4,000
        // in the large one.
        st.SqlStatement("INSERT INTO CarManufactor (Company_ID, Factory_ID, City_ID, Car_ID, Lines, CurrentMonth_Build, "
                        "Reserve, Unit_Cost, Current_Employees, Wages, EngineContract, ChassisContract, GearboxContract, "
                        "Speed) SELECT 0, f.Factory_ID, f.City_ID, i.Car_ID, 1, 400, 30, 900, 40, 700, 0, 0, 0, 0.8 "
                        "FROM FactoryInfo f, CarInfo i WHERE f.Company_ID = 0 AND i.Company_ID = 0");
        // Copies the production lines just inserted into each past month, so it must follow them.
        // The constants repeat theirs, and the labour cost is 40 employees at 700, or 28,000.
        for (int month = now - 12; month < now; ++month)
            st.SqlStatement("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, "
                            "UnitCost, Cost_Labor, Cost_FactoryLines, Employees) SELECT " + std::to_string(month) +
                            ", City_ID, Car_ID, 400, 30, 900, 28000, 1200, 40 FROM CarManufactor WHERE Company_ID = 0");
        // RacingSeries.xml was written empty, so these are the series the budgets below refer to
        // by IndexID.
        st.SqlStatement("INSERT INTO Racing (IndexID, Name) VALUES (901, 'Cup'), (902, 'Rally')");
        st.SqlStatement("INSERT INTO RacingBudget (Series, CompID, Funding, Income, StartMonth, DeathMonth, CarID) "
                        "VALUES (901, 0, 120000, 30000, 1, 13, 5001), (902, 0, 60000, 9000, 3, 9, 5002)");
        // The transaction must be closed here, because BM_MonthEndReportFigures opens its own on
        // the same statement object and transactions do not nest.
        st.SqlStatement("COMMIT");
    }
    // The order counts: gd works on a plain pointer to services, so it goes first, and both are
    // gone before their folders are removed. The log sink comes last, so that anything logged
    // while closing stays silent.
    ~ReportWorld() {
        gd.reset();
        services.reset();
        os::removeFolderTree(root, true);
        setLogSink(nullptr);
    }
};

void BM_WriteReportSet(benchmark::State& state) {
    ReportWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!world.created) {
        state.SkipWithError("the report world was not created");
        return;
    }
    for (auto _ : state) world.gd->generateHTMLReport();
    // A set that wrote no city page or newspaper measured nothing.
    if (!std::ifstream(world.gd->reportFolder + "citySalesReport.html") ||
        !std::ifstream(world.gd->reportFolder + "newspaper.html"))
        state.SkipWithError("the report set was not written");
    state.counters["cities"] = static_cast<double>(state.range(0));
    state.counters["vehicles"] = static_cast<double>(state.range(1));
}
// The arguments are cities, then vehicles. City and vehicle pairs grow from 1,000 to 20,000, so a
// time that grows about twentyfold follows the pairs.
BENCHMARK(BM_WriteReportSet)->Args({50, 20})->Args({200, 100})->Unit(benchmark::kMillisecond);

// The month end's copies into the report history and breakdown tables, each month rolled
// back so every run copies the same month.
void BM_MonthEndReportFigures(benchmark::State& state) {
    ReportWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!world.created) {
        state.SkipWithError("the report world was not created");
        return;
    }
    auto& st = world.gd->statement();
    for (auto _ : state) {
        // The rollback restores the tables only as long as the two calls below write through this
        // connection and commit nothing themselves. Otherwise the history would grow with each
        // iteration and later runs would copy into fuller tables.
        st.SqlStatement("BEGIN");
        world.gd->historicalPlayerReportInfo();
        // The year and month repeat the date set in ReportWorld's constructor and have to change
        // with it.
        world.gd->etMonthlyBreakdown(1951, 1);
        // Undoing the rows is part of the measured time, and no commit is.
        st.SqlStatement("ROLLBACK");
    }
    state.counters["cities"] = static_cast<double>(state.range(0));
    state.counters["vehicles"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_MonthEndReportFigures)->Args({50, 20})->Args({200, 100})->Unit(benchmark::kMillisecond);

}  // namespace
