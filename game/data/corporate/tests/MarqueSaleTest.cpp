// A marque's sale price and buyer, its sale in the three modes with its designs and
// facilities where they belong afterwards, the player buying a rival's marque, and the
// refusals and failures that leave every company as it was.
#include <utility>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class MarqueSale : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words = {{346, "Investors from {0}"}, {352, "{0} sold {1} to {2}"}};
        gd->markedExpenses = 0;
        gd->unmarkedExpenses = 0;
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0, IMAGE_QUALITY = 0, IMAGE_RACING = 0, IMAGE_WORK = 0, "
            "DESIGN_ENGINE = 40, DESIGN_CHASSIS = 60, DESIGN_TRANSMISSION = 50, DESIGN_BODY = 50, DESIGN_LUX = 50, "
            "DESIGN_SAFETY = 50");
        // Marque 2 of rival 1, a rich company 3 and a poor one 4.
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FUNDS_ONHAND, IMAGE_GLOBAL_GENERAL, "
            "IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK, DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, "
            "DESIGN_LUX, DESIGN_SAFETY) VALUES (2, 'Zeph''yr', 0, 1, 3, 5000000, 0, 0, 0, 0, 60, 40, 50, 50, 50, 50), "
            "(3, 'Rich', 1, 3, 1, 100000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), (4, 'Poor', 1, 4, 1, 10, 0, 0, 0, 0, 0, 0, 0, "
            "0, 0, 0)");
        // The marque's factory in city 3 and branch in city 3; the rival's own factory in city 1.
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, Built_Cost, RestoreMoral, APMorale) "
            "VALUES (10, 1, 2, 3, 400000, 50, 40), (11, 1, 1, 1, 500000, 100, 100)");
        branch(20, 1, 3);
        sql("UPDATE BranchInfo SET Creator_ID = 2, Construction_Cost = 200000 WHERE Branch_ID = 20");
        car(30, 1, 60, 1000);
        car(32, 1, 60, 1000);
        sql("UPDATE CarInfo SET Creator_ID = 2, designcost = 50000 WHERE Car_ID = 30");
        sql("UPDATE CarInfo SET isRaceCar = 1, Creator_ID = 2, Engine_ID = 7 WHERE Car_ID = 32");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, Status) VALUES (7, 1, 2, 'Race', 1)");
        line(40, 1, 11, 1, 30, 5);
        line(41, 1, 10, 3, 32, 0);
        sql("INSERT INTO Marketing (CompanyID, City) VALUES (1, 3), (1, 1)");
        sql("INSERT INTO RacingBudget (IndexID, CompID, CarID, Marque) VALUES (1, 1, 32, 'Zeph''yr')");
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 2, 50, 1)");
        sql("INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANMTHPAYMENT) VALUES (1, 2, 5000, 10, 500)");
    }
    std::string row(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    std::string snapshot() {
        std::string out;
        for (const char* q : {"SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID || ':' || FUNDS_ONHAND || ':' || "
                              "INCOME_SOLDASS || ':' || DESIGN_ENGINE, ' ') FROM CompanyList",
                              "SELECT group_concat(Factory_ID || '@' || Company_ID || '/' || Creator_ID) FROM FactoryInfo",
                              "SELECT group_concat(Branch_ID || '@' || Company_ID || '/' || Creator_ID) FROM BranchInfo",
                              "SELECT group_concat(Car_ID || '@' || Company_ID || '/' || Status) FROM CarInfo",
                              "SELECT COUNT(*) FROM CarManufactor", "SELECT COUNT(*) FROM StockOwnership",
                              "SELECT COUNT(*) FROM Loans", "SELECT group_concat(Marque) FROM RacingBudget",
                              "SELECT COUNT(*) FROM MiscExpenditures"})
            out += value(q) + " | ";
        return out;
    }
};

