// The studio's contract request window on a real save: opening by kind, the request and
// design colours, bids typed and refused, paging, and the assisted engine for a request.
#include <gtest/gtest.h>

#include <functional>

#include "StudioFixture.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/Root.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/ContractEngineSearch.h"
#include "screens/studio/ContractRequestWindow.h"

namespace {

const gui::ColourValue kLightBlue(0.7f, 0.7f, 1.0f, 1.0f);
const gui::ColourValue kLightRed(1.0f, 0.7f, 0.7f, 1.0f);
const gui::ColourValue kPink(0.95f, 0.75f, 0.75f, 1.0f);

gui::ColourValue colourOf(gui::ListItem* item) { return item->getTextSegments().front().colour; }

class ContractRequestWindowTest : public StudioFixture {
protected:
    void SetUp() override {
        StudioFixture::SetUp();
        enterStudio();
        for (const char* t : {"ContractRequests", "ContractBids"}) gd->run(std::string("DELETE FROM ") + t, {});
        gd->run("DELETE FROM EngineInfo WHERE Company_ID = 0", {});
    }
    // An open request without limits of a kind; unitCosts above 0 fixes the price.
    void addRequest(int id, int type, const std::string& customer, long long unitCosts = -1, long long bonus = -1,
                    int hp = 0) {
        gd->run("INSERT INTO ContractRequests (IndexID, Active, EndRequestTurn, RequestType, FleetType, CountryLimit, "
                "CityLimit, ContractsForRacing, VehicleType, CustomerName, ProjectName, About, UnitCosts, SigningBonus, "
                "HP, Torque, EngineMPG, EngineLength, EngineWidth, EngineWeight, chassisMinLength, chassisMaxLength, "
                "chassisMinWidth, chassisMaxWidth, chassisWeight, gearboxMinTorqueLimit, gearboxWeight, FuelLimits, "
                "LayoutLimit, CylinderLimit, InductionLimit, gearboxTypeLimit, gearboxGearsLimit) VALUES (?, 1, 99999, ?, "
                "2, 0, 0, 0, 0, ?, 'Project', ?, ?, ?, ?, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, '0', '0', '0', "
                "'0', '', '')",
                {std::to_string(id), std::to_string(type), customer, "About " + customer, std::to_string(unitCosts),
                 std::to_string(bonus), std::to_string(hp)});
    }
    void addEngine(const std::string& name, int hp, long long unitCost, int finDate = 0) {
        gd->run("INSERT INTO EngineInfo (Company_ID, Name, Status, yearbuilt, finDate, width, length, weight, hp, torque, "
                "size_cc, fuelmilage, Fueltype, Layout, Cylinders, Induction, unitcost, RebadgeBuyFromCompID) VALUES "
                "(0, ?, 1, 1959, ?, 60, 90, 300, ?, 100, 2000, 20, 'Gasoline', 'Inline', '4', 'Natural', ?, -1)",
                {name, std::to_string(finDate), std::to_string(hp), std::to_string(unitCost)});
    }
    std::string text(const char* name) { return w<gui::TextUser>(name).getText(); }
    bool shown(const char* name) { return w(name).isVisibleInTree(); }
    // Every stored row of a query, its columns joined by ":" and the rows by " ".
    std::string rows(const std::string& sql, db::Values values = {}) {
        std::string out;
        for (db::Query q = gd->query(sql, values); q.next();) out += (out.empty() ? "" : " ") + q.text(0);
        return out;
    }
    std::string bids() {
        return rows("SELECT ProjectID || ':' || UnitID || ':' || UnitBid || ':' || BonusBid || ':' || UnitCost FROM "
                    "ContractBids ORDER BY IndexID");
    }
    int engineId(const std::string& name) {
        return static_cast<int>(gd->readInt64("SELECT Engine_ID FROM EngineInfo WHERE Name = ?", {name}, -1));
    }
    studio::ContractRequestWindow& window() { return *screen->contractRequests(); }
};

}  // namespace

