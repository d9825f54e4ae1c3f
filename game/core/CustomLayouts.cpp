/*
 * Saves and restores, as a small XML file, the flags that mark custom layouts, and finds a
 * screen's sheet by number. One flag table drives both writing and reading, so the element names
 * agree. Loading takes the flags only when no version or size in the file differs from the current
 * one; otherwise it writes a new file with default flags.
 */
#include "core/CustomLayouts.h"

#include "base/Log.h"
#include "base/XmlFile.h"

namespace {

// Changing this number makes files written earlier count as outdated, and their flags are reset on
// the next load.
constexpr int kLayoutVersion = 200000001;

struct FlagRow {
    const char* element;
    // A pointer to member, so one loop can read or set each row's flag in whatever object it is
    // given.
    bool CustomLayoutFlags::*flag;
};

// File order of the flag elements.
const FlagRow kFlags[] = {
    {"mainmenu", &CustomLayoutFlags::mainmenu}, {"standalone", &CustomLayoutFlags::standalone},
    {"rnd", &CustomLayoutFlags::rnd},           {"worldmap", &CustomLayoutFlags::worldmap},
    {"racing", &CustomLayoutFlags::racing},     {"showroom", &CustomLayoutFlags::showroom},
    {"finance", &CustomLayoutFlags::finance},   {"office", &CustomLayoutFlags::office},
    {"endturn", &CustomLayoutFlags::endturn},   {"ng", &CustomLayoutFlags::ng},
    {"bankrupt", &CustomLayoutFlags::bankrupt},
};

// The standalone, endturn and bankrupt flags have no screen here.
const CustomLayoutScreen kScreens[] = {
    {1, "MainMenu.sheet", &CustomLayoutFlags::mainmenu},
    {2, "NGWorldMap.sheet", &CustomLayoutFlags::ng},
    {3, "Office.sheet", &CustomLayoutFlags::office},
    {4, "WorldMapState.sheet", &CustomLayoutFlags::worldmap},
    {5, "RnDState.sheet", &CustomLayoutFlags::rnd},
    {6, "Racing.sheet", &CustomLayoutFlags::racing},
    {7, "FinanceState.sheet", &CustomLayoutFlags::finance},
    {8, "ShowroomState.sheet", &CustomLayoutFlags::showroom},
};

}  // namespace

// The result points into a static table, so the caller must not free it; a number outside 1 to 8
// gives null.
const CustomLayoutScreen* customLayoutScreen(int number) {
    for (const CustomLayoutScreen& s : kScreens)
        if (s.number == number) return &s;
    return nullptr;
}

bool writeCustomLayoutSettings(const std::string& path, const CustomLayoutFlags& flags,
                               unsigned width, unsigned height) {
    std::string out =
        "<!-- Warning, Internal Use Only, Editing this file by hand will break the game!-->\n\t"
        "<customGUI>\n\t";
    out += "<version>" + std::to_string(kLayoutVersion) + "</version>\n\t";
    out += "<x>" + std::to_string(width) + "</x>\n\t";
    out += "<y>" + std::to_string(height) + "</y>\n\t";
    for (const FlagRow& f : kFlags)
        out += std::string("<") + f.element + ">" + (flags.*f.flag ? "true" : "false") + "</" + f.element + ">\n\t";
    out += "</customGUI>\n\t";
    return writeWholeFile(path, out);
}

void loadCustomLayoutSettings(ResourceSource& source, const std::string& path,
                              CustomLayoutFlags& flags, unsigned width, unsigned height) {
    logMessage("Parsing Custom GUI");
    std::string text, error;
    if (!source.read("CustomGUISize.xml", "General", text, error)) {
        logMessage("\nException Occured Could Find CustomGUISize.xml \n" + error);
        return;
    }
    XmlFile file;
    if (!file.parse(text, error)) {
        logMessage("RapidXML Error, aof loadcustomgui Exception ERROR: " + error);
        return;
    }
    XmlNode* root = file.root("customGUI");
    // A missing element does not count as a difference, but one without digits reads as 0. long
    // long holds both the int version and the unsigned sizes unchanged.
    auto differs = [root](const char* name, long long value) {
        XmlNode* n = xml::child(root, name);
        return n && xml::toInt(xml::text(n)) != value;
    };
    if (!root || differs("version", kLayoutVersion) || differs("x", width) || differs("y", height)) {
        // Only the file is reset; the caller's flags keep their values.
        writeCustomLayoutSettings(path, CustomLayoutFlags{}, width, height);
        return;
    }
    // A flag without an element keeps its value. Only the exact text "true" sets one, so "True"
    // clears it.
    for (const FlagRow& f : kFlags)
        if (XmlNode* n = xml::child(root, f.element)) flags.*f.flag = xml::text(n) == "true";
}
