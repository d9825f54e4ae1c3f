// Loading the components file and the contract customer script into a new save.
#include <fstream>
#include <map>
#include <sstream>

#include "data/catalogue/CatalogueSource.h"
#include "data/core/SavedRanges.h"
#include "data/testing/CatalogueFixture.h"

namespace {

// Every attribute any catalogue element reads; an element takes the ones of its kind.
const std::map<std::string, std::string> kAll = {
    {"type", "t"}, {"name", "n"}, {"year", "1940"}, {"death", "3000"}, {"picture", "p|.png"}, {"about", "a"},
    {"str", "1"}, {"performance", "1"}, {"safety", "1"}, {"durability", "1"}, {"weight", "1"}, {"design", "1"},
    {"manu", "1"}, {"cost", "1"}, {"skill", "8"}, {"popindex", "0.5"}, {"selectionIndex", "0"}, {"steering", "1"},
    {"braking", "1"}, {"comfort", "1"}, {"ridePerformance", "1"}, {"rideSteering", "1"}, {"carPerformance", "1"},
    {"duriblity", "1"}, {"engineWidth", "1"}, {"engineLength", "1"}, {"designcost", "1"}, {"reliability", "1"},
    {"finish", "1"}, {"width", "1"}, {"length", "1"}, {"possiblecyl", "4"}, {"possiblefuel", "Petrol"},
    {"possibleinduction", "Carb"}, {"layoutpower", "1"}, {"layoutfuel", "1"}, {"smooth", "1"}, {"valve", "1"},
    {"useDisplacement", "1"}, {"layoutCylinderLengthArrangment", "1"}, {"cylcost", "1"}, {"power", "1"},
    {"fuel", "1"}, {"numbercyl", "4"}, {"rpm", "1"}, {"limit", "1"}, {"size", "1"}, {"shift", "M"},
    {"possiblegears", "3 Speed"}, {"possibleaddons", "None"}, {"complex", "1"}, {"costs", "1"},
    {"designcosts", "1"}, {"gears", "3"}, {"model", "m.mesh"}, {"designreq", "1"}, {"pass", "2"},
    {"image", "i.png"}, {"height", "7"}, {"autoMirror", "1"}, {"autoPaint", "1"}};

// An element with every attribute, some changed ("" value removes one).
std::string element(const std::string& tag, std::map<std::string, std::string> changes) {
    // Starts from the full set, so a test names just the attributes it cares about. A change may
    // also add a key that kAll lacks, such as localName or localParam.
    std::map<std::string, std::string> attributes = kAll;
    for (auto& [k, v] : changes) attributes[k] = v;
    std::string out = "<" + tag;
    // Attributes come out in name order, since the map is sorted, and values are written
    // unescaped: a quote, an ampersand or a less-than sign in a value would break the XML. An
    // emptied attribute is left out altogether, which is not the same to the parser as one present
    // without text.
    for (auto& [k, v] : attributes)
        if (!v.empty() || changes.count(k) == 0) out += " " + k + "=\"" + v + "\"";
    return out + "/>";
}

// Builds a vehicle type for the NewCarType section. It shares the tag name car with the body
// models of CarModels, so the enclosing section is what tells the two apart. Its defaults are
// complete, so a test can remove one attribute and know that this one caused the refusal.
std::string carType(const std::string& name, std::map<std::string, std::string> changes = {}) {
    std::map<std::string, std::string> a = {
        {"type", name}, {"Rating_Performance", "0.5"}, {"Rating_Drivability", "0.5"}, {"Rating_Luxury", "0.5"},
        {"Rating_Safety", "0.5"}, {"Rating_Fuel", "0.5"}, {"Rating_Power", "0.5"}, {"Rating_Cargo", "0.5"},
        {"Rating_Dependability", "0.5"}, {"size", "2"}, {"popNA", "0.5"}, {"popEU", "0.5"}, {"popSA", "0.5"},
        {"popAF", "0.5"}, {"popAS", "0.5"}, {"popAU", "0.5"}, {"pop", "0.5"}, {"aval", "1"}, {"wealth", "3"},
        {"age", "2"}, {"about", "A|b"}, {"picture", "p"}, {"year", "1900"}, {"death", "3000"}, {"cargo", "0.5"},
        {"milFleet", "0"}, {"civFleet", "1"}, {"civ", "1"}, {"selectionIndex", "7"}};
    // Removal erases the key here instead of filtering it on output as element() does; the
    // convention for the caller is the same.
    for (auto& [k, v] : changes) {
        if (v.empty()) a.erase(k);  // "" removes one
        else a[k] = v;
    }
    std::string out = "<car";
    for (auto& [k, v] : a) out += " " + k + "=\"" + v + "\"";
    return out + "/>";
}

// One valid series, used as the baseline racing file. Tests derive bad variants by replacing an
// attribute's exact text, such as funding="1" or teams="5", so each such text has to stay here
// once and in this spelling.
const char* kRacing =
    "<RacingSeries><series name=\"Cup\" id=\"1\" type=\"Open\" supply=\"1\" cartype=\"0\" ccrestrict=\"-1\" "
    "funding=\"1\" popularity=\"0.5\" country=\"World\" start=\"3\" end=\"9\" birth=\"1900\" death=\"3000\" "
    "tracks=\"5\" teams=\"5\" image=\"\" trophy=\"\" manuInvolve=\"1\"/></RacingSeries>";

// Binary mode keeps the bytes as they are, including line ends and a byte order mark. A path that
// cannot be opened raises no error here: nothing is copied and the result is an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fixture that gives each test a small word table and valid racing and contract files, so that a
// test has to write just the components file, or replace the one file it is about.
class ComponentsFile : public CatalogueFixture {
protected:
    // The base set-up has to run first, because the lines after it use the services and the
    // content folder that it prepares.
    void SetUp() override {
        CatalogueFixture::SetUp();
        // Localised texts by id. The entries cover the special cases the tests rely on: 10030
        // holds a bar that must turn into an apostrophe, and 22 is a single character of two bytes
        // in UTF-8. Ids such as 123 and 9999 are left out on purpose of the lookups, so they must
        // come back unchanged.
        services->words = {{10021, "Gasoil"}, {10030, "Vee|s"}, {12001, "Flat"}, {20, "Sedan"}, {21, "Coupe"},
                           {30, "Petrol"}, {31, "Diesel"}, {22, "\xC3\x89"}};
        // parseComponents() reads these two files as well as the components file, so without valid
        // ones every successful parse in the tests would fail.
        content("RacingSeries.xml", kRacing);
        content("EngineContracts.xml", "<ContractingEngines/>");
    }
    // Puts the three-byte UTF-8 byte order mark before the root, so each test that writes its file
    // through this helper also checks that the mark is accepted.
    void components(const std::string& body) { content("Components.xml", "\xEF\xBB\xBF<Components>" + body + "</Components>"); }
};

}  // namespace

