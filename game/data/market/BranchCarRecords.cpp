// What the branch windows show of a vehicle: its offer in a city, its offers summed
// over a district, and the filtered lists of offered and still offerable vehicles of a
// city or a district, each with the vehicle's stock and current unit cost.
#include <set>

#include "data/core/GameData.h"
#include "data/core/ListFilters.h"
#include "base/TextConversion.h"

namespace {

// A branch that has no shipping distance of its own ships this far.
constexpr int kUnlimitedDistance = 5001;

// Read by position: readOffer and sumDistrictOffers fetch these by index, from 0 for Car_ID to 12
// for DistrictCityList. A column added or moved here must be matched in both, because the compiler
// can't catch a shifted index.
const char* const kOfferColumns =
    "Car_ID, Car_Name, Car_Trim, SellPrice, CarType, sold_location_lastmonth, Possible_Sales, Sold_This_Month, "
    "MaxDistance, LockDistance, DistrictLock, DistrictName, DistrictCityList";
// Same contract for CarInfo rows, with readDesign as the reader: indexes 0 to 11. Some names
// differ from the offer columns (Name and Trim against Car_Name and Car_Trim), so the two lists
// can't be swapped.
const char* const kDesignColumns =
    "Car_ID, Name, Trim, CarType, Rating_Overall, sold_this_month, SubName, YearBuilt, unitcost, CarTypeRating, "
    "VehicleImg, BaseName";

// Cuts a comma-separated list into its parts and drops empty ones: "12,,7" gives "12" and "7", and
// an empty string gives an empty vector. Spaces are kept as part of a city.
std::vector<std::string> splitCities(const std::string& list) {
    std::vector<std::string> cities;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) cities.push_back(list.substr(start, end - start));
        // With no comma left, end equals the list's size, so this step moves start past it and
        // ends the loop.
        start = end + 1;
    }
    return cities;
}

// Copies the offer columns of the current row into a record.
void readOffer(db::SQLiteStatement& st, BranchCarStruct& r) {
    r.carId = st.GetColumnInt(0);
    r.name = st.GetColumnString(1);
    r.trim = st.GetColumnString(2);
    r.sellPrice = st.GetColumnInt64(3);
    r.carType = st.GetColumnString(4);
    r.soldLastMonth = st.GetColumnInt64(5);
    r.possibleSales = st.GetColumnInt64(6);
    r.soldThisMonth = st.GetColumnInt64(7);
    r.maxDistance = st.GetColumnInt(8);
    r.lockDistance = st.GetColumnInt(9);
    r.districtLock = st.GetColumnInt(10);
    r.districtName = st.GetColumnString(11);
    r.districtCities = splitCities(st.GetColumnString(12));
}

// Copies the design columns of the current row into a record.
void readDesign(db::SQLiteStatement& st, BranchCarStruct& r) {
    r.carId = st.GetColumnInt(0);
    r.name = st.GetColumnString(1);
    r.trim = st.GetColumnString(2);
    r.carType = st.GetColumnString(3);
    r.overallRating = st.GetColumnInt(4);
    r.soldThisMonth = st.GetColumnInt64(5);
    r.subName = st.GetColumnString(6);
    r.yearBuilt = st.GetColumnInt(7);
    r.unitCost = st.GetColumnInt64(8);
    r.carTypeRating = st.GetColumnInt(9);
    r.vehicleImage = st.GetColumnInt(10);
    r.baseName = st.GetColumnString(11);
}

// Stock over every production row and storage of the car; the unit cost of its last
// production row, when it has one.
void readStockAndUnitCost(GameData& gd, BranchCarStruct& r) {
    // Stock is added to what the record already holds, so call this once per record. Unit cost is
    // overwritten, so call it after the design's own cost has been read; a car without production
    // rows keeps that design cost. Rows of 40 at cost 9000 and 10 at 8500, plus 5 in storage, give
    // stock 55 and cost 8500.
    auto& st = gd.statement();
    std::string car = intToString(r.carId);
    st.Prepare("SELECT Reserve, Unit_Cost FROM CarManufactor WHERE Car_ID = " + car);
    while (st.FetchRow()) {
        r.stock += st.GetColumnInt64(0);
        r.unitCost = st.GetColumnInt64(1);
    }
    st.FreeQuery();
    st.Prepare("SELECT Amount FROM ReserveStorage WHERE CarID = " + car);
    while (st.FetchRow()) r.stock += st.GetColumnInt64(0);
    st.FreeQuery();
}

