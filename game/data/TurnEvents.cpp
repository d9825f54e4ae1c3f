// The turn events file: replaying the world from the city script's year to the start
// year, and applying the start month's events to a new game.
#include <memory>
#include <stdexcept>

#include "app/Log.h"
#include "data/GameData.h"
#include "data/XmlDocument.h"
#include "os/Portability.h"

namespace {

using Node = XmlDocument::Node;

// A required attribute; a file that lacks one is treated like a malformed file.
std::string need(Node* node, const char* name) {
    // The exception leaves the helpers below and is caught in the two GameData methods, which log
    // it. Reading stops at that element, so the events after it are not applied.
    const char* value = XmlDocument::attr(node, name);
    if (!value) throw std::runtime_error(std::string("<") + node->name() + "> lacks \"" + name + "\"");
    return value;
}

int yearOf(Node* year) { return std::atoi(need(year, "y").c_str()); }

// The month's "turn" child: the first whose "t" is the month (one without "t" matches).
Node* monthElement(Node* year, int month) {
    // The first match wins, so a turn without "t" hides the turns that follow it.
    for (Node* turn = XmlDocument::child(year, "turn"); turn; turn = XmlDocument::next(turn)) {
        const char* t = XmlDocument::attr(turn, "t");
        if (!t || std::atoi(t) == month) return turn;
    }
    return nullptr;
}

// Where the turn events come from: the mod's own file for the chosen map, or the game's.
std::optional<std::string> readTurnEvents(GameServices& services) {
    // All three conditions must hold for the mod's file; a mod without events for the chosen map
    // leaves the game's own file in use.
    ModInfo& mod = services.mod();
    if (mod.active && mod.chosenMapHasTurnEvents && !mod.chosenMapTurnEventsFile.empty())
        return services.readResource("Mod", mod.chosenMapTurnEventsFile);
    return services.readResource("General", "TurnEvents.xml");
}

// Lets the yearly events, the replayed months and the start month share one routine although they
// differ in order and extent. The office pointer refers to a string of the caller and is null
// where the office does not matter.
struct EventRules {
    bool econFirst = false;       // buyrate, pensionGrowth and stockrate before the other rates
    bool vehiclePop = false;      // vehiclepop elements are applied
    std::string* office = nullptr;  // remembers an "office" element's file
};

// Applies nothing when popularities are random or static changes are switched off, so the values
// set by those options are not overwritten by the script.
void applyVehiclePops(GameData& gd, Node* events) {
    if (gd.randomVehiclePop) return;
    for (Node* v = XmlDocument::child(events, "vehiclepop"); v && !gd.disableStaticVehiclePop; v = XmlDocument::next(v))
        gd.carTypePopChange(need(v, "selectedIndex"), need(v, "pop"), need(v, "popR1"), need(v, "popR2"),
                            need(v, "popR3"), need(v, "popR4"), need(v, "popR5"), need(v, "popR6"));
}

void applyGameEvents(GameData& gd, Node* events, const EventRules& rules) {
    if (!events) return;
    // A later office element replaces an earlier one, so after a replay the string holds the
    // latest.
    if (rules.office)
        if (Node* office = XmlDocument::child(events, "office")) *rules.office = need(office, "file");
    // The two groups are lambdas so that the rules can choose which runs first.
    auto rates = [&] {
        if (Node* n = XmlDocument::child(events, "interest")) gd.setInterestRate(need(n, "global"));
        if (Node* n = XmlDocument::child(events, "gas")) gd.setGasRate(need(n, "rate"));
        if (Node* n = XmlDocument::child(events, "carprice")) gd.setCarPriceRates(need(n, "rate"));
    };
    auto economy = [&] {
        // noEcon stops only the buying, pension growth and stock rates; interest, gas and car
        // prices still change.
        if (gd.noEcon) return;
        if (Node* n = XmlDocument::child(events, "buyrate")) gd.setBuyRate(need(n, "rate"));
        if (Node* n = XmlDocument::child(events, "pensionGrowth")) gd.setPensionGrowthRate(need(n, "rate"));
        if (Node* n = XmlDocument::child(events, "stockrate")) gd.setStockRate(need(n, "rate"));
    };
    if (rules.econFirst) {
        economy();
        rates();
    } else {
        rates();
        economy();
    }
    for (Node* c = XmlDocument::child(events, "component"); c; c = XmlDocument::next(c)) {
        gd.componentPopChange(need(c, "selectedIndex"), need(c, "popChange"));
        os::pumpWindowMessage();
    }
    if (rules.vehiclePop) applyVehiclePops(gd, events);
}

// Changes flags, then manufacturing and influence, then governments of the cities named by id. A
// change is made only when its attributes are there, and flag and influence changes need both of
// their attributes.
void applyWorldEvents(GameData& gd, Node* events, bool manufacturing) {
    for (Node* c = XmlDocument::child(events, "cityChange"); c; c = XmlDocument::next(c)) {
        std::string id = need(c, "id");
        const char* flag = XmlDocument::attr(c, "Flag");
        const char* nation = XmlDocument::attr(c, "Nation");
        if (flag && nation) gd.insertCityFlagChange(flag, nation, id);
        // Comes after the flag change on purpose of order: with noWars a city still changes its
        // flag, but its manufacturing, influence and government stay.
        if (gd.noWars) continue;
        const char* inf = XmlDocument::attr(c, "infChange");
        const char* manu = XmlDocument::attr(c, "manuChange");
        if (manufacturing && inf && manu) gd.insertCityManuInfChange(inf, manu, id);
        if (const char* gov = XmlDocument::attr(c, "gov")) gd.insertCityGovChange(gov, id);
        os::pumpWindowMessage();
    }
}

void applyNewsEvents(GameData& gd, Node* events, int month, int year, bool glow) {
    for (Node* c = XmlDocument::child(events, "comment"); c; c = XmlDocument::next(c)) {
        std::string headline = need(c, "headline"), body = need(c, "body");
        const char* localized = XmlDocument::attr(c, "localization");
        // A non-zero value means that headline and body both hold text ids, which are replaced by
        // the words in the current language.
        if (localized && std::atoi(localized) != 0) {
            headline = gd.services()->getWord(std::atoi(headline.c_str()));
            body = gd.services()->getWord(std::atoi(body.c_str()));
        }
        const char* type = XmlDocument::attr(c, "type");
        const char* image = XmlDocument::attr(c, "image");
        gd.addNewsItem(month, year, type ? std::atoi(type) : 0, headline, body, image ? image : "");
        const char* glowing = XmlDocument::attr(c, "glow");
        // The highlight is only switched on here, so one glowing comment is enough and later ones
        // do not turn it off.
        if (glow && glowing && std::atoi(glowing) != 0) gd.newspaperHighlight = true;
    }
}

// Events of a year that is passed over: vehicle popularity, flags and governments.
void applyPassOver(GameData& gd, Node* year) {
    // Reads the events inside the turns, not those directly under the year, and leaves out rates,
    // components and news.
    for (Node* turn = XmlDocument::child(year, "turn"); turn; turn = XmlDocument::next(turn)) {
        if (Node* events = XmlDocument::child(turn, "GameEvts")) applyVehiclePops(gd, events);
        for (Node* c = XmlDocument::child(XmlDocument::child(turn, "WorldEvts"), "cityChange"); c;
             c = XmlDocument::next(c)) {
            std::string id = need(c, "id");
            const char* flag = XmlDocument::attr(c, "Flag");
            const char* nation = XmlDocument::attr(c, "Nation");
            if (flag && nation) gd.insertCityFlagChange(flag, nation, id);
            if (!gd.noWars)
                if (const char* gov = XmlDocument::attr(c, "gov")) gd.insertCityGovChange(gov, id);
        }
    }
}

}  // namespace

