#include "ui/RacingSeriesEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "model/ComponentsModel.h"
#include "ui/Dialogs.h"

namespace {

const QString kNoLimit = QStringLiteral("No Limit");
const QString kXmlFilter = QStringLiteral("XML Files (*.xml)");

QSpinBox* spinBox(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QComboBox* comboBox(QWidget* parent, const char* name, bool editable, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editable);
    c->addItems(items);
    return c;
}

// A value from a file beyond a box's range widens the box, so removing and adding the
// series again keeps the value.
void showValue(QSpinBox* s, int v) {
    if (v < s->minimum()) s->setMinimum(v);
    if (v > s->maximum()) s->setMaximum(v);
    s->setValue(v);
}
void showValue(QDoubleSpinBox* s, double v) {
    if (v < s->minimum()) s->setMinimum(v);
    if (v > s->maximum()) s->setMaximum(v);
    // The file keeps six significant digits; the box shows three decimals unless it needs more.
    const double scale = std::pow(10.0, s->decimals());
    if (std::abs(std::round(v * scale) / scale - v) > 1e-7 * std::max(1.0, std::abs(v))) s->setDecimals(6);
    s->setValue(v);
}

void showLimit(QComboBox* c, const QString& limit) { c->setEditText(limit == QLatin1String("-1") ? kNoLimit : limit); }

// The selector's item for a text, added at the end when it has none yet.
void offer(QComboBox* c, const QString& text) {
    if (c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) c->addItem(text);
}

}  // namespace

