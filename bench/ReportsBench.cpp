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

struct ReportWorld {
    std::string root, media, user;
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;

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
        for (int id = 1; id <= 20; ++id)
            ai += "<Company ID=\"" + std::to_string(id) + "\" Name=\"R" + std::to_string(id) +
                  "\" Active=\"1\" OwnerID=\"" + std::to_string(id) + "\" HQ=\"1\" Founded=\"1900\" Death=\"2100\" "
                  "Logo=\"l\"><Funds OnHand=\"-1\" Credit=\"-1\" Loans=\"0\"/><Skills Manufactoring=\"-1\" RnD=\"-1\" "
                  "Admin=\"-1\" Marketing=\"-1\" Dealers=\"-1\"/><Design Engine=\"-1\" Chassis=\"-1\" "
                  "Transmission=\"-1\" Body=\"-1\" Lux=\"-1\" safety=\"-1\"/><Image GeneralGlobal=\"-1\" "
                  "Quality=\"-1\" Racing=\"-1\" Work=\"-1\"/></Company>";
        std::ofstream(media + "General/AI.xml") << ai << "</AINode>";
        std::ofstream(media + "General/TurnEvents.xml") << "<Evts/>";
        std::ofstream(media + "General/Components.xml") << "<Components><NewCarType/></Components>";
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
        gd->random().seed(1);
        NewGameOptions options;
        gd->createDB("Bench", 1950, 1, options, true);
        gd->playercreation("Pat", "Bench Motors", "l", 1, "A20 AI.xml");
        gd->saveOnExit = false;
        gd->currentYear = 1951;
        gd->currentTurn = 1;
        auto& st = gd->statement();
        st.SqlStatement("BEGIN");
        for (int v = 1; v <= vehicles; ++v)
            st.SqlStatement("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim) VALUES (" + std::to_string(5000 + v) +
                            ", 0, 'Model " + std::to_string(v) + "', 'GT')");
        const int now = 1951 * 12 + 1;
        for (int month = now - 12; month < now; ++month)
            st.SqlStatement("WITH RECURSIVE c(City_ID) AS (SELECT 1 UNION ALL SELECT City_ID + 1 FROM c WHERE City_ID < " +
                            std::to_string(cities) + ") INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, "
                            "Sales, UnitPrice) SELECT " + std::to_string(month) + ", c.City_ID, i.Car_ID, "
                            "(c.City_ID * i.Car_ID) % 97, 1500 FROM c, CarInfo i WHERE i.Company_ID = 0");
        st.SqlStatement("COMMIT");
    }
    ~ReportWorld() {
        gd.reset();
        services.reset();
        os::removeFolderTree(root, true);
        setLogSink(nullptr);
    }
};

void BM_WriteReportSet(benchmark::State& state) {
    ReportWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) world.gd->generateHTMLReport();
    state.counters["cities"] = static_cast<double>(state.range(0));
    state.counters["vehicles"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_WriteReportSet)->Args({50, 20})->Args({200, 100})->Unit(benchmark::kMillisecond);

}  // namespace
