// The vehicle designer through the studio's widget tree: the start window's lists and
// choosers, the sliders and their summary, the estimate column against the data
// layer's figures, the ratings window, the build that ends in the factory's production
// list, and the assisted vehicle.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "StudioFixture.h"
#include "core/MapInfo.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/design/BodySizeAndAero.h"
#include "data/design/VehicleEstimate.h"
#include "data/design/VehicleTestRatings.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/studio/DesignPicks.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StartWindows.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/VehicleDesigner.h"

using namespace studio;
namespace fs = std::filesystem;

namespace {

class VehicleDesignerTest : public StudioFixture {
protected:
    void SetUp() override {
        StudioFixture::SetUp();
        newGameData();
        ASSERT_TRUE(makeGame("Studio", 1960, 1));
        // No estimation error: the column shows the figures themselves.
        gd->rndEstimationGap = 0;
    }
    void enter() {
        screen = std::make_unique<StudioScreen>(*fake, *gd);
        screen->bodySceneFactory = [this](gui::Sheet&) { return std::make_unique<FakeBody>(*gd); };
        ASSERT_TRUE(screen->enter());
        vd = screen->vehicleDesigner();
        ASSERT_NE(vd, nullptr);
        // The vehicle windows' buttons answer as once the player has opened one of them,
        // also where a test presses them past a refused design button.
        screen->initWindowGroup(4);
        setUpWindowGroups({2, 3, 13, 14, 15});
    }
    void sql(const std::string& s) { gd->statement().SqlStatement(s); }
    void chassis(int id, const std::string& name, int bayLength = 40, int bayWidth = 30, int finishedTurns = 0,
                 int dependability = 50, int comfort = 50, int performance = 50, int strength = 50) {
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, ChassisLengthCM, ChassisWidthCM, "
            "ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, Drivetrain, Frame_Type, Fr_Suspension, "
            "Rr_Suspension, Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, "
            "StaticOverallPerformance, StaticOverallDependabilty, Req_Manu, YearBuilt, Status, Finished_Turns, "
            "Creator_ID) VALUES (" +
            std::to_string(id) + ", 0, '" + name + "', 900, 450, 170, 700, " + std::to_string(bayLength) + ", " +
            std::to_string(bayWidth) + ", 'Rear', 'Ladder', 'Leaf', 'Leaf', " + std::to_string(strength) + ", " +
            std::to_string(comfort) + ", " + std::to_string(performance) + ", " + std::to_string(dependability) +
            ", 55, 50, 50, 40, 1958, 1, " + std::to_string(finishedTurns) + ", 0)");
    }
    void engine(int id, const std::string& name, int length = 30, int width = 25, int torque = 150) {
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, size_cc, weight, length, width, "
            "Cylinders, Layout, hp, rpm, torque, fuelmilage, engineFuelEco, enginePower, engineReliability, "
            "Rating_Smooth, overallRating, UsesDisplacement, Fueltype, manureq, yearbuilt, Status, finDate, "
            "Creator_ID) VALUES (" +
            std::to_string(id) + ", 0, '" + name + "', 1200, 3000, 450, " + std::to_string(length) + ", " +
            std::to_string(width) + ", '6', 'Inline', 120, 4000, " + std::to_string(torque) +
            ", 18, 50, 55, 60, 50, 55, 1, 'Petrol', 40, 1958, 1, 0, 0)");
    }
    void gearbox(int id, const std::string& name, int maxTorque = 300, int overall = 50) {
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Gears, GearboxType, LoRatio, HiRatio, "
            "Weight, OverallRating, MaxTorqueInput, StaticPerformanceRating, PowerRating, FuelRating, "
            "PerformanceRating, ReliabiltyRating, ComfortRating, Manu_Req, YearBuilt, Status, Finish_Turns, "
            "Creator_ID) VALUES (" +
            std::to_string(id) + ", 0, '" + name + "', 300, 4, 'Manual', 0.3, 0.8, 120, " + std::to_string(overall) +
            ", " + std::to_string(maxTorque) + ", 50, 50, 50, 50, 50, 50, 30, 1958, 1, 0, 0)");
    }
    // The picker's Advance: the start window with its first vehicle type chosen.
    void openStartWindow() {
        click("Button_Design_Auto");
        click("Button_Design_Auto_DesignPicker_Advance");
        ASSERT_TRUE(w("Win_Design_Start_Auto").getVisible());
    }
    std::vector<std::string> rows(const std::string& list) {
        std::vector<std::string> out;
        for (gui::ListItem* item : w<gui::List>(list).getItems())
            out.push_back(static_cast<gui::TextUser*>(item)->getText());
        return out;
    }
    // Selects row r of a format list and presses the vehicle Select button under it.
    void pick(const std::string& kind, int row) {
        w<gui::List>("List_Car_Design_Format_" + kind).selectItem(row);
        click("Button_Car_Design_Format_" + kind + "_Select");
    }
    // A chassis, an engine and a gearbox chosen, and the designer opened on them with a
    // body (OK starts the body step; its finish runs the estimate).
    // The start window with the first chassis, engine and gearbox picked on its tiles.
    void pickParts() {
        openStartWindow();
        click("Button_Design_Start_Auto_Chassis");
        pick("Chassis", 1);
        click("Button_Design_Start_Auto_Engine");
        pick("Engine", 1);
        click("Button_Design_Start_Auto_Gearbox");
        pick("Gearbox", 1);
    }
    void composeVehicle() {
        pickParts();
        click("Button_Design_Start_Auto_OK");
        vd->estimateVehicleDesign();
    }
    std::string text(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    int comboIndexOf(const std::string& name) {
        gui::ListItem* item = w<gui::ComboBox>(name).getSelectedItem();
        return item ? item->getIndex() : -1;
    }
    float slider(const std::string& name) { return w<gui::HScrollBar>(name).getPercentage(); }
    // The data layer's estimate of what the designer holds.
    VehicleEstimate expected(DesignStage stage = DesignStage::Estimate) {
        VehicleDesignInputs in;
        vd->gatherVehicleDesignInputs(in);
        VehicleChassis c;
        c.record = vd->vehicleChassis;
        gd->subComponentsDataForCarDesigner(c.record.Frame_Type, c.frameSafety, "Leaf", c.frontSteering, c.frontBraking,
                                            "Leaf", c.rearSteering, c.rearBraking, c.record.Drivetrain, c.driveRide,
                                            c.susBraking, static_cast<int>(c.record.Chassis_ID));
        DesignSkills k;
        const StudioSnapshot& s = screen->snapshot();
        k.SKILL_RND = s.skillRnD, k.DESIGN_ENGINE = s.skillEngine, k.DESIGN_CHASSIS = s.skillChassis;
        k.DESIGN_TRANSMISSION = s.skillTransmission, k.DESIGN_BODY = s.skillBody, k.DESIGN_LUX = s.skillLux;
        k.DESIGN_SAFETY = s.skillSafety;
        DesignWorld d;
        d.year = s.currentYear, d.month = s.currentMonth, d.frozen = gd->fewMoreTurns;
        d.carPriceRate = gd->getCarPriceRate(), d.interestRate = gd->getGlobalInterestRate();
        d.qualityFactor = gd->qualityVariance;
        float efficiency = 0, quality = 0, speed = 0;
        gd->getPlayerFactoryValuesInCity(d.overallVAL, efficiency, quality, speed,
                                         std::to_string(gd->getHQIDFromCompanyID(0)));
        return estimateVehicle(in, c, vd->vehicleEngine, vd->vehicleGearbox, gd->getCarTypeData("Sedan"),
                               vd->body().measure(), k, d, gd->getDifficulty(), {}, stage);
    }
    // The open assisted vehicle's parts taken by hand on the window's buttons, its body step
    // cancelled back into the full designer, a body given there and the vehicle built as
    // "Lone": the stored type and marque.
    std::string buildThroughTheBodyCancel() {
        for (const char* kind : {"Chassis", "Engine", "Gearbox"}) {
            click(std::string("Button_Design_Assisted_Auto_") + kind);
            click(std::string("Button_Car_Design_Format_") + kind + "_Select");
        }
        EXPECT_EQ(vd->vehicleGearbox.Name, "Strong");
        click("Button_Assisted_Auto_DesignBody");
        EXPECT_TRUE(vd->body().hasBody());
        // The body designer's cancel: the body goes and the full designer comes back.
        vd->body().destroyBody();
        screen->toggleBodyDesignPanels("Button_BodyDesign_Cancel");
        EXPECT_TRUE(w("Panel_Design_Car").getVisible());
        click("Button_Design_Car_ADV_DesignBody");
        EXPECT_TRUE(vd->body().hasBody());
        click("Button_Design_Car_EST_Build");
        w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Lone");
        click("Button_Design_Vehicle_GDC_Build");
        return value("SELECT CarType || '|' || Trim FROM CarInfo WHERE Name = 'Lone'");
    }

    VehicleDesigner* vd = nullptr;
};

}  // namespace

// 41 chassis make two pages: 40 rows under the header, then the last one alone; the
// page buttons stop at the ends; every line's columns stand under the header's.
TEST_F(VehicleDesignerTest, FormatListsPageAndLineUp) {
    for (int i = 1; i <= 41; ++i) chassis(i, "C" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    chassis(42, "Long Named Chassis Of Many Letters");
    sql("UPDATE ChassisInfo SET YearBuilt = 1950 WHERE Chassis_ID = 42");
    enter();
    openStartWindow();
    click("Button_Design_Start_Auto_Chassis");
    ASSERT_TRUE(w("Win_View_Parts").getVisible());
    ASSERT_TRUE(w("Panel_ViewParts_ChassisSelect").getVisible());
    EXPECT_FALSE(w("Panel_ViewParts_ViewPanel").getVisible());
    std::vector<std::string> page = rows("List_Car_Design_Format_Chassis");
    ASSERT_EQ(page.size(), 41u);
    EXPECT_FALSE(w<gui::List>("List_Car_Design_Format_Chassis").getItem(0)->getEnabled()) << "the header is not a row";
    EXPECT_NE(page[1].find("C01"), std::string::npos) << "newest first, then by name";
    EXPECT_EQ(text("Label_Car_Design_Format_Chassis_Page"), "Page 1 of 2");
    // The long name on page 2 widens the name column on page 1 too.
    const std::size_t bar = page[0].find(" | ", page[0].find(" | ", page[0].find(" | ") + 3) + 3);
    for (const std::string& line : page) EXPECT_EQ(line.find(" | ", bar), bar) << line;

    click("Button_Car_Design_Format_Chassis_PageRight");
    page = rows("List_Car_Design_Format_Chassis");
    ASSERT_EQ(page.size(), 3u);
    EXPECT_NE(page[1].find("C41"), std::string::npos);
    EXPECT_NE(page[2].find("Long Named"), std::string::npos);
    click("Button_Car_Design_Format_Chassis_PageRight");
    EXPECT_EQ(text("Label_Car_Design_Format_Chassis_Page"), "Page 2 of 2");
    click("Button_Car_Design_Format_Chassis_PageLeft");
    click("Button_Car_Design_Format_Chassis_PageLeft");
    EXPECT_EQ(text("Label_Car_Design_Format_Chassis_Page"), "Page 1 of 2");

    // Exactly 40 designs still make two pages, the second holding the header alone.
    sql("DELETE FROM ChassisInfo WHERE Chassis_ID > 40");
    click("Button_Design_Start_Auto_Chassis");
    click("Button_Car_Design_Format_Chassis_PageRight");
    EXPECT_EQ(rows("List_Car_Design_Format_Chassis").size(), 1u);
    EXPECT_EQ(text("Label_Car_Design_Format_Chassis_Page"), "Page 2 of 2");
}

// The start window's captions: the ratings' words, and the popularity rows naming the
// chosen map's regions in their fixed order, each followed by ": ".
TEST_F(VehicleDesignerTest, StartWindowCaptionsNameTheMapsRegions) {
    MapInfo map;
    map.RegionNames = {"Zero", "One", "Two", "Three", "Four", "Five"};
    services->selectMap(&map);
    enter();
    openStartWindow();
    const std::pair<const char*, std::string> captions[] = {
        {"Label_Start_Auto_TypeRatings_Info_PowerRating", "Power:"},
        {"Label_Start_Auto_TypeRatings_Info_DependabilityRating", "Dependability:"},
        {"Label_Start_Auto_TypeRatings_Info_CargoRating", "Cargo:"},
        {"Label_Start_Auto_TypeRatings_Pop_NA", "Zero: "},
        {"Label_Start_Auto_TypeRatings_Pop_EU", "One: "},
        {"Label_Start_Auto_TypeRatings_Pop_SA", "Two: "},
        {"Label_Start_Auto_TypeRatings_Pop_AF", "Three: "},
        {"Label_Start_Auto_TypeRatings_Pop_AS", "Four: "},
        {"Label_Start_Auto_TypeRatings_Pop_AU", "Five: "},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(text(name), caption) << name;
    services->selectMap(nullptr);
}

// The start window lists the year's types as their pictures, row by row with the type
// combo, opens on the first type and takes a picked row's type into the combo (a type
// picked in the combo alone leaves the row's heading); a new start forgets a vehicle
// change prepared elsewhere.
TEST_F(VehicleDesignerTest, StartWindowShowsTheTypesAsPictures) {
    fake->video.fontSizeOffset = 2;
    enter();
    screen->vehicleChange().figures[0] = 4;
    openStartWindow();
    EXPECT_EQ(screen->vehicleChange().figures[0], 0);
    auto& list = w<gui::List>("List_Design_Start_Auto_Selectors_Type");
    auto& combo = w<gui::ComboBox>("Combo_Design_Start_Auto_Type");
    ASSERT_GT(list.getNumberOfItems(), 1u);
    ASSERT_EQ(list.getNumberOfItems(), combo.getNumberOfItems());
    for (gui::ListItem* item : list.getItems()) {
        auto* picture = dynamic_cast<gui::ListImageItem*>(item);
        ASSERT_NE(picture, nullptr) << "a picture row";
        EXPECT_EQ(picture->getHeight(), 128);
        const std::string type = static_cast<gui::TextUser*>(combo.getItem(item->getIndex()))->getText();
        std::string expected, about;
        gd->getCarTypePictureAndAbout(type, expected, about);
        EXPECT_EQ(picture->getImageName(), expected) << type;
    }
    auto typeAt = [&](int i) { return static_cast<gui::TextUser*>(combo.getItem(i))->getText(); };
    const std::string first = typeAt(0);
    EXPECT_EQ(combo.getText(), first) << "the window opens on the first type";
    EXPECT_EQ(text("Label_Start_Auto_About_SelectorHeader"), "About " + first);
    EXPECT_EQ(text("Label_Start_Auto_Type_SelectorHeader"), fake->words.at(914));
    list.selectItem(1);
    EXPECT_EQ(combo.getText(), typeAt(1));
    EXPECT_EQ(text("Label_Start_Auto_TypeRatings_Info_Ratings"), "What " + combo.getText() + " buyers want");
    // A type picked in the drop-down alone gives its text and restarts the component
    // chain, but the heading, year and stars stay those of the picked row.
    EXPECT_EQ(text("Label_Start_Auto_About_SelectorHeader"), "About " + typeAt(1));
    combo.selectItem(0);
    EXPECT_EQ(text("Label_Start_Auto_About_SelectorHeader"), "About " + typeAt(1));
    std::string picture, firstAbout;
    gd->getCarTypePictureAndAbout(first, picture, firstAbout);
    EXPECT_EQ(text("Label_Design_Start_Auto_About"), firstAbout);
    list.selectItem(1);
    // The player's larger font reaches the captions, not the year, which keeps its label's font.
    EXPECT_EQ(w<gui::TextUser>("Label_Start_Auto_TypeRatings_Info_Ratings").getTextSegments().front().font, "Sans.14");
    EXPECT_NE(w<gui::TextUser>("Label_Start_Auto_TypeRatings_Info_YearVAL").getTextSegments().front().font, "Sans.14");
}

// The start window's chassis button empties the chassis list before anything else: the
// format lists' group, set up on the way, already finds it empty (its pumps would otherwise
// run with the list an earlier chooser left).
TEST_F(VehicleDesignerTest, TheStartWindowsChassisButtonEmptiesItsListFirst) {
    chassis(1, "Alpha");
    enter();
    openStartWindow();
    ASSERT_FALSE(screen->windowGroupReady(12));
    ChassisRecord stale;
    stale.Chassis_ID = 7;
    vd->formatChassisList.assign(1, stale);
    std::vector<std::size_t> sizes;
    fake->onPump = [&] { sizes.push_back(vd->formatChassisList.size()); };
    click("Button_Design_Start_Auto_Chassis");
    fake->onPump = nullptr;
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), 0u);
    ASSERT_EQ(vd->formatChassisList.size(), 1u);
    EXPECT_EQ(vd->formatChassisList.front().Chassis_ID, 1);
}

