// Queries for the rivals' planner: which rivals take a turn, their behaviour profile and
// planner state, free factory capacity, and whether designing a new vehicle is worth it.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

// Reads what the rivals' planner needs from the company, AI, factory and vehicle tables. Most
// queries share the one statement_ member, so each is prepared, read and freed before the next is
// prepared. They run inside guarded under their own error label, while the free capacity query
// goes through readInt64 without it. Results come back through reference parameters or as a single
// number, which for the design question also carries special values.
void GameData::populateAIList(std::vector<int>& out) {
    guarded("Exception Occured populateAIList.\n", [&] {
        auto& st = *statement_;
        // Rows with OWNER_ID 0 are left out. IDs are appended to whatever out already holds,
        // because it is not cleared here.
        st.Prepare("SELECT ID FROM CompanyList WHERE ACTIVE = 1 AND OWNER_ID != 0");
        while (st.FetchRow()) out.push_back(st.GetColumnInt(0));
        st.FreeQuery();
    });
}

void GameData::getAIBehaviorAndStateInfo(int company, float& performance, float& drivability, float& luxury,
                                         float& safety, float& fuel, float& power, float& cargo, float& dependability,
                                         int& genericDesigner, float& design, float& sell, float& build,
                                         float& marketing, float& cost, float& quality, float& price, float& expansion,
                                         float& clusterSpace, float& exportDesigns, float& importDesigns,
                                         std::string& stateI, int& stateIPosition, std::string& stateII,
                                         int& stateIIPosition, std::string& stateIData, std::string& stateIIData) {
    guarded("Exception Occured Getting Behavoir and State info.\n", [&] {
        auto& st = *statement_;
        // The column order is a contract with the positions read below: 0 to 7 ratings, 8 the
        // designer flag, 9 to 19 tendencies, 20 to 25 the two states. A column added in the middle
        // shifts everything after it.
        st.Prepare("SELECT Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, "
                   "Rating_Power, Rating_Cargo, Rating_Dependability, GenericDesigner, DesignAggression, SellAggression, "
                   "BuildAggression, MarketingAggression, CostAggression, QualityAggression, PriceAggression, "
                   "ExpansionAggression, ClusterSpace, ExportDesigns, ImportDesigns, StateI, sIPosition, StateII, "
                   "sIIPosition, siVariableData, siiVariableData FROM AIData WHERE CompID = ?");
        st.BindInt(1, company);
        // A company without an AIData row leaves all the caller's variables as they were.
        if (st.FetchRow()) {
            float* ratings[] = {&performance, &drivability, &luxury, &safety, &fuel, &power, &cargo, &dependability};
            for (int i = 0; i < 8; ++i) *ratings[i] = static_cast<float>(st.GetColumnDouble(i));
            genericDesigner = st.GetColumnInt(8);
            float* tendencies[] = {&design, &sell,      &build,        &marketing,     &cost,         &quality,
                                   &price,  &expansion, &clusterSpace, &exportDesigns, &importDesigns};
            for (int i = 0; i < 11; ++i) *tendencies[i] = static_cast<float>(st.GetColumnDouble(9 + i));
            stateI = st.GetColumnString(20);
            stateIPosition = st.GetColumnInt(21);
            stateII = st.GetColumnString(22);
            stateIIPosition = st.GetColumnInt(23);
            stateIData = st.GetColumnString(24);
            stateIIData = st.GetColumnString(25);
        }
        st.FreeQuery();
    });
}

// TOTAL yields 0 when the company has no factories. The differences are summed, so an overfull
// factory offsets room elsewhere: 10 - 4 and 5 - 8 give 3.
int GameData::getFreeFactoryCapacity(int company) {
    // A database error passes to the caller: the rivals' planner ends that goal alone.
    return static_cast<int>(readInt64("SELECT CAST(TOTAL(MaxCarsInProduction - CarsInProduction) AS INTEGER) FROM "
                                      "FactoryInfo WHERE Company_ID = " + intToString(company), 0));
}

// Returns -1 when nothing sells or in war, 0 when factories are under 70 % used, and otherwise the
// average model age in whole years. factoriesHaveRoom is only ever set to true, so the caller must
// initialise it.
float GameData::aiDesignCarAVGAge(int company, bool& factoriesHaveRoom) {
    float result = 0;
    guarded("Exception Occured at aiDesignCarAVGAge.\n", [&] {
        auto& st = *statement_;
        const std::string c = intToString(company), y = intToString(getCurrentYear(true));
        const bool war = readInt64("SELECT CAST(TOTAL(City_GOVERN) AS INTEGER) FROM CitiesInfo", 0) < 0;
        double average = 0, sold = 0;
        std::int64_t counted = 0;
        // A model counts as one year old in its first year: built 1950, read in 1950, gives 1.
        st.Prepare("SELECT AVG(" + y + " - (YearBuilt - 1)), TOTAL(sold_this_month), COUNT(sold_this_month) FROM CarInfo "
                   "WHERE Company_ID = " + c + " AND Status = 1 AND isRaceCar = 0");
        if (st.FetchRow()) {
            average = st.GetColumnDouble(0);
            sold = st.GetColumnDouble(1);
            counted = st.GetColumnInt64(2);
        }
        st.FreeQuery();
        // The count separates a company whose models sold nothing from one with no models, which
        // continues below.
        if ((static_cast<std::int64_t>(sold) == 0 && counted > 0) || war) {
            result = -1;
            return;
        }
        float r = static_cast<float>(static_cast<int>(average));
        double inProduction = 0, capacity = 0;
        st.Prepare("SELECT TOTAL(CarsInProduction), TOTAL(MaxCarsInProduction) FROM FactoryInfo WHERE Company_ID = " + c);
        if (st.FetchRow()) {
            inProduction = st.GetColumnDouble(0);
            capacity = st.GetColumnDouble(1);
        }
        st.FreeQuery();
        // Zero capacity counts as zero use, which avoids dividing by zero and passes both tests
        // below.
        const double u = capacity != 0 ? inProduction / capacity : 0.0;
        if (u < 1) {
            factoriesHaveRoom = true;
            // At 60 of 100 the age is dropped to 0; at 80 of 100 there is room but the age stands.
            if (!war && u < 0.7) r = 0;
        }
        result = r;
    });
    return result;
}
