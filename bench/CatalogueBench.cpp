// The catalogue load of a new game and the month-end workforce and ageing rules on a
// large save (20 companies, 300 cities, 200 branches and 150 designs each).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "data/core/Schema.h"
#include "os/Portability.h"

// Opens an empty save in memory with the whole schema.
class GameDataTestAccess {
public:
    // The statement is fetched after the database is open, and the tables are made here because an
    // in-memory database starts with none. Cities and companies have their own createTable calls
    // beside the save tables.
    static void open(GameData& gd) {
        gd.openDatabase(":memory:", db::OpenReadWrite | db::OpenCreate);
        auto& st = gd.statement();
        st.SqlStatement(data::kCreateGameInfo);
        data::createSaveTables(st);
        data::createTable(st, data::citiesTable());
        data::createTable(st, data::companyTable());
    }
};

namespace {

struct Save {
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;
    std::vector<std::string> errors;
    // The sink is set before anything else is built, so errors logged while the data is opened are
    // collected too.
    Save() {
        // Database errors are collected: a run that failed must not be timed as if it worked.
        setLogSink([this](const std::string& line) {
            // Other log lines are dropped; only those containing this word count as a failure.
            if (line.find("Exception") != std::string::npos) errors.push_back(line);
        });
        services = std::make_unique<FolderServices>("/tmp/", "/tmp/vt_bench_user/");
        services->addGroupFolder("General", VT_CONTENT_SCRIPTS);
        gd = std::make_unique<GameData>(services.get());
        gd->saveOnExit = false;
        // A fixed seed gives each run the same starting point for its random draws.
        gd->random().seed(3);
        GameDataTestAccess::open(*gd);
        gd->currentYear = 1960;
        gd->currentTurn = 11;
    }
    void world() {
        auto& st = gd->statement();
        // One transaction spares a commit for each of the 7,320 inserts: 300 cities, then 20 times
        // 1 company, 200 branches and 150 designs.
        st.SqlStatement("BEGIN");
        for (int c = 1; c <= 300; ++c)
            st.SqlStatement("INSERT INTO CitiesInfo (City_ID, City_NAME, City_WAGE, City_GOVERN) VALUES (" +
                            std::to_string(c) + ", 'C', 100, 1)");
        for (int company = 0; company < 20; ++company) {
            const std::string id = std::to_string(company);
            st.SqlStatement("INSERT INTO CompanyList (ID, COMPANY_NAME, HQ_ID, ACTIVE, OWNER_ID, ADMIN_MORAL) VALUES (" +
                            id + ", 'Co', 1, 1, " + id + ", 70)");
            // Branches use cities 1 to 200, which all exist among the 300 made above.
            for (int b = 0; b < 200; ++b)
                st.SqlStatement("INSERT INTO BranchInfo (Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral, "
                                "Dealer_Resources, MAX_Dealers, Current_Dealer) VALUES (" + id + ", " +
                                std::to_string(b + 1) + ", 10, 110, 40, 0.5, 10, 3)");
            // The years run from 1900 to 1959, before the game's 1960. Every third design gets
            // status 0, so each company has 50 with status 0 and 100 with status 1.
            for (int d = 0; d < 150; ++d)
                st.SqlStatement("INSERT INTO CarInfo (Company_ID, Name, YearBuilt, Status, Completion_Time, "
                                "Rating_Performance, unitcost, manureq) VALUES (" + id + ", 'Car', " +
                                std::to_string(1900 + d % 60) + ", " + std::to_string(d % 3 ? 1 : 0) + ", 0, 60, 900, 40)");
        }
        st.SqlStatement("COMMIT");
    }
    // The sink holds a pointer to this object, so it is removed before the error list is
    // destroyed.
    ~Save() { setLogSink(nullptr); }
    // Stops the benchmark when an operation logged a database error; true when it did.
    bool failed(benchmark::State& state) {
        // The list is never emptied, so an error from the set-up stops the benchmark at its first
        // check as well.
        if (errors.empty()) return false;
        state.SkipWithError(errors.front().c_str());
        return true;
    }
    double total(const std::string& sql) { return gd->readReal(sql, 0); }
};

void ParseDefaultCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        // A new save for each pass, because the load has to start from empty tables. Opening it
        // and creating the schema are therefore part of the time shown.
        Save save;
        // A successful return is not enough: an empty fuel table also counts as a failed load.
        if (!save.gd->parseComponents() || save.total("SELECT COUNT(*) FROM FuelComponents") == 0) {
            state.SkipWithError("the default catalogue did not load");
            break;
        }
    }
}
BENCHMARK(ParseDefaultCatalogue)->Unit(benchmark::kMillisecond);

// All passes age the same save, so each one starts from the values the last one left. The total
// before the loop, 3,000 designs at 60 or 180,000, is compared afterwards to prove that the rule
// did some work.
void QuarterlyAgeing(benchmark::State& state) {
    Save save;
    save.world();
    const double before = save.total("SELECT TOTAL(Rating_Performance) FROM CarInfo");
    for (auto _ : state) {
        save.gd->degradeValues();
        if (save.failed(state)) break;
    }
    // The error check comes first so that a database error already reported keeps its message.
    if (!state.error_occurred() && save.total("SELECT TOTAL(Rating_Performance) FROM CarInfo") == before)
        state.SkipWithError("the ageing changed no design");
}
BENCHMARK(QuarterlyAgeing)->Unit(benchmark::kMillisecond);

// The three steps run in this order on one save, each pass continuing from the last. The run
// counts only if the morale total, 160,000 for 4,000 branches at 40, has changed and at least one
// strike is stored.
void StrikesAndMorale(benchmark::State& state) {
    Save save;
    save.world();
    const double before = save.total("SELECT TOTAL(Employee_Moral) FROM BranchInfo");
    for (auto _ : state) {
        save.gd->strikeTimer();
        save.gd->strikeChecker();
        save.gd->MoralProcessor();
        if (save.failed(state)) break;
    }
    if (!state.error_occurred() && (save.total("SELECT TOTAL(Employee_Moral) FROM BranchInfo") == before ||
                                    save.total("SELECT COUNT(*) FROM Strike") == 0))
        state.SkipWithError("morale moved nowhere or no strike was called");
    state.counters["strikes"] = save.total("SELECT COUNT(*) FROM Strike");
}
// The count is fixed because the save changes with every pass; a count chosen by speed would make
// runs cover different amounts of play.
BENCHMARK(StrikesAndMorale)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
