/*
 * Builds three list editor pages in code: names, newspaper articles and tips. Each page keeps its
 * entries in `list`, and the list widget or table is only a picture of it that refresh() draws
 * again after a change. Slots are wired by object name at the end of each constructor, so a
 * widget's name and its slot's name must change together. Opening reads into a local list and
 * takes it over only when the reader succeeds; saving hands the text made from `list` to
 * listpage::save, whose result is passed on.
 */
#include "ui/TextListEditors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/ListPageKit.h"

namespace {

QFrame* line(QWidget* parent, const char* object) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(object));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QLabel* label(QWidget* parent, const char* object, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(object));
    return l;
}

void formPage(QWidget* w, const char* object, const QString& title) {
    w->setObjectName(QLatin1String(object));
    w->setWindowTitle(title);
    w->resize(1280, 720);
}

// The range is set before the value because a spin box clamps what it is given: with Qt's default
// range of 0 to 99, 1900 would be cut down and the box would end at 1800.
QSpinBox* yearBox(QWidget* parent, const char* object, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(object));
    s->setRange(1800, 9999);
    s->setValue(value);
    return s;
}

}  // namespace

// ---- Name list ----

NameListEditor::NameListEditor(const EditorPages& pages_, QWidget* page_) : QWidget(page_), pages(pages_), page(page_) {
    formPage(this, "NameListEditor", tr("Form"));
    auto* grid = new QGridLayout(this);
    auto* files = new QHBoxLayout;
    files->addWidget(listpage::button(this, "button_NewNameList", tr("New Name List"), 50));
    files->addWidget(listpage::button(this, "button_OpenNameList", tr("Open Name List"), 50));
    files->addWidget(listpage::button(this, "button_SaveNameList", tr("Save Name List"), 50));
    files->addWidget(
        listpage::button(this, "button_ReturnToPrevious", tr("Return to Previous Editor/Menu"), 50));
    grid->addLayout(files, 0, 0);
    auto* heading = label(this, "label_2", tr("Names Editor"));
    QFont f = heading->font();
    f.setPointSize(13);
    heading->setFont(f);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 1, 0);
    grid->addWidget(line(this, "line"), 2, 0);
    listWidget = new QListWidget(this);
    listWidget->setObjectName(QStringLiteral("list_Names"));
    grid->addWidget(listWidget, 3, 0);
    grid->addWidget(line(this, "line_2"), 4, 0);
    auto* edit = new QHBoxLayout;
    edit->addWidget(label(this, "label", tr("Name:")));
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("line_Name"));
    edit->addWidget(name);
    edit->addWidget(listpage::button(this, "button_addName", tr("Add")));
    edit->addWidget(listpage::button(this, "button_removeName", tr("Remove")));
    grid->addLayout(edit, 5, 0);
    // Finds children by object name and joins, for instance, the clicked signal of
    // "button_addName" to on_button_addName_clicked. It has to run after the widgets exist and
    // carry their names, or their slots stay unconnected.
    QMetaObject::connectSlotsByName(this);
}

// Clearing a list that has a current row reports an empty current text, and
// on_list_Names_currentTextChanged then empties the name box too. Callers therefore read the box
// before they refresh.
void NameListEditor::refresh() {
    listWidget->clear();
    listWidget->addItems(list);
}

// The comparison is exact and case-sensitive and nothing is trimmed, so "Smith" and "smith" are
// two names. An empty box is ignored without a message.
void NameListEditor::on_button_addName_clicked() {
    const QString n = name->text();
    if (n.isEmpty()) return;
    if (list.contains(n))
        Dialogs::current().critical(this, tr("Error!"), tr("This name already exists in the list!"));
    else
        list.append(n);
    refresh();
}

// The text in the box decides what goes, not the selected row. Every equal entry is removed at
// once, which matters when an opened file brought a name in twice; a name that is not listed
// changes nothing.
void NameListEditor::on_button_removeName_clicked() {
    list.removeAll(name->text());
    refresh();
}

// Selecting a row copies its name to the box, which is what lets Remove act on the selected name.
void NameListEditor::on_list_Names_currentTextChanged(const QString& text) { name->setText(text); }

void NameListEditor::on_button_NewNameList_clicked() {
    list.clear();
    refresh();
    name->clear();
}

