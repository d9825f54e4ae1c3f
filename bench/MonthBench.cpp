// One month's market, production and shipping on a synthetic world with all rivals
// active, timed for growing numbers of cities and designs per company.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

constexpr int kRivals = 20;

struct MonthWorld {
    std::string root, media, user;
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;

    MonthWorld(int cities, int designs) {
        setLogSink([](const std::string&) {});
        char pattern[] = "/tmp/vt_month_XXXXXX";
        root = std::string(mkdtemp(pattern)) + "/";
        media = root + "media/";
        user = root + "Veltrano/";
        os::createFolders(media + "Maps/Bench/Scripts");
        os::createFolders(media + "General");
        os::createFolders(user + "SaveGames");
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
        std::string ai = "<AINode>";
        for (int id = 1; id <= kRivals; ++id)
            ai += "<Company ID=\"" + std::to_string(id) + "\" Name=\"R" + std::to_string(id) +
                  "\" Active=\"1\" OwnerID=\"" + std::to_string(id) + "\" HQ=\"1\" Founded=\"1900\" Death=\"2100\" "
                  "Logo=\"l\"><Funds OnHand=\"-1\" Credit=\"-1\" Loans=\"0\"/><Skills Manufactoring=\"-1\" RnD=\"-1\" "
                  "Admin=\"-1\" Marketing=\"-1\" Dealers=\"-1\"/><Design Engine=\"-1\" Chassis=\"-1\" "
                  "Transmission=\"-1\" Body=\"-1\" Lux=\"-1\" safety=\"-1\"/><Image GeneralGlobal=\"-1\" "
                  "Quality=\"-1\" Racing=\"-1\" Work=\"-1\"/></Company>";
        write(media + "General/AI.xml", ai + "</AINode>");
        write(media + "General/TurnEvents.xml", "<Evts/>");
        write(media + "General/Components.xml", "<Components><NewCarType/></Components>");
        services = std::make_unique<FolderServices>(media, user);
        services->addGroupFolder("General", media + "General");
        MapInfo map;
        map.MapName = "Bench";
        map.Scripts = "Scripts";
        map.CityScriptChanges = {{1900, "Cities1900.xml"}};
        map.AIStartingOptions = {{"A20 AI.xml", AIStartOption{kRivals, "AI.xml", ""}}};
        services->selectMap(&services->addMap(map));
        gd = std::make_unique<GameData>(services.get());
        gd->random().seed(1);
        NewGameOptions options;
        gd->createDB("Bench", 1950, 1, options, true);
        gd->playercreation("Pat", "Bench Motors", "l", 1, "A20 AI.xml");
        gd->saveOnExit = false;
        gd->currentYear = 1950;
        gd->currentTurn = 6;
        populate(cities, designs);
    }
    ~MonthWorld() {
        gd.reset();
        services.reset();
        os::removeFolderTree(root, true);
        setLogSink(nullptr);
    }
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    void sql(const std::string& s) { gd->statement().SqlStatement(s); }
    void sqlEach(std::initializer_list<const char*> statements) {
        for (const char* s : statements) sql(s);
    }

