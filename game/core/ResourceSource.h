#pragma once
// Named content files, opened by resource group as the engine does it. The readers of
// settings and content lists take one of these, so they run in tests over plain
// folders and in the game over the engine's resource groups.
#include <map>
#include <string>
#include <vector>

class ResourceSource {
public:
    virtual ~ResourceSource() = default;
    // Reads the whole resource; on failure returns false with a description in error.
    virtual bool read(const std::string& name, const std::string& group, std::string& text,
                      std::string& error) = 0;
    // True when the group (any group for an empty name) holds a resource of that name.
    virtual bool exists(const std::string& name, const std::string& group) = 0;
};

// Resource groups made of plain folders, searched in the order they were added.
class FolderResourceSource : public ResourceSource {
public:
    // Adds a folder to a group.
    void addFolder(const std::string& group, const std::string& folder);
    bool read(const std::string& name, const std::string& group, std::string& text,
              std::string& error) override;
    bool exists(const std::string& name, const std::string& group) override;
    // Path of the named file in the group's folders, empty when none holds it.
    std::string find(const std::string& name, const std::string& group) const;

private:
    std::map<std::string, std::vector<std::string>> groups_;
};

// Reads a whole file from disk; false when it cannot be opened.
bool readWholeFile(const std::string& path, std::string& text);
// Writes a whole file, replacing it; false when it cannot be written.
bool writeWholeFile(const std::string& path, const std::string& text);
