// Each calculator action reaches its data operation with the right arguments: a table
// of the panel opened, what the player does in it, and the calls recorded.
#include <algorithm>
#include <functional>

#include "OfficeFixture.h"
#include "screens/common/SheetAccess.h"

namespace {

const std::vector<office::VehicleListEntry> kVehicles = {{7, "1901 Base Runabout"}, {9, "1902 Deluxe Tourer"}};

}  // namespace

TEST_F(OfficeFixture, EveryCalculatorActionReachesItsDataOperation) {
    recording.vehicles = kVehicles;
    enterOffice();
    struct Row {
        const char* opener;                 // the panel's button on the calculator page, or ""
        std::function<void()> act;          // what the player does in the panel
        std::vector<std::string> expected;  // the data calls, in order
    };
    auto bar = [&](const char* name, float p) { return [=] { w<gui::ScrollBar>(name).setPercentage(p); }; };
    const std::vector<Row> rows = {
        {"", [&] { press("Button_Calc_Fill_Factory"); }, {"quickFill(0,0)"}},
        {"", [&] { press("Button_Calc_Fill_Admin"); }, {"quickFill(0,4)"}},
        {"", [&] { press("Button_Calc_Fill_All"); }, {"quickFill(0,5)"}},
        // Research shows the average of the research and design teams (code 4), marketing of code 3.
        {"", [&] { press("Button_Calc_Wage_Research"); }, {"averageWages(4)"}},
        {"", [&] { press("Button_Calc_Wage_Marketing"); }, {"averageWages(3)"}},
        {"", [&] { press("Button_Calc_Wage_All"); }, {"averageWages(6)"}},
        // Margin bar at 0.25: factor 2 x 0.25 = 0.5, stored as 0.5 / 2 x 0.3 + 0.9 = 0.975.
        {"Button_AutoWage_Adjustment",
         [&] {
             bar("HScrollBar_Calc_AutoWageMargin_MassAdjust", 0.25f)();
             press("Button_Calc_AutoWageMargin_MassAdjustWage");
         },
         {"adjustCompanyWide(11,0.5)"}},
        {"Button_Misc_FactRetool", [&] { press("Button_Calc_ReconditionEverything_Recondition"); },
         {"adjustCompanyWide(9,2)", "adjustCompanyWide(10,2)"}},
        {"Button_Misc_IdleFactories", [&] { press("Button_Calc_IdleFactories_Recondition"); }, {"idleTool(0,0)"}},
        {"Button_Misc_IdleBranches", [&] { press("Button_Calc_IdleBranches_Recondition"); }, {"idleTool(0,1)"}},
        {"Button_Misc_EndProduction",
         [&] {
             select("List_EndProduction_ActiveVehicles", 1);
             press("Button_Calc_EndProduction_End");
         },
         {"checkComponentAndRemove(1,9,0,0)"}},
        {"Button_Misc_EndProduction",
         [&] {
             select("List_EndProduction_ActiveVehicles", 0);
             w<gui::CheckBox>("CheckBox_Calc_EndProduction_StopSelling").setChecked(true);
             press("Button_Calc_EndProduction_End");
         },
         {"checkComponentAndRemove(1,7,0,0)", "changeCarPriceEverywhere(0,0,0,2,7,1901 Base Runabout,)"}},
        {"Button_Calc_Branch_StopSelling",
         [&] {
             select("List_StopSelling_ActiveVehicles", 1);
             press("Button_Calc_StopSelling");
         },
         {"changeCarPriceEverywhere(0,0,0,2,9,1902 Deluxe Tourer,)"}},
        {"Button_Calc_Branch_StopSelling",
         [&] {
             select("List_StopSelling_ActiveVehicles", 0);
             press("Button_Calc_ScrapEm");
         },
         {"scrapAllCarStock(7,0)"}},
        // Price bar at 0.75: factor 2 x 0.75 = 1.5 for the one vehicle (row 1; row 0 is every vehicle).
        {"Button_Calc_Branch_ModCarPrice",
         [&] {
             select("List_CarPrice_ActiveVehicles", 1);
             bar("HScrollBar_Calc_CarPrice_MassAdjust", 0.75f)();
             press("Button_Calc_CarPrice");
         },
         {"changeCarPriceEverywhere(0,0,1.5,4,7,1901 Base Runabout,)"}},
        // Every vehicle: one call per entry, the every-vehicle entry (-1) included.
        {"Button_Calc_Branch_ModCarPrice",
         [&] {
             select("List_CarPrice_ActiveVehicles", 0);
             bar("HScrollBar_Calc_CarPrice_MassAdjust", 0.5f)();
             press("Button_Calc_CarPrice");
         },
         {"changeCarPriceEverywhere(0,0,1,4,-1," + fake->getWord(3590) + ",)",
          "changeCarPriceEverywhere(0,0,1,4,7," + fake->getWord(3590) + ",)",
          "changeCarPriceEverywhere(0,0,1,4,9," + fake->getWord(3590) + ",)"}},
        // Flat: typing into one box empties the other; a decrease is negative.
        {"Button_Calc_Branch_ModCarPrice",
         [&] {
             select("List_CarPrice_ActiveVehicles", 2);
             type("TextBox_Calc_CarPrice_FlatIncrease", "250");
             press("Button_Calc_CarPrice_Flat");
             type("TextBox_Calc_CarPrice_FlatDecrease", "40");
             w<gui::TextBox>("TextBox_Calc_CarPrice_FlatIncrease").fireWidgetEvent(gui::WIDGET_EVENT_TEXT_TYPED);
             type("TextBox_Calc_CarPrice_FlatDecrease", "40");
             press("Button_Calc_CarPrice_Flat");
         },
         {"changeCarPriceEverywhere(0,250,250,3,9,1902 Deluxe Tourer,)",
          "changeCarPriceEverywhere(0,-40,-40,3,9,1902 Deluxe Tourer,)"}},
        // The "where" list shows the vehicles from the back: its row 0 is vehicle 9.
        {"Button_Calc_Branch_ReplaceModel",
         [&] {
             select("List_ReplaceModel_What", 0);
             select("List_ReplaceModel_Where", 0);
             press("Button_ReplaceModel_DoIt");
         },
         {"checkRefitDelay(7)", "distributeCarToAllBranches(0,7,1901 Base Runabout,9)"}},
        {"Button_Calc_Branch_AdjustRacingBudget",
         [&] {
             bar("HScrollBar_Calc_AdjustRacing_Adjust", 0.25f)();
             press("Button_Calc_AdjustRacing_Adjust");
         },
         {"megaMenuRacingChanges(0,0.5)"}},
        {"Button_Calc_Branch_IdleRacing", [&] { press("Button_Calc_IdleRacing_Idle"); }, {"megaMenuRacingChanges(1,0)"}},
        // Outsourced supply: the four kinds are tried in turn until one has contracts.
        {"", [&] { press("Button_Misc_ManageOutsourced"); },
         {"outsourcedDesigns(0)", "outsourcedDesigns(1)", "outsourcedDesigns(2)", "outsourcedDesigns(3)",
          "outsourcedSupply(3,71)"}},
        {"", [&] { w<gui::CheckBox>("CheckBox_Calc_AutoSell").setChecked(true); }, {"saveAutos(9,1)"}},
        {"", [&] { w<gui::CheckBox>("CheckBox_Calc_AutoRetool").setChecked(true); }, {"saveAutos(3,1)"}},
        {"",
         [&] {
             w<gui::ScrollBar>("HScrollBar_Lobbyist_Budget").setPercentage(0.5f);
             w<gui::CheckBox>("CheckBox_LobbyLock").setChecked(true);
         },
         {"saveAutos(2,1)", "lobbyLockPercent(0.5)"}},
    };
    for (const Row& r : rows) {
        if (*r.opener) press(r.opener);
        recording.calls.clear();
        r.act();
        EXPECT_EQ(recording.calls, r.expected) << r.expected.front();
    }
}

