#include "core/UserFolders.h"

#include <cstdio>
#include <fstream>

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
