// Body files: their lines and number forms, reading them back, their names, a save that
// never replaces a kept body, and the folder's listing and deletion.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screens/bodydesign/BodyFile.h"

using namespace body;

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
    b.body.mesh = "body_sedan_mk3.mesh";
    b.body.materials = "Body=Paint_Red,Glass=Glass_Clear";
    b.length = 452.5f;
    b.width = 180;
    b.height = 12.345678f;
    b.body.position[1] = 0.00001f;
    b.drag = 0.35f;
    return b;
}

// A fresh folder below the test's temporary folder.
std::string folder(const std::string& name) {
    const std::string path = ::testing::TempDir() + "BodyFileTest/" + name + "/";
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

// A body without pieces: six header lines, eleven body lines (the last empty), "AERO"
// and the drag; the last line without an end.
TEST(BodyFile, PlainBodyGivesNineteenLines) {
    const std::string text = savedBodyText(plainBody());
    const std::vector<std::string> expected = {
        "REV 1", "Sedan", "body_sedan_mk3.mesh", "452.5", "180", "12.3457",
        "-1", "body_sedan_mk3.mesh", "Body=Paint_Red,Glass=Glass_Clear", "0", "1e-05", "0", "0", "0", "0", "1", "",
        "AERO", "0.35"};
    EXPECT_EQ(linesOf(text), expected);
    EXPECT_NE(text.back(), '\n');
}

// Accessories and decals written and read back equal, a decal's negated axis included.
TEST(BodyFile, ABodyWithAccessoriesAndDecalsReadsBackEqual) {
    SavedBody b = plainBody();
    SavedBody::Piece spoiler;
    spoiler.part.mesh = "acc_rear_spoiler.mesh";
    spoiler.part.materials = "Body=CarBase_Red";
    spoiler.part.position[2] = 210.5f;
    spoiler.part.orientation[0] = 0.5f;
    spoiler.part.orientation[3] = 0.8660254f;
    spoiler.part.poses = "Raise@0.45;";
    b.pieces.push_back(spoiler);
    for (Axis axis : {Axis{0, 0, 1}, Axis{-1, 0, 0}}) {
        SavedBody::Piece decal;
        decal.decal = true;
        decal.decalRecord.material = "decal_flames";
        decal.decalRecord.axis = axis;
        decal.decalRecord.angle = -33;
        decal.decalRecord.width = 55;
        decal.decalRecord.height = 20;
        decal.decalRecord.position[0] = 90;
        b.pieces.push_back(decal);
    }
    const std::string text = savedBodyText(b);
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 19u + 12u + 2 * 11u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 29, lines.begin() + 40),
              (std::vector<std::string>{"NEWDECAL", "-1", "DECAL", "decal_flames", "90", "0", "0", "1", "-33", "55", "20"}));
    SavedBody back;
    ASSERT_EQ(readBodyText(text, back), ReadBodyResult::Read);
    EXPECT_EQ(savedBodyText(back), text);
    EXPECT_EQ(back.pieces[2].decalRecord.axis, (Axis{-1, 0, 0}));
    // Windows line ends and a missing aero block read the same.
    std::string crlf;
    for (const std::string& line : lines)
        if (line != "AERO" && line != "0.35") crlf += line + "\r\n";
    SavedBody again;
    ASSERT_EQ(readBodyText(crlf, again), ReadBodyResult::Read);
    EXPECT_EQ(again.pieces.size(), 3u);
    EXPECT_EQ(again.drag, 0.0f);
}

TEST(BodyFile, OnlyTheCurrentRevisionIsRead) {
    SavedBody out;
    for (const char* text : {"REV 2\nSedan", "", " REV 1", "REV 10"})
        EXPECT_EQ(readBodyText(text, out), ReadBodyResult::NotABodyFile) << text;
    EXPECT_EQ(readBodyFile(::testing::TempDir() + "BodyFileTest/none.car", out), ReadBodyResult::NotABodyFile);
    // A decal record whose third line is not DECAL is passed over.
    EXPECT_EQ(readBodyText("REV 1\nSedan\nm\n1\n1\n1\n-1\nm\n\n0\n0\n0\n0\n0\n0\n1\n\nNEWDECAL\n-1\nDECOY\nx", out),
              ReadBodyResult::Read);
    EXPECT_TRUE(out.pieces.empty());
}

