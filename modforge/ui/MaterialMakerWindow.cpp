/*
 * Builds the window in which material names are paired with texture files, and carries the pairs
 * to and from a material script. The keyed list is the real data: the two edit fields feed it, the
 * table is redrawn from it after a change, and saving writes the list, not the table. A click in
 * the table goes the other way and copies a row into the fields, ready to be changed or deleted.
 * The button and table slots have no connect calls of their own; they are found through the object
 * names set in the constructor.
 */
#include "ui/MaterialMakerWindow.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include "model/ComponentsModel.h"
#include "ui/Dialogs.h"
#include "ui/ListPageKit.h"

namespace {
QFrame* line(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}
// The translation is looked up in the window's context, because a free function has no tr of its
// own. The object name is more than a label: Button_MatEditor_SaveMatFile is what ties that button
// to on_Button_MatEditor_SaveMatFile_clicked.
QPushButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(MaterialMakerWindow::tr(text), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
QLabel* label(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(MaterialMakerWindow::tr(text), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
}  // namespace

MaterialMakerWindow::MaterialMakerWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName(QStringLiteral("MaterialMakerWindow"));
    setWindowTitle(tr("MainWindow"));
    resize(480, 640);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // A long path shows its start and end; the whole of it is the tool tip.
    currentFile = new listpage::PathLabel(tr("None"), central);
    currentFile->setObjectName(QStringLiteral("Label_MatEditor_CurrentMatFile"));
    grid->addWidget(label(central, "label_4", "Current File:"), 0, 0);
    grid->addWidget(currentFile, 0, 1);
    grid->addWidget(button(central, "Button_MatEditor_OpenMatFile", "Open"), 1, 0);
    grid->addWidget(button(central, "Button_MatEditor_SaveMatFile", "Save"), 1, 1);
    // The last two numbers are the row and column span: this rule starts at row 2, column 0 and
    // covers one row and both columns.
    grid->addWidget(line(central, "line_2"), 2, 0, 1, 2);
    QLabel* heading = label(central, "label_3", "Current Materials In File");
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 3, 0, 1, 2);
    grid->addWidget(line(central, "line_3"), 4, 0, 1, 2);
    table = new QTableWidget(0, 2, central);
    table->setObjectName(QStringLiteral("Table_MatEditor_Mats"));
    table->setHorizontalHeaderLabels({tr("Material Name"), tr("Texture File")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->addWidget(table, 5, 0, 1, 2);
    grid->addWidget(line(central, "line"), 6, 0, 1, 2);
    nameEdit = new QLineEdit(central);
    nameEdit->setObjectName(QStringLiteral("Line_MatEditor_MatName"));
    textureEdit = new QLineEdit(central);
    textureEdit->setObjectName(QStringLiteral("Line_MatEditor_TextureFile"));
    grid->addWidget(label(central, "label", "Material Name:"), 7, 0);
    grid->addWidget(nameEdit, 7, 1);
    grid->addWidget(label(central, "label_2", "Texture File:"), 8, 0);
    grid->addWidget(textureEdit, 8, 1);
    grid->addWidget(button(central, "Button_MatEditor_AddEditMat", "Add/Edit Material"), 9, 0, 1, 2);
    grid->addWidget(button(central, "Button_MatEditor_ClearMatInfo", "Clear Material Info"), 10, 0, 1, 2);
    grid->addWidget(button(central, "Button_MatEditor_DeleteMat", "Delete Material"), 11, 0, 1, 2);
    setCentralWidget(central);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);
    // Has to come after the widgets are made and named, since it searches the children that exist
    // now for names that fit the on_..._clicked and on_..._cellClicked slots. A renamed widget
    // loses its slot unless the slot is renamed with it.
    QMetaObject::connectSlotsByName(this);
}

void MaterialMakerWindow::on_Button_MatEditor_AddEditMat_clicked() {
    // The texture is checked first and the name only when the texture passes, so the author sees
    // one message at a time. A problem with either leaves the list as it was.
    QString problem = textureNameProblem(textureEdit->text());
    if (problem.isEmpty()) problem = materialNameProblem(nameEdit->text());
    if (!problem.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), problem);
        return;
    }
    // The name is the key. Adding "wall" with a.dds and then "wall" with b.dds leaves one entry
    // holding b.dds, while a changed name makes a second entry beside the old one.
    list.insert(nameEdit->text(), textureEdit->text());
    refreshMaterialTable();
}

