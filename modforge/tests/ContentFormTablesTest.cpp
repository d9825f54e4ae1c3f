// The racing series, contract, review and text and media list pages held to their widget
// tables: object names, kinds and captions (each looked up under its page's translation
// context), the cells of the page's grid, the rows of its forms, the boxes' ranges, the
// selectors' items, and the slots bound by name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QSpacerItem>
#include <QTextEdit>
#include <QTranslator>

#include <memory>
#include <set>
#include <vector>

#include "ModForgeTestKit.h"
#include "ui/ContractInformationEditor.h"
#include "ui/MediaListEditors.h"
#include "ui/ModEditor.h"
#include "ui/PreMadeVehicleEditor.h"
#include "ui/RacingSeriesEditor.h"
#include "ui/ReviewsEditor.h"
#include "ui/ScenarioEditor.h"
#include "ui/SteamWorksUploader.h"
#include "ui/TextListEditors.h"

namespace {

// Marks every caption with its context, so the test sees which texts were translated and where.
class ContextMark : public QTranslator {
public:
    // The answer is the context, a bar and the source text: "Add Song" looked up under
    // "MusicEditor" comes back as "MusicEditor|Add Song". A caption set without a translation call
    // has no such prefix, and one looked up under another class's context has the wrong one, so
    // both fail the comparisons below. Disambiguation and plural count are ignored. Both texts go
    // into one arg() call, which fills the two places in a single pass, so a source text that
    // itself holds a percent sign and a digit stays as it is.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        return QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // A QTranslator that has loaded no file reports itself empty, and installTranslator then
    // returns false and announces no language change. This one has no file but does have answers,
    // so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
};

// A page built while every caption is marked with its context.
template <class Page>
struct Marked {
    // Declared before the page so that it outlives it: members are destroyed in reverse order of
    // declaration.
    ContextMark mark;
    std::unique_ptr<Page> page;
    // The translator is in place just while the page's constructor runs. Captions set there keep
    // their mark for the rest of the test, while text that a slot translates later is left
    // unmarked, and so are pages built elsewhere in the same test program.
    Marked() {
        // This has to come first: a QWidget can not be built without a QApplication, and a
        // translator is installed on the application object.
        walk::ensureApplication();
        QCoreApplication::installTranslator(&mark);
        // A default EditorPages is enough here, since the tests look at the page's own widgets.
        // The ModEditor test builds a second page with a filled one where it clicks the ways to
        // other editors.
        page = std::make_unique<Page>(EditorPages{}, nullptr);
        QCoreApplication::removeTranslator(&mark);
    }
};

// QAbstractButton covers push buttons, tool buttons, check boxes and radio buttons, so two casts
// are enough for the widgets whose captions are compared. The fallback is a text of its own and
// not an empty string, so that a widget without a caption can not pass for a label that is blank.
// It also appears in expected lists, where it stands for an unnamed widget of another kind, such
// as a group box.
QString caption(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return QStringLiteral("<no caption>");
}

// One widget of a table: its object name, kind and caption (none: no caption to compare).
struct Named {
    const char* object;
    // A class name as QObject::inherits takes it. Subclasses pass too, so a row that says "QFrame"
    // would also accept a QLabel, which derives from it.
    const char* kind;
    const char* caption;
};

// Looks each row up by object name in the whole tree below page, not just among its direct
// children, so it can be given a page or one tab of it. A row with a caption expects the marked
// form: "Name:" under the context "PreMadeVehicleEditor" must read "PreMadeVehicleEditor|Name:".
void expectWidgets(QWidget* page, const char* context, std::initializer_list<Named> rows) {
    for (const Named& r : rows) {
        // Adds the object name to failures reported in this pass, since they would otherwise all
        // point at the same line of this helper.
        SCOPED_TRACE(r.object);
        auto* w = page->findChild<QWidget*>(QLatin1String(r.object));
        // A missing widget ends this helper, because the lines below use the pointer. It does not
        // end the test that called it, and the rows after the missing one are then not looked at.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(r.kind)) << w->metaObject()->className();
        // A null caption means there is nothing to compare, as for tables and number boxes. An
        // empty string would be different: it would expect the context, a bar and no text.
        if (r.caption) {
            EXPECT_EQ(caption(w), QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(r.caption)));
        }
    }
}

// The cell of the page's own grid that holds the widget, directly or inside a layout.
struct Cell {
    const char* object;
    // Spans count as in QGridLayout, where 1 is an item that takes up a single row or column.
    int row, column, rowSpan, columnSpan;
};

// Searches an item and the layouts nested in it, but not the layout inside a child widget. A
// button in a row layout is thus found through that row, while a widget on a tab page is not found
// through the tab widget. Spacers have neither widget nor layout and give false.
bool holds(QLayoutItem* item, QWidget* w) {
    if (item->widget() == w) return true;
    if (QLayout* inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (holds(inner->itemAt(i), w)) return true;
    return false;
}

// Compares the place of the top-level grid item that contains the widget, not the widget's place
// inside a nested layout. Two buttons of one button row therefore have the same expected cell, and
// listing both shows that they share that row.
void expectCells(QWidget* page, std::initializer_list<Cell> cells) {
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    ASSERT_NE(grid, nullptr);
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.object);
        QWidget* w = page->findChild<QWidget*>(QLatin1String(c.object));
        ASSERT_NE(w, nullptr);
        // An index into the grid's items, which is what getItemPosition takes. It stays at -1 when
        // no item contains the widget, and getItemPosition must not be called with that.
        int found = -1;
        for (int i = 0; i < grid->count(); ++i)
            if (holds(grid->itemAt(i), w)) found = i;
        ASSERT_GE(found, 0);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(found, &row, &column, &rowSpan, &columnSpan);
        // The four numbers are compared as one tuple, so a widget in the wrong place gives a
        // single failure that shows the whole position.
        EXPECT_EQ(std::make_tuple(row, column, rowSpan, columnSpan),
                  std::make_tuple(c.row, c.column, c.rowSpan, c.columnSpan));
    }
}

// What a layout holds, in order: named widgets by name, unnamed labels by their caption,
// stretches as "~".
QStringList contents(QLayoutItem* item) {
    // A named widget stands for all it contains, so a frame or tab widget adds one entry and its
    // inner widgets are not listed. An unnamed one can be told just by its caption, which here
    // includes the context mark, as in "RacingSeriesEditor|Type:".
    if (QWidget* w = item->widget()) {
        if (!w->objectName().isEmpty()) return {w->objectName()};
        return {caption(w)};
    }
    // Nested layouts are flattened, so the result shows the order of the widgets but not how they
    // are grouped. For a grid, itemAt counts in the order in which items were added, not by row
    // and column.
    if (QLayout* l = item->layout()) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << contents(l->itemAt(i));
        return out;
    }
    return {QStringLiteral("~")};
}

// One row of a form layout: its label's caption ("" for none) and what its field holds.
struct FormRow {
    const char* label;
    QStringList field;
};

// Walks the expected rows beside the form's rows. A wrong number of rows is reported without
// stopping, so the rows that do exist are still compared, and itemAt gives null for a row past the
// end.
void expectForm(QFormLayout* form, const char* context, std::initializer_list<FormRow> rows) {
    // A form that the caller could not find arrives here as null. This is where that is reported,
    // so callers can pass the result of a cast or of tabForm without a test of their own.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->rowCount(), int(rows.size()));
    int row = 0;
    for (const FormRow& r : rows) {
        SCOPED_TRACE(row);
        QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
        // A row with nothing under the field role is asked for its spanning item, so that a widget
        // across the full width is compared through the same list as an ordinary field.
        if (!field) field = form->itemAt(row, QFormLayout::SpanningRole);
        // The first character decides: an empty label expects no text and no context mark. A
        // spacer in the label place has no widget and so passes as an empty label, which is why a
        // test that cares about such a spacer looks at it separately.
        const QString marked = *r.label ? QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(r.label))
                                        : QString();
        EXPECT_EQ(label && label->widget() ? caption(label->widget()) : QString(), marked);
        // Entries of two kinds are mixed in one list. One that starts with a double quote is the
        // caption of an unnamed label, so the quote is dropped and the context put before it:
        // "\"Type:" becomes "RacingSeriesEditor|Type:". Others are object names and are compared
        // as they are. Putting the mark on an object name, or leaving the quote off a caption,
        // would make the row fail.
        QStringList expected;
        for (const QString& f : r.field)
            expected << (f.startsWith(QLatin1Char('"')) ? QStringLiteral("%1|%2").arg(QLatin1String(context), f.mid(1))
                                                        : f);
        // A row without a field compares as an empty list, so {"", {}} expects a row with neither
        // label text nor field.
        EXPECT_EQ(field ? contents(field) : QStringList(), expected);
        ++row;
    }
}

// A number box: its range, its value when the page is built and, for reals, its decimals.
struct Box {
    const char* object;
    // Held as doubles for both kinds of box. The limits used for whole-number boxes are small
    // enough to be exact in a double, so turning them back into int loses nothing.
    double minimum, maximum, value;
    int decimals;  // -1: a whole-number box
};

void expectBoxes(QWidget* page, std::initializer_list<Box> boxes) {
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.object);
        // The sign of decimals picks the class to look for as well as the values to compare.
        // QSpinBox and QDoubleSpinBox do not derive from each other, so a box of the wrong kind is
        // reported as not found.
        if (b.decimals < 0) {
            auto* s = page->findChild<QSpinBox*>(QLatin1String(b.object));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(std::make_tuple(s->minimum(), s->maximum(), s->value()),
                      std::make_tuple(int(b.minimum), int(b.maximum), int(b.value)));
        } else {
            auto* s = page->findChild<QDoubleSpinBox*>(QLatin1String(b.object));
            ASSERT_NE(s, nullptr);
            // The reals are compared for exact equality, not within a tolerance. That works
            // because each expected literal, such as 0.001 or 99.99, has to be the very double the
            // box holds at its number of decimals.
            EXPECT_EQ(std::make_tuple(s->minimum(), s->maximum(), s->value(), s->decimals()),
                      std::make_tuple(b.minimum, b.maximum, b.value, b.decimals));
        }
    }
}

// A selector: whether it takes typing, and its items' texts (under the page's context).
struct Selector {
    const char* object;
    bool editable;
    QStringList items;
};

// Items are compared in order and in number, so an empty list expects a selector that has nothing
// in it when the page is built. The expected texts are marked like captions: an item added without
// translation fails even if its words are right.
void expectSelectors(QWidget* page, const char* context, std::initializer_list<Selector> selectors) {
    for (const Selector& s : selectors) {
        SCOPED_TRACE(s.object);
        auto* c = page->findChild<QComboBox*>(QLatin1String(s.object));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->isEditable(), s.editable);
        QStringList items, expected;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        for (const QString& i : s.items) expected << QStringLiteral("%1|%2").arg(QLatin1String(context), i);
        EXPECT_EQ(items, expected);
    }
}

// Every column of the table needs a header item of its own, because the pointer is used as it
// comes. A table with a column count but no header labels does not meet this.
QStringList headers(QTableWidget* table) {
    QStringList out;
    for (int i = 0; i < table->columnCount(); ++i) out << table->horizontalHeaderItem(i)->text();
    return out;
}

// Gives a list of texts the form ContextMark gives them, so {"ID", "Name"} under
// "RacingSeriesEditor" becomes "RacingSeriesEditor|ID" and "RacingSeriesEditor|Name". Some tests
// pass a list of one and take its first element to mark a single text.
QStringList marked(const char* context, const QStringList& texts) {
    QStringList out;
    for (const QString& t : texts) out << QStringLiteral("%1|%2").arg(QLatin1String(context), t);
    return out;
}

// The slots a class declares itself.
std::set<QString> ownSlots(const QMetaObject& meta) {
    // Counting from methodOffset leaves out what QWidget and QObject declare. Signals and other
    // invokable methods are skipped by their type. A set keeps a name once, which matters for
    // overloads and for slots with default arguments, which the meta object lists more than once.
    // Declaration order is lost, so a test that needs it walks the methods itself.
    std::set<QString> names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot) names.insert(QString::fromLatin1(meta.method(i).name()));
    return names;
}

}  // namespace

