#pragma once
// The turn events file: what changes in the world in which month of which year, as the
// game reads it at every month end. Each month is one entry under year * 12 + month.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct ComponentPopEvent {
    int selectedIndex = 0;
    double popChange = 0;
};

struct VehiclePopEvent {
    int selectedIndex = 0;
    double pop = 1;
    double popR[6] = {1, 1, 1, 1, 1, 1};
};

struct CityChangeEvent {
    int cityId = 0;
    QString flag, nation;
    QString name;  // the name the city bears from this turn on; empty: it keeps its name
    double infChange = 1, manuChange = 1;
    int gov = 1;
    bool nationChange = false, ratingChange = false, govChange = false;
};

struct NewsEvent {
    int type = 1;
    bool localized = false;
    QString headline, body, image;
    bool glow = false;
};

struct TurnEntry {
    QString officeFile = QStringLiteral("");
    double interest = -1, carPrice = -1, gas = -1, buyRate = -1, pensionGrowth = -1, stockRate = -1;
    QList<ComponentPopEvent> componentPops;
    QList<CityChangeEvent> cityChanges;
    QList<NewsEvent> newsEvents;
    QList<VehiclePopEvent> vehiclePops;
};

using TurnMap = QMap<int, TurnEntry>;

inline int turnKey(int year, int month) { return year * 12 + month; }

// Reads a turn events file; on failure `turns` is untouched and `error` says why. Elements
// of one month (a second turn of a month, or a year's own game events beside its January
// turn) become one entry, as the map holds one per month; each such merge is told in
// `merged` by its line and month, since where both set a rate or the office the later wins.
bool readTurnEvents(const QString& fileName, TurnMap& turns, QString* error, QString* title = nullptr,
                    QStringList* merged = nullptr);
// Writes every turn of the map (none is dropped) through a temporary file renamed over
// the old one; refuses office, news and flag picture names that are not plain file names.
bool writeTurnEvents(const QString& fileName, const TurnMap& turns, QString* error);

class TurnEventsModel {
public:
    explicit TurnEventsModel(const QString& fileName) { loaded_ = readTurnEvents(fileName, turns_, &error_); }
    TurnMap getTurns() const { return turns_; }
    bool isLoaded() const { return loaded_; }
    QString error() const { return error_; }

private:
    TurnMap turns_;
    bool loaded_ = false;
    QString error_;
};
