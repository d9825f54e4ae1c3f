/*
 * Checks how VideoConfig reads, writes and partly updates the settings file, and which defaults
 * stand in for absent or unusable values. Each test works on a VideoConfig.xml in a temporary
 * folder of its own, written either from the fileWith text or by VideoConfig itself. A read fills
 * a VideoSettings and a VideoOptions and reports through two channels: error becomes 1 when the
 * file or a required element is missing, and the return value tells whether the render system is
 * OpenGL. After such an error the caller applies the defaults with applyDefaultOptions and
 * applyDefaultSettings.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/VideoConfig.h"

namespace {

// The order of the members matters: they are initialised as declared, and config needs both source
// and the path of folder. Destruction runs the other way, so the folder is removed last. A new
// fixture holds no settings file until a test writes one.
struct Fixture {
    TempFolder folder{"video"};
    FolderResourceSource source;
    VideoConfig config{source, folder.path() + "VideoConfig.xml"};
    Fixture() { source.addFolder("General", folder.path()); }
};

// Builds a file with the required elements and puts extra just before the root end tag, where
// tests add optional ones. Several tests search for the exact texts "OpenGL Rendering Subsystem",
// "<Shadows>2" and "<Map>0.5</Map>" to swap or cut them, so a change to these values has to be
// made there too.
std::string fileWith(const std::string& extra) {
    return "<Video><RenderSystem>OpenGL Rendering Subsystem</RenderSystem><ColorDepth>32</ColorDepth>"
           "<FSAA>0</FSAA><FPM></FPM><Fullscreen>No</Fullscreen><VSYNC>Yes</VSYNC>"
           "<VideoRes>1280 x 720</VideoRes><Language>English</Language><Shadows>2</Shadows>"
           "<Shaders>true</Shaders><Map>0.5</Map><Mouse>0.5</Mouse>" +
           extra + "</Video>";
}

}  // namespace

TEST(VideoConfig, MissingFileReportsErrorAndDefaultsApply) {
    Fixture f;
    LogCapture log;
    VideoSettings s;
    VideoOptions o;
    int error = 0;
    // True does not mean success: a missing file returns it as well, and only error tells that the
    // read failed.
    EXPECT_TRUE(f.config.read(s, o, error));
    EXPECT_EQ(error, 1);
    EXPECT_TRUE(log.contains("Error No Settings File?: "));
    applyDefaultOptions(o);
    applyDefaultSettings(s);
    EXPECT_EQ(o.videoMode, "1024 x 768");
    EXPECT_EQ(o.fullscreen, "No");
    EXPECT_EQ(o.vsync, "Yes");
    EXPECT_EQ(o.language, "English");
    EXPECT_FALSE(s.shaders);
    EXPECT_TRUE(s.hardMouse);
    EXPECT_TRUE(s.tutorials);
    EXPECT_EQ(s.autoSave, 3);
    // This 60 does not come from applyDefaultSettings, which leaves the frame limit alone, as the
    // next test shows with 144.
    EXPECT_EQ(s.frameRateLimit, 60);
}

TEST(VideoConfig, DefaultsReplaceEverySettingOfAnUnreadableFileAndKeepTheRest) {
    // Start from a value other than the default in every field, so each default has to be written.
    VideoSettings s;
    s.renderSystem = 2;
    s.shadows = 4;
    s.shaders = s.compositor = s.borderless = s.ld = s.lockSeasons = s.disableHotkeys = s.autoSaveGUI = true;
    s.hardMouse = s.tutorials = s.deleteOldReports = s.saveOnExit = s.powerOfTwo = false;
    s.mapSensitivity = s.mouseSensitivity = 0.9f;
    s.fontSizeOffset = 2;
    s.autoSave = 7;
    s.modName = "Classic";
    s.modActive = true;
    s.modFolder = "./media/Mods/Classic";
    s.guiScale = 1.25f;
    s.disableAutoScale = 1;
    s.frameRateLimit = 144;
    s.monitorIndex = 2;
    s.units.weight = "kg";
    // The values go in by position: colour depth, FSAA, FPM, fullscreen, vsync, video mode,
    // language.
    VideoOptions o{"16", "4", "x", "Yes", "No", "1920 x 1080", "Deutsch"};
    applyDefaultOptions(o);
    applyDefaultSettings(s);
    EXPECT_EQ(o.colourDepth, "32");
    EXPECT_EQ(o.fsaa, "0");
    EXPECT_EQ(o.fpm, "");
    EXPECT_EQ(o.fullscreen, "No");
    EXPECT_EQ(o.vsync, "Yes");
    EXPECT_EQ(o.videoMode, "1024 x 768");
    EXPECT_EQ(o.language, "English");
    EXPECT_EQ(s.renderSystem, 1);
    EXPECT_EQ(s.shadows, 0);
    EXPECT_FALSE(s.shaders);
    EXPECT_FALSE(s.compositor);
    EXPECT_FALSE(s.borderless);
    EXPECT_TRUE(s.hardMouse);
    EXPECT_FLOAT_EQ(s.mapSensitivity, 0.5f);
    EXPECT_FLOAT_EQ(s.mouseSensitivity, 0.5f);
    EXPECT_TRUE(s.tutorials);
    EXPECT_EQ(s.fontSizeOffset, 0);
    EXPECT_FALSE(s.ld);
    EXPECT_EQ(s.autoSave, 3);
    EXPECT_TRUE(s.deleteOldReports);
    EXPECT_FALSE(s.lockSeasons);
    EXPECT_TRUE(s.saveOnExit);
    EXPECT_FALSE(s.disableHotkeys);
    EXPECT_EQ(s.modName, "Default");
    EXPECT_FALSE(s.modActive);
    EXPECT_EQ(s.modFolder, "./media/Mods/Default");
    EXPECT_FALSE(s.autoSaveGUI);
    EXPECT_TRUE(s.powerOfTwo);
    // Scale, auto-scale switch, frame cap, monitor and units are left as they were.
    EXPECT_FLOAT_EQ(s.guiScale, 1.25f);
    EXPECT_EQ(s.disableAutoScale, 1);
    EXPECT_EQ(s.frameRateLimit, 144);
    EXPECT_EQ(s.monitorIndex, 2);
    EXPECT_EQ(s.units.weight, "kg");
}

TEST(VideoConfig, WrittenFileReadsBackTheSameSettings) {
    Fixture f;
    VideoSettings s;
    s.shadows = 2;
    s.shaders = false;
    s.hardMouse = true;
    s.mapSensitivity = 0.25f;
    s.guiScale = 1.25f;
    s.autoSave = 2;
    s.saveOnExit = true;
    s.frameRateLimit = 144;
    s.monitorIndex = 1;
    // The characters & and < have a meaning in XML, so the name survives the round trip only if
    // write escapes them and read turns them back.
    s.modName = "Classic & <Co>";
    s.units.weight = "kg";
    s.units.speed = "km/h";
    s.fontSizeOffset = 3;
    s.compositor = true;
    VideoOptions o{"32", "4", "", "Yes", "No", "1920 x 1080", "Deutsch"};
    f.config.write(true, o, s);

    // Reads into fresh objects, so that a value which was never stored cannot pass by being left
    // over from s.
    VideoSettings r;
    VideoOptions ro;
    int error = 0;
    EXPECT_TRUE(f.config.read(r, ro, error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ro.fsaa, "4");
    EXPECT_EQ(ro.videoMode, "1920 x 1080");
    EXPECT_EQ(ro.language, "Deutsch");
    EXPECT_EQ(r.shadows, 2);
    EXPECT_FALSE(r.shaders);
    EXPECT_TRUE(r.hardMouse);
    EXPECT_FLOAT_EQ(r.mapSensitivity, 0.25f);
    EXPECT_FLOAT_EQ(r.guiScale, 1.25f);
    EXPECT_EQ(r.autoSave, 2);
    EXPECT_TRUE(r.saveOnExit);
    EXPECT_EQ(r.frameRateLimit, 144);
    EXPECT_EQ(r.monitorIndex, 1);
    // Nothing here sets modActive or modFolder in s. The reader derives both from the mod name.
    EXPECT_TRUE(r.modActive);
    EXPECT_EQ(r.modFolder, "./media/Mods/Classic & <Co>");
    EXPECT_EQ(r.units.weight, "kg");
    // Only speed was set before writing. The reader fills speed2 from the same stored unit, so the
    // two agree after a read.
    EXPECT_EQ(r.units.speed2, "km/h");
    EXPECT_EQ(r.fontSizeOffset, 0);  // never read back
    EXPECT_FALSE(r.compositor);
    // Shadows starts a line; the file ends with the root end tag.
    const std::string text = f.folder.read("VideoConfig.xml");
    EXPECT_NE(text.find("</Language>\n<Shadows>"), std::string::npos);
    // The end tag is 8 characters long and has to be the very last text, so no line break may
    // follow it.
    EXPECT_EQ(text.substr(text.size() - 8), "</Video>");
}

// A file of only the required elements: each optional one takes its own default, starting from a value
// other than it. "true" shadows read as 4. Any render system but OpenGL is choice 2, forces power-of-two
// textures on and reads as not OpenGL.
TEST(VideoConfig, MissingOptionalElementsTakeTheirDefaults) {
    for (const char* render : {"OpenGL Rendering Subsystem", "D3D9 RenderSystem"}) {
        Fixture f;
        std::string text = fileWith("");
        // 26 is the length of "OpenGL Rendering Subsystem", and the 10 below that of "<Shadows>2".
        // The end tags stay in place, so the file remains well formed.
        text.replace(text.find("OpenGL Rendering Subsystem"), 26, render);
        text.replace(text.find("<Shadows>2"), 10, "<Shadows>true");
        f.folder.write("VideoConfig.xml", text);
        VideoSettings s;
        s.hardMouse = s.borderless = s.ld = s.lockSeasons = s.disableHotkeys = s.autoSaveGUI = true;
        s.tutorials = s.deleteOldReports = s.saveOnExit = s.powerOfTwo = false;
        s.disableAutoScale = 1;
        s.autoSave = 7;
        s.frameRateLimit = 144;
        s.monitorIndex = 2;
        VideoOptions o;
        int error = 0;
        // rfind with position 0 can match only at the start, which makes this a test for the
        // prefix "OpenGL".
        const bool openGL = std::string(render).rfind("OpenGL", 0) == 0;
        EXPECT_EQ(f.config.read(s, o, error), openGL) << render;
        EXPECT_EQ(error, 0);
        EXPECT_EQ(s.renderSystem, openGL ? 1 : 2);
        EXPECT_EQ(s.shadows, 4);
        // A missing element gives false here, while applyDefaultSettings gives true. The two sets
        // of defaults differ on this setting and cannot replace one another.
        EXPECT_FALSE(s.hardMouse);
        EXPECT_TRUE(s.tutorials);
        EXPECT_EQ(s.disableAutoScale, 0);
        EXPECT_FALSE(s.borderless);
        EXPECT_FALSE(s.ld);
        EXPECT_EQ(s.autoSave, 3);
        EXPECT_TRUE(s.deleteOldReports);
        EXPECT_FALSE(s.lockSeasons);
        EXPECT_TRUE(s.saveOnExit);
        EXPECT_FALSE(s.disableHotkeys);
        EXPECT_FALSE(s.autoSaveGUI);
        // True for both render systems, but for different reasons: with OpenGL it is the default
        // of the missing element, with the other one it is forced.
        EXPECT_TRUE(s.powerOfTwo);
        EXPECT_EQ(s.frameRateLimit, 60);
        EXPECT_EQ(s.monitorIndex, 0);
        EXPECT_EQ(s.modName, "Default");
        EXPECT_FALSE(s.modActive);
    }
}

TEST(VideoConfig, ValueFormsFollowTheReaderRules) {
    struct Case {
        const char* extra;
        int shadows;
        int frameRate;
        bool tutorials;
    };
    // Switches are matched by case: "TRUE" reads as false, although a missing Tutorials element
    // gives true. A low frame rate is raised to 20 and does not fall back to 60, so 10 and 0 both
    // read as 20.
    const Case cases[] = {
        {"<FrameRateLimit>10</FrameRateLimit>", 2, 20, true},
        {"<FrameRateLimit>0</FrameRateLimit><Tutorials>TRUE</Tutorials>", 2, 20, false},
        {"<FrameRateLimit>144</FrameRateLimit><Tutorials>true</Tutorials>", 2, 144, true},
        // The floor of 20 itself and the first rates on either side of it; no limit written gives 60.
        {"<FrameRateLimit>19</FrameRateLimit>", 2, 20, true},
        {"<FrameRateLimit>20</FrameRateLimit>", 2, 20, true},
        {"<FrameRateLimit>21</FrameRateLimit>", 2, 21, true},
        {"", 2, 60, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.folder.write("VideoConfig.xml", fileWith(c.extra));
        VideoSettings s;
        VideoOptions o;
        int error = 0;
        f.config.read(s, o, error);
        EXPECT_EQ(error, 0) << c.extra;
        EXPECT_EQ(s.frameRateLimit, c.frameRate) << c.extra;
        EXPECT_EQ(s.tutorials, c.tutorials) << c.extra;
        EXPECT_FLOAT_EQ(s.guiScale, 1.0f) << "no scale written: " << c.extra;
    }
    // The mod folder stays inside the game's mod folder.
    for (auto [text, folder] : {std::pair{"Classic", "./media/Mods/Classic"}, {"../../../etc", "./media/Mods/Default"},
                                {"a/b", "./media/Mods/Default"}, {"..", "./media/Mods/Default"}}) {
        Fixture f;
        f.folder.write("VideoConfig.xml", fileWith(std::string("<Mod>") + text + "</Mod>"));
        VideoSettings s;
        VideoOptions o;
        int error = 0;
        f.config.read(s, o, error);
        EXPECT_EQ(s.modFolder, folder) << text;
        // A rejected name also leaves the mod inactive. "a/b" therefore gives the Default folder
        // with modActive false, just as if no mod had been chosen.
        EXPECT_EQ(s.modActive, std::string(text) == "Classic") << text;
    }
    // A GUI scale the layout cannot use is kept within 0.5..3 (not a number: 1).
    for (auto [text, value] : {std::pair{"1.5", 1.5f}, {"1e308", 3.0f}, {"nan", 1.0f}, {"0", 0.5f}, {"-2", 0.5f}}) {
        Fixture f;
        f.folder.write("VideoConfig.xml", fileWith(std::string("<ScaleGUI>") + text + "</ScaleGUI>"));
        VideoSettings s;
        VideoOptions o;
        int error = 0;
        f.config.read(s, o, error);
        // 1e308 is too large for a float, yet it has to end at the upper bound of 3. Unlike the
        // sensitivities, a scale out of range moves to the nearest bound: -2 becomes 0.5, not 1.
        EXPECT_FLOAT_EQ(s.guiScale, value) << text;
    }
    // Shadows accepts a word or a number: true is 4, false is 0 and digits are taken as they are.
    // Text that is neither, such as "abc", gives 0.
    for (auto [text, value] : {std::pair{"true", 4}, {"false", 0}, {"2", 2}, {"abc", 0}}) {
        Fixture f;
        std::string file = fileWith("");
        file.replace(file.find("<Shadows>2"), 10, std::string("<Shadows>") + text);
        f.folder.write("VideoConfig.xml", file);
        VideoSettings s;
        VideoOptions o;
        int error = 0;
        f.config.read(s, o, error);
        EXPECT_EQ(s.shadows, value) << text;
    }
}

// Settings no control of the game or the editor writes fall back to their defaults, each
// with a log line; those at the ends of their ranges are kept.
TEST(VideoConfig, SettingsOutsideTheirRangesTakeTheirDefaultsWithALogLine) {
    // The expected value is a double so that one column can serve the float sensitivities and the
    // integer settings alike.
    struct Case {
        const char* element;
        const char* text;
        double read;  // the setting as read
        bool logged;
    } cases[] = {
        {"Map", "nan", 0.5, true},        {"Map", "-0.1", 0.5, true},     {"Map", "1.1", 0.5, true},
        {"Map", "inf", 0.5, true},        {"Map", "0", 0, false},         {"Map", "1", 1, false},
        {"Mouse", "nan", 0.5, true},      {"Mouse", "-1e308", 0.5, true}, {"Mouse", "0.25", 0.25, false},
        {"AutoSave", "-1", 3, true},      {"AutoSave", "4", 3, true},     {"AutoSave", "0", 0, false},
        {"MonitorIndex", "-1", 0, true},  {"MonitorIndex", "100", 0, true}, {"MonitorIndex", "99", 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.text);
        Fixture f;
        // Both optional elements are added with valid values other than their defaults, so that
        // each element named in the table is present in the file and can have its text replaced.
        std::string file = fileWith(std::string("<AutoSave>2</AutoSave><MonitorIndex>1</MonitorIndex>"));
        const std::string open = std::string("<") + c.element + ">";
        const std::size_t at = file.find(open) + open.size();
        // Replaces what stands between the start tag and the next "<". For the first row,
        // "<Map>0.5</Map>" becomes "<Map>nan</Map>".
        file.replace(at, file.find('<', at) - at, c.text);
        f.folder.write("VideoConfig.xml", file);
        VideoSettings s;
        VideoOptions o;
        int error = 0;
        // Has to exist before the read, since it collects only lines logged during its life.
        LogCapture log;
        f.config.read(s, o, error);
        // A value out of range is repaired and logged but is no read error, so the caller keeps
        // the rest of the file instead of applying the defaults.
        EXPECT_EQ(error, 0);
        const std::string element = c.element;
        const double read = element == "Map"        ? s.mapSensitivity
                            : element == "Mouse"    ? s.mouseSensitivity
                            : element == "AutoSave" ? s.autoSave
                                                    : s.monitorIndex;
        EXPECT_FLOAT_EQ(static_cast<float>(read), static_cast<float>(c.read));
        // Checks both directions: a replaced value must be logged with its element name, and a
        // value at the end of its range, such as 0 or 1 for Map, must not be.
        EXPECT_EQ(log.contains("VideoConfig.xml: " + element + " of "), c.logged);
    }
}

// The file asks for PowerOfTwo false, but a render system other than OpenGL overrides it. The
// second half cuts out Map, a required element, which counts as a failed read and does not fall
// back to 0.5.
TEST(VideoConfig, OtherRenderSystemForcesPowerOfTwoAndMissingMapFails) {
    Fixture f;
    std::string file = fileWith("<PowerOfTwo>false</PowerOfTwo>");
    file.replace(file.find("OpenGL Rendering Subsystem"), 26, "D3D9 RenderSystem");
    f.folder.write("VideoConfig.xml", file);
    VideoSettings s;
    VideoOptions o;
    int error = 0;
    EXPECT_FALSE(f.config.read(s, o, error));
    EXPECT_EQ(s.renderSystem, 2);
    EXPECT_TRUE(s.powerOfTwo);

    std::string noMap = fileWith("");
    noMap.erase(noMap.find("<Map>"), std::string("<Map>0.5</Map>").size());
    f.folder.write("VideoConfig.xml", noMap);
    // Cleared so that the 1 expected below can only come from the second read. That read has to go
    // back to the file, which was rewritten under the same config.
    error = 0;
    EXPECT_TRUE(f.config.read(s, o, error));
    EXPECT_EQ(error, 1);
}

TEST(VideoConfig, PartialWritersKeepTheRestAndAMissingFileGetsTheDefaultGameOptions) {
    Fixture f;
    VideoSettings s;
    // On a missing file the default game options are written, not the values given; once the
    // file is there, the values given.
    const GameMenuOptions given{"1", "false", "true", "false", "true", "false"};
    // With no file there, this call has to create a complete one: the read below ends with error
    // 0, which needs the required elements too.
    f.config.writeGameOptions(s, given);
    VideoSettings r;
    VideoOptions o;
    int error = 0;
    f.config.read(r, o, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(r.autoSave, 3);
    EXPECT_TRUE(r.deleteOldReports);
    EXPECT_FALSE(r.lockSeasons);
    EXPECT_TRUE(r.saveOnExit);
    EXPECT_FALSE(r.disableHotkeys);
    EXPECT_FALSE(r.autoSaveGUI);
    // The same call now finds the file and changes only the game options in it. The video mode of
    // 1024 x 768 from the first call is still there afterwards.
    f.config.writeGameOptions(s, given);
    f.config.read(r, o, error);
    EXPECT_EQ(r.autoSave, 1);
    EXPECT_FALSE(r.deleteOldReports);
    EXPECT_TRUE(r.lockSeasons);
    EXPECT_TRUE(r.disableHotkeys);
    EXPECT_EQ(o.videoMode, "1024 x 768");

    // Changes the setting in s and in the file at once. The read into r proves the file part, and
    // autoSave still being 1 shows that the earlier options were kept.
    f.config.setTutorialsEnabled(s, false);
    EXPECT_FALSE(s.tutorials);
    f.config.read(r, o, error);
    EXPECT_FALSE(r.tutorials);
    EXPECT_EQ(r.autoSave, 1);
}
