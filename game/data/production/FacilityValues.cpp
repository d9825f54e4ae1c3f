// The player's factory and branch figures in a city against the maxima their equipment
// allows, and what bringing every factory or every branch back to its maxima costs.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/FastPow.h"
#include "data/core/GameData.h"
#include "data/world/CityLists.h"

namespace {

// Gives the id when the text names exactly one city, otherwise nullopt. retoolTotalCost passes a
// single number turned into text, which fits this.
std::optional<int> oneCity(const std::string& text) {
    auto ids = parseCityList(text);
    if (!ids || ids->size() != 1) return std::nullopt;
    return ids->front();
}

}  // namespace

// The out parameters are written when a factory row is found. With an unusable city text or no
// factory they keep what the caller put in, so callers start them at a known value, as
// retoolTotalCost does with zeros. The figures stay in their stored scale, unlike the branch
// figures, which are multiplied by 100.
void GameData::getPlayerFactoryMaxValuesInCity(float& maxOverall, float& maxEfficiency, float& maxQuality,
                                               float& maxSpeed, int& buildYear, const std::string& cityId,
                                               int& finishTurns) {
    const auto city = oneCity(cityId);
    if (!city) return;
    guarded("\nException Occured reteiving factory maxes \n", [&] {
        for (db::Query q = query("SELECT Max_OverallVAL, Max_EfficentcyVAL, Max_QualityVAL, Max_SpeedVAL, BuildYear, "
                                 "Finish_Turns FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?",
                                 {*city});
             q.next();) {
            maxOverall = static_cast<float>(q.real(0));
            maxEfficiency = static_cast<float>(q.real(1));
            maxQuality = static_cast<float>(q.real(2));
            maxSpeed = static_cast<float>(q.real(3));
            buildYear = static_cast<int>(q.int64(4));
            // Read as a real number and truncated, because insertNewFactory stores the remaining
            // time as a decimal: 2.5 becomes 2.
            finishTurns = static_cast<int>(q.real(5));
        }
    });
}

// Overall and efficiency are cleared even when the city text is unusable; quality and speed keep
// the caller's value until a row is read.
void GameData::getPlayerFactoryValuesInCity(float& overall, float& efficiency, float& quality, float& speed,
                                            const std::string& cityId) {
    overall = 0;
    efficiency = 0;
    const auto city = oneCity(cityId);
    if (!city) return;
    guarded("\nException Occured reteiving factory values \n", [&] {
        for (db::Query q = query("SELECT OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL FROM FactoryInfo WHERE "
                                 "Company_ID = 0 AND City_ID = ? LIMIT 1",
                                 {*city});
             q.next();) {
            overall = static_cast<float>(q.real(0));
            efficiency = static_cast<float>(q.real(1));
            quality = static_cast<float>(q.real(2));
            speed = static_cast<float>(q.real(3));
        }
    });
}

// Branch maxima are stored as fractions and handed out in percent: 0.85 becomes 85. Without a
// branch the caller's values stay.
void GameData::getPlayerBranchMaxValuesInCity(float& maxDealer, float& maxSales, float& maxPersonnel,
                                              float& maxSalesEfficiency, int& yearBuilt, const std::string& cityId) {
    const auto city = oneCity(cityId);
    if (!city) return;
    guarded("\nException Occured reteiving branch maxes \n", [&] {
        for (db::Query q = query("SELECT Max_Dealer_Resources, Max_Sales_Resources, Max_Personnal, Max_Sales_Efficiency, "
                                 "YearBuilt FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ?",
                                 {*city});
             q.next();) {
            maxDealer = static_cast<float>(q.real(0) * 100);
            maxSales = static_cast<float>(q.real(1) * 100);
            maxPersonnel = static_cast<float>(q.real(2) * 100);
            maxSalesEfficiency = static_cast<float>(q.real(3) * 100);
            yearBuilt = static_cast<int>(q.int64(4));
        }
    });
}

