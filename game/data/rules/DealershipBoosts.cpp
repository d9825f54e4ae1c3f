// Grants that add dealers to the player's branches, with a cool-down that is longer the
// weaker the administration.
#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

void GameData::dealershipBoostSingleBranch(int cityId, int& dealers, std::int64_t& price) {
    guarded("\nException Occured dealershipBoostSingleBranch. \n", [&] {
        auto& st = *statement_;
        float skill = 50;
        st.Prepare("SELECT SKILL_ADMIN FROM CompanyList WHERE ID = 0");
        if (st.FetchRow()) skill = static_cast<float>(st.GetColumnDouble(0));
        st.FreeQuery();
        float t = static_cast<float>(getCurrentYear(true)) - (100.0f - skill) / 10.0f;
        st.Prepare("SELECT DealershipBoostsAmounts, Current_Dealer FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ? "
                   "AND DealershipLastBoost + 15 < ?");
        st.BindInt(1, cityId);
        st.BindDouble(2, std::stod(floatToString(t)));
        bool found = st.FetchRow();
        double amount = found ? st.GetColumnDouble(0) : 0, current = found ? st.GetColumnDouble(1) : 0;
        st.FreeQuery();
        // Missing, cooling down, or no dealers to grow from (the share of past grants needs some).
        if (!found || current == 0) return;
        int n = static_cast<int>((skill / 100.0 * 0.1 + 0.05) * (amount / current) + 1.0);
        if (n <= 0) return;
        dealers += n;
        float f = fastPow2(4.9547434e-2f * static_cast<float>(yearsSince1899));
        price = static_cast<std::int64_t>(static_cast<double>(f * 5000.0f * static_cast<float>(n)) * (amount + 1) +
                                          static_cast<double>(price));
    });
}

void GameData::applyDealershipBoost(int /*company*/, int cityId) {
    int dealers = 0;
    std::int64_t price = 0;
    dealershipBoostSingleBranch(cityId, dealers, price);
    if (dealers <= 0) return;
    // A database error passes to the caller, whose unit takes the dealers and their grant back.
    auto& st = *statement_;
    st.Prepare("UPDATE BranchInfo SET Current_Dealer = Current_Dealer + ?1, MAX_Dealers = MAX_Dealers + ?1, "
               "DealershipLastBoost = ?2 WHERE Company_ID = 0 AND City_ID = ?3");
    st.BindInt(1, dealers);
    st.BindInt(2, getCurrentYear(true));
    st.BindInt(3, cityId);
    st.ExecuteAndFree();
    st.Prepare("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT "
               "IFNULL(MAX(IndexID), 0) + 1 FROM MiscExpenditures), 0, 'Dealership Grants', ?, 1)");
    st.BindInt64(1, price);
    st.ExecuteAndFree();
}
