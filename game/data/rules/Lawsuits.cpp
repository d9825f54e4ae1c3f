// Minority shareholders suing the player over dividends the earnings do not justify, and
// the lobbying cost unit every rule measures lobbying spending against.
#include <cmath>
#include <vector>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

// Measures a company's size by its facilities, prices lobbying from that size, and separately lets
// minority shareholders sue the player. The weight is 1 plus 2 per factory and 0.5 per branch, cut
// to a whole number: 2 factories and 3 branches give 6.5, so 6. The cost method multiplies that
// weight. The lawsuit method stands apart from both and ends by inserting a choice for the player
// into ActionChoices.
int GameData::getLobbyingFacilityWeight(int company) {
    int factoryPart = 1;
    double weight = 1;
    guarded("\nException Occured initiateLawSuites\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ?");
        st.BindInt(1, company);
        if (st.FetchRow()) factoryPart = 2 * st.GetColumnInt(0) + 1;
        st.FreeQuery();
        // Set before the branch query, so if that one fails the factory part still counts.
        weight = factoryPart;
        st.Prepare("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = ?");
        st.BindInt(1, company);
        if (st.FetchRow()) weight = factoryPart + 0.5 * st.GetColumnInt(0);
        st.FreeQuery();
    });
    return static_cast<int>(weight);
}

double GameData::getLobbyingCost(int company) {
    int cities = getTotalCities();
    // Spreads the cost over the map: 100 cities give a factor of 1, 200 give 0.5. The test avoids
    // dividing by zero when there are no cities.
    float x = cities > 0 ? static_cast<float>(100.0 / cities) : 1.0f;
    int a = getLobbyingFacilityWeight(company) * 25000;
    double v = fewMoreTurns
                   ? a * 205.62274 * static_cast<double>(x)
                   : static_cast<double>(static_cast<float>(a) * fastPow2(6.339824e-2f * yearsSince1899) * x);
    // The floor matters for small companies on large maps: weight 1 with 200 cities starts from
    // only 12,500 before the growth factor.
    return v < 25000 ? 25000.0 : v;
}

