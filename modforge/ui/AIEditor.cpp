/*
 * Builds a form for one AI company beside a table of the companies in the open list, and moves
 * values between the two. The company list is what gets opened and saved; the form is only a
 * working copy, filled by loadForm and turned back into a company by readForm, and it reaches the
 * list through storeCompany. A table of field bindings made in the constructor drives both
 * directions. Slots are connected by object name, so the names given to the widgets are part of
 * the wiring. The refreshing flag keeps table and owner list rebuilds from writing into the form,
 * and the id label decides which company a store adds or replaces.
 */
#include "ui/AIEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

#include "model/AIPresets.h"
#include "model/MapProject.h"
#include "ui/Dialogs.h"
#include "ui/LongLongValidator.h"
#include "ui/ToolIcons.h"
#include "ui/ListPageKit.h"

namespace {

using listpage::heading;
using listpage::named;
using listpage::rule;

// Passed through tr() wherever it is added, searched for or compared, so that the three agree in a
// translated interface.
const char* const kSelfOwned = "Self Owned";

// The button gets no connection here: connectSlotsByName later pairs it with its slot through the
// object name passed in.
QToolButton* finder(QWidget* parent, const char* object) {
    auto* b = named(new QToolButton(parent), object);
    b->setText(QStringLiteral("..."));
    return b;
}

// One widget of a form row: an in-row label before it when `label` is set.
struct Cell {
    // The object name of the in-row label, not its caption. When it is null no label is made, and
    // text and rightAligned are not looked at.
    const char* label;
    const char* text;
    QWidget* widget;
    bool rightAligned = true;
};

}  // namespace

