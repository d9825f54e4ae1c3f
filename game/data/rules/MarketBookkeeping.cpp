// Month-end market bookkeeping: a share of the month's missed sales passed back to the
// offers that sold, the market price cache the rivals trade by, and the player's
// running project profits.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/core/GameData.h"
#include "db/EachRow.h"
#include "db/RowValues.h"

namespace {

// Whether the offers' table lets an offer have no company. The schema's does not; a table
// that did would have such offers written as the player's, by a statement that reads every
// offer of the span, which the month otherwise spares.
bool offersMayLackACompany(GameData& gd) {
    return gd.readInt64("SELECT COUNT(*) FROM pragma_table_info('CarDistro') WHERE name = 'Company_ID' AND \"notnull\" = 0",
                        {}, 1) != 0;
}

// An offer's value in a list in offer order; null for an offer not listed.
const double* findRecycled(const std::vector<std::pair<std::int64_t, double>>& values, std::int64_t offer) {
    const auto it = std::lower_bound(values.begin(), values.end(), offer,
                                     [](const std::pair<std::int64_t, double>& v, std::int64_t id) { return v.first < id; });
    return it != values.end() && it->first == offer ? &it->second : nullptr;
}

// Six decimals, as the share enters the stored value.
double sixDecimals(double value) { return std::round(value * 1e6) / 1e6; }

}  // namespace

