// Who offers which designs and on what terms: the companies linked by a majority
// shareholding, the companies that offer a kind of design, the terms of one offered design,
// whether a company's own design is on offer, and the contract window's list of designs.
#include <algorithm>
#include <map>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Holds the column names that differ between the four design tables, so that one query text can
// serve every kind. The strings are pasted into SQL as they stand, so a field may hold an
// expression as well as a column, as the vehicle name does.
struct OfferTable {
    const char* table;
    const char* id;
    const char* royalty;     // licence royalty per unit
    const char* manuCost;    // manufacturing cost per unit
    const char* designCost;
    const char* completion;  // turns left until the design is finished
    const char* name;        // how the list names a design
};

// The order of the rows is the meaning of the kind codes: the lookups use kind - 1 as the index,
// so 1 is chassis, 2 engine, 3 gearbox and 4 vehicle. Moving a row would make callers query the
// wrong table.
const OfferTable kTables[4] = {
    {"ChassisInfo", "Chassis_ID", "Unit_Sell_Price", "Unit_Manu_Cost", "Design_Cost", "Finished_Turns", "Name"},
    {"EngineInfo", "Engine_ID", "sellcost", "unitcost", "designcost", "finDate", "Name"},
    {"GearboxInfo", "Gearbox_ID", "Sell_Price", "Manu_Cost", "Design_Cost", "Finish_Turns", "Name"},
    {"CarInfo", "Car_ID", "sellprice", "unitcost", "designcost", "Completion_Time",
     "YearBuilt || ' ' || Trim || ' ' || Name"},
};

// The table of a kind code 1-8 (5-8 name the tables of 1-4 for unit purchase); nullptr otherwise.
const OfferTable* tableOf(int kind) {
    if (kind < 1 || kind > 8) return nullptr;
    // Kind 6 gives (6 - 1) % 4 = 1, the engine row, the same as kind 2. Callers must still look at
    // the kind itself to tell a licence from a unit purchase.
    return &kTables[(kind - 1) % 4];
}

// Vehicles whose chassis, engine and gearbox are none of them bought from another company.
const char* const kNoPartBoughtIn =
    " AND Chassis_ID NOT IN (SELECT Chassis_ID FROM ChassisInfo WHERE RebadgeBuyFromCompID > 0) AND Engine_ID NOT IN "
    "(SELECT Engine_ID FROM EngineInfo WHERE RebadgeBuyFromCompID > 0) AND Gearbox_ID NOT IN (SELECT Gearbox_ID FROM "
    "GearboxInfo WHERE RebadgeBuyFromCompID > 0)";

// Gives an empty string when no company has this id.
std::string companyName(GameData& gd, int company) {
    std::string name;
    for (db::Query q = gd.query("SELECT COMPANY_NAME FROM CompanyList WHERE ID = ?", {company}); q.next();)
        name = q.text(0);
    return name;
}

}  // namespace

