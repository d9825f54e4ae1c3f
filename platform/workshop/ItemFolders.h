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

// What a map's or mod's description file says, read as a player's install reads it: a file
// that cannot be opened names nothing; one that is not well-formed, or whose root element is
// not the kind's ("MapInfo" or "ModFile"), is reported to the player and not installed.
struct Description {
    enum class Status { Unreadable, NotWellFormed, WrongRoot, Read };
    Status status = Status::Unreadable;
    QString name;              // when read: the text of its "MapName" or "ModName", empty when none
    QString root;              // with the wrong root: the root element it has
    QString error;             // when not well-formed: why, and where
    int line = 0, column = 0;
};
Description readDescription(ContentKind kind, const QString& file);

// The root element of a description file of that kind.
QString descriptionRoot(ContentKind kind);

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
