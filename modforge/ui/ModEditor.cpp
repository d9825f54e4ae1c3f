#include "ui/ModEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/MapProject.h"
#include "ui/Dialogs.h"
#include "ui/ListPageKit.h"

namespace {

const QString kNoFile = QStringLiteral("No File Selected");
const QString kNoFolder = QStringLiteral("No Folder Selected");

// One override row of the form: its switch, label and picker, and how the picker asks.
struct OverrideRow {
    int row;
    const char *check, *caption, *label, *button, *dialogCaption, *filter;
};
// In the form's order.
const OverrideRow kRows[] = {
    {kModNameList, "checkbox_NameList", "Name List", "label_SelectedNames", "button_SelectNameList",
     "Open Name List Text File", "Text File (*.txt)"},
    {kModNewspaper, "checkbox_Newspapers", "Newspaper Articles", "label_SelectedNewsPaper", "button_SelectNewspaper",
     "Open Newpaper Articles File", "XML File (*.xml)"},
    {kModReviews, "checkbox_Reviews", "Reviews", "label_SelectedReviews", "button_SelectReviews", "Open Reviews File",
     "XML File (*.xml)"},
    {kModComponents, "checkbox_Components", "Components", "label_SelectedComponents", "button_SelectComponents",
     "Open Components File", "XML File (*.xml)"},
    {kModComponentImages, "checkBox_Artwork_ComponentImages", "Component Images:", "label_SelectedComponentImages",
     "button_SelectComponentImages", "Open Component Images Zip", "Zip File (*.zip)"},
    {kModVehicleArtwork, "checkBox_Artwork_Vehicles", "Vehicle Artwork:", "label_SelectedVehicleArtwork",
     "button_SelectVehicleArtwork", "Open Vehicle Artwork Zip", "Zip File (*.zip)"},
    {kModComponentsPop, "checkbox_ComponentPopularity", "Component Popularity", "label_SelectedComponentPop",
     "button_SelectComponentPop", "Open Components Popularity File", "XML File (*.xml)"},
    {kModMiscArtwork, "checkBox_Artwork_Misc", "Miscellaneous Artwork", "Label_SelectedMiscArtwork",
     "button_SelectMiscArtwork", "Open Miscellaneous Artwork Zip", "Zip File (*.zip)"},
    {kModRacingSeries, "checkBox_RacingSeries", "Racing Series", "label_selectedRacingSeries",
     "button_SelectRacingSeries", "Open Racing Series File", "XML File (*.xml)"},
    {kModContractInfo, "checkBox_ContractInfo", "Contract Info", "label_selectedContractInfo",
     "button_SelectContractInfo", "Open Contract Info File", "XML File (*.xml)"},
    {kModMusic, "checkBox_Music", "Music", "label_selectedMusicFile", "button_MusicFileSelector", "Select Music File",
     "xml File (*.xml)"},
    {kModPlayerLogos, "checkBox_playerLogo", "Player Logos:", "label_selectedPlayerLogos",
     "button_PlayerLogoFileSelector", "Select Player Logo File", "xml File (*.xml)"},
    {kModPremades, "checkBox_premades", "Premade List", "label_selectedPremadeFile", "button_PremadeFileSelector",
     "Select Premade List File", "xml File (*.xml)"},
};

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(50);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QToolButton* picker(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("..."));
    return b;
}

QHBoxLayout* pathField(QLabel* l, QToolButton* b) {
    auto* h = new QHBoxLayout;
    h->addWidget(l, 1);
    h->addWidget(b);
    return h;
}

QTableWidget* table(QWidget* parent, const char* name, const QStringList& columns) {
    auto* t = new QTableWidget(0, columns.size(), parent);
    t->setObjectName(QLatin1String(name));
    t->setHorizontalHeaderLabels(columns);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QTableWidgetItem* numberCell(int n) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, n);
    return item;
}

}  // namespace

ModEditor::ModEditor(const EditorPages& pages_, QWidget* parent) : QWidget(parent), pages(pages_) {
    setObjectName(QStringLiteral("ModEditor"));
    resize(1280, 720);
    buildForm();
    listMapFolders(gameMapsFolder());
    for (const char* name : {"checkBox_Artwork_ComponentImages", "checkBox_Artwork_Vehicles",
                             "label_SelectedComponentImages", "label_SelectedVehicleArtwork",
                             "button_SelectComponentImages", "button_SelectVehicleArtwork", "label_MusicFolderHead",
                             "label_selectedMusicFolder", "button_MusicFolderSelector"})
        w<QWidget>(name)->hide();
    QMetaObject::connectSlotsByName(this);
}

