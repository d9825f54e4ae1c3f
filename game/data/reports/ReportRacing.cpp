// The racing screen's chart pages of one series: this season's wins and points per team,
// and the series' championship history.
#include <cstdint>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/reports/ReportPages.h"
#include "os/Portability.h"

// Writes two pie pages for one racing series and a page that frames them. Kind 1 takes the current
// year's team records from getRacingResultsForSeries, kind 2 sums RacingChamps with two queries,
// and any other kind returns at once. Both paths fill the same six strings, which the shared tail
// hands to the RevenuesPie.html template. Entries at the same position in a value, colour and
// label list describe one slice, so a row must extend all three lists or none.
void GameData::generateRacingChart(int kind, int seriesId) {
    if (kind != 1 && kind != 2) return;
    auto word = [&](int id) { return services_->getWord(id); };
    auto heading = [&](int id) { return "<h2>" + escapeHtmlText(word(id)) + "</h2>"; };
    // The racing charts' lists: names between apostrophes, every item followed by ",".
    std::string labels, secondLabels, colours, secondColours, values, secondValues;
    auto label = [](const std::string& name) { return "'" + escapeScriptString(name) + "',"; };
    std::string page, first, second;
    int firstTitle = 0, secondTitle = 0;
    try {
        if (kind == 1) {
            for (const RacingTeamRecord& team : getRacingResultsForSeries(seriesId, getCurrentYear(true))) {
                labels += label(team.teamName);
                colours += "randomColor(0.5) ,";
                values += std::to_string(team.wins) + ",";
                secondValues += fmt::format("{:.1f}", team.points) + ",";
            }
            // Both season charts show the same teams in the same order, so the second takes over
            // the names and only its values differ.
            secondLabels = labels;
            secondColours = colours;
            page = "racingCurrentCharts.html", first = "RacingWins.html", second = "RacingPoints.html";
            firstTitle = 14165, secondTitle = 14164;
        } else {
            // Teams without a championship, or without a manufacturers' title, are left out of that chart.
            statement_->Prepare("SELECT TOTAL(Wins), TeamName FROM RacingChamps WHERE Series = ? GROUP BY CompID;");
            statement_->BindInt(1, seriesId);
            while (statement_->FetchRow()) {
                const std::int64_t wins = reports::wholeAmount(statement_->GetColumnDouble(0));
                // The sum arrives as a floating-point total and is made whole before the test, so
                // the test and the printed value agree.
                if (wins == 0) continue;
                // The rows are grouped by CompID, so a company entered under several team names
                // gets one slice, labelled with the name from one of its rows.
                labels += label(statement_->GetColumnString(1));
                colours += "randomColor(0.5) ,";
                values += std::to_string(wins) + ",";
            }
            // Both queries share statement_, so the first is released before the second is
            // prepared.
            statement_->FreeQuery();
            statement_->Prepare("SELECT TeamName, TOTAL(ManuChamp) FROM RacingChamps WHERE Series = ? AND "
                                "ManuChamp = 1 GROUP BY CompID;");
            statement_->BindInt(1, seriesId);
            while (statement_->FetchRow()) {
                const std::int64_t titles = reports::wholeAmount(statement_->GetColumnDouble(1));
                if (titles == 0) continue;
                secondLabels += label(statement_->GetColumnString(0));
                secondColours += "randomColor(0.5) ,";
                secondValues += std::to_string(titles) + ",";
            }
            statement_->FreeQuery();
            page = "racingChampsCharts.html", first = "RacingChampsWins.html", second = "RacingChamps.html";
            firstTitle = 14163, secondTitle = 14162;
        }
    } catch (const db::SQLiteException& e) {
        // The error can strike in the middle of a query, so the statement is released before
        // anything else uses it. No page has been written by then, and the pages already on disk
        // stay as they were.
        statement_->FreeQuery();
        logDatabaseError("generateRacingChart ", e, false);
        return;
    }
    os::createFolders(reportFolder);
    writeReportPage("generateRacingChart", page, "JustChartsPage.html",
                    {reportHeaderLinks_, heading(firstTitle) + reports::chartFrames({first}) + "<br><br>" +
                                             heading(secondTitle) + reports::chartFrames({second}),
                     "", ""});
    writeReportPage("generateRacingChart", first, "RevenuesPie.html", {values, colours, labels, ""});
    writeReportPage("generateRacingChart", second, "RevenuesPie.html", {secondValues, secondColours, secondLabels, ""});
}
