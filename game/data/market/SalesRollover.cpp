// The sales columns roll over to a new month before the market runs, and the car
// types the market reads are added as the components file is read.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

void GameData::moveAndClearSalesInfo() {
    monthStep("moveAndClearSalesInfo..", [&] {
        exec("UPDATE CarDistro SET sold_location_lastmonth = Sold_This_Month , Sold_This_Month=0 , Possible_Sales = 0 ;");
        exec("UPDATE CarInfo SET sold_last_month = sold_this_month , sold_this_month=0 WHERE sold_this_month > 0 OR "
             "sold_last_month > 0 ;");
    });
}
