#pragma once
// The components editor: one tab per kind of the components catalogue and one for the
// rivals' starting popularity. Each tab lists its records, loads a clicked record into
// its form, adds the form as a new record and removes the record the form names.
#include <QMap>
#include <QWidget>
#include <memory>
#include <vector>

#include "model/ComponentRecords.h"
#include "ui/EditorPages.h"

class LocalizationModel;
class QComboBox;
class QLabel;
class QTableWidget;
class QTabWidget;

class ComponentsEditor : public QWidget {
    Q_OBJECT
public:
    ComponentsEditor(const EditorPages& pages, QWidget* parent);
    ~ComponentsEditor() override;

    // The catalogue as it stands, in the shape the file writer takes.
    ComponentsData currentData() const;
    const StartingPops& startingPopularity() const { return startingPops; }
    const QMap<int, QString>& selectorIdMap() const { return selectorIds; }

    // Reads both files into the editor; a components file that can not be read leaves
    // the editor as it was. An empty popularity name skips that file.
    bool openFiles(const QString& componentsFile, const QString& popularityFile);
    // Reads the components file into every tab; one that can not be read changes nothing.
    bool openComponentsFile(const QString& file);
    // Replaces the starting popularity entries with a file's; one that can not be read changes nothing.
    bool openStartingPopsFile(const QString& file);
    // Writes both files; false (after telling the author) when either could not be.
    bool saveFiles(QString componentsFile, QString popularityFile);
    void newFiles();
    // Lists the ".dds" files of a folder in every picture list.
    void usePictureFolder(const QString& folder);
    // Shows the file's words from the next refill on, also when it holds none (every
    // localised name then shows empty); true when it holds words, and only then is it named.
    bool useLocalizationFile(const QString& file);

    void refillAiPopSelector();
    void refillAiPopTable();
    // Each tab's table redrawn from its list; every one ends with the AI-popularity selector.
    void refillFrameTable();
    void refillSuspensionTable();
    void refillDrivetrainTable();
    void refillEngineLayoutTable();
    void refillCylinderTable();
    void refillFuelTable();
    void refillValveTable();
    void refillInductionTable();
    void refillGearboxTable();
    void refillGearsTable();
    void refillCarTypeTable();
    void refillCarModelTable();
    void refillAccessoryTable();
    void refillAll();
    // Display name: the word of the raw name when it is flagged and words are loaded.
    QString displayName(const QString& raw, int localFlag) const;
    // Every record's entry, as an open makes them; later records win a shared id.
    void rebuildSelectorIds();
    void setSelectorId(int id, const QString& text) { selectorIds.insert(id, text); }
    void dropSelectorId(int id) { selectorIds.remove(id); }
    QWidget* editorPage() const { return pages.componentsEditor; }

    struct TabBase;
    struct RestrictionList;

private slots:
    void on_button_returnToMain_clicked();
    void sectionDoubleClickedSlot(int index);
    void on_button_select_folder_picture_clicked();
    void on_button_select_localizationFile_clicked();
    void on_button_newComponentsFile_clicked();
    void on_button_openComponentsFiles_clicked();
    void on_button_saveComponentsFiles_clicked();

    void on_button_frame_add_clicked();
    void on_table_frame_cellClicked(int row, int column);
    void on_button_frame_remove_clicked();
    void on_button_suspension_add_clicked();
    void on_table_suspension_cellClicked(int row, int column);
    void on_button_suspension_remove_clicked();
    void on_button_drivertrain_add_clicked();
    void on_table_drivetrain_cellClicked(int row, int column);
    void on_button_drivetrain_remove_clicked();

    void on_button_englayout_add_clicked();
    void on_table_englayout_cellClicked(int row, int column);
    void on_button_englayout_remove_clicked();
    void on_button_englayout_cylrestrict_add_clicked();
    void on_button_englayout_fuelrestrict_add_clicked();
    void on_button_englayout_inductrestrict_add_clicked();
    void on_button_englayout_cylrestrict_remove_clicked();
    void on_button_englayout_fuelrestrict_remove_clicked();
    void on_button_englayout_inductrestrict_remove_clicked();
    void on_list_englayout_cylrestrict_currentTextChanged(const QString& text);
    void on_list_englayout_fuelrestrict_currentTextChanged(const QString& text);
    void on_list_englayout_inducrestrict_currentTextChanged(const QString& text);

