// Shipping turns the month's demand into sales: the player's offers are served from
// the player's factory reserves and storage within reach (dearest offers first,
// nearest stock first, transport and import taxes booked); the rivals' offers are
// served from one stock pool per car.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "db/RowValues.h"
#include "data/world/GreatCircle.h"
#include "base/TextConversion.h"

namespace {

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == ',') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

struct ShippingCity {
    double longitude = 0, latitude = 0, taxRate = 0, gas = 0, infrastructure = 0;
    std::string country;
    bool known = false;
};

struct StockSource {
    std::int64_t rowId = 0;
    std::int64_t units = 0;
    bool fromFactory = false;
    bool drawn = false;  // units were taken this month
    std::int32_t cityId = 0;
    float longitude = 0, latitude = 0;
    std::int32_t distance = 0;
};

// Cities by City_ID; an id without a row reads as an unknown city at (0, 0).
std::vector<ShippingCity> readShippingCities(db::SQLiteStatement& st) {
    std::vector<ShippingCity> cities;
    st.Prepare("SELECT City_ID, Cords_LONG, Cords_LAT, City_TAX, City_COUNTRY, City_GAS, City_INF FROM CitiesInfo "
               "ORDER BY City_ID ASC");
    while (st.FetchRow()) {
        int id = st.GetColumnInt(0);
        if (id < 0 || id > 1000000) continue;
        if (static_cast<int>(cities.size()) <= id) cities.resize(id + 1);
        cities[id] = ShippingCity{st.GetColumnDouble(1), st.GetColumnDouble(2), st.GetColumnDouble(3),
                                  st.GetColumnDouble(5), st.GetColumnDouble(6), st.GetColumnString(4), true};
    }
    st.FreeQuery();
    return cities;
}

const ShippingCity& cityAt(const std::vector<ShippingCity>& cities, int id) {
    static const ShippingCity unknown;
    return id >= 0 && id < static_cast<int>(cities.size()) ? cities[id] : unknown;
}

int wholeKm(double km) { return std::isfinite(km) ? static_cast<int>(km) : 0; }

// What the player's shipping did to one offer: its month's units, the units still wanted,
// the import taxes and the carriage added to its transport cost.
struct PlayerShipment {
    std::int64_t offer = 0;
    std::int64_t delivered = 0, left = 0, taxes = 0, carriage = 0;
};

