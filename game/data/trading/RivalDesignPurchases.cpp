// A rival's purchase or licence of another company's finished design: the searches pick
// the design it would take; the design goal checks it and makes the deal.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/catalogue/DesignColumns.h"
#include "data/core/GameData.h"

namespace {

// The companies linked to a company by a majority shareholding, either way.
std::vector<int> majorityLinked(GameData& gd, int company) {
    // The ids text that the call also fills is dropped; callers here build their own list from the
    // returned vector with idList.
    std::string ids;
    return gd.getCompaniesWithThatWeOwnMajorityShareOf(company, ids);
}

// Writes ids as the inside of an SQL IN (...) list, since one placeholder can't stand for a whole
// list. Starting from -1 keeps the list from being empty when there are no ids: {4, 9} gives
// "-1,4,9" and {} gives "-1".
std::string idList(const std::vector<int>& ids) {
    std::string text = "-1";
    for (int id : ids) text += "," + std::to_string(id);
    return text;
}

// What differs between the three component tables, so that search and offerConditions can serve
// all of them. The names are spliced into the SQL as they stand, because table and column names
// can't be bound; they must stay fixed text from this code.
struct KindInfo {
    const char* table;
    const char* id;
    const char* rating;
    const char* year;
    const char* royalty;
    // Applies to offers on the market only, through offerConditions; the group searches use a
    // fixed five years instead.
    int window;         // years a licensed or bought design may be old
    // The first of three neighbouring slots: the royalty average here, the fee average at +1 and
    // the purchase price average at +2. That is why the kinds below start at 0, 3 and 6.
    int priceIndex;     // into averageComponentPrices
};

const KindInfo kChassis{"ChassisInfo", "Chassis_ID", "Overall", "YearBuilt", "Unit_Sell_Price", 10, 0};
const KindInfo kEngine{"EngineInfo", "Engine_ID", "overallRating", "yearbuilt", "sellcost", 7, 3};
const KindInfo kGearbox{"GearboxInfo", "Gearbox_ID", "OverallRating", "YearBuilt", "Sell_Price", 5, 6};

// Runs one search (values bound in order) and fills out from the first row; a licence or
// purchase search then looks for the buyer's own copy of what it found.
template <class Record>
void search(GameData& gd, const KindInfo& k, const ColumnSet<Record>& set, const std::string& where,
            const std::vector<double>& values, const std::string& order, bool lookForCopy, int buyer, Record& out,
            std::int64_t Record::*idMember, std::int32_t Record::*yearMember) {
    // Uses the one shared statement for both queries, so the first must be read out and freed
    // before the second is prepared. When nothing matches, out keeps what the caller put in it.
    auto& st = gd.statement();
    st.Prepare("SELECT " + selectList(set) + " FROM " + k.table + " WHERE " + where + " ORDER BY " + order +
               " LIMIT 1");
    // SQLite numbers parameters from 1. Every value goes in as a double, whole numbers too, and
    // must stand in the order of the question marks in where.
    for (std::size_t i = 0; i < values.size(); ++i) st.BindDouble(static_cast<int>(i) + 1, values[i]);
    bool found = false;
    if (st.FetchRow()) {
        fillRecord(gd, set, out);
        found = true;
    }
    st.FreeQuery();
    if (!found || !lookForCopy) return;
    // Kept aside because out may be overwritten by the buyer's copy below.
    const std::int64_t foundId = out.*idMember;
    // A copy points back to its source through RoyalityModel if licensed or RebadgeBuyerPartID if
    // bought in, so either match means the buyer already has this design.
    st.Prepare("SELECT " + selectList(set) + " FROM " + k.table +
               " WHERE Status > 0 AND Company_ID = ? AND (RoyalityModel = ? OR RebadgeBuyerPartID = ?) LIMIT 1");
    st.BindInt(1, buyer);
    st.BindInt64(2, foundId);
    st.BindInt64(3, foundId);
    if (st.FetchRow()) {
        Record copy;
        fillRecord(gd, set, copy);
        // The minus sign on the year is the only sign to the caller that out is now the buyer's
        // own copy and no new deal is needed: a copy from 1932 comes back as -1932. Code that uses
        // the year must take the sign off first.
        copy.*yearMember = -(copy.*yearMember);
        out = copy;
    }
    st.FreeQuery();
}

// Chassis length limits, compared with ChassisLengthCM; both ends are exclusive in the queries.
struct Window {
    int maxL, minL;
};
// Turns a car type's ratings into the chassis lengths that suit it. The weights of the upper limit
// are double those of the lower, plus 150: with all four ratings at 0.5 the window is 387 to 925,
// the casts dropping the fraction.
Window lengthWindow(const CarTypeRecord& t) {
    int maxL = static_cast<int>(400 * t.Rating_Performance + 500 * t.Cargo + 400 * t.Rating_Power +
                                250 * t.Rating_Safety + 150);
    int minL = static_cast<int>(200 * t.Rating_Performance + 250 * t.Cargo + 200 * t.Rating_Power +
                                125 * t.Rating_Safety);
    if (maxL - 100 <= minL) maxL += 50, minL -= 50;
    return {maxL, minL};
}

}  // namespace

