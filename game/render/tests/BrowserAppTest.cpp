// The switches every browser process starts with.
#include <gtest/gtest.h>

#include "render/BrowserApp.h"

using browser::CommandLine;
using browser::RefPtr;

// Each process type gets a fresh app and command line, so switches from one pass cannot show up in
// the next.
TEST(BrowserApp, AppendsTheEightSwitchesInOrderForAnyProcessType) {
    for (const char* type : {"", "renderer", "gpu-process"}) {
        RefPtr<browserApp> app = browser::makeRef<browserApp>();
        RefPtr<CommandLine> line = browser::makeRef<CommandLine>();
        // Capturing has to start before the call, because only output written in between is
        // returned; the expected text has no line break at its end.
        testing::internal::CaptureStdout();
        app->OnBeforeCommandLineProcessing(type, line);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "OnBeforeCommandLineProcessing!");
        std::vector<std::string> seen;
        // A switch with a value becomes "name=value". The two disable-features entries stay
        // separate and in order, so a list that merged switches by name would fail here.
        for (const CommandLine::Switch& s : line->switches())
            seen.push_back(s.hasValue ? s.name + "=" + s.value : s.name);
        EXPECT_EQ(seen, (std::vector<std::string>{
                            "off-screen-rendering-enabled", "disable-smooth-scrolling",
                            "allow-file-access-from-files",
                            "disable-features=TouchpadAndWheelScrollLatching",
                            "disable-features=AsyncWheelEvents", "enable-begin-frame-scheduling",
                            "disable-d3d11", "no-proxy-service"}))
            << "process type '" << type << "'";
    }
}
