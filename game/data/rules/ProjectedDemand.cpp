// Projected vehicle-type demand: each type's regional popularities with the vehicle
// popularity events the turn events file schedules for this year and the four year
// entries after it.
#include <stdexcept>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "data/world/TurnEventsFile.h"

namespace {

// Year entries looked ahead, the current one included.
constexpr int kYearsAhead = 5;

// The order must match the pops array in projectedBodyDemand: entry r here scales entry r there,
// so popR1 goes with NApop, popR2 with EUpop and so on to popR6 with AUpop.
const char* const kRegionFactors[6] = {"popR1", "popR2", "popR3", "popR4", "popR5", "popR6"};

}  // namespace

// Fills the caller's map and returns that same map. It is not cleared first, so entries for types
// that CarTypes does not list stay in it. The stored popularities are loaded first, then the
// scheduled factors are multiplied in; nothing is written back to the database.
std::unordered_map<int, CarTypeRecord>& GameData::projectedBodyDemand(std::unordered_map<int, CarTypeRecord>& out) {
    const int year = getCurrentYear(true);
    // A database error here is the report writer's to log: it leaves the page unwritten.
    for (db::Query q = query("SELECT SelectedableIndex, CarType, NApop, EUpop, SApop, AFpop, ASpop, AUpop FROM CarTypes");
         q.next();) {
        CarTypeRecord& r = out[q.integer(0)];
        r.CarType = q.text(1);
        r.NApop = static_cast<float>(q.real(2));
        r.EUpop = static_cast<float>(q.real(3));
        r.SApop = static_cast<float>(q.real(4));
        r.AFpop = static_cast<float>(q.real(5));
        r.ASpop = static_cast<float>(q.real(6));
        r.AUpop = static_cast<float>(q.real(7));
    }
    // Without services or a turn events file, the result is the stored popularities unscaled.
    if (!services_) return out;
    auto text = world::readTurnEventsFile(*services_);
    if (!text) return out;
    try {
        XmlFile doc;
        content::parse(doc, *text);
        XmlNode* first = nullptr;
        for (XmlNode* y = xml::child(doc.root("Evts"), "year"); y; y = xml::next(y)) {
            const char* value = xml::attrOrNull(y, "y");
            if (!value) {
                logMessage("projectedBodyDemand: a year element without \"y\" is skipped");
                continue;
            }
            // The search stops at the first entry at or after the current year, so the file's
            // entries must stand in ascending order. In 1950, with entries for 1948, 1951 and
            // 1952, the look-ahead starts at 1951.
            if (content::intOf(value) >= year) {
                first = y;
                break;
            }
        }
        int taken = 0;
        for (XmlNode* y = first; y && taken < kYearsAhead; y = xml::next(y)) {
            // The limit counts year entries, not calendar years: a gap in the file stretches the
            // span, and an entry without "y" does not use up one of the five.
            if (!xml::attrOrNull(y, "y")) continue;
            ++taken;
            if (randomVehiclePop) continue;
            for (XmlNode* turn = xml::child(y, "turn"); turn; turn = xml::next(turn)) {
                XmlNode* events = xml::child(turn, "GameEvts");
                for (XmlNode* pop = xml::child(events, "vehiclepop"); pop && !disableStaticVehiclePop;
                     pop = xml::next(pop)) {
                    const char* index = xml::attrOrNull(pop, "selectedIndex");
                    double factors[6];
                    // The loop stops at the first missing attribute and leaves the rest of factors
                    // unset, so the check below must come before any use of them.
                    bool complete = index != nullptr;
                    for (int r = 0; r < 6 && complete; ++r) {
                        const char* f = xml::attrOrNull(pop, kRegionFactors[r]);
                        complete = f != nullptr;
                        if (f) factors[r] = content::realOf(f);
                    }
                    if (!complete) {
                        logMessage("projectedBodyDemand: a vehiclepop element lacking an attribute is skipped");
                        continue;
                    }
                    // An index without a CarTypes row gets a new entry here, with no name from the
                    // query.
                    CarTypeRecord& t = out[content::intOf(index)];
                    float* pops[6] = {&t.NApop, &t.EUpop, &t.SApop, &t.AFpop, &t.ASpop, &t.AUpop};
                    // Factors compound over all the events of the span: a popularity of 0.5 with
                    // events of 1.2 and then 1.5 ends at 0.9.
                    for (int r = 0; r < 6; ++r) *pops[r] = static_cast<float>(*pops[r] * factors[r]);
                }
            }
        }
    } catch (const std::exception& e) {
        // Factors applied before the error stay in the result. A file that fails to parse changes
        // nothing, because parsing ends before the first multiplication.
        logXmlError("projectedBodyDemand", e.what());
    }
    return out;
}
