/*
 * Builds a form with a settings tab and one tab for each of four contract kinds, and edits lists
 * of contract records through it. The widgets are created and named from a table in buildForm and
 * found again by those names, both by widget() and by Qt's automatic slot connection. Clicking a
 * contract copies its record into the form; Add and Edit read the form back into a record, and the
 * name typed in the form, not the selected row, decides which record Edit and Remove act on. The
 * record lists are what an open fills and a save writes, and each is kept in step with a list
 * widget showing its names. A components file and a localisation file feed the choice boxes of the
 * restriction lists, which store raw names and not the words shown for them.
 */
#include "ui/ContractInformationEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "model/ComponentsModel.h"
#include "model/LocalizationModel.h"
#include "ui/Dialogs.h"

namespace {

const QString kXmlFilter = QStringLiteral("XML Files (*.xml)");

// Finds a descendant by object name and type, at any depth below the owner. It returns null when
// no child has both, and the callers use the result unchecked, so a name in the tables below must
// be spelled exactly as in buildForm and asked for with the right widget class.
template <class W>
W* widget(const QObject* owner, const char* name) {
    return owner->findChild<W*>(QLatin1String(name));
}

// The values every kind of contract has, by the names of their inputs.
struct CommonInputs {
    // The class each name is looked up with is fixed by readCommon and showCommon: a line edit for
    // the name, check boxes for localName and military, whole-number boxes for the years, and
    // QDoubleSpinBox for size and payment.
    const char *name, *localName, *military, *start, *end, *size, *payment;
};

// Ties one decimal box to one member of a contract record. The member pointer lets a single loop
// in readRest and showRest serve every record type, with no code per field.
template <class T>
struct RealInput {
    // Object name of a QDoubleSpinBox made from a Cell of the tab table.
    const char* box;
    double T::*field;
};

// Ties one restriction list and its Localize box to the two record members that hold them: the
// entries and a flag written as 0 or 1.
template <class T>
struct ListInput {
    const char* list;
    // The entries in the order the list widget shows them, as raw names.
    QStringList T::*field;
    const char* localize;
    int T::*flag;
};

// These names repeat the ones in buildForm's tab table. The prefixes are not uniform between the
// tabs (spinBox_, spinnerBox_, spinner_), so copy a name from there and do not derive it from a
// neighbour.
const CommonInputs kVehicle = {"lineEdit_v_ContractFor",      "checkBox_v_LocalizeName", "checkBox_v_Military",
                               "spinBox_v_StartYear",         "spinBox_v_EndYear",       "spinBox_v_contractSizeMod",
                               "spinBox_v_contractPaymentMod"};
const CommonInputs kEngine = {"lineEdit_e_ContractFor",      "checkBox_e_LocalizeName", "checkBox_e_Military",
                              "spinBox_e_StartYear",         "spinBox_e_EndYear",       "spinBox_e_contractSizeMod",
                              "spinBox_e_contractPaymentMod"};
const CommonInputs kChassis = {"lineEdit_c_ContractFor",      "checkBox_c_LocalizeName", "checkBox_c_Military",
                               "spinBox_c_StartYear",         "spinBox_c_EndYear",       "spinnerBox_c_contractSize",
                               "spinnerBox_c_contractPayment"};
const CommonInputs kGearbox = {"lineEdit_g_ContractFor",   "checkBox_g_LocalizeName", "checkBox_g_Military",
                               "spinBox_g_StartYear",      "spinBox_g_EndYear",       "spinner_g_ContractSize",
                               "spinner_g_ContractPayment"};

// Order does not matter here, as each box is found by name. Edit replaces the whole record with
// one built from the form, so a member that has no row in these tables comes back with whatever a
// new record starts with. A new modifier therefore needs a Cell in buildForm and a row here.
const std::vector<RealInput<CarContractEntry>> kVehicleReals = {
    {"spinBox_v_ccmod", &CarContractEntry::ccModifier},
    {"spinBox_v_weightMod", &CarContractEntry::weightModifier},
    {"spinBox_v_fuelMod", &CarContractEntry::fuelModifier},
    {"spinBox_v_hpmod", &CarContractEntry::hpModifier},
    {"spinBox_v_cargoMod", &CarContractEntry::cargoSpecModifier},
    {"spinBox_v_latGMod", &CarContractEntry::latgModifier},
    {"spinBox_v_torqueMod", &CarContractEntry::minTorqueModifier},
    {"spinBox_v_topSpeedMod", &CarContractEntry::topSpeedModifier}};
const std::vector<RealInput<EngineContractEntry>> kEngineReals = {
    {"spinBox_e_engineSizeMod", &EngineContractEntry::ccModifier},
    {"spinBox_e_weightMod", &EngineContractEntry::weightModifier},
    {"spinBox_e_fuelMod", &EngineContractEntry::fuelModifier},
    {"spinBox_e_hpMod", &EngineContractEntry::hpModifier},
    {"spinBox_e_widthMod", &EngineContractEntry::widthModifier},
    {"spinBox_e_lengthMod", &EngineContractEntry::lengthModifier},
    {"spinBox_e_torqueMod", &EngineContractEntry::minTorqueModifier}};
// Size and payment are absent from these tables because CommonInputs covers them, although
// buildForm creates them in the same grid as the modifiers.
const std::vector<RealInput<ChassisContractEntry>> kChassisReals = {
    {"spinnerBox_c_WeightMod", &ChassisContractEntry::weightModifier},
    {"spinnerBox_c_minWidth", &ChassisContractEntry::minWidthModifier},
    {"spinnerBox_c_maxWidth", &ChassisContractEntry::maxWidthModifier},
    {"spinnerBox_c_minLength", &ChassisContractEntry::minLengthModifier},
    {"spinnerBox_c_maxLength", &ChassisContractEntry::maxLengthModifier}};
const std::vector<RealInput<GearboxContractEntry>> kGearboxReals = {
    {"spinner_g_WeightMod", &GearboxContractEntry::weightModifier}};

// Each row pairs a list with its own Localize box. The flag belongs to the whole list, so its
// entries are either all marked as localised or all not.
const std::vector<ListInput<CarContractEntry>> kVehicleLists = {
    {"listWidget_v_fuelLimit", &CarContractEntry::fuelLimit, "checkBox_v_fuelLimitLocalization",
     &CarContractEntry::localizeFuel},
    {"listWidget_v_vehicleTypeLimit", &CarContractEntry::vehicleTypeLimit, "checkBox_v_vehicleTypeLocalize",
     &CarContractEntry::localizeType}};
const std::vector<ListInput<EngineContractEntry>> kEngineLists = {
    {"listWidget_e_FuelLimit", &EngineContractEntry::fuelLimit, "checkBox_e_fuelLimitLocalize",
     &EngineContractEntry::localizeFuel},
    {"listWidget_e_layoutLimit", &EngineContractEntry::layoutLimit, "checkBox_e_layoutLimitLocalize",
     &EngineContractEntry::localizeLayout},
    {"listWidget_e_cylinderLimit", &EngineContractEntry::cylinderLimit, "checkBox_e_cylinderLimitLocalize",
     &EngineContractEntry::localizeCylinder}};
// Chassis contracts have no restriction lists. The empty table lets them go through the same
// readRest and showRest as the other kinds, where the list loop then runs zero times.
const std::vector<ListInput<ChassisContractEntry>> kChassisLists = {};
const std::vector<ListInput<GearboxContractEntry>> kGearboxLists = {
    {"listWidget_g_GearLimits", &GearboxContractEntry::gearLimit, "checkBox_g_GearLimitLocalize",
     &GearboxContractEntry::localizeGear},
    {"listWidget_g_TypeLimit", &GearboxContractEntry::typeLimit, "checkBox_g_typeLimitLocalize",
     &GearboxContractEntry::localizeType}};

// A value beyond a box's range or precision widens the box, so showing a contract and
// pressing Edit keeps what the file held.
void showReal(QDoubleSpinBox* s, double v) {
    // The range has to be widened before setValue, which clamps to it. The boxes start at -99 to
    // 99.99, so a value of 150 first raises the maximum to 150. The box stays widened for the
    // contracts shown after this one.
    if (v < s->minimum()) s->setMinimum(v);
    if (v > s->maximum()) s->setMaximum(v);
    // Tests whether the value survives rounding to the places the box has. With 2 decimals the
    // scale is 100: 1.25 gives 125 and comes back unchanged, while 1.255 comes back about 0.005
    // away and switches the box to 6 decimals. The tolerance grows with the value, so plain binary
    // rounding error does not trigger the switch.
    const double scale = std::pow(10.0, s->decimals());
    if (std::abs(std::round(v * scale) / scale - v) > 1e-12 * std::max(1.0, std::abs(v))) s->setDecimals(6);
    // Comes last because setValue rounds to the decimals in force at that moment. Digits beyond
    // the sixth place are still rounded off.
    s->setValue(v);
}
void showInt(QSpinBox* s, int v) {
    // The year boxes start at 1800 to 9999. A start year of 1750 lowers the minimum to 1750;
    // without that, setValue would clamp it to 1800 and a later Edit would store 1800.
    if (v < s->minimum()) s->setMinimum(v);
    if (v > s->maximum()) s->setMaximum(v);
    s->setValue(v);
}

// Copies the shared inputs into any record type that has these members. It does not set the type
// member, which each readInputs overload does for its own kind.
template <class T>
void readCommon(const QObject* o, const CommonInputs& in, T& r) {
    r.name = widget<QLineEdit>(o, in.name)->text();
    // Flags are written as 1 or 0 only, while showCommon ticks the box for any non-zero value. A
    // flag that held another non-zero number is therefore stored as 1 after an Edit.
    r.localName = widget<QCheckBox>(o, in.localName)->isChecked() ? 1 : 0;
    r.military = widget<QCheckBox>(o, in.military)->isChecked() ? 1 : 0;
    r.birth = widget<QSpinBox>(o, in.start)->value();
    r.death = widget<QSpinBox>(o, in.end)->value();
    r.unitNumbers = widget<QDoubleSpinBox>(o, in.size)->value();
    r.unitPrice = widget<QDoubleSpinBox>(o, in.payment)->value();
}

// The reverse of readCommon. Both go through the same CommonInputs, so a box can not be shown from
// one member and read back into another unless one of these two functions is changed alone.
template <class T>
void showCommon(const QObject* o, const CommonInputs& in, const T& r) {
    widget<QLineEdit>(o, in.name)->setText(r.name);
    widget<QCheckBox>(o, in.localName)->setChecked(r.localName != 0);
    widget<QCheckBox>(o, in.military)->setChecked(r.military != 0);
    // Goes through showInt and showReal and not a bare setValue, so that years and numbers outside
    // a box's starting range are not clamped on display.
    showInt(widget<QSpinBox>(o, in.start), r.birth);
    showInt(widget<QSpinBox>(o, in.end), r.death);
    showReal(widget<QDoubleSpinBox>(o, in.size), r.unitNumbers);
    showReal(widget<QDoubleSpinBox>(o, in.payment), r.unitPrice);
}

// Reads the inputs that differ between the kinds. T is deduced from both tables and the record
// together, so passing the table of another kind does not compile.
template <class T>
void readRest(const QObject* o, const std::vector<RealInput<T>>& reals, const std::vector<ListInput<T>>& lists, T& r) {
    // The dot binds tighter than the pointer-to-member operator, so this reads as r.*(in.field):
    // the member that the table row points at.
    for (const auto& in : reals) r.*in.field = widget<QDoubleSpinBox>(o, in.box)->value();
    for (const auto& in : lists) {
        QListWidget* list = widget<QListWidget>(o, in.list);
        // The entries are gathered afresh and replace the member as a whole, so one removed from
        // the list widget also leaves the record. An empty list widget gives an empty member.
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        r.*in.field = entries;
        r.*in.flag = widget<QCheckBox>(o, in.localize)->isChecked() ? 1 : 0;
    }
}

// The reverse of readRest, driven by the same tables.
template <class T>
void showRest(const QObject* o, const std::vector<RealInput<T>>& reals, const std::vector<ListInput<T>>& lists,
              const T& r) {
    for (const auto& in : reals) showReal(widget<QDoubleSpinBox>(o, in.box), r.*in.field);
    for (const auto& in : lists) {
        QListWidget* list = widget<QListWidget>(o, in.list);
        // Without the clear, the entries of the contract shown before would stay in the list and
        // be stored into this one by the next Edit.
        list->clear();
        list->addItems(r.*in.field);
        widget<QCheckBox>(o, in.localize)->setChecked(r.*in.flag != 0);
    }
}

// True when a row has exactly this text, with case counting: "abc" and "ABC" are two different
// names. Both the restriction lists and the contract lists use it to tell duplicates.
bool listed(QListWidget* list, const QString& text) {
    return !list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
}

}  // namespace

