/*
 * Feeds a fixed table of command-line switches to the browser library, picking for each row
 * between a bare switch and one with a value.
 */
#include "render/BrowserApp.h"

#include <cstdio>

namespace {

struct SwitchRow {
    const char* name;
    const char* value;  // null: a switch without a value
};

// In this order; "disable-features" is appended twice, not joined into one value.
constexpr SwitchRow kSwitches[] = {
    {"off-screen-rendering-enabled", nullptr},
    {"disable-smooth-scrolling", nullptr},
    {"allow-file-access-from-files", nullptr},
    {"disable-features", "TouchpadAndWheelScrollLatching"},
    {"disable-features", "AsyncWheelEvents"},
    {"enable-begin-frame-scheduling", nullptr},
    {"disable-d3d11", nullptr},
    {"no-proxy-service", nullptr},
};

}  // namespace

void browserApp::OnBeforeCommandLineProcessing(const std::string& processType,
                                               browser::RefPtr<browser::CommandLine> commandLine) {
    (void)processType;
    // fputs adds no newline, so without the flush a buffered stdout could hold this text back.
    std::fputs("OnBeforeCommandLineProcessing!", stdout);
    std::fflush(stdout);
    // Without a command line the hook ends here, having only printed its text.
    if (!commandLine) return;
    for (const SwitchRow& row : kSwitches) {
        if (row.value)
            commandLine->appendSwitchWithValue(row.name, row.value);
        else
            commandLine->appendSwitch(row.name);
    }
}
