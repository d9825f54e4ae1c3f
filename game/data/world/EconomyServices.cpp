// Economy services the world set-up and the month call: world rates, a city's flag and
// production changes, and news items.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"

#include "data/core/GameData.h"
#include "data/core/SavedRanges.h"
#include "base/PageEscaping.h"
#include "base/TextConversion.h"

namespace {

// A rate getter: the key's last value, or the default without a row or on an error.
float gameInfoRate(GameData& gd, const char* key, const char* label, float fallback) {
    float rate = fallback;
    gd.guarded(label, [&] {
        if (auto v = gd.readGameInfoValue(key, false)) rate = static_cast<float>(v->real);
    });
    return rate;
}

}  // namespace

float GameData::getStockRate() { return gameInfoRate(*this, "Current_GlobalStockRate", "getting Current_GlobalStockRate", 1.0f); }
float GameData::getBuyRate() { return gameInfoRate(*this, "Current_GlobalBuyRate", "getting buyRate", 1.0f); }
float GameData::getGasRate() { return gameInfoRate(*this, "Current_GlobalGasRate", "getting gas rate", 1.0f); }

void GameData::getInterestRates(float& interestRate, float& hqGrowth) {
    guarded("\nException Occured Getting Interest Rates  \n", [&] {
        if (auto v = readGameInfoValue("Current_GlobalInterestRate", false)) interestRate = static_cast<float>(v->real);
        const std::int64_t hq = readInt64("SELECT HQ_ID FROM CompanyList WHERE ID = 0", {}, 0);
        for (db::Query q = query("SELECT City_ECOGROWTH FROM CitiesInfo WHERE City_ID = ?", {hq}); q.next();)
            hqGrowth = static_cast<float>(q.real(0));
    });
}

float GameData::getGasPrice() {
    float price = 1.0f;
    guarded("getting gas Price", [&] {
        if (auto v = readGameInfoValue("Current_GlobalGasPrice", true)) price = static_cast<float>(v->real);
    });
    return price;
}

namespace {

// A rate from the turn events file or the history events: a decimal number, or refused.
bool isDecimal(const std::string& text, double& v) {
    if (text.empty()) return false;
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(v);
}

// head: the setter's own error line. A rate outside what a save may hold is refused too: the
// save would not load again.
bool setRate(GameData& gd, const char* key, const std::string& value, const char* head) {
    double v = 0;
    if (!isDecimal(value, v)) {
        logMessage(std::string("Refused ") + key + ": not a decimal number: " + value);
        return false;
    }
    const data::SavedRange* range = data::savedRange(key);
    if (range && !range->holds(v)) {
        logMessage(std::string("Refused ") + key + ": " + value + " lies outside what the game plays with");
        return false;
    }
    return gd.guarded(head, [&] { gd.writeGameInfo(key, value); });
}

// A steep fall of a rate (more than 0.22 in one step) is news for the player next month.
void memoOnSteepFall(GameData& gd, float before, float after, int headline, int body, int priority) {
    if (static_cast<double>(before) - static_cast<double>(after) <= 0.22) return;
    int month = gd.getCurrentTurn(true) + 1, year = gd.getCurrentYear(true);
    if (month > 12) month = 1, ++year;
    gd.insertMemo(8, gd.services()->getWord(headline), gd.services()->getWord(body), month, year, 0, "", 0, 0, true,
                  priority);
}

}  // namespace

void GameData::setInterestRate(std::string value) {
    setRate(*this, "Current_GlobalInterestRate", value, "\nException Occured Changing Interest Rates  \n");
}
void GameData::setGasRate(std::string value) {
    setRate(*this, "Current_GlobalGasRate", value, "\nException Occured Changing Gas Rates  \n");
}
void GameData::setCarPriceRates(std::string value) {
    setRate(*this, "Current_GlobalCarPriceRate", value, "\nException Occured Changing setCarPriceRates  \n");
}
void GameData::setPensionGrowthRate(std::string value) {
    setRate(*this, "Current_PensionGrowthRate", value, "\nException Occured Changing setPensionGrowthRate \n");
}
void GameData::setGasPrice(std::string value) {
    setRate(*this, "Current_GlobalGasPrice", value, "\nException Occured Changing Gas Price  \n");
}
float GameData::getPensionGrowthRate() {
    float rate = 1.02f;
    guarded("getting getPensionGrowthRate", [&] {
        if (auto v = readGameInfoValue("Current_PensionGrowthRate", false)) rate = static_cast<float>(v->real);
    });
    return rate;
}
void GameData::setBuyRate(std::string value) {
    float before = getBuyRate();
    if (!setRate(*this, "Current_GlobalBuyRate", value, "\nException Occured Changing Current_GlobalBuyRate  \n"))
        return;
    if (!newGameSetup) memoOnSteepFall(*this, before, getBuyRate(), 49, 50, 3);
}
void GameData::setStockRate(std::string value) {
    float before = getStockRate();
    if (!setRate(*this, "Current_GlobalStockRate", value, "\nException Occured Changing Stock Rates  \n")) return;
    memoOnSteepFall(*this, before, getStockRate(), 79, 80, 2);
}

void GameData::insertCityFlagChange(std::string flag, std::string nation, std::string cityId) {
    guarded("\nException Occured in  insertCityFlagChange  \n", [&] {
        execBound("UPDATE CitiesInfo SET City_FLAG = ?, City_COUNTRY = ? WHERE City_ID = ?", {flag, nation, cityId});
    });
}

void GameData::insertCityNameChange(std::string name, std::string cityId) {
    if (name.empty()) return;
    // A name from a mod's file: a line break or control character in it would break the city
    // window's title and the report pages' lines, as no city name the game shows ever does.
    if (!isOneLineText(name)) {
        logMessage("Turn events: the new name of city " + cityId + " is refused: \"" + escapeScriptString(name) +
                   "\" is not one line without control characters.");
        return;
    }
    guarded("\nException Occured in  insertCityNameChange  \n", [&] {
        execBound("UPDATE CitiesInfo SET City_NAME = ? WHERE City_ID = ?", {name, cityId});
    });
}

void GameData::insertCityManuInfChange(std::string infChange, std::string manuChange, std::string cityId) {
    guarded("\nException Occured in  insertCityManuInfChange  \n", [&] {
        execBound("UPDATE CitiesInfo SET City_INF = City_INF * ?, City_MNF = City_MNF * ? WHERE City_ID = ?",
                  {infChange, manuChange, cityId});
    });
}


void GameData::addNewsItem(int month, int year, int type, std::string headline, std::string body, std::string image) {
    newsItems.push_back(NewsItem{type, month, year, std::move(headline), std::move(body), std::move(image)});
}
