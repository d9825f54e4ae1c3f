/*
 * Builds a throwaway game on disk, fills it with a playable market and takes it down again. The
 * constructor lays out a temporary user folder, wires the shipped content through the folder
 * services and creates the game database on top of them. The two set-up methods then write
 * straight into that database: one replaces the rivals' cars, branches and production with made-up
 * rows, the other buys the player into the market through the game's own calls. stockTheMarket
 * empties FactoryInfo and puts nothing back, so the headquarters factory that givePlayerABusiness
 * looks for is gone after it. The destructor undoes the set-up in reverse.
 */
#include "turn/tests/DefaultWorld.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/MapList.h"
#include "os/Portability.h"
#include "turn/rivals/RivalsTurn.h"

namespace turn {

DefaultWorld::DefaultWorld(int startYear, unsigned seed, const std::string& saveName) {
    // The sink captures this, so it must not outlive the object; the old sink is kept for the
    // destructor to put back. While it is installed, lines that do not match are dropped, not
    // passed on to the old sink.
    previous_ = setLogSink([this](const std::string& line) {
        // rfind with position 0 tests the start of the line only, so the second form counts just
        // when the line opens with a newline and "Exception ".
        if (line.find("Exception Occured") != std::string::npos || line.rfind("\nException ", 0) == 0)
            errors.push_back(line);
    });
    // mkdtemp writes the unique name over the X's in place, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/vt_turn_XXXXXX";
    root_ = std::string(mkdtemp(pattern)) + "/";
    user_ = root_ + "Veltrano/";
    // Both folders must exist before the templates are copied, as copy_file does not create them.
    os::createFolders(user_ + "SaveGames");
    os::createFolders(user_ + "Sites");
    // The shipped page templates, so the month end writes its report pages as in a game.
    for (const auto& file : std::filesystem::directory_iterator(VT_SITES_TEMPLATES))
        std::filesystem::copy_file(file.path(), user_ + "Sites/" + file.path().filename().string());
    const std::string shipped = std::string(VT_CONTENT_SCRIPTS) + "/../";
    services_ = std::make_unique<FolderServices>(shipped, user_);
    services_->addGroupFolder("General", shipped + "Scripts");
    services_->addGroupFolder("General", shipped + "Text");
    // The callback gives the same region name for whatever number it is asked about.
    loadMapList(shipped + "Maps", [](int) { return std::string("Region"); }, maps_);
    services_->selectMap(&services_->addMap(maps_["VeltranoWorld"]));
    // GameData gets a plain pointer to the services, which therefore have to live longer than it
    // does.
    gd_ = std::make_unique<GameData>(services_.get());
    // Seeded before createDB, so that what the creation draws from this generator also follows
    // from the seed.
    gd_->random().seed(seed);
    // The rivals are given their years of trading as the game's start-up arranges.
    rivals::installEstablishment(*gd_);
    NewGameOptions options;
    // The && skips the player's creation when the database could not be made; created() is true
    // only if both succeeded.
    created_ = gd_->createDB(saveName, startYear, 1, options, true) &&
               gd_->playercreation("Pat", "Soak Motors", "l", 1, "A-1 VeltranoWorldRivals.xml");
}

// Saving on exit is switched off before the close, so the running game does not overwrite the file
// about to be loaded. loadDB reports success as 0; its message is discarded here.
bool DefaultWorld::load(const std::string& fileName) {
    gd_->saveOnExit = false;
    gd_->closeDBConnection(false);
    std::string message;
    return gd_->loadDB(fileName, message) == 0;
}

void DefaultWorld::stockTheMarket(int designs) {
    auto& st = gd_->statement();
    auto sql = [&](const std::string& s) { st.SqlStatement(s); };
    // Cleared first because the rows below use fixed ids counted from 1, which would otherwise
    // meet those already in the tables.
    for (const char* s : {"DELETE FROM CarTypes", "DELETE FROM BranchInfo", "DELETE FROM FactoryInfo",
                          "DELETE FROM CarInfo", "DELETE FROM CarDistro", "DELETE FROM CarManufactor",
                          "DELETE FROM ReserveStorage", "DELETE FROM ChassisInfo", "DELETE FROM EngineInfo",
                          "DELETE FROM GearboxInfo", "DELETE FROM Strike"})
        sql(s);
    sql("INSERT INTO CarTypes (IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, "
        "Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, WealthIndex, NApop, EUpop, "
        "SApop, AFpop, ASpop, AUpop) VALUES (1, 'Sedan', 0.5, 0.5, 0.3, 0.5, 0.5, 0.5, 0.2, 0.5, 3, 0.3, 0.3, 0.3, "
        "0.3, 0.3, 0.3), (2, 'Truck', 0.3, 0.5, 0.1, 0.3, 0.5, 0.7, 0.9, 0.7, 5, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2)");
    sql("INSERT OR IGNORE INTO FuelComponents (Name, PopularityValues) VALUES ('Petrol', 1)");
    // Parts of two years ago and vehicles of last year, whatever year the game is in.
    const std::string partsYear = std::to_string(gd_->getCurrentYear(true) - 2);
    // In a game that stands in 1950 the parts date from 1948 and the cars from 1949.
    const std::string carsYear = std::to_string(gd_->getCurrentYear(true) - 1);
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, YearBuilt, Status) VALUES (1, 0, 'F', " + partsYear +
        ", 1)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Rating_Smooth, yearbuilt, Fueltype, Status) VALUES "
        "(1, 0, 'E', 50, " + partsYear + ", 'Petrol', 1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, GearboxType, YearBuilt, Status) VALUES "
        "(1, 0, 'G', 'Manual', " + partsYear + ", 1)");
    // The highest id, not the number of cities: the branch loop steps through ids from 1 up to it.
    const int cities = static_cast<int>(gd_->readInt64("SELECT MAX(City_ID) FROM CitiesInfo", 0));
    std::vector<int> companies;
    // The fixed order gives each company the same branch and car ids on every run.
    for (db::Query q = gd_->query("SELECT ID FROM CompanyList WHERE ACTIVE = 1 ORDER BY ID"); q.next();)
        companies.push_back(q.integer(0));
    // One transaction around all the inserts, so SQLite does not commit each row by itself.
    sql("BEGIN");
    int carId = 0, branchId = 0;
    for (int company : companies) {
        const std::string c = std::to_string(company);
        // Companies with an even id take cities 1, 3, 5 and so on, those with an odd id 2, 4, 6,
        // so an even and an odd company never share a city.
        for (int city = 1 + company % 2; city <= cities; city += 2)
            sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Current_Max_Employees, "
                "Employee_Moral, Current_Dealer, Sales_Resources, Focus, MaxDistance) VALUES (" +
                std::to_string(++branchId) + ", " + c + ", " + std::to_string(city) + ", 10, 10, 90, 5, 0.5, 0.2, 5001)");
        for (int d = 0; d < designs; ++d) {
            // Ratings stay within 40 to 89 and differ between neighbouring cars: car 1 gets 47,
            // car 7 gets 89, car 8 wraps round to 46. The one number fills all ten rating columns.
            const std::string car = std::to_string(++carId), rating = std::to_string(40 + (carId * 7) % 50);
            const char* type = d % 2 ? "Truck" : "Sedan";
            sql("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Chassis_ID, Engine_ID, Gearbox_ID, "
                "CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, "
                "Rating_Power, Rating_Cargo, Rating_Quality, Rating_Dependability, Rating_Overall, Spec_TopSpeed, "
                "unitcost, VehicleImg, YearBuilt, Status, Completion_Time) VALUES (" + car + ", " + c + ", " + c +
                ", 'M" + car + "', 1, 1, 1, '" + type + "', " + rating + ", " + rating + ", " + rating + ", " + rating +
                ", " + rating + ", " + rating + ", " + rating + ", " + rating + ", " + rating + ", " + rating +
                ", 150, 1000, 1, " + carsYear + ", 1, 0)");
            // The modulo keeps the city within 1 to cities: with 10 cities, company 9 builds in
            // city 10 and company 10 in city 1.
            sql("INSERT INTO CarManufactor (Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
                "Gearbox_ID, Lines, Current_Employees, Max_Employees, CurrentMonth_Build, MaxMonth_Build, Unit_Cost, "
                "Wages, Moral, Reserve) VALUES (" + c + ", " + std::to_string(company % cities + 1) + ", " +
                std::to_string(company + 1) + ", " + car + ", 1, 1, 1, 1, 10, 10, 0, 100, 1000, 10, 90, 500)");
            // Selecting from BranchInfo puts the car on sale in each of the company's branches, so
            // the branches have to be inserted before this. The price rises with the design: 2500
            // for the first, 2800 for the fourth.
            sql("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, CarType, SellPrice, "
                "MaxDistance, RecycledSales) SELECT NULL, " + c + ", City_ID, Branch_ID, " + car + ", '" + type +
                "', " + std::to_string(2500 + 100 * d) + ", 5001, 0 FROM BranchInfo WHERE Company_ID = " + c);
        }
    }
    // The designs carry their sliders and every company advertises where it sells.
    sql("UPDATE CarInfo SET Scroll_InteriorStyle = 0.5, Scroll_InteriorInno = 0.5, Scroll_InteriorLux = 0.5, "
        "Scroll_InteriorComf = 0.5, Scroll_InteriorSafe = 0.5, Scroll_InteriorTech = 0.5, Scroll_MatMatQual = 0.5, "
        "Scroll_MatMatInterQual = 0.5, Scroll_MatPaintQual = 0.5, Scroll_MatManuTech = 0.5, Scroll_DesignStyle = 0.5, "
        "Scroll_DesignLux = 0.5, Scroll_DesignSafety = 0.5, Scroll_DesignCargo = 0.5, Scroll_DesignDepend = 0.5, "
        "Scroll_TestDemo = 0.5, Scroll_TestPerform = 0.5, Scroll_TestFuel = 0.5, Scroll_TestComf = 0.5, "
        "Scroll_TestUtil = 0.5, Scroll_TestReli = 0.5");
    sql("DELETE FROM Marketing");
    // One row per branch, taken from BranchInfo, so this too must follow the company loop.
    sql("INSERT INTO Marketing (CompanyID, City, Employees, MaxEmployes, Wages, Moral, NewspaperBudget, RadioBudget, "
        "NewspaperEfficency, RadioEfficency) SELECT Company_ID, City_ID, 3, 3, 10, 90, 1000, 1000, 0.5, 0.5 FROM "
        "BranchInfo");
    sql("COMMIT");
}

