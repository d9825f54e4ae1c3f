#pragma once
// The edge of a screen: what the frame loop and the input relay call a screen through. An
// exception one of its handlers lets out (its frame, a key, a click and every GUI handler
// the click runs) is logged and shown on the screen, which stays on: no screen can end the
// program by a fault of one action. A fault while screens change is different: the one
// leaving or the one entering is half built, so it goes on up to the program's entry.
#include <exception>
#include <functional>
#include <stdexcept>

// A fault raised while a screen exits, enters or resumes.
class ScreenSwitchFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a screen's handler and returns its result. A fault it lets out is logged and handed
// to show (when given), and the event counts as handled (true). A ScreenSwitchFault is not
// caught.
bool guardScreenHandler(const std::function<bool()>& handler, const std::function<void(const std::exception&)>& show);
