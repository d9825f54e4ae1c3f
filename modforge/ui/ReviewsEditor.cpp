#include "ui/ReviewsEditor.h"

#include <QCheckBox>
#include <QComboBox>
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
    const char *tab, *table, *minimum, *maximum, *localized, *localizedCaption, *vehicleType, *text, *add, *remove;
    int maximumRange;
    const char *minLabel, *maxLabel, *typeLabel;
    const char* buttonStem;
};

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
    const char* suffix;   // of the button's object name, after the number
    const char* caption;  // of the button, after the placeholder
    const char* missing;  // the value's name in the message
};

const Placeholder kBrand{"Brand", "Brand", "Brand"}, kModel{"Model", "Model", "Model"},
    kType{"Type", "Vehicle Type", "Vehicle Type"};

const QVector<Placeholder> kPlaceholders[kReviewCategoryCount] = {
    {kBrand, kModel, kType, {"BestCompetition", "Leading Competition", "Leading Competition"},
     {"WorstCompetition", "Worst Competition", "Worse Competition"}},
    {kBrand, kModel, {"HP", "HP", "HP"}, {"TopSpeed", "Top Speed", "Top Speed"}, {"Acell", "0-60", "0-60"},
     {"Engine", "Engine", "Engine"}, kType, {"Power", "Power Review", "Power Review"},
     {"Drive", "Driveability Review", "Driveability Review"}},
    {kBrand, kModel, kType},
    {kBrand, kModel},
    {kBrand, kModel},
    {kBrand, kModel, {"FuelCity", "Fuel Consumption City", "Fuel Consumption City"}},
    {{"Torque", "Torque", "Torque"}, {"Towing", "Towing Weight", nullptr}},
    {kBrand, kModel, {"CargoSpace", "Cargo Space", "Cargo Space"}},
    {kBrand, kModel},
    {kBrand, kModel},
    {kBrand, kModel, kType},
};

QString missingMessage(int index, const Placeholder& p) {
    if (!p.missing)  // the towing weight's message has no "text"
        return QStringLiteral("Review is missing {%1} Towing Weight. Your review must contain {%1} somewhere in the "
                              "text.")
            .arg(index);
    return QStringLiteral("Review is missing {%1} %2 text. Your review must contain {%1} somewhere in the text.")
        .arg(index)
        .arg(QLatin1String(p.missing));
}

int cellNumber(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().toInt() : 0;
}

QLabel* label(QWidget* parent, const char* object, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(object));
    return l;
}

QFrame* separator(QWidget* parent, const char* object, QFrame::Shape shape) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(object));
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

