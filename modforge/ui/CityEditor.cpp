/*
 * Builds the city editor page and keeps a list of cities keyed by id in step with its form, its
 * table and the files linked to it. A script is read into the list, the list fills the table, and
 * a clicked row fills the form. Edits travel back through reading and checking the form into the
 * list, and reach the disk when the list is saved. Inserting or removing a city renumbers the ones
 * behind it, so linked turn, AI and city files held in memory are shifted alike and written after
 * the list. A second script of another year supplies growth rates.
 */
#include "ui/CityEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QIntValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/LinkedFiles.h"
#include "model/MapProject.h"
#include "ui/Dialogs.h"
#include "ui/LongLongValidator.h"
#include "ui/ToolIcons.h"
#include "ui/ListPageKit.h"

namespace {

using listpage::heading;
using listpage::named;
using listpage::rule;

// Shared by the constructor and New City List, so clearing the page puts back the text it started
// with.
const char* const kSourcePrompt = "Select a later year City Script to interpolate data with.";

// The range is set before the value because a spin box clamps what it is given. With the default
// maximum of 99, a start value of 2020 for a year box would end up as 99.
QSpinBox* intBox(QWidget* parent, const char* object, int min, int max, int value) {
    auto* b = named(new QSpinBox(parent), object);
    b->setRange(min, max);
    b->setValue(value);
    return b;
}

// The decimals come first: range and value are rounded to the precision in force when they are
// set. With the default two decimals a limit or value given to four would lose its last two
// digits.
QDoubleSpinBox* realBox(QWidget* parent, const char* object, int decimals, double min, double max, double step,
                        double value) {
    auto* b = named(new QDoubleSpinBox(parent), object);
    b->setDecimals(decimals);
    b->setRange(min, max);
    b->setSingleStep(step);
    b->setValue(value);
    return b;
}

QLineEdit* line(QWidget* parent, const char* object) { return named(new QLineEdit(parent), object); }

// The row has no parent yet; the form layout it is added to takes ownership of it.
QHBoxLayout* pair(const char* object, QWidget* a, QWidget* b) {
    auto* row = named(new QHBoxLayout, object);
    row->addWidget(a);
    row->addWidget(b);
    return row;
}

// A text that is not in the selector gives index -1, which leaves nothing selected. The selector
// slots then receive an empty text and leave their fields alone.
void selectText(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

// Every widget must exist, under its exact object name, before the signals are connected and the
// page is reset at the end. The object names are therefore part of the wiring: a renamed widget
// loses its slot although the code still compiles.
CityEditor::CityEditor(const EditorPages& pages_, QWidget* page_) : QFrame(page_), pages(pages_), page(page_) {
    setObjectName(QStringLiteral("CityEditor"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(QStringLiteral("Frame"));
    resize(1292, 830);
    auto* grid = named(new QGridLayout(this), "gridLayout");

    auto* top = named(new QHBoxLayout, "horizontalLayout");
    for (const auto& [object, text] : {std::pair<const char*, const char*>{"Button_CE_NewCityList", "New City List"},
                                       {"Button_CE_SaveCityList", "Save City List"},
                                       {"Button_CE_LoadCityList", "Load City List"}})
        top->addWidget(listpage::button(this, object, QString::fromLatin1(text), 50));
    grid->addLayout(top, 0, 0, 2, 4);

    auto* nav = named(new QVBoxLayout, "verticalLayout_6");
    nav->addWidget(listpage::button(this, "Button_CE_ReturnToPrevious", QStringLiteral("Return to Previous Editor/Menu"), 50));
    nav->addWidget(rule(this, "line_5"));
    nav->addWidget(heading(this, "label_32", "Editors", 15, false));
    nav->addWidget(rule(this, "line_6"));
    nav->addWidget(listpage::button(this, "Button_CE_MapEditor", QStringLiteral("Map Editor"), 50));
    nav->addWidget(listpage::button(this, "Button_CE_TurnEventsEditor", QStringLiteral("Turn Events Editor"), 50));
    nav->addWidget(listpage::button(this, "Button_CE_AIEditor", QStringLiteral("AI Editor"), 50));
    findChild<QPushButton*>(QStringLiteral("Button_CE_MapEditor"))->setIconSize(QSize(16, 16));
    setToolIcon(findChild<QPushButton*>(QStringLiteral("Button_CE_TurnEventsEditor")),
                "Calendar with circles_#222222_64px.png", 16);
    setToolIcon(findChild<QPushButton*>(QStringLiteral("Button_CE_AIEditor")), "chess-horse-icon.png", 16);
    nav->addStretch();
    grid->addLayout(nav, 0, 4, 4, 1);

    // The city form; it scrolls rather than squeezes when the window is short.
    auto* formHolder = new QWidget(this);
    auto* formColumn = named(new QVBoxLayout(formHolder), "verticalLayout_2");
    formColumn->addWidget(heading(formHolder, "label_26", "City Information", 12, true));
    formColumn->addWidget(rule(formHolder, "line_2"));
    auto* form = named(new QFormLayout, "formLayout");
    QWidget* h = formHolder;
    // This upper limit holds only during construction. Later the maximum follows the list as its
    // size plus one, so the box offers the listed ids and the next free one.
    cityId = intBox(h, "SpinBox_CE_CityID", 1, 99999, 1);
    name = line(h, "LineEdit_CE_CityName");
    nation = line(h, "LineEdit_CE_CityCountry");
    nation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    countries = named(new QComboBox(h), "DropDown_CE_ExistingCountries");
    population = line(h, "LineEdit_CE_Population");
    popGrowth = realBox(h, "SpinBox_CE_PopulationGrowth", 3, 0.01, 99.99, 0.01, 1);
    perCapita = line(h, "LineEdit_CE_PerCapita");
    ecoGrowth = realBox(h, "SpinBox_CE_EcoGrowth", 3, 0.01, 99.99, 0.01, 1);
    resources = realBox(h, "SpinBox_CE_ResourceRates", 3, 0.01, 99.99, 0.01, 1);
    gasTax = realBox(h, "SpinBox_CE_FuelCosts", 3, 0.1, 99.99, 0.01, 1);
    infrastructure = intBox(h, "SpinBox_CE_InfRates", 0, 100, 0);
    skill = intBox(h, "SpinBox_CE_SkillRates", 0, 100, 0);
    wage = line(h, "LineEdit_CE_AvgWages");
    manuBase = intBox(h, "SpinBox_CE_ManufacturingSkills", 0, 100, 0);
    manuGrowth = realBox(h, "SpinBox_CE_ManuGrowth", 3, 0.01, 99.99, 0.01, 1);
    // Runs from -2 to 1, unlike the ratings around it, which run from 0 to 100. clearForm starts a
    // new city at 1, the top of this range.
    government = intBox(h, "SpinBox_CE_GovernmentConflict", -2, 1, 1);
    taxRate = realBox(h, "SpinBox_CE_TaxRate", 2, 0.01, 99.99, 0.01, 1);
    buyRate = realBox(h, "SpinBox_CE_BuyerRating", 2, 0, 99.99, 0.1, 1);
    flag = line(h, "LineEdit_CE_Flag");
    flags = named(new QComboBox(h), "Combobox_CE_FlagSelector");
    picture = line(h, "LineEdit_CE_Heading");
    headings = named(new QComboBox(h), "Combobox_CE_HeaderSelector");
    latitude = realBox(h, "SpinBox_CE_CordsLat", 4, -90, 90, 0.05, 0);
    longitude = realBox(h, "SpinBox_CE_CordsLong", 4, -180, 180, 0.05, 0);
    region = named(new QComboBox(h), "Combo_CE_CityRegion");
    // The item's text is the region number itself, and readForm turns it back with toInt. Items
    // must stay plain numbers.
    for (int r = 1; r <= 6; ++r) region->addItem(QString::number(r));
    auto* coordinates = named(new QHBoxLayout, "horizontalLayout_3");
    coordinates->addWidget(named(new QLabel(QStringLiteral("Lat:"), h), "label_25"));
    coordinates->addWidget(latitude);
    coordinates->addWidget(named(new QLabel(QStringLiteral("Long:"), h), "label_24"));
    coordinates->addWidget(longitude);
    // Buy rates of the whole list scaled at once, more where cities are small or poor.
    scaleBase = realBox(h, "doubleSpinBox", 10, -99.99, 99.99, 1, 0);
    scaleCapThreshold = intBox(h, "spinBox_2", 0, 999999999, 0);
    // The two weight boxes keep Qt's defaults, 0 to 99.99 with two decimals, so a weight can not
    // be negative while the base percentage can.
    scaleCapWeight = named(new QDoubleSpinBox(h), "doubleSpinBox_2");
    scalePopThreshold = intBox(h, "spinBox", 0, 999999999, 0);
    scalePopWeight = named(new QDoubleSpinBox(h), "doubleSpinBox_3");
    struct Row {
        const char* label;
        const char* caption;
        QWidget* field;
        QLayout* fields;
    };
    // A row takes one of three shapes: without a label its widget spans both columns, with a field
    // it is a label and one widget, and otherwise it is a label and a layout of several widgets.
    // Row order here is the order on the page.
    const Row rows[] = {
        {"label_2", "City ID:", cityId, nullptr},
        {"label_4", "City Name", name, nullptr},
        {"label_5", "City Country:", nullptr, pair("horizontalLayout_2", nation, countries)},
        {"label_7", "Population:", population, nullptr},
        {"label_8", "Population Growth:", popGrowth, nullptr},
        {"label_9", "Per Capita:", perCapita, nullptr},
        {"label_10", "Economic Growth:", ecoGrowth, nullptr},
        {"label_11", "Resource Rate:", resources, nullptr},
        {"label_12", "Fuel Costs:", gasTax, nullptr},
        {"label_13", "Infrastructure Rate:", infrastructure, nullptr},
        {"label_14", "Skill Rate:", skill, nullptr},
        {"label_15", "Average Wages:", wage, nullptr},
        {"label_16", "Manufacturing Skill:", manuBase, nullptr},
        {"label_17", "Manufacturing Growth:", manuGrowth, nullptr},
        {"label_18", "Government/Conflict:", government, nullptr},
        {"label_19", "Tax Rate:", taxRate, nullptr},
        {"label_29", "Buyer Rate:", buyRate, nullptr},
        {"label_20", "Flag:", nullptr, pair("horizontalLayout_7", flag, flags)},
        {"label_21", "Heading Pictures:", nullptr, pair("horizontalLayout_8", picture, headings)},
        {"label_22", "Coordinates:", nullptr, coordinates},
        {"label_23", "Region", region, nullptr},
        {nullptr, nullptr, listpage::button(h, "pushButton", QStringLiteral("PushButton")), nullptr},
        {"label_33", "Percent", scaleBase, nullptr},
        {"label_35", "Cap", nullptr, pair("horizontalLayout_10", scaleCapThreshold, scaleCapWeight)},
        {"label_34", "Pop", nullptr, pair("horizontalLayout_11", scalePopThreshold, scalePopWeight)},
    };
    for (const Row& r : rows) {
        if (!r.label) {
            form->addRow(r.field);
            continue;
        }
        auto* label = named(new QLabel(QString::fromLatin1(r.caption), h), r.label);
        if (r.field)
            form->addRow(label, r.field);
        else
            form->addRow(label, r.fields);
    }
    formColumn->addLayout(form);
    formColumn->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The holder's layout is already filled at this point, which the scroll area needs to size it
    // and which the width taken from its minimum size hint relies on. The scroll area becomes the
    // holder's owner.
    scroll->setWidget(formHolder);
    // As wide as the form needs and no wider: the rest goes to the table.
    scroll->setFixedWidth(formHolder->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    // The form's own Save stays in view under the scrolling fields, so an edit is stored
    // before Save City List writes the file.
    auto* formAndSave = new QVBoxLayout;
    formAndSave->addWidget(scroll, 1);
    formAndSave->addWidget(listpage::button(this, "Button_CE_SaveCityChange", QStringLiteral("Save")));
    grid->addLayout(formAndSave, 2, 0, 2, 1);
    grid->addWidget(rule(this, "line", true), 2, 1, 2, 1);
    grid->addWidget(rule(this, "line_7", true), 2, 3, 2, 1);

    auto* middle = named(new QVBoxLayout, "verticalLayout_4");
    auto* tabs = named(new QTabWidget(this), "tab_CityEditor_Middle");
    {
        auto* tab = named(new QWidget(tabs), "tab_3");
        auto* outer = named(new QVBoxLayout(tab), "verticalLayout_8");
        auto* v = named(new QVBoxLayout, "verticalLayout_3");
        outer->addLayout(v);
        v->addWidget(heading(tab, "label_31", "Current Cities", 12, true));
        v->addWidget(rule(tab, "line_4"));
        table = named(new QTableWidget(0, 6, tab), "Table_CE_CitiesInList");
        table->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Country"),
                                          QStringLiteral("Population"), QStringLiteral("PerCapita"),
                                          QStringLiteral("Gov")});
        // Cells are for reading and picking only. An edit typed here would not reach cityList,
        // which changes through the form, the loaders and the scaling button.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Every column as wide as its texts; a narrow page scrolls the table sideways.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->horizontalHeader()->setStretchLastSection(true);
        v->addWidget(table, 1);
        auto* one = named(new QHBoxLayout, "horizontalLayout_5");
        one->addWidget(listpage::button(tab, "Button_CE_MakeNewCity", QStringLiteral("New")));
        v->addLayout(one);
        auto* two = named(new QHBoxLayout, "horizontalLayout_4");
        two->addWidget(listpage::button(tab, "Button_CE_NewCloneCity", QStringLiteral("Clone")));
        two->addWidget(listpage::button(tab, "Button_CE_RemoveSelectedCity", QStringLiteral("Remove")));
        v->addLayout(two);
        tabs->addTab(tab, QStringLiteral("Current Cities"));
    }
    {
        auto* tab = named(new QWidget(tabs), "tab");
        auto* outer = named(new QVBoxLayout(tab), "verticalLayout_7");
        auto* v = named(new QVBoxLayout, "verticalLayout_5");
        outer->addLayout(v);
        auto* f = named(new QFormLayout, "formLayout_2");
        f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        f->addRow(heading(tab, "label_3", "Interpolation Values", 13, true));
        fileLabel = named(new QLabel(QStringLiteral("File has not been saved."), tab), "Label_CE_CurrentSaveName");
        f->addRow(named(new QLabel(QStringLiteral("Current File Name:"), tab), "label_28"), fileLabel);
        // The year of the list being edited. Together with the interpolation year it gives the
        // span for growth rates: 2020 here and 2030 there make 10 years. Both start at 2020, a
        // span of 0, so at least one has to be changed before rates can be worked out.
        listYear = intBox(tab, "SpinBox_CE_CityListYear", 1900, 9999, 2020);
        f->addRow(named(new QLabel(QStringLiteral("Current File Year:"), tab), "label_30"), listYear);
        auto* source = named(new QHBoxLayout, "horizontalLayout_6");
        sourceLabel = named(new QLabel(QString::fromLatin1(kSourcePrompt), tab), "Label_CE_InterpolationSource");
        sourceLabel->setWordWrap(true);
        source->addWidget(sourceLabel);
        source->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        auto* finder = named(new QToolButton(tab), "Button_CE_InterpolationSourceFinder");
        finder->setText(QStringLiteral("..."));
        source->addWidget(finder);
        source->addWidget(listpage::button(tab, "Button_CityEditor_CancelInterpolater", QStringLiteral("Clear")));
        f->addRow(named(new QLabel(QStringLiteral("Interpolate Source:"), tab), "label"), source);
        laterYear = intBox(tab, "SpinBox_CE_InterpolateYear", 1900, 9999, 2020);
        f->addRow(named(new QLabel(QStringLiteral("Interpolate Year:"), tab), "label_6"), laterYear);
        v->addLayout(f);
        v->addStretch();
        tabs->addTab(tab, QStringLiteral("Interpolation Years and Values"));
    }
    {
        auto* tab = named(new QWidget(tabs), "tab_2");
        auto* v = named(new QVBoxLayout(tab), "verticalLayout_9");
        v->addWidget(heading(tab, "label_27", "Automatically Adjust:", 12, true));
        v->addWidget(rule(tab, "line_8"));
        auto* turns = named(new QHBoxLayout, "horizontalLayout_9");
        // This check box and the two below are read at the moment of each insert, remove and save.
        // Linking a file without ticking its box neither shifts nor writes it.
        adjustTurns = named(new QCheckBox(QStringLiteral("Turn Events File:"), tab), "checkBox_CE_AutoAdjustTurnEvents");
        linkedTurnsLabel = named(new QLabel(QStringLiteral("None Selected"), tab), "label_AutoAdjustTurnEvent");
        // A long path would otherwise widen the whole page. The label takes the room that is left,
        // and the tool tip carries the full path.
        linkedTurnsLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* pick = named(new QToolButton(tab), "button_CE_AA_SelectTurnEvents");
        pick->setText(QStringLiteral("..."));
        turns->addWidget(adjustTurns);
        turns->addWidget(linkedTurnsLabel, 1);
        turns->addWidget(pick);
        v->addLayout(turns);
        v->addWidget(rule(tab, "line_9"));
        adjustAI = named(new QCheckBox(QStringLiteral("AI Files"), tab), "checkBox_CE_AutoAdjustAIFiles");
        linkedAIList = named(new QListWidget(tab), "list_CE_AA_AIFiles");
        v->addWidget(adjustAI);
        v->addWidget(linkedAIList);
        v->addWidget(listpage::button(tab, "button_CE_AA_AddAIFile", QStringLiteral("Add AI File")));
        v->addWidget(listpage::button(tab, "button_CE_AA_RemoveAIFile", QStringLiteral("Remove Selected AI File")));
        adjustCities = named(new QCheckBox(QStringLiteral("Other City Files"), tab), "checkBox_CE_AutoAdjustCityFiles");
        linkedCityList = named(new QListWidget(tab), "list_CE_AA_CityList");
        v->addWidget(adjustCities);
        v->addWidget(linkedCityList);
        v->addWidget(listpage::button(tab, "button_CE_AA_AddCity", QStringLiteral("Add City File")));
        v->addWidget(listpage::button(tab, "button_CE_AA_RemoveCity", QStringLiteral("Remove City File")));
        tabs->addTab(tab, QStringLiteral("Auto Adjusters"));
    }
    middle->addWidget(tabs, 1);
    middle->addWidget(rule(this, "line_3"));
    grid->addLayout(middle, 2, 2);
    grid->setColumnStretch(2, 1);

    listpage::translateTexts(this, "CityEditor");
    // Joins each slot named on_object_signal to the child with that object name. It has to run
    // after the children are built, and before the reset below, whose signals the slots then
    // receive as they do later.
    QMetaObject::connectSlotsByName(this);
    // Populations can pass the 2147483647 an int holds, hence a validator of its own kind and
    // toLongLong in readForm. The validators keep letters out but still let zero, negative numbers
    // and an empty field through; validateCity refuses those.
    population->setValidator(new LongLongValidator(this));
    perCapita->setValidator(new QIntValidator(perCapita));
    wage->setValidator(new QIntValidator(wage));
    // Header clicks are connected by hand because the header view is not a child with an object
    // name of ours that the automatic wiring could find.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &CityEditor::sectionDoubleClickedSlot);
    table->verticalHeader()->hide();
    // Gives the page its first state through the same path as the button, so a fresh page and a
    // new list can not drift apart. It touches nearly every widget and so can not move further up.
    on_Button_CE_NewCityList_clicked();
    linkedTurnEventsFile = QLatin1String("");
}

// Picking from a selector fills its field; the empty item leaves the field alone.
void CityEditor::on_DropDown_CE_ExistingCountries_currentIndexChanged(const QString& text) {
    // Clearing a selector, or selecting nothing in it, also reports a change, with an empty text.
    // Without this test, rebuilding the selectors could wipe the field.
    if (!text.isEmpty()) nation->setText(text);
}
void CityEditor::on_Combobox_CE_FlagSelector_currentIndexChanged(const QString& text) {
    if (!text.isEmpty()) flag->setText(text);
}
void CityEditor::on_Combobox_CE_HeaderSelector_currentIndexChanged(const QString& text) {
    if (!text.isEmpty()) picture->setText(text);
}

void CityEditor::on_Button_CE_ReturnToPrevious_clicked() {
    // The pages lie on top of one another: lowering this one uncovers the page beneath, while the
    // other navigation buttons raise their target. A page that was not supplied is a null pointer
    // and its button does nothing.
    if (page) page->lower();
}
void CityEditor::on_Button_CE_MapEditor_clicked() {
    if (pages.mapDataTool) pages.mapDataTool->raise();
}
void CityEditor::on_Button_CE_AIEditor_clicked() {
    if (pages.aiEditor) pages.aiEditor->raise();
}
void CityEditor::on_Button_CE_TurnEventsEditor_clicked() {
    if (pages.turnEventEditor) pages.turnEventEditor->raise();
}

// Sorts once, in ascending order. The number cells hold numbers rather than text, so 900 comes
// before 10000. Rows no longer match ids afterwards, which is why showCity reads the id from the
// row.
void CityEditor::sectionDoubleClickedSlot(int column) { table->sortItems(column, Qt::AscendingOrder); }

// The list is emptied before clearForm runs, since that takes the next id from the list's size and
// so arrives at 1. Linked files stay linked. The country selector is emptied inside clearForm, the
// flag and heading selectors here.
void CityEditor::on_Button_CE_NewCityList_clicked() {
    currentFileName.clear();
    cityList.clear();
    interpolationSource.clear();
    clearForm();
    for (QComboBox* c : {flags, headings}) c->clear();
    fileLabel->setText(tr("File has not been saved."));
    laterYear->setValue(2020);
    sourceLabel->setText(tr(kSourcePrompt));
    listYear->setValue(2020);
    table->clearContents();
    table->setRowCount(0);
}

// Reads into a list of its own, so a file that fails leaves the cities on the page untouched. The
// order after that matters: growth is worked out before anything is shown, and the table is filled
// before showCity, which finds its city through the table. If an interpolation source is still
// loaded it applies to the new list at once; without one that step changes nothing.
bool CityEditor::openCityScript(const QString& fileName) {
    CityList read;
    QString error, title;
    if (!readCityScript(fileName, read, &error, &title)) {
        Dialogs::current().critical(this, title, error);
        return false;
    }
    cityList = read;
    interpolateAll();
    refreshCityTable();
    fileLabel->setText(fileName);
    showCity(0);
    return true;
}

// The result speaks for the city list alone: it is true once that file is written, even if a
// linked file then fails, which is told in a box of its own. When the list itself can not be
// written, the linked files are not touched.
bool CityEditor::saveCityScript(const QString& fileName) {
    currentFileName = fileName;
    // The label names the file chosen; a write that fails is told in its own box.
    fileLabel->setText(fileName);
    QString error;
    if (!writeCityScript(fileName, cityList, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Save Complete"), QStringLiteral("Your Settings Have Been Saved!"));
    // The linked files follow only a list that was written, so they never get ahead of it.
    writeLinkedFiles();
    return true;
}

void CityEditor::on_Button_CE_LoadCityList_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) openCityScript(file);
}

void CityEditor::on_Button_CE_SaveCityList_clicked() {
    currentFileName = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (!currentFileName.isEmpty()) saveCityScript(listpage::withSuffix(currentFileName, ".xml"));
}

// Rebuilds the table and the three selectors from cityList, in id order, which also undoes any
// sorting. Run it after each change to the list's ids, names or other shown values, and before
// showCity.
void CityEditor::refreshCityTable() {
    // With sorting on, setting a cell could move its row while the rest of the row is still being
    // filled.
    table->setSortingEnabled(false);
    table->clearContents();
    table->setRowCount(cityList.size());
    // The empty entry added first becomes the current one. Names added later then do not select
    // themselves, and the signals are blocked so the rebuild does not write into the form.
    for (QComboBox* c : {countries, flags, headings}) {
        const QSignalBlocker quiet(c);
        c->clear();
        c->addItem(QString());
    }
    // Stores the number itself instead of its text, so that sorting compares values and showCity
    // can read the id back with toInt.
    auto number = [](qint64 v) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::DisplayRole, v);
        return item;
    };
    for (const CityEntry& c : cityList) {
        // Row id - 1 holds city id; a city beyond the list's count has no row.
        if (c.id >= 1 && c.id <= cityList.size()) {
            // With ids 1, 2 and 5 the table has three rows: cities 1 and 2 fill the first two, 5
            // is above the count of 3 and gets none, and the third row stays blank. City 5 remains
            // in the list, and its country and pictures are still offered below.
            const int row = c.id - 1;
            table->setItem(row, 0, number(c.id));
            table->setItem(row, 1, new QTableWidgetItem(c.name));
            table->setItem(row, 2, new QTableWidgetItem(c.nation));
            table->setItem(row, 3, number(c.population));
            table->setItem(row, 4, number(c.perCapita));
            table->setItem(row, 5, number(c.government));
        }
        // Each distinct text is offered once. The comparison is exact, so names differing only in
        // case get entries of their own, and an empty text matches the blank entry already there.
        const std::pair<QComboBox*, QString> picks[] = {{countries, c.nation}, {flags, c.flagFile}, {headings, c.picture}};
        for (const auto& [combo, text] : picks)
            if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
                const QSignalBlocker quiet(combo);
                combo->addItem(text);
            }
    }
}