// What each chooser offers: finished designs only, engines that fit the chosen chassis,
// an error instead of an empty list; a sort change reloads in its order.
TEST_F(VehicleDesignerTest, ChoosersOfferOnlyWhatFits) {
    chassis(1, "Unfinished", 40, 30, 3);
    engine(1, "Fits", 40, 30);
    engine(2, "Too Long", 41, 20);
    engine(3, "Too Wide", 30, 31);
    enter();
    openStartWindow();
    EXPECT_FALSE(w("Button_Design_Start_Auto_Engine").getEnabled()) << "locked until a chassis is chosen";
    click("Button_Design_Start_Auto_Chassis");
    EXPECT_FALSE(w("Win_View_Parts").getVisible());
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), "Your company has no finished chassis to use.");
    EXPECT_TRUE(screen->windowGroupReady(12)) << "the chassis button sets the format lists up before loading";

    w("Win_Design_Error").hide();
    sql("UPDATE ChassisInfo SET Finished_Turns = 0");
    chassis(2, "Alpha", 40, 30);
    click("Button_Design_Start_Auto_Chassis");
    ASSERT_TRUE(w("Win_View_Parts").getVisible());
    EXPECT_TRUE(w("Button_Car_Design_Format_Chassis_Select").getVisible());
    EXPECT_FALSE(w("Button_Car_Design_Format_ChassisFit_Select").getVisible());
    pick("Chassis", 1);
    EXPECT_FALSE(w("Win_View_Parts").getVisible());
    EXPECT_EQ(vd->vehicleChassis.Name, "Alpha");
    EXPECT_TRUE(w("Button_Design_Start_Auto_Engine").getEnabled());
    EXPECT_FALSE(w("Button_Design_Start_Auto_Gearbox").getEnabled());

    sql("UPDATE EngineInfo SET unitcost = 12345, UsesDisplacement = 0 WHERE Engine_ID = 1");
    click("Button_Design_Start_Auto_Engine");
    std::vector<std::string> engines = rows("List_Car_Design_Format_Engine");
    ASSERT_EQ(engines.size(), 2u) << "only the engine that fits the bay";
    EXPECT_NE(engines[1].find("Fits"), std::string::npos);
    EXPECT_NE(engines[1].find("Inline6"), std::string::npos) << "layout and cylinders";
    // The cost as its plain digits; an engine without displacement says so.
    EXPECT_NE(engines[1].find("$12345"), std::string::npos) << engines[1];
    EXPECT_NE(engines[1].find("Inline6 " + fake->getWord(108)), std::string::npos) << engines[1];

    // Choosing the type again forgets the parts and locks the later buttons.
    w<gui::List>("List_Design_Start_Auto_Selectors_Type").selectItem(1);
    EXPECT_EQ(vd->vehicleChassis.Chassis_ID, -1);
    EXPECT_FALSE(w("Button_Design_Start_Auto_Engine").getEnabled());
    EXPECT_EQ(w<gui::Button>("Button_Design_Start_Auto_Engine").getImageName(), "LockedButton.dds");

    // The sort combo reloads by name and selects row 1.
    click("Button_Design_Start_Auto_Chassis");
    w<gui::ComboBox>("Combo_Design_Format_Chassis_Sort").selectItem(1);
    std::vector<std::string> byName = rows("List_Car_Design_Format_Chassis");
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_NE(byName[1].find("Alpha"), std::string::npos);
    EXPECT_NE(byName[2].find("Unfinished"), std::string::npos);
    EXPECT_EQ(w<gui::List>("List_Car_Design_Format_Chassis").getSelection().front()->getIndex(), 1);
}

// The sort combos stay empty until the format lists' window group is set up, and a list
// opened meanwhile takes the first order (year built, then name). The set-up gives the
// combos their orders with the first chosen and reloads no list: one opened from a fit
// panel keeps its designs in development.
TEST_F(VehicleDesignerTest, TheSortCombosGetTheirOrdersWithTheFormatLists) {
    chassis(1, "Zeta", 40, 30, 3);
    chassis(2, "Alpha", 40, 30, 3);
    enter();
    const std::pair<const char*, std::size_t> combos[] = {
        {"Combo_Design_Format_Chassis_Sort", 6}, {"Combo_Design_Format_Engine_Sort", 7}, {"Combo_Design_Format_Gearbox_Sort", 6}};
    for (const auto& [combo, items] : combos) {
        EXPECT_EQ(w<gui::ComboBox>(combo).getNumberOfItems(), 0u) << combo;
        EXPECT_EQ(comboIndexOf(combo), -1) << combo;
    }
    auto listed = [&] {
        std::vector<std::string> names;
        for (const ChassisRecord& c : vd->formatChassisList) names.push_back(c.Name);
        return names;
    };
    ASSERT_TRUE(vd->openChassisSelector("Button_Design_Engine_ChassisFit_SelectChassis"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alpha", "Zeta"}));
    ASSERT_FALSE(screen->windowGroupReady(12));
    screen->initWindowGroup(12);
    for (const auto& [combo, items] : combos) {
        EXPECT_EQ(w<gui::ComboBox>(combo).getNumberOfItems(), items) << combo;
        EXPECT_EQ(comboIndexOf(combo), 0) << combo;
    }
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Format_Chassis_Sort").getText(), fake->words.at(13941));
    EXPECT_EQ(listed(), (std::vector<std::string>{"Alpha", "Zeta"}));
    // A later change of the combo still reloads, with finished designs only.
    w<gui::ComboBox>("Combo_Design_Format_Chassis_Sort").selectItem(1);
    EXPECT_TRUE(vd->formatChassisList.empty());
}

// The advice list compares each chosen part's rating with the type's wish (0.5 for the
// fixture's types, so 50): above 60 praises, below 50 / 1.2 warns, between says nothing.
// Each line is a row of 150 by 80 at the GUI scale, never narrower than its text.
TEST_F(VehicleDesignerTest, AdviceListComparesPartsWithTheTypesWishes) {
    // dependability 61 (61 > 60: above), comfort 60 (not above 60), performance 42
    // (42 * 1.2 = 50.4, not below 50), strength 41 (41 * 1.2 = 49.2: below).
    chassis(1, "Mixed", 40, 30, 0, 61, 60, 42, 41);
    enter();
    fake->scale = 1.5f;
    openStartWindow();
    click("Button_Design_Start_Auto_Chassis");
    pick("Chassis", 1);
    EXPECT_EQ(rows("List_Start_Auto_TypeRatings_Info_RecommendedText"),
              (std::vector<std::string>{"The chassis is more dependable than these buyers need.",
                                        "The chassis is weaker than these buyers want."}));
    for (gui::ListItem* row : w<gui::List>("List_Start_Auto_TypeRatings_Info_RecommendedText").getItems()) {
        EXPECT_FLOAT_EQ(row->getHeight(), 120);
        EXPECT_GE(row->getWidth(), 225);
        EXPECT_GE(row->getWidth(), row->getTextWidth());
    }
    // The next design starts with no part chosen, so without the last one's advice.
    w("Win_Design_Start_Auto").hide();
    openStartWindow();
    EXPECT_TRUE(rows("List_Start_Auto_TypeRatings_Info_RecommendedText").empty());
}

// The gathered inputs and their summary boxes: the reset's values, a slider at either
// end, and the default buyers put in where a combo has no choice.
TEST_F(VehicleDesignerTest, InputsResetAndDefaultBuyers) {
    enter();
    openStartWindow();
    VehicleDesignInputs in;
    vd->gatherVehicleDesignInputs(in);
    EXPECT_EQ(text("TextBox_Design_Car_Inter_Style_Sum"), "40.0");
    EXPECT_EQ(text("TextBox_Design_Car_Test_Pace_Sum"), "50.0");
    w<gui::HScrollBar>("HScrollBar_Design_Car_Test_Reliablity").setPercentage(1);
    w<gui::HScrollBar>("HScrollBar_Design_Car_Design_Lux").setPercentage(0);
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").selectItem(0);
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Income").selectItem(-1);
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Age").selectItem(3);
    vd->gatherVehicleDesignInputs(in);
    EXPECT_EQ(text("TextBox_Design_Car_Test_Reliablity_Sum"), "100.0");
    EXPECT_EQ(text("TextBox_Design_Car_Design_Lux_Sum"), "0.0");
    EXPECT_FLOAT_EQ(in.Scroll_TestReli, 1);
    EXPECT_EQ(in.DemoGender, 2);
    EXPECT_EQ(in.DemoIncome, 4);
    EXPECT_EQ(in.DemoAge, 2);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Income").getSelectedItem()->getIndex(), 4);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").getSelectedItem()->getIndex(), 0);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Age").getSelectedItem()->getIndex(), 3);

    // The summary's typed values go back to the sliders as whole percents.
    w<gui::TextBox>("TextBox_Design_Car_Inter_Lux_Sum").setText("55.9");
    w<gui::TextBox>("TextBox_Design_Car_Inter_Comf_Sum").setText("abc");
    w<gui::TextBox>("TextBox_Design_Car_Inter_Safe_Sum").setText("250");
    click("Button_Design_Car_Sum_Apply");
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Inter_Lux"), 0.55f);
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Inter_Comf"), 0);
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Inter_Safe"), 1) << "held at the slider's end";
}

// Parts picked into the vehicle bring the data layer's estimate into the column.
TEST_F(VehicleDesignerTest, PickedPartsShowTheDataLayersEstimate) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    composeVehicle();
    ASSERT_TRUE(w("Panel_Design_Car").getVisible());
    ASSERT_TRUE(vd->body().hasBody());
    const VehicleEstimate e = expected();
    EXPECT_EQ(vd->vehicleEstimate[11], e.Overall);
    EXPECT_EQ(vd->vehicleEstimate[12], e.TypeRating);
    EXPECT_EQ(vd->vehicleEstimate[0], e.Quality);
    EXPECT_EQ(text("Label_Design_Car_EST_Overall"), "Overall: (" + std::to_string(e.Overall) + ")");
    EXPECT_EQ(text("Label_Design_Car_ETS_SafetyRate"), "Safety:  (" + std::to_string(e.Safety) + ")");
    EXPECT_EQ(text("Label_Design_Car_EST_UnitCostVAL"), "$" + addThousandsSeparators(std::to_string(e.unitCost)));
    EXPECT_EQ(text("Label_Design_Car_EST_UnitCostVAL_Assisted"), text("Label_Design_Car_EST_UnitCostVAL"));

    // A slider move runs the estimate again with the new input.
    w<gui::HScrollBar>("HScrollBar_Design_Car_Inter_Lux").setPercentage(0.9f);
    const VehicleEstimate moved = expected();
    EXPECT_EQ(vd->vehicleEstimate[5], moved.Luxury);
    EXPECT_EQ(text("Label_Design_Car_EST_DesigntCostVAL"), "$" + addThousandsSeparators(std::to_string(moved.designCost)));
}

// Confirming another engine leaves no gearbox chosen, though the record still holds the old
// gearbox's figures: the column keeps what it showed rather than rate a gearbox the player
// has let go, and picking a gearbox again brings the new engine's estimate.
TEST_F(VehicleDesignerTest, ANewEngineLeavesTheEstimateAsShownUntilAGearboxIsPicked) {
    chassis(1, "Frame");
    engine(1, "Six");
    engine(2, "Eight");
    sql("UPDATE EngineInfo SET unitcost = 2400, hp = 180 WHERE Engine_ID = 2");
    gearbox(1, "Box");
    enter();
    composeVehicle();
    const std::string other = vd->vehicleEngine.Name == "Six" ? "Eight" : "Six";
    const char* const labels[] = {"Label_Design_Car_EST_UnitCostVAL", "Label_Design_Car_EST_DesigntCostVAL",
                                  "Label_Design_Car_EST_Overall"};
    std::vector<std::string> shown;
    for (const char* l : labels) shown.push_back(text(l));
    const VehicleEstimate before = vd->lastEstimate;

    click("Button_Design_Car_ADV_Format");
    click("Button_Design_Start_Auto_Engine");
    const std::vector<std::string> engines = rows("List_Car_Design_Format_Engine");
    const auto row = std::find_if(engines.begin(), engines.end(),
                                  [&](const std::string& r) { return r.find(other) != std::string::npos; });
    ASSERT_NE(row, engines.end());
    pick("Engine", static_cast<int>(row - engines.begin()));
    ASSERT_EQ(vd->vehicleEngine.Name, other);
    ASSERT_EQ(vd->vehicleGearbox.Gearbox_ID, -1);
    ASSERT_EQ(vd->vehicleGearbox.Name, "Box") << "only the id is cleared";
    ASSERT_TRUE(vd->body().hasBody());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(text(labels[i]), shown[i]) << labels[i];
    EXPECT_EQ(vd->lastEstimate.unitCost, before.unitCost);
    EXPECT_EQ(vd->lastEstimate.designCost, before.designCost);
    EXPECT_EQ(vd->lastEstimate.Overall, before.Overall);
    EXPECT_EQ(vd->vehicleEstimate[11], before.Overall);
    // The inputs are still gathered: the summary follows a slider moved meanwhile, so that its
    // Apply keeps the move rather than put back the old value.
    click("Button_Design_Car_SliderSummery");
    w<gui::HScrollBar>("HScrollBar_Design_Car_Inter_Lux").setPercentage(0.9f);
    EXPECT_EQ(text("TextBox_Design_Car_Inter_Lux_Sum"), "90.0");
    click("Button_Design_Car_Sum_Apply");
    EXPECT_NEAR(slider("HScrollBar_Design_Car_Inter_Lux"), 0.9f, 1e-5);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(text(labels[i]), shown[i]) << labels[i];

    click("Button_Design_Start_Auto_Gearbox");
    pick("Gearbox", 1);
    ASSERT_EQ(vd->vehicleGearbox.Gearbox_ID, 1);
    const VehicleEstimate e = expected();
    EXPECT_NE(e.unitCost, before.unitCost) << "the other engine's cost must show in the estimate";
    EXPECT_EQ(vd->lastEstimate.unitCost, e.unitCost);
    EXPECT_EQ(text("Label_Design_Car_EST_UnitCostVAL"), "$" + addThousandsSeparators(std::to_string(e.unitCost)));
    EXPECT_EQ(text("Label_Design_Car_EST_Overall"), "Overall: (" + std::to_string(e.Overall) + ")");
}

// An engine of 0 hp gives no weight per power to rate: the column keeps what it showed.
TEST_F(VehicleDesignerTest, AnEngineWithoutPowerLeavesTheEstimateAsShown) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    composeVehicle();
    const std::string overall = text("Label_Design_Car_EST_Overall"), cost = text("Label_Design_Car_EST_UnitCostVAL");
    const int shown = vd->vehicleEstimate[11];
    const VehicleEstimate before = vd->lastEstimate;
    vd->vehicleEngine.hp = 0;
    vd->vehicleEngine.unitcost += 5000;
    vd->estimateVehicleDesign();
    EXPECT_EQ(text("Label_Design_Car_EST_Overall"), overall);
    EXPECT_EQ(text("Label_Design_Car_EST_UnitCostVAL"), cost);
    EXPECT_EQ(vd->vehicleEstimate[11], shown);
    EXPECT_EQ(vd->lastEstimate.unitCost, before.unitCost);
}

