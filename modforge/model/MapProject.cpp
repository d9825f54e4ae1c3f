/*
 * Saves a map project as XML, reads it back and exports it as a folder of files. The two XML
 * writers share the section writers and build their bytes in memory; the project form is the one
 * readMapProjectFile understands. exportMap runs validateMapData before it touches the disk, makes
 * the map folder, writes the game's XML, copies the chosen files under fixed names and writes the
 * project form last. Those fixed names appear in both writers and in exportMap, so a change to one
 * must be made in all three. Export failures are gathered as messages in one list.
 */
#include "model/MapProject.h"
#include "model/OpenXml.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

// Six significant digits without trailing zeros: 51.507351 becomes "51.5074" and 1.10 becomes
// "1.1".
QString g6(double v) { return QString::number(v, 'g', 6); }
// Fixed point with two decimals, so 1 is written as "1.00" and 0.756 as "0.76".
QString two(double v) { return QString::number(v, 'f', 2); }
// readMapProjectFile compares with exactly "True", so this spelling and case must stay.
QString flag(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// With no changes an empty MapChanges element is still written, so the section is present in both
// XML forms. Otherwise each change becomes a ChangeMap whose attributes hold the settings and
// whose text is the map file.
void writeChanges(QXmlStreamWriter& w, const MapProject& p) {
    if (p.mapArtChanges.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("MapChanges"));
    } else {
        w.writeStartElement(QStringLiteral("MapChanges"));
        for (const MapArtChange& c : p.mapArtChanges) {
            // Attributes have to follow the start tag directly: writeCharacters closes the tag,
            // after which QXmlStreamWriter can add none to it.
            w.writeStartElement(QStringLiteral("ChangeMap"));
            w.writeAttribute(QStringLiteral("year"), QString::number(c.year));
            w.writeAttribute(QStringLiteral("cityTexture"), c.cityTexture);
            w.writeAttribute(QStringLiteral("branchTexture"), c.branchTexture);
            w.writeAttribute(QStringLiteral("factoryTexture"), c.factoryTexture);
            w.writeAttribute(QStringLiteral("blendTexture"), c.blendTexture);
            // This and the next three settings are held as text and written unchanged, unlike
            // supportsLowDefinition, which goes through flag().
            w.writeAttribute(QStringLiteral("turnBasedChange"), c.turnBasedChange);
            w.writeAttribute(QStringLiteral("individualTextures"), c.individualTextures);
            w.writeAttribute(QStringLiteral("blendBranchAndFactory"), c.blendBranchAndFactory);
            w.writeAttribute(QStringLiteral("regionalMap"), c.regionalMap);
            // All eight corner values are written whatever regionalMap says. The names must match
            // the list in readMapProjectFile.
            const std::pair<const char*, double> corners[] = {{"tlLat", c.tlLat}, {"tlLong", c.tlLong},
                                                              {"trLat", c.trLat}, {"trLong", c.trLong},
                                                              {"blLat", c.blLat}, {"blLong", c.blLong},
                                                              {"brLat", c.brLat}, {"brLong", c.brLong}};
            for (const auto& [name, value] : corners) w.writeAttribute(QLatin1String(name), g6(value));
            w.writeCharacters(c.mapFile);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
}

void writeCityScripts(QXmlStreamWriter& w, const MapProject& p) {
    if (p.cityScriptChanges.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("CityScriptChanges"));
        return;
    }
    w.writeStartElement(QStringLiteral("CityScriptChanges"));
    // The key is the year and the value a script's file name; exportMap copies the files with
    // these names out of cityScriptFolder.
    for (auto it = p.cityScriptChanges.cbegin(); it != p.cityScriptChanges.cend(); ++it) {
        w.writeStartElement(QStringLiteral("ChangeCityScripts"));
        w.writeAttribute(QStringLiteral("year"), QString::number(it.key()));
        w.writeCharacters(it.value());
        w.writeEndElement();
    }
    w.writeEndElement();
}

void writeAIStarts(QXmlStreamWriter& w, const MapProject& p) {
    if (p.aiStartEntries.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("AIStartingOptions"));
        return;
    }
    w.writeStartElement(QStringLiteral("AIStartingOptions"));
    // The container's key is not written, since the reader rebuilds it from number and file with
    // aiStartKey.
    for (const AIStartEntry& e : p.aiStartEntries) {
        w.writeStartElement(QStringLiteral("AIStart"));
        w.writeAttribute(QStringLiteral("number"), QString::number(e.number));
        w.writeAttribute(QStringLiteral("file"), e.file);
        w.writeCharacters(e.description);
        w.writeEndElement();
    }
    w.writeEndElement();
}

