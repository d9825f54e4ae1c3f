#pragma once
// The workshop item manifest (root "WorkshopManifest") the author keeps beside a
// published item: the item's description form at its last upload and its workshop id,
// the only way to upload a new version of the item later.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "model/ComponentsModel.h"

// The item languages, in manifest index order; index 7 is "english".
const QStringList& workshopLanguages();

struct WorkshopManifest {
    QString title, description;
    QString type;  // "0" both, "1" map, "2" mod; empty when none is chosen
    QString itemPath, itemImage, tags;
    int language = 7;
    QString visibility;  // "0" everyone, "1" friends, "2" just the author
    std::uint64_t publishId = 0;
};

// Which elements a read manifest held; an absent one leaves the form's value.
struct ManifestPresence {
    bool title = false, description = false, type = false, itemPath = false, itemImage = false, tags = false,
         language = false, visibility = false, publishId = false;
};

QByteArray writeWorkshopManifest(const WorkshopManifest& m);
// Reads a manifest; false (and why) when it can not be read or holds no "PublishID".
// Values found before a missing id are still given, with present saying which.
bool readWorkshopManifest(const QString& fileName, WorkshopManifest& out, ManifestPresence& present,
                          FileProblem& problem);
