// Random history: the month's economic mood in the newspaper, rare depressions and booms,
// the drift of the six world rates, and now and then a war between countries.
#include <fmt/format.h>

#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Expects lo <= hi; callers with the "no limits" marking must skip it.
double clampRate(double x, double lo, double hi) { return x < lo ? lo : x > hi ? hi : x; }

// The rate setters take text, so each new rate is cut to float and written with six decimals.
std::string sixDecimals(double value) { return fmt::format("{:.6f}", static_cast<float>(value)); }

enum class Mood { Slump, Boom, Normal };

}  // namespace

// One mood is drawn per call and steers the rest: the newspaper text, the chance of a depression
// or boom, and the direction of the drift. A shock comes before the drift, so in the same month
// the drift starts from the shocked rates.
void GameData::generateRandomHistoryEvents() {
    RandomGenerator& rng = *random_;
    // Each call draws a new number, so every rate gets its own random step.
    auto u = [&] { return rng.nextRealExclusive(1.0); };
    int turn = getCurrentTurn(true), year = getCurrentYear(true);
    auto news = [&](const std::string& headline, const std::string& body, const std::string& image) {
        addNewsItem(turn, year, 1, headline, body, image);
        newsGlow = true;
    };
    // The six rates in the order every step works through them.
    struct Rate {
        float (GameData::*get)();
        void (GameData::*set)(std::string);
    };
    // The position is the only link between a rate and its steps: the depression, boom and drift
    // tables below must keep this order, or a rate would move by another's numbers.
    const Rate rates[6] = {
        {&GameData::getGlobalInterestRate, &GameData::setInterestRate},
        {&GameData::getGasRate, &GameData::setGasRate},
        {&GameData::getCarPriceRate, &GameData::setCarPriceRates},
        {&GameData::getBuyRate, &GameData::setBuyRate},
        {&GameData::getPensionGrowthRate, &GameData::setPensionGrowthRate},
        {&GameData::getStockRate, &GameData::setStockRate},
    };
    // A shock: each rate moved by its own step and, where it has limits, clamped.
    struct Shock {
        double scale, offset, lo, hi;  // lo > hi: no limits
    };
    auto shock = [&](const Shock (&steps)[6]) {
        for (int i = 0; i < 6; ++i) {
            // An interest rate of 1.05 in a depression with a draw of 0.5 becomes 1.05 - 0.05 *
            // 0.5 = 1.025, which is inside its limits of 0.99 to 1.1.
            double v = static_cast<double>((this->*rates[i].get)()) + steps[i].scale * u() + steps[i].offset;
            if (steps[i].lo <= steps[i].hi) v = clampRate(v, steps[i].lo, steps[i].hi);
            (this->*rates[i].set)(sixDecimals(v));
        }
        newsGlow = true;
    };

    guarded("generateRandomHistoryEvents..", [&] {
        // nextIntUpTo includes its upper bound, so a slump has a chance of 1 in 10. A boom is
        // drawn only if there is no slump, at 1 in 5, which makes 18 percent; the remaining 72
        // percent are normal.
        Mood mood = rng.nextIntUpTo(9) == 0 ? Mood::Slump : rng.nextIntUpTo(4) == 0 ? Mood::Boom : Mood::Normal;
        news(word(3452), word(mood == Mood::Boom ? 3453 : mood == Mood::Normal ? 3454 : 3455), "Consumers.jpg");

        // One slump in 19 turns into a depression, about one call in 190.
        if (mood == Mood::Slump && rng.nextIntUpTo(18) == 0) {
            news(word(3456), word(3457), "EconomicDepression.jpg");
            const Shock depression[6] = {{-0.05, 0, 0.99, 1.1},  {0.05, 0, 1, 0},         {-0.1, 0, 0.99, 2},
                                         {-0.05, 0, 0.99, 2},    {-0.03, 0, 0.98, 1.025}, {-0.03, 0, 0.99, 1.025}};
            shock(depression);
        }
        // One boom in 14 becomes an economic boom, about one call in 78.
        if (mood == Mood::Boom && rng.nextIntUpTo(13) == 0) {
            // Draws 0 to 17, so pictures Office0.jpg to Office17.jpg can be named.
            std::uint32_t n = rng.nextIntUpTo(17);
            news(word(2508) + "!", word(3459), "Office" + std::to_string(n) + ".jpg");
            // The offset lets the interest rate fall as well as rise, from -0.02 up to +0.03. The
            // gas rate has no limits here: from 1.0 it can drop to about 0.95, and the drift's
            // lower limit of 0.99 lifts it again the next time the drift picks that rate.
            const Shock boom[6] = {{0.05, -0.02, 0.99, 1.1}, {-0.05, 0, 1, 0},        {0.05, 0, 0.99, 2},
                                   {0.05, 0, 0.01, 2},       {0.025, 0, 0.99, 1.025}, {0.025, 0, 0.99, 1.025}};
            shock(boom);
        }

        // The month's drift: each rate moves with chance 1/2, by the mood's step.
        struct Drift {
            // boom and slump are multiplied by a draw and so push one way; the normal pair is
            // centred on zero. For the gas rate a draw of 0.8 gives 0.015 * 0.8 - 0.0075 =
            // +0.0045, and a draw of 0.2 gives -0.0045.
            double boom, normalScale, normalOffset, slump, lo, hi;
        };
        const Drift drift[6] = {
            {0.015, 0.01, -0.005, -0.005, 0.99, 1.1},      {-0.015, 0.015, -0.0075, 0.005, 0.99, 2},
            {-0.0075, 0.007, -0.0035, 0.005, 0.99, 2},     {0.015, 0.015, -0.0075, -0.005, 0.99, 2},
            {0.015, 0.015, -0.0075, -0.005, 0.99, 1.025},  {0.015, 0.015, -0.0075, -0.005, 0.99, 1.025},
        };
        for (int i = 0; i < 6; ++i) {
            // A rate that is passed over is not clamped either, so a value outside the drift's
            // limits stays until it is picked.
            if (rng.nextIntUpTo(1) != 0) continue;
            double v = static_cast<double>((this->*rates[i].get)());
            const Drift& d = drift[i];
            v += mood == Mood::Boom ? d.boom * u() : mood == Mood::Slump ? d.slump * u() : d.normalScale * u() + d.normalOffset;
            (this->*rates[i].set)(sixDecimals(clampRate(v, d.lo, d.hi)));
        }

        // A war has a chance of 1 in 41. The draw stands first, so it is made even when noWars is
        // set and the random sequence stays the same.
        if (rng.nextIntUpTo(40) != 0 || noWars) return;
        startRandomWar();
    });
}

