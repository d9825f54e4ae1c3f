/*
 * Builds a small but complete game installation in a temporary folder: map, city scripts, rivals,
 * events, components and news art, all written as text by SetUp. FolderServices is pointed at that
 * folder, and newGameData or makeGame then creates the GameData that column and value query. Since
 * SetUp leaves gd empty, one of those two has to run before any query. dumpFile and execOnFile
 * bypass gd and open a save file through SQLite directly. Log messages collect in one list that
 * logged searches.
 */
#include "data/testing/DataFixture.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "os/Portability.h"

namespace {

// Several values follow from the id, so rows can be told apart: id 2 gives resources 20, flag
// f2.png and longitude 2.5. Name and country are pasted in unescaped.
std::string city(int id, const std::string& name, const std::string& country, int region, const char* buyRate) {
    std::string c = "<City><ID id=\"" + std::to_string(id) + "\"/><NAME name=\"" + name + "\"/><COUNTRY nation=\"" +
                    country + "\"/><POPULATION pop=\"100000\"/><POPGROWTH pg=\"1.02\"/><CAPITA cap=\"500\"/>"
                    "<ECOGROWTH ecog=\"1.01\"/><RESOURCES res=\"" + std::to_string(10 * id) + "\"/>"
                    "<GAS gastax=\"30\"/><INF infit=\"40\"/><SKILL ski=\"50\"/><WAGE empwage=\"20\"/>"
                    "<MNFBASE manub=\"30\"/><MANUGROWTH manug=\"1.0\"/><ALIGNMENT align=\"1\"/><GOVERN gov=\"1\"/>"
                    "<TAX taxrate=\"1.1\"/><FLAG flagfile=\"f" + std::to_string(id) + ".png\"/><PIC picture=\"p.png\"/>"
                    "<CORDS long=\"" + std::to_string(id) + ".5\" lat=\"-3.25\"/><REGION>" + std::to_string(region) +
                    "</REGION>";
    // A null buyRate leaves the element out altogether, which differs from writing an empty or
    // zero rate.
    if (buyRate) c += std::string("<BUYRATE>") + buyRate + "</BUYRATE>";
    return c + "</City>";
}

// The head office is id % 3 + 1, so rivals 1, 2 and 3 sit in cities 2, 3 and 1, and each positive
// id lands on one of the three cities of the map. Nearly all ratings are -1; RnD at 20 and
// drivability at 0.5 are the fixed ones to test against.
std::string rival(int id, const std::string& name, const std::string& founded, const std::string& death) {
    return "<Company ID=\"" + std::to_string(id) + "\" Name=\"" + name + "\" Active=\"1\" OwnerID=\"" +
           std::to_string(id) + "\" HQ=\"" + std::to_string(id % 3 + 1) + "\" Founded=\"" + founded +
           "\" Death=\"" + death + "\" Logo=\"l.png\"><Funds OnHand=\"-1\" Credit=\"-1\" Loans=\"0\"/>"
           "<Skills Manufactoring=\"-1\" RnD=\"20\" Admin=\"-1\" Marketing=\"-1\" Dealers=\"-1\"/>"
           "<Design Engine=\"-1\" Chassis=\"-1\" Transmission=\"-1\" Body=\"-1\" Lux=\"-1\" safety=\"-1\"/>"
           "<Image GeneralGlobal=\"-1\" Quality=\"-1\" Racing=\"-1\" Work=\"-1\"/>"
           "<Behavior GenericDesigner=\"-1\" Rating_Performance=\"-1\" Rating_Drivability=\"0.5\" "
           "Rating_Luxury=\"-1\" Rating_Safety=\"-1\" Rating_Fuel=\"-1\" Rating_Power=\"-1\" Rating_Cargo=\"-1\" "
           "Rating_Dependability=\"-1\" DesignAggression=\"-1\" SellAggression=\"-1\" BuildAggression=\"-1\" "
           "MarketingAggression=\"-1\" CostAggression=\"-1\" QualityAggression=\"-1\" PriceAggression=\"-1\" "
           "ExpansionAggression=\"-1\" ClusterSpace=\"-1\" ExportDesigns=\"-1\" ImportDesigns=\"-1\"/></Company>";
}

// Each rating brings its own leading space, so the joined text can follow the type attribute
// directly. Types made here differ in name and wealth alone.
std::string carType(const std::string& name, int wealth) {
    std::string r;
    for (const char* rating : {"Performance", "Drivability", "Luxury", "Safety", "Fuel", "Power", "Cargo",
                               "Dependability"})
        r += std::string(" Rating_") + rating + "=\"0.5\"";
    return "<car type=\"" + name + "\"" + r + " pop=\"1\" aval=\"1\" wealth=\"" + std::to_string(wealth) +
           "\" age=\"2\" year=\"1900\" death=\"3000\" popNA=\"1\" popEU=\"1\" popSA=\"1\" popAF=\"1\" "
           "popAS=\"1\" popAU=\"1\" about=\"\" picture=\"\" cargo=\"0.5\" milFleet=\"0\" civFleet=\"0\" "
           "civ=\"1\" selectionIndex=\"0\"/>";
}

}  // namespace

