// Month-end housekeeping: purging old history, taking sold-out discontinued vehicles off
// sale, share offer notices, the market price log line and the largest city resources.
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/CityChartRows.h"

// Runs independent upkeep steps on the game database: it deletes and compacts old history, takes
// cars off sale, reports to the player and the log, and refreshes one cached maximum. The steps do
// not call each other, but several use the one shared statement, so each frees it before other
// game methods run. Only the purge and the maximum are guarded here; in the other steps a database
// error passes to the caller.
bool GameData::purgeHistoricalData(std::string* failure) {
    const std::uint64_t roomMark = temporaryWriteMark();
    std::string error;
    auto purge = [&] {
        struct Purge {
            const char* sql;
            int bound;  // the last year or month index deleted
        };
        int y = getCurrentYear(true);
        // The bounds are inclusive. In 1950 the ten-year tables lose 1940 and keep 1941, while
        // tables with a running month index use 1950 * 12 - 120 = 23,280 for the same span.
        const Purge purges[] = {
            {"DELETE FROM MonthlyAutoBreakdown WHERE Year <= ?", y - 10},
            {"DELETE FROM MonthlyAutoBreakdownForCityCharts WHERE Turn <= ?", y * 12 - 120},
            {"DELETE FROM MonthlyFiscalsBreakdown WHERE Year <= ?", y - 10},
            {"DELETE FROM StockHistory WHERE Year <= ?", y - 10},
            {"DELETE FROM HistoricalReportPlayerSales WHERE Turn <= ?", y * 12 - 60},
            {"DELETE FROM HistoricalReportPlayerProduction WHERE Turn <= ?", y * 12 - 60},
            {"DELETE FROM HistoricalReportPlayerMarketing WHERE Year <= ?", y - 5},
        };
        auto& st = *statement_;
        for (const Purge& p : purges) {
            st.Prepare(p.sql);
            st.BindInt(1, p.bound);
            st.ExecuteAndFree();
        }
        reports::forgetCityChartRows();
        // SQLite refuses VACUUM inside an open transaction, so the purge must not be wrapped in a
        // savepoint.
        database_->Vacuum();
    };
    const bool purged = guarded("\nException Occured purgeHistoricalData\n", [&] {
        try {
            purge();
        } catch (const db::SQLiteException& e) {
            // The text is saved for the player's message, and the rethrow lets the guard still
            // record the failure.
            error = e.GetErrorDescription();
            throw;
        }
    });
    if (purged || !failure) return purged;
    // The compaction needs room for a whole copy of the game in the temporary folder.
    const std::string why = temporaryFolderFullSince(roomMark).value_or(error);
    const std::string text = formatText(word(32910), why);
    *failure = text.empty() ? why : text;
    return false;
}

void GameData::removeSoldOutDiscontinuedCars() {
    auto& st = *statement_;
    std::vector<int> cars;
    // A car can have many distribution rows; DISTINCT makes sure each is handled once.
    st.Prepare("SELECT DISTINCT d.Car_ID FROM CarDistro d JOIN CarInfo c ON c.Car_ID = d.Car_ID "
               "WHERE d.Company_ID = 0 AND c.Status = 0");
    while (st.FetchRow()) cars.push_back(st.GetColumnInt(0));
    st.FreeQuery();
    for (int car : cars) {
        // A car with any stock left in reserve stays on sale and is looked at again on the next
        // call.
        if (getCarReserveTotal(car) != 0) continue;
        changeCarPriceEverywhere(0, 0, 0.0f, 2, intToString(car), getCarNameFromID(car, true), "");
    }
}

void GameData::memoStockAvailability() {
    auto& st = *statement_;
    std::string lines;
    st.Prepare("SELECT COMPANY_NAME, STOCKS_AVALIABLE FROM CompanyList WHERE ACTIVE > 0 AND "
               "NOTIFY_PLAYER_OF_STOCK_AVALIBLE = 1 AND STOCKS_AVALIABLE > 0");
    while (st.FetchRow())
        lines += services_->padTextToWidth(st.GetColumnString(0), 28) + " " +
                 addThousandsSeparators(longLongToString(st.GetColumnInt64(1))) + "\n";
    st.FreeQuery();
    if (lines.empty()) return;
    // The memo is dated to the coming month, so one written in December 1950 carries January 1951.
    int month = getCurrentTurn(true) + 1, year = getCurrentYear(true);
    if (month > 12) {
        month = 1;
        ++year;
    }
    insertMemo(8, word(1730), formatText(word(1731), lines), month, year, 0, "", 0, 0, true, 3);
}

void GameData::logPriceStatistics() {
    auto& st = *statement_;
    // An aggregate query returns a row even for an empty table, so the log line is written then
    // too, with a count of 0.
    st.Prepare("SELECT AVG(SellPrice), MIN(SellPrice), MAX(SellPrice), COUNT(*) FROM CarDistro");
    if (st.FetchRow())
        logMessage("AVG PRICE " + intToString(getCurrentYear(true)) + ": " + st.GetColumnString(0) +
                   ": Min: " + st.GetColumnString(1) + ": MAX: " + st.GetColumnString(2) +
                   ": Count: " + st.GetColumnString(3));
    st.FreeQuery();
}

void GameData::setMaxCityRes() {
    guarded("creating database in setMaxCityRes()", [&] {
        // Assigned only after the read succeeds, so an error keeps the earlier maximum.
        maxCityResources = static_cast<float>(readReal("SELECT MAX(City_RESOURCES) FROM CitiesInfo", 0.0));
    });
}