ContractInformationEditor::ContractInformationEditor(const EditorPages& pages_, QWidget* page_)
    : QWidget(page_), pages(pages_), page(page_) {
    // Has to come first: the combo lookup below and connectSlotsByName find only children that
    // exist and already have their names.
    buildForm();
    // The engine kinds are fixed: offered only after a components file, an Edit made before
    // one is chosen would store every engine contract's kind as 0.
    auto* engineKind = widget<QComboBox>(this, "comboBox_e_contractType");
    // The kind number is kept as text in the item data. readInputs turns it back into a number and
    // showInputs searches for the number written as text, so an item added here needs a string as
    // its data too.
    engineKind->addItem(tr("Traditional Engine"), QStringLiteral("2"));
    engineKind->addItem(tr("Aircraft Engine"), QStringLiteral("3"));
    engineKind->addItem(tr("Ship Engine"), QStringLiteral("4"));
    // Connects each slot named on_<object name>_<signal> to the child of that name. Nothing else
    // connects the buttons, lists and combos, so renaming a widget or a slot alone still compiles
    // but leaves the control doing nothing.
    QMetaObject::connectSlotsByName(this);
}

// Defined here because ComponentsModel and LocalizationModel are complete types in this place,
// which the owning pointers need in order to delete them.
ContractInformationEditor::~ContractInformationEditor() = default;

