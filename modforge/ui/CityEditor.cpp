#include "ui/CityEditor.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

#include "model/LinkedFiles.h"
#include "ui/Dialogs.h"

namespace {

const char* const kSourcePrompt = "Select a later year City Script to interpolate data with.";

QPushButton* button(QWidget* parent, const char* object, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(object));
    return b;
}

template <class Box>
Box* box(QWidget* parent, const char* object, double min, double max) {
    auto* b = new Box(parent);
    b->setObjectName(QLatin1String(object));
    b->setRange(min, max);
    return b;
}

// A value read from a file beyond a box's range widens the box, so that showing and
// storing a city never changes what the file said.
void setInt(QSpinBox* b, double v) {
    const int i = int(v);
    if (i < b->minimum()) b->setMinimum(i);
    if (i > b->maximum()) b->setMaximum(i);
    b->setValue(i);
}

void setReal(QDoubleSpinBox* b, double v) {
    if (v < b->minimum()) b->setMinimum(v);
    if (v > b->maximum()) b->setMaximum(v);
    b->setValue(v);
}

QDoubleSpinBox* realBox(QWidget* parent, const char* object, double min, double max) {
    auto* b = box<QDoubleSpinBox>(parent, object, min, max);
    b->setDecimals(6);  // the file keeps six significant digits
    b->setSingleStep(0.01);
    return b;
}

QLineEdit* line(QWidget* parent, const char* object, const QString& pattern = QString()) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(object));
    if (!pattern.isEmpty()) e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
}

}  // namespace

