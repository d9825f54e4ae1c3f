#pragma once
// How a player's install lays an item out: each map or mod goes into a folder named after
// the name in its own description file, and a combined item is split into its parts. The
// uploader checks an item by these same rules, so that what it sends can be installed.
#include <QString>
#include <QVector>

namespace workshop {

enum class ContentKind { Map, Mod };

// True for a name that can become an installed folder's name: a plain, visible name that
// every system accepts (no folders, no characters or device names a system refuses).
bool isSafeFolderName(const QString& name);

// True for a name a map or mod of that kind is installed under.
bool isInstallableName(ContentKind kind, const QString& name);

// The description file that names a map or mod of that kind, in its folder.
QString descriptionFileName(ContentKind kind);

struct ItemPart {
    QString folder;  // root + "/" + the sub-folder's name
    ContentKind kind;
};

// The parts of a combined item whose files lie in root: its sub-folders that are neither
// hidden, nor system folders, nor links, in name order. A sub-folder holding anything
// named like a mod's description file is a mod, else one holding a map's is a map; any
// other sub-folder is no part.
QVector<ItemPart> combinedItemParts(const QString& root);

}  // namespace workshop
