/*
 * Builds the month-end services and runner on the stack for one call.
 */
#include "turn/WholeMonth.h"

#include "turn/GameDataMonthEndServices.h"

namespace turn {

MonthEnd::Outcome runWholeMonth(GameData& gd) {
    GameDataMonthEndServices services(gd);
    MonthEnd month(services);
    return month.runAll();
}

}  // namespace turn
