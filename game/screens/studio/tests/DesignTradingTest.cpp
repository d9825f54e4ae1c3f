// The studio's design trading window on a real save: the licence menu opening the offers
// of its kind, filters, sort and pages, the paired unit boxes, the chosen offer's terms,
// the deals with what each books, their refusals, and the supply contracts' view.
#include <gtest/gtest.h>

#include <algorithm>

#include "StudioFixture.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "core/WordFormat.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignTradingTables.h"
#include "screens/studio/DesignTrading.h"

namespace {

const gui::ColourValue kPaleRed(0.95f, 0.75f, 0.75f, 1.0f);
const gui::ColourValue kListedRed(1.0f, 0.7f, 0.7f, 1.0f);

class DesignTradingTest : public StudioFixture {
protected:
    void SetUp() override {
        StudioFixture::SetUp();
        enterStudio();
        setUpWindowGroups({2});
        gd->run("DELETE FROM CompanyList WHERE ID = 71", {});
        gd->run("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FUNDS_ONHAND) VALUES "
                "(71, 'Apex Motors', 1, 71, 1, 500000)",
                {});
        for (const char* t : {"EngineInfo", "ChassisInfo", "ContractsGranted", "PlayerActions"})
            gd->run(std::string("DELETE FROM ") + t, {});
        // The licence menu opens on licences.
        w<gui::RadioButton>("RadioButton_Radio_Contract_License").select();
    }
    // A rival's engine on offer: royalty, unit cost, signing fee and unit price.
    void addRivalEngine(int id, const std::string& name, int year, int hp, int royalty, int unitCost, int fee, int price) {
        gd->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, yearbuilt, hp, sellcost, unitcost, "
                "ForSaleFee, RebadgeSellPrice, RebadgeBuyFromCompID, ShareSource, RoyalityModel, finDate, Layout, "
                "Cylinders, designcost) VALUES (?, 71, ?, 1, ?, ?, ?, ?, ?, ?, -1, -1, -1, 0, 'Vee', '6', 90000)",
                {std::to_string(id), name, std::to_string(year), std::to_string(hp), std::to_string(royalty),
                 std::to_string(unitCost), std::to_string(fee), std::to_string(price)});
    }
    void addOwnChassis(int id, const std::string& name, int manu, long long designCost) {
        gd->run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, YearBuilt, Finished_Turns, "
                "Unit_Manu_Cost, Design_Cost, Unit_Sell_Price, ForSaleFee, RebadgeSellPrice, RebadgeBuyFromCompID, "
                "RoyalityModel, ShareSource, Req_Manu) VALUES (?, 0, ?, 1, 1959, 0, ?, ?, 0, 0, -1, -1, -1, -1, 30)",
                {std::to_string(id), name, std::to_string(manu), std::to_string(designCost)});
    }
    studio::DesignTradingWindow& window() { return *screen->designTrading(); }
    // Each image against its star step, of the plain star set.
    void expectStars(std::initializer_list<std::pair<const char*, const char*>> stars) {
        for (const auto& [image, step] : stars)
            EXPECT_EQ(w<gui::Image>(image).getImageName(), std::string(step) + "stars.dds") << image;
    }
    std::string text(const char* name) { return w<gui::TextUser>(name).getText(); }
    bool shown(const char* name) { return w(name).isVisibleInTree(); }
    gui::List& offers() { return w<gui::List>("List_Contract_Models"); }
    // The offer rows' design names, in list order (the header left out).
    std::string rows() {
        std::string out;
        for (std::size_t i = 1; i < offers().getNumberOfItems(); ++i) {
            const std::string t = offers().getItem(static_cast<int>(i))->getText();
            out += (out.empty() ? "" : " ") + t.substr(0, t.find("  "));
        }
        return out;
    }
    gui::ColourValue colour(int row) { return offers().getItem(row)->getTextSegments().front().colour; }
    void type(const char* box, const std::string& typed) {
        auto& b = w<gui::TextBox>(box);
        b.setText(std::string());
        for (char c : typed) b.typeCharacter(static_cast<unsigned char>(c));
        if (typed.empty()) b.fireWidgetEvent(gui::WIDGET_EVENT_TEXT_TYPED);
    }
    // Return in the box (or the focus gone): the typed value is done.
    void done(const char* box) { w<gui::TextBox>(box).fireWidgetEvent(gui::WIDGET_EVENT_TEXT_DONE); }
    std::string value(const std::string& sql) {
        db::Query q = gd->query(sql, {});
        return q.next() ? q.text(0) : std::string("none");
    }
    void chooseCompany(int item) { w<gui::ComboBox>("Combo_Contract_Company").selectItem(item); }
};

}  // namespace

// A filter takes any decimal number, however large; a typed amount stops at the largest
// amount, past which a 32-bit reading would wrap.
TEST(DesignTradingNumbers, FilterValuesAndTypedAmountsStopAtTheLargestAmount) {
    struct Filter {
        const char* text;
        bool usable;
        double value;
    } filters[] = {{"2147483647", true, 2147483647.0}, {"99999999999", true, 99999999999.0}, {"1500.5", true, 1500.5},
                   {"1,500", false, 0},                {"1.2.3", false, 0},                  {".", false, 0}};
    for (const Filter& f : filters) {
        double value = 0;
        EXPECT_EQ(studio::trading::parseFilterNumber(f.text, value), f.usable) << f.text;
        if (f.usable) { EXPECT_DOUBLE_EQ(value, f.value) << f.text; }
    }
    const std::pair<const char*, std::int64_t> amounts[] = {{"  42 units", 42},
                                                            {"2147483647", 2147483647},
                                                            {"2147483648", 2147483647},
                                                            {"99999999999999999999", 2147483647},
                                                            {"x1", 0}};
    for (const auto& [text, amount] : amounts) EXPECT_EQ(studio::trading::leadingWholeNumber(text), amount) << text;
    // The contract boxes read a sign before the digits.
    const std::pair<const char*, std::int64_t> signedAmounts[] = {
        {"  -42 units", -42}, {"+7", 7}, {"-2147483648", -2147483647}, {"- 5", 0}, {"-", 0}, {"12", 12}, {"", 0}};
    for (const auto& [text, amount] : signedAmounts)
        EXPECT_EQ(studio::trading::leadingSignedWholeNumber(text), amount) << text;
}

