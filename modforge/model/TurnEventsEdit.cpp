/*
 * Changes a turn map in place: one event or rate of one month at a time, or many months when a
 * rate is interpolated or another file's events are imported. Functions that set something reach
 * their month through the map's operator[], which creates a default month, while those that clear,
 * remove or replace use find and leave a missing month missing. Putting an event acts on the first
 * match in a month's list and removing acts on the last. The imports are built on the same put
 * functions, so they follow the same rule for repeated ids.
 */
#include "model/TurnEventsEdit.h"

#include <QMap>
#include <QStringList>

double TurnEntry::*const kTurnRates[6] = {&TurnEntry::interest, &TurnEntry::carPrice,      &TurnEntry::gas,
                                          &TurnEntry::buyRate,  &TurnEntry::pensionGrowth, &TurnEntry::stockRate};

// turnKey(1950, 12) is 23412, which 12 divides evenly into 1951, so a December key has to give one
// year back; January 1950 is 23401 and needs no correction.
int turnYearOf(int key) { return key % 12 == 0 ? key / 12 - 1 : key / 12; }
int turnMonthOf(int key) { return key % 12 == 0 ? 12 : key % 12; }

QString turnDateText(int key) {
    return QStringLiteral("%1/%2").arg(turnYearOf(key)).arg(turnMonthOf(key), 2, 10, QLatin1Char('0'));
}

void readTurnDate(const QString& text, int& year, int& month) {
    year = 1900;
    month = 1;
    // Empty parts are kept so that position tells year from month: "/5" leaves 1900 and sets month
    // 5, where dropping the empty part would make 5 the year.
    const QStringList parts = text.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int v = parts[i].toInt(&ok);
        if (!ok) continue;
        (i == 0 ? year : month) = v;
    }
}

void setOfficeFile(TurnMap& turns, int year, int month, int stopYear, const QString& file) {
    int y = year;
    // The body runs before the test, so a stopYear at or before year still writes one entry; 1950
    // with stopYear 1953 writes 1950, 1951 and 1952.
    do {
        turns[turnKey(y, month)].officeFile = file;
        ++y;
    } while (y < stopYear);
}

void clearOfficeFile(TurnMap& turns, int key) {
    auto it = turns.find(key);
    if (it != turns.end()) it->officeFile.clear();
}

void setRate(TurnMap& turns, double TurnEntry::*rate, int startKey, double startValue) {
    turns[startKey].*rate = startValue;
}

bool interpolateRate(TurnMap& turns, double TurnEntry::*rate, int startKey, double startValue, int endKey,
                     double endValue) {
    // Equal keys would make the division below one by zero, and at this point nothing has been
    // written to the map yet.
    if (endKey <= startKey) return false;
    // The numerator is a double, so the step keeps its fraction: from 2.0 to 5.0 over four months
    // it is 0.75, giving 2.75, 3.5, 4.25 and 5.0.
    const double step = (endValue - startValue) / (endKey - startKey);
    double value = startValue;
    turns[startKey].*rate = startValue;
    for (int key = startKey + 1; key <= endKey; ++key) {
        value += step;
        turns[key].*rate = value;
    }
    return true;
}

void clearRate(TurnMap& turns, double TurnEntry::*rate, int key) {
    auto it = turns.find(key);
    // -1 is the value a new TurnEntry starts with, so a cleared rate looks like one that was never
    // set.
    if (it != turns.end()) it.value().*rate = -1.0;
}

namespace {

// Overwrites the first element that same() accepts, which keeps its place in the list, or appends
// the event when there is none.
template <class Event, class Same>
void putFirst(QList<Event>& list, const Event& event, Same same) {
    for (Event& e : list)
        if (same(e)) {
            e = event;
            return;
        }
    list.append(event);
}

template <class Event, class Same>
bool removeLast(QList<Event>& list, Same same) {
    // Counting down finds the last match: with two events of id 7, a put changes the first and a
    // remove takes the second. An empty list starts at -1 and skips the loop.
    for (int i = list.size() - 1; i >= 0; --i)
        if (same(list[i])) {
            list.removeAt(i);
            return true;
        }
    return false;
}

}  // namespace

void putComponentPop(TurnMap& turns, int key, const ComponentPopEvent& event) {
    putFirst(turns[key].componentPops, event,
             [&](const ComponentPopEvent& e) { return e.selectedIndex == event.selectedIndex; });
}

bool removeComponentPop(TurnMap& turns, int key, int selectedIndex) {
    auto it = turns.find(key);
    // The end test has to come first, because the iterator of a missing month must not be
    // dereferenced.
    return it != turns.end() &&
           removeLast(it->componentPops, [&](const ComponentPopEvent& e) { return e.selectedIndex == selectedIndex; });
}

void putVehiclePop(TurnMap& turns, int key, const VehiclePopEvent& event) {
    putFirst(turns[key].vehiclePops, event,
             [&](const VehiclePopEvent& e) { return e.selectedIndex == event.selectedIndex; });
}

