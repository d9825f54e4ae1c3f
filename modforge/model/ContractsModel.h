#pragma once
// The contracts file (root "ContractingEngines"): the game's contract customers, one
// element per customer of four kinds: "car", "engine", "chassis" and "gearbox". A flag of 1
// ("localName", "localize...") says that the value it governs holds word ids.
#include <QList>
#include <QString>
#include <QStringList>

struct CarContractEntry {
    QString name;
    int type = 1;
    int military = 0;
    int birth = 0;
    int death = 0;
    double ccModifier = 0, weightModifier = 0, fuelModifier = 0, hpModifier = 0, cargoSpecModifier = 0,
           latgModifier = 0, minTorqueModifier = 0, topSpeedModifier = 0;
    double unitNumbers = 1, unitPrice = 1;
    QStringList fuelLimit, vehicleTypeLimit;
    int localName = 0, localizeFuel = 0, localizeType = 0;
};

struct EngineContractEntry {
    QString name;
    int type = 2;  // 2 traditional, 3 aircraft, 4 ship engine
    int military = 0;
    int birth = 0;
    int death = 0;
    double ccModifier = 0, weightModifier = 0, fuelModifier = 0, hpModifier = 0, widthModifier = 0, lengthModifier = 0,
           minTorqueModifier = 0;
    double unitNumbers = 1, unitPrice = 1;
    QStringList fuelLimit, layoutLimit, cylinderLimit;
    int localName = 0, localizeFuel = 0, localizeLayout = 0, localizeCylinder = 0;
};

struct ChassisContractEntry {
    QString name;
    int type = 1;
    int military = 0;
    int birth = 0;
    int death = 0;
    double weightModifier = 0, minWidthModifier = 0, maxWidthModifier = 0, minLengthModifier = 0, maxLengthModifier = 0;
    double unitNumbers = 1, unitPrice = 1;
    int localName = 0;
};

struct GearboxContractEntry {
    QString name;
    int type = 1;
    int military = 0;
    int birth = 0;
    int death = 0;
    double weightModifier = 0;
    double unitNumbers = 1, unitPrice = 1;
    QStringList gearLimit, typeLimit;
    int localName = 0, localizeGear = 0, localizeType = 0;
};

class ContractsModel {
public:
    QList<CarContractEntry> getCarContracts() const { return cars; }
    QList<EngineContractEntry> getEngineContracts() const { return engines; }
    QList<ChassisContractEntry> getChassisContracts() const { return chassis; }
    QList<GearboxContractEntry> getGearboxContracts() const { return gearboxes; }

    // Appends the file's contracts to the four lists. False, with a title and a text for a
    // message box, when the file can not be opened, is not XML or has another root; the
    // lists are then unchanged.
    bool loadContracts(const QString& fileName, QString& errorTitle, QString& errorText);

    // Writes the four lists through a temporary file that replaces the old one only when all
    // was written; false and why when it could not be.
    static bool saveContracts(const QString& fileName, const QList<CarContractEntry>& cars,
                              const QList<EngineContractEntry>& engines, const QList<ChassisContractEntry>& chassis,
                              const QList<GearboxContractEntry>& gearboxes, QString* error = nullptr);
    static QByteArray contractsText(const QList<CarContractEntry>& cars, const QList<EngineContractEntry>& engines,
                                    const QList<ChassisContractEntry>& chassis,
                                    const QList<GearboxContractEntry>& gearboxes);

private:
    QList<CarContractEntry> cars;
    QList<EngineContractEntry> engines;
    QList<ChassisContractEntry> chassis;
    QList<GearboxContractEntry> gearboxes;
};