TEST_F(MarqueSale, PriceCountsFacilitiesAsAskedAndWithholdsTheRest) {
    // Factory 400,000 x 0.25, branch 200,000 x 0.25, the design 50,000 x 0.1, plus 10,000 for a
    // marque with a row and an image of 0.
    struct Case {
        bool factories, branches;
        std::int64_t price, withheld;
    } cases[] = {{true, true, 100000 + 50000 + 5000 + 10000, 0},
                 {false, true, 50000 + 5000 + 10000, 100000},
                 {false, false, 5000 + 10000, 150000}};
    for (const Case& c : cases) {
        std::int64_t withheld = -1;
        EXPECT_EQ(gd->marqueSalePrice(2, 1, c.factories, c.branches, withheld), c.price);
        EXPECT_EQ(withheld, c.withheld);
    }
    // Image (8 + 8 + 8 + 7.9) / 8 = 3.98 counts as 3: 3 x 10,200 x (1950 - 1899) = 1,560,600.
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 8, IMAGE_QUALITY = 8, IMAGE_RACING = 8, IMAGE_WORK = 7.9 WHERE "
        "ID = 2");
    std::int64_t withheld = 0;
    EXPECT_EQ(gd->marqueSalePrice(2, 1, false, false, withheld), 1560600 + 10000 + 5000);
    // Exactly 32 / 8 = 4: 4 x 10,200 x 51 = 2,080,800.
    sql("UPDATE CompanyList SET IMAGE_WORK = 8 WHERE ID = 2");
    EXPECT_EQ(gd->marqueSalePrice(2, 1, false, false, withheld), 2080800 + 10000 + 5000);
    // While the year factors are frozen the years count 121 whatever the year: 4 x 10,200 x 121 = 4,936,800.
    gd->fewMoreTurns = true;
    EXPECT_EQ(gd->marqueSalePrice(2, 1, false, false, withheld), 4936800 + 10000 + 5000);
    gd->fewMoreTurns = false;
    // Every kind of design counts a tenth of its cost: engine 30,000, chassis 20,000, gearbox 10,000.
    sql("UPDATE EngineInfo SET designcost = 30000 WHERE Engine_ID = 7");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, Design_Cost, Status) VALUES "
        "(31, 1, 2, 'Frame Z', 20000, 1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, Design_Cost, Status) VALUES "
        "(33, 1, 2, 'Box Z', 10000, 1)");
    EXPECT_EQ(gd->marqueSalePrice(2, 1, false, false, withheld), 2080800 + 10000 + 5000 + 3000 + 2000 + 1000);
    // A tenth of the engines' costs beyond what 32 bits hold still counts whole.
    sql("UPDATE EngineInfo SET designcost = 25000000000 WHERE Engine_ID = 7");
    EXPECT_EQ(gd->marqueSalePrice(2, 1, false, false, withheld),
              2080800 + 10000 + 5000 + INT64_C(2500000000) + 2000 + 1000);
}

TEST_F(MarqueSale, OfferDrawsNewCapitalOrACompanyRichEnough) {
    std::int64_t price = 7;
    std::string name = "kept";
    int buyer = -5;
    EXPECT_FALSE(gd->buyerOffer(2, 1, price, name, buyer, false, true, true)) << "no buyer kept";
    EXPECT_EQ(price, 165000) << "the price is written all the same";
    buyer = 3;
    EXPECT_TRUE(gd->buyerOffer(2, 1, price, name, buyer, false, true, true));
    EXPECT_EQ(name, "Rich");
    // Drawn buyers: new capital (named after a city) or the only company with funds above
    // 10 x (price + withheld); never the marque, its seller or the poor company.
    gd->random().seed(7);
    bool sawCapital = false, sawCompany = false;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(gd->buyerOffer(2, 1, price, name, buyer, true, true, true));
        if (buyer == -1) {
            sawCapital = true;
            EXPECT_EQ(name.rfind("Investors from ", 0), 0u) << name;
        } else {
            sawCompany = true;
            EXPECT_EQ(buyer, 3);
        }
    }
    EXPECT_TRUE(sawCapital && sawCompany);
    // New capital when the first draw of 0..9 is at most 2: 2 still, 3 no longer.
    for (const auto& [draw, capital] : {std::pair{2u, true}, {3u, false}}) {
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(9) == draw) break;
        }
        gd->random().seed(seed);
        ASSERT_TRUE(gd->buyerOffer(2, 1, price, name, buyer, true, true, true));
        EXPECT_EQ(buyer, capital ? -1 : 3) << "draw " << draw;
        // The city or the company is the database's draw: the game's generator drew the 0..9 alone.
        RandomGenerator twin;
        twin.seed(seed);
        twin.nextIntUpTo(9);
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt()) << "draw " << draw;
    }
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 1650000 WHERE ID = 3");
    bool sawNone = false;
    for (int i = 0; i < 20; ++i)
        if (!gd->buyerOffer(2, 1, price, name, buyer, true, true, true)) {
            sawNone = true;
            EXPECT_EQ(buyer, -5) << "funds exactly ten times the price do not qualify";
        }
    EXPECT_TRUE(sawNone);
    // One more than ten times the price qualifies: every draw finds a buyer.
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 1650001 WHERE ID = 3");
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(gd->buyerOffer(2, 1, price, name, buyer, true, true, true)) << i;
}