// A long run of consecutive offer ids is written by one statement over the run, its values
// looked up in memory by the offer's id, and the offers between such runs by a statement
// each, all in id order (an offer the list names twice in the order it was served, the later
// write over the earlier). Without a long run, or where a figure is beyond what a save keeps
// (its bound write refuses it), every offer is written by a statement of its own in the
// order it was served.
void writePlayerShipments(db::SQLiteDatabase& database, const std::vector<PlayerShipment>& results) {
    db::Query one(database, "UPDATE CarDistro SET Sold_This_Month = ?1, Possible_Sales = ?2, Import_Taxes = ?3, "
                            "Transport_Cost = Transport_Cost + ?4 WHERE Index_ID = ?5", {0, 0, 0, 0, 0});
    auto writeOne = [&](const PlayerShipment& r) {
        one.rebind({r.delivered, r.left, r.taxes, r.carriage, r.offer});
        one.run();
    };
    std::vector<const PlayerShipment*> byOffer;
    byOffer.reserve(results.size());
    for (const PlayerShipment& r : results) byOffer.push_back(&r);
    std::stable_sort(byOffer.begin(), byOffer.end(),
                     [](const auto* a, const auto* b) { return a->offer < b->offer; });
    // Shorter runs keep a statement per offer: one over the run would cost more than it spares.
    constexpr std::size_t kLongRun = 64;
    std::vector<std::pair<std::size_t, std::size_t>> runs;  // [first, end) in byOffer
    const double limit = database.writtenNumberLimit();
    const bool kept = std::all_of(results.begin(), results.end(), [&](const PlayerShipment& r) {
        for (std::int64_t v : {r.delivered, r.left, r.taxes, r.carriage})
            if (std::fabs(static_cast<double>(v)) > limit) return false;
        return true;
    });
    for (std::size_t i = 0; kept && i < byOffer.size();) {
        std::size_t j = i + 1;
        while (j < byOffer.size() && byOffer[j]->offer == byOffer[j - 1]->offer + 1) ++j;
        if (j - i >= kLongRun) runs.emplace_back(i, j);
        i = j;
    }
    if (runs.empty()) {
        for (const PlayerShipment& r : results) writeOne(r);
        return;
    }
    std::size_t runFirst = 0, runEnd = 0;  // the run being written
    db::RowValues held(database, [&](std::int64_t offer, int column) -> db::RowValue {
        const std::int64_t at = offer - byOffer[runFirst]->offer;
        if (at < 0 || at >= static_cast<std::int64_t>(runEnd - runFirst)) return {};
        const PlayerShipment& r = *byOffer[runFirst + static_cast<std::size_t>(at)];
        switch (column) {
            case 0: return r.delivered;
            case 1: return r.left;
            case 2: return r.taxes;
            default: return r.carriage;
        }
    });
    // The row's last column is read first, so that SQLite reads the record's header in one go.
    db::Query whole(database,
                    "UPDATE CarDistro SET Sold_This_Month = row_value(Index_ID, 0), Possible_Sales = "
                    "row_value(Index_ID, 1), Import_Taxes = row_value(Index_ID, 2), Transport_Cost = "
                    "row_added(Index_ID, 3, Transport_Cost, NULL) WHERE Index_ID BETWEEN ?1 AND ?2 AND "
                    "RecycledSales IS RecycledSales",
                    {0, 0});
    std::size_t next = 0;  // the first offer not yet written
    for (const auto& [first, end] : runs) {
        for (; next < first; ++next) writeOne(*byOffer[next]);
        runFirst = first;
        runEnd = end;
        whole.rebind({byOffer[first]->offer, byOffer[end - 1]->offer});
        whole.run();
        next = end;
    }
    for (; next < byOffer.size(); ++next) writeOne(*byOffer[next]);
}

}  // namespace

void GameData::getCarsToBeShipped(std::vector<CarDistroItem>& list) {
    guarded("Retrieveing cars to be shipped..", [&] {
        auto& st = *statement_;
        std::vector<ShippingCity> cities = readShippingCities(st);
        size_t first = list.size();
        st.Prepare("SELECT Company_ID, City_ID, Branch_ID, Car_ID, Index_ID, MaxDistance, SellPrice, DistrictLock, "
                   "DistrictCityList FROM CarDistro WHERE Company_ID = 0");
        while (st.FetchRow()) {
            auto demand = playerOfferSales.find(st.GetColumnInt(4));
            if (demand == playerOfferSales.end() || demand->second.units == 0) continue;
            CarDistroItem item;
            item.companyId = st.GetColumnInt(0);
            item.cityId = st.GetColumnInt(1);
            item.branchId = st.GetColumnInt(2);
            item.carId = st.GetColumnInt(3);
            item.units = static_cast<std::int32_t>(std::min<std::int64_t>(demand->second.units, INT32_MAX));
            item.indexId = st.GetColumnInt(4);
            item.maxDistance = st.GetColumnInt(5);
            item.sellPrice = st.GetColumnInt(6);
            item.districtLock = st.GetColumnInt(7);
            if (item.districtLock == 1) item.districtCities = splitCommas(st.GetColumnString(8));
            list.push_back(std::move(item));
        }
        st.FreeQuery();
        // Cities holding stock of each car, factory reserves and storage alike.
        std::unordered_map<int, std::vector<int>> stockCities;
        for (const char* sql : {"SELECT Car_ID, City_ID FROM CarManufactor WHERE Reserve > 0",
                                "SELECT CarID, CityID FROM ReserveStorage WHERE Amount > 0"})
            for (db::Query q = query(sql); q.next();) stockCities[q.integer(0)].push_back(q.integer(1));
        for (size_t i = first; i < list.size(); ++i) {
            CarDistroItem& item = list[i];
            const ShippingCity& to = cityAt(cities, item.cityId);
            int nearest = 10000000;
            auto stock = stockCities.find(item.carId);
            if (stock != stockCities.end())
                for (int city : stock->second) {
                    const ShippingCity& from = cityAt(cities, city);
                    int d = wholeKm(greatCircleDistance(to.latitude, to.longitude, from.latitude, from.longitude));
                    nearest = std::min(nearest, d);
                }
            item.nearestStock = nearest;
        }
        std::sort(list.begin() + first, list.end(), [](const CarDistroItem& a, const CarDistroItem& b) {
            if (a.sellPrice != b.sellPrice) return a.sellPrice > b.sellPrice;
            return a.nearestStock < b.nearestStock;
        });
    });
}

