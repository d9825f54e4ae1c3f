// The rules a contract request judges a design by: which designs meet each kind's limits,
// and the requirement rows of a design against a request with the words the player reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>

#include "gui/TextBox.h"
#include "screens/common/tests/ScreenFixture.h"
#include "screens/contracts/ContractRules.h"
#include "screens/contracts/tests/ContractFixtures.h"

namespace {

// Figures keep their stored unit ("100 hp"); the requirement rows ask the data for nothing else.
class StoredUnits : public contracts::ContractRequestsData {
public:
    std::vector<ContractListItem> contractRequests(int, int) override { return {}; }
    bool contractBid(int, int, int&) override { return false; }
    std::vector<contracts::ContractDesign> contractDesigns(int) override { return {}; }
    std::string carTypeName(int) override { return {}; }
    bool racingSizeLimit(int, int&) override { return false; }
    std::string vehicleFuelType(int) override { return {}; }
    bool submitContractBid(const ContractListItem&, int, std::int64_t, const contracts::ContractDesign&, int) override {
        return false;
    }
    void cancelContractBid(int, int) override {}
    std::string convertUnits(int, const std::string& unit, float value, bool) override {
        char figure[32];
        std::snprintf(figure, sizeof figure, "%g", static_cast<double>(value));
        return figure + (" " + unit);
    }
    bool logPlayerAction(const std::string&) override { return false; }
};

// The English words of the game, a word without English text failing the test.
class ContractRulesTest : public ScreenFixture {
protected:
    StoredUnits units;
};

// A case of the eligibility tables: a change to a request of 100 hp and the stock design, the
// racing limit and whether the design meets the request.
struct EligibilityRow {
    const char* what;
    int kind;
    std::function<void(ContractListItem&, contracts::ContractDesign&)> set;
    int racingLimit;
    bool meets;
};

void expectEligibility(const std::vector<EligibilityRow>& rows) {
    for (const EligibilityRow& r : rows) {
        ContractListItem req = request(1, r.kind, "Customer", -1);
        req.HP = 100;
        contracts::ContractDesign d = design(5, "Design", 100, 1000);
        r.set(req, d);
        EXPECT_EQ(contracts::designMeetsRequest(req, d, r.kind, r.racingLimit, "Gasoline"), r.meets) << r.what;
    }
}

}  // namespace

TEST(ContractEligibility, EachKindsLimitsAndTheirNoLimitForms) {
    expectEligibility({
        {"engine without limits", 2, [](auto&, auto&) {}, -1, true},
        // A maximum of -1 counts as 100000.
        {"engine weight 90000 under no weight limit", 2, [](auto&, auto& d) { d.weight = 90000; }, -1, true},
        {"chassis weight 100001 under no weight limit", 6, [](auto&, auto& d) { d.weight = 100001; }, -1, false},
        {"chassis shorter than the minimum", 6, [](auto& r, auto&) { r.chassisMinLength = 401; }, -1, false},
        {"engine below the power asked", 2, [](auto& r, auto&) { r.HP = 101; }, -1, false},
        {"racing limit 2000 and 2001 cc", 2, [](auto&, auto& d) { d.sizeCC = 2001; }, 2000, false},
        {"racing limit 2000 and 2000 cc", 2, [](auto&, auto&) {}, 2000, true},
        {"racing limit 0 imposes nothing", 2, [](auto&, auto& d) { d.sizeCC = 9000; }, 0, true},
        {"fuel limit -1 imposes nothing", 2, [](auto& r, auto& d) { r.FuelLimits = "-1", d.fuelType = "Steam"; }, -1, true},
        // An empty engine text limit asks for an empty text; an empty gearbox one asks nothing.
        {"empty engine layout limit", 2, [](auto& r, auto&) { r.LayoutLimit = ""; }, -1, false},
        {"empty gearbox type limit", 7, [](auto& r, auto&) { r.gearboxTypeLimit = ""; }, -1, true},
        {"gearbox of five gears asked five", 7, [](auto& r, auto&) { r.gearboxGearsLimit = "5"; }, -1, true},
        {"gearbox of five gears asked six", 7, [](auto& r, auto&) { r.gearboxGearsLimit = "6"; }, -1, false},
        {"vehicle of another engine fuel", 1, [](auto& r, auto&) { r.FuelLimits = "Diesel"; }, -1, false},
        {"bought-in design", 2, [](auto&, auto& d) { d.rebadged = true; }, -1, false},
        {"design still in development", 6, [](auto&, auto& d) { d.inDevelopment = true; }, -1, false},
    });
    // A bid's second check leaves out where the design came from.
    contracts::ContractDesign bought = design(5, "Design", 100, 1000);
    bought.rebadged = true;
    EXPECT_TRUE(contracts::designMeetsRequest(request(1, 2, "C", -1), bought, 2, -1, "", false));
    // The studio's window asks a vehicle only to be finished: one bought in bids there and not
    // in the office; a bought-in engine bids in neither, an unfinished vehicle in neither.
    const ContractListItem vehicles = request(1, 1, "C", -1);
    EXPECT_FALSE(contracts::designMeetsRequest(vehicles, bought, 1, -1, ""));
    EXPECT_TRUE(contracts::designMeetsRequest(vehicles, bought, 1, -1, "", true, true));
    EXPECT_FALSE(contracts::designMeetsRequest(request(1, 2, "C", -1), bought, 2, -1, "", true, true));
    contracts::ContractDesign unfinished = design(5, "Design", 100, 1000);
    unfinished.inDevelopment = true;
    EXPECT_FALSE(contracts::designMeetsRequest(vehicles, unfinished, 1, -1, "", true, true));
}