ReviewsEditor::ReviewsEditor(const EditorPages& pages_, QWidget* page_)
    : QWidget(page_), pages(pages_), page(page_) {
    setObjectName(QStringLiteral("ReviewsEditor"));
    setWindowTitle(QStringLiteral("Form"));
    resize(1280, 720);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(listpage::button(this, "button_NewReview", QStringLiteral("New Reviews File"), 50));
    fileButtons->addWidget(listpage::button(this, "button_OpenReviews", QStringLiteral("Open Review File"), 50));
    fileButtons->addWidget(listpage::button(this, "button_SaveReviews", QStringLiteral("Save Review File"), 50));
    grid->addLayout(fileButtons, 0, 0);
    grid->addWidget(
        listpage::button(this, "button_PreviousMenu", QStringLiteral("Return to Previous Editor/Menu"), 50), 0, 1);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(label(this, "label", QStringLiteral("Select Localization File:")));
    auto* pickWords = new QToolButton(this);
    pickWords->setObjectName(QStringLiteral("toolButton_select_LocalizationFile"));
    pickWords->setText(QStringLiteral("..."));
    fileRow->addWidget(pickWords);
    localizationLabel = label(this, "label_selectedLocalizationFile", QStringLiteral("No file Selected"));
    fileRow->addWidget(localizationLabel);
    fileRow->addWidget(separator(this, "line_12", QFrame::VLine));
    fileRow->addWidget(label(this, "label_25", QStringLiteral("Components File:")));
    auto* pickComponents = new QToolButton(this);
    pickComponents->setObjectName(QStringLiteral("toolButton_selectComponentsFile"));
    pickComponents->setText(QStringLiteral("..."));
    fileRow->addWidget(pickComponents);
    componentsLabel = label(this, "label_selectedComponentsFile", QStringLiteral("No File Selected"));
    fileRow->addWidget(componentsLabel);
    fileRow->addStretch();
    grid->addLayout(fileRow, 1, 0, 1, 2);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    for (int c = 0; c < kReviewCategoryCount; ++c)
        tabWidget->addTab(buildTab(c), QLatin1String(kReviewCategories[c].caption));
    tabWidget->setCurrentIndex(0);
    grid->addWidget(tabWidget, 2, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    QMetaObject::connectSlotsByName(this);
}

ReviewsEditor::~ReviewsEditor() = default;

QWidget* ReviewsEditor::buildTab(int category) {
    const TabNames& n = kTabNames[category];
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(n.tab));
    auto* grid = new QGridLayout(tab);
    Tab& t = tabs[category];
    t.table = new QTableWidget(0, 3, tab);
    t.table->setObjectName(QLatin1String(n.table));
    t.table->setHorizontalHeaderLabels({QStringLiteral("Min Value"), QStringLiteral("Max Value"), QStringLiteral("Review")});
    t.table->horizontalHeader()->setStretchLastSection(true);
    connect(t.table, &QTableWidget::cellClicked, this, [this, category](int row, int) { showRow(category, row); });
    grid->addWidget(t.table, 0, 0);
    grid->addWidget(separator(tab, "line", QFrame::HLine), 1, 0);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(label(tab, n.minLabel, QStringLiteral("Minimum Value")));
    t.minimum = new QSpinBox(tab);
    t.minimum->setObjectName(QLatin1String(n.minimum));
    t.minimum->setRange(0, 99);
    inputs->addWidget(t.minimum);
    inputs->addWidget(label(tab, n.maxLabel, QStringLiteral("Maximum Value")));
    t.maximum = new QSpinBox(tab);
    t.maximum->setObjectName(QLatin1String(n.maximum));
    t.maximum->setRange(0, n.maximumRange);
    inputs->addWidget(t.maximum);
    t.localized = new QCheckBox(QLatin1String(n.localizedCaption), tab);
    t.localized->setObjectName(QLatin1String(n.localized));
    inputs->addWidget(t.localized);
    inputs->addWidget(separator(tab, "line_type", QFrame::VLine));
    inputs->addWidget(label(tab, n.typeLabel, QStringLiteral("Vehicle Type:")));
    t.vehicleType = new QComboBox(tab);
    t.vehicleType->setObjectName(QLatin1String(n.vehicleType));
    t.vehicleType->setMinimumWidth(200);
    inputs->addWidget(t.vehicleType);
    inputs->addStretch();
    grid->addLayout(inputs, 2, 0);

    t.text = new QPlainTextEdit(tab);
    t.text->setObjectName(QLatin1String(n.text));
    grid->addWidget(t.text, 3, 0);
    auto* add = listpage::button(tab, n.add, QStringLiteral("Add Review"));
    connect(add, &QPushButton::clicked, this, [this, category] { addReview(category); });
    grid->addWidget(add, 4, 0);
    auto* remove = listpage::button(tab, n.remove, QStringLiteral("Remove Review"));
    connect(remove, &QPushButton::clicked, this, [this, category] { removeReview(category); });
    grid->addWidget(remove, 5, 0);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    const QVector<Placeholder>& placeholders = kPlaceholders[category];
    for (int i = 0; i < placeholders.size(); ++i) {
        const QString object = QStringLiteral("button_%1_%2%3")
                                   .arg(QLatin1String(n.buttonStem))
                                   .arg(i)
                                   .arg(QLatin1String(placeholders[i].suffix));
        auto* b = new QPushButton(QStringLiteral("{%1} %2").arg(i).arg(QLatin1String(placeholders[i].caption)), tab);
        b->setObjectName(object);
        b->setMinimumHeight(50);
        b->setFocusPolicy(Qt::NoFocus);
        if (i == 0) {
            QFont f = b->font();
            f.setPointSize(10);
            b->setFont(f);
        }
        QPlainTextEdit* box = t.text;
        connect(b, &QPushButton::clicked, this, [box, i] { box->insertPlainText(QStringLiteral("{%1}").arg(i)); });
        buttons->addWidget(b);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1, 6, 1);
    grid->setRowStretch(0, 3);  // the table gets most of the height, the text box the rest
    grid->setRowStretch(3, 1);
    return tab;
}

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

void ReviewsEditor::showRow(int category, int row) {
    Tab& t = tabs[category];
    listpage::showValue(t.minimum, cellNumber(t.table, row, 0));
    listpage::showValue(t.maximum, cellNumber(t.table, row, 1));
    const QTableWidgetItem* textItem = t.table->item(row, 2);
    if (!textItem) return;
    const QString text = textItem->text();
    for (const ReviewEntry& r : lists[category]) {
        if (r.text != text) continue;
        t.text->setPlainText(r.text);
        t.localized->setChecked(r.localization != 0);
        int found = -1;
        for (int i = 0; i < t.vehicleType->count() && found < 0; ++i) {
            const bool byData = (r.localizeType != 0 && localization) || r.vehicleType == QLatin1String("-1");
            const QString candidate =
                byData ? t.vehicleType->itemData(i).toString() : t.vehicleType->itemText(i);
            if (candidate == r.vehicleType) found = i;
        }
        t.vehicleType->setCurrentIndex(found);
        return;
    }
}

