/*
 * Holds two editor pages, one for player logos and one for the music list, built on the same plan.
 * Each keeps a keyed list as its real data and redraws its table from that list after a change;
 * the form fields say which entry is added or removed. Choosing a folder fills a box with the
 * matching file names, and a click on a table row brings the stored entry back into the form.
 * Opening reads into a separate list first, so a failed read leaves the current one alone, and
 * saving checks the list before a file is written. Button and cell slots are bound by object name
 * at the end of each constructor.
 */
#include "ui/MediaListEditors.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/ListPageKit.h"
#include "ui/TextureConverter.h"

namespace {

QLabel* label(QWidget* parent, const char* object, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(object));
    return l;
}

QToolButton* toolButton(QWidget* parent, const char* object, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(object));
    b->setText(text);
    return b;
}

QLineEdit* lineEdit(QWidget* parent, const char* object) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(object));
    return e;
}

QComboBox* combo(QWidget* parent, const char* object) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(object));
    return c;
}

// The range has to be set before the value. A new spin box runs from 0 to 99, so setting 1900
// first would cut it to 99, and the later range would lift that to 1800 instead of 1900.
QSpinBox* yearBox(QWidget* parent, const char* object, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(object));
    s->setRange(1800, 9999);
    s->setValue(value);
    return s;
}

void formPage(QWidget* w, const char* object, const QString& title) {
    w->setObjectName(QLatin1String(object));
    w->setWindowTitle(title);
    w->resize(1280, 720);
}

// Entries of the folder matching the patterns, in QDir's own filter and order; an empty
// folder name (a cancelled dialog) is the working folder.
QStringList listFiles(const QString& folder, const QStringList& patterns) { return QDir(folder).entryList(patterns); }

}  // namespace

// ---- Player logos ----