// The estimate column's ranges and finish date, worked by hand. With the spread 0 a label shows
// one value; with a spread wider than the value the range's lower end stays at 0 while its
// upper end passes 100. A modification with 14 months left keeps them (share 1, no pace
// months once months are left): from November 1960 that is month 11 + 2 = 13, one year
// carried, so January of 1962.
TEST_F(VehicleDesignerTest, EstimateLabelsShowTheirRangesAndTheFinishDate) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    gd->currentTurn = 11;
    enter();
    composeVehicle();
    vd->baseCarMonthsLeft = 14;
    struct Row {
        float spread;
        const char* what;
    };
    for (const Row& r : {Row{0, "one value"}, Row{100, "from 0 past 100"}}) {
        SCOPED_TRACE(r.what);
        vd->vehicleEstimateSpread = r.spread;
        vd->estimateVehicleDesign();
        const int overall = vd->vehicleEstimate[11];
        ASSERT_LT(overall, 100);
        EXPECT_EQ(text("Label_Design_Car_EST_Overall"),
                  r.spread == 0 ? "Overall: (" + std::to_string(overall) + ")"
                                : "Overall: (0-" + std::to_string(overall + 100) + ")");
        EXPECT_EQ(text("Label_Design_Car_EST_Overall_Assisted"), text("Label_Design_Car_EST_Overall"));
    }
    ASSERT_EQ(vd->lastEstimate.months, 14);
    const std::string months = formatPattern(fake->words.at(340), 340, 14);
    EXPECT_EQ(text("Label_Design_Car_ETS_FinishDate_VAL"), months + "\n1/1962");
    EXPECT_EQ(text("Label_Design_Car_ETS_FinishDate_VAL_Assisted"), months + " 1/1962");
    EXPECT_EQ(text("Label_Design_Ready_To_Build_CompleteDate"),
              formatPattern(fake->words.at(12691), 12691, months, std::string("1/1962")));
}

// The format button reopens the start window only on a type chosen in its type list; the
// type combo alone does not count.
TEST_F(VehicleDesignerTest, TheFormatButtonNeedsATypeChosenInTheList) {
    enter();
    openStartWindow();
    w("Win_Design_Start_Auto").hide();
    ASSERT_GE(comboIndexOf("Combo_Design_Start_Auto_Type"), 0);
    w<gui::List>("List_Design_Start_Auto_Selectors_Type").clearSelection();
    click("Button_Design_Car_ADV_Format");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->words.at(1222));
    EXPECT_FALSE(w("Win_Design_Start_Auto").getVisible());
    w("Win_Design_Error").hide();
    w<gui::List>("List_Design_Start_Auto_Selectors_Type").selectItem(0);
    click("Button_Design_Car_ADV_Format");
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
    EXPECT_TRUE(w("Win_Design_Start_Auto").getVisible());
}

// The test vehicle's sliders are the vehicle designer's: a vehicle composed beside the test
// has its estimate column brought up to the drawn values.
TEST_F(VehicleDesignerTest, TheTestVehiclesSlidersRunTheVehicleEstimate) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    composeVehicle();
    DesignerPanels& p = *screen->designerPanels();
    p.startChassis({"Frame", 0, 0, 0, 0});
    ASSERT_TRUE(vd->body().hasBody());
    click("Button_Design_Chassis_EstimateVehicle_SelectEngine");
    click("Button_Car_Design_Format_EngineTest_EngineSelect");
    click("Button_Design_Chassis_EstimateVehicle_SelectGearbox");
    click("Button_Car_Design_Format_Gearbox_VehicleTest_Select");
    w<gui::ComboBox>("Combo_Design_Chassis_EstimateVehicleTypeSelect").selectItem(0);
    const float before = slider("HScrollBar_Design_Car_Inter_Lux");
    click("Button_Design_Chassis_EstimateVehicle_ESTIMATE");
    ASSERT_NE(slider("HScrollBar_Design_Car_Inter_Lux"), before) << "the test drew the vehicle's sliders";
    const VehicleEstimate e = expected();
    EXPECT_EQ(vd->vehicleEstimate[5], e.Luxury);
    EXPECT_EQ(vd->vehicleEstimate[3], e.DesignReq);
    EXPECT_EQ(vd->lastEstimate.unitCost, e.unitCost);
}

// The headquarters factory's condition, read as the studio opens, takes OverallVAL / 100 x 2
// months off the design work: 100 takes exactly two (the other terms unchanged).
TEST_F(VehicleDesignerTest, TheHeadquartersFactoryShortensTheDesignMonths) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    const std::string hq = std::to_string(gd->getHQIDFromCompanyID(0));
    int months[2] = {};
    for (int i : {0, 1}) {
        sql(std::string("UPDATE FactoryInfo SET OverallVAL = ") + (i ? "100" : "0") +
            " WHERE Company_ID = 0 AND City_ID = " + hq);
        enter();
        composeVehicle();
        months[i] = vd->lastEstimate.months;
    }
    EXPECT_GT(months[0], 3);
    EXPECT_EQ(months[1], months[0] - 2);
}

// Estimates run as the widgets report their changes: a buyer choice the gather fills in
// and the pace slider put back to 0.5 each run one more estimate; every warning is listed once.
TEST_F(VehicleDesignerTest, ChangesMadeByTheEstimateRunItAgain) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    sql("UPDATE ChassisInfo SET YearBuilt = 1940");
    enter();
    composeVehicle();
    auto& body = static_cast<FakeBody&>(vd->body());
    struct Row {
        const char* what;
        std::function<void()> change;
        int estimates;
    };
    const Row rows[] = {
        {"gender cleared, then luxury moved",
         [&] {
             w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").selectItem(-1);
             w<gui::HScrollBar>("HScrollBar_Design_Car_Inter_Lux").setPercentage(0.6f);
         },
         2},
        // A sub-model that changes less than a whole design is offered no pace: the estimate hides
        // the slider and puts it back to 0.5.
        {"luxury moved on a sub-model",
         [&] {
             vd->subModelMode = true;
             vd->chassisChangeShare = vd->engineChangeShare = vd->gearboxChangeShare = 0;
             w<gui::HScrollBar>("HScrollBar_Design_Car_Inter_Lux").setPercentage(0.65f);
         },
         2},
        // Its own move is put back inside its own change, which the toolkit does not raise again.
        {"pace moved", [&] { w<gui::HScrollBar>("HScrollBar_Design_Car_Design_Deadline").setPercentage(0.8f); }, 1},
        {"luxury moved", [&] { w<gui::HScrollBar>("HScrollBar_Design_Car_Inter_Lux").setPercentage(0.7f); }, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int before = body.measures;
        row.change();
        EXPECT_EQ(body.measures - before, row.estimates);
    }
    EXPECT_FALSE(w("HScrollBar_Design_Car_Design_Deadline").getVisible());
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Design_Deadline"), 0.5f);
    const std::string list = text("Label_Design_Vehicle_WarningOne");
    const std::string old = fake->words[158];
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(list.find(old), list.rfind(old)) << list;
    EXPECT_NE(list.find(old), std::string::npos) << list;
    // The list's height by its length (a row per 20 bytes) leaves these wrapped lines cut off
    // at the bottom: the label grows to its text.
    auto& shown = w<gui::TextUser>("Label_Design_Vehicle_WarningOne");
    ASSERT_LT(list.size() / 20.0f * 18.0f + 20.0f, shown.getTextLayout().height);
    EXPECT_GE(shown.getTextRect().height, shown.getTextLayout().height);
}

// The assisted window's one warning line: speed, torque and smoothness are checked in that
// order and each that fails writes and fits the line, so the last one stands; a vehicle fast
// enough hides the line first and leaves its text. In 1960 the speed asked for is
// trunc((performance - 0.3) x 50 + 50): 60 km/h at 0.5, 535 at 10.
TEST_F(VehicleDesignerTest, TheAssistedWarningShowsTheLastFailingCheck) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    composeVehicle();
    const int torque = vd->vehicleEngine.torque, smooth = vd->vehicleEngine.Rating_Smooth;
    ASSERT_GT(smooth, 4);
    ASSERT_GT(vd->vehicleGearbox.MaxTorqueInput, torque);
    struct Row {
        const char* what;
        float performance;
        bool weakGearbox, rough;
        int shown;  // the word shown, 0 for hidden
        int fits;
    };
    const Row rows[] = {
        {"too slow", 10, false, false, 12700, 1},
        {"nothing fails: hidden, the text kept", 0.5f, false, false, 0, 0},
        {"too slow and rough", 10, false, true, 13813, 2},
        {"the gearbox overloaded", 0.5f, true, false, 13809, 1},
        {"all three", 10, true, true, 13813, 3},
    };
    const std::string label = "Label_Design_Car_EST_Warning_Assisted";
    std::string before;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        sql("UPDATE CarTypes SET Rating_Performance = " + std::to_string(r.performance) + " WHERE CarType = 'Sedan'");
        vd->vehicleEngine.Rating_Smooth = r.rough ? 4 : smooth;
        vd->vehicleGearbox.MaxTorqueInput = r.weakGearbox ? torque - 1 : torque + 150;
        fake->fits.clear();
        vd->estimateVehicleDesign();
        EXPECT_EQ(fake->fits[label], r.fits);
        EXPECT_EQ(w(label).getVisible(), r.shown != 0);
        const VehicleEstimate& e = vd->lastEstimate;
        if (r.shown == 0)
            EXPECT_EQ(text(label), before);
        else if (r.shown == 13809)
            EXPECT_EQ(text(label), formatPattern(fake->words.at(13809), 13809, e.torqueLossDependability,
                                                 e.torqueLossQuality));
        else
            EXPECT_EQ(text(label), fake->words.at(r.shown));
        before = text(label);
    }
}

// The gold stars are the type's weight plus the chosen buyers' offsets, quality the luxury
// offset plus a tenth of the income bracket. Worked by hand on set C's bounds:
// performance 0.5 + 0.05 (age 0) + 0.05 (gender 0) = 0.6, above 0.55: three and a half;
// quality with age 1 (luxury offset 0) and income 4 = 0.4, within 0.35..0.45: two and a half;
// power 0.5 - 0.05 (age 1) - 0.05 (gender 1) = 0.4: two and a half; luxury 0.5 - 0.05 (age 0)
// = 0.45, not above 0.45: two and a half.
TEST_F(VehicleDesignerTest, GoldStarsAddTheBuyersOffsetsToTheTypesWeights) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    sql("UPDATE CarTypes SET Rating_Performance = 0.5, Rating_Luxury = 0.5, Rating_Power = 0.5");
    enter();
    composeVehicle();
    struct Row {
        int age, gender, income;
        const char* image;
        const char* picture;
    };
    const Row rows[] = {
        {0, 0, 4, "Image_Design_Car_EST_PerformanceRating_Recommend", "3hstarGOLD.dds"},
        {1, 0, 4, "Image_Design_Car_EST_QualityRating_Recommend", "2hstarGOLD.dds"},
        {1, 1, 4, "Image_Design_Car_EST_PowerRate_Recommended", "2hstarGOLD.dds"},
        {0, 0, 4, "Image_Design_Car_EST_LuxuryRating_Recommended", "2hstarGOLD.dds"},
    };
    for (const Row& r : rows) {
        w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Age").selectItem(r.age);
        w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").selectItem(r.gender);
        w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Income").selectItem(r.income);
        vd->estimateVehicleDesign();
        EXPECT_EQ(w<gui::Image>(r.image).getImageName(), r.picture) << r.image << " age " << r.age;
    }
}

// A sub-model redoing only part of the design has no pace to choose: the slider and its
// caption, end words and help go, the slider back at the middle; a full design offers them.
TEST_F(VehicleDesignerTest, ThePaceRowGoesWhereThePaceChangesNothing) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    composeVehicle();
    w("Win_Design_Car_Design").show();
    const char* const row[] = {"HScrollBar_Design_Car_Design_Deadline", "Label_Design_Car_Design_Deadline",
                               "Label_Design_Car_Design_Deadline_ValueLabelLonger",
                               "Label_Design_Car_Design_Deadline_ValueLabelShorter",
                               "Button_Design_Car_Design_Deadline_Help"};
    w<gui::HScrollBar>("HScrollBar_Design_Car_Design_Deadline").setPercentage(0.8f);
    vd->subModelMode = true;
    vd->chassisChangeShare = vd->engineChangeShare = vd->gearboxChangeShare = 0;
    vd->estimateVehicleDesign();
    for (const char* n : row) EXPECT_FALSE(w(n).getVisible()) << n;
    EXPECT_FLOAT_EQ(w<gui::HScrollBar>("HScrollBar_Design_Car_Design_Deadline").getPercentage(), 0.5f);
    vd->subModelMode = false;
    vd->estimateVehicleDesign();
    for (const char* n : row) EXPECT_TRUE(w(n).getVisible()) << n;

    // The slider's low end is the longer design time: its end label says so, and the ends
    // give the months they name.
    auto& pace = w<gui::HScrollBar>("HScrollBar_Design_Car_Design_Deadline");
    const gui::Rect bar = pace.getRect();
    const gui::Rect longer = w("Label_Design_Car_Design_Deadline_ValueLabelLonger").getRect();
    const gui::Rect shorter = w("Label_Design_Car_Design_Deadline_ValueLabelShorter").getRect();
    EXPECT_FLOAT_EQ(longer.x, bar.x) << "Longer stands at the slider's left end";
    EXPECT_FLOAT_EQ(shorter.x + shorter.width, bar.x + bar.width) << "Shorter stands at its right end";
    auto months = [&](float at) {
        pace.setPercentage(at);
        vd->estimateVehicleDesign();
        return std::atoi(text("Label_Design_Car_ETS_FinishDate_VAL").c_str());
    };
    EXPECT_GT(months(0), months(1));
}

// A part's tile wraps a long name over its picture: every line stays inside the tile,
// in a smaller font where the name would run off its bottom edge; a short name keeps 14.
TEST_F(VehicleDesignerTest, PartTilesKeepEveryLineOfALongName) {
    chassis(1, "Grand Touring Heavy Duty Ladder Frame Mk II");
    engine(1, "Six");
    gearbox(1, "Supercharged Eight Speed Close Ratio Box");
    enter();
    pickParts();
    for (const char* tile : {"Button_Design_Start_Auto_Chassis", "Button_Design_Start_Auto_Engine",
                             "Button_Design_Start_Auto_Gearbox"}) {
        auto& t = w<gui::TextUser>(tile);
        EXPECT_LE(t.getTextHeight(), w(tile).getHeight() - 4) << tile << ": " << t.getText();
    }
    EXPECT_EQ(w<gui::TextUser>("Button_Design_Start_Auto_Engine").getTextSegments().front().font, "Sans.14");
}

// The ratings window needs a body; then it shows the vehicle's physical figures.
TEST_F(VehicleDesignerTest, RatingsWindowShowsTheVehiclesFigures) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    openStartWindow();
    click("Button_Design_Car_ADV_Ratings");
    EXPECT_FALSE(w("Win_Design_Car_Ratings").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), "The vehicle has no body yet.");
    w("Win_Design_Error").hide();
    click("Button_Design_Start_Auto_Chassis");
    pick("Chassis", 1);
    click("Button_Design_Start_Auto_Engine");
    pick("Engine", 1);
    click("Button_Design_Start_Auto_Gearbox");
    pick("Gearbox", 1);
    click("Button_Design_Start_Auto_OK");
    click("Button_Design_Car_ADV_Ratings");
    ASSERT_TRUE(w("Win_Design_Car_Ratings").getVisible());
    EXPECT_EQ(text("Label_Car_Rating_RedLineVAL"), "4000 RPMs");
    EXPECT_NE(text("Label_Car_Rating_HPVAL").find(" @3200 RPM"), std::string::npos);
    EXPECT_NE(text("Label_Car_Rating_TorqueVAL").find(" @1600 RPM"), std::string::npos);
    EXPECT_EQ(text("Label_Car_Rating_AerodragVAL"), "0.400");
    EXPECT_EQ(text("Label_Car_Rating_TrannyVAL"), "Box 4 Speed Manual");
    const VehicleEstimate e = expected(DesignStage::Build);
    EXPECT_EQ(text("Label_Car_Rating_RoadholdVAL"), formatPattern("{0:.4f}", 0, e.handling) + "g");
    // Acceleration and braking in the player's units, through the unit service's own words.
    ASSERT_GE(e.topSpeed * 0.621371192f, 62.0f);
    EXPECT_EQ(text("Label_Car_Rating_AccelVAL"), formatPattern(fake->words[12533], 12533, e.acceleration60));
    EXPECT_EQ(text("Label_Car_Rating_BreakingVAL"),
              "60-0: " + formatPattern(fake->words[12560], 12560, static_cast<float>(e.braking)));
    click("Button_Design_Car_ADV_Ratings");
    fake->video.units.speed = fake->video.units.speed2 = "km/h";
    fake->video.units.distance = "mm";
    click("Button_Design_Car_ADV_Ratings");
    EXPECT_EQ(text("Label_Car_Rating_AccelVAL"), formatPattern(fake->words[12532], 12532, e.acceleration));
    EXPECT_EQ(text("Label_Car_Rating_BreakingVAL"),
              "100-0: " + formatPattern(fake->words[12559], 12559, static_cast<int>(e.braking * 0.3048)));
    // The body is measured, and so fitted to the chassis, before its aero test; the drag shown
    // is the one that test finds.
    click("Button_Design_Car_ADV_Ratings");
    auto& body = static_cast<FakeBody&>(vd->body());
    body.calls.clear();
    body.testedDrag = 0.35f;
    click("Button_Design_Car_ADV_Ratings");
    ASSERT_FALSE(body.calls.empty());
    EXPECT_EQ(body.calls.front(), "measure");
    EXPECT_NE(std::find(body.calls.begin(), body.calls.end(), "aero"), body.calls.end());
    EXPECT_EQ(text("Label_Car_Rating_AerodragVAL"), "0.350");
    // A second press closes it.
    click("Button_Design_Car_ADV_Ratings");
    EXPECT_FALSE(w("Win_Design_Car_Ratings").getVisible());
}

