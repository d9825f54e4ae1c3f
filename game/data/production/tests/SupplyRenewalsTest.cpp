// Supply contracts that run dry: a rival buyer renews for a quarter more units, the player for half
// as many again at twice the penalty; a nearly empty, nearly delivered contract ends and retires the
// bought design; a rival's design whose seller has gone is retired.
#include "data/testing/MarketWorld.h"

namespace {

class SupplyRenewals : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Gone Motors', 0, 2, 1), "
            "(3, 'Third Works', 1, 3, 1)");
        gd->exec("DELETE FROM Memos");
    }
    // A chassis bought by the buyer from the seller through contract 50 of 1000 units, 100 a month,
    // penalty 400.
    void boughtChassis(int buyer, int seller, int stock, int delivered, int noRenewal = 0) {
        boughtDesign("ChassisInfo", "Chassis_ID", buyer, seller, stock, delivered, noRenewal);
    }
    // The same for design 5 of any kind.
    void boughtDesign(const std::string& table, const std::string& id, int buyer, int seller, int stock, int delivered,
                      int noRenewal = 0) {
        sql("DELETE FROM ContractsGranted; DELETE FROM " + table + " WHERE " + id + " = 5; DELETE FROM Memos");
        sql("INSERT INTO " + table + " (" + id + ", Company_ID, Name, Status, RebadgeBuyFromCompID, "
            "RebadgeContractGrantedID, RebadgeBuyInventory) VALUES (5, " + std::to_string(buyer) + ", 'Bought', 1, " +
            std::to_string(seller) + ", 50, " + std::to_string(stock) + ")");
        sql("INSERT INTO ContractsGranted (IndexID, CompID, UnitsNeeded, UnitsMovedTotal, UnitsNeededPerMonth, Penalty, "
            "FailureFlags, Active, CurrentFlags, NoRenewl) VALUES (50, " + std::to_string(seller) + ", 1000, " +
            std::to_string(delivered) + ", 100, 400, 0, 1, 2, " + std::to_string(noRenewal) + ")");
    }
    // The first seed whose first draw of 0 to 9 is the given one.
    static std::uint32_t seedDrawing(std::uint32_t draw) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(9) == draw) return seed;
        }
    }
    // Units, units a month, penalty, failure flags, active, current flags; the design's status; memos.
    std::string outcome() {
        return value("SELECT UnitsNeeded || ' ' || UnitsNeededPerMonth || ' ' || Penalty || ' ' || FailureFlags || ' ' "
                     "|| Active || ' ' || CurrentFlags FROM ContractsGranted") +
               " | " + value("SELECT Status FROM ChassisInfo WHERE Chassis_ID = 5") + " | " +
               value("SELECT COUNT(*) FROM Memos");
    }
};

constexpr const char* kUntouched = "1000 100 400 0 1 2 | 1 | 0";

// Stock and deliveries out of the contract's 1000 units; the draw is of 0 to 9, renewing above 3.
TEST_F(SupplyRenewals, ARivalBuyerRenewsEndsOrRetiresByStockDeliveriesAndTheDraw) {
    const struct {
        const char* what;
        int seller, stock, delivered;
        std::uint32_t draw;
        const char* after;
    } rows[] = {
        // 1000 x 1.25 units; 100 x 1.05 a month from a rival seller, 100 from the player, who hears of it.
        {"stock 0.149, delivered 0.9, draw 4: renewed", 3, 149, 900, 4, "1250 105 400 3 1 0 | 1 | 0"},
        {"sold by the player: renewed at the same pace, with a memo", 0, 149, 900, 4, "1250 100 400 3 1 0 | 1 | 1"},
        {"draw 3: not renewed, and 0.149 is no reason to end", 3, 149, 900, 3, kUntouched},
        {"stock 0.15: not renewed", 3, 150, 900, 9, kUntouched},
        {"delivered 0.651: renewed", 3, 149, 651, 4, "1250 105 400 3 1 0 | 1 | 0"},
        {"delivered 0.65: not a candidate", 3, 149, 650, 9, kUntouched},
        // Ends below 0.05 of stock once more than 0.8 is delivered: the design is retired.
        {"stock 0.049, delivered 0.801, draw 3: ended", 3, 49, 801, 3, "1000 100 400 0 0 2 | 0 | 0"},
        {"ended, sold by the player: a memo", 0, 49, 801, 3, "1000 100 400 0 0 2 | 0 | 1"},
        {"stock 0.05: kept", 3, 50, 900, 3, kUntouched},
        {"delivered 0.8: kept", 3, 49, 800, 3, kUntouched},
        // No stock, 0.7 delivered: a seller who has gone is not looked at when the draw renews.
        {"no stock, the seller gone: retired", 2, 0, 700, 3, "1000 100 400 0 0 2 | 0 | 0"},
        {"no stock, the seller gone, draw 4: renewed", 2, 0, 700, 4, "1250 105 400 3 1 0 | 1 | 0"},
        {"no stock, the seller active: kept", 3, 0, 700, 3, kUntouched},
        {"no stock, the seller gone, delivered 0.65: not a candidate", 2, 0, 650, 3, kUntouched},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        boughtChassis(1, row.seller, row.stock, row.delivered);
        gd->random().seed(seedDrawing(row.draw));
        gd->etAIrenewContract();
        EXPECT_EQ(outcome(), row.after);
    }
}