// Builds the page once under the mark and then checks it from coarse to fine: its name, title and
// size, its widgets, the cells of its grid, the rows of its form, and last the ranges, items,
// headers and slots. Nothing is clicked, so what is compared is the state right after
// construction.
TEST(ContentFormTables, RacingSeriesPageFollowsItsTables) {
    Marked<RacingSeriesEditor> m;
    QWidget* page = m.page.get();
    const char* ctx = "RacingSeriesEditor";
    // The page's object name is the same text as its translation context, so one constant serves
    // for both here.
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "RacingSeriesEditor|Form");
    // The page is not shown, so this is the size set during construction and not one that a window
    // system chose.
    EXPECT_EQ(page->size(), QSize(1280, 720));
    expectWidgets(page, ctx,
                  {{"button_new", "QPushButton", "New Racing Series"},
                   {"button_open", "QPushButton", "Open Racing Series"},
                   {"button_save", "QPushButton", "Save Racing Series"},
                   {"button_OpenComponents", "QPushButton", "Open Components File"},
                   {"button_return", "QPushButton", "Return To Main/Previous Editor"},
                   {"table_series", "QTableWidget", nullptr},
                   {"spin_id", "QSpinBox", nullptr},
                   {"comboBox_seriesType", "QComboBox", nullptr},
                   {"lineEdit_name", "QLineEdit", nullptr},
                   {"spin_funding", "QDoubleSpinBox", nullptr},
                   {"spin_pop", "QDoubleSpinBox", nullptr},
                   {"checkBox_name_localize", "QCheckBox", "Name"},
                   {"checkBox_vehicleType_Localize", "QCheckBox", "Vehicle And Engine Limits"},
                   {"button_add", "QPushButton", "Add Racing Series"},
                   {"button_remove", "QPushButton", "Remove Racing Series"}});
    // The pointers are used without a test, so a button named here also needs its row in the table
    // above, where a missing one is reported by name.
    for (const char* b : {"button_new", "button_open", "button_save", "button_OpenComponents", "button_return",
                          "button_add", "button_remove"})
        EXPECT_EQ(page->findChild<QWidget*>(b)->minimumHeight(), 50) << b;
    // The buttons for a new series and for the components file stand at the two ends of one row
    // that covers columns 1 to 3, while the return button has column 4 to itself. spin_id and
    // button_remove are in the first and last row of the form, so finding both in cell 1, 3 places
    // the whole form there.
    expectCells(page, {{"button_new", 0, 1, 1, 3},
                       {"button_OpenComponents", 0, 1, 1, 3},
                       {"button_return", 0, 4, 1, 1},
                       {"table_series", 1, 1, 1, 1},
                       {"spin_id", 1, 3, 1, 1},
                       {"button_remove", 1, 3, 1, 1}});

    // Searched by type alone, so this relies on the form being the first QFormLayout below the
    // page.
    auto* form = page->findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    // One form row can hold several inputs, each after the first led by an unnamed label, and
    // these labels are the quoted entries. A caption has to match the page's source text letter
    // for letter, since the source text is also the key under which a translation is found;
    // correcting it in just one of the two places breaks this test.
    expectForm(form, ctx,
               {{"ID:", {"spin_id", "\"Type:", "comboBox_seriesType"}},
                {"Name:", {"lineEdit_name"}},
                {"Supply:", {"comboBox_supply", "\"Involvement:", "comboBox_manuInvolvement"}},
                {"CC Limit:", {"spinBox_ccLimit", "\"Vehicle Type Limit:", "comboBox_vehicleTypeLimit"}},
                {"Fuel Limt:",
                 {"comboBox_fuelTypeLimit", "\"Cylinder Limit:", "comboBox_cylinderLimit", "\"Induction Limit:",
                  "comboBox_inductionTypeLimit"}},
                {"Funding:",
                 {"spin_funding", "\"Popularity:", "spin_pop", "\"Tracks:", "spinBox_tracks", "\"Teams:",
                  "spinBox_teams"}},
                {"Nation:", {"comboBox_nation"}},
                {"Start Year:",
                 {"spinBox_startyear", "\"End Year:", "spinBox_endyear", "\"Start Month:", "spinBox_startmonth",
                  "\"End Month:", "spinBox_endmonth"}},
                {"Localize:", {"checkBox_name_localize", "checkBox_vehicleType_Localize"}},
                {"", {"button_add"}},
                {"", {"button_remove"}}});

    // The third number is the value at build time and not simply the minimum: spinBox_startyear
    // allows 1800 but starts at 1900, and the end boxes start at 3000 and at month 12. The funding
    // and popularity boxes do start at their minimum, 0.001, the smallest step that three decimals
    // can show.
    expectBoxes(page, {{"spin_id", 0, 99999, 0, -1},
                       {"spinBox_ccLimit", -1, 999999, -1, -1},
                       {"spin_funding", 0.001, 99.99, 0.001, 3},
                       {"spin_pop", 0.001, 99.99, 0.001, 3},
                       {"spinBox_tracks", 1, 99, 1, -1},
                       {"spinBox_teams", 1, 99, 1, -1},
                       {"spinBox_startyear", 1800, 9999, 1900, -1},
                       {"spinBox_endyear", 1800, 9999, 3000, -1},
                       {"spinBox_startmonth", 1, 12, 1, -1},
                       {"spinBox_endmonth", 1, 12, 12, -1}});
    // The selectors without typing carry fixed choices. Those that take typing hold at most one
    // item at this point, such as "No Limit" or "World Wide".
    expectSelectors(page, ctx,
                    {{"comboBox_seriesType", true, {}},
                     {"comboBox_supply", false, {"Vehicle", "Engine", "Funding"}},
                     {"comboBox_manuInvolvement", false, {"Single Team", "Multiple Teams", "Sponsored"}},
                     {"comboBox_vehicleTypeLimit", true, {"No Limit"}},
                     {"comboBox_fuelTypeLimit", true, {"No Limit"}},
                     {"comboBox_cylinderLimit", true, {"No Limit"}},
                     {"comboBox_inductionTypeLimit", true, {"No Limit"}},
                     {"comboBox_nation", true, {"World Wide"}}});

    auto* table = page->findChild<QTableWidget*>("table_series");
    EXPECT_EQ(headers(table), marked(ctx, {"ID", "Name", "Supply", "Funding", "Pop.", "Start Date", "End Date"}));
    EXPECT_TRUE(table->verticalHeader()->isHidden());
    EXPECT_FALSE(table->isSortingEnabled());
    // Names of the form on_object_signal are connected by QMetaObject::connectSlotsByName, which
    // matches them as text while the program runs. Renaming a widget or a slot alone would compile
    // and leave the button dead, so the names are pinned down here together with the object names
    // above. sectionDoubleClickedSlot does not have this form and depends on an explicit
    // connection. A new slot has to be added to the set, as the comparison is for equality.
    EXPECT_EQ(ownSlots(RacingSeriesEditor::staticMetaObject),
              (std::set<QString>{"on_button_new_clicked", "on_button_open_clicked", "on_button_save_clicked",
                                 "on_button_OpenComponents_clicked", "on_button_add_clicked",
                                 "on_button_remove_clicked", "on_table_series_cellClicked",
                                 "on_button_return_clicked", "sectionDoubleClickedSlot"}));
}

namespace {

// The label and box of one modifier, at the box's cell of its grid (the label stands left of it).
struct Modifier {
    const char* label;
    const char* box;
    // The column is that of the label; the box is expected one column to its right.
    int row, column;
};

// Checks the place of a label and its box as a pair, and then the settings that the modifier boxes
// have in common. These are fixed in the helper rather than given in the table, so a modifier with
// another range would need its own check.
void expectModifiers(QWidget* page, const char* context, std::initializer_list<Modifier> modifiers) {
    for (const Modifier& m : modifiers) {
        SCOPED_TRACE(m.box);
        auto* box = page->findChild<QDoubleSpinBox*>(QLatin1String(m.box));
        ASSERT_NE(box, nullptr);
        // The box's parent widget is the tab page, which can have several grids below it. indexOf
        // looks just at a grid's direct items, so it picks the grid the box was added to and not
        // one that contains it through another layout.
        QGridLayout* holder = nullptr;
        for (QGridLayout* g : box->parentWidget()->findChildren<QGridLayout*>())
            if (g->indexOf(box) >= 0) holder = g;
        ASSERT_NE(holder, nullptr);
        int row, column, rowSpan, columnSpan;
        holder->getItemPosition(holder->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        // With {"HP Mod:", "spinBox_v_hpmod", 0, 2} the box must be at row 0, column 3, and the
        // label is then read from row 0, column 2.
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(m.row, m.column + 1));
        QLayoutItem* label = holder->itemAtPosition(m.row, m.column);
        // Both parts are needed before the caption is read: the cell may be empty, or it may hold
        // a layout or spacer, which has no widget.
        ASSERT_TRUE(label && label->widget());
        EXPECT_EQ(caption(label->widget()), QStringLiteral("%1|%2").arg(QLatin1String(context), QLatin1String(m.label)));
        // Range -99 to 99.99, two decimals, a step of 1 and a starting value of 1. Minimum and
        // maximum are not mirror images of each other, so neither can be worked out from the
        // other.
        EXPECT_EQ(std::make_tuple(box->minimum(), box->maximum(), box->decimals(), box->singleStep(), box->value()),
                  std::make_tuple(-99.0, 99.99, 2, 1.0, 1.0));
    }
}

// The form of a contract tab: the form layout inside the tab page.
QFormLayout* tabForm(QWidget* page, const char* tab) {
    // Gives null both when the tab is missing and when it has no form. expectForm turns that into
    // a failure, but the calls that read a policy or a margin straight from the result need the
    // form to exist.
    QWidget* t = page->findChild<QWidget*>(QLatin1String(tab));
    return t ? t->findChild<QFormLayout*>() : nullptr;
}

}  // namespace

