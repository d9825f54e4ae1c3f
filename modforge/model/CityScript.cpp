/*
 * Reads the cities of a script into a map keyed by id, writes them back, and does the arithmetic
 * on their growth and buy rates. A load goes city by city through readCity; a bad number there
 * throws XmlValueError, which readCityScript turns into an error text while the caller's list
 * stays as it was. A save runs cityProblem over the whole list before it builds the XML in memory
 * and hands it to saveWholeFile. The growth and buy rate functions change cities in memory and
 * touch no file.
 */
#include "model/CityScript.h"
#include "model/OpenXml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>
#include <cmath>
#include <limits>

#include "model/ComponentsModel.h"
#include "model/MapProject.h"

namespace {

// A whole number of type T as the editors have always read it: a number with a fraction,
// or beyond T, reads as 0; text that is no number at all refuses the file. `name` is the
// attribute, or empty for the element's own text; an absent value reads as 0.
template <class T>
T wholeOrZero(const QDomElement& e, const QString& name) {
    // An absent value leaves here, ahead of the check at the end, so a missing element or
    // attribute doesn't refuse the file.
    if (e.isNull() || (!name.isEmpty() && !e.hasAttribute(name))) return 0;
    const QString text = name.isEmpty() ? e.text() : e.attribute(name);
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    // For an int, " 42 " gives 42. "3000000000" parses as 64 bits but lies beyond the type, so it
    // falls through to the check below and ends as 0, as "12.5" does.
    if (ok && v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) return T(v);
    // Called for its check alone: text that is no number throws from here, and the number it
    // returns is dropped.
    numberText<double>(e, name, text, "a number", finiteReal);
    return 0;
}

// An absent child comes back as a null element, whose attributes read as empty text, so the text
// members need no test of their own.
CityEntry readCity(const QDomElement& e) {
    auto part = [&e](const char* element) { return e.firstChildElement(QLatin1String(element)); };
    auto text = [&](const char* element, const char* attribute) {
        return part(element).attribute(QLatin1String(attribute));
    };
    // A null attribute asks for the element's own text, which is how REGION is stored.
    auto whole = [&](const char* element, const char* attribute) {
        return wholeOrZero<int>(part(element), attribute ? QLatin1String(attribute) : QString());
    };
    auto number = [&](const char* element, const char* attribute) {
        return realAttribute(part(element), QLatin1String(attribute));
    };
    CityEntry c;
    c.id = whole("ID", "id");
    c.name = text("NAME", "name");
    c.nation = text("COUNTRY", "nation");
    c.population = wholeOrZero<qint64>(part("POPULATION"), QStringLiteral("pop"));
    c.popGrowth = number("POPGROWTH", "pg");
    c.perCapita = whole("CAPITA", "cap");
    c.ecoGrowth = number("ECOGROWTH", "ecog");
    c.resources = number("RESOURCES", "res");
    c.gasTax = number("GAS", "gastax");
    c.infrastructure = whole("INF", "infit");
    c.skill = whole("SKILL", "ski");
    c.wage = whole("WAGE", "empwage");
    c.manuBase = whole("MNFBASE", "manub");
    c.manuGrowth = number("MANUGROWTH", "manug");
    // An absent GOVERN gives 0 here, not the 1 a new CityEntry starts with.
    c.government = whole("GOVERN", "gov");
    c.taxRate = number("TAX", "taxrate");
    c.flagFile = text("FLAG", "flagfile");
    c.picture = text("PIC", "picture");
    c.latitude = number("CORDS", "lat");
    c.longitude = number("CORDS", "long");
    c.region = whole("REGION", nullptr);
    const QDomElement buyRate = part("BUYRATE");
    c.buyRate = buyRate.isNull() ? 0 : numberText<double>(buyRate, QString(), buyRate.text(), "a number", finiteReal);
    return c;
}

// Keeps six significant digits: 51.507351 is written as 51.5074.
QString real(double v) { return QString::number(v, 'g', 6); }

}  // namespace

bool readCityScript(const QString& fileName, CityList& cities, QString* error, QString* title) {
    QDomDocument doc;
    const QDomElement root = openScriptRoot(fileName, doc, "CreateCityDB", QStringLiteral("Error City Script"),
                                            QStringLiteral("City Script is malformed."), error, title);
    if (root.isNull()) return false;
    CityList read;
    try {
        for (QDomElement e = root.firstChildElement(QStringLiteral("City")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("City"))) {
            const CityEntry c = readCity(e);
            // A later city with the same id replaces the earlier one.
            read.insert(c.id, c);
        }
    } catch (const XmlValueError& e) {
        if (error) *error = QStringLiteral("City Script is malformed.\n") + e.text;
        if (title) *title = QStringLiteral("Error");
        return false;
    }
    cities = read;
    return true;
}

// Reports the first problem found, the population before the flag and the flag before the picture;
// an empty string means the city can be saved.
QString cityProblem(const CityEntry& c) {
    // -1 marks a city taken over from an interpolation source; the game refuses any negative
    // population (0 and a blank name it reads and shows).
    if (c.population < 0)
        return QStringLiteral("City %1 (%2) needs a population of 0 or more.").arg(c.id).arg(c.name);
    for (const QString& f : {c.flagFile, c.picture})
        if (!f.isEmpty() && !isPlainFileName(f))
            return QStringLiteral("City %1 (%2): \"%3\" must be a plain file name.").arg(c.id).arg(c.name, f);
    return QString();
}

