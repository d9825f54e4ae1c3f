#include "core/UserFolders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "os/Portability.h"

namespace {

constexpr char kProbeLine[] = "Here's a nickle kid. Get yourself a better computer... ";

// A new file, made for the probe alone: whatever stands under the probe's name (a link that
// leads outside, a pipe that would never answer, an old probe) is neither opened nor removed.
// The usual name first; when it is taken, a name of the probe's own beside it. -1 when the
// folder takes no new file.
int createProbe(const std::string& folder, std::string& path) {
    path = folder + "stupidcheck";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
    std::string unique = folder + "stupidcheck.XXXXXX";
    fd = ::mkostemp(unique.data(), O_CLOEXEC);
    if (fd >= 0) path = unique;
    return fd;
}

bool writeWhole(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, text, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::vector<std::string> userFolders(const std::string& u) {
    return {u + "Settings/", u + "SavedCars/", u + "SavedSliders/", u + "SaveGames/",
            u + "Screenshots/", u + "Sites/", u + "Cache/", u};
}

void createUserFolders(const std::string& userFolder) {
    for (const std::string& f : userFolders(userFolder)) os::createFolders(f);
}

bool checkUserFoldersWritable(const std::string& userFolder) {
    for (const std::string& folder : userFolders(userFolder)) {
        std::string probe;
        const int fd = createProbe(folder, probe);
        if (fd < 0) return false;
        bool written = writeWhole(fd, kProbeLine, std::strlen(kProbeLine));
        written = ::close(fd) == 0 && written;
        if (::unlink(probe.c_str()) != 0 || !written) return false;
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
