// The report index (which pages are written and linked), the header links every page
// carries, the error page, and the month-end driver that runs the page writers.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>

#include "core/RandomGenerator.h"
#include "core/ReportFolders.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "db/RowWatch.h"
#include "db/SQLiteException.h"
#include "os/Portability.h"

namespace {

// Index rows 0 to 34: the word of the link text (row 0 keeps a fixed name), the page,
// and the header section (1 to 6) that links it.
struct IndexRow {
    int word;
    const char* file;
    int section;
};
const IndexRow indexRows[35] = {
    {0, "simplyMonthlyReport.html", 4},
    {14174, "citySalesReport.html", 1},
    {14178, "salesReport.html", 1},
    {11005, "DistrictOverView.html", 1},
    {14176, "revenuesReport.html", 2},
    {14179, "licensingRevenuesReport.html", 2},
    {14180, "contractRevenuesReport.html", 2},
    {13911, "StockHoldings.html", 2},
    {14181, "dividendRevenuesReport.html", 2},
    {14183, "expensesReport.html", 3},
    {2158, "factoryExpenseReport.html", 3},
    {442, "branchExpenseReport.html", 3},
    {1819, "racingExpenseReport.html", 3},
    {102, "marketingExpenseReport.html", 3},
    {14196, "marketingEfficiency.html", 3},
    {14201, "EmployeeBreakdownByCity.html", 3},
    {10907, "PensionPaymentSchdule.html", 3},
    {13924, "WarrantyAndParts.html", 3},
    {13913, "CostOfDeliveryByModel.html", 3},
    {12407, "OutsourcedComponents.html", 3},
    {14199, "quarterlyReport.html", 4},
    {14200, "annualReport.html", 4},
    {14195, "bodyStyleDemand.html", 5},
    {2447, "laborSkills.html", 5},
    {14198, "PrestigeImageRatings.html", 5},
    {14202, "vechileClassMarketShare.html", 5},
    {14203, "companyDirectory.html", 5},
    {14205, "AllTimeVehcileSalesForAllCompanies.html", 5},
    {14206, "Last12AllVehicleSales.html", 5},
    {1364, "AllTimeSalesChart.html", 6},
    {14190, "RecentWorldMarketShare.html", 6},
    {14191, "MonthlyRevenueExpenser.html", 6},
    {14192, "AllYearProfitsChart.html", 6},
    {14193, "AllTimeAndLastMonthsSales.html", 6},
    {10999, "MyNetWorth.html", 6},
};
const int sectionTitleWords[6] = {1289, 1291, 14301, 14303, 14304, 14169};
const int monthlySummaryLinkWord = 621;
const int publicStockLinkWord = 70;
const int errorPageWord = 214;

// The page shown when even the error template cannot be filled.
const char* plainErrorPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"reports.css\">"
    "</head><body><div class=\"page\"><p class=\"error\">{0}</p></div></body></html>\n";

// "error.html" of the Sites folder, with the links of the Sites header.
void writeSitesErrorPage(GameData& gd) {
    std::string message = escapeHtmlText(gd.services()->getWord(errorPageWord));
    // A broken template still gives a page that says so; a missing one gives an empty page.
    auto page = reports::fillTemplate(gd.reportTemplate("errorBase.html"), {gd.sitesHeaderLinks_, message});
    if (!page) page = reports::fillTemplate(plainErrorPage, {message});
    os::createFolders(gd.sitesFolder());
    reports::writePageFile(gd.sitesFolder(), "error.html", *page);
}

}  // namespace

void GameData::fillReportsAutoGen() {
    reportPageEnabled_.fill(1);
    // No transaction: an error stops the inserts and the rows before it stay.
    try {
        for (int id = 0; id < 35; ++id) {
            const IndexRow& row = indexRows[id];
            std::string name = row.word == 0 ? std::string("AutoReport") : services_->getWord(row.word);
            statement_->Prepare("INSERT INTO ReportsEnabler (IndexID, Name, FileName, Enabled) VALUES (?, ?, ?, 1);");
            statement_->BindInt(1, id);
            statement_->BindString(2, name);
            statement_->BindString(3, row.file);
            statement_->ExecuteAndFree();
        }
    } catch (const db::SQLiteException& e) {
        statement_->FreeQuery();
        logDatabaseError("fillReportsAutoGen ", e, false);
    }
}