CityEditor::CityEditor(const EditorPages& pages_, QWidget* page_) : QFrame(page_), pages(pages_), page(page_) {
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    fileLabel = new QLabel(QStringLiteral("New city list"), this);
    fileLabel->setObjectName(QStringLiteral("Label_CE_CurrentFile"));
    left->addWidget(fileLabel);
    table = new QTableWidget(0, 5, this);
    table->setObjectName(QStringLiteral("Table_CE_CitiesInList"));
    table->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("City Name"), QStringLiteral("Country"),
                                      QStringLiteral("Population"), QStringLiteral("Region")});
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int) { showCity(row); });
    left->addWidget(table);
    auto* files = new QHBoxLayout;
    files->addWidget(button(this, "Button_CE_NewCityList", QStringLiteral("New City List")));
    files->addWidget(button(this, "Button_CE_LoadCityList", QStringLiteral("Load City List")));
    files->addWidget(button(this, "Button_CE_SaveCityList", QStringLiteral("Save City List")));
    left->addLayout(files);
    auto* nav = new QHBoxLayout;
    auto* back = button(this, "Button_CE_ReturnToPrevious", QStringLiteral("Return to Previous Editor/Menu"));
    if (page) connect(back, &QPushButton::clicked, page, &QWidget::lower);
    nav->addWidget(back);
    auto* map = button(this, "Button_CE_MapEditor", QStringLiteral("Map Editor"));
    connect(map, &QPushButton::clicked, this, [this] { pages.mapDataTool->raise(); });
    nav->addWidget(map);
    auto* ai = button(this, "Button_CE_AIEditor", QStringLiteral("AI Editor"));
    connect(ai, &QPushButton::clicked, this, [this] { pages.aiEditor->raise(); });
    nav->addWidget(ai);
    auto* events = button(this, "Button_CE_TurnEventsEditor", QStringLiteral("Turn Events Editor"));
    connect(events, &QPushButton::clicked, this, [this] { pages.turnEventEditor->raise(); });
    nav->addWidget(events);
    left->addLayout(nav);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* cityBox = new QGroupBox(QStringLiteral("City"), this);
    auto* form = new QGridLayout(cityBox);
    cityId = box<QSpinBox>(cityBox, "SpinBox_CE_CityID", 1, 99999);
    name = line(cityBox, "LineEdit_CE_CityName");
    nation = line(cityBox, "LineEdit_CE_CityCountry");
    population = line(cityBox, "LineEdit_CE_Population", QStringLiteral("\\d{0,18}"));
    popGrowth = realBox(cityBox, "SpinBox_CE_PopulationGrowth", 0.01, 99.99);
    perCapita = line(cityBox, "LineEdit_CE_PerCapita", QStringLiteral("-?\\d{0,9}"));
    ecoGrowth = realBox(cityBox, "SpinBox_CE_EcoGrowth", 0.01, 99.99);
    wage = line(cityBox, "LineEdit_CE_AvgWages", QStringLiteral("-?\\d{0,9}"));
    resources = realBox(cityBox, "SpinBox_CE_ResourceRate", 0, 99.99);
    gasTax = realBox(cityBox, "SpinBox_CE_FuelCosts", 0, 99.99);
    infrastructure = box<QSpinBox>(cityBox, "SpinBox_CE_InfrastructureRate", 0, 100);
    skill = box<QSpinBox>(cityBox, "SpinBox_CE_SkillRate", 0, 100);
    manuBase = box<QSpinBox>(cityBox, "SpinBox_CE_ManufacturingSkills", 0, 100);
    manuGrowth = realBox(cityBox, "SpinBox_CE_ManuGrowth", 0.01, 99.99);
    government = box<QSpinBox>(cityBox, "SpinBox_CE_Government", -2, 1);
    taxRate = realBox(cityBox, "SpinBox_CE_TaxRate", 0, 99.99);
    buyRate = realBox(cityBox, "SpinBox_CE_BuyerRate", 0, 99.99);
    flag = line(cityBox, "LineEdit_CE_Flag");
    picture = line(cityBox, "LineEdit_CE_Heading");
    longitude = realBox(cityBox, "SpinBox_CE_Long", -180, 180);
    latitude = realBox(cityBox, "SpinBox_CE_Lat", -90, 90);
    region = box<QSpinBox>(cityBox, "SpinBox_CE_Region", 1, 6);
    const std::pair<const char*, QWidget*> rows[] = {
        {"City ID:", cityId},           {"City Name", name},
        {"City Country:", nation},      {"Population:", population},
        {"Population Growth:", popGrowth}, {"Per Capita:", perCapita},
        {"Economic Growth:", ecoGrowth},   {"Average Wages:", wage},
        {"Resource Rate:", resources},     {"Fuel Costs:", gasTax},
        {"Infrastructure Rate:", infrastructure}, {"Skill Rate:", skill},
        {"Manufacturing Skill:", manuBase},       {"Manufacturing Growth:", manuGrowth},
        {"Government/Conflict:", government},     {"Tax Rate:", taxRate},
        {"Buyer Rate:", buyRate},                 {"Flag:", flag},
        {"Heading Pictures:", picture},           {"Long:", longitude},
        {"Lat:", latitude},                       {"Region", region}};
    // Two columns of fields, so that all of them fit beside the table.
    int n = 0;
    for (const auto& r : rows) {
        const int row = n % 11, column = (n / 11) * 2;
        form->addWidget(new QLabel(QString::fromLatin1(r.first), cityBox), row, column);
        form->addWidget(r.second, row, column + 1);
        r.second->setMinimumWidth(110);
        ++n;
    }
    right->addWidget(cityBox);
    auto* cityButtons = new QGridLayout;
    cityButtons->addWidget(button(this, "Button_CE_MakeNewCity", QStringLiteral("Make New City")), 0, 0);
    cityButtons->addWidget(button(this, "Button_CE_NewCloneCity", QStringLiteral("Clone City")), 0, 1);
    cityButtons->addWidget(button(this, "Button_CE_SaveCityChange", QStringLiteral("Save City")), 1, 0);
    cityButtons->addWidget(button(this, "Button_CE_RemoveSelectedCity", QStringLiteral("Remove Selected City")), 1, 1);
    right->addLayout(cityButtons);

    // Buy rates of the whole list scaled at once, more where cities are small or poor.
    auto* scaling = new QGroupBox(QStringLiteral("Buy Rate Scaling"), this);
    auto* sgrid = new QGridLayout(scaling);
    scaleBase = new QDoubleSpinBox(scaling);
    scaleBase->setObjectName(QStringLiteral("doubleSpinBox"));
    scaleBase->setDecimals(10);
    scaleBase->setRange(-99.99, 99.99);
    scaleCapThreshold = box<QSpinBox>(scaling, "spinBox_2", 0, 999999999);
    scaleCapWeight = new QDoubleSpinBox(scaling);
    scaleCapWeight->setObjectName(QStringLiteral("doubleSpinBox_2"));
    scalePopThreshold = box<QSpinBox>(scaling, "spinBox", 0, 999999999);
    scalePopWeight = new QDoubleSpinBox(scaling);
    scalePopWeight->setObjectName(QStringLiteral("doubleSpinBox_3"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Percent"), scaling));
    row->addWidget(scaleBase, 2);
    row->addWidget(new QLabel(QStringLiteral("Cap"), scaling));
    row->addWidget(scaleCapThreshold, 1);
    row->addWidget(scaleCapWeight, 1);
    row->addWidget(new QLabel(QStringLiteral("Pop"), scaling));
    row->addWidget(scalePopThreshold, 1);
    row->addWidget(scalePopWeight, 1);
    auto* scale = button(scaling, "pushButton", QStringLiteral("Scale"));
    scale->setMinimumWidth(scale->sizeHint().width());
    connect(scale, &QPushButton::clicked, this, [this] {
        BuyRateScaling s;
        s.base = scaleBase->value();
        s.popThreshold = scalePopThreshold->value();
        s.popWeight = scalePopWeight->value();
        s.capThreshold = scaleCapThreshold->value();
        s.capWeight = scaleCapWeight->value();
        scaleBuyRates(cityList, s);
    });
    row->addWidget(scale);
    sgrid->addLayout(row, 0, 0);
    left->addWidget(scaling);

    auto* interpolation = new QGroupBox(QStringLiteral("Interpolation"), this);
    auto* iform = new QFormLayout(interpolation);
    listYear = box<QSpinBox>(interpolation, "SpinBox_CE_CityListYear", 1900, 9999);
    laterYear = box<QSpinBox>(interpolation, "SpinBox_CE_InterpolateYear", 1900, 9999);
    auto* years = new QHBoxLayout;
    years->addWidget(new QLabel(QStringLiteral("City list year:"), interpolation));
    years->addWidget(listYear);
    years->addWidget(new QLabel(QStringLiteral("Later year:"), interpolation));
    years->addWidget(laterYear);
    iform->addRow(years);
    sourceLabel = new QLabel(QString::fromLatin1(kSourcePrompt), interpolation);
    sourceLabel->setObjectName(QStringLiteral("Label_CE_InterpolationSource"));
    sourceLabel->setWordWrap(true);
    iform->addRow(sourceLabel);
    auto* ibuttons = new QHBoxLayout;
    ibuttons->addWidget(button(interpolation, "Button_CE_InterpolationSourceFinder", QStringLiteral("Find")));
    ibuttons->addWidget(button(interpolation, "Button_CityEditor_CancelInterpolater", QStringLiteral("Clear")));
    iform->addRow(ibuttons);
    for (QSpinBox* year : {listYear, laterYear})
        connect(year, &QSpinBox::editingFinished, this, [this] { interpolateAll(); });
    right->addWidget(interpolation);

    auto* adjusters = new QGroupBox(QStringLiteral("Automatically Adjust:"), this);
    auto* agrid = new QGridLayout(adjusters);
    adjustTurns = new QCheckBox(QStringLiteral("Turn Events File:"), adjusters);
    adjustTurns->setObjectName(QStringLiteral("checkBox_CE_AutoAdjustTurnEvents"));
    linkedTurnsLabel = new QLabel(QStringLiteral("None Selected"), adjusters);
    linkedTurnsLabel->setObjectName(QStringLiteral("label_AutoAdjustTurnEvent"));
    linkedTurnsLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    agrid->addWidget(adjustTurns, 0, 0);
    agrid->addWidget(linkedTurnsLabel, 0, 1);
    agrid->addWidget(button(adjusters, "button_CE_AA_SelectTurnEvents", QStringLiteral("...")), 0, 2);
    adjustAI = new QCheckBox(QStringLiteral("AI Files"), adjusters);
    adjustAI->setObjectName(QStringLiteral("checkBox_CE_AutoAdjustAIFiles"));
    linkedAIList = new QListWidget(adjusters);
    linkedAIList->setObjectName(QStringLiteral("list_CE_AA_AIFiles"));
    adjustCities = new QCheckBox(QStringLiteral("Other City Files"), adjusters);
    adjustCities->setObjectName(QStringLiteral("checkBox_CE_AutoAdjustCityFiles"));
    linkedCityList = new QListWidget(adjusters);
    linkedCityList->setObjectName(QStringLiteral("list_CE_AA_CityList"));
    for (QListWidget* l : {linkedAIList, linkedCityList}) l->setMaximumHeight(60);
    agrid->addWidget(adjustAI, 1, 0);
    agrid->addWidget(linkedAIList, 1, 1, 2, 1);
    agrid->addWidget(button(adjusters, "button_CE_AA_AddAIFile", QStringLiteral("Add AI File")), 1, 2);
    agrid->addWidget(button(adjusters, "button_CE_AA_RemoveAIFile", QStringLiteral("Remove Selected AI File")), 2, 2);
    agrid->addWidget(adjustCities, 3, 0);
    agrid->addWidget(linkedCityList, 3, 1, 2, 1);
    agrid->addWidget(button(adjusters, "button_CE_AA_AddCity", QStringLiteral("Add City File")), 3, 2);
    agrid->addWidget(button(adjusters, "button_CE_AA_RemoveCity", QStringLiteral("Remove City File")), 4, 2);
    agrid->setColumnStretch(1, 1);
    right->addWidget(adjusters);
    right->addStretch();
    layout->addLayout(right, 1);

    QMetaObject::connectSlotsByName(this);
    on_Button_CE_NewCityList_clicked();
}

void CityEditor::on_Button_CE_NewCityList_clicked() {
    cityList.clear();
    interpolationSource.clear();
    currentFileName.clear();
    fileLabel->setText(QStringLiteral("New city list"));
    fileLabel->setToolTip(QString());
    sourceLabel->setText(QString::fromLatin1(kSourcePrompt));
    listYear->setValue(2020);
    laterYear->setValue(2020);
    refreshCityTable();
    on_Button_CE_MakeNewCity_clicked();
}

bool CityEditor::openCityScript(const QString& fileName) {
    CityList read;
    QString error;
    if (!readCityScript(fileName, read, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error City Script"), error);
        return false;
    }
    cityList = read;
    showFileName(fileName);
    interpolateAll();
    refreshCityTable();
    if (!cityList.isEmpty()) showCity(0);
    return true;
}

bool CityEditor::saveCityScript(const QString& fileName) {
    QString error;
    if (!writeCityScript(fileName, cityList, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    showFileName(fileName);
    // The linked files follow only a list that was written, so they never get ahead of it.
    QStringList written;
    const QStringList failed = writeLinkedFiles(written);
    if (!failed.isEmpty())
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("The city list was saved, but these linked files were not:\n") +
                                        failed.join(QLatin1Char('\n')));
    Dialogs::current().information(
        this, QStringLiteral("Save Complete"),
        written.isEmpty() ? QStringLiteral("Your Settings Have Been Saved!")
                          : QStringLiteral("Your Settings Have Been Saved!\nAlso adjusted:\n") + written.join(QLatin1Char('\n')));
    return true;
}

void CityEditor::showFileName(const QString& fileName) {
    currentFileName = fileName;
    fileLabel->setText(QFileInfo(fileName).fileName());
    fileLabel->setToolTip(fileName);
}

void CityEditor::on_Button_CE_LoadCityList_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) openCityScript(file);
}

void CityEditor::on_Button_CE_SaveCityList_clicked() {
    QString file = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (file.isEmpty()) return;
    if (!file.endsWith(QLatin1String(".xml"))) file += QLatin1String(".xml");
    saveCityScript(file);
}

void CityEditor::refreshCityTable() {
    table->setSortingEnabled(false);
    table->setRowCount(cityList.size());
    int row = 0;
    for (const CityEntry& c : cityList) {
        auto* id = new QTableWidgetItem;
        id->setData(Qt::DisplayRole, c.id);
        table->setItem(row, 0, id);
        table->setItem(row, 1, new QTableWidgetItem(c.name));
        table->setItem(row, 2, new QTableWidgetItem(c.nation));
        auto* pop = new QTableWidgetItem;
        pop->setData(Qt::DisplayRole, c.population);
        table->setItem(row, 3, pop);
        table->setItem(row, 4, new QTableWidgetItem(QString::number(c.region)));
        ++row;
    }
    table->resizeColumnsToContents();
}

void CityEditor::showCity(int row) {
    QTableWidgetItem* item = table->item(row, 0);
    if (!item) return;
    const auto it = cityList.constFind(item->data(Qt::DisplayRole).toInt());
    if (it == cityList.constEnd()) return;
    table->selectRow(row);
    loadForm(it.value());
}

void CityEditor::loadForm(const CityEntry& c) {
    setInt(cityId, c.id);
    name->setText(c.name);
    nation->setText(c.nation);
    population->setText(QString::number(c.population));
    setReal(popGrowth, c.popGrowth);
    perCapita->setText(QString::number(c.perCapita));
    setReal(ecoGrowth, c.ecoGrowth);
    wage->setText(QString::number(c.wage));
    setReal(resources, c.resources);
    setReal(gasTax, c.gasTax);
    setInt(infrastructure, c.infrastructure);
    setInt(skill, c.skill);
    setInt(manuBase, c.manuBase);
    setReal(manuGrowth, c.manuGrowth);
    setInt(government, c.government);
    setReal(taxRate, c.taxRate);
    setReal(buyRate, c.buyRate);
    flag->setText(c.flagFile);
    picture->setText(c.picture);
    setReal(longitude, c.longitude);
    setReal(latitude, c.latitude);
    setInt(region, c.region);
}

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
    c.region = region->value();
    return c;
}

