// Shipping ranges, districts and custom districts, with city lists from screens and saves.
#include "data/testing/DataFixture.h"
#include "data/world/CityLists.h"

namespace {

class Districts : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Districts", 1900, 0));
        gd->exec("DELETE FROM CarDistro");
        gd->exec("DELETE FROM BranchInfo WHERE Branch_ID IN (901, 902, 903)");
        gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, MaxDistance, InheritShipping, DistrictName, "
                 "DistrictCityList) VALUES (901, 0, 1, 5001, 1, 'North', '1,3'), (902, 0, 3, 5001, 0, '', ''), "
                 "(903, 0, 2, 5001, 1, 'South', '2')");
        // Two offers in branch 901: one follows the branch, one keeps its own range.
        gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, MaxDistance, LockDistance, "
                 "DistrictLock, DistrictName, DistrictCityList) VALUES "
                 "(1, 0, 1, 901, 7, 300, 0, 1, 'North', '1,3'), (2, 0, 1, 901, 8, 300, 1, 1, 'North', '1,3')");
    }
};

TEST_F(Districts, CityListsParseIntoIdsOrAreRefused) {
    struct Case {
        const char* text;
        bool accepted;
        const char* normal;
    } cases[] = {
        {"3,7", true, "3,7"},       {"3,,7", true, "3,7"},        {"", true, ""},
        {",", true, ""},            {" 3 , 12 ", true, "3,12"},   {"-1", false, ""},
        {"3,7a", false, ""},        {"3) OR (1=1", false, ""},    {"1'; DROP TABLE CarDistro; --", false, ""},
        {"99999999999", false, ""}, {"3 7", false, ""},
        // The largest 32-bit id is an id; one more is not.
        {"2147483647", true, "2147483647"}, {"2147483648", false, ""}, {"9,19,90", true, "9,19,90"},
    };
    for (const auto& c : cases) {
        auto ids = parseCityList(c.text);
        ASSERT_EQ(ids.has_value(), c.accepted) << c.text;
        if (ids) {
            EXPECT_EQ(joinCityList(*ids), c.normal) << c.text;
        }
    }
}

TEST_F(Districts, BranchRangeClearsTheDistrictsOfOffersThatFollowIt) {
    EXPECT_EQ(gd->getBranchShippingDistance(901), 5001);
    EXPECT_EQ(gd->getBranchShippingDistance(999), 0);
    EXPECT_TRUE(gd->setBranchShippingDistance(901, 1200));
    EXPECT_EQ(value("SELECT MaxDistance || ' ' || DistrictLock || ' [' || DistrictCityList || ']' FROM CarDistro "
                    "WHERE Index_ID = 1"),
              "1200 0 []");
    EXPECT_EQ(value("SELECT MaxDistance || ' ' || DistrictLock || ' [' || DistrictCityList || ']' FROM CarDistro "
                    "WHERE Index_ID = 2"),
              "300 1 [1,3]");
    EXPECT_EQ(value("SELECT DistrictCityList FROM BranchInfo WHERE Branch_ID = 901"), "1,3");

    // A district for the whole branch reaches both offers; a hostile list changes nothing.
    EXPECT_TRUE(gd->setBranchShippingDistricts(901, 1, "O'Brien Lands", "2,,3"));
    EXPECT_EQ(column("SELECT DistrictLock || ' ' || DistrictName || ' ' || DistrictCityList FROM CarDistro "
                     "ORDER BY Index_ID"),
              (std::vector<std::string>{"1 O'Brien Lands 2,3", "1 O'Brien Lands 2,3"}));
    EXPECT_FALSE(gd->setBranchShippingDistricts(901, 1, "x", "2) OR (1=1"));
    EXPECT_FALSE(gd->setDistrictShipping(7, 1, 1, "x", "1,2; DELETE FROM CarDistro"));
    EXPECT_EQ(value("SELECT DistrictCityList FROM CarDistro WHERE Index_ID = 1"), "2,3");
    EXPECT_TRUE(gd->setDistrictShipping(7, 1, 0, "", ""));
    EXPECT_EQ(value("SELECT DistrictLock || DistrictCityList FROM CarDistro WHERE Index_ID = 1"), "0");
    EXPECT_TRUE(logged("refused a city list"));
}

