// The player's designs a racing series admits: engines judged on their displacement and the
// series' cylinder, fuel and induction rules, vehicles on their type and the engine they
// carry. A rule text of "-1" admits anything; any other text only its exact value. Rule
// and type texts are bound values, so an apostrophe in them matches as typed.
#include <string>
#include <vector>

#include "data/catalogue/DesignColumns.h"
#include "data/core/GameData.h"

namespace {

// The three engine rules as one condition over EngineInfo, with each rule bound twice.
const char* const kEngineRules =
    "(?1 = '-1' OR Cylinders = ?1) AND (?2 = '-1' OR Fueltype = ?2) AND (?3 = '-1' OR Induction = ?3)";

}  // namespace

std::list<EngineRecord> GameData::racingEngineSelections(int ccLimit, std::string cylinders, std::string fuel,
                                                         std::string induction, bool byPower) {
    std::list<EngineRecord> out;
    std::vector<std::int64_t> ids;
    guarded("racingEngineSelections", [&] {
        for (db::Query q = query(std::string("SELECT Engine_ID FROM EngineInfo WHERE Company_ID = 0 AND Status = 1 AND "
                                             "finDate = 0 AND (?4 = -1 OR size_cc <= ?4) AND ") +
                                     kEngineRules + (byPower ? " ORDER BY hp DESC" : " ORDER BY Name"),
                                 {cylinders, fuel, induction, ccLimit});
             q.next();)
            ids.push_back(q.int64(0));
    });
    // The list reads the valve too, which a lookup by id leaves alone.
    const auto set = withTail(engineColumns(), ColumnTail::ModYear);
    guarded("racingEngineSelections", [&] {
        for (std::int64_t id : ids) {
            statement_->Prepare("SELECT " + selectList(set) + " FROM EngineInfo WHERE Engine_ID = " + std::to_string(id));
            if (statement_->FetchRow()) {
                EngineRecord e;
                fillRecord(*this, set, e);
                e.listIndex = static_cast<int>(out.size());
                out.push_back(e);
            }
            statement_->FreeQuery();
        }
    });
    return out;
}

std::list<CarInfoStruct> GameData::racingCarSelections(std::string carType, int ccLimit, std::string cylinders,
                                                      std::string fuel, std::string induction, bool byPower,
                                                      bool activeOnly) {
    std::list<CarInfoStruct> out;
    std::vector<int> ids;
    guarded("racingCarSelections..", [&] {
        for (db::Query q = query(std::string("SELECT Car_ID FROM CarInfo WHERE Company_ID = 0 AND Completion_Time = 0 "
                                             "AND (?2 = 0 OR Status > 0) AND (?1 = '-1' OR CarType = ?1)") +
                                     (byPower ? " ORDER BY Spec_HP DESC" : " ORDER BY YearBuilt DESC, Trim, Name"),
                                 {carType, activeOnly ? 1 : 0});
             q.next();)
            ids.push_back(q.integer(0));
        for (int id : ids) {
            CarInfoStruct car = getCarInfo(id);
            // A limited series also needs an engine that is measured by its displacement.
            bool admitted = false;
            for (db::Query q = query(std::string("SELECT size_cc, UsesDisplacement FROM EngineInfo WHERE Engine_ID = ?4 "
                                                 "AND ") + kEngineRules,
                                     {cylinders, fuel, induction, car.Engine_ID});
                 q.next();)
                admitted = ccLimit == -1 || (q.integer(0) <= ccLimit && q.integer(1) > 0);
            if (admitted) out.push_back(car);
        }
    });
    return out;
}