void GameData::computeRecycledSales() {
    // Every offer is read once and its share worked out in memory, as statements per city
    // and per type once wrote it: all start from 0, an offer that sold takes its city's share,
    // then the share of each type group that names its type. What sold and what matches (an
    // integer city, a type stored as text) is decided as SQL decides it; only changed values
    // are written. Each offer notes its city's group and its city type's, and the shares are
    // then handed out in one more pass over the offers.
    constexpr std::uint32_t kNone = UINT32_MAX;
    struct Offer {
        std::int64_t index;
        double old;
        std::uint32_t city, type;  // its groups, kNone for none
        bool sold, oldIsNumber;
    };
    // A city's or a city type's count of offers, and the sales they missed below 100,000 each.
    struct Group {
        std::size_t offers = 0;
        std::int64_t unmet = 0;
        bool missed = false;
    };
    std::vector<Offer> offers;
    std::vector<Group> cityGroups, typeGroups;
    // A city's group is found by its id in a table where the id is small and not below 0 (as
    // every map's are), by a hash map otherwise; a city's type groups by the type's id.
    constexpr int kTabledCities = 1 << 16;
    std::vector<std::uint32_t> tabledCities;
    std::unordered_map<int, std::uint32_t> otherCities;
    std::vector<std::vector<std::uint32_t>> typesOfCity;
    std::unordered_map<std::string, int> typeIds;
    // The offers come mostly in runs of one type: the last type's text is kept with its id.
    std::string lastTypeText;
    int lastType = -1;
    auto findCity = [&](int city) {
        if (city >= 0 && city < kTabledCities) {
            const auto at = static_cast<std::size_t>(city);
            return at < tabledCities.size() ? tabledCities[at] : kNone;
        }
        const auto it = otherCities.find(city);
        return it == otherCities.end() ? kNone : it->second;
    };
    auto cityGroup = [&](int city) {
        std::uint32_t* slot;
        if (city >= 0 && city < kTabledCities) {
            const auto at = static_cast<std::size_t>(city);
            if (tabledCities.size() <= at) tabledCities.resize(at + 1, kNone);
            slot = &tabledCities[at];
        } else {
            slot = &otherCities.try_emplace(city, kNone).first->second;
        }
        if (*slot == kNone) {
            *slot = static_cast<std::uint32_t>(cityGroups.size());
            cityGroups.emplace_back();
            typesOfCity.emplace_back();
        }
        return *slot;
    };
    auto findType = [&](std::uint32_t city, int type) {
        const std::vector<std::uint32_t>& types = typesOfCity[city];
        return static_cast<std::size_t>(type) < types.size() ? types[static_cast<std::size_t>(type)] : kNone;
    };
    auto typeGroup = [&](std::uint32_t city, int type) {
        std::vector<std::uint32_t>& types = typesOfCity[city];
        if (types.size() <= static_cast<std::size_t>(type)) types.resize(static_cast<std::size_t>(type) + 1, kNone);
        std::uint32_t& slot = types[static_cast<std::size_t>(type)];
        if (slot == kNone) {
            slot = static_cast<std::uint32_t>(typeGroups.size());
            typeGroups.emplace_back();
        }
        return slot;
    };
    // Plain rows (integer cities and missed sales, text types) sum their missed sales here
    // exactly as SQL's TOTAL does; anything else is left to SQL's own grouping below.
    bool plain = true;
    // The storage classes are read here rather than asked of SQL row by row, and the
    // comparisons with numbers made as SQL makes them: a number by its value, a text or a
    // blob above every number, NULL neither above nor below.
    using Type = db::ColumnType;
    auto isNumber = [](Type t) { return t == Type::Integer || t == Type::Real; };
    // The rivals' shipping results held for this pass are read as if written: the units
    // still wanted, and the units delivered added to those sold (as SQL adds them to a
    // number or to NULL; any other value has the results written first, below).
    const bool merging = rivalShipmentsHeld;
    // Without results to write, the pass below writes only what changes: the rivals' offers
    // are rolled over first. With them they are read as rolled (nothing sold, nothing
    // wanted), as the pass writes them.
    if (!merging) rollPendingRivalSales();
    const bool rolling = rivalSalesRollPending;
    const std::vector<RivalShipment>& held = heldRivalShipments;
    std::size_t nextHeld = 0;  // both in offer order
    bool emulated = true;
    // Every offer in id order: handed over while SQL scans the table, in the scan's order, which
    // is the ids' for a table read whole; a scan that is not (SQL may pick its order) is read
    // again, ordered. The row's last column comes first: SQL then reads the record's header
    // in one go, where the columns in their order took it in pieces.
    auto take = [&](const auto& q) {
        const Type cityType = q.type(2), carType = q.type(3), recycledType = q.type(0);
        Type possibleType = q.type(4), soldType = q.type(5);
        std::int64_t possible = q.int64(4), soldUnits = soldType == Type::Integer ? q.int64(5) : 0;
        double possibleReal = possibleType == Type::Real ? q.real(4) : 0,
               soldReal = soldType == Type::Real ? q.real(5) : 0;
        if (rolling && q.int64(6) != 0) {
            possibleType = soldType = Type::Integer;
            possible = soldUnits = 0;
            possibleReal = soldReal = 0;
        }
        if (merging) {
            const std::int64_t index = q.int64(1);
            while (nextHeld < held.size() && held[nextHeld].offer < index) ++nextHeld;
            if (nextHeld < held.size() && held[nextHeld].offer == index) {
                const RivalShipment& r = held[nextHeld];
                possibleType = Type::Integer;
                possible = r.left;
                if (r.served) {
                    if (soldType == Type::Null) soldType = Type::Integer;
                    if (soldType == Type::Integer)
                        emulated = emulated && !__builtin_add_overflow(soldUnits, r.delivered, &soldUnits);
                    else if (soldType == Type::Real)
                        soldReal += static_cast<double>(r.delivered);
                    else
                        emulated = false;
                }
            }
        }
        const bool sold = soldType == Type::Integer ? soldUnits > 0
                          : soldType == Type::Real  ? soldReal > 0
                                                    : soldType != Type::Null;
        const bool missed = possibleType == Type::Integer ? possible > 0 && possible < 100000
                            : possibleType == Type::Real  ? possibleReal > 0 && possibleReal < 100000
                                                          : false;
        Offer& o = offers.emplace_back(Offer{q.int64(1), q.real(0), kNone, kNone, sold, isNumber(recycledType)});
        if (cityType != Type::Integer || carType != Type::Text || possibleType != Type::Integer) plain = false;
        if (cityType != Type::Integer) return;
        o.city = cityGroup(q.integer(2));
        Group& inCity = cityGroups[o.city];
        ++inCity.offers;
        if (missed) inCity.unmet += possible, inCity.missed = true;
        if (carType != Type::Text) return;
        const std::string_view text = q.text(3);
        if (lastType < 0 || text != lastTypeText) {
            lastType = typeIds.try_emplace(std::string(text), static_cast<int>(typeIds.size())).first->second;
            lastTypeText.assign(text);
        }
        o.type = typeGroup(o.city, lastType);
        Group& ofType = typeGroups[o.type];
        ++ofType.offers;
        if (missed) ofType.unmet += possible, ofType.missed = true;
    };
    std::int64_t lastIndex = INT64_MIN;
    bool inOrder = true;
    db::eachRow(*database_,
                "SELECT each_row(RecycledSales, Index_ID, City_ID, CarType, Possible_Sales, Sold_This_Month, "
                "Company_ID != 0) FROM CarDistro",
                {}, [&](const db::RowNumbers& row) {
                    if (!inOrder) return;
                    if (row.int64(1) <= lastIndex) {
                        inOrder = false;
                        return;
                    }
                    lastIndex = row.int64(1);
                    take(row);
                });
    if (!inOrder) {
        offers.clear(), cityGroups.clear(), typeGroups.clear(), tabledCities.clear(), otherCities.clear();
        typesOfCity.clear(), typeIds.clear();
        lastType = -1;
        plain = emulated = true;
        nextHeld = 0;
        for (db::Query q = query("SELECT RecycledSales, Index_ID, City_ID, CarType, Possible_Sales, Sold_This_Month, "
                                 "Company_ID != 0 FROM CarDistro ORDER BY Index_ID");
             q.next();)
            take(q);
    }
    // Rows SQL must group, or a sale this pass cannot add as SQL would: the shipping results
    // are written first and the pass runs on what they left.
    if (merging && (!plain || !emulated)) {
        if (negativeTransportClearPending) clearNegativeTransportCosts();
        rollPendingRivalSales();
        writeHeldRivalShipments();
        computeRecycledSales();
        return;
    }
    // The groups that missed sales, with what they missed: a city's first, then its types'.
    std::vector<std::pair<std::uint32_t, std::int64_t>> cities, types;
    if (plain) {
        for (std::uint32_t g = 0; g < cityGroups.size(); ++g)
            if (cityGroups[g].missed) cities.emplace_back(g, cityGroups[g].unmet);
        for (std::uint32_t g = 0; g < typeGroups.size(); ++g)
            if (typeGroups[g].missed) types.emplace_back(g, typeGroups[g].unmet);
    } else {
        auto& st = *statement_;
        st.Prepare("SELECT City_ID, TOTAL(Possible_Sales) FROM CarDistro WHERE Possible_Sales > 0 AND "
                   "Possible_Sales < 100000 GROUP BY City_ID");
        std::map<int, std::int64_t> grouped;
        while (st.FetchRow()) grouped[st.GetColumnInt(0)] = static_cast<std::int64_t>(st.GetColumnDouble(1));
        st.FreeQuery();
        for (const auto& [city, unmet] : grouped)
            if (const std::uint32_t g = findCity(city); g != kNone) cities.emplace_back(g, unmet);
        st.Prepare("SELECT City_ID, CarType, TOTAL(Possible_Sales) FROM CarDistro WHERE Possible_Sales > 0 AND "
                   "Possible_Sales < 100000 GROUP BY City_ID, CarType");
        while (st.FetchRow()) {
            const auto id = typeIds.find(st.GetColumnString(1));
            if (id == typeIds.end()) continue;
            const std::uint32_t city = findCity(st.GetColumnInt(0));
            if (city == kNone) continue;
            if (const std::uint32_t g = findType(city, id->second); g != kNone)
                types.emplace_back(g, static_cast<std::int64_t>(st.GetColumnDouble(2)));
        }
        st.FreeQuery();
    }
    auto share = [](std::int64_t unmet, std::size_t offersThere) {
        return sixDecimals(unmet * 0.05 / static_cast<double>(offersThere)) + 0.45;
    };
    // An offer that sold takes its city's share (the last listed for it; 0 for none), then
    // adds its type group's shares in the order listed.
    std::vector<double> cityShare(cityGroups.size(), 0);
    for (const auto& [group, unmet] : cities) cityShare[group] = share(unmet, cityGroups[group].offers);
    std::vector<std::vector<double>> typeShares(typeGroups.size());
    for (const auto& [group, unmet] : types) typeShares[group].push_back(share(unmet, typeGroups[group].offers));
    std::vector<std::pair<std::int64_t, double>> changed;  // in offer order
    for (const Offer& o : offers) {
        double value = 0;
        if (o.sold) {
            if (o.city != kNone) value = cityShare[o.city];
            if (o.type != kNone)
                for (double part : typeShares[o.type]) value += part;
        }
        if (!o.oldIsNumber || o.old != value) changed.emplace_back(o.index, value);
    }
    if (merging) {
        writeShipmentsAndRecycledSales(changed);
        return;
    }
    if (negativeTransportClearPending) clearNegativeTransportCosts();
    if (changed.empty()) return;
    db::RowValues values(*database_, [&](std::int64_t offer, int) -> db::RowValue {
        const double* value = findRecycled(changed, offer);
        return value ? db::RowValue(*value) : db::RowValue();
    });
    run("UPDATE CarDistro SET RecycledSales = row_value(Index_ID, 0) WHERE row_value(Index_ID, 0) IS NOT NULL", {});
}

