/*
 * Holds one replaceable callback in a function-local static and calls it on request, doing nothing
 * while none is set.
 */
#include "turn/rivals/Pump.h"

#include <utility>

namespace rivals {

namespace {
std::function<void()>& pumpHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void setWindowPump(std::function<void()> pump) { pumpHook() = std::move(pump); }

void pumpWindowMessage() {
    if (pumpHook()) pumpHook()();
}

}  // namespace rivals