// The order of the sections matters. Widgets and field bindings come first, then the connection of
// slots by name, and last the empty list, because resetting the form relies on those slots to
// spread the quick choices.
AIEditor::AIEditor(const EditorPages& pages_, QWidget* page_) : QFrame(page_), pages(pages_), page(page_) {
    setObjectName(QStringLiteral("AIEditor"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(QStringLiteral("Frame"));
    resize(1280, 720);
    auto* grid = named(new QGridLayout(this), "gridLayout");

    auto* top = named(new QHBoxLayout, "horizontalLayout");
    // Each object name must match its slot: "button_OpenAIList" pairs with
    // on_button_OpenAIList_clicked, including the case of the first letter. A renamed button still
    // builds and shows, but a click no longer does anything.
    for (const auto& [object, text] : {std::pair<const char*, const char*>{"Button_makeNewAIList", "New AI List"},
                                       {"button_OpenAIList", "Open AI List"},
                                       {"button_SaveAIList", "Save AI List"}})
        top->addWidget(listpage::button(this, object, QString::fromLatin1(text), 50));
    grid->addLayout(top, 0, 0, 1, 3);

    auto* nav = named(new QVBoxLayout, "verticalLayout_6");
    nav->addWidget(listpage::button(this, "Button_AI_ReturnToPrevious", QStringLiteral("Return to Previous Editor/Menu"), 50));
    nav->addWidget(rule(this, "line_5"));
    nav->addWidget(heading(this, "label_57", "Editors", 15, false));
    nav->addWidget(rule(this, "line_6"));
    nav->addWidget(listpage::button(this, "Button_AI_MapEditor", QStringLiteral("Map Editor"), 50));
    nav->addWidget(listpage::button(this, "Button_AI_TurnEventsEditor", QStringLiteral("Turn Events Editor"), 50));
    nav->addWidget(listpage::button(this, "Button_AI_CityEditor", QStringLiteral("City Editor"), 50));
    findChild<QPushButton*>(QStringLiteral("Button_AI_MapEditor"))->setIconSize(QSize(16, 16));
    setToolIcon(findChild<QPushButton*>(QStringLiteral("Button_AI_TurnEventsEditor")),
                "Calendar with circles_#222222_64px.png", 16);
    setToolIcon(findChild<QPushButton*>(QStringLiteral("Button_AI_CityEditor")), "chess-horse-icon.png", 16);
    nav->addStretch();
    grid->addLayout(nav, 0, 3, 2, 1);

    // The company form.
    auto* scroll = named(new QScrollArea(this), "scrollArea");
    scroll->setFrameShadow(QFrame::Sunken);
    // Wider than its column at the tool's smallest sizes: it scrolls sideways rather than
    // cut its fields off or cover the company list.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto* contents = named(new QWidget(scroll), "scrollAreaWidgetContents");
    // The form boxes are children of this widget, which lies inside the editor, so the recursive
    // searches by name (findChild and connectSlotsByName) reach them.
    auto* h = named(new QWidget(contents), "layoutWidget");
    (new QVBoxLayout(contents))->addWidget(h);
    contents->layout()->setContentsMargins(0, 0, 0, 0);
    auto* form = named(new QFormLayout(h), "formLayout");
    form->setContentsMargins(0, 0, 0, 0);
    // The range has to be set before the value. A fresh QSpinBox runs from 0 to 99, so a starting
    // value of 1900 set first would be cut to 99.
    auto intBox = [&](const char* object, int min, int max, int value) {
        auto* s = named(new QSpinBox(h), object);
        s->setRange(min, max);
        s->setValue(value);
        return s;
    };
    // Two decimals also set the precision of what can be stored, since the box rounds its value to
    // them: 0.333 typed or set here becomes 0.33.
    auto realBox = [&](const char* object, double min, double max, double step) {
        auto* s = named(new QDoubleSpinBox(h), object);
        s->setDecimals(2);
        s->setRange(min, max);
        s->setSingleStep(step);
        return s;
    };
    auto combo = [&](const char* object) {
        auto* c = named(new QComboBox(h), object);
        c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return c;
    };
    idLabel = named(new QLabel(QStringLiteral("PlaceHolder"), h), "Label_AIID");
    name = named(new QLineEdit(h), "lineEdit_AIName");
    ownerId = intBox("spin_OwnerID", 0, 9999, 0);
    ownerChoice = combo("combo_OwnerList");
    hqId = intBox("spin_HQID", 1, 9999, 1);
    cityChoice = combo("combo_CityList");
    auto* founded = intBox("spin_FoundingYear", 1700, 9999, 1900);
    auto* death = intBox("spin_DeathYear", 1701, 9999, 1950);
    logo = named(new QLineEdit(h), "line_AILogo");
    logo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    logoChoice = named(new QComboBox(h), "combo_LogoList");
    // Funds and loans are text boxes because the company keeps them as 64-bit numbers, while a
    // QSpinBox holds only an int.
    onHand = named(new QLineEdit(h), "line_StartingFunds");
    loans = named(new QLineEdit(h), "line_ExistingLoans");
    credit = named(new QComboBox(h), "combo_CreditRating");
    // The place in this list is the number stored as the company's Credit: "D" is 0 and "AAA" is
    // 9. Reordering the entries would change the meaning of every stored rating.
    credit->addItems({"D", "C", "CC", "CCC", "B", "BB", "BBB", "A", "AA", "AAA"});
    generic = named(new QCheckBox(QStringLiteral("Generic Designs"), h), "check_GenericDesign");
    const char* const quickNames[6] = {"combo_QuickFinances", "combo_QuickSkills", "combo_QuickDesignSkills",
                                       "combo_QuickImage", "combo_QuickDesignBehavior", "combo_QuickAgression"};
    // The place in quick is the group number that applyQuickChoice switches on, and the items keep
    // their table's order so that a list index is also a table index. Filling the lists is
    // harmless here because no slot is connected yet; otherwise the first item would set off a
    // search for boxes that do not exist.
    for (int g = 0; g < 6; ++g) quick[g] = named(new QComboBox(h), quickNames[g]);
    for (const QuickFinance& q : kQuickFinances) quick[0]->addItem(QLatin1String(q.name));
    for (const QuickChoice& q : kQuickSkills) quick[1]->addItem(QLatin1String(q.name));
    for (const QuickChoice& q : kQuickDesignSkills) quick[2]->addItem(QLatin1String(q.name));
    for (const QuickChoice& q : kQuickImage) quick[3]->addItem(QLatin1String(q.name));
    for (const QuickBehaviour& q : kQuickBehaviours) quick[4]->addItem(QLatin1String(q.name));
    for (const QuickAggression& q : kQuickAggressions) quick[5]->addItem(QLatin1String(q.name));

    // The numeric values of a company, each with its box.
    auto bindInt = [&](QSpinBox* box, int AICompany::*member) {
        fields.push_back({box, [member](const AICompany& c) { return double(c.*member); },
                          [member](AICompany& c, double v) { c.*member = int(v); }, false});
    };
    bindInt(ownerId, &AICompany::OwnerID);
    bindInt(hqId, &AICompany::HQ);
    bindInt(founded, &AICompany::Founded);
    bindInt(death, &AICompany::Death);
    // The skill, design and image boxes: group 0 skills, 1 design, 2 image, by place in the file.
    struct GroupBox {
        const char* object;
        // The group picks the array inside the company and the index the place in it, so {1, 3} is
        // design[3], the body skill.
        int group, index;
    };
    const GroupBox groupBoxes[] = {
        {"spin_ManuSkills", 0, 0},         {"spin_RnDSkills", 0, 1},           {"spin_AdminSkills", 0, 2},
        {"spin_MarketingSkills", 0, 3},    {"spin_DealershipSkills", 0, 4},    {"spin_EngineDesignSkills", 1, 0},
        {"spin_ChassisDesignSkills", 1, 1}, {"spin_GearboxDesignSkills", 1, 2}, {"spin_BodyDesignSkills", 1, 3},
        {"spin_LuxuryDesignSkills", 1, 4}, {"spin_SafetyDesignSkills", 1, 5},  {"spin_GlobalImage", 2, 0},
        {"spin_QualityImage", 2, 1},       {"spin_RacingImage", 2, 2},         {"spin_WorkmanImage", 2, 3}};
    // Taking the company as auto& lets one function serve both directions: a const company gives a
    // read-only reference for the getter, a plain one gives a reference the setter can assign to.
    auto groupValue = [](auto& c, int group, int index) -> auto& {
        return group == 0 ? c.skills[index] : group == 1 ? c.design[index] : c.image[index];
    };
    QWidget* g[15];
    for (int i = 0; i < 15; ++i) {
        const GroupBox& gb = groupBoxes[i];
        g[i] = intBox(gb.object, 1, 100, 1);
        // Capturing by value copies the GroupBox entry itself, although gb is a reference, so the
        // stored functions do not depend on the local table once the constructor ends.
        fields.push_back({g[i], [=](const AICompany& c) { return double(groupValue(c, gb.group, gb.index)); },
                          [=](AICompany& c, double v) { groupValue(c, gb.group, gb.index) = int(v); }, false});
    }
    QWidget *manu = g[0], *rnd = g[1], *admin = g[2], *marketing = g[3], *dealers = g[4], *engine = g[5],
            *chassis = g[6], *gearbox = g[7], *body = g[8], *luxury = g[9], *safety = g[10], *global = g[11],
            *quality = g[12], *racing = g[13], *work = g[14];
    // The closing true marks a QDoubleSpinBox. It must agree with the kind of box made here, since
    // the later static_cast checks nothing.
    auto behaviourField = [&](const char* object, int index, double min, double max, double step) {
        QDoubleSpinBox* s = realBox(object, min, max, step);
        fields.push_back({s, [index](const AICompany& c) { return c.behaviour[index]; },
                          [index](AICompany& c, double v) { c.behaviour[index] = v; }, true});
        return s;
    };
    // The behaviour and aggression values in the file's order.
    const char* const behaviourBoxes[19] = {
        "spin_PerformanceBehave", "spin_DriveBehave",        "spin_LuxuryBehave",         "spin_SafetyBehave",
        "spin_FuelBehave",        "spin_PowereBehave",       "spin_CargoBehave",          "spin_DependBehave",
        "spin_DesignAgression",   "spin_SalesAggression",    "spin_BuildAggression",      "spin_MarketingAggression",
        "spin_CostsAggression",   "spin_QualityAggression",  "spin_PriceAggression",      "spin_ExpansionAggression",
        "spin_BuildingClustering", "spin_DesignExport",      "spiner_ImportDesign"};
    QWidget* b[19];
    // Places 0 to 15 are ratings from 0.01 to 1.0 in steps of 0.05; places 16 to 18 (clustering,
    // design export and design import) run from 0 to 99.99 in whole steps.
    for (int i = 0; i < 19; ++i)
        b[i] = i < 16 ? behaviourField(behaviourBoxes[i], i, 0.01, 1.0, 0.05) : behaviourField(behaviourBoxes[i], i, 0, 99.99, 1);

    // One line of the form: label is the object name of the caption on the left, text its wording,
    // and cells the widgets that share the line from left to right.
    struct Row {
        const char* label;
        const char* text;
        std::vector<Cell> cells;
    };
    // This table decides only where things appear. The values were bound by index above, so rows
    // may be moved freely; the design aggression b[8], for example, stands on the expansion row,
    // far from its place in the stored order.
    const Row rows[] = {
        {"label_2", "AI ID:", {{nullptr, nullptr, idLabel}}},
        {"label_3", "Name:", {{nullptr, nullptr, name}}},
        {"label_4", "Owner:", {{nullptr, nullptr, ownerId}, {nullptr, nullptr, ownerChoice}}},
        {"label_5", "Head Quarters:", {{nullptr, nullptr, hqId}, {nullptr, nullptr, cityChoice}}},
        {"label_6", "Founding Year:", {{nullptr, nullptr, founded}, {"label_7", "Death Year:", death}}},
        {"label_8", "Logo:", {{nullptr, nullptr, logo}, {nullptr, nullptr, logoChoice}}},
        {"label_12", "Quick Finances:", {{nullptr, nullptr, quick[0]}}},
        {"label_9", "Starting Funds:", {{nullptr, nullptr, onHand}}},
        {"label_10", "Existing Loans:", {{nullptr, nullptr, loans}, {"label_11", "Credit Rating:", credit, false}}},
        {"label_13", "Quick Skills", {{nullptr, nullptr, quick[1]}}},
        {"label_14", "Skills-- Manufacturing:",
         {{nullptr, nullptr, manu}, {"label_15", "RnD:", rnd}, {"label_16", "Admin:", admin}}},
        {"label_17", "Skills-- Marketing:",
         {{nullptr, nullptr, marketing}, {"label_18", "Dealership Management: ", dealers}}},
        {"label_19", "Quick Design Skills:", {{nullptr, nullptr, quick[2]}}},
        {"label_20", "Design-- Engine:",
         {{nullptr, nullptr, engine}, {"label_21", "Chassis:", chassis}, {"label_22", "Gearbox:", gearbox}}},
        {"label_23", "Design--Body:",
         {{nullptr, nullptr, body}, {"label_24", "Luxury:", luxury}, {"label_25", "Safety:", safety}}},
        {"label_26", "Quick Image:", {{nullptr, nullptr, quick[3]}}},
        {"label_27", "Image-- Global:", {{nullptr, nullptr, global}, {"label_28", "Quality:", quality}}},
        {"label_29", "Image-- Racing:", {{nullptr, nullptr, racing}, {"label_30", "Workmanship:", work}}},
        {"label_31", "Quick Design Behavior:", {{nullptr, nullptr, quick[4]}}},
        {"label_32", "Behavoir--Perform:",
         {{nullptr, nullptr, b[0]}, {"label_34", "Driveability:", b[1]}, {"label_35", "Luxury:", b[2]}}},
        {"label_36", "Behavoirs--Safety:",
         {{nullptr, nullptr, b[3]}, {"label_37", "Fuel:", b[4]}, {"label_38", "Power:", b[5]}}},
        {"label_39", "Behavoirs--Cargo:",
         {{nullptr, nullptr, b[6]}, {"label", "Dependability:", b[7]}, {nullptr, nullptr, generic}}},
        {"label_40", "Quick Aggressions:", {{nullptr, nullptr, quick[5]}}},
        {"label_41", "Agressions--Sales:",
         {{nullptr, nullptr, b[9]}, {"label_43", "Build:", b[10], false}, {"label_44", "Marketing:", b[11], false}}},
        {"label_42", "Agressions--Costs:",
         {{nullptr, nullptr, b[12]}, {"label_47", "Quality:", b[13], false}, {"label_48", "Price:", b[14], false}}},
        {"label_45", "Agression--Expansion:", {{nullptr, nullptr, b[15]}, {"label_33", "Design:", b[8]}}},
        {"label_46", "Clusting:",
         {{nullptr, nullptr, b[16]},
          {"label_49", "Design Export:", b[17], false},
          {"label_50", "Design Import:", b[18], false}}},
    };
    // The line layout starts without a parent, and addRow hands it to the form. The widgets in it
    // already belong to h, so the layout only positions them.
    for (const Row& r : rows) {
        auto* line = new QHBoxLayout;
        for (const Cell& c : r.cells) {
            if (c.label) {
                auto* l = named(new QLabel(QString::fromLatin1(c.text), h), c.label);
                if (c.rightAligned) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                line->addWidget(l);
            }
            line->addWidget(c.widget);
        }
        form->addRow(named(new QLabel(QString::fromLatin1(r.text), h), r.label), line);
    }
    // Handed over after its layout has been filled, as QScrollArea needs the widget's layout in
    // place before this call.
    scroll->setWidget(contents);
    scroll->setMinimumWidth(400);
    grid->addWidget(scroll, 1, 0, 1, 2);

    // The side column: the helper scripts and the company list.
    auto* side = named(new QVBoxLayout, "verticalLayout_3");
    side->addWidget(heading(this, "label_56", "Helper Scripts", 10, true));
    auto* helpers = named(new QFormLayout, "formLayout_2");
    fileLabel = named(new QLabel(QStringLiteral("File Has Not Been Saved"), this), "label_FileSaveName");
    cityScriptLabel = named(new QLabel(QStringLiteral("No City Script Selected."), this), "label_CityHelper");
    logoFolderLabel = named(new QLabel(QStringLiteral("No Logo Folder Selected."), this), "label_LogoFolderHelper");
    // With an ignored width a long path can not push the side column wider; the part that is cut
    // off can be read in the tool tip set along with the path.
    for (QLabel* l : {fileLabel, cityScriptLabel, logoFolderLabel}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    helpers->addRow(named(new QLabel(QStringLiteral("Current Save:"), this), "label_53"), fileLabel);
    auto* cityRow = named(new QHBoxLayout, "horizontalLayout_21");
    cityRow->addWidget(cityScriptLabel, 1);
    cityRow->addWidget(finder(this, "button_LoadCityScript"));
    helpers->addRow(named(new QLabel(QStringLiteral("City Script:"), this), "label_51"), cityRow);
    auto* logoRow = named(new QHBoxLayout, "horizontalLayout_22");
    logoRow->addWidget(logoFolderLabel, 1);
    logoRow->addWidget(finder(this, "button_LoadLogoFolder"));
    helpers->addRow(named(new QLabel(QStringLiteral("Logo Folder:"), this), "label_52"), logoRow);
    side->addLayout(helpers);
    side->addWidget(heading(this, "label_55", "List of AI Companies", 10, true));
    side->addWidget(rule(this, "line"));
    // The seven columns match the cells written by refreshCompanyTable. Column 0 must stay the ID,
    // because the click and remove slots read it back from there.
    table = named(new QTableWidget(0, 7, this), "table_AICompanyList");
    table->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("HQ"),
                                      QStringLiteral("Owner"), QStringLiteral("Founding"), QStringLiteral("Death"),
                                      QStringLiteral("Funds")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    side->addWidget(table, 1);
    side->addWidget(listpage::button(this, "button_NewAICompany", QStringLiteral("New")));
    side->addWidget(listpage::button(this, "button_SaveAINode", QStringLiteral("Add AI")));
    side->addWidget(listpage::button(this, "button_RemoveAICompany", QStringLiteral("Remove AI")));
    grid->addLayout(side, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 2);

    listpage::translateTexts(this, "AIEditor");
    const char* const focusOrder[] = {"Button_makeNewAIList", "button_OpenAIList",     "Button_AI_ReturnToPrevious",
                                      "scrollArea",           "button_LoadCityScript", "button_LoadLogoFolder",
                                      "table_AICompanyList",  "button_NewAICompany",   "button_RemoveAICompany",
                                      "Button_AI_MapEditor",  "Button_AI_TurnEventsEditor", "Button_AI_CityEditor"};
    // setTabOrder links one pair at a time, so each step starts from the widget the previous step
    // ended on. A name missing from the editor would make findChild return null and break the
    // chain at that place.
    for (size_t i = 1; i < std::size(focusOrder); ++i)
        setTabOrder(findChild<QWidget*>(QLatin1String(focusOrder[i - 1])), findChild<QWidget*>(QLatin1String(focusOrder[i])));
    // Only widgets that exist by now are connected, so anything with an on_ slot must be created
    // above this line. It must also come before the first reset below, whose quick choices take
    // effect through these slots.
    QMetaObject::connectSlotsByName(this);
    for (QLineEdit* e : {onHand, loans}) e->setValidator(new LongLongValidator(this));
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &AIEditor::sectionDoubleClickedSlot);
    table->verticalHeader()->hide();
    on_Button_makeNewAIList_clicked();
    currentFileName = QLatin1String("");
}

// The owner and head office boxes and their lists follow each other; a rebuild of the
// lists writes nothing into the form.
void AIEditor::on_combo_OwnerList_currentIndexChanged(const QString& text) {
    // Picking "Self Owned" while the form shows id 3 puts 3 into the owner box. That box's slot
    // then looks for the owner's name: with company 3 not stored yet the name is just "3", so
    // unless that text is listed the choice stays on "Self Owned".
    if (refreshing) return;
    ownerId->setValue(text == tr(kSelfOwned) ? shownId() : companyIdForName(text));
}
// The box and the list call each other, but it ends there: Qt's setters signal only when the value
// changes, and the second call sets the value already present. An id whose name is not listed
// leaves the list as it is.
void AIEditor::on_spin_OwnerID_valueChanged(int id) {
    if (refreshing) return;
    const int i = ownerChoice->findText(companyNameForId(id), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) ownerChoice->setCurrentIndex(i);
}
void AIEditor::on_spin_HQID_valueChanged(int id) {
    if (refreshing) return;
    // The search goes by the full label, so it finds a city only once a city script has been
    // loaded; before that the label is the bare number and the list is empty.
    const int i = cityChoice->findText(cityLabelForId(id), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) cityChoice->setCurrentIndex(i);
}
void AIEditor::on_combo_CityList_currentIndexChanged(const QString& text) {
    if (refreshing) return;
    hqId->setValue(cityIdForLabel(text));
}
void AIEditor::on_combo_LogoList_currentIndexChanged(const QString& text) {
    if (!refreshing) logo->setText(text);
}
// The first number must agree with the place in quick and with the case in applyQuickChoice, here
// and in the five slots that follow.
void AIEditor::on_combo_QuickFinances_currentIndexChanged(int index) { applyQuickChoice(0, index); }
void AIEditor::on_combo_QuickSkills_currentIndexChanged(int index) { applyQuickChoice(1, index); }
void AIEditor::on_combo_QuickDesignSkills_currentIndexChanged(int index) { applyQuickChoice(2, index); }
void AIEditor::on_combo_QuickImage_currentIndexChanged(int index) { applyQuickChoice(3, index); }
void AIEditor::on_combo_QuickDesignBehavior_currentIndexChanged(int index) { applyQuickChoice(4, index); }
void AIEditor::on_combo_QuickAgression_currentIndexChanged(int index) { applyQuickChoice(5, index); }

void AIEditor::on_Button_AI_ReturnToPrevious_clicked() {
    // Lowering puts the page beneath its siblings, so whichever page lay under it comes into view.
    // No record of the previous page is needed.
    if (page) page->lower();
}
void AIEditor::on_Button_AI_MapEditor_clicked() {
    // A page pointer that is null makes the button do nothing.
    if (pages.mapDataTool) pages.mapDataTool->raise();
}
void AIEditor::on_Button_AI_CityEditor_clicked() {
    if (pages.cityEditor) pages.cityEditor->raise();
}
void AIEditor::on_Button_AI_TurnEventsEditor_clicked() {
    if (pages.turnEventEditor) pages.turnEventEditor->raise();
}

// Runs on a single click of a heading. It sorts once and leaves automatic sorting off, so the next
// refresh puts the rows back in id order.
void AIEditor::sectionDoubleClickedSlot(int column) { table->sortByColumn(column, Qt::AscendingOrder); }

// The list has to be emptied before the form is reset, since the reset takes its id from it: with
// no companies left the form starts at id 1. Clearing the owner list also drops "Self Owned",
// which the reset adds again.
void AIEditor::on_Button_makeNewAIList_clicked() {
    companyList.clear();
    scriptCities.clear();
    cityChoice->clear();
    logoChoice->clear();
    ownerChoice->clear();
    logoFolderLabel->setText(tr("No Logo Folder Selected."));
    cityScriptLabel->setText(tr("No City Script Selected."));
    resetCompanyForm();
    refreshCompanyTable();
    currentFileName.clear();
    fileLabel->setText(tr("File has not been saved yet."));
}

// Reads into a local list first, so a file that fails to read leaves the current companies, file
// name and label as they were. The result tells the caller whether the new list was taken over.
bool AIEditor::openAIScript(const QString& fileName) {
    AICompanyList read;
    FileProblem problem;
    if (!readAIScript(fileName, read, problem)) {
        Dialogs::current().critical(this, problem.title, problem.text);
        return false;
    }
    companyList = read;
    refreshCompanyTable();
    currentFileName = fileName;
    fileLabel->setText(fileName);
    fileLabel->setToolTip(fileName);
    return true;
}

// Writes the stored companies, not the form: edits that have not gone through storeCompany are not
// in the file.
bool AIEditor::saveAIScript(const QString& fileName) {
    QString error;
    currentFileName = fileName;
    fileLabel->setText(fileName);
    fileLabel->setToolTip(fileName);
    if (!writeAIScript(fileName, companyList, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Save Complete"), QStringLiteral("The AI File has been saved!"));
    return true;
}

void AIEditor::on_button_OpenAIList_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open File"), QStringLiteral("XML Files (*.xml)"));
    // An empty name means the dialog was cancelled, and nothing is changed.
    if (!file.isEmpty()) openAIScript(file);
}

void AIEditor::on_button_SaveAIList_clicked() {
    const QString file = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) saveAIScript(listpage::withSuffix(file, ".xml"));
}

// An id without a company gives its number as text, so owner 7 shows as "7" when there is no
// company 7. The table and the owner list both use this text, which is what lets them be matched
// against each other.
QString AIEditor::companyNameForId(int id) const {
    const auto it = companyList.constFind(id);
    return it == companyList.constEnd() ? QString::number(id) : it->Name;
}

// Walks the companies in id order and takes the first exact match, so the lowest id wins if an
// opened file holds the same name twice. No match gives -1.
int AIEditor::companyIdForName(const QString& text) const {
    for (const AICompany& c : companyList)
        if (c.Name == text) return c.ID;
    return -1;
}

// Gives "name, nation", or the bare number for a city the script does not hold. cityIdForLabel
// builds the same text to search by, so the two formats must change together.
QString AIEditor::cityLabelForId(int id) const {
    const auto it = scriptCities.constFind(id);
    return it == scriptCities.constEnd() ? QString::number(id) : it->name + QStringLiteral(", ") + it->nation;
}

// Compares whole labels instead of splitting them, so a comma inside a city's name does no harm.
// Of two cities with the same name and nation the first is returned.
int AIEditor::cityIdForLabel(const QString& label) const {
    for (const CityEntry& c : scriptCities)
        if (c.name + QStringLiteral(", ") + c.nation == label) return c.id;
    return -1;
}

// The label is the form's only record of which company it shows. Text that is not a number reads
// as 0.
int AIEditor::shownId() const { return idLabel->text().toInt(); }

void AIEditor::refreshCompanyTable() {
    // Must be switched off again on every way out, or the owner, city and logo slots would stay
    // silent. An early return added to this method would have to take care of that.
    refreshing = true;
    table->setSortingEnabled(false);
    // Drops the old items so that a row not written below is truly empty; the slots that read
    // column 0 test for such a missing item.
    table->clearContents();
    table->setRowCount(companyList.size());
    auto number = [](qint64 v) {
        auto* item = new QTableWidgetItem;
        // Stored as a number rather than as text so that sorting compares values: as text, 10
        // would come before 9.
        item->setData(Qt::DisplayRole, v);
        return item;
    };
    for (const AICompany& c : companyList) {
        // Rows are addressed by id, so ids must run from 1 to n for every company to have one. The
        // test keeps the row inside the table: among three companies, ids 1 to 3 go to rows 0 to
        // 2.
        if (c.ID >= 1 && c.ID <= companyList.size()) {
            const int row = c.ID - 1;
            table->setItem(row, 0, number(c.ID));
            table->setItem(row, 1, new QTableWidgetItem(c.Name));
            table->setItem(row, 2, new QTableWidgetItem(cityLabelForId(c.HQ)));
            table->setItem(row, 3, new QTableWidgetItem(companyNameForId(c.OwnerID)));
            table->setItem(row, 4, number(c.Founded));
            table->setItem(row, 5, number(c.Death));
            table->setItem(row, 6, number(c.OnHand));
        }
        const QString owner = companyNameForId(c.OwnerID);
        // The first item added to an empty list becomes the current one. Without the refreshing
        // flag that would write an owner into the form.
        if (ownerChoice->findText(owner, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) ownerChoice->addItem(owner);
    }
    refreshing = false;
}

void AIEditor::on_table_AICompanyList_clicked(const QModelIndex& index) {
    // The company is found by the ID in the row, not by the row number, because sorting by a
    // heading may have moved the rows.
    QTableWidgetItem* item = table->item(index.row(), 0);
    if (!item) return;
    const auto it = companyList.constFind(item->data(Qt::DisplayRole).toInt());
    if (it != companyList.constEnd()) loadForm(it.value());
}

// Shows a company without storing anything. The refreshing flag is off here, so setting the owner
// and head office boxes also moves their lists through the slots. The quick choices are left
// alone, as they are not part of a company.
void AIEditor::loadForm(const AICompany& c) {
    idLabel->setText(QString::number(c.ID));
    name->setText(c.Name);
    // A file value beyond a box's range or precision widens the box, so storing the
    // shown company keeps it (-1 lets the game pick the value).
    for (const Field& f : fields) {
        if (f.real)
            listpage::showValue(static_cast<QDoubleSpinBox*>(f.widget), f.get(c));
        else
            listpage::showValue(static_cast<QSpinBox*>(f.widget), int(f.get(c)));
    }
    logo->setText(c.Logo);
    onHand->setText(QString::number(c.OnHand));
    loans->setText(QString::number(c.Loans));
    // A Credit of -1 shows as no selection, and readForm gets the same -1 back from the empty
    // list.
    credit->setCurrentIndex(c.Credit >= 0 && c.Credit < credit->count() ? c.Credit : -1);
    generic->setChecked(c.GenericDesigner != 0);
}

// The reverse of loadForm: a value added to the form by hand in one has to be added in the other,
// while bound fields need only their entry in the constructor. Ints pass through the setter's
// double without loss.
AICompany AIEditor::readForm() const {
    AICompany c;
    for (const Field& f : fields)
        f.set(c, f.real ? static_cast<QDoubleSpinBox*>(f.widget)->value() : static_cast<QSpinBox*>(f.widget)->value());
    c.ID = shownId();
    c.Name = name->text();
    c.Logo = logo->text();
    // Empty text reads as 0. For loans that simply means none, but storeCompany refuses funds of
    // 0, so an empty funds box can not be stored.
    c.OnHand = onHand->text().toLongLong();
    c.Loans = loans->text().toLongLong();
    c.Credit = credit->currentIndex();
    c.GenericDesigner = generic->isChecked() ? 1 : 0;
    return c;
}

// Only fills boxes of the form, so a company in the list changes when the form is next stored. An
// index of -1, sent when a list has no selection, would reach outside the tables and is dropped
// first.
void AIEditor::applyQuickChoice(int group, int index) {
    if (index < 0) return;
    // The whole group gets the same value, while reals below takes a value for each box. The count
    // must not exceed the names given, and each name must belong to an existing box, as the result
    // of findChild is used unchecked.
    auto ints = [this](const char* const* objects, int count, int value) {
        for (int i = 0; i < count; ++i) findChild<QSpinBox*>(QLatin1String(objects[i]))->setValue(value);
    };
    auto reals = [this](const char* const* objects, int count, const double* values) {
        for (int i = 0; i < count; ++i) findChild<QDoubleSpinBox*>(QLatin1String(objects[i]))->setValue(values[i]);
    };
    static const char* const skills[] = {"spin_ManuSkills", "spin_RnDSkills", "spin_AdminSkills",
                                         "spin_MarketingSkills", "spin_DealershipSkills"};
    static const char* const design[] = {"spin_EngineDesignSkills", "spin_ChassisDesignSkills",
                                         "spin_GearboxDesignSkills", "spin_BodyDesignSkills",
                                         "spin_LuxuryDesignSkills", "spin_SafetyDesignSkills"};
    static const char* const image[] = {"spin_GlobalImage", "spin_QualityImage", "spin_RacingImage",
                                        "spin_WorkmanImage"};
    static const char* const behaviour[] = {"spin_PerformanceBehave", "spin_DriveBehave", "spin_LuxuryBehave",
                                            "spin_SafetyBehave",      "spin_FuelBehave",  "spin_PowereBehave",
                                            "spin_CargoBehave",       "spin_DependBehave"};
    // The order has to be that of the values in kQuickAggressions, since they are paired by place.
    // These eleven boxes are behaviour places 8 to 18, after the eight ratings above.
    static const char* const aggression[] = {
        "spin_DesignAgression", "spin_SalesAggression",   "spin_BuildAggression",  "spin_MarketingAggression",
        "spin_CostsAggression", "spin_QualityAggression", "spin_PriceAggression",  "spin_ExpansionAggression",
        "spin_BuildingClustering", "spin_DesignExport",   "spiner_ImportDesign"};
    switch (group) {
    case 0: {
        // The founding year is read at the moment of the choice. Changing the year afterwards does
        // not work the finances out again.
        const Finances f = quickFinances(index, findChild<QSpinBox*>(QStringLiteral("spin_FoundingYear"))->value());
        onHand->setText(QString::number(f.funds));
        loans->setText(QString::number(f.loans));
        credit->setCurrentIndex(f.credit);
        break;
    }
    case 1: ints(skills, 5, kQuickSkills[index].value); break;
    case 2: ints(design, 6, kQuickDesignSkills[index].value); break;
    case 3: ints(image, 4, kQuickImage[index].value); break;
    case 4:
        generic->setChecked(kQuickBehaviours[index].generic);
        reals(behaviour, 8, kQuickBehaviours[index].ratings);
        break;
    case 5: reals(aggression, 11, kQuickAggressions[index].values); break;
    }
}

void AIEditor::resetCompanyForm() {
    // The next id after the highest, so a new company never replaces one; it owns itself.
    const int next = companyList.isEmpty() ? 1 : companyList.lastKey() + 1;
    AICompany c;
    c.ID = c.OwnerID = next;
    c.HQ = 1;
    c.Founded = 1900;
    c.Death = 1950;
    c.OnHand = 1000000;
    // Index 7 in the credit list, which is "A".
    c.Credit = 7;
    for (int& v : c.skills) v = 20;
    for (int& v : c.design) v = 20;
    for (int& v : c.image) v = 20;
    for (double& v : c.behaviour) v = 0.5;
    loadForm(c);
    loans->clear();
    // Takes the second city when there are at least two, otherwise none. A change of index runs
    // the list's slot, which writes that city's id over the head office set above.
    cityChoice->setCurrentIndex(cityChoice->count() > 1 ? 1 : -1);
    // A quick choice whose index changes fills its group at once.
    const std::pair<int, int> defaults[] = {{5, 0}, {4, 0}, {2, 3}, {0, 3}, {3, 4}, {1, 3}};
    // Each pair is a group and an index, so {2, 3} picks the fourth design skill choice. This has
    // to follow loadForm, both because the choices overwrite the plain values of 20 and 0.5 and
    // because the finances depend on the founding year just shown.
    for (const auto& [group, index] : defaults) quick[group]->setCurrentIndex(index);
    if (ownerChoice->findText(tr(kSelfOwned), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        ownerChoice->addItem(tr(kSelfOwned));
}

void AIEditor::on_button_NewAICompany_clicked() {
    resetCompanyForm();
    // With companies 1 to 3 stored the form now shows id 4. Selecting this entry runs the owner
    // slot, which puts 4 into the owner box as well.
    ownerChoice->setCurrentIndex(
        ownerChoice->findText(tr(kSelfOwned), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

bool AIEditor::loadScriptCities(const QString& fileName) {
    CityList read;
    QString error, title;
    // A script that can not be read is told by its reader and offers no cities; the
    // companies keep their head office ids.
    const bool ok = readCityScript(fileName, read, &error, &title);
    if (!ok) Dialogs::current().critical(this, title, error);
    scriptCities = read;
    cityChoice->clear();
    for (const CityEntry& c : scriptCities) cityChoice->addItem(cityLabelForId(c.id));
    cityScriptLabel->setText(fileName);
    cityScriptLabel->setToolTip(fileName);
    // The head office column is made from the city labels, so the table must be rebuilt for a bare
    // number to turn into a name, or the other way round.
    refreshCompanyTable();
    return ok;
}

// entryList gives names without their folder, which is the form storeCompany asks of a logo. The
// names are sorted without regard to case.
void AIEditor::loadLogoFolder(const QString& folder) {
    logoChoice->clear();
    // Our rivals' logos are PNG pictures, which the game loads as well as DDS ones.
    logoChoice->addItems(QDir(folder).entryList({QStringLiteral("*.dds"), QStringLiteral("*.png")},
                                                QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                QDir::Name | QDir::IgnoreCase));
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

void AIEditor::on_button_SaveAINode_clicked() { storeCompany(readForm()); }

// Checks that refuse come first and leave both the list and the form untouched; warnings come
// after and do not stop the store. A known id replaces its company, which is how an edit is saved.
bool AIEditor::storeCompany(const AICompany& c) {
    // Returns false so that a failed check can report and leave in one statement.
    auto refuse = [this](const QString& text) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), text);
        return false;
    };
    auto warn = [this](const QString& text) { Dialogs::current().critical(this, QStringLiteral("Warning!"), text); };
    if (c.Name.isEmpty() || c.Name == QLatin1String(" ")) return refuse(QStringLiteral("Company Name must not be blank!"));
    // -1 leaves the death year and the funds for the game to pick.
    if (c.Death != -1 && c.Death <= c.Founded)
        return refuse(QStringLiteral("Error starting year must be lower than death year!"));
    // Funds of 0 are refused, while 1 and the special -1 pass.
    if (c.OnHand != -1 && c.OnHand <= 0) return refuse(QStringLiteral("Starting funds must be greater than 0!"));
    if (c.Logo.isEmpty()) return refuse(QStringLiteral("Logo File Must Not Be Blank!"));
    if (!c.Logo.contains(QLatin1String(".dds")) && !c.Logo.contains(QLatin1String(".png")))
        return refuse(QStringLiteral("Logo file must be in dds format,and the file name must have .dds extension!"));
    // The game loads the logo by name from the map's logo archive.
    if (!isPlainFileName(c.Logo)) return refuse(QStringLiteral("The logo \"%1\" must be a plain file name.").arg(c.Logo));
    // Worked out before the insert, since afterwards the id is always present. It marks a new
    // company, for which the names are compared and the form moves on.
    const bool added = !companyList.contains(c.ID);
    if (added)
        for (const AICompany& other : companyList)
            if (other.Name == c.Name)
                return refuse(QStringLiteral("This company name already exists!\nCompany names must be unique..."));
    // Twenty characters pass without a word; the twenty-first brings the warning.
    if (c.Name.size() > 20)
        warn(QStringLiteral("Company Names over 20 characters long mayhave formatting issues!\n You may want to edit "
                            "this name."));
    // An empty list means there is nothing to compare with, so the warning is left out. The city
    // check below follows the same rule.
    if (logoChoice->count() > 0 && logoChoice->findText(c.Logo, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        warn(QStringLiteral("This Logo Is Not In The Folder!"));
    if (cityChoice->count() > 0 &&
        cityChoice->findText(cityLabelForId(c.HQ), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        warn(QStringLiteral("This City is not in the city script!"));
    companyList.insert(c.ID, c);
    // After adding company 4 the form moves on to id 5, owned by itself. The other values stay as
    // a starting point for the next company, but the name is cleared, so pressing the button again
    // is refused until a new one is typed. After an edit the form stays on its company.
    if (added) {
        const int next = companyList.lastKey() + 1;
        idLabel->setText(QString::number(next));
        ownerId->setValue(next);
        name->clear();
    }
    refreshCompanyTable();
    return true;
}

void AIEditor::on_button_RemoveAICompany_clicked() {
    // The table can keep a current row with nothing selected, so the selection is tested before
    // that row is used.
    if (table->selectedItems().isEmpty()) return;
    QTableWidgetItem* item = table->item(table->currentRow(), 0);
    if (!item) return;
    const int id = item->data(Qt::DisplayRole).toInt();
    // Ids stay 1..n: later companies move down one, and the companies the removed one
    // owned now own themselves.
    AICompanyList renumbered;
    // Each company is taken as a copy, so its ids can be changed while companyList stays intact
    // until the whole new list is ready.
    for (AICompany c : companyList) {
        if (c.ID == id) continue;
        if (c.ID > id) --c.ID;
        // Owners follow the same shift as ids. Removing 2 from companies 1 to 4 turns 3 into 2 and
        // 4 into 3, and an owner of 4 becomes 3. A company owned by 2 takes its own id, which must
        // already be lowered, so the id step comes first.
        if (c.OwnerID > id)
            --c.OwnerID;
        else if (c.OwnerID == id)
            c.OwnerID = c.ID;
        renumbered.insert(c.ID, c);
    }
    companyList = renumbered;
    refreshCompanyTable();
}
