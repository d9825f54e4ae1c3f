/*
 * Edits car reviews in one tab and one list per category, and reads and writes them as an XML
 * file. The lists hold the data: adding, removing and opening change a list and then redraw its
 * table, while clicking a row copies a review back into the form. The category numbers in the
 * slots index the name table, the placeholder table, the tabs and the lists alike, so all must
 * keep one order. A word file and a components file help to check localized text and to fill the
 * vehicle type combos; load the word file first if the combos are to show its words.
 */
#include "ui/ReviewsEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/ListPageKit.h"

namespace {

// The object names of one tab's widgets; their mixed case is the page's own.
struct TabNames {
    // These strings become Qt object names, and connectSlotsByName later looks for slots spelled
    // on_<object name>_<signal>. Changing a letter, or only its case, in a table or button name
    // here without renaming its slot leaves that widget unconnected.
    const char *tab, *table, *minimum, *maximum, *localized, *localizedCaption, *vehicleType, *text, *add, *remove;
    // Upper end of the maximum spin box, and so the largest value the form can enter. The minimum
    // spin box has the same range, 0 to 99, on every tab.
    int maximumRange;
    const char *minLabel, *maxLabel, *typeLabel;
    // Middle part of the placeholder buttons' names: stem "Intro" with suffix "0Brand" gives
    // "button_Intro_0Brand", which the slot on_button_Intro_0Brand_clicked answers to.
    const char* buttonStem;
};

// Row order is the category order. Row 0 must stay the intro and row 10 the overall review,
// because the slots below pass these positions as plain numbers. "Tab" and "tab" are two different
// names, as object names are case sensitive.
const TabNames kTabNames[kReviewCategoryCount] = {
    {"tab_10", "table_intro", "spinBox_Intro_minVal", "spinBox_Intro_MaxVal", "checkBox_Intro_localized", "Localized",
     "comboBox_VehicleType_intro", "textbox_Intro", "button_Intro_Add", "button_Intro_Remove", 150, "label_4", "label_3",
     "label_28", "Intro"},
    {"Tab", "table_perf", "spinBox_Perf_MinVal", "spinBox_Perf_MaxVal", "checkBox_perf_Localized", "Localized",
     "comboBox_VehicleType_performance", "textbox_perf", "button_perf_add", "button_Perf_Remove", 150, "label_5",
     "label_6", "label_29", "perf"},
    {"tab_2", "table_drive", "spinBox_drive_minval", "spinBox_drive_maxval", "checkBox_drive_localized", "Localize",
     "comboBox_VehicleType_driveability", "textbox_drive", "button_drive_add", "button_drive_remove", 999, "label_7",
     "label_8", "label_27", "drive"},
    {"tab_3", "table_lux", "spinBox_lux_minval", "spinBox_lux_maxVal", "checkBox_lux_Localized", "Localize",
     "comboBox_VehicleType_luxury", "textbox_lux", "button_lux_add", "button_lux_remove", 999, "label_9", "label_10",
     "label_30", "lux"},
    {"tab_4", "table_safe", "spinBox_safe_minVal", "spinBox_safe_maxval", "checkBox_safe_localized", "Localize",
     "comboBox_VehicleType_safety", "textbox_safe", "button_safe_add", "button_safe_remove", 999, "label_11",
     "label_12", "label_31", "safe"},
    {"tab_5", "table_fuel", "spinBox_fuel_minVal", "spinBox_fuel_MaxVal", "checkBox_fuel_localize", "Localize",
     "comboBox_VehicleType_fuel", "textbox_fuel", "button_fuel_add", "button_fuel_remove", 999, "label_13", "label_14",
     "label_32", "fuel"},
    {"tab_6", "table_power", "spinBox_power_MinVal", "spinBox_power_MaxVal", "checkBox_power_localize", "Localize",
     "comboBox_VehicleType_power", "textbox_power", "button_power_add", "button_power_remove", 999, "label_15",
     "label_16", "label_33", "power"},
    {"tab_7", "table_cargo", "spinBox_cargo_minVal", "spinBox_cargo_maxval", "checkBox_cargo_localize", "Localize",
     "comboBox_VehicleType_cargo", "textbox_cargo", "button_cargo_add", "button_cargo_remove", 999, "label_17",
     "label_18", "label_34", "cargo"},
    {"tab", "table_qual", "spinBox_qual_minVal", "spinBox_qual_MaxVal", "checkBox_Qual_Localize", "Localize",
     "comboBox_VehicleType_quality", "textbox_qual", "button_qual_add", "button_qual_remove", 999, "label_19",
     "label_20", "label_35", "qual"},
    {"tab_8", "table_depend", "spinBox_depend_minval", "spinBox_depend_maxVal", "checkBox_depend_localize", "Localize",
     "comboBox_VehicleType_dependability", "textbox_depend", "button_depend_add", "button_depend_remove", 999,
     "label_21", "label_22", "label_36", "depend"},
    {"tab_9", "table_overall", "spinBox_overall_minval", "spinBox_overall_maxval", "checkBox_overall_localize",
     "Localize", "comboBox_VehicleType_overall", "textbox_overall", "button_overall_add", "button_overall_remove", 999,
     "label_23", "label_24", "label_37", "overall"},
};

// One value a review text must name: its button and the name used in the missing-text message.
struct Placeholder {
    // Starts with the placeholder's number, which has to equal the entry's position in its
    // category's list.
    const char* suffix;   // of the button's object name, after the tab's stem
    const char* caption;  // of the button
    // Null selects the separate sentence in missingMessage; among the entries below only the
    // towing weight uses it.
    const char* missing;  // the value's name in the message
};

// Shared by the categories that give these values the numbers 0, 1 and 2. The performance list can
// not use kType, since there {2} is the horsepower and the vehicle type is {6}, so it has an entry
// of its own.
const Placeholder kBrand{"0Brand", "{0} Brand", "Brand"}, kModel{"1Model", "{1} Model", "Model"},
    kType{"2Type", "{2} Vehicle Type", "Vehicle Type"};

// An entry's position is the number between the braces: addReview looks for "{i}" using the index
// alone and never reads the number out of the caption. Inserting an entry in the middle therefore
// renumbers those after it, and their suffixes, captions and slots must follow. Everything listed
// is required in a review that is not localized, so a new entry also makes the check in addReview
// stricter.
const QVector<Placeholder> kPlaceholders[kReviewCategoryCount] = {
    {kBrand, kModel, kType, {"3BestCompetition", "{3} Leading Competition", "Leading Competition"},
     {"4WorstCompetition", "{4} Worst Competition", "Worse Competition"}},
    {kBrand, kModel, {"2HP", "{2} HP", "HP"}, {"3TopSpeed", "{3} Top Speed", "Top Speed"},
     {"4Acell", "{4} 0-60", "0-60"}, {"5Engine", "{5} Engine", "Engine"}, {"6Type", "{6} Vehicle Type", "Vehicle Type"},
     {"7Power", "{7} Power Review", "Power Review"}, {"8Drive", "{8} Driveability Review", "Driveability Review"}},
    {kBrand, kModel, kType},
    {kBrand, kModel},
    {kBrand, kModel},
    {kBrand, kModel, {"2FuelCity", "{2} Fuel Consumption City", "Fuel Consumption City"}},
    {{"0Torque", "{0} Torque", "Torque"}, {"1Towing", "{1} Towing Weight", nullptr}},
    {kBrand, kModel, {"2CargoSpace", "{2} Cargo Space", "Cargo Space"}},
    {kBrand, kModel},
    {kBrand, kModel},
    {kBrand, kModel, kType},
};

// Builds the message for the value numbered index. For index 2 and "HP" it reads "Review is
// missing {2} HP text. Your review must contain {2} somewhere in the text.": arg replaces both
// copies of %1 at once. The translation context is given by hand because a free function has no tr
// of its own.
QString missingMessage(int index, const Placeholder& p) {
    if (!p.missing)  // the towing weight's message has no "text"
        return QCoreApplication::translate("ReviewsEditor", "Review is missing {%1} Towing Weight. Your review must "
                                                            "contain {%1} somewhere in the text.")
            .arg(index);
    return QCoreApplication::translate("ReviewsEditor",
                                       "Review is missing {%1} %2 text. Your review must contain {%1} somewhere in "
                                       "the text.")
        .arg(index)
        .arg(QLatin1String(p.missing));
}

// Reads a cell as a whole number. A cell without an item and a text that is not a number both give
// 0, so callers can not tell these from a real 0.
int cellNumber(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().toInt() : 0;
}

// Makes a label with an object name. The parent owns it, as it does the widgets made by the two
// helpers below.
QLabel* label(QWidget* parent, const char* object, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(object));
    return l;
}