// Draws the price limit of a licence or purchase search and writes the common conditions.
static std::string offerConditions(GameData& gd, const KindInfo& k, bool licence, std::vector<double>& values,
                                   int year) {
    // A licence is judged by the average royalty, a purchase by the average price two slots
    // further on. For engines that is slot 3 or slot 5.
    const int average = gd.averageComponentPrices[k.priceIndex + (licence ? 0 : 2)];
    // The limit is drawn anew on each call, so the same buyer may accept a price one time and
    // refuse it the next. With an average of 200 the spread is 70. A draw of zero or less matches
    // nothing, as the price must also be above zero.
    const float limit = static_cast<float>(gd.random().nextNormal(average, 0.35 * average));
    std::string where;
    // Values are pushed in step with the question marks: limit, fee cap and year for a licence,
    // limit and year for a purchase. Callers add their own conditions and values after these, in
    // the same order.
    if (licence) {
        where = std::string(k.royalty) + " > 0 AND " + k.royalty + " < ? AND ForSaleFee < ?";
        values.push_back(limit);
        // The one-off fee has a fixed cap of three times its average, with no random part.
        values.push_back(3.0 * gd.averageComponentPrices[k.priceIndex + 1]);
    } else {
        where = "RebadgeSellPrice > 0 AND RebadgeSellPrice < ?";
        values.push_back(limit);
    }
    where += std::string(" AND Status > 0 AND ") + k.rating + " > 25 AND " + k.year + " > ?";
    // The comparison is strict: in 1930, with the engine window of 7, the oldest design let
    // through is from 1924.
    values.push_back(year - k.window);
    return where;
}

