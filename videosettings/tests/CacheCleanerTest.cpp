#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTest>

#include "CacheCleaner.h"
#include "MainWindow.h"
#include "MainWindowForm.h"
#include "QtTestSupport.h"
#include "core/VideoConfig.h"

namespace {

class CacheCleanerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QStringList files = {
            "Veltrano/Cache/shader.cache", "Veltrano/Cache/marker", "Veltrano/Cache/sub/inner.txt",
            "Veltrano/SaveGames/one.db", "Veltrano/SaveGames/TWO.DB", "Veltrano/SaveGames/notes.txt",
            "Veltrano/Sites/top.html", "Veltrano/Sites/_charts/chart.js", "Veltrano/Sites/Save1/r.html",
            "Veltrano/Sites/Save2/page.html", "Veltrano/Sites/Save2/deep/keep.html",
            "media/GuiSheets/Custom_Office.xml", "media/GuiSheets/custom_x.layout", "media/GuiSheets/Office.xml",
            "Veltrano/Settings/WorkshopItems.xml", "Veltrano/Settings/LanguageList.xml", "Veltrano/Settings/WebPages.xml",
            "Veltrano/Settings/Keys.cfg", "media/Maps/World/MapFileForGame.xml"};
        for (const QString& f : files) writeText(game.path(f), "x");
        writeText(game.path("media/Mods/Rally/ModFile.xml"), "<ModFile><ModName>Rally</ModName></ModFile>");
        writeText(game.folders.settings() + "VideoConfig.xml", "<Video><Shadows>4</Shadows><Mod>Rally</Mod></Video>");
        writeText(game.folders.settings() + "Volume.xml", "<Sound/>");
        // Files the cleaner must never reach: beside the game, and behind a link.
        writeText(outside.path() + "/Veltrano/Cache/theirs.txt", "x");
        writeText(outside.path() + "/linked/report.html", "x");
        QFile::link(outside.path() + "/linked", game.path("Veltrano/Sites/Linked"));
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(game.path(relative)); }

    GameFolderFixture game;
    QTemporaryDir outside;
    BoxRecorder boxes;
};

