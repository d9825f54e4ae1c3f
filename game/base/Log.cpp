/*
 * Writes time-stamped lines to the log file and hands each message to an optional sink. One state,
 * behind one mutex that every public function takes, holds the file, its path and the sink. The
 * sink is called with that mutex held, so it must not log or call setLogSink itself.
 */
#include "base/Log.h"

#include <ctime>
#include <fstream>
#include <mutex>

#include "os/Portability.h"

namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::string path;
    LogSink sink;
};

LogState& state() {
    // Built on the first call, so logging works even from another file's static initialisers.
    static LogState s;
    return s;
}

const char* const kRotation[] = {
    "Logfile.log",
    "Logfile_1_SessionAgo.log",
    "Logfile_2_SessionsAgo.log",
    "Logfile_3_SessionsAgo.log",
    "Logfile_4_SessionsAgo.log",
    "Logfile_5_SessionsAgo.log",
};

}  // namespace

void logMessage(const std::string& message) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file.is_open()) {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[16];
        std::strftime(stamp, sizeof stamp, "%H:%M:%S: ", &local);
        s.file << stamp << message << '\n';
        // Flushed per message, so the lines already written survive a crash of the program.
        s.file.flush();
    }
    if (s.sink) s.sink(message);
}

LogSink setLogSink(LogSink sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // After the swap the parameter holds the previous sink.
    std::swap(s.sink, sink);
    return sink;
}

bool LogFile::open(const std::string& folder) {
    // Ends the current log before its file is renamed; close takes the mutex itself, so it must
    // run before the lock below.
    close();
    std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // Oldest first, so each name is free before the newer log moves into it; a
    // missing file simply fails its step.
    constexpr int kCount = sizeof kRotation / sizeof kRotation[0];
    os::deleteFile(base + kRotation[kCount - 1]);
    for (int i = kCount - 2; i >= 0; --i) os::renamePath(base + kRotation[i], base + kRotation[i + 1]);

    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.file.open(base + kRotation[0], std::ios::out | std::ios::trunc);
    if (!s.file.is_open()) return false;
    s.path = base + kRotation[0];
    return true;
}

void LogFile::close() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.path.clear();
}

std::string LogFile::path() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.path;
}
