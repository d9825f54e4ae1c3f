// Marketing in a city: the nine media budgets of a company's Marketing row, the staff limit
// that follows the budget, the monthly efficiencies (and the budgets of locked rows that
// follow the city's size), and the player's automatic marketing from last month's income.
// City ids and budgets are always bound; a medium names a column only from the fixed table.
#include <algorithm>
#include <cmath>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/market/MarketingMedia.h"
#include "db/RowValues.h"

using marketing::kBudgetColumns;
using marketing::kEfficiencyColumns;
using marketing::kShareColumns;

namespace {

// The parentheses are part of the text so that it can follow TOTAL directly as its argument or
// stand alone in a SELECT. In SQL one NULL column makes the whole sum NULL.
const char* const kTotalBudget =
    "(NewspaperBudget + BillboardsBudget + MagsBudget + SportsBudget + EventsBudget + RadioBudget + TVBudget + "
    "InternetBudget + MiscBudget)";

// The medium is used as an index into the column name tables, so the saving methods check it
// before they build any SQL. The value 9, which the reading methods accept for all media together,
// is refused here.
bool validMedium(int medium) { return medium >= 0 && medium < marketing::kMedia; }

// One medium's budget and share of the player's marketing in a city: a new row (made even for
// a budget of 0 when asked), a changed row, or the row dropped when its budgets come to
// nothing; then the city's staff follow the total. The share is kept with six decimals.
void writePlayerCityMarketing(GameData& gd, int cityId, int medium, std::int64_t budget, float share, bool locked,
                              bool insertEmpty) {
    // Where a city has several rows, the one with the lowest IndexID is changed; -1 stands for no
    // row.
    const std::int64_t row =
        gd.readInt64("SELECT IndexID FROM Marketing WHERE CompanyID = 0 AND City = ? ORDER BY IndexID", {cityId}, -1);
    if (row < 0) {
        // Without a row there is nothing to clear, so a budget of 0 ends here, before the staff
        // limit is touched, unless the caller wants the empty row.
        if (budget <= 0 && !insertEmpty) return;
        // A new row starts with no staff, a limit of 3 and morale 100. IFNULL gives the first row
        // of an empty table IndexID 1. The lock is written only here; an existing row keeps the
        // one it has.
        gd.run(std::string("INSERT INTO Marketing (IndexID, CompanyID, City, ") + kBudgetColumns[medium] +
                   ", Employees, MaxEmployes, Moral, " + kShareColumns[medium] +
                   ", Lock) VALUES ((SELECT IFNULL(MAX(IndexID), 0) + 1 FROM Marketing), 0, ?, ?, 0, 3, 100, ?, ?)",
               {cityId, budget, sixDecimalValue(share), locked ? 1 : 0});
    } else {
        gd.run(std::string("UPDATE Marketing SET ") + kBudgetColumns[medium] + " = ?, " + kShareColumns[medium] +
                   " = ? WHERE IndexID = ?",
               {budget, sixDecimalValue(share), row});
        // The sum covers the nine media, so clearing one medium keeps the row while another still
        // has money. When the row goes, its staff, wage and lock go with it.
        if (gd.readInt64(std::string("SELECT ") + kTotalBudget + " FROM Marketing WHERE IndexID = ?", {row}, 0) < 1)
            gd.run("DELETE FROM Marketing WHERE IndexID = ?", {row});
    }
    // The total is taken again over the city's rows because the write above changed it. After a
    // delete that left no row, TOTAL gives 0 and the update of the limit matches nothing.
    gd.applyMarketingStaffLimit(
        0, cityId,
        gd.readInt64(std::string("SELECT CAST(TOTAL") + kTotalBudget +
                         " AS INTEGER) FROM Marketing WHERE CompanyID = 0 AND City = ?",
                     {cityId}, 0));
}

}  // namespace

