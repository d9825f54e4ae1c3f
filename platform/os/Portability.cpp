/*
 * Implements the system services for Linux with std::filesystem and a few POSIX calls. Failures
 * come back as return values: the filesystem calls take an error_code, so a missing or unreadable
 * path yields false, an empty list or an error text. The only state kept between calls is the
 * window message pump, a process-wide function that one call installs and another runs.
 */
#include "os/Portability.h"

#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace os {
namespace {

std::function<void()>& messagePump() {
    // A function-local static is built on first use, so installing a pump works even during static
    // initialisation.
    static std::function<void()> pump;
    return pump;
}

}  // namespace

std::string programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    std::string folder = exe.parent_path().string();
    // "/usr/games/app" gives "/usr/games/", while a program directly under the root gives "/"
    // without a second slash.
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string currentFolder() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string(".") : cwd.string();
}

bool createFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    // mkdir also fails when the name is taken, so this check tells an existing folder, which
    // counts as success, from a file of that name.
    return folderExists(path);
}

bool createFolders(const std::string& path) {
    std::error_code ec;
    // The result is ignored because create_directories returns false when nothing had to be
    // created; the check below decides.
    fs::create_directories(path, ec);
    return folderExists(path);
}

bool folderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool deleteFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // A missing file makes remove return false without setting ec, so only real failures are
    // reported.
    return !ec;
}

bool renamePath(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

std::vector<FolderEntry> listFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    // A folder that can't be opened sets ec, which ends the loop before its first pass and leaves
    // the list empty.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        FolderEntry e;
        e.name = it->path().filename().string();
        e.isLink = it->is_symlink(ec);
        // A link to a folder is marked only as a link, so callers that descend into folders don't
        // leave the tree through it.
        e.isFolder = !e.isLink && it->is_directory(ec);
        struct stat st {};
        // lstat gives the time of a link itself, not of its target. If it fails, both times stay
        // 0.
        if (::lstat(it->path().c_str(), &st) == 0) {
            e.lastWriteTime = st.st_mtime;
            // One second is 10,000,000 ticks of 100 ns: 2 s and 500 ns give 20,000,005.
            e.lastWriteTicks = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 10000000 + st.st_mtim.tv_nsec / 100;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

std::string removeFolderTree(const std::string& path, bool removeSelf) {
    std::error_code ec;
    // symlink_status doesn't follow a link, so a path that is itself a link to a folder is refused
    // here.
    auto status = fs::symlink_status(path, ec);
    if (ec || !fs::is_directory(status)) return "not a folder: " + path;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        // remove_all removes links themselves and never follows them.
        fs::remove_all(it->path(), ec);
        // The first failure stops the work; entries already removed stay removed.
        if (ec) return "cannot remove " + it->path().string() + ": " + ec.message();
    }
    if (ec) return "cannot list " + path + ": " + ec.message();
    if (removeSelf && !fs::remove(path, ec)) return "cannot remove " + path + ": " + ec.message();
    return {};
}

bool isInsideFolder(const std::string& path, const std::string& root) {
    std::error_code ec;
    // weakly_canonical resolves the part that exists and accepts a tail that doesn't, so names
    // about to be created can be checked too.
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return false;
    fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    auto rel = p.lexically_relative(r);
    if (rel.empty() || rel == ".") return false;
    // Paths are compared by component, not by text: against "/g/Sites", "/g/Sites/save" gives
    // "save", but "/g/Sitesmore" gives "../Sitesmore" and is outside.
    return *rel.begin() != "..";
}

bool isPlainName(const std::string& name) {
    // A NUL is refused as well, since C calls such as mkdir would cut the name there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string toSlashes(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

void sleepMilliseconds(unsigned milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::string systemVersionText() {
    struct utsname u {};
    if (::uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
}

void showErrorMessage(const std::string& title, const std::string& text) {
    std::cerr << title << "\n" << text << std::endl;
}

void pumpWindowMessage() {
    // Calling an empty std::function throws, hence the test.
    if (messagePump()) messagePump()();
}

void setWindowMessagePump(std::function<void()> pump) { messagePump() = std::move(pump); }

}  // namespace os