bool NameListEditor::openNameList(const QString& fileName) {
    // The reader works on a copy that already holds the present names, so the file's names join
    // them. If reading fails, the copy is dropped and `list` is as it was.
    QStringList read = list;
    FileProblem problem;
    if (!readNameList(fileName, read, problem)) {
        listpage::show(this, problem);
        return false;
    }
    list = read;
    refresh();
    name->clear();
    return true;
}

bool NameListEditor::saveNameList(const QString& fileName) {
    return listpage::save(this, fileName, writeNameList(list));
}

void NameListEditor::on_button_OpenNameList_clicked() {
    const QString file =
        Dialogs::current().openFile(this, tr("Open Name List"), tr("Text File (*.txt)"));
    if (!file.isEmpty()) {
        openNameList(file);
        return;
    }
    // Cancelled: nothing is read, but the list is shown afresh with an empty name box.
    refresh();
    name->clear();
}

void NameListEditor::on_button_SaveNameList_clicked() {
    const QString file =
        Dialogs::current().saveFile(this, tr("Save File"), tr("Text Files (*.txt)"));
    // An empty name means the dialog was cancelled, and then nothing is written.
    if (!file.isEmpty()) saveNameList(listpage::withSuffix(file, ".txt"));
}

void NameListEditor::on_button_ReturnToPrevious_clicked() {
    // Lowering the page within its parent's stack uncovers the page below it. What is lowered is
    // the widget given to the constructor, not this editor itself, and a null one is left alone.
    if (page) page->lower();
}

// ---- Newspaper articles ----

NewspaperArticleEditor::NewspaperArticleEditor(const EditorPages& pages_, QWidget* page_)
    : QWidget(page_), pages(pages_), page(page_) {
    formPage(this, "NewspaperArticleEditor", tr("Form"));
    auto* grid = new QGridLayout(this);
    auto* files = new QHBoxLayout;
    files->addWidget(listpage::button(this, "button_newNewspaper", tr("New Newspaper Articles"), 50));
    files->addWidget(listpage::button(this, "button_OpenNewspaper", tr("Open Newspaper Articles"), 50));
    files->addWidget(listpage::button(this, "button_SaveNewspaper", tr("Save Newspaper Articles"), 50));
    grid->addLayout(files, 0, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(
        listpage::button(this, "button_ReturnToPrevious", tr("Return to Previous Editor/Main Menu"), 50));
    side->addStretch();
    grid->addLayout(side, 0, 1, 2, 1);

    auto* body = new QVBoxLayout;
    auto* heading = label(this, "label", tr("Existing Random News Articles:"));
    heading->setAlignment(Qt::AlignCenter);
    body->addWidget(heading);
    // The column order is a contract with refresh(), which fills 0 to 3 with start year, end year,
    // text and localization, and with the cell click slot, which reads them back by the same
    // numbers.
    table = new QTableWidget(0, 4, this);
    table->setObjectName(QStringLiteral("table_Newspaper"));
    table->setHorizontalHeaderLabels(
        {tr("Start Year"), tr("End Year"), tr("Articles"), tr("Localized")});
    // At Qt's column widths an article would show its first dozen letters; its column takes the rest.
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    body->addWidget(table);
    body->addWidget(line(this, "line"));
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout_2"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("textbox_NewspaperArticle"));
    form->addRow(label(this, "label_3", tr("News Article:")), text);
    auto* years = new QHBoxLayout;
    localized = new QCheckBox(tr("Localized"), this);
    localized->setObjectName(QStringLiteral("checkbox_NewspaperLocalized"));
    years->addWidget(localized);
    years->addWidget(label(this, "label_2", tr("Start Year:")));
    startYear = yearBox(this, "spinner_StartingYear", 1900);
    years->addWidget(startYear);
    years->addWidget(label(this, "label_4", tr("End Year:")));
    endYear = yearBox(this, "spinner_EndingYear", 2020);
    years->addWidget(endYear);
    years->addStretch();
    // The form's second row stays empty; the inputs below stand in the field column.
    form->setLayout(2, QFormLayout::FieldRole, years);
    form->setWidget(3, QFormLayout::FieldRole, listpage::button(this, "button_addArticle", tr("Add Article")));
    form->setWidget(4, QFormLayout::FieldRole, listpage::button(this, "button_removeArticle", tr("Remove Article")));
    body->addLayout(form);
    grid->addLayout(body, 1, 0);
    // Runs last for the same reason as in the name list: the buttons and "table_Newspaper" must
    // exist before their slots can be found.
    QMetaObject::connectSlotsByName(this);
}

// Rows follow the order of `list`. The localization is written as its number, so that a click can
// read it back as zero or not zero. The table owns the new items, and clearContents deletes the
// former ones.
void NewspaperArticleEditor::refresh() {
    table->clearContents();
    table->setRowCount(list.size());
    int row = 0;
    for (const NewsArticleEntry& a : list) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(a.startYear)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(a.endYear)));
        table->setItem(row, 2, new QTableWidgetItem(a.text));
        table->setItem(row, 3, new QTableWidgetItem(QString::number(a.localization)));
        ++row;
    }
}