TEST_F(ContractRequestWindowTest, KindButtonsOpenOnTheirFirstCategoryWithRequestsOrTheNoContractsState) {
    addRequest(1, 3, "Harbour Board");
    addRequest(2, 3, "Army Depot");
    fake->video.tutorials = true;
    click("Button_UpperPanel_Contracts");
    click("Button_FleetContract_Engine");
    // No request of the first engine class: the second class with its two requests, by customer.
    ASSERT_TRUE(w("Win_ContractRequest").getVisible());
    EXPECT_FALSE(w("FleetContractPanel").getVisible());
    EXPECT_EQ(w<gui::ComboBox>("Combo_ContractRequest_Cats").getText(), fake->getWord(3528));
    EXPECT_EQ(w<gui::ComboBox>("Combo_ContractRequest_Type").getText(), fake->getWord(3530));
    // Both drop-downs are light boxes with dark rows.
    for (const char* name : {"Combo_ContractRequest_Type", "Combo_ContractRequest_Cats"}) {
        auto& combo = w<gui::ComboBox>(name);
        EXPECT_EQ(combo.getSkinTypeName(), "Paper") << name;
        for (gui::ListItem* item : combo.getItemList())
            EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour()) << name;
    }
    auto& requests = w<gui::List>("List_ContractRequest_Requests");
    ASSERT_EQ(requests.getNumberOfItems(), 2u);
    EXPECT_EQ(requests.getItem(0)->getText(), "Army Depot");
    EXPECT_EQ(text("Label_ContractRequest_Requirements"), "About Army Depot");
    EXPECT_EQ(window().selectedContractRequest().IndexID, 2);
    EXPECT_EQ(window().contractPartKind(), 2);
    EXPECT_TRUE(shown("Button_ContractRequest_AssistedDesign"));
    EXPECT_EQ(w<gui::Window>("Win_ContractRequest").getTitleBarText(), fake->getWord(3557));
    // The tutorial is offered once a visit.
    EXPECT_TRUE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(text("Label_MainTutorial_Start"), fake->getWord(8981));
    w("Window_MainTutorial_Start").hide();
    click("Button_FleetContract_Engine");
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());

    // No gearbox request at all: the notice instead of the lists.
    click("Button_FleetContract_GearBox");
    EXPECT_EQ(w<gui::ComboBox>("Combo_ContractRequest_Cats").getText(), fake->getWord(12432));
    EXPECT_TRUE(shown("Label_ContractRequest_NoContracts"));
    EXPECT_EQ(text("Label_ContractRequest_NoContracts"), fake->getWord(3533));
    for (const char* hidden : {"List_ContractRequest_Requests", "Panel_ContractRequest_Offer",
                               "Panel_ContractRequest_Requirements", "Game_Design_ContractRequest_Values"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    // Choosing every category in the combo lists both again.
    w<gui::ComboBox>("Combo_ContractRequest_Cats").selectItem(0);
    EXPECT_FALSE(shown("Label_ContractRequest_NoContracts"));
    EXPECT_EQ(requests.getNumberOfItems(), 2u);

    // The combos' selections on opening filter on their way (every kind, then none of the
    // first engine class); the window still ends on the kind's own requests.
    addRequest(3, 1, "Cab Company");
    click("Button_FleetContract_Auto");
    click("Button_FleetContract_Engine");
    EXPECT_EQ(w<gui::ComboBox>("Combo_ContractRequest_Cats").getText(), fake->getWord(3528));
    EXPECT_FALSE(shown("Label_ContractRequest_NoContracts"));
    ASSERT_EQ(requests.getNumberOfItems(), 2u);
    EXPECT_EQ(requests.getItem(0)->getText(), "Army Depot");
    EXPECT_EQ(requests.getItem(1)->getText(), "Harbour Board");
    EXPECT_EQ(window().selectedContractRequest().IndexID, 2);
    EXPECT_EQ(text("Label_ContractRequest_Requirements"), "About Army Depot");

    // With only a request of the third engine class the kind opens on that class's own word.
    gd->run("DELETE FROM ContractRequests", {});
    addRequest(4, 4, "Mail Service");
    click("Button_FleetContract_Auto");
    click("Button_FleetContract_Engine");
    EXPECT_EQ(w<gui::ComboBox>("Combo_ContractRequest_Cats").getText(), fake->getWord(3529));
    ASSERT_EQ(requests.getNumberOfItems(), 1u);
    EXPECT_EQ(requests.getItem(0)->getText(), "Mail Service");
}

// The verdict label lies on the window beside the notice, outside what the notice hides:
// with nothing listed it speaks for no request, whichever way the list became empty.
TEST_F(ContractRequestWindowTest, TheNoContractsStateShowsNoVerdictOfARequestNotListed) {
    addRequest(1, 2, "Army Depot");
    addEngine("Big Six", 150, 10001);
    click("Button_UpperPanel_Contracts");
    // The first opening of the visit, on a kind without requests: its combo selections
    // filter on their way, every kind first, which chooses the engine request and judges
    // the engine for it before the gearbox category empties the list.
    click("Button_FleetContract_GearBox");
    EXPECT_EQ(window().selectedContractRequest().IndexID, 1);
    EXPECT_TRUE(shown("Label_ContractRequest_NoContracts"));
    EXPECT_EQ(text("Label_ContractRequest_Warning"), "");
    // A request listed has its verdict; the notice that follows, by a kind button or by the
    // category combo, clears it.
    const std::function<void()> toNone[] = {
        [&] { click("Button_FleetContract_GearBox"); },
        [&] { w<gui::ComboBox>("Combo_ContractRequest_Cats").selectItem(6); },
    };
    for (const auto& empty : toNone) {
        click("Button_FleetContract_Engine");
        ASSERT_EQ(text("Label_ContractRequest_Warning"), fake->getWord(12481));
        empty();
        EXPECT_TRUE(shown("Label_ContractRequest_NoContracts"));
        EXPECT_EQ(text("Label_ContractRequest_Warning"), "");
    }
}

TEST_F(ContractRequestWindowTest, ColoursBidsAndTheirRefusals) {
    addRequest(1, 2, "Army Depot", -1, -1, 100);
    addRequest(2, 2, "Bay Couriers", 250, 5000000, 100);
    addRequest(3, 2, "City Cabs", -1, -1, 500);
    addEngine("Big Six", 150, 10001);
    addEngine("Small Four", 60, 4000);
    addEngine("Test Eight", 600, 9000, 5);  // still in development
    click("Button_FleetContract_Engine");
    auto& requests = w<gui::List>("List_ContractRequest_Requests");
    auto& parts = w<gui::List>("List_ContractRequest_Part");
    // Only a finished design counts: the cabs' 500 hp is met by the engine in development alone.
    EXPECT_EQ(colourOf(requests.getItem(0)), gui::ColourValue::Green);
    EXPECT_EQ(colourOf(requests.getItem(2)), kLightRed);
    ASSERT_EQ(parts.getNumberOfItems(), 3u);
    EXPECT_EQ(colourOf(parts.getItem(0)), gui::ColourValue::Green);
    EXPECT_EQ(colourOf(parts.getItem(1)), kPink);
    EXPECT_EQ(colourOf(parts.getItem(2)), kPink);
    EXPECT_EQ(text("Label_List_ContractRequest_Part_Page"), "Page 1 of 1");
    // The suggested price: 10001 x 1.7 = 17001.7, cut to 17001.
    EXPECT_TRUE(shown("TextBox_ContractRequest_Bid"));
    EXPECT_EQ(text("TextBox_ContractRequest_Bid"), "17001");
    EXPECT_EQ(text("Label_ContractRequest_Warning"), fake->getWord(12481));

    // The price is the whole number the box starts with, and the bid line shows the player
    // the price written; none plays "Error" alone, and a price past 32 bits is refused with a word.
    struct Typed {
        const char* text;
        const char* stored;  // the unit bid written, "" for none
        bool refusal;
        const char* shown;  // the price on the bid line after a written bid
    };
    const Typed typed[] = {{"1.99", "1", false, "1"},          {"1,500", "1", false, "1"}, {".5", "", false, ""},
                           {"0", "", false, ""},               {"", "", false, ""},        {"99999999999", "", true, ""},
                           {"15000", "15000", false, "15,000"}};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        for (const char* t : {"ContractBids", "PlayerActions"}) gd->run(std::string("DELETE FROM ") + t, {});
        requests.selectItem(0);
        w<gui::TextBox>("TextBox_ContractRequest_Bid").setText(t.text);
        w("Win_Design_Error").hide();
        fake->sounds.clear();
        click("Button_ContractRequest_SubmitBid");
        const bool stored = *t.stored != '\0';
        EXPECT_EQ(bids(), stored ? "1:" + std::to_string(engineId("Big Six")) + ":" + t.stored + ":0:10001" : "");
        ASSERT_FALSE(fake->sounds.empty());
        EXPECT_EQ(fake->sounds.back(), stored ? "Success" : "Error");
        EXPECT_EQ(w("Win_Design_Error").getVisible(), t.refusal);
        if (stored) {
            EXPECT_TRUE(shown("Label_ContractRequest_CurrentSelectedUnitCosts"));
            EXPECT_EQ(text("Label_ContractRequest_CurrentSelectedUnitCosts"), std::string("Your bid: $") + t.shown + " a unit");
        }
        if (t.refusal) { EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(28821)); }
    }
    // The bid shows on both rows and offers its withdrawal, with its price, not the design's cost.
    EXPECT_EQ(colourOf(requests.getItem(0)), kLightBlue);
    EXPECT_EQ(colourOf(parts.getItem(0)), kLightBlue);
    // Choosing the request shows its first design's standing bid at once.
    requests.selectItem(1);
    requests.selectItem(0);
    EXPECT_TRUE(shown("Label_ContractRequest_CurrentSelectedUnitCosts"));
    EXPECT_EQ(text("Label_ContractRequest_CurrentSelectedUnitCosts"), "Your bid: $15,000 a unit");
    parts.selectItem(0);
    EXPECT_TRUE(shown("Button_ContractRequest_CancelBid"));
    EXPECT_FALSE(shown("Button_ContractRequest_SubmitBid"));
    EXPECT_EQ(text("Label_ContractRequest_CurrentSelectedUnitCosts"), "Your bid: $15,000 a unit");
    click("Button_ContractRequest_CancelBid");
    EXPECT_EQ(bids(), "");
    EXPECT_EQ(colourOf(requests.getItem(0)), gui::ColourValue::Green);
    EXPECT_EQ(rows("SELECT RecentReport FROM PlayerActions WHERE RecentReport IN (?, ?) ORDER BY rowid",
                   {fake->getWord(17057), fake->getWord(10818)}),
              fake->getWord(17057) + " " + fake->getWord(10818));

    // A design that misses the request offers no bid; a press anyway stores nothing.
    requests.selectItem(0);
    parts.selectItem(1);
    EXPECT_FALSE(shown("Button_ContractRequest_SubmitBid"));
    click("Button_ContractRequest_SubmitBid");
    EXPECT_EQ(bids(), "");
    // The customer's own price and signing bonus: no box, 250 a unit whatever it holds.
    requests.selectItem(1);
    EXPECT_FALSE(shown("TextBox_ContractRequest_Bid"));
    click("Button_ContractRequest_SubmitBid");
    EXPECT_EQ(bids(), "2:" + std::to_string(engineId("Big Six")) + ":250:5000000:10001");
    // A bid the store refuses is told: no bid, nothing logged, no "Success".
    gd->run("DELETE FROM ContractBids", {});
    gd->run("DELETE FROM PlayerActions", {});
    gd->run("CREATE TRIGGER no_bid BEFORE INSERT ON ContractBids BEGIN SELECT RAISE(ABORT, 'refused'); END", {});
    requests.selectItem(1);
    fake->sounds.clear();
    click("Button_ContractRequest_SubmitBid");
    EXPECT_EQ(bids(), "");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PlayerActions", {}), "0");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(28806));
    gd->run("DROP TRIGGER no_bid", {});
    // A withdrawal the database fails on is logged and celebrated like any other (the store logs
    // its error); the bid stays, and the refreshed rows show it still standing.
    click("Button_ContractRequest_SubmitBid");
    ASSERT_EQ(bids(), "2:" + std::to_string(engineId("Big Six")) + ":250:5000000:10001");
    gd->run("CREATE TRIGGER kept_bid BEFORE DELETE ON ContractBids BEGIN SELECT RAISE(ABORT, 'locked'); END", {});
    requests.selectItem(1);
    parts.selectItem(0);
    ASSERT_TRUE(shown("Button_ContractRequest_CancelBid"));
    fake->sounds.clear();
    click("Button_ContractRequest_CancelBid");
    EXPECT_EQ(bids(), "2:" + std::to_string(engineId("Big Six")) + ":250:5000000:10001");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PlayerActions WHERE RecentReport = ?", {fake->getWord(10818)}), "1");
    EXPECT_EQ(colourOf(parts.getItem(0)), kLightBlue);
    gd->run("DROP TRIGGER kept_bid", {});
}

