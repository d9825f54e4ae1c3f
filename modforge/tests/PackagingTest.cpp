// Mod packaging on the offscreen platform: the mod file, the mod check and export, the
// premade vehicle list and the workshop uploader, checked against the game's own mod
// reader and the settings editor that installs what was uploaded.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <limits>
#include <vector>

#include "MainWindow.h"
#include "MainWindowForm.h"
#include "QtTestSupport.h"
#include "core/MapList.h"
#include "model/ModProject.h"
#include "model/PremadeList.h"
#include "model/WorkshopManifest.h"
#include "ui/Dialogs.h"
#include "ui/ModEditor.h"
#include "ui/PreMadeVehicleEditor.h"
#include "ui/SteamWorksUploader.h"
#include "workshop/FolderWorkshop.h"

namespace {

// The macro has to expand to a string literal, because QStringLiteral builds the string at compile
// time.
const QString kMedia = QStringLiteral(VT_CONTENT_MEDIA);
QString script(const char* name) { return kMedia + "/Scripts/" + QLatin1String(name); }

// Answers file dialogs from a queue and keeps every message shown.
struct ScriptedDialogs : Dialogs {
    // Answers are handed out front to back in the order the editor opens its dialogs. One that is
    // not used stays in the queue and goes to the next dialog, so a test queues exactly what the
    // next click will ask for. An empty queue gives an empty string, which stands for a cancelled
    // dialog.
    QStringList answers, messages;
    bool yes = true;
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
    QString openFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString saveFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString folder(QWidget*, const QString&) override { return next(); }
    void critical(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void information(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void warning(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    bool ask(QWidget*, const QString& t, const QString& s) override {
        // The question is recorded before it is answered, so questions count in messages just as
        // information boxes do. This matters where a test compares the number of messages.
        messages << t + ": " + s;
        return yes;
    }
    QVector<Agreement> agreements;  // answers of the terms box, Disagree when none is left
    QStringList opened;
    // Only the text is kept here, without a title in front. The answers are taken in order, so
    // {ReadTerms, Agree} models someone who opens the terms first and is then asked again.
    Agreement agreement(const QString& s) override {
        messages << s;
        return agreements.isEmpty() ? Agreement::Disagree : agreements.takeFirst();
    }
    // The address is only written down, so no browser starts and a test can count how often the
    // terms were opened.
    void openUrl(const QUrl& url) override { opened << url.toString(); }
};

// A running workshop whose answers the test sets.
struct ScriptedShop : workshop::OfflineWorkshop {
    workshop::CreateResult created;
    int submitted = workshop::kResultOk;
    workshop::UpdateProgress progress;
    // Answers wait here until runCallbacks, as a real workshop answers some time after the call.
    // This lets a test look at the page between the request and the answer.
    std::vector<std::function<void()>> pending;
    bool available() const override { return true; }
    // Each answer is the one set when the call was made, so two calls can be told apart.
    void createItem(std::function<void(const workshop::CreateResult&)> done) override {
        pending.push_back([r = created, done] { done(r); });
    }
    // The item id and the update are ignored, so this shop shows how the uploader reacts to a
    // result code. What is actually sent is covered by the tests that use a FolderWorkshop.
    void submitItemUpdate(workshop::ItemId, const workshop::ItemUpdate&, std::function<void(int)> done) override {
        pending.push_back([r = submitted, done] { done(r); });
    }
    workshop::UpdateProgress updateProgress() const override { return progress; }
    void runCallbacks() override {
        // The queue is moved out before any answer runs. An answer that makes a new workshop call
        // then adds to the fresh queue and is answered in the next round, instead of growing the
        // vector that is being looped over.
        auto ready = std::move(pending);
        pending.clear();
        for (auto& call : ready) call();
    }
};

// Each test gets its own fixture object, and with it an empty temporary folder, an empty answer
// queue and no recorded messages. Names passed to path() therefore can not clash between tests.
class Packaging : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is constructed, so this comes
        // before a test body creates an editor.
        ensureApplication();
        Dialogs::use(&dialogs);
    }
    // The dialogs object is a member of the fixture and dies with it, so the global pointer has to
    // be taken back before that happens.
    void TearDown() override { Dialogs::use(nullptr); }
    QString path(const QString& name) const { return temp.filePath(name); }
    template <class T>
    static T* child(QWidget* w, const char* name) {
        // The search is by type as well as by name, so a widget of the right name but another
        // class counts as missing. The name is printed to tell which of a test's many lookups
        // failed.
        T* found = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The button's own click() works although these editors are never shown, which a simulated
    // mouse press would not do reliably. A disabled button ignores it.
    static void click(QWidget* w, const char* name) { child<QAbstractButton>(w, name)->click(); }
    // Picks a file with the picker button: the dialog answers path.
    void pick(QWidget* w, const char* button, const QString& answer) {
        // The answer has to be queued first, because the dialog is opened and answered while the
        // click is still running.
        dialogs.answers << answer;
        click(w, button);
    }
    // A project full of values that are easy to lose on the way through a file: "&" and "<" in
    // texts, a line break, a row that is on without a path, a row that is off, a map listed twice
    // and an AI entry with a negative number.
    static ModProject sample() {
        ModProject p;
        p.modName = "Rally";
        p.author = "Ada & Bo";
        p.comments = "two\nlines <b>";
        p.files[kModComponents] = {true, "/src/Components.xml"};
        p.files[kModReviews] = {false, ""};
        p.files[kModMusic] = {true, ""};
        p.musicFolderPath = "/src/music";
        p.supportedMaps = QStringList{"Europe", "Isles", "Europe"};
        // As numbers these would sort -1, 2, 10, but as text "10" comes before "2", so the set
        // shows which order the keys follow. The entry with number 2 also has an empty
        // description.
        for (int n : {2, 10, -1}) {
            AIModFileEntry a{"AI.xml", "/src/AI.xml", "Europe", n, n == 2 ? "" : "rivals"};
            p.aiModFiles.insert(aiModKey(a), a);
        }
        CityModFileEntry c{"Cities.xml", "/src/Cities.xml", "Isles", 1950};
        p.cityModFiles.insert(cityModKey(c), c);
        TurnEventsModFileEntry t{"Turns.xml", "/src/Turns.xml", "Europe"};
        // The map alone is the key, so a project holds one turn events file for each map.
        p.turnEventsModFiles.insert(t.map, t);
        return p;
    }

    ScriptedDialogs dialogs;
    QTemporaryDir temp;
};

// Compares what a mod file is expected to carry, so that a project can be checked after a round
// trip or after a refused operation. City and turn event entries are compared by their keys, while
// AI entries are also compared by description and path.
bool sameProject(const ModProject& a, const ModProject& b) {
    if (a.modName != b.modName || a.author != b.author || a.comments != b.comments ||
        a.musicFolderPath != b.musicFolderPath || a.premadesFolderPath != b.premadesFolderPath ||
        a.supportedMaps != b.supportedMaps || a.aiModFiles.keys() != b.aiModFiles.keys() ||
        a.cityModFiles.keys() != b.cityModFiles.keys() || a.turnEventsModFiles.keys() != b.turnEventsModFiles.keys())
        return false;
    // The path counts only for rows that are switched on. A row that is off is written as a bare
    // element such as <Reviews Override="0"/>, so there is no path to come back.
    for (int row = 0; row < kModFileRows; ++row)
        if (a.files[row].on != b.files[row].on || (a.files[row].on && a.files[row].path != b.files[row].path))
            return false;
    for (const QString& k : a.aiModFiles.keys())
        if (a.aiModFiles[k].description != b.aiModFiles[k].description ||
            a.aiModFiles[k].filePath != b.aiModFiles[k].filePath)
            return false;
    return true;
}

// Goes from the writer and reader functions to the editor built on them: first the text that is
// written, then the values that are read, then the failures, and last what the form's labels say.
TEST_F(Packaging, ModFileRoundTripsInKeyOrderAndAFailedReadChangesNothing) {
    const ModProject p = sample();
    const QByteArray bytes = writeModFile(p);
    // AI keys are ordered as text: -1, 10, 2.
    EXPECT_LT(bytes.indexOf("AINumber=\"-1\""), bytes.indexOf("AINumber=\"10\""));
    EXPECT_LT(bytes.indexOf("AINumber=\"10\""), bytes.indexOf("AINumber=\"2\""));
    // A row that is off becomes an empty element without a file name, while a row that is on keeps
    // its FileName attribute even when no file was chosen. The reader can thus tell "off" from "on
    // but empty".
    EXPECT_TRUE(bytes.contains("<Reviews Override=\"0\"/>"));
    EXPECT_TRUE(bytes.contains("<MusicFile Override=\"1\" FileName=\"\"></MusicFile>"));
    EXPECT_TRUE(bytes.contains("<VLModVersion>12200</VLModVersion>"));
    EXPECT_TRUE(saveWholeFile(path("mod.xml"), bytes, nullptr));
    ModProject back;
    FileProblem problem;
    ASSERT_TRUE(readModFile(path("mod.xml"), back, problem));
    EXPECT_TRUE(sameProject(p, back));

    // Override values: non-zero numbers switch on, anything else off.
    QByteArray overrides = "<ModFile>";
    // The arrays of values, elements, expected states and rows are parallel: index i joins one
    // Override text with the element that carries it and the row it must set. "-1" on Reviews has
    // to switch kModReviews on, and "yes" on RacingSeries has to leave its row off.
    const char* const values[] = {"1", "2", "-1", "0", "", "yes"};
    const char* const elements[] = {"NameList", "Newspaper", "Reviews", "Components", "ComponentsPop", "RacingSeries"};
    for (int i = 0; i < 6; ++i)
        overrides += QByteArray("<") + elements[i] + " Override=\"" + values[i] + "\">x</" + elements[i] + ">";
    // Two turn files share the map "M", and the city file has no year attribute. The checks below
    // expect one turn entry and the year 0.
    overrides += "<TurnEventsModFiles><TurnFile FileName=\"a\" Map=\"M\"/><TurnFile FileName=\"b\" Map=\"M\"/>"
                 "</TurnEventsModFiles><CityModFiles><CityFile FileName=\"c\" Map=\"M\"/></CityModFiles></ModFile>";
    ASSERT_TRUE(saveWholeFile(path("overrides.xml"), overrides, nullptr));
    // The same object that received the first file is read into again, so the checks also show
    // that nothing of the earlier project's turn events is left beside "M".
    ASSERT_TRUE(readModFile(path("overrides.xml"), back, problem));
    const bool expected[] = {true, true, true, false, false, false};
    const int rows[] = {kModNameList, kModNewspaper, kModReviews, kModComponents, kModComponentsPop, kModRacingSeries};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(back.files[rows[i]].on, expected[i]) << values[i];
    ASSERT_EQ(back.turnEventsModFiles.size(), 1);
    EXPECT_EQ(back.turnEventsModFiles["M"].fileName, "b");  // the later one wins
    EXPECT_EQ(back.cityModFiles.first().year, 0);

    // Failed reads, each with its own box, leave what the editor holds.
    ModEditor editor(EditorPages{}, nullptr);
    editor.setProject(p);
    ASSERT_TRUE(saveWholeFile(path("map.xml"), "<MapInfo/>", nullptr));
    ASSERT_TRUE(saveWholeFile(path("broken.xml"), "<ModFile><ModName>", nullptr));
    // Three different stages fail here: the file can not be opened, its text is not well-formed,
    // and it is good XML with another root element. Each stage has its own message, compared by
    // its beginning because the rest can vary.
    const std::pair<QString, QString> failures[] = {{path("missing.xml"), "File Error: Whopse, opening"},
                                                    {path("broken.xml"), "Error Processing Mod File: Error Message:"},
                                                    {path("map.xml"), "Error: ModFile is malformed."}};
    for (const auto& [file, message] : failures) {
        EXPECT_FALSE(editor.readModFile(file));
        EXPECT_TRUE(dialogs.messages.last().startsWith(message)) << dialogs.messages.last().toStdString();
        // The project and the form are checked separately, since a read that fails half-way could
        // leave one changed and the other not.
        EXPECT_TRUE(sameProject(editor.project(), p));
        EXPECT_EQ(child<QLineEdit>(&editor, "lineEdit_ModName")->text(), "Rally");
    }

    // A name that can not be written is told before the mod check has its say; a name that
    // can hears the check and is written all the same.
    ModProject reserved = p;
    reserved.modName = "Default";
    editor.setProject(reserved);
    dialogs.messages.clear();
    // The folder does not exist, so writing fails. A single message shows that the reserved name
    // was not complained about as well.
    EXPECT_FALSE(editor.writeModFile(path("no/such/folder/mod.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Error: Can not write to")) << dialogs.messages[0].toStdString();
    dialogs.messages.clear();
    // The check only warns here: the call returns true and the file exists although the name is
    // refused by the rules. Work in progress can therefore be saved before it would pass for
    // export.
    EXPECT_TRUE(editor.writeModFile(path("reserved.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Error!: You can not name your mod")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("reserved.xml")));

    // A comment is kept as typed, also when it looks like markup.
    ASSERT_TRUE(saveWholeFile(path("markup.xml"),
                              "<ModFile><Comments>&lt;b&gt;bold&lt;/b&gt; note</Comments></ModFile>", nullptr));
    // The file holds the comment with its angle brackets escaped, and the project must hold the
    // plain characters again. A field that took the text for rich text would drop the tags.
    ASSERT_TRUE(editor.readModFile(path("markup.xml")));
    EXPECT_EQ(editor.project().comments, "<b>bold</b> note");

    // The labels: a read row shows its path, blank for none; a new mod's rows and folders
    // read "No File Selected"; a fresh page asks for AI files.
    ModEditor fresh(EditorPages{}, nullptr);
    EXPECT_EQ(child<QLabel>(&fresh, "label_AIModFileName")->text(), "No Files Selected");
    ASSERT_TRUE(saveWholeFile(path("bare.xml"), "<ModFile><Reviews Override=\"0\"/><MusicFolder/></ModFile>", nullptr));
    // Reviews is off and has no path, so its label goes blank, while the empty MusicFolder element
    // gets the wording for folders. The two are checked together because both come from "nothing
    // chosen".
    ASSERT_TRUE(editor.readModFile(path("bare.xml")));
    EXPECT_EQ(child<QLabel>(&editor, "label_SelectedReviews")->text(), "");
    EXPECT_EQ(child<QLabel>(&editor, "label_selectedMusicFolder")->text(), "No Folder Selected");
    // New Mod gives one wording to files and folders alike, and the AI label, which reads "No
    // Files Selected" on a fresh page, takes it over too.
    child<QPushButton>(&editor, "button_NewMod")->click();
    for (const char* name : {"label_SelectedReviews", "label_selectedMusicFolder", "label_selectedPremadesFolder",
                             "label_AIModFileName"})
        EXPECT_EQ(child<QLabel>(&editor, name)->text(), "No File Selected") << name;
}

TEST_F(Packaging, ModCheckReportsTheFirstFailingRule) {
    // One change applied to a fresh copy of the sample project, and the message the check must
    // give for it. An empty message means that the project passes.
    struct Case {
        const char* what;
        std::function<void(ModProject&)> change;
        QString message;
    };
    // Several rows break two rules at once to pin down which is reported. With the name "Default"
    // and an empty components path the name is told, and with components and their popularity both
    // empty the popularity is told. The unchanged sample already has music on without a file, so
    // "fine" depends on music having no rule.
    const Case cases[] = {
        {"fine", [](ModProject&) {}, ""},
        {"lower-case default", [](ModProject& p) { p.modName = "default"; }, ""},
        {"reserved name before an empty path",
         [](ModProject& p) {
             p.modName = "Default";
             p.files[kModComponents] = {true, ""};
         },
         "You can not name your mod \"Default\"\n This name is reserved for Veltrano's default files."},
        {"per-map files, no map", [](ModProject& p) { p.supportedMaps.clear(); },
         "This mod has no maps selected. But has map overridders for AI, cities, or turn events. These will not be "
         "useable in game."},
        {"popularity before components",
         [](ModProject& p) {
             p.files[kModComponents] = {true, ""};
             p.files[kModComponentsPop] = {true, ""};
         },
         "Component Popularity Override has been enabledbut no file has been selected."},
        {"vehicle artwork", [](ModProject& p) { p.files[kModVehicleArtwork] = {true, ""}; },
         "Vehicle Artwork has been enabled but no file has been selected"},
        {"music, logos and premades have no rule",
         [](ModProject& p) {
             p.files[kModPlayerLogos] = {true, ""};
             p.files[kModPremades] = {true, ""};
         },
         ""},
    };
    for (const Case& c : cases) {
        ModProject p = sample();
        c.change(p);
        // The whole text is compared, so a change in wording, spacing or line breaks shows up
        // here.
        EXPECT_EQ(validateMod(p), c.message) << c.what;
    }
}

// Works through the export from refusal to success on one output folder, so the steps depend on
// their order: first nothing may be written, then a partial export is left behind, and at the end
// a later export has to replace it.
TEST_F(Packaging, ExportRefusesHostileNamesAndReportsWhatFailed) {
    ModEditor editor(EditorPages{}, nullptr);
    ModProject p;
    // The source file really exists, so a refusal in the loop below can come only from the mod's
    // name.
    p.files[kModComponents] = {true, script("Components.xml")};
    const QString out = path("out");
    QDir().mkpath(out);
    // An absolute name points inside the test's own folder, so a fault writes nowhere else.
    for (const QString& name : {QString(), QString("../Escape"), QString("a/b"), QString(".."), path("abs")}) {
        // The five names are an empty one, two with a separator, the parent folder and an absolute
        // path. Each would make the mod's folder something other than one new folder directly
        // inside the chosen one; "../Escape", for example, would land beside "out".
        p.modName = name;
        editor.setProject(p);
        dialogs.messages.clear();
        EXPECT_FALSE(editor.exportMod(out)) << name.toStdString();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith("Export Failed:")) << dialogs.messages[0].toStdString();
    }
    // The output folder must still be empty after all five tries, so the name has to be judged
    // before the first folder is created.
    EXPECT_TRUE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("Escape")));
    EXPECT_FALSE(QFileInfo::exists(path("abs")));

