// The world script editors on the offscreen platform: the turn events editor's tabs, the
// city editor's linked files and the AI editor's quick choices, each on our own content,
// with the saved files read back by the game's own readers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractButton>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QIntValidator>
#include <QRegularExpression>
#include <QTranslator>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cmath>
#include <functional>
#include <memory>
#include <limits>

#include "core/MapList.h"
#include "data/testing/CatalogueFixture.h"
#include "model/AIPresets.h"
#include "model/AIScript.h"
#include "model/CityScript.h"
#include "model/LinkedFiles.h"
#include "model/LocalizationModel.h"
#include "model/TurnEvents.h"
#include "model/TurnEventsEdit.h"
#include "ui/AIEditor.h"
#include "ui/CityEditor.h"
#include "ui/ComponentsEditor.h"
#include "ui/Dialogs.h"
#include "ui/LongLongValidator.h"
#include "ui/MainWindow.h"
#include "ui/TurnEventsEditor.h"

namespace {

const QString kContent = QStringLiteral(VT_CONTENT_MEDIA);
const QString kScripts = kContent + QStringLiteral("/Scripts");
const QString kWorld = kContent + QStringLiteral("/Maps/VeltranoWorld/scripts");

void ensureApplication() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "modforge_world_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// Answers file dialogs and questions from queues and keeps every message shown.
struct ScriptedDialogs : Dialogs {
    QStringList answers, messages;
    QList<bool> replies;  // answers to questions; "no" once they run out
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
    QString openFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString saveFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString folder(QWidget*, const QString&) override { return next(); }
    void critical(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void information(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void warning(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    bool ask(QWidget*, const QString& t, const QString& s) override {
        messages << t + ": " + s;
        return replies.isEmpty() ? false : replies.takeFirst();
    }
};

// A click on a row of a list table, as the city and AI editors hear it.
void clickRow(QTableWidget* table, int row) {
    table->selectRow(row);
    emit table->clicked(table->model()->index(row, 0));
}

QByteArray fileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& text) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void screenshot(QWidget* w, const char* name) {
    w->grab().save(QStringLiteral("modforge_%1.png").arg(QLatin1String(name)));
}

class WorldEditors : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        Dialogs::use(&dialogs);
        ASSERT_TRUE(temp.isValid());
    }
    void TearDown() override { Dialogs::use(nullptr); }
    QString path(const QString& name) const { return temp.filePath(name); }
    QString copy(const QString& from, const QString& name) const {
        QFile::remove(path(name));
        EXPECT_TRUE(QFile::copy(from, path(name)));
        QFile(path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path(name);
    }
    ScriptedDialogs dialogs;
    QTemporaryDir temp;
};

VehiclePopEvent vehicle(int id, double all) {
    VehiclePopEvent v;
    v.selectedIndex = id;
    v.pop = all;
    for (double& r : v.popR) r = all;
    return v;
}

NewsEvent news(const QString& headline, const QString& body, const QString& image = QString()) {
    NewsEvent n;
    n.headline = headline, n.body = body, n.image = image;
    return n;
}

}  // namespace

// ---- the turn events model ----

TEST(TurnEventsEdit, DatesAndKeysReadBothWays) {
    struct Case {
        int key;
        const char* text;
    } cases[] = {{1950 * 12 + 3, "1950/03"}, {1951 * 12, "1950/12"}, {1899 * 12 + 1, "1899/01"}};
    for (const Case& c : cases) {
        EXPECT_EQ(turnDateText(c.key), QLatin1String(c.text));
        int y = 0, m = 0;
        readTurnDate(QLatin1String(c.text), y, m);
        EXPECT_EQ(turnKey(y, m), c.key) << c.text;
    }
    int y = 0, m = 0;
    readTurnDate(QStringLiteral("x"), y, m);  // no number: the defaults
    EXPECT_EQ(y, 1900);
    EXPECT_EQ(m, 1);
}

TEST(TurnEventsEdit, RatesInterpolateMonthByMonthOrNotAtAll) {
    TurnMap turns;
    turns[turnKey(1950, 4)].officeFile = QStringLiteral("kept.scene");
    // 1.0 in January to 1.6 in July: (1.6 - 1.0) / 6 = 0.1 a month.
    ASSERT_TRUE(interpolateRate(turns, &TurnEntry::interest, turnKey(1950, 1), 1.0, turnKey(1950, 7), 1.6));
    const double expected[] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
    for (int m = 1; m <= 7; ++m) EXPECT_NEAR(turns.value(turnKey(1950, m)).interest, expected[m - 1], 1e-12) << m;
    EXPECT_EQ(turns.value(turnKey(1950, 4)).officeFile, "kept.scene");
    EXPECT_EQ(turns.value(turnKey(1950, 4)).gas, -1.0);
    // Across the year end: November to February is three steps of (2.3 - 2.0) / 3 = 0.1.
    ASSERT_TRUE(interpolateRate(turns, &TurnEntry::gas, turnKey(1950, 11), 2.0, turnKey(1951, 2), 2.3));
    EXPECT_NEAR(turns.value(turnKey(1950, 12)).gas, 2.1, 1e-12);
    EXPECT_NEAR(turns.value(turnKey(1951, 1)).gas, 2.2, 1e-12);
    EXPECT_NEAR(turns.value(turnKey(1951, 2)).gas, 2.3, 1e-12);

    // Refused as a whole: no month changes.
    struct Refusal {
        const char* why;
        int start, end;
        double from, to;
    } refusals[] = {{"same month", turnKey(1960, 5), turnKey(1960, 5), 1.0, 2.0},
                    {"end before start", turnKey(1960, 5), turnKey(1960, 1), 1.0, 2.0}};
    for (const Refusal& r : refusals) {
        const TurnMap before = turns;
        EXPECT_FALSE(interpolateRate(turns, &TurnEntry::stockRate, r.start, r.from, r.end, r.to)) << r.why;
        EXPECT_EQ(turns.keys(), before.keys()) << r.why;
    }
    clearRate(turns, &TurnEntry::interest, turnKey(1950, 3));
    EXPECT_EQ(turns.value(turnKey(1950, 3)).interest, -1.0);
    EXPECT_TRUE(turns.contains(turnKey(1950, 3)));  // the month stays
}

TEST(TurnEventsEdit, OfficeIsSetForEveryYearBeforeTheStopYear) {
    TurnMap turns;
    setOfficeFile(turns, 1950, 6, 1955, QStringLiteral("a.scene"));
    EXPECT_EQ(turns.keys(), (QList<int>{turnKey(1950, 6), turnKey(1951, 6), turnKey(1952, 6), turnKey(1953, 6),
                                        turnKey(1954, 6)}));
    setOfficeFile(turns, 1960, 2, 1940, QStringLiteral("b.scene"));  // a stop year before: the one year only
    EXPECT_EQ(turns.value(turnKey(1960, 2)).officeFile, "b.scene");
    EXPECT_EQ(turns.size(), 6);
    clearOfficeFile(turns, turnKey(1951, 6));
    EXPECT_TRUE(turns.value(turnKey(1951, 6)).officeFile.isEmpty());
}

TEST(TurnEventsEdit, EventsAreMatchedByTheirIdOrTexts) {
    TurnMap turns;
    const int k = turnKey(1950, 3);
    putComponentPop(turns, k, {12, 0.5});
    putComponentPop(turns, k, {12, 0.75});  // same component: updated
    putComponentPop(turns, k, {13, 0.1});
    ASSERT_EQ(turns[k].componentPops.size(), 2);
    EXPECT_EQ(turns[k].componentPops[0].popChange, 0.75);
    turns[k].componentPops << ComponentPopEvent{12, 9};  // a file may hold two: the last goes
    EXPECT_TRUE(removeComponentPop(turns, k, 12));
    EXPECT_EQ(turns[k].componentPops.size(), 2);
    EXPECT_EQ(turns[k].componentPops[0].popChange, 0.75);
    EXPECT_FALSE(removeComponentPop(turns, turnKey(1999, 1), 12));

    putVehiclePop(turns, k, vehicle(4, 1.2));
    putVehiclePop(turns, k, vehicle(4, 1.4));
    ASSERT_EQ(turns[k].vehiclePops.size(), 1);
    EXPECT_EQ(turns[k].vehiclePops[0].popR[5], 1.4);

    // A city change updates the parts switched on and keeps the values of those switched off.
    CityChangeEvent war;
    war.cityId = 5, war.govChange = true, war.gov = -1;
    putCityChange(turns, k, war);
    CityChangeEvent ratings;
    ratings.cityId = 5, ratings.ratingChange = true, ratings.infChange = 1.5, ratings.manuChange = 0.5;
    putCityChange(turns, k, ratings);
    ASSERT_EQ(turns[k].cityChanges.size(), 1);
    EXPECT_FALSE(turns[k].cityChanges[0].govChange);
    EXPECT_EQ(turns[k].cityChanges[0].gov, -1);
    EXPECT_EQ(turns[k].cityChanges[0].infChange, 1.5);
    EXPECT_TRUE(removeCityChange(turns, k, 5));
    EXPECT_TRUE(turns[k].cityChanges.isEmpty());

    // News: the same headline and body is one item; Edit and Remove find it by its texts.
    putNews(turns, k, news("Strike", "Plants close", "a.dds"));
    putNews(turns, k, news("Strike", "Plants close", "b.dds"));
    putNews(turns, k, news("Strike!", "Plants close"));
    ASSERT_EQ(turns[k].newsEvents.size(), 2);
    EXPECT_EQ(turns[k].newsEvents[0].image, "b.dds");
    EXPECT_FALSE(replaceNews(turns, k, "Strike", "Plants close", "a.dds", news("x", "y")));
    EXPECT_TRUE(replaceNews(turns, k, "Strike", "Plants close", "b.dds", news("Peace", "Plants open")));
    EXPECT_EQ(turns[k].newsEvents[0].headline, "Peace");
    EXPECT_TRUE(removeNews(turns, k, "Peace", "Plants open", ""));
    EXPECT_EQ(turns[k].newsEvents.size(), 1);
}

TEST(TurnEventsEdit, ImportsMergeVehiclesAndReplaceTheWindowsNews) {
    TurnMap from;
    from[turnKey(1950, 1)].vehiclePops << vehicle(7, 1.0) << vehicle(8, 2.0);
    from[turnKey(1955, 6)].vehiclePops << vehicle(7, 1.5);
    from[turnKey(1960, 3)].vehiclePops << vehicle(9, 3.0) << vehicle(7, 0.5);
    from[turnKey(1960, 6)].vehiclePops << vehicle(9, 4.0);  // same year as March: June wins

    // Plain: each event at its own month; one of the same type there is overwritten.
    TurnMap plain;
    plain[turnKey(1950, 1)].vehiclePops << vehicle(7, 9.0);
    importVehiclePops(plain, from);
    EXPECT_EQ(plain[turnKey(1950, 1)].vehiclePops.size(), 2);
    EXPECT_EQ(plain[turnKey(1950, 1)].vehiclePops[0].pop, 1.0);
    EXPECT_EQ(plain[turnKey(1960, 6)].vehiclePops[0].pop, 4.0);

    // Spread, type 7: 1950 at 1.0 and 1955 at 1.5 give 1.0 + (1.5 - 1.0) / 5 = 1.1 each
    // January 1950..1954; the next stretch starts at 1.0: 1.0 + (0.5 - 1.0) / 5 = 0.9 each
    // January 1955..1959, and 1.0 in 1960. Type 8 has one event and type 9 one year: nothing.
    TurnMap spread;
    spreadVehiclePops(spread, from, {7, 8, 9, 10});
    for (int y = 1950; y <= 1954; ++y) {
        ASSERT_EQ(spread[turnKey(y, 1)].vehiclePops.size(), 1) << y;
        EXPECT_NEAR(spread[turnKey(y, 1)].vehiclePops[0].pop, 1.1, 1e-12) << y;
        EXPECT_NEAR(spread[turnKey(y, 1)].vehiclePops[0].popR[5], 1.1, 1e-12) << y;
    }
    for (int y = 1955; y <= 1959; ++y) EXPECT_NEAR(spread[turnKey(y, 1)].vehiclePops[0].pop, 0.9, 1e-12) << y;
    EXPECT_EQ(spread[turnKey(1960, 1)].vehiclePops[0].pop, 1.0);
    EXPECT_EQ(spread.size(), 11);

    // News: the window's months take the file's news; news outside the window stays.
    TurnMap list;
    list[turnKey(1900, 5)].newsEvents << news("Old", "Kept");
    list[turnKey(1950, 5)].newsEvents << news("Dropped", "Replaced");
    TurnMap file;
    file[turnKey(1950, 7)].newsEvents << news("New", "Imported") << news("New", "Imported");
    file[turnKey(1990, 1)].newsEvents << news("Late", "Outside");
    importNews(list, file, turnKey(1940, 12), turnKey(1960, 12));
    EXPECT_EQ(list[turnKey(1900, 5)].newsEvents.size(), 1);
    EXPECT_TRUE(list[turnKey(1950, 5)].newsEvents.isEmpty());
    EXPECT_EQ(list[turnKey(1950, 7)].newsEvents.size(), 1);  // duplicates collapse
    EXPECT_FALSE(list.contains(turnKey(1990, 1)));
}

// ---- linked files ----

TEST(LinkedFiles, InsertAndRemoveKeepCityNamesInStep) {
    TurnMap turns;
    for (int id : {2, 3, 4, 5}) {
        CityChangeEvent c;
        c.cityId = id;
        turns[turnKey(1950, 1)].cityChanges << c;
    }
    AICompanyList rivals;
    for (int id = 1; id <= 5; ++id) {
        AICompany c;
        c.ID = id, c.HQ = id, c.Name = QStringLiteral("R%1").arg(id);
        rivals.insert(id, c);
    }
    CityList cities;
    for (int id = 1; id <= 5; ++id) {
        CityEntry c;
        c.id = id, c.name = QStringLiteral("C%1").arg(id);
        cities.insert(id, c);
    }
    CityEntry added;
    added.name = QStringLiteral("New");

    TurnMap t = turns;
    shiftTurnCitiesForInsert(t, 3);
    QList<int> ids;
    for (const CityChangeEvent& c : t[turnKey(1950, 1)].cityChanges) ids << c.cityId;
    EXPECT_EQ(ids, (QList<int>{2, 4, 5, 6}));
    AICompanyList r = rivals;
    shiftHeadOfficesForInsert(r, 3);
    EXPECT_EQ(r[2].HQ, 2);
    EXPECT_EQ(r[3].HQ, 4);
    const CityList inserted = cityListWithInsert(cities, 3, added);
    EXPECT_EQ(inserted.keys(), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(inserted[3].name, "New");
    EXPECT_EQ(inserted[3].id, 3);
    EXPECT_EQ(inserted[6].name, "C5");
    EXPECT_EQ(inserted[6].id, 6);

    // Removing city 3: its changes go (also two in a row), later ids move down; a rival
    // whose head office was 3 keeps it.
    t = turns;
    CityChangeEvent again;
    again.cityId = 3;
    t[turnKey(1950, 1)].cityChanges.insert(2, again);
    shiftTurnCitiesForRemove(t, 3);
    ids.clear();
    for (const CityChangeEvent& c : t[turnKey(1950, 1)].cityChanges) ids << c.cityId;
    EXPECT_EQ(ids, (QList<int>{2, 3, 4}));
    r = rivals;
    shiftHeadOfficesForRemove(r, 3);
    EXPECT_EQ(r[3].HQ, 3);
    EXPECT_EQ(r[5].HQ, 4);
    const CityList removed = cityListWithRemove(cities, 3);
    EXPECT_EQ(removed.keys(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(removed[3].name, "C4");
    EXPECT_EQ(removed[3].id, 3);
}

// ---- AI quick choices ----

TEST(AIPresets, FinancesGrowWithTheFoundingYear) {
    EXPECT_EQ(powInt(2.0, 10), 1024.0);
    EXPECT_EQ(powInt(2.0, -3), 0.125);
    EXPECT_EQ(powInt(1.05, 0), 1.0);
    struct Case {
        int choice, year;
        qint64 funds, loans;
        int credit;
    } cases[] = {
        {0, 1850, 500000, 0, 9},        // Giant: the base itself at 1850
        {8, 1850, 100000, 60000, 5},    // Tiny In Debt: 100000 * 0.6 owed
        {0, 1851, 525000, 0, 9},        // 500000 * 1.05
        {6, 1851, 420000, 336000, 7},   // Huge In Debt: 400000 * 1.05, owing 420000 * 0.8
        {0, 1700, 331, 0, 9},           // 500000 / 1.05^150 = 500000 / 1507.98 = 331.6, truncated
        {3, 1850, 200000, 0, 8},        // Medium
    };
    for (const Case& c : cases) {
        const Finances f = quickFinances(c.choice, c.year);
        EXPECT_EQ(f.funds, c.funds) << c.choice << " " << c.year;
        EXPECT_EQ(f.loans, c.loans) << c.choice << " " << c.year;
        EXPECT_EQ(f.credit, c.credit) << c.choice << " " << c.year;
    }
    EXPECT_GT(quickFinances(0, 1701).funds, quickFinances(0, 1700).funds);
    // Beyond 64 bits the funds saturate instead of wrapping.
    EXPECT_EQ(quickFinances(0, 9999).funds, std::numeric_limits<qint64>::max());
}

// Game events directly under a year are January's; a later element of the same month
// replaces only what it holds.
TEST_F(WorldEditors, TurnEventsReaderKeepsYearlyGameEvents) {
    writeFile(path("events.xml"),
              "<Evts><year y=\"1950\"><GameEvts><buyrate rate=\"1.5\"/><gas rate=\"0.9\"/></GameEvts>"
              "<turn t=\"1\"><GameEvts><buyrate rate=\"2\"/></GameEvts></turn>"
              "<turn t=\"3\"><GameEvts><office file=\"a.scene\"/></GameEvts></turn>"
              "<turn t=\"3\"><GameEvts><stockrate rate=\"1.1\"/></GameEvts></turn></year></Evts>");
    TurnMap turns;
    QStringList merged;
    ASSERT_TRUE(readTurnEvents(path("events.xml"), turns, nullptr, nullptr, &merged));
    // The map holds one entry a month: each element merged into another's month is named.
    EXPECT_EQ(merged, (QStringList{
                          "Line 1: <turn> is a second entry of 1/1950 (the first is on line 1) and is merged into it; "
                          "where both set a rate or the office, the later is kept.",
                          "Line 1: <turn> is a second entry of 3/1950 (the first is on line 1) and is merged into it; "
                          "where both set a rate or the office, the later is kept."}));
    EXPECT_EQ(turns.value(turnKey(1950, 1)).buyRate, 2.0);
    EXPECT_EQ(turns.value(turnKey(1950, 1)).gas, 0.9);
    EXPECT_EQ(turns.value(turnKey(1950, 3)).officeFile, "a.scene");
    EXPECT_EQ(turns.value(turnKey(1950, 3)).stockRate, 1.1);
    EXPECT_EQ(turns.value(turnKey(1950, 3)).gas, -1.0);
    ASSERT_TRUE(writeTurnEvents(path("again.xml"), turns, nullptr));
    TurnMap again;
    ASSERT_TRUE(readTurnEvents(path("again.xml"), again, nullptr, nullptr, &merged));
    EXPECT_TRUE(merged.isEmpty()) << "what the tool writes holds one element a month";
    EXPECT_EQ(again.value(turnKey(1950, 1)).gas, 0.9);
    EXPECT_EQ(again.value(turnKey(1950, 3)).officeFile, "a.scene");
}

// Opening a file whose months the list has to merge tells the author which, by line and
// month, before anything is saved; a file without such months opens without a word.
TEST_F(WorldEditors, TurnEventsEditorTellsWhichMonthsItMerged) {
    writeFile(path("twice.xml"),
              "<Evts>\n<year y=\"1950\">\n<turn t=\"3\"><GameEvts><stockrate rate=\"1.1\"/></GameEvts></turn>\n"
              "<turn t=\"3\"><GameEvts><stockrate rate=\"1.3\"/></GameEvts></turn>\n</year>\n</Evts>");
    TurnEventsEditor editor(EditorPages{}, nullptr);
    dialogs.messages.clear();
    ASSERT_TRUE(editor.openTurnEvents(path("twice.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Entries Merged: ")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("Line 4: <turn> is a second entry of 3/1950 (the first is on line 3)"))
        << dialogs.messages[0].toStdString();
    dialogs.messages.clear();
    ASSERT_TRUE(editor.openTurnEvents(kScripts + "/TurnEvents.xml"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Every kind of city change survives a read, a write and a second read: a nation without a
// flag, an infrastructure factor without a manufacturing one, a government alone. Rates of
// 0 or below are no rates; a month whose elements hold nothing is no month.
TEST_F(WorldEditors, TurnEventsRoundTripKeepsEveryChangeKind) {
    writeFile(path("events.xml"),
              "<Evts><year y=\"1950\"><turn t=\"2\"><WorldEvts>"
              "<cityChange id=\"4\" Nation=\"Ostland\"/>"
              "<cityChange id=\"5\" infChange=\"1.2\"/>"
              "<cityChange id=\"6\" gov=\"-1\" manuChange=\"3\"/>"
              "<cityChange id=\"7\" Nation=\"Westland\" Flag=\"west.dds\" infChange=\"0.5\" manuChange=\"2\" gov=\"0\"/>"
              "</WorldEvts><NewsEvts><comment glow=\"0\" localization=\"1\" type=\"3\" headline=\"101\" body=\"102\"/></NewsEvts>"
              "<GameEvts><buyrate rate=\"0\"/><gas rate=\"-0.5\"/><stockrate rate=\"1.25\"/>"
              "<component selectedIndex=\"9\" popChange=\"-2.5\"/>"
              "<vehiclepop selectedIndex=\"3\" pop=\"1.1\" popR1=\"1\" popR2=\"1\" popR3=\"0.9\" popR4=\"1\" "
              "popR5=\"1\" popR6=\"1.3\"/></GameEvts></turn>"
              "<turn t=\"3\"><WorldEvts/><NewsEvts/><GameEvts><interest global=\"0\"/></GameEvts></turn></year></Evts>");
    TurnMap first;
    QString error;
    ASSERT_TRUE(readTurnEvents(path("events.xml"), first, &error)) << error.toStdString();
    EXPECT_EQ(first.keys(), QList<int>{turnKey(1950, 2)});
    ASSERT_TRUE(writeTurnEvents(path("again.xml"), first, &error)) << error.toStdString();
    TurnMap second;
    ASSERT_TRUE(readTurnEvents(path("again.xml"), second, &error)) << error.toStdString();

    for (const TurnMap& turns : {first, second}) {
        const TurnEntry t = turns.value(turnKey(1950, 2));
        ASSERT_EQ(t.cityChanges.size(), 4);
        struct Expected {
            int id;
            bool nation, rating, gov;
            const char *nationName, *flag;
            double inf, manu;
            int govValue;
        } expected[] = {{4, true, false, false, "Ostland", "", 0, 0, 0},
                        {5, false, true, false, "", "", 1.2, 0, 0},
                        {6, false, false, true, "", "", 0, 0, -1},
                        {7, true, true, true, "Westland", "west.dds", 0.5, 2, 0}};
        for (int i = 0; i < 4; ++i) {
            const CityChangeEvent& c = t.cityChanges[i];
            const Expected& e = expected[i];
            SCOPED_TRACE(e.id);
            EXPECT_EQ(c.cityId, e.id);
            EXPECT_EQ(c.nationChange, e.nation);
            EXPECT_EQ(c.ratingChange, e.rating);
            EXPECT_EQ(c.govChange, e.gov);
            if (e.nation) {
                EXPECT_EQ(c.nation, e.nationName);
                EXPECT_EQ(c.flag, e.flag);
            }
            if (e.rating) {
                EXPECT_EQ(c.infChange, e.inf);
                EXPECT_EQ(c.manuChange, e.manu);
            }
            if (e.gov) { EXPECT_EQ(c.gov, e.govValue); }
        }
        EXPECT_EQ(t.buyRate, -1.0);
        EXPECT_EQ(t.gas, -1.0);
        EXPECT_EQ(t.stockRate, 1.25);
        ASSERT_EQ(t.newsEvents.size(), 1);
        EXPECT_TRUE(t.newsEvents[0].localized);
        EXPECT_FALSE(t.newsEvents[0].glow);
        EXPECT_EQ(t.newsEvents[0].body, "102");
        ASSERT_EQ(t.componentPops.size(), 1);
        EXPECT_EQ(t.componentPops[0].popChange, -2.5);
        ASSERT_EQ(t.vehiclePops.size(), 1);
        EXPECT_EQ(t.vehiclePops[0].popR[2], 0.9);
        EXPECT_EQ(t.vehiclePops[0].popR[5], 1.3);
    }
}

// A month or a year without its number, or so far out that it has no key, and a number that
// is no number, refuse the whole file with its line named; the caller's list and the file stay
// as they were.
TEST_F(WorldEditors, TurnEventsReaderRefusesUnplacedMonthsAndNonNumbers) {
    struct Case {
        const char* body;  // the third line of the file
        const char* named;
    } cases[] = {
        {"<turn><GameEvts><gas rate=\"1.1\"/></GameEvts></turn>", "<turn> lacks its \"t\""},
        {"<turn t=\"march\"><GameEvts><gas rate=\"1.1\"/></GameEvts></turn>", "\"t\" of <turn> is not a whole number"},
        {"<turn t=\"3\"><GameEvts><buyrate rate=\"abc\"/></GameEvts></turn>", "\"rate\" of <buyrate> is not a number"},
        {"<turn t=\"3\"><WorldEvts><cityChange id=\"x\" gov=\"1\"/></WorldEvts></turn>", "\"id\" of <cityChange>"},
        {"<turn t=\"3\"><WorldEvts><cityChange id=\"2\" infChange=\"nan\"/></WorldEvts></turn>", "\"infChange\""},
        {"<turn t=\"3\"><GameEvts><vehiclepop selectedIndex=\"1\" pop=\"1\" popR3=\"1e999\"/></GameEvts></turn>",
         "\"popR3\" of <vehiclepop>"},
        {"<turn t=\"3\"><NewsEvts><comment glow=\"yes\" headline=\"a\" body=\"b\"/></NewsEvts></turn>", "\"glow\""},
        {"<turn t=\"2147483647\"><GameEvts><gas rate=\"1.1\"/></GameEvts></turn>", "<turn> of 2147483647/1950 lies beyond"},
    };
    const TurnMap before{{turnKey(1900, 1), TurnEntry{}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const QByteArray text = QByteArray("<Evts>\n<year y=\"1950\"><turn t=\"1\"><GameEvts><gas rate=\"2\"/></GameEvts></turn>\n") +
                                c.body + "\n</year>\n</Evts>\n";
        writeFile(path("bad.xml"), text);
        TurnMap turns = before;
        QString error;
        EXPECT_FALSE(readTurnEvents(path("bad.xml"), turns, &error));
        EXPECT_TRUE(error.contains("Line 3: ")) << error.toStdString();
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
        EXPECT_EQ(turns.keys(), before.keys());
        EXPECT_EQ(fileBytes(path("bad.xml")), text);
    }
    // A year without its number, or one so far out that its months have no key.
    const struct {
        const char* year;
        const char* named;
    } years[] = {
        {"<year>", "Line 2: <year> lacks its \"y\""},
        {"<year y=\"178956971\">", "Line 2: <turn> of 1/178956971 lies beyond"},
        {"<year y=\"-178956971\">", "Line 2: <turn> of 1/-178956971 lies beyond"},
    };
    for (const auto& y : years) {
        writeFile(path("noyear.xml"), QByteArray("<Evts>\n") + y.year +
                                          "<turn t=\"1\"><GameEvts><gas rate=\"2\"/></GameEvts></turn></year></Evts>");
        QString error;
        TurnMap turns;
        EXPECT_FALSE(readTurnEvents(path("noyear.xml"), turns, &error)) << y.year;
        EXPECT_TRUE(error.contains(y.named)) << error.toStdString();
    }

    // The editor says why and keeps its list.
    TurnEventsEditor editor(EditorPages{}, nullptr);
    ASSERT_TRUE(editor.openTurnEvents(kScripts + "/TurnEvents.xml"));
    const int opened = editor.getTurns().size();
    EXPECT_FALSE(editor.openTurnEvents(path("bad.xml")));
    EXPECT_EQ(editor.getTurns().size(), opened);
    EXPECT_TRUE(dialogs.messages.last().contains("Line 3")) << dialogs.messages.last().toStdString();
}

// ---- the localisation word file ----

TEST_F(WorldEditors, LocalisationWordsAreLookedUpById) {
    writeFile(path("words.xml"), "<Localization><word id=\"5\">first</word><word id=\"5\">second</word>"
                                 "<word>no id</word><word id=\"7\"></word><group><word id=\"9\">deep</word></group>"
                                 "</Localization>");
    LocalizationModel words(path("words.xml"));
    EXPECT_FALSE(words.problem().failed());
    EXPECT_EQ(words.getWordCount(), 3);  // 5, 0 and 7; the nested word is not one of the file's
    EXPECT_EQ(words.getWord(5), "second");
    EXPECT_EQ(words.getWord(0), "no id");
    EXPECT_EQ(words.getWord(7), "");
    EXPECT_EQ(words.getWord(9), "");

    writeFile(path("other.xml"), "<Evts/>");
    writeFile(path("broken.xml"), "<Localization><word>");
    struct Case {
        QString file, title, text;
    } cases[] = {{path("other.xml"), "Error", "Localization is malformed."},
                 {path("broken.xml"), "Error Processing Localization File", "Line: 1"},
                 {QString(), "File Error", "Whopse, opening  failed."}};
    for (const Case& c : cases) {
        LocalizationModel bad(c.file);
        EXPECT_EQ(bad.getWordCount(), 0) << c.file.toStdString();
        EXPECT_EQ(bad.problem().title, c.title) << c.file.toStdString();
        EXPECT_TRUE(bad.problem().text.contains(c.text)) << bad.problem().text.toStdString();
    }
}

// The turn events and city script readers title a failure by its kind: a file that
// cannot be read, a broken document, a document of another root.
TEST_F(WorldEditors, ScriptReadFailuresAreTitledByTheirKind) {
    writeFile(path("other.xml"), "<Localization/>");
    writeFile(path("broken.xml"), "<Evts><year>");
    struct Case {
        QString file;
        QString turnsTitle, citiesTitle;
    } cases[] = {{path("other.xml"), "Error", "Error"},
                 {path("broken.xml"), "Error Processing TurnEvents File", "Error City Script"},
                 {path("missing.xml"), "File Error", "File Error"}};
    for (const Case& c : cases) {
        TurnMap turns;
        CityList cities;
        QString error, title;
        EXPECT_FALSE(readTurnEvents(c.file, turns, &error, &title));
        EXPECT_EQ(title, c.turnsTitle) << c.file.toStdString();
        title.clear();
        EXPECT_FALSE(readCityScript(c.file, cities, &error, &title));
        EXPECT_EQ(title, c.citiesTitle) << c.file.toStdString();
    }
}

// ---- the turn events editor ----

namespace {
template <class W>
W* child(QWidget* w, const char* name) {
    W* found = w->findChild<W*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
}
void click(QWidget* w, const char* name) { child<QAbstractButton>(w, name)->click(); }
QStringList column(QTableWidget* t, int c) {
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) out << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("-"));
    return out;
}
}  // namespace

TEST_F(WorldEditors, TurnEventsEditorEditsEveryKindAndKeepsTheRest) {
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    window.findChild<QPushButton*>("Button_TurnEventsEditor")->click();
    TurnEventsEditor* e = window.turnEventsEditor();
    ASSERT_TRUE(e->openTurnEvents(kScripts + "/TurnEvents.xml"));
    const TurnMap opened = e->getTurns();
    ASSERT_TRUE(e->linkCityScript(kWorld + "/Cities1950.xml"));
    ASSERT_TRUE(e->linkComponentsFile(kScripts + "/Components.xml"));
    auto* tabs = child<QTabWidget>(e, "tabWidget");
    screenshot(&window, "turn_events_settings");

    // The year window: 1950 to 1960 lists December 1949 to December 1959.
    child<QSpinBox>(e, "Spin_StartingYear")->setValue(1950);
    child<QSpinBox>(e, "Spin_FinishYear")->setValue(1960);
    auto* tree = child<QTreeWidget>(e, "Tree_All_Everything");
    int shown = 0;
    for (auto it = opened.lowerBound(1950 * 12); it != opened.constEnd() && it.key() <= 1960 * 12; ++it) ++shown;
    EXPECT_EQ(tree->topLevelItemCount(), shown);
    EXPECT_EQ(child<QSpinBox>(e, "Spin_Interest_Year")->minimum(), 1949);  // December 1949 is listed
    EXPECT_EQ(child<QSpinBox>(e, "Spin_News_Year")->maximum(), 1960);
    tabs->setCurrentIndex(1);
    tree->expandAll();
    screenshot(&window, "turn_events_all");

    // A rate interpolated through the interest tab: 1.0 to 1.6 over six months.
    child<QSpinBox>(e, "Spin_Interest_Year")->setValue(1955);
    child<QSpinBox>(e, "Spin_Interest_Month")->setValue(1);
    child<QDoubleSpinBox>(e, "Spin_Interest_Rate")->setValue(1.0);
    child<QCheckBox>(e, "Check_Interest_Interpolate")->setChecked(true);
    child<QSpinBox>(e, "Spin_Interest_Interpolate_Year")->setValue(1955);
    child<QSpinBox>(e, "Spin_Interest_Interpolate_Month")->setValue(7);
    child<QDoubleSpinBox>(e, "Spin_Interest_Interpolate_Rate")->setValue(1.6);
    click(e, "Button_Interest_AddEdit");
    EXPECT_NEAR(e->getTurns().value(turnKey(1955, 4)).interest, 1.3, 1e-9);
    auto* interest = child<QTableWidget>(e, "Table_Interest");
    EXPECT_TRUE(column(interest, 0).contains("1955/07"));
    tabs->setCurrentIndex(4);
    screenshot(&window, "turn_events_interest");

    // Office for June 1951 to 1953; a component, a vehicle type, a city and a news item.
    child<QSpinBox>(e, "Spin_Office_Year")->setValue(1951);
    child<QSpinBox>(e, "Spin_Office_Month")->setValue(6);
    child<QComboBox>(e, "Combo_Office_File_Editable")->setEditText("Office1950s.scene");
    child<QCheckBox>(e, "checkbox_TE_OfficeYearlyAdd")->setChecked(true);
    child<QSpinBox>(e, "Spin_Office_YearAutoStop")->setValue(1954);
    click(e, "Button_Office_AddEdit");
    auto* componentCombo = child<QComboBox>(e, "Combo_Components_PredefinedSelector");
    ASSERT_GT(componentCombo->count(), 3);
    child<QSpinBox>(e, "Spin_Components_Year")->setValue(1956);
    componentCombo->setCurrentIndex(2);
    const int componentId = componentCombo->itemData(2).toInt();
    EXPECT_EQ(child<QSpinBox>(e, "Spin_Components_SelectorIndex")->value(), componentId);
    child<QDoubleSpinBox>(e, "Spin_Components_PopChange")->setValue(-0.25);
    click(e, "Button_Components_AddEdit");
    child<QSpinBox>(e, "Spin_Car_Year")->setValue(1956);
    child<QComboBox>(e, "Combo_Car_SelectionID")->setCurrentIndex(1);
    const int typeId = child<QComboBox>(e, "Combo_Car_SelectionID")->itemData(1).toInt();
    child<QDoubleSpinBox>(e, "Spin_Car_PopR3")->setValue(1.75);
    click(e, "Button_Car_AddEdit");
    child<QSpinBox>(e, "Spin_City_Year")->setValue(1957);
    child<QSpinBox>(e, "Spin_City_Month")->setValue(2);
    child<QComboBox>(e, "Combo_City_Cities")->setCurrentIndex(4);
    const int cityId = child<QSpinBox>(e, "Spin_City_CityID")->value();
    click(e, "Button_City_ClearAll");
    child<QCheckBox>(e, "Check_City_Gov")->setChecked(true);
    child<QComboBox>(e, "Combo_City_Government")->setCurrentIndex(1);  // (-1) War
    click(e, "Button_City_AddEdit");
    auto* cities = child<QTableWidget>(e, "Table_City");
    const int cityRow = column(cities, 0).indexOf("1957/02");
    ASSERT_GE(cityRow, 0);
    EXPECT_EQ(cities->item(cityRow, 3)->text(), "-1");
    EXPECT_EQ(cities->item(cityRow, 4), nullptr);
    EXPECT_EQ(cities->item(cityRow, 6), nullptr);
    tabs->setCurrentIndex(12);
    screenshot(&window, "turn_events_city");
    child<QSpinBox>(e, "Spin_News_Year")->setValue(1958);
    child<QSpinBox>(e, "Spin_News_Month")->setValue(9);
    child<QLineEdit>(e, "Line_News_Headline")->setText("Roads & \"bridges\"");
    child<QTextEdit>(e, "TextEdit_News_Body")->setPlainText("<b>Two</b> lines\nof text");
    child<QLineEdit>(e, "Line_News_Image")->setText("roads.dds");
    click(e, "Button_News_Add");
    tabs->setCurrentIndex(13);
    screenshot(&window, "turn_events_news");

    // A turn outside the window is kept on saving, and the saved file reopens the same.
    TurnMap expected = e->getTurns();
    ASSERT_GT(expected.firstKey(), 0);
    ASSERT_LT(expected.firstKey(), 1950 * 12);
    const QString saved = path("TurnEvents.xml");
    ASSERT_TRUE(e->saveTurnEvents(saved));
    const TurnMap again = TurnEventsModel(saved).getTurns();
    EXPECT_EQ(again.keys(), expected.keys());
    EXPECT_EQ(again.value(turnKey(1952, 6)).officeFile, "Office1950s.scene");
    EXPECT_FALSE(again.contains(turnKey(1954, 6)) && again.value(turnKey(1954, 6)).officeFile == "Office1950s.scene");
    EXPECT_EQ(again.value(turnKey(1956, 1)).componentPops.last().selectedIndex, componentId);
    EXPECT_EQ(again.value(turnKey(1956, 1)).componentPops.last().popChange, -0.25);
    EXPECT_EQ(again.value(turnKey(1956, 1)).vehiclePops.last().selectedIndex, typeId);
    EXPECT_EQ(again.value(turnKey(1956, 1)).vehiclePops.last().popR[2], 1.75);
    ASSERT_FALSE(again.value(turnKey(1957, 2)).cityChanges.isEmpty());
    EXPECT_EQ(again.value(turnKey(1957, 2)).cityChanges.last().cityId, cityId);
    EXPECT_EQ(again.value(turnKey(1957, 2)).cityChanges.last().gov, -1);
    EXPECT_EQ(again.value(turnKey(1958, 9)).newsEvents.last().headline, "Roads & \"bridges\"");
    EXPECT_EQ(again.value(turnKey(1958, 9)).newsEvents.last().body, "<b>Two</b> lines\nof text");
    for (auto it = opened.constBegin(); it != opened.constEnd(); ++it) {
        if (it.key() >= 1950 * 12) break;
        EXPECT_EQ(again.value(it.key()).newsEvents.size(), it->newsEvents.size()) << it.key();
    }

    // A news row shows its texts again; Edit replaces that item.
    auto* newsTable = child<QTableWidget>(e, "Table_News");
    const int newsRow = column(newsTable, 2).indexOf("Roads & \"bridges\"");
    ASSERT_GE(newsRow, 0);
    newsTable->setCurrentCell(newsRow, 0);
    emit newsTable->cellClicked(newsRow, 0);
    EXPECT_EQ(child<QTextEdit>(e, "TextEdit_News_Body")->toPlainText(), "<b>Two</b> lines\nof text");
    child<QLineEdit>(e, "Line_News_Headline")->setText("Roads");
    click(e, "Button_News_Edit");
    EXPECT_EQ(e->getTurns().value(turnKey(1958, 9)).newsEvents.last().headline, "Roads");
    EXPECT_EQ(e->getTurns().value(turnKey(1958, 9)).newsEvents.size(), expected.value(turnKey(1958, 9)).newsEvents.size());
}

// A city script or components file that can not be read is told by its reader and empties
// the selectors it fills, the label still naming the file linked before; a word file without
// words is taken without a word and names nothing.
TEST_F(WorldEditors, TurnEventsLinksThatCanNotBeReadOfferNothing) {
    TurnEventsEditor e(EditorPages{}, nullptr);
    ASSERT_TRUE(e.linkCityScript(kWorld + "/Cities1950.xml"));
    ASSERT_TRUE(e.linkComponentsFile(kScripts + "/Components.xml"));
    const char* const selectors[] = {"Combo_City_Cities", "Combo_City_Flag_Editable", "Combo_City_Nation_Editable",
                                     "Combo_Components_PredefinedSelector", "Combo_Car_SelectionID"};
    for (const char* s : selectors) ASSERT_GT(child<QComboBox>(&e, s)->count(), 0) << s;
    dialogs.messages.clear();
    EXPECT_FALSE(e.linkCityScript(path("missing.xml")));
    EXPECT_FALSE(e.linkComponentsFile(path("missing.xml")));
    EXPECT_EQ(dialogs.messages.size(), 2);
    for (const char* s : selectors) EXPECT_EQ(child<QComboBox>(&e, s)->count(), 0) << s;
    EXPECT_EQ(child<QLabel>(&e, "Label_CityScriptFile")->text(), kWorld + "/Cities1950.xml");
    EXPECT_EQ(child<QLabel>(&e, "Label_ComponentsFile")->text(), kScripts + "/Components.xml");

    writeFile(path("empty.xml"), "<Localization/>");
    dialogs.messages.clear();
    EXPECT_FALSE(e.linkLocalization(path("empty.xml")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(child<QLabel>(&e, "Label_LocalizationFile")->text(), "No localization file selected.");
}

TEST_F(WorldEditors, TurnEventsEditorRefusesAndKeepsItsList) {
    TurnEventsEditor e(EditorPages{}, nullptr);
    ASSERT_TRUE(e.openTurnEvents(kScripts + "/TurnEvents.xml"));
    const TurnMap opened = e.getTurns();
    writeFile(path("other.xml"), "<AINode/>");
    writeFile(path("hostile.xml"), "<Evts><year y=\"1950\"><turn t=\"2\"><NewsEvts>"
                                   "<comment headline=\"h\" body=\"b\" image=\"../../x.dds\"/></NewsEvts></turn></year></Evts>");
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* message;
    } cases[] = {
        {"open a missing file", [&] { e.openTurnEvents(path("missing.xml")); }, "Whopse, opening"},
        {"open another kind of file", [&] { e.openTurnEvents(path("other.xml")); }, "Turn Events is malformed."},
        {"import news that can not be read", [&] { e.importNewsEvents(path("missing.xml")); }, "Whopse"},
        {"import vehicles that can not be read", [&] { e.importVehiclePopChanges(path("other.xml")); }, "malformed"},
        {"import news with a hostile picture", [&] { e.importNewsEvents(path("hostile.xml")); }, "plain file name"},
        {"a hostile office name",
         [&] {
             child<QComboBox>(&e, "Combo_Office_File_Editable")->setEditText("../office.scene");
             click(&e, "Button_Office_AddEdit");
         },
         "plain file name"},
        {"a hostile news picture",
         [&] {
             child<QLineEdit>(&e, "Line_News_Image")->setText("a/b.dds");
             click(&e, "Button_News_Add");
         },
         "plain file name"},
        {"a hostile city flag",
         [&] {
             child<QCheckBox>(&e, "Check_City_NationChange")->setChecked(true);
             child<QComboBox>(&e, "Combo_City_Flag_Editable")->setEditText("../flag.dds");
             click(&e, "Button_City_AddEdit");
         },
         "plain file name"},
        {"a save that can not be written", [&] { e.saveTurnEvents(path("no/folder/TurnEvents.xml")); },
         "Can not write to"},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        c.act();
        ASSERT_EQ(dialogs.messages.size(), 1) << c.what;
        EXPECT_TRUE(dialogs.messages[0].contains(QLatin1String(c.message))) << c.what << ": "
                                                                           << dialogs.messages[0].toStdString();
        EXPECT_EQ(e.getTurns().keys(), opened.keys()) << c.what;
        int news = 0, gas = 0;
        for (const TurnEntry& t : e.getTurns()) news += t.newsEvents.size(), gas += t.gas > -1;
        int newsBefore = 0, gasBefore = 0;
        for (const TurnEntry& t : opened) newsBefore += t.newsEvents.size(), gasBefore += t.gas > -1;
        EXPECT_EQ(news, newsBefore) << c.what;
        EXPECT_EQ(gas, gasBefore) << c.what;
    }

    // An interpolation whose end is not after its start is told; the first month keeps the
    // value set before the check, and the views show it only with the next change.
    ASSERT_FALSE(e.getTurns().contains(turnKey(1931, 2)));
    child<QSpinBox>(&e, "Spin_Gas_Year")->setValue(1931);
    child<QSpinBox>(&e, "Spin_Gas_Month")->setValue(2);
    child<QDoubleSpinBox>(&e, "Spin_Gas_FuelRate")->setValue(1.25);
    child<QSpinBox>(&e, "Spin_Gas_Interpolate_Year")->setValue(1931);
    child<QSpinBox>(&e, "Spin_Gas_Interpolate_Month")->setValue(2);
    child<QCheckBox>(&e, "Check_Gas_Interpolate")->setChecked(true);
    const int listed = child<QTableWidget>(&e, "Table_Gas")->rowCount();
    dialogs.messages.clear();
    click(&e, "Spin_Gas_AddEdit");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("Interpolation date must be higher"));
    EXPECT_EQ(e.getTurns().value(turnKey(1931, 2)).gas, 1.25);
    EXPECT_EQ(e.getTurns().value(turnKey(1931, 3)).gas, -1.0);
    EXPECT_EQ(child<QTableWidget>(&e, "Table_Gas")->rowCount(), listed);
}

// The two imports through the page: vehicle changes spread over the linked vehicle types'
// Januaries, news taken only within the year window.
TEST_F(WorldEditors, TurnEventsEditorImportsIntoANewList) {
    TurnEventsEditor e(EditorPages{}, nullptr);
    ASSERT_TRUE(e.linkComponentsFile(kScripts + "/Components.xml"));
    const TurnMap source = TurnEventsModel(kScripts + "/TurnEvents.xml").getTurns();
    child<QCheckBox>(&e, "checkBox_InterpolateVehiclePopChanges")->setChecked(true);
    dialogs.answers = QStringList{kScripts + "/TurnEvents.xml"};
    click(&e, "Button_ImportVehiclePopChanges");
    ASSERT_FALSE(e.getTurns().isEmpty());
    for (auto it = e.getTurns().constBegin(); it != e.getTurns().constEnd(); ++it) {
        EXPECT_EQ(turnMonthOf(it.key()), 1) << it.key();
        EXPECT_TRUE(it->newsEvents.isEmpty() && it->cityChanges.isEmpty());
    }
    EXPECT_GT(child<QTableWidget>(&e, "Table_Car")->rowCount(), 0);

    click(&e, "Button_NewList");
    child<QSpinBox>(&e, "Spin_StartingYear")->setValue(1950);
    child<QSpinBox>(&e, "Spin_FinishYear")->setValue(1960);
    dialogs.answers = QStringList{kScripts + "/TurnEvents.xml"};
    click(&e, "Button_News_Import");
    int expected = 0, imported = 0;
    for (auto it = source.lowerBound(1950 * 12); it != source.constEnd() && it.key() <= 1960 * 12; ++it)
        expected += it->newsEvents.size();
    for (const TurnEntry& t : e.getTurns()) imported += t.newsEvents.size();
    ASSERT_GT(expected, 0);
    EXPECT_EQ(imported, expected);
    EXPECT_EQ(child<QTableWidget>(&e, "Table_News")->rowCount(), expected);
    EXPECT_GE(e.getTurns().firstKey(), 1950 * 12);

    // An imported body that looks like markup comes in as the file holds it.
    writeFile(path("markup.xml"), "<Evts><year y=\"1955\"><turn t=\"3\"><NewsEvts><comment localization=\"0\" "
                                  "headline=\"h\" body=\"&lt;b&gt;x&lt;/b&gt; y\" image=\"p.dds\"/></NewsEvts>"
                                  "</turn></year></Evts>");
    dialogs.answers = QStringList{path("markup.xml")};
    click(&e, "Button_News_Import");
    const QList<NewsEvent> news = e.getTurns().value(turnKey(1955, 3)).newsEvents;
    ASSERT_EQ(news.size(), 1);
    EXPECT_EQ(news[0].body, "<b>x</b> y");
    EXPECT_EQ(column(child<QTableWidget>(&e, "Table_News"), 3), QStringList{"<b>x</b> y"});
}

namespace {
class GameReader : public CatalogueFixture {};
}  // namespace

// A city change made in the editor reaches the game's turn events reader.
TEST_F(GameReader, TurnEventsEditorChangesReachTheGame) {
    ensureApplication();
    ScriptedDialogs dialogs;
    Dialogs::use(&dialogs);
    QTemporaryDir temp;
    TurnEventsEditor e(EditorPages{}, nullptr);
    ASSERT_TRUE(e.openTurnEvents(kScripts + "/TurnEvents.xml"));
    child<QSpinBox>(&e, "Spin_City_Year")->setValue(1903);
    child<QSpinBox>(&e, "Spin_City_Month")->setValue(3);
    child<QSpinBox>(&e, "Spin_City_CityID")->setValue(7);
    child<QCheckBox>(&e, "Check_City_Gov")->setChecked(true);
    child<QComboBox>(&e, "Combo_City_Government")->setCurrentIndex(0);  // (-2) Total War
    child<QCheckBox>(&e, "Check_City_NationChange")->setChecked(true);
    child<QComboBox>(&e, "Combo_City_Nation_Editable")->setEditText("Freeland");
    child<QComboBox>(&e, "Combo_City_Flag_Editable")->setEditText("free.dds");
    click(&e, "Button_City_AddEdit");
    const QString saved = temp.filePath("TurnEvents.xml");
    ASSERT_TRUE(e.saveTurnEvents(saved));
    exec("DELETE FROM CitiesInfo");
    for (int id = 1; id <= 60; ++id) city(id, "City " + std::to_string(id), 100);
    content("TurnEvents.xml", fileBytes(saved).toStdString());
    gd->customeryearinterpolator(1899, 1905);
    EXPECT_EQ(value("SELECT City_GOVERN || '|' || City_COUNTRY || '|' || City_FLAG FROM CitiesInfo WHERE City_ID = 7"),
              "-2|Freeland|free.dds");
    Dialogs::use(nullptr);
}

// ---- the city editor's linked files ----

TEST_F(WorldEditors, CityEditorKeepsLinkedFilesInStep) {
    const QString cities = copy(kWorld + "/Cities1950.xml", "Cities1950.xml");
    const QString other = copy(kWorld + "/Cities1900.xml", "Cities1900.xml");
    const QString events = copy(kScripts + "/TurnEvents.xml", "TurnEvents.xml");
    const QString rivals = copy(kScripts + "/VeltranoWorldRivals.xml", "Rivals.xml");
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    window.findChild<QPushButton*>("Button_CityEditor")->click();
    CityEditor* e = window.cityEditor();
    ASSERT_TRUE(e->openCityScript(cities));
    const CityList list = e->getCityList();
    const TurnMap turns = TurnEventsModel(events).getTurns();
    const AICompanyList companies = AIScriptModel(rivals).getCompanies();
    const CityList otherList = CityScriptModel(other).getCities();

    // A file that can not be read is not linked; linking our files through the buttons.
    dialogs.answers = QStringList{path("missing.xml"), events, rivals, other};
    click(e, "button_CE_AA_AddAIFile");
    EXPECT_TRUE(e->linkedAIScripts().isEmpty());
    click(e, "button_CE_AA_SelectTurnEvents");
    click(e, "button_CE_AA_AddAIFile");
    click(e, "button_CE_AA_AddCity");
    EXPECT_EQ(child<QListWidget>(e, "list_CE_AA_AIFiles")->count(), 1);
    EXPECT_EQ(child<QLabel>(e, "label_AutoAdjustTurnEvent")->text(), events);
    for (const char* box : {"checkBox_CE_AutoAdjustTurnEvents", "checkBox_CE_AutoAdjustAIFiles",
                            "checkBox_CE_AutoAdjustCityFiles"})
        child<QCheckBox>(e, box)->setChecked(true);
    screenshot(&window, "city_editor_linked");

    // A new city may not take a listed city's name.
    auto* table = child<QTableWidget>(e, "Table_CE_CitiesInList");
    clickRow(table, 0);
    click(e, "Button_CE_NewCloneCity");
    EXPECT_TRUE(child<QLineEdit>(e, "LineEdit_CE_CityName")->text().isEmpty());
    child<QLineEdit>(e, "LineEdit_CE_CityName")->setText(list.value(2).name);
    click(e, "Button_CE_SaveCityChange");
    EXPECT_TRUE(dialogs.messages.last().contains("City Name must be unique!"));
    EXPECT_EQ(e->getCityList().size(), list.size());

    // Insert a clone of city 3 as city 3: "no" to overwriting, "yes" to inserting.
    clickRow(table, 2);
    click(e, "Button_CE_NewCloneCity");
    child<QSpinBox>(e, "SpinBox_CE_CityID")->setValue(3);
    child<QLineEdit>(e, "LineEdit_CE_CityName")->setText("Newtown");
    dialogs.replies = {false};
    click(e, "Button_CE_SaveCityChange");
    ASSERT_EQ(e->getCityList().size(), list.size() + 1);
    EXPECT_EQ(e->getCityList().value(3).name, "Newtown");
    EXPECT_EQ(e->getCityList().value(4).name, list.value(3).name);
    EXPECT_EQ(e->linkedCityScripts().value(other).value(3).name, "Newtown");
    EXPECT_EQ(e->linkedCityScripts().value(other).value(4).name, otherList.value(3).name);
    int movedHQ = 0;
    for (const AICompany& c : companies) movedHQ += c.HQ >= 3;
    ASSERT_GT(movedHQ, 0);
    for (const AICompany& c : e->linkedAIScripts().value(rivals))
        EXPECT_EQ(c.HQ, companies.value(c.ID).HQ >= 3 ? companies.value(c.ID).HQ + 1 : companies.value(c.ID).HQ);

    // A failed save writes no linked file either.
    dialogs.messages.clear();
    EXPECT_FALSE(e->saveCityScript(path("no/folder/Cities.xml")));
    EXPECT_EQ(AIScriptModel(rivals).getCompanies().value(1).HQ, companies.value(1).HQ);
    // Saving writes the list and then every linked file, every turn included.
    // Each file tells its own outcome: the list first, then the turn events, AI and city files.
    dialogs.messages.clear();
    ASSERT_TRUE(e->saveCityScript(cities));
    EXPECT_EQ(dialogs.messages, (QStringList{"Save Complete: Your Settings Have Been Saved!",
                                             "Save Complete: The Turn File has been saved!",
                                             "Save Complete: The AI File has been saved!",
                                             "Save Complete: Your Settings Have Been Saved!"}));
    EXPECT_EQ(CityScriptModel(cities).getCities().size(), list.size() + 1);
    EXPECT_EQ(CityScriptModel(other).getCities().value(3).name, "Newtown");
    const TurnMap written = TurnEventsModel(events).getTurns();
    EXPECT_EQ(written.keys(), turns.keys());
    for (auto it = turns.constBegin(); it != turns.constEnd(); ++it)
        for (int i = 0; i < it->cityChanges.size(); ++i) {
            const int id = it->cityChanges[i].cityId;
            EXPECT_EQ(written.value(it.key()).cityChanges[i].cityId, id >= 3 ? id + 1 : id);
        }

    // Removing the new city again asks nothing and moves every linked name back.
    const auto told = dialogs.messages.size();
    clickRow(table, 2);
    click(e, "Button_CE_RemoveSelectedCity");
    EXPECT_EQ(dialogs.messages.size(), told);
    EXPECT_EQ(e->getCityList().value(3).name, list.value(3).name);
    EXPECT_EQ(e->linkedCityScripts().value(other).value(3).name, otherList.value(3).name);
    for (const AICompany& c : e->linkedAIScripts().value(rivals))
        EXPECT_EQ(c.HQ, companies.value(c.ID).HQ) << c.Name.toStdString();

    // Cancelling the turn events dialog unlinks the file.
    click(e, "button_CE_AA_SelectTurnEvents");
    EXPECT_EQ(child<QLabel>(e, "label_AutoAdjustTurnEvent")->text(), "None Selected");
    EXPECT_TRUE(e->linkedTurnEvents().isEmpty());
}

// Cities inserted by the editor reach the game's city reader in their new places.
// The wheel as the mouse gives it: to the widget under the pointer, handed on to its parents
// while no one takes it.
void wheelOver(QWidget* w, int notches) {
    const QPoint centre = w->rect().center();
    QWidget* under = w->childAt(centre) ? w->childAt(centre) : w;
    const QPoint at = under->mapFrom(w, centre);
    QWheelEvent e(at, under->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // As the window system delivers it (a sent event would not be handed on).
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(under, &e);
}

// At the window's first size the city form's Save is in view below its scrolling fields;
// the wheel over a spin box or combo box scrolls the form until the author clicks into the
// box, in the city editor and in the other editors alike.
TEST_F(WorldEditors, TheWheelTurnsOnlyAFocusedBoxAndTheCityFormKeepsItsSaveInView) {
    const QString cities = copy(kWorld + "/Cities1950.xml", "Cities1950.xml");
    MainWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(window.size(), QSize(1280, 720));
    window.findChild<QPushButton*>("Button_CityEditor")->click();
    CityEditor* e = window.cityEditor();
    ASSERT_TRUE(e->openCityScript(cities));
    clickRow(child<QTableWidget>(e, "Table_CE_CitiesInList"), 0);
    QApplication::processEvents();
    screenshot(&window, "city_editor_first_size");
    auto* save = child<QPushButton>(e, "Button_CE_SaveCityChange");
    const QRect saveRect(save->mapTo(&window, QPoint(0, 0)), save->size());
    EXPECT_TRUE(save->isVisible() && window.rect().contains(saveRect)) << "Save at " << saveRect.y();

    auto* skill = child<QSpinBox>(e, "SpinBox_CE_ManufacturingSkills");
    auto* region = child<QComboBox>(e, "Combo_CE_CityRegion");
    QScrollArea* form = nullptr;
    for (QWidget* p = skill->parentWidget(); p && !form; p = p->parentWidget()) form = qobject_cast<QScrollArea*>(p);
    ASSERT_NE(form, nullptr);
    const int skillBefore = skill->value(), regionBefore = region->currentIndex();
    wheelOver(skill, 1);
    wheelOver(region, 1);
    EXPECT_EQ(skill->value(), skillBefore) << "an unfocused spin box turned";
    EXPECT_EQ(region->currentIndex(), regionBefore) << "an unfocused combo box turned";
    EXPECT_GT(form->verticalScrollBar()->value(), 0) << "the wheel did not reach the form";
    skill->setFocus();
    skill->setValue(50);
    wheelOver(skill, 1);
    EXPECT_NE(skill->value(), 50) << "the focused spin box did not turn";

    // Another editor: the components editor's first spin box stays as it is.
    window.findChild<QPushButton*>("Button_CE_ReturnToPrevious")->click();
    window.findChild<QPushButton*>("Button_ComponentEditor")->click();
    QSpinBox* other = nullptr;
    for (QSpinBox* b : window.componentsEditor()->findChildren<QSpinBox*>())
        if (b->isVisible() && b->isEnabled() && b->value() < b->maximum() && b->value() > b->minimum()) {
            other = b;
            break;
        }
    ASSERT_NE(other, nullptr);
    const int otherBefore = other->value();
    wheelOver(other, 1);
    EXPECT_EQ(other->value(), otherBefore) << other->objectName().toStdString();
}

TEST_F(GameReader, CityEditorInsertionLoadsInTheGame) {
    ensureApplication();
    ScriptedDialogs dialogs;
    Dialogs::use(&dialogs);
    QTemporaryDir temp;
    services->addGroupFolder("MapFiles", temp.path().toStdString());
    MapInfo map;
    map.CityScriptChanges[-1] = "Cities.xml";
    services->selectMap(&map);
    const QString saved = temp.filePath("Cities.xml");
    {
        CityEditor e(EditorPages{}, nullptr);
        ASSERT_TRUE(e.openCityScript(kWorld + "/Cities1900.xml"));
        clickRow(child<QTableWidget>(&e, "Table_CE_CitiesInList"), 1);
        click(&e, "Button_CE_NewCloneCity");
        child<QSpinBox>(&e, "SpinBox_CE_CityID")->setValue(2);
        child<QLineEdit>(&e, "LineEdit_CE_CityName")->setText("Newtown");
        dialogs.replies = {false};
        click(&e, "Button_CE_SaveCityChange");
        ASSERT_TRUE(e.saveCityScript(saved));
    }
    exec("DROP TABLE IF EXISTS CitiesInfo");
    ASSERT_TRUE(gd->parseCityDB(-1, -1));
    const CityList original = CityScriptModel(kWorld + "/Cities1900.xml").getCities();
    EXPECT_EQ(number("SELECT COUNT(*) FROM CitiesInfo"), original.size() + 1);
    EXPECT_EQ(value("SELECT City_NAME FROM CitiesInfo WHERE City_ID = 2"), "Newtown");
    EXPECT_EQ(value("SELECT City_NAME FROM CitiesInfo WHERE City_ID = 3"), original.value(2).name.toStdString());
    services->selectMap(nullptr);
    Dialogs::use(nullptr);
}

// ---- the AI editor ----

TEST_F(WorldEditors, AIEditorQuickChoicesFillTheirGroups) {
    AIEditor e(EditorPages{}, nullptr);
    // A new company: the default choices over the middle values.
    EXPECT_EQ(child<QSpinBox>(&e, "spin_RnDSkills")->value(), 45);          // Average skills
    EXPECT_EQ(child<QSpinBox>(&e, "spin_SafetyDesignSkills")->value(), 45);       // Average design skills
    EXPECT_EQ(child<QSpinBox>(&e, "spin_WorkmanImage")->value(), 25);         // Unknown/Disliked image
    EXPECT_EQ(child<QDoubleSpinBox>(&e, "spin_FuelBehave")->value(), 0.5);
    EXPECT_EQ(child<QLineEdit>(&e, "line_StartingFunds")->text(), QString::number(quickFinances(3, 1900).funds));
    EXPECT_EQ(child<QComboBox>(&e, "combo_CreditRating")->currentIndex(), 8);        // Medium: AA
    EXPECT_EQ(child<QSpinBox>(&e, "spin_DeathYear")->value(), 1950);

    child<QSpinBox>(&e, "spin_FoundingYear")->setValue(1850);
    child<QComboBox>(&e, "combo_QuickFinances")->setCurrentIndex(7);  // Medium In Debt: 200000, 70% owed
    EXPECT_EQ(child<QLineEdit>(&e, "line_StartingFunds")->text(), "200000");
    EXPECT_EQ(child<QLineEdit>(&e, "line_ExistingLoans")->text(), "140000");
    EXPECT_EQ(child<QComboBox>(&e, "combo_CreditRating")->currentIndex(), 6);
    child<QComboBox>(&e, "combo_QuickDesignBehavior")->setCurrentIndex(4);  // Truck Company
    EXPECT_FALSE(child<QCheckBox>(&e, "check_GenericDesign")->isChecked());
    EXPECT_EQ(child<QDoubleSpinBox>(&e, "spin_CargoBehave")->value(), 1.0);
    EXPECT_EQ(child<QDoubleSpinBox>(&e, "spin_DriveBehave")->value(), 0.1);
    child<QComboBox>(&e, "combo_QuickAgression")->setCurrentIndex(5);  // Best Quality
    EXPECT_EQ(child<QDoubleSpinBox>(&e, "spin_QualityAggression")->value(), 0.9);
    EXPECT_EQ(child<QDoubleSpinBox>(&e, "spiner_ImportDesign")->value(), 0.05);
    child<QComboBox>(&e, "combo_QuickSkills")->setCurrentIndex(7);
    EXPECT_EQ(child<QSpinBox>(&e, "spin_DealershipSkills")->value(), 1);
    child<QComboBox>(&e, "combo_QuickImage")->setCurrentIndex(0);
    EXPECT_EQ(child<QSpinBox>(&e, "spin_GlobalImage")->value(), 90);
}

// A new list and its first companies: the id and owner the form offers, the table's
// columns, the long-name warning, and a second reset that keeps the plain defaults.
TEST_F(WorldEditors, AIEditorOffersTheNextCompanyAfterEachStore) {
    AIEditor e(EditorPages{}, nullptr);
    auto* id = child<QLabel>(&e, "Label_AIID");
    auto* owner = child<QComboBox>(&e, "combo_OwnerList");
    EXPECT_EQ(id->text(), "1");
    EXPECT_EQ(child<QSpinBox>(&e, "spin_OwnerID")->value(), 1);
    EXPECT_EQ(owner->currentText(), "Self Owned");
    auto store = [&](const QString& name) {
        child<QLineEdit>(&e, "lineEdit_AIName")->setText(name);
        child<QLineEdit>(&e, "line_AILogo")->setText("crest.dds");
        click(&e, "button_SaveAINode");
    };
    store("Alpha");
    EXPECT_EQ(id->text(), "2");
    EXPECT_EQ(child<QSpinBox>(&e, "spin_OwnerID")->value(), 2);
    EXPECT_TRUE(child<QLineEdit>(&e, "lineEdit_AIName")->text().isEmpty());
    auto* table = child<QTableWidget>(&e, "table_AICompanyList");
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(column(table, 1), QStringList{"Alpha"});
    EXPECT_EQ(column(table, 3), QStringList{"Alpha"});  // it owns itself
    EXPECT_EQ(column(table, 4), QStringList{"1900"});
    EXPECT_NE(owner->findText("Alpha"), -1);

    store("Twenty Chars Exactly");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    store("Twenty-one Characters");
    EXPECT_EQ(dialogs.messages, QStringList{"Warning!: Company Names over 20 characters long mayhave formatting "
                                            "issues!\n You may want to edit this name."});
    EXPECT_EQ(e.getCompanyList().size(), 3);

    // Remove needs a selected row.
    table->clearSelection();
    click(&e, "button_RemoveAICompany");
    EXPECT_EQ(e.getCompanyList().size(), 3);

    // The quick choices already stand at their defaults: a new company keeps the plain values.
    click(&e, "button_NewAICompany");
    EXPECT_EQ(id->text(), "4");
    EXPECT_EQ(child<QLineEdit>(&e, "line_StartingFunds")->text(), "1000000");
    EXPECT_TRUE(child<QLineEdit>(&e, "line_ExistingLoans")->text().isEmpty());
    EXPECT_EQ(child<QComboBox>(&e, "combo_CreditRating")->currentText(), "A");
    EXPECT_EQ(child<QSpinBox>(&e, "spin_RnDSkills")->value(), 20);
    EXPECT_EQ(owner->currentText(), "Self Owned");
}

TEST_F(WorldEditors, AIEditorChecksCompaniesAndRenumbersOwners) {
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    window.findChild<QPushButton*>("Button_AIEditor")->click();
    AIEditor* e = window.aiEditor();
    ASSERT_TRUE(e->openAIScript(kScripts + "/VeltranoWorldRivals.xml"));
    ASSERT_TRUE(e->loadScriptCities(kWorld + "/Cities1950.xml"));
    const AICompanyList opened = e->getCompanyList();
    ASSERT_GT(opened.size(), 4);
    auto* table = child<QTableWidget>(e, "table_AICompanyList");
    clickRow(table, 1);
    const CityEntry hq = CityScriptModel(kWorld + "/Cities1950.xml").getCities().value(opened.value(2).HQ);
    EXPECT_EQ(child<QComboBox>(e, "combo_CityList")->currentText(), hq.name + ", " + hq.nation);
    screenshot(&window, "ai_editor_quick");

    struct Refusal {
        const char* what;
        std::function<void()> set;
        const char* message;
    } refusals[] = {
        {"blank name", [&] { child<QLineEdit>(e, "lineEdit_AIName")->setText(" "); }, "must not be blank"},
        {"dies when founded",
         [&] {
             child<QSpinBox>(e, "spin_FoundingYear")->setValue(1950);
             child<QSpinBox>(e, "spin_DeathYear")->setValue(1950);
         },
         "lower than death year"},
        {"no funds", [&] { child<QLineEdit>(e, "line_StartingFunds")->setText("0"); }, "greater than 0"},
        {"no logo", [&] { child<QLineEdit>(e, "line_AILogo")->clear(); }, "Must Not Be Blank"},
        {"a name in use",
         [&] {
             click(e, "button_NewAICompany");
             child<QLineEdit>(e, "lineEdit_AIName")->setText(opened.value(1).Name);
             child<QLineEdit>(e, "line_AILogo")->setText("rival.png");
         },
         "already exists"},
    };
    for (const Refusal& r : refusals) {
        clickRow(table, 1);
        r.set();
        dialogs.messages.clear();
        click(e, "button_SaveAINode");
        ASSERT_EQ(dialogs.messages.size(), 1) << r.what;
        EXPECT_TRUE(dialogs.messages[0].startsWith("Error!")) << r.what;
        EXPECT_TRUE(dialogs.messages[0].contains(QLatin1String(r.message))) << r.what;
        EXPECT_EQ(e->getCompanyList().size(), opened.size()) << r.what;
        EXPECT_EQ(e->getCompanyList().value(2).Name, opened.value(2).Name) << r.what;
    }
    // Warnings let the company through; -1 from the file leaves death and funds to the game.
    AICompanyList picked = opened;
    picked[2].Death = -1;
    picked[2].OnHand = -1;
    ASSERT_TRUE(writeAIScript(path("Picked.xml"), picked, nullptr));
    ASSERT_TRUE(e->openAIScript(path("Picked.xml")));
    clickRow(table, 1);
    child<QSpinBox>(e, "spin_HQID")->setValue(9999);
    dialogs.messages.clear();
    click(e, "button_SaveAINode");
    EXPECT_TRUE(dialogs.messages.join('\n').contains("Warning!: This City is not in the city script!"));
    EXPECT_EQ(e->getCompanyList().value(2).HQ, 9999);
    EXPECT_EQ(e->getCompanyList().value(2).Death, -1);
    EXPECT_EQ(e->getCompanyList().value(2).OnHand, -1);
    // A city script that can not be read is told by its reader and offers no cities.
    dialogs.messages.clear();
    EXPECT_FALSE(e->loadScriptCities(path("missing.xml")));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(child<QComboBox>(e, "combo_CityList")->count(), 0);
    EXPECT_EQ(child<QLabel>(e, "label_CityHelper")->text(), path("missing.xml"));
    EXPECT_EQ(e->getCompanyList().value(2).HQ, 9999);

    // Removing company 2: later ids move down; companies it owned own themselves.
    AICompanyList owned = opened;
    owned[4].OwnerID = 2;
    owned[3].OwnerID = 4;
    const QString file = path("Rivals.xml");
    ASSERT_TRUE(writeAIScript(file, owned, nullptr));
    ASSERT_TRUE(e->openAIScript(file));
    // The owner list follows the owner id, and "Self Owned" makes a company its own owner.
    auto* owner = child<QComboBox>(e, "combo_OwnerList");
    clickRow(table, 3);
    EXPECT_EQ(owner->currentText(), opened.value(2).Name);
    clickRow(table, 0);
    EXPECT_EQ(owner->currentText(), opened.value(1).Name);  // it owns itself
    owner->setCurrentIndex(owner->findText(opened.value(4).Name));
    EXPECT_EQ(child<QSpinBox>(e, "spin_OwnerID")->value(), 4);
    owner->setCurrentIndex(owner->findText("Self Owned"));
    EXPECT_EQ(child<QSpinBox>(e, "spin_OwnerID")->value(), 1);
    EXPECT_EQ(owner->currentText(), opened.value(1).Name);
    clickRow(table, 1);
    click(e, "button_RemoveAICompany");
    const AICompanyList after = e->getCompanyList();
    ASSERT_EQ(after.size(), opened.size() - 1);
    EXPECT_EQ(after.value(2).Name, opened.value(3).Name);
    EXPECT_EQ(after.value(2).OwnerID, 3);
    EXPECT_EQ(after.value(3).Name, opened.value(4).Name);
    EXPECT_EQ(after.value(3).OwnerID, 3);
    ASSERT_TRUE(e->saveAIScript(file));
    EXPECT_EQ(AIScriptModel(file).getCompanies().keys(), after.keys());
}

TEST(BuyRateScaling, FactorIsTheBasePlusTheSmallAndPoorCitiesTerms) {
    // buy rate 2, population 500, per capita 300 in every case.
    struct Case {
        const char* what;
        BuyRateScaling s;
        double expected;
    };
    const Case cases[] = {
        {"weights at 0: the base alone", {1.5, 0, 0, 0, 0}, 2 * 1.5},
        {"base 0 wipes the rates", {0, 0, 0, 0, 0}, 0},
        {"population below its threshold", {1, 1000, 0.4, 0, 0}, 2 * (1 + 0.4 * (1 - 500.0 / 1000))},
        {"population at its threshold adds nothing", {1, 500, 0.4, 0, 0}, 2 * 1.0},
        {"per capita below its threshold", {1, 0, 0, 400, 0.8}, 2 * (1 + 0.8 * (1 - 300.0 / 400))},
        {"both terms", {0.5, 2000, 1, 600, 2}, 2 * (0.5 + 1 * (1 - 500.0 / 2000) + 2 * (1 - 300.0 / 600))},
    };
    for (const Case& c : cases) {
        CityList cities;
        CityEntry city;
        city.id = 1;
        city.population = 500;
        city.perCapita = 300;
        city.buyRate = 2;
        cities.insert(1, city);
        scaleBuyRates(cities, c.s);
        EXPECT_DOUBLE_EQ(cities[1].buyRate, c.expected) << c.what;
    }
    // A threshold of 0 never divides, whatever the city holds.
    CityList odd;
    CityEntry poor;
    poor.population = -5;
    poor.perCapita = -13;
    poor.buyRate = 1;
    odd.insert(1, poor);
    scaleBuyRates(odd, {1, 0, 3, 0, 3});
    EXPECT_DOUBLE_EQ(odd[1].buyRate, 1);
}

// The money and population fields' validator, on the whole 64-bit range and on two ranges
// with a bottom of 0 or above and below 0.
TEST(LongLongValidator, JudgesTextsByTheirValueAndTheRange) {
    const qlonglong kMin = std::numeric_limits<qlonglong>::min(), kMax = std::numeric_limits<qlonglong>::max();
    struct Case {
        qlonglong bottom, top;
        const char* text;
        QValidator::State state;
    };
    const Case cases[] = {
        {kMin, kMax, "", QValidator::Intermediate},
        {kMin, kMax, "-", QValidator::Intermediate},
        {kMin, kMax, "5000000000", QValidator::Acceptable},
        {kMin, kMax, "-9223372036854775808", QValidator::Acceptable},
        {kMin, kMax, "9223372036854775808", QValidator::Invalid},  // does not read
        {kMin, kMax, "12 3", QValidator::Invalid},
        {kMin, kMax, "12abc", QValidator::Invalid},
        {0, 100, "-", QValidator::Invalid},
        {0, 100, "-1", QValidator::Invalid},
        {0, 100, "100", QValidator::Acceptable},
        {0, 100, "101", QValidator::Invalid},
        {10, 100, "5", QValidator::Intermediate},  // below the bottom, 0 or more
        {-100, -10, "-5", QValidator::Intermediate},  // negative, above the top
        {-100, -10, "-101", QValidator::Invalid},     // negative, below the bottom
        {-100, -10, "5", QValidator::Invalid},        // 0 or more, above the top
    };
    for (const Case& c : cases) {
        LongLongValidator v(c.bottom, c.top);
        QString text = QString::fromLatin1(c.text);
        int at = 0;
        EXPECT_EQ(v.validate(text, at), c.state) << c.bottom << ".." << c.top << " \"" << c.text << "\"";
    }
    // Setting one bound keeps the other.
    LongLongValidator v;
    v.setBottom(0);
    EXPECT_EQ(v.top(), kMax);
    v.setTop(9);
    EXPECT_EQ(v.bottom(), 0);
}

namespace {
// Marks every text asked for under one context, so a text that skips it shows unmarked.
struct MarkingTranslator : QTranslator {
    explicit MarkingTranslator(const char* context) : context(context) {}
    QString translate(const char* c, const char* source, const char* = nullptr, int = -1) const override {
        return qstrcmp(c, context) == 0 ? QStringLiteral("~") + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }
    const char* context;
};

// Every text the page shows, with the widget's name, once built.
QStringList shownTexts(QWidget* page) {
    QStringList texts{QStringLiteral("title=") + page->windowTitle()};
    // Numbers the page fills in (ids, counts) are no texts to translate.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    auto add = [&](const QObject* o, const QString& t) {
        if (!t.isEmpty() && !number.match(t).hasMatch()) texts << o->objectName() + QLatin1Char('=') + t;
    };
    for (QLabel* l : page->findChildren<QLabel*>()) add(l, l->text());
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) add(b, b->text());
    for (QTabWidget* t : page->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) add(t, t->tabText(i));
    for (QTableWidget* t : page->findChildren<QTableWidget*>())
        for (int c = 0; c < t->columnCount(); ++c) add(t, t->horizontalHeaderItem(c)->text());
    for (QComboBox* c : page->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) add(c, c->itemText(i));
    return texts;
}
}  // namespace

TEST_F(WorldEditors, WorldEditorTextsPassThroughTheirTranslationContexts) {
    struct Page {
        const char* context;
        std::function<QWidget*()> make;
        QStringList shows;  // a few of its texts, marked
    };
    const Page pages[] = {
        {"CityEditor", [] { return new CityEditor(EditorPages{}, nullptr); },
         {"title=~Frame", "pushButton=~PushButton", "Label_CE_CurrentSaveName=~File has not been saved."}},
        {"AIEditor", [] { return new AIEditor(EditorPages{}, nullptr); },
         {"title=~Frame", "label_FileSaveName=~File has not been saved yet.", "label_57=~Editors"}},
        {"TurnEventsEditor", [] { return new TurnEventsEditor(EditorPages{}, nullptr); },
         {"title=~Frame", "Label_CurrentSaveFiles=~No Save File Has Been Made", "label_65=~Final Interest Rate",
          "label_74=~Final Interest Rate:", "Button_All_AddNew=~Add New ↑"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.context);
        MarkingTranslator marks(p.context);
        QCoreApplication::installTranslator(&marks);
        std::unique_ptr<QWidget> page(p.make());
        QCoreApplication::removeTranslator(&marks);
        const QStringList texts = shownTexts(page.get());
        for (const QString& t : p.shows) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
        for (const QString& t : texts) EXPECT_TRUE(t.contains(QLatin1String("=~"))) << t.toStdString();
    }
}

// The population and money fields take any 64-bit whole number, per capita and wages any int.
TEST_F(WorldEditors, WorldEditorNumberFieldsTakeTheirWholeRange) {
    CityEditor city(EditorPages{}, nullptr);
    AIEditor ai(EditorPages{}, nullptr);
    for (QLineEdit* e : {city.findChild<QLineEdit*>("LineEdit_CE_Population"), ai.findChild<QLineEdit*>("line_StartingFunds"),
                         ai.findChild<QLineEdit*>("line_ExistingLoans")}) {
        ASSERT_TRUE(e);
        const auto* v = dynamic_cast<const LongLongValidator*>(e->validator());
        ASSERT_TRUE(v) << e->objectName().toStdString();
        EXPECT_EQ(v->bottom(), std::numeric_limits<qlonglong>::min());
        EXPECT_EQ(v->top(), std::numeric_limits<qlonglong>::max());
    }
    for (const char* field : {"LineEdit_CE_PerCapita", "LineEdit_CE_AvgWages"}) {
        const auto* v = qobject_cast<const QIntValidator*>(city.findChild<QLineEdit*>(field)->validator());
        ASSERT_TRUE(v) << field;
        EXPECT_EQ(v->bottom(), std::numeric_limits<int>::min());
        EXPECT_EQ(v->top(), std::numeric_limits<int>::max());
    }
}

// The slots the pages' widgets reach by name, and the header sorting slots, are the pages'
// own slots (a lambda in their place is connected to nothing by name).
TEST(WorldEditorSlots, PagesDeclareTheSlotsTheirWidgetsAreConnectedTo) {
    struct Case {
        const QMetaObject* page;
        const char* slot;
    };
    const Case cases[] = {
        {&CityEditor::staticMetaObject, "on_DropDown_CE_ExistingCountries_currentIndexChanged(QString)"},
        {&CityEditor::staticMetaObject, "on_Combobox_CE_FlagSelector_currentIndexChanged(QString)"},
        {&CityEditor::staticMetaObject, "on_Combobox_CE_HeaderSelector_currentIndexChanged(QString)"},
        {&CityEditor::staticMetaObject, "sectionDoubleClickedSlot(int)"},
        {&AIEditor::staticMetaObject, "on_combo_OwnerList_currentIndexChanged(QString)"},
        {&AIEditor::staticMetaObject, "on_spin_OwnerID_valueChanged(int)"},
        {&AIEditor::staticMetaObject, "on_spin_HQID_valueChanged(int)"},
        {&AIEditor::staticMetaObject, "on_combo_CityList_currentIndexChanged(QString)"},
        {&AIEditor::staticMetaObject, "on_combo_LogoList_currentIndexChanged(QString)"},
        {&AIEditor::staticMetaObject, "on_combo_QuickFinances_currentIndexChanged(int)"},
        {&AIEditor::staticMetaObject, "on_combo_QuickSkills_currentIndexChanged(int)"},
        {&AIEditor::staticMetaObject, "on_combo_QuickDesignSkills_currentIndexChanged(int)"},
        {&AIEditor::staticMetaObject, "on_combo_QuickImage_currentIndexChanged(int)"},
        {&AIEditor::staticMetaObject, "on_combo_QuickDesignBehavior_currentIndexChanged(int)"},
        {&AIEditor::staticMetaObject, "on_combo_QuickAgression_currentIndexChanged(int)"},
        {&AIEditor::staticMetaObject, "sectionDoubleClickedSlot(int)"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_TE_ReturnToPrevious_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_TE_MapEditor_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_TE_CityEditor_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_TE_AIEditor_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_SetComponentsScript_clicked(bool)"},
        {&TurnEventsEditor::staticMetaObject, "sectionTableCitySlot(int)"},
        {&TurnEventsEditor::staticMetaObject, "sectionTableCarSlot(int)"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_Interest_AddEdit_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_Interest_Remove_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Table_Interest_cellClicked(int,int)"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_CarPrice_AddEdit_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_CarPrice_Remove_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Table_CarPrice_cellClicked(int,int)"},
        {&TurnEventsEditor::staticMetaObject, "on_Spin_Gas_AddEdit_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Spin_Gas_Remove_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Table_Gas_cellClicked(int,int)"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_Buy_AddEdit_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_Buy_Remove_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Table_Buy_cellClicked(int,int)"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_Pension_AddEdit_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_Pension_Remove_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Table_Pension_cellClicked(int,int)"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_Stock_AddEdit_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Button_Stock_Remove_clicked()"},
        {&TurnEventsEditor::staticMetaObject, "on_Table_Stock_cellClicked(int,int)"},
    };
    for (const Case& c : cases)
        EXPECT_GE(c.page->indexOfSlot(QMetaObject::normalizedSignature(c.slot).constData()), 0)
            << c.page->className() << "::" << c.slot;
}

// The office table keeps the order its header was last sorted by; the rate tables list by date.
TEST_F(WorldEditors, OfficeTableKeepsItsHeadersOrder) {
    TurnEventsEditor e(EditorPages{}, nullptr);
    auto add = [&](int month, const char* file) {
        child<QSpinBox>(&e, "Spin_Office_Year")->setValue(1950);
        child<QSpinBox>(&e, "Spin_Office_Month")->setValue(month);
        child<QComboBox>(&e, "Combo_Office_File_Editable")->setEditText(QString::fromLatin1(file));
        click(&e, "Button_Office_AddEdit");
    };
    add(1, "b.scene");
    add(2, "a.scene");
    auto* office = child<QTableWidget>(&e, "Table_Office");
    EXPECT_EQ(column(office, 1), (QStringList{"b.scene", "a.scene"}));  // by date at first
    office->sortByColumn(1, Qt::AscendingOrder);                          // a click on "File"
    add(3, "c.scene");
    EXPECT_EQ(column(office, 1), (QStringList{"a.scene", "b.scene", "c.scene"}));
    EXPECT_EQ(column(office, 0), (QStringList{"1950/02", "1950/01", "1950/03"}));
}

// News Edit and Remove with no row selected: in a month that has events nothing happens at
// all; in a month without any they only bring the views up to date.
TEST_F(WorldEditors, NewsEditWithoutARowRefreshesOnlyForAnEmptyMonth) {
    TurnEventsEditor e(EditorPages{}, nullptr);
    TurnMap map;
    map[turnKey(1950, 1)].newsEvents << news("Strike", "Workers walk out");
    auto* table = child<QTableWidget>(&e, "Table_News");
    struct Case {
        const char* button;
        int month;
        int rows;  // of the news table afterwards
    };
    for (const Case& c : {Case{"Button_News_Edit", 1, 0}, Case{"Button_News_Edit", 2, 1},
                          Case{"Button_News_Remove", 1, 0}, Case{"Button_News_Remove", 2, 1}}) {
        SCOPED_TRACE(std::string(c.button) + " month " + std::to_string(c.month));
        e.refreshAll();
        e.setTurnEvents(map);  // not shown until the views are rebuilt
        ASSERT_EQ(table->currentRow(), -1);
        child<QSpinBox>(&e, "Spin_News_Year")->setValue(1950);
        child<QSpinBox>(&e, "Spin_News_Month")->setValue(c.month);
        click(&e, c.button);
        EXPECT_EQ(table->rowCount(), c.rows);
        EXPECT_EQ(e.getTurns().value(turnKey(1950, 1)).newsEvents.size(), 1);
        e.setTurnEvents(TurnMap());
    }
}

// The turn events page's own settings and the names of its groups, layouts, labels and lines,
// by which the form is known.
TEST_F(WorldEditors, TurnEventsPageCarriesItsFormsNames) {
    TurnEventsEditor e(EditorPages{}, nullptr);
    EXPECT_EQ(e.objectName(), "TurnEventsEditor");
    EXPECT_EQ(e.size(), QSize(1280, 757));
    EXPECT_EQ(e.frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(e.frameShadow(), QFrame::Raised);
    EXPECT_EQ(e.windowTitle(), "Frame");
    const char* const layouts[] = {
        "gridLayout", "verticalLayout", "horizontalLayout", "horizontalLayout_2", "verticalLayout_6", "gridLayout_6",
        "gridLayout_5", "gridLayout_3", "horizontalLayout_3", "gridLayout_4", "gridLayout_2", "verticalLayout_2",
        "gridLayout_7", "formLayout", "gridLayout_8", "gridLayout_9", "gridLayout_10", "gridLayout_11",
        "gridLayout_17", "gridLayout_12", "gridLayout_14", "gridLayout_13", "gridLayout_16", "gridLayout_15",
        "gridLayout_19", "gridLayout_18", "gridLayout_21", "gridLayout_20", "horizontalLayout_4", "gridLayout_26",
        "formLayout_2", "horizontalLayout_8", "gridLayout_23", "gridLayout_22", "horizontalLayout_5", "gridLayout_25",
        "gridLayout_24", "horizontalLayout_6"};
    for (const char* name : layouts) EXPECT_TRUE(e.findChild<QLayout*>(QLatin1String(name))) << name;
    struct Named {
        const char* object;
        const char* text;
    };
    const Named boxes[] = {{"groupBox_2", "Set Up"},          {"groupBox", "Manage"},
                           {"groupBox_3", "Office File"},     {"groupBox_4", "Set Interest Rate"},
                           {"groupBox_5", "Car Price Rates"}, {"groupBox_6", "Fuel Price Rates"},
                           {"groupBox_7", "Buyer Rates"},     {"groupBox_8", "Pension Rates"},
                           {"groupBox_9", "Stock Rates"},     {"groupBox_10", "Components"},
                           {"groupBox_13", "Car Popularity"}, {"groupBox_11", "City Events"},
                           {"groupBox_12", "News"}};
    for (const Named& b : boxes) {
        auto* box = e.findChild<QGroupBox*>(QLatin1String(b.object));
        ASSERT_TRUE(box) << b.object;
        EXPECT_EQ(box->title(), QLatin1String(b.text));
    }
    const Named labels[] = {
        {"label", "Start Year:"}, {"label_2", "Finish Year:"}, {"label_3", "Current Save File:"},
        {"label_5", "City Script File:"}, {"label_7", "Components Script File:"}, {"label_12", "Localization File:"},
        {"label_8", "AI Script File:"}, {"label_14", "Flag File Folder:"}, {"label_11", "What New Event"},
        {"label_4", "Month:"}, {"label_6", "Year:"}, {"label_9", "Default Office File:"},
        {"label_13", "Month:"}, {"label_15", "Year:"}, {"label_16", "Interest Rate:"}, {"label_61", "Final Month:"},
        {"label_62", "Final Year:"}, {"label_63", "Final Interest Rate"},
        {"label_17", "Month:"}, {"label_18", "Year:"}, {"label_19", "Car Price Rate:"}, {"label_66", "Final Month:"},
        {"label_64", "Final Year:"}, {"label_65", "Final Interest Rate"},
        {"label_26", "Month:"}, {"label_28", "Year:"}, {"label_27", "Fuel Price Rate:"}, {"label_69", "Final Month:"},
        {"label_67", "Final Year:"}, {"label_68", "Final Gas Rate:"},
        {"label_20", "Month:"}, {"label_22", "Year:"}, {"label_21", "Buyer Rate:"}, {"label_70", "Final Month:"},
        {"label_71", "Final Year:"}, {"label_72", "Final Buy Rate:"},
        {"label_23", "Month:"}, {"label_25", "Year:"}, {"label_24", "Pension Rate:"}, {"label_75", "Final Month:"},
        {"label_73", "Final Year:"}, {"label_74", "Final Interest Rate:"},
        {"label_29", "Month:"}, {"label_31", "Year:"}, {"label_30", "Stock Price Rate:"}, {"label_76", "Final Month:"},
        {"label_77", "Final Year:"}, {"label_78", "Fina Stock Rate:"},
        {"label_32", "Month:"}, {"label_34", "Year:"}, {"label_33", "Defined Components:"},
        {"label_39", "Popularity Change:"}, {"label_50", "Month:"}, {"label_51", "Year:"},
        {"label_52", "Type Selection ID:"}, {"label_53", "Base Popularity"}, {"label_54", "Popularity Region 1:"},
        {"label_55", "Popularity Region 2:"}, {"label_56", "Popularity Region 3:"}, {"label_58", "Popularity Region 4:"},
        {"label_59", "Popularity Region 5:"}, {"label_60", "Popularity Region 6:"}, {"label_35", "Month:"},
        {"label_37", "Year:"}, {"label_41", "Defined Cities:"}, {"label_43", "Flag:"}, {"label_44", "Nation:"},
        {"label_10", "Infrastructure:"}, {"label_36", "Manufacturing:"}, {"label_42", "Government:"},
        {"label_38", "Month:"}, {"label_40", "Year:"}, {"label_46", "Headline Localized"},
        {"label_45", "Body Localized:"}, {"label_47", "Headline:"}, {"label_48", "Body"}, {"label_49", "Image:"}};
    for (const Named& l : labels) {
        auto* label = e.findChild<QLabel*>(QLatin1String(l.object));
        ASSERT_TRUE(label) << l.object;
        EXPECT_EQ(label->text(), QString::fromUtf8(l.text)) << l.object;
    }
    for (const char* name : {"line", "line_2", "line_3", "line_4", "line_7", "line_8", "line_9", "line_10"})
        EXPECT_TRUE(e.findChild<QFrame*>(QLatin1String(name))) << name;
    // The set-up group holds its labels and a spacer, no note of its own.
    EXPECT_EQ(e.findChild<QGroupBox*>("groupBox_2")->findChildren<QLabel*>().size(), 14);  // 8 captions, 6 paths
    // The overview's first header is the one text left untranslated; its 18 columns stand from the start.
    auto* tree = e.findChild<QTreeWidget*>("Tree_All_Everything");
    EXPECT_EQ(tree->columnCount(), 18);
    EXPECT_TRUE(e.findChild<QTableWidget*>("Table_Components")->isSortingEnabled());
    // The event tables take the table's own edit triggers: only the city editor's list is shut.
    for (const char* name : {"Table_Office", "Table_Interest", "Table_Components", "Table_Car", "Table_City", "Table_News"})
        EXPECT_NE(e.findChild<QTableWidget*>(QLatin1String(name))->editTriggers(), QAbstractItemView::NoEditTriggers)
            << name;
    AIEditor rivals(EditorPages{}, nullptr);
    EXPECT_NE(rivals.findChild<QTableWidget*>("table_AICompanyList")->editTriggers(), QAbstractItemView::NoEditTriggers);
    CityEditor cities(EditorPages{}, nullptr);
    EXPECT_EQ(cities.findChild<QTableWidget*>("Table_CE_CitiesInList")->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// The city and AI pages' layouts and containers by the names their forms give them.
TEST_F(WorldEditors, CityAndAIPagesCarryTheirFormsNames) {
    CityEditor city(EditorPages{}, nullptr);
    for (const char* name : {"horizontalLayout_2", "horizontalLayout_3", "horizontalLayout_7", "horizontalLayout_8",
                             "horizontalLayout_10", "horizontalLayout_11", "verticalLayout_3", "verticalLayout_5",
                             "verticalLayout_7", "verticalLayout_8", "formLayout_2"})
        EXPECT_TRUE(city.findChild<QLayout*>(QLatin1String(name))) << name;
    EXPECT_EQ(city.windowTitle(), "Frame");
    AIEditor ai(EditorPages{}, nullptr);
    auto* holder = ai.findChild<QWidget*>("layoutWidget");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->layout()->objectName(), "formLayout");
    EXPECT_EQ(holder->parentWidget()->objectName(), "scrollAreaWidgetContents");
    EXPECT_EQ(ai.windowTitle(), "Frame");
}