QString ModEditor::gameMapsFolder() {
    // The tool sits in the game's folder or one level below it.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString here = program.filePath(QStringLiteral("media/Maps"));
    return QFileInfo(here).isDir() ? here : QDir::cleanPath(program.filePath(QStringLiteral("../media/Maps")));
}

void ModEditor::listMapFolders(const QString& mapsFolder) {
    auto* combo = w<QComboBox>("combo_AddNewMap");
    combo->clear();
    combo->addItems(QDir(mapsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void ModEditor::buildForm() {
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->addWidget(button(this, "button_NewMod", "New Mod"));
    top->addWidget(button(this, "button_OpenMod", "Open Mod"));
    top->addWidget(button(this, "button_SaveMod", "Save Mod"));
    top->addWidget(button(this, "button_ExportMod", "Export Mod"));
    grid->addLayout(top, 0, 0, 1, 2);

    auto* nav = new QVBoxLayout;
    nav->setObjectName(QStringLiteral("verticalLayout_2"));
    const std::pair<const char*, const char*> navigation[] = {
        {"button_ReturnToMain", "Return To Main Window"}, {"Button_NounListEditor", "Name List Editor"},
        {"Button_NewsPaperEditor", "Newspaper Editor"},   {"button_ReviewsEditor", "Reviews Editor"},
        {"button_ComponentsEditor", "Components Editor"}, {"button_AIEditor", "AI Editor"},
        {"button_CitiesEditor", "Cities Editor"},         {"button_turnEventsEditor", "Turn Events Editor"}};
    QWidget* const targets[] = {pages.mainMenu,         pages.nameListTool, pages.newsArticles, pages.reviews,
                                pages.componentsEditor, pages.aiEditor,     pages.cityEditor,   pages.turnEventEditor};
    for (int i = 0; i < 8; ++i) {
        QPushButton* b = button(this, navigation[i].first, navigation[i].second);
        nav->addWidget(b);
        if (QWidget* page = targets[i]) connect(b, &QPushButton::clicked, page, &QWidget::raise);
    }
    nav->addStretch();
    grid->addLayout(nav, 0, 2, 3, 1);

    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("lineEdit_ModName"));
    form->addRow(label(this, "label", QStringLiteral("Mod Name:")), name);
    auto* author = new QLineEdit(this);
    author->setObjectName(QStringLiteral("lineEdit_Author"));
    form->addRow(label(this, "label_2", QStringLiteral("Author:")), author);
    auto* comments = new QTextEdit(this);
    comments->setObjectName(QStringLiteral("textBox_Comments"));
    comments->setMaximumHeight(50);
    comments->setAcceptRichText(false);
    form->addRow(label(this, "label_3", QStringLiteral("Comments:")), comments);

    for (const OverrideRow& r : kRows) {
        auto* check = new QCheckBox(QString::fromLatin1(r.caption), this);
        check->setObjectName(QLatin1String(r.check));
        QLabel* l = label(this, r.label, kNoFile);
        QToolButton* b = picker(this, r.button);
        switches[r.row] = check;
        pathLabels[r.row] = l;
        form->addRow(check, pathField(l, b));
        const int row = r.row;
        const QString caption = QString::fromLatin1(r.dialogCaption), filter = QString::fromLatin1(r.filter);
        connect(b, &QToolButton::clicked, this, [this, row, caption, filter] {
            const QString chosen = Dialogs::current().openFile(this, caption, filter);
            if (chosen.isEmpty()) return;
            files.files[row].path = chosen;
            pathLabels[row]->setText(chosen);
            pathLabels[row]->setToolTip(chosen);
        });
        // The music and premade folders follow their lists.
        auto folderRow = [&](const char* head, const char* headText, const char* labelName, const char* buttonName,
                             const char* dialogCaption, QString ModProject::*member) {
            QLabel* h = label(this, head, QString::fromLatin1(headText));
            QLabel* fl = label(this, labelName, kNoFolder);
            QToolButton* fb = picker(this, buttonName);
            form->addRow(h, pathField(fl, fb));
            const QString dc = QString::fromLatin1(dialogCaption);
            connect(fb, &QToolButton::clicked, this, [this, fl, dc, member] {
                const QString chosen = Dialogs::current().folder(this, dc);
                if (chosen.isEmpty()) return;
                files.*member = chosen;
                fl->setText(chosen);
            });
        };
        if (r.row == kModMusic)
            folderRow("label_MusicFolderHead", "Music Folder:", "label_selectedMusicFolder",
                      "button_MusicFolderSelector", "Select Folder With Music", &ModProject::musicFolderPath);
        if (r.row == kModPlayerLogos)
            folderRow("label_19", "Premade .Car Folder:", "label_selectedPremadesFolder", "button_PremadeFolderSelector",
                      "Select Premade .Car Folder", &ModProject::premadesFolderPath);
    }
    grid->addLayout(form, 2, 0);
    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_3"));
    right->addWidget(buildTabs());
    grid->addLayout(right, 2, 1);
}

QWidget* ModEditor::buildTabs() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    auto page = [&](const char* name, const char* title) {
        auto* p = new QWidget(tabs);
        p->setObjectName(QLatin1String(name));
        tabs->addTab(p, QString::fromLatin1(title));
        auto* f = new QFormLayout(p);
        f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        return std::make_pair(p, f);
    };
    auto combo = [](QWidget* parent, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    auto filePicker = [&](QWidget* parent, const char* labelName, const char* buttonName, const char* caption,
                          QString* fileName, QString* filePath) {
        QLabel* l = label(parent, labelName, kNoFile);
        QToolButton* b = picker(parent, buttonName);
        const QString c = QString::fromLatin1(caption);
        connect(b, &QToolButton::clicked, this, [this, l, c, fileName, filePath] {
            const QString chosen = Dialogs::current().openFile(this, c, QStringLiteral("XML File (*.xml)"));
            if (chosen.isEmpty()) return;
            *filePath = chosen;
            *fileName = QFileInfo(chosen).fileName();
            l->setText(*fileName);
        });
        return pathField(l, b);
    };

    {
        auto [p, f] = page("tab_3", "Maps");
        f->addRow(listpage::heading(p, "label_5", "Maps This Mod Works On.", 13, true));
        auto* list = new QListWidget(p);
        list->setObjectName(QStringLiteral("list_MapsToMod"));
        f->addRow(list);
        QComboBox* add = combo(p, "combo_AddNewMap");
        add->setEditable(true);
        f->addRow(label(p, "label_4", QStringLiteral("Mod Map::")), add);
        f->addRow(button(p, "button_AddMap", "Add"));
        f->addRow(button(p, "button_RemoveMap", "Remove"));
    }
    {
        auto [p, f] = page("tab_4", "AI");
        f->addRow(listpage::heading(p, "label_6", "AI Files And Maps They Are To Be Used On.", 12, true));
        f->addRow(table(p, "table_AIModMaps", {QStringLiteral("Number of AI"), QStringLiteral("AI File"),
                                               QStringLiteral("Map")}));
        QHBoxLayout* pick = filePicker(p, "label_AIModFileName", "button_SelectAIFile", "Open AI File",
                                       &selectedAIFileName, &selectedAIFilePath);
        f->addRow(label(p, "label_7", QStringLiteral("AI FIles:")), pick);
        auto* number = new QSpinBox(p);
        number->setObjectName(QStringLiteral("spinBox_numberOfAI"));
        number->setRange(-1, 99999);
        number->setValue(-1);
        auto* numberRow = new QHBoxLayout;
        numberRow->addWidget(number);
        numberRow->addWidget(label(p, "label_16", QStringLiteral("-1 for All.")));
        f->addRow(label(p, "label_13", QStringLiteral("Number of AI:")), numberRow);
        auto* description = new QLineEdit(p);
        description->setObjectName(QStringLiteral("lineedit_AIModDescription"));
        f->addRow(label(p, "label_17", QStringLiteral("AI Description:")), description);
        f->addRow(label(p, "label_8", QStringLiteral("Map:")), combo(p, "combo_SelectAIMap"));
        f->addRow(button(p, "button_AddAiMap", "Add"));
        f->addRow(button(p, "button_RemoveAIMap", "Remove"));
    }
    {
        auto [p, f] = page("tab_5", "Cities");
        f->addRow(listpage::heading(p, "label_9", "Cities Files And Maps They Are To Be Used On.", 12, true));
        f->addRow(table(p, "table_CitiesModMap", {QStringLiteral("Year"), QStringLiteral("City File"),
                                                  QStringLiteral("Map")}));
        f->addRow(label(p, "label_10", QStringLiteral("City File:")),
                  filePicker(p, "label_SelectedCityFile", "button_SelectCityFile", "Open City File",
                             &selectedCityFileName, &selectedCityFilePath));
        auto* year = new QSpinBox(p);
        year->setObjectName(QStringLiteral("spinBox_CityMapYear"));
        year->setRange(1800, 9999);
        year->setValue(1900);
        f->addRow(label(p, "label_18", QStringLiteral("Year:")), year);
        f->addRow(label(p, "label_11", QStringLiteral("Map Files:")), combo(p, "comboBox_CityFileMap"));
        f->addRow(button(p, "button_addCityFileMap", "Add"));
        f->addRow(button(p, "button_RemoveCityFileMap", "Remove"));
    }
    {
        auto [p, f] = page("tab_6", "Turn Events");
        f->addRow(listpage::heading(p, "label_12", "Turn Events Files  And Maps They Are To Be Used On.", 12, true));
        f->addRow(table(p, "table_TurnEventsMap", {QStringLiteral("Turn Event Files"), QStringLiteral("Map")}));
        f->addRow(label(p, "label_14", QStringLiteral("Turn Events File:")),
                  filePicker(p, "label_TurnEventsModFile", "button_SelectTurnEventsFile", "Open Turn Events File",
                             &selectedTurnEventsFileName, &selectedTurnEventsFilePath));
        f->addRow(label(p, "label_15", QStringLiteral("Map:")), combo(p, "combo_TurnEventModMap"));
        f->addRow(button(p, "button_AddTurnEventsMap", "Add"));
        f->addRow(button(p, "button_RemoveTurnEventsMap", "Remove"));
    }
    tabs->setCurrentIndex(0);
    return tabs;
}

ModProject ModEditor::project() const {
    ModProject p = files;
    p.modName = w<QLineEdit>("lineEdit_ModName")->text();
    p.author = w<QLineEdit>("lineEdit_Author")->text();
    p.comments = w<QTextEdit>("textBox_Comments")->toPlainText();
    for (int row = 0; row < kModFileRows; ++row) p.files[row].on = switches[row]->isChecked();
    return p;
}

void ModEditor::setProject(const ModProject& p) {
    files = p;
    w<QLineEdit>("lineEdit_ModName")->setText(p.modName);
    w<QLineEdit>("lineEdit_Author")->setText(p.author);
    w<QTextEdit>("textBox_Comments")->setPlainText(p.comments);
    for (int row = 0; row < kModFileRows; ++row) {
        switches[row]->setChecked(p.files[row].on);
        pathLabels[row]->setText(p.files[row].path.isEmpty() ? (p.files[row].on ? QString() : kNoFile)
                                                             : p.files[row].path);
        pathLabels[row]->setToolTip(p.files[row].path);
    }
    w<QLabel>("label_selectedMusicFolder")->setText(p.musicFolderPath.isEmpty() ? kNoFolder : p.musicFolderPath);
    w<QLabel>("label_selectedPremadesFolder")
        ->setText(p.premadesFolderPath.isEmpty() ? kNoFolder : p.premadesFolderPath);
    selectedAIFileName.clear();
    selectedAIFilePath.clear();
    selectedCityFileName.clear();
    selectedCityFilePath.clear();
    selectedTurnEventsFileName.clear();
    selectedTurnEventsFilePath.clear();
    selectedAIKey.clear();
    selectedCityKey.clear();
    selectedTurnEventsMap.clear();
    for (const char* name : {"label_AIModFileName", "label_SelectedCityFile", "label_TurnEventsModFile"})
        w<QLabel>(name)->setText(kNoFile);
    w<QLineEdit>("lineedit_AIModDescription")->clear();
    w<QSpinBox>("spinBox_CityMapYear")->setValue(1900);
    w<QSpinBox>("spinBox_numberOfAI")->setValue(-1);
    fillMapWidgets();
    fillAIModTable();
    fillCityModTable();
    fillTurnEventsModTable();
}

bool ModEditor::validateMod() {
    const QString problem = ::validateMod(project());
    if (problem.isEmpty()) return true;
    Dialogs::current().critical(this, QStringLiteral("Error!"), problem);
    return false;
}

bool ModEditor::writeModFile(const QString& fileName) {
    validateMod();  // a warning only: an unfinished project may still be kept
    QString error;
    if (saveWholeFile(fileName, ::writeModFile(project()), &error)) return true;
    Dialogs::current().critical(this, QStringLiteral("Error"),
                                QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
    return false;
}

bool ModEditor::readModFile(const QString& fileName) {
    ModProject p;
    FileProblem problem;
    if (!::readModFile(fileName, p, problem)) {
        Dialogs::current().critical(this, problem.title, problem.text);
        return false;
    }
    setProject(p);
    return true;
}

bool ModEditor::exportMod(const QString& folder) {
    const ModProject p = project();
    const QString problem = ::validateMod(p);
    if (!problem.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), problem);
        return false;
    }
    const QStringList failures = ::exportMod(p, folder);
    if (!failures.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Export Failed"),
                                    QStringLiteral("The mod was not exported whole:\n") + failures.join('\n'));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Export Complete"),
                                   QStringLiteral("The Mod has been successfully exported!"));
    return true;
}