void GameData::setReportHeaderButtons() {
    reportHeaderLinks_.clear();
    sitesHeaderLinks_.clear();
    std::string inside[6], sites[6], publicInside, publicSites;
    reportPageEnabled_[16] = 0;
    const std::string saveName = urlEncodePath(reportFolder.empty() ? std::string() : [this] {
        std::string f = reportFolder;
        while (!f.empty() && f.back() == '/') f.pop_back();
        std::size_t slash = f.find_last_of('/');
        return slash == std::string::npos ? f : f.substr(slash + 1);
    }());
    try {
        statement_->Prepare("SELECT IndexID, Name, FileName, Enabled FROM ReportsEnabler;");
        while (statement_->FetchRow()) {
            int id = statement_->GetColumnInt(0);
            if (id < 0 || id > 34) continue;
            int enabled = statement_->GetColumnInt(3);
            reportPageEnabled_[id] = enabled;
            if (enabled == 0) continue;
            std::string text = escapeHtmlText(id == 0 ? services_->getWord(monthlySummaryLinkWord)
                                                      : statement_->GetColumnString(1));
            std::string file = urlEncodePath(statement_->GetColumnString(2));
            int s = indexRows[id].section - 1;
            inside[s] += "<a href=\"" + file + "\">" + text + "</a>\n";
            sites[s] += "<a href=\"./" + saveName + "/" + file + "\">" + text + "</a>\n";
            if (id == 7) {
                std::string label = escapeHtmlText(services_->getWord(publicStockLinkWord));
                publicInside += "<a href=\"" + file + "#public\">" + label + "</a>\n";
                publicSites += "<a href=\"./" + saveName + "/" + file + "#public\">" + label + "</a>\n";
            }
        }
        statement_->FreeQuery();
    } catch (const db::SQLiteException& e) {
        statement_->FreeQuery();
        logDatabaseError("setReportHeaderButtons ", e, false);
        return;
    }
    inside[4] += publicInside;
    sites[4] += publicSites;
    const std::string& header = reportTemplate("headerButtons.html");
    for (int s = 0; s < 6; ++s) {
        if (inside[s].empty()) continue;
        std::string title = escapeHtmlText(services_->getWord(sectionTitleWords[s]));
        std::string error;
        auto in = reports::fillTemplate(header, {title, inside[s]}, &error);
        auto out = reports::fillTemplate(header, {title, sites[s]}, &error);
        if (!in || !out) {
            // A broken header template still leaves usable links.
            in = "<div class=\"section\"><span>" + title + "</span>" + inside[s] + "</div>";
            out = "<div class=\"section\"><span>" + title + "</span>" + sites[s] + "</div>";
        }
        reportHeaderLinks_ += *in + "\n";
        sitesHeaderLinks_ += *out + "\n";
    }
    writeSitesErrorPage(*this);
}

void GameData::updateReportsGenerator(int indexId, int enabled) {
    try {
        statement_->Prepare("UPDATE ReportsEnabler SET Enabled = ? WHERE IndexID = ?;");
        statement_->BindInt(1, enabled);
        statement_->BindInt(2, indexId);
        statement_->ExecuteAndFree();
    } catch (const db::SQLiteException& e) {
        logDatabaseError("updateReportsGenerator ", e, false);
        return;
    }
    setReportHeaderButtons();
}

int GameData::isReportEnabled(int indexId) {
    int enabled = 0;
    try {
        statement_->Prepare("SELECT Enabled FROM ReportsEnabler WHERE IndexID = ?;");
        statement_->BindInt(1, indexId);
        if (statement_->FetchRow()) enabled = statement_->GetColumnInt(0);
        statement_->FreeQuery();
    } catch (const db::SQLiteException& e) {
        statement_->FreeQuery();
        logDatabaseError("isReportEnabled ", e, false);
    }
    return enabled;
}

