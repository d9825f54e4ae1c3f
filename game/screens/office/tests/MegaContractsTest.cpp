// The Mega Manager's contract pages over a small world of three contracts and seven
// factories: the window that gives a supply contract a factory line (which factories
// qualify, the figures of one, assigning, refusals), the overview with each contract's
// production, removing lines, ending a contract, the factory a vehicle contract draws
// from, and the limits of automatic production.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "FakeMegaData.h"
#include "OfficeFixture.h"
#include "core/TextFitting.h"
#include "gui/CheckBox.h"
#include "gui/Utf8.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaContracts.h"
#include "screens/office/OfficeTutorials.h"
#include "screens/office/MegaManager.h"

namespace {

const gui::ColourValue kLightRed{1.0f, 0.7f, 0.7f, 1.0f};

ContractListItem contract(int id, int type, int unit, const std::string& customer, const std::string& project) {
    ContractListItem c;
    c.grantedIndexID = id;
    c.RequestType = c.grantedRequestType = type;
    c.UnitID = unit;
    c.CustomerName = c.grantedCustomerName = customer;
    c.ProjectName = c.grantedProjectName = project;
    return c;
}

CarInfoStruct design(int id, const std::string& name, int year) {
    CarInfoStruct c;
    c.Car_ID = id;
    c.Name = name;
    c.Trim = "Velt";
    c.YearBuilt = year;
    return c;
}

// Contracts, by customer: 1 an engine (unit 50, needs 100 a month), 2 a fleet of car 7
// (30 a month), 3 a chassis (unit 60, needs 40 a month, built 40 a month in Brenton).
// Factories, by country then name; the headquarters stand in Norland.
class FakeContractsData : public office::MegaContractsData {
public:
    std::vector<std::string> calls;
    std::vector<ContractListItem> all;
    std::set<int> ended;
    std::map<int, std::int64_t> need{{50, 100}, {60, 40}}, built{{60, 40}};
    std::map<int, std::vector<std::pair<int, std::string>>> lines{{60, {{10, "40 units a month - Brenton, Norland"}}}};
    std::vector<office::AssignmentFactory> plants = {
        {10, "Brenton", "Norland", 3, 5, 0, false},  {30, "Ashford", "Norland", 0, -1, 0, false},
        {80, "Harlow", "Norland", 0, 2, -2, false},  {50, "Eastvale", "Norland", 4, 4, 0, false},
        {70, "Garth", "Norland", 0, 4, 0, true},     {40, "Dunmore", "Suden", 2, 4, -1, false},
        {60, "Fenwick", "Suden", 1, 4, 0, false}};
    std::map<int, int> lineAmount{{10, 120}, {60, 80}, {80, 50}};
    std::vector<office::VehicleFactory> fleetFactories;
    std::int64_t stock = 0;
    int pull = -1;
    bool terminates = true;
    // Automatic production.
    std::vector<CarInfoStruct> designs;
    std::vector<CarInfoStruct> limitedTo;
    int marque = 0, region = 0;

