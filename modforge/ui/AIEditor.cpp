#include "ui/AIEditor.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/MapProject.h"
#include "ui/Dialogs.h"

namespace {

QPushButton* button(QWidget* parent, const char* object, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(object));
    return b;
}

QLineEdit* line(QWidget* parent, const QString& object, const QString& pattern = QString()) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(object);
    if (!pattern.isEmpty()) e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
}

}  // namespace

AIEditor::AIEditor(const EditorPages& pages_, QWidget* page) : QFrame(page), pages(pages_) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    fileLabel = new QLabel(this);
    fileLabel->setObjectName(QStringLiteral("Label_AI_CurrentFile"));
    left->addWidget(fileLabel);
    table = new QTableWidget(0, 5, this);
    table->setObjectName(QStringLiteral("Table_AI_Companies"));
    table->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("HQ"),
                                      QStringLiteral("Founded"), QStringLiteral("Death")});
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int) { showCompany(row); });
    left->addWidget(table);
    auto* files = new QHBoxLayout;
    files->addWidget(button(this, "Button_AI_NewList", QStringLiteral("New AI List")));
    files->addWidget(button(this, "Button_AI_LoadList", QStringLiteral("Load AI List")));
    files->addWidget(button(this, "Button_AI_SaveList", QStringLiteral("Save AI List")));
    left->addLayout(files);
    auto* nav = new QHBoxLayout;
    auto* back = button(this, "Button_AI_ReturnToPrevious", QStringLiteral("Return to Previous Editor/Menu"));
    if (page) connect(back, &QPushButton::clicked, page, &QWidget::lower);
    nav->addWidget(back);
    auto* cities = button(this, "Button_AI_CityEditor", QStringLiteral("City Editor"));
    connect(cities, &QPushButton::clicked, this, [this] {
        if (pages.cityEditor) pages.cityEditor->raise();
    });
    nav->addWidget(cities);
    left->addLayout(nav);
    layout->addLayout(left, 1);

    auto* formBox = new QGroupBox(QStringLiteral("Company"), this);
    auto* grid = new QGridLayout(formBox);
    int n = 0;
    auto place = [&](const QString& label, QWidget* w) {
        const int row = n % 16, column = (n / 16) * 2;
        grid->addWidget(new QLabel(label, formBox), row, column);
        grid->addWidget(w, row, column + 1);
        ++n;
    };
    auto intField = [&](const QString& label, const QString& object, int min, int max,
                        std::function<double(const AICompany&)> get, std::function<void(AICompany&, double)> set) {
        auto* s = new QSpinBox(formBox);
        s->setObjectName(object);
        s->setRange(min, max);
        fields.push_back({s, std::move(get), std::move(set), false});
        place(label, s);
    };
    auto realField = [&](const QString& label, const QString& object, std::function<double(const AICompany&)> get,
                         std::function<void(AICompany&, double)> set) {
        auto* s = new QDoubleSpinBox(formBox);
        s->setObjectName(object);
        s->setRange(-1, 10);
        s->setDecimals(6);  // the file keeps six significant digits
        s->setSingleStep(0.05);
        fields.push_back({s, std::move(get), std::move(set), true});
        place(label, s);
    };
#define VT_AI_INT(label, member, min, max)                                                                   \
    intField(QStringLiteral(label), QStringLiteral("SpinBox_AI_" #member), min, max,                        \
             [](const AICompany& c) { return double(c.member); }, [](AICompany& c, double v) { c.member = int(v); })
    VT_AI_INT("ID:", ID, 1, 99999);
    name = line(formBox, QStringLiteral("LineEdit_AI_Name"));
    place(QStringLiteral("Name:"), name);
    VT_AI_INT("Owner ID:", OwnerID, 0, 99999);
    VT_AI_INT("Head Office City:", HQ, 0, 99999);
    VT_AI_INT("Founded:", Founded, 1800, 9999);
    VT_AI_INT("Death (-1: picked):", Death, -1, 9999);
    logo = line(formBox, QStringLiteral("LineEdit_AI_Logo"));
    place(QStringLiteral("Logo:"), logo);
    onHand = line(formBox, QStringLiteral("LineEdit_AI_OnHand"), QStringLiteral("-?\\d{0,18}"));
    place(QStringLiteral("Funds (-1: picked):"), onHand);
    loans = line(formBox, QStringLiteral("LineEdit_AI_Loans"), QStringLiteral("-?\\d{0,18}"));
    place(QStringLiteral("Loans:"), loans);
    VT_AI_INT("Credit (0 D to 9 AAA):", Credit, -1, 9);
    VT_AI_INT("Generic Designer:", GenericDesigner, 0, 1);
#undef VT_AI_INT
    auto group = [&](const char* const* names, int count, auto member, int min, int max) {
        for (int i = 0; i < count; ++i)
            intField(QString::fromLatin1(names[i]) + QLatin1Char(':'),
                     QStringLiteral("SpinBox_AI_") + QLatin1String(names[i]), min, max,
                     [member, i](const AICompany& c) { return double((c.*member)[i]); },
                     [member, i](AICompany& c, double v) { (c.*member)[i] = int(v); });
    };
    group(kAISkillNames, 5, &AICompany::skills, -1, 100);
    group(kAIDesignNames, 6, &AICompany::design, -1, 100);
    group(kAIImageNames, 4, &AICompany::image, -1, 100);
    for (int i = 0; i < 19; ++i)
        realField(QString::fromLatin1(kAIBehaviourNames[i]) + QLatin1Char(':'),
                  QStringLiteral("SpinBox_AI_") + QLatin1String(kAIBehaviourNames[i]),
                  [i](const AICompany& c) { return c.behaviour[i]; },
                  [i](AICompany& c, double v) { c.behaviour[i] = v; });
    auto* right = new QVBoxLayout;
    right->addWidget(formBox);
    auto* companyButtons = new QHBoxLayout;
    companyButtons->addWidget(button(this, "Button_AI_NewCompany", QStringLiteral("New Company")));
    companyButtons->addWidget(button(this, "Button_AI_SaveCompany", QStringLiteral("Save Company")));
    companyButtons->addWidget(button(this, "Button_AI_RemoveCompany", QStringLiteral("Remove Company")));
    right->addLayout(companyButtons);
    right->addStretch();
    layout->addLayout(right, 2);

    QMetaObject::connectSlotsByName(this);
    on_Button_AI_NewList_clicked();
}