QToolButton* fileButton(QWidget* parent, const char* object, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(object));
    b->setText(text);
    return b;
}

QFrame* separator(QWidget* parent, const char* object, QFrame::Shape shape) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(object));
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

// Builds the whole page in code, then connects it. The vehicle type combos stay empty until
// loadComponents succeeds, so a review added before that has an empty vehicle type.
ReviewsEditor::ReviewsEditor(const EditorPages& pages_, QWidget* page_)
    : QWidget(page_), pages(pages_), page(page_) {
    setObjectName(QStringLiteral("ReviewsEditor"));
    setWindowTitle(tr("Form"));
    resize(1280, 720);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* fileButtons = new QHBoxLayout;
    fileButtons->setObjectName(QStringLiteral("horizontalLayout"));
    fileButtons->addWidget(listpage::button(this, "button_NewReview", tr("New Reviews File"), 50));
    fileButtons->addWidget(listpage::button(this, "button_OpenReviews", tr("Open Review File"), 50));
    fileButtons->addWidget(listpage::button(this, "button_SaveReviews", tr("Save Review File"), 50));
    grid->addLayout(fileButtons, 0, 0);
    auto* back = new QVBoxLayout;
    back->setObjectName(QStringLiteral("verticalLayout"));
    back->addWidget(listpage::button(this, "button_PreviousMenu", tr("Return to Previous Editor/Menu"), 50));
    grid->addLayout(back, 0, 1);

    auto* fileRow = new QHBoxLayout;
    fileRow->setObjectName(QStringLiteral("horizontalLayout_13"));
    // Only the top margin is set to 0; the other three are read back and passed on unchanged.
    fileRow->setContentsMargins(fileRow->contentsMargins().left(), 0, fileRow->contentsMargins().right(),
                                fileRow->contentsMargins().bottom());
    fileRow->addWidget(label(this, "label", tr("Select Localization File:")));
    fileRow->addWidget(fileButton(this, "toolButton_select_LocalizationFile", tr("...")));
    localizationLabel = label(this, "label_selectedLocalizationFile", tr("No file Selected"));
    fileRow->addWidget(localizationLabel);
    fileRow->addWidget(separator(this, "line_12", QFrame::VLine));
    fileRow->addWidget(label(this, "label_25", tr("Components File:")));
    fileRow->addWidget(fileButton(this, "toolButton_selectComponentsFile", tr("...")));
    componentsLabel = label(this, "label_selectedComponentsFile", tr("No File Selected"));
    fileRow->addWidget(componentsLabel);
    fileRow->addStretch();
    grid->addLayout(fileRow, 1, 0, 1, 2);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // buildTab fills tabs[c] with its widgets, and addTab then takes the returned page into the
    // tab widget. That makes the tab's tables and buttons descendants of this editor, where the
    // connecting step can find them.
    for (int c = 0; c < kReviewCategoryCount; ++c) tabWidget->addTab(buildTab(c), tr(kReviewCategories[c].caption));
    tabWidget->setCurrentIndex(0);
    grid->addWidget(tabWidget, 2, 0, 1, 2);
    // Must come after every widget has been created and named, because it searches the existing
    // children once. A widget added later would need its own connect.
    QMetaObject::connectSlotsByName(this);
}