namespace marketing {

// The budget that counts as a share of 1 for a medium in a city. For medium 0 with a capita of
// 20,000 and a population of 1,000,000 it is 20,000 * 0.00001 * 250,000 + 10 = 50,010. The medium
// is not checked here, so callers must pass 0 to 8.
double fullBudget(int medium, std::int64_t population, std::int32_t capita) {
    static const double coefficient[kMedia] = {0.00001, 0.0001, 0.000021, 0.00021, 0.00012,
                                               0.0005,  0.002,  0.00002,  0.0005};
    static const std::int64_t divisor[kMedia] = {4, 10, 4, 5, 6, 3, 4, 8, 3};
    // population / divisor is an integer division that drops the remainder before the product is
    // formed. The 10 at the end keeps the result above zero for a city with no population.
    return static_cast<double>(capita) * coefficient[medium] * static_cast<double>(population / divisor[medium]) + 10;
}

}  // namespace marketing

// The staff limit of a company's rows in a city follows their total budget.
void GameData::applyMarketingStaffLimit(int company, int cityId, std::int64_t total) {
    // Each 10,000 of budget, scaled by the year factor, allows one more employee on top of 3. With
    // a factor of 1.5 a total of 150,000 gives 10 + 3 = 13; a total of 0 gives 3, the limit a new
    // player row starts with.
    const double limit = static_cast<double>(total) / (static_cast<double>(yearFactor1_01) * 10000.0) + 3;
    // The fraction is dropped before the value is stored, so 7.5 becomes 7. Each of the company's
    // rows in the city gets the limit of the whole total, not a part of it.
    run("UPDATE Marketing SET MaxEmployes = ? WHERE CompanyID = ? AND City = ?",
        {static_cast<std::int64_t>(static_cast<std::int32_t>(limit)), company, cityId});
}

// The general lockMarketing flag wins without a query; otherwise one locked player row is enough
// to lock the city.
bool GameData::getmarketinglock(int cityId) {
    if (lockMarketing) return true;
    bool locked = false;
    guarded("Exception Occured getmarketinglock.\n", [&] {
        locked = readInt64("SELECT COUNT(*) FROM Marketing WHERE CompanyID = 0 AND City = ? AND Lock != 0", {cityId}, 0) > 0;
    });
    return locked;
}

// Since budget is left alone when the player has no row in the city, the caller should set it
// before the call.
bool GameData::getCityMarketingInfomation(int cityId, int medium, std::int64_t& budget, std::int64_t& capita,
                                          std::int64_t& population) {
    // 0-8 one medium, 9 all nine together; the outputs are written only where a row is found.
    if (medium < 0 || medium > marketing::kMedia) return false;
    // The column comes from the fixed table or the fixed sum, so the number passed in never
    // becomes SQL text itself.
    const std::string column = medium == marketing::kMedia ? std::string(kTotalBudget) : kBudgetColumns[medium];
    return guarded("\nException Occured getCityMarketingInfomation\n", [&] {
        // The last row where several exist.
        for (db::Query q = query(std::string("SELECT ") + column +
                                     " FROM Marketing WHERE CompanyID = 0 AND City = ? ORDER BY IndexID",
                                 {cityId});
             q.next();)
            budget = q.int64(0);
        // Capita and population come from CitiesInfo, so they are filled for a city where the
        // player has no marketing yet.
        aiGetCityMarketingInfomation(cityId, capita, population);
    });
}

// Both outputs keep their old values when the city has no row.
bool GameData::aiGetCityMarketingInfomation(int cityId, std::int64_t& capita, std::int64_t& population) {
    return guarded("\nException Occured adding aiGetCityMarketingInfomationn\n", [&] {
        for (db::Query q = query("SELECT City_CAP, City_POPULATION FROM CitiesInfo WHERE City_ID = ?", {cityId}); q.next();) {
            capita = q.int64(0);
            population = q.int64(1);
        }
    });
}