bool removeVehiclePop(TurnMap& turns, int key, int selectedIndex) {
    auto it = turns.find(key);
    return it != turns.end() &&
           removeLast(it->vehiclePops, [&](const VehiclePopEvent& e) { return e.selectedIndex == selectedIndex; });
}

void putCityChange(TurnMap& turns, int key, const CityChangeEvent& event) {
    QList<CityChangeEvent>& list = turns[key].cityChanges;
    for (CityChangeEvent& e : list)
        if (e.cityId == event.cityId) {
            // The values of a part switched off stay as they were; the file leaves them out.
            e.nationChange = event.nationChange;
            e.ratingChange = event.ratingChange;
            e.govChange = event.govChange;
            if (event.nationChange) e.flag = event.flag, e.nation = event.nation;
            if (event.ratingChange) e.infChange = event.infChange, e.manuChange = event.manuChange;
            if (event.govChange) e.gov = event.gov;
            return;
        }
    list.append(event);
}

bool removeCityChange(TurnMap& turns, int key, int cityId) {
    auto it = turns.find(key);
    return it != turns.end() &&
           removeLast(it->cityChanges, [&](const CityChangeEvent& e) { return e.cityId == cityId; });
}

// The image is not part of the match, so an item put again with the same texts and another image
// replaces the old one.
void putNews(TurnMap& turns, int key, const NewsEvent& event) {
    putFirst(turns[key].newsEvents, event,
             [&](const NewsEvent& e) { return e.headline == event.headline && e.body == event.body; });
}

namespace {
auto sameNews(const QString& headline, const QString& body, const QString& image) {
    // Captured by copy, because the lambda is used after this function has returned.
    return [=](const NewsEvent& e) { return e.headline == headline && e.body == body && e.image == image; };
}
}  // namespace

// The item is found by its old texts and image, so the new event may change these without becoming
// a second item.
bool replaceNews(TurnMap& turns, int key, const QString& headline, const QString& body, const QString& image,
                 const NewsEvent& event) {
    auto it = turns.find(key);
    if (it == turns.end()) return false;
    for (NewsEvent& e : it->newsEvents)
        if (sameNews(headline, body, image)(e)) {
            e = event;
            return true;
        }
    return false;
}

bool removeNews(TurnMap& turns, int key, const QString& headline, const QString& body, const QString& image) {
    auto it = turns.find(key);
    return it != turns.end() && removeLast(it->newsEvents, sameNews(headline, body, image));
}

void importVehiclePops(TurnMap& turns, const TurnMap& from) {
    for (auto it = from.constBegin(); it != from.constEnd(); ++it)
        for (const VehiclePopEvent& v : it->vehiclePops) putVehiclePop(turns, it.key(), v);
}

void spreadVehiclePops(TurnMap& turns, const TurnMap& from, const QList<int>& vehicleTypes) {
    for (int id : vehicleTypes) {
        QMap<int, VehiclePopEvent> years;  // the last event of a year wins
        for (auto it = from.constBegin(); it != from.constEnd(); ++it)
            for (const VehiclePopEvent& v : it->vehiclePops)
                if (v.selectedIndex == id) years.insert(turnYearOf(it.key()), v);
        // A single yearly event has no later one to be spread towards, so the type is left alone.
        if (years.size() < 2) continue;
        VehiclePopEvent a = years.first();
        for (auto b = std::next(years.constBegin()); b != years.constEnd(); ++b) {
            const int first = std::prev(b).key(), n = b.key() - first;
            VehiclePopEvent step;
            step.selectedIndex = id;
            // An event of 1.0 in 1950 and one of 1.5 in 1960 give n = 10 and 1.0 + 0.5 / 10 = 1.05
            // for the Januaries 1950 to 1959.
            step.pop = a.pop + (b->pop - a.pop) / n;
            for (int r = 0; r < 6; ++r) step.popR[r] = a.popR[r] + (b->popR[r] - a.popR[r]) / n;
            for (int y = first; y < b.key(); ++y) putVehiclePop(turns, turnKey(y, 1), step);
            // From the later year on nothing changes further; the next stretch starts at 1.
            VehiclePopEvent flat;
            flat.selectedIndex = id;
            // This January stays at 1.0 when no stretch follows; otherwise the next pass starts at
            // this year and overwrites it with its own step.
            putVehiclePop(turns, turnKey(b.key(), 1), flat);
            a = flat;
        }
    }
}

void importNews(TurnMap& turns, const TurnMap& from, int firstKey, int lastKey) {
    // Clearing first is what makes this a replacement, as putNews alone would add to the items
    // already there. Both ends of the window are included.
    for (auto it = turns.lowerBound(firstKey); it != turns.end() && it.key() <= lastKey; ++it) it->newsEvents.clear();
    for (auto it = from.lowerBound(firstKey); it != from.constEnd() && it.key() <= lastKey; ++it)
        for (NewsEvent n : it->newsEvents) {
            // Imported items take the default type 1, whatever they had in the source map.
            n.type = 1;
            putNews(turns, it.key(), n);
        }
}