// Nothing is deleted by hand: the widgets belong to their Qt parents, and the two models are held
// by smart pointers.
ReviewsEditor::~ReviewsEditor() = default;

// Creates one tab's widgets and stores the pointers needed later in tabs[category]. The page
// starts without a parent and is owned by nobody until the caller hands it to the tab widget. The
// left column holds the table, the form and its buttons; the right column holds the placeholder
// buttons.
QWidget* ReviewsEditor::buildTab(int category) {
    const TabNames& n = kTabNames[category];
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(n.tab));
    auto* grid = new QGridLayout(tab);
    Tab& t = tabs[category];
    t.table = new QTableWidget(0, 3, tab);
    t.table->setObjectName(QLatin1String(n.table));
    t.table->setHorizontalHeaderLabels({tr("Min Value"), tr("Max Value"), tr("Review")});
    // At Qt's column widths a review would show its first dozen letters; the last column takes the rest.
    t.table->horizontalHeader()->setStretchLastSection(true);
    grid->addWidget(t.table, 0, 0);
    grid->addWidget(separator(tab, "line", QFrame::HLine), 1, 0);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(label(tab, n.minLabel, tr("Minimum Value")));
    t.minimum = new QSpinBox(tab);
    t.minimum->setObjectName(QLatin1String(n.minimum));
    // Fixed for all tabs, unlike the maximum, whose upper end comes from the name table.
    t.minimum->setRange(0, 99);
    inputs->addWidget(t.minimum);
    inputs->addWidget(label(tab, n.maxLabel, tr("Maximum Value")));
    t.maximum = new QSpinBox(tab);
    t.maximum->setObjectName(QLatin1String(n.maximum));
    t.maximum->setRange(0, n.maximumRange);
    inputs->addWidget(t.maximum);
    t.localized = new QCheckBox(tr(n.localizedCaption), tab);
    t.localized->setObjectName(QLatin1String(n.localized));
    inputs->addWidget(t.localized);
    inputs->addWidget(separator(tab, "line_type", QFrame::VLine));
    inputs->addWidget(label(tab, n.typeLabel, tr("Vehicle Type:")));
    t.vehicleType = new QComboBox(tab);
    t.vehicleType->setObjectName(QLatin1String(n.vehicleType));
    t.vehicleType->setMinimumWidth(200);
    inputs->addWidget(t.vehicleType);
    inputs->addStretch();
    grid->addLayout(inputs, 2, 0);

    t.text = new QPlainTextEdit(tab);
    t.text->setObjectName(QLatin1String(n.text));
    grid->addWidget(t.text, 3, 0);
    grid->addWidget(listpage::button(tab, n.add, tr("Add Review")), 4, 0);
    grid->addWidget(listpage::button(tab, n.remove, tr("Remove Review")), 5, 0);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    const QVector<Placeholder>& placeholders = kPlaceholders[category];
    for (int i = 0; i < placeholders.size(); ++i) {
        auto* b = new QPushButton(tr(placeholders[i].caption), tab);
        // The name has to match one of the on_button_..._clicked slots exactly: "perf" and "2HP"
        // give "button_perf_2HP". A new placeholder thus needs both a table entry and a slot.
        b->setObjectName(
            QStringLiteral("button_%1_%2").arg(QLatin1String(n.buttonStem), QLatin1String(placeholders[i].suffix)));
        b->setMinimumHeight(50);
        if (i == 0) {
            QFont f = b->font();
            f.setPointSize(10);
            b->setFont(f);
        }
        buttons->addWidget(b);
    }
    buttons->addStretch();
    // Spans rows 0 to 5, the full height of the left column, so the stretches above and below keep
    // the buttons centred beside it.
    grid->addLayout(buttons, 0, 1, 6, 1);
    return tab;
}

