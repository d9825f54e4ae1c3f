/*
 * Puts the form back to its defaults, empties the game's folders and writes new settings files,
 * moving a progress bar on after each step. Every folder goes through one deleting routine, which
 * checks the folder and then removes the plain files that match a pattern. Reports need more:
 * their files sit one level down, so each subfolder is emptied and then removed.
 */
#include "CacheCleaner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "MainWindowForm.h"
#include "Messages.h"
#include "SettingsFileHandler.h"

#include "os/Portability.h"

CacheCleaner::CacheCleaner(Ui::MainWindow* form, GameFolders folders) : form_(form), folders_(std::move(folders)) {
    form_->ProgressBar->show();
    form_->ProgressBar->setRange(0, 5);
}

// clearAll has more steps than the bar's maximum of 5, so a full bar simply stays full.
void CacheCleaner::advance() {
    QProgressBar* bar = form_->ProgressBar;
    if (bar->value() < bar->maximum()) bar->setValue(bar->value() + 1);
}

bool CacheCleaner::clearAll() {
    if (!folders_.isGameFolder()) {
        messages::show(messages::Kind::Critical, form_->centralWidget, "Error",
                       QString("The game's folders were not found in %1. Nothing was deleted.").arg(folders_.root));
        return false;
    }
    // Has to come before the save below, which takes its values from the form: the new files then
    // hold the defaults.
    setDefaultSettings(form_);
    advance();
    clearCacheFolder(folders_.cache());
    advance();
    clearSaveGames(folders_.saveGames());
    advance();
    clearReports(folders_.sites());
    advance();
    clearCustomGuiSheets(folders_.guiSheets());
    advance();
    // Has to run before saveSettings, which writes into this same folder.
    clearFolderFiles(folders_.settings());
    advance();
    SettingsFileHandler().saveSettings(form_, folders_.settings());
    advance();
    messages::show(messages::Kind::Information, form_->centralWidget, "Done",
                   "All game caches have been successfully cleared.\n\nIf you are using the Steam version of the game, "
                   "you may need to verify your game cache and/or uninstall and reinstall the game. If you are running "
                   "this to free up space because Steam does not remove save files at uninstall. You may uninstall the "
                   "game now.");
    return true;
}

void CacheCleaner::deleteMatching(const QString& folder, const QString& pattern) {
    // Only plain files directly in a folder of the game are deleted; a folder that is
    // a link to somewhere else is left alone.
    QFileInfo info(folder);
    // A missing folder ends here quietly, so a step with nothing to clear does not fail.
    if (!info.isDir() || info.isSymLink() || !os::isInsideFolder(folder.toStdString(), folders_.root.toStdString()))
        return;
    QDir dir(folder);
    // The names are listed in full before the first removal. Subfolders are not listed, and "*.*"
    // matches only names with a dot.
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        QFile::remove(dir.filePath(name));
}

void CacheCleaner::clearCacheFolder(QString folder) { deleteMatching(folder, "*.*"); }
void CacheCleaner::clearSaveGames(QString folder) { deleteMatching(folder, "*.db"); }
void CacheCleaner::clearFolderFiles(QString folder) { deleteMatching(folder, "*.*"); }
void CacheCleaner::clearCustomGuiSheets(QString folder) { deleteMatching(folder, "Custom_*.*"); }

void CacheCleaner::clearReports(QString folder) {
    messages::show(messages::Kind::Warning, form_->centralWidget, "This May Take A While",
                   "We will be cleaning up any reports. This may take a few minutes to complete depending on how many "
                   "save games you have.");
    QProgressBar* bar = form_->progressBarReports;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // The count takes in the folder's own "." and "..", which come first and are passed over.
    bar->show();
    bar->setRange(0, entries.size() + 2);
    // With three entries the range is 0 to 5; starting at 2, three steps end at 5.
    bar->setValue(2);
    for (const QFileInfo& entry : entries) {
        // "_charts" holds the report pages' shared files; links are never walked into.
        if (entry.fileName() != "_charts" && !entry.isSymLink()) {
            const QString path = entry.absoluteFilePath();
            clearFolderFiles(path);
            // rmdir removes only an empty folder, so one that still holds a subfolder or an
            // unmatched file stays.
            QDir().rmdir(path);
        }
        // Entries that were passed over count too, or the bar would stop short of its end.
        bar->setValue(bar->value() + 1);
    }
    bar->hide();
}