TEST_F(DesignTradingTest, TheLicenceMenuOpensTheOffersOfItsKindWithFiltersAndSort) {
    addRivalEngine(1, "Older Six", 1958, 90, 120, 880, 15000, 3000);
    addRivalEngine(2, "Newer Vee", 1959, 150, 50, 300, 2000, -1);
    click("Button_UpperPanel_License");
    click("Button_Contract_Engine");
    ASSERT_TRUE(w("Win_Mod_Contract").getVisible());
    EXPECT_FALSE(w("ContractPanel").getVisible());
    EXPECT_EQ(window().contractOfferKind, 2);
    EXPECT_TRUE(shown("Panel_Contract_Filer_Engine"));
    EXPECT_FALSE(shown("Panel_Contract_Filer_Chassis"));
    auto& company = w<gui::ComboBox>("Combo_Contract_Company");
    ASSERT_EQ(company.getNumberOfItems(), 3u);
    EXPECT_EQ(company.getItem(0)->getText(), fake->getWord(1912));
    EXPECT_EQ(company.getItem(2)->getText(), "Apex Motors");
    EXPECT_EQ(window().contractCompanyIds, (std::vector<int>{0, 71}));

    // Every other company: newest first, none held yet.
    chooseCompany(0);
    EXPECT_EQ(rows(), "Newer Vee Older Six");
    EXPECT_EQ(colour(1), kPaleRed);
    EXPECT_EQ(text("Label_Contract_OutsourceParts_Page"), "Page 1 of 1");
    // The first row is chosen: its licence terms, fee and royalty grouped.
    EXPECT_TRUE(shown("Panel_Contract_Buy"));
    EXPECT_EQ(text("Label_Contract_Buy_Amount"),
              formatPattern(fake->getWord(12605), 12605, "Apex Motors", "Newer Vee", "2,000", "50"));
    EXPECT_EQ(text("Label_EngineSpec_NameVAL"), "Newer Vee");

    // Power of at least 100 hp: the kilowatt box follows (100 x 0.7457 + 0.5 = 75).
    type("TextBox_Contract_Filer_Engine_SpecsHPHP", "100");
    done("TextBox_Contract_Filer_Engine_SpecsHPHP");
    EXPECT_EQ(text("TextBox_Contract_Filer_Engine_SpecsHPPS"), "75");
    click("Button_Contract_Engine_FilterApply");
    EXPECT_EQ(rows(), "Newer Vee");
    // A royalty cap of 100 a unit leaves it; 40 does not.
    type("TextBox_Contract_Filer_Engine_FinancesRoyal", "40");
    click("Button_Contract_Engine_FilterApply");
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(offers().getNumberOfItems(), 1u);
    type("TextBox_Contract_Filer_Engine_FinancesRoyal", "");
    type("TextBox_Contract_Filer_Engine_SpecsHPHP", "");

    // Sorted by power: strongest first, with the power as the last column.
    auto& sort = w<gui::ComboBox>("Combo_Contract_Engine_SortBy");
    sort.selectItem(7);
    EXPECT_EQ(rows(), "Newer Vee Older Six");
    const std::string header = offers().getItem(0)->getText();
    EXPECT_NE(header.find(fake->getWord(673) + " (hp)"), std::string::npos) << header;
    EXPECT_NE(offers().getItem(1)->getText().find("150"), std::string::npos);
    // By cost per unit, cheapest first: 50 + 300 before 120 + 880.
    sort.selectItem(1);
    EXPECT_EQ(rows(), "Newer Vee Older Six");
    sort.selectItem(2);  // signing fee
    EXPECT_EQ(rows(), "Newer Vee Older Six");

    // Under purchase only the engine sold as built units is listed.
    w<gui::RadioButton>("RadioButton_Radio_Contract_Purchase").select();
    EXPECT_EQ(window().contractOfferKind, 6);
    chooseCompany(0);
    EXPECT_EQ(rows(), "Older Six");
    EXPECT_TRUE(shown("Panel_Contract_PurchaseBuy"));
    EXPECT_EQ(text("Label_Contract_Buy_Amount_Puchase"),
              formatPattern(fake->getWord(12431), 12431, "Apex Motors", "Older Six", "3,000"));
    // Platform sharing hides the finance filters.
    w<gui::RadioButton>("RadioButton_Radio_Contract_PlatformSharing").select();
    EXPECT_FALSE(shown("TextBox_Contract_Filer_Engine_FinancesRoyal"));
    EXPECT_FALSE(shown("Button_Contract_Buy_Help"));
    w<gui::RadioButton>("RadioButton_Radio_Contract_License").select();
    EXPECT_TRUE(shown("TextBox_Contract_Filer_Engine_FinancesRoyal"));
}

// An engine offer's stars are its ratings / 100 (manufacturing too): 40, 66, 52, 74, 48 and 27.
TEST_F(DesignTradingTest, AnEngineOffersStarsFollowItsRatings) {
    addRivalEngine(1, "Older Six", 1958, 90, 120, 880, 15000, 3000);
    gd->run("UPDATE EngineInfo SET manureq = 40, enginePower = 66, engineFuelEco = 52, engineReliability = 74, "
            "overallRating = 48, Rating_Smooth = 27 WHERE Engine_ID = 1",
            {});
    click("Button_Contract_Engine");
    chooseCompany(0);
    ASSERT_EQ(rows(), "Older Six");
    offers().selectItem(1);
    expectStars({
        {"Image_EngineSpecView_ManuVAL", "2"},     {"Image_EngineSpecView_PowerVal", "3h"},
        {"Image_EngineSpecView_FuelEcoVal", "3"},  {"Image_EngineSpecView_ReliabilityVAL", "4"},
        {"Image_EngineSpecView_OverallVAL", "2h"}, {"Image_EngineSpecView_SmoothVal", "1h"}});
    // Offered for purchase by the unit (kind 6) it is still an engine and shows the engine's stars.
    for (const char* image : {"Image_EngineSpecView_PowerVal", "Image_EngineSpecView_OverallVAL"})
        w<gui::Image>(image).setImage("button_Blank.dds");
    w<gui::RadioButton>("RadioButton_Radio_Contract_Purchase").select();
    click("Button_Contract_Engine");
    chooseCompany(0);
    ASSERT_EQ(rows(), "Older Six");
    offers().selectItem(1);
    expectStars({{"Image_EngineSpecView_PowerVal", "3h"}, {"Image_EngineSpecView_OverallVAL", "2h"}});
}

// A gearbox offer's stars are its ratings / 100 and (100 - its manufacturing requirement) / 100: 61, 52, 48, 74,
// 66, 27 and 100 - 25.
TEST_F(DesignTradingTest, AGearboxOffersStarsFollowItsRatings) {
    gd->run("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status, YearBuilt, Sell_Price, Manu_Cost, "
            "Design_Cost, Finish_Turns, ForSaleFee, RebadgeSellPrice, RebadgeBuyFromCompID, ShareSource, RoyalityModel, "
            "GearboxType, Gears, PerformanceRating, FuelRating, PowerRating, ReliabiltyRating, OverallRating, "
            "ComfortRating, Manu_Req) VALUES (1, 71, 'Shifter', 1, 1958, 40, 300, 50000, 0, 2000, 3000, -1, -1, 0, "
            "'Manual', 4, 61, 52, 48, 74, 66, 27, 25)",
            {});
    click("Button_Contract_GearBox");
    chooseCompany(0);
    ASSERT_EQ(rows(), "Shifter");
    offers().selectItem(1);
    expectStars({
        {"Image_GearboxSpecView_PerformanceVAL", "3h"}, {"Image_GearboxSpecView_Fuel_EcoVAL", "3"},
        {"Image_GearboxSpecView_PowerVAL", "2h"},       {"Image_GearboxSpecView_ReliablityVAL", "4"},
        {"Image_GearboxSpecView_OverallVAL", "3h"},     {"Image_GearboxSpecView_ComfortRating", "1h"},
        {"Image_GearboxSpecView_ManuReqVal", "4"}});
}