void GameData::shipCarsToBranches(std::vector<CarDistroItem>& list) {
    monthStep("Retrieveing cars to be shipped to branches..", [&] {
        auto& st = *statement_;
        std::vector<ShippingCity> cities = readShippingCities(st);
        std::unordered_map<int, std::vector<StockSource>> stock;
        auto readSources = [&](const std::string& sql, bool factory) {
            st.Prepare(sql);
            while (st.FetchRow()) {
                StockSource s;
                s.rowId = st.GetColumnInt64(0);
                s.units = st.GetColumnInt64(1);
                s.cityId = st.GetColumnInt(2);
                s.fromFactory = factory;
                const ShippingCity& c = cityAt(cities, s.cityId);
                s.longitude = static_cast<float>(c.longitude);
                s.latitude = static_cast<float>(c.latitude);
                stock[st.GetColumnInt(3)].push_back(s);
            }
            st.FreeQuery();
        };
        readSources("SELECT Index_ID, Reserve, City_ID, Car_ID FROM CarManufactor WHERE Company_ID = 0 AND Reserve > 0",
                    true);
        readSources("SELECT indexID, Amount, CityID, CarID FROM ReserveStorage WHERE CompanyID = 0 AND Amount > 0",
                    false);

        // The month's settings are read once; every write goes through one prepared statement.
        // The player's transport cost is summed per company and booked once, an offer's results
        // and its carriage are written together after all offers are served, and each stock row
        // drawn on is written once with what is left in it after the month.
        double gasPrice = 1.0;
        if (auto v = readGameInfoValue("Current_GlobalGasPrice", true)) gasPrice = v->real;
        db::Query rebadgeWrite =
            query("UPDATE CarInfo SET RebadgeBuyInventory = ?1 WHERE Car_ID = ?2 AND RebadgeBuyInventory > 0", {0, 0});
        std::vector<PlayerShipment> results;
        results.reserve(list.size());
        std::map<int, std::int64_t> companyTransport;
        std::vector<const StockSource*> drawn;
        for (CarDistroItem& item : list) {
            if (item.districtLock == 1 && item.districtCities.empty()) continue;
            const ShippingCity& to = cityAt(cities, item.cityId);
            std::int32_t delivered = 0;
            float taxes = 0;
            std::int64_t carriage = 0;
            // Import tax of n units from a source city, by the case's threshold and fixed rate.
            auto chargeImportTax = [&](const ShippingCity& from, std::int64_t n, float threshold, float fixed) {
                if (!this->importTax || from.country == to.country) return;
                float diff = static_cast<float>(to.taxRate - from.taxRate);
                float rate = diff >= threshold ? diff * 0.5f : fixed;
                taxes = std::trunc(static_cast<float>(item.sellPrice) * rate * static_cast<float>(n) + taxes);
            };
            auto sources = stock.find(item.carId);
            std::vector<StockSource*> candidates;
            if (sources != stock.end()) {
                for (StockSource& s : sources->second) {
                    if (s.units <= 0) continue;
                    s.distance = wholeKm(greatCircleDistance(to.latitude, to.longitude, s.latitude, s.longitude));
                    if (s.distance <= item.maxDistance) candidates.push_back(&s);
                }
                // Nearest first; at equal distance factory reserves before storage, each in read order.
                std::stable_sort(candidates.begin(), candidates.end(), [](const StockSource* a, const StockSource* b) {
                    if (a->distance != b->distance) return a->distance < b->distance;
                    return a->fromFactory && !b->fromFactory;
                });
            }
            for (StockSource* s : candidates) {
                if (item.units <= 0) break;
                if (item.districtLock == 1 &&
                    std::find(item.districtCities.begin(), item.districtCities.end(), intToString(s->cityId)) ==
                        item.districtCities.end())
                    continue;
                const ShippingCity& from = cityAt(cities, s->cityId);
                std::int64_t moved;
                if (s->units >= item.units) {
                    moved = item.units;
                    chargeImportTax(from, moved, 0.16f, 0.08f);
                } else {
                    moved = s->units;
                    chargeImportTax(from, moved, 0.05f, 0.02f);
                }
                delivered += static_cast<std::int32_t>(moved);
                s->units -= moved;
                item.units -= static_cast<std::int32_t>(moved);
                if (!s->drawn) drawn.push_back(s);
                s->drawn = true;
                // The inventory condition reads the value the previous draw wrote, so it is
                // written at each draw.
                if (!s->fromFactory) {
                    rebadgeWrite.rebind({s->units, item.carId});
                    rebadgeWrite.run();
                }
                std::int64_t cost = transportCost(gasPrice, s->distance, moved, to.gas, to.infrastructure, from.gas,
                                                  from.infrastructure);
                carriage += cost;
                companyTransport[item.companyId] += cost;
            }
            results.push_back({item.indexId, delivered, item.units, static_cast<std::int64_t>(taxes), carriage});
        }
        writePlayerShipments(*database_, results);
        db::Query reserveWrite = query("UPDATE CarManufactor SET Reserve = ?1 WHERE Index_ID = ?2", {0, 0});
        db::Query storageWrite = query("UPDATE ReserveStorage SET Amount = ?1 WHERE indexID = ?2", {0, 0});
        for (const StockSource* s : drawn) {
            db::Query& write = s->fromFactory ? reserveWrite : storageWrite;
            write.rebind({s->units, s->rowId});
            write.run();
        }
        for (const auto& [company, cost] : companyTransport)
            run("UPDATE CompanyList SET COST_TURN_TRANSPORT = COST_TURN_TRANSPORT + ? WHERE ID = ?", {cost, company});
    });
}

