/*
 * Gives the parts of the editor their shared state: the loader puts stored values into these
 * widgets, a save reads them back, and the mod reader fills the Modifications tab. The pointers
 * have no initial values, so setupUi must run before any of them is used. The tables in
 * SettingsFileHandler.cpp bind to many of these members by name and type, so changing such a
 * member means changing its row there.
 */
#pragma once
// The settings editor's form: one pointer per widget, action, layout and button group
// of the main window, built by setupUi. The form's controls are the settings: every
// part of the editor works on them by these names.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace Ui {

class MainWindow {
public:
    QAction* actionSave;
    QAction* actionReset;
    QAction* actionExit;
    QAction* actionAbout;
    QWidget* centralWidget;
    QVBoxLayout* verticalLayout;
    QTabWidget* SettingsTabs;

    // Engine Settings
    QWidget* EngineSettingsTab;
    QGridLayout* gridLayout;
    QComboBox* Render_ComboBox;
    // Its text is saved twice, as ColorDepth and inside VideoRes; on loading only ColorDepth sets
    // it.
    QComboBox* ColorDepth_ComboBox;
    QComboBox* FSAA_ComboBox;
    QCheckBox* FullScreen_CheckBox;
    QLabel* label_FullScreenWarning;
    QLabel* BorderWindow_Label;
    QCheckBox* BorderlessWindow_CheckBox;
    QSpinBox* MonitorIndex_SpinBox;
    QComboBox* VideoRes_ComboBox;
    // A save takes the resolution from these two boxes, not from the list above.
    QLineEdit* VideoResWidth_TextBox;
    QLineEdit* VideoResHeight_TextBox;
    QComboBox* Shadow_ComboBox;
    QCheckBox* LowDefTexture_CheckBox;
    QCheckBox* Shaders_CheckBox;
    QCheckBox* Compositors_CheckBox;
    QCheckBox* HardwareMouse_CheckBox;
    QCheckBox* VSYNC_CheckBox;
    // Values under 20 are saved as 20.
    QSpinBox* fpsLimiter_spinnerBox;

    // Engine Settings 2
    QWidget* tab_2;
    QWidget* formLayoutWidget;
    QFormLayout* formLayout_2;
    QComboBox* Language_ComboBox;
    // Stored inverted under PowerOfTwo: ticked is saved as "false".
    QCheckBox* dynamicReports_CheckBox;
    // Hundredths above a scale of 1.0: 25 is stored as 1.25.
    QScrollBar* ScaleGUI_horizontalScrollBar;
    // Half the stored FontSize: 12 is saved as 24, and a stored 25 comes back as 12.
    QSpinBox* FontSize_SpinBox;

    // In Game Settings
    QWidget* InGameSettingsTab;
    QGridLayout* gridLayout_2;
    QDoubleSpinBox* MouseSensitivity_SpinBox;
    QDoubleSpinBox* MapSensitivity_SpinBox;
    QCheckBox* Tutorials_Checkbox;
    QCheckBox* SaveOnExit_CheckBox;
    // Saved as an index, with 3 as the default, so the order of the entries is part of the file
    // format.
    QComboBox* AutoSave_ComboBox;
    QCheckBox* DeleteOldReports_CheckBox;
    QCheckBox* LockSeasons_CheckBox;
    QDoubleSpinBox* MusicVolume_SpinBox;
    QDoubleSpinBox* SoundEffects_SpinBox;
    QCheckBox* DisableHotkeys_Checkbox;
    QCheckBox* AutoGUI_Checkbox;

    // Units
    QWidget* Units;
    QFormLayout* formLayout;
    // Loading checks unit buttons but never unchecks one, so it counts on the groups being
    // exclusive.
    QButtonGroup* bg_Units_Fuel;
    QButtonGroup* bg_Units_power;
    QButtonGroup* bg_Units_Force;
    QButtonGroup* bg_Units_weight;
    QButtonGroup* bg_Units_length;
    QButtonGroup* bg_Units_vol;
    QButtonGroup* bg_Units_displacement;
    QButtonGroup* bg_Units_speed;
    QRadioButton* rb_units_fuel_mpg;
    QRadioButton* rb_units_fuel_kml;
    QRadioButton* rb_units_fuel_lkm;
    QRadioButton* rb_units_power_hp;
    QRadioButton* rb_units_power_PS;
    QRadioButton* rb_units_power_kw;
    QRadioButton* rb_units_force_ftlbs;
    QRadioButton* rb_units_force_nm;
    QRadioButton* rb_units_weight_lbs;
    QRadioButton* rb_units_weight_kg;
    QRadioButton* rb_units_length_inches;
    QRadioButton* rb_units_length_mm;
    QRadioButton* rb_units_vol_cuft;
    QRadioButton* rb_units_vol_L;
    QRadioButton* rb_units_displacement_ci;
    QRadioButton* rb_units_displacement_cc;
    QRadioButton* rb_units_speed_mph;
    QRadioButton* rb_units_speed_kmh;

    // Modifications
    QWidget* tab;
    QFormLayout* formLayout_3;
    // Entry 0 is "Default"; the names of the mod folders follow.
    QComboBox* comboBox_Mod_AvaliableMods;
    QLabel* label_Mod_Author;
    QTextBrowser* textBrowser_Mod_Description;
    QListWidget* listWidget_Mod_Maps;
    // Column 0 holds the feature, column 1 the map it applies to or "All".
    QTableWidget* tableWidget_Mod_Features;

    QProgressBar* ProgressBar;
    QProgressBar* progressBarReports;
    QHBoxLayout* horizontalLayout;
    QPushButton* MainSave_Button;
    QPushButton* MainResetToDefault_Button;
    QPushButton* Main_ClearCache;
    QPushButton* MainCancel_Button;

    QMenuBar* menuBar;
    QMenu* menuVeltrano_Video_Settings;
    QMenu* menuHelp;
    QToolBar* mainToolBar;
    QStatusBar* statusBar;

    // Builds every widget on window, sets the captions and choices, makes the first
    // tab current and connects the slots named after widgets.
    void setupUi(QMainWindow* window);
};

}  // namespace Ui
