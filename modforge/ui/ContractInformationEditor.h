#pragma once
// The contract information page: the contract customers of a contracts file in four tabs
// (vehicle, engine, chassis, gearbox), each customer's values and restriction lists beside
// the list of its kind. A components file fills the restriction choices; a localisation file
// shows localised component names as words.
#include <QList>
#include <QWidget>
#include <memory>

#include "model/ContractsModel.h"
#include "ui/EditorPages.h"

class ComponentsModel;
class LocalizationModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class ContractInformationEditor : public QWidget {
    Q_OBJECT
public:
    ContractInformationEditor(const EditorPages& pages, QWidget* page);
    ~ContractInformationEditor() override;

    // Opens a contracts file; one that can not be read leaves the editor as it was.
    bool openContracts(const QString& fileName);
    // Saves the four lists; a failure is told to the author and the old file is kept.
    bool saveContracts(const QString& fileName);
    // Components and localisation files for the restriction choices; a file that can not be
    // read is told. True when the file was read (the word file: when it held words).
    bool selectComponentsFile(const QString& fileName);
    bool selectLocalizationFile(const QString& fileName);

    QList<CarContractEntry> getCarContracts() const { return carContracts; }
    QList<EngineContractEntry> getEngineContracts() const { return engineContracts; }
    QList<ChassisContractEntry> getChassisContracts() const { return chassisContracts; }
    QList<GearboxContractEntry> getGearboxContracts() const { return gearboxContracts; }

private slots:
    void refillCombos();
    void on_button_SelectComponentsFile_clicked();
    void on_button_SelectLocalizeFile_clicked();
    void on_button_NewContractsFile_clicked();
    void on_button_OpenContracts_clicked();
    void on_button_SaveContractsFile_clicked();
    void on_button_ReturnToMainMenu_clicked();
    void on_button_ComponentsEditor_clicked();

    void on_comboBox_v_fuelTypes_currentIndexChanged(int index);
    void on_comboBox_v_vehicleTypeLimit_currentIndexChanged(int index);
    void on_comboBox_e_fuelLimit_currentIndexChanged(int index);
    void on_comboBox_e_LayoutLimits_currentIndexChanged(int index);
    void on_comboBox_e_CylinderLimit_currentIndexChanged(int index);
    void on_comboBox_g_GearLimits_currentIndexChanged(int index);
    void on_comboBox_g_typeLimit_currentIndexChanged(int index);

    void on_listWidget_v_fuelLimit_itemClicked(QListWidgetItem* item);
    void on_listWidget_v_vehicleTypeLimit_itemClicked(QListWidgetItem* item);
    void on_listWidget_e_FuelLimit_itemClicked(QListWidgetItem* item);
    void on_listWidget_e_layoutLimit_itemClicked(QListWidgetItem* item);
    void on_listWidget_e_cylinderLimit_itemClicked(QListWidgetItem* item);
    void on_listWidget_g_GearLimits_itemClicked(QListWidgetItem* item);
    void on_listWidget_g_TypeLimit_itemClicked(QListWidgetItem* item);

    void on_button_v_addFuelLimit_clicked();
    void on_button_v_vehicleTypeAdd_clicked();
    void on_pushButton_e_fuelLimitAdd_clicked();
    void on_button_e_layoutLimitAdd_clicked();
    void on_button_e_cylinderLimitAdd_clicked();
    void on_button_g_GearLimitsAdd_clicked();
    void on_button_g_typeLimitAdd_clicked();

    void on_button_v_removeFuelLimit_clicked();
    void on_button_v_vehicleTypeRemove_clicked();
    void on_pushButton_e_fuelLimitRemove_clicked();
    void on_button_e_layoutLimitsRemove_clicked();
    void on_button_e_cylinderLimitRemove_clicked();
    void on_button_g_GearLimitsRemove_clicked();
    void on_button_g_typeLimitRemove_clicked();

    void on_button_v_addContract_clicked();
    void on_button_v_editContract_clicked();
    void on_pushButton_v_removeContract_clicked();
    void on_listWidget_v_vehicleContracts_itemClicked(QListWidgetItem* item);
    void on_pushButton_e_contractAdd_clicked();
    void on_pushButton_e_contractEdit_clicked();
    void on_pushButton_e_contractRemove_clicked();
    void on_listWidget_e_contracts_itemClicked(QListWidgetItem* item);
    void on_pushButton_c_contractsAdd_clicked();
    void on_pushButton_c_contractsEdit_clicked();
    void on_pushButton_c_contractsRemove_clicked();
    void on_listWidget_c_contracts_itemClicked(QListWidgetItem* item);
    void on_button_g_contractsAdd_clicked();
    void on_button_g_contractsEdit_clicked();
    void on_button_g_contractsRemove_clicked();
    void on_listWidget_g_contracts_itemClicked(QListWidgetItem* item);

public:
    // One restriction list with its choices, name input and "Localize" box.
    struct Restriction {
        QListWidget* list;
        QComboBox* combo;
        QLineEdit* edit;
        QCheckBox* localize;
        QString duplicateTitle;
    };
    enum RestrictionKind { VehicleFuel, VehicleType, EngineFuel, EngineLayout, EngineCylinder, Gears, GearboxType };

private:
    void buildForm();
    void comboChanged(RestrictionKind kind, int index);
    void restrictionClicked(RestrictionKind kind, QListWidgetItem* item);
    void addRestriction(RestrictionKind kind);
    void removeRestriction(RestrictionKind kind);
    void fillContractLists();

    template <class T>
    void addContract(QList<T>& list, QListWidget* widget, const QString& title);
    template <class T>
    void editContract(QList<T>& list, QListWidget* widget);
    template <class T>
    void removeContract(QList<T>& list, QListWidget* widget);
    template <class T>
    void showContract(const QList<T>& list, QListWidgetItem* item, bool lastMatch);
    void readInputs(CarContractEntry& r) const;
    void readInputs(EngineContractEntry& r) const;
    void readInputs(ChassisContractEntry& r) const;
    void readInputs(GearboxContractEntry& r) const;
    void showInputs(const CarContractEntry& r);
    void showInputs(const EngineContractEntry& r);
    void showInputs(const ChassisContractEntry& r);
    void showInputs(const GearboxContractEntry& r);
    QString nameInput(const CarContractEntry*) const;
    QString nameInput(const EngineContractEntry*) const;
    QString nameInput(const ChassisContractEntry*) const;
    QString nameInput(const GearboxContractEntry*) const;

    EditorPages pages;
    QWidget* page;
    std::unique_ptr<LocalizationModel> localization;
    std::unique_ptr<ComponentsModel> components;
    QList<CarContractEntry> carContracts;
    QList<EngineContractEntry> engineContracts;
    QList<ChassisContractEntry> chassisContracts;
    QList<GearboxContractEntry> gearboxContracts;
    QList<Restriction> restrictions;  // by RestrictionKind
};
