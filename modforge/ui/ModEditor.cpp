/*
 * Builds the form on which a mod is put together, and moves its contents between the widgets and a
 * ModProject. The member files holds the project: the file pickers and the map, AI, city and turn
 * event buttons change it at once, while the texts and switches stay in their widgets until
 * project() gathers them. setProject() goes the other way and refreshes the whole form after a mod
 * is opened or a new one begun. Saving and exporting both start from project() and hand the work
 * to the free functions of the model. Widgets are found by object name, for the automatic slot
 * connections as well as for lookups, so a name has to agree wherever it is used.
 */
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
#include <QSaveFile>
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

// The texts of the form are looked up under the editor's own context.
QString modText(const char* text) { return QCoreApplication::translate("ModEditor", text); }

// One override row of the form: its switch, label and picker, the form row it stands in,
// and how the picker asks.
struct OverrideRow {
    // The index of this override in ModProject::files, switches and pathLabels. It is separate
    // from formRow: an index picks the data, a form row only the place on screen.
    int row;
    // check, label and button become object names, and button also has to fit an on_..._clicked
    // slot. caption and dialogCaption are source texts for translation, and filter is passed on to
    // the file dialog.
    const char *check, *caption, *label, *button, *dialogCaption, *filter;
    // The entries leave 15 and 17 free, because buildForm() puts the two folder pickers there. An
    // entry given one of those numbers would collide with them.
    int formRow;
};
// In the form's order (row 11 of the form stays empty).
const OverrideRow kRows[] = {
    {kModNameList, "checkbox_NameList", "Name List", "label_SelectedNames", "button_SelectNameList",
     "Open Name List Text File", "Text File (*.txt)", 3},
    {kModNewspaper, "checkbox_Newspapers", "Newspaper Articles", "label_SelectedNewsPaper", "button_SelectNewspaper",
     "Open Newpaper Articles File", "XML File (*.xml)", 4},
    {kModReviews, "checkbox_Reviews", "Reviews", "label_SelectedReviews", "button_SelectReviews", "Open Reviews File",
     "XML File (*.xml)", 5},
    {kModComponents, "checkbox_Components", "Components", "label_SelectedComponents", "button_SelectComponents",
     "Open Components File", "XML File (*.xml)", 6},
    {kModComponentImages, "checkBox_Artwork_ComponentImages", "Component Images:", "label_SelectedComponentImages",
     "button_SelectComponentImages", "Open Component Images Zip", "Zip File (*.zip)", 7},
    {kModVehicleArtwork, "checkBox_Artwork_Vehicles", "Vehicle Artwork:", "label_SelectedVehicleArtwork",
     "button_SelectVehicleArtwork", "Open Vehicle Artwork Zip", "Zip File (*.zip)", 8},
    {kModComponentsPop, "checkbox_ComponentPopularity", "Component Popularity", "label_SelectedComponentPop",
     "button_SelectComponentPop", "Open Components Popularity File", "XML File (*.xml)", 9},
    {kModMiscArtwork, "checkBox_Artwork_Misc", "Miscellaneous Artwork", "Label_SelectedMiscArtwork",
     "button_SelectMiscArtwork", "Open Miscellaneous Artwork Zip", "Zip File (*.zip)", 10},
    {kModRacingSeries, "checkBox_RacingSeries", "Racing Series", "label_selectedRacingSeries",
     "button_SelectRacingSeries", "Open Racing Series File", "XML File (*.xml)", 12},
    {kModContractInfo, "checkBox_ContractInfo", "Contract Info", "label_selectedContractInfo",
     "button_SelectContractInfo", "Open Contract Info File", "XML File (*.xml)", 13},
    {kModMusic, "checkBox_Music", "Music", "label_selectedMusicFile", "button_MusicFileSelector", "Select Music File",
     "xml File (*.xml)", 14},
    {kModPlayerLogos, "checkBox_playerLogo", "Player Logos:", "label_selectedPlayerLogos",
     "button_PlayerLogoFileSelector", "Select Player Logo File", "xml File (*.xml)", 16},
    {kModPremades, "checkBox_premades", "Premade List", "label_selectedPremadeFile", "button_PremadeFileSelector",
     "Select Premade List File", "xml File (*.xml)", 18},
};

// Searches by the row index, not by the position in kRows, so the table may be ordered as the form
// needs. An index without an entry yields the first one, which keeps the returned reference valid.
const OverrideRow& overrideRow(int row) {
    for (const OverrideRow& r : kRows)
        if (r.row == row) return r;
    return kRows[0];
}