// Writes the braces and number, such as "{3}", at the text cursor, replacing a selection if there
// is one. The click does not check whether the placeholder is already in the text.
void ReviewsEditor::insertPlaceholder(int category, int number) {
    tabs[category].text->insertPlainText(QStringLiteral("{%1}").arg(number));
}

// The slots from here on are found by name alone, so they seem uncalled in the source. The first
// number is the category and the second the placeholder's position in that category's list:
// on_button_perf_4Acell_clicked inserts "{4}" into tab 1.
void ReviewsEditor::on_button_Intro_0Brand_clicked() { insertPlaceholder(0, 0); }
void ReviewsEditor::on_button_Intro_1Model_clicked() { insertPlaceholder(0, 1); }
void ReviewsEditor::on_button_Intro_2Type_clicked() { insertPlaceholder(0, 2); }
void ReviewsEditor::on_button_Intro_3BestCompetition_clicked() { insertPlaceholder(0, 3); }
void ReviewsEditor::on_button_Intro_4WorstCompetition_clicked() { insertPlaceholder(0, 4); }
void ReviewsEditor::on_button_perf_0Brand_clicked() { insertPlaceholder(1, 0); }
void ReviewsEditor::on_button_perf_1Model_clicked() { insertPlaceholder(1, 1); }
void ReviewsEditor::on_button_perf_2HP_clicked() { insertPlaceholder(1, 2); }
void ReviewsEditor::on_button_perf_3TopSpeed_clicked() { insertPlaceholder(1, 3); }
void ReviewsEditor::on_button_perf_4Acell_clicked() { insertPlaceholder(1, 4); }
void ReviewsEditor::on_button_perf_5Engine_clicked() { insertPlaceholder(1, 5); }
void ReviewsEditor::on_button_perf_6Type_clicked() { insertPlaceholder(1, 6); }
void ReviewsEditor::on_button_perf_7Power_clicked() { insertPlaceholder(1, 7); }
void ReviewsEditor::on_button_perf_8Drive_clicked() { insertPlaceholder(1, 8); }
void ReviewsEditor::on_button_drive_0Brand_clicked() { insertPlaceholder(2, 0); }
void ReviewsEditor::on_button_drive_1Model_clicked() { insertPlaceholder(2, 1); }
void ReviewsEditor::on_button_drive_2Type_clicked() { insertPlaceholder(2, 2); }
void ReviewsEditor::on_button_lux_0Brand_clicked() { insertPlaceholder(3, 0); }
void ReviewsEditor::on_button_lux_1Model_clicked() { insertPlaceholder(3, 1); }
void ReviewsEditor::on_button_safe_0Brand_clicked() { insertPlaceholder(4, 0); }
void ReviewsEditor::on_button_safe_1Model_clicked() { insertPlaceholder(4, 1); }
void ReviewsEditor::on_button_fuel_0Brand_clicked() { insertPlaceholder(5, 0); }
void ReviewsEditor::on_button_fuel_1Model_clicked() { insertPlaceholder(5, 1); }
void ReviewsEditor::on_button_fuel_2FuelCity_clicked() { insertPlaceholder(5, 2); }
void ReviewsEditor::on_button_power_0Torque_clicked() { insertPlaceholder(6, 0); }
void ReviewsEditor::on_button_power_1Towing_clicked() { insertPlaceholder(6, 1); }
void ReviewsEditor::on_button_cargo_0Brand_clicked() { insertPlaceholder(7, 0); }
void ReviewsEditor::on_button_cargo_1Model_clicked() { insertPlaceholder(7, 1); }
void ReviewsEditor::on_button_cargo_2CargoSpace_clicked() { insertPlaceholder(7, 2); }
void ReviewsEditor::on_button_qual_0Brand_clicked() { insertPlaceholder(8, 0); }
void ReviewsEditor::on_button_qual_1Model_clicked() { insertPlaceholder(8, 1); }
void ReviewsEditor::on_button_depend_0Brand_clicked() { insertPlaceholder(9, 0); }
void ReviewsEditor::on_button_depend_1Model_clicked() { insertPlaceholder(9, 1); }
void ReviewsEditor::on_button_overall_0Brand_clicked() { insertPlaceholder(10, 0); }
void ReviewsEditor::on_button_overall_1Model_clicked() { insertPlaceholder(10, 1); }
void ReviewsEditor::on_button_overall_2Type_clicked() { insertPlaceholder(10, 2); }
// The clicked column does not matter, as a click anywhere in a row loads that whole review into
// the form.
void ReviewsEditor::on_table_intro_cellClicked(int row, int) { showRow(0, row); }
void ReviewsEditor::on_table_perf_cellClicked(int row, int) { showRow(1, row); }
void ReviewsEditor::on_table_drive_cellClicked(int row, int) { showRow(2, row); }
void ReviewsEditor::on_table_lux_cellClicked(int row, int) { showRow(3, row); }
void ReviewsEditor::on_table_safe_cellClicked(int row, int) { showRow(4, row); }
void ReviewsEditor::on_table_fuel_cellClicked(int row, int) { showRow(5, row); }
void ReviewsEditor::on_table_power_cellClicked(int row, int) { showRow(6, row); }
void ReviewsEditor::on_table_cargo_cellClicked(int row, int) { showRow(7, row); }
void ReviewsEditor::on_table_qual_cellClicked(int row, int) { showRow(8, row); }
void ReviewsEditor::on_table_depend_cellClicked(int row, int) { showRow(9, row); }
void ReviewsEditor::on_table_overall_cellClicked(int row, int) { showRow(10, row); }
// Add and remove take only the category; what to add or remove is read from that tab's form. The
// uneven case in these names follows the button names in kTabNames and must not be tidied on one
// side only.
void ReviewsEditor::on_button_Intro_Add_clicked() { addReview(0); }
void ReviewsEditor::on_button_Intro_Remove_clicked() { removeReview(0); }
void ReviewsEditor::on_button_perf_add_clicked() { addReview(1); }
void ReviewsEditor::on_button_Perf_Remove_clicked() { removeReview(1); }
void ReviewsEditor::on_button_drive_add_clicked() { addReview(2); }
void ReviewsEditor::on_button_drive_remove_clicked() { removeReview(2); }
void ReviewsEditor::on_button_lux_add_clicked() { addReview(3); }
void ReviewsEditor::on_button_lux_remove_clicked() { removeReview(3); }
void ReviewsEditor::on_button_safe_add_clicked() { addReview(4); }
void ReviewsEditor::on_button_safe_remove_clicked() { removeReview(4); }
void ReviewsEditor::on_button_fuel_add_clicked() { addReview(5); }
void ReviewsEditor::on_button_fuel_remove_clicked() { removeReview(5); }
void ReviewsEditor::on_button_power_add_clicked() { addReview(6); }
void ReviewsEditor::on_button_power_remove_clicked() { removeReview(6); }
void ReviewsEditor::on_button_cargo_add_clicked() { addReview(7); }
void ReviewsEditor::on_button_cargo_remove_clicked() { removeReview(7); }
void ReviewsEditor::on_button_qual_add_clicked() { addReview(8); }
void ReviewsEditor::on_button_qual_remove_clicked() { removeReview(8); }
void ReviewsEditor::on_button_depend_add_clicked() { addReview(9); }
void ReviewsEditor::on_button_depend_remove_clicked() { removeReview(9); }
void ReviewsEditor::on_button_overall_add_clicked() { addReview(10); }
void ReviewsEditor::on_button_overall_remove_clicked() { removeReview(10); }

