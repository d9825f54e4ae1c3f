#include "screens/studio/SliderFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "base/XmlFile.h"
#include "os/Portability.h"

namespace studio {

std::string sliderFilePrefix(SliderKind kind) {
    switch (kind) {
    case SliderKind::Chassis: return "Chassis_";
    case SliderKind::Engine: return "Engine_";
    case SliderKind::Gearbox: return "Gearbox_";
    case SliderKind::Vehicle: return "Car_";
    }
    return "";
}

std::string sliderFileRoot(SliderKind kind) {
    std::string prefix = sliderFilePrefix(kind);
    return prefix.substr(0, prefix.size() - 1);
}

bool isSliderSetName(const std::string& name) {
    for (unsigned char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

bool writeSliderFile(const std::string& path, SliderKind kind, const std::vector<SliderValue>& values,
                     std::string& error) {
    const std::string root = sliderFileRoot(kind);
    std::ostringstream text;
    text << "\t<" << root << ">\n";
    for (const auto& [name, value] : values) text << "\t\t<" << name << ">" << xml::escape(value) << "</" << name << ">\n";
    text << "\t</" << root << ">\n";
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            out.close();
            os::deleteFile(temporary);
            return false;
        }
    }
    if (!os::renamePath(temporary, path)) {
        os::deleteFile(temporary);
        error = "cannot rename " + temporary + " to " + path;
        return false;
    }
    return true;
}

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
        for (XmlNode* v = set->first_node(); v; v = v->next_sibling())
            if (v->type() == rapidxml::node_element) values.emplace_back(v->name(), xml::text(v));
        sets.push_back(std::move(values));
    }
    return sets;
}

std::string sliderValue(const std::vector<SliderValue>& values, const std::string& name) {
    for (const auto& [n, v] : values)
        if (n == name) return v;
    return "";
}

double leadingNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return 0;
    std::size_t end = i;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    bool digits = false, point = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    return std::strtod(text.substr(i, end - i).c_str(), nullptr);
}

std::vector<SliderSetFile> listSliderSets(const std::string& folder, SliderKind kind) {
    const std::string prefix = sliderFilePrefix(kind);
    const std::string suffix = ".xml";
    std::vector<SliderSetFile> sets;
    for (const os::FolderEntry& entry : os::listFolder(folder)) {
        const std::string& n = entry.name;
        if (entry.isFolder || n.size() < prefix.size() + suffix.size()) continue;
        if (n.compare(0, prefix.size(), prefix) != 0) continue;
        if (n.compare(n.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        // The file's own name travels with the item, so loading and deleting reach the
        // very file listed whatever its name holds.
        sets.push_back({n.substr(prefix.size(), n.size() - prefix.size() - suffix.size()), n});
    }
    return sets;
}

}  // namespace studio