TEST_F(OfficeFixture, AnEmptySelectionChangesNothingAndListsPageByForty) {
    for (int i = 0; i < 41; ++i) recording.vehicles.push_back({100 + i, "1901 Model " + std::to_string(i)});
    enterOffice();
    press("Button_Calc_Branch_StopSelling");
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_Calc_StopSelling");
    EXPECT_TRUE(recording.calls.empty());
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    // 41 vehicles: 41 / 40 + 1 = 2 pages, 40 rows then 1.
    EXPECT_EQ(w<gui::List>("List_StopSelling_ActiveVehicles").getNumberOfItems(), 40u);
    press("Button_StopSelling_PageRight");
    EXPECT_EQ(w<gui::List>("List_StopSelling_ActiveVehicles").getNumberOfItems(), 1u);
    press("Button_StopSelling_PageRight");
    EXPECT_EQ(w<gui::List>("List_StopSelling_ActiveVehicles").getNumberOfItems(), 1u);
    // Back to the first page, and no further: page 1 stays page 1.
    press("Button_StopSelling_PageLeft");
    EXPECT_EQ(w<gui::List>("List_StopSelling_ActiveVehicles").getNumberOfItems(), 40u);
    press("Button_StopSelling_PageLeft");
    EXPECT_EQ(w<gui::List>("List_StopSelling_ActiveVehicles").getNumberOfItems(), 40u);
    // Any other calculator widget empties the list the pages show.
    press("Button_Calc_Fill_Factory");
    press("Button_StopSelling_PageLeft");
    EXPECT_EQ(w<gui::List>("List_StopSelling_ActiveVehicles").getNumberOfItems(), 0u);
}

