/*
 * Keeps the report pages on disk: it reads the templates, builds the paths and addresses of the
 * page folders, and purges, copies or deletes pages. The purge and the copy both judge a page's
 * age by the month number pageMonthNumber finds at the end of its name, so page names must keep
 * that form. Folder arguments are joined to file names directly and need a trailing "/", except in
 * deleteDirectory, which adds its own.
 */
#include "core/ReportFolders.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/PageEscaping.h"
#include "core/ResourceSource.h"
#include "os/Portability.h"

namespace {

// Long folder work lets one window message through after this many names.
constexpr int kPurgePumpInterval = 50;
constexpr int kDeletePumpInterval = 200;

// The folder's plain files, without sub-folders.
std::vector<std::string> filesIn(const std::string& folder) {
    // The whole list is built first, so a caller can delete files without disturbing a running
    // listing.
    std::vector<std::string> names;
    for (const os::FolderEntry& e : os::listFolder(folder))
        if (!e.isFolder) names.push_back(e.name);
    return names;
}

}  // namespace

const std::vector<std::string>& reportTemplateNames() {
    static const std::vector<std::string> names = {
        "baseReports.html", "baseCarSalesReports.html", "baseCitySummaryReports.html",
        "expenseSummaryReports.html", "expenseSummaryTableRows.html", "expenseSummaryHeaders.html",
        "headerButtons.html", "ModelSales.html", "dynamicFormat_ModelSales.html",
        "dynamicFormat_ModelSalesOnLoad.html", "ModelChartRevAndExpense.html", "dynamicFormat_ModelRE.html",
        "RevenuesPolar.html", "RevenuesPie.html", "SingleHBarChart.html", "GenericLineChart.html",
        "LineGraphDataSet", "JustChartsPage.html", "MonthsRevenueExpenseProfits.html",
        "MonthsRevenueExpenseProfits2.html", "RevenuesExpenseLineChartWithFill.html",
        "QuarterlySummaryTableRows.html", "quarterlyReports.html", "baseReportsOrdered.html",
        "PricingPerCapita.html", "bubbleChart.html", "StockPriceChart.html", "stockReports.html",
        "errorBase.html", "newspaper.html", "MagazineOSXBase.html", "MagazinePage1.html",
        "MagazinePage2.html", "MagazinePage3.html", "MagazinePage4.html", "MagazinePage5.html",
        "MagazinePage6.html", "MagazinePage7.html", "MagazinePage8.html", "MagazinePage9.html",
        "MagazinePage10.html", "MagazinePage11.html", "MagazinePage12.html", "MagLinks.html",
        "MagazineReviews.html", "MagazineClassOne.html", "MagazineClassTwo.html",
        "HistoryTimeLine.html", "TimeLineArticle.html"};
    return names;
}

std::map<std::string, std::string> loadReportTemplates(const std::string& sitesFolder) {
    std::map<std::string, std::string> templates;
    for (const std::string& name : reportTemplateNames()) {
        std::string text;
        readWholeFile(sitesFolder + name, text);
        templates[name] = text;
    }
    return templates;
}

std::string sitesPath(const std::string& saveName, bool withSave) {
    char cwd[4096];
    std::string base = ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string();
    base += "/Veltrano/Sites/";
    return withSave ? base + saveName : base;
}

std::string sitePageAddress(const std::string& saveName, bool withSave, const std::string& page) {
    // The folder is asked for without the save name so that the name enters the address only in
    // its encoded form.
    return "file://" + sitesPath(saveName, false) + (withSave ? urlEncodePath(saveName) : std::string()) + "/" + page;
}

std::string getVersionString() { return "v2.0.0.0 HF1 64-Bit"; }

int pageMonthNumber(const std::string& name) {
    if (name.size() <= 10) return 0;
    // Five digits and ".html" make ten characters: a name ending in "24005.html" gives 24005,
    // which is May 2000 (2000 * 12 + 5). atoi stops at the dot.
    return std::atoi(name.substr(name.size() - 10).c_str());
}

void deleteOldReportPages(const std::string& folder, int now) {
    int counter = 0;
    for (const std::string& name : filesIn(folder)) {
        if (++counter > kPurgePumpInterval) {
            os::pumpWindowMessage();
            counter = 0;
        }
        // A name with no digit ten characters from its end counts as undated and gets 0.
        int month = name.size() > 10 && std::isdigit(static_cast<unsigned char>(name[name.size() - 10]))
                        ? pageMonthNumber(name)
                        : 0;
        // Numbers under 19000 are not taken for a month, so such pages stay. With now = 24005,
        // pages up to 23987 go and 23988 is the oldest one kept.
        if (month >= 19000 && month <= now - 18) os::deleteFile(folder + name);
    }
}

void copyReportPages(const std::string& source, const std::string& destination, int now) {
    int counter = 0;
    for (const std::string& name : filesIn(source)) {
        int month = name.size() > 10 && std::isdigit(static_cast<unsigned char>(name[name.size() - 10]))
                        ? pageMonthNumber(name)
                        : 0;
        // With now = 24005, pages from 23999 on are copied and 23998 is skipped. Undated pages
        // have month 0, fail the first test and are therefore copied.
        if (month > 19000 && month < now - 6) continue;
        std::string bytes;
        // A page that cannot be read is left out instead of being written empty.
        if (readWholeFile(source + name, bytes)) writeWholeFile(destination + name, bytes);
        if (++counter > kPurgePumpInterval) {
            os::pumpWindowMessage();
            counter = 0;
        }
    }
}

// Works depth first and stops with an exception at the first failure; what was deleted before it
// stays deleted.
void deleteDirectory(const std::string& folder, bool removeSelf) {
    if (!os::folderExists(folder)) {
        throw std::runtime_error("Could not start directory enumeration");
    } else {
        int counter = 0;
        for (const os::FolderEntry& e : os::listFolder(folder)) {
            if (++counter > kDeletePumpInterval) {
                os::pumpWindowMessage();
                counter = 0;
            }
            if (e.name.empty() || e.name[0] == '.') continue;
            std::string path = folder + "/" + e.name;
            // A link is removed, never followed, so a delete stays inside the folder.
            if (e.isFolder && !e.isLink) {
                // removeSelf goes down unchanged: when it is false, sub-folders are emptied but
                // stay in place.
                deleteDirectory(path, removeSelf);
            } else if (std::remove(path.c_str()) != 0) {
                throw std::runtime_error("Could not delete file");
            }
        }
    }
    // rmdir takes only an empty folder, so this must follow the loop.
    if (removeSelf && ::rmdir(folder.c_str()) != 0) throw std::runtime_error("Could not remove directory");
}