// Redraws a table from its list and has to be called after each change to the list. Row n always
// shows list entry n, which lets saveReviews name a row by its list index. The table owns the new
// items and deletes the old ones when its contents are cleared.
void ReviewsEditor::fillReviewTable(int category) {
    QTableWidget* table = tabs[category].table;
    table->clearContents();
    table->setRowCount(lists[category].size());
    int row = 0;
    for (const ReviewEntry& r : lists[category]) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(r.minVal)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(r.maxVal)));
        table->setItem(row, 2, new QTableWidgetItem(r.text));
        ++row;
    }
}

// Copies a clicked review into the form. The two limits come from the cells; the remaining fields
// come from the first list entry whose text equals the review cell. If no entry matches, only the
// limits change. The row must have been filled by fillReviewTable, as its text item is used
// without a null test.
void ReviewsEditor::showRow(int category, int row) {
    Tab& t = tabs[category];
    listpage::showValue(t.minimum, cellNumber(t.table, row, 0));
    listpage::showValue(t.maximum, cellNumber(t.table, row, 1));
    const QString text = t.table->item(row, 2)->text();
    for (const ReviewEntry& r : lists[category]) {
        if (r.text != text) continue;
        t.text->setPlainText(r.text);
        t.localized->setChecked(r.localization != 0);
        int found = -1;
        for (int i = 0; i < t.vehicleType->count() && found < 0; ++i) {
            // Chooses what to compare with the stored vehicle type. "-1" is the data of the
            // Generic item, whose visible text is different, and a localized type is stored as its
            // number while the combo shows the word; both need the item data. Other types are
            // compared with the visible text.
            const bool byData = (r.localizeType != 0 && localization) || r.vehicleType == QLatin1String("-1");
            const QString candidate =
                byData ? t.vehicleType->itemData(i).toString() : t.vehicleType->itemText(i);
            if (candidate == r.vehicleType) found = i;
        }
        // With no match found is still -1, which clears the selection instead of leaving the
        // previous review's type on show.
        t.vehicleType->setCurrentIndex(found);
        return;
    }
}