// The top speed shown is cut from the speed as worked out: with a top gear of 0.523244023
// the speed lies a hair under 175 km/h (174.99999...), which single precision rounds up to
// 175, so a cut of the rounded speed would show 175.
TEST_F(VehicleDesignerTest, TheRatingsWindowCutsTheTopSpeedBeforeItIsRounded) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    sql("UPDATE GearboxInfo SET HiRatio = 0.523244023");
    enter();
    fake->video.units.speed = fake->video.units.speed2 = "km/h";
    composeVehicle();
    const VehicleEstimate e = expected(DesignStage::Ratings);
    ASSERT_EQ(e.topSpeed, 175.0f) << "the rounded speed must reach the whole number";
    EXPECT_EQ(e.topSpeedWhole, 174);
    click("Button_Design_Car_ADV_Ratings");
    ASSERT_TRUE(w("Win_Design_Car_Ratings").getVisible());
    EXPECT_EQ(text("Label_Car_Rating_TopSpeedVAL"), "174 km/h");
}

// The build stores the top speed cut from the speed as worked out: with a top gear of
// 0.523244023 the speed lies a hair under 175 km/h (174.99999...), which single precision
// rounds up to 175, so a cut of the rounded speed would store 175.
TEST_F(VehicleDesignerTest, TheBuildStoresTheTopSpeedCutBeforeItIsRounded) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    sql("UPDATE GearboxInfo SET HiRatio = 0.523244023");
    enter();
    composeVehicle();
    click("Button_Design_Car_EST_Build");
    w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Comet");
    const VehicleEstimate e = expected(DesignStage::Build);
    ASSERT_EQ(e.topSpeed, 175.0f) << "the rounded speed must reach the whole number";
    EXPECT_EQ(e.topSpeedWhole, 174);
    click("Button_Design_Vehicle_GDC_Build");
    EXPECT_EQ(value("SELECT Spec_TopSpeed FROM CarInfo WHERE Name = 'Comet'"), "174");
}

// A vehicle a hair short of 62 mph (49 hp, drag 0.6, top gear 0.9591294: 99.7793274 km/h when
// rounded to single precision, under 62 / 0.621371192 = 99.779328 before) is not timed and has no
// braking distance, though its rounded speed times 0.621371192 in single precision reaches 62.
// The estimate leaves the braking label as it was; the ratings window and the build show text
// 1234 for both the times and the braking.
TEST_F(VehicleDesignerTest, AVehicleJustShortOf62MphShowsNoBrakingDistance) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    sql("UPDATE EngineInfo SET hp = 49");
    sql("UPDATE GearboxInfo SET HiRatio = 0.9591294");
    enter();
    static_cast<FakeBody&>(vd->body()).figures.dragCoefficient = 0.6f;
    composeVehicle();
    for (DesignStage stage : {DesignStage::Estimate, DesignStage::Ratings, DesignStage::Build}) {
        const VehicleEstimate e = expected(stage);
        ASSERT_EQ(e.braking, 0);
        ASSERT_FALSE(e.reaches62Mph);
        ASSERT_GE(e.topSpeed * 0.621371192f, 62.0f) << "the rounded speed must pass the line";
    }
    const std::string none = fake->words.at(1234);
    ASSERT_FALSE(none.empty());
    struct Row {
        const char* what;
        std::function<void()> run;
        std::string accel, braking;
    };
    const Row rows[] = {
        {"estimate", [&] { vd->estimateVehicleDesign(); }, "stale", "stale"},
        {"ratings window",
         [&] {
             click("Button_Design_Car_ADV_Ratings");
             ASSERT_TRUE(w("Win_Design_Car_Ratings").getVisible());
         },
         none, none},
        {"build",
         [&] {
             click("Button_Design_Car_EST_Build");
             w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Crawler");
             click("Button_Design_Vehicle_GDC_Build");
             ASSERT_EQ(value("SELECT Spec_Braking FROM CarInfo WHERE Name = 'Crawler'"), "0");
         },
         none, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w<gui::TextUser>("Label_Car_Rating_AccelVAL").setText("stale");
        w<gui::TextUser>("Label_Car_Rating_BreakingVAL").setText("stale");
        row.run();
        EXPECT_EQ(text("Label_Car_Rating_AccelVAL"), row.accel);
        EXPECT_EQ(text("Label_Car_Rating_BreakingVAL"), row.braking);
    }
}

// From existing parts to a stored vehicle that the factories can build once its design
// work is done; a taken name stores nothing.
TEST_F(VehicleDesignerTest, BuiltVehicleIsOfferedForProduction) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    // Vehicle research funded at 0.7 of its full budget (1200000 a year at the year factor
    // F(1.04)): the built overall gains trunc(5 x 0.7) = 3 over the unfunded build's.
    DesignWorld year;
    year.year = gd->getCurrentYear(true), year.frozen = gd->fewMoreTurns;
    sql("INSERT INTO Researching (CompanyID, Type, Amount, Lock) VALUES (0, 4, " +
        std::to_string(std::llround(0.7 * 1200000 * year.F(1.04f))) + ", 0)");
    enter();
    composeVehicle();
    // The dialog is shared with the components, whose name boxes stand where the vehicle's does:
    // the one a chassis build left shown goes.
    for (const char* n : {"TextBox_Design_Chassis_ChassisName", "Button_Design_Chassis_RandomName",
                          "Label_Design_Chassis_ChassisName"})
        w(n).show();
    click("Button_Design_Car_EST_Build");
    ASSERT_TRUE(w("Win_BuildComponentMenu").getVisible());
    ASSERT_TRUE(w("Panel_Game_Design_Vehicle_BuiltIt").getVisible());
    for (const char* n : {"TextBox_Design_Chassis_ChassisName", "Button_Design_Chassis_RandomName",
                          "Label_Design_Chassis_ChassisName"})
        EXPECT_FALSE(w(n).getVisible()) << n;
    for (const char* n : {"TextBox_Design_Car_CarName", "Button_Design_Car_RandomName", "Label_Design_Car_CarName"})
        EXPECT_TRUE(w(n).getVisible()) << n;
    w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Comet");
    const VehicleEstimate e = expected(DesignStage::Build);
    w<gui::TextUser>("Label_BottomPanel_Money").setText("stale");
    click("Button_Design_Vehicle_GDC_Build");
    EXPECT_NE(text("Label_BottomPanel_Money"), "stale") << "the bottom panel is brought up to date";
    EXPECT_EQ(value("SELECT Name || '|' || Chassis_ID || Engine_ID || Gearbox_ID || '|' || CarType FROM CarInfo "
                    "WHERE Company_ID = 0"),
              "Comet|111|Sedan");
    EXPECT_EQ(value("SELECT unitcost FROM CarInfo WHERE Name = 'Comet'"), std::to_string(e.unitCost));
    ASSERT_LT(e.Overall, 97);
    EXPECT_EQ(value("SELECT Rating_Overall FROM CarInfo WHERE Name = 'Comet'"), std::to_string(e.Overall + 3));
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM AINews"), "1");
    EXPECT_FALSE(w("Panel_Design_Car").getVisible());
    EXPECT_FALSE(vd->body().hasBody());
    EXPECT_EQ(fake->sounds.back(), "Success");

    // Once the design work is done the vehicle is on the factory's production list.
    std::vector<FactoryModCarItem> offered;
    gd->retrievefactorymodcars(offered, 1, true, gd->services()->getWord(2916), "", "", false, {}, 0);
    EXPECT_TRUE(offered.empty()) << "still in design";
    sql("UPDATE CarInfo SET Completion_Time = 0 WHERE Name = 'Comet'");
    gd->retrievefactorymodcars(offered, 1, true, gd->services()->getWord(2916), "", "", false, {}, 0);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].name, "Comet");

    // The same name again: refused, nothing more stored, the designer stays open.
    composeVehicle();
    click("Button_Design_Car_EST_Build");
    w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Comet");
    click("Button_Design_Vehicle_GDC_Build");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0"), "1");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_TRUE(w("Panel_Design_Car").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Error");
}

// An engine burning a fuel nobody buys: the build stops at the warning, which offers the
// vehicle's own Yes; that Yes builds the vehicle (and the assisted one with its default
// buyers) and closes the warning.
TEST_F(VehicleDesignerTest, AnUnpopularFuelAsksBeforeTheVehicleIsBuilt) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    sql("UPDATE FuelComponents SET PopularityValues = 0.05 WHERE Name = 'Petrol'");
    enter();
    // The warning follows the player's layout as it stands when it opens: kept during the
    // visit, it stays where the player left it; dropped again, it is centred.
    gui::Window& warning = w<gui::Window>("Window_UnpopularFuelType");
    fake->layouts.rnd = true;
    warning.setPosition(3, 4);
    composeVehicle();
    click("Button_Design_Car_EST_Build");
    w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Smoke");
    click("Button_Design_Vehicle_GDC_Build");
    ASSERT_TRUE(w("Window_UnpopularFuelType").getVisible());
    EXPECT_EQ(warning.getPosition().x, 3);
    EXPECT_EQ(warning.getPosition().y, 4);
    EXPECT_TRUE(w("Button_UnpopularFuelType_Yes_Auto").getVisible());
    EXPECT_FALSE(w("Button_UnpopularFuelType_Yes").getVisible());
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0"), "0");
    click("Button_UnpopularFuelType_Yes_Auto");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Name = 'Smoke'"), "1");
    EXPECT_FALSE(w("Window_UnpopularFuelType").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Success");

    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").selectItem(0);
    click("Button_Assisted_Auto_DesignBody");
    w<gui::TextBox>("TextBox_Design_Car_CarName_Assisted").setText("Fumes");
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").selectItem(0);
    fake->layouts.rnd = false;
    warning.setPosition(3, 4);
    click("Button_Assisted_Auto_BuildIt");
    ASSERT_TRUE(w("Window_UnpopularFuelType").getVisible());
    const gui::Rect client = warning.getParent()->getClientRect();
    EXPECT_FLOAT_EQ(warning.getPosition().x, std::floor((client.width - warning.getWidth()) / 2));
    EXPECT_FLOAT_EQ(warning.getPosition().y, std::floor((client.height - warning.getHeight()) / 2));
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").selectItem(0);
    click("Button_UnpopularFuelType_Yes_Auto");
    EXPECT_EQ(value("SELECT DemoGender || DemoAge || DemoIncome FROM CarInfo WHERE Name = 'Fumes'"), "224");
}

// A vehicle without an engine is told its part is missing rather than warned about the
// unknown fuel of no engine, and nothing is stored; a blank name is the player's to give:
// the vehicle is stored under the name trimmed to nothing.
TEST_F(VehicleDesignerTest, ABuildWithoutAnEngineIsRefusedAndABlankNameBuilds) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    // A vehicle the save will not take is told as a failure, as a refusal is: no row, no
    // news, no action, and the design stays open with its body.
    const struct {
        const char* what;
        const char* name;
        bool engine;
        bool saveRefuses;
        std::string message;
    } rows[] = {{"no engine", "Ghost", false, false, fake->words.at(12615)},
                {"the save refuses it", "Vault", true, true, fake->words.at(28641)},
                {"blank name", "   ", true, false, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        composeVehicle();
        click("Button_Design_Car_EST_Build");
        w<gui::TextBox>("TextBox_Design_Car_CarName").setText(row.name);
        if (!row.engine) {
            vd->vehicleEngine = EngineRecord();
            vd->vehicleEngine.Engine_ID = -1;
        }
        if (row.saveRefuses)
            sql("CREATE TRIGGER refuse_cars BEFORE INSERT ON CarInfo BEGIN SELECT RAISE(ABORT, 'refused'); END");
        click("Button_Design_Vehicle_GDC_Build");
        if (row.saveRefuses) sql("DROP TRIGGER refuse_cars");
        EXPECT_FALSE(w("Window_UnpopularFuelType").getVisible());
        if (row.message.empty()) {
            EXPECT_EQ(fake->sounds.back(), "Success");
            EXPECT_EQ(value("SELECT '[' || Name || ']' FROM CarInfo WHERE Company_ID = 0"), "[]");
            continue;
        }
        EXPECT_TRUE(w("Win_Design_Error").getVisible());
        EXPECT_EQ(text("Label_Win_Design_Error"), row.message);
        EXPECT_EQ(fake->sounds.back(), "Error");
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0"), "0");
        EXPECT_EQ(value("SELECT COUNT(*) FROM AINews"), "0");
        EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), "0");
        EXPECT_TRUE(w("Panel_Design_Car").getVisible());
        EXPECT_TRUE(vd->body().hasBody());
        w("Win_Design_Error").hide();
    }
}

// The vehicle built during the main tutorial shows its last studio page and leaves the
// tutorial system at 75, where the office waits for the vehicle to be finished; with no
// tutorial running the build shows nothing.
TEST_F(VehicleDesignerTest, TheTutorialsVehicleHandsTheTutorialToTheOffice) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    struct Row {
        int system, studio;
        std::vector<int> shown;
        int systemAfter, studioAfter;
    };
    const Row rows[] = {{160, 160, {160}, 75, 161}, {-1, 160, {}, -1, 160}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.system);
        fake->step = r.system;
        screen->setTutorialStep(r.studio);
        fake->shownSteps.clear();
        composeVehicle();
        click("Button_Design_Car_EST_Build");
        w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Tutor " + std::to_string(r.studio + r.system));
        click("Button_Design_Vehicle_GDC_Build");
        EXPECT_EQ(fake->shownSteps, r.shown);
        EXPECT_EQ(fake->step, r.systemAfter);
        EXPECT_EQ(screen->tutorialStep(), r.studioAfter);
        EXPECT_EQ(fake->sounds.back(), "Success");
    }
    EXPECT_EQ(fake->voices.back(), "MT_TA-160-29.ogg");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0"), "2");
}

// The assisted vehicle's own picks after a chassis or an engine is confirmed, over candidates
// ranked best first (here by their power ratings, far apart): an engine needs a rating above 1
// and a bay it fits; a gearbox rated above 15 that takes more torque than the engine gives ends
// the walk, and before it the first rated above 1 (above 3 after an engine) is taken meanwhile.
TEST_F(VehicleDesignerTest, TheAssistedVehicleTakesTheFirstPartsThatQualify) {
    struct Box {
        const char* name;
        int overall, maxTorque;
    };
    struct Row {
        const char* what;
        bool afterEngine;
        int engineOverall, engineLength;
        std::vector<Box> boxes;
        const char* taken;
        int error;
    };
    const Row rows[] = {
        {"a weak box meanwhile, then the strong one", false, 55, 30, {{"A", 10, 100}, {"B", 20, 100}, {"C", 20, 200}}, "C", 0},
        {"15 is not above 15", false, 55, 30, {{"Low", 2, 100}, {"Fifteen", 15, 200}}, "Low", 0},
        {"the engine's own torque is not more", false, 55, 30, {{"Low", 2, 100}, {"Equal", 20, 150}}, "Low", 0},
        {"rated 3 serves after a chassis", false, 55, 30, {{"Three", 3, 100}, {"Four", 4, 100}}, "Three", 0},
        {"only above 3 after an engine", true, 55, 30, {{"Three", 3, 100}, {"Four", 4, 100}}, "Four", 0},
        {"nothing above 3 after an engine", true, 55, 30, {{"Three", 3, 100}}, "", 2489},
        {"no box rated above 1", false, 55, 30, {{"One", 1, 300}}, "", 2489},
        {"an engine rated 1", false, 1, 30, {{"C", 20, 200}}, "", 2488},
        {"an engine longer than the bay", false, 55, 41, {{"C", 20, 200}}, "", 2488},
    };
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    ASSERT_TRUE(w("Win_Design_Auto_Assisted").getVisible());
    w<gui::TextUser>("Combo_Assisted_Design_Auto_VehicleType").setText("Sedan");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (const char* t : {"ChassisInfo", "EngineInfo", "GearboxInfo"}) sql(std::string("DELETE FROM ") + t);
        chassis(1, "Frame", 40, 30);
        engine(1, "Six", r.engineLength, 25, 150);
        sql("UPDATE EngineInfo SET overallRating = " + std::to_string(r.engineOverall));
        int id = 1, power = 2000;
        for (const Box& b : r.boxes) {
            gearbox(id, b.name, b.maxTorque, b.overall);
            sql("UPDATE GearboxInfo SET PowerRating = " + std::to_string(power) + " WHERE Gearbox_ID = " +
                std::to_string(id++));
            power -= 1000;
        }
        w("Win_Design_Error").hide();
        click("Button_Design_Assisted_Auto_Chassis");
        click("Button_Car_Design_Format_Chassis_Select");
        ASSERT_EQ(vd->vehicleChassis.Name, "Frame");
        if (r.afterEngine) {
            ASSERT_FALSE(w("Win_Design_Error").getVisible());
            click("Button_Design_Assisted_Auto_Engine");
            click("Button_Car_Design_Format_Engine_Select");
        }
        EXPECT_EQ(w("Win_Design_Error").getVisible(), r.error != 0);
        if (r.error) {
            EXPECT_EQ(text("Label_Win_Design_Error"), fake->words.at(r.error));
            EXPECT_EQ(text(r.error == 2488 ? "Button_Design_Assisted_Auto_Engine" : "Button_Design_Assisted_Auto_Gearbox"),
                      "");
        } else {
            EXPECT_EQ(vd->vehicleGearbox.Name, r.taken);
            EXPECT_EQ(text("Button_Design_Assisted_Auto_Gearbox"), r.taken);
        }
    }
}

