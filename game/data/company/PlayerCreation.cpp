// Founding the player's company: start package by difficulty and era, rivals, staff,
// the start month's events, first reports and the first save.
#include <cmath>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/Schema.h"
#include "os/Portability.h"
#include "base/TextConversion.h"

namespace {

// One start package: funds = fundsPerYear * year + fundsOffset.
struct StartPackage {
    // Together with fromYear this is the key startPackage() searches by; the table holds rows for
    // 0, 1 and 2 only, so another difficulty finds no package.
    int difficulty;
    int fromYear;  // first start year of the era
    // The offset is a large negative number that cancels most of the year product. Difficulty 0 in
    // 1900 gives 120000 * 1900 - 224000000 = 4000000, and in 1910 it gives 5200000. Both are
    // 64-bit because the products run into the billions.
    std::int64_t fundsPerYear, fundsOffset;
    std::uint64_t factoryValue, factoryMonthly;
    // Equals fromYear except in the earliest era, where fromYear is 0 to catch any early start and
    // this holds 1900.
    int eraYear;
    // The factory gets sliders for five arguments in a row, overall once and ratings three times.
    float sliders, overall, ratings;
    // The branch gets branchRatio for five arguments in a row and salesEfficiency once.
    float branchRatio, salesEfficiency;
    int branchConstruction, branchMonthly, branchEmployees;
};

// Within a difficulty the rows must run from the newest era to the oldest, since the lookup stops
// at the first row whose fromYear is not after the start year. The LL suffix keeps the larger
// offsets from overflowing int while they are computed.
const StartPackage kStartPackages[] = {
    {0, 1980, 5000000, -5000000LL * 1940, 3100000, 100000, 1980, 0.4f, 40, 30, 0.25f, 0.25f, 1000000, 100000, 146},
    {0, 1950, 5000000, -5000000LL * 1944, 950000, 15000, 1950, 0.4f, 40, 25, 0.25f, 0.25f, 320000, 5000, 93},
    {0, 1930, 1000000, -1000000LL * 1921, 600000, 5000, 1930, 0.4f, 40, 20, 0.25f, 0.25f, 150000, 1000, 58},
    {0, 0, 120000, -224000000, 200000, 1000, 1900, 0.4f, 40, 20, 0.25f, 0.25f, 20000, 500, 6},
    {1, 1980, 3000000, -5815000000LL, 2900000, 200000, 1980, 0.1f, 25, 25, 0.15f, 0.15f, 1500000, 5000, 105},
    {1, 1950, 3000000, -5832500000LL, 850000, 100000, 1950, 0.1f, 25, 25, 0.15f, 0.15f, 475000, 2000, 68},
    {1, 1930, 500000, -500000LL * 1918, 500000, 25000, 1930, 0.1f, 22, 22, 0.15f, 0.15f, 225000, 2000, 43},
    {1, 0, 175000, -331750000, 150000, 5000, 1900, 0.1f, 20, 20, 0.15f, 0.15f, 20000, 1500, 5},
    {2, 1980, 1000000, -1000000LL * 1905, 2500000, 1500000, 1980, 0.1f, 25, 25, 0.07f, 0.15f, 2200000, 550000, 73},
    {2, 1950, 2000000, -3887500000LL, 750000, 500000, 1950, 0.1f, 22, 22, 0.07f, 0.15f, 1275000, 18000, 47},
    {2, 1930, 500000, -500000LL * 1922, 450000, 250000, 1930, 0.1f, 20, 20, 0.07f, 0.15f, 425000, 9000, 30},
    {2, 0, 120000, -227550000, 100000, 25000, 1900, 0.1f, 15, 15, 0.07f, 0.15f, 22000, 2000, 5},
};

// Returns the first row that fits: difficulty 1 in 1965 passes over the 1980 row and takes the
// 1950 one. The pointer is into the static table, so it stays valid and nobody frees it.
const StartPackage* startPackage(int difficulty, int year) {
    for (const auto& p : kStartPackages)
        if (p.difficulty == difficulty && year >= p.fromYear) return &p;
    return nullptr;
}

// The player's company row: columns set from the start package and the options.
const char* const kCostColumns[] = {
    "COST_TOTAL_MANUFACTORING", "COST_YTD_MANUFACTORING", "COST_TURN_MANFACTORING", "COST_LASTTURN_MANUFACTORING",
    "COST_CONSTRUCTION", "COST_CONSTRUCTION_LASTTURN", "COST_CONSTRUCTION_YTD", "COST_CONSTRUCTION_LASTYEAR",
    "COST_TOTAL_RND", "COST_YTD_RND", "COST_TURN_RND", "COST_LASTTURN_RND", "COST_TOTAL_ADMIN", "COST_YTD_ADMIN",
    "COST_TURN_ADMIN", "COST_LASTTURN_ADMIN", "COST_TOTAL_MARKETING", "COST_YTD_MARKETING", "COST_TURN_MARKETING",
    "COST_LASTTURN_MARKETING", "COST_TOTAL_EMPLOYEE", "COST_LASTYEAR_EMPLOYEE", "COST_TURN_EMPLOYEE",
    "COST_LASTTURN_EMPLOYEE", "COST_TOTAL_RACING", "COST_LASTYEAR_RACING", "COST_TURN_RACING",
    "COST_LASTTURN_RACING", "COST_TOTAL_YTD", "COST_TOTAL_LASTYEAR", "COST_TOTAL_TURN", "COST_TOTAL_LASTTURN",
    "INCOME_TURN", "INCOME_LASTTURN", "INCOME_YTD", "INCOME_LASTYEAR",
};

}  // namespace