// The offers of a car at a district's branches (or in its cities), summed: prices and
// distances averaged, the district settings kept while every offer agrees on them.
void sumDistrictOffers(GameData& gd, const District& district, BranchCarStruct& r, bool byCity) {
    // Needs r.carId set and the summed fields still at zero, since each row is added to them. In
    // each district pair the first value is the branch id and the second the city id; byCity
    // chooses which one selects the offers.
    auto& st = gd.statement();
    int rows = 0;
    bool compared = false;
    for (const auto& pair : district) {
        st.Prepare(std::string("SELECT ") + kOfferColumns + " FROM CarDistro WHERE Car_ID = " + intToString(r.carId) +
                   (byCity ? " AND City_ID = " + intToString(pair.second) : " AND Branch_ID = " + intToString(pair.first)));
        while (st.FetchRow()) {
            ++rows;
            r.sellPrice += st.GetColumnInt64(3);
            // The last offer read decides the type. getBranchCarStructDataForBranch replaces it
            // afterwards with the type in CarInfo, while the district list keeps it.
            r.carType = st.GetColumnString(4);
            r.soldLastMonth += st.GetColumnInt64(5);
            r.possibleSales += st.GetColumnInt64(6);
            r.soldThisMonth += st.GetColumnInt64(7);
            r.maxDistance += st.GetColumnInt(8);
            std::string name = st.GetColumnString(11);
            // The first offer sets the values to compare with. A flag is needed because an empty
            // district name is a valid first value and can't stand for "nothing read yet".
            if (!compared) {
                compared = true;
                r.districtLock = st.GetColumnInt(10);
                r.districtName = name;
                r.districtCities = splitCities(st.GetColumnString(12));
                r.districtDiffers = 0;
            } else if (r.districtDiffers == 0 && name != r.districtName) {
                r.districtLock = 0;
                r.districtName.clear();
                r.districtCities.clear();
                r.districtDiffers = 1;
            }
        }
        st.FreeQuery();
    }
    if (r.maxDistance == 0) {
        std::int64_t sum = 0, branches = 0;
        for (const auto& pair : district) {
            int distance = gd.getBranchShippingDistance(pair.first);
            // Branches with distance 0 are left out of both sum and count, so 200, 0 and 400
            // average to 300. If no branch has a distance, or the district is empty,
            // kUnlimitedDistance is used.
            if (distance != 0) {
                sum += distance;
                ++branches;
            }
        }
        r.maxDistance = branches ? static_cast<int>(sum / branches) : kUnlimitedDistance;
    }
    if (rows > 0) {
        // The sales figures remain totals, while the price becomes an average with the fraction
        // cut off: 20000 and 21001 give 20500. The check on rows prevents a division by zero when
        // the car has no offer here.
        r.sellPrice /= rows;
        r.maxDistance /= rows;
    }
}

// The window's filters as conditions on offers (a base name matches the start of the
// offer's name) and on designs (the base name must match exactly); empty means all.
ListFilters offerFiltersOf(GameData& gd, const std::string& carType, const std::string& baseName,
                           const std::string& marque) {
    ListFilters f;
    f.add(carType, gd.services()->getWord(2916), "CarType = ?", true);
    f.add(marque, gd.services()->getWord(14497), "Car_Trim = ?", true);
    // The wildcard is joined on in SQL, so the bound value is the plain base name: "Comet" matches
    // both "Comet" and "Comet GT".
    f.add(baseName, gd.services()->getWord(2917), "Car_Name LIKE ? || '%'", true);
    return f;
}

// Takes the same three choices as offerFiltersOf but uses CarInfo's column names, so its
// conditions fit only queries on that table.
ListFilters designFiltersOf(GameData& gd, const std::string& carType, const std::string& baseName,
                            const std::string& marque) {
    ListFilters f;
    f.add(carType, gd.services()->getWord(2916), "CarType = ?", true);
    f.add(baseName, gd.services()->getWord(2917), "BaseName = ?", true);
    f.add(marque, gd.services()->getWord(14497), "Trim = ?", true);
    return f;
}

}  // namespace