    FakeContractsData() {
        all = {contract(1, 2, 50, "Alder Motors", "Tractor engine (1930 programme) for the northern farms"),
               contract(2, 1, 7, "Birch Freight", "Delivery fleet"), contract(3, 6, 60, "Cedar Works", "Ladder frame")};
        all[1].UnitsMovedMonth = 30;
        all[1].UnitsMovedTotal = 100;
        all[1].UnitsNeeded = 90;
    }
    std::vector<ContractListItem> contracts() override {
        std::vector<ContractListItem> out;
        for (const auto& c : all)
            if (!ended.count(c.grantedIndexID)) out.push_back(c);
        return out;
    }
    std::vector<ContractListItem> componentContracts() override {
        std::vector<ContractListItem> out;
        for (const auto& c : contracts())
            if (c.RequestType >= 2) out.push_back(c);
        return out;
    }
    ContractListItem componentContract(int id) override {
        for (const auto& c : componentContracts())
            if (c.grantedIndexID == id) return c;
        return {};
    }
    std::string production(int, int unit, bool& covered) override {
        covered = built[unit] > need[unit];
        return "Built " + std::to_string(built[unit]) + " of " + std::to_string(need[unit]);
    }
    std::vector<office::AssignmentFactory> factories() override { return plants; }
    std::string homeCountry() override { return "Norland"; }
    office::ContractFactoryFigures factoryFigures(int city, int unit, int type) override {
        calls.push_back("factoryFigures(" + std::to_string(city) + "," + std::to_string(unit) + "," + std::to_string(type) + ")");
        office::ContractFactoryFigures f;
        for (const auto& p : plants)
            if (p.cityId == city) f.freeLines = p.maxLines - p.linesInUse;
        f.lineAmount = lineAmount[city];
        f.assigned = built[unit];
        f.needed = need[unit];
        f.remaining = 1500;
        f.shortfall = f.needed - f.assigned;
        if (city == 10) f.names = {"Ladder frame"};
        return f;
    }
    void assign(const ContractListItem& c, int city) override {
        calls.push_back("assign(" + std::to_string(c.grantedIndexID) + "," + std::to_string(city) + ")");
        built[c.UnitID] += lineAmount[city];
        lines[c.UnitID].emplace_back(city, std::to_string(lineAmount[city]) + " units a month");
        for (auto& p : plants)
            if (p.cityId == city) ++p.linesInUse;
    }
    std::vector<std::pair<int, std::string>> linesBuilding(int, int unit) override { return lines[unit]; }
    std::string designName(int, int unit) override { return unit == 50 ? "Sturdy Four" : "Strong Frame"; }
    std::string carName(int) override { return "1930 Velt Carrier"; }
    std::vector<office::VehicleFactory> vehicleFactories(int) override { return fleetFactories; }
    std::int64_t carStock(int) override { return stock; }
    int pullCity(int) override { return pull; }
    void setPullCity(int c, int city) override { calls.push_back("setPullCity(" + std::to_string(c) + "," + std::to_string(city) + ")"); }
    int factoryId(int city) override { return city + 1000; }
    std::int64_t contractLine(int factory, int unit, int kind) override {
        calls.push_back("contractLine(" + std::to_string(factory) + "," + std::to_string(unit) + "," + std::to_string(kind) + ")");
        return lineAt.count(factory) ? lineAt[factory] : 77;
    }
    std::map<int, std::int64_t> lineAt;  // a factory's contract line, by Factory_ID (else 77)
    void removeLine(int factory, std::int64_t line) override {
        calls.push_back("removeLine(" + std::to_string(factory) + "," + std::to_string(line) + ")");
    }
    bool terminate(const ContractListItem& c) override {
        calls.push_back("terminate(" + std::to_string(c.grantedIndexID) + ")");
        if (terminates) ended.insert(c.grantedIndexID);
        return terminates;
    }
    void logAction(const std::string& text) override { calls.push_back("log(" + text + ")"); }
    std::vector<CarInfoStruct> playerDesigns() override { return designs; }
    std::vector<CarInfoStruct> limits(int factory, int& m, int& r) override {
        calls.push_back("limits(" + std::to_string(factory) + ")");
        m = marque, r = region;
        return limitedTo;
    }
    std::vector<CarInfoStruct> limits(const std::vector<int>& factories, int& m, int& r) override {
        std::string ids;
        for (int f : factories) ids += (ids.empty() ? "" : ",") + std::to_string(f);
        calls.push_back("limits(" + ids + ")");
        m = marque, r = region;
        return limitedTo;
    }
    bool setLimits(const std::vector<int>& factories, int m, int r, const std::string& models) override {
        for (int factory : factories)
            calls.push_back("setLimits(" + std::to_string(factory) + "," + std::to_string(m) + "," + std::to_string(r) +
                            "," + models + ")");
        return !limitsRefused;
    }
    bool limitsRefused = false;
    std::string factoryCreator(int) override { return "Veltrano Works"; }
    std::set<std::string> finished;
    bool finishedTutorial(const std::string& key) override { return finished.count(key) > 0; }
    void setFinishedTutorial(const std::string& key) override { finished.insert(key); }
};

class ContractsOfficeData : public RecordingOfficeData {
public:
    FakeMegaData mm;
    FakeContractsData contracts;
    office::MegaManagerData* megaManagerData() override { return &mm; }
    office::MegaContractsData* megaContractsData() override { return &contracts; }
};

const char* const kOverview = "List_MM_Contracts_AssingOverview";

class MegaContractsFixture : public OfficeFixture {
protected:
    void enterMega() {
        ASSERT_TRUE(makeGame("Contracts", 1900, 1));
        screen = std::make_unique<office::OfficeScreen>(*fake, *gd, data);
        screen->enter();
        for (gui::Window* window : screen->sheet()->getWindows())
            if (window->getName() != "SidePanel") window->hide();
        screen->megaMenu();
        fake->sounds.clear();
    }
    // Tutorials on: the won contracts open the Mega Manager, the walk is taken and led through
    // the overview's first rows to its step 19003.
    void takeTheContractWalkTo19003() {
        fake->video.tutorials = true;
        fake->step = -1;
        enterMega();
        press("Button_ContractsNotAssigned_OpenMM");
        press("Button_MainTutorial_Start_Yes");
        press("Button_TutorialStuff_TutorialNormalGo");
        select(kOverview, 2);
        select(kOverview, 3);
    }
    FakeContractsData& cd() { return data.contracts; }
    std::vector<std::string> calls(const std::string& prefix = "") {
        std::vector<std::string> out;
        for (const auto& c : cd().calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        cd().calls.clear();
        return out;
    }
    std::vector<std::string> rows(const std::string& list) {
        std::vector<std::string> out;
        for (gui::ListItem* item : w<gui::List>(list).getItems()) out.push_back(item->getText());
        return out;
    }
    gui::ColourValue colour(const std::string& list, int row) {
        return w<gui::List>(list).getItem(row)->getTextSegments().at(0).colour;
    }
    std::string word(int id) { return fake->getWord(id); }
    std::string errorShown() { return shown("Win_Design_Error") ? textOf("Label_Win_Design_Error") : ""; }
    ContractsOfficeData data;
};

const char* const kContracts = "List_Assign_EngineContracting_UnassignedContracts";
const char* const kFactories = "List_Assign_EngineContracting_Factories";
const char* const kInfo = "List_Assign_EngineContracting_SelectFactoryInfo";

}  // namespace

TEST(MegaContractsFigures, ProjectNamesShortenAtABracketOrTo27AndKinds) {
    const std::string forty = "Tractor) engine for the northern farmland";  // ")" at 7
    struct Case {
        std::string name, shown;
    } cases[] = {
        {"Short name", "Short name"},
        {std::string(28, 'a'), std::string(28, 'a')},                   // 28: kept
        {std::string(29, 'a'), std::string(27, 'a') + " "},             // no ")": first 27
        {forty, "Tractor) "},                                           // cut after the ")"
        {std::string(27, 'b') + ")" + "cccc", std::string(27, 'b') + ") "},  // ")" at 27 still counts
        {std::string(28, 'b') + ")" + "cccc", std::string(27, 'b') + " "},   // at 28 it is too late
        // Letters, not bytes: 28 letters of 30 bytes stay whole; 29 keep 27 letters, the
        // accented ones unsplit, and a ")" after two of them still stands at 27.
        {std::string(25, 'a') + "\xC3\xA9\xC3\xA9" + "x", std::string(25, 'a') + "\xC3\xA9\xC3\xA9" + "x"},
        {std::string(25, 'a') + "\xC3\xA9\xC3\xA9" + "xy", std::string(25, 'a') + "\xC3\xA9\xC3\xA9" + " "},
        {"\xC3\xA9\xC3\xA9" + std::string(25, 'b') + ")" + "cc", "\xC3\xA9\xC3\xA9" + std::string(25, 'b') + ") "},
    };
    for (const Case& c : cases) EXPECT_EQ(office::shortProjectName(c.name), c.shown) << c.name;
    const int kinds[][2] = {{1, 1}, {2, 2}, {5, 2}, {6, 3}, {8, 3}, {7, 4}, {9, 4}, {0, 0}, {10, 0}};
    for (const auto& k : kinds) EXPECT_EQ(office::contractKind(k[0]), k[1]) << k[0];
}

// The overview's chosen component contract, the last one included, is the assignment window's choice.
TEST_F(MegaContractsFixture, TheOverviewsChosenContractIsTheAssignmentsChoice) {
    enterMega();
    press("Button_MM_AssignContracting");
    const struct {
        int overviewRow, contractRow;
    } rows[] = {{1, 0}, {3, 1}};  // Alder's engine, Cedar's chassis (the last overview row)
    for (const auto& r : rows) {
        select(kOverview, r.overviewRow);
        press("Button_MM_AddMore_ContractedComponent");
        const auto selection = w<gui::List>(kContracts).getSelection();
        ASSERT_EQ(selection.size(), 1u) << r.overviewRow;
        EXPECT_EQ(selection.front()->getIndex(), r.contractRow) << r.overviewRow;
        w<gui::Window>("Win_Assign_EngineContracting_Factory").hide();
    }
}

TEST_F(MegaContractsFixture, AssignmentWindowListsContractsAndOnlyFactoriesThatCanTakeALine) {
    enterMega();
    press("Button_MM_AddMore_ContractedComponent");
    ASSERT_TRUE(shown("Win_Assign_EngineContracting_Factory"));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Success"}));
    // Only component contracts; both red: the engine has no line, the chassis is built exactly as needed.
    EXPECT_EQ(rows(kContracts), (std::vector<std::string>{"Alder Motors-" + cd().all[0].ProjectName,
                                                          "Cedar Works-Ladder frame"}));
    EXPECT_EQ(colour(kContracts, 0), kLightRed);
    EXPECT_EQ(colour(kContracts, 1), kLightRed);
    // A long row keeps the player's font offset here: the list scrolls sideways.
    EXPECT_EQ(w<gui::List>(kContracts).getItem(0)->getTextSegments().at(0).font, fake->getFontName(2, 12));
    // Brenton and Fenwick have free lines; Harlow's hostile government is at home. Ashford is
    // being built, Eastvale is full, Garth makes munitions, Dunmore is hostile abroad (-1);
    // Fenwick's government of 0 abroad is not at war.
    EXPECT_EQ(rows(kFactories), (std::vector<std::string>{"Brenton, Norland", "Harlow, Norland", "Fenwick, Suden"}));
    EXPECT_EQ(textOf("Label_Win_Assign_EngineContracting_Factory"), fake->formatWord(3427, cd().all[0].ProjectName));
    // Brenton for the engine: 2 free lines, 120 a line, nothing built of 100 needed.
    EXPECT_EQ(rows(kInfo), (std::vector<std::string>{
                               word(461) + ":", fake->formatWord(3428, "2"), fake->formatWord(3467, "120"),
                               fake->formatWord(3429, "0"), fake->formatWord(3465, "100"), fake->formatWord(3466, "1,500"),
                               fake->formatWord(3468, "100"), "", word(3469), "Ladder frame"}));
    EXPECT_EQ(colour(kInfo, 6), kLightRed);
    // The lists' buttons are sized for 6, 6 and 15 of their rows (fewer rows than that take half the bar).
    auto share = [&](const char* list) { return w<gui::List>(list).getVScrollBar()->getButtonShare(); };
    EXPECT_FLOAT_EQ(share(kContracts), scrollButtonShare(6, 2));
    EXPECT_FLOAT_EQ(share(kFactories), scrollButtonShare(6, 3));
    EXPECT_FLOAT_EQ(share(kInfo), scrollButtonShare(15, 10));
    // The chassis in Fenwick: its row of the factory list names that city's figures.
    select(kContracts, 1);
    select(kFactories, 2);
    EXPECT_EQ(calls("factoryFigures").back(), "factoryFigures(60,60,6)");
    EXPECT_EQ(rows(kInfo)[1], fake->formatWord(3428, "3"));
    EXPECT_EQ(rows(kInfo)[6], fake->formatWord(3468, "0"));
    EXPECT_EQ(colour(kInfo, 6), gui::ColourValue::Green);
}

TEST_F(MegaContractsFixture, AssigningPutsALineInThatFactoryAndTheWindowShowsTheNewFigures) {
    enterMega();
    press("Button_MM_AddMore_ContractedComponent");
    select(kFactories, 2);  // Fenwick, 80 a line
    calls();
    press("Button_Assign_EngineContracting_Unassigned_Assign");
    EXPECT_EQ(calls("assign"), (std::vector<std::string>{"assign(1,60)"}));
    // Filled again: 80 of 100 is still short; Brenton's row is chosen again.
    EXPECT_EQ(colour(kContracts, 0), kLightRed);
    EXPECT_EQ(rows(kInfo)[3], fake->formatWord(3429, "80"));
    press("Button_Assign_EngineContracting_Unassigned_Assign");  // Brenton, 120 more
    EXPECT_EQ(calls("assign"), (std::vector<std::string>{"assign(1,10)"}));
    EXPECT_EQ(colour(kContracts, 0), gui::ColourValue::Green);
    EXPECT_EQ(rows(kInfo)[6], fake->formatWord(3468, "-100"));
    EXPECT_EQ(colour(kInfo, 6), gui::ColourValue::Green);
    // Brenton is full now (5 of 5): it leaves the list, and rows still name their own cities.
    EXPECT_EQ(rows(kFactories), (std::vector<std::string>{"Brenton, Norland", "Harlow, Norland", "Fenwick, Suden"}));
    cd().plants[0].linesInUse = 5;
    press("Button_MM_AddMore_ContractedComponent");
    EXPECT_EQ(rows(kFactories), (std::vector<std::string>{"Harlow, Norland", "Fenwick, Suden"}));
    select(kFactories, 1);
    press("Button_Assign_EngineContracting_Unassigned_Assign");
    EXPECT_EQ(calls("assign"), (std::vector<std::string>{"assign(1,60)"}));
}

// The assignment window's lists let their chosen row go on a second click; Assign then waits
// for a choice and says nothing, and the figures of the last choice stay.
TEST_F(MegaContractsFixture, ASecondClickInTheAssignmentWindowLeavesAssignWithNothingToDo) {
    enterMega();
    press("Button_MM_AddMore_ContractedComponent");
    const std::vector<std::string> figures = rows(kInfo);
    for (const char* list : {kContracts, kFactories}) {
        SCOPED_TRACE(list);
        press("Button_MM_AddMore_ContractedComponent");
        auto& l = w<gui::List>(list);
        ASSERT_EQ(l.getSelection().size(), 1u);
        l.onItemClicked(l.getSelection().front());
        EXPECT_TRUE(l.getSelection().empty());
        EXPECT_EQ(rows(kInfo), figures);
        calls();
        fake->sounds.clear();
        press("Button_Assign_EngineContracting_Unassigned_Assign");
        EXPECT_TRUE(calls("assign").empty());
        EXPECT_TRUE(fake->sounds.empty());
        EXPECT_FALSE(shown("Win_Design_Error"));
    }
}

// An assignment made while the branch page is on show leaves that page's vehicle list
// alone: a row picked afterwards is still the branch's vehicle, not one of the factory's.
TEST_F(MegaContractsFixture, AssigningFromTheBranchPageKeepsTheBranchsVehicleList) {
    FactoryModCarItem arrow, cove;
    arrow.carId = 7, arrow.name = "Arrow", arrow.carType = "Sedan";
    cove.carId = 9, cove.name = "Cove", cove.carType = "Coupe";
    data.mm.factoryCars = {arrow};
    data.mm.branchCars = {cove};
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_RightArrow");  // Brenton's branch
    select("List_MM_CarSelection_BranchCarSelection", 1);
    ASSERT_EQ(textOf("Label_MM_BranchSelected_VehicleTypeVal"), "Coupe");
    press("Button_MM_AddMore_ContractedComponent");
    select(kFactories, 2);
    calls();
    press("Button_Assign_EngineContracting_Unassigned_Assign");
    ASSERT_EQ(calls("assign"), (std::vector<std::string>{"assign(1,60)"}));
    select("List_MM_CarSelection_BranchCarSelection", 1);
    EXPECT_EQ(textOf("Label_MM_BranchSelected_VehicleTypeVal"), "Coupe");
}

// The contract pages' fixed buttons show their own words.
TEST_F(MegaContractsFixture, TheFixedButtonsShowTheirOwnWords) {
    enterMega();
    const struct {
        const char* widget;
        int word;
    } rows[] = {
        {"Button_FactoryAutoProduction_Add", 31011},
        {"Button_FactoryAutoProduction_Remove", 31012},
        {"Button_FactoryAutoProduction_Avalable_PageLeft", 29017},
        {"Button_FactoryAutoProduction_Avalable_PageRight", 29018},
    };
    for (const auto& r : rows) {
        ASSERT_FALSE(word(r.word).empty()) << r.word;
        EXPECT_EQ(textOf(r.widget), word(r.word)) << r.widget;
    }
}

TEST_F(MegaContractsFixture, AssignmentRefusesEndedContractsAndOpensNothingWithoutContractsOrFactories) {
    enterMega();
    press("Button_MM_AddMore_ContractedComponent");
    // The engine contract ends while the window stands open.
    cd().ended.insert(1);
    fake->sounds.clear();
    press("Button_Assign_EngineContracting_Unassigned_Assign");
    EXPECT_TRUE(calls("assign").empty());
    EXPECT_EQ(errorShown(), word(31013));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error"}));
    w<gui::Window>("Win_Design_Error").hide();
    w<gui::Window>("Win_Assign_EngineContracting_Factory").hide();
    // No factory can take a line: the error, and the window stays closed.
    for (auto& p : cd().plants) p.linesInUse = p.maxLines;
    press("Button_MM_AddMore_ContractedComponent");
    EXPECT_EQ(errorShown(), word(3432));
    EXPECT_FALSE(shown("Win_Assign_EngineContracting_Factory"));
    // No component contract at all.
    cd().ended.insert(3);
    press("Button_MM_AddMore_ContractedComponent");
    EXPECT_EQ(errorShown(), word(2949));
    EXPECT_FALSE(shown("Win_Assign_EngineContracting_Factory"));
}

TEST_F(MegaContractsFixture, OverviewColoursEachContractAndShowsItsProductionAndLines) {
    // The vehicle's engine is bought in: 350 in stock.
    cd().fleetFactories = {{10, "Brenton", "Norland", 12, -1, 350, -1}, {60, "Fenwick", "Suden", 10, -1, 350, -1}};
    cd().stock = 5;
    cd().pull = 60;
    enterMega();
    press("Button_MM_AssignContracting");
    ASSERT_TRUE(shown("Panel_MM_Contracts_AssingOverview"));
    EXPECT_FALSE(shown("Panel_MM_ModFactory"));
    auto pad = [](std::string t) { return t.size() < 30 ? t + std::string(30 - t.size(), ' ') : t; };
    EXPECT_EQ(rows(kOverview),
              (std::vector<std::string>{pad(word(3538)) + pad(word(14812)), pad("Tractor engine (1930 progra ") + pad("Sturdy Four"),
                                        pad("Delivery fleet") + pad("1930 Velt Carrier"),
                                        pad("Ladder frame") + pad("Strong Frame")}));
    // Fleet: 22 a month of capacity and 5 in stock are both below the quota of 30.
    EXPECT_EQ(colour(kOverview, 1), kLightRed);
    EXPECT_EQ(colour(kOverview, 2), kLightRed);
    EXPECT_EQ(colour(kOverview, 3), kLightRed);
    EXPECT_FLOAT_EQ(w<gui::List>(kOverview).getVScrollBar()->getButtonShare(), scrollButtonShare(15, 3));
    // Row 1 is chosen on opening: the engine's detail, without lines yet.
    EXPECT_TRUE(shown("Panel_MM_Contracts_AssingOverview_Engine"));
    EXPECT_EQ(textOf("Label_MM_Contracts_AssingOverview_EngineList"), "Built 0 of 100");
    EXPECT_TRUE(rows("List_Assign_MM_Contracts_AssingOverview_EnginesCurrentlyAssisned").empty());
    select(kOverview, 3);
    EXPECT_TRUE(shown("Panel_MM_Contracts_AssingOverview_Chassis"));
    EXPECT_FALSE(shown("Panel_MM_Contracts_AssingOverview_Engine"));
    EXPECT_EQ(rows("List_Assign_MM_Contracts_AssingOverview_ChassisCurrentlyAssisned"),
              (std::vector<std::string>{"40 units a month - Brenton, Norland"}));
    // The fleet: 90 ordered, 100 moved leaves 0; capacity 12 + 10; the pull is Fenwick (item 2).
    select(kOverview, 2);
    EXPECT_TRUE(shown("Panel_MM_Contracts_AssingOverview_Vehicles"));
    EXPECT_EQ(textOf("Label_MM_Contracts_AssingOverview_VehiclesList"),
              fake->formatWord(12388, "30") + "\n" + fake->formatWord(13819, "0") + "\n" +
                  fake->formatWord(13818, "22", "5") + "\n\n" + fake->formatWord(14806, "12", "Brenton, Norland") + "\n" +
                  fake->formatWord(14806, "10", "Fenwick, Suden") + "\n");
    EXPECT_EQ(textOf("Combo_MM_Contracts_AssingOverview_SetFactoryPull"), "Fenwick, Suden");
    EXPECT_EQ(textOf("Combo_MM_Contracts_AssingOverview_SetFactoryPull_IDs"), "60");
    // A light box with dark rows.
    auto& pull = w<gui::ComboBox>("Combo_MM_Contracts_AssingOverview_SetFactoryPull");
    EXPECT_EQ(pull.getSkinTypeName(), "Paper");
    for (gui::ListItem* item : pull.getItemList())
        EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour());
    EXPECT_EQ(textOf("Label_MM_FactorySelected_OutsourcedInv1"), fake->formatWord(12425, "350"));
    // The summary's height: its characters / 15 x 14 + 25, at the GUI scale; a city named
    // with letters of two bytes counts them once.
    auto summaryHeight = [&] {
        const size_t characters = gui::decodeUtf8(textOf("Label_MM_Contracts_AssingOverview_VehiclesList")).size();
        return static_cast<float>(characters / 15 * 14 + 25) * fake->guiScale();
    };
    EXPECT_FLOAT_EQ(w("Label_MM_Contracts_AssingOverview_VehiclesList").getHeight(), summaryHeight());
    cd().fleetFactories[1].name.clear();
    for (int i = 0; i < 15; ++i) cd().fleetFactories[1].name += "\xC3\x85";  // 15 letters of two bytes each
    select(kOverview, 1);
    select(kOverview, 2);
    EXPECT_FLOAT_EQ(w("Label_MM_Contracts_AssingOverview_VehiclesList").getHeight(), summaryHeight());
    cd().fleetFactories[1].name = "Fenwick";
    // Choosing "no factory" and applying stores -1; Brenton stores its city.
    calls();
    w<gui::ComboBox>("Combo_MM_Contracts_AssingOverview_SetFactoryPull").selectItem(0);
    press("Button_MM_Contracts_AssingOverview_Vehicle_ApplyFactoryPull");
    w<gui::ComboBox>("Combo_MM_Contracts_AssingOverview_SetFactoryPull").selectItem(1);
    press("Button_MM_Contracts_AssingOverview_Vehicle_ApplyFactoryPull");
    EXPECT_EQ(calls(), (std::vector<std::string>{"setPullCity(2,-1)", "setPullCity(2,10)"}));
    // Enough stock covers the quota: the row turns green at the next fill.
    cd().stock = 30;
    press("Button_MM_AssignContracting");
    EXPECT_EQ(colour(kOverview, 2), gui::ColourValue::Green);
    // So does a capacity of exactly the quota (12 + 18) with only 5 in stock.
    cd().stock = 5;
    cd().fleetFactories[1].maxMonth = 18;
    press("Button_MM_AssignContracting");
    EXPECT_EQ(colour(kOverview, 2), gui::ColourValue::Green);
    // No contract left: the error, and the page stays.
    for (int id : {1, 2, 3}) cd().ended.insert(id);
    press("Button_MM_AssignContracting");
    EXPECT_EQ(errorShown(), word(2949));
    EXPECT_TRUE(shown("Panel_MM_Contracts_AssingOverview"));
}