// Founds the company in stages and returns false at the first required stage that fails. The order
// matters: the player's row and headquarters are written before parseAIDb(), which reads the
// player's funds, and the admin staff comes after the rivals because its update covers their rows
// too.
bool GameData::playercreation(std::string playerName, std::string companyName, std::string logo, int hqCityId,
                              std::string aiStartOption) {
    auto& st = *statement_;
    if (!guarded("creating player Information", [&] {
            st.SqlStatement(data::kCreatePlayerInfo);
            const char* insert = "INSERT INTO PlayerInfo (Player_Varible,Player_Data) VALUES (?, ?)";
            execBound(insert, {"Company_Name", companyName});
            execBound(insert, {"Player_Name", playerName});
            execBound(insert, {"Company_ID", "0"});
        }))
        return false;
    os::pumpWindowMessage();

    // Declared outside the block because the staff formula and the start month's events below need
    // the year again.
    int difficulty = 0, startYear = 0;
    // Leaving the lambda early is not an error to guarded(), so this flag carries the refusal out
    // to the check after the block.
    bool badDifficulty = false;
    bool ok = guarded("creating player Information", [&] {
        data::createTable(st, data::companyTable());
        difficulty = static_cast<int>(readGameInfoValue("Difficulty_Setting", true).value_or(InfoValue{}).integer);
        startYear = static_cast<int>(readGameInfoValue("Starting_Year", true).value_or(InfoValue{}).integer);
        const StartPackage* p = startPackage(difficulty, startYear);
        if (difficulty < 0 || difficulty > 2 || !p) {
            badDifficulty = true;
            return;
        }
        // Kept as text because it is both bound as a value and joined into the region query.
        std::string city = std::to_string(hqCityId);
        const NewGameOptions& o = newGameOptions;
        // Without factories the player starts with neither the factory nor the branch, and the
        // branch head count used for the admin staff further down has nothing from here to add up.
        if (!o.NoFactories) {
            insertNewFactory(0, city, p->factoryValue, 0, p->sliders, p->sliders, p->sliders, p->sliders,
                             p->sliders, p->overall, p->ratings, p->ratings, p->ratings, 1.0f, 0, p->factoryMonthly, 1,
                             p->eraYear, 5, "HQ Facility", 0);
            insertNewBranch(0, city, p->branchRatio, p->branchRatio, p->branchRatio, p->branchRatio, p->branchRatio,
                            p->salesEfficiency, p->branchConstruction, p->branchMonthly, 50, p->branchEmployees,
                            p->branchEmployees);
        }
        // Chosen starting money replaces the formula entirely. Since fundsPerYear is 64-bit, the
        // product with the int year is computed in 64 bits as well.
        std::int64_t funds = o.StartingMoney ? o.startFunds : p->fundsPerYear * startYear + p->fundsOffset;

        std::string columns = "ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FOUNDED, LOGO, FUNDS_ONHAND, EQUITY, CREDIT, "
                              "LOANS, SKILL_MANUFACTORING, SKILL_RND, SKILL_ADMIN, SKILL_MARKETING, SKILL_DEALER, "
                              "DEALERSHIPS_TOTAL, DEALERSHIPS_LASTYEAR";
        // One value per column named above, in the same order; a column added there needs its
        // value at the same place here. Funds fill both FUNDS_ONHAND and EQUITY, and credit falls
        // from 8 to 6 as difficulty goes from 0 to 2.
        std::vector<std::string> values = {"0", companyName, "1", "0", city, std::to_string(startYear), logo,
                                           std::to_string(funds), std::to_string(funds),
                                           std::to_string(8 - difficulty), "0",
                                           std::to_string(o.SKILL_MANUFACTORING), std::to_string(o.SKILL_RND),
                                           std::to_string(o.SKILL_ADMIN), std::to_string(o.SKILL_MARKETING),
                                           std::to_string(o.SKILL_DEALER), "1", "0"};
        // Column and zero are appended together, so the two lists cannot drift apart here.
        for (const char* c : kCostColumns) {
            columns += std::string(", ") + c;
            values.push_back("0");
        }
        columns += ", DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, DESIGN_SAFETY, "
                   "STOCKS_AVALIABLE, STOCKS_ISSUED, STOCKS_SELFOWNED, STOCKS_PRICE, IMAGE_GLOBAL_GENERAL, "
                   "IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK, FLAGS";
        // The four zeros in the middle belong to the STOCKS columns and the last one to FLAGS.
        for (int v : {o.DESIGN_ENGINE, o.DESIGN_CHASSIS, o.DESIGN_TRANSMISSION, o.DESIGN_BODY, o.DESIGN_LUX,
                      o.DESIGN_SAFETY, 0, 0, 0, 0, o.IMAGE_GLOBAL_GENERAL, o.IMAGE_QUALITY, o.IMAGE_RACING,
                      o.IMAGE_WORK, 0})
            values.push_back(std::to_string(v));
        std::string marks;
        // The placeholders are counted from the values, so a column without a value makes the
        // insert fail instead of shifting the data.
        for (size_t i = 0; i < values.size(); ++i) marks += i ? ", ?" : "?";
        execBound("INSERT INTO CompanyList (" + columns + ") VALUES (" + marks + ")", values);

        if (o.Loan) {
            LoanRecord loan;
            // With funds of 4000000 the loan is 6000000. Over a term of 60 months the payment
            // below is 6000000 * 1.05 / 60 = 105000, so the interest is charged once over the
            // whole term, not per year.
            loan.amount = static_cast<std::int64_t>(funds * 1.5);
            loan.interest = 1.05f;
            // The draw is in whole years with 4 added, then turned into months, so the term is a
            // multiple of 12.
            loan.term = (static_cast<int>(random_->nextIntUpTo(4)) + 4) * 12;
            loan.monthlyPayment = static_cast<std::int64_t>(float(loan.amount) * 1.05f / float(loan.term));
            loan.bankName = "QARN";
            takeLoan(0, loan);
            // Works from the starting funds computed above, not from the row's present value:
            // 4000000 at the start means 3600000 is taken off.
            st.SqlStatement("UPDATE CompanyList SET FUNDS_ONHAND = CAST (FUNDS_ONHAND - " +
                            doubleToString(funds * 0.9) + " AS INTEGER ) WHERE ID = 0  ;  ");
        }
        for (int type = 1; type <= 5; ++type)
            st.SqlStatement("INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, CompanyID, "
                            "Percent, Effect, Lock) VALUES (" + std::to_string(type) + ", 0, 0, " +
                            (type == 5 ? "0" : "25") + ", 0, 100, 0, 0, 0, 0)");

        std::int64_t region = readInt64("SELECT REGION FROM CitiesInfo WHERE City_ID = " + city, 0);
        // A region number outside the map's names stores an empty name.
        const std::string regionName = regionNameOf(services_->selectedMap(), static_cast<int>(region));
        execBound("INSERT INTO GameInfo (GameInfo_Varible,GameInfo_Data) VALUES ('StartingRegion', ?)", {regionName});
    });
    // Both are needed: ok reports a database error, badDifficulty a start without a package.
    if (!ok || badDifficulty) return false;
    os::pumpWindowMessage();

    if (!parseAIDb(aiStartOption, companyName)) return false;
    if (!parseReviews()) return false;
    fillAIComponentSelectionData();
    fillReportsAutoGen();
    setReportHeaderButtons();
    os::pumpWindowMessage();

    if (!guarded("filling inital admin emps", [&] {
            // TOTAL gives 0 rather than NULL when the player has no branch.
            std::int64_t employees =
                readInt64("SELECT  TOTAL(Current_Max_Employees) FROM BranchInfo  WHERE Company_ID =0;", 0);
            // Without a selected map the staff formula uses a neutral factor of 1.
            const MapInfo* map = services_->selectedMap();
            float b = map ? map->BranchDealerAdjust : 1.0f;
            // Counts from 1 in 1900. The divisions by 6, 4 and 20 are whole-number ones, so staff
            // grows in steps. For 1950, 93 branch employees and a map factor of 1: k is 51, giving
            // 4 + 13 + 24 + 12 = 53, plus three times the year factor.
            int k = startYear - 1899;
            float staff = 3.0f * b * yearFactor1_018;
            staff += static_cast<float>(employees / 20);
            staff += 13.0f;
            staff += static_cast<float>((k / 6) * 3) * b;
            staff += static_cast<float>(k / 4) * b;
            // There is no WHERE, so the rivals get the same head count as the player, while the
            // wage comes from each company's own headquarters city: a city wage of 10 gives 26.
            st.SqlStatement("UPDATE CompanyList SET ADMIN_EMPS = " + std::to_string(static_cast<int>(staff)) +
                            ", ADMIN_MORAL = 100,  ADMIN_WAGES =((SELECT CitiesInfo.City_WAGE  FROM CitiesInfo WHERE "
                            "CompanyList.HQ_ID = CitiesInfo.City_ID) * 2.5) +1 ;");
            int cities = getTotalCities();
            // One transaction for the counters: cities times vehicle types rows, "city-type", city
            // by city and the types in the order a plain read of them gives (their index's). One
            // statement writes all of them: thousands of rows in a late start.
            db::Savepoint counters(st, "usedVehicleCounters");
            // The ?1 >= 1 test keeps a map without cities from writing a row for city 1. CROSS
            // JOIN makes SQLite keep the city as the outer loop, which gives the row order; 3
            // cities and 2 types give 6 rows.
            run("WITH RECURSIVE city(n) AS (SELECT 1 WHERE ?1 >= 1 UNION ALL SELECT n + 1 FROM city WHERE n < ?1) "
                "INSERT INTO UsedVehicleSoldThisMonth (CarType, Units) "
                "SELECT city.n || '-' || IFNULL(t.CarType, ''), 0 FROM city CROSS JOIN CarTypes t",
                {cities});
            counters.Release();
        }))
        return false;

    if (!applyTurnEventsOfStartMonth(startYear)) return false;

    generateInitialHTMLReports();
    computePlayerQualityVariance();
    generateNewFleetContracts();
    if (newGameOptions.EstablishAI == 1) establishAINodes();
    setMaxCityRes();
    if (newGameOptions.RandomHistory)
        guarded("creating player Information", [&] {
            // Must come after the start month's events, whose war and restriction flags are
            // cleared below. The result of this block is not checked, so an error here does not
            // stop the founding.
            st.SqlStatement("UPDATE CitiesInfo SET  City_GOVERN = 1 ;");
            // Every city is at peace now: a war or restriction the start month noted is over with it.
            playerCityAtWar = playerCityRestricted = false;
        });
    // A company that could not be written is not founded: the new-game screen tells the player.
    if (!saveGame(false)) return false;
    // Founded: from now on the save is a game to keep.
    newGameSetup = false;
    keepPlayedCopyBounded();
    return true;
}