// One parse fills the tables, then each query reads back one rule. The elements differ from the
// defaults just where a rule needs it, so an expected value can be traced to a single attribute.
TEST_F(ComponentsFile, FillsEachColumnFromItsAttributeInItsForm) {
    // Sections appear in the order in which the shared counter numbers them: the two chassis take
    // 0 and 1, the suspension 2. The possiblefuel list "10021/Diesel/123/" mixes an id with a
    // text, a plain text, an id without one and a trailing slash; possiblecyl adds an empty entry
    // and "1x000", which is no id.
    components("<ChassisComponents>" + element("chassis", {{"name", "Wood|s"}, {"skill", "8"}}) +
               element("chassis", {{"name", "10030"}, {"localName", "1"}, {"skill", "5"}, {"selectionIndex", "1"}}) +
               "</ChassisComponents><SuspensionComponents>" +
               element("suspension", {{"name", "Leaf"}, {"year", "1950"}, {"skill", "3"}}) +
               "</SuspensionComponents><DrivetrainComponents>" +
               element("drivetrain", {{"name", "Plain"}, {"localName", "2"}, {"death", "1950"}}) +
               "</DrivetrainComponents><EngineComponents>" +
               element("layout", {{"name", "Inline"}, {"localParam", "1"}, {"possiblefuel", "10021/Diesel/123/"},
                                  {"possiblecyl", "12001//9999/1x000"}}) +
               element("fuel", {{"name", "Petrol"}}) + element("valve", {{"name", "Side"}, {"power", ""}}) +
               "</EngineComponents><GearboxComponents>" +
               element("gearbox", {{"name", "Box|s"}, {"possiblegears", "A|B/C"}}) +
               "</GearboxComponents><CarModels>" + element("car", {{"name", "Body|s"}, {"type", "Van"}}) +
               "</CarModels><AccessoriesModels>" + element("access", {{"name", "Mirror"}, {"width", ""}}) +
               "</AccessoriesModels><NewCarType>" + carType("Sedan", {{"picture", "P|s"}}) + "</NewCarType>");
    // An assertion that stops the test, since after a failed parse every query below would fail
    // too and hide the cause.
    ASSERT_TRUE(gd->parseComponents());
    // Worked skills, with 1950 as the start year: a chassis of 1940 with skill 8 gives 8 - 10 x
    // 0.72 = 0.8, and one with skill 5 gives 5 - 7.2 = -2.2, held at 0.01. Absent attributes have
    // defaults: the valve without power stores 1, PopLink -1 and Turbine 0. The accessory without
    // a width stores 0 for its height too, although the element says 7. Models, accessories and
    // vehicle types do not use the component counter: they start at 0, 0 and 1.
    const std::pair<const char*, const char*> expected[] = {
        {"SELECT group_concat(IndexID) FROM (SELECT IndexID FROM ChassisFrameComponents ORDER BY IndexID)", "0,1"},
        {"SELECT IndexID FROM SuspensionComponents", "2"},  // the counter is shared across the tables
        {"SELECT Name FROM ChassisFrameComponents WHERE IndexID = 0", "Wood's"},
        {"SELECT Name FROM ChassisFrameComponents WHERE IndexID = 1", "Vee's"},  // localised, then mapped
        {"SELECT Picture FROM ChassisFrameComponents WHERE IndexID = 0", "p|.png"},  // as read
        {"SELECT Name FROM DrivetrainComponents", "Plain"},  // only localName 1 localises
        {"SELECT Engine_PossibleFuel FROM LayoutComponents", "Gasoil/Diesel/123"},
        {"SELECT Engine_PossibleCyl FROM LayoutComponents", "Flat/9999/1x000"},
        {"SELECT Turbine FROM LayoutComponents", "0"},
        {"SELECT PopLink FROM FuelComponents", "-1"},
        {"SELECT CAST(Valve_Power AS INTEGER) FROM ValveComponents", "1"},
        {"SELECT Name || ' ' || Gearbox_PossibleGears FROM GearboxComponents", "Box's A|B/C"},
        {"SELECT IndexID || ' ' || Name || ' ' || Type FROM CarModels", "0 Body's Van"},
        {"SELECT IndexID || ' ' || Width || ' ' || Height FROM AccessoryModels", "0 0 0"},
        {"SELECT IndexID || ' ' || CarType || ' ' || Weight || ' ' || Size || ' ' || About || ' ' || Picture || ' ' || "
         "Available FROM CarTypes",
         "1 Sedan 1.0 2.0 A'b P's true"},  // a vehicle type's picture is escaped like its name
        // Skill falls 0.72 a year on the market before the start year, never below 0.01.
        {"SELECT round(SkillReq, 4) FROM ChassisFrameComponents WHERE IndexID = 0", "0.8"},
        {"SELECT SkillReq FROM ChassisFrameComponents WHERE IndexID = 1", "0.01"},
        {"SELECT SkillReq FROM SuspensionComponents", "3.0"},  // introduced in the start year
        {"SELECT SkillReq FROM DrivetrainComponents", "8.0"},  // dies in the start year
        {"SELECT COUNT(*) FROM Racing", "1"},
    };
    // Values are compared as text, so "3.0" also checks that the column holds a real number. The
    // query is printed on failure because all rows share this line.
    for (const auto& [sql, want] : expected) EXPECT_EQ(value(sql), want) << sql;
}