void CityEditor::on_Table_CE_CitiesInList_clicked(const QModelIndex& index) { showCity(index.row()); }

// Takes the id from the first cell of the row, so it works on a sorted table too. A row outside
// the table, a blank row or an id no longer listed leaves the form as it was. An empty list is
// therefore no special case for the callers.
void CityEditor::showCity(int row) {
    QTableWidgetItem* item = table->item(row, 0);
    if (!item) return;
    const auto it = cityList.constFind(item->data(Qt::DisplayRole).toInt());
    if (it == cityList.constEnd()) return;
    loadForm(it.value());
}

void CityEditor::loadForm(const CityEntry& c) {
    // Values beyond a box's range or precision widen the box, so storing the shown city
    // again keeps what the file said.
    listpage::showValue(cityId, c.id);
    name->setText(c.name);
    selectText(countries, c.nation);
    // Set directly as well, because the selector reports nothing when the country was already
    // selected and an empty text when it is not among its entries.
    nation->setText(c.nation);
    population->setText(QString::number(c.population));
    listpage::showValue(popGrowth, c.popGrowth);
    perCapita->setText(QString::number(c.perCapita));
    listpage::showValue(ecoGrowth, c.ecoGrowth);
    listpage::showValue(resources, c.resources);
    listpage::showValue(gasTax, c.gasTax);
    listpage::showValue(infrastructure, int(c.infrastructure));
    listpage::showValue(skill, int(c.skill));
    wage->setText(QString::number(c.wage));
    listpage::showValue(manuBase, int(c.manuBase));
    listpage::showValue(manuGrowth, c.manuGrowth);
    listpage::showValue(government, c.government);
    listpage::showValue(taxRate, c.taxRate);
    listpage::showValue(buyRate, c.buyRate);
    flag->setText(c.flagFile);
    picture->setText(c.picture);
    listpage::showValue(longitude, c.longitude);
    listpage::showValue(latitude, c.latitude);
    // A region beyond the six is offered as an item of its own, so storing keeps it.
    if (region->findText(QString::number(c.region)) < 0) region->addItem(QString::number(c.region));
    selectText(region, QString::number(c.region));
}

