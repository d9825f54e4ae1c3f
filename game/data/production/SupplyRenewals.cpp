// Supply contracts that run dry: rival buyers and the player renew them for more
// units, end them and retire the bought design, or (rivals) retire it when the
// seller has gone; the player hears of it by memo.
#include <fmt/format.h>

#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// One contract that may run dry, copied out of the query so that it can be acted on once the
// cursor is closed.
struct RenewalItem {
    int kind = 0;  // 1 chassis, 2 engine, 3 gearbox, 4 vehicle
    int contractId = 0;
    int seller = 0;
    // The buyer's remaining stock of the design as a share of the contract's units: 100 left of
    // 1000 is 0.10.
    float stockRatio = 0;
    float deliveredRatio = 0;
    int designId = 0;
    // Units outstanding: the rivals' step already counts the renewal's extra quarter, the player's
    // step does not.
    int units = 0;
    std::string name;
    // Means something different in each step: the buyer's company id for rivals, the contract's
    // units before renewal for the player.
    int last = 0;
};

struct DesignKind {
    const char* table;
    const char* id;
    int word;
};
// The order is fixed by RenewalItem::kind: entry k belongs to kind k + 1, and both steps look the
// entry up again as kind - 1.
const DesignKind kKinds[] = {{"ChassisInfo", "Chassis_ID", 660},
                             {"EngineInfo", "Engine_ID", 661},
                             {"GearboxInfo", "Gearbox_ID", 662},
                             {"CarInfo", "Car_ID", 761}};