// One pass over the offers for the rivals' shipping results held and the recycled sales:
// the same values the shipping's statement and then the recycled sales' would write.
void GameData::writeShipmentsAndRecycledSales(const std::vector<std::pair<std::int64_t, double>>& recycled) {
    std::vector<RivalShipment> held = std::move(heldRivalShipments);
    heldRivalShipments.clear();
    rivalShipmentsHeld = false;
    if (held.empty() && recycled.empty()) {
        if (negativeTransportClearPending) clearNegativeTransportCosts();
        rollPendingRivalSales();
        return;
    }
    std::int64_t first = INT64_MAX, last = INT64_MIN;
    for (const RivalShipment& r : held) first = std::min(first, r.offer), last = std::max(last, r.offer);
    if (!recycled.empty()) first = std::min(first, recycled.front().first), last = std::max(last, recycled.back().first);
    // SQL asks several values of every row: each offer's entries are found by its place in
    // the span when the span is not much wider than the entries (as a month's are), by its
    // id otherwise. An offer's first shipping result counts.
    struct Entry {
        const RivalShipment* shipment = nullptr;
        const double* recycled = nullptr;
    };
    const bool dense = static_cast<std::uint64_t>(last - first) < 4 * (held.size() + recycled.size()) + 1024;
    std::vector<Entry> byPlace;
    std::unordered_map<std::int64_t, const RivalShipment*> byOffer;
    if (dense) {
        byPlace.resize(static_cast<std::size_t>(last - first) + 1);
        for (const RivalShipment& r : held)
            if (Entry& e = byPlace[static_cast<std::size_t>(r.offer - first)]; !e.shipment) e.shipment = &r;
        for (const auto& [offer, value] : recycled) byPlace[static_cast<std::size_t>(offer - first)].recycled = &value;
    } else {
        byOffer.reserve(held.size());
        for (const RivalShipment& r : held) byOffer.emplace(r.offer, &r);
    }
    auto entry = [&](std::int64_t offer) {
        if (dense) return offer >= first && offer <= last ? byPlace[static_cast<std::size_t>(offer - first)] : Entry{};
        Entry e;
        if (const auto it = byOffer.find(offer); it != byOffer.end()) e.shipment = it->second;
        e.recycled = findRecycled(recycled, offer);
        return e;
    };
    db::RowValues values(*database_, [&](std::int64_t offer, int column) -> db::RowValue {
        const Entry e = entry(offer);
        if (column == 3 || column == 4) {
            if (e.recycled) return column == 3 ? db::RowValue(*e.recycled) : db::RowValue(1);
            if (column == 3) return {};
        }
        if (!e.shipment) return {};
        const RivalShipment& r = *e.shipment;
        switch (column) {
            case 0: return r.left;
            case 1: return r.served ? db::RowValue(r.delivered) : db::RowValue();
            case 2: return r.served ? db::RowValue(r.cost) : db::RowValue();
            default: return 1;
        }
    });
    // A rival's offer not rolled over yet is rolled here, before its results are written:
    // last month's takes the month's, and the results are written over nothing sold and
    // nothing wanted. Every rival's offer is then written; the pass's span is the
    // results', and the offers beyond it are rolled by two ranges of their own.
    const bool rolling = std::exchange(rivalSalesRollPending, false);
    const std::string set =
        rolling ? "sold_location_lastmonth = CASE WHEN Company_ID != 0 THEN Sold_This_Month ELSE "
                  "sold_location_lastmonth END, Possible_Sales = IFNULL(row_value(Index_ID, 0), CASE WHEN Company_ID "
                  "!= 0 THEN 0 ELSE Possible_Sales END), Sold_This_Month = CASE WHEN Company_ID != 0 THEN "
                  "IFNULL(row_value(Index_ID, 1), 0) ELSE IFNULL(IFNULL(Sold_This_Month, 0) + row_value(Index_ID, 1), "
                  "Sold_This_Month) END, "
                : "Possible_Sales = IFNULL(row_value(Index_ID, 0), Possible_Sales), Sold_This_Month = "
                  "IFNULL(IFNULL(Sold_This_Month, 0) + row_value(Index_ID, 1), Sold_This_Month), ";
    const std::string written = rolling ? "(row_value(Index_ID, 4) IS NOT NULL OR Company_ID != 0)"
                                        : "row_value(Index_ID, 4) IS NOT NULL";
    if (rolling) {
        const std::string roll =
            "UPDATE CarDistro SET sold_location_lastmonth = Sold_This_Month, Sold_This_Month = 0, Possible_Sales = 0 "
            "WHERE Company_ID != 0 AND Index_ID ";
        run(roll + "< ?", {first});
        run(roll + "> ?", {last});
    }
    const std::string recycledSales = "RecycledSales = IFNULL(row_value(Index_ID, 3), RecycledSales)";
    const std::string transport = "IFNULL(Transport_Cost + row_value(Index_ID, 2), Transport_Cost)";
    if (negativeTransportClearPending && (!transportRollsWithShipments || !rolling)) clearNegativeTransportCosts();
    if (!transportRollsWithShipments) {
        run("UPDATE CarDistro SET " + set + "Transport_Cost = " + transport + ", " + recycledSales +
                " WHERE Index_ID BETWEEN ? AND ? AND " + written,
            {first, last});
        return;
    }
    // A rival's offer in the span also has its month's transport cost rolled over as
    // makeExpenditures would roll it (kept as last month's, the month's set to 0, when the
    // month's is above 0 or last month's is not 0), from the cost this pass leaves. Last
    // month's is asked first: mostly it is not 0, and SQL then skips the month's lookups.
    if (rolling) {
        // The rivals' offers and the others by statements of their own, so that no column of
        // the tens of thousands of rivals' rows asks whose offer it is: every rival's offer is
        // rolled and written, the others (the player's, found through the company's index)
        // only where their recycled sales change. A cost below 0 still to be cleared is read
        // as 0 by the rivals' statement; the offers it does not write have theirs cleared
        // first, by ranges and the company's index.
        const bool mayLackACompany = offersMayLackACompany(*this);
        const bool clearing = std::exchange(negativeTransportClearPending, false);
        if (clearing) {
            const std::string clear = "UPDATE CarDistro SET Transport_Cost = 0 WHERE Transport_Cost < 0 AND ";
            run(clear + "Index_ID < ?", {first});
            run(clear + "Index_ID > ?", {last});
            run(clear + "Company_ID = 0", {});
            if (mayLackACompany) run(clear + "Company_ID IS NULL", {});
        }
        const std::string cost = clearing ? "(CASE WHEN Transport_Cost < 0 THEN 0 ELSE Transport_Cost END)" : "Transport_Cost";
        const std::string rivalTransport = "IFNULL(" + cost + " + row_value(Index_ID, 2), " + cost + ")";
        const std::string rivalRoll = "(Transport_LASTTURN_Cost != 0 OR " + rivalTransport + " > 0)";
        run("UPDATE CarDistro SET sold_location_lastmonth = Sold_This_Month, Possible_Sales = IFNULL(row_value(Index_ID, "
            "0), 0), Sold_This_Month = IFNULL(row_value(Index_ID, 1), 0), Transport_Cost = CASE WHEN " + rivalRoll +
                " THEN 0 ELSE " + rivalTransport + " END, Transport_LASTTURN_Cost = CASE WHEN " + rivalRoll + " THEN " +
                rivalTransport + " ELSE Transport_LASTTURN_Cost END, " + recycledSales +
                " WHERE Index_ID BETWEEN ? AND ? AND Company_ID != 0",
            {first, last});
        const std::string others =
            "UPDATE CarDistro SET Possible_Sales = IFNULL(row_value(Index_ID, 0), Possible_Sales), Sold_This_Month = "
            "IFNULL(IFNULL(Sold_This_Month, 0) + row_value(Index_ID, 1), Sold_This_Month), Transport_Cost = " +
            transport + ", " + recycledSales + " WHERE Index_ID BETWEEN ? AND ? AND row_value(Index_ID, 4) IS NOT NULL AND ";
        run(others + "Company_ID = 0", {first, last});
        if (mayLackACompany) run(others + "Company_ID IS NULL", {first, last});
        transportRolledOffers = std::make_pair(first, last);
        return;
    }
    const std::string roll = "Company_ID != 0 AND (Transport_LASTTURN_Cost != 0 OR " + transport + " > 0)";
    run("UPDATE CarDistro SET " + set + "Transport_Cost = CASE WHEN " + roll + " THEN 0 ELSE " + transport +
            " END, Transport_LASTTURN_Cost = CASE WHEN " + roll + " THEN " + transport +
            " ELSE Transport_LASTTURN_Cost END, " + recycledSales +
            " WHERE Index_ID BETWEEN ? AND ? AND (" + written + " OR (Company_ID != 0 AND "
            "(Transport_Cost > 0 OR Transport_LASTTURN_Cost != 0)))",
        {first, last});
    transportRolledOffers = std::make_pair(first, last);
}