TEST_F(DesignTradingTest, AFilterBoxThatHoldsNoNumberListsNothing) {
    addRivalEngine(1, "Older Six", 1958, 90, 120, 880, 15000, 3000);
    click("Button_Contract_Engine");
    chooseCompany(0);
    ASSERT_EQ(rows(), "Older Six");
    // Pasted past the box's filter: the listing fails, showing the header on page 1 of 1.
    for (const char* typed : {"1,500", "1.2.3", ".", "1234567890123456789012345678901234567890", "1' OR 1=1 --"}) {
        SCOPED_TRACE(typed);
        w<gui::TextBox>("TextBox_Contract_Filer_Engine_SpecsHPHP").setText(typed);
        fake->sounds.clear();
        click("Button_Contract_Engine_FilterApply");
        EXPECT_EQ(rows(), "");
        EXPECT_EQ(offers().getNumberOfItems(), 1u);
        EXPECT_EQ(text("Label_Contract_OutsourceParts_Page"), formatPattern(fake->getWord(13812), 13812, 1, 1));
        EXPECT_FALSE(w("Win_Design_Error").getVisible());
        EXPECT_TRUE(fake->sounds.empty());
    }
    // The value was bound as a value, never run as SQL.
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo"), "1");
    w<gui::TextBox>("TextBox_Contract_Filer_Engine_SpecsHPHP").setText("90");
    click("Button_Contract_Engine_FilterApply");
    EXPECT_EQ(rows(), "Older Six");
}

TEST_F(DesignTradingTest, PagesHoldFortyOffersEach) {
    for (int i = 1; i <= 41; ++i) addOwnChassis(i, "Frame " + std::to_string(i), 1000, 100000);
    click("Button_Contract_Chassis");
    chooseCompany(1);  // the company's own designs
    EXPECT_EQ(window().contractOffersPageCount, 2);
    EXPECT_EQ(offers().getNumberOfItems(), 41u);
    EXPECT_EQ(colour(1), gui::ColourValue::Green);  // not offered to anyone
    EXPECT_EQ(text("Label_Contract_OutsourceParts_Page"), "Page 1 of 2");
    click("Button_Contract_OutsourceParts_PageRight");
    EXPECT_EQ(offers().getNumberOfItems(), 2u);
    EXPECT_EQ(text("Label_Contract_OutsourceParts_Page"), "Page 2 of 2");
    click("Button_Contract_OutsourceParts_PageRight");
    EXPECT_EQ(window().contractOffersPage, 2);
    click("Button_Contract_OutsourceParts_PageLeft");
    click("Button_Contract_OutsourceParts_PageLeft");
    EXPECT_EQ(window().contractOffersPage, 1);
    EXPECT_EQ(offers().getNumberOfItems(), 41u);
}