// The caption comes in untranslated and is translated here, whereas label() takes a text that is
// ready to show. The name is what connectSlotsByName() later matches against the slots.
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(modText(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(50);
    return b;
}

// Shows the text as given, so callers pass it through tr() first; the same helper can then show
// texts that need no translation.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The shared helper receives the source text, and the text is then set again so that the
// translation comes from the ModEditor context.
QLabel* heading(QWidget* parent, const char* name, const char* text, int points) {
    QLabel* l = listpage::heading(parent, name, text, points, true);
    l->setText(modText(text));
    return l;
}

// Makes the small "..." button that opens a file or folder dialog. Which dialog it opens is
// settled by its object name alone, through the slot of that name.
QToolButton* picker(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(modText("..."));
    return b;
}

// The label's stretch of 1 gives it all the spare width, so the picker stays at the right edge.
// The layout has no parent yet; the form that it is set into takes it over.
QHBoxLayout* pathField(QLabel* l, QToolButton* b) {
    auto* h = new QHBoxLayout;
    h->addWidget(l, 1);
    h->addWidget(b);
    return h;
}

// Starts with no rows; the fill methods set the row count. The order of the columns matters,
// because the cell click slots read fixed column numbers to find an entry again.
QTableWidget* table(QWidget* parent, const char* name, std::initializer_list<const char*> columns) {
    auto* t = new QTableWidget(0, int(columns.size()), parent);
    t->setObjectName(QLatin1String(name));
    QStringList headers;
    for (const char* c : columns) headers << modText(c);
    t->setHorizontalHeaderLabels(headers);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Stores the number itself rather than a text, so the cell keeps a numeric value. Its text() is
// still the plain decimal form, such as "-1" or "1900", which the click slots put into their keys.
QTableWidgetItem* numberCell(int n) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, n);
    return item;
}

}  // namespace

// The order counts: buildForm() has to create the named widgets before connectSlotsByName() can
// connect them, and before listMapFolders() and the hiding below can look them up.
ModEditor::ModEditor(const EditorPages& pages_, QWidget* parent) : QWidget(parent), pages(pages_) {
    setObjectName(QStringLiteral("ModEditor"));
    resize(1280, 720);
    setWindowTitle(tr("Form"));
    buildForm();
    QMetaObject::connectSlotsByName(this);
    listMapFolders(gameMapsFolder());
    // The switches for components and music start unchecked, and stateChanged is sent only on a
    // change. So the widgets that depend on them are hidden by hand here; afterwards the two
    // stateChanged slots keep them in step.
    for (const char* name : {"checkBox_Artwork_ComponentImages", "checkBox_Artwork_Vehicles",
                             "label_SelectedComponentImages", "label_SelectedVehicleArtwork",
                             "button_SelectComponentImages", "button_SelectVehicleArtwork", "label_MusicFolderHead",
                             "label_selectedMusicFolder", "button_MusicFolderSelector"})
        w<QWidget>(name)->hide();
}

// For a program in /game/tools without a media/Maps of its own, the result is /game/media/Maps, as
// cleanPath() resolves the "..". The second path is returned without a check that it exists.
QString ModEditor::gameMapsFolder() {
    // The tool sits in the game's folder or one level below it.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString here = program.filePath(QStringLiteral("media/Maps"));
    return QFileInfo(here).isDir() ? here : QDir::cleanPath(program.filePath(QStringLiteral("../media/Maps")));
}

