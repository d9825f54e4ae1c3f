#pragma once
// A browser process's command line: the program's own arguments and the switches the
// application object appends before the library reads them.
#include <string>
#include <vector>

#include "RefCounted.h"

namespace browser {

class CommandLine : public RefCounted {
public:
    struct Switch {
        std::string name;
        std::string value;
        bool hasValue = false;
    };

    // Reads "--name" and "--name=value" arguments; other arguments are kept as they are.
    static RefPtr<CommandLine> fromArguments(int argc, const char* const* argv);

    // Appends a switch without a value; appending a name again adds a second entry.
    void appendSwitch(const std::string& name);
    // Appends a switch with a value; appending a name again adds a second entry.
    void appendSwitchWithValue(const std::string& name, const std::string& value);

    bool hasSwitch(const std::string& name) const;
    // Value of the last entry of that name, empty when absent.
    std::string switchValue(const std::string& name) const;
    // Every value given to the name, in order (a switch may be appended more than once).
    std::vector<std::string> switchValues(const std::string& name) const;
    // The "type" switch that marks a sub-process; empty in the browser process.
    std::string processType() const { return switchValue("type"); }

    const std::vector<Switch>& switches() const { return switches_; }
    const std::vector<std::string>& arguments() const { return arguments_; }

private:
    std::vector<Switch> switches_;
    std::vector<std::string> arguments_;
};

// The application object the program hands to the library: it sees every process's
// command line before the library acts on it.
class App : public RefCounted {
public:
    // Called once per process during the library's start, with the process type
    // (empty for the browser process) and the command line to append to.
    virtual void OnBeforeCommandLineProcessing(const std::string& processType,
                                               RefPtr<CommandLine> commandLine) = 0;
    // Custom URL schemes; the layer offers none, so this is only a notice.
    virtual void OnRegisterCustomSchemes() {}
};

}  // namespace browser
