// Services of neighbouring subsystems that the catalogue, workforce and memo rules call:
// memos, city and company lookups, skills and share data and union benefit demands.
// Least forms where marked, until their own subsystems' code lands.
#include <algorithm>

#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "base/FastPow.h"
#include "base/TextConversion.h"

void GameData::insertMemo(int type, const std::string& headline, const std::string& body, int month, int year,
                          int achievement, const std::string& achievementText, int, int company, bool popup,
                          int priority) {
    // Texts are bound, never spliced: a company name with an apostrophe is stored once, as typed.
    if (popup && company == 0) newMemoFlag = true;
    guarded("insertMemo. ", [&] {
        std::int64_t id = std::max(readInt64("SELECT MAX(indexID) FROM Memos", 0), lastMemoNumber()) + 1;
        execBound("INSERT INTO Memos (indexID, Type, Headline, Body, Turn, Year, Achievement, AchievementText, Action, "
                  "CompanyID, Priority) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
                  {longLongToString(id), intToString(type), content::mapped(headline), content::mapped(body),
                   intToString(month), intToString(year), intToString(achievement), content::mapped(achievementText),
                   intToString(company), intToString(priority)});
    });
}


void GameData::getRestrictedCityGovernments(std::map<int, int>& out) {
    out.clear();
    guarded("getCityGovernment ", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT City_ID, City_GOVERN FROM CitiesInfo WHERE City_GOVERN < 1");
        while (st.FetchRow()) out[st.GetColumnInt(0)] = st.GetColumnInt(1);
        st.FreeQuery();
    });
}

int GameData::getHQIDFromCompanyID(int company) {
    int hq = 0;
    guarded("getting hd id from company id", [&] {
        hq = static_cast<int>(readInt64("SELECT HQ_ID FROM CompanyList WHERE ID = " + intToString(company), -1));
    });
    return hq;
}

void GameData::getRnDSkills(int company, float& rnd, float& engine, float& chassis, float& transmission, float& body,
                            float& lux, float& safety) {
    guarded("getRnDSkills", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT SKILL_RND, DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, "
                   "DESIGN_SAFETY FROM CompanyList WHERE ID = ?");
        st.BindInt(1, company);
        float* outs[] = {&rnd, &engine, &chassis, &transmission, &body, &lux, &safety};
        bool found = st.FetchRow();
        for (int i = 0; i < 7; ++i) *outs[i] = found ? static_cast<float>(st.GetColumnDouble(i)) : 0.0f;
        st.FreeQuery();
    });
}