TEST_F(MegaContractsFixture, LinesAreRemovedFromTheOverviewOrTheFactoryPageAndContractsEnd) {
    enterMega();
    press("Button_MM_AssignContracting");
    select(kOverview, 3);
    // No line picked: "Error" and nothing removed.
    calls();
    fake->sounds.clear();
    press("Button_MM_Contracts_AssingOverview_Chassis_Remove_ContractedComponent");
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error"}));
    EXPECT_TRUE(calls().empty());
    select("List_Assign_MM_Contracts_AssingOverview_ChassisCurrentlyAssisned", 0);
    press("Button_MM_Contracts_AssingOverview_Chassis_Remove_ContractedComponent");
    EXPECT_EQ(calls(), (std::vector<std::string>{"contractLine(1010,60,2)", "removeLine(1010,77)", "log(" + word(17045) + ")"}));
    // The overview is rebuilt and its first contract chosen.
    EXPECT_EQ(w<gui::List>(kOverview).getSelection().front()->getIndex(), 1);

    // Ending the fleet contract: it leaves the overview and the bottom panel is refreshed.
    select(kOverview, 2);
    press("Button_MM_Contracts_AssingOverview_Vehicle_CancelContract");
    EXPECT_EQ(calls("terminate"), (std::vector<std::string>{"terminate(2)"}));
    EXPECT_EQ(rows(kOverview).size(), 3u);
    // A refused ending shows its error and plays no "Success".
    cd().terminates = false;
    select(kOverview, 1);
    fake->sounds.clear();
    press("Button_MM_Contracts_AssingOverview_Engine_CancelContract");
    EXPECT_EQ(errorShown(), word(31015));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error"}));
}

