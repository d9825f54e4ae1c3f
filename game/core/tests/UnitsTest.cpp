/*
 * Checks convertUnits, which turns a value of some category and source unit into display text in
 * the unit that the settings name. Each test builds a UnitSettings, mostly through unitsFor, and
 * passes a callback that gives a template for a word id, with {0} standing for the number. A
 * template of just {0} lays bare how the number is cut, rounded or printed, while one that carries
 * the id shows which word was picked. Nothing is kept between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "core/Units.h"

namespace {

// Every template shows just the value, so the expected text is the number's form.
std::string bareWord(int) { return "{0}"; }

// The target does not go to convertUnits directly: unitsFor stores it in the settings field that
// belongs to the category. An empty expected text stands for a unit or category that has no
// conversion.
struct Case {
    int category;
    const char* source;
    const char* target;
    float value;
    bool upper;
    const char* expected;
};

// Sets the one field the category reads and leaves the others at their defaults. Categories
// without a case of their own, such as 5, 10 and 11, share the distance field. Category 9 also
// lands there, though it reads speed2, so a test of that category has to set speed2 itself.
UnitSettings unitsFor(int category, const std::string& target) {
    UnitSettings u;
    switch (category) {
        case 1: u.fuel = target; break;
        case 2: u.power = target; break;
        case 3: u.torque = target; break;
        case 4: u.weight = target; break;
        case 6: u.bigVolume = target; break;
        case 7: u.smallVolume = target; break;
        case 8: u.speed = target; break;
        default: u.distance = target;
    }
    return u;
}

}  // namespace

// The upper flag does not mean up for every pair. 300 hp is 223 kw and becomes 224 with the flag,
// but 3000 lbs is 1360 kg and becomes 1359. For mpg to km/l the flag adds 0.01 instead of a whole
// step: 8.502874 becomes 8.512874.
TEST(Units, ConversionTableGivesTheExpectedValues) {
    const Case cases[] = {
        {4, "lbs", "kg", 3000, false, "1360"},
        {4, "lbs", "kg", 3000, true, "1359"},
        {2, "hp", "kw", 300, false, "223"},
        {2, "hp", "kw", 300, true, "224"},
        {2, "hp", "ps", 100, false, "101"},
        {2, "hp", "ps", 100, true, "102"},
        {1, "mpg", "l/100", 20, false, "12.761"},
        {1, "mpg", "km/l", 20, false, "8.502874"},
        {1, "mpg", "km/l", 20, true, "8.512874"},
        {5, "mm", "in", 254, false, "10"},
        {5, "mm", "in", 254, true, "9"},
        {10, "ft", "in", 12.5f, false, "12.5"},
        {4, "kg", "lbs", 40, true, "87"},
        {7, "ci", "cc", 300, false, "4916"},
        {8, "mph", "km/h", 100, true, "161"},
        // Rounded up when asked (one above the cut), or down (one below it) as each row says.
        {3, "ft-lbs", "Nm", 100, false, "135"},   // 100 x 1.3558179 in single precision
        {3, "ft-lbs", "Nm", 100, true, "136"},    // 135.5817948
        {6, "L", "cu-ft", 1000, false, "35"},     // 35.3146667
        {6, "L", "cu-ft", 1000, true, "36"},
        {6, "cu-ft", "L", 10, false, "283"},      // 283.168466
        {6, "cu-ft", "L", 10, true, "284"},
        {7, "ci", "L", 1000, false, "16"},        // 16.38706
        {7, "ci", "L", 1000, true, "17"},
        {7, "cc", "ci", 1000, false, "61"},       // 61.023746
        {7, "cc", "ci", 1000, true, "60"},
        {7, "cc", "L", 2500, false, "2"},
        {8, "km/h", "mph", 100, false, "62"},     // 62.1371192
        {8, "km/h", "mph", 100, true, "63"},
        {5, "in", "mm", 10.5f, false, "266"},     // 266.7
        {5, "in", "mm", 10.5f, true, "265"},
        {5, "cm", "mm", 12.5f, false, "125"},
        {5, "cm", "in", 100, false, "39"},        // 39.3700787
        {5, "cm", "in", 100, true, "38"},
        {10, "ft", "mm", 1000, false, "304"},     // 304.8
        {10, "ft", "mm", 1000, true, "305"},
        {10, "m", "in", 10, false, "32"},         // 32.808399
        {10, "m", "in", 10, true, "33"},
        {11, "in2", "mm", 10, false, "25"},       // 25.4
        {11, "in2", "mm", 10, true, "26"},
        {11, "km", "in", 100, false, "62"},       // 62.1371
        {11, "km", "in", 100, true, "63"},
        {8, "furlong", "mph", 100, false, ""},
        {12, "mph", "mph", 100, false, ""},
    };
    for (const Case& c : cases) {
        std::string got = convertUnits(unitsFor(c.category, c.target), bareWord, c.category, c.source,
                                       c.value, 0, c.upper);
        // Only when both texts have a fraction are they compared as numbers, within 1e-5.
        // Otherwise the strings must match exactly, so a result of "10.0" fails against "10". This
        // also keeps std::stod away from the empty expected texts, on which it would throw.
        if (got.find('.') != std::string::npos && std::string(c.expected).find('.') != std::string::npos)
            EXPECT_NEAR(std::stod(got), std::stod(c.expected), 1e-5) << c.source << " to " << c.target;
        else
            EXPECT_EQ(got, c.expected) << c.source << " to " << c.target << " upper " << c.upper;
    }
}

// Every row of the table formats into its own word's template; a value of 12.5 shows whole (cut to 12) in the
// whole rows and keeps its fraction in the real ones. Converted rows are checked for their word only here.
TEST(Units, EveryRowFormatsIntoItsOwnWord) {
    // Different unit names do not always mean a conversion. The distance setting holds in or mm
    // even for long distances, so ft to in, m to mm, in2 to in, km to mm and miles to in show 12.5
    // unchanged, while ft to mm and m to in are converted.
    const struct {
        int category;
        const char *source, *target;
        int word;
        const char* value;  // shown for the rows of identical units
    } rows[] = {
        {1, "mpg", "mpg", 12508, "12.5"},
        {1, "mpg", "km/l", 12509, nullptr},
        {1, "mpg", "l/100", 12511, nullptr},
        {2, "hp", "hp", 12579, "12.5"},
        {2, "hp", "ps", 12580, nullptr},
        {2, "hp", "kw", 12581, nullptr},
        {3, "ft-lbs", "ft-lbs", 12510, "12.5"},
        {3, "ft-lbs", "Nm", 12512, nullptr},
        {4, "lbs", "lbs", 12504, "12.5"},
        {4, "lbs", "kg", 12505, nullptr},
        {4, "kg", "kg", 12505, "12"},
        {4, "kg", "lbs", 12504, nullptr},
        {5, "in", "in", 12497, "12.5"},
        {5, "in", "mm", 12498, nullptr},
        {5, "mm", "mm", 12498, "12"},
        {5, "mm", "in", 12497, nullptr},
        {5, "cm", "mm", 12498, nullptr},
        {5, "cm", "in", 12497, nullptr},
        {6, "cu-ft", "cu-ft", 12503, "12"},
        {6, "cu-ft", "L", 12506, nullptr},
        {6, "L", "L", 12506, "12"},
        {6, "L", "cu-ft", 12503, nullptr},
        {7, "ci", "ci", 12519, "12"},
        {7, "ci", "cc", 12518, nullptr},
        {7, "ci", "L", 12520, nullptr},
        {7, "cc", "cc", 12518, "12"},
        {7, "cc", "ci", 12519, nullptr},
        {7, "cc", "L", 12520, nullptr},
        {8, "km/h", "km/h", 12502, "12"},
        {8, "km/h", "mph", 12516, nullptr},
        {8, "mph", "km/h", 12502, nullptr},
        {8, "mph", "mph", 12516, "12"},
        {10, "ft", "mm", 12559, nullptr},
        {10, "m", "in", 12560, nullptr},
        {10, "m", "mm", 12559, "12.5"},
        {10, "ft", "in", 12560, "12.5"},
        {11, "in2", "in", 12497, "12.5"},
        {11, "in2", "mm", 12492, nullptr},
        {11, "km", "mm", 14929, "12.5"},
        {11, "km", "in", 14928, nullptr},
        {11, "miles", "in", 14928, "12.5"},
    };
    // Puts the id into the text, so that mpg to mpg reads "12508:12.5" and one comparison covers
    // both the word and the number.
    auto word = [](int id) { return std::to_string(id) + ":{0}"; };
    for (const auto& row : rows) {
        const std::string got = convertUnits(unitsFor(row.category, row.target), word, row.category, row.source, 12.5f,
                                             0, false);
        // The colon belongs to the head, so an id that merely begins with the same digits cannot
        // match.
        const std::string head = std::to_string(row.word) + ":";
        // A converted row has a null value and is compared by its head alone. substr from 0
        // accepts a result shorter than the head, so even an empty text fails the check instead of
        // throwing.
        if (row.value)
            EXPECT_EQ(got, head + row.value) << row.source << " to " << row.target;
        else
            EXPECT_EQ(got.substr(0, head.size()), head) << row.source << " to " << row.target << ": " << got;
    }
}

// Compares exact strings, unlike the conversion table with its tolerance, because the number of
// digits is the point here. Both an unconverted value and a converted one have to stop at the
// digits a float can hold.
TEST(Units, ARealValueShowsAtThePrecisionOfItsFloat) {
    // A float widened to double would read 325.4053039550781.
    EXPECT_EQ(convertUnits(unitsFor(5, "in"), bareWord, 5, "in", 325.4053f, 0, false), "325.4053");
    EXPECT_EQ(convertUnits(unitsFor(1, "km/l"), bareWord, 1, "mpg", 20, 0, false), "8.502874");
}

// The caller supplies both speeds and neither is computed from the other: 200 km/h would be about
// 124.27 mph, yet 124.3 is shown as given. The setting speed2 picks the value and its word, 12533
// for the second value and 12532 for the first. The source unit is empty, as this category needs
// none.
TEST(Units, SpeedPairUsesTheSecondValueForMph) {
    auto word = [](int id) { return std::to_string(id) + ":{0}"; };
    UnitSettings u;
    EXPECT_EQ(convertUnits(u, word, 9, "", 200, 124.3f, false), "12533:124.3");
    u.speed2 = "km/h";
    EXPECT_EQ(convertUnits(u, word, 9, "", 200, 124.3f, false), "12532:200");
}

// The template asks for argument 1, while the value is argument 0, so formatting fails. The
// template then comes back as it is and the value is not shown; an exception leaving convertUnits
// would fail the test.
TEST(Units, BadTemplateShowsItsTextInsteadOfThrowing) {
    auto word = [](int) { return std::string("{1} broken"); };
    EXPECT_EQ(convertUnits(UnitSettings{}, word, 4, "lbs", 10, 0, false), "{1} broken");
}

// A real value shows as the float it is stored in: its double would show every binary digit
// through a template without a precision ("21.399999618530273 in").
TEST(Units, RealValuesShowAtTheirStoredPrecision) {
    const struct {
        int category;
        const char *source, *target;
        float value, second;
        const char* expected;
    } rows[] = {
        {5, "in", "in", 21.4f, 0, "21.4"},
        {4, "lbs", "lbs", 2345.67f, 0, "2345.67"},
        {10, "ft", "in", 0.1f, 0, "0.1"},
        {9, "", "mph", 200, 124.3f, "124.3"},
    };
    for (const auto& r : rows) {
        // Sets speed2 for each row, though only the last one, of category 9, depends on it. That
        // row expects its second value, 124.3, and not the 200.
        UnitSettings u = unitsFor(r.category, r.target);
        u.speed2 = r.target;
        EXPECT_EQ(convertUnits(u, bareWord, r.category, r.source, r.value, r.second, false), r.expected)
            << r.source << " to " << r.target;
    }
}
