// The racing screen's engine and vehicle windows: the picked design's figures in the
// player's units, its ratings out of 100 with their stars, its costs and development, and
// a vehicle's buyers.
#include <cmath>
#include <iterator>
#include <utility>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/DemographicText.h"
#include "data/design/EngineLayoutText.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/racing/RacingScreen.h"

namespace racing {

using common::need;

namespace {

std::string outOf100(int value) { return intToString(value) + "/100"; }

}  // namespace

const char* racingStarPicture(float rating) {
    const double r = rating;
    if (r > 0.9) return "5stars.dds";
    if (r > 0.8) return "4hstars.dds";
    if (r > 0.7) return "4stars.dds";
    if (r > 0.55) return "3hstars.dds";
    if (r > 0.45) return "3stars.dds";
    if (r >= 0.35) return "2hstars.dds";
    if (rating >= 0.25f) return "2stars.dds";
    if (r >= 0.15) return "1hstars.dds";
    if (r > 0.05) return "1stars.dds";
    return "hstars.dds";
}

void RacingScreen::setRatingStars(const std::string& image, float rating) {
    need<gui::Image>(*sheet_, image).setImage(racingStarPicture(rating));
}

std::string RacingScreen::money(std::int64_t amount, bool separated) {
    return s_.formatWord(114, separated ? addThousandsSeparators(longLongToString(amount)) : longLongToString(amount));
}

void RacingScreen::showRacingEngine() {
    const int row = selectedIndex(need<gui::List>(*sheet_, "List_Engine_Selected"));
    if (row < 0) return;
    // The header row stands for engine 0.
    const int engineId =
        row >= 1 && row <= static_cast<int>(engineChoices_.size()) ? std::next(engineChoices_.begin(), row - 1)->Engine_ID : 0;
    EngineListItem e;
    data_.getAllSelectedEngineInfoByID(engineId, e);
    auto& g = s_.gameServices();
    auto conv = [&](int kind, const char* unit, float value) { return g.convertUnits(kind, unit, value); };
    const std::pair<const char*, std::string> labels[] = {
        {"Label_Engine_NameVAL", e.name},
        {"Label_Engine_Cylinders_Val", e.cylinders},
        {"Label_Engine_LayoutVAL", e.layout},
        {"Label_Engine_EngineLengthVAL", conv(5, "in", static_cast<float>(e.length))},
        {"Label_Engine_EngineWidthVAL", conv(5, "in", static_cast<float>(e.width))},
        {"Label_EngineView_DisplacementVal",
         e.usesDisplacement < 1 ? s_.getWord(108) : conv(7, "cc", static_cast<float>(e.sizeCC))},
        {"Label_EngineView_BoreStrokeVal", s_.getWord(2370) + intToString(static_cast<int>(std::floor(e.bore))) +
                                               " mm " + s_.getWord(2369) +
                                               intToString(static_cast<int>(std::floor(e.stroke))) + " mm "},
        {"Label_EngineView_HPVal", conv(2, "hp", static_cast<float>(e.hp))},
        {"Label_EngineView_TorqueVAL", conv(3, "ft-lbs", static_cast<float>(e.torque))},
        {"Label_EngineView_RPMsVAL", intToString(e.rpm)},
        {"Label_EngineView_FuelMilageVAL", conv(1, "mpg", e.fuelMileage)},
        {"Label_EngineView_WeightVAL", conv(4, "lbs", static_cast<float>(e.weight))},
        {"Label_EngineView_UnitCostVAL", money(e.unitCost, false)},
        {"Label_EngineView_PowerVal", outOf100(e.enginePower)},
        {"Label_EngineView_FuelEcoVal", outOf100(e.engineFuelEco)},
        {"Label_EngineView_ReliabilityVAL", outOf100(e.engineReliability)},
        {"Label_EngineView_ManuVAL", outOf100(e.manuReq)},
        {"Label_EngineView_SmoothVal", outOf100(e.ratingSmooth)},
        {"Label_EngineView_OverallVAL", outOf100(e.overallRating)},
        {"Label_EngineView_DesignYearVAL", intToString(e.yearBuilt)},
        {"Label_EngineView_ResearchVAL",
         e.inDevelopment ? s_.formatWord(1512, e.remainingTime) : s_.getWord(739)},
        {"Label_EngineView_DesignCostVAL", money(e.designCost, true)},
    };
    for (const auto& [name, text] : labels) setLabel(name, text);
    // A long induction text keeps its size whatever the player's font offset.
    setLabel("Label_Engine_InductionVAL", e.induction, 12, false, gui::decodeUtf8(e.induction).size() >= 21);
    // A long valve and fuel text ("Double Overhead Cam Petrol") takes the smaller font to stay whole.
    const std::string fuel = e.valve + " " + e.fuelType;
    if (gui::decodeUtf8(fuel).size() >= 21)
        setLabel("Label_Engine_FuelVAL", fuel, 10, false, true);
    else
        setLabel("Label_Engine_FuelVAL", fuel);
    const std::pair<const char*, int> stars[] = {
        {"Image_EngineView_PowerVal", e.enginePower},       {"Image_EngineView_FuelEcoVal", e.engineFuelEco},
        {"Image_EngineView_ReliabilityVal", e.engineReliability}, {"Image_EngineView_SmoothVal", e.ratingSmooth},
        {"Image_EngineView_ManuVal", 100 - e.manuReq},      {"Image_EngineView_OverallVal", e.overallRating}};
    for (const auto& [image, value] : stars) setRatingStars(image, static_cast<float>(value) / 100);
    s_.fitTextToWidget(&need(*sheet_, "Win_Racing_Engine"));
}

void RacingScreen::showRacingCar() {
    const int row = selectedIndex(need<gui::List>(*sheet_, "List_Car_Selected"));
    if (row < 0) return;
    // The header row shows an empty record.
    const CarInfoStruct c = row >= 1 && row <= static_cast<int>(vehicleChoices_.size())
                                ? *std::next(vehicleChoices_.begin(), row - 1)
                                : CarInfoStruct{};
    auto& g = s_.gameServices();
    auto conv = [&](int kind, const char* unit, float value) { return g.convertUnits(kind, unit, value); };
    auto word = [this](int id) { return s_.getWord(id); };
    const bool inDevelopment = c.Completion_Time > 0 && c.Status > 0;
    const std::pair<const char*, std::string> labels[] = {
        {"Label_VehicleView_NameVAL", c.Name},
        {"Label_VehicleView_CarType_Val", c.CarType},
        {"Label_VehicleView_EngineVAL", c.engineName},
        {"Label_VehicleView_GearboxVAL", c.gearboxName},
        {"Label_VehicleView_GearFormatVAL", c.gearboxType},
        {"Label_VehicleView_ChassisVAL", c.chassisName},
        {"Label_VehicleView_LengthVal", conv(5, "in", c.Spec_Length)},
        {"Label_VehicleView_WidthVal", conv(5, "in", c.Spec_Width)},
        {"Label_VehicleView_WeightVAL", conv(4, "kg", static_cast<float>(c.Spec_Weight))},
        {"Label_VehicleView_EnginePowerVAL", conv(2, "hp", static_cast<float>(c.Spec_HP))},
        {"Label_VehicleView_EngineTorqueVAL", conv(3, "ft-lbs", static_cast<float>(c.Spec_Torque))},
        {"Label_VehicleView_AccellerationVAL",
         c.Spec_AccellerationHund <= 0 ? word(2361)
                                       : g.convertUnits(9, "", c.Spec_AccellerationHund, c.Spec_AccellerationSix)},
        {"Label_VehicleView_TopSpeedVAL", conv(8, "km/h", static_cast<float>(c.Spec_TopSpeed))},
        {"Label_VehicleView_CargoVAL", conv(6, "L", c.Spec_Cargo)},
        {"Label_VehicleView_Rating_PerformanceVal", outOf100(c.Rating_Performance)},
        {"Label_VehicleView_Rating_DrivabilityVal", outOf100(c.Rating_Drivability)},
        {"Label_VehicleView_Rating_SafetyVAL", outOf100(c.Rating_Safety)},
        {"Label_VehicleView_Rating_FuelVAL", outOf100(c.Rating_Fuel)},
        {"Label_VehicleView_Rating_PowerVAL", outOf100(c.Rating_Power)},
        {"Label_VehicleView_Rating_CargoVAL", outOf100(c.Rating_Cargo)},
        {"Label_VehicleView_Rating_QualityVAL", outOf100(c.Rating_Quality)},
        {"Label_VehicleView_Rating_DependabilityVAL", outOf100(c.Rating_Dependability)},
        {"Label_VehicleView_Rating_OverallVAL", outOf100(c.Rating_Overall)},
        {"Label_VehicleView_Rating_LuxuryVal", outOf100(c.Rating_Luxury)},
        {"Label_VehicleView_Rating_ManuReqVAL", outOf100(c.manureq)},
        {"Label_VehicleView_Rating_SpecOverallVAL", outOf100(c.CarTypeRating)},
        {"Label_VehicleView_Rating_VehicleIMGVAL", outOf100(c.VehicleImg)},
        {"Label_VehicleView_AgeTargetVAL", getDemographicText(1, c.DemoAge, word)},
        {"Label_VehicleView_AgeTargetGenderVAL", getDemographicText(2, c.DemoGender, word)},
        {"Label_VehicleView_AgeTargetIncomeVAL", getDemographicText(3, c.DemoIncome, word)},
        {"Label_VehicleView_Rating_YearVAL", intToString(c.YearBuilt)},
        {"Label_VehicleView_Rating_ResearchVAL",
         inDevelopment ? s_.formatWord(1512, static_cast<int>(c.Completion_Time)) : word(739)},
        {"Label_VehicleView_Rating_CostVAL", money(c.unitcost + c.rebadgeBuyPriceTotal, false)},
        {"Label_VehicleView_Rating_DesignCostVAL", money(c.designcost, true)},
    };
    for (const auto& [name, text] : labels) setLabel(name, text);
    const std::string engineLine =
        c.engineUsesDisplacement >= 1
            ? conv(7, "cc", static_cast<float>(c.engineSize_cc)) + " " + c.engineFueltype + " " +
                  layoutWithCylinders(c.engineLayout, c.engineCylinders) + " "
            : c.engineLayout + " " + c.engineCylinders + " ";
    setLabel("Label_VehicleView_EngineSpecsVAL", engineLine, 12, false,
             gui::decodeUtf8(c.engineCylinders + c.engineLayout + c.engineFueltype).size() + 9 > 26);
    setLabel("Label_VehicleView_FuelEconVAL", s_.formatWord(1705, conv(1, "mpg", c.Spec_Fuel)), 12, false, true);
    const std::pair<const char*, int> stars[] = {
        {"Image_VehicleView_PerformanceVal", c.Rating_Performance},
        {"Image_VehicleView_DrivabilityVal", c.Rating_Drivability},
        {"Image_VehicleView_SafetyVAL", c.Rating_Safety},
        {"Image_VehicleView_FuelVAL", c.Rating_Fuel},
        {"Image_VehicleView_PowerVAL", c.Rating_Power},
        {"Image_VehicleView_CargoVAL", c.Rating_Cargo},
        {"Image_VehicleView_QualityVAL", c.Rating_Quality},
        {"Image_VehicleView_DependabilityVAL", c.Rating_Dependability},
        {"Image_VehicleView_OverallVAL", c.Rating_Overall},
        {"Image_VehicleView_LuxuryVal", c.Rating_Luxury},
        {"Image_VehicleView_ManuReqVAL", 100 - c.manureq},
        {"Image_VehicleView_SpecOverallVAL", c.CarTypeRating},
        {"Image_VehicleView_VehicleIMGVAL", c.VehicleImg}};
    for (const auto& [image, value] : stars) setRatingStars(image, static_cast<float>(value) / 100);
    s_.fitTextToWidget(&need(*sheet_, "Win_Racing_Car"));
}

}  // namespace racing