// The assisted vehicle: a type choice sets the sliders around its wishes, picks parts
// that fit together and sets the summary sliders to their groups' means; the price
// slider moves its group; the build stores the default buyers.
TEST_F(VehicleDesignerTest, AssistedVehicleStaysWithinItsTargets) {
    chassis(1, "Small Bay", 20, 20);
    chassis(2, "Big Bay", 40, 30);
    engine(1, "Big Six", 35, 28, 150);
    gearbox(1, "Weak", 100);
    gearbox(2, "Strong", 200);
    enter();
    // A part change left behind by an earlier modification does not carry into the window.
    vd->chassisChangeShare = 0.55f;
    vd->engineChangeShare = vd->gearboxChangeShare = 0.3f;
    vd->modifyChassisPick = true;
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    ASSERT_TRUE(w("Win_Design_Auto_Assisted").getVisible());
    EXPECT_FLOAT_EQ(vd->chassisChangeShare, 0.75f);
    EXPECT_FLOAT_EQ(vd->engineChangeShare, 0.05f);
    EXPECT_FLOAT_EQ(vd->gearboxChangeShare, 0.05f);
    EXPECT_FALSE(vd->modifyChassisPick);
    w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").selectItem(0);  // Sedan: every wish 0.5
    EXPECT_FALSE(vd->body().hasBody()) << "the assisted vehicle has its body step too";
    click("Button_Assisted_Auto_DesignBody");
    ASSERT_TRUE(vd->body().hasBody());
    vd->estimateVehicleDesign();
    for (const char* s : {"HScrollBar_Design_Car_Inter_Style", "HScrollBar_Design_Car_Inter_Lux",
                          "HScrollBar_Design_Car_Design_Cargo", "HScrollBar_Design_Car_Test_Reliablity"}) {
        EXPECT_GE(slider(s), 0.375f) << s;
        EXPECT_LE(slider(s), 0.5f) << s;
    }
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Design_Deadline"), 0.5f);
    EXPECT_EQ(vd->vehicleEngine.Name, "Big Six");
    EXPECT_EQ(vd->vehicleChassis.Name, "Big Bay") << "the chassis whose bay takes the engine";
    EXPECT_EQ(vd->vehicleGearbox.Name, "Strong") << "the first that takes the engine's torque";
    float style = 0;
    for (const char* s : {"HScrollBar_Design_Car_Inter_Style", "HScrollBar_Design_Car_Inter_Innovation",
                          "HScrollBar_Design_Car_Inter_Comf", "HScrollBar_Design_Car_Matieral_InterQual",
                          "HScrollBar_Design_Car_Design_Style", "HScrollBar_Design_Car_Test_Demo"})
        style += slider(s);
    EXPECT_NEAR(slider("HScrollBar_Assisted_Auto_Style"), style / 6, 1e-5);
    EXPECT_EQ(vd->vehicleEstimate[11], expected().Overall);

    const float interLux = slider("HScrollBar_Design_Car_Inter_Lux");
    w<gui::HScrollBar>("HScrollBar_Assisted_Auto_Price").setPercentage(0.3f);
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Test_Demo"), 0.3f);
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Matieral_ManuTech"), 0.3f);
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Inter_Lux"), interLux) << "not in the price group";

    w<gui::TextBox>("TextBox_Design_Car_CarName_Assisted").setText("Helper");
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").selectItem(0);
    click("Button_Assisted_Auto_BuildIt");
    EXPECT_EQ(value("SELECT DemoGender || DemoAge || DemoIncome FROM CarInfo WHERE Name = 'Helper'"), "224");

    // Another type is another vehicle: its body is made again and the test vehicle's picks are forgotten.
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    click("Button_Assisted_Auto_DesignBody");
    ASSERT_TRUE(vd->body().hasBody());
    DesignPicks& picks = *screen->designPicks();
    picks.estimateVehicleChassis.Chassis_ID = 2;
    picks.estimateVehicleEngine.Engine_ID = 1;
    picks.estimateVehicleGearbox.Gearbox_ID = 2;
    w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").selectItem(0);
    EXPECT_FALSE(vd->body().hasBody());
    EXPECT_EQ(picks.estimateVehicleChassis.Chassis_ID, -1);
    EXPECT_EQ(picks.estimateVehicleEngine.Engine_ID, -1);
    EXPECT_EQ(picks.estimateVehicleGearbox.Gearbox_ID, -1);
}

// A type choice keeps each slider's own draw: the summary sliders it sets to their groups'
// means move no slider back. A company without a usable engine is refused, even with a
// chassis whose bay would take the largest engine the walk starts from.
TEST_F(VehicleDesignerTest, TheAssistedTypeChoiceKeepsItsDrawsAndNeedsAnEngine) {
    chassis(1, "Big Bay", 40, 30);
    engine(1, "Six", 35, 28, 150);
    gearbox(1, "Box");
    enter();
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").selectItem(0);
    ASSERT_FALSE(w("Win_Design_Error").getVisible());
    std::set<float> priceGroup;
    for (const char* s : {"HScrollBar_Design_Car_Test_Demo", "HScrollBar_Design_Car_Test_Performance",
                          "HScrollBar_Design_Car_Test_FuelEcon", "HScrollBar_Design_Car_Test_Comfort",
                          "HScrollBar_Design_Car_Test_Ulitity", "HScrollBar_Design_Car_Test_Reliablity",
                          "HScrollBar_Design_Car_Materials_MatQual", "HScrollBar_Design_Car_Matieral_InterQual",
                          "HScrollBar_Design_Car_Matieral_PaintQual", "HScrollBar_Design_Car_Matieral_ManuTech"})
        priceGroup.insert(slider(s));
    EXPECT_GT(priceGroup.size(), 1u) << "each keeps its own draw";

    sql("UPDATE EngineInfo SET overallRating = 0");
    sql("UPDATE ChassisInfo SET ChassisMaxEngineLength = 10000, ChassisMaxEngineWidth = 10000");
    vd->applyAssistedVehicleDesign("Combo_Assisted_Design_Auto_VehicleType");
    ASSERT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->words.at(2488));
    EXPECT_FALSE(w("Win_Design_Auto_Assisted").getVisible());
}

// Each opening of the assisted vehicle names a fresh vehicle in both name boxes, keeps
// the company as the marque and chooses the year's second vehicle type. It opens once:
// the name shown is the first draw and the type's design the one right after it.
TEST_F(VehicleDesignerTest, TheAssistedVehicleOpensOnTheSecondTypeWithAFreshName) {
    chassis(1, "Big Bay", 40, 30);
    engine(1, "Six", 35, 28, 150);
    gearbox(1, "Strong", 200);
    enter();
    const std::list<std::string> types = gd->getCarTypes(1960);
    ASSERT_GE(types.size(), 2u);
    click("Button_Design_Auto");
    gd->random().seed(5);
    const std::string drawn = gd->generateUniqueRandomName();
    gd->random().seed(5);
    click("Button_Design_Auto_DesignPicker_Assisted");
    const std::string first = text("TextBox_Design_Car_CarName_Assisted");
    EXPECT_EQ(first, drawn);
    EXPECT_EQ(text("TextBox_Design_Car_CarName"), first);
    const char* const sliders[] = {"HScrollBar_Design_Car_Inter_Style", "HScrollBar_Design_Car_Design_Cargo",
                                   "HScrollBar_Design_Car_Test_Reliablity"};
    std::vector<float> opened;
    for (const char* bar : sliders) opened.push_back(w<gui::ScrollBar>(bar).getPercentage());
    gd->random().seed(5);
    gd->generateUniqueRandomName();
    vd->applyAssistedVehicleDesign("Combo_Assisted_Design_Auto_VehicleType");
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_FLOAT_EQ(w<gui::ScrollBar>(sliders[i]).getPercentage(), opened[i]) << sliders[i];
    EXPECT_EQ(text("Combo_Assisted_Design_Auto_VehicleType"), *std::next(types.begin()));
    EXPECT_EQ(w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").getNumberOfItems(), types.size());
    EXPECT_EQ(text("Combo_Design_Car_CarMarquee_Assisted"), text("Combo_Design_Car_CarMarquee"));
    EXPECT_EQ(vd->vehicleChassis.Name, "Big Bay") << "the second type designed at once";
}

// A year of a single vehicle type: the assisted vehicle opens on it, so a vehicle whose
// body step is cancelled back into the full designer, given a body there and built keeps
// that type and the company's marque (left without a type it could not be built).
TEST_F(VehicleDesignerTest, AnAssistedVehicleInAYearOfOneTypeIsBuiltWithThatType) {
    chassis(1, "Big Bay", 40, 30);
    engine(1, "Six", 35, 28, 150);
    gearbox(1, "Strong", 200);
    sql("UPDATE CarTypes SET Death = 1900 WHERE CarType <> 'Sedan'");
    ASSERT_EQ(gd->getCarTypes(1960), std::list<std::string>{"Sedan"});
    enter();
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    ASSERT_TRUE(w("Win_Design_Auto_Assisted").getVisible());
    EXPECT_EQ(text("Combo_Assisted_Design_Auto_VehicleType"), "Sedan");
    EXPECT_EQ(buildThroughTheBodyCancel(), "Sedan|" + gd->getCompanyNameByID(0));
}

// A year without vehicle types: the assisted vehicle's parts can still be taken by hand,
// but the full designer's build is refused for want of a type and stores nothing (it
// stored the type combo's prompt as the type, under a blank marque).
TEST_F(VehicleDesignerTest, AnAssistedVehicleInAYearWithoutTypesIsNotBuilt) {
    chassis(1, "Big Bay", 40, 30);
    engine(1, "Six", 35, 28, 150);
    gearbox(1, "Strong", 200);
    sql("UPDATE CarTypes SET Death = 1900");
    ASSERT_TRUE(gd->getCarTypes(1960).empty());
    enter();
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    ASSERT_TRUE(w("Win_Design_Auto_Assisted").getVisible());
    ASSERT_EQ(w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").getNumberOfItems(), 0u);
    fake->sounds.clear();
    EXPECT_EQ(buildThroughTheBodyCancel(), "<none>");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0"), "0");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->words.at(1222));
    EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->words.at(373));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_EQ(vd->vehicleGearbox.Name, "Strong") << "the vehicle stays in the designer";
}

// The assisted vehicle's switch to the vehicle designer: refused on the main tutorial's
// studio pages and while a part is missing; else the designer's panels open with the
// assisted names and type, the type's wishes and the parts on the start window's buttons.
TEST_F(VehicleDesignerTest, AssistedVehicleSwitchesToTheDesigner) {
    chassis(1, "Big Bay", 40, 30);
    engine(1, "Six", 35, 28, 150);
    gearbox(1, "Strong", 200);
    enter();
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    ASSERT_EQ(vd->vehicleGearbox.Name, "Strong");

    fake->video.tutorials = true;
    fake->step = 5;
    screen->setTutorialStep(150);
    click("Button_Assisted_Auto_SwitchToAdvance");
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->words.at(10070));
    EXPECT_FALSE(w("Panel_Design_Car").getVisible());
    fake->step = -1;
    screen->setTutorialStep(-1);

    const GearboxRecord gearbox = vd->vehicleGearbox;
    vd->vehicleGearbox.Gearbox_ID = -1;
    fake->sounds.clear();
    fake->fits.clear();
    click("Button_Assisted_Auto_SwitchToAdvance");
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->words.at(12614));
    EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->words.at(373));
    EXPECT_EQ(fake->fits["Win_Design_Error"], 1);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_FALSE(w("Panel_Design_Car").getVisible());

    vd->vehicleGearbox = gearbox;
    w<gui::TextBox>("TextBox_Design_Car_CarSubName_Assisted").setText("GT");
    const std::string type = text("Combo_Assisted_Design_Auto_VehicleType");
    const std::string name = text("TextBox_Design_Car_CarName_Assisted");
    click("Button_Assisted_Auto_SwitchToAdvance");
    EXPECT_TRUE(w("Panel_Design_Car").getVisible());
    EXPECT_EQ(text("Combo_Design_Start_Auto_Type"), type);
    EXPECT_EQ(text("TextBox_Design_Car_CarName"), name);
    EXPECT_EQ(text("TextBox_Design_Car_CarSubName"), "GT");
    EXPECT_EQ(w<gui::List>("List_Design_Start_Auto_Selectors_Type").getNumberOfItems(),
              w<gui::ComboBox>("Combo_Design_Start_Auto_Type").getNumberOfItems());
    const CarTypeRecord t = gd->getCarTypeData(type);
    EXPECT_EQ(text("Label_Start_Auto_TypeRatings_Info_YearVAL"), std::to_string(t.Year));
    auto stars = [&](float rating) {
        gui::Sheet& sheet = *screen->sheet();
        setRatingStars(sheet, "Image_Start_Auto_TypeRatings_Info_EURating", rating);
        return w<gui::Image>("Image_Start_Auto_TypeRatings_Info_EURating").getImageName();
    };
    const std::string eu = w<gui::Image>("Image_Start_Auto_TypeRatings_Info_EURating").getImageName();
    EXPECT_EQ(eu, stars(t.EUpop * 10)) << "a region's popularity counts tenfold";
    const struct {
        const char* button;
        std::string component;
        int table;
        std::string name;
    } parts[] = {{"Button_Design_Start_Auto_Chassis", vd->vehicleChassis.Drivetrain, 2, "Big Bay"},
                 {"Button_Design_Start_Auto_Engine", vd->vehicleEngine.Layout, 3, "Six"},
                 {"Button_Design_Start_Auto_Gearbox", vd->vehicleGearbox.GearboxType, 7, "Strong"}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.button);
        std::string picture, about;
        gd->getComponentPictureAndAbout(p.component, picture, about, p.table);
        EXPECT_EQ(w<gui::Button>(p.button).getImageName(), "button_" + picture);
        EXPECT_EQ(text(p.button), p.name);
    }
}

// No usable chassis for the type: the error, and the assisted window closes.
TEST_F(VehicleDesignerTest, AssistedVehicleWithoutPartsExplains) {
    enter();
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").selectItem(0);
    EXPECT_FALSE(w("Win_Design_Auto_Assisted").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), "Your company has no chassis suited to this vehicle type.");
}

