/*
 * Reads and writes the game's dated events, kept as one TurnEntry per month in a map keyed by year
 * and month. readTurnEvents walks years and turns, and its entry lambda finds or creates the month
 * that readWorld, readNews and readGame then fill; elements of the same month are merged and
 * noted. A missing or out-of-range date throws XmlValueError, which ends the read with the
 * caller's map unchanged. writeTurnEvents checks file names first, then rebuilds the year and turn
 * nesting from the sorted keys and saves the text as a whole.
 */
#include "model/TurnEvents.h"
#include "model/OpenXml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

#include <limits>

#include "model/ComponentsModel.h"
#include "model/MapProject.h"

namespace {

// The position is the index into VehiclePopEvent's popR, for reading and writing alike.
const char* const kRegions[6] = {"popR1", "popR2", "popR3", "popR4", "popR5", "popR6"};

// Six significant digits: 0.1234567 is written as 0.123457 and 1234567 as 1.23457e+06.
QString real(double v) { return QString::number(v, 'g', 6); }

// Calls f for the direct children of that name. A null parent gives no calls, so a turn without
// "WorldEvts" or "NewsEvts" needs no test of its own.
template <class F>
void each(const QDomElement& parent, const char* name, F f) {
    for (QDomElement e = parent.firstChildElement(QLatin1String(name)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(name)))
        f(e);
}

// A year's or a turn's own number, which places every event under it: one without it
// would land in another month and merge with that month's events.
int placeNumber(const QDomElement& e, const char* name) {
    if (!e.hasAttribute(QLatin1String(name)))
        throw XmlValueError{lineProblem(e, QStringLiteral("<%1> lacks its \"%2\".").arg(e.tagName(), QLatin1String(name)))};
    return intAttribute(e, QLatin1String(name));
}

// The game events of one "GameEvts": only what it holds changes the month; a rate of 0
// or below leaves the month's rate unset.
void readGame(TurnEntry& t, const QDomElement& game) {
    const QString office = game.firstChildElement(QStringLiteral("office")).attribute(QStringLiteral("file"));
    // An entry without an office file must not wipe one set by an earlier element of the same
    // month.
    if (!office.isEmpty()) t.officeFile = office;
    // Pairs each element name with the field it fills. A new rate needs a row here, one in the
    // table of writeTurnEvents and a mention in holdsNothing.
    const std::pair<const char*, double TurnEntry::*> rates[] = {
        {"buyrate", &TurnEntry::buyRate}, {"pensionGrowth", &TurnEntry::pensionGrowth},
        {"stockrate", &TurnEntry::stockRate}, {"interest", &TurnEntry::interest},
        {"gas", &TurnEntry::gas}, {"carprice", &TurnEntry::carPrice}};
    for (const auto& r : rates) {
        const QDomElement e = game.firstChildElement(QLatin1String(r.first));
        // Interest keeps its value in "global", the other rates in "rate". qstrcmp compares the
        // characters; == would compare the pointers.
        const double v = realAttribute(e, qstrcmp(r.first, "interest") == 0 ? QStringLiteral("global")
                                                                              : QStringLiteral("rate"));
        // Rates overwrite while the lists below grow. If a January has gas 1.2 from the year and
        // its own turn sets 1.5, then 1.5 stays; if the turn sets no gas, 1.2 stays.
        if (v > 0) t.*r.second = v;
    }
    each(game, "component", [&](const QDomElement& e) {
        t.componentPops << ComponentPopEvent{intAttribute(e, QStringLiteral("selectedIndex")),
                                             realAttribute(e, QStringLiteral("popChange"))};
    });
    each(game, "vehiclepop", [&](const QDomElement& e) {
        VehiclePopEvent v;
        v.selectedIndex = intAttribute(e, QStringLiteral("selectedIndex"));
        v.pop = realAttribute(e, QStringLiteral("pop"));
        for (int r = 0; r < 6; ++r) v.popR[r] = realAttribute(e, QLatin1String(kRegions[r]));
        t.vehiclePops << v;
    });
}

// Each part of a city change is switched by whether its attribute is there, not by its value,
// because 0 can be a real setting: gov="0" is a change to 0.
void readWorld(TurnEntry& t, const QDomElement& world) {
    each(world, "cityChange", [&](const QDomElement& e) {
        CityChangeEvent c;
        c.cityId = intAttribute(e, QStringLiteral("id"));
        c.nationChange = e.hasAttribute(QStringLiteral("Nation"));
        // "Nation" decides for both attributes: a "Flag" without it is not read. An empty "Nation"
        // still counts as a change.
        if (c.nationChange) {
            c.nation = e.attribute(QStringLiteral("Nation"));
            c.flag = e.attribute(QStringLiteral("Flag"));
        }
        c.ratingChange = e.hasAttribute(QStringLiteral("infChange"));
        // "infChange" likewise brings "manuChange" with it; writeTurnEvents writes the two
        // together, so its own files always have both.
        if (c.ratingChange) {
            c.infChange = realAttribute(e, QStringLiteral("infChange"));
            c.manuChange = realAttribute(e, QStringLiteral("manuChange"));
        }
        c.govChange = e.hasAttribute(QStringLiteral("gov"));
        if (c.govChange) c.gov = intAttribute(e, QStringLiteral("gov"));
        // The name has no switch of its own: empty text stands for no name and is left out when
        // writing.
        c.name = e.attribute(QStringLiteral("Name"));
        t.cityChanges << c;
    });
}

void readNews(TurnEntry& t, const QDomElement& news) {
    each(news, "comment", [&](const QDomElement& e) {
        NewsEvent n;
        // Any number other than 0 counts as true; writing brings it back as 1.
        n.glow = intAttribute(e, QStringLiteral("glow")) != 0;
        n.localized = intAttribute(e, QStringLiteral("localization")) != 0;
        n.type = intAttribute(e, QStringLiteral("type"));
        n.headline = e.attribute(QStringLiteral("headline"));
        n.body = e.attribute(QStringLiteral("body"));
        n.image = e.attribute(QStringLiteral("image"));
        t.newsEvents << n;
    });
}

// Tells whether a month carries no event at all. Each field that holds events has to be tested
// here: readTurnEvents deletes the months this accepts, so a month using only an untested field
// would be lost.
bool holdsNothing(const TurnEntry& t) {
    // -1 marks an unset rate. The exact comparison works because the mark is stored as it is and
    // never calculated.
    for (double TurnEntry::*rate : {&TurnEntry::interest, &TurnEntry::carPrice, &TurnEntry::gas, &TurnEntry::buyRate,
                                    &TurnEntry::pensionGrowth, &TurnEntry::stockRate})
        if (t.*rate != -1.0) return false;
    return t.officeFile.isEmpty() && t.componentPops.isEmpty() && t.cityChanges.isEmpty() &&
           t.newsEvents.isEmpty() && t.vehiclePops.isEmpty();
}

}  // namespace

