// Manufacturing quality: a vehicle's build quality drifts each month with the speed of its
// lines and the player's workforce, and the player's month draws a production-quality factor.
#include <string>
#include <utility>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"

namespace {

// The player's skill factor K: (work image x 6 + the four design skills) / 10000; 0 without a row.
float playerSkillFactor(GameData& gd) {
    return static_cast<float>(gd.readReal("SELECT ((IMAGE_WORK * 6) + DESIGN_ENGINE + DESIGN_CHASSIS + "
                                          "DESIGN_TRANSMISSION + DESIGN_BODY) / 10000.0 FROM CompanyList WHERE ID = 0",
                                          {}, 0.0));
}

// The monthly change of a car's quality with skill factor k: (k + 0.55 - S / L) / 15 over
// every line building it; 0 when nothing builds it.
float qualityChange(GameData& gd, int carId, float k) {
    float speed = 0;
    int lines = 0;
    for (db::Query q = gd.query("SELECT TOTAL(Speed * Lines), TOTAL(Lines) FROM CarManufactor WHERE Car_ID = ?",
                                {carId});
         q.next();) {
        speed = static_cast<float>(q.real(0));
        lines = static_cast<int>(q.real(1));
    }
    if (lines == 0) return 0.0f;
    return static_cast<float>((double(k) + 0.55 - double(speed) / lines) / 15.0);
}

}  // namespace

float GameData::getManufacturingQualityIncrease(int carId, float& quality) {
    float change = 0;
    guarded("getManufacturingQualityIncrease", [&] {
        change = qualityChange(*this, carId, playerSkillFactor(*this));
        for (db::Query q = query("SELECT Rating_Quality FROM CarInfo WHERE Car_ID = ?", {carId}); q.next();)
            quality = static_cast<float>(q.real(0));
    });
    return change;
}

void GameData::processVehicleManufacturingQualityChanges() {
    guarded("processVehicleManufacturingQualityChanges", [&] {
        std::vector<std::pair<int, int>> built;  // (car, company)
        for (db::Query q = query("SELECT DISTINCT Car_ID, Company_ID FROM CarManufactor"); q.next();)
            built.emplace_back(q.integer(0), q.integer(1));
        const float k = playerSkillFactor(*this);
        for (const auto& [car, company] : built) {
            const float q = qualityChange(*this, car, company == 0 ? k : 0.0f);
            // Kept as the decimal text the rating has always accumulated; a change that would
            // take the rating to 0 or 100 or beyond is not made.
            const double step = std::stod(floatToString(q));
            run("UPDATE CarInfo SET Rating_Quality = Rating_Quality + ? WHERE Car_ID = ? AND Rating_Quality + ? > 0 "
                "AND Rating_Quality + ? < 100",
                {step, car, step, step});
        }
    });
}

float GameData::computePlayerQualityVariance() {
    int work = 0;
    if (!guarded("computePlayerQualityVariance", [&] {
            work = static_cast<int>(
                readInt64("SELECT CAST(IMAGE_WORK AS INTEGER) FROM CompanyList WHERE ID = 0", {}, 0));
        }))
        return qualityVariance;
    double variance = 1.0;
    if (work > 75)
        variance = 1.0;
    else if (work >= 51)
        variance = random_->nextRealExclusive(0.1) - 0.06 + 1;
    else if (work >= 26)
        variance = random_->nextRealExclusive(0.2) - 0.1 + 1;
    else
        variance = random_->nextRealExclusive(0.3) - 0.1 + 1;
    qualityVariance = static_cast<float>(variance);
    return qualityVariance;
}
