// The magazine's review pages: written once per vehicle on sale from the review texts that
// fit its scores against its type, kept in the save, restored when the file goes missing.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Units.h"
#include "data/reports/ReviewPages.h"
#include "data/testing/CatalogueFixture.h"

namespace fs = std::filesystem;

namespace {

class ReviewPages : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        const std::string sites = folder + "user/Sites/";
        fs::create_directories(sites + "Save");
        fs::copy_file(std::string(VT_SITES_TEMPLATES) + "/MagazineReviews.html", sites + "MagazineReviews.html");
        gd->reportFolder = sites + "Save/";
        // Every unit shows its value and "u"; the sprint pair shows the 0-60 time.
        for (int id : unitWordIds()) services->words[id] = "{0}u";
        services->words[12533] = "{0:.1f}s";
        // Shown in the units they are stored in.
        services->units.speed = "km/h";
        services->units.smallVolume = "cc";
        services->units.weight = "kg";
        services->units.bigVolume = "L";
        services->words[1813] = "n/a";
        services->words[1876] = "Month {0} of {1}";
        services->words[5999] = "the field";
        // One text per review type and score band; the bands pin the scores down.
        const struct {
            const char* type;
            int min, max;
            const char* text;
        } texts[] = {
            {"Introductions", -9999, 49, "IntroLow"},
            {"Introductions", 50, 50, "Intro {0}|{1}|{2}|{3}|{4}"},  // every introduction scores 50
            {"Introductions", 51, 999999, "IntroHigh"},
            {"Power", -9999, 999999, "Power {0}/{1}"},
            {"Driveability", -9999, 999999, "Drive {2}"},
            {"Performance", -9999, 999999, "Perf {2}; {3}; {4}; {5}; {6} [{7}] [{8}]"},
            {"Luxury", -9999, 34, "LuxLow"},
            {"Luxury", 35, 35, "Lux35 {1}"},
            {"Luxury", 36, 999999, "LuxHigh"},
            {"Safety", -9999, 999999, "Safe"},
            {"Fuel", -9999, 49, "FuelLow"},
            {"Fuel", 50, 50, "Fuel50 {2}"},
            {"Fuel", 51, 99, "FuelHigh"},
            {"Fuel", 100, 100, "Fuel100"},
            {"Fuel", 101, 999999, "FuelHigh"},
            {"Cargo", -9999, 999999, "Cargo {2}"},
            {"Quality", -9999, 999999, "Qual {0} <i>{9}</i>"},  // asks for a value it is not given
            {"Dependability", -9999, 99, "DepLow"},
            {"Dependability", 100, 100, "Dep100"},
            {"Dependability", 101, 999999, "DepHigh"},
            {"Overall", -9999, 32, "OverallLow"},
            {"Overall", 33, 33, "Overall33 {2}"},
            {"Overall", 34, 999999, "OverallHigh"},
        };
        int index = 0;
        auto& st = gd->statement();
        for (const auto& t : texts) {
            st.Prepare("INSERT INTO Reviews (IndexID, Type, Min, Max, Review, VehicleType) VALUES (?, ?, ?, ?, ?, '-1')");
            st.BindInt(1, index++);
            st.BindString(2, t.type);
            st.BindInt(3, t.min);
            st.BindInt(4, t.max);
            st.BindString(5, t.text);
            st.ExecuteAndFree();
        }
        exec("INSERT INTO EngineInfo (Engine_ID, Layout, Cylinders, size_cc, UsesDisplacement) VALUES "
             "(1, 'V', '8', 2000, 1), (2, 'Turbine', 'X', 0, 0)");
        // Three coupes (the player's and two rivals'), the player's only truck, and player
        // vehicles that are not reviewed: retired, unfinished.
        exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, CarType, Status, Completion_Time, YearBuilt, "
             "Engine_ID, Rating_Luxury, Spec_Fuel, CarTypeRating, Rating_Dependability, Spec_Torque, Spec_Towing, "
             "Spec_HP, Spec_RPM, Spec_TopSpeed, Spec_AccellerationSix, Spec_AccellerationHund, Spec_Cargo) VALUES "
             "(1, 0, '<script>x</script>', 'O''Brien', 'Coupe', 1, 0, 1950, 1, 40, 25, 50, 70, 150, 900, 120, 4000, "
             "160, 8.5, 9.25, 300), "
             "(2, 1, 'Dud & Co', 'Rival', 'Coupe', 1, 0, 1949, 1, 20, 10, 30, 70, 150, 900, 120, 4000, 160, 9, 9, 300), "
             "(3, 2, '<b>Zephyr</b>', 'Rival', 'Coupe', 1, 0, 1949, 1, 80, 40, 90, 70, 150, 900, 120, 4000, 160, 9, 9, "
             "300), "
             "(4, 0, 'Hauler', 'Acme', 'Truck', 1, 0, 1950, 2, 50, 12, 40, 60, 300, 2000, 90, 2000, 90, 0, 0, 900), "
             "(5, 0, 'Old', 'Acme', 'Truck', 0, 0, 1930, 2, 50, 12, 40, 60, 300, 2000, 90, 2000, 90, 0, 0, 900), "
             "(6, 0, 'Soon', 'Acme', 'Truck', 1, 4, 1951, 2, 50, 12, 40, 60, 300, 2000, 90, 2000, 90, 0, 0, 900)");
        exec("UPDATE CarInfo SET Review = 'stored page' WHERE Car_ID = 5");
    }
    std::string file(int car) {
        std::ifstream in(gd->reportFolder + std::to_string(car) + "-Review.html");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> labels(const std::list<ReviewEntry>& entries) {
        std::vector<std::string> out;
        for (const ReviewEntry& e : entries) out.push_back(e.label + " -> " + e.page);
        return out;
    }
};

}  // namespace