void DataFixture::SetUp() {
    char pattern[] = "/tmp/vt_data_XXXXXX";
    root = std::string(mkdtemp(pattern)) + "/";
    media = root + "media/";
    user = root + "Veltrano/";
    std::string mapFolder = media + "Maps/Tiny/";
    // Folders come first because writeFile creates none: a stream on a path without its folder
    // writes nothing and reports nothing.
    os::createFolders(mapFolder + "Scripts");
    // Despite its ending this is a plain folder, as is Newspaper.zip; the art files are written
    // into them further down.
    os::createFolders(mapFolder + "News.zip");
    os::createFolders(media + "Newspaper/Newspaper.zip");
    os::createFolders(media + "General");
    os::createFolders(user + "SaveGames");
    os::createFolders(user + "Sites");

    // Both scripts list the same three ids. In 1900 just city 2 has a buy rate, in 1950 all three
    // do, so the two starts can be told apart. The apostrophe in city 1 must be doubled wherever a
    // test puts the name into SQL.
    writeFile(mapFolder + "Scripts/Cities1900.xml",
              "<CreateCityDB>" + city(1, "N'Djamena", "Chad", 2, nullptr) + city(2, "Oakton", "Westland", 1, "1.5") +
                  city(3, "Pine", "Westland", 3, nullptr) + "</CreateCityDB>");
    writeFile(mapFolder + "Scripts/Cities1950.xml",
              "<CreateCityDB>" + city(1, "N'Djamena", "Chad", 2, "2.0") + city(2, "Oakton", "Westland", 1, "2.5") +
                  city(3, "Pine", "Westland", 3, "1") + "</CreateCityDB>");
    writeFile(media + "General/AI_Tiny.xml", "<AINode>" + rival(1, "Bolt & Co", "1880", "1990") +
                                                 rival(2, "Acme Motors", "1890", "1995") +
                                                 rival(3, "Crest", "1920", "2000") + "</AINode>");
    // The events cover a year with an entry outside any turn, single turns, and a turn that
    // changes city 3 before city 2. The 1902 comment gives 500 and 501 in place of text, and the
    // word table below has entries under those numbers.
    writeFile(media + "General/TurnEvents.xml",
              "<Evts><year y=\"1899\"><turn t=\"1\"><GameEvts><vehiclepop selectedIndex=\"0\" pop=\"2\" popR1=\"1\" "
              "popR2=\"1\" popR3=\"1\" popR4=\"1\" popR5=\"1\" popR6=\"1\"/></GameEvts></turn></year>"
              "<year y=\"1900\"><GameEvts><interest global=\"1.07\"/></GameEvts>"
              "<turn t=\"1\"><GameEvts><office file=\"Office1900Winter.scene\"/></GameEvts></turn>"
              "<turn t=\"7\"><WorldEvts><cityChange id=\"3\" gov=\"0\"/><cityChange id=\"2\" Flag=\"new.png\" "
              "Nation=\"Eastland\"/></WorldEvts><NewsEvts><comment headline=\"Big news\" body=\"Body\" image=\"i\" "
              "type=\"1\"/></NewsEvts></turn></year>"
              "<year y=\"1901\"><turn t=\"1\"><GameEvts><buyrate rate=\"0.9\"/></GameEvts></turn></year>"
              "<year y=\"1902\"><turn t=\"1\"><GameEvts><gas rate=\"1.3\"/></GameEvts><NewsEvts><comment "
              "headline=\"500\" body=\"501\" image=\"\" type=\"2\" localization=\"1\" glow=\"1\"/></NewsEvts></turn>"
              "</year></Evts>");
    const std::string look = " picture=\"\" about=\"x\" popindex=\"0.5\"";
    // The chassis name contains a bar, the same mark dumpFile puts after each column, so a dumped
    // row with this name cannot be split on bars.
    writeFile(media + "General/Components.xml",
              "<Components><ChassisComponents><chassis type=\"Ladder\" name=\"Ladder|s\" year=\"1890\" "
              "death=\"1960\" str=\"1\" performance=\"1\" safety=\"1\" durability=\"1\" weight=\"1\" "
              "design=\"1\" manu=\"1\" cost=\"1\" skill=\"8\" selectionIndex=\"0\"" + look +
                  "/></ChassisComponents><SuspensionComponents/><DrivetrainComponents/><EngineComponents><fuel "
                  "type=\"Fuel\" name=\"Petrol\" year=\"1900\" death=\"2100\" cost=\"1\" designcost=\"1\" "
                  "design=\"1\" manu=\"1\" power=\"1\" fuel=\"1\" reliability=\"1\" weight=\"1\" finish=\"1\" "
                  "rpm=\"1\" smooth=\"1\" skill=\"1\" selectionIndex=\"1\"" + look +
                  "/></EngineComponents><GearboxComponents/><CarModels><car name=\"Body\" type=\"Car\" "
                  "model=\"m.mesh\" year=\"1900\" death=\"2000\" designreq=\"1\" pass=\"2\"/></CarModels>"
                  "<AccessoriesModels/><NewCarType>" +
                  carType("Sedan", 3) + carType("Truck", 7) + "</NewCarType></Components>");
    writeFile(media + "General/RacingSeries.xml",
              "<RacingSeries><series name=\"Cup\" id=\"1\" type=\"Open\" supply=\"1\" cartype=\"0\" "
              "ccrestrict=\"-1\" funding=\"1\" popularity=\"0.5\" country=\"World\" start=\"3\" end=\"9\" "
              "birth=\"1900\" death=\"3000\" tracks=\"5\" teams=\"5\" image=\"\" trophy=\"\" "
              "manuInvolve=\"1\"/></RacingSeries>");
    writeFile(media + "General/EngineContracts.xml",
              "<ContractingEngines><chassis for=\"Guild\" type=\"1\" military=\"0\" birth=\"1900\" "
              "death=\"1980\" weightModifier=\"1\" minLengthModifier=\"1\" maxLengthModifier=\"1\" "
              "minWidthModifier=\"1\" maxWidthModifier=\"1\"/></ContractingEngines>");
    writeFile(media + "General/Reviews.xml",
              "<ReviewText><Power><review minVal=\"0\" maxVal=\"100\" localization=\"0\">Strong</review></Power>"
              "</ReviewText>");
    writeFile(mapFolder + "News.zip/paper.css", "body{}");
    writeFile(media + "Newspaper/Newspaper.zip/front.html", "<html>news</html>");

    services = std::make_unique<FolderServices>(media, user);
    services->addGroupFolder("General", media + "General");
    // Tests that compare messages depend on these texts. 15342 and 32912 read the same, so the
    // text alone does not show which of them was used.
    services->words = {{2854, "Save version {0} is older than {1}"}, {2853, "Made in {0}"}, {22, "Mod {0} not {1}"},
                       {2956, "Map {0} missing"}, {2957, "Map version {0} not {1}"}, {2958, "No LD textures"}, {14601, "No company"},
                       {2954, "Database error"}, {105, "Peace in {0}"}, {106, "The war in {0} is over"},
                       {500, "Localised headline"}, {501, "Localised body"},
                       {15340, "Save version {0} is newer than {1}"}, {15341, "Damaged: {0}"},
                       {15342, "Not saved to {0}: {1}"}, {32906, "Read only"},
                       {32907, "Holds a {0}"}, {32908, "Left while written"}, {32909, "No room in {0}"},
                       {32910, "Not purged: {0}"}, {32911, "Sound, but no room in {0}"}, {32912, "Not saved to {0}: {1}"}};
    // The script names have to match the files written above, and the first option's key has to
    // match the one makeGame passes.
    MapInfo map;
    map.MapName = "Tiny";
    map.Version = "1.0";
    map.Scripts = "Scripts";
    map.NewsArt = "News.zip";
    map.CityScriptChanges = {{1900, "Cities1900.xml"}, {1950, "Cities1950.xml"}};
    map.AIStartingOptions = {{"A2 AI_Tiny.xml", AIStartOption{2, "AI_Tiny.xml", "Two rivals"}},
                             {"B-1 AI_Tiny.xml", AIStartOption{-1, "AI_Tiny.xml", "Script's own"}},
                             {"C0 AI_Tiny.xml", AIStartOption{0, "AI_Tiny.xml", "No rivals"}}};
    map.RegionNames = {"North", "South", "East", "Sunset", "Isles", "Outer"};
    // Takes the address of what addMap returns, not of the local map, which ends with SetUp.
    services->selectMap(&services->addMap(map));

    // Set last, so log starts without messages from the setup itself.
    setLogSink([this](const std::string& m) { log.push_back(m); });
}