// Does not judge what it reads: an empty or unreadable number becomes 0. For population, per
// capita and wage validateCity turns that 0 into a refusal, so run it before the result is stored.
CityEntry CityEditor::readForm() const {
    CityEntry c;
    c.id = cityId->value();
    c.name = name->text();
    c.nation = nation->text();
    c.population = population->text().toLongLong();
    c.popGrowth = popGrowth->value();
    c.perCapita = perCapita->text().toInt();
    c.ecoGrowth = ecoGrowth->value();
    c.wage = wage->text().toInt();
    c.resources = resources->value();
    c.gasTax = gasTax->value();
    c.infrastructure = infrastructure->value();
    c.skill = skill->value();
    c.manuBase = manuBase->value();
    c.manuGrowth = manuGrowth->value();
    c.government = government->value();
    c.taxRate = taxRate->value();
    c.buyRate = buyRate->value();
    c.flagFile = flag->text();
    c.picture = picture->text();
    c.longitude = longitude->value();
    c.latitude = latitude->value();
    c.region = region->currentText().toInt();
    return c;
}

void CityEditor::clearForm() {
    // The maximum has to come before the value, or the value would be cut to the old limit. With
    // three cities listed both become 4, the first id after them.
    cityId->setMaximum(cityList.size() + 1);
    cityId->setValue(cityList.size() + 1);
    for (QLineEdit* e : {name, nation, population, perCapita, wage, flag, picture}) e->clear();
    for (QDoubleSpinBox* b : {popGrowth, ecoGrowth, resources, gasTax, manuGrowth, taxRate, buyRate}) b->setValue(1);
    for (QSpinBox* b : {infrastructure, skill, manuBase, government}) b->setValue(1);
    longitude->setValue(0);
    latitude->setValue(0);
    region->setCurrentIndex(0);
    // The selector stays empty until the next refreshCityTable fills it from the list. The empty
    // text this reports does not touch the country field.
    countries->clear();
}