// Copying a stored vehicle's sliders and buyers from the summary's clone list; the
// list's header row copies nothing.
TEST_F(VehicleDesignerTest, CloneCopiesAStoredVehiclesSliders) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    composeVehicle();
    w<gui::HScrollBar>("HScrollBar_Design_Car_Inter_Lux").setPercentage(0.8f);
    w<gui::HScrollBar>("HScrollBar_Design_Car_Test_Reliablity").setPercentage(0.9f);
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Age").selectItem(0);
    click("Button_Design_Car_EST_Build");
    w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Model");
    click("Button_Design_Vehicle_GDC_Build");
    ASSERT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Name = 'Model'"), "1");

    composeVehicle();
    click("Button_Design_Car_SliderSummery");
    click("Button_Design_Car_Sum_Clone");
    ASSERT_EQ(rows("List_Car_Design_Format_Car").size(), 2u);
    w<gui::List>("List_Car_Design_Format_Car").selectItem(0);
    click("Button_Car_Design_Format_Car_Select");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Inter_Lux"), 0.4f);
    w<gui::List>("List_Car_Design_Format_Car").selectItem(1);
    click("Button_Car_Design_Format_Car_Select");
    EXPECT_NEAR(slider("HScrollBar_Design_Car_Inter_Lux"), 0.8f, 1e-5);
    EXPECT_NEAR(slider("HScrollBar_Design_Car_Test_Reliablity"), 0.9f, 1e-5);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Age").getSelectedItem()->getIndex(), 0);
    EXPECT_EQ(text("TextBox_Design_Car_Inter_Lux_Sum"), "80.0") << "the last change ran the estimate";
    EXPECT_FALSE(w("Win_View_Parts").getVisible());

    // The list follows the parts modification window's order: item 2 the dearest first, item 1
    // by marque; an item beyond the fifth the newest first.
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, unitcost, YearBuilt, CarType, Status) "
        "VALUES (90, 0, 'Dear', 'Zeta', 99999, 1950, 'Sedan', 1)");
    gui::ComboBox& order = w<gui::ComboBox>("Combo_ModParts_OrderBy");
    while (order.getNumberOfItems() < 6) order.createTextItem("order", "Sans.12", gui::ColourValue::White);
    const struct {
        int item;
        const char* first;
    } orders[] = {{2, "Dear"}, {1, "Model"}, {5, "Model"}, {0, "Model"}};
    for (const auto& o : orders) {
        SCOPED_TRACE(o.item);
        order.selectItem(o.item);
        click("Button_Design_Car_Sum_Clone");
        ASSERT_EQ(vd->vehicleTrimList.size(), 2u);
        EXPECT_EQ(vd->vehicleTrimList.front().name, o.first);
    }
    // The unit cost stands in the money text as stored, without separators.
    order.selectItem(2);
    click("Button_Design_Car_Sum_Clone");
    const std::vector<std::string> listed = rows("List_Car_Design_Format_Car");
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_NE(listed[1].find("$99999 "), std::string::npos) << listed[1];

    // A listed vehicle whose row can no longer be read copies nothing and says so.
    w<gui::HScrollBar>("HScrollBar_Design_Car_Inter_Lux").setPercentage(0.6f);
    sql("DELETE FROM CarInfo WHERE Car_ID = 90");
    w<gui::List>("List_Car_Design_Format_Car").selectItem(1);
    click("Button_Car_Design_Format_Car_Select");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_NEAR(slider("HScrollBar_Design_Car_Inter_Lux"), 0.6f, 1e-5);
    EXPECT_TRUE(w("Win_View_Parts").getVisible());
}

// The vehicle designer's slider windows: every caption in its word (separators as the
// windows want them), the end labels at size 10, and no two widgets of a window on top of
// each other after the end labels and the buyers' header were put in.
TEST_F(VehicleDesignerTest, SliderWindowsAreCaptionedAndTheirEndLabelsFit) {
    enter();
    click("Button_Design_Car_ADV_Interior");  // the first of the windows to open captions all four
    const std::pair<const char*, std::string> cases[] = {
        {"Label_Design_Car_Inter_Lux", fake->getWord(2422) + ":"},
        {"Label_Design_Car_Inter_Safe", fake->getWord(619) + " "},
        {"Label_Design_Car_Inter_Style", fake->getWord(1109)},
        {"Label_Design_Car_Inter_Style_ValueLabelConser", fake->getWord(1117)},
        {"Label_Design_Car_Matieral_ManuTech_ValueLabelIncrease", fake->getWord(1026)},
        {"Label_Design_Car_Design_Deadline_ValueLabelShorter", fake->getWord(14847)},
        {"Label_Design_Car_Design_Deadline_ValueLabelLonger", fake->getWord(14848)},
        {"Label_Design_Car_Design_Demoheader", fake->getWord(1163)},
        {"Label_Design_Car_Test_Reliablity_ValueLabelFocus", fake->getWord(533)},
    };
    for (const auto& [name, expected] : cases) {
        auto& label = w<gui::TextUser>(name);
        EXPECT_EQ(label.getText(), expected) << name;
        ASSERT_FALSE(label.getTextSegments().empty()) << name;
        const bool end = std::string(name).find("_ValueLabel") != std::string::npos;
        EXPECT_EQ(label.getTextSegments().front().font, end ? "Sans.10" : "Sans.12") << name;
    }
    for (const char* win : {"Win_Design_Car_Interior", "Win_Design_Car_Material", "Win_Design_Car_Design",
                            "Win_Design_Car_Testing"}) {
        std::vector<gui::Widget*> parts = w(win).getChildren();
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const gui::Rect a = parts[i]->getRect(), b = parts[j]->getRect();
                const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                                     b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << parts[i]->getName() << " and " << parts[j]->getName();
            }
    }
    EXPECT_EQ(w<gui::Window>("Win_Design_Car_Interior").getTitleBarText(), fake->getWord(1115));
    EXPECT_EQ(w<gui::Window>("Win_Design_Car_Design").getTitleBarText(), fake->getWord(1147));
}

// Picks into the component designers' panels: the chassis designer's engine fit shows at
// once; an estimate-vehicle pick names the design in the panel whose button was used;
// design 41 of a list is page 2, row 1; a Select without a row, or on the header, keeps
// what was picked.
TEST_F(VehicleDesignerTest, DesignsArePickedIntoTheDesignersPanels) {
    for (int i = 1; i <= 41; ++i) engine(i, "E" + std::string(i < 10 ? "0" : "") + std::to_string(i), 30, 25, 100 + i);
    gearbox(1, "Box");
    enter();
    DesignerPanels& p = *screen->designerPanels();
    DesignPicks& picks = *screen->designPicks();
    p.startChassis({"Frame", 0, 0, 0, 0});

    click("Button_Design_Chassis_EngineFit_SelectEngine");
    ASSERT_TRUE(w("Win_View_Parts").getVisible());
    EXPECT_TRUE(w("Panel_ViewParts_EngineSelect").getVisible());
    for (const char* b : {"Button_Car_Design_Format_Engine_Select", "Button_Car_Design_Format_EngineTest_EngineSelect"})
        EXPECT_FALSE(w(b).getVisible()) << b;
    EXPECT_TRUE(w("Button_Car_Design_Format_EngineFit_Select").getVisible());
    EXPECT_EQ(w<gui::List>("List_Car_Design_Format_Engine").getSelection().front()->getIndex(), 1);
    click("Button_Car_Design_Format_EngineFit_Select");
    EXPECT_FALSE(w("Win_View_Parts").getVisible());
    EXPECT_EQ(picks.chassisFitEngine.Name, "E01");
    EXPECT_EQ(p.pickIds[3], 1);
    EXPECT_EQ(text("Label_Design_Chassis_EngineFit_Name"), "E01") << "the fit is shown at once";

    // Design 41 is alone on page 2.
    click("Button_Design_Chassis_EstimateVehicle_SelectEngine");
    EXPECT_TRUE(w("Button_Car_Design_Format_EngineTest_EngineSelect").getVisible());
    click("Button_Car_Design_Format_Engine_PageRight");
    w<gui::List>("List_Car_Design_Format_Engine").selectItem(1);
    click("Button_Car_Design_Format_EngineTest_EngineSelect");
    EXPECT_EQ(picks.estimateVehicleEngine.Name, "E41");
    EXPECT_EQ(picks.estimateVehicleEngine.torque, 141);
    EXPECT_EQ(text("Label_Design_Chassis_EstimateVehicle_SelectEngineName"), "E41");
    EXPECT_EQ(p.estimateEngineTorque, 141) << "the gearbox designer checks the same engine";
    EXPECT_NE(text("Label_Design_Gearbox_EstimateVehicle_SelectEngineName"), "E41") << "only the used panel";

    // Page 2 holds no row 2; the header and an empty selection pick nothing.
    click("Button_Design_Gearbox_EstimateVehicle_SelectEngine");
    w<gui::List>("List_Car_Design_Format_Engine").selectItem(0);
    click("Button_Car_Design_Format_GearboxTest_EngineSelect");
    EXPECT_EQ(picks.estimateVehicleEngine.Name, "E41");
    EXPECT_TRUE(w("Win_View_Parts").getVisible());

    click("Button_Design_Chassis_EstimateVehicle_SelectGearbox");
    w<gui::List>("List_Car_Design_Format_Gearbox").selectItem(1);
    click("Button_Car_Design_Format_Gearbox_VehicleTest_Select");
    EXPECT_EQ(picks.estimateVehicleGearbox.Name, "Box");
    EXPECT_EQ(p.pickIds[2], 1);
    EXPECT_EQ(text("Label_Design_Chassis_EstimateVehicle_SelectGearboxName"), "Box");
}

// The chassis designer's test engine must fit the chassis being designed as its sliders stand
// now: a test run holds the bay of its moment, and a bay narrowed after it leaves out an engine
// that fitted only the old one. The gearbox designer's test engine fits the chassis picked for
// its test.
TEST_F(VehicleDesignerTest, TheTestEngineListFitsTheChassisOfTheTest) {
    chassis(1, "Roomy", 200, 200);
    gearbox(1, "Box");
    sql("INSERT INTO DrivetrainComponents (Name, Year, Death, SkillReq, playerUnlocked, Drivetrain_RidePerformance, "
        "Drivetrain_RideSteering, Durability, Weight, Drivetrain_CarPerformance, Manu, Design, Cost, EngineWidthMod, "
        "EngineLengthMod) VALUES ('Rear Drive', 1900, 2100, 0, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1)");
    enter();
    DesignerPanels& p = *screen->designerPanels();
    DesignPicks& picks = *screen->designPicks();
    auto offered = [&] {
        std::vector<std::string> names;
        for (const EngineRecord& e : vd->formatEngineList) names.push_back(e.Name);
        std::sort(names.begin(), names.end());
        return names;
    };

    screen->startWindows()->openChassisStart();
    p.startChassis({"Frame", 0, 0, 0, 0});
    w<gui::HScrollBar>("HScrollBar_Design_Chassis_FD_Eng_Length").setPercentage(1);
    w<gui::ComboBox>("Combo_Design_Chassis_EstimateVehicleTypeSelect").selectItem(0);
    click("Button_Design_Chassis_EstimateVehicle_ESTIMATE");
    ASSERT_EQ(picks.estimateVehicleChassis.Chassis_ID, -2) << "the test holds the design in hand";
    const int tested = picks.estimateVehicleChassis.ChassisMaxEngineLength;
    w("Win_Design_Car_TestRatings").hide();
    w<gui::HScrollBar>("HScrollBar_Design_Chassis_FD_Eng_Length").setPercentage(0);
    p.estimateChassisDesign();
    const int narrowed = p.lastChassisEstimate().maxEngineLength;
    ASSERT_GT(narrowed, 10);
    ASSERT_LT(narrowed + 1, tested);
    ASSERT_EQ(picks.estimateVehicleChassis.ChassisMaxEngineLength, tested) << "the test's chassis keeps its bay";
    engine(1, "Short", 10, 10);
    engine(2, "Long", narrowed + 1, 10);
    click("Button_Design_Chassis_EstimateVehicle_SelectEngine");
    EXPECT_EQ(offered(), std::vector<std::string>{"Short"});
    w("Win_View_Parts").hide();

    p.startGearbox({"Gears", 0, 0, false, false, true, false});
    click("Button_Design_Gearbox_EstimateVehicle_SelectChassis");
    w<gui::List>("List_Car_Design_Format_Chassis").selectItem(1);
    click("Button_Car_Design_Format_GearboxTest_ChassisSelect");
    ASSERT_EQ(picks.estimateVehicleChassis.Name, "Roomy");
    click("Button_Design_Gearbox_EstimateVehicle_SelectEngine");
    EXPECT_EQ(offered(), (std::vector<std::string>{"Long", "Short"}));
}

// Each engine and gearbox chooser shows the Select button of the slot its caller fills and hides
// its list's others, whoever calls it: the test engine and the clone lists before loading, even when
// they come out empty; the fit engine and the test gearbox lists only once they hold a design, so an
// empty one leaves the buttons as they were.
TEST_F(VehicleDesignerTest, TheChoosersShowTheSelectButtonOfTheirCaller) {
    enter();
    const std::vector<std::string> engineSelects = {
        "Button_Car_Design_Format_Engine_Select", "Button_Car_Design_Format_Engine_Select_Sum",
        "Button_Car_Design_Format_EngineFit_Select", "Button_Car_Design_Format_EngineTest_EngineSelect",
        "Button_Car_Design_Format_GearboxTest_EngineSelect"};
    const std::vector<std::string> gearboxSelects = {
        "Button_Car_Design_Format_Gearbox_Select", "Button_Car_Design_Format_Gearbox_Select_Sum",
        "Button_Car_Design_Format_Gearbox_VehicleTest_Select", "Button_Car_Design_Format_Gearbox_Select_EngineTest"};
    const struct {
        bool engineList;
        const char* widget;
        const char* shown;
        bool emptyKeeps;
    } cases[] = {
        {true, "Button_Design_Chassis_EngineFit_SelectEngine", "Button_Car_Design_Format_EngineFit_Select", true},
        {true, "Button_Design_Chassis_EstimateVehicle_SelectEngine", "Button_Car_Design_Format_EngineTest_EngineSelect",
         false},
        {true, "Button_Design_Gearbox_EstimateVehicle_SelectEngine",
         "Button_Car_Design_Format_GearboxTest_EngineSelect", false},
        {true, "Button_Design_Engine_Sum_Clone", "Button_Car_Design_Format_Engine_Select_Sum", false},
        {false, "Button_Design_Chassis_EstimateVehicle_SelectGearbox",
         "Button_Car_Design_Format_Gearbox_VehicleTest_Select", true},
        {false, "Button_Design_Engine_EstimateVehicle_SelectGearbox",
         "Button_Car_Design_Format_Gearbox_Select_EngineTest", true},
        {false, "Button_Design_GearBox_Sum_Clone", "Button_Car_Design_Format_Gearbox_Select_Sum", false},
    };
    for (const bool withDesigns : {false, true}) {
        if (withDesigns) engine(1, "Short", 10, 10), gearbox(1, "Box");
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.widget << (withDesigns ? " with designs" : " empty"));
            const std::vector<std::string>& selects = c.engineList ? engineSelects : gearboxSelects;
            for (const std::string& b : selects) w(b).setVisible(true);
            if (c.engineList) vd->openEngineSelector(c.widget);
            else vd->openGearboxSelector(c.widget);
            for (const std::string& b : selects)
                EXPECT_EQ(w(b).getVisible(), (!withDesigns && c.emptyKeeps) || b == c.shown) << b;
            w("Win_Design_Error").hide();
        }
    }
}

// The assisted vehicle's part buttons open the list on the part already chosen (row 1
// with none), with the vehicle Select button; an empty list explains instead.
TEST_F(VehicleDesignerTest, AssistedPartButtonsOpenTheListOnTheChosenPart) {
    enter();
    click("Button_Design_Assisted_Auto_Gearbox");
    EXPECT_FALSE(w("Win_View_Parts").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), "Your company has no finished gearbox to use.");

    chassis(1, "Older");
    chassis(2, "Newer");
    sql("UPDATE ChassisInfo SET YearBuilt = 1959 WHERE Chassis_ID = 2");
    enter();
    click("Button_Design_Assisted_Auto_Chassis");
    ASSERT_TRUE(w("Win_View_Parts").getVisible());
    EXPECT_TRUE(w("Button_Car_Design_Format_Chassis_Select").getVisible());
    EXPECT_FALSE(w("Button_Car_Design_Format_ChassisFit_Select").getVisible());
    EXPECT_EQ(w<gui::List>("List_Car_Design_Format_Chassis").getSelection().front()->getIndex(), 1);
    vd->vehicleChassis.Chassis_ID = 1;
    click("Button_Design_Assisted_Auto_Chassis");
    EXPECT_EQ(w<gui::List>("List_Car_Design_Format_Chassis").getSelection().front()->getIndex(), 2)
        << "the older chassis comes second";

    // A chassis taken in the assisted window: its tile keeps its name centred; the start
    // window's tile sets the name at its foot.
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    w("Win_Design_Auto_Assisted").show();  // closed again: the company has no engine for it
    w("Win_Design_Error").hide();
    click("Button_Design_Assisted_Auto_Chassis");
    w<gui::List>("List_Car_Design_Format_Chassis").selectItem(1);
    click("Button_Car_Design_Format_Chassis_Select");
    EXPECT_EQ(text("Button_Design_Assisted_Auto_Chassis"), "Newer");
    EXPECT_EQ(w<gui::Button>("Button_Design_Assisted_Auto_Chassis").getVerticalTextAlignment(),
              gui::VerticalTextAlignment::Center);
    EXPECT_EQ(w<gui::Button>("Button_Design_Start_Auto_Chassis").getVerticalTextAlignment(),
              gui::VerticalTextAlignment::Bottom);
}