void CityEditor::on_Button_CE_MakeNewCity_clicked() {
    CityEntry c;
    c.id = cityList.isEmpty() ? 1 : cityList.lastKey() + 1;
    c.region = 1;
    loadForm(c);
    table->clearSelection();
}

void CityEditor::on_Button_CE_NewCloneCity_clicked() {
    setInt(cityId, cityList.isEmpty() ? 1 : cityList.lastKey() + 1);
    table->clearSelection();
}

void CityEditor::on_Button_CE_SaveCityChange_clicked() {
    const CityEntry c = readForm();
    const QString problem = cityProblem(c);
    if (!problem.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Error"), problem);
        return;
    }
    if (!cityList.contains(c.id))
        for (const CityEntry& other : cityList)
            if (other.name == c.name) {
                Dialogs::current().critical(this, QStringLiteral("Error"),
                                            QStringLiteral("City Name must be unique!This City is currently being used!"));
                return;
            }
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    const int shown = selected.isEmpty() ? -1 : table->item(selected.first()->row(), 0)->data(Qt::DisplayRole).toInt();
    if (c.id != shown && cityList.contains(c.id) &&
        !Dialogs::current().ask(this, QStringLiteral("Overwrite Existing City"),
                                QStringLiteral("City %1 (%2) already has this id. Overwrite it?")
                                    .arg(c.id)
                                    .arg(cityList.value(c.id).name))) {
        if (!Dialogs::current().ask(this, QStringLiteral("Insert City"),
                                    QStringLiteral("Insert %1 as city %2 instead, moving %3 and every later city up "
                                                   "one id?")
                                        .arg(c.name)
                                        .arg(c.id)
                                        .arg(cityList.value(c.id).name)))
            return;
        adjustLinkedForInsert(c.id, c);
        cityList = cityListWithInsert(cityList, c.id, c);
    }
    cityList.insert(c.id, c);
    refreshCityTable();
    const QList<QTableWidgetItem*> found = table->findItems(c.name, Qt::MatchExactly);
    for (QTableWidgetItem* i : found)
        if (table->item(i->row(), 0)->data(Qt::DisplayRole).toInt() == c.id) table->selectRow(i->row());
}

