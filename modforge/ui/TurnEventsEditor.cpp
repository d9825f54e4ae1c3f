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
#include <QToolButton>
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

double TurnEntry::*const kRates[6] = {&TurnEntry::interest, &TurnEntry::carPrice,      &TurnEntry::gas,
                                      &TurnEntry::buyRate,  &TurnEntry::pensionGrowth, &TurnEntry::stockRate};
// Per rate tab: object name part, page, tab title, group box title, value label, final
// value label, table header.
struct RateForm {
    const char *part, *page, *tab, *box, *label, *finalLabel, *header;
};
const RateForm kRateForms[6] = {
    {"Interest", "Tab_Interest", "Interest", "Set Interest Rate", "Interest Rate:", "Final Interest Rate",
     "Global Interest Rate"},
    // The car price and pension tabs name their own final rate, not the interest rate.
    {"CarPrice", "Tab_CarPrice", "Car Price", "Car Price Rates", "Car Price Rate:", "Final Rate:", "Car Price Index"},
    {"Gas", "Tab_GasRate", "Gas", "Fuel Price Rates", "Fuel Price Rate:", "Final Gas Rate:", "Fuel Price Rate"},
    {"Buy", "Tab_BuyRate", "Buy Rate", "Buyer Rates", "Buyer Rate:", "Final Buy Rate:", "Buyer Rate "},
    {"Pension", "Tab_Pension", "Pension", "Pension Rates", "Pension Rate:", "Final Rate:", "Pension Rates"},
    {"Stock", "Tab_Stock", "Stock", "Stock Rates", "Stock Price Rate:", "Fina Stock Rate:", "Stock Market Rates"}};
const QString kNoWordFile = QStringLiteral("No Localization File Loaded");
const QString kXml = QStringLiteral("XML Files (*.xml)");

QPushButton* button(QWidget* parent, const QString& object, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(object);
    return b;
}

template <class W>
W* named(W* w, const QString& object) {
    w->setObjectName(object);
    return w;
}

QSpinBox* spin(QWidget* parent, const QString& object, int min, int max, int value) {
    auto* s = named(new QSpinBox(parent), object);
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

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
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);  // earliest month first
    return t;
}

// One editing tab: the inputs' group box and buttons on the left, the table on the right.
QWidget* eventPage(QWidget* group, const QList<QPushButton*>& buttons, QTableWidget* table) {
    auto* pageWidget = new QWidget;
    auto* grid = new QGridLayout(pageWidget);
    auto* left = new QVBoxLayout;
    left->addWidget(group);
    for (QPushButton* b : buttons) {
        // The news page's import button keeps its natural height.
        if (b->objectName() != QLatin1String("Button_News_Import")) b->setMinimumHeight(50);
        left->addWidget(b);
    }
    left->addStretch();
    grid->addLayout(left, 0, 0);
    grid->addWidget(table, 0, 1);
    grid->setColumnStretch(1, 1);
    group->setParent(pageWidget);
    for (QPushButton* b : buttons) b->setParent(pageWidget);
    table->setParent(pageWidget);
    return pageWidget;
}

// How a refilled table is ordered: by its date column in the header's order, or as its
// header's sort column and order stand.
enum class Order { ByDate, ByHeader };

// Rows of texts; a null text leaves its cell without an item.
void fillRows(QTableWidget* table, const QList<QStringList>& rows, Order order = Order::ByDate) {
    table->setSortingEnabled(false);
    table->clearContents();
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isNull()) table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    table->setSortingEnabled(true);
    if (order == Order::ByDate) table->sortItems(0, table->horizontalHeader()->sortIndicatorOrder());
    table->resizeColumnsToContents();
}

QString cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

QString real(double v) { return QString::number(v, 'g', 6); }

void findData(QComboBox* combo, const QVariant& data) {
    const int i = combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) combo->setCurrentIndex(i);
}

// The index, then the selector's text for it in brackets when it has one.
QString withName(int index, const QComboBox* selector) {
    const int i = selector ? selector->findData(index) : -1;
    return i < 0 ? QString::number(index) : QStringLiteral("%1(%2)").arg(index).arg(selector->itemText(i));
}

}  // namespace

void buildTurnOverview(QTreeWidget* tree, const TurnMap& turns, const CityList& cities, int firstKey, int lastKey,
                       const QComboBox* components, const QComboBox* vehicleTypes,
                       const LocalizationModel* localization) {
    for (auto it = turns.lowerBound(firstKey); it != turns.constEnd() && it.key() <= lastKey; ++it) {
        const int k = it.key();
        auto* month = new QTreeWidgetItem(tree);
        month->setText(0, QStringLiteral("%1/%2").arg(turnMonthOf(k)).arg(turnYearOf(k)));
        auto row = [month](const QStringList& columns) {
            auto* item = new QTreeWidgetItem(month);
            for (int c = 0; c < columns.size(); ++c) item->setText(c + 1, columns[c]);
        };
        const TurnEntry& t = it.value();
        if (!t.officeFile.isEmpty()) row({QStringLiteral("office"), QStringLiteral("file="), t.officeFile});
        const std::pair<const char*, double> rates[] = {{"interest", t.interest}, {"gas", t.gas},
                                                        {"carprice", t.carPrice}, {"buyrate", t.buyRate},
                                                        {"pensionGrowth", t.pensionGrowth},
                                                        {"stockrate", t.stockRate}};
        for (const auto& r : rates)
            if (r.second > -1.0)
                row({QLatin1String(r.first),
                     QLatin1String(qstrcmp(r.first, "interest") == 0 ? "global=" : "rate="), real(r.second)});
        for (const ComponentPopEvent& c : t.componentPops)
            row({QStringLiteral("component"), QStringLiteral("selectedIndex="), withName(c.selectedIndex, components),
                 QStringLiteral("popChange="), real(c.popChange)});
        for (const CityChangeEvent& c : t.cityChanges) {
            QStringList columns{QStringLiteral("cityChange"), QStringLiteral("id="),
                                cities.contains(c.cityId)
                                    ? QStringLiteral("%1 (%2)").arg(c.cityId).arg(cities.value(c.cityId).name)
                                    : QString::number(c.cityId)};
            while (columns.size() < 13) columns << QString();
            if (c.nationChange)
                columns[3] = QStringLiteral("Flag="), columns[4] = c.flag, columns[5] = QStringLiteral("Nation="),
                columns[6] = c.nation;
            if (c.govChange) columns[7] = QStringLiteral("gov="), columns[8] = QString::number(c.gov);
            if (c.ratingChange)
                columns[9] = QStringLiteral("infChange="), columns[10] = real(c.infChange),
                columns[11] = QStringLiteral("manuChange="), columns[12] = real(c.manuChange);
            row(columns);
        }
        for (const NewsEvent& n : t.newsEvents) {
            const bool words = localization && n.localized;
            row({QStringLiteral("news comment"), QStringLiteral("type="), QString::number(n.type),
                 QStringLiteral("localization="), n.localized ? QStringLiteral("1") : QStringLiteral("0"),
                 QStringLiteral("headline="), words ? localization->getWord(n.headline.toInt()) : n.headline,
                 QStringLiteral("body="), words ? localization->getWord(n.body.toInt()) : n.body,
                 QStringLiteral("image="), n.image});
        }
        for (const VehiclePopEvent& v : t.vehiclePops) {
            QStringList columns{QStringLiteral("vehicle"), QStringLiteral("selectedIndex="),
                                withName(v.selectedIndex, vehicleTypes), QStringLiteral("pop="), real(v.pop)};
            for (int r = 0; r < 6; ++r) columns << QStringLiteral("popR%1=").arg(r + 1) << real(v.popR[r]);
            row(columns);
        }
    }
}

