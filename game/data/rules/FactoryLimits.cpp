// What the automatic production manager may build in each of the player's factories: the
// marque limit, the allowed models and the company's region setting.
#include <optional>
#include <sstream>
#include <unordered_set>

#include "data/core/GameData.h"

namespace {

// The car ids of a stored model list ("0" then ",<id>" per model); the leading "0" and
// anything that is not a whole number name no car.
std::vector<int> modelIds(const std::string& text) {
    std::vector<int> ids;
    std::stringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        if (piece == "0" || piece.empty()) continue;
        std::size_t used = 0;
        try {
            int id = std::stoi(piece, &used);
            // The whole piece must be a number: stoi alone would read "14b" as 14. The list
            // "0,14,27" gives 14 and 27.
            if (used == piece.size()) ids.push_back(id);
        } catch (const std::exception&) {
        }
    }
    return ids;
}

}  // namespace

// Returns one record per id in the same order, duplicates included. The callers free the shared
// statement before they come here.
std::vector<CarInfoStruct> GameData::modelLimitRecords(const std::vector<int>& ids) {
    std::vector<CarInfoStruct> cars;
    for (int id : ids) {
        CarInfoStruct car;
        reteiveEntireCarData(id, car);
        cars.push_back(car);
    }
    return cars;
}

// For a single factory. The two reference arguments are written only when their row is found, so
// the caller's starting values survive a missing row or an error.
std::vector<CarInfoStruct> GameData::getFactoryModelLimitsForEditing(int factoryId, int& marqueLimit,
                                                                     int& regionRestriction) {
    std::vector<CarInfoStruct> cars;
    guarded("\nException Occured getFactoryModelLimitsForEditing\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT APRegionRestricted FROM CompanyList WHERE ID = 0");
        if (st.FetchRow()) regionRestriction = st.GetColumnInt(0);
        st.FreeQuery();
        std::string models;
        st.Prepare("SELECT APModelLimit, APMarqueLimit FROM FactoryInfo WHERE Company_ID = 0 AND Factory_ID = ?");
        st.BindInt(1, factoryId);
        if (st.FetchRow()) {
            models = st.GetColumnString(0);
            marqueLimit = st.GetColumnInt(1);
        }
        st.FreeQuery();
        cars = modelLimitRecords(modelIds(models));
    });
    return cars;
}

// For several factories edited together. It merges their settings into one answer: marqueLimit
// ends as -1 if no factory was found, -2 if the factories disagree, and otherwise as the shared
// value. Ids that are not the player's factories are skipped.
std::vector<CarInfoStruct> GameData::getFactoryModelLimitsForEditing(std::vector<int> factoryIds, int& marqueLimit,
                                                                     int& regionRestriction, bool* modelsDiffer) {
    std::vector<CarInfoStruct> cars;
    marqueLimit = -1;
    regionRestriction = 0;
    bool differ = false;
    guarded("\nException Occured getFactoryModelLimitsForEditing\n", [&] {
        auto& st = *statement_;
        regionRestriction = static_cast<int>(readInt64("SELECT APRegionRestricted FROM CompanyList WHERE ID = 0", 0));
        // The lists are compared as they are stored, text for text: the same models written
        // in another order or form count as different.
        std::optional<std::string> common;
        for (int factory : factoryIds) {
            st.Prepare("SELECT APMarqueLimit, APModelLimit FROM FactoryInfo WHERE Company_ID = 0 AND Factory_ID = ?");
            st.BindInt(1, factory);
            if (st.FetchRow()) {
                int marque = st.GetColumnInt(0);
                std::string models = st.GetColumnString(1);
                // The first factory sets the value and -2 sticks once two differ: limits 0, 1, 1
                // end at -2 even though the last two agree.
                if (marqueLimit == -1)
                    marqueLimit = marque;
                else if (marqueLimit != -2 && marqueLimit != marque)
                    marqueLimit = -2;
                if (!common)
                    common = std::move(models);
                else if (*common != models)
                    differ = true;
            }
            st.FreeQuery();
        }
        // Car records are loaded only when all lists match. An empty result can also mean that the
        // shared list names no model, so modelsDiffer is what tells the two apart.
        if (common && !differ) cars = modelLimitRecords(modelIds(*common));
    });
    // The pointer is optional, and it is written after the guarded block so that the caller gets a
    // value even when a query failed.
    if (modelsDiffer) *modelsDiffer = differ;
    return cars;
}

