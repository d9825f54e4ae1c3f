// The turn events of the month: the calendar moves one month on, and the month's scripted
// history of the turn events file is applied. The file may come from a mod, so every value
// is read as a number here, at the reader: an element whose value is not a number (or not
// a finite one, or a city id that is not a positive whole number) is skipped with a log
// line and the rest of the file still applies. The office scene must be a bare scene name.
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/Log.h"
#include "base/XmlFile.h"
#include "turn/MonthEnd.h"

namespace turn {

namespace {

// A refused element: the reader skips it.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string describe(const XmlNode* node, const char* attribute) {
    return std::string("<") + node->name() + "> \"" + attribute + "\"";
}

// The attribute as a finite number; the whole text must be the number.
double real(const XmlNode* node, const char* attribute) {
    const char* text = xml::attrOrNull(node, attribute);
    if (!text) throw Refused(describe(node, attribute) + " is missing");
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    while (end && *end == ' ') ++end;
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(v))
        throw Refused(describe(node, attribute) + " is not a number");
    return v;
}

// The attribute as a whole number within [low, high].
int whole(const XmlNode* node, const char* attribute, long low, long high) {
    const char* text = xml::attrOrNull(node, attribute);
    if (!text) throw Refused(describe(node, attribute) + " is missing");
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    while (end && *end == ' ') ++end;
    if (end == text || *end != '\0' || errno == ERANGE || v < low || v > high)
        throw Refused(describe(node, attribute) + " is not a whole number in range");
    return static_cast<int>(v);
}

// A flag of the file ("localization", "glow"): absent or not a number counts as off.
bool flag(const XmlNode* node, const char* attribute) {
    const char* text = xml::attrOrNull(node, attribute);
    return text && std::atoi(text) != 0;
}

// A scene the office may load: a plain file name of the scene group, never a path.
bool isBareSceneName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' ')) return false;
    const std::string suffix = ".scene";
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           name.find("..") == std::string::npos;
}

// Runs one element's effect; a refused value skips that element only.
template <class Body>
void element(Body&& body) {
    try {
        body();
    } catch (const Refused& e) {
        logMessage(std::string("Turn events: skipped ") + e.what() + ".");
    }
}

constexpr long kMaxId = 1000000;

}  // namespace

