// The rivals' slider cache: what the generator takes from the player's best sellers, the
// file it writes and reads back, and how a slider set is picked.
#include "data/testing/MarketWorld.h"

#include <algorithm>
#include <array>

#include "core/RandomGenerator.h"
#include "os/Portability.h"

namespace {

// Most tests put vehicles in the database, run the generator and then look at aiDesignSliderCache
// or at the XML file under root. The map's key is the build year followed by the vehicle type, as
// in "1949Sedan". Generating adds to the lists already in the map and writes the map out, while
// reading replaces the map with what the file holds, so the order of the two calls decides what a
// test sees.
class SliderCache : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->cache = root;
        gd->currentYear = 1960;  // ten years after the 1950 start
        sql("UPDATE CarInfo SET sold_last_year = 0");
        // The numbers are exact in binary and fit in the file's six decimals, so they can be
        // compared after a round trip through text.
        sql("UPDATE ChassisInfo SET FD_Length = 4.25, Frame_Type = 'Ladder', Rr_Suspension = 'Leaf'");
        sql("UPDATE EngineInfo SET slider_displace = 0.125, Cylinders = 'V8', Valve = 'OHV'");
        sql("UPDATE GearboxInfo SET de_comfort = 0.75, Gears = 4, Transaxle = 1");
    }
    // A vehicle of a company with its sales of last year and its build year.
    void sold(int carId, int company, int units, int yearBuilt = 1949) {
        car(carId, company, 50, 100);
        // Scroll_TestReli serves as a name tag: the cache copies this slider and the file carries
        // it, so sources() can still tell which vehicle an entry came from after a read.
        sql("UPDATE CarInfo SET sold_last_year = " + std::to_string(units) + ", YearBuilt = " +
            std::to_string(yearBuilt) + ", Scroll_TestReli = " + std::to_string(carId) +
            " WHERE Car_ID = " + std::to_string(carId));
    }
    const std::vector<AICarDesignSliders>& entries(const std::string& key) {
        // A missing key is looked up with find and answered with this shared empty list, because
        // operator[] would add the key and spoil the checks for an empty cache.
        static const std::vector<AICarDesignSliders> none;
        auto found = gd->aiDesignSliderCache.find(key);
        return found == gd->aiDesignSliderCache.end() ? none : found->second;
    }
    // The source vehicles of a key's entries, oldest first.
    std::string sources(const std::string& key) {
        std::string out;
        for (const auto& e : entries(key)) out += std::to_string(static_cast<int>(e.Scroll_TestReli)) + " ";
        return out;
    }
    std::string file() { return readFile(root + "aiVehicleSliders.xml"); }
    // The file's "Vehicle" elements in text order, since the order between keys means nothing.
    static std::vector<std::string> vehicles(const std::string& text) {
        std::vector<std::string> out;
        const std::string end = "</Vehicle>\n\n";
        for (std::size_t at = text.find("<Vehicle "); at != std::string::npos; at = text.find("<Vehicle ", at + 1))
            out.push_back(text.substr(at, text.find(end, at) + end.size() - at));
        std::sort(out.begin(), out.end());
        return out;
    }
    bool fileExists() { return os::fileExists(root + "aiVehicleSliders.xml"); }
};

TEST_F(SliderCache, GeneratedFileReadsBackAsTheSameRecords) {
    sold(1, 0, 40);
    sold(2, 0, 7);
    // The second type makes vehicle 2 the best seller of its own type with only 7 sold against 40.
    // Its name holds characters that XML must escape, so the key read back below also proves the
    // escaping.
    sql("UPDATE CarInfo SET CarType = '<Van & \"Co\">' WHERE Car_ID = 2");
    gd->generatePreDesignedCarSliders();
    ASSERT_EQ(entries("1949Sedan").size(), 1u);
    EXPECT_EQ(entries("1949Sedan")[0].Engine_ID, 1);
    std::string written = file();
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(written.rfind("<AIVehicleSliders><Vehicle y=\"1949\" type=\"", 0), 0u) << written;
    EXPECT_NE(written.find("\">\n\t<Scroll_InteriorStyle>0.500000</Scroll_InteriorStyle>\n"), std::string::npos);
    EXPECT_NE(written.find("\t<Chassis>\n\t\t<FD_Length>4.250000</FD_Length>\n"), std::string::npos);
    EXPECT_NE(written.find("\t\t<Gears>4</Gears>\n\t\t<GearboxType>Manual</GearboxType>\n"), std::string::npos);
    const std::string tail = "\t</Gearbox>\n</Vehicle>\n\n</AIVehicleSliders>";
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
    EXPECT_EQ(vehicles(written).size(), 2u);

    gd->readAICarDesignSliders();
    ASSERT_EQ(entries("1949Sedan").size(), 1u);
    ASSERT_EQ(entries("1949<Van & \"Co\">").size(), 1u);
    const AICarDesignSliders& e = entries("1949Sedan")[0];
    EXPECT_EQ(e.year, 1949);
    EXPECT_FLOAT_EQ(e.Scroll_InteriorStyle, 0.5f);
    EXPECT_FLOAT_EQ(e.chassis.FD_Length, 4.25f);
    EXPECT_EQ(e.chassis.Rr_Suspension, "Leaf");
    EXPECT_FLOAT_EQ(e.engine.slider_displace, 0.125f);
    EXPECT_EQ(e.engine.Valve, "OHV");
    EXPECT_FLOAT_EQ(e.gearbox.de_comfort, 0.75f);
    EXPECT_EQ(e.gearbox.Transaxle, 1);
    EXPECT_EQ(e.Engine_ID, 0);  // the file does not carry the design ids

    // Written again from what was read, every value comes out as before.
    sql("DELETE FROM CarInfo");
    // With no vehicles left the generator has nothing to add, yet it still writes the file, so the
    // output comes from the read entries alone.
    gd->generatePreDesignedCarSliders();
    EXPECT_EQ(vehicles(file()), vehicles(written));
}