// Returns an empty string when the review is acceptable, otherwise a message for the author. Plain
// text is checked directly; localized text must be a number, and the word behind it is checked in
// its place. Both addReview and saveReviews depend on this one test.
QString ReviewsEditor::textProblem(int category, const ReviewEntry& r) const {
    const int values = kReviewCategories[category].values;
    if (r.localization != 1) return reviewPatternProblem(r.text, values);
    bool isNumber = false;
    const int id = r.text.toInt(&isNumber);
    if (!isNumber)
        return tr("A localized review holds the number of its word, not \"%1\".").arg(r.text);
    // The word itself is checked when the word file is at hand.
    if (localization && localization->getWordCount() > 0) {
        // An id without a word gives no problem here, so a missing word does not block adding or
        // saving. When there is a problem, the word's number is put in front, because the review
        // itself shows only that number.
        const QString word = localization->getWord(id);
        const QString problem = word.isEmpty() ? QString() : reviewPatternProblem(word, values);
        if (!problem.isEmpty()) return QStringLiteral("Word %1: %2").arg(id).arg(problem);
    }
    return QString();
}

// Builds an entry from the form, checks it and appends it to the list. On any problem a message is
// shown and the method returns before the list is touched, with the form left as typed so that the
// author can correct it.
void ReviewsEditor::addReview(int category) {
    Tab& t = tabs[category];
    ReviewEntry r;
    r.minVal = t.minimum->value();
    r.maxVal = t.maximum->value();
    r.localization = t.localized->isChecked() ? 1 : 0;
    r.text = t.text->toPlainText();
    r.vehicleType = t.vehicleType->currentIndex() >= 0 ? t.vehicleType->currentData().toString() : QString();
    // 0 means the type is stored as shown, 1 that it is a number standing for a word. If the combo
    // shows "Sedan" for data "12", the stored type "12" differs from the shown text and gives 1.
    // Generic shows a word for "-1" too, so it needs its own test to stay 0.
    r.localizeType =
        (r.vehicleType == t.vehicleType->currentText() || r.vehicleType == QLatin1String("-1")) ? 0 : 1;
    // A localized review holds just a number and could never contain the placeholders, so this
    // search is for plain text only. It stops at the first missing one, which makes the author see
    // one message at a time, lowest number first.
    if (r.localization != 1) {
        const QVector<Placeholder>& required = kPlaceholders[category];
        for (int i = 0; i < required.size(); ++i)
            if (!r.text.contains(QStringLiteral("{%1}").arg(i))) {
                Dialogs::current().critical(this, tr("Error"), missingMessage(i, required[i]));
                return;
            }
    }
    const QString problem = textProblem(category, r);
    if (!problem.isEmpty()) {
        Dialogs::current().critical(this, tr("Error"), problem);
        return;
    }
    lists[category].append(r);
    fillReviewTable(category);
}

