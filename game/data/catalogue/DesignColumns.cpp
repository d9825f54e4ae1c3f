// The design column sets as rows, and the routines that select and fill them.
#include "data/catalogue/DesignColumns.h"

#include "data/core/GameData.h"

namespace {

// Ties table columns to record members, so that one description of a design both builds the SQL
// and reads the result. The small helpers make single rows, the three set functions hold the base
// sets, and withTail copies a base set and adds the closing columns. A caller passes the set to
// selectList, prepares the query on the statement of GameData, then has fillRecord or
// appendRecords read it. Values are matched by position alone, so the select list and the reading
// must use the same set in the same order.
template <class R>
using Col = RecordColumn<R>;

// The kind and the member pointer have to agree: fillRecord looks at the kind and then goes
// through the matching pointer, while the other pointers stay null.
template <class R>
Col<R> i64(const char* sql, std::int64_t R::*m) {
    Col<R> c{Col<R>::Int64, sql};
    c.int64 = m;
    return c;
}
template <class R>
Col<R> i32(const char* sql, std::int32_t R::*m) {
    Col<R> c{Col<R>::Int32, sql};
    c.int32 = m;
    return c;
}
// Text, YesNo and JoinedText all end in a string member, so they share this helper and differ only
// in the kind passed.
template <class R>
Col<R> text(const char* sql, std::string R::*m, typename Col<R>::Kind kind = Col<R>::Text) {
    Col<R> c{kind, sql};
    c.text = m;
    return c;
}
template <class R>
Col<R> real(const char* sql, float R::*m) {
    Col<R> c{Col<R>::Real, sql};
    c.real = m;
    return c;
}
// Flag reads one column and Licence two, but both store a bool, so the kind passed decides how
// many columns are taken.
template <class R>
Col<R> flag(const char* sql, bool R::*m, typename Col<R>::Kind kind = Col<R>::Flag) {
    Col<R> c{kind, sql};
    c.flag = m;
    return c;
}

// The localised "yes" or "no" of a gearbox feature.
std::string yesNo(GameData& gd, bool present) {
    // Looked up anew on each call, so the stored text is the word itself and not a flag; a gearbox
    // row asks for it four times.
    return present ? gd.services()->getWord(1474) : gd.services()->getWord(1475);
}

}  // namespace

// The column names go into the SQL exactly as written, so their spelling, such as
// Overall_Dependabilty, has to be that of the table.
const ColumnSet<ChassisRecord>& chassisColumns() {
    using R = ChassisRecord;
    // Built on the first call and shared by reference afterwards. The suspension row is the
    // sixteenth and takes result columns 15 and 16, counted from 0, so Req_Manu is read from
    // column 17 and not 16.
    static const ColumnSet<R> set = {
        i64("Chassis_ID", &R::Chassis_ID),
        text("Name", &R::Name),
        i64("Unit_Manu_Cost", &R::Unit_Manu_Cost),
        i32("ChassisLengthCM", &R::ChassisLengthCM),
        i32("ChassisWeightKG", &R::ChassisWeightKG),
        i32("ChassisMaxEngineLength", &R::ChassisMaxEngineLength),
        i32("ChassisMaxEngineWidth", &R::ChassisMaxEngineWidth),
        text("Drivetrain", &R::Drivetrain),
        i32("Overall_Strength", &R::Overall_Strength),
        i32("Overall_Comfort", &R::Overall_Comfort),
        i32("Overall_Performance", &R::Overall_Performance),
        i32("Overall", &R::Overall),
        i32("ChassisWidthCM", &R::ChassisWidthCM),
        i32("Overall_Dependabilty", &R::Overall_Dependabilty),
        text("Frame_Type", &R::Frame_Type),
        text("Fr_Suspension, Rr_Suspension", &R::suspension, Col<R>::JoinedText),
        i32("Req_Manu", &R::Req_Manu),
        i32("StaticOverallStrength", &R::StaticOverallStrength),
        i32("StaticOverallComfort", &R::StaticOverallComfort),
        i32("StaticOverallPerformance", &R::StaticOverallPerformance),
        i32("StaticOverallDependabilty", &R::StaticOverallDependabilty),
        i32("YearBuilt", &R::YearBuilt),
        i32("ModAmount", &R::ModAmount),
    };
    return set;
}