void writeRegions(QXmlStreamWriter& w, const MapProject& p) {
    bool any = false;
    // A first pass looks for any name, so that six unnamed regions give one empty element instead
    // of a start and end pair with nothing inside.
    for (const RegionName& r : p.regions) any = any || !r.name.isEmpty();
    if (!any) {
        w.writeEmptyElement(QStringLiteral("RegionNames"));
        return;
    }
    w.writeStartElement(QStringLiteral("RegionNames"));
    for (int i = 0; i < 6; ++i) {
        // Unnamed slots are skipped, so the id has to carry the position: if only regions[2] has a
        // name, one region with id 3 is written and the reader puts it back at index 2.
        if (p.regions[i].name.isEmpty()) continue;
        w.writeStartElement(QStringLiteral("region"));
        w.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
        w.writeAttribute(QStringLiteral("localized"), p.regions[i].localized ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeCharacters(p.regions[i].name);
        w.writeEndElement();
    }
    w.writeEndElement();
}

// An empty value still produces its element, which reads back as empty text.
void text(QXmlStreamWriter& w, const char* name, const QString& value) {
    w.writeTextElement(QLatin1String(name), value);
}

}  // namespace

// Joining both parts lets one number have several files: 2 with "a.xml" gives "2 a.xml", distinct
// from "2 b.xml".
QString aiStartKey(int number, const QString& file) { return QString::number(number) + QLatin1Char(' ') + file; }

// True when the name can stand for a single entry inside a folder. Separators and the colon could
// make it point elsewhere; the other characters and codes below 32 are not allowed in Windows file
// names. Dots are refused only as the whole name, so "a..b.xml" passes while ".." does not.
bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('*') ||
            c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char('|') || c.unicode() < 32)
            return false;
    // Outer white space is refused rather than trimmed, so " a.xml" fails and callers can use an
    // accepted name unchanged.
    return name.trimmed() == name;
}

// With `installed` false the project's own source paths are stored, so it can be edited further;
// with true each path is replaced by the place the file has in an exported map.
QByteArray writeMapProjectFile(const MapProject& p, bool installed) {
    // For a map named "Europe" this is "../media/Maps/Europe/", so the installed turn events path
    // becomes "../media/Maps/Europe/scripts/TurnEvents.xml".
    const QString at = QStringLiteral("../media/Maps/") + p.mapName + QLatin1Char('/');
    auto path = [&](const QString& own, const char* inside) { return installed ? at + QLatin1String(inside) : own; };
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("MapInformationLoader"));
    text(w, "MapName", p.mapName);
    text(w, "Version", g6(p.version));
    text(w, "AuthorName", p.author);
    text(w, "AuthorLink", p.authorLink);
    text(w, "MapDesc", p.description);
    text(w, "MapPicture", path(p.mapPicture, "mapPicture.dds"));
    // Any type other than 0 is written as 1, the same folding the reader applies.
    text(w, "MapType", QString::number(p.mapType == 0 ? 0 : 1));
    text(w, "MapArtLocation", path(p.mapArtZip, "MapArt/MapArt.zip"));
    writeChanges(w, p);
    // City scripts, AI scripts and turn events share one folder once installed, so this path and
    // AIScriptFolder then come out the same.
    text(w, "CityScriptFolder", path(p.cityScriptFolder, "scripts/"));
    text(w, "CityArtLocation", path(p.cityArtZip, "CityArt/CityArt.zip"));
    writeCityScripts(w, p);
    text(w, "FlagFile", path(p.flagZip, "FlagArt/Flags.zip"));
    text(w, "TurnEventsFile", path(p.turnEventsFile, "scripts/TurnEvents.xml"));
    text(w, "NewspaperArtLocation", path(p.newspaperZip, "NewsArt/News.zip"));
    text(w, "AIScriptFolder", path(p.aiScriptFolder, "scripts/"));
    text(w, "AILogoFile", path(p.aiLogoZip, "AILogos/AILogos.zip"));
    writeAIStarts(w, p);
    writeRegions(w, p);
    text(w, "FactorySizeAdjust", two(p.factorySizeAdjust));
    text(w, "BranchDealerAdjust", two(p.branchDealerAdjust));
    text(w, "SupportLDTextures", flag(p.supportsLowDefinition));
    // Also closes the root element, which has no end call of its own.
    w.writeEndDocument();
    return bytes;
}