void GameData::clearNegativeTransportCosts() {
    negativeTransportClearPending = false;
    run("UPDATE CarDistro SET Transport_Cost = 0 WHERE Transport_Cost < 0", {});
}

void GameData::updateAverageMarketPrices() {
    auto& st = *statement_;
    int year = getCurrentYear(true);
    leastBuiltCivilType.clear();
    st.Prepare("SELECT t.CarType FROM CarTypes t JOIN CarInfo c ON c.CarType = t.CarType AND c.Status = 1 "
               "WHERE t.Civil = 1 AND t.Year <= ?1 AND t.Death >= ?1 GROUP BY t.CarType ORDER BY COUNT(*) LIMIT 1");
    st.BindInt(1, year);
    if (st.FetchRow()) leastBuiltCivilType = st.GetColumnString(0);
    st.FreeQuery();

    averageVehiclePrices.clear();
    for (int& price : averageComponentPrices) price = 0;
    st.Prepare("SELECT CarType, CAST(AVG(sellprice) AS INTEGER), CAST(AVG(ForSaleFee) AS INTEGER) FROM CarInfo "
               "WHERE Status = 1 AND sellprice > 0 AND Completion_Time <= 0 GROUP BY CarType");
    while (st.FetchRow()) averageVehiclePrices[st.GetColumnString(0)] = {st.GetColumnInt(1), 0, st.GetColumnInt(2)};
    st.FreeQuery();
    st.Prepare("SELECT CarType, CAST(AVG(RebadgeSellPrice) AS INTEGER) FROM CarInfo WHERE Status = 1 AND "
               "RebadgeSellPrice > 0 AND Completion_Time <= 0 GROUP BY CarType");
    while (st.FetchRow()) {
        auto type = averageVehiclePrices.find(st.GetColumnString(0));
        if (type != averageVehiclePrices.end()) type->second[1] = st.GetColumnInt(1);
    }
    st.FreeQuery();

    struct Kind {
        const char* table;
        const char* price;
    };
    const Kind kinds[] = {{"ChassisInfo", "Unit_Sell_Price"}, {"EngineInfo", "sellcost"}, {"GearboxInfo", "Sell_Price"}};
    for (int k = 0; k < 3; ++k) {
        const std::string table = kinds[k].table, price = kinds[k].price;
        st.Prepare("SELECT CAST(IFNULL(AVG(" + price + "), 0) AS INTEGER), CAST(IFNULL(AVG(ForSaleFee), 0) AS INTEGER) "
                   "FROM " + table + " WHERE Status > 0 AND " + price + " > 0");
        if (st.FetchRow()) {
            averageComponentPrices[k * 3] = st.GetColumnInt(0);
            averageComponentPrices[k * 3 + 1] = st.GetColumnInt(1);
        }
        st.FreeQuery();
        st.Prepare("SELECT CAST(IFNULL(AVG(RebadgeSellPrice), 0) AS INTEGER) FROM " + table +
                   " WHERE Status > 0 AND RebadgeSellPrice > 0");
        if (st.FetchRow()) averageComponentPrices[k * 3 + 2] = st.GetColumnInt(0);
        st.FreeQuery();
    }
}