// Removes by the text in the form, not by the selected row: clicking a row loads its text, and
// that text then picks the entry. Editing the text in between means nothing matches and the list
// stays as it is.
void ReviewsEditor::removeReview(int category) {
    const QString text = tabs[category].text->toPlainText();
    QVector<ReviewEntry>& list = lists[category];
    for (int i = 0; i < list.size(); ++i)
        if (list[i].text == text) {
            list.removeAt(i);
            // Ends the search after one removal, so further entries with the same text stay in the
            // list.
            break;
        }
    fillReviewTable(category);
}

// Empties all tables, forms and lists. The loaded word file, the components file and the vehicle
// type combos are kept, as they do not belong to a review file.
void ReviewsEditor::on_button_NewReview_clicked() {
    for (Tab& t : tabs) t.table->clearContents();
    for (Tab& t : tabs) t.table->setRowCount(0);
    for (Tab& t : tabs) {
        t.minimum->setValue(0);
        // Lies within both maximum ranges in use, 150 and 999, so the spin box accepts it
        // unchanged on every tab.
        t.maximum->setValue(150);
    }
    for (Tab& t : tabs) t.localized->setChecked(false);
    for (Tab& t : tabs) t.text->clear();
    for (QVector<ReviewEntry>& list : lists) list.clear();
}

// Reads into a local first, so a file that can not be read leaves the current reviews and forms
// alone; only the message is shown.
bool ReviewsEditor::openReviews(const QString& fileName) {
    ReviewLists read;
    FileProblem problem;
    if (!readReviews(fileName, read, problem)) {
        listpage::show(this, problem);
        return false;
    }
    // Has to run before the new lists are stored, because it empties the lists as well as the
    // forms.
    on_button_NewReview_clicked();
    lists = read;
    for (int c = 0; c < kReviewCategoryCount; ++c) fillReviewTable(c);
    return true;
}