bool GameData::saveCityMarketingInfomation(int cityId, int medium, std::int64_t budget, float share) {
    if (!validMedium(medium)) return false;
    // The lock matters just when a new row is made, as writePlayerCityMarketing does not write it
    // to an existing one.
    const bool locked = getmarketinglock(cityId);
    return guarded("\nException Occured saveCityMarketingInfomation. \n", [&] {
        // With insertEmpty false, a budget of 0 makes no row in a city that has none.
        writePlayerCityMarketing(*this, cityId, medium, budget, share, locked, false);
    });
}

// Gives a medium the same share of its full budget in each of the player's branch cities, so the
// money differs with the size of the city while the share stored is the same.
bool GameData::saveAllCityMarketingInfomation(int medium, float share) {
    if (!validMedium(medium)) return false;
    return guarded("\nException Occured saveAllCityMarketingInfomation. \n", [&] {
        // The cities are copied out first, so the branch query is finished before the loop starts
        // to write.
        std::vector<int> cities;
        for (db::Query q = query("SELECT City_ID FROM BranchInfo WHERE Company_ID = 0"); q.next();)
            cities.push_back(q.integer(0));
        std::int64_t population = 0, capita = 0;
        for (int city : cities) {
            const bool locked = getmarketinglock(city);
            // A city without a row keeps the previous city's figures.
            for (db::Query q = query("SELECT City_CAP, City_POPULATION FROM CitiesInfo WHERE City_ID = ?", {city});
                 q.next();) {
                capita = q.int64(0);
                population = q.int64(1);
            }
            // Both products are cut to whole money, first the full budget and then its share:
            // 50,010 with a share of 0.5 gives 25,005.
            const auto full = static_cast<std::int64_t>(
                marketing::fullBudget(medium, population, static_cast<std::int32_t>(capita)));
            const auto budget = static_cast<std::int64_t>(static_cast<float>(full) * share);
            // insertEmpty is true here, so a city without a row gets one even when the share is 0,
            // and the share and lock are on record there.
            writePlayerCityMarketing(*this, city, medium, budget, share, locked, true);
        }
    });
}

// The counterpart of saving for a given company: it stores no share and starts the row unlocked,
// and it sets staff and wages itself instead of waiting for a separate call.
bool GameData::aiSaveCityMarketingInfomation(int company, int cityId, int medium, std::int64_t budget) {
    if (!validMedium(medium)) return false;
    // Read before the write so that the wage can go out in the same update as the staff limit
    // below.
    const int wage = getCityWage(cityId);
    return guarded("\nException Occured aiSaveCityMarketingInfomation. \n", [&] {
        const std::int64_t row =
            readInt64("SELECT IndexID FROM Marketing WHERE CompanyID = ? AND City = ? ORDER BY IndexID", {company, cityId}, -1);
        if (row < 0) {
            // Unlike a new player row, this one starts with 3 employees, as many as its limit
            // allows.
            run(std::string("INSERT INTO Marketing (IndexID, CompanyID, City, ") + kBudgetColumns[medium] +
                    ", Employees, MaxEmployes, Moral, Lock) VALUES ((SELECT IFNULL(MAX(IndexID), 0) + 1 FROM Marketing), "
                    "?, ?, ?, 3, 3, 100, 0)",
                {company, cityId, budget});
        } else {
            run(std::string("UPDATE Marketing SET ") + kBudgetColumns[medium] + " = ? WHERE IndexID = ?", {budget, row});
            if (readInt64(std::string("SELECT ") + kTotalBudget + " FROM Marketing WHERE IndexID = ?", {row}, 0) < 1)
                run("DELETE FROM Marketing WHERE IndexID = ?", {row});
        }
        // TOTAL over no rows is 0, so after the row was dropped the limit works out at 3 and the
        // update below matches nothing.
        const auto total = static_cast<std::int64_t>(readReal(
            std::string("SELECT TOTAL") + kTotalBudget + " FROM Marketing WHERE CompanyID = ? AND City = ?",
            {company, cityId}, 0.0));
        // The same formula as in applyMarketingStaffLimit. With a year factor of 1.0, a total of
        // 100,000 and an old limit of 3, the row gets a limit of 13 and 3 employees; the staff
        // reach 13 at the next save. The wage is 1.4 times the city's plus 1, cut to a whole
        // number: 50 becomes 71.
        const double limit = static_cast<double>(total) / (static_cast<double>(yearFactor1_01) * 10000.0) + 3;
        // Employees takes the limit the row had before this update.
        run("UPDATE Marketing SET MaxEmployes = ?, Employees = MaxEmployes, Wages = ? WHERE CompanyID = ? AND City = ?",
            {static_cast<std::int64_t>(static_cast<std::int32_t>(limit)),
             static_cast<std::int64_t>(std::trunc(wage * 1.4 + 1)), company, cityId});
    });
}

