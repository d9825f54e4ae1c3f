// Design offers: majority links between companies, who offers what, the terms of one offer,
// and the contract window's design lists.
#include <array>

#include "data/testing/MarketWorld.h"

namespace {

class DesignOffers : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, STOCKS_ISSUED) VALUES "
            "(2, 'Third''s Co', 1, 2, 2, 1000), (3, 'Gone Co', 0, 3, 2, 1000), (4, 'Fresh Co', 1, 4, 2, 0)");
        sql("UPDATE CompanyList SET STOCKS_ISSUED = 1000 WHERE ID IN (0, 1)");
        services->words[114] = "${0}";
    }
    void holding(int holder, int held, int shares) {
        sql("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (" + std::to_string(holder) + ", " +
            std::to_string(held) + ", " + std::to_string(shares) + ")");
    }
    std::string linked(int company) {
        std::string ids;
        std::string out;
        for (int id : gd->getCompaniesWithThatWeOwnMajorityShareOf(company, ids)) out += std::to_string(id) + " ";
        return out + "[" + ids + "]";
    }
};

TEST_F(DesignOffers, MajorityLinksBothWays) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> holdings;  // holder, held, shares
        int company;
        const char* linked;
    } cases[] = {
        {"no links", {}, 0, "[-1]"},
        {"exactly half is not a majority", {{0, 1, 500}}, 0, "[-1]"},
        {"one share more is", {{0, 1, 501}}, 0, "1 [-1,1]"},
        {"an inactive company is never owned", {{0, 3, 1000}}, 0, "[-1]"},
        {"nothing issued: any holding is a majority", {{0, 4, 1}}, 0, "4 [-1,4]"},
        {"nothing issued: a holding of none is no holding", {{0, 4, 0}}, 0, "[-1]"},
        {"nothing issued: any holder is its owner", {{2, 4, 1}}, 4, "2 [-1,2]"},
        {"nothing issued: a holder of none is not", {{2, 4, 0}}, 4, "[-1]"},
        {"owned first, then owners, none twice", {{0, 1, 600}, {1, 0, 600}, {2, 0, 700}}, 0, "1 2 [-1,1,2]"},
        {"an inactive holder still counts", {{3, 1, 600}}, 1, "3 [-1,3]"},
        {"an inactive company has no holders", {{0, 3, 600}}, 3, "[-1]"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM StockOwnership");
        for (const auto& h : c.holdings) holding(h[0], h[1], h[2]);
        EXPECT_EQ(linked(c.company), c.linked) << c.name;
    }
}