// The chassis is given 1930 to 1960 and the model has the default 1940 to 3000; both must come out
// as 1000 to 3000, while the vehicle type keeps the years of its element.
TEST_F(ComponentsFile, NewGameOptionsOverrideYears) {
    components("<ChassisComponents>" + element("chassis", {{"year", "1930"}, {"death", "1960"}}) +
               "</ChassisComponents><CarModels>" + element("car", {}) + "</CarModels><NewCarType>" +
               carType("Sedan") + "</NewCarType>");
    // Both options have to be set before the parse, because the years are written to the tables as
    // the elements are read.
    gd->disableTechYears = true;
    gd->enableAllVehicleModels = true;
    ASSERT_TRUE(gd->parseComponents());
    EXPECT_EQ(value("SELECT Year || '-' || Death || ' ' || SkillReq FROM ChassisFrameComponents"), "1000-3000 0.01");
    EXPECT_EQ(value("SELECT Year || '-' || Death FROM CarModels"), "1000-3000");
    EXPECT_EQ(value("SELECT Year || '-' || Death FROM CarTypes"), "1900-3000");  // types keep their years
}

// Each case breaks one file at a different stage. Writing is not undone on failure, so the number
// of chassis rows left shows how far the parse came before it stopped.
TEST_F(ComponentsFile, BadFilesRefuseTheNewGameWithALogLine) {
    struct Case {
        const char* what;
        std::string components;
        std::string racing;
        const char* logLine;
        int chassis;  // rows written before the failure stay
    };
    // A valid section placed before the fault: its one row proves that the parse reached the later
    // section or file that is refused.
    const std::string chassis = "<ChassisComponents>" + element("chassis", {}) + "</ChassisComponents>";
    // The row counts follow from the reading order. Malformed XML stores nothing; in the second
    // case the first chassis is stored before the one without a cost is met; a bad vehicle type or
    // racing file comes after the chassis section, so its row is there.
    const Case cases[] = {
        {"malformed XML", "<ChassisComponents><chassis", kRacing, "gd parsecomponents", 0},
        {"missing attribute",
         "<ChassisComponents>" + element("chassis", {}) + element("chassis", {{"cost", ""}}) + "</ChassisComponents>",
         kRacing, "lacks the attribute \"cost\"", 1},
        {"vehicle type without availability", chassis + "<NewCarType>" + carType("Sedan", {{"aval", ""}}) + "</NewCarType>",
         kRacing, "lacks the attribute \"aval\"", 1},
        {"missing racing file root", chassis, "<Nothing/>", "parseRacingSeries", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows from the case before would otherwise be counted in this one. The log is cleared for
        // the same reason: a line left over could satisfy the check below.
        exec("DELETE FROM ChassisFrameComponents");
        log.clear();
        components(c.components);
        content("RacingSeries.xml", c.racing);
        EXPECT_FALSE(gd->parseComponents());
        EXPECT_TRUE(logged(c.logLine));
        // The contract customers are read last, so a fault in either of the other files must leave
        // their table empty.
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractCustomers"), "0");
        EXPECT_EQ(number("SELECT COUNT(*) FROM ChassisFrameComponents"), c.chassis);
        // Zero also for the type without availability: its row is not stored in part.
        EXPECT_EQ(number("SELECT COUNT(*) FROM CarTypes"), 0);
    }
    // An empty but valid components file, written here without a byte order mark, leaves the
    // absent contracts file as the sole reason to refuse.
    content("Components.xml", "<Components/>");
    std::remove((folder + "General/EngineContracts.xml").c_str());
    // The last case left a racing file with the wrong root, which would be refused before the
    // contracts file is reached.
    content("RacingSeries.xml", kRacing);
    EXPECT_FALSE(gd->parseComponents());  // a missing contracts file is refused, not a crash
    // The contracts file is still absent at this point, so the log line is checked as well: it
    // shows that the refusal is now about the components file.
    std::remove((folder + "General/Components.xml").c_str());
    log.clear();
    EXPECT_FALSE(gd->parseComponents());  // so is a missing components file
    EXPECT_TRUE(logged("the components file cannot be opened"));
}

// A number that is not finite, or beyond what the catalogue's rules carry, refuses the file
// it stands in, named with the element, attribute and value in the log and for the new
// game's message; the element's row is not stored, so no infinity is.
TEST_F(ComponentsFile, ANumberNoRuleCanCarryRefusesItsFile) {
    const std::string chassis = "<ChassisComponents>" + element("chassis", {}) + "</ChassisComponents>";
    // WEIGHT is a marker that contracts() replaces. Its capitals keep the search from matching the
    // attribute name weightModifier in front of it.
    const char* contractFile =
        "<ContractingEngines><chassis for=\"Guild\" type=\"1\" military=\"0\" birth=\"1900\" death=\"1980\" "
        "weightModifier=\"WEIGHT\" minLengthModifier=\"1\" maxLengthModifier=\"1\" minWidthModifier=\"1\" "
        "maxWidthModifier=\"1\"/></ContractingEngines>";
    // The three file bodies to write, the name of the one that must be refused and a part of the
    // reason, which has to appear both in the log and in refusedContentReason.
    struct Case {
        const char* what;
        std::string components, racing, contracts;
        const char* file;
        const char* reason;
    };
    // Swaps one attribute of the valid series. If kRacing no longer holds the searched text,
    // replace() throws out_of_range, so an outdated case fails instead of testing an unchanged
    // file.
    auto racing = [](const char* from, const char* to) {
        std::string r = kRacing;
        r.replace(r.find(from), std::string(from).size(), to);
        return r;
    };
    // The 6 is the length of the marker WEIGHT; the two have to change together.
    auto contracts = [&](const char* weight) {
        std::string c = contractFile;
        c.replace(c.find("WEIGHT"), 6, weight);
        return c;
    };
    // The values sit past different limits: 1e999 overflows a double, 1e39 fits a double but not a
    // float (about 3.4e38), 4294967296 is 2 to the 32nd, one more than 32 bits hold, and 2e17 is
    // finite but beyond the 1e17 that a save accepts. The text " 1e999 dollars" shows that the
    // leading number is judged, even with a space before it and words after it.
    const Case cases[] = {
        {"infinite skill", "<EngineComponents>" + element("induction", {{"name", "Blower"}, {"skill", "1e999"}}) +
                               "</EngineComponents>",
         kRacing, contracts("1"), "Components.xml", "\"skill\" of <induction> \"Blower\" is \"1e999\""},
        {"infinite design need", "<CarModels>" + element("car", {{"name", "Body"}, {"designreq", "1e999"}}) + "</CarModels>",
         kRacing, contracts("1"), "Components.xml", "\"designreq\" of <car> \"Body\" is \"1e999\""},
        {"a weight beyond what a save holds",
         "<EngineComponents>" + element("valve", {{"name", "Side"}, {"weight", "2e17"}}) + "</EngineComponents>",
         kRacing, contracts("1"), "Components.xml", "\"weight\" of <valve> \"Side\" is \"2e17\", not a number from -1e+17"},
        {"a text that begins with an infinite number",
         "<EngineComponents>" + element("valve", {{"name", "Side"}, {"cost", " 1e999 dollars"}}) + "</EngineComponents>",
         kRacing, contracts("1"), "Components.xml", "\"cost\" of <valve> \"Side\" is \" 1e999 dollars\""},
        {"a vehicle type's rating beyond a float", chassis + "<NewCarType>" + carType("Sedan", {{"Rating_Luxury", "1e39"}}) +
                                                       "</NewCarType>",
         kRacing, contracts("1"), "Components.xml", "\"Rating_Luxury\" of <car> \"Sedan\" is \"1e39\""},
        {"a wealth beyond 32 bits", chassis + "<NewCarType>" + carType("Sedan", {{"wealth", "4294967296"}}) + "</NewCarType>",
         kRacing, contracts("1"), "Components.xml", "\"wealth\" of <car> \"Sedan\" is \"4294967296\""},
        {"an infinite funding", chassis, racing("funding=\"1\"", "funding=\"1e999\""), contracts("1"),
         "RacingSeries.xml", "\"funding\" of <series> of the series \"Cup\" is \"1e999\""},
        {"teams beyond 32 bits", chassis, racing("teams=\"5\"", "teams=\"4294967296\""), contracts("1"),
         "RacingSeries.xml", "\"teams\" of <series>"},
        {"an infinite contract modifier", chassis, kRacing, contracts("1e39"), "EngineContracts.xml",
         "\"weightModifier\" of <chassis> of \"Guild\" is \"1e39\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Cleared so that the name checked below was set by this case and not by the one before.
        gd->refusedContentFile.clear();
        components(c.components);
        content("RacingSeries.xml", c.racing);
        content("EngineContracts.xml", c.contracts);
        EXPECT_FALSE(gd->parseComponents());
        EXPECT_TRUE(logged(c.reason));
        EXPECT_EQ(gd->refusedContentFile, c.file);
        EXPECT_NE(gd->refusedContentReason.find(c.reason), std::string::npos) << gd->refusedContentReason;
        // The refused element's row is none (a later file is not read at all).
        const std::string file = c.file;
        // Starts with the tables filled after the components, which must be empty when
        // Components.xml itself is refused. The list is then adjusted to how far the parse came.
        std::vector<const char*> empty = {"Racing", "ContractCustomers"};
        if (file == "Components.xml")
            empty.insert(empty.end(), {"InductionComponents", "ValveComponents", "CarModels", "CarTypes"});
        // The chassis row shows that the components were read and stored before the racing file
        // was refused.
        if (file == "RacingSeries.xml") {
            EXPECT_EQ(number("SELECT COUNT(*) FROM ChassisFrameComponents"), 1);
        }
        // By now the racing series has been stored, so Racing is no longer expected to be empty.
        if (file == "EngineContracts.xml") empty = {"ContractCustomers"};
        for (const char* table : empty) EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
        // These two tables can hold rows after a refusal in these cases. Left in place, they would
        // break the count of one chassis or the empty Racing table in a later case.
        for (const char* table : {"ChassisFrameComponents", "Racing"}) exec(std::string("DELETE FROM ") + table);
    }
}

// Values go in as the text they are written in and the columns' types make numbers of them as
// usual: a text that is no number stays a text, which the save's readers take as its leading
// number, and the save loads. Only a number past what a save holds is refused, since the
// save's load refuses it.
TEST_F(ComponentsFile, TextsAndLargeNumbersAreStoredAsWrittenAndTheSaveLoads) {
    // The weights of 1e17 and -1e17 lie exactly on the limits and must be accepted. The other
    // values are a number with a tail, a word, a lone space and a number between spaces.
    components("<EngineComponents>" +
               element("valve", {{"name", "Side"}, {"cost", "12abc"}, {"design", "abc"}, {"manu", " "},
                                 {"weight", "-1e17"}, {"size", " 7 "}}) +
               "</EngineComponents><NewCarType>" + carType("Sedan", {{"weight", "1e17"}, {"wealth", "3 stars"}}) +
               "</NewCarType>");
    ASSERT_TRUE(gd->parseComponents());
    // quote() puts quotation marks around texts alone, so it shows that '12abc' stayed a text. The
    // size " 7 " reads 7.0: SQLite ignores surrounding spaces when it converts a text to a
    // column's numeric type.
    EXPECT_EQ(value("SELECT quote(Valve_Cost) || ' ' || quote(Design) || ' ' || quote(Manu) || ' ' || "
                    "Valve_Weight || ' ' || Valve_Size FROM ValveComponents"),
              "'12abc' 'abc' ' ' -1.0e+17 7.0");
    // 99999998430674944 is the 32-bit float nearest to 1e17, so a vehicle type's weight passes
    // through a float, unlike the valve's weight. "3 stars" is likewise stored as its leading
    // number, 3.
    EXPECT_EQ(value("SELECT CAST(Weight AS INTEGER) || ' ' || WealthIndex FROM CarTypes"), "99999998430674944 3");
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Current_Year', 1950), ('Current_Turn', 1)");
    EXPECT_EQ(data::findValueTheGameCannotPlay(gd->database()), std::nullopt);
    // What the file would have put there unchecked: a save its own load refuses.
    exec("UPDATE ValveComponents SET Valve_Weight = '2e17'");
    const auto refused = data::findValueTheGameCannotPlay(gd->database());
    // Has to stop the test when nothing was refused, because the next line dereferences the
    // optional.
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("Valve_Weight"), std::string::npos) << *refused;
}

// One counter runs over all kinds, but it follows the kinds and not the file: the chassis stands
// first in the script and is number 3, after the engine and the car.
TEST_F(ComponentsFile, ContractCustomersAreNumberedAcrossKindsWithTheirLimits) {
    // No components are needed here; an empty root lets the parse go on to the contracts.
    components("");
    content("EngineContracts.xml",
            "<ContractingEngines>"
            "<chassis for=\"Guild\" type=\"1\" military=\"0\" birth=\"1900\" death=\"1980\" weightModifier=\"0.1\" "
            "minLengthModifier=\"1\" maxLengthModifier=\"1\" minWidthModifier=\"1\" maxWidthModifier=\"1.2345678\"/>"
            "<engine for=\"Navy|s\" type=\"4\" military=\"1\" birth=\"1905\" death=\"3000\" ccModifier=\"1\" "
            "weightModifier=\"1\" fuelModifier=\"1\" hpModifier=\"1\" widthModifier=\"1\" lengthModifier=\"1\" "
            "minTorqueModifier=\"1\" fuelLimit=\"30/31\" layoutLimit=\"0\" cylinderLimit=\"-1\" localizeFuel=\"1\" "
            "localizeLayout=\"1\" localizeCylinder=\"0\" unitNumbers=\"2\"/>"
            "<car for=\"20\" localName=\"1\" type=\"1\" military=\"0\" birth=\"1905\" death=\"3000\" ccModifier=\"1\" "
            "weightModifier=\"1\" fuelModifier=\"1\" hpModifier=\"1\" cargoSpecModifier=\"1\" latgModifier=\"1\" "
            "minTorqueModifier=\"1\" topSpeedModifier=\"1\" fuelLimit=\"-2\" vehicleTypeLimit=\"20/21\" "
            "localizeFuel=\"1\" localizeType=\"1\"/>"
            "<gearbox for=\"Farm\" type=\"1\" military=\"0\" birth=\"1920\" death=\"3000\" weightModifier=\"1\" "
            "typeLimit=\"Sliding\" gearLimit=\"-1\" localizeType=\"1\" localizeGear=\"1\"/>"
            "<gearbox for=\"Mill\" type=\"1\" military=\"0\" birth=\"1920\" death=\"3000\" weightModifier=\"1\" "
            "typeLimit=\"5\" gearLimit=\"22\" localizeType=\"0\" localizeGear=\"1\"/>"
            "</ContractingEngines>");
    ASSERT_TRUE(gd->parseComponents());
    EXPECT_EQ(column("SELECT IndexID || ' ' || Catagory || ' ' || Name FROM ContractCustomers ORDER BY IndexID"),
              (std::vector<std::string>{"1 Engine Navy's", "2 Car Sedan", "3 Chassis Guild", "4 Gearbox Farm",
                                        "5 Gearbox Mill"}));
    // The ids 30 and 31 become their words, and the list of fuels gets -2 added at its end. Layout
    // "0" and cylinder "-1" stay as written, the former although it asks for localisation. The
    // element has no unitPrice, which is stored as 1.
    EXPECT_EQ(value("SELECT fuelTypeLimit || ' ' || layoutTypeLimit || ' ' || cylinderTypeLimit || ' ' || UnitNumber || "
                    "' ' || UnitPrice FROM ContractCustomers WHERE IndexID = 1"),
              "Petrol/Diesel/-2 0 -1 2.0 1.0");
    // A fuel limit of -2 alone is left as it is, and the list of vehicle types gets no -2 at its
    // end, unlike the engine's fuels.
    EXPECT_EQ(value("SELECT fuelTypeLimit || ' ' || vehicleTypeLimit FROM ContractCustomers WHERE IndexID = 2"),
              "-2 Sedan/Coupe");
    // Localisation is switched on for both limits, yet "Sliding" is no id and -1 stands for
    // itself, so both are kept.
    EXPECT_EQ(value("SELECT gearboxTypeLimit || ' ' || gearboxGearsLimit FROM ContractCustomers WHERE IndexID = 4"),
              "Sliding -1");
    // A list of one character keeps its slash, however many bytes the character takes.
    EXPECT_EQ(value("SELECT gearboxTypeLimit || ' ' || gearboxGearsLimit FROM ContractCustomers WHERE IndexID = 5"),
              "5 \xC3\x89/");
    // Modifiers are stored with six decimals, rounded: 1.2345678 becomes 1.234568, while 0.1 gets
    // no trailing zeros.
    EXPECT_EQ(value("SELECT WeightMOD || ' ' || chassisMaxWidthMOD FROM ContractCustomers WHERE IndexID = 3"),
              "0.1 1.234568");
}

// A number of the script is its leading decimal number (0 when there is none) and is stored
// whatever its size, as long as a save holds it; one past that, or past the 32 bits of a
// whole number's field, refuses the file, and the customers written before it stay.
TEST_F(ComponentsFile, ContractNumbersAreTheirLeadingDecimalNumberWithinWhatASaveHolds) {
    components("");
    // Builds a valid chassis customer with one attribute set. Assigning through the map either
    // replaces a default, as for birth, or adds an attribute the defaults lack, as for unitPrice.
    auto chassis = [](const char* name, const std::string& attribute, const std::string& text) {
        std::map<std::string, std::string> a = {{"for", name}, {"type", "1"}, {"military", "0"}, {"birth", "1900"},
                                                {"death", "1980"}, {"weightModifier", "1"}, {"minLengthModifier", "1"},
                                                {"maxLengthModifier", "1"}, {"minWidthModifier", "1"},
                                                {"maxWidthModifier", "1"}};
        a[attribute] = text;
        std::string out = "<chassis";
        for (auto& [k, v] : a) out += " " + k + "=\"" + v + "\"";
        return out + "/>";
    };
    // The column is an SQL expression, not just a name, so that each case can choose the format in
    // which its stored number is compared.
    struct Case {
        const char *attribute, *text, *column;
        const char* stored;  // null: refused
    };
    // "inf" and "nan" begin with no digit and give 0; "0x10" gives 0 because the decimal number
    // ends before the x; " 12.5abc" gives 12.5. The birth year 2000000 shows that a size that
    // makes no sense as a year is still stored, while 4294967296 no longer fits in 32 bits.
    const Case cases[] = {
        {"unitPrice", "2500000", "printf('%.6f', UnitPrice)", "2500000.000000"},
        {"unitPrice", "1e17", "CAST(UnitPrice AS INTEGER)", "99999998430674944"},  // as its 32-bit real
        {"weightModifier", "inf", "printf('%.6f', WeightMOD)", "0.000000"},
        {"weightModifier", "nan", "printf('%.6f', WeightMOD)", "0.000000"},
        {"weightModifier", "0x10", "printf('%.6f', WeightMOD)", "0.000000"},
        {"weightModifier", " 12.5abc", "printf('%.6f', WeightMOD)", "12.500000"},
        {"birth", "2000000", "Birth", "2000000"},
        {"unitPrice", "2e17", "UnitPrice", nullptr},
        {"birth", "4294967296", "Birth", nullptr},
    };
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Current_Year', 1950), ('Current_Turn', 1)");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=\"" + c.text + "\"");
        // Each pass parses all files again, so the rows of the pass before have to go: the checks
        // below expect one Works, or Guild alone.
        for (const char* table : {"Racing", "ContractCustomers"}) exec(std::string("DELETE FROM ") + table);
        log.clear();
        gd->refusedContentFile.clear();
        // Guild is always valid and stands first. When Works is refused, the row of Guild shows
        // that customers already written are kept.
        content("EngineContracts.xml", "<ContractingEngines>" + chassis("Guild", "type", "1") +
                                           chassis("Works", c.attribute, c.text) + "</ContractingEngines>");
        if (!c.stored) {
            EXPECT_FALSE(gd->parseComponents());
            // The closing quotation mark is left off, so this is the start of the reason and does
            // not depend on the wording after the value.
            const std::string reason = std::string("\"") + c.attribute + "\" of <chassis> of \"Works\" is \"" + c.text;
            EXPECT_TRUE(logged(reason));
            EXPECT_EQ(gd->refusedContentFile, "EngineContracts.xml");
            EXPECT_EQ(column("SELECT Name FROM ContractCustomers"), std::vector<std::string>{"Guild"});
            continue;
        }
        ASSERT_TRUE(gd->parseComponents());
        EXPECT_EQ(value(std::string("SELECT ") + c.column + " FROM ContractCustomers WHERE Name = 'Works'"), c.stored);
        // Ties the two checks together: whatever the parser accepts must also pass the check made
        // when a save is loaded.
        EXPECT_EQ(data::findValueTheGameCannotPlay(gd->database()), std::nullopt);
    }
}

