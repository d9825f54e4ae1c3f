// The typical body of a vehicle type: size and drag read from a predesigned body file.
#include <fstream>

#include "core/ContentLists.h"
#include "data/design/BodySizeAndAero.h"
#include "data/testing/CatalogueFixture.h"

namespace {

// Checks how a type's length, width, height and drag are read from body files, against a catalogue
// with one model, a Sedan with the mesh saloon.mesh. Each test writes small files with body(),
// passes the list to read(), which asks for the year 1950, and compares the members that receive
// the results. Those members start at -1, so a value still at -1 shows that nothing was written.
class BodySizeAndAero : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        exec("INSERT INTO CarModels (IndexID, Name, Type, Model, Year, Death, DesignReq, Passengers) VALUES "
             "(1, 'Saloon', 'Sedan', 'saloon.mesh', 1900, 2000, 1, 4)");
    }
    // The temporary stream closes at the end of its statement, so the file is complete before
    // anything reads it. Using a name again replaces the earlier text.
    PredesignedCar body(const std::string& file, const std::string& text, const std::string& mesh = "saloon.mesh",
                        int start = 1900, int death = 2000) {
        std::ofstream(folder + file) << text;
        PredesignedCar car;
        car.baseMesh = mesh;
        car.bodyFilePath = folder + file;
        car.startYear = start;
        car.deathYear = death;
        return car;
    }
    int length = -1, width = -1, height = -1;
    float drag = -1;
    bool read(const std::vector<PredesignedCar>& bodies, const std::string& type = "Sedan") {
        return readBodySizeAndAero(*gd, bodies, type, 1950, length, width, height, drag);
    }
};

}  // namespace

TEST_F(BodySizeAndAero, ReadsTruncatedSizesAndTheLastDrag) {
    // The file has Windows line ends and two AERO entries; 0.37 comes later and wins over 0.42.
    ASSERT_TRUE(read({body("a.car", "REV 1\r\nSedan\r\nsaloon.mesh\r\n185.7\r\n70.2\r\n55.9\r\nAERO\r\n0.42\r\nx\r\n"
                                    "AERO\r\n0.37\r\n")}));
    EXPECT_EQ(length, 185);
    EXPECT_EQ(width, 70);
    EXPECT_EQ(height, 55);
    EXPECT_FLOAT_EQ(drag, 0.37f);
}

TEST_F(BodySizeAndAero, OnlyTheFirstBodyOfTheModelThisYearIsRead) {
    // The first two bodies are passed over, one because it ended in 1940, the other for its
    // different mesh. Of the two that fit, the order in the list decides.
    ASSERT_TRUE(read({body("old.car", "REV 1\nT\nM\n1\n1\n1\n", "saloon.mesh", 1900, 1940),
                      body("other.car", "REV 1\nT\nM\n2\n2\n2\n", "coupe.mesh"),
                      body("first.car", "REV 1\nT\nM\n150\n60\n50\n"), body("second.car", "REV 1\nT\nM\n9\n9\n9\n")}));
    EXPECT_EQ(length, 150);
    EXPECT_FLOAT_EQ(drag, -1) << "no AERO line leaves the drag as it was";
}

// A body is valid from its first year to its last, both included (the year read is 1950).
TEST_F(BodySizeAndAero, ABodyCountsInItsFirstAndLastYear) {
    const struct {
        int start, death;
        bool found;
    } rows[] = {{1950, 2000, true}, {1951, 2000, false}, {1900, 1950, true}, {1900, 1949, false}};
    for (const auto& r : rows) {
        // A refused read leaves the old value, so without this reset the 150 of an earlier row
        // would hide it.
        length = -1;
        EXPECT_EQ(read({body("y.car", "REV 1\nT\nM\n150\n60\n50\n", "saloon.mesh", r.start, r.death)}), r.found)
            << r.start << "-" << r.death;
        EXPECT_EQ(length, r.found ? 150 : -1) << r.start << "-" << r.death;
    }
}

TEST_F(BodySizeAndAero, RefusalsLeaveTheOutputsUntouched) {
    struct Case {
        const char* what;
        std::vector<PredesignedCar> bodies;
        const char* type;
    };
    // The first two cases fail before a file matters, the others on the first line, which has to
    // be exactly REV 1. d.car exists but is empty.
    const Case cases[] = {
        {"no model of the type", {body("a.car", "REV 1\nT\nM\n1\n1\n1\n")}, "Truck"},
        {"no body of the model", {}, "Sedan"},
        {"another revision", {body("b.car", "REV 2\nT\nM\n1\n1\n1\n")}, "Sedan"},
        {"blanks after the revision", {body("c.car", "REV 1  \nT\nM\n1\n1\n1\n")}, "Sedan"},
        {"missing file", {body("d.car", "")}, "Sedan"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(read(c.bodies, c.type)) << c.what;
        EXPECT_EQ(length, -1) << c.what;
        EXPECT_FLOAT_EQ(drag, -1) << c.what;
    }
    EXPECT_TRUE(logged("No bodies"));
}

TEST_F(BodySizeAndAero, SizesThatAreNotNumbersAndATrailingAeroGiveZero) {
    // AERO as the last line has no value after it and gives a drag of 0, unlike a file without
    // AERO, which leaves the drag alone.
    ASSERT_TRUE(read({body("e.car", "REV 1\nT\nM\nlong\n70\n55\nAERO")}));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(width, 70);
    EXPECT_FLOAT_EQ(drag, 0);
}

// Each line is read as a plain decimal number with an optional exponent; what is beyond a whole
// number's range is held at its end.
TEST_F(BodySizeAndAero, SizeLinesAreReadAsLeadingDecimalNumbers) {
    // Reading stops at the first character that doesn't fit: 2e gives 2, and 0x1A gives 0, not 26.
    // The lowest int is written as a subtraction because 2147483648 is no int literal.
    const struct {
        const char* line;
        int size;
    } rows[] = {{"  12.9 mm", 12}, {"-3.5", -3}, {"1.5e2", 150}, {"2e", 2}, {"0x1A", 0}, {"inf", 0}, {"nan", 0},
                {".5", 0}, {"1e99", 2147483647}, {"-1e99", -2147483647 - 1}};
    for (const auto& r : rows) {
        // Several rows expect 0, which -1 keeps apart from a size never written.
        length = -1;
        ASSERT_TRUE(read({body("n.car", std::string("REV 1\nT\nM\n") + r.line + "\n1\n1\n")})) << r.line;
        EXPECT_EQ(length, r.size) << r.line;
    }
}

TEST_F(BodySizeAndAero, PassengersComeFromTheModelRow) {
    // The mesh leads to the model's name and the name to its passengers; an unknown name counts as
    // 1.
    EXPECT_EQ(gd->getModelNameFromModel("saloon.mesh"), "Saloon");
    EXPECT_EQ(gd->getModelPassengerAmount("Saloon"), 4);
    EXPECT_EQ(gd->getModelPassengerAmount("Nothing"), 1);
}