TEST_F(MarqueSale, ADatabaseErrorIsNoOffer) {
    // Without the cities, an offer of new capital cannot be named: it fails, not half made.
    sql("DROP TABLE CitiesInfo");
    gd->random().seed(7);
    std::int64_t price = 0;
    std::string name;
    int buyer = -5;
    bool sawFailure = false, sawCompany = false;
    for (int i = 0; i < 40; ++i) {
        if (gd->buyerOffer(2, 1, price, name, buyer, true, true, true)) {
            sawCompany = true;
            EXPECT_EQ(buyer, 3) << "only the company offer succeeds";
        } else {
            sawFailure = true;
        }
    }
    EXPECT_TRUE(sawFailure && sawCompany);
    // A pricing that fails leaves the price as it starts, 0, whatever was passed in.
    sql("DROP TABLE FactoryInfo");
    price = 7;
    buyer = 3;
    EXPECT_FALSE(gd->buyerOffer(2, 1, price, name, buyer, false, true, true));
    EXPECT_EQ(price, 0);
}

TEST_F(MarqueSale, TheThreeSaleModes) {
    const std::int64_t price = 100000 + 50000 + 5000 + 10000;
    struct Case {
        int buyer;
        const char* marqueRow;  // ACTIVE|OWNER_ID
        std::int64_t marqueFunds, buyerFunds;
        const char* holder;  // who holds the marque's factory, branch and car afterwards
        // Active of contract 1 of company 3's stopped vehicle 60, and of the supply contracts of the race
        // car, stopped by the sale, and of the running car 30: a sale to a buyer ends every contract of a
        // stopped vehicle, whoever holds it.
        const char* contracts;
        // Supplier of contracts 52 to 57 (IndexID>CompID), those a sale to a buyer does not delete.
        const char* suppliers;
        std::uint32_t seed = 3;
        float yearFactor = 0.0f;  // 0: the world's own
        std::int64_t capital = -1;  // new capital worked by hand; -1: from the twin's draw
        const char* picture = nullptr;  // the news picture; nullptr: any office picture
    } cases[] = {{-1, "1|2", -1, 0, "2", "1|1|1", "52>2,53>4,54>2,55>2,56>2,57>2,58>1"},
                 {2, "1|2", 5000000 - price, 5000000 - price, "2", "0|0|1", "52>2,53>4,55>2,56>2,57>2,58>1"},
                 {3, "0|3", 5000000, 100000000 - price, "3", "0|0|1", "52>3,53>4,55>3,56>3,57>3,58>1"},
                 // The capital's draw is up to 2,000,000: this seed's first word masked to 21 bits is
                 // 2,000,001, which that bound draws again (794,741): (3,000,000 + 794,741) x 2.
                 {-1, "1|2", -1, 0, "2", "1|1|1", "52>2,53>4,54>2,55>2,56>2,57>2,58>1", 439479, 2.0f, 7589482},
                 // The picture is one of Office0 to Office17, drawn after the capital: a seed whose draw up
                 // to 17 is 17 and whose draw up to 18 would have been 18.
                 {3, "0|3", 5000000, 100000000 - price, "3", "0|0|1", "52>3,53>4,55>3,56>3,57>3,58>1",
                  seedWhere([](RandomGenerator& g) {
                      g.nextIntUpTo(2000000);
                      RandomGenerator wider = g;
                      return g.nextIntUpTo(17) == 17 && wider.nextIntUpTo(18) == 18;
                  }),
                  0.0f, -1, "Office17.jpg"}};
    sql("UPDATE CarInfo SET RebadgeContractGrantedID = CASE Car_ID WHEN 32 THEN 50 ELSE 51 END");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(50, 4, -32, 1, 77, 1), (51, 4, -30, 1, 77, 1)");
    // Company 3's own stopped vehicle 60 is a copy of its design 77, since gone, bought in from itself
    // under contract 1 (the first id). Bought as company 3, the contract ends before the copy's link to
    // it is cut as supply from itself; otherwise it ends with every stopped vehicle's contracts.
    car(60, 3, 60, 1000, 0);
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 3, RebadgeContractGrantedID = 1 WHERE Car_ID = 60");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(1, 3, -60, 1, 77, 1)");
    // The seller supplies the marque's engine 7 (request type 2, the first of the engines') to a
    // company's own copy 99; company 4 supplies its engine numbered 30 like the marque's car, which
    // stays with it; the seller supplies car 30 under a deal (project 0), which a buyer would now
    // supply to itself, so that contract goes in a sale to a buyer.
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(52, 1, -99, 2, 7, 1), (53, 4, -99, 2, 30, 1), (54, 1, 0, 1, 30, 1)");
    // The seller also supplies the marque's chassis 36 with request types 8 and 6 (the last and the
    // first of the chassis') and its gearbox 37 with type 7 (the first of the gearboxes'): all pass to
    // the new holder.
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(55, 1, -99, 8, 36, 1), (56, 1, -99, 7, 37, 1), (57, 1, -99, 6, 36, 1)");
    // The seller's own chassis numbered 7 like the marque's engine, supplied with request type 6 (the
    // first of the chassis'): no engine contract, so it stays with the seller.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, Status) VALUES (7, 1, 1, 'Frame S', 1)");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(58, 1, -99, 6, 7, 1)");
    // The seller's chassis 36 of the marque is bought in from company 3: once company 3 holds it, it
    // would buy from itself, so its supply ends; any other holder still buys it in.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, Status, RebadgeBuyFromCompID, "
        "RebadgeBuyPrice, RebadgeBuyInventory, RebadgeContractGrantedID, RebadgeBuyerPartID, RebadgeMovedThisMonth) "
        "VALUES (36, 1, 2, 'Frame M', 1, 3, 500, 3, 60, 20, 1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, Status) VALUES (37, 1, 2, 'Box M', 1)");
    // The seller's licensed copy of a chassis of the marque passes to the new holder without the licence.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, Status, RoyalityComp) VALUES "
        "(35, 1, 1, 'Licensed', 1, 2)");
    // A race car of the marque that company 4 runs, on a line of its own: it stops and its line goes too.
    car(34, 4, 60, 1000);
    sql("UPDATE CarInfo SET isRaceCar = 1, Creator_ID = 2, Engine_ID = 9 WHERE Car_ID = 34");
    line(42, 4, 15, 2, 34, 0);
    // The marque owes and has issued something before the sale; every mode clears it.
    sql("UPDATE CompanyList SET BankruptingAction = 1, LOC_MAX = 500, LOC_BALANCE = 200, STOCKS_ISSUED = 1000, "
        "STOCK_INSTITUTIONAL_SHARES = 100, STOCKS_AVALIABLE = 300, STOCKS_SELFOWNED = 50, STOCKS_PRICE = 7 WHERE ID = 2");
    const float worldFactor = gd->yearFactor1_048;
    for (const Case& c : cases) {
        // Each mode starts from the same world.
        sql("SAVEPOINT sale_mode");
        gd->newsItems.clear();
        gd->marqueSaleBuyerDrawn = true;
        gd->yearFactor1_048 = c.yearFactor > 0.0f ? c.yearFactor : worldFactor;
        gd->random().seed(c.seed);
        RandomGenerator twin;
        twin.seed(c.seed);
        ASSERT_TRUE(gd->sellOffMarque(2, 1, c.buyer, true, true, "Buyer")) << (log.empty() ? "" : log.back());
        // New capital: (3,000,000 + a draw of 0 to 2,000,000) x the 4.8 % year factor.
        const float drawn = static_cast<float>(twin.nextIntUpTo(2000000));
        const auto capital = c.capital >= 0 ? c.capital
                                            : static_cast<std::int64_t>((3000000.0f + drawn) * gd->yearFactor1_048);
        EXPECT_EQ(row(2, "ACTIVE || '|' || OWNER_ID"), c.marqueRow) << c.buyer;
        EXPECT_EQ(row(2, "BankruptingAction || '|' || LOC_MAX || '|' || LOC_BALANCE || '|' || STOCKS_ISSUED || '|' || "
                         "STOCK_INSTITUTIONAL_SHARES || '|' || STOCKS_AVALIABLE || '|' || STOCKS_SELFOWNED || '|' || "
                         "STOCKS_PRICE"),
                  "0|0|0|0|0|0|0|0")
            << "the marque leaves with no credit line and no shares in every mode";
        if (c.marqueFunds >= 0) EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 2"), c.marqueFunds);
        else EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 2"), capital) << "new capital";
        if (c.buyer != -1) { EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = " + std::to_string(c.buyer)),
                                     c.buyerFunds);
        }
        EXPECT_EQ(row(1, "FUNDS_ONHAND || '|' || INCOME_SOLDASS || '|' || DESIGN_ENGINE"), "100000|165000|38.0")
            << "the seller books the price as income and loses 5 % know-how";
        EXPECT_EQ(row(1, "DESIGN_CHASSIS || '|' || DESIGN_TRANSMISSION || '|' || DESIGN_BODY || '|' || DESIGN_LUX || '|' || "
                         "DESIGN_SAFETY"),
                  "57.0|47.5|47.5|47.5|47.5");
        EXPECT_EQ(value("SELECT Company_ID || '|' || RestoreMoral || '|' || APMorale FROM FactoryInfo WHERE Factory_ID = "
                        "10"),
                  std::string(c.holder) + "|75|100");
        EXPECT_EQ(value("SELECT Company_ID FROM BranchInfo WHERE Branch_ID = 20"), c.holder);
        EXPECT_EQ(value("SELECT Company_ID FROM CarInfo WHERE Car_ID = 30"), c.holder);
        EXPECT_EQ(value("SELECT Company_ID FROM FactoryInfo WHERE Factory_ID = 11"), "1") << "the seller's own factory stays";
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0") << "the marque's lines go, wherever they were";
        EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Car_ID = 32") + value("SELECT Status FROM EngineInfo"), "00")
            << "the race car and its single engine are retired";
        EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Car_ID = 34"), "0") << "whoever runs the marque's race car";
        EXPECT_EQ(value("SELECT group_concat(Active, '|') FROM (SELECT Active FROM ContractsGranted WHERE IndexID IN "
                        "(1, 50, 51) ORDER BY IndexID)"),
                  c.contracts);
        EXPECT_EQ(value("SELECT group_concat(IndexID || '>' || CompID) FROM (SELECT * FROM ContractsGranted WHERE "
                        "IndexID > 51 ORDER BY IndexID)"),
                  c.suppliers);
        EXPECT_EQ(value("SELECT Company_ID || ':' || RoyalityComp FROM ChassisInfo WHERE Chassis_ID = 35"),
                  std::string(c.holder) + ":-1");
        EXPECT_EQ(value("SELECT Company_ID || ':' || RebadgeBuyFromCompID || ':' || RebadgeBuyPrice || ':' || "
                        "RebadgeBuyInventory || ':' || RebadgeContractGrantedID || ':' || RebadgeBuyerPartID || ':' || "
                        "RebadgeMovedThisMonth FROM ChassisInfo WHERE Chassis_ID = 36"),
                  std::string(c.holder) + (c.buyer == 3 ? ":-1:-1:-1:-1:-1:0" : ":3:500:3:60:20:1"));
        EXPECT_EQ(value("SELECT group_concat(CompanyID || '@' || City) FROM Marketing"), "0@2,1@1");
        EXPECT_EQ(value("SELECT Marque FROM RacingBudget"), "Rival Works");
        EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership") + value("SELECT COUNT(*) FROM Loans"), "00");
        ASSERT_EQ(gd->newsItems.size(), 1u);
        // A business item of this month, with one of the office pictures.
        const NewsItem& news = gd->newsItems.front();
        EXPECT_EQ(std::vector<int>({news.type, news.turn, news.year}),
                  std::vector<int>({1, gd->getCurrentTurn(true), gd->getCurrentYear(true)}));
        if (c.picture) EXPECT_EQ(news.image, c.picture);
        else EXPECT_EQ(news.image.rfind("Office", 0), 0u) << news.image;
        EXPECT_FALSE(gd->marqueSaleBuyerDrawn);
        EXPECT_EQ(gd->markedExpenses, 0);
        sql("ROLLBACK TO sale_mode; RELEASE sale_mode");
    }
    gd->yearFactor1_048 = worldFactor;
    // An engine that two running race cars share is used by more than one: it stays in service while
    // both cars stop.
    sql("SAVEPOINT shared_engine");
    car(33, 1, 60, 1000);
    sql("UPDATE CarInfo SET isRaceCar = 1, Creator_ID = 2, Engine_ID = 7 WHERE Car_ID = 33");
    gd->marqueSaleBuyerDrawn = true;
    ASSERT_TRUE(gd->sellOffMarque(2, 1, -1, true, true, "Buyer"));
    EXPECT_EQ(value("SELECT group_concat(Status, '') FROM (SELECT Status FROM CarInfo WHERE Car_ID IN (32, 33) ORDER BY "
                    "Car_ID)") + "|" + value("SELECT Status FROM EngineInfo WHERE Engine_ID = 7"),
              "00|1");
    sql("ROLLBACK TO shared_engine; RELEASE shared_engine");
    // A sale to the player is the player's marked expense.
    ASSERT_TRUE(gd->sellOffMarque(2, 1, 0, false, false, "Player Motors"));
    EXPECT_EQ(gd->markedExpenses, 5000 + 10000 + 0);
    EXPECT_EQ(value("SELECT Company_ID || '/' || Creator_ID FROM FactoryInfo WHERE Factory_ID = 10"), "1/1")
        << "a factory left out becomes the seller's own";
}