// Only the form changes here; the city joins the list when the form is saved.
void CityEditor::on_Button_CE_MakeNewCity_clicked() { clearForm(); }

// Keeps every field of the shown city except id and name. The name is emptied because a new id
// needs a name no other city has, and validateCity refuses a blank one, so the author has to give
// it. The maximum is raised first so the new id is not cut off.
void CityEditor::on_Button_CE_NewCloneCity_clicked() {
    cityId->setMaximum(std::max(cityId->maximum(), cityList.size() + 1));
    cityId->setValue(cityList.size() + 1);
    name->clear();
}

// Stops at the first check that fails, tells it in a box and returns false; nothing is changed
// either way. Uniqueness of the name is asked for an id not listed yet, so saving a listed city
// again does not collide with itself.
bool CityEditor::validateCity(const CityEntry& c) {
    auto fails = [this](const char* message) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), QString::fromLatin1(message));
        return false;
    };
    if (c.name.isEmpty()) return fails("City Name must not be blank!");
    if (c.nation.isEmpty()) return fails("Country Name must not be blank!");
    if (c.population <= 0) return fails("Population must be greater than 0!");
    if (c.perCapita <= 0) return fails("Per Capita must be greater than 0!");
    if (c.wage <= 0) return fails("Average Wages must be greater than 0!");
    // Our world's flags and headings are PNG pictures, which the game loads as well.
    auto picture = [](const QString& f) { return f.contains(QLatin1String(".dds")) || f.contains(QLatin1String(".png")); };
    if (c.flagFile.isEmpty()) return fails("Flag file must not be blank!");
    if (!picture(c.flagFile))
        return fails("Flag file must be in dds format,and the file name must have .dds extension!");
    if (c.picture.isEmpty()) return fails("Heading file must not be blank!");
    if (!picture(c.picture))
        return fails("heading file must be in dds format,and the file name must have .dds extension!");
    if (!cityList.contains(c.id))
        for (const CityEntry& other : cityList)
            if (other.name == c.name) return fails("City Name must be unique!This City is currently being used!");
    // The game loads these pictures by name from the map's archives.
    for (const QString& file : {c.flagFile, c.picture})
        if (!isPlainFileName(file)) {
            Dialogs::current().critical(this, QStringLiteral("Error!"),
                                        QStringLiteral("\"%1\" must be a plain file name.").arg(file));
            return false;
        }
    return true;
}

