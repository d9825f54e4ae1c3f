// Solvency at the month end: credit line draws, months in deficit, the player's
// bankruptcy, bailouts, and each end of a bankrupt rival (offer, sale, liquidation) with
// prices worked by hand.
#include <cmath>
#include <tuple>
#include <utility>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class Solvency : public MarketWorld {
protected:
    void company(int id, const std::string& settings) {
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (" + std::to_string(id) + ", 'Co" +
            std::to_string(id) + "', 1, " + std::to_string(id) + ", 1)");
        set(id, settings);
    }
    void set(int id, const std::string& settings) {
        sql("UPDATE CompanyList SET " + settings + " WHERE ID = " + std::to_string(id));
    }
    std::string cols(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    // A seed whose first draw below 101 is at most 95: the settlement is not a rescue.
    void seedWithoutRescue() {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator twin;
            twin.seed(seed);
            if (twin.nextIntUpTo(100) <= 95) {
                gd->random().seed(seed);
                return;
            }
        }
    }
    void factory(int id, int company, int city, std::int64_t builtCost) {
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, Built_Cost) VALUES (" +
            std::to_string(id) + ", " + std::to_string(company) + ", " + std::to_string(company) + ", " +
            std::to_string(city) + ", " + std::to_string(builtCost) + ")");
    }
};

TEST_F(Solvency, CreditLinesCoverNegativeCashOnlyWhenTheyCan) {
    // The player is flagged too, so no rival is settled this month and the draws stand alone.
    set(0, "FUNDS_ONHAND = -100, LOC_MAX = 0, LOC_BALANCE = 0, FLAGS = 0");
    struct Case {
        const char* what;
        const char* settings;
        const char* balance;  // LOC_BALANCE afterwards
        const char* cash = nullptr;  // FUNDS_ONHAND afterwards, where no financing can move it
    } cases[] = {
        {"free credit 150 covers 100", "FUNDS_ONHAND = -100, LOC_MAX = 200, LOC_BALANCE = 50", "150"},
        {"free credit equal to the deficit draws nothing", "FUNDS_ONHAND = -100, LOC_MAX = 200, LOC_BALANCE = 100",
         "100"},
        {"deficit between free credit and the line", "FUNDS_ONHAND = -100, LOC_MAX = 150, LOC_BALANCE = 90", "90"},
        {"line below the deficit: all the free credit", "FUNDS_ONHAND = -100, LOC_MAX = 50, LOC_BALANCE = 20", "50"},
        {"a line of exactly the deficit is not below it", "FUNDS_ONHAND = -100, LOC_MAX = 100, LOC_BALANCE = 90", "90"},
        // A damaged save's line below 0 is below a deficit of 0 too, but cash of 0 is no deficit to draw for.
        {"cash of 0 draws nothing, even on a line of -1", "FUNDS_ONHAND = 0, LOC_MAX = -1, LOC_BALANCE = 0", "0", "0"},
    };
    int id = 10;
    for (const Case& c : cases) company(id++, std::string("CREDIT = 1, ") + c.settings);
    gd->checkBankrupts();
    id = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(cols(id, "LOC_BALANCE"), c.balance) << c.what;
        if (c.cash) { EXPECT_EQ(cols(id, "FUNDS_ONHAND"), c.cash) << c.what; }
        ++id;
    }
    EXPECT_EQ(cols(10, "FUNDS_ONHAND"), "0");
    EXPECT_FALSE(logged("Exception Occured"));
}

// Only current companies are checked: a marque (state 0) with cash below 0 counts no month and draws
// nothing on its line of credit.
TEST_F(Solvency, AMarqueInDeficitIsNotCounted) {
    company(20, "ACTIVE = 0, FUNDS_ONHAND = -1000, FLAGS = 0, LOC_MAX = 5000, LOC_BALANCE = 0");
    gd->checkBankrupts();
    EXPECT_EQ(cols(20, "ACTIVE || ':' || FLAGS || ':' || FUNDS_ONHAND || ':' || LOC_BALANCE"), "0:0:-1000:0");
}

TEST_F(Solvency, ThePlayerIsBankruptAfterTheSeventhMonthInDeficit) {
    struct Case {
        const char* what;
        const char* settings;
        bool cantLose;
        const char* after;  // ACTIVE:FLAGS
        int bankrupt;
        const char* marked;  // ACTIVE:FLAGS after the month's check, before the verdict
        // The insolvency warning memo left (Type:its three choices), after a first, third or
        // fifth month in deficit only; empty for none.
        const char* warning;
        int year = 0;         // a later year, with a draw that lets lobbying buy a bailout
    } cases[] = {
        {"fifth month", "FUNDS_ONHAND = -1000, FLAGS = 4", false, "1:5", 0, "1:5", "1001:1009:1011:1012"},
        {"sixth month", "FUNDS_ONHAND = -1000, FLAGS = 5", false, "1:6", 0, "1:6", ""},
        {"seventh month", "FUNDS_ONHAND = -1000, FLAGS = 6", false, "-1:7", 1, "-1:7", ""},
        {"cash back above 0", "FUNDS_ONHAND = 10, FLAGS = 6", false, "1:0", 0, "1:0", ""},
        // The option restores the company every month: a month in deficit is its first.
        {"cannot lose", "FUNDS_ONHAND = -1000, FLAGS = 0", true, "1:0", 0, "1:1", "1001:1009:1011:1012"},
        // A bailout bought by lobbying in 1961 (draw under 20) counts no seventh month: the flags go to 0
        // and the cash is 110 % of the shortfall of 1,000.
        {"bailed out in the seventh month",
         "FUNDS_ONHAND = -1000, FLAGS = 6, LOANS = 0, BONDAMOUNT = 0, EQUITY = 0, ADMIN_MORAL = 80, "
         "EFFECT_COST_LOBBYING = 1000000000000",
         false, "1:0", 0, "1:0", "", 1961},
    };
    for (const Case& c : cases) {
        set(0, std::string("ACTIVE = 1, LOC_MAX = 0, LOC_BALANCE = 0, ") + c.settings);
        gd->cantLose = c.cantLose;
        sql("DELETE FROM ActionChoices");
        const int year = gd->currentYear;
        if (c.year) {
            gd->currentYear = c.year;
            for (std::uint32_t seed = 1;; ++seed) {
                RandomGenerator twin;
                twin.seed(seed);
                if (twin.nextIntUpTo(100) < 20) {
                    gd->random().seed(seed);
                    break;
                }
            }
        }
        gd->checkBankrupts();
        gd->currentYear = year;
        EXPECT_EQ(cols(0, "ACTIVE || ':' || FLAGS"), c.marked) << c.what;
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Type || ':' || ChoiceOne || ':' || ChoiceTwo || ':' || ChoiceThree), "
                        "'') FROM ActionChoices"),
                  c.warning)
            << c.what;
        EXPECT_EQ(gd->checkPlayerBankrupt(), c.bankrupt) << c.what;
        EXPECT_EQ(cols(0, "ACTIVE || ':' || FLAGS"), c.after) << c.what;
        if (c.cantLose) { EXPECT_EQ(cols(0, "FUNDS_ONHAND"), "999999999999"); }
        if (c.year) { EXPECT_EQ(cols(0, "FUNDS_ONHAND"), "1100") << c.what; }
    }
    // A company marked with six months is not bankrupt: the verdict makes it current again.
    set(0, "ACTIVE = -1, FLAGS = 6");
    gd->cantLose = false;
    EXPECT_EQ(gd->checkPlayerBankrupt(), 0);
    EXPECT_EQ(cols(0, "ACTIVE"), "1");
    // A holding of 10 shares at 60 against the deficit. Worth more than it: not flagged, and the
    // holding sold whole at 85% of its price to cover it (-100 + 10 x 51 = 410). Worth exactly the
    // deficit: a net value of 0 is not below 0, so no month is counted, and there is nothing above 0
    // to raise cash from. Worth one more: a net value of 1 is above 0, so the holding is sold whole
    // (-599 + 10 x 51 = -89) and the months in deficit end.
    gd->cantLose = false;
    struct Holding {
        const char* cash;
        const char* after;  // FUNDS_ONHAND:FLAGS
        const char* held;   // the player's holdings left with shares
    } holdings[] = {{"-100", "410:0", "0"}, {"-600", "-600:3", "1"}, {"-599", "-89:0", "0"}};
    for (const Holding& h : holdings) {
        sql("DELETE FROM StockOwnership; INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) "
            "VALUES (0, 1, 10, 60)");
        set(0, std::string("ACTIVE = 1, FLAGS = 3, FUNDS_ONHAND = ") + h.cash);
        gd->checkBankrupts();
        EXPECT_EQ(cols(0, "FUNDS_ONHAND || ':' || FLAGS"), h.after) << h.cash;
        EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyID = 0 AND Shares > 0"), h.held) << h.cash;
    }
}

