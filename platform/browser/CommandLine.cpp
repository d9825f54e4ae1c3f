/*
 * Splits program arguments into switches and plain arguments and keeps both kinds in the order
 * given. Appending never replaces an entry, so lookups walk the list by name: hasSwitch stops at
 * the first match, switchValue lets the last match win, and switchValues collects them all.
 */
#include "CommandLine.h"

namespace browser {

RefPtr<CommandLine> CommandLine::fromArguments(int argc, const char* const* argv) {
    RefPtr<CommandLine> line = makeRef<CommandLine>();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        // The size check leaves a bare "--" among the plain arguments.
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            std::string body = arg.substr(2);
            // Only the first "=" splits, so "--k=a=b" gives the name k and the value a=b.
            std::size_t eq = body.find('=');
            if (eq == std::string::npos)
                line->appendSwitch(body);
            else
                line->appendSwitchWithValue(body.substr(0, eq), body.substr(eq + 1));
        } else {
            line->arguments_.push_back(arg);
        }
    }
    return line;
}

void CommandLine::appendSwitch(const std::string& name) {
    switches_.push_back({name, "", false});
}

void CommandLine::appendSwitchWithValue(const std::string& name, const std::string& value) {
    switches_.push_back({name, value, true});
}

bool CommandLine::hasSwitch(const std::string& name) const {
    for (const Switch& s : switches_)
        if (s.name == name) return true;
    return false;
}

std::string CommandLine::switchValue(const std::string& name) const {
    std::string value;
    for (const Switch& s : switches_)
        if (s.name == name) value = s.value;
    return value;
}

std::vector<std::string> CommandLine::switchValues(const std::string& name) const {
    std::vector<std::string> values;
    for (const Switch& s : switches_)
        if (s.name == name) values.push_back(s.value);
    return values;
}

}  // namespace browser