std::int64_t DefaultWorld::givePlayerABusiness() {
    GameData& gd = *gd_;
    // The highest overall rating wins and the lowest id settles a tie, which keeps the choice
    // repeatable.
    std::int64_t car = gd.readInt64("SELECT Car_ID FROM CarInfo WHERE Company_ID > 0 AND Status = 1 AND "
                                    "Completion_Time = 0 AND isRaceCar = 0 ORDER BY Rating_Overall DESC, Car_ID LIMIT 1",
                                    0);
    // Leaves before anything is written, so the caller can try again in a later month.
    if (car == 0) return 0;
    const int hq = static_cast<int>(gd.readInt64("SELECT HQ_ID FROM CompanyList WHERE ID = 0", 0));
    const std::int64_t factory =
        gd.readInt64("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = " + std::to_string(hq), 0);
    std::vector<std::string> cities;
    for (db::Query q = gd.query("SELECT City_ID FROM CitiesInfo WHERE City_ID <> ? ORDER BY City_POPULATION DESC, "
                                "City_ID LIMIT 4",
                                {hq});
         q.next();)
        cities.push_back(q.text(0));
    // The last check before the first write. From here on a -1 leaves the steps already done in
    // place, as nothing here rolls them back.
    if (factory == 0 || cities.size() < 4) return -1;
    // The headquarters' own factory and branch are the pattern for the new ones.
    std::int64_t value = 0, monthly = 0;
    float overall = 0, efficiency = 0, quality = 0, speed = 0;
    for (db::Query q = gd.query("SELECT Value, Monthly_Cost, OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL FROM "
                                "FactoryInfo WHERE Factory_ID = ?",
                                {static_cast<long long>(factory)});
         q.next();)
        value = q.int64(0), monthly = q.int64(1), overall = static_cast<float>(q.real(2)),
        efficiency = static_cast<float>(q.real(3)), quality = static_cast<float>(q.real(4)),
        speed = static_cast<float>(q.real(5));
    // The new factory goes to the first of the four cities, the most populous one besides the
    // headquarters'.
    if (!gd.insertNewFactory(0, cities[0], static_cast<std::uint64_t>(value), 0, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, overall,
                             efficiency, quality, speed, 1.0f, static_cast<std::uint64_t>(value),
                             static_cast<std::uint64_t>(monthly), gd.getCurrentTurn(true), gd.getCurrentYear(true), 3,
                             "Soak Works", 3))
        return -1;
    float ratio = 0, efficiencyOfSales = 0;
    int construction = 0, branchMonthly = 0, staff = 0;
    for (db::Query q = gd.query("SELECT Focus, Sales_Efficiency, Construction_Cost, Monthly_Cost, Max_Employees FROM "
                                "BranchInfo WHERE Company_ID = 0 AND City_ID = ?",
                                {hq});
         q.next();)
        ratio = static_cast<float>(q.real(0)), efficiencyOfSales = static_cast<float>(q.real(1)),
        construction = q.integer(2), branchMonthly = q.integer(3), staff = q.integer(4);
    // The headquarters branch's single Focus value serves for all five ratios. The first city that
    // fails ends the whole set-up.
    for (const std::string& city : cities)
        if (!gd.insertNewBranch(0, city, ratio, ratio, ratio, ratio, ratio, efficiencyOfSales, construction,
                                branchMonthly, 50, staff, staff))
            return -1;
    // The licence comes before the production line is set, which needs the design's parts and unit
    // cost read below.
    if (!gd.buyVehicleDesign(car, 0, false, false, 0, "Soak", "Soak Six")) return -1;
    int chassis = 0, engine = 0, gearbox = 0, manuReq = 0;
    std::int64_t unitCost = 0;
    for (db::Query q = gd.query("SELECT Chassis_ID, Engine_ID, Gearbox_ID, manureq, unitcost FROM CarInfo WHERE "
                                "Car_ID = ?",
                                {static_cast<long long>(car)});
         q.next();)
        chassis = q.integer(0), engine = q.integer(1), gearbox = q.integer(2), manuReq = q.integer(3),
        unitCost = q.int64(4);
    // As the Mega Manager sets a line up: staff and monthly amount asked for, hiring left to the month.
    gd.setFactoryCarProduction(0, hq, static_cast<int>(factory), static_cast<int>(car), chassis, engine, gearbox,
                               manuReq, 0, 200, 0, 100, unitCost, 0, 100, 2, 1.0f, false);
    // The lines are read back from the table to judge whether the set-up took. TOTAL gives 0 where
    // SUM would give NULL when no row matches, so a missing line simply fails the comparison.
    const bool onLines =
        gd.readInt64("SELECT TOTAL(Lines) FROM CarManufactor WHERE Company_ID = 0 AND Car_ID = " + std::to_string(car),
                      0) == 2;
    return onLines ? car : -1;
}

// The order matters: the game closes first, while its services and files still exist, then the
// folder is removed. The old log sink returns last, so errors logged during the closing still land
// in this object's list, which is alive until the body ends.
DefaultWorld::~DefaultWorld() {
    if (gd_) gd_->saveOnExit = false;
    gd_.reset();
    services_.reset();
    os::removeFolderTree(root_, true);
    setLogSink(previous_);
}

}  // namespace turn
