#include "model/CityScript.h"
#include "model/OpenXml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>
#include <cmath>

#include "model/ComponentsModel.h"
#include "model/MapProject.h"

namespace {

QDomElement part(const QDomElement& city, const char* element) { return city.firstChildElement(QLatin1String(element)); }

QString attr(const QDomElement& city, const char* element, const char* attribute) {
    return part(city, element).attribute(QLatin1String(attribute));
}

// Whole numbers held as reals: a value with a fraction reads as 0, as it always has; text
// that is no number at all refuses the file.
double wholeOrZero(const QDomElement& city, const char* element, const char* attribute) {
    const double v = realAttribute(part(city, element), QLatin1String(attribute));
    return v == std::trunc(v) && std::fabs(v) <= 2147483647.0 ? v : 0.0;
}

// A value given as the element's text ("REGION", "BUYRATE"); 0 when the element is absent.
template <class T, class Convert>
T textOf(const QDomElement& city, const char* element, const char* kind, Convert convert) {
    const QDomElement e = part(city, element);
    return e.isNull() ? T(0) : numberText<T>(e, QString(), e.text(), kind, convert);
}

CityEntry readCity(const QDomElement& e) {
    CityEntry c;
    c.id = intAttribute(part(e, "ID"), QStringLiteral("id"));
    c.name = attr(e, "NAME", "name");
    c.nation = attr(e, "COUNTRY", "nation");
    c.population = wideAttribute(part(e, "POPULATION"), QStringLiteral("pop"));
    c.popGrowth = realAttribute(part(e, "POPGROWTH"), QStringLiteral("pg"));
    c.perCapita = intAttribute(part(e, "CAPITA"), QStringLiteral("cap"));
    c.ecoGrowth = realAttribute(part(e, "ECOGROWTH"), QStringLiteral("ecog"));
    c.resources = realAttribute(part(e, "RESOURCES"), QStringLiteral("res"));
    c.gasTax = realAttribute(part(e, "GAS"), QStringLiteral("gastax"));
    c.infrastructure = wholeOrZero(e, "INF", "infit");
    c.skill = wholeOrZero(e, "SKILL", "ski");
    c.wage = intAttribute(part(e, "WAGE"), QStringLiteral("empwage"));
    c.manuBase = wholeOrZero(e, "MNFBASE", "manub");
    c.manuGrowth = realAttribute(part(e, "MANUGROWTH"), QStringLiteral("manug"));
    c.government = intAttribute(part(e, "GOVERN"), QStringLiteral("gov"));
    c.taxRate = realAttribute(part(e, "TAX"), QStringLiteral("taxrate"));
    c.flagFile = attr(e, "FLAG", "flagfile");
    c.picture = attr(e, "PIC", "picture");
    c.latitude = realAttribute(part(e, "CORDS"), QStringLiteral("lat"));
    c.longitude = realAttribute(part(e, "CORDS"), QStringLiteral("long"));
    c.region = textOf<int>(e, "REGION", "a whole number", [](const QString& t, bool* ok) { return t.toInt(ok); });
    c.buyRate = textOf<double>(e, "BUYRATE", "a number", finiteReal);
    return c;
}

QString real(double v) { return QString::number(v, 'g', 6); }

}  // namespace

bool readCityScript(const QString& fileName, CityList& cities, QString* error) {
    QDomDocument doc;
    const QDomElement root = openScriptRoot(fileName, doc, "CreateCityDB", QStringLiteral("City Script is malformed."), error);
    if (root.isNull()) return false;
    CityList read;
    try {
        for (QDomElement e = root.firstChildElement(QStringLiteral("City")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("City"))) {
            const CityEntry c = readCity(e);
            // A city the editor would refuse to save is refused when read, so it is never
            // shown as if it were sound.
            const QString problem = cityProblem(c);
            if (!problem.isEmpty()) throw XmlValueError{lineProblem(e, problem)};
            read.insert(c.id, c);
        }
    } catch (const XmlValueError& e) {
        if (error) *error = QStringLiteral("City Script is malformed.\n") + e.text;
        return false;
    }
    cities = read;
    return true;
}

QString cityProblem(const CityEntry& c) {
    if (c.name.trimmed().isEmpty()) return QStringLiteral("City %1 has no name.").arg(c.id);
    if (c.population <= 0)
        return QStringLiteral("City %1 (%2) needs a population above 0.").arg(c.id).arg(c.name);
    for (const QString& f : {c.flagFile, c.picture})
        if (!f.isEmpty() && !isPlainFileName(f))
            return QStringLiteral("City %1 (%2): \"%3\" must be a plain file name.").arg(c.id).arg(c.name, f);
    for (double v : {c.popGrowth, c.ecoGrowth, c.manuGrowth, c.resources, c.gasTax, c.taxRate, c.buyRate,
                     c.longitude, c.latitude})
        if (!std::isfinite(v)) return QStringLiteral("City %1 (%2) holds a value that is not a number.").arg(c.id).arg(c.name);
    return QString();
}

bool writeCityScript(const QString& fileName, const CityList& cities, QString* error) {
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
        one("ALIGNMENT", "align", QString());
        one("GOVERN", "gov", QString::number(c.government));
        one("TAX", "taxrate", real(c.taxRate));
        one("FLAG", "flagfile", c.flagFile);
        one("PIC", "picture", c.picture);
        w.writeEmptyElement(QStringLiteral("CORDS"));
        w.writeAttribute(QStringLiteral("long"), real(c.longitude));
        w.writeAttribute(QStringLiteral("lat"), real(c.latitude));
        w.writeTextElement(QStringLiteral("REGION"), QString::number(c.region));
        w.writeTextElement(QStringLiteral("BUYRATE"), real(c.buyRate));
        w.writeEndElement();
    }
    w.writeEndDocument();
    return saveWholeFile(fileName, bytes, error);
}

bool growthFactor(double now, double later, int years, double& factor) {
    if (years == 0 || !(now > 0) || !(later > 0)) return false;
    const double f = std::pow(later / now, 1.0 / years);
    if (!std::isfinite(f)) return false;
    factor = f;
    return true;
}

bool interpolateCity(CityEntry& city, const CityEntry& later, int years) {
    double pop = 0, eco = 0, manu = 0;
    if (!growthFactor(double(city.population), double(later.population), years, pop) ||
        !growthFactor(city.perCapita, later.perCapita, years, eco) ||
        !growthFactor(city.manuBase, later.manuBase, years, manu))
        return false;
    city.popGrowth = pop;
    city.ecoGrowth = eco;
    city.manuGrowth = manu;
    return true;
}

CityScriptModel::CityScriptModel(const QString& fileName) { loaded_ = readCityScript(fileName, cities_, &error_); }

void scaleBuyRates(CityList& cities, const BuyRateScaling& scaling) {
    for (CityEntry& city : cities) {
        double factor = scaling.base;
        // A threshold of 0 or below never divides: it adds nothing.
        if (scaling.popThreshold > 0 && city.population < scaling.popThreshold)
            factor += scaling.popWeight * (1 - static_cast<double>(city.population) / scaling.popThreshold);
        if (scaling.capThreshold > 0 && city.perCapita < scaling.capThreshold)
            factor += scaling.capWeight * (1 - static_cast<double>(city.perCapita) / scaling.capThreshold);
        city.buyRate *= factor;
    }
}