TEST_F(Solvency, LobbyingBuysABailoutAfter1960) {
    RandomGenerator twin;
    std::uint32_t seed = 1;
    for (;; ++seed) {
        twin.seed(seed);
        if (twin.nextIntUpTo(100) < 20) break;
    }
    struct Case {
        const char* what;
        int year;
        int adminMoral;
        bool bailedOut;
    } cases[] = {{"1960 is too early", 1960, 80, false}, {"morale 60 is too low", 1961, 60, false},
                 {"lobbying pays", 1961, 61, true}};
    for (const Case& c : cases) {
        gd->currentYear = c.year;
        set(1, "FUNDS_ONHAND = -1000, LOANS = 0, BONDAMOUNT = 0, EQUITY = 0, LOBBYING_SAVINGS = 5, FLAGS = 2, "
               "EFFECT_COST_LOBBYING = 1000000000000, ADMIN_MORAL = " + std::to_string(c.adminMoral));
        gd->random().seed(seed);
        EXPECT_EQ(gd->bailoutchecker(1), c.bailedOut) << c.what;
    }
    // 110 % of the shortfall of 1,000 is set as cash and counted as savings.
    EXPECT_EQ(cols(1, "FUNDS_ONHAND || ':' || LOBBYING_SAVINGS || ':' || FLAGS"), "1100:1105:0");
    // The bailout's memo is dated the next month: January of the next year after December.
    const int turn = gd->currentTurn;
    for (const auto& [month, dated] : {std::pair<int, const char*>{11, "12.1961"}, {12, "1.1962"}}) {
        sql("DELETE FROM Memos");
        gd->currentTurn = month;
        set(1, "FUNDS_ONHAND = -1000, LOANS = 0, BONDAMOUNT = 0, EQUITY = 0, FLAGS = 2, ADMIN_MORAL = 80, "
               "EFFECT_COST_LOBBYING = 1000000000000");
        gd->random().seed(seed);
        ASSERT_TRUE(gd->bailoutchecker(1)) << month;
        EXPECT_EQ(value("SELECT Turn || '.' || Year FROM Memos"), dated) << month;
    }
    gd->currentTurn = turn;
    // Only cash below 0 is a deficit: at 0 nothing happens; at -1 the cash becomes 1 (1 + 0.1, whole).
    // A book value of -100 makes the shortfall -1 + 5 = 4 above 0, and the amount 10,000,000 x the
    // year factor of 1.04 in its place.
    const auto yearAmount = std::to_string(static_cast<std::int64_t>(gd->yearFactor1_04 * 10000000.0f));
    const struct {
        int funds, equity;
        bool bailedOut;
        std::string after;  // cash:savings:flags
    } deficits[] = {{0, 0, false, "0:5:2"},
                    {-1, 0, true, "1:6:0"},
                    // -1,000 less a twentieth of 1,000: 1,050 short, 1,155 paid.
                    {-1000, 1000, true, "1155:1160:0"},
                    {-1, -100, true, yearAmount + ":" +
                                         std::to_string(5 + static_cast<std::int64_t>(gd->yearFactor1_04 * 10000000.0f)) +
                                         ":0"}};
    for (const auto& d : deficits) {
        set(1, "FUNDS_ONHAND = " + std::to_string(d.funds) + ", LOANS = 0, BONDAMOUNT = 0, EQUITY = " +
                   std::to_string(d.equity) + ", LOBBYING_SAVINGS = 5, FLAGS = 2, EFFECT_COST_LOBBYING = 1000000000000, "
                   "ADMIN_MORAL = 80");
        gd->random().seed(seed);
        EXPECT_EQ(gd->bailoutchecker(1), d.bailedOut) << d.funds << " " << d.equity;
        EXPECT_EQ(cols(1, "FUNDS_ONHAND || ':' || LOBBYING_SAVINGS || ':' || FLAGS"), d.after) << d.funds << " " << d.equity;
    }

    // The chance in a hundred is 20 once lobbying reaches its cost, else 20 x the share reached:
    // draws of 19 and 20 on each side of 20, of 9 and 10 on each side of 10 at half the cost.
    gd->currentYear = 1961;
    const double cost = gd->getLobbyingCost(1);
    const struct {
        std::uint32_t draw;
        double effect;
        bool bailedOut;
        int firstTry = -1;  // the draw's first try (of 0 to 127) the seed must give; -1: any
        int funds = -1000;
    } chances[] = {{19, cost, true}, {20, cost, false}, {9, cost / 2, true}, {10, cost / 2, false},
                   // Cash of 0 reads no lobbying: a chance of 0, which not even a draw of 0 is below.
                   {0, cost, false, -1, 0},
                   // Lobbying whole above its cost (the stored effect is a whole number) and twice it: still 20.
                   {19, std::ceil(cost), true}, {20, std::ceil(cost), false}, {20, 2 * std::ceil(cost), false},
                   // The draw is of 0 to 100: a first try of 101 is passed over and the second, 19, rescues.
                   {19, cost, true, 101}};
    for (const auto& c : chances) {
        std::uint32_t s = 1;
        for (;; ++s) {
            twin.seed(s);
            if (c.firstTry >= 0 && twin.nextIntUpTo(127) != static_cast<std::uint32_t>(c.firstTry)) continue;
            twin.seed(s);
            if (twin.nextIntUpTo(100) == c.draw) break;
        }
        set(1, "FUNDS_ONHAND = " + std::to_string(c.funds) + ", LOANS = 0, BONDAMOUNT = 0, EQUITY = 0, FLAGS = 2, "
               "ADMIN_MORAL = 80, EFFECT_COST_LOBBYING = " + std::to_string(static_cast<std::int64_t>(c.effect)));
        gd->random().seed(s);
        EXPECT_EQ(gd->bailoutchecker(1), c.bailedOut) << c.draw << " " << c.effect << " " << c.firstTry << " " << c.funds;
    }
}

