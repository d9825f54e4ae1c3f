#pragma once
// The premade vehicle list (root "Predesigns"): ready-made designs the game offers, each
// a saved design file of the body designer with its base mesh and years. The game reads
// its own as PreDesignedCars.xml and a mod's as its "Premade.xml".
#include <QByteArray>
#include <QString>
#include <QVector>

#include "model/ComponentsModel.h"

struct PremadeVehicle {
    QString designName, author;
    QString carFile;   // bare name of the saved design, "<name>.car"
    QString baseMesh;  // "<name>.mesh"
    int startYear = 0;
    int deathYear = 0;
};

// A design the list may take: a ".car" file, a ".mesh" mesh and a name.
bool passesEntryChecks(const PremadeVehicle& v);

QByteArray writePremadeList(const QVector<PremadeVehicle>& list);
// Reads a list; on failure out is unchanged and problem says why.
bool readPremadeList(const QString& fileName, QVector<PremadeVehicle>& out, FileProblem& problem);

// The head of a saved design file: "REV 1", the body type, the base mesh.
enum class CarFileHead { Current, OutOfDate, Unreadable };
CarFileHead readCarFileHead(const QString& fileName, QString& baseMesh);
