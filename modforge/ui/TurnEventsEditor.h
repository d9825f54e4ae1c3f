#pragma once
// The turn events editor page: the set-up of the list and its linked files, an overview of
// every month's events, and one tab per kind of event (office picture, the six economic rates, component and
// vehicle popularity, city changes, news). The year window bounds what the views list
// and the year inputs accept; saving writes every month, whatever its year.
#include <QFrame>
#include <memory>

#include "model/CityScript.h"
#include "model/LocalizationModel.h"
#include "model/TurnEvents.h"
#include "ui/EditorPages.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTextEdit;
class QTreeWidget;

// Adds one top-level item per month of first..last to the tree, with a child row per
// event; components, vehicle types and cities are named from the selectors and the city
// list, localised news from the word file when one is given.
void buildTurnOverview(QTreeWidget* tree, const TurnMap& turns, const CityList& cities, int firstKey, int lastKey,
                       const QComboBox* components, const QComboBox* vehicleTypes,
                       const LocalizationModel* localization);

class TurnEventsEditor : public QFrame {
    Q_OBJECT
public:
    TurnEventsEditor(const EditorPages& pages, QWidget* page);
    ~TurnEventsEditor() override;

    // Opens a turn events file; a file that can not be read leaves the editor as it was.
    bool openTurnEvents(const QString& fileName);
    // Saves every turn; a failure is told to the author and the old file is kept.
    bool saveTurnEvents(const QString& fileName);
    TurnMap getTurns() const { return turns; }
    void setTurnEvents(const TurnMap& map) { turns = map; }

    // The linked side files; each returns false (and keeps the earlier link) when the
    // file can not be used.
    bool linkCityScript(const QString& fileName);
    bool linkComponentsFile(const QString& fileName);
    bool linkLocalization(const QString& fileName);
    bool linkAIScript(const QString& fileName);
    void linkFlagFolder(const QString& folder);
    // The imports read the whole file first; one that can not be read changes nothing.
    bool importVehiclePopChanges(const QString& fileName);
    bool importNewsEvents(const QString& fileName);

    void refreshAll();

private slots:
    void on_Button_TE_ReturnToPrevious_clicked();
    void on_Button_TE_MapEditor_clicked();
    void on_Button_TE_CityEditor_clicked();
    void on_Button_TE_AIEditor_clicked();
    void on_Button_NewList_clicked();
    void on_Button_OpenList_clicked();
    void on_Button_SaveList_clicked();
    void on_Spin_StartingYear_valueChanged(int year);
    void on_Spin_FinishYear_valueChanged(int year);
    void on_Button_SetCityScriptFile_clicked();
    void on_Button_SetComponentsScript_clicked(bool reread);
    void on_Button_SetLocalizationFile_clicked();
    void on_Button_SetAIScript_clicked();
    void on_Button_SetFlagFolder_clicked();
    void on_Button_ImportVehiclePopChanges_clicked();
    void on_Button_News_Import_clicked();
    void on_Button_Interest_AddEdit_clicked();
    void on_Button_Interest_Remove_clicked();
    void on_Table_Interest_cellClicked(int row, int column);
    void on_Button_CarPrice_AddEdit_clicked();
    void on_Button_CarPrice_Remove_clicked();
    void on_Table_CarPrice_cellClicked(int row, int column);
    void on_Spin_Gas_AddEdit_clicked();
    void on_Spin_Gas_Remove_clicked();
    void on_Table_Gas_cellClicked(int row, int column);
    void on_Button_Buy_AddEdit_clicked();
    void on_Button_Buy_Remove_clicked();
    void on_Table_Buy_cellClicked(int row, int column);
    void on_Button_Pension_AddEdit_clicked();
    void on_Button_Pension_Remove_clicked();
    void on_Table_Pension_cellClicked(int row, int column);
    void on_Button_Stock_AddEdit_clicked();
    void on_Button_Stock_Remove_clicked();
    void on_Table_Stock_cellClicked(int row, int column);
    void on_Button_Office_AddEdit_clicked();
    void on_Button_Office_Remove_clicked();
    void on_Table_Office_cellClicked(int row, int column);
    void on_Button_Components_AddEdit_clicked();
    void on_Button_Components_Remove_clicked();
    void on_Table_Components_cellClicked(int row, int column);
    void on_Combo_Components_PredefinedSelector_currentIndexChanged(int index);
    void on_Button_Car_AddEdit_clicked();
    void on_Button_Car_Remove_clicked();
    void on_Table_Car_cellClicked(int row, int column);
    void on_Combo_Car_SelectionID_currentIndexChanged(int index);
    void on_Spin_Car_SelectionID_editingFinished();
    void on_Button_City_AddEdit_clicked();
    void on_Button_City_Remove_clicked();
    void on_Table_City_cellClicked(int row, int column);
    void on_Combo_City_Cities_currentIndexChanged(int index);
    void on_Spin_City_CityID_editingFinished();
    void on_Button_City_Clear_Nations_clicked();
    void on_Button_City_Clear_Ratings_clicked();
    void on_Button_City_ClearAll_clicked();
    void on_Button_News_Add_clicked();
    void on_Button_News_Edit_clicked();
    void on_Button_News_Remove_clicked();
    void on_Table_News_cellClicked(int row, int column);
    void sectionTableCitySlot(int column);
    void sectionTableCarSlot(int column);

private:
    struct RateTab {
        QSpinBox *month, *year, *endMonth, *endYear;
        QDoubleSpinBox *value, *endValue;
        QCheckBox* interpolate;
        QTableWidget* table;
    };
    QWidget* buildSettingsTab();
    QWidget* buildManageBox(QWidget* parent);
    QWidget* buildOfficeTab();
    QWidget* buildRateTab(int rate);
    QWidget* buildComponentsTab();
    QWidget* buildCarTab();
    QWidget* buildCityTab();
    QWidget* buildNewsTab();
    QSpinBox* yearInput(QWidget* parent, const QString& object, int start, int yearsBack = 1);