// Has three outcomes. An id not listed yet is added; a listed id with the same name, or a "Yes",
// is replaced in place; a "No" inserts. With A, B and C as 1 to 3, saving D under id 2 and
// answering "No" gives A, D, B, C as 1 to 4. Only that last case moves existing ids, so only it
// adjusts the linked files.
void CityEditor::on_Button_CE_SaveCityChange_clicked() {
    const CityEntry c = readForm();
    if (!validateCity(c)) return;
    if (!cityList.contains(c.id)) {
        cityList.insert(c.id, c);
        // Set while the maximum is the earlier one; it is raised below.
        cityId->setValue(cityList.size() + 1);
    } else if (cityList.value(c.id).name == c.name ||
               Dialogs::current().ask(this, QStringLiteral("Overwrite Existing City"),
                                      QStringLiteral("Do you wish to overwrite the existing city with this ID?"))) {
        cityList.insert(c.id, c);
    } else {
        // "No" puts the city in front of the listed one, which moves up with every later city.
        adjustLinkedForInsert(c.id, c);
        cityList = cityListWithInsert(cityList, c.id, c);
    }
    refreshCityTable();
    // Lets the next free id be chosen without changing the one shown. With three cities and a
    // maximum of 4, saving city 4 asks for value 5 above, which is cut to 4; the maximum then
    // becomes 5 and the form still shows the city just stored.
    cityId->setMaximum(cityList.size() + 1);
}