// Offers the names of the subfolders, sorted without regard to case. A folder that does not exist
// gives an empty list, and a map name can still be typed because the combo is editable.
void ModEditor::listMapFolders(const QString& mapsFolder) {
    auto* combo = w<QComboBox>("combo_AddNewMap");
    combo->clear();
    combo->addItems(QDir(mapsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

// Lays out a grid of three columns: the mod buttons on top across the first two, the override form
// and the tabs below them, and the navigation buttons down the third. It also fills switches and
// pathLabels, so it has to run before project() or setProject().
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
    // The first element spells out its pair type and so fixes the type of the whole list; the
    // braced ones after it are converted to that type. Without it the loop would not compile.
    for (const auto& [name, caption] : {std::pair<const char*, const char*>{"button_ReturnToMain", "Return To Main Window"},
                                        {"Button_NounListEditor", "Name List Editor"},
                                        {"Button_NewsPaperEditor", "Newspaper Editor"},
                                        {"button_ReviewsEditor", "Reviews Editor"},
                                        {"button_ComponentsEditor", "Components Editor"},
                                        {"button_AIEditor", "AI Editor"},
                                        {"button_CitiesEditor", "Cities Editor"},
                                        {"button_turnEventsEditor", "Turn Events Editor"}})
        nav->addWidget(button(this, name, caption));
    // The expanding spacer takes up the height left over, which keeps the navigation buttons
    // together at the top.
    nav->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(nav, 0, 2, 3, 1);

    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Puts one form line together from a widget on the label side and a layout on the field side.
    // For the override rows the label side is the check box itself.
    auto put = [form](int row, QWidget* labelWidget, QLayout* field) {
        form->setWidget(row, QFormLayout::LabelRole, labelWidget);
        form->setLayout(row, QFormLayout::FieldRole, field);
    };
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("lineEdit_ModName"));
    form->setWidget(0, QFormLayout::LabelRole, label(this, "label", tr("Mod Name:")));
    form->setWidget(0, QFormLayout::FieldRole, name);
    auto* author = new QLineEdit(this);
    author->setObjectName(QStringLiteral("lineEdit_Author"));
    form->setWidget(1, QFormLayout::LabelRole, label(this, "label_2", tr("Author:")));
    form->setWidget(1, QFormLayout::FieldRole, author);
    auto* comments = new QTextEdit(this);
    comments->setObjectName(QStringLiteral("textBox_Comments"));
    comments->setMaximumHeight(50);
    // Pasted formatting is dropped on entry, so the box shows just what toPlainText() will hand to
    // the project.
    comments->setAcceptRichText(false);
    form->setWidget(2, QFormLayout::LabelRole, label(this, "label_3", tr("Comments:")));
    form->setWidget(2, QFormLayout::FieldRole, comments);

    // Each entry makes a switch, a path label and a picker, and stores the first two under r.row.
    // project() and setProject() use both arrays for every index below kModFileRows, so a new
    // index needs an entry in kRows as well, or its pointers would never be set here.
    for (const OverrideRow& r : kRows) {
        auto* check = new QCheckBox(tr(r.caption), this);
        check->setObjectName(QLatin1String(r.check));
        switches[r.row] = check;
        pathLabels[r.row] = label(this, r.label, tr("No File Selected"));
        put(r.formRow, check, pathField(pathLabels[r.row], picker(this, r.button)));
    }
    // The music and premade folders stand under their lists' rows.
    put(15, label(this, "label_MusicFolderHead", tr("Music Folder:")),
        pathField(label(this, "label_selectedMusicFolder", tr("No Folder Selected")),
                  picker(this, "button_MusicFolderSelector")));
    put(17, label(this, "label_19", tr("Premade .Car Folder:")),
        pathField(label(this, "label_selectedPremadesFolder", tr("No Folder Selected")),
                  picker(this, "button_PremadeFolderSelector")));
    grid->addLayout(form, 2, 0);
    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_3"));
    right->addWidget(buildTabs());
    grid->addLayout(right, 2, 1);
}

// Builds one block per tab. Inside a block each widget gets the page as its parent and an object
// name, which is how the slots reach it later; hardly any pointer has to be kept.
QWidget* ModEditor::buildTabs() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    // Adds a tab and returns the page together with its form layout. With grow set, fields take
    // the width on offer; otherwise the style decides how wide they become.
    auto page = [&](const char* name, const char* title, bool grow) {
        auto* p = new QWidget(tabs);
        p->setObjectName(QLatin1String(name));
        tabs->addTab(p, tr(title));
        auto* f = new QFormLayout(p);
        if (grow) f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        return std::make_pair(p, f);
    };
    auto combo = [](QWidget* parent, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    // Lets a widget take the label and the field side of a row together, as the headings, tables
    // and wide buttons do.
    auto span = [](QFormLayout* f, int row, QWidget* widget) { f->setWidget(row, QFormLayout::SpanningRole, widget); };
    auto put = [](QFormLayout* f, int row, QWidget* labelWidget, QWidget* field) {
        f->setWidget(row, QFormLayout::LabelRole, labelWidget);
        f->setWidget(row, QFormLayout::FieldRole, field);
    };
    auto putLayout = [](QFormLayout* f, int row, QWidget* labelWidget, QLayout* field) {
        f->setWidget(row, QFormLayout::LabelRole, labelWidget);
        f->setLayout(row, QFormLayout::FieldRole, field);
    };

    {
        auto [p, f] = page("tab_3", "Maps", true);
        span(f, 0, heading(p, "label_5", "Maps This Mod Works On.", 13));
        auto* list = new QListWidget(p);
        list->setObjectName(QStringLiteral("list_MapsToMod"));
        span(f, 1, list);
        QComboBox* add = combo(p, "combo_AddNewMap");
        // Editable so that a map can be named without being in the maps folder. The click on a row
        // of the map list relies on this too, since setEditText() writes into the combo's edit
        // field.
        add->setEditable(true);
        put(f, 3, label(p, "label_4", tr("Mod Map::")), add);
        span(f, 4, button(p, "button_AddMap", "Add"));
        span(f, 5, button(p, "button_RemoveMap", "Remove"));
    }
    {
        auto [p, f] = page("tab_4", "AI", false);
        span(f, 0, heading(p, "label_6", "AI Files And Maps They Are To Be Used On.", 12));
        span(f, 1, table(p, "table_AIModMaps", {"Number of AI", "AI File", "Map"}));
        putLayout(f, 2, label(p, "label_7", tr("AI FIles:")),
                  pathField(label(p, "label_AIModFileName", tr("No Files Selected")), picker(p, "button_SelectAIFile")));
        auto* number = new QSpinBox(p);
        number->setObjectName(QStringLiteral("spinBox_numberOfAI"));
        // -1 has to be inside the range, as it is both the start value and the entry that the
        // label beside it explains as "all".
        number->setRange(-1, 99999);
        number->setValue(-1);
        auto* numberRow = new QHBoxLayout;
        numberRow->addWidget(number);
        numberRow->addWidget(label(p, "label_16", tr("-1 for All.")));
        putLayout(f, 3, label(p, "label_13", tr("Number of AI:")), numberRow);
        auto* description = new QLineEdit(p);
        description->setObjectName(QStringLiteral("lineedit_AIModDescription"));
        put(f, 4, label(p, "label_17", tr("AI Description:")), description);
        put(f, 5, label(p, "label_8", tr("Map:")), combo(p, "combo_SelectAIMap"));
        span(f, 6, button(p, "button_AddAiMap", "Add"));
        span(f, 7, button(p, "button_RemoveAIMap", "Remove"));
    }
    {
        auto [p, f] = page("tab_5", "Cities", false);
        span(f, 0, heading(p, "label_9", "Cities Files And Maps They Are To Be Used On.", 12));
        span(f, 1, table(p, "table_CitiesModMap", {"Year", "City File", "Map"}));
        putLayout(f, 2, label(p, "label_10", tr("City File:")),
                  pathField(label(p, "label_SelectedCityFile", tr("No File Selected")),
                            picker(p, "button_SelectCityFile")));
        auto* year = new QSpinBox(p);
        year->setObjectName(QStringLiteral("spinBox_CityMapYear"));
        // The spin box holds every value to this range, also one set by code: an entry with the
        // year 1750 would be shown as 1800 when its row is clicked.
        year->setRange(1800, 9999);
        year->setValue(1900);
        put(f, 3, label(p, "label_18", tr("Year:")), year);
        put(f, 4, label(p, "label_11", tr("Map Files:")), combo(p, "comboBox_CityFileMap"));
        span(f, 6, button(p, "button_addCityFileMap", "Add"));
        span(f, 7, button(p, "button_RemoveCityFileMap", "Remove"));
    }
    {
        auto [p, f] = page("tab_6", "Turn Events", true);
        span(f, 0, heading(p, "label_12", "Turn Events Files  And Maps They Are To Be Used On.", 12));
        span(f, 1, table(p, "table_TurnEventsMap", {"Turn Event Files", "Map"}));
        putLayout(f, 2, label(p, "label_14", tr("Turn Events File:")),
                  pathField(label(p, "label_TurnEventsModFile", tr("No File Selected")),
                            picker(p, "button_SelectTurnEventsFile")));
        put(f, 3, label(p, "label_15", tr("Map:")), combo(p, "combo_TurnEventModMap"));
        span(f, 4, button(p, "button_AddTurnEventsMap", "Add"));
        span(f, 5, button(p, "button_RemoveTurnEventsMap", "Remove"));
    }
    tabs->setCurrentIndex(0);
    return tabs;
}

// Serves all the override rows, with row as the index into files. A cancelled dialog returns an
// empty path and leaves the earlier choice in place. Choosing a file does not turn the row on;
// that stays with its switch, which project() reads. The tooltip carries the full path for when
// the label is too narrow.
void ModEditor::pickFile(int row) {
    const OverrideRow& r = overrideRow(row);
    const QString chosen = Dialogs::current().openFile(this, tr(r.dialogCaption), tr(r.filter));
    if (chosen.isEmpty()) return;
    files.files[row].path = chosen;
    pathLabels[row]->setText(chosen);
    pathLabels[row]->setToolTip(chosen);
}

// The pointer to member says which folder of the project to set, so both folder slots share this
// code. As with files, cancelling keeps the old folder.
void ModEditor::pickFolder(QString ModProject::*member, const char* labelName, const char* caption) {
    const QString chosen = Dialogs::current().folder(this, tr(caption));
    if (chosen.isEmpty()) return;
    files.*member = chosen;
    w<QLabel>(labelName)->setText(chosen);
}

// Remembers a file for the AI, city or turn event tab without adding it to the project; that
// happens only when the tab's Add button is pressed. Both outputs are left alone on cancel. For
// /mods/ai.xml the path is kept whole, while the label and fileName get "ai.xml".
void ModEditor::pickMapFile(const char* labelName, const char* caption, QString& fileName, QString& filePath) {
    const QString chosen = Dialogs::current().openFile(this, tr(caption), tr("XML File (*.xml)"));
    if (chosen.isEmpty()) return;
    filePath = chosen;
    fileName = QFileInfo(chosen).fileName();
    w<QLabel>(labelName)->setText(fileName);
}

// The slots from here on are connected by name, in the form on_<object name>_<signal>. Renaming a
// widget in kRows or in the form without its slot still compiles, but the button then does
// nothing.
void ModEditor::on_button_SelectNameList_clicked() { pickFile(kModNameList); }
void ModEditor::on_button_SelectNewspaper_clicked() { pickFile(kModNewspaper); }
void ModEditor::on_button_SelectReviews_clicked() { pickFile(kModReviews); }
void ModEditor::on_button_SelectComponents_clicked() { pickFile(kModComponents); }
void ModEditor::on_button_SelectComponentPop_clicked() { pickFile(kModComponentsPop); }
void ModEditor::on_button_SelectRacingSeries_clicked() { pickFile(kModRacingSeries); }
void ModEditor::on_button_SelectContractInfo_clicked() { pickFile(kModContractInfo); }
void ModEditor::on_button_SelectComponentImages_clicked() { pickFile(kModComponentImages); }
void ModEditor::on_button_SelectVehicleArtwork_clicked() { pickFile(kModVehicleArtwork); }
void ModEditor::on_button_SelectMiscArtwork_clicked() { pickFile(kModMiscArtwork); }
void ModEditor::on_button_MusicFileSelector_clicked() { pickFile(kModMusic); }
void ModEditor::on_button_PlayerLogoFileSelector_clicked() { pickFile(kModPlayerLogos); }
void ModEditor::on_button_PremadeFileSelector_clicked() { pickFile(kModPremades); }
void ModEditor::on_button_MusicFolderSelector_clicked() {
    pickFolder(&ModProject::musicFolderPath, "label_selectedMusicFolder", "Select Folder With Music");
}
void ModEditor::on_button_PremadeFolderSelector_clicked() {
    pickFolder(&ModProject::premadesFolderPath, "label_selectedPremadesFolder", "Select Premade .Car Folder");
}
void ModEditor::on_button_SelectAIFile_clicked() {
    pickMapFile("label_AIModFileName", "Open AI File", selectedAIFileName, selectedAIFilePath);
}
void ModEditor::on_button_SelectCityFile_clicked() {
    pickMapFile("label_SelectedCityFile", "Open City File", selectedCityFileName, selectedCityFilePath);
}
void ModEditor::on_button_SelectTurnEventsFile_clicked() {
    pickMapFile("label_TurnEventsModFile", "Open Turn Events File", selectedTurnEventsFileName,
                selectedTurnEventsFilePath);
}

// raise() only moves a widget above its siblings, so the pages have to share a parent for one to
// cover the others. A page that was not supplied is a null pointer and is passed over.
void ModEditor::raisePage(QWidget* page) {
    if (page) page->raise();
}
void ModEditor::on_button_ReturnToMain_clicked() { raisePage(pages.mainMenu); }
void ModEditor::on_Button_NounListEditor_clicked() { raisePage(pages.nameListTool); }
void ModEditor::on_Button_NewsPaperEditor_clicked() { raisePage(pages.newsArticles); }
void ModEditor::on_button_ReviewsEditor_clicked() { raisePage(pages.reviews); }
void ModEditor::on_button_ComponentsEditor_clicked() { raisePage(pages.componentsEditor); }
void ModEditor::on_button_AIEditor_clicked() { raisePage(pages.aiEditor); }
void ModEditor::on_button_CitiesEditor_clicked() { raisePage(pages.cityEditor); }
void ModEditor::on_button_turnEventsEditor_clicked() { raisePage(pages.turnEventEditor); }

// Starts from a copy of files, which has the paths, folders, maps and tables, and lays the current
// texts and switches over it. Those fields in files itself may be out of date after an edit, so
// code that checks, saves or exports has to use this result and not files.
ModProject ModEditor::project() const {
    ModProject p = files;
    p.modName = w<QLineEdit>("lineEdit_ModName")->text();
    p.author = w<QLineEdit>("lineEdit_Author")->text();
    p.comments = w<QTextEdit>("textBox_Comments")->toPlainText();
    for (int row = 0; row < kModFileRows; ++row) p.files[row].on = switches[row]->isChecked();
    return p;
}

// files has to be replaced first, since the fill methods at the end read from it and not from p.
// Whatever the form showed before is overwritten, without a question about unsaved changes.
void ModEditor::setProject(const ModProject& p) {
    files = p;
    w<QLineEdit>("lineEdit_ModName")->setText(p.modName);
    w<QLineEdit>("lineEdit_Author")->setText(p.author);
    w<QTextEdit>("textBox_Comments")->setPlainText(p.comments);
    for (int row = 0; row < kModFileRows; ++row) {
        // A change of state here also runs the stateChanged slots, so the artwork and music folder
        // widgets appear or vanish to suit the project. If the state stays the same no signal
        // comes, and none is needed.
        switches[row]->setChecked(p.files[row].on);
        // A row shows its path as the file names it: blank when it names none.
        pathLabels[row]->setText(p.files[row].path);
        pathLabels[row]->setToolTip(p.files[row].path);
    }
    w<QLabel>("label_selectedMusicFolder")->setText(p.musicFolderPath.isEmpty() ? tr("No Folder Selected") : p.musicFolderPath);
    w<QLabel>("label_selectedPremadesFolder")
        ->setText(p.premadesFolderPath.isEmpty() ? tr("No Folder Selected") : p.premadesFolderPath);
    // The files picked and the rows clicked belong to the project before. Left in place, an Add
    // could bring an old file into the new project, and a Remove could hit an entry that happens
    // to have the same key.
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
        w<QLabel>(name)->setText(tr("No File Selected"));
    w<QLineEdit>("lineedit_AIModDescription")->clear();
    w<QSpinBox>("spinBox_CityMapYear")->setValue(1900);
    w<QSpinBox>("spinBox_numberOfAI")->setValue(-1);
    // The maps and tables are drawn last, from the new files. The map combos are filled from the
    // project's own maps, not from the folders on disk.
    fillMapWidgets();
    fillAIModTable();
    fillCityModTable();
    fillTurnEventsModTable();
}

// The :: is needed to reach the model's function; without it the name would mean this method. An
// empty text stands for no problem, and anything else is shown as it is.
bool ModEditor::validateMod() {
    const QString problem = ::validateMod(project());
    if (problem.isEmpty()) return true;
    Dialogs::current().critical(this, QStringLiteral("Error!"), problem);
    return false;
}

bool ModEditor::writeModFile(const QString& fileName) {
    // QSaveFile writes to a temporary file and puts it in the place of the old one only on
    // commit(). Every return before that leaves the earlier file as it was.
    QSaveFile file(fileName);
    // Reads errorString() when it is called and not when it is defined, so the message fits the
    // step that failed.
    auto failed = [&] {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, file.errorString()));
        return false;
    };
    // A file that can not be written is told before the mod check has its say.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return failed();
    validateMod();  // a warning only: an unfinished project may still be kept
    const QByteArray bytes = ::writeModFile(project());
    // A write that fails after the open is told too, never taken for a saved mod.
    // The flush shows a disk that filled up; committing after it failed would replace the
    // old file with a cut-short one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) return failed();
    return true;
}