// A second click on the chosen contract keeps it chosen, so the detail's buttons still act on it.
TEST_F(MegaContractsFixture, ASecondClickKeepsTheChosenContract) {
    enterMega();
    press("Button_MM_AssignContracting");
    auto& overview = w<gui::List>(kOverview);
    overview.onItemClicked(overview.getItem(1));
    ASSERT_EQ(overview.getSelection().size(), 1u);
    EXPECT_EQ(overview.getSelection().front()->getIndex(), 1);
    calls();
    fake->sounds.clear();
    press("Button_MM_Contracts_AssingOverview_Engine_CancelContract");
    EXPECT_EQ(calls("terminate"), (std::vector<std::string>{"terminate(1)"}));
    EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Error"), 0);
}

// The branch page's list and offer panels stand beside the overview's place: opening the
// overview from the branch page hides them, or they would be drawn over its detail.
TEST_F(MegaContractsFixture, TheOverviewOpenedFromTheBranchPageHidesTheBranchPanels) {
    FactoryModCarItem cove;
    cove.carId = 9, cove.name = "Cove", cove.carType = "Coupe";
    data.mm.branchCars = {cove};
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_RightArrow");  // Brenton's branch
    ASSERT_TRUE(shown("Panel_MM_Branches"));
    ASSERT_TRUE(shown("Panel_MM_BranchOffer"));
    press("Button_MM_AssignContracting");
    EXPECT_TRUE(shown("Panel_MM_Contracts_AssingOverview"));
    EXPECT_FALSE(shown("Panel_MM_Branches"));
    EXPECT_FALSE(shown("Panel_MM_BranchOffer"));
}

