// Branch size: dealerships grow or shrink by chance weighted with the branch's dealer
// resources each quarter, and staff limits follow the era, resources and sales.
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"
#include "db/EachRow.h"

void GameData::dearshipMaxChanger() {
    guarded("Exception Occured dearshipMaxChanger.\n", [&] {
        auto& st = *statement_;
        struct Change {
            std::int64_t branch;
            int dealers;
            bool growCeiling;
            bool kept;  // the count stored already, a whole number: nothing to write
        };
        std::vector<Change> queue;
        st.Prepare("SELECT Dealer_Resources, Branch_ID, Current_Dealer, MAX_Dealers, typeof(Current_Dealer) = 'integer' "
                   "FROM BranchInfo");
        while (st.FetchRow()) {
            const float r = static_cast<float>(st.GetColumnDouble(0));
            const std::int64_t branch = st.GetColumnInt64(1);
            int a = st.GetColumnInt(2);
            const int b = st.GetColumnInt(3);
            const float q = static_cast<float>(a) / static_cast<float>(b);  // infinite or NaN without a ceiling
            const float u1 = static_cast<float>(random_->nextRealExclusive(1.0));
            if (r + 0.1f > u1 * (q + 1.2f)) {
                a = static_cast<int>(5.0f * r + static_cast<float>(a + 1));
            } else if (q > 0.5f) {
                const float u2 = static_cast<float>(random_->nextRealExclusive(1.0));
                if (q + 0.1f > 5.0f * u2) {
                    // Without a ceiling the shrink is unbounded: any such count ends below 1.
                    const float shrunk = static_cast<float>(a) - (3.0f * q + 1.0f);
                    a = shrunk > -1.0e9f ? static_cast<int>(shrunk) : 0;
                }
            }
            const int n = a > b ? b : std::max(a, 1);
            const bool kept = st.GetColumnInt(4) != 0 && st.GetColumnInt64(2) == n;
            queue.push_back({branch, n, 100.0f * r > static_cast<float>(random_->nextIntUpTo(200)), kept});
        }
        st.FreeQuery();
        // In the order drawn: the ceilings' growth draws from SQL's random() row by row. Most
        // quarters leave most branches' counts as they are, and those rows are not rewritten.
        for (const Change& c : queue) {
            if (!c.kept) run("UPDATE BranchInfo SET Current_Dealer = ? WHERE Branch_ID = ?", {c.dealers, c.branch});
            if (c.growCeiling)
                run("UPDATE BranchInfo SET MAX_Dealers = MAX_Dealers + RANDOM() % 4 + 1 WHERE Branch_ID = ?", {c.branch});
        }
    });
}

namespace {

// Each branch's staff added for its offers' sales, as SQL's TOTAL of the whole-number quotients
// grouped by branch makes it, from one scan of the offers in place of a read through the branch
// index: the groups in branch order, each summed in rowid order (the index's order within a
// branch and this scan's). False (nothing decided) where an offer is not plain: a branch that
// is not an integer or units sold stored as anything but an integer or NULL.
bool branchSalesStaff(db::SQLiteDatabase& database, std::int64_t divisor, std::vector<std::pair<std::int64_t, double>>& out) {
    std::map<std::int64_t, double> sums;
    bool plain = true;
    using Type = db::ColumnType;
    db::eachRow(database, "SELECT each_row(Branch_ID, Sold_This_Month) FROM CarDistro", {}, [&](const db::RowNumbers& row) {
        if (!plain) return;
        const Type sold = row.type(1);
        if (row.type(0) != Type::Integer || (sold != Type::Integer && sold != Type::Null)) {
            plain = false;
            return;
        }
        if (sold == Type::Null) return;
        sums[row.int64(0)] += static_cast<double>(row.int64(1) / divisor);
    });
    if (!plain) return false;
    for (const auto& [branch, total] : sums) out.emplace_back(branch, sixDecimalValue(total));
    return true;
}

}  // namespace

void GameData::carsShippedBranchEmployees(int month, int year) {
    try {
        auto& st = *statement_;
        if (month == 12) {
            const std::string Y = intToString(year + 1);
            const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
            const std::string F = floatToString(map ? map->BranchDealerAdjust : 1.0f);
            st.SqlStatement("UPDATE BranchInfo SET Max_Employees = CAST((5 + (" + Y + " - 1899) / 2.0 + 3 * (" + Y +
                            " - 1899) * Dealer_Resources + 2 * (" + Y + " - 1899) * Sales_Resources) * " + F +
                            " + Monthly_Cost / 5000 AS INTEGER), Current_Max_Employees = Max_Employees");
        }
        const std::string divisor = dynamicBranchCosts ? "25" : "50";
        std::vector<std::pair<std::int64_t, double>> queue;  // branch, staff added (six decimals)
        if (!branchSalesStaff(*database_, dynamicBranchCosts ? 25 : 50, queue)) {
            queue.clear();
            st.Prepare("SELECT Branch_ID, TOTAL(Sold_This_Month / " + divisor +
                       ") FROM CarDistro WHERE Sold_This_Month IS NOT NULL AND Sold_This_Month != '' GROUP BY Branch_ID");
            while (st.FetchRow()) queue.emplace_back(st.GetColumnInt64(0), sixDecimalValue(st.GetColumnDouble(1)));
            st.FreeQuery();
        }
        for (const auto& [branch, total] : queue)
            run("UPDATE BranchInfo SET Current_Max_Employees = Max_Employees + ?1, Max_Employees = Max_Employees + ?1 "
                "WHERE Branch_ID = ?2",
                {total, branch});
        st.SqlStatement(std::string("UPDATE BranchInfo SET Employees = Current_Max_Employees") +
                        (autoHire ? "" : " WHERE Company_ID != 0"));
    } catch (const db::SQLiteException& e) {
        // This operation's error line ends in a blank and an empty line after the details.
        logMessage("Exception Occured carsShippedBranchEmployees.\n" + e.GetString() + " \n\n");
    }
}