// With group set, looks among majority-linked companies and ignores licence; otherwise looks at
// designs on offer. A failed search is logged and the record returned as it stands, so the caller
// has to judge by its contents whether anything was found.
ChassisRecord GameData::AIBuyChassisDesign(const CarTypeRecord& type, int company, bool licence, bool group) {
    ChassisRecord out;
    try {
        const int year = getCurrentYear(true);
        const Window w = lengthWindow(type);
        // This one set writes the SELECT list and reads the row back in search, which keeps
        // columns and fields in step.
        const auto set = withTail(chassisColumns(), ColumnTail::ModYear);
        std::vector<double> values;
        if (group) {
            const std::string where =
                "Company_ID IN (" + idList(majorityLinked(*this, company)) +
                ") AND Status > 0 AND Overall > 35 AND YearBuilt > ? AND ChassisLengthCM < ? AND "
                "Overall_Performance > ? AND Overall_Comfort > ? AND Overall_Dependabilty > ? AND "
                "StaticOverallStrength > ? AND Finished_Turns <= 0";
            // One value for each question mark above, in order. The ratings become minimum scores:
            // a performance rating of 0.6 asks for more than 30. Only the upper length limit
            // counts here.
            values = {double(year - 5), double(w.maxL), 50.0f * type.Rating_Performance, 50.0f * type.Rating_Luxury,
                      50.0f * type.Rating_Dependability, 50.0f * type.Rating_Power};
            // Ascending order favours the weakest design that still passes the minimums. SQLite's
            // RANDOM() is signed, so the random term runs from -19 to 19. No copy is looked for,
            // so the year is left as stored.
            search(*this, kChassis, set, where, values, "Overall + RANDOM() % 20 ASC", false, company, out,
                   &ChassisRecord::Chassis_ID, &ChassisRecord::YearBuilt);
        } else {
            std::string where = offerConditions(*this, kChassis, licence, values, year);
            where += " AND ChassisLengthCM > ? AND ChassisLengthCM < ?";
            // These two follow the values offerConditions has already pushed; a licence search
            // ends up with limit, fee cap, year, shortest, longest.
            values.push_back(w.minL);
            values.push_back(w.maxL);
            // Descending order favours the strongest offer here, with a random term from -14 to
            // 14: a design more than 28 points ahead can't be overtaken.
            search(*this, kChassis, set, where, values, "Overall + RANDOM() % 15 DESC", true, company, out,
                   &ChassisRecord::Chassis_ID, &ChassisRecord::YearBuilt);
        }
    } catch (const db::SQLiteException& e) {
        logMessage("\nException Occured in AIBuyChassisDesign. \n" + e.GetString());
    }
    return out;
}

// Works as the chassis search does, with the engine bay as a further limit: length and width must
// be strictly smaller than the bay, so an engine that exactly fills it is passed over.
EngineRecord GameData::AIBuyEngineDesign(int bayLength, int bayWidth, const CarTypeRecord& type, int company,
                                         bool licence, bool group) {
    EngineRecord out;
    try {
        const int year = getCurrentYear(true);
        // The highest unit cost the car type can bear. With a year factor of 1, wealth index 3
        // gives 1500, and 5 and 6 both give 2500; from 6 on the index no longer raises the cap,
        // but another yearly rate applies.
        const std::int64_t cap = type.WealthIndex >= 6
                                     ? static_cast<std::int64_t>(2500 * yearFactor(1.035f))
                                     : static_cast<std::int64_t>(500 * yearFactor(1.0225f) * type.WealthIndex);
        const auto set = withTail(engineColumns(), ColumnTail::ModYear);
        std::vector<double> values;
        if (group) {
            const std::string where =
                "Company_ID IN (" + idList(majorityLinked(*this, company)) +
                ") AND Status > 0 AND overallRating > 25 AND yearbuilt > ? AND length < ? AND width < ? AND "
                "engineFuelEco > ? AND enginePower > ? AND engineReliability > ? AND Rating_Smooth > ? AND hp > ? AND "
                "finDate <= 0 AND unitcost < ?";
            // Nine values for nine question marks. The horsepower floor rises with the calendar: a
            // power rating of 0.4 in 1925 asks for more than about 30 hp, and a rating of 0.8 for
            // twice that.
            values = {double(year - 5),
                      double(bayLength),
                      double(bayWidth),
                      60.0f * type.Rating_Fuel,
                      60.0f * type.Rating_Power,
                      60.0f * type.Rating_Dependability,
                      60.0f * type.Rating_Luxury,
                      type.Rating_Power / 0.4 * (year - 1895),
                      double(cap)};
            search(*this, kEngine, set, where, values, "overallRating + RANDOM() % 20 ASC", false, company, out,
                   &EngineRecord::Engine_ID, &EngineRecord::yearbuilt);
        } else {
            std::string where = offerConditions(*this, kEngine, licence, values, year);
            where += " AND length < ? AND width < ? AND hp > ? AND unitcost < ? AND Engine_ID NOT IN (SELECT Engine_ID "
                     "FROM EngineInfo WHERE Company_ID = ?)";
            // Appended behind the offer values. The company comes last because it belongs to the
            // subquery, which keeps the buyer's own engines out of the result.
            values.insert(values.end(), {double(bayLength), double(bayWidth), type.Rating_Power / 0.4 * (year - 1896),
                                         double(cap), double(company)});
            search(*this, kEngine, set, where, values, "overallRating + RANDOM() % 15 DESC", true, company, out,
                   &EngineRecord::Engine_ID, &EngineRecord::yearbuilt);
        }
    } catch (const db::SQLiteException& e) {
        logMessage("\nException Occured in AIBuyEngineDesign. \n" + e.GetString());
    }
    return out;
}