// The largest page of these tests: a settings tab and four contract tabs for vehicles, engines,
// chassis and gearboxes. The tabs resemble each other but are not copies, so each has its own
// table of rows. What they do share, such as the year boxes and the contract list at the side, is
// checked in loops over the letters v, e, c and g or over the tab names.
TEST(ContentFormTables, ContractInformationPageFollowsItsTables) {
    Marked<ContractInformationEditor> m;
    QWidget* page = m.page.get();
    const char* ctx = "ContractInformationEditor";
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "ContractInformationEditor|Form");
    EXPECT_EQ(page->size(), QSize(1280, 765));
    // Named labels inside the forms show up there by object name alone, so their captions have to
    // be checked here: label_5 is the "Start:" between other fields in the vehicle tab's year row.
    // Labels of the same words on different tabs are separate widgets with separate names.
    expectWidgets(page, ctx,
                  {{"button_NewContractsFile", "QPushButton", "New Contracts File"},
                   {"button_SaveContractsFile", "QPushButton", "Save Contracts File"},
                   {"button_OpenContracts", "QPushButton", "Open Contracts File"},
                   {"button_ReturnToMainMenu", "QPushButton", "Return To Main Menu"},
                   {"line", "QFrame", nullptr},
                   {"label", "QLabel", "Editors"},
                   {"line_2", "QFrame", nullptr},
                   {"button_ComponentsEditor", "QPushButton", "Components Editor"},
                   {"tab_ComponentsEditor", "QTabWidget", nullptr},
                   {"label_2", "QLabel", "Components File:"},
                   {"label_selectedComponentsFile", "QLabel", "No File Selected"},
                   {"button_SelectComponentsFile", "QToolButton", "..."},
                   {"label_15", "QLabel", "Localization File:"},
                   {"label_selectedLocalizedFile", "QLabel", "No File Selected"},
                   {"button_SelectLocalizeFile", "QToolButton", "..."},
                   {"label_3", "QLabel", "Contract For:"},
                   {"checkBox_v_LocalizeName", "QCheckBox", "Localized"},
                   {"label_7", "QLabel", "Contract Type:"},
                   {"checkBox_v_Military", "QCheckBox", "Military"},
                   {"label_4", "QLabel", "Year:"},
                   {"label_5", "QLabel", "Start:"},
                   {"label_6", "QLabel", "End:"},
                   {"label_8", "QLabel", "Modifers:"},
                   {"label_20", "QLabel", "Fuel Limits:"},
                   {"button_v_addFuelLimit", "QPushButton", "Add"},
                   {"button_v_removeFuelLimit", "QPushButton", "Remove"},
                   {"checkBox_v_fuelLimitLocalization", "QCheckBox", "Localize"},
                   {"label_21", "QLabel", "Type Limits:"},
                   {"button_v_addContract", "QPushButton", "Add"},
                   {"button_v_editContract", "QPushButton", "Edit"},
                   {"pushButton_v_removeContract", "QPushButton", "Remove"},
                   {"label_40", "QLabel", "Contract For:"},
                   {"label_44", "QLabel", "Contract Type:"},
                   {"comboBox_e_contractType", "QComboBox", nullptr},
                   {"label_41", "QLabel", "Year:"},
                   {"label_42", "QLabel", "Start:"},
                   {"label_43", "QLabel", "End:"},
                   {"label_45", "QLabel", "Modifers:"},
                   {"label_56", "QLabel", "Fuel Limits:"},
                   {"label_52", "QLabel", "Layout Limits:"},
                   {"label_57", "QLabel", "Cylinder Limits:"},
                   {"pushButton_e_contractAdd", "QPushButton", "Add"},
                   {"pushButton_e_contractEdit", "QPushButton", "Edit"},
                   {"pushButton_e_contractRemove", "QPushButton", "Remove"},
                   {"label_58", "QLabel", "Contract For:"},
                   {"label_62", "QLabel", "Contract Type:"},
                   {"label_59", "QLabel", "Year:"},
                   {"label_60", "QLabel", "Start:"},
                   {"label_61", "QLabel", "End:"},
                   {"label_63", "QLabel", "Modifers:"},
                   {"pushButton_c_contractsAdd", "QPushButton", "Add"},
                   {"pushButton_c_contractsEdit", "QPushButton", "Edit"},
                   {"pushButton_c_contractsRemove", "QPushButton", "Remove"},
                   {"label_94", "QLabel", "Contract For:"},
                   {"label_98", "QLabel", "Contract Type:"},
                   {"label_95", "QLabel", "Year:"},
                   {"label_96", "QLabel", "Start:"},
                   {"label_97", "QLabel", "End:"},
                   {"label_99", "QLabel", "Modifers:"},
                   {"label_110", "QLabel", "Gear Limits:"},
                   {"label_111", "QLabel", "Type Limits:"},
                   {"button_g_contractsAdd", "QPushButton", "Add"},
                   {"button_g_contractsEdit", "QPushButton", "Edit"},
                   {"button_g_contractsRemove", "QPushButton", "Remove"}});
    for (const char* b : {"button_NewContractsFile", "button_SaveContractsFile", "button_OpenContracts",
                          "button_ReturnToMainMenu", "button_ComponentsEditor"})
        EXPECT_EQ(page->findChild<QWidget*>(b)->minimumHeight(), 50) << b;
    auto* editors = page->findChild<QLabel*>("label");
    // The alignment is turned into an int because it is a flag type, and the tuple needs plain
    // values to compare. Equality means centred both ways, with no further flag set.
    EXPECT_EQ(std::make_tuple(editors->font().pointSize(), editors->font().bold(), int(editors->alignment())),
              std::make_tuple(12, true, int(Qt::AlignCenter)));
    // The file buttons form a row above the tabs. The side column spans both grid rows, so the
    // button at its top and the one further down report the same cell with a row span of 2.
    expectCells(page, {{"button_NewContractsFile", 0, 0, 1, 1},
                       {"button_OpenContracts", 0, 0, 1, 1},
                       {"tab_ComponentsEditor", 1, 0, 1, 1},
                       {"button_ReturnToMainMenu", 0, 1, 2, 1},
                       {"button_ComponentsEditor", 0, 1, 2, 1}});
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    QLayoutItem* side = grid->itemAtPosition(0, 1);
    // The side column is compared whole, with separators and closing stretch, so a button added to
    // it has to be entered here in its place.
    EXPECT_EQ(contents(side), (QStringList{"button_ReturnToMainMenu", "line", "label", "line_2",
                                           "button_ComponentsEditor", "~"}));
    // The two margins differ on purpose in this table: the side column keeps a border of 10, while
    // the button row has none at its top.
    EXPECT_EQ(side->layout()->contentsMargins().left(), 10);
    EXPECT_EQ(grid->itemAtPosition(0, 0)->layout()->contentsMargins().top(), 0);

    auto* tabs = page->findChild<QTabWidget*>("tab_ComponentsEditor");
    // Object name and title are joined into one string per tab, so that order, name and title are
    // compared together. The numbers in the names do not follow the order: the engine tab is tab_3
    // and comes before the chassis tab, tab_2.
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i) pages << tabs->widget(i)->objectName() + ' ' + tabs->tabText(i);
    EXPECT_EQ(pages, (QStringList{"tab_Settings ContractInformationEditor|Settings",
                                  "tab ContractInformationEditor|Vehicle Contracts",
                                  "tab_3 ContractInformationEditor|Engine Contracts",
                                  "tab_2 ContractInformationEditor|Chassis Contracts",
                                  "tab_4 ContractInformationEditor|Gearbox Contracts"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Settings: the file grid at the top left, a stretch to its right and below it.
    auto* settings = qobject_cast<QGridLayout*>(tabs->widget(0)->layout());
    ASSERT_NE(settings, nullptr);
    // The cell holds a nested layout, and its entries come in the order in which they were added:
    // caption label, chosen file, button, first for the components file and then for the
    // localization file.
    EXPECT_EQ(contents(settings->itemAtPosition(0, 0)),
              (QStringList{"label_2", "label_selectedComponentsFile", "button_SelectComponentsFile", "label_15",
                           "label_selectedLocalizedFile", "button_SelectLocalizeFile"}));
    EXPECT_EQ(contents(settings->itemAtPosition(0, 1)), QStringList{"~"});
    EXPECT_EQ(contents(settings->itemAtPosition(1, 0)), QStringList{"~"});
    // The file label takes the spare width of its row, which a chosen path needs more than the
    // button beside it does.
    EXPECT_EQ(page->findChild<QLabel*>("label_selectedComponentsFile")->sizePolicy().horizontalPolicy(),
              QSizePolicy::Expanding);

    // In the modifier rows captions and boxes alternate as the grid's items were added, so this
    // list shows that each box follows its label. Where they stand in that grid is left to
    // expectModifiers further down. The limit rows hold a list, a selector, a line edit and their
    // buttons, closed by a stretch.
    expectForm(tabForm(page, "tab"), ctx,
               {{"Contract For:", {"lineEdit_v_ContractFor", "checkBox_v_LocalizeName"}},
                {"Contract Type:", {"checkBox_v_Military"}},
                {"Year:", {"label_5", "spinBox_v_StartYear", "label_6", "spinBox_v_EndYear", "~"}},
                {"Modifers:",
                 {"\"Engine Size Mod:", "spinBox_v_ccmod", "\"HP Mod:", "spinBox_v_hpmod", "\"Weight Mod:",
                  "spinBox_v_weightMod", "\"Torque Mod:", "spinBox_v_torqueMod", "\"Cargo Space Mod:",
                  "spinBox_v_cargoMod", "\"Min Top Speed Mod:", "spinBox_v_topSpeedMod", "\"Laterial G Mod:",
                  "spinBox_v_latGMod", "\"Fuel Mod:", "spinBox_v_fuelMod", "\"Contract Size Mod:",
                  "spinBox_v_contractSizeMod", "\"Contract Payment:", "spinBox_v_contractPaymentMod"}},
                {"Fuel Limits:",
                 {"listWidget_v_fuelLimit", "comboBox_v_fuelTypes", "lineEdit_v_fuelName", "button_v_addFuelLimit",
                  "button_v_removeFuelLimit", "checkBox_v_fuelLimitLocalization", "~"}},
                {"Type Limits:",
                 {"listWidget_v_vehicleTypeLimit", "comboBox_v_vehicleTypeLimit", "lineEdit_v_vehicleTypeName",
                  "button_v_vehicleTypeAdd", "button_v_vehicleTypeRemove", "checkBox_v_vehicleTypeLocalize", "~"}}});
    // Unlike the other tabs, this one has a kind selector beside the military box and a row for
    // layout limits that does not end in a stretch. The last entry, with no label and no field, is
    // row 7; it passes here because a spacer has no caption, and the spacer itself is tested after
    // this call.
    expectForm(tabForm(page, "tab_3"), ctx,
               {{"Contract For:", {"lineEdit_e_ContractFor", "checkBox_e_LocalizeName"}},
                {"Contract Type:", {"comboBox_e_contractType", "checkBox_e_Military"}},
                {"Year:", {"label_42", "spinBox_e_StartYear", "label_43", "spinBox_e_EndYear", "~"}},
                {"Modifers:",
                 {"\"Engine Size Mod:", "spinBox_e_engineSizeMod", "\"HP Mod:", "spinBox_e_hpMod", "\"Weight Mod:",
                  "spinBox_e_weightMod", "\"Torque Mod:", "spinBox_e_torqueMod", "\"Width Mod:", "spinBox_e_widthMod",
                  "\"Fuel Mod:", "spinBox_e_fuelMod", "\"Length Mod:", "spinBox_e_lengthMod", "\"Contract Size Mod:",
                  "spinBox_e_contractSizeMod", "\"Contract Payment:", "spinBox_e_contractPaymentMod"}},
                {"Fuel Limits:",
                 {"listWidget_e_FuelLimit", "comboBox_e_fuelLimit", "lineEdit_e_fuelLimit", "pushButton_e_fuelLimitAdd",
                  "pushButton_e_fuelLimitRemove", "checkBox_e_fuelLimitLocalize", "~"}},
                {"Layout Limits:",
                 {"listWidget_e_layoutLimit", "comboBox_e_LayoutLimits", "lineEdit_e_layoutLimitsName",
                  "button_e_layoutLimitAdd", "button_e_layoutLimitsRemove", "checkBox_e_layoutLimitLocalize"}},
                {"Cylinder Limits:",
                 {"listWidget_e_cylinderLimit", "comboBox_e_CylinderLimit", "lineEdit_e_cylinderLimitName",
                  "button_e_cylinderLimitAdd", "button_e_cylinderLimitRemove", "checkBox_e_cylinderLimitLocalize",
                  "~"}},
                {"", {}}});
    // The engine form's last row is a stretch in its label column.
    QLayoutItem* last = tabForm(page, "tab_3")->itemAt(7, QFormLayout::LabelRole);
    // spacerItem() is null for an item that holds a widget or a layout, so this tells the stretch
    // from a row that is merely without text.
    EXPECT_TRUE(last && last->spacerItem());
    // The chassis tab has no limit lists, so its form ends after the modifiers with four rows.
    expectForm(tabForm(page, "tab_2"), ctx,
               {{"Contract For:", {"lineEdit_c_ContractFor", "checkBox_c_LocalizeName"}},
                {"Contract Type:", {"checkBox_c_Military"}},
                {"Year:", {"label_60", "spinBox_c_StartYear", "label_61", "spinBox_c_EndYear", "~"}},
                {"Modifers:",
                 {"\"Weight Mod:", "spinnerBox_c_WeightMod", "\"Min Width:", "spinnerBox_c_minWidth", "\"Max Width:",
                  "spinnerBox_c_maxWidth", "\"Min Length:", "spinnerBox_c_minLength", "\"Max Length:",
                  "spinnerBox_c_maxLength", "\"Contract Size Mod:", "spinnerBox_c_contractSize",
                  "\"Contract Payment:", "spinnerBox_c_contractPayment"}}});
    // The gearbox tab has three modifiers and two limit lists, each list row closed by a stretch.
    expectForm(tabForm(page, "tab_4"), ctx,
               {{"Contract For:", {"lineEdit_g_ContractFor", "checkBox_g_LocalizeName"}},
                {"Contract Type:", {"checkBox_g_Military"}},
                {"Year:", {"label_96", "spinBox_g_StartYear", "label_97", "spinBox_g_EndYear", "~"}},
                {"Modifers:",
                 {"\"Weight Mod:", "spinner_g_WeightMod", "\"Contract Size Mod:", "spinner_g_ContractSize",
                  "\"Contract Payment:", "spinner_g_ContractPayment"}},
                {"Gear Limits:",
                 {"listWidget_g_GearLimits", "comboBox_g_GearLimits", "lineEdit_g_GearLimitsName",
                  "button_g_GearLimitsAdd", "button_g_GearLimitsRemove", "checkBox_g_GearLimitLocalize", "~"}},
                {"Type Limits:",
                 {"listWidget_g_TypeLimit", "comboBox_g_typeLimit", "lineEdit_g_typeLimitName",
                  "button_g_typeLimitAdd", "button_g_typeLimitRemove", "checkBox_g_typeLimitLocalize", "~"}}});
    // Only the engine and chassis forms let their fields grow; the others keep the style's rule.
    const QFormLayout::FieldGrowthPolicy styleRule = QFormLayout().fieldGrowthPolicy();
    // Compared with a fresh layout's answer instead of a fixed value, because a form that has no
    // policy of its own asks the style, and that differs between platforms.
    EXPECT_EQ(tabForm(page, "tab")->fieldGrowthPolicy(), styleRule);
    EXPECT_EQ(tabForm(page, "tab_3")->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    EXPECT_EQ(tabForm(page, "tab_2")->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    EXPECT_EQ(tabForm(page, "tab_4")->fieldGrowthPolicy(), styleRule);
    for (const char* tab : {"tab", "tab_3", "tab_2", "tab_4"}) EXPECT_EQ(tabForm(page, tab)->contentsMargins().left(), 10);

    // Columns 0 and 2 are the two label columns, with the boxes in columns 1 and 3. Where a row
    // has just one modifier, such as "Length Mod:" on the engine tab, it stands in the left pair.
    // The same captions return on several tabs, which is why the boxes are looked up by name.
    expectModifiers(page, ctx,
                    {{"Engine Size Mod:", "spinBox_v_ccmod", 0, 0},
                     {"HP Mod:", "spinBox_v_hpmod", 0, 2},
                     {"Weight Mod:", "spinBox_v_weightMod", 1, 0},
                     {"Torque Mod:", "spinBox_v_torqueMod", 1, 2},
                     {"Cargo Space Mod:", "spinBox_v_cargoMod", 2, 0},
                     {"Min Top Speed Mod:", "spinBox_v_topSpeedMod", 2, 2},
                     {"Laterial G Mod:", "spinBox_v_latGMod", 3, 0},
                     {"Fuel Mod:", "spinBox_v_fuelMod", 3, 2},
                     {"Contract Size Mod:", "spinBox_v_contractSizeMod", 4, 0},
                     {"Contract Payment:", "spinBox_v_contractPaymentMod", 4, 2},
                     {"Engine Size Mod:", "spinBox_e_engineSizeMod", 0, 0},
                     {"HP Mod:", "spinBox_e_hpMod", 0, 2},
                     {"Weight Mod:", "spinBox_e_weightMod", 1, 0},
                     {"Torque Mod:", "spinBox_e_torqueMod", 1, 2},
                     {"Width Mod:", "spinBox_e_widthMod", 2, 0},
                     {"Fuel Mod:", "spinBox_e_fuelMod", 2, 2},
                     {"Length Mod:", "spinBox_e_lengthMod", 3, 0},
                     {"Contract Size Mod:", "spinBox_e_contractSizeMod", 4, 0},
                     {"Contract Payment:", "spinBox_e_contractPaymentMod", 4, 2},
                     {"Weight Mod:", "spinnerBox_c_WeightMod", 0, 0},
                     {"Min Width:", "spinnerBox_c_minWidth", 1, 0},
                     {"Max Width:", "spinnerBox_c_maxWidth", 1, 2},
                     {"Min Length:", "spinnerBox_c_minLength", 2, 0},
                     {"Max Length:", "spinnerBox_c_maxLength", 2, 2},
                     {"Contract Size Mod:", "spinnerBox_c_contractSize", 3, 0},
                     {"Contract Payment:", "spinnerBox_c_contractPayment", 3, 2},
                     {"Weight Mod:", "spinner_g_WeightMod", 0, 0},
                     {"Contract Size Mod:", "spinner_g_ContractSize", 1, 0},
                     {"Contract Payment:", "spinner_g_ContractPayment", 1, 2}});
    for (const char* k : {"v", "e", "c", "g"}) {
        // The name is built in a temporary whose bytes a Box merely points to. It lives until the
        // end of this whole call, so the table has to stay inside the call; stored in a variable
        // first, it would point to freed memory. The start boxes begin at 1899 here, not at 1900
        // as on the racing series page.
        expectBoxes(page, {{qPrintable(QStringLiteral("spinBox_%1_StartYear").arg(k)), 1800, 9999, 1899, -1},
                           {qPrintable(QStringLiteral("spinBox_%1_EndYear").arg(k)), 1800, 9999, 3000, -1}});
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("spinBox_%1_StartYear").arg(k))->minimumWidth(), 100);
    }
    // Each tab's contract list with its buttons above a stretch.
    const struct {
        const char* tab;
        // The expected content of the right-hand column, from the list at the top to the stretch
        // at the bottom.
        QStringList column;
    } rights[] = {
        {"tab", {"listWidget_v_vehicleContracts", "button_v_addContract", "button_v_editContract",
                 "pushButton_v_removeContract", "~"}},
        {"tab_3", {"listWidget_e_contracts", "pushButton_e_contractAdd", "pushButton_e_contractEdit",
                   "pushButton_e_contractRemove", "~"}},
        {"tab_2", {"listWidget_c_contracts", "pushButton_c_contractsAdd", "pushButton_c_contractsEdit",
                   "pushButton_c_contractsRemove", "~"}},
        {"tab_4", {"listWidget_g_contracts", "button_g_contractsAdd", "button_g_contractsEdit",
                   "button_g_contractsRemove", "~"}},
    };
    for (const auto& r : rights) {
        SCOPED_TRACE(r.tab);
        QLayout* split = page->findChild<QWidget*>(r.tab)->layout();
        // The tab's own layout has two parts, the form at index 0 and the contract column at index
        // 1. A third part would shift or hide the one meant, so the test stops here if the count
        // is different.
        ASSERT_EQ(split->count(), 2);
        EXPECT_EQ(contents(split->itemAt(1)), r.column);
    }
    // The engine kinds: their captions and the kinds they store.
    auto* kinds = page->findChild<QComboBox*>("comboBox_e_contractType");
    // Text and stored number are joined, as in "Traditional Engine=2", so a caption that has moved
    // to another number is noticed. The number is the item's data and not its index: the first
    // item is at index 0 and stores 2. Items can thus be rearranged without changing what is
    // stored, as long as each keeps its data.
    QStringList kindItems;
    for (int i = 0; i < kinds->count(); ++i) kindItems << kinds->itemText(i) + '=' + kinds->itemData(i).toString();
    EXPECT_EQ(kindItems, (QStringList{"ContractInformationEditor|Traditional Engine=2",
                                      "ContractInformationEditor|Aircraft Engine=3",
                                      "ContractInformationEditor|Ship Engine=4"}));

    // The selectors, the limit lists and their add and remove buttons are bound by name one by
    // one, so this set has to follow the object names exactly, including the mixed prefixes
    // button_ and pushButton_. refillCombos is the one name here that is not an event of a widget.
    EXPECT_EQ(ownSlots(ContractInformationEditor::staticMetaObject),
              (std::set<QString>{
                  "refillCombos", "on_button_SelectComponentsFile_clicked", "on_button_SelectLocalizeFile_clicked",
                  "on_button_NewContractsFile_clicked", "on_button_OpenContracts_clicked",
                  "on_button_SaveContractsFile_clicked", "on_button_ReturnToMainMenu_clicked",
                  "on_button_ComponentsEditor_clicked", "on_comboBox_v_fuelTypes_currentIndexChanged",
                  "on_comboBox_v_vehicleTypeLimit_currentIndexChanged", "on_comboBox_e_fuelLimit_currentIndexChanged",
                  "on_comboBox_e_LayoutLimits_currentIndexChanged", "on_comboBox_e_CylinderLimit_currentIndexChanged",
                  "on_comboBox_g_GearLimits_currentIndexChanged", "on_comboBox_g_typeLimit_currentIndexChanged",
                  "on_listWidget_v_fuelLimit_itemClicked", "on_listWidget_v_vehicleTypeLimit_itemClicked",
                  "on_listWidget_e_FuelLimit_itemClicked", "on_listWidget_e_layoutLimit_itemClicked",
                  "on_listWidget_e_cylinderLimit_itemClicked", "on_listWidget_g_GearLimits_itemClicked",
                  "on_listWidget_g_TypeLimit_itemClicked", "on_button_v_addFuelLimit_clicked",
                  "on_button_v_vehicleTypeAdd_clicked", "on_pushButton_e_fuelLimitAdd_clicked",
                  "on_button_e_layoutLimitAdd_clicked", "on_button_e_cylinderLimitAdd_clicked",
                  "on_button_g_GearLimitsAdd_clicked", "on_button_g_typeLimitAdd_clicked",
                  "on_button_v_removeFuelLimit_clicked", "on_button_v_vehicleTypeRemove_clicked",
                  "on_pushButton_e_fuelLimitRemove_clicked", "on_button_e_layoutLimitsRemove_clicked",
                  "on_button_e_cylinderLimitRemove_clicked", "on_button_g_GearLimitsRemove_clicked",
                  "on_button_g_typeLimitRemove_clicked", "on_button_v_addContract_clicked",
                  "on_button_v_editContract_clicked", "on_pushButton_v_removeContract_clicked",
                  "on_listWidget_v_vehicleContracts_itemClicked", "on_pushButton_e_contractAdd_clicked",
                  "on_pushButton_e_contractEdit_clicked", "on_pushButton_e_contractRemove_clicked",
                  "on_listWidget_e_contracts_itemClicked", "on_pushButton_c_contractsAdd_clicked",
                  "on_pushButton_c_contractsEdit_clicked", "on_pushButton_c_contractsRemove_clicked",
                  "on_listWidget_c_contracts_itemClicked", "on_button_g_contractsAdd_clicked",
                  "on_button_g_contractsEdit_clicked", "on_button_g_contractsRemove_clicked",
                  "on_listWidget_g_contracts_itemClicked"}));
}

// Each of the seven restriction lists refuses a second entry of a text under its own title.
TEST(ContentFormTables, RestrictionListsRefuseRepeatsUnderTheirTitles) {
    walk::ensureApplication();
    walk::ScriptedDialogs dialogs;
    // From here on messages are collected in the local object instead of being shown, so the
    // clicks below do not wait for someone to close a box.
    Dialogs::use(&dialogs);
    // Built without the mark, because the refusal texts are wanted as they appear in the source.
    ContractInformationEditor editor({}, nullptr);
    const struct {
        // The line edit that takes the text, its add button, the list it goes to and the title of
        // the refusal. The wiring between them is what is under test: a button tied to another
        // tab's list would leave this list short.
        const char *edit, *add, *list, *title;
    } members[] = {
        {"lineEdit_v_fuelName", "button_v_addFuelLimit", "listWidget_v_fuelLimit",
         "This fuel type restriction already exists!"},
        {"lineEdit_v_vehicleTypeName", "button_v_vehicleTypeAdd", "listWidget_v_vehicleTypeLimit",
         "This vehicle type restriction already exists!"},
        {"lineEdit_e_fuelLimit", "pushButton_e_fuelLimitAdd", "listWidget_e_FuelLimit",
         "This engine fuel restriction already exists!"},
        {"lineEdit_e_layoutLimitsName", "button_e_layoutLimitAdd", "listWidget_e_layoutLimit",
         "This engine layout restriction already exists!"},
        {"lineEdit_e_cylinderLimitName", "button_e_cylinderLimitAdd", "listWidget_e_cylinderLimit",
         "This engine cylinder restriction already exists!"},
        {"lineEdit_g_GearLimitsName", "button_g_GearLimitsAdd", "listWidget_g_GearLimits",
         "This gears restriction already exists!"},
        {"lineEdit_g_typeLimitName", "button_g_typeLimitAdd", "listWidget_g_TypeLimit",
         "This gearbox type restriction already exists!"},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.list);
        // Emptied for each list, since exactly one message is expected at the end of the pass.
        dialogs.messages.clear();
        // The leading space makes this a different entry from the "Diesel" added next, so texts
        // are compared as typed. The first click gives one entry, the second two, and the third
        // repeats the second with nothing typed in between: it is refused, the count stays at 2
        // and one message is left.
        editor.findChild<QLineEdit*>(m.edit)->setText(" Diesel");
        editor.findChild<QAbstractButton*>(m.add)->click();
        editor.findChild<QLineEdit*>(m.edit)->setText("Diesel");
        editor.findChild<QAbstractButton*>(m.add)->click();
        editor.findChild<QAbstractButton*>(m.add)->click();
        EXPECT_EQ(editor.findChild<QListWidget*>(m.list)->count(), 2);
        // The recorded message is the box's title, a colon, a space and its text. The text is
        // common to the lists, so the title is what tells them apart.
        EXPECT_EQ(dialogs.messages,
                  QStringList{QString::fromLatin1(m.title) + ": You can not duplicate names in the restriction lists"});
    }
    // The object is local to this test, so the pointer has to be taken back before it goes out of
    // scope; a later test that opens a dialog would otherwise use a dead object.
    Dialogs::use(nullptr);
}

// The eleven category tabs, each with its widgets, ranges, placeholder buttons and slots.
TEST(ContentFormTables, ReviewsPageFollowsItsTables) {
    // The tabs follow one pattern, so they are described by a table and checked in a single loop,
    // which also clicks the placeholder buttons. The names of the slots are gathered while the
    // loop runs and compared at the end.
    Marked<ReviewsEditor> m;
    QWidget* page = m.page.get();
    const char* ctx = "ReviewsEditor";
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "ReviewsEditor|Form");
    EXPECT_EQ(page->size(), QSize(1280, 720));
    expectWidgets(page, ctx,
                  {{"button_NewReview", "QPushButton", "New Reviews File"},
                   {"button_OpenReviews", "QPushButton", "Open Review File"},
                   {"button_SaveReviews", "QPushButton", "Save Review File"},
                   {"button_PreviousMenu", "QPushButton", "Return to Previous Editor/Menu"},
                   {"label", "QLabel", "Select Localization File:"},
                   {"toolButton_select_LocalizationFile", "QToolButton", "..."},
                   {"label_selectedLocalizationFile", "QLabel", "No file Selected"},
                   {"line_12", "QFrame", nullptr},
                   {"label_25", "QLabel", "Components File:"},
                   {"toolButton_selectComponentsFile", "QToolButton", "..."},
                   {"label_selectedComponentsFile", "QLabel", "No File Selected"},
                   {"tabWidget", "QTabWidget", nullptr}});
    for (const char* b : {"button_NewReview", "button_OpenReviews", "button_SaveReviews", "button_PreviousMenu"})
        EXPECT_EQ(page->findChild<QWidget*>(b)->minimumHeight(), 50) << b;
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    ASSERT_NE(grid, nullptr);
    // Here the layouts have names too, and they are part of the table. A layout's name is
    // independent of its place, so both are compared.
    EXPECT_EQ(grid->objectName(), "gridLayout");
    EXPECT_EQ(grid->itemAtPosition(0, 0)->layout()->objectName(), "horizontalLayout");
    EXPECT_EQ(contents(grid->itemAtPosition(0, 0)),
              (QStringList{"button_NewReview", "button_OpenReviews", "button_SaveReviews"}));
    EXPECT_EQ(grid->itemAtPosition(0, 1)->layout()->objectName(), "verticalLayout");
    EXPECT_EQ(contents(grid->itemAtPosition(0, 1)), QStringList{"button_PreviousMenu"});
    QLayout* files = grid->itemAtPosition(1, 0)->layout();
    EXPECT_EQ(files->objectName(), "horizontalLayout_13");
    EXPECT_EQ(files->contentsMargins().top(), 0);
    // The row with the two file choices: label, button and chosen file, then a separator and the
    // same again for the components file, with a stretch at the end. The texts of these labels
    // were compared above.
    EXPECT_EQ(contents(grid->itemAtPosition(1, 0)),
              (QStringList{"label", "toolButton_select_LocalizationFile", "label_selectedLocalizationFile", "line_12",
                           "label_25", "toolButton_selectComponentsFile", "label_selectedComponentsFile", "~"}));
    expectCells(page, {{"tabWidget", 2, 0, 1, 2}});

    const struct {
        // Names differ from tab to tab in spelling and in capitals, as in spinBox_Intro_minVal and
        // spinBox_Perf_MinVal, so they are written out instead of being put together from a
        // prefix. Lookup by object name tells capitals apart, which matters for the tabs named
        // "Tab" and "tab".
        const char *tab, *caption, *table, *minimum, *maximum, *localized, *localizedCaption, *vehicleType, *text,
            *add, *remove, *minLabel, *maxLabel, *typeLabel;
        // The upper end of the maximum box: 150 on the first two tabs and 999 on the others. The
        // minimum box goes to 99 on each tab, so it needs no field.
        int maximumRange;
        // Each entry is split at its equals sign, as in "button_lux_0Brand={0} Brand". The order
        // counts twice: it is the order of the buttons in their column and it gives the number
        // each one inserts.
        QStringList placeholders;  // object and caption
    } tabs[] = {
        {"tab_10", "Introduction", "table_intro", "spinBox_Intro_minVal", "spinBox_Intro_MaxVal",
         "checkBox_Intro_localized", "Localized", "comboBox_VehicleType_intro", "textbox_Intro", "button_Intro_Add",
         "button_Intro_Remove", "label_4", "label_3", "label_28", 150,
         {"button_Intro_0Brand={0} Brand", "button_Intro_1Model={1} Model", "button_Intro_2Type={2} Vehicle Type",
          "button_Intro_3BestCompetition={3} Leading Competition",
          "button_Intro_4WorstCompetition={4} Worst Competition"}},
        {"Tab", "Performance", "table_perf", "spinBox_Perf_MinVal", "spinBox_Perf_MaxVal", "checkBox_perf_Localized",
         "Localized", "comboBox_VehicleType_performance", "textbox_perf", "button_perf_add", "button_Perf_Remove",
         "label_5", "label_6", "label_29", 150,
         {"button_perf_0Brand={0} Brand", "button_perf_1Model={1} Model", "button_perf_2HP={2} HP",
          "button_perf_3TopSpeed={3} Top Speed", "button_perf_4Acell={4} 0-60", "button_perf_5Engine={5} Engine",
          "button_perf_6Type={6} Vehicle Type", "button_perf_7Power={7} Power Review",
          "button_perf_8Drive={8} Driveability Review"}},
        {"tab_2", "Driveability", "table_drive", "spinBox_drive_minval", "spinBox_drive_maxval",
         "checkBox_drive_localized", "Localize", "comboBox_VehicleType_driveability", "textbox_drive",
         "button_drive_add", "button_drive_remove", "label_7", "label_8", "label_27", 999,
         {"button_drive_0Brand={0} Brand", "button_drive_1Model={1} Model", "button_drive_2Type={2} Vehicle Type"}},
        {"tab_3", "Luxury", "table_lux", "spinBox_lux_minval", "spinBox_lux_maxVal", "checkBox_lux_Localized",
         "Localize", "comboBox_VehicleType_luxury", "textbox_lux", "button_lux_add", "button_lux_remove", "label_9",
         "label_10", "label_30", 999, {"button_lux_0Brand={0} Brand", "button_lux_1Model={1} Model"}},
        {"tab_4", "Safety", "table_safe", "spinBox_safe_minVal", "spinBox_safe_maxval", "checkBox_safe_localized",
         "Localize", "comboBox_VehicleType_safety", "textbox_safe", "button_safe_add", "button_safe_remove",
         "label_11", "label_12", "label_31", 999, {"button_safe_0Brand={0} Brand", "button_safe_1Model={1} Model"}},
        {"tab_5", "Fuel", "table_fuel", "spinBox_fuel_minVal", "spinBox_fuel_MaxVal", "checkBox_fuel_localize",
         "Localize", "comboBox_VehicleType_fuel", "textbox_fuel", "button_fuel_add", "button_fuel_remove",
         "label_13", "label_14", "label_32", 999,
         {"button_fuel_0Brand={0} Brand", "button_fuel_1Model={1} Model",
          "button_fuel_2FuelCity={2} Fuel Consumption City"}},
        {"tab_6", "Power", "table_power", "spinBox_power_MinVal", "spinBox_power_MaxVal", "checkBox_power_localize",
         "Localize", "comboBox_VehicleType_power", "textbox_power", "button_power_add", "button_power_remove",
         "label_15", "label_16", "label_33", 999,
         {"button_power_0Torque={0} Torque", "button_power_1Towing={1} Towing Weight"}},
        {"tab_7", "Cargo", "table_cargo", "spinBox_cargo_minVal", "spinBox_cargo_maxval", "checkBox_cargo_localize",
         "Localize", "comboBox_VehicleType_cargo", "textbox_cargo", "button_cargo_add", "button_cargo_remove",
         "label_17", "label_18", "label_34", 999,
         {"button_cargo_0Brand={0} Brand", "button_cargo_1Model={1} Model",
          "button_cargo_2CargoSpace={2} Cargo Space"}},
        {"tab", "Quality", "table_qual", "spinBox_qual_minVal", "spinBox_qual_MaxVal", "checkBox_Qual_Localize",
         "Localize", "comboBox_VehicleType_quality", "textbox_qual", "button_qual_add", "button_qual_remove",
         "label_19", "label_20", "label_35", 999, {"button_qual_0Brand={0} Brand", "button_qual_1Model={1} Model"}},
        {"tab_8", "Dependability", "table_depend", "spinBox_depend_minval", "spinBox_depend_maxVal",
         "checkBox_depend_localize", "Localize", "comboBox_VehicleType_dependability", "textbox_depend",
         "button_depend_add", "button_depend_remove", "label_21", "label_22", "label_36", 999,
         {"button_depend_0Brand={0} Brand", "button_depend_1Model={1} Model"}},
        {"tab_9", "Overall", "table_overall", "spinBox_overall_minval", "spinBox_overall_maxval",
         "checkBox_overall_localize", "Localize", "comboBox_VehicleType_overall", "textbox_overall",
         "button_overall_add", "button_overall_remove", "label_23", "label_24", "label_37", 999,
         {"button_overall_0Brand={0} Brand", "button_overall_1Model={1} Model",
          "button_overall_2Type={2} Vehicle Type"}},
    };
    auto* tabWidget = page->findChild<QTabWidget*>("tabWidget");
    // The loop below asks for one tab per table row by index, so a smaller number has to stop the
    // test here.
    ASSERT_EQ(tabWidget->count(), 11);
    EXPECT_EQ(tabWidget->currentIndex(), 0);
    // Starts with the seven slots that belong to the page. The loop then adds three for each tab,
    // for its table and its add and remove buttons, and one for each placeholder button.
    std::set<QString> slotNames = {"fillCarTypeCombos",
                                   "on_button_NewReview_clicked",
                                   "on_button_OpenReviews_clicked",
                                   "on_button_SaveReviews_clicked",
                                   "on_button_PreviousMenu_clicked",
                                   "on_toolButton_select_LocalizationFile_clicked",
                                   "on_toolButton_selectComponentsFile_clicked"};
    int index = 0;
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        // Taken by position, so the order of the table is the order of the tabs, and the name
        // checked next shows whether the right one stands there.
        QWidget* tab = tabWidget->widget(index++);
        EXPECT_EQ(tab->objectName(), t.tab);
        EXPECT_EQ(tabWidget->tabText(tabWidget->indexOf(tab)), QStringLiteral("ReviewsEditor|%1").arg(t.caption));
        // The search starts at the tab and not at the page, so a widget that exists but was put on
        // another tab counts as missing.
        expectWidgets(tab, ctx,
                      {{t.table, "QTableWidget", nullptr},
                       {t.minimum, "QSpinBox", nullptr},
                       {t.maximum, "QSpinBox", nullptr},
                       {t.localized, "QCheckBox", t.localizedCaption},
                       {t.vehicleType, "QComboBox", nullptr},
                       {t.text, "QPlainTextEdit", nullptr},
                       {t.add, "QPushButton", "Add Review"},
                       {t.remove, "QPushButton", "Remove Review"},
                       {t.minLabel, "QLabel", "Minimum Value"},
                       {t.maxLabel, "QLabel", "Maximum Value"},
                       {t.typeLabel, "QLabel", "Vehicle Type:"}});
        expectBoxes(tab, {{t.minimum, 0, 99, 0, -1}, {t.maximum, 0, double(t.maximumRange), 0, -1}});
        auto* table = tab->findChild<QTableWidget*>(t.table);
        EXPECT_EQ(headers(table), marked(ctx, {"Min Value", "Max Value", "Review"}));
        EXPECT_EQ(table->rowCount(), 0);
        auto* type = tab->findChild<QComboBox*>(t.vehicleType);
        // The vehicle type selector is built without items but already has a minimum width of 200,
        // so that it is not reduced to a sliver while it is empty.
        EXPECT_EQ(std::make_pair(type->minimumWidth(), type->count()), std::make_pair(200, 0));
        // The tab's grid: table, separator, inputs, text, add, remove; the placeholders beside them.
        auto* tabGrid = qobject_cast<QGridLayout*>(tab->layout());
        ASSERT_NE(tabGrid, nullptr);
        EXPECT_EQ(contents(tabGrid->itemAtPosition(0, 0)), QStringList{t.table});
        EXPECT_TRUE(tabGrid->itemAtPosition(1, 0)->widget()->inherits("QFrame"));
        // The input row is compared in two pieces. The first five entries end with the localized
        // box, and the second piece starts again at index 6, so the entry at index 5, between that
        // box and the vehicle type label, is left out of the comparison. It does have to exist, as
        // the second piece would otherwise be off by one.
        const QStringList inputs = contents(tabGrid->itemAtPosition(2, 0));
        EXPECT_EQ(inputs.mid(0, 5), (QStringList{t.minLabel, t.minimum, t.maxLabel, t.maximum, t.localized}));
        EXPECT_EQ(inputs.mid(6), (QStringList{t.typeLabel, t.vehicleType, "~"}));
        EXPECT_EQ(contents(tabGrid->itemAtPosition(3, 0)), QStringList{t.text});
        EXPECT_EQ(contents(tabGrid->itemAtPosition(4, 0)), QStringList{t.add});
        EXPECT_EQ(contents(tabGrid->itemAtPosition(5, 0)), QStringList{t.remove});
        // The expected placeholder column is built from the same table, with a stretch before the
        // first button and one after the last, which keeps the buttons together in the middle.
        QStringList column = {"~"};
        for (const QString& p : t.placeholders) column << p.section('=', 0, 0);
        column << "~";
        EXPECT_EQ(contents(tabGrid->itemAtPosition(0, 1)), column);
        // Each placeholder button: its caption, height and the slot named after it, which puts
        // its number in place of the text box's selection.
        auto* box = tab->findChild<QPlainTextEdit*>(t.text);
        // The number a button must insert is its position in the list, counted from 0 again on
        // each tab.
        int number = 0;
        for (const QString& p : t.placeholders) {
            const QString object = p.section('=', 0, 0);
            auto* b = tab->findChild<QPushButton*>(object);
            ASSERT_NE(b, nullptr) << object.toStdString();
            // The caption itself holds a number in braces, as in "{0} Brand". It is an ordinary
            // part of the text, since arg() replaces markers with a percent sign and not braces.
            EXPECT_EQ(b->text(), QStringLiteral("ReviewsEditor|%1").arg(p.section('=', 1)));
            EXPECT_EQ(b->minimumHeight(), 50);
            // Just the first button of each tab has a font size to compare. The braces keep the
            // macro's own if and else apart from this if.
            if (number == 0) { EXPECT_EQ(b->font().pointSize(), 10); }
            slotNames.insert(QStringLiteral("on_%1_clicked").arg(object));
            // In "ab cd" the selection from 1 to 4 covers "b c". Clicking the button for number 0
            // must leave "a{0}d" with the cursor at 4, behind the three inserted characters, so
            // typing goes on after the placeholder. A button that appended its text, or inserted
            // it without removing the selection, would give another result. The text is set again
            // for each button, so earlier clicks leave no trace.
            box->setPlainText(QStringLiteral("ab cd"));
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(1);
            cursor.setPosition(4, QTextCursor::KeepAnchor);
            // textCursor() hands out a copy, so the selection has no effect on the box until it is
            // set back.
            box->setTextCursor(cursor);
            b->click();
            EXPECT_EQ(box->toPlainText(), QStringLiteral("a{%1}d").arg(number));
            EXPECT_EQ(box->textCursor().position(), 4);
            ++number;
        }
        slotNames.insert(QStringLiteral("on_%1_cellClicked").arg(t.table));
        slotNames.insert(QStringLiteral("on_%1_clicked").arg(t.add));
        slotNames.insert(QStringLiteral("on_%1_clicked").arg(t.remove));
    }
    // Equality works in both directions: a button without its slot fails, and so does a slot for
    // which the table has no widget.
    EXPECT_EQ(ownSlots(ReviewsEditor::staticMetaObject), slotNames);
}