// Runs the real content scripts instead of the fixture's small ones, so a shipped file that breaks
// a rule of the parser fails here.
TEST_F(ComponentsFile, TheDefaultWorldLoadsWhole) {
    for (const char* file : {"Components.xml", "RacingSeries.xml", "EngineContracts.xml"})
        content(file, readFile(std::string(VT_CONTENT_SCRIPTS) + "/" + file));
    // Set before the parse, which uses the year to adjust the skill of components already on the
    // market.
    gd->currentYear = 1900;
    ASSERT_TRUE(gd->parseComponents());
    for (const char* table : {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                              "LayoutComponents", "CylinderComponents", "FuelComponents", "ValveComponents",
                              "InductionComponents", "GearboxComponents", "GearsComponents", "AddonsComponents",
                              "CarModels", "AccessoryModels", "CarTypes", "Racing", "ContractCustomers"})
        EXPECT_GT(number(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    // One counter numbers every component row.
    EXPECT_EQ(value("SELECT COUNT(DISTINCT IndexID) = COUNT(*) FROM (SELECT IndexID FROM ChassisFrameComponents UNION "
                    "ALL SELECT IndexID FROM GearsComponents UNION ALL SELECT IndexID FROM AddonsComponents)"),
              "1");
    // The mod tools write aval="True": every shipped vehicle type is available.
    EXPECT_EQ(number("SELECT COUNT(*) FROM CarTypes WHERE Available != 'true'"), 0);
}

// The game's catalogue and the stand-alone designer read a catalogue file from the mod
// only when the active mod replaces it by name.
TEST(CatalogueSource, TheActiveModsReplacementOnlyWhenItNamesOne) {
    // The two flags and the replacement's file name are the input; group and read are the expected
    // resource group and file.
    struct Case {
        bool active, replaces;
        std::string file, group, read;
    };
    // Just the first row, with an active mod that replaces the file and names it, reads from the
    // mod. In the others the group and the file fall back together, so a mod's file name is never
    // looked up in the General group.
    for (const Case& c : std::vector<Case>{{true, true, "MyParts.xml", "Mod", "MyParts.xml"},
                                           {false, true, "MyParts.xml", "General", "Components.xml"},
                                           {true, false, "MyParts.xml", "General", "Components.xml"},
                                           {true, true, "", "General", "Components.xml"}}) {
        const CatalogueSource source = catalogueSource(c.active, c.replaces, c.file, "Components.xml");
        EXPECT_EQ(source.group, c.group) << c.active << c.replaces << c.file;
        EXPECT_EQ(source.file, c.read) << c.active << c.replaces << c.file;
    }
    // The mark is removed in place: the three bytes go and the text after them stays unchanged.
    std::string text = "\xEF\xBB\xBF<Components/>";
    dropByteOrderMark(text);
    EXPECT_EQ(text, "<Components/>");
}
