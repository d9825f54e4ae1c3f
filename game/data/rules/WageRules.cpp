// Staff wage factors by era, the morale boost of taking staff back from furlough, and the
// subsidiary test.
#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

// Works out wage factors and applies two company rules on top of the database. The factors come
// from a fixed table or, with dynamicWages on, from polynomials over the game's years, scaled by
// the stock rate and held within limits. The morale boost and the subsidiary test share the one
// statement_, so each query is freed before the next is prepared.
float GameData::getEconomicRateByType(int kind) {
    if (!dynamicWages) {
        switch (kind) {
        case 1: return 1.25f;
        case 2: return static_cast<float>(static_cast<double>(difficultyYearFactor) + 0.5211);
        case 3: return 1.3f;
        case 4: return 2.0f;
        case 5: return 2.5f;
        default: return 1.0f;
        }
    }
    // The curves are shaped over the years of the game, so the year enters as years since
    // 1899 (121 once the year factors are frozen), as every year factor does.
    const int years = yearsSince1899;
    const float Y = static_cast<float>(years);
    const double D = years;
    // Scales each curve before its limits apply: a stock rate of 0.9 gives a factor of 1.0.
    const float S = static_cast<float>(static_cast<double>(getStockRate()) + 0.1);
    const double P2 = fasterPow(Y, 2), P3 = fasterPow(Y, 3), P4 = fasterPow(Y, 4);
    auto band = [](float v, float lo, float hi) { return lo > v ? lo : v > hi ? hi : v; };
    switch (kind) {
    case 1: {
        float v = static_cast<float>(6.5736e-5 * P3 - 2.3365e-7 * P4 - 0.0058915 * P2 + 0.15144 * D + 2.5) * S;
        double w = v;
        return 0.8 > w ? 0.8f : w > 2.3 ? 2.3f : v;
    }
    case 2:
        // difficultyYearFactor is added after the scaling, so the stock rate does not touch it,
        // but the limits 0.5 and 1.5 cover the sum.
        return band(static_cast<float>(0.026057 * D - 2.1714e-4 * P2 + 0.7) * S + difficultyYearFactor, 0.5f, 1.5f);
    case 3: return band(static_cast<float>(0.018647 * D - 1.8495e-4 * P2 + 1.5) * S, 1.0f, 3.0f);
    case 4: return band(static_cast<float>(0.0065 * D - 5e-5 * P2 + 3.0) * S, 1.5f, 4.0f);
    // This curve falls with time: at 70 years it is about 3.5 - (0.175 + 0.575) = 2.75 before
    // scaling.
    case 5: return band(static_cast<float>(3.5 - (3.5714e-5 * P2 + 0.0082143 * D)) * S, 1.5f, 5.0f);
    default: return 1.0f;
    }
}

void GameData::employingMoraleBoost(int employed, int company) {
    if (employed <= 0) return;
    if (company == 0 && moraleBoostLimit > 1.0f) return;
    guarded("employingMoraleBoost", [&] {
        auto& st = *statement_;
        std::int64_t furloughed = 0;
        st.Prepare("SELECT FurloughedEmployees FROM CompanyList WHERE ID = ?");
        st.BindInt(1, company);
        if (st.FetchRow()) furloughed = st.GetColumnInt64(0);
        st.FreeQuery();
        // Half the share of furloughed staff taken back: 30 of 120 gives 0.125. With nobody on
        // furlough the boost is 0, which also avoids dividing by zero.
        float boost = furloughed > 0 ? static_cast<float>(employed / static_cast<double>(furloughed) * 0.5) : 0.0f;
        if (boost != 0.0f) {
            // The boost enters as its six-decimal text, as every stored morale step does.
            double c = std::stod(floatToString(boost));
            // A line that would reach 100 is skipped, not capped: 99.9 + 0.125 leaves it at 99.9.
            st.Prepare("UPDATE CarManufactor SET Moral = Moral + ?1 WHERE Company_ID = ?2 AND Moral + ?1 < 100");
            st.BindDouble(1, c);
            st.BindInt(2, company);
            st.ExecuteAndFree();
            // RestoreMoral alone decides whether both columns rise.
            st.Prepare("UPDATE FactoryInfo SET RestoreMoral = RestoreMoral + ?1, APMorale = APMorale + ?1 "
                       "WHERE Company_ID = ?2 AND RestoreMoral + ?1 < 100");
            st.BindDouble(1, c);
            st.BindInt(2, company);
            st.ExecuteAndFree();
        }
        if (company != 0) return;
        // The running sum belongs to company 0 and takes the whole boost, so it can pass 1: 0.9 +
        // 0.25 = 1.15, after which the check at the top turns further calls away.
        if (boost != 0.0f && moraleBoostLimit < 1.0f) moraleBoostLimit += boost;
        writeGameInfo("MoraleBoostLimit", floatToString(moraleBoostLimit));
    });
}

bool GameData::isASubsidary(int company) {
    bool subsidiary = false;
    guarded("\nException Occured isASubsidary\n", [&] {
        auto& st = *statement_;
        std::int64_t issued = 0;
        st.Prepare("SELECT STOCKS_ISSUED FROM CompanyList WHERE ID = ?");
        st.BindInt(1, company);
        if (st.FetchRow()) issued = st.GetColumnInt64(0);
        st.FreeQuery();
        // Without issued stock the threshold would be 0 and any holding above it would count as
        // control.
        if (issued == 0) return;
        st.Prepare("SELECT 1 FROM StockOwnership WHERE CompanyShares = ? AND Shares > ? LIMIT 1");
        st.BindInt(1, company);
        // One holder alone needs more than half; holdings are not added up. Of 100000 shares,
        // 50000 is not enough and 50001 is. The half stays a fraction, so 101 issued shares need
        // 51.
        st.BindDouble(2, static_cast<double>(issued) * 0.5);
        subsidiary = st.FetchRow();
        st.FreeQuery();
    });
    return subsidiary;
}