void CityEditor::on_Button_CE_RemoveSelectedCity_clicked() {
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    if (selected.isEmpty()) return;
    const int id = table->item(selected.first()->row(), 0)->data(Qt::DisplayRole).toInt();
    // Rivals of linked AI files whose head office is this city would point at whichever
    // city takes its id.
    QStringList offices;
    for (auto it = linkedAIFiles.constBegin(); it != linkedAIFiles.constEnd(); ++it)
        for (const QString& rival : headOfficesIn(it.value(), id))
            offices << QStringLiteral("%1 (%2)").arg(rival, QFileInfo(it.key()).fileName());
    QString text;
    if (id != cityList.lastKey())
        text = QStringLiteral("Removing %1 moves every later city down one id. Rival head offices and turn events "
                              "that name those cities must be changed to match, unless their files are linked "
                              "below.")
                   .arg(cityList.value(id).name);
    if (!offices.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                QStringLiteral("These rivals have their head office in %1 and need another one:\n%2")
                    .arg(cityList.value(id).name, offices.join(QLatin1Char('\n')));
    if (!text.isEmpty() &&
        !Dialogs::current().ask(this, QStringLiteral("Remove City"), text + QStringLiteral("\n\nRemove it?")))
        return;
    cityList = cityListWithRemove(cityList, id);
    adjustLinkedForRemove(id);
    refreshCityTable();
    on_Button_CE_MakeNewCity_clicked();
}

void CityEditor::adjustLinkedForInsert(int id, const CityEntry& city) {
    if (adjustTurns->isChecked()) shiftTurnCitiesForInsert(linkedTurns, id);
    if (adjustAI->isChecked())
        for (AICompanyList& companies : linkedAIFiles) shiftHeadOfficesForInsert(companies, id);
    if (adjustCities->isChecked())
        for (CityList& cities : linkedCityFiles) cities = cityListWithInsert(cities, id, city);
}

void CityEditor::adjustLinkedForRemove(int id) {
    if (adjustTurns->isChecked()) shiftTurnCitiesForRemove(linkedTurns, id);
    if (adjustAI->isChecked())
        for (AICompanyList& companies : linkedAIFiles) shiftHeadOfficesForRemove(companies, id);
    if (adjustCities->isChecked())
        for (CityList& cities : linkedCityFiles) cities = cityListWithRemove(cities, id);
}

QStringList CityEditor::writeLinkedFiles(QStringList& written) {
    QStringList failed;
    auto done = [&](bool ok, const QString& file, const QString& error) {
        (ok ? written : failed) << (ok ? file : file + QStringLiteral(": ") + error);
    };
    QString error;
    // Every linked month is written, whatever its year.
    if (adjustTurns->isChecked() && !linkedTurnEventsFile.isEmpty())
        done(writeTurnEvents(linkedTurnEventsFile, linkedTurns, &error), linkedTurnEventsFile, error);
    if (adjustAI->isChecked())
        for (auto it = linkedAIFiles.constBegin(); it != linkedAIFiles.constEnd(); ++it)
            done(writeAIScript(it.key(), it.value(), &error), it.key(), error);
    if (adjustCities->isChecked())
        for (auto it = linkedCityFiles.constBegin(); it != linkedCityFiles.constEnd(); ++it)
            done(writeCityScript(it.key(), it.value(), &error), it.key(), error);
    return failed;
}

bool CityEditor::linkTurnEventsFile(const QString& fileName) {
    TurnMap read;
    QString error;
    if (!readTurnEvents(fileName, read, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"), error);
        return false;
    }
    linkedTurns = read;
    linkedTurnEventsFile = fileName;
    linkedTurnsLabel->setText(fileName);
    linkedTurnsLabel->setToolTip(fileName);
    return true;
}

void CityEditor::unlinkTurnEventsFile() {
    linkedTurns.clear();
    linkedTurnEventsFile.clear();
    linkedTurnsLabel->setText(QStringLiteral("None Selected"));
    linkedTurnsLabel->setToolTip(QString());
}

bool CityEditor::linkAIFile(const QString& fileName) {
    AICompanyList read;
    QString error;
    if (!readAIScript(fileName, read, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"), error);
        return false;
    }
    linkedAIFiles.insert(fileName, read);
    refreshLinkedLists();
    return true;
}

bool CityEditor::linkCityFile(const QString& fileName) {
    CityList read;
    QString error;
    if (!readCityScript(fileName, read, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"), error);
        return false;
    }
    linkedCityFiles.insert(fileName, read);
    refreshLinkedLists();
    return true;
}

void CityEditor::refreshLinkedLists() {
    linkedAIList->clear();
    linkedAIList->addItems(linkedAIFiles.keys());
    linkedCityList->clear();
    linkedCityList->addItems(linkedCityFiles.keys());
}

void CityEditor::on_button_CE_AA_SelectTurnEvents_clicked() {
    const QString file =
        Dialogs::current().openFile(this, QStringLiteral("Open Turn Events File"), QStringLiteral("XML Files (*.xml)"));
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
    if (QListWidgetItem* item = linkedAIList->currentItem()) linkedAIFiles.remove(item->text());
    refreshLinkedLists();
}

void CityEditor::on_button_CE_AA_RemoveCity_clicked() {
    if (QListWidgetItem* item = linkedCityList->currentItem()) linkedCityFiles.remove(item->text());
    refreshLinkedLists();
}

bool CityEditor::openInterpolationSource(const QString& fileName) {
    CityList read;
    QString error;
    if (!readCityScript(fileName, read, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error City Script"), error);
        return false;
    }
    interpolationSource = read;
    sourceLabel->setText(fileName);
    const int refused = interpolateAll();
    refreshCityTable();
    if (refused > 0)
        Dialogs::current().information(
            this, QStringLiteral("Interpolation"),
            QStringLiteral("The growth of %1 cities was left as it was: the years are equal or a population, per "
                           "capita or manufacturing value is not above 0.")
                .arg(refused));
    return true;
}

int CityEditor::interpolateAll() {
    if (interpolationSource.isEmpty()) return 0;
    const int years = laterYear->value() - listYear->value();
    int refused = 0;
    for (auto it = cityList.begin(); it != cityList.end(); ++it) {
        const auto later = interpolationSource.constFind(it.key());
        if (later == interpolationSource.constEnd()) continue;
        if (!interpolateCity(it.value(), later.value(), years)) ++refused;
    }
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    if (!selected.isEmpty()) showCity(selected.first()->row());
    return refused;
}

void CityEditor::on_Button_CE_InterpolationSourceFinder_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) openInterpolationSource(file);
}

void CityEditor::on_Button_CityEditor_CancelInterpolater_clicked() {
    interpolationSource.clear();
    sourceLabel->setText(QString::fromLatin1(kSourcePrompt));
}