// Goes through the active companies that pay a dividend and files at most one suit for each. A
// suit needs a player majority below 95%, a dividend too high for recent earnings, a random draw,
// and no suit over that company in the past year.
void GameData::initiateLawSuites() {
    guarded("\nException Occured initiateLawSuites\n", [&] {
        auto& st = *statement_;
        struct Listed {
            std::string name;
            int id;
            float dividend;
            std::int64_t issued;
        };
        // Copied into memory first because the loop below prepares new queries on the same
        // statement.
        std::vector<Listed> companies;
        st.Prepare("SELECT COMPANY_NAME, ID, DIVIDEND_AMOUNT, STOCKS_ISSUED FROM CompanyList WHERE ACTIVE > 0 AND "
                   "DIVIDEND_AMOUNT > 0");
        while (st.FetchRow())
            companies.push_back({st.GetColumnString(0), st.GetColumnInt(1), static_cast<float>(st.GetColumnDouble(2)),
                                 st.GetColumnInt64(3)});
        st.FreeQuery();
        const int Y = getCurrentYear(true), T = getCurrentTurn(true);
        for (const Listed& c : companies) {
            float earnings = 0;
            st.Prepare("SELECT TOTAL(Eps) FROM StockHistory WHERE CompanyID = ? AND Year * 12 + Turn >= ?");
            st.BindInt(1, c.id);
            // Covers the current month and the four before it.
            st.BindInt(2, Y * 12 + T - 4);
            if (st.FetchRow()) earnings = static_cast<float>(st.GetColumnDouble(0));
            st.FreeQuery();

            struct Holding {
                std::int64_t shares;
                float price;
            };
            std::vector<Holding> holdings;
            st.Prepare("SELECT Shares, SharePrice FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?");
            st.BindInt(1, c.id);
            while (st.FetchRow())
                holdings.push_back({st.GetColumnInt64(0), static_cast<float>(st.GetColumnDouble(1))});
            st.FreeQuery();
            const double n = static_cast<double>(c.issued);
            float price = 0;
            std::int64_t held = -1;
            for (const Holding& h : holdings) {
                // Skips holdings clearly under half. The exact limits are tested below, after the
                // price has been noted.
                if (h.shares <= n * 0.5 - 1) continue;
                price = h.price;
                double share = h.shares / n;
                // Earnings of 1.00 per share justify a dividend of up to 0.60, so 0.70 can bring a
                // suit and 0.55 cannot. The random draw comes last and is made only when
                // everything else holds; moving it would change the sequence of random numbers.
                if (share > 0.5 && share < 0.95 && c.dividend > earnings * 0.6f && random_->nextIntUpTo(4) == 0) {
                    held = h.shares;
                    break;
                }
            }
            // A negative count means no holding qualified.
            if (held < 0) continue;
            // Read again for each company, so that a suit filed earlier in this loop is counted
            // and the new id stays unique.
            std::int64_t k = readInt64("SELECT MAX(IndexID) FROM ActionChoices", 0);

            bool mayGoAhead = true;
            std::int64_t damages = 0;
            st.Prepare("SELECT STOCKS_PRICE, STOCKS_ISSUED, DIVIDEND_PERCENTAGE, DIVIDEND_LOCK FROM CompanyList WHERE ID = ?");
            st.BindInt(1, c.id);
            if (st.FetchRow()) {
                // A locked dividend with a percentage below 0.6 protects the player from the suit.
                mayGoAhead = !(st.GetColumnInt(3) == 1 && st.GetColumnDouble(2) < 0.6);
                // Damages are twice the recorded price for all issued shares, less the market
                // value of the player's holding. With price 10, 1,000,000 issued, 600,000 held and
                // a market price of 12: 20,000,000 - 7,200,000 = 12,800,000.
                float claimed = price * 2 * static_cast<float>(st.GetColumnInt64(1));
                damages = static_cast<std::int64_t>(claimed - static_cast<double>(held) * st.GetColumnDouble(0));
            }
            st.FreeQuery();
            if (!mayGoAhead || damages < 0) continue;
            // The settlement is 15% to 35% of the damages and the fees are 5% to 15%. For damages
            // of 12,800,000 that is 1,920,000 to 4,480,000 and 640,000 to 1,920,000.
            auto settlement = static_cast<std::int64_t>((random_->nextRealExclusive(0.2) + 0.15) * damages);
            auto fees = static_cast<std::int64_t>((random_->nextRealExclusive(0.1) + 0.05) * damages);
            st.Prepare("SELECT 1 FROM ActionChoices WHERE Type = 5000 AND DataFive = ? AND Year * 12 + Turn > ? LIMIT 1");
            st.BindInt(1, c.id);
            // Strictly later than the same month last year: in May 1950 a suit from June 1949
            // still blocks a new one, but one from May 1949 does not.
            st.BindInt(2, (Y - 1) * 12 + T);
            bool recent = st.FetchRow();
            st.FreeQuery();
            if (recent) continue;

            auto money = [](std::int64_t v) { return addThousandsSeparators(longLongToString(v)); };
            // DataOne to DataFive hold damages, settlement, fees, company name and company id. The
            // id must stay in DataFive with type 5000, because the check above finds recent suits
            // by that pair. Choice 5001 shows the fees and damages, 5002 the settlement, and the
            // last two choices are unused.
            st.Prepare("INSERT INTO ActionChoices (IndexID, Year, Turn, CompID, UnitID, Location, Type, DataOne, DataTwo, "
                       "DataThree, DataFour, DataFive, ChosenChoice, ChoiceOne, ChoiceOneHead, ChoiceOneDesc, ChoiceTwo, "
                       "ChoiceTwoHead, ChoiceTwoDesc, ChoiceThree, ChoiceThreeHead, ChoiceThreeDesc, ChoiceFour, "
                       "ChoiceFourHead, ChoiceFourDesc, ActionDesc, New, TurnTicker) VALUES (?, ?, ?, 0, 0, 0, 5000, ?, ?, "
                       "?, ?, ?, 1, 5001, ?, ?, 5002, ?, ?, -1, '', '', -1, '', '', ?, 1, 3)");
            st.BindInt64(1, k + 1);
            st.BindInt(2, Y);
            st.BindInt(3, T);
            st.BindInt64(4, damages);
            st.BindInt64(5, settlement);
            st.BindInt64(6, fees);
            st.BindString(7, c.name);
            st.BindInt(8, c.id);
            st.BindString(9, word(5028));
            st.BindString(10, formatText(word(5029), money(fees), money(damages)));
            st.BindString(11, word(5030));
            st.BindString(12, formatText(word(5031), money(settlement)));
            st.BindString(13, formatText(word(5027), c.name));
            st.ExecuteAndFree();
        }
    });
}
