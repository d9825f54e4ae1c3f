/*
 * Edits a list of monthly game events held in one map, `turns`, whose keys count months. The
 * constructor builds a settings tab, an overview tree and one tab for each kind of event, then
 * wires the slots by object name and starts an empty list. On an event tab, clicking a table row
 * copies it to the inputs, and the buttons change `turns` for the month in the inputs, then redraw
 * the overview and that tab's table. Linked city, component and word files supply names and
 * choices but are not part of the saved events. The start and finish years limit what is shown,
 * not what is saved.
 */
#include "ui/TurnEventsEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QSpacerItem>
#include <QToolButton>
#include <tuple>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/AIScript.h"
#include "model/ComponentsModel.h"
#include "model/MapProject.h"
#include "model/TurnEventsEdit.h"
#include "ui/Dialogs.h"
#include "ui/ListPageKit.h"
#include "ui/ToolIcons.h"

namespace {

// The index of a rate is the same everywhere: 0 interest, 1 car price, 2 gas, 3 buy rate, 4
// pension, 5 stock. kRateForms, `rateTabs` and the numbers in the slots use this order, so a
// change here must be made in all of them.
double TurnEntry::*const kRates[6] = {&TurnEntry::interest, &TurnEntry::carPrice,      &TurnEntry::gas,
                                      &TurnEntry::buyRate,  &TurnEntry::pensionGrowth, &TurnEntry::stockRate};
// Per rate tab: object name part, page, tab title, group box title, value label, final
// value label, table header; the group box, its grid, the page's grid and the six labels
// (month, year, rate, final month, final year, final rate).
struct RateForm {
    const char *part, *page, *tab, *box, *label, *finalLabel, *header, *groupBox, *boxGrid, *pageGrid;
    // One name for each labelled row, taken in turn by buildRateTab; the interpolation row between
    // them has no label and uses none.
    const char* labels[6];
};
// Entries stand in the order of kRates. The first text is spliced into object names, so "CarPrice"
// gives "Table_CarPrice" and "Button_CarPrice_AddEdit", and the slots are found through these
// names; changing it would disconnect the tab.
const RateForm kRateForms[6] = {
    {"Interest", "Tab_Interest", "Interest", "Set Interest Rate", "Interest Rate:", "Final Interest Rate",
     "Global Interest Rate", "groupBox_4", "gridLayout_9", "gridLayout_8",
     {"label_13", "label_15", "label_16", "label_61", "label_62", "label_63"}},
    {"CarPrice", "Tab_CarPrice", "Car Price", "Car Price Rates", "Car Price Rate:", "Final Interest Rate",
     "Car Price Index", "groupBox_5", "gridLayout_11", "gridLayout_10",
     {"label_17", "label_18", "label_19", "label_66", "label_64", "label_65"}},
    {"Gas", "Tab_GasRate", "Gas", "Fuel Price Rates", "Fuel Price Rate:", "Final Gas Rate:", "Fuel Price Rate",
     "groupBox_6", "gridLayout_12", "gridLayout_17", {"label_26", "label_28", "label_27", "label_69", "label_67", "label_68"}},
    {"Buy", "Tab_BuyRate", "Buy Rate", "Buyer Rates", "Buyer Rate:", "Final Buy Rate:", "Buyer Rate ", "groupBox_7",
     "gridLayout_13", "gridLayout_14", {"label_20", "label_22", "label_21", "label_70", "label_71", "label_72"}},
    {"Pension", "Tab_Pension", "Pension", "Pension Rates", "Pension Rate:", "Final Interest Rate:", "Pension Rates",
     "groupBox_8", "gridLayout_15", "gridLayout_16", {"label_23", "label_25", "label_24", "label_75", "label_73", "label_74"}},
    {"Stock", "Tab_Stock", "Stock", "Stock Rates", "Stock Price Rate:", "Fina Stock Rate:", "Stock Market Rates",
     "groupBox_9", "gridLayout_18", "gridLayout_19", {"label_29", "label_31", "label_30", "label_76", "label_77", "label_78"}}};
const char* const kNoWordFile = "No Localization File Loaded";
const QString kXml = QStringLiteral("XML Files (*.xml)");

QPushButton* button(QWidget* parent, const QString& object, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(object);
    return b;
}

// Returns the widget or layout with its own type, so that one can be created, named and stored in
// a single expression.
template <class W>
W* named(W* w, const QString& object) {
    w->setObjectName(object);
    return w;
}

// The range goes in before the value, which would otherwise be clamped to Qt's default of 0 to 99.
QSpinBox* spin(QWidget* parent, const QString& object, int min, int max, int value) {
    auto* s = named(new QSpinBox(parent), object);
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

// Decimals come first because the box rounds its limits and value to them: at Qt's default of two,
// 0.0125 would be kept as 0.01, and raising the decimals later would not bring the rest back.
QDoubleSpinBox* realSpin(QWidget* parent, const QString& object, double min, double max, double value) {
    auto* s = named(new QDoubleSpinBox(parent), object);
    s->setDecimals(4);
    s->setSingleStep(0.01);
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QTableWidget* eventTable(QWidget* parent, const QString& object, const QStringList& headers) {
    auto* t = named(new QTableWidget(0, headers.size(), parent), object);
    t->setHorizontalHeaderLabels(headers);
    // Sorting is not switched on here; only the header's column and order are prepared. fillRows
    // reads that order and turns sorting on when the rows are in.
    t->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);  // earliest month first
    return t;
}

QLabel* formLabel(QWidget* parent, const char* object, const char* text) {
    return named(new QLabel(QString::fromUtf8(text), parent), QLatin1String(object));
}

QFrame* formLine(QWidget* parent, const char* object) { return listpage::rule(parent, object); }

QSpacerItem* formSpacer(int height) { return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding); }

// One editing tab: in the page grid, the group box and below it the action buttons, one per
// row, then a spacer when `spacer` is above 0; the table beside them across all those rows.
QWidget* eventPage(const char* grid, QGroupBox* group, const QList<QPushButton*>& buttons, int spacer,
                   QTableWidget* table) {
    // The page, and the buttons and table handed in by the callers, start without a parent. Adding
    // them to the layout gives them to the page, and the page goes to the tab widget when it is
    // added there.
    auto* pageWidget = new QWidget;
    auto* layout = named(new QGridLayout(pageWidget), QLatin1String(grid));
    layout->addWidget(group, 0, 0);
    int row = 1;
    for (QPushButton* b : buttons) {
        // The news page's import button keeps its natural height.
        if (b->objectName() != QLatin1String("Button_News_Import")) b->setMinimumSize(0, 50);
        layout->addWidget(b, row++, 0);
    }
    if (spacer > 0) layout->addItem(formSpacer(spacer), row++, 0);
    // By now `row` is the number of rows used. Two buttons and a spacer give 1 for the group box,
    // 2 for the buttons and 1 for the spacer, so the table spans 4 rows beside them.
    layout->addWidget(table, 0, 1, row, 1);
    layout->setColumnStretch(1, 1);
    return pageWidget;
}

// How a refilled table is ordered: by its date column in the header's order, or as its
// header's sort column and order stand.
enum class Order { ByDate, ByHeader };

// Rows of texts; a null text leaves its cell without an item.
void fillRows(QTableWidget* table, const QList<QStringList>& rows, Order order = Order::ByDate) {
    // Sorting must be off while cells are set. With it on, setting the cell of the sorted column
    // can move the row at once, and the remaining texts would land in another row.
    table->setSortingEnabled(false);
    table->clearContents();
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isNull()) table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    // Switching sorting on sorts at once by the column and order the header shows. That is all
    // Order::ByHeader needs; Order::ByDate sorts once more by column 0. Items hold text, so dates
    // compare as the text turnDateText wrote.
    table->setSortingEnabled(true);
    if (order == Order::ByDate) table->sortItems(0, table->horizontalHeader()->sortIndicatorOrder());
    table->resizeColumnsToContents();
}

// A cell left without an item reads as an empty text, which turns into 0 where a caller converts
// it to a number.
QString cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Six significant digits are enough for the inputs, which have four decimals and stay below 100:
// 98.7654 is written in full and 1.0 becomes "1". A value from a file with more digits is shown
// rounded, such as 1.234567 as 1.23457.
QString real(double v) { return QString::number(v, 'g', 6); }

void findData(QComboBox* combo, const QVariant& data) {
    // When no entry carries the data, the current choice stays as it is. When the choice does
    // change, the combo box's own slot runs before this returns, so callers must expect it to
    // write to their inputs.
    const int i = combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) combo->setCurrentIndex(i);
}

// The index, then the selector's text for it in brackets when it has one.
QString withName(int index, const QComboBox* selector) {
    // Works without a selector too, giving the bare number. For index 12 and an entry named V8 the
    // result is "12(V8)"; without such an entry it is "12".
    const int i = selector ? selector->findData(index) : -1;
    return i < 0 ? QString::number(index) : QStringLiteral("%1(%2)").arg(index).arg(selector->itemText(i));
}

}  // namespace