// Every limit of every kind at its first value on each side: the limit itself meets it, one
// step past it misses. Vehicles are judged with the vehicle's fuel, the others with their own.
TEST(ContractEligibility, EveryLimitAtItsFirstValueOnEachSide) {
    expectEligibility({
        {"vehicle of the power asked", 1, [](auto& r, auto&) { r.HP = 100; }, -1, true},
        {"vehicle one hp short", 1, [](auto& r, auto&) { r.HP = 101; }, -1, false},
        {"vehicle of the economy asked", 1, [](auto& r, auto& d) { r.EngineMPG = 20, d.fuelEconomy = 20; }, -1, true},
        {"vehicle short of the economy", 1, [](auto& r, auto& d) { r.EngineMPG = 20, d.fuelEconomy = 19.9; }, -1, false},
        {"vehicle of the cargo asked", 1, [](auto& r, auto& d) { r.CargoReq = 300, d.cargo = 300; }, -1, true},
        {"vehicle one short of the cargo", 1, [](auto& r, auto& d) { r.CargoReq = 300, d.cargo = 299; }, -1, false},
        {"vehicle at the weight limit", 1, [](auto& r, auto& d) { r.vehicleWeight = 1500, d.weight = 1500; }, -1, true},
        {"vehicle one over the weight", 1, [](auto& r, auto& d) { r.vehicleWeight = 1500, d.weight = 1501; }, -1, false},
        {"vehicle of the speed asked", 1, [](auto& r, auto& d) { r.vehicleTopSpeed = 150, d.topSpeed = 150; }, -1, true},
        {"vehicle one short of the speed", 1, [](auto& r, auto& d) { r.vehicleTopSpeed = 150, d.topSpeed = 149; }, -1, false},
        {"vehicle of the grip asked", 1, [](auto& r, auto& d) { r.vehicleLatG = 0.75f, d.lateralG = 0.75; }, -1, true},
        {"vehicle short of the grip", 1, [](auto& r, auto& d) { r.vehicleLatG = 0.75f, d.lateralG = 0.74; }, -1, false},
        {"vehicle of the torque asked", 1, [](auto& r, auto& d) { r.Torque = 200, d.torque = 200; }, -1, true},
        {"vehicle one short of the torque", 1, [](auto& r, auto& d) { r.Torque = 200, d.torque = 199; }, -1, false},
        {"vehicle of the engine fuel asked", 1, [](auto& r, auto&) { r.FuelLimits = "Gasoline"; }, -1, true},
        // A racing limit of 1 cc is a limit already.
        {"racing limit 1 cc", 1, [](auto&, auto&) {}, 1, false},
        {"engine at the width limit", 2, [](auto& r, auto&) { r.EngineWidth = 180; }, -1, true},
        {"engine one over the width", 2, [](auto& r, auto&) { r.EngineWidth = 179; }, -1, false},
        {"engine at the length limit", 2, [](auto& r, auto&) { r.EngineLength = 400; }, -1, true},
        {"engine one over the length", 2, [](auto& r, auto&) { r.EngineLength = 399; }, -1, false},
        {"engine at the weight limit", 2, [](auto& r, auto&) { r.EngineWeight = 90000; }, -1, true},
        {"engine one over the weight", 2, [](auto& r, auto&) { r.EngineWeight = 89999; }, -1, false},
        {"engine of the economy asked", 2, [](auto& r, auto& d) { r.EngineMPG = 20, d.fuelEconomy = 20; }, -1, true},
        {"engine short of the economy", 2, [](auto& r, auto& d) { r.EngineMPG = 20, d.fuelEconomy = 19.9; }, -1, false},
        {"engine of the torque asked", 2, [](auto& r, auto& d) { r.Torque = 200, d.torque = 200; }, -1, true},
        {"engine one short of the torque", 2, [](auto& r, auto& d) { r.Torque = 200, d.torque = 199; }, -1, false},
        {"racing limit 1 cc on an engine", 2, [](auto&, auto&) {}, 1, false},
        {"engine of the fuel asked", 2, [](auto& r, auto&) { r.FuelLimits = "Gasoline"; }, -1, true},
        {"engine of the layout asked", 2, [](auto& r, auto&) { r.LayoutLimit = "Inline"; }, -1, true},
        {"engine of another layout", 2, [](auto& r, auto&) { r.LayoutLimit = "V"; }, -1, false},
        {"engine of the cylinders asked", 2, [](auto& r, auto& d) { r.CylinderLimit = "4", d.cylinders = "4"; }, -1, true},
        {"engine of other cylinders", 2, [](auto& r, auto& d) { r.CylinderLimit = "6", d.cylinders = "4"; }, -1, false},
        {"engine of the induction asked", 2, [](auto& r, auto& d) { r.InductionLimit = "Turbo", d.induction = "Turbo"; }, -1, true},
        {"engine of another induction", 2, [](auto& r, auto& d) { r.InductionLimit = "Turbo", d.induction = "None"; }, -1, false},
        {"chassis at the weight limit", 6, [](auto& r, auto&) { r.chassisWeight = 90000; }, -1, true},
        {"chassis one over the weight", 6, [](auto& r, auto&) { r.chassisWeight = 89999; }, -1, false},
        {"chassis at the least length", 6, [](auto& r, auto&) { r.chassisMinLength = 400; }, -1, true},
        {"chassis at the most length", 6, [](auto& r, auto&) { r.chassisMaxLength = 400; }, -1, true},
        {"chassis one over the most length", 6, [](auto& r, auto&) { r.chassisMaxLength = 399; }, -1, false},
        {"chassis at the least width", 6, [](auto& r, auto&) { r.chassisMinWidth = 180; }, -1, true},
        {"chassis one under the least width", 6, [](auto& r, auto&) { r.chassisMinWidth = 181; }, -1, false},
        {"chassis at the most width", 6, [](auto& r, auto&) { r.chassisMaxWidth = 180; }, -1, true},
        {"chassis one over the most width", 6, [](auto& r, auto&) { r.chassisMaxWidth = 179; }, -1, false},
        {"gearbox taking the torque asked", 7, [](auto& r, auto& d) { r.gearboxMinTorqueLimit = 300, d.maxTorqueInput = 300; }, -1, true},
        {"gearbox one short of the torque", 7, [](auto& r, auto& d) { r.gearboxMinTorqueLimit = 301, d.maxTorqueInput = 300; }, -1, false},
        {"gearbox at the weight limit", 7, [](auto& r, auto&) { r.gearboxWeight = 90000; }, -1, true},
        {"gearbox one over the weight", 7, [](auto& r, auto&) { r.gearboxWeight = 89999; }, -1, false},
        {"gearbox of the type asked", 7, [](auto& r, auto&) { r.gearboxTypeLimit = "Manual"; }, -1, true},
        {"gearbox of another type", 7, [](auto& r, auto&) { r.gearboxTypeLimit = "Automatic"; }, -1, false},
    });
}

