// The marque and company registry, and creating, ending and restoring marques.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

// Counts the whole group, including the company's own row when it is its own owner. Ended marques
// (-1) and scripted companies not yet founded (-3) are left out. An error gives 0.
int GameData::getNumberOfMarques(int company) {
    int count = 0;
    guarded("in getNumberOfMarques. ", [&] {
        count = static_cast<int>(readInt64(
            "SELECT COUNT(*) FROM CompanyList WHERE OWNER_ID = ? AND ACTIVE > -1", {company}, 0));
    });
    return count;
}

// The caller's count doubles as the fallback, so it keeps its old value if the query fails.
void GameData::getNumberOfDesigns(int company, int& count) {
    guarded("in getNumberOfDesigns. ", [&] {
        count = static_cast<int>(readInt64(
            "SELECT COUNT(*) FROM CarInfo WHERE Company_ID = ? AND Status > 0", {company}, count));
    });
}

// The player's own name comes first and the marques follow alphabetically. The condition ID != 0
// keeps the player from appearing twice, and after an error the list still holds at least that
// first name.
std::vector<std::string> GameData::getCompanyMarques() {
    std::vector<std::string> names{getCompanyNameByID(0)};
    guarded("in getCompanyMarques. ", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT COMPANY_NAME FROM CompanyList WHERE OWNER_ID = 0 AND ID != 0 AND ACTIVE > -1 "
                   "ORDER BY COMPANY_NAME ASC");
        while (st.FetchRow()) names.push_back(st.GetColumnString(0));
        st.FreeQuery();
    });
    return names;
}

// An empty name with marqueId -1 means that the group has no current row or that the query failed.
std::string GameData::getRandomCompanyMarque(int company, int& marqueId) {
    std::string name;
    marqueId = -1;
    guarded("in getRandomCompanyMarque. ", [&] {
        // The database's draw, uniform over the group's current rows, the company's own included.
        db::Query marques = query(
            "SELECT COMPANY_NAME, ID FROM CompanyList WHERE OWNER_ID = ? AND ACTIVE > -1 ORDER BY RANDOM() LIMIT 1",
            {company});
        if (!marques.next()) return;
        name = marques.text(0);
        marqueId = marques.integer(1);
    });
    return name;
}

// Looks at rows in every state, so the name of an ended marque still counts as taken. A failed
// query also returns false, just as a free name does.
bool GameData::checkIfMarqueExists(const std::string& name) {
    bool exists = false;
    guarded(" checkIfMarqueExists ", [&] {
        exists = hasRow("SELECT 1 FROM CompanyList WHERE COMPANY_NAME = ?", {name});
    });
    return exists;
}

// The limit is a lower bound on ACTIVE: 0 gives dormant and running companies, -1 adds ended ones.
// The list is emptied first, so nothing from an earlier call survives an error.
void GameData::getMarqueIDs(std::vector<MarqueIdLogo>& list, int owner, int stateLimit) {
    list.clear();
    guarded("getting getMarqueIDs..", [&] {
        // A limit of 2 means every row the group ever had, whatever its state.
        db::Query rows =
            stateLimit == 2
                ? query("SELECT ID, LOGO FROM CompanyList WHERE OWNER_ID = ? ORDER BY COMPANY_NAME", {owner})
                : query("SELECT ID, LOGO FROM CompanyList WHERE OWNER_ID = ? AND ACTIVE >= ? ORDER BY COMPANY_NAME",
                        {owner, stateLimit});
        while (rows.next()) list.push_back({rows.integer(0), rows.text(1)});
    });
}

