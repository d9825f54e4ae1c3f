// The outcome of an antitrust suit against the player's company once it falls due: a won
// fight, a settlement or lost fight that closes and sells a share of the player's plants,
// the player's marques spun off, or the company split along the map's regions into new
// companies, each with its fine or settlement, news item and memo. It runs inside the due
// result's unit; a closure, sale or spin-off that fails on its own leaves the rest to go on.
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "data/events/EventSupport.h"

namespace {

struct PlantCut {
    std::int64_t branchesBefore = 0, factoriesBefore = 0, closed = 0, sold = 0;
};

// Closes the share q of the player's branches and sells the share q of its factories
// (an exact half rounds up), chosen by the database at random. The counts are those chosen.
PlantCut cutPlants(GameData& gd, double share) {
    PlantCut cut;
    cut.branchesBefore = gd.readInt64("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0", {}, 0);
    cut.factoriesBefore = gd.readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0", {}, 0);
    const auto b = static_cast<std::int64_t>(static_cast<double>(cut.branchesBefore) * share + 0.5);
    const auto f = static_cast<std::int64_t>(static_cast<double>(cut.factoriesBefore) * share + 0.5);
    const std::vector<std::int64_t> closing =
        events::ids(gd, "SELECT City_ID FROM BranchInfo WHERE Company_ID = 0 ORDER BY RANDOM() LIMIT ?", {b});
    const std::vector<std::int64_t> selling =
        events::ids(gd, "SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0 ORDER BY RANDOM() LIMIT ?", {f});
    for (std::int64_t city : closing) gd.closeBranch(0, std::to_string(city));
    for (std::int64_t city : selling) gd.sellFactory(0, std::to_string(city));
    cut.closed = static_cast<std::int64_t>(closing.size());
    cut.sold = static_cast<std::int64_t>(selling.size());
    return cut;
}

void spinOff(GameData& gd, int marque, float funds, int behaviour) {
    gd.spinOffCompany(0, marque, true, true, true, funds, behaviour);
    // The player keeps no shares in the new company.
    gd.run("DELETE FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?", {marque});
}

// Every current marque of the player becomes a company of its own. A marque the player
// ended stays ended: spun off, it would come back as a company.
void spinOffEveryMarque(GameData& gd) {
    const std::vector<std::int64_t> marques =
        events::ids(gd, "SELECT ID FROM CompanyList WHERE OWNER_ID = 0 AND ID != 0 AND ACTIVE >= 0");
    for (std::int64_t m : marques)
        spinOff(gd, static_cast<int>(m), 1.0f / (2.0f * static_cast<float>(marques.size())), 7);
}

// The player's plants outside the home region become new companies, one per region.
void splitByRegion(GameData& gd) {
    const int home = static_cast<int>(
        gd.readInt64("SELECT REGION FROM CitiesInfo WHERE City_ID = ?", {gd.getHQIDFromCompanyID(0)}, 0));
    for (int region = 1; region <= 7; ++region) {
        if (region == home) continue;
        const char* const inRegion = " WHERE Company_ID = 0 AND City_ID IN (SELECT City_ID FROM CitiesInfo WHERE REGION = ?)";
        const std::int64_t plants = gd.readInt64(std::string("SELECT (SELECT COUNT(*) FROM BranchInfo") + inRegion +
                                                     ") + (SELECT COUNT(*) FROM FactoryInfo" + inRegion + ")",
                                                 {region, region}, 0);
        if (plants == 0) continue;
        // A region whose new company cannot be made keeps its plants with the player.
        if (!gd.createNewMarque(0, gd.generateRandomName(1), "BlankLogo.dds", 0)) continue;
        const int marque = static_cast<int>(gd.readInt64("SELECT MAX(ID) FROM CompanyList", {}, 0));
        gd.run(std::string("UPDATE BranchInfo SET Creator_ID = ?") + inRegion, {marque, region});
        gd.run(std::string("UPDATE FactoryInfo SET Creator_ID = ?") + inRegion, {marque, region});
        spinOff(gd, marque, 0.15f, 0);
    }
}

}  // namespace

void GameData::antitrustResult(const ActionResultRecord& r, int month, int year) {
    auto memo = [&](int headline, const std::string& body) {
        insertMemo(3, word(headline), body, month, year, 0, "", 0, 0, true, 3);
    };
    const std::string name = getCompanyNameByID(r.CompID);
    auto news = [&](int headline, const std::string& body) {
        addNewsItem(month, year, 1, formatText(word(headline), name), body, events::lawsuitPicture(*this));
    };
    // Amounts are booked by their leading digits and shown as stored.
    auto book = [&](const char* type, const std::string& amount) {
        run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT IFNULL(MAX(IndexID), "
            "0) + 1 FROM MiscExpenditures), 0, ?, ?, 1)",
            {type, events::leadingInteger(amount)});
    };
    auto amount = [](const std::string& text) { return addThousandsSeparators(text); };
    const int type = r.ParentType, choice = r.ActionChoiceID;
    const bool won = r.DataSeven == "1";
    const bool settled = (type == 9505 && choice == 1701) || (type == 9506 && choice == 1706);
    const bool fought = (type == 9505 && (choice == 1700 || choice == 1702 || choice == 1703)) ||
                        (type == 9506 && (choice == 1705 || choice == 1707));
    if (settled) {
        book("Settled Antitrust Lawsuit", r.DataOne);
        const PlantCut cut = cutPlants(*this, type == 9505 ? 0.25 : 0.1);
        news(8109, formatText(word(8110), name, amount(r.DataOne), cut.closed, cut.sold));
        memo(8111, formatText(word(8112), amount(r.DataOne), cut.closed, cut.sold));
        return;
    }
    if (!fought) return;
    if (won) {
        news(8102, formatText(word(8103), name));
        memo(8104, word(8105));
        return;
    }
    const std::string& fine = r.DataFour;
    book("Lost Antitrust Lawsuit", fine);
    if (type == 9506) {
        const PlantCut cut = cutPlants(*this, 0.25);
        news(8115, formatText(word(8116), name, amount(fine), cut.branchesBefore, cut.factoriesBefore));
        memo(8104, formatText(word(8117), amount(fine), cut.branchesBefore, cut.factoriesBefore));
        return;
    }
    const std::string& remedy = r.DataThree;
    if (remedy == "Split" || remedy == "MarqueSplit") spinOffEveryMarque(*this);
    if (remedy == "Split") {
        splitByRegion(*this);
        news(8098, formatText(word(8097), name));
        memo(8104, formatText(word(8106), amount(fine)));
    } else if (remedy == "MarqueSplit") {
        news(8098, formatText(word(8099), name));
        memo(8104, formatText(word(8107), amount(fine)));
    } else if (remedy == "Fines") {
        news(8100, formatText(word(8101), name, amount(fine), getPlayerName()));
        memo(8104, formatText(word(8108), amount(fine)));
    }
}
