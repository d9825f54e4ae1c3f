#include "screens/studio/SavedBodyFile.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>

#include "os/Portability.h"

namespace studio {

namespace {

// A float as an output stream writes it by default: six significant digits, fixed or
// exponent form, whichever is shorter; always with a point, whatever the locale.
std::string number(float v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

void partLines(std::vector<std::string>& lines, const BodyPart& p) {
    lines.push_back("-1");
    lines.push_back(p.mesh);
    std::string materials;
    for (const auto& [sub, material] : p.materials) materials += (materials.empty() ? "" : ",") + sub + "=" + material;
    lines.push_back(materials);
    for (float v : p.position) lines.push_back(number(v));
    for (float v : p.orientation) lines.push_back(number(v));
    std::ostringstream poses;
    poses.imbue(std::locale::classic());
    for (const auto& [pose, time] : p.poses) poses << pose << "@" << std::fixed << std::setprecision(6) << time << ";";
    lines.push_back(poses.str());
}

bool nameCharacterAllowed(unsigned char c) {
    // Letters of any script (UTF-8 bytes above 127), digits, space and hyphen.
    return c >= 128 || std::isalnum(c) || c == ' ' || c == '-';
}

}  // namespace

int decalAxisCode(const float d[3]) {
    if (d[0] == 0 && d[1] == 0 && d[2] == 1) return 1;
    if (d[0] == 1 && d[1] == 0 && d[2] == 0) return 2;
    return 0;
}

std::string savedBodyText(const SavedBody& b) {
    std::vector<std::string> lines = {"REV 1", b.vehicleType, b.body.mesh, number(b.length), number(b.width),
                                      number(b.height)};
    partLines(lines, b.body);
    for (const SavedBody::Child& c : b.children) {
        if (!c.decal) {
            lines.push_back("NEWACCESSORY");
            partLines(lines, c.part);
            continue;
        }
        const BodyDecal& d = c.decalRecord;
        lines.push_back("NEWDECAL");
        lines.push_back("-1");
        lines.push_back("DECAL");
        lines.push_back(d.material);
        for (float v : d.position) lines.push_back(number(v));
        lines.push_back(number(static_cast<float>(decalAxisCode(d.direction))));
        lines.push_back(number(d.rotation));
        lines.push_back(number(d.width));
        lines.push_back(number(d.height));
    }
    lines.push_back("AERO");
    lines.push_back(number(b.drag));
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

std::string savedBodyFileName(const std::string& vehicleType, const std::string& name) {
    // Both parts come from outside (the type from content or a mod, the name typed): the
    // file must land in the saved bodies' folder and nowhere else.
    for (const std::string* part : {&vehicleType, &name})
        for (unsigned char c : *part)
            if (!nameCharacterAllowed(c)) return std::string();
    if (vehicleType.empty()) return std::string();
    return vehicleType + "_" + name + ".car";
}

SaveBodyResult saveBodyFile(const std::string& folder, const std::string& name, const SavedBody& body) {
    const std::string file = savedBodyFileName(body.vehicleType, name);
    if (file.empty()) return SaveBodyResult::BadName;
    const std::string path = folder + file;
    if (os::fileExists(path)) return SaveBodyResult::Exists;
    os::createFolders(folder);
    // Written beside and then moved, so a failed write leaves no half file behind.
    const std::string partial = path + ".saving";
    {
        std::ofstream out(partial, std::ios::binary);
        out << savedBodyText(body);
        out.close();
        if (!out) {
            std::remove(partial.c_str());
            return SaveBodyResult::NotWritten;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return SaveBodyResult::NotWritten;
    }
    return SaveBodyResult::Saved;
}

bool isCurrentBodyFile(const std::string& text) {
    std::string first = text.substr(0, text.find_first_of("\r\n"));
    return first == "REV 1";
}

}  // namespace studio