TEST_F(ReviewPages, EachVehicleOnSaleIsReviewedAgainstItsType) {
    std::list<ReviewEntry> entries;
    gd->generateHTMLReviews(entries);
    EXPECT_EQ(labels(entries), (std::vector<std::string>{"1950 O'Brien <script>x</script> -> 1-Review.html",
                                                         "1950 Acme Hauler -> 4-Review.html"}));
    const std::string coupe = file(1);
    EXPECT_EQ(value("SELECT Review FROM CarInfo WHERE Car_ID = 1"), coupe);
    // Names are escaped; the leading and the worst competitor are the type's best and worst.
    EXPECT_NE(coupe.find("Intro O'Brien|&lt;script&gt;x&lt;/script&gt;|Coupe|&lt;b&gt;Zephyr&lt;/b&gt;|Dud &amp; Co"),
              std::string::npos);
    EXPECT_EQ(coupe.find("<script>"), std::string::npos);
    // Luxury 40 among 20..80 (average 46): the top is pulled back to 80 - (50 - 46) = 76,
    // so (40 - 20) / (76 - 20) x 100 = 35.7, cut to 35.
    EXPECT_NE(coupe.find("Lux35 &lt;script&gt;"), std::string::npos);
    // Fuel 25 among 10..40 (average 25, midpoint 25: no pull-back): 15 / 30 x 100 = 50.
    EXPECT_NE(coupe.find("Fuel50 25u"), std::string::npos);
    EXPECT_NE(coupe.find("Cargo 300u"), std::string::npos);  // the cargo space in litres
    // Type rating 50 between the lowest 30 and highest 90: 20 / 60 x 100 = 33.3, cut to 33.
    EXPECT_NE(coupe.find("Overall33 Coupe"), std::string::npos);
    // Performance carries power (hp @ 0.8 x rpm), top speed, the 0-60 time, the engine and
    // the power and driveability paragraphs.
    EXPECT_NE(coupe.find("Perf 120u @ 3200RPMs; 160u; 8.5s; 2000u V8; Coupe [Power 150u/900u] [Drive Coupe]"),
              std::string::npos)
        << coupe;
    // A text that does not fill stays as written, escaped.
    EXPECT_NE(coupe.find("Qual {0} &lt;i&gt;{9}&lt;/i&gt;"), std::string::npos);
    EXPECT_NE(coupe.find("Month 5 of 1950"), std::string::npos);

    // The only truck: no competitors, every score 100, no sprint time, and an
    // engine without displacement shown by layout and cylinders alone.
    const std::string truck = file(4);
    EXPECT_NE(truck.find("Intro Acme|Hauler|Truck|the field|the field"), std::string::npos);
    EXPECT_NE(truck.find("Dep100"), std::string::npos);
    EXPECT_NE(truck.find("Fuel100"), std::string::npos);
    EXPECT_NE(truck.find("; n/a; TurbineX;"), std::string::npos);
    EXPECT_EQ(value("SELECT Review FROM CarInfo WHERE Car_ID = 5"), "stored page");
    EXPECT_EQ(value("SELECT Review FROM CarInfo WHERE Car_ID = 6"), "");
    EXPECT_FALSE(fs::exists(gd->reportFolder + "5-Review.html"));
}