TEST_F(CacheCleanerTest, ClearsOnlyWhatTheGameStoredInsideItsOwnFolders) {
    // Started from a folder below an unrelated tree, as a shortcut might start it.
    QDir().mkpath(outside.path() + "/bin");
    const QString before = QDir::currentPath();
    QDir::setCurrent(outside.path() + "/bin");

    MainWindow window(game.folders, nullptr, QSize(1280, 1024));
    Ui::MainWindow* f = window.form();
    QTRY_VERIFY(f->Main_ClearCache->isEnabled());
    EXPECT_EQ(f->Shadow_ComboBox->currentIndex(), 4);
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(f->Main_ClearCache, Qt::LeftButton);
    QDir::setCurrent(before);

    EXPECT_EQ(boxes.titles(), (QStringList{"Are you sure?", "This May Take A While", "Save Complete", "Done"}));
    EXPECT_EQ(boxes.boxes.back().text,
              "All game caches have been successfully cleared.\n\nIf you are using the Steam version of the game, you "
              "may need to verify your game cache and/or uninstall and reinstall the game. If you are running this to "
              "free up space because Steam does not remove save files at uninstall. You may uninstall the game now.");
    // The settings folder's shipped lists go too: the game lays them down again at its next start.
    for (const char* gone : {"Veltrano/Cache/shader.cache", "Veltrano/SaveGames/one.db", "Veltrano/SaveGames/TWO.DB",
                             "Veltrano/Sites/Save1", "Veltrano/Sites/Save2/page.html", "media/GuiSheets/Custom_Office.xml",
                             "media/GuiSheets/custom_x.layout", "Veltrano/Settings/WorkshopItems.xml",
                             "Veltrano/Settings/Keys.cfg", "Veltrano/Settings/LanguageList.xml",
                             "Veltrano/Settings/WebPages.xml"})
        EXPECT_FALSE(exists(gone)) << gone;
    for (const char* kept : {"Veltrano/Cache/marker", "Veltrano/Cache/sub/inner.txt", "Veltrano/SaveGames/notes.txt",
                             "Veltrano/Sites/top.html", "Veltrano/Sites/_charts/chart.js",
                             "Veltrano/Sites/Save2/deep/keep.html", "media/GuiSheets/Office.xml",
                             "media/Mods/Rally/ModFile.xml", "media/Maps/World/MapFileForGame.xml"})
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/Veltrano/Cache/theirs.txt"));
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/linked/report.html"));

    // Fresh settings: the defaults, with the chosen mod kept; the game reads them.
    FolderResourceSource source;
    source.addFolder("General", game.folders.settings().toStdString());
    VideoConfig config(source, "");
    VideoSettings s;
    VideoOptions o;
    int error = 0;
    config.read(s, o, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(s.shadows, 0);
    EXPECT_EQ(s.modName, "Rally");
    EXPECT_FALSE(f->ProgressBar->isVisible());
}

TEST_F(CacheCleanerTest, NothingIsDeletedWithoutAYesOrOutsideAGameFolder) {
    MainWindow window(game.folders, nullptr, QSize(1280, 1024));
    QTRY_VERIFY(window.form()->Main_ClearCache->isEnabled());
    boxes.answers = {QMessageBox::No};
    QTest::mouseClick(window.form()->Main_ClearCache, Qt::LeftButton);
    EXPECT_EQ(boxes.titles(), QStringList{"Are you sure?"});
    EXPECT_TRUE(exists("Veltrano/Cache/shader.cache"));

    // A folder that is not the game's (no media/ beside Veltrano/) is left alone.
    boxes.boxes.clear();
    GameFolders notGame{outside.path() + "/"};
    CacheCleaner cleaner(window.form(), notGame);
    EXPECT_FALSE(cleaner.clearAll());
    EXPECT_EQ(boxes.titles(), QStringList{"Error"});
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/Veltrano/Cache/theirs.txt"));
}

// The report bar starts from the form's built value of 24. It counts the folder's own two
// entries first and then each sub-folder, so it ends full whatever the number of folders:
// fewer than 22 would otherwise end one short, and 22 or more would start at 24.
TEST_F(CacheCleanerTest, TheReportBarCountsFromTheFoldersOwnEntriesToFull) {
    MainWindow window(game.folders, nullptr, QSize(1280, 1024));
    Ui::MainWindow* f = window.form();
    QTRY_VERIFY(f->Main_ClearCache->isEnabled());
    QProgressBar* bar = f->progressBarReports;
    // The fixture's sub-folders are _charts, Linked, Save1 and Save2; the first run removes
    // Save1 (Save2 keeps its sub-folder) and the second adds 20 more.
    const struct {
        int extra, folders;
    } cases[] = {{0, 4}, {20, 23}};
    for (const auto& [extra, folders] : cases) {
        for (int i = 0; i < extra; ++i) writeText(game.path(QString("Veltrano/Sites/More%1/r.html").arg(i)), "x");
        // As the form builds it.
        bar->setRange(0, 100);
        bar->setValue(24);
        QList<int> shown;
        const auto watch = QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) { shown << v; });
        CacheCleaner cleaner(f, game.folders);
        cleaner.clearReports(game.folders.sites());
        QObject::disconnect(watch);
        QList<int> expected;
        for (int v = 2; v <= folders + 2; ++v) expected << v;
        EXPECT_EQ(bar->maximum(), folders + 2) << folders;
        EXPECT_EQ(shown, expected) << folders;
        EXPECT_FALSE(bar->isVisible());
    }
}

TEST(GameFoldersTest, TheGameIsFoundFromTheProgramsOwnFolder) {
    GameFolderFixture game;
    const QString root = QDir(game.folders.root).absolutePath();
    QDir().mkpath(root + "/tools");
    EXPECT_EQ(GameFolders::forProgramFolder(root).root, root + "/");
    EXPECT_EQ(GameFolders::forProgramFolder(root + "/tools").root, root + "/");
    EXPECT_FALSE(GameFolders::forProgramFolder(game.tmp.path()).isGameFolder());
}

}  // namespace