// Three list pages in one test. What they have in common is checked in a loop, and then each page
// is compared with its own tables in turn, with the variables page, grid and table pointed at the
// next one. The order of the blocks therefore matters when code is moved.
TEST(ContentFormTables, NameNewspaperAndTipPagesFollowTheirTables) {
    Marked<NameListEditor> names;
    Marked<NewspaperArticleEditor> news;
    Marked<DYKEditor> tips;
    const struct {
        QWidget* page;
        const char* context;
    } pages[] = {{names.page.get(), "NameListEditor"},
                 {news.page.get(), "NewspaperArticleEditor"},
                 {tips.page.get(), "DYKEditor"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.context);
        EXPECT_EQ(p.page->objectName(), p.context);
        // Each page is expected to translate its title "Form" under its own class name, so a page
        // that inherited or copied the title call from another class would show the wrong context.
        EXPECT_EQ(p.page->windowTitle(), QStringLiteral("%1|Form").arg(p.context));
        EXPECT_EQ(p.page->size(), QSize(1280, 720));
    }

    QWidget* page = names.page.get();
    expectWidgets(page, "NameListEditor",
                  {{"button_NewNameList", "QPushButton", "New Name List"},
                   {"button_OpenNameList", "QPushButton", "Open Name List"},
                   {"button_SaveNameList", "QPushButton", "Save Name List"},
                   {"button_ReturnToPrevious", "QPushButton", "Return to Previous Editor/Menu"},
                   {"label_2", "QLabel", "Names Editor"},
                   {"line", "QFrame", nullptr},
                   {"list_Names", "QListWidget", nullptr},
                   {"line_2", "QFrame", nullptr},
                   {"label", "QLabel", "Name:"},
                   {"line_Name", "QLineEdit", nullptr},
                   {"button_addName", "QPushButton", "Add"},
                   {"button_removeName", "QPushButton", "Remove"}});
    for (const char* b : {"button_NewNameList", "button_OpenNameList", "button_SaveNameList", "button_ReturnToPrevious"})
        EXPECT_EQ(page->findChild<QWidget*>(b)->minimumHeight(), 50) << b;
    // Font size and alignment of the heading are compared as a pair; 13 points here, where the
    // contract page's side heading has 12.
    auto* heading = page->findChild<QLabel*>("label_2");
    EXPECT_EQ(std::make_pair(heading->font().pointSize(), int(heading->alignment())),
              std::make_pair(13, int(Qt::AlignCenter)));
    // This grid has a single column. The file buttons share row 0, and the name label and the
    // remove button share row 5, so the inputs between those two lie in that row as well.
    expectCells(page, {{"button_NewNameList", 0, 0, 1, 1},
                       {"button_ReturnToPrevious", 0, 0, 1, 1},
                       {"label_2", 1, 0, 1, 1},
                       {"line", 2, 0, 1, 1},
                       {"list_Names", 3, 0, 1, 1},
                       {"line_2", 4, 0, 1, 1},
                       {"label", 5, 0, 1, 1},
                       {"button_removeName", 5, 0, 1, 1}});
    // The list is followed through its current text, not through clicks, so the slot also runs
    // when the selection is moved with the keyboard.
    EXPECT_EQ(ownSlots(NameListEditor::staticMetaObject),
              (std::set<QString>{"on_button_addName_clicked", "on_button_removeName_clicked",
                                 "on_list_Names_currentTextChanged", "on_button_NewNameList_clicked",
                                 "on_button_OpenNameList_clicked", "on_button_SaveNameList_clicked",
                                 "on_button_ReturnToPrevious_clicked"}));

    page = news.page.get();
    const char* ctx = "NewspaperArticleEditor";
    expectWidgets(page, ctx,
                  {{"button_newNewspaper", "QPushButton", "New Newspaper Articles"},
                   {"button_OpenNewspaper", "QPushButton", "Open Newspaper Articles"},
                   {"button_SaveNewspaper", "QPushButton", "Save Newspaper Articles"},
                   {"button_ReturnToPrevious", "QPushButton", "Return to Previous Editor/Main Menu"},
                   {"label", "QLabel", "Existing Random News Articles:"},
                   {"table_Newspaper", "QTableWidget", nullptr},
                   {"line", "QFrame", nullptr},
                   {"label_3", "QLabel", "News Article:"},
                   {"textbox_NewspaperArticle", "QPlainTextEdit", nullptr},
                   {"checkbox_NewspaperLocalized", "QCheckBox", "Localized"},
                   {"label_2", "QLabel", "Start Year:"},
                   {"label_4", "QLabel", "End Year:"},
                   {"button_addArticle", "QPushButton", "Add Article"},
                   {"button_removeArticle", "QPushButton", "Remove Article"}});
    for (const char* b : {"button_newNewspaper", "button_OpenNewspaper", "button_SaveNewspaper", "button_ReturnToPrevious"})
        EXPECT_EQ(page->findChild<QWidget*>(b)->minimumHeight(), 50) << b;
    EXPECT_EQ(int(page->findChild<QLabel*>("label")->alignment()), int(Qt::AlignCenter));
    // The side column covers both grid rows. The first label and the last button share cell 1, 0,
    // which shows that the table and the form are nested in one layout instead of having rows of
    // the page's grid.
    expectCells(page, {{"button_newNewspaper", 0, 0, 1, 1},
                       {"button_SaveNewspaper", 0, 0, 1, 1},
                       {"button_ReturnToPrevious", 0, 1, 2, 1},
                       {"label", 1, 0, 1, 1},
                       {"button_removeArticle", 1, 0, 1, 1}});
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    EXPECT_EQ(contents(grid->itemAtPosition(0, 1)), (QStringList{"button_ReturnToPrevious", "~"}));
    // Just the first three entries are compared, because the form comes after them in the same
    // cell and its contents would be flattened into this list. The form's rows are checked on
    // their own below.
    EXPECT_EQ(contents(grid->itemAtPosition(1, 0)).mid(0, 3), (QStringList{"label", "table_Newspaper", "line"}));
    // Looked up by name, so the layout has to keep the name formLayout_2.
    auto* form = page->findChild<QFormLayout*>("formLayout_2");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    // The second row is expected to be empty and still counts as a row: left out of the table, it
    // would make the number of rows wrong and shift the ones after it. The year boxes are led by
    // named labels, so these appear without a quote.
    expectForm(form, ctx,
               {{"News Article:", {"textbox_NewspaperArticle"}},
                {"", {}},
                {"",
                 {"checkbox_NewspaperLocalized", "label_2", "spinner_StartingYear", "label_4", "spinner_EndingYear",
                  "~"}},
                {"", {"button_addArticle"}},
                {"", {"button_removeArticle"}}});
    // The end year starts at 2020 on this page, where the music and racing series pages use 3000.
    expectBoxes(page, {{"spinner_StartingYear", 1800, 9999, 1900, -1}, {"spinner_EndingYear", 1800, 9999, 2020, -1}});
    for (const char* s : {"spinner_StartingYear", "spinner_EndingYear"})
        EXPECT_EQ(page->findChild<QSpinBox*>(s)->singleStep(), 1);
    auto* table = page->findChild<QTableWidget*>("table_Newspaper");
    EXPECT_EQ(headers(table), marked(ctx, {"Start Year", "End Year", "Articles", "Localized"}));
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(table->isSortingEnabled());
    EXPECT_EQ(ownSlots(NewspaperArticleEditor::staticMetaObject),
              (std::set<QString>{"on_button_addArticle_clicked", "on_button_removeArticle_clicked",
                                 "on_table_Newspaper_cellClicked", "on_button_newNewspaper_clicked",
                                 "on_button_OpenNewspaper_clicked", "on_button_SaveNewspaper_clicked",
                                 "on_button_ReturnToPrevious_clicked"}));

    page = tips.page.get();
    // Two buttons carry the caption "New DYK", Button_new in the file row and Button_NewDYK below
    // the text, so the object name is what tells them apart.
    expectWidgets(page, "DYKEditor",
                  {{"Button_new", "QPushButton", "New DYK"},
                   {"button_open", "QPushButton", "Open DYK"},
                   {"button_save", "QPushButton", "Save DYK"},
                   {"button_ReturnToMain", "QPushButton", "Return To Main/Previous Editor"},
                   {"listWidget_dyk", "QListWidget", nullptr},
                   {"line", "QFrame", nullptr},
                   {"label", "QLabel", "Edit"},
                   {"textEdit_dyk", "QPlainTextEdit", nullptr},
                   {"button_add", "QPushButton", "Add/Edit DYK"},
                   {"button_remove", "QPushButton", "Remove DYK"},
                   {"Button_NewDYK", "QPushButton", "New DYK"}});
    for (const char* b : {"Button_new", "button_open", "button_save", "button_ReturnToMain", "button_add",
                          "button_remove", "Button_NewDYK"})
        EXPECT_EQ(page->findChild<QWidget*>(b)->minimumHeight(), 50) << b;
    EXPECT_EQ(int(page->findChild<QLabel*>("label")->alignment()), int(Qt::AlignCenter));
    // Without word wrap a tip takes one line in the list however long it is.
    EXPECT_FALSE(page->findChild<QListWidget*>("listWidget_dyk")->wordWrap());
    // The return button's column spans three grid rows, one more than on the newspaper page.
    expectCells(page, {{"Button_new", 0, 0, 1, 1}, {"button_save", 0, 0, 1, 1}, {"button_ReturnToMain", 0, 1, 3, 1}});
    grid = qobject_cast<QGridLayout*>(page->layout());
    EXPECT_EQ(contents(grid->itemAtPosition(0, 1)), (QStringList{"button_ReturnToMain", "~"}));
    // The whole left column below the file buttons is one layout, so its complete order can be
    // compared in a single list.
    EXPECT_EQ(contents(grid->itemAtPosition(1, 0)), (QStringList{"listWidget_dyk", "line", "label", "textEdit_dyk",
                                                                 "button_add", "button_remove", "Button_NewDYK"}));
    // The capital letters of Button_new and Button_NewDYK return in the slot names, because
    // binding by name compares the letters as they are.
    EXPECT_EQ(ownSlots(DYKEditor::staticMetaObject),
              (std::set<QString>{"on_button_add_clicked", "on_button_remove_clicked", "on_Button_new_clicked",
                                 "on_button_open_clicked", "on_button_save_clicked", "on_listWidget_dyk_itemClicked",
                                 "on_button_ReturnToMain_clicked", "on_Button_NewDYK_clicked"}));
}