// A size, place, turn, drag or pose weight beyond a float, or beyond any body, refuses the
// whole file: nothing of it is handed on, and the numbers at the limit still read.
TEST(BodyFile, ANumberNoBodyCanHoldRefusesTheFile) {
    SavedBody b = plainBody();
    SavedBody::Piece spoiler;
    spoiler.part.mesh = "acc_rear_spoiler.mesh";
    spoiler.part.poses = "Raise@0.45;";
    b.pieces.push_back(spoiler);
    const std::vector<std::string> lines = linesOf(savedBodyText(b));
    auto withLine = [&](std::size_t index, const std::string& text) {
        std::vector<std::string> changed = lines;
        changed[index] = text;
        std::string out;
        for (const std::string& line : changed) out += line + "\n";
        return out;
    };
    const struct {
        std::size_t line;  // 3 length, 9 place x, 15 turn w, 16 body poses, 28 accessory poses, 30 drag
        const char* text;
    } bad[] = {{3, "1e39"}, {3, "-3.5e38"}, {9, "1e39"}, {15, "2e6"}, {16, "Bend@1e39;"}, {28, "Raise@1e39;"},
               {30, "1e39"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        SavedBody out;
        out.vehicleType = "kept";
        EXPECT_EQ(readBodyText(withLine(c.line, c.text), out), ReadBodyResult::BadNumber);
        EXPECT_TRUE(out.vehicleType.empty());
        EXPECT_TRUE(out.pieces.empty());
    }
    SavedBody out;
    ASSERT_EQ(readBodyText(withLine(3, "1e6"), out), ReadBodyResult::Read);
    EXPECT_EQ(out.length, 1e6f);
    EXPECT_EQ(leadingNumber("1e39"), HUGE_VALF);
    EXPECT_EQ(leadingNumber("-1e39"), -HUGE_VALF);
}

TEST(BodyFile, NamesStayInsideTheFolder) {
    const struct {
        const char* type;
        const char* name;
        const char* file;
    } rows[] = {
        {"Sedan", "My Car-2", "Sedan_My Car-2.car"}, {"Race Car", "Crème", "Race Car_Crème.car"},
        {"Sedan", "", "Sedan_.car"}, {"", "x", ""}, {"../Sedan", "x", ""}, {"Sedan", "../../x", ""}, {"Sedan", "a/b", ""},
        {"Sedan", "a\\b", ""}, {"Sedan", "x.car", ""}, {"Sedan", "x_y", ""},
    };
    for (const auto& r : rows) EXPECT_EQ(savedBodyFileName(r.type, r.name), r.file) << r.type << " / " << r.name;
    for (const char* hostile : {"../x.car", "a/x.car", "..", "x.txt", "", "/etc/x.car"})
        EXPECT_EQ(bodyFilePath("/saves/SavedCars/", hostile), "") << hostile;
    EXPECT_EQ(bodyFilePath("/saves/SavedCars/", "Sedan_A.car"), "/saves/SavedCars/Sedan_A.car");
}

// A second save under the same type and name is refused and the first file stays; a
// folder that cannot be made is reported and leaves nothing.
TEST(BodyFile, SavesNeverReplaceAKeptBody) {
    const std::string dir = folder("saves") + "SavedCars/";
    SavedBody b = plainBody();
    EXPECT_EQ(saveBodyFile(dir, "Mine", b), SaveBodyResult::Saved);
    const std::string first = readAll(dir + "Sedan_Mine.car");
    b.drag = 0.5f;
    EXPECT_EQ(saveBodyFile(dir, "Mine", b), SaveBodyResult::Exists);
    EXPECT_EQ(readAll(dir + "Sedan_Mine.car"), first);
    // A body without a name of its own is the type's one unnamed body.
    EXPECT_EQ(saveBodyFile(dir, "", b), SaveBodyResult::Saved);
    EXPECT_EQ(readAll(dir + "Sedan_.car").rfind("REV 1\nSedan\n", 0), 0u);
    EXPECT_EQ(saveBodyFile(dir, "", b), SaveBodyResult::Exists);
    std::ofstream(dir + "blocker") << "a file where a folder should be";
    EXPECT_EQ(saveBodyFile(dir + "blocker/inner/", "Mine", b), SaveBodyResult::NotWritten);
}

// Only regular body files are listed and deleted; nothing outside the folder is touched.
TEST(BodyFile, TheFolderListsAndDeletesOnlyBodyFiles) {
    const std::string dir = folder("list");
    for (const char* name : {"Sedan_A.car", "Coupe_B.car", "Placeholder.txt"}) std::ofstream(dir + name) << "REV 1";
    std::filesystem::create_directory(dir + "Folder.car");
    std::ofstream(dir + "../outside.car") << "REV 1";
    EXPECT_EQ(listBodyFiles(dir), (std::vector<std::string>{"Coupe_B.car", "Sedan_A.car"}));
    EXPECT_FALSE(listBodyFiles(dir + "missing/"));
    EXPECT_FALSE(deleteBodyFile(dir, "../outside.car"));
    EXPECT_FALSE(deleteBodyFile(dir, "Folder.car"));
    EXPECT_FALSE(deleteBodyFile(dir, "Placeholder.txt"));
    EXPECT_TRUE(deleteBodyFile(dir, "Sedan_A.car"));
    EXPECT_TRUE(std::filesystem::exists(dir + "../outside.car"));
    EXPECT_EQ(listBodyFiles(dir), (std::vector<std::string>{"Coupe_B.car"}));
}