// Adds one top item for each month in the map from firstKey to lastKey, both included, with a
// child for each event of that month. The tree is not cleared here, so the caller does that first.
// The selectors and the word file may be null; then plain numbers are shown.
void buildTurnOverview(QTreeWidget* tree, const TurnMap& turns, const CityList& cities, int firstKey, int lastKey,
                       const QComboBox* components, const QComboBox* vehicleTypes,
                       const LocalizationModel* localization) {
    for (auto it = turns.lowerBound(firstKey); it != turns.constEnd() && it.key() <= lastKey; ++it) {
        const int k = it.key();
        auto* month = new QTreeWidgetItem(tree);
        month->setText(0, QStringLiteral("%1/%2").arg(turnMonthOf(k)).arg(turnYearOf(k)));
        // Texts are shifted one column to the right, because column 0 holds the date of the month
        // above. The first text of a row is the kind of event, and name and value pairs follow.
        auto row = [month](const QStringList& columns) {
            auto* item = new QTreeWidgetItem(month);
            for (int c = 0; c < columns.size(); ++c) item->setText(c + 1, columns[c]);
        };
        const TurnEntry& t = it.value();
        // An empty file name means that the month sets no office.
        if (!t.officeFile.isEmpty()) row({QStringLiteral("office"), QStringLiteral("file="), t.officeFile});
        const std::pair<const char*, double> rates[] = {{"interest", t.interest}, {"gas", t.gas},
                                                        {"carprice", t.carPrice}, {"buyrate", t.buyRate},
                                                        {"pensionGrowth", t.pensionGrowth},
                                                        {"stockrate", t.stockRate}};
        // A rate of -1 or less stands for "not set in this month" and gets no row. Zero is a real
        // rate and is shown.
        for (const auto& r : rates)
            if (r.second > -1.0)
                row({QLatin1String(r.first),
                     QLatin1String(qstrcmp(r.first, "interest") == 0 ? "global=" : "rate="), real(r.second)});
        for (const ComponentPopEvent& c : t.componentPops)
            row({QStringLiteral("component"), QStringLiteral("selectedIndex="), withName(c.selectedIndex, components),
                 QStringLiteral("popChange="), real(c.popChange)});
        for (const CityChangeEvent& c : t.cityChanges) {
            // A city row has fixed places: kind, two for the id, four for flag and nation, two for
            // the government and four for the ratings, 13 in all. It is filled up with empty texts
            // first, so that a part can be written by its index.
            QStringList columns{QStringLiteral("cityChange"), QStringLiteral("id="),
                                cities.contains(c.cityId)
                                    ? QStringLiteral("%1 (%2)").arg(c.cityId).arg(cities.value(c.cityId).name)
                                    : QString::number(c.cityId)};
            while (columns.size() < 13) columns << QString();
            if (c.nationChange)
                columns[3] = QStringLiteral("Flag="), columns[4] = c.flag, columns[5] = QStringLiteral("Nation="),
                columns[6] = c.nation;
            // An event that changes only the government fills places 7 and 8 and leaves 3 to 6 and
            // 9 to 12 blank, so government values stay under each other from city to city.
            if (c.govChange) columns[7] = QStringLiteral("gov="), columns[8] = QString::number(c.gov);
            if (c.ratingChange)
                columns[9] = QStringLiteral("infChange="), columns[10] = real(c.infChange),
                columns[11] = QStringLiteral("manuChange="), columns[12] = real(c.manuChange);
            row(columns);
        }
        for (const NewsEvent& n : t.newsEvents) {
            // A localized event holds word numbers as text. They are looked up only when a word
            // file is there; otherwise the numbers themselves are shown.
            const bool words = localization && n.localized;
            row({QStringLiteral("news comment"), QStringLiteral("type="), QString::number(n.type),
                 QStringLiteral("localization="), n.localized ? QStringLiteral("1") : QStringLiteral("0"),
                 QStringLiteral("headline="), words ? localization->getWord(n.headline.toInt()) : n.headline,
                 QStringLiteral("body="), words ? localization->getWord(n.body.toInt()) : n.body,
                 QStringLiteral("image="), n.image});
        }
        for (const VehiclePopEvent& v : t.vehiclePops) {
            // This is the widest row: 5 texts and 6 pairs for the regions make 17, which with the
            // date column needs 18 columns in the tree.
            QStringList columns{QStringLiteral("vehicle"), QStringLiteral("selectedIndex="),
                                withName(v.selectedIndex, vehicleTypes), QStringLiteral("pop="), real(v.pop)};
            for (int r = 0; r < 6; ++r) columns << QStringLiteral("popR%1=").arg(r + 1) << real(v.popR[r]);
            row(columns);
        }
    }
}

TurnEventsEditor::TurnEventsEditor(const EditorPages& pages_, QWidget* page_) : QFrame(page_), pages(pages_), page(page_) {
    if (objectName().isEmpty()) setObjectName(QStringLiteral("TurnEventsEditor"));
    resize(1280, 757);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(QStringLiteral("Frame"));
    auto* layout = named(new QGridLayout(this), QStringLiteral("gridLayout"));
    auto* top = named(new QVBoxLayout, QStringLiteral("verticalLayout"));
    auto* listButtons = named(new QHBoxLayout, QStringLiteral("horizontalLayout"));
    for (auto [object, text] : {std::pair{"Button_NewList", "New Turn Events List"},
                                std::pair{"Button_SaveList", "Save Turn Events List"},
                                std::pair{"Button_OpenList", "Open Turn Events List"}}) {
        QPushButton* b = button(this, QLatin1String(object), QLatin1String(text));
        b->setMinimumSize(0, 50);
        listButtons->addWidget(b);
    }
    top->addLayout(listButtons);
    layout->addLayout(top, 0, 0);

    auto* tabs = named(new QTabWidget(this), QStringLiteral("tabWidget"));
    // Each page by its tab: the page's object name, then its title.
    auto addPage = [tabs](QWidget* page, const char* object, const char* title) {
        page->setObjectName(QLatin1String(object));
        tabs->addTab(page, QLatin1String(title));
    };
    // The settings tab has to be built first. It creates `startingYear`, which yearInput reads for
    // the lowest year of the other tabs' inputs.
    addPage(buildSettingsTab(), "Tab_Settings", "Settings");
    auto* all = new QWidget;
    auto* allLayout = named(new QGridLayout(all), QStringLiteral("gridLayout_4"));
    auto* allGrid = named(new QGridLayout, QStringLiteral("gridLayout_2"));
    allGrid->addWidget(buildManageBox(all), 0, 0);
    overview = named(new QTreeWidget(all), QStringLiteral("Tree_All_Everything"));
    overview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QStringList headers{QStringLiteral("Date"), QStringLiteral("Event")};
    // Eight pairs after Date and Event make 18 columns, just enough for a vehicle row of
    // buildTurnOverview. A longer row there needs more headers here.
    for (int c = 2; c < 18; c += 2) headers << QStringLiteral("Attribute") << QStringLiteral("Value");
    overview->setHeaderLabels(headers);
    allGrid->addWidget(overview, 0, 1);
    allGrid->setColumnStretch(1, 1);
    allLayout->addLayout(allGrid, 0, 0);
    addPage(all, "Tab_All", "All");
    addPage(buildOfficeTab(), "Tab_Office", "Office");
    // The rate tabs share one builder; the index picks their texts, names and the field of a month
    // they edit.
    for (int r = 0; r < 6; ++r) addPage(buildRateTab(r), kRateForms[r].page, kRateForms[r].tab);
    addPage(buildComponentsTab(), "Tab_Components", "Components");
    addPage(buildCarTab(), "Tab_Car", "Car Popularity");
    addPage(buildCityTab(), "Tab_CityEvents", "City Events");
    addPage(buildNewsTab(), "Tab_News", "News");
    tabs->setCurrentIndex(0);
    auto* tabRow = named(new QHBoxLayout, QStringLiteral("horizontalLayout_2"));
    tabRow->addWidget(tabs);
    layout->addLayout(tabRow, 1, 0);

    auto* nav = named(new QVBoxLayout, QStringLiteral("verticalLayout_6"));
    nav->addWidget(button(this, QStringLiteral("Button_TE_ReturnToPrevious"), QStringLiteral("Return to Previous Editor/Menu")));
    nav->addWidget(listpage::rule(this, "line_5"));
    nav->addWidget(listpage::heading(this, "label_57", "Editors", 15, false));
    nav->addWidget(listpage::rule(this, "line_6"));
    // The city and AI buttons carry each other's pictures, as the tool always had them.
    for (const auto& [object, text, icon] :
         {std::tuple{"Button_TE_MapEditor", "Map Editor", static_cast<const char*>(nullptr)},
          std::tuple{"Button_TE_CityEditor", "City Editor", "chess-horse-icon.png"},
          std::tuple{"Button_TE_AIEditor", "AI Editor", "Calendar with circles_#222222_64px.png"}}) {
        QPushButton* b = button(this, QLatin1String(object), QLatin1String(text));
        b->setIconSize(QSize(16, 16));
        if (icon) setToolIcon(b, icon, 16);
        nav->addWidget(b);
    }
    nav->addItem(formSpacer(40));
    // The column holds headings, rules and a spacer as well as buttons. A spacer has no widget,
    // and qobject_cast gives null for that and for the other kinds, so only the buttons get the
    // height.
    for (int i = 0; i < nav->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(nav->itemAt(i)->widget())) b->setMinimumSize(0, 50);
    layout->addLayout(nav, 0, 1, 2, 1);

    // Stands after the tabs, the buttons and their texts have been made, and before the first list
    // is started.
    listpage::translateTexts(this, "TurnEventsEditor");
    overview->headerItem()->setText(0, QStringLiteral("Date"));  // the one text the form leaves untranslated
    // Must follow the building of the tabs for two reasons. Slots are found only for children that
    // already have their names, and values set while building must not reach the slots: the
    // starting year's would refresh tables that do not exist yet.
    QMetaObject::connectSlotsByName(this);
    // Gives the views their first content and the file label its text; it needs the complete page,
    // since it refreshes each tab.
    on_Button_NewList_clicked();
    // The headers of these two tables are connected by hand, as their slots do not follow the
    // naming rule. The other tables keep the header behaviour of Qt.
    connect(cityTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &TurnEventsEditor::sectionTableCitySlot);
    connect(carTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &TurnEventsEditor::sectionTableCarSlot);
}

// The page given to the constructor is put behind its siblings, which uncovers the one opened
// before it. Without a page the button does nothing.
void TurnEventsEditor::on_Button_TE_ReturnToPrevious_clicked() {
    if (page) page->lower();
}
// The three editor buttons raise a page that already exists and create none. One that was not
// supplied is null, and its button then has no effect.
void TurnEventsEditor::on_Button_TE_MapEditor_clicked() {
    if (pages.mapDataTool) pages.mapDataTool->raise();
}
void TurnEventsEditor::on_Button_TE_CityEditor_clicked() {
    if (pages.cityEditor) pages.cityEditor->raise();
}
void TurnEventsEditor::on_Button_TE_AIEditor_clicked() {
    if (pages.aiEditor) pages.aiEditor->raise();
}

// Every header click sorts ascending, never the other way.
void TurnEventsEditor::sectionTableCitySlot(int column) { cityTable->sortItems(column, Qt::AscendingOrder); }
void TurnEventsEditor::sectionTableCarSlot(int column) { carTable->sortItems(column, Qt::AscendingOrder); }

// Defined in this file, where LocalizationModel is a complete type, as deleting the word file held
// by `localization` requires.
TurnEventsEditor::~TurnEventsEditor() = default;