    p.modName = "Cars";
    // The mod folder is made one level inside the chosen folder, never with parents of its own.
    EXPECT_EQ(exportMod(p, path("gone/out")), QStringList{"Could not create the folder " + path("gone/out/Cars/")});
    EXPECT_FALSE(QFileInfo::exists(path("gone")));

    // A per-map name with a separator is refused before anything is written.
    p.supportedMaps = QStringList{"Europe"};
    // The map's name becomes part of the exported file's name, as in
    // "mod_Rally__VeltranoWorld_TurnEvents.xml". A separator in it would turn that one name into a
    // path leading out of the mod's folder.
    AIModFileEntry hostile{"AI.xml", script("VeltranoWorldRivals.xml"), "../../Europe", -1, ""};
    p.aiModFiles.insert(aiModKey(hostile), hostile);
    EXPECT_FALSE(exportMod(p, out).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out + "/Cars"));

    // A missing source is listed, not hidden behind a success box; the rest arrives.
    p.aiModFiles.clear();
    // One source is missing and the components file is present. The export reports failure and
    // names the missing file, yet still writes the components and ModFile.xml.
    p.files[kModReviews] = {true, path("gone.xml")};
    editor.setProject(p);
    dialogs.messages.clear();
    EXPECT_FALSE(editor.exportMod(out));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("gone.xml")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(out + "/Cars/mod_Cars_Components.xml"));
    EXPECT_TRUE(QFileInfo::exists(out + "/Cars/ModFile.xml"));

    // The files are gathered in the export's order: the racing series before the music list.
    {
        ModProject q = p;
        q.files[kModMusic] = {true, path("gone-music.xml")};
        q.files[kModRacingSeries] = {true, path("gone-racing.xml")};
        const QString listed = exportMod(q, out).join('\n');
        // The first check is needed for the second to mean anything: indexOf gives -1 for a text
        // that is not there, and -1 is smaller than every real position.
        EXPECT_GE(listed.indexOf("gone-racing.xml"), 0) << listed.toStdString();
        EXPECT_LT(listed.indexOf("gone-racing.xml"), listed.indexOf("gone-music.xml")) << listed.toStdString();
    }

    // A folder's links are left out: only the files really in it are packed.
    {
        ModProject q = p;
        q.modName = "Linked";
        writeText(path("music/track.ogg"), "ogg");
        writeText(path("private/secret.txt"), "secret");
        ASSERT_TRUE(QFile::link(path("private/secret.txt"), path("music/secret.ogg")));
        // The music row needs a list file that exists, and any file will do because its content is
        // not looked at here. What matters is the folder set on the next line.
        q.files[kModMusic] = {true, script("Components.xml")};
        q.musicFolderPath = path("music");
        // The returned list is not checked, because the reviews source copied from p is still
        // missing and would be reported. Only the music folder's contents count in this block.
        exportMod(q, out);
        EXPECT_TRUE(QFileInfo::exists(out + "/Linked/Music/track.ogg"));
        EXPECT_FALSE(QFileInfo::exists(out + "/Linked/Music/secret.ogg"));
    }

    // A second export replaces what the first left, so ModFile.xml never names stale files.
    writeText(path("gone.xml"), "<Reviews>new</Reviews>");
    // An older copy with other content is put in the way, since QFile::copy does not overwrite an
    // existing file. The new text can get there only if the export deals with the old file first.
    writeText(out + "/Cars/mod_Cars_Reviews.xml", "<Reviews>old</Reviews>");
    EXPECT_TRUE(editor.exportMod(out));
    EXPECT_EQ(readText(out + "/Cars/mod_Cars_Reviews.xml"), "<Reviews>new</Reviews>");

    // Saving asks for a name and adds ".xml" unless the name ends in exactly that.
    for (const char* name : {"saved", "saved.XML"}) {
        // "saved" becomes "saved.xml", while "saved.XML" becomes "saved.XML.xml", because the
        // ending is compared with its case. "kept.xml" below already ends in the right way and is
        // left as it is.
        dialogs.answers << path(name);
        click(&editor, "button_SaveMod");
        EXPECT_TRUE(QFileInfo::exists(path(name) + ".xml")) << name;
    }
    dialogs.answers << path("kept.xml");
    click(&editor, "button_SaveMod");
    ModProject saved;
    FileProblem problem;
    ASSERT_TRUE(readModFile(path("kept.xml"), saved, problem));
    // Saving keeps the paths of the source files as chosen, unlike an export, which writes the
    // names of its own copies. A saved project can therefore be opened and worked on again.
    EXPECT_TRUE(sameProject(saved, editor.project()));
}

