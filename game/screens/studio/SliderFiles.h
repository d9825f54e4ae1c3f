#pragma once
// The player's saved slider sets: one small XML file per set in the "SavedSliders"
// folder of the user folder, named after the kind and the player's name for it. The sets
// belong to the installation, not to a save, so any game can load them. Files are
// written whole through a temporary file, names are escaped, and a file that cannot be
// read is reported and left alone rather than half applied.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace studio {

// The kinds in the loader's numbering: 1 chassis, 2 engine, 3 gearbox, 4 vehicle.
enum class SliderKind { Chassis = 1, Engine = 2, Gearbox = 3, Vehicle = 4 };

// "Chassis_", "Engine_", "Gearbox_" or "Car_": the file name's prefix, and the root
// element ("Chassis", "Engine", "Gearbox", "Car").
std::string sliderFilePrefix(SliderKind kind);
std::string sliderFileRoot(SliderKind kind);

// A name the player may give a set: letters, digits, blanks and hyphens (the save box's
// filter, so a name never leaves the slider folder).
bool isSliderSetName(const std::string& name);

// One value line: the element and its text as the widget shows it.
using SliderValue = std::pair<std::string, std::string>;

// Writes the set in the kind's fixed layout (every line of the kind in its order, each
// with the value of its element, empty when the set lacks it) through a temporary file
// renamed over the target, so a failed write leaves no half file. False with a reason in
// error when it cannot be written.
bool writeSliderFile(const std::string& path, SliderKind kind, const std::vector<SliderValue>& values,
                     std::string& error);

// Every element of the kind's root name in the file, each as its child elements' texts
// by name. Nothing (and a log line naming the file) when the file is missing or is not
// well-formed XML.
std::optional<std::vector<std::vector<SliderValue>>> readSliderFile(const std::string& path, SliderKind kind);

// The text of the first value of that name, "" when it is absent.
std::string sliderValue(const std::vector<SliderValue>& values, const std::string& name);
// A value's leading decimal number ("12.5.3" gives 12.5, text without one gives 0).
double leadingNumber(const std::string& text);
// A value's leading number truncated toward zero ("2.9" gives 2, "-0.5" gives 0), never
// converted out of an integer's range: a flag is set when this is not 0, a buyer choice
// names its item by it.
double leadingWholePart(const std::string& text);

// The sets of a kind in a folder: the listed name and the file's own name, in the
// folder's order: every entry whose name begins with the kind's prefix ("Placeholder.txt"
// aside), shown without any prefix or ".xml" in it.
struct SliderSetFile {
    std::string name;
    std::string file;
};
std::vector<SliderSetFile> listSliderSets(const std::string& folder, SliderKind kind);

}  // namespace studio
