#pragma once
// The few operating-system services the game needs, in one place, with "/" paths
// and UTF-8 names.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace os {

// Folder of the running program, with a trailing "/".
std::string programFolder();
// Current working folder, without a trailing "/".
std::string currentFolder();

// Creates one folder level; true when it exists afterwards.
bool createFolder(const std::string& path);
// Creates a folder and any missing parents; true when it exists afterwards.
bool createFolders(const std::string& path);
bool folderExists(const std::string& path);
bool fileExists(const std::string& path);
// Deletes a file; a missing file is not an error.
bool deleteFile(const std::string& path);
// Renames a file or folder, replacing an existing file.
bool renamePath(const std::string& from, const std::string& to);

struct FolderEntry {
    std::string name;
    bool isFolder = false;
    bool isLink = false;
    std::int64_t lastWriteTime = 0;  // seconds since the epoch
    std::int64_t lastWriteTicks = 0;  // the same time in 100-nanosecond ticks
};
// Lists a folder's entries other than "." and "..", in the order the system gives.
std::vector<FolderEntry> listFolder(const std::string& path);

// Removes the folder's contents, and the folder itself when removeSelf; links are
// removed, never followed. Returns an error text, empty on success.
std::string removeFolderTree(const std::string& path, bool removeSelf);

// True when path names a location inside root (after resolving "." and ".." and
// links); used before recursive deletes and for names that come from outside.
bool isInsideFolder(const std::string& path, const std::string& root);
// True for a plain file or folder name: not empty, no "/" or "\\", not "." or "..".
bool isPlainName(const std::string& name);
// Turns "\\" into "/" so paths written for other systems work here.
std::string toSlashes(std::string path);

void sleepMilliseconds(unsigned milliseconds);

// The system's name and version for the first log line, e.g. "Linux 6.1.0 (x86_64)".
std::string systemVersionText();

// Reports a fatal error to the player: the log and standard error here.
void showErrorMessage(const std::string& title, const std::string& text);

// Lets one waiting window message through during long work. The framework installs
// the real pump; without a window it does nothing.
void pumpWindowMessage();
void setWindowMessagePump(std::function<void()> pump);

}  // namespace os
