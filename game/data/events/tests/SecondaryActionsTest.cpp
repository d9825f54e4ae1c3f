// Follow-up action memos of the workforce rules: union demands (memo, duplicate check,
// automatic grant), strikes (memo texts with their wages, automatic grant) and the major
// strike notice, each stored with every text as composed.
#include "data/testing/MarketWorld.h"

namespace {

class SecondaryActions : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM ActionChoices");
        sql("DELETE FROM BenefitsAgreement");
        gd->autoBenefits = false;
        for (int id : {154, 2284, 99})
            services->words[id] = id == 154 ? "Production workers" : id == 2284 ? "Line workers" : "Factory workers";
        services->words[8029] = "Meet it";
        services->words[8030] = "Grant {0}% and {1}% to our {2}";
        services->words[8035] = "In force {0}% and {1}%";
        services->words[14678] = "{0} in {1} want {2}, paid {3}, local {4}";
        services->words[14681] = "Pay {0} in {1} {2}";
        services->words[14687] = "Major strike of {0}";
    }
    void request(int kind, int unit = 0) {
        ActionResultRecord record;
        record.numbers[2] = unit;
        gd->generateSecondaryAction(kind, record);
    }
    std::string memos() { return value("SELECT COUNT(*) FROM ActionChoices"); }
};

TEST_F(SecondaryActions, AUnionDemandIsAskedOnceWhileUnreadAndGrantedAtOnceWhenAutomatic) {
    line(1, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Current_Employees = 10, Moral = 40");
    sql("INSERT INTO BenefitsAgreement (CompanyID, factoryDC, factoryDB, factoryStatus) VALUES (0, 0.05, 0.0375, 1)");
    sql("UPDATE CompanyList SET FactoryBenefitsPercent = 0.02, FactoryPENSIONAmount = 0.01 WHERE ID = 0");
    request(5);
    EXPECT_EQ(value("SELECT IndexID || '|' || CompID || '|' || Type || '|' || ChoiceOne || '|' || ChoiceOneDesc || '|' "
                    "|| ChoiceTwo || '|' || ChoiceFour || '|' || ChoiceFourHead || '|' || ActionDesc || '|' || New || "
                    "'|' || TurnTicker || '|' || UnitID FROM ActionChoices"),
              "1|0|1004|1030|Grant 5.00% and 3.75% to our Production workers|1031|-1||In force 2.00% and 1.00%|1|1|");
    request(5);
    EXPECT_EQ(memos(), "1") << "the first is still unread";
    sql("UPDATE ActionChoices SET New = 0");
    request(5);
    EXPECT_EQ(memos(), "2");

    sql("UPDATE ActionChoices SET New = 0");
    gd->autoBenefits = true;
    request(5);
    EXPECT_EQ(memos(), "2") << "granted, not asked";
    EXPECT_EQ(value("SELECT FactoryBenefitsPercent || '/' || FactoryPENSIONAmount FROM CompanyList WHERE ID = 0"),
              "0.05/0.0375");
    EXPECT_EQ(value("SELECT factoryStatus FROM BenefitsAgreement"), "0");
    EXPECT_EQ(value("SELECT Moral FROM CarManufactor"), "100");

    // No engineers anywhere: no engineering demand; unknown kinds do nothing.
    gd->autoBenefits = false;
    for (int kind : {7, 0, 13, -1}) request(kind);
    EXPECT_EQ(memos(), "2");
}

TEST_F(SecondaryActions, AFactoryStrikeShowsItsWagesAndIsSettledForEveryLineOfTheCity) {
    line(1, 0, 1, 1, 1, 0);
    line(2, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Wages = 90 WHERE Index_ID = 1");
    sql("UPDATE CarManufactor SET Wages = 80 WHERE Index_ID = 2");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 5, 5)");
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (4, 8, 0, 0, 1, 150, 1)");
    request(10, 4);
    // City 1 is N'Djamena with City_WAGE 20; the local wage is 20 x the factory era rate, truncated.
    const auto local = static_cast<long long>(20.0f * gd->getEconomicRateByType(2));
    EXPECT_EQ(value("SELECT Type || '|' || DataOne || '|' || ChoiceOne || '|' || ChoiceOneDesc || '|' || ChoiceTwo || "
                    "'|' || ChoiceThree || '|' || ActionDesc FROM ActionChoices"),
              "1009|4|1045|Pay Line workers in N'Djamena 150|7777|1046|Line workers in N'Djamena want 150, paid 80, "
              "local " + std::to_string(local));
    request(10, 99);
    EXPECT_EQ(memos(), "1") << "no such strike";

    gd->autoBenefits = true;
    request(10, 4);
    EXPECT_EQ(memos(), "1");
    EXPECT_EQ(column("SELECT Wages || '/' || Moral FROM CarManufactor ORDER BY Index_ID"),
              (std::vector<std::string>{"150/100", "150/100"}));
    EXPECT_EQ(value("SELECT RestoreMoral || '/' || APMorale FROM FactoryInfo"), "100/100");
    EXPECT_EQ(value("SELECT Strike FROM Strike"), "0");
}

TEST_F(SecondaryActions, AMajorStrikeNoticeNamesTheDivisionOrNothing) {
    request(12, 8);
    request(12, 0);
    EXPECT_EQ(column("SELECT Type || '|' || ChoiceOne || '|' || ChoiceTwo || '|' || ActionDesc FROM ActionChoices "
                     "ORDER BY IndexID"),
              (std::vector<std::string>{"0|987987|-1|Major strike of Factory workers", "0|987987|-1|Major strike of "}));
}

}  // namespace