namespace {

// Offer results by offer id: a dense table over the ids' span when they are close together.
class ShipmentIndex {
public:
    explicit ShipmentIndex(const std::vector<RivalShipment>& results) {
        if (results.empty()) return;
        first_ = last_ = results.front().offer;
        for (const auto& r : results) first_ = std::min(first_, r.offer), last_ = std::max(last_, r.offer);
        dense_ = static_cast<std::uint64_t>(last_ - first_) < 4 * results.size() + 1024;
        if (dense_) byOffer_.assign(static_cast<std::size_t>(last_ - first_ + 1), nullptr);
        for (const auto& r : results) {
            if (dense_) byOffer_[static_cast<std::size_t>(r.offer - first_)] = &r;
            else sparse_[r.offer] = &r;
        }
    }
    const RivalShipment* find(std::int64_t offer) const {
        if (dense_) return offer >= first_ && offer <= last_ ? byOffer_[static_cast<std::size_t>(offer - first_)] : nullptr;
        auto it = sparse_.find(offer);
        return it == sparse_.end() ? nullptr : it->second;
    }
    std::int64_t first() const { return first_; }
    std::int64_t last() const { return last_; }

private:
    std::int64_t first_ = 0, last_ = -1;
    bool dense_ = false;
    std::vector<const RivalShipment*> byOffer_;
    std::unordered_map<std::int64_t, const RivalShipment*> sparse_;
};

}  // namespace