TEST_F(DesignOffers, OffersAndTheirTerms) {
    // Rival chassis 7 on licence (royalty 150, fee 10,000) and for purchase (2,000 a unit);
    // company 2 offers only a bought-in chassis; a licence offer with royalty 0 and a fee.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, Unit_Sell_Price, ForSaleFee, RebadgeSellPrice, "
        "Unit_Manu_Cost, Design_Cost, RebadgeBuyFromCompID) VALUES (7, 1, 'Frame', 1, 150, 10000, 2000, 1200, 90000, -1), "
        "(8, 2, 'Bought', 1, 0, 0, 900, 1000, 0, 1), (9, 1, 'Fee only', 1, 0, 500, -1, 800, 100, -1), "
        "(13, 1, 'Royalty one', 1, 1, 0, 0, 10, 10, -1), (14, 1, 'Fee one', 1, 0, 1, 1, 10, 10, -1), "
        "(15, 0, 'Own offer', 1, 75, 0, 300, 10, 10, -1)");
    // The player is listed first, once, whatever it offers itself.
    struct Case {
        int kind;
        const char* companies;
    } offering[] = {{1, "0 1"}, {5, "0 1 2"}, {2, "0"}, {9, "0"}};
    for (const auto& c : offering) {
        std::string out;
        for (int id : gd->getCompanieswithoutsouringparts(c.kind)) out += (out.empty() ? "" : " ") + std::to_string(id);
        EXPECT_EQ(out, c.companies) << c.kind;
    }

    std::int64_t fee = -1;
    int royalty = -1;
    std::string name, seller;
    EXPECT_FALSE(gd->getcomponentcontractsellingdata(1, 7, -1, fee, royalty, name, seller));
    EXPECT_EQ(std::to_string(royalty) + "|" + std::to_string(fee) + "|" + name + "|" + seller, "150|10000|Frame|Rival Works");
    EXPECT_FALSE(gd->getcomponentcontractsellingdata(5, 7, 1, fee, royalty, name, seller));
    EXPECT_EQ(std::to_string(royalty) + "|" + std::to_string(fee), "-1|2000");
    // Asked of the player (owner 0), another company's chassis finds no terms.
    royalty = -5, name = "", seller = "";
    EXPECT_FALSE(gd->getcomponentcontractsellingdata(1, 7, 0, fee, royalty, name, seller));
    EXPECT_EQ(std::to_string(royalty) + "|" + std::to_string(fee) + "|" + name, "-5|0|");
    // The player already licenses chassis 7: its own copy's terms come back.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, RoyalityModel, RoyalityPayment, ForSaleFee) VALUES "
        "(10, 0, 'My Frame', 1, 7, 120, 0)");
    EXPECT_TRUE(gd->getcomponentcontractsellingdata(1, 7, -1, fee, royalty, name, seller));
    EXPECT_EQ(std::to_string(royalty) + "|" + std::to_string(fee) + "|" + name, "120|0|My Frame");

    struct Offer {
        int kind, design, owner;
        bool offered;
        const char* terms;  // price | fee | manufacturing cost | design cost
    } offers[] = {
        {1, 7, 1, true, "150|10000|1200|90000"},
        {5, 7, 1, true, "2000|0|1200|90000"},
        {1, 9, 1, true, "0|500|800|100"},  // a fee alone is an offer
        {5, 9, 1, false, "-1|0|800|100"},
        // A royalty, fee or unit price of 1 is an offer; 0 and 0 is none.
        {1, 13, 1, true, "1|0|10|10"},
        {1, 14, 1, true, "0|1|10|10"},
        {5, 14, 1, true, "1|0|10|10"},
        {5, 13, 1, false, "0|0|10|10"},
        {1, 7, 2, false, "0|0|0|0"},       // not that company's design: outputs untouched
        {0, 7, 1, false, "0|0|0|0"},
        // A vehicle, the last kind: licence terms, and as kind 8 its unit price.
        {4, 12, 1, true, "900|5000|400|30000"},
        {8, 12, 1, true, "700|0|400|30000"},
        {9, 12, 1, false, "0|0|0|0"},
    };
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Status, sellprice, ForSaleFee, RebadgeSellPrice, unitcost, "
        "designcost) VALUES (12, 1, 'Van', 1, 900, 5000, 700, 400, 30000)");
    // A vehicle's licence terms (kind 4) and its unit price (kind 8).
    EXPECT_FALSE(gd->getcomponentcontractsellingdata(4, 12, -1, fee, royalty, name, seller));
    EXPECT_EQ(std::to_string(royalty) + "|" + std::to_string(fee) + "|" + name, "900|5000|Van");
    EXPECT_FALSE(gd->getcomponentcontractsellingdata(8, 12, -1, fee, royalty, name, seller));
    EXPECT_EQ(std::to_string(royalty) + "|" + std::to_string(fee), "-1|700");
    for (const auto& o : offers) {
        int price = 0, manu = 0;
        std::int64_t f = 0, design = 0;
        EXPECT_EQ(gd->iscomponentforsell(o.kind, o.design, o.owner, price, f, manu, design), o.offered) << o.kind;
        EXPECT_EQ(std::to_string(price) + "|" + std::to_string(f) + "|" + std::to_string(manu) + "|" + std::to_string(design),
                  o.terms)
            << o.kind << "/" << o.design;
    }
}