// The player renews above a draw of 2, for 1000 x 1.5 units at twice the penalty, and always hears of it;
// a contract the player opted out of stays as it is.
TEST_F(SupplyRenewals, ThePlayerRenewsForHalfAsManyAgainAtTwiceThePenaltyOrEnds) {
    const struct {
        const char* what;
        int stock, delivered, noRenewal;
        std::uint32_t draw;
        const char* after;
    } rows[] = {
        {"stock 0.149, delivered 0.9, draw 3: renewed", 149, 900, 0, 3, "1500 100 800 3 1 0 | 1 | 1"},
        {"draw 2: not renewed", 149, 900, 0, 2, kUntouched},
        {"stock 0.15: not renewed", 150, 900, 0, 9, kUntouched},
        {"delivered 0.65: not renewed", 149, 650, 0, 9, kUntouched},
        // No floor in the query: the share delivered is weighed on the item alone.
        {"delivered 0.7, draw 3: renewed", 149, 700, 0, 3, "1500 100 800 3 1 0 | 1 | 1"},
        {"stock 0.049, delivered 0.801, draw 2: ended", 49, 801, 0, 2, "1000 100 400 0 0 2 | 0 | 1"},
        {"stock 0.05: kept", 50, 900, 0, 2, kUntouched},
        {"delivered 0.8: kept", 49, 800, 0, 2, kUntouched},
        {"opted out: neither renewed nor ended", 49, 900, 1, 9, kUntouched},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        boughtChassis(0, 1, row.stock, row.delivered, row.noRenewal);
        gd->random().seed(seedDrawing(row.draw));
        gd->renewPlayerComponentContract();
        EXPECT_EQ(outcome(), row.after);
    }
}