TEST_F(DesignTradingTest, PairedUnitBoxesAgreeWhicheverSideIsTyped) {
    click("Button_Contract_Engine");
    struct Case {
        const char* box;
        const char* typed;
        const char* partner;
        const char* expected;
    } cases[] = {
        {"TextBox_Contract_Filer_Chassis_EngineLengthMM", "300", "TextBox_Contract_Filer_Chassis_EngineLengthIN", "12"},
        {"TextBox_Contract_Filer_Chassis_EngineLengthIN", "12", "TextBox_Contract_Filer_Chassis_EngineLengthMM", "305"},
        {"TextBox_Contract_Filer_Engine_EngineWidthMM", "12", "TextBox_Contract_Filer_Engine_EngineWidthIN", ""},
        {"TextBox_Contract_Filer_Engine_EngineLengthIN", "12.9", "TextBox_Contract_Filer_Engine_EngineLengthMM", "305"},
        {"TextBox_Contract_Filer_Engine_EngineDisplacementCI", "100", "TextBox_Contract_Filer_Engine_EngineDisplacementCC",
         "1638"},
        {"TextBox_Contract_Filer_Engine_EngineDisplacementCC", "1638", "TextBox_Contract_Filer_Engine_EngineDisplacementCI",
         "99"},
        {"TextBox_Contract_Filer_Engine_SpecsFuelKML", "10", "TextBox_Contract_Filer_Engine_SpecsFuelMPG", "24"},
        {"TextBox_Contract_Filer_GearBox_GearBoxTorqueNM", "400", "TextBox_Contract_Filer_GearBox_GearBoxTorqueLBS", "295"},
        {"TextBox_Contract_Filer_Vehicle_PowerkW", "", "TextBox_Contract_Filer_Vehicle_PowerHP", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string before = text(c.partner);
        type(c.box, c.typed);
        EXPECT_EQ(text(c.partner), before) << "the partner follows the value done, not each character";
        done(c.box);
        EXPECT_EQ(text(c.partner), c.expected);
        EXPECT_EQ(text(c.box), c.typed) << "the partner's change never converts back";
        EXPECT_TRUE(w(c.partner).getEnabled());
    }
}

TEST_F(DesignTradingTest, LicensingAndBuyingARivalsEngineBookWhatTheDealMakes) {
    addRivalEngine(1, "Older Six", 1958, 90, 120, 880, 15000, 3000);
    click("Button_Contract_Engine");
    chooseCompany(0);
    // The marque box holds the company's name.
    EXPECT_EQ(w<gui::ComboBox>("Combo_Contract_Buy_Marque_Assign").getText(), gd->getCompanyMarques().front());
    // The company and marque drop-downs and the name boxes are light boxes with dark text.
    for (const char* box : {"Combo_Contract_Company", "Combo_Contract_Buy_Marque_Assign",
                            "Combo_Contract_Buy_Marque_Assign_Purchase", "TextBox_Contract_NameModel",
                            "TextBox_Contract_Purchase_NameModel"}) {
        EXPECT_EQ(w(box).getSkinTypeName(), "Paper") << box;
        EXPECT_EQ(w<gui::TextUser>(box).getTextSegments().front().colour, common::paperTextColour()) << box;
    }
    for (gui::ListItem* item : w<gui::ComboBox>("Combo_Contract_Company").getItemList())
        EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour());
    // A model name another engine of the company has is refused: nothing is made.
    gd->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, yearbuilt) VALUES (9, 0, 'Taken', 1, 1960)", {});
    w<gui::TextBox>("TextBox_Contract_NameModel").setText("Taken");
    click("Button_Contract_Buy");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE RoyalityModel = 1"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), "0");

    w<gui::TextBox>("TextBox_Contract_NameModel").setText("Road Six");
    fake->sounds.clear();
    click("Button_Contract_Buy");
    EXPECT_EQ(value("SELECT Name || '|' || RoyalityPayment || '|' || Company_ID FROM EngineInfo WHERE RoyalityModel = 1"),
              "Road Six|120|0");
    EXPECT_EQ(value("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE CostType = 'Licensing Fee'"), "15000.0");
    EXPECT_EQ(value("SELECT Important || '|' || RecentReport || '|' || Picture FROM PlayerActions"),
              "1|" + fake->getWord(17076) + "|whiteCheck.png");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(text("Label_Contract_Buy_Amount"), formatPattern(fake->getWord(2220), 2220, "Apex Motors"));
    EXPECT_FALSE(shown("Button_Contract_Buy"));
    EXPECT_EQ(colour(1), gui::ColourValue::Green);
    // Chosen again, the design shows as held.
    offers().clearSelection();
    offers().selectItem(1);
    EXPECT_EQ(text("Label_Contract_Buy_Amount"), formatPattern(fake->getWord(2624), 2624, "Apex Motors", "120"));

    // Built units: 24 preview 3 a month, the contract records 2.
    w<gui::RadioButton>("RadioButton_Radio_Contract_Purchase").select();
    click("Button_Contract_Engine");
    chooseCompany(0);
    type("TextBox_Contract_Buy_Amount_Puchase_HowMany", "24");
    EXPECT_EQ(text("Label_Contract_Buy_Amount_Puchase_PerMonth"), formatPattern(fake->getWord(14469), 14469, "3"));
    // No units: nothing is bought, silently; the digits before a point count.
    w<gui::TextBox>("TextBox_Contract_Buy_Amount_Puchase_HowMany").setText("0.9");
    fake->sounds.clear();
    click("Button_Contract_Buy_Purchase");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted"), "0");
    EXPECT_TRUE(fake->sounds.empty());
    // More units than the contract rules can count: refused with the deal's message, no
    // contract opened.
    for (const char* typed : {"100000001", "2147483647", "99999999999"}) {
        SCOPED_TRACE(typed);
        w<gui::TextBox>("TextBox_Contract_Buy_Amount_Puchase_HowMany").setText(typed);
        click("Button_Contract_Buy_Purchase");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted"), "0");
        EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(33601));
    }
    std::int64_t design = 1;  // the engine, bought by the unit (kind 6)
    EXPECT_FALSE(
        gd->contractImplement(true, design, 6, 0, 0, 0, false, false, GameData::kLargestUnitOrder + 1, "", "Too Many"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted"), "0");
    w<gui::TextBox>("TextBox_Contract_Buy_Amount_Puchase_HowMany").setText("24.9");
    click("Button_Contract_Buy_Purchase");
    EXPECT_EQ(value("SELECT CompID || '|' || UnitsNeeded || '|' || UnitsNeededPerMonth || '|' || UnitPrice FROM "
                    "ContractsGranted"),
              "71|24|2|3000");
    EXPECT_EQ(text("Label_Contract_Buy_Amount_Puchase"), formatPattern(fake->getWord(2970), 2970, "Apex Motors"));
    EXPECT_FALSE(shown("TextBox_Contract_Buy_Amount_Puchase_HowMany"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), "2");
    // Both deals are logged as an engine's (the unit purchase is kind 6, the engine's family).
    EXPECT_EQ(value("SELECT GROUP_CONCAT(RecentReport, '|') FROM PlayerActions"),
              fake->getWord(17076) + "|" + fake->getWord(17076));

    // The supply contract in the management view: facts, then terminated.
    click("Button_Contract_SwitchToManage");
    EXPECT_TRUE(shown("Panel_Contract_Manage"));
    EXPECT_EQ(w<gui::ComboBox>("Combo_Contract_Manage_Type").getSelectedItem()->getIndex(), 1);
    EXPECT_EQ(text("Label_Contract_Manage_Ordered"), formatPattern(fake->getWord(12417), 12417, "24"));
    EXPECT_EQ(text("Label_Contract_Manage_Source"), fake->getWord(1820) + ": Apex Motors");
    EXPECT_EQ(text("Label_Contract_Manage_Status"), fake->getWord(12410));
    type("TextBox_Contract_Manage_OrderMore", "25");
    EXPECT_EQ(text("Label_Contract_OrderMorePerMonth"), formatPattern(fake->getWord(14469), 14469, "3"));
    // An order the contract rules cannot count is refused by the store: the facts read again
    // show the contract unchanged, with no message of the view's own.
    w("Win_Design_Error").hide();
    w<gui::TextBox>("TextBox_Contract_Manage_OrderMore").setText("100000001");
    click("Button_Contract_Manage_OrderMore");
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Contract_Manage_Ordered"), formatPattern(fake->getWord(12417), 12417, "24"));
    EXPECT_EQ(text("TextBox_Contract_Manage_OrderMore"), "0");
    click("Button_Contract_Manage_TerminateContract");
    EXPECT_EQ(text("Label_Contract_Manage_Status"), fake->getWord(12409));
    EXPECT_FALSE(shown("Button_Contract_Manage_TerminateContract"));
    EXPECT_TRUE(shown("Button_Contract_Manage_Status_Info"));
    // The preview and the order read the digits before a point.
    for (const auto& [typed, perMonth] : {std::pair<const char*, const char*>{"25.5", "3"}, {"12.0", "2"}, {"", "1"}}) {
        type("TextBox_Contract_Manage_OrderMore", typed);
        EXPECT_EQ(text("Label_Contract_OrderMorePerMonth"), formatPattern(fake->getWord(14469), 14469, perMonth)) << typed;
    }
    w<gui::TextBox>("TextBox_Contract_Manage_OrderMore").setText("1.5");
    click("Button_Contract_Manage_OrderMore");
    EXPECT_EQ(value("SELECT UnitsNeeded || '|' || UnitsNeededPerMonth || '|' || NoRenewl FROM ContractsGranted"), "1|1|0");
    EXPECT_EQ(text("Label_Contract_Manage_Status"), fake->getWord(12410));
    // A supplier gone: no more orders, the rest of the view stays.
    gd->run("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 71", {});
    w<gui::List>("List_Contract_Manage_Models").clearSelection();
    w<gui::List>("List_Contract_Manage_Models").selectItem(0);
    for (const char* hidden : {"Label_Contract_Manage_OrderMore", "TextBox_Contract_Manage_OrderMore",
                               "Button_Contract_Manage_OrderMore"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(w("Label_Contract_OrderMorePerMonth").getVisible());
    EXPECT_EQ(text("Label_Contract_Manage_DeadCompany"), formatPattern(fake->getWord(12396), 12396, "Apex Motors"));
    EXPECT_TRUE(shown("Button_Contract_Manage_TerminateContract"));
}

TEST_F(DesignTradingTest, OfferingOwnDesignsShowsRecommendedTermsAndWithdrawsThem) {
    addOwnChassis(1, "Frame", 1000, 100000);
    click("Button_Contract_Chassis");
    chooseCompany(1);
    EXPECT_TRUE(shown("Panel_Contract_Sell"));
    EXPECT_EQ(text("TextBox_Contracting_Sell"), "60");
    EXPECT_EQ(text("TextBox_Contracting_SigningFee"), "12500");
    EXPECT_EQ(text("Label_Contracting_SellFor_Recommend"), formatPattern(fake->getWord(1422), 1422, "20", "100"));
    EXPECT_EQ(text("Label_Contracting_SigningFeeFor_Recommend"),
              formatPattern(fake->getWord(1422), 1422, "5,000", "20,000"));
    EXPECT_FALSE(shown("Button_Contract_Remove"));
    EXPECT_EQ(text("Label_Contract_Specs_ManuReqVal"), "30/100");

    w<gui::TextBox>("TextBox_Contracting_Sell").setText("50");
    w<gui::TextBox>("TextBox_Contracting_SigningFee").setText("0");
    click("Button_Contract_Sell");
    EXPECT_EQ(value("SELECT Unit_Sell_Price || '|' || ForSaleFee FROM ChassisInfo WHERE Chassis_ID = 1"), "50|0");
    EXPECT_EQ(value("SELECT Important || '|' || RecentReport FROM PlayerActions"), "0|" + fake->getWord(17082));
    // Brought back: listed in pale red with its terms and the remove button.
    EXPECT_EQ(colour(1), kPaleRed);
    EXPECT_TRUE(shown("Button_Contract_Remove"));
    EXPECT_EQ(w<gui::TextUser>("Label_Contract_isSell").getTextSegments().front().colour, kListedRed);
    click("Button_Contract_Remove");
    EXPECT_EQ(value("SELECT Unit_Sell_Price || '|' || ForSaleFee FROM ChassisInfo WHERE Chassis_ID = 1"), "0|0");
    EXPECT_EQ(colour(1), gui::ColourValue::Green);
    // A listed design whose royalty reads -1 shows it so, and offering it unchanged keeps -1.
    gd->run("UPDATE ChassisInfo SET Unit_Sell_Price = -1, ForSaleFee = 500 WHERE Chassis_ID = 1", {});
    chooseCompany(1);
    ASSERT_EQ(text("TextBox_Contracting_Sell"), "-1");
    click("Button_Contract_Sell");
    EXPECT_EQ(value("SELECT Unit_Sell_Price || '|' || ForSaleFee FROM ChassisInfo WHERE Chassis_ID = 1"), "-1|500");
    click("Button_Contract_Remove");

    // For built units: 150 % of the cost, a range of 120 % to 200 %.
    w<gui::RadioButton>("RadioButton_Radio_Contract_Purchase").select();
    chooseCompany(1);
    EXPECT_EQ(text("TextBox_Contracting_Sell_Purchase"), "1500");
    EXPECT_EQ(text("Label_Contracting_SellFor_Recommend_Purchase"),
              formatPattern(fake->getWord(1422), 1422, "1,200", "2,000"));
}

// An offered design is brought back to its page and row after the list is filled again;
// one the filters no longer list counts as one past the last offer, so the pages still
// turn to where it would stand and no row is chosen there.
TEST_F(DesignTradingTest, AnOfferedDesignIsBroughtBackToItsPage) {
    struct Case {
        int designs, position;
        const char* royaltyFilter;
        const char* royalty;
        int page, row;  // row -1: nothing selected
    } cases[] = {{90, 85, "", "50", 3, 5}, {41, 41, "100", "500", 2, -1}};
    for (const Case& c : cases) {
        gd->run("DELETE FROM ChassisInfo", {});
        for (int i = 1; i <= c.designs; ++i) addOwnChassis(i, "Frame " + std::to_string(i), 1000, 100000);
        // Newest first: design i stands at position i.
        gd->run("UPDATE ChassisInfo SET YearBuilt = 2100 - Chassis_ID", {});
        w<gui::TextBox>("TextBox_Contract_Filer_Chassis_FinancesRoyal").setText(std::string());
        click("Button_Contract_Chassis");
        chooseCompany(1);
        for (int p = c.position; p > studio::DesignTradingWindow::kRowsPerPage; p -= studio::DesignTradingWindow::kRowsPerPage)
            click("Button_Contract_OutsourceParts_PageRight");
        offers().selectItem((c.position - 1) % studio::DesignTradingWindow::kRowsPerPage + 1);
        w<gui::TextBox>("TextBox_Contract_Filer_Chassis_FinancesRoyal").setText(c.royaltyFilter);
        w<gui::TextBox>("TextBox_Contracting_Sell").setText(c.royalty);
        w<gui::TextBox>("TextBox_Contracting_SigningFee").setText("0");
        click("Button_Contract_Sell");
        EXPECT_EQ(value("SELECT Unit_Sell_Price FROM ChassisInfo WHERE Chassis_ID = " + std::to_string(c.position)),
                  c.royalty)
            << c.position;
        EXPECT_EQ(window().contractOffersPage, c.page) << c.position;
        auto sel = offers().getSelection();
        EXPECT_EQ(sel.empty() ? -1 : sel.front()->getIndex(), c.row) << c.position;
    }
    w<gui::TextBox>("TextBox_Contract_Filer_Chassis_FinancesRoyal").setText(std::string());
}

TEST_F(DesignTradingTest, ADealTheDatabaseRefusesSaysSoAndLogsNothing) {
    addRivalEngine(1, "Older Six", 1958, 90, 120, 880, 15000, 3000);
    click("Button_Contract_Engine");
    chooseCompany(0);
    gd->run("DROP TABLE MiscExpenditures", {});
    fake->sounds.clear();
    click("Button_Contract_Buy");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE RoyalityModel = 1"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), "0");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(33601));
    EXPECT_TRUE(shown("Button_Contract_Buy"));
}

TEST_F(DesignTradingTest, TheManagementViewWithoutContractsRefusesToOpen) {
    click("Button_UpperPanel_License");
    click("Button_Contract_Manage");
    EXPECT_FALSE(w("Win_Mod_Contract").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(13846));
    EXPECT_EQ(fake->sounds.back(), "Error");
}

TEST_F(DesignTradingTest, TheOutsourcingTutorialIsWalkedFromItsOfferToItsEnd) {
    addRivalEngine(1, "Older Six", 1958, 90, 120, 880, 15000, 3000);
    gd->run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, YearBuilt, RebadgeSellPrice, "
            "RebadgeBuyFromCompID, Unit_Manu_Cost) VALUES (5, 71, 'Rival Frame', 1, 1959, 2500, -1, 1000)",
            {});
    fake->video.tutorials = true;
    click("Button_UpperPanel_License");
    ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
    click("Button_MainTutorial_Start_Yes");
    ASSERT_EQ(screen->tutorialStep(), 17000);
    // The frames of each step name these widgets; every one is in the window's sheet.
    const std::vector<std::pair<int, std::vector<const char*>>> frames = {
        {17000, {"Button_Contract_Chassis"}},
        {17001, {"Panel_Contract_Specs_NoComponents"}},
        {17004,
         {"RadioButton_Radio_Contract_License", "Label_Radio_Contract_License", "RadioButton_Radio_Contract_Purchase",
          "Label_Radio_Contract_Purchase", "RadioButton_Radio_Contract_PlatformSharing",
          "Label_Radio_Contract_PlatformSharing"}},
        {17006, {"Combo_Contract_Company"}},
        {17007,
         {"List_Contract_Models", "Panel_Contract_Specs_ChassisDetails", "Panel_Contract_Filer_Chassis",
          "Button_Contract_Chassis_FilterApply"}},
        {17008,
         {"TextBox_Contract_Buy_Amount_Puchase_HowMany", "Combo_Contract_Buy_Marque_Assign_Purchase",
          "TextBox_Contract_Purchase_NameModel", "Button_Contract_Buy_Purchase"}},
        {17010,
         {"Button_Contract_SwitchToChassis", "Button_Contract_SwitchToEngine", "Button_Contract_SwitchToGearbox",
          "Button_Contract_SwitchToVehicle", "Button_Contract_SwitchToManage"}},
    };
    auto framedShown = [&](int step) {
        for (const auto& [s, names] : frames) {
            if (s != step) continue;
            for (const char* n : names) EXPECT_TRUE(shown(n)) << step << ": " << n;
        }
    };
    framedShown(17000);
    // No chassis of its own: the chassis switch announces the empty own list.
    click("Button_Contract_Chassis");
    EXPECT_EQ(screen->tutorialStep(), 17001);
    EXPECT_EQ(fake->voices.back(), "TA_Outsourcing-2.ogg");
    framedShown(17001);
    screen->advanceTutorial();
    screen->advanceTutorial();
    ASSERT_EQ(screen->tutorialStep(), 17004);
    framedShown(17004);
    // Choosing purchase moves it on; a second choice does not.
    w<gui::RadioButton>("RadioButton_Radio_Contract_Purchase").select();
    EXPECT_EQ(screen->tutorialStep(), 17005);
    EXPECT_EQ(fake->voices.back(), "TA_Outsourcing-6.ogg");
    screen->advanceTutorial();
    ASSERT_EQ(screen->tutorialStep(), 17006);
    framedShown(17006);
    // Every company's offers under purchase: the rival's chassis, with its purchase panel.
    chooseCompany(0);
    EXPECT_EQ(screen->tutorialStep(), 17007);
    EXPECT_EQ(fake->voices.back(), "TA_Outsourcing-8.ogg");
    EXPECT_EQ(rows(), "Rival Frame");
    framedShown(17007);
    screen->advanceTutorial();
    EXPECT_EQ(screen->tutorialStep(), 17008);
    framedShown(17008);
    screen->advanceTutorial();
    screen->advanceTutorial();
    ASSERT_EQ(screen->tutorialStep(), 17010);
    framedShown(17010);
    screen->advanceTutorial();
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_TRUE(gd->getFinishedTutorial("Outsource1"));
    for (int step : {17001, 17004, 17005, 17006, 17007, 17008, 17009, 17010})
        EXPECT_NE(std::find(fake->shownSteps.begin(), fake->shownSteps.end(), step), fake->shownSteps.end()) << step;
}

TEST_F(DesignTradingTest, APlatformShareCopiesAMajorityOwnedCompanysDesignAndListsAgain) {
    addRivalEngine(1, "Older Six", 1958, 90, 120, 880, 15000, 3000);
    gd->run("UPDATE CompanyList SET STOCKS_ISSUED = 1000 WHERE ID = 71", {});
    gd->run("DELETE FROM StockOwnership", {});
    gd->run("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (0, 71, 600)", {});
    w<gui::RadioButton>("RadioButton_Radio_Contract_PlatformSharing").select();
    click("Button_Contract_Engine");
    EXPECT_EQ(window().contractCompanyIds, (std::vector<int>{71}));
    EXPECT_EQ(rows(), "Older Six");
    EXPECT_EQ(text("Label_Contract_Buy_Amount"), fake->getWord(5015));
    EXPECT_FALSE(shown("Button_Contract_Buy_Help"));
    w<gui::TextBox>("TextBox_Contract_NameModel").setText("Shared Six");
    click("Button_Contract_Buy");
    // A copy at cost price with no royalty and no fee; shared, it leaves the list.
    EXPECT_EQ(value("SELECT Name || '|' || ShareSource || '|' || RoyalityModel FROM EngineInfo WHERE Company_ID = 0"),
              "Shared Six|1|-1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'Licensing Fee'"), "0");
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions"), fake->getWord(17076));
    EXPECT_EQ(rows(), "");
}

TEST_F(DesignTradingTest, AVehicleOnOfferShowsEveryFigureOfItsTechnicalData) {
    for (const char* t : {"CarInfo", "GearboxInfo"}) gd->run(std::string("DELETE FROM ") + t, {});
    gd->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, Layout, Cylinders, Fueltype, size_cc, "
            "UsesDisplacement, RebadgeBuyPrice) VALUES (5, 71, 'Thunder', 1, 'Vee', '8', 'Gasoline', 4200, 1, 300), "
            "(6, 71, 'Spark', 1, 'Flat', '12', 'Liquefied gas', 0, 0, -1)",
            {});
    gd->run("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status, GearboxType, RebadgeBuyPrice) VALUES "
            "(7, 71, 'Shifter', 1, 'Manual', 0)",
            {});
    gd->run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, RebadgeBuyPrice) VALUES "
            "(8, 71, 'Ladder', 1, -1)",
            {});
    // The tourer's figures, then a prototype with an untested run and an engine without displacement.
    gd->run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, CarType, Status, YearBuilt, Engine_ID, Gearbox_ID, "
            "Chassis_ID, Spec_Length, Spec_Width, Spec_Weight, Spec_Cargo, Spec_HP, Spec_Torque, Spec_RPM, Spec_Fuel, "
            "Spec_AccellerationSix, Spec_AccellerationHund, Rating_Performance, Rating_Drivability, Rating_Luxury, "
            "Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, Rating_Dependability, "
            "Rating_Overall, manureq, CarTypeRating, unitcost, designcost, RebadgeBuyPrice, DemoAge, DemoGender, "
            "DemoIncome, sellprice, ForSaleFee, RebadgeSellPrice, RebadgeBuyFromCompID, RoyalityModel, ShareSource, Trim, "
            "Completion_Time) "
            "VALUES (1, 71, 'Tourer', 'Sedan', 1, 1958, 5, 7, 8, 180, 70, 1500, 300, 150, 200, 4400, 21.5, 9.1, 9.5, "
            "61, 52, 43, 74, 35, 66, 27, 58, 49, 55, 30, 70, 2400, 350000, -1, 1, 0, 2, 90, 20000, -1, -1, -1, -1, 'GT', 0), "
            "(2, 71, 'Proto', 'Coupe', 1, 1959, 6, 7, 8, 150, 60, 900, 100, 80, 90, 5000, 30, 0, 0, "
            "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1000, 5000, -1, 0, 1, 0, 50, 1000, -1, -1, -1, -1, 'S', 0)",
            {});
    click("Button_Contract_Auto");
    chooseCompany(0);
    ASSERT_EQ(rows(), "1959 S Proto 1958 GT Tourer");
    offers().selectItem(2);
    const std::vector<std::pair<const char*, std::string>> tourer = {
        {"Label_VehicleSpecView_NameVAL", "Tourer"},
        {"Label_VehicleSpecView_CarType_Val", "Sedan"},
        {"Label_VehicleSpecView_EngineVAL", "Thunder"},
        {"Label_VehicleSpecView_GearboxVAL", "Shifter"},
        {"Label_VehicleSpecView_ChassisVAL", "Ladder"},
        {"Label_VehicleSpecView_GearFormatVAL", "Manual"},
        // 4,200 cc are 256 cubic inches.
        {"Label_VehicleSpecView_EngineSpecsVAL", "256 ci Gasoline Vee8 "},
        {"Label_VehicleSpecView_LengthVal", "180 in"},
        {"Label_VehicleSpecView_WidthVal", "70 in"},
        // 1,500 kg are 3,306.9 lbs.
        {"Label_VehicleSpecView_WeightVAL", "3306 lbs"},
        {"Label_VehicleSpecView_EnginePowerVAL", "150 hp 200 ft-lbs @4400RPMs"},
        {"Label_VehicleSpecView_AccellerationVAL", "9.1 s (0-60 mph)"},
        {"Label_VehicleSpecView_FuelEconVAL", "21.5 mpg"},
        // 300 litres are 10.6 cubic feet.
        {"Label_VehicleSpecView_CargoVAL", "10 cu ft"},
        {"Label_VehicleSpecView_Rating_PerformanceVal", "61/100"},
        {"Label_VehicleSpecView_Rating_DrivabilityVal", "52/100"},
        {"Label_VehicleSpecView_Rating_LuxVAL", "43/100"},
        {"Label_VehicleSpecView_Rating_SafetyVAL", "74/100"},
        {"Label_VehicleSpecView_Rating_FuelVAL", "35/100"},
        {"Label_VehicleSpecView_Rating_PowerVAL", "66/100"},
        {"Label_VehicleSpecView_Rating_CargoVAL", "27/100"},
        {"Label_VehicleSpecView_Rating_QualityVAL", "58/100"},
        {"Label_VehicleSpecView_Rating_DependabilityVAL", "49/100"},
        {"Label_VehicleSpecView_Rating_OverallVAL", "55/100"},
        {"Label_VehicleSpecView_Rating_ManuReqVAL", "30/100"},
        {"Label_VehicleSpecView_Rating_SpecVAL", "70/100"},
        {"Label_VehicleSpecView_Rating_YearVAL", "1958"},
        // The unit cost with the engine's bought-in price; the gearbox's 0 adds nothing, the chassis' -1 is none.
        {"Label_VehicleSpecView_Rating_CostVAL", "$2700"},
        {"Label_VehicleSpecView_Rating_DesignCostVAL", "$350,000"},
        {"Label_VehicleSpecView_Rating_DemographicsVAL",
         fake->getWord(3402) + " " + fake->getWord(3407) + " " + fake->getWord(3398)}};
    for (const auto& [label, expected] : tourer) EXPECT_EQ(text(label), expected) << label;
    // Stars of rating / 100 (the manufacturing stars of 100 - 30): 0.35 and 0.7 are not above their bounds.
    expectStars({
        {"Image_VehicleSpecView_Rating_PerformanceVal", "3h"}, {"Image_VehicleSpecView_Rating_DrivabilityVal", "3"},
        {"Image_VehicleSpecView_Rating_LuxVAL", "2"},          {"Image_VehicleSpecView_Rating_SafetyVAL", "4"},
        {"Image_VehicleSpecView_Rating_FuelVAL", "1h"},        {"Image_VehicleSpecView_Rating_PowerVAL", "3h"},
        {"Image_VehicleSpecView_Rating_CargoVAL", "1h"},       {"Image_VehicleSpecView_Rating_QualityVAL", "3"},
        {"Image_VehicleSpecView_Rating_DependabilityVAL", "2h"}, {"Image_VehicleSpecView_Rating_OverallVAL", "3"},
        {"Image_VehicleSpecView_Rating_SpecVAL", "3h"},        {"Image_VehicleSpecView_Rating_ManuReqVAL", "3h"}});

    offers().selectItem(1);
    EXPECT_EQ(text("Label_VehicleSpecView_NameVAL"), "Proto");
    EXPECT_EQ(text("Label_VehicleSpecView_EngineSpecsVAL"), "Flat12 ");
    EXPECT_EQ(text("Label_VehicleSpecView_AccellerationVAL"), fake->getWord(2361));
    EXPECT_EQ(text("Label_VehicleSpecView_Rating_CostVAL"), "$1000");
    EXPECT_EQ(text("Label_VehicleSpecView_Rating_DemographicsVAL"), "<25 " + fake->getWord(3406) + " " + fake->getWord(3400));
    // A long engine line drops to size 10 and keeps clear of the player's font offset.
    EXPECT_EQ(w<gui::TextUser>("Label_VehicleSpecView_EngineSpecsVAL").getTextSegments().front().font,
              fake->getFontName(1, 10, true));
    // The tourer again with other ratings: 48, 52, 66, 74 and manufacturing 25 (stars of 0.75).
    gd->run("UPDATE CarInfo SET Rating_Luxury = 48, Rating_Fuel = 52, Rating_Quality = 66, CarTypeRating = 74, "
            "manureq = 25 WHERE Car_ID = 1",
            {});
    offers().selectItem(2);
    ASSERT_EQ(text("Label_VehicleSpecView_NameVAL"), "Tourer");
    expectStars({{"Image_VehicleSpecView_Rating_LuxVAL", "2h"},
                 {"Image_VehicleSpecView_Rating_FuelVAL", "3"},
                 {"Image_VehicleSpecView_Rating_QualityVAL", "3h"},
                 {"Image_VehicleSpecView_Rating_SpecVAL", "4"},
                 {"Image_VehicleSpecView_Rating_ManuReqVAL", "4"}});
}