// A rescued rival starts again with cash of image / 10 x (Y x r + 400,000) x Y plus Y x 10,000 / 5 a
// factory, Y = 1950 - 1899 = 51 and r a draw of 0..20,000, its debts and credit cleared.
TEST_F(Solvency, ARescuedRivalStartsAgainWithCashByItsImageAndFactories) {
    set(1, "IMAGE_GLOBAL_GENERAL = 20, FUNDS_ONHAND = -5000, FLAGS = 4, LOC_MAX = 100, LOC_BALANCE = 50, LOANS = 70, "
           "BONDAMOUNT = 80");
    factory(5, 1, 1, 1000);
    factory(6, 1, 2, 1000);
    // It stops its lines and offers, its marketing and its debts; the player's stay.
    set(1, "LOANMTHPAYMENT = 7, BONDPAYMENT = 8");
    sql("UPDATE FactoryInfo SET CarsInProduction = 3; DELETE FROM Marketing");
    for (int id : {0, 1}) {
        const std::string c = std::to_string(id), key = std::to_string(10 + id);
        offer(10 + id, id, 1, 1, 10, 2000);
        line(10 + id, id, 5, 1, 10, 0);
        sql("INSERT INTO Marketing (IndexID, CompanyID, City) VALUES (" + key + ", " + c + ", 1)");
        sql("INSERT INTO Loans (IndexID, CompID, LOANS) VALUES (" + key + ", " + c + ", 500)");
        sql("INSERT INTO Bonds (IndexID, CompID, BONDS) VALUES (" + key + ", " + c + ", 600)");
    }
    services->words[1907] = "{0} saved";
    services->words[1908] = "{0} trades on";
    gd->newsItems.clear();
    // A seed whose first draw up to 20,001 is 20,001, which a draw up to 20,000 passes over.
    const std::uint32_t seed = seedWhere([](RandomGenerator& g) { return g.nextIntUpTo(20001) == 20001; });
    gd->random().seed(seed);
    RandomGenerator twin;
    twin.seed(seed);
    gd->rescueBankruptRival(1, "Rival Works", 1950, 6);
    const std::int64_t r = twin.nextIntUpTo(20000);
    EXPECT_EQ(cols(1, "FUNDS_ONHAND || ':' || FLAGS || ':' || LOC_MAX || ':' || LOC_BALANCE || ':' || LOANS || ':' || "
                      "BONDAMOUNT"),
              std::to_string(2 * (51 * r + 400000) * 51 + 2 * (51 * 10000 / 5)) + ":0:0:0:0:0");
    EXPECT_EQ(cols(1, "ACTIVE || ':' || LOANMTHPAYMENT || ':' || BONDPAYMENT"), "1:0:0");
    for (const auto& [table, column] : {std::pair<const char*, const char*>{"CarDistro", "Company_ID"},
                                        {"CarManufactor", "Company_ID"}, {"Marketing", "CompanyID"},
                                        {"Loans", "CompID"}, {"Bonds", "CompID"}})
        EXPECT_EQ(value(std::string("SELECT group_concat(") + column + ") FROM " + table + " WHERE " + column +
                        " IN (0, 1)"),
                  "0")
            << table;
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || Company_ID || ':' || CarsInProduction) FROM (SELECT * FROM "
                    "FactoryInfo ORDER BY Factory_ID)"),
              "5:1:0,6:1:0");
    // The month's business news tells of the rescue.
    ASSERT_EQ(gd->newsItems.size(), 1u);
    const NewsItem& news = gd->newsItems.front();
    EXPECT_EQ(std::make_tuple(news.type, news.turn, news.year, news.headline, news.body, news.image),
              std::make_tuple(1, 6, 1950, std::string("Rival Works saved"), std::string("Rival Works trades on"),
                              std::string()));
}

