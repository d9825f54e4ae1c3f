// Company-wide racing budgets from the office's calculator panels: scale every budget of
// the player's series, kept inside the series' funding band of the year, or stop racing.
#include <cmath>
#include <vector>

#include "base/FastPow.h"
#include "data/core/GameData.h"

// With both year factors at 1 and a funding level of 1, the floor is 15000 + 5000 = 20000 and the
// ceiling is 75000 + 25000 + 20000 = 120000.
GameData::FundingBand GameData::racingFundingBand(double fundingLevel) const {
    float years = static_cast<float>(yearsSince1899);
    // Powers are taken in base 2: the constant is close to the base-2 logarithm of the yearly
    // growth, so multiplying it by the years gives the compounded factor.
    float f1 = fastPow2(8.394086e-2f * years);  // the year factor of 1.06
    float f2 = fastPow2(4.256511e-2f * years);  // the year factor of 1.03
    FundingBand band;
    double floor = fundingLevel * 15000.0 * static_cast<double>(f1) + static_cast<double>(f2 * 5000.0f);
    band.floor = static_cast<std::int64_t>(floor);
    // The floor is added in after its cut to a whole number, so for a level of zero or more the
    // ceiling cannot fall below it.
    band.ceiling = static_cast<std::int64_t>(fundingLevel * 75000.0 * static_cast<double>(f1) +
                                             static_cast<double>(f2 * 25000.0f) + static_cast<double>(band.floor));
    return band;
}

// Mode 1 deletes all the player's racing budgets, mode 0 scales them by factor, and other modes
// change nothing. CompID 0 is the player.
void GameData::megaMenuRacingChanges(int mode, float factor) {
    guarded("\nException Occured megaMenuRacingChanges \n", [&] {
        auto& st = *statement_;
        if (mode == 1) {
            st.Prepare("DELETE FROM RacingBudget WHERE CompID = 0");
            st.ExecuteAndFree();
            return;
        }
        if (mode != 0) return;
        struct Series {
            int id;
            FundingBand band;
        };
        // The series are collected before any update because the same statement object runs both
        // the query and the updates.
        std::vector<Series> series;
        int year = getCurrentYear(true);
        // Only series running this year are taken, first and last year included. Budgets of other
        // series are neither scaled nor clamped.
        st.Prepare("SELECT IndexID, Funding FROM Racing WHERE Year <= ? AND Death >= ?");
        st.BindInt(1, year);
        st.BindInt(2, year);
        while (st.FetchRow()) series.push_back({st.GetColumnInt(0), racingFundingBand(st.GetColumnDouble(1))});
        st.FreeQuery();
        // The factor applies as the panel shows it, to six decimals.
        double x = std::round(static_cast<double>(factor) * 1e6) / 1e6;
        // Scaling must come before the two clamps, which test the new amount. In a band of 20000
        // to 120000, a budget of 100000 times 1.5 becomes 150000 and is cut to 120000 with the
        // slider at 1; times 0.1 it becomes 10000 and is raised to 20000 with the slider at 0.
        for (const Series& s : series) {
            st.Prepare("UPDATE RacingBudget SET Funding = Funding * ?1, FundingSlider = FundingSlider * ?1 "
                       "WHERE CompID = 0 AND Series = ?2");
            st.BindDouble(1, x);
            st.BindInt(2, s.id);
            st.ExecuteAndFree();
            st.Prepare("UPDATE RacingBudget SET Funding = ?1, FundingSlider = 0 WHERE CompID = 0 AND Series = ?2 "
                       "AND Funding < ?1");
            st.BindInt64(1, s.band.floor);
            st.BindInt(2, s.id);
            st.ExecuteAndFree();
            st.Prepare("UPDATE RacingBudget SET Funding = ?1, FundingSlider = 1 WHERE CompID = 0 AND Series = ?2 "
                       "AND Funding > ?1");
            st.BindInt64(1, s.band.ceiling);
            st.BindInt(2, s.id);
            st.ExecuteAndFree();
        }
    });
}