const std::string& GameData::reportTemplate(const std::string& name) {
    if (!reportTemplatesRead_ && services_) {
        reportTemplates_ = loadReportTemplates(sitesFolder());
        reportTemplatesRead_ = true;
    }
    static const std::string none;
    auto it = reportTemplates_.find(name);
    return it == reportTemplates_.end() ? none : it->second;
}

std::optional<std::string> GameData::filledReportPage(const std::string& writer, const std::string& page,
                                                      const std::string& templateName,
                                                      const std::vector<std::string>& args) {
    // A template missing from the Sites folder reads as empty and gives an empty page.
    std::string error;
    const std::optional<std::string> text = reports::fillTemplate(reportTemplate(templateName), args, &error);
    if (!text) logMessage("\nReport page " + page + " not written by " + writer + ": " + templateName + ": " + error + "\n");
    return text;
}

bool GameData::writeReportPage(const std::string& writer, const std::string& page, const std::string& templateName,
                               const std::vector<std::string>& args) {
    const std::optional<std::string> text = filledReportPage(writer, page, templateName, args);
    if (!text) {
        writeReportErrorPage(page);
        return false;
    }
    // A file that cannot be written is skipped: the writer goes on with its next file and
    // the old file keeps its content.
    reports::writePageFile(reportFolder, page, *text);
    return true;
}

void GameData::writeReportErrorPage(const std::string& page) {
    std::string message = "<p class=\"error\">" + escapeHtmlText(services_->getWord(errorPageWord)) + "</p>";
    auto text = reports::fillTemplate(reportTemplate("errorBase.html"), {reportHeaderLinks_, message});
    if (!text || text->empty()) text = reports::fillTemplate(plainErrorPage, {message});
    reports::writePageFile(reportFolder, page, *text);
}

bool GameData::runReportWriter(const std::string& operation, const std::string& page, int olderNumber,
                               void (GameData::*step)(), bool logsQueryNote, bool readsBeforeMoving) {
    bool databaseOk = true;
    try {
        (this->*step)();
        return true;
    } catch (const db::SQLiteException& e) {
        statement_->FreeQuery();
        logDatabaseError(operation + " ", e, false);  // "\nException Occured <operation> \n"
        if (logsQueryNote) logMessage(reportQueryNote_);
        databaseOk = false;
    } catch (const reports::PageNotWritten&) {
        statement_->FreeQuery();
    } catch (const std::exception& e) {
        statement_->FreeQuery();
        logMessage("\nException Occured " + operation + " \n" + e.what() + "\n");
    }
    // The page was moved aside before its figures were read: the error page stands in its
    // place, so the report windows never open a page that is not there. A page that reads
    // all its figures before it moves aside keeps last month's after a failed read. A writer
    // of pages named by their own content (the district pages) has no one page to stand in
    // for: its pages not reached keep their earlier files.
    if (!page.empty() && !(readsBeforeMoving && !databaseOk)) {
        reports::keepOlderCopy(reportFolder, page, olderNumber);
        writeReportErrorPage(page + ".html");
    }
    return databaseOk;
}