TEST_F(ContractRequestWindowTest, DesignsPageByTwentyWithTheNextPagesFirstDesign) {
    addRequest(1, 2, "Army Depot");
    for (int i = 0; i < 45; ++i) addEngine("Engine " + std::string(i < 10 ? "0" : "") + std::to_string(i), 100, 1000);
    click("Button_FleetContract_Engine");
    auto& parts = w<gui::List>("List_ContractRequest_Part");
    // 45 designs: 45 / 20 + 1 = 3 pages; each page also shows the first design of the next,
    // so pages 1 and 2 hold 21 rows (positions 0 to 20 and 20 to 40), page 3 the last 5.
    EXPECT_EQ(parts.getNumberOfItems(), 21u);
    EXPECT_EQ(text("Label_List_ContractRequest_Part_Page"), "Page 1 of 3");
    parts.selectItem(20);
    EXPECT_EQ(window().selectedDesignId(), engineId("Engine 20"));
    click("Button_List_ContractRequest_Part_PageRight");
    EXPECT_EQ(parts.getNumberOfItems(), 21u);
    parts.selectItem(0);
    EXPECT_EQ(window().selectedDesignId(), engineId("Engine 20"));
    for (int i = 0; i < 2; ++i) click("Button_List_ContractRequest_Part_PageRight");
    EXPECT_EQ(window().page(), 3);
    EXPECT_EQ(parts.getNumberOfItems(), 5u);
    EXPECT_EQ(text("Label_List_ContractRequest_Part_Page"), "Page 3 of 3");
    // A row of page 3 is design 40 + its row.
    parts.selectItem(1);
    EXPECT_EQ(window().selectedDesignId(), engineId("Engine 41"));
    click("Button_ContractRequest_SubmitBid");
    EXPECT_EQ(bids(), "1:" + std::to_string(engineId("Engine 41")) + ":1700:0:1000");
    // The refresh goes back to page 1 with the same row chosen.
    EXPECT_EQ(window().page(), 1);
    EXPECT_EQ(window().selectedDesignId(), engineId("Engine 01"));
    for (int i = 0; i < 2; ++i) click("Button_List_ContractRequest_Part_PageLeft");
    EXPECT_EQ(window().page(), 1);
}