// Each calculator list shows its page of forty in the monospace font, the page label "page of
// pages" (13812), its own scroll button share, and a sideways bar only for rows of 37 characters
// or more; the replacement's "where" list runs from the back, and a vehicle whose refit waits
// stands out light red in the "what" list.
TEST_F(OfficeFixture, CalculatorPagesShowTheirRowsLabelAndBars) {
    fake->words[13812] = "{0}/{1}";
    const std::string row36(36, 'x'), row37(37, 'y');
    const struct {
        const char *opener, *list, *label, *pageButton;
        int vehicles;
        std::size_t longest;  // of the first row's text
        float share;
        int pagesRight;
        std::size_t rows;
        const char* pageText;
        bool sideways;
    } cases[] = {
        {"Button_Calc_Branch_StopSelling", "List_StopSelling_ActiveVehicles", "Label_StopSelling_Page",
         "Button_StopSelling_PageRight", 40, 36, 0.225f, 0, 40, "1/2", false},
        // 40 rows: the second page is empty.
        {"Button_Calc_Branch_StopSelling", "List_StopSelling_ActiveVehicles", "Label_StopSelling_Page",
         "Button_StopSelling_PageRight", 40, 36, 0.225f, 1, 0, "2/2", false},
        {"Button_Misc_EndProduction", "List_EndProduction_ActiveVehicles", "Label_EndProduction_Page",
         "Button_EndProduction_PageRight", 41, 37, 0.225f, 0, 40, "1/2", true},
        // 41 rows: page 2 holds the 41st; pressing right on the last page keeps it.
        {"Button_Misc_EndProduction", "List_EndProduction_ActiveVehicles", "Label_EndProduction_Page",
         "Button_EndProduction_PageRight", 41, 37, 0.225f, 2, 1, "2/2", false},
        // The every-vehicle row counts among the price list's 40.
        {"Button_Calc_Branch_ModCarPrice", "List_CarPrice_ActiveVehicles", "Label_CarPrice_Page",
         "Button_CarPrice_PageRight", 39, 36, 0.2f, 1, 0, "2/2", false},
        {"Button_Calc_Branch_ReplaceModel", "List_ReplaceModel_What", "Label_ReplaceWhat_Page",
         "Button_ReplaceWhat_PageRight", 0, 36, 0.175f, 1, 0, "1/1", false},
    };
    enterOffice();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " " + std::to_string(c.vehicles));
        recording.vehicles.clear();
        for (int i = 0; i < c.vehicles; ++i)
            recording.vehicles.push_back({100 + i, (i == 0 ? (c.longest == 37 ? row37 : row36) : "1901 Model " + std::to_string(i))});
        press(c.opener);
        for (int i = 0; i < c.pagesRight; ++i) press(c.pageButton);
        auto& list = w<gui::List>(c.list);
        EXPECT_EQ(list.getNumberOfItems(), c.rows);
        EXPECT_EQ(textOf(c.label), c.pageText);
        EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), c.share);
        EXPECT_EQ(list.getHScrollBar()->getVisible(), c.sideways);
        if (c.rows > 0) {
            auto& first = dynamic_cast<gui::TextUser&>(*list.getItem(0));
            EXPECT_EQ(first.getTextSegments().front().font, fake->getFontName(2, 12, true));
        }
    }

    // 45 vehicles: the "where" list's first page is the last 40, last first.
    recording.vehicles.clear();
    for (int i = 0; i < 45; ++i) recording.vehicles.push_back({200 + i, "1902 Van " + std::to_string(i)});
    recording.refitPending = {"205"};
    press("Button_Calc_Branch_ReplaceModel");
    auto& where = w<gui::List>("List_ReplaceModel_Where");
    ASSERT_EQ(where.getNumberOfItems(), 40u);
    EXPECT_EQ(dynamic_cast<gui::TextUser&>(*where.getItem(0)).getText(), "1902 Van 44");
    EXPECT_EQ(dynamic_cast<gui::TextUser&>(*where.getItem(39)).getText(), "1902 Van 5");
    auto colour = [&](const char* list, int row) {
        return dynamic_cast<gui::TextUser&>(*w<gui::List>(list).getItem(row)).getTextSegments().front().colour;
    };
    EXPECT_EQ(colour("List_ReplaceModel_What", 5), common::lightRedText());
    EXPECT_EQ(colour("List_ReplaceModel_What", 4), gui::ColourValue::White);
    EXPECT_EQ(colour("List_ReplaceModel_Where", 39), gui::ColourValue::White);  // the same vehicle 205
}

// Ending a vehicle's production refreshes the list and picks the row that followed it (the last
// row when it was last), with up to four rows below the pick scrolled into view; a checked
// stop-selling box is checked again.
TEST_F(OfficeFixture, EndingProductionPicksTheNextVehicleAndShowsTheRowsBelowIt) {
    for (int i = 0; i < 30; ++i) recording.vehicles.push_back({300 + i, "1903 Truck " + std::to_string(i)});
    enterOffice();
    press("Button_Misc_EndProduction");
    auto& list = w<gui::List>("List_EndProduction_ActiveVehicles");
    auto inView = [&](int row) {
        const float top = list.getItem(row)->getPosition().y - list.getScrollOffset().y;
        return top >= 0 && top + list.getItem(row)->getHeight() <= list.getClientRect().height + 0.5f;
    };
    const struct {
        int picked, selectedAfter, lowestInView;
        bool stopSelling;
    } rows[] = {{3, 3, 7, false}, {20, 20, 24, true}, {27, 27, 29, false}, {29, 29, 29, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.picked);
        list.getVScrollBar()->setPercentage(0);
        select("List_EndProduction_ActiveVehicles", r.picked);
        w<gui::CheckBox>("CheckBox_Calc_EndProduction_StopSelling").setChecked(r.stopSelling);
        press("Button_Calc_EndProduction_End");
        ASSERT_FALSE(list.getSelection().empty());
        EXPECT_EQ(list.getSelection().front()->getIndex(), r.selectedAfter);
        EXPECT_TRUE(inView(r.lowestInView));
        EXPECT_TRUE(inView(r.selectedAfter));
        EXPECT_EQ(w<gui::CheckBox>("CheckBox_Calc_EndProduction_StopSelling").getChecked(), r.stopSelling);
    }
    // The list empty after the refresh: nothing is picked.
    select("List_EndProduction_ActiveVehicles", 0);
    recording.vehicles.clear();
    press("Button_Calc_EndProduction_End");
    EXPECT_EQ(list.getNumberOfItems(), 0u);
    EXPECT_TRUE(list.getSelection().empty());
}