TEST_F(MegaContractsFixture, TheFactoryPageRemovesOnlyAContractedPartsLineAndLogsEveryPress) {
    FactoryModCarItem part;
    part.name = "Sturdy Four";
    part.engineContract = true;
    part.engineId = 50;
    part.lineId = 31;
    FactoryModCarItem vehicle;
    vehicle.carId = 7;
    vehicle.name = "Carrier";
    vehicle.lineId = 12;
    data.mm.factoryCars = {vehicle, part};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton, factory 5
    // A vehicle's entry names no contract line: its production line stays, the press is logged.
    select("List_MM_CarSelection", 1);
    fake->sounds.clear();
    calls();
    press("Button_MM_Remove_ContractedComponent");
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Success"}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"removeLine(1010,0)", "log(" + word(17045) + ")"}));
    select("List_MM_CarSelection", 2);
    press("Button_MM_Remove_ContractedComponent");
    EXPECT_EQ(calls(), (std::vector<std::string>{"removeLine(1010,31)", "log(" + word(17045) + ")"}));
}

// In a district the factory page's row of a contracted part stands for the lines of all its
// factories and names one of them: that line goes from the factory that runs it (whose lines
// in use are counted again), not from the factory of the city shown before the district. The
// page then lists the district again, not that city's factory alone.
TEST_F(MegaContractsFixture, ADistrictsContractRowRemovesTheLineFromTheFactoryThatRunsIt) {
    auto entry = [](const std::string& name, int lines, bool engine) {
        FactoryModCarItem c;
        c.name = name;
        c.lines = lines;
        c.engineContract = engine;
        if (engine) c.engineId = 50, c.lineId = 31;
        else c.carId = 7, c.trim = "Velt", c.yearBuilt = 1929;
        return c;
    };
    // What the store lists once Ashford's line 31 is gone: Brenton's factory builds the Carrier
    // on 4 lines and the engine on 2 (line 77); Ashford the Carrier on 3 and the Steady Six.
    data.mm.factoryCars = {entry("Carrier", 4, false), entry("Sturdy Four", 2, true)};
    data.mm.districtFactoryRows = {entry("Carrier", 7, false), entry("Sturdy Four", 2, true), entry("Steady Six", 1, true)};
    data.mm.districtFactoryRows[2].engineId = 51, data.mm.districtFactoryRows[2].lineId = 32;
    data.mm.district.factories = {{5, 10}, {6, 30}};
    cd().lineAt[6] = 31;  // Ashford's factory runs line 31; Brenton's runs 77
    enterMega();
    press("Button_MM_RightArrow");  // Brenton, the city shown before the district
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);  // Norland
    select("List_MM_CarSelection", 2);  // the engine's row
    ASSERT_TRUE(shown("Panel_MM_ContractedComponent"));
    calls();
    fake->sounds.clear();
    press("Button_MM_Remove_ContractedComponent");
    EXPECT_EQ(calls("removeLine"), (std::vector<std::string>{"removeLine(6,31)"}));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Success"}));
    // The district's rows: the Carrier's lines of both factories, and Ashford's own engine.
    std::vector<std::string> listed;
    for (std::string r : rows("List_MM_CarSelection")) {
        r.erase(std::unique(r.begin(), r.end(), [](char a, char b) { return a == ' ' && b == ' '; }), r.end());
        listed.push_back(r);
    }
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(std::vector<std::string>(listed.begin() + 1, listed.end()),
              (std::vector<std::string>{"7 1929 Velt Carrier", "2 Sturdy Four", "1 Steady Six"}));
}

// The automatic production page opens on the remembered city, named, when its factory has
// vehicles to build (else the notice stands in), and walks the factory cities as the factory
// page does, each one remembered, not every city by City_ID.
TEST_F(MegaContractsFixture, TheAutomaticProductionPageWalksTheFactoryCities) {
    data.mm.autoProducing = true;
    FactoryModCarItem arrow;
    arrow.carId = 7;
    arrow.name = "Arrow";
    data.mm.factoryCars = {arrow};
    enterMega();  // Ashford: its factory lists nothing
    EXPECT_FALSE(shown("Panel_MM_AutoProductionManager"));
    EXPECT_TRUE(shown("Label_MM_NoVehiclesAvaliable"));
    EXPECT_EQ(textOf("Label_MM_NoVehiclesAvaliable"), word(3370));
    data.mm.last = 10;
    screen->megaMenu();
    ASSERT_TRUE(shown("Panel_MM_AutoProductionManager"));
    EXPECT_FALSE(shown("Label_MM_NoVehiclesAvaliable"));
    EXPECT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    EXPECT_EQ(textOf("Combo_MM_SelectFactory"), "Brenton, Norland");
    data.mm.calls.clear();
    for (const char* city : {"Ashford, Norland", "Brenton, Norland"}) {
        press("Button_MM_RightArrow");
        EXPECT_EQ(textOf("Label_MM_City"), city);
    }
    std::vector<std::string> remembered;
    for (const std::string& c : data.mm.calls)
        if (c.rfind("setLastFactoryCity", 0) == 0) remembered.push_back(c);
    EXPECT_EQ(remembered, (std::vector<std::string>{"setLastFactoryCity(30)", "setLastFactoryCity(10)"}));
    // Ashford has no working factory yet: the manager's picture stands in.
    press("Button_MM_LeftArrow");
    EXPECT_EQ(textOf("Label_MM_City"), "Ashford, Norland");
    EXPECT_FALSE(w("Image_MM_AutoProduction").getVisible());  // under construction: the build time shows
    press("Button_MM_Quick");
    press("Button_MM_RightArrow");
    press("Button_MM_RightArrow");  // Coldwater, a branch alone
    ASSERT_EQ(textOf("Label_MM_City"), "Coldwater, Suden");
    press("Button_MM_MODFactory");
    EXPECT_TRUE(shown("Panel_MM_AutoProductionManager"));
    EXPECT_TRUE(w("Image_MM_AutoProduction").getVisible());
}