// Follows share links both ways: first the companies this one holds a majority of, then the
// holders of a majority of this one. The list and idText are filled together. The text starts with
// -1 so that it still forms a valid SQL IN list when nothing is linked.
std::vector<int> GameData::getCompaniesWithThatWeOwnMajorityShareOf(int company, std::string& idText) {
    std::vector<int> out;
    idText = "-1";
    guarded("\nException Occured getCompaniesWithThatWeOwnMajorityShareOf\n", [&] {
        // Only active companies get an entry, so a failed lookup in this map also means that the
        // company is out of play.
        std::map<int, double> issued;
        for (db::Query q = query("SELECT ID, STOCKS_ISSUED FROM CompanyList WHERE ACTIVE = 1"); q.next();)
            issued[q.integer(0)] = q.real(1);
        auto add = [&](int id) {
            out.push_back(id);
            idText += "," + std::to_string(id);
        };
        // A holding counts when it is more than half the issued shares; with none issued any
        // positive holding is a majority.
        auto majority = [](double shares, double total) { return total == 0 || shares / total > 0.5; };
        // In a StockOwnership row CompanyID is the holder and CompanyShares is the company whose
        // shares are held. This query looks from the holder's side.
        for (db::Query q = query("SELECT CompanyShares, Shares FROM StockOwnership WHERE CompanyID = ? AND Shares > 0 "
                                 "ORDER BY rowid",
                                 {company});
             q.next();) {
            auto held = issued.find(q.integer(0));
            // The map lookup drops holdings in inactive companies, and the search in the list
            // keeps out duplicates. With 100 shares issued, 50 give 0.5 and fail, while 51 pass.
            if (held != issued.end() && majority(q.real(1), held->second) &&
                std::find(out.begin(), out.end(), held->first) == out.end())
                add(held->first);
        }
        auto self = issued.find(company);
        // This return leaves only the lambda, so the companies found in the first pass are still
        // handed back.
        if (self == issued.end()) return;
        // The reverse direction: the shares are now measured against this company's own issue, so
        // the total is the same for each row.
        for (db::Query q = query("SELECT CompanyID, Shares FROM StockOwnership WHERE CompanyShares = ? AND Shares > 0 "
                                 "ORDER BY rowid",
                                 {company});
             q.next();)
            if (std::find(out.begin(), out.end(), q.integer(0)) == out.end() && majority(q.real(1), self->second))
                add(q.integer(0));
    });
    return out;
}

// The list starts with 0, the player, and the query asks for ids above 0, so the player appears
// exactly once. An unknown kind yields just that entry.
std::vector<int> GameData::getCompanieswithoutsouringparts(int kind) {
    std::vector<int> out{0};
    const OfferTable* t = tableOf(kind);
    if (!t) return out;
    guarded("\nException Occured getCompanieswithoutsouringparts\n", [&] {
        // Kinds 1-4 count as offered through the table's royalty column, kinds 5-8 through
        // RebadgeSellPrice. Kind 2 thus tests sellcost in EngineInfo, and kind 6 tests
        // RebadgeSellPrice in the same table.
        const std::string offer = kind <= 4 ? std::string(t->royalty) + " > 0" : "RebadgeSellPrice > 0";
        for (db::Query q = query(std::string("SELECT DISTINCT Company_ID FROM ") + t->table +
                                 " WHERE Company_ID > 0 AND Status = 1 AND " + offer + " ORDER BY Company_ID");
             q.next();)
            out.push_back(q.integer(0));
    });
    return out;
}

// Reads the terms the seller asks, then lets the player's own copy of the design overwrite
// royalty, name and fee. The seller's name still comes from the first query. The result says only
// whether such a copy exists, so false can come with the outputs filled in. Apart from fee,
// outputs keep the caller's values when no row matches.
bool GameData::getcomponentcontractsellingdata(int kind, std::int64_t designId, int owner, std::int64_t& fee,
                                               int& royalty, std::string& designName, std::string& sellerName) {
    fee = 0;
    const OfferTable* t = tableOf(kind);
    if (!t) return false;
    bool held = false;
    guarded("\nException Occured getcomponentcontractsellingdata\n", [&] {
        const bool licence = kind <= 4;
        // Both forms yield two columns in the same order, so the reads by position below work for
        // either. For a unit purchase the royalty is reported as -1 and the fee carries the price
        // per unit.
        const std::string terms = licence ? std::string(t->royalty) + ", ForSaleFee" : "-1, RebadgeSellPrice";
        // The owner is bound twice: a negative one makes the first test true and so lifts the
        // restriction to one company.
        for (db::Query q = query(std::string("SELECT ") + terms + ", Name, Company_ID FROM " + t->table + " WHERE " + t->id +
                                     " = ? AND (? < 0 OR Company_ID = ?)",
                                 {static_cast<long long>(designId), owner, owner});
             q.next();) {
            royalty = q.integer(0);
            fee = q.int64(1);
            designName = q.text(2);
            sellerName = companyName(*this, q.integer(3));
        }
        // The player's own copy of the design under this kind of deal, with its own terms.
        const std::string copy = licence ? "SELECT RoyalityPayment, Name, ForSaleFee FROM " + std::string(t->table) +
                                               " WHERE RoyalityModel = ? AND Company_ID = 0"
                                         : "SELECT -1, Name, RebadgeBuyPrice FROM " + std::string(t->table) +
                                               " WHERE RebadgeBuyerPartID = ? AND Company_ID = 0";
        // The loop ends once one copy has been taken, so a second copy can't replace its terms.
        for (db::Query q = query(copy, {static_cast<long long>(designId)}); q.next() && !held;) {
            royalty = q.integer(0);
            designName = q.text(1);
            fee = q.int64(2);
            held = true;
        }
    });
    return held;
}

