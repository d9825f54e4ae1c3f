/*
 * Writes and searches the call list that tests inspect, and sets off the failures they ask for by
 * a call's leading text.
 */
#include "turn/tests/RecordingMonthServices.h"

#include <cstdio>
#include <stdexcept>

namespace turn {

void RecordingMonthServices::record(const std::string& call) {
    if (call == "beginMonth") {
        savedYear = year;
        savedTurn = turn;
    }
    calls.push_back(call);
    if (onCall) onCall(call);
    // Thrown after recording and onCall but before failOn is looked at, so a call that matches
    // both throws and sets no pending error.
    if (!throwOn.empty() && call.rfind(throwOn, 0) == 0) throw std::runtime_error("failing " + call);
    if (!failOn.empty() && call.rfind(failOn, 0) == 0 && !pendingError)
        pendingError = "\nException Occured " + call + ".\n";
}

std::string RecordingMonthServices::num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

int RecordingMonthServices::count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
}

int RecordingMonthServices::indexOf(const std::string& prefix) const {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace turn
