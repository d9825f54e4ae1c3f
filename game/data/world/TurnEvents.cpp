// The turn events file: replaying the world from the city script's year to the start
// year, and applying the start month's events to a new game.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>
#include <stdexcept>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "data/world/CityGrowth.h"
#include "data/world/TurnEventsFile.h"
#include "os/Portability.h"

namespace {

// A required attribute; a file that lacks one is treated like a malformed file.
const char* required(XmlNode* node, const char* name) {
    // The pointer refers to text held by the parsed document and must not outlive it; need returns
    // a copy for values that are kept.
    const char* value = xml::attrOrNull(node, name);
    // The exception travels to the caller's catch. While the file is being checked this refuses
    // the whole file; during the replay it ends the replay at that point.
    if (!value) throw std::runtime_error(std::string("<") + node->name() + "> lacks \"" + name + "\"");
    return value;
}
std::string need(XmlNode* node, const char* name) { return required(node, name); }

int yearOf(XmlNode* year) { return std::atoi(need(year, "y").c_str()); }

// The month's "turn" child: the first whose "t" is the month (one without "t" matches).
XmlNode* monthElement(XmlNode* year, int month) {
    for (XmlNode* turn = xml::child(year, "turn"); turn; turn = xml::next(turn)) {
        const char* t = xml::attrOrNull(turn, "t");
        if (!t || std::atoi(t) == month) return turn;
    }
    return nullptr;
}

// The name of the turn events file in use, for messages.
std::string turnEventsName(GameServices& services) {
    ModInfo& mod = services.mod();
    // This condition has to match the one in readTurnEvents, or a message would name a file other
    // than the one that was read.
    if (mod.active && mod.chosenMapHasTurnEvents && !mod.chosenMapTurnEventsFile.empty())
        return mod.chosenMapTurnEventsFile;
    return "TurnEvents.xml";
}

// Where the turn events come from: the mod's own file for the chosen map, or the game's.
std::optional<std::string> readTurnEvents(GameServices& services) {
    ModInfo& mod = services.mod();
    if (mod.active && mod.chosenMapHasTurnEvents && !mod.chosenMapTurnEventsFile.empty())
        return services.readResource("Mod", mod.chosenMapTurnEventsFile);
    return services.readResource("General", "TurnEvents.xml");
}

// The monthly city growth of a replay, done in memory: the cities' growing columns are read
// once, grown month by month with the month end's own arithmetic, and written once; before
// an event that changes one of those columns the grown values are written and read again
// afterwards, so events and growth keep their order.
class CityGrowthReplay {
public:
    explicit CityGrowthReplay(GameData& gd) : gd_(gd) {}
    // Unwritten growth is saved on every way out of the replay, be it the normal end, an early
    // return or an exception.
    ~CityGrowthReplay() { flush(); }

    void month() {
        if (!loaded_) {
            // A failed read leaves loaded_ false: this month passes without growth, and the next
            // call tries to read again.
            loaded_ = gd_.guarded("doing city changes..", [&] { cities_ = world::readCityGrowth(gd_); }, true);
            if (!loaded_) return;
        }
        for (world::CityGrowthRow& c : cities_) world::growCityOneMonth(c);
        grown_ = true;
    }

