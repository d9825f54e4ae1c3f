// The mod tool on the offscreen platform: its files against the game's own readers,
// its editors driven through their widgets, and screenshots of its pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "core/MapList.h"
#include "data/testing/CatalogueFixture.h"
#include "model/AIScript.h"
#include "model/CityScript.h"
#include "model/ComponentsModel.h"
#include "model/LocalizationModel.h"
#include "model/MapProject.h"
#include "model/ModProject.h"
#include "model/MaterialScript.h"
#include "model/TurnEvents.h"
#include "model/TurnEventsEdit.h"
#include "os/testing/FileSizeLimit.h"
#include "ui/AIEditor.h"
#include "ui/CityEditor.h"
#include "model/ContractsModel.h"
#include "model/RacingSeries.h"
#include "ui/ComponentsEditor.h"
#include "ui/ContractInformationEditor.h"
#include "ui/Dialogs.h"
#include "ui/MainWindow.h"
#include "ui/ToolIcons.h"
#include "ui/MapDataTool.h"
#include "ui/MaterialMakerWindow.h"
#include "ui/ModEditor.h"
#include "ui/MediaListEditors.h"
#include "ui/PreMadeVehicleEditor.h"
#include "ui/RacingSeriesEditor.h"
#include "ui/ReviewsEditor.h"
#include "ui/TextListEditors.h"
#include "ui/TextureConverter.h"
#include "ui/TurnEventsEditor.h"
#include "ui/SteamWorksUploader.h"