namespace {

// The breakdown rows the rankings and the share pies may still read (those of the last
// twelve months and of this year, and any later), held from one month end to the next: the
// table keeps every month of the last ten years and no index finds a month, so reading the
// window afresh scanned the whole table every month, where only the month's new rows join it.
// An update hook tells which rows were written since the last read, and only those are read
// again. What the hook does not tell is guarded against:
// - a rollback (a savepoint's too) puts rows back unreported: rows written inside a
//   transaction are read again at the first read after a transaction has ended;
// - a DELETE without WHERE empties the table unreported: a held row nothing wrote since is
//   looked up before the rest are trusted, and a scan that may have followed such an
//   emptying in its transaction is made again at every read until the transaction has ended;
// - an UPDATE may move a row to another rowid, and a REPLACE on another unique key deletes
//   rows: an update scans the table again, and with a unique index nothing is held;
// - a changed schema (a VACUUM renumbers rows), another connection or a calendar gone back
//   (rows out of the window were dropped) scans again.
// A row whose Year or Month is not a stored integer is left to SQL's own arithmetic: while one
// is held the rows are read by the plain query.
struct HeldBreakdownRow {
    std::int64_t rowid;
    std::int32_t year, month;
    bool plain;  // year and month stored as integers
    GameData::RecentBreakdownRow values;
};

struct HeldBreakdown {
    sqlite3* connection = nullptr;
    bool known = false;                  // rows holds every row of the table a later month may read
    std::vector<HeldBreakdownRow> rows;  // in rowid order, the table's scan order
    std::vector<std::int64_t> written;   // rowids inserted or deleted since the last read
    bool lost = false;                   // a write the rowids do not describe
    std::vector<std::int64_t> unsettled;  // rowids a rollback may still change
    std::uint64_t ends = 0;               // transactions ended on the connection
    std::uint64_t endsAtRead = 0;
    bool rescan = false;  // the last scan may have followed an emptying a rollback may undo
    std::int64_t schemaVersion = 0;
    int year = 0, key = 0;  // the month last read for
};

constexpr std::size_t kMaxWrittenRows = 1 << 20;

HeldBreakdown& heldBreakdown() {
    // Never destroyed: a connection still open at exit may call the hook.
    static HeldBreakdown* held = new HeldBreakdown;
    return *held;
}

// The watcher's own of each connection it watches: only the writes and transactions of the
// connection the rows were read from count (another game open at once has its own).
struct BreakdownWatch {
    sqlite3* connection;
};

BreakdownWatch* breakdownWatch(sqlite3* connection) {
    static auto* watches = new std::unordered_map<sqlite3*, BreakdownWatch>;
    BreakdownWatch& watch = (*watches)[connection];
    watch.connection = connection;
    return &watch;
}

HeldBreakdown* heldFor(void* arg) {
    HeldBreakdown& held = heldBreakdown();
    return static_cast<BreakdownWatch*>(arg)->connection == held.connection ? &held : nullptr;
}

void onBreakdownRowChange(void* arg, int operation, const char* database, const char* table, sqlite3_int64 rowid) {
    // Called for every row the game writes (some hundred thousand a month), most of them of
    // the city charts, whose name begins with this one's: the first letter and the length
    // turn nearly all away before anything else is looked at.
    if ((table[0] | 0x20) != 'm' || std::strlen(table) != 20) return;
    HeldBreakdown* held = heldFor(arg);
    if (!held || held->lost || sqlite3_stricmp(table, "MonthlyAutoBreakdown") != 0) return;
    if (operation == SQLITE_UPDATE || sqlite3_stricmp(database, "main") != 0 || held->written.size() >= kMaxWrittenRows) {
        held->lost = true;
        held->written.clear();
        return;
    }
    held->written.push_back(rowid);
}

void onBreakdownTransactionEnd(void* arg) {
    if (HeldBreakdown* held = heldFor(arg)) ++held->ends;
}

void sortUnique(std::vector<std::int64_t>& rowids) {
    std::sort(rowids.begin(), rowids.end());
    rowids.erase(std::unique(rowids.begin(), rowids.end()), rowids.end());
}

bool contains(const std::vector<std::int64_t>& sorted, std::int64_t rowid) {
    return std::binary_search(sorted.begin(), sorted.end(), rowid);
}

// The columns of a row a later month may read: ?1 is twelve months back, ?2 the year.
const std::string kBreakdownRead =
    "SELECT rowid, CarID, CompanyID, Sales, typeof(CarID) = 'integer', typeof(CompanyID) IN ('integer', 'null'), "
    "Year, Month, typeof(Year) = 'integer' AND typeof(Month) = 'integer' FROM MonthlyAutoBreakdown WHERE ";
const std::string kLaterMonths = "(Year * 12 + Month > ?1 OR Year >= ?2)";

HeldBreakdownRow heldRowOf(const db::Query& q) {
    HeldBreakdownRow row;
    row.rowid = q.int64(0);
    GameData::RecentBreakdownRow& v = row.values;
    v.companyNull = q.isNull(2);
    v.salesNull = q.isNull(3);
    v.car = q.integer(1);
    v.company = q.integer(2);
    v.sales = q.real(3);
    v.carPlain = q.integer(4) != 0;
    v.companyPlain = q.integer(5) != 0;
    const std::int64_t year = q.int64(6), month = q.int64(7);
    constexpr std::int64_t kFits = std::int64_t{1} << 30;  // Year * 12 + Month stays a 64-bit integer
    row.plain = q.integer(8) != 0 && year > -kFits && year < kFits && month > -kFits && month < kFits;
    row.year = row.plain ? static_cast<std::int32_t>(year) : 0;
    row.month = row.plain ? static_cast<std::int32_t>(month) : 0;
    return row;
}

// Brings the held rows up to date for the month t = year * 12 + month; false when they
// cannot stand for the table.
bool refreshHeldBreakdown(db::SQLiteDatabase& database, int year, int t) {
    HeldBreakdown& held = heldBreakdown();
    sqlite3* connection = database.GetDatabaseHandle();
    bool watched =
        db::watchRows(connection, {onBreakdownRowChange, onBreakdownTransactionEnd, breakdownWatch(connection)});
    if (held.connection != connection) watched = false;
    held.connection = connection;
    const bool open = sqlite3_get_autocommit(connection) == 0;
    const std::int64_t schemaVersion = db::readInt64(database, "PRAGMA schema_version", {}, -1);
    const bool ended = held.ends != held.endsAtRead;
    std::vector<std::int64_t> reread = held.written;
    reread.insert(reread.end(), held.unsettled.begin(), held.unsettled.end());
    sortUnique(reread);
    bool scan = !held.known || !watched || held.lost || held.rescan || schemaVersion != held.schemaVersion ||
                t < held.key || year < held.year;
    if (!scan) {
        // A row held that nothing wrote since must still be there, or the table was emptied.
        for (const HeldBreakdownRow& row : held.rows) {
            if (contains(reread, row.rowid)) continue;
            scan = !db::hasRow(database, "SELECT 1 FROM MonthlyAutoBreakdown WHERE rowid = ?", {row.rowid});
            break;
        }
    }
    const bool lost = held.lost;
    held.known = false;
    held.lost = false;
    if (scan) {
        held.rows.clear();
        if (db::readInt64(database, "SELECT COUNT(*) FROM pragma_index_list('MonthlyAutoBreakdown') WHERE \"unique\"",
                          {}, 1) != 0)
            return false;
        bool settledRow = false;
        for (db::Query q(database, kBreakdownRead + kLaterMonths, {t - 12, year}); q.next();) {
            held.rows.push_back(heldRowOf(q));
            if (!contains(reread, held.rows.back().rowid)) settledRow = true;
        }
        // A scan inside a transaction that found no row older than the transaction's writes
        // (or that some writes went unseen before) may have followed an emptying.
        held.rescan = open && !(watched && !lost && settledRow);
        // The pages sum in the scan's order, which is the rowid order the rows are kept in.
        if (!std::is_sorted(held.rows.begin(), held.rows.end(),
                            [](const HeldBreakdownRow& a, const HeldBreakdownRow& b) { return a.rowid < b.rowid; }))
            return false;
    } else {
        // The rows written since and those a rollback may have put back; rows near each other
        // share one read of their rowid range.
        std::vector<HeldBreakdownRow> fresh;
        db::Query q(database, kBreakdownRead + "rowid BETWEEN ?3 AND ?4 AND " + kLaterMonths, {t - 12, year, 0, -1});
        for (std::size_t i = 0; i < reread.size();) {
            std::size_t j = i + 1;
            while (j < reread.size() && reread[j] - reread[j - 1] <= 64) ++j;
            q.rebind({t - 12, year, reread[i], reread[j - 1]});
            while (q.next())
                if (contains(reread, q.int64(0))) fresh.push_back(heldRowOf(q));
            i = j;
        }
        std::vector<HeldBreakdownRow> kept;
        kept.reserve(held.rows.size() + fresh.size());
        for (const HeldBreakdownRow& row : held.rows)
            if (!contains(reread, row.rowid)) kept.push_back(row);
        held.rows.clear();
        std::merge(kept.begin(), kept.end(), fresh.begin(), fresh.end(), std::back_inserter(held.rows),
                   [](const HeldBreakdownRow& a, const HeldBreakdownRow& b) { return a.rowid < b.rowid; });
    }
    // Rows written in an open transaction stay unsettled until one has ended since.
    sortUnique(held.written);
    if (!open)
        held.unsettled.clear();
    else if (ended)
        held.unsettled = held.written;
    else
        held.unsettled = reread;
    held.written.clear();
    held.endsAtRead = held.ends;
    if (!open) held.rescan = false;
    // Rows no later month reads leave.
    held.rows.erase(std::remove_if(held.rows.begin(), held.rows.end(),
                                   [&](const HeldBreakdownRow& row) {
                                       return row.plain && row.year < year &&
                                              std::int64_t{row.year} * 12 + row.month <= t - 12;
                                   }),
                    held.rows.end());
    held.schemaVersion = schemaVersion;
    held.year = year;
    held.key = t;
    held.known = true;
    return std::none_of(held.rows.begin(), held.rows.end(), [](const HeldBreakdownRow& row) { return !row.plain; });
}

}  // namespace

