// The month's income of every active company: vehicle sales, contract deliveries,
// royalties on licensed designs, munitions, dividends, merchandise, racing and
// interest; plus the designs' sales and licensing counters. One unit: a database
// error leaves every company as it was.
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>

#include "data/core/GameData.h"
#include "base/TextConversion.h"
#include "db/EachRow.h"

namespace {

struct CompanyRevenue {
    std::int64_t sales = 0, chassis = 0, engine = 0, gearbox = 0, design = 0, civil = 0, military = 0, dividends = 0,
                 munitions = 0;
    std::int32_t image = 0, racingImage = 0, marketingWeight = 0, branchCount = 0;
    std::int64_t merchandise = 0;
    std::int32_t racing = 0;
    std::int64_t otherContracts = 0;
};

// A licensed component kind: its table and id column, and which income it feeds.
struct RoyaltyKind {
    const char* table;
    const char* idColumn;
    std::int64_t CompanyRevenue::*income;
};

// A design's month at one company's offers, as whole numbers.
struct DesignSales {
    std::int64_t units = 0, takings = 0;
};

// A sum's whole part as SQL reads a real as an integer (clamped at the ends of the range);
// false for a sum that is not a number.
bool wholePart(double sum, std::int64_t& out) {
    if (std::isnan(sum)) return false;
    if (sum <= static_cast<double>(INT64_MIN)) out = INT64_MIN;
    else if (sum >= static_cast<double>(INT64_MAX)) out = INT64_MAX;
    else out = static_cast<std::int64_t>(sum);
    return true;
}

// The offers' units sold and takings by design and company, as SQL's TOTALs grouped by
// design and company make them, from one scan in place of a sort of every offer. SQL's
// sort keeps rows of equal keys in the order it was handed them, by design and then in
// rowid order, so each group's values are added in rowid order: the order of this scan.
// TOTAL adds each value as a real in turn, an integer as its real. False (nothing
// decided) where a row is not plain: a design or company that is not an integer, or a
// figure that is neither a number nor NULL.
bool offerSalesByDesign(db::SQLiteDatabase& database, std::map<std::pair<std::int64_t, std::int64_t>, DesignSales>& out) {
    // From 3.43 on, SQLite's TOTAL compensates its sums' rounding: SQL sums them there.
    if (sqlite3_libversion_number() >= 3043000) return false;
    struct Sums {
        double units = 0, takings = 0;
    };
    std::map<std::pair<std::int64_t, std::int64_t>, Sums> sums;
    // The offers come in runs of one design and company: the run's group is kept at hand.
    std::pair<std::int64_t, std::int64_t> runKey;
    Sums* run = nullptr;
    bool plain = true;
    using Type = db::ColumnType;
    // The units come first: SQL then reads the record's header in one go, where the columns
    // in their order took it in pieces.
    db::eachRow(database, "SELECT each_row(Sold_This_Month, Sold_This_Month * SellPrice, Car_ID, Company_ID) FROM CarDistro",
                {}, [&](const db::RowNumbers& row) {
                    if (!plain) return;
                    const Type unitsType = row.type(0), takingsType = row.type(1);
                    if (row.type(2) != Type::Integer || row.type(3) != Type::Integer ||
                        (unitsType != Type::Integer && unitsType != Type::Real && unitsType != Type::Null) ||
                        (takingsType != Type::Integer && takingsType != Type::Real && takingsType != Type::Null)) {
                        plain = false;
                        return;
                    }
                    const std::pair<std::int64_t, std::int64_t> key(row.int64(2), row.int64(3));
                    if (!run || key != runKey) run = &sums[key], runKey = key;
                    Sums& s = *run;
                    if (unitsType == Type::Integer) s.units += static_cast<double>(row.int64(0));
                    else if (unitsType == Type::Real) s.units += row.real(0);
                    if (takingsType == Type::Integer) s.takings += static_cast<double>(row.int64(1));
                    else if (takingsType == Type::Real) s.takings += row.real(1);
                });
    if (!plain) return false;
    for (const auto& [key, s] : sums) {
        DesignSales& o = out[key];
        if (!wholePart(s.units, o.units) || !wholePart(s.takings, o.takings)) return false;
    }
    return true;
}

}  // namespace