// An engine's induction of more than 20 letters drops the player's font offset; letters are
// counted, not the bytes an accented letter takes.
TEST_F(DesignTradingTest, AnInductionNameIsMeasuredInLetters) {
    fake->video.fontSizeOffset = 2;
    addRivalEngine(1, "Older Six", 1958, 90, 120, 880, 15000, 3000);
    addRivalEngine(2, "Newer Vee", 1959, 150, 50, 300, 2000, -1);
    gd->run("UPDATE EngineInfo SET Induction = CASE Engine_ID WHEN 2 THEN ? ELSE ? END",
            {std::string("Turbo \xC3\xA0 \xC3\xA9tage double"), std::string("Turbo \xC3\xA0 \xC3\xA9tage doubles")});
    click("Button_Contract_Engine");
    chooseCompany(0);
    ASSERT_EQ(rows(), "Newer Vee Older Six");
    // 20 letters in 22 bytes keep the offset; 21 letters drop it.
    for (const auto& [row, font] : {std::pair<int, const char*>{1, "Sans.14"}, {2, "Sans.12"}}) {
        offers().selectItem(row);
        EXPECT_EQ(w<gui::TextUser>("Label_EngineSpec_InductionVAL").getTextSegments().front().font, font) << row;
    }
}

TEST_F(DesignTradingTest, TheFinanceFiltersHelpAndNotesFollowTheDealKind) {
    gd->run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, YearBuilt, Finished_Turns, Unit_Sell_Price, "
            "RebadgeSellPrice, RebadgeBuyFromCompID, RoyalityModel, ShareSource) VALUES (5, 71, 'Rival Frame', 1, "
            "1959, 0, 50, 2500, -1, -1, -1)",
            {});
    click("Button_Contract_Chassis");
    const char* const signing[] = {"TextBox_Contract_Filer_Chassis_FinancesSigning",
                                   "Button_Contract_Filer_Chassis_FinancesSigning_Help"};
    const char* const royalty[] = {"TextBox_Contract_Filer_Chassis_FinancesRoyal",
                                   "Button_Contract_Filer_Chassis_FinancesRoyal_Help", "Label_Contract_Filer_Chassis_Finances",
                                   "Label_Contract_Filer_Chassis_FinancesInfo"};
    // The royalty box's caption: the royalty with its colon under licence, the purchase word
    // (no colon) under purchase, unchanged under platform sharing. The deal's help button
    // hides under platform sharing, shows under licence and keeps its state under purchase.
    const std::string purchase = fake->getWord(2969), royal = fake->getWord(1392) + ":";
    struct Case {
        const char* radio;
        bool signingShown, royaltyShown;
        const std::string& caption;
        bool help;
    };
    for (const Case& c : {Case{"RadioButton_Radio_Contract_Purchase", false, true, purchase, true},
                          Case{"RadioButton_Radio_Contract_PlatformSharing", false, false, purchase, false},
                          Case{"RadioButton_Radio_Contract_Purchase", false, true, purchase, false},
                          Case{"RadioButton_Radio_Contract_License", true, true, royal, true}}) {
        w<gui::RadioButton>(c.radio).select();
        for (const char* n : signing) EXPECT_EQ(shown(n), c.signingShown) << c.radio << ": " << n;
        for (const char* n : royalty) EXPECT_EQ(shown(n), c.royaltyShown) << c.radio << ": " << n;
        EXPECT_EQ(text("Label_Contract_Filer_Chassis_FinancesRoyal"), c.caption) << c.radio;
        EXPECT_EQ(w("Button_Contract_Buy_Help").getVisible(), c.help) << c.radio;
    }
    EXPECT_EQ(text("Label_Contract_Filer_Chassis_FinancesInfo"), fake->getWord(12596));
    // A help button speaks through the tutorial window.
    click("Button_Contract_Filer_Chassis_FinancesSigning_Help");
    EXPECT_TRUE(shown("Window_TutorialNormal"));
    EXPECT_EQ(text("Label_TutorialStuff_TutorialNormalText"), fake->getWord(15071));
}