// Each row here takes exactly one result column, so a row's place in the set is also its column
// index. A new row can go anywhere, because the select list and the reading both follow the set.
const ColumnSet<EngineRecord>& engineColumns() {
    using R = EngineRecord;
    static const ColumnSet<R> set = {
        i64("Engine_ID", &R::Engine_ID),
        text("Name", &R::Name),
        i64("unitcost", &R::unitcost),
        i32("size_cc", &R::size_cc),
        i32("weight", &R::weight),
        i32("length", &R::length),
        i32("width", &R::width),
        text("Cylinders", &R::Cylinders),
        text("Layout", &R::Layout),
        i32("hp", &R::hp),
        i32("engineFuelEco", &R::engineFuelEco),
        i32("enginePower", &R::enginePower),
        i32("engineReliability", &R::engineReliability),
        i32("overallRating", &R::overallRating),
        text("EngineTransverse", &R::EngineTransverse),
        i32("torque", &R::torque),
        real("fuelmilage", &R::fuelmilage),
        text("Fueltype", &R::Fueltype),
        text("Induction", &R::Induction),
        i32("manureq", &R::manureq),
        i32("rpm", &R::rpm),
        i32("StaticengineFuelEco", &R::StaticengineFuelEco),
        i32("StaticenginePower", &R::StaticenginePower),
        i32("StaticengineReliability", &R::StaticengineReliability),
        i32("yearbuilt", &R::yearbuilt),
        i32("ModAmount", &R::ModAmount),
        i32("Rating_Smooth", &R::Rating_Smooth),
        i32("StaticRating_Smooth", &R::StaticRating_Smooth),
        text("Valve", &R::Valve),
        i32("UsesDisplacement", &R::UsesDisplacement),
        flag("Turbine", &R::Turbine),
    };
    return set;
}

// Reverse, Overdrive, Limited and Transaxle are numbers in the table but localised words in the
// record, so code that needs the yes or no can't compare these members with 0 or 1.
const ColumnSet<GearboxRecord>& gearboxColumns() {
    using R = GearboxRecord;
    static const ColumnSet<R> set = {
        i64("Gearbox_ID", &R::Gearbox_ID),
        text("Name", &R::Name),
        i64("Manu_Cost", &R::Manu_Cost),
        i32("Gears", &R::Gears),
        text("Reverse", &R::Reverse, Col<R>::YesNo),
        text("Overdrive", &R::Overdrive, Col<R>::YesNo),
        text("Limited", &R::Limited, Col<R>::YesNo),
        i32("Weight", &R::Weight),
        i32("PowerRating", &R::PowerRating),
        i32("FuelRating", &R::FuelRating),
        i32("PerformanceRating", &R::PerformanceRating),
        i32("ReliabiltyRating", &R::ReliabiltyRating),
        i32("OverallRating", &R::OverallRating),
        text("Transaxle", &R::Transaxle, Col<R>::YesNo),
        i32("Manu_Req", &R::Manu_Req),
        i32("StaticFuelRating", &R::StaticFuelRating),
        i32("StaticPerformanceRating", &R::StaticPerformanceRating),
        i32("StaticPowerRating", &R::StaticPowerRating),
        i32("StaticReliabiltyRating", &R::StaticReliabiltyRating),
        i32("YearBuilt", &R::YearBuilt),
        i32("ModAmount", &R::ModAmount),
        real("GB_Weight", &R::GB_Weight),
        real("GB_Complexity", &R::GB_Complexity),
        real("GB_Smoothness", &R::GB_Smoothness),
        real("GB_Comfort", &R::GB_Comfort),
        real("GB_Fuel", &R::GB_Fuel),
        real("GB_Performance", &R::GB_Performance),
        real("GB_Costs", &R::GB_Costs),
        real("GB_DesignCosts", &R::GB_DesignCosts),
        text("GearboxType", &R::GearboxType),
        real("LoRatio", &R::LoRatio),
        real("HiRatio", &R::HiRatio),
        real("TorqueInputRatio", &R::TorqueInputRatio),
        i32("MaxTorqueInput", &R::MaxTorqueInput),
        i32("ComfortRating", &R::ComfortRating),
        i32("StaticComfortRating", &R::StaticComfortRating),
    };
    return set;
}

// Any record type used here needs the members Creator_ID, boughtOrLicensed and ModYear, since all
// the branches are compiled for it whatever the tail.
template <class R>
ColumnSet<R> withTail(const ColumnSet<R>& set, ColumnTail tail) {
    // Works on a copy, because the base sets are shared statics and an added row would otherwise
    // show up in every later query.
    ColumnSet<R> out = set;
    if (tail == ColumnTail::Creator) out.push_back(i32("Creator_ID", &R::Creator_ID));
    // One row that names two columns; fillRecord reads both and folds them into the single flag.
    if (tail == ColumnTail::Licence)
        out.push_back(flag("RebadgeBuyFromCompID, RoyalityComp", &R::boughtOrLicensed, Col<R>::Licence));
    // Added for every tail and after the optional columns, so ModYear is the last column of each
    // finished set.
    out.push_back(i32("ModYear", &R::ModYear));
    return out;
}