TEST_F(Solvency, ABankruptRivalIsOfferedSoldOrWoundUp) {
    // The rival's price: 0 image, 0 credit, a factory built for 320,000 (x 1.25 = 400,000) and
    // a deficit of 100,000: 500,000 + 500,000 = 1,000,000. Debts: a loan of 30,000.
    auto reset = [&] {
        sql("DELETE FROM FactoryInfo; DELETE FROM BranchInfo; DELETE FROM ActionChoices; DELETE FROM StockOwnership; "
            "DELETE FROM Loans; DELETE FROM CompanyList WHERE ID > 1");
        set(1, "ACTIVE = 1, OWNER_ID = 1, FUNDS_ONHAND = -100000, IMAGE_GLOBAL_GENERAL = 0, LOC_BALANCE = 0, "
               "STOCKS_ISSUED = 1000, BankruptingAction = 0");
        set(0, "FUNDS_ONHAND = 2000000");
        factory(5, 1, 3, 320000);
        sql("INSERT INTO Loans (IndexID, CompID, LOANS) VALUES (1, 1, 30000)");
        sql("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 250, 1)");
    };
    struct Case {
        const char* what;
        bool bid;
        const char* buyerCash;  // "" for no other rival
        const char* rivalAfter;  // ACTIVE:OWNER_ID of the bankrupt rival
        int offers;
        const char* playerCash = "2000000";
        const char* issued = "1000";  // the rival's shares; with none the player's quarter is no part
        const char* offer = "1:750001:30000:-1:1";  // rival, asked, debts, buyer, new
        int held = 250;  // the player's shares of the rival; -1: no register row at all
        const char* balance = "0";  // the rival's LOC_BALANCE
        int branchCost = 0;  // the Construction_Cost of each of two branches of the rival; 0: none
    } cases[] = {
        // the player holds a quarter: (1 - 0.25) x 1,000,000 + 1 = 750,001 asked
        {"offered to the player", true, "", "1:1", 1},
        // a buyer needs more than 30,000 + 10 x 1,000,000
        {"sold to the rich rival", false, "10030001", "0:2", 0},
        {"no buyer rich enough: wound up", false, "10030000", "-1:1", 0},
        // The player's cash must lie above what it is asked to pay: 750,000 for three quarters, or the
        // whole 1,000,000 when its shares are no part of any issued.
        // Holding all 250 issued is still a part: none of the price is left to pay, so 1 of cash is
        // above it, and the player is asked 0 x 1,000,000 + 1.
        {"holding every share issued", true, "", "1:1", 1, "1", "250", "1:1:30000:-1:1"},
        // Holding more than the 100 issued (a register out of step) is asked a third: 333,333.
        {"holding more than issued", true, "", "1:1", 1, "2000000", "100", "1:333333:30000:-1:1"},
        // The single share issued, held: (1 - 1 / 1) x 1,000,000 + 1 = 1 asked, not the whole price.
        {"holding the one share issued", true, "", "1:1", 1, "2000000", "1", "1:1:30000:-1:1", 1},
        // No register row is no share held: the whole price, (1 - 0 / 1,000) x 1,000,000 + 1, is asked.
        {"no register row", true, "", "1:1", 1, "2000000", "1000", "1:1000001:30000:-1:1", -1},
        {"750,001 pays three quarters", true, "", "1:1", 1, "750001"},
        {"750,000 does not", true, "", "-1:1", 0, "750000"},
        // With no shares issued the player's 250 are more than issued: a third of the price is asked.
        {"1,000,001 pays it all", true, "", "1:1", 1, "1000001", "0", "1:333333:30000:-1:1"},
        {"1,000,000 does not", true, "", "-1:1", 0, "1000000", "0"},
        // A credit balance of -1,000,000 against the 500,000 of assets: v = -500,000 and a price of
        // exactly 0, which is not negative and stays 0. So the whole price asked is 0, and a rival with
        // 30,005 is a buyer, above the 30,000 of debts + 10 x 0 (at a price of 1 it would need 30,010).
        {"a price of exactly 0 stays 0", true, "30005", "1:1", 1, "2000000", "0", "1:0:30000:2:1", 0, "-1000000"},
        // Two branches built for 40,000 each add 2 x 40,000 x 1.25 = 100,000 to the assets: a price of
        // 1,100,000, of which three quarters + 1 = 825,001 is asked. A rival needs more than 30,000 + 10 x
        // 1,100,000 = 11,030,000 to be the buyer: 11,030,001 is.
        {"two branches enter the price at a quarter above their cost", true, "11030001", "1:1", 1, "2000000", "1000",
         "1:825001:30000:2:1", 250, "0", 40000},
        {"a buyer must have more than the debts and ten times that price", true, "11030000", "1:1", 1, "2000000",
         "1000", "1:825001:30000:-1:1", 250, "0", 40000},
    };
    for (const Case& c : cases) {
        reset();
        set(0, std::string("FUNDS_ONHAND = ") + c.playerCash);
        set(1, std::string("STOCKS_ISSUED = ") + c.issued + ", LOC_BALANCE = " + c.balance);
        if (c.held < 0)
            sql("DELETE FROM StockOwnership WHERE CompanyID = 0");
        else
            sql("UPDATE StockOwnership SET Shares = " + std::to_string(c.held) + " WHERE CompanyID = 0");
        if (*c.buyerCash) company(2, std::string("FUNDS_ONHAND = ") + c.buyerCash);
        if (c.branchCost)
            sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Construction_Cost) VALUES (7, 1, 2, " +
                std::to_string(c.branchCost) + "), (8, 1, 4, " + std::to_string(c.branchCost) + ")");
        gd->bankruptBid = c.bid;
        gd->acquisitionCoolDownTime = 0;
        seedWithoutRescue();
        gd->settleBankruptRival(1, 1950, 6);
        EXPECT_EQ(cols(1, "ACTIVE || ':' || OWNER_ID"), c.rivalAfter) << c.what;
        EXPECT_EQ(number("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1020"), c.offers) << c.what;
        if (c.offers) {
            EXPECT_EQ(value("SELECT DataOne || ':' || DataTwo || ':' || DataThree || ':' || DataFive || ':' || New "
                            "FROM ActionChoices"),
                      c.offer)
                << c.what;
            // The player's to answer: buy (510), let it go (511) or decide later (550), the first chosen.
            EXPECT_EQ(value("SELECT CompID || ':' || quote(UnitID) || ':' || Location || ':' || ChosenChoice || ':' || "
                            "ChoiceOne || ':' || ChoiceTwo || ':' || ChoiceThree || ':' || ChoiceFour || ':' || TurnTicker "
                            "FROM ActionChoices"),
                      "0:0:0:1:510:511:550:-1:1")
                << c.what;
            EXPECT_EQ(cols(1, "BankruptingAction"), "1");
        }
    }
    // The image and the credit balance enter the price: image 20 x 10,000 x the year factor of 1.02,
    // then the balance of 20,000 and the 500,000 of assets and deficit, each added in single
    // precision, plus 500,000. The player holds a quarter: asked three quarters of it, plus 1.
    reset();
    set(1, "IMAGE_GLOBAL_GENERAL = 20, LOC_BALANCE = 20000");
    gd->bankruptBid = true;
    gd->acquisitionCoolDownTime = 0;
    seedWithoutRescue();
    gd->settleBankruptRival(1, 1950, 6);
    {
        float v = static_cast<float>(200000) * gd->yearFactor1_02;
        v += 20000.0f;
        v += 500000.0f;
        const std::int64_t price = static_cast<std::int64_t>(v) + 500000;
        const auto asked = static_cast<std::int64_t>((1 - 250.0f / 1000.0f) * static_cast<float>(price) + 1);
        EXPECT_EQ(value("SELECT DataOne || ':' || DataTwo || ':' || DataThree || ':' || DataFive FROM ActionChoices"),
                  "1:" + std::to_string(asked) + ":30000:-1");
    }
    // Without a standing bid only a holder of more than half the shares is offered it: 501 of 1,000 is,
    // 500 is not (and the rival is wound up).
    for (const auto& [shares, offers] : {std::pair{501, 1}, {500, 0}}) {
        reset();
        sql("UPDATE StockOwnership SET Shares = " + std::to_string(shares) + " WHERE CompanyID = 0");
        set(1, "STOCKS_ISSUED = 1000");
        gd->bankruptBid = false;
        gd->acquisitionCoolDownTime = 0;
        seedWithoutRescue();
        gd->settleBankruptRival(1, 1950, 6);
        EXPECT_EQ(number("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1020"), offers) << shares;
        EXPECT_EQ(cols(1, "ACTIVE"), offers ? "1" : "-1") << shares;
    }
    // The wound-up rival has no factory left.
    EXPECT_EQ(number("SELECT COUNT(*) FROM FactoryInfo"), 0);
    // A first draw above 95 of 0..100 rescues the rival, which then goes on with cash and no offer;
    // 95 leaves it to the rules above (no bid, no buyer: wound up).
    for (const auto& row : {std::pair<std::uint32_t, const char*>{96, "1:1"}, {95, "-1:1"}}) {
        const std::uint32_t draw = row.first;
        const char* after = row.second;
        reset();
        gd->bankruptBid = false;
        gd->acquisitionCoolDownTime = 0;
        gd->random().seed(seedWhere([&](RandomGenerator& g) { return g.nextIntUpTo(100) == draw; }));
        gd->settleBankruptRival(1, 1950, 6);
        EXPECT_EQ(cols(1, "ACTIVE || ':' || OWNER_ID"), after) << draw;
        EXPECT_EQ(number("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1020"), 0) << draw;
        if (draw == 96) EXPECT_GT(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1"), 0);
    }
    // A rival the player holds no share of is sold when the second draw of 0..100 is below 26 and
    // wound up from 26 on. Sold with a standing bid: no register row, so the whole price,
    // (1 - 0 / 1,000) x 1,000,000 + 1 = 1,000,001, is asked of the player.
    const struct {
        std::uint32_t second;
        const char* after;  // ACTIVE:OWNER_ID of the rival
        const char* offer;  // rival:asked:debts:buyer, empty for none
    } sales[] = {{25, "1:1", "1:1000001:30000:-1"}, {26, "-1:1", ""}};
    for (const auto& s : sales) {
        reset();
        sql("DELETE FROM StockOwnership WHERE CompanyID = 0");
        gd->bankruptBid = true;
        gd->acquisitionCoolDownTime = 0;
        const std::uint32_t second = s.second;
        gd->random().seed(seedWhere(
            [&](RandomGenerator& g) { return g.nextIntUpTo(100) <= 95 && g.nextIntUpTo(100) == second; }));
        gd->settleBankruptRival(1, 1950, 6);
        EXPECT_EQ(cols(1, "ACTIVE || ':' || OWNER_ID"), s.after) << second;
        EXPECT_EQ(value("SELECT IFNULL(group_concat(DataOne || ':' || DataTwo || ':' || DataThree || ':' || DataFive), '') "
                        "FROM ActionChoices WHERE Type = 1020"),
                  s.offer)
            << second;
    }
    EXPECT_FALSE(logged("Exception Occured"));
}