// A write that fails on the offers keeps the branch's or the district's own change.
TEST_F(Districts, TheBranchAndTheDistrictKeepTheirChangeWhenTheOffersCannotFollow) {
    ASSERT_TRUE(gd->saveCustomDistrict("Alpha", "2"));
    gd->exec("UPDATE CarDistro SET DistrictName = 'Alpha'");
    gd->exec("CREATE TRIGGER refuseOffers BEFORE UPDATE ON CarDistro BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(gd->setBranchShippingDistance(901, 1200));
    EXPECT_EQ(value("SELECT MaxDistance FROM BranchInfo WHERE Branch_ID = 901"), "1200");
    EXPECT_EQ(value("SELECT MaxDistance FROM CarDistro WHERE Index_ID = 1"), "300");
    EXPECT_FALSE(gd->editCustomDistrict("Alpha", "3,1"));
    EXPECT_EQ(value("SELECT Cities FROM CustomDistricts WHERE Name = 'Alpha'"), "3,1");
    EXPECT_EQ(value("SELECT DistrictCityList FROM CarDistro WHERE Index_ID = 1"), "1,3");
    EXPECT_TRUE(logged("Exception Occured setBranchShippingDistance."));
}

TEST_F(Districts, InheritedSettingsOfBranchesAndSelections) {
    std::string name = "unchanged";
    struct Case {
        std::vector<int> ids;
        bool inherit;
        const char* name;
    } cases[] = {
        {{}, true, "unchanged"}, {{999}, true, "unchanged"}, {{901}, true, "North"}, {{901, 902}, false, "unchanged"},
        // The name is the first inheriting branch's in the table, not in the selection.
        {{903, 901}, true, "North"}, {{903, 902}, false, "unchanged"}};
    for (const auto& c : cases) {
        name = "unchanged";
        EXPECT_EQ(gd->getBranchInheritShippingDistrict(c.ids, name), c.inherit) << c.ids.size();
        EXPECT_EQ(name, c.name) << c.ids.size();
    }
    EXPECT_TRUE(gd->getBranchInheritShipping(901));
    EXPECT_FALSE(gd->getBranchInheritShipping(902));

    EXPECT_TRUE(gd->setBranchInheritShipping(902, 1, "South", ""));  // no list: no district kept
    EXPECT_EQ(value("SELECT InheritShipping || '[' || DistrictName || DistrictCityList || ']' FROM BranchInfo "
                    "WHERE Branch_ID = 902"),
              "1[]");
    EXPECT_TRUE(gd->setBranchInheritShipping(902, 1, "South", "3,,1"));
    EXPECT_EQ(value("SELECT DistrictName || ' ' || DistrictCityList FROM BranchInfo WHERE Branch_ID = 902"), "South 3,1");
    EXPECT_FALSE(gd->setBranchInheritShipping(902, 1, "South", "3 OR 1"));
    EXPECT_TRUE(gd->setBranchInheritShipping(902, 0, "South", "3"));
    EXPECT_EQ(value("SELECT InheritShipping || '[' || DistrictName || DistrictCityList || ']' FROM BranchInfo "
                    "WHERE Branch_ID = 902"),
              "0[]");
}

TEST_F(Districts, CustomDistrictsAreNamedOnceAndKeepOnlyCityIds) {
    ASSERT_EQ(gd->getCustomDistrict().size(), 1u);  // only the placeholder
    std::string country = value("SELECT City_COUNTRY FROM CitiesInfo LIMIT 1");
    struct Case {
        std::string name, cities;
        bool saved;
    } cases[] = {
        {"Jack's Coast", "1,,3", true},
        {"Jack's Coast", "2", false},  // taken
        {country, "2", false},         // a country's name
        {services->getWord(110), "2", false},
        {"Isles", "2", false},  // one of the map's six regions, even one without cities
        {"Bad", "1) OR (1=1", false},
        {"Alpha", "2", true},
    };
    for (const auto& c : cases) EXPECT_EQ(gd->saveCustomDistrict(c.name, c.cities), c.saved) << c.name;
    auto all = gd->getCustomDistrict();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], (std::pair<std::string, std::string>{"Alpha", "2"}));
    EXPECT_EQ(all[2], (std::pair<std::string, std::string>{"Jack's Coast", "1,3"}));
    EXPECT_EQ(gd->getCustomDistrictCities("Jack's Coast"), (std::vector<std::string>{"1", "3"}));
    // A district the save cannot take is not reported as saved (the window stays open).
    gd->exec("CREATE TRIGGER NoDistrict BEFORE INSERT ON CustomDistricts BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(gd->saveCustomDistrict("Beta", "2"));
    gd->exec("DROP TRIGGER NoDistrict");

    // A save whose stored list is hostile: the district is left out and its cities refused.
    gd->exec("INSERT INTO CustomDistricts (IndexID, CompID, Name, Status, Cities) VALUES "
             "(50, 0, 'Planted', 1, '1) OR (1=1'), (51, 0, 'Gappy', 1, '3,,7')");
    EXPECT_TRUE(gd->getCustomDistrictCities("Planted").empty());
    EXPECT_EQ(gd->getCustomDistrictCities("Gappy"), (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(gd->getCustomDistrict().size(), 4u);

    // Editing follows into the player's offers that use the district.
    gd->exec("UPDATE CarDistro SET DistrictName = 'Alpha'");
    EXPECT_TRUE(gd->editCustomDistrict("Alpha", "3,,1"));
    EXPECT_EQ(column("SELECT DistrictCityList FROM CarDistro"), (std::vector<std::string>{"3,1", "3,1"}));
    EXPECT_FALSE(gd->editCustomDistrict("Alpha", "3, 1 UNION SELECT 1"));
    EXPECT_EQ(value("SELECT Cities FROM CustomDistricts WHERE Name = 'Alpha'"), "3,1");
    EXPECT_TRUE(gd->deleteCustomDistrict("Alpha"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM CustomDistricts WHERE Name = 'Alpha'"), "0");
}

// The data may be used by a tool with no framework attached: the placeholder then has no
// text, and the listing and saving still work.
TEST_F(Districts, CustomDistrictsWorkWithoutTheFramework) {
    gd->setServices(nullptr);
    EXPECT_TRUE(gd->saveCustomDistrict("Bare", "2"));
    auto all = gd->getCustomDistrict();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(all[1], (std::pair<std::string, std::string>{"Bare", "2"}));
    gd->setServices(services.get());
}

}  // namespace