// The order of the selected columns is the medium's number, from 0 for newspapers to 8 for
// miscellaneous, so it must not be changed on its own. A city without rows gives nine zeros, as
// does a failed query.
std::array<std::int64_t, 9> GameData::getMarketEstimates(int cityId) {
    std::array<std::int64_t, 9> budgets{};
    guarded("\nException Occured getMarketEstimates. \n", [&] {
        for (db::Query q = query("SELECT CAST(TOTAL(NewspaperBudget) AS INTEGER), CAST(TOTAL(BillboardsBudget) AS INTEGER), "
                                 "CAST(TOTAL(MagsBudget) AS INTEGER), CAST(TOTAL(SportsBudget) AS INTEGER), "
                                 "CAST(TOTAL(EventsBudget) AS INTEGER), CAST(TOTAL(RadioBudget) AS INTEGER), "
                                 "CAST(TOTAL(TVBudget) AS INTEGER), CAST(TOTAL(InternetBudget) AS INTEGER), "
                                 "CAST(TOTAL(MiscBudget) AS INTEGER) FROM Marketing WHERE CompanyID = 0 AND City = ?",
                                 {cityId});
             q.next();)
            for (int i = 0; i < 9; ++i) budgets[static_cast<size_t>(i)] = q.int64(i);
    });
    return budgets;
}

// Lists the cities where some company has a Marketing row, not just the player's, and gives the
// figures that fullBudget needs.
std::vector<GameData::MarketCityInfo> GameData::getMarketCityInfo() {
    std::vector<MarketCityInfo> cities;
    guarded("\nException Occured getting market city info. \n", [&] {
        for (db::Query q = query("SELECT City_ID, City_CAP, City_POPULATION FROM CitiesInfo WHERE City_ID IN "
                                 "(SELECT DISTINCT City FROM Marketing) ORDER BY City_ID");
             q.next();)
            cities.push_back({q.integer(0), static_cast<std::int32_t>(q.int64(1)), q.int64(2)});
    });
    return cities;
}