TurnEventsEditor::TurnEventsEditor(const EditorPages& pages_, QWidget* page_) : QFrame(page_), pages(pages_), page(page_) {
    auto* layout = new QGridLayout(this);
    auto* listButtons = new QHBoxLayout;
    for (auto [object, text] : {std::pair{"Button_NewList", "New Turn Events List"},
                                std::pair{"Button_SaveList", "Save Turn Events List"},
                                std::pair{"Button_OpenList", "Open Turn Events List"}}) {
        QPushButton* b = button(this, QLatin1String(object), QLatin1String(text));
        b->setMinimumHeight(50);
        listButtons->addWidget(b);
    }
    layout->addLayout(listButtons, 0, 0);

    auto* tabs = named(new QTabWidget(this), QStringLiteral("tabWidget"));
    // Each page by its tab: the page's object name, then its title.
    auto addPage = [tabs](QWidget* page, const char* object, const char* title) {
        page->setObjectName(QLatin1String(object));
        tabs->addTab(page, QLatin1String(title));
    };
    addPage(buildSettingsTab(), "Tab_Settings", "Settings");
    auto* all = new QWidget;
    auto* allLayout = new QGridLayout(all);
    allLayout->addWidget(buildManageBox(all), 0, 0);
    overview = named(new QTreeWidget(all), QStringLiteral("Tree_All_Everything"));
    overview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QStringList headers{QStringLiteral("Date"), QStringLiteral("Event")};
    for (int c = 2; c < 18; c += 2) headers << QStringLiteral("Attribute") << QStringLiteral("Value");
    overview->setHeaderLabels(headers);
    allLayout->addWidget(overview, 0, 1);
    allLayout->setColumnStretch(1, 1);
    addPage(all, "Tab_All", "All");
    addPage(buildOfficeTab(), "Tab_Office", "Office");
    for (int r = 0; r < 6; ++r) addPage(buildRateTab(r), kRateForms[r].page, kRateForms[r].tab);
    addPage(buildComponentsTab(), "Tab_Components", "Components");
    addPage(buildCarTab(), "Tab_Car", "Car Popularity");
    addPage(buildCityTab(), "Tab_CityEvents", "City Events");
    addPage(buildNewsTab(), "Tab_News", "News");
    layout->addWidget(tabs, 1, 0);

    auto* nav = new QVBoxLayout;
    auto* back = button(this, QStringLiteral("Button_TE_ReturnToPrevious"), QStringLiteral("Return to Previous Editor/Menu"));
    if (page) connect(back, &QPushButton::clicked, page, &QWidget::lower);
    nav->addWidget(back);
    nav->addWidget(listpage::rule(this, "line_5"));
    nav->addWidget(listpage::heading(this, "label_57", "Editors", 15, false));
    nav->addWidget(listpage::rule(this, "line_6"));
    struct Target {
        const char *object, *text, *icon;
        QWidget* EditorPages::*page;
    };
    // The city and AI buttons carry each other's pictures, as the tool always had them.
    for (const Target& t : {Target{"Button_TE_MapEditor", "Map Editor", nullptr, &EditorPages::mapDataTool},
                            Target{"Button_TE_CityEditor", "City Editor", "chess-horse-icon.png", &EditorPages::cityEditor},
                            Target{"Button_TE_AIEditor", "AI Editor", "Calendar with circles_#222222_64px.png",
                                   &EditorPages::aiEditor}}) {
        QPushButton* b = button(this, QLatin1String(t.object), QLatin1String(t.text));
        QWidget* EditorPages::*target = t.page;
        connect(b, &QPushButton::clicked, this, [this, target] {
            if (pages.*target) (pages.*target)->raise();
        });
        b->setIconSize(QSize(16, 16));
        if (t.icon) setToolIcon(b, t.icon, 16);
        nav->addWidget(b);
    }
    nav->addStretch();
    for (int i = 0; i < nav->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(nav->itemAt(i)->widget())) b->setMinimumHeight(50);
    layout->addLayout(nav, 0, 1, 2, 1);

    QMetaObject::connectSlotsByName(this);
    connect(cityTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &TurnEventsEditor::sectionTableCitySlot);
    connect(carTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &TurnEventsEditor::sectionTableCarSlot);
    on_Button_NewList_clicked();
}

// Every header click sorts ascending, never the other way.
void TurnEventsEditor::sectionTableCitySlot(int column) { cityTable->sortItems(column, Qt::AscendingOrder); }
void TurnEventsEditor::sectionTableCarSlot(int column) { carTable->sortItems(column, Qt::AscendingOrder); }