TEST_F(DesignTradingTest, TheOutsourcingTutorialCountsALicensedChassisAsTheCompanysOwn) {
    gd->run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, YearBuilt, Finished_Turns, RoyalityModel, "
            "RebadgeBuyFromCompID) VALUES (6, 0, 'Licensed Frame', 1, 1959, 0, 5, -1)",
            {});
    fake->video.tutorials = true;
    click("Button_UpperPanel_License");
    click("Button_MainTutorial_Start_Yes");
    ASSERT_EQ(screen->tutorialStep(), 17000);
    click("Button_Contract_Chassis");
    EXPECT_EQ(screen->tutorialStep(), 17002);
    EXPECT_EQ(fake->voices.back(), "TA_Outsourcing-3.ogg");
}

// The tour's chassis step moves on even when nobody offers a chassis under the chosen deal:
// with no majority-owned company to share with, the message shows, the window stays closed
// and the tour still learns the company has no chassis of its own.
TEST_F(DesignTradingTest, TheOutsourcingTutorialMovesOnWhenNoCompanyOffersTheKind) {
    fake->video.tutorials = true;
    click("Button_UpperPanel_License");
    click("Button_MainTutorial_Start_Yes");
    ASSERT_EQ(screen->tutorialStep(), 17000);
    w<gui::RadioButton>("RadioButton_Radio_Contract_PlatformSharing").select();
    ASSERT_EQ(screen->tutorialStep(), 17000);
    click("Button_Contract_Chassis");
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(1776));
    EXPECT_FALSE(w("Win_Mod_Contract").getVisible());
    EXPECT_FALSE(w("Panel_Contract_Specs_ChassisDetails").getVisible());
    EXPECT_TRUE(w("Panel_Contract_Filer_Chassis").getVisible());
    EXPECT_EQ(w<gui::ComboBox>("Combo_Contract_Company").getNumberOfItems(), 1u);
    EXPECT_EQ(screen->tutorialStep(), 17001);
    EXPECT_EQ(fake->voices.back(), "TA_Outsourcing-2.ogg");
}