TEST_F(SliderCache, GeneratorWaitsTenYearsAfterTheStart) {
    sold(1, 0, 40);
    // 1959 is nine years after the start and 1960 is ten. The vehicle is the same in both runs, so
    // only the year decides.
    gd->currentYear = 1959;
    gd->generatePreDesignedCarSliders();
    EXPECT_TRUE(gd->aiDesignSliderCache.empty());
    EXPECT_FALSE(fileExists());
    gd->currentYear = 1960;
    gd->generatePreDesignedCarSliders();
    EXPECT_EQ(entries("1949Sedan").size(), 1u);
    EXPECT_TRUE(fileExists());
}

TEST_F(SliderCache, OnlyThePlayersBestSellersAreTakenTiesIncluded) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 4>> cars;  // id, company, sold, year built
        const char* olderKey;                  // sources under 1948Sedan
        const char* newerKey;                  // sources under 1949Sedan
    };
    // Sales are compared across all companies before the player's are picked: the rival's 50 beats
    // the player's 10, so neither is taken. In the tie both vehicles with 30 go in, each under its
    // own build year, and the one with 5 stays out. When nothing sold, the best figure is 0 and
    // every vehicle ties at it.
    const Case cases[] = {
        {"rival best seller", {{1, 0, 10, 1949}, {2, 1, 50, 1949}}, "", ""},
        {"tie over two years", {{1, 0, 30, 1948}, {2, 0, 30, 1949}, {3, 0, 5, 1949}}, "1 ", "2 "},
        {"nothing sold", {{1, 0, 0, 1949}, {2, 0, 0, 1949}}, "", "1 2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM CarInfo");
        // Without this the entries of the case before would still be in the lists, since
        // generating only adds to them.
        gd->aiDesignSliderCache.clear();
        for (const auto& v : c.cars) sold(v[0], v[1], v[2], v[3]);
        gd->generatePreDesignedCarSliders();
        EXPECT_EQ(sources("1948Sedan"), c.olderKey);
        EXPECT_EQ(sources("1949Sedan"), c.newerKey);
    }
}

TEST_F(SliderCache, FifthEntryRemovesTheOldestButALongerKeyOnlyLosesOne) {
    for (int month = 1; month <= 5; ++month) {
        // Last month's vehicle has to go, or it would tie at 10 sold and be taken a second time.
        sql("DELETE FROM CarInfo");
        sold(month, 0, 10);
        gd->generatePreDesignedCarSliders();
    }
    EXPECT_EQ(sources("1949Sedan"), "2 3 4 5 ");
    gd->readAICarDesignSliders();
    // The lines below read the key's first two entries.
    ASSERT_EQ(sources("1949Sedan"), "2 3 4 5 ");

    // A hand-edited file may hold more; generating removes only the oldest one.
    auto& key = gd->aiDesignSliderCache["1949Sedan"];
    // These are copies because push_back may move the list's storage, which would leave a
    // reference to an element dangling.
    const auto oldest = key[0], second = key[1];
    key.push_back(oldest);
    key.push_back(second);
    gd->generatePreDesignedCarSliders();
    // The list was 2 3 4 5 2 3; vehicle 5, still in the database, is added at the end and the
    // first 2 is dropped, leaving six entries rather than four.
    EXPECT_EQ(sources("1949Sedan"), "3 4 5 2 3 5 ");
}

