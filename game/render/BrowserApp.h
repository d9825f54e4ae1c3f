#pragma once
// The browser application object shared by the game and the helper program, so the
// browser process and every sub-process start with the same switches.
#include <string>

#include "browser/CommandLine.h"

class browserApp : public browser::App {
public:
    // Prints "OnBeforeCommandLineProcessing!" and appends the off-screen, scrolling,
    // local-file and proxy switches, whatever the process type.
    void OnBeforeCommandLineProcessing(const std::string& processType,
                                       browser::RefPtr<browser::CommandLine> commandLine) override;
    // No custom schemes.
    void OnRegisterCustomSchemes() override {}
};