// The memo names the buyer, the units, the kind and the design: a rival buyer renews for a quarter more
// than the contract less what came (cut to whole units) and is dated next month; the player renews for half
// the contract again (a real) and is dated this month. A renewal is priority 2 while production runs by
// itself, else 3; an ending is 2 for a rival buyer, 3 for the player. Every memo is the player's, and
// pops up but for a rival buyer's ending.
TEST_F(SupplyRenewals, EachRenewalOrEndingMemoNamesItsUnitsKindAndDesign) {
    services->words[660] = "chassis";
    services->words[2978] = "{0} renews";
    services->words[2979] = "{0}: {1} more {2} {3}";
    services->words[2980] = "{0} ends";
    services->words[2981] = "{0} ends the {1} {2}";
    services->words[2974] = "We renew";
    services->words[2975] = "{0} more {1} {2}";
    services->words[2976] = "We end";
    services->words[2977] = "The {0} {1} of {2}";
    const struct {
        const char* what;
        bool playerBuys;
        int units, stock, delivered, month;
        std::uint32_t draw;
        bool autoProduce;
        const char* memo;  // headline | body | month | year | priority | company
        bool popup;
    } rows[] = {
        {"rival: 1000 x 1.25 - 900", false, 1000, 149, 900, 6, 4, false,
         "Rival Works renews|Rival Works: 350 more chassis Bought|7|1950|3|0", true},
        {"rival: 1003 x 1.25 - 900 = 353.75, cut", false, 1003, 149, 900, 6, 4, true,
         "Rival Works renews|Rival Works: 353 more chassis Bought|7|1950|2|0", true},
        {"rival in December: dated January", false, 1000, 149, 651, 12, 4, false,
         "Rival Works renews|Rival Works: 599 more chassis Bought|1|1951|3|0", true},
        {"rival ends: priority 2 either way", false, 1000, 49, 801, 6, 3, false,
         "Rival Works ends|Rival Works ends the chassis Bought|7|1950|2|0", false},
        {"player: 1000 x 1.5 - 1000", true, 1000, 149, 900, 6, 3, false, "We renew|500 more chassis Bought|6|1950|3|0",
         true},
        {"player: 1003 x 1.5 - 1003", true, 1003, 149, 900, 6, 3, true, "We renew|501.5 more chassis Bought|6|1950|2|0",
         true},
        {"player ends: priority 3 either way", true, 1000, 49, 801, 6, 2, true,
         "We end|The chassis Bought of Rival Works|6|1950|3|0", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        boughtChassis(row.playerBuys ? 0 : 1, row.playerBuys ? 1 : 0, row.stock, row.delivered);
        sql("UPDATE ContractsGranted SET UnitsNeeded = " + std::to_string(row.units));
        gd->currentTurn = row.month;
        gd->autoProduce = row.autoProduce;
        gd->random().seed(seedDrawing(row.draw));
        gd->newMemoFlag = false;
        if (row.playerBuys)
            gd->renewPlayerComponentContract();
        else
            gd->etAIrenewContract();
        EXPECT_EQ(value("SELECT group_concat(Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || Priority "
                        "|| '|' || CompanyID, ' / ') FROM Memos"),
                  row.memo);
        EXPECT_EQ(gd->newMemoFlag, row.popup);
    }
}

// A bought vehicle retired when its contract ends, or when its seller has gone, loses its offers
// and its production lines; one kept keeps them, and a retired chassis of the same id leaves the
// vehicle's alone.
TEST_F(SupplyRenewals, ARetiredBoughtVehicleLosesItsOffersAndLines) {
    const struct {
        const char* what;
        const char* table;
        const char* id;
        int seller, stock, delivered;
        const char* left;  // design 5's status | vehicle 5's offers / lines
    } rows[] = {
        {"a vehicle, stock 0.049, delivered 0.801: ended", "CarInfo", "Car_ID", 3, 49, 801, "0 | 0/0"},
        {"a vehicle, no stock, the seller gone", "CarInfo", "Car_ID", 2, 0, 700, "0 | 0/0"},
        {"a vehicle, stock 0.05: kept", "CarInfo", "Car_ID", 3, 50, 900, "1 | 1/1"},
        {"a chassis, stock 0.049, delivered 0.801: ended", "ChassisInfo", "Chassis_ID", 3, 49, 801, "0 | 1/1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM CarDistro; DELETE FROM CarManufactor");
        boughtDesign(row.table, row.id, 1, row.seller, row.stock, row.delivered);
        sql("INSERT INTO CarDistro (Index_ID, Company_ID, Car_ID) VALUES (1, 1, 5)");
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Car_ID) VALUES (1, 1, 5)");
        gd->random().seed(seedDrawing(3));
        gd->etAIrenewContract();
        EXPECT_EQ(value(std::string("SELECT Status FROM ") + row.table + " WHERE " + row.id + " = 5") + " | " +
                      value("SELECT (SELECT COUNT(*) FROM CarDistro WHERE Car_ID = 5) || '/' || (SELECT COUNT(*) FROM "
                            "CarManufactor WHERE Car_ID = 5)"),
                  row.left);
        sql(std::string("DELETE FROM ") + row.table + " WHERE " + row.id + " = 5");
    }
}

// Each kind of bought design is named by its own word in the renewal memo.
TEST_F(SupplyRenewals, EachKindOfBoughtDesignIsNamedInItsMemo) {
    services->words[2978] = "{0} renews";
    services->words[2979] = "{0}: {1} more {2} {3}";
    const struct {
        const char* table;
        const char* id;
        int word;
        const char* kind;
    } kinds[] = {{"ChassisInfo", "Chassis_ID", 660, "chassis"},
                 {"EngineInfo", "Engine_ID", 661, "engine"},
                 {"GearboxInfo", "Gearbox_ID", 662, "gearbox"},
                 {"CarInfo", "Car_ID", 761, "vehicle"}};
    for (const auto& k : kinds) services->words[k.word] = k.kind;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.table);
        boughtDesign(k.table, k.id, 1, 0, 149, 900);  // Rival Works buys from the player
        gd->random().seed(seedDrawing(4));
        gd->etAIrenewContract();
        EXPECT_EQ(value("SELECT Body FROM Memos"), std::string("Rival Works: 350 more ") + k.kind + " Bought");
        sql(std::string("DELETE FROM ") + k.table + " WHERE " + k.id + " = 5");
    }
}

}  // namespace