// Unlike the contract terms above, this lookup needs the exact owner, as a negative one has no
// special meaning here. Without a matching row the outputs stay as the caller set them and the
// result is false.
bool GameData::iscomponentforsell(int kind, std::int64_t designId, int owner, int& price, std::int64_t& fee,
                                  int& manuCost, std::int64_t& designCost) {
    const OfferTable* t = tableOf(kind);
    if (!t) return false;
    bool offered = false;
    guarded("\nException Occured iscomponentforsell\n", [&] {
        // The constant 0 stands in for the fee of a unit purchase and keeps the later columns at
        // the same positions.
        const std::string terms = kind <= 4 ? std::string(t->royalty) + ", ForSaleFee" : "RebadgeSellPrice, 0";
        for (db::Query q = query(std::string("SELECT ") + terms + ", " + t->manuCost + ", " + t->designCost + " FROM " +
                                     t->table + " WHERE " + t->id + " = ? AND Company_ID = ?",
                                 {static_cast<long long>(designId), owner});
             q.next();) {
            price = q.integer(0);
            fee = q.int64(1);
            manuCost = q.integer(2);
            designCost = q.int64(3);
            // Either term is enough: a licence with royalty 0 and a fee of 5000 is on offer. For
            // kinds 5-8 the fee is 0, so the price alone decides.
            offered = price >= 1 || fee >= 1;
        }
    });
    return offered;
}