// One editor is used from start to end, and each table builds on what came before: the maps added
// first fill the map choices, and the AI row that is left over is needed again after its map has
// been removed.
TEST_F(Packaging, PerMapTablesFollowTheirKeys) {
    ModEditor editor(EditorPages{}, nullptr);
    auto* newMap = child<QComboBox>(&editor, "combo_AddNewMap");
    // The second "Europe" is dropped, but "europe" stays as a map of its own because names are
    // compared with their case.
    for (const char* map : {"Europe", "Isles", "europe", "Europe"}) {
        newMap->setEditText(map);
        click(&editor, "button_AddMap");
    }
    EXPECT_EQ(editor.project().supportedMaps, (QStringList{"Europe", "Isles", "europe"}));
    auto* aiMap = child<QComboBox>(&editor, "combo_SelectAIMap");
    EXPECT_EQ(aiMap->count(), 3);

    // AI: keyed by number, file and map, ordered as text (10 before 2).
    pick(&editor, "button_SelectAIFile", "/mods/ai/Rivals.xml");
    auto* number = child<QSpinBox>(&editor, "spinBox_numberOfAI");
    auto* description = child<QLineEdit>(&editor, "lineedit_AIModDescription");
    // The third round has the same number, file and map as the first, so it replaces that entry
    // and leaves two rows. Sorted as text, 10 takes row 0 and 2 comes last, now described as
    // "again".
    for (const auto& [n, text] : {std::pair<int, const char*>{2, "two"}, {10, "ten"}, {2, "again"}}) {
        number->setValue(n);
        description->setText(text);
        click(&editor, "button_AddAiMap");
    }
    auto* ai = child<QTableWidget>(&editor, "table_AIModMaps");
    ASSERT_EQ(ai->rowCount(), 2);
    EXPECT_EQ(ai->item(0, 0)->text(), "10");
    EXPECT_EQ(editor.project().aiModFiles.last().description, "again");
    // The signal is emitted by hand as the page is not on the screen. It loads the row into the
    // form, which is what the Remove button below works from.
    emit ai->cellClicked(0, 2);
    EXPECT_EQ(number->value(), 10);
    EXPECT_EQ(description->text(), "ten");
    // Removal goes by the entry in the form and not by the row number. After the first press row 0
    // holds the entry for 2, and the second press must not take that one instead.
    click(&editor, "button_RemoveAIMap");
    click(&editor, "button_RemoveAIMap");  // the entry is gone; nothing more happens
    ASSERT_EQ(ai->rowCount(), 1);
    EXPECT_EQ(ai->item(0, 0)->text(), "2");

    // Turn events: one file per map, the later replaces the earlier.
    auto* turnMap = child<QComboBox>(&editor, "combo_TurnEventModMap");
    // No map has been chosen yet, so the first is used. Second.xml takes the place of First.xml
    // for Europe, and after the switch to index 1 the same file is added for Isles as well, which
    // makes two rows.
    pick(&editor, "button_SelectTurnEventsFile", "/mods/First.xml");
    click(&editor, "button_AddTurnEventsMap");
    pick(&editor, "button_SelectTurnEventsFile", "/mods/Second.xml");
    click(&editor, "button_AddTurnEventsMap");
    turnMap->setCurrentIndex(1);
    click(&editor, "button_AddTurnEventsMap");
    auto* turns = child<QTableWidget>(&editor, "table_TurnEventsMap");
    ASSERT_EQ(turns->rowCount(), 2);
    EXPECT_EQ(turns->item(0, 0)->text(), "Second.xml");
    EXPECT_EQ(turns->item(0, 1)->text(), "Europe");

    // Cities: one file for two years gives two rows.
    auto* year = child<QSpinBox>(&editor, "spinBox_CityMapYear");
    pick(&editor, "button_SelectCityFile", "/mods/Cities.xml");
    // The years are added in falling order and must show up in rising order, so the table follows
    // the keys and not the order of adding. File and map are the same, which leaves the year to
    // tell the two entries apart.
    for (int y : {1950, 1900}) {
        year->setValue(y);
        click(&editor, "button_addCityFileMap");
    }
    auto* cities = child<QTableWidget>(&editor, "table_CitiesModMap");
    ASSERT_EQ(cities->rowCount(), 2);
    EXPECT_EQ(cities->item(0, 0)->text(), "1900");

    // Removing a map leaves its entries; a row of a map no longer listed selects none.
    child<QListWidget>(&editor, "list_MapsToMod")->setCurrentRow(0);
    EXPECT_EQ(newMap->currentText(), "Europe");
    click(&editor, "button_RemoveMap");
    EXPECT_EQ(editor.project().supportedMaps, (QStringList{"Isles", "europe"}));
    EXPECT_EQ(ai->rowCount(), 1);
    // The remaining AI row belongs to Europe, which has just left the list. Loading it has to
    // clear the map choice, since keeping the old one would show the entry under a wrong map.
    emit ai->cellClicked(0, 0);
    EXPECT_EQ(aiMap->currentIndex(), -1);

    // New Mod empties everything.
    click(&editor, "button_NewMod");
    // A copy of the project is taken, so these checks look at the data behind the form, and the
    // ones after them look at the form itself.
    const ModProject empty = editor.project();
    EXPECT_TRUE(empty.supportedMaps.isEmpty() && empty.aiModFiles.isEmpty() && empty.cityModFiles.isEmpty() &&
                empty.turnEventsModFiles.isEmpty());
    EXPECT_EQ(ai->rowCount(), 0);
    EXPECT_EQ(number->value(), -1);
    EXPECT_EQ(child<QLabel>(&editor, "label_AIModFileName")->text(), "No File Selected");
}

// Saved designs: current ones head "REV 1", the body type, the mesh.
void writeCar(const QString& file, const QByteArray& head) { writeText(file, head); }