RacingSeriesEditor::RacingSeriesEditor(const EditorPages& pages_, QWidget* page_)
    : QWidget(page_), pages(pages_), page(page_) {
    setObjectName(QStringLiteral("RacingSeriesEditor"));
    setWindowTitle(tr("Form"));
    resize(1280, 720);
    auto* grid = new QGridLayout(this);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(50);
        return b;
    };
    auto* files = new QHBoxLayout;
    files->addWidget(button("button_new", tr("New Racing Series")));
    files->addWidget(button("button_open", tr("Open Racing Series")));
    files->addWidget(button("button_save", tr("Save Racing Series")));
    files->addWidget(button("button_OpenComponents", tr("Open Components File")));
    // The file buttons stand over the table and the form; the way back keeps a column of its own.
    grid->addLayout(files, 0, 1, 1, 3);
    grid->addWidget(button("button_return", tr("Return To Main/Previous Editor")), 0, 4);

    table_series = new QTableWidget(0, 7, this);
    table_series->setObjectName(QStringLiteral("table_series"));
    table_series->setHorizontalHeaderLabels(
        {tr("ID"), tr("Name"), tr("Supply"), tr("Funding"), tr("Pop."), tr("Start Date"), tr("End Date")});
    table_series->verticalHeader()->hide();
    grid->addWidget(table_series, 1, 1);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto row = [&](const QString& label, std::initializer_list<QWidget*> inputs) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : inputs) line->addWidget(w);
        auto* l = new QLabel(label, this);
        form->addRow(l, line);
        return l;
    };
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    spin_id = spinBox(this, "spin_id", 0, 99999, 0);
    comboBox_seriesType = comboBox(this, "comboBox_seriesType", true, {});
    row(tr("ID:"), {spin_id, label(tr("Type:")), comboBox_seriesType})->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit_name = new QLineEdit(this);
    lineEdit_name->setObjectName(QStringLiteral("lineEdit_name"));
    row(tr("Name:"), {lineEdit_name});
    comboBox_supply = comboBox(this, "comboBox_supply", false, {tr("Vehicle"), tr("Engine"), tr("Funding")});
    comboBox_manuInvolvement =
        comboBox(this, "comboBox_manuInvolvement", false, {tr("Single Team"), tr("Multiple Teams"), tr("Sponsored")});
    row(tr("Supply:"), {comboBox_supply, label(tr("Involvement:")), comboBox_manuInvolvement});
    spinBox_ccLimit = spinBox(this, "spinBox_ccLimit", -1, 999999, -1);
    comboBox_vehicleTypeLimit = comboBox(this, "comboBox_vehicleTypeLimit", true, {tr("No Limit")});
    row(tr("CC Limit:"), {spinBox_ccLimit, label(tr("Vehicle Type Limit:")), comboBox_vehicleTypeLimit});
    comboBox_fuelTypeLimit = comboBox(this, "comboBox_fuelTypeLimit", true, {tr("No Limit")});
    comboBox_cylinderLimit = comboBox(this, "comboBox_cylinderLimit", true, {tr("No Limit")});
    comboBox_inductionTypeLimit = comboBox(this, "comboBox_inductionTypeLimit", true, {tr("No Limit")});
    row(tr("Fuel Limt:"), {comboBox_fuelTypeLimit, label(tr("Cylinder Limit:")), comboBox_cylinderLimit,
                           label(tr("Induction Limit:")), comboBox_inductionTypeLimit});
    auto real = [this](const char* name) {
        auto* s = new QDoubleSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setDecimals(3);
        s->setRange(0.001, 99.99);
        s->setValue(0.001);
        return s;
    };
    spin_funding = real("spin_funding");
    spin_pop = real("spin_pop");
    spinBox_tracks = spinBox(this, "spinBox_tracks", 1, 99, 1);
    spinBox_teams = spinBox(this, "spinBox_teams", 1, 99, 1);
    row(tr("Funding:"), {spin_funding, label(tr("Popularity:")), spin_pop, label(tr("Tracks:")), spinBox_tracks,
                         label(tr("Teams:")), spinBox_teams});
    comboBox_nation = comboBox(this, "comboBox_nation", true, {tr("World Wide")});
    row(tr("Nation:"), {comboBox_nation});
    spinBox_startyear = spinBox(this, "spinBox_startyear", 1800, 9999, 1900);
    spinBox_endyear = spinBox(this, "spinBox_endyear", 1800, 9999, 3000);
    spinBox_startmonth = spinBox(this, "spinBox_startmonth", 1, 12, 1);
    spinBox_endmonth = spinBox(this, "spinBox_endmonth", 1, 12, 12);
    row(tr("Start Year:"), {spinBox_startyear, label(tr("End Year:")), spinBox_endyear, label(tr("Start Month:")),
                            spinBox_startmonth, label(tr("End Month:")), spinBox_endmonth});
    checkBox_name_localize = new QCheckBox(tr("Name"), this);
    checkBox_name_localize->setObjectName(QStringLiteral("checkBox_name_localize"));
    checkBox_vehicleType_Localize = new QCheckBox(tr("Vehicle And Engine Limits"), this);
    checkBox_vehicleType_Localize->setObjectName(QStringLiteral("checkBox_vehicleType_Localize"));
    row(tr("Localize:"), {checkBox_name_localize, checkBox_vehicleType_Localize});
    form->addRow(button("button_add", tr("Add Racing Series")));
    form->addRow(button("button_remove", tr("Remove Racing Series")));
    grid->addLayout(form, 1, 3);

    QMetaObject::connectSlotsByName(this);
    connect(table_series->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &RacingSeriesEditor::sectionDoubleClickedSlot);
}

void RacingSeriesEditor::refreshSeriesTable() {
    table_series->clearContents();
    table_series->setRowCount(series.size());
    int row = 0;
    for (const RacingSeriesEntry& s : series) {
        const QVariant values[] = {s.id,
                                   s.name,
                                   QString::number(s.supply),
                                   QVariant::fromValue(s.funding),
                                   QVariant::fromValue(s.popularity),
                                   QStringLiteral("%1/%2").arg(s.startMonth).arg(s.startYear),
                                   QStringLiteral("%1/%2").arg(s.endMonth).arg(s.endYear)};
        for (int column = 0; column < 7; ++column) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::DisplayRole, values[column]);
            table_series->setItem(row, column, item);
        }
        ++row;
    }
    // Qt's fixed column widths cut the series' names; the columns take their texts' widths.
    table_series->resizeColumnsToContents();
}