void GameData::processProjectedProfits() {
    guarded("processProjectedProfits", [&] {
        auto& st = *statement_;
        const int month = getCurrentYear(true) * 12 + getCurrentTurn(true);
        std::vector<int> cars;
        st.Prepare("SELECT Car_ID FROM CarInfo WHERE Company_ID = 0");
        while (st.FetchRow()) cars.push_back(st.GetColumnInt(0));
        st.FreeQuery();
        // A design's rows of the month are found through the month's index (+CarID keeps
        // SQL from taking the design's, which holds every month the design was made).
        for (int car : cars) {
            std::int64_t revenue = 0, costs = 0;
            st.Prepare("SELECT Produced, UnitCost, Cost_FactoryLines, Cost_Labor FROM HistoricalReportPlayerProduction "
                       "WHERE +CarID = ? AND Turn = ?");
            st.BindInt(1, car);
            st.BindInt(2, month);
            while (st.FetchRow())
                costs += st.GetColumnInt64(0) * st.GetColumnInt64(1) + st.GetColumnInt64(2) + st.GetColumnInt64(3);
            st.FreeQuery();
            st.Prepare("SELECT Sales, UnitPrice, Cost_Transport, Cost_Labor, Cost_Branch, VehiclesSoldAtBranch FROM "
                       "HistoricalReportPlayerSales WHERE +CarID = ? AND Turn = ?");
            st.BindInt(1, car);
            st.BindInt(2, month);
            while (st.FetchRow()) {
                revenue += st.GetColumnInt64(0) * st.GetColumnInt64(1);
                costs += st.GetColumnInt64(2);
                std::int64_t labour = st.GetColumnInt64(3), branch = st.GetColumnInt64(4), sold = st.GetColumnInt64(5);
                costs += sold > 0 ? labour / sold + branch / sold : labour + branch;
            }
            st.FreeQuery();
            if (revenue == costs) continue;
            st.Prepare("UPDATE CarInfo SET HistoricalReportsProjectProfits = HistoricalReportsProjectProfits + ? "
                       "WHERE Car_ID = ?");
            st.BindInt64(1, revenue - costs);
            st.BindInt(2, car);
            st.ExecuteAndFree();
        }
    });
}
