#include "LanguageList.h"

#include <QComboBox>
#include <QFileInfo>

#include "GameFolders.h"
#include "app/ResourceSource.h"
#include "app/WordTable.h"

void fillLanguageList(QComboBox* combo, const GameFolders& folders) {
    // The game's own list, read as the game reads it.
    FolderResourceSource source;
    source.addFolder("General", folders.settings().toStdString());
    source.addFolder("General", folders.localization().toStdString());
    WordTable words;
    words.loadLanguageList(source);
    for (const auto& entry : words.languages) {
        const QString language = QString::fromStdString(entry.second.language);
        if (language.isEmpty() || combo->findText(language, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) continue;
        // Only languages whose words are installed can be chosen.
        if (!QFileInfo(folders.localization() + language + ".xml").isFile()) continue;
        combo->addItem(language);
    }
}