    // Every company offers all its designs in a branch in every second city and builds
    // each design on one line with stock.
    void populate(int cities, int designs) {
        sqlEach({"DELETE FROM CarTypes", "DELETE FROM BranchInfo", "DELETE FROM FactoryInfo", "DELETE FROM CarInfo",
                 "DELETE FROM CarDistro", "DELETE FROM CarManufactor", "DELETE FROM ReserveStorage",
                 "DELETE FROM ChassisInfo", "DELETE FROM EngineInfo", "DELETE FROM GearboxInfo", "DELETE FROM Strike",
                 "UPDATE CompanyList SET ACTIVE = 1"});
        sql("INSERT INTO CarTypes (IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, "
            "Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, WealthIndex, NApop, EUpop, "
            "SApop, AFpop, ASpop, AUpop) VALUES (1, 'Sedan', 0.5, 0.5, 0.3, 0.5, 0.5, 0.5, 0.2, 0.5, 3, 0.3, 0.3, 0.3, "
            "0.3, 0.3, 0.3), (2, 'Truck', 0.3, 0.5, 0.1, 0.3, 0.5, 0.7, 0.9, 0.7, 5, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2)");
        sql("INSERT OR IGNORE INTO FuelComponents (Name, PopularityValues) VALUES ('Petrol', 1)");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, YearBuilt, Status) VALUES (1, 0, 'F', 1948, 1)");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Rating_Smooth, yearbuilt, Fueltype, Status) VALUES "
            "(1, 0, 'E', 50, 1948, 'Petrol', 1)");
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, GearboxType, YearBuilt, Status) VALUES "
            "(1, 0, 'G', 'Manual', 1948, 1)");
        for (int id = 0; id <= kRivals; ++id)
            sql("INSERT OR IGNORE INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, "
                "IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK) VALUES (" + std::to_string(id) + ", 'R" + std::to_string(id) +
                "', 1, " + std::to_string(id) + ", 1, 50, 50, 20, 50)");
        sql("BEGIN");
        int carId = 0, branchId = 0, offerId = 0;
        for (int company = 0; company <= kRivals; ++company) {
            std::string c = std::to_string(company);
            for (int city = 1 + company % 2; city <= cities; city += 2) {
                ++branchId;
                sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Current_Max_Employees, "
                    "Employee_Moral, Current_Dealer, Sales_Resources, Focus, MaxDistance) VALUES (" +
                    std::to_string(branchId) + ", " + c + ", " + std::to_string(city) + ", 10, 10, 90, 5, 0.5, 0.2, 5001)");
            }
            for (int d = 0; d < designs; ++d) {
                std::string car = std::to_string(++carId), rating = std::to_string(40 + (carId * 7) % 50);
                sql("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Chassis_ID, Engine_ID, Gearbox_ID, "
                    "CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, "
                    "Rating_Power, Rating_Cargo, Rating_Quality, Rating_Dependability, Rating_Overall, Spec_TopSpeed, "
                    "unitcost, VehicleImg, YearBuilt, Status, Completion_Time) VALUES (" + car + ", " + c + ", " + c +
                    ", 'M', 1, 1, 1, '" + (d % 2 ? "Truck" : "Sedan") + "', " + rating + ", " + rating + ", " + rating +
                    ", " + rating + ", " + rating + ", " + rating + ", " + rating + ", " + rating + ", " + rating + ", " +
                    rating + ", 150, 1000, 1, 1949, 1, 0)");
                sql("INSERT INTO CarManufactor (Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
                    "Gearbox_ID, Lines, Current_Employees, Max_Employees, CurrentMonth_Build, Unit_Cost, Wages, Moral, "
                    "Reserve) VALUES (" + c + ", " + std::to_string(company % cities + 1) + ", " + std::to_string(company + 1) +
                    ", " + car + ", 1, 1, 1, 1, 10, 10, 100, 1000, 10, 90, 500)");
                sql("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, CarType, SellPrice, "
                    "MaxDistance, RecycledSales) SELECT NULL, " + c + ", City_ID, Branch_ID, " + car + ", '" +
                    (d % 2 ? "Truck" : "Sedan") + "', " + std::to_string(2500 + 100 * d) +
                    ", 5001, 0 FROM BranchInfo WHERE Company_ID = " + c);
            }
        }
        sql("COMMIT");
        (void)offerId;
    }

    void month() {
        gd->etVehicleSales();
        std::vector<ProductionLineRecord> rivals, player;
        gd->getFactoryProductionLines(-3, rivals);
        gd->getFactoryProductionLines(0, player);
        for (auto& r : player) {
            r.monthBuild = 100;
            gd->buildPlayerCarsForMonth(r);
        }
        for (auto& r : rivals) gd->buildAICarsForMonth(100, r.indexId);
        gd->moveBuildToReserve();
        std::vector<CarDistroItem> list;
        gd->getCarsToBeShipped(list);
        gd->shipCarsToBranches(list);
        gd->aiProcessShipping();
    }
};

void MonthMarketProductionShipping(benchmark::State& state) {
    MonthWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        world.sql("UPDATE CarManufactor SET Reserve = 500");
        state.ResumeTiming();
        world.month();
    }
    state.counters["offers"] = static_cast<double>(
        world.gd->playerOfferSales.size() + world.gd->rivalOfferSales.size());
}
BENCHMARK(MonthMarketProductionShipping)
    ->Args({30, 3})
    ->Args({100, 3})
    ->Args({100, 10})
    ->Args({300, 10})
    ->Args({300, 30})
    ->Unit(benchmark::kMillisecond);

}  // namespace