void NewspaperArticleEditor::on_button_addArticle_clicked() {
    // The fields are given by position: localization, start year, end year, text. A second click
    // adds a second equal article, since nothing is looked up first.
    list.append({localized->isChecked() ? 1 : 0, startYear->value(), endYear->value(), text->toPlainText()});
    refresh();
}

// An article is recognised by its text and both years; the localized box plays no part. Of two
// equal articles only the first goes, because the loop stops once the list has been shortened.
void NewspaperArticleEditor::on_button_removeArticle_clicked() {
    const QString t = text->toPlainText();
    for (int i = 0; i < list.size(); ++i)
        if (list[i].text == t && list[i].endYear == endYear->value() && list[i].startYear == startYear->value()) {
            list.removeAt(i);
            break;
        }
    refresh();
}

// The inputs are filled from the row's cells rather than from `list`. A cell without an item reads
// as empty text, which becomes 0 for the years and unticked for the localized box.
void NewspaperArticleEditor::on_table_Newspaper_cellClicked(int row, int) {
    auto cell = [&](int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    };
    listpage::showValue(startYear, cell(0).toInt());
    listpage::showValue(endYear, cell(1).toInt());
    text->setPlainText(cell(2));
    localized->setChecked(cell(3).toInt() != 0);
}

// Also used by openArticles to put the inputs back to their starting values before a file's
// articles are shown.
void NewspaperArticleEditor::on_button_newNewspaper_clicked() {
    startYear->setValue(1900);
    endYear->setValue(2020);
    text->clear();
    localized->setChecked(false);
    list.clear();
    refresh();
}

bool NewspaperArticleEditor::openArticles(const QString& fileName) {
    QVector<NewsArticleEntry> read;
    FileProblem problem;
    if (!readNewsArticles(fileName, read, problem)) {
        listpage::show(this, problem);
        return false;
    }
    // This empties `list` as well, so the articles read must be assigned after it and not before.
    on_button_newNewspaper_clicked();
    list = read;
    refresh();
    return true;
}

bool NewspaperArticleEditor::saveArticles(const QString& fileName) {
    return listpage::save(this, fileName, writeNewsArticles(list));
}

void NewspaperArticleEditor::on_button_OpenNewspaper_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open Newspaper Article File"),
                                                     tr("XML Files (*.xml)"));
    if (!file.isEmpty()) openArticles(file);
}

void NewspaperArticleEditor::on_button_SaveNewspaper_clicked() {
    const QString file =
        Dialogs::current().saveFile(this, tr("Save File"), tr("XML Files (*.xml)"));
    // The suffix is put right only after the cancel check, so a cancelled dialog's empty name does
    // not turn into a file name.
    if (!file.isEmpty()) saveArticles(listpage::withSuffix(file, ".xml"));
}

void NewspaperArticleEditor::on_button_ReturnToPrevious_clicked() {
    if (page) page->lower();
}

// ---- Did-you-know tips ----

