// Small rules of single screens and month-end steps: queued model replacements, the end of
// boycotts, the yearly branch limit, the sales estimate's accuracy, import tax, factories
// in cities that change government, and a racing series' profit.
#include <sstream>
#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"

// Stores the replacement as a player (company 0) row in DelayedActions, due at the given month and
// year. Action carries the old car's id and OtherInfo the new one's, so swapping them would
// reverse the replacement.
void GameData::queueModelReplacement(const std::string& label, const char* type, int headline, int body,
                                     const std::string& oldCarId, const std::string& newCarId, int month, int year) {
    guarded(label, [&] {
        // The name is fetched before the INSERT is prepared and written into the memo text now, so
        // a later renaming does not change the queued memo. An id that is not a number becomes 0
        // here, though the row still stores the original string.
        std::string newName = getCarNameFromID(std::atoi(newCarId.c_str()), false);
        if (services_) services_->notifySidePanelChanged();
        auto& st = *statement_;
        // The new index is one above the highest present, or 1 in an empty table. The placeholders
        // skip the constant columns, so the bind numbers follow the question marks and not the
        // column positions.
        st.Prepare("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, MemoHeader, MemoBody, "
                   "MemoImportant, MemoType, News, NewsHeader, NewsBody, NewsImportant, NewsImage, CompanyID, OtherInfo, "
                   "Costs, MonthlyCosts) VALUES ((SELECT IFNULL(MAX(IndexID), 0) + 1 FROM DelayedActions), "
                   "?, ?, ?, ?, 1, ?, ?, 1, 10, 0, '', '', 0, '', 0, ?, 0, 0)");
        st.BindString(1, type);
        st.BindInt(2, month);
        st.BindInt(3, year);
        st.BindString(4, oldCarId);
        st.BindString(5, word(headline));
        st.BindString(6, formatText(word(body), newName));
        st.BindString(7, newCarId);
        st.ExecuteAndFree();
    });
}

// Differs from the refit below only in the stored type and the texts; in both calls the headline's
// word number comes before the body's.
void GameData::replaceKillScrapDelayAction(const std::string& oldCarId, const std::string& newCarId, int month,
                                           int year) {
    queueModelReplacement("replaceKillScrapDelayAction", "replaceKillScrap", 13811, 13810, oldCarId, newCarId, month,
                          year);
}

void GameData::refitModelDelayAction(const std::string& oldCarId, const std::string& newCarId, int month, int year) {
    queueModelReplacement("refitModelDelayAction", "RefitModel", 14791, 14790, oldCarId, newCarId, month, year);
}

// Removes each boycott entry stored for this month index. The flag drops only when no entry is
// left, so boycotts ending in other months keep it set.
void GameData::endPlayerBoycott(int monthIndex) {
    run("DELETE FROM GameInfo WHERE GameInfo_Varible = 'PlayerBoycott' AND GameInfo_Data = ?", {monthIndex});
    if (readInt64("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = 'PlayerBoycott'", 0) == 0)
        playerBoycott = false;
}

// The allowance grows with the map and is cut to a whole number: 120 cities give 4.6, so 4. The
// comparison is strict, so 4 branches still return false and 5 return true. The city total is the
// highest City_ID, so gaps in the ids raise it.
bool GameData::branchBuildLimitReached() {
    if (!limitNewBranches) return false;
    int cities = getTotalCities();
    std::int64_t built = 0;
    if (auto v = readGameInfoValue("BranchesBuiltThisYear", true)) built = v->integer;
    return built > static_cast<int>(cities * 0.03 + 1);
}

// The factor is 1 plus the difference of two draws times c, so it centres on 1 and small errors
// are likelier than large ones. Skill 0 allows up to 5 percent either way and skill 100 gives
// exactly 1. At skill 40, c is 0.03, and draws of 0.8 and 0.3 give 1.015.
void GameData::rollAdminAccuracyFactor() {
    float skill = static_cast<float>(readReal("SELECT SKILL_ADMIN FROM CompanyList WHERE ID = 0", 0.0));
    double c = (1.0 - skill / 100.0) / 20.0;
    double u1 = random_->nextRealExclusive(1.0);
    double u2 = random_->nextRealExclusive(1.0);
    adminAccuracyFactor = static_cast<float>(u1 * c + 1 - u2 * c);
}

float GameData::getForeignCityTaxDifference(int cityId) {
    int home = getHQIDFromCompanyID(0);
    auto& st = *statement_;
    // Without a matching city the outputs keep their starting values, tax 0 and an empty country.
    auto read = [&](int city, double& tax, std::string& country) {
        st.Prepare("SELECT City_TAX, City_COUNTRY FROM CitiesInfo WHERE City_ID = ?");
        st.BindInt(1, city);
        if (st.FetchRow()) {
            tax = st.GetColumnDouble(0);
            country = st.GetColumnString(1);
        }
        st.FreeQuery();
    };
    double homeTax = 0, tax = 0;
    std::string homeCountry, country;
    read(home, homeTax, homeCountry);
    read(cityId, tax, country);
    // Cities in the head office's country carry no import tax, whatever their own rates.
    if (homeCountry == country) return 0.0f;
    double d = tax - homeTax;
    // Half the difference, but at least 0.08: rates of 0.30 against 0.10 give 0.10, while a
    // foreign city with a lower tax than home still gives 0.08. The two branches meet at 0.16.
    return d < 0.16 ? 0.08f : static_cast<float>(d * 0.5);
}

void GameData::memoFactoriesInChangingCities(const std::string& cityList) {
    // The list is "-1,<id>,<id>…"; only whole numbers name cities.
    std::vector<int> cities;
    std::stringstream pieces(cityList);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        try {
            std::size_t used = 0;
            int id = std::stoi(piece, &used);
            // Comparing the used length rejects pieces such as "12a", which stoi would read as 12,
            // and the sign test drops the leading -1. Empty or oversized pieces throw and are
            // skipped singly.
            if (used == piece.size() && id >= 0) cities.push_back(id);
        } catch (const std::exception&) {
        }
    }
    // One statement over the whole list, so the lines come in the order the factories are
    // read and a city named twice is listed once; the list holds only the parsed ids.
    std::string in = "-1";
    for (int city : cities) in += "," + std::to_string(city);
    std::string lines;
    for (db::Query q = query("SELECT c.City_NAME || ', ' || c.City_COUNTRY FROM FactoryInfo f JOIN CitiesInfo c ON "
                             "c.City_ID = f.City_ID WHERE f.Company_ID = 0 AND f.City_ID IN (" + in + ")");
         q.next();)
        lines += q.text(0) + "\n";
    // No memo is queued when the player has no factory in the listed cities.
    if (lines.empty()) return;
    // The memo is dated next month, so turn 12 rolls over to month 1 of the following year.
    int month = getCurrentTurn(true) + 1, year = getCurrentYear(true);
    if (month > 12) {
        month = 1;
        ++year;
    }
    insertMemo(10, word(510), formatText(word(509), "\n" + lines), month, year, 0, "", 0, 0, true, 3);
}

// Sums last year's rows, not the running year's. TOTAL yields 0 instead of NULL when the series
// has none.
std::int64_t GameData::getRacingSeriesYearProfit(int series) {
    return readInt64("SELECT TOTAL((Income/12)-(Funding/12)) FROM HistoricalReportPlayerRacing WHERE SeriesID = ? AND "
                     "Year = ?",
                     {series, getCurrentYear(true) - 1}, 0);
}