// Fills {0}, {1}, ... of a localised text; a malformed text is used as it stands.
template <class... Args>
std::string fill(const std::string& text, Args&&... args) {
    // The text is known only at run time, so a placeholder without a matching argument shows up as
    // an exception here, not when building.
    try {
        return fmt::format(fmt::runtime(text), std::forward<Args>(args)...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace

// Works in two passes: collect the candidates from all four design tables, then renew, retire or
// leave each one. The buyers are rivals, but the seller may be the player, company 0, and only
// then is a memo written.
void GameData::etAIrenewContract() {
    // Memos here carry next month's date: turn 12 of 1950 gives month 1 of 1951.
    int month = currentTurn == 12 ? 1 : currentTurn + 1;
    int year = currentTurn == 12 ? currentYear + 1 : currentYear;
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    monthStep("etAIrenewContract", [&] {
        auto& st = *statement_;
        std::vector<RenewalItem> items;
        for (int k = 0; k < 4; ++k) {
            std::string t = kKinds[k].table;
            // The factor 1.0 forces a real division; whole numbers would cut 900 / 1000 to 0. A
            // contract whose UnitsNeeded is null or 0 gets no delivered share above 0.65 and so
            // drops out.
            st.Prepare("SELECT " + t + ".RebadgeBuyInventory / (IFNULL(ContractsGranted.UnitsNeeded,1) * 1.0), " + t +
                       ".RebadgeContractGrantedID, " + t + ".RebadgeBuyFromCompID, " + t + "." + kKinds[k].id +
                       ", ContractsGranted.UnitsNeeded, ContractsGranted.UnitsMovedTotal, " + t +
                       ".Name, IFNULL(ContractsGranted.UnitsMovedTotal / (ContractsGranted.UnitsNeeded * 1.0),0), " + t +
                       ".Company_ID FROM " + t + " INNER JOIN ContractsGranted ON " + t +
                       ".RebadgeContractGrantedID = ContractsGranted.IndexID WHERE " + t +
                       ".RebadgeBuyFromCompID > -1 AND " + t + ".Company_ID != 0 AND " + t + ".Status = 1 AND " + t +
                       ".RebadgeBuyInventory / (IFNULL(ContractsGranted.UnitsNeeded,1) * 1.0) <= 0.15 AND "
                       "IFNULL(ContractsGranted.UnitsMovedTotal / (ContractsGranted.UnitsNeeded * 1.0),0) > 0.65");
            // The query's own bounds keep out a delivered share of exactly 0.65, which the float test
            // below lets through: such a contract is no candidate, not even when its seller has gone.
            while (st.FetchRow()) {
                RenewalItem it;
                it.kind = k + 1;
                it.stockRatio = static_cast<float>(st.GetColumnDouble(0));
                it.deliveredRatio = static_cast<float>(st.GetColumnDouble(7));
                if (it.stockRatio > 0.15f || it.deliveredRatio < 0.65f) continue;
                it.contractId = st.GetColumnInt(1);
                it.seller = st.GetColumnInt(2);
                it.designId = st.GetColumnInt(3);
                // What is left to deliver after a renewal, for the memo: 1000 needed and 900 moved
                // give 1250 - 900 = 350. The 1.25 must match the one in the UPDATE below.
                it.units = static_cast<int>(st.GetColumnDouble(4) * 1.25 - st.GetColumnDouble(5));
                it.name = st.GetColumnString(6);
                it.last = st.GetColumnInt(8);
                items.push_back(it);
            }
            // The same statement is prepared again for the next table, and the updates below start
            // only when no query is open on the tables they change.
            st.FreeQuery();
        }
        for (const RenewalItem& it : items) {
            const DesignKind& kind = kKinds[it.kind - 1];
            auto retire = [&] {
                // Status 0 is what keeps the design out of later runs, since neither query looks
                // at the contract's Active flag.
                exec(std::string("UPDATE ") + kind.table + " SET Status = 0 WHERE " + kind.id + " = " + intToString(it.designId));
                if (it.kind == 4) {
                    exec("DELETE FROM CarDistro WHERE Car_ID = " + intToString(it.designId));
                    exec("DELETE FROM CarManufactor WHERE Car_ID = " + intToString(it.designId));
                }
                exec("UPDATE ContractsGranted  SET Active = 0 WHERE IndexID  = " + intToString(it.contractId));
            };
            std::string buyer = getCompanyNameByID(it.last);
            // The draw comes last, so a random number is used up only for contracts within both
            // bounds. A contract that loses it may still be retired below; with stock 0.10 and
            // 0.70 delivered it is left as it is and can be tried again in a later run.
            if (it.stockRatio < 0.15f && it.deliveredRatio > 0.65f && random_->nextIntUpTo(9) > 3) {
                // UnitsMovedTotal is kept, so the delivered share falls: 800 of 1000 (0.80)
                // becomes 800 of 1250 (0.64), no longer a candidate, while 900 of 1000 becomes
                // 0.72 and still can be. The monthly quota rises by 5 percent only when the seller
                // is a rival.
                exec("UPDATE ContractsGranted SET UnitsNeeded = CAST(UnitsNeeded * 1.25 AS INTEGER), FailureFlags = 3, "
                     "Active = 1, Penalty = CAST(Penalty AS INTEGER), CurrentFlags = 0, UnitsNeededPerMonth = " +
                     std::string(it.seller == 0 ? "CAST(UnitsNeededPerMonth AS INTEGER)"
                                                : "CAST(UnitsNeededPerMonth * 1.05 AS INTEGER)") +
                     " WHERE IndexID = " + intToString(it.contractId));
                if (it.seller == 0)
                    insertMemo(2, fill(word(2978), buyer), fill(word(2979), buyer, it.units, word(kind.word), it.name),
                               month, year, 0, "", 0, 0, true, autoProduce ? 2 : 3);
            } else if (it.stockRatio < 0.05f && it.deliveredRatio > 0.8f) {
                retire();
                if (it.seller == 0)
                    insertMemo(2, fill(word(2980), buyer), fill(word(2981), buyer, word(kind.word), it.name), month,
                               year, 0, "", 0, 0, false, 2);
            } else if (it.stockRatio <= 0 &&
                       readInt64("SELECT ACTIVE FROM CompanyList WHERE ID= " + intToString(it.seller), 1) < 1) {
                // Reached with an empty stock, an inactive seller and no more than 0.8 delivered,
                // as the case above takes larger shares.
                retire();
            }
        }
    });
}

// The counterpart for designs the player buys from rivals. Terms differ: half as many units again,
// a doubled penalty, an unchanged monthly quota, and no case for a seller that has gone. NoRenewl
// other than 0 keeps a contract out altogether.
void GameData::renewPlayerComponentContract() {
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    monthStep("renewPlayerComponentContract", [&] {
        auto& st = *statement_;
        std::vector<RenewalItem> items;
        for (int k = 0; k < 4; ++k) {
            std::string t = kKinds[k].table;
            // Vehicles are named by year, trim and name, such as 1905 Velt M5; in SQL a null in
            // one part makes the whole name null.
            std::string name = k == 3 ? "CarInfo.YearBuilt || ' ' || CarInfo.Trim || ' ' || CarInfo.Name" : t + ".Name";
            st.Prepare("SELECT IFNULL(" + t + ".RebadgeBuyInventory / (ContractsGranted.UnitsNeeded * 1.0),0), " + t +
                       ".RebadgeContractGrantedID, " + t + ".RebadgeBuyFromCompID, " + t + "." + kKinds[k].id +
                       ", ContractsGranted.UnitsNeeded, ContractsGranted.UnitsMovedTotal, " + name +
                       ", IFNULL(ContractsGranted.UnitsMovedTotal / (ContractsGranted.UnitsNeeded * 1.0),0) FROM " + t +
                       " INNER JOIN ContractsGranted ON " + t + ".RebadgeContractGrantedID = ContractsGranted.IndexID "
                       "WHERE " + t + ".RebadgeBuyFromCompID > 0 AND " + t + ".Company_ID = 0 AND " + t +
                       ".Status = 1 AND ContractsGranted.NoRenewl = 0");
            while (st.FetchRow()) {
                RenewalItem it;
                it.kind = k + 1;
                it.stockRatio = static_cast<float>(st.GetColumnDouble(0));
                it.deliveredRatio = static_cast<float>(st.GetColumnDouble(7));
                // This query sets no bounds on the shares, so this test does all the filtering. A
                // null or zero UnitsNeeded reads as 0 delivered and is dropped here.
                if (it.stockRatio > 0.15f || it.deliveredRatio < 0.65f) continue;
                it.contractId = st.GetColumnInt(1);
                it.seller = st.GetColumnInt(2);
                it.designId = st.GetColumnInt(3);
                it.last = st.GetColumnInt(4);
                it.units = it.last - st.GetColumnInt(5);
                it.name = st.GetColumnString(6);
                items.push_back(it);
            }
            st.FreeQuery();
        }
        for (const RenewalItem& it : items) {
            const DesignKind& kind = kKinds[it.kind - 1];
            // One more drawn value wins than for rivals, where the draw must exceed 3.
            if (it.stockRatio < 0.15f && it.deliveredRatio > 0.65f && random_->nextIntUpTo(9) > 2) {
                exec("UPDATE ContractsGranted SET UnitsNeeded = CAST(UnitsNeeded * 1.5 AS INTEGER), FailureFlags = 3, "
                     "Active = 1, Penalty = CAST(Penalty * 2 AS INTEGER),  CurrentFlags = 0 WHERE IndexID = " +
                     intToString(it.contractId));
                // Tells the units added, not those outstanding: 1000 before renewal gives 1500 -
                // 1000 = 500. The factor has to follow the one in the UPDATE.
                insertMemo(2, word(2974), fill(word(2975), it.last * 1.5 - it.last, word(kind.word), it.name),
                           currentTurn, currentYear, 0, "", 0, 0, true, autoProduce ? 2 : 3);
            } else if (it.stockRatio < 0.05f && it.deliveredRatio > 0.8f) {
                exec(std::string("UPDATE ") + kind.table + " SET Status = 0 WHERE " + kind.id + " = " + intToString(it.designId));
                // Unlike a rival's retired vehicle, the player's keeps its CarDistro offers; only
                // the production lines go.
                if (it.kind == 4) exec("DELETE FROM CarManufactor WHERE Car_ID = " + intToString(it.designId));
                exec("UPDATE ContractsGranted  SET Active = 0 WHERE IndexID  = " + intToString(it.contractId));
                insertMemo(2, word(2976), fill(word(2977), word(kind.word), it.name, getCompanyNameByID(it.seller)),
                           currentTurn, currentYear, 0, "", 0, 0, true, 3);
            }
        }
    });
}