// With automatic selling the player who buys a bankrupt rival offers every finished vehicle, its own
// and the rival's, in every branch city at unit cost x (1.9 + W / 12) below wealth 6, x (2.35 + W / 12)
// from 6: 1000 x (1.9 + 5 / 12) = 2316 for the sedan (W 5), 1000 x (2.35 + 6 / 12) = 2850 for the limousine.
TEST_F(Solvency, ThePlayerBuyingARivalOffersAllTheirVehiclesAtTheStandardMarkUp) {
    sql("UPDATE CarTypes SET WealthIndex = 5");
    sql("INSERT INTO CarTypes (IndexID, CarType, WealthIndex) VALUES (2, 'Limo', 6)");
    branch(1, 0, 2);
    branch(2, 1, 3);
    car(10, 0, 60, 1000);
    car(11, 1, 60, 1000);
    sql("UPDATE CarInfo SET CarType = 'Limo' WHERE Car_ID = 11");
    offer(1, 0, 1, 2, 10, 999);
    gd->autoSell = true;
    ASSERT_TRUE(gd->bankruptBuyout("1", "0"));
    // Wealth 5: 1,000 x (1.9 + 5/12) = 2,316.667; wealth 6, the first of the upper band: 1,000 x (2.35 + 6/12).
    EXPECT_EQ(value("SELECT group_concat(City_ID || ':' || Car_ID || ':' || printf('%.3f', SellPrice)) FROM (SELECT * "
                    "FROM CarDistro WHERE Company_ID = 0 ORDER BY City_ID, Car_ID)"),
              "2:10:2316.667,2:11:2850.000,3:10:2316.667,3:11:2850.000");
}

// A buy-out ends the supply contracts (project below 0) that stopped vehicles name; a deal contract of
// project 0 they name stays active. The bankrupt's fleet contracts (project above 0) go; its deal
// contract (project 0) stays. A supply contract the bankrupt itself delivers to its own stopped
// vehicle ends too, also when the player is the buyer and the contract passes to the player (whose
// contracts the later end of every stopped vehicle's contracts leaves alone).
TEST_F(Solvency, ABuyoutEndsTheStoppedVehiclesSupplyContracts) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (2, 'Buyer', 1, 2)");
    car(12, 0, 60, 1000, 0);
    car(13, 1, 60, 1000, 0);  // the bankrupt's own stopped vehicles
    car(16, 1, 60, 1000, 0);
    sql("UPDATE CarInfo SET RebadgeContractGrantedID = Car_ID - 7 WHERE Car_ID IN (12, 13, 16)");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, Active) VALUES "
        "(5, 4, -1, 50, 50, 1), (6, 4, 0, 50, 50, 1), (7, 1, 1, 50, 50, 1), (8, 1, 0, 50, 50, 1), "
        "(9, 1, -77, 50, 50, 1)");
    for (const auto& [buyer, contracts] : {std::pair<const char*, const char*>{"2", "5:0:4,6:1:4,8:1:1,9:0:2"},
                                           {"0", "5:0:4,6:1:4,8:1:1,9:0:0"}}) {
        SCOPED_TRACE(buyer);
        sql("SAVEPOINT buyout");
        ASSERT_TRUE(gd->bankruptBuyout("1", buyer));
        EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || Active || ':' || CompID) FROM (SELECT * FROM "
                        "ContractsGranted ORDER BY IndexID)"),
                  contracts);
        sql("ROLLBACK TO buyout");
        sql("RELEASE buyout");
    }
}

// A buyout or a winding-up whose last statement fails leaves every company as it was: no marque
// without its holdings, no holdings back on the market from a company still in play, no news.
TEST_F(Solvency, ABuyoutOrWindingUpThatFailsPartWayLeavesEverythingAsItWas) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, STOCKS_AVALIABLE) VALUES (2, 'Buyer', 1, 2, 10)");
    branch(1, 1, 1);
    branch(2, 2, 2);
    branch(3, 1, 2);  // the buyer is in city 2 too: the bankrupt's branch and its offer there close
    car(10, 1, 60, 1000);
    offer(5, 1, 3, 2, 10, 2000);
    factory(71, 1, 3, 1000);  // and both build in city 3: the bankrupt's factory there is sold
    factory(72, 2, 3, 1000);
    sql("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 100, 5), "
        "(1, 2, 50, 5)");
    const std::string state =
        "SELECT (SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID || ':' || IFNULL(STOCKS_AVALIABLE, 0) || "
        "':' || IFNULL(INCOME_SOLDASS, 0)) FROM CompanyList) || '|' || (SELECT IFNULL(group_concat(Branch_ID || '@' || "
        "Company_ID), '') FROM BranchInfo) || '|' || (SELECT IFNULL(group_concat(Index_ID || '@' || Company_ID), '') "
        "FROM CarDistro) || '|' || (SELECT IFNULL(group_concat(Factory_ID || '@' || Company_ID), '') FROM FactoryInfo) "
        "|| '|' || (SELECT IFNULL(group_concat(Car_ID || '@' || Company_ID || ':' || Status), '') FROM CarInfo) || '|' "
        "|| (SELECT IFNULL(group_concat(CompanyID || '>' || CompanyShares || ':' || Shares), '') FROM StockOwnership)";
    const std::string before = value(state);
    const std::size_t news = gd->newsItems.size();
    // A branch or factory that cannot be closed or sold fails the buyout too: carried on, the buyer
    // would hold two in one city.
    for (const char* refused : {"UPDATE ON StockOwnership", "DELETE ON BranchInfo", "DELETE ON FactoryInfo"}) {
        SCOPED_TRACE(refused);
        sql("SAVEPOINT refusal");
        sql(std::string("CREATE TRIGGER refused BEFORE ") + refused + " BEGIN SELECT RAISE(ABORT, 'full'); END");
        EXPECT_FALSE(gd->bankruptBuyout("1", "2"));
        sql("DROP TRIGGER refused");
        EXPECT_EQ(value(state), before);
        EXPECT_EQ(gd->newsItems.size(), news);
        gd->newsItems.resize(news);
        sql("ROLLBACK TO refusal");
        sql("RELEASE refusal");
    }
    sql("CREATE TRIGGER noHoldings BEFORE DELETE ON StockOwnership BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(gd->fullBankruptCompany("1"));
    sql("DROP TRIGGER noHoldings");
    EXPECT_EQ(value(state), before);
}

