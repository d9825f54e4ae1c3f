#pragma once
// The racing series file (root "RacingSeries", one "series" element each): read into the
// series editor's records and written back in the form the game's racing table is built from.
#include <QList>
#include <QString>

#include "model/ComponentsModel.h"

// One racing series as the editor keeps it. A limit of "No Limit" (typed in the editor) or
// "-1" (read from a file) means none.
struct RacingSeriesEntry {
    QString name;
    QString type;
    QString vehicleTypeLimit;
    QString country;
    int id = 0;
    int supply = 1;  // 1 vehicle, 2 engine, 3 funding
    int ccLimit = -1;
    int startMonth = 1;
    int endMonth = 12;
    int startYear = 1900;
    int endYear = 3000;
    int tracks = 1;
    int teams = 1;
    int involvement = 1;  // 1 single team, 2 multiple teams, 3 sponsored
    int nameLocalised = 0;
    // "localDesc" as the file held it; the editor writes the limits' switch in its place.
    int descriptionFlag = 0;
    // Whether the vehicle type and component limits are word ids: the game's switch.
    int limitsLocalised = 0;
    float funding = 0;
    float popularity = 0;
    QString cylinderLimit = QStringLiteral("-1");
    QString fuelLimit = QStringLiteral("-1");
    QString inductionLimit = QStringLiteral("-1");
};

using RacingSeriesList = QList<RacingSeriesEntry>;

// Reads a racing series file. False and the problem when it can not be opened, parsed or has
// another root; the list is then untouched. A root without any series leaves the list as it
// was too (true, *hadSeries false).
bool readRacingSeries(const QString& fileName, RacingSeriesList& series, FileProblem& problem,
                      bool* hadSeries = nullptr);
// Writes the list (ids renumbered from 1 in list order) through a temporary file that
// replaces the old one only when all was written; false and why otherwise.
bool writeRacingSeries(const QString& fileName, const RacingSeriesList& series, QString* error = nullptr);
// The file's text for the list, as written by writeRacingSeries.
QByteArray racingSeriesText(const RacingSeriesList& series);