    void on_button_cyl_add_clicked();
    void on_table_cyl_cellClicked(int row, int column);
    void on_button_cyl_remove_clicked();
    void on_button_fuel_add_clicked();
    void on_table_fuel_cellClicked(int row, int column);
    void on_button_fuel_remove_clicked();
    void on_button_valve_add_clicked();
    void on_table_valve_cellClicked(int row, int column);
    void on_button_valve_remove_clicked();
    void on_button_induct_add_clicked();
    void on_table_induction_cellClicked(int row, int column);
    void on_button_induct_remove_clicked();

    void on_button_gearbox_add_clicked();
    void on_table_gearbox_cellClicked(int row, int column);
    void on_button_gearbox_remove_clicked();
    void on_button_gearbox_gears_add_clicked();
    void on_button_gearbox_gear_remove_clicked();
    void on_list_gearbox_gears_currentTextChanged(const QString& text);
    void on_button_gears_add_clicked();
    void on_table_gears_cellClicked(int row, int column);
    void on_button_gears_remove_clicked();

    void on_button_cartype_add_clicked();
    void on_button_cartype_remove_clicked();
    void on_table_cartype_cellClicked(int row, int column);
    void on_button_select_carmodel_folder_clicked();
    void on_button_carmodel_add_clicked();
    void on_button_carmodel_remove_clicked();
    void on_Table_CarModels_cellClicked(int row, int column);
    void on_button_accessories_selectfolder_clicked();
    void on_checkBox_accessory_decal_clicked();
    void on_button_Accessory_add_clicked();
    void on_button_Accessory_remove_clicked();
    void on_table_Accessory_cellClicked(int row, int column);

    void on_button_aipop_add_clicked();
    void on_button_aipop_remove_clicked();
    void on_table_aipop_cellClicked(int row, int column);

private:
    friend struct TabAccess;
    void loadData(const ComponentsData& data);
    QWidget* buildAiPopTab();
    QString aiPopFormKey() const;
    QString aiPopRowKey(int row) const;
    // A selector text or popularity entry name as shown: a word id in it becomes its word.
    QString shownSelectorText(const QString& text) const;

    EditorPages pages;
    ComponentsData data;
    StartingPops startingPops;
    std::unique_ptr<LocalizationModel> localization;
    QMap<int, QString> selectorIds;
    std::vector<std::unique_ptr<TabBase>> tabs;
    QTabWidget* tabWidget = nullptr;
    QLabel* pictureFolderLabel = nullptr;
    QLabel* localizationLabel = nullptr;
    QLabel* componentsNameLabel = nullptr;
    QLabel* popNameLabel = nullptr;
    QTableWidget* aiPopTable = nullptr;
    QComboBox* aiPopSelector = nullptr;
    QList<QComboBox*> pictureLists;
    QComboBox* cylinderNames = nullptr;
    QComboBox* fuelNames = nullptr;
    QComboBox* inductionNames = nullptr;
    QComboBox* gearNames = nullptr;
    QComboBox* carTypeNames = nullptr;
    // The names being edited on the Engine Layout and Gearbox forms.
    std::unique_ptr<RestrictionList> cylinderRestrictions, fuelRestrictions, inductionRestrictions,
        gearboxGearRestrictions;
    // The tabs' places in `tabs`, in the order of the tab widget.
    enum Kind { Frames, Suspensions, Drivetrains, EngineLayouts, Cylinders, Fuels, Valves, Inductions, Gearboxes,
                GearSystems, CarTypes, CarModels, Accessories };
    TabBase& tab(Kind kind) const { return *tabs[size_t(kind)]; }
    // Lists a folder's mesh files as the choices of a model box.
    void listModelFolder(const char* caption, const char* modelBox, const char* folderLabel);
    // The two halves of Save: each writes its file and shows its name, or tells why not.
    bool saveComponentsTo(QString file);
    bool saveStartingPopsTo(QString file);
};
