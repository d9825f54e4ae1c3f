/*
 * Answers requests for words, maps and files from tables in memory and folders on disk. Folders
 * are gathered under group names, and a lookup walks a group's list in the order it was filled.
 * Choosing a map replaces the groups that depend on it, so later reads follow that map.
 */
#include "data/core/FolderServices.h"

#include <fstream>
#include <sstream>

#include "os/Portability.h"

FolderServices::FolderServices(std::string mediaFolder, std::string userFolder)
    : mediaFolder_(std::move(mediaFolder)), userFolder_(std::move(userFolder)) {}

void FolderServices::addGroupFolder(const std::string& group, const std::string& folder) {
    groups_[group].push_back(folder);
}

// emplace keeps the first entry: adding a second map with the same MapName changes nothing and
// returns the one already stored.
MapInfo& FolderServices::addMap(const MapInfo& map) { return maps_.emplace(map.MapName, map).first->second; }

std::string FolderServices::getWord(int id, bool escape) {
    auto it = words.find(id);
    std::string text = it == words.end() ? std::string() : it->second;
    if (textIds) text = std::to_string(id) + " " + text;
    // Doubling apostrophes lets the text stand inside a quoted SQL literal: it's becomes it''s.
    if (escape) {
        std::string doubled;
        for (char c : text) doubled += c == '\'' ? std::string("''") : std::string(1, c);
        text = doubled;
    }
    return text;
}

const MapInfo* FolderServices::findMap(const std::string& mapName) {
    auto it = maps_.find(mapName);
    return it == maps_.end() ? nullptr : &it->second;
}

void FolderServices::rebuildMapResourceGroups(const MapInfo& map) {
    ++groupRebuilds;
    std::string folder = mediaFolder_ + "Maps/" + map.MapName + "/";
    // Assignment drops whatever these groups held, including folders added by addGroupFolder.
    groups_["Newspaper"] = {folder + map.NewsArt, mediaFolder_ + "Newspaper/Newspaper.zip"};
    groups_["MapFiles"] = {folder + map.MapArt, folder + map.Scripts, folder + map.CityArt, folder + map.FlagArt,
                           folder + map.AILogos};
}

std::vector<std::string> FolderServices::newspaperFileNames() {
    std::vector<std::string> names;
    for (const auto& folder : groups_["Newspaper"])
        for (const auto& entry : os::listFolder(folder))
            if (!entry.isFolder) names.push_back(entry.name);
    return names;
}

std::optional<std::string> FolderServices::readResource(const std::string& group, const std::string& name) {
    // Names that are not plain are refused before any path is built from them.
    if (!os::isPlainName(name)) return std::nullopt;
    // The first folder that can open the name wins; an unknown group is created empty and yields
    // nothing.
    for (const auto& folder : groups_[group]) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        if (!in) continue;
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    return std::nullopt;
}