    void rebuildOverview();
    void fillOfficeTable();
    void fillRateTable(int rate);
    void fillComponentsTable();
    void fillCarTable();
    void fillCityTable();
    void fillNewsTable();
    void rateAddEdit(int rate);
    void rateRemove(int rate);
    void rateClicked(int rate, int row);
    bool fillComponentSelectors();
    CityChangeEvent cityChangeFromInputs() const;
    NewsEvent newsFromInputs() const;
    bool plainName(const QString& name);
    int firstKey() const;
    int lastKey() const;

    EditorPages pages;
    QWidget* page;
    TurnMap turns;
    CityList cityMap;
    QString componentsFileName;
    std::unique_ptr<LocalizationModel> localization;

    QLabel* fileLabel;

    QSpinBox *startingYear, *finishYear;
    QLabel *cityScriptLabel, *componentsLabel, *localizationLabel, *aiScriptLabel, *flagFolderLabel;
    QTreeWidget* overview;
    QList<QSpinBox*> eventYears;  // every year input the window bounds

    QSpinBox *officeMonth, *officeYear, *officeStop;
    QComboBox* officeFile;
    QCheckBox* officeYearly;
    QTableWidget* officeTable;
    RateTab rateTabs[6];

    QSpinBox *componentMonth, *componentYear, *componentIndex;
    QComboBox* componentSelector;
    QDoubleSpinBox* componentPop;
    QTableWidget* componentTable;

    QSpinBox *carMonth, *carYear, *carId;
    QComboBox* carSelector;
    QDoubleSpinBox* carPops[7];
    QCheckBox* carSpread;
    QTableWidget* carTable;

    QSpinBox *cityMonth, *cityYear, *cityId;
    QComboBox *citySelector, *cityFlag, *cityNation, *cityGovernment;
    QCheckBox *cityNationChange, *cityRatingChange, *cityGovChange;
    QDoubleSpinBox *cityInfra, *cityManu;
    QLineEdit* cityName;
    QTableWidget* cityTable;

    QSpinBox *newsMonth, *newsYear, *newsHeadlineWord, *newsBodyWord;
    QCheckBox *newsLocalized, *newsGlow;
    QLineEdit *newsHeadline, *newsImage;
    QTextEdit* newsBody;
    QTableWidget* newsTable;
};