// Every offer's result is written by statements over ranges of the table, its values looked
// up in memory by the offer's id: the units wanted and not delivered for every offer, the
// units delivered and their cost only for an offer served (nothing, NULL, otherwise). A long
// run of offers that all have results is written without asking row by row whether a row
// has one; the offers between such runs are written by a range that asks. An offer not
// served whose units wanted are those it holds already is left unwritten: its row would be
// rewritten as it is, and most of a month's unserved offers want what they wanted before.
// Within a long run, a long stretch of offers all served or all not served is written by a
// statement for its kind: the served are written without the question whether they change
// (they always do), the others only in their units wanted (their sales and cost stay).
void GameData::writeHeldRivalShipments() {
    rollPendingRivalSales();  // the results are written over the month's rolled sales
    std::vector<RivalShipment> results = std::move(heldRivalShipments);
    heldRivalShipments.clear();
    rivalShipmentsHeld = false;
    if (results.empty()) return;
    const ShipmentIndex index(results);
    db::RowValues shipped(*database_, [&](std::int64_t offer, int column) -> db::RowValue {
        const RivalShipment* r = index.find(offer);
        if (!r) return {};
        switch (column) {
            case 0: return r->left;
            case 1: return r->served ? db::RowValue(r->delivered) : db::RowValue();
            case 2: return r->served ? db::RowValue(r->cost) : db::RowValue();
            // What the row must differ in to be written: the units wanted of an offer not
            // served; nothing (NULL) for an offer served, which is always written.
            default: return r->served ? db::RowValue() : db::RowValue(r->left);
        }
    });
    std::vector<std::int64_t> offers;
    offers.reserve(results.size());
    for (const RivalShipment& r : results) offers.push_back(r.offer);
    // The shipping hands its results over in offer order; a sort would only confirm it.
    if (!std::is_sorted(offers.begin(), offers.end())) std::sort(offers.begin(), offers.end());
    offers.erase(std::unique(offers.begin(), offers.end()), offers.end());
    // The sums are made by row_added, the test for a row to be written by row_differs, each in
    // one call where the SQL they stand for took several (RowValues.h). The row's last column
    // is read first: SQLite then reads the record's header in one go, where the columns the
    // SET reads in their order took it in pieces.
    const std::string wanted = "UPDATE CarDistro SET Possible_Sales = row_value(Index_ID, 0)";
    const std::string set = wanted + ", Sold_This_Month = row_added(Index_ID, 1, Sold_This_Month, 0), "
                                     "Transport_Cost = row_added(Index_ID, 2, Transport_Cost, NULL)";
    const std::string range = " WHERE Index_ID BETWEEN ?1 AND ?2 AND RecycledSales IS RecycledSales";
    const std::string changing = " AND row_differs(Index_ID, 3, Possible_Sales)";
    // Each statement is prepared when first needed.
    std::optional<db::Query> whole, asking, served, unserved;
    auto write = [&](std::optional<db::Query>& statement, const std::string& sql, std::int64_t first,
                     std::int64_t last) {
        if (!statement) statement.emplace(query(sql, {first, last}));
        else statement->rebind({first, last});
        statement->run();
    };
    // Shorter runs are left to the asking range, shorter stretches to their run's statement: a
    // statement of their own would cost more than the work it spares their rows.
    constexpr std::size_t kLongRun = 64, kLongStretch = 64;
    auto servedAt = [&](std::size_t i) { return index.find(offers[i])->served; };
    // A long run [begin, end): a stretch that is long, or alone between long ones, by the
    // statement of its kind; stretches of both kinds that are short together by the run's.
    auto writeRun = [&](std::size_t begin, std::size_t end) {
        std::vector<std::pair<std::size_t, std::size_t>> stretches;
        for (std::size_t i = begin; i < end;) {
            std::size_t j = i + 1;
            while (j < end && servedAt(j) == servedAt(i)) ++j;
            stretches.emplace_back(i, j);
            i = j;
        }
        auto isShort = [&](std::size_t k) { return stretches[k].second - stretches[k].first < kLongStretch; };
        for (std::size_t k = 0; k < stretches.size();) {
            std::size_t m = k + 1;
            if (isShort(k))
                while (m < stretches.size() && isShort(m)) ++m;
            const std::int64_t first = offers[stretches[k].first], last = offers[stretches[m - 1].second - 1];
            if (m > k + 1) write(whole, set + range + changing, first, last);
            else if (servedAt(stretches[k].first)) write(served, set + range, first, last);
            else write(unserved, wanted + range + changing, first, last);
            k = m;
        }
    };
    std::size_t scattered = 0;  // the first offer not yet written
    auto writeScattered = [&](std::size_t end) {
        if (scattered < end)
            write(asking, set + range + " AND row_value(Index_ID, 0) IS NOT NULL" + changing, offers[scattered],
                  offers[end - 1]);
    };
    for (std::size_t i = 0; i < offers.size();) {
        std::size_t j = i + 1;
        while (j < offers.size() && offers[j] == offers[j - 1] + 1) ++j;
        if (j - i >= kLongRun) {
            writeScattered(i);
            writeRun(i, j);
            scattered = j;
        }
        i = j;
    }
    writeScattered(offers.size());
}