RacingSeriesEntry RacingSeriesEditor::readForm() const {
    RacingSeriesEntry s;
    s.name = lineEdit_name->text();
    s.type = comboBox_seriesType->currentText();
    s.vehicleTypeLimit = comboBox_vehicleTypeLimit->currentText();
    s.country = comboBox_nation->currentText();
    s.id = spin_id->value();
    s.supply = comboBox_supply->currentIndex() + 1;
    s.ccLimit = spinBox_ccLimit->value();
    s.startMonth = spinBox_startmonth->value();
    s.endMonth = spinBox_endmonth->value();
    s.startYear = spinBox_startyear->value();
    s.endYear = spinBox_endyear->value();
    s.tracks = spinBox_tracks->value();
    s.teams = spinBox_teams->value();
    s.involvement = comboBox_manuInvolvement->currentIndex() + 1;
    s.nameLocalised = checkBox_name_localize->isChecked() ? 1 : 0;
    s.limitsLocalised = checkBox_vehicleType_Localize->isChecked() ? 1 : 0;
    s.descriptionFlag = 0;
    s.funding = static_cast<float>(spin_funding->value());
    s.popularity = static_cast<float>(spin_pop->value());
    s.cylinderLimit = comboBox_cylinderLimit->currentText();
    s.fuelLimit = comboBox_fuelTypeLimit->currentText();
    s.inductionLimit = comboBox_inductionTypeLimit->currentText();
    return s;
}

void RacingSeriesEditor::showEntry(const RacingSeriesEntry& s) {
    lineEdit_name->setText(s.name);
    comboBox_seriesType->setEditText(s.type);
    showLimit(comboBox_vehicleTypeLimit, s.vehicleTypeLimit);
    comboBox_nation->setEditText(s.country);
    showValue(spin_id, s.id);
    comboBox_supply->setCurrentIndex(s.supply - 1 < comboBox_supply->count() ? s.supply - 1 : -1);
    showValue(spinBox_ccLimit, s.ccLimit);
    showValue(spinBox_startmonth, s.startMonth);
    showValue(spinBox_endmonth, s.endMonth);
    showValue(spinBox_startyear, s.startYear);
    showValue(spinBox_endyear, s.endYear);
    showValue(spinBox_tracks, s.tracks);
    showValue(spinBox_teams, s.teams);
    comboBox_manuInvolvement->setCurrentIndex(s.involvement - 1 < comboBox_manuInvolvement->count() ? s.involvement - 1
                                                                                                    : -1);
    checkBox_name_localize->setChecked(s.nameLocalised != 0);
    checkBox_vehicleType_Localize->setChecked(s.limitsLocalised != 0);
    showValue(spin_funding, double(s.funding));
    showValue(spin_pop, double(s.popularity));
    showLimit(comboBox_cylinderLimit, s.cylinderLimit);
    showLimit(comboBox_fuelTypeLimit, s.fuelLimit);
    showLimit(comboBox_inductionTypeLimit, s.inductionLimit);
}

void RacingSeriesEditor::on_button_new_clicked() {
    lineEdit_name->clear();
    comboBox_seriesType->setEditText(QString());
    comboBox_vehicleTypeLimit->setEditText(QString());
    comboBox_nation->setEditText(QString());
    spin_id->setValue(0);
    comboBox_supply->setCurrentIndex(0);
    spinBox_ccLimit->setValue(0);
    spinBox_startmonth->setValue(1);
    spinBox_endmonth->setValue(1);
    spinBox_startyear->setValue(1900);
    spinBox_endyear->setValue(3000);
    spinBox_tracks->setValue(1);
    spinBox_teams->setValue(1);
    comboBox_manuInvolvement->setCurrentIndex(0);
    checkBox_name_localize->setChecked(false);
    checkBox_vehicleType_Localize->setChecked(false);
    spin_funding->setValue(5.0);
    spin_pop->setValue(5.0);
    series.clear();
    refreshSeriesTable();
}