void AIEditor::on_Button_AI_NewList_clicked() {
    companyList.clear();
    currentFileName.clear();
    fileLabel->setText(QStringLiteral("New AI list"));
    fileLabel->setToolTip(QString());
    refreshTable();
    on_Button_AI_NewCompany_clicked();
}

bool AIEditor::openAIScript(const QString& fileName) {
    AICompanyList read;
    QString error;
    if (!readAIScript(fileName, read, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"), error);
        return false;
    }
    companyList = read;
    currentFileName = fileName;
    fileLabel->setText(QFileInfo(fileName).fileName());
    fileLabel->setToolTip(fileName);
    refreshTable();
    if (!companyList.isEmpty()) showCompany(0);
    return true;
}

bool AIEditor::saveAIScript(const QString& fileName) {
    QString error;
    if (!writeAIScript(fileName, companyList, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    currentFileName = fileName;
    fileLabel->setText(QFileInfo(fileName).fileName());
    fileLabel->setToolTip(fileName);
    Dialogs::current().information(this, QStringLiteral("Save Complete"), QStringLiteral("The AI File has been saved!"));
    return true;
}

void AIEditor::on_Button_AI_LoadList_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) openAIScript(file);
}

void AIEditor::on_Button_AI_SaveList_clicked() {
    const QString file = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) saveAIScript(file);
}

void AIEditor::refreshTable() {
    table->setRowCount(companyList.size());
    int row = 0;
    for (const AICompany& c : companyList) {
        const QVariant values[] = {c.ID, c.Name, c.HQ, c.Founded, c.Death};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::DisplayRole, values[column]);
            table->setItem(row, column, item);
        }
        ++row;
    }
    table->resizeColumnsToContents();
}

int AIEditor::selectedId() const {
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    return selected.isEmpty() ? -1 : table->item(selected.first()->row(), 0)->data(Qt::DisplayRole).toInt();
}

void AIEditor::showCompany(int row) {
    QTableWidgetItem* item = table->item(row, 0);
    if (!item) return;
    const auto it = companyList.constFind(item->data(Qt::DisplayRole).toInt());
    if (it == companyList.constEnd()) return;
    table->selectRow(row);
    loadForm(it.value());
}

void AIEditor::loadForm(const AICompany& c) {
    for (const Field& f : fields) {
        const double v = f.get(c);
        // A file value beyond a box's range widens the box, so storing the company keeps it.
        if (f.real) {
            auto* s = static_cast<QDoubleSpinBox*>(f.widget);
            if (v < s->minimum()) s->setMinimum(v);
            if (v > s->maximum()) s->setMaximum(v);
            s->setValue(v);
        } else {
            auto* s = static_cast<QSpinBox*>(f.widget);
            if (v < s->minimum()) s->setMinimum(int(v));
            if (v > s->maximum()) s->setMaximum(int(v));
            s->setValue(int(v));
        }
    }
    name->setText(c.Name);
    logo->setText(c.Logo);
    onHand->setText(QString::number(c.OnHand));
    loans->setText(QString::number(c.Loans));
}

AICompany AIEditor::readForm() const {
    AICompany c;
    for (const Field& f : fields)
        f.set(c, f.real ? static_cast<QDoubleSpinBox*>(f.widget)->value() : static_cast<QSpinBox*>(f.widget)->value());
    c.Name = name->text();
    c.Logo = logo->text();
    c.OnHand = onHand->text().toLongLong();
    c.Loans = loans->text().toLongLong();
    return c;
}

void AIEditor::on_Button_AI_NewCompany_clicked() {
    AICompany c;
    // The next id after the highest, so a new company never replaces one.
    c.ID = c.OwnerID = companyList.isEmpty() ? 1 : companyList.lastKey() + 1;
    c.Founded = 1900;
    c.Death = c.OnHand = c.Credit = -1;
    loadForm(c);
    table->clearSelection();
}

void AIEditor::on_Button_AI_SaveCompany_clicked() {
    const AICompany c = readForm();
    if (c.Name.trimmed().isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Error"), QStringLiteral("The company needs a name."));
        return;
    }
    if (!c.Logo.isEmpty() && !isPlainFileName(c.Logo)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("The logo \"%1\" must be a plain file name.").arg(c.Logo));
        return;
    }
    if (c.ID != selectedId() && companyList.contains(c.ID) &&
        !Dialogs::current().ask(this, QStringLiteral("Overwrite"),
                                QStringLiteral("%1 already has the id %2. Overwrite it?")
                                    .arg(companyList.value(c.ID).Name)
                                    .arg(c.ID)))
        return;
    companyList.insert(c.ID, c);
    refreshTable();
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->data(Qt::DisplayRole).toInt() == c.ID) table->selectRow(row);
}

void AIEditor::on_Button_AI_RemoveCompany_clicked() {
    const int id = selectedId();
    if (id < 0) return;
    companyList.remove(id);
    refreshTable();
    on_Button_AI_NewCompany_clicked();
}