// With a starting year of 1900, the office input's two years back give 1898 as the lowest year.
// The upper limit stays 9999 until the finish year is first changed.
QSpinBox* TurnEventsEditor::yearInput(QWidget* parent, const QString& object, int start, int yearsBack) {
    // The lists begin with December of the year before the starting year (the office list a
    // year earlier), so the inputs reach back that far from the start: a row clicked there
    // keeps its own year.
    QSpinBox* s = spin(parent, object, startingYear->value() - yearsBack, 9999, start);
    // Being in this list is what makes an input follow the window: the slots of the start and
    // finish year walk it to move the limits.
    eventYears << s;
    return s;
}

QWidget* TurnEventsEditor::buildSettingsTab() {
    auto* tab = new QWidget;
    auto* box = named(new QGroupBox(QStringLiteral("Set Up"), tab), QStringLiteral("groupBox_2"));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->setMinimumHeight(110);
    auto* outer = named(new QGridLayout(box), QStringLiteral("gridLayout_5"));
    auto* grid = named(new QGridLayout, QStringLiteral("gridLayout_3"));
    outer->addLayout(grid, 1, 0);
    auto rightLabel = [box](const char* object, const char* text) {
        QLabel* l = formLabel(box, object, text);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // The paths shorten with "..." rather than widen the page.
    auto pathLabel = [box](const char* object, const char* text) {
        return named(new listpage::PathLabel(QLatin1String(text), box), QLatin1String(object));
    };
    // The limits of the two years depend on each other: 2019 is one below the finish year's 2020,
    // and 1901 one above the start's 1900. The valueChanged slots keep it so, and the start
    // therefore stays below the finish.
    startingYear = spin(box, QStringLiteral("Spin_StartingYear"), 1800, 2019, 1900);
    finishYear = spin(box, QStringLiteral("Spin_FinishYear"), 1901, 9999, 2020);
    auto* years = named(new QHBoxLayout, QStringLiteral("horizontalLayout_3"));
    years->addWidget(startingYear);
    years->addWidget(formLabel(box, "label_2", "Finish Year:"));
    years->addWidget(finishYear);
    QLabel* start = rightLabel("label", "Start Year:");
    start->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    grid->addWidget(start, 0, 0);
    grid->addLayout(years, 0, 1, 1, 2);
    grid->addWidget(rightLabel("label_3", "Current Save File:"), 1, 0);
    fileLabel = pathLabel("Label_CurrentSaveFiles", "File has not been saved");
    grid->addWidget(fileLabel, 1, 1, 1, 2);
    // The links: label, path and picker, by their place in the grid.
    struct Link {
        int row, column;
        const char *labelObject, *label, *object, *text, *button;
        // Points to the member that is to hold the path label, so the loop below can both create
        // the label and store it for the link functions.
        QLabel** shown;
    } links[] = {
        {0, 3, "label_5", "City Script File:", "Label_CityScriptFile", "No city script selected.",
         "Button_SetCityScriptFile", &cityScriptLabel},
        {1, 3, "label_7", "Components Script File:", "Label_ComponentsFile", "No components file selected.",
         "Button_SetComponentsScript", &componentsLabel},
        {2, 0, "label_12", "Localization File:", "Label_LocalizationFile", "No localization file selected.",
         "Button_SetLocalizationFile", &localizationLabel},
        {2, 3, "label_8", "AI Script File:", "Label_AIScriptFile", "No AI script selected.", "Button_SetAIScript",
         &aiScriptLabel},
        {3, 0, "label_14", "Flag File Folder:", "Label_FlagFolder", "No flag folder selected.", "Button_SetFlagFolder",
         &flagFolderLabel},
    };
    // Each link takes three grid columns: caption, path and picker. The city script, with column
    // 3, uses 3, 4 and 5 of the row that holds the years.
    for (const Link& l : links) {
        grid->addWidget(rightLabel(l.labelObject, l.label), l.row, l.column);
        *l.shown = pathLabel(l.object, l.text);
        grid->addWidget(*l.shown, l.row, l.column + 1);
        auto* b = named(new QToolButton(box), QLatin1String(l.button));
        b->setText(QStringLiteral("..."));
        grid->addWidget(b, l.row, l.column + 2);
    }
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum), 0, 6);
    grid->addItem(formSpacer(40), 4, 0);
    // Columns 1 and 4 hold the paths, so they share the spare width while captions and pickers
    // keep their size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    auto* v = named(new QGridLayout(tab), QStringLiteral("gridLayout_6"));
    v->addWidget(box, 0, 0);
    // The empty row below takes the spare height and keeps the group box at the top.
    v->setRowStretch(1, 1);
    return tab;
}

QWidget* TurnEventsEditor::buildManageBox(QWidget* parent) {
    // The overview's management group, as the page has always had it: nothing listens to it.
    auto* box = named(new QGroupBox(QStringLiteral("Manage"), parent), QStringLiteral("groupBox"));
    auto* column = named(new QVBoxLayout(box), QStringLiteral("verticalLayout_2"));
    QLabel* what = formLabel(box, "label_11", "What New Event");
    QFont font = what->font();
    font.setPointSize(10);
    font.setUnderline(true);
    what->setFont(font);
    what->setAlignment(Qt::AlignCenter);
    column->addWidget(what);
    auto* kinds = named(new QComboBox(box), QStringLiteral("ComboBox_All_NewWhat"));
    kinds->addItems({QStringLiteral("Office"), QStringLiteral("Interest"), QStringLiteral("Car Price"),
                     QStringLiteral("Gas"), QStringLiteral("Buy Rate"), QStringLiteral("Pension"),
                     QStringLiteral("Stock"), QStringLiteral("Component"), QStringLiteral("City"),
                     QStringLiteral("News")});
    column->addWidget(kinds);
    column->addWidget(button(box, QStringLiteral("Button_All_AddNew"), QStringLiteral("Add New \u2191")));
    column->addWidget(button(box, QStringLiteral("Button_All_EditSelected"), QStringLiteral("Edit Selected")));
    column->addWidget(button(box, QStringLiteral("Button_All_RemoveSelected"), QStringLiteral("Remove Selected")));
    column->addItem(formSpacer(40));
    return box;
}

