#include "model/TurnEvents.h"
#include "model/OpenXml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

#include "model/ComponentsModel.h"
#include "model/MapProject.h"

namespace {

const char* const kRegions[6] = {"popR1", "popR2", "popR3", "popR4", "popR5", "popR6"};

QString real(double v) { return QString::number(v, 'g', 6); }

// A rate element's value, or -1 (not set) when the element is absent.
double rate(const QDomElement& events, const char* element, const char* attribute) {
    const QDomElement e = events.firstChildElement(QLatin1String(element));
    return e.isNull() ? -1 : e.attribute(QLatin1String(attribute)).toDouble();
}

template <class F>
void each(const QDomElement& parent, const char* name, F f) {
    for (QDomElement e = parent.firstChildElement(QLatin1String(name)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(name)))
        f(e);
}

}  // namespace

bool readTurnEvents(const QString& fileName, TurnMap& turns, QString* error) {
    QDomDocument doc;
    const QDomElement root = openScriptRoot(fileName, doc, "Evts", QStringLiteral("Turn Events is malformed."), error);
    if (root.isNull()) return false;
    TurnMap read;
    // The game events of one "GameEvts": only what it holds changes the month.
    auto readGame = [](TurnEntry& t, const QDomElement& game) {
        const QString office = game.firstChildElement(QStringLiteral("office")).attribute(QStringLiteral("file"));
        if (!office.isEmpty()) t.officeFile = office;
        const std::pair<const char*, double TurnEntry::*> rates[] = {
            {"buyrate", &TurnEntry::buyRate}, {"pensionGrowth", &TurnEntry::pensionGrowth},
            {"stockrate", &TurnEntry::stockRate}, {"interest", &TurnEntry::interest},
            {"gas", &TurnEntry::gas}, {"carprice", &TurnEntry::carPrice}};
        for (const auto& r : rates) {
            const double v = rate(game, r.first, qstrcmp(r.first, "interest") == 0 ? "global" : "rate");
            if (!game.firstChildElement(QLatin1String(r.first)).isNull()) t.*r.second = v;
        }
        each(game, "component", [&](const QDomElement& e) {
            t.componentPops << ComponentPopEvent{e.attribute(QStringLiteral("selectedIndex")).toInt(),
                                                 e.attribute(QStringLiteral("popChange")).toDouble()};
        });
        each(game, "vehiclepop", [&](const QDomElement& e) {
            VehiclePopEvent v;
            v.selectedIndex = e.attribute(QStringLiteral("selectedIndex")).toInt();
            v.pop = e.attribute(QStringLiteral("pop")).toDouble();
            for (int r = 0; r < 6; ++r) v.popR[r] = e.attribute(QLatin1String(kRegions[r])).toDouble();
            t.vehiclePops << v;
        });
    };
    each(root, "year", [&](const QDomElement& year) {
        const int y = year.attribute(QStringLiteral("y")).toInt();
        // Game events directly under a year belong to its January.
        const QDomElement yearly = year.firstChildElement(QStringLiteral("GameEvts"));
        if (!yearly.isNull()) readGame(read[turnKey(y, 1)], yearly);
        each(year, "turn", [&](const QDomElement& turn) {
            TurnEntry& t = read[turnKey(y, turn.attribute(QStringLiteral("t")).toInt())];
            each(turn.firstChildElement(QStringLiteral("WorldEvts")), "cityChange", [&](const QDomElement& e) {
                CityChangeEvent c;
                c.cityId = e.attribute(QStringLiteral("id")).toInt();
                c.govChange = e.hasAttribute(QStringLiteral("gov"));
                c.gov = e.attribute(QStringLiteral("gov")).toInt();
                c.ratingChange = e.hasAttribute(QStringLiteral("infChange")) && e.hasAttribute(QStringLiteral("manuChange"));
                c.infChange = e.attribute(QStringLiteral("infChange")).toDouble();
                c.manuChange = e.attribute(QStringLiteral("manuChange")).toDouble();
                c.nationChange = e.hasAttribute(QStringLiteral("Nation")) && e.hasAttribute(QStringLiteral("Flag"));
                c.nation = e.attribute(QStringLiteral("Nation"));
                c.flag = e.attribute(QStringLiteral("Flag"));
                t.cityChanges << c;
            });
            each(turn.firstChildElement(QStringLiteral("NewsEvts")), "comment", [&](const QDomElement& e) {
                NewsEvent n;
                n.type = e.attribute(QStringLiteral("type")).toInt();
                n.localized = e.attribute(QStringLiteral("localization")).toInt() != 0;
                n.glow = e.attribute(QStringLiteral("glow")).toInt() != 0;
                n.headline = e.attribute(QStringLiteral("headline"));
                n.body = e.attribute(QStringLiteral("body"));
                n.image = e.attribute(QStringLiteral("image"));
                t.newsEvents << n;
            });
            readGame(t, turn.firstChildElement(QStringLiteral("GameEvts")));
        });
    });
    turns = read;
    return true;
}

bool writeTurnEvents(const QString& fileName, const TurnMap& turns, QString* error) {
    for (auto it = turns.constBegin(); it != turns.constEnd(); ++it) {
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
        const int year = (it.key() - 1) / 12, month = it.key() - 12 * year;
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
        w.writeStartElement(QStringLiteral("WorldEvts"));
        for (const CityChangeEvent& c : t.cityChanges) {
            w.writeEmptyElement(QStringLiteral("cityChange"));
            w.writeAttribute(QStringLiteral("id"), QString::number(c.cityId));
            if (c.govChange) w.writeAttribute(QStringLiteral("gov"), QString::number(c.gov));
            if (c.ratingChange) {
                w.writeAttribute(QStringLiteral("infChange"), real(c.infChange));
                w.writeAttribute(QStringLiteral("manuChange"), real(c.manuChange));
            }
            if (c.nationChange) {
                w.writeAttribute(QStringLiteral("Nation"), c.nation);
                w.writeAttribute(QStringLiteral("Flag"), c.flag);
            }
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
    w.writeEndDocument();
    return saveWholeFile(fileName, bytes, error);
}