QString ReviewsEditor::textProblem(int category, const ReviewEntry& r) const {
    const int values = kReviewCategories[category].values;
    if (r.localization != 1) return reviewPatternProblem(r.text, values);
    bool isNumber = false;
    const int id = r.text.toInt(&isNumber);
    if (!isNumber)
        return QStringLiteral("A localized review holds the number of its word, not \"%1\".").arg(r.text);
    // The word itself is checked when the word file is at hand.
    if (localization && localization->getWordCount() > 0) {
        const QString word = localization->getWord(id);
        const QString problem = word.isEmpty() ? QString() : reviewPatternProblem(word, values);
        if (!problem.isEmpty()) return QStringLiteral("Word %1: %2").arg(id).arg(problem);
    }
    return QString();
}

void ReviewsEditor::addReview(int category) {
    Tab& t = tabs[category];
    ReviewEntry r;
    r.minVal = t.minimum->value();
    r.maxVal = t.maximum->value();
    r.localization = t.localized->isChecked() ? 1 : 0;
    r.text = t.text->toPlainText();
    r.vehicleType = t.vehicleType->currentIndex() >= 0 ? t.vehicleType->currentData().toString() : QString();
    r.localizeType =
        (r.vehicleType == t.vehicleType->currentText() || r.vehicleType == QLatin1String("-1")) ? 0 : 1;
    if (r.localization != 1) {
        const QVector<Placeholder>& required = kPlaceholders[category];
        for (int i = 0; i < required.size(); ++i)
            if (!r.text.contains(QStringLiteral("{%1}").arg(i))) {
                Dialogs::current().critical(this, QStringLiteral("Error"), missingMessage(i, required[i]));
                return;
            }
    }
    const QString problem = textProblem(category, r);
    if (!problem.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Error"), problem);
        return;
    }
    lists[category].append(r);
    fillReviewTable(category);
}

void ReviewsEditor::removeReview(int category) {
    const QString text = tabs[category].text->toPlainText();
    QVector<ReviewEntry>& list = lists[category];
    for (int i = 0; i < list.size(); ++i)
        if (list[i].text == text) {
            list.removeAt(i);
            break;
        }
    fillReviewTable(category);
}

void ReviewsEditor::on_button_NewReview_clicked() {
    for (int c = 0; c < kReviewCategoryCount; ++c) {
        Tab& t = tabs[c];
        t.table->clearContents();
        t.table->setRowCount(0);
        t.minimum->setValue(0);
        t.maximum->setValue(150);
        t.localized->setChecked(false);
        t.text->clear();
        lists[c].clear();
    }
}

bool ReviewsEditor::openReviews(const QString& fileName) {
    ReviewLists read;
    FileProblem problem;
    if (!readReviews(fileName, read, problem)) {
        listpage::show(this, problem);
        return false;
    }
    on_button_NewReview_clicked();
    lists = read;
    for (int c = 0; c < kReviewCategoryCount; ++c) fillReviewTable(c);
    return true;
}

bool ReviewsEditor::saveReviews(const QString& fileName) {
    for (int c = 0; c < kReviewCategoryCount; ++c)
        for (int row = 0; row < lists[c].size(); ++row) {
            const QString problem = textProblem(c, lists[c][row]);
            if (problem.isEmpty()) continue;
            Dialogs::current().critical(this, QStringLiteral("Error"),
                                        QStringLiteral("The %1 review in row %2 can not be used by the game, so "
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
        Dialogs::current().openFile(this, QStringLiteral("Open Reviews File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) openReviews(file);
}

void ReviewsEditor::on_button_SaveReviews_clicked() {
    const QString file =
        Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) saveReviews(listpage::withSuffix(file, ".xml"));
}

void ReviewsEditor::on_button_PreviousMenu_clicked() {
    if (page) page->lower();
}

bool ReviewsEditor::loadLocalization(const QString& fileName) {
    auto model = std::make_unique<LocalizationModel>(fileName);
    if (model->problem().failed()) {
        listpage::show(page ? page : this, model->problem());
        return false;
    }
    localization = std::move(model);
    if (localization->getWordCount() > 0) localizationLabel->setText(fileName);
    return true;
}

bool ReviewsEditor::loadComponents(const QString& fileName) {
    auto model = std::make_unique<ComponentsModel>(fileName);
    if (!model->isLoaded()) {
        listpage::show(page ? page : this, model->problem());
        return false;
    }
    components = std::move(model);
    componentsLabel->setText(fileName);
    fillCarTypeCombos();
    return true;
}

void ReviewsEditor::on_toolButton_select_LocalizationFile_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Localization File"),
                                                     QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) loadLocalization(file);
}

void ReviewsEditor::on_toolButton_selectComponentsFile_clicked() {
    const QString file =
        Dialogs::current().openFile(this, QStringLiteral("Open Components File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) loadComponents(file);
}

void ReviewsEditor::fillCarTypeCombos() {
    for (Tab& t : tabs) {
        t.vehicleType->clear();
        t.vehicleType->addItem(QStringLiteral("Generic"), -1);
    }
    if (!components) return;
    const ComponentsData data = components->getComponents();
    for (const CarType& type : data.carTypes) {
        const QString shown =
            (localization && type.localName != 0) ? localization->getWord(type.type.toInt()) : type.type;
        for (Tab& t : tabs) t.vehicleType->addItem(shown, type.type);
    }
}
