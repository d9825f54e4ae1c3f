// The saved slider files: names, numbers, the written form and the folder listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screens/studio/SliderFiles.h"

namespace fs = std::filesystem;
using namespace studio;

namespace {

class SliderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vt_sliders_XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string folder;
};

TEST(SliderValues, LeadingNumbersAndNames) {
    const std::pair<const char*, double> numbers[] = {
        {"40.0", 40}, {"  55.9", 55.9}, {"12.5.3", 12.5}, {"abc", 0}, {"", 0}, {"7x", 7}, {"-3", -3}, {".5", 0.5}};
    for (const auto& [text, value] : numbers) EXPECT_DOUBLE_EQ(leadingNumber(text), value) << text;
    const std::pair<const char*, bool> names[] = {{"Sport 2", true},  {"V-8", true},      {"", true},
                                                  {"../x", false},    {"a/b", false},     {"na\xC3\xAFve", false},
                                                  {"Tab\there", false}, {"semi;colon", false}};
    for (const auto& [name, ok] : names) EXPECT_EQ(isSliderSetName(name), ok) << name;
}

TEST_F(SliderFiles, WrittenWholeAndReadBackByName) {
    const std::string path = folder + "Engine_V8.xml";
    std::string error;
    ASSERT_TRUE(writeSliderFile(path, SliderKind::Engine,
                                {{"slider_stroke", "86.40"}, {"Layout", "V & \"Vee\" <8>"}, {"DesignPace", "50.0"}},
                                error));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_EQ(read(path), "\t<Engine>\n\t\t<slider_stroke>86.40</slider_stroke>\n"
                          "\t\t<Layout>V &amp; &quot;Vee&quot; &lt;8&gt;</Layout>\n"
                          "\t\t<DesignPace>50.0</DesignPace>\n\t</Engine>\n");
    const auto sets = readSliderFile(path, SliderKind::Engine);
    ASSERT_TRUE(sets && sets->size() == 1);
    EXPECT_EQ(sliderValue(sets->front(), "Layout"), "V & \"Vee\" <8>");
    EXPECT_EQ(sliderValue(sets->front(), "slider_stroke"), "86.40");
    EXPECT_EQ(sliderValue(sets->front(), "missing"), "");
    // Another kind's root is not read as this kind.
    EXPECT_TRUE(readSliderFile(path, SliderKind::Chassis)->empty());
    // A folder that is not there: nothing written, a reason given.
    EXPECT_FALSE(writeSliderFile(folder + "none/Engine_X.xml", SliderKind::Engine, {}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(readSliderFile(folder + "Engine_Missing.xml", SliderKind::Engine));
}

TEST_F(SliderFiles, HandEditedFilesAreReadByElementName) {
    std::ofstream(folder + "Chassis_Two.xml") << "<Chassis><FD_Width>20</FD_Width><FD_Length>10</FD_Length></Chassis>"
                                                 "<Chassis><FD_Length>30</FD_Length></Chassis>";
    std::ofstream(folder + "Chassis_Bad.xml") << "<Chassis><FD_Length>10</Chassis>";
    const auto sets = readSliderFile(folder + "Chassis_Two.xml", SliderKind::Chassis);
    ASSERT_TRUE(sets && sets->size() == 2);
    EXPECT_EQ(sliderValue((*sets)[0], "FD_Length"), "10");
    EXPECT_EQ(sliderValue((*sets)[1], "FD_Length"), "30");
    EXPECT_FALSE(readSliderFile(folder + "Chassis_Bad.xml", SliderKind::Chassis));
}

TEST_F(SliderFiles, TheListingKeepsEachSetsOwnFile) {
    for (const char* f : {"Engine_V8 Sport.xml", "engine_v8.xml", "Chassis_Light.xml", "Placeholder.txt",
                          "Engine_Engine_X.xml", "Engine_.xml", "Engine_notes.txt"})
        std::ofstream(folder + f) << "";
    auto sets = listSliderSets(folder, SliderKind::Engine);
    std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].name, "");
    EXPECT_EQ(sets[0].file, "Engine_.xml");
    EXPECT_EQ(sets[1].name, "Engine_X");
    EXPECT_EQ(sets[1].file, "Engine_Engine_X.xml");
    EXPECT_EQ(sets[2].name, "V8 Sport");
    EXPECT_TRUE(listSliderSets(folder + "missing/", SliderKind::Engine).empty());
}

}  // namespace