void DataFixture::TearDown() {
    // gd goes first, while the services it points to, the sink and the folder are still there.
    gd.reset();
    setLogSink(nullptr);
    os::removeFolderTree(root, true);
}

// The old object is destroyed before the new one is built; assigning alone would let both exist
// for a moment. References from an earlier call are dead afterwards. The fixed seed makes random
// draws repeat from run to run.
GameData& DataFixture::newGameData() {
    gd.reset();
    gd = std::make_unique<GameData>(services.get());
    gd->random().seed(7);
    return *gd;
}

// Stops at the first step that fails and returns false; gd stays set, so a test can still inspect
// it.
bool DataFixture::makeGame(const std::string& saveName, int startYear, int difficulty, NewGameOptions options,
                           const std::string& company) {
    GameData& g = newGameData();
    if (!g.createDB(saveName, startYear, difficulty, options, true)) return false;
    return g.playercreation("Pat", company, "logo.png", 2, "A2 AI_Tiny.xml");
}

std::vector<std::string> DataFixture::column(const std::string& sql) {
    std::vector<std::string> out;
    auto& st = gd->statement();
    st.Prepare(sql);
    while (st.FetchRow()) out.push_back(st.GetColumnString(0));
    st.FreeQuery();
    return out;
}

std::string DataFixture::value(const std::string& sql) {
    auto rows = column(sql);
    return rows.empty() ? std::string("<none>") : rows.front();
}