// Builds the content of MapFileForGame.xml. The root and several element names differ from the
// project form, such as FlagArt for FlagFile. File paths are fixed and relative to the map's
// folder, so the project's picture, zip and folder fields are not used here.
QByteArray writeMapFileForGame(const MapProject& p) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("MapInfo"));
    text(w, "MapName", p.mapName);
    text(w, "Version", g6(p.version));
    text(w, "AuthorName", p.author);
    text(w, "AuthorLink", p.authorLink);
    text(w, "MapDesc", p.description);
    text(w, "MapPicture", QStringLiteral("mapPicture.dds"));
    text(w, "MapType", QString::number(p.mapType == 0 ? 0 : 1));
    text(w, "MapArt", QStringLiteral("MapArt/MapArt.zip"));
    // One entry covers city scripts, AI scripts and turn events, since exportMap puts them all in
    // this folder.
    text(w, "Scripts", QStringLiteral("scripts/"));
    text(w, "CityArt", QStringLiteral("CityArt/CityArt.zip"));
    text(w, "FlagArt", QStringLiteral("FlagArt/Flags.zip"));
    text(w, "NewsArt", QStringLiteral("NewsArt/News.zip"));
    text(w, "AILogos", QStringLiteral("AILogos/AILogos.zip"));
    writeChanges(w, p);
    writeCityScripts(w, p);
    writeAIStarts(w, p);
    writeRegions(w, p);
    text(w, "EnableEdgeWarp", QStringLiteral("False"));
    text(w, "FactorySizeAdjust", two(p.factorySizeAdjust));
    text(w, "BranchDealerAdjust", two(p.branchDealerAdjust));
    text(w, "SupportLDTextures", flag(p.supportsLowDefinition));
    w.writeEndDocument();
    return bytes;
}

