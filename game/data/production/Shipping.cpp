// Shipping turns the month's demand into sales: the player's offers are served from
// the player's factory reserves and storage within reach (dearest offers first,
// nearest stock first, transport and import taxes booked); the rivals' offers are
// served from one stock pool per car.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/Log.h"
#include "data/core/GameData.h"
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
    double longitude = 0, latitude = 0, taxRate = 0;
    std::string country;
    bool known = false;
};

struct StockSource {
    std::int64_t rowId = 0;
    std::int64_t units = 0;
    bool fromFactory = false;
    std::int32_t cityId = 0;
    float longitude = 0, latitude = 0;
    std::int32_t distance = 0;
};

// Cities by City_ID; an id without a row reads as an unknown city at (0, 0).
std::vector<ShippingCity> readShippingCities(db::SQLiteStatement& st) {
    std::vector<ShippingCity> cities;
    st.Prepare("SELECT City_ID, Cords_LONG, Cords_LAT, City_TAX, City_COUNTRY FROM CitiesInfo ORDER BY City_ID ASC");
    while (st.FetchRow()) {
        int id = st.GetColumnInt(0);
        if (id < 0 || id > 1000000) continue;
        if (static_cast<int>(cities.size()) <= id) cities.resize(id + 1);
        cities[id] = ShippingCity{st.GetColumnDouble(1), st.GetColumnDouble(2), st.GetColumnDouble(3),
                                  st.GetColumnString(4), true};
    }
    st.FreeQuery();
    return cities;
}

const ShippingCity& cityAt(const std::vector<ShippingCity>& cities, int id) {
    static const ShippingCity unknown;
    return id >= 0 && id < static_cast<int>(cities.size()) ? cities[id] : unknown;
}

int wholeKm(double km) { return std::isfinite(km) ? static_cast<int>(km) : 0; }

}  // namespace

void GameData::getCarsToBeShipped(std::vector<CarDistroItem>& list) {
    guarded("Retrieveing cars to be shipped...", [&] {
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
        for (size_t i = first; i < list.size(); ++i) {
            CarDistroItem& item = list[i];
            const ShippingCity& to = cityAt(cities, item.cityId);
            int nearest = 10000000;
            std::string car = intToString(item.carId);
            const char* queries[] = {"SELECT City_ID FROM CarManufactor WHERE Reserve > 0 AND Car_ID = ",
                                     "SELECT CityID FROM ReserveStorage WHERE Amount > 0 AND CarID = "};
            for (const char* q : queries) {
                st.Prepare(q + car);
                while (st.FetchRow()) {
                    const ShippingCity& from = cityAt(cities, st.GetColumnInt(0));
                    int d = wholeKm(greatCircleDistance(to.latitude, to.longitude, from.latitude, from.longitude));
                    nearest = std::min(nearest, d);
                }
                st.FreeQuery();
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
    monthStep("Retrieveing cars to be shipped to branches...", [&] {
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

        for (CarDistroItem& item : list) {
            if (item.districtLock == 1 && item.districtCities.empty()) continue;
            const ShippingCity& to = cityAt(cities, item.cityId);
            std::int32_t delivered = 0;
            float taxes = 0;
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
                if (s->fromFactory) {
                    exec("UPDATE CarManufactor SET Reserve = " + longLongToString(s->units) +
                         " WHERE Index_ID =" + longLongToString(s->rowId));
                } else {
                    exec("UPDATE ReserveStorage SET Amount = " + longLongToString(s->units) +
                         " WHERE indexID =" + longLongToString(s->rowId));
                    exec("UPDATE CarInfo SET RebadgeBuyInventory = " + longLongToString(s->units) +
                         " WHERE Car_ID = " + intToString(item.carId) + " AND RebadgeBuyInventory > 0 ;");
                }
                transportCars(item.companyId, item.indexId, s->distance, moved, item.cityId, s->cityId);
            }
            exec("UPDATE CarDistro SET Sold_This_Month = " + intToString(delivered) + " ,  Possible_Sales = " +
                 intToString(item.units) + ", Import_Taxes = " + longLongToString(static_cast<std::int64_t>(taxes)) +
                 " WHERE Index_ID =" + intToString(item.indexId));
        }
    });
}

void GameData::aiProcessShipping() {
    struct RivalStockPool {
        std::int32_t units = 0, line = 0, storageRow = 0, companyId = 0, carId = 0;
    };
    monthStep("ai process shipping...", [&] {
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
        std::vector<std::string> queue;
        for (const auto& [offer, sales] : rivalOfferSales) {
            std::string where = " WHERE Index_ID =" + intToString(offer);
            auto pool = pools.find(sales.carId);
            std::int64_t wanted = sales.units;
            if (pool == pools.end() || pool->second.units <= 0) {
                queue.push_back("UPDATE CarDistro SET Possible_Sales = " + longLongToString(wanted) + where);
                continue;
            }
            if (wanted <= 0) continue;
            std::int64_t delivered = std::min<std::int64_t>(wanted, pool->second.units);
            std::int64_t left = wanted - delivered;
            std::string cost = floatToString(rate * static_cast<float>(delivered));
            queue.push_back("UPDATE CarDistro SET Sold_This_Month = (IFNULL(Sold_This_Month, 0)  + " +
                            longLongToString(delivered) + "), Possible_Sales = " + longLongToString(left) +
                            ", Transport_Cost = (Transport_Cost + " + cost + ")" + where);
            exec("UPDATE CompanyList SET COST_TURN_TRANSPORT =  (COST_TURN_TRANSPORT + " + cost + ")  WHERE ID=" +
                 intToString(pool->second.companyId));
            pool->second.units -= static_cast<std::int32_t>(delivered);
        }
        exec("UPDATE CarManufactor SET Reserve = 0 WHERE Company_ID  > 0 ;");
        exec("UPDATE ReserveStorage SET Amount = 0 WHERE CompanyID  > 0 ;");
        for (const auto& [car, pool] : pools) {
            if (pool.line > 0) {
                exec("UPDATE CarManufactor SET Reserve = " + intToString(pool.units) + " WHERE Index_ID = " +
                     intToString(pool.line));
            } else {
                exec("UPDATE ReserveStorage SET Amount = " + intToString(pool.units) + " WHERE indexID = " +
                     intToString(pool.storageRow));
                exec("UPDATE CarInfo SET RebadgeBuyInventory = " + intToString(pool.units) + " WHERE Car_ID = " +
                     intToString(car) + " AND RebadgeBuyInventory > 0 ;");
            }
        }
        exec("DELETE FROM ReserveStorage WHERE  Amount = 0 ;");
        // The whole step already runs as one unit, so the offers' writes need no transaction of their own.
        for (const std::string& sql : queue) exec(sql);
    });
}
