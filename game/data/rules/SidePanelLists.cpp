// The side panel's three lists of the player's company: work in development, work under
// construction and recent activity. The screen turns each row into a list item.
#include <cmath>
#include <unordered_map>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Months left in whole months, a part month counting as a full one.
long long wholeMonthsLeft(double stored) {
    // The equality test keeps an exact count as it is: 2.0 stays 2, while 2.25 has a floor of 2
    // and becomes 3. Anything above zero therefore shows at least 1.
    double whole = std::floor(stored);
    return static_cast<long long>(stored == whole ? whole : whole + 1);
}

}  // namespace

// The kind picks the list: 1 for development, 2 for construction, 3 for recent activity; any other
// value returns an empty list. Queries share one statement, so each is read to its end and freed
// before the next Prepare.
std::vector<std::string> GameData::getListForSidePanel(int kind) {
    std::vector<std::string> rows;
    auto monthsText = [&](double stored) { return formatText(word(340), wholeMonthsLeft(stored)); };
    guarded("\nException Occured getListForSidePanel \n", [&] {
        auto& st = *statement_;
        if (kind == 1) {
            struct Group {
                const char* sql;
                int kindWord;
            };
            static const Group groups[] = {
                {"SELECT Finished_Turns, Name FROM ChassisInfo WHERE Company_ID = 0 AND Status = 1 AND "
                 "Finished_Turns > 0 ORDER BY Finished_Turns", 660},
                {"SELECT finDate, Name FROM EngineInfo WHERE Company_ID = 0 AND Status = 1 AND finDate > 0 "
                 "ORDER BY finDate", 661},
                {"SELECT Finish_Turns, Name FROM GearboxInfo WHERE Company_ID = 0 AND Status = 1 AND "
                 "Finish_Turns > 0 ORDER BY Finish_Turns", 662},
            };
            // Rows are sorted by time left within a group only. The panel thus lists chassis,
            // engines, gearboxes and then cars, not one sequence by finishing date.
            for (const Group& g : groups) {
                std::string kindWord = word(g.kindWord);
                st.Prepare(g.sql);
                while (st.FetchRow())
                    rows.push_back(formatText(word(2138), monthsText(st.GetColumnDouble(0)), kindWord,
                                              st.GetColumnString(1)));
                st.FreeQuery();
            }
            // Cars stay outside the groups because their own CarType fills the kind's place in the
            // text, and the label is joined from year, trim and name.
            st.Prepare("SELECT Completion_Time, CarType, YearBuilt, Trim, Name FROM CarInfo WHERE Company_ID = 0 AND "
                       "Status = 1 AND Completion_Time > 0 ORDER BY Completion_Time");
            while (st.FetchRow())
                rows.push_back(formatText(word(2138), monthsText(st.GetColumnDouble(0)), st.GetColumnString(1),
                                          st.GetColumnString(2) + " " + st.GetColumnString(3) + " " +
                                              st.GetColumnString(4)));
            st.FreeQuery();
        } else if (kind == 2) {
            // The names are loaded up front because the shared statement is busy while the delayed
            // actions are being stepped through, so no city could be looked up then.
            std::unordered_map<int, std::string> cityNames;
            st.Prepare("SELECT City_ID, City_NAME FROM CitiesInfo");
            while (st.FetchRow()) cityNames[st.GetColumnInt(0)] = st.GetColumnString(1);
            st.FreeQuery();
            st.Prepare("SELECT Finish_Turns, FactoryName FROM FactoryInfo WHERE Company_ID = 0 AND Finish_Turns > 0 "
                       "ORDER BY Finish_Turns");
            while (st.FetchRow())
                rows.push_back(formatText(word(2139), monthsText(st.GetColumnDouble(0)), st.GetColumnString(1)));
            st.FreeQuery();
            // Both dates become a running month number before subtracting, which carries across
            // year ends: turn 2 of 1905 is 22862, turn 11 of 1904 is 22859, so 3 months are left.
            // These rows have no ORDER BY and follow the new factories.
            st.Prepare("SELECT OtherInfo, (Year * 12 + Turn) - ?, Type FROM DelayedActions WHERE "
                       "(Type = 'UpgradeFactory' OR Type = 'FactoryResize') AND CompanyID = 0");
            st.BindInt(1, getCurrentYear(true) * 12 + getCurrentTurn(true));
            while (st.FetchRow()) {
                double left = st.GetColumnDouble(1);
                // Actions due this month or already overdue give 0 or less and are left out.
                if (left < 1) continue;
                // An id that is not a city (or not a number) gives an empty name.
                auto city = cityNames.find(static_cast<int>(st.GetColumnInt64(0)));
                std::string cityName = city == cityNames.end() ? std::string() : city->second;
                int builtWord = st.GetColumnString(2) == "UpgradeFactory" ? 2144 : 2145;
                rows.push_back(formatText(word(2139), monthsText(left), formatText(word(builtWord), cityName)));
            }
            st.FreeQuery();
        } else if (kind == 3) {
            // Only the 25 highest turns are kept, newest first; reports of the same turn have no
            // fixed order among themselves.
            st.Prepare("SELECT RecentReport FROM PlayerActions WHERE RecentReport <> '' ORDER BY Turn DESC LIMIT 25");
            while (st.FetchRow()) rows.push_back(st.GetColumnString(0));
            st.FreeQuery();
        }
    });
    return rows;
}
