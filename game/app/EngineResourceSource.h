#pragma once
// Named content through the engine's resource groups. A file written into a group's
// folder after the group was indexed (a first-run settings file) is still found.
#include "core/ResourceSource.h"

class EngineResourceSource : public ResourceSource {
public:
    bool read(const std::string& name, const std::string& group, std::string& text, std::string& error) override;
    bool exists(const std::string& name, const std::string& group) override;

private:
    // The file in one of the group's folder locations, empty when none holds it.
    std::string findOnDisk(const std::string& name, const std::string& group);
};