// The assisted vehicle's part buttons draw page 1 before the chosen part's page; the chassis
// button sets its Select buttons before the parts window's group is set up, the engine and
// gearbox buttons after it. Each pump records the page drawn, whether the parts window is
// open and whether the vehicle Select button is shown; the chosen part is the 41st, on page 2.
TEST_F(VehicleDesignerTest, AssistedPartButtonsDrawPageOneAndSetTheirSelectButtonsInTurn) {
    struct Step {
        int page;
        bool window, select;
        bool operator==(const Step& o) const { return page == o.page && window == o.window && select == o.select; }
    };
    struct Row {
        const char* button;
        int kind;  // 0 chassis, 1 engine, 2 gearbox
        std::vector<Step> steps;
    };
    const Row rows[] = {
        {"Button_Design_Assisted_Auto_Chassis", 0, {{1, false, false}, {1, false, true}, {2, true, true}}},
        {"Button_Design_Assisted_Auto_Engine", 1, {{1, false, false}, {2, true, true}}},
        {"Button_Design_Assisted_Auto_Gearbox", 2, {{1, false, false}, {2, true, true}}},
    };
    for (int i = 1; i <= 41; ++i) {
        const std::string name = (i < 10 ? "Part 0" : "Part ") + std::to_string(i);
        chassis(i, name), engine(i, name), gearbox(i, name);
    }
    const char* const kinds[3] = {"Chassis", "Engine", "Gearbox"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        enter();  // the parts window's group not yet set up
        vd->vehicleChassis.ChassisMaxEngineLength = 40, vd->vehicleChassis.ChassisMaxEngineWidth = 30;
        vd->vehicleChassis.Chassis_ID = vd->vehicleEngine.Engine_ID = vd->vehicleGearbox.Gearbox_ID = 41;
        const std::string select = std::string("Button_Car_Design_Format_") + kinds[r.kind] + "_Select";
        w(select).hide();
        std::vector<Step> seen;
        fake->onPump = [&] {
            const int page = r.kind == 0 ? vd->formatChassisPage : r.kind == 1 ? vd->formatEnginePage : vd->formatGearboxPage;
            const Step s{page, w("Win_View_Parts").getVisible(), w(select).getVisible()};
            if (seen.empty() || !(seen.back() == s)) seen.push_back(s);
        };
        click(r.button);
        fake->onPump = nullptr;
        ASSERT_EQ(seen.size(), r.steps.size());
        for (std::size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k].page, r.steps[k].page) << k;
            EXPECT_EQ(seen[k].window, r.steps[k].window) << k;
            EXPECT_EQ(seen[k].select, r.steps[k].select) << k;
        }
        EXPECT_EQ(text(std::string("Label_Car_Design_Format_") + kinds[r.kind] + "_Page"),
                  formatPattern(fake->words[13812], 13812, 2, 2));
        const auto selected = w<gui::List>(std::string("List_Car_Design_Format_") + kinds[r.kind]).getSelection();
        ASSERT_FALSE(selected.empty());
        EXPECT_EQ(selected.front()->getIndex(), 1);
    }
}

// A vehicle's slider set is saved from its summary and loaded back with its buyers; a
// set with values out of range or a buyer choice beyond its combo changes only what is
// sound.
TEST_F(VehicleDesignerTest, VehicleSliderSetsRoundTrip) {
    chassis(1, "Frame");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    composeVehicle();
    w<gui::HScrollBar>("HScrollBar_Design_Car_Inter_Lux").setPercentage(0.8f);
    w<gui::HScrollBar>("HScrollBar_Design_Car_Design_Deadline").setPercentage(0.3f);
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Income").selectItem(6);
    click("Button_Design_Car_SliderSummery");
    click("Button_Design_Car_Sum_SaveDesign");
    EXPECT_TRUE(w("Button_SaveSlidersCar").getVisible());
    EXPECT_FALSE(w("Button_SaveSlidersChassis").getVisible());
    w<gui::TextUser>("TextBox_SaveSliders").setText("Family");
    click("Button_SaveSlidersCar");
    const std::string folder = screen->designerPanels()->sliderFolder();
    ASSERT_TRUE(fs::exists(folder + "Car_Family.xml"));

    vd->resetVehicleDesignInputs();
    w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Income").selectItem(1);
    click("Button_Design_Car_Sum_LoadDesign");
    auto& list = w<gui::List>("List_Load_SliderLoader");
    ASSERT_EQ(list.getNumberOfItems(), 1u);
    EXPECT_EQ(static_cast<gui::TextUser*>(list.getItem(0))->getText(), "Family");
    list.selectItem(0);
    click("Button_SliderLoader_LoadSliders");
    EXPECT_NEAR(slider("HScrollBar_Design_Car_Inter_Lux"), 0.8f, 1e-5);
    EXPECT_NEAR(slider("HScrollBar_Design_Car_Design_Deadline"), 0.3f, 1e-5);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Income").getSelectedItem()->getIndex(), 6);
    EXPECT_EQ(text("TextBox_Design_Car_Inter_Lux_Sum"), "80.0") << "one estimate ran at the end";

    // A hand-edited set: an out-of-range value is held at the slider's end, a buyer
    // choice beyond the combo is ignored, one truncated toward zero to an item is chosen.
    ASSERT_NE(w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").getSelectedItem()->getIndex(), 0);
    {
        std::ofstream f(folder + "Car_Edited.xml");
        f << "\t<Car>\n\t<Scroll_InteriorLux>250</Scroll_InteriorLux>\n\t<Scroll_TestReli>-5</Scroll_TestReli>\n"
             "\t<DemoWealth>99</DemoWealth>\n\t<DemoGender>-0.5</DemoGender>\n\t</Car>\n";
    }
    click("Button_Design_Car_Sum_LoadDesign");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    for (std::size_t i = 0; i < list.getNumberOfItems(); ++i)
        if (static_cast<gui::TextUser*>(list.getItem(static_cast<int>(i)))->getText() == "Edited")
            list.selectItem(static_cast<int>(i));
    click("Button_SliderLoader_LoadSliders");
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Inter_Lux"), 1.0f);
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Car_Test_Reliablity"), 0.0f);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Income").getSelectedItem()->getIndex(), 6);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Car_Design_Demo_Gender").getSelectedItem()->getIndex(), 0);

    // Every "Car_" leaves the shown name, and the set loaded is the file listed; another
    // kind's file is not listed.
    std::ofstream(folder + "Car_My_Car_Sport.xml") << "\t<Car>\n\t<Scroll_InteriorLux>20</Scroll_InteriorLux>\n\t</Car>\n";
    std::ofstream(folder + "Engine_X.xml") << "";
    click("Button_Design_Car_Sum_LoadDesign");
    ASSERT_EQ(list.getNumberOfItems(), 3u);
    int sport = -1;
    for (std::size_t i = 0; i < list.getNumberOfItems(); ++i)
        if (static_cast<gui::TextUser*>(list.getItem(static_cast<int>(i)))->getText() == "My_Sport")
            sport = static_cast<int>(i);
    ASSERT_GE(sport, 0);
    list.selectItem(sport);
    click("Button_SliderLoader_LoadSliders");
    EXPECT_NEAR(slider("HScrollBar_Design_Car_Inter_Lux"), 0.2f, 1e-5);
}