TEST_F(SliderCache, PickTakesEachEntryWithOneChanceInThreeAndTheNewestOtherwise) {
    auto& key = gd->aiDesignSliderCache["1955Sedan"];
    for (int i = 1; i <= 4; ++i) {
        key.emplace_back();
        key.back().Scroll_TestReli = static_cast<float>(i);
    }
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        RandomGenerator expected;
        expected.seed(seed);
        gd->random().seed(seed);
        // This replays the pick by hand: a draw of 0 out of 0 to 2 takes the entry, anything else
        // moves on. With four entries the chances are 1/3, 2/9, 4/27 and, for the newest, the
        // remaining 8/27.
        std::size_t k = 0;
        while (k + 1 < key.size() && expected.nextIntUpTo(2) != 0) ++k;
        if (k + 1 == key.size()) expected.nextIntUpTo(2);  // the newest still draws
        AICarDesignSliders out;
        ASSERT_TRUE(gd->pickAICarDesignSliders(1955, "Sedan", out));
        EXPECT_EQ(out.Scroll_TestReli, static_cast<float>(k + 1));
        EXPECT_EQ(gd->random().nextInt(), expected.nextInt());  // one draw per visited entry
    }

    gd->aiDesignSliderCache["1956Sedan"].push_back(key[2]);
    gd->random().seed(9);
    RandomGenerator expected;
    expected.seed(9);
    AICarDesignSliders out;
    ASSERT_TRUE(gd->pickAICarDesignSliders(1956, "Sedan", out));
    EXPECT_EQ(out.Scroll_TestReli, 3.0f);
    // A lone entry is certain to be picked but still costs one draw, which this call stands for.
    expected.nextInt();
    EXPECT_EQ(gd->random().nextInt(), expected.nextInt());

    // An unknown key must leave the caller's record alone and draw nothing, so 42 stays and both
    // generators remain in step.
    out.Scroll_TestReli = 42;
    gd->random().seed(9);
    expected.seed(9);
    EXPECT_FALSE(gd->pickAICarDesignSliders(1957, "Sedan", out));
    EXPECT_EQ(out.Scroll_TestReli, 42.0f);
    EXPECT_EQ(gd->random().nextInt(), expected.nextInt());
}

TEST_F(SliderCache, MissingFileEmptiesTheCacheWithALogLine) {
    // The entry is there so that an empty map afterwards shows it was cleared, not that it had
    // never been filled.
    gd->aiDesignSliderCache["1949Sedan"].emplace_back();
    gd->readAICarDesignSliders();
    EXPECT_TRUE(gd->aiDesignSliderCache.empty());
    EXPECT_TRUE(logged("No Cached Designs for AI."));
}

TEST_F(SliderCache, BadFilesAndEntriesAreLeftOutWithALogLine) {
    // Two tied vehicles of different years give the file two Vehicle elements, so one can be
    // damaged while the other survives.
    sold(1, 0, 30, 1948);
    sold(2, 0, 30, 1949);
    gd->generatePreDesignedCarSliders();
    const std::string good = file();
    // Only the first match changes, and the text is passed by value so that good stays whole for
    // the next case. The searched text must occur, because replace throws when find returns npos.
    auto replaceFirst = [&](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    struct Case {
        std::string text;
        std::size_t entries;
        const char* logLine;
    };
    // A file that cannot be parsed or has another root gives no entries, while a missing attribute
    // or element costs only its own vehicle. Opening and closing tags are renamed together to keep
    // the XML well-formed.
    const Case cases[] = {
        {good.substr(0, good.size() / 2), 0, "is not well-formed"},
        {"<Other/>", 0, "has no AIVehicleSliders element"},
        {replaceFirst(good, " y=\"", " z=\""), 1, "lacks \"y\""},
        {replaceFirst(replaceFirst(good, "<Valve>", "<Valv>"), "</Valve>", "</Valv>"), 1, "lacks \"Valve\""},
        {replaceFirst(replaceFirst(good, "<Engine>", "<Motor>"), "</Engine>", "</Motor>"), 1, "lacks \"Engine\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        // Cleared so that the expected line can only come from this case's read.
        log.clear();
        writeFile(root + "aiVehicleSliders.xml", c.text);
        gd->readAICarDesignSliders();
        // The total over all keys is counted because the order of keys in the file is not fixed,
        // so either year may be the damaged one.
        std::size_t total = 0;
        for (const auto& [k, v] : gd->aiDesignSliderCache) total += v.size();
        EXPECT_EQ(total, c.entries);
        EXPECT_TRUE(logged(c.logLine));
    }
}

}  // namespace
