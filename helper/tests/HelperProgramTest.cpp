// The helper program run as the browser library would start it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

struct HelperRun {
    int exitCode;
    std::string output;
};

// Collects what the helper writes to standard output. The exit code is -1 when the pipe cannot be
// opened or the helper did not exit normally, for instance when a signal ended it.
HelperRun runHelper(const std::string& arguments) {
    // The quotes keep the space in the program's name from splitting the command.
    std::string command = "\"" + std::string(std::getenv("VT_BIN_DIR")) + "/Veltrano Helper\" " + arguments;
    HelperRun run{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(HelperProgram, SubProcessGetsTheSwitchesAndEndsWithZero) {
    for (const char* type : {"renderer", "gpu-process", "utility"}) {
        HelperRun run = runHelper(std::string("--type=") + type);
        EXPECT_EQ(run.exitCode, 0) << type;
        // An exact match: even a trailing newline would fail.
        EXPECT_EQ(run.output, "OnBeforeCommandLineProcessing!") << type;
    }
}

}  // namespace