void ContractInformationEditor::buildForm() {
    setObjectName(QStringLiteral("ContractInformationEditor"));
    setWindowTitle(tr("Form"));
    resize(1280, 765);
    // Sets the object name and hands the widget back so it can be passed straight to a layout. The
    // result is a plain QWidget pointer, so code that still needs the concrete class keeps its own
    // variable.
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // The name given here is also the middle part of the button's on_..._clicked slot. The tall
    // form is used for the file and navigation buttons, the normal one inside the tabs.
    auto button = [&](QWidget* parent, const char* name, const QString& text, bool tall = false) {
        auto* b = new QPushButton(text, parent);
        named(b, name);
        if (tall) b->setMinimumHeight(50);
        return b;
    };
    // Two columns: the file buttons in row 0 and the tabs in row 1 on the left, with the
    // navigation column to the right of both.
    auto* grid = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(button(this, "button_NewContractsFile", tr("New Contracts File"), true));
    top->addWidget(button(this, "button_SaveContractsFile", tr("Save Contracts File"), true));
    top->addWidget(button(this, "button_OpenContracts", tr("Open Contracts File"), true));
    grid->addLayout(top, 0, 0);

    auto* side = new QVBoxLayout;
    side->setContentsMargins(10, 0, 0, 0);
    side->addWidget(button(this, "button_ReturnToMainMenu", tr("Return To Main Menu"), true));
    // Adds the line to the side column at once, so the order of these calls is the order on
    // screen.
    auto line = [&](const char* name) {
        auto* f = new QFrame(this);
        named(f, name);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        side->addWidget(f);
    };
    line("line");
    auto* editors = new QLabel(tr("Editors"), this);
    named(editors, "label");
    QFont bold = editors->font();
    bold.setPointSize(12);
    bold.setBold(true);
    editors->setFont(bold);
    editors->setAlignment(Qt::AlignCenter);
    side->addWidget(editors);
    line("line_2");
    side->addWidget(button(this, "button_ComponentsEditor", tr("Components Editor"), true));
    side->addStretch();
    // Starts at row 0, column 1 and spans two rows and one column, so it runs beside both the file
    // buttons and the tabs.
    grid->addLayout(side, 0, 1, 2, 1);

    auto* tabs = new QTabWidget(this);
    named(tabs, "tab_ComponentsEditor");
    grid->addWidget(tabs, 1, 0);

    // Settings: the components and localisation files.
    auto* settings = new QWidget;
    named(settings, "tab_Settings");
    auto* settingsOuter = new QGridLayout(settings);
    auto* files = new QGridLayout;
    // Makes one row of caption, chosen path and "..." button. It returns the path label so that
    // the caller can adjust it; selectComponentsFile and selectLocalizationFile later find that
    // label by name and write the path into it.
    auto fileRow = [&](int row, const char* labelName, const QString& text, const char* shownName,
                       const char* buttonName) {
        files->addWidget(named(new QLabel(text, settings), labelName), row, 0);
        auto* shown = new QLabel(tr("No File Selected"), settings);
        named(shown, shownName);
        files->addWidget(shown, row, 1);
        auto* choose = new QToolButton(settings);
        named(choose, buttonName);
        choose->setText(tr("..."));
        files->addWidget(choose, row, 2);
        return shown;
    };
    // Only the first row's label gets the expanding policy. Both rows share the grid column, so
    // that is enough to widen it for the second one too.
    fileRow(0, "label_2", tr("Components File:"), "label_selectedComponentsFile", "button_SelectComponentsFile")
        ->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    fileRow(1, "label_15", tr("Localization File:"), "label_selectedLocalizedFile", "button_SelectLocalizeFile");
    settingsOuter->addLayout(files, 0, 0);
    settingsOuter->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    settingsOuter->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    // The page was created without a parent. addTab puts it below the tab widget, which owns it
    // from then on and through which its children can be found from this editor.
    tabs->addTab(settings, tr("Settings"));

    // One captioned decimal box of the modifier grid. A null box leaves that half of the row
    // empty.
    struct Cell {
        const char* label;
        const char* box;
    };
    // The names and captions of one restriction block: the list, its choice combo, its text input,
    // Add, Remove and the Localize box.
    struct ListRow {
        const char *label, *labelText, *list, *combo, *edit, *add, *remove, *localize;
        bool stretch = true;  // a stretch below the controls
    };
    // Describes a whole contract tab. The values are given by position and nearly all members are
    // C strings, so two swapped entries still compile and show up only as a wrong caption or a
    // lookup that finds nothing.
    struct Tab {
        const char *page, *title, *prefix;
        bool fieldsGrow;    // the engine and chassis forms let every non-fixed field grow
        bool endsInStretch;  // the engine form's last row is a stretch
        // typeCombo is null for the tabs that offer no choice of kind; their type row then holds
        // the Military box alone.
        const char *forLabel, *forEdit, *localName, *typeLabel, *typeCombo, *military;
        const char *yearLabel, *startLabel, *start, *endLabel, *end, *modLabel;
        // Each pair is one grid row, left cell and right cell.
        std::vector<std::pair<Cell, Cell>> modifiers;
        std::vector<ListRow> lists;
        const char *contracts, *add, *edit, *remove;
    };
    // The source of the object names used by the input tables at the top, by the restriction
    // blocks at the end of this function and by the names of the slots. Change a name in all of
    // these places together.
    const Tab tabTable[] = {
        {"tab",
         "Vehicle Contracts",
         "v",
         false,
         false,
         "label_3",
         "lineEdit_v_ContractFor",
         "checkBox_v_LocalizeName",
         "label_7",
         nullptr,
         "checkBox_v_Military",
         "label_4",
         "label_5",
         "spinBox_v_StartYear",
         "label_6",
         "spinBox_v_EndYear",
         "label_8",
         {{{"Engine Size Mod:", "spinBox_v_ccmod"}, {"HP Mod:", "spinBox_v_hpmod"}},
          {{"Weight Mod:", "spinBox_v_weightMod"}, {"Torque Mod:", "spinBox_v_torqueMod"}},
          {{"Cargo Space Mod:", "spinBox_v_cargoMod"}, {"Min Top Speed Mod:", "spinBox_v_topSpeedMod"}},
          {{"Laterial G Mod:", "spinBox_v_latGMod"}, {"Fuel Mod:", "spinBox_v_fuelMod"}},
          {{"Contract Size Mod:", "spinBox_v_contractSizeMod"}, {"Contract Payment:", "spinBox_v_contractPaymentMod"}}},
         {{"label_20", "Fuel Limits:", "listWidget_v_fuelLimit", "comboBox_v_fuelTypes", "lineEdit_v_fuelName",
           "button_v_addFuelLimit", "button_v_removeFuelLimit", "checkBox_v_fuelLimitLocalization"},
          {"label_21", "Type Limits:", "listWidget_v_vehicleTypeLimit", "comboBox_v_vehicleTypeLimit",
           "lineEdit_v_vehicleTypeName", "button_v_vehicleTypeAdd", "button_v_vehicleTypeRemove",
           "checkBox_v_vehicleTypeLocalize"}},
         "listWidget_v_vehicleContracts",
         "button_v_addContract",
         "button_v_editContract",
         "pushButton_v_removeContract"},
        {"tab_3",
         "Engine Contracts",
         "e",
         true,
         true,
         "label_40",
         "lineEdit_e_ContractFor",
         "checkBox_e_LocalizeName",
         "label_44",
         "comboBox_e_contractType",
         "checkBox_e_Military",
         "label_41",
         "label_42",
         "spinBox_e_StartYear",
         "label_43",
         "spinBox_e_EndYear",
         "label_45",
         {{{"Engine Size Mod:", "spinBox_e_engineSizeMod"}, {"HP Mod:", "spinBox_e_hpMod"}},
          {{"Weight Mod:", "spinBox_e_weightMod"}, {"Torque Mod:", "spinBox_e_torqueMod"}},
          {{"Width Mod:", "spinBox_e_widthMod"}, {"Fuel Mod:", "spinBox_e_fuelMod"}},
          {{"Length Mod:", "spinBox_e_lengthMod"}, {nullptr, nullptr}},
          {{"Contract Size Mod:", "spinBox_e_contractSizeMod"}, {"Contract Payment:", "spinBox_e_contractPaymentMod"}}},
         {{"label_56", "Fuel Limits:", "listWidget_e_FuelLimit", "comboBox_e_fuelLimit", "lineEdit_e_fuelLimit",
           "pushButton_e_fuelLimitAdd", "pushButton_e_fuelLimitRemove", "checkBox_e_fuelLimitLocalize"},
          {"label_52", "Layout Limits:", "listWidget_e_layoutLimit", "comboBox_e_LayoutLimits",
           "lineEdit_e_layoutLimitsName", "button_e_layoutLimitAdd", "button_e_layoutLimitsRemove",
           "checkBox_e_layoutLimitLocalize", false},
          {"label_57", "Cylinder Limits:", "listWidget_e_cylinderLimit", "comboBox_e_CylinderLimit",
           "lineEdit_e_cylinderLimitName", "button_e_cylinderLimitAdd", "button_e_cylinderLimitRemove",
           "checkBox_e_cylinderLimitLocalize"}},
         "listWidget_e_contracts",
         "pushButton_e_contractAdd",
         "pushButton_e_contractEdit",
         "pushButton_e_contractRemove"},
        {"tab_2",
         "Chassis Contracts",
         "c",
         true,
         false,
         "label_58",
         "lineEdit_c_ContractFor",
         "checkBox_c_LocalizeName",
         "label_62",
         nullptr,
         "checkBox_c_Military",
         "label_59",
         "label_60",
         "spinBox_c_StartYear",
         "label_61",
         "spinBox_c_EndYear",
         "label_63",
         {{{"Weight Mod:", "spinnerBox_c_WeightMod"}, {nullptr, nullptr}},
          {{"Min Width:", "spinnerBox_c_minWidth"}, {"Max Width:", "spinnerBox_c_maxWidth"}},
          {{"Min Length:", "spinnerBox_c_minLength"}, {"Max Length:", "spinnerBox_c_maxLength"}},
          {{"Contract Size Mod:", "spinnerBox_c_contractSize"}, {"Contract Payment:", "spinnerBox_c_contractPayment"}}},
         {},
         "listWidget_c_contracts",
         "pushButton_c_contractsAdd",
         "pushButton_c_contractsEdit",
         "pushButton_c_contractsRemove"},
        {"tab_4",
         "Gearbox Contracts",
         "g",
         false,
         false,
         "label_94",
         "lineEdit_g_ContractFor",
         "checkBox_g_LocalizeName",
         "label_98",
         nullptr,
         "checkBox_g_Military",
         "label_95",
         "label_96",
         "spinBox_g_StartYear",
         "label_97",
         "spinBox_g_EndYear",
         "label_99",
         {{{"Weight Mod:", "spinner_g_WeightMod"}, {nullptr, nullptr}},
          {{"Contract Size Mod:", "spinner_g_ContractSize"}, {"Contract Payment:", "spinner_g_ContractPayment"}}},
         {{"label_110", "Gear Limits:", "listWidget_g_GearLimits", "comboBox_g_GearLimits", "lineEdit_g_GearLimitsName",
           "button_g_GearLimitsAdd", "button_g_GearLimitsRemove", "checkBox_g_GearLimitLocalize"},
          {"label_111", "Type Limits:", "listWidget_g_TypeLimit", "comboBox_g_typeLimit", "lineEdit_g_typeLimitName",
           "button_g_typeLimitAdd", "button_g_typeLimitRemove", "checkBox_g_typeLimitLocalize"}},
         "listWidget_g_contracts",
         "button_g_contractsAdd",
         "button_g_contractsEdit",
         "button_g_contractsRemove"},
    };
    // One pass builds one complete tab. The layouts are made without a parent and get one when
    // they are added to another layout, while the widgets are parented to the tab at once.
    for (const Tab& t : tabTable) {
        auto* tab = new QWidget;
        named(tab, t.page);
        auto* split = new QHBoxLayout(tab);
        auto* form = new QFormLayout;
        form->setContentsMargins(10, 0, 0, 0);
        // Left unset for the other tabs, which keep the platform style's own growth policy.
        if (t.fieldsGrow) form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        auto label = [&](const char* name, const QString& text) { return named(new QLabel(text, tab), name); };
        auto check = [&](const char* name, const QString& text) { return named(new QCheckBox(text, tab), name); };

        auto* forRow = new QHBoxLayout;
        forRow->addWidget(named(new QLineEdit(tab), t.forEdit));
        forRow->addWidget(check(t.localName, tr("Localized")));
        form->addRow(label(t.forLabel, tr("Contract For:")), forRow);

        auto* typeRow = new QHBoxLayout;
        if (t.typeCombo) typeRow->addWidget(named(new QComboBox(tab), t.typeCombo));
        typeRow->addWidget(check(t.military, tr("Military")));
        form->addRow(label(t.typeLabel, tr("Contract Type:")), typeRow);

        auto year = [&](const char* name, int value) {
            auto* s = new QSpinBox(tab);
            named(s, name);
            // The range must be set before the value. A new QSpinBox goes from 0 to 99, so setting
            // 1899 first would leave 99, which the new range would then raise to 1800.
            s->setRange(1800, 9999);
            s->setMinimumWidth(100);
            s->setValue(value);
            return s;
        };
        auto* yearRow = new QHBoxLayout;
        yearRow->addWidget(label(t.startLabel, tr("Start:")));
        yearRow->addWidget(year(t.start, 1899));
        yearRow->addWidget(label(t.endLabel, tr("End:")));
        yearRow->addWidget(year(t.end, 3000));
        yearRow->addStretch();
        form->addRow(label(t.yearLabel, tr("Year:")), yearRow);

        auto* mods = new QGridLayout;
        int row = 0;
        for (const auto& [left, right] : t.modifiers) {
            int column = 0;
            // A cell takes two grid columns, caption and box: the left one 0 and 1, the right one
            // 2 and 3. The column advances even for a null cell, so a lone right cell would still
            // line up with those above it.
            for (const Cell& c : {left, right}) {
                if (c.box) {
                    mods->addWidget(new QLabel(tr(c.label), tab), row, column);
                    auto* s = new QDoubleSpinBox(tab);
                    named(s, c.box);
                    // Only the minimum is changed; the maximum stays at Qt's default of 99.99
                    // until showReal meets a larger value.
                    s->setMinimum(-99);
                    s->setDecimals(2);
                    s->setSingleStep(1);
                    s->setValue(1.0);
                    mods->addWidget(s, row, column + 1);
                }
                column += 2;
            }
            ++row;
        }
        form->addRow(label(t.modLabel, tr("Modifers:")), mods);

        for (const ListRow& l : t.lists) {
            auto* rowLayout = new QHBoxLayout;
            auto* list = new QListWidget(tab);
            named(list, l.list);
            rowLayout->addWidget(list);
            auto* controls = new QVBoxLayout;
            controls->addWidget(named(new QComboBox(tab), l.combo));
            controls->addWidget(named(new QLineEdit(tab), l.edit));
            auto* actions = new QHBoxLayout;
            actions->addWidget(button(tab, l.add, tr("Add")));
            actions->addWidget(button(tab, l.remove, tr("Remove")));
            actions->addWidget(check(l.localize, tr("Localize")));
            controls->addLayout(actions);
            // The stretch pushes the controls to the top of the row, level with the start of the
            // list beside them. The engine's Layout Limits row is the one built without it.
            if (l.stretch) controls->addStretch();
            rowLayout->addLayout(controls);
            form->addRow(label(l.label, tr(l.labelText)), rowLayout);
        }
        // Writing an item at index rowCount() appends a row. It holds only a vertical spacer,
        // which takes up the spare height below the engine form.
        if (t.endsInStretch)
            form->setItem(form->rowCount(), QFormLayout::LabelRole,
                          new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

        // The column beside the form: the names of the contracts with the three buttons that act
        // on them. These buttons use the name in the form, so a row that was clicked is the target
        // only because the click filled the form.
        auto* right = new QVBoxLayout;
        right->addWidget(named(new QListWidget(tab), t.contracts));
        right->addWidget(button(tab, t.add, tr("Add")));
        right->addWidget(button(tab, t.edit, tr("Edit")));
        right->addWidget(button(tab, t.remove, tr("Remove")));
        right->addStretch();
        split->addLayout(form);
        split->addLayout(right);
        tabs->addTab(tab, tr(t.title));
    }
    tabs->setCurrentIndex(0);

    // Collects the widgets of one restriction block and the title shown when a name is added
    // twice. The widgets are looked up from this editor, so this can run only after the loop above
    // has put every tab into the tab widget.
    auto restriction = [&](const char* list, const char* combo, const char* edit, const char* localize,
                           const QString& title) {
        restrictions.append({widget<QListWidget>(this, list), widget<QComboBox>(this, combo),
                             widget<QLineEdit>(this, edit), widget<QCheckBox>(this, localize), title});
    };
    // The rest of the class reaches a block as restrictions[kind]. The order of these seven calls
    // must therefore follow the values of RestrictionKind; a block inserted in the middle would
    // shift the ones after it to the wrong lists.
    restriction("listWidget_v_fuelLimit", "comboBox_v_fuelTypes", "lineEdit_v_fuelName",
                "checkBox_v_fuelLimitLocalization", tr("This fuel type restriction already exists!"));
    restriction("listWidget_v_vehicleTypeLimit", "comboBox_v_vehicleTypeLimit", "lineEdit_v_vehicleTypeName",
                "checkBox_v_vehicleTypeLocalize", tr("This vehicle type restriction already exists!"));
    restriction("listWidget_e_FuelLimit", "comboBox_e_fuelLimit", "lineEdit_e_fuelLimit",
                "checkBox_e_fuelLimitLocalize", tr("This engine fuel restriction already exists!"));
    restriction("listWidget_e_layoutLimit", "comboBox_e_LayoutLimits", "lineEdit_e_layoutLimitsName",
                "checkBox_e_layoutLimitLocalize", tr("This engine layout restriction already exists!"));
    restriction("listWidget_e_cylinderLimit", "comboBox_e_CylinderLimit", "lineEdit_e_cylinderLimitName",
                "checkBox_e_cylinderLimitLocalize", tr("This engine cylinder restriction already exists!"));
    restriction("listWidget_g_GearLimits", "comboBox_g_GearLimits", "lineEdit_g_GearLimitsName",
                "checkBox_g_GearLimitLocalize", tr("This gears restriction already exists!"));
    restriction("listWidget_g_TypeLimit", "comboBox_g_typeLimit", "lineEdit_g_typeLimitName",
                "checkBox_g_typeLimitLocalize", tr("This gearbox type restriction already exists!"));
}

// ---- choices from the components and localisation files

void ContractInformationEditor::refillCombos() {
    // All seven boxes are emptied before the checks below, so a components file that could not be
    // read leaves no choices from an earlier one. Clearing a box that had a selection sends index
    // -1 to comboChanged, which also blanks the text input beside it.
    for (RestrictionKind kind :
         {VehicleFuel, VehicleType, EngineCylinder, EngineFuel, EngineLayout, Gears, GearboxType})
        restrictions[kind].combo->clear();
    // components is null until a file has been chosen for the first time, and a localisation file
    // may well be chosen before that.
    if (!components || !components->isLoaded()) return;
    const ComponentsData data = components->getComponents();
    // The item shows the word but carries the raw name as its data. With flag 1 the raw name is
    // read as a word number: "120" shows word 120 and keeps "120" as data. With any other flag, or
    // before a localisation file has been chosen, the raw name itself is shown. The first item
    // added to an empty box becomes current, so comboChanged puts its raw name into the text
    // input.
    auto add = [this](RestrictionKind kind, const QString& name, int localName) {
        const QString shown = localName == 1 && localization ? localization->getWord(name.toInt(nullptr, 10)) : name;
        restrictions[kind].combo->addItem(shown, name);
    };
    for (const CarType& r : data.carTypes) add(VehicleType, r.type, r.localName);
    // One fuel list serves two boxes, the one on the engine tab and the one on the vehicle tab.
    for (const FuelComponent& r : data.fuels) {
        add(EngineFuel, r.name, r.localName);
        add(VehicleFuel, r.name, r.localName);
    }
    for (const EngineLayoutComponent& r : data.engineLayouts) add(EngineLayout, r.name, r.localName);
    for (const CylinderComponent& r : data.cylinders) add(EngineCylinder, r.name, r.localName);
    for (const GearboxComponent& r : data.gearboxes) add(GearboxType, r.name, r.localName);
    for (const GearsComponent& r : data.gears) add(Gears, r.name, r.localName);
}

bool ContractInformationEditor::selectComponentsFile(const QString& fileName) {
    // The chosen file is the current one even when it can not be read: its path is shown
    // and the restriction choices are emptied.
    components = std::make_unique<ComponentsModel>(fileName);
    // The message is parented to the page when there is one, else to this editor. Work goes on
    // after it, and the result tells the caller whether the file was read.
    if (!components->isLoaded())
        Dialogs::current().critical(page ? page : this, components->problem().title, components->problem().text);
    widget<QLabel>(this, "label_selectedComponentsFile")->setText(fileName);
    refillCombos();
    return components->isLoaded();
}

bool ContractInformationEditor::selectLocalizationFile(const QString& fileName) {
    // The new word file is the current one in every case; only one with words is shown and
    // refills the choices.
    localization = std::make_unique<LocalizationModel>(fileName);
    // A reported problem does not end the method by itself; the word count below decides whether
    // the file is taken up.
    if (localization->problem().failed())
        Dialogs::current().critical(page ? page : this, localization->problem().title, localization->problem().text);
    // Here the boxes keep the texts they have, but the new model is already in place, so the next
    // components file chosen will look its words up in it.
    if (localization->getWordCount() == 0) return false;
    widget<QLabel>(this, "label_selectedLocalizedFile")->setText(fileName);
    refillCombos();
    return true;
}

void ContractInformationEditor::on_button_SelectComponentsFile_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open Components File"), kXmlFilter);
    // An empty name means the dialog was cancelled; the file in use then stays as it is.
    if (!file.isEmpty()) selectComponentsFile(file);
}

