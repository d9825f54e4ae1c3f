#include "ui/AIEditor.h"

#include <QComboBox>
#include <QDir>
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

#include "model/AIPresets.h"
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
    name->setMinimumWidth(170);
    logo = line(formBox, QStringLiteral("LineEdit_AI_Logo"));
    logo->setMinimumWidth(170);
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
    auto* helpers = new QGroupBox(QStringLiteral("Helper Scripts"), this);
    auto* hgrid = new QGridLayout(helpers);
    cityScriptLabel = new QLabel(QStringLiteral("No City Script Selected."), helpers);
    cityScriptLabel->setObjectName(QStringLiteral("label_CityHelper"));
    logoFolderLabel = new QLabel(QStringLiteral("No Logo Folder Selected."), helpers);
    logoFolderLabel->setObjectName(QStringLiteral("label_LogoFolderHelper"));
    for (QLabel* l : {cityScriptLabel, logoFolderLabel}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cityChoice = new QComboBox(helpers);
    cityChoice->setObjectName(QStringLiteral("combo_CityList"));
    logoChoice = new QComboBox(helpers);
    logoChoice->setObjectName(QStringLiteral("combo_LogoList"));
    hgrid->addWidget(new QLabel(QStringLiteral("City Script:"), helpers), 0, 0);
    hgrid->addWidget(cityScriptLabel, 0, 1);
    hgrid->addWidget(button(helpers, "button_LoadCityScript", QStringLiteral("...")), 0, 2);
    hgrid->addWidget(new QLabel(QStringLiteral("Head Office:"), helpers), 1, 0);
    hgrid->addWidget(cityChoice, 1, 1, 1, 2);
    ownerChoice = new QComboBox(helpers);
    ownerChoice->setObjectName(QStringLiteral("combo_OwnerList"));
    hgrid->addWidget(new QLabel(QStringLiteral("Owner:"), helpers), 4, 0);
    hgrid->addWidget(ownerChoice, 4, 1, 1, 2);
    hgrid->addWidget(new QLabel(QStringLiteral("Logo Folder:"), helpers), 2, 0);
    hgrid->addWidget(logoFolderLabel, 2, 1);
    hgrid->addWidget(button(helpers, "button_LoadLogoFolder", QStringLiteral("...")), 2, 2);
    hgrid->addWidget(new QLabel(QStringLiteral("Logo:"), helpers), 3, 0);
    hgrid->addWidget(logoChoice, 3, 1, 1, 2);
    hgrid->setColumnStretch(1, 1);
    left->addWidget(helpers);
    // Choosing a city or a logo fills its field; the field stays editable by hand.
    connect(cityChoice, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { field<QSpinBox>("HQ")->setValue(cityChoice->itemData(i).toInt()); });
    connect(logoChoice, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { logo->setText(logoChoice->itemText(i)); });
    // "Self Owned" makes the shown company its own owner.
    connect(ownerChoice, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        const int owner = ownerChoice->itemData(i).toInt();
        field<QSpinBox>("OwnerID")->setValue(owner > 0 ? owner : field<QSpinBox>("ID")->value());
    });
    connect(field<QSpinBox>("OwnerID"), QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int owner) {
        const int i = ownerChoice->findData(owner);
        ownerChoice->setCurrentIndex(owner == field<QSpinBox>("ID")->value() || i < 0 ? 0 : i);
    });
    connect(field<QSpinBox>("HQ"), QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int id) { cityChoice->setCurrentIndex(cityChoice->findData(id)); });
    connect(logo, &QLineEdit::textChanged, this,
            [this](const QString& name) { logoChoice->setCurrentIndex(logoChoice->findText(name)); });

    auto* presets = new QGroupBox(QStringLiteral("Quick Choices"), this);
    auto* pgrid = new QGridLayout(presets);
    const char* const objects[6] = {"combo_QuickFinances", "combo_QuickSkills", "combo_QuickDesignSkills",
                                    "combo_QuickImage", "combo_QuickDesignBehavior", "combo_QuickAgression"};
    const char* const labels[6] = {"Finances:", "Skills:", "Design Skills:", "Image:", "Design Behavior:",
                                   "Aggressions:"};
    for (int g = 0; g < 6; ++g) {
        quick[g] = new QComboBox(presets);
        quick[g]->setObjectName(QLatin1String(objects[g]));
        pgrid->addWidget(new QLabel(QLatin1String(labels[g]), presets), g / 2, (g % 2) * 2);
        pgrid->addWidget(quick[g], g / 2, (g % 2) * 2 + 1);
    }
    for (const QuickFinance& q : kQuickFinances) quick[0]->addItem(QLatin1String(q.name));
    for (const QuickChoice& q : kQuickSkills) quick[1]->addItem(QLatin1String(q.name));
    for (const QuickChoice& q : kQuickDesignSkills) quick[2]->addItem(QLatin1String(q.name));
    for (const QuickChoice& q : kQuickImage) quick[3]->addItem(QLatin1String(q.name));
    for (const QuickBehaviour& q : kQuickBehaviours) quick[4]->addItem(QLatin1String(q.name));
    for (const QuickAggression& q : kQuickAggressions) quick[5]->addItem(QLatin1String(q.name));
    for (int g = 0; g < 6; ++g)
        connect(quick[g], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, g](int index) { applyQuickChoice(g, index); });

    auto* right = new QVBoxLayout;
    right->addWidget(presets);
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
    ownerChoice->clear();
    ownerChoice->addItem(QStringLiteral("Self Owned"), 0);
    for (const AICompany& c : companyList) ownerChoice->addItem(QStringLiteral("%1 (%2)").arg(c.Name).arg(c.ID), c.ID);
    const int owner = field<QSpinBox>("OwnerID")->value();
    ownerChoice->setCurrentIndex(owner == field<QSpinBox>("ID")->value() ? 0 : qMax(0, ownerChoice->findData(owner)));
    table->setRowCount(companyList.size());
    int row = 0;
    for (const AICompany& c : companyList) {
        const auto city = scriptCities.constFind(c.HQ);
        const QVariant hq = city == scriptCities.constEnd() ? QVariant(c.HQ)
                                                            : QVariant(QStringLiteral("%1 (%2)").arg(c.HQ).arg(city->name));
        const QVariant values[] = {c.ID, c.Name, hq, c.Founded, c.Death};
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

template <class Box>
Box* AIEditor::field(const char* name) const {
    return findChild<Box*>(QStringLiteral("SpinBox_AI_") + QLatin1String(name));
}

void AIEditor::applyQuickChoice(int group, int index) {
    if (index < 0) return;
    auto ints = [this](const char* const* names, int count, int value) {
        for (int i = 0; i < count; ++i) field<QSpinBox>(names[i])->setValue(value);
    };
    switch (group) {
    case 0: {
        const Finances f = quickFinances(index, field<QSpinBox>("Founded")->value());
        onHand->setText(QString::number(f.funds));
        loans->setText(QString::number(f.loans));
        field<QSpinBox>("Credit")->setValue(f.credit);
        break;
    }
    case 1: ints(kAISkillNames, 5, kQuickSkills[index].value); break;
    case 2: ints(kAIDesignNames, 6, kQuickDesignSkills[index].value); break;
    case 3: ints(kAIImageNames, 4, kQuickImage[index].value); break;
    case 4:
        field<QSpinBox>("GenericDesigner")->setValue(kQuickBehaviours[index].generic ? 1 : 0);
        for (int i = 0; i < 8; ++i)
            field<QDoubleSpinBox>(kAIBehaviourNames[i])->setValue(kQuickBehaviours[index].ratings[i]);
        break;
    case 5:
        for (int i = 0; i < 11; ++i)
            field<QDoubleSpinBox>(kAIBehaviourNames[8 + i])->setValue(kQuickAggressions[index].values[i]);
        break;
    }
}

void AIEditor::resetCompanyForm() {
    AICompany c;
    // The next id after the highest, so a new company never replaces one; it owns itself.
    c.ID = c.OwnerID = companyList.isEmpty() ? 1 : companyList.lastKey() + 1;
    c.HQ = cityChoice->count() > 1 ? cityChoice->itemData(1).toInt() : 1;
    c.Founded = 1900;
    c.Death = 1950;
    c.OnHand = 1000000;
    c.Credit = 7;
    for (int& v : c.skills) v = 20;
    for (int& v : c.design) v = 20;
    for (int& v : c.image) v = 20;
    for (double& v : c.behaviour) v = 0.5;
    loadForm(c);
    loans->clear();
    // The default choices: average skills and design, medium finances, an unknown image;
    // behaviour and aggressions stay at the middle values above.
    const int defaults[6] = {3, 3, 3, 4, 0, 0};
    for (int g = 0; g < 6; ++g) {
        const QSignalBlocker block(quick[g]);
        quick[g]->setCurrentIndex(defaults[g]);
        if (defaults[g] != 0) applyQuickChoice(g, defaults[g]);
    }
    cityChoice->setCurrentIndex(cityChoice->findData(c.HQ));
}

void AIEditor::on_Button_AI_NewCompany_clicked() {
    resetCompanyForm();
    table->clearSelection();
}

bool AIEditor::loadScriptCities(const QString& fileName) {
    CityList read;
    QString error;
    if (!readCityScript(fileName, read, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"), error);
        return false;
    }
    scriptCities = read;
    cityChoice->clear();
    for (const CityEntry& c : scriptCities)
        cityChoice->addItem(QStringLiteral("%1, %2 (%3)").arg(c.name, c.nation).arg(c.id), c.id);
    cityScriptLabel->setText(fileName);
    cityScriptLabel->setToolTip(fileName);
    cityChoice->setCurrentIndex(cityChoice->findData(field<QSpinBox>("HQ")->value()));
    refreshTable();
    return true;
}

void AIEditor::loadLogoFolder(const QString& folder) {
    logoChoice->clear();
    logoChoice->addItems(QDir(folder).entryList({QStringLiteral("*.dds"), QStringLiteral("*.png")}, QDir::Files,
                                                QDir::Name | QDir::IgnoreCase));
    logoChoice->setCurrentIndex(logoChoice->findText(logo->text()));
    logoFolderLabel->setText(folder);
    logoFolderLabel->setToolTip(folder);
}

void AIEditor::on_button_LoadCityScript_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) loadScriptCities(file);
}

