// A city's change of government from the turn events: war, peace and restricted
// governments, with what each does to production, contracts and the player's memos.
#include <fmt/format.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"

namespace {

std::string fill(const std::string& text, const std::string& a, const std::string& b) {
    try {
        return fmt::format(fmt::runtime(text), a, b);
    } catch (const fmt::format_error&) {
        return text;
    }
}

// A decimal integer, or nothing.
bool parseInteger(const std::string& text, long long& value) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

// A military mark stays only on a vehicle that an active fleet contract still holds.
const char* const kClearStaleMilitaryMarks =
    "UPDATE CarInfo SET MilContract = 0 WHERE MilContract = 1 AND Car_ID NOT IN (SELECT UnitID FROM "
    "ContractsGranted WHERE Active = 1 AND RequestType <= 1 AND FleetType = 1)";

}  // namespace

// The player's contracts among the requests, as memo lines, then every contract and request
// among them closed.
std::string GameData::endContractsOfRequests(const std::vector<std::int64_t>& requests, bool deleteBids) {
    std::string lines;
    db::Query player = query("SELECT CustomerName, ProjectName FROM ContractsGranted WHERE CompID = 0 AND Active = 1 "
                             "AND ProjectID = ?", {0});
    db::Query granted = query("UPDATE ContractsGranted SET Active = 0 WHERE Active = 1 AND ProjectID = ?", {0});
    db::Query bids = query("DELETE FROM ContractBids WHERE ProjectID = ?", {0});
    db::Query request = query("UPDATE ContractRequests SET Active = 0 WHERE Active = 1 AND IndexID = ?", {0});
    for (std::int64_t id : requests) {
        player.rebind({id});
        while (player.next()) lines += player.text(0) + " " + player.text(1) + "\n";
    }
    for (std::int64_t id : requests) {
        granted.rebind({id});
        granted.run();
        if (deleteBids) {
            bids.rebind({id});
            bids.run();
        }
        request.rebind({id});
        request.run();
    }
    return lines;
}

void GameData::insertCityGovChange(std::string government, std::string cityIdText) {
    long long g = 0, city = 0;
    if (!parseInteger(government, g) || !parseInteger(cityIdText, city)) {
        if (!muteErrorLog) logMessage("Refused a change of government: not integers: " + government + ", " + cityIdText);
        return;
    }
    const int cityId = static_cast<int>(city);
    int month = getCurrentTurn(true) + 1, year = getCurrentYear(true);
    if (month > 12) month = 1, ++year;
    auto playerIsThere = [&] { return getBranch(0, cityIdText) != 0 || getFactory(cityIdText) != 0; };
    guarded("\nException Occured in  insertCityGovChange  \n", [&] {
        // A change in a running game lands whole or not at all. While a new world's history
        // replays (the mute) no company exists yet: the consequences fail on the company
        // tables, and the new government and what was done before must stay.
        std::optional<db::Savepoint> savepoint;
        if (!muteErrorLog) savepoint.emplace(*statement_, "insertCityGovChange");
        run("UPDATE CitiesInfo SET City_GOVERN = ? WHERE City_ID = ?", {g, city});
        const std::string country = getCityCountryFromID(cityId);
        if (g < 0) {
            aiWarCleaner(cityId);
            idleTool(cityId, 2);
            if (!playerCityAtWar && playerIsThere()) playerCityAtWar = true;
            run("UPDATE CompanyList SET FurloughedEmployees = 0 WHERE HQ_ID = ?", {city});
            std::vector<std::int64_t> requests;
            for (db::Query q = query("SELECT IndexID FROM ContractRequests WHERE CityLimit = ? OR CountryLimitName = ?",
                                     {city, country});
                 q.next();)
                requests.push_back(q.int64(0));
            if (!requests.empty()) {
                // The war's contracts end first, so their vehicles lose the mark at once.
                const std::string lines = endContractsOfRequests(requests, true);
                run(kClearStaleMilitaryMarks, {});
                if (!lines.empty())
                    insertMemo(6, word(3479), fill(word(3478), lines, getCityNameFromID(cityId)), month, year, 0, "",
                               0, 0, true, 3);
            }
            // A new military request: half the time only car customers qualify; the customer is
            // the database's draw, so the game's draws that follow keep their order.
            const bool carsOnly = random_->nextIntUpTo(1) == 0;
            std::pair<int, std::string> customer{0, ""};
            if (db::Query q = query("SELECT IndexID, Catagory FROM ContractCustomers WHERE IsMilitary = 1 AND "
                                    "IsProject = 1 AND Birth <= ? AND Death > ? AND (? = 0 OR Catagory = 'Car') "
                                    "ORDER BY RANDOM() LIMIT 1",
                                    {currentYear, currentYear, carsOnly ? 1 : 0});
                q.next())
                customer = {q.integer(0), q.text(1)};
            const int hq = getHQIDFromCompanyID(0);
            const std::string homeCountry = getCityCountryFromID(hq);
            const std::int64_t population =
                readInt64("SELECT TOTAL(City_POPULATION) FROM CitiesInfo WHERE City_COUNTRY = ?", {country}, 0);
            int next = static_cast<int>(readInt64("SELECT MAX(IndexID) FROM ContractRequests", {}, 0)) + 1;
            std::list<std::string> branchCities, allLines, openLines;
            fillListOfBranches(0, branchCities, true);
            generateContractRequest(customer.first, customer.second, true, country, static_cast<int>(g), population,
                                    homeCountry, allLines, openLines, next, false, branchCities, "");
        } else {
            aiWarRestarter(cityId);
            run("UPDATE FactoryInfo SET MunitionsProduction = 0 WHERE City_ID = ?", {city});
            run("DELETE FROM CarManufactor WHERE City_ID = ? AND Car_ID = -1 AND Chassis_ID = -1 AND Engine_ID = -1 "
                "AND Gearbox_ID = -1", {city});
            if (autoProduce) idleTool(0, 0);
            if (g > 0) {
                std::vector<std::int64_t> requests;
                for (db::Query q = query("SELECT IndexID FROM ContractRequests WHERE CountryLimitName = ?", {country});
                     q.next();)
                    requests.push_back(q.int64(0));
                // The marks are lifted before the country's contracts end (also where no request was
                // bound to it): a vehicle of an ended contract keeps its mark until the next lifting.
                run(kClearStaleMilitaryMarks, {});
                const std::string lines = endContractsOfRequests(requests, false);
                if (!lines.empty())
                    insertMemo(6, word(3479), fill(word(3493), lines, country), month, year, 0, "", 0, 0, true, 3);
            }
        }
        if (g == 0 && !playerCityRestricted && playerIsThere()) {
            playerCityRestricted = true;
            writeGameInfo("ClearAutoProduction", "1");
        }
        if (savepoint) savepoint->Release();
    }, true);
}
