// The racing series file reader: each attribute to its column, localised texts, restrictions
// and the files it refuses.
#include <gtest/gtest.h>

#include "data/testing/CatalogueFixture.h"

namespace {

// Builds each input from one complete series element, so a test states only what differs from it:
// the id, the car type, or attributes added at the end.
class RacingSeriesFile : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // Ids 15 and 31 are the ones the tests refer to: a series with localDesc="1" gets
        // "Roadster" for car type 15 and "Diesel" for fuel restriction 31.
        services->words = {{15, "Roadster"}, {20, "Six cylinders"}, {31, "Diesel"}};
    }
    // One series with every attribute, with extra attributes or replacements appended.
    static std::string series(int id, const std::string& extra, const std::string& carType = "Race") {
        // Some values are stored differently from how they are written: the bar in "Cup|s" comes
        // back as an apostrophe, "2x" as 2, and the Image column takes the trophy's cup.png, not
        // pic.png.
        return "<series id=\"" + std::to_string(id) + "\" name=\"Cup|s\" type=\"Open\" supply=\"2x\" cartype=\"" +
               carType + "\" "
               "ccrestrict=\"3000\" funding=\"2.5\" popularity=\"0.75\" country=\"World\" start=\"3\" end=\"9\" "
               "birth=\"1906\" death=\"3000\" tracks=\"12\" teams=\"10\" image=\"pic.png\" trophy=\"cup.png\" "
               "manuInvolve=\"1\" " + extra + "/>";
    }
};

TEST_F(RacingSeriesFile, ReadsEachSeriesIntoItsRow) {
    // Series 2 shows that -1 stays -1 even with localDesc set, and series 4 that an unknown
    // element between series does not end the reading.
    content("RacingSeries.xml",
            "<RacingSeries>" + series(1, "") +
                series(2, "localDesc=\"1\" cylinderRestriction=\"-1\" fuelRestriction=\"31\"") +
                series(3, "cylinderLimit=\"V8\"") + "<other/>" + series(4, "") + "</RacingSeries>");
    ASSERT_TRUE(gd->parseRacingSeries());
    // In SQL, joining with NULL gives NULL, so a single column left unset would spoil its whole
    // row here.
    EXPECT_EQ(column("SELECT IndexID || '|' || Name || '|' || Supply || '|' || CarType || '|' || CCLimit || '|' || "
                     "Funding || '|' || Popularity || '|' || Image || '|' || CylinderRestrictions || '|' || "
                     "FuelRestrictions || '|' || InductionRestrictions FROM Racing ORDER BY IndexID"),
              (std::vector<std::string>{
                  "1|Cup's|2|Race|3000|2.5|0.75|cup.png|-1|-1|-1",
                  "2|Cup's|2|Race|3000|2.5|0.75|cup.png|-1|Diesel|-1",
                  "3|Cup's|2|Race|3000|2.5|0.75|cup.png|V8|-1|-1",  // the series editor's attribute name
                  "4|Cup's|2|Race|3000|2.5|0.75|cup.png|-1|-1|-1",
              }));
    EXPECT_TRUE(logged("Parsing Racing Series"));
}

TEST_F(RacingSeriesFile, LocalisedCarTypesAndBadFiles) {
    struct Case {
        const char* what;
        std::string file;
        bool ok;
        std::vector<std::string> rows;  // CarType of each row
        const char* logLine;
    };
    // The 11 characters cut are teams="10" and the space after it; a teams value of another length
    // in series() needs another count.
    std::string noTeams = series(2, "");
    noTeams.replace(noTeams.find("teams="), 11, "");
    const Case cases[] = {
        {"word id", "<RacingSeries>" + series(1, "localDesc=\"1\"", "15") + "</RacingSeries>", true,
         {"Roadster"}, ""},
        {"zero stays text", "<RacingSeries>" + series(1, "localDesc=\"1\"", "0") + "</RacingSeries>", true, {"0"},
         ""},
        {"no series", "<RacingSeries/>", true, {}, ""},
        {"a series lacking an attribute is skipped", "<RacingSeries>" + noTeams + series(3, "") + "</RacingSeries>", true,
         {"Race"}, "no \"teams\" attribute"},
        {"malformed", "<RacingSeries><series", false, {}, "gd parseRacingSeries exception ERROR"},
        {"another root", "<Series/>", false, {}, "gd parseRacingSeries exception ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows and log are emptied for each case, so a refused file must leave the table empty and
        // a log line cannot come from an earlier case.
        exec("DELETE FROM Racing");
        log.clear();
        content("RacingSeries.xml", c.file);
        EXPECT_EQ(gd->parseRacingSeries(), c.ok);
        EXPECT_EQ(column("SELECT CarType FROM Racing ORDER BY IndexID"), c.rows);
        // An empty logLine means the log goes unchecked, not that it must be empty.
        if (*c.logLine) { EXPECT_TRUE(logged(c.logLine)); }
    }
}

}  // namespace
