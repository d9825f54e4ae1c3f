// Company and facility lookups shared by every subsystem: names and ids of companies,
// the owner of a design, and the cities of a company's branches and factories.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// Rows go onto the end of out, which is not cleared, so a caller can gather several queries in one
// list. The sql must hold one placeholder, for the company, and give the city id as its first
// column.
void appendCities(db::SQLiteStatement& st, const std::string& sql, int company, std::list<std::string>& out) {
    st.Prepare(sql);
    st.BindInt(1, company);
    while (st.FetchRow()) out.push_back(st.GetColumnString(0));
    st.FreeQuery();
}

}  // namespace

// An id without a row leaves the name empty.
std::string GameData::getCompanyNameByID(int company) {
    // The name as stored: callers bind it or escape it where they put it into SQL.
    std::string name;
    guarded("Exception Occured creating getCompanyNameByID.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT COMPANY_NAME FROM CompanyList WHERE ID = ?");
        st.BindInt(1, company);
        if (st.FetchRow()) name = st.GetColumnString(0);
        st.FreeQuery();
    });
    return name;
}

// An unknown name gives -1. There is no ORDER BY, so if two companies share a name, whichever row
// SQLite reaches first decides.
int GameData::getCompanyIDByName(const std::string& name) {
    int id = -1;
    guarded("Exception Occured creating getCompanyIDByName.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT ID FROM CompanyList WHERE COMPANY_NAME = ?");
        st.BindString(1, name);
        if (st.FetchRow()) id = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return id;
}

int GameData::getCompanyIDFromPartID(int id, int kind) {
    // Kinds 5 to 8 fold onto 1 to 4: 6 becomes 2 and reads EngineInfo, while 9 becomes 5 and is
    // turned away below.
    if (kind > 4) kind -= 4;
    static const char* const kTables[] = {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"};
    static const char* const kIds[] = {"Chassis_ID", "Engine_ID", "Gearbox_ID", "Car_ID"};
    // This has to stay ahead of the lookups, since kind - 1 indexes both arrays.
    if (kind < 1 || kind > 4) return -1;
    int company = -1;
    guarded("Exception Occured creating getCompanyIDFromPartID.\n", [&] {
        // Table and column names cannot be bound as parameters, so they come from the fixed arrays
        // above; the id is an int and adds only digits.
        company = static_cast<int>(readInt64(std::string("SELECT Company_ID FROM ") + kTables[kind - 1] + " WHERE " +
                                                 kIds[kind - 1] + " = " + intToString(id), -1));
    });
    return company;
}

void GameData::aiFillListRandomMarketingList(int company, std::list<std::string>& out) {
    // The database's seeded draw picks, so the game's own draws that follow keep their order.
    guarded("\nException Occured in aiFillListRandomMarketingList. \n", [&] {
        // A company with three branches gets all three, in shuffled order.
        appendCities(*statement_, "SELECT City_ID FROM BranchInfo WHERE Company_ID = ? ORDER BY RANDOM() LIMIT 5", company,
                     out);
    });
}

void GameData::fillListOfBranches(int company, std::list<std::string>& out, bool tableOrder) {
    guarded("\nException Occured in fillListOfBranches. \n", [&] {
        // The sorted form joins CitiesInfo, so a branch whose city has no row there drops out; the
        // plain form keeps it, in whatever order SQLite returns.
        appendCities(*statement_,
                     tableOrder ? "SELECT City_ID FROM BranchInfo WHERE Company_ID = ?"
                                : "SELECT b.City_ID FROM BranchInfo b JOIN CitiesInfo c ON c.City_ID = b.City_ID WHERE "
                                  "b.Company_ID = ? ORDER BY c.City_COUNTRY, c.City_NAME",
                     company, out);
    });
}

void GameData::fillListOfFactories(int company, std::list<std::string>& out) {
    guarded("\nException Occured in fillListOfFactories. \n", [&] {
        // One entry is added per factory row, provided its city exists in CitiesInfo.
        appendCities(*statement_,
                     "SELECT f.City_ID FROM FactoryInfo f JOIN CitiesInfo c ON c.City_ID = f.City_ID WHERE "
                     "f.Company_ID = ? ORDER BY c.City_COUNTRY, c.City_NAME",
                     company, out);
    });
}
