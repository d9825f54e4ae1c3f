// The engine and vehicle windows of the racing screen's pickers: every figure of the picked
// design in the player's units, ratings with their stars, costs, development and buyers;
// the header row and an engine without a displacement.
#include <gtest/gtest.h>

#include "RacingFixture.h"
#include "core/Units.h"
#include "gui/Image.h"
#include "gui/List.h"

namespace {

struct Shown {
    const char* widget;
    const char* text;
};

}  // namespace

class RacingDetails : public RacingFixture {
protected:
    void enterWithUnits() {
        enterRacing();
        // The conversions read their unit words from the data's catalogue.
        for (int id : unitWordIds()) services->words[id] = fake->getWord(id);
    }
};

TEST(RacingStars, IntegerRatingsMapToTheirPictures) {
    // Each band's first and last rating: the callers divide by 100 in single precision.
    const struct {
        int from, to;
        const char* picture;
    } bands[] = {{0, 4, "hstars.dds"},     {5, 14, "1stars.dds"},   {15, 24, "1hstars.dds"}, {25, 35, "2stars.dds"},
                 {36, 45, "2hstars.dds"},  {46, 54, "3stars.dds"},  {55, 70, "3hstars.dds"}, {71, 79, "4stars.dds"},
                 {80, 90, "4hstars.dds"},  {91, 100, "5stars.dds"}};
    for (const auto& b : bands)
        for (int r : {b.from, b.to})
            EXPECT_STREQ(racing::racingStarPicture(static_cast<float>(r) / 100), b.picture) << r;
}

TEST_F(RacingDetails, TheEngineWindowShowsThePickedEnginesFiguresAndStars) {
    enterWithUnits();
    gd->run("UPDATE EngineInfo SET length = 30, width = 24, bore = 86.7, stroke = 77.9, torque = 150, rpm = 4500, "
            "fuelmilage = 18.5, weight = 400, unitcost = 12500, enginePower = 91, engineFuelEco = 35, "
            "engineReliability = 25, manureq = 80, Rating_Smooth = 4, overallRating = 55, yearbuilt = 1899, "
            "designcost = 12500, Valve = 'OHV', Induction = 'Supercharged twin-screw' WHERE Engine_ID = 901",
            {});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Engine Trophy");
    press("Button_Setup_Engine_SelectEngine");
    // The picker selects the first engine and the window shows it.
    const Shown engine[] = {
        {"Label_Engine_NameVAL", "Vesta V8"},
        {"Label_Engine_Cylinders_Val", "V8"},
        {"Label_Engine_LayoutVAL", "V-"},
        {"Label_Engine_InductionVAL", "Supercharged twin-screw"},
        {"Label_Engine_FuelVAL", "OHV Petrol"},
        {"Label_Engine_EngineLengthVAL", "30 in"},
        {"Label_Engine_EngineWidthVAL", "24 in"},
        {"Label_EngineView_DisplacementVal", "109 ci"},  // 1800 x 0.0610237 = 109.8, rounded down
        {"Label_EngineView_BoreStrokeVal", "Bore 86 mm Stroke 77 mm "},
        {"Label_EngineView_HPVal", "120 hp"},
        {"Label_EngineView_TorqueVAL", "150 ft-lbs"},
        {"Label_EngineView_RPMsVAL", "4500"},
        {"Label_EngineView_FuelMilageVAL", "18.5 mpg"},
        {"Label_EngineView_WeightVAL", "400 lbs"},
        {"Label_EngineView_UnitCostVAL", "$12500"},
        {"Label_EngineView_PowerVal", "91/100"},
        {"Label_EngineView_FuelEcoVal", "35/100"},
        {"Label_EngineView_ReliabilityVAL", "25/100"},
        {"Label_EngineView_ManuVAL", "80/100"},
        {"Label_EngineView_SmoothVal", "4/100"},
        {"Label_EngineView_OverallVAL", "55/100"},
        {"Label_EngineView_DesignYearVAL", "1899"},
        {"Label_EngineView_ResearchVAL", "Finish"},
        {"Label_EngineView_DesignCostVAL", "$12,500"},
    };
    for (const Shown& s : engine) EXPECT_EQ(textOf(s.widget), s.text) << s.widget;
    // The picker's engine column joins the layout and its cylinders with the layout's own dash.
    EXPECT_NE(w<gui::List>("List_Engine_Selected").getItem(1)->getText().find(" |  109 ci V-V8 "), std::string::npos);
    // A manufacturing need of 80 shows the stars of 20.
    const Shown stars[] = {{"Image_EngineView_PowerVal", "5stars.dds"},      {"Image_EngineView_FuelEcoVal", "2stars.dds"},
                           {"Image_EngineView_ReliabilityVal", "2stars.dds"}, {"Image_EngineView_SmoothVal", "hstars.dds"},
                           {"Image_EngineView_ManuVal", "1hstars.dds"},       {"Image_EngineView_OverallVal", "3hstars.dds"}};
    for (const Shown& s : stars) EXPECT_EQ(w<gui::Image>(s.widget).getImageName(), s.text) << s.widget;
    // The header row stands for engine 0, which does not exist: an empty record without a displacement.
    w<gui::List>("List_Engine_Selected").selectItem(0);
    EXPECT_EQ(textOf("Label_Engine_NameVAL"), "");
    EXPECT_EQ(textOf("Label_EngineView_DisplacementVal"), "N/A");
    EXPECT_EQ(textOf("Label_EngineView_PowerVal"), "0/100");
    EXPECT_EQ(w<gui::Image>("Image_EngineView_ManuVal").getImageName(), "5stars.dds");
    // An induction text of 21 characters or more keeps its size whatever the player's offset;
    // one two-byte letter and 19 or 20 more make 20 or 21.
    w<gui::List>("List_Engine_Selected").selectItem(1);
    for (auto [more, font] : {std::pair{19, "Sans.12"}, std::pair{20, "Sans.12 fixed"}}) {
        gd->run("UPDATE EngineInfo SET Induction = ? WHERE Engine_ID = 901", {"\xC3\xA9" + std::string(more, 'x')});
        screen->showRacingEngine();
        EXPECT_EQ(w<gui::TextUser>("Label_Engine_InductionVAL").getTextSegments().at(0).font, font) << more;
    }
    // A valve and fuel text of 21 characters or more takes size 10 to stay whole in its label:
    // "Overhead Valve Petrol" has 21, and a two-byte letter counts once.
    for (auto [valve, font] : {std::pair{"Overhead Cams", "Sans.12"}, std::pair{"Overhead Valve", "Sans.10 fixed"},
                               std::pair{"\xC3\xA9verhead Cams", "Sans.12"}}) {
        gd->run("UPDATE EngineInfo SET Valve = ? WHERE Engine_ID = 901", {std::string(valve)});
        screen->showRacingEngine();
        EXPECT_EQ(textOf("Label_Engine_FuelVAL"), std::string(valve) + " Petrol");
        EXPECT_EQ(w<gui::TextUser>("Label_Engine_FuelVAL").getTextSegments().at(0).font, font) << valve;
    }
}