// Builds one SELECT from the window's choices and turns each row into a line of padded text.
// Selector 0 lists the player's own designs, a negative one those of all other companies, and a
// positive one those of that company. The text columns depend on offerType, also for the player's
// own designs.
std::vector<DesignListEntry> GameData::getallcarcomponentsforcompany(int kind, int selector,
                                                                     const std::vector<DesignListCondition>& conditions,
                                                                     const std::string& sort, bool descending,
                                                                     const std::string& extraColumn, int offerType) {
    std::vector<DesignListEntry> out;
    // Kinds 5-8 fold onto 1-4, while 9 becomes 5 and is turned away by the next check.
    if (kind > 4) kind -= 4;
    if (kind < 1 || kind > 4) return out;
    if (selector != 0 && (offerType < 1 || offerType > 3)) return out;
    const OfferTable& t = kTables[kind - 1];
    guarded("\nException Occured getallcarcomponentsforcompany\n", [&] {
        // Columns, comparisons and sort keys come from the window's fixed lists; every value is bound.
        std::string where = "Status = 1";
        // Adds one placeholder per condition. The rest of the statement has none, so the binding
        // loop can number them by their position in the list.
        for (const DesignListCondition& c : conditions) where += " AND " + c.column + " " + c.comparison + " ?";
        std::string order;
        if (!sort.empty()) order = " ORDER BY " + sort + (descending ? " DESC" : " ASC");

        const std::string id = t.id;
        if (selector == 0) {
            where += std::string(" AND Company_ID = 0 AND RoyalityModel = -1 AND RebadgeBuyFromCompID = -1 AND ") +
                     t.completion + " <= 0";
            if (kind == 4) where += kNoPartBoughtIn;
        } else {
            const std::string owner = selector < 0 ? " AND Company_ID != 0" : " AND Company_ID = " + std::to_string(selector);
            where += " AND RebadgeBuyFromCompID = -1" + owner;
            // Type 1 needs a royalty, type 2 a unit price, and type 3 a design that has no
            // ShareSource and that the player holds no shared copy of.
            if (offerType == 1) {
                where += std::string(" AND ") + t.royalty + " > 0";
            } else if (offerType == 2) {
                where += " AND RebadgeSellPrice > 0";
            } else {
                where += " AND ShareSource = -1 AND " + id + " NOT IN (SELECT ShareSource FROM " + t.table +
                         " WHERE Company_ID = 0 AND ShareSource > -1)";
                if (selector < 0) {
                    std::string linked;
                    getCompaniesWithThatWeOwnMajorityShareOf(0, linked);
                    where += " AND Company_ID IN (" + linked + ")";  // ids the game wrote, never text
                }
                if (kind == 4) where += kNoPartBoughtIn;
            }
        }
        // For types 1 and 3 the cost per unit is royalty plus manufacturing: 200 and 1500 give
        // 1700.
        const std::string perUnit = offerType == 2 ? std::string("RebadgeSellPrice")
                                                   : std::string(t.royalty) + " + " + t.manuCost;
        // The rows are read by position, 0 to 4. The optional column has to stay last, or its
        // absence would shift the others.
        const std::string sql = "SELECT " + id + ", " + t.name + ", " + t.royalty + ", " + perUnit + ", ForSaleFee" +
                                (extraColumn.empty() ? std::string() : ", " + extraColumn) + " FROM " + t.table +
                                " WHERE " + where + order;

        auto pad = [&](const std::string& text, int blanks) {
            // Without the services object the text is padded by its byte count: 4 bytes in a
            // column of 12 get 8 blanks. Longer text isn't cut.
            if (services_) return services_->padTextToWidth(text, blanks);
            const int width = static_cast<int>(text.size());
            return width < blanks ? text + std::string(blanks - width, ' ') : text;
        };
        auto money = [&](std::int64_t value, bool separators) {
            const std::string digits = std::to_string(value);
            return formatMoney(word(114), separators ? addThousandsSeparators(digits) : digits);
        };
        auto& st = *statement_;
        st.Prepare(sql);
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const auto& value = conditions[i].value;
            // A condition holds either a string or a number. Bind positions count from 1, the list
            // from 0.
            if (const auto* name = std::get_if<std::string>(&value)) st.BindString(static_cast<int>(i) + 1, *name);
            else st.BindDouble(static_cast<int>(i) + 1, std::get<double>(value));
        }
        try {
            // The statement is a member shared between calls, so it is freed both after the last
            // row and when a read throws. The exception is then passed on to the guard.
            while (st.FetchRow()) {
                DesignListEntry entry;
                entry.id = st.GetColumnInt64(0);
                const std::string name = st.GetColumnString(1);
                if (offerType == 1)
                    entry.text = pad(name, 36) + pad(money(st.GetColumnInt64(2), false), 12) +
                                 pad(money(st.GetColumnInt64(3), false), 12) + pad(money(st.GetColumnInt64(4), true), 14);
                else if (offerType == 2)
                    entry.text = pad(name, 36) + pad(money(st.GetColumnInt64(3), false), 15);
                else if (offerType == 3)
                    entry.text = pad(name, 36);
                // Position 5 exists only when the extra column was added to the SELECT, hence the
                // same test here.
                if (!extraColumn.empty()) entry.text += pad(std::to_string(st.GetColumnInt64(5)), 17);
                out.push_back(std::move(entry));
            }
        } catch (...) {
            st.FreeQuery();
            throw;
        }
        st.FreeQuery();
    });
    return out;
}