bool writeCityScript(const QString& fileName, const CityList& cities, QString* error) {
    // The whole list is checked before anything is written, so one bad city leaves the old file in
    // place.
    for (const CityEntry& c : cities) {
        const QString problem = cityProblem(c);
        if (!problem.isEmpty()) {
            if (error) *error = problem;
            return false;
        }
    }
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("CreateCityDB"));
    auto one = [&w](const char* element, const char* attribute, const QString& value) {
        w.writeEmptyElement(QLatin1String(element));
        w.writeAttribute(QLatin1String(attribute), value);
    };
    for (auto it = cities.constBegin(); it != cities.constEnd(); ++it) {
        const CityEntry& c = it.value();
        w.writeStartElement(QStringLiteral("City"));
        one("ID", "id", QString::number(it.key()));
        one("NAME", "name", c.name);
        one("COUNTRY", "nation", c.nation);
        one("POPULATION", "pop", QString::number(c.population));
        one("POPGROWTH", "pg", real(c.popGrowth));
        one("CAPITA", "cap", QString::number(c.perCapita));
        one("ECOGROWTH", "ecog", real(c.ecoGrowth));
        one("RESOURCES", "res", real(c.resources));
        one("GAS", "gastax", real(c.gasTax));
        one("INF", "infit", real(c.infrastructure));
        one("SKILL", "ski", real(c.skill));
        one("WAGE", "empwage", QString::number(c.wage));
        one("MNFBASE", "manub", real(c.manuBase));
        one("MANUGROWTH", "manug", real(c.manuGrowth));
        // No member of CityEntry stands behind this element: it is written with an empty value,
        // and readCity skips it.
        one("ALIGNMENT", "align", QString());
        one("GOVERN", "gov", QString::number(c.government));
        one("TAX", "taxrate", real(c.taxRate));
        one("FLAG", "flagfile", c.flagFile);
        one("PIC", "picture", c.picture);
        // Written by hand because the helper above puts a single attribute on an element.
        w.writeEmptyElement(QStringLiteral("CORDS"));
        w.writeAttribute(QStringLiteral("long"), real(c.longitude));
        w.writeAttribute(QStringLiteral("lat"), real(c.latitude));
        // These two hold their value as element text, which is where readCity looks for it.
        w.writeTextElement(QStringLiteral("REGION"), QString::number(c.region));
        w.writeTextElement(QStringLiteral("BUYRATE"), real(c.buyRate));
        w.writeEndElement();
    }
    w.writeEndDocument();
    return saveWholeFile(fileName, bytes, error);
}

// Takes the years-th root of the ratio: 100 growing to 121 over 2 years gives 1.21 to the power
// 1/2, or 1.1 a year. A negative number of years works too and gives the factor for a `later` that
// lies in the past.
bool growthFactor(double now, double later, int years, double& factor) {
    // Written as !(x > 0) so that a value that is not a number is turned away along with 0 and
    // negatives.
    if (years == 0 || !(now > 0) || !(later > 0)) return false;
    const double f = std::pow(later / now, 1.0 / years);
    if (!std::isfinite(f)) return false;
    factor = f;
    return true;
}

bool interpolateCity(CityEntry& city, const CityEntry& later, int years) {
    // Each factor is worked out from its own pair of values; one that has none keeps its growth.
    const bool pop = growthFactor(double(city.population), double(later.population), years, city.popGrowth);
    const bool eco = growthFactor(city.perCapita, later.perCapita, years, city.ecoGrowth);
    const bool manu = growthFactor(city.manuBase, later.manuBase, years, city.manuGrowth);
    // The three calls are made before their results are joined; inside one && chain the first
    // failure would skip the factors after it.
    return pop && eco && manu;
}

CityScriptModel::CityScriptModel(const QString& fileName) { loaded_ = readCityScript(fileName, cities_, &error_); }

// With base 1, popThreshold 1000000 and popWeight 0.5, a city of 250000 lies 0.75 below the
// threshold and gets 1 + 0.5 * 0.75 = 1.375. A base of 0 with no threshold in effect sets the buy
// rate to 0.
void scaleBuyRates(CityList& cities, const BuyRateScaling& scaling) {
    for (CityEntry& city : cities) {
        double factor = scaling.base;
        // A threshold of 0 or below never divides: it adds nothing.
        if (scaling.popThreshold > 0 && city.population < scaling.popThreshold)
            factor += scaling.popWeight * (1 - static_cast<double>(city.population) / scaling.popThreshold);
        // Added on top of the population share, so a city below both thresholds gets both. The
        // cast keeps the division from being done in integers, which would give 0 here.
        if (scaling.capThreshold > 0 && city.perCapita < scaling.capThreshold)
            factor += scaling.capWeight * (1 - static_cast<double>(city.perCapita) / scaling.capThreshold);
        city.buyRate *= factor;
    }
}