// Uses the same factor of 100 as the maxima, which retoolTotalCost needs, since it divides the one
// sum by the other after adding 1 to both.
void GameData::getPlayerBranchValuesInCity(float& dealer, float& sales, float& personnel, float& salesEfficiency,
                                           const std::string& cityId) {
    const auto city = oneCity(cityId);
    if (!city) return;
    guarded("\nException Occured reteiving branch values \n", [&] {
        for (db::Query q = query("SELECT Dealer_Resources, Sales_Resources, Personnal, Sales_Efficiency FROM BranchInfo "
                                 "WHERE Company_ID = 0 AND City_ID = ?",
                                 {*city});
             q.next();) {
            dealer = static_cast<float>(q.real(0) * 100);
            sales = static_cast<float>(q.real(1) * 100);
            personnel = static_cast<float>(q.real(2) * 100);
            salesEfficiency = static_cast<float>(q.real(3) * 100);
        }
    });
}

// Lists the cities of the player's factories or branches, compares the present figures with the
// maxima in each, and adds up a price that grows with the shortfall and the age of the building.
std::int64_t GameData::retoolTotalCost(bool factories) {
    std::int64_t total = 0;
    const int year = getCurrentYear(true);
    bool ok = guarded("\nException Occured retoolTotalCost  \n", [&] {
        // The ids are gathered first, so that the readers called for each city run their own
        // queries after this one has ended.
        std::vector<int> cities;
        for (db::Query q = query(factories ? "SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0"
                                           : "SELECT City_ID FROM BranchInfo WHERE Company_ID = 0");
             q.next();)
            cities.push_back(static_cast<int>(q.int64(0)));
        // How far the figures are behind their maxima, in percent.
        auto behind = [](float maxima, float values) {
            // Values of 300 against maxima of 400 give 25. Values above the maxima count as well:
            // 500 against 400 gives -25, which abs turns into 25. Zero maxima count as 100 and
            // avoid a division by zero.
            const int p = maxima == 0 ? 100 : static_cast<int>(100 - values / maxima * 100);
            return std::abs(p);
        };
        for (int city : cities) {
            const std::string text = std::to_string(city);
            // Declared inside the loop so that each city starts from zeros; the readers leave
            // their parameters alone when they find no row, and figures of the previous city would
            // otherwise carry over.
            float m[4] = {}, v[4] = {};
            int built = 0;
            if (factories) {
                int finish = 0;
                getPlayerFactoryMaxValuesInCity(m[0], m[1], m[2], m[3], built, text, finish);
                getPlayerFactoryValuesInCity(v[0], v[1], v[2], v[3], text);
                // The 1 added to both sums keeps the divisor above zero for a factory whose
                // figures are all 0: 1 against 1 is 0 percent behind, not 100.
                const int a = behind(m[1] + m[0] + m[2] + m[3] + 1, v[1] + v[0] + v[2] + v[3] + 1);
                // A factory at its maxima costs nothing, not even the fixed part. Built in 1900
                // and 20 percent behind in 1909, it costs about 1.05^10 x 5,000 x 20, near
                // 163,000, plus 15,000 times yearFactor1_012. The total so far is part of the
                // float sum, which is cut to a whole number after each factory.
                if (a > 0)
                    total = static_cast<std::int64_t>(fastPow(1.05f, static_cast<float>(year - built + 1)) * 5000.0f *
                                                          static_cast<float>(a) +
                                                      static_cast<float>(total) + yearFactor1_012 * 15000.0f);
            } else {
                getPlayerBranchMaxValuesInCity(m[0], m[1], m[2], m[3], built, text);
                getPlayerBranchValuesInCity(v[0], v[1], v[2], v[3], text);
                const int a = behind(m[0] + 1 + m[1] + m[2] + m[3], v[0] + 1 + v[1] + v[2] + v[3]);
                // Linear in age and without a fixed part, so a branch at its maxima adds 0. Built
                // in 1900 and 20 percent behind in 1909: 20 x 30 x 5 = 3,000.
                total += static_cast<std::int32_t>(a * (year - built + 21) * 5);
            }
        }
    });
    // When the step fails the sum may cover just some of the cities, so it is dropped for 0.
    if (!ok) return 0;
    return total < 0 ? 0 : total;
}
