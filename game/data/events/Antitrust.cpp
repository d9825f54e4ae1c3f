// The outcome of an antitrust suit against the player's company once it falls due: a won
// fight, a settlement or lost fight that closes and sells a share of the player's plants,
// the player's marques spun off, or the company split along the map's regions into new
// companies, each with its fine or settlement, news item and memo. It runs inside the due
// result's unit, so a failure leaves the company whole.
#include <stdexcept>
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "data/events/EventSupport.h"

namespace {

std::int64_t amountOf(const std::string& text) {
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos)
        throw std::invalid_argument("amount " + text);
    return std::stoll(text);
}

// A seeded pick of up to n of the ids, in draw order.
std::vector<std::int64_t> drawSome(GameData& gd, std::vector<std::int64_t> ids, std::int64_t n) {
    std::vector<std::int64_t> picked;
    while (n-- > 0 && !ids.empty()) {
        const std::size_t at = gd.random().nextIntUpTo(static_cast<std::uint32_t>(ids.size() - 1));
        picked.push_back(ids[at]);
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

struct PlantCut {
    std::int64_t branchesBefore = 0, factoriesBefore = 0, closed = 0, sold = 0;
};

// Closes the share q of the player's branches and sells the share q of its factories
// (an exact half rounds up), chosen with the game's generator.
PlantCut cutPlants(GameData& gd, double share) {
    PlantCut cut;
    const std::vector<std::int64_t> branchCities =
        events::ids(gd, "SELECT City_ID FROM BranchInfo WHERE Company_ID = 0 ORDER BY Branch_ID");
    const std::vector<std::int64_t> factoryCities =
        events::ids(gd, "SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0 ORDER BY Factory_ID");
    cut.branchesBefore = static_cast<std::int64_t>(branchCities.size());
    cut.factoriesBefore = static_cast<std::int64_t>(factoryCities.size());
    const auto b = static_cast<std::int64_t>(static_cast<double>(cut.branchesBefore) * share + 0.5);
    const auto f = static_cast<std::int64_t>(static_cast<double>(cut.factoriesBefore) * share + 0.5);
    const std::vector<std::int64_t> closing = drawSome(gd, branchCities, b), selling = drawSome(gd, factoryCities, f);
    for (std::int64_t city : closing)
        if (!gd.closeBranch(0, std::to_string(city))) throw db::SQLiteException(__FILE__, __LINE__, "branch not closed");
    for (std::int64_t city : selling)
        if (!gd.sellFactory(0, std::to_string(city))) throw db::SQLiteException(__FILE__, __LINE__, "factory not sold");
    cut.closed = static_cast<std::int64_t>(closing.size());
    cut.sold = static_cast<std::int64_t>(selling.size());
    return cut;
}

void spinOff(GameData& gd, int marque, float funds, int behaviour) {
    if (!gd.spinOffCompany(0, marque, true, true, true, funds, behaviour))
        throw db::SQLiteException(__FILE__, __LINE__, "marque not spun off");
    // The player keeps no shares in the new company.
    gd.run("DELETE FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?", {marque});
}

// Every current marque of the player becomes a company of its own.
void spinOffEveryMarque(GameData& gd) {
    const std::vector<std::int64_t> marques =
        events::ids(gd, "SELECT ID FROM CompanyList WHERE OWNER_ID = 0 AND ID != 0 AND ACTIVE >= 0 ORDER BY ID");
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

void GameData::antitrustResult(int memoType, int choice, int company, const std::string (&data)[7], int month,
                               int year) {
    auto memo = [&](int headline, const std::string& body) {
        insertMemo(3, word(headline), body, month, year, 0, "", 0, 0, true, 3);
    };
    const std::string name = getCompanyNameByID(company);
    const std::string picture = "Lawsuit" + std::to_string(random_->nextIntUpTo(11) + 1) + ".jpg";
    auto news = [&](int headline, const std::string& body) {
        addNewsItem(month, year, 1, formatText(word(headline), name), body, picture);
    };
    auto book = [&](const char* type, std::int64_t amount) {
        run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT IFNULL(MAX(IndexID), "
            "0) + 1 FROM MiscExpenditures), 0, ?, ?, 1)",
            {type, amount});
    };
    const bool won = data[6] == "1";
    const bool settled = (memoType == 9505 && choice == 1701) || (memoType == 9506 && choice == 1706);
    const bool fought = (memoType == 9505 && (choice == 1700 || choice == 1702 || choice == 1703)) ||
                        (memoType == 9506 && (choice == 1705 || choice == 1707));
    if (settled) {
        const std::int64_t amount = amountOf(data[0]);
        book("Settled Antitrust Lawsuit", amount);
        const PlantCut cut = cutPlants(*this, memoType == 9505 ? 0.25 : 0.1);
        news(8109, formatText(word(8110), name, events::money(amount), cut.closed, cut.sold));
        memo(8111, formatText(word(8112), events::money(amount), cut.closed, cut.sold));
        return;
    }
    if (!fought) return;
    if (won) {
        news(8102, formatText(word(8103), name));
        memo(8104, word(8105));
        return;
    }
    const std::int64_t fine = amountOf(data[3]);
    book("Lost Antitrust Lawsuit", fine);
    if (memoType == 9506) {
        const PlantCut cut = cutPlants(*this, 0.25);
        news(8115, formatText(word(8116), name, events::money(fine), cut.branchesBefore, cut.factoriesBefore));
        memo(8104, formatText(word(8117), events::money(fine), cut.branchesBefore, cut.factoriesBefore));
        return;
    }
    const std::string& remedy = data[2];
    if (remedy == "Split" || remedy == "MarqueSplit") spinOffEveryMarque(*this);
    if (remedy == "Split") {
        splitByRegion(*this);
        news(8098, formatText(word(8097), name));
        memo(8104, formatText(word(8106), events::money(fine)));
    } else if (remedy == "MarqueSplit") {
        news(8098, formatText(word(8099), name));
        memo(8104, formatText(word(8107), events::money(fine)));
    } else if (remedy == "Fines") {
        news(8100, formatText(word(8101), name, events::money(fine), getPlayerName()));
        memo(8104, formatText(word(8108), events::money(fine)));
    }
}
