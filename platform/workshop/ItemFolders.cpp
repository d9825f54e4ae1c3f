/*
 * Decides which names can become install folders, reads the name out of a map's or mod's
 * description file, and splits a combined item into its parts. The content kind selects the file
 * name, root element and name element, so the same reading code serves both. The functions keep no
 * state between calls. Finding a part only checks that a description file exists; whether it can
 * be read, and whether its name is usable, are separate questions for the caller.
 */
#include "workshop/ItemFolders.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace workshop {

bool isSafeFolderName(const QString& name) {
    if (name.isEmpty() || name.size() > 100) return false;
    // Refusing a leading dot also rules out "." and "..", which would point at the folder itself
    // or its parent.
    if (name.startsWith('.') || name.endsWith('.') || name.endsWith(' ') || name.startsWith(' ')) return false;
    for (QChar c : name)
        if (c.unicode() < 32 || QString("/\\<>:\"|?*").contains(c)) return false;
    static const QStringList kReserved = {"CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4",
                                          "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3"};
    // Windows reserves device names whatever their case or extension, so only the part before the
    // first dot is compared: "con.txt" is refused, "console" is not.
    return !kReserved.contains(name.section('.', 0, 0), Qt::CaseInsensitive);
}

bool isInstallableName(ContentKind kind, const QString& name) {
    // "Default" is what the game's settings name its own files by: a mod of that name could never be chosen.
    return isSafeFolderName(name) && !(kind == ContentKind::Mod && name == QLatin1String("Default"));
}

QString descriptionFileName(ContentKind kind) {
    return kind == ContentKind::Map ? QStringLiteral("MapFileForGame.xml") : QStringLiteral("ModFile.xml");
}

QString descriptionRoot(ContentKind kind) {
    return kind == ContentKind::Map ? QStringLiteral("MapInfo") : QStringLiteral("ModFile");
}

Description readDescription(ContentKind kind, const QString& file) {
    Description d;
    QFile f(file);
    // Returning here leaves the status at its default, Unreadable.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return d;
    QDomDocument doc;
    if (!doc.setContent(&f, &d.error, &d.line, &d.column)) {
        d.status = Description::Status::NotWellFormed;
        return d;
    }
    const QDomElement root = doc.firstChildElement(descriptionRoot(kind));
    if (root.isNull()) {
        d.status = Description::Status::WrongRoot;
        d.root = doc.documentElement().tagName();
        return d;
    }
    d.status = Description::Status::Read;
    // Read says only that the root element was right: the name may still be empty and has not been
    // checked as a folder name.
    d.name = root.firstChildElement(kind == ContentKind::Map ? QStringLiteral("MapName") : QStringLiteral("ModName")).text();
    return d;
}

QVector<ItemPart> combinedItemParts(const QString& root) {
    QVector<ItemPart> parts;
    const QFileInfoList folders =
        QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& folder : folders) {
        if (folder.isSymLink()) continue;
        const QString path = root + "/" + folder.fileName();
        // The mod test comes first, so a folder holding both description files is listed once, as
        // a mod.
        if (QFileInfo::exists(path + "/" + descriptionFileName(ContentKind::Mod)))
            parts.push_back({path, ContentKind::Mod});
        else if (QFileInfo::exists(path + "/" + descriptionFileName(ContentKind::Map)))
            parts.push_back({path, ContentKind::Map});
    }
    return parts;
}

}  // namespace workshop