// Both pages have the same shape, a table at the left and a form beside it, so they are checked
// one after the other with the same variables.
TEST(ContentFormTables, LogoAndMusicPagesFollowTheirTables) {
    Marked<PlayerLogoEditor> logos;
    Marked<MusicEditor> music;
    QWidget* page = logos.page.get();
    const char* ctx = "PlayerLogoEditor";
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "PlayerLogoEditor|Form");
    EXPECT_EQ(page->size(), QSize(1280, 720));
    expectWidgets(page, ctx,
                  {{"button_newLogo", "QPushButton", "New Logo File"},
                   {"button_openLogoFile", "QPushButton", "Open Logo File"},
                   {"button_saveLogoFile", "QPushButton", "Save Logo File"},
                   {"table_logo", "QTableWidget", nullptr},
                   {"label_3", "QLabel", "Logo File Folder:"},
                   {"label_logoFolder", "QLabel", "Not Selected"},
                   {"button_selectLogoFolder", "QToolButton", "..."},
                   {"label", "QLabel", "Logo Name:"},
                   {"lineEdit_logoEditor", "QLineEdit", nullptr},
                   {"label_2", "QLabel", "Logo File:"},
                   {"comboBox_logoFileSelector", "QComboBox", nullptr},
                   {"button_addLogo", "QPushButton", "Add Logo"},
                   {"button_removeLogo", "QPushButton", "Remove Logo"},
                   {"button_returntomain", "QPushButton", "Return to Main/Prevous Editor"},
                   {"button_DDSImageConverter", "QPushButton", "DDS Image Converter"}});
    // The button row covers two columns, the table and the form beneath it, while the side column
    // takes the height of both rows.
    expectCells(page, {{"button_newLogo", 0, 0, 1, 2},
                       {"button_saveLogoFile", 0, 0, 1, 2},
                       {"table_logo", 1, 0, 1, 1},
                       {"lineEdit_logoEditor", 1, 1, 1, 1},
                       {"button_returntomain", 0, 2, 2, 1}});
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    EXPECT_EQ(contents(grid->itemAtPosition(0, 2)), (QStringList{"button_returntomain", "button_DDSImageConverter", "~"}));
    // The form is fetched through its cell and cast, not searched for, so this also shows that
    // cell 1, 1 holds a form layout directly. If it is another kind of layout, the cast gives null
    // and the helper reports it.
    expectForm(qobject_cast<QFormLayout*>(grid->itemAtPosition(1, 1)->layout()), ctx,
               {{"Logo File Folder:", {"label_logoFolder", "button_selectLogoFolder"}},
                {"Logo Name:", {"lineEdit_logoEditor"}},
                {"Logo File:", {"comboBox_logoFileSelector"}},
                {"", {"button_addLogo"}},
                {"", {"button_removeLogo"}}});
    // The file selector takes no typing and has no items yet, so a logo can not be given a file
    // name by hand.
    expectSelectors(page, ctx, {{"comboBox_logoFileSelector", false, {}}});
    auto* table = page->findChild<QTableWidget*>("table_logo");
    EXPECT_EQ(headers(table), marked(ctx, {"Logo Name", "Logo File"}));
    EXPECT_FALSE(table->isSortingEnabled());
    EXPECT_EQ(ownSlots(PlayerLogoEditor::staticMetaObject),
              (std::set<QString>{"on_button_newLogo_clicked", "on_button_openLogoFile_clicked",
                                 "on_button_saveLogoFile_clicked", "on_button_selectLogoFolder_clicked",
                                 "on_button_addLogo_clicked", "on_button_removeLogo_clicked",
                                 "on_table_logo_cellClicked", "on_button_returntomain_clicked",
                                 "on_button_DDSImageConverter_clicked"}));

    // From here page, ctx, grid and table belong to the music page. ctx has to be switched
    // together with page, since the expected marks are made from it.
    page = music.page.get();
    ctx = "MusicEditor";
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "MusicEditor|Form");
    EXPECT_EQ(page->size(), QSize(1280, 720));
    expectWidgets(page, ctx,
                  {{"button_newList", "QPushButton", "New Music List"},
                   {"button_openList", "QPushButton", "Open Music List"},
                   {"button_saveList", "QPushButton", "Save Music List"},
                   {"button_ReturnToMain", "QPushButton", "Return to Previous Editor"},
                   {"table_music", "QTableWidget", nullptr},
                   {"label", "QLabel", "Music Folder:"},
                   {"label_selectedMusicFolder", "QLabel", "None selected"},
                   {"button_selectMusicFolder", "QToolButton", "..."},
                   {"label_7", "QLabel", "Artist"},
                   {"label_2", "QLabel", "Song Name:"},
                   {"label_3", "QLabel", "Song File:"},
                   {"label_4", "QLabel", "Play Location:"},
                   {"label_5", "QLabel", "Start Year:"},
                   {"label_6", "QLabel", "End Year:"},
                   {"button_add", "QPushButton", "Add Song"},
                   {"button_remove", "QPushButton", "Remove Song"}});
    // The top row is four columns wide, though the table and the form below start in columns 0 and
    // 1.
    expectCells(page, {{"button_newList", 0, 0, 1, 4},
                       {"button_saveList", 0, 0, 1, 4},
                       {"button_ReturnToMain", 0, 4, 1, 1},
                       {"table_music", 1, 0, 1, 1},
                       {"lineEdit_artist", 1, 1, 1, 1}});
    grid = qobject_cast<QGridLayout*>(page->layout());
    // Both years share one row: the label of the row is "Start Year:", and the end year's label is
    // a named widget inside the field. That is why it appears by its object name.
    expectForm(qobject_cast<QFormLayout*>(grid->itemAtPosition(1, 1)->layout()), ctx,
               {{"Music Folder:", {"label_selectedMusicFolder", "button_selectMusicFolder"}},
                {"Artist", {"lineEdit_artist"}},
                {"Song Name:", {"lineEdit_songName"}},
                {"Song File:", {"comboBox_songFile"}},
                {"Play Location:", {"comboBox_playLocation"}},
                {"Start Year:", {"spinBox_startYear", "label_6", "spinBox_endYear"}},
                {"", {"button_add"}},
                {"", {"button_remove"}}});
    // The song file selector has no items yet, while the play locations are a fixed list whose
    // order decides the index of each choice.
    expectSelectors(page, ctx,
                    {{"comboBox_songFile", false, {}},
                     {"comboBox_playLocation", false, {"All States", "RnD", "Intro", "Game Over"}}});
    // Index 0 is "All States", so a song is not tied to one location unless another entry is
    // picked.
    EXPECT_EQ(page->findChild<QComboBox*>("comboBox_playLocation")->currentIndex(), 0);
    expectBoxes(page, {{"spinBox_startYear", 1800, 9999, 1900, -1}, {"spinBox_endYear", 1800, 9999, 3000, -1}});
    table = page->findChild<QTableWidget*>("table_music");
    EXPECT_EQ(headers(table), marked(ctx, {"Artist", "Name", "File", "Location", "Start Year", "End Year"}));
    EXPECT_FALSE(table->isSortingEnabled());
    // sectionDoubleClickedSlot appears here as on the racing series page, and again it is not a
    // name that binding by name could match.
    EXPECT_EQ(ownSlots(MusicEditor::staticMetaObject),
              (std::set<QString>{"on_button_newList_clicked", "on_button_openList_clicked",
                                 "on_button_saveList_clicked", "on_button_selectMusicFolder_clicked",
                                 "on_button_add_clicked", "on_button_remove_clicked", "on_table_music_cellClicked",
                                 "on_button_ReturnToMain_clicked", "sectionDoubleClickedSlot"}));
}