namespace {

// A kind chosen in the licence menu closes the menu as its cancel button does, and with it
// the outsourcing tour's offer that was not taken; the window's own switch leaves the menu.
TEST_F(DesignTradingTest, AKindChosenInTheMenuClosesItWithTheTourOfferNotTaken) {
    gd->run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, YearBuilt, Finished_Turns, Unit_Sell_Price, "
            "RebadgeSellPrice, RebadgeBuyFromCompID, RoyalityModel, ShareSource) VALUES (5, 71, 'Rival Frame', 1, "
            "1959, 0, 50, 2500, -1, -1, -1)",
            {});
    fake->video.tutorials = true;
    click("Button_UpperPanel_License");
    ASSERT_TRUE(w("ContractPanel").getVisible());
    ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
    click("Button_Contract_Chassis");
    EXPECT_FALSE(w("ContractPanel").getVisible());
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_TRUE(w("Win_Mod_Contract").getVisible());
    click("Button_Contract_SwitchToEngine");
    EXPECT_FALSE(w("ContractPanel").getVisible());

    // The chassis hot key presses the menu's button with the menu shut: the window opens
    // and stays, and the menu stays shut.
    w("Win_Mod_Contract").hide();
    screen->keyPressed(studio::kKey1, false, true);
    EXPECT_TRUE(w("Win_Mod_Contract").getVisible());
    EXPECT_FALSE(w("ContractPanel").getVisible());
}

// A tour only offered does not move on: with the offer still open (another menu closed the
// licence menu) the hot key opens the window, and choosing purchase starts no page of it.
TEST_F(DesignTradingTest, ATourOnlyOfferedStaysOnItsOffer) {
    fake->video.tutorials = true;
    click("Button_UpperPanel_License");
    ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
    click("Button_UpperPanel_Design");
    ASSERT_FALSE(w("ContractPanel").getVisible());
    ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
    screen->keyPressed(studio::kKey1, false, true);
    ASSERT_TRUE(w("Win_Mod_Contract").getVisible());
    w<gui::RadioButton>("RadioButton_Radio_Contract_Purchase").select();
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_TRUE(fake->voices.empty() || fake->voices.back() != "TA_Outsourcing-6.ogg");
}

}  // namespace