TEST_F(Solvency, ABuyerTakesOverEverythingItCanKeep) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, PENSION_FUNDS, PENSION_LIABILITIES) VALUES "
        "(2, 'Buyer', 1, 2, 100, 10), (3, 'Marque Of One', 0, 1, 0, 0)");
    set(1, "PENSION_FUNDS = 40, PENSION_LIABILITIES = 4");
    branch(1, 1, 1);
    branch(2, 1, 2);
    branch(3, 2, 2);  // the buyer is already in city 2: the bankrupt's branch there closes
    car(10, 1, 60, 1000);
    car(11, 2, 60, 1000);
    sql("UPDATE CarInfo SET RoyalityComp = 1 WHERE Car_ID = 11");  // the buyer paid royalties to the bankrupt
    sql("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 100, 5), "
        "(1, 0, 50, 5)");
    // The bankrupt supplied the buyer's car 11 with its car 10: once both are the buyer's the
    // contract goes, for any vehicle request type (1 or less).
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, Active) VALUES "
        "(1, 1, -11, 10, -2, 1), (2, 1, -11, 10, 6, 1), (3, 1, -11, 10, 1, 1)");
    ASSERT_TRUE(gd->bankruptBuyout("1", "2"));
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || CompID) FROM ContractsGranted"), "2:2")
        << "a chassis request type is not a vehicle's";
    EXPECT_EQ(cols(1, "ACTIVE || ':' || OWNER_ID"), "0:2");
    EXPECT_EQ(cols(3, "ACTIVE || ':' || OWNER_ID"), "0:2");
    EXPECT_EQ(cols(2, "PENSION_FUNDS || ':' || PENSION_LIABILITIES"), "140:14");
    EXPECT_EQ(value("SELECT group_concat(Branch_ID || '@' || Company_ID, ',') FROM (SELECT * FROM BranchInfo ORDER BY "
                    "Branch_ID)"),
              "1@2,3@2");
    EXPECT_EQ(value("SELECT group_concat(Car_ID || ':' || Company_ID || ':' || RoyalityComp, ',') FROM "
                    "(SELECT * FROM CarInfo ORDER BY Car_ID)"),
              "10:2:-1,11:2:-1");
    // The bankrupt's shares are worth nothing; its own holdings are the buyer's.
    EXPECT_EQ(value("SELECT Shares FROM StockOwnership WHERE CompanyShares = 1"), "0");
    EXPECT_EQ(value("SELECT CompanyID FROM StockOwnership WHERE CompanyShares = 0"), "2");
    // The player held shares: a memo for next month.
    EXPECT_EQ(number("SELECT COUNT(*) FROM Memos WHERE Turn = 7 AND Type = 2"), 1);

    // An id that is not a number fails before anything changes.
    const std::string before = value("SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID) FROM CompanyList");
    EXPECT_FALSE(gd->bankruptBuyout("2", "0 OR 1=1"));
    EXPECT_FALSE(gd->bankruptBuyout("", "2"));
    EXPECT_EQ(value("SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID) FROM CompanyList"), before);
}

// The bankrupt's race cars end with their lines; the factories that pass to the buyer count only
// the lines left, which the month's factory costs are charged by.
TEST_F(Solvency, TheBankruptsFactoriesCountOnlyTheLinesLeftAfterItsRaceCarsEnd) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (2, 'Buyer', 1, 2)");
    for (const char* buyer : {"0", "2"}) {
        SCOPED_TRACE(buyer);
        sql("SAVEPOINT buyout");
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, MaxCarsInProduction, "
            "CarsInProduction) VALUES (71, 1, 1, 4, 15, 3)");
        car(9, 1, 60, 1000);
        car(10, 1, 60, 1000);
        sql("UPDATE CarInfo SET isRaceCar = 1 WHERE Car_ID = 9");
        line(1, 1, 71, 4, 10, 0);
        line(2, 1, 71, 4, 9, 0);
        sql("UPDATE CarManufactor SET Lines = 2 WHERE Index_ID = 2");
        // Engine 5 serves two running race cars and stays in service; engine 6 serves one and stops.
        for (int id : {12, 13, 14}) car(id, 1, 60, 1000);
        sql("UPDATE CarInfo SET isRaceCar = 1, Engine_ID = CASE WHEN Car_ID = 14 THEN 6 ELSE 5 END WHERE Car_ID > 11");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, Status) VALUES (5, 1, 1, 'Shared', 1), "
            "(6, 1, 1, 'Own', 1)");
        ASSERT_TRUE(gd->bankruptBuyout("1", buyer));
        EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM CarManufactor"), "1");
        EXPECT_EQ(value("SELECT Company_ID || ':' || CarsInProduction FROM FactoryInfo WHERE Factory_ID = 71"),
                  std::string(buyer) + ":1");
        EXPECT_EQ(value("SELECT group_concat(Engine_ID || ':' || Status) FROM (SELECT * FROM EngineInfo WHERE Engine_ID "
                        "IN (5, 6) ORDER BY Engine_ID)"),
                  "5:1,6:0");
        sql("ROLLBACK TO buyout");
        sql("RELEASE buyout");
    }
}

TEST_F(Solvency, ThePlayerBuyingABankruptWithAutoSellListsEveryVehicleAtTheStandardMarkUp) {
    gd->autoSell = true;
    sql("INSERT INTO CarTypes (IndexID, CarType, WealthIndex) VALUES (2, 'Limousine', 8)");
    branch(1, 0, 1);
    branch(2, 1, 2);
    car(10, 0, 60, 1000);
    car(11, 1, 60, 1000);
    sql("UPDATE CarInfo SET unitcost = 1078.64 WHERE Car_ID = 10");
    sql("UPDATE CarInfo SET CarType = 'Limousine' WHERE Car_ID = 11");
    offer(1, 0, 1, 1, 10, 5000);
    ASSERT_TRUE(gd->bankruptBuyout("1", "0"));
    // Below wealth 6: 1,078.64 x (1.9 + 3/12) = 2,319.076; from 6 on: 1,000 x (2.35 + 8/12) =
    // 3,016.667; both kept with their fraction. Staff, wages, morale and sales start at 0.
    EXPECT_EQ(value("SELECT group_concat(r, ' ') FROM (SELECT City_ID || '/' || Car_ID || ':' || printf('%.3f', "
                    "SellPrice) || ':' || Staff_Levels || Wages || Moral || sold_location_lastmonth || "
                    "Sold_This_Month || Possible_Sales || ':' || MaxDistance || '/' || LockDistance AS r FROM "
                    "CarDistro WHERE Company_ID = 0 ORDER BY City_ID, Car_ID)"),
              "1/10:2319.076:000000:20004/0 1/11:3016.667:000000:20004/0 2/10:2319.076:000000:20004/0 "
              "2/11:3016.667:000000:20004/0");
}

TEST_F(Solvency, LiquidationEndsDesignsAndReturnsHoldingsToTheMarket) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, STOCKS_AVALIABLE) VALUES (2, 'Held', 1, 2, 10)");
    branch(1, 1, 1);
    factory(5, 1, 1, 1000);
    car(10, 1, 60, 1000);
    line(1, 1, 5, 1, 10, 4);
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperBudget) VALUES (2, 1, 1, 100)");
    sql("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 2, 30, 5), (0, 1, 7, 5)");
    EXPECT_FALSE(gd->fullBankruptCompany("1 OR 1=1"));
    EXPECT_EQ(cols(1, "ACTIVE"), "1") << "not a number: nothing changed";
    ASSERT_TRUE(gd->fullBankruptCompany("1"));
    EXPECT_EQ(cols(1, "ACTIVE"), "-1");
    EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Car_ID = 10"), "0");
    for (const char* table : {"BranchInfo WHERE Company_ID = 1", "FactoryInfo WHERE Company_ID = 1",
                              "CarManufactor WHERE Company_ID = 1", "Marketing WHERE CompanyID = 1",
                              "StockOwnership"})
        EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    EXPECT_EQ(cols(2, "STOCKS_AVALIABLE"), "40");
    EXPECT_EQ(number("SELECT COUNT(*) FROM Memos WHERE Turn = 7 AND Type = 2"), 1);
}