// The log lines of the idling actions, and the outsourced panel's notice when no kind has a
// contract (the panel closes again).
TEST_F(OfficeFixture, IdlingLogsItsLinesAndNoOutsourcedContractIsTold) {
    enterOffice();
    fake->words[17141] = "Idled the factories";
    fake->words[17140] = "Stopped selling {0}";
    fake->words[3549] = "None.";
    const std::pair<const char*, const char*> idles[] = {
        {"Button_Misc_IdleFactories", "Button_Calc_IdleFactories_Recondition"},
        {"Button_Misc_IdleBranches", "Button_Calc_IdleBranches_Recondition"}};
    for (const auto& [opener, button] : idles) {
        press(opener);
        press(button);
    }
    EXPECT_EQ(value("SELECT group_concat(RecentReport, '|') FROM (SELECT RecentReport FROM PlayerActions ORDER BY rowid "
                    "DESC LIMIT 2)"),
              "Stopped selling |Idled the factories");

    recording.calls.clear();
    fake->sounds.clear();
    auto& outsourced = w<gui::Window>("Win_Design_Error");
    outsourced.hide();
    // Kind 3 has designs in the fixture; without any, every kind is tried and the notice shows.
    recording.outsourced = false;
    press("Button_Misc_ManageOutsourced");
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(outsourced.getTitleBarText(), fake->getWord(2950));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "None.");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_FALSE(w("Panel_Calc_ManageOutsourced").getVisible());
}