// Which design list a request type fills: 1 vehicles, 2 to 5 engines, 6 and 8 chassis, 7 and 9
// gearboxes, anything else none.
TEST(ContractEligibility, EachRequestTypeListsItsKindOfDesign) {
    const int kinds[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 6}, {7, 7}, {8, 6}, {9, 7}, {10, 0}};
    for (const auto& k : kinds) EXPECT_EQ(contracts::contractPartKind(k[0]), k[1]) << k[0];
}

// The bid box of an open offer whose customer leaves the price to the bidder suggests the
// design's unit cost x 1.7 cut to whole money: 10001 x 1.7 = 17001.7 gives 17001. A price typed
// before stays, and a fixed price shows no box.
TEST(ContractBid, AnOpenBidOfTheBiddersPriceSuggestsOnePointSevenTimesTheUnitCost) {
    const struct {
        bool namedPrice;
        const char* typed;
        bool boxShown;
        const char* text;
    } rows[] = {
        {true, "", true, "17001"},
        {true, "25000", true, "25000"},
        {false, "", false, ""},
    };
    for (const auto& r : rows) {
        gui::Widget window("Window", "Win_ContractRequest");
        for (const char* n : {"Label_ContractRequest_Bid_Header", "Button_ContractRequest_ChangeSelected_Help",
                              "Button_ContractRequest_SubmitBid", "Button_ContractRequest_SubmitBid_Help",
                              "Button_ContractRequest_CancelBid", "Label_ContractRequest_CurrentSelectedUnitCosts"})
            window.addChild(std::make_unique<gui::Widget>("Label", n));
        auto* box = static_cast<gui::TextBox*>(window.addChild(std::make_unique<gui::TextBox>("TextBox_ContractRequest_Bid")));
        box->setText(r.typed, "font", gui::ColourValue::White);
        contracts::showContractBidControls(window, contracts::BidOffer::Open, r.namedPrice, 10001, "font");
        EXPECT_EQ(box->getVisible(), r.boxShown) << r.typed;
        EXPECT_EQ(box->getText(), r.text) << r.typed;
    }
}