// Reads through its own read-only connection, so it sees what is committed to the file, not what
// gd still holds in an open transaction. Rows come in rowid order, which makes two dumps
// comparable with ==.
std::map<std::string, std::vector<std::string>> DataFixture::dumpFile(const std::string& path) {
    std::map<std::string, std::vector<std::string>> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const auto& t : tables) {
        sqlite3_prepare_v2(db, ("SELECT * FROM " + t + " ORDER BY rowid").c_str(), -1, &st, nullptr);
        // Indexing here creates the entry even for a table without rows, so empty tables show up
        // in the dump too.
        auto& rows = out[t];
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* v = sqlite3_column_text(st, i);
                // A row of 1, null and empty text becomes "1|NULL||". Types are lost: the number 1
                // and the text '1' look alike. The text is copied at once because SQLite may
                // release it on the next step.
                row += (v ? reinterpret_cast<const char*>(v) : "NULL") + std::string("|");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// The open flags do not include create, so a missing file fails the test instead of leaving a new
// empty database. A failed ASSERT leaves this function but not the calling test.
void DataFixture::execOnFile(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before it is freed, and the connection closed before the check, since
    // a failing ASSERT returns at once.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message << " in " << sql;
}

// A missing file reads as empty text, just like an empty one.
std::string DataFixture::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void DataFixture::writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A case-sensitive search for part anywhere in a message.
bool DataFixture::logged(const std::string& part) const {
    for (const auto& m : log)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

void DataFixture::expectLogHeads(const std::vector<LoggedHead>& cases) {
    for (const LoggedHead& c : cases) {
        // Without clearing, a message from an earlier case could satisfy a later one. Whatever the
        // test had logged before is lost too.
        log.clear();
        c.call();
        EXPECT_TRUE(logged(c.head + "file: ")) << c.head;
    }
}
