// The sales columns roll over to a new month before the market runs, and the car
// types the market reads are added as the components file is read.
#include "data/GameData.h"
#include "render/TextConversion.h"

void GameData::moveAndClearSalesInfo() {
    monthStep("moveAndClearSalesInfo..", [&] {
        // SQL reads the old row for all assignments, so the count is copied before it is cleared:
        // 12 sold this month and 7 last month become 0 and 12.
        exec("UPDATE CarDistro SET sold_location_lastmonth = Sold_This_Month , Sold_This_Month=0 , Possible_Sales = 0 ;");
        // Rows with both counts at zero are skipped. The test on last month is still needed: a car
        // with 0 now and 7 before must drop to 0 and 0.
        exec("UPDATE CarInfo SET sold_last_month = sold_this_month , sold_this_month=0 WHERE sold_this_month > 0 OR "
             "sold_last_month > 0 ;");
    });
}

// The record is taken by value because its popularities are adjusted here before they are stored.
void GameData::insertCarType(CarTypeRecord type) {
    // Pointers into the record, so changes made through them reach the INSERT below.
    float* popularities[] = {&type.popNA, &type.popEU, &type.popSA, &type.popAF,
                             &type.popAS, &type.popAU, &type.popularityValue};
    if (randomVehiclePop) {
        // The divisor is 2 to the power 32: a draw of half that gives 0.002 + 0.035 = 0.037. This
        // option wins over the static one.
        for (float* p : popularities) *p = static_cast<float>(0.002 + 0.07 * (random_->nextInt() * (1.0 / 4294967296.0)));
    } else if (disableStaticVehiclePop) {
        // Flattens the spread: 0.06 becomes 0.03, 0.03 stays, and 0.01 rises to 0.02. A halved
        // value stays above 0.025, so the floor does not touch it.
        for (float* p : popularities) {
            if (*p > 0.05f) *p /= 2;
            if (*p < 0.02f) *p = 0.02f;
        }
    }
    guarded("adding car type..", [&] {
        // Continues after the highest index in use: 7 gives 8.
        std::int64_t index = readInt64("SELECT MAX(IndexID) FROM CarTypes", 0) + 1;
        std::string f = ", ";
        // The three texts are bound, in the order name, about, picture, so quotes in them cannot
        // break the statement. The numbers are written into it directly.
        execBound("INSERT INTO CarTypes (IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, "
                  "Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, Weight, Size, "
                  "PopularityValue, Available, WealthIndex, AgeIndex, About, Picture, Cargo, Year, Death, NApop, EUpop, "
                  "SApop, AFpop, ASpop, AUpop, MilitaryFleet, CivilFleet, Civil, SelectedableIndex) VALUES (" +
                      longLongToString(index) + ", ?, " + floatToString(type.ratingPerformance) + f +
                      floatToString(type.ratingDrivability) + f + floatToString(type.ratingLuxury) + f +
                      floatToString(type.ratingSafety) + f + floatToString(type.ratingFuel) + f +
                      floatToString(type.ratingPower) + f + floatToString(type.ratingCargo) + f +
                      floatToString(type.ratingDependability) + f + floatToString(type.weight) + f +
                      floatToString(type.size) + f + floatToString(type.popularityValue) + ", '" +
                      boolToString(type.available) + "', " + intToString(type.wealthIndex) + f +
                      intToString(type.ageIndex) + ", ?, ?, " + floatToString(type.cargo) + f + intToString(type.year) +
                      f + intToString(type.death) + f + floatToString(type.popNA) + f + floatToString(type.popEU) + f +
                      floatToString(type.popSA) + f + floatToString(type.popAF) + f + floatToString(type.popAS) + f +
                      floatToString(type.popAU) + f + intToString(type.militaryFleet) + f +
                      intToString(type.civilFleet) + f + intToString(type.civil) + f +
                      intToString(type.selectableIndex) + ")",
                  {type.name, type.about, type.picture});
    });
}
