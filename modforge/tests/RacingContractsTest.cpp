// The racing series and contract information pages on the offscreen platform: our own files
// edited through the widgets, saved, opened again and loaded by the game's own readers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>

#include "data/testing/CatalogueFixture.h"
#include "model/ContractsModel.h"
#include "model/RacingSeries.h"
#include "ui/ContractInformationEditor.h"
#include "ui/Dialogs.h"
#include "ui/MainWindow.h"
#include "ui/MediaListEditors.h"
#include "ui/RacingSeriesEditor.h"

namespace {

// Drives the racing series and contract pages through their named widgets, then checks the outcome
// at three points: the page's own list, the bytes of the saved file and the rows the game's reader
// puts in its table. A typical test takes the default script, edits it by emitted signals and
// button clicks, saves to a temporary folder, reopens the file and loads it into the in-memory
// save. File choices are queued in the scripted dialogs before the click that asks for them, and
// the messages a page shows are read back from the same object. Other tests call the file
// functions and the contracts model directly, so the text rules are checked without a page in
// between.
const QString kScripts = QStringLiteral(VT_SOURCE_DIR_PATH "/content/media/Scripts");

// The static pointer is filled by a lambda that runs on the first call, so later tests reuse the
// one application a process may have. It is not deleted and lives until the process ends.
void ensureApplication() {
    static QApplication* app = [] {
        // The platform is picked while QApplication is constructed, so the variable has to be set
        // before that; set later it would have no effect and a machine without a display could not
        // run the tests.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static; plain locals would be gone when the lambda returns.
        static int argc = 1;
        static char name[] = "modforge_racing_contracts_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// Answers file dialogs from a queue and keeps every message shown.
struct ScriptedDialogs : Dialogs {
    // Answers are taken from the front, one for each file or folder dialog. Messages are stored as
    // "title: text", the form the expectations are written in.
    QStringList answers, messages;
    // An empty queue gives a null string, which stands for a dialog the user cancelled. The cancel
    // cases rely on this by queueing nothing.
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
    QString openFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString saveFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString folder(QWidget*, const QString&) override { return next(); }
    void critical(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void information(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    // A question is recorded like a message and answered with no, so a page that asks one takes
    // its refusing path.
    bool ask(QWidget*, const QString& t, const QString& s) override {
        messages << t + ": " + s;
        return false;
    }
};

// A file that can not be opened gives an empty array, the same as an empty file, so a missing save
// shows up as a failed comparison in the test.
QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertion ends this function, not the calling test, and needs the void return type. The file
// is flushed and closed when f goes out of scope, so it can be read as soon as the call returns.
void writeFile(const QString& file, const QByteArray& text) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Searches the whole tree below the owner by object name and type. Fatal assertions can not be
// used in a function that returns a value, so a wrong name is reported with EXPECT, which prints
// the name looked for.
template <class W>
W* child(QWidget* owner, const char* name) {
    W* w = owner->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Looks the button up as QAbstractButton so that push buttons and tool buttons both match. A
// dialog answer the click needs must already be queued, since the dialog is asked for during the
// call.
void click(QWidget* owner, const char* button) { child<QAbstractButton>(owner, button)->click(); }

// Everything of a series but its id, which saving renumbers.
QString describe(const RacingSeriesEntry& s) {
    // The order matters: the three limits come last, so a test can swap their "|-1|-1|-1" for "|No
    // Limit|No Limit|No Limit" by a text replace. Floats pass through QString::number and are
    // compared to six significant digits. The description flag is not among the fields.
    return QStringList{s.name,
                       s.type,
                       s.vehicleTypeLimit,
                       s.country,
                       QString::number(s.supply),
                       QString::number(s.ccLimit),
                       QString::number(s.startMonth),
                       QString::number(s.endMonth),
                       QString::number(s.startYear),
                       QString::number(s.endYear),
                       QString::number(s.tracks),
                       QString::number(s.teams),
                       QString::number(s.involvement),
                       QString::number(s.nameLocalised),
                       QString::number(s.limitsLocalised),
                       QString::number(double(s.funding)),
                       QString::number(double(s.popularity)),
                       s.cylinderLimit,
                       s.fuelLimit,
                       s.inductionLimit}
        .join('|');
}
// One line per series in list order, so comparing two results also compares the order. It gives a
// std::string because gtest prints that readably when a comparison fails.
std::string describe(const RacingSeriesList& list) {
    QStringList out;
    for (const RacingSeriesEntry& s : list) out << describe(s);
    return out.join('\n').toStdString();
}

// The editor pages and the game's readers on one in-memory save.
class Pages : public CatalogueFixture {
protected:
    // The base fixture goes first, as the save must exist before a test uses it. From here on the
    // pages' dialogs go to the scripted object instead of opening windows that would wait for a
    // user.
    void SetUp() override {
        CatalogueFixture::SetUp();
        ensureApplication();
        Dialogs::use(&dialogs);
        ASSERT_TRUE(temp.isValid());
    }
    // The scripted dialogs are a member of this fixture and die with it, so the registration is
    // withdrawn first; otherwise a pointer to a destroyed object would stay behind for the next
    // test.
    void TearDown() override {
        Dialogs::use(nullptr);
        CatalogueFixture::TearDown();
    }
    QString path(const QString& name) const { return temp.filePath(name); }
    // Loads a file through the game's reader, in place of what it held before.
    bool gameLoads(const char* name, const QByteArray& text) {
        // The name selects both the table to empty and the reader to run: "RacingSeries.xml" means
        // Racing, any other name means ContractCustomers. Emptying first keeps a second load in
        // the same test from being counted on top of the first. The QByteArray wrapper makes ==
        // compare the characters rather than two pointers.
        exec(std::string("DELETE FROM ") + (QByteArray(name) == "RacingSeries.xml" ? "Racing" : "ContractCustomers"));
        content(name, text.toStdString());
        return QByteArray(name) == "RacingSeries.xml" ? gd->parseRacingSeries() : gd->parseenginecontractscript();
    }
    // Gives one text per row, sorted by name, so rows can be paired even when the series stand in
    // another order in the file. IndexID is left out because it changes with that order. The three
    // restriction columns come last so that a test can replace the tail of a row.
    std::vector<std::string> racingRows() {
        return column(
            "SELECT Name || '|' || Type || '|' || Supply || '|' || CarType || '|' || CCLimit || '|' || "
            "Funding || '|' || Popularity || '|' || Country || '|' || StartTurn || '|' || EndTurn || '|' || "
            "Year || '|' || Death || '|' || Tracks || '|' || Teams || '|' || ManuInvolvement || '|' || "
            "CylinderRestrictions || '|' || FuelRestrictions || '|' || InductionRestrictions "
            "FROM Racing ORDER BY Name");
    }
    // The column list is read from the table itself, so a column added to ContractCustomers joins
    // the comparison without a change here. Only IndexID is skipped. For columns a and b the built
    // expression is quote(a) || '|' || quote(b).
    std::vector<std::string> customerRows() {
        std::string row;
        // quote() turns NULL into the text NULL; with a bare ||, one NULL column would make the
        // whole row NULL and hide the other values. It also keeps the text '1' apart from the
        // number 1.
        for (const std::string& c : column("SELECT name FROM pragma_table_info('ContractCustomers')"))
            if (c != "IndexID") row += (row.empty() ? "" : " || '|' || ") + std::string("quote(") + c + ")";
        return column("SELECT " + row + " FROM ContractCustomers ORDER BY Catagory, Name");
    }
    ScriptedDialogs dialogs;
    // gtest builds a new fixture for each test, so each one starts with an empty folder of its
    // own, which is removed again with the fixture. The tests that count files at their end depend
    // on that.
    QTemporaryDir temp;
};

}  // namespace

// ---------------------------------------------------------------- racing series

TEST_F(Pages, RacingDefaultFileEditedSavedReopenedAndLoadedByTheGame) {
    // The default file goes through the game's reader first; these rows are the yardstick for the
    // edited file further down.
    ASSERT_TRUE(gameLoads("RacingSeries.xml", readAll(kScripts + "/RacingSeries.xml")));
    std::vector<std::string> before = racingRows();
    ASSERT_EQ(before.size(), 5u);

    RacingSeriesEditor editor({}, nullptr);
    // Queued before the click because the page asks for the file name while the click is being
    // handled.
    dialogs.answers << kScripts + "/RacingSeries.xml";
    click(&editor, "button_open");
    ASSERT_EQ(editor.getSeries().size(), 5);
    auto* table = child<QTableWidget>(&editor, "table_series");
    ASSERT_EQ(table->rowCount(), 5);
    // Column 5 shows the start as month/year without a leading zero. It is plain text, which is
    // also why that column sorts as text.
    EXPECT_EQ(table->item(0, 5)->text(), "3/1906");

    // The author changes the first series' limits: show it, remove it, add it again.
    emit table->cellClicked(0, 3);
    EXPECT_EQ(child<QLineEdit>(&editor, "lineEdit_name")->text(), "Grand Prix Championship");
    EXPECT_EQ(child<QComboBox>(&editor, "comboBox_cylinderLimit")->currentText(), "No Limit");
    // The form keeps the series' values after Remove, so Add can put it back with the new limits.
    // Removing first is necessary: Add refuses an id or a name that is still in the list.
    click(&editor, "button_remove");
    // No components file is loaded, so the value is typed into the editable box rather than picked
    // from its choices.
    child<QComboBox>(&editor, "comboBox_cylinderLimit")->setEditText("V8");
    child<QComboBox>(&editor, "comboBox_fuelTypeLimit")->setEditText("High-Octane Petrol");
    click(&editor, "button_add");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    ASSERT_EQ(editor.getSeries().size(), 5);
    // Add appends, so the first series is now the last one; its number in the saved file follows
    // from this.
    EXPECT_EQ(editor.getSeries().last().name, "Grand Prix Championship");

    dialogs.answers << path("saved");  // no extension: ".xml" is added
    click(&editor, "button_save");
    // Comparing the whole list also proves that nothing else was shown since the editor was made.
    EXPECT_EQ(dialogs.messages, QStringList{"Save Complete: The Racing Series File has been saved!"});
    const QByteArray saved = readAll(path("saved.xml"));
    // The fragment spans two attributes, so it checks their order in the file as well as their
    // values.
    EXPECT_TRUE(saved.contains("cylinderRestriction=\"V8\" fuelRestriction=\"High-Octane Petrol\""));

    RacingSeriesEditor again({}, nullptr);
    ASSERT_TRUE(again.openRacingSeries(path("saved.xml")));
    // Everything comes back, "No Limit" as the file's "-1".
    EXPECT_EQ(describe(again.getSeries()),
              QString::fromStdString(describe(editor.getSeries())).replace("No Limit", "-1").toStdString());
    // Saving numbers the series by position, from 1 to 5, so the series that was moved to the end
    // comes back with id 5.
    QList<int> ids;
    for (const RacingSeriesEntry& s : again.getSeries()) ids << s.id;
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 4, 5}));

    // The game reads the limits set in the editor; every other value is as before.
    ASSERT_TRUE(gameLoads("RacingSeries.xml", saved));
    // Both row lists are sorted by name, so index i means the same series before and after,
    // although its place in the file has changed.
    const std::vector<std::string> after = racingRows();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        std::string expected = before[i];
        // Finding the prefix at position 0 means "starts with". For that one row the last eight
        // characters, "-1|-1|-1", are cut off and the edited limits put in their place; the
        // induction limit was not touched and stays -1.
        if (expected.rfind("Grand Prix Championship|", 0) == 0)
            expected.replace(expected.size() - std::string("-1|-1|-1").size(), std::string::npos,
                             "V8|High-Octane Petrol|-1");
        EXPECT_EQ(after[i], expected);
    }
    // The row's index agrees with the series' new place at the end of the saved file.
    EXPECT_EQ(value("SELECT IndexID FROM Racing WHERE Name = 'Grand Prix Championship'"), "5");
}

// Uses the reading and writing functions without a page, so a failure here points to the file
// format and not to the form's handling of values.
TEST_F(Pages, RacingUnchangedSeriesGiveTheGameTheSameRows) {
    ASSERT_TRUE(gameLoads("RacingSeries.xml", readAll(kScripts + "/RacingSeries.xml")));
    const std::vector<std::string> before = racingRows();
    RacingSeriesList list;
    FileProblem problem;
    ASSERT_TRUE(readRacingSeries(kScripts + "/RacingSeries.xml", list, problem));
    ASSERT_TRUE(writeRacingSeries(path("same.xml"), list));
    ASSERT_TRUE(gameLoads("RacingSeries.xml", readAll(path("same.xml"))));
    EXPECT_EQ(racingRows(), before);
}

// Files of earlier editors keep their limits and their localisation switch; saved files
// carry both under the names the game reads.
TEST_F(Pages, RacingLocalisedLimitsReachTheGameUnderItsNames) {
    // The words the game finds under these ids while loading. The ids return below as the car type
    // (15), the cylinder limit (20) and the fuel limit (31).
    services->words = {{15, "Roadster"}, {20, "Six cylinders"}, {31, "Diesel"}};
    writeFile(path("old.xml"),
              "<RacingSeries><series name=\"Cup\" id=\"9\" type=\"Open\" supply=\"1\" cartype=\"15\" ccrestrict=\"-1\" "
              "funding=\"2\" popularity=\"0.5\" country=\"World Wide\" start=\"3\" end=\"9\" birth=\"1906\" "
              "death=\"3000\" tracks=\"12\" teams=\"10\" image=\"\" trophy=\"\" manuInvolve=\"1\" localName=\"0\" "
              "localParam=\"1\" cylinderLimit=\"20\" fuelLimit=\"31\"/></RacingSeries>");
    // Unchanged by the editor, the old file gives the game plain texts: no "localDesc".
    RacingSeriesEditor editor({}, nullptr);
    ASSERT_TRUE(editor.openRacingSeries(path("old.xml")));
    // value(0) gives a default entry if the list is empty, so a failed read shows as wrong values
    // below instead of ending the run.
    const RacingSeriesEntry read = editor.getSeries().value(0);
    EXPECT_EQ(read.cylinderLimit, "20");
    EXPECT_EQ(read.fuelLimit, "31");
    // The old file has no induction limit at all; a missing limit is read as "-1", which means no
    // restriction.
    EXPECT_EQ(read.inductionLimit, "-1");
    EXPECT_EQ(read.limitsLocalised, 1);

    emit child<QTableWidget>(&editor, "table_series")->cellClicked(0, 0);
    EXPECT_TRUE(child<QCheckBox>(&editor, "checkBox_vehicleType_Localize")->isChecked());
    ASSERT_TRUE(editor.saveRacingSeries(path("new.xml")));
    const QByteArray saved = readAll(path("new.xml"));
    // The single limitsLocalised switch goes out twice, as localDesc and as localParam, and the
    // limits themselves move from the old attribute names to the new ones. The next check makes
    // sure that the old name is not written beside them.
    EXPECT_TRUE(
        saved.contains("localDesc=\"1\" localParam=\"1\" cylinderRestriction=\"20\" fuelRestriction=\"31\" "
                       "inductionRestriction=\"-1\""));
    EXPECT_FALSE(saved.contains("cylinderLimit"));
    ASSERT_TRUE(gameLoads("RacingSeries.xml", saved));
    // The ids were replaced by words while loading, but "-1" is not taken for a word id and
    // reaches the table unchanged.
    EXPECT_EQ(value("SELECT CarType || '|' || CylinderRestrictions || '|' || FuelRestrictions || '|' || "
                    "InductionRestrictions FROM Racing"),
              "Roadster|Six cylinders|Diesel|-1");

    // Switched off in the editor, the same limits reach the game as plain texts.
    click(&editor, "button_remove");
    // Changing the box touches the form alone. The list gets the new value through the Add that
    // follows, which is why the series is removed and added around it.
    child<QCheckBox>(&editor, "checkBox_vehicleType_Localize")->setChecked(false);
    click(&editor, "button_add");
    ASSERT_TRUE(editor.saveRacingSeries(path("plain.xml")));
    ASSERT_TRUE(gameLoads("RacingSeries.xml", readAll(path("plain.xml"))));
    EXPECT_EQ(value("SELECT CarType || '|' || CylinderRestrictions || '|' || FuelRestrictions FROM Racing"),
              "15|20|31");
}

// Needs no fixture: the function turns a list into bytes without widgets, files or the game. Each
// case changes a copy of the same base entry, so the cases do not affect one another.
TEST(RacingSeriesText, ValuesAreWrittenByTheFileRules) {
    RacingSeriesEntry base;
    base.name = "A";
    base.vehicleTypeLimit = "Race Car";
    base.funding = 5;
    base.popularity = 0.5f;
    struct Case {
        const char* what;
        std::function<void(RacingSeriesEntry&)> change;
        const char* expected;
    };
    // The vehicle type is written for vehicle supply; supply 2 and 3 replace it by 0. "No Limit"
    // becomes -1 only in that exact spelling: "no limit" is written as it stands and an empty text
    // stays empty. Numbers have six significant digits, so 1234567 turns into 1.23457e+06, while
    // 0.001 and 5 are written in full.
    const Case cases[] = {
        {"vehicle supply keeps its type", [](RacingSeriesEntry&) {}, "cartype=\"Race Car\""},
        {"engine supply", [](RacingSeriesEntry& s) { s.supply = 2; }, "supply=\"2\" cartype=\"0\""},
        {"funding supply", [](RacingSeriesEntry& s) { s.supply = 3; }, "supply=\"3\" cartype=\"0\""},
        {"no vehicle type limit", [](RacingSeriesEntry& s) { s.vehicleTypeLimit = "No Limit"; }, "cartype=\"-1\""},
        {"empty vehicle type limit", [](RacingSeriesEntry& s) { s.vehicleTypeLimit = ""; }, "cartype=\"\""},
        {"letter case is a name", [](RacingSeriesEntry& s) { s.cylinderLimit = "no limit"; },
         "cylinderRestriction=\"no limit\""},
        {"no fuel limit", [](RacingSeriesEntry& s) { s.fuelLimit = "No Limit"; }, "fuelRestriction=\"-1\""},
        {"six digits", [](RacingSeriesEntry& s) { s.funding = 1234567; }, "funding=\"1.23457e+06\""},
        {"small funding", [](RacingSeriesEntry& s) { s.funding = 0.001f; }, "funding=\"0.001\" popularity=\"0.5\""},
        {"whole funding", [](RacingSeriesEntry&) {}, "funding=\"5\""},
        {"escaped name", [](RacingSeriesEntry& s) { s.name = "R&D <Cup> \"1\""; },
         "name=\"R&amp;D &lt;Cup&gt; &quot;1&quot;\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RacingSeriesEntry s = base;
        c.change(s);
        EXPECT_TRUE(racingSeriesText({s}).contains(c.expected)) << racingSeriesText({s}).toStdString();
    }
    // The ids 7, 3 and 12 are neither kept nor used for sorting; the three entries are numbered 1,
    // 2 and 3 as they are written. All are named "A", so writing does not check for duplicates
    // either.
    RacingSeriesEntry a = base, b = base, d = base;
    a.id = 7;
    b.id = 3;
    d.id = 12;
    const QByteArray three = racingSeriesText({a, b, d});
    EXPECT_EQ(three.count("<series name=\"A\" id=\""), 3);
    EXPECT_TRUE(three.contains("id=\"1\"") && three.contains("id=\"2\"") && three.contains("id=\"3\""));
    EXPECT_FALSE(three.contains("id=\"7\""));
    // An empty list still gives a complete document, with the root written as one self-closing
    // element.
    EXPECT_EQ(racingSeriesText({}), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RacingSeries/>\n");
}

// Each refused or cancelled action must leave both the list and the table with the same two
// series. A file with the right root but no series in it belongs here too: it is accepted without
// a message and does not clear the list.
TEST_F(Pages, RacingRefusalsLeaveTheListAsItWas) {
    writeFile(path("two.xml"),
              "<RacingSeries><series name=\"First\" id=\"4\"/><series name=\"Second\" id=\"8\"/></RacingSeries>");
    writeFile(path("broken.xml"), "<RacingSeries><series");
    writeFile(path("other.xml"), "<Components/>");
    writeFile(path("empty.xml"), "<RacingSeries><other/></RacingSeries>");
    struct Case {
        const char* what;
        std::function<void(RacingSeriesEditor&)> act;
        QString message;  // its start; empty: no message
    };
    // Fills in just the id and the name before pressing Add, as those two fields decide whether an
    // entry is refused.
    auto form = [](RacingSeriesEditor& e, int id, const char* name) {
        child<QSpinBox>(&e, "spin_id")->setValue(id);
        child<QLineEdit>(&e, "lineEdit_name")->setText(name);
        click(&e, "button_add");
    };
    // "First" has id 4 and "Second" id 8. Adding id 8 as "Third" can therefore clash only by id.
    // The two cancelled cases work because no dialog answer is queued.
    const Case cases[] = {
        {"same id", [&](RacingSeriesEditor& e) { form(e, 8, "Third"); }, "Error!: This ID already Exists!"},
        // The first entry is looked at first: its name clashes before the second's id.
        {"same name first", [&](RacingSeriesEditor& e) { form(e, 8, "First"); },
         "Error!: There is already a series with this name!"},
        {"unreadable file", [&](RacingSeriesEditor& e) { e.openRacingSeries(path("none.xml")); },
         "File Error: Whopse, opening " + path("none.xml") + " failed."},
        {"not XML", [&](RacingSeriesEditor& e) { e.openRacingSeries(path("broken.xml")); },
         "Error Base Video: Error Message: "},
        {"another root", [&](RacingSeriesEditor& e) { e.openRacingSeries(path("other.xml")); },
         "Error: Racing Script is malformed."},
        {"no series", [&](RacingSeriesEditor& e) { e.openRacingSeries(path("empty.xml")); }, ""},
        {"cancelled open", [&](RacingSeriesEditor& e) { click(&e, "button_open"); }, ""},
        {"cancelled save", [&](RacingSeriesEditor& e) { click(&e, "button_save"); }, ""},
        {"unwritable file", [&](RacingSeriesEditor& e) { e.saveRacingSeries(path("no/such/folder.xml")); },
         "Error: Can not write to " + path("no/such/folder.xml") + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RacingSeriesEditor editor({}, nullptr);
        ASSERT_TRUE(editor.openRacingSeries(path("two.xml")));
        // The dialogs are shared by all the cases while the editor is new in each, so what earlier
        // cases left behind is dropped before the action runs.
        dialogs.messages.clear();
        c.act(editor);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1);
            // Only the start is compared, so a message may go on with details such as the XML
            // parser's own error text.
            EXPECT_TRUE(dialogs.messages[0].startsWith(c.message)) << dialogs.messages[0].toStdString();
        }
        QStringList names;
        for (const RacingSeriesEntry& s : editor.getSeries()) names << s.name;
        EXPECT_EQ(names, (QStringList{"First", "Second"}));
        EXPECT_EQ(child<QTableWidget>(&editor, "table_series")->rowCount(), 2);
    }
    // The four files are the ones written at the top. A failed save must not leave a file behind,
    // nor may opening a missing name create one.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 4);  // nothing was written
}

// Sorting by a header reorders the rows only: a click still shows the row's own series.
TEST_F(Pages, RacingTableSortsAndAClickShowsTheRowsSeries) {
    // The values are chosen so that sorting as numbers and as texts differ: as texts, id "12"
    // would come before "3" and funding "10" before "2".
    writeFile(path("three.xml"),
              "<RacingSeries><series name=\"Late\" id=\"12\" start=\"10\" birth=\"1950\" funding=\"2\"/>"
              "<series name=\"Early\" id=\"3\" start=\"3\" birth=\"1950\" funding=\"10\"/>"
              "<series name=\"Mid\" id=\"7\" start=\"5\" birth=\"1950\" funding=\"1.5\"/></RacingSeries>");
    RacingSeriesEditor editor({}, nullptr);
    ASSERT_TRUE(editor.openRacingSeries(path("three.xml")));
    auto* table = child<QTableWidget>(&editor, "table_series");
    // Reads column 1, the name, row by row as the table shows it now, not as the list holds it.
    auto names = [table] {
        QStringList out;
        for (int row = 0; row < table->rowCount(); ++row) out << table->item(row, 1)->text();
        return out;
    };
    struct Case {
        int column;
        QStringList order;
    };
    const Case cases[] = {
        {0, {"Early", "Mid", "Late"}},  // ids as numbers: 3, 7, 12
        {3, {"Mid", "Late", "Early"}},  // funding as numbers: 1.5, 2, 10
        {5, {"Late", "Early", "Mid"}},  // dates as texts: "10/1950" before "3/1950"
    };
    // The clicks build on each other: every sort starts from the order the previous one left, and
    // the expected order must not depend on it.
    for (const Case& c : cases) {
        emit table->horizontalHeader()->sectionClicked(c.column);
        EXPECT_EQ(names(), c.order) << c.column;
    }
    // The table is still sorted by date, so row 1 is "Early", and the form must show that series'
    // id, 3. The column passed along makes no difference to which series is meant.
    emit table->cellClicked(1, 4);
    EXPECT_EQ(child<QLineEdit>(&editor, "lineEdit_name")->text(), "Early");
    EXPECT_EQ(child<QSpinBox>(&editor, "spin_id")->value(), 3);
    // The list is still in the order of the file after three sorts; saving goes by the list, so
    // sorting the view does not renumber the series.
    QStringList listOrder;
    for (const RacingSeriesEntry& s : editor.getSeries()) listOrder << s.name;
    EXPECT_EQ(listOrder, (QStringList{"Late", "Early", "Mid"}));
    // A file without series leaves the rows in their sorted order.
    emit table->horizontalHeader()->sectionClicked(0);
    writeFile(path("none.xml"), "<RacingSeries><other/></RacingSeries>");
    ASSERT_TRUE(editor.openRacingSeries(path("none.xml")));
    EXPECT_EQ(names(), cases[0].order);

    // Adding offers a new type once; removing takes the series with the form's id.
    auto* type = child<QComboBox>(&editor, "comboBox_seriesType");
    // Two series with different ids and names share one new type. The loaded series have no type,
    // so the box ends up with exactly one choice, "Hill Climb", and the second Add did not append
    // it again.
    for (int id : {20, 21}) {
        child<QSpinBox>(&editor, "spin_id")->setValue(id);
        child<QLineEdit>(&editor, "lineEdit_name")->setText(QString("New %1").arg(id));
        type->setEditText("Hill Climb");
        click(&editor, "button_add");
    }
    EXPECT_EQ(type->findText("Hill Climb"), type->count() - 1);
    EXPECT_EQ(type->count(), 1);
    // The name box still holds "New 21" at this point, yet the id decides what goes. Three loaded
    // and two added series less one leave four.
    child<QSpinBox>(&editor, "spin_id")->setValue(3);
    click(&editor, "button_remove");
    EXPECT_EQ(editor.getSeries().size(), 4);
    EXPECT_EQ(table->rowCount(), 4);
}

// Values beyond the boxes' ranges or precision survive showing and storing again.
TEST_F(Pages, ShownValuesBeyondTheBoxesAreKept) {
    writeFile(path("wide.xml"),
              "<RacingSeries><series name=\"Wide\" id=\"1\" supply=\"1\" tracks=\"150\" birth=\"1700\" "
              "funding=\"120.5\" popularity=\"0.0001\" ccrestrict=\"-5\" start=\"1\" end=\"12\" "
              "manuInvolve=\"1\" teams=\"1\" death=\"3000\"/></RacingSeries>");
    RacingSeriesEditor racing({}, nullptr);
    ASSERT_TRUE(racing.openRacingSeries(path("wide.xml")));
    // Taken before the form is involved, so that values changed by showing them or by storing them
    // again would both be noticed.
    const std::string before = describe(racing.getSeries());
    emit child<QTableWidget>(&racing, "table_series")->cellClicked(0, 0);
    click(&racing, "button_remove");
    click(&racing, "button_add");
    // The form shows the file's "-1" as "No Limit" and stores it in that spelling, so the three
    // limits at the end of the text differ by this alone. Writing the file turns them back into
    // "-1".
    EXPECT_EQ(describe(racing.getSeries()),
              QString::fromStdString(before).replace("|-1|-1|-1", "|No Limit|No Limit|No Limit").toStdString());

    writeFile(path("wide-contracts.xml"),
              "<ContractingEngines><engine for=\"E\" type=\"9\" birth=\"1700\" death=\"12000\" hpModifier=\"150.5\" "
              "weightModifier=\"0.855\" ccModifier=\"-120\" fuelLimit=\"Diesel/Diesel\" layoutLimit=\"-1\" "
              "cylinderLimit=\"-1\"/></ContractingEngines>");
    ContractInformationEditor contracts({}, nullptr);
    ASSERT_TRUE(contracts.openContracts(path("wide-contracts.xml")));
    // The text of the engine list serves as a snapshot: two equal texts mean that each written
    // attribute is equal. The repeated "Diesel/Diesel" has to survive as well, so Edit must not
    // merge equal restrictions.
    const QByteArray saved = ContractsModel::contractsText({}, contracts.getEngineContracts(), {}, {});
    auto* engines = child<QListWidget>(&contracts, "listWidget_e_contracts");
    emit engines->itemClicked(engines->item(0));
    click(&contracts, "pushButton_e_contractEdit");
    EXPECT_EQ(ContractsModel::contractsText({}, contracts.getEngineContracts(), {}, {}), saved);
}

// The limit choices come from a components file in its order, in place of "No Limit", which
// comes back only by typing it.
TEST_F(Pages, RacingLimitChoicesFromAComponentsFile) {
    RacingSeriesEditor editor({}, nullptr);
    auto* cylinders = child<QComboBox>(&editor, "comboBox_cylinderLimit");
    dialogs.answers << kScripts + "/Components.xml";
    click(&editor, "button_OpenComponents");
    ASSERT_GT(cylinders->count(), 3);
    // Pairs each limit box with the first entry expected from the components file. The order is
    // that of the file, so these entries would change if the file were rearranged.
    const struct {
        const char* combo;
        const char* first;
    } firsts[] = {{"comboBox_cylinderLimit", "1"},
                  {"comboBox_fuelTypeLimit", "Petrol"},
                  {"comboBox_inductionTypeLimit", "Updraft Carburettor"},
                  {"comboBox_vehicleTypeLimit", "Runabout"}};
    for (const auto& f : firsts) {
        auto* combo = child<QComboBox>(&editor, f.combo);
        EXPECT_EQ(combo->itemText(0), f.first) << f.combo;
        EXPECT_EQ(combo->findText("No Limit"), -1) << f.combo;
    }
    child<QLineEdit>(&editor, "lineEdit_name")->setText("Hill Climb");
    child<QComboBox>(&editor, "comboBox_fuelTypeLimit")->setEditText("No Limit");
    child<QCheckBox>(&editor, "checkBox_vehicleType_Localize")->setChecked(true);
    // The cylinder and vehicle type boxes were not touched, so the new series takes their first
    // choices, "1" and "Runabout".
    click(&editor, "button_add");
    const RacingSeriesEntry added = editor.getSeries().value(0);
    EXPECT_EQ(added.cylinderLimit, "1");
    EXPECT_EQ(added.vehicleTypeLimit, "Runabout");
    // The list keeps the typed text; the change to "-1" happens when the file text is made, as the
    // check on the written text shows.
    EXPECT_EQ(added.fuelLimit, "No Limit");
    // The description flag of an added series is 0; the limits' switch is its own field.
    EXPECT_EQ(std::make_pair(added.descriptionFlag, added.limitsLocalised), std::make_pair(0, 1));
    EXPECT_TRUE(racingSeriesText(editor.getSeries()).contains("fuelRestriction=\"-1\""));
    // A file that can not be read leaves the four selectors without choices.
    dialogs.answers << path("missing.xml");
    click(&editor, "button_OpenComponents");
    // A count of one covers the whole test: neither the first components file nor the Add showed a
    // message, and the missing file showed a single one.
    EXPECT_EQ(dialogs.messages.size(), 1);
    for (const auto& f : firsts) EXPECT_EQ(child<QComboBox>(&editor, f.combo)->count(), 0) << f.combo;
}

// ---------------------------------------------------------------- contracts

TEST_F(Pages, ContractsDefaultFileSavesUnchangedAndTheGameReadsTheSame) {
    // Works on the model alone, without the page. Title and text are filled in by a failed load
    // for the caller to show.
    ContractsModel model;
    QString title, text;
    ASSERT_TRUE(model.loadContracts(kScripts + "/EngineContracts.xml", title, text));
    EXPECT_EQ(model.getCarContracts().size(), 6);
    EXPECT_EQ(model.getEngineContracts().size(), 4);
    ASSERT_TRUE(ContractsModel::saveContracts(path("out.xml"), model.getCarContracts(), model.getEngineContracts(),
                                              model.getChassisContracts(), model.getGearboxContracts()));
    const QByteArray original = readAll(kScripts + "/EngineContracts.xml");
    // Compared byte for byte, so attribute order, number format and line ends of the writer must
    // match the default file. A change to the writer shows up here even where the game would read
    // the same values.
    EXPECT_EQ(readAll(path("out.xml")), original);

    ASSERT_TRUE(gameLoads("EngineContracts.xml", original));
    const std::vector<std::string> before = customerRows();
    // Six vehicle and four engine contracts leave four of the fourteen rows for the chassis and
    // gearbox contracts, as all four kinds share one table.
    ASSERT_EQ(before.size(), 14u);
    ASSERT_TRUE(gameLoads("EngineContracts.xml", readAll(path("out.xml"))));
    EXPECT_EQ(customerRows(), before);
}

TEST_F(Pages, ContractsFileValueRules) {
    // The kinds are mixed on purpose, because the reader sorts elements into four lists by their
    // tag. The unknown "other" and the engine nested inside another engine must not turn up in any
    // of them.
    writeFile(path("in.xml"),
              "<ContractingEngines>"
              "<gearbox for=\"G\" unitPrice=\"\"/>"
              "<car for=\"Caf\xc3\xa9 &amp; &lt;Co&gt; &quot;1&quot;\" type=\"7\" fuelLimit=\"a//b\" "
              "vehicleTypeLimit=\"-1\" ccModifier=\"0.85\" weightModifier=\"x\" localizeFuel=\"2\"/>"
              "<engine for=\"E\" hpModifier=\"1234567\" fuelLimit=\"\"><engine for=\"nested\"/></engine>"
              "<chassis for=\"C\" localName=\"1\"/><other for=\"O\"/></ContractingEngines>");
    ContractsModel model;
    QString title, text;
    ASSERT_TRUE(model.loadContracts(path("in.xml"), title, text));
    const CarContractEntry car = model.getCarContracts().value(0);
    EXPECT_EQ(car.name, "Caf\u00e9 & <Co> \"1\"");
    EXPECT_EQ(car.type, 7);
    // Restriction lists are split at each slash and empty parts are kept, so "a//b" gives three
    // entries and can be joined again without loss.
    EXPECT_EQ(car.fuelLimit, (QStringList{"a", "", "b"}));
    EXPECT_EQ(car.vehicleTypeLimit, QStringList{"-1"});
    // A text that is not a number, here "x", is read as 0 rather than as the default used for a
    // missing attribute.
    EXPECT_EQ(car.weightModifier, 0.0);
    // Absent flags are plain text, as the game reads them; a written 2 stays 2.
    EXPECT_EQ(car.localName, 0);
    EXPECT_EQ(car.localizeType, 0);
    EXPECT_EQ(car.localizeFuel, 2);
    // A missing unit number is read as 1. Compare the gearbox below: its unitPrice is present but
    // empty and is read as 0.
    EXPECT_EQ(car.unitNumbers, 1.0);
    ASSERT_EQ(model.getEngineContracts().size(), 1);
    // An empty attribute and a missing one both give a list with one empty text, which is not the
    // same as a list without entries.
    EXPECT_EQ(model.getEngineContracts()[0].fuelLimit, QStringList{""});
    EXPECT_EQ(model.getEngineContracts()[0].layoutLimit, QStringList{""});  // absent
    EXPECT_EQ(model.getChassisContracts()[0].localName, 1);
    EXPECT_EQ(model.getGearboxContracts()[0].unitNumbers, 1.0);
    EXPECT_EQ(model.getGearboxContracts()[0].unitPrice, 0.0);

    // Entries left at their defaults show what is written for a contract without restrictions: -2
    // for the vehicle's fuel limit, -1 for its vehicle types and for the engine limits, and an
    // empty text for the gearbox limits.
    CarContractEntry open;
    EngineContractEntry engine;
    engine.hpModifier = 1234567;
    GearboxContractEntry gearbox;
    const QByteArray out = ContractsModel::contractsText({car, open}, {engine}, {}, {gearbox});
    // Several fragments span neighbouring attributes and so fix their order too. The first ones
    // come from the car read above and show that escaped characters and the flag value 2 survive a
    // full round.
    for (const char* expected :
         {"<car for=\"Caf\xc3\xa9 &amp; &lt;Co&gt; &quot;1&quot;\" type=\"7\"", "ccModifier=\"0.85\"",
          "fuelLimit=\"a//b\" vehicleTypeLimit=\"-1\" localName=\"0\" localizeFuel=\"2\"",
          "fuelLimit=\"-2\" vehicleTypeLimit=\"-1\"", "hpModifier=\"1.23457e+06\"",
          "fuelLimit=\"-1\" layoutLimit=\"-1\" cylinderLimit=\"-1\"",
          "typeLimit=\"\" gearLimit=\"\" localName=\"0\" localizeType=\"0\" localizeGear=\"0\" unitNumbers=\"1\" "
          "unitPrice=\"1\"/>"})
        EXPECT_TRUE(out.contains(expected)) << expected << "\n" << out.toStdString();
    EXPECT_EQ(ContractsModel::contractsText({}, {}, {}, {}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ContractingEngines/>\n");

    // A second load appends; a failed one adds nothing.
    ASSERT_TRUE(model.loadContracts(path("in.xml"), title, text));
    EXPECT_EQ(model.getCarContracts().size(), 2);
    EXPECT_FALSE(model.loadContracts(path("none.xml"), title, text));
    EXPECT_EQ(title + ": " + text, "Could Not open file!!!!: We had a problem reading this file!");
    EXPECT_EQ(model.getCarContracts().size(), 2);
}

// Follows one file through the page from opening to the game's table, with one contract added, one
// removed and one edited on different tabs. The comparison before the first real change separates
// faults of mere showing from faults of editing.
TEST_F(Pages, ContractsEditedInThePageReachTheGame) {
    ContractInformationEditor editor({}, nullptr);
    // Needed before the edits, since the vehicle type box gets its choices from this file; without
    // it "Pickup" and "Utility" would not be found.
    ASSERT_TRUE(editor.selectComponentsFile(kScripts + "/Components.xml"));
    dialogs.answers << kScripts + "/EngineContracts.xml";
    click(&editor, "button_OpenContracts");
    ASSERT_EQ(child<QListWidget>(&editor, "listWidget_g_contracts")->count(), 2);

    // Showing a contract and pressing Edit changes nothing, restriction lists included.
    auto* gearboxes = child<QListWidget>(&editor, "listWidget_g_contracts");
    emit gearboxes->itemClicked(gearboxes->item(0));
    EXPECT_EQ(child<QListWidget>(&editor, "listWidget_g_GearLimits")->count(), 3);
    click(&editor, "button_g_contractsEdit");
    auto* engines = child<QListWidget>(&editor, "listWidget_e_contracts");
    emit engines->itemClicked(engines->item(1));  // an aircraft engine
    EXPECT_EQ(child<QComboBox>(&editor, "comboBox_e_contractType")->currentText(), "Aircraft Engine");
    click(&editor, "pushButton_e_contractEdit");
    // After two edits that changed no field, the page's four lists must still give the bytes of
    // the default file.
    EXPECT_EQ(ContractsModel::contractsText(editor.getCarContracts(), editor.getEngineContracts(),
                                            editor.getChassisContracts(), editor.getGearboxContracts()),
              readAll(kScripts + "/EngineContracts.xml"));

    // A new vehicle contract, its restrictions picked from the components file.
    child<QLineEdit>(&editor, "lineEdit_v_ContractFor")->setText("Mountain Rescue");
    child<QCheckBox>(&editor, "checkBox_v_Military")->setChecked(true);
    child<QSpinBox>(&editor, "spinBox_v_StartYear")->setValue(1950);
    child<QDoubleSpinBox>(&editor, "spinBox_v_hpmod")->setValue(1.25);
    // Picking a choice copies its name into the line edit beside the box, and the Add button takes
    // the text from there. Two rounds give two restrictions, which the file joins as
    // "Pickup/Utility".
    auto* types = child<QComboBox>(&editor, "comboBox_v_vehicleTypeLimit");
    types->setCurrentIndex(types->findText("Pickup"));
    EXPECT_EQ(child<QLineEdit>(&editor, "lineEdit_v_vehicleTypeName")->text(), "Pickup");
    click(&editor, "button_v_vehicleTypeAdd");
    types->setCurrentIndex(types->findText("Utility"));
    click(&editor, "button_v_vehicleTypeAdd");
    // Starts the contract with no fuel restriction whatever the list held before; the empty list
    // is written as -2, the value looked for in the table below.
    child<QListWidget>(&editor, "listWidget_v_fuelLimit")->clear();
    click(&editor, "button_v_addContract");
    // The engine contract for ships is dropped; the chassis one edited.
    child<QLineEdit>(&editor, "lineEdit_e_ContractFor")->setText("Harbour Launch Works");
    click(&editor, "pushButton_e_contractRemove");
    auto* chassis = child<QListWidget>(&editor, "listWidget_c_contracts");
    emit chassis->itemClicked(chassis->item(1));
    child<QDoubleSpinBox>(&editor, "spinnerBox_c_maxWidth")->setValue(1.75);
    click(&editor, "pushButton_c_contractsEdit");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    dialogs.answers << path("mod.XML");  // an upper-case extension gets ".xml" too
    click(&editor, "button_SaveContractsFile");
    const QByteArray saved = readAll(path("mod.XML.xml"));
    ASSERT_FALSE(saved.isEmpty());
    ContractInformationEditor again({}, nullptr);
    ASSERT_TRUE(again.openContracts(path("mod.XML.xml")));
    EXPECT_EQ(ContractsModel::contractsText(again.getCarContracts(), again.getEngineContracts(),
                                            again.getChassisContracts(), again.getGearboxContracts()),
              saved);
    // The default file has four engine contracts and one was removed. This is checked on the
    // reopened file, so the removal must have been saved.
    EXPECT_EQ(again.getEngineContracts().size(), 3);

    ASSERT_TRUE(gameLoads("EngineContracts.xml", saved));
    // Still fourteen: the added vehicle contract and the removed engine contract balance out,
    // while the edited chassis contract keeps its single row.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractCustomers"), "14");
    EXPECT_EQ(value("SELECT IsMilitary || '|' || Birth || '|' || HPMOD || '|' || fuelTypeLimit || '|' || "
                    "vehicleTypeLimit FROM ContractCustomers WHERE Name = 'Mountain Rescue'"),
              "1|1950|1.25|-2|Pickup/Utility");
    EXPECT_EQ(value("SELECT chassisMaxWidthMOD FROM ContractCustomers WHERE Name = 'Armoured Car Works'"), "1.75");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractCustomers WHERE Name = 'Harbour Launch Works'"), "0");
}

// Localised component names are shown as words but stored as their word ids.
TEST_F(Pages, ContractRestrictionChoicesShowWordsAndStoreIds) {
    // One fuel has a word id as its name and is marked as localised, the other is plain text, so
    // both ways of showing a name meet in the same box.
    writeFile(path("components.xml"),
              "<Components><EngineComponents><fuel name=\"31\" localName=\"1\"/><fuel name=\"Gas\"/>"
              "</EngineComponents><GearboxComponents><gears name=\"4 Speed\"/></GearboxComponents></Components>");
    writeFile(path("words.xml"), "<Localization><word id=\"31\">Diesel</word></Localization>");
    ContractInformationEditor editor({}, nullptr);
    ASSERT_TRUE(editor.selectLocalizationFile(path("words.xml")));
    ASSERT_TRUE(editor.selectComponentsFile(path("components.xml")));
    EXPECT_EQ(child<QLabel>(&editor, "label_selectedComponentsFile")->text(), path("components.xml"));
    auto* fuels = child<QComboBox>(&editor, "comboBox_v_fuelTypes");
    ASSERT_EQ(fuels->count(), 2);
    EXPECT_EQ(fuels->itemText(0), "Diesel");
    EXPECT_EQ(child<QComboBox>(&editor, "comboBox_e_fuelLimit")->itemText(1), "Gas");
    // The box shows "Diesel" but the line edit holds the id 31, and it is this text that Add puts
    // into the restriction list. The first choice is current right after loading, so nothing had
    // to be selected.
    EXPECT_EQ(child<QLineEdit>(&editor, "lineEdit_v_fuelName")->text(), "31");
    click(&editor, "button_v_addFuelLimit");
    fuels->setCurrentIndex(1);
    click(&editor, "button_v_addFuelLimit");
    auto* list = child<QListWidget>(&editor, "listWidget_v_fuelLimit");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "31");
    // Clicking an entry picks its choice again; Remove takes every entry of that text.
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(fuels->currentIndex(), 0);
    click(&editor, "button_v_removeFuelLimit");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Gas");
    // This components file says nothing about engine kinds; the three choices do not depend on it.
    EXPECT_EQ(child<QComboBox>(&editor, "comboBox_e_contractType")->count(), 3);
}

// For each refused, failed or cancelled action, the contract lists, the shown restrictions, the
// choices and the file labels are all compared with the state before it.
TEST_F(Pages, ContractRefusalsLeaveTheEditorAsItWas) {
    writeFile(path("one.xml"),
              "<ContractingEngines><car for=\"Post\" vehicleTypeLimit=\"Van\"/><chassis for=\"Frames\"/>"
              "</ContractingEngines>");
    writeFile(path("broken.xml"), "<ContractingEngines><car");
    writeFile(path("other.xml"), "<Components/>");
    writeFile(path("components.xml"), "<Components><NewCarType><car type=\"Van\"/></NewCarType></Components>");
    struct Case {
        const char* what;
        std::function<void(ContractInformationEditor&)> act;
        QString message;  // its start; empty: no message
    };
    // Types the restriction instead of picking it, so the duplicate check is tested on the text
    // itself.
    auto restriction = [](ContractInformationEditor& e, const char* text) {
        child<QLineEdit>(&e, "lineEdit_v_vehicleTypeName")->setText(text);
        click(&e, "button_v_vehicleTypeAdd");
    };
    const Case cases[] = {
        {"same vehicle contract",
         [](ContractInformationEditor& e) {
             child<QLineEdit>(&e, "lineEdit_v_ContractFor")->setText("Post");
             click(&e, "button_v_addContract");
         },
         "This vehicle contract already exists!: You can not duplicate vehicle contract names"},
        {"same chassis contract",
         [](ContractInformationEditor& e) {
             child<QLineEdit>(&e, "lineEdit_c_ContractFor")->setText("Frames");
             click(&e, "pushButton_c_contractsAdd");
         },
         "This chassis contract already exists!: You can not duplicate vehicle contract names"},
        {"same restriction", [&](ContractInformationEditor& e) { restriction(e, "Van"); },
         "This vehicle type restriction already exists!: You can not duplicate names in the restriction lists"},
        {"unreadable file", [&](ContractInformationEditor& e) { e.openContracts(path("none.xml")); },
         "Could Not open file!!!!: We had a problem reading this file!"},
        {"not XML", [&](ContractInformationEditor& e) { e.openContracts(path("broken.xml")); },
         "Could Not open file!!!!: This file is not valid xml!"},
        {"another root", [&](ContractInformationEditor& e) { e.openContracts(path("other.xml")); },
         "Error opening file!!!: This file is a components xml for the game!"},
        {"unwritable file", [&](ContractInformationEditor& e) { e.saveContracts(path("no/folder/c.xml")); },
         "Error: Can not write to " + path("no/folder/c.xml") + "\n"},
        {"cancelled dialogs",
         [](ContractInformationEditor& e) {
             // All four dialogs return a null string here. The label checks after the action show
             // that a cancelled choice does not replace the chosen file.
             for (const char* b : {"button_OpenContracts", "button_SaveContractsFile", "button_SelectComponentsFile",
                                   "button_SelectLocalizeFile"})
                 click(&e, b);
         },
         ""},
        {"edit of a name not listed",
         [](ContractInformationEditor& e) {
             // Names are compared with letter case, so "post" does not match the listed "Post".
             // Edit and Remove then both do nothing and show no message.
             child<QLineEdit>(&e, "lineEdit_v_ContractFor")->setText("post");
             click(&e, "button_v_editContract");
             click(&e, "pushButton_v_removeContract");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContractInformationEditor editor({}, nullptr);
        ASSERT_TRUE(editor.selectComponentsFile(path("components.xml")));
        ASSERT_TRUE(editor.openContracts(path("one.xml")));
        auto* cars = child<QListWidget>(&editor, "listWidget_v_vehicleContracts");
        // Showing the contract fills its restriction list with "Van"; the case that adds "Van"
        // again needs this entry to clash with.
        emit cars->itemClicked(cars->item(0));
        // The text of all four lists serves as the snapshot, so one comparison covers each written
        // value of every contract.
        const QByteArray before =
            ContractsModel::contractsText(editor.getCarContracts(), editor.getEngineContracts(),
                                          editor.getChassisContracts(), editor.getGearboxContracts());
        dialogs.messages.clear();
        c.act(editor);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].startsWith(c.message)) << dialogs.messages[0].toStdString();
        }
        EXPECT_EQ(ContractsModel::contractsText(editor.getCarContracts(), editor.getEngineContracts(),
                                                editor.getChassisContracts(), editor.getGearboxContracts()),
                  before);
        EXPECT_EQ(cars->count(), 1);
        EXPECT_EQ(child<QListWidget>(&editor, "listWidget_v_vehicleTypeLimit")->count(), 1);
        EXPECT_EQ(child<QComboBox>(&editor, "comboBox_v_vehicleTypeLimit")->count(), 1);
        EXPECT_EQ(child<QLabel>(&editor, "label_selectedComponentsFile")->text(), path("components.xml"));
        // No word file is chosen in any case, so the label must keep its starting text.
        EXPECT_EQ(child<QLabel>(&editor, "label_selectedLocalizedFile")->text(), "No File Selected");
    }
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 4);  // nothing was written
}

// The file last chosen of each kind is the current one, read or not: a components file that
// can not be read empties the restriction choices, and a word file without words is kept
// unshown, so the localised names of the next refill show no words.
TEST_F(Pages, ContractChoiceFilesAreTheLastChosen) {
    writeFile(path("components.xml"),
              "<Components><EngineComponents><fuel name=\"31\" localName=\"1\"/><fuel name=\"Gas\"/>"
              "</EngineComponents></Components>");
    writeFile(path("words.xml"), "<Localization><word id=\"31\">Diesel</word></Localization>");
    writeFile(path("nowords.xml"), "<Localization/>");
    ContractInformationEditor editor({}, nullptr);
    auto* fuels = child<QComboBox>(&editor, "comboBox_v_fuelTypes");
    auto* components = child<QLabel>(&editor, "label_selectedComponentsFile");
    auto* words = child<QLabel>(&editor, "label_selectedLocalizedFile");
    // Joins the shown text and the stored id of each choice, so "Diesel=31" is a word found for
    // its id and "=31" a localised name for which there was no word.
    auto shown = [fuels] {
        QStringList out;
        for (int i = 0; i < fuels->count(); ++i) out << fuels->itemText(i) + "=" + fuels->itemData(i).toString();
        return out;
    };
    // The field read is the value the call must return. The two labels are checked after each step
    // because they do not always follow it: a failed components file changes its label, a word
    // file without words does not.
    struct Step {
        const char* what;
        std::function<bool(ContractInformationEditor&)> act;
        bool read;
        QString message, componentsLabel, wordsLabel;
        QStringList fuels;
    };
    const QString none = "No File Selected";
    // The steps run on one editor and depend on their order. The word file without words returns
    // false and leaves the choices alone, but the next refill uses it, so id 31 finds nothing and
    // is shown as empty. A word file with words refills the choices at once. "Gas" is not
    // localised and stays the same until the unreadable file empties the box.
    const Step steps[] = {
        {"components without words", [&](auto& e) { return e.selectComponentsFile(path("components.xml")); }, true,
         "", path("components.xml"), none, {"31=31", "Gas=Gas"}},
        {"word file without words", [&](auto& e) { return e.selectLocalizationFile(path("nowords.xml")); }, false,
         "", path("components.xml"), none, {"31=31", "Gas=Gas"}},
        {"components again", [&](auto& e) { return e.selectComponentsFile(path("components.xml")); }, true, "",
         path("components.xml"), none, {"=31", "Gas=Gas"}},
        {"word file", [&](auto& e) { return e.selectLocalizationFile(path("words.xml")); }, true, "",
         path("components.xml"), path("words.xml"), {"Diesel=31", "Gas=Gas"}},
        {"unreadable components", [&](auto& e) { return e.selectComponentsFile(path("x.xml")); }, false,
         "Could Not open file!!!!", path("x.xml"), path("words.xml"), {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        dialogs.messages.clear();
        EXPECT_EQ(s.act(editor), s.read);
        if (s.message.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].startsWith(s.message)) << dialogs.messages[0].toStdString();
        }
        EXPECT_EQ(components->text(), s.componentsLabel);
        EXPECT_EQ(words->text(), s.wordsLabel);
        EXPECT_EQ(shown(), s.fuels);
        // The engine tab's fuel box is filled from the same source, so its count has to follow the
        // vehicle tab's at every step.
        EXPECT_EQ(child<QComboBox>(&editor, "comboBox_e_fuelLimit")->count(), s.fuels.size());
    }
    // The engine kinds stay offered, so an Edit keeps an engine contract's kind.
    EXPECT_EQ(child<QComboBox>(&editor, "comboBox_e_contractType")->count(), 3);
}

// The grid cell of the page's top layout that holds `w`, directly or inside a nested layout.
struct Cell {
    // The defaults describe no real cell: row and column -1 never occur in the expected values, so
    // a widget that is not found fails the comparison.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    bool operator==(const Cell& o) const {
        return row == o.row && column == o.column && rowSpan == o.rowSpan && columnSpan == o.columnSpan;
    }
};
// A layout item holds either a widget or a layout, and the other call gives null. The search goes
// down through layouts only; a widget that sits inside another container widget is not found by
// its container's item.
bool holds(QLayoutItem* item, QWidget* w) {
    if (item->widget() == w) return true;
    if (QLayout* inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (holds(inner->itemAt(i), w)) return true;
    return false;
}
// Returns the default cell when the page's top layout is not a grid or the object does not exist,
// so the caller's comparison reports it without a special case. An index in the grid covers a
// whole nested layout, so its widgets share one cell.
Cell gridCell(QWidget* page, const char* object) {
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    QWidget* w = page->findChild<QWidget*>(QLatin1String(object));
    Cell c;
    if (!grid || !w) return c;
    for (int i = 0; i < grid->count(); ++i)
        if (holds(grid->itemAt(i), w)) grid->getItemPosition(i, &c.row, &c.column, &c.rowSpan, &c.columnSpan);
    return c;
}

// The racing series and music pages share one arrangement: the file buttons over the table
// and the form, the way back in a column of its own at the right.
TEST_F(Pages, RacingAndMusicPagesPlaceTheirPartsOnTheirGrids) {
    RacingSeriesEditor racing({}, nullptr);
    MusicEditor music({}, nullptr);
    // A cell reads row, column, row span, column span. On the racing page {0, 1, 1, 3} covers
    // columns 1 to 3 of the top row, which leaves column 4 to the return button. Widgets with
    // equal cells, such as spin_id and button_remove, sit in the same nested layout.
    const struct {
        QWidget* page;
        const char* object;
        Cell cell;
    } cases[] = {
        {&racing, "button_new", {0, 1, 1, 3}},         {&racing, "button_OpenComponents", {0, 1, 1, 3}},
        {&racing, "button_return", {0, 4, 1, 1}},      {&racing, "table_series", {1, 1, 1, 1}},
        {&racing, "spin_id", {1, 3, 1, 1}},            {&racing, "button_remove", {1, 3, 1, 1}},
        {&music, "button_newList", {0, 0, 1, 4}},      {&music, "button_saveList", {0, 0, 1, 4}},
        {&music, "button_ReturnToMain", {0, 4, 1, 1}}, {&music, "table_music", {1, 0, 1, 1}},
        {&music, "lineEdit_artist", {1, 1, 1, 1}},     {&music, "button_remove", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const Cell got = gridCell(c.page, c.object);
        // Cell has its own == but no printer for gtest, so the position found is written out by
        // hand, for example "1,3 spanning 1x1".
        EXPECT_TRUE(got == c.cell) << got.row << "," << got.column << " spanning " << got.rowSpan << "x"
                                   << got.columnSpan;
    }
}

// Both pages in the main window, in place of the pages that said they were missing.
TEST_F(Pages, PagesInTheMainWindowScreenshots) {
    // Uses the real main window, so the menu buttons, the page switching and the way back are
    // tested together with the pages. The pages are found by type because the window creates them
    // itself.
    MainWindow window;
    window.show();
    auto* racing = window.findChild<RacingSeriesEditor*>();
    auto* contracts = window.findChild<ContractInformationEditor*>();
    ASSERT_NE(racing, nullptr);
    ASSERT_NE(contracts, nullptr);

    window.findChild<QPushButton*>("Button_Racing")->click();
    EXPECT_EQ(window.topPage(), window.editorPages().racingSeriesEditor);
    ASSERT_TRUE(racing->openRacingSeries(kScripts + "/RacingSeries.xml"));
    emit racing->findChild<QTableWidget*>("table_series")->cellClicked(2, 0);
    // Pending layout and paint events are handled first, so the picture shows the series just
    // clicked. The picture goes to the working directory and is not compared with anything.
    QApplication::processEvents();
    window.grab().save("modforge_racing_series.png");
    click(racing, "button_return");
    EXPECT_EQ(window.topPage(), window.editorPages().mainMenu);

    window.findChild<QPushButton*>("button_ContractEditor")->click();
    EXPECT_EQ(window.topPage(), window.editorPages().contractsInfo);
    ASSERT_TRUE(contracts->selectComponentsFile(kScripts + "/Components.xml"));
    ASSERT_TRUE(contracts->openContracts(kScripts + "/EngineContracts.xml"));
    QApplication::processEvents();
    window.grab().save("modforge_contracts_settings.png");
    // Tab 2 holds the engine contracts and tab 1 the vehicle contracts. The tab is changed before
    // the picture is taken, since a grab shows just the current one.
    contracts->findChild<QTabWidget*>("tab_ComponentsEditor")->setCurrentIndex(2);
    auto* engines = contracts->findChild<QListWidget*>("listWidget_e_contracts");
    emit engines->itemClicked(engines->item(1));
    QApplication::processEvents();
    window.grab().save("modforge_contracts_engines.png");
    contracts->findChild<QTabWidget*>("tab_ComponentsEditor")->setCurrentIndex(1);
    auto* cars = contracts->findChild<QListWidget*>("listWidget_v_vehicleContracts");
    emit cars->itemClicked(cars->item(0));
    QApplication::processEvents();
    window.grab().save("modforge_contracts_vehicles.png");
    click(contracts, "button_ReturnToMainMenu");
    EXPECT_EQ(window.topPage(), window.editorPages().mainMenu);
}
