// The catalogue load of a new game and the month-end workforce and ageing rules on a
// large save (20 companies, 300 cities, 200 branches and 150 designs each).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "data/core/Schema.h"
#include "os/Portability.h"

// Opens an empty save in memory with the whole schema.
class GameDataTestAccess {
public:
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
    Save() {
        setLogSink([](const std::string&) {});
        services = std::make_unique<FolderServices>("/tmp/", "/tmp/vt_bench_user/");
        services->addGroupFolder("General", VT_CONTENT_SCRIPTS);
        gd = std::make_unique<GameData>(services.get());
        gd->saveOnExit = false;
        gd->random().seed(3);
        GameDataTestAccess::open(*gd);
        gd->currentYear = 1960;
        gd->currentTurn = 11;
    }
    void world() {
        auto& st = gd->statement();
        st.SqlStatement("BEGIN");
        for (int c = 1; c <= 300; ++c)
            st.SqlStatement("INSERT INTO CitiesInfo (City_ID, City_NAME, City_WAGE, City_GOVERN) VALUES (" +
                            std::to_string(c) + ", 'C', 100, 1)");
        for (int company = 0; company < 20; ++company) {
            const std::string id = std::to_string(company);
            st.SqlStatement("INSERT INTO CompanyList (ID, COMPANY_NAME, HQ_ID, ACTIVE, OWNER_ID, ADMIN_MORAL) VALUES (" +
                            id + ", 'Co', 1, 1, " + id + ", 70)");
            for (int b = 0; b < 200; ++b)
                st.SqlStatement("INSERT INTO BranchInfo (Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral, "
                                "Dealer_Resources, MAX_Dealers, Current_Dealer) VALUES (" + id + ", " +
                                std::to_string(b + 1) + ", 10, 110, 40, 0.5, 10, 3)");
            for (int d = 0; d < 150; ++d)
                st.SqlStatement("INSERT INTO CarInfo (Company_ID, Name, YearBuilt, Status, Completion_Time, "
                                "Rating_Performance, unitcost, manureq) VALUES (" + id + ", 'Car', " +
                                std::to_string(1900 + d % 60) + ", " + std::to_string(d % 3 ? 1 : 0) + ", 0, 60, 900, 40)");
        }
        st.SqlStatement("COMMIT");
    }
};

void ParseDefaultCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        Save save;
        if (!save.gd->parseComponents()) state.SkipWithError("the default catalogue did not load");
    }
}
BENCHMARK(ParseDefaultCatalogue)->Unit(benchmark::kMillisecond);

void QuarterlyAgeing(benchmark::State& state) {
    Save save;
    save.world();
    for (auto _ : state) save.gd->degradeValues();
}
BENCHMARK(QuarterlyAgeing)->Unit(benchmark::kMillisecond);

void StrikesAndMorale(benchmark::State& state) {
    Save save;
    save.world();
    for (auto _ : state) {
        save.gd->strikeTimer();
        save.gd->strikeChecker();
        save.gd->MoralProcessor();
    }
}
BENCHMARK(StrikesAndMorale)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
