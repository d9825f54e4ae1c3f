// The saved body file: its lines, its number forms, its name, and a save that never
// replaces a kept body nor reports a failed write as saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "os/Portability.h"
#include "screens/studio/SavedBodyFile.h"

using namespace studio;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

SavedBody plainBody() {
    SavedBody b;
    b.vehicleType = "Sedan";
    b.body.mesh = "BodySedan01.mesh";
    b.body.materials = {{"Body", "Paint_Red"}, {"Glass", "Glass_Clear"}};
    b.length = 452.5f;
    b.width = 180;
    b.height = 12.345678f;
    b.body.position[1] = 0.00001f;
    b.drag = 0.35f;
    return b;
}

}  // namespace

// A body without accessories, decals or poses: six header lines, eleven body lines (the
// last empty), "AERO" and the drag, the last line without an end.
TEST(SavedBodyFile, PlainBodyGivesNineteenLines) {
    const std::string text = savedBodyText(plainBody());
    const std::vector<std::string> expected = {
        "REV 1", "Sedan", "BodySedan01.mesh", "452.5", "180", "12.3457",
        "-1", "BodySedan01.mesh", "Body=Paint_Red,Glass=Glass_Clear", "0", "1e-05", "0", "0", "0", "0", "1", "",
        "AERO", "0.35"};
    EXPECT_EQ(linesOf(text), expected);
    EXPECT_NE(text.back(), '\n');
}

// Accessories keep their poses with six-decimal times; decals write their axis code:
// 1 along Z, 2 along X, 0 along Y.
TEST(SavedBodyFile, AccessoriesAndDecals) {
    SavedBody b = plainBody();
    SavedBody::Child spoiler;
    spoiler.part.mesh = "Spoiler.mesh";
    spoiler.part.poses = {{"Raise", 0.45f}, {"Tilt", 1}};
    b.children.push_back(spoiler);
    const float axes[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    for (const auto& axis : axes) {
        SavedBody::Child decal;
        decal.decal = true;
        decal.decalRecord.material = "Decal_Stripe";
        std::copy(std::begin(axis), std::end(axis), decal.decalRecord.direction);
        decal.decalRecord.rotation = 90;
        b.children.push_back(decal);
    }
    const std::vector<std::string> lines = linesOf(savedBodyText(b));
    ASSERT_EQ(lines.size(), 19u + 12u + 3 * 11u);
    EXPECT_EQ(lines[17], "NEWACCESSORY");
    EXPECT_EQ(lines[19], "Spoiler.mesh");
    EXPECT_EQ(lines[28], "Raise@0.450000;Tilt@1.000000;");
    const std::vector<std::string> firstDecal(lines.begin() + 29, lines.begin() + 40);
    EXPECT_EQ(firstDecal, (std::vector<std::string>{"NEWDECAL", "-1", "DECAL", "Decal_Stripe", "0", "0", "0", "1", "90",
                                                    "1", "1"}));
    EXPECT_EQ(lines[40 + 7], "2");
    EXPECT_EQ(lines[51 + 7], "0");
}

TEST(SavedBodyFile, NamesStayInsideTheFolder) {
    struct Row {
        const char* type;
        const char* name;
        const char* file;
    };
    const Row rows[] = {
        {"Sedan", "My Car-2", "Sedan_My Car-2.car"}, {"Sedan", "", "Sedan_.car"},
        {"Sports Car", "Crème", "Sports Car_Crème.car"}, {"../Sedan", "x", ""},
        {"Sedan", "../../x", ""}, {"Sedan", "a/b", ""}, {"Sedan", "a\\b", ""}, {"", "x", ""},
        {"Sedan", "x.car", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(savedBodyFileName(r.type, r.name), r.file) << r.type << " / " << r.name;
}

// A second save under the same type and name is refused and the first file stays; another
// type is another file; a folder that cannot be made is reported.
TEST(SavedBodyFile, SavesNeverReplaceAKeptBody) {
    const std::string folder = ::testing::TempDir() + "SavedBodyFileTest/SavedCars/";
    std::filesystem::remove_all(::testing::TempDir() + "SavedBodyFileTest");
    SavedBody b = plainBody();
    EXPECT_EQ(saveBodyFile(folder, "Mine", b), SaveBodyResult::Saved);
    const std::string first = readAll(folder + "Sedan_Mine.car");
    EXPECT_TRUE(isCurrentBodyFile(first));
    b.drag = 0.5f;
    EXPECT_EQ(saveBodyFile(folder, "Mine", b), SaveBodyResult::Exists);
    EXPECT_EQ(readAll(folder + "Sedan_Mine.car"), first);
    b.vehicleType = "Coupe";
    EXPECT_EQ(saveBodyFile(folder, "Mine", b), SaveBodyResult::Saved);
    EXPECT_EQ(saveBodyFile(folder, "../Mine", b), SaveBodyResult::BadName);
    std::ofstream(folder + "blocker") << "a file where a folder should be";
    EXPECT_EQ(saveBodyFile(folder + "blocker/inner/", "Mine", b), SaveBodyResult::NotWritten);
}

TEST(SavedBodyFile, OnlyTheCurrentRevisionIsRead) {
    for (const char* ok : {"REV 1\r\nSedan", "REV 1\nSedan", "REV 1\rSedan", "REV 1"}) EXPECT_TRUE(isCurrentBodyFile(ok));
    for (const char* old : {"REV 2\nSedan", "", "REV 10", " REV 1"}) EXPECT_FALSE(isCurrentBodyFile(old)) << old;
}
