/*
 * Finds named files in folders collected under group names, and reads and writes whole files on
 * disk. addFolder fills the map that find searches; read and exists both go through find, so they
 * agree on which file a name means. The first folder holding the name wins.
 */
#include "core/ResourceSource.h"

#include <fstream>
#include <sstream>

#include "os/Portability.h"

void FolderResourceSource::addFolder(const std::string& group, const std::string& folder) {
    std::string f = os::toSlashes(folder);
    // The slash lets find join folder and name directly: "data" becomes "data/".
    if (!f.empty() && f.back() != '/') f += '/';
    groups_[group].push_back(f);
}

std::string FolderResourceSource::find(const std::string& name, const std::string& group) const {
    if (!os::isPlainName(name)) return {};
    for (const auto& [g, folders] : groups_) {
        if (!group.empty() && g != group) continue;
        for (const std::string& folder : folders)
            if (os::fileExists(folder + name)) return folder + name;
    }
    return {};
}

bool FolderResourceSource::read(const std::string& name, const std::string& group,
                                std::string& text, std::string& error) {
    std::string path = find(name, group);
    if (path.empty() || !readWholeFile(path, text)) {
        error = "Cannot locate resource " + name + " in resource group " + group + ".";
        return false;
    }
    return true;
}

bool FolderResourceSource::exists(const std::string& name, const std::string& group) {
    return !find(name, group).empty();
}

bool readWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool writeWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    // Flushing here makes a failed write show in the result; the destructor would close the file
    // without telling.
    return static_cast<bool>(out.flush());
}