// A design row is as wide as its text and 20 more, so a long name reaches past the list
// and can be scrolled to its end.
TEST_F(ContractRequestWindowTest, ADesignRowIsItsTextAndTwentyWide) {
    addRequest(1, 2, "Army Depot");
    const std::string name = "Supercharged Twin Overhead Cam Straight Eight Mark Two";
    addEngine(name, 100, 1000);
    click("Button_FleetContract_Engine");
    auto& parts = w<gui::List>("List_ContractRequest_Part");
    ASSERT_EQ(parts.getNumberOfItems(), 1u);
    const float text = gui::Root::getSingleton().getFonts().getTextWidth(name, fake->getFontName(2, 12, false));
    ASSERT_GT(text + 20, parts.getWidth());
    EXPECT_FLOAT_EQ(parts.getItem(0)->getWidth(), text + 20);
}

// A limit the customer asks for is converted as an upper bound, never shown below what it
// asks; the design's own figure as it is. 100 hp are 74.57 kW: asked 75 kW, built 74 kW.
TEST_F(ContractRequestWindowTest, ARequestedLimitIsShownRoundedUpInThePlayersUnit) {
    services->units.power = "kw";
    services->words[12581] = "{0} kW";
    addRequest(1, 2, "Army Depot", -1, -1, 100);
    addEngine("Big Six", 100, 1000);
    click("Button_FleetContract_Engine");
    // The engine rows: the unit price (always), then the power.
    EXPECT_EQ(text("Label_ContractRequest_Cat2"), fake->getWord(673) + ":");
    EXPECT_EQ(text("Label_ContractRequest_ReqVal2"), "75 kW");
    EXPECT_EQ(text("Label_ContractRequest_YourVal2"), "74 kW");
    // Met: an equal figure in the stored unit meets the limit whatever the rounding shows.
    EXPECT_EQ(text("Label_ContractRequest_Warning"), fake->getWord(12481));
}

TEST_F(ContractRequestWindowTest, AnEngineRequestStartsTheAssistedEngineAimedAtIt) {
    addRequest(1, 6, "Army Depot");
    addRequest(2, 2, "Bay Couriers", -1, -1, 120);
    click("Button_FleetContract_Chassis");
    EXPECT_FALSE(shown("Button_ContractRequest_AssistedDesign"));
    // Pressed anyway for a chassis request: nothing starts.
    window().startAssistedEngineForContract();
    EXPECT_FALSE(w("Win_Design_Engine_Assisted").getVisible());

    click("Button_FleetContract_Engine");
    ASSERT_TRUE(shown("Button_ContractRequest_AssistedDesign"));
    click("Button_ContractRequest_AssistedDesign");
    EXPECT_TRUE(w("Win_Design_Engine_Assisted").getVisible());
    EXPECT_EQ(screen->contractEngineSearch()->state(), 1);
}
