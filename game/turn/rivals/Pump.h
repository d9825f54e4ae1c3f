// Keeps the window responsive while the rivals think: the month-end screen installs its
// message pump; headless runs leave none.
#pragma once

#include <functional>

namespace rivals {

void setWindowPump(std::function<void()> pump);
void pumpWindowMessage();

}  // namespace rivals