// Reads into a local project, so a file that fails to load leaves the form and files untouched.
// setProject() runs only after the whole read has succeeded.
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
    // One snapshot is both checked and exported, so what is written is just what passed the check.
    const ModProject p = project();
    const QString problem = ::validateMod(p);
    if (!problem.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), problem);
        return false;
    }
    const QStringList failures = ::exportMod(p, folder);
    // The model returns one text per failure, and a single one is enough to make the export count
    // as failed. All of them are shown, one to a line, so that the user can deal with them
    // together.
    if (!failures.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Export Failed"),
                                    QStringLiteral("The mod was not exported whole:\n") + failures.join('\n'));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Export Complete"),
                                   QStringLiteral("The Mod has been successfully exported!"));
    return true;
}

// The resets below have to follow setProject(), because it writes into the same combos and labels:
// the maps of the project, its paths, and "No Folder Selected" for an empty folder.
void ModEditor::on_button_NewMod_clicked() {
    setProject(ModProject());
    for (const char* name : {"combo_SelectAIMap", "comboBox_CityFileMap", "combo_TurnEventModMap"})
        w<QComboBox>(name)->clear();
    // A new mod's rows, folders included, all read "No File Selected".
    for (QLabel* l : pathLabels) l->setText(tr("No File Selected"));
    for (const char* name : {"label_selectedMusicFolder", "label_selectedPremadesFolder"}) w<QLabel>(name)->setText(tr("No File Selected"));
}