void ModEditor::on_button_NewMod_clicked() {
    setProject(ModProject());
    for (const char* name : {"combo_SelectAIMap", "comboBox_CityFileMap", "combo_TurnEventModMap"})
        w<QComboBox>(name)->clear();
}

void ModEditor::on_button_OpenMod_clicked() {
    const QString name =
        Dialogs::current().openFile(this, QStringLiteral("Open Mod File"), QStringLiteral("XML Files (*.xml)"));
    if (!name.isEmpty()) readModFile(name);
}

void ModEditor::on_button_SaveMod_clicked() {
    QString name = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (name.isEmpty()) return;
    if (!name.endsWith(QLatin1String(".xml"))) name += QStringLiteral(".xml");
    writeModFile(name);
}

void ModEditor::on_button_ExportMod_clicked() {
    if (!validateMod()) return;
    const QString folder = Dialogs::current().folder(this, QStringLiteral("Select Folder To Export To"));
    if (!folder.isEmpty()) exportMod(folder);
}

void ModEditor::fillMapWidgets() {
    auto* list = w<QListWidget>("list_MapsToMod");
    list->clear();
    list->addItems(files.supportedMaps);
    for (const char* name : {"comboBox_CityFileMap", "combo_SelectAIMap", "combo_TurnEventModMap"}) {
        auto* c = w<QComboBox>(name);
        c->clear();
        c->addItems(files.supportedMaps);
    }
}