BranchCarStruct GameData::getBranchCarStructData(std::string cityId, int carId) {
    BranchCarStruct r;
    guarded("getBranchCarStructData", [&] {
        auto& st = *statement_;
        st.Prepare(std::string("SELECT ") + kOfferColumns + " FROM CarDistro WHERE Company_ID = 0 AND City_ID = ? AND "
                   "Car_ID = " + intToString(carId));
        st.BindString(1, cityId);
        while (st.FetchRow()) readOffer(st, r);
        st.FreeQuery();
        // A price of 0 stands for "no offer", whether no row was found or the row itself has price
        // 0. The record is then filled from the design instead.
        if (r.sellPrice == 0) {
            st.Prepare(std::string("SELECT ") + kDesignColumns + " FROM CarInfo WHERE Company_ID = 0 AND Car_ID = " +
                       intToString(carId));
            while (st.FetchRow()) readDesign(st, r);
            st.FreeQuery();
            // readDesign doesn't touch these fields, so values from an offer row priced 0 would
            // otherwise remain.
            r.sellPrice = r.soldLastMonth = r.possibleSales = 0;
            r.lockDistance = r.districtLock = 0;
            r.districtName.clear();
            r.maxDistance = getBranchShippingDistance(getBranch(0, cityId));
        }
        // Runs for both cases, because an offer row carries no year, image, ratings or base name.
        st.Prepare("SELECT SubName, YearBuilt, unitcost, CarTypeRating, VehicleImg, BaseName, Rating_Overall FROM "
                   "CarInfo WHERE Car_ID = " + intToString(r.carId));
        while (st.FetchRow()) {
            r.subName = st.GetColumnString(0);
            r.yearBuilt = st.GetColumnInt(1);
            r.unitCost = st.GetColumnInt64(2);
            r.carTypeRating = st.GetColumnInt(3);
            r.vehicleImage = st.GetColumnInt(4);
            r.baseName = st.GetColumnString(5);
            r.overallRating = st.GetColumnInt(6);
        }
        st.FreeQuery();
        // Comes last so that a production row's unit cost replaces the one just read from CarInfo.
        readStockAndUnitCost(*this, r);
    });
    return r;
}

BranchCarStruct GameData::getBranchCarStructDataForBranch(District district, int carId) {
    BranchCarStruct r;
    // Set before the summing, which looks offers up by this id and never fills it in itself.
    r.carId = carId;
    guarded("getBranchCarStructDataForBranch", [&] {
        sumDistrictOffers(*this, district, r, false);
        auto& st = *statement_;
        st.Prepare("SELECT SubName, YearBuilt, unitcost, CarTypeRating, VehicleImg, Name, Trim, BaseName, "
                   "Rating_Overall, CarType FROM CarInfo WHERE Car_ID = " + intToString(carId));
        while (st.FetchRow()) {
            r.subName = st.GetColumnString(0);
            r.yearBuilt = st.GetColumnInt(1);
            r.unitCost = st.GetColumnInt64(2);
            r.carTypeRating = st.GetColumnInt(3);
            r.vehicleImage = st.GetColumnInt(4);
            r.name = st.GetColumnString(5);
            r.trim = st.GetColumnString(6);
            r.baseName = st.GetColumnString(7);
            r.overallRating = st.GetColumnInt(8);
            // Overrides the type taken from an offer, so the design's type is shown whether or not
            // the car is on sale in the district.
            r.carType = st.GetColumnString(9);
        }
        st.FreeQuery();
        readStockAndUnitCost(*this, r);
    });
    return r;
}

