/*
 * Builds the window's controls in code: the actions, five tab pages, two progress bars, a row of
 * buttons, the menus and the bars around them. Small helpers make each control, give it its object
 * name and translate its text, and setupUi places them and keeps pointers for the code that reads
 * and sets them. Object names matter as much as pointers, because the last step connects slots by
 * name. It also fixes the order of choices in each combo, which other code may read as an index.
 */
#include "MainWindowForm.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTabBar>

namespace Ui {

namespace {

// Looks texts up under the context "MainWindow"; with no translation loaded, Qt returns the text
// itself.
QString tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// Creates a control and names it in one step, so that connectSlotsByName can find it. The parent
// owns it; with a null parent, whoever takes the control in later does.
template <typename W>
W* make(QWidget* parent, const char* name) {
    W* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Captions get no object name here, as most are never touched again. One that is must be named by
// the caller.
QLabel* label(QWidget* parent, const char* text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    QLabel* l = new QLabel(tr(text), parent);
    l->setAlignment(align);
    return l;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption = "Enable") {
    QCheckBox* c = make<QCheckBox>(parent, name);
    c->setText(tr(caption));
    return c;
}

// The order of choices is the order of indexes, and the first one added becomes current. With "32"
// and "16", index 0 means 32.
QComboBox* comboBox(QWidget* parent, const char* name, std::initializer_list<const char*> choices) {
    QComboBox* c = make<QComboBox>(parent, name);
    for (const char* choice : choices) c->addItem(tr(choice));
    return c;
}

QDoubleSpinBox* unitSpin(QWidget* parent, const char* name) {
    QDoubleSpinBox* s = make<QDoubleSpinBox>(parent, name);
    s->setRange(0.0, 1.0);
    s->setSingleStep(0.05);
    s->setDecimals(2);
    return s;
}

// Both ends are included. A new spin box starts at 0, so a range that leaves 0 out moves it to the
// nearest end.
QSpinBox* spin(QWidget* parent, const char* name, int min, int max) {
    QSpinBox* s = make<QSpinBox>(parent, name);
    s->setRange(min, max);
    return s;
}

// One row of the Units page: its exclusive buttons, in order.
QButtonGroup* unitRow(QMainWindow* window, QWidget* page, QFormLayout* form, const char* groupName,
                      const char* caption, std::initializer_list<std::pair<QRadioButton**, std::pair<const char*, const char*>>> buttons) {
    // The group keeps the rows apart. All the radio buttons share the page as parent, and without
    // groups Qt would let only one of them be checked on the whole page. The window owns the
    // group.
    QButtonGroup* group = new QButtonGroup(window);
    group->setObjectName(groupName);
    QHBoxLayout* row = new QHBoxLayout();
    row->setSpacing(6);
    for (const auto& [slot, names] : buttons) {
        QRadioButton* b = make<QRadioButton>(page, names.first);
        b->setText(tr(names.second));
        // No id is given, so Qt hands out negative ones from -2 down: a row of three has -2, -3
        // and -4. An id is therefore not the button's place in the row.
        group->addButton(b);
        row->addWidget(b);
        *slot = b;
    }
    // Takes up the spare width, so the buttons stay together at the left.
    row->addStretch(1);
    form->addRow(label(page, caption), row);
    return group;
}

}  // namespace

// Call once, on a window without content. The pointers mean nothing before this has run, and the
// window must outlive their use, since it owns the controls directly or through their parents.
void MainWindow::setupUi(QMainWindow* window) {
    window->setObjectName("MainWindow");
    window->resize(620, 650);
    window->setMinimumSize(600, 600);
    // Set before any child exists: the children inherit this font, and the tab widths measured at
    // the end depend on it.
    QFont font = window->font();
    font.setPointSize(10);
    window->setFont(font);
    window->setWindowTitle(tr("Veltrano Video Settings"));

    // The window owns the actions, and the menus further down only refer to them. Each repeats one
    // of the buttons except About, but shares no state with it, so switching one off leaves the
    // other on.
    actionSave = new QAction(tr("Save"), window);
    actionSave->setObjectName("actionSave");
    actionReset = new QAction(tr("Reset To Default"), window);
    actionReset->setObjectName("actionReset");
    actionExit = new QAction(tr("Exit"), window);
    actionExit->setObjectName("actionExit");
    actionAbout = new QAction(tr("About"), window);
    actionAbout->setObjectName("actionAbout");

    centralWidget = make<QWidget>(window, "centralWidget");
    verticalLayout = new QVBoxLayout(centralWidget);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    // The pages are made without a parent; addTab later hands each one to this widget. A page that
    // is never added would have no owner.
    SettingsTabs = make<QTabWidget>(centralWidget, "SettingsTabs");
    SettingsTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout->addWidget(SettingsTabs);

    // Engine Settings: label and control, row by row.
    EngineSettingsTab = make<QWidget>(nullptr, "EngineSettingsTab");
    // Short name for the page, which must be the parent of everything in its layouts, nested rows
    // included.
    QWidget* p = EngineSettingsTab;
    gridLayout = new QGridLayout(p);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    // rendererChanged relies on "DirectX" being index 0.
    Render_ComboBox = comboBox(p, "Render_ComboBox", {"DirectX", "OpenGL"});
    ColorDepth_ComboBox = comboBox(p, "ColorDepth_ComboBox", {"32", "16"});
    FSAA_ComboBox = comboBox(p, "FSAA_ComboBox", {"0", "2", "4", "8"});
    FullScreen_CheckBox = checkBox(p, "FullScreen_CheckBox");
    label_FullScreenWarning = make<QLabel>(p, "label_FullScreenWarning");
    label_FullScreenWarning->setText(tr("Please use the in-game settings to set fullscreen resolution."));
    // The warning is long for one line, so it wraps inside the width left beside the check box.
    label_FullScreenWarning->setWordWrap(true);
    QHBoxLayout* fullScreenRow = new QHBoxLayout();
    fullScreenRow->addWidget(FullScreen_CheckBox);
    fullScreenRow->addWidget(label_FullScreenWarning, 1);
    // Kept in a member and named, unlike the other captions, because it is hidden and shown
    // together with its check box.
    BorderWindow_Label = label(p, "Borderless Window:");
    BorderWindow_Label->setObjectName("BorderWindow_Label");
    BorderlessWindow_CheckBox = checkBox(p, "BorderlessWindow_CheckBox");
    MonitorIndex_SpinBox = spin(p, "MonitorIndex_SpinBox", 0, 99);
    // Left empty here: the sizes depend on the screen and are added by fillResolutionList.
    VideoRes_ComboBox = make<QComboBox>(p, "VideoRes_ComboBox");
    VideoResWidth_TextBox = make<QLineEdit>(p, "VideoResWidth_TextBox");
    VideoResHeight_TextBox = make<QLineEdit>(p, "VideoResHeight_TextBox");
    // One grid cell holds two lines: the list above, and the width and height boxes below it.
    QVBoxLayout* resolution = new QVBoxLayout();
    resolution->addWidget(VideoRes_ComboBox);
    QHBoxLayout* sizes = new QHBoxLayout();
    sizes->addWidget(label(p, "Width:"));
    sizes->addWidget(VideoResWidth_TextBox);
    sizes->addWidget(label(p, "Height:"));
    sizes->addWidget(VideoResHeight_TextBox);
    resolution->addLayout(sizes);
    Shadow_ComboBox = comboBox(p, "Shadow_ComboBox", {"None", "Lowest", "Low", "Medium", "High"});
    LowDefTexture_CheckBox = checkBox(p, "LowDefTexture_CheckBox");
    Shaders_CheckBox = checkBox(p, "Shaders_CheckBox");
    Compositors_CheckBox = checkBox(p, "Compositors_CheckBox");
    HardwareMouse_CheckBox = checkBox(p, "HardwareMouse_CheckBox");
    VSYNC_CheckBox = checkBox(p, "VSYNC_CheckBox");
    fpsLimiter_spinnerBox = spin(p, "fpsLimiter_spinnerBox", 15, 1200);
    // Set after the range. A new spin box with a range from 15 would otherwise show 15.
    fpsLimiter_spinnerBox->setValue(60);
    {
        // Counts the grid rows while add fills them, so a new line can go in anywhere without
        // renumbering. The fourteen calls give rows 0 to 13, in the order shown on the page.
        int row = 0;
        // Column 0 takes the caption and column 1 either a single control or a layout. Rows with
        // several controls pass a null widget and a layout.
        auto add = [&](QLabel* l, QWidget* w, QLayout* layout = nullptr) {
            gridLayout->addWidget(l, row, 0);
            if (w) gridLayout->addWidget(w, row, 1);
            if (layout) gridLayout->addLayout(layout, row, 1);
            ++row;
        };
        add(label(p, "Rendering Engine:"), Render_ComboBox);
        add(label(p, "ColorDepth:"), ColorDepth_ComboBox);
        add(label(p, "FSAA:"), FSAA_ComboBox);
        add(label(p, "Fullscreen:"), nullptr, fullScreenRow);
        add(BorderWindow_Label, BorderlessWindow_CheckBox);
        add(label(p, "Monitor Index:"), MonitorIndex_SpinBox);
        add(label(p, "Video Resolution:"), nullptr, resolution);
        add(label(p, "Shadows:"), Shadow_ComboBox);
        add(label(p, "Low Definition Textures:"), LowDefTexture_CheckBox);
        add(label(p, "Shaders:"), Shaders_CheckBox);
        add(label(p, "Compositors:"), Compositors_CheckBox);
        add(label(p, "Hardware Mouse:"), HardwareMouse_CheckBox);
        add(label(p, "VSYNC:"), VSYNC_CheckBox);
        add(label(p, "Frame Limiter (FPS):", Qt::AlignLeft | Qt::AlignVCenter), fpsLimiter_spinnerBox);
        // Extra width goes to the controls, not the captions.
        gridLayout->setColumnStretch(1, 1);
    }
    SettingsTabs->addTab(EngineSettingsTab, tr("Engine Settings"));

    // Engine Settings 2: a form at a fixed place on its page.
    tab_2 = make<QWidget>(nullptr, "tab_2");
    // The page itself has no layout, so this inner widget keeps its place and size when the window
    // grows.
    formLayoutWidget = make<QWidget>(tab_2, "formLayoutWidget");
    formLayoutWidget->setGeometry(QRect(9, 9, 581, 431));
    formLayout_2 = new QFormLayout(formLayoutWidget);
    formLayout_2->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formLayout_2->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    formLayout_2->setContentsMargins(0, 0, 0, 0);
    // The rows' controls are children of the inner widget, since a layout manages only the
    // children of its own widget.
    QWidget* q = formLayoutWidget;
    // "English" is there from the start; fillLanguageList adds the folder's entries after it.
    Language_ComboBox = comboBox(q, "Language_ComboBox", {"English"});
    dynamicReports_CheckBox = checkBox(q, "dynamicReports_CheckBox");
    ScaleGUI_horizontalScrollBar = make<QScrollBar>(q, "ScaleGUI_horizontalScrollBar");
    ScaleGUI_horizontalScrollBar->setOrientation(Qt::Horizontal);
    // The ends match the captions beside it: 0 stands for +0% and 100 for +100%.
    ScaleGUI_horizontalScrollBar->setRange(0, 100);
    QHBoxLayout* scale = new QHBoxLayout();
    scale->addWidget(label(q, "+0%"));
    scale->addWidget(ScaleGUI_horizontalScrollBar, 1);
    scale->addWidget(label(q, "+100%"));
    // Three values only: -1, 0 and 1.
    FontSize_SpinBox = spin(q, "FontSize_SpinBox", -1, 1);
    formLayout_2->addRow(label(q, "Language:"), Language_ComboBox);
    formLayout_2->addRow(label(q, "Dynamic Reports Size:", Qt::AlignLeft | Qt::AlignVCenter), dynamicReports_CheckBox);
    formLayout_2->addRow(label(q, "Scale GUI:", Qt::AlignLeft | Qt::AlignVCenter), scale);
    formLayout_2->addRow(label(q, "Font Size:"), FontSize_SpinBox);
    SettingsTabs->addTab(tab_2, tr("Engine Settings 2"));

    // In Game Settings.
    InGameSettingsTab = make<QWidget>(nullptr, "InGameSettingsTab");
    QWidget* g = InGameSettingsTab;
    QVBoxLayout* inGame = new QVBoxLayout(g);
    inGame->setContentsMargins(11, 11, 11, 11);
    // Made without a parent widget, because the page already has the outer layout; addLayout below
    // puts it inside that one.
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setSpacing(6);
    MouseSensitivity_SpinBox = unitSpin(g, "MouseSensitivity_SpinBox");
    MapSensitivity_SpinBox = unitSpin(g, "MapSensitivity_SpinBox");
    Tutorials_Checkbox = checkBox(g, "Tutorials_Checkbox");
    SaveOnExit_CheckBox = checkBox(g, "SaveOnExit_CheckBox");
    // Indexes 0 to 3, from "Never" to "Every Year". A new choice in the middle would shift the
    // ones after it.
    AutoSave_ComboBox = comboBox(g, "AutoSave_ComboBox", {"Never", "Every 3 Months", "Every 6 Months", "Every Year"});
    DeleteOldReports_CheckBox = checkBox(g, "DeleteOldReports_CheckBox");
    LockSeasons_CheckBox = checkBox(g, "LockSeasons_CheckBox");
    MusicVolume_SpinBox = unitSpin(g, "MusicVolume_SpinBox");
    SoundEffects_SpinBox = unitSpin(g, "SoundEffects_SpinBox");
    DisableHotkeys_Checkbox = checkBox(g, "DisableHotkeys_Checkbox", "Disable");
    AutoGUI_Checkbox = checkBox(g, "AutoGUI_Checkbox");
    {
        // The table copies the pointers, so it must come after the controls are made. Its order is
        // the order on the page, rows 0 to 10.
        const std::pair<const char*, QWidget*> rows[] = {
            {"Mouse Sensitivity:", MouseSensitivity_SpinBox}, {"Map Sensitivity:", MapSensitivity_SpinBox},
            {"Enable Tutorials:", Tutorials_Checkbox},        {"Save On Exit:", SaveOnExit_CheckBox},
            {"Auto Save Intervels:", AutoSave_ComboBox},      {"Delete Old Reports:", DeleteOldReports_CheckBox},
            {"Lock Office Seasons:", LockSeasons_CheckBox},   {"Music Volume:", MusicVolume_SpinBox},
            {"Sound Effects Volume:", SoundEffects_SpinBox},  {"Disable Hotkeys:", DisableHotkeys_Checkbox},
            {"Auto Save GUI Positions:", AutoGUI_Checkbox}};
        int row = 0;
        for (const auto& [caption, widget] : rows) {
            gridLayout_2->addWidget(label(g, caption), row, 0);
            gridLayout_2->addWidget(widget, row, 1);
            ++row;
        }
        gridLayout_2->setColumnStretch(1, 1);
    }
    inGame->addLayout(gridLayout_2);
    // Grows with the page and pushes the grid to the top, so the rows do not spread out.
    inGame->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    SettingsTabs->addTab(InGameSettingsTab, tr("In Game Settings"));

    // Units: one exclusive group per row.
    Units = make<QWidget>(nullptr, "Units");
    formLayout = new QFormLayout(Units);
    formLayout->setContentsMargins(11, 11, 11, 11);
    formLayout->setSpacing(6);
    formLayout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each call passes the address of a member along with the object name and caption, and unitRow
    // stores the new button there. No button is checked at this point, so a choice must be set
    // before a row is read.
    bg_Units_Fuel = unitRow(window, Units, formLayout, "bg_Units_Fuel", "Fuel",
                            {{&rb_units_fuel_mpg, {"rb_units_fuel_mpg", "MPG"}},
                             {&rb_units_fuel_kml, {"rb_units_fuel_kml", "KM/L"}},
                             {&rb_units_fuel_lkm, {"rb_units_fuel_lkm", "L/100KM"}}});
    bg_Units_power = unitRow(window, Units, formLayout, "bg_Units_power", "Power",
                             {{&rb_units_power_hp, {"rb_units_power_hp", "HP"}},
                              {&rb_units_power_PS, {"rb_units_power_PS", "PS"}},
                              {&rb_units_power_kw, {"rb_units_power_kw", "kW"}}});
    bg_Units_Force = unitRow(window, Units, formLayout, "bg_Units_Force", "Force",
                             {{&rb_units_force_ftlbs, {"rb_units_force_ftlbs", "ft-lbs"}},
                              {&rb_units_force_nm, {"rb_units_force_nm", "Nm"}}});
    bg_Units_weight = unitRow(window, Units, formLayout, "bg_Units_weight", "Weight",
                              {{&rb_units_weight_lbs, {"rb_units_weight_lbs", "lbs"}},
                               {&rb_units_weight_kg, {"rb_units_weight_kg", "kg"}}});
    bg_Units_length = unitRow(window, Units, formLayout, "bg_Units_length", "Length",
                              {{&rb_units_length_inches, {"rb_units_length_inches", "in"}},
                               {&rb_units_length_mm, {"rb_units_length_mm", "mm"}}});
    bg_Units_vol = unitRow(window, Units, formLayout, "bg_Units_vol", "Large Volume",
                           {{&rb_units_vol_cuft, {"rb_units_vol_cuft", "cu-ft"}},
                            {&rb_units_vol_L, {"rb_units_vol_L", "L"}}});
    bg_Units_displacement = unitRow(window, Units, formLayout, "bg_Units_displacement", "Displacement",
                                    {{&rb_units_displacement_ci, {"rb_units_displacement_ci", "ci"}},
                                     {&rb_units_displacement_cc, {"rb_units_displacement_cc", "cc"}}});
    bg_Units_speed = unitRow(window, Units, formLayout, "bg_Units_speed", "Speed",
                             {{&rb_units_speed_mph, {"rb_units_speed_mph", "mph"}},
                              {&rb_units_speed_kmh, {"rb_units_speed_kmh", "km/h"}}});
    SettingsTabs->addTab(Units, tr("Units"));

    // Modifications.
    tab = make<QWidget>(nullptr, "tab");
    formLayout_3 = new QFormLayout(tab);
    formLayout_3->setContentsMargins(11, 11, 11, 11);
    formLayout_3->setSpacing(6);
    formLayout_3->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formLayout_3->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Empty at first. Its index 0 is treated by the window's slot as the entry without a mod of
    // its own.
    comboBox_Mod_AvaliableMods = make<QComboBox>(tab, "comboBox_Mod_AvaliableMods");
    label_Mod_Author = make<QLabel>(tab, "label_Mod_Author");
    // Only a filler until a mod's details, or the default ones, are shown.
    label_Mod_Author->setText(tr("TextLabel"));
    textBrowser_Mod_Description = make<QTextBrowser>(tab, "textBrowser_Mod_Description");
    listWidget_Mod_Maps = make<QListWidget>(tab, "listWidget_Mod_Maps");
    tableWidget_Mod_Features = make<QTableWidget>(tab, "tableWidget_Mod_Features");
    // The columns must exist before their headings are set, as setHorizontalHeaderLabels fills
    // only the columns there are.
    tableWidget_Mod_Features->setColumnCount(2);
    tableWidget_Mod_Features->setHorizontalHeaderLabels({tr("Feature"), tr("Map")});
    tableWidget_Mod_Features->horizontalHeader()->setStretchLastSection(true);
    formLayout_3->addRow(label(tab, "Selected Mod Files:"), comboBox_Mod_AvaliableMods);
    formLayout_3->addRow(label(tab, "Author:"), label_Mod_Author);
    formLayout_3->addRow(label(tab, "Description:"), textBrowser_Mod_Description);
    formLayout_3->addRow(label(tab, "Supported Maps:"), listWidget_Mod_Maps);
    formLayout_3->addRow(label(tab, "Supported Features:"), tableWidget_Mod_Features);
    SettingsTabs->addTab(tab, tr("Modifications"));

    // Two bars, because clearing reports runs its own count, one step per folder, inside a step of
    // the main one. The window hides both at the end of its constructor, so the 24 is not seen
    // there.
    ProgressBar = make<QProgressBar>(centralWidget, "ProgressBar");
    ProgressBar->setValue(24);
    verticalLayout->addWidget(ProgressBar);
    progressBarReports = make<QProgressBar>(centralWidget, "progressBarReports");
    progressBarReports->setValue(24);
    verticalLayout->addWidget(progressBarReports);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    // Adds each button to the row as it is made, so the order of the calls below is the order from
    // left to right. The pointer is returned for the member.
    auto button = [&](const char* name, const char* caption) {
        QPushButton* b = make<QPushButton>(centralWidget, name);
        b->setText(tr(caption));
        b->setMinimumHeight(40);
        horizontalLayout->addWidget(b);
        return b;
    };
    MainSave_Button = button("MainSave_Button", "Save");
    MainResetToDefault_Button = button("MainResetToDefault_Button", "Reset To Default");
    Main_ClearCache = button("Main_ClearCache", "Clear Cache/Savegames");
    MainCancel_Button = button("MainCancel_Button", "Exit");
    verticalLayout->addLayout(horizontalLayout);
    // The window takes ownership. The widget's layout already holds the tabs, the bars and the
    // buttons.
    window->setCentralWidget(centralWidget);

    menuBar = make<QMenuBar>(window, "menuBar");
    menuVeltrano_Video_Settings = make<QMenu>(menuBar, "menuVeltrano_Video_Settings");
    menuVeltrano_Video_Settings->setTitle(tr("File"));
    // Triggering this action and clicking the Save button end in the same slot, but they are
    // connected separately by the window.
    menuVeltrano_Video_Settings->addAction(actionSave);
    menuVeltrano_Video_Settings->addAction(actionReset);
    menuVeltrano_Video_Settings->addSeparator();
    menuVeltrano_Video_Settings->addAction(actionExit);
    menuHelp = make<QMenu>(menuBar, "menuHelp");
    menuHelp->setTitle(tr("Help"));
    menuHelp->addAction(actionAbout);
    // Being a child of the menu bar does not put a menu on it; addMenu does, in this order.
    menuBar->addMenu(menuVeltrano_Video_Settings);
    menuBar->addMenu(menuHelp);
    window->setMenuBar(menuBar);
    mainToolBar = make<QToolBar>(window, "mainToolBar");
    // The tool bar gets no actions here, and the status bar after it no text.
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);
    statusBar = make<QStatusBar>(window, "statusBar");
    window->setStatusBar(statusBar);

    SettingsTabs->setCurrentIndex(0);
    // Wide enough that every tab's caption shows in the window's font.
    const int tabsWidth = SettingsTabs->tabBar()->sizeHint().width() + 2 * 11 + 8;
    // The added 2 * 11 is the layout's left and right margin, and 8 is spare room. If the tabs
    // need 640, the sum is 670, more than 620, so the window widens to 670; if they need 560, the
    // sum is 590 and it stays at 620. The height is kept.
    if (tabsWidth > window->width()) window->resize(tabsWidth, window->height());
    // Has to be last: it searches the window's children by object name and joins slots of the form
    // on_name_signal to them. A control made or attached later, or one without its name, would not
    // be found.
    QMetaObject::connectSlotsByName(window);
}

}  // namespace Ui
