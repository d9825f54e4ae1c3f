/*
 * Drives the folder backend along both its paths: the direct calls such as create(), publish() and
 * subscribe(), which answer at once, and the requests whose answers wait for runCallbacks(). Each
 * test starts from its own temporary root with an empty workshop, a small author folder and a
 * clock the test controls, so stamps are compared with exact numbers. The last test also covers
 * the folder setting and openWorkshop().
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "workshop/FolderWorkshop.h"

using namespace workshop;

namespace {

// A failed ASSERT_TRUE returns from this helper alone, which is why it must return void; the test
// is marked failed but its caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so comparing the result with non-empty text also
// proves that the file exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FolderWorkshopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QDir().mkpath(root() + "/workshop");
        shop = std::make_unique<FolderWorkshop>(root() + "/workshop");
        // The clock reads the member at each call, so the time stands still unless a test changes
        // it.
        shop->setClock([this] { return now; });
        // The author's mod folder: a file, a nested one, a hidden file and a link
        // that points out of the folder.
        writeFile(author("ModFile.xml"), "<ModFile><ModName>Rally</ModName></ModFile>");
        writeFile(author("Scripts/Deep/Cars.xml"), "<Cars/>");
        writeFile(author(".notes"), "n");
        writeFile(root() + "/private.txt", "secret");
        QFile::link(root() + "/private.txt", author("link.txt"));
    }
    QString root() const { return tmp.path(); }
    // Without a name this is the author folder itself, with a slash at its end.
    QString author(const QString& name = {}) const { return root() + "/author/" + name; }

    // Declared before shop and so destroyed after it: the folder outlives the workshop that works
    // in it.
    QTemporaryDir tmp;
    std::unique_ptr<FolderWorkshop> shop;
    qint64 now = 1700000000;
};

TEST_F(FolderWorkshopTest, PublishedItemIsInstalledForItsSubscriberWithItsDetails) {
    CreateResult created = shop->create();
    ASSERT_EQ(created.result, kResultOk);
    EXPECT_EQ(shop->create().id, created.id + 1);  // ids are never reused

    ItemUpdate up;
    // The characters special to markup must come back unchanged in the details below.
    up.title = "Rally & <Co>";
    up.metadata = "mod";
    up.contentFolder = author();
    up.tags = QStringList{"Mod", "Cars"};
    QString error;
    ASSERT_EQ(shop->publish(created.id, up, &error), kResultOk) << error.toStdString();

    // Not subscribed yet: nothing installed, state 0.
    InstallInfo info;
    EXPECT_EQ(shop->itemState(created.id), 0u);
    EXPECT_FALSE(shop->installInfo(created.id, info));

    ASSERT_TRUE(shop->subscribe(created.id));
    EXPECT_EQ(shop->subscribedItems(), QVector<ItemId>{created.id});
    // Compared whole, not bit by bit: 1 | 4 = 5, so a stray update or download flag would fail
    // here too.
    EXPECT_EQ(shop->itemState(created.id), unsigned(kStateSubscribed | kStateInstalled));
    ASSERT_TRUE(shop->installInfo(created.id, info));
    EXPECT_EQ(info.timeStamp, 1700000000u);
    EXPECT_EQ(readFile(info.folder + "/Scripts/Deep/Cars.xml"), "<Cars/>");
    // A directory listing that leaves out hidden files would lose this one.
    EXPECT_EQ(readFile(info.folder + "/.notes"), "n");
    // exists() follows a link and is false when its target is gone, so isSymLink() is asked as
    // well to catch a copied link that leads nowhere.
    EXPECT_FALSE(QFileInfo(info.folder + "/link.txt").exists() || QFileInfo(info.folder + "/link.txt").isSymLink());

    // The details come only through runCallbacks, as a client's answer would.
    ItemDetails got;
    // The callback writes to got by reference, so got has to live until runCallbacks() has run.
    shop->requestDetails(created.id, [&](const ItemDetails& d) { got = d; });
    EXPECT_FALSE(got.found);
    shop->runCallbacks();
    EXPECT_TRUE(got.found);
    EXPECT_EQ(got.title, "Rally & <Co>");
    EXPECT_TRUE(got.hasMetadata);
    EXPECT_EQ(got.metadata, "mod");
    EXPECT_EQ(got.tags, (QStringList{"Mod", "Cars"}));

    ASSERT_TRUE(shop->unsubscribe(created.id));
    EXPECT_EQ(shop->itemState(created.id), 0u);
}

TEST_F(FolderWorkshopTest, UpdateReplacesTheContentWholeAndMovesTheStampOn) {
    ItemId id = shop->create().id;
    ItemUpdate up;
    up.title = "Rally";
    up.metadata = "mod";
    up.contentFolder = author();
    ASSERT_EQ(shop->publish(id, up), kResultOk);
    ASSERT_TRUE(shop->subscribe(id));

    // The author drops a file and changes another; the same second still counts as later.
    QFile::remove(author("Scripts/Deep/Cars.xml"));
    writeFile(author("ModFile.xml"), "<ModFile><ModName>Rally2</ModName></ModFile>");
    ItemUpdate second;
    // Title, metadata and tags stay empty here, so this upload changes the content alone.
    second.contentFolder = author();
    ASSERT_EQ(shop->publish(id, second), kResultOk);
    InstallInfo info;
    ASSERT_TRUE(shop->installInfo(id, info));
    // The clock still says 1700000000, the first upload's stamp, so the second one is given
    // 1700000000 + 1.
    EXPECT_EQ(info.timeStamp, 1700000001u);
    // A copy laid over the old content would leave the dropped file in place.
    EXPECT_FALSE(QFileInfo::exists(info.folder + "/Scripts/Deep/Cars.xml"));
    EXPECT_EQ(readFile(info.folder + "/ModFile.xml"), "<ModFile><ModName>Rally2</ModName></ModFile>");
    EXPECT_EQ(shop->details(id).title, "Rally");  // an empty title keeps the stored one

    // A failed upload leaves the published version as it was.
    ItemUpdate broken;
    broken.contentFolder = root() + "/missing";
    EXPECT_EQ(shop->publish(id, broken), kResultInvalidParam);
    // info.folder was fetched before the failed upload; the same path must still hold the second
    // version.
    EXPECT_EQ(readFile(info.folder + "/ModFile.xml"), "<ModFile><ModName>Rally2</ModName></ModFile>");
}

TEST_F(FolderWorkshopTest, UploaderPathAnswersThroughCallbacks) {
    // As an uploader drives it: create, then submit, each answer arriving on a later poll.
    CreateResult created;
    shop->createItem([&](const CreateResult& r) { created = r; });
    // kResultFail is the default of CreateResult, so this shows that the callback has not run yet.
    EXPECT_EQ(created.result, kResultFail);
    shop->runCallbacks();
    ASSERT_EQ(created.result, kResultOk);
    EXPECT_FALSE(created.needsLegalAgreement);

    writeFile(author("preview.png"), "png");
    ItemUpdate up;
    up.title = "Rally";
    up.metadata = "both";
    up.contentFolder = author();
    up.previewFile = author("preview.png");
    // 0 is none of the result codes, so kResultOk below can only have come from the callback.
    int result = 0;
    shop->submitItemUpdate(created.id, up, [&](int r) { result = r; });
    shop->runCallbacks();
    EXPECT_EQ(result, kResultOk);
    EXPECT_EQ(shop->updateProgress().status, 5);
    // The upload named preview.png; the item keeps it as Preview.png in its own folder.
    EXPECT_EQ(readFile(shop->itemFolder(created.id) + "/Preview.png"), "png");
    EXPECT_EQ(shop->details(created.id).metadata, "both");
}

TEST_F(FolderWorkshopTest, UnknownItemsAndMissingFoldersAreRefused) {
    EXPECT_FALSE(shop->subscribe(42));
    EXPECT_EQ(shop->publish(42, ItemUpdate{}), kResultFileNotFound);
    EXPECT_FALSE(shop->details(42).found);

    // Building a workshop over a missing folder is allowed; available() and create() are what
    // report it.
    FolderWorkshop nowhere(root() + "/no-such-folder");
    EXPECT_FALSE(nowhere.available());
    EXPECT_EQ(nowhere.create().result, kResultFail);

    // The folder is a setting of the tools, kept in the user's settings folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root() + "/config");
    EXPECT_TRUE(workshopFolderSetting().isEmpty());
    setWorkshopFolderSetting(root() + "/workshop");
    EXPECT_EQ(workshopFolderSetting(), root() + "/workshop");
    // QSettings makes the organisation a folder and the application the file name; the setter's
    // local object has written the file by the time it is destroyed.
    EXPECT_TRUE(QFileInfo::exists(root() + "/config/Veltrano/Tools.ini"));

    auto offline = openWorkshop(QString());
    EXPECT_FALSE(offline->available());
    EXPECT_TRUE(offline->subscribedItems().isEmpty());
    EXPECT_TRUE(openWorkshop(root() + "/workshop")->available());
}

}  // namespace
