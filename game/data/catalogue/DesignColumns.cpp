// The design column sets as rows, and the routines that select and fill them.
#include "data/catalogue/DesignColumns.h"

#include "data/core/GameData.h"

namespace {

template <class R>
using Col = RecordColumn<R>;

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
template <class R>
Col<R> flag(const char* sql, bool R::*m, typename Col<R>::Kind kind = Col<R>::Flag) {
    Col<R> c{kind, sql};
    c.flag = m;
    return c;
}

// The localised "yes" or "no" of a gearbox feature.
std::string yesNo(GameData& gd, bool present) {
    return present ? gd.services()->getWord(1474) : gd.services()->getWord(1475);
}

}  // namespace

const ColumnSet<ChassisRecord>& chassisColumns() {
    using R = ChassisRecord;
    static const ColumnSet<R> set = {
        i64("Chassis_ID", &R::chassisId),
        text("Name", &R::name),
        i64("Unit_Manu_Cost", &R::unitCost),
        i32("ChassisLengthCM", &R::lengthCM),
        i32("ChassisWeightKG", &R::weightKG),
        i32("ChassisMaxEngineLength", &R::maxEngineLength),
        i32("ChassisMaxEngineWidth", &R::maxEngineWidth),
        text("Drivetrain", &R::drivetrain),
        i32("Overall_Strength", &R::strength),
        i32("Overall_Comfort", &R::comfort),
        i32("Overall_Performance", &R::performance),
        i32("Overall", &R::overall),
        i32("ChassisWidthCM", &R::widthCM),
        i32("Overall_Dependabilty", &R::dependability),
        text("Frame_Type", &R::frameType),
        text("Fr_Suspension, Rr_Suspension", &R::suspension, Col<R>::JoinedText),
        i32("Req_Manu", &R::reqManu),
        i32("StaticOverallStrength", &R::staticStrength),
        i32("StaticOverallComfort", &R::staticComfort),
        i32("StaticOverallPerformance", &R::staticPerformance),
        i32("StaticOverallDependabilty", &R::staticDependability),
        i32("YearBuilt", &R::yearBuilt),
        i32("ModAmount", &R::modAmount),
    };
    return set;
}

const ColumnSet<EngineRecord>& engineColumns() {
    using R = EngineRecord;
    static const ColumnSet<R> set = {
        i64("Engine_ID", &R::engineId),
        text("Name", &R::name),
        i64("unitcost", &R::unitCost),
        i32("size_cc", &R::sizeCC),
        i32("weight", &R::weight),
        i32("length", &R::length),
        i32("width", &R::width),
        text("Cylinders", &R::cylinders),
        text("Layout", &R::layout),
        i32("hp", &R::hp),
        i32("engineFuelEco", &R::engineFuelEco),
        i32("enginePower", &R::enginePower),
        i32("engineReliability", &R::engineReliability),
        i32("overallRating", &R::overallRating),
        text("EngineTransverse", &R::engineTransverse),
        i32("torque", &R::torque),
        real("fuelmilage", &R::fuelMileage),
        text("Fueltype", &R::fuelType),
        text("Induction", &R::induction),
        i32("manureq", &R::manuReq),
        i32("rpm", &R::rpm),
        i32("StaticengineFuelEco", &R::staticFuelEco),
        i32("StaticenginePower", &R::staticPower),
        i32("StaticengineReliability", &R::staticReliability),
        i32("yearbuilt", &R::yearBuilt),
        i32("ModAmount", &R::modAmount),
        i32("Rating_Smooth", &R::ratingSmooth),
        i32("StaticRating_Smooth", &R::staticRatingSmooth),
        text("Valve", &R::valve),
        i32("UsesDisplacement", &R::usesDisplacement),
        flag("Turbine", &R::turbine),
    };
    return set;
}

