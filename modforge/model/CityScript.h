#pragma once
// The city script: the cities of a game world with their starting economy, politics,
// pictures and map position, as read by the game when a new game is created.
#include <QMap>
#include <QString>
#include <QStringList>

struct CityEntry {
    int id = 0;
    QString name;
    QString nation;
    qint64 population = 0;
    double popGrowth = 1;
    int perCapita = 0;
    double ecoGrowth = 1;
    double resources = 0;
    double gasTax = 0;
    double infrastructure = 0;  // whole numbers held as reals
    double skill = 0;
    int wage = 0;
    double manuBase = 0;
    double manuGrowth = 1;
    int government = 1;
    double taxRate = 0;
    double buyRate = 0;
    QString flagFile;
    QString picture;
    double longitude = 0;
    double latitude = 0;
    int region = 0;
};

// Keyed by city id, in ascending id order (the order written and shown).
using CityList = QMap<int, CityEntry>;

// Reads a city script into `cities`; on failure `cities` is untouched and `error` says why.
// A value that is there but is no finite number refuses the file, naming its line.
bool readCityScript(const QString& fileName, CityList& cities, QString* error, QString* title = nullptr);
// Writes the list through a temporary file renamed over the old one; refuses a list whose
// flag or picture names are not plain file names, or whose population is not positive.
bool writeCityScript(const QString& fileName, const CityList& cities, QString* error);
// Why a city can not be saved as it is, or an empty string.
QString cityProblem(const CityEntry& city);

// The yearly factor that turns `now` into `later` over `years` years; false (and `factor`
// untouched) when there is no such finite factor: equal years, a zero or negative value.
bool growthFactor(double now, double later, int years, double& factor);
// Sets the three growth factors of `city` from the same city `years` later, each one that
// can be worked out; false when one of them could not (that one keeps its value).
bool interpolateCity(CityEntry& city, const CityEntry& later, int years);

// Multiplies every city's buy rate by `base`, plus `popWeight` scaled by how far a city's
// population lies below `popThreshold` and `capWeight` by how far its per capita lies below
// `capThreshold` (a threshold of 0 adds nothing).
struct BuyRateScaling {
    double base = 0;
    qint64 popThreshold = 0;
    double popWeight = 0;
    int capThreshold = 0;
    double capWeight = 0;
};
void scaleBuyRates(CityList& cities, const BuyRateScaling& scaling);

// The cities of a script, read once for the editors that only pick cities.
class CityScriptModel {
public:
    explicit CityScriptModel(const QString& fileName);
    CityList getCities() const { return cities_; }
    bool isLoaded() const { return loaded_; }
    QString error() const { return error_; }

private:
    CityList cities_;
    bool loaded_ = false;
    QString error_;
};