// The outsourced supply panel: the first design's contract shown, the order preview's
// monthly quantity, ordering and ending through the design the row stands for, and a
// supplier that is gone or a contract not renewed changing what can be done.
TEST_F(OfficeFixture, OutsourcedSupplyShowsTheContractOrdersMoreAndEndsIt) {
    office::OutsourcedSupply vans;
    vans.supplier = "Acme O'Brien";
    vans.ordered = 1200, vans.shipped = 300, vans.inventory = 45000, vans.unitPrice = 2500, vans.perMonth = 100;
    office::OutsourcedSupply cab;
    cab.supplier = "Gone Motors";
    cab.supplierGone = true;
    recording.supplies = {{71, vans}, {72, cab}};
    enterOffice();
    press("Button_Misc_ManageOutsourced");
    EXPECT_EQ(textOf("Label_Contract_Manage_Name"), "Design: Fleet of 40 vans");
    EXPECT_EQ(textOf("Label_Contract_Manage_Source"), "Supplier: Acme O'Brien");
    EXPECT_EQ(textOf("Label_Contract_Manage_Ordered"), "Ordered: 1,200");
    EXPECT_EQ(textOf("Label_Contract_Manage_CurrentInventory"), "Supplier's stock: 45,000");
    EXPECT_EQ(textOf("Label_Contract_Manage_UnitCosts"), "Unit price: $2500");
    EXPECT_TRUE(w("Button_Contract_Manage_TerminateContract").getVisible());
    EXPECT_FALSE(w("Button_Contract_Manage_Status_Info").getVisible());

    // The monthly quantity of an order of v units is v / 12 + 1.
    struct Preview { const char* typed; const char* shown; };
    const Preview previews[] = {{"0", "1 units a month"}, {"11", "1 units a month"}, {"12", "2 units a month"},
                                {"1200", "101 units a month"}, {"12000", "1,001 units a month"}};
    for (const Preview& p : previews) {
        type("TextBox_Contract_Manage_OrderMore", p.typed);
        EXPECT_EQ(textOf("Label_Contract_OrderMorePerMonth"), p.shown) << p.typed;
    }
    recording.calls.clear();
    type("TextBox_Contract_Manage_OrderMore", "240");
    press("Button_Contract_Manage_OrderMore");
    press("Button_Contract_Manage_TerminateContract");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"orderMoreOutsourced(3,71,240)", "outsourcedSupply(3,71)",
                                                          "terminateOutsourced(3,71)", "outsourcedSupply(3,71)"}));
    // Ended: its status, the explanation, no terminate button.
    EXPECT_EQ(textOf("Label_Contract_Manage_Status"), "Status: ending, not renewed");
    EXPECT_TRUE(w("Button_Contract_Manage_Status_Info").getVisible());
    EXPECT_FALSE(w("Button_Contract_Manage_TerminateContract").getVisible());

    // The second row's supplier is gone: no ordering, the message instead.
    w<gui::List>("List_Contract_Manage_Models").selectItem(1);
    EXPECT_FALSE(w("Button_Contract_Manage_OrderMore").getVisible());
    EXPECT_TRUE(w("Label_Contract_Manage_DeadCompany").getVisible());
    EXPECT_EQ(textOf("Label_Contract_Manage_DeadCompany"), "Gone Motors no longer exists: no more units can be ordered.");

    // Nothing selected: Error, nothing ordered.
    w<gui::List>("List_Contract_Manage_Models").clearSelection();
    recording.calls.clear();
    press("Button_Contract_Manage_OrderMore");
    EXPECT_TRUE(recording.calls.empty());

    // The list's button is sized for 10 rows; names of more than 36 bytes scroll sideways.
    auto& models = w<gui::List>("List_Contract_Manage_Models");
    EXPECT_FLOAT_EQ(models.getVScrollBar()->getButtonShare(), 0.5f);
    const std::pair<std::size_t, bool> widths[] = {{36, false}, {37, true}};
    for (const auto& [bytes, sideways] : widths) {
        recording.outsourcedList = {{71, std::string(bytes, 'W')}};
        w<gui::ComboBox>("Combo_Contract_Manage_Type").selectItem(0);
        w<gui::ComboBox>("Combo_Contract_Manage_Type").selectItem(3);
        EXPECT_EQ(models.getHScrollBar()->getVisible(), sideways) << bytes;
    }
    // A bar shown for a long name that fits the width takes its room from the rows: five rows of
    // 20 fill the list's 110 without it, not the 94 above it, so the list scrolls.
    recording.outsourcedList.clear();
    for (int d = 0; d < 4; ++d) recording.outsourcedList.push_back({80 + d, "D" + std::to_string(d)});
    recording.outsourcedList.push_back({84, std::string(37, 'i')});
    w<gui::ComboBox>("Combo_Contract_Manage_Type").selectItem(0);
    w<gui::ComboBox>("Combo_Contract_Manage_Type").selectItem(3);
    EXPECT_TRUE(models.getHScrollBar()->getVisible());
    EXPECT_TRUE(models.getVScrollBar()->getVisible());
    // The wheel over a row moves the list half a button share: 20 designs give a share of 0.5,
    // a notch 0.25; no delta scrolls down too.
    recording.outsourcedList.clear();
    for (int d = 0; d < 20; ++d) recording.outsourcedList.push_back({100 + d, "Design " + std::to_string(d)});
    w<gui::ComboBox>("Combo_Contract_Manage_Type").selectItem(0);
    w<gui::ComboBox>("Combo_Contract_Manage_Type").selectItem(3);
    ASSERT_TRUE(models.getVScrollBar()->getVisible());
    const std::pair<float, float> notches[] = {{-120, 0.25f}, {0, 0.5f}, {120, 0.25f}};
    for (const auto& [delta, at] : notches) {
        gui::EventArgs wheel;
        wheel.wheelChange = delta;
        models.getItem(5)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_WHEEL, wheel);
        EXPECT_FLOAT_EQ(models.getVScrollBar()->getPercentage(), at) << delta;
    }
    EXPECT_FLOAT_EQ(models.getVScrollBar()->getButtonShare(), 0.5f);
    // The kinds are dark rows on their light box.
    auto& kinds = w<gui::ComboBox>("Combo_Contract_Manage_Type");
    EXPECT_EQ(kinds.getSkinTypeName(), "Paper");
    ASSERT_EQ(kinds.getNumberOfItems(), 4u);
    for (gui::ListItem* item : kinds.getItemList())
        EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour()) << item->getText();
}

// A flat price change is read by the leading digits of its box (none: 0); only an amount past
// a 32-bit integer, which cannot be added, is refused. Limited to the Mega Manager's choice with
// nothing chosen there, the change names city -1 and reaches no branch.
TEST_F(OfficeFixture, FlatPriceChangesReadLeadingDigitsAndAMissingCityChoiceNamesNoCity) {
    recording.vehicles = kVehicles;
    enterOffice();
    press("Button_Calc_Branch_ModCarPrice");
    select("List_CarPrice_ActiveVehicles", 1);
    const struct {
        const char* typed;
        const char* amount;  // null: refused
        const char* factor;  // the amount again, as the float the call takes
    } cases[] = {{"1,500", "1", "1"},
                 {"12abc", "12", "12"},
                 {" 250 ", "250", "250"},
                 {"abc", "0", "0"},
                 {"2147483647", "2147483647", "2.14748e+09"},
                 {"2147483648", nullptr, nullptr},
                 {"99999999999999999999", nullptr, nullptr}};
    for (const auto& c : cases) {
        w<gui::TextBox>("TextBox_Calc_CarPrice_FlatIncrease").setText(c.typed);
        w("Window_Warning").hide();
        recording.calls.clear();
        fake->sounds.clear();
        press("Button_Calc_CarPrice_Flat");
        if (c.amount) {
            EXPECT_EQ(recording.calls, std::vector<std::string>{"changeCarPriceEverywhere(0," + std::string(c.amount) + "," +
                                                                c.factor + ",3,7,1901 Base Runabout,)"})
                << c.typed;
            EXPECT_FALSE(shown("Window_Warning")) << c.typed;
        } else {
            EXPECT_TRUE(recording.calls.empty()) << c.typed;
            EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(31202)) << c.typed;
            EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"}) << c.typed;
        }
    }
    w<gui::CheckBox>("CheckBox_CarPrice_UseSelectedCityOrDistrict").setChecked(true);
    w<gui::TextBox>("TextBox_Calc_CarPrice_FlatIncrease").setText("250");
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_Calc_CarPrice_Flat");
    press("Button_Calc_CarPrice");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"changeCarPriceEverywhere(0,250,250,3,7,1901 Base Runabout,-1)",
                                                          "changeCarPriceEverywhere(0,0,1,4,7,1901 Base Runabout,-1)"}));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Success", "Success"}));
}

