#include <gtest/gtest.h>

#include <QDomDocument>
#include <QMainWindow>
#include <QTest>

#include "MainWindow.h"
#include "MainWindowForm.h"
#include "QtTestSupport.h"
#include "SettingsFileHandler.h"
#include "SteamWorkshopLoader.h"
#include "core/MapList.h"
#include "os/testing/FileSizeLimit.h"
#include "workshop/FolderWorkshop.h"

using workshop::FolderWorkshop;
using workshop::ItemId;

namespace {

QByteArray modFile(const QString& name) {
    return ("<ModFile><VLModVersion>12200</VLModVersion><ModName>" + name.toHtmlEscaped() +
            "</ModName><Author>Ada</Author></ModFile>").toUtf8();
}

class WorkshopSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(tmp.path() + "/workshop");
        shop = std::make_unique<FolderWorkshop>(tmp.path() + "/workshop");
        shop->setClock([this] { return stamp; });
        ui.setupUi(&window);
        writeText(game.folders.settings() + "VideoConfig.xml", "<Video/>");
        writeText(game.folders.settings() + "Volume.xml", "<Sound/>");
    }
    // Publishes the author folder <name> as a new item with the metadata and subscribes.
    ItemId publish(const QString& folder, const QString& metadata, const QString& title) {
        ItemId id = shop->create().id;
        workshop::ItemUpdate up;
        up.title = title;
        up.metadata = metadata;
        up.contentFolder = author(folder);
        EXPECT_EQ(shop->publish(id, up), workshop::kResultOk);
        EXPECT_TRUE(shop->subscribe(id));
        return id;
    }
    QString author(const QString& relative) const { return tmp.path() + "/author/" + relative; }
    // One run of the synchroniser, at the moment now.
    SteamWorkshopLoader::Options options() {
        SteamWorkshopLoader::Options o;
        o.sleep = [this](unsigned ms) { slept.push_back(ms); };
        o.clock = [this] { return now; };
        return o;
    }
    std::map<ItemId, InstalledWorkshopItem> run() {
        SteamWorkshopLoader loader(&ui, *shop, game.folders, options());
        return loader.installedItems;
    }
    QStringList modFolders() const {
        return QDir(game.folders.mods()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    GameFolderFixture game;
    QTemporaryDir tmp;
    std::unique_ptr<FolderWorkshop> shop;
    QMainWindow window;
    Ui::MainWindow ui;
    BoxRecorder boxes;
    std::vector<unsigned> slept;
    qint64 stamp = 1700000000;
    qint64 now = 1700000100;
};

TEST_F(WorkshopSyncTest, SubscribedModIsInstalledChosenByTheGameThenUpdatedAndRemoved) {
    writeText(author("rally/ModFile.xml"), modFile("Rally"));
    writeText(author("rally/Scripts/Old.xml"), "<Old/>");
    const ItemId id = publish("rally", "mod", "Rally & Co");
    // The player chose the mod on another machine; it arrives with this run.
    writeText(game.folders.settings() + "VideoConfig.xml", "<Video><Mod>Rally</Mod></Video>");

    {
        MainWindow editor(game.folders, shop.get(), QSize(1280, 1024));
        editor.setWorkshopOptions(options());
        QTRY_VERIFY(editor.form()->MainSave_Button->isEnabled());
        EXPECT_EQ(boxes.titles(), (QStringList{"Steamworkshop Items Update", "Item Installation Complete"}));
        EXPECT_EQ(editor.form()->comboBox_Mod_AvaliableMods->currentText(), "Rally");
        EXPECT_EQ(editor.form()->label_Mod_Author->text(), "Ada");
    }
    EXPECT_EQ(readText(game.folders.mods() + "Rally/Scripts/Old.xml"), "<Old/>");
    ModInfo mod;
    EXPECT_TRUE(loadModFile((game.folders.mods() + "Rally").toStdString(), mod).active);
    EXPECT_EQ(mod.modName, "Rally");

    // The list file names the item, its folder and its title, escaped.
    QDomDocument list;
    ASSERT_TRUE(list.setContent(readText(game.folders.settings() + "WorkshopItems.xml")));
    QDomElement item = list.documentElement().firstChildElement("Item");
    EXPECT_EQ(item.text(), QString::number(id));
    EXPECT_EQ(item.attribute("path"), "../media/Mods/Rally/");
    EXPECT_EQ(item.attribute("name"), "Rally & Co");
    EXPECT_EQ(item.attribute("time"), "1700000100");

    // Up to date: a run says nothing.
    boxes.boxes.clear();
    run();
    EXPECT_TRUE(boxes.boxes.empty());

    // An update replaces the installed folder whole.
    QFile::remove(author("rally/Scripts/Old.xml"));
    writeText(author("rally/Scripts/New.xml"), "<New/>");
    stamp = 1700000200;
    now = 1700000300;
    workshop::ItemUpdate up;
    up.contentFolder = author("rally");
    ASSERT_EQ(shop->publish(id, up), workshop::kResultOk);
    auto items = run();
    EXPECT_EQ(items[id].time, 1700000300u);
    EXPECT_FALSE(QFileInfo::exists(game.folders.mods() + "Rally/Scripts/Old.xml"));
    EXPECT_EQ(readText(game.folders.mods() + "Rally/Scripts/New.xml"), "<New/>");

    // An update whose copy stops part-way (a full disk) is told, not recorded, and the
    // installed version stays whole.
    writeText(author("rally/Scripts/New.xml"), "<Newer/>");
    writeText(author("rally/Big.xml"), QByteArray(8000, 'x'));
    stamp = 1700000400;
    now = 1700000500;
    ASSERT_EQ(shop->publish(id, up), workshop::kResultOk);
    boxes.boxes.clear();
    {
        FileSizeLimit full(4000);
        items = run();
    }
    EXPECT_EQ(items[id].time, 1700000300u);
    ASSERT_EQ(boxes.titles(), (QStringList{"Steamworkshop Items Update", "Error", "Item Installation Complete"}));
    EXPECT_TRUE(boxes.boxes[1].text.startsWith("Rally & Co was not installed: ")) << boxes.boxes[1].text.toStdString();
    EXPECT_EQ(readText(game.folders.mods() + "Rally/Scripts/New.xml"), "<New/>");
    EXPECT_FALSE(QFileInfo::exists(game.folders.mods() + "Rally/Big.xml"));
    EXPECT_EQ(modFolders(), QStringList{"Rally"});
    QFile::remove(author("rally/Big.xml"));

    // Unsubscribed: No keeps it and asks again next time; Yes deletes it.
    ASSERT_TRUE(shop->unsubscribe(id));
    boxes.boxes.clear();
    boxes.answers = {QMessageBox::No};
    EXPECT_EQ(run().count(id), 1u);
    EXPECT_EQ(boxes.titles(), QStringList{"Should We Delete This Item?"});
    EXPECT_TRUE(boxes.boxes[0].text.contains("workshop Item Rally & Co."));
    EXPECT_TRUE(QFileInfo::exists(game.folders.mods() + "Rally/ModFile.xml"));
    // A link the player put inside is removed, never followed.
    writeText(tmp.path() + "/private/keep.txt", "mine");
    QFile::link(tmp.path() + "/private", game.folders.mods() + "Rally/Linked");
    boxes.answers = {QMessageBox::Yes};
    EXPECT_EQ(run().count(id), 0u);
    EXPECT_FALSE(QFileInfo::exists(game.folders.mods() + "Rally"));
    EXPECT_EQ(readText(tmp.path() + "/private/keep.txt"), "mine");
    EXPECT_TRUE(QFileInfo::exists(game.folders.mods()));
}

TEST_F(WorkshopSyncTest, HostileOrClashingNamesAreRefusedAndNothingLandsOutsideTheModsFolder) {
    writeText(game.folders.mods() + "Mine/ModFile.xml", "mine");
    const QStringList names = {"../../Veltrano/Settings", "a/b", "..", "Default", ".hidden", "CON", "bad|name",
                               "/tmp/abs", "Mine", "Twin", "Twin"};
    int n = 0;
    for (const QString& name : names) {
        const QString folder = QString("item%1").arg(n++);
        writeText(author(folder + "/ModFile.xml"), modFile(name));
        writeText(author(folder + "/payload.txt"), "payload");
        publish(folder, "mod", "Item " + name);
    }
    auto items = run();
    // Only the first "Twin" is installed; the player's own "Mine" is untouched.
    EXPECT_EQ(modFolders(), (QStringList{"Mine", "Twin"}));
    EXPECT_EQ(readText(game.folders.mods() + "Mine/ModFile.xml"), "mine");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.begin()->second.path, "media/Mods/Twin/");
    int refused = 0;
    for (const ShownBox& b : boxes.boxes)
        if (b.title == "Error" && b.text.contains("was not installed")) ++refused;
    EXPECT_EQ(refused, names.size() - 1);
    EXPECT_FALSE(QFileInfo::exists(game.folders.settings() + "payload.txt"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/abs"));
    EXPECT_FALSE(QFileInfo::exists(game.path("media/a")));
}

TEST_F(WorkshopSyncTest, CombinedItemInstallsEachPartUnderItsOwnName) {
    writeText(author("both/CarsPart/ModFile.xml"), modFile("Cars"));
    writeText(author("both/IslesPart/MapFileForGame.xml"), "<MapInfo><MapName>Isles</MapName></MapInfo>");
    writeText(author("both/IslesPart/Sub/.hidden/skip.txt"), "x");
    writeText(author("both/IslesPart/.dotfile"), "x");
    writeText(author("both/Other/readme.txt"), "x");
    writeText(author("both/loose.txt"), "x");
    const ItemId id = publish("both", "both", "Cars and Isles");
    // Links in a downloaded item are not copied: they could reach the player's files.
    writeText(tmp.path() + "/private/secret.txt", "secret");
    const QString content = shop->itemFolder(id) + "/Content/CarsPart/";
    QFile::link(tmp.path() + "/private/secret.txt", content + "secret.txt");
    QFile::link(tmp.path() + "/private", content + "private");
    // A game without a maps folder yet gets one, rather than an item recorded as installed
    // with nothing copied, which no later run would install again.
    ASSERT_TRUE(QDir(game.folders.maps()).removeRecursively());
    auto items = run();
    EXPECT_FALSE(QFileInfo(game.folders.mods() + "Cars/secret.txt").isSymLink() ||
                 QFileInfo::exists(game.folders.mods() + "Cars/secret.txt"));
    EXPECT_FALSE(QFileInfo(game.folders.mods() + "Cars/private").isSymLink() ||
                 QFileInfo::exists(game.folders.mods() + "Cars/private"));
    ASSERT_EQ(items.count(id), 1u);
    EXPECT_EQ(items[id].isBoth, 1);
    EXPECT_EQ(items[id].children, (QStringList{"media/Mods/Cars/", "media/Maps/Isles/"}));
    EXPECT_TRUE(QFileInfo::exists(game.folders.maps() + "Isles/.dotfile"));
    EXPECT_FALSE(QFileInfo::exists(game.folders.maps() + "Isles/Sub/.hidden"));
    EXPECT_FALSE(QFileInfo::exists(game.folders.mods() + "loose.txt"));

    // Read back from the file as written.
    SteamWorkshopLoader reader(&ui, *shop, game.folders, options());
    reader.readInstalledItems();
    EXPECT_EQ(reader.installedItems[id].children, items[id].children);
}

// An update is the item's whole new version: a mod it renames leaves no folder of the old name,
// and a part a combined item no longer holds goes, rather than staying behind unlisted, still
// offered by the game and never removed with its item.
TEST_F(WorkshopSyncTest, AnUpdateLeavesNoFolderItsItemNoLongerHas) {
    writeText(author("rally/ModFile.xml"), modFile("Rally"));
    const ItemId single = publish("rally", "mod", "Rally");
    writeText(author("both/CarsPart/ModFile.xml"), modFile("Cars"));
    writeText(author("both/IslesPart/MapFileForGame.xml"), "<MapInfo><MapName>Isles</MapName></MapInfo>");
    const ItemId both = publish("both", "both", "Cars and Isles");
    run();
    ASSERT_EQ(modFolders(), (QStringList{"Cars", "Rally"}));
    ASSERT_TRUE(QFileInfo::exists(game.folders.maps() + "Isles/MapFileForGame.xml"));

    writeText(author("rally/ModFile.xml"), modFile("Rally Two"));
    ASSERT_TRUE(QDir(author("both/IslesPart")).removeRecursively());
    stamp = 1700000200;
    now = 1700000300;
    workshop::ItemUpdate up;
    up.contentFolder = author("rally");
    ASSERT_EQ(shop->publish(single, up), workshop::kResultOk);
    up.contentFolder = author("both");
    ASSERT_EQ(shop->publish(both, up), workshop::kResultOk);
    auto items = run();
    EXPECT_EQ(modFolders(), (QStringList{"Cars", "Rally Two"}));
    EXPECT_FALSE(QFileInfo::exists(game.folders.maps() + "Isles"));
    EXPECT_EQ(items[single].path, "media/Mods/Rally Two/");
    EXPECT_EQ(items[both].children, QStringList{"media/Mods/Cars/"});

    // The single mod becomes a combined item: its folder goes with the change.
    writeText(author("rally3/RallyPart/ModFile.xml"), modFile("Rally Three"));
    stamp = 1700000400;
    now = 1700000500;
    up.contentFolder = author("rally3");
    up.metadata = "both";
    ASSERT_EQ(shop->publish(single, up), workshop::kResultOk);
    items = run();
    EXPECT_EQ(modFolders(), (QStringList{"Cars", "Rally Three"}));
    EXPECT_EQ(items[single].isBoth, 1);
    EXPECT_EQ(items[single].children, QStringList{"media/Mods/Rally Three/"});
}

// A combined item's update that does not install whole (a part's copy cut short by a full
// disk, a part refused) keeps every folder of the installed version, still listed, and its
// earlier time, so the next run tries the update again.
TEST_F(WorkshopSyncTest, ACombinedUpdateThatFailsKeepsTheInstalledPartsAndIsTriedAgain) {
    writeText(author("both/CarsPart/ModFile.xml"), modFile("Cars"));
    writeText(author("both/CarsPart/Scripts/Old.xml"), "<Old/>");
    writeText(author("both/IslesPart/MapFileForGame.xml"), "<MapInfo><MapName>Isles</MapName></MapInfo>");
    const ItemId id = publish("both", "both", "Cars and Isles");
    ASSERT_EQ(run()[id].time, 1700000100u);
    const QStringList both = {"media/Mods/Cars/", "media/Maps/Isles/"};
    auto sorted = [](QStringList folders) {
        folders.sort();
        return folders;
    };
    workshop::ItemUpdate up;
    up.contentFolder = author("both");
    auto publishAt = [&](qint64 at) {
        stamp = at;
        now = at + 100;
        ASSERT_EQ(shop->publish(id, up), workshop::kResultOk);
        boxes.boxes.clear();
    };
    auto refusals = [&] {
        int n = 0;
        for (const ShownBox& b : boxes.boxes)
            if (b.title == "Error" && b.text.startsWith("Cars and Isles was not installed: ")) ++n;
        return n;
    };

    // The Cars part grows beyond what the disk holds; the Isles part installs.
    writeText(author("both/CarsPart/Big.xml"), QByteArray(8000, 'x'));
    writeText(author("both/IslesPart/New.xml"), "<New/>");
    publishAt(1700000200);
    std::map<ItemId, InstalledWorkshopItem> items;
    {
        FileSizeLimit full(4000);
        items = run();
    }
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(readText(game.folders.mods() + "Cars/Scripts/Old.xml"), "<Old/>");
    EXPECT_FALSE(QFileInfo::exists(game.folders.mods() + "Cars/Big.xml"));
    EXPECT_EQ(readText(game.folders.maps() + "Isles/New.xml"), "<New/>");
    EXPECT_EQ(sorted(items[id].children), sorted(both));
    EXPECT_EQ(items[id].time, 1700000100u);

    // The next run installs the update whole.
    now = 1700000400;
    boxes.boxes.clear();
    items = run();
    EXPECT_EQ(boxes.titles(), (QStringList{"Steamworkshop Items Update", "Item Installation Complete"}));
    EXPECT_EQ(QFileInfo(game.folders.mods() + "Cars/Big.xml").size(), 8000);
    EXPECT_EQ(items[id].children, both);
    EXPECT_EQ(items[id].time, 1700000400u);

    // A part renamed to a folder the player holds is refused: Cars stays, listed.
    writeText(game.folders.mods() + "Mine/ModFile.xml", "mine");
    writeText(author("both/CarsPart/ModFile.xml"), modFile("Mine"));
    publishAt(1700000500);
    items = run();
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(QFileInfo(game.folders.mods() + "Cars/Big.xml").size(), 8000);
    EXPECT_EQ(readText(game.folders.mods() + "Mine/ModFile.xml"), "mine");
    EXPECT_EQ(sorted(items[id].children), sorted(both));
    EXPECT_EQ(items[id].time, 1700000400u);
}

// A part whose own description file names nothing usable is passed over (with the reader's
// box, if it has one), and the item is recorded as installed: trying again at every start
// would only show the same box again until the author publishes anew. The earlier version's
// folders stay, listed: the part passed over may be the one that held them.
TEST_F(WorkshopSyncTest, ACombinedItemWithAnUnusablePartIsRecordedAndNotTriedAgain) {
    struct Row {
        const char* what;
        QByteArray mapFile;
        QStringList boxes;
    };
    const QStringList told = {"Steamworkshop Items Update", "Error", "Item Installation Complete"};
    const QStringList silent = {"Steamworkshop Items Update", "Item Installation Complete"};
    const std::vector<Row> rows = {
        {"not well-formed", "<MapInfo><MapName>Isles</MapName>", told},
        {"no root element", "<Map><MapName>Isles</MapName></Map>", told},
        {"no name", "<MapInfo></MapInfo>", silent},
        {"an empty name", "<MapInfo><MapName></MapName></MapInfo>", silent},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString item = QString("both%1").arg(n);
        const QString cars = QString("Cars%1").arg(n);
        const QString isles = QString("Isles%1").arg(n);
        ++n;
        writeText(author(item + "/CarsPart/ModFile.xml"), modFile(cars));
        writeText(author(item + "/IslesPart/MapFileForGame.xml"), row.mapFile);
        stamp = 1700000000;
        now = 1700000100;
        const ItemId id = publish(item, "both", "Cars and Isles");
        boxes.boxes.clear();
        auto items = run();
        EXPECT_EQ(boxes.titles(), row.boxes);
        EXPECT_EQ(items[id].children, QStringList{"media/Mods/" + cars + "/"});
        EXPECT_EQ(items[id].time, 1700000100u);
        boxes.boxes.clear();
        run();
        EXPECT_TRUE(boxes.boxes.empty());

        // An update whose map part became unusable keeps the installed map, listed.
        writeText(author(item + "/IslesPart/MapFileForGame.xml"),
                  "<MapInfo><MapName>" + isles.toUtf8() + "</MapName></MapInfo>");
        workshop::ItemUpdate up;
        up.contentFolder = author(item);
        stamp = 1700000200;
        now = 1700000300;
        ASSERT_EQ(shop->publish(id, up), workshop::kResultOk);
        items = run();
        ASSERT_EQ(items[id].children.size(), 2);
        writeText(author(item + "/IslesPart/MapFileForGame.xml"), row.mapFile);
        stamp = 1700000400;
        now = 1700000500;
        ASSERT_EQ(shop->publish(id, up), workshop::kResultOk);
        boxes.boxes.clear();
        items = run();
        EXPECT_EQ(boxes.titles(), row.boxes);
        EXPECT_EQ(items[id].children, (QStringList{"media/Mods/" + cars + "/", "media/Maps/" + isles + "/"}));
        EXPECT_EQ(items[id].time, 1700000500u);
        EXPECT_TRUE(QFileInfo::exists(game.folders.maps() + isles + "/MapFileForGame.xml"));
        boxes.boxes.clear();
        run();
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(WorkshopSyncTest, AnEditedOrDamagedListCannotDeleteOutsideTheItemsFolders) {
    // An edited list names folders outside the mods and maps folders.
    writeText(game.folders.settings() + "WorkshopItems.xml",
              "<WorkshopItems><Item time=\"1\" path=\"media/Mods/../../Veltrano/\" name=\"a\">5</Item>"
              "<Both time=\"1\" path=\"\" name=\"b\" item=\"6\"><Child>../</Child><Child>media/Maps/</Child></Both>"
              "</WorkshopItems>");
    boxes.answers = {QMessageBox::Yes, QMessageBox::Yes};
    EXPECT_TRUE(run().empty());
    EXPECT_TRUE(QFileInfo::exists(game.folders.settings() + "VideoConfig.xml"));
    EXPECT_TRUE(QFileInfo::exists(game.folders.maps()));

    // A damaged list is told and replaced by the run's own.
    const QString listFile = game.folders.settings() + "WorkshopItems.xml";
    writeText(listFile, "<WorkshopItems><Item");
    boxes.boxes.clear();
    run();
    EXPECT_EQ(boxes.titles(), QStringList{"Error"});
    QDomDocument list;
    EXPECT_TRUE(list.setContent(readText(listFile)));

    // A write that stops part-way (a full disk) is told and leaves the old list whole.
    writeText(listFile, "<WorkshopItems><Item time=\"1\" path=\"../media/Mods/Gone/\" name=\"g\">7</Item></WorkshopItems>");
    const QByteArray old = readText(listFile);
    boxes.boxes.clear();
    boxes.answers = {QMessageBox::No};
    {
        FileSizeLimit full(16);
        run();
    }
    EXPECT_EQ(boxes.titles(), (QStringList{"Should We Delete This Item?", "Error"}));
    EXPECT_TRUE(boxes.boxes.back().text.startsWith("Can not write to " + listFile + "\n"));
    EXPECT_EQ(readText(listFile), old);
}

// A workshop whose answers never come.
class SilentWorkshop : public FolderWorkshop {
public:
    using FolderWorkshop::FolderWorkshop;
    void requestDetails(ItemId, std::function<void(const workshop::ItemDetails&)>) override {}
};

TEST_F(WorkshopSyncTest, NoWorkshopTouchesNothingAndASilentOneTimesOut) {
    workshop::OfflineWorkshop offline;
    { SteamWorkshopLoader loader(&ui, offline, game.folders, options()); }
    EXPECT_FALSE(QFileInfo::exists(game.folders.settings() + "WorkshopItems.xml"));
    EXPECT_TRUE(boxes.boxes.empty());

    writeText(author("rally/ModFile.xml"), modFile("Rally"));
    publish("rally", "mod", "Rally");
    SilentWorkshop silent(shop->folder());
    { SteamWorkshopLoader loader(&ui, silent, game.folders, options()); }
    EXPECT_EQ(boxes.titles(), (QStringList{"Steamworkshop Items Update", "Error", "Item Installation Complete"}));
    EXPECT_EQ(boxes.boxes[1].text, "Connection to Steam Timed Out");
    EXPECT_EQ(slept, std::vector<unsigned>(120, 1000));
    EXPECT_FALSE(QFileInfo::exists(game.folders.mods() + "Rally"));
}

// The window's bar counts the run from empty, whatever the form's build left in it.
TEST_F(WorkshopSyncTest, TheWindowsBarCountsTheRunFromEmpty) {
    writeText(author("rally/ModFile.xml"), modFile("Rally"));
    publish("rally", "mod", "Rally");
    MainWindow main(game.folders, shop.get(), QSize(1920, 1040));
    main.setWorkshopOptions(options());
    QTRY_VERIFY(main.form()->MainSave_Button->isEnabled());
    EXPECT_EQ(main.form()->ProgressBar->maximum(), 1);
    EXPECT_EQ(main.form()->ProgressBar->value(), 1);
    EXPECT_TRUE(QFileInfo::exists(game.folders.mods() + "Rally/ModFile.xml"));
}

}  // namespace
