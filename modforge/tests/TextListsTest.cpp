// The text and media list pages on the offscreen platform: each opens our own file, is
// edited through its widgets, saves, reopens the same, and the game's own reader loads
// what was saved. Refusals and failures leave the lists and the files as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/ContentLists.h"
#include "core/SoundSettings.h"
#include "data/testing/CatalogueFixture.h"
#include "model/TextLists.h"
#include "ui/Dialogs.h"
#include "ui/MainWindow.h"
#include "ui/MediaListEditors.h"
#include "ui/ReviewsEditor.h"
#include "ui/TextListEditors.h"
#include "ui/TextureConverter.h"

namespace {

const QString kMedia = QStringLiteral(VT_SOURCE_DIR_PATH "/content/media");

void ensureApplication() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "modforge_textlists_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// Answers file dialogs from a queue and keeps every message shown.
struct ScriptedDialogs : Dialogs {
    QStringList answers, messages;
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
    QString openFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString saveFile(QWidget*, const QString&, const QString&) override { return next(); }
    QString folder(QWidget*, const QString&) override { return next(); }
    void critical(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void information(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void warning(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    bool ask(QWidget*, const QString& t, const QString& s) override {
        messages << t + ": " + s;
        return false;
    }
};

QByteArray fileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

template <class T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(c) << name;
    return c;
}

void click(QWidget* w, const char* button) {
    if (auto* b = child<QAbstractButton>(w, button)) b->click();
}

void clickCell(QWidget* w, const char* table, int row, int column) {
    QTableWidget* t = child<QTableWidget>(w, table);
    emit t->cellClicked(row, column);
}

// What the game's formatter makes of a review text given `values` values.
bool gameFormats(const QString& text, int values) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (int i = 0; i < values; ++i) args.push_back(std::string("v") + std::to_string(i));
    try {
        fmt::vformat(text.toStdString(), args);
        return true;
    } catch (const fmt::format_error&) {
        return false;
    }
}

class TextLists : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        Dialogs::use(&dialogs);
        ASSERT_TRUE(temp.isValid());
    }
    void TearDown() override { Dialogs::use(nullptr); }
    QString path(const QString& name) const { return temp.filePath(name); }
    ScriptedDialogs dialogs;
    QTemporaryDir temp;
    EditorPages pages;  // the pages are not needed here: each editor stands alone
};

// The game's readers of the plain content lists, over a folder of our own.
struct GameLists {
    QTemporaryDir folder;
    FolderResourceSource source;
    ModInfo mod;
    ContentContext context{source, mod, false, "English", [](int id) { return "word" + std::to_string(id); }, ""};
    ContentLists lists;
    GameLists() {
        source.addFolder("General", QDir(folder.path()).filePath("General").toStdString());
        context.mediaFolder = QDir(folder.path()).filePath("media").toStdString();
    }
    void put(const QString& name, const QString& savedFile) {
        writeFile(QDir(folder.path()).filePath(name), fileBytes(savedFile));
    }
};

class GameReader : public CatalogueFixture {};

}  // namespace

// The check agrees with the game's formatter: what it lets through the formatter fills,
// and whatever the formatter refuses it refuses too.
TEST(ReviewTextCheck, RefusesWhatTheGamesFormatterCanNotFill) {
    const struct {
        const char* text;
        int values;
        bool accepted;
        const char* says;
    } cases[] = {
        {"The {0} {1} is here.", 2, true, ""},
        {"{1} before {0}, twice {1}", 2, true, ""},
        {"Braces {{like this}} stay, {0}", 1, true, ""},
        {"{} and {}", 2, true, ""},
        {"", 2, true, ""},
        {"The {0} {2}", 2, false, "beyond this category's values {0} to {1}"},
        {"{} {} {}", 2, false, "beyond"},
        {"An open { brace {0}", 2, false, "not closed"},
        {"An end {0", 2, false, "not closed"},
        {"A close } brace {0}", 2, false, "closing brace stands alone"},
        {"{{0}", 2, false, "closing brace stands alone"},
        {"{brand}", 2, false, "not a value number"},
        {"{01}", 2, false, "not a value number"},
        {"{-1}", 2, false, "not a value number"},
        {"{0:>8}", 2, false, "holds only its number"},
        {"{0} and {}", 2, false, "can not be mixed"},
        {"{99999999999}", 2, false, "not a value number"},
    };
    for (const auto& c : cases) {
        const QString problem = reviewPatternProblem(QString::fromUtf8(c.text), c.values);
        EXPECT_EQ(problem.isEmpty(), c.accepted) << c.text << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.says))) << c.text << ": " << problem.toStdString();
        if (problem.isEmpty()) { EXPECT_TRUE(gameFormats(QString::fromUtf8(c.text), c.values)) << c.text; }
        if (!gameFormats(QString::fromUtf8(c.text), c.values)) { EXPECT_FALSE(problem.isEmpty()) << c.text; }
    }
}