TEST_F(MegaContractsFixture, AutomaticProductionLimitsOneFactoryOrADistrict) {
    data.mm.autoProducing = true;
    data.mm.district.factories = {{5, 10}, {6, 30}};
    CarInfoStruct rebadge = design(4, "Bought", 1929);
    rebadge.RebadgeBuyFromCompID = 3;
    CarInfoStruct unfinished = design(5, "Sketch", 1931);
    unfinished.Completion_Time = 4;
    cd().designs = {design(1, "Arrow", 1930), design(2, "Bolt", 1930), rebadge, unfinished, design(3, "Comet", 1928)};
    cd().limitedTo = {design(2, "Bolt", 1930)};
    FactoryModCarItem arrow;
    arrow.carId = 1;
    data.mm.factoryCars = {arrow};
    data.mm.last = 10;
    enterMega();  // Brenton
    ASSERT_TRUE(shown("Panel_MM_AutoProductionManager"));
    EXPECT_FALSE(shown("Panel_MM_ModFactory"));
    EXPECT_EQ(calls("limits").back(), "limits(1010)");
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_MarqueRestricted"), fake->formatWord(5018, "Veltrano Works"));
    // Neither the limited model, a bought design nor an unfinished one is offered.
    EXPECT_EQ(rows("List_FactoryAutoProduction_AvalableVehicles"),
              (std::vector<std::string>{"1930 Velt Arrow", "1928 Velt Comet"}));
    EXPECT_EQ(rows("List_FactoryAutoProduction_LimitedTo"), (std::vector<std::string>{"1930 Velt Bolt"}));
    // Short rows never scroll sideways; both buttons are sized for 9 rows.
    EXPECT_FALSE(w<gui::List>("List_FactoryAutoProduction_AvalableVehicles").getHScrollBar()->getVisible());
    EXPECT_FLOAT_EQ(w<gui::List>("List_FactoryAutoProduction_LimitedTo").getVScrollBar()->getButtonShare(),
                    scrollButtonShare(9, 1));
    // Add without a pick is refused; Comet is added, Bolt removed goes to the end.
    fake->sounds.clear();
    press("Button_FactoryAutoProduction_Add");
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error"}));
    select("List_FactoryAutoProduction_AvalableVehicles", 1);
    press("Button_FactoryAutoProduction_Add");
    select("List_FactoryAutoProduction_LimitedTo", 0);
    press("Button_FactoryAutoProduction_Remove");
    EXPECT_EQ(rows("List_FactoryAutoProduction_AvalableVehicles"),
              (std::vector<std::string>{"1930 Velt Arrow", "1930 Velt Bolt"}));
    EXPECT_EQ(rows("List_FactoryAutoProduction_LimitedTo"), (std::vector<std::string>{"1928 Velt Comet"}));
    w<gui::CheckBox>("CheckBox_FactoryAutoProduction_RegionLimit").setChecked(true);
    calls();
    press("Button_FactoryAutoProduction_Apply");
    EXPECT_EQ(calls(), (std::vector<std::string>{"setLimits(1010,0,1,0,3)"}));
    // The marque limit hides the model lists and stores no models.
    w<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit").setChecked(true);
    EXPECT_FALSE(shown("List_FactoryAutoProduction_LimitedTo"));
    EXPECT_FALSE(shown("Button_FactoryAutoProduction_Add"));
    press("Button_FactoryAutoProduction_Apply");
    EXPECT_EQ(calls(), (std::vector<std::string>{"setLimits(1010,1,1,0)"}));
    // Clear gives every design back and the empty list its one row.
    w<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit").setChecked(false);
    press("Button_FactoryAutoProduction_Clear");
    EXPECT_EQ(rows("List_FactoryAutoProduction_LimitedTo"), (std::vector<std::string>{word(3590)}));
    EXPECT_EQ(rows("List_FactoryAutoProduction_AvalableVehicles").size(), 3u);

    // A country: the district's factories whose marque limits differ, with differing models.
    cd().marque = -2;
    cd().limitedTo.clear();
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);
    EXPECT_EQ(calls("limits").back(), "limits(5,6)");
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_MarqueLimit"), word(5026));
    EXPECT_TRUE(shown("Label_FactoryAutoProduction_DistrictDifference"));
    EXPECT_FALSE(shown("List_FactoryAutoProduction_LimitedTo"));
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit").getChecked());
    select("List_FactoryAutoProduction_AvalableVehicles", 0);
    press("Button_FactoryAutoProduction_Add");
    press("Button_FactoryAutoProduction_Apply");
    EXPECT_EQ(calls("setLimits"), (std::vector<std::string>{"setLimits(5,0,0,0,1)", "setLimits(6,0,0,0,1)"}));
    // Limits the save does not take for every factory are reported, not played as a success.
    cd().limitsRefused = true;
    fake->sounds.clear();
    press("Button_FactoryAutoProduction_Apply");
    EXPECT_EQ(errorShown(), word(31016));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
}

// A factory picked brings back the list of models its automatic production is limited to,
// with its caption, which a country of differing lists had hidden; not for a factory that
// keeps to its marque, where the list would read "limited to every vehicle" beside the ticked
// box. With automatic production off the factory page's pick gives both back for the
// manager's next showing, whatever the factory before kept to.
TEST_F(MegaContractsFixture, AFactoryPickShowsTheLimitedModelsUnlessTheFactoryKeepsToItsMarque) {
    const char* const list = "List_FactoryAutoProduction_LimitedTo";
    const char* const caption = "Label_FactoryAutoProduction_LimitedTo";
    data.mm.autoProducing = true;
    data.mm.district.factories = {{5, 10}, {6, 30}};
    cd().designs = {design(1, "Arrow", 1930)};
    FactoryModCarItem arrow;
    arrow.carId = 1;
    data.mm.factoryCars = {arrow};
    data.mm.last = 10;
    enterMega();  // Brenton
    ASSERT_TRUE(shown("Panel_MM_AutoProductionManager"));
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);  // Norland: the lists differ
    ASSERT_FALSE(shown(list));
    ASSERT_TRUE(shown("Label_FactoryAutoProduction_DistrictDifference"));
    struct Case {
        int item, marque;
        bool listed;
    } cases[] = {{0, 0, true}, {1, 1, false}, {0, 0, true}, {1, 1, false}};
    for (const Case& c : cases) {
        cd().marque = c.marque;
        w<gui::ComboBox>("Combo_MM_SelectFactory").selectItem(c.item);
        EXPECT_EQ(w<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit").getChecked(), c.marque == 1) << c.item;
        EXPECT_EQ(shown(list), c.listed) << c.item << " marque " << c.marque;
        EXPECT_EQ(shown(caption), c.listed) << c.item << " marque " << c.marque;
        EXPECT_EQ(shown("Button_FactoryAutoProduction_Add"), c.listed) << c.item;
        EXPECT_FALSE(shown("Label_FactoryAutoProduction_DistrictDifference")) << c.item;
    }
    data.mm.autoProducing = false;
    press("Button_MM_MODFactory");
    ASSERT_TRUE(shown("Panel_MM_ModFactory"));
    w<gui::ComboBox>("Combo_MM_SelectFactory").selectItem(0);
    EXPECT_TRUE(w(list).getVisible());
    EXPECT_TRUE(w(caption).getVisible());
}