DYKEditor::DYKEditor(const EditorPages& pages_, QWidget* page_) : QWidget(page_), pages(pages_), page(page_) {
    formPage(this, "DYKEditor", tr("Form"));
    auto* grid = new QGridLayout(this);
    auto* files = new QHBoxLayout;
    files->addWidget(listpage::button(this, "Button_new", tr("New DYK"), 50));
    files->addWidget(listpage::button(this, "button_open", tr("Open DYK"), 50));
    files->addWidget(listpage::button(this, "button_save", tr("Save DYK"), 50));
    grid->addLayout(files, 0, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(listpage::button(this, "button_ReturnToMain", tr("Return To Main/Previous Editor"), 50));
    side->addStretch();
    grid->addLayout(side, 0, 1, 3, 1);
    auto* body = new QVBoxLayout;
    listWidget = new QListWidget(this);
    listWidget->setObjectName(QStringLiteral("listWidget_dyk"));
    body->addWidget(listWidget);
    body->addWidget(line(this, "line"));
    auto* heading = label(this, "label", tr("Edit"));
    heading->setAlignment(Qt::AlignCenter);
    body->addWidget(heading);
    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("textEdit_dyk"));
    body->addWidget(text);
    body->addWidget(listpage::button(this, "button_add", tr("Add/Edit DYK"), 50));
    body->addWidget(listpage::button(this, "button_remove", tr("Remove DYK"), 50));
    body->addWidget(listpage::button(this, "Button_NewDYK", tr("New DYK"), 50));
    grid->addLayout(body, 1, 0);
    // The match is case-sensitive, so the capital B of "Button_new" and "Button_NewDYK" has to
    // stay the same in the widget names and in the slot names.
    QMetaObject::connectSlotsByName(this);
}

void DYKEditor::refresh() {
    listWidget->clear();
    listWidget->addItems(list);
}

// With nothing selected the text becomes a new tip; otherwise it overwrites the selected one. From
// tips a and b, selecting b and adding c gives a and c. The refresh drops the selection, so
// pressing again appends and gives a, c and c.
void DYKEditor::on_button_add_clicked() {
    const QModelIndexList selected = listWidget->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        list.append(text->toPlainText());
    else
        for (const QModelIndex& i : selected)
            if (i.row() < list.size()) list[i.row()] = text->toPlainText();
    refresh();
}

// Rows are collected first and removed from `list` afterwards, so the selection is not read while
// rows shift. With nothing selected the list is simply drawn again.
void DYKEditor::on_button_remove_clicked() {
    QList<int> rows;
    for (const QModelIndex& i : listWidget->selectionModel()->selectedIndexes())
        if (i.row() < list.size()) rows.append(i.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());  // later rows first, so earlier ones keep their place
    for (int row : rows) list.removeAt(row);
    refresh();
}

// Starts an empty list of tips, unlike on_Button_NewDYK_clicked, which only prepares the inputs
// for one more tip.
void DYKEditor::on_Button_new_clicked() {
    list.clear();
    listWidget->clear();
    text->clear();
}

// The text is inserted into an emptied box, which leaves the cursor behind its last letter.
void DYKEditor::on_listWidget_dyk_itemClicked(QListWidgetItem* item) {
    text->clear();
    text->insertPlainText(item->text());
}

// Dropping the selection is the point here: while a row stays selected, on_button_add_clicked
// would overwrite that tip instead of adding one.
void DYKEditor::on_Button_NewDYK_clicked() {
    text->clear();
    listWidget->clearSelection();
}

bool DYKEditor::openTips(const QString& fileName) {
    QStringList read;
    FileProblem problem;
    if (!readTips(fileName, read, problem)) {
        listpage::show(this, problem);
        return false;
    }
    // A readable file without tips counts as success, so no message appears, and the box and the
    // shown rows stay as they are too.
    if (read.isEmpty()) return true;
    list = read;
    refresh();
    return true;
}

bool DYKEditor::saveTips(const QString& fileName) { return listpage::save(this, fileName, writeTips(list)); }

void DYKEditor::on_button_open_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open File"), tr("XML Files (*.xml)"));
    if (!file.isEmpty()) openTips(file);
}

void DYKEditor::on_button_save_clicked() {
    // A cancelled dialog's empty name can not be written, and that is told as any other.
    const QString file = Dialogs::current().saveFile(this, tr("Save File"), tr("XML Files (*.xml)"));
    saveTips(file.isEmpty() ? file : listpage::withSuffix(file, ".xml"));
}

void DYKEditor::on_button_ReturnToMain_clicked() {
    if (page) page->lower();
}
