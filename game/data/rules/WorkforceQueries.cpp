// Factory lines, line morale and the player's average wages: the small workforce and
// factory queries the Mega Manager, the calculator panels and the rival factory goal share.
#include "data/core/GameData.h"

// Answers small questions about morale, wages and factories by reading the database without
// changing it. Every method sets a fallback first, runs its queries inside guarded and returns a
// plain int, so callers get 100, 0 or -1 when nothing is found. The wage averages are built from
// local helpers that share one statement and free it after each query.
int GameData::getFactoryOrLineMoral(int factoryId) {
    int morale = 100;
    guarded("\nException Occured getFactoryOrLineMoral \n", [&] {
        auto& st = *statement_;
        // The worst line speaks for the whole factory, and lines filling a supply contract are
        // left out.
        st.Prepare("SELECT MIN(Moral), COUNT(*) FROM CarManufactor WHERE Factory_ID = ? AND EngineContract = 0 AND "
                   "ChassisContract = 0 AND GearboxContract = 0");
        st.BindInt(1, factoryId);
        // An aggregate returns a row even when no line matches, so the count, not the fetch, tells
        // whether the minimum means anything; without it the default of 100 would be lost.
        if (st.FetchRow() && st.GetColumnInt(1) > 0) morale = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return morale;
}

int GameData::getAverageWages(int group) {
    std::int64_t result = 0;
    guarded("\nException Occured getAverageWages \n", [&] {
        auto& st = *statement_;
        auto readOne = [&](const char* sql) {
            st.Prepare(sql);
            std::int64_t v = st.FetchRow() ? st.GetColumnInt64(0) : 0;
            st.FreeQuery();
            return v;
        };
        // Total and count of one wage column over the player's rows.
        struct Sum {
            std::int64_t total = 0, count = 0;
        };
        // TOTAL gives 0 for an empty table where SUM would give NULL, and COUNT(Wages) skips NULL
        // wages, so total and count cover the same rows.
        auto sum = [&](const char* sql) {
            Sum s;
            st.Prepare(sql);
            if (st.FetchRow()) {
                s.total = st.GetColumnInt64(0);
                s.count = st.GetColumnInt64(1);
            }
            st.FreeQuery();
            return s;
        };
        auto engineers = [&] {
            Sum all;
            for (const char* sql : {"SELECT TOTAL(Wages), COUNT(Wages) FROM ChassisInfo WHERE Company_ID = 0",
                                    "SELECT TOTAL(Wages), COUNT(Wages) FROM EngineInfo WHERE Company_ID = 0",
                                    "SELECT TOTAL(Wages), COUNT(Wages) FROM GearboxInfo WHERE Company_ID = 0",
                                    "SELECT TOTAL(Wages), COUNT(Wages) FROM CarInfo WHERE Company_ID = 0"}) {
                Sum s = sum(sql);
                all.total += s.total;
                all.count += s.count;
            }
            // The five research teams always count, whatever their wages.
            all.total += readOne("SELECT TOTAL(Wages) FROM Researching");
            // The fixed 5 also keeps the divisor above zero when the player has no designs.
            // Designs paying 10 and 20 with research wages of 60 in total give 90 / 7, cut to 12.
            all.count += 5;
            return all;
        };
        switch (group) {
        case 1: result = readOne("SELECT AVG(Wages) FROM CarManufactor WHERE Company_ID = 0"); break;
        case 2: result = readOne("SELECT AVG(Employee_Wage) FROM BranchInfo WHERE Company_ID = 0"); break;
        case 3: result = readOne("SELECT AVG(Wages) FROM Marketing WHERE CompanyID = 0"); break;
        case 4: {
            Sum e = engineers();
            result = e.total / e.count;
            break;
        }
        case 5: result = readOne("SELECT ADMIN_WAGES FROM CompanyList WHERE ID = 0"); break;
        // Averages over table rows, not over staff: a line with 200 workers weighs as much as one
        // with 10. The engineers' sum is the starting point, and the other groups are added to it.
        case 6: {
            Sum all = engineers();
            for (const char* sql : {"SELECT TOTAL(Wages), COUNT(Wages) FROM CarManufactor WHERE Company_ID = 0",
                                    "SELECT TOTAL(Employee_Wage), COUNT(Employee_Wage) FROM BranchInfo WHERE "
                                    "Company_ID = 0",
                                    "SELECT TOTAL(Wages), COUNT(Wages) FROM Marketing WHERE CompanyID = 0"}) {
                Sum s = sum(sql);
                all.total += s.total;
                all.count += s.count;
            }
            all.total += readOne("SELECT ADMIN_WAGES FROM CompanyList WHERE ID = 0");
            // Administration enters as a single row. Continuing from 90 over 7, two lines at 20
            // and an administration wage of 15 give 145 / 10, cut to 14.
            all.count += 1;
            result = all.total / all.count;
            break;
        }
        default: break;
        }
    });
    return static_cast<int>(result);
}

int GameData::getAdminMorale() {
    int morale = 0;
    guarded("\nException Occured getAdminMorale\n", [&] {
        morale = static_cast<int>(readInt64("SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0", 0));
    });
    return morale;
}

int GameData::getSmallestAIFactory(int company, int year) {
    int city = -1;
    guarded("\nException Occured getSmallestAIFactory \n", [&] {
        auto& st = *statement_;
        // Returns the city, not the factory. Among equal sizes the query does not fix which one is
        // taken.
        st.Prepare("SELECT City_ID FROM FactoryInfo WHERE Company_ID = ? AND BuildYear < ? AND "
                   "MaxCarsInProduction < ? ORDER BY MaxCarsInProduction LIMIT 1");
        st.BindInt(1, company);
        // The comparison is strict: in 1920 a factory must have been built in 1914 or earlier.
        st.BindInt(2, year - 5);
        // The size limit grows by one every two years through whole-number division: 1920 and 1921
        // both give 5 + 15 = 20, so at most 19 qualifies.
        st.BindInt(3, 5 + (year - 1890) / 2);
        if (st.FetchRow()) city = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return city;
}