// A row that names two columns already holds its own comma, so the rows "Name" and "Fr_Suspension,
// Rr_Suspension" give "Name, Fr_Suspension, Rr_Suspension", three result columns from two rows. An
// empty set gives an empty string.
template <class R>
std::string selectList(const ColumnSet<R>& set) {
    std::string list;
    for (const auto& c : set) list += (list.empty() ? "" : ", ") + std::string(c.sql);
    return list;
}

// Reads the current row only; the caller must have fetched it. Members that the set doesn't name
// keep the values they had.
template <class R>
void fillRecord(GameData& gd, const ColumnSet<R>& set, R& record) {
    auto& st = gd.statement();
    // Counts result columns, not rows of the set; the two drift apart by one after each row that
    // takes two columns.
    int i = 0;
    for (const auto& c : set) {
        switch (c.kind) {
            case Col<R>::Int64: record.*c.int64 = st.GetColumnInt64(i); break;
            case Col<R>::Int32: record.*c.int32 = st.GetColumnInt(i); break;
            case Col<R>::Text: record.*c.text = st.GetColumnString(i); break;
            case Col<R>::Real: record.*c.real = static_cast<float>(st.GetColumnDouble(i)); break;
            case Col<R>::Flag: record.*c.flag = st.GetColumnInt(i) != 0; break;
            case Col<R>::YesNo: record.*c.text = yesNo(gd, st.GetColumnInt(i) != 0); break;
            // Joins two neighbouring columns, so "A" and "B" become "A|B". The extra step skips
            // the second column; without it every later member would get its neighbour's value.
            case Col<R>::JoinedText: record.*c.text = st.GetColumnString(i) + "|" + st.GetColumnString(i + 1); ++i; break;
            // An id of 0 counts as set, since only values above -1 do: -1 and -1 give false, -1
            // and 0 give true. The extra step passes the second column.
            case Col<R>::Licence: record.*c.flag = st.GetColumnInt(i) > -1 || st.GetColumnInt(i + 1) > -1; ++i; break;
        }
        ++i;
    }
}

// Adds to the list without clearing it, so a caller that wants only the new rows must pass an
// empty one.
template <class R>
void appendRecords(GameData& gd, const ColumnSet<R>& set, std::vector<R>& list, int firstIndex) {
    auto& st = gd.statement();
    // One record serves all rows: each row overwrites the set's members and listIndex, and the
    // others keep their initial values in every copy.
    R record;
    // The index follows firstIndex and not the size of the list: three rows from 1 get 1, 2 and 3
    // even when the list already held entries.
    for (int index = firstIndex; st.FetchRow(); ++index) {
        record.listIndex = index;
        fillRecord(gd, set, record);
        list.push_back(record);
    }
    st.FreeQuery();
}

// The template bodies are in this source file, so other sources can link only to the versions
// instantiated here. A further record type needs its own line for each of the four routines.
template ColumnSet<ChassisRecord> withTail(const ColumnSet<ChassisRecord>&, ColumnTail);
template ColumnSet<EngineRecord> withTail(const ColumnSet<EngineRecord>&, ColumnTail);
template ColumnSet<GearboxRecord> withTail(const ColumnSet<GearboxRecord>&, ColumnTail);
template std::string selectList(const ColumnSet<ChassisRecord>&);
template std::string selectList(const ColumnSet<EngineRecord>&);
template std::string selectList(const ColumnSet<GearboxRecord>&);
template void fillRecord(GameData&, const ColumnSet<ChassisRecord>&, ChassisRecord&);
template void fillRecord(GameData&, const ColumnSet<EngineRecord>&, EngineRecord&);
template void fillRecord(GameData&, const ColumnSet<GearboxRecord>&, GearboxRecord&);
template void appendRecords(GameData&, const ColumnSet<ChassisRecord>&, std::vector<ChassisRecord>&, int);
template void appendRecords(GameData&, const ColumnSet<EngineRecord>&, std::vector<EngineRecord>&, int);
template void appendRecords(GameData&, const ColumnSet<GearboxRecord>&, std::vector<GearboxRecord>&, int);