// Our reviews, with their words, pass the checks; the editor saves what the game's reader
// loads into the same rows, edits through the tabs reach the game, and a reopened file
// shows the same lists.
TEST_F(GameReader, ReviewsEditorSavesWhatTheGamesReviewReaderLoads) {
    ensureApplication();
    ScriptedDialogs dialogs;
    struct Using {
        explicit Using(Dialogs* d) { Dialogs::use(d); }
        ~Using() { Dialogs::use(nullptr); }
    } using_(&dialogs);
    QTemporaryDir temp;
    auto gameRows = [&](const QString& file) {
        exec("DELETE FROM Reviews");
        content("Reviews.xml", fileBytes(file).toStdString());
        EXPECT_TRUE(gd->parseReviews()) << (log.empty() ? "" : log.back());
        return column("SELECT Type || '|' || Min || '|' || Max || '|' || Review || '|' || VehicleType FROM Reviews "
                      "ORDER BY IndexID");
    };
    const QString original = kMedia + "/Scripts/Reviews.xml";
    const std::vector<std::string> before = gameRows(original);
    ASSERT_GT(before.size(), 50u);

    EditorPages pages;
    ReviewsEditor editor(pages, nullptr);
    ASSERT_TRUE(editor.loadLocalization(kMedia + "/Text/Reviews_English.xml"));
    ASSERT_TRUE(editor.openReviews(original));
    const QString saved = temp.filePath("Reviews.xml");
    ASSERT_TRUE(editor.saveReviews(saved)) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(gameRows(saved), before);

    // A stored value beyond a box's range is shown whole, so the edit cycle keeps it.
    clickCell(&editor, "table_perf", 0, 2);
    EXPECT_EQ(child<QSpinBox>(&editor, "spinBox_Perf_MinVal")->value(), -9999);
    EXPECT_EQ(child<QPlainTextEdit>(&editor, "textbox_perf")->toPlainText(), QStringLiteral("40000"));
    EXPECT_TRUE(child<QCheckBox>(&editor, "checkBox_perf_Localized")->isChecked());

    // A new Fuel review written through the placeholder buttons, for every vehicle type.
    child<QTabWidget>(&editor, "tabWidget")->setCurrentIndex(5);
    auto* fuelText = child<QPlainTextEdit>(&editor, "textbox_fuel");
    fuelText->setPlainText(QStringLiteral("The  drinks a litre every  & more"));
    QTextCursor cursor = fuelText->textCursor();
    cursor.setPosition(4);
    fuelText->setTextCursor(cursor);
    click(&editor, "button_fuel_0Brand");
    click(&editor, "button_fuel_1Model");
    cursor.movePosition(QTextCursor::End);
    cursor.setPosition(fuelText->toPlainText().indexOf(QStringLiteral("every")) + 6);
    fuelText->setTextCursor(cursor);
    click(&editor, "button_fuel_2FuelCity");
    EXPECT_EQ(fuelText->toPlainText(), QStringLiteral("The {0}{1} drinks a litre every {2} & more"));
    child<QCheckBox>(&editor, "checkBox_fuel_localize")->setChecked(false);
    child<QSpinBox>(&editor, "spinBox_fuel_minVal")->setValue(90);
    child<QSpinBox>(&editor, "spinBox_fuel_MaxVal")->setValue(10);
    const int fuelBefore = editor.reviews()[5].size();
    click(&editor, "button_fuel_add");
    ASSERT_EQ(editor.reviews()[5].size(), fuelBefore + 1) << dialogs.messages.join('\n').toStdString();
    const ReviewEntry added = editor.reviews()[5].last();
    EXPECT_EQ(added.minVal, 90);
    EXPECT_EQ(added.maxVal, 10);
    EXPECT_EQ(added.vehicleType, QString());  // no components file chosen: no vehicle type
    EXPECT_EQ(added.localizeType, 0);
    EXPECT_EQ(child<QTableWidget>(&editor, "table_fuel")->rowCount(), fuelBefore + 1);

    // Removing takes the first review whose text is the text box's.
    child<QPlainTextEdit>(&editor, "textbox_power")->setPlainText(editor.reviews()[6].first().text);
    const int powerBefore = editor.reviews()[6].size();
    click(&editor, "button_power_remove");
    EXPECT_EQ(editor.reviews()[6].size(), powerBefore - 1);

    ASSERT_TRUE(editor.saveReviews(saved));
    ReviewsEditor reopened(pages, nullptr);
    ASSERT_TRUE(reopened.openReviews(saved));
    for (int c = 0; c < kReviewCategoryCount; ++c) {
        ASSERT_EQ(reopened.reviews()[c].size(), editor.reviews()[c].size()) << c;
        for (int i = 0; i < editor.reviews()[c].size(); ++i) {
            const ReviewEntry &a = reopened.reviews()[c][i], &b = editor.reviews()[c][i];
            EXPECT_EQ(std::tie(a.minVal, a.maxVal, a.localization, a.text, a.vehicleType, a.localizeType),
                      std::tie(b.minVal, b.maxVal, b.localization, b.text, b.vehicleType, b.localizeType));
        }
    }
    const std::vector<std::string> after = gameRows(saved);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(std::find(after.begin(), after.end(), "Fuel|90|10|The {0}{1} drinks a litre every {2} & more|"),
              after.end());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Adding checks the category's required values first, then the text as the game's
// formatter reads it; a localised review must name its word by number.
TEST_F(TextLists, ReviewAddRefusesTextsTheGameCanNotUse) {
    ReviewsEditor editor(pages, nullptr);
    const struct {
        const char *textbox, *check, *add;
        int category;
        const char* text;
        bool localized;
        const char* message;  // empty: added
    } cases[] = {
        {"textbox_Intro", "checkBox_Intro_localized", "button_Intro_Add", 0, "", false,
         "Review is missing {0} Brand text. Your review must contain {0} somewhere in the text."},
        {"textbox_perf", "checkBox_perf_Localized", "button_perf_add", 1, "{0}{1}{2}{4}{5}{6}", false,
         "Review is missing {3} Top Speed text. Your review must contain {3} somewhere in the text."},
        {"textbox_power", "checkBox_power_localize", "button_power_add", 6, "{0} pulls", false,
         "Review is missing {1} Towing Weight. Your review must contain {1} somewhere in the text."},
        {"textbox_Intro", "checkBox_Intro_localized", "button_Intro_Add", 0, "{0}{1}{2}{3}", false,
         "Review is missing {4} Worse Competition text. Your review must contain {4} somewhere in the text."},
        {"textbox_power", "checkBox_power_localize", "button_power_add", 6, "{0} tows {1}", false, ""},
        {"textbox_fuel", "checkBox_fuel_localize", "button_fuel_add", 5, "{0} {1} {2} and {3}", false,
         "The placeholder {3} is beyond this category's values {0} to {2}."},
        {"textbox_lux", "checkBox_lux_Localized", "button_lux_add", 3, "{0} {1} is {plush}", false,
         "The placeholder {plush} is not a value number"},
        {"textbox_safe", "checkBox_safe_localized", "button_safe_add", 4, "{0} {1} }", false,
         "A closing brace stands alone"},
        {"textbox_cargo", "checkBox_cargo_localize", "button_cargo_add", 7, "40123", true, ""},
        {"textbox_qual", "checkBox_Qual_Localize", "button_qual_add", 8, "Built well", true,
         "A localized review holds the number of its word"},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        const int before = editor.reviews()[c.category].size();
        child<QPlainTextEdit>(&editor, c.textbox)->setPlainText(QString::fromUtf8(c.text));
        child<QCheckBox>(&editor, c.check)->setChecked(c.localized);
        click(&editor, c.add);
        if (*c.message) {
            ASSERT_EQ(dialogs.messages.size(), 1) << c.text;
            EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Error: ") + QString::fromUtf8(c.message)))
                << dialogs.messages[0].toStdString();
            EXPECT_EQ(editor.reviews()[c.category].size(), before) << c.text;
        } else {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << c.text;
            EXPECT_EQ(editor.reviews()[c.category].size(), before + 1) << c.text;
        }
    }
}

// Vehicle types come from a components file, shown as their words when a word file was
// chosen first; "Generic" stands for every type. A file that can not be read keeps the lists.
TEST_F(TextLists, ReviewVehicleTypesComeFromTheComponentsFile) {
    writeFile(path("Components.xml"),
              "<Components><NewCarType><car type=\"Roadster\" localName=\"0\"/>"
              "<car type=\"9001\" localName=\"1\"/></NewCarType></Components>");
    writeFile(path("Words.xml"), "<Localization><word id=\"9001\">Pickup</word></Localization>");
    ReviewsEditor editor(pages, nullptr);
    ASSERT_TRUE(editor.loadLocalization(path("Words.xml")));
    ASSERT_TRUE(editor.loadComponents(path("Components.xml")));
    auto* types = child<QComboBox>(&editor, "comboBox_VehicleType_overall");
    ASSERT_EQ(types->count(), 3) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(types->itemText(0), QStringLiteral("Generic"));
    EXPECT_EQ(types->itemText(2), QStringLiteral("Pickup"));
    EXPECT_EQ(child<QLabel>(&editor, "label_selectedComponentsFile")->text(), path("Components.xml"));
    for (int item : {0, 1, 2}) {
        child<QPlainTextEdit>(&editor, "textbox_overall")->setPlainText(QStringLiteral("{0} {1} {2} #%1").arg(item));
        types->setCurrentIndex(item);
        click(&editor, "button_overall_add");
    }
    const QVector<ReviewEntry>& added = editor.reviews()[10];
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(std::make_pair(added[0].vehicleType, added[0].localizeType), std::make_pair(QStringLiteral("-1"), 0));
    EXPECT_EQ(std::make_pair(added[1].vehicleType, added[1].localizeType), std::make_pair(QStringLiteral("Roadster"), 0));
    EXPECT_EQ(std::make_pair(added[2].vehicleType, added[2].localizeType), std::make_pair(QStringLiteral("9001"), 1));
    // A row click finds the localised type by its word id.
    types->setCurrentIndex(0);
    clickCell(&editor, "table_overall", 2, 0);
    EXPECT_EQ(types->currentText(), QStringLiteral("Pickup"));

    writeFile(path("Broken.xml"), "<Components>");
    EXPECT_FALSE(editor.loadComponents(path("Broken.xml")));
    EXPECT_EQ(types->count(), 3);
    EXPECT_EQ(child<QLabel>(&editor, "label_selectedComponentsFile")->text(), path("Components.xml"));

    // A word file that can not be read drops the earlier words though the label keeps its
    // path: the next components file shows the localised type without a word.
    dialogs.messages.clear();
    EXPECT_FALSE(editor.loadLocalization(path("NoWords.xml")));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(child<QLabel>(&editor, "label_selectedLocalizationFile")->text(), path("Words.xml"));
    ASSERT_TRUE(editor.loadComponents(path("Components.xml")));
    EXPECT_EQ(types->itemText(2), QString());
    EXPECT_EQ(types->itemData(2).toString(), QStringLiteral("9001"));
}

// A failed open keeps every list; a list holding a text the game could not fill is not
// saved and the file on disk stays; a save that can not write says so; cancel is cancel.
TEST_F(TextLists, ReviewsFileFailuresKeepListsAndFiles) {
    ReviewsEditor editor(pages, nullptr);
    writeFile(path("good.xml"), "<ReviewText><Cargo><review minVal=\"1\" maxVal=\"2\" localization=\"0\">{0} {1} {2}"
                                "</review></Cargo><Cargo><review minVal=\"5\" maxVal=\"6\" localization=\"0\">x</review>"
                                "</Cargo><Luxury><review minVal=\"x\" maxVal=\"7\" localization=\"2\">12</review>"
                                "</Luxury></ReviewText>");
    ASSERT_TRUE(editor.openReviews(path("good.xml")));
    ASSERT_EQ(editor.reviews()[7].size(), 1);  // only the first Cargo element is read
    const ReviewEntry lux = editor.reviews()[3].value(0);
    EXPECT_EQ(std::tie(lux.minVal, lux.maxVal, lux.localization, lux.vehicleType, lux.localizeType),
              std::make_tuple(0, 7, 2, QStringLiteral("-1"), 0));

    writeFile(path("other.xml"), "<Reviews/>");
    writeFile(path("cut.xml"), "<ReviewText><Cargo>");
    EXPECT_FALSE(editor.openReviews(path("other.xml")));
    EXPECT_FALSE(editor.openReviews(path("cut.xml")));
    EXPECT_FALSE(editor.openReviews(path("missing.xml")));
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Error: Reviews file is malformed."));
    EXPECT_TRUE(dialogs.messages[1].startsWith(QStringLiteral("Error Processing Reviews File: Error Message: ")));
    EXPECT_EQ(dialogs.messages[2], QStringLiteral("File Error: Whopse, opening %1 failed.").arg(path("missing.xml")));
    EXPECT_EQ(editor.reviews()[7].size(), 1);

    writeFile(path("bad.xml"), "<ReviewText><Safety><review minVal=\"1\" maxVal=\"2\" localization=\"0\">{0} {1} {5}"
                               "</review></Safety></ReviewText>");
    ASSERT_TRUE(editor.openReviews(path("bad.xml")));
    writeFile(path("kept.xml"), "old");
    dialogs.messages.clear();
    EXPECT_FALSE(editor.saveReviews(path("kept.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("The Safety review in row 1")));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("{5} is beyond")));
    EXPECT_EQ(fileBytes(path("kept.xml")), QByteArray("old"));

    child<QPlainTextEdit>(&editor, "textbox_safe")->setPlainText(QStringLiteral("{0} {1} {5}"));
    click(&editor, "button_safe_remove");
    dialogs.messages.clear();
    EXPECT_FALSE(editor.saveReviews(path("no/such/folder/r.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Error: Can not write to %1\n").arg(path("no/such/folder/r.xml"))));

    // A name without the suffix gets it; cancelled dialogs do nothing.
    dialogs.messages.clear();
    dialogs.answers = QStringList{path("plain"), QString(), QString()};
    click(&editor, "button_SaveReviews");
    EXPECT_TRUE(QFile::exists(path("plain.xml")));
    click(&editor, "button_SaveReviews");
    click(&editor, "button_OpenReviews");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 6);
}

// Our name list: opened, edited, saved, reopened the same, and read by the game's
// name reader. Duplicates and failures are refused and keep the list.
TEST_F(TextLists, NameListEditorSavesWhatTheGamesNameReaderLoads) {
    NameListEditor editor(pages, nullptr);
    ASSERT_TRUE(editor.openNameList(kMedia + "/Scripts/NounList.txt"));
    const QStringList ours = editor.names();
    ASSERT_GT(ours.size(), 100);
    auto* name = child<QLineEdit>(&editor, "line_Name");
    name->setText(QStringLiteral("Zoë Motors"));
    click(&editor, "button_addName");
    name->setText(ours[0]);
    click(&editor, "button_addName");
    ASSERT_EQ(dialogs.messages, QStringList{QStringLiteral("Error!: This name already exists in the list!")});
    child<QListWidget>(&editor, "list_Names")->setCurrentRow(1);
    EXPECT_EQ(name->text(), ours[1]);
    click(&editor, "button_removeName");
    QStringList expected = ours;
    expected.removeAt(1);
    expected << QStringLiteral("Zoë Motors");
    EXPECT_EQ(editor.names(), expected);

    const QString saved = path("Names.txt");
    // The game reads UTF-8 whatever the author's locale: a Latin-1 one must not change the bytes.
    QTextCodec* const locale = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO 8859-1"));
    const bool written = editor.saveNameList(saved);
    QTextCodec::setCodecForLocale(locale);
    ASSERT_TRUE(written);
    NameListEditor reopened(pages, nullptr);
    ASSERT_TRUE(reopened.openNameList(saved));
    EXPECT_EQ(reopened.names(), expected);
    GameLists game;
    game.put(QStringLiteral("media/Scripts/NounList.txt"), saved);
    loadNameList(game.context, game.lists);
    std::vector<std::string> want;
    for (const QString& n : expected) want.push_back(n.toStdString());
    EXPECT_EQ(game.lists.names, want);

    dialogs.messages.clear();
    EXPECT_FALSE(reopened.openNameList(path("missing.txt")));
    EXPECT_FALSE(reopened.saveNameList(path("no/folder/n.txt")));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].startsWith(QStringLiteral("Error: Can not write to")));
    EXPECT_EQ(reopened.names(), expected);
    dialogs.messages.clear();
    dialogs.answers = QStringList{QString(), QString()};
    child<QLineEdit>(&reopened, "line_Name")->setText(QStringLiteral("typed"));
    click(&reopened, "button_OpenNameList");
    EXPECT_EQ(child<QLineEdit>(&reopened, "line_Name")->text(), QString());  // a cancelled open empties the name
    click(&reopened, "button_SaveNameList");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(reopened.names(), expected);
}

// Our newspaper articles: edited through the form, saved, reopened the same, and read by
// the game's article reader; a stored year beyond the boxes' range can still be removed.
TEST_F(TextLists, NewspaperEditorSavesWhatTheGamesArticleReaderLoads) {
    NewspaperArticleEditor editor(pages, nullptr);
    ASSERT_TRUE(editor.openArticles(kMedia + "/Text/NewspaperArticles_English.xml"));
    const QVector<NewsArticleEntry> ours = editor.articles();
    ASSERT_GT(ours.size(), 10);
    child<QPlainTextEdit>(&editor, "textbox_NewspaperArticle")->setPlainText(QStringLiteral("Tyres <&> tubes\nsold out"));
    child<QSpinBox>(&editor, "spinner_StartingYear")->setValue(1920);
    child<QSpinBox>(&editor, "spinner_EndingYear")->setValue(1925);
    click(&editor, "button_addArticle");
    child<QPlainTextEdit>(&editor, "textbox_NewspaperArticle")->setPlainText(QStringLiteral("1234"));
    child<QCheckBox>(&editor, "checkbox_NewspaperLocalized")->setChecked(true);
    click(&editor, "button_addArticle");
    clickCell(&editor, "table_Newspaper", 0, 3);
    click(&editor, "button_removeArticle");
    ASSERT_EQ(editor.articles().size(), ours.size() + 1);
    EXPECT_EQ(editor.articles()[0].text, ours[1].text);

    const QString saved = path("News.xml");
    ASSERT_TRUE(editor.saveArticles(saved));
    NewspaperArticleEditor reopened(pages, nullptr);
    ASSERT_TRUE(reopened.openArticles(saved));
    ASSERT_EQ(reopened.articles().size(), editor.articles().size());
    for (int i = 0; i < editor.articles().size(); ++i) {
        const NewsArticleEntry &a = reopened.articles()[i], &b = editor.articles()[i];
        EXPECT_EQ(std::tie(a.localization, a.startYear, a.endYear, a.text),
                  std::tie(b.localization, b.startYear, b.endYear, b.text));
    }
    GameLists game;
    game.put(QStringLiteral("General/NewspaperArticles_English.xml"), saved);
    loadNewsArticles(game.context, game.lists);
    ASSERT_EQ(game.lists.newsArticles.size(), std::size_t(editor.articles().size()));
    const NewsArticle& mine = game.lists.newsArticles[game.lists.newsArticles.size() - 2];
    EXPECT_EQ(std::tie(mine.StartYear, mine.EndYear, mine.text),
              std::make_tuple(1920, 1925, std::string("Tyres <&> tubes\nsold out")));
    EXPECT_EQ(game.lists.newsArticles.back().text, "word1234");

    // Missing years read as the editor's defaults; 1850 is shown whole and can be removed.
    writeFile(path("old.xml"), "<articles><news StartYear=\"1850\">Early</news><news localization=\"2\">Late</news>"
                               "<other/></articles>");
    ASSERT_TRUE(reopened.openArticles(path("old.xml")));
    ASSERT_EQ(reopened.articles().size(), 2);
    EXPECT_EQ(reopened.articles()[0].endYear, 3000);
    EXPECT_EQ(reopened.articles()[1].startYear, 1890);
    EXPECT_EQ(reopened.articles()[1].localization, 2);
    clickCell(&reopened, "table_Newspaper", 0, 2);
    EXPECT_EQ(child<QSpinBox>(&reopened, "spinner_StartingYear")->value(), 1850);
    click(&reopened, "button_removeArticle");
    ASSERT_EQ(reopened.articles().size(), 1);

    writeFile(path("wrong.xml"), "<news/>");
    dialogs.messages.clear();
    EXPECT_FALSE(reopened.openArticles(path("wrong.xml")));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Error: Newspaper file is malformed.")});
    EXPECT_EQ(reopened.articles().size(), 1);
}

// Our tips: one edited in place, one added, saved, reopened the same and read by the game.
TEST_F(TextLists, TipsEditorSavesWhatTheGamesTipReaderLoads) {
    DYKEditor editor(pages, nullptr);
    ASSERT_TRUE(editor.openTips(kMedia + "/Text/dyk_English.xml"));
    const QStringList ours = editor.tips();
    ASSERT_GT(ours.size(), 10);
    auto* list = child<QListWidget>(&editor, "listWidget_dyk");
    auto* text = child<QPlainTextEdit>(&editor, "textEdit_dyk");
    list->setCurrentRow(2);
    emit list->itemClicked(list->item(2));
    EXPECT_EQ(text->toPlainText(), ours[2]);
    text->setPlainText(QStringLiteral("Edited & <kept>\nover two lines"));
    click(&editor, "button_add");
    click(&editor, "Button_NewDYK");
    click(&editor, "button_add");  // an empty tip is a tip
    list->setCurrentRow(0);
    click(&editor, "button_remove");
    QStringList expected = ours;
    expected[2] = QStringLiteral("Edited & <kept>\nover two lines");
    expected << QString();
    expected.removeFirst();
    EXPECT_EQ(editor.tips(), expected);

    const QString saved = path("Tips.xml");
    ASSERT_TRUE(editor.saveTips(saved));
    DYKEditor reopened(pages, nullptr);
    ASSERT_TRUE(reopened.openTips(saved));
    EXPECT_EQ(reopened.tips(), expected);
    GameLists game;
    game.put(QStringLiteral("General/dyk_English.xml"), saved);
    loadTips(game.context, game.lists);
    std::vector<std::string> want;
    for (const QString& t : expected) want.push_back(t.toStdString());
    EXPECT_EQ(game.lists.tips, want);

    writeFile(path("none.xml"), "<DYKHeader/>");
    writeFile(path("broken.xml"), "<DYKHeader><dyk>");
    ASSERT_TRUE(reopened.openTips(path("none.xml")));
    EXPECT_FALSE(reopened.openTips(path("broken.xml")));
    EXPECT_EQ(reopened.tips(), expected);
    // A cancelled save tries the empty name and tells that it can not write it.
    dialogs.messages.clear();
    dialogs.answers = QStringList{QString()};
    click(&reopened, "button_save");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Error: Can not write to \n")));
}

// Our logos: a picture folder listed, one logo added and one renamed, saved, reopened the
// same and read by the game's logo reader. Pictures of other kinds and picture names
// reaching out of the game's folders are refused; the converter is looked for beside the
// program and its absence told.
TEST_F(TextLists, LogoEditorSavesWhatTheGamesLogoReaderLoads) {
    PlayerLogoEditor editor(pages, nullptr);
    ASSERT_TRUE(editor.openLogos(kMedia + "/PlayerLogos/PlayerLogos.xml"));
    const LogoList ours = editor.logos();
    ASSERT_GE(ours.size(), 6);
    for (const char* f : {"pics/b.dds", "pics/A.PNG", "pics/logo_star.png", "pics/notes.txt"}) writeFile(path(f), "x");
    dialogs.answers = QStringList{path("pics")};
    click(&editor, "button_selectLogoFolder");
    auto* files = child<QComboBox>(&editor, "comboBox_logoFileSelector");
    ASSERT_EQ(files->count(), 3);
    EXPECT_EQ(files->itemText(0), QStringLiteral("A.PNG"));
    auto* name = child<QLineEdit>(&editor, "lineEdit_logoEditor");

    files->setCurrentIndex(0);  // upper-case extension: refused
    name->setText(QStringLiteral("Shout"));
    click(&editor, "button_addLogo");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Error: Picture file must be")));
    files->setCurrentIndex(1);
    name->setText(QStringLiteral("Bolt"));
    click(&editor, "button_addLogo");
    clickCell(&editor, "table_logo", int(editor.logos().keys().indexOf(QStringLiteral("Star"))), 1);
    EXPECT_EQ(name->text(), QStringLiteral("Star"));
    EXPECT_EQ(files->currentText(), QStringLiteral("logo_star.png"));
    click(&editor, "button_removeLogo");
    LogoList expected = ours;
    expected.remove(QStringLiteral("Star"));
    expected.insert(QStringLiteral("Bolt"), QStringLiteral("b.dds"));
    EXPECT_EQ(editor.logos(), expected);

    const QString saved = path("Logos.xml");
    ASSERT_TRUE(editor.saveLogos(saved));
    PlayerLogoEditor reopened(pages, nullptr);
    ASSERT_TRUE(reopened.openLogos(saved));
    EXPECT_EQ(reopened.logos(), expected);
    GameLists game;
    game.put(QStringLiteral("General/PlayerLogos.xml"), saved);
    loadPlayerLogos(game.context, game.lists);
    std::map<std::string, std::string> want;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) want[it.key().toStdString()] = it.value().toStdString();
    EXPECT_EQ(game.lists.playerLogos, want);

    writeFile(path("hostile.xml"), "<LogoFiles><Logo Name=\"Out\">../../etc/logo.png</Logo></LogoFiles>");
    writeFile(saved + ".before", fileBytes(saved));
    ASSERT_TRUE(reopened.openLogos(path("hostile.xml")));
    dialogs.messages.clear();
    EXPECT_FALSE(reopened.saveLogos(saved));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("must be a plain file name")));
    EXPECT_EQ(fileBytes(saved), fileBytes(saved + ".before"));

    dialogs.messages.clear();
    click(&reopened, "button_DDSImageConverter");
    // No converter lies beside the test program: the path is named, and nothing more is told.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Sorry!: ") + textureConverterPath());
    // Cancelled dialogs: the folder dialog lists the working folder (a folder named like a
    // picture too) and empties the label; the save tries the empty name and tells it.
    writeFile(path("work/w.dds"), "x");
    ASSERT_TRUE(QDir().mkpath(path("work/pics.dds")));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("work")));
    dialogs.messages.clear();
    dialogs.answers = QStringList{QString(), QString()};
    click(&editor, "button_selectLogoFolder");
    click(&editor, "button_saveLogoFile");
    QDir::setCurrent(before);
    auto* selector = child<QComboBox>(&editor, "comboBox_logoFileSelector");
    ASSERT_EQ(selector->count(), 2);
    EXPECT_EQ(selector->itemText(0), QStringLiteral("pics.dds"));
    EXPECT_EQ(selector->itemText(1), QStringLiteral("w.dds"));
    EXPECT_EQ(child<QLabel>(&editor, "label_logoFolder")->text(), QString());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Error: Can not write to \n")));
}

