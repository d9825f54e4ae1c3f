// The saved slider files: names, numbers, the written form and the folder listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screens/studio/SliderFiles.h"

namespace fs = std::filesystem;
using namespace studio;

namespace {

// Each test gets a folder of its own, made before the body and removed after it, so files from one
// test can't show up in another's listing. The number and name checks touch no files and so do
// without this fixture.
class SliderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so the pattern has to be a writable
        // array and not a pointer to a literal. The added slash lets tests append a file name
        // directly.
        char pattern[] = "/tmp/vt_sliders_XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
    }
    // Runs also when an ASSERT leaves the test body early.
    void TearDown() override { fs::remove_all(folder); }
    // A file that can't be opened reads as "", the same as an empty one.
    std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string folder;
};

TEST(SliderValues, LeadingNumbersAndNames) {
    // Parsing stops at the first character that can't continue the number: "12.5.3" gives 12.5 and
    // "7x" gives 7. Text with no number in front gives 0.
    const std::pair<const char*, double> numbers[] = {
        {"40.0", 40}, {"  55.9", 55.9}, {"12.5.3", 12.5}, {"abc", 0}, {"", 0}, {"7x", 7}, {"-3", -3}, {".5", 0.5}};
    for (const auto& [text, value] : numbers) EXPECT_DOUBLE_EQ(leadingNumber(text), value) << text;
    // Flags and buyer choices take the whole part, toward zero, whatever its size.
    const std::pair<const char*, double> wholes[] = {{"1", 1},   {"0.7", 0},   {"2.9", 2}, {"-0.5", 0},
                                                     {"-1.5", -1}, {"abc", 0}, {"99999999999", 99999999999.0}};
    // Rounding down would turn "-1.5" into -2 instead of -1. 99999999999 is beyond a 32-bit int
    // (at most 2147483647), so the result must not pass through one.
    for (const auto& [text, value] : wholes) EXPECT_DOUBLE_EQ(leadingWholePart(text), value) << text;
    // A space passes but a tab doesn't, and the two bytes of a UTF-8 letter are refused. The empty
    // name is valid, which matches the listing test's "Engine_.xml".
    const std::pair<const char*, bool> names[] = {{"Sport 2", true},  {"V-8", true},      {"", true},
                                                  {"../x", false},    {"a/b", false},     {"na\xC3\xAFve", false},
                                                  {"Tab\there", false}, {"semi;colon", false}};
    for (const auto& [name, ok] : names) EXPECT_EQ(isSliderSetName(name), ok) << name;
}