    // Writes the grown columns; the next month reads the cities again.
    void flush() {
        // Writes only if at least one month has grown since the last read, so repeated calls cost
        // nothing.
        if (grown_) gd_.guarded("doing city changes..", [&] { world::writeCityGrowth(gd_, cities_); }, true);
        // Dropping the loaded rows is what makes the next month see changes that events or scripts
        // made in the database.
        grown_ = loaded_ = false;
        cities_.clear();
    }

private:
    GameData& gd_;
    std::vector<world::CityGrowthRow> cities_;
    bool loaded_ = false, grown_ = false;
};

// True when a month's world events change a growing city column (infrastructure and
// manufacturing).
bool changesGrowingColumns(XmlNode* worldEvents) {
    for (XmlNode* c = xml::child(worldEvents, "cityChange"); c; c = xml::next(c))
        if (xml::attrOrNull(c, "infChange") || xml::attrOrNull(c, "manuChange")) return true;
    return false;
}

bool isNumber(const char* text) {
    double value = 0;
    return content::finiteNumber(text, value);
}

// Every attribute the replay needs, checked before any event is applied, so a file
// with one bad element is refused whole instead of being applied up to that element.
void checkEvents(XmlNode* events) {
    struct Rule {
        const char* element;
        std::vector<const char*> numbers;  // required, numeric
        std::vector<const char*> texts;    // required
    };
    // Keep this table in step with the need calls in the functions that apply events: an attribute
    // they require but this table lacks would only be noticed midway, with earlier events already
    // applied. Elements not named here pass unchecked, and optional attributes such as Flag or gov
    // are not covered.
    static const Rule rules[] = {
        {"office", {}, {"file"}},
        {"interest", {"global"}, {}},
        {"gas", {"rate"}, {}},
        {"carprice", {"rate"}, {}},
        {"buyrate", {"rate"}, {}},
        {"pensionGrowth", {"rate"}, {}},
        {"stockrate", {"rate"}, {}},
        {"component", {"selectedIndex", "popChange"}, {}},
        {"vehiclepop", {"selectedIndex", "pop", "popR1", "popR2", "popR3", "popR4", "popR5", "popR6"}, {}},
        {"cityChange", {"id"}, {}},
        {"comment", {}, {"headline", "body"}},
    };
    // The whole file is checked at every new game: names are compared in place, with no copies.
    for (XmlNode* n = events ? events->first_node() : nullptr; n; n = n->next_sibling()) {
        for (const Rule& rule : rules) {
            // An element is checked by its own rule only. A vehiclepop, for example, must carry
            // eight attributes, and all eight must be finite numbers.
            if (std::strcmp(n->name(), rule.element) != 0) continue;
            for (const char* a : rule.texts) required(n, a);
            for (const char* a : rule.numbers)
                if (!isNumber(required(n, a)))
                    throw std::runtime_error(std::string("<") + n->name() + "> has \"" + a + "\" that is not a number");
        }
    }
}

void checkTurnEventsFile(XmlNode* root) {
    for (XmlNode* year = xml::child(root, "year"); year; year = xml::next(year)) {
        // yearOf uses atoi, which turns text into 0, so a year that is not a number has to be
        // stopped here.
        if (!isNumber(required(year, "y"))) throw std::runtime_error("<year> has a \"y\" that is not a number");
        checkEvents(xml::child(year, "GameEvts"));
        for (XmlNode* turn = xml::child(year, "turn"); turn; turn = xml::next(turn))
            for (const char* kind : {"GameEvts", "WorldEvts", "NewsEvts"}) checkEvents(xml::child(turn, kind));
    }
}

// Callers fill this by position, as in {true, false, &office}, so the order of the fields matters.
struct EventRules {
    bool econFirst = false;       // buyrate, pensionGrowth and stockrate before the other rates
    bool vehiclePop = false;      // vehiclepop elements are applied
    std::string* office = nullptr;  // remembers an "office" element's file
};

void applyVehiclePops(GameData& gd, XmlNode* events) {
    if (gd.randomVehiclePop) return;
    // The switch is tested before each element, so the loop ends as soon as it is set.
    for (XmlNode* v = xml::child(events, "vehiclepop"); v && !gd.disableStaticVehiclePop; v = xml::next(v))
        gd.carTypePopChange(need(v, "selectedIndex"), need(v, "pop"), need(v, "popR1"), need(v, "popR2"),
                            need(v, "popR3"), need(v, "popR4"), need(v, "popR5"), need(v, "popR6"));
}

void applyGameEvents(GameData& gd, XmlNode* events, const EventRules& rules) {
    if (!events) return;
    // A later office replaces an earlier one, so after a replay the string holds the last one met.
    if (rules.office)
        if (XmlNode* office = xml::child(events, "office")) *rules.office = need(office, "file");
    // Only the first element of each kind counts within one block of events, unlike component
    // elements, which are all applied.
    auto rates = [&] {
        if (XmlNode* n = xml::child(events, "interest")) gd.setInterestRate(need(n, "global"));
        if (XmlNode* n = xml::child(events, "gas")) gd.setGasRate(need(n, "rate"));
        if (XmlNode* n = xml::child(events, "carprice")) gd.setCarPriceRates(need(n, "rate"));
    };
    auto economy = [&] {
        // Turning the economy off drops these three rates only; interest, gas and car prices still
        // change.
        if (gd.noEcon) return;
        if (XmlNode* n = xml::child(events, "buyrate")) gd.setBuyRate(need(n, "rate"));
        if (XmlNode* n = xml::child(events, "pensionGrowth")) gd.setPensionGrowthRate(need(n, "rate"));
        if (XmlNode* n = xml::child(events, "stockrate")) gd.setStockRate(need(n, "rate"));
    };
    if (rules.econFirst) {
        economy();
        rates();
    } else {
        rates();
        economy();
    }
    for (XmlNode* c = xml::child(events, "component"); c; c = xml::next(c)) {
        gd.componentPopChange(need(c, "selectedIndex"), need(c, "popChange"));
        os::pumpWindowMessage();
    }
    if (rules.vehiclePop) applyVehiclePops(gd, events);
}

void applyWorldEvents(GameData& gd, XmlNode* events, bool manufacturing) {
    for (XmlNode* c = xml::child(events, "cityChange"); c; c = xml::next(c)) {
        std::string id = need(c, "id");
        const char* flag = xml::attrOrNull(c, "Flag");
        const char* nation = xml::attrOrNull(c, "Nation");
        // The flag and the nation are stored by one update of both columns, so a change that gives
        // only one of them is skipped.
        if (flag && nation) gd.insertCityFlagChange(flag, nation, id);
        if (const char* name = xml::attrOrNull(c, "Name")) gd.insertCityNameChange(name, id);
        // With wars off a city still gets its new flag and name, but neither its production nor
        // its government changes.
        if (gd.noWars) continue;
        const char* inf = xml::attrOrNull(c, "infChange");
        const char* manu = xml::attrOrNull(c, "manuChange");
        // Both values are factors for a single UPDATE: an infChange of 1.1 takes an infrastructure
        // of 50 to 55. That is why neither is applied without the other.
        if (manufacturing && inf && manu) gd.insertCityManuInfChange(inf, manu, id);
        if (const char* gov = xml::attrOrNull(c, "gov")) gd.insertCityGovChange(gov, id);
        os::pumpWindowMessage();
    }
}

void applyNewsEvents(GameData& gd, XmlNode* events, int month, int year, bool glow) {
    for (XmlNode* c = xml::child(events, "comment"); c; c = xml::next(c)) {
        std::string headline = need(c, "headline"), body = need(c, "body");
        const char* localized = xml::attrOrNull(c, "localization");
        // A nonzero localization means that headline and body are word numbers, not text: a
        // headline of "120" is replaced by word 120.
        if (localized && std::atoi(localized) != 0) {
            headline = gd.services()->getWord(std::atoi(headline.c_str()));
            body = gd.services()->getWord(std::atoi(body.c_str()));
        }
        const char* type = xml::attrOrNull(c, "type");
        const char* image = xml::attrOrNull(c, "image");
        gd.addNewsItem(month, year, type ? std::atoi(type) : 0, headline, body, image ? image : "");
        const char* glowing = xml::attrOrNull(c, "glow");
        // The flag is only ever raised here. The replay passes glow as false, so news of past
        // years does not raise it.
        if (glow && glowing && std::atoi(glowing) != 0) gd.newspaperGlow = true;
    }
}

// Events of a year that is passed over: vehicle popularity, flags, names and governments.
void applyPassOver(GameData& gd, XmlNode* year) {
    for (XmlNode* turn = xml::child(year, "turn"); turn; turn = xml::next(turn)) {
        // Only the popularity of vehicles is taken from the game events; rates, components,
        // production factors and news of such a year are left out.
        if (XmlNode* events = xml::child(turn, "GameEvts")) applyVehiclePops(gd, events);
        for (XmlNode* c = xml::child(xml::child(turn, "WorldEvts"), "cityChange"); c;
             c = xml::next(c)) {
            std::string id = need(c, "id");
            const char* flag = xml::attrOrNull(c, "Flag");
            const char* nation = xml::attrOrNull(c, "Nation");
            if (flag && nation) gd.insertCityFlagChange(flag, nation, id);
            if (const char* name = xml::attrOrNull(c, "Name")) gd.insertCityNameChange(name, id);
            if (!gd.noWars)
                if (const char* gov = xml::attrOrNull(c, "gov")) gd.insertCityGovChange(gov, id);
        }
    }
}

}  // namespace

