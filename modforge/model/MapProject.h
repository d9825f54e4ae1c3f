#pragma once
// A map project: everything the map data tool holds, its project file, the map file
// the game reads, and the export of a finished map folder.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "model/ComponentsModel.h"

// The map artwork from one year on. Flags are the texts "True" and "False".
struct MapArtChange {
    int year = 0;
    QString cityTexture, branchTexture, factoryTexture, blendTexture, mapFile;
    QString turnBasedChange, regionalMap;
    double tlLat = 0, tlLong = 0, trLat = 0, trLong = 0, blLat = 0, blLong = 0, brLat = 0, brLong = 0;
    QString individualTextures, blendBranchAndFactory;
};

// One rival start option: how many rivals (-1 for all) from which AI script.
struct AIStartEntry {
    QString file, description;
    int number = 0;
};

struct RegionName {
    QString name;
    bool localized = false;
};

struct MapProject {
    QString mapName;
    double version = 1.0;
    QString author, authorLink, description, mapPicture;
    int mapType = 0;  // 0 dot city, 1 dot scene
    QString mapArtZip, cityScriptFolder, cityArtZip, flagZip, turnEventsFile, newspaperZip, aiScriptFolder,
        aiLogoZip;
    double factorySizeAdjust = 1.0, branchDealerAdjust = 1.0;
    bool supportsLowDefinition = false;
    RegionName regions[6];
    QMap<int, MapArtChange> mapArtChanges;
    QMap<int, QString> cityScriptChanges;
    QMap<QString, AIStartEntry> aiStartEntries;  // keyed by aiStartKey, ordered as text
};

QString aiStartKey(int number, const QString& file);

// A single file or folder name: not empty, no separators, not "." or "..", no
// characters that folder names can not hold.
bool isPlainFileName(const QString& name);

// Copies source over target, replacing an older copy only once the new one is whole;
// false (and why, in failures) when it could not.
bool replaceCopy(const QString& source, const QString& target, QStringList& failures);
// Makes the folder inside its existing parent; false (and why) when it can not.
bool ensureFolder(const QString& path, QStringList& failures);

// The project file ("MapInformationLoader"); paths as given, or the installed map's
// paths below the game's map folder when installedPaths is set.
QByteArray writeMapProjectFile(const MapProject& p, bool installedPaths = false);
// Reads a project file; on failure out is unchanged and problem says why.
bool readMapProjectFile(const QString& fileName, MapProject& out, FileProblem& problem);

// The game's map file ("MapInfo"), with the fixed paths inside the map folder.
QByteArray writeMapFileForGame(const MapProject& p);

// The first reason the project can not be exported, or an empty text.
QString validateMapData(const MapProject& p);

// Writes the map folder <folder>/<map name>/ with the map file, picture, archives and
// scripts. Returns what failed, one line each; empty when all went well.
QStringList exportMap(const MapProject& p, const QString& folder);
