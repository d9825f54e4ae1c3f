#pragma once
// A mod project: the content files a mod replaces, the maps it works on and its per-map
// rival, city and turn-event files; its description file ModFile.xml, the mod check and
// the export of a mod folder the game loads from its mods folder.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "model/ComponentsModel.h"

// The replaceable content files, in the order their elements stand in ModFile.xml.
enum ModFileRow {
    kModNameList,
    kModNewspaper,
    kModReviews,
    kModComponents,
    kModComponentImages,
    kModVehicleArtwork,
    kModMiscArtwork,
    kModMusic,
    kModPlayerLogos,
    kModPremades,
    kModComponentsPop,
    kModRacingSeries,
    kModContractInfo,
    kModFileRows
};

// The element of the row in ModFile.xml, and the name its file gets in an exported mod
// folder after the "mod_<name>_" prefix.
const char* modFileElement(int row);
const char* modExportName(int row);

struct ModFileChoice {
    bool on = false;
    QString path;  // where the author keeps the file
};

struct AIModFileEntry {
    QString fileName, filePath, map;
    int aiNumber = 0;  // -1 for all rivals
    QString description;
};
struct CityModFileEntry {
    QString fileName, filePath, map;
    int year = 0;
};
struct TurnEventsModFileEntry {
    QString fileName, filePath, map;
};

// Keys of the per-map files, ordered as text: "<number>@@<file>@@<map>",
// "<year>@@<file>@@<map>"; a map has at most one turn-events file.
QString aiModKey(const AIModFileEntry& e);
QString cityModKey(const CityModFileEntry& e);

struct ModProject {
    QString modName, author, comments;
    ModFileChoice files[kModFileRows];
    QString musicFolderPath, premadesFolderPath;
    QStringList supportedMaps;
    QMap<QString, AIModFileEntry> aiModFiles;
    QMap<QString, CityModFileEntry> cityModFiles;
    QMap<QString, TurnEventsModFileEntry> turnEventsModFiles;  // keyed by map
};

// The description file, format version 12200.
QByteArray writeModFile(const ModProject& p);
// Reads a description file; on failure out is unchanged and problem says why.
bool readModFile(const QString& fileName, ModProject& out, FileProblem& problem);

// The first reason the mod would not work in the game, or an empty text.
QString validateMod(const ModProject& p);

// Writes the mod folder <folder>/<mod name>/: every switched-on file and every per-map
// file under its fixed name, the music and premade folders' files, and a ModFile.xml
// whose paths point into the game's mods folder. Files of an earlier export are
// replaced. Returns what failed, one line each; empty when all went well.
QStringList exportMod(const ModProject& p, const QString& folder);
