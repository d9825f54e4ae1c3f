#pragma once
// The GUI layer's error: a description (and the sheet line where one applies) that
// the screens catch and log.
#include <stdexcept>
#include <string>

namespace gui {

class Exception : public std::runtime_error {
public:
    // line 0 means the error is not tied to a line of a sheet file.
    explicit Exception(const std::string& description, int line = 0)
        : std::runtime_error(description), description_(description), line_(line) {}
    // The text the screens log.
    const std::string& getFullDescription() const { return description_; }
    // Line of the sheet file the error was found on, 0 when none.
    int getLine() const { return line_; }

private:
    std::string description_;
    int line_;
};

}  // namespace gui