TurnEventsEditor::~TurnEventsEditor() = default;

QSpinBox* TurnEventsEditor::yearInput(QWidget* parent, const QString& object, int start, int yearsBack) {
    // The lists begin with December of the year before the starting year (the office list a
    // year earlier), so the inputs reach back that far from the start: a row clicked there
    // keeps its own year.
    QSpinBox* s = spin(parent, object, startingYear->value() - yearsBack, 9999, start);
    eventYears << s;
    return s;
}

QWidget* TurnEventsEditor::buildSettingsTab() {
    auto* tab = new QWidget;
    auto* box = named(new QGroupBox(QStringLiteral("Set Up"), tab), QStringLiteral("groupBox_2"));
    box->setMinimumHeight(110);
    auto* grid = new QGridLayout(box);
    auto rightLabel = [box](const char* text) {
        auto* l = new QLabel(QLatin1String(text), box);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto pathLabel = [box](const char* object, const char* text) {
        return named(new listpage::PathLabel(QLatin1String(text), box), QLatin1String(object));
    };
    startingYear = spin(box, QStringLiteral("Spin_StartingYear"), 1800, 2019, 1900);
    finishYear = spin(box, QStringLiteral("Spin_FinishYear"), 1901, 9999, 2020);
    auto* years = new QHBoxLayout;
    years->addWidget(startingYear);
    years->addWidget(new QLabel(QStringLiteral("Finish Year:"), box));
    years->addWidget(finishYear);
    grid->addWidget(rightLabel("Start Year:"), 0, 0);
    grid->addLayout(years, 0, 1, 1, 2);
    grid->addWidget(rightLabel("Current Save File:"), 1, 0);
    fileLabel = pathLabel("Label_CurrentSaveFiles", "File has not been saved");
    grid->addWidget(fileLabel, 1, 1, 1, 2);
    // The links: label, path and picker, by their place in the grid.
    struct Link {
        int row, column;
        const char *label, *object, *text, *button;
        QLabel** shown;
    } links[] = {
        {0, 3, "City Script File:", "Label_CityScriptFile", "No city script selected.", "Button_SetCityScriptFile",
         &cityScriptLabel},
        {1, 3, "Components Script File:", "Label_ComponentsFile", "No components file selected.",
         "Button_SetComponentsScript", &componentsLabel},
        {2, 0, "Localization File:", "Label_LocalizationFile", "No localization file selected.",
         "Button_SetLocalizationFile", &localizationLabel},
        {2, 3, "AI Script File:", "Label_AIScriptFile", "No AI script selected.", "Button_SetAIScript", &aiScriptLabel},
        {3, 0, "Flag File Folder:", "Label_FlagFolder", "No flag folder selected.", "Button_SetFlagFolder",
         &flagFolderLabel},
    };
    for (const Link& l : links) {
        grid->addWidget(rightLabel(l.label), l.row, l.column);
        *l.shown = pathLabel(l.object, l.text);
        grid->addWidget(*l.shown, l.row, l.column + 1);
        auto* b = named(new QToolButton(box), QLatin1String(l.button));
        b->setText(QStringLiteral("..."));
        grid->addWidget(b, l.row, l.column + 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    auto* note = new QLabel(QStringLiteral("The years bound the lists and the year inputs. Saving writes every "
                                           "month of the list, also those outside these years."),
                            box);
    note->setWordWrap(true);
    grid->addWidget(note, 4, 0, 1, 6);
    auto* v = new QGridLayout(tab);
    v->addWidget(box, 0, 0);
    v->setRowStretch(1, 1);
    return tab;
}

QWidget* TurnEventsEditor::buildManageBox(QWidget* parent) {
    // The overview's management group, as the page has always had it: nothing listens to it.
    auto* box = named(new QGroupBox(QStringLiteral("Manage"), parent), QStringLiteral("groupBox"));
    auto* column = new QVBoxLayout(box);
    auto* what = named(new QLabel(QStringLiteral("What New Event"), box), QStringLiteral("label_11"));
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
    column->addStretch();
    return box;
}

QWidget* TurnEventsEditor::buildOfficeTab() {
    auto* box = new QGroupBox(QStringLiteral("Office File"));
    auto* form = new QFormLayout(box);
    officeMonth = spin(box, QStringLiteral("Spin_Office_Month"), 1, 12, 1);
    officeYear = yearInput(box, QStringLiteral("Spin_Office_Year"), 1899, 2);
    officeFile = named(new QComboBox(box), QStringLiteral("Combo_Office_File_Editable"));
    officeFile->setEditable(true);
    officeFile->setMinimumWidth(200);
    officeYearly = named(new QCheckBox(QStringLiteral("Add Year Until:"), box), QStringLiteral("checkbox_TE_OfficeYearlyAdd"));
    officeStop = spin(box, QStringLiteral("Spin_Office_YearAutoStop"), 1899, 9999, 1899);
    form->addRow(QStringLiteral("Month:"), officeMonth);
    form->addRow(QStringLiteral("Year:"), officeYear);
    form->addRow(QStringLiteral("Default Office File:"), officeFile);
    form->addRow(officeYearly, officeStop);
    officeTable = eventTable(nullptr, QStringLiteral("Table_Office"), {QStringLiteral("Date"), QStringLiteral("File")});
    return eventPage(box,
                     {button(nullptr, QStringLiteral("Button_Office_AddEdit"), QStringLiteral("Add/Edit")),
                      button(nullptr, QStringLiteral("Button_Office_Remove"), QStringLiteral("Remove"))},
                     officeTable);
}

QWidget* TurnEventsEditor::buildRateTab(int r) {
    const RateForm& f = kRateForms[r];
    const QString part = QLatin1String(f.part);
    RateTab& t = rateTabs[r];
    auto* box = new QGroupBox(QLatin1String(f.box));
    auto* form = new QFormLayout(box);
    t.month = spin(box, QStringLiteral("Spin_%1_Month").arg(part), 1, 12, 1);
    t.year = yearInput(box, QStringLiteral("Spin_%1_Year").arg(part), 1900);
    t.value = realSpin(box, r == 2 ? QStringLiteral("Spin_Gas_FuelRate") : QStringLiteral("Spin_%1_Rate").arg(part), 0,
                       99.99, 1.0);
    t.interpolate = named(new QCheckBox(QStringLiteral("Add Interpolation Values"), box),
                          QStringLiteral("Check_%1_Interpolate").arg(part));
    t.endMonth = spin(box, QStringLiteral("Spin_%1_Interpolate_Month").arg(part), 1, 12, 1);
    t.endYear = yearInput(box, QStringLiteral("Spin_%1_Interpolate_Year").arg(part), 1900);
    t.endValue = realSpin(box, QStringLiteral("Spin_%1_Interpolate_Rate").arg(part), 0, 99.99, 1.0);
    form->addRow(QStringLiteral("Month:"), t.month);
    form->addRow(QStringLiteral("Year:"), t.year);
    form->addRow(QLatin1String(f.label), t.value);
    form->addRow(t.interpolate);
    form->addRow(QStringLiteral("Final Month:"), t.endMonth);
    form->addRow(QStringLiteral("Final Year:"), t.endYear);
    form->addRow(QLatin1String(f.finalLabel), t.endValue);
    t.table = eventTable(nullptr, QStringLiteral("Table_%1").arg(part), {QStringLiteral("Date"), QLatin1String(f.header)});
    // The gas tab's buttons carry the names its form always had.
    const QString prefix = r == 2 ? QStringLiteral("Spin_Gas") : QStringLiteral("Button_%1").arg(part);
    QPushButton* add = button(nullptr, prefix + QStringLiteral("_AddEdit"), QStringLiteral("Add/Edit"));
    QPushButton* remove = button(nullptr, prefix + QStringLiteral("_Remove"), QStringLiteral("Remove"));
    return eventPage(box, {add, remove}, t.table);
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
    auto* box = new QGroupBox(QStringLiteral("Components"));
    auto* form = new QFormLayout(box);
    componentMonth = spin(box, QStringLiteral("Spin_Components_Month"), 1, 12, 1);
    componentYear = yearInput(box, QStringLiteral("Spin_Components_Year"), 1900);
    componentIndex = spin(box, QStringLiteral("Spin_Components_SelectorIndex"), 0, 9999, 0);
    componentSelector = named(new QComboBox(box), QStringLiteral("Combo_Components_PredefinedSelector"));
    componentSelector->setMinimumWidth(200);
    componentPop = realSpin(box, QStringLiteral("Spin_Components_PopChange"), -99.0, 99.99, 0.0);
    auto* pick = new QHBoxLayout;
    pick->addWidget(componentIndex);
    pick->addWidget(componentSelector);
    form->addRow(QStringLiteral("Month:"), componentMonth);
    form->addRow(QStringLiteral("Year:"), componentYear);
    form->addRow(QStringLiteral("Defined Components:"), pick);
    form->addRow(QStringLiteral("Popularity Change:"), componentPop);
    componentTable = eventTable(nullptr, QStringLiteral("Table_Components"),
                                {QStringLiteral("Date"), QStringLiteral("Selector ID"), QStringLiteral("Component"),
                                 QStringLiteral("Popularity Change")});
    return eventPage(box,
                     {button(nullptr, QStringLiteral("Button_Components_AddEdit"), QStringLiteral("Add/Edit")),
                      button(nullptr, QStringLiteral("Button_Components_Remove"), QStringLiteral("Remove Selected"))},
                     componentTable);
}

QWidget* TurnEventsEditor::buildCarTab() {
    auto* box = new QGroupBox(QStringLiteral("Car Popularity"));
    auto* form = new QFormLayout(box);
    carMonth = spin(box, QStringLiteral("Spin_Car_Month"), 1, 12, 1);
    carYear = yearInput(box, QStringLiteral("Spin_Car_Year"), 1900);
    carId = spin(box, QStringLiteral("Spin_Car_SelectionID"), 0, 9999, 0);
    carSelector = named(new QComboBox(box), QStringLiteral("Combo_Car_SelectionID"));
    carSelector->setMinimumWidth(200);
    auto* pick = new QHBoxLayout;
    pick->addWidget(carId);
    pick->addWidget(carSelector);
    form->addRow(QStringLiteral("Month:"), carMonth);
    form->addRow(QStringLiteral("Year:"), carYear);
    form->addRow(QStringLiteral("Type Selection ID:"), pick);
    carPops[0] = realSpin(box, QStringLiteral("Spin_Car_Pop"), 0, 99.99, 1.0);
    form->addRow(QStringLiteral("Base Popularity"), carPops[0]);
    for (int r = 1; r <= 6; ++r) {
        carPops[r] = realSpin(box, QStringLiteral("Spin_Car_PopR%1").arg(r), 0, 99.99, 1.0);
        form->addRow(QStringLiteral("Popularity Region %1:").arg(r), carPops[r]);
    }
    carSpread = named(new QCheckBox(QStringLiteral("Interpolate"), box), QStringLiteral("checkBox_InterpolateVehiclePopChanges"));
    form->addRow(carSpread, button(box, QStringLiteral("Button_ImportVehiclePopChanges"), QStringLiteral("Import")));
    QStringList headers{QStringLiteral("Date"), QStringLiteral("Selector ID"), QStringLiteral("Type"),
                        QStringLiteral("Pop Change")};
    for (int r = 1; r <= 6; ++r) headers << QStringLiteral("Pop R%1").arg(r);
    carTable = eventTable(nullptr, QStringLiteral("Table_Car"), headers);
    return eventPage(box,
                     {button(nullptr, QStringLiteral("Button_Car_AddEdit"), QStringLiteral("Add/Edit")),
                      button(nullptr, QStringLiteral("Button_Car_Remove"), QStringLiteral("Remove"))},
                     carTable);
}

QWidget* TurnEventsEditor::buildCityTab() {
    auto* box = new QGroupBox(QStringLiteral("City Events"));
    auto* form = new QFormLayout(box);
    cityMonth = spin(box, QStringLiteral("Spin_City_Month"), 1, 12, 1);
    cityYear = yearInput(box, QStringLiteral("Spin_City_Year"), 1900);
    cityId = spin(box, QStringLiteral("Spin_City_CityID"), 0, 99999, 0);
    citySelector = named(new QComboBox(box), QStringLiteral("Combo_City_Cities"));
    citySelector->setMinimumWidth(200);
    auto* pick = new QHBoxLayout;
    pick->addWidget(cityId);
    pick->addWidget(citySelector);
    form->addRow(QStringLiteral("Month:"), cityMonth);
    form->addRow(QStringLiteral("Year:"), cityYear);
    form->addRow(QStringLiteral("Defined Cities:"), pick);
    form->addRow(listpage::rule(box, "line_2"));
    cityNationChange = named(new QCheckBox(QStringLiteral("Nation Chanage"), box), QStringLiteral("Check_City_NationChange"));
    cityFlag = named(new QComboBox(box), QStringLiteral("Combo_City_Flag_Editable"));
    cityNation = named(new QComboBox(box), QStringLiteral("Combo_City_Nation_Editable"));
    cityFlag->setEditable(true);
    cityNation->setEditable(true);
    form->addRow(cityNationChange);
    form->addRow(QStringLiteral("Flag:"), cityFlag);
    form->addRow(QStringLiteral("Nation:"), cityNation);
    form->addRow(button(box, QStringLiteral("Button_City_Clear_Nations"), QStringLiteral("Clear Above")));
    form->addRow(listpage::rule(box, "line_3"));
    cityRatingChange = named(new QCheckBox(QStringLiteral("Change City Ratings Adjustment"), box),
                             QStringLiteral("Check_City_CityRating"));
    cityInfra = realSpin(box, QStringLiteral("Spin_City_Infra"), 0.1, 99.99, 0.1);
    cityManu = realSpin(box, QStringLiteral("Spin_City_Manu"), 0.1, 99.99, 1.0);
    cityInfra->setSingleStep(1.0);
    cityManu->setSingleStep(1.0);
    form->addRow(cityRatingChange);
    form->addRow(QStringLiteral("Infrastructure:"), cityInfra);
    form->addRow(QStringLiteral("Manufacturing:"), cityManu);
    form->addRow(button(box, QStringLiteral("Button_City_Clear_Ratings"), QStringLiteral("Clear Above")));
    form->addRow(listpage::rule(box, "line_4"));
    cityGovChange = named(new QCheckBox(QStringLiteral("Change Government Type/War Level"), box), QStringLiteral("Check_City_Gov"));
    cityGovernment = named(new QComboBox(box), QStringLiteral("Combo_City_Government"));
    cityGovernment->addItems({QStringLiteral("(-2) Total War"), QStringLiteral("(-1) War"),
                              QStringLiteral("(0) Limited Conflict / Limited Sales"), QStringLiteral("(1) Stable")});
    form->addRow(cityGovChange);
    form->addRow(QStringLiteral("Government:"), cityGovernment);
    form->addRow(listpage::rule(box, "line_7"));
    form->addRow(button(box, QStringLiteral("Button_City_ClearAll"), QStringLiteral("Clear All")));
    cityTable = eventTable(nullptr, QStringLiteral("Table_City"),
                           {QStringLiteral("Date"), QStringLiteral("ID"), QStringLiteral("City Name"),
                            QStringLiteral("Gov Status"), QStringLiteral("Flag"), QStringLiteral("Nation"),
                            QStringLiteral("Inf"), QStringLiteral("Manu")});
    return eventPage(box,
                     {button(nullptr, QStringLiteral("Button_City_AddEdit"), QStringLiteral("Add/Edit")),
                      button(nullptr, QStringLiteral("Button_City_Remove"), QStringLiteral("Remove Remove Selected"))},
                     cityTable);
}

QWidget* TurnEventsEditor::buildNewsTab() {
    auto* box = new QGroupBox(QStringLiteral("News"));
    auto* form = new QFormLayout(box);
    newsMonth = spin(box, QStringLiteral("Spin_News_Month"), 1, 12, 1);
    newsYear = yearInput(box, QStringLiteral("Spin_News_Year"), 1900);
    newsLocalized = named(new QCheckBox(QStringLiteral("Enabled Locatization"), box), QStringLiteral("Check_News_Locale"));
    newsGlow = named(new QCheckBox(QStringLiteral("Glow Newspaper"), box), QStringLiteral("Check_News_Glow"));
    newsHeadlineWord = spin(box, QStringLiteral("Spin_News_HeadlineWord"), 0, 99999, 0);
    newsBodyWord = spin(box, QStringLiteral("Spin_News_BodyWord"), 0, 99999, 0);
    newsHeadline = named(new QLineEdit(box), QStringLiteral("Line_News_Headline"));
    newsBody = named(new QTextEdit(box), QStringLiteral("TextEdit_News_Body"));
    newsBody->setAcceptRichText(false);
    newsImage = named(new QLineEdit(box), QStringLiteral("Line_News_Image"));
    form->addRow(QStringLiteral("Month:"), newsMonth);
    form->addRow(QStringLiteral("Year:"), newsYear);
    form->addRow(listpage::rule(box, "line_8"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(newsLocalized);
    checks->addWidget(newsGlow);
    form->addRow(checks);
    form->addRow(QStringLiteral("Headline Localized"), newsHeadlineWord);
    form->addRow(QStringLiteral("Body Localized:"), newsBodyWord);
    form->addRow(listpage::rule(box, "line_9"));
    form->addRow(QStringLiteral("Headline:"), newsHeadline);
    auto* bodyLabel = named(new QLabel(QStringLiteral("Body"), box), QStringLiteral("label_48"));
    bodyLabel->setAlignment(Qt::AlignCenter);
    form->addRow(bodyLabel);
    form->addRow(newsBody);
    form->addRow(listpage::rule(box, "line_10"));
    form->addRow(QStringLiteral("Image:"), newsImage);
    newsTable = eventTable(nullptr, QStringLiteral("Table_News"),
                           {QStringLiteral("Date"), QStringLiteral("Localized"), QStringLiteral("Headline"),
                            QStringLiteral("Body"), QStringLiteral("Image"), QStringLiteral("Glow")});
    return eventPage(box,
                     {button(nullptr, QStringLiteral("Button_News_Add"), QStringLiteral("Add As New Event")),
                      button(nullptr, QStringLiteral("Button_News_Edit"), QStringLiteral("Edit Selected")),
                      button(nullptr, QStringLiteral("Button_News_Remove"), QStringLiteral("Remove Selected")),
                      button(nullptr, QStringLiteral("Button_News_Import"), QStringLiteral("Import"))},
                     newsTable);
}

// ---- the list ----

void TurnEventsEditor::on_Button_NewList_clicked() {
    turns.clear();
    fileLabel->setText(QStringLiteral("No Save File Has Been Made"));
    fileLabel->setToolTip(QString());
    refreshAll();
}

bool TurnEventsEditor::openTurnEvents(const QString& fileName) {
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
    listpage::showMerged(this, merged);
    return true;
}

bool TurnEventsEditor::saveTurnEvents(const QString& fileName) {
    QString error;
    if (!writeTurnEvents(fileName, turns, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    listpage::showPath(fileLabel, fileName);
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
    if (!file.endsWith(QLatin1String(".xml"))) file += QLatin1String(".xml");
    saveTurnEvents(file);
}

int TurnEventsEditor::firstKey() const { return startingYear->value() * 12; }
int TurnEventsEditor::lastKey() const { return finishYear->value() * 12; }

void TurnEventsEditor::on_Spin_StartingYear_valueChanged(int y) {
    // As yearInput: the inputs reach back to the first month the lists show.
    for (QSpinBox* s : eventYears) s->setMinimum(s == officeYear ? y - 2 : y - 1);
    finishYear->setMinimum(y + 1);
    refreshAll();
}

void TurnEventsEditor::on_Spin_FinishYear_valueChanged(int y) {
    for (QSpinBox* s : eventYears) s->setMaximum(y);
    startingYear->setMaximum(y - 1);
    refreshAll();
}

void TurnEventsEditor::rebuildOverview() {
    overview->clear();
    buildTurnOverview(overview, turns, cityMap, firstKey(), lastKey(), componentSelector, carSelector,
                      localization.get());
    for (int c = 0; c < overview->columnCount(); ++c) overview->resizeColumnToContents(c);
}

void TurnEventsEditor::refreshAll() {
    rebuildOverview();
    fillOfficeTable();
    for (int r = 0; r < 6; ++r) fillRateTable(r);
    fillComponentsTable();
    fillCarTable();
    fillCityTable();
    fillNewsTable();
}

bool TurnEventsEditor::plainName(const QString& name) {
    if (name.isEmpty() || isPlainFileName(name)) return true;
    Dialogs::current().critical(this, QStringLiteral("Error"),
                                QStringLiteral("\"%1\" must be a plain file name.").arg(name));
    return false;
}

// ---- office and rates ----

void TurnEventsEditor::fillOfficeTable() {
    QList<QStringList> rows;
    officeFile->clear();
    officeFile->setEditText(QString());
    // A year more before the window than the rates: the office of the year before it is
    // the one the game starts with.
    for (auto it = turns.lowerBound(firstKey() - 12); it != turns.constEnd() && it.key() <= lastKey(); ++it) {
        if (it->officeFile.isEmpty()) continue;
        rows << QStringList{turnDateText(it.key()), it->officeFile};
        if (officeFile->findText(it->officeFile, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            officeFile->addItem(it->officeFile);
    }
    fillRows(officeTable, rows, Order::ByHeader);
}

void TurnEventsEditor::on_Table_Office_cellClicked(int row, int) {
    int y, m;
    readTurnDate(cell(officeTable, row, 0), y, m);
    officeMonth->setValue(m);
    officeYear->setValue(y);
    officeFile->setEditText(cell(officeTable, row, 1));
}

void TurnEventsEditor::on_Button_Office_AddEdit_clicked() {
    const QString file = officeFile->currentText();
    if (!plainName(file)) return;
    setOfficeFile(turns, officeYear->value(), officeMonth->value(),
                  officeYearly->isChecked() ? officeStop->value() : officeYear->value(), file);
    rebuildOverview();
    fillOfficeTable();
}

void TurnEventsEditor::on_Button_Office_Remove_clicked() {
    clearOfficeFile(turns, turnKey(officeYear->value(), officeMonth->value()));
    rebuildOverview();
    fillOfficeTable();
}

void TurnEventsEditor::fillRateTable(int r) {
    QList<QStringList> rows;
    for (auto it = turns.lowerBound(firstKey()); it != turns.constEnd() && it.key() <= lastKey(); ++it)
        if (it.value().*kRates[r] > -1.0) rows << QStringList{turnDateText(it.key()), real(it.value().*kRates[r])};
    fillRows(rateTabs[r].table, rows);
}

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
        // Refused as a whole: no month changes when the final month is not after the first.
        if (!interpolateRate(turns, kRates[r], start, t.value->value(), turnKey(t.endYear->value(), t.endMonth->value()),
                             t.endValue->value())) {
            Dialogs::current().critical(this, QStringLiteral("Could Not Interpolate!"),
                                        QStringLiteral("We could not interpolate the data for you.\nInterpolation "
                                                       "date must be higher than inital date!"));
            return;
        }
    } else {
        setRate(turns, kRates[r], start, t.value->value());
    }
    rebuildOverview();
    fillRateTable(r);
}

void TurnEventsEditor::rateRemove(int r) {
    clearRate(turns, kRates[r], turnKey(rateTabs[r].year->value(), rateTabs[r].month->value()));
    rebuildOverview();
    fillRateTable(r);
}

// ---- components and vehicle types ----

void TurnEventsEditor::fillComponentsTable() {
    QList<QStringList> rows;
    for (auto it = turns.lowerBound(firstKey()); it != turns.constEnd() && it.key() <= lastKey(); ++it)
        for (const ComponentPopEvent& c : it->componentPops) {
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
    componentIndex->setValue(cell(componentTable, row, 1).toInt());
    findData(componentSelector, componentIndex->value());
    componentPop->setValue(cell(componentTable, row, 3).toDouble());
}

void TurnEventsEditor::on_Combo_Components_PredefinedSelector_currentIndexChanged(int index) {
    componentIndex->setValue(componentSelector->itemData(index).toInt());
}

void TurnEventsEditor::on_Button_Components_AddEdit_clicked() {
    putComponentPop(turns, turnKey(componentYear->value(), componentMonth->value()),
                    ComponentPopEvent{componentIndex->value(), componentPop->value()});
    rebuildOverview();
    fillComponentsTable();
}

void TurnEventsEditor::on_Button_Components_Remove_clicked() {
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
    for (int i = 0; i < 7; ++i) carPops[i]->setValue(cell(carTable, row, 3 + i).toDouble());
}

void TurnEventsEditor::on_Combo_Car_SelectionID_currentIndexChanged(int index) {
    carId->setValue(carSelector->itemData(index).toInt());
}

void TurnEventsEditor::on_Spin_Car_SelectionID_editingFinished() { findData(carSelector, carId->value()); }

void TurnEventsEditor::on_Button_Car_AddEdit_clicked() {
    VehiclePopEvent v;
    v.selectedIndex = carId->value();
    v.pop = carPops[0]->value();
    for (int r = 0; r < 6; ++r) v.popR[r] = carPops[r + 1]->value();
    putVehiclePop(turns, turnKey(carYear->value(), carMonth->value()), v);
    rebuildOverview();
    fillCarTable();
}

void TurnEventsEditor::on_Button_Car_Remove_clicked() {
    removeVehiclePop(turns, turnKey(carYear->value(), carMonth->value()), carId->value());
    rebuildOverview();
    fillCarTable();
}

// ---- city changes ----

void TurnEventsEditor::fillCityTable() {
    QList<QStringList> rows;
    for (auto it = turns.lowerBound(firstKey()); it != turns.constEnd() && it.key() <= lastKey(); ++it)
        for (const CityChangeEvent& c : it->cityChanges) {
            const auto city = cityMap.constFind(c.cityId);
            rows << QStringList{turnDateText(it.key()),
                                QString::number(c.cityId),
                                city == cityMap.constEnd() ? QString() : city->name + QLatin1Char(',') + city->nation,
                                c.govChange ? QString::number(c.gov) : QString(),
                                c.nationChange ? c.flag : QString(),
                                c.nationChange ? c.nation : QString(),
                                c.ratingChange ? real(c.infChange) : QString(),
                                c.ratingChange ? real(c.manuChange) : QString()};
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
    findData(citySelector, cityId->value());
    const bool nation = cityTable->item(row, 4) != nullptr, rating = cityTable->item(row, 6) != nullptr,
               gov = cityTable->item(row, 3) != nullptr;
    if (nation) {
        cityFlag->setEditText(cell(cityTable, row, 4));
        cityNation->setEditText(cell(cityTable, row, 5));
    }
    cityNationChange->setChecked(nation);
    if (rating) {
        cityInfra->setValue(cell(cityTable, row, 6).toDouble());
        cityManu->setValue(cell(cityTable, row, 7).toDouble());
    }
    cityRatingChange->setChecked(rating);
    if (gov) cityGovernment->setCurrentIndex(cell(cityTable, row, 3).toInt() + 2);
    cityGovChange->setChecked(gov);
}

void TurnEventsEditor::on_Combo_City_Cities_currentIndexChanged(int index) {
    const int id = citySelector->itemData(index).toInt();
    cityId->setValue(id);
    const QString nation = cityMap.value(id).nation;
    findData(cityFlag, nation);
    findData(cityNation, nation);
}

void TurnEventsEditor::on_Spin_City_CityID_editingFinished() {
    const int id = cityId->value();
    const QString nation = cityMap.value(id).nation;
    findData(citySelector, id);
    findData(cityFlag, nation);
    findData(cityNation, nation);
}

void TurnEventsEditor::on_Button_City_Clear_Nations_clicked() {
    cityFlag->setEditText(QString());
    cityNation->setEditText(QString());
    cityNationChange->setChecked(false);
}

void TurnEventsEditor::on_Button_City_Clear_Ratings_clicked() {
    cityInfra->setValue(1.0);
    cityManu->setValue(1.0);
    cityRatingChange->setChecked(false);
}

void TurnEventsEditor::on_Button_City_ClearAll_clicked() {
    cityGovChange->setChecked(false);
    cityGovernment->setCurrentIndex(3);
    on_Button_City_Clear_Ratings_clicked();
    on_Button_City_Clear_Nations_clicked();
}

CityChangeEvent TurnEventsEditor::cityChangeFromInputs() const {
    CityChangeEvent c;
    c.cityId = cityId->value();
    c.ratingChange = cityRatingChange->isChecked();
    c.govChange = cityGovChange->isChecked();
    c.nationChange = cityNationChange->isChecked();
    if (c.nationChange) c.flag = cityFlag->currentText(), c.nation = cityNation->currentText();
    if (c.ratingChange) c.infChange = cityInfra->value(), c.manuChange = cityManu->value();
    if (c.govChange) c.gov = cityGovernment->currentIndex() - 2;
    return c;
}

void TurnEventsEditor::on_Button_City_AddEdit_clicked() {
    const CityChangeEvent c = cityChangeFromInputs();
    if (c.nationChange && !plainName(c.flag)) return;
    putCityChange(turns, turnKey(cityYear->value(), cityMonth->value()), c);
    rebuildOverview();
    fillCityTable();
}

void TurnEventsEditor::on_Button_City_Remove_clicked() {
    removeCityChange(turns, turnKey(cityYear->value(), cityMonth->value()), cityId->value());
    rebuildOverview();
    fillCityTable();
}

// ---- news ----

void TurnEventsEditor::fillNewsTable() {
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
    newsHeadline->setEnabled(!localized);
    newsBody->setEnabled(!localized);
    if (localized) {
        newsHeadlineWord->setValue(cell(newsTable, row, 2).toInt());
        newsBodyWord->setValue(cell(newsTable, row, 3).toInt());
        // The word file's texts are shown, not edited.
        newsHeadline->setText(localization ? localization->getWord(newsHeadlineWord->value()) : kNoWordFile);
        newsBody->setPlainText(localization ? localization->getWord(newsBodyWord->value()) : kNoWordFile);
    } else {
        newsHeadlineWord->setValue(0);
        newsBodyWord->setValue(0);
        newsHeadline->setText(cell(newsTable, row, 2));
        newsBody->setPlainText(cell(newsTable, row, 3));
    }
}

NewsEvent TurnEventsEditor::newsFromInputs() const {
    NewsEvent n;
    n.localized = newsLocalized->isChecked();
    n.headline = n.localized ? QString::number(newsHeadlineWord->value()) : newsHeadline->text();
    n.body = n.localized ? QString::number(newsBodyWord->value()) : newsBody->toPlainText();
    n.image = newsImage->text();
    n.glow = newsGlow->isChecked();
    n.type = 1;
    return n;
}

void TurnEventsEditor::on_Button_News_Add_clicked() {
    const NewsEvent n = newsFromInputs();
    if (!plainName(n.image)) return;
    putNews(turns, turnKey(newsYear->value(), newsMonth->value()), n);
    rebuildOverview();
    fillNewsTable();
}

void TurnEventsEditor::on_Button_News_Edit_clicked() {
    // The item is the selected row's, looked for in the month of the inputs; with no row
    // selected in a month that has events nothing happens at all.
    const int key = turnKey(newsYear->value(), newsMonth->value());
    if (turns.contains(key)) {
        const int row = newsTable->currentRow();
        if (row < 0) return;
        const NewsEvent n = newsFromInputs();
        if (!plainName(n.image)) return;
        replaceNews(turns, key, cell(newsTable, row, 2), cell(newsTable, row, 3), cell(newsTable, row, 4), n);
    }
    rebuildOverview();
    fillNewsTable();
}

void TurnEventsEditor::on_Button_News_Remove_clicked() {
    const int key = turnKey(newsYear->value(), newsMonth->value());
    if (turns.contains(key)) {
        const int row = newsTable->currentRow();
        if (row < 0) return;
        removeNews(turns, key, cell(newsTable, row, 2), cell(newsTable, row, 3), cell(newsTable, row, 4));
    }
    rebuildOverview();
    fillNewsTable();
}

// ---- linked files and imports ----

bool TurnEventsEditor::linkCityScript(const QString& fileName) {
    CityList read;
    QString error, title;
    if (!readCityScript(fileName, read, &error, &title)) {
        Dialogs::current().critical(this, title, error);
        return false;
    }
    cityMap = read;
    if (!cityMap.isEmpty()) listpage::showPath(cityScriptLabel, fileName);
    for (QComboBox* c : {citySelector, cityFlag, cityNation}) c->clear();
    for (const CityEntry& c : cityMap) {
        const QString label = c.name + QStringLiteral(", ") + c.nation;
        if (citySelector->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) citySelector->addItem(label, c.id);
        if (cityFlag->findText(c.flagFile, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) cityFlag->addItem(c.flagFile, c.nation);
        if (cityNation->findText(c.nation, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) cityNation->addItem(c.nation, c.nation);
    }
    refreshAll();
    return true;
}

void TurnEventsEditor::fillComponentSelectors() {
    componentSelector->clear();
    carSelector->clear();
    if (componentsFileName.isEmpty()) return;
    ComponentsModel model(componentsFileName);
    if (!model.isLoaded()) return;
    QVector<SelectorItem> components, types;
    model.componentSelectorItems(components, types, localization.get());
    for (const SelectorItem& i : components) componentSelector->addItem(i.text, i.selectionIndex);
    for (const SelectorItem& i : types) carSelector->addItem(i.text, i.selectionIndex);
}

bool TurnEventsEditor::linkComponentsFile(const QString& fileName) {
    ComponentsModel model(fileName);
    if (!model.isLoaded()) {
        Dialogs::current().critical(this, model.problem().title, model.problem().text);
        return false;
    }
    componentsFileName = fileName;
    listpage::showPath(componentsLabel, fileName);
    fillComponentSelectors();
    refreshAll();
    return true;
}

bool TurnEventsEditor::linkLocalization(const QString& fileName) {
    auto words = std::make_unique<LocalizationModel>(fileName);
    if (words->problem().failed() || words->getWordCount() == 0) {
        Dialogs::current().critical(this, words->problem().failed() ? words->problem().title : QStringLiteral("Error"),
                                    words->problem().failed() ? words->problem().text
                                                              : QStringLiteral("%1 holds no words.").arg(fileName));
        return false;
    }
    localization = std::move(words);
    listpage::showPath(localizationLabel, fileName);
    on_Button_SetComponentsScript_clicked(true);  // the selectors now show localised names
    refreshAll();
    return true;
}

bool TurnEventsEditor::linkAIScript(const QString& fileName) {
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

void TurnEventsEditor::on_Button_SetComponentsScript_clicked(bool reread) {
    // True reads the linked file again, for the names a new word file localises.
    if (reread) {
        fillComponentSelectors();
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
    TurnMap from;
    QString error, title;
    if (!readTurnEvents(fileName, from, &error, &title)) {
        Dialogs::current().critical(this, title, error);
        return false;
    }
    if (carSpread->isChecked()) {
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
    for (auto it = from.lowerBound(firstKey()); it != from.constEnd() && it.key() <= lastKey(); ++it)
        for (const NewsEvent& n : it->newsEvents)
            if (!plainName(n.image)) return false;
    importNews(turns, from, firstKey(), lastKey());
    refreshAll();
    return true;
}

void TurnEventsEditor::on_Button_ImportVehiclePopChanges_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Turn Event File For Import"), kXml);
    if (!file.isEmpty()) importVehiclePopChanges(file);
}

void TurnEventsEditor::on_Button_News_Import_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Turn Event File For Import"), kXml);
    if (!file.isEmpty()) importNewsEvents(file);
}