TEST_F(RacingDetails, TheVehicleWindowShowsThePickedVehiclesFiguresBuyersAndStars) {
    enterWithUnits();
    gd->run("UPDATE CarInfo SET Spec_Length = 170, Spec_Width = 65, Spec_Weight = 1200, Spec_Torque = 150, "
            "Spec_AccellerationHund = 0, Spec_AccellerationSix = 9.5, Spec_TopSpeed = 130, Spec_Fuel = 22.5, "
            "Spec_Cargo = 300, Rating_Performance = 91, Rating_Drivability = 90, Rating_Safety = 71, Rating_Fuel = 70, "
            "Rating_Power = 46, Rating_Cargo = 45, Rating_Quality = 36, Rating_Dependability = 35, Rating_Luxury = 5, "
            "manureq = 30, CarTypeRating = 80, VehicleImg = 14, DemoAge = 2, DemoGender = 1, DemoIncome = 3, "
            "unitcost = 2000, designcost = 1234567 WHERE Car_ID = 921",
            {});
    gd->run("UPDATE EngineInfo SET UsesDisplacement = 0 WHERE Engine_ID = 901", {});
    gd->run("UPDATE Racing SET ManuInvolvement = 1, CCLimit = -1 WHERE IndexID = 3", {});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Sedan Derby");
    press("Button_Setup_Cars_SelectCar");
    const Shown car[] = {
        {"Label_VehicleView_NameVAL", "Comet"},
        {"Label_VehicleView_CarType_Val", "Sedan"},
        {"Label_VehicleView_EngineVAL", "Vesta V8"},
        // An engine without a displacement: its layout and cylinders only.
        {"Label_VehicleView_EngineSpecsVAL", "V- V8 "},
        {"Label_VehicleView_LengthVal", "170 in"},
        {"Label_VehicleView_WidthVal", "65 in"},
        {"Label_VehicleView_WeightVAL", "2645 lbs"},  // 1200 x 2.20462 = 2645.5, rounded down
        {"Label_VehicleView_EngineTorqueVAL", "150 ft-lbs"},
        // Not measured from 0 to 100 even though 0 to 60 is.
        {"Label_VehicleView_AccellerationVAL", "Not tested"},
        {"Label_VehicleView_TopSpeedVAL", "80 mph"},  // 130 x 0.621371 = 80.8
        {"Label_VehicleView_FuelEconVAL", "22.5 mpg"},
        {"Label_VehicleView_CargoVAL", "10 cu ft"},  // 300 x 0.0353147 = 10.6, cut
        {"Label_VehicleView_Rating_PerformanceVal", "91/100"},
        {"Label_VehicleView_Rating_ManuReqVAL", "30/100"},
        {"Label_VehicleView_Rating_SpecOverallVAL", "80/100"},
        {"Label_VehicleView_Rating_VehicleIMGVAL", "14/100"},
        {"Label_VehicleView_AgeTargetVAL", "35 to 55"},
        {"Label_VehicleView_AgeTargetGenderVAL", "Women"},
        {"Label_VehicleView_AgeTargetIncomeVAL", "Middle"},
        {"Label_VehicleView_Rating_YearVAL", "1900"},
        {"Label_VehicleView_Rating_ResearchVAL", "Finish"},
        {"Label_VehicleView_Rating_CostVAL", "$2000"},
        {"Label_VehicleView_Rating_DesignCostVAL", "$1,234,567"},
    };
    for (const Shown& s : car) EXPECT_EQ(textOf(s.widget), s.text) << s.widget;
    const Shown stars[] = {
        {"Image_VehicleView_PerformanceVal", "5stars.dds"},  {"Image_VehicleView_DrivabilityVal", "4hstars.dds"},
        {"Image_VehicleView_SafetyVAL", "4stars.dds"},       {"Image_VehicleView_FuelVAL", "3hstars.dds"},
        {"Image_VehicleView_PowerVAL", "3stars.dds"},        {"Image_VehicleView_CargoVAL", "2hstars.dds"},
        {"Image_VehicleView_QualityVAL", "2hstars.dds"},     {"Image_VehicleView_DependabilityVAL", "2stars.dds"},
        {"Image_VehicleView_OverallVAL", "3hstars.dds"},     {"Image_VehicleView_LuxuryVal", "1stars.dds"},
        {"Image_VehicleView_ManuReqVAL", "3hstars.dds"},     {"Image_VehicleView_SpecOverallVAL", "4hstars.dds"},
        {"Image_VehicleView_VehicleIMGVAL", "1stars.dds"}};
    for (const Shown& s : stars) EXPECT_EQ(w<gui::Image>(s.widget).getImageName(), s.text) << s.widget;
    // The header row shows an empty record.
    w<gui::List>("List_Car_Selected").selectItem(0);
    EXPECT_EQ(textOf("Label_VehicleView_NameVAL"), "");
    EXPECT_EQ(textOf("Label_VehicleView_EngineSpecsVAL"), "  ");
    EXPECT_EQ(textOf("Label_VehicleView_Rating_CostVAL"), "$0");
    // The engine line keeps its size whatever the player's offset once its cylinders, layout and
    // fuel have more than 17 characters ("V8", "V-" and 13 or 14 more); a two-byte letter counts once.
    for (auto [more, font] : {std::pair{12, "Sans.12"}, std::pair{13, "Sans.12 fixed"}}) {
        gd->run("UPDATE EngineInfo SET Fueltype = ? WHERE Engine_ID = 901", {"\xC3\xA9" + std::string(more, 'x')});
        press("Button_Setup_Cars_SelectCar");
        EXPECT_EQ(w<gui::TextUser>("Label_VehicleView_EngineSpecsVAL").getTextSegments().at(0).font, font) << more;
    }
    // A shipped layout ends in its dash: one dash before the cylinders.
    gd->run("UPDATE EngineInfo SET Fueltype = 'Petrol', Cylinders = '8', UsesDisplacement = 1 WHERE Engine_ID = 901", {});
    press("Button_Setup_Cars_SelectCar");
    EXPECT_EQ(textOf("Label_VehicleView_EngineSpecsVAL"), "109 ci Petrol V-8 ");
}

TEST_F(RacingDetails, AMilesPlayerSeesACompetitorsZeroToSixtyTime) {
    enterWithUnits();
    gd->run("UPDATE CarInfo SET Spec_AccellerationHund = 14.5, Spec_AccellerationSix = 13.5 WHERE Car_ID = 921", {});
    gd->run("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding, TeamXP, TeamName, Marque, EngineID, CarID) VALUES "
            "(1, 3, 1, 50000, 0.5, 'Blue Team', 'Blue', 901, 921)",
            {});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Sedan Derby");
    press("Button_Racing_View_Competitors");
    choose("List_RaceTeamsInSeries", "Blue Team");
    EXPECT_EQ(textOf("Label_ViewRaceTeam_VehicleAccell_Val"), "13.5 s (0-60 mph)");
}