// Entries of an opened list that share a key are told, by line and key, before anything is
// saved: the list keeps the later one, as before, and the author knows what the save drops.
TEST_F(TextLists, OpeningAListTellsWhichEntriesShareAKey) {
    writeFile(path("logos.xml"), "<LogoFiles>\n<Logo>a.dds</Logo>\n<Logo Name=\"Kept\">k.dds</Logo>\n"
                                 "<Logo>b.dds</Logo>\n</LogoFiles>");
    PlayerLogoEditor logos(pages, nullptr);
    dialogs.messages.clear();
    ASSERT_TRUE(logos.openLogos(path("logos.xml")));
    EXPECT_EQ(logos.logos().size(), 2);
    EXPECT_EQ(logos.logos().value(QString()), "b.dds");
    EXPECT_EQ(dialogs.messages,
              QStringList{"Entries Merged: The list keeps one entry per key, so saving it changes the file:\n\n"
                          "Line 4: the logo \"\" is listed again; the entry of line 2 is dropped and this one kept."});

    writeFile(path("music.xml"), "<MusicFiles>\n<Music Name=\"Theme\" Use=\"2\">a.ogg</Music>\n"
                                 "<Music Name=\"Theme\" Use=\"0\">b.ogg</Music>\n"
                                 "<Music Name=\"Theme\" Use=\"2\">c.ogg</Music>\n</MusicFiles>");
    MusicEditor music(pages, nullptr);
    dialogs.messages.clear();
    ASSERT_TRUE(music.openMusic(path("music.xml")));
    EXPECT_EQ(music.music().size(), 2);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].endsWith(
        "Line 4: the song \"Theme-Intro\" is listed again; the entry of line 2 is dropped and this one kept."))
        << dialogs.messages[0].toStdString();

    // Many merges: the box names the first eight (cut where the screen is too small for all of
    // them whole) and counts the rest.
    std::string many = "<LogoFiles>";
    for (int i = 0; i < 10; ++i) many += "\n<Logo>" + std::to_string(i) + ".dds</Logo>";
    writeFile(path("many.xml"), QByteArray::fromStdString(many + "\n</LogoFiles>"));
    dialogs.messages.clear();
    ASSERT_TRUE(logos.openLogos(path("many.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].count("\nLine "), 8);
    EXPECT_TRUE(dialogs.messages[0].contains("\nLine 9: the logo \"\" ")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith("\n... and 1 more.")) << dialogs.messages[0].toStdString();

    // Twenty logos sharing a name of ten thousand characters, with line breaks in it: each
    // is one entry of the box, cut with an ellipsis, and the box fits the screen.
    std::string name;
    for (int i = 1; i <= 2000; ++i) name += i % 200 == 0 ? "Wide&#10;" : "Wide ";
    std::string long20 = "<LogoFiles>";
    for (int i = 0; i < 20; ++i) long20 += "\n<Logo Name=\"" + name + "\">" + std::to_string(i) + ".dds</Logo>";
    writeFile(path("long.xml"), QByteArray::fromStdString(long20 + "\n</LogoFiles>"));
    dialogs.messages.clear();
    ASSERT_TRUE(logos.openLogos(path("long.xml")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString text = dialogs.messages[0].mid(QStringLiteral("Entries Merged: ").size());
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 11);  // the heading, a blank line, eight entries and the count
    for (int i = 2; i < 10; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("Line %1: the logo \"Wide").arg(i + 1))) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(QChar(0x2026))) << lines[i].toStdString();
    }
    EXPECT_EQ(lines[10], "... and 11 more.");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Entries Merged"), text, QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), std::min(screen.height(), 768));
    EXPECT_LE(box.frameGeometry().width(), std::min(screen.width(), 1024));

    dialogs.messages.clear();
    ASSERT_TRUE(logos.openLogos(kMedia + "/PlayerLogos/PlayerLogos.xml"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A music list built from a folder: one intro, one design studio and one game-over track
// at most, each under a plain file name; saved, reopened the same and read by the game.
// The shipped list opens whole first.
TEST_F(TextLists, MusicEditorSavesWhatTheGamesMusicReaderLoads) {
    {
        MusicEditor ours(pages, nullptr);
        QFile shipped(kMedia + "/Scripts/Music.xml");
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        ASSERT_TRUE(ours.openMusic(shipped.fileName()));
        EXPECT_EQ(ours.music().size(), shipped.readAll().count("<Music "));
    }
    MusicEditor editor(pages, nullptr);
    writeFile(path("Empty.xml"), "<MusicFiles>\n</MusicFiles>\n");
    ASSERT_TRUE(editor.openMusic(path("Empty.xml")));
    EXPECT_TRUE(editor.music().isEmpty());
    for (const char* f : {"music/b.ogg", "music/A.OGG", "music/c.mp3"}) writeFile(path(f), "x");
    editor.listFolder(path("music"));
    auto* files = child<QComboBox>(&editor, "comboBox_songFile");
    ASSERT_EQ(files->count(), 2);
    auto add = [&](const char* artist, const char* song, int file, int use, int from, int to) {
        child<QLineEdit>(&editor, "lineEdit_artist")->setText(QLatin1String(artist));
        child<QLineEdit>(&editor, "lineEdit_songName")->setText(QLatin1String(song));
        files->setCurrentIndex(file);
        child<QComboBox>(&editor, "comboBox_playLocation")->setCurrentIndex(use);
        child<QSpinBox>(&editor, "spinBox_startYear")->setValue(from);
        child<QSpinBox>(&editor, "spinBox_endYear")->setValue(to);
        click(&editor, "button_add");
    };
    add("Band", "Opening", 0, 2, 1900, 3000);
    add("Band", "Opening", 1, 0, 1950, 1940);
    add("Quartet", "Lounge", 1, 1, 1900, 3000);
    add("Band", "Welcome", 1, 2, 1900, 3000);
    ASSERT_EQ(editor.music().size(), 4);
    const QString saved = path("Music.xml");
    writeFile(saved, "old");
    EXPECT_FALSE(editor.saveMusic(saved));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Error: Only one intro song is allowed in the game. You can only have the "
                                         "duplicate play location for \"All.\" ")});
    EXPECT_EQ(fileBytes(saved), QByteArray("old"));
    child<QLineEdit>(&editor, "lineEdit_songName")->setText(QStringLiteral("Welcome"));
    click(&editor, "button_remove");
    ASSERT_EQ(editor.music().size(), 3);

    // Sorting by a header orders the rows only; a row click finds its song by name and place.
    emit child<QTableWidget>(&editor, "table_music")->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(child<QTableWidget>(&editor, "table_music")->item(0, 4)->text(), QStringLiteral("1900"));
    clickCell(&editor, "table_music", 2, 0);
    EXPECT_EQ(child<QLineEdit>(&editor, "lineEdit_songName")->text(), QStringLiteral("Opening"));
    EXPECT_EQ(child<QComboBox>(&editor, "comboBox_playLocation")->currentIndex(), 0);
    EXPECT_EQ(files->currentText(), QStringLiteral("b.ogg"));

    dialogs.messages.clear();
    ASSERT_TRUE(editor.saveMusic(saved));
    MusicEditor reopened(pages, nullptr);
    ASSERT_TRUE(reopened.openMusic(saved));
    ASSERT_EQ(reopened.music().keys(), editor.music().keys());
    for (const QString& key : editor.music().keys()) {
        const MusicListEntry &a = reopened.music()[key], &b = editor.music()[key];
        EXPECT_EQ(std::tie(a.artist, a.name, a.file, a.use, a.startYear, a.endYear),
                  std::tie(b.artist, b.name, b.file, b.use, b.startYear, b.endYear));
    }
    GameLists game;
    game.put(QStringLiteral("General/Music.xml"), saved);
    std::map<int, MusicTrack> tracks;
    std::map<std::string, MusicTrack> specials;
    ASSERT_TRUE(readMusicList(game.source, "Music.xml", tracks, specials));
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(std::tie(tracks[0].name, tracks[0].file, tracks[0].startYear, tracks[0].endYear),
              std::make_tuple(std::string("Opening"), std::string("b.ogg"), 1950, 1940));
    ASSERT_EQ(specials.size(), 2u);
    EXPECT_EQ(specials["Intro"].file, "A.OGG");
    EXPECT_EQ(specials["LoungeLoop"].artist, "Quartet");

    // A track saves as it stands and reads back so. The game finds a track only by a plain
    // name among its own folders, so a path or a name no folder listing gives plays as silence,
    // as a song without a track (added before any folder was chosen) does.
    writeFile(QDir(game.folder.path()).filePath("x.ogg"), "x");
    EXPECT_FALSE(game.source.exists("../x.ogg", "General"));
    for (const char* track : {"sub/x.ogg", "../x.ogg", "a?b.ogg", " x.ogg"}) {
        writeFile(path("odd.xml"),
                  QStringLiteral("<MusicFiles><Music Name=\"x\" Use=\"0\">%1</Music></MusicFiles>").arg(track).toUtf8());
        ASSERT_TRUE(reopened.openMusic(path("odd.xml")));
        dialogs.messages.clear();
        EXPECT_TRUE(reopened.saveMusic(path("track.xml"))) << track;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << track;
        MusicEditor back(pages, nullptr);
        ASSERT_TRUE(back.openMusic(path("track.xml")));
        ASSERT_EQ(back.music().size(), 1);
        EXPECT_EQ(back.music().first().file, QString::fromUtf8(track));
    }
    ASSERT_TRUE(editor.openMusic(saved));
    EXPECT_EQ(editor.music().size(), 3);
    {
        MusicEditor fresh(pages, nullptr);
        child<QLineEdit>(&fresh, "lineEdit_songName")->setText(QStringLiteral("Silent"));
        click(&fresh, "button_add");
        ASSERT_EQ(fresh.music().size(), 1);
        EXPECT_EQ(fresh.music().first().file, QString());
        dialogs.messages.clear();
        const QString silent = path("Silent.xml");
        EXPECT_TRUE(fresh.saveMusic(silent));
        EXPECT_TRUE(dialogs.messages.isEmpty());
        MusicEditor back(pages, nullptr);
        ASSERT_TRUE(back.openMusic(silent));
        ASSERT_EQ(back.music().size(), 1);
        EXPECT_EQ(back.music().first().file, QString());
    }

    // Cancelled dialogs: the folder dialog lists the working folder's songs and empties the
    // label; the save tries the empty name and tells it.
    writeFile(path("songs/s.ogg"), "x");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("songs")));
    dialogs.messages.clear();
    dialogs.answers = QStringList{QString(), QString()};
    click(&editor, "button_selectMusicFolder");
    click(&editor, "button_saveList");
    QDir::setCurrent(before);
    EXPECT_EQ(files->count(), 1);
    EXPECT_EQ(files->itemText(0), QStringLiteral("s.ogg"));
    EXPECT_EQ(child<QLabel>(&editor, "label_selectedMusicFolder")->text(), QString());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Error: Can not write to \n")));
}