std::optional<std::string> world::readTurnEventsFile(GameServices& services) { return readTurnEvents(services); }

// Brings a new game's world up to the start year. The file is parsed and checked first, so a
// refused file changes nothing and gives false. Then the years are replayed month by month, and
// the office scene found on the way is stored. An error during the replay is logged, what was
// applied so far stays, and the result is still true.
bool GameData::customeryearinterpolator(int scriptYear, int startYear) {
    auto text = readTurnEvents(*services_);
    if (!text) {
        logMessage("RapidXML Error, gd customeryearinterpolator Exception ERROR: the turn events file cannot be opened");
        return false;
    }
    std::string office;
    XmlFile doc;
    XmlNode* root = nullptr;
    try {
        content::parse(doc, *text);
        root = doc.root("Evts");
        if (!root) throw std::runtime_error("no Evts root");
        checkTurnEventsFile(root);
    } catch (const std::exception& e) {
        refuseContentFile(turnEventsName(*services_), e.what());
        return false;
    }
    // The replay adds no component rows: the tables holding each index are read once.
    struct HeldIndexes {
        // Ties the hold to the scope, so it is released on each return and also when the replay
        // throws.
        GameData& gd;
        explicit HeldIndexes(GameData& g) : gd(g) { gd.holdComponentIndexes(true); }
        ~HeldIndexes() { gd.holdComponentIndexes(false); }
    } heldIndexes(*this);
    try {
        // The replay begins one year before the script's year and stops short of the start year.
        // With script year 1900 and start year 1902 it replays 1899, 1900 and 1901; the events of
        // 1902 are left to applyTurnEventsOfStartMonth.
        int y = scriptYear - 1;
        // Declared inside the try block so that its destructor writes the grown cities before the
        // handler below runs.
        CityGrowthReplay growth(*this);
        XmlNode* walk = xml::child(root, "year");
        while (y < startYear) {
            // After a replayed year walk still rests on it. With 1900 done and y at 1901, the year
            // 1900 goes through applyPassOver before walk moves on, and that is where its
            // vehiclepop elements take effect, since the replay's rules leave them off.
            while (walk && yearOf(walk) != y) {
                applyPassOver(*this, walk);
                os::pumpWindowMessage();
                walk = xml::next(walk);
            }
            if (!walk) return true;  // the file ends before the start year: nothing more to replay
            applyGameEvents(*this, xml::child(walk, "GameEvts"), {false, false, &office});
            for (int month = 1; month <= 12; ++month) {
                if (XmlNode* turn = monthElement(walk, month)) {
                    applyGameEvents(*this, xml::child(turn, "GameEvts"), {true, false, &office});
                    // Must come before the world events. Otherwise the rows in memory, which know
                    // nothing of the event's factor, would later be written over the changed
                    // columns.
                    if (changesGrowingColumns(xml::child(turn, "WorldEvts"))) growth.flush();
                    applyWorldEvents(*this, xml::child(turn, "WorldEvts"), true);
                    if (XmlNode* news = xml::child(turn, "NewsEvts")) {
                        // Only the news of the latest month that has any is kept, so the list does
                        // not grow over decades of replay.
                        newsItems.clear();
                        applyNewsEvents(*this, news, month, y, false);
                    }
                }
                os::pumpWindowMessage();
                // Growth follows the month's events, so a city grows from the values the events
                // left behind.
                growth.month();
            }
            // The year advances before the city files are looked up, so a file takes effect at the
            // start of its own year: after December 1900 the file for 1901 is applied. The start
            // year's file is therefore included.
            ++y;
            bool modApplied = false;
            ModInfo& mod = services_->mod();
            if (mod.active && mod.chosenMapHasCityFiles) {
                for (const auto& [year, file] : mod.chosenMapCityFiles)
                    if (year == y) {
                        growth.flush();  // the script replaces growth rates
                        updateCityData(file);
                        modApplied = true;
                    }
            }
            // A mod's file for this year takes the place of the map's own. In a year for which the
            // mod has none, the map's file is still used.
            if (!modApplied)
                if (const MapInfo* map = services_->selectedMap())
                    for (const auto& [year, file] : map->CityScriptChanges)
                        if (year == y) {
                            // Grown values still in memory would otherwise be written later over
                            // what the script sets.
                            growth.flush();
                            updateCityData(file);
                        }
        }
        // If no replayed event named an office, the first one among the turns of the year after
        // walk is taken. The search ends at a turn without a "t".
        if (office.empty() && walk) {
            for (XmlNode* turn = xml::child(xml::next(walk), "turn");
                 turn && xml::has(turn, "t"); turn = xml::next(turn)) {
                if (XmlNode* o = xml::child(xml::child(turn, "GameEvts"), "office")) {
                    office = need(o, "file");
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        logXmlError("customeryearinterpolator", e.what());
    }
    // Outside the try block, so an office found before an error is stored as well.
    guarded("customeryearinterpolator", [&] { writeGameInfo("Office_Scene", office); });
    return true;
}

// Applies the events of the month in which a new game begins, after customeryearinterpolator's
// years. It reads and checks the file anew and gives false only if the file cannot be opened or is
// refused; a later error is logged and the result stays true.
bool GameData::applyTurnEventsOfStartMonth(int startYear) {
    auto text = readTurnEvents(*services_);
    if (!text) {
        logXmlError("playercreation", "the turn events file cannot be opened");
        return false;
    }
    XmlFile doc;
    XmlNode* root = nullptr;
    try {
        content::parse(doc, *text);
        root = doc.root("Evts");
        if (!root) throw std::runtime_error("no Evts root");
        checkTurnEventsFile(root);
    } catch (const std::exception& e) {
        refuseContentFile(turnEventsName(*services_), e.what());
        return false;
    }
    try {
        XmlNode* year = xml::child(root, "year");
        std::vector<int> years;
        for (; year; year = xml::next(year)) {
            int y = yearOf(year);
            // Leaves year on the start year's element, or null if the file has none. A file with
            // 1899 to 1903 and a start in 1901 collects 1899 and 1900, and 1901 is added after the
            // loop.
            if (y == startYear) break;
            logMessage("Arak: " + need(year, "y"));
            years.push_back(y);
        }
        years.push_back(startYear);
        // Runs before the return below, so the component selection is replayed even when the file
        // has no element for the start year.
        replayAIComponentSelectionYears(years);
        if (!year) return true;
        int month = getCurrentTurn(true);
        // A year without any turn elements serves as the month itself. If it has turns but none
        // for this month, turn is null and no monthly events are applied.
        XmlNode* turn = xml::child(year, "turn") ? monthElement(year, month) : year;
        // Events placed directly under the year belong to its beginning, so a game starting in
        // month 4 does not get them. Vehicle popularity is switched on here, unlike in the replay.
        if (month == 1)
            applyGameEvents(*this, xml::child(year, "GameEvts"), {false, true, nullptr});
        if (turn) {
            applyGameEvents(*this, xml::child(turn, "GameEvts"), {true, true, nullptr});
            applyWorldEvents(*this, xml::child(turn, "WorldEvts"), true);
            applyNewsEvents(*this, xml::child(turn, "NewsEvts"), month, startYear, true);
        }
    } catch (const std::exception& e) {
        logXmlError("playercreation", e.what());
    }
    return true;
}