TEST_F(Solvency, UnansweredOffersAreSettledAsDeclined) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, FUNDS_ONHAND) VALUES (2, 'Failing', 1, 2, -5), "
        "(3, 'Rich', 1, 3, 5)");
    sql("INSERT INTO ActionChoices (IndexID, Type, DataOne, DataFive, New) VALUES (1, 1020, '1', '-1', 1), "
        "(2, 1020, '2', '3', 1), (3, 1020, '1; DELETE FROM CompanyList', '-1', 1), (4, 1020, '2', '3', 0)");
    gd->processBankruptcyBuyoutChoices();
    EXPECT_EQ(cols(1, "ACTIVE"), "-1");
    EXPECT_EQ(cols(2, "ACTIVE || ':' || OWNER_ID"), "0:3");
    EXPECT_EQ(number("SELECT COUNT(*) FROM ActionChoices WHERE New = 1"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CompanyList"), 4);
}

TEST_F(Solvency, WoundUpRivalsLoseTheirOperationsEveryMonth) {
    set(1, "ACTIVE = -1");
    branch(1, 1, 1);
    factory(5, 1, 1, 1000);
    car(10, 1, 60, 1000);
    branch(2, 0, 1);
    // Its fleet contract ends, and the vehicle it named is no longer under one.
    sql("UPDATE CarInfo SET MilContract = 1 WHERE Car_ID = 10");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, FleetType, Active, NoRenewl) VALUES "
        "(1, 1, 10, 1, 1, 1, 0)");
    gd->bankruptAI();
    EXPECT_EQ(value("SELECT MilContract FROM CarInfo WHERE Car_ID = 10") + "|" +
                  value("SELECT Active || ':' || NoRenewl FROM ContractsGranted"),
              "0|0:1");
    EXPECT_EQ(number("SELECT COUNT(*) FROM BranchInfo"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FactoryInfo"), 0);
    EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Car_ID = 10"), "-1");
    EXPECT_EQ(cols(0, "ACTIVE"), "1");
}

// Winding up takes from every table the rows of each bankrupt rival, however long ago it failed,
// and only theirs: the player's and a running rival's stay as they are. Its fleet contracts end,
// and its vehicles they named are no longer under one.
TEST_F(Solvency, EveryTableLosesTheRowsOfTheBankruptRivalsOnly) {
    set(1, "ACTIVE = -1");
    company(2, "ACTIVE = 1");
    company(3, "ACTIVE = -1");
    sql("DELETE FROM Marketing; DELETE FROM ChassisInfo; DELETE FROM EngineInfo; DELETE FROM GearboxInfo");
    for (int id = 0; id < 4; ++id) {
        const std::string c = std::to_string(id), key = std::to_string(10 + id);
        sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID) VALUES (" + key + ", " + c + ", 1)");
        sql("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID) VALUES (" + key + ", " + c + ", 1, " + key + ")");
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID) VALUES (" + key + ", " + c + ")");
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (" + key + ", " + c + ", 1)");
        sql("INSERT INTO ReserveStorage (indexID, CompanyID) VALUES (" + key + ", " + c + ")");
        sql("INSERT INTO Marketing (IndexID, CompanyID, City) VALUES (" + key + ", " + c + ", 1)");
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID) VALUES (" + key + ", 1, " + c + ")");
        sql("INSERT INTO BenefitsAgreement (CompanyID) VALUES (" + c + ")");
        sql("INSERT INTO DelayedActions (IndexID, Type, CompanyID) VALUES (" + key + ", 'FactoryResize', " + c + ")");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status) VALUES (" + key + ", " + c + ", 1)");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status) VALUES (" + key + ", " + c + ", 1)");
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status) VALUES (" + key + ", " + c + ", 1)");
        car(10 + id, id, 60, 1000);
        sql("UPDATE CarInfo SET MilContract = 1 WHERE Car_ID = " + key);
        sql("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, FleetType, Active, NoRenewl) VALUES (" +
            key + ", " + c + ", " + key + ", 1, 1, 1, 0)");
    }
    gd->bankruptAI();
    const struct {
        const char* table;
        const char* company;
        const char* figures;  // by company, in id order
        const char* after;
    } tables[] = {
        {"BranchInfo", "Company_ID", "''", "0:,2:"},
        {"CarDistro", "Company_ID", "''", "0:,2:"},
        {"CarManufactor", "Company_ID", "''", "0:,2:"},
        {"FactoryInfo", "Company_ID", "''", "0:,2:"},
        {"ReserveStorage", "CompanyID", "''", "0:,2:"},
        {"Marketing", "CompanyID", "''", "0:,2:"},
        {"RacingBudget", "CompID", "''", "0:,2:"},
        {"BenefitsAgreement", "CompanyID", "''", "0:,2:"},
        {"DelayedActions", "CompanyID", "''", "0:,2:"},
        {"ChassisInfo", "Company_ID", "Status", "0:1,1:-1,2:1,3:-1"},
        {"EngineInfo", "Company_ID", "Status", "0:1,1:-1,2:1,3:-1"},
        {"GearboxInfo", "Company_ID", "Status", "0:1,1:-1,2:1,3:-1"},
        {"CarInfo", "Company_ID", "Status || '/' || MilContract", "0:1/1,1:-1/0,2:1/1,3:-1/0"},
        {"ContractsGranted", "CompID", "Active || '/' || NoRenewl", "0:1/0,1:0/1,2:1/0,3:0/1"},
        {"CompanyList", "ID", "ACTIVE", "0:1,1:-1,2:1,3:-1"},
    };
    for (const auto& t : tables)
        EXPECT_EQ(value(std::string("SELECT group_concat(r) FROM (SELECT ") + t.company + " || ':' || " + t.figures +
                        " AS r FROM " + t.table + " ORDER BY " + t.company + ")"),
                  t.after)
            << t.table;
}