void ModEditor::on_button_OpenMod_clicked() {
    const QString name =
        Dialogs::current().openFile(this, QStringLiteral("Open Mod File"), QStringLiteral("XML Files (*.xml)"));
    if (!name.isEmpty()) readModFile(name);
}

// Adds the suffix when it is missing: "mymod" becomes "mymod.xml", while "mymod.xml" stays as it
// is. The empty name of a cancelled dialog has to be caught first, or it would turn into a file
// called ".xml".
void ModEditor::on_button_SaveMod_clicked() {
    QString name = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (name.isEmpty()) return;
    if (!name.endsWith(QLatin1String(".xml"))) name += QStringLiteral(".xml");
    writeModFile(name);
}

// Checks before the folder is asked for, so that nobody picks a folder for a mod that will be
// refused. exportMod() checks once more, as it can also be called without this slot.
void ModEditor::on_button_ExportMod_clicked() {
    if (!validateMod()) return;
    const QString folder = Dialogs::current().folder(this, QStringLiteral("Select Folder To Export To"));
    if (!folder.isEmpty()) exportMod(folder);
}

// Redraws the list and the three map combos from files.supportedMaps, the one place where the maps
// are kept. Clearing the combos also drops the choice made in them, so after a map is added or
// removed the AI, city and turn event tabs start again from the first map.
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