bool RacingSeriesEditor::openRacingSeries(const QString& fileName) {
    FileProblem problem;
    bool hadSeries = false;
    if (!readRacingSeries(fileName, series, problem, &hadSeries)) {
        Dialogs::current().critical(this, problem.title, problem.text);
        return false;
    }
    // A file without series changes nothing, not even the table's order.
    if (hadSeries) refreshSeriesTable();
    return true;
}

bool RacingSeriesEditor::saveRacingSeries(const QString& fileName) {
    QString error;
    if (!writeRacingSeries(fileName, series, &error)) {
        Dialogs::current().critical(this, tr("Error"), tr("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    Dialogs::current().information(this, tr("Save Complete"), tr("The Racing Series File has been saved!"));
    return true;
}

void RacingSeriesEditor::on_button_open_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open Racing Series File"), kXmlFilter);
    if (!file.isEmpty()) openRacingSeries(file);
}

void RacingSeriesEditor::on_button_save_clicked() {
    QString file = Dialogs::current().saveFile(this, tr("Save Racing Series File"), kXmlFilter);
    if (file.isEmpty()) return;
    if (!file.endsWith(QLatin1String(".xml"))) file += QLatin1String(".xml");
    saveRacingSeries(file);
}

void RacingSeriesEditor::on_button_OpenComponents_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open Components File"), kXmlFilter);
    if (file.isEmpty()) return;
    const ComponentsModel model(file);
    if (!model.isLoaded())
        Dialogs::current().critical(page ? page : this, model.problem().title, model.problem().text);
    // The file's names replace the offers, and a file that can not be read leaves none;
    // "No Limit" is typed again where it is wanted.
    for (QComboBox* c :
         {comboBox_cylinderLimit, comboBox_fuelTypeLimit, comboBox_inductionTypeLimit, comboBox_vehicleTypeLimit})
        c->clear();
    if (!model.isLoaded()) return;
    const ComponentsData data = model.getComponents();
    for (const CylinderComponent& r : data.cylinders) comboBox_cylinderLimit->addItem(r.name);
    for (const FuelComponent& r : data.fuels) comboBox_fuelTypeLimit->addItem(r.name);
    for (const InductionComponent& r : data.inductions) comboBox_inductionTypeLimit->addItem(r.name);
    for (const CarType& r : data.carTypes) comboBox_vehicleTypeLimit->addItem(r.type);
}

void RacingSeriesEditor::on_button_add_clicked() {
    const RacingSeriesEntry s = readForm();
    for (const RacingSeriesEntry& other : series) {
        if (other.id == s.id) {
            Dialogs::current().critical(this, tr("Error!"), tr("This ID already Exists!"));
            return;
        }
        if (other.name == s.name) {
            Dialogs::current().critical(this, tr("Error!"), tr("There is already a series with this name!"));
            return;
        }
    }
    offer(comboBox_nation, s.country);
    offer(comboBox_seriesType, s.type);
    offer(comboBox_vehicleTypeLimit, s.vehicleTypeLimit);
    offer(comboBox_cylinderLimit, s.cylinderLimit);
    offer(comboBox_fuelTypeLimit, s.fuelLimit);
    offer(comboBox_inductionTypeLimit, s.inductionLimit);
    series.append(s);
    refreshSeriesTable();
}

void RacingSeriesEditor::on_button_remove_clicked() {
    const int id = spin_id->value();
    for (int i = 0; i < series.size(); ++i)
        if (series[i].id == id) {
            series.removeAt(i);
            break;
        }
    refreshSeriesTable();
}

void RacingSeriesEditor::on_table_series_cellClicked(int row, int) {
    const int id = table_series->item(row, 0)->text().toInt();
    for (const RacingSeriesEntry& s : series)
        if (s.id == id) {
            showEntry(s);
            return;
        }
}

void RacingSeriesEditor::on_button_return_clicked() {
    if (page) page->lower();
}

void RacingSeriesEditor::sectionDoubleClickedSlot(int column) { table_series->sortItems(column, Qt::AscendingOrder); }