TEST_F(Solvency, ThePlayersAnswerToAnOfferBuysOrLetsGo) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (2, 'Other', 1, 2)");
    sql("INSERT INTO Loans (IndexID, CompID, LOANS, LOANMTHPAYMENT) VALUES (1, 1, 30000, 1500), (2, 0, 1000, 100)");
    sql("INSERT INTO Bonds (IndexID, CompID, BONDS, COUPONPAYOUT) VALUES (1, 1, 8000, 80)");
    sql("UPDATE CompanyList SET LOANS = 1000, LOANMTHPAYMENT = 100, BONDAMOUNT = 0, BONDPAYMENT = 0 WHERE ID = 0");
    int index = 0;
    auto offer = [&](const char* company, const char* price) {
        ActionChoiceRecord memo;
        memo.IndexID = ++index;
        memo.Type = 1020;
        memo.DataOne = company;
        memo.DataTwo = price;
        memo.DataFive = "-1";
        return memo;
    };
    // A corrupt offer changes nothing.
    gd->setActionMemo(offer("1", "75x"), 510);
    EXPECT_EQ(cols(1, "ACTIVE || ':' || OWNER_ID"), "1:1");
    EXPECT_EQ(number("SELECT COUNT(*) FROM MiscExpenditures"), 0);
    // A purchase that fails after its price is booked and the debts moved leaves nothing of the
    // answer: no booking, the debts the bankrupt's, the month's expenses as they were.
    gd->unmarkedExpenses = 40;
    sql("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF OWNER_ID ON CompanyList WHEN NEW.ID = 1 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    gd->setActionMemo(offer("1", "750001"), 510);
    EXPECT_EQ(cols(1, "ACTIVE || ':' || OWNER_ID"), "1:1");
    EXPECT_EQ(number("SELECT COUNT(*) FROM MiscExpenditures"), 0);
    EXPECT_EQ(value("SELECT GROUP_CONCAT(CompID) FROM (SELECT CompID FROM Loans UNION ALL SELECT CompID FROM Bonds)"),
              "1,0,1");
    EXPECT_EQ(gd->unmarkedExpenses, 40);
    sql("DROP TRIGGER refuse");
    gd->unmarkedExpenses = 0;
    // Bought: the price is a cost, the company a marque of the player, its loans and bonds the
    // player's, counted into the player's totals: loans 1,000 + 30,000 paid at 100 + 1,500 a month.
    gd->setActionMemo(offer("1", "750001"), 510);
    EXPECT_EQ(cols(1, "ACTIVE || ':' || OWNER_ID"), "0:0");
    EXPECT_EQ(value("SELECT CostType || ':' || Cost FROM MiscExpenditures"), "BuyingBankrupt:750001");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(CompID) FROM (SELECT CompID FROM Loans UNION ALL SELECT CompID FROM Bonds)"),
              "0,0,0");
    EXPECT_EQ(cols(0, "LOANS || '|' || LOANMTHPAYMENT || '|' || BONDAMOUNT || '|' || BONDPAYMENT"), "31000|1600|8000|80");
    // Declined with no other buyer: wound up.
    gd->setActionMemo(offer("2", "1000"), 511);
    EXPECT_EQ(cols(2, "ACTIVE"), "-1");
}

}  // namespace

namespace {

// A rival short of cash first issues half its bond offer: 1,234,567 of equity and a rating of 10 offer
// 1,000,000 at the floor coupon 0.01 over 30 years; u = 0.25 + 0.75 x the first 32-bit draw shortens the
// term to 29 x u + 1 and adds (u x u + 0.25) / 40 to the coupon.
TEST_F(Solvency, ARivalShortOfCashIssuesHalfItsBondOffer) {
    company(20, "CREDIT = 10, EQUITY = 1234567, FUNDS_ONHAND = -1000");
    gd->random().seed(3);
    RandomGenerator twin;
    twin.seed(3);
    gd->checkBankrupts();
    const float u = static_cast<float>(0.25 + 0.75 * (twin.nextInt() + 0.5) / 4294967296.0);
    const float coupon = 0.01f + (u * u + 0.25f) / 40;
    EXPECT_EQ(value("SELECT BONDS || '|' || MATURITY || '|' || ISSUED FROM Bonds WHERE CompID = 20"),
              "500000|" + std::to_string(1950 + static_cast<int>(29 * u + 1)) + "|1950");
    EXPECT_NEAR(std::stod(value("SELECT COUPONRATE FROM Bonds WHERE CompID = 20")), coupon, 1e-6);
    EXPECT_EQ(cols(20, "FUNDS_ONHAND"), "499000");
}

// Without a bond offer (a rating of 3 or less) the rival borrows instead. Equity 100,000 and no
// income or debt give a base of 100,000 x 0.5 + 10,000 = 60,000, of which a rating of 3 lends
// 1 - 8 x 0.08 = 36 %: 21,600. Its factor: 7 x 0.005 + 1.01 = 1.045, plus 5 x 0.005 below a rating
// of 8: 1.07 (a world rate of 1 adds nothing). The term is (the first draw up to 4 + 3) x 12 months,
// the instalment 21,600 x 1.07 / term in single precision. The company is paid the 21,600.
TEST_F(Solvency, ARivalWithoutABondOfferBorrowsAtItsRatingsFactor) {
    company(20, "CREDIT = 3, EQUITY = 100000, FUNDS_ONHAND = -1000");
    // A seed whose term draw up to 4 differs from a draw up to 5, so the bound shows in the term.
    const std::uint32_t seed = seedWhere([](RandomGenerator& g) {
        RandomGenerator wider;
        wider.setStateText(g.stateText());
        return g.nextIntUpTo(4) != wider.nextIntUpTo(5);
    });
    gd->random().seed(seed);
    RandomGenerator twin;
    twin.seed(seed);
    gd->checkBankrupts();
    const int term = (static_cast<int>(twin.nextIntUpTo(4)) + 3) * 12;
    const float factor = static_cast<float>(1.045f + 0.025);
    // The debt booked is the principal times the factor in single precision: 23,111.998.
    const float owed = 21600.0f * factor;
    EXPECT_NEAR(std::stod(value("SELECT LOANS FROM Loans WHERE CompID = 20")), owed, 1e-3);
    EXPECT_EQ(value("SELECT LOANTERM FROM Loans WHERE CompID = 20"), std::to_string(term));
    EXPECT_NEAR(std::stod(value("SELECT LOANINTEREST FROM Loans WHERE CompID = 20")), 1.07, 1e-6);
    EXPECT_EQ(cols(20, "LOANS"), std::to_string(static_cast<long long>(owed)));
    EXPECT_EQ(value("SELECT LOANMTHPAYMENT FROM Loans WHERE CompID = 20"),
              std::to_string(static_cast<long long>(21600.0f * factor / static_cast<float>(term))));
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds WHERE CompID = 20"), "0");
    EXPECT_EQ(cols(20, "FUNDS_ONHAND"), "20600");
}

// The smallest loan is still taken. At a rating of 3 the base is (equity) x 0.5 + 10,000, cut to
// whole money, and 36 % of it is lent, cut again: equity -19,994 gives a base of 3 and 1.08, a loan
// of 1, owed at the factor 1.07 (1.07 booked on the loan, 1 on the company, an instalment of
// 1.07 / term cut to 0); equity -19,995 gives a base of 2 and 0.72, nothing to lend.
TEST_F(Solvency, ARivalsEmergencyLoanOfOneIsTakenAndOneOfNothingIsNot) {
    const struct {
        int equity;
        const char* loan;     // LOANS|LOANINTEREST|LOANMTHPAYMENT of its loan, empty for none
        const char* company;  // FUNDS_ONHAND:LOANS
    } rows[] = {{-19994, "1.07|1.07|0", "-999:1"}, {-19995, "", "-1000:0"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.equity);
        sql("DELETE FROM Loans; DELETE FROM CompanyList WHERE ID = 20");
        company(20, "CREDIT = 3, LOANS = 0, FUNDS_ONHAND = -1000, EQUITY = " + std::to_string(r.equity));
        gd->emergencyFinancing(20);
        EXPECT_EQ(value("SELECT IFNULL(group_concat(printf('%.2f|%.2f|', LOANS, LOANINTEREST) || LOANMTHPAYMENT), '') "
                        "FROM Loans WHERE CompID = 20"),
                  r.loan);
        EXPECT_EQ(cols(20, "FUNDS_ONHAND || ':' || LOANS"), r.company);
        EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds WHERE CompID = 20"), "0");
    }
}

}  // namespace