// A row click shows what the boxes can not hold: years outside 1800..9999 widen their box,
// so removing and adding the song again keeps its years; a "Use" the selector does not
// offer still names the song's key, so Remove takes it.
TEST_F(TextLists, MusicRowClickKeepsWhatTheInputsCanNotShow) {
    writeFile(path("music/a.ogg"), "x");
    writeFile(path("music/b.ogg"), "x");
    writeFile(path("Odd.xml"), "<MusicFiles><Music Artist=\"A\" Name=\"Old\" StartYear=\"0\" EndYear=\"12000\" Use=\"0\">"
                               "a.ogg</Music><Music Artist=\"B\" Name=\"Odd\" StartYear=\"1900\" EndYear=\"3000\" "
                               "Use=\"7\">b.ogg</Music></MusicFiles>");
    MusicEditor editor(pages, nullptr);
    editor.listFolder(path("music"));
    ASSERT_TRUE(editor.openMusic(path("Odd.xml")));
    // Key order: "Odd-Game Over" before "Old-All States".
    ASSERT_EQ(editor.music().keys(), (QStringList{QStringLiteral("Odd-Game Over"), QStringLiteral("Old-All States")}));

    clickCell(&editor, "table_music", 1, 0);
    EXPECT_EQ(child<QSpinBox>(&editor, "spinBox_startYear")->value(), 0);
    EXPECT_EQ(child<QSpinBox>(&editor, "spinBox_endYear")->value(), 12000);
    click(&editor, "button_remove");
    ASSERT_FALSE(editor.music().contains(QStringLiteral("Old-All States")));
    click(&editor, "button_add");
    const MusicListEntry back = editor.music().value(QStringLiteral("Old-All States"));
    EXPECT_EQ(std::make_tuple(back.startYear, back.endYear, back.use, back.file, back.artist),
              std::make_tuple(0, 12000, 0, QStringLiteral("a.ogg"), QStringLiteral("A")));

    clickCell(&editor, "table_music", 0, 0);
    EXPECT_EQ(child<QLineEdit>(&editor, "lineEdit_songName")->text(), QStringLiteral("Odd"));
    EXPECT_EQ(child<QComboBox>(&editor, "comboBox_playLocation")->currentIndex(), -1);
    click(&editor, "button_remove");
    EXPECT_EQ(editor.music().keys(), QStringList{QStringLiteral("Old-All States")});
}