// Works in three steps: the city's rows are read, their nine efficiencies are computed in memory,
// and one UPDATE writes them back. The efficiencies come from the budgets as read, so a locked
// row's new budgets first count the next time this runs.
bool GameData::setMarketingEfficency(int cityId, const std::array<std::int64_t, 9>& reference) {
    return guarded("\nException Occured getting setMarketingEfficency. \n", [&] {
        // Companies on a company-wide marketing or administrative strike keep last month's figures.
        std::map<int, float> skill;
        // Dividing by 100.0 forces a real division; an integer one would cut a skill of 60 to 0
        // instead of giving 0.6.
        for (db::Query q = query("SELECT ID, SKILL_MARKETING / 100.0 FROM CompanyList WHERE ACTIVE > 0"); q.next();)
            skill[q.integer(0)] = static_cast<float>(q.real(1));
        // Holds a row's figures after the query has ended, so no read of Marketing is open when
        // the update runs.
        struct Row {
            std::int64_t index;
            int company, lock;
            float employees, maxEmployees, moral;
            std::int64_t budget[9];
        };
        std::vector<Row> rows;
        for (db::Query q = query("SELECT Employees, MaxEmployes, Moral, IndexID, CompanyID, Lock, NewspaperBudget, "
                                 "BillboardsBudget, MagsBudget, SportsBudget, EventsBudget, RadioBudget, TVBudget, "
                                 "InternetBudget, MiscBudget FROM Marketing WHERE City = ? AND CompanyID NOT IN "
                                 "(SELECT CompanyID FROM Strike WHERE Type IN (6, 7) AND TypeID = -1)",
                                 {cityId});
             q.next();) {
            Row r{};
            r.employees = static_cast<float>(q.real(0));
            r.maxEmployees = static_cast<float>(q.real(1));
            r.moral = static_cast<float>(q.real(2));
            r.index = q.int64(3);
            r.company = q.integer(4);
            r.lock = q.integer(5);
            // The budgets start at column 6 of the query, so a change to the columns before them
            // has to be matched here.
            for (int m = 0; m < 9; ++m) r.budget[m] = q.int64(6 + m);
            rows.push_back(r);
        }
        // Each row's nine figures, then one write of the city's rows: held[9] marks a row read
        // above (1 when it is locked), so the write goes over exactly those.
        std::map<std::int64_t, std::array<double, 10>> held;
        bool anyLocked = false;
        for (const Row& r : rows) {
            auto found = skill.find(r.company);
            // A company missing from the skill map, such as one that is not active, counts with
            // skill 0 and so keeps 0.7 of its raw figure.
            const double s = found == skill.end() ? 0.0 : found->second;
            // A limit of 0 is taken as 1 to avoid a division by zero.
            const float maxStaff = r.maxEmployees == 0 ? 1.0f : r.maxEmployees;
            // Share of the places filled times morale: 5 of 10 employees at morale 80 give 0.5 *
            // 0.8 = 0.4.
            const double staff = static_cast<double>(r.employees / maxStaff) * (static_cast<double>(r.moral) / 100);
            // The reference stays good while the nine figures are filled in, and the lookup
            // creates the entry that marks this row for the write.
            std::array<double, 10>& e = held[r.index];
            for (int m = 0; m < 9; ++m) {
                const std::int64_t b = r.budget[m], ref = reference[static_cast<size_t>(m)];
                // Below the reference the budget scales the result; at or above it, more money
                // adds nothing and staff alone decides. With 500 against 1,000 and staff 0.4 the
                // raw figure is 0.2. A reference of 0 gives staff as well, without a division. At
                // skill 0.6 that 0.2 becomes 0.036 + 0.14 = 0.176.
                const float raw = static_cast<float>(b < ref && ref != 0
                                                         ? static_cast<double>(b) / static_cast<double>(ref) * staff
                                                         : staff);
                // Stored with six decimals, as every factor is.
                e[static_cast<size_t>(m)] = sixDecimalValue(static_cast<float>(raw * 0.3 * s + raw * 0.7));
            }
            e[9] = r.lock == 0 ? 0 : 1;
            anyLocked = anyLocked || r.lock != 0;
        }
        if (held.empty()) return;
        // The lambda answers row_value(IndexID, column) while the UPDATE runs. It holds the map by
        // reference, so held must live and stay unchanged until run returns. An unknown row or
        // column yields the empty value, which the WHERE clause sees as NULL.
        db::RowValues values(*database_, [&](std::int64_t key, int column) -> db::RowValue {
            const auto it = held.find(key);
            if (it == held.end() || column < 0 || column > 9) return {};
            // The lock flag goes out as an integer, apart from the real-valued efficiencies, and
            // serves as the condition of the CASE below.
            if (column == 9) return static_cast<std::int64_t>(it->second[9]);
            return it->second[static_cast<size_t>(column)];
        });
        std::string sql = "UPDATE Marketing SET ";
        for (int m = 0; m < 9; ++m)
            sql += std::string(m ? ", " : "") + kEfficiencyColumns[m] + " = row_value(IndexID, " + std::to_string(m) + ")";
        // A locked row's budgets follow the city: each medium's share of its reference.
        if (anyLocked)
            for (int m = 0; m < 9; ++m)
                sql += std::string(", ") + kBudgetColumns[m] + " = CASE WHEN row_value(IndexID, 9) THEN " +
                       kShareColumns[m] + " * ?" + std::to_string(m + 2) + " ELSE " + kBudgetColumns[m] + " END";
        // Rows of companies on strike share the city but are not in held, so their value is NULL
        // and the update passes them by.
        sql += " WHERE City = ?1 AND row_value(IndexID, 9) IS NOT NULL";
        const auto& f = reference;
        // The references are ?2 to ?10 and occur in the text just when a row is locked, so the
        // number of bound values has to follow the same test.
        if (anyLocked)
            run(sql, {cityId, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
        else
            run(sql, {cityId});
    });
}

// One share is found for every medium and branch city: the money available divided by what full
// budgets everywhere would cost. Each open medium is then saved with that share.
bool GameData::autoMarketing() {
    const int year = getCurrentYear(true);
    return guarded("autoMarketing..", [&] {
        std::int64_t pool = 0;
        // The pool is 3 percent of last turn's income. With no costs on record NULLIF makes the
        // ratio NULL, which counts as no cover and leaves the pool at 0.
        for (db::Query q = query("SELECT CAST(INCOME_LASTTURN * 0.03 AS INTEGER), (INCOME_LASTTURN + INCOME_YTD + "
                                 "INCOME_LASTYEAR) / NULLIF(COST_TOTAL_LASTTURN + COST_TOTAL_YTD + COST_TOTAL_LASTYEAR, 0) "
                                 "FROM CompanyList WHERE ID = 0");
             q.next();) {
            // Money is spent only while the income figures together cover the costs.
            const std::int64_t cover = q.isNull(1) ? 0 : q.int64(1);
            pool = cover > 0.95 ? q.int64(0) : 0;
        }
        // Six media are open in every year; 5, 6 and 7 join after 1920, 1950 and 1990. The save
        // order further down must name the same media, or the share would be worked out for a
        // different set than the one that is filled.
        std::vector<int> media = {0, 1, 2, 3, 4, 8};
        if (year > 1920) media.push_back(5);
        if (year > 1950) media.push_back(6);
        if (year > 1990) media.push_back(7);
        std::int64_t total = 0;
        bool anyBranch = false;
        for (db::Query q = query("SELECT c.City_CAP, c.City_POPULATION FROM BranchInfo b JOIN CitiesInfo c ON "
                                 "c.City_ID = b.City_ID WHERE b.Company_ID = 0");
             q.next();) {
            anyBranch = true;
            for (int m : media)
                total = static_cast<std::int64_t>(static_cast<double>(total) +
                                                  marketing::fullBudget(m, q.int64(1), static_cast<std::int32_t>(q.int64(0))));
        }
        // Without a branch there is nowhere to spend, and a total of 0 would make the division
        // below meaningless.
        if (!anyBranch || total == 0) return;
        // A pool of 30,000 against full budgets of 120,000 gives 0.25. The clamp stops a rich
        // company at the full budget and turns a negative pool into 0.
        float share = static_cast<float>(static_cast<double>(pool) / static_cast<double>(total));
        share = std::clamp(share, 0.0f, 1.0f);
        std::vector<int> order = {0, 1, 2, 3, 4};
        if (year > 1920) order.push_back(5);
        if (year > 1950) order.push_back(6);
        if (year > 1990) order.push_back(7);
        order.push_back(8);
        // Each save handles its own errors; the media after a failed one are still filled.
        for (int m : order) saveAllCityMarketingInfomation(m, share);
    });
}

// Sums a district: budget and fullTotal add up over the cities, while capita and population end as
// the figures of the last city that has a row. An empty list is a success with zeros; an unknown
// kind fails, also with zeros.
bool GameData::getDistrictMarketingInfomation(int kind, std::int64_t& budget, std::int64_t& capita,
                                              std::int64_t& population, const std::vector<int>& cities,
                                              std::uint64_t& fullTotal) {
    budget = capita = population = 0;
    fullTotal = 0;
    if (cities.empty()) return true;
    if (kind < 0 || kind > marketing::kMedia) return false;
    const int year = getCurrentYear(true);
    const std::string column = kind == marketing::kMedia ? std::string(kTotalBudget) : kBudgetColumns[kind];
    return guarded("\nException Occured getDistrictMarketingInfomation\n", [&] {
        for (int city : cities) {
            // A city without a row leaves the figures of the one before it, or 0 at the start, and
            // the full budget is then worked out from those.
            for (db::Query q = query("SELECT City_CAP, City_POPULATION FROM CitiesInfo WHERE City_ID = ?", {city}); q.next();) {
                capita = q.int64(0);
                population = q.int64(1);
            }
            auto full = [&](int medium) {
                return marketing::fullBudget(medium, population, static_cast<std::int32_t>(capita));
            };
            // Each call cuts the running total back to whole money, so two separate amounts of 0.6
            // add 0 while one sum of 1.2 adds 1.
            auto add = [&](double amount) {
                fullTotal = static_cast<std::uint64_t>(static_cast<double>(fullTotal) + amount);
            };
            if (kind < marketing::kMedia) {
                // A single medium is added without a look at the year; the year tests below serve
                // the sum of all media.
                add(full(kind));
            } else {
                // The six media of every year come in as one sum, cut to whole money once; the
                // later media are added one by one.
                add(full(0) + full(1) + full(2) + full(3) + full(4) + full(8));
                if (year > 1920) add(full(5));
                if (year > 1920 && year > 1950) add(full(6));
                if (year > 1950 && year >= 1990) add(full(7));
            }
            // TOTAL covers several rows in a city and gives 0 for none, so a city without
            // marketing just adds nothing.
            budget += readInt64("SELECT CAST(TOTAL(" + column + ") AS INTEGER) FROM Marketing WHERE CompanyID = 0 AND "
                                "City = ?",
                                {city}, 0);
        }
    });
}

// Employees and limit are summed over the city's rows, while wage and morale are those of the last
// row. Morale is not reset, so without a row it keeps the caller's value.
bool GameData::getMarketingEmpData(int cityId, int& employees, int& wage, int& limit, int& morale) {
    employees = wage = limit = 0;
    return guarded("\nException Occured getMarketingEmpData. \n", [&] {
        for (db::Query q = query("SELECT Employees, Wages, MaxEmployes, Moral FROM Marketing WHERE CompanyID = 0 AND "
                                 "City = ? ORDER BY IndexID",
                                 {cityId});
             q.next();) {
            employees += q.integer(0);
            wage = q.integer(1);
            limit += q.integer(2);
            morale = q.integer(3);
        }
    });
}

bool GameData::saveMarketingEmployeeInfo(int cityId, int employees, int wage) {
    return guarded("\nException Occured saveMarketingEmployeeInfo. \n", [&] {
        // The limits are copied out before the updates begin, as the loop below writes to the same
        // table.
        std::vector<std::pair<std::int64_t, int>> rows;
        for (db::Query q = query("SELECT IndexID, MaxEmployes FROM Marketing WHERE CompanyID = 0 AND City = ? ORDER BY "
                                 "IndexID",
                                 {cityId});
             q.next();)
            rows.emplace_back(q.int64(0), q.integer(1));
        // The staff never exceeds the rows' limits: a larger request is cut to them.
        int remaining = employees;
        // Rows are filled in IndexID order until the request is used up: with limits 3 and 5, a
        // request of 6 gives 3 and 3, and a request of 10 gives 3 and 5 with 2 left unplaced.
        // Later rows then get 0.
        for (const auto& [index, most] : rows) {
            const int staffed = remaining < most ? remaining : most;
            remaining -= staffed;
            // The wage goes to each row, staffed or not, so getMarketingEmpData finds the same one
            // whichever row it reads last.
            run("UPDATE Marketing SET Employees = ?, Wages = ? WHERE IndexID = ?", {staffed, wage, index});
        }
    });
}