// Checks the form with the mod's files, then the four tabs, and at the end builds a second page to
// click the ways to the other editors. Many rows repeat a pattern, so they are held in tables
// whose null entries mean something; the comments at the loops say what.
TEST(ContentFormTables, ModEditorPageFollowsItsTables) {
    Marked<ModEditor> m;
    QWidget* page = m.page.get();
    const char* ctx = "ModEditor";
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "ModEditor|Form");
    EXPECT_EQ(page->size(), QSize(1280, 720));
    expectWidgets(page, ctx,
                  {{"button_NewMod", "QPushButton", "New Mod"},
                   {"button_OpenMod", "QPushButton", "Open Mod"},
                   {"button_SaveMod", "QPushButton", "Save Mod"},
                   {"button_ExportMod", "QPushButton", "Export Mod"},
                   {"button_ReturnToMain", "QPushButton", "Return To Main Window"},
                   {"Button_NounListEditor", "QPushButton", "Name List Editor"},
                   {"Button_NewsPaperEditor", "QPushButton", "Newspaper Editor"},
                   {"button_ReviewsEditor", "QPushButton", "Reviews Editor"},
                   {"button_ComponentsEditor", "QPushButton", "Components Editor"},
                   {"button_AIEditor", "QPushButton", "AI Editor"},
                   {"button_CitiesEditor", "QPushButton", "Cities Editor"},
                   {"button_turnEventsEditor", "QPushButton", "Turn Events Editor"},
                   {"textBox_Comments", "QTextEdit", nullptr},
                   {"button_SelectAIFile", "QToolButton", "..."},
                   {"button_PremadeFolderSelector", "QToolButton", "..."},
                   {"tabWidget", "QTabWidget", nullptr}});
    // This covers the push buttons of the whole page, including those on the tabs. The small "..."
    // buttons are of the class QToolButton and are not found by this search.
    for (QPushButton* b : page->findChildren<QPushButton*>()) EXPECT_EQ(b->minimumHeight(), 50) << b->objectName().toStdString();
    // The comments box is a QTextEdit, which would otherwise grow with the form, so it is held to
    // the height of a button.
    EXPECT_EQ(page->findChild<QWidget*>("textBox_Comments")->maximumHeight(), 50);
    expectCells(page, {{"button_NewMod", 0, 0, 1, 2}, {"button_ReturnToMain", 0, 2, 3, 1},
                       {"lineEdit_ModName", 2, 0, 1, 1}, {"tabWidget", 2, 1, 1, 1}});
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->objectName(), "gridLayout");
    EXPECT_EQ(grid->itemAtPosition(0, 0)->layout()->objectName(), "horizontalLayout");
    EXPECT_EQ(grid->itemAtPosition(0, 2)->layout()->objectName(), "verticalLayout_2");
    EXPECT_EQ(contents(grid->itemAtPosition(0, 2)),
              (QStringList{"button_ReturnToMain", "Button_NounListEditor", "Button_NewsPaperEditor",
                           "button_ReviewsEditor", "button_ComponentsEditor", "button_AIEditor", "button_CitiesEditor",
                           "button_turnEventsEditor", "~"}));
    // The column has eight buttons at indexes 0 to 7, so the stretch is at 8. Adding a button
    // above moves it, and this index has to move with the list.
    QSpacerItem* spacer = grid->itemAtPosition(0, 2)->layout()->itemAt(8)->spacerItem();
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->sizeHint(), QSize(20, 40));
    // The direction shows that this spacer takes up height alone, which pushes the buttons to the
    // top without widening the column.
    EXPECT_EQ(spacer->expandingDirections(), Qt::Vertical);
    EXPECT_EQ(grid->itemAtPosition(2, 1)->layout()->objectName(), "verticalLayout_3");

    // The description rows; row 11 stays empty. Check boxes stand in the label column.
    auto* form = qobject_cast<QFormLayout*>(grid->itemAtPosition(2, 0)->layout());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), "formLayout");
    EXPECT_EQ(form->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    const struct {
        // Names for the label side and for the field side. With a text, label and button name the
        // two widgets of the field; without one, label names the single input that fills it. A row
        // with a null head stands for a form row that holds nothing.
        const char *head, *caption, *label, *text, *button;
    } rows[] = {
        {"label", "Mod Name:", "lineEdit_ModName", nullptr, nullptr},
        {"label_2", "Author:", "lineEdit_Author", nullptr, nullptr},
        {"label_3", "Comments:", "textBox_Comments", nullptr, nullptr},
        {"checkbox_NameList", "Name List", "label_SelectedNames", "No File Selected", "button_SelectNameList"},
        {"checkbox_Newspapers", "Newspaper Articles", "label_SelectedNewsPaper", "No File Selected",
         "button_SelectNewspaper"},
        {"checkbox_Reviews", "Reviews", "label_SelectedReviews", "No File Selected", "button_SelectReviews"},
        {"checkbox_Components", "Components", "label_SelectedComponents", "No File Selected",
         "button_SelectComponents"},
        {"checkBox_Artwork_ComponentImages", "Component Images:", "label_SelectedComponentImages", "No File Selected",
         "button_SelectComponentImages"},
        {"checkBox_Artwork_Vehicles", "Vehicle Artwork:", "label_SelectedVehicleArtwork", "No File Selected",
         "button_SelectVehicleArtwork"},
        {"checkbox_ComponentPopularity", "Component Popularity", "label_SelectedComponentPop", "No File Selected",
         "button_SelectComponentPop"},
        {"checkBox_Artwork_Misc", "Miscellaneous Artwork", "Label_SelectedMiscArtwork", "No File Selected",
         "button_SelectMiscArtwork"},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"checkBox_RacingSeries", "Racing Series", "label_selectedRacingSeries", "No File Selected",
         "button_SelectRacingSeries"},
        {"checkBox_ContractInfo", "Contract Info", "label_selectedContractInfo", "No File Selected",
         "button_SelectContractInfo"},
        {"checkBox_Music", "Music", "label_selectedMusicFile", "No File Selected", "button_MusicFileSelector"},
        {"label_MusicFolderHead", "Music Folder:", "label_selectedMusicFolder", "No Folder Selected",
         "button_MusicFolderSelector"},
        {"checkBox_playerLogo", "Player Logos:", "label_selectedPlayerLogos", "No File Selected",
         "button_PlayerLogoFileSelector"},
        {"label_19", "Premade .Car Folder:", "label_selectedPremadesFolder", "No Folder Selected",
         "button_PremadeFolderSelector"},
        {"checkBox_premades", "Premade List", "label_selectedPremadeFile", "No File Selected",
         "button_PremadeFileSelector"},
    };
    // The empty row has an entry of its own in the table, so the indexes of table and form agree
    // and the count includes it.
    EXPECT_EQ(form->rowCount(), int(std::size(rows)));
    for (int row = 0; row < int(std::size(rows)); ++row) {
        SCOPED_TRACE(row);
        const auto& r = rows[row];
        QLayoutItem* head = form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
        // The null head has to be tested before anything else, as the other fields of that entry
        // are null as well.
        if (!r.head) {
            EXPECT_TRUE(!head && !field);
            continue;
        }
        ASSERT_TRUE(head && field);
        EXPECT_EQ(head->widget()->objectName(), r.head);
        EXPECT_EQ(caption(head->widget()), marked(ctx, {r.caption}).first());
        // The name, author and comments rows have their input directly in the field, not in a
        // nested layout, so the widget is taken from the item itself.
        if (!r.text) {
            EXPECT_EQ(field->widget()->objectName(), r.label);
            continue;
        }
        // A file row must hold the label and its button in this order, with no stretch behind
        // them, since the list is compared for equality.
        EXPECT_EQ(contents(field), (QStringList{r.label, r.button}));
        EXPECT_EQ(caption(page->findChild<QWidget*>(r.label)), marked(ctx, {r.text}).first());
    }

    // The tab pages: a spanning heading and list or table, labelled rows, spanning buttons.
    auto* tabs = page->findChild<QTabWidget*>("tabWidget");
    // Four tabs, as many as the table below has rows; the loop uses the same number as its limit.
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0);
    const struct {
        const char *object, *title;
        // Point size of the tab's heading: 13 for the maps and 12 for the others.
        int points;
        // False does not mean that the form keeps its fields small, just that the policy is not
        // compared for that tab.
        bool grow;
        QStringList columns;
        std::vector<std::pair<const char*, QStringList>> rows;  // label caption ("" spans), field
    } tabPages[] = {
        {"tab_3", "Maps", 13, true, {},
         {{"", {"label_5"}}, {"", {"list_MapsToMod"}}, {nullptr, {}}, {"Mod Map::", {"combo_AddNewMap"}},
          {"", {"button_AddMap"}}, {"", {"button_RemoveMap"}}}},
        {"tab_4", "AI", 12, false, {"Number of AI", "AI File", "Map"},
         {{"", {"label_6"}}, {"", {"table_AIModMaps"}},
          {"AI FIles:", {"label_AIModFileName", "button_SelectAIFile"}},
          {"Number of AI:", {"spinBox_numberOfAI", "label_16"}}, {"AI Description:", {"lineedit_AIModDescription"}},
          {"Map:", {"combo_SelectAIMap"}}, {"", {"button_AddAiMap"}}, {"", {"button_RemoveAIMap"}}}},
        {"tab_5", "Cities", 12, false, {"Year", "City File", "Map"},
         {{"", {"label_9"}}, {"", {"table_CitiesModMap"}},
          {"City File:", {"label_SelectedCityFile", "button_SelectCityFile"}}, {"Year:", {"spinBox_CityMapYear"}},
          {"Map Files:", {"comboBox_CityFileMap"}}, {nullptr, {}}, {"", {"button_addCityFileMap"}},
          {"", {"button_RemoveCityFileMap"}}}},
        {"tab_6", "Turn Events", 12, true, {"Turn Event Files", "Map"},
         {{"", {"label_12"}}, {"", {"table_TurnEventsMap"}},
          {"Turn Events File:", {"label_TurnEventsModFile", "button_SelectTurnEventsFile"}},
          {"Map:", {"combo_TurnEventModMap"}}, {"", {"button_AddTurnEventsMap"}},
          {"", {"button_RemoveTurnEventsMap"}}}},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& t = tabPages[i];
        SCOPED_TRACE(t.object);
        QWidget* tab = tabs->widget(i);
        EXPECT_EQ(tab->objectName(), t.object);
        EXPECT_EQ(tabs->tabText(i), marked(ctx, {t.title}).first());
        auto* f = qobject_cast<QFormLayout*>(tab->layout());
        ASSERT_NE(f, nullptr);
        if (t.grow) { EXPECT_EQ(f->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow); }
        EXPECT_EQ(f->rowCount(), int(t.rows.size()));
        for (int row = 0; row < int(t.rows.size()); ++row) {
            SCOPED_TRACE(row);
            // The label side of a row has three meanings: null is a row that holds nothing, an
            // empty string is a widget across the full width, and other text is the caption of an
            // ordinary label.
            const auto& [labelCaption, field] = t.rows[row];
            QLayoutItem* spanning = f->itemAt(row, QFormLayout::SpanningRole);
            QLayoutItem* head = f->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* value = f->itemAt(row, QFormLayout::FieldRole);
            // The pointer is tested before the character it points to. In an empty row the three
            // roles are asked for, so that a widget placed in one half of the row is noticed too.
            if (!labelCaption) {
                EXPECT_TRUE(!spanning && !head && !value);
            } else if (!*labelCaption) {
                ASSERT_NE(spanning, nullptr);
                EXPECT_EQ(contents(spanning), field);
            } else {
                ASSERT_TRUE(head && value);
                EXPECT_EQ(caption(head->widget()), marked(ctx, {labelCaption}).first());
                EXPECT_EQ(contents(value), field);
            }
        }
        // Row 0 of each tab is its heading. The loop above compared its object name, and here the
        // look of the label is added.
        auto* title = qobject_cast<QLabel*>(f->itemAt(0, QFormLayout::SpanningRole)->widget());
        EXPECT_EQ(title->font().pointSize(), t.points);
        EXPECT_TRUE(title->font().bold());
        // Masking leaves just the horizontal part, so the heading may have whichever vertical
        // alignment it likes.
        EXPECT_EQ(title->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // The maps tab has a plain list in row 1 and therefore no columns to compare. On the other
        // tabs that row holds the table.
        if (!t.columns.isEmpty()) {
            EXPECT_EQ(headers(qobject_cast<QTableWidget*>(f->itemAt(1, QFormLayout::SpanningRole)->widget())),
                      marked(ctx, t.columns));
        }
    }
    // The rows above name these labels without comparing their words, so the texts are checked
    // here. "-1 for All." belongs to the box beside it, whose minimum and starting value of -1 are
    // checked next.
    expectWidgets(page, ctx,
                  {{"label_5", "QLabel", "Maps This Mod Works On."},
                   {"label_6", "QLabel", "AI Files And Maps They Are To Be Used On."},
                   {"label_9", "QLabel", "Cities Files And Maps They Are To Be Used On."},
                   {"label_12", "QLabel", "Turn Events Files  And Maps They Are To Be Used On."},
                   {"label_AIModFileName", "QLabel", "No Files Selected"},
                   {"label_16", "QLabel", "-1 for All."},
                   {"label_SelectedCityFile", "QLabel", "No File Selected"},
                   {"label_TurnEventsModFile", "QLabel", "No File Selected"},
                   {"button_AddMap", "QPushButton", "Add"},
                   {"button_RemoveTurnEventsMap", "QPushButton", "Remove"}});
    expectBoxes(page, {{"spinBox_numberOfAI", -1, 99999, -1, -1}, {"spinBox_CityMapYear", 1800, 9999, 1900, -1}});
    expectSelectors(page, ctx,
                    {{"combo_SelectAIMap", false, {}}, {"comboBox_CityFileMap", false, {}},
                     {"combo_TurnEventModMap", false, {}}});
    // Just the typing is compared for this selector. Its items are left out, so a change to what
    // it offers is not noticed here.
    EXPECT_TRUE(page->findChild<QComboBox*>("combo_AddNewMap")->isEditable());

    // Every picker and every way to another editor is a slot of its own, declared in the
    // form's order.
    QStringList declared;
    // ownSlots would sort the names into a set, so the meta object is walked here instead. It
    // lists slots in the order in which the class declares them, and a list keeps that order for
    // the comparison.
    const QMetaObject& meta = ModEditor::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot) declared << QString::fromLatin1(meta.method(i).name());
    EXPECT_EQ(declared,
              (QStringList{"on_button_SelectNameList_clicked", "on_button_SelectNewspaper_clicked",
                           "on_button_SelectReviews_clicked", "on_button_SelectComponents_clicked",
                           "on_button_SelectComponentPop_clicked", "on_button_AddMap_clicked",
                           "on_button_RemoveMap_clicked", "on_list_MapsToMod_currentRowChanged",
                           "on_button_SelectAIFile_clicked", "on_button_AddAiMap_clicked",
                           "on_button_RemoveAIMap_clicked", "on_table_AIModMaps_cellClicked",
                           "on_table_CitiesModMap_cellClicked", "on_button_SelectCityFile_clicked",
                           "on_button_addCityFileMap_clicked", "on_button_RemoveCityFileMap_clicked",
                           "on_table_TurnEventsMap_cellClicked", "on_button_SelectTurnEventsFile_clicked",
                           "on_button_AddTurnEventsMap_clicked", "on_button_RemoveTurnEventsMap_clicked",
                           "on_button_NewMod_clicked", "on_button_SaveMod_clicked", "on_button_OpenMod_clicked",
                           "on_button_ExportMod_clicked", "on_button_SelectRacingSeries_clicked",
                           "on_button_SelectContractInfo_clicked", "on_button_ReturnToMain_clicked",
                           "on_Button_NounListEditor_clicked", "on_Button_NewsPaperEditor_clicked",
                           "on_button_ReviewsEditor_clicked", "on_button_ComponentsEditor_clicked",
                           "on_button_AIEditor_clicked", "on_button_CitiesEditor_clicked",
                           "on_button_turnEventsEditor_clicked", "on_checkbox_Components_stateChanged",
                           "on_button_SelectComponentImages_clicked", "on_button_SelectVehicleArtwork_clicked",
                           "on_button_SelectMiscArtwork_clicked", "on_checkBox_Music_stateChanged",
                           "on_button_MusicFileSelector_clicked", "on_button_MusicFolderSelector_clicked",
                           "on_button_PlayerLogoFileSelector_clicked", "on_button_PremadeFolderSelector_clicked",
                           "on_button_PremadeFileSelector_clicked"}));

    // Each way to another editor raises its page and nothing else.
    QWidget window;
    // Filled in before the editor below is built from it. The default pages used at the top of the
    // test have no targets to raise.
    EditorPages pages;
    // Pointers to the fields of pages, so that one loop can both fill them and compare with them
    // later. The order has to match the button names below: targets[4] is the components editor
    // and buttons[4] is the button that leads to it.
    QWidget** const targets[] = {&pages.mainMenu,         &pages.nameListTool, &pages.newsArticles, &pages.reviews,
                                 &pages.componentsEditor, &pages.aiEditor,     &pages.cityEditor,   &pages.turnEventEditor};
    for (QWidget** t : targets) *t = new QWidget(&window);
    // window is declared before the editor and so is destroyed after it, and the widgets made with
    // new belong to window, which deletes them. The extra widget given here is created after the
    // targets, so before the first click none of the targets is the last child.
    ModEditor editor(pages, new QWidget(&window));
    const char* const buttons[] = {"button_ReturnToMain",     "Button_NounListEditor", "Button_NewsPaperEditor",
                                   "button_ReviewsEditor",    "button_ComponentsEditor", "button_AIEditor",
                                   "button_CitiesEditor",     "button_turnEventsEditor"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(buttons[i]);
        editor.findChild<QAbstractButton*>(buttons[i])->click();
        // Raising a widget moves it to the end of its parent's list of children, which is the
        // front on the screen. The last child must then be the target of this button, and it is a
        // different one in each pass, so a click without effect fails. A button that raised its
        // target and then something else would fail too.
        EXPECT_EQ(window.children().last(), *targets[i]);
    }
}