GameData::ReportSetReads::ReportSetReads(GameData& data) : data_(data) {
    data_.recentBreakdown_ = RecentBreakdown{};
    data_.recentBreakdown_.shared = true;
}

GameData::ReportSetReads::~ReportSetReads() { data_.recentBreakdown_ = RecentBreakdown{}; }

const std::vector<GameData::RecentBreakdownRow>& GameData::recentBreakdownRows(int year, int month) {
    RecentBreakdown& held = recentBreakdown_;
    // Any row written since the read (in any table, even one rolled back since) reads again.
    const std::int64_t changes = sqlite3_total_changes64(database_->GetDatabaseHandle());
    if (held.shared && held.held && held.year == year && held.month == month && held.changes == changes)
        return held.rows;
    held.held = false;
    held.rows.clear();
    const int t = year * 12 + month;
    bool fromHeld = false;
    try {
        fromHeld = refreshHeldBreakdown(*database_, year, t);
    } catch (const db::SQLiteException&) {
        heldBreakdown().known = false;  // the plain query below meets the fault too, and reports it
    }
    if (fromHeld) {
        // The rankings' months (after t - 12) and the pies' (t, which is after t - 12, and the
        // year), as the query below selects and flags them.
        for (const HeldBreakdownRow& h : heldBreakdown().rows) {
            const std::int64_t key = std::int64_t{h.year} * 12 + h.month;
            if (!(key > t - 12 || h.year == year)) continue;
            RecentBreakdownRow row = h.values;
            row.lastTwelve = key > t - 12;
            row.thisMonth = key == t;
            row.thisYear = h.year == year;
            held.rows.push_back(row);
        }
    } else {
        // The rankings' months (after t - 12) and the pies' (t, which is after t - 12, and the
        // year): the flags are the pages' own conditions, so each page keeps the rows its own
        // query selected. Every row is tested, so the test is kept short.
        statement_->Prepare("SELECT CarID, CompanyID, Sales, typeof(CarID) = 'integer', typeof(CompanyID) IN ('integer', "
                            "'null'), Year * 12 + Month > ?3, Year * 12 + Month = ?1, Year = ?2 FROM MonthlyAutoBreakdown "
                            "WHERE Year * 12 + Month > ?3 OR Year = ?2;");
        statement_->BindInt(1, t);
        statement_->BindInt(2, year);
        statement_->BindInt(3, t - 12);
        while (statement_->FetchRow()) {
            RecentBreakdownRow row;
            row.companyNull = statement_->IsColumnNull(1);
            row.salesNull = statement_->IsColumnNull(2);
            row.car = statement_->GetColumnInt(0);
            row.company = statement_->GetColumnInt(1);
            row.sales = statement_->GetColumnDouble(2);
            row.carPlain = statement_->GetColumnInt(3) != 0;
            row.companyPlain = statement_->GetColumnInt(4) != 0;
            row.lastTwelve = statement_->GetColumnInt(5) != 0;
            row.thisMonth = statement_->GetColumnInt(6) != 0;
            row.thisYear = statement_->GetColumnInt(7) != 0;
            held.rows.push_back(row);
        }
        statement_->FreeQuery();
    }
    held.held = true;
    held.year = year;
    held.month = month;
    held.changes = changes;
    return held.rows;
}