// Takes the text in the edit field, whether chosen or typed. A map that is already listed is left
// alone, which keeps the list free of duplicates; the comparison minds case, so "Europe" and
// "europe" are two maps.
void ModEditor::on_button_AddMap_clicked() {
    const QString map = w<QComboBox>("combo_AddNewMap")->currentText();
    if (files.supportedMaps.contains(map)) return;
    files.supportedMaps << map;
    fillMapWidgets();
}

// Removes the map named in the combo, not the selected row of the list. The two agree after a
// click because selecting a row copies its name into the combo.
void ModEditor::on_button_RemoveMap_clicked() {
    const QString map = w<QComboBox>("combo_AddNewMap")->currentText();
    if (!files.supportedMaps.contains(map)) return;
    files.supportedMaps.removeAll(map);
    fillMapWidgets();
}

// The row is -1 when the list has no current item, as can happen while it is being refilled.
// item() then returns null, and the name in the combo is kept.
void ModEditor::on_list_MapsToMod_currentRowChanged(int row) {
    if (QListWidgetItem* item = w<QListWidget>("list_MapsToMod")->item(row))
        w<QComboBox>("combo_AddNewMap")->setEditText(item->text());
}

// clearContents() deletes the old items and setItem() hands the new ones to the table, so nothing
// has to be freed here. The columns are number, file name and map, in the order from which the
// click slot builds its key.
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