TEST_F(ReviewPages, AReviewIsWrittenOnceAndRestoredFromTheSave) {
    std::list<ReviewEntry> entries;
    gd->generateHTMLReviews(entries);
    const std::string page = file(1);
    ASSERT_FALSE(page.empty());
    // The type changes and the file goes missing: the stored page comes back unchanged.
    exec("UPDATE CarInfo SET Rating_Luxury = 99, Name = 'Renamed' WHERE Car_ID = 3");
    fs::remove(gd->reportFolder + "1-Review.html");
    entries.clear();
    gd->generateHTMLReviews(entries);
    EXPECT_EQ(file(1), page);
    EXPECT_EQ(entries.size(), 2u);
    // Without its template no page is stored, so the vehicle is reviewed once it is back; meanwhile
    // its missing file is written from the save like any other, empty.
    exec("UPDATE CarInfo SET Completion_Time = 0 WHERE Car_ID = 6");
    gd->reportTemplates_["MagazineReviews.html"] = "";
    entries.clear();
    gd->generateHTMLReviews(entries);
    EXPECT_EQ(value("SELECT Review FROM CarInfo WHERE Car_ID = 6"), "");
    EXPECT_EQ(entries.size(), 3u);
    ASSERT_TRUE(fs::exists(gd->reportFolder + "6-Review.html"));
    EXPECT_EQ(file(6), "");
    EXPECT_TRUE(logged("Review of vehicle 6 not written"));
    gd->reportTemplatesRead_ = false;
    gd->generateHTMLReviews(entries);
    EXPECT_NE(value("SELECT Review FROM CarInfo WHERE Car_ID = 6"), "");
    EXPECT_TRUE(fs::exists(gd->reportFolder + "6-Review.html"));
}

// A vehicle whose record cannot be read (its gearbox table is gone) is left unreviewed rather
// than reviewed as a blank record kept for good; its missing file is written from the save.
TEST_F(ReviewPages, AVehicleThatCannotBeReadIsLeftUnreviewed) {
    exec("DROP TABLE GearboxInfo");
    std::list<ReviewEntry> entries;
    gd->generateHTMLReviews(entries);
    EXPECT_TRUE(logged("reteiveEntireCarData.."));
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Car_ID IN (1, 4) AND Review = ''"), "2");
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(file(1), "");
}

// The review is written in the units the player has chosen when it is written.
TEST_F(ReviewPages, AReviewIsWrittenInThePlayersUnits) {
    services->words[12502] = "{0} km/h";
    services->words[12516] = "{0} mph";
    services->units.speed = "mph";
    std::list<ReviewEntry> entries;
    gd->generateHTMLReviews(entries);
    // 160 km/h is 99.4 mph, shown whole.
    EXPECT_NE(file(1).find("; 99 mph;"), std::string::npos) << file(1);
    EXPECT_EQ(file(1).find("km/h"), std::string::npos);
}
