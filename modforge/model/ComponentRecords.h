/*
 * Holds one plain struct per element kind of the components file, a catalogue with a list of each,
 * and the entry and key of the starting popularity map. ComponentsModel fills the members through
 * tables that pair attribute names with member pointers, so a new member stays out of the file
 * until it has a row there or code of its own. The defaults count for records built in code; a
 * table read overwrites them, with 0 or empty text where the attribute is absent.
 */
#pragma once
// The records of the components file, one per element kind, and the rivals' starting
// popularity entry. Plain values: members are named after the attributes they hold.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

struct ChassisComponent {
    // The type is kept as read, but a save writes the fixed text "frame" in its place.
    QString name, type, about, picture;
    int year = 0, death = 0, skill = 0, selectionIndex = 0;
    double str = 0, performance = 0, safety = 0, durability = 0, weight = 0, design = 0, manu = 0, cost = 0,
           popindex = 0;
    // With localName at 1, the name holds the number of a word in the localization rather than the
    // text to show. The other kinds follow the same rule.
    int localName = 0, localDesc = 0, localParam = 0;
};

struct SuspensionComponent {
    QString name, type, about, picture;
    int year = 0, death = 0, skill = 0, selectionIndex = 0;
    double steering = 0, braking = 0, comfort = 0, performance = 0, durability = 0, design = 0, manu = 0, cost = 0,
           popindex = 0;
    int localName = 0, localDesc = 0, localParam = 0;
};

struct DrivetrainComponent {
    QString name, type, about, picture;
    int year = 0, death = 0, skill = 0, selectionIndex = 0;
    // The spelling of duriblity is that of the file's attribute.
    double ridePerformance = 0, rideSteering = 0, duriblity = 0, weight = 0, carPerformance = 0, engineWidth = 0,
           engineLength = 0, manu = 0, design = 0, cost = 0, popindex = 0;
    int localName = 0, localDesc = 0, localParam = 0;
};

struct EngineLayoutComponent {
    QString name, type, about, picture;
    int year = 0, death = 0, valve = 0;
    double cost = 0, designcost = 0, design = 0, manu = 0, reliability = 0, weight = 0, finish = 0, width = 0,
           length = 0, smooth = 0, popindex = 0, layoutfuel = 0, layoutpower = 0;
    int skill = 0, selectionIndex = 0, useDisplacement = 0, layoutCylinderLengthArrangment = 0;
    // Slash-separated, such as "a/b/c".
    QString possiblecyl, possiblefuel, possibleinduction;  // as read; the lists are what is written
    int localName = 0, localDesc = 0, localParam = 0, turbine = 0;
    // Edit these rather than the texts above: a save joins them again and ignores the texts.
    QStringList possiblecylList, possiblefuelList, possibleinductionList;
};

struct CylinderComponent {
    QString name, type, about, picture;
    int year = 0, death = 0;
    double cylcost = 0, designcost = 0, design = 0, manu = 0, power = 0, fuel = 0, reliability = 0, weight = 0,
           finish = 0, smooth = 0;
    int numbercyl = 0, skill = 0, selectionIndex = 0;
    double popindex = 0;
    int localName = 0, localDesc = 0, localParam = 0;
};

struct FuelComponent {
    QString name, type, about, picture;
    int year = 0, death = 0;
    double cost = 0, designcost = 0, design = 0, manu = 0, power = 0, fuel = 0, reliability = 0, weight = 0,
           finish = 0, rpm = 0, smooth = 0, popindex = 0;
    int skill = 0, selectionIndex = 0, localName = 0, localDesc = 0, localParam = 0;
    // Also set by readFuel when the attribute is absent.
    QString popLink = QStringLiteral("-1");
};

struct ValveComponent {
    QString name, type, about, picture;
    int year = 0, death = 0, limit = 0;
    // A file without the power attribute gives 1.0, set by readValve, while a record built in code
    // starts at 0.
    double cost = 0, designcost = 0, design = 0, manu = 0, fuel = 0, reliability = 0, weight = 0, finish = 0,
           rpm = 0, smooth = 0, size = 0, popindex = 0, power = 0;
    int skill = 0, selectionIndex = 0, localName = 0, localDesc = 0, localParam = 0;
};

struct InductionComponent {
    QString name, type, about, picture;
    int year = 0, death = 0;
    double cost = 0, designcost = 0, design = 0, manu = 0, power = 0, fuel = 0, reliability = 0, weight = 0,
           finish = 0, popindex = 0;
    int skill = 0, selectionIndex = 0, localName = 0, localDesc = 0, localParam = 0;
};

