/*
 * Starts each test on an empty save in memory: SetUp builds a temporary content folder, the
 * services on top of it and a GameData with its tables but no rows from this code. Tests then
 * insert rows through exec, company and city, and read them back through column, on which value
 * and number rest. These share the one statement object of gd. TearDown undoes it all in reverse.
 */
#include "data/testing/CatalogueFixture.h"

#include <cstdlib>
#include <fstream>

#include "base/Log.h"
#include "data/core/Schema.h"
#include "os/Portability.h"

// Opens the in-memory save the way a new game does, without its world.
class GameDataTestAccess {
public:
    static void open(GameData& gd) {
        gd.openDatabase(":memory:", db::OpenReadWrite | db::OpenCreate);
        auto& st = gd.statement();
        st.SqlStatement(data::kCreateGameInfo);
        st.SqlStatement(data::kCreatePlayerInfo);
        data::createSaveTables(st);
        data::createTable(st, data::citiesTable());
        data::createTable(st, data::companyTable());
    }
};

void CatalogueFixture::SetUp() {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/vt_catalogue_XXXXXX";
    folder = std::string(mkdtemp(pattern)) + "/";
    os::createFolders(folder + "General");
    services = std::make_unique<FolderServices>(folder, folder + "user/");
    services->addGroupFolder("General", folder + "General");
    setLogSink([this](const std::string& m) { log.push_back(m); });
    gd = std::make_unique<GameData>(services.get());
    gd->random().seed(11);
    GameDataTestAccess::open(*gd);
    gd->currentYear = 1950;
    gd->currentTurn = 5;
}

void CatalogueFixture::TearDown() {
    // Destroying gd while the sink, services and folder still exist lets it use them to the end.
    gd->saveOnExit = false;
    gd.reset();
    setLogSink(nullptr);
    os::removeFolderTree(folder, true);
}

void CatalogueFixture::content(const std::string& name, const std::string& text) {
    std::ofstream(folder + "General/" + name, std::ios::binary) << text;
}

void CatalogueFixture::exec(const std::string& sql) { gd->statement().SqlStatement(sql); }

std::vector<std::string> CatalogueFixture::column(const std::string& sql) {
    std::vector<std::string> out;
    auto& st = gd->statement();
    st.Prepare(sql);
    while (st.FetchRow()) out.push_back(st.IsColumnNull(0) ? "NULL" : st.GetColumnString(0));
    // Frees the shared statement for the next query.
    st.FreeQuery();
    return out;
}

std::string CatalogueFixture::value(const std::string& sql) {
    auto rows = column(sql);
    return rows.empty() ? "<none>" : rows.front();
}

double CatalogueFixture::number(const std::string& sql) { return std::atof(value(sql).c_str()); }

bool CatalogueFixture::logged(const std::string& part) const {
    for (const auto& m : log)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// The company owns itself: its id is also bound as OWNER_ID.
void CatalogueFixture::company(int id, const std::string& name, int hq) {
    gd->statement().Prepare("INSERT INTO CompanyList (ID, COMPANY_NAME, HQ_ID, ACTIVE, OWNER_ID, ADMIN_MORAL, "
                            "ADMIN_WAGES, ADMIN_EMPS, FurloughedEmployees) VALUES (?, ?, ?, 1, ?, 90, 100, 5, 0)");
    auto& st = gd->statement();
    st.BindInt(1, id);
    st.BindString(2, name);
    st.BindInt(3, hq);
    st.BindInt(4, id);
    st.ExecuteAndFree();
}

// The name is pasted into the SQL, so an apostrophe in it must come doubled; company binds its
// name instead.
void CatalogueFixture::city(int id, const std::string& name, double wage, int government) {
    exec("INSERT INTO CitiesInfo (City_ID, City_NAME, City_COUNTRY, City_WAGE, City_GOVERN) VALUES (" +
         std::to_string(id) + ", '" + name + "', 'Land', " + std::to_string(wage) + ", " + std::to_string(government) + ")");
}