void GameData::breakDownRevenue() {
    monthStep("breaking down rev..", [&] {
        auto& st = *statement_;
        const int cities = getTotalCities();
        const int y = getCurrentYear(true), m = getCurrentTurn(true);
        std::set<int> homeCities;
        {
            std::string country = getCityCountryFromID(getHQIDFromCompanyID(0));
            st.Prepare("SELECT City_ID, City_NAME FROM CitiesInfo WHERE City_COUNTRY = ?");
            st.BindString(1, country);
            while (st.FetchRow()) homeCities.insert(st.GetColumnInt(0));
            st.FreeQuery();
        }
        float interestRate = 0;
        if (auto v = readGameInfoValue("Current_GlobalInterestRate", false)) interestRate = static_cast<float>(v->real);

        for (const char* t : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"})
            exec(std::string("UPDATE ") + t + " SET OutSourced_Units = 0, OutSourced_Income = 0 WHERE OutSourced_Units != 0");

        std::unordered_map<int, CompanyRevenue> companies;
        std::vector<int> order;
        st.Prepare("SELECT IMAGE_GLOBAL_GENERAL,IMAGE_RACING, SKILL_MARKETING, HQ_ID,  INCOME_CHASSIS, INCOME_ENGINE, "
                   "INCOME_GEARBOX, ID, INCOME_DESIGN FROM CompanyList   WHERE ACTIVE > 0 ;");
        while (st.FetchRow()) {
            auto [it, fresh] = companies.try_emplace(st.GetColumnInt(7));
            if (fresh) order.push_back(st.GetColumnInt(7));
            CompanyRevenue& r = it->second;
            r.image = st.GetColumnInt(0);
            r.racingImage = st.GetColumnInt(1);
            r.marketingWeight = st.GetColumnInt(2) + 5;
            r.chassis = st.GetColumnInt(4);
            r.engine = st.GetColumnInt(5);
            r.gearbox = st.GetColumnInt(6);
            r.design = st.GetColumnInt(8);
        }
        st.FreeQuery();
        auto company = [&](int id) -> CompanyRevenue* {
            auto it = companies.find(id);
            return it == companies.end() ? nullptr : &it->second;
        };

        std::map<int, std::int64_t> carUnits;
        {
            // The offers' units and takings by design and company, in the groups' order.
            std::map<std::pair<std::int64_t, std::int64_t>, DesignSales> groups;
            if (offerSalesByDesign(*database_, groups)) {
                for (const auto& [key, sold] : groups) {
                    carUnits[static_cast<int>(key.first)] = sold.units;
                    if (CompanyRevenue* r = company(static_cast<int>(key.second))) r->sales += sold.takings;
                }
            } else {
                st.Prepare("SELECT  TOTAL(Sold_This_Month) , TOTAL(Sold_This_Month*SellPrice),  Car_ID, Company_ID FROM "
                           "CarDistro  GROUP BY Car_ID, Company_ID ;");
                while (st.FetchRow()) {
                    carUnits[st.GetColumnInt(2)] = st.GetColumnInt64(0);
                    if (CompanyRevenue* r = company(st.GetColumnInt(3))) r->sales += st.GetColumnInt64(1);
                }
                st.FreeQuery();
            }
        }
        auto fleet = [](CompanyRevenue& r, int fleetType, std::int64_t revenue) {
            if (fleetType == 1) r.military += revenue;
            else if (fleetType == 2) r.civil += revenue;
        };
        st.Prepare("SELECT TOTAL(UnitsSoldThisMonth), TOTAL(UnitsSoldThisMonth * UnitPrice), UnitID, CompID, FleetType  "
                   "FROM ContractsGranted WHERE RequestType = 1   AND  UnitsSoldThisMonth > 0 GROUP BY UnitID, CompID, "
                   "FleetType ;");
        while (st.FetchRow()) {
            carUnits[st.GetColumnInt(2)] += st.GetColumnInt64(0);
            if (CompanyRevenue* r = company(st.GetColumnInt(3))) {
                r->sales += st.GetColumnInt64(1);
                fleet(*r, st.GetColumnInt(4), st.GetColumnInt64(1));
            }
        }
        st.FreeQuery();
        st.Prepare("SELECT TOTAL(UnitsSoldThisMonth), TOTAL(UnitsSoldThisMonth * UnitPrice),  CompID,FleetType  FROM "
                   "ContractsGranted WHERE RequestType > 1 AND UnitsSoldThisMonth > 0  GROUP BY CompID, FleetType ;");
        while (st.FetchRow()) {
            if (CompanyRevenue* r = company(st.GetColumnInt(2))) {
                r->otherContracts += st.GetColumnInt64(1);
                fleet(*r, st.GetColumnInt(3), st.GetColumnInt64(1));
            }
        }
        st.FreeQuery();

        std::vector<std::string> licensing;
        auto royalties = [&](const RoyaltyKind& kind) {
            std::string t = kind.table, id = kind.idColumn;
            // The licensed designs are few: they are read first and their lines found through
            // the lines' index, where every line looked its design up. The sums then come in
            // another order, which leaves them as they were only where every figure is a whole
            // number and they stay well inside a real's exact range; otherwise the lines are
            // read in their own order.
            const std::string units = "CarManufactor.CurrentMonth_Build",
                              takings = "CarManufactor.CurrentMonth_Build * " + t + ".RoyalityPayment";
            const std::string sums = "SELECT TOTAL(" + units + "), TOTAL(" + takings + "), " + t + ".RoyalityModel, " +
                                     t + ".RoyalityComp";
            const std::string where = " WHERE " + units + " > 0 AND " + t + ".RoyalityComp > -1 GROUP BY " + t +
                                      ".RoyalityModel, " + t + ".RoyalityComp ;";
            struct Royalty {
                int units, model, licensor;
                std::int64_t takings;
            };
            std::vector<Royalty> found;
            bool exact = true;
            st.Prepare(sums + ", MIN(typeof(" + units + ") = 'integer' AND typeof(" + takings + ") = 'integer'), TOTAL(ABS(CAST(" +
                       units + " AS REAL))) < 4e15 AND TOTAL(ABS(CAST(" + takings + " AS REAL))) < 4e15 FROM " + t +
                       " CROSS JOIN CarManufactor ON CarManufactor." + id + " = " + t + "." + id + where);
            while (exact && st.FetchRow()) {
                exact = st.GetColumnInt(4) == 1 && st.GetColumnInt(5) == 1;
                found.push_back({st.GetColumnInt(0), st.GetColumnInt(2), st.GetColumnInt(3), st.GetColumnInt64(1)});
            }
            st.FreeQuery();
            if (!exact) {
                found.clear();
                st.Prepare(sums + " FROM CarManufactor INNER JOIN " + t + " ON CarManufactor." + id + " = " + t + "." + id +
                           where);
                while (st.FetchRow())
                    found.push_back({st.GetColumnInt(0), st.GetColumnInt(2), st.GetColumnInt(3), st.GetColumnInt64(1)});
                st.FreeQuery();
            }
            for (const Royalty& f : found) {
                CompanyRevenue* r = company(f.licensor);
                if (!r) continue;
                r->*kind.income += f.takings;
                licensing.push_back("UPDATE " + t + " SET OutSourced_Units =OutSourced_Units+ " + intToString(f.units) +
                                    ", OutSourced_Income =OutSourced_Income+ " + longLongToString(f.takings) + " WHERE " +
                                    id + " =" + intToString(f.model));
            }
        };
        royalties({"ChassisInfo", "Chassis_ID", &CompanyRevenue::chassis});
        st.Prepare("SELECT City_ID, MaxCarsInProduction, Monthly_Cost, Company_ID FROM FactoryInfo WHERE "
                   "MunitionsProduction = 1 ;");
        while (st.FetchRow()) {
            CompanyRevenue* r = company(st.GetColumnInt(3));
            if (!r) continue;
            std::int64_t q = (y - 1900) / 10;
            std::int64_t income = q + st.GetColumnInt64(2) * (homeCities.count(st.GetColumnInt(0)) ? 5 : 3);
            r->military += income;
            r->munitions += income;
        }
        st.FreeQuery();
        royalties({"EngineInfo", "Engine_ID", &CompanyRevenue::engine});
        royalties({"GearboxInfo", "Gearbox_ID", &CompanyRevenue::gearbox});
        royalties({"CarInfo", "Car_ID", &CompanyRevenue::design});

        int previous = m - 1 <= 0 ? 12 : m - 1;
        if (previous == 1 || previous == 4 || previous == 7 || previous == 10)
            for (auto& [id, r] : companies)
                r.dividends = static_cast<std::int64_t>(
                    readReal("SELECT TOTAL(DividendIncome) FROM StockOwnership WHERE CompanyID = ?", {id}, 0));
        if (y > 1925) {
            std::vector<std::pair<int, int>> branchCounts;
            st.Prepare("SELECT COUNT(Branch_ID), Company_ID  FROM BranchInfo  WHERE  City_ID NOT IN (SELECT City_ID  FROM "
                       "CitiesInfo WHERE City_GOVERN < 1) GROUP BY Company_ID ;");
            while (st.FetchRow()) branchCounts.emplace_back(st.GetColumnInt(1), st.GetColumnInt(0));
            st.FreeQuery();
            double t = fewMoreTurns ? 96 : y - 1924;
            for (auto [id, count] : branchCounts) {
                CompanyRevenue* r = company(id);
                if (!r || (r->image < 50 && r->racingImage < 50)) continue;
                r->branchCount = count;
                double x = r->image / 1.75 * t;
                float share = static_cast<float>(count) / static_cast<float>(cities);
                double w = share * (r->marketingWeight / 50.0 * 100);
                double income = std::trunc(w * (x * 1.35 * r->racingImage + 100));
                r->merchandise = static_cast<std::int64_t>((0.95 + random_->nextRealExclusive(0.1)) * income);
            }
        }
        for (auto& [id, r] : companies)
            r.racing = static_cast<std::int32_t>(
                readReal("SELECT TOTAL(Income) FROM RacingBudget WHERE CompID = ?", {id}, 0));

        for (const auto& [car, units] : carUnits)
            run("UPDATE CarInfo SET sold_this_month = ?1, sold_all_time = sold_all_time + ?1, "
                "year_to_date = (IFNULL(year_to_date, 0) + ?1) WHERE Car_ID = ?2",
                {static_cast<long long>(units), car});
        // The rate enters at six decimals, as its text always did.
        const double f = sixDecimalValue(interestRate / 20 / 18 / 100);
        auto L = [](std::int64_t v) { return static_cast<long long>(v); };
        for (int id : order) {
            const CompanyRevenue& r = companies[id];
            run("UPDATE CompanyList SET INCOME_LTSTOCKSALES = INCOME_STOCKSALES, INCOME_LASTTURN = INCOME_TURN, "
                "INCOME_LASTSOLDASS = INCOME_SOLDASS WHERE ID = ?",
                {id});
            run("UPDATE CompanyList SET INCOME_CHASSIS = ?, INCOME_ENGINE = ?, INCOME_GEARBOX = ?, INCOME_DESIGN = ?, "
                "INCOME_CIVCONTRACTS = INCOME_CIVCONTRACTS + ?, INCOME_MILCONTRACTS = INCOME_MILCONTRACTS + ?, "
                "INCOME_MERCHANDISE = ?, INCOME_RACING = ?, INCOME_DIVIDENDS = ?, INCOME_LASTTURN = INCOME_TURN, "
                "INCOME_SOLDASS = 0 WHERE ID = ?",
                {L(r.chassis), L(r.engine), L(r.gearbox), L(r.design), L(r.civil), L(r.military), L(r.merchandise),
                 static_cast<int>(r.racing), L(r.dividends), id});
            // Whole dollars, as the month's costs: the cash moves by the statement's result.
            run("UPDATE CompanyList SET INCOME_TURN = CAST(ROUND(? + INCOME_DESIGN + INCOME_LASTSOLDASS + "
                "MonthlyPartsIncome + ?) AS INTEGER), INCOME_STOCKSALES = 0, "
                "INCOME_INTEREST = CAST(FUNDS_ONHAND * ? AS INTEGER) WHERE ID = ?",
                {L(r.sales + r.chassis + r.engine + r.otherContracts + r.gearbox),
                 L(r.merchandise + r.racing + r.dividends + r.munitions), f, id});
        }
        exec("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + INCOME_INTEREST, INCOME_YTD = INCOME_YTD + "
             "INCOME_TURN + INCOME_LTSTOCKSALES, IncomeSoldAssetsAndStocksYTD = IncomeSoldAssetsAndStocksYTD + "
             "INCOME_LTSTOCKSALES + INCOME_LASTSOLDASS WHERE ACTIVE > 0");
        for (const std::string& sql : licensing) exec(sql);
    });
}