void MaterialMakerWindow::on_Button_MatEditor_DeleteMat_clicked() {
    // Goes by the name in the field, not by the row selected in the table; a name that is not in
    // the list removes nothing.
    list.remove(nameEdit->text());
    refreshMaterialTable();
}

void MaterialMakerWindow::on_Button_MatEditor_ClearMatInfo_clicked() {
    nameEdit->clear();
    textureEdit->clear();
}

void MaterialMakerWindow::on_Table_MatEditor_Mats_cellClicked(int row, int) {
    // A cell that was never filled has no item, hence the null tests; the field then keeps its
    // text.
    if (QTableWidgetItem* n = table->item(row, 0)) nameEdit->setText(n->text());
    if (QTableWidgetItem* t = table->item(row, 1)) textureEdit->setText(t->text());
}

void MaterialMakerWindow::on_Button_MatEditor_SaveMatFile_clicked() {
    QString path = Dialogs::current().saveFile(this, QStringLiteral("Save File"),
                                               QStringLiteral("Material Files (*.material)"));
    // A cancelled dialog must stop here: saveTo would turn the empty name into ".material" and try
    // to write a file called that.
    if (!path.isEmpty()) saveTo(path);
}

bool MaterialMakerWindow::saveTo(QString path) {
    // "stone" becomes "stone.material", and "stone.material" stays as it is. The path is taken by
    // value so that the suffix can be added here and the label below shows the name really
    // written.
    if (!path.endsWith(QLatin1String(".material"))) path += QLatin1String(".material");
    QString error;
    if (!saveWholeFile(path, writeMaterialScript(list), &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error!"),
                                    QStringLiteral("Can not write to %1\n%2").arg(path, error));
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the label on the file it
    // named before.
    listpage::showPath(currentFile, path);
    return true;
}

void MaterialMakerWindow::on_Button_MatEditor_OpenMatFile_clicked() {
    QString path = Dialogs::current().openFile(this, QStringLiteral("Open Material File"),
                                               QStringLiteral("Material File (*.material)"));
    if (path.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Error!"),
                                    QStringLiteral("We could not read your material file!"));
        return;
    }
    openFrom(path);
}

bool MaterialMakerWindow::openFrom(const QString& path) {
    QFile file(path);
    // Text mode turns Windows line ends into single newlines before the parser sees them.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Dialogs::current().critical(this, QStringLiteral("Error!"),
                                    QStringLiteral("We could not read your material file!"));
        return false;
    }
    // The parsed list replaces the old one and is not merged with it, so entries that were not
    // saved are gone. The table is redrawn only after this, because it reads from the list.
    list = parseMaterialScript(QString::fromLocal8Bit(file.readAll()));
    listpage::showPath(currentFile, path);
    refreshMaterialTable();
    return true;
}

void MaterialMakerWindow::refreshMaterialTable() {
    // Drops the cells but keeps the headers; the row count is then fitted to the list, so three
    // materials give rows 0 to 2. The table owns the items it is given and deletes them when they
    // are cleared.
    table->clearContents();
    table->setRowCount(list.size());
    int row = 0;
    for (auto it = list.cbegin(); it != list.cend(); ++it, ++row) {
        table->setItem(row, 0, new QTableWidgetItem(it.key()));
        table->setItem(row, 1, new QTableWidgetItem(it.value()));
    }
}