void CityEditor::on_Button_CE_RemoveSelectedCity_clicked() {
    // Kept in a variable because the box is set to another id below, while the linked files and
    // the final display still need the removed one.
    const int id = cityId->value();
    // Later ids move down one, in the list and in the linked files, also when no city
    // held this id.
    cityList = cityListWithRemove(cityList, id);
    cityId->setValue(cityList.size() + 1);
    adjustLinkedForRemove(id);
    refreshCityTable();
    cityId->setMaximum(cityList.size() + 1);
    // Shows the city that moved into the gap. Removing 2 of four leaves three, and the former city
    // 3 appears as 2. Removing the last one leaves nothing at that place, so the form keeps its
    // fields with the next free id. The row can be taken as id - 1 because the table was just
    // rebuilt in id order.
    if (cityList.size() >= id) showCity(id - 1);
}

void CityEditor::on_LineEdit_CE_PerCapita_editingFinished() {
    // Replaces the wage in the form with a twelfth of the per capita value, in whole numbers:
    // 50000 gives 4166. A value under 12 gives 0, which validateCity refuses. A wage that should
    // differ has to be typed after leaving the per capita field.
    wage->setText(QString::number(perCapita->text().toInt() / 12));
}

void CityEditor::on_pushButton_clicked() {
    // The thresholds and weights are passed in pairs, population with population and cap with cap.
    // The scaling works on the whole list in memory; the table has no buy rate column and needs no
    // rebuild.
    BuyRateScaling s;
    s.base = scaleBase->value();
    s.popThreshold = scalePopThreshold->value();
    s.popWeight = scalePopWeight->value();
    s.capThreshold = scaleCapThreshold->value();
    s.capWeight = scaleCapWeight->value();
    scaleBuyRates(cityList, s);
}

