/*
 * Saves a set of named slider texts as a small XML file, loads such files back and lists the ones
 * in a folder. The kind decides the file name prefix, the root element cut from that prefix and
 * the table of lines that writing walks. Reading ignores those tables and returns whatever child
 * elements it finds, so values travel as plain name and text pairs until sliderValue picks one and
 * leadingNumber or leadingWholePart makes it a number. Nothing is kept between calls. A caller
 * lists first, then uses the returned file name to reach the file.
 */
#include "screens/studio/SliderFiles.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "base/XmlFile.h"
#include "os/Portability.h"

namespace studio {

// Each prefix must end in exactly one separator character, because sliderFileRoot drops the last
// character to get the element name. No prefix is the start of another, so a file is listed under
// one kind at most.
std::string sliderFilePrefix(SliderKind kind) {
    switch (kind) {
    case SliderKind::Chassis: return "Chassis_";
    case SliderKind::Engine: return "Engine_";
    case SliderKind::Gearbox: return "Gearbox_";
    case SliderKind::Vehicle: return "Car_";
    }
    // Reached only by a value cast from outside the enum. Leaving out a default label lets a
    // compiler warn when a new kind has no case here.
    return "";
}

// Derived rather than listed again, so the writer, the reader and the file name cannot disagree:
// "Gearbox_" gives "Gearbox".
std::string sliderFileRoot(SliderKind kind) {
    std::string prefix = sliderFilePrefix(kind);
    return prefix.substr(0, prefix.size() - 1);
}

// The ranges are spelled out so the answer does not change with the locale, and bytes of accented
// UTF-8 letters are refused. Underscore and dot are refused too, so an accepted name can hold
// neither a prefix nor ".xml", and listSliderSets shows it back unchanged. An empty name passes,
// as no character fails.
bool isSliderSetName(const std::string& name) {
    for (unsigned char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

namespace {

// One line of a slider file: the element, the text that opens and the text that closes
// it (the odd blanks belong to the format), and the value it carries when that is another
// element's (the gearbox's maximum torque repeats the torque ratio box).
struct FileLine {
    // Both the tag's name and the key looked up in the values, so it must match the name inside
    // open and close exactly.
    const char* element;
    const char* open;
    const char* close;
    // Null means the line carries its own element's value.
    const char* valueOf;
};

// Table order is file order. The spellings, "TECH_Compoenents" included, are the keys values are
// stored and found under, so changing one here would make sets saved earlier miss that value. A
// blank before ">" in an opening tag is legal XML and is not part of the name.
const FileLine kChassisLines[] = {
    {"FD_Length", "\t\t<FD_Length>", "</FD_Length>\n ", nullptr},
    {"FD_Width", "\t\t<FD_Width >", "</FD_Width>\n", nullptr},
    {"FD_Height", "\t\t<FD_Height>", "</FD_Height>\n", nullptr},
    {"FD_Weight", "\t\t<FD_Weight>", "</FD_Weight>\n ", nullptr},
    {"FD_ENG_Width", "\t\t<FD_ENG_Width>", "</FD_ENG_Width> \n", nullptr},
    {"FD_ENG_Length", "\t\t<FD_ENG_Length>", "</FD_ENG_Length>\n", nullptr},
    {"SUS_Stability", "\t\t<SUS_Stability>", "</SUS_Stability>\n", nullptr},
    {"SUS_Comfort", "\t\t<SUS_Comfort>", "</SUS_Comfort>\n", nullptr},
    {"SUS_Performance", "\t\t<SUS_Performance>", "</SUS_Performance>\n", nullptr},
    {"SUS_Braking", "\t\t<SUS_Braking>", "</SUS_Braking>\n", nullptr},
    {"SUS_Durability", "\t\t<SUS_Durability>", "</SUS_Durability> \n", nullptr},
    {"DE_Performance", "\t\t<DE_Performance>", "</DE_Performance>\n", nullptr},
    {"DE_Control", "\t\t<DE_Control>", "</DE_Control>\n", nullptr},
    {"DE_Str", "\t\t<DE_Str>", "</DE_Str>\n", nullptr},
    {"DE_Depend", "\t\t<DE_Depend>", "</DE_Depend>\n", nullptr},
    {"TECH_Materials", "\t\t<TECH_Materials>", "</TECH_Materials>\n", nullptr},
    {"TECH_Compoenents", "\t\t<TECH_Compoenents>", "</TECH_Compoenents>\n", nullptr},
    {"TECH_Techniques", "\t\t<TECH_Techniques>", "</TECH_Techniques>\n", nullptr},
    {"TECH_Tech", "\t\t<TECH_Tech>", "</TECH_Tech>\n", nullptr},
    {"DesignPace", "\t\t<DesignPace>", "</DesignPace>\n", nullptr},
    {"Frame_Type", "\t\t<Frame_Type>", "</Frame_Type>\n", nullptr},
    {"Drivetrain", "\t\t<Drivetrain>", "</Drivetrain>\n", nullptr},
    {"Fr_Suspension", "\t\t<Fr_Suspension>", "</Fr_Suspension>\n", nullptr},
    {"Rr_Suspension", "\t\t<Rr_Suspension>", "</Rr_Suspension>\n", nullptr},
};

// The same layout rules hold here. The names differ in style from the chassis ones, but DesignPace
// is shared, so a list of values is meaningful only together with its kind.
const FileLine kEngineLines[] = {
    {"slider_stroke", "\t\t<slider_stroke>", "</slider_stroke>\n ", nullptr},
    {"slider_bore", "\t\t<slider_bore>", "</slider_bore>\n ", nullptr},
    {"slider_length", "\t\t<slider_length >", "</slider_length>\n", nullptr},
    {"slider_width", "\t\t<slider_width>", "</slider_width>\n", nullptr},
    {"slider_weight", "\t\t<slider_weight>", "</slider_weight>\n ", nullptr},
    {"slider_rpm", "\t\t<slider_rpm>", "</slider_rpm> \n", nullptr},
    {"slider_torq", "\t\t<slider_torq>", "</slider_torq>\n", nullptr},
    {"slider_eco", "\t\t<slider_eco>", "</slider_eco>\n", nullptr},
    {"slider_materials", "\t\t<slider_materials>", "</slider_materials>\n", nullptr},
    {"slider_techniques", "\t\t<slider_techniques>", "</slider_techniques>\n", nullptr},
    {"slider_tech", "\t\t<slider_tech>", "</slider_tech>\n", nullptr},
    {"slider_compoenents", "\t\t<slider_compoenents>", "</slider_compoenents> \n", nullptr},
    {"slider_designperformance", "\t\t<slider_designperformance>", "</slider_designperformance> \n", nullptr},
    {"slider_designfueleco", "\t\t<slider_designfueleco>", "</slider_designfueleco> \n", nullptr},
    {"slider_designdependability", "\t\t<slider_designdependability>", "</slider_designdependability> \n",
     nullptr},
    {"DesignPace", "\t\t<DesignPace>", "</DesignPace> \n", nullptr},
    {"lay_transverse", "\t\t<lay_transverse>", "</lay_transverse> \n", nullptr},
    {"Cylinders", "\t\t<Cylinders>", "</Cylinders> \n", nullptr},
    {"Layout", "\t\t<Layout>", "</Layout> \n", nullptr},
    {"Fueltype", "\t\t<Fueltype>", "</Fueltype> \n", nullptr},
    {"Induction", "\t\t<Induction>", "</Induction> \n", nullptr},
    {"Valve", "\t\t<Valve>", "</Valve> \n", nullptr},
};

// MaxTorqueInput is written from TorqueInputRatio: with "40" in that value, both elements hold 40,
// and a MaxTorqueInput entry passed in by the caller is ignored. Reading back yields two separate
// entries.
const FileLine kGearboxLines[] = {
    {"LoRatio", "\t\t<LoRatio>", "</LoRatio>\n ", nullptr},
    {"HiRatio", "\t\t<HiRatio >", "</HiRatio>\n", nullptr},
    {"TorqueInputRatio", "\t\t<TorqueInputRatio>", "</TorqueInputRatio>\n", nullptr},
    {"MaxTorqueInput", "\t\t<MaxTorqueInput>", "</MaxTorqueInput>\n ", "TorqueInputRatio"},
    {"Tech_Material", "\t\t<Tech_Material>", "</Tech_Material> \n", nullptr},
    {"Tech_Parts", "\t\t<Tech_Parts>", "</Tech_Parts>\n", nullptr},
    {"Tech_Techniques", "\t\t<Tech_Techniques>", "</Tech_Techniques>\n", nullptr},
    {"Tech_Tech", "\t\t<Tech_Tech>", "</Tech_Tech>\n", nullptr},
    {"de_performance", "\t\t<de_performance>", "</de_performance>\n", nullptr},
    {"de_fuel", "\t\t<de_fuel>", "</de_fuel>\n", nullptr},
    {"de_depend", "\t\t<de_depend>", "</de_depend> \n", nullptr},
    {"de_comfort", "\t\t<de_comfort>", "</de_comfort> \n", nullptr},
    {"DesignPace", "\t\t<DesignPace>", "</DesignPace> \n", nullptr},
    {"Gears", "\t\t<Gears>", "</Gears> \n", nullptr},
    {"GearboxType", "\t\t<GearboxType>", "</GearboxType> \n", nullptr},
    {"Reverse", "\t\t<Reverse>", "</Reverse> \n", nullptr},
    {"Overdrive", "\t\t<Overdrive>", "</Overdrive> \n", nullptr},
    {"Limited", "\t\t<Limited>", "</Limited> \n", nullptr},
    {"Transaxle", "\t\t<Transaxle>", "</Transaxle> \n", nullptr},
};

// The vehicle's lines begin with one tab, not two.
const FileLine kVehicleLines[] = {
    {"Scroll_InteriorStyle", "\t<Scroll_InteriorStyle>", "</Scroll_InteriorStyle>\n", nullptr},
    {"Scroll_InteriorInno", "\t<Scroll_InteriorInno>", "</Scroll_InteriorInno> \n", nullptr},
    {"Scroll_InteriorLux", "\t<Scroll_InteriorLux>", "</Scroll_InteriorLux>\n", nullptr},
    {"Scroll_InteriorComf", "\t<Scroll_InteriorComf>", "</Scroll_InteriorComf>\n", nullptr},
    {"Scroll_InteriorSafe", "\t<Scroll_InteriorSafe>", "</Scroll_InteriorSafe>\n ", nullptr},
    {"Scroll_InteriorTech", "\t<Scroll_InteriorTech>", "</Scroll_InteriorTech>\n ", nullptr},
    {"Scroll_MatMatQual", "\t<Scroll_MatMatQual>", "</Scroll_MatMatQual>\n ", nullptr},
    {"Scroll_MatMatInterQual", "\t<Scroll_MatMatInterQual >", "</Scroll_MatMatInterQual>\n", nullptr},
    {"Scroll_MatPaintQual", "\t<Scroll_MatPaintQual>", "</Scroll_MatPaintQual>\n", nullptr},
    {"Scroll_MatManuTech", "\t<Scroll_MatManuTech>", "</Scroll_MatManuTech>\n ", nullptr},
    {"Scroll_DesignStyle", "\t<Scroll_DesignStyle>", "</Scroll_DesignStyle> \n", nullptr},
    {"Scroll_DesignLux", "\t<Scroll_DesignLux>", "</Scroll_DesignLux>\n", nullptr},
    {"Scroll_DesignSafety", "\t<Scroll_DesignSafety>", "</Scroll_DesignSafety>\n", nullptr},
    {"Scroll_DesignCargo", "\t<Scroll_DesignCargo>", "</Scroll_DesignCargo>\n", nullptr},
    {"Scroll_DesignDepend", "\t<Scroll_DesignDepend>", "</Scroll_DesignDepend>\n", nullptr},
    {"Scroll_TestDemo", "\t<Scroll_TestDemo>", "</Scroll_TestDemo>\n", nullptr},
    {"Scroll_TestPerform", "\t<Scroll_TestPerform>", "</Scroll_TestPerform> \n", nullptr},
    {"Scroll_TestFuel", "\t<Scroll_TestFuel>", "</Scroll_TestFuel>\n", nullptr},
    {"Scroll_TestComf", "\t<Scroll_TestComf>", "</Scroll_TestComf>\n", nullptr},
    {"Scroll_TestUtil", "\t<Scroll_TestUtil>", "</Scroll_TestUtil>\n", nullptr},
    {"Scroll_TestReli", "\t<Scroll_TestReli>", "</Scroll_TestReli>\n", nullptr},
    {"DesignPace", "\t<DesignPace>", "</DesignPace>\n", nullptr},
    {"DemoGender", "\t<DemoGender>", "</DemoGender>\n", nullptr},
    {"DemoAge", "\t<DemoAge>", "</DemoAge>\n", nullptr},
    {"DemoWealth", "\t<DemoWealth>", "</DemoWealth>\n", nullptr},
};

// Takes the array by reference so that N is deduced from the table itself and adding a row needs
// no count changed. The copied rows still point at string literals, which live for the whole
// program.
template <std::size_t N>
std::vector<FileLine> linesOf(const FileLine (&lines)[N]) {
    return {lines, lines + N};
}

std::vector<FileLine> fileLines(SliderKind kind) {
    switch (kind) {
    case SliderKind::Chassis: return linesOf(kChassisLines);
    case SliderKind::Engine: return linesOf(kEngineLines);
    case SliderKind::Gearbox: return linesOf(kGearboxLines);
    case SliderKind::Vehicle: return linesOf(kVehicleLines);
    }
    return {};
}

// The text with every occurrence of part taken out.
std::string withoutEvery(std::string text, const std::string& part) {
    // The search resumes where the cut was made, so text joined by a cut is not matched across it:
    // taking "Car_" out of "CaCar_r_" leaves "Car_". The part must not be empty, or the search
    // would find it at the same place forever.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace

// The whole text is built in memory before any file is touched. Values with names the kind's table
// lacks are dropped, and error is left as it was on success.
bool writeSliderFile(const std::string& path, SliderKind kind, const std::vector<SliderValue>& values,
                     std::string& error) {
    const std::string root = sliderFileRoot(kind);
    std::ostringstream text;
    text << "\t<" << root << ">\n";
    // Values are escaped because a text holding "<" or "&" would otherwise break the file for the
    // reader. The tags come from the tables and go out as they are.
    for (const FileLine& line : fileLines(kind))
        text << line.open << xml::escape(sliderValue(values, line.valueOf ? line.valueOf : line.element))
             << line.close;
    text << "\t</" << root << ">\n";
    // The temporary file sits beside the target, so the rename stays within one folder and need
    // not copy between drives.
    const std::string temporary = path + ".tmp";
    {
        // Binary mode keeps each "\n" a single byte on Windows too.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text.str();
        // Forces buffered text out now, so a full disk shows in the stream's state below. Left to
        // the destructor, that failure would go unnoticed.
        out.flush();
        // Also catches a file that could not be opened, since writing to a failed stream does
        // nothing and leaves it failed.
        if (!out) {
            error = "cannot write " + temporary;
            // Closed before deletion because Windows normally refuses to delete an open file.
            out.close();
            os::deleteFile(temporary);
            return false;
        }
    }
    // The block above has ended, so its stream is closed and the finished file can be renamed.
    if (!os::renamePath(temporary, path)) {
        os::deleteFile(temporary);
        error = "cannot rename " + temporary + " to " + path;
        return false;
    }
    return true;
}

// A well-formed file without the expected root element gives an empty list, not nullopt, so
// callers must handle both before taking the first set.
std::optional<std::vector<std::vector<SliderValue>>> readSliderFile(const std::string& path, SliderKind kind) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logMessage("No Slider Design By This Name:" + path);
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    XmlFile file;
    std::string error;
    if (!file.parse(buffer.str(), error)) {
        logMessage("The slider file " + path + " is not well-formed (" + error + "); it is left alone");
        return std::nullopt;
    }
    const std::string root = sliderFileRoot(kind);
    std::vector<std::vector<SliderValue>> sets;
    for (XmlNode* set = file.root(root.c_str()); set; set = xml::next(set)) {
        std::vector<SliderValue> values;
        // Nodes other than elements, such as comments, are skipped. The names and texts become
        // strings of their own, as the parsed document is gone once this returns. Repeated
        // elements are all kept in file order.
        for (XmlNode* v = set->first_node(); v; v = v->next_sibling())
            if (v->type() == rapidxml::node_element) values.emplace_back(v->name(), xml::text(v));
        sets.push_back(std::move(values));
    }
    return sets;
}

// A plain search from the front, so with duplicates the earliest wins. An absent name and an empty
// value look the same to the caller.
std::string sliderValue(const std::vector<SliderValue>& values, const std::string& name) {
    for (const auto& [n, v] : values)
        if (n == name) return v;
    return "";
}

// Marks off the number by hand before converting, because strtod alone would also accept
// exponents, hexadecimal, "inf" and "nan". Here "1e5" gives 1 and "inf" gives 0.
double leadingNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return 0;
    std::size_t end = i;
    // One sign at most: in "--5" the second one stops the scan before any digit, giving 0.
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    bool digits = false, point = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            // A second point ends the number: "12.5.3" is cut to "12.5".
            point = true;
        } else {
            break;
        }
    }
    // Covers a lone sign or point. A digit on either side of the point is enough, so "-.5" gives
    // -0.5.
    if (!digits) return 0;
    return std::strtod(text.substr(i, end - i).c_str(), nullptr);
}

// Stays a double so a huge value needs no integer to hold it. "-0.5" gives negative zero, which
// still compares equal to 0.
double leadingWholePart(const std::string& text) { return std::trunc(leadingNumber(text)); }

// The ending ".xml" is required as well as the prefix, and both comparisons are case-sensitive.
// "Car_Road 1.xml" is listed as "Road 1" with its full file name beside it.
std::vector<SliderSetFile> listSliderSets(const std::string& folder, SliderKind kind) {
    const std::string prefix = sliderFilePrefix(kind);
    const std::string suffix = ".xml";
    std::vector<SliderSetFile> sets;
    for (const os::FolderEntry& entry : os::listFolder(folder)) {
        const std::string& n = entry.name;
        // Only set files are listed: with each item keeping its own file, a Delete must never
        // reach a folder or another file a player keeps beside the sets.
        if (entry.isFolder || n.size() < prefix.size() + suffix.size()) continue;
        if (n.compare(0, prefix.size(), prefix) != 0) continue;
        // The length check above keeps this subtraction from wrapping below zero and stops prefix
        // and suffix from sharing characters. "Car_.xml", at 8 characters, is the shortest vehicle
        // file that passes.
        if (n.compare(n.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        // The item shows the name without any prefix or ".xml" it holds; the file's own name
        // travels with it, so loading and deleting reach the very file listed.
        sets.push_back({withoutEvery(withoutEvery(n, prefix), suffix), n});
    }
    return sets;
}

}  // namespace studio