// Saves the limits of one factory, then removes the production lines they no longer allow. The
// region setting is stored on the player's company and so applies beyond this factory. Returns
// false if any step failed.
bool GameData::setAutoProductionFactoryRestrictions(int factoryId, int marqueLimit, int regionRestriction,
                                                    std::string modelLimit) {
    return guarded("\nException Occured setAutoProductionFactoryRestrictions\n", [&] {
        auto& st = *statement_;
        // All or nothing: a failing step leaves the old limits and lines in place.
        db::Savepoint unit(st, "autoProductionLimits");
        st.Prepare("UPDATE FactoryInfo SET APMarqueLimit = ?, APModelLimit = ? WHERE Factory_ID = ?");
        st.BindInt(1, marqueLimit);
        st.BindString(2, modelLimit);
        st.BindInt(3, factoryId);
        st.ExecuteAndFree();
        st.Prepare("UPDATE CompanyList SET APRegionRestricted = ? WHERE ID = 0");
        st.BindInt(1, regionRestriction);
        st.ExecuteAndFree();

        std::unordered_set<int> allowed;
        // With the marque limit on, the allowed cars are those whose Trim equals the name of the
        // company in the factory's Creator_ID. The model list is still saved but plays no part in
        // choosing the lines to remove.
        if (marqueLimit == 1) {
            int creator = -1;
            st.Prepare("SELECT Creator_ID FROM FactoryInfo WHERE Factory_ID = ?");
            st.BindInt(1, factoryId);
            if (st.FetchRow()) creator = st.GetColumnInt(0);
            st.FreeQuery();
            std::string marque = getCompanyNameByID(creator);
            st.Prepare("SELECT Car_ID FROM CarInfo WHERE Trim = ?");
            st.BindString(1, marque);
            while (st.FetchRow()) allowed.insert(st.GetColumnInt(0));
            st.FreeQuery();
        } else {
            // A list that names no model allows nothing, so every line of the factory is then
            // removed.
            for (int id : modelIds(modelLimit)) allowed.insert(id);
        }
        // Line ids are collected first and removed further down, so no removal runs while the
        // shared statement is still reading CarManufactor.
        std::vector<std::int64_t> lines;
        st.Prepare("SELECT Index_ID, Car_ID FROM CarManufactor WHERE Factory_ID = ?");
        st.BindInt(1, factoryId);
        while (st.FetchRow())
            if (!allowed.count(st.GetColumnInt(1))) lines.push_back(st.GetColumnInt64(0));
        st.FreeQuery();

        // Clears the district choice on all the player's branches, not only those this factory
        // supplies. InheritShipping is kept under the marque limit and switched off otherwise.
        exec(marqueLimit == 1 ? "UPDATE BranchInfo SET DistrictName = '', DistrictCityList = '' WHERE Company_ID = 0"
                              : "UPDATE BranchInfo SET DistrictName = '', DistrictCityList = '', InheritShipping = 0 "
                                "WHERE Company_ID = 0");
        exec("UPDATE CarDistro SET MaxDistance = 25000, DistrictLock = 0, DistrictName = '', DistrictCityList = '' "
             "WHERE Company_ID = 0");
        for (std::int64_t line : lines) removeCarFactoryManufactor(0, factoryId, line);
        // Must stay last: the removals above belong to the same unit, and releasing earlier would
        // keep the new limits even if a removal failed.
        unit.Release();
    });
}
