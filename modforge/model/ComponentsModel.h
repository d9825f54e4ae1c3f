#pragma once
// The components file and the rivals' starting popularity file: reading them into
// records and writing records back, in the game's own formats. No widgets: a failed
// read leaves a title and a text for the caller to show.
#include <QString>
#include <QVector>

#include "model/ComponentRecords.h"

class QDomElement;

// What went wrong with a read or a write, for a message box; empty when all went well.
struct FileProblem {
    QString title, text;
    bool failed() const { return !text.isEmpty(); }
};

// One item of a component pick list: shown text and selection id.
struct SelectorItem {
    QString text;
    int selectionIndex = 0;
};

class LocalizationModel;

class ComponentsModel {
public:
    ComponentsModel() = default;
    // Reads a components file; isLoaded() tells whether it got past the outline checks.
    explicit ComponentsModel(const QString& fileName);

    bool isLoaded() const { return loaded; }
    const FileProblem& problem() const { return problem_; }
    ComponentsData getComponents() const { return components; }

    // Writes the data as a components file through a temporary file that replaces the
    // old one only when everything was written. False (and why) when it could not be.
    static bool saveComponents(const QString& fileName, const ComponentsData& data, QString* error = nullptr);

    // Adds the entries of a starting popularity file to startingPops. On failure the map
    // is unchanged and problem() says why. A second entry of a year and selector id replaces
    // the first, as the map holds one per key; mergedStartingPops() names each (line and key).
    bool loadStartingPops(const QString& fileName);
    StartingPops getStartingPops() const { return startingPops; }
    QStringList mergedStartingPops() const { return mergedPops_; }
    static bool saveStartingPops(const QString& fileName, const StartingPops& pops, QString* error = nullptr);

    // The component and vehicle type pick lists, each item with its selection id.
    void componentSelectorItems(QVector<SelectorItem>& components, QVector<SelectorItem>& vehicleTypes,
                                const LocalizationModel* localization) const;

    void readChassis(const QDomElement& e);
    void readSuspension(const QDomElement& e);
    void readDrivetrain(const QDomElement& e);
    void readEngineLayout(const QDomElement& e);
    void readCylinder(const QDomElement& e);
    void readFuel(const QDomElement& e);
    void readValve(const QDomElement& e);
    void readInduction(const QDomElement& e);
    void readGearbox(const QDomElement& e);
    void readGears(const QDomElement& e);
    void readGearboxAddon(const QDomElement& e);
    void readCarModel(const QDomElement& e);
    void readAccessoryModel(const QDomElement& e);
    void readCarType(const QDomElement& e);

private:
    ComponentsData components;
    StartingPops startingPops;
    bool loaded = false;
    FileProblem problem_;
    QStringList mergedPops_;
};

// Splits a "/"-joined name list, empty parts kept ("" gives one empty entry).
QStringList splitNameList(const QString& text);
// Joins entries with "/" and no separator added at either end.
QString joinNameList(const QStringList& list);
// Writes bytes to a file through a temporary file; false and why when it failed.
bool saveWholeFile(const QString& fileName, const QByteArray& bytes, QString* error);
