#include "ui/TurnEventsEditor.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/MapProject.h"
#include "ui/Dialogs.h"

namespace {

const char* const kRateNames[6] = {"Interest", "Car Price", "Gas", "Buy Rate", "Pension Growth", "Stock Rate"};
double TurnEntry::*const kRates[6] = {&TurnEntry::interest, &TurnEntry::carPrice,      &TurnEntry::gas,
                                      &TurnEntry::buyRate,  &TurnEntry::pensionGrowth, &TurnEntry::stockRate};

QPushButton* button(QWidget* parent, const char* object, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(object));
    return b;
}

}  // namespace

TurnEventsEditor::TurnEventsEditor(const EditorPages&, QWidget* page) : QFrame(page) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    fileLabel = new QLabel(QStringLiteral("New turn events"), this);
    left->addWidget(fileLabel);
    table = new QTableWidget(0, 6, this);
    table->setObjectName(QStringLiteral("Table_TE_Turns"));
    table->setHorizontalHeaderLabels({QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Office"),
                                      QStringLiteral("Components / Vehicles"), QStringLiteral("Cities"),
                                      QStringLiteral("News")});
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int) { showTurn(row); });
    left->addWidget(table);
    auto* files = new QHBoxLayout;
    files->addWidget(button(this, "Button_TE_Load", QStringLiteral("Load Turn Events")));
    files->addWidget(button(this, "Button_TE_Save", QStringLiteral("Save Turn Events")));
    auto* back = button(this, "Button_TE_ReturnToPrevious", QStringLiteral("Return to Previous Editor/Menu"));
    if (page) connect(back, &QPushButton::clicked, page, &QWidget::lower);
    files->addWidget(back);
    left->addLayout(files);
    layout->addLayout(left, 3);

    auto* box = new QGroupBox(QStringLiteral("Month"), this);
    auto* form = new QFormLayout(box);
    year = new QSpinBox(box);
    year->setObjectName(QStringLiteral("SpinBox_TE_Year"));
    year->setRange(1, 9999);
    year->setValue(1900);
    month = new QSpinBox(box);
    month->setObjectName(QStringLiteral("SpinBox_TE_Month"));
    month->setRange(1, 12);
    office = new QLineEdit(box);
    office->setObjectName(QStringLiteral("LineEdit_TE_Office"));
    form->addRow(QStringLiteral("Year:"), year);
    form->addRow(QStringLiteral("Month:"), month);
    form->addRow(QStringLiteral("Office picture:"), office);
    for (int i = 0; i < 6; ++i) {
        rates[i] = new QDoubleSpinBox(box);
        rates[i]->setObjectName(QStringLiteral("SpinBox_TE_Rate%1").arg(i));
        rates[i]->setRange(-1, 100);
        rates[i]->setDecimals(6);  // the file keeps six significant digits
        rates[i]->setSingleStep(0.01);
        rates[i]->setSpecialValueText(QStringLiteral("unchanged"));
        rates[i]->setValue(-1);
        form->addRow(QString::fromLatin1(kRateNames[i]) + QLatin1Char(':'), rates[i]);
    }
    form->addRow(button(box, "Button_TE_StoreTurn", QStringLiteral("Save Month")));
    form->addRow(button(box, "Button_TE_RemoveTurn", QStringLiteral("Remove Month")));
    auto* right = new QVBoxLayout;
    right->addWidget(box);
    right->addStretch();
    layout->addLayout(right, 1);
    QMetaObject::connectSlotsByName(this);
}

bool TurnEventsEditor::openTurnEvents(const QString& fileName) {
    TurnMap read;
    QString error;
    if (!readTurnEvents(fileName, read, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"), error);
        return false;
    }
    turns = read;
    fileLabel->setText(QFileInfo(fileName).fileName());
    fileLabel->setToolTip(fileName);
    refreshTable();
    return true;
}

bool TurnEventsEditor::saveTurnEvents(const QString& fileName) {
    QString error;
    if (!writeTurnEvents(fileName, turns, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    fileLabel->setText(QFileInfo(fileName).fileName());
    fileLabel->setToolTip(fileName);
    Dialogs::current().information(this, QStringLiteral("Save Complete"),
                                   QStringLiteral("The Turn Events File has been saved!"));
    return true;
}

void TurnEventsEditor::on_Button_TE_Load_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) openTurnEvents(file);
}

void TurnEventsEditor::on_Button_TE_Save_clicked() {
    const QString file = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) saveTurnEvents(file);
}

void TurnEventsEditor::refreshTable() {
    table->setRowCount(turns.size());
    int row = 0;
    for (auto it = turns.constBegin(); it != turns.constEnd(); ++it, ++row) {
        const int y = (it.key() - 1) / 12;
        const TurnEntry& t = it.value();
        const QVariant values[] = {y, it.key() - 12 * y, t.officeFile,
                                   QStringLiteral("%1 / %2").arg(t.componentPops.size()).arg(t.vehiclePops.size()),
                                   t.cityChanges.size(), t.newsEvents.size()};
        for (int column = 0; column < 6; ++column) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::DisplayRole, values[column]);
            if (column == 0) item->setData(Qt::UserRole, it.key());
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
}

void TurnEventsEditor::showTurn(int row) {
    QTableWidgetItem* item = table->item(row, 0);
    if (!item) return;
    const int key = item->data(Qt::UserRole).toInt();
    const TurnEntry t = turns.value(key);
    table->selectRow(row);
    year->setValue((key - 1) / 12);
    month->setValue(key - 12 * ((key - 1) / 12));
    office->setText(t.officeFile);
    for (int i = 0; i < 6; ++i) {
        const double v = t.*kRates[i];
        // A rate beyond the box widens it, so saving the month keeps the file's value.
        if (v > rates[i]->maximum()) rates[i]->setMaximum(v);
        rates[i]->setValue(v < -1 ? -1 : v);
    }
}

void TurnEventsEditor::on_Button_TE_StoreTurn_clicked() {
    if (!office->text().isEmpty() && !isPlainFileName(office->text())) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("\"%1\" must be a plain file name.").arg(office->text()));
        return;
    }
    // Only the office and the rates change; the month's other events stay as they were.
    TurnEntry& t = turns[turnKey(year->value(), month->value())];
    t.officeFile = office->text();
    for (int i = 0; i < 6; ++i) t.*kRates[i] = rates[i]->value();
    refreshTable();
}

void TurnEventsEditor::on_Button_TE_RemoveTurn_clicked() {
    const int key = turnKey(year->value(), month->value());
    if (!turns.contains(key)) return;
    if (!Dialogs::current().ask(this, QStringLiteral("Remove Month"),
                                QStringLiteral("Remove every event of %1/%2?").arg(month->value()).arg(year->value())))
        return;
    turns.remove(key);
    refreshTable();
}