void AIEditor::on_button_LoadLogoFolder_clicked() {
    const QString folder = Dialogs::current().folder(this, QStringLiteral("Select Logo Folder"));
    if (!folder.isEmpty()) loadLogoFolder(folder);
}

void AIEditor::on_Button_AI_SaveCompany_clicked() {
    const AICompany c = readForm();
    auto refuse = [this](const QString& text) { Dialogs::current().critical(this, QStringLiteral("Error!"), text); };
    if (c.Name.trimmed().isEmpty()) return refuse(QStringLiteral("Company Name must not be blank!"));
    // -1 leaves the death year and the funds for the game to pick.
    if (c.Death != -1 && c.Death <= c.Founded)
        return refuse(QStringLiteral("Error starting year must be lower than death year!"));
    if (c.OnHand != -1 && c.OnHand <= 0) return refuse(QStringLiteral("Starting funds must be greater than 0!"));
    if (c.Logo.isEmpty()) return refuse(QStringLiteral("Logo File Must Not Be Blank!"));
    if (!isPlainFileName(c.Logo))
        return refuse(QStringLiteral("The logo \"%1\" must be a plain file name.").arg(c.Logo));
    const bool added = !companyList.contains(c.ID);
    if (added)
        for (const AICompany& other : companyList)
            if (other.Name == c.Name)
                return refuse(QStringLiteral("This company name already exists!\nCompany names must be unique..."));
    if (c.ID != selectedId() && !added &&
        !Dialogs::current().ask(this, QStringLiteral("Overwrite"),
                                QStringLiteral("%1 already has the id %2. Overwrite it?")
                                    .arg(companyList.value(c.ID).Name)
                                    .arg(c.ID)))
        return;
    auto warn = [this](const QString& text) { Dialogs::current().critical(this, QStringLiteral("Warning!"), text); };
    if (c.Name.size() > 20)
        warn(QStringLiteral("Company Names over 20 characters long may have formatting issues!\n You may want to "
                            "edit this name."));
    if (logoChoice->count() > 0 && logoChoice->findText(c.Logo, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        warn(QStringLiteral("This Logo Is Not In The Folder!"));
    if (!scriptCities.isEmpty() && !scriptCities.contains(c.HQ)) warn(QStringLiteral("This City is not in the city script!"));
    companyList.insert(c.ID, c);
    refreshTable();
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->data(Qt::DisplayRole).toInt() == c.ID) table->selectRow(row);
}

void AIEditor::on_Button_AI_RemoveCompany_clicked() {
    const int id = selectedId();
    if (id < 0) return;
    // Ids stay 1..n: later companies move down one, and the companies the removed one
    // owned now own themselves.
    AICompanyList renumbered;
    for (AICompany c : companyList) {
        if (c.ID == id) continue;
        if (c.ID > id) --c.ID;
        if (c.OwnerID > id)
            --c.OwnerID;
        else if (c.OwnerID == id)
            c.OwnerID = c.ID;
        renumbered.insert(c.ID, c);
    }
    companyList = renumbered;
    refreshTable();
    on_Button_AI_NewCompany_clicked();
}