// Has the same layout as the AI table, with the year in column 0.
// on_table_CitiesModMap_cellClicked() depends on these positions.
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

// Has only two columns, with the map in column 1. That cell alone is the key of the entry, so it
// has to show the map unchanged.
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

// Selects the map only on an exact match, case included. If the combo does not hold it, findText()
// gives -1 and the combo is left with no selection, rather than showing a map that the entry does
// not use.
void ModEditor::selectMap(const char* combo, const QString& map) {
    auto* c = w<QComboBox>(combo);
    c->setCurrentIndex(c->findText(map, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Does nothing until a file has been picked. The entry combines that file with the current map,
// number and description, and the table is redrawn from files rather than changed by itself.
void ModEditor::on_button_AddAiMap_clicked() {
    if (selectedAIFilePath.isEmpty()) return;
    AIModFileEntry e{selectedAIFileName, selectedAIFilePath, w<QComboBox>("combo_SelectAIMap")->currentText(),
                     w<QSpinBox>("spinBox_numberOfAI")->value(), w<QLineEdit>("lineedit_AIModDescription")->text()};
    files.aiModFiles.insert(aiModKey(e), e);
    fillAIModTable();
}

// Acts on the key of the row clicked last. The key is not cleared afterwards, but a second press
// finds nothing under it, and the table is redrawn only when something was removed.
void ModEditor::on_button_RemoveAIMap_clicked() {
    if (files.aiModFiles.remove(selectedAIKey)) fillAIModTable();
}

namespace {
// A cell without an item is a null pointer in QTableWidget; it is read here as an empty text.
QString cellText(QTableWidget* t, int row, int column) {
    QTableWidgetItem* item = t->item(row, column);
    return item ? item->text() : QString();
}
}  // namespace

void ModEditor::on_table_AIModMaps_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("table_AIModMaps");
    w<QLabel>("label_AIModFileName")->setText(cellText(t, row, 1));
    // Builds the key again from the visible cells: number 3, file "ai.xml" and map "Europe" give
    // "3@@ai.xml@@Europe". This has to follow the same form as aiModKey(), under which the entry
    // was stored, or neither the lookup below nor Remove would find it.
    selectedAIKey = cellText(t, row, 0) + QStringLiteral("@@") + cellText(t, row, 1) + QStringLiteral("@@") +
                    cellText(t, row, 2);
    const auto it = files.aiModFiles.constFind(selectedAIKey);
    // Without a matching entry only the label has changed; the description, map and number keep
    // what the user entered.
    if (it == files.aiModFiles.constEnd()) return;
    w<QLineEdit>("lineedit_AIModDescription")->setText(it->description);
    selectMap("combo_SelectAIMap", it->map);
    w<QSpinBox>("spinBox_numberOfAI")->setValue(it->aiNumber);
}

// Works like the AI tab, with the year in the place of the number. cityModKey() decides under
// which key the entry is kept.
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
    // The year comes first here, as in "1900@@cities.xml@@Europe". The form has to agree with
    // cityModKey(), just as the AI key has to agree with aiModKey().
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
    // The map alone is the key, so no key has to be put together for this table. The file name
    // plays no part in finding an entry again.
    files.turnEventsModFiles.insert(e.map, e);
    fillTurnEventsModTable();
}

void ModEditor::on_button_RemoveTurnEventsMap_clicked() {
    if (files.turnEventsModFiles.remove(selectedTurnEventsMap)) fillTurnEventsModTable();
}

// Column 1 is the key as it stands. It is remembered for Remove before the lookup, and the combo
// changes only if the entry is found.
void ModEditor::on_table_TurnEventsMap_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("table_TurnEventsMap");
    w<QLabel>("label_TurnEventsModFile")->setText(cellText(t, row, 0));
    selectedTurnEventsMap = cellText(t, row, 1);
    const auto it = files.turnEventsModFiles.constFind(selectedTurnEventsMap);
    if (it != files.turnEventsModFiles.constEnd()) selectMap("combo_TurnEventModMap", it->map);
}

// State 0 is Qt::Unchecked. The two artwork rows make sense only with a components file, so they
// are shown and hidden with its switch. Hiding changes neither their switches nor their paths;
// project() reads them all the same.
void ModEditor::on_checkbox_Components_stateChanged(int state) {
    for (const char* name : {"checkBox_Artwork_ComponentImages", "checkBox_Artwork_Vehicles",
                             "label_SelectedComponentImages", "label_SelectedVehicleArtwork",
                             "button_SelectComponentImages", "button_SelectVehicleArtwork"})
        w<QWidget>(name)->setVisible(state != 0);
}

// Only the folder line depends on this switch; the row with the music file itself stays visible.
// The folder already chosen remains in files while the line is hidden, and is shown again when the
// switch is turned back on.
void ModEditor::on_checkBox_Music_stateChanged(int state) {
    for (const char* name : {"label_MusicFolderHead", "label_selectedMusicFolder", "button_MusicFolderSelector"})
        w<QWidget>(name)->setVisible(state != 0);
}