TEST_F(Packaging, PremadeListRoundTripsAndTheEditorBuildsItFromSavedDesigns) {
    const QString cars = path("cars");
    // Of these seven files three are taken. "REV 0" and "REV 1 " with a trailing space are not the
    // expected first line, ".car" has no name before its ending, and "Caps.CAR" has the ending in
    // another case. The accepted ones are listed as a, B, c, so the order ignores case although
    // the creation order was c, B, a.
    writeCar(cars + "/c.car", "REV 1\r\nCoupe\r\nc.mesh\r\n");
    writeCar(cars + "/B.car", "REV 1\nSedan\nb.mesh\n");
    writeCar(cars + "/a.car", "REV 1\nVan\na.mesh\n");
    writeCar(cars + "/old.car", "REV 0\nVan\nold.mesh\n");
    writeCar(cars + "/trail.car", "REV 1 \nVan\nt.mesh\n");
    writeCar(cars + "/.car", "REV 1\nVan\nx.mesh\n");
    writeCar(cars + "/Caps.CAR", "REV 1\nVan\ncaps.mesh\n");

    PreMadeVehicleEditor editor(EditorPages{}, nullptr);
    // The designer is typed in before the bulk add, which copies it into the entries it makes. The
    // quotes and the "&" are there for the round trip through XML further down.
    child<QLineEdit>(&editor, "TextBox_Premade_BulkDesigner")->setText("Works \"R&D\"");
    dialogs.answers << cars;
    click(&editor, "Button_Premade_BulkAdd");
    // This is a reference to the editor's own list, so the later checks on it see each add, edit,
    // removal and reload without asking again.
    const QVector<PremadeVehicle>& list = editor.premades();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].carFile, "a.car");
    EXPECT_EQ(list[1].carFile, "B.car");
    EXPECT_EQ(list[2].designName, "c");
    EXPECT_EQ(list[2].baseMesh, "c.mesh");  // CR LF ends read like LF
    EXPECT_EQ(list[0].startYear, 1900);
    EXPECT_EQ(list[0].deathYear, 1999);
    EXPECT_EQ(list[0].author, "Works \"R&D\"");

    // One at a time: the picked design fills the car file and the mesh.
    pick(&editor, "Button_Premade_GetCarFile", cars + "/old.car");
    // The design's first line is "REV 0", which brings a warning, but its file name still goes
    // into the form.
    EXPECT_EQ(dialogs.messages.last().left(17), "Out of Date File:");
    EXPECT_EQ(child<QLineEdit>(&editor, "TextBox_Premade_CarFileName")->text(), "old.car");
    pick(&editor, "Button_Premade_GetCarFile", cars + "/a.car");
    EXPECT_EQ(child<QLineEdit>(&editor, "TextBox_Premade_MeshFile")->text(), "a.mesh");
    // A cancelled pick names no file to open; the fields keep what they held.
    pick(&editor, "Button_Premade_GetCarFile", QString());
    // The cancelled dialog gives an empty file name, which leaves two spaces in the message
    // between "opening" and "failed".
    EXPECT_EQ(dialogs.messages.last(), "File Error: Whopse, opening  failed.");
    EXPECT_EQ(child<QLineEdit>(&editor, "TextBox_Premade_CarFileName")->text(), "a.car");
    click(&editor, "Button_Premade_AddNew");
    EXPECT_EQ(dialogs.messages.last().left(20), "Error Adding Design:");  // no name yet
    child<QLineEdit>(&editor, "TextBox_Premade_Name")->setText("Roadster & Co");
    child<QSpinBox>(&editor, "spinBox_premade_StartYear")->setValue(1955);
    child<QSpinBox>(&editor, "spinBox_premade_endYear")->setValue(1970);
    // The car file is still a.car from the pick above, so the list now holds two entries with the
    // same file: "a" at row 0 and "Roadster & Co" at row 3.
    click(&editor, "Button_Premade_AddNew");
    ASSERT_EQ(list.size(), 4);

    // Two entries share a.car: a click selects the first, Remove takes it, then the next.
    auto* table = child<QTableWidget>(&editor, "List_Premade_IncludeVehicles");
    // Row 3 is clicked but the form shows "a". The selection is remembered as a car file name, and
    // looking up a.car finds row 0 first. The edit that follows therefore changes list[0] and
    // leaves list[3] alone.
    emit table->cellClicked(3, 0);
    EXPECT_EQ(child<QLineEdit>(&editor, "TextBox_Premade_Name")->text(), "a");
    child<QLineEdit>(&editor, "TextBox_Premade_Designer")->setText("Edited");
    click(&editor, "Button_Premade_EditSelected");
    EXPECT_EQ(list[0].author, "Edited");
    EXPECT_EQ(list[3].designName, "Roadster & Co");

    dialogs.answers << path("premades");  // ".xml" is added
    click(&editor, "Button_Premade_SaveList");
    EXPECT_EQ(dialogs.messages.last(), "Save Complete: The Premades File has been saved!");
    QVector<PremadeVehicle> back;
    FileProblem problem;
    ASSERT_TRUE(readPremadeList(path("premades.xml"), back, problem));
    ASSERT_EQ(back.size(), 4);
    // Fields are compared with the live list, which includes the edited designer, the "&" in a
    // name and the quotes in another. Order counts too, since entry i must come back as entry i.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back[i].designName, list[i].designName);
        EXPECT_EQ(back[i].author, list[i].author);
        EXPECT_EQ(back[i].carFile, list[i].carFile);
        EXPECT_EQ(back[i].baseMesh, list[i].baseMesh);
        EXPECT_EQ(back[i].startYear, list[i].startYear);
        EXPECT_EQ(back[i].deathYear, list[i].deathYear);
    }
    // Attributes in any order; a year that is no number reads 0.
    writeText(path("other.xml"), "<Predesigns><prebuilt designName=\"X\" startYear=\"19a0\" deathYear=\"2001\">"
                                 "x.car</prebuilt><other/></Predesigns>");
    // The list passed in held four entries and now holds one, so reading replaces and does not
    // append. The unknown element is skipped, and "19a0" gives 0 and not 19, as a number with
    // other characters in it does not count in part.
    ASSERT_TRUE(readPremadeList(path("other.xml"), back, problem));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].startYear, 0);
    EXPECT_EQ(back[0].deathYear, 2001);

    // A list that can not be read keeps the one being edited.
    writeText(path("wrong.xml"), "<Designs/>");
    // The root element is wrong, so the call returns false, and the four entries being edited have
    // to survive.
    EXPECT_FALSE(editor.openList(path("wrong.xml")));
    EXPECT_EQ(dialogs.messages.last(), "Error: Premades file is malformed.");
    EXPECT_EQ(list.size(), 4);

    // The remembered car file is still a.car. The first press removes "a", the second finds
    // "Roadster & Co" under the same file and removes it, and B and c remain.
    click(&editor, "Button_Premade_RemoveSelected");
    click(&editor, "Button_Premade_RemoveSelected");
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(table->rowCount(), 2);
    dialogs.answers << QString();  // a cancelled bulk add adds nothing
    click(&editor, "Button_Premade_BulkAdd");
    EXPECT_EQ(list.size(), 2);

    // Opening a list keeps the row last clicked: Edit Selected finds its car file there.
    writeText(path("again.xml"), "<Predesigns><prebuilt designName=\"Z\">a.car</prebuilt></Predesigns>");
    // The new list has one entry, "Z", with the car file a.car. The remembered selection matches
    // it, so Edit Selected writes the form, still holding the name "a", over it.
    ASSERT_TRUE(editor.openList(path("again.xml")));
    click(&editor, "Button_Premade_EditSelected");
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].designName, "a");

    // With no row clicked, Edit and Remove leave an opened entry without a car file alone.
    PreMadeVehicleEditor fresh(EditorPages{}, nullptr);
    // This entry's car file is empty, and so is a selection that was never made. Matching the two
    // as equal texts would change or remove an entry nobody clicked.
    writeText(path("nameless.xml"), "<Predesigns><prebuilt designName=\"N\"/></Predesigns>");
    ASSERT_TRUE(fresh.openList(path("nameless.xml")));
    click(&fresh, "Button_Premade_EditSelected");
    click(&fresh, "Button_Premade_RemoveSelected");
    ASSERT_EQ(fresh.premades().size(), 1);
    EXPECT_EQ(fresh.premades()[0].designName, "N");
}

// Covers the manifest functions first and then the uploader page on top of them, since the two
// treat a missing id differently: the function reports an error, while the page has already taken
// over the other fields.
TEST_F(Packaging, ManifestKeepsTheWholeIdAndReadsAnyOrder) {
    WorkshopManifest m;
    m.title = "Rally <1>";
    m.description = "line\nline";
    m.type = "2";
    m.itemPath = "/a/b";
    m.tags = "a,,b";
    m.language = 19;
    m.visibility = "1";
    // The largest 64-bit id is used because it changes visibly if it passes through a signed,
    // shorter or floating-point number on its way to the file and back.
    m.publishId = std::numeric_limits<std::uint64_t>::max();
    ASSERT_TRUE(saveWholeFile(path("m.xml"), writeWorkshopManifest(m), nullptr));
    WorkshopManifest back;
    ManifestPresence present;
    FileProblem problem;
    ASSERT_TRUE(readWorkshopManifest(path("m.xml"), back, present, problem));
    EXPECT_EQ(back.publishId, m.publishId);
    EXPECT_EQ(back.title, m.title);
    EXPECT_EQ(back.description, m.description);
    EXPECT_EQ(back.tags, m.tags);
    EXPECT_EQ(back.language, 19);

    // An empty PublishID element is accepted and reads as 0, while a manifest without that element
    // is refused below. The unknown element in front and the id before the title show that the
    // reader goes by names and not by position.
    writeText(path("n.xml"), "<WorkshopManifest><extra/><PublishID/><title>T</title></WorkshopManifest>");
    ASSERT_TRUE(readWorkshopManifest(path("n.xml"), back, present, problem));
    EXPECT_EQ(back.publishId, 0u);
    writeText(path("o.xml"), "<WorkshopManifest><title>T</title></WorkshopManifest>");
    EXPECT_FALSE(readWorkshopManifest(path("o.xml"), back, present, problem));
    EXPECT_EQ(problem.text, "Missing Publish ID!");
    writeText(path("p.xml"), "<Manifest/>");
    EXPECT_FALSE(readWorkshopManifest(path("p.xml"), back, present, problem));
    EXPECT_EQ(problem.text, "Workshop Manifest is malformed.");

    // The uploader fills the form with what a manifest without an id holds, then says the id
    // is missing; its earlier id stays.
    SteamWorksUploader uploader(EditorPages{}, nullptr);
    writeText(path("tags.xml"), "<WorkshopManifest><tags>x,y</tags><type>map</type></WorkshopManifest>");
    // Resetting gives known starting values. The type "map" is not one of the codes, so the radio
    // button for mods stays checked, while the tags from the same file do arrive.
    uploader.resetItemForm();
    dialogs.answers << path("tags.xml");
    dialogs.messages.clear();
    EXPECT_FALSE(uploader.openWorkshopManifest());
    EXPECT_EQ(dialogs.messages, QStringList{"Error: Missing Publish ID!"});
    EXPECT_EQ(child<QLineEdit>(&uploader, "line_WorkshopItemTags")->text(), "x,y");
    EXPECT_TRUE(child<QRadioButton>(&uploader, "radio_WorkshopItem_Type_Mod")->isChecked());
    EXPECT_EQ(uploader.publishedFileId(), 0u);
}

