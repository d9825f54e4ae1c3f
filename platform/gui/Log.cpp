/*
 * Keeps one replaceable sink in a function-local static and sends each message there or, while the
 * sink is empty, to stderr.
 */
#include "gui/Log.h"

#include <iostream>

namespace gui {

namespace {
LogSink& sink() {
    static LogSink current;
    return current;
}
}  // namespace

void logMessage(const std::string& message) {
    if (sink()) {
        sink()(message);
    } else {
        std::cerr << "GUI: " << message << '\n';
    }
}

LogSink setLogSink(LogSink next) {
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace gui