// Moves the references of the ticked kinds in memory only; the files on disk follow in
// writeLinkedFiles. Turn and AI files need just the id, as they refer to cities by it, while other
// city lists receive the new city itself.
void CityEditor::adjustLinkedForInsert(int id, const CityEntry& city) {
    if (adjustTurns->isChecked()) shiftTurnCitiesForInsert(linkedTurns, id);
    if (adjustAI->isChecked())
        for (AICompanyList& companies : linkedAIFiles) shiftHeadOfficesForInsert(companies, id);
    if (adjustCities->isChecked())
        for (CityList& cities : linkedCityFiles) cities = cityListWithInsert(cities, id, city);
}

// The counterpart of the insert. A new kind of linked file has to be handled in both, and in
// writeLinkedFiles, or its city ids drift away from the list.
void CityEditor::adjustLinkedForRemove(int id) {
    if (adjustTurns->isChecked()) shiftTurnCitiesForRemove(linkedTurns, id);
    if (adjustAI->isChecked())
        for (AICompanyList& companies : linkedAIFiles) shiftHeadOfficesForRemove(companies, id);
    if (adjustCities->isChecked())
        for (CityList& cities : linkedCityFiles) cities = cityListWithRemove(cities, id);
}

// One file that can not be written does not stop the next. The same check boxes that decide the
// shifting decide the writing.
void CityEditor::writeLinkedFiles() {
    // Each file tells its own outcome, as its own editor's save does.
    auto done = [this](bool ok, const QString& file, const QString& error, const char* saved) {
        if (ok)
            Dialogs::current().information(this, QStringLiteral("Save Complete"), QString::fromLatin1(saved));
        else
            Dialogs::current().critical(this, QStringLiteral("Error"),
                                        QStringLiteral("Can not write to %1\n%2").arg(file, error));
    };
    // Shared by all the writes below. The helper takes it by reference, so it sees the text the
    // write has just put there, and it reads it only after a failure, so text left from an earlier
    // file is not shown for one that succeeded.
    QString error;
    // Every linked month is written, whatever its year.
    if (adjustTurns->isChecked() && !linkedTurnEventsFile.isEmpty())
        done(writeTurnEvents(linkedTurnEventsFile, linkedTurns, &error), linkedTurnEventsFile, error,
             "The Turn File has been saved!");
    if (adjustAI->isChecked())
        for (auto it = linkedAIFiles.constBegin(); it != linkedAIFiles.constEnd(); ++it)
            done(writeAIScript(it.key(), it.value(), &error), it.key(), error, "The AI File has been saved!");
    if (adjustCities->isChecked())
        for (auto it = linkedCityFiles.constBegin(); it != linkedCityFiles.constEnd(); ++it)
            done(writeCityScript(it.key(), it.value(), &error), it.key(), error, "Your Settings Have Been Saved!");
}

// The events are read into a map of their own first, so a file that fails leaves the earlier link
// in place. Map, path and label are then changed together: writeLinkedFiles writes the map to that
// path, and a mismatch would overwrite the wrong file.
bool CityEditor::linkTurnEventsFile(const QString& fileName) {
    TurnMap read;
    QString error, title;
    QStringList merged;
    if (!readTurnEvents(fileName, read, &error, &title, &merged)) {
        Dialogs::current().critical(this, title, error);
        return false;
    }
    linkedTurns = read;
    linkedTurnEventsFile = fileName;
    linkedTurnsLabel->setText(fileName);
    linkedTurnsLabel->setToolTip(fileName);
    listpage::showMerged(this, merged);
    return true;
}

void CityEditor::unlinkTurnEventsFile() {
    linkedTurns.clear();
    linkedTurnEventsFile.clear();
    linkedTurnsLabel->setText(tr("None Selected"));
    linkedTurnsLabel->setToolTip(QString());
}

// Linked files are kept by path. Linking the same path again reads it afresh and replaces the copy
// in memory, together with any shifts in it that were not saved yet.
bool CityEditor::linkAIFile(const QString& fileName) {
    AICompanyList read;
    FileProblem problem;
    if (!readAIScript(fileName, read, problem)) {
        Dialogs::current().critical(this, problem.title, problem.text);
        return false;
    }
    linkedAIFiles.insert(fileName, read);
    refreshLinkedLists();
    return true;
}

bool CityEditor::linkCityFile(const QString& fileName) {
    CityList read;
    QString error, title;
    if (!readCityScript(fileName, read, &error, &title)) {
        Dialogs::current().critical(this, title, error);
        return false;
    }
    linkedCityFiles.insert(fileName, read);
    refreshLinkedLists();
    return true;
}

// The rows show the map keys unchanged, and the remove buttons use a row's text as the key.
// Shortening the paths for display would break removal.
void CityEditor::refreshLinkedLists() {
    linkedAIList->clear();
    linkedAIList->addItems(linkedAIFiles.keys());
    linkedCityList->clear();
    linkedCityList->addItems(linkedCityFiles.keys());
}