// Has no guard of its own and relies on the one around its call in generateRandomHistoryEvents.
void GameData::startRandomWar() {
    RandomGenerator& rng = *random_;
    int turn = getCurrentTurn(true), year = getCurrentYear(true);
    // h sets the kind of conflict: 0 involves one country, 1 or 2 involve two to six. It is also
    // the size of the government change passed for each city hit.
    int h = static_cast<int>(rng.nextIntUpTo(2));
    int countries = h == 0 ? 1 : 2 + static_cast<int>(rng.nextIntUpTo(4));
    // The war lasts 3 to 63 months.
    int duration = 3 + static_cast<int>(rng.nextIntUpTo(60));
    auto& st = *statement_;

    struct Country {
        std::string name;
        std::int64_t weight = 0;
    };
    std::vector<Country> picked;
    // The inner DISTINCT gives each country one entry, so having many cities does not raise its
    // chance. Fewer rows than asked for may come back, which is why the count below is taken from
    // picked.
    st.Prepare("SELECT City_COUNTRY FROM (SELECT DISTINCT City_COUNTRY FROM CitiesInfo WHERE City_GOVERN = 1) "
               "ORDER BY RANDOM() LIMIT ?");
    st.BindInt(1, countries);
    while (st.FetchRow()) picked.push_back({st.GetColumnString(0)});
    st.FreeQuery();
    std::int64_t total = 0;
    for (Country& c : picked) {
        // TOTAL gives 0 where SUM would give NULL, so missing figures count as no weight.
        st.Prepare("SELECT TOTAL(City_POPULATION * City_CAP) FROM CitiesInfo WHERE City_COUNTRY = ?");
        st.BindString(1, c.name);
        if (st.FetchRow()) c.weight = st.GetColumnInt64(0);
        st.FreeQuery();
        total += c.weight;
    }
    std::size_t n = picked.size();
    // Only the rule for three or more countries uses the average; the 1.0 is a filler.
    double average = n >= 3 ? static_cast<double>(total) / static_cast<double>(n) : 1.0;

    // Whole years and leftover months are added separately. With a turn of 1 to 12 the sum is at
    // most 23, so one correction is enough: turn 11 plus 27 months gives month 14, which becomes
    // month 2, three years on.
    int endMonth = turn + duration % 12, endYear = year + duration / 12;
    if (endMonth > 12) {
        endMonth -= 12;
        ++endYear;
    }
    std::string warText;
    for (const Country& c : picked) {
        // Much stronger countries are spared. Weights of 100, 100 and 400 average 200, so the
        // limit is 300 and the third is not hit. Of two countries, one holding 75 percent or more
        // of the weight is spared. The total > 0 test prevents a division by zero. A lone country
        // is hit whatever its weight.
        bool hit = (n >= 3 && c.weight < 1.5 * average) ||
                   (n == 2 && total > 0 && static_cast<double>(c.weight) / static_cast<double>(total) < 0.75) || n == 1;
        warText += c.name + "\n";
        if (hit) {
            std::vector<int> cities;
            st.Prepare("SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY = ?");
            st.BindString(1, c.name);
            while (st.FetchRow()) cities.push_back(st.GetColumnInt(0));
            st.FreeQuery();
            for (int city : cities) {
                // Each city draws its own two factors, from 0.8 up to 1.0. Manufacturing is drawn
                // first but passed second.
                double manufacturing = 0.8 + 0.2 * rng.nextRealExclusive(1.0);
                double infrastructure = 0.8 + 0.2 * rng.nextRealExclusive(1.0);
                insertCityManuInfChange(sixDecimals(infrastructure), sixDecimals(manufacturing), std::to_string(city));
                insertCityGovChange(std::to_string(-h), std::to_string(city));
            }
        }
        // Every picked country gets its own end entry, also one that was spared. The news texts
        // are formatted now and stored with it. An empty table starts at IndexID 1.
        st.Prepare("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, MemoHeader, MemoBody, "
                   "MemoImportant, MemoType, News, NewsHeader, NewsBody, NewsImportant, NewsImage, CompanyID, OtherInfo, "
                   "Costs, MonthlyCosts) VALUES ((SELECT IFNULL(MAX(IndexID), 0) + 1 FROM DelayedActions), "
                   "'EndRandomWar', ?, ?, ?, 0, '', '', 0, 0, 1, ?, ?, 1, '', -1, 0, 0, 0)");
        st.BindInt(1, endMonth);
        st.BindInt(2, endYear);
        st.BindString(3, c.name);
        st.BindString(4, formatText(word(105), c.name));
        st.BindString(5, formatText(word(106), c.name));
        st.ExecuteAndFree();
    }
    addNewsItem(turn, year, 1, word(3450), formatText(word(3451), warText), "");
    newsGlow = true;
    // Each flag is cleared once its follow-up has run, so the next war does not report it again.
    if (playerCityAtWar) {
        generateSecondaryAction(3, unplacedActionResult());
        playerCityAtWar = false;
    }
    if (playerCityRestricted) {
        insertMemo(8, word(1732), word(1733), turn, year, 0, "", 0, 0, true, 3);
        playerCityRestricted = false;
    }
}