// Adds a company row under the owner with a share of its skills and images, together with its
// AIData row and, for a known owner, the booked cost. Returns false with nothing created if the
// player lacks the money or a statement fails.
bool GameData::createNewMarque(int owner, std::string name, std::string logo, std::int64_t cost) {
    // For a name made only of blanks, find_last_not_of returns npos, and npos + 1 wraps to 0, so
    // the whole name is erased rather than an invalid position used.
    if (owner == 0) name.erase(name.find_last_not_of(" \t\r\n") + 1);
    const int year = getCurrentYear(true);
    bool created = false;
    bool ok = monthStep("createNewMarque", [&] {
        auto& st = *statement_;
        if (owner == 0) {
            // The pending cost read here is added to the new one before the funds are checked.
            // With 5,000,000 in hand, 3,000,000 pending and a cost of 2,500,000, the founding is
            // refused because 5,500,000 is needed.
            const std::int64_t pending = readInt64("SELECT Cost FROM MiscExpenditures WHERE CompanyID = 0 AND "
                                                   "CostType = 'NewMarques' AND Active = 1", {}, 0);
            // A pending cost beyond what a founding may cost is no cost the game booked: a damaged
            // save's would take the sum of the two beyond 64 bits.
            if (pending < 0 || pending > kLargestFoundingCost) VT_DB_THROW("a pending founding cost of " + std::to_string(pending));
            if (hasRow("SELECT 1 FROM CompanyList WHERE ID = 0 AND FUNDS_ONHAND < ?", {cost + pending})) return;
        }
        const std::int64_t id = readInt64("SELECT MAX(ID) FROM CompanyList", {}, 0) + 1;
        // These defaults hold only for an owner without a row; otherwise the query below replaces
        // them all.
        struct Owner {
            int hq = -1;
            double manufacturing = 0.01, admin = 10, marketing = 10, dealer = 10;
            double images[4] = {10, 10, 10, 10};
        } o;
        db::Query row = query("SELECT HQ_ID, SKILL_MANUFACTORING, SKILL_ADMIN, SKILL_MARKETING, SKILL_DEALER, "
                              "IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK FROM CompanyList "
                              "WHERE ID = ?", {owner});
        const bool known = row.next();
        if (known) {
            o.hq = row.integer(0);
            o.manufacturing = row.real(1);
            o.admin = row.real(2);
            o.marketing = row.real(3);
            o.dealer = row.real(4);
            for (int i = 0; i < 4; ++i) o.images[i] = row.real(5 + i);
        }
        // An owner without a row (a new company founding itself) gets a random city.
        if (!known) o.hq = static_cast<int>(random_->nextIntUpTo(static_cast<std::uint32_t>(getTotalCities() - 1))) + 1;
        // Kind 0 goes into SKILL_RND and kinds 1 to 6 into the DESIGN columns in the order of the
        // insert, so the indexes and the column list have to stay in step.
        int design[7];
        for (int kind = 0; kind < 7; ++kind) design[kind] = known ? getCompanyDesignSkill(owner, kind) : 10;
        // Skills and images are stored with six decimals.
        auto part = [](double share, double value) { return sixDecimalValue(share * value); };
        // The marque starts with ACTIVE = 0, three quarters of the owner's skills and half of its
        // images: a skill of 40 becomes 30 and an image of 40 becomes 20. With the default of 10,
        // these are 7.5 and 5.
        run("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FOUNDED, DEATH, LOGO, "
            "FUNDS_ONHAND, EQUITY, CREDIT, LOANS, SKILL_MANUFACTORING, SKILL_RND, SKILL_ADMIN, SKILL_MARKETING, "
            "SKILL_DEALER, DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, "
            "DESIGN_SAFETY, STOCKS_AVALIABLE, STOCKS_ISSUED, STOCKS_SELFOWNED, STOCKS_PRICE, "
            "IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK, FLAGS) VALUES (?, ?, 0, ?, ?, ?, "
            "2222, ?, 1, 1, 6, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, 0)",
            {id, name, owner, o.hq, year, logo, part(0.75, o.manufacturing), part(0.75, design[0]),
             part(0.75, o.admin), part(0.75, o.marketing), part(0.75, o.dealer), part(0.75, design[1]),
             part(0.75, design[2]), part(0.75, design[3]), part(0.75, design[4]), part(0.75, design[5]),
             part(0.75, design[6]), part(0.5, o.images[0]), part(0.5, o.images[1]), part(0.5, o.images[2]),
             part(0.5, o.images[3])});
        if (known) {
            const std::int64_t key = readInt64("SELECT MAX(IndexID) FROM MiscExpenditures", {}, 0) + 1;
            run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES "
                "(?, ?, 'NewMarques', ?, 1)", {key, owner, cost});
        }
        run("INSERT INTO AIData (CompID, GenericDesigner, Rating_Performance, Rating_Drivability, "
            "Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, "
            "DesignAggression, SellAggression, BuildAggression, MarketingAggression, CostAggression, "
            "QualityAggression, PriceAggression, ExpansionAggression, ClusterSpace, ExportDesigns, "
            "ImportDesigns, StateI, sIPosition, StateII, sIIPosition, siVariableData, siiVariableData) "
            "VALUES (?, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, "
            "0.5, 0.5, 0.5, 'Empty', -1, 'Empty', -1, '', '')", {id});
        if (owner == 0)
            st.SqlStatement("UPDATE GameInfo SET GameInfo_Data = GameInfo_Data + 1 WHERE GameInfo_Varible = 'CreatedMarques'");
        created = true;
    });
    if (!ok || !created) return false;
    // Added only after the step has succeeded, so this in-memory total needs no restoring on
    // failure.
    if (owner == 0) unmarkedExpenses += cost;
    return true;
}