void CityEditor::on_button_CE_AA_SelectTurnEvents_clicked() {
    const QString file =
        Dialogs::current().openFile(this, QStringLiteral("Open Turn Events File"), QStringLiteral("XML Files (*.xml)"));
    // An empty name from the picker drops the current link, so this button both sets and clears
    // it. The add buttons below ignore an empty name instead.
    if (file.isEmpty())
        unlinkTurnEventsFile();
    else
        linkTurnEventsFile(file);
}

void CityEditor::on_button_CE_AA_AddAIFile_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open AI File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) linkAIFile(file);
}

void CityEditor::on_button_CE_AA_AddCity_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open City File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) linkCityFile(file);
}

void CityEditor::on_button_CE_AA_RemoveAIFile_clicked() {
    // With no row selected there is nothing to remove and the lists are merely rebuilt. Removing
    // ends the link and discards the copy in memory; the file on disk is left alone.
    if (QListWidgetItem* item = linkedAIList->currentItem()) linkedAIFiles.remove(item->text());
    refreshLinkedLists();
}

void CityEditor::on_button_CE_AA_RemoveCity_clicked() {
    if (QListWidgetItem* item = linkedCityList->currentItem()) linkedCityFiles.remove(item->text());
    refreshLinkedLists();
}

bool CityEditor::openInterpolationSource(const QString& fileName) {
    CityList read;
    QString error, title;
    // A source that can not be read is told by its reader and leaves no source: the list
    // keeps its cities and growth, the label names the file that was chosen.
    const bool ok = readCityScript(fileName, read, &error, &title);
    if (!ok) Dialogs::current().critical(this, title, error);
    // Has to be set before the loop, because interpolateCity looks up the later city in this
    // member and not in the local list.
    interpolationSource = read;
    int refused = 0;
    for (const CityEntry& later : read) {
        const auto listed = cityList.find(later.id);
        if (listed == cityList.end()) {
            // A city found only in the source joins the list with its own values. It is skipped
            // for interpolation, as there is no earlier state to compare it with.
            cityList.insert(later.id, later);
            continue;
        }
        // A city that moved is taken over whole; its population must be given anew.
        if (int(listed->latitude * 1000) != int(later.latitude * 1000) ||
            int(listed->longitude * 1000) != int(later.longitude * 1000)) {
            *listed = later;
            // Marks the population as not given: validateCity refuses to store this city from the
            // form until a number above 0 is entered.
            listed->population = -1;
        }
        if (!interpolateCity(later.id)) ++refused;
    }
    refreshCityTable();
    sourceLabel->setText(fileName);
    showCity(1);
    if (refused > 0)
        Dialogs::current().information(
            this, QStringLiteral("Interpolation"),
            QStringLiteral("Some growth of %1 cities was left as it was: the years are equal or a population, per "
                           "capita or manufacturing value is not above 0.")
                .arg(refused));
    return ok;
}

// Works out growth in two places: in the form, if it shows this id, from values that may not be
// saved yet, and in the list from the stored ones. Returns false only when the list's city was
// refused. A city absent from the source or from the list counts as fine, since there was nothing
// to refuse.
bool CityEditor::interpolateCity(int id) {
    const auto later = interpolationSource.constFind(id);
    if (later == interpolationSource.constEnd()) return true;
    const int years = laterYear->value() - listYear->value();
    // The form works from what it shows, the list from what it holds; neither takes a
    // factor that is not a finite number.
    if (cityId->value() == id) {
        double factor = 0;
        if (growthFactor(population->text().toDouble(), double(later->population), years, factor))
            listpage::showValue(popGrowth, factor);
        if (growthFactor(perCapita->text().toDouble(), later->perCapita, years, factor))
            listpage::showValue(ecoGrowth, factor);
        if (growthFactor(manuBase->value(), later->manuBase, years, factor)) listpage::showValue(manuGrowth, factor);
    }
    // The leading colons call the model's function; without them the name would mean this method.
    // Growth rates are not table columns, so no rebuild is needed after it.
    const auto city = cityList.find(id);
    return city == cityList.end() || ::interpolateCity(*city, *later, years);
}

int CityEditor::interpolateAll() {
    int refused = 0;
    // The loop runs over a copy of the ids, so changing cities in the list meanwhile does not
    // disturb it.
    for (int id : cityList.keys()) refused += interpolateCity(id) ? 0 : 1;
    return refused;
}

// Reacts to typing only. Text set by the program, as in loadForm, does not raise this signal, so
// showing a city does not recalculate its growth.
void CityEditor::on_LineEdit_CE_Population_textEdited(const QString&) { interpolateCity(cityId->value()); }
void CityEditor::on_LineEdit_CE_PerCapita_textEdited(const QString&) { interpolateCity(cityId->value()); }
void CityEditor::on_SpinBox_CE_ManufacturingSkills_editingFinished() { interpolateCity(cityId->value()); }
void CityEditor::on_SpinBox_CE_CityListYear_editingFinished() {
    // The form may hold a new city whose id is not in the list yet. The loop over the list would
    // pass it by, so it is handled on its own first.
    interpolateCity(cityId->value());
    interpolateAll();
}
void CityEditor::on_SpinBox_CE_InterpolateYear_editingFinished() {
    interpolateCity(cityId->value());
    interpolateAll();
}

void CityEditor::on_Button_CE_InterpolationSourceFinder_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) openInterpolationSource(file);
}

void CityEditor::on_Button_CityEditor_CancelInterpolater_clicked() {
    // Growth already worked out stays in the form and the list. With the source empty,
    // interpolateCity returns at its first test, so later edits leave the rates alone.
    interpolationSource.clear();
    sourceLabel->setText(tr("Select a later year City Scriptto interpolate data with."));
}
