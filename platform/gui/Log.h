#pragma once
// Where the GUI layer writes its messages (missing widgets, unknown fonts, sheet
// problems). The framework points it at the program log; by default it goes to stderr.
#include <functional>
#include <string>

namespace gui {

using LogSink = std::function<void(const std::string&)>;

// Writes one message through the installed sink.
void logMessage(const std::string& message);
// Installs a sink in place of the current one and returns the previous; an empty sink
// restores the default (stderr).
LogSink setLogSink(LogSink sink);

}  // namespace gui