GearboxRecord GameData::AIBuyGearboxDesign(const CarTypeRecord& type, int company, bool licence, bool group) {
    GearboxRecord out;
    // Set before the search, so that -1 is what the caller sees when no gearbox is found.
    out.Gearbox_ID = -1;
    try {
        const int year = getCurrentYear(true);
        const auto set = withTail(gearboxColumns(), ColumnTail::ModYear);
        std::vector<double> values;
        if (group) {
            const std::string where =
                "Company_ID IN (" + idList(majorityLinked(*this, company)) +
                ") AND Status > 0 AND OverallRating > 35 AND YearBuilt > ? AND PerformanceRating > ? AND "
                "PowerRating > ? AND ReliabiltyRating > ? AND ComfortRating > ? AND Completion_Date <= 0";
            // Gearboxes are chosen by age and scores alone; no size takes part.
            values = {double(year - 5), 60.0f * type.Rating_Performance, 60.0f * type.Rating_Power,
                      60.0f * type.Rating_Dependability, 60.0f * type.Rating_Luxury};
            search(*this, kGearbox, set, where, values, "OverallRating + RANDOM() % 20 ASC", false, company, out,
                   &GearboxRecord::Gearbox_ID, &GearboxRecord::YearBuilt);
        } else {
            // Nothing is added to the common offer conditions, so the car type has no influence on
            // a gearbox taken from the market.
            const std::string where = offerConditions(*this, kGearbox, licence, values, year);
            search(*this, kGearbox, set, where, values, "OverallRating + RANDOM() % 15 DESC", true, company, out,
                   &GearboxRecord::Gearbox_ID, &GearboxRecord::YearBuilt);
        }
    } catch (const db::SQLiteException& e) {
        logMessage("\nException Occured in AIBuyGearboxDesign. \n" + e.GetString());
    }
    return out;
}