namespace {

struct RowText {
    std::string category, requested, design;
    contracts::RequirementRow::Mark mark;
    std::string warning;
    bool operator==(const RowText& o) const {
        return category == o.category && requested == o.requested && design == o.design && mark == o.mark &&
               warning == o.warning;
    }
};

std::ostream& operator<<(std::ostream& os, const RowText& r) {
    return os << "[" << r.category << "|" << r.requested << "|" << r.design << "|" << r.mark << "|" << r.warning << "]";
}

}  // namespace

TEST_F(ContractRulesTest, TheRequirementCheckListsEachKindsRowsAgainstTheSelectedDesign) {
    using Row = contracts::RequirementRow;
    const int y1900 = 1900 * 12;
    // An engine request: equal figures meet their limits; one pound too heavy misses.
    ContractListItem engine = request(1, 2, "Army", 1000);
    engine.HP = 100, engine.EngineWeight = 300, engine.LayoutLimit = "Inline", engine.EndRequestTurn = y1900 + 11;
    contracts::ContractDesign v8 = design(11, "V8", 100, 1000);
    v8.weight = 301;
    // A chassis request: the customer's price reached is a miss; a maximum length of 0 still
    // makes a row, and so does a minimum of 0, which every chassis meets.
    ContractListItem chassis = request(2, 6, "Bay", 800);
    chassis.chassisMaxLength = 0, chassis.chassisMinLength = 0, chassis.EndRequestTurn = y1900;
    contracts::ContractDesign ladder = design(21, "Ladder", 0, 800);
    ladder.inDevelopment = true;
    // A gearbox request of five gears against six; an empty type limit asks nothing.
    ContractListItem gearbox = request(3, 7, "Cab", -1);
    gearbox.gearboxGearsLimit = "5", gearbox.gearboxTypeLimit = "", gearbox.EndRequestTurn = y1900 + 12;
    contracts::ContractDesign six = design(31, "Six", 0, 500);
    six.gears = 6;
    // A van request: cost 900 plus 100 of bought-in parts equals the price and passes.
    ContractListItem van = request(4, 1, "Dray", 1000);
    van.VehicleType = 3, van.vehicleLatG = 0.9f, van.EndRequestTurn = y1900 + 3;
    contracts::ContractDesign vanDesign = design(41, "Hauler", 0, 900);
    vanDesign.carType = "Van", vanDesign.rebadgeBuyPrices = 100, vanDesign.lateralG = 0.85;
    // The same van request with nothing selected and no price set: plain rows only.
    ContractListItem open = request(5, 1, "Each", 0);
    open.EndRequestTurn = y1900 + 12;
    struct Case {
        const char* what;
        ContractListItem request;
        int kind;
        const contracts::ContractDesign* design;
        int racingLimit;
        std::vector<RowText> rows;
    };
    const std::vector<Case> cases = {
        {"engine", engine, 2, &v8, 2000,
         {{"Layout:", "Inline", "Inline", Row::Met, ""},
          {"Unit price", "$1000", "$1000", Row::Met, ""},
          {"Power:", "100 hp", "100 hp", Row::Met, ""},
          {"Weight:", "300 lbs", "301 lbs", Row::Missed, "The engine is too heavy."},
          {"Displacement: ", "2000 cc", "2000 cc", Row::Met, ""},
          {"Bids close", "12/1900", "", Row::Plain, ""}}},
        {"chassis in development", chassis, 6, &ladder, -1,
         {{"Unit price", "$800", "$800", Row::Missed, "The Chassis's unit cost is at or above the customer's price."},
          {"Max. length", "0 cm", "400 cm", Row::Missed, "The chassis is too long."},
          {"Min. length", "0 cm", "400 cm", Row::Met, ""},
          {"Status", "", "The design is still in development.", Row::Missed, "The design is still in development."},
          {"Bids close", "1/1900", "", Row::Plain, ""}}},
        {"gearbox", gearbox, 7, &six, -1,
         {{"Unit price", "Your price", "$500", Row::Met, ""},
          {"Gears:", "5-speed", "6-speed", Row::Missed, "The gearbox has another number of gears."},
          {"Bids close", "1/1901", "", Row::Plain, ""}}},
        {"van", van, 1, &vanDesign, 0,
         {{"Class:", "Van", "Van", Row::Met, ""},
          {"Unit price", "$1000", "$1000", Row::Met, ""},
          {"Lateral grip", "0.9 g", "0.85 g", Row::Missed, "The vehicle grips too little."},
          {"Bids close", "4/1900", "", Row::Plain, ""}}},
        {"van in the studio", van, 1, &vanDesign, 0,
         {{"Class:", "Van", "Van", Row::Met, ""},
          {"Unit price", "$1000", "$1000", Row::Missed, "The vehicle's unit cost is too high for the customer's price."},
          {"Lateral grip", "0.9 g", "0.85 g", Row::Missed, "The vehicle grips too little."},
          {"Bids close", "4/1900", "", Row::Plain, ""}}},
        {"nothing selected", open, 1, nullptr, -1,
         {{"Unit price", "Your price", "", Row::Plain, ""}, {"Bids close", "1/1901", "", Row::Plain, ""}}},
        {"unknown kind", engine, 3, &v8, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contracts::RequirementCheck check;
        check.request = c.request, check.kind = c.kind, check.design = c.design, check.racingLimit = c.racingLimit;
        check.studio = std::string(c.what) == "van in the studio";
        check.requestCarType = "Van";
        std::vector<RowText> rows;
        for (const Row& r : contracts::contractRequirementRows(check, [&](int id) { return fake->getWord(id); }, units))
            rows.push_back({r.category, r.requested, r.design, r.mark, r.warning});
        EXPECT_EQ(rows, c.rows);
    }
    // The table's colon is appended to the word as it stands, also to a word that has one.
    contracts::RequirementCheck check;
    check.request = engine, check.kind = 2, check.design = &v8;
    const auto colonWord = [&](int id) { return id == 673 ? std::string("Power:") : fake->getWord(id); };
    const std::vector<Row> rows = contracts::contractRequirementRows(check, colonWord, units);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[2].category, "Power::");
}