bool readMapProjectFile(const QString& fileName, MapProject& out, FileProblem& problem) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "MapInformationLoader", QStringLiteral("Error"),
                                         QStringLiteral("Map Loader Data is malformed."), problem);
    if (root.isNull()) return false;
    // A missing element gives empty text, so a string field becomes empty and a number 0 instead
    // of failing the read.
    auto t = [&](const char* name) { return root.firstChildElement(QLatin1String(name)).text(); };
    MapProject p;
    p.mapName = t("MapName");
    p.version = t("Version").toDouble();
    p.author = t("AuthorName");
    p.authorLink = t("AuthorLink");
    p.description = t("MapDesc");
    p.mapPicture = t("MapPicture");
    p.mapType = t("MapType").toInt() == 0 ? 0 : 1;
    p.mapArtZip = t("MapArtLocation");
    p.cityScriptFolder = t("CityScriptFolder");
    p.cityArtZip = t("CityArtLocation");
    p.flagZip = t("FlagFile");
    p.turnEventsFile = t("TurnEventsFile");
    p.newspaperZip = t("NewspaperArtLocation");
    p.aiScriptFolder = t("AIScriptFolder");
    p.aiLogoZip = t("AILogoFile");
    p.factorySizeAdjust = t("FactorySizeAdjust").toDouble();
    p.branchDealerAdjust = t("BranchDealerAdjust").toDouble();
    p.supportsLowDefinition = t("SupportLDTextures") == QLatin1String("True");
    const QDomElement changes = root.firstChildElement(QStringLiteral("MapChanges"));
    // If the section is absent, `changes` is a null element whose first child is null too, so the
    // loop does not run. The sections below rely on the same behaviour.
    for (QDomElement c = changes.firstChildElement(QStringLiteral("ChangeMap")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("ChangeMap"))) {
        MapArtChange m;
        m.year = c.attribute(QStringLiteral("year")).toInt();
        m.cityTexture = c.attribute(QStringLiteral("cityTexture"));
        m.branchTexture = c.attribute(QStringLiteral("branchTexture"));
        m.factoryTexture = c.attribute(QStringLiteral("factoryTexture"));
        m.blendTexture = c.attribute(QStringLiteral("blendTexture"));
        // The four text settings fall back to "False" when their attribute is absent, so they are
        // not left empty when written again.
        m.turnBasedChange = c.attribute(QStringLiteral("turnBasedChange"), QStringLiteral("False"));
        m.individualTextures = c.attribute(QStringLiteral("individualTextures"), QStringLiteral("False"));
        m.blendBranchAndFactory = c.attribute(QStringLiteral("blendBranchAndFactory"), QStringLiteral("False"));
        m.regionalMap = c.attribute(QStringLiteral("regionalMap"), QStringLiteral("False"));
        // The presence of the attribute decides, not its value: regionalMap="False" still has its
        // corners read. Without the attribute the corners keep the values a new MapArtChange
        // starts with.
        if (c.hasAttribute(QStringLiteral("regionalMap"))) {
            // Pointers and names are paired by index, so both lists must keep the same order.
            double* corners[] = {&m.tlLat, &m.tlLong, &m.trLat, &m.trLong, &m.blLat, &m.blLong, &m.brLat, &m.brLong};
            const char* names[] = {"tlLat", "tlLong", "trLat", "trLong", "blLat", "blLong", "brLat", "brLong"};
            for (int i = 0; i < 8; ++i) *corners[i] = c.attribute(QLatin1String(names[i])).toDouble();
        }
        m.mapFile = c.text();
        p.mapArtChanges.insert(m.year, m);
    }
    const QDomElement scripts = root.firstChildElement(QStringLiteral("CityScriptChanges"));
    for (QDomElement c = scripts.firstChildElement(QStringLiteral("ChangeCityScripts")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("ChangeCityScripts")))
        p.cityScriptChanges.insert(c.attribute(QStringLiteral("year")).toInt(), c.text());
    const QDomElement starts = root.firstChildElement(QStringLiteral("AIStartingOptions"));
    for (QDomElement c = starts.firstChildElement(QStringLiteral("AIStart")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("AIStart"))) {
        // The values are matched to the members by position: file, then the description from the
        // element's text, then number.
        AIStartEntry e{c.attribute(QStringLiteral("file")), c.text(), c.attribute(QStringLiteral("number")).toInt()};
        p.aiStartEntries.insert(aiStartKey(e.number, e.file), e);
    }
    const QDomElement regions = root.firstChildElement(QStringLiteral("RegionNames"));
    for (QDomElement r = regions.firstChildElement(QStringLiteral("region")); !r.isNull();
         r = r.nextSiblingElement(QStringLiteral("region"))) {
        int id = r.attribute(QStringLiteral("id")).toInt();
        // A missing or non-numeric id converts to 0 and is dropped here too, which keeps the index
        // below within 0 to 5. If an id occurs twice, the later element wins.
        if (id < 1 || id > 6) continue;
        p.regions[id - 1] = {r.text(), r.attribute(QStringLiteral("localized")).toInt() == 1};
    }
    // Only a fully read project reaches the caller; on the early return above, `out` keeps its old
    // content.
    out = p;
    return true;
}