TEST_F(DesignOffers, TheContractWindowListsDesignsByOfferType) {
    sql("DELETE FROM EngineInfo");
    // Rival engines: 1 on licence and for purchase, 2 bought in, 3 a shared copy, 4 shared
    // by the player already; the player's own: 5 finished, 6 unfinished, 7 licensed, 8 shared.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, sellcost, unitcost, ForSaleFee, RebadgeSellPrice, "
        "RebadgeBuyFromCompID, ShareSource, RoyalityModel, finDate, hp) VALUES "
        "(1, 1, 'Six', 1, 120, 880, 15000, 3000, -1, -1, -1, 0, 90), (2, 1, 'Bought', 1, 50, 100, 0, 500, 2, -1, -1, 0, 80), "
        "(3, 1, 'Shared', 1, 0, 100, 0, -1, -1, 9, -1, 0, 70), (4, 1, 'Four', 1, 0, 300, 0, -1, -1, -1, -1, 0, 60), "
        "(5, 0, 'Mine', 1, 0, 200, 0, -1, -1, -1, -1, 0, 50), (6, 0, 'Unfinished', 1, 0, 200, 0, -1, -1, -1, -1, 3, 40), "
        "(7, 0, 'Licensed', 1, 0, 200, 0, -1, -1, -1, 1, 0, 30), (8, 0, 'My Four', 1, 0, 300, 0, -1, -1, 4, -1, 0, 20), "
        "(9, 1, 'Priced at 0', 1, 0, 100, 0, 0, -1, 5, -1, 0, 95)");  // a shared copy that offers nothing
    auto list = [&](int kind, int selector, int offer, const std::string& extra = "",
                    std::vector<DesignListCondition> where = {}) {
        std::string out;
        for (const auto& e : gd->getallcarcomponentsforcompany(kind, selector, where, "hp", true, extra, offer))
            out += std::to_string(e.id) + ":" + e.text + ";";
        return out;
    };
    auto pad = [](std::string s, std::size_t n) { return s + std::string(n - s.size(), ' '); };
    EXPECT_EQ(list(2, -1, 1), "1:" + pad("Six", 36) + pad("$120", 12) + pad("$1000", 12) + pad("$15,000", 14) + ";");
    EXPECT_EQ(list(6, 1, 2), "1:" + pad("Six", 36) + pad("$3000", 15) + ";");
    EXPECT_EQ(list(2, 0, 3), "5:" + pad("Mine", 36) + ";8:" + pad("My Four", 36) + ";");
    EXPECT_EQ(list(2, 0, 3, "hp"), "5:" + pad("Mine", 36) + pad("50", 17) + ";8:" + pad("My Four", 36) + pad("20", 17) + ";");
    // Sharing over all companies needs a majority link; a design the player shares already,
    // or a shared copy, is left out.
    EXPECT_EQ(list(2, -1, 3), "");
    holding(0, 1, 600);
    EXPECT_EQ(list(2, -1, 3), "1:" + pad("Six", 36) + ";");
    // Condition values are bound.
    EXPECT_EQ(list(2, 1, 1, "", {{"hp", ">", 85.0}}), "1:" + pad("Six", 36) + pad("$120", 12) + pad("$1000", 12) +
                                                        pad("$15,000", 14) + ";");
    EXPECT_EQ(list(2, 1, 1, "", {{"hp", ">", 95.0}}), "");
    // A drop-down's choice is bound as text: the name that matches lists its design, a name
    // that reads as SQL matches nothing.
    EXPECT_EQ(list(2, 1, 1, "", {{"Name", "=", std::string("Six")}}), "1:" + pad("Six", 36) + pad("$120", 12) +
                                                                          pad("$1000", 12) + pad("$15,000", 14) + ";");
    EXPECT_EQ(list(2, 1, 1, "", {{"Name", "=", std::string("x' OR '1' = '1")}}), "");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo"), "9");
    EXPECT_EQ(list(9, 1, 1), "");
    EXPECT_EQ(list(2, 1, 4), "");
    // Kinds 5 to 8 name the tables of 1 to 4: kind 5 lists the chassis for purchase as kind 1 does.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, Unit_Sell_Price, Unit_Manu_Cost, ForSaleFee, "
        "RebadgeSellPrice, RebadgeBuyFromCompID, ShareSource, RoyalityModel, Finished_Turns) VALUES (21, 1, 'Frame', 1, "
        "0, 0, 0, 700, -1, -1, -1, 0)");
    for (int kind : {1, 5}) {
        std::string ids;
        for (const auto& e : gd->getallcarcomponentsforcompany(kind, 1, {}, "", false, "", 2)) ids += std::to_string(e.id) + ";";
        EXPECT_EQ(ids, "21;") << "kind " << kind;
    }
}

// A vehicle with a chassis, engine or gearbox bought in from a rival (company 1) is left out; one
// bought from the player's own company (0) is not.
TEST_F(DesignOffers, VehicleListsLeaveOutVehiclesWithBoughtInParts) {
    car(10, 0, 60, 100);
    int next = 11;
    for (const auto& [table, id] : {std::pair{"ChassisInfo", "Chassis_ID"}, std::pair{"EngineInfo", "Engine_ID"},
                                    std::pair{"GearboxInfo", "Gearbox_ID"}}) {
        sql(std::string("INSERT INTO ") + table + " (" + id + ", Company_ID, Name, Status, RebadgeBuyFromCompID) VALUES "
            "(2, 0, 'In', 1, 1), (3, 0, 'From us', 1, 0)");
        for (int part : {2, 3}) {
            car(next, 0, 60, 100);
            sql(std::string("UPDATE CarInfo SET ") + id + " = " + std::to_string(part) + " WHERE Car_ID = " +
                std::to_string(next++));
        }
    }
    std::string ids;
    for (const auto& e : gd->getallcarcomponentsforcompany(4, 0, {}, "", false, "", 3)) ids += std::to_string(e.id) + " ";
    EXPECT_EQ(ids, "10 12 14 16 ");
}

}  // namespace