// Appends to list without clearing it: first the offers, dearest first, then, unless offeredOnly
// is set, the designs not among them, newest first.
void GameData::retreiveSelectedCarsBranch(std::vector<BranchCarStruct>& list, int company, std::string cityId,
                                          std::string carType, std::string baseName, std::string marque,
                                          bool offeredOnly) {
    guarded("retreiveSelectedCarsBranch", [&] {
        auto& st = *statement_;
        int branchDistance = getBranchShippingDistance(getBranch(company, cityId));
        ListFilters offerFilters = offerFiltersOf(*this, carType, baseName, marque);
        std::vector<BranchCarStruct> records;
        st.Prepare(std::string("SELECT ") + kOfferColumns + " FROM CarDistro WHERE Company_ID = " +
                   intToString(company) + " AND City_ID = ?" + offerFilters.sql + " ORDER BY SellPrice DESC");
        st.BindString(1, cityId);
        // The city takes placeholder 1, so the filter texts start at 2. A new placeholder ahead of
        // the filters would shift this number.
        bindTexts(*this, offerFilters.params, 2);
        while (st.FetchRow()) {
            BranchCarStruct r;
            readOffer(st, r);
            r.position = static_cast<int>(records.size()) + 1;
            records.push_back(r);
        }
        // All rows are copied out before this point because the loop below prepares new queries on
        // the same statement for each record.
        st.FreeQuery();
        std::set<int> offered;
        for (BranchCarStruct& r : records) {
            offered.insert(r.carId);
            st.Prepare("SELECT SubName, YearBuilt, unitcost, CarTypeRating, VehicleImg, Rating_Overall FROM CarInfo "
                       "WHERE Car_ID = " + intToString(r.carId));
            while (st.FetchRow()) {
                r.subName = st.GetColumnString(0);
                r.yearBuilt = st.GetColumnInt(1);
                r.unitCost = st.GetColumnInt64(2);
                r.carTypeRating = st.GetColumnInt(3);
                r.vehicleImage = st.GetColumnInt(4);
                r.overallRating = st.GetColumnInt(5);
            }
            st.FreeQuery();
            readStockAndUnitCost(*this, r);
            list.push_back(r);
        }
        // Leaves only the lambda; the offers are already in list.
        if (offeredOnly) return;

        ListFilters designFilters = designFiltersOf(*this, carType, baseName, marque);
        st.Prepare(std::string("SELECT ") + kDesignColumns + " FROM CarInfo WHERE Company_ID = " + intToString(company) +
                   " AND Completion_Time <= 0 AND Status = 1" + designFilters.sql + " ORDER BY YearBuilt DESC");
        bindTexts(*this, designFilters.params);
        std::vector<BranchCarStruct> designs;
        // Numbering continues after the offers: with three offers the first design gets position
        // 4. Skipped cars use up no number, since the increment comes after the check.
        int position = static_cast<int>(records.size());
        while (st.FetchRow()) {
            BranchCarStruct r;
            readDesign(st, r);
            if (offered.count(r.carId)) continue;
            r.position = ++position;
            // An unoffered design has no distance of its own, so it takes the branch's, with 0
            // replaced by kUnlimitedDistance.
            r.maxDistance = branchDistance == 0 ? kUnlimitedDistance : branchDistance;
            designs.push_back(r);
        }
        st.FreeQuery();
        for (BranchCarStruct& r : designs) {
            readStockAndUnitCost(*this, r);
            list.push_back(r);
        }
    });
}

void GameData::retreiveDistrictSelectedCarsBranch(std::vector<BranchCarStruct>& list, District district, int company,
                                                  std::string carType, std::string baseName, std::string marque) {
    guarded("retreiveDistrictSelectedCarsBranch", [&] {
        auto& st = *statement_;
        ListFilters designFilters = designFiltersOf(*this, carType, baseName, marque);
        std::vector<BranchCarStruct> records;
        // Used first for the filtered designs and then for single cars found through offers. Both
        // append to records, so positions run on across the calls.
        auto readDesigns = [&](const std::string& where, const std::vector<std::string>& params) {
            st.Prepare(std::string("SELECT ") + kDesignColumns + " FROM CarInfo WHERE " + where);
            bindTexts(*this, params);
            while (st.FetchRow()) {
                BranchCarStruct r;
                readDesign(st, r);
                // The design's count is dropped because sumDistrictOffers adds the district's
                // sales to this field. With 120 on the design and offers of 30 and 20, the result
                // must be 50, not 170.
                r.soldThisMonth = 0;
                r.position = static_cast<int>(records.size()) + 1;
                records.push_back(r);
            }
            st.FreeQuery();
        };
        readDesigns("Company_ID = " + intToString(company) + " AND Completion_Time <= 0 AND Status = 1" +
                        designFilters.sql + " ORDER BY YearBuilt DESC, Name",
                    designFilters.params);

        std::set<int> known;
        for (const auto& r : records) known.insert(r.carId);
        std::vector<int> collected;
        ListFilters offerFilters = offerFiltersOf(*this, carType, baseName, marque);
        for (const auto& pair : district) {
            st.Prepare("SELECT Car_ID FROM CarDistro WHERE Company_ID = 0 AND Branch_ID = " + intToString(pair.first) +
                       offerFilters.sql);
            bindTexts(*this, offerFilters.params);
            while (st.FetchRow()) {
                int car = st.GetColumnInt(0);
                // insert reports true only for an id not seen before, so a car already listed as a
                // design, or offered at several branches, is collected no more than once.
                if (known.insert(car).second) collected.push_back(car);
            }
            st.FreeQuery();
        }
        // Done after the district loop because readDesigns reuses the statement that was still
        // delivering offer rows there. The window's filters aren't applied again, as the offers
        // have already passed them.
        for (int car : collected) readDesigns("Car_ID = " + intToString(car), {});

        for (BranchCarStruct& r : records) {
            // Selects offers by city id here, whereas getBranchCarStructDataForBranch selects them
            // by branch id.
            sumDistrictOffers(*this, district, r, true);
            readStockAndUnitCost(*this, r);
            list.push_back(r);
        }
    });
}