void GameData::aiProcessShipping() {
    struct RivalStockPool {
        std::int32_t units = 0, line = 0, storageRow = 0, companyId = 0, carId = 0;
    };
    const bool ok = monthStep("ai process shipping..", [&] {
        auto& st = *statement_;
        std::unordered_map<int, RivalStockPool> pools;
        st.Prepare("SELECT TOTAL(Reserve), Car_ID, Index_ID, Company_ID, Car_ID FROM CarManufactor WHERE Company_ID  > 0 "
                   "GROUP BY Car_ID ;");
        while (st.FetchRow()) {
            auto [pool, fresh] = pools.try_emplace(st.GetColumnInt(1));
            pool->second.units += static_cast<std::int32_t>(st.GetColumnInt64(0));
            pool->second.line = st.GetColumnInt(2);
            pool->second.storageRow = 0;
            pool->second.companyId = st.GetColumnInt(3);
            pool->second.carId = st.GetColumnInt(1);
            (void)fresh;
        }
        st.FreeQuery();
        st.Prepare("SELECT TOTAL(Amount), CarID, indexID,CompanyID FROM ReserveStorage WHERE CompanyID  > 0 GROUP BY "
                   "CarID ;");
        while (st.FetchRow()) {
            auto [pool, fresh] = pools.try_emplace(st.GetColumnInt(1));
            std::int32_t units = static_cast<std::int32_t>(st.GetColumnInt64(0));
            pool->second.units = fresh ? units : pool->second.units + units;
            pool->second.line = 0;
            pool->second.storageRow = st.GetColumnInt(2);
            pool->second.companyId = st.GetColumnInt(3);
            pool->second.carId = st.GetColumnInt(1);
        }
        st.FreeQuery();

        float rate = 22.0f * yearFactor(1.035f);
        // A cost is the written form of the float (six decimals) read back as SQLite reads a
        // number, so the sums below are the ones the per-offer writes used to make.
        std::unordered_map<std::int64_t, double> costOf;
        auto costFor = [&](std::int64_t delivered) {
            auto [it, fresh] = costOf.try_emplace(delivered, 0.0);
            if (fresh)
                it->second = readReal("SELECT CAST(? AS REAL)",
                                      {floatToString(rate * static_cast<float>(delivered))}, 0.0);
            return it->second;
        };
        // Each company's cost, summed in offer order from its current value, is written once.
        std::map<int, double> companyCost;
        auto addCompanyCost = [&](int company, double cost) {
            auto it = companyCost.find(company);
            if (it == companyCost.end()) {
                db::Query q = query("SELECT COST_TURN_TRANSPORT FROM CompanyList WHERE ID = ?", {company});
                if (!q.next()) return;  // no such company: nothing is booked
                it = companyCost.emplace(company, q.real(0)).first;
            }
            it->second = it->second + cost;
        };
        // The pools are drawn in offer order; the results are written afterwards in row order,
        // which keeps the table's pages in cache instead of jumping across it per offer.
        std::vector<RivalShipment> results;
        results.reserve(rivalOfferSales.size());
        for (const auto& [offer, sales] : rivalOfferSales) {
            auto pool = pools.find(sales.carId);
            std::int64_t wanted = sales.units;
            if (pool == pools.end() || pool->second.units <= 0) {
                results.push_back({offer, false, 0, wanted, 0.0});
                continue;
            }
            if (wanted <= 0) continue;
            std::int64_t delivered = std::min<std::int64_t>(wanted, pool->second.units);
            double cost = costFor(delivered);
            results.push_back({offer, true, delivered, wanted - delivered, cost});
            addCompanyCost(pool->second.companyId, cost);
            pool->second.units -= static_cast<std::int32_t>(delivered);
        }
        heldRivalShipments = std::move(results);
        rivalShipmentsHeld = true;
        if (!shipmentsAwaitRecycledSales) writeHeldRivalShipments();
        for (const auto& [company, cost] : companyCost)
            run("UPDATE CompanyList SET COST_TURN_TRANSPORT = ? WHERE ID = ?", {cost, company});
        // Each pool kept on a production line is written with the statement that empties the
        // rivals' other lines, so that its row is rewritten once. A pool whose line that
        // statement did not pass over, or whose units are beyond what a save keeps (its bound
        // write refuses them), is written by itself as before.
        std::unordered_map<std::int64_t, std::pair<std::int32_t, bool>> onLine;  // line: units, written
        const double limit = database_->writtenNumberLimit();
        for (const auto& [car, pool] : pools)
            if (pool.line > 0 && std::fabs(static_cast<double>(pool.units)) <= limit)
                onLine[pool.line] = {pool.units, false};
        {
            db::RowValues kept(*database_, [&](std::int64_t line, int) -> db::RowValue {
                auto it = onLine.find(line);
                if (it == onLine.end()) return {};
                it->second.second = true;
                return it->second.first;
            });
            exec("UPDATE CarManufactor SET Reserve = IFNULL(row_value(Index_ID, 0), 0) WHERE Company_ID  > 0 ;");
        }
        exec("UPDATE ReserveStorage SET Amount = 0 WHERE CompanyID  > 0 ;");
        db::Query lineWrite = query("UPDATE CarManufactor SET Reserve = ?1 WHERE Index_ID = ?2", {0, 0});
        db::Query storageWrite = query("UPDATE ReserveStorage SET Amount = ?1 WHERE indexID = ?2", {0, 0});
        db::Query rebadgeWrite =
            query("UPDATE CarInfo SET RebadgeBuyInventory = ?1 WHERE Car_ID = ?2 AND RebadgeBuyInventory > 0", {0, 0});
        for (const auto& [car, pool] : pools) {
            if (pool.line > 0) {
                if (auto it = onLine.find(pool.line); it != onLine.end() && it->second.second) continue;
                lineWrite.rebind({pool.units, pool.line});
                lineWrite.run();
            } else {
                storageWrite.rebind({pool.units, pool.storageRow});
                storageWrite.run();
                rebadgeWrite.rebind({pool.units, car});
                rebadgeWrite.run();
            }
        }
        exec("DELETE FROM ReserveStorage WHERE  Amount = 0 ;");
    });
    // A run that failed was rolled back: nothing of it is left to write.
    if (!ok) {
        heldRivalShipments.clear();
        rivalShipmentsHeld = false;
    }
}