// The designers' summaries copy a stored design's sliders (in the designer's ranges) and
// make it the vehicle's part of that kind; the gearbox list keeps its summary Select.
TEST_F(VehicleDesignerTest, SummaryClonesCopyAStoredComponentsSliders) {
    engine(1, "Six");
    gearbox(1, "Box");
    sql("UPDATE EngineInfo SET slider_length = 0.7, slider_tech = 0.2, slider_designfueleco = 0.55, DesignPace = 0.9, "
        "EngineTransverse = 'true' WHERE Engine_ID = 1");
    sql("UPDATE GearboxInfo SET de_fuel = 0.65, de_depend = 0.15, TorqueInputRatio = 0.3 WHERE Gearbox_ID = 1");
    enter();
    DesignerPanels& p = *screen->designerPanels();
    p.startEngine({"Copy", 0, 0, 0, 0, 0});
    click("Button_Design_Engine_SliderSummery");
    click("Button_Design_Engine_Sum_Clone");
    ASSERT_TRUE(w("Win_View_Parts").getVisible());
    EXPECT_TRUE(w("Button_Car_Design_Format_Engine_Select_Sum").getVisible());
    EXPECT_FALSE(w("Button_Car_Design_Format_Engine_Select").getVisible());
    w<gui::List>("List_Car_Design_Format_Engine").clearSelection();
    click("Button_Car_Design_Format_Engine_Select_Sum");
    EXPECT_EQ(fake->sounds.back(), "Error") << "nothing selected";
    w<gui::List>("List_Car_Design_Format_Engine").selectItem(1);
    click("Button_Car_Design_Format_Engine_Select_Sum");
    EXPECT_EQ(fake->sounds.back(), "Success");
    const std::pair<const char*, float> engineCases[] = {{"HScrollBar_Design_Engine_Layout_Length", 0.7f},
                                                         {"HScrollBar_Design_Engine_Tech_Tech", 0.2f},
                                                         {"HScrollBar_Design_Engine_Design_FuelEco", 0.55f},
                                                         {"HScrollBar_Design_Engine_Design_DesignPace", 0.9f}};
    for (const auto& [bar, v] : engineCases) EXPECT_NEAR(slider(bar), v, 1e-5) << bar;
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse").getChecked());
    EXPECT_EQ(vd->vehicleEngine.Name, "Six");
    EXPECT_TRUE(w("Button_Car_Design_Format_Engine_Select").getVisible());
    EXPECT_FALSE(w("Button_Car_Design_Format_Engine_Select_Sum").getVisible());

    p.startGearbox({"Copy", 0, 0, false, false, true, false});
    click("Button_Design_GearBox_SliderSummery");
    click("Button_Design_GearBox_Sum_Clone");
    click("Button_Car_Design_Format_Gearbox_Select_Sum");
    const std::pair<const char*, float> gearboxCases[] = {{"HScrollBar_Design_GearBox_Design_Fuel", 0.65f},
                                                          {"HScrollBar_Design_GearBox_Design_Dependability", 0.15f},
                                                          {"HScrollBar_Design_GearBox_Spec_TorqueInputRate", 0.3f}};
    for (const auto& [bar, v] : gearboxCases) EXPECT_NEAR(slider(bar), v, 1e-5) << bar;
    EXPECT_EQ(vd->vehicleGearbox.Name, "Box");
    EXPECT_TRUE(w("Button_Car_Design_Format_Gearbox_Select_Sum").getVisible());
    EXPECT_EQ(p.lastGearboxEstimate().maxTorque,
              estimateGearbox(p.gatherGearboxDesign(), p.skills, p.world).maxTorque)
        << "the last slider ran the estimate";

    // A listed design gone before it is taken clones as the store reads it: all zero.
    p.startChassis({"Copy", 0, 0, 0, 0});
    chassis(1, "Frame");
    w<gui::HScrollBar>("HScrollBar_Design_Chassis_FD_Length").setPercentage(0.6f);
    click("Button_Design_Chassis_SliderSummery");
    click("Button_Design_Chassis_Sum_Clone");
    ASSERT_TRUE(w("Win_View_Parts").getVisible());
    sql("DELETE FROM ChassisInfo WHERE Chassis_ID = 1");
    click("Button_Car_Design_Format_Chassis_Select_Sum");
    EXPECT_EQ(vd->vehicleChassis.Name, "Frame");
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Chassis_FD_Length"), 0.0f);
    EXPECT_FALSE(w("Win_View_Parts").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Success");
}

// The estimate-vehicle test: with the engine and gearbox picked the chassis designer's
// test makes nothing up (the other designers keep their sliders) and shows the data
// layer's figures for the parts and the drawn vehicle sliders; with nothing picked the
// engine designer's test makes up a chassis with a 200 by 200 bay; refresh with no
// designer open does nothing.
// The gearbox is checked against the torque of whatever engine its test holds: one made up
// by the test counts as one picked.
TEST_F(VehicleDesignerTest, TheGearboxIsCheckedAgainstTheEngineItsTestMadeUp) {
    enter();
    DesignerPanels& p = *screen->designerPanels();
    DesignPicks& picks = *screen->designPicks();
    p.startGearbox({"Box", 0, 0, false, false, true, false});
    w<gui::TextUser>("Label_GearBox_TorqueChecker_SelectedSelection").setText("");
    w<gui::ComboBox>("Combo_Design_Gearbox_EstimateVehicleTypeSelect").selectItem(0);
    click("Button_Design_Gearbox_EstimateVehicle_ESTIMATE");
    ASSERT_EQ(picks.estimateVehicleEngine.Engine_ID, -2);
    p.estimateGearboxDesign();
    const int verdict = p.lastGearboxEstimate().maxTorque < picks.estimateVehicleEngine.torque ? 12619 : 12620;
    const std::string expected = formatPattern(fake->words[verdict], verdict, fake->words[12726]);
    EXPECT_EQ(text("Label_GearBox_TorqueChecker_SelectedSelection"), expected);
    EXPECT_EQ(text("Label_Assisted_Gearbox_DesignToSelectedSelection"), expected);
}

// A chassis build forgets the picks of the estimate-vehicle tests and of the chassis's own
// engine fit, as an engine build does, but keeps the chassis the engine designer fits into.
TEST_F(VehicleDesignerTest, AChassisBuildForgetsThePicksButTheEngineDesignersFitChassis) {
    chassis(1, "Roomy");
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    DesignerPanels& p = *screen->designerPanels();
    DesignPicks& picks = *screen->designPicks();
    p.startChassis({"Built Frame", 0, 0, 0, 0});
    const std::pair<const char*, const char*> chosen[] = {
        {"Button_Design_Chassis_EstimateVehicle_SelectEngine", "Button_Car_Design_Format_EngineTest_EngineSelect"},
        {"Button_Design_Chassis_EstimateVehicle_SelectGearbox", "Button_Car_Design_Format_Gearbox_VehicleTest_Select"},
        {"Button_Design_Chassis_EngineFit_SelectEngine", "Button_Car_Design_Format_EngineFit_Select"},
        {"Button_Design_Engine_ChassisFit_SelectChassis", "Button_Car_Design_Format_ChassisFit_Select"}};
    for (const auto& [open, select] : chosen) {
        click(open);
        click(select);
    }
    ASSERT_EQ(picks.estimateVehicleEngine.Engine_ID, 1);
    ASSERT_EQ(picks.estimateVehicleGearbox.Gearbox_ID, 1);
    ASSERT_EQ(picks.chassisFitEngine.Engine_ID, 1);
    ASSERT_EQ(picks.engineFitChassis.Chassis_ID, 1);
    click("Button_Design_Chassis_GDC_Build");
    ASSERT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Name = 'Built Frame'"), "1");
    EXPECT_EQ(picks.estimateVehicleEngine.Engine_ID, -1);
    EXPECT_EQ(picks.estimateVehicleGearbox.Gearbox_ID, -1);
    EXPECT_EQ(picks.chassisFitEngine.Engine_ID, -1);
    EXPECT_EQ(picks.engineFitChassis.Chassis_ID, 1);
    EXPECT_EQ(p.pickIds[4], 1);
}

TEST_F(VehicleDesignerTest, TheEstimateVehicleTestRatesThePickedParts) {
    engine(1, "Six");
    gearbox(1, "Box");
    enter();
    DesignerPanels& p = *screen->designerPanels();
    DesignPicks& picks = *screen->designPicks();
    click("Button_Design_Car_TestRating_Refresh");
    EXPECT_FALSE(w("Win_Design_Car_TestRatings").getVisible());

    p.startChassis({"Frame", 0, 0, 0, 0});
    click("Button_Design_Chassis_EstimateVehicle_SelectEngine");
    click("Button_Car_Design_Format_EngineTest_EngineSelect");
    click("Button_Design_Chassis_EstimateVehicle_SelectGearbox");
    click("Button_Car_Design_Format_Gearbox_VehicleTest_Select");
    const float engineLength = slider("HScrollBar_Design_Engine_Layout_Length");
    const float gearboxFuel = slider("HScrollBar_Design_GearBox_Design_Fuel");
    w<gui::ComboBox>("Combo_Design_Chassis_EstimateVehicleTypeSelect").selectItem(0);
    click("Button_Design_Chassis_EstimateVehicle_ESTIMATE");
    ASSERT_TRUE(w("Win_Design_Car_TestRatings").getVisible());
    EXPECT_EQ(picks.estimateVehicleChassis.Chassis_ID, -2) << "the design in hand";
    EXPECT_EQ(picks.estimateVehicleEngine.Name, "Six");
    EXPECT_EQ(picks.estimateVehicleGearbox.Name, "Box");
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_Engine_Layout_Length"), engineLength) << "nothing made up";
    EXPECT_FLOAT_EQ(slider("HScrollBar_Design_GearBox_Design_Fuel"), gearboxFuel);

    // The window shows what the data layer makes of these parts and the drawn sliders.
    VehicleDesignInputs in;
    vd->gatherVehicleDesignInputs(in);
    VehicleTestParts parts;
    parts.chassis = picks.estimateVehicleChassis;
    parts.engine = picks.estimateVehicleEngine;
    parts.gearbox = picks.estimateVehicleGearbox;
    float unused = 0;
    // The design in hand carries its rear suspension's name alone, read for both ends.
    const std::string& suspension = parts.chassis.suspension;
    EXPECT_EQ(suspension, w<gui::ComboBox>("Combo_Design_Chassis_Design_Rear_Suspension").getText());
    gd->subComponentsDataForCarDesigner(parts.chassis.Frame_Type, unused, suspension, unused, parts.frontBraking,
                                        suspension, unused, parts.rearBraking, parts.chassis.Drivetrain, unused,
                                        parts.chassisBraking, -2);
    CarTypeRecord type;
    const std::string typeName = w<gui::ComboBox>("Combo_Design_Chassis_EstimateVehicleTypeSelect").getText();
    gd->generateRandomCarType(typeName, type, false);
    int length = 0, width = 0, height = 0;
    EXPECT_FLOAT_EQ(picks.bodyDragCoefficient, 1.0f) << "the drag the studio enters with";
    float drag = 1.0f;
    if (readBodySizeAndAero(*gd, gd->services()->predesignedCars(), typeName, p.world.year, length, width, height,
                            drag))
        parts.bodyHeight = height;
    parts.drag = drag;
    const VehicleTestFigures f = vehicleTestFigures(in, parts, type, p.world);
    const VehicleTestRatings r = rateVehicleTest(in, parts, f, type, p.skills, p.world);
    EXPECT_EQ(picks.lastTestFigures.weight, f.weight);
    EXPECT_EQ(picks.lastTestRatings.overall, r.overall);
    EXPECT_EQ(text("Label_Design_CarTestRatings_UnitCostVAL"), "$" + addThousandsSeparators(std::to_string(r.unitCost)));
    // The design being estimated is named as such, the picked ones by their own names.
    EXPECT_EQ(text("Label_Car_TestRating_ChassisVAL"), fake->words[12727]);
    EXPECT_EQ(text("Label_Car_TestRating_RedLineVAL"), "4000 RPMs");
    EXPECT_EQ(w<gui::List>("List_Design_CarTestRatings_WarningList").getNumberOfItems(),
              picks.lastTestFigures.warnings.size());

    p.startEngine({"Test", 0, 0, 0, 0, 0});
    EXPECT_EQ(picks.estimateVehicleChassis.Chassis_ID, -1) << "opening a designer forgets the picks";
    w<gui::ComboBox>("Combo_Design_Engine_EstimateVehicleTypeSelect").selectItem(0);
    click("Button_Design_Engine_EstimateVehicle_ESTIMATE");
    EXPECT_EQ(picks.estimateVehicleChassis.Chassis_ID, -2);
    EXPECT_EQ(picks.estimateVehicleChassis.ChassisMaxEngineLength, 200);
    EXPECT_EQ(picks.estimateVehicleChassis.ChassisMaxEngineWidth, 200);
    EXPECT_EQ(picks.estimateVehicleGearbox.Gearbox_ID, -2);
    {
        // The made-up gearbox: its options in the words stored designs show, its static
        // ratings, torque input and type figures as estimated.
        const GearboxRecord& g = picks.estimateVehicleGearbox;
        const GearboxSliders d = p.gatherGearboxDesign();
        const GearboxEstimate& x = p.lastGearboxEstimate();
        for (const auto& [shown, set] : {std::pair{g.Reverse, d.Reverse}, {g.Overdrive, d.Overdrive},
                                         {g.Limited, d.Limited}, {g.Transaxle, d.Transaxle}})
            EXPECT_EQ(shown, fake->words[set ? 1474 : 1475]);
        const std::pair<int, int> ratings[] = {{g.StaticPowerRating, x.power},   {g.StaticFuelRating, x.fuel},
                                               {g.StaticReliabiltyRating, x.reliability},
                                               {g.StaticComfortRating, x.comfort}, {g.MaxTorqueInput, x.maxTorque}};
        for (const auto& [held, estimated] : ratings) EXPECT_EQ(held, estimated);
        EXPECT_GT(g.MaxTorqueInput, 0);
        EXPECT_FLOAT_EQ(g.TorqueInputRatio, d.TorqueInputRatio);
        EXPECT_FLOAT_EQ(g.GB_Weight, d.GB_Weight);
        EXPECT_FLOAT_EQ(g.GB_Costs, d.GB_Costs);
    }
    EXPECT_TRUE(w("Win_Design_Car_TestRatings").getVisible());
    // Made up for the engine's test: named as typical ones, with the estimate's ratings
    // (the static ones alike) and its sub-components.
    EXPECT_EQ(picks.estimateVehicleEngine.Name, fake->words[12724]);
    {
        const EngineRecord& e = picks.estimateVehicleEngine;
        const EngineEstimate& x = p.lastEngineEstimate();
        const std::pair<int, int> ratings[] = {{e.engineFuelEco, x.fuelRating},  {e.StaticengineFuelEco, x.fuelRating},
                                               {e.enginePower, x.powerRating},   {e.StaticenginePower, x.powerRating},
                                               {e.StaticengineReliability, x.dependabilityRating},
                                               {e.StaticRating_Smooth, x.smoothnessRating}};
        for (const auto& [held, estimated] : ratings) EXPECT_EQ(held, estimated);
        const EngineSliders d = p.gatherEngineDesign();
        EXPECT_EQ(e.Valve, d.Valve);
        EXPECT_EQ(e.Fueltype, d.Fueltype);
        EXPECT_EQ(e.Induction, d.Induction);
        EXPECT_GT(x.fuelRating, 0);
    }
    EXPECT_EQ(picks.estimateVehicleChassis.Name, fake->words[12723]);
    EXPECT_EQ(picks.estimateVehicleGearbox.Name, fake->words[12725]);
    // A made-up chassis carries the freedom its manufacturing leaves (10 less the need), and
    // its strength and comfort as its static ratings too.
    EXPECT_EQ(picks.estimateVehicleChassis.Req_Manu, static_cast<int>(p.lastChassisEstimate().manuFree));
    EXPECT_EQ(picks.estimateVehicleChassis.StaticOverallStrength, p.lastChassisEstimate().strengthRating);
    EXPECT_EQ(picks.estimateVehicleChassis.StaticOverallComfort, p.lastChassisEstimate().comfortRating);
    EXPECT_GT(p.lastChassisEstimate().strengthRating, 0);

    // A type without a row this year wishes for the middle of everything.
    w<gui::ComboBox>("Combo_Design_Engine_EstimateVehicleTypeSelect")
        .setText("No Such Type", "Sans.12", gui::ColourValue::White);
    click("Button_Design_Engine_EstimateVehicle_ESTIMATE");
    for (const char* wish : {"Image_Design_CarTestRatings_LuxuryRating_Recommended",
                             "Image_Design_CarTestRatings_CargoReq_Recommend"})
        EXPECT_EQ(w<gui::Image>(wish).getImageName(), ratingStarPicture(StarSet::C, 0.5f)) << wish;
    EXPECT_EQ(w<gui::Image>("Image_Design_CarTestRatings_QualityRating_Recommend").getImageName(),
              ratingStarPicture(StarSet::C, 0.3f)) << "wealth index 3";

    // The assisted component tutorial moves on at its test step, and only there.
    screen->tutorialChains().componentRunning = true;
    screen->setTutorialStep(15009);
    click("Button_Design_Car_TestRating_Refresh");
    EXPECT_EQ(screen->tutorialStep(), 15009);
    screen->setTutorialStep(15010);
    click("Button_Design_Car_TestRating_Refresh");
    EXPECT_EQ(screen->tutorialStep(), 15011);
    ASSERT_FALSE(fake->voices.empty());
    EXPECT_EQ(fake->voices.back(), "TA_ADComp-12.ogg");
    EXPECT_EQ(fake->shownSteps.back(), 15011);

    // A cleared pick empties its slot, a made-up part's too: the next test makes one anew.
    click("Button_Design_Engine_EstimateVehicle_SelectChassis_Cancel");
    EXPECT_EQ(picks.estimateVehicleChassis.Chassis_ID, -1);
    click("Button_Design_Engine_EstimateVehicle_ESTIMATE");
    EXPECT_EQ(picks.estimateVehicleChassis.Chassis_ID, -2);

    // An engine that delivers nothing goes into the test with one horsepower.
    sql("UPDATE ValveComponents SET Valve_Power = 0");
    click("Button_Design_Engine_EstimateVehicle_ESTIMATE");
    ASSERT_EQ(p.lastEngineEstimate().hp, 0);
    EXPECT_EQ(picks.estimateVehicleEngine.hp, 1);
}

// The design-to-selected buttons and the torque checker list every engine (or chassis)
// of the company on the vehicle Select button, the engine sort reset to its first item;
// with none there is an explanation instead, shown once per click.
TEST_F(VehicleDesignerTest, DesignToSelectedListsEveryDesignOfTheKind) {
    enter();
    const std::pair<const char*, std::string> empty[] = {
        {"Button_GearBox_TorqueChecker_Select", "Your company has no engine to choose from."},
        {"Button_Assisted_Engine_DesignToSelected", "Your company has no finished chassis to use."}};
    for (const auto& [button, message] : empty) {
        const int fitted = fake->fits["Win_Design_Error"];
        // The assisted window's button answers only once its window is set up.
        if (std::string(button) == "Button_GearBox_TorqueChecker_Select")
            click(button);
        else
            screen->designPicks()->pickForAssistedDesign(button);
        EXPECT_FALSE(w("Win_View_Parts").getVisible()) << button;
        EXPECT_EQ(text("Label_Win_Design_Error"), message) << button;
        EXPECT_EQ(fake->fits["Win_Design_Error"], fitted + 1) << button;
    }

    engine(1, "Six");
    engine(2, "Four");
    sql("UPDATE EngineInfo SET finDate = 5 WHERE Engine_ID = 2");
    enter();
    screen->initWindowGroup(12);
    w<gui::ComboBox>("Combo_Design_Format_Engine_Sort").selectItem(3);
    screen->designPicks()->pickForAssistedDesign("Button_Assisted_Gearbox_DesignToSelected");
    ASSERT_TRUE(w("Win_View_Parts").getVisible());
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Format_Engine_Sort").getSelectedItem()->getIndex(), 0);
    EXPECT_EQ(vd->formatEngineList.size(), 2u) << "engines in development too";
    EXPECT_TRUE(w("Button_Car_Design_Format_Engine_Select").getVisible());
    EXPECT_FALSE(w("Button_Car_Design_Format_Engine_Select_Sum").getVisible());
    EXPECT_EQ(w<gui::List>("List_Car_Design_Format_Engine").getSelection().front()->getIndex(), 1);
}

// An estimate-vehicle cancel button clears its part in one go: both designers' name labels
// read "none", the designers' pick and the test vehicle's part are forgotten, and the
// button carries that one handler.
TEST_F(VehicleDesignerTest, AnEstimateVehicleCancelForgetsThePickInOneHandler) {
    enter();
    DesignerPanels& p = *screen->designerPanels();
    DesignPicks& picks = *screen->designPicks();
    struct Row {
        const char* button;
        int part;  // 0 chassis, 1 engine, 2 gearbox
        const char* labels[2];
    };
    const Row rows[] = {
        {"Button_Design_Engine_EstimateVehicle_SelectChassis_Cancel", 0,
         {"Label_Design_Engine_EstimateVehicle_SelectChassisName", "Label_Design_Gearbox_EstimateVehicle_SelectChassisName"}},
        {"Button_Design_Gearbox_EstimateVehicle_SelectChassis_Cancel", 0,
         {"Label_Design_Engine_EstimateVehicle_SelectChassisName", "Label_Design_Gearbox_EstimateVehicle_SelectChassisName"}},
        {"Button_Design_Gearbox_EstimateVehicle_SelectEngine_Cancel", 1,
         {"Label_Design_Gearbox_EstimateVehicle_SelectEngineName", "Label_Design_Chassis_EstimateVehicle_SelectEngineName"}},
        {"Button_Design_Chassis_EstimateVehicle_SelectEngine_Cancel", 1,
         {"Label_Design_Gearbox_EstimateVehicle_SelectEngineName", "Label_Design_Chassis_EstimateVehicle_SelectEngineName"}},
        {"Button_Design_Chassis_EstimateVehicle_SelectGearbox_Cancel", 2,
         {"Label_Design_Chassis_EstimateVehicle_SelectGearboxName", "Label_Design_Engine_EstimateVehicle_SelectGearboxName"}},
        {"Button_Design_Engine_EstimateVehicle_SelectGearbox_Cancel", 2,
         {"Label_Design_Chassis_EstimateVehicle_SelectGearboxName", "Label_Design_Engine_EstimateVehicle_SelectGearboxName"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        for (int k = 0; k < 3; ++k) p.pickIds[k] = 7;
        picks.estimateVehicleChassis.Chassis_ID = picks.estimateVehicleEngine.Engine_ID =
            picks.estimateVehicleGearbox.Gearbox_ID = 7;
        for (const char* l : r.labels) w<gui::TextUser>(l).setText("Picked", "Sans.12", gui::ColourValue::White);
        click(r.button);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p.pickIds[k], k == r.part ? -1 : 7) << k;
        EXPECT_EQ(picks.estimateVehicleChassis.Chassis_ID, r.part == 0 ? -1 : 7);
        EXPECT_EQ(picks.estimateVehicleEngine.Engine_ID, r.part == 1 ? -1 : 7);
        EXPECT_EQ(picks.estimateVehicleGearbox.Gearbox_ID, r.part == 2 ? -1 : 7);
        for (const char* l : r.labels) EXPECT_EQ(text(l), fake->words[12729]) << l;
        EXPECT_EQ(w(r.button).takeWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_CLICK).size(), 1u);
    }
}

// The engines offered for an estimate vehicle fit the bay of its picked chassis (any
// engine up to 200 by 200 while none is picked).
TEST_F(VehicleDesignerTest, EstimateVehicleEnginesFitThePickedChassis) {
    chassis(1, "Small", 20, 20);
    engine(1, "Long", 30, 10);
    engine(2, "Short", 15, 10);
    enter();
    screen->designerPanels()->startGearbox({"Box", 0, 0, false, false, true, false});
    click("Button_Design_Gearbox_EstimateVehicle_SelectEngine");
    EXPECT_EQ(vd->formatEngineList.size(), 2u);
    click("Button_Design_Gearbox_EstimateVehicle_SelectChassis");
    click("Button_Car_Design_Format_GearboxTest_ChassisSelect");
    ASSERT_EQ(screen->designPicks()->estimateVehicleChassis.Name, "Small");
    click("Button_Design_Gearbox_EstimateVehicle_SelectEngine");
    ASSERT_EQ(vd->formatEngineList.size(), 1u);
    EXPECT_EQ(vd->formatEngineList.front().Name, "Short");
    // Cancelling the chassis pick lifts the limit again.
    click("Button_Design_Gearbox_EstimateVehicle_SelectChassis_Cancel");
    click("Button_Design_Gearbox_EstimateVehicle_SelectEngine");
    EXPECT_EQ(vd->formatEngineList.size(), 2u);
}