void MonthEnd::turnEventsXMLProcess() {
    if (++month == 13) {
        month = 1;
        ++year;
    }
    const MonthEndOptions o = s_.options();
    const bool randomHistory = o.randomHistory != 0;
    if (randomHistory) {
        if (year % 5 == 0) s_.updateCityDataRandom();
        if (s_.nextIntUpTo(5) == 0) s_.generateRandomHistoryEvents();
    }
    std::vector<int> returning;
    officeScene = s_.getOfficeScene();
    if (o.continuePastEnd) return;
    logMessage("Parsing End of Turn Script");
    logMessage("Start: " + std::to_string(static_cast<long long>(elapsedMs())));

    auto gameEvents = [&](const XmlNode* events, bool yearly) {
        if (!events) return;
        if (const XmlNode* office = xml::child(events, "office")) {
            std::string file = xml::attr(office, "file");
            if (isBareSceneName(file))
                officeScene = file;
            else
                logMessage("Turn events: skipped the office scene \"" + file + "\": not a scene name.");
        }
        if (randomHistory) return;
        auto rates = [&] {
            if (const XmlNode* n = xml::child(events, "interest")) element([&] { s_.setInterestRate(real(n, "global")); });
            if (const XmlNode* n = xml::child(events, "gas")) element([&] { s_.setGasRate(real(n, "rate")); });
            if (const XmlNode* n = xml::child(events, "carprice"))
                element([&] { s_.setCarPriceRates(real(n, "rate")); });
        };
        auto economy = [&] {
            if (o.noEcon) return;
            if (const XmlNode* n = xml::child(events, "buyrate")) element([&] { s_.setBuyRate(real(n, "rate")); });
            if (const XmlNode* n = xml::child(events, "pensionGrowth"))
                element([&] { s_.setPensionGrowthRate(real(n, "rate")); });
            if (const XmlNode* n = xml::child(events, "stockrate")) element([&] { s_.setStockRate(real(n, "rate")); });
        };
        // The year's events set the rates first; a month's set the economy first.
        if (yearly) {
            rates();
            economy();
        } else {
            economy();
            rates();
        }
        for (const XmlNode* c = xml::child(events, "component"); c; c = xml::next(c))
            element([&] { s_.componentPopChange(whole(c, "selectedIndex", 0, kMaxId), real(c, "popChange")); });
        if (o.randomVehiclePop) return;
        for (const XmlNode* v = xml::child(events, "vehiclepop"); v && !o.disableStaticVehiclePop; v = xml::next(v))
            element([&] {
                const int index = whole(v, "selectedIndex", 0, kMaxId);
                std::array<double, 7> pops{real(v, "pop"),   real(v, "popR1"), real(v, "popR2"), real(v, "popR3"),
                                           real(v, "popR4"), real(v, "popR5"), real(v, "popR6")};
                s_.carTypePopChange(index, pops);
            });
    };

    std::optional<std::string> text = s_.readTurnEventsFile();
    try {
        if (!text) throw std::runtime_error("the turn events file cannot be read");
        XmlFile doc;
        std::string error;
        if (!doc.parse(*text, error)) throw std::runtime_error(error);
        const XmlNode* root = doc.root("Evts");
        const XmlNode* yearNode = nullptr;
        for (const XmlNode* y = xml::child(root, "year"); y && !yearNode; y = xml::next(y)) {
            const char* value = xml::attrOrNull(y, "y");
            if (value && std::atoi(value) == year) yearNode = y;
        }
        if (!yearNode) return;
        const XmlNode* turnNode = nullptr;
        const XmlNode* firstTurn = xml::child(yearNode, "turn");
        if (!firstTurn) turnNode = yearNode;
        for (const XmlNode* t = firstTurn; t && !turnNode; t = xml::next(t)) {
            const char* value = xml::attrOrNull(t, "t");
            if (!value || std::atoi(value) == month) turnNode = t;
        }
        if (month == 1) {
            s_.clearBondsIssuedThisYear();
            gameEvents(xml::child(yearNode, "GameEvts"), true);
        }
        if (turnNode) {
            gameEvents(xml::child(turnNode, "GameEvts"), false);
            const XmlNode* world = xml::child(turnNode, "WorldEvts");
            if (world && !randomHistory) {
                for (const XmlNode* c = xml::child(world, "cityChange"); c; c = xml::next(c))
                    element([&] {
                        const int id = whole(c, "id", 1, kMaxId);
                        const char* flagFile = xml::attrOrNull(c, "Flag");
                        const char* nation = xml::attrOrNull(c, "Nation");
                        if (flagFile && nation) s_.insertCityFlagChange(flagFile, nation, id);
                        if (const char* name = xml::attrOrNull(c, "Name")) s_.insertCityNameChange(name, id);
                        if (o.noWars) return;
                        if (xml::has(c, "infChange") && xml::has(c, "manuChange"))
                            s_.insertCityManuInfChange(real(c, "infChange"), real(c, "manuChange"), id);
                        if (xml::has(c, "gov")) {
                            const int gov = whole(c, "gov", -kMaxId, kMaxId);
                            // The file's own text "1" marks a return, not any spelling of one.
                            if (std::string(xml::attrOrNull(c, "gov")) == "1") returning.push_back(id);
                            s_.insertCityGovChange(gov, id);
                            if (gov < 0 && s_.playerHasBranchOrFactoryIn(id)) warCityIds.push_back(id);
                        }
                    });
            }
            if (s_.takeWarStartNotice()) s_.generateSecondaryAction(3);
            if (s_.takeWarEndNotice()) s_.insertMemo(8, s_.word(1732), s_.word(1733), month, year, true, 3);
            const XmlNode* news = xml::child(turnNode, "NewsEvts");
            if (news && !randomHistory) {
                for (const XmlNode* c = xml::child(news, "comment"); c; c = xml::next(c))
                    element([&] {
                        std::string headline = xml::attr(c, "headline"), body = xml::attr(c, "body");
                        if (flag(c, "localization")) {
                            headline = s_.word(whole(c, "headline", 0, kMaxId));
                            body = s_.word(whole(c, "body", 0, kMaxId));
                        }
                        const int type = xml::has(c, "type") ? whole(c, "type", -kMaxId, kMaxId) : 0;
                        s_.addNewsItem(month, year, type, headline, body, xml::attr(c, "image"));
                        if (flag(c, "glow")) s_.setNewsGlow();
                    });
            }
        }
    } catch (const std::exception& e) {
        logMessage(std::string("RapidXML Error, ET turnEventsXMLProcess Exception ERROR: ") + e.what());
    }
    if (!returning.empty()) s_.memoFactoriesInChangingCities(returning);
    s_.clearExpenseTotals();
}

}  // namespace turn
