// A company's manufacturing skill and image ratings, the vehicle types of a year, the types
// a strong rating suits, and the engine bay an assisted chassis must fit.
#include <algorithm>
#include <iterator>

#include "base/Log.h"
#include "data/core/GameData.h"

float GameData::getManuSkill(int company) {
    float skill = 0.01f;
    guarded("getManuSkill", [&] {
        db::Query q = query("SELECT SKILL_MANUFACTORING FROM CompanyList WHERE ID = ?", {company});
        if (q.next()) skill = static_cast<float>(q.real(0));
    });
    return skill;
}

void GameData::getImageRatings(int company, float& general, float& quality, float& racing, float& work) {
    guarded("\nException Occured Processing getImageRatings \n", [&] {
        db::Query q = query("SELECT IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK FROM CompanyList "
                            "WHERE ID = ?", {company});
        if (!q.next()) return;
        general = static_cast<float>(q.real(0));
        quality = static_cast<float>(q.real(1));
        racing = static_cast<float>(q.real(2));
        work = static_cast<float>(q.real(3));
    });
}

std::list<std::string> GameData::getCarTypes(int year) {
    std::list<std::string> names;
    guarded("getCarTypes", [&] {
        for (db::Query q = query("SELECT CarType FROM CarTypes WHERE Year <= ? AND Death >= ? ORDER BY CarType",
                                 {year, year});
             q.next();)
            names.push_back(q.text(0));
    });
    return names;
}

void GameData::vehicleRecommendation(const std::string& ratingColumn, int year, std::list<std::string>& types) {
    // The name goes in as a quoted column name, so it can only ever name a column: a name
    // that is none fails like any unknown column. Backticks, not double quotes, which the
    // database would take as a string when no column matches.
    std::string column = "`";
    for (char c : ratingColumn) column += c == '`' ? std::string("``") : std::string(1, c);
    column += '`';
    guarded("Exception Occured vehicleRecommendation.\n", [&] {
        for (db::Query q = query("SELECT CarType FROM CarTypes WHERE PopularityValue >= 0.01 AND Year < ? AND " + column +
                                     " > 0.6 ORDER BY " + column + " DESC, PopularityValue DESC",
                                 {year});
             q.next();) {
            std::string name = q.text(0);
            if (std::find(types.begin(), types.end(), name) != types.end()) continue;
            types.push_back(name);
            return;
        }
    });
}

void GameData::getAverageEngineSizeForCompany(int /*company*/, int& length, int& width) {
    // Always the player's engines: the assisted chassis designer is the only caller.
    guarded("\nException Occured getAverageEngineSizeForCompany \n", [&] {
        std::int64_t count = 0;
        {
            db::Query q = query("SELECT AVG(length), AVG(width), COUNT(*) FROM EngineInfo WHERE Status = 1 AND "
                                "Company_ID = 0");
            if (!q.next()) return;
            length = q.isNull(0) ? 0 : static_cast<int>(q.real(0));
            width = q.isNull(1) ? 0 : static_cast<int>(q.real(1));
            count = q.int64(2);
        }
        if (count < 7) return;
        db::Query q = query("SELECT MIN(length), MIN(width) FROM EngineInfo WHERE Status = 1 AND Company_ID = 0");
        if (!q.next()) return;
        length = static_cast<int>(q.real(0)) + 2;
        width = static_cast<int>(q.real(1)) + 2;
    });
}

void GameData::getRnDSkills(int company, float& rnd, float& engine, float& chassis, float& transmission, float& body,
                            float& lux, float& safety) {
    guarded("getRnDSkills", [&] {
        float* outs[] = {&rnd, &engine, &chassis, &transmission, &body, &lux, &safety};
        db::Query q = query("SELECT SKILL_RND, DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, "
                            "DESIGN_SAFETY FROM CompanyList WHERE ID = ?",
                            {company});
        // A company without a row has no skills; on an error the outputs keep what they held.
        const bool found = q.next();
        for (int i = 0; i < 7; ++i) *outs[i] = found ? static_cast<float>(q.real(i)) : 0.0f;
    });
}