const ColumnSet<GearboxRecord>& gearboxColumns() {
    using R = GearboxRecord;
    static const ColumnSet<R> set = {
        i64("Gearbox_ID", &R::gearboxId),
        text("Name", &R::name),
        i64("Manu_Cost", &R::manuCost),
        i32("Gears", &R::gears),
        text("Reverse", &R::reverse, Col<R>::YesNo),
        text("Overdrive", &R::overdrive, Col<R>::YesNo),
        text("Limited", &R::limited, Col<R>::YesNo),
        i32("Weight", &R::weight),
        i32("PowerRating", &R::powerRating),
        i32("FuelRating", &R::fuelRating),
        i32("PerformanceRating", &R::performanceRating),
        i32("ReliabiltyRating", &R::reliabilityRating),
        i32("OverallRating", &R::overallRating),
        text("Transaxle", &R::transaxle, Col<R>::YesNo),
        i32("Manu_Req", &R::manuReq),
        i32("StaticFuelRating", &R::staticFuelRating),
        i32("StaticPerformanceRating", &R::staticPerformanceRating),
        i32("StaticPowerRating", &R::staticPowerRating),
        i32("StaticReliabiltyRating", &R::staticReliabilityRating),
        i32("YearBuilt", &R::yearBuilt),
        i32("ModAmount", &R::modAmount),
        real("GB_Weight", &R::gbWeight),
        real("GB_Complexity", &R::gbComplexity),
        real("GB_Smoothness", &R::gbSmoothness),
        real("GB_Comfort", &R::gbComfort),
        real("GB_Fuel", &R::gbFuel),
        real("GB_Performance", &R::gbPerformance),
        real("GB_Costs", &R::gbCosts),
        real("GB_DesignCosts", &R::gbDesignCosts),
        text("GearboxType", &R::gearboxType),
        real("LoRatio", &R::loRatio),
        real("HiRatio", &R::hiRatio),
        real("TorqueInputRatio", &R::torqueInputRatio),
        i32("MaxTorqueInput", &R::maxTorqueInput),
        i32("ComfortRating", &R::comfortRating),
        i32("StaticComfortRating", &R::staticComfortRating),
    };
    return set;
}

template <class R>
ColumnSet<R> withTail(const ColumnSet<R>& set, ColumnTail tail) {
    ColumnSet<R> out = set;
    if (tail == ColumnTail::Creator) out.push_back(i32("Creator_ID", &R::creatorId));
    if (tail == ColumnTail::Licence) out.push_back(flag("RebadgeBuyFromCompID, RoyalityComp", &R::licensed, Col<R>::Licence));
    out.push_back(i32("ModYear", &R::modYear));
    return out;
}

template <class R>
std::string selectList(const ColumnSet<R>& set) {
    std::string list;
    for (const auto& c : set) list += (list.empty() ? "" : ", ") + std::string(c.sql);
    return list;
}

template <class R>
void fillRecord(GameData& gd, const ColumnSet<R>& set, R& record) {
    auto& st = gd.statement();
    int i = 0;
    for (const auto& c : set) {
        switch (c.kind) {
            case Col<R>::Int64: record.*c.int64 = st.GetColumnInt64(i); break;
            case Col<R>::Int32: record.*c.int32 = st.GetColumnInt(i); break;
            case Col<R>::Text: record.*c.text = st.GetColumnString(i); break;
            case Col<R>::Real: record.*c.real = static_cast<float>(st.GetColumnDouble(i)); break;
            case Col<R>::Flag: record.*c.flag = st.GetColumnInt(i) != 0; break;
            case Col<R>::YesNo: record.*c.text = yesNo(gd, st.GetColumnInt(i) != 0); break;
            case Col<R>::JoinedText: record.*c.text = st.GetColumnString(i) + "|" + st.GetColumnString(i + 1); ++i; break;
            case Col<R>::Licence: record.*c.flag = st.GetColumnInt(i) > -1 || st.GetColumnInt(i + 1) > -1; ++i; break;
        }
        ++i;
    }
}

template <class R>
void appendRecords(GameData& gd, const ColumnSet<R>& set, std::vector<R>& list, int firstIndex) {
    auto& st = gd.statement();
    R record;
    for (int index = firstIndex; st.FetchRow(); ++index) {
        record.listIndex = index;
        fillRecord(gd, set, record);
        list.push_back(record);
    }
    st.FreeQuery();
}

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