// Builds the inputs for the office file of a month. The names given to the buttons and the table
// are what ties them to the office slots.
QWidget* TurnEventsEditor::buildOfficeTab() {
    auto* box = named(new QGroupBox(QStringLiteral("Office File")), QStringLiteral("groupBox_3"));
    auto* form = named(new QFormLayout(box), QStringLiteral("formLayout"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    officeMonth = spin(box, QStringLiteral("Spin_Office_Month"), 1, 12, 1);
    // Two years back rather than one, to match fillOfficeTable, which lists a year more before the
    // window than the other tabs.
    officeYear = yearInput(box, QStringLiteral("Spin_Office_Year"), 1899, 2);
    officeFile = named(new QComboBox(box), QStringLiteral("Combo_Office_File_Editable"));
    // Editable, so that a file no month uses yet can be typed; the offered entries are the files
    // already in the list.
    officeFile->setEditable(true);
    officeFile->setMinimumWidth(200);
    officeFile->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    officeYearly = named(new QCheckBox(QStringLiteral("Add Year Until:"), box), QStringLiteral("checkbox_TE_OfficeYearlyAdd"));
    // Made with spin() and not with yearInput, so its limits do not follow the start and finish
    // years.
    officeStop = spin(box, QStringLiteral("Spin_Office_YearAutoStop"), 1899, 9999, 1899);
    form->addRow(formLabel(box, "label_4", "Month:"), officeMonth);
    form->addRow(formLabel(box, "label_6", "Year:"), officeYear);
    form->addRow(formLabel(box, "label_9", "Default Office File:"), officeFile);
    form->addRow(officeYearly, officeStop);
    officeTable = eventTable(nullptr, QStringLiteral("Table_Office"), {QStringLiteral("Date"), QStringLiteral("File")});
    return eventPage("gridLayout_7", box,
                     {button(nullptr, QStringLiteral("Button_Office_AddEdit"), QStringLiteral("Add/Edit")),
                      button(nullptr, QStringLiteral("Button_Office_Remove"), QStringLiteral("Remove"))},
                     40, officeTable);
}

// Builds the tab for one rate and leaves its inputs in rateTabs[r], where rateAddEdit, rateRemove,
// rateClicked and fillRateTable find them.
QWidget* TurnEventsEditor::buildRateTab(int r) {
    const RateForm& f = kRateForms[r];
    const QString part = QLatin1String(f.part);
    RateTab& t = rateTabs[r];
    auto* box = named(new QGroupBox(QLatin1String(f.box)), QLatin1String(f.groupBox));
    auto* grid = named(new QGridLayout(box), QLatin1String(f.boxGrid));
    t.month = spin(box, QStringLiteral("Spin_%1_Month").arg(part), 1, 12, 1);
    t.year = yearInput(box, QStringLiteral("Spin_%1_Year").arg(part), 1900);
    // The lowest rate is 0, so the -1 that means "no rate" can not be entered by hand; taking a
    // rate away is left to the Remove button.
    t.value = realSpin(box, r == 2 ? QStringLiteral("Spin_Gas_FuelRate") : QStringLiteral("Spin_%1_Rate").arg(part), 0,
                       99.99, 1.0);
    t.interpolate = named(new QCheckBox(QStringLiteral("Add Interpolation Values"), box),
                          QStringLiteral("Check_%1_Interpolate").arg(part));
    t.endMonth = spin(box, QStringLiteral("Spin_%1_Interpolate_Month").arg(part), 1, 12, 1);
    t.endYear = yearInput(box, QStringLiteral("Spin_%1_Interpolate_Year").arg(part), 1900);
    t.endValue = realSpin(box, QStringLiteral("Spin_%1_Interpolate_Rate").arg(part), 0, 99.99, 1.0);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Month:", t.month}, {"Year:", t.year}, {f.label, t.value}, {nullptr, t.interpolate},
        {"Final Month:", t.endMonth}, {"Final Year:", t.endYear}, {f.finalLabel, t.endValue}};
    // Counts labels, not rows, since the interpolation check box in row 3 has none. Row 4, the
    // final month, thus takes labels[3]; using the row number would name it one too far and run
    // past the six names.
    int labelIndex = 0;
    for (int row = 0; row < 7; ++row) {
        // A row without a caption is the check box, which is laid across both columns.
        if (!rows[row].first) {
            grid->addWidget(rows[row].second, row, 0, 1, 2);
            continue;
        }
        grid->addWidget(formLabel(box, f.labels[labelIndex++], rows[row].first), row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    grid->addItem(formSpacer(40), 7, 0);
    t.table = eventTable(nullptr, QStringLiteral("Table_%1").arg(part), {QStringLiteral("Date"), QLatin1String(f.header)});
    // The gas tab's buttons carry the names its form always had.
    const QString prefix = r == 2 ? QStringLiteral("Spin_Gas") : QStringLiteral("Button_%1").arg(part);
    QPushButton* add = button(nullptr, prefix + QStringLiteral("_AddEdit"), QStringLiteral("Add/Edit"));
    QPushButton* remove = button(nullptr, prefix + QStringLiteral("_Remove"), QStringLiteral("Remove"));
    return eventPage(f.pageGrid, box, {add, remove}, r < 2 ? 40 : 235, t.table);
}

// The rate tabs' buttons and tables, each reaching the one family operation with its rate.
void TurnEventsEditor::on_Button_Interest_AddEdit_clicked() { rateAddEdit(0); }
void TurnEventsEditor::on_Button_Interest_Remove_clicked() { rateRemove(0); }
void TurnEventsEditor::on_Table_Interest_cellClicked(int row, int) { rateClicked(0, row); }
void TurnEventsEditor::on_Button_CarPrice_AddEdit_clicked() { rateAddEdit(1); }
void TurnEventsEditor::on_Button_CarPrice_Remove_clicked() { rateRemove(1); }
void TurnEventsEditor::on_Table_CarPrice_cellClicked(int row, int) { rateClicked(1, row); }
void TurnEventsEditor::on_Spin_Gas_AddEdit_clicked() { rateAddEdit(2); }
void TurnEventsEditor::on_Spin_Gas_Remove_clicked() { rateRemove(2); }
void TurnEventsEditor::on_Table_Gas_cellClicked(int row, int) { rateClicked(2, row); }
void TurnEventsEditor::on_Button_Buy_AddEdit_clicked() { rateAddEdit(3); }
void TurnEventsEditor::on_Button_Buy_Remove_clicked() { rateRemove(3); }
void TurnEventsEditor::on_Table_Buy_cellClicked(int row, int) { rateClicked(3, row); }
void TurnEventsEditor::on_Button_Pension_AddEdit_clicked() { rateAddEdit(4); }
void TurnEventsEditor::on_Button_Pension_Remove_clicked() { rateRemove(4); }
void TurnEventsEditor::on_Table_Pension_cellClicked(int row, int) { rateClicked(4, row); }
void TurnEventsEditor::on_Button_Stock_AddEdit_clicked() { rateAddEdit(5); }
void TurnEventsEditor::on_Button_Stock_Remove_clicked() { rateRemove(5); }
void TurnEventsEditor::on_Table_Stock_cellClicked(int row, int) { rateClicked(5, row); }


QWidget* TurnEventsEditor::buildComponentsTab() {
    auto* box = named(new QGroupBox(QStringLiteral("Components")), QStringLiteral("groupBox_10"));
    auto* grid = named(new QGridLayout(box), QStringLiteral("gridLayout_20"));
    componentMonth = spin(box, QStringLiteral("Spin_Components_Month"), 1, 12, 1);
    componentYear = yearInput(box, QStringLiteral("Spin_Components_Year"), 1900);
    // The number is what an event stores; the selector beside it is only a way to find it by name.
    // Choosing a name writes its number here, and a number without a name can still be typed.
    componentIndex = spin(box, QStringLiteral("Spin_Components_SelectorIndex"), 0, 9999, 0);
    componentSelector = named(new QComboBox(box), QStringLiteral("Combo_Components_PredefinedSelector"));
    componentSelector->setMinimumWidth(200);
    // Unlike the rates, this is a change and may be negative; 0 leaves the popularity as it was.
    componentPop = realSpin(box, QStringLiteral("Spin_Components_PopChange"), -99.0, 99.99, 0.0);
    auto* pick = named(new QHBoxLayout, QStringLiteral("horizontalLayout_4"));
    pick->addWidget(componentIndex);
    pick->addWidget(componentSelector);
    grid->addWidget(formLabel(box, "label_32", "Month:"), 0, 0);
    grid->addWidget(componentMonth, 0, 1);
    grid->addWidget(formLabel(box, "label_34", "Year:"), 1, 0);
    grid->addWidget(componentYear, 1, 1);
    grid->addWidget(formLabel(box, "label_33", "Defined Components:"), 2, 0);
    grid->addLayout(pick, 2, 1);
    grid->addWidget(formLine(box, "line"), 4, 0, 1, 2);
    grid->addWidget(formLabel(box, "label_39", "Popularity Change:"), 5, 0);
    grid->addWidget(componentPop, 5, 1);
    grid->addItem(formSpacer(40), 6, 0);
    componentTable = eventTable(nullptr, QStringLiteral("Table_Components"),
                                {QStringLiteral("Date"), QStringLiteral("Selector ID"), QStringLiteral("Component"),
                                 QStringLiteral("Popularity Change")});
    // Lets a header click sort the rows. fillRows switches sorting off and on again around each
    // refill.
    componentTable->setSortingEnabled(true);
    return eventPage("gridLayout_21", box,
                     {button(nullptr, QStringLiteral("Button_Components_AddEdit"), QStringLiteral("Add/Edit")),
                      button(nullptr, QStringLiteral("Button_Components_Remove"), QStringLiteral("Remove Selected"))},
                     235, componentTable);
}

QWidget* TurnEventsEditor::buildCarTab() {
    auto* box = named(new QGroupBox(QStringLiteral("Car Popularity")), QStringLiteral("groupBox_13"));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* form = named(new QFormLayout(box), QStringLiteral("formLayout_2"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    carMonth = spin(box, QStringLiteral("Spin_Car_Month"), 1, 12, 1);
    carYear = yearInput(box, QStringLiteral("Spin_Car_Year"), 1900);
    carId = spin(box, QStringLiteral("Spin_Car_SelectionID"), 0, 9999, 0);
    carSelector = named(new QComboBox(box), QStringLiteral("Combo_Car_SelectionID"));
    carSelector->setMinimumWidth(200);
    auto* pick = named(new QHBoxLayout, QStringLiteral("horizontalLayout_8"));
    pick->addWidget(carId);
    pick->addWidget(carSelector);
    form->addRow(formLabel(box, "label_50", "Month:"), carMonth);
    form->addRow(formLabel(box, "label_51", "Year:"), carYear);
    form->addRow(formLabel(box, "label_52", "Type Selection ID:"), pick);
    // Index 0 is the base popularity, and 1 to 6 are the regions. The event keeps the regions
    // apart, counted from 0, so the two differ by one wherever they are copied.
    carPops[0] = realSpin(box, QStringLiteral("Spin_Car_Pop"), 0, 99.99, 1.0);
    form->addRow(formLabel(box, "label_53", "Base Popularity"), carPops[0]);
    const char* const regionLabels[6] = {"label_54", "label_55", "label_56", "label_58", "label_59", "label_60"};
    for (int r = 1; r <= 6; ++r) {
        carPops[r] = realSpin(box, QStringLiteral("Spin_Car_PopR%1").arg(r), 0, 99.99, 1.0);
        const QByteArray text = QStringLiteral("Popularity Region %1:").arg(r).toUtf8();
        form->addRow(formLabel(box, regionLabels[r - 1], text.constData()), carPops[r]);
    }
    // Read only by the import: it decides whether the changes are spread over the months or taken
    // as they stand.
    carSpread = named(new QCheckBox(QStringLiteral("Interpolate"), box), QStringLiteral("checkBox_InterpolateVehiclePopChanges"));
    form->addRow(carSpread, button(box, QStringLiteral("Button_ImportVehiclePopChanges"), QStringLiteral("Import")));
    QStringList headers{QStringLiteral("Date"), QStringLiteral("Selector ID"), QStringLiteral("Type"),
                        QStringLiteral("Pop Change")};
    // Four headers and six regions give ten columns. The base popularity is column 3 and the
    // regions follow in 4 to 9, which lets the row click read the seven values in one loop.
    for (int r = 1; r <= 6; ++r) headers << QStringLiteral("Pop R%1").arg(r);
    carTable = eventTable(nullptr, QStringLiteral("Table_Car"), headers);
    carTable->setSortingEnabled(false);
    return eventPage("gridLayout_26", box,
                     {button(nullptr, QStringLiteral("Button_Car_AddEdit"), QStringLiteral("Add/Edit")),
                      button(nullptr, QStringLiteral("Button_Car_Remove"), QStringLiteral("Remove"))},
                     0, carTable);
}

QWidget* TurnEventsEditor::buildCityTab() {
    auto* box = named(new QGroupBox(QStringLiteral("City Events")), QStringLiteral("groupBox_11"));
    auto* grid = named(new QGridLayout(box), QStringLiteral("gridLayout_22"));
    cityMonth = spin(box, QStringLiteral("Spin_City_Month"), 1, 12, 1);
    cityYear = yearInput(box, QStringLiteral("Spin_City_Year"), 1900);
    cityId = spin(box, QStringLiteral("Spin_City_CityID"), 0, 99999, 0);
    citySelector = named(new QComboBox(box), QStringLiteral("Combo_City_Cities"));
    citySelector->setMinimumWidth(200);
    auto* pick = named(new QHBoxLayout, QStringLiteral("horizontalLayout_5"));
    pick->addWidget(cityId);
    pick->addWidget(citySelector);
    // The name the city takes from this month on; left empty, it keeps its name.
    cityName = named(new QLineEdit(box), QStringLiteral("Line_City_Name"));
    cityName->setPlaceholderText(QStringLiteral("(keeps its name)"));
    cityNationChange = named(new QCheckBox(QStringLiteral("Nation Chanage"), box), QStringLiteral("Check_City_NationChange"));
    cityFlag = named(new QComboBox(box), QStringLiteral("Combo_City_Flag_Editable"));
    cityNation = named(new QComboBox(box), QStringLiteral("Combo_City_Nation_Editable"));
    // The two boxes must be editable: flags and nations may be typed freely, and the text set by a
    // row click or by Clear would be ignored by a fixed list.
    cityFlag->setEditable(true);
    cityNation->setEditable(true);
    cityRatingChange = named(new QCheckBox(QStringLiteral("Change City Ratings Adjustment"), box),
                             QStringLiteral("Check_City_CityRating"));
    cityInfra = realSpin(box, QStringLiteral("Spin_City_Infra"), 0.1, 99.99, 0.1);
    cityManu = realSpin(box, QStringLiteral("Spin_City_Manu"), 0.1, 99.99, 1.0);
    // Ratings step by whole numbers, replacing the 0.01 that realSpin sets.
    cityInfra->setSingleStep(1.0);
    cityManu->setSingleStep(1.0);
    cityGovChange = named(new QCheckBox(QStringLiteral("Change Government Type/War Level"), box), QStringLiteral("Check_City_Gov"));
    cityGovernment = named(new QComboBox(box), QStringLiteral("Combo_City_Government"));
    // The order is tied to the stored values: index 0 to 3 stands for -2 to 1. Reading a row adds
    // 2 and storing subtracts 2, so an entry put in between would shift the meaning of those after
    // it.
    cityGovernment->addItems({QStringLiteral("(-2) Total War"), QStringLiteral("(-1) War"),
                              QStringLiteral("(0) Limited Conflict / Limited Sales"), QStringLiteral("(1) Stable")});
    auto pair = [&](int row, const char* object, const char* text, QWidget* field) {
        grid->addWidget(formLabel(box, object, text), row, 0);
        grid->addWidget(field, row, 1);
    };
    auto across = [&](int row, QWidget* w) { grid->addWidget(w, row, 0, 1, 2); };
    pair(0, "label_35", "Month:", cityMonth);
    pair(1, "label_37", "Year:", cityYear);
    grid->addWidget(formLabel(box, "label_41", "Defined Cities:"), 2, 0);
    grid->addLayout(pick, 2, 1);
    pair(3, "label_City_Name", "New Name:", cityName);
    across(4, formLine(box, "line_2"));
    across(5, cityNationChange);
    pair(6, "label_43", "Flag:", cityFlag);
    pair(7, "label_44", "Nation:", cityNation);
    across(8, button(box, QStringLiteral("Button_City_Clear_Nations"), QStringLiteral("Clear Above")));
    across(9, formLine(box, "line_3"));
    across(10, cityRatingChange);
    pair(11, "label_10", "Infrastructure:", cityInfra);
    pair(12, "label_36", "Manufacturing:", cityManu);
    across(13, button(box, QStringLiteral("Button_City_Clear_Ratings"), QStringLiteral("Clear Above")));
    across(14, formLine(box, "line_4"));
    across(15, cityGovChange);
    pair(16, "label_42", "Government:", cityGovernment);
    across(17, formLine(box, "line_7"));
    across(18, button(box, QStringLiteral("Button_City_ClearAll"), QStringLiteral("Clear All")));
    // The click slot reads these columns by number and takes a cell without an item in 3, 4 or 6
    // as a part the event does not set. A new column is best added at the end.
    cityTable = eventTable(nullptr, QStringLiteral("Table_City"),
                           {QStringLiteral("Date"), QStringLiteral("ID"), QStringLiteral("City Name"),
                            QStringLiteral("Gov Status"), QStringLiteral("Flag"), QStringLiteral("Nation"),
                            QStringLiteral("Inf"), QStringLiteral("Manu"), QStringLiteral("New Name")});
    cityTable->setSortingEnabled(true);
    return eventPage("gridLayout_23", box,
                     {button(nullptr, QStringLiteral("Button_City_AddEdit"), QStringLiteral("Add/Edit")),
                      button(nullptr, QStringLiteral("Button_City_Remove"), QStringLiteral("Remove Remove Selected"))},
                     113, cityTable);
}

QWidget* TurnEventsEditor::buildNewsTab() {
    auto* box = named(new QGroupBox(QStringLiteral("News")), QStringLiteral("groupBox_12"));
    auto* grid = named(new QGridLayout(box), QStringLiteral("gridLayout_24"));
    newsMonth = spin(box, QStringLiteral("Spin_News_Month"), 1, 12, 1);
    newsYear = yearInput(box, QStringLiteral("Spin_News_Year"), 1900);
    newsLocalized = named(new QCheckBox(QStringLiteral("Enabled Locatization"), box), QStringLiteral("Check_News_Locale"));
    newsGlow = named(new QCheckBox(QStringLiteral("Glow Newspaper"), box), QStringLiteral("Check_News_Glow"));
    // For a localized event the headline and body are numbers of words in the word file; the text
    // inputs below serve events that carry their own words.
    newsHeadlineWord = spin(box, QStringLiteral("Spin_News_HeadlineWord"), 0, 99999, 0);
    newsBodyWord = spin(box, QStringLiteral("Spin_News_BodyWord"), 0, 99999, 0);
    newsHeadline = named(new QLineEdit(box), QStringLiteral("Line_News_Headline"));
    newsBody = named(new QTextEdit(box), QStringLiteral("TextEdit_News_Body"));
    // Pasted text loses its formatting, as the event stores plain text only.
    newsBody->setAcceptRichText(false);
    newsImage = named(new QLineEdit(box), QStringLiteral("Line_News_Image"));
    auto pair = [&](int row, const char* object, const char* text, QWidget* field) {
        grid->addWidget(formLabel(box, object, text), row, 0);
        grid->addWidget(field, row, 1);
    };
    pair(0, "label_38", "Month:", newsMonth);
    pair(1, "label_40", "Year:", newsYear);
    grid->addWidget(formLine(box, "line_8"), 2, 0, 1, 2);
    auto* checks = named(new QHBoxLayout, QStringLiteral("horizontalLayout_6"));
    checks->addWidget(newsLocalized);
    checks->addWidget(newsGlow);
    grid->addLayout(checks, 5, 0, 2, 2);
    pair(8, "label_46", "Headline Localized", newsHeadlineWord);
    pair(9, "label_45", "Body Localized:", newsBodyWord);
    grid->addWidget(formLine(box, "line_9"), 10, 0, 1, 2);
    pair(11, "label_47", "Headline:", newsHeadline);
    QLabel* bodyLabel = formLabel(box, "label_48", "Body");
    bodyLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(bodyLabel, 12, 0, 1, 2);
    grid->addWidget(newsBody, 13, 0, 1, 2);
    grid->addWidget(formLine(box, "line_10"), 15, 0, 1, 2);
    pair(16, "label_49", "Image:", newsImage);
    // Headline, body and image in columns 2 to 4 hold the event's raw texts. Edit and Remove use
    // them to find the event again, so they must not be replaced by prettier ones.
    newsTable = eventTable(nullptr, QStringLiteral("Table_News"),
                           {QStringLiteral("Date"), QStringLiteral("Localized"), QStringLiteral("Headline"),
                            QStringLiteral("Body"), QStringLiteral("Image"), QStringLiteral("Glow")});
    newsTable->setSortingEnabled(true);
    return eventPage("gridLayout_25", box,
                     {button(nullptr, QStringLiteral("Button_News_Add"), QStringLiteral("Add As New Event")),
                      button(nullptr, QStringLiteral("Button_News_Edit"), QStringLiteral("Edit Selected")),
                      button(nullptr, QStringLiteral("Button_News_Remove"), QStringLiteral("Remove Selected")),
                      button(nullptr, QStringLiteral("Button_News_Import"), QStringLiteral("Import"))},
                     0, newsTable);
}

// ---- the list ----

void TurnEventsEditor::on_Button_NewList_clicked() {
    // Only the events go. The linked files, the selectors and the start and finish years stay for
    // the new list.
    turns.clear();
    fileLabel->setText(tr("No Save File Has Been Made"));
    fileLabel->setToolTip(QString());
    refreshAll();
}

bool TurnEventsEditor::openTurnEvents(const QString& fileName) {
    // Read into a map of its own, so a file that can not be read leaves the current events and the
    // shown path alone.
    TurnMap read;
    QString error, title;
    QStringList merged;
    if (!readTurnEvents(fileName, read, &error, &title, &merged)) {
        Dialogs::current().critical(this, title, error);
        return false;
    }
    turns = read;
    listpage::showPath(fileLabel, fileName);
    refreshAll();
    // Told last, when the new events are already on show behind the message.
    listpage::showMerged(this, merged);
    return true;
}

bool TurnEventsEditor::saveTurnEvents(const QString& fileName) {
    QString error;
    // The label names the file chosen; a write that fails is told in its own box.
    listpage::showPath(fileLabel, fileName);
    // The whole map is written, including months that the start and finish years keep out of the
    // tables.
    if (!writeTurnEvents(fileName, turns, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Save Complete"),
                                   QStringLiteral("The Turn File has been saved!"));
    return true;
}

void TurnEventsEditor::on_Button_OpenList_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Turn Event File"), kXml);
    if (!file.isEmpty()) openTurnEvents(file);
}

void TurnEventsEditor::on_Button_SaveList_clicked() {
    QString file = Dialogs::current().saveFile(this, QStringLiteral("Save File"), kXml);
    if (file.isEmpty()) return;
    // The name may come without its ending: "turns" is saved as "turns.xml", while "turns.xml" is
    // left as it is.
    if (!file.endsWith(QLatin1String(".xml"))) file += QLatin1String(".xml");
    saveTurnEvents(file);
}

// Keys count twelve to a year. A start of 1900 gives 22800, which is the December of 1899 that
// yearInput speaks of.
int TurnEventsEditor::firstKey() const { return startingYear->value() * 12; }
// The last key belongs to the window itself, as the loops test with "<=". A finish year of 2020
// gives 24240.
int TurnEventsEditor::lastKey() const { return finishYear->value() * 12; }

// Raising a minimum also lifts an input that stood below it: with a new start of 1950, a rate year
// of 1900 becomes 1949, and the office year 1948.
void TurnEventsEditor::on_Spin_StartingYear_valueChanged(int y) {
    // As yearInput: the inputs reach back to the first month the lists show.
    for (QSpinBox* s : eventYears) s->setMinimum(s == officeYear ? y - 2 : y - 1);
    // The start is held at least one below the finish, so this moves only the limit and not the
    // finish year itself; the other slot is not set off and the views are refreshed once.
    finishYear->setMinimum(y + 1);
    refreshAll();
}

// The counterpart for the upper end: years above the new finish are pulled down to it, and the
// start may go up to the year before it. Events beyond it stay in the map and show again when the
// year is raised.
void TurnEventsEditor::on_Spin_FinishYear_valueChanged(int y) {
    for (QSpinBox* s : eventYears) s->setMaximum(y);
    startingYear->setMaximum(y - 1);
    refreshAll();
}

// The tree is filled anew after each change, so open branches and the selection in it are lost.
// The selectors lend the names of components and vehicle types; without a word file the pointer
// handed on is null.
void TurnEventsEditor::rebuildOverview() {
    overview->clear();
    buildTurnOverview(overview, turns, cityMap, firstKey(), lastKey(), componentSelector, carSelector,
                      localization.get());
    for (int c = 0; c < overview->columnCount(); ++c) overview->resizeColumnToContents(c);
}

// For changes that touch more than one tab: another list, another window or newly linked names. A
// single edit rebuilds just the overview and its own table.
void TurnEventsEditor::refreshAll() {
    rebuildOverview();
    fillOfficeTable();
    for (int r = 0; r < 6; ++r) fillRateTable(r);
    fillComponentsTable();
    fillCarTable();
    fillCityTable();
    fillNewsTable();
}

// An empty name passes, as it means that no file is given. Callers ask before they change `turns`,
// so a refused name leaves the list as it was and only the message is seen.
bool TurnEventsEditor::plainName(const QString& name) {
    if (name.isEmpty() || isPlainFileName(name)) return true;
    Dialogs::current().critical(this, QStringLiteral("Error"),
                                QStringLiteral("\"%1\" must be a plain file name.").arg(name));
    return false;
}

// ---- office and rates ----

void TurnEventsEditor::fillOfficeTable() {
    QList<QStringList> rows;
    // The offered files are collected anew from the months shown, so one that is no longer used
    // there disappears. Whatever was typed is cleared with them.
    officeFile->clear();
    officeFile->setEditText(QString());
    // A year more before the window than the rates: the office of the year before it is
    // the one the game starts with.
    for (auto it = turns.lowerBound(firstKey() - 12); it != turns.constEnd() && it.key() <= lastKey(); ++it) {
        // A month in the map may hold other events and no office; it gets no row here.
        if (it->officeFile.isEmpty()) continue;
        // For a start of 1900 the rows reach back to key 22788, twelve months before firstKey.
        // Each file is offered once however many months use it.
        rows << QStringList{turnDateText(it.key()), it->officeFile};
        if (officeFile->findText(it->officeFile, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            officeFile->addItem(it->officeFile);
    }
    // The user's chosen order is kept after an edit, where the other tables go back to their date
    // column.
    fillRows(officeTable, rows, Order::ByHeader);
}

void TurnEventsEditor::on_Table_Office_cellClicked(int row, int) {
    int y, m;
    // Turns the text made by turnDateText back into year and month. Each of the tables' click
    // slots begins with this step, so the form of the date text must stay readable to it.
    readTurnDate(cell(officeTable, row, 0), y, m);
    officeMonth->setValue(m);
    officeYear->setValue(y);
    officeFile->setEditText(cell(officeTable, row, 1));
}

void TurnEventsEditor::on_Button_Office_AddEdit_clicked() {
    const QString file = officeFile->currentText();
    // Checked before the map is touched. An empty file name gets through and is handed on as it
    // is.
    if (!plainName(file)) return;
    // Without the yearly box the chosen year is passed as both first and last, such as 1900 to
    // 1900. With it ticked and 1903 as the stop, the range runs from 1900 to 1903 for the chosen
    // month.
    setOfficeFile(turns, officeYear->value(), officeMonth->value(),
                  officeYearly->isChecked() ? officeStop->value() : officeYear->value(), file);
    rebuildOverview();
    fillOfficeTable();
}

void TurnEventsEditor::on_Button_Office_Remove_clicked() {
    // The month comes from the inputs, not from the selected row; clicking the row first is what
    // brings the two together.
    clearOfficeFile(turns, turnKey(officeYear->value(), officeMonth->value()));
    rebuildOverview();
    fillOfficeTable();
}

// One function serves the six tables: kRates[r] picks the field of each month. Values of -1 or
// less mean the month does not set this rate and are left out.
void TurnEventsEditor::fillRateTable(int r) {
    QList<QStringList> rows;
    for (auto it = turns.lowerBound(firstKey()); it != turns.constEnd() && it.key() <= lastKey(); ++it)
        if (it.value().*kRates[r] > -1.0) rows << QStringList{turnDateText(it.key()), real(it.value().*kRates[r])};
    fillRows(rateTabs[r].table, rows);
}

// Fills the first month and its rate only. The final month, year and rate of an interpolation keep
// what the user entered.
void TurnEventsEditor::rateClicked(int r, int row) {
    int y, m;
    readTurnDate(cell(rateTabs[r].table, row, 0), y, m);
    rateTabs[r].month->setValue(m);
    rateTabs[r].year->setValue(y);
    rateTabs[r].value->setValue(cell(rateTabs[r].table, row, 1).toDouble());
}

void TurnEventsEditor::rateAddEdit(int r) {
    const RateTab& t = rateTabs[r];
    const int start = turnKey(t.year->value(), t.month->value());
    if (t.interpolate->isChecked()) {
        const int end = turnKey(t.endYear->value(), t.endMonth->value());
        // The final month must lie after the first one; the same month twice is refused as well,
        // since there would be nothing between the two values.
        if (end <= start) {
            // The first month keeps the value set before the check; the views show it with
            // the next change.
            setRate(turns, kRates[r], start, t.value->value());
            Dialogs::current().critical(this, QStringLiteral("Could Not Interpolate!"),
                                        QStringLiteral("We could not interpolate the data for you.\nInterpolation "
                                                       "date must be higher than inital date!"));
            return;
        }
        // Both ends are handed over with their values, so the months between them can be worked
        // out in the map itself.
        interpolateRate(turns, kRates[r], start, t.value->value(), end, t.endValue->value());
    } else {
        setRate(turns, kRates[r], start, t.value->value());
    }
    rebuildOverview();
    fillRateTable(r);
}

void TurnEventsEditor::rateRemove(int r) {
    // A single month is cleared. A stretch filled by interpolation is taken out month by month.
    clearRate(turns, kRates[r], turnKey(rateTabs[r].year->value(), rateTabs[r].month->value()));
    rebuildOverview();
    fillRateTable(r);
}

// ---- components and vehicle types ----

void TurnEventsEditor::fillComponentsTable() {
    QList<QStringList> rows;
    for (auto it = turns.lowerBound(firstKey()); it != turns.constEnd() && it.key() <= lastKey(); ++it)
        for (const ComponentPopEvent& c : it->componentPops) {
            // The name is looked up afresh at each refill, so linking a components file fills in
            // names for events that were there before. Without a match the number still shows in
            // its own column.
            const int i = componentSelector->findData(c.selectedIndex);
            rows << QStringList{turnDateText(it.key()), QString::number(c.selectedIndex),
                                i < 0 ? QStringLiteral("") : QStringLiteral("(%1)").arg(componentSelector->itemText(i)),
                                real(c.popChange)};
        }
    fillRows(componentTable, rows);
}

void TurnEventsEditor::on_Table_Components_cellClicked(int row, int) {
    int y, m;
    readTurnDate(cell(componentTable, row, 0), y, m);
    componentMonth->setValue(m);
    componentYear->setValue(y);
    // The number is set first because the selector is then searched for it. If the selector moves,
    // its slot writes the same number back; if it has no such entry, the number typed here stays.
    componentIndex->setValue(cell(componentTable, row, 1).toInt());
    findData(componentSelector, componentIndex->value());
    componentPop->setValue(cell(componentTable, row, 3).toDouble());
}

// Emptying the selector reports index -1, whose data is missing and reads as 0, so the number goes
// back to 0 before new entries arrive.
void TurnEventsEditor::on_Combo_Components_PredefinedSelector_currentIndexChanged(int index) {
    componentIndex->setValue(componentSelector->itemData(index).toInt());
}

void TurnEventsEditor::on_Button_Components_AddEdit_clicked() {
    // The number box decides which component is meant, so one that is not offered in the selector
    // can be used as well.
    putComponentPop(turns, turnKey(componentYear->value(), componentMonth->value()),
                    ComponentPopEvent{componentIndex->value(), componentPop->value()});
    rebuildOverview();
    fillComponentsTable();
}

void TurnEventsEditor::on_Button_Components_Remove_clicked() {
    // Month and component number together name the event; the popularity in the inputs is not
    // looked at.
    removeComponentPop(turns, turnKey(componentYear->value(), componentMonth->value()), componentIndex->value());
    rebuildOverview();
    fillComponentsTable();
}

void TurnEventsEditor::fillCarTable() {
    QList<QStringList> rows;
    for (auto it = turns.lowerBound(firstKey()); it != turns.constEnd() && it.key() <= lastKey(); ++it)
        for (const VehiclePopEvent& v : it->vehiclePops) {
            const int i = carSelector->findData(v.selectedIndex);
            QStringList row{turnDateText(it.key()), QString::number(v.selectedIndex),
                            i < 0 ? QStringLiteral("") : QStringLiteral("(%1)").arg(carSelector->itemText(i)),
                            real(v.pop)};
            // Adds the six regions behind the base popularity, in the order the headers were made.
            for (double p : v.popR) row << real(p);
            rows << row;
        }
    fillRows(carTable, rows);
}

void TurnEventsEditor::on_Table_Car_cellClicked(int row, int) {
    int y, m;
    readTurnDate(cell(carTable, row, 0), y, m);
    carMonth->setValue(m);
    carYear->setValue(y);
    carId->setValue(cell(carTable, row, 1).toInt());
    findData(carSelector, carId->value());
    // Column 3 is the base popularity for carPops[0], and columns 4 to 9 go to carPops[1] to
    // carPops[6].
    for (int i = 0; i < 7; ++i) carPops[i]->setValue(cell(carTable, row, 3 + i).toDouble());
}

// Keeps the number in step with the chosen type. The other way round is handled when typing in the
// number box ends.
void TurnEventsEditor::on_Combo_Car_SelectionID_currentIndexChanged(int index) {
    carId->setValue(carSelector->itemData(index).toInt());
}

// Waits until the number is complete: typing 12 would otherwise pick the type numbered 1 on the
// way, and its slot would write back to the box.
void TurnEventsEditor::on_Spin_Car_SelectionID_editingFinished() { findData(carSelector, carId->value()); }

void TurnEventsEditor::on_Button_Car_AddEdit_clicked() {
    VehiclePopEvent v;
    v.selectedIndex = carId->value();
    v.pop = carPops[0]->value();
    // The event counts regions from 0 and the inputs from 1, because carPops[0] is the base:
    // popR[0] takes carPops[1], and popR[5] takes carPops[6].
    for (int r = 0; r < 6; ++r) v.popR[r] = carPops[r + 1]->value();
    putVehiclePop(turns, turnKey(carYear->value(), carMonth->value()), v);
    rebuildOverview();
    fillCarTable();
}

void TurnEventsEditor::on_Button_Car_Remove_clicked() {
    // Only month and type number count here; the popularity values may differ from those stored.
    removeVehiclePop(turns, turnKey(carYear->value(), carMonth->value()), carId->value());
    rebuildOverview();
    fillCarTable();
}

// ---- city changes ----

void TurnEventsEditor::fillCityTable() {
    QList<QStringList> rows;
    for (auto it = turns.lowerBound(firstKey()); it != turns.constEnd() && it.key() <= lastKey(); ++it)
        for (const CityChangeEvent& c : it->cityChanges) {
            // The city may be missing from the linked script, or no script may be linked; its name
            // column then stays without an item and only the id is shown.
            const auto city = cityMap.constFind(c.cityId);
            // A part the event does not set is given as a null text, which fillRows leaves without
            // an item. The click slot relies on this to tell an unset part from one with a value.
            rows << QStringList{turnDateText(it.key()),
                                QString::number(c.cityId),
                                city == cityMap.constEnd() ? QString() : city->name + QLatin1Char(',') + city->nation,
                                c.govChange ? QString::number(c.gov) : QString(),
                                c.nationChange ? c.flag : QString(),
                                c.nationChange ? c.nation : QString(),
                                c.ratingChange ? real(c.infChange) : QString(),
                                c.ratingChange ? real(c.manuChange) : QString(),
                                c.name.isEmpty() ? QString() : c.name};
            // An empty flag or nation still marks the part as set.
            if (c.nationChange) {
                if (rows.last()[4].isNull()) rows.last()[4] = QLatin1String("");
                if (rows.last()[5].isNull()) rows.last()[5] = QLatin1String("");
            }
        }
    fillRows(cityTable, rows);
}

void TurnEventsEditor::on_Table_City_cellClicked(int row, int) {
    int y, m;
    readTurnDate(cell(cityTable, row, 0), y, m);
    cityMonth->setValue(m);
    cityYear->setValue(y);
    cityId->setValue(cell(cityTable, row, 1).toInt());
    // Must come before the event's own flag and nation are set. Choosing a city runs
    // on_Combo_City_Cities_currentIndexChanged, which puts that city's nation and flag into the
    // two boxes and would overwrite them.
    findData(citySelector, cityId->value());
    // Presence of an item, not its text, tells which parts the event sets: column 4 speaks for
    // flag and nation, 6 for both ratings and 3 for the government.
    const bool nation = cityTable->item(row, 4) != nullptr, rating = cityTable->item(row, 6) != nullptr,
               gov = cityTable->item(row, 3) != nullptr;
    if (nation) {
        cityFlag->setEditText(cell(cityTable, row, 4));
        cityNation->setEditText(cell(cityTable, row, 5));
    }
    // Ticked or not, the box follows the row. For an unset part the fields above may still show
    // older values, but they are not stored while the box is off.
    cityNationChange->setChecked(nation);
    if (rating) {
        cityInfra->setValue(cell(cityTable, row, 6).toDouble());
        cityManu->setValue(cell(cityTable, row, 7).toDouble());
    }
    cityRatingChange->setChecked(rating);
    // Turns the stored status into a list position: -1 becomes index 1, "(-1) War".
    if (gov) cityGovernment->setCurrentIndex(cell(cityTable, row, 3).toInt() + 2);
    cityGovChange->setChecked(gov);
    cityName->setText(cell(cityTable, row, 8));
}

// Offers the city's own nation and flag as a starting point for the change. The id box is set as
// well, since events are stored by id and not by name.
void TurnEventsEditor::on_Combo_City_Cities_currentIndexChanged(int index) {
    const int id = citySelector->itemData(index).toInt();
    cityId->setValue(id);
    const QString nation = cityMap.value(id).nation;
    // Flags that came from a city script carry their nation as data and are found by it. Those
    // from a flag folder carry none, so the flag box keeps its text then.
    findData(cityFlag, nation);
    findData(cityNation, nation);
}

// Does for a typed id what the selector's slot does for a chosen city, again only once typing has
// ended.
void TurnEventsEditor::on_Spin_City_CityID_editingFinished() {
    const int id = cityId->value();
    const QString nation = cityMap.value(id).nation;
    findData(citySelector, id);
    // Needed beside the selector's slot: that one does not run if the choice stays the same or the
    // selector has no entry for this id, as when another city has the same label.
    findData(cityFlag, nation);
    findData(cityNation, nation);
}

void TurnEventsEditor::on_Button_City_Clear_Nations_clicked() {
    cityFlag->setEditText(QString());
    cityNation->setEditText(QString());
    cityNationChange->setChecked(false);
}

void TurnEventsEditor::on_Button_City_Clear_Ratings_clicked() {
    // Both ratings return to 1.0, though the infrastructure input first opens at 0.1.
    cityInfra->setValue(1.0);
    cityManu->setValue(1.0);
    cityRatingChange->setChecked(false);
}

void TurnEventsEditor::on_Button_City_ClearAll_clicked() {
    cityGovChange->setChecked(false);
    // Index 3 is "(1) Stable". The city, its id and the month are kept, so a new change for the
    // same city can follow at once.
    cityGovernment->setCurrentIndex(3);
    on_Button_City_Clear_Ratings_clicked();
    on_Button_City_Clear_Nations_clicked();
    cityName->clear();
}

// The three check boxes decide which parts are filled in; the fields of the others keep the
// defaults of a new event, whatever the inputs show.
CityChangeEvent TurnEventsEditor::cityChangeFromInputs() const {
    CityChangeEvent c;
    c.cityId = cityId->value();
    c.ratingChange = cityRatingChange->isChecked();
    c.govChange = cityGovChange->isChecked();
    c.nationChange = cityNationChange->isChecked();
    if (c.nationChange) c.flag = cityFlag->currentText(), c.nation = cityNation->currentText();
    if (c.ratingChange) c.infChange = cityInfra->value(), c.manuChange = cityManu->value();
    // The reverse of the click slot: index 0, "(-2) Total War", is stored as -2, and index 3 as 1.
    if (c.govChange) c.gov = cityGovernment->currentIndex() - 2;
    c.name = cityName->text();
    return c;
}

void TurnEventsEditor::on_Button_City_AddEdit_clicked() {
    const CityChangeEvent c = cityChangeFromInputs();
    // The flag is a file name and is checked only if the nation part is switched on; otherwise it
    // does not enter the event.
    if (c.nationChange && !plainName(c.flag)) return;
    const int key = turnKey(cityYear->value(), cityMonth->value());
    putCityChange(turns, key, c);
    // The name has no switch of its own: the city's event takes the form's (empty: no rename).
    for (CityChangeEvent& e : turns[key].cityChanges)
        if (e.cityId == c.cityId) {
            // Set after putCityChange, so an event that was already there for this city also gets
            // the new name, or loses its old one.
            e.name = c.name;
            break;
        }
    rebuildOverview();
    fillCityTable();
}

void TurnEventsEditor::on_Button_City_Remove_clicked() {
    // Takes the city's change for the month away by id; which parts are ticked in the inputs makes
    // no difference.
    removeCityChange(turns, turnKey(cityYear->value(), cityMonth->value()), cityId->value());
    rebuildOverview();
    fillCityTable();
}

// ---- news ----

void TurnEventsEditor::fillNewsTable() {
    // Localized events show their word numbers here, not the words, as these cells identify an
    // event for Edit and Remove. The words can be read in the overview or in the inputs after a
    // click.
    QList<QStringList> rows;
    for (auto it = turns.lowerBound(firstKey()); it != turns.constEnd() && it.key() <= lastKey(); ++it)
        for (const NewsEvent& n : it->newsEvents)
            rows << QStringList{turnDateText(it.key()), n.localized ? QStringLiteral("1") : QStringLiteral("0"),
                                n.headline,
                                n.body,
                                n.image,
                                n.glow ? QStringLiteral("1") : QStringLiteral("0")};
    fillRows(newsTable, rows);
}

void TurnEventsEditor::on_Table_News_cellClicked(int row, int) {
    int y, m;
    readTurnDate(cell(newsTable, row, 0), y, m);
    newsMonth->setValue(m);
    newsYear->setValue(y);
    const bool localized = cell(newsTable, row, 1).toInt() == 1;
    newsLocalized->setChecked(localized);
    newsImage->setText(cell(newsTable, row, 4));
    newsGlow->setChecked(cell(newsTable, row, 5).toInt() != 0);
    // The text boxes are closed for a localized event, because newsFromInputs would take the word
    // numbers and ignore anything typed there.
    newsHeadline->setEnabled(!localized);
    newsBody->setEnabled(!localized);
    if (localized) {
        // The cells hold the numbers as text. They go into the number boxes first, since the words
        // shown below are looked up from those boxes.
        newsHeadlineWord->setValue(cell(newsTable, row, 2).toInt());
        newsBodyWord->setValue(cell(newsTable, row, 3).toInt());
        // The word file's texts are shown, not edited.
        newsHeadline->setText(localization ? localization->getWord(newsHeadlineWord->value()) : tr(kNoWordFile));
        newsBody->setPlainText(localization ? localization->getWord(newsBodyWord->value()) : tr(kNoWordFile));
    } else {
        // An event with its own words has no numbers, so both are put to 0 instead of keeping
        // those of the row clicked before.
        newsHeadlineWord->setValue(0);
        newsBodyWord->setValue(0);
        newsHeadline->setText(cell(newsTable, row, 2));
        newsBody->setPlainText(cell(newsTable, row, 3));
    }
}

NewsEvent TurnEventsEditor::newsFromInputs() const {
    NewsEvent n;
    n.localized = newsLocalized->isChecked();
    // A localized event stores the word number as text: 120 in the box becomes "120". The overview
    // turns such a text back into a number to find the word.
    n.headline = n.localized ? QString::number(newsHeadlineWord->value()) : newsHeadline->text();
    n.body = n.localized ? QString::number(newsBodyWord->value()) : newsBody->toPlainText();
    n.image = newsImage->text();
    n.glow = newsGlow->isChecked();
    // Events made on this tab are of type 1, including one that replaces an event read from a
    // file.
    n.type = 1;
    return n;
}

void TurnEventsEditor::on_Button_News_Add_clicked() {
    const NewsEvent n = newsFromInputs();
    // The image is the one file name in a news event, so it is checked before anything is stored.
    if (!plainName(n.image)) return;
    // Nothing is looked up first: pressing the button again hands the same event over once more,
    // and changing one is left to the Edit button.
    putNews(turns, turnKey(newsYear->value(), newsMonth->value()), n);
    rebuildOverview();
    fillNewsTable();
}

void TurnEventsEditor::on_Button_News_Edit_clicked() {
    // The item is the selected row's, looked for in the month of the inputs; with no row
    // selected in a month that has events nothing happens at all.
    const int key = turnKey(newsYear->value(), newsMonth->value());
    if (turns.contains(key)) {
        // The row is -1 when no cell is current, for instance just after the table has been
        // refilled.
        const int row = newsTable->currentRow();
        if (row < 0) return;
        const NewsEvent n = newsFromInputs();
        if (!plainName(n.image)) return;
        // The old event is described by the row's raw headline, body and image, the new one by the
        // inputs. Month and year come from the inputs, so changing them after the click makes the
        // search look in another month.
        replaceNews(turns, key, cell(newsTable, row, 2), cell(newsTable, row, 3), cell(newsTable, row, 4), n);
    }
    rebuildOverview();
    fillNewsTable();
}

void TurnEventsEditor::on_Button_News_Remove_clicked() {
    // As with editing, the month is the one in the inputs. Checking that the map has it first
    // avoids adding an empty month just by looking.
    const int key = turnKey(newsYear->value(), newsMonth->value());
    if (turns.contains(key)) {
        const int row = newsTable->currentRow();
        if (row < 0) return;
        // The event is found by the texts in the row, not by what the inputs now show, so edits
        // not yet stored do not hinder the removal.
        removeNews(turns, key, cell(newsTable, row, 2), cell(newsTable, row, 3), cell(newsTable, row, 4));
    }
    rebuildOverview();
    fillNewsTable();
}

// ---- linked files and imports ----

bool TurnEventsEditor::linkCityScript(const QString& fileName) {
    CityList read;
    QString error, title;
    // A script that can not be read is told by its reader and offers no cities; the label
    // keeps naming the script linked before.
    const bool ok = readCityScript(fileName, read, &error, &title);
    if (!ok) Dialogs::current().critical(this, title, error);
    // Taken over even after a failed read, so the names shown never mix an old script with a new
    // one.
    cityMap = read;
    if (!cityMap.isEmpty()) listpage::showPath(cityScriptLabel, fileName);
    // The flag box is emptied too, which also drops the names a flag folder had put there.
    // Whichever of the two was linked last decides what is offered.
    for (QComboBox* c : {citySelector, cityFlag, cityNation}) c->clear();
    for (const CityEntry& c : cityMap) {
        // Name and nation together make the label, so equal names in two nations stay apart. A
        // second city with the same label is not offered, but can be reached by its id.
        const QString label = c.name + QStringLiteral(", ") + c.nation;
        if (citySelector->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) citySelector->addItem(label, c.id);
        if (cityFlag->findText(c.flagFile, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) cityFlag->addItem(c.flagFile, c.nation);
        if (cityNation->findText(c.nation, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) cityNation->addItem(c.nation, c.nation);
    }
    refreshAll();
    return ok;
}

bool TurnEventsEditor::fillComponentSelectors() {
    ComponentsModel model(componentsFileName);
    // Emptied before the load is checked, so that a failed file does not leave the names of an
    // earlier one on offer.
    componentSelector->clear();
    carSelector->clear();
    // A file that can not be read is told by its reader and offers no components.
    if (!model.isLoaded()) {
        Dialogs::current().critical(this, model.problem().title, model.problem().text);
        return false;
    }
    listpage::showPath(componentsLabel, componentsFileName);
    QVector<SelectorItem> components, types;
    // The word file may be absent, and a null pointer is passed then. The call sorts the file's
    // entries into components and vehicle types, one list for each selector.
    model.componentSelectorItems(components, types, localization.get());
    // The selection index travels as the entry's data; that number, not the position in the list,
    // is what events store and what findData searches for.
    for (const SelectorItem& i : components) componentSelector->addItem(i.text, i.selectionIndex);
    for (const SelectorItem& i : types) carSelector->addItem(i.text, i.selectionIndex);
    return true;
}

bool TurnEventsEditor::linkComponentsFile(const QString& fileName) {
    // The chosen file stays the linked one even when it can not be read; a word file
    // chosen later reads it again.
    componentsFileName = fileName;
    const bool ok = fillComponentSelectors();
    // Runs even if the file failed, because the emptied selectors change the names in the overview
    // and the tables.
    refreshAll();
    return ok;
}

bool TurnEventsEditor::linkLocalization(const QString& fileName) {
    auto words = std::make_unique<LocalizationModel>(fileName);
    if (words->problem().failed())
        Dialogs::current().critical(this, words->problem().title, words->problem().text);
    // The new file is used whatever it holds; only one with words is named and shown.
    const bool any = words->getWordCount() > 0;
    localization = std::move(words);
    // Reports failure for a file without words, although it has replaced the former one; the
    // label, the selectors and the views are left as they are.
    if (!any) return false;
    listpage::showPath(localizationLabel, fileName);
    on_Button_SetComponentsScript_clicked(true);  // the selectors now show localised names
    refreshAll();
    return true;
}

bool TurnEventsEditor::linkAIScript(const QString& fileName) {
    // The companies are read only to see whether the file is usable. They are dropped at the end,
    // and the link shows in the label alone.
    AICompanyList read;
    FileProblem problem;
    if (!readAIScript(fileName, read, problem)) {
        Dialogs::current().critical(this, problem.title, problem.text);
        return false;
    }
    // A script without companies is no link; its label stays.
    if (read.isEmpty()) return false;
    listpage::showPath(aiScriptLabel, fileName);
    refreshAll();
    return true;
}

void TurnEventsEditor::linkFlagFolder(const QString& folder) {
    // Sorted by name without regard to case. The names are added without nation data, so choosing
    // a city no longer picks a flag from this list.
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.dds")}, QDir::AllEntries | QDir::NoDotAndDotDot,
                               QDir::Name | QDir::IgnoreCase);
    cityFlag->clear();
    cityFlag->addItems(names);
    listpage::showPath(flagFolderLabel, folder);
    refreshAll();
}

void TurnEventsEditor::on_Button_SetCityScriptFile_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open City File"), kXml);
    if (!file.isEmpty()) linkCityScript(file);
}

// A click passes the button's checked state, which is false for a plain push button, so the user
// gets the file dialog. linkLocalization calls this itself with true to skip it.
void TurnEventsEditor::on_Button_SetComponentsScript_clicked(bool reread) {
    // True reads the linked file again, for the names a new word file localises.
    if (reread) {
        if (!componentsFileName.isEmpty()) fillComponentSelectors();
        // Returns in either case: without a linked file there is nothing to read again, and no
        // dialog must open in the middle of linking a word file.
        return;
    }
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Components File"), kXml);
    if (!file.isEmpty()) linkComponentsFile(file);
}

void TurnEventsEditor::on_Button_SetLocalizationFile_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Localization File"), kXml);
    if (!file.isEmpty()) linkLocalization(file);
}

void TurnEventsEditor::on_Button_SetAIScript_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open AI File"), kXml);
    if (!file.isEmpty()) linkAIScript(file);
}

void TurnEventsEditor::on_Button_SetFlagFolder_clicked() {
    const QString folder = Dialogs::current().folder(this, QStringLiteral("Select Flag Folder"));
    if (!folder.isEmpty()) linkFlagFolder(folder);
}

bool TurnEventsEditor::importVehiclePopChanges(const QString& fileName) {
    // The imported file gets a map of its own. Only its vehicle events are wanted, and a failed
    // read leaves `turns` untouched.
    TurnMap from;
    QString error, title;
    if (!readTurnEvents(fileName, from, &error, &title)) {
        Dialogs::current().critical(this, title, error);
        return false;
    }
    if (carSpread->isChecked()) {
        // The types to spread are those in the selector, so the result depends on the linked
        // components file; with none linked the list is empty.
        QList<int> types;
        for (int i = 0; i < carSelector->count(); ++i) types << carSelector->itemData(i).toInt();
        spreadVehiclePops(turns, from, types);
    } else {
        importVehiclePops(turns, from);
    }
    refreshAll();
    return true;
}

bool TurnEventsEditor::importNewsEvents(const QString& fileName) {
    TurnMap from;
    QString error, title;
    if (!readTurnEvents(fileName, from, &error, &title)) {
        Dialogs::current().critical(this, title, error);
        return false;
    }
    // The images of the whole window are checked before the first event is taken over, so one
    // refused name stops the import with nothing changed. Months outside the window are neither
    // checked nor imported.
    for (auto it = from.lowerBound(firstKey()); it != from.constEnd() && it.key() <= lastKey(); ++it)
        for (const NewsEvent& n : it->newsEvents)
            if (!plainName(n.image)) return false;
    // Gets the same limits as the check above; widening one without the other would let unchecked
    // names in.
    importNews(turns, from, firstKey(), lastKey());
    refreshAll();
    return true;
}

void TurnEventsEditor::on_Button_ImportVehiclePopChanges_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Turn Event File For Import"), kXml);
    // A cancelled dialog gives an empty name, and the import is not started.
    if (!file.isEmpty()) importVehiclePopChanges(file);
}

void TurnEventsEditor::on_Button_News_Import_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Turn Event File For Import"), kXml);
    if (!file.isEmpty()) importNewsEvents(file);
}
