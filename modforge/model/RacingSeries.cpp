/*
 * Turns a racing series file into editor records and back into XML text. readRacingSeries gathers
 * the "series" elements in a local list and hands it over only at the end, accepting both the
 * game's and the older editors' attribute names. racingSeriesText goes the other way and writes
 * the game's names only, so reading and then writing a file moves it to the game's form.
 * writeRacingSeries saves that text.
 */
#include "model/RacingSeries.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

#include "model/OpenXml.h"

namespace {

// Compared by exact text in limitText, so the editor must offer this very wording for "none".
const QString kNoLimit = QStringLiteral("No Limit");

// Absent or unreadable text gives 0, not the record's own default: a series without "death" gets
// endYear 0, not 3000.
int toInt(const QDomElement& e, const char* name) { return e.attribute(QLatin1String(name)).toInt(nullptr, 10); }

// The game reads the component limits as "...Restriction"; files from earlier editors
// carry them as "...Limit". Absent under both names: no limit.
QString limit(const QDomElement& e, const char* gameName, const char* editorName) {
    // Presence decides, not content: an empty "cylinderRestriction" still wins over a filled
    // "cylinderLimit".
    if (e.hasAttribute(QLatin1String(gameName))) return e.attribute(QLatin1String(gameName));
    if (e.hasAttribute(QLatin1String(editorName))) return e.attribute(QLatin1String(editorName));
    return QStringLiteral("-1");
}

// The editor's wording must not reach the file, where "-1" stands for no limit; other text passes
// unchanged.
QString limitText(const QString& limit) { return limit == kNoLimit ? QStringLiteral("-1") : limit; }

}  // namespace

bool readRacingSeries(const QString& fileName, RacingSeriesList& series, FileProblem& problem, bool* hadSeries) {
    // Set before the first return, so the caller finds a defined value after a failure too.
    if (hadSeries) *hadSeries = false;
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "RacingSeries", QStringLiteral("Error Base Video"),
                                         QStringLiteral("Racing Script is malformed."), problem);
    if (root.isNull()) return false;
    QDomElement e = root.firstChildElement(QStringLiteral("series"));
    if (e.isNull()) return true;
    RacingSeriesList read;
    for (; !e.isNull(); e = e.nextSiblingElement(QStringLiteral("series"))) {
        RacingSeriesEntry s;
        s.name = e.attribute(QStringLiteral("name"));
        s.type = e.attribute(QStringLiteral("type"));
        s.vehicleTypeLimit = e.attribute(QStringLiteral("cartype"));
        s.country = e.attribute(QStringLiteral("country"));
        s.id = toInt(e, "id");
        s.supply = toInt(e, "supply");
        s.ccLimit = toInt(e, "ccrestrict");
        s.startMonth = toInt(e, "start");
        s.endMonth = toInt(e, "end");
        s.startYear = toInt(e, "birth");
        s.endYear = toInt(e, "death");
        s.tracks = toInt(e, "tracks");
        s.teams = toInt(e, "teams");
        s.involvement = toInt(e, "manuInvolve");
        s.nameLocalised = toInt(e, "localName");
        s.descriptionFlag = toInt(e, "localDesc");
        // The game takes the limits as word ids by "localDesc"; earlier editors kept the
        // author's choice in "localParam" only.
        s.limitsLocalised = e.hasAttribute(QStringLiteral("localDesc")) ? s.descriptionFlag : toInt(e, "localParam");
        s.funding = static_cast<float>(e.attribute(QStringLiteral("funding")).toDouble());
        s.popularity = static_cast<float>(e.attribute(QStringLiteral("popularity")).toDouble());
        s.cylinderLimit = limit(e, "cylinderRestriction", "cylinderLimit");
        s.fuelLimit = limit(e, "fuelRestriction", "fuelLimit");
        s.inductionLimit = limit(e, "inductionRestriction", "inductionLimit");
        read.append(s);
    }
    // This replaces the caller's list instead of adding to it.
    series = read;
    if (hadSeries) *hadSeries = true;
    return true;
}

// Attributes that no record field backs, such as "singleMake" and "trophy", are written with fixed
// values; whatever a file held there does not survive a read and a write.
QByteArray racingSeriesText(const RacingSeriesList& series) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("RacingSeries"));
    int position = 0;
    for (const RacingSeriesEntry& s : series) {
        auto attr = [&w](const char* name, const QString& value) { w.writeAttribute(QLatin1String(name), value); };
        auto number = [&attr](const char* name, int value) { attr(name, QString::number(value)); };
        w.writeEmptyElement(QStringLiteral("series"));
        attr("name", s.name);
        // The position counts, not s.id: the third record is written as id 3 even if it was read
        // as 17.
        number("id", ++position);
        attr("type", s.type);
        number("supply", s.supply);
        // The vehicle type limit is kept only for series supplied with vehicles (supply 1); with
        // engines or funding the record's value is passed over and "0" written.
        attr("cartype", s.supply == 1 ? limitText(s.vehicleTypeLimit) : QStringLiteral("0"));
        number("ccrestrict", s.ccLimit);
        // Six significant digits hide the noise of widening a float: 0.35f becomes 0.34999999...
        // as a double but is written as 0.35.
        attr("funding", QString::number(double(s.funding), 'g', 6));
        attr("popularity", QString::number(double(s.popularity), 'g', 6));
        attr("country", s.country);
        number("start", s.startMonth);
        number("end", s.endMonth);
        number("birth", s.startYear);
        number("death", s.endYear);
        number("tracks", s.tracks);
        number("teams", s.teams);
        attr("singleMake", QStringLiteral("false"));
        attr("singleConstructor", QString());
        attr("image", QString());
        attr("trophy", QString());
        number("manuInvolve", s.involvement);
        number("localName", s.nameLocalised);
        number("localDesc", s.limitsLocalised);
        number("localParam", s.limitsLocalised);
        attr("cylinderRestriction", limitText(s.cylinderLimit));
        attr("fuelRestriction", limitText(s.fuelLimit));
        attr("inductionRestriction", limitText(s.inductionLimit));
    }
    w.writeEndDocument();
    return bytes;
}

bool writeRacingSeries(const QString& fileName, const RacingSeriesList& series, QString* error) {
    return saveWholeFile(fileName, racingSeriesText(series), error);
}
