#pragma once
// The turn events editor's changes to a turn map, without widgets: one event set, updated
// or removed at a time, rates interpolated month by month, and the two imports from
// another turn events file. A month that has no entry yet gets a default one.
#include <QList>
#include <QString>

#include "model/TurnEvents.h"

// The month's date as the tables show it: year, "/", two-digit month (1950/03).
QString turnDateText(int key);
// Year and month of a turn key (December of year Y is (Y + 1) * 12).
int turnYearOf(int key);
int turnMonthOf(int key);
// Reads a date text back: the first part is the year, the last the month; 1900 and 1
// where a part is missing or no number.
void readTurnDate(const QString& text, int& year, int& month);

// The six economic rates of a month, in the order of the editor's tabs.
extern double TurnEntry::*const kTurnRates[6];

// Sets the office picture of `month` in every year from `year` up to `stopYear` (not
// included), and always in `year` itself.
void setOfficeFile(TurnMap& turns, int year, int month, int stopYear, const QString& file);
// Clears a month's office picture; the month stays.
void clearOfficeFile(TurnMap& turns, int key);

// Sets a rate at `startKey`. With `endKey` the rate then moves in equal monthly steps to
// `endValue` at `endKey`. Refused (nothing changed) when the end does not lie after the
// start. The values come from the rate boxes (0 to 99.99), so each is a rate the game can use.
void setRate(TurnMap& turns, double TurnEntry::*rate, int startKey, double startValue);
bool interpolateRate(TurnMap& turns, double TurnEntry::*rate, int startKey, double startValue, int endKey,
                     double endValue);
void clearRate(TurnMap& turns, double TurnEntry::*rate, int key);

// A month holds at most one event per component, vehicle type and city as far as these
// go: putting one updates the first event of the same id, or adds it. Removing takes the
// last event of that id. False when there was none to remove.
void putComponentPop(TurnMap& turns, int key, const ComponentPopEvent& event);
bool removeComponentPop(TurnMap& turns, int key, int selectedIndex);
void putVehiclePop(TurnMap& turns, int key, const VehiclePopEvent& event);
bool removeVehiclePop(TurnMap& turns, int key, int selectedIndex);
// Updates the flags of the city's first event and the values of the parts now switched on.
void putCityChange(TurnMap& turns, int key, const CityChangeEvent& event);
bool removeCityChange(TurnMap& turns, int key, int cityId);

// A news item of the same headline and body is updated, else it is added.
void putNews(TurnMap& turns, int key, const NewsEvent& event);
// Replaces or removes the item with these texts; false when the month has none.
bool replaceNews(TurnMap& turns, int key, const QString& headline, const QString& body, const QString& image,
                 const NewsEvent& event);
bool removeNews(TurnMap& turns, int key, const QString& headline, const QString& body, const QString& image);

// Adds every vehicle popularity event of `from` at its own month.
void importVehiclePops(TurnMap& turns, const TurnMap& from);
// For each listed vehicle type, spreads the change between two yearly events of `from`
// over the Januaries between them (the game multiplies popularity by each month's
// values); the type's later event then becomes 1.0.
void spreadVehiclePops(TurnMap& turns, const TurnMap& from, const QList<int>& vehicleTypes);
// Replaces the news of the months firstKey..lastKey by those of `from` in that window;
// news of other months stays.
void importNews(TurnMap& turns, const TurnMap& from, int firstKey, int lastKey);
