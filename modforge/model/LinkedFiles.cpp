/*
 * Keeps city ids in step after one city is added to or taken out of a city list. The turn-event
 * and head-office functions change the caller's data in place, while the city-list ones build and
 * return a new list. Each call applies a single shift, so it must run once per inserted or removed
 * city.
 */
#include "model/LinkedFiles.h"

#include <QStringList>

void shiftTurnCitiesForInsert(TurnMap& turns, int id) {
    for (TurnEntry& t : turns)
        for (CityChangeEvent& c : t.cityChanges)
            if (c.cityId >= id) ++c.cityId;
}

void shiftHeadOfficesForInsert(AICompanyList& companies, int id) {
    for (AICompany& c : companies)
        if (c.HQ >= id) ++c.HQ;
}

CityList cityListWithInsert(const CityList& cities, int id, const CityEntry& city) {
    CityList out;
    for (CityEntry c : cities) {
        // The id is also the key, so the copy is renumbered before it is filed: with an insert at
        // 3, cities 3 and 4 go in as 4 and 5, leaving key 3 free.
        if (c.id >= id) ++c.id;
        out.insert(c.id, c);
    }
    CityEntry added = city;
    added.id = id;
    out.insert(id, added);
    return out;
}

void shiftTurnCitiesForRemove(TurnMap& turns, int id) {
    for (TurnEntry& t : turns) {
        QList<CityChangeEvent> kept;
        for (CityChangeEvent c : t.cityChanges) {
            if (c.cityId == id) continue;
            if (c.cityId > id) --c.cityId;
            kept << c;
        }
        t.cityChanges = kept;
    }
}

void shiftHeadOfficesForRemove(AICompanyList& companies, int id) {
    for (AICompany& c : companies)
        if (c.HQ > id) --c.HQ;
}

CityList cityListWithRemove(const CityList& cities, int id) {
    CityList out;
    for (CityEntry c : cities) {
        if (c.id == id) continue;
        if (c.id > id) --c.id;
        out.insert(c.id, c);
    }
    return out;
}