namespace {

// VT_CONTENT_SCRIPTS has to be a string literal supplied by the build, because QStringLiteral
// works on a literal at compile time. The tests read the shipped scripts from here and save into
// temporary folders, so no run changes the content that the next one starts from.
const QString kScripts = QStringLiteral(VT_CONTENT_SCRIPTS);

// The application is built inside the initialiser of a function-local static, so the first call
// creates it and later calls find it ready. Qt aborts when a widget is constructed without a
// QApplication, which is why each test that makes an editor has to pass through here first. The
// object is not deleted, so it lasts until the process ends.
void ensureApplication() {
    static QApplication* app = [] {
        // The platform plugin is chosen while QApplication is being constructed, so the variable
        // must be set before the return below. It replaces a value inherited from the shell, and
        // the tests then need no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv after its constructor returns, so
        // these must outlive this lambda; as plain locals they would dangle. The name is a
        // writable array because argv holds char pointers, and the list ends with the customary
        // null.
        static int argc = 1;
        static char name[] = "modforge_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// Answers file dialogs from a queue and keeps every message shown.
struct ScriptedDialogs : Dialogs {
    // Answers are used up from the front, one for each file or folder dialog, so a test queues
    // them in the order in which the dialogs will open. Messages grow at the end and keep the form
    // "title: text", which is what the tests compare against.
    QStringList answers, messages;
    // The reply given to each question. It starts as "no", so a test that needs an action
    // confirmed must set it first, and it stays set for the later questions of the same test.
    bool yes = false;
    std::function<void(const QString&)> onOpen;  // sees each open dialog's caption
    // An empty queue gives a null string, which is also what Qt's file dialogs return when they
    // are cancelled. A test therefore plays a cancelled dialog by queueing nothing, or by queueing
    // an empty string when later answers must stay in the queue.
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
    QString openFile(QWidget*, const QString& caption, const QString&) override {
        // The callback runs before the answer is taken, so a test can look at the widgets in the
        // state they have while the dialog would be on screen. Save and folder dialogs do not call
        // it.
        if (onOpen) onOpen(caption);
        return next();
    }
    QString saveFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString folder(QWidget*, const QString&) override { return next(); }
    void critical(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void information(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void warning(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    bool ask(QWidget*, const QString& t, const QString& s) override {
        // Questions land in the same list as plain messages. An unchanged message count therefore
        // shows that nothing was told and also that nothing was asked.
        messages << t + ": " + s;
        return yes;
    }
};

// The base of the tests that need only the tool. GoogleTest builds a new fixture object for each
// test, so the queue of answers, the messages and the temporary folder start empty every time, and
// the folder is deleted along with the object.
class ModForge : public ::testing::Test {
protected:
    void SetUp() override {
        // The application comes first because everything after it may touch widgets. If the
        // temporary folder can not be made, the assertion below ends SetUp with a fatal failure
        // and GoogleTest skips the test body, so no test writes to an invalid path.
        ensureApplication();
        Dialogs::use(&dialogs);
        ASSERT_TRUE(temp.isValid());
    }
    // The scripted dialogs are a member of this fixture and die with it. The pointer handed over
    // in SetUp has to be withdrawn before that, or it would refer to a destroyed object.
    void TearDown() override { Dialogs::use(nullptr); }
    QString path(const QString& name) const { return temp.filePath(name); }
    // Creates the parent folders, so a name such as "src/cities/x.xml" works in an empty temporary
    // folder. WriteOnly truncates, so writing the same name again replaces the content. The file
    // object closes when it goes out of scope, which means the bytes are on disk when the call
    // returns. A failed assertion leaves only this helper, not the calling test.
    static void write(const QString& file, const QByteArray& text) {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A file that can not be opened reads as an empty array, the same as an empty file. A
    // comparison with expected content then fails in the ordinary way, but a check that something
    // is absent from the text would pass, so tests pair such checks with positive ones.
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The picture goes into the current working directory, under a name built from the argument. A
    // test that changes the working directory must therefore restore it before its next
    // screenshot. The result of the save is not checked, so a picture that can not be written does
    // not fail a test.
    static void screenshot(QWidget* w, const char* name) {
        w->grab().save(QStringLiteral("modforge_%1.png").arg(QLatin1String(name)));
    }
    ScriptedDialogs dialogs;
    QTemporaryDir temp;
};

// A click on a row of a list table, as the city and AI editors hear it.
void clickRow(QTableWidget* table, int row) {
    // Selecting comes first, because emitting the signal by hand moves no selection, while a real
    // click does both. A handler that reads the selected row and one that reads the index of the
    // signal then see the same row.
    table->selectRow(row);
    // This is the view's own signal, carrying a model index. The tests of the components editor
    // emit cellClicked with a row and a column instead, so this helper does not stand in for those
    // clicks.
    emit table->clicked(table->model()->index(row, 0));
}

// The catalogue tables as the game wrote them, one text per row.
std::vector<std::string> catalogueRows(std::function<std::vector<std::string>(const std::string&)> column) {
    // For each table one SQL expression is put together from the column names that SQLite reports,
    // so a column added later is compared without a change here. A table with columns "name" and
    // "year" gives quote(name) || '|' || quote(year), and each row of the table becomes a single
    // text.
    std::vector<std::string> out;
    for (const char* table : {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                              "LayoutComponents", "CylinderComponents", "FuelComponents", "ValveComponents",
                              "InductionComponents", "GearboxComponents", "GearsComponents", "AddonsComponents",
                              "CarModels", "AccessoryModels", "CarTypes"}) {
        std::string row;
        // The quote() around each column matters: joining NULL with || would turn the whole row
        // into NULL, while quote() yields the word NULL. It also keeps the text '1' apart from the
        // number 1, so a change of a value's type shows up as a difference.
        for (const std::string& c : column(std::string("SELECT name FROM pragma_table_info('") + table + "')"))
            row += (row.empty() ? "" : " || '|' || ") + std::string("quote(") + c + ")";
        // Ordering by rowid keeps the rows in the order they were inserted, so two catalogues with
        // the same records in another order do not compare equal. The table name in front of each
        // row tells in a failure message where the difference lies.
        for (const std::string& r : column("SELECT " + row + " FROM " + table + " ORDER BY rowid"))
            out.push_back(std::string(table) + ": " + r);
    }
    return out;
}

// Gives the game-side fixture a suite name of its own in this program. It does not share
// ModForge's SetUp, so its tests call ensureApplication() themselves, keep their own temporary
// folder, and install scripted dialogs only where an editor may show one.
class GameReader : public CatalogueFixture {};

}  // namespace

// Our default catalogue, read and written by the tool, gives the game the same rows.
TEST_F(GameReader, SavedComponentsFileLoadsIntoTheSameCatalogue) {
    ensureApplication();
    // These two scripts are handed to the game before the components are parsed, and they stay the
    // same for both passes. The only input that differs between the two snapshots is therefore
    // Components.xml.
    for (const char* name : {"RacingSeries.xml", "EngineContracts.xml"}) {
        QFile f(kScripts + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        content(name, f.readAll().toStdString());
    }
    QFile original(kScripts + "/Components.xml");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    content("Components.xml", original.readAll().toStdString());
    ASSERT_TRUE(gd->parseComponents());
    // Wraps the fixture's column() in a lambda, since catalogueRows() takes a callable and knows
    // nothing of the fixture. The same wrapper serves both snapshots.
    auto query = [this](const std::string& sql) { return column(sql); };
    const std::vector<std::string> before = catalogueRows(query);
    // Guards the comparison at the end: two empty snapshots would be equal and prove nothing. A
    // catalogue that shrinks to 200 rows or fewer stops the test here.
    ASSERT_GT(before.size(), 200u);

    // The second pass goes through the tool: read the shipped file into ComponentsData, write that
    // to a temporary file, and give the game the text of the copy under the original name.
    ComponentsModel model(kScripts + "/Components.xml");
    ASSERT_TRUE(model.isLoaded());
    QTemporaryDir temp;
    const QString saved = temp.filePath("Components.xml");
    ASSERT_TRUE(ComponentsModel::saveComponents(saved, model.getComponents()));
    QFile again(saved);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    content("Components.xml", again.readAll().toStdString());
    // The tables are emptied so that the second parse starts from nothing; rows left from the
    // first would be counted twice or collide. Racing and ContractCustomers are cleared as well,
    // although catalogueRows() does not compare them.
    for (const char* table : {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                              "LayoutComponents", "CylinderComponents", "FuelComponents", "ValveComponents",
                              "InductionComponents", "GearboxComponents", "GearsComponents", "AddonsComponents",
                              "CarModels", "AccessoryModels", "CarTypes", "Racing", "ContractCustomers"})
        exec(std::string("DELETE FROM ") + table);
    ASSERT_TRUE(gd->parseComponents());
    EXPECT_EQ(catalogueRows(query), before);
}

// A vehicle type's passengers are a real truncated toward zero; one past an int's range
// counts as malformed, read as 0 and written back as 0.
TEST_F(ModForge, VehicleTypePassengersBeyondAnIntReadAsZero) {
    // Conversion cuts toward zero, so 2.7 gives 2 and -1.5 gives -1. The last two finite cases
    // mark the edge: 2147483647.5 still cuts to the largest int, while 2147483648 is one past it
    // and gives 0. The range has to be tested before the conversion, because in C++ turning an
    // out-of-range double, an infinity or a NaN into an int is undefined.
    const std::pair<const char*, int> cases[] = {{"2.7", 2}, {"-1.5", -1}, {"1e20", 0}, {"-1e20", 0},
                                                 {"inf", 0}, {"nan", 0}, {"2147483647.5", 2147483647},
                                                 {"2147483648", 0}};
    for (const auto& [text, pass] : cases) {
        SCOPED_TRACE(text);
        // Both file names are reused by every case. The model is constructed after the write, so
        // it reads the text of its own case, and SCOPED_TRACE names the value when a check fails.
        write(path("in.xml"), QByteArray("<Components><NewCarType><car type=\"Van\" pass=\"") + text +
                                  "\"/></NewCarType></Components>");
        ComponentsModel model(path("in.xml"));
        ASSERT_TRUE(model.isLoaded());
        const ComponentsData d = model.getComponents();
        ASSERT_EQ(d.carTypes.size(), 1);
        EXPECT_EQ(d.carTypes[0].pass, pass);
        ASSERT_TRUE(ComponentsModel::saveComponents(path("out.xml"), d));
        // The closing quote is part of the search, so the expected pass="2" can not be satisfied
        // by a longer number such as 27.
        EXPECT_TRUE(read(path("out.xml")).contains(("pass=\"" + std::to_string(pass) + "\"").c_str()));
    }
}

// The value rules of the file: defaults, fixed literals, rebuilt lists, six digits.
TEST_F(ModForge, ComponentsFileReadsAndWritesByTheValueRules) {
    // One small file holds an odd value for each reading rule: a type that is no fixed literal, a
    // fractional year, empty list parts, an attribute that is absent beside one that is empty, an
    // unknown add-on number, and a chassis outside its section. Changing one attribute here
    // usually means changing one check in each half of the test.
    write(path("in.xml"),
          "<Components><EngineComponents>"
          "<fuel name=\"Gas\" type=\"odd\" year=\"19.5\"/>"
          "<layout name=\"V\" possiblecyl=\"\" possiblefuel=\"Gas//Oil\" possibleinduction=\"Carb/\" cost=\"0.1234567\"/>"
          "<valve name=\"Side\"/><valve name=\"Top\" power=\"\"/></EngineComponents>"
          "<DrivetrainComponents><drivetrain name=\"D\" durability=\"2\"/></DrivetrainComponents>"
          "<GearboxComponents><gearbox name=\"G\" possibleaddons=\"13158/13156/13999\" possiblegears=\"A//B\"/>"
          "</GearboxComponents>"
          "<AccessoriesModels><access name=\"M\" width=\"4\" Skill=\"3\"/><access name=\"N\" height=\"5\"/></AccessoriesModels>"
          "<NewCarType><car type=\"Van\" aval=\"TRUE\" pass=\"2.9\"/><car type=\"Bus\" aval=\"1\"/></NewCarType>"
          "<chassis name=\"stray\"/></Components>");
    ComponentsModel model(path("in.xml"));
    ASSERT_TRUE(model.isLoaded());
    const ComponentsData d = model.getComponents();
    EXPECT_TRUE(d.chassis.isEmpty());  // outside its section
    // A year is read as a whole number, and "19.5" is not one, so the result is 0 and not 19.
    // Passengers, in the same file, are read as a real and cut, which is why "2.9" gives 2 further
    // down.
    EXPECT_EQ(d.fuels[0].year, 0);
    EXPECT_EQ(d.fuels[0].popLink, "-1");
    // Splitting an empty text at "/" yields one empty entry and not an empty list, as
    // QString::split does by default. The empty middle part of "Gas//Oil" is kept in the same way.
    // Both matter when the list is joined again, since the file must come out with the same text.
    EXPECT_EQ(d.engineLayouts[0].possiblecylList, QStringList{""});
    EXPECT_EQ(d.engineLayouts[0].possiblefuelList, (QStringList{"Gas", "", "Oil"}));
    // An absent attribute and an empty one are different inputs: the first valve has no power
    // attribute and gets the default of 1, while the second has power="" and gets 0.
    EXPECT_DOUBLE_EQ(d.valves[0].power, 1.0);  // absent
    EXPECT_DOUBLE_EQ(d.valves[1].power, 0.0);  // empty
    // The input says "durability", but the attribute this format uses is spelled "duriblity", as
    // the expected output below shows. The value 2 is therefore not picked up and the field reads
    // 0.
    EXPECT_DOUBLE_EQ(d.drivetrains[0].duriblity, 0.0);
    // Of the three numbers in possibleaddons, 13158 and 13156 each set one flag and 13999 sets
    // none. Only the flags are kept, so the saved list is built anew from them: it comes out as
    // "13156/13158", in ascending order and without the unknown number.
    EXPECT_EQ(d.gearboxes[0].addonTransaxle + d.gearboxes[0].addonOverdrive, 2);
    EXPECT_EQ(d.gearboxes[0].addonReverse + d.gearboxes[0].addonLimited, 0);
    // The accessory with a width counts as a decal, while the one that has only a height does not.
    EXPECT_EQ(d.accessories[0].isDecal, 1);
    EXPECT_EQ(d.accessories[0].skill, 3);
    EXPECT_EQ(d.accessories[1].isDecal, 0);
    // "TRUE" in capitals is accepted as true and is written back as "True"; "1" is not taken for
    // true.
    EXPECT_TRUE(d.carTypes[0].aval);
    EXPECT_FALSE(d.carTypes[1].aval);
    EXPECT_EQ(d.carTypes[0].pass, 2);
    EXPECT_DOUBLE_EQ(d.carTypes[0].weight, 1.0);

    ASSERT_TRUE(ComponentsModel::saveComponents(path("out.xml"), d));
    // The expected pieces show what the writer normalises. The fuel's type "odd" becomes the fixed
    // "fuel", the cost 0.1234567 is cut to six significant digits as 0.123457, and the list texts
    // return unchanged. An add-on record numbered 13159 is written even though the input held no
    // add-ons.
    const QByteArray out = read(path("out.xml"));
    for (const char* expected :
         {"<fuel name=\"Gas\" type=\"fuel\" year=\"0\"", "popLink=\"-1\"", "possiblecyl=\"\"",
          "possiblefuel=\"Gas//Oil\"", "possibleinduction=\"Carb/\"", "cost=\"0.123457\"",
          "duriblity=\"0\"", "possiblegears=\"A//B\" possibleaddons=\"13156/13158\"", "type=\"transmission\"",
          "width=\"4\" height=\"0\"", "aval=\"True\"", "pass=\"2\"", "weight=\"1\" size=\"1\"",
          "<addons name=\"13159\" type=\"addon\" year=\"1955\""})
        EXPECT_TRUE(out.contains(expected)) << expected;
    // The accessory's capitalised "Skill" is accepted when reading, as the 3 above shows, but the
    // writer does not use that spelling. The search is case-sensitive, so a lower-case attribute
    // would not trip it.
    EXPECT_FALSE(out.contains("Skill"));
    EXPECT_LT(out.indexOf("<layout"), out.indexOf("<fuel"));  // layouts first, whatever the file held

    // Failures: not XML, another root, a missing file; and a save into a missing folder.
    write(path("bad.xml"), "<Components>");
    write(path("other.xml"), "<StartingPops/>");
    // Each failure has a message of its own, so the three causes can be told apart: text that does
    // not parse, valid XML with another root element, and a file that can not be opened.
    const std::pair<QString, QString> failures[] = {{path("bad.xml"), "This file is not valid xml!"},
                                                    {path("other.xml"), "This file is a components xml for the game!"},
                                                    {path("none.xml"), "We had a problem reading this file!"}};
    for (const auto& [file, text] : failures) {
        ComponentsModel broken(file);
        EXPECT_FALSE(broken.isLoaded());
        EXPECT_EQ(broken.problem().text, text);
        // A model that failed to load still answers getComponents(), with empty lists. Callers
        // must look at isLoaded() to tell this apart from a file that simply holds no components.
        EXPECT_TRUE(broken.getComponents().chassis.isEmpty());
    }
    QString error;
    // The folder "missing" does not exist and the save does not create it. The call returns false
    // and fills in the reason through the optional last argument.
    EXPECT_FALSE(ComponentsModel::saveComponents(path("missing/out.xml"), d, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ModForge, StartingPopularityRoundTripsAndOrdersKeysAsText) {
    // The popularity file has a load function of its own, so a model constructed without a
    // components file can read it.
    ComponentsModel model;
    ASSERT_TRUE(model.loadStartingPops(kScripts + "/ComponentStartingPopularity.xml"));
    const StartingPops pops = model.getStartingPops();
    ASSERT_GT(pops.size(), 100);
    ASSERT_TRUE(ComponentsModel::saveStartingPops(path("pops.xml"), pops));
    ComponentsModel again;
    ASSERT_TRUE(again.loadStartingPops(path("pops.xml")));
    const StartingPops back = again.getStartingPops();
    // The keys are compared before the values because reading an absent key from a const QMap
    // gives a default record. Without this check a lost entry would appear as a strange value and
    // not as a missing key.
    ASSERT_EQ(back.keys(), pops.keys());
    for (const QString& key : pops.keys()) {
        // The values are floats that went through text, so the comparison allows the few units in
        // the last place that EXPECT_FLOAT_EQ tolerates, where an exact comparison could fail on
        // rounding alone.
        EXPECT_FLOAT_EQ(back[key].aiPopFuel, pops[key].aiPopFuel) << key.toStdString();
        EXPECT_EQ(back[key].name, pops[key].name);
    }

    write(path("small.xml"),
          "<StartingPops><year y=\"1950\"><comp selectionIndex=\"2\" aiPopFuel=\"0.5\"/>"
          "<comp selectionIndex=\"10\" aiPopFuel=\"0.25\" name=\"Ten\"/><comp selectionIndex=\"10\" aiPopFuel=\"0.75\" name=\"Ten\"/>"
          "</year></StartingPops>");
    ComponentsModel small;
    ASSERT_TRUE(small.loadStartingPops(path("small.xml")));
    const StartingPops s = small.getStartingPops();
    // Keys are texts of the form year-selector and the map sorts them as text: "1950-10" comes
    // before "1950-2", because '1' sorts before '2' at the first character that differs. Code that
    // walks the map must not expect numeric order.
    EXPECT_EQ(s.keys(), (QStringList{"1950-10", "1950-2"}));
    EXPECT_FLOAT_EQ(s["1950-10"].aiPopFuel, 0.75f);  // the later duplicate wins, and is named
    EXPECT_EQ(small.mergedStartingPops(),
              QStringList{"Line 1: the popularity of selector 10 in 1950 is given again; the earlier entry is dropped "
                          "and this one kept."});
    // The file written by the tool gives no such notice, since it was saved from a map that holds
    // each key once.
    EXPECT_TRUE(again.mergedStartingPops().isEmpty());
    EXPECT_EQ(s["1950-2"].name, "2");                // no name: the selection id
}

// Open our catalogue, change one value on every tab through the form, save, reopen.
TEST_F(ModForge, EditorChangesEveryTabAndSavesWhatTheGameReads) {
    EditorPages pages;
    QWidget page;
    pages.componentsEditor = &page;
    // The editor is a child of "page" and both live on the stack. "page" is declared first, so the
    // editor is destroyed first and unregisters itself; in the other order the parent would delete
    // a stack object. The same order is kept wherever an editor gets a local parent in these
    // tests.
    ComponentsEditor editor(pages, &page);
    ASSERT_TRUE(editor.openFiles(kScripts + "/Components.xml", kScripts + "/ComponentStartingPopularity.xml"));
    // Eleven is the number of frames in the shipped catalogue. The same number is expected again
    // after the save, because every record that is removed gets added back.
    ASSERT_EQ(editor.currentData().chassis.size(), 11);

    // One record describes the edit on one tab: the object names of the table, the name field and
    // the two buttons, the box to change, the value to enter, and a function that fetches the
    // stored value from data read back from disk.
    struct Edit {
        const char *table, *name, *remove, *add, *widget;
        double value;
        std::function<double(const ComponentsData&, const QString&)> stored;
    };
    // Works on any list whose records have a "name". It returns copies, and when nothing matches
    // it records a failure and returns a default record, because a lambda must return a value and
    // a fatal assertion can not be used in a function that returns one.
    auto find = [](const auto& list, const QString& name) {
        for (const auto& r : list)
            if (r.name == name) return r;
        ADD_FAILURE() << "no record " << name.toStdString();
        // Both return statements must deduce the same type. Indexing the list gives a const
        // reference, and decay strips that down to the plain record type returned by the loop.
        return std::decay_t<decltype(list[0])>();
    };
    // The object names are those of the form and are looked up as plain text, so their spelling
    // must match exactly, including "button_drivertrain_add". A misspelt name gives a null pointer
    // at run time and no compile error. Whole numbers are used where the widget is an integer box.
    const Edit edits[] = {
        {"table_frame", "lineEdit_frame_name", "button_frame_remove", "button_frame_add", "spinner_frame_skillreq", 77,
         [&](const ComponentsData& d, const QString& n) { return find(d.chassis, n).skill; }},
        {"table_suspension", "lineEdit_suspension_name", "button_suspension_remove", "button_suspension_add",
         "spinner_suspension_braking", 1.234, [&](const ComponentsData& d, const QString& n) { return find(d.suspensions, n).braking; }},
        {"table_drivetrain", "lineEdit_drivetrain_name", "button_drivetrain_remove", "button_drivertrain_add",
         "spinner_drivetrain_durability", 2.5, [&](const ComponentsData& d, const QString& n) { return find(d.drivetrains, n).duriblity; }},
        {"table_englayout", "lineEdit_englayout_name", "button_englayout_remove", "button_englayout_add",
         "spinBox_englayout_valveGroup", 9, [&](const ComponentsData& d, const QString& n) { return find(d.engineLayouts, n).valve; }},
        {"table_cyl", "lineEdit_cyl_name", "button_cyl_remove", "button_cyl_add", "spinner_cyl_cylindercount", 42,
         [&](const ComponentsData& d, const QString& n) { return find(d.cylinders, n).numbercyl; }},
        {"table_fuel", "lineEdit_fuel_name", "button_fuel_remove", "button_fuel_add", "spinner_fuel_rpm", 3.25,
         [&](const ComponentsData& d, const QString& n) { return find(d.fuels, n).rpm; }},
        {"table_valve", "lineEdit_valve_name", "button_valve_remove", "button_valve_add", "spinBox_valve_size", 0.75,
         [&](const ComponentsData& d, const QString& n) { return find(d.valves, n).size; }},
        {"table_induction", "lineEdit_induct_name", "button_induct_remove", "button_induct_add", "spinBox_induct_fuel", 1.5,
         [&](const ComponentsData& d, const QString& n) { return find(d.inductions, n).fuel; }},
        {"table_gearbox", "lineEdit_gearbox_name", "button_gearbox_remove", "button_gearbox_add", "spin_gearbox_weight", 4.5,
         [&](const ComponentsData& d, const QString& n) { return find(d.gearboxes, n).weight; }},
        {"table_gears", "lineEdit_gears_name", "button_gears_remove", "button_gears_add", "spinBox_gears_skillReq", 123,
         [&](const ComponentsData& d, const QString& n) { return find(d.gears, n).skill; }},
        {"table_cartype", "lineEdit_carType_Name", "button_cartype_remove", "button_cartype_add", "spinBox_carType_na", 0.333,
         [&](const ComponentsData& d, const QString& n) {
             // Vehicle types hold their name in "type" and not in "name", so the generic lookup
             // does not fit them. The -1 returned when nothing matches can not be mistaken for the
             // 0.333 that was entered.
             for (const CarType& t : d.carTypes)
                 if (t.type == n) return t.popNA;
             return -1.0;
         }},
        {"Table_CarModels", "lineEdit_carmodels_Name", "button_carmodel_remove", "button_carmodel_add",
         "spinBox_carmodel_passengers", 7, [&](const ComponentsData& d, const QString& n) { return find(d.carModels, n).pass; }},
        {"table_Accessory", "lineEdit_Accessory_Name", "button_Accessory_remove", "button_Accessory_add",
         "spinBox_Accessory_year", 1999, [&](const ComponentsData& d, const QString& n) { return find(d.accessories, n).year; }},
    };
    std::vector<QString> names;
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.table);
        auto* table = editor.findChild<QTableWidget*>(e.table);
        ASSERT_TRUE(table);
        const int before = table->rowCount();
        ASSERT_GT(before, 0);
        // Clicking a cell loads the whole record into the form. The edit then removes the record,
        // changes one box and adds the form's content again, so the other values must survive a
        // trip through the widgets.
        emit table->cellClicked(0, 0);
        const QString name = editor.findChild<QLineEdit*>(e.name)->text();
        ASSERT_FALSE(name.isEmpty());
        // Removing has to come before adding: an add is refused while its selector ID is still in
        // use, as the next test shows. The row count falls by one here and returns to its old
        // value after the add.
        editor.findChild<QPushButton*>(e.remove)->click();
        ASSERT_EQ(table->rowCount(), before - 1);
        QWidget* w = editor.findChild<QWidget*>(e.widget);
        // The form mixes integer and decimal boxes, which have no common setter for a value, so
        // the kind is found at run time. The cast to int loses nothing, since the values meant for
        // integer boxes are whole.
        if (auto* i = qobject_cast<QSpinBox*>(w)) i->setValue(int(e.value));
        else qobject_cast<QDoubleSpinBox*>(w)->setValue(e.value);
        editor.findChild<QPushButton*>(e.add)->click();
        // A refused add shows its reason only in a dialog, so the collected messages are printed
        // with the failure.
        ASSERT_EQ(table->rowCount(), before) << dialogs.messages.join("\n").toStdString();
        // The records are looked up by name after the save, because a record that was removed and
        // added again need not keep its position. Entry i of this list belongs to entry i of
        // "edits".
        names.push_back(name);
    }
    // The AI Pop tab: a new entry for the first selector item.
    auto* year = editor.findChild<QSpinBox*>("spinBox_aipop_year");
    year->setValue(2031);
    editor.findChild<QDoubleSpinBox*>("spinBox_aipop_luxury")->setValue(0.625);
    editor.findChild<QPushButton*>("button_aipop_add")->click();
    // Each item of the selector carries its component's ID as item data, apart from the text
    // shown. With that ID the key of the new entry can be formed, for example "2031-5" for ID 5.
    const int firstId = editor.findChild<QComboBox*>("comboBox_aipop_id")->itemData(0).toInt();
    ASSERT_TRUE(editor.startingPopularity().contains(startingPopKey(2031, firstId)));

    ASSERT_TRUE(editor.saveFiles(path("mod"), path("pops")));  // ".xml" is added
    ComponentsModel reread(path("mod.xml"));
    ASSERT_TRUE(reread.isLoaded());
    const ComponentsData d = reread.getComponents();
    // The tolerance is very tight because the entered values have few digits and so pass unchanged
    // through the six significant digits that the writer keeps.
    for (size_t i = 0; i < std::size(edits); ++i)
        EXPECT_NEAR(edits[i].stored(d, names[i]), edits[i].value, 1e-9) << edits[i].table;
    EXPECT_EQ(d.chassis.size(), 11);
    ASSERT_TRUE(reread.loadStartingPops(path("pops.xml")));
    EXPECT_FLOAT_EQ(reread.getStartingPops()[startingPopKey(2031, firstId)].aiPopLuxury, 0.625f);
}

TEST_F(ModForge, EditorKeepsItsDataWhenAnOpenFailsAndRefusesBadAdds) {
    EditorPages pages;
    QWidget page;
    pages.componentsEditor = &page;
    ComponentsEditor editor(pages, &page);
    ASSERT_TRUE(editor.openFiles(kScripts + "/Components.xml", QString()));
    write(path("broken.xml"), "not xml at all");
    // The failed open must not disturb what is already loaded: the eleven frames from the first
    // file are still there, and the reason is told in a dialog. The empty second argument means
    // that no popularity file is opened.
    EXPECT_FALSE(editor.openFiles(path("broken.xml"), QString()));
    EXPECT_EQ(editor.currentData().chassis.size(), 11);
    EXPECT_EQ(dialogs.messages.last(), "Error opening file!!!!: This file is not valid xml!");

    // A frame whose picture is a path, one that copies a used selector ID, one with no
    // layout restrictions: each refused with its message.
    auto* table = editor.findChild<QTableWidget*>("table_frame");
    // Loading an existing frame fills every field with valid content, so each case below fails for
    // its picture alone and not for something else left empty.
    emit table->cellClicked(0, 0);
    auto* name = editor.findChild<QLineEdit*>("lineEdit_frame_name");
    auto* picture = editor.findChild<QComboBox*>("combo_frame_picture");
    auto* add = editor.findChild<QPushButton*>("button_frame_add");
    // The first name has the right extension, so only its folder part can be the reason. The
    // second is a plain name whose capital extension is refused, which shows that the check
    // distinguishes case.
    const std::pair<QString, QString> cases[] = {
        {"../../evil.dds", "Picture files must be plain file names, without folders."},
        {"frame.DDS", "Picture file must be a .dds and end with the .dds extension!"},
    };
    name->setText("Brand New");
    for (const auto& [pic, message] : cases) {
        picture->setEditText(pic);
        add->click();
        EXPECT_EQ(dialogs.messages.last(), "Error: " + message);
    }
    picture->setEditText("frame.dds");
    add->click();  // the clicked frame's selector ID is still in use
    // The name is new and the picture is now acceptable, so this add gets as far as the selector
    // ID. That still belongs to the frame that was clicked and not removed, and the table keeps
    // its eleven rows.
    EXPECT_EQ(dialogs.messages.last(), "Error: Selector ID is currently being used by a differentcomponent!");
    EXPECT_EQ(table->rowCount(), 11);
    // Body and accessory meshes are plain file names too.
    const struct {
        const char *model, *add, *table;
    } meshes[] = {{"comboBox_carmodel_model", "button_carmodel_add", "Table_CarModels"},
                  {"comboBox_Accessory_model", "button_Accessory_add", "table_Accessory"}};
    // The accessory gets a valid picture first, so that the mesh name is what its add complains
    // about.
    editor.findChild<QComboBox*>("comboBox_Accessory_picture")->setEditText("a.dds");
    for (const auto& m : meshes) {
        auto* rows = editor.findChild<QTableWidget*>(m.table);
        const int before = rows->rowCount();
        // The extension is the right one, so the folders in the name are the only ground for
        // refusing it. The row count is compared as well, because a message alone would not prove
        // that nothing was added.
        editor.findChild<QComboBox*>(m.model)->setEditText("../../evil.mesh");
        editor.findChild<QPushButton*>(m.add)->click();
        EXPECT_EQ(dialogs.messages.last(), "Error: Models must be plain file names, without folders.") << m.model;
        EXPECT_EQ(rows->rowCount(), before) << m.model;
    }

    // A skill beyond the box's range survives a remove-and-add edit unclamped.
    auto* skill = editor.findChild<QSpinBox*>("spinner_drivetrain_skillreq");
    ComponentsData d = editor.currentData();
    // The shipped box stops at 100 and the file below holds 150. Setting a value on a spin box
    // clamps it to the range, so an editor that copied the box straight into the record would
    // silently turn 150 into 100.
    EXPECT_EQ(skill->maximum(), 100);
    write(path("high.xml"), "<Components><DrivetrainComponents><drivetrain name=\"Hi\" skill=\"150\" "
                            "selectionIndex=\"5\" picture=\"d.dds\"/></DrivetrainComponents></Components>");
    ASSERT_TRUE(editor.openFiles(path("high.xml"), QString()));
    auto* drivetrains = editor.findChild<QTableWidget*>("table_drivetrain");
    // The same three steps, click, remove and add, are repeated for each kind of record below. No
    // box is touched between them, so the record must come back with the values it had in the
    // file.
    emit drivetrains->cellClicked(0, 0);
    editor.findChild<QPushButton*>("button_drivetrain_remove")->click();
    editor.findChild<QPushButton*>("button_drivertrain_add")->click();
    ASSERT_EQ(editor.currentData().drivetrains.size(), 1);
    EXPECT_EQ(editor.currentData().drivetrains[0].skill, 150);
    // So do a valve group above the box's 99, and an induction's negative reliability and
    // third decimal, which its two-decimal boxes from 0 can not show.
    write(path("engine.xml"), "<Components><EngineComponents><valve name=\"Dohc\" limit=\"150\" selectionIndex=\"8\" "
                              "picture=\"v.dds\"/><induction name=\"Turbo\" reliability=\"-0.5\" fuel=\"1.234\" "
                              "selectionIndex=\"9\" picture=\"i.dds\"/></EngineComponents></Components>");
    ASSERT_TRUE(editor.openFiles(path("engine.xml"), QString()));
    emit editor.findChild<QTableWidget*>("table_valve")->cellClicked(0, 0);
    // Here the box itself is expected to show 150. For the induction further down the record is
    // checked instead, where -0.5 and 1.234 must both return exactly.
    EXPECT_EQ(editor.findChild<QSpinBox*>("spinBox_valve_group")->value(), 150);
    editor.findChild<QPushButton*>("button_valve_remove")->click();
    editor.findChild<QPushButton*>("button_valve_add")->click();
    ASSERT_EQ(editor.currentData().valves.size(), 1);
    EXPECT_EQ(editor.currentData().valves[0].limit, 150);
    emit editor.findChild<QTableWidget*>("table_induction")->cellClicked(0, 0);
    editor.findChild<QPushButton*>("button_induct_remove")->click();
    editor.findChild<QPushButton*>("button_induct_add")->click();
    ASSERT_EQ(editor.currentData().inductions.size(), 1);
    EXPECT_DOUBLE_EQ(editor.currentData().inductions[0].reliability, -0.5);
    EXPECT_DOUBLE_EQ(editor.currentData().inductions[0].fuel, 1.234);
    // Brings back the file with the single drivetrain, because the steps that follow count on
    // exactly one drivetrain being loaded.
    ASSERT_TRUE(editor.openFiles(path("high.xml"), QString()));

    // A save that can not be written says so and leaves the file name labels alone.
    EXPECT_FALSE(editor.saveFiles(path("missing/parts.xml"), QString()));
    EXPECT_TRUE(dialogs.messages.last().startsWith("Error: Can not write to " + path("missing/parts.xml")));
    EXPECT_EQ(editor.findChild<QLabel*>("label_savename_components")->text(), "Not Saved");

    // Open through the button: a cancelled first dialog changes nothing and asks no more.
    dialogs.answers = QStringList{QString(), path("high.xml")};
    editor.findChild<QPushButton*>("button_openComponentsFiles")->click();
    EXPECT_EQ(dialogs.answers.size(), 1);
    EXPECT_EQ(editor.currentData().drivetrains.size(), 1);
    dialogs.answers.clear();

    // New empties everything at once, without a question.
    const auto told = dialogs.messages.size();
    editor.findChild<QPushButton*>("button_newComponentsFile")->click();
    EXPECT_TRUE(editor.currentData().drivetrains.isEmpty());
    EXPECT_EQ(dialogs.messages.size(), told);

    // A classification that is neither choice survives the same edit as the skill does.
    write(path("shift.xml"), "<Components><GearboxComponents><gearbox name=\"Seq\" shift=\"Sequential\" "
                             "selectionIndex=\"6\" picture=\"g.dds\" possiblegears=\"Four\"/>"
                             "</GearboxComponents></Components>");
    ASSERT_TRUE(editor.openFiles(path("shift.xml"), QString()));
    emit editor.findChild<QTableWidget*>("table_gearbox")->cellClicked(0, 0);
    EXPECT_EQ(editor.findChild<QComboBox*>("comboBox_gearbox_shift")->currentText(), "Sequential");
    editor.findChild<QPushButton*>("button_gearbox_remove")->click();
    editor.findChild<QPushButton*>("button_gearbox_add")->click();
    ASSERT_EQ(editor.currentData().gearboxes.size(), 1);
    EXPECT_EQ(editor.currentData().gearboxes[0].shift, "Sequential");
    // So do a wealth and an age beyond the vehicle type's choices.
    write(path("demo.xml"), "<Components><NewCarType><car type=\"Limo\" wealth=\"9\" age=\"5\" selectionIndex=\"7\" "
                            "picture=\"t.dds\"/></NewCarType></Components>");
    ASSERT_TRUE(editor.openFiles(path("demo.xml"), QString()));
    emit editor.findChild<QTableWidget*>("table_cartype")->cellClicked(0, 0);
    editor.findChild<QPushButton*>("button_cartype_remove")->click();
    editor.findChild<QPushButton*>("button_cartype_add")->click();
    ASSERT_EQ(editor.currentData().carTypes.size(), 1);
    EXPECT_EQ(editor.currentData().carTypes[0].wealth, 9);
    EXPECT_EQ(editor.currentData().carTypes[0].age, 5);

    // A frame that shares its selector ID with a gears record (a hand-made file): removing it
    // takes the ID's entry with it, so the same edit adds it back under that ID.
    write(path("shared.xml"), "<Components><ChassisComponents><chassis name=\"Ladder\" selectionIndex=\"12001\" "
                              "picture=\"f.dds\"/></ChassisComponents><GearboxComponents><gears name=\"Four\" "
                              "selectionIndex=\"12001\" picture=\"g.dds\"/></GearboxComponents></Components>");
    ASSERT_TRUE(editor.openFiles(path("shared.xml"), QString()));
    // The map holds one name for each ID. Both records claim 12001, and the entry that remains is
    // the gears record and not the frame.
    EXPECT_EQ(editor.selectorIdMap(), (QMap<int, QString>{{12001, "Gears-Four"}}));
    emit editor.findChild<QTableWidget*>("table_frame")->cellClicked(0, 0);
    editor.findChild<QPushButton*>("button_frame_remove")->click();
    // The entry named the gears record, yet removing the frame takes it away. What counts is the
    // ID and not the name stored with it; otherwise the add below would find 12001 still in use
    // and be refused.
    EXPECT_TRUE(editor.selectorIdMap().isEmpty());
    dialogs.messages.clear();
    editor.findChild<QPushButton*>("button_frame_add")->click();
    EXPECT_EQ(dialogs.messages, QStringList());
    ASSERT_EQ(editor.currentData().chassis.size(), 1);
    EXPECT_EQ(editor.currentData().chassis[0].selectionIndex, 12001);
    // After the add the ID is registered under the frame's name, while the gears record keeps the
    // number in its own data.
    EXPECT_EQ(editor.selectorIdMap(), (QMap<int, QString>{{12001, "Frames-Ladder"}}));
}

// The label that stands just left of `w` on its row of the form, or none: its middle lies
// within the height of `w` (a text box shares its row with the box under it).
QLabel* labelLeftOf(QWidget* w) {
    // Positions are taken in the coordinates of the whole window, so the widget and the labels can
    // be compared directly. They mean something only after the window has been shown and laid out,
    // which the caller must see to.
    const int top = w->mapTo(w->window(), QPoint(0, 0)).y();
    const int bottom = top + w->height();
    const int left = w->mapTo(w->window(), QPoint(0, 0)).x();
    QLabel* best = nullptr;
    int bestRight = -1;
    // Only labels that are direct children of the same parent are considered, so a label inside a
    // nested container or on another tab can not be picked.
    for (QLabel* l : w->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QPoint at = l->mapTo(w->window(), QPoint(0, 0));
        const int right = at.x() + l->width();
        const int middle = at.y() + l->height() / 2;
        // For a box that covers y 100 to 124 and begins at x 300, a label with its middle at 112
        // and its right edge at 290 qualifies. One with its middle at 140 belongs to another row,
        // and one ending at 310 does not stand to the left.
        if (!l->isVisible() || middle < top || middle > bottom || right > left) continue;
        // Among the labels that qualify, the one with the rightmost edge is the nearest to the
        // box. With edges at 150 and 290 the second wins, so a box in the middle of a row gets its
        // own label and not the first one of the row.
        if (right > bestRight) best = l, bestRight = right;
    }
    return best;
}

// Each tab's form, row by row: the inputs of a row stand side by side in this order, each
// after its label (none for check boxes and buttons), and every row below the one before.
TEST_F(ModForge, ComponentTabFormsHoldTheirInputsRowByRow) {
    EditorPages pages;
    // Without a parent the editor is a window of its own, so it can be resized and shown directly.
    // Both are needed: sizes and positions are settled by the layout, and labelLeftOf() skips
    // labels that are not visible.
    ComponentsEditor editor(pages, nullptr);
    editor.resize(1600, 1000);
    editor.show();
    struct Input {
        // The object name of one input and the exact text of its label; null stands for inputs
        // without a label, such as check boxes and buttons.
        const char* object;
        const char* label;
    };
    using Row = std::vector<Input>;
    // Rows run from top to bottom and the inputs in each row from left to right. Label texts are
    // compared as they stand, so "Steering" without a colon and "Braking:" with one are both
    // deliberate entries. A field moved on the form has to be moved here too.
    const struct {
        const char* page;
        std::vector<Row> rows;
    } forms[] = {
        {"tab_2",
         {{{"spinner_suspension_ID", "Selector ID:"}},
          {{"lineEdit_suspension_name", "Name:"}, {"checkBox_suspension_name_localize", nullptr}},
          {{"spinBox_suspension_year", "Start Year:"}, {"spinBox_suspension_endyear", "Stop Year:"}},
          {{"comboBox_suspension_picture", "Picture:"}},
          {{"textEdit_suspension_about", "About:"}},
          {{"checkBox_suspension_about_localized", nullptr}},
          {{"spinner_suspension_steering", "Steering"}, {"spinner_suspension_braking", "Braking:"},
           {"spinner_suspension_comfort", "Comfort:"}, {"spinner_suspension_performance", "Performance"}},
          {{"spinner_suspension_durability", "Durability:"}, {"spinner_suspension_design", "Design:"},
           {"spinner_suspension_manufacturer", "Manufacturing:"}, {"spinner_suspension_costs", "Costs:"}},
          {{"spinner_suspension_skillreq", "Skill Req:"}, {"spinner_suspension_AIPop", "AI Popularity:"}},
          {{"button_suspension_add", nullptr}},
          {{"button_suspension_remove", nullptr}}}},
        {"tab_3",
         {{{"spinBox_drivetrain_id", "Selector ID:"}},
          {{"lineEdit_drivetrain_name", "Name:"}, {"checkBox_drivetrain_name_localized", nullptr}},
          {{"spinner_drivetrain_year", "Start Year:"}, {"spinner_drivetrain_endyear", "Stop Year:"}},
          {{"comboBox_drivertrain_picture", "Picture:"}},
          {{"textEdit_drivetrain_about", "About:"}},
          {{"checkBox_drivetrain_about_localized", nullptr}},
          {{"spinner_drivetrain_steering", "Steering:"}, {"spinner_drivetrain_rideperformance", "Ride Performance:"},
           {"spinner_drivetrain_carperformance", "Car Performance"}, {"spinner_drivetrain_durability", "Durability:"}},
          {{"spinner_drivetrain_weight", "Weight:"}, {"spinner_drivetrain_design", "Design:"},
           {"spinner_drivetrain_manufacturing", "Manufacturing:"}},
          {{"spinner_drivetrain_costs", "Costs:"}, {"spinner_drivetrain_enginewidth", "Supported Engine Width:"},
           {"spinner_drivetrain_enginelength", "Supported Engine Length:"}},
          {{"spinner_drivetrain_skillreq", "Skill Req:"}, {"spinner_drivetrain_aipop", "AI Popularity:"}},
          {{"button_drivertrain_add", nullptr}},
          {{"button_drivetrain_remove", nullptr}}}},
        {"tab_5",
         {{{"spinBox_cyl_id", "Selector ID:"}},
          {{"lineEdit_cyl_name", "Name:"}, {"checkBox_cyl_name_localized", nullptr}},
          {{"spinBox_cyl_year", "Start Year:"}, {"spinBox_cyl_endyear", "Stop Year:"}},
          {{"comboBox_cyl_picture", "Picture:"}},
          {{"textEdit_cyl_about", "About:"}},
          {{"checkBox_cyl_about_localized", nullptr}},
          {{"spinner_cyl_power", "Power:"}, {"spinner_cyl_fuel", "Fuel:"}, {"spinner_cyl_reliability", "Reliability"},
           {"spinner_cyl_weight", "Weight:"}},
          {{"spinner_cyl_design", "Design"}, {"spinner_cyl_designcost", "Design Costs:"},
           {"spinner_cyl_manu", "Manufacturing:"}, {"spinner_cyl_costs", "Costs:"}},
          {{"spinner_cyl_finish", "Finish:"}, {"spinner_cyl_cylindercount", "Cylinder Count:"},
           {"spinner_cyl_smoothness", "Smoothness:"}},
          {{"spinner_cyl_skill", "Skill Req:"}, {"spinner_cyl_aipop", "AI Popularity:"}},
          {{"button_cyl_add", nullptr}},
          {{"button_cyl_remove", nullptr}}}},
        {"tab_6",
         {{{"spinner_fuel_ID", "Selection ID:"}},
          {{"lineEdit_fuel_name", "Name:"}, {"checkBox_fuel_name_localized", nullptr}},
          {{"spinner_fuel_year", "Start Year:"}, {"spinner_fuel_endyear", "Stop Year:"}},
          {{"comboBox_fuel_picture", "Picture:"}},
          {{"textEdit_fuel_about", "About:"}},
          {{"checkBox_fuel_about_localized", nullptr}},
          {{"spinner_fuel_power", "Power:"}, {"spinner_fuel_fuel", "Fuel:"}, {"spinner_fuel_reliability", "Reliability:"},
           {"spinner_fuel_weight", "Weight:"}},
          {{"spinner_fuel_finish", "Finish:"}, {"spinner_fuel_rpm", "RPM:"}, {"spinner_fuel_smooth", "Smooth:"}},
          {{"spinner_fuel_design", "Design:"}, {"spinner_fuel_designcost", "Design Cost:"},
           {"spinner_fuel_manu", "Manufacturing:"}, {"spinner_fuel_cost", "Costs:"}},
          {{"spinner_fuel_skill", "Skill Req:"}, {"spinner_fuel_aipop", "AI Popularity:"},
           {"lineEdit_fuel_popLink", "Popularity Link:"}},
          {{"button_fuel_add", nullptr}},
          {{"button_fuel_remove", nullptr}}}},
        {"tab_7",
         {{{"spinBox_valve_id", "Selector ID:"}, {"spinBox_valve_group", "Group ID:"}},
          {{"lineEdit_valve_name", "Name:"}, {"checkBox_valve_name_localize", nullptr}},
          {{"spinBox_valve_year", "Start Year:"}, {"spinBox_valve_endyear", "Stop Year:"}},
          {{"comboBox_valve_picture", "Picture:"}},
          {{"textEdit_valve_about", "About:"}},
          {{"checkBox_valve_about_localized", nullptr}},
          {{"spinBox_valve_fuel", "Fuel:"}, {"spinBox_valve_reliability", "Reliability:"},
           {"spinBox_valve_weight", "Weight:"}, {"spinBox_valve_finish", "Finish:"}},
          {{"spinBox_valve_rpm", "RPM:"}, {"spinBox_valve_smooth", "Smoothness:"}, {"spinBox_valve_size", "Size:"},
           {"spinBox_Valve_Power", "Power:"}},
          {{"spinBox_valve_design", "Design"}, {"spinBox_valve_designcost", "Design Costs:"},
           {"spinBox_valve_manu", "Manufacturing:"}, {"spinBox_valve_costs", "Costs:"}},
          {{"spinBox_valve_skill", "Skill Req:"}, {"spinBox_valve_aipop", "AI Popularity:"}},
          {{"button_valve_add", nullptr}},
          {{"button_valve_remove", nullptr}}}},
        {"tab_8",
         {{{"spinBox_induct_id", "Selection ID"}},
          {{"lineEdit_induct_name", "Name:"}, {"checkBox_induct_name_localize", nullptr}},
          {{"spinBox_induct_year", "Start Year:"}, {"spinBox_induct_endyear", "Stop Year:"}},
          {{"comboBox_induct_picture", "Picture:"}},
          {{"textEdit_induct_about", "About:"}},
          {{"checkBox_induct_about_localize", nullptr}},
          {{"spinBox_induct_power", "Power:"}, {"spinBox_induct_fuel", "Fuel:"},
           {"spinBox_induct_realiability", "Reliability:"}, {"spinBox_induct_weight", "Weight:"}},
          {{"spinBox_induct_design", "Design:"}, {"spinBox_induct_designcosts", "Design Cost:"},
           {"spinBox_induct_manu", "Manufacturing:"}, {"spinBox_induct_cost", "Costs:"}},
          {{"spinBox_induct_finish", "Finish:"}, {"spinBox_induct_skill", "Skill Req:"},
           {"spinBox_induct_aipop", "AI Popularity:"}},
          {{"button_induct_add", nullptr}},
          {{"button_induct_remove", nullptr}}}},
        {"tab_12",
         {{{"spinBox_carType_ID", "Selector ID:"}},
          {{"lineEdit_carType_Name", "Name:"}, {"checkBox_carType_Name_Localized", nullptr}},
          {{"spinBox_carType_year", "Start Year:"}, {"spinBox_carType_endyear", "Stop Year:"}},
          {{"comboBox_carType_pictures", "Picture:"}},
          {{"textEdit_carType_about", "About:"}},
          {{"checkBox_carType_about_localized", nullptr}},
          {{"spinBox_carType_performance", "Performance:"}, {"spinBox_carType_driveability", "Drivability:"},
           {"spinBox_carType_luxury", "Luxury:"}, {"spinBox_carType_safety", "Safety:"}},
          {{"spinBox_carType_fuel", "Fuel:"}, {"spinBox_carType_power", "Power:"}, {"spinBox_carType_cargo", "Cargo:"},
           {"spinBox_carType_depend", "Dependability:"}},
          {{"spinBox_carType_na", "NA Pop:"}, {"spinBox_carType_eu", "EU Pop:"}, {"spinBox_carType_sa", "SA Pop:"},
           {"spinBox_carType_af", "AF Pop:"}},
          {{"spinBox_carType_as", "AS Pop:"}, {"spinBox_carType_au", "AU Pop:"},
           {"spinBox_carType_ovrpop", "Overall Pop:"}, {"checkBox_cartype_military", nullptr}},
          {{"comboBox_cartype_wealth", "Wealth Demo:"}, {"comboBox_carType_age", "Age Demo:"},
           {"checkBox_carType_civFleet", nullptr}},
          {{"spinBox_carType_cargoSpace", "Cargo Space:"}, {"spinBox_carType_pass", "Passengers:"},
           {"checkBox_cartype_civ", nullptr}},
          {{"CarType_Weight_SpinBox", "Type Weight:"}, {"CarType_Size_Spinner", "Type Size:"}},
          {{"button_cartype_add", nullptr}},
          {{"button_cartype_remove", nullptr}}}},
    };
    auto* tabs = editor.findChild<QTabWidget*>("tabWidget");
    ASSERT_TRUE(tabs);
    for (const auto& form : forms) {
        SCOPED_TRACE(form.page);
        QWidget* page = editor.findChild<QWidget*>(form.page);
        ASSERT_TRUE(page);
        // Only the current page of a tab widget is visible. The events are processed after the
        // switch so that its layout has run before any position is read.
        tabs->setCurrentWidget(page);
        QApplication::processEvents();
        // Rows are compared by the vertical middle of their inputs, because a check box and a text
        // field in one row differ in height and so in their top edges.
        auto middleOf = [&](QWidget* w) { return w->mapTo(&editor, QPoint(0, w->height() / 2)).y(); };
        auto leftOf = [&](QWidget* w) { return w->mapTo(&editor, QPoint(0, 0)).x(); };
        // Holds the middle of the row before. Starting at -1 lets the first row pass; from then on
        // each row must lie strictly below the one above it.
        int rowAbove = -1;
        for (const Row& row : form.rows) {
            QWidget* first = page->findChild<QWidget*>(row.front().object);
            ASSERT_TRUE(first) << row.front().object;
            EXPECT_GT(middleOf(first), rowAbove) << row.front().object;
            int lastLeft = -1;
            for (const Input& in : row) {
                SCOPED_TRACE(in.object);
                QWidget* w = page->findChild<QWidget*>(in.object);
                ASSERT_TRUE(w);
                // Four pixels of slack cover the rounding that comes from centring widgets of
                // different heights, and that is far less than the distance between two rows.
                EXPECT_NEAR(middleOf(w), middleOf(first), 4);
                // Each input must begin to the right of the one before it. The marker is reset for
                // every row, so only the order within a row is compared.
                EXPECT_GT(leftOf(w), lastLeft);
                lastLeft = leftOf(w);
                if (!in.label) continue;
                QLabel* label = labelLeftOf(w);
                ASSERT_TRUE(label);
                EXPECT_EQ(label->text(), in.label);
            }
            rowAbove = middleOf(first);
        }
    }
}

// Cylinders, fuels and inductions offer their raw names to the engine layout's restriction
// choices once each, after a successful add only, and keep them when removed.
TEST_F(ModForge, EngineSubcomponentAddsOfferTheirNamesToTheLayoutTab) {
    EditorPages pages;
    ComponentsEditor editor(pages, nullptr);
    // Each kind lists its form objects and the combo box on the layout tab that should receive its
    // names. The three kinds get ID ranges of their own, from 100, 200 and 300, so an add is not
    // refused for an ID that another kind already uses.
    const struct {
        const char *name, *picture, *id, *add, *remove, *choices;
        int firstId;
    } kinds[] = {
        {"lineEdit_cyl_name", "comboBox_cyl_picture", "spinBox_cyl_id", "button_cyl_add", "button_cyl_remove",
         "comboBox_englayout_cylrestrict", 100},
        {"lineEdit_fuel_name", "comboBox_fuel_picture", "spinner_fuel_ID", "button_fuel_add", "button_fuel_remove",
         "comboBox_englayout_fuelrestrict", 200},
        {"lineEdit_induct_name", "comboBox_induct_picture", "spinBox_induct_id", "button_induct_add",
         "button_induct_remove", "combo_englayout_inductrestrict", 300},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.choices);
        auto* name = editor.findChild<QLineEdit*>(k.name);
        auto* picture = editor.findChild<QComboBox*>(k.picture);
        auto* id = editor.findChild<QSpinBox*>(k.id);
        auto* choices = editor.findChild<QComboBox*>(k.choices);
        ASSERT_TRUE(name && picture && id && choices);
        // Sets only the name, the picture and the selector ID, and leaves the other fields as the
        // form has them. The unset popularity link checked at the end relies on that.
        auto add = [&](const char* n, const char* pic, int selector) {
            name->setText(n);
            picture->setEditText(pic);
            id->setValue(selector);
            editor.findChild<QPushButton*>(k.add)->click();
        };
        // The choice list may hold items from the start, so the checks count from this number: one
        // more after "Flat", two more once "flat" is added, and no change from the refused add.
        const int before = choices->count();
        add("Flat", "p.dds", k.firstId);
        EXPECT_EQ(choices->count(), before + 1);
        EXPECT_EQ(choices->itemText(choices->count() - 1), "Flat");
        editor.findChild<QPushButton*>(k.remove)->click();
        add("Flat", "p.dds", k.firstId);  // removed and added again: still one item
        // Names that differ only in case are separate choices, hence a second item here. A
        // duplicate check that ignored case would leave the count one short.
        add("flat", "p.dds", k.firstId + 1);
        // The picture has the wrong extension, so the add fails. Its name must not reach the
        // layout tab, which means the name may be offered only after every check has passed.
        add("Refused", "p.png", k.firstId + 2);
        EXPECT_EQ(dialogs.messages.last(), "Error: Picture file must be a .dds and end with the .dds extension!");
        EXPECT_EQ(choices->count(), before + 2);
        EXPECT_GE(choices->findText("flat", Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
        EXPECT_LT(choices->findText("Refused"), 0);
    }
    // A fuel from an untouched form is linked to no other; an emptied link is stored as it is.
    const ComponentsData d = editor.currentData();
    // "Flat" and "flat" are the two stored fuels; the refused one left no record.
    ASSERT_EQ(d.fuels.size(), 2);
    EXPECT_EQ(d.fuels[0].popLink, "-1");
    editor.findChild<QLineEdit*>("lineEdit_fuel_popLink")->clear();
    editor.findChild<QLineEdit*>("lineEdit_fuel_name")->setText("Unlinked");
    editor.findChild<QComboBox*>("comboBox_fuel_picture")->setEditText("p.dds");
    // ID 250 is not used by the adds above, so the add gets through and the empty link is all that
    // is tested. It is stored as an empty text and is not turned back into "-1".
    editor.findChild<QSpinBox*>("spinner_fuel_ID")->setValue(250);
    editor.findChild<QPushButton*>("button_fuel_add")->click();
    ASSERT_EQ(editor.currentData().fuels.size(), 3);
    EXPECT_EQ(editor.currentData().fuels[2].popLink, "");
}

// The popularity file is asked for once the catalogue shows, so it can not be taken for a
// second ask for the components file; both files fill their tabs.
TEST_F(ModForge, OpenShowsTheCatalogueBeforeAskingForThePopularityFile) {
    EditorPages pages;
    QWidget page;
    pages.componentsEditor = &page;
    ComponentsEditor editor(pages, &page);
    auto* frames = editor.findChild<QTableWidget*>("table_frame");
    auto* pops = editor.findChild<QTableWidget*>("table_aipop");
    QStringList captions;
    // Stays at -1 when no second dialog opens, which can not be confused with a table that showed
    // no rows at that moment.
    int framesShownAtSecondAsk = -1;
    // The callback runs while the dialog would be open, so the row count at the second caption
    // tells whether the catalogue was already on screen. It refers to locals of this test, so no
    // open dialog may come up after the test body has ended.
    dialogs.onOpen = [&](const QString& caption) {
        captions << caption;
        if (captions.size() == 2) framesShownAtSecondAsk = frames->rowCount();
    };
    dialogs.answers = QStringList{kScripts + "/Components.xml", kScripts + "/ComponentStartingPopularity.xml"};
    editor.findChild<QPushButton*>("button_openComponentsFiles")->click();
    EXPECT_EQ(captions, (QStringList{"Open Components File", "Open Components Popularity File"}));
    const int chassis = editor.currentData().chassis.size();
    ASSERT_GT(chassis, 0);
    EXPECT_EQ(framesShownAtSecondAsk, chassis);
    // Other messages are allowed here; only those whose title begins with "Error" count as a
    // failed open.
    for (const QString& m : dialogs.messages) EXPECT_FALSE(m.startsWith("Error")) << m.toStdString();
    const int entries = editor.startingPopularity().size();
    ASSERT_GT(entries, 0);
    EXPECT_EQ(pops->rowCount(), entries);

    // The components file given as the popularity file is refused; both tabs keep what they show.
    dialogs.answers = QStringList{kScripts + "/Components.xml", kScripts + "/Components.xml"};
    editor.findChild<QPushButton*>("button_openComponentsFiles")->click();
    EXPECT_EQ(dialogs.messages.last(), "Error opening file!!!!: This file is a components xml for the game!");
    EXPECT_EQ(frames->rowCount(), chassis);
    EXPECT_EQ(pops->rowCount(), entries);
}

TEST_F(ModForge, MainWindowSwitchesPagesAndShowsItsEditors) {
    MainWindow window;
    window.show();
    EXPECT_EQ(window.size(), QSize(1280, 720));
    EXPECT_EQ(window.minimumSize(), QSize(1200, 600));
    // Kept as a reference to the window's own set of pages. The tests compare topPage() with these
    // pointers to tell which page lies on top.
    const EditorPages& pages = window.editorPages();
    EXPECT_EQ(window.topPage(), pages.mainMenu);
    screenshot(&window, "main_menu");

    window.findChild<QPushButton*>("Button_ComponentEditor")->click();
    EXPECT_EQ(window.topPage(), pages.componentsEditor);
    ComponentsEditor* editor = window.componentsEditor();
    ASSERT_TRUE(editor->openFiles(kScripts + "/Components.xml", kScripts + "/ComponentStartingPopularity.xml"));
    auto* tabs = editor->findChild<QTabWidget*>("tabWidget");
    emit editor->findChild<QTableWidget*>("table_frame")->cellClicked(0, 0);
    screenshot(&window, "components_frames");
    // These tabs are reached by their index in the tab widget, so inserting a tab would shift the
    // screenshots to other pages. The tabs with index 3, 8, 10 and 13 are handled separately
    // below.
    const std::pair<int, const char*> walked[] = {{1, "suspension"}, {2, "drivetrain"},  {5, "fuel"},
                                                  {6, "valve"},      {11, "car_models"}, {12, "accessories"}};
    for (const auto& [index, kind] : walked) {
        tabs->setCurrentIndex(index);
        // Without a name, findChild returns the first table it meets on the current tab, which
        // lets one loop serve several kinds of component. Clicking its first row fills the form
        // before the picture is taken.
        emit tabs->currentWidget()->findChild<QTableWidget*>()->cellClicked(0, 0);
        QApplication::processEvents();
        screenshot(&window, QByteArray("components_").append(kind).constData());
    }
    tabs->setCurrentIndex(3);
    emit editor->findChild<QTableWidget*>("table_englayout")->cellClicked(0, 0);
    screenshot(&window, "components_engine_layout");
    tabs->setCurrentIndex(8);
    emit editor->findChild<QTableWidget*>("table_gearbox")->cellClicked(0, 0);
    screenshot(&window, "components_gearbox");
    tabs->setCurrentIndex(10);
    emit editor->findChild<QTableWidget*>("table_cartype")->cellClicked(0, 0);
    screenshot(&window, "components_car_types");
    tabs->setCurrentIndex(13);
    screenshot(&window, "components_ai_pop");
    editor->findChild<QPushButton*>("button_returnToMain")->click();
    EXPECT_EQ(window.topPage(), pages.mainMenu);

    // Map tool, then the city editor from it, then back: the map tool shows again.
    window.findChild<QPushButton*>("Button_MapDataTools")->click();
    screenshot(&window, "map_data_tool");
    window.mapDataTool()->findChild<QPushButton*>("Button_MapTool_CityEditor")->click();
    EXPECT_EQ(window.topPage(), pages.cityEditor);
    // The city editor was raised from the map tool, so its button has to lead back there and not
    // to the main menu. The page must remember where it was opened from.
    pages.cityEditor->findChild<QPushButton*>("Button_CE_ReturnToPrevious")->click();
    EXPECT_EQ(window.topPage(), pages.mapDataTool);

    window.resize(1600, 900);
    QApplication::processEvents();
    // After the resize the page and the editor in it must both have the size of the central
    // widget. Comparing them separately shows which of the two failed to follow.
    EXPECT_EQ(pages.componentsEditor->size(), window.centralWidget()->size());
    EXPECT_EQ(editor->size(), window.centralWidget()->size());

    // The map tool is still on top, so this button is covered by another page. click() works on it
    // all the same, because a button has to be enabled for that but not visible. The last check of
    // this block expects the map tool to be on top still.
    window.findChild<QPushButton*>("Button_ScenarioDataTools")->click();
    EXPECT_EQ(dialogs.messages.last(), "Sorry!: Sorry! The Scenario system is not implemented yet.");
    // None is shipped: the click starts nothing and tells nothing.
    const auto told = dialogs.messages.size();
    window.findChild<QPushButton*>("button_ddsConverter")->click();
    EXPECT_EQ(dialogs.messages.size(), told);
    // A program of that name in the folder ModForge was started from is never run.
    write(path("work/Dexel.exe"), "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    write(path("work/Dexel"), "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    // Without the execute permission the system would refuse to start the scripts, and the test
    // would pass without proving anything.
    for (const char* f : {"work/Dexel.exe", "work/Dexel"})
        QFile::setPermissions(path(f), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The working directory belongs to the whole process. It is put back right after the click, so
    // that later screenshots and relative paths do not end up in the temporary folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("work")));
    window.findChild<QPushButton*>("button_ddsConverter")->click();
    QDir::setCurrent(before);
    // A program started in the background would need a moment to create its file. Checking at once
    // could miss it, so the test waits a second and a half while Qt goes on handling events.
    QTest::qWait(1500);
    EXPECT_FALSE(QFileInfo::exists(path("work/ran")));
    // The path is built from the folder of the running executable, which does not depend on the
    // directory the program was started from.
    EXPECT_EQ(textureConverterPath(), QCoreApplication::applicationDirPath() + "/Dexel");
    EXPECT_EQ(window.topPage(), pages.mapDataTool);

    // The material maker is a window of its own and not a page of the main window, so it is shown
    // and captured directly.
    pages.materialMaker->show();
    screenshot(pages.materialMaker, "material_maker");
}

// The buttons' pictures are generated and committed; every button named with one shows it
// at its size.
TEST_F(ModForge, ButtonsShowTheirGeneratedIcons) {
    // The pictures are checked only where Python can be started; elsewhere this step is passed
    // over and the rest of the test still runs. The probe discards its output.
    if (std::system("python3 --version > /dev/null 2>&1") == 0) {
        // The -B option keeps Python from writing bytecode files into the source tree, and the
        // quotes allow blanks in the path. The generator is expected to leave with status 0.
        const std::string command =
            std::string("python3 -B \"") + VT_SOURCE_DIR_PATH + "/tools/gen_tool_icons.py\" --check";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    MainWindow window;
    const EditorPages& pages = window.editorPages();
    // The page is part of each entry because an object name need not be unique in the window:
    // "pushButton", for example, exists on two pages. The search then starts from the right one.
    struct Shown {
        QWidget* page;
        const char* name;
        int size;  // 0: no icon
    };
    const Shown shown[] = {
        {pages.mainMenu, "Button_MapDataTools", 64}, {pages.mainMenu, "Button_ModDataTools", 64},
        {pages.mainMenu, "Button_ScenarioDataTools", 64}, {pages.mainMenu, "Button_CityEditor", 16},
        {pages.mainMenu, "Button_ComponentEditor", 16}, {pages.mainMenu, "Button_LogoEditor", 16},
        {pages.mainMenu, "Button_TurnEventsEditor", 16}, {pages.mainMenu, "Button_NewsPaperEditor", 16},
        {pages.mainMenu, "Button_MusicEditor", 16}, {pages.mainMenu, "Button_AIEditor", 16},
        {pages.mainMenu, "Button_MagazineEditor", 16}, {pages.mainMenu, "Button_PreMadeVehicleLoader", 16},
        {pages.mainMenu, "Button_Racing", 16}, {pages.mainMenu, "Button_DYKEditor", 16},
        {pages.mainMenu, "Button_LocalizationEditor", 16}, {pages.mainMenu, "button_ContractEditor", 0},
        {pages.mainMenu, "pushButton", 0},
        {pages.mapDataTool, "Button_MapTool_CityEditor", 16}, {pages.mapDataTool, "Button_MapTool_TurnEventsEditor", 16},
        {pages.mapDataTool, "Button_MapTool_AIEditor", 16}, {pages.mapDataTool, "Button_MapTool_MaterialEditor", 0},
        {pages.cityEditor, "Button_CE_TurnEventsEditor", 16}, {pages.cityEditor, "Button_CE_AIEditor", 16},
        {pages.aiEditor, "Button_AI_TurnEventsEditor", 16}, {pages.aiEditor, "Button_AI_CityEditor", 16},
        {pages.turnEventEditor, "Button_TE_CityEditor", 16}, {pages.turnEventEditor, "Button_TE_AIEditor", 16},
        {pages.turnEventEditor, "Button_TE_MapEditor", 0}};
    for (const Shown& s : shown) {
        auto* b = s.page->findChild<QPushButton*>(s.name);
        ASSERT_TRUE(b) << s.name;
        // One comparison covers both directions: a button listed with size 0 must have no icon,
        // and the others must have one. The checks on the size apply only to the latter.
        EXPECT_EQ(b->icon().isNull(), s.size == 0) << s.name;
        if (s.size == 0) continue;
        EXPECT_FALSE(b->icon().pixmap(s.size).isNull()) << s.name;
        EXPECT_EQ(b->iconSize(), QSize(s.size, s.size)) << s.name;
    }
    // A full-size picture: 64 pixels square, with something drawn in it.
    const QImage globe = toolIcon("globe-icon.png").pixmap(64).toImage();
    EXPECT_EQ(globe.size(), QSize(64, 64));
    EXPECT_GT(qAlpha(globe.pixel(32, 32)), 200);
    EXPECT_EQ(qAlpha(globe.pixel(0, 0)), 0);
}

TEST_F(ModForge, MaterialScriptIsWrittenAndReadBack) {
    MaterialMakerWindow maker;
    auto* name = maker.findChild<QLineEdit*>("Line_MatEditor_MatName");
    auto* texture = maker.findChild<QLineEdit*>("Line_MatEditor_TextureFile");
    auto* add = maker.findChild<QPushButton*>("Button_MatEditor_AddEditMat");
    // Ten entries are tried and four are accepted. "b" is entered twice, so the second texture
    // replaces the first and three materials remain. "art/up.dds" shows that a texture may have a
    // folder. The other six are refused with one message each: the capital extension, the name
    // with a blank, the empty name, the brace in a name, and the textures with a blank or a brace.
    const std::pair<const char*, const char*> entries[] = {
        {"b", "b.dds"},        {"A", "a.dds"},     {"b", "b2.dds"}, {"Bad", "bad.DDS"}, {"Up", "art/up.dds"},
        // Names and textures a script can not carry: a nameless block reads back as nothing,
        // a blank splits the name, a brace ends the block.
        {"two words", "x.dds"}, {"", "e.dds"},     {"{x", "y.dds"}, {"Gap", "a b.dds"}, {"Brace", "a}.dds"}};
    for (const auto& [n, t] : entries) {
        name->setText(n);
        texture->setText(t);
        add->click();
    }
    // The list is ordered by character code, which puts capitals before small letters: "A", "Up",
    // "b".
    EXPECT_EQ(maker.materials(), (MaterialList{{"A", "a.dds"}, {"Up", "art/up.dds"}, {"b", "b2.dds"}}));
    EXPECT_EQ(dialogs.messages.size(), 6);
    // A save that can not be written is told and leaves the label as it was.
    dialogs.messages.clear();
    // The given name has no extension. The message shows the name with ".material" added, so the
    // extension is supplied before the file is opened.
    EXPECT_FALSE(maker.saveTo(path("no/such/folder/map")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Error!: Can not write to " + path("no/such/folder/map.material")));
    EXPECT_EQ(maker.findChild<QLabel*>("Label_MatEditor_CurrentMatFile")->text(), "None");
    ASSERT_TRUE(maker.saveTo(path("map")));
    const QByteArray script = read(path("map.material"));
    // The script is compared character by character, tabs and line breaks included, and its first
    // block must be the first material in sorted order. A change to the layout of the written text
    // will show up here.
    EXPECT_TRUE(script.startsWith("material A\n{\n\ttechnique\n\t{\n\t\tpass\n\t\t{\n\t\t\tambient 1.3 1.3 1.3 1\n"));
    EXPECT_TRUE(script.contains("\t\t\t\ttexture b2.dds\n\t\t\t}\n\t\t}\n\t}\n}\n\n\n"));
    MaterialMakerWindow again;
    ASSERT_TRUE(again.openFrom(path("map.material")));
    EXPECT_EQ(again.materials(), maker.materials());
    // Hand-written: blanks collapse, and the keyword goes wherever it stands in the line.
    EXPECT_EQ(parseMaterialScript("material   the material x\n texture_unit\n\ttexture  t.dds\ntexture lost.dds\n"),
              (MaterialList{{"the x", "t.dds"}}));
    // As with the other editors, a failed open leaves the content from before in place.
    EXPECT_FALSE(again.openFrom(path("missing.material")));
    EXPECT_EQ(again.materials(), maker.materials());
}

// The check before an export: its tests in their order, extensions compared case by case,
// the names that would lead out of the chosen folder refused only after them.
TEST_F(ModForge, MapCheckReportsTheFirstFailingTest) {
    // A project that passes every test, used as the starting point of each case. Its file names
    // are made up and exist nowhere, so validateMapData() is judging the texts and not looking at
    // the disk.
    MapProject whole;
    whole.mapPicture = "p.dds";
    whole.mapArtZip = whole.cityArtZip = whole.flagZip = whole.newspaperZip = whole.aiLogoZip = "a.zip";
    whole.cityScriptFolder = whole.aiScriptFolder = "f";
    whole.turnEventsFile = "t.xml";
    whole.mapName = "Isles";
    EXPECT_EQ(validateMapData(whole), QString());
    // Several cases break two fields at once to pin the order of the tests. An empty script folder
    // is reported before an empty city art file, an empty logo file before the AI folder, and an
    // unselected turn events file before a map name that holds a path. Reordering the checks
    // changes which message appears.
    const struct {
        std::function<void(MapProject&)> change;
        const char* message;
    } cases[] = {
        {[](MapProject& p) { p = MapProject(); }, "You must name the map."},
        {[](MapProject& p) { p.mapPicture.clear(); }, "You must have a picture for the map."},
        {[](MapProject& p) { p.mapPicture = "p.DDS"; }, "Map picture must be in DDS format."},
        {[](MapProject& p) { p.mapArtZip = "a.ZIP"; },
         "Map Art must be in a zip file. Remember, no folders can be in the zipfile"},
        {[](MapProject& p) { p.cityScriptFolder.clear(); p.cityArtZip.clear(); },
         "You must have a folder with script files."},
        {[](MapProject& p) { p.aiLogoZip.clear(); p.aiScriptFolder.clear(); }, "You must have AILogo Zip File."},
        {[](MapProject& p) { p.aiScriptFolder.clear(); }, "You must have a folder with AI script files."},
        {[](MapProject& p) { p.turnEventsFile = "t.XML"; }, "Turn events file must be an XML file."},
        {[](MapProject& p) { p.mapName = "../x"; p.turnEventsFile.clear(); },
         "You must have a turn events file selected."},
        {[](MapProject& p) { p.mapName = "a/b"; },
         "The map name names the map's folder: it can not hold slashes, \"..\" or the characters : * ? \" < > |."},
        {[](MapProject& p) { p.cityScriptChanges.insert(1900, "../c.xml"); },
         "City script \"../c.xml\" must be a plain file name."},
    };
    for (const auto& c : cases) {
        // Each case works on a fresh copy, so the change made by one does not leak into the next.
        MapProject p = whole;
        c.change(p);
        EXPECT_EQ(validateMapData(p), QString::fromUtf8(c.message));
    }
    MapProject blank = whole;  // one blank passes the name test
    blank.mapName = " ";
    blank.mapPicture.clear();
    EXPECT_EQ(validateMapData(blank), "You must have a picture for the map.");
}

TEST_F(ModForge, MapExportRefusesHostileNamesAndLoadsInTheGamesMapList) {
    MapProject p;
    // The ampersand has to be escaped in the XML and the blanks have to survive in the folder
    // name, so one name tests both.
    p.mapName = "Test & Co";
    p.version = 2.5;
    p.author = "Author";
    p.mapType = 0;
    // Each file holds its own name as its content. Even the .zip files are plain text, so the
    // export is expected to carry them over without opening them.
    for (const char* f : {"pic.dds", "art.zip", "city.zip", "flags.zip", "news.zip", "logos.zip", "events.xml",
                          "cities/Cities1900.xml", "ai/Rivals.xml"})
        write(path(QStringLiteral("src/") + f), f);
    p.mapPicture = path("src/pic.dds");
    p.mapArtZip = path("src/art.zip");
    p.cityArtZip = path("src/city.zip");
    p.flagZip = path("src/flags.zip");
    p.newspaperZip = path("src/news.zip");
    p.aiLogoZip = path("src/logos.zip");
    p.turnEventsFile = path("src/events.xml");
    p.cityScriptFolder = path("src/cities");
    p.aiScriptFolder = path("src/ai");
    MapArtChange c;
    c.year = 1900;
    c.cityTexture = "c";
    // A map change for 1900 whose flags are the texts "True" and "False" and not booleans. Its
    // coordinate has seven digits, so that the rounding to six can be seen when the game reads it.
    c.mapFile = "World";
    c.turnBasedChange = c.individualTextures = c.blendBranchAndFactory = "False";
    c.regionalMap = "True";
    c.tlLat = 151.2093;
    p.mapArtChanges.insert(1900, c);
    p.cityScriptChanges.insert(1900, "Cities1900.xml");
    // The entries are keyed by a text that begins with the number, which is why 10 comes before 2
    // once the game lists them.
    p.aiStartEntries.insert(aiStartKey(10, "Rivals.xml"), {"Rivals.xml", "Ten", 10});
    p.aiStartEntries.insert(aiStartKey(2, "Rivals.xml"), {"Rivals.xml", "Two", 2});
    p.regions[1] = {"North", false};

    // Names that would leave the chosen folder are refused and nothing is written.
    for (const char* hostile : {"..", "../escape", "a/b", "a\\b", ""}) {
        MapProject bad = p;
        bad.mapName = hostile;
        EXPECT_FALSE(validateMapData(bad).isEmpty()) << hostile;
        // The export is called directly with the bad project and must refuse by itself, not
        // relying on the caller to have validated first.
        EXPECT_FALSE(exportMap(bad, path("maps")).isEmpty()) << hostile;
    }
    MapProject badScript = p;
    badScript.cityScriptChanges.insert(1910, "../../x.xml");
    EXPECT_FALSE(exportMap(badScript, path("maps")).isEmpty());
    MapProject badRivals = p;
    badRivals.aiStartEntries.insert(aiStartKey(3, "../../y.xml"), {"../../y.xml", "", 3});
    // The exact list is compared, so the refusal has to be the only problem reported. The check of
    // plain names covers the AI scripts as well as the city scripts.
    EXPECT_EQ(exportMap(badRivals, path("maps")), QStringList{"AI script \"../../y.xml\" must be a plain file name."});
    // The target folder does not exist yet, so its absence shows that the refused exports wrote
    // nothing at all.
    EXPECT_FALSE(QDir(path("maps")).exists());
    EXPECT_FALSE(QFile::exists(path("x.xml")));
    // The map folder is made inside the chosen folder, never the chosen folder itself.
    EXPECT_EQ(exportMap(p, path("maps")), QStringList{"Could not create the folder " + path("maps/Test & Co/")});
    EXPECT_FALSE(QDir(path("maps")).exists());
    ASSERT_TRUE(QDir().mkdir(path("maps")));

    // An empty list of problems is how exportMap() reports success.
    EXPECT_EQ(exportMap(p, path("maps")), QStringList());
    // Most files arrive under fixed names whatever they were called at the source: "art.zip"
    // becomes MapArt/MapArt.zip and "news.zip" becomes NewsArt/News.zip. City and AI scripts keep
    // their own names, since other entries refer to them.
    for (const char* f : {"MapFileForGame.xml", "mapPicture.dds", "MapArt/MapArt.zip", "CityArt/CityArt.zip",
                          "FlagArt/Flags.zip", "NewsArt/News.zip", "AILogos/AILogos.zip", "scripts/TurnEvents.xml",
                          "scripts/Cities1900.xml", "scripts/Rivals.xml", "MapFileForModForge.xml"})
        EXPECT_TRUE(QFile::exists(path("maps/Test & Co/") + f)) << f;
    // A new export replaces what an older one left.
    write(path("src/pic.dds"), "new picture");
    EXPECT_EQ(exportMap(p, path("maps")), QStringList());
    EXPECT_EQ(read(path("maps/Test & Co/mapPicture.dds")), "new picture");

    std::map<std::string, MapInfo> maps;
    loadMapList(path("maps").toStdString(), [](int id) { return "w" + std::to_string(id); }, maps);
    ASSERT_EQ(maps.count("Test & Co"), 1u);
    const MapInfo& m = maps["Test & Co"];
    EXPECT_EQ(m.Version, "2.5");
    EXPECT_EQ(m.MapArt, "MapArt/MapArt.zip");
    EXPECT_EQ(m.CityScriptChanges.at(1900), "Cities1900.xml");
    // The tool held 151.2093 and the game reads 151.209, because the writer keeps six significant
    // digits.
    EXPECT_FLOAT_EQ(m.MapChanges.at(1900).tlLat, 151.209f);
    ASSERT_EQ(m.AIStartingOptions.size(), 2u);
    EXPECT_EQ(m.AIStartingOptions.begin()->second.number, 10);  // key order: "10 ..." before "2 ..."
    // The tool counts regions from 1 while the game's list starts at 0, so region 1 arrives at
    // index 0.
    EXPECT_EQ(m.RegionNames[0], "North");

    // The project file through the map tool's form: save, open into a fresh tool.
    EditorPages pages;
    QWidget page;
    pages.mainMenu = &page;
    MapDataTool tool(pages, &page);
    tool.setProject(p);
    ASSERT_TRUE(tool.saveMapProject(path("project.xml")));
    MapDataTool other(pages, &page);
    ASSERT_TRUE(other.openMapProject(path("project.xml")));
    // Two projects are compared through the text they are written as, which covers every field
    // that reaches the file in one check.
    EXPECT_EQ(writeMapProjectFile(other.project()), writeMapProjectFile(p));
    write(path("broken.xml"), "<MapInformationLoader>");
    EXPECT_FALSE(other.openMapProject(path("broken.xml")));
    EXPECT_EQ(other.project().mapName, "Test & Co");  // unchanged

    // The tool's export names what failed in place of its success box.
    dialogs.messages.clear();
    // The folder "gone" does not exist, so the export fails for the same reason as the first
    // attempt above. Exactly one message is expected, and it names the folder in place of
    // reporting success.
    EXPECT_FALSE(tool.exportMap(path("gone")));
    EXPECT_EQ(dialogs.messages, QStringList{"Export Incomplete: The map was not fully exported:\nCould not create the "
                                            "folder " + path("gone/Test & Co/")});
}

TEST_F(ModForge, EditorShowsLocalisedNamesAndListsPictureFolders) {
    // The two components show the two ways a name can carry a word number: a bare "12001" flagged
    // with localName, and "Super-12002" with a text in front and no flag. The editor and the model
    // treat the second one differently, as the checks below show.
    write(path("small.xml"),
          "<Components><ChassisComponents><chassis name=\"12001\" localName=\"1\" selectionIndex=\"3\"/>"
          "</ChassisComponents><GearboxComponents><gearbox name=\"Super-12002\" selectionIndex=\"9\" "
          "possiblegears=\"Four\"/></GearboxComponents></Components>");
    write(path("words.xml"), "<Localization><word id=\"12001\">Vee</word><word id=\"12002\">Box</word></Localization>");
    write(path("empty.xml"), "<Localization/>");
    for (const char* f : {"pics/b.dds", "pics/A.DDS", "pics/c.png"}) write(path(f), "x");

    EditorPages pages;
    QWidget page;
    pages.componentsEditor = &page;
    ComponentsEditor editor(pages, &page);
    ASSERT_TRUE(editor.openFiles(path("small.xml"), QString()));
    auto* selector = editor.findChild<QComboBox*>("comboBox_aipop_id");
    // Until words are loaded, the selector shows the record's raw name after the label of its
    // kind.
    EXPECT_EQ(selector->itemText(0), "Frames-12001");  // no words loaded yet
    ASSERT_TRUE(editor.useLocalizationFile(path("words.xml")));
    // A file without words replaces them all the same; the label goes on naming the first.
    EXPECT_FALSE(editor.useLocalizationFile(path("empty.xml")));
    editor.refillAll();
    EXPECT_EQ(editor.findChild<QTableWidget*>("table_frame")->item(0, 3)->text(), "");
    EXPECT_EQ(editor.findChild<QLabel*>("label_localization_filename")->text(), path("words.xml"));
    ASSERT_TRUE(editor.useLocalizationFile(path("words.xml")));
    editor.refillAll();
    EXPECT_EQ(editor.findChild<QTableWidget*>("table_frame")->item(0, 3)->text(), "Vee");
    EXPECT_EQ(selector->itemText(0), "Frames-Vee");
    EXPECT_EQ(selector->itemText(1), "Super-Box");  // the part before the id takes the kind's place
    EXPECT_EQ(selector->itemData(1).toInt(), 9);

    // The model builds a selector list of its own, with other labels for the kinds. It translates
    // only records that are flagged as localised, so the gearbox keeps its number here, while the
    // editor's selector shows "Super-Box".
    ComponentsModel model(path("small.xml"));
    LocalizationModel words(path("words.xml"));
    QVector<SelectorItem> components, types;
    model.componentSelectorItems(components, types, &words);
    ASSERT_EQ(components.size(), 2);
    EXPECT_EQ(components[0].text, "Chassis Frame-Vee");
    EXPECT_EQ(components[1].text, "Gearbox-Super-12002");  // not flagged
    EXPECT_EQ(components[1].selectionIndex, 9);

    // Popularity entries show their names by the selector's rule; a click picks the selector
    // item of that text, and an entry whose component is gone is removed through its row.
    write(path("pops.xml"), "<StartingPops><year y=\"1930\"><comp selectionIndex=\"3\" name=\"Frames-12001\" "
                            "aiPopFuel=\"0.5\"/><comp selectionIndex=\"77\" name=\"Gone-5\"/></year></StartingPops>");
    ASSERT_TRUE(editor.openStartingPopsFile(path("pops.xml")));
    auto* pops = editor.findChild<QTableWidget*>("table_aipop");
    // Finds the row by the ID in the third column, so the checks do not depend on how the table is
    // ordered. It gives -1 when no row has that ID.
    auto rowOf = [&](int id) {
        for (int r = 0; r < pops->rowCount(); ++r)
            if (pops->item(r, 2)->text().toInt() == id) return r;
        return -1;
    };
    EXPECT_EQ(pops->item(rowOf(3), 1)->text(), "Frames-Vee");
    // The selector is first moved to the other item; otherwise it might already show the expected
    // text and the click would prove nothing.
    selector->setCurrentIndex(1);
    emit pops->cellClicked(rowOf(3), 0);
    EXPECT_EQ(selector->currentText(), "Frames-Vee");
    EXPECT_DOUBLE_EQ(editor.findChild<QDoubleSpinBox*>("spinBox_aipop_fuel")->value(), 0.5);
    pops->selectRow(rowOf(77));
    emit pops->cellClicked(rowOf(77), 0);
    // No component has ID 77, so there is no item to select and the combo box is left without one.
    // Removal therefore has to work from the selected row of the table and not from the selector.
    EXPECT_EQ(selector->currentIndex(), -1);
    editor.findChild<QPushButton*>("button_aipop_remove")->click();
    EXPECT_EQ(editor.startingPopularity().keys(), QStringList{"1930-3"});

    editor.usePictureFolder(path("pics"));
    auto* pictures = editor.findChild<QComboBox*>("comboBox_gearbox_picture");
    // The extension is matched without regard to case when a folder is listed, so "A.DDS" appears
    // in its own spelling and the .png does not. Adding a component is stricter, since it refuses
    // a capital extension.
    ASSERT_EQ(pictures->count(), 2);
    EXPECT_EQ(pictures->itemText(0), "A.DDS");
    EXPECT_EQ(pictures->itemText(1), "b.dds");
    // A cancelled folder dialog lists the working folder, pictures and models alike.
    for (const char* f : {"work/w.dds", "work/w.mesh", "work/other.png"}) write(path(f), "x");
    // No answers are queued, so the three folder dialogs below are cancelled and return an empty
    // path. For QDir an empty path means the current directory, hence the move into "work", which
    // is undone right after the clicks.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("work")));
    for (const char* button : {"button_select_folder_picture", "button_select_carmodel_folder",
                               "button_accessories_selectfolder"})
        editor.findChild<QToolButton*>(button)->click();
    QDir::setCurrent(before);
    EXPECT_EQ(pictures->count(), 1);
    EXPECT_EQ(pictures->itemText(0), "w.dds");
    // The label stays empty, since no folder was chosen, even though the list was filled.
    EXPECT_EQ(editor.findChild<QLabel*>("label_folder_picture")->text(), "");
    for (const char* models : {"comboBox_carmodel_model", "comboBox_Accessory_model"}) {
        auto* combo = editor.findChild<QComboBox*>(models);
        ASSERT_EQ(combo->count(), 1) << models;
        EXPECT_EQ(combo->itemText(0), "w.mesh");
    }
    // A chosen model folder is named in its "Model Folder:" row, as the picture folder is in its own.
    const struct {
        const char *button, *label;
    } modelFolders[] = {{"button_select_carmodel_folder", "label_carmodel_folder_models"},
                        {"button_accessories_selectfolder", "label_accessories_select_folder"}};
    for (const auto& m : modelFolders) {
        // One answer is queued for each click, since each button opens one folder dialog.
        dialogs.answers = QStringList{path("work")};
        editor.findChild<QToolButton*>(m.button)->click();
        EXPECT_EQ(editor.findChild<QLabel*>(m.label)->text(), path("work")) << m.label;
    }
    editor.usePictureFolder(path("pics"));

    // A gearbox loaded into the form carries its gear list; New empties it again, so
    // the next gearbox must name its own gears.
    emit editor.findChild<QTableWidget*>("table_gearbox")->cellClicked(0, 0);
    EXPECT_EQ(editor.findChild<QListWidget*>("list_gearbox_gears")->count(), 1);
    // New has to clear the form's gear list along with the data. If the list survived, the gearbox
    // added below would silently take over "Four" from the file that was closed; the refusal shows
    // that it is gone.
    editor.newFiles();
    auto* name = editor.findChild<QLineEdit*>("lineEdit_gearbox_name");
    name->setText("Fresh");
    pictures->setEditText("b.dds");
    editor.findChild<QPushButton*>("button_gearbox_add")->click();
    EXPECT_EQ(dialogs.messages.last(), "Error: Gearbox must have a selection of Gears!");
    EXPECT_TRUE(editor.currentData().gearboxes.isEmpty());
}

// A save whose write stops part-way is told (false, and a box where the page has one), and
// the file it was to replace is left whole: every save writes a temporary file first.
TEST_F(ModForge, EverySaveThatFailsIsToldAndKeepsTheOldFile) {
    EditorPages pages;
    // The pages are built without parents and each has to offer a save. The material maker, the
    // name list, the exported map and the popularity entries are given content first, and the
    // others save what a new page holds.
    MaterialMakerWindow maker;
    maker.findChild<QLineEdit*>("Line_MatEditor_MatName")->setText("Isles");
    maker.findChild<QLineEdit*>("Line_MatEditor_TextureFile")->setText("isles.dds");
    maker.findChild<QPushButton*>("Button_MatEditor_AddEditMat")->click();
    MapDataTool tool(pages, nullptr);
    ComponentsEditor components(pages, nullptr);
    CityEditor cities(pages, nullptr);
    AIEditor rivals(pages, nullptr);
    TurnEventsEditor turns(pages, nullptr);
    RacingSeriesEditor racing(pages, nullptr);
    ContractInformationEditor contracts(pages, nullptr);
    ReviewsEditor reviews(pages, nullptr);
    NameListEditor names(pages, nullptr);
    write(path("names.txt"), "Ada\nBea\nCora\nDora\n");
    ASSERT_TRUE(names.openNameList(path("names.txt")));
    NewspaperArticleEditor articles(pages, nullptr);
    DYKEditor tips(pages, nullptr);
    PlayerLogoEditor logos(pages, nullptr);
    MusicEditor music(pages, nullptr);
    PreMadeVehicleEditor premades(pages, nullptr);
    ModEditor mod(pages, nullptr);
    SteamWorksUploader uploader(pages, nullptr);
    MapProject exported;
    exported.mapName = "Isles";
    for (const char* f : {"pic.dds", "art.zip", "c.zip", "f.zip", "n.zip", "l.zip", "events.xml"}) write(path(f), "x");
    exported.mapPicture = path("pic.dds");
    exported.mapArtZip = path("art.zip");
    exported.cityArtZip = path("c.zip");
    exported.flagZip = path("f.zip");
    exported.newspaperZip = path("n.zip");
    exported.aiLogoZip = path("l.zip");
    exported.turnEventsFile = path("events.xml");
    exported.cityScriptFolder = exported.aiScriptFolder = temp.path();
    // The export has to succeed once without the limit. That shows that the project itself is in
    // order, so a later failure comes from the write, and it also creates the folder in which the
    // old file is placed.
    ASSERT_EQ(exportMap(exported, temp.path()), QStringList());
    StartingPops pops;
    pops.insert(startingPopKey(1930, 3), AIStartingPop{1930, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 3, "Frames-3"});

    // Each entry pairs a name with a function that takes the target path and tells whether the
    // save succeeded, which lets one loop treat pages and plain model functions alike. The map
    // export ignores the path, because its target follows from the map's name.
    const std::vector<std::pair<const char*, std::function<bool(const QString&)>>> saves = {
        {"material script", [&](const QString& f) { return maker.saveTo(f); }},
        {"map project", [&](const QString& f) { return tool.saveMapProject(f); }},
        {"map export", [&](const QString&) { return exportMap(exported, temp.path()).isEmpty(); }},
        {"components", [&](const QString& f) { return components.saveFiles(f, QString()); }},
        {"starting popularity", [&](const QString& f) { return ComponentsModel::saveStartingPops(f, pops); }},
        {"city script", [&](const QString& f) { return cities.saveCityScript(f); }},
        {"AI script", [&](const QString& f) { return rivals.saveAIScript(f); }},
        {"turn events", [&](const QString& f) { return turns.saveTurnEvents(f); }},
        {"racing series", [&](const QString& f) { return racing.saveRacingSeries(f); }},
        {"contracts", [&](const QString& f) { return contracts.saveContracts(f); }},
        {"reviews", [&](const QString& f) { return reviews.saveReviews(f); }},
        {"name list", [&](const QString& f) { return names.saveNameList(f); }},
        {"newspaper articles", [&](const QString& f) { return articles.saveArticles(f); }},
        {"tips", [&](const QString& f) { return tips.saveTips(f); }},
        {"player logos", [&](const QString& f) { return logos.saveLogos(f); }},
        {"music", [&](const QString& f) { return music.saveMusic(f); }},
        {"premade list", [&](const QString& f) { return premades.saveList(f); }},
        {"mod file", [&](const QString& f) { return mod.writeModFile(f); }},
        {"workshop manifest",
         [&](const QString& f) {
             // This page asks for its target in a save dialog, so the path is queued as the answer
             // just before the call.
             dialogs.answers << f;
             return uploader.saveWorkshopManifest();
         }},
    };
    const QByteArray old = "old";
    std::vector<std::tuple<std::string, bool, QByteArray>> outcomes;
    for (const auto& [name, save] : saves) {
        const std::string kind = name;
        // The file checked must be the one the save replaces. The export writes a fixed name
        // inside the map's folder and the material maker needs its own extension; the rest use
        // their entry's name with ".xml".
        const QString file = kind == "map export"        ? path("Isles/MapFileForGame.xml")
                             : kind == "material script" ? path("map.material")
                                                         : path(QStringLiteral("%1.xml").arg(name));
        // The old content is written before the limit is in place, so this write is not affected
        // by it.
        write(file, old);
        bool saved = true;
        {
            // The limit lives only inside this block. Reading the file back and preparing the next
            // one must run without it, or the test's own files would be cut short as well.
            FileSizeLimit limit(8);
            saved = save(file);
        }
        // The results are collected first and judged after the loop, so a failure in one save does
        // not keep the others from being tried.
        outcomes.emplace_back(name, saved, read(file));
    }
    for (const auto& [name, saved, left] : outcomes) {
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(left, old) << name;
    }
}

// The map tool's three lists through its widgets: replace by key, text order, checks.
TEST_F(ModForge, MapToolListsFollowTheirKeys) {
    EditorPages pages;
    QWidget page;
    pages.mainMenu = &page;
    MapDataTool tool(pages, &page);
    auto* number = tool.findChild<QSpinBox*>("SpinBox_MapTools_StartingAINumberSetter");
    auto* file = tool.findChild<QLineEdit*>("LineEdit_MapTools_StartingAIFileAdder");
    auto* addAI = tool.findChild<QToolButton*>("Button_MapTools_AddStartingAINumbersAndFile");
    // The list is keyed by number and file together. The second 2 with "a.xml" replaces the first,
    // and "a.XML" is refused for its case, so six clicks leave four rows. They sort as text: "-1",
    // "10", "2", "4", since '-' comes before the digits.
    const std::pair<int, const char*> starts[] = {{2, "a.xml"}, {10, "a.xml"}, {-1, "a.xml"}, {2, "a.xml"},
                                                  {3, "a.XML"}, {4, "../a.xml"}};
    for (const auto& [n, f] : starts) {
        number->setValue(n);
        file->setText(f);
        addAI->click();
    }
    auto* ai = tool.findChild<QTableWidget*>("Table_MapTools_StartingAINumbersAndFiles");
    // Only ".xml" is asked of the name: a name with a folder in it is listed, and refused by the export.
    ASSERT_EQ(ai->rowCount(), 4);
    EXPECT_EQ(ai->item(0, 0)->text(), "-1");
    EXPECT_EQ(ai->item(1, 0)->text(), "10");
    EXPECT_EQ(ai->item(2, 0)->text(), "2");
    EXPECT_EQ(ai->item(3, 1)->text(), "../a.xml");
    EXPECT_EQ(dialogs.messages, QStringList{"Error!: AI scripts must be XML files!"});
    auto* cityYear = tool.findChild<QSpinBox*>("SpinBox_MapTools_CityLoadingYear");
    auto* cityFile = tool.findChild<QLineEdit*>("LineEdit_MapTools_CityScriptFileName");
    // The years 1900 and 1920 are stored and 1910 is refused with a message. As with the AI
    // scripts, the case of the extension counts and a folder in the name is accepted at this
    // point.
    const std::pair<int, const char*> cities[] = {{1900, "c.xml.old"}, {1910, "c.XML"}, {1920, "old/c.xml"}};
    for (const auto& [y, f] : cities) {
        cityYear->setValue(y);
        cityFile->setText(f);
        tool.findChild<QToolButton*>("Button_MapTools_AddCityScriptYearLoader")->click();
    }
    EXPECT_EQ(tool.project().cityScriptChanges, (QMap<int, QString>{{1900, "c.xml.old"}, {1920, "old/c.xml"}}));
    EXPECT_EQ(dialogs.messages.last(), "Error!: City scripts must be XML files!");
    dialogs.messages.clear();

    auto* year = tool.findChild<QSpinBox*>("SpinBox_MapTools_MapArtworkLoadingYear");
    auto* mapFile = tool.findChild<QLineEdit*>("LineEdit_MapTools_MapArtworkLoaderFileName");
    auto* addArt = tool.findChild<QToolButton*>("Button_MapTools_AddMapArtworkToLoader");
    // With the regional map switched off, the coordinate typed next is not stored: the entry below
    // holds 0 and not 45.
    tool.findChild<QCheckBox*>("CheckBox_Regional_CityMap")->setChecked(false);
    tool.findChild<QDoubleSpinBox*>("spinBox_RegionalCoords_TL_Lat")->setValue(45);
    year->setValue(1950);
    mapFile->setText("First");
    addArt->click();
    mapFile->setText("Second");
    // The year is the key, so the second click for 1950 replaces "First" with "Second" and the
    // list keeps one entry.
    addArt->click();
    // The choice of scene maps changes the rule for the file name: it now needs ".scene", and the
    // capital spelling is refused. No entry for 1960 is made, while the map type of the project
    // does change to 1.
    tool.findChild<QRadioButton*>("Radio_MapTools_DotScene")->setChecked(true);
    year->setValue(1960);
    mapFile->setText("world.SCENE");
    addArt->click();
    EXPECT_EQ(dialogs.messages.last(), "Error!: Dot Scene maps must be a .scene file!");
    const MapProject p = tool.project();
    ASSERT_EQ(p.mapArtChanges.size(), 1);
    EXPECT_EQ(p.mapArtChanges[1950].mapFile, "Second");
    EXPECT_EQ(p.mapArtChanges[1950].regionalMap, "False");
    EXPECT_DOUBLE_EQ(p.mapArtChanges[1950].tlLat, 0);
    EXPECT_EQ(p.mapType, 1);

    // New Map Data asks first: "no" keeps the form and its lists, "yes" gives the start values.
    dialogs.messages.clear();
    auto* start = tool.findChild<QPushButton*>("Button_MapData_New");
    // The scripted reply is still "no" here. The project written before and after must be the same
    // text, so merely asking may not touch the form.
    start->click();
    EXPECT_EQ(dialogs.messages,
              QStringList{"New Map Data: Start a new map project? What is not saved is lost."});
    EXPECT_EQ(writeMapProjectFile(tool.project()), writeMapProjectFile(p));
    dialogs.yes = true;
    start->click();
    // After "yes" the form must equal a default MapProject, so a field that is forgotten in the
    // reset shows up as a difference in the text.
    EXPECT_EQ(writeMapProjectFile(tool.project()), writeMapProjectFile(MapProject()));
    EXPECT_EQ(ai->rowCount(), 0);
    EXPECT_TRUE(tool.findChild<QRadioButton*>("Radio_MapTools_DotCity")->isChecked());
}

// Bodies and accessories have no selector ID: a row is its name with its type.
TEST_F(ModForge, CarModelsAreToldApartByNameAndType) {
    EditorPages pages;
    QWidget page;
    pages.componentsEditor = &page;
    ComponentsEditor editor(pages, &page);
    auto* name = editor.findChild<QLineEdit*>("lineEdit_carmodels_Name");
    auto* type = editor.findChild<QComboBox*>("comboBox_carmodels_type");
    auto* model = editor.findChild<QComboBox*>("comboBox_carmodel_model");
    auto* passengers = editor.findChild<QSpinBox*>("spinBox_carmodel_passengers");
    auto* add = editor.findChild<QPushButton*>("button_carmodel_add");
    // Two bodies share the name and the mesh and differ only in type, and both are accepted. The
    // third is refused for its capital extension, which accounts for the single message expected
    // below.
    const std::tuple<const char*, const char*, const char*, int> bodies[] = {
        {"Body", "Sedan", "body.mesh", 4}, {"Body", "Coupe", "body.mesh", 2}, {"Body", "Van", "body.MESH", 3}};
    for (const auto& [n, t, m, p] : bodies) {
        name->setText(n);
        type->setEditText(t);
        model->setEditText(m);
        passengers->setValue(p);
        add->click();
    }
    EXPECT_EQ(dialogs.messages, QStringList{"Error: Model must be a .mesh file! It must end in .mesh."});
    auto* table = editor.findChild<QTableWidget*>("Table_CarModels");
    ASSERT_EQ(table->rowCount(), 2);
    // The row of the coupe is looked up by its type in the fourth column, so the test does not
    // depend on the order in which the table lists the two.
    const int coupeRow = table->item(0, 3)->text() == "Coupe" ? 0 : 1;
    emit table->cellClicked(coupeRow, 0);
    EXPECT_EQ(passengers->value(), 2);
    editor.findChild<QPushButton*>("button_carmodel_remove")->click();
    ASSERT_EQ(editor.currentData().carModels.size(), 1);
    // The name alone would match both records. That the sedan is left shows that the type took
    // part in the removal.
    EXPECT_EQ(editor.currentData().carModels[0].type, "Sedan");
}

namespace {

TEST_F(ModForge, MainWindowShowsTheModPremadeAndWorkshopPages) {
    MainWindow window;
    window.show();
    const EditorPages& pages = window.editorPages();

    window.findChild<QPushButton*>("Button_ModDataTools")->click();
    EXPECT_EQ(window.topPage(), pages.modDataTool);
    ModEditor* mod = window.modEditor();
    ModProject p;
    p.modName = "Rally";
    p.author = "Ada";
    p.comments = "Rivals and roads for the world map.";
    // Each slot holds a flag for whether the file takes part and the path it is taken from; the
    // constants are the index of the slot.
    p.files[kModComponents] = {true, kScripts + "/Components.xml"};
    p.files[kModComponentsPop] = {true, kScripts + "/ComponentStartingPopularity.xml"};
    p.files[kModMusic] = {true, kScripts + "/Music.xml"};
    p.supportedMaps = QStringList{"VeltranoWorld"};
    AIModFileEntry ai{"VeltranoWorldRivals.xml", kScripts + "/VeltranoWorldRivals.xml", "VeltranoWorld", -1, "All"};
    // The entry's key is worked out from the entry itself, so the entry has to be complete before
    // it is inserted.
    p.aiModFiles.insert(aiModKey(ai), ai);
    mod->setProject(p);
    mod->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    screenshot(&window, "mod_editor");
    // Another editor from the mod editor, then back: the project is kept.
    mod->findChild<QPushButton*>("button_ComponentsEditor")->click();
    EXPECT_EQ(window.topPage(), pages.componentsEditor);
    window.findChild<QPushButton*>("button_returnToMain")->click();
    window.findChild<QPushButton*>("Button_ModDataTools")->click();
    EXPECT_EQ(mod->project().modName, "Rally");
    mod->findChild<QPushButton*>("button_ReturnToMain")->click();
    EXPECT_EQ(window.topPage(), pages.mainMenu);

    window.findChild<QPushButton*>("Button_PreMadeVehicleLoader")->click();
    EXPECT_EQ(window.topPage(), pages.preMadeVehicle);
    const QString cars = path("cars");
    // A small vehicle file of three lines: the revision, the body name and the mesh, each vehicle
    // with a mesh of its own. The designer's name is typed before the folder is added, so it is in
    // the form when the vehicles are listed.
    for (const char* name : {"Roadster", "Coupe", "Wagon"})
        write(cars + "/" + name + ".car", QByteArray("REV 1\nBody\n") + name + ".mesh\n");
    PreMadeVehicleEditor* premades = window.premadeEditor();
    premades->findChild<QLineEdit*>("TextBox_Premade_BulkDesigner")->setText("Works");
    premades->bulkAdd(cars);
    emit premades->findChild<QTableWidget*>("List_Premade_IncludeVehicles")->cellClicked(1, 0);
    screenshot(&window, "premade_editor");
    premades->findChild<QPushButton*>("Button_Premade_ReturnToMain")->click();
    EXPECT_EQ(window.topPage(), pages.mainMenu);

    // Two pages have a "pushButton": the main menu's is the workshop's.
    pages.mainMenu->findChild<QPushButton*>("pushButton")->click();
    EXPECT_EQ(window.topPage(), pages.steamworks);
    SteamWorksUploader* uploader = window.workshopUploader();
    uploader->resetItemForm();
    // The frame is shown by hand so that the screenshot contains it without an item having to be
    // chosen first.
    uploader->findChild<QFrame*>("frame_UpdateWorkshopItems")->show();
    screenshot(&window, "workshop_uploader");
    // Its way back uncovers the main menu that raised it.
    uploader->findChild<QPushButton*>("button_SteamWorkshop_ReturnToMain")->click();
    EXPECT_EQ(window.topPage(), pages.mainMenu);
}

}  // namespace

namespace {

// Every CitiesInfo row as the game's city script reader stored it.
std::vector<std::string> cityRows(std::function<std::vector<std::string>(const std::string&)> column) {
    // The column list is built in the same way as in catalogueRows(), with quote() around each
    // column so that NULL values and types stay visible. The rows are ordered by city ID, so entry
    // 0 is the city with the lowest one.
    std::string row;
    for (const std::string& c : column("SELECT name FROM pragma_table_info('CitiesInfo')"))
        row += (row.empty() ? "" : " || '|' || ") + std::string("quote(") + c + ")";
    return column("SELECT " + row + " FROM CitiesInfo ORDER BY City_ID");
}

// The macro is a string literal and is joined with the text after it at compile time. The path
// climbs out of the scripts folder into that of the shipped world.
const QString kWorldScripts = QStringLiteral(VT_CONTENT_SCRIPTS "/../Maps/VeltranoWorld/scripts");

}  // namespace

// Our world's city scripts, opened, edited and saved by the city editor, read by the game.
TEST_F(GameReader, CityEditorSavesWhatTheGamesCityReaderLoads) {
    ensureApplication();
    ScriptedDialogs dialogs;
    // This fixture does not install scripted dialogs, so the test does it and has to withdraw them
    // at the end, before the local object is destroyed.
    Dialogs::use(&dialogs);
    QTemporaryDir temp;
    // The game is pointed at the temporary folder, and the selected map names "Cities.xml" for
    // year -1, the same year that is passed to the reader below. Whatever the editor saves under
    // that name is then what the game loads.
    services->addGroupFolder("MapFiles", temp.path().toStdString());
    MapInfo map;
    map.CityScriptChanges[-1] = "Cities.xml";
    services->selectMap(&map);
    // Drops the table first, so that the rows returned come from this file alone. The check inside
    // is a non-fatal one, because GoogleTest's fatal assertions can not be used in a function that
    // returns a value.
    auto gameRows = [this](const QString& file) {
        exec("DROP TABLE IF EXISTS CitiesInfo");
        EXPECT_TRUE(gd->parseCityDB(-1, -1)) << file.toStdString();
        return cityRows([this](const std::string& sql) { return column(sql); });
    };

    for (const char* script : {"Cities1900.xml", "Cities1950.xml"}) {
        SCOPED_TRACE(script);
        const QString original = kWorldScripts + "/" + script;
        const QString saved = temp.filePath("Cities.xml");
        // QFile::copy does not overwrite, and the first script leaves its file behind, so without
        // this line the second round of the loop could not copy.
        QFile::remove(saved);
        ASSERT_TRUE(QFile::copy(original, saved));
        const std::vector<std::string> before = gameRows(saved);
        ASSERT_GT(before.size(), 10u);

        CityEditor editor(EditorPages{}, nullptr);
        ASSERT_TRUE(editor.openCityScript(original));
        const CityList opened = editor.getCityList();
        // The first save happens without any change, so a difference in the game's rows can only
        // come from reading and writing. The edit follows once that is established.
        ASSERT_TRUE(editor.saveCityScript(saved));
        EXPECT_EQ(gameRows(saved), before);  // unchanged content gives the game the same rows

        // Edit the second city through the form and save again.
        auto* table = editor.findChild<QTableWidget*>("Table_CE_CitiesInList");
        clickRow(table, 1);
        // The population is larger than 32 bits can hold, so it must stay a 64-bit number in the
        // form, the file and the game's table.
        editor.findChild<QLineEdit*>("LineEdit_CE_Population")->setText("4321987654");
        editor.findChild<QSpinBox*>("SpinBox_CE_GovernmentConflict")->setValue(-2);
        // Storing puts the form into the list in memory; the file changes only with the save that
        // follows.
        editor.findChild<QPushButton*>("Button_CE_SaveCityChange")->click();
        ASSERT_TRUE(editor.saveCityScript(saved));
        CityScriptModel reopened(saved);
        ASSERT_TRUE(reopened.isLoaded());
        ASSERT_EQ(reopened.getCities().size(), opened.size());
        EXPECT_EQ(reopened.getCities().value(2).population, 4321987654LL);
        EXPECT_EQ(reopened.getCities().value(2).government, -2);
        EXPECT_EQ(reopened.getCities().value(2).name, opened.value(2).name);
        const std::vector<std::string> after = gameRows(saved);
        ASSERT_EQ(after.size(), before.size());
        // The city that was not touched must keep its row exactly, while the edited one must
        // differ.
        EXPECT_EQ(after[0], before[0]);
        EXPECT_NE(after[1], before[1]);
        EXPECT_EQ(value("SELECT City_POPULATION || '|' || City_GOVERN FROM CitiesInfo WHERE City_ID = 2"),
                  "4321987654|-2");
    }
    // The map is a local object, so the services have to let go of it before the test returns.
    services->selectMap(nullptr);
    Dialogs::use(nullptr);
}

// Growth from a later year's script: the yearly factor compounded over the years between.
TEST_F(ModForge, CityInterpolationWorksOutGrowthAndRefusesWhatHasNone) {
    // The rule behind the numbers is growth = (later / now) ^ (1 / years). Population rises by a
    // factor of 1.21 over two years, which is 1.1 a year; manufacturing goes from 50 to 200, which
    // is 2 a year.
    CityEntry now, later;
    now.population = 1000000, later.population = 1210000;  // 1.21 ^ (1/2) = 1.1
    now.perCapita = 10000, later.perCapita = 10000;        // 1 ^ (1/2) = 1
    now.manuBase = 50, later.manuBase = 200;                // 4 ^ (1/2) = 2
    CityEntry c = now;
    ASSERT_TRUE(interpolateCity(c, later, 2));
    EXPECT_DOUBLE_EQ(c.popGrowth, 1.1);
    EXPECT_DOUBLE_EQ(c.ecoGrowth, 1.0);
    EXPECT_DOUBLE_EQ(c.manuGrowth, 2.0);
    c = now;
    // A negative span works through the same formula: 1.21 ^ (-1/2) is 1 / 1.1, about 0.909.
    ASSERT_TRUE(interpolateCity(c, later, -2));  // an earlier year: (1000000 / 1210000) ^ (1/2)
    EXPECT_DOUBLE_EQ(c.popGrowth, 1.0 / 1.1);

    // A factor with no finite value keeps its growth (1.5 here), the others are worked
    // out: equal years, zero or negative (merged) population, zero per capita.
    struct Case { const char* what; qint64 pop; int cap; int years; double popGrowth, ecoGrowth; };
    // In each case something has no usable result. Equal years make the exponent 1/0, a zero now
    // makes the ratio infinite, and -1 makes it negative, so it has no real square root. The
    // function returns false although it still works out the factors that can be had, such as 1.1
    // for the population beside a zero per capita.
    for (const Case& k : {Case{"equal years", 1000000, 10000, 0, 1.5, 1.5}, Case{"zero population", 0, 10000, 2, 1.5, 1.0},
                          Case{"merged city", -1, 10000, 2, 1.5, 1.0}, Case{"zero per capita", 1000000, 0, 2, 1.1, 1.5}}) {
        SCOPED_TRACE(k.what);
        c = now;
        c.population = k.pop, c.perCapita = k.cap;
        // Both growths are preset to 1.5, a value that none of the calculations yields, so an
        // untouched growth can be told from a calculated one.
        c.popGrowth = 1.5, c.ecoGrowth = 1.5;
        EXPECT_FALSE(interpolateCity(c, later, k.years));
        EXPECT_DOUBLE_EQ(c.popGrowth, k.popGrowth);
        EXPECT_DOUBLE_EQ(c.ecoGrowth, k.ecoGrowth);
    }

    // The editor with equal years says so and keeps every city's growth.
    const QString first = path("Cities2000.xml"), second = path("Cities2002.xml");
    CityList list;
    CityEntry a = now;
    a.id = 1, a.name = "Ostrava", a.popGrowth = 1.03;
    list.insert(1, a);
    CityEntry b = later;
    b.id = 1, b.name = "Ostrava";
    // The two scripts hold the same city with the same id, so the editor can match them. The null
    // pointer means that the caller does not want the text of an error.
    ASSERT_TRUE(writeCityScript(first, list, nullptr));
    ASSERT_TRUE(writeCityScript(second, CityList{{1, b}}, nullptr));
    CityEditor editor(EditorPages{}, nullptr);
    ASSERT_TRUE(editor.openCityScript(first));
    ASSERT_TRUE(editor.openInterpolationSource(second));
    // The boxes for the two years hold the same year at this point, so no growth can be worked
    // out. The city keeps its 1.03, and the message tells how many cities were left alone.
    EXPECT_TRUE(dialogs.messages.last().contains("Some growth of 1 cities was left as it was")) << dialogs.messages.last().toStdString();
    EXPECT_EQ(editor.getCityList().value(1).popGrowth, 1.03);
    auto* later2 = editor.findChild<QSpinBox*>("SpinBox_CE_InterpolateYear");
    later2->setValue(2022);
    // Setting a value from code does not emit editingFinished, which a spin box sends when the
    // user leaves it or presses Enter, so the test sends it. The result of 1.1 is the square root
    // of 1.21, which means that two years now lie between the list and the source.
    emit later2->editingFinished();
    EXPECT_DOUBLE_EQ(editor.getCityList().value(1).popGrowth, 1.1);
    EXPECT_TRUE(std::isfinite(editor.getCityList().value(1).manuGrowth));
}

// Failed opens and saves, hostile picture names, values beyond the boxes, removal.
TEST_F(ModForge, CityEditorKeepsItsListOnFailuresAndRefusesBadCities) {
    // The cities carry values that test the format and the form: a population above 32 bits, an
    // ampersand and quotes in the name, and a skill, government and region beyond the boxes.
    CityList list;
    for (int id = 1; id <= 3; ++id) {
        CityEntry c;
        c.id = id, c.name = QStringLiteral("City %1 & \"Co\"").arg(id), c.population = 5000000000LL + id;
        c.skill = 250, c.government = 4, c.region = 9, c.longitude = -122.4194, c.popGrowth = 0.00001;
        c.flagFile = "flag.dds", c.picture = "city.dds", c.nation = "Freeland", c.perCapita = 1200, c.wage = 100;
        list.insert(id, c);
    }
    const QString file = path("Cities.xml");
    ASSERT_TRUE(writeCityScript(file, list, nullptr));
    // Numbers are written with six significant digits, so -122.4194 becomes -122.419, and a small
    // growth such as 0.00001 is written in exponent form. Both have to be readable again.
    EXPECT_TRUE(read(file).contains("long=\"-122.419\""));
    EXPECT_TRUE(read(file).contains("pg=\"1e-05\""));

    CityEditor editor(EditorPages{}, nullptr);
    ASSERT_TRUE(editor.openCityScript(file));
    const CityList opened = editor.getCityList();
    EXPECT_EQ(opened.value(2).name, "City 2 & \"Co\"");

    // Showing and storing a city whose values lie beyond the boxes keeps them.
    auto* table = editor.findChild<QTableWidget*>("Table_CE_CitiesInList");
    // The city is shown and stored without an edit. If the record were filled from the boxes
    // alone, their ranges would clamp these values.
    clickRow(table, 0);
    editor.findChild<QPushButton*>("Button_CE_SaveCityChange")->click();
    const CityEntry kept = editor.getCityList().value(1);
    EXPECT_EQ(kept.skill, 250);
    EXPECT_EQ(kept.government, 4);
    EXPECT_EQ(kept.region, 9);
    EXPECT_EQ(kept.population, 5000000001LL);

    // A file that can not be read, or is not a city script, leaves the list alone.
    write(path("other.xml"), "<Rivals/>");
    write(path("broken.xml"), "<CreateCityDB><City>");
    auto* fileLabel = editor.findChild<QLabel*>("Label_CE_CurrentSaveName");
    // Three different failures: no such file, another root element, and XML that is cut off. After
    // each one the list and the label must still be those of the file opened before.
    for (const QString& bad : {path("missing.xml"), path("other.xml"), path("broken.xml")}) {
        EXPECT_FALSE(editor.openCityScript(bad));
        EXPECT_EQ(editor.getCityList().size(), 3);
        EXPECT_EQ(fileLabel->text(), file);
    }
    // Only saving sets the list's file name.
    EXPECT_TRUE(editor.fileName().isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains("Line: 1")) << dialogs.messages.last().toStdString();

    // A hostile flag name is refused when the city is stored and when a list is written.
    clickRow(table, 1);
    editor.findChild<QLineEdit*>("LineEdit_CE_Flag")->setText("../../outside.dds");
    editor.findChild<QPushButton*>("Button_CE_SaveCityChange")->click();
    EXPECT_TRUE(dialogs.messages.last().contains("plain file name")) << dialogs.messages.last().toStdString();
    EXPECT_EQ(editor.getCityList().value(2).flagFile, "flag.dds");
    CityList hostile = list;
    // The writer checks the names again without the editor, so a list that was built in code is
    // refused too. No file may be left behind, not even an empty one.
    hostile[1].picture = "a/b.dds";
    QString error;
    EXPECT_FALSE(writeCityScript(path("hostile.xml"), hostile, &error));
    EXPECT_FALSE(QFile::exists(path("hostile.xml")));

    // A save that fails is told, never reported as done; the old file stays.
    const QByteArray before = read(file);
    dialogs.messages.clear();
    EXPECT_FALSE(editor.saveCityScript(path("no/such/folder/Cities.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Error: Can not write to"));
    // Cancelling the save dialog saves nothing and leaves the list without a file name.
    EXPECT_EQ(editor.fileName(), path("no/such/folder/Cities.xml"));
    // The button opens a save dialog, and the empty queue makes it a cancel. The list ends up
    // without a file name, even though the failed save before had set one.
    editor.findChild<QPushButton*>("Button_CE_SaveCityList")->click();
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(editor.fileName().isEmpty());
    EXPECT_EQ(read(file), before);

    // Removing a city before the last one asks nothing; the later cities move down one id.
    const auto told = dialogs.messages.size();
    clickRow(table, 0);
    editor.findChild<QPushButton*>("Button_CE_RemoveSelectedCity")->click();
    EXPECT_EQ(dialogs.messages.size(), told);
    ASSERT_EQ(editor.getCityList().size(), 2);
    // Ids run without a gap, so after the first city goes, city 2 becomes city 1 and city 3
    // becomes city 2. The name is checked as well, to show that the records moved along with their
    // ids.
    EXPECT_EQ(editor.getCityList().keys(), (QList<int>{1, 2}));
    EXPECT_EQ(editor.getCityList().value(1).name, opened.value(2).name);
}

// The form, the table and the pickers: what a click shows, what storing checks and
// where removing leaves the author.
TEST_F(ModForge, CityEditorFormTableAndPickersFollowTheList) {
    CityList list;
    const char* names[] = {"Ostrava", "Brno", "Plzen"};
    for (int id = 1; id <= 3; ++id) {
        CityEntry c;
        // The nations differ so that the country list can be checked for duplicates, and the
        // governments run through -1, 0 and 1.
        c.id = id, c.name = names[id - 1], c.nation = id == 3 ? "Bohemia" : "Moravia", c.population = 1000 * id;
        c.perCapita = 500 + id, c.wage = 40, c.government = id - 2, c.flagFile = "f.dds", c.picture = "p.dds";
        list.insert(id, c);
    }
    ASSERT_TRUE(writeCityScript(path("Cities.xml"), list, nullptr));
    CityEditor editor(EditorPages{}, nullptr);
    ASSERT_TRUE(editor.openCityScript(path("Cities.xml")));
    auto* table = editor.findChild<QTableWidget*>("Table_CE_CitiesInList");
    ASSERT_EQ(table->columnCount(), 6);
    ASSERT_EQ(table->rowCount(), 3);
    QStringList row;
    for (int c = 0; c < 6; ++c) row << table->item(2, c)->text();
    EXPECT_EQ(row, (QStringList{"3", "Plzen", "Bohemia", "3000", "503", "1"}));
    auto* countries = editor.findChild<QComboBox*>("DropDown_CE_ExistingCountries");
    auto* nation = editor.findChild<QLineEdit*>("LineEdit_CE_CityCountry");
    // Three items stand for the empty one, Moravia and Bohemia, although Moravia occurs in two
    // cities.
    EXPECT_EQ(countries->count(), 3);  // the empty item, then each country once
    EXPECT_EQ(countries->currentText(), "Moravia");  // row 0 is shown after the load
    countries->setCurrentIndex(countries->findText("Bohemia"));
    EXPECT_EQ(nation->text(), "Bohemia");

    // A per capita income gives the average wage of a month.
    auto* perCapita = editor.findChild<QLineEdit*>("LineEdit_CE_PerCapita");
    // A yearly 23 divided by 12 months is about 1.9, and the field shows 1, so the fraction is cut
    // and not rounded. The signal is sent by hand because setText does not emit it.
    perCapita->setText("23");
    emit perCapita->editingFinished();
    EXPECT_EQ(editor.findChild<QLineEdit*>("LineEdit_CE_AvgWages")->text(), "1");

    // Storing checks the form; each case breaks one field of a city that passes.
    auto* store = editor.findChild<QPushButton*>("Button_CE_SaveCityChange");
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // Each text breaks one rule, and the message tells which. "12abc" is treated like a number
    // that is not positive, and the capital extension of the flag is refused.
    const Case cases[] = {
        {"LineEdit_CE_CityName", "", "City Name must not be blank!"},
        {"LineEdit_CE_CityCountry", "", "Country Name must not be blank!"},
        {"LineEdit_CE_Population", "12abc", "Population must be greater than 0!"},
        {"LineEdit_CE_PerCapita", "0", "Per Capita must be greater than 0!"},
        {"LineEdit_CE_AvgWages", "-5", "Average Wages must be greater than 0!"},
        {"LineEdit_CE_Flag", "flag.DDS", "Flag file must be in dds format,and the file name must have .dds extension!"},
        {"LineEdit_CE_Heading", "", "Heading file must not be blank!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        // The row is loaded anew for every case, which restores the field that the case before had
        // spoiled.
        clickRow(table, 0);
        editor.findChild<QLineEdit*>(k.field)->setText(k.text);
        store->click();
        EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Error!: ") + k.message);
    }
    // After seven refusals the ids and the population must be those of the start, so a refused
    // city may not be stored in part.
    EXPECT_EQ(editor.getCityList().keys(), list.keys());
    EXPECT_EQ(editor.getCityList().value(1).population, 1000);

    // The same id and name replace the city without a question; a PNG flag, as every city
    // of our world has, is taken as a DDS one is.
    clickRow(table, 0);
    editor.findChild<QLineEdit*>("LineEdit_CE_Population")->setText("777");
    editor.findChild<QLineEdit*>("LineEdit_CE_Flag")->setText("flag.png");
    const int shown = dialogs.messages.size();
    store->click();
    EXPECT_EQ(dialogs.messages.size(), shown);
    EXPECT_EQ(editor.getCityList().value(1).population, 777);
    EXPECT_EQ(editor.getCityList().value(1).flagFile, "flag.png");

    // Removing city 2 shows the city that now holds id 2; removing the last one leaves the
    // id field at the next free id.
    auto* id = editor.findChild<QSpinBox*>("SpinBox_CE_CityID");
    auto* name = editor.findChild<QLineEdit*>("LineEdit_CE_CityName");
    clickRow(table, 1);
    // Removing the last city of the list asks for confirmation, unlike removing one before it. The
    // reply is set to "yes" here for the second removal below.
    dialogs.yes = true;
    editor.findChild<QPushButton*>("Button_CE_RemoveSelectedCity")->click();
    EXPECT_EQ(editor.getCityList().keys(), (QList<int>{1, 2}));
    EXPECT_EQ(id->value(), 2);
    EXPECT_EQ(name->text(), "Plzen");
    // The form still shows id 2, which is now the last city. Once it is gone, 2 is the next free
    // id and stays in the field, and the name remains in its text box.
    editor.findChild<QPushButton*>("Button_CE_RemoveSelectedCity")->click();
    EXPECT_EQ(editor.getCityList().keys(), QList<int>{1});
    EXPECT_EQ(id->value(), 2);
    EXPECT_EQ(name->text(), "Plzen");

    // A new city starts with no country offered; once stored, the id field keeps its id
    // (the field's maximum is raised after it is set) and the countries are offered again.
    editor.findChild<QPushButton*>("Button_CE_MakeNewCity")->click();
    EXPECT_EQ(id->value(), 2);
    EXPECT_EQ(countries->count(), 0);
    const std::pair<const char*, const char*> fields[] = {
        {"LineEdit_CE_CityName", "Olomouc"}, {"LineEdit_CE_CityCountry", "Moravia"}, {"LineEdit_CE_Population", "900"},
        {"LineEdit_CE_PerCapita", "12"}, {"LineEdit_CE_AvgWages", "1"}, {"LineEdit_CE_Flag", "f.dds"},
        {"LineEdit_CE_Heading", "p.dds"}};
    for (const auto& [field, text] : fields) editor.findChild<QLineEdit*>(field)->setText(text);
    store->click();
    EXPECT_EQ(editor.getCityList().value(2).name, "Olomouc");
    EXPECT_EQ(id->value(), 2);
    // With two cities stored, the highest id that can be entered is 3, one past the last, which is
    // where a further city would go.
    EXPECT_EQ(id->maximum(), 3);
    // The empty item and Moravia, which both remaining cities share.
    EXPECT_EQ(countries->count(), 2);

    // Removing an id no city holds still moves the later cities down one.
    CityList gaps = list;
    gaps.remove(3);
    gaps.insert(5, list.value(3));
    gaps[5].id = 5;
    ASSERT_TRUE(writeCityScript(path("Gaps.xml"), gaps, nullptr));
    ASSERT_TRUE(editor.openCityScript(path("Gaps.xml")));
    EXPECT_EQ(table->item(2, 0), nullptr);  // id 5 has no row of its own
    // The maximum is raised by hand so that the field accepts 3 whatever range the editor had set;
    // setValue would clamp it otherwise.
    id->setMaximum(9);
    id->setValue(3);
    editor.findChild<QPushButton*>("Button_CE_RemoveSelectedCity")->click();
    // Every id above the removed one goes down by one, so 5 becomes 4. The gap is not closed,
    // since only one step is taken.
    EXPECT_EQ(editor.getCityList().keys(), (QList<int>{1, 2, 4}));
    EXPECT_EQ(editor.getCityList().value(4).name, "Plzen");
}

// A later year's script adds the cities the list lacks and takes over a city that moved.
TEST_F(ModForge, CityEditorTakesNewAndMovedCitiesFromTheLaterScript) {
    CityEntry a;
    a.id = 1, a.name = "Ostrava", a.nation = "Moravia", a.population = 1000000, a.perCapita = 100, a.manuBase = 10;
    a.latitude = 10.0;
    CityEntry b = a;
    b.id = 2, b.name = "Brno";
    ASSERT_TRUE(writeCityScript(path("Cities2000.xml"), CityList{{1, a}, {2, b}}, nullptr));
    // The later script changes one thing for each city: Ostrava grows by a factor of 1.21, Brno
    // moves by 0.002 degrees, and Plzen is new.
    CityEntry a2 = a, b2 = b, c2 = a;
    a2.population = 1210000;
    b2.latitude = 10.002;  // moved by more than a thousandth of a degree
    c2.id = 3, c2.name = "Plzen";
    ASSERT_TRUE(writeCityScript(path("Cities2002.xml"), CityList{{1, a2}, {2, b2}, {3, c2}}, nullptr));
    CityEditor editor(EditorPages{}, nullptr);
    ASSERT_TRUE(editor.openCityScript(path("Cities2000.xml")));
    auto* listYear = editor.findChild<QSpinBox*>("SpinBox_CE_CityListYear");
    // The years of the list and of the source are set before the source is opened, because opening
    // it works out the growth from their difference, here two years.
    listYear->setValue(2000);
    emit listYear->editingFinished();
    editor.findChild<QSpinBox*>("SpinBox_CE_InterpolateYear")->setValue(2002);
    ASSERT_TRUE(editor.openInterpolationSource(path("Cities2002.xml")));
    const CityList cities = editor.getCityList();
    ASSERT_EQ(cities.keys(), (QList<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(cities.value(1).popGrowth, 1.1);  // 1.21 ^ (1/2)
    // A city that moved is marked by a population of -1 and takes the position from the later
    // script, while the new city is added with its own id.
    EXPECT_EQ(cities.value(2).population, -1);
    EXPECT_DOUBLE_EQ(cities.value(2).latitude, 10.002);
    EXPECT_EQ(cities.value(3).name, "Plzen");

    // The form follows the population typed for the city it shows.
    clickRow(editor.findChild<QTableWidget*>("Table_CE_CitiesInList"), 0);
    auto* population = editor.findChild<QLineEdit*>("LineEdit_CE_Population");
    population->setText("302500");  // 1210000 / 302500 = 4, so 2 a year
    // setText alone does not emit textEdited, which Qt sends only when a user types, so the test
    // sends it to reach the same handler.
    emit population->textEdited(population->text());
    EXPECT_DOUBLE_EQ(editor.findChild<QDoubleSpinBox*>("SpinBox_CE_PopulationGrowth")->value(), 2.0);
    // The growth shown in the form follows the typing, while the stored city keeps its 1.1 until
    // the form is stored.
    EXPECT_DOUBLE_EQ(editor.getCityList().value(1).popGrowth, 1.1);

    // A source that can not be read is told by its reader and leaves no source: the label
    // names the file chosen, the cities stay, and typing no longer works out growth.
    dialogs.messages.clear();
    EXPECT_FALSE(editor.openInterpolationSource(path("missing.xml")));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(editor.findChild<QLabel*>("Label_CE_InterpolationSource")->text(), path("missing.xml"));
    EXPECT_EQ(editor.getCityList().keys(), (QList<int>{1, 2, 3}));
    auto* growth = editor.findChild<QDoubleSpinBox*>("SpinBox_CE_PopulationGrowth");
    const double shown = growth->value();
    // With the source still in place, 1210000 / 605000 = 2 would give a growth of about 1.41. The
    // box keeps its earlier value, which shows that the source was dropped.
    population->setText("605000");
    emit population->textEdited(population->text());
    EXPECT_DOUBLE_EQ(growth->value(), shown);
}

// The reader refuses a value that is no number, naming the line; the caller's list and the
// file stay as they were. Whole numbers read a fraction as 0, a missing BUYRATE as 0. The
// writer refuses a negative population (the game refuses the script), and saves a city of
// population 0 or without a name, which the game reads.
TEST_F(ModForge, CityScriptReaderRefusesWhatIsNoNumberAndTheWriterWhatTheGameCanNotUse) {
    // Builds one city as a single line of text. The id is fixed at 1, so of two such cities in a
    // file the later one takes the place of the earlier. The infrastructure of 2.5 and the absent
    // buying rate are there for the rules checked next.
    auto city = [](const char* name, const char* pop, const char* cords, const char* region) {
        return QByteArray("<City><ID id=\"1\"/><NAME name=\"") + name + "\"/><COUNTRY nation=\"Ostland\"/>"
               "<POPULATION pop=\"" + pop + "\"/><POPGROWTH pg=\"1.01\"/><CAPITA cap=\"900\"/>"
               "<INF infit=\"2.5\"/><SKILL ski=\"40\"/><CORDS " + cords + "/><REGION>" + region + "</REGION></City>\n";
    };
    const QString file = path("Cities.xml");
    write(file, "<CreateCityDB>\n" + city("Oakton", "5000", "long=\"10.5\" lat=\"-3\"", "2") + "</CreateCityDB>\n");
    CityList cities;
    QString error;
    ASSERT_TRUE(readCityScript(file, cities, &error)) << error.toStdString();
    // A whole number with a fraction reads as 0, so 2.5 gives 0 and not 2, while 40 is read
    // normally. The absent buying rate is accepted and reads as 0 too.
    EXPECT_EQ(cities.value(1).infrastructure, 0.0);
    EXPECT_EQ(cities.value(1).skill, 40.0);
    EXPECT_EQ(cities.value(1).buyRate, 0.0);
    EXPECT_EQ(cities.value(1).latitude, -3.0);

    // Each case leads to one of three results: the reader refuses the file, the reader takes it
    // but the writer refuses the list, or both accept it. "5000.5" belongs to the last group,
    // because it reads as a population of 0. "nan" and "1e999" are refused since neither is a
    // finite number.
    struct Case {
        QByteArray city;
        bool read;          // false: the reader refuses the file
        const char* named;  // in the reader's or the writer's message; null: the writer saves it
    } cases[] = {
        {city("Oakton", "0", "long=\"1\" lat=\"1\"", "2"), true, nullptr},
        {city("Oakton", "-5", "long=\"1\" lat=\"1\"", "2"), true, "City 1 (Oakton) needs a population of 0 or more."},
        {city("Oakton", "-1", "long=\"1\" lat=\"1\"", "2"), true, "City 1 (Oakton) needs a population of 0 or more."},
        {city("Oakton", "abc", "long=\"1\" lat=\"1\"", "2"), false, "\"pop\" of <POPULATION> is not a number: \"abc\""},
        {city("Oakton", "5000.5", "long=\"1\" lat=\"1\"", "2"), true, nullptr},
        {city("Oakton", "5000", "long=\"nan\" lat=\"1\"", "2"), false, "\"long\" of <CORDS> is not a number"},
        {city("Oakton", "5000", "long=\"1\" lat=\"1e999\"", "2"), false, "\"lat\" of <CORDS> is not a number"},
        {city("Oakton", "5000", "long=\"1\" lat=\"1\"", "north"), false, "<REGION> is not a number: \"north\""},
        {city("", "5000", "long=\"1\" lat=\"1\"", "2"), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city.toStdString());
        const QByteArray text = "<CreateCityDB>\n" + city("Oakton", "5000", "long=\"1\" lat=\"1\"", "2") + c.city +
                                "</CreateCityDB>\n";
        write(path("bad.xml"), text);
        // The list passed in already holds a city, so the test can tell whether a failed read
        // touched it.
        CityList kept = cities;
        EXPECT_EQ(readCityScript(path("bad.xml"), kept, &error), c.read) << error.toStdString();
        EXPECT_EQ(CityScriptModel(path("bad.xml")).isLoaded(), c.read);
        if (c.read && !c.named) {
            // Saved as read, and read back alike.
            ASSERT_TRUE(writeCityScript(path("saved.xml"), kept, &error)) << error.toStdString();
            CityList again;
            ASSERT_TRUE(readCityScript(path("saved.xml"), again, &error));
            EXPECT_EQ(again.value(1).name, kept.value(1).name);
            EXPECT_EQ(again.value(1).population, kept.value(1).population);
            continue;
        }
        if (c.read) {
            // The target is the file that was just read. The refusal must come before the file is
            // opened for writing, which the comparison with the original text at the end of the
            // loop confirms.
            EXPECT_FALSE(writeCityScript(path("bad.xml"), kept, &error));
        } else {
            EXPECT_TRUE(error.startsWith("City Script is malformed.\nLine 3: ")) << error.toStdString();
            EXPECT_EQ(kept.value(1).latitude, -3.0);
        }
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
        EXPECT_EQ(read(path("bad.xml")), text);
    }
}

TEST_F(ModForge, CityEditorPageShowsOurWorld) {
    MainWindow window;
    window.show();
    window.findChild<QPushButton*>("Button_CityEditor")->click();
    EXPECT_EQ(window.topPage(), window.editorPages().cityEditor);
    ASSERT_TRUE(window.cityEditor()->openCityScript(kWorldScripts + "/Cities1950.xml"));
    clickRow(window.cityEditor()->findChild<QTableWidget*>("Table_CE_CitiesInList"), 2);
    screenshot(&window, "city_editor");
}

namespace {
// Does the same as the fixture's read() for tests that are not built on ModForge and can not reach
// that protected function. A file that can not be opened gives an empty array.
QByteArray fileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Our rivals, read and written by the tool, then given to the game's rival reader.
TEST_F(GameReader, AIScriptSavesWhatTheGamesRivalReaderLoads) {
    ensureApplication();
    // Sixty cities are created before the rivals are read, so both passes run against the same
    // world.
    for (int id = 1; id <= 60; ++id) city(id, "City " + std::to_string(id), 100);
    MapInfo map;
    // The key "Rivals" is the option name handed to the game's reader below; it leads to the file
    // whose text each pass replaces.
    map.AIStartingOptions["Rivals"].file = "Rivals.xml";
    map.AIStartingOptions["Rivals"].number = 99;
    services->selectMap(&map);
    const std::string columns =
        "ID || '|' || COMPANY_NAME || '|' || OWNER_ID || '|' || HQ_ID || '|' || FOUNDED || '|' || DEATH || '|' || "
        "LOGO || '|' || LOANS || '|' || CREDIT || '|' || SKILL_MANUFACTORING || '|' || SKILL_DEALER || '|' || "
        "DESIGN_ENGINE || '|' || DESIGN_SAFETY || '|' || IMAGE_GLOBAL_GENERAL || '|' || IMAGE_WORK";
    // Removes what an earlier pass left, namely all companies but the one with ID 0, the behaviour
    // rows and the starting amount, so each text is read into the same state. The result is the
    // company rows followed by the behaviour rows.
    auto gameRows = [&](const QByteArray& text) {
        exec("DELETE FROM CompanyList WHERE ID != 0");
        exec("DELETE FROM AIData");
        exec("DELETE FROM GameInfo WHERE GameInfo_Varible = 'StartingAIAmount'");
        content("Rivals.xml", text.toStdString());
        // When the reader refuses the file, the last line of the game's log is printed, if there
        // is one.
        EXPECT_TRUE(gd->parseAIDb("Rivals", "")) << (log.empty() ? "" : log.back());
        std::vector<std::string> rows = column("SELECT " + columns + " FROM CompanyList WHERE ID != 0 ORDER BY ID");
        for (const std::string& r : column("SELECT quote(GenericDesigner) || '|' || quote(Rating_Performance) || '|' || "
                                           "quote(ImportDesigns) FROM AIData ORDER BY CompID"))
            rows.push_back(r);
        return rows;
    };
    const QString original = kScripts + "/VeltranoWorldRivals.xml";
    const std::vector<std::string> before = gameRows(fileBytes(original));
    ASSERT_GT(before.size(), 10u);

    AIScriptModel model(original);
    ASSERT_TRUE(model.isLoaded()) << model.error().toStdString();
    QTemporaryDir temp;
    const QString saved = temp.filePath("Rivals.xml");
    ASSERT_TRUE(writeAIScript(saved, model.getCompanies(), nullptr));
    EXPECT_EQ(gameRows(fileBytes(saved)), before);

    AICompanyList edited = model.getCompanies();
    edited[2].Loans = 5000000000LL;
    // Index 4 of the skills is what the game stores as SKILL_DEALER, and index 18 of the behaviour
    // is ImportDesigns, as the queries below confirm. Reordering either array would send values to
    // other columns.
    edited[2].skills[4] = 77;
    edited[2].behaviour[18] = 2.0 / 3;
    ASSERT_TRUE(writeAIScript(saved, edited, nullptr));
    EXPECT_TRUE(fileBytes(saved).contains("ImportDesigns=\"0.666667\""));
    const AICompanyList again = AIScriptModel(saved).getCompanies();
    EXPECT_EQ(again.value(2).Loans, 5000000000LL);
    // Called for its effect only: it loads the edited file, so that the two queries below can look
    // at company 2.
    gameRows(fileBytes(saved));
    EXPECT_EQ(value("SELECT LOANS || '|' || CAST(SKILL_DEALER AS INTEGER) FROM CompanyList WHERE ID = 2"), "5000000000|77");
    // Two thirds was written as 0.666667, so this is the value the game gets, and the comparison
    // is exact.
    EXPECT_EQ(number("SELECT ImportDesigns FROM AIData WHERE CompID = 2"), 0.666667);
    services->selectMap(nullptr);
}

// The AI editor keeps every value of our rivals through show and store, edits through the
// form, and keeps its list when an open or a save fails.
TEST_F(ModForge, AIEditorEditsOurRivalsAndKeepsThemOnFailures) {
    const QString original = kScripts + "/VeltranoWorldRivals.xml";
    AIEditor editor(EditorPages{}, nullptr);
    ASSERT_TRUE(editor.openAIScript(original));
    const AICompanyList opened = editor.getCompanyList();
    ASSERT_GT(opened.size(), 5);
    auto* table = editor.findChild<QTableWidget*>("table_AICompanyList");
    // Keeps the steps below short. The button is looked up by name on each call.
    auto click = [&](const char* name) { editor.findChild<QPushButton*>(name)->click(); };

    // Every company shown and stored again is unchanged: the saved file is the model's own.
    for (int row = 0; row < table->rowCount(); ++row) {
        clickRow(table, row);
        click("button_SaveAINode");
    }
    const QString saved = path("Rivals.xml"), direct = path("Direct.xml");
    ASSERT_TRUE(editor.saveAIScript(saved));
    // The reference file comes from the same writer and the list as it was opened, without the
    // form. The two are compared byte by byte, which also covers the order of the companies.
    ASSERT_TRUE(writeAIScript(direct, opened, nullptr));
    EXPECT_EQ(read(saved), read(direct));

    // Values beyond the boxes' ranges are kept, not clamped.
    AICompanyList wide = opened;
    // These three values are set in code, written to a file and opened, since the boxes would not
    // accept them when typed.
    wide[1].skills[0] = 150;
    wide[1].behaviour[0] = 12.5;
    wide[1].Founded = 1750;
    ASSERT_TRUE(writeAIScript(direct, wide, nullptr));
    ASSERT_TRUE(editor.openAIScript(direct));
    clickRow(table, 0);
    click("button_SaveAINode");
    EXPECT_EQ(editor.getCompanyList().value(1).skills[0], 150);
    EXPECT_EQ(editor.getCompanyList().value(1).behaviour[0], 12.5);
    EXPECT_EQ(editor.getCompanyList().value(1).Founded, 1750);

    // An edit through the form reaches the file.
    clickRow(table, 1);
    editor.findChild<QSpinBox*>("spin_HQID")->setValue(12);
    // The loans field is a text box, so it can take an amount that is larger than an integer spin
    // box can hold.
    editor.findChild<QLineEdit*>("line_ExistingLoans")->setText("7000000000");
    click("button_SaveAINode");
    ASSERT_TRUE(editor.saveAIScript(saved));
    const AICompanyList reread = AIScriptModel(saved).getCompanies();
    EXPECT_EQ(reread.value(2).HQ, 12);
    EXPECT_EQ(reread.value(2).Loans, 7000000000LL);
    EXPECT_EQ(reread.value(2).Name, opened.value(2).Name);

    // A new company takes the next free id, never one in use.
    click("button_NewAICompany");
    // The map is sorted by number, so its last key is the highest id in use, and one more than
    // that is free even when there are gaps.
    EXPECT_EQ(editor.findChild<QLabel*>("Label_AIID")->text(), QString::number(opened.lastKey() + 1));

    // Failures: unreadable files, a hostile logo, a save that can not be written.
    write(path("other.xml"), "<CreateCityDB/>");
    write(path("cut.xml"), "<AINode><Company ID=\"1\"");
    dialogs.messages.clear();
    // The order of the files matters here, because the messages are checked by position: one file
    // that does not exist, one that is cut off, and one with another root element.
    for (const QString& bad : {path("missing.xml"), path("cut.xml"), path("other.xml")}) {
        EXPECT_FALSE(editor.openAIScript(bad));
        EXPECT_EQ(editor.getCompanyList().size(), opened.size());
    }
    // Each failure under its own title.
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.messages[0], "File Error: Whopse, opening " + path("missing.xml") + " failed.");
    EXPECT_TRUE(dialogs.messages[1].startsWith("Error Base Video: Error Message: ")) << dialogs.messages[1].toStdString();
    EXPECT_EQ(dialogs.messages[2], "Error: AI Script is malformed.");
    // The logo folder lists DDS and PNG pictures (our rivals' logos are PNG), nothing else.
    for (const char* f : {"logos/b.png", "logos/A.dds", "logos/notes.txt"}) write(path(f), "x");
    dialogs.answers = QStringList{path("logos")};
    editor.findChild<QToolButton*>("button_LoadLogoFolder")->click();
    auto* logos = editor.findChild<QComboBox*>("combo_LogoList");
    ASSERT_EQ(logos->count(), 2);
    EXPECT_EQ(logos->itemText(0), "A.dds");
    EXPECT_EQ(logos->itemText(1), "b.png");
    clickRow(table, 0);
    // The logo has the right extension but a folder in front, so the store is refused and the
    // company keeps its old logo.
    editor.findChild<QLineEdit*>("line_AILogo")->setText("../logo.dds");
    click("button_SaveAINode");
    EXPECT_TRUE(dialogs.messages.last().contains("plain file name"));
    EXPECT_EQ(editor.getCompanyList().value(1).Logo, opened.value(1).Logo);
    dialogs.messages.clear();
    EXPECT_FALSE(editor.saveAIScript(path("no/folder/Rivals.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Error: Can not write to"));
}

TEST_F(ModForge, AIEditorPageShowsOurRivals) {
    MainWindow window;
    window.show();
    window.findChild<QPushButton*>("Button_AIEditor")->click();
    EXPECT_EQ(window.topPage(), window.editorPages().aiEditor);
    ASSERT_TRUE(window.aiEditor()->openAIScript(kScripts + "/VeltranoWorldRivals.xml"));
    clickRow(window.aiEditor()->findChild<QTableWidget*>("table_AICompanyList"), 2);
    screenshot(&window, "ai_editor");
}

namespace {

// A turn events file as the game sees it: every element with its attributes, numbers
// compared by value, in document order.
QStringList turnEventLines(const QByteArray& text) {
    // Turns a file into one line for each element, holding the path of tag names and the
    // attributes. Two files that differ only in layout, attribute order or number format give the
    // same lines. Text between the tags is not part of a line.
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(text));
    QStringList out;
    // The function calls itself for the child elements, which a plain lambda can not do by name,
    // so it is held in a std::function and captured by reference.
    std::function<void(const QDomElement&, const QString&)> walk = [&](const QDomElement& e, const QString& path) {
        QString line = path + "/" + e.tagName();
        const QDomNamedNodeMap attributes = e.attributes();
        QStringList pairs;
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            bool number = false;
            const double v = a.value().toDouble(&number);
            // Numbers are brought to six significant digits before they are compared, so "1.50"
            // and "1.5" both become 1.5. Anything that is not a number is kept as it is.
            pairs << a.name() + "=" + (number ? QString::number(v, 'g', 6) : a.value());
        }
        // QDomNamedNodeMap gives the attributes in no particular order, so they are sorted to make
        // two equal elements read alike.
        pairs.sort();
        out << line + " " + pairs.join(' ');
        // Children are visited in document order and receive the path without the attributes.
        // Moving an element to another place therefore changes the list even when its content is
        // the same.
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) walk(c, line);
    };
    walk(doc.documentElement(), QString());
    return out;
}

}  // namespace

// Our turn events, read and written again, give the game the same elements and values;
// every turn is written, however far apart the years.
TEST_F(ModForge, TurnEventsFileRoundTripsEveryTurn) {
    const QString original = kScripts + "/TurnEvents.xml";
    TurnEventsModel model(original);
    ASSERT_TRUE(model.isLoaded()) << model.error().toStdString();
    TurnMap turns = model.getTurns();
    ASSERT_GT(turns.size(), 500);
    const QString saved = path("TurnEvents.xml");
    ASSERT_TRUE(writeTurnEvents(saved, turns, nullptr));
    EXPECT_EQ(turnEventLines(read(saved)), turnEventLines(read(original)));

    // Far-apart years and a new event survive; the year 1899 turn 1 keeps its rates.
    turns[turnKey(1850, 12)].gas = 1.5;
    turns[turnKey(2450, 1)].newsEvents << NewsEvent{1, false, "Headline & more", "Body", "news.png", true};
    ASSERT_TRUE(writeTurnEvents(saved, turns, nullptr));
    const TurnMap again = TurnEventsModel(saved).getTurns();
    // The two edits touched turns that are part of the map, so the file must hold exactly as many
    // as the map does.
    EXPECT_EQ(again.size(), turns.size());
    EXPECT_EQ(again.value(turnKey(1850, 12)).gas, 1.5);
    ASSERT_EQ(again.value(turnKey(2450, 1)).newsEvents.size(), 1);
    EXPECT_EQ(again.value(turnKey(2450, 1)).newsEvents[0].headline, "Headline & more");
    EXPECT_TRUE(again.value(turnKey(2450, 1)).newsEvents[0].glow);
    EXPECT_EQ(again.value(turnKey(1899, 1)).buyRate, 0.95);
    EXPECT_EQ(again.value(turnKey(1899, 1)).officeFile, "Office1900Winter.scene");

    // Refused: hostile picture names; a failed read leaves the caller's map alone.
    TurnMap hostile = turns;
    hostile[turnKey(1900, 2)].officeFile = "../../x.scene";
    EXPECT_FALSE(writeTurnEvents(path("hostile.xml"), hostile, nullptr));
    EXPECT_FALSE(QFile::exists(path("hostile.xml")));
    write(path("other.xml"), "<AINode/>");
    // A copy of the map is passed to the failing read, and its size must not change. The wrong
    // root element is found before anything is handed over.
    TurnMap kept = turns;
    QString error;
    EXPECT_FALSE(readTurnEvents(path("other.xml"), kept, &error));
    EXPECT_EQ(kept.size(), turns.size());
    EXPECT_FALSE(writeTurnEvents(path("no/folder/TurnEvents.xml"), turns, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The game's turn events reader replays the same years from our file and from the tool's
// saved copy of it: rates, city nations, governments and ratings end the same.
TEST_F(GameReader, SavedTurnEventsReplayLikeOurs) {
    ensureApplication();
    QTemporaryDir temp;
    const QString saved = temp.filePath("TurnEvents.xml");
    ASSERT_TRUE(writeTurnEvents(saved, TurnEventsModel(kScripts + "/TurnEvents.xml").getTurns(), nullptr));
    // Replays a range of years from a fixed start: the same 192 cities and every listed rate at 0.
    // Without this reset the second replay would begin from the results of the first. It returns
    // all game settings, followed by one line for each city.
    auto replayed = [this](const QString& file, int from, int to) {
        exec("DELETE FROM CitiesInfo");
        for (int id = 1; id <= 192; ++id) city(id, "City " + std::to_string(id), 100);
        content("TurnEvents.xml", fileBytes(file).toStdString());
        exec("DELETE FROM GameInfo WHERE GameInfo_Varible LIKE 'Current_%'");
        for (const char* rate : {"GlobalInterestRate", "GlobalGasRate", "GlobalCarPriceRate", "PensionGrowthRate",
                                 "GlobalBuyRate", "GlobalStockRate"})
            exec(std::string("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Current_") + rate +
                 "', '0')");
        gd->customeryearinterpolator(from, to);
        std::vector<std::string> out =
            column("SELECT GameInfo_Varible || '=' || GameInfo_Data FROM GameInfo ORDER BY GameInfo_Varible");
        for (const std::string& r : column("SELECT quote(City_NAME) || quote(City_GOVERN) || quote(City_COUNTRY) || "
                                           "quote(City_FLAG) || quote(City_INF) || quote(City_MNF) FROM CitiesInfo "
                                           "ORDER BY City_ID"))
            out.push_back(r);
        return out;
    };
    // Two spans are replayed, a short one from 1899 and a long one of forty years, each from its
    // own fresh start.
    for (auto [from, to] : {std::pair{1899, 1905}, std::pair{1910, 1950}}) {
        SCOPED_TRACE(to);
        const std::vector<std::string> ours = replayed(kScripts + "/TurnEvents.xml", from, to);
        ASSERT_GT(ours.size(), 60u);
        // The events do change the world: an empty file replays to other values.
        QFile empty(temp.filePath("Empty.xml"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.write("<Evts/>");
        // Closing the file writes out the buffered text; the replay reads it by name through
        // another file object and could otherwise find it empty.
        empty.close();
        EXPECT_NE(replayed(empty.fileName(), from, to), ours);
        EXPECT_EQ(replayed(saved, from, to), ours);
    }
}

// The turn events page edits a month's rates and office and keeps its other events.
TEST_F(ModForge, TurnEventsEditorChangesAMonthAndKeepsTheRest) {
    MainWindow window;
    window.show();
    window.findChild<QPushButton*>("Button_TurnEventsEditor")->click();
    EXPECT_EQ(window.topPage(), window.editorPages().turnEventEditor);
    TurnEventsEditor* editor = window.turnEventsEditor();
    ASSERT_TRUE(editor->openTurnEvents(kScripts + "/TurnEvents.xml"));
    // A copy of the turns from before the edit. The iterator found next points into it, so it must
    // stay unchanged for as long as "key" is in use.
    const TurnMap opened = editor->getTurns();
    // The first month with news gets a gas rate through the gas page.
    auto key = opened.constBegin();
    while (key != opened.constEnd() && key->newsEvents.isEmpty()) ++key;
    // Stops the test when no month has news, since the iterator would then stand at the end and
    // could not be read.
    ASSERT_NE(key, opened.constEnd());
    auto* tabs = editor->findChild<QTabWidget*>("tabWidget");
    tabs->setCurrentIndex(1);
    screenshot(&window, "turn_events_editor");
    // The month and the year are chosen first, as they tell which turn the button changes. The
    // turn's key is split into both by the model's own functions.
    editor->findChild<QSpinBox*>("Spin_Gas_Month")->setValue(turnMonthOf(key.key()));
    editor->findChild<QSpinBox*>("Spin_Gas_Year")->setValue(turnYearOf(key.key()));
    editor->findChild<QDoubleSpinBox*>("Spin_Gas_FuelRate")->setValue(1.75);
    // This is a push button in spite of the prefix in its name. The cast would yield null if it
    // were looked up as a spin box.
    editor->findChild<QPushButton*>("Spin_Gas_AddEdit")->click();
    const QString saved = path("TurnEvents.xml");
    ASSERT_TRUE(editor->saveTurnEvents(saved));
    const TurnMap again = TurnEventsModel(saved).getTurns();
    // The month was already in the list, so editing it may not add a turn. The checks that follow
    // compare what else the month holds with the copy taken before, because the gas page may
    // change the gas rate only.
    EXPECT_EQ(again.size(), opened.size());
    EXPECT_EQ(again.value(key.key()).gas, 1.75);
    EXPECT_EQ(again.value(key.key()).newsEvents.size(), key->newsEvents.size());
    EXPECT_EQ(again.value(key.key()).componentPops.size(), key->componentPops.size());
    EXPECT_EQ(again.value(key.key()).interest, key->interest);

    // Refused: a failed open, a hostile office name, a save that can not be written.
    EXPECT_FALSE(editor->openTurnEvents(path("missing.xml")));
    EXPECT_EQ(editor->getTurns().size(), opened.size());
    editor->findChild<QSpinBox*>("Spin_Office_Month")->setValue(turnMonthOf(key.key()));
    editor->findChild<QSpinBox*>("Spin_Office_Year")->setValue(turnYearOf(key.key()));
    // The office file is typed into the editable combo box with a folder in front. The refusal
    // leaves the month's office as it was when the file was opened.
    editor->findChild<QComboBox*>("Combo_Office_File_Editable")->setEditText("../office.scene");
    editor->findChild<QPushButton*>("Button_Office_AddEdit")->click();
    EXPECT_TRUE(dialogs.messages.last().contains("plain file name"));
    EXPECT_EQ(editor->getTurns().value(key.key()).officeFile, key->officeFile);
    dialogs.messages.clear();
    // The folder does not exist, so the save must return false and tell it in exactly one message.
    EXPECT_FALSE(editor->saveTurnEvents(path("no/folder/TurnEvents.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Error: Can not write to"));
}