// Checks every entry of every category before anything is written, and stops at the first problem.
// Entries taken from a file have not passed through addReview, and a localized review added
// without a word file had only its number checked, so the test is repeated here with whatever is
// loaded now.
bool ReviewsEditor::saveReviews(const QString& fileName) {
    for (int c = 0; c < kReviewCategoryCount; ++c)
        for (int row = 0; row < lists[c].size(); ++row) {
            const QString problem = textProblem(c, lists[c][row]);
            if (problem.isEmpty()) continue;
            Dialogs::current().critical(this, tr("Error"),
                                        tr("The %1 review in row %2 can not be used by the game, so "
                                           "nothing was saved.\n%3")
                                            .arg(QLatin1String(kReviewCategories[c].caption))
                                            .arg(row + 1)
                                            .arg(problem));
            return false;
        }
    return listpage::save(this, fileName, writeReviews(lists));
}

void ReviewsEditor::on_button_OpenReviews_clicked() {
    const QString file =
        Dialogs::current().openFile(this, tr("Open Reviews File"), tr("XML Files (*.xml)"));
    // An empty name means no file was chosen, and everything stays as it is. The other file
    // buttons follow the same rule.
    if (!file.isEmpty()) openReviews(file);
}

void ReviewsEditor::on_button_SaveReviews_clicked() {
    const QString file =
        Dialogs::current().saveFile(this, tr("Save File"), tr("XML Files (*.xml)"));
    if (!file.isEmpty()) saveReviews(listpage::withSuffix(file, ".xml"));
}

void ReviewsEditor::on_button_PreviousMenu_clicked() {
    // Lowering puts the page beneath its siblings without closing it, so the reviews and the
    // loaded files are still there when it is raised again.
    if (page) page->lower();
}

bool ReviewsEditor::loadLocalization(const QString& fileName) {
    // The new word file replaces the old one even when it holds no word; only the label
    // keeps naming the last file that had words.
    localization = std::make_unique<LocalizationModel>(fileName);
    // The message is shown over the page if there is one, otherwise over this editor.
    if (localization->problem().failed()) {
        listpage::show(page ? page : this, localization->problem());
        return false;
    }
    // A file without words still counts as loaded and returns true. The model is then present but
    // empty, which is why textProblem asks for the word count and not only for the pointer.
    if (localization->getWordCount() > 0) localizationLabel->setText(fileName);
    return true;
}

bool ReviewsEditor::loadComponents(const QString& fileName) {
    // The chosen file's model is held even when it could not be read; the label and the
    // lists keep showing the last file that could.
    components = std::make_unique<ComponentsModel>(fileName);
    if (!components->isLoaded()) {
        listpage::show(page ? page : this, components->problem());
        return false;
    }
    componentsLabel->setText(fileName);
    // Reached only after a successful load, since refilling clears each tab's combo and with it
    // the selected type.
    fillCarTypeCombos();
    return true;
}

void ReviewsEditor::on_toolButton_select_LocalizationFile_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open Localization File"),
                                                     tr("XML Files (*.xml)"));
    if (!file.isEmpty()) loadLocalization(file);
}

void ReviewsEditor::on_toolButton_selectComponentsFile_clicked() {
    const QString file =
        Dialogs::current().openFile(this, tr("Open Components File"), tr("XML Files (*.xml)"));
    if (!file.isEmpty()) loadComponents(file);
}

// Rebuilds the combo of every tab with Generic first and then one item per car type. The words are
// looked up at this moment, so the combos show those of the word file loaded by then.
void ReviewsEditor::fillCarTypeCombos() {
    for (Tab& t : tabs) {
        t.vehicleType->clear();
        // The number -1 reads back as the string "-1", the value that addReview and showRow test
        // for. As the first item of an emptied combo it also becomes the selected one.
        t.vehicleType->addItem(tr("Generic"), -1);
    }
    if (!components) return;
    const ComponentsData data = components->getComponents();
    for (const CarType& type : data.carTypes) {
        // A type with localName set holds the number of a word: "12" is shown as word 12 when a
        // word file is loaded, and as "12" without one. The item data below keeps "12" in both
        // cases, and that is what a review stores.
        const QString shown =
            (localization && type.localName != 0) ? localization->getWord(type.type.toInt()) : type.type;
        for (Tab& t : tabs) t.vehicleType->addItem(shown, type.type);
    }
}
