/*
 * Loads the player's video and game settings from VideoConfig.xml, checks them and writes them
 * back. read fills VideoSettings and VideoOptions, replacing some out-of-range values by defaults;
 * write puts out both as one XML element. Menu changes go through rewrite, which reads the current
 * file, lays the change over a copy and writes the whole file again, so that other settings
 * survive. When the file cannot be read, rewrite starts from applyDefaultOptions and
 * applyDefaultSettings instead.
 */
#include "core/VideoConfig.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/XmlFile.h"
#include "base/TextConversion.h"
#include "base/ValueRange.h"
#include "os/Portability.h"

namespace {

const char* const kOpenGL = "OpenGL Rendering Subsystem";
constexpr double kSmallestGuiScale = 0.5, kLargestGuiScale = 3.0;

// Only the exact lower-case word counts; "True" or "1" is false.
bool isTrue(const std::string& text) { return text == "true"; }

// A setting the game and the settings editor never write (not a number, or outside what
// their controls give) takes its default, with a log line naming it.
double settingOr(double value, double low, double high, double fallback, const char* name) {
    // A value outside the range is replaced, not clamped: a Map of 1.5 becomes 0.5. NaN fails both
    // comparisons and so takes the fallback as well.
    if (value >= low && value <= high) return value;
    logMessage(std::string("VideoConfig.xml: ") + name + " of " + doubleToString(value) + " is not a setting; " +
               doubleToString(fallback) + " is used");
    return fallback;
}

// Reads the children of the Video element; false when a required one is missing.
class Reader {
public:
    // Keeps the pointer unchecked and unowned; read tests root before the first lookup, and the
    // XmlFile has to outlive the reader.
    explicit Reader(XmlNode* root) : root_(root) {}
    bool required(const char* name, std::string& out) {
        XmlNode* n = xml::child(root_, name);
        if (!n) return false;
        out = xml::text(n);
        return true;
    }
    // Leaves out alone when the element is absent. read reuses one string for many settings, so
    // the result must be tested before the string is looked at, or it would still hold an earlier
    // element's text.
    bool optional(const char* name, std::string& out) {
        XmlNode* n = xml::child(root_, name);
        if (n) out = xml::text(n);
        return n != nullptr;
    }

private:
    XmlNode* root_;
};

}  // namespace

// Reading goes through the source by resource name, writing straight to path; both must lead to
// the same file for rewrite to build on its own earlier output. source is not owned and must
// outlive this object.
VideoConfig::VideoConfig(ResourceSource& source, std::string path)
    : source_(source), path_(std::move(path)) {}