bool readTurnEvents(const QString& fileName, TurnMap& turns, QString* error, QString* title, QStringList* merged) {
    QDomDocument doc;
    const QDomElement root = openScriptRoot(fileName, doc, "Evts", QStringLiteral("Error Processing TurnEvents File"),
                                            QStringLiteral("Turn Events is malformed."), error, title);
    if (root.isNull()) return false;
    TurnMap read;
    QStringList notes;
    // Kept apart from the map itself, since a TurnEntry does not know its line and the note about
    // a second element has to name the first.
    QMap<int, int> firstLine;  // the line of each month's first element
    // The entry of a month, noting a second element of the same month.
    auto entry = [&](const QDomElement& e, int year, int month) -> TurnEntry& {
        // A month is kept under year x 12 + month: a year or month so far out that this is no
        // 32-bit number has no place in the map.
        const qint64 wide = qint64(year) * 12 + month;
        // The sum is made in 64 bits so it can not overflow before the test: year 200000000 gives
        // 2400000000, above the 32-bit limit of 2147483647. The lowest int is refused too, because
        // writeTurnEvents subtracts 1 from the key.
        if (wide <= std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            throw XmlValueError{lineProblem(e, QStringLiteral("<%1> of %2/%3 lies beyond the years a turn events file "
                                                              "can hold.")
                                                   .arg(e.tagName())
                                                   .arg(month)
                                                   .arg(year))};
        const int key = turnKey(year, month);
        const auto first = firstLine.constFind(key);
        if (first == firstLine.constEnd())
            firstLine.insert(key, e.lineNumber());
        else
            notes << QStringLiteral("Line %1: <%2> is a second entry of %3/%4 (the first is on line %5) and is merged "
                                    "into it; where both set a rate or the office, the later is kept.")
                         .arg(e.lineNumber())
                         .arg(e.tagName())
                         .arg(month)
                         .arg(year)
                         .arg(*first);
        // Creates the month on first use and returns a reference into the map, so the read
        // functions fill the stored entry directly and repeated elements add to it.
        return read[key];
    };
    try {
        each(root, "year", [&](const QDomElement& year) {
            // Read before anything below the year, so a year without "y" fails the file even when
            // it holds no turns.
            const int y = placeNumber(year, "y");
            // Game events directly under a year belong to its January.
            const QDomElement yearly = year.firstChildElement(QStringLiteral("GameEvts"));
            if (!yearly.isNull()) readGame(entry(yearly, y, 1), yearly);
            each(year, "turn", [&](const QDomElement& turn) {
                // The month number is checked by placeNumber before entry is called, so a turn
                // without "t" creates no month.
                TurnEntry& t = entry(turn, y, placeNumber(turn, "t"));
                readWorld(t, turn.firstChildElement(QStringLiteral("WorldEvts")));
                readNews(t, turn.firstChildElement(QStringLiteral("NewsEvts")));
                readGame(t, turn.firstChildElement(QStringLiteral("GameEvts")));
            });
        });
    } catch (const XmlValueError& e) {
        // The throw leaves the nested loops at once. What was collected so far is discarded, and
        // the notes are not handed over either.
        if (error) *error = QStringLiteral("Turn Events is malformed.\n") + e.text;
        if (title) *title = QStringLiteral("Error");
        return false;
    }
    // A month whose elements held nothing is no month of the file.
    for (auto it = read.begin(); it != read.end();) it = holdsNothing(*it) ? read.erase(it) : std::next(it);
    // Reached only when the whole file was read; the empty months were removed after all merging,
    // since a later element can still fill a month whose first one was empty.
    turns = read;
    if (merged) *merged = notes;
    return true;
}

bool writeTurnEvents(const QString& fileName, const TurnMap& turns, QString* error) {
    // This pass over all months comes before any output, so a refused name leaves the file on disk
    // as it was.
    for (auto it = turns.constBegin(); it != turns.constEnd(); ++it) {
        // Collects the names this month would write: office, news pictures and flags. Flags count
        // only with a nation change, as they are written only then. Empty names are let through
        // below, since a picture is optional.
        QStringList names{it->officeFile};
        for (const NewsEvent& n : it->newsEvents) names << n.image;
        for (const CityChangeEvent& c : it->cityChanges)
            if (c.nationChange) names << c.flag;
        for (const QString& name : names)
            if (!name.isEmpty() && !isPlainFileName(name)) {
                if (error) *error = QStringLiteral("\"%1\" must be a plain file name.").arg(name);
                return false;
            }
    }
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Evts"));
    int openYear = 0;
    bool yearOpen = false;
    for (auto it = turns.constBegin(); it != turns.constEnd(); ++it) {
        // Undoes year x 12 + month. The 1 is subtracted because months run from 1 to 12: December
        // 1900 has key 22812, and 22811 / 12 gives 1900, leaving month 12. Without it the division
        // would give 1901 and month 0.
        const int year = (it.key() - 1) / 12, month = it.key() - 12 * year;
        // The map is sorted by key, so the months of a year follow each other and one "year"
        // element takes them all. yearOpen is needed beside openYear, whose starting 0 could also
        // be a real year.
        if (!yearOpen || year != openYear) {
            if (yearOpen) w.writeEndElement();
            w.writeStartElement(QStringLiteral("year"));
            w.writeAttribute(QStringLiteral("y"), QString::number(year));
            openYear = year;
            yearOpen = true;
        }
        const TurnEntry& t = it.value();
        w.writeStartElement(QStringLiteral("turn"));
        w.writeAttribute(QStringLiteral("t"), QString::number(month));
        // The three groups are written for each month even when empty, so a turn always has the
        // same shape.
        w.writeStartElement(QStringLiteral("WorldEvts"));
        for (const CityChangeEvent& c : t.cityChanges) {
            // Attributes may still be added after writeEmptyElement; the tag is closed when the
            // next element starts or ends.
            w.writeEmptyElement(QStringLiteral("cityChange"));
            w.writeAttribute(QStringLiteral("id"), QString::number(c.cityId));
            // The conditions mirror readWorld, which takes a present attribute as a change.
            // Writing an unchanged value would turn it into one on the next read.
            if (c.govChange) w.writeAttribute(QStringLiteral("gov"), QString::number(c.gov));
            if (c.ratingChange) {
                w.writeAttribute(QStringLiteral("infChange"), real(c.infChange));
                w.writeAttribute(QStringLiteral("manuChange"), real(c.manuChange));
            }
            if (c.nationChange) {
                w.writeAttribute(QStringLiteral("Nation"), c.nation);
                w.writeAttribute(QStringLiteral("Flag"), c.flag);
            }
            if (!c.name.isEmpty()) w.writeAttribute(QStringLiteral("Name"), c.name);
        }
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("NewsEvts"));
        for (const NewsEvent& n : t.newsEvents) {
            w.writeEmptyElement(QStringLiteral("comment"));
            if (n.glow) w.writeAttribute(QStringLiteral("glow"), QStringLiteral("1"));
            w.writeAttribute(QStringLiteral("localization"), n.localized ? QStringLiteral("1") : QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("1"));
            w.writeAttribute(QStringLiteral("headline"), n.headline);
            w.writeAttribute(QStringLiteral("body"), n.body);
            w.writeAttribute(QStringLiteral("image"), n.image);
        }
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("GameEvts"));
        if (!t.officeFile.isEmpty()) {
            w.writeEmptyElement(QStringLiteral("office"));
            w.writeAttribute(QStringLiteral("file"), t.officeFile);
        }
        struct Rate {
            const char* element;
            const char* attribute;
            double value;
        };
        // Mirrors the table in readGame, including "global" for interest; names that differ
        // between the two would lose the rate on the next read.
        const Rate rates[] = {{"buyrate", "rate", t.buyRate},     {"pensionGrowth", "rate", t.pensionGrowth},
                              {"stockrate", "rate", t.stockRate}, {"interest", "global", t.interest},
                              {"gas", "rate", t.gas},             {"carprice", "rate", t.carPrice}};
        for (const Rate& r : rates)
            if (r.value > -1.0) {
                w.writeEmptyElement(QLatin1String(r.element));
                w.writeAttribute(QLatin1String(r.attribute), real(r.value));
            }
        for (const ComponentPopEvent& c : t.componentPops) {
            w.writeEmptyElement(QStringLiteral("component"));
            w.writeAttribute(QStringLiteral("selectedIndex"), QString::number(c.selectedIndex));
            w.writeAttribute(QStringLiteral("popChange"), real(c.popChange));
        }
        for (const VehiclePopEvent& v : t.vehiclePops) {
            w.writeEmptyElement(QStringLiteral("vehiclepop"));
            w.writeAttribute(QStringLiteral("selectedIndex"), QString::number(v.selectedIndex));
            w.writeAttribute(QStringLiteral("pop"), real(v.pop));
            for (int r = 0; r < 6; ++r) w.writeAttribute(QLatin1String(kRegions[r]), real(v.popR[r]));
        }
        w.writeEndElement();  // GameEvts
        w.writeEndElement();  // turn
    }
    // Also closes the last "year" and the root, which are still open here. With no months at all
    // only the empty root remains.
    w.writeEndDocument();
    return saveWholeFile(fileName, bytes, error);
}