// Every page sits in the main window in place of its placeholder; screenshots of each.
TEST_F(TextLists, MainWindowShowsTheTextAndMediaPages) {
    MainWindow window;
    window.resize(1280, 720);
    window.show();
    auto* reviews = window.findChild<ReviewsEditor*>();
    ASSERT_TRUE(reviews);
    ASSERT_TRUE(reviews->openReviews(kMedia + "/Scripts/Reviews.xml"));
    reviews->loadLocalization(kMedia + "/Text/Reviews_English.xml");
    child<QTabWidget>(reviews, "tabWidget")->setCurrentIndex(1);
    auto* names = window.findChild<NameListEditor*>();
    ASSERT_TRUE(names && names->openNameList(kMedia + "/Scripts/NounList.txt"));
    auto* news = window.findChild<NewspaperArticleEditor*>();
    ASSERT_TRUE(news && news->openArticles(kMedia + "/Text/NewspaperArticles_English.xml"));
    auto* tips = window.findChild<DYKEditor*>();
    ASSERT_TRUE(tips && tips->openTips(kMedia + "/Text/dyk_English.xml"));
    auto* logos = window.findChild<PlayerLogoEditor*>();
    ASSERT_TRUE(logos && logos->openLogos(kMedia + "/PlayerLogos/PlayerLogos.xml"));
    logos->listFolder(kMedia + "/PlayerLogos");
    auto* music = window.findChild<MusicEditor*>();
    ASSERT_TRUE(music);
    for (const char* f : {"music/Overture.ogg", "music/Showroom.ogg"}) writeFile(path(f), "x");
    music->listFolder(path("music"));
    child<QLineEdit>(music, "lineEdit_artist")->setText(QStringLiteral("House Band"));
    child<QLineEdit>(music, "lineEdit_songName")->setText(QStringLiteral("Overture"));
    child<QComboBox>(music, "comboBox_playLocation")->setCurrentIndex(2);
    click(music, "button_add");

    const struct {
        const char* button;
        QWidget* editor;
        const char* shot;
    } pagesShown[] = {{"Button_MagazineEditor", reviews, "reviews"},   {"button_NameListEditor", names, "names"},
                      {"Button_NewsPaperEditor", news, "newspaper"},   {"Button_DYKEditor", tips, "tips"},
                      {"Button_LogoEditor", logos, "logos"},           {"Button_MusicEditor", music, "music"}};
    for (const auto& p : pagesShown) {
        click(&window, p.button);
        EXPECT_EQ(window.topPage(), p.editor->parentWidget()) << p.button;
        QApplication::processEvents();  // lets the layouts take up the texts set above
        window.grab().save(QStringLiteral("modforge_%1.png").arg(QLatin1String(p.shot)));
    }
    click(music, "button_ReturnToMain");
    EXPECT_EQ(window.topPage(), logos->parentWidget());
}
