/*
 * Adds the localization folder's entries to the combo, after whatever it already holds.
 */
#include "LanguageList.h"

#include <QComboBox>
#include <QDir>

#include <algorithm>

#include "GameFolders.h"

void fillLanguageList(QComboBox* combo, const GameFolders& folders) {
    // A missing folder lists nothing and leaves "English" alone.
    const QStringList names =
        QDir(folders.localization())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // "German.xml" becomes "German". The max keeps the count from going negative, which left()
    // would take as the whole text.
    for (const QString& name : names) combo->addItem(name.left(std::max(0, int(name.size()) - 4)));
}
