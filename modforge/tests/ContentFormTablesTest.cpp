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
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

#include <functional>
#include <set>

#include "ModForgeTestKit.h"
#include "ui/RacingSeriesEditor.h"

namespace {

// Marks every caption with its context, so the test sees which texts were translated and where.
class ContextMark : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        return QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// A page built while every caption is marked with its context.
template <class Page>
struct Marked {
    ContextMark mark;
    std::unique_ptr<Page> page;
    Marked() {
        walk::ensureApplication();
        QCoreApplication::installTranslator(&mark);
        page = std::make_unique<Page>(EditorPages{}, nullptr);
        QCoreApplication::removeTranslator(&mark);
    }
};

QString caption(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return QStringLiteral("<no caption>");
}

// One widget of a table: its object name, kind and caption (none: no caption to compare).
struct Named {
    const char* object;
    const char* kind;
    const char* caption;
};

void expectWidgets(QWidget* page, const char* context, std::initializer_list<Named> rows) {
    for (const Named& r : rows) {
        SCOPED_TRACE(r.object);
        auto* w = page->findChild<QWidget*>(QLatin1String(r.object));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(r.kind)) << w->metaObject()->className();
        if (r.caption) {
            EXPECT_EQ(caption(w), QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(r.caption)));
        }
    }
}

// The cell of the page's own grid that holds the widget, directly or inside a layout.
struct Cell {
    const char* object;
    int row, column, rowSpan, columnSpan;
};

bool holds(QLayoutItem* item, QWidget* w) {
    if (item->widget() == w) return true;
    if (QLayout* inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (holds(inner->itemAt(i), w)) return true;
    return false;
}

void expectCells(QWidget* page, std::initializer_list<Cell> cells) {
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    ASSERT_NE(grid, nullptr);
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.object);
        QWidget* w = page->findChild<QWidget*>(QLatin1String(c.object));
        ASSERT_NE(w, nullptr);
        int found = -1;
        for (int i = 0; i < grid->count(); ++i)
            if (holds(grid->itemAt(i), w)) found = i;
        ASSERT_GE(found, 0);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(found, &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(std::make_tuple(row, column, rowSpan, columnSpan),
                  std::make_tuple(c.row, c.column, c.rowSpan, c.columnSpan));
    }
}

// What a layout holds, in order: named widgets by name, unnamed labels by their caption,
// stretches as "~".
QStringList contents(QLayoutItem* item) {
    if (QWidget* w = item->widget()) {
        if (!w->objectName().isEmpty()) return {w->objectName()};
        return {caption(w)};
    }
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

void expectForm(QFormLayout* form, const char* context, std::initializer_list<FormRow> rows) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->rowCount(), int(rows.size()));
    int row = 0;
    for (const FormRow& r : rows) {
        SCOPED_TRACE(row);
        QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
        if (!field) field = form->itemAt(row, QFormLayout::SpanningRole);
        const QString marked = *r.label ? QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(r.label))
                                        : QString();
        EXPECT_EQ(label && label->widget() ? caption(label->widget()) : QString(), marked);
        QStringList expected;
        for (const QString& f : r.field)
            expected << (f.startsWith(QLatin1Char('"')) ? QStringLiteral("%1|%2").arg(QLatin1String(context), f.mid(1))
                                                        : f);
        EXPECT_EQ(field ? contents(field) : QStringList(), expected);
        ++row;
    }
}

// A number box: its range, its value when the page is built and, for reals, its decimals.
struct Box {
    const char* object;
    double minimum, maximum, value;
    int decimals;  // -1: a whole-number box
};

void expectBoxes(QWidget* page, std::initializer_list<Box> boxes) {
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.object);
        if (b.decimals < 0) {
            auto* s = page->findChild<QSpinBox*>(QLatin1String(b.object));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(std::make_tuple(s->minimum(), s->maximum(), s->value()),
                      std::make_tuple(int(b.minimum), int(b.maximum), int(b.value)));
        } else {
            auto* s = page->findChild<QDoubleSpinBox*>(QLatin1String(b.object));
            ASSERT_NE(s, nullptr);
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

QStringList headers(QTableWidget* table) {
    QStringList out;
    for (int i = 0; i < table->columnCount(); ++i) out << table->horizontalHeaderItem(i)->text();
    return out;
}

QStringList marked(const char* context, const QStringList& texts) {
    QStringList out;
    for (const QString& t : texts) out << QStringLiteral("%1|%2").arg(QLatin1String(context), t);
    return out;
}

// The slots a class declares itself.
std::set<QString> ownSlots(const QMetaObject& meta) {
    std::set<QString> names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot) names.insert(QString::fromLatin1(meta.method(i).name()));
    return names;
}

}  // namespace

TEST(ContentFormTables, RacingSeriesPageFollowsItsTables) {
    Marked<RacingSeriesEditor> m;
    QWidget* page = m.page.get();
    const char* ctx = "RacingSeriesEditor";
    EXPECT_EQ(page->objectName(), ctx);
    EXPECT_EQ(page->windowTitle(), "RacingSeriesEditor|Form");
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
    for (const char* b : {"button_new", "button_open", "button_save", "button_OpenComponents", "button_return",
                          "button_add", "button_remove"})
        EXPECT_EQ(page->findChild<QWidget*>(b)->minimumHeight(), 50) << b;
    expectCells(page, {{"button_new", 0, 1, 1, 3},
                       {"button_OpenComponents", 0, 1, 1, 3},
                       {"button_return", 0, 4, 1, 1},
                       {"table_series", 1, 1, 1, 1},
                       {"spin_id", 1, 3, 1, 1},
                       {"button_remove", 1, 3, 1, 1}});

    auto* form = page->findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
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
    EXPECT_EQ(ownSlots(RacingSeriesEditor::staticMetaObject),
              (std::set<QString>{"on_button_new_clicked", "on_button_open_clicked", "on_button_save_clicked",
                                 "on_button_OpenComponents_clicked", "on_button_add_clicked",
                                 "on_button_remove_clicked", "on_table_series_cellClicked",
                                 "on_button_return_clicked", "sectionDoubleClickedSlot"}));
}
