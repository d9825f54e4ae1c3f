// The sales columns roll over to a new month before the market runs, and the car
// types the market reads are added as the components file is read.
#include <string>
#include <utility>

#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

const char* const kRollOffers =
    "UPDATE CarDistro SET sold_location_lastmonth = Sold_This_Month , Sold_This_Month=0 , Possible_Sales = 0 ";

}  // namespace

void GameData::moveAndClearSalesInfo(bool rivalsLater) {
    guarded("moveAndClearSalesInfo..", [&] {
        if (rivalsLater) {
            exec(std::string(kRollOffers) + "WHERE Company_ID = 0 ;");
            rivalSalesRollPending = true;
        } else {
            exec(std::string(kRollOffers) + ";");
        }
        exec("UPDATE CarInfo SET sold_last_month = sold_this_month , sold_this_month=0 WHERE sold_this_month > 0 OR "
             "sold_last_month > 0 ;");
    });
}

void GameData::rollPendingRivalSales() {
    if (!std::exchange(rivalSalesRollPending, false)) return;
    exec(std::string(kRollOffers) + "WHERE Company_ID != 0 ;");
}