// Returns the first problem as a message for the user, or an empty string when every check passes.
// Only the text of the fields is examined: whether a source file exists shows later, when
// replaceCopy looks for it.
QString validateMapData(const MapProject& p) {
    // The comparison is case-sensitive: "map.dds" passes and "map.DDS" does not.
    auto ends = [](const QString& s, const char* e) { return s.endsWith(QLatin1String(e)); };
    if (p.mapName.isEmpty()) return QStringLiteral("You must name the map.");
    if (p.mapPicture.isEmpty()) return QStringLiteral("You must have a picture for the map.");
    if (!ends(p.mapPicture, ".dds")) return QStringLiteral("Map picture must be in DDS format.");
    if (p.mapArtZip.isEmpty()) return QStringLiteral("You must have Map Art Zip File.");
    if (!ends(p.mapArtZip, ".zip"))
        return QStringLiteral("Map Art must be in a zip file. Remember, no folders can be in the zipfile");
    if (p.cityScriptFolder.isEmpty()) return QStringLiteral("You must have a folder with script files.");
    if (p.cityArtZip.isEmpty()) return QStringLiteral("You must have City Art Zip File.");
    if (!ends(p.cityArtZip, ".zip"))
        return QStringLiteral("City Art must be in a zip file. Remember, no folders can be in the zipfile");
    if (p.flagZip.isEmpty()) return QStringLiteral("You must have Flag Art Zip File.");
    if (!ends(p.flagZip, ".zip"))
        return QStringLiteral("Flag Art must be in a zip file. Remember, no folders can be in the zipfile");
    if (p.newspaperZip.isEmpty()) return QStringLiteral("You must have Newspaper Art Zip File.");
    if (!ends(p.newspaperZip, ".zip"))
        return QStringLiteral("Newspaper Art must be in a zip file. Remember, no folders can be in the zipfile");
    if (p.aiLogoZip.isEmpty()) return QStringLiteral("You must have AILogo Zip File.");
    if (!ends(p.aiLogoZip, ".zip"))
        return QStringLiteral("AILogo File must be in a zip file. Remember, no folders can be in the zipfile");
    if (p.aiScriptFolder.isEmpty()) return QStringLiteral("You must have a folder with AI script files.");
    if (p.turnEventsFile.isEmpty()) return QStringLiteral("You must have a turn events file selected.");
    if (!ends(p.turnEventsFile, ".xml")) return QStringLiteral("Turn events file must be an XML file.");
    // The map name names the exported folder, and script names become file names inside
    // its script folder: neither may lead out of the folder chosen for the export.
    if (!isPlainFileName(p.mapName))
        return QStringLiteral("The map name names the map's folder: it can not hold slashes, \"..\" or the "
                              "characters : * ? \" < > |.");
    // These names are joined to the source folder as well as to the exported scripts folder, so
    // the check covers both reading and writing.
    for (const QString& f : p.cityScriptChanges)
        if (!isPlainFileName(f)) return QStringLiteral("City script \"%1\" must be a plain file name.").arg(f);
    for (const AIStartEntry& e : p.aiStartEntries)
        if (!isPlainFileName(e.file)) return QStringLiteral("AI script \"%1\" must be a plain file name.").arg(e.file);
    return {};
}

// Copies source over target: the copy lands beside the target first, so a failed copy
// leaves the old file in place.
bool replaceCopy(const QString& source, const QString& target, QStringList& failures) {
    // isFile is false for a folder as well as for a missing path, so both end here before anything
    // at the target is touched.
    if (!QFileInfo(source).isFile()) {
        failures << QStringLiteral("Missing source file: %1").arg(source);
        return false;
    }
    const QString temp = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a .part file left by an interrupted run would make the
    // copy fail.
    QFile::remove(temp);
    if (!QFile::copy(source, temp)) {
        failures << QStringLiteral("Could not copy %1 to %2").arg(source, target);
        return false;
    }
    // QFile::rename does not overwrite either, so the old target has to go first. By now the
    // content is complete in the .part file, so this works even when source and target are the
    // same file.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(temp);
        failures << QStringLiteral("Could not replace %1").arg(target);
        return false;
    }
    if (!QFile::rename(temp, target)) {
        // No .part file is left behind on this path, so the map folder holds only files under
        // their final names.
        QFile::remove(temp);
        failures << QStringLiteral("Could not write %1").arg(target);
        return false;
    }
    return true;
}

bool ensureFolder(const QString& path, QStringList& failures) {
    // One level, inside a parent that is there: a chosen folder that has gone is not made again.
    if (QFileInfo(path).isDir() || QDir().mkdir(path)) return true;
    failures << QStringLiteral("Could not create the folder %1").arg(path);
    return false;
}

