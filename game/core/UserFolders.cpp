#include "core/UserFolders.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "os/Portability.h"

std::vector<std::string> userFolders(const std::string& u) {
    return {u + "Settings/", u + "SavedCars/", u + "SavedSliders/", u + "SaveGames/",
            u + "Screenshots/", u + "Sites/", u + "Cache/", u};
}

void createUserFolders(const std::string& userFolder) {
    for (const std::string& f : userFolders(userFolder)) os::createFolders(f);
}

bool checkUserFoldersWritable(const std::string& userFolder) {
    for (const std::string& folder : userFolders(userFolder)) {
        const std::string probe = folder + "stupidcheck";
        {
            std::ofstream out(probe, std::ios::trunc);
            if (!out) return false;
            out << "Here's a nickle kid. Get yourself a better computer... ";
        }
        if (std::remove(probe.c_str()) != 0) return false;
    }
    return true;
}

std::vector<std::string> layDownShippedFiles(const std::string& shippedFolder, const std::string& userFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> laid;
    std::error_code ec;
    const fs::path from(shippedFolder), to(userFolder);
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path relative = it->path().lexically_relative(from);
        if (relative == fs::path("Settings") / "VideoConfig.xml" || relative == fs::path("Settings") / "Volume.xml")
            continue;
        const fs::path target = to / relative;
        std::error_code missing;
        if (fs::symlink_status(target, missing).type() != fs::file_type::not_found) continue;
        std::error_code failed;
        fs::create_directories(target.parent_path(), failed);
        // Without overwriting: a file the player made meanwhile stays.
        if (!failed && fs::copy_file(it->path(), target, fs::copy_options::none, failed)) laid.push_back(relative.string());
    }
    return laid;
}
