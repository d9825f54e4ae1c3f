/*
 * Runs a handler behind two catches, with ScreenSwitchFault first because it is itself a
 * std::exception and the wider catch would swallow it.
 */
#include "app/ScreenFault.h"

#include "base/Log.h"

bool guardScreenHandler(const std::function<bool()>& handler, const std::function<void(const std::exception&)>& show) {
    try {
        return handler();
    } catch (const ScreenSwitchFault&) {
        throw;
    } catch (const std::exception& e) {
        logMessage(std::string("An exception has occurred in a screen's handler: ") + e.what());
        if (show) show(e);
        return true;
    }
}