TEST_F(MarqueSale, RefusalsAndAFailureHalfWayChangeNothing) {
    const std::string before = snapshot();
    EXPECT_FALSE(gd->sellOffMarque(2, 1, 42, true, true, "x")) << "unknown buyer";
    // The offered buyer merged into the player since the offer: it is one of the player's
    // marques now and pays nothing.
    sql("UPDATE CompanyList SET ACTIVE = 0, OWNER_ID = 0 WHERE ID = 3");
    const std::string merged = snapshot();
    EXPECT_FALSE(gd->sellOffMarque(2, 1, 3, true, true, "Rich")) << "a buyer that no longer runs";
    EXPECT_EQ(snapshot(), merged);
    sql("UPDATE CompanyList SET ACTIVE = 1, OWNER_ID = 3 WHERE ID = 3");
    EXPECT_EQ(snapshot(), before);
    // The bonds go last but one: without their table the sale rolls back whole.
    gd->marqueSaleBuyerDrawn = true;
    sql("DROP TABLE Bonds");
    EXPECT_FALSE(gd->sellOffMarque(2, 1, 0, true, true, "x"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(gd->markedExpenses, 0);
    EXPECT_TRUE(gd->newsItems.empty());
    EXPECT_TRUE(gd->marqueSaleBuyerDrawn);
}

TEST_F(MarqueSale, ThePlayerBuysARivalsMarque) {
    // The player already has a factory and a branch in city 3: the marque's there are sold and closed.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, Built_Cost) VALUES (12, 0, 0, 3, 1000)");
    branch(21, 0, 3);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, Built_Cost) VALUES (13, 1, 2, 2, 1000)");
    // In city 2, where the player has no branch, the marque's branch 22 passes to the player without its
    // offers, even of the rival's own vehicle 39; the rival's own branch 23 keeps its offer of it.
    branch(22, 1, 2);
    branch(23, 1, 2);
    sql("UPDATE BranchInfo SET Creator_ID = 2 WHERE Branch_ID = 22");
    // The marque's HQ: its monthly cost is worked again, 200,000 x 0.01 x (15 / 5) x (0.5 + 1) = 9,000.
    sql("UPDATE FactoryInfo SET FactoryName = 'HQ Facility', Value = 200000, MaxCarsInProduction = 15, SliderTech = 0.5, "
        "Monthly_Cost = 777, RestoreMoral = 74, APMorale = 40, EquipWearVAL = 0.5 WHERE Factory_ID = 13");
    // The player's factory in city 1, where the marque has none, stays as it is.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, Built_Cost) VALUES (14, 0, 0, 1, 1000)");
    // The marque's vehicles on parts the rival buys in (chassis 50, engine 51, gearbox 52) or that are bought
    // in themselves come over retired; one on a gearbox the rival makes itself (53) comes over running.
    const struct {
        int car;
        const char* parts;  // the columns set on the vehicle
        const char* status;
    } boughtIn[] = {{33, "Chassis_ID = 50", "0"},       {34, "Engine_ID = 51", "0"}, {35, "Gearbox_ID = 52", "0"},
                    {36, "RebadgeBuyerPartID = 9", "0"}, {37, "Gearbox_ID = 53", "1"}, {38, "Engine_ID = 54", "1"}};
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, Status, RebadgeBuyerPartID) VALUES "
        "(50, 1, 1, 'Bought', 1, 9)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, Status, RebadgeBuyerPartID) VALUES "
        "(51, 1, 1, 'Bought', 1, 9), (54, 1, 1, 'Own', 1, -1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, Status, RebadgeBuyerPartID) VALUES "
        "(52, 1, 1, 'Bought', 1, 9), (53, 1, 1, 'Own', 1, -1)");
    for (const auto& v : boughtIn) {
        car(v.car, 1, 60, 1000);
        sql("UPDATE CarInfo SET Creator_ID = 2, RebadgeBuyerPartID = -1 WHERE Car_ID = " + std::to_string(v.car));
        sql(std::string("UPDATE CarInfo SET ") + v.parts + " WHERE Car_ID = " + std::to_string(v.car));
    }
    // The rival's own vehicle 39 is built in the marque's factory 13, which loses every line, and in the
    // rival's own factory 11, which keeps it.
    car(39, 1, 60, 1000);
    line(43, 1, 13, 2, 39, 0);
    line(44, 1, 11, 1, 39, 0);
    offer(90, 1, 22, 2, 39, 5000);
    offer(91, 1, 23, 2, 39, 5000);
    // Company 4 supplies the race car 32 under contract 1 (the first id); the car stops, so the contract ends.
    sql("UPDATE CarInfo SET RebadgeContractGrantedID = 1 WHERE Car_ID = 32");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(1, 4, -32, 1, 77, 1)");
    // A bankruptcy action pending on the marque ends with the purchase.
    sql("UPDATE CompanyList SET BankruptingAction = 1 WHERE ID = 2");
    const std::string before = snapshot();
    EXPECT_FALSE(gd->purchaseMarqueFromAI(1, 2, 100001)) << "more than the player's funds";
    EXPECT_EQ(snapshot(), before);
    // Without the player's row its funds count 0: a price of 1 is more.
    sql("SAVEPOINT no_player; DELETE FROM CompanyList WHERE ID = 0");
    const std::string withoutPlayer = snapshot();
    EXPECT_FALSE(gd->purchaseMarqueFromAI(1, 2, 1)) << "no player's row";
    EXPECT_EQ(snapshot(), withoutPlayer);
    sql("ROLLBACK TO no_player; RELEASE no_player");
    // A purchase that fails at its last booking leaves both companies as they were.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON MiscExpenditures BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(gd->purchaseMarqueFromAI(1, 2, 100000));
    sql("DROP TRIGGER refuse");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(gd->unmarkedExpenses, 0);
    ASSERT_TRUE(gd->purchaseMarqueFromAI(1, 2, 100000)) << "funds exactly the price";
    EXPECT_EQ(row(2, "ACTIVE || '|' || OWNER_ID || '|' || BankruptingAction"), "0|0|0");
    EXPECT_EQ(row(1, "FUNDS_ONHAND"), "200000");
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || '@' || Company_ID) FROM (SELECT * FROM FactoryInfo ORDER BY "
                    "Factory_ID)"),
              "11@1,12@0,13@0,14@0") << "the marque's factory in the player's city is sold";
    EXPECT_EQ(value("SELECT group_concat(Branch_ID || '@' || Company_ID) FROM (SELECT * FROM BranchInfo ORDER BY "
                    "Branch_ID)"),
              "21@0,22@0,23@1");
    EXPECT_EQ(value("SELECT group_concat(Index_ID || '@' || Branch_ID) FROM CarDistro"), "91@23");
    EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM CarManufactor"), "44") << "the rival's own factory keeps its line";
    EXPECT_EQ(value("SELECT Active FROM ContractsGranted WHERE IndexID = 1"), "0");
    EXPECT_EQ(value("SELECT CAST(Monthly_Cost AS INTEGER) || ':' || RestoreMoral || ':' || APMorale || ':' || "
                    "EquipWearVAL FROM FactoryInfo WHERE Factory_ID = 13"),
              "9000:75:100:1.0");
    EXPECT_EQ(value("SELECT Company_ID || '|' || Status FROM CarInfo WHERE Car_ID = 30"), "0|1");
    EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Car_ID = 32"), "0") << "race cars arrive stopped";
    for (const auto& v : boughtIn)
        EXPECT_EQ(value("SELECT Company_ID || '|' || Status FROM CarInfo WHERE Car_ID = " + std::to_string(v.car)),
                  std::string("0|") + v.status)
            << v.parts;
    // Skills: 40 against 60 gives 50, 60 against 40 gives 57, 50 against 50 gives 47.
    EXPECT_EQ(row(0, "DESIGN_ENGINE || '|' || DESIGN_CHASSIS || '|' || DESIGN_BODY"), "50.0|57.0|47.0");
    EXPECT_EQ(row(1, "DESIGN_ENGINE"), "38.0");
    EXPECT_EQ(row(0, "DESIGN_TRANSMISSION || '|' || DESIGN_LUX || '|' || DESIGN_SAFETY"), "47.0|47.0|47.0");
    EXPECT_EQ(row(1, "DESIGN_CHASSIS || '|' || DESIGN_TRANSMISSION || '|' || DESIGN_BODY || '|' || DESIGN_LUX || '|' || "
                     "DESIGN_SAFETY"),
              "57.0|47.5|47.5|47.5|47.5")
        << "the rival loses 5 % of every design skill";
    EXPECT_EQ(value("SELECT Marque FROM RacingBudget"), "Rival Works");
    EXPECT_EQ(value("SELECT CostType || '|' || Cost FROM MiscExpenditures"), "BuyingMarque|100000");
    EXPECT_EQ(value("SELECT IndexID FROM MiscExpenditures"), "1") << "the save's first expense row";
    EXPECT_EQ(gd->unmarkedExpenses, 100000);
}

}  // namespace