namespace {

// A design of the player: finished unless months of design are left.
void playerCar(GameData& gd, int id, const char* name, const char* trim, int year, int status, int monthsLeft = 0) {
    gd.run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, Status, Completion_Time, CarType) VALUES "
           "(?, 0, ?, ?, ?, ?, ?, 'Sedan')",
           {id, name, trim, year, status, monthsLeft});
}

std::vector<std::string> rows(gui::List& list) {
    std::vector<std::string> out;
    for (size_t i = 0; i < list.getNumberOfItems(); ++i)
        out.push_back(dynamic_cast<gui::TextUser&>(*list.getItem(static_cast<int>(i))).getText());
    return out;
}

}  // namespace

TEST_F(OfficeFixture, CalculatorListsAreThePlayersVehiclesFromTheSave) {
    enterOffice(false);
    gd->run("DELETE FROM CarInfo WHERE Company_ID = 0", {});
    gd->run("DELETE FROM CarDistro", {});
    playerCar(*gd, 501, "Runabout", "Base", 1901, 1);     // in production, offered nowhere
    playerCar(*gd, 502, "Tourer", "Deluxe", 1900, 0);     // ended, still offered
    playerCar(*gd, 503, "Cab", "Base", 1902, 1);          // in production and offered
    playerCar(*gd, 504, "Draft", "Base", 1903, 1, 5);     // still being designed
    playerCar(*gd, 505, "Stored", "Base", 1899, 0);       // ended, only in reserve storage
    playerCar(*gd, 506, "Gone", "Base", 1899, 0);         // ended and sold out
    gd->run("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice) VALUES "
            "(1, 0, 1, 1, 502, 900), (2, 0, 1, 1, 503, 900)",
            {});
    gd->run("INSERT INTO ReserveStorage (CompanyID, CityID, CarID, Amount) VALUES (0, 1, 505, 3)", {});
    struct Case {
        const char* opener;
        const char* list;
        std::vector<std::string> shown;
    } cases[] = {
        {"Button_Calc_Branch_StopSelling", "List_StopSelling_ActiveVehicles",
         {"1899 Base Stored", "1900 Deluxe Tourer", "1902 Base Cab"}},
        {"Button_Misc_EndProduction", "List_EndProduction_ActiveVehicles",
         {"1901 Base Runabout", "1902 Base Cab", "1903 Base Draft"}},
        {"Button_Calc_Branch_ReplaceModel", "List_ReplaceModel_What",
         {"1900 Deluxe Tourer", "1901 Base Runabout", "1902 Base Cab"}},
        {"Button_Calc_Branch_ModCarPrice", "List_CarPrice_ActiveVehicles",
         {fake->getWord(3590), "1899 Base Stored", "1900 Deluxe Tourer", "1902 Base Cab"}},
    };
    for (const Case& c : cases) {
        press(c.opener);
        EXPECT_EQ(rows(w<gui::List>(c.list)), c.shown) << c.opener;
    }
}

TEST_F(OfficeFixture, AReplacementWaitsForAPendingRefitAndAFailedOneEndsAsDone) {
    enterOffice(false);
    gd->run("DELETE FROM CarInfo WHERE Company_ID = 0", {});
    gd->run("DELETE FROM CarDistro", {});
    gd->run("DELETE FROM DelayedActions", {});
    playerCar(*gd, 501, "Runabout", "Base", 1901, 1);
    playerCar(*gd, 503, "Cab", "Base", 1902, 1);
    gd->run("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice) VALUES "
            "(1, 0, 1, 1, 501, 900), (2, 0, 3, 2, 501, 950)",
            {});
    const int month = gd->getCurrentTurn(true), year = gd->getCurrentYear(true);
    gd->run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, OtherInfo) VALUES "
            "(1, 'RefitModel', ?, ?, '501', '503')",
            {month == 12 ? 1 : month + 1, month == 12 ? year + 1 : year});
    auto offered = [&] { return value("SELECT group_concat(Car_ID || ':' || SellPrice) FROM CarDistro ORDER BY Index_ID"); };
    auto replace = [&] {
        press("Button_Calc_Branch_ReplaceModel");
        select("List_ReplaceModel_What", 0);   // 1901 Base Runabout
        select("List_ReplaceModel_Where", 0);  // from the back: 1902 Base Cab
        fake->sounds.clear();
        press("Button_ReplaceModel_DoIt");
    };

    replace();
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(14783));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_EQ(offered(), "501:900,501:950");

    // The refit's month has come: nothing pending, and a database that refuses the change.
    gd->run("UPDATE DelayedActions SET Turn = ?, Year = ?", {month, year});
    gd->run("CREATE TRIGGER refuse BEFORE UPDATE ON CarDistro BEGIN SELECT RAISE(ABORT, 'disk full'); END", {});
    // The game data logs the failure; the panel does not learn of it and ends as done.
    replace();
    EXPECT_FALSE(shown("Window_Warning"));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_TRUE(w("Label_ReplaceModelComplete").getVisible());
    EXPECT_EQ(offered(), "501:900,501:950");

    gd->run("DROP TRIGGER refuse", {});
    replace();
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_TRUE(w("Label_ReplaceModelComplete").getVisible());
    EXPECT_EQ(offered(), "503:900,503:950");
}