// One page without tabs. The inputs for a single design, the bulk entry and the buttons stand
// beside the table, and the form's rows are not compared here, just the widgets, the year boxes
// and three cells.
TEST(ContentFormTables, PremadeVehiclePageFollowsItsTable) {
    Marked<PreMadeVehicleEditor> m;
    QWidget* page = m.page.get();
    const char* ctx = "PreMadeVehicleEditor";
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "PreMadeVehicleEditor|Form");
    EXPECT_EQ(page->size(), QSize(1280, 720));
    expectWidgets(page, ctx,
                  {{"label", "QLabel", "Name:"},
                   {"TextBox_Premade_Name", "QLineEdit", nullptr},
                   {"label_3", "QLabel", "Designer:"},
                   {"TextBox_Premade_Designer", "QLineEdit", nullptr},
                   {"label_6", "QLabel", "Car File:"},
                   {"TextBox_Premade_CarFileName", "QLineEdit", nullptr},
                   {"Button_Premade_GetCarFile", "QToolButton", "..."},
                   {"label_8", "QLabel", "Mesh File:"},
                   {"TextBox_Premade_MeshFile", "QLineEdit", nullptr},
                   {"label_5", "QLabel", "Start Year:"},
                   {"label_2", "QLabel", "End Year:"},
                   {"Button_Premade_AddNew", "QPushButton", "Add New"},
                   {"Button_Premade_EditSelected", "QPushButton", "Edit Selected"},
                   {"Button_Premade_RemoveSelected", "QPushButton", "Remove Selected"},
                   {"line", "QFrame", nullptr},
                   {"label_7", "QLabel", "Bulk Add"},
                   {"label_9", "QLabel", "Designer Name:"},
                   {"TextBox_Premade_BulkDesigner", "QLineEdit", nullptr},
                   {"Button_Premade_BulkAdd", "QPushButton", "Bulk Add Designs"},
                   {"List_Premade_IncludeVehicles", "QTableWidget", nullptr},
                   {"Button_Premade_NewList", "QPushButton", "New List"},
                   {"Button_Premade_OpenList", "QPushButton", "Open List"},
                   {"Button_Premade_SaveList", "QPushButton", "Save List"},
                   {"Button_Premade_ReturnToMain", "QPushButton", "Return To Main Menu"}});
    // A lower limit and not an equal value: push buttons on this page may be taller than the 50
    // that other pages ask for.
    for (QPushButton* b : page->findChildren<QPushButton*>())
        EXPECT_GE(b->minimumHeight(), 50) << b->objectName().toStdString();
    // The end year's range starts one year after that of the start year, so with both at their
    // first value, 1900 and 1901, the end already lies after the start. On this page 1900 is also
    // the lowest year, where the other pages go down to 1800.
    expectBoxes(page, {{"spinBox_premade_StartYear", 1900, 9999, 1900, -1},
                       {"spinBox_premade_endYear", 1901, 9999, 1901, -1}});
    EXPECT_EQ(headers(page->findChild<QTableWidget*>("List_Premade_IncludeVehicles")),
              marked(ctx, {"Name", "Designer", "Car File", "Mesh File", "Start Year", "End Year"}));
    auto* heading = page->findChild<QLabel*>("label_7");
    EXPECT_EQ(heading->font().pointSize(), 12);
    EXPECT_TRUE(heading->font().bold());
    // The separator is found as a QFrame by name, and its shape is what makes it a horizontal
    // line.
    EXPECT_EQ(page->findChild<QFrame*>("line")->frameShape(), QFrame::HLine);
    expectCells(page, {{"Button_Premade_NewList", 0, 0, 1, 2}, {"List_Premade_IncludeVehicles", 1, 0, 1, 1},
                       {"TextBox_Premade_Name", 1, 1, 1, 1}});
}