// Finds a finished car of the given type at another company, copies it under a new name for the
// buyer and records the terms: a platform share, a licence or a purchase with a supply contract.
// Returns the new car's id, or -1 when there is no deal. Nothing is written until the source has
// been found and read.
std::int64_t GameData::aiLicenseCar(int company, const std::string& carType, const CarTypeRecord&, bool licence,
                                    int units, bool platformShare) {
    std::int64_t newId = -1;
    try {
        // Designs of which the buyer already holds a licensed or bought-in copy.
        std::vector<std::int64_t> held;
        // Both columns hold the source's Car_ID, written by the licence and purchase branches
        // below; -1 means the car has no such source.
        for (db::Query q = query("SELECT RoyalityModel, RebadgeBuyerPartID FROM CarInfo WHERE Company_ID = ?", {company});
             q.next();) {
            if (q.int64(0) > -1) held.push_back(q.int64(0));
            if (q.int64(1) > -1) held.push_back(q.int64(1));
        }
        // Starts from -1 for the same reason as idList: a buyer with no copies still gets a usable
        // list.
        std::string exclude = "-1";
        for (std::int64_t id : held) exclude += "," + std::to_string(id);
        // Holds two question marks, so every search built on it must bind company and carType
        // first, then its own values.
        const std::string base = "Company_ID != ? AND Status = 1 AND CarType = ? AND Completion_Time <= 0 AND Car_ID NOT IN (" +
                                 exclude + ")";
        std::int64_t source = -1;
        if (platformShare) {
            // The three -1 tests admit only designs that are not themselves shared, bought in or
            // licensed, so a share leads straight to its source and not to another copy.
            source = readInt64("SELECT Car_ID FROM CarInfo WHERE " + base + " AND Company_ID IN (" +
                                   idList(majorityLinked(*this, company)) +
                                   ") AND ShareSource = -1 AND RebadgeBuyFromCompID = -1 AND RoyalityComp = -1 AND "
                                   "CarTypeRating > 35 ORDER BY CarTypeRating + RANDOM() % 15 ASC LIMIT 1",
                               {company, carType}, -1);
        } else {
            // Uses find, as indexing the map would add an empty entry for an unknown car type.
            // Without averages there is no price to judge by, and the deal ends here.
            auto averages = averageVehiclePrices.find(carType);
            if (averages == averageVehiclePrices.end()) return -1;
            if (!licence) {
                // Slot 1 is the average purchase price; the licence branch uses slot 0 for the
                // royalty and slot 2 for the fee.
                const double limit = static_cast<float>(
                    random_->nextNormal(averages->second[1], 0.35 * averages->second[1]));
                // Multiplying by 1.0 forces a real division; with whole numbers 60 / 900 would
                // come out as 0.
                source = readInt64("SELECT Car_ID FROM CarInfo WHERE " + base +
                                       " AND RebadgeSellPrice > 0 AND RebadgeSellPrice < ? AND CarTypeRating > 25 "
                                       "ORDER BY CarTypeRating / (RebadgeSellPrice * 1.0) + RANDOM() % 15 ASC LIMIT 1",
                                   {company, carType, limit}, -1);
            } else {
                const double limit = static_cast<float>(
                    random_->nextNormal(averages->second[0], 0.35 * averages->second[0]));
                const long long feeLimit = 3LL * averages->second[2];
                source = readInt64("SELECT Car_ID FROM CarInfo WHERE " + base +
                                       " AND sellprice > 0 AND sellprice < ? AND CarTypeRating > 25 AND ForSaleFee < ? "
                                       "ORDER BY CarTypeRating + RANDOM() % 20 ASC LIMIT 1",
                                   {company, carType, limit, feeLimit}, -1);
            }
        }
        const std::string model = generateRandomName(0);
        int marqueId = -1;
        const std::string marque = getRandomCompanyMarque(company, marqueId);
        // Covers both a buyer for whom no marque came back and a search without a result.
        if (marque.empty() || source == -1) return -1;

        NewCarDesign d;
        int seller = -1;
        std::int64_t sellPrice = 0, fee = 0, rebadgePrice = 0, sourceUnitCost = 0;
        std::string sourceName, sourceBase;
        {
            // The columns are read by position below, so their order is fixed: 21 sliders from 5
            // to 25, ten ratings from 32 to 41. A column put in the middle shifts every index
            // after it.
            db::Query q = query(
                "SELECT Company_ID, Name, Chassis_ID, Engine_ID, Gearbox_ID, Scroll_InteriorStyle, Scroll_InteriorInno, "
                "Scroll_InteriorLux, Scroll_InteriorComf, Scroll_InteriorSafe, Scroll_InteriorTech, Scroll_MatMatQual, "
                "Scroll_MatMatInterQual, Scroll_MatPaintQual, Scroll_MatManuTech, Scroll_DesignStyle, Scroll_DesignLux, "
                "Scroll_DesignSafety, Scroll_DesignCargo, Scroll_DesignDepend, Scroll_TestDemo, Scroll_TestPerform, "
                "Scroll_TestFuel, Scroll_TestComf, Scroll_TestUtil, Scroll_TestReli, unitcost, designcost, sellprice, "
                "YearBuilt, manureq, designreq, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, "
                "Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, Rating_Dependability, Rating_Overall, "
                "DemoGender, DemoAge, DemoIncome, Spec_Length, Spec_Width, Spec_Height, Spec_Weight, Spec_Cargo, "
                "Spec_HP, Spec_Torque, Spec_RPM, Spec_Fuel, Spec_TopSpeed, Spec_AccellerationSix, "
                "Spec_AccellerationHund, Spec_Towing, Spec_Braking, Spec_LateralG, Spec_Area, Spec_CoficentDrag, "
                "MaxEngineers, BaseName, CarTypeRating, VehicleImg, SlidersDesignPace, RebadgeSellPrice, ForSaleFee "
                "FROM CarInfo WHERE Car_ID = ?",
                {static_cast<long long>(source)});
            if (!q.next()) return -1;
            seller = q.integer(0), sourceName = q.text(1);
            d.chassisId = q.integer(2), d.engineId = q.integer(3), d.gearboxId = q.integer(4);
            for (int i = 0; i < 21; ++i) d.sliders[i] = static_cast<float>(q.real(5 + i));
            sourceUnitCost = q.int64(26), d.designCost = q.int64(27), sellPrice = q.int64(28);
            d.yearBuilt = q.integer(29), d.manuReq = q.integer(30), d.designReq = q.integer(31);
            for (int i = 0; i < 10; ++i) d.ratings[i] = q.integer(32 + i);
            d.demoGender = q.integer(42), d.demoAge = q.integer(43), d.demoIncome = q.integer(44);
            d.length = q.integer(45), d.width = q.integer(46), d.height = q.integer(47), d.weight = q.integer(48);
            d.cargo = q.integer(49), d.hp = q.integer(50), d.torque = q.integer(51), d.rpm = q.integer(52);
            d.fuel = static_cast<float>(q.real(53)), d.topSpeed = q.integer(54);
            d.accelerationSix = static_cast<float>(q.real(55)), d.accelerationHundred = static_cast<float>(q.real(56));
            d.towing = q.integer(57), d.braking = q.integer(58), d.lateralG = static_cast<float>(q.real(59));
            d.area = q.integer(60), d.dragCoefficient = static_cast<float>(q.real(61));
            d.maxEngineers = q.integer(62), sourceBase = q.text(63), d.carTypeRating = q.integer(64);
            d.vehicleImage = q.integer(65), d.designPace = static_cast<float>(q.real(66));
            rebadgePrice = q.int64(67), fee = q.int64(68);
        }
        // From here the copy gets what is its own: owner, names and cost. The remaining figures
        // stay those of the source.
        d.companyId = company, d.name = model, d.trim = marque, d.carType = carType;
        // A licensee builds the car itself and pays the royalty on each one: a unit cost of 600
        // and a royalty of 50 give 650. Otherwise the seller's asking price is the whole cost.
        d.unitCost = static_cast<std::int32_t>(licence ? sourceUnitCost + sellPrice : rebadgePrice);
        // Zero turns, as the design is already finished and needs no development.
        d.developmentTurns = 0, d.meshId = -1, d.subName = "", d.raceCar = 0, d.parentCarId = -1;
        d.baseName = sourceBase;

        // The fee, the copy, its terms and a purchase's supply contract go together.
        db::Savepoint unit(*statement_, "aiLicenseCar");
        // The same sum leaves the buyer and reaches the seller, booked as research cost on one
        // side and design income on the other. A change to one update must be matched in the
        // other.
        if (licence) {
            run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - ?, COST_TURN_RND = COST_TURN_RND + ? WHERE ID = ?",
                {static_cast<long long>(fee), static_cast<long long>(fee), company});
            run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, INCOME_DESIGN = INCOME_DESIGN + ? WHERE ID = ?",
                {static_cast<long long>(fee), static_cast<long long>(fee), seller});
        }
        const std::int64_t copy = createNewCar(d);
        if (copy <= 0) return -1;  // the savepoint takes the fee back
        const std::string buyerName = getCompanyNameByID(company);
        // Fetches a text by id and fills its marks {0}, {1} and so on with the values in order.
        // Without services_ the text is empty.
        auto text = [&](int id, const std::vector<std::string>& values) {
            std::string t = services_ ? services_->getWord(id) : std::string();
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::string mark = "{" + std::to_string(i) + "}";
                // The search goes on behind the inserted value; starting over would never end if a
                // value contained its own mark.
                for (std::size_t at = t.find(mark); at != std::string::npos; at = t.find(mark, at + values[i].size()))
                    t.replace(at, mark.size(), values[i]);
            }
            return t;
        };
        // Memos are dated one month ahead, so one from December (12) falls in January of the next
        // year.
        const int memoMonth = currentTurn == 12 ? 1 : currentTurn + 1;
        const int memoYear = currentTurn == 12 ? currentYear + 1 : currentYear;
        auto memo = [&](const std::string& headline, const std::string& body) {
            insertMemo(2, headline, body, memoMonth, memoYear, 0, "", 0, 0, true, 2);
        };
        if (platformShare) {
            // A share carries no royalty; ShareSource alone ties the copy to its source. Memos go
            // out only when the seller is company 0, the player.
            run("UPDATE CarInfo SET RoyalityComp = -1, RoyalityPayment = -1, RoyalityModel = -1, ShareSource = ? "
                "WHERE Car_ID = ?",
                {static_cast<long long>(source), static_cast<long long>(copy)});
            if (seller == 0)
                memo(text(13786, {buyerName}), text(13782, {buyerName, sourceName, text(10842, {})}));
        } else if (licence) {
            // RoyalityModel is what keeps this source out of the buyer's later searches, and what
            // the component searches' copy check relies on in their own tables.
            run("UPDATE CarInfo SET RoyalityComp = ?, RoyalityPayment = ?, RoyalityModel = ? WHERE Car_ID = ?",
                {seller, static_cast<long long>(sellPrice), static_cast<long long>(source),
                 static_cast<long long>(copy)});
            if (seller == 0)
                memo(text(13788, {buyerName}),
                     text(13787, {buyerName, sourceName, addThousandsSeparators(std::to_string(sellPrice))}));
        } else {
            // The next free id; an empty table gives 1.
            const std::int64_t contract = readInt64("SELECT IFNULL(MAX(IndexID), 0) + 1 FROM ContractsGranted", {}, 1);
            // Whole-number division, with at least one car a month: 100 units give 8, and 5 units
            // give 1 instead of 0.
            const int monthly = std::max(1, units / 12);
            // ProjectID is the copy's id made negative, so it can't be taken for a supply request:
            // the racing code looks contracts up by request ids of 0 or more. UnitID is the
            // seller's own design, the one to be delivered.
            run("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, "
                "RequestType, UnitPrice, UnitsMovedMonth, UnitsMovedTotal, FailureFlags, Active, Penalty, UnitsNeeded, "
                "FleetType, UnitsNeededPerMonth) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, 0, 3, 1, 0, ?, 2, ?)",
                {static_cast<long long>(contract), seller, static_cast<long long>(-copy),
                 text(10819, {buyerName, sourceBase}), buyerName, static_cast<long long>(source),
                 static_cast<long long>(rebadgePrice), monthly, units, monthly});
            // A rival seller's production is idled and planned anew by its production manager at
            // the month end, before anything is built; the player's automatic production is
            // planned afresh.
            if (seller != 0) idleTool(seller, 0);
            else if (autoProduce) writeGameInfo("ClearAutoProduction", "1");
            // Needs the contract's id, so it comes after the insert. RebadgeBuyerPartID marks the
            // source as held for later searches, as RoyalityModel does for a licence.
            run("UPDATE CarInfo SET RebadgeBuyFromCompID = ?, RebadgeBuyPrice = ?, RebadgeBuyerPartID = ?, "
                "RebadgeContractGrantedID = ? WHERE Car_ID = ?",
                {seller, static_cast<long long>(rebadgePrice), static_cast<long long>(source),
                 static_cast<long long>(contract), static_cast<long long>(copy)});
            if (seller == 0)
                memo(text(3480, {buyerName, text(761, {})}),
                     text(3481, {buyerName, addThousandsSeparators(std::to_string(units)), text(761, {}), sourceName}));
        }
        // Makes the whole deal stand. It must come after the last write, since leaving earlier, by
        // return or by exception, undoes everything since the savepoint.
        unit.Release();
        newId = copy;
    } catch (const db::SQLiteException& e) {
        // The savepoint is already destroyed when this handler runs, so the half-made deal is gone
        // before the message is logged.
        logMessage("\nException Occured aiLicenseCar.\n" + e.GetString());
        return -1;
    }
    return newId;
}