TEST_F(OfficeFixture, PricesChangeOnlyWhereTheMegaManagerPoints) {
    enterOffice(false);
    gd->run("DELETE FROM CarInfo WHERE Company_ID = 0", {});
    gd->run("DELETE FROM CarDistro", {});
    gd->run("DELETE FROM BranchInfo WHERE Company_ID = 0", {});
    playerCar(*gd, 503, "Cab", "Base", 1902, 1);
    std::vector<int> cities;
    for (db::Query q = gd->query("SELECT City_ID FROM CitiesInfo ORDER BY City_ID LIMIT 3"); q.next();)
        cities.push_back(q.integer(0));
    ASSERT_EQ(cities.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        gd->run("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID) VALUES (?, 0, ?)", {900 + i, cities[i]});
        gd->run("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice) VALUES "
                "(?, 0, ?, ?, 503, 1000)",
                {i + 1, cities[i], 900 + i});
    }
    auto prices = [&] { return value("SELECT group_concat(SellPrice) FROM (SELECT SellPrice FROM CarDistro ORDER BY Index_ID)"); };
    auto raiseBy100 = [&] {
        press("Button_Calc_Branch_ModCarPrice");
        select("List_CarPrice_ActiveVehicles", 1);
        w<gui::CheckBox>("CheckBox_CarPrice_UseSelectedCityOrDistrict").setChecked(true);
        type("TextBox_Calc_CarPrice_FlatIncrease", "100");
        press("Button_Calc_CarPrice_Flat");
    };
    // The Mega Manager's city: the second branch city chosen in its branch combo.
    screen->megaMenu();
    const auto branchCities = realData->megaManagerData()->branchCities();
    int item = -1;
    for (size_t i = 0; i < branchCities.size(); ++i)
        if (branchCities[i].id == cities[1]) item = static_cast<int>(i);
    ASSERT_GE(item, 0);
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(item);
    raiseBy100();
    EXPECT_EQ(prices(), "1000,1100,1000");

    // A country: every city of it, the ones without the player's branch included.
    const std::string country = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = " + std::to_string(cities[2]));
    const auto districts = realData->megaManagerData()->countryDistricts();
    item = -1;
    for (size_t i = 0; i < districts.size(); ++i)
        if (districts[i].first == country) item = static_cast<int>(i);
    ASSERT_GT(item, 0);
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(item);
    raiseBy100();
    std::string expected;
    int above1000 = 0;
    for (int i = 0; i < 3; ++i) {
        const bool inCountry =
            value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = " + std::to_string(cities[i])) == country;
        const int price = (i == 1 ? 1100 : 1000) + (inCountry ? 100 : 0);
        expected += (i ? "," : "") + std::to_string(price);
        above1000 += price > 1000;
    }
    EXPECT_EQ(prices(), expected);

    // The box cleared: every city; offers brought to 0 go.
    press("Button_Calc_Branch_ModCarPrice");
    select("List_CarPrice_ActiveVehicles", 1);
    w<gui::CheckBox>("CheckBox_CarPrice_UseSelectedCityOrDistrict").setChecked(false);
    type("TextBox_Calc_CarPrice_FlatDecrease", "1000");
    press("Button_Calc_CarPrice_Flat");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro"), std::to_string(above1000));
}

