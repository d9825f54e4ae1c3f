#pragma once
// The program log. One file, "Logfile.log" in the user folder, with the logs of the
// five previous runs kept beside it. The game data and the tools log through here and
// never need the engine; the engine's own log is forwarded into it by the framework.
#include <functional>
#include <string>

// Writes one message to the program log (and to any sink installed for tests).
void logMessage(const std::string& message);

// Receives every logged message; tests install one to read what was logged.
using LogSink = std::function<void(const std::string&)>;
// Installs a sink in place of the current one and returns the previous.
LogSink setLogSink(LogSink sink);

class LogFile {
public:
    // Rotates the older logs in folder (Logfile.log -> Logfile_1_SessionAgo.log -> ...
    // -> Logfile_5_SessionsAgo.log, the oldest dropped) and opens a new Logfile.log.
    // Returns false when the file cannot be opened; messages then still reach the sink.
    static bool open(const std::string& folder);
    static void close();
    // Path of the open log file, empty when none is open.
    static std::string path();
};