void ContractInformationEditor::on_button_SelectLocalizeFile_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open Localization File"), kXmlFilter);
    if (!file.isEmpty()) selectLocalizationFile(file);
}

// ---- restriction lists

void ContractInformationEditor::comboChanged(RestrictionKind kind, int index) {
    // Puts the raw name behind the chosen item into the text input, which is where Add and Remove
    // take their name from. So a localised choice that shows a word is still stored as its number.
    // Index -1, sent when the box is cleared, has no item and gives an empty text.
    const Restriction& r = restrictions[kind];
    r.edit->setText(index < 0 ? QString() : r.combo->itemData(index).toString());
}

void ContractInformationEditor::restrictionClicked(RestrictionKind kind, QListWidgetItem* item) {
    const Restriction& r = restrictions[kind];
    r.edit->setText(item->text());
    // The list holds raw names, so the box is searched by item data and not by the text it shows,
    // which may be a localised word.
    r.combo->setCurrentIndex(r.combo->findData(item->text(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ContractInformationEditor::addRestriction(RestrictionKind kind) {
    const Restriction& r = restrictions[kind];
    // Takes the name from the text input and not from the combo, so a name that no components file
    // offers can be typed in and added as well.
    const QString text = r.edit->text();
    // The contract record is not touched here. The list widget is only part of the form until Add
    // or Edit of the contract reads it through readInputs.
    if (listed(r.list, text)) {
        Dialogs::current().critical(this, r.duplicateTitle, tr("You can not duplicate names in the restriction lists"));
        return;
    }
    r.list->addItem(text);
}

void ContractInformationEditor::removeRestriction(RestrictionKind kind) {
    const Restriction& r = restrictions[kind];
    // Deleting a QListWidgetItem also takes it out of its widget. findItems returned a separate
    // list of pointers, so the loop is not disturbed by the rows disappearing. A name that is not
    // listed finds nothing and changes nothing.
    for (QListWidgetItem* item : r.list->findItems(r.edit->text(), Qt::MatchExactly | Qt::MatchCaseSensitive))
        delete item;
}

// The slots from here on only pass their block's kind to the shared methods above. Their names are
// bound to the object names in buildForm, which is why they follow several naming styles.
void ContractInformationEditor::on_comboBox_v_fuelTypes_currentIndexChanged(int i) { comboChanged(VehicleFuel, i); }
void ContractInformationEditor::on_comboBox_v_vehicleTypeLimit_currentIndexChanged(int i) {
    comboChanged(VehicleType, i);
}
void ContractInformationEditor::on_comboBox_e_fuelLimit_currentIndexChanged(int i) { comboChanged(EngineFuel, i); }
void ContractInformationEditor::on_comboBox_e_LayoutLimits_currentIndexChanged(int i) { comboChanged(EngineLayout, i); }
void ContractInformationEditor::on_comboBox_e_CylinderLimit_currentIndexChanged(int i) {
    comboChanged(EngineCylinder, i);
}
void ContractInformationEditor::on_comboBox_g_GearLimits_currentIndexChanged(int i) { comboChanged(Gears, i); }
void ContractInformationEditor::on_comboBox_g_typeLimit_currentIndexChanged(int i) { comboChanged(GearboxType, i); }

// Clicking an entry loads it into the text input, ready for Remove.
void ContractInformationEditor::on_listWidget_v_fuelLimit_itemClicked(QListWidgetItem* i) {
    restrictionClicked(VehicleFuel, i);
}
void ContractInformationEditor::on_listWidget_v_vehicleTypeLimit_itemClicked(QListWidgetItem* i) {
    restrictionClicked(VehicleType, i);
}
void ContractInformationEditor::on_listWidget_e_FuelLimit_itemClicked(QListWidgetItem* i) {
    restrictionClicked(EngineFuel, i);
}
void ContractInformationEditor::on_listWidget_e_layoutLimit_itemClicked(QListWidgetItem* i) {
    restrictionClicked(EngineLayout, i);
}
void ContractInformationEditor::on_listWidget_e_cylinderLimit_itemClicked(QListWidgetItem* i) {
    restrictionClicked(EngineCylinder, i);
}
void ContractInformationEditor::on_listWidget_g_GearLimits_itemClicked(QListWidgetItem* i) {
    restrictionClicked(Gears, i);
}
void ContractInformationEditor::on_listWidget_g_TypeLimit_itemClicked(QListWidgetItem* i) {
    restrictionClicked(GearboxType, i);
}

// The Add buttons. Each must name the same kind as the Remove button of its block, or the two
// would work on different lists.
void ContractInformationEditor::on_button_v_addFuelLimit_clicked() { addRestriction(VehicleFuel); }
void ContractInformationEditor::on_button_v_vehicleTypeAdd_clicked() { addRestriction(VehicleType); }
void ContractInformationEditor::on_pushButton_e_fuelLimitAdd_clicked() { addRestriction(EngineFuel); }
void ContractInformationEditor::on_button_e_layoutLimitAdd_clicked() { addRestriction(EngineLayout); }
void ContractInformationEditor::on_button_e_cylinderLimitAdd_clicked() { addRestriction(EngineCylinder); }
void ContractInformationEditor::on_button_g_GearLimitsAdd_clicked() { addRestriction(Gears); }
void ContractInformationEditor::on_button_g_typeLimitAdd_clicked() { addRestriction(GearboxType); }

void ContractInformationEditor::on_button_v_removeFuelLimit_clicked() { removeRestriction(VehicleFuel); }
void ContractInformationEditor::on_button_v_vehicleTypeRemove_clicked() { removeRestriction(VehicleType); }
void ContractInformationEditor::on_pushButton_e_fuelLimitRemove_clicked() { removeRestriction(EngineFuel); }
void ContractInformationEditor::on_button_e_layoutLimitsRemove_clicked() { removeRestriction(EngineLayout); }
void ContractInformationEditor::on_button_e_cylinderLimitRemove_clicked() { removeRestriction(EngineCylinder); }
void ContractInformationEditor::on_button_g_GearLimitsRemove_clicked() { removeRestriction(Gears); }
void ContractInformationEditor::on_button_g_typeLimitRemove_clicked() { removeRestriction(GearboxType); }

// ---- contracts

void ContractInformationEditor::readInputs(CarContractEntry& r) const {
    // The overloads of readInputs let the contract templates below call one name for all four
    // record types. The order of the two reads does not matter, as they fill different members.
    readCommon(this, kVehicle, r);
    readRest(this, kVehicleReals, kVehicleLists, r);
    // This tab offers no choice of kind, so the type is always written as 1. An Edit therefore
    // stores 1 whatever the record held before.
    r.type = 1;
}
void ContractInformationEditor::readInputs(EngineContractEntry& r) const {
    readCommon(this, kEngine, r);
    readRest(this, kEngineReals, kEngineLists, r);
    const auto* kind = widget<QComboBox>(this, "comboBox_e_contractType");
    // Turns the item's text data into the number: "Aircraft Engine" carries "3" and gives 3. With
    // nothing selected the type becomes 0.
    r.type = kind->currentIndex() < 0 ? 0 : kind->currentData().toString().toInt();
}
void ContractInformationEditor::readInputs(ChassisContractEntry& r) const {
    readCommon(this, kChassis, r);
    readRest(this, kChassisReals, kChassisLists, r);
    r.type = 1;
}
void ContractInformationEditor::readInputs(GearboxContractEntry& r) const {
    readCommon(this, kGearbox, r);
    readRest(this, kGearboxReals, kGearboxLists, r);
    r.type = 1;
}
void ContractInformationEditor::showInputs(const CarContractEntry& r) {
    // The type is not shown, as this form has no input for it.
    showCommon(this, kVehicle, r);
    showRest(this, kVehicleReals, kVehicleLists, r);
}
void ContractInformationEditor::showInputs(const EngineContractEntry& r) {
    showCommon(this, kEngine, r);
    showRest(this, kEngineReals, kEngineLists, r);
    // A kind the list does not offer is added to it, so Edit keeps it.
    auto* kind = widget<QComboBox>(this, "comboBox_e_contractType");
    const QString type = QString::number(r.type);
    // With a type of 7, an item "Engine Kind 7" carrying "7" is added and then selected. It stays
    // in the box afterwards, so the next contract of that kind finds it and no second item
    // appears.
    if (kind->findData(type, Qt::UserRole, Qt::MatchExactly) < 0) kind->addItem(tr("Engine Kind %1").arg(type), type);
    // Searched again because the item may have been added just now; by this point there is always
    // a match.
    kind->setCurrentIndex(kind->findData(type, Qt::UserRole, Qt::MatchExactly));
}
void ContractInformationEditor::showInputs(const ChassisContractEntry& r) {
    showCommon(this, kChassis, r);
    showRest(this, kChassisReals, kChassisLists, r);
}
void ContractInformationEditor::showInputs(const GearboxContractEntry& r) {
    showCommon(this, kGearbox, r);
    showRest(this, kGearboxReals, kGearboxLists, r);
}
// The unnamed pointer serves only to pick the overload for a record type. The templates below pass
// null, so it must not be dereferenced.
QString ContractInformationEditor::nameInput(const CarContractEntry*) const {
    return widget<QLineEdit>(this, kVehicle.name)->text();
}
QString ContractInformationEditor::nameInput(const EngineContractEntry*) const {
    return widget<QLineEdit>(this, kEngine.name)->text();
}
QString ContractInformationEditor::nameInput(const ChassisContractEntry*) const {
    return widget<QLineEdit>(this, kChassis.name)->text();
}
QString ContractInformationEditor::nameInput(const GearboxContractEntry*) const {
    return widget<QLineEdit>(this, kGearbox.name)->text();
}

// Appends to the record list and to the list widget together, so both hold the same names in the
// same order. A name already shown is refused with a message and nothing changes.
template <class T>
void ContractInformationEditor::addContract(QList<T>& list, QListWidget* w, const QString& title) {
    const QString name = nameInput(static_cast<const T*>(nullptr));
    // Checked against the widget and not the records, which works because the two are kept in
    // step.
    if (listed(w, name)) {
        Dialogs::current().critical(this, title, tr("You can not duplicate vehicle contract names"));
        return;
    }
    T r;
    readInputs(r);
    list.append(r);
    w->addItem(name);
}

// The form's name is the key: a record of that name takes all the values now in the form. A name
// that was changed in the form matches no contract and nothing happens, so Edit can not rename.
// The list widget needs no update, as the name stays the same.
template <class T>
void ContractInformationEditor::editContract(QList<T>& list, QListWidget* w) {
    const QString name = nameInput(static_cast<const T*>(nullptr));
    if (!listed(w, name)) return;
    // Read once before the loop and then assigned as a whole, so nothing of the old record is
    // merged into the new one.
    T edited;
    readInputs(edited);
    for (T& r : list)
        if (r.name == name) r = edited;
}

// Removes the contract named in the form from both the widget and the records.
template <class T>
void ContractInformationEditor::removeContract(QList<T>& list, QListWidget* w) {
    const QString name = nameInput(static_cast<const T*>(nullptr));
    // An opened file may hold the same name more than once. One record goes for each row deleted,
    // which keeps the two lists equally long: with records A, B, A the first row takes out index
    // 0, leaving B, A, and the second takes out index 1, leaving B.
    for (QListWidgetItem* item : w->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive)) {
        delete item;
        for (int i = 0; i < list.size(); ++i)
            if (list[i].name == name) {
                list.removeAt(i);
                // Without the break one row would take out several records, and the loop would go
                // on over indexes that have shifted by one.
                break;
            }
    }
}

// Loads the record named by the clicked row into the form. When a name occurs twice, lastMatch
// chooses between them: for A, B, A a click on A shows the first record when it is false and the
// third when it is true. If no record has the name, the form is left alone.
template <class T>
void ContractInformationEditor::showContract(const QList<T>& list, QListWidgetItem* item, bool lastMatch) {
    // Points into the list, which showInputs does not change, so the pointer stays valid up to its
    // use.
    const T* found = nullptr;
    for (const T& r : list)
        if (r.name == item->text()) {
            found = &r;
            if (!lastMatch) break;
        }
    if (found) showInputs(*found);
}

void ContractInformationEditor::on_button_v_addContract_clicked() {
    // The record list and the list widget passed here must belong to the same kind; the compiler
    // checks only the first of them. The same holds for the slots that follow.
    addContract(carContracts, widget<QListWidget>(this, "listWidget_v_vehicleContracts"),
                tr("This vehicle contract already exists!"));
}
void ContractInformationEditor::on_button_v_editContract_clicked() {
    editContract(carContracts, widget<QListWidget>(this, "listWidget_v_vehicleContracts"));
}
void ContractInformationEditor::on_pushButton_v_removeContract_clicked() {
    removeContract(carContracts, widget<QListWidget>(this, "listWidget_v_vehicleContracts"));
}
void ContractInformationEditor::on_listWidget_v_vehicleContracts_itemClicked(QListWidgetItem* item) {
    showContract(carContracts, item, false);
}
void ContractInformationEditor::on_pushButton_e_contractAdd_clicked() {
    addContract(engineContracts, widget<QListWidget>(this, "listWidget_e_contracts"),
                tr("This engine contract already exists!"));
}
void ContractInformationEditor::on_pushButton_e_contractEdit_clicked() {
    editContract(engineContracts, widget<QListWidget>(this, "listWidget_e_contracts"));
}
void ContractInformationEditor::on_pushButton_e_contractRemove_clicked() {
    removeContract(engineContracts, widget<QListWidget>(this, "listWidget_e_contracts"));
}
void ContractInformationEditor::on_listWidget_e_contracts_itemClicked(QListWidgetItem* item) {
    showContract(engineContracts, item, false);
}
void ContractInformationEditor::on_pushButton_c_contractsAdd_clicked() {
    addContract(chassisContracts, widget<QListWidget>(this, "listWidget_c_contracts"),
                tr("This chassis contract already exists!"));
}
void ContractInformationEditor::on_pushButton_c_contractsEdit_clicked() {
    editContract(chassisContracts, widget<QListWidget>(this, "listWidget_c_contracts"));
}
void ContractInformationEditor::on_pushButton_c_contractsRemove_clicked() {
    removeContract(chassisContracts, widget<QListWidget>(this, "listWidget_c_contracts"));
}
void ContractInformationEditor::on_listWidget_c_contracts_itemClicked(QListWidgetItem* item) {
    // The chassis list is the one that passes true and so shows the last record of a repeated
    // name.
    showContract(chassisContracts, item, true);
}
void ContractInformationEditor::on_button_g_contractsAdd_clicked() {
    addContract(gearboxContracts, widget<QListWidget>(this, "listWidget_g_contracts"),
                tr("This gearbox contract already exists!"));
}
void ContractInformationEditor::on_button_g_contractsEdit_clicked() {
    editContract(gearboxContracts, widget<QListWidget>(this, "listWidget_g_contracts"));
}
void ContractInformationEditor::on_button_g_contractsRemove_clicked() {
    removeContract(gearboxContracts, widget<QListWidget>(this, "listWidget_g_contracts"));
}
void ContractInformationEditor::on_listWidget_g_contracts_itemClicked(QListWidgetItem* item) {
    showContract(gearboxContracts, item, false);
}

// ---- files

void ContractInformationEditor::fillContractLists() {
    // Redraws the four name lists from the records, after the records have been replaced or
    // cleared as a whole. Add and Remove update their widget directly and do not come through
    // here.
    auto fill = [this](const char* name, const QStringList& names) {
        auto* w = widget<QListWidget>(this, name);
        w->clear();
        w->addItems(names);
    };
    // A generic lambda, as the four lists hold different record types that have only the name
    // member in common here. The names come out in record order.
    auto names = [](const auto& list) {
        QStringList out;
        for (const auto& r : list) out << r.name;
        return out;
    };
    fill("listWidget_v_vehicleContracts", names(carContracts));
    fill("listWidget_e_contracts", names(engineContracts));
    fill("listWidget_c_contracts", names(chassisContracts));
    fill("listWidget_g_contracts", names(gearboxContracts));
}

void ContractInformationEditor::on_button_NewContractsFile_clicked() {
    // Only the contracts are cleared. The form inputs, the chosen components and localisation
    // files and their choices stay.
    carContracts.clear();
    engineContracts.clear();
    chassisContracts.clear();
    gearboxContracts.clear();
    fillContractLists();
}

bool ContractInformationEditor::openContracts(const QString& fileName) {
    // The file is read into a local model first. The editor's own lists are replaced only after a
    // successful load, so a file that fails leaves the contracts being edited as they were.
    ContractsModel model;
    QString title, text;
    if (!model.loadContracts(fileName, title, text)) {
        Dialogs::current().critical(this, title, text);
        return false;
    }
    carContracts = model.getCarContracts();
    engineContracts = model.getEngineContracts();
    chassisContracts = model.getChassisContracts();
    gearboxContracts = model.getGearboxContracts();
    // Needed because the widgets still show the names of the old contracts, and the duplicate
    // check in addContract goes by those widgets.
    fillContractLists();
    return true;
}

bool ContractInformationEditor::saveContracts(const QString& fileName) {
    QString error;
    // Writes the four record lists, not the form. Values typed into the form but not yet taken
    // over by Add or Edit are not saved.
    if (!ContractsModel::saveContracts(fileName, carContracts, engineContracts, chassisContracts, gearboxContracts,
                                       &error)) {
        Dialogs::current().critical(this, tr("Error"), tr("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    return true;
}

void ContractInformationEditor::on_button_OpenContracts_clicked() {
    const QString file = Dialogs::current().openFile(this, tr("Open Existing Contract File"), kXmlFilter);
    if (!file.isEmpty()) openContracts(file);
}

void ContractInformationEditor::on_button_SaveContractsFile_clicked() {
    QString file = Dialogs::current().saveFile(this, tr("Save Contracts File"), kXmlFilter);
    if (file.isEmpty()) return;
    // Adds the ending when the name typed lacks it: "mine" becomes "mine.xml".
    if (!file.endsWith(QLatin1String(".xml"))) file += QLatin1String(".xml");
    saveContracts(file);
}

// The way back, as on every other page, and the way to the components the lists name.
void ContractInformationEditor::on_button_ReturnToMainMenu_clicked() {
    // Moves the page to the bottom of the stack of its sibling widgets, so another page shows in
    // its place. Nothing is closed, and the contracts and the form are still there on return.
    if (page) page->lower();
}

void ContractInformationEditor::on_button_ComponentsEditor_clicked() {
    // Brings the components editor in front of its siblings. This page is not lowered and stays in
    // the stack behind it.
    if (pages.componentsEditor) pages.componentsEditor->raise();
}