struct GearboxComponent {
    QString name, type, about, picture, shift;
    int year = 0, death = 0;
    double costs = 0, designcosts = 0, weight = 0, complex = 0, smooth = 0, comfort = 0, fuel = 0, performance = 0,
           popindex = 0;
    int skill = 0, selectionIndex = 0;
    // Changing these texts has no effect on a save.
    QString possiblegears, possibleaddons;  // as read; the list and flags are what is written
    int localName = 0, localDesc = 0, localParam = 0;
    QStringList possiblegearsList;
    // One flag per add-on id, 13156 to 13159 in this order; any value other than 0 puts the id
    // into the saved list.
    int addonTransaxle = 0, addonReverse = 0, addonOverdrive = 0, addonLimited = 0;
};

struct GearsComponent {
    QString name, type, about, picture;
    int year = 0, death = 0, gears = 0, skill = 0, selectionIndex = 0;
    double popindex = 0;
    int localName = 0, localDesc = 0, localParam = 0;
};

// Read from the file and offered in the selector list, while a save writes a fixed set of four
// instead.
struct GearboxAddon {
    QString name, type, about, picture;
    int year = 0, death = 0, selectionIndex = 0;
    double popindex = 0;
    int localName = 0, localDesc = 0, localParam = 0;
};

struct CarModel {
    QString name, type, model;
    int year = 0, death = 0, designreq = 0, pass = 0;
    int localName = 0, localDesc = 0, localParam = 0;
};

struct AccessoryModel {
    QString name, type, model, image;
    // The width and height are saved just when isDecal is set, and a load sets isDecal when the
    // file gives a width.
    int year = 0, death = 0, skill = 0, autoMirror = 0, autoPaint = 0, isDecal = 0, height = 0, width = 0;
    int localName = 0, localDesc = 0, localParam = 0;
};

struct CarType {
    // There is no name here: the type takes its place, and with localName at 1 it is the word
    // number.
    QString type, about, picture;
    int year = 0, death = 0;
    double Rating_Performance = 0, Rating_Drivability = 0, Rating_Luxury = 0, Rating_Safety = 0, Rating_Fuel = 0,
           Rating_Power = 0, Rating_Cargo = 0, Rating_Dependability = 0;
    double popNA = 0, popEU = 0, popSA = 0, popAF = 0, popAS = 0, popAU = 0, pop = 0, cargo = 0;
    int wealth = 0, age = 0, pass = 0, milFleet = 0, civFleet = 0, civ = 0;
    // Holds what the file said; a save writes "True" for each type whatever this is.
    bool aval = false;
    int localName = 0, localDesc = 0, localParam = 0, selectionIndex = 0;
    // 1.0 is also what a load gives when the attribute is absent, since 0 would be a different
    // value.
    double weight = 1.0, size = 1.0;
};

// The whole catalogue, one list per element kind in file order.
struct ComponentsData {
    QVector<ChassisComponent> chassis;
    QVector<SuspensionComponent> suspensions;
    QVector<DrivetrainComponent> drivetrains;
    QVector<EngineLayoutComponent> engineLayouts;
    QVector<CylinderComponent> cylinders;
    QVector<FuelComponent> fuels;
    QVector<ValveComponent> valves;
    QVector<InductionComponent> inductions;
    QVector<GearboxComponent> gearboxes;
    QVector<GearsComponent> gears;
    // Not the source of the saved add-ons, so an edit here doesn't reach the file.
    QVector<GearboxAddon> gearboxAddons;
    QVector<CarModel> carModels;
    QVector<AccessoryModel> accessories;
    QVector<CarType> carTypes;
};

// One entry of the starting popularity file: a component's weights for one year.
struct AIStartingPop {
    int year = 0;
    // Stored as float; the six digits written on a save hide the rounding, so 0.1 comes back out
    // as 0.1.
    float aiPopFuel = 0, aiPopPerformance = 0, aiPopLuxury = 0, aiPopCosts = 0, popindex = 0;
    int selectionIndex = 0;
    // Falls back to the selectionIndex text when the file gives no name.
    QString name;
};

// Keyed "year-selectionIndex", ordered as text.
using StartingPops = QMap<QString, AIStartingPop>;

// Year 1900 with index 12 gives "1900-12", and index -1 gives "1900--1". The order is that of
// text, so "1900-10" comes before "1900-2".
inline QString startingPopKey(int year, int selectionIndex) {
    return QString::number(year) + QLatin1Char('-') + QString::number(selectionIndex);
}
