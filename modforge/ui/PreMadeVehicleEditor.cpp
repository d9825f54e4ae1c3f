#include "ui/PreMadeVehicleEditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "model/ComponentsModel.h"
#include "ui/Dialogs.h"

namespace {

// The texts of the form are looked up under the editor's own context.
QString premadeText(const char* text) { return QCoreApplication::translate("PreMadeVehicleEditor", text); }

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(premadeText(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(50);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(premadeText(text), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

}  // namespace

PreMadeVehicleEditor::PreMadeVehicleEditor(const EditorPages& pages_, QWidget* parent)
    : QWidget(parent), pages(pages_) {
    setObjectName(QStringLiteral("PreMadeVehicleEditor"));
    setWindowTitle(tr("Form"));
    resize(1280, 720);
    auto* grid = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(button(this, "Button_Premade_NewList", "New List"));
    top->addWidget(button(this, "Button_Premade_OpenList", "Open List"));
    top->addWidget(button(this, "Button_Premade_SaveList", "Save List"));
    top->addWidget(button(this, "Button_Premade_ReturnToMain", "Return To Main Menu"));
    grid->addLayout(top, 0, 0, 1, 2);

    auto* table = new QTableWidget(0, 6, this);
    table->setObjectName(QStringLiteral("List_Premade_IncludeVehicles"));
    table->setHorizontalHeaderLabels(
        {tr("Name"), tr("Designer"), tr("Car File"), tr("Mesh File"), tr("Start Year"), tr("End Year")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    grid->addWidget(table, 1, 0);

    auto* form = new QFormLayout;
    form->addRow(label(this, "label", "Name:"), edit(this, "TextBox_Premade_Name"));
    form->addRow(label(this, "label_3", "Designer:"), edit(this, "TextBox_Premade_Designer"));
    auto* carRow = new QHBoxLayout;
    carRow->addWidget(edit(this, "TextBox_Premade_CarFileName"));
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("Button_Premade_GetCarFile"));
    pick->setText(tr("..."));
    carRow->addWidget(pick);
    form->addRow(label(this, "label_6", "Car File:"), carRow);
    form->addRow(label(this, "label_8", "Mesh File:"), edit(this, "TextBox_Premade_MeshFile"));
    auto* years = new QHBoxLayout;
    auto* start = new QSpinBox(this);
    start->setObjectName(QStringLiteral("spinBox_premade_StartYear"));
    start->setRange(1900, 9999);
    auto* end = new QSpinBox(this);
    end->setObjectName(QStringLiteral("spinBox_premade_endYear"));
    end->setRange(1901, 9999);
    years->addWidget(start);
    years->addWidget(label(this, "label_2", "End Year:"));
    years->addWidget(end);
    years->addStretch();
    form->addRow(label(this, "label_5", "Start Year:"), years);
    form->addRow(button(this, "Button_Premade_AddNew", "Add New"));
    form->addRow(button(this, "Button_Premade_EditSelected", "Edit Selected"));
    form->addRow(button(this, "Button_Premade_RemoveSelected", "Remove Selected"));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    form->addRow(line);
    QLabel* bulk = label(this, "label_7", "Bulk Add");
    QFont f = bulk->font();
    f.setPointSize(12);
    f.setBold(true);
    bulk->setFont(f);
    bulk->setAlignment(Qt::AlignCenter);
    form->addRow(bulk);
    form->addRow(label(this, "label_9", "Designer Name:"), edit(this, "TextBox_Premade_BulkDesigner"));
    form->addRow(button(this, "Button_Premade_BulkAdd", "Bulk Add Designs"));
    grid->addLayout(form, 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    QMetaObject::connectSlotsByName(this);
}

void PreMadeVehicleEditor::refreshTable() {
    auto* t = w<QTableWidget>("List_Premade_IncludeVehicles");
    t->clearContents();
    t->setRowCount(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const PremadeVehicle& v = list[i];
        t->setItem(i, 0, new QTableWidgetItem(v.designName));
        t->setItem(i, 1, new QTableWidgetItem(v.author));
        t->setItem(i, 2, new QTableWidgetItem(v.carFile));
        t->setItem(i, 3, new QTableWidgetItem(v.baseMesh));
        for (int c : {4, 5}) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::DisplayRole, c == 4 ? v.startYear : v.deathYear);
            t->setItem(i, c, item);
        }
    }
}

PremadeVehicle PreMadeVehicleEditor::fromForm() const {
    PremadeVehicle v;
    v.designName = w<QLineEdit>("TextBox_Premade_Name")->text();
    v.author = w<QLineEdit>("TextBox_Premade_Designer")->text();
    v.carFile = w<QLineEdit>("TextBox_Premade_CarFileName")->text();
    v.baseMesh = w<QLineEdit>("TextBox_Premade_MeshFile")->text();
    v.startYear = w<QSpinBox>("spinBox_premade_StartYear")->value();
    v.deathYear = w<QSpinBox>("spinBox_premade_endYear")->value();
    return v;
}

void PreMadeVehicleEditor::on_Button_Premade_AddNew_clicked() {
    const PremadeVehicle v = fromForm();
    if (!passesEntryChecks(v)) {
        Dialogs::current().critical(
            this, QStringLiteral("Error Adding Design"),
            QStringLiteral("Vehicle design must have a valid .car file, valid .mesh file and a valid name."));
        return;
    }
    list << v;
    refreshTable();
}

void PreMadeVehicleEditor::on_List_Premade_IncludeVehicles_cellClicked(int row, int) {
    QTableWidgetItem* item = w<QTableWidget>("List_Premade_IncludeVehicles")->item(row, 2);
    const QString carFile = item ? item->text() : QString();
    selectedCarFile.clear();
    for (const PremadeVehicle& v : list) {
        if (v.carFile != carFile) continue;
        selectedCarFile = v.carFile;
        w<QLineEdit>("TextBox_Premade_CarFileName")->setText(v.carFile);
        w<QLineEdit>("TextBox_Premade_Designer")->setText(v.author);
        w<QLineEdit>("TextBox_Premade_Name")->setText(v.designName);
        w<QSpinBox>("spinBox_premade_StartYear")->setValue(v.startYear);
        w<QSpinBox>("spinBox_premade_endYear")->setValue(v.deathYear);
        w<QLineEdit>("TextBox_Premade_MeshFile")->setText(v.baseMesh);
        break;
    }
}

void PreMadeVehicleEditor::on_Button_Premade_EditSelected_clicked() {
    for (PremadeVehicle& v : list)
        if (v.carFile == selectedCarFile && !selectedCarFile.isEmpty()) {
            v = fromForm();
            break;
        }
    refreshTable();
}

void PreMadeVehicleEditor::on_Button_Premade_RemoveSelected_clicked() {
    for (int i = 0; i < list.size(); ++i)
        if (list[i].carFile == selectedCarFile && !selectedCarFile.isEmpty()) {
            list.removeAt(i);
            break;
        }
    refreshTable();
}

void PreMadeVehicleEditor::on_Button_Premade_NewList_clicked() {
    if (!Dialogs::current().ask(this, QStringLiteral("Start a New List"),
                                QStringLiteral("Are you sure you want to start a new list? This will clear the data "
                                               "from the current list.")))
        return;
    list.clear();
    refreshTable();
    for (const char* name : {"TextBox_Premade_CarFileName", "TextBox_Premade_Designer", "TextBox_Premade_Name",
                             "TextBox_Premade_MeshFile"})
        w<QLineEdit>(name)->clear();
    w<QSpinBox>("spinBox_premade_StartYear")->setValue(1900);
    w<QSpinBox>("spinBox_premade_endYear")->setValue(1900);
}

bool PreMadeVehicleEditor::openList(const QString& fileName) {
    QVector<PremadeVehicle> read;
    FileProblem problem;
    if (!readPremadeList(fileName, read, problem)) {
        Dialogs::current().critical(this, problem.title, problem.text);
        return false;
    }
    list = read;
    refreshTable();
    return true;
}

void PreMadeVehicleEditor::on_Button_Premade_OpenList_clicked() {
    const QString name = Dialogs::current().openFile(this, QStringLiteral("Open Premade Vehicle List"),
                                                     QStringLiteral("XML Files (*.xml)"));
    if (!name.isEmpty()) openList(name);
}

bool PreMadeVehicleEditor::saveList(const QString& fileName) {
    QString error;
    if (!saveWholeFile(fileName, writePremadeList(list), &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Save Complete"),
                                   QStringLiteral("The Premades File has been saved!"));
    return true;
}

void PreMadeVehicleEditor::on_Button_Premade_SaveList_clicked() {
    QString name = Dialogs::current().saveFile(this, QStringLiteral("Save Premade File List"),
                                               QStringLiteral("XML Files (*.xml)"));
    if (name.isEmpty()) return;
    if (!name.endsWith(QLatin1String(".xml"))) name += QStringLiteral(".xml");
    saveList(name);
}

void PreMadeVehicleEditor::on_Button_Premade_ReturnToMain_clicked() {
    if (pages.preMadeVehicle) pages.preMadeVehicle->lower();
}

void PreMadeVehicleEditor::on_Button_Premade_GetCarFile_clicked() {
    const QString path =
        Dialogs::current().openFile(this, QStringLiteral("Open Saved Car File"), QStringLiteral("Car Files (*.car)"));
    // A cancelled pick names no file, which can not be opened either.
    QString mesh;
    const CarFileHead head = readCarFileHead(path, mesh);
    if (head == CarFileHead::Unreadable) {
        Dialogs::current().critical(this, QStringLiteral("File Error"),
                                    QStringLiteral("Whopse, opening %1 failed.").arg(path));
        return;
    }
    w<QLineEdit>("TextBox_Premade_CarFileName")->setText(QFileInfo(path).fileName());
    if (head == CarFileHead::OutOfDate) {
        Dialogs::current().critical(
            this, QStringLiteral("Out of Date File"),
            QStringLiteral("The %1 car file is for an older version of veltrano.").arg(path));
        return;
    }
    w<QLineEdit>("TextBox_Premade_MeshFile")->setText(mesh);
}

void PreMadeVehicleEditor::bulkAdd(const QString& folder) {
    const QDir dir(folder);
    const QString designer = w<QLineEdit>("TextBox_Premade_BulkDesigner")->text();
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.car")}, QDir::Files,
                                                QDir::Name | QDir::IgnoreCase)) {
        QString mesh;
        const CarFileHead head = readCarFileHead(f.filePath(), mesh);
        if (head == CarFileHead::Unreadable) {
            Dialogs::current().critical(this, QStringLiteral("File Error"),
                                        QStringLiteral("Whopse, opening %1 failed.").arg(f.fileName()));
            break;
        }
        if (head == CarFileHead::OutOfDate) continue;
        PremadeVehicle v;
        v.carFile = f.fileName();
        const int dot = v.carFile.lastIndexOf(QLatin1String(".car"));
        v.designName = dot < 0 ? v.carFile : v.carFile.left(dot);
        v.author = designer;
        v.baseMesh = mesh;
        v.startYear = 1900;
        v.deathYear = 1999;
        if (passesEntryChecks(v)) list << v;
    }
    refreshTable();
}

void PreMadeVehicleEditor::on_Button_Premade_BulkAdd_clicked() {
    const QString folder = Dialogs::current().folder(this, QStringLiteral("Select Car Folder"));
    if (!folder.isEmpty()) bulkAdd(folder);  // a cancelled dialog adds nothing
}