// This page has a name, a title and a size but no content. The test holds it to that: no layout,
// no child widget at any depth and no slot of its own, so the first widget added to it has to be
// met with a table here.
TEST(ContentFormTables, ScenarioPageIsAnEmptyForm) {
    Marked<ScenarioEditor> m;
    QWidget* page = m.page.get();
    EXPECT_EQ(page->objectName(), "ScenarioEditor");
    EXPECT_EQ(page->windowTitle(), "ScenarioEditor|Form");
    EXPECT_EQ(page->size(), QSize(1280, 720));
    EXPECT_EQ(page->layout(), nullptr);
    EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(ownSlots(ScenarioEditor::staticMetaObject).empty());
}

// The page puts its details inside a frame, so the grid of the page is short and the form is
// looked for in the frame. The two groups of radio buttons are unnamed boxes and get a check of
// their own.
TEST(ContentFormTables, WorkshopUploaderPageFollowsItsTable) {
    Marked<SteamWorksUploader> m;
    QWidget* page = m.page.get();
    const char* ctx = "SteamWorksUploader";
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "SteamWorksUploader|Form");
    EXPECT_EQ(page->size(), QSize(1280, 720));
    // The last row names the status label but gives no caption to compare, so a starting text in
    // it would not be noticed. The radio buttons are listed here because the form shows just the
    // boxes around them.
    expectWidgets(page, ctx,
                  {{"button_CreateANewWorkShopItem", "QPushButton", "New Workshop Item"},
                   {"button_UpdateWorkShopItem", "QPushButton", "Update Existing Workshop Item"},
                   {"button_SteamWorkshop_ReturnToMain", "QPushButton", "Return To Main Menu"},
                   {"frame_UpdateWorkshopItems", "QFrame", nullptr},
                   {"radio_WorkshopItem_Visibility_Everyone", "QRadioButton", "Everyone"},
                   {"radio_WorkshopItem_Visibility_Friends", "QRadioButton", "Friends Only"},
                   {"radio_WorkshopItem_Visibility_You", "QRadioButton", "Just You"},
                   {"radio_WorkshopItem_Type_Map", "QRadioButton", "Map"},
                   {"radio_WorkshopItem_Type_Mod", "QRadioButton", "Mod"},
                   {"radio_WorkshopItem_Type_Both", "QRadioButton", "Both"},
                   {"button_WorkshopItem_ContentFolder", "QToolButton", "..."},
                   {"label_WorkshopItem_SelectedFolder", "QLabel", "No Folder Selected."},
                   {"button_WorkshopItem_PreviewImage", "QToolButton", "..."},
                   {"label_WorkshopItem_SelectedImage", "QLabel", "No Images Selected."},
                   {"button_SubmitWorkshopItem", "QPushButton", "Submit Workshop Item"},
                   {"progressBar_WorkshopUpload", "QProgressBar", nullptr},
                   {"label_Steamworkshop_UploadStatus", "QLabel", nullptr}});
    for (QPushButton* b : page->findChildren<QPushButton*>()) EXPECT_EQ(b->minimumHeight(), 50);
    // A line edit cuts off what goes beyond its maximum length, so a longer title or tag text can
    // not leave this page. The title ends at 128 characters and the tags at 255.
    EXPECT_EQ(page->findChild<QLineEdit*>("line_WorkshopItemTitle")->maxLength(), 128);
    EXPECT_EQ(page->findChild<QLineEdit*>("line_WorkshopItemTags")->maxLength(), 255);

    // Three grid rows: the buttons, the details frame, a growing spacer.
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(contents(grid->itemAtPosition(0, 0)),
              (QStringList{"button_CreateANewWorkShopItem", "button_UpdateWorkShopItem",
                           "button_SteamWorkshop_ReturnToMain"}));
    // The frame is a direct item of the grid, so it is read as a widget from its cell. The other
    // two rows hold a nested layout and a spacer.
    EXPECT_EQ(grid->itemAtPosition(1, 0)->widget()->objectName(), "frame_UpdateWorkshopItems");
    QSpacerItem* spacer = grid->itemAtPosition(2, 0)->spacerItem();
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->sizeHint(), QSize(20, 40));
    EXPECT_EQ(spacer->expandingDirections(), Qt::Vertical);

    // Searched inside the frame, not from the page, so the form found is the one that the frame
    // holds.
    auto* form = page->findChild<QFrame*>("frame_UpdateWorkshopItems")->findChild<QFormLayout*>();
    // The two rows whose field reads "<no caption>" are the group boxes: they have no object name,
    // and caption() has no case for a group box. Their titles are therefore compared separately
    // after this. The status label and the progress bar are the last rows and have no label text
    // of their own.
    expectForm(form, ctx,
               {{"Item Title:", {"line_WorkshopItemTitle"}},
                {"Item Description:", {"textbox_WorkshopItemDescription"}},
                {"Language:", {"combo_WorkshopItem_Language"}},
                {"", {"<no caption>"}},
                {"Steam Tags:", {"line_WorkshopItemTags"}},
                {"", {"<no caption>"}},
                {"Item Content:", {"button_WorkshopItem_ContentFolder", "label_WorkshopItem_SelectedFolder"}},
                {"Item Image:", {"button_WorkshopItem_PreviewImage", "label_WorkshopItem_SelectedImage"}},
                {"Change Log:", {"textbox_SteamWorkshop_ChangeLog"}},
                {"", {"button_SubmitWorkshopItem"}},
                {"", {"progressBar_WorkshopUpload"}},
                {"", {"label_Steamworkshop_UploadStatus"}}});
    // Found by type, in the order of the page's children, so the index tells which is which:
    // visibility first and item type second, as in the form. The test stops when the number is not
    // 2, because both are read by index.
    const QList<QGroupBox*> groups = page->findChildren<QGroupBox*>();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0]->title(), "SteamWorksUploader|Visibility:");
    EXPECT_EQ(groups[1]->title(), "SteamWorksUploader|Item Type:");

    // As on the mod page, the slots are collected in the order of their declaration and not as a
    // set.
    std::vector<QString> declared;
    const QMetaObject& meta = SteamWorksUploader::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot) declared.push_back(QString::fromLatin1(meta.method(i).name()));
    // updateSteam and updateProgressBar do not follow the pattern of object and signal, so binding
    // by name does not reach them and they need a connection made in code. The others depend on
    // the object names compared above.
    EXPECT_EQ(declared, (std::vector<QString>{"on_button_SteamWorkshop_ReturnToMain_clicked",
                                              "on_button_CreateANewWorkShopItem_clicked",
                                              "on_button_UpdateWorkShopItem_clicked", "updateSteam",
                                              "on_button_WorkshopItem_ContentFolder_clicked",
                                              "on_button_WorkshopItem_PreviewImage_clicked",
                                              "on_textbox_WorkshopItemDescription_textChanged",
                                              "on_button_SubmitWorkshopItem_clicked", "updateProgressBar"}));
}