// Ends a marque of the player. The row stays with ACTIVE = -1, its designs are retired, and its
// factories and branches are either disposed of or kept under the player's own name. Designs,
// factories and branches of other companies are not touched, as those statements ask for
// Company_ID = 0.
bool GameData::endMarque(int marque, bool closeFactories, bool closeBranches) {
    std::vector<std::int64_t> cars;
    bool ok = monthStep("endMarque", [&] {
        auto& st = *statement_;
        run("UPDATE CompanyList SET ACTIVE = -1 WHERE ID = ?", {marque});
        for (const char* table : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"})
            run(std::string("UPDATE ") + table + " SET Status = 0 WHERE Company_ID = 0 AND Creator_ID = ?",
                {marque});
        // Depends on the loop above: only once the cars have Status 0 does this find their
        // contracts and end them.
        st.SqlStatement("UPDATE ContractsGranted SET Active = 0 WHERE IndexID IN (SELECT RebadgeContractGrantedID FROM "
                        "CarInfo WHERE RebadgeContractGrantedID > 0 AND Company_ID = 0 AND Status = 0) AND CompID != 0 "
                        "AND Active > 0 AND ProjectID < 0");
        cars = readInt64s("SELECT Car_ID FROM CarInfo WHERE Company_ID = 0 AND Creator_ID = ?", {marque});
        // Retiring a car does not remove it from the other tables, so its production, sale,
        // storage and pending work are cleared one by one. OtherInfo holds the car's id as text,
        // hence the conversion.
        for (const std::int64_t car : cars) {
            checkComponentAndRemove(1, static_cast<int>(car), 0, false);
            run("DELETE FROM CarManufactor WHERE Car_ID = ?", {car});
            run("DELETE FROM CarDistro WHERE Car_ID = ?", {car});
            run("DELETE FROM ReserveStorage WHERE CarID = ?", {car});
            run("DELETE FROM DelayedActions WHERE (Type = 'RefitModel' OR Type = 'replaceKillScrap') AND "
                "OtherInfo = ?", {std::to_string(car)});
        }
        // A sale or closing that fails takes the whole ending back with it.
        if (closeFactories) {
            // Both morale values are raised to at least 75 before the sales begin; 60 becomes 75
            // and 80 stays.
            run("UPDATE FactoryInfo SET RestoreMoral = 75 WHERE Company_ID = 0 AND Creator_ID = ? AND RestoreMoral < 75",
                {marque});
            run("UPDATE FactoryInfo SET APMorale = 75 WHERE Company_ID = 0 AND Creator_ID = ? AND APMorale < 75",
                {marque});
            // The cities are listed beforehand, because each sale changes the table they come
            // from.
            const auto cities = readInt64s("SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0 AND Creator_ID = ?",
                                           {marque});
            for (const std::int64_t city : cities) {
                if (!sellFactory(0, std::to_string(city))) VT_DB_THROW("factory not sold in " + std::to_string(city));
                run("DELETE FROM DelayedActions WHERE Type IN ('FactoryResize', 'UpgradeFactory') AND CompanyID = 0 "
                    "AND OtherInfo = ?", {std::to_string(city)});
            }
        } else {
            // Company_ID is 0 in these rows, so the player becomes the creator and no kept factory
            // refers to the ended marque.
            run("UPDATE FactoryInfo SET Creator_ID = Company_ID WHERE Company_ID = 0 AND Creator_ID = ?", {marque});
        }
        if (closeBranches) {
            const auto cities = readInt64s("SELECT City_ID FROM BranchInfo WHERE Company_ID = 0 AND Creator_ID = ?",
                                           {marque});
            for (const std::int64_t city : cities)
                if (!closeBranch(0, std::to_string(city))) VT_DB_THROW("branch not closed in " + std::to_string(city));
        } else {
            run("UPDATE BranchInfo SET Creator_ID = Company_ID WHERE Company_ID = 0 AND Creator_ID = ?", {marque});
        }
    });
    if (ok) factoryCleanUp();
    return ok;
}

// Brings back only the company row, as a dormant marque. Designs retired and facilities sold by
// endMarque stay as they are.
bool GameData::restoreMarque(int marque) {
    return guarded("getting restoreMarque..", [&] { run("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = ?", {marque}); });
}

// Handles one city and does not check whose marque it is given; assignNewCreatorInCities does
// check.
bool GameData::assignNewCreatorToFactoriesAndBranches(int marque, bool factory, const std::string& cityId) {
    return guarded("assignNewCreatorToFactoriesAndBranches. ", [&] {
        // The city's decimal text is compared as the number it reads.
        run(std::string("UPDATE ") + (factory ? "FactoryInfo" : "BranchInfo") +
                " SET Creator_ID = ? WHERE City_ID = ? AND Company_ID = 0",
            {marque, cityId});
    });
}

// All ids are converted before the first write, so one bad id returns false with nothing changed.
// An empty list changes nothing.
bool GameData::assignNewCreatorInCities(int marque, bool factory, const std::vector<std::string>& cityIds) {
    std::vector<std::int64_t> cities;
    for (const std::string& id : cityIds) {
        char* end = nullptr;
        const long city = std::strtol(id.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "12a" is refused. An empty text
        // would end at its terminator and pass as 0, which is why it has its own test.
        if (id.empty() || *end != '\0') return false;
        cities.push_back(city);
    }
    // The whole district changes hands, or none of it does.
    return monthStep("assignNewCreatorInCities. ", [&] {
        // Marque 0 is the player's own company and needs no lookup. Any other id must be a current
        // marque of the player, or the error thrown here undoes the step.
        if (marque != 0 &&
            !hasRow("SELECT 1 FROM CompanyList WHERE ID = ? AND OWNER_ID = 0 AND ACTIVE > -1", {marque}))
            VT_DB_THROW("not a marque of the player: " + std::to_string(marque));
        // The test on Company_ID keeps the facilities of other companies in the same city out of
        // the change.
        for (std::int64_t city : cities)
            run(std::string("UPDATE ") + (factory ? "FactoryInfo" : "BranchInfo") +
                    " SET Creator_ID = ? WHERE City_ID = ? AND Company_ID = 0",
                {marque, city});
    });
}