// Returns the messages of everything that failed; an empty list means the whole export succeeded.
// Invalid data, a target outside the folder or a map folder that can not be made stops it at once.
// After that each failure is recorded and the rest still runs, so one call can report several
// problems, and files already written stay.
QStringList exportMap(const MapProject& p, const QString& folder) {
    QStringList failures;
    // A folder of the map is made inside its existing parent, never with parents of its own.
    auto makeFolder = [&failures](const QString& path) {
        // The folder test comes first because mkdir reports failure for a folder that already
        // exists, which is the normal case when a map is exported again.
        if (QFileInfo(path).isDir() || QDir().mkdir(path)) return true;
        failures << QStringLiteral("Could not create the folder %1").arg(path);
        return false;
    };
    const QString problem = validateMapData(p);
    if (!problem.isEmpty()) return {problem};
    // With folder "/exports" and map name "Europe" this is "/exports/Europe/"; the closing slash
    // lets the names below be appended directly.
    const QString mapFolder = QDir(folder).filePath(p.mapName) + QLatin1Char('/');
    // The name was checked to be one folder name; this keeps the result inside the folder.
    if (!QDir::cleanPath(QDir(folder).absoluteFilePath(p.mapName)).startsWith(QDir(folder).absolutePath() + '/'))
        return {QStringLiteral("The map folder would lie outside %1").arg(folder)};
    if (!makeFolder(mapFolder)) return failures;
    QString error;
    if (!saveWholeFile(mapFolder + QStringLiteral("MapFileForGame.xml"), writeMapFileForGame(p), &error))
        failures << QStringLiteral("Can not write to %1\n%2").arg(mapFolder + QStringLiteral("MapFileForGame.xml"), error);
    // The picture loses its own name here, because writeMapFileForGame refers to it as
    // mapPicture.dds. The zip files below are renamed for the same reason.
    replaceCopy(p.mapPicture, mapFolder + QStringLiteral("mapPicture.dds"), failures);
    // If the folder can not be made, makeFolder has already added the message, and the copy is
    // skipped rather than reported a second time.
    if (makeFolder(mapFolder + QStringLiteral("MapArt")))
        replaceCopy(p.mapArtZip, mapFolder + QStringLiteral("MapArt/MapArt.zip"), failures);
    const QString scripts = mapFolder + QStringLiteral("scripts/");
    // The result is kept because three later steps need this folder; asking again would repeat the
    // same failure message.
    const bool haveScripts = makeFolder(scripts);
    if (haveScripts) {
        // A script named for two years is simply copied twice to the same target.
        for (const QString& f : p.cityScriptChanges)
            replaceCopy(QDir(p.cityScriptFolder).filePath(f), scripts + f, failures);
    }
    if (makeFolder(mapFolder + QStringLiteral("CityArt")))
        replaceCopy(p.cityArtZip, mapFolder + QStringLiteral("CityArt/CityArt.zip"), failures);
    if (makeFolder(mapFolder + QStringLiteral("FlagArt")))
        replaceCopy(p.flagZip, mapFolder + QStringLiteral("FlagArt/Flags.zip"), failures);
    if (haveScripts) replaceCopy(p.turnEventsFile, scripts + QStringLiteral("TurnEvents.xml"), failures);
    if (makeFolder(mapFolder + QStringLiteral("NewsArt")))
        replaceCopy(p.newspaperZip, mapFolder + QStringLiteral("NewsArt/News.zip"), failures);
    // If a city script and an AI start both name "a.xml", only the copy from cityScriptFolder
    // lands in the scripts folder. Several AI starts may share a file, which is then copied again
    // over itself.
    if (haveScripts) {
        // A city script of the same name was copied first and stays.
        for (const AIStartEntry& e : p.aiStartEntries)
            if (!p.cityScriptChanges.values().contains(e.file))
                replaceCopy(QDir(p.aiScriptFolder).filePath(e.file), scripts + e.file, failures);
    }
    if (makeFolder(mapFolder + QStringLiteral("AILogos")))
        replaceCopy(p.aiLogoZip, mapFolder + QStringLiteral("AILogos/AILogos.zip"), failures);
    // Written with the installed paths, so this project file refers to the exported copies and not
    // to the sources they came from. It is written even when some copies above failed.
    if (!saveWholeFile(mapFolder + QStringLiteral("MapFileForModForge.xml"), writeMapProjectFile(p, true), &error))
        failures << QStringLiteral("Can not write to %1\n%2")
                        .arg(mapFolder + QStringLiteral("MapFileForModForge.xml"), error);
    return failures;
}
