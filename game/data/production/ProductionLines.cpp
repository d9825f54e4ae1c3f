// Production line utilities: idling a company's production or sales, or a city's
// foreign-owned production, and emptying a factory.
#include <set>
#include <utility>
#include <vector>

#include "data/core/GameData.h"

namespace {

constexpr const char* kOwnLines = "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0";

}  // namespace

void GameData::removeAllCarsFromFactory(int factoryId) {
    guarded("removeAllCarsFromFactory", [&] {
        std::vector<std::int64_t> lines;
        int company = -1;
        for (db::Query q = query(std::string("SELECT Index_ID, Company_ID FROM CarManufactor WHERE Factory_ID = ? AND ") +
                                     kOwnLines,
                                 {factoryId});
             q.next();) {
            lines.push_back(q.int64(0));
            company = q.integer(1);
        }
        for (std::int64_t line : lines) removeCarFactoryManufactor(company, factoryId, line);
        run("DELETE FROM CarManufactor WHERE Factory_ID = ?", {factoryId});
    });
}

void GameData::idleTool(int subject, int kind) {
    guarded("idleTool", [&] {
        if (kind == 0) {
            std::vector<int> factories;
            for (db::Query q = query("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = ?", {subject}); q.next();)
                factories.push_back(q.integer(0));
            for (int factory : factories) {
                std::vector<std::int64_t> lines;
                for (db::Query q = query(std::string("SELECT Index_ID FROM CarManufactor WHERE Factory_ID = ? AND ") +
                                             kOwnLines,
                                         {factory});
                     q.next();)
                    lines.push_back(q.int64(0));
                for (std::int64_t line : lines) removeCarFactoryManufactor(subject, factory, line);
                run("DELETE FROM CarManufactor WHERE Factory_ID = ?", {factory});
            }
            run("DELETE FROM CarManufactor WHERE Company_ID = ? AND (EngineContract = 1 OR ChassisContract = 1 OR "
                "GearboxContract = 1)", {subject});
            factoryCleanUp();
        } else if (kind == 1) {
            run("DELETE FROM CarDistro WHERE Company_ID = ?", {subject});
            run("DELETE FROM Marketing WHERE CompanyID = ?", {subject});
            run("UPDATE BranchInfo SET Employees = 0 WHERE Company_ID = ? AND Employees != 0", {subject});
        } else if (kind == 2) {
            const std::string country = getCityCountryFromID(subject);
            std::set<int> domestic;
            for (db::Query q = query("SELECT c.ID FROM CompanyList c JOIN CitiesInfo t ON t.City_ID = c.HQ_ID WHERE "
                                     "t.City_COUNTRY = ? AND c.ACTIVE > 0", {country});
                 q.next();)
                domestic.insert(q.integer(0));
            std::vector<std::pair<int, int>> factories;  // (factory, owner)
            for (db::Query q = query("SELECT Factory_ID, Company_ID FROM FactoryInfo WHERE City_ID = ?", {subject});
                 q.next();)
                if (!domestic.count(q.integer(1))) factories.emplace_back(q.integer(0), q.integer(1));
            for (const auto& [factory, owner] : factories) {
                std::vector<std::int64_t> lines;
                for (db::Query q = query(std::string("SELECT Index_ID FROM CarManufactor WHERE Factory_ID = ? AND ") +
                                             kOwnLines,
                                         {factory});
                     q.next();)
                    lines.push_back(q.int64(0));
                for (std::int64_t line : lines) removeCarFactoryManufactor(owner, factory, line);
            }
        }
    }, true);
}