// Replays the years from the one before the script year up to the one before the start year, then
// stores the office scene. For a script of 1900 and a start in 1903 it replays 1899, 1900, 1901
// and 1902.
void GameData::customeryearinterpolator(int scriptYear, int startYear) {
    auto text = readTurnEvents(*services_);
    if (!text) {
        logMessage("RapidXML Error, gd customeryearinterpolator Exception ERROR: the turn events file cannot be opened");
        return;
    }
    std::string office;
    try {
        XmlDocument doc(*text);
        Node* root = doc.root("Evts");
        if (!root) throw std::runtime_error("no Evts root");
        int y = scriptYear - 1;
        Node* walk = XmlDocument::child(root, "year");
        while (y < startYear) {
            // Moves forward only, so the file must list the years in ascending order and without
            // gaps in the replayed span. After a replayed year walk still points at it, so the
            // next round passes it over too. That is where its vehicle popularity is applied,
            // since the replay itself leaves vehiclePop off.
            while (walk && yearOf(walk) != y) {
                applyPassOver(*this, walk);
                os::pumpWindowMessage();
                walk = XmlDocument::next(walk);
            }
            if (!walk) return;  // the file ends before the start year: nothing more to replay
            // The year's own events come before its months, so a month can override a rate set for
            // the whole year.
            applyGameEvents(*this, XmlDocument::child(walk, "GameEvts"), {false, false, &office});
            for (int month = 1; month <= 12; ++month) {
                if (Node* turn = monthElement(walk, month)) {
                    applyGameEvents(*this, XmlDocument::child(turn, "GameEvts"), {true, false, &office});
                    applyWorldEvents(*this, XmlDocument::child(turn, "WorldEvts"), true);
                    if (Node* news = XmlDocument::child(turn, "NewsEvts")) {
                        // Cleared for each month that has news, so the latest such month is what
                        // remains after the replay.
                        monthNews.clear();
                        applyNewsEvents(*this, news, month, y, false);
                    }
                }
                os::pumpWindowMessage();
                // Runs twelve times a year, also for months without a turn element.
                processCityGrowth();
            }
            // Raised before the city files are chosen, so a file marked 1901 is applied once 1900
            // has been replayed and before the events of 1901.
            ++y;
            bool modApplied = false;
            ModInfo& mod = services_->mod();
            if (mod.active && mod.chosenMapHasCityFiles) {
                for (const auto& [year, file] : mod.chosenMapCityFiles)
                    if (year == y) {
                        updateCityData(file);
                        modApplied = true;
                    }
            }
            // The map's own city changes are used only when the mod has no file for this year; the
            // two are not mixed.
            if (!modApplied)
                if (const MapInfo* map = services_->selectedMap())
                    for (const auto& [year, file] : map->CityScriptChanges)
                        if (year == y) updateCityData(file);
        }
        // No office so far: the year after the last replayed one is searched, and the first turn
        // that names an office decides. The search ends at a turn without "t".
        if (office.empty() && walk) {
            for (Node* turn = XmlDocument::child(XmlDocument::next(walk), "turn");
                 turn && XmlDocument::attr(turn, "t"); turn = XmlDocument::next(turn)) {
                if (Node* o = XmlDocument::child(XmlDocument::child(turn, "GameEvts"), "office")) {
                    office = need(o, "file");
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        logXmlError("customeryearinterpolator", e.what());
    }
    // Stands after the handler, so an office found before a malformed element is still stored.
    guarded("customeryearinterpolator", [&] { writeGameInfo("Office_Scene", office); });
}

// Brings the AI's component choices up to the start year and applies the events of the current
// month. Unlike the replay it applies vehicle popularity and lets news light up the newspaper.
void GameData::applyTurnEventsOfStartMonth(int startYear) {
    auto text = readTurnEvents(*services_);
    if (!text) {
        logXmlError("playercreation", "the turn events file cannot be opened");
        return;
    }
    try {
        XmlDocument doc(*text);
        Node* root = doc.root("Evts");
        if (!root) throw std::runtime_error("no Evts root");
        Node* year = XmlDocument::child(root, "year");
        // Each year before the start year updates the AI selection in turn, and the loop leaves
        // year at the start year's element, or null if there is none.
        for (; year; year = XmlDocument::next(year)) {
            int y = yearOf(year);
            if (y == startYear) break;
            logMessage("Arak: " + need(year, "y"));
            interpolateAIComponentSelectionData(y);
            updateAIComponentSelectionValues();
        }
        // Runs for the start year in both cases, so the selection is current even when the file
        // has no events for it.
        interpolateAIComponentSelectionData(startYear);
        updateAIComponentSelectionValues();
        if (!year) return;
        int month = getCurrentTurn(true);
        // A year without turn elements serves as its own turn, and its events are then read
        // directly from it. Otherwise turn may be null, when no element fits the month.
        Node* turn = XmlDocument::child(year, "turn") ? monthElement(year, month) : year;
        // Events set for the whole year belong to its first month, so a game that starts later in
        // the year does not get them here.
        if (month == 1)
            applyGameEvents(*this, XmlDocument::child(year, "GameEvts"), {false, true, nullptr});
        if (turn) {
            applyGameEvents(*this, XmlDocument::child(turn, "GameEvts"), {true, true, nullptr});
            applyWorldEvents(*this, XmlDocument::child(turn, "WorldEvts"), true);
            applyNewsEvents(*this, XmlDocument::child(turn, "NewsEvts"), month, startYear, true);
        }
    } catch (const std::exception& e) {
        logXmlError("playercreation", e.what());
    }
}