void ModEditor::on_button_AddMap_clicked() {
    const QString map = w<QComboBox>("combo_AddNewMap")->currentText();
    if (files.supportedMaps.contains(map)) return;
    files.supportedMaps << map;
    fillMapWidgets();
}

void ModEditor::on_button_RemoveMap_clicked() {
    const QString map = w<QComboBox>("combo_AddNewMap")->currentText();
    if (!files.supportedMaps.contains(map)) return;
    files.supportedMaps.removeAll(map);
    fillMapWidgets();
}

void ModEditor::on_list_MapsToMod_currentRowChanged(int row) {
    if (QListWidgetItem* item = w<QListWidget>("list_MapsToMod")->item(row))
        w<QComboBox>("combo_AddNewMap")->setEditText(item->text());
}

void ModEditor::fillAIModTable() {
    auto* t = w<QTableWidget>("table_AIModMaps");
    t->clearContents();
    t->setRowCount(files.aiModFiles.size());
    int row = 0;
    for (const AIModFileEntry& e : files.aiModFiles) {
        t->setItem(row, 0, numberCell(e.aiNumber));
        t->setItem(row, 1, new QTableWidgetItem(e.fileName));
        t->setItem(row, 2, new QTableWidgetItem(e.map));
        ++row;
    }
}