// Returns whether OpenGL is to be used, which is also the answer for each failure. Failure shows
// only in error, set to 1; success leaves error untouched, so the caller clears it first. A
// missing required element ends the reading midway, with the fields before it already overwritten.
bool VideoConfig::read(VideoSettings& s, VideoOptions& o, int& error) {
    logMessage("Parsing Config Files");
    std::string text, message;
    if (!source_.read("VideoConfig.xml", "General", text, message)) {
        logMessage("Error No Settings File?: " + message);
        error = 1;
        return true;
    }
    XmlFile file;
    if (!file.parse(text, message)) {
        logMessage("RapidXML Error, aof getoptions Exception ERROR: " + message);
        error = 1;
        return true;
    }
    XmlNode* root = file.root("Video");
    Reader r(root);
    std::string renderSystem, v;
    auto fail = [&error]() {
        error = 1;
        return true;
    };
    if (!root || !r.required("RenderSystem", renderSystem) || !r.required("ColorDepth", o.colourDepth) ||
        !r.required("FSAA", o.fsaa) || !r.required("FPM", o.fpm) ||
        !r.required("Fullscreen", o.fullscreen) || !r.required("VSYNC", o.vsync) ||
        !r.required("VideoRes", o.videoMode) || !r.required("Language", o.language))
        return fail();
    if (!r.required("Shadows", v)) return fail();
    // Accepts words as well as numbers: "true" means 4, "false" means 0, and "2" is taken as 2.
    s.shadows = v == "true" ? 4 : v == "false" ? 0 : xml::toInt(v);
    if (!r.required("Shaders", v)) return fail();
    s.shaders = isTrue(v);
    s.compositor = false;
    s.hardMouse = r.optional("HardMouse", v) && isTrue(v);
    if (!r.required("Map", v)) return fail();
    // The settings bars and the editor give sensitivities of 0 to 1.
    s.mapSensitivity = static_cast<float>(settingOr(xml::toReal(v), 0, 1, 0.5, "Map"));
    if (!r.required("Mouse", v)) return fail();
    s.mouseSensitivity = static_cast<float>(settingOr(xml::toReal(v), 0, 1, 0.5, "Mouse"));
    // An absent element means true here; the flags written with && take absence as false.
    s.tutorials = r.optional("Tutorials", v) ? isTrue(v) : true;
    s.fontSizeOffset = 0;
    // The GUI is laid out for scales around 1; far outside, windows leave the screen.
    s.guiScale = r.optional("ScaleGUI", v)
                     ? static_cast<float>(withinRange(xml::toReal(v), kSmallestGuiScale, kLargestGuiScale, 1.0, "ScaleGUI"))
                     : 1.0f;
    s.disableAutoScale = r.optional("DisableAutoScale", v) ? xml::toInt(v) : 0;
    s.borderless = r.optional("Borderless", v) && isTrue(v);
    s.ld = r.optional("ld", v) && isTrue(v);
    // The index of the game menu's four choices.
    s.autoSave = r.optional("AutoSave", v) ? static_cast<int>(settingOr(xml::toInt(v), 0, 3, 3, "AutoSave")) : 3;
    s.deleteOldReports = r.optional("DeleteOldReports", v) ? isTrue(v) : true;
    s.lockSeasons = r.optional("LockSeasons", v) && isTrue(v);
    s.saveOnExit = r.optional("SaveOnExit", v) ? isTrue(v) : true;
    s.disableHotkeys = r.optional("DisableHotkeys", v) && isTrue(v);
    s.autoSaveGUI = r.optional("AutoSaveGUI", v) && isTrue(v);
    s.powerOfTwo = r.optional("PowerOfTwo", v) ? isTrue(v) : true;
    s.frameRateLimit = r.optional("FrameRateLimit", v) ? xml::toInt(v) : 60;
    // Raises small limits only: 10 becomes 20, while 240 stays.
    if (s.frameRateLimit < 20) s.frameRateLimit = 20;
    // The settings editor's monitors: 0 to 99.
    s.monitorIndex =
        r.optional("MonitorIndex", v) ? static_cast<int>(settingOr(xml::toInt(v), 0, 99, 0, "MonitorIndex")) : 0;
    s.modName = r.optional("Mod", v) ? v : "Default";
    // The mod is a folder of the game's mod folder: a name that could leave it is no mod.
    if (!os::isPlainName(s.modName)) {
        logMessage("VideoConfig.xml: the mod \"" + s.modName + "\" is not a folder name; no mod is used");
        s.modName = "Default";
    }
    s.modActive = s.modName != "Default" && !s.modName.empty();
    // Built after the name check, since the name goes straight into the path; it is set even when
    // no mod is active.
    s.modFolder = "./media/Mods/" + s.modName;
    // The unit lookups write straight into the settings, so an absent element keeps the unit s
    // already holds. speed2 has no element of its own and follows Units_Speed.
    r.optional("Units_Fuel", s.units.fuel);
    r.optional("Units_HP", s.units.power);
    r.optional("Units_Torque", s.units.torque);
    r.optional("Units_Weight", s.units.weight);
    r.optional("Units_Distance", s.units.distance);
    r.optional("Units_BigVol", s.units.bigVolume);
    r.optional("Units_SmallVol", s.units.smallVolume);
    if (r.optional("Units_Speed", s.units.speed)) s.units.speed2 = s.units.speed;

    if (renderSystem == kOpenGL) {
        s.renderSystem = 1;
        return true;
    }
    // Any other name selects renderer 2, and powerOfTwo is then forced on whatever the file says.
    s.renderSystem = 2;
    s.powerOfTwo = true;
    return false;
}