// A branch city picked on the automatic production page leaves the limited models and their
// caption to the manager's fill: shown again after a country of differing lists, hidden for a
// factory that keeps to its marque. On the factory page the pick gives both back for the
// manager's next showing, also where the city has no working factory to list. On either page
// the pick reloads the shared car list for the picked city's factory.
TEST_F(MegaContractsFixture, ABranchPickShowsTheLimitedModelsUnlessTheFactoryKeepsToItsMarque) {
    const char* const list = "List_FactoryAutoProduction_LimitedTo";
    const char* const caption = "Label_FactoryAutoProduction_LimitedTo";
    data.mm.autoProducing = true;
    data.mm.district.factories = {{5, 10}, {6, 30}};
    cd().designs = {design(1, "Arrow", 1930)};
    FactoryModCarItem arrow;
    arrow.carId = 1;
    data.mm.factoryCars = {arrow};
    data.mm.last = 10;
    enterMega();  // Brenton
    ASSERT_TRUE(shown("Panel_MM_AutoProductionManager"));
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);  // Norland: the lists differ
    ASSERT_FALSE(shown(list));
    struct Case {
        int item;
        const char* city;
        int marque;
        bool listed;
    } cases[] = {{1, "Coldwater, Suden", 0, true},
                 {0, "Brenton, Norland", 1, false},
                 {0, "Brenton, Norland", 0, true},
                 {1, "Coldwater, Suden", 1, false}};
    for (const Case& c : cases) {
        cd().marque = c.marque;
        w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(c.item);
        ASSERT_TRUE(shown("Panel_MM_AutoProductionManager")) << c.city;
        EXPECT_EQ(textOf("Label_MM_City"), c.city);
        EXPECT_EQ(w<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit").getChecked(), c.marque == 1) << c.city;
        EXPECT_EQ(shown(list), c.listed) << c.city << " marque " << c.marque;
        EXPECT_EQ(shown(caption), c.listed) << c.city << " marque " << c.marque;
        EXPECT_EQ(shown("Button_FactoryAutoProduction_Add"), c.listed) << c.city;
        EXPECT_FALSE(shown("Label_FactoryAutoProduction_DistrictDifference")) << c.city;
    }
    data.mm.autoProducing = false;
    press("Button_MM_MODFactory");
    ASSERT_TRUE(shown("Panel_MM_ModFactory"));
    ASSERT_EQ(w<gui::List>("List_MM_CarSelection").getNumberOfItems(), 0u);  // no working factory listed yet
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(1);  // Coldwater, no factory
    EXPECT_TRUE(w(list).getVisible());
    EXPECT_TRUE(w(caption).getVisible());
    // On the automatic production page a branch pick reloads the shared car list for the
    // picked city's factory too, a row each, though the list is hidden there; a working
    // factory's first row is picked.
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(0);
    auto& cars = w<gui::List>("List_MM_CarSelection");
    ASSERT_EQ(cars.getNumberOfItems(), 2u);  // header and the Arrow
    data.mm.autoProducing = true;
    press("Button_MM_MODFactory");
    ASSERT_TRUE(shown("Panel_MM_AutoProductionManager"));
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(1);  // Coldwater, no factory
    EXPECT_EQ(cars.getNumberOfItems(), 1u);
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(0);  // Brenton
    ASSERT_EQ(cars.getNumberOfItems(), 2u);
    ASSERT_EQ(cars.getSelection().size(), 1u);
    EXPECT_EQ(cars.getSelection().front()->getIndex(), 1);
    // A factory that war stops picks none.
    data.mm.warCity = 10;
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(1);
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(0);
    ASSERT_EQ(cars.getNumberOfItems(), 2u);
    EXPECT_TRUE(cars.getSelection().empty());
}

// With automatic production on, its chapter is offered by the factory page's button, not by
// opening the window or walking its cities.
TEST_F(MegaContractsFixture, TheAutomaticProductionOfferComesWithTheFactoryPageButton) {
    fake->video.tutorials = true;
    fake->step = -1;
    data.mm.autoProducing = true;
    enterMega();
    EXPECT_NE(textOf("Label_MainTutorial_Start"), word(8979));
    press("Button_MM_RightArrow");
    EXPECT_NE(textOf("Label_MainTutorial_Start"), word(8979));
    press("Button_MM_MODFactory");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), word(8979));
}

TEST_F(MegaContractsFixture, TheContractTutorialIsOfferedOnceAndFollowsThePlayersSteps) {
    fake->video.tutorials = true;
    fake->step = -1;
    enterMega();
    // Taking the won contracts to the Mega Manager opens the overview and offers the walk.
    press("Button_ContractsNotAssigned_OpenMM");
    EXPECT_TRUE(shown("Panel_MM_Contracts_AssingOverview"));
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), word(8980));
    press("Button_MainTutorial_Start_Yes");
    EXPECT_EQ(fake->step, 19000);
    EXPECT_TRUE(shown("Window_TutorialNormal"));
    EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), word(8680));
    struct Step {
        std::function<void()> action;
        int step;
        int body;
    } steps[] = {
        {[&] { press("Button_TutorialStuff_TutorialNormalGo"); }, 19001, 8681},
        // The fleet's detail, then a part's: each selection moves the walk on.
        {[&] { select(kOverview, 2); }, 19002, 8682},
        {[&] { select(kOverview, 3); }, 19003, 8683},
        {[&] { press("Button_MM_Contracts_AssingOverview_Chassis_AddMore_ContractedComponent"); }, 19004, 8684},
        {[&] { w<gui::Window>("Win_Assign_EngineContracting_Factory").hide(); }, 19005, 8685},
    };
    for (const Step& s : steps) {
        s.action();
        EXPECT_EQ(fake->step, s.step);
        EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), word(s.body)) << s.step;
    }
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(fake->step, -1);
    EXPECT_TRUE(cd().finished.count("ContractsB1"));
    // Finished: never offered again.
    w<gui::Window>("Window_MainTutorial_Start").hide();
    press("Button_ContractsNotAssigned_OpenMM");
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