// The uploader's own dialogs: cancelling either asks nothing more; an opened manifest puts
// every choice into the form (first of each element, others ignored) and a save writes the
// form back as the file below, under a name that gets ".xml" unless it ends in exactly that.
TEST_F(Packaging, ManifestGoesFromTheFileIntoTheFormAndBack) {
    SteamWorksUploader uploader(EditorPages{}, nullptr);
    uploader.resetItemForm();
    // No answer is queued, so both dialogs count as cancelled. The calls return false without
    // adding a message of their own.
    dialogs.messages.clear();
    EXPECT_FALSE(uploader.saveWorkshopManifest());
    EXPECT_FALSE(uploader.openWorkshopManifest());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The elements stand in another order than the one the uploader writes, an unknown element is
    // mixed in and type occurs twice. The first type, 0, selects "Both", and visibility 1 selects
    // "Friends".
    writeText(path("in.xml"),
              "<WorkshopManifest><PublishID>18446744073709551615</PublishID><visibility>1</visibility>"
              "<extra>x</extra><type>0</type><type>1</type><language>19</language><tags>a,,b</tags>"
              "<itemImage>/p/i.png</itemImage><itemPath>/p/item</itemPath>"
              "<description>one\ntwo &amp; three</description><title>Rally &lt;1&gt;</title></WorkshopManifest>");
    dialogs.answers << path("in.xml");
    ASSERT_TRUE(uploader.openWorkshopManifest());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(uploader.publishedFileId(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(child<QRadioButton>(&uploader, "radio_WorkshopItem_Type_Both")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&uploader, "radio_WorkshopItem_Visibility_Friends")->isChecked());
    EXPECT_EQ(child<QComboBox>(&uploader, "combo_WorkshopItem_Language")->currentText(), "brazilian");
    EXPECT_EQ(child<QLabel>(&uploader, "label_WorkshopItem_SelectedFolder")->text(), "/p/item");
    EXPECT_EQ(child<QLabel>(&uploader, "label_WorkshopItem_SelectedImage")->text(), "/p/i.png");
    dialogs.answers << path("out.XML");
    ASSERT_TRUE(uploader.saveWorkshopManifest());
    EXPECT_EQ(dialogs.messages, QStringList{"Save Complete: The Manifest has been saved! Starting upload process!"});
    // The whole file is compared, which fixes the order of the elements, the indentation and the
    // escaping. The unknown element and the second type are gone, and the empty tag between the
    // two commas in "a,,b" is kept.
    EXPECT_EQ(readText(path("out.XML.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<WorkshopManifest>\n"
              "    <title>Rally &lt;1&gt;</title>\n"
              "    <description>one\ntwo &amp; three</description>\n"
              "    <type>0</type>\n"
              "    <itemPath>/p/item</itemPath>\n"
              "    <itemImage>/p/i.png</itemImage>\n"
              "    <tags>a,,b</tags>\n"
              "    <language>19</language>\n"
              "    <visibility>1</visibility>\n"
              "    <PublishID>18446744073709551615</PublishID>\n"
              "</WorkshopManifest>\n");

    // One element at a time over a freshly reset form ("Mod", "Just You", "english"): only
    // the codes choose, a language that is no number is the first, one out of the list none.
    struct Case {
        // One manifest element, the radio button that must be checked after it is read, and the
        // expected language index and id.
        const char *element, *checked;
        int language;
        std::uint64_t id;
    };
    // Index 7 is the language of a reset form and 5 the id the loop adds, so these two mean "not
    // touched". A word in place of a language number gives 0, 26 is the last entry, and 27 and -1
    // select nothing. The last PublishID is one more than 64 bits can hold and reads as 0, as "-1"
    // does.
    const Case cases[] = {
        {"<type>map</type>", "radio_WorkshopItem_Type_Mod", 7, 5},
        {"<type>1</type>", "radio_WorkshopItem_Type_Map", 7, 5},
        {"<type> 0</type>", "radio_WorkshopItem_Type_Mod", 7, 5},
        {"<visibility>friends</visibility>", "radio_WorkshopItem_Visibility_You", 7, 5},
        {"<visibility>0</visibility>", "radio_WorkshopItem_Visibility_Everyone", 7, 5},
        {"<language>english</language>", "radio_WorkshopItem_Type_Mod", 0, 5},
        {"<language>26</language>", "radio_WorkshopItem_Type_Mod", 26, 5},
        {"<language>27</language>", "radio_WorkshopItem_Type_Mod", -1, 5},
        {"<language>-1</language>", "radio_WorkshopItem_Type_Mod", -1, 5},
        {"<PublishID>-1</PublishID>", "radio_WorkshopItem_Type_Mod", 7, 0},
        {"<PublishID>18446744073709551616</PublishID>", "radio_WorkshopItem_Type_Mod", 7, 0},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(e.element);
        // Without a reset for each case, a choice made by the case before could pass for the
        // result of this one.
        uploader.resetItemForm();
        // An ordinary id is added unless the case brings its own, since a manifest without any
        // would be refused and the element under test could not be judged.
        const QByteArray id = QByteArray(e.element).startsWith("<PublishID>") ? "" : "<PublishID>5</PublishID>";
        writeText(path("one.xml"), "<WorkshopManifest>" + QByteArray(e.element) + id + "</WorkshopManifest>");
        dialogs.answers << path("one.xml");
        ASSERT_TRUE(uploader.openWorkshopManifest());
        EXPECT_TRUE(child<QRadioButton>(&uploader, e.checked)->isChecked());
        EXPECT_EQ(child<QComboBox>(&uploader, "combo_WorkshopItem_Language")->currentIndex(), e.language);
        EXPECT_EQ(uploader.publishedFileId(), e.id);
    }
}

// Adds the player's side to the packaging fixture: a game folder into which uploaded mods are
// installed, and answers for the message boxes that the settings editor's code shows.
class ModToWorkshop : public Packaging {
protected:
    GameFolderFixture game;
    BoxRecorder boxes;
};

// Follows one mod through its whole life: saved design, premade list, mod project, export, upload,
// subscription, installation by the settings editor and removal. Each stage works on the files the
// one before it left, so when several checks fail the earliest is the one to look at.
TEST_F(ModToWorkshop, DefaultContentModIsExportedUploadedInstalledLoadedAndRemoved) {
    // Saved designs for the premade list, made into a list by the premade editor.
    const QString cars = path("cars");
    writeCar(cars + "/Roadster.car", "REV 1\nRoadster\nroadster.mesh\n");
    PreMadeVehicleEditor premades(EditorPages{}, nullptr);
    premades.bulkAdd(cars);
    ASSERT_TRUE(premades.saveList(path("Premades.xml")));

    ModEditor editor(EditorPages{}, nullptr);
    // Listing the folders fills the map combo box, so the button further down can add its first
    // entry without any text being typed.
    editor.listMapFolders(kMedia + "/Maps");
    child<QLineEdit>(&editor, "lineEdit_ModName")->setText("Rally");
    child<QLineEdit>(&editor, "lineEdit_Author")->setText("Ada");
    const std::pair<const char*, const char*> overrides[] = {
        {"checkbox_NameList", "NounList.txt"},
        {"checkbox_Components", "Components.xml"},
        {"checkbox_ComponentPopularity", "ComponentStartingPopularity.xml"},
        {"checkBox_RacingSeries", "RacingSeries.xml"},
        {"checkbox_Reviews", "Reviews.xml"}};
    // This array runs parallel to the one above: the same index gives the shipped file to choose
    // and the button that asks for it. A new row has to be added to both, and to the loop's count.
    const std::pair<const char*, const char*> pickers[] = {
        {"checkbox_NameList", "button_SelectNameList"},
        {"checkbox_Components", "button_SelectComponents"},
        {"checkbox_ComponentPopularity", "button_SelectComponentPop"},
        {"checkBox_RacingSeries", "button_SelectRacingSeries"},
        {"checkbox_Reviews", "button_SelectReviews"}};
    for (int i = 0; i < 5; ++i) {
        child<QCheckBox>(&editor, overrides[i].first)->setChecked(true);
        pick(&editor, pickers[i].second, script(overrides[i].second));
    }
    // Ticking components shows its artwork rows.
    EXPECT_FALSE(child<QWidget>(&editor, "checkBox_Artwork_Vehicles")->isHidden());
    child<QCheckBox>(&editor, "checkBox_premades")->setChecked(true);
    pick(&editor, "button_PremadeFileSelector", path("Premades.xml"));
    pick(&editor, "button_PremadeFolderSelector", cars);
    EXPECT_EQ(child<QLabel>(&editor, "label_selectedPremadesFolder")->text(), cars);

    auto* maps = child<QComboBox>(&editor, "combo_AddNewMap");
    EXPECT_EQ(maps->itemText(0), "VeltranoWorld");
    click(&editor, "button_AddMap");
    click(&editor, "button_AddMap");  // once only
    pick(&editor, "button_SelectAIFile", script("VeltranoWorldRivals.xml"));
    EXPECT_EQ(child<QLabel>(&editor, "label_AIModFileName")->text(), "VeltranoWorldRivals.xml");
    child<QLineEdit>(&editor, "lineedit_AIModDescription")->setText("All rivals");
    click(&editor, "button_AddAiMap");
    pick(&editor, "button_SelectTurnEventsFile", script("TurnEvents.xml"));
    click(&editor, "button_AddTurnEventsMap");
    // A snapshot from before the export, to show later that exporting does not rewrite the
    // project's paths to those of the copies.
    const ModProject before = editor.project();
    ASSERT_EQ(before.supportedMaps, QStringList{"VeltranoWorld"});
    ASSERT_EQ(before.aiModFiles.size(), 1);
    ASSERT_EQ(before.turnEventsModFiles.size(), 1);

    // Exported twice into the same folder: the second export replaces the first.
    const QString out = path("export");
    QDir().mkpath(out);
    // The second round meets the files of the first. Clearing the messages each time lets the
    // exact comparison show that one success box appears and nothing else.
    for (int run = 0; run < 2; ++run) {
        dialogs.messages.clear();
        dialogs.answers << out;
        click(&editor, "button_ExportMod");
        EXPECT_EQ(dialogs.messages, QStringList{"Export Complete: The Mod has been successfully exported!"});
    }
    EXPECT_TRUE(sameProject(editor.project(), before));  // the export leaves the project alone

    ModInfo mod;
    // From here on the exported folder is judged by the game's own reader, so the names in
    // ModFile.xml have to fit what the game looks up, and not just what the editor can read back.
    const ModFileResult loaded = loadModFile((out + "/Rally").toStdString(), mod);
    EXPECT_TRUE(loaded.active);
    EXPECT_TRUE(mod.active);
    EXPECT_EQ(mod.modName, "Rally");
    for (ModOverride o : {kOverrideNameList, kOverrideComponents, kOverrideComponentsPop, kOverrideRacingSeries,
                          kOverrideReviews, kOverridePremades}) {
        ASSERT_TRUE(mod.uses(o)) << o;
        EXPECT_TRUE(QFileInfo::exists(out + "/Rally/" + QString::fromStdString(mod.fileNames[o])))
            << mod.fileNames[o];
    }
    // The exported name is built from the mod's name and the kind of override. The next check
    // compares the contents, so the file is shown to be a plain copy of its source.
    EXPECT_EQ(mod.fileNames[kOverrideComponents], "mod_Rally_Components.xml");
    EXPECT_EQ(readText(out + "/Rally/mod_Rally_Components.xml"), readText(script("Components.xml")));
    EXPECT_TRUE(QFileInfo::exists(out + "/Rally/PredesignedCars/Roadster.car"));
    // The folders the exported file names are where the installed mod keeps them, as the game
    // takes them for resource locations.
    QDomDocument exported;
    QFile exportedFile(out + "/Rally/ModFile.xml");
    ASSERT_TRUE(exportedFile.open(QIODevice::ReadOnly) && exported.setContent(&exportedFile));
    EXPECT_EQ(exported.documentElement().firstChildElement("PremadesFolder").text(),
              "../media/Mods/Rally/PredesignedCars/");
    // The entries for a map are filled in when that map is chosen, so this has to come before the
    // checks on AI files and turn events.
    mod.chooseMap("VeltranoWorld");
    EXPECT_TRUE(mod.chosenMapHasAIFiles);
    ASSERT_EQ(mod.aiFiles.size(), 1u);
    EXPECT_EQ(mod.aiFiles[0].FileName, "mod_Rally__VeltranoWorld_VeltranoWorldRivals.xml");
    EXPECT_EQ(mod.aiFiles[0].text, "All rivals");
    EXPECT_EQ(mod.chosenMapTurnEventsFile, "mod_Rally__VeltranoWorld_TurnEvents.xml");
    EXPECT_TRUE(QFileInfo::exists(out + "/Rally/" + QString::fromStdString(mod.chosenMapTurnEventsFile)));

    // Uploaded through the uploader page to the workshop folder.
    const QString shopFolder = path("workshop");
    QDir().mkpath(shopFolder);
    SteamWorksUploader uploader(EditorPages{}, nullptr);
    uploader.useWorkshop(std::make_unique<workshop::FolderWorkshop>(shopFolder));
    // Creating an item takes two steps: the click sends the request, and updateSteam delivers the
    // answer that shows the item's details and gives it its id.
    click(&uploader, "button_CreateANewWorkShopItem");
    uploader.updateSteam();
    ASSERT_FALSE(child<QFrame>(&uploader, "frame_UpdateWorkshopItems")->isHidden());
    const workshop::ItemId id = uploader.publishedFileId();
    ASSERT_NE(id, 0u);
    child<QLineEdit>(&uploader, "line_WorkshopItemTitle")->setText("Rally Pack");
    child<QPlainTextEdit>(&uploader, "textbox_WorkshopItemDescription")->setPlainText("Rivals and roads.");
    writeText(path("preview.png"), "png");
    pick(&uploader, "button_WorkshopItem_ContentFolder", out + "/Rally");
    pick(&uploader, "button_WorkshopItem_PreviewImage", path("preview.png"));
    dialogs.messages.clear();
    // Submitting asks where to save the manifest, so the name is queued just before the click. The
    // two pick calls above have already used up their own answers.
    dialogs.answers << path("RallyManifest");
    click(&uploader, "button_SubmitWorkshopItem");
    uploader.updateSteam();
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith("Success!: You have successfully uploaded the files.")) << dialogs.messages.join('|').toStdString();
    WorkshopManifest manifest;
    ManifestPresence present;
    FileProblem problem;
    ASSERT_TRUE(readWorkshopManifest(path("RallyManifest.xml"), manifest, present, problem));
    // The saved manifest is what lets the author update the same item later, so the id in it has
    // to be the one the workshop gave.
    EXPECT_EQ(manifest.publishId, id);
    EXPECT_EQ(manifest.type, "2");

    // The player subscribes; the settings editor installs, lists and chooses it.
    workshop::FolderWorkshop shop(shopFolder);
    ASSERT_EQ(shop.details(id).metadata, "mod");
    ASSERT_TRUE(shop.subscribe(id));
    // The settings name the mod before it is installed. The combo box can show it as the current
    // choice below only if the installation has happened by the time the mods are listed.
    writeText(game.folders.settings() + "VideoConfig.xml", "<Video><Mod>Rally</Mod></Video>");
    writeText(game.folders.settings() + "Volume.xml", "<Sound/>");
    SteamWorkshopLoader::Options options;
    // The waiting is replaced by nothing and the clock by a fixed time, so the installation
    // neither slows the test down nor depends on when it runs.
    options.sleep = [](unsigned) {};
    options.clock = [] { return qint64(1700000000); };
    {
        MainWindow settings(game.folders, &shop, QSize(1280, 1024));
        // The options are set before QTRY_VERIFY runs the event loop and waits for the Save
        // button, which is the sign here that loading has finished.
        settings.setWorkshopOptions(options);
        QTRY_VERIFY(settings.form()->MainSave_Button->isEnabled());
        EXPECT_EQ(settings.form()->comboBox_Mod_AvaliableMods->currentText(), "Rally");
        EXPECT_EQ(settings.form()->label_Mod_Author->text(), "Ada");
    }
    // Reads the installed copy and not the exported one, to show that the mod still loads after
    // its way through the workshop folder.
    ModInfo installed;
    EXPECT_TRUE(loadModFile((game.folders.mods() + "Rally").toStdString(), installed).active);
    EXPECT_EQ(installed.fileNames[kOverrideComponents], "mod_Rally_Components.xml");
    EXPECT_TRUE(QFileInfo::exists(game.folders.mods() + "Rally/mod_Rally_Components.xml"));

    // Unsubscribed and removed on the player's word.
    ASSERT_TRUE(shop.unsubscribe(id));
    // The answer has to be ready before the loader is constructed, since the removal and its
    // question take place inside the constructor.
    boxes.answers = {QMessageBox::Yes};
    {
        QMainWindow window;
        Ui::MainWindow form;
        form.setupUi(&window);
        SteamWorkshopLoader loader(&form, shop, game.folders, options);
        EXPECT_EQ(loader.installedItems.count(id), 0u);
    }
    // Only the mod's own folder may go. The folder around it is checked as well because an empty
    // or wrong name would make the removal hit that one instead.
    EXPECT_FALSE(QFileInfo::exists(game.folders.mods() + "Rally"));
    EXPECT_TRUE(QFileInfo::exists(game.folders.mods()));
}

// Uses a real workshop folder, so "nothing was sent" can be checked on disk. The later parts go on
// with the same uploader and cover updating an item, cancelled choices and the length of the
// description.
TEST_F(Packaging, UploaderRefusesHostileNamesAndSendsNothingWithoutAManifest) {
    const QString shopFolder = path("workshop");
    QDir().mkpath(shopFolder);
    SteamWorksUploader uploader(EditorPages{}, nullptr);
    uploader.useWorkshop(std::make_unique<workshop::FolderWorkshop>(shopFolder));
    click(&uploader, "button_CreateANewWorkShopItem");
    uploader.updateSteam();
    child<QLineEdit>(&uploader, "line_WorkshopItemTitle")->setText("Bad");
    child<QPlainTextEdit>(&uploader, "textbox_WorkshopItemDescription")->setPlainText("x");
    writeText(path("preview.png"), "png");
    pick(&uploader, "button_WorkshopItem_PreviewImage", path("preview.png"));
    // A name no player's install accepts is refused before the manifest is asked for, naming
    // the description file that gives it; an item that names nothing (players never install
    // it) goes on to the manifest. So is a description file the install cannot read as one
    // (not well-formed, or another root), and a second part of a combined item that names a
    // map or mod as an earlier part of that kind does. A combined item is checked part by
    // part: only sub-folders the install takes as parts count, and a part holding both files
    // is a mod.
    struct Row {
        // A row describes one content folder and the outcome. Entries in files are wrapped into
        // well-formed XML with the right root, while raw is written character by character for the
        // cases where the XML itself is the point. When named is null, the submission has to get
        // as far as the manifest.
        const char* type;
        QVector<QPair<QString, QString>> files;  // description file under the content folder, name it gives
        const char* named;                       // the file the refusal names; none when it goes on
        const char* says = "plain folder name";  // what the refusal says of it
        QVector<QPair<QString, QByteArray>> raw = {};  // files written as they are
    };
    // Just over the limit: all 101 characters are refused, and the first 100 of them are accepted.
    const QString longName(101, 'a');
    // Windows reserves device names such as CON, AUX and LPT1, also with an ending as in
    // "lpt1.old", and drops a dot at the end, so "x." would become another folder. "Default" is
    // refused for a mod but accepted for a map. Among parts, "Alps" and "alps" clash although
    // their case differs, a mod and a map may share a name, and two empty names do not clash.
    const Row rows[] = {
        {"Mod", {{"ModFile.xml", "../../Veltrano/Settings"}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", "a/b"}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", ".."}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", ""}}, nullptr},
        {"Mod", {}, nullptr},
        {"Mod", {{"ModFile.xml", "Default"}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", "CON"}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", "lpt1.old"}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", "x."}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", ".hidden"}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", longName}}, "ModFile.xml"},
        {"Mod", {{"ModFile.xml", longName.left(100)}}, nullptr},
        {"Map", {{"MapFileForGame.xml", "Default"}}, nullptr},
        {"Map", {{"MapFileForGame.xml", "aux"}}, "MapFileForGame.xml"},
        {"Both", {{"Good/ModFile.xml", "Good"}, {"part/ModFile.xml", "../../Veltrano/Settings"}}, "part/ModFile.xml"},
        {"Both", {{"part/ModFile.xml", "Default"}}, "part/ModFile.xml"},
        {"Both", {{"part/MapFileForGame.xml", "CON"}}, "part/MapFileForGame.xml"},
        {"Both", {{"part/ModFile.xml", "Good"}, {"part/MapFileForGame.xml", "CON"}}, nullptr},
        {"Both", {{"part/MapFileForGame.xml", "Default"}}, nullptr},
        {"Both", {{".hidden/ModFile.xml", "../x"}, {"ModFile.xml", "../x"}, {"a/b/ModFile.xml", "../x"}}, nullptr},
        {"Mod", {}, "ModFile.xml", "well-formed", {{"ModFile.xml", "<ModFile><ModName>Rally</ModName>"}}},
        {"Mod", {}, "ModFile.xml", "well-formed", {{"ModFile.xml", ""}}},
        {"Mod", {}, "ModFile.xml", "<ModFile> as its root element; it has <MapInfo>",
         {{"ModFile.xml", "<MapInfo><ModName>Rally</ModName></MapInfo>"}}},
        {"Mod", {}, nullptr, "", {{"ModFile.xml", "<?xml version=\"1.0\"?><!-- the rally --><ModFile><ModName>Rally</ModName></ModFile>"}}},
        {"Map", {}, "MapFileForGame.xml", "well-formed", {{"MapFileForGame.xml", "<MapInfo><MapName>Alps</MapName></MapInfo"}}},
        {"Map", {}, "MapFileForGame.xml", "<MapInfo> as its root element; it has <ModFile>",
         {{"MapFileForGame.xml", "<ModFile><MapName>Alps</MapName></ModFile>"}}},
        {"Map", {}, nullptr, "", {{"MapFileForGame.xml", "<MapInfo><MapName>Alps</MapName></MapInfo>"}, {"ModFile.xml", "<ModFile>"}}},
        {"Both", {{"a/ModFile.xml", "Good"}}, "b/ModFile.xml", "well-formed", {{"b/ModFile.xml", "<ModFile><ModName>Rally"}}},
        {"Both", {}, "part/MapFileForGame.xml", "<MapInfo> as its root element",
         {{"part/MapFileForGame.xml", "<Map><MapName>Alps</MapName></Map>"}}},
        {"Both", {{"part/ModFile.xml", "Good"}}, nullptr, "", {{"part/MapFileForGame.xml", "<MapInfo>"}}},
        {"Both", {}, nullptr, "", {{".hidden/ModFile.xml", "<ModFile>"}}},
        {"Both", {{"a/ModFile.xml", "Rally"}, {"b/ModFile.xml", "Rally"}}, "b/ModFile.xml",
         "name the mod differently from its a/ModFile.xml; both name \"Rally\""},
        {"Both", {{"a/MapFileForGame.xml", "Alps"}, {"b/ModFile.xml", "Good"}, {"c/MapFileForGame.xml", "alps"}},
         "c/MapFileForGame.xml", "name the map differently from its a/MapFileForGame.xml"},
        {"Both", {{"a/ModFile.xml", "Rally"}, {"b/MapFileForGame.xml", "Rally"}}, nullptr},
        {"Both", {{"a/ModFile.xml", ""}, {"b/ModFile.xml", ""}}, nullptr},
    };
    for (const Row& row : rows) {
        // The folder is emptied for each row, or a description file of the row before would be
        // checked along with this one.
        QDir(path("bad")).removeRecursively();
        QDir().mkpath(path("bad"));
        for (const auto& [file, name] : row.files) {
            // The ending is compared because the file may lie in a part's folder, as
            // "part/ModFile.xml" does. It decides which root and which name element are written.
            const QByteArray root = file.endsWith("ModFile.xml") ? "ModFile" : "MapInfo";
            const QByteArray element = file.endsWith("ModFile.xml") ? "ModName" : "MapName";
            writeText(path("bad/" + file), "<" + root + "><" + element + ">" + name.toUtf8() + "</" + element +
                                               "></" + root + ">");
        }
        for (const auto& [file, text] : row.raw) writeText(path("bad/" + file), text);
        const QByteArray typeRadio = QByteArray("radio_WorkshopItem_Type_") + row.type;
        child<QRadioButton>(&uploader, typeRadio.constData())->setChecked(true);
        pick(&uploader, "button_WorkshopItem_ContentFolder", path("bad"));
        dialogs.messages.clear();
        click(&uploader, "button_SubmitWorkshopItem");
        // value(0) gives an empty text when no message came, so such a row fails with a readable
        // line and does not stop the run.
        const QString shown = dialogs.messages.value(0);
        const QString what = QString(row.type) + " " + (row.files.isEmpty() ? "" : row.files.last().second) +
                             (row.raw.isEmpty() ? "" : " " + row.raw.first().second);
        if (row.named) {
            EXPECT_TRUE(shown.startsWith(QString("Error: The item's %1 must ").arg(row.named)) && shown.contains(row.says))
                << what.toStdString() << ": " << shown.toStdString();
        }
        // A refused row shows its one error and stops. A row that goes on reaches the manifest
        // dialog, finds no answer queued and so counts as cancelled, which makes two messages in
        // all.
        EXPECT_EQ(dialogs.messages.size(), row.named ? 1 : 2) << what.toStdString() << ": " << shown.toStdString();
    }
    child<QRadioButton>(&uploader, "radio_WorkshopItem_Type_Mod")->setChecked(true);
    // A cancelled manifest save sends nothing.
    writeText(path("good/ModFile.xml"), "<ModFile><ModName>Good</ModName></ModFile>");
    pick(&uploader, "button_WorkshopItem_ContentFolder", path("good"));
    dialogs.messages.clear();
    click(&uploader, "button_SubmitWorkshopItem");
    uploader.updateSteam();
    EXPECT_TRUE(dialogs.messages.last().endsWith("Otherwise you will lose the publisher ID."));
    // The item exists since it was created at the start, so it is its content folder that must be
    // absent. This is what proves that the cancelled save stopped the upload.
    EXPECT_FALSE(QFileInfo::exists(workshop::FolderWorkshop(shopFolder).itemFolder(uploader.publishedFileId()) +
                                   "/Content"));

    // Updating an item: its manifest fills the form and gives the id; one without an id is refused.
    WorkshopManifest m;
    m.title = "Old title";
    m.description = "Old text";
    m.type = "1";
    m.itemPath = path("good");
    // The list of languages has no entry at this index, so the combo box must end up without a
    // choice.
    m.language = 40;
    m.visibility = "0";
    m.publishId = 987654321;
    writeText(path("item.xml"), writeWorkshopManifest(m));
    dialogs.answers << path("item.xml");
    click(&uploader, "button_UpdateWorkShopItem");
    EXPECT_FALSE(child<QFrame>(&uploader, "frame_UpdateWorkshopItems")->isHidden());
    EXPECT_EQ(uploader.publishedFileId(), 987654321u);
    EXPECT_EQ(child<QLineEdit>(&uploader, "line_WorkshopItemTitle")->text(), "Old title");
    EXPECT_TRUE(child<QRadioButton>(&uploader, "radio_WorkshopItem_Type_Map")->isChecked());
    EXPECT_EQ(child<QComboBox>(&uploader, "combo_WorkshopItem_Language")->currentIndex(), -1);
    EXPECT_EQ(child<QLabel>(&uploader, "label_WorkshopItem_SelectedFolder")->text(), path("good"));
    writeText(path("noid.xml"), "<WorkshopManifest><title>T</title></WorkshopManifest>");
    dialogs.answers << path("noid.xml");
    // A refused manifest hides the item's details again but leaves the id of the item opened
    // before.
    click(&uploader, "button_UpdateWorkShopItem");
    EXPECT_EQ(dialogs.messages.last(), "Error: Missing Publish ID!");
    EXPECT_TRUE(child<QFrame>(&uploader, "frame_UpdateWorkshopItems")->isHidden());
    EXPECT_EQ(uploader.publishedFileId(), 987654321u);

    // A cancelled folder or picture dialog drops the earlier choice and leaves its label empty;
    // a reset names what is missing.
    auto* folderLabel = child<QLabel>(&uploader, "label_WorkshopItem_SelectedFolder");
    auto* imageLabel = child<QLabel>(&uploader, "label_WorkshopItem_SelectedImage");
    // An empty answer stands for a cancelled dialog. The label and the manifest are both checked,
    // so an empty label can not hide a path that would still be sent.
    pick(&uploader, "button_WorkshopItem_ContentFolder", QString());
    pick(&uploader, "button_WorkshopItem_PreviewImage", QString());
    EXPECT_EQ(folderLabel->text(), "");
    EXPECT_EQ(imageLabel->text(), "");
    EXPECT_EQ(uploader.manifest().itemPath, "");
    uploader.resetItemForm();
    EXPECT_EQ(folderLabel->text(), "No Folder Selected.");
    EXPECT_EQ(imageLabel->text(), "No Images Selected.");

    // Past the limit, the description loses what went over it.
    auto* description = child<QPlainTextEdit>(&uploader, "textbox_WorkshopItemDescription");
    // 7990 characters and 20 more make 8010, which is 10 over the limit of 8000. The cursor is
    // moved to the end first, so the ten that are lost are the last of the inserted ones and ten
    // "b" remain.
    description->setPlainText(QString(7990, 'a'));
    description->moveCursor(QTextCursor::End);
    description->insertPlainText(QString(20, 'b'));
    EXPECT_EQ(description->toPlainText().size(), 8000);
    EXPECT_TRUE(description->toPlainText().endsWith(QString(10, 'b')));

    // No workshop folder set: the workshop is not running and nothing is created.
    SteamWorksUploader offline(EditorPages{}, nullptr);
    offline.useWorkshop(std::make_unique<workshop::OfflineWorkshop>());
    dialogs.messages.clear();
    // The message comes straight from the click, without updateSteam, because no request goes out
    // when the workshop is not running.
    click(&offline, "button_CreateANewWorkShopItem");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "You Did Not Initalize!: SteamAPI_Init failed!\nAre you logged into Steam?");
}

// One uploader meets a series of scripted answers, first to creating an item and then to uploading
// it. In each round the answer is set, the button clicked, and updateSteam delivers it.
TEST_F(Packaging, UploaderTellsEachAnswerOfTheWorkshop) {
    SteamWorksUploader uploader(EditorPages{}, nullptr);
    auto owned = std::make_unique<ScriptedShop>();
    // The uploader takes ownership on the next line, so the reference is taken before the move. It
    // stays usable for as long as the uploader keeps this workshop.
    ScriptedShop& shop = *owned;
    uploader.useWorkshop(std::move(owned));
    auto* frame = child<QFrame>(&uploader, "frame_UpdateWorkshopItems");

    struct Create {
        // A result code, the answers given to the terms box, the last message expected, and
        // whether the item's details are visible afterwards.
        int result;
        QVector<Agreement> answers;
        QString message;  // the last one shown, empty for none
        bool shown;
    };
    const Create creates[] = {
        {24, {}, "Error: Insufficient privileges. (Have you been banned?)", false},
        {16, {}, "Error: Connection timed out.", false},
        {21, {}, "Error: You're not logged into Steam...", false},
        // A failure code other than those three shows the details as a success does.
        {2, {Agreement::Agree}, "By submitting this item, you agree to the workshop terms of service", true},
        {1, {Agreement::Disagree}, "Error: Can't Upload if you don't agree.", false},
        {1, {Agreement::ReadTerms, Agreement::Agree}, "By submitting this item, you agree to the workshop terms of service",
         true},
    };
    workshop::ItemId id = 100;
    for (const Create& c : creates) {
        frame->hide();
        // The id goes up by one for each row, so the check after the loop can tell the last
        // answer's id from the earlier ones. The true asks for agreement to the terms.
        shop.created = {c.result, ++id, true};
        dialogs.agreements = c.answers;
        dialogs.messages.clear();
        click(&uploader, "button_CreateANewWorkShopItem");
        EXPECT_TRUE(dialogs.messages.isEmpty());  // nothing happens before the answer
        uploader.updateSteam();
        EXPECT_EQ(dialogs.messages.value(dialogs.messages.size() - 1), c.message) << c.result;
        EXPECT_EQ(!frame->isHidden(), c.shown) << c.result;
    }
    EXPECT_EQ(uploader.publishedFileId(), id);
    // In the last row the terms text is recorded twice, before and after reading them, which gives
    // the two messages. It is also the one row that opens the terms.
    EXPECT_EQ(dialogs.opened.size(), 1);  // Read Terms opened the terms once, then asked again
    EXPECT_EQ(dialogs.messages.size(), 2);

    // An answer lost on its way: "Something broke." and nothing else changes.
    frame->hide();
    // The last value marks the answer as lost. Its id, 999, must not be taken over even though the
    // result code is the one for success.
    shop.created = {1, 999, false, true};
    click(&uploader, "button_CreateANewWorkShopItem");
    uploader.updateSteam();
    EXPECT_EQ(dialogs.messages.last(), "Error: Something broke.");
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(uploader.publishedFileId(), id);

    // Two presses before the answer: only the second is handled (the first would have asked
    // for the terms and, declined, warned).
    shop.created = {1, 500, true};
    click(&uploader, "button_CreateANewWorkShopItem");
    shop.created = {1, 501, false};
    click(&uploader, "button_CreateANewWorkShopItem");
    // No answer to the terms box is queued, so if the first request were handled it would leave
    // both the terms text and a warning here. The empty list and the id 501 show that only the
    // second one counted.
    dialogs.messages.clear();
    uploader.updateSteam();
    EXPECT_EQ(dialogs.messages, QStringList());
    EXPECT_EQ(uploader.publishedFileId(), 501u);

    child<QLineEdit>(&uploader, "line_WorkshopItemTitle")->setText("Pack");
    child<QPlainTextEdit>(&uploader, "textbox_WorkshopItemDescription")->setPlainText("Text");
    writeText(path("item/ModFile.xml"), "<ModFile><ModName>Pack</ModName></ModFile>");
    writeText(path("preview.png"), "png");
    pick(&uploader, "button_WorkshopItem_ContentFolder", path("item"));
    pick(&uploader, "button_WorkshopItem_PreviewImage", path("preview.png"));
    auto* bar = child<QProgressBar>(&uploader, "progressBar_WorkshopUpload");
    auto* status = child<QLabel>(&uploader, "label_Steamworkshop_UploadStatus");
    // The result code the shop answers with and the box it must lead to. The texts are compared
    // whole, including the line breaks inside them.
    const std::pair<int, QString> submits[] = {
        {1, "Success!: You have successfully uploaded the files."},
        {2, "Error: Upload Failed"},
        {8, "Error: Developer Broke Something (Invalid Param)..."},
        {9, "Error: k_EResultFileNotFound \n Failed to get the workshop info for the item or failed to read the "
            "preview file."},
        {15, "Error: k_EResultAccessDenied\n The user doesn't own a license for the provided app ID."},
        {33, "Error: k_EResultLockingFailed \n  Failed to aquire UGC Lock."},
        {40, ""},  // an answer the table does not name: no box
    };
    for (const auto& [result, message] : submits) {
        shop.submitted = result;
        // Each submission asks for a manifest name again, so one answer is needed per round. The
        // same file is overwritten each time.
        dialogs.answers << path("manifest.xml");
        click(&uploader, "button_SubmitWorkshopItem");
        EXPECT_FALSE(bar->isHidden());
        // The label follows the update's status; a status it does not know leaves the text.
        for (const auto& [code, text] : {std::pair<int, QString>{3, "The item update is uploading content changes to Steam."},
                                         {5, "The item update is committing all changes."},
                                         {7, "The item update is committing all changes."}}) {
            // The values are the status, the bytes done and the bytes in total. The slot is called
            // by its name through Qt's meta-object system, so renaming it breaks this at run time
            // and not when compiling.
            shop.progress = {code, 3 * 1024 + 1000, 10 * 1024};
            QMetaObject::invokeMethod(&uploader, "updateProgressBar");
            EXPECT_EQ(status->text(), text) << code;
        }
        EXPECT_EQ(bar->maximum(), 10);
        // 3 * 1024 + 1000 is 4072 bytes, and divided by 1024 without rounding up that is 3. The
        // bar counts in such units, so the maximum above is 10.
        EXPECT_EQ(bar->value(), 3);
        // Messages from the submission itself are dropped, so the comparison covers just what the
        // answer brings.
        dialogs.messages.clear();
        uploader.updateSteam();
        EXPECT_EQ(dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message}) << result;
        EXPECT_TRUE(bar->isHidden());
        EXPECT_TRUE(status->isHidden());
    }
    // Submitted again before the answer: the second upload replaces the first, and only its
    // answer is told.
    for (int result : {workshop::kResultInvalidParam, workshop::kResultOk}) {
        // The shop copies its result at the time of each call, so the first upload would answer
        // with the invalid parameter error and the second with success. One success box shows that
        // the first answer was passed over.
        shop.submitted = result;
        dialogs.answers << path("manifest.xml");
        click(&uploader, "button_SubmitWorkshopItem");
    }
    dialogs.messages.clear();
    uploader.updateSteam();
    EXPECT_EQ(dialogs.messages, QStringList{"Success!: You have successfully uploaded the files."});
    EXPECT_TRUE(bar->isHidden());
}

}  // namespace
