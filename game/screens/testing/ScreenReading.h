#pragma once
// How a window test reads its screens: with the widest values of the game it plays (for
// ScreenScan::useWidestValues: the cities, countries and companies, marques among them, of its
// save, the countries the turn events may give a city later, the month names and the months'
// word of its words), every screenshot it takes read as the player reads it, and what is found
// failing the test once the reading ends.
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/OF.h"
#include "app/tests/ScreenScan.h"
#include "app/tests/WidestValueTexts.h"
#include "data/core/GameData.h"

namespace scripted {

// The nations the shipped turn events give cities, by city id, read once.
inline const std::vector<std::pair<std::string, std::string>>& turnEventNations() {
    static const std::vector<std::pair<std::string, std::string>> nations = [] {
        std::vector<std::pair<std::string, std::string>> found;
        std::ifstream events("./media/Scripts/TurnEvents.xml");
        std::stringstream text;
        text << events.rdbuf();
        const std::string all = text.str();
        static const std::regex change("<cityChange id=\"([0-9]+)\" Nation=\"([^\"]+)\"");
        for (auto it = std::sregex_iterator(all.begin(), all.end(), change); it != std::sregex_iterator(); ++it)
            found.emplace_back((*it)[1].str(), (*it)[2].str());
        return found;
    }();
    return nations;
}

inline std::function<WidestValues()> gameWidestValues(GameData& data) {
    return [&data] {
        WidestValues w;
        if (!data.isOpen()) return w;
        std::map<std::string, std::string> cityNames;  // by id
        try {
            for (db::Query q = data.query("SELECT City_ID, City_NAME, City_COUNTRY FROM CitiesInfo"); q.next();) {
                cityNames[q.text(0)] = q.text(1);
                w.addName(WidestValues::City, q.text(1));
                w.addName(WidestValues::Country, q.text(2));
                w.addName(WidestValues::CityAndCountry, q.text(1) + ", " + q.text(2));
            }
            for (db::Query q = data.query("SELECT COMPANY_NAME FROM CompanyList"); q.next();)
                w.addName(WidestValues::Company, q.text(0));
        } catch (const db::SQLiteException&) {
            // A save still being made has no tables yet.
        }
        // Countries a city may belong to in a later year.
        for (const auto& [id, nation] : turnEventNations()) {
            w.addName(WidestValues::Country, nation, false);
            auto city = cityNames.find(id);
            if (city != cityNames.end()) w.addName(WidestValues::CityAndCountry, city->second + ", " + nation, false);
        }
        if (OF* of = OF::getSingletonPtr()) {
            for (int id = 19987; id <= 19998; ++id) w.addName(WidestValues::MonthName, of->getWord(id));
            // "{0} months": what follows the count.
            const std::string months = of->getWord(340);
            const size_t at = months.find("{0}");
            if (at != std::string::npos) w.setMonthsWord(months.substr(at + 3));
        }
        return w;
    };
}

// Made once the test's game data exists; its screenshots (scripted::screenshot) are read from
// then on. Declared after the game data, it ends while the test runs, and reports there.
class ScreenReading : public ScreenScan {
public:
    explicit ScreenReading(GameData& data) { useWidestValues(gameWidestValues(data)); }
    ~ScreenReading() {
        for (const std::string& f : findings()) ADD_FAILURE() << f;
    }
};

}  // namespace scripted