// Next on the walk's second page asks for the vehicle page when the overview's vehicle panel
// is shown (by its own mark, also while another page of the Mega Manager covers the
// overview), else for the component page.
TEST_F(MegaContractsFixture, TheWalksSecondPageLeadsByTheVehiclePanel) {
    fake->video.tutorials = true;
    enterMega();
    const struct {
        bool vehicles, overview;
        int step;
    } cases[] = {{true, true, 19002}, {false, true, 19003}, {true, false, 19002}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vehicles) + std::to_string(c.overview));
        fake->step = -1;
        press("Button_ContractsNotAssigned_OpenMM");
        press("Button_MainTutorial_Start_Yes");
        ASSERT_EQ(fake->step, 19000);
        w("Panel_MM_Contracts_AssingOverview_Vehicles").setVisible(c.vehicles);
        w("Panel_MM_Contracts_AssingOverview").setVisible(c.overview);
        press("Button_TutorialStuff_TutorialNormalGo");
        ASSERT_EQ(fake->step, 19001);
        press("Button_TutorialStuff_TutorialNormalGo");
        EXPECT_EQ(fake->step, c.step);
    }
}

// A waiting window message let through while the assignment window fills or assigns may
// close a window (the player's click in the queue). The contract walk then goes on: the Mega
// Manager closed during the fill does not end it, nor does the assignment window closed
// during an assignment move it on; once that window is closed by the player, the walk
// moves on and ends with the Mega Manager already closed.
TEST_F(MegaContractsFixture, TheContractWalkOutlastsWindowsClosedWhileTheAssignmentWindowWorks) {
    takeTheContractWalkTo19003();
    ASSERT_EQ(fake->step, 19003);
    std::string closeInPump;
    fake->duringPump = [&] {
        if (closeInPump.empty()) return;
        const std::string window = closeInPump;
        closeInPump.clear();
        w<gui::Window>(window).hide();
    };
    const office::OfficeTutorials& walk = *screen->tutorials();
    closeInPump = "Window_MegaManager";
    press("Button_MM_Contracts_AssingOverview_Chassis_AddMore_ContractedComponent");
    EXPECT_FALSE(shown("Window_MegaManager"));
    EXPECT_EQ(fake->step, 19004);
    EXPECT_TRUE(walk.active(office::OfficeTutorials::Contracts));
    closeInPump = "Win_Assign_EngineContracting_Factory";
    press("Button_Assign_EngineContracting_Unassigned_Assign");
    EXPECT_TRUE(shown("Win_Assign_EngineContracting_Factory")) << "the refill shows it again";
    EXPECT_EQ(fake->step, 19004);
    EXPECT_FALSE(cd().finished.count("ContractsB1"));
    fake->duringPump = nullptr;
    w<gui::Window>("Win_Assign_EngineContracting_Factory").hide();
    EXPECT_EQ(fake->step, -1);
    EXPECT_FALSE(walk.active(office::OfficeTutorials::Contracts));
    EXPECT_TRUE(cd().finished.count("ContractsB1"));
}

// The walk kept when the Mega Manager closed during the fill ends, marked done, when personnel
// opens: any window's change looks again at the walk's window, shown as well as hidden.
TEST_F(MegaContractsFixture, TheContractWalkKeptByTheFillEndsWhenAnotherWindowOpens) {
    takeTheContractWalkTo19003();
    bool closeInPump = true;
    fake->duringPump = [&] {
        if (closeInPump) w<gui::Window>("Window_MegaManager").hide();
        closeInPump = false;
    };
    press("Button_MM_Contracts_AssingOverview_Chassis_AddMore_ContractedComponent");
    ASSERT_EQ(fake->step, 19004);
    ASSERT_TRUE(shown("Window_TutorialNormal"));
    w<gui::Window>("Window_HR").show();
    EXPECT_EQ(fake->step, -1);
    EXPECT_FALSE(screen->tutorials()->active(office::OfficeTutorials::Contracts));
    EXPECT_TRUE(cd().finished.count("ContractsB1"));
    EXPECT_FALSE(shown("Window_TutorialNormal"));
}

TEST_F(MegaContractsFixture, DecliningTheContractTutorialTwiceThenItIsNotOfferedAgain) {
    fake->video.tutorials = true;
    fake->step = -1;
    enterMega();
    for (int offer = 0; offer < 3; ++offer) {
        press("Button_ContractsNotAssigned_OpenMM");
        ASSERT_TRUE(shown("Window_MainTutorial_Start")) << offer;
        press("Button_MainTutorial_Start_No");
        EXPECT_FALSE(shown("Window_MainTutorial_Start"));
        EXPECT_EQ(fake->step, -1);
    }
    // The third refusal counts as "never".
    EXPECT_TRUE(cd().finished.count("ContractsB1"));
}

// The game data's production report of a won component contract follows its request's kind:
// engines 2 to 5, chassis 6 and 8, gearboxes 7 and 9, nothing for a vehicle (1) or a racing
// series' vehicle (10). Each component 1 has its own contract line: 40 engines, 30 chassis and
// 50 gearboxes a month. Engine 1 is asked 39 a month (1,500 less 300 moved); chassis 1 25 + 10
// (1,000 - 100 + 500); gearbox 1 45 + 4 (900 + 40 - 4).
TEST_F(MegaContractsFixture, TheGameDatasProductionReportFollowsTheRequestsKind) {
    ASSERT_TRUE(makeGame("Contracts", 1900, 1));
    services->words[12463] = "{0}/{1}/{2}";
    auto run = [&](const std::string& sql) { gd->run(sql, {}); };
    run("DELETE FROM CarManufactor");
    run("DELETE FROM ContractsGranted");
    run("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Engine_ID, EngineContract, Lines, "
        "ComponentContructionAmount) VALUES (1, 0, 1, 5, 1, 1, 1, 40)");
    run("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Chassis_ID, ChassisContract, Lines, "
        "ComponentContructionAmount) VALUES (2, 0, 1, 5, 1, 1, 1, 30)");
    run("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Gearbox_ID, GearboxContract, Lines, "
        "ComponentContructionAmount) VALUES (3, 0, 1, 5, 1, 1, 1, 50)");
    const int contracts[][5] = {// index, request type, a month, needed, moved
                                {1, 2, 39, 1500, 300}, {2, 6, 25, 1000, 100}, {3, 8, 10, 500, 0},
                                {4, 7, 45, 900, 0},    {5, 9, 4, 40, 4}};
    for (const auto& c : contracts)
        run("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, UnitsNeededPerMonth, "
            "UnitsNeeded, UnitsMovedTotal, UnitsMovedMonth, Active) VALUES (" + std::to_string(c[0]) + ", 0, " +
            std::to_string(c[0]) + ", 1, " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + ", " +
            std::to_string(c[3]) + ", " + std::to_string(c[4]) + ", 0, 1)");
    // Built / still to deliver / needed a month.
    const std::string engine = "40/1,200/39", chassis = "30/1,400/35", gearbox = "50/936/49";
    const struct {
        int requestType;
        std::string report;
        bool covered;  // more built than needed
    } rows[] = {{2, engine, true},   {5, engine, true},   {6, chassis, false}, {8, chassis, false},
                {7, gearbox, true},  {9, gearbox, true},  {1, "", false},      {10, "", false}};
    office::GameMegaContractsData mega(*gd);
    for (const auto& r : rows) {
        bool covered = !r.covered;
        EXPECT_EQ(mega.production(r.requestType, 1, covered), r.report) << r.requestType;
        EXPECT_EQ(covered, r.covered) << r.requestType;
    }
}