PlayerLogoEditor::PlayerLogoEditor(const EditorPages& pages_, QWidget* page_)
    : QWidget(page_), pages(pages_), page(page_) {
    formPage(this, "PlayerLogoEditor", tr("Form"));
    auto* grid = new QGridLayout(this);
    auto* files = new QHBoxLayout;
    files->addWidget(listpage::button(this, "button_newLogo", tr("New Logo File")));
    files->addWidget(listpage::button(this, "button_openLogoFile", tr("Open Logo File")));
    files->addWidget(listpage::button(this, "button_saveLogoFile", tr("Save Logo File")));
    grid->addLayout(files, 0, 0, 1, 2);
    table = new QTableWidget(0, 2, this);
    table->setObjectName(QStringLiteral("table_logo"));
    table->setHorizontalHeaderLabels({tr("Logo Name"), tr("Logo File")});
    grid->addWidget(table, 1, 0);
    auto* form = new QFormLayout;
    auto* folderRow = new QHBoxLayout;
    folderLabel = label(this, "label_logoFolder", tr("Not Selected"));
    folderRow->addWidget(folderLabel, 1);
    folderRow->addWidget(toolButton(this, "button_selectLogoFolder", tr("...")));
    form->addRow(label(this, "label_3", tr("Logo File Folder:")), folderRow);
    name = lineEdit(this, "lineEdit_logoEditor");
    form->addRow(label(this, "label", tr("Logo Name:")), name);
    fileSelector = combo(this, "comboBox_logoFileSelector");
    form->addRow(label(this, "label_2", tr("Logo File:")), fileSelector);
    form->addRow(listpage::button(this, "button_addLogo", tr("Add Logo")));
    form->addRow(listpage::button(this, "button_removeLogo", tr("Remove Logo")));
    grid->addLayout(form, 1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(listpage::button(this, "button_returntomain", tr("Return to Main/Prevous Editor")));
    side->addWidget(listpage::button(this, "button_DDSImageConverter", tr("DDS Image Converter")));
    side->addStretch();
    grid->addLayout(side, 0, 2, 2, 1);
    // Binds slots such as on_button_addLogo_clicked to the children by object name, so it has to
    // follow the creation of the widgets above. Renaming a widget without its slot breaks the tie.
    QMetaObject::connectSlotsByName(this);
}

void PlayerLogoEditor::refresh() {
    // The table is rebuilt whole on each call, in the list's own order; whatever stood only in the
    // cells is lost.
    table->clearContents();
    table->setRowCount(list.size());
    int row = 0;
    for (auto it = list.cbegin(); it != list.cend(); ++it, ++row) {
        table->setItem(row, 0, new QTableWidgetItem(it.key()));
        table->setItem(row, 1, new QTableWidgetItem(it.value()));
    }
    // Qt's fixed column widths cut the picture names; the columns take their texts' widths.
    table->resizeColumnsToContents();
}

void PlayerLogoEditor::on_button_newLogo_clicked() {
    // Only the list is emptied; the name field, the chosen folder and its file box stay, so a new
    // list can be filled from the same folder.
    list.clear();
    refresh();
}

void PlayerLogoEditor::listFolder(const QString& folder) {
    QStringList patterns;
    for (const char* p : kLogoPictureFilters) patterns << QLatin1String(p);
    // Without this the files of the folder chosen before would stay in the box beside the new
    // ones. The entries are bare file names, so a logo added from here is stored without its
    // folder.
    fileSelector->clear();
    fileSelector->addItems(listFiles(folder, patterns));
    folderLabel->setText(folder);
}

void PlayerLogoEditor::on_button_selectLogoFolder_clicked() {
    listFolder(Dialogs::current().folder(this, tr("Select Logo Folder")));
}

void PlayerLogoEditor::on_button_addLogo_clicked() {
    const QString file = fileSelector->currentText();
    // The picture is tested before the list is touched, so a refused file changes nothing.
    if (!isLogoPicture(file)) {
        Dialogs::current().critical(this, tr("Error"),
                                    tr("Picture file must be a .dds or .png picture and end with its extension!"));
        return;
    }
    // The logo name is the key: adding a name already in the list replaces its picture and adds no
    // second row.
    list.insert(name->text(), file);
    refresh();
}

void PlayerLogoEditor::on_button_removeLogo_clicked() {
    // Removes by the name in the field, whichever row is selected; an unknown name removes
    // nothing.
    list.remove(name->text());
    refresh();
}

void PlayerLogoEditor::on_table_logo_cellClicked(int row, int) {
    const QTableWidgetItem* item = table->item(row, 0);
    // The row is looked up by its text, and a name the list does not hold leaves the form as it
    // is.
    if (!list.contains(item->text())) return;
    name->setText(item->text());
    // findText gives -1 when the logo's file is not in the folder now listed, and the box then
    // shows no choice. The match is exact in case too, so "Red.png" does not find "red.png".
    fileSelector->setCurrentIndex(fileSelector->findText(list.value(item->text()), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

bool PlayerLogoEditor::openLogos(const QString& fileName) {
    LogoList read;
    FileProblem problem;
    QStringList merged;
    // Reading goes into a local list, so when it fails the author is told and the list on the page
    // is still the old one.
    if (!readPlayerLogos(fileName, read, problem, &merged)) {
        listpage::show(this, problem);
        return false;
    }
    // A file that was read but gave no logos counts as success and leaves the current list and
    // table in place.
    if (read.isEmpty()) return true;
    list = read;
    refresh();
    listpage::showMerged(this, merged);
    return true;
}

bool PlayerLogoEditor::saveLogos(const QString& fileName) {
    QString problem;
    // An empty result stands for a refusal by the writer, with the reason in problem; nothing is
    // written to disk in that case.
    const QByteArray bytes = writePlayerLogos(list, &problem);
    if (bytes.isEmpty()) {
        Dialogs::current().critical(this, tr("Error"), problem);
        return false;
    }
    return listpage::save(this, fileName, bytes);
}

void PlayerLogoEditor::on_button_openLogoFile_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open File"), tr("XML Files (*.xml)"));
    if (!file.isEmpty()) openLogos(file);
}

void PlayerLogoEditor::on_button_saveLogoFile_clicked() {
    // A cancelled dialog's empty name can not be written, and that is told as any other.
    const QString file = Dialogs::current().saveFile(this, tr("Save File"), tr("XML Files (*.xml)"));
    // The suffix is added to a real name only. saveLogos builds its bytes before it uses the name,
    // so a refused list is reported ahead of an empty file name.
    saveLogos(file.isEmpty() ? file : listpage::withSuffix(file, ".xml"));
}

void PlayerLogoEditor::on_button_returntomain_clicked() {
    // Lowers the page beneath its siblings and does not close it, so the list is still there when
    // the page is raised again. Without a parent page the button does nothing.
    if (page) page->lower();
}

// The page names the converter it starts first, then starts it.
void PlayerLogoEditor::on_button_DDSImageConverter_clicked() {
    Dialogs::current().critical(this, tr("Sorry!"), textureConverterPath());
    startTextureConverter();
}

// ---- Music list ----

MusicEditor::MusicEditor(const EditorPages& pages_, QWidget* page_) : QWidget(page_), pages(pages_), page(page_) {
    formPage(this, "MusicEditor", tr("Form"));
    auto* grid = new QGridLayout(this);
    auto* files = new QHBoxLayout;
    files->addWidget(listpage::button(this, "button_newList", tr("New Music List")));
    files->addWidget(listpage::button(this, "button_openList", tr("Open Music List")));
    files->addWidget(listpage::button(this, "button_saveList", tr("Save Music List")));
    // The file buttons stand over the table and the form; the way back keeps a column of its own.
    grid->addLayout(files, 0, 0, 1, 4);
    grid->addWidget(listpage::button(this, "button_ReturnToMain", tr("Return to Previous Editor")), 0, 4);
    table = new QTableWidget(0, 6, this);
    table->setObjectName(QStringLiteral("table_music"));
    table->setHorizontalHeaderLabels({tr("Artist"), tr("Name"), tr("File"),
                                      tr("Location"), tr("Start Year"),
                                      tr("End Year")});
    // Connected by hand because the header has no object name of its own here for a slot to be
    // matched to. In spite of the slot's name, a single click on a column heading is enough.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &MusicEditor::sectionDoubleClickedSlot);
    grid->addWidget(table, 1, 0);
    auto* form = new QFormLayout;
    auto* folderRow = new QHBoxLayout;
    folderLabel = label(this, "label_selectedMusicFolder", tr("None selected"));
    folderRow->addWidget(folderLabel, 1);
    folderRow->addWidget(toolButton(this, "button_selectMusicFolder", tr("...")));
    form->addRow(label(this, "label", tr("Music Folder:")), folderRow);
    artist = lineEdit(this, "lineEdit_artist");
    form->addRow(label(this, "label_7", tr("Artist")), artist);
    songName = lineEdit(this, "lineEdit_songName");
    form->addRow(label(this, "label_2", tr("Song Name:")), songName);
    songFile = combo(this, "comboBox_songFile");
    form->addRow(label(this, "label_3", tr("Song File:")), songFile);
    playLocation = combo(this, "comboBox_playLocation");
    // The order is part of the data: the index of the choice is stored as the song's use, so "All
    // States" is 0 and "Game Over" is 3. A place inserted in the middle would shift the meaning of
    // entries after it.
    playLocation->addItems({tr("All States"), tr("RnD"), tr("Intro"), tr("Game Over")});
    form->addRow(label(this, "label_4", tr("Play Location:")), playLocation);
    auto* years = new QHBoxLayout;
    startYear = yearBox(this, "spinBox_startYear", 1900);
    years->addWidget(startYear);
    years->addWidget(label(this, "label_6", tr("End Year:")));
    endYear = yearBox(this, "spinBox_endYear", 3000);
    years->addWidget(endYear);
    form->addRow(label(this, "label_5", tr("Start Year:")), years);
    form->addRow(listpage::button(this, "button_add", tr("Add Song")));
    form->addRow(listpage::button(this, "button_remove", tr("Remove Song")));
    grid->addLayout(form, 1, 1);
    // Must follow the creation of the named widgets, as the slots are matched to children that
    // already exist.
    QMetaObject::connectSlotsByName(this);
}

void MusicEditor::refresh() {
    table->clearContents();
    table->setRowCount(list.size());
    int row = 0;
    for (const MusicListEntry& m : list) {
        // The cells stand in the order of the six column headings; clicks rely on it too, reading
        // the name from column 1 and the place from column 3. A new column needs the heading, this
        // array and the loop's 6 changed together.
        const QString cells[] = {m.artist, m.name, m.file, musicLocationCaption(m.use), QString::number(m.startYear),
                                 QString::number(m.endYear)};
        for (int column = 0; column < 6; ++column) table->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    // Qt's fixed column widths cut artists and track names; the columns take their texts' widths.
    table->resizeColumnsToContents();
}

// Sorts only the rows on show, by their text; the list keeps its order, and the next refresh
// brings that order back. Clicks still find the right song after sorting, because they look it up
// by cell text and not by row number.
void MusicEditor::sectionDoubleClickedSlot(int column) { table->sortByColumn(column, Qt::AscendingOrder); }

void MusicEditor::on_button_newList_clicked() {
    list.clear();
    refresh();
}

void MusicEditor::listFolder(const QString& folder) {
    // Empties the box first so that songs from the folder chosen before do not stay in it. Only
    // bare .ogg file names are listed, and the song entry stores just that name.
    songFile->clear();
    songFile->addItems(listFiles(folder, {QStringLiteral("*.ogg")}));
    folderLabel->setText(folder);
}

void MusicEditor::on_button_selectMusicFolder_clicked() {
    listFolder(Dialogs::current().folder(this, tr("Select Music Folder")));
}

void MusicEditor::on_button_add_clicked() {
    MusicListEntry m;
    m.startYear = startYear->value();
    m.endYear = endYear->value();
    m.file = songFile->currentText();
    m.name = songName->text();
    m.use = playLocation->currentIndex();
    m.artist = artist->text();
    // The key joins name and place, so one song can be listed once for "Intro" and once for "RnD".
    // Adding the same pair again replaces the artist, file and years of the entry already there.
    list.insert(musicKey(m.name, m.use), m);
    refresh();
}

void MusicEditor::on_button_remove_clicked() {
    // Name and place together pick the song to remove; artist, file and years are not compared. A
    // pair that is not in the list removes nothing.
    list.remove(musicKey(songName->text(), playLocation->currentIndex()));
    refresh();
}

void MusicEditor::on_table_music_cellClicked(int row, int) {
    const QTableWidgetItem *nameItem = table->item(row, 1), *placeItem = table->item(row, 3);
    // Rebuilds the key from the cells: "Dawn" in the name column and "RnD" in the place column
    // give "Dawn-RnD". This has to match the spelling musicKey produces, or the click finds
    // nothing and the form stays unchanged.
    const auto it = list.constFind(nameItem->text() + QLatin1Char('-') + placeItem->text());
    if (it == list.constEnd()) return;
    const MusicListEntry& m = *it;
    listpage::showValue(endYear, m.endYear);
    listpage::showValue(startYear, m.startYear);
    songName->setText(m.name);
    // The box has the indexes 0 to 3. A use outside them, such as 4, selects -1, which shows the
    // box blank instead of a wrong place.
    playLocation->setCurrentIndex(m.use >= 0 && m.use <= 3 ? m.use : -1);
    songFile->setCurrentIndex(songFile->findText(m.file, Qt::MatchExactly | Qt::MatchCaseSensitive));
    artist->setText(m.artist);
}

bool MusicEditor::openMusic(const QString& fileName) {
    MusicList read;
    FileProblem problem;
    QStringList merged;
    // As with the logos, the file is read into a local list, and a failure is shown without
    // touching the songs on the page.
    if (!readMusicList(fileName, read, problem, &merged)) {
        listpage::show(this, problem);
        return false;
    }
    // An empty but readable file changes nothing and still returns true.
    if (read.isEmpty()) return true;
    list = read;
    refresh();
    listpage::showMerged(this, merged);
    return true;
}

bool MusicEditor::saveMusic(const QString& fileName) {
    // The whole list is checked here, since adding a song makes no checks of its own. A problem
    // ends the save before the target file is touched.
    const QString problem = musicListProblem(list);
    if (!problem.isEmpty()) {
        Dialogs::current().critical(this, tr("Error"), problem);
        return false;
    }
    return listpage::save(this, fileName, writeMusicList(list));
}

void MusicEditor::on_button_openList_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open File"), tr("XML Files (*.xml)"));
    if (!file.isEmpty()) openMusic(file);
}

void MusicEditor::on_button_saveList_clicked() {
    // A cancelled dialog's empty name can not be written, and that is told as any other.
    const QString file = Dialogs::current().saveFile(this, tr("Save File"), tr("XML Files (*.xml)"));
    saveMusic(file.isEmpty() ? file : listpage::withSuffix(file, ".xml"));
}

void MusicEditor::on_button_ReturnToMain_clicked() {
    // The page is only put beneath its siblings, so the songs in the list outlive the return.
    if (page) page->lower();
}