TEST_F(SliderFiles, WrittenWholeAndReadBackByName) {
    // The gearbox's fixed layout: its lines in order with their own blanks, the maximum
    // torque repeating the torque ratio, a value the set lacks left empty.
    const std::string gearbox = folder + "Gearbox_Box.xml";
    std::string error;
    // The values are given out of file order on purpose: Transaxle comes first here and last in
    // the file, so the order comes from the layout and not from the caller.
    ASSERT_TRUE(writeSliderFile(gearbox, SliderKind::Gearbox,
                                {{"Transaxle", "1"}, {"TorqueInputRatio", "40.0"}, {"LoRatio", "12.5"},
                                 {"GearboxType", "Manual"}, {"Reverse", "0"}},
                                error));
    // The whole text is compared, so the uneven blanks count too, such as the one inside "<HiRatio
    // >" and those after some closing tags.
    EXPECT_EQ(read(gearbox), "\t<Gearbox>\n\t\t<LoRatio>12.5</LoRatio>\n \t\t<HiRatio ></HiRatio>\n"
                             "\t\t<TorqueInputRatio>40.0</TorqueInputRatio>\n\t\t<MaxTorqueInput>40.0</MaxTorqueInput>\n "
                             "\t\t<Tech_Material></Tech_Material> \n\t\t<Tech_Parts></Tech_Parts>\n"
                             "\t\t<Tech_Techniques></Tech_Techniques>\n\t\t<Tech_Tech></Tech_Tech>\n"
                             "\t\t<de_performance></de_performance>\n\t\t<de_fuel></de_fuel>\n"
                             "\t\t<de_depend></de_depend> \n\t\t<de_comfort></de_comfort> \n"
                             "\t\t<DesignPace></DesignPace> \n\t\t<Gears></Gears> \n"
                             "\t\t<GearboxType>Manual</GearboxType> \n\t\t<Reverse>0</Reverse> \n"
                             "\t\t<Overdrive></Overdrive> \n\t\t<Limited></Limited> \n"
                             "\t\t<Transaxle>1</Transaxle> \n\t</Gearbox>\n");
    // The vehicle's lines begin with one tab.
    const std::string car = folder + "Car_Sport.xml";
    ASSERT_TRUE(writeSliderFile(car, SliderKind::Vehicle, {{"DemoWealth", "2"}}, error));
    const std::string carText = read(car);
    // 65 is the exact length of the literal, which stops inside the second element's tag; change
    // both together.
    EXPECT_EQ(carText.substr(0, 65), "\t<Car>\n\t<Scroll_InteriorStyle></Scroll_InteriorStyle>\n\t<Scroll_In");
    EXPECT_NE(carText.find("\t<DemoWealth>2</DemoWealth>\n\t</Car>\n"), std::string::npos);

    const std::string path = folder + "Engine_V8.xml";
    ASSERT_TRUE(writeSliderFile(path, SliderKind::Engine,
                                {{"slider_stroke", "86.40"}, {"Layout", "V & \"Vee\" <8>"}, {"DesignPace", "50.0"}},
                                error));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    const std::string engine = read(path);
    EXPECT_EQ(engine.substr(0, 65), "\t<Engine>\n\t\t<slider_stroke>86.40</slider_stroke>\n \t\t<slider_bore>");
    EXPECT_NE(engine.find("\t\t<DesignPace>50.0</DesignPace> \n\t\t<lay_transverse></lay_transverse> \n"),
              std::string::npos);
    // "<" comes out as "&lt;" and not "&amp;lt;", so the ampersand of an escape is not escaped
    // again.
    EXPECT_NE(engine.find("\t\t<Layout>V &amp; &quot;Vee&quot; &lt;8&gt;</Layout> \n"), std::string::npos);
    const auto sets = readSliderFile(path, SliderKind::Engine);
    // The result is tested before its size, because a file that can't be read gives no result at
    // all, while a readable file without this kind's root gives an empty list.
    ASSERT_TRUE(sets && sets->size() == 1);
    EXPECT_EQ(sliderValue(sets->front(), "Layout"), "V & \"Vee\" <8>");
    EXPECT_EQ(sliderValue(sets->front(), "slider_stroke"), "86.40");
    // An absent name reads as "", just like an element written empty, so a caller can't tell the
    // two apart.
    EXPECT_EQ(sliderValue(sets->front(), "missing"), "");
    // Another kind's root is not read as this kind.
    EXPECT_TRUE(readSliderFile(path, SliderKind::Chassis)->empty());
    // A folder that is not there: nothing written, a reason given.
    EXPECT_FALSE(writeSliderFile(folder + "none/Engine_X.xml", SliderKind::Engine, {}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(readSliderFile(folder + "Engine_Missing.xml", SliderKind::Engine));
}

TEST_F(SliderFiles, HandEditedFilesAreReadByElementName) {
    // Two roots side by side give two sets. Width stands before length in the first, so reading by
    // position would return 20 where 10 is expected. Each temporary stream closes at the end of
    // its statement, so the text is on disk before the read.
    std::ofstream(folder + "Chassis_Two.xml") << "<Chassis><FD_Width>20</FD_Width><FD_Length>10</FD_Length></Chassis>"
                                                 "<Chassis><FD_Length>30</FD_Length></Chassis>";
    std::ofstream(folder + "Chassis_Bad.xml") << "<Chassis><FD_Length>10</Chassis>";
    const auto sets = readSliderFile(folder + "Chassis_Two.xml", SliderKind::Chassis);
    ASSERT_TRUE(sets && sets->size() == 2);
    EXPECT_EQ(sliderValue((*sets)[0], "FD_Length"), "10");
    EXPECT_EQ(sliderValue((*sets)[1], "FD_Length"), "30");
    // One mismatched tag rejects the whole file; the 10 before it is not kept.
    EXPECT_FALSE(readSliderFile(folder + "Chassis_Bad.xml", SliderKind::Chassis));
}

TEST_F(SliderFiles, TheListingKeepsEachSetsOwnFile) {
    // Every prefix and every ".xml" leaves the shown name; only the kind's ".xml" files are
    // listed, so a Delete never reaches a player's other file.
    for (const char* f : {"Engine_V8 Sport.xml", "engine_v8.xml", "Chassis_Light.xml", "Placeholder.txt",
                          "Engine_My_Engine_X.xml", "Engine_Engine_X.xml", "Engine_.xml", "Engine_notes.txt"})
        std::ofstream(folder + f) << "";
    // The files are empty, so the listing can only go by their names. "engine_v8.xml" is left out
    // because the prefix is case-sensitive.
    auto sets = listSliderSets(folder, SliderKind::Engine);
    // Sorted here so that the comparison doesn't depend on the order the listing returns.
    std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    // "Engine_My_Engine_X.xml" loses both prefixes and shows as "My_X". Building a file name from
    // that would give "Engine_My_X.xml", which is why each set carries its real file name.
    const std::pair<const char*, const char*> listed[] = {{"", "Engine_.xml"},
                                                          {"My_X", "Engine_My_Engine_X.xml"},
                                                          {"V8 Sport", "Engine_V8 Sport.xml"},
                                                          {"X", "Engine_Engine_X.xml"}};
    // Must stop the test on a mismatch, since the loop below indexes the expected rows by the
    // number of sets found.
    ASSERT_EQ(sets.size(), std::size(listed));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].name, listed[i].first);
        EXPECT_EQ(sets[i].file, listed[i].second);
    }
    EXPECT_TRUE(listSliderSets(folder + "missing/", SliderKind::Engine).empty());
}

}  // namespace