// The calculator's bars preview their figures: the wage margin p x 0.3 + 0.9 in two decimals,
// the price change trunc((2p - 1) x 100) % and the racing change trunc((p - 0.5) x 200) %,
// each with its own word above, below and at the middle.
TEST_F(OfficeFixture, TheCalculatorBarsPreviewTheirFigures) {
    enterOffice();
    const std::pair<int, const char*> words[] = {{2889, "margin {0}"}, {10955, "up {0}"},    {10954, "down {0}"},
                                                 {10953, "unchanged"},  {10938, "more {0}"}, {10937, "less {0}"},
                                                 {10936, "same"}};
    for (const auto& [id, text] : words) fake->words[id] = text;
    const struct {
        const char *opener, *bar, *label;
        float position;
        const char* text;
    } rows[] = {
        // The opener sets each bar to its middle; the rows move it away before they come back.
        {"Button_AutoWage_Adjustment", "HScrollBar_Calc_AutoWageMargin_MassAdjust", "Label_Calc_AutoWageMargin_Adjustment",
         0.2f, "margin 0.96"},
        {"", "HScrollBar_Calc_AutoWageMargin_MassAdjust", "Label_Calc_AutoWageMargin_Adjustment", 1.0f, "margin 1.20"},
        {"", "HScrollBar_Calc_AutoWageMargin_MassAdjust", "Label_Calc_AutoWageMargin_Adjustment", 0.5f, "margin 1.05"},
        {"Button_Calc_Branch_ModCarPrice", "HScrollBar_Calc_CarPrice_MassAdjust", "Label_Calc_CarPrice_Adjustment",
         0.8f, "up 60"},
        {"", "HScrollBar_Calc_CarPrice_MassAdjust", "Label_Calc_CarPrice_Adjustment", 0.25f, "down -50"},
        {"", "HScrollBar_Calc_CarPrice_MassAdjust", "Label_Calc_CarPrice_Adjustment", 0.5f, "unchanged"},
        // The first position past the middle still rounds to no percent at all.
        {"", "HScrollBar_Calc_CarPrice_MassAdjust", "Label_Calc_CarPrice_Adjustment", 0.504f, "up 0"},
        {"Button_Calc_Branch_AdjustRacingBudget", "HScrollBar_Calc_AdjustRacing_Adjust", "Label_Calc_AdjustRacing_Adjustment",
         0.8f, "more 60"},
        {"", "HScrollBar_Calc_AdjustRacing_Adjust", "Label_Calc_AdjustRacing_Adjustment", 0.25f, "less -50"},
        {"", "HScrollBar_Calc_AdjustRacing_Adjust", "Label_Calc_AdjustRacing_Adjustment", 0.5f, "same"},
    };
    // The margin bar opens at (margin - 0.9) / 0.3 of its track: 1.14 at 0.8.
    recording.margin = 1.14f;
    press("Button_AutoWage_Adjustment");
    EXPECT_NEAR(w<gui::ScrollBar>("HScrollBar_Calc_AutoWageMargin_MassAdjust").getPercentage(), 0.8f, 1e-5);
    for (const auto& r : rows) {
        if (*r.opener) press(r.opener);
        w<gui::ScrollBar>(r.bar).setPercentage(r.position);
        EXPECT_EQ(textOf(r.label), r.text) << r.bar << " at " << r.position;
    }
}

// The panels never learn of a data operation's failure: the game data logs it, and the action
// still closes its panel and plays "Success".
TEST_F(OfficeFixture, ACalculatorActionWhoseDataOperationFailsStillEndsAsDone) {
    enterOffice();
    recording.stores = false;
    const struct {
        const char* opener;
        const char* button;
        const char* panel;  // closed by the action, or ""
    } rows[] = {
        {"Button_AutoWage_Adjustment", "Button_Calc_AutoWageMargin_MassAdjustWage", "Panel_Calc_AutoWageMargin"},
        {"Button_Misc_FactRetool", "Button_Calc_ReconditionEverything_Recondition", "Panel_Calc_ReconditionEverything"},
        {"Button_Misc_IdleFactories", "Button_Calc_IdleFactories_Recondition", "Panel_Calc_IdleFactories"},
        {"", "Button_Calc_Fill_Factory", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        fake->sounds.clear();
        if (*r.opener) press(r.opener);
        press(r.button);
        EXPECT_FALSE(shown("Window_Warning"));
        if (*r.panel) { EXPECT_FALSE(shown(r.panel)); }
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    }
}

// Each division's fill leaves the HR window's job type on that division; filling every division
// leaves it where it was.
TEST_F(OfficeFixture, EachFillPicksItsOwnJobType) {
    enterOffice();
    const struct {
        const char* button;
        int jobType;
    } rows[] = {
        {"Button_Calc_Fill_Factory", 0},   {"Button_Calc_Fill_Branch", 1}, {"Button_Calc_Fill_Research", 2},
        {"Button_Calc_Fill_Marketing", 3}, {"Button_Calc_Fill_Admin", 4},  {"Button_Calc_Fill_All", 4},
    };
    auto& jobType = w<gui::ComboBox>("Combo_HR_Select_Job_Type");
    for (const auto& r : rows) {
        press(r.button);
        ASSERT_NE(jobType.getSelectedItem(), nullptr) << r.button;
        EXPECT_EQ(jobType.getSelectedItem()->getIndex(), r.jobType) << r.button;
    }
}

// Each of the eleven switches stores its own kind of automation.
TEST_F(OfficeFixture, EachSwitchStoresItsOwnKind) {
    enterOffice();
    const struct {
        const char* box;
        int kind;
    } rows[] = {
        {"CheckBox_Calc_AutoHire", 0},          {"CheckBox_Calc_AutoWage", 1},
        {"CheckBox_LobbyLock", 2},              {"CheckBox_Calc_AutoRetool", 3},
        {"CheckBox_Calc_AutoProduce", 4},       {"CheckBox_Calc_AutoMarket", 5},
        {"CheckBox_Calc_ShowBankruptOffers", 6}, {"CheckBox_Calc_AutoBenefits", 7},
        {"CheckBox_Calc_ShipAllEnable", 8},     {"CheckBox_Calc_AutoSell", 9},
        {"CheckBox_Calc_DisablePlatformSharing", 10},
    };
    for (const auto& r : rows) {
        auto& box = w<gui::CheckBox>(r.box);
        const bool on = !box.getChecked();
        recording.calls.clear();
        box.setChecked(on);
        const std::string stored = "saveAutos(" + std::to_string(r.kind) + "," + (on ? "1" : "0") + ")";
        EXPECT_NE(std::find(recording.calls.begin(), recording.calls.end(), stored), recording.calls.end())
            << r.box << " " << stored;
    }
}