// What a report set written part by part keeps from one part to the next.
struct GameData::ReportSetRun {
    ReportSetRun(GameData& data, bool initial) : reads(data), initialSet(initial) {}
    ReportSetReads reads;
    bool initialSet;
    int key = 0;
    // The next part, and whether each group of pages goes on.
    int part = 0;
    bool salesWritten = true, expensesWritten = true, revenuesWritten = true;
};

void GameData::generateHTMLReport() { writeReportSet(false); }

bool GameData::generateHTMLReportPart() {
    if (!reportSetRun_) startReportSet(false);
    return writeReportSetPart();
}

void GameData::writeReportSet(bool initialSet) {
    startReportSet(initialSet);
    while (!writeReportSetPart()) {
    }
}

void GameData::startReportSet(bool initialSet) {
    os::createFolders(reportFolder);
    reportSetRun_.reset();
    reportSetRun_ = std::make_shared<ReportSetRun>(*this, initialSet);
    reportSetRun_->key = getCurrentYear(true) * 12 + getCurrentTurn(true);
    reportQueryNote_.clear();
}

bool GameData::writeReportSetPart() {
    ReportSetRun& run = *reportSetRun_;
    const int key = run.key;
    // The five expense pages are one operation too, numbered one below the month they show:
    // after a database error the later ones keep last month's pages. The overview reads all
    // its figures before it moves its last page aside, so a failed read leaves that page.
    static const std::pair<const char*, void (GameData::*)()> expensePages[] = {
        {"expensesReport", &GameData::generateHTMLExpenseReports},
        {"racingExpenseReport", &GameData::generateHTMLRacingExpenseReport},
        {"marketingExpenseReport", &GameData::generateHTMLMarketingExpenseReport},
        {"factoryExpenseReport", &GameData::generateHTMLFactoryExpenseReport},
        {"branchExpenseReport", &GameData::generateHTMLBranchExpenseReport}};
    constexpr int kExpenses = 4, kRevenues = kExpenses + 5;
    // Between the contract and the dividend page the revenue operation clears the month's units
    // of ended contracts, whichever pages are switched on.
    auto clearEndedContracts = [&] {
        try {
            statement_->SqlStatement("UPDATE ContractsGranted SET  UnitsSoldThisMonth = 0  WHERE Active = 0;");
            return true;
        } catch (const db::SQLiteException& e) {
            logDatabaseError("generateHTMLRevenueReports ", e, false);
            return false;
        }
    };
    try {
        const int part = run.part++;
        // The vehicle sales page and the district pages are one operation: a database error in
        // the first leaves the district pages of last month in place. The district overview
        // moves its last page aside itself, once its district list is read.
        if (part == 0) {
            run.salesWritten = runReportWriter("generateHTMLSalesReports", "salesReport", key - 2,
                                               &GameData::generateHTMLSalesReports, true);
        } else if (part == 1) {
            if (run.salesWritten)
                run.salesWritten = runReportWriter("generateHTMLSalesReports", "", key - 2,
                                                   &GameData::generateHTMLDistrictReports, true);
        } else if (part == 2) {
            if (run.salesWritten)
                runReportWriter("generateHTMLSalesReports", "", key - 2, &GameData::generateHTMLDistrictPages, true);
        } else if (part == 3) {
            // The city sales page has no older copies: after a database error last month's stays.
            runReportWriter("generateHTMLSalesReports", "", key - 2, &GameData::generateHTMLCitySalesReports);
        } else if (part < kRevenues) {
            const auto& [page, writer] = expensePages[part - kExpenses];
            if (run.expensesWritten)
                run.expensesWritten = runReportWriter("generateHTMLExpenseReports", page, key - 3, writer, false,
                                                      writer == &GameData::generateHTMLExpenseReports);
        } else if (part == kRevenues) {
            // The revenue pages are one operation as well. Dividends are paid by the quarter, so
            // their page waits for a month divisible by 3, in a new game's first set too.
            run.revenuesWritten = runReportWriter("generateHTMLRevenueReports", "revenuesReport", key - 2,
                                                  &GameData::generateHTMLRevenueReports);
        } else if (part == kRevenues + 1) {
            if (run.revenuesWritten)
                run.revenuesWritten = runReportWriter("generateHTMLRevenueReports", "licensingRevenuesReport", key - 2,
                                                      &GameData::generateHTMLLicensingReport);
        } else if (part == kRevenues + 2) {
            if (run.revenuesWritten)
                run.revenuesWritten = runReportWriter("generateHTMLRevenueReports", "contractRevenuesReport", key - 2,
                                                      &GameData::generateHTMLContractReport);
        } else if (part == kRevenues + 3) {
            if (run.revenuesWritten && clearEndedContracts() && getCurrentTurn(true) % 3 == 0)
                runReportWriter("generateHTMLRevenueReports", "dividendRevenuesReport", key - 2,
                                &GameData::generateHTMLDividendReport);
        } else if (part == kRevenues + 4) {
            additionalReports();
        } else if (part == kRevenues + 5) {
            generateHTMLSpecialCharts();
        } else if (part == kRevenues + 6) {
            // The quarter closes every third month, the year in January; a new game gets both.
            // Both read their figures before their last pages move aside.
            if (run.initialSet || getCurrentTurn(true) % 3 == 0)
                runReportWriter("generateHTMLQuarterReport", "quarterlyReport", key - 3,
                                &GameData::generateHTMLQuarterReport, false, true);
        } else if (part == kRevenues + 7) {
            if (run.initialSet || getCurrentTurn(true) == 1)
                runReportWriter("generateHTMLannualReport", "annualReport", getCurrentYear(true) - 1,
                                &GameData::generateHTMLannualReport, false, true);
        } else if (part == kRevenues + 8) {
            runReportWriter("generateHTMLSimpleReport", "simplyMonthlyReport", key - 2,
                            &GameData::generateHTMLSimpleReport);
        } else {
            const bool initialSet = run.initialSet;
            if (initialSet) addWelcomeStory();
            generateNewspaper();
            if (initialSet) writeSitesErrorPage(*this);
            reports::writePageFile(reportFolder, "turn.lock", std::to_string(key));
            reportSetRun_.reset();
            return true;
        }
    } catch (...) {
        reportSetRun_.reset();
        throw;
    }
    return false;
}

bool GameData::checkReportsTurnLock() {
    const long key = static_cast<long>(getCurrentYear(true)) * 12 + getCurrentTurn(true);
    std::ifstream in(reportFolder + "turn.lock");
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        char* end = nullptr;
        long value = std::strtol(line.c_str(), &end, 10);
        if (end != line.c_str() && value == key) return true;
    }
    return false;
}

void GameData::generateInitialHTMLReports() {
    if (reportFolder.empty()) return;
    writeReportSet(true);
}

void GameData::addWelcomeStory() {
    // The first newspaper opens with the welcome story and one of the eighteen office
    // pictures. It goes to the front of the month's news so that it is the front page even
    // when the start month's events filed items already.
    const int picture = static_cast<int>(random().nextIntUpTo(17));
    newsItems.insert(newsItems.begin(),
                     NewsItem{1, getCurrentTurn(true), getCurrentYear(true), word(19667),
                              formatText(word(19668), getCompanyNameByID(0), getPlayerName()),
                              "Office" + std::to_string(picture) + ".jpg"});
}
