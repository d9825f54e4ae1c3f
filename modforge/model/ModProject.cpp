/*
 * Writes and reads a mod's description XML, checks a project, and exports it as a folder of
 * renamed copies with a description file beside them. Rows are numbers that index both name
 * tables, so the enum and the tables have to change together. The reader fills a fresh project and
 * hands it over only at the end. The export makes its checks before it touches the disk, then
 * copies files while rewriting the paths in its own copy of the project, and writes that copy out
 * last. Copy failures are collected instead of ending the run.
 */
#include "model/ModProject.h"
#include "model/OpenXml.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include "model/MapProject.h"

namespace {

// Indexed by ModFileRow, so the order must match the enum: row 9, kModPremades, is "Premades".
// Writer and reader both take the element names from here; changing one makes the reader miss that
// row in files saved before.
const char* const kElements[kModFileRows] = {
    "NameList",   "Newspaper",   "Reviews", "Components",    "ArtworkComponentsImages",
    "ArtworkVehicles", "ArtworkMisc", "MusicFile", "PlayerLogos", "Premades",
    "ComponentsPop", "RacingSeries", "ContractInfo"};
// Same row order as kElements. The ending is fixed by the row, whatever the author's own file is
// called.
const char* const kExportNames[kModFileRows] = {
    "NounList.txt",  "NewsArticles.xml", "Reviews.xml", "Components.xml", "ComponentImages.zip",
    "VehicleArtwork.zip", "MiscArtwork.zip", "Music.xml", "PlayerLogos.xml", "Premade.xml",
    "ComponentsStartingPop.xml", "RacingSeries.xml", "ContractInfo.xml"};

// A switched-off row is written without its path, so saving and reading back forgets a file chosen
// for it. For a switched-on row the full path is the element's text, which is what readModFile
// takes; FileName is only its last part, so "art/misc.zip" gives "misc.zip".
void writeOverride(QXmlStreamWriter& w, const ModProject& p, int row) {
    const ModFileChoice& o = p.files[row];
    const QString element = QLatin1String(kElements[row]);
    if (!o.on) {
        w.writeEmptyElement(element);
        w.writeAttribute(QStringLiteral("Override"), QStringLiteral("0"));
        return;
    }
    w.writeStartElement(element);
    w.writeAttribute(QStringLiteral("Override"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("FileName"), QFileInfo(o.path).fileName());
    w.writeCharacters(o.path);
    w.writeEndElement();
}

int toInt(const QString& text) { return text.toInt(); }  // 0 when not a decimal number

// Each child of the list element named item, in document order.
template <class F>
void eachChild(const QDomElement& root, const char* list, const char* item, F f) {
    // A missing list gives a null element whose first child is null too, so the loop simply does
    // not run. Only the first list element of that name is searched.
    for (QDomElement e = root.firstChildElement(QLatin1String(list)).firstChildElement(QLatin1String(item));
         !e.isNull(); e = e.nextSiblingElement(QLatin1String(item)))
        f(e);
}

}  // namespace

const char* modFileElement(int row) { return kElements[row]; }
const char* modExportName(int row) { return kExportNames[row]; }

// The key is built from the entry's own fields, so an entry whose number, file or map changes must
// be inserted again under its new key. As the order is that of text, "10@@..." comes before
// "2@@...".
QString aiModKey(const AIModFileEntry& e) {
    return QString::number(e.aiNumber) + QStringLiteral("@@") + e.fileName + QStringLiteral("@@") + e.map;
}
QString cityModKey(const CityModFileEntry& e) {
    return QString::number(e.year) + QStringLiteral("@@") + e.fileName + QStringLiteral("@@") + e.map;
}

// Attributes have to be written before an element's text or its next child, because the stream
// writer closes the start tag at that point.
QByteArray writeModFile(const ModProject& p) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ModFile"));
    w.writeTextElement(QStringLiteral("ModName"), p.modName);
    w.writeTextElement(QStringLiteral("VLModVersion"), QStringLiteral("12200"));
    w.writeTextElement(QStringLiteral("Author"), p.author);
    w.writeTextElement(QStringLiteral("Comments"), p.comments);
    // These loops rely on the enum's order: rows 0 to 7 end with the music list, so its folder can
    // follow at once. Rows 8 and 9 and the premades folder come next, then rows 10 to 12. A new
    // row must fall inside one of these ranges or get its own call.
    for (int row = kModNameList; row <= kModMusic; ++row) writeOverride(w, p, row);
    w.writeTextElement(QStringLiteral("MusicFolder"), p.musicFolderPath);
    writeOverride(w, p, kModPlayerLogos);
    writeOverride(w, p, kModPremades);
    w.writeTextElement(QStringLiteral("PremadesFolder"), p.premadesFolderPath);
    for (int row = kModComponentsPop; row <= kModContractInfo; ++row) writeOverride(w, p, row);
    // This element is written even when there are no maps, while the three per-map lists below are
    // left out when empty. The reader treats an empty and an absent list alike.
    if (p.supportedMaps.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("SupportedMaps"));
    } else {
        w.writeStartElement(QStringLiteral("SupportedMaps"));
        for (const QString& map : p.supportedMaps) w.writeTextElement(QStringLiteral("Map"), map);
        w.writeEndElement();
    }
    if (!p.aiModFiles.isEmpty()) {
        w.writeStartElement(QStringLiteral("AIModFiles"));
        for (const AIModFileEntry& e : p.aiModFiles) {
            w.writeStartElement(QStringLiteral("AI"));
            w.writeAttribute(QStringLiteral("FileName"), e.fileName);
            w.writeAttribute(QStringLiteral("FilePath"), e.filePath);
            w.writeAttribute(QStringLiteral("Map"), e.map);
            w.writeAttribute(QStringLiteral("AINumber"), QString::number(e.aiNumber));
            w.writeCharacters(e.description);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    if (!p.cityModFiles.isEmpty()) {
        w.writeStartElement(QStringLiteral("CityModFiles"));
        for (const CityModFileEntry& e : p.cityModFiles) {
            // Attributes written right after writeEmptyElement still belong to that element, so no
            // end call is needed here.
            w.writeEmptyElement(QStringLiteral("CityFile"));
            w.writeAttribute(QStringLiteral("FileName"), e.fileName);
            w.writeAttribute(QStringLiteral("FilePath"), e.filePath);
            w.writeAttribute(QStringLiteral("Map"), e.map);
            w.writeAttribute(QStringLiteral("Year"), QString::number(e.year));
        }
        w.writeEndElement();
    }
    if (!p.turnEventsModFiles.isEmpty()) {
        w.writeStartElement(QStringLiteral("TurnEventsModFiles"));
        for (const TurnEventsModFileEntry& e : p.turnEventsModFiles) {
            w.writeEmptyElement(QStringLiteral("TurnFile"));
            w.writeAttribute(QStringLiteral("FileName"), e.fileName);
            w.writeAttribute(QStringLiteral("FilePath"), e.filePath);
            w.writeAttribute(QStringLiteral("Map"), e.map);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

// Everything is gathered in a local project, so a file that fails to open, parse or show the right
// root leaves the caller's project as it was. Missing elements do not fail the read: they give
// empty texts, switched-off rows and empty lists.
bool readModFile(const QString& fileName, ModProject& out, FileProblem& problem) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "ModFile", QStringLiteral("Error Processing Mod File"),
                                         QStringLiteral("ModFile is malformed."), problem);
    if (root.isNull()) return false;
    auto child = [&](const char* name) { return root.firstChildElement(QLatin1String(name)); };
    ModProject p;
    p.modName = child("ModName").text();
    p.author = child("Author").text();
    p.comments = child("Comments").text();
    for (int row = 0; row < kModFileRows; ++row) {
        const QDomElement e = child(kElements[row]);
        // An absent row or attribute gives an empty text, which converts to 0 and so means off.
        // Any other whole number than 0 means on.
        p.files[row].on = toInt(e.attribute(QStringLiteral("Override"))) != 0;
        p.files[row].path = e.text();
    }
    p.musicFolderPath = child("MusicFolder").text();
    p.premadesFolderPath = child("PremadesFolder").text();
    eachChild(root, "SupportedMaps", "Map", [&](const QDomElement& e) { p.supportedMaps << e.text(); });
    eachChild(root, "AIModFiles", "AI", [&](const QDomElement& e) {
        // The braces fill the fields by position, so they depend on the declaration order in
        // AIModFileEntry.
        AIModFileEntry a{e.attribute(QStringLiteral("FileName")), e.attribute(QStringLiteral("FilePath")),
                         e.attribute(QStringLiteral("Map")), toInt(e.attribute(QStringLiteral("AINumber"))), e.text()};
        // The key is made anew from the fields read. Two entries with the same number, file and
        // map collapse into one, the later one in the file winning.
        p.aiModFiles.insert(aiModKey(a), a);
    });
    eachChild(root, "CityModFiles", "CityFile", [&](const QDomElement& e) {
        CityModFileEntry c{e.attribute(QStringLiteral("FileName")), e.attribute(QStringLiteral("FilePath")),
                           e.attribute(QStringLiteral("Map")), toInt(e.attribute(QStringLiteral("Year")))};
        p.cityModFiles.insert(cityModKey(c), c);
    });
    eachChild(root, "TurnEventsModFiles", "TurnFile", [&](const QDomElement& e) {
        TurnEventsModFileEntry t{e.attribute(QStringLiteral("FileName")), e.attribute(QStringLiteral("FilePath")),
                                 e.attribute(QStringLiteral("Map"))};
        // Keyed by map alone, so a second turn-events entry for the same map replaces the first.
        p.turnEventsModFiles.insert(t.map, t);
    });
    out = p;
    return true;
}

// Stops at the first problem found, so the order of the tests decides which message the author
// sees. It looks only at the project's own fields and never at the disk; a chosen file that does
// not exist shows up later, as a failed copy.
QString validateMod(const ModProject& p) {
    // An exact comparison: "default" in lower case passes.
    if (p.modName == QLatin1String("Default"))
        return QStringLiteral("You can not name your mod \"Default\"\n This name is reserved for Veltrano's default "
                              "files.");
    if (p.supportedMaps.isEmpty() &&
        (!p.aiModFiles.isEmpty() || !p.cityModFiles.isEmpty() || !p.turnEventsModFiles.isEmpty()))
        return QStringLiteral("This mod has no maps selected. But has map overridders for AI, cities, or turn events. "
                              "These will not be useable in game.");
    // Music, player logos and premades have no rule here. exportMod reports a missing path for
    // those rows itself and goes on with the other files.
    const std::pair<int, const char*> rules[] = {
        {kModComponentsPop, "Component Popularity Override has been enabledbut no file has been selected."},
        {kModComponents, "Component Override has been enabled but no file has been selected"},
        {kModNameList, "Noun list Override has been enabled but no file has been selected"},
        {kModNewspaper, "Newspaper Override has been enabled but no file has been selected"},
        {kModReviews, "Review Override has been enabled but no file has been selected"},
        {kModContractInfo, "Contract Info Override has been enabled but no file has been selected"},
        {kModRacingSeries, "Racing Series Override has been enabled but no file has been selected"},
        {kModMiscArtwork, "Miscellaneous Artwork has been enabled but no file has been selected"},
        {kModComponentImages, "Component Images has been enabled but no file has been selected"},
        {kModVehicleArtwork, "Vehicle Artwork has been enabled but no file has been selected"},
    };
    for (const auto& [row, text] : rules)
        if (p.files[row].on && p.files[row].path.isEmpty()) return QString::fromLatin1(text);
    return {};
}

namespace {

// Copies the files directly inside from (links and sub-folders left out) into to.
void copyFolderFiles(const QString& from, const QString& to, QStringList& failures) {
    // A missing source or a target folder that can not be made ends this folder only. A single
    // failed copy is noted and the next file is still tried. Sorting by name keeps the order of
    // the messages steady.
    const QDir source(from);
    if (!source.exists()) {
        failures << QStringLiteral("Missing folder: %1").arg(from);
        return;
    }
    if (!ensureFolder(to, failures)) return;
    for (const QFileInfo& f : source.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
        replaceCopy(f.filePath(), QDir(to).filePath(f.fileName()), failures);
}

}  // namespace

// Works in two stages. Up to the return of the refused names nothing is written, and a problem
// ends the export. From there on each failure is added to the list and the work continues, except
// when the mod folder itself can not be made.
QStringList exportMod(const ModProject& p, const QString& folder) {
    const QString problem = validateMod(p);
    if (!problem.isEmpty()) return {problem};
    // The mod name becomes a folder name here and in the game's mods folder; every file
    // name below becomes a file inside it.
    if (!isPlainFileName(p.modName))
        return {QStringLiteral("The mod name names the mod's folder: it can not be empty or hold slashes, \"..\" or "
                               "the characters : * ? \" < > |.")};
    // The prefix already ends in an underscore and perMapName adds another. For mod "Foo", map
    // "Europe" and file "ai.xml" the result is "mod_Foo__Europe_ai.xml", while a content file gets
    // a single one, as in "mod_Foo_Reviews.xml".
    const QString prefix = QStringLiteral("mod_") + p.modName + QLatin1Char('_');
    auto perMapName = [&](const QString& map, const QString& file) {
        return prefix + QLatin1Char('_') + map + QLatin1Char('_') + file;
    };
    // All bad entries are gathered before returning, so the author sees them together. Map and
    // file both become part of a path below the mod folder, hence the test on each.
    QStringList refused;
    auto checkName = [&](const QString& map, const QString& file) {
        if (!isPlainFileName(map) || !isPlainFileName(file))
            refused << QStringLiteral("The map \"%1\" and file \"%2\" must be plain names.").arg(map, file);
    };
    for (const AIModFileEntry& e : p.aiModFiles) checkName(e.map, e.fileName);
    for (const CityModFileEntry& e : p.cityModFiles) checkName(e.map, e.fileName);
    for (const TurnEventsModFileEntry& e : p.turnEventsModFiles) checkName(e.map, e.fileName);
    if (!refused.isEmpty()) return refused;

    QStringList failures;
    const QString modFolder = QDir(folder).filePath(p.modName) + QLatin1Char('/');
    if (!ensureFolder(modFolder, failures)) return failures;
    // This is text for the description file only. Copies go to modFolder, and both paths end in a
    // slash so that a bare file name can be appended.
    const QString gameSide = QStringLiteral("../media/Mods/") + p.modName + QLatin1Char('/');

    // The copy written as ModFile.xml names the files where the game finds them; the
    // author's project itself is left alone.
    ModProject exported = p;
    // The switched-on files in the order they are gathered, each list's folder after it.
    const int order[] = {kModNameList,      kModNewspaper,      kModReviews,         kModComponents, kModComponentsPop,
                         kModRacingSeries,  kModContractInfo,   kModMiscArtwork,     kModComponentImages,
                         kModVehicleArtwork, kModMusic,         kModPremades,        kModPlayerLogos};
    for (int row : order) {
        if (!p.files[row].on) continue;
        const QString name = prefix + QLatin1String(kExportNames[row]);
        if (p.files[row].path.isEmpty())
            failures << QStringLiteral("%1 is switched on but no file has been selected.")
                            .arg(QLatin1String(kElements[row]));
        else
            replaceCopy(p.files[row].path, modFolder + name, failures);
        // Set whether or not the copy worked; the returned failures are what tells the caller that
        // a file named here is not in place.
        exported.files[row].path = gameSide + name;
        // The game takes the folders as resource locations, so they name where the
        // installed mod keeps them.
        if (row == kModMusic && !p.musicFolderPath.isEmpty()) {
            copyFolderFiles(p.musicFolderPath, modFolder + QStringLiteral("Music/"), failures);
            exported.musicFolderPath = gameSide + QStringLiteral("Music/");
        }
        if (row == kModPremades && !p.premadesFolderPath.isEmpty()) {
            copyFolderFiles(p.premadesFolderPath, modFolder + QStringLiteral("PredesignedCars/"), failures);
            exported.premadesFolderPath = gameSide + QStringLiteral("PredesignedCars/");
        }
    }
    // Shared by all three kinds of per-map files, as they land in one folder. Joining with
    // underscores can also make different pairs meet: map "A_B" with "c.xml" and map "A" with
    // "B_c.xml" both end in "A_B_c.xml".
    QMap<QString, QString> copiedFrom;  // per-map name -> source
    auto copyEntry = [&](auto& e) {
        // The name must be taken before fileName is overwritten below, and each entry may pass
        // through only once, or it would get the prefix twice.
        const QString name = perMapName(e.map, e.fileName);
        // Entries of the same map and file name share one copy; two different files
        // under one name would leave one entry reading the other's file.
        const auto was = copiedFrom.constFind(name);
        // Rivals 1 and 2 using the same "ai.xml" on one map are two entries but one target: the
        // first copies the file, the second only takes over the name. Absolute paths are compared
        // so that two spellings, one relative and one full, can count as the same source.
        if (was == copiedFrom.constEnd()) {
            copiedFrom.insert(name, e.filePath);
            replaceCopy(e.filePath, modFolder + name, failures);
        } else if (QFileInfo(*was).absoluteFilePath() != QFileInfo(e.filePath).absoluteFilePath()) {
            failures << QStringLiteral("%1 and %2 would both be exported as %3.").arg(*was, e.filePath, name);
        }
        e.filePath = gameSide + name;
        e.fileName = name;
    };
    // The loops change the values in place but leave the map keys built from the old file names.
    // That does no harm here, because writeModFile goes through the values and never looks at the
    // keys.
    for (AIModFileEntry& e : exported.aiModFiles) copyEntry(e);
    for (CityModFileEntry& e : exported.cityModFiles) copyEntry(e);
    for (TurnEventsModFileEntry& e : exported.turnEventsModFiles) copyEntry(e);

    QString error;
    // Comes last because it needs the paths rewritten by the steps above. It is written even when
    // some copies failed.
    if (!saveWholeFile(modFolder + QStringLiteral("ModFile.xml"), writeModFile(exported), &error))
        failures << QStringLiteral("Can not write to %1\n%2").arg(modFolder + QStringLiteral("ModFile.xml"), error);
    return failures;
}