void VideoConfig::write(bool useOpenGL, const VideoOptions& o, const VideoSettings& s) const {
    // The names must match those read looks up. Compositor and FontSize are written, but read does
    // not take them back and sets false and 0.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"RenderSystem", useOpenGL ? kOpenGL : "D3D9 RenderSystem"},
        {"ColorDepth", o.colourDepth},
        {"FSAA", o.fsaa},
        {"FPM", o.fpm},
        {"Fullscreen", o.fullscreen},
        {"VSYNC", o.vsync},
        {"VideoRes", o.videoMode},
        {"Language", o.language},
        {"Shadows", intToString(s.shadows)},
        {"Shaders", boolToString(s.shaders)},
        {"Compositor", boolToString(s.compositor)},
        {"HardMouse", boolToString(s.hardMouse)},
        {"Map", floatToString(s.mapSensitivity)},
        {"Mouse", floatToString(s.mouseSensitivity)},
        {"Tutorials", boolToString(s.tutorials)},
        {"FontSize", intToString(s.fontSizeOffset)},
        {"ScaleGUI", floatToString(s.guiScale)},
        {"DisableAutoScale", intToString(s.disableAutoScale)},
        {"Borderless", boolToString(s.borderless)},
        {"ld", boolToString(s.ld)},
        {"AutoSave", intToString(s.autoSave)},
        {"DeleteOldReports", boolToString(s.deleteOldReports)},
        {"LockSeasons", boolToString(s.lockSeasons)},
        {"SaveOnExit", boolToString(s.saveOnExit)},
        {"DisableHotkeys", boolToString(s.disableHotkeys)},
        {"AutoSaveGUI", boolToString(s.autoSaveGUI)},
        {"PowerOfTwo", boolToString(s.powerOfTwo)},
        {"FrameRateLimit", intToString(s.frameRateLimit)},
        {"MonitorIndex", intToString(s.monitorIndex)},
        {"Mod", s.modName},
        {"Units_Fuel", s.units.fuel},
        {"Units_HP", s.units.power},
        {"Units_Torque", s.units.torque},
        {"Units_Weight", s.units.weight},
        {"Units_Distance", s.units.distance},
        {"Units_BigVol", s.units.bigVolume},
        {"Units_SmallVol", s.units.smallVolume},
        {"Units_Speed", s.units.speed},
    };
    std::string out = "<Video> \n\t";
    for (const auto& [name, value] : rows) {
        // Escaping keeps a value such as a mod name containing & from breaking the XML.
        out += std::string("<") + name + ">" + xml::escape(value) + "</" + name + ">\n";
        // Every element but Language is followed by a tab, so Shadows starts a line.
        if (std::string(name) != "Language") out += "\t";
    }
    out += "</Video>";
    writeWholeFile(path_, out);
}

void VideoConfig::rewrite(VideoSettings& s, const GameMenuOptions* game, const bool* tutorials) {
    VideoOptions o;
    int error = 0;
    // When the file is readable, the values it holds replace unsaved ones in s before anything is
    // written.
    bool openGL = read(s, o, error);
    GameMenuOptions given = game ? *game : GameMenuOptions{};
    if (error > 0) {
        applyDefaultOptions(o);
        applyDefaultSettings(s);
        openGL = true;
        // A missing or broken file gets the default game options, whatever was given.
        given = GameMenuOptions{"3", "true", "false", "true", "false", "false"};
    }
    // Changes go into a copy: s does not receive them, and a caller that wants the new value there
    // sets it afterwards, as setTutorialsEnabled does.
    VideoSettings out = s;
    if (tutorials) out.tutorials = *tutorials;
    if (game) {
        out.autoSave = xml::toInt(given.autoSave);
        out.deleteOldReports = isTrue(given.deleteOldReports);
        out.lockSeasons = isTrue(given.lockSeasons);
        out.saveOnExit = isTrue(given.saveOnExit);
        out.disableHotkeys = isTrue(given.disableHotkeys);
        out.autoSaveGUI = isTrue(given.autoSaveGUI);
    }
    write(openGL, o, out);
}

void VideoConfig::writeGameOptions(VideoSettings& s, GameMenuOptions options) {
    rewrite(s, &options, nullptr);
}

void VideoConfig::setTutorialsEnabled(VideoSettings& s, bool on) {
    rewrite(s, nullptr, &on);
    // Set after rewrite, because the read inside it would overwrite an earlier assignment.
    s.tutorials = on;
}

void applyDefaultOptions(VideoOptions& o) {
    // All seven are strings given by position, so a swapped pair would compile unnoticed.
    o = VideoOptions{"32", "0", "", "No", "Yes", "1024 x 768", "English"};
}

// Not a full reset: guiScale, disableAutoScale, frameRateLimit, monitorIndex and units keep what s
// holds.
void applyDefaultSettings(VideoSettings& s) {
    s.renderSystem = 1;
    s.shadows = 0;
    s.shaders = false;
    s.compositor = false;
    s.borderless = false;
    s.hardMouse = true;
    s.mapSensitivity = 0.5f;
    s.mouseSensitivity = 0.5f;
    s.tutorials = true;
    s.fontSizeOffset = 0;
    s.ld = false;
    s.autoSave = 3;
    s.deleteOldReports = true;
    s.lockSeasons = false;
    s.saveOnExit = true;
    s.disableHotkeys = false;
    s.modName = "Default";
    s.modActive = false;
    s.modFolder = "./media/Mods/Default";
    s.autoSaveGUI = false;
    s.powerOfTwo = true;
}