void ModEditor::fillCityModTable() {
    auto* t = w<QTableWidget>("table_CitiesModMap");
    t->clearContents();
    t->setRowCount(files.cityModFiles.size());
    int row = 0;
    for (const CityModFileEntry& e : files.cityModFiles) {
        t->setItem(row, 0, numberCell(e.year));
        t->setItem(row, 1, new QTableWidgetItem(e.fileName));
        t->setItem(row, 2, new QTableWidgetItem(e.map));
        ++row;
    }
}

void ModEditor::fillTurnEventsModTable() {
    auto* t = w<QTableWidget>("table_TurnEventsMap");
    t->clearContents();
    t->setRowCount(files.turnEventsModFiles.size());
    int row = 0;
    for (const TurnEventsModFileEntry& e : files.turnEventsModFiles) {
        t->setItem(row, 0, new QTableWidgetItem(e.fileName));
        t->setItem(row, 1, new QTableWidgetItem(e.map));
        ++row;
    }
}

void ModEditor::selectMap(const char* combo, const QString& map) {
    auto* c = w<QComboBox>(combo);
    c->setCurrentIndex(c->findText(map, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ModEditor::on_button_AddAiMap_clicked() {
    if (selectedAIFilePath.isEmpty()) return;
    AIModFileEntry e{selectedAIFileName, selectedAIFilePath, w<QComboBox>("combo_SelectAIMap")->currentText(),
                     w<QSpinBox>("spinBox_numberOfAI")->value(), w<QLineEdit>("lineedit_AIModDescription")->text()};
    files.aiModFiles.insert(aiModKey(e), e);
    fillAIModTable();
}

void ModEditor::on_button_RemoveAIMap_clicked() {
    if (files.aiModFiles.remove(selectedAIKey)) fillAIModTable();
}

namespace {
QString cellText(QTableWidget* t, int row, int column) {
    QTableWidgetItem* item = t->item(row, column);
    return item ? item->text() : QString();
}
}  // namespace

void ModEditor::on_table_AIModMaps_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("table_AIModMaps");
    w<QLabel>("label_AIModFileName")->setText(cellText(t, row, 1));
    selectedAIKey = cellText(t, row, 0) + QStringLiteral("@@") + cellText(t, row, 1) + QStringLiteral("@@") +
                    cellText(t, row, 2);
    const auto it = files.aiModFiles.constFind(selectedAIKey);
    if (it == files.aiModFiles.constEnd()) return;
    w<QLineEdit>("lineedit_AIModDescription")->setText(it->description);
    selectMap("combo_SelectAIMap", it->map);
    w<QSpinBox>("spinBox_numberOfAI")->setValue(it->aiNumber);
}

void ModEditor::on_button_addCityFileMap_clicked() {
    if (selectedCityFileName.isEmpty()) return;
    CityModFileEntry e{selectedCityFileName, selectedCityFilePath, w<QComboBox>("comboBox_CityFileMap")->currentText(),
                       w<QSpinBox>("spinBox_CityMapYear")->value()};
    files.cityModFiles.insert(cityModKey(e), e);
    fillCityModTable();
}

void ModEditor::on_button_RemoveCityFileMap_clicked() {
    if (files.cityModFiles.remove(selectedCityKey)) fillCityModTable();
}

void ModEditor::on_table_CitiesModMap_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("table_CitiesModMap");
    w<QLabel>("label_SelectedCityFile")->setText(cellText(t, row, 1));
    selectedCityKey = cellText(t, row, 0) + QStringLiteral("@@") + cellText(t, row, 1) + QStringLiteral("@@") +
                      cellText(t, row, 2);
    const auto it = files.cityModFiles.constFind(selectedCityKey);
    if (it == files.cityModFiles.constEnd()) return;
    selectMap("comboBox_CityFileMap", it->map);
    w<QSpinBox>("spinBox_CityMapYear")->setValue(it->year);
}

void ModEditor::on_button_AddTurnEventsMap_clicked() {
    if (selectedTurnEventsFileName.isEmpty()) return;
    TurnEventsModFileEntry e{selectedTurnEventsFileName, selectedTurnEventsFilePath,
                             w<QComboBox>("combo_TurnEventModMap")->currentText()};
    files.turnEventsModFiles.insert(e.map, e);
    fillTurnEventsModTable();
}

void ModEditor::on_button_RemoveTurnEventsMap_clicked() {
    if (files.turnEventsModFiles.remove(selectedTurnEventsMap)) fillTurnEventsModTable();
}

void ModEditor::on_table_TurnEventsMap_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("table_TurnEventsMap");
    w<QLabel>("label_TurnEventsModFile")->setText(cellText(t, row, 0));
    selectedTurnEventsMap = cellText(t, row, 1);
    const auto it = files.turnEventsModFiles.constFind(selectedTurnEventsMap);
    if (it != files.turnEventsModFiles.constEnd()) selectMap("combo_TurnEventModMap", it->map);
}

void ModEditor::on_checkbox_Components_stateChanged(int state) {
    for (const char* name : {"checkBox_Artwork_ComponentImages", "checkBox_Artwork_Vehicles",
                             "label_SelectedComponentImages", "label_SelectedVehicleArtwork",
                             "button_SelectComponentImages", "button_SelectVehicleArtwork"})
        w<QWidget>(name)->setVisible(state != 0);
}

void ModEditor::on_checkBox_Music_stateChanged(int state) {
    for (const char* name : {"label_MusicFolderHead", "label_selectedMusicFolder", "button_MusicFolderSelector"})
        w<QWidget>(name)->setVisible(state != 0);
}
