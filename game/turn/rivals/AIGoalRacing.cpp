#include "turn/rivals/AIGoalRacing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/FastPow.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/SavedRanges.h"
#include "os/Portability.h"
#include "turn/rivals/HighPerformanceEngine.h"
#include "turn/rivals/RivalNews.h"

using namespace rivals;

namespace {
// Series with more teams than this take no new entrant.
constexpr int kMostTeams = 30;

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

AIGoalRacing::AIGoalRacing(GameData& gd, int companyId) : AIState(gd, companyId) {}

bool AIGoalRacing::pause() {
    logMessage("Pausing AIGoalRacing...");
    return true;
}

void AIGoalRacing::resume() { logMessage("Resuming AIGoalRacing..."); }

float AIGoalRacing::Y(float base) const { return gd_.yearFactor(base); }

double AIGoalRacing::uniform() { return (gd_.random().nextInt() + 0.5) * (1.0 / 4294967296.0); }

std::vector<AIGoalRacing::Series> AIGoalRacing::listSeries() {
    std::vector<Series> out;
    gd_.guarded("getRacingInfo", [&] {
        for (db::Query q = gd_.query(
                 "SELECT IndexID, Supply, Year, Death, CCLimit, Name, CarType, CylinderRestrictions, FuelRestrictions,"
                 " InductionRestrictions, (SELECT COUNT(*) FROM RacingBudget b WHERE b.Series = r.IndexID)"
                 " FROM Racing r WHERE Year - 1 <= ? AND ? < Death ORDER BY Name ASC",
                 {currentYear, currentYear});
             q.next();) {
            Series s;
            s.IndexID = q.integer(0), s.Supply = q.integer(1), s.Year = q.integer(2), s.Death = q.integer(3);
            s.CCLimit = q.integer(4), s.Name = q.text(5), s.CarType = q.text(6);
            s.CylinderRestrictions = q.text(7), s.FuelRestrictions = q.text(8), s.InductionRestrictions = q.text(9);
            s.teams = q.integer(10);
            out.push_back(s);
        }
    });
    return out;
}

std::int64_t AIGoalRacing::companyFunding(int seriesId) {
    std::int64_t funding = 0;
    gd_.guarded("getPlayerRacingInfo", [&] {
        funding = gd_.readInt64("SELECT Funding FROM RacingBudget WHERE CompID = ? AND Series = ?",
                                {companyId, seriesId}, 0);
    });
    return funding;
}

RacingSeriesRecord AIGoalRacing::seriesRecord(const Series& series) {
    RacingSeriesRecord record;
    record.id = series.IndexID, record.supply = series.Supply, record.cartype = series.CarType;
    record.ccrestrict = series.CCLimit, record.name = series.Name, record.birth = series.Year;
    record.death = series.Death, record.teams = series.teams;
    record.cylinderRestriction = series.CylinderRestrictions, record.fuelRestriction = series.FuelRestrictions;
    record.inductionRestriction = series.InductionRestrictions;
    gd_.guarded("getRacingInfo", [&] {
        for (db::Query q = gd_.query("SELECT Funding, StartTurn, EndTurn FROM Racing WHERE IndexID = ?", {series.IndexID});
             q.next();) {
            record.funding = static_cast<float>(q.real(0));
            record.start = q.integer(1);
            record.end = q.integer(2);
        }
    });
    return record;
}

bool AIGoalRacing::hasGoodCar(const Series& series) {
    return gd_.aiRacingHasGoodCar(companyId, seriesRecord(series), currentYear);
}

bool AIGoalRacing::hasGoodEngine(const Series& series) {
    return gd_.aiRacingHasGoodEngine(companyId, seriesRecord(series), currentYear);
}

void AIGoalRacing::startFunding(const Series& series, float marketingAggression, std::int64_t& committed,
                                std::int64_t designId) {
    gd_.aiStartFundRacing(companyId, seriesRecord(series), marketingAggression, committed, static_cast<int>(designId));
}

void AIGoalRacing::updateFunding(const Series& series, std::int64_t& committed, std::int64_t designId) {
    gd_.aiUpdateFunding(companyId, seriesRecord(series), committed, static_cast<int>(designId));
}

void AIGoalRacing::enter() {
    std::string s1, s2, d1, d2;
    int p1 = 0, p2 = 0;
    gd_.getAIBehaviorAndStateInfo(companyId, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety,
                                  Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, GenericDesigner,
                                  DesignAggression, SellAggression, BuildAggression, MarketingAggression,
                                  CostAggression, QualityAggression, PriceAggression, ExpansionAggression,
                                  ClusterSpace, ExportDesigns, ImportDesigns, s1, p1, s2, p2, d1, d2);
    currentYear = gd_.getCurrentYear(true);
    currentMonth = gd_.getCurrentTurn(true);
    yearIndex = gd_.fewMoreTurns ? 121 : currentYear - 1899;

    std::vector<Series> list = listSeries();
    for (Series& s : list) {
        os::pumpWindowMessage();
        if (s.Year > currentYear) continue;
        s.funding = companyFunding(s.IndexID);
        s.companyRaces = s.funding > 0;
    }
    committed_ = 0;
    const bool mayDesign = currentMonth == 2 || gd_.establishingRivals;
    for (const Series& s : list) {
        os::pumpWindowMessage();
        std::int64_t d = 0;
        if (s.Supply == 1) {
            if (!hasGoodCar(s) && mayDesign) {
                d = designRaceCar(s);
                if (d <= 0) d = 0;
            }
        } else if (s.Supply == 2) {
            if (!hasGoodEngine(s)) {
                if (!mayDesign) continue;
                d = designRaceEngine(s, false, 0, 0);
                if (d <= 0) continue;
            }
        }
        if (s.companyRaces)
            updateFunding(s, committed_, d);
        else if (s.teams <= kMostTeams)
            startFunding(s, MarketingAggression, committed_, d);
    }
}

bool AIGoalRacing::chooseRaceEngineComponents(AIEngineDesignInput& in, const Series& series) {
    CarTypeRecord type;
    startHighPerformanceEngine(gd_, [this] { return uniform(); }, in, type);
    auto pick = [&](int kind, const std::vector<std::string>* allowed) {
        return gd_.returnRandomComponent(kind, type, "40", GameData::ComponentSkillRule::SkillOnly, false, "", false,
                                         allowed);
    };
    in.Layout = pick(4, nullptr);
    auto& l = in.layout;
    gd_.fillEngineLayoutData(in.Layout, l.Cost, l.Engine_DesignCost, l.Design, l.Manu, l.Engine_Reliability, l.Weight,
                             l.Engine_Finish, l.Engine_Width, l.Engine_Length, l.Engine_LayoutSmooth,
                             l.Engine_LayoutValveLimit, l.DisplacementUseage, l.CylinderLengthArrangment,
                             l.Engine_LayoutFuel, l.Engine_LayoutPower, l.Turbine);
    std::vector<std::string> cylinders, fuels, inductions, valves;
    gd_.fillEngineChildLists(in.Layout, cylinders, fuels, inductions, valves, -1.0f);
    const bool cylRestricted = series.CylinderRestrictions != "-1", fuelRestricted = series.FuelRestrictions != "-1",
               induRestricted = series.InductionRestrictions != "-1";
    if (cylRestricted) {
        if (!contains(cylinders, series.CylinderRestrictions)) return false;
    } else if (cylinders.size() >= 4) {
        cylinders.erase(cylinders.begin(), cylinders.begin() + 2);
    }
    if (induRestricted) {
        if (!contains(inductions, series.InductionRestrictions)) return false;
    } else if (inductions.size() >= 3 && gd_.random().nextIntUpTo(2) == 1) {
        inductions.erase(inductions.begin());
        if (inductions.size() >= 6) inductions.erase(inductions.begin() + 2, inductions.begin() + 4);
    }
    if (fuelRestricted && !contains(fuels, series.FuelRestrictions)) return false;
    if (valves.size() > 4) valves.erase(valves.begin(), valves.begin() + 4);
    in.Cylinders = cylRestricted ? series.CylinderRestrictions : pick(5, &cylinders);
    in.Fueltype = fuelRestricted ? series.FuelRestrictions : pick(6, &fuels);
    in.Induction = induRestricted ? series.InductionRestrictions : pick(7, &inductions);
    in.Valve = pick(12, &valves);
    auto& c = in.cyl;
    gd_.fillEngineCylData(in.Cylinders, c.Cyl_Cost, c.Cyl_DesignCost, c.Design, c.Manu, c.Cyl_Power, c.CylFuel,
                          c.CylReliability, c.Cyl_Weight, c.Cyl_Finish, c.Cyl_NumberOf, c.Cyl_Smooth);
    auto& f = in.fuel;
    gd_.fillEngineFuelData(in.Fueltype, f.Fuel_Cost, f.Fuel_DesignCost, f.Design, f.Manu, f.Fuel_Power, f.Fuel_Fuel,
                           f.Fuel_Reliability, f.Fuel_Weight, f.Fuel_Finish, f.Fuel_RPM, f.Fuel_Smooth,
                           f.PopularityValues);
    auto& i = in.indu;
    gd_.fillEngineInduData(in.Induction, i.Indu_Cost, i.Indu_DesignCost, i.Design, i.Manu, i.Indu_Power, i.Indu_Fuel,
                           i.Indu_Reliability, i.Indu_Weight, i.Indu_Finish);
    auto& v = in.valve;
    gd_.fillEngineValveData(in.Valve, v.Valve_Cost, v.Valve_DesignCost, v.Design, v.Manu, v.Valve_Fuel,
                            v.Valve_Reliability, v.Valve_Weight, v.Valve_Finish, v.Valve_RPM, v.Valve_Smooth,
                            v.Valve_Size, v.Valve_Power);
    return !in.Layout.empty() && !in.Cylinders.empty() && !in.Fueltype.empty() && !in.Induction.empty() &&
           !in.Valve.empty();
}

std::int64_t AIGoalRacing::designRaceEngine(const Series& series, bool fitToChassis, int maxLength, int maxWidth) {
    const int difficulty = gd_.getDifficulty();
    AIEngineDesignInput in;
    if (!chooseRaceEngineComponents(in, series)) return -1;
    const auto& L = in.layout;
    const auto& C = in.cyl;
    const auto& F = in.fuel;
    const auto& I = in.indu;
    const auto& V = in.valve;
    const int Cn = C.Cyl_NumberOf, A = L.CylinderLengthArrangment;
    const float Vs = V.Valve_Size, as = L.Engine_Length + L.Engine_Width;
    float G = L.DisplacementUseage != 0 ? in.slider_displace : 0.65f;
    auto baseOf = [](float g) { return (2 * g / 2.2f * 109 + 80) * g + 54; };
    float bore = baseOf(G) * as / 2, stroke = bore;
    int displacement = static_cast<int>(std::pow(bore / 10, 3.0f) * 0.7854f * Cn);
    auto lengthOf = [&] {
        const float k = bore / 130;
        const double d = A < 1 ? 0.5 : 1.0 / A;
        if (A < 0) return static_cast<int>(static_cast<int>(bore * 2 * 0.039f + 3 + in.slider_length * 5) * (-A));
        int o = A == 1 ? static_cast<int>((displacement / 324.3f + 3) * L.Engine_Length + k * Cn + (k * 5 + Cn + Vs * 2))
                       : static_cast<int>((d * 2 * displacement / 324.3 + 4) * L.Engine_Length + Cn * d * k +
                                          (d * 2 * Cn + k * 5 + Vs * 2));
        return static_cast<int>(o * 0.16f * in.slider_length + o);
    };
    auto widthOf = [&](bool withCylinders) {
        const int wb = static_cast<int>((displacement / 359.3f + 6) * L.Engine_Width + bore / 115 * 6 +
                                        (withCylinders ? Cn : 0) + Vs * 5);
        const int w = static_cast<int>(wb * 0.16f * in.slider_width + wb);
        return A >= -1 ? w : static_cast<int>(w / static_cast<float>(-A));
    };
    int length = lengthOf(), width = widthOf(false);
    if (fitToChassis) {
        for (int steps = 0; length > maxLength; ++steps) {
            if (steps > 100) return 0;
            G *= 0.95f, in.slider_length *= 0.95f;
            bore = stroke = baseOf(G) * as / 2;
            displacement = static_cast<int>(std::pow(bore / 10, 3.0f) * 0.7854f * Cn + 2 * Vs);
            length = lengthOf();
        }
        for (int steps = 0; width > maxWidth; ++steps) {
            if (steps > 50) return 0;
            G *= 0.95f, in.slider_width *= 0.95f;
            bore = stroke = baseOf(G) * as / 2;
            displacement = static_cast<int>(std::pow(bore / 10, 3.0f) * 0.7854f * Cn + 2 * Vs);
            width = widthOf(true);
        }
    }
    if (series.CCLimit > 0 && series.CCLimit < displacement) {
        for (int steps = 0; displacement > series.CCLimit; ++steps) {
            if (steps > 50) return 0;
            G *= 0.95f, in.slider_width *= 0.95f, in.slider_length *= 0.95f;
            const float base = baseOf(G);
            bore = base * as / std::max(A, 2);
            stroke = base * as / 2;
            displacement = static_cast<int>((bore / 10) * (bore / 10) * 0.7854f * (stroke / 10) * Cn + 2 * Vs);
            width = widthOf(true);
            length = lengthOf();
        }
    }
    os::pumpWindowMessage();

    const float t0 = (C.Cyl_Power * 13 + L.Engine_LayoutPower * 5 + F.Fuel_Power * 24 + I.Indu_Power * 100 +
                      Y(1.004f) * 5 * in.slider_designperformance +
                      (in.slider_materials + in.slider_compoenents + in.slider_tech + in.slider_techniques) * 8) *
                         Y(1.0024f) +
                     (in.slider_torq - 0.4f) * 1.5f * 25 * Y(1.01f) + as * 4 * Y(1.005f) -
                     (in.slider_designfueleco + in.slider_eco) * 14 * Y(1.004f) + 14;
    int t1 = static_cast<int>(static_cast<int>(t0) * (Cn * stroke * 0.93f * bore * 0.9f / 37000) + 5);
    if (currentYear < 2050) t1 = static_cast<int>(t1 * gd_.yearFactorTo2050_0_996);
    int torque = static_cast<int>(t1 * V.Valve_Power);
    if (difficulty == 2) torque = static_cast<int>(torque * 1.1);

    long long g = yearIndex > 80 ? 80 + (yearIndex - 80) / 5 : yearIndex;
    const long long r0 = g * g * g * g / 237600 - g * g * g * 19 / 5940 + g * g * 427 / 792 + g * 1315 / 66 + 620;
    const float r1 = r0 + Y(1.01f) * 265 * in.slider_designperformance + in.slider_rpm * 5.5f * Y(1.0105f) * 465 -
                     Y(1.01f) * 10 * I.Indu_Power + Y(1.005f) * 55 * (1 - in.slider_weight) -
                     Y(1.005f) * 30 * (in.slider_designfueleco + in.slider_eco) +
                     Y(1.01f) * 25 * (in.slider_compoenents + in.slider_materials + in.slider_tech);
    int r2 = static_cast<int>(static_cast<int>(r1 * F.Fuel_RPM) * V.Valve_RPM);
    const float q = fastPow((in.slider_width + in.slider_length) / 2, 3) * 100 + 215.90909f;
    if (q != 0) r2 = static_cast<int>(r2 - stroke / (q * 0.7f) * (r2 * 0.67f));
    const int rpm = std::max(r2, 25);
    const int hp = torque * rpm / 5252;
    if ((currentYear > 1906 && hp < 2 * currentYear - 3700) || (currentYear <= 1906 && hp < 8 * currentYear - 15160))
        return 0;

    const float ws = L.Weight + V.Valve_Weight + F.Fuel_Weight + I.Indu_Weight + C.Cyl_Weight;
    const float s2 = in.slider_width + in.slider_length;
    int weight = static_cast<int>(((ws * 15 / 5 + 15) * (in.slider_weight + 0.1f) + ((s2 * 0.5f + 0.05f) * 42 + 40) -
                                   in.slider_materials * 15 + I.Indu_Weight * 5 + s2 * 8) *
                                      (length * 1.78f * width / 800) +
                                  length * 1.95f * width / 80 + (ws / 5 * 55 + 30 + stroke / 80 * 100) +
                                  (C.Cyl_Weight * 5 + 5) * Cn);
    if (A > 2) weight = static_cast<int>(A / 2.9 * weight);

    const float Y23 = Y(1.0023f);
    float e0 = (Y23 * 55 * (in.slider_eco + 0.1f) + 95 + Y23 * 40 * in.slider_designfueleco + Y23 * 12 * F.Fuel_Fuel +
                Y23 * 7 * in.slider_tech -
                (in.slider_rpm + in.slider_torq + in.slider_designperformance) * Y(1.0051f) * 15 -
                in.slider_displace * 20 + V.Valve_Fuel * 10 + C.CylFuel * 6 + L.Engine_LayoutFuel * 6) *
                   I.Indu_Fuel +
               1.6f;
    const float div = displacement / 350.0f + 1.5f;
    if (div != 0) e0 /= div;
    e0 = std::max(1.0f, e0 + 5);
    if (F.Fuel_Fuel < 5 && e0 > 30) {
        const float p = fastPow(e0, 0.85f);
        e0 = F.Fuel_Fuel > 1.5f && e0 > F.Fuel_Fuel * 2 + 30 ? e0 - p + 18 + F.Fuel_Fuel * 2 : e0 - p + 18;
    }
    float economy = static_cast<float>(static_cast<int>(e0));
    if (difficulty == 2) economy *= 1.05f;

    auto clamp = [](double x, double lo, double hi) { return std::max(lo, std::min(hi, x)); };
    const double dr = clamp((in.slider_designdependability * 5 + in.slider_designfueleco * 5 +
                             in.slider_designperformance * 5 + in.slider_rpm * 3 + in.slider_eco * 2 +
                             in.slider_torq * 2 + in.slider_tech * 2 + (1 - in.slider_weight) + (1 - in.slider_length) +
                             (1 - in.slider_width) + in.slider_displace - in.slider_techniques * 2 + C.Design +
                             F.Design + V.Design + I.Design * 5 + L.Design * 3) /
                                3.7 * 10,
                            1, 100);
    const double mr = clamp(((1 - in.slider_length) * 2 + in.slider_displace + (1 - in.slider_width) * 2 +
                             in.slider_eco + in.slider_rpm * 2 + in.slider_torq * 2 + in.slider_materials +
                             in.slider_compoenents + in.slider_tech + in.slider_techniques * 3 + C.Manu * 3 +
                             L.Manu * 3 + I.Manu * 2 + F.Manu + V.Manu * 2) /
                                2.7 * 10,
                            1, 100);
    const double pw = clamp(torque / 2000.0 * 50 +
                                (Cn == 0 ? 0 : std::min(50.0, 50.0 * torque / (Y(1.007f) * 100.0 * Cn / 2.2))),
                            1, 100);
    const double fr = clamp(economy / 120.0 * 100, 1, 100);
    double rel = clamp(((1 - in.slider_designperformance) * 3.0 + in.slider_designdependability * 6.0 +
                        (1 - rpm / 10000.0) * 5 + (2 - in.slider_torq) + (3 - in.slider_rpm) +
                        in.slider_compoenents * 3.0 + in.slider_materials * 2.0 + (1 - in.slider_tech) +
                        in.slider_techniques + C.CylReliability + F.Fuel_Reliability + (1 - I.Indu_Reliability) +
                        L.Engine_Reliability + V.Valve_Reliability * 2.0 + (1 - stroke / 150.0) * 8) /
                               4.5 * 10 +
                           8,
                       0, 100);
    double smooth = clamp((5 - (Cn - 8) * (Cn - 8) * 0.1 + C.Cyl_Smooth * 2.0 + F.Fuel_Smooth * 2.0 +
                           L.Engine_LayoutSmooth * 2.0 + in.slider_compoenents * 3.0 + in.slider_tech * 2.0 +
                           in.slider_techniques * 3.0 + V.Valve_Smooth * 2.0 + 1) *
                              0.4 * 10,
                          1, 100);
    double overall = clamp((rel + fr + pw + smooth + 40) / 5, 1, 100);
    if (difficulty == 2) {
        rel = std::min(100.0, rel * 1.08 + 4), smooth = std::min(100.0, smooth * 1.08 + 4);
        overall = std::min(100.0, overall * 1.08 + 4);
    }

    const float x = fastPow(in.slider_displace, 1.5f);
    const float m = (2 * in.slider_displace + (1 - in.slider_length) + (1 - in.slider_width) + (1 - in.slider_weight) +
                     in.slider_rpm + in.slider_torq + in.slider_eco + in.slider_designperformance +
                     in.slider_designfueleco + in.slider_designdependability + in.slider_materials +
                     in.slider_compoenents + in.slider_techniques + in.slider_tech) /
                    13;
    const std::int64_t k4 = static_cast<std::int64_t>(m * m * m * m * Y(1.04f) * 475);
    auto sq = [](float v) { return v * v; };
    const float c0 =
        ((sq(in.slider_rpm) + 0.25f + sq(in.slider_torq)) * 0.5f - (0.5f - sq(in.slider_eco))) * Y(1.004f) * 220 +
        ((1 - in.slider_length) + (1 - in.slider_width)) * 0.5f * Y(1.01f) * 70 +
        (sq(in.slider_torq) + sq(in.slider_rpm)) * Y(1.01f) * 60 +
        (sq(in.slider_materials) + sq(in.slider_techniques) + sq(in.slider_compoenents) + 0.1f) * Y(1.008f) * 220 +
        Y(1.008f) * 170 * sq(in.slider_tech) + Y(1.0035f) * 50 * sq(in.slider_designdependability) +
        Y(1.0035f) * 180 * sq(in.slider_designperformance) +
        (2.168f * x - 4.44f * x * x + 2.646f * x * x * x + 3.126f * fastPow(x, 4)) * Y(1.006f) * 260 +
        (Cn * 1.67f * Y(1.005f) * 70 + (x + 0.75f - sq(in.slider_weight)) + sq(in.slider_designfueleco) * 10 - 50) *
            Y(1.003f) +
        fastPow(C.Cyl_Cost * 160, Y(1.003f)) + fastPow(L.Cost * 120, Y(1.004f)) + fastPow(V.Valve_Cost * 140, Y(1.004f)) +
        fastPow(I.Indu_Cost * 435, Y(1.004f));
    // The costs grow with the year's factors past any 64-bit number late in the calendar (from
    // 2116 on when the factors run on past 2020, to no number at all by 2200): each is held at
    // what a save keeps.
    const std::int64_t c1 =
        data::storedCost((c0 + fastPow(F.Fuel_Cost * 120, Y(1.004f))) * (Cn * 0.12f + 0.125f) * 0.5f + 50);
    const std::int64_t unitCost = std::min<std::int64_t>(
        data::storedCost(static_cast<double>(k4 + c1) - static_cast<double>(c1 / 10) * 0.4), INT32_MAX);
    const float d0 =
        ((x + 0.05f) * 18000 * Y(1.025f) + (1 - sq(in.slider_weight)) * 4000 * Y(1.033f) +
         fastPow(sq(in.slider_materials) + 0.15f + sq(in.slider_techniques) + sq(in.slider_compoenents),
                 sq(in.slider_designperformance) + 0.1f + sq(in.slider_designdependability) +
                     sq(in.slider_designfueleco)) *
             5000 * Y(1.033f) +
         sq(1.01f - in.slider_weight) * 2500 * Y(1.033f) -
         Y(1.033f) * 2500 * ((1 - in.slider_length) + (1 - in.slider_width)) +
         (sq(in.slider_designperformance) + 0.2f + sq(in.slider_designfueleco)) * 12000 * Y(1.05f) +
         (sq(in.slider_designdependability) + 3.5f) * 1500 * Y(1.039f)) *
            Y(1.03f) +
        (sq(in.slider_eco) + sq(in.slider_rpm) + sq(in.slider_torq)) * 4000 * Y(1.038f) +
        sq(in.slider_tech) * 3000 * Y(1.035f) + Y(1.035f) * 500 * k4 + fastPow(C.Cyl_DesignCost * 95, Y(1.01f));
    std::int64_t d1 = data::storedCost(
        (d0 + fastPow(L.Engine_DesignCost * 115, Y(1.01f)) + fastPow(I.Indu_DesignCost * 195, Y(1.01f)) +
         fastPow(V.Valve_Cost * 90, Y(1.01f)) + fastPow(F.Fuel_DesignCost * 90, Y(1.01f))) *
        Y(1.003f));
    if (currentYear >= 1911 && currentYear <= 1929)
        d1 = data::storedCost(d1 * (1 - (currentYear - 1910) * 0.0375) * Cn);
    else if (currentYear >= 1931 && currentYear <= 1949)
        d1 = data::storedCost(d1 * (0.25 - (currentYear - 1930) * 0.005) * Cn);
    else if (currentYear >= 1951)
        d1 = data::storedCost(d1 * Cn * 0.15);
    const std::int64_t d2 = data::storedCost(d1 * 0.15 * C.Cyl_DesignCost + d1 * 0.85);
    const std::int64_t designCost = data::storedCost(d2 * 4.5 + static_cast<double>(d2 / 5));
    const int workload = static_cast<int>((yearIndex * 0.18833 + 0.075) * dr + 3);

    const std::string name = gd_.generateComponentDesignName(2, companyId, std::to_string(hp) + "hp");
    const std::int64_t id = gd_.createNewEngine(
        companyId, name, in.Cylinders, in.Layout, in.Fueltype, in.Induction,
        {in.slider_displace, in.slider_length, in.slider_width, in.slider_weight, in.slider_rpm, in.slider_torq,
         in.slider_eco, in.slider_materials, in.slider_techniques, in.slider_compoenents, in.slider_designperformance,
         in.slider_designfueleco, in.slider_designdependability},
        hp, torque, rpm, weight, displacement, length, width, in.EngineTransverse, economy, static_cast<int>(dr),
        static_cast<int>(mr), static_cast<int>(pw), static_cast<int>(fr), static_cast<int>(rel),
        static_cast<int>(overall), 0, static_cast<int>(unitCost), designCost, currentYear, workload, bore, stroke,
        static_cast<float>(smooth), in.Valve, L.DisplacementUseage, in.slider_tech, L.Turbine, Cn, 0.35f, -1);
    if (id <= 0) return 0;
    const std::string company = gd_.getCompanyNameByID(companyId);
    gd_.insertAINews(company, fillWord(word(gd_, 2336), {company, in.Layout, std::to_string(Cn),
                                                         inUnits(gd_, 2, "hp", static_cast<float>(hp)), inUnits(gd_, 3, "ft-lbs", static_cast<float>(torque)),
                                                         inUnits(gd_, 4, "lbs", static_cast<float>(weight)),
                                                         std::to_string(static_cast<int>(overall))}));
    return id;
}

std::int64_t AIGoalRacing::designRaceCar(const Series& series) {
    std::string typeName = series.CarType == "-1" ? "none" : series.CarType;
    if (typeName == "none") typeName = gd_.getRandomPerformanceCarType();
    CarTypeRecord type;
    if (typeName != "none") typeName = gd_.generateRandomCarType(typeName, type, false);
    if (typeName == "none") return 0;
    type.Rating_Performance = 1, type.Rating_Power = 1, type.Rating_Luxury = 0.01f, type.Rating_Fuel = 0.01f;
    type.Rating_Dependability = 0.01f, type.WealthIndex = 8;

    std::vector<ChassisRecord> chassisList;
    std::vector<EngineRecord> engines;
    std::vector<GearboxRecord> gearboxes;
    gd_.retrieveChassisForCompanies(chassisList, companyId, type, true);
    gd_.retrieveEnginesForCompanies(engines, type, companyId, true);
    gd_.retrieveGearboxesForCompanies(gearboxes, type, companyId, true);
    const ChassisRecord* chassis = nullptr;
    for (const auto& c : chassisList)
        if (c.Overall_Performance > 10 && c.YearBuilt > currentYear - 6) {
            chassis = &c;
            break;
        }
    if (!chassis) return 0;
    EngineRecord engine;
    for (const auto& e : engines)
        if (e.hp > 2 * currentYear - 3700 && e.length < chassis->ChassisMaxEngineLength &&
            e.width < chassis->ChassisMaxEngineWidth && e.yearbuilt > currentYear - 7 &&
            (e.size_cc < series.CCLimit || series.CCLimit < 1)) {
            engine = e;
            break;
        }
    os::pumpWindowMessage();
    if (engine.Engine_ID == -1) {
        const std::int64_t id =
            designRaceEngine(series, true, chassis->ChassisMaxEngineLength, chassis->ChassisMaxEngineWidth);
        if (id > 0) gd_.retrieveEngineInfoByID(id, engine);
    }
    if (engine.Engine_ID == -1) return 0;
    const GearboxRecord* gearbox = nullptr;
    const GearboxRecord* firstRemaining = nullptr;
    for (const auto& g : gearboxes) {
        if (g.Gears < 4 || g.YearBuilt <= currentYear - 6) continue;
        if (!firstRemaining) firstRemaining = &g;
        if (g.MaxTorqueInput > engine.torque) {
            gearbox = &g;
            break;
        }
    }
    if (!gearbox) gearbox = firstRemaining;
    if (!gearbox) return 0;

    ChassisRecord ch = *chassis;
    GearboxRecord gb = *gearbox;
    const std::int64_t car = designRaceVehicle(typeName, type, ch, engine, gb, gd_.getCompanyNameByID(companyId));
    return car > 0 ? car : 0;
}

AIVehicleDesignSliders AIGoalRacing::raceVehicleSliders(const CarTypeRecord& type) {
    AIVehicleDesignSliders s;
    const float w = static_cast<float>(type.WealthIndex);
    float c, b;
    if (currentYear > 1945)
        c = w * 0.125f * 0.25f, b = w / 7 * 0.5f + 0.5f;
    else if (currentYear >= 1919)
        c = w * 0.125f * (yearIndex * 0.005f), b = w / 7 * 0.75f + 0.25f;
    else
        c = w * 0.1f * (yearIndex * 0.0025f), b = w / 7 * 0.4f + 0.1f;
    auto d = [&] { return static_cast<float>(uniform()); };
    auto capped = [](float x) { return std::min(x, 1.0f); };
    const float L = capped((d() * Rating_Luxury * 0.3f * b + Rating_Luxury * 0.7f) * type.Rating_Luxury + c);
    const float M = capped(type.Rating_Luxury * (d() * (1 - CostAggression + QualityAggression) * 0.5f * b) + c);
    const float S = capped((d() * Rating_Safety * 0.3f * b + Rating_Safety * 0.7f) * type.Rating_Safety + c);
    const float C = capped((d() * Rating_Cargo * 0.3f * b + Rating_Cargo * 0.7f) * type.Rating_Cargo + c);
    const float D =
        capped((d() * Rating_Dependability * 0.3f * b + Rating_Dependability * 0.7f) * type.Rating_Dependability + c);
    const float O = std::min(d() * 0.1f + 0.9f, 1.0f) * 0.5f, P = w / 7;
    const float F = std::min(1.0f, (d() * Rating_Fuel * 0.3f * b + Rating_Fuel * 0.7f) * type.Rating_Fuel + c);
    s.iS = s.iI = s.iL = s.iC = s.iT = L;
    s.iSf = S;
    s.mQ = s.mI = s.mP = s.mT = M;
    s.dS = P * O + O, s.dL = P * L / 2 + L / 2, s.dSf = P * S / 2 + S / 2, s.dC = P * C / 2 + C / 2;
    s.dD = P * D / 2 + D / 2;
    s.DemoGender = static_cast<int>(gd_.random().nextIntUpTo(2));
    s.DemoIncome = static_cast<int>(gd_.random().nextIntUpTo(7));
    s.DemoAge = static_cast<int>(gd_.random().nextIntUpTo(3));
    s.tDm = d() * QualityAggression;
    s.tP = d() * 0.1f + 0.9f;
    s.tF = F, s.tC = L, s.tU = C, s.tR = D;
    return s;
}

std::int64_t AIGoalRacing::designRaceVehicle(const std::string& carTypeName, const CarTypeRecord& type,
                                             ChassisRecord& ch, EngineRecord& en, GearboxRecord& gb,
                                             const std::string& companyName) {
    auto& rnd = gd_.random();
    const int difficulty = gd_.getDifficulty();
    const std::string model = gd_.generateUniqueRandomName();
    const std::string& susp = ch.suspension;
    const std::string front = susp.substr(0, susp.find('|'));
    const std::string rear = susp.substr(susp.rfind('|') == std::string::npos ? 0 : susp.rfind('|') + 1);
    float frameSafety = 0, s1 = 0, b1 = 0, s2 = 0, b2 = 0, ride = 0, susBraking = 0;
    gd_.subComponentsDataForCarDesigner(ch.Frame_Type, frameSafety, front, s1, b1, rear, s2, b2, ch.Drivetrain, ride,
                                        susBraking, static_cast<int>(ch.Chassis_ID));
    const AIVehicleDesignSliders v = raceVehicleSliders(type);
    const float length = rnd.nextIntUpTo(15) + ch.ChassisLengthCM * 0.3937f;
    const float width = rnd.nextIntUpTo(12) + ch.ChassisWidthCM * 0.3937f;
    const float height = rnd.nextIntUpTo(25) + width * 0.55f;

    const float tests = v.tC + v.tDm + v.tF + v.tP + v.tR + v.tU;
    const int designReq = static_cast<int>(v.dD * 15 + v.dC * 5 + v.dL * 6 + v.dSf * 10 + v.dS * 10 + v.iI * 6 +
                                           v.iSf * 10 + v.iC * 4 + tests * 4 + v.mT + v.mI + v.mQ + v.mI + v.mP + 3);
    const int manuReq =
        std::min(100, static_cast<int>(v.iL * 3 + v.iC * 3 + v.iSf * 3 + v.iS * 3 + v.iT * 3 + v.mT * 7 + v.mI * 4 +
                                       v.mQ * 4 + v.mP * 4 + (en.manureq + ch.Req_Manu + gb.Manu_Req) / 4.8f + 3 +
                                       (v.dD + v.dC + v.dL + v.dSf + v.dS + tests) * 0.5f));
    auto sq = [](float x) { return x * x; };
    const float Y102 = Y(1.02f);
    const std::uint64_t q = static_cast<std::uint64_t>(
        ((sq(v.iL) + sq(v.iC) + sq(v.iSf) + sq(v.iT) + (sq(v.iI) + sq(v.iS)) * 0.4f) * 0.285f +
         (sq(v.dC) + sq(v.dD) + sq(v.dSf) + sq(v.dS) + sq(v.dL)) * 0.25f +
         (sq(v.tDm) + sq(v.tP) + sq(v.tF) + sq(v.tC) + sq(v.tU) + sq(v.tR)) / 7 +
         (sq(v.mQ) + sq(v.mT) + sq(v.mI) + sq(v.mP)) * 0.67f) *
            Y102 * 200 * (type.WealthIndex * 0.33f) * 0.476f +
        v.DemoIncome * 0.25f * Y102 * 170 + v.DemoIncome / 5.0f * Y102 * 130);
    const float sum = v.iS + v.iI + v.iL + v.iC + v.iSf + v.iT + v.mQ + v.mI + v.mP + v.mT + v.dS + v.dL + v.dSf +
                      v.dC + v.dD + tests;
    const std::int64_t k = static_cast<std::int64_t>(std::pow(sum * 0.0476f, 4.0f) * Y(1.04f) * 450);
    const std::uint64_t unitCost =
        static_cast<std::uint64_t>(k + gb.Manu_Cost + en.unitcost + ch.Unit_Manu_Cost + q - (q / 10) * 0.4);
    const std::int64_t d = static_cast<std::int64_t>(
        (sq(v.dC) + sq(v.dD) + sq(v.dL) + sq(v.dSf) + sq(v.dS) + sq(v.iI) + sq(v.iSf) + sq(v.iS) +
         2 * (sq(v.tC) + sq(v.tDm) + sq(v.tF) + sq(v.tP) + sq(v.tR) + sq(v.tU))) *
            Y(1.05f) * 20000 +
        (en.unitcost + ch.Unit_Manu_Cost + gb.Manu_Cost) * 400 * Y(1.03f) + Y(1.03f) * 400 * k);
    const std::int64_t designCost = static_cast<std::int64_t>(d * 4.5 + d / 5);

    const float a = fastPow(1.0135f, yearIndex / 1.4f);
    const float Y3 = gd_.yearFactorTo2050_0_99;
    const int weight = static_cast<int>(
        en.weight * 0.4536f + ch.ChassisWeightKG + gb.Weight * 0.4536f +
        std::fabs(((1.3f - Y3 * 0.3f) * v.dSf + (v.mQ * 0.35f + 1) + (Y(1.0035f) * 0.2f + 0.5f) * v.dL + v.iC * 0.6f +
                   v.iL * 0.7f + v.iSf * 1.25f + v.mI * 0.35f - (v.mT * 0.4f + v.tF * 0.4f + v.tP * 0.4f)) *
                  ((type.Weight + 0.15f) * 50 * a)) +
        (width + length + height) * 1.525f * (type.Weight + 0.1f));
    const float volume = width * length * height;
    const float free = volume - static_cast<float>(en.width) * en.length;
    const int cargo = static_cast<int>(((v.dC * 0.25f + type.Cargo) * (free / 5) + free / 1.25f) / 800);
    const float area = height * 0.4f * (width * 0.4f) / 26;
    const float am = area * 0.092903f;
    const double r1 = uniform(), r2 = uniform(), r3 = uniform();
    float cd = static_cast<float>(r3 * 0.1 + r2 * 0.15 + r1 * 0.2 + 0.2);
    if (currentYear < 1923) cd += 40.0f / (currentYear - 1800);
    if (currentYear > 1990) cd -= (currentYear - 1990) * 0.01f * cd * 0.1f;

    const float lo = gb.LoRatio, hi = gb.HiRatio;
    const int gears = gb.Gears;
    const float p = am * 0.7f * cd * 21253.933f * 0.00134102209f + weight * 2.205f * 4.076055f * 0.00134102209f;
    float g = 0;
    if (weight > 0) {
        const double sden = am * 0.7 * cd * 2571.353 * 0.0013410220853984356 + weight * 2.015955 * 0.0013410220853984356;
        if (sden > 0) g = static_cast<float>(en.torque * 1.05 / weight * ((lo + 0.01) * 0.5) * (en.hp * 1.05 / sden));
    }
    float economy = (en.torque / ((1 - lo + 3) * p) + g) * en.fuelmilage + 1 +
                    (gb.FuelRating * 0.01f * 1.9f + v.tF * 0.7f + (1 - v.tP) * 0.2f + gears * 3 * 0.167f);
    economy = std::max(0.4f * en.fuelmilage, std::min(1.5f * en.fuelmilage, economy));

    const float A = area * 0.1f;
    float S = cd * 0.6461f * A;
    if (S == 0) S = 1;
    const float P = en.hp * 745.6999f;
    const float V = fastPow(P / S, 2) * 0.25f + fastPow(weight * 0.14715f / S, 3) / 27;
    float W = fastPow(V, 0.5f);
    float X = cd * 1.2922f * A;
    if (X == 0 || P == 0) X += 1;
    if (X != 0 && P != 0 && W == en.hp * 745.699872f / (area / 10 * cd * 1.2922f)) W += 1;
    const float c1 = fastPow(P / X + W, 0.3333f);
    const float diff = P / X - W;
    const float c2 = (diff < 0 ? -1.0f : 1.0f) * fastPow(std::fabs(diff), 0.3333f);
    const float raw = (((gears > 3 ? 1 : gears * 0.125f) + gears * 0.02f) * 0.45f + 2.3f + (1 - hi)) * (c1 + c2);
    const int kgph = en.hp != 0 ? weight / en.hp : 0;
    const float bb = (1 - lo) + (1 - hi);
    const float t = kgph <= 15 ? 0 : std::max(0.0f, kgph > 38 ? 1.5f - bb / 1.8f : (kgph - 15) / 15.0f - bb * 0.5f);
    const float cap = fastPow(en.hp * 745.7f / (cd * 1.25f * am), 1.0f / 3) * (3.6f - t);
    const float kk = hi + gears * 0.02f;
    float top = raw;
    if (raw > cap)
        top = kgph < 38 ? (en.hp > 14 ? kk * 18 + cap + 6 : kk * 9 + en.hp * 0.4f + cap) : ((1 - hi) * 0.2f + (1 - lo)) * 10 + cap + 1;
    else if (cap + 6 + kk * 9 > raw)
        top = raw + (kgph < 38 ? kk * 9 + 6 : ((1 - hi) * 0.2f + (1 - lo)) * 10 + 1);

    float t60 = -1, t100 = -1, braking = -1;
    if (!(top * 0.6213712f < 62)) {
        const float lbs = weight * 2.2046f;
        const float m = (1.1f - gb.StaticPerformanceRating * 0.01f) * 0.2f + (lo + 1.5f - gears / 10.0f);
        const float n = cd * 6;
        const float rt = std::sqrt(en.torque * 1.3558179f), rh = std::sqrt(en.hp * 745.6999f), rl = std::sqrt(lbs);
        if (rt == 0 || rh == 0 || rl == 0 || P == 0) {
            t60 = t100 = 0.5f;
        } else {
            t60 = rl * 719.44114176f / (rt * rh) * 0.4f * m + (lbs * 719.44114176f / P * 0.35f + n);
            t100 = rl * 771.60617284f / (rt * rh) * 0.4f * m + (lbs * 771.60617284f / P * 0.35f + n);
            if (t60 < 0.5f) t60 = t100 = 0.5f;
        }
        braking = (Y(0.99f) * 100 * (1.01f - v.dSf) + 130.16667f + (1 - cd) * (weight / 100.0f) + (1 - b1) * 30 +
                   (1 - b2) * 30 + (1 - susBraking) * 50 + (50 - ch.StaticOverallPerformance * 0.5f)) *
                  Y(0.995f);
    }
    if (en.torque == 0) return -1;
    const int towing =
        static_cast<int>(((1 - lo) * 1.25f + (1 - hi) * 0.5f) * en.torque * 14 / 2.583f + ch.StaticOverallDependabilty);
    const float lateral = ch.StaticOverallPerformance * 0.01f * 0.5f + ((42475268 - volume) * 0.5f / 42475268 + 0.4f) +
                          (1300 - weight) / 1300.0f * 0.2f;
    const float pw = std::max(0.01f, std::min(1.0f, (weight != 0 ? en.hp / (weight * 2.205f / 2000) : en.hp / 0.0005f) *
                                                         0.003f - 0.024f));
    float bk = braking > 0 ? braking : 1;
    float t100c = t100 > 60 ? 60 : t100;
    if (t100 <= 0) bk = 10000, t100c = 60;
    auto r100 = [](int x) { return x > 100 ? 100 : (x < 0 ? 1 : x); };
    auto range = [](int x, int lo2, int hi2) { return std::max(lo2, std::min(hi2, x)); };
    int perf =
        r100(static_cast<int>(ch.Overall_Performance * 0.01f * 10 + pw * 45 + v.tP * 15 + lateral * 5 + top / 321 * 5 +
                              gb.PerformanceRating * 0.01f * 5 + 50 / bk * 5 + (60 - t100c) / 60 * 10 + 3));
    int driv = r100(static_cast<int>(ch.Overall_Performance / 100.0f * 27 + s1 * 6 + s2 * 6 - gb.GB_Comfort * 5 +
                                     lateral / 1.4f * 41 + ride * 15 + v.tP * 12 - v.tC * 2 + 3));
    int safe = r100(static_cast<int>(v.iSf * 10 + v.dSf * 10 + frameSafety * 15 + v.iT * 2 + v.mT * 2 + v.mI * 2 +
                                     v.mQ * 2 + v.tR * 2 + weight / 4000.0f * 20 + 0.19999999f + 50 / bk * 5 +
                                     ch.Overall_Strength * 0.01f * 15 + 3));
    const int fuel = range(static_cast<int>(economy * 2), 1, 100);
    int power =
        range(static_cast<int>(en.torque / 600.0f * 70 + std::min(static_cast<int>(towing / 25000.0f * 20), 50) +
                               gb.PowerRating * 0.01f * 10 + 3),
              0, 100);
    const int cargoR = range(static_cast<int>(v.dC * 10 + std::min(static_cast<int>(cargo / 3200.0f * 85), 85) +
                                              v.tU * 5 + v.tDm * 2),
                             0, 100);
    int lux =
        range(static_cast<int>(v.dS * 7 + v.dL * 7 + v.iC * 4 + v.iI * 4 + v.iL * 8 + v.iS * 4 + v.iT * 3 + v.mI * 5 +
                               v.tC * 5 + v.tU * 3 + ch.Overall_Comfort / 100.0f * 15 + gb.ComfortRating / 100.0f * 8 +
                               en.Rating_Smooth / 100.0f * 10 + cargoR / 100.0f * 5 + gb.GB_Smoothness * 5 + 3),
              0, 100);
    int quality =
        range(static_cast<int>(v.dL * 5 + v.dD * 10 + v.dS * 5 + v.mT * 5 + v.mI * 15 + v.mP * 10 + v.tR * 10 +
                               v.tU * 5 + gb.ReliabiltyRating * 0.01f * 5 + ch.Overall_Dependabilty * 0.01f * 5 +
                               en.engineReliability * 0.01f * 5 + 7.9999995f),
              0, 100);
    int dep =
        range(static_cast<int>(v.mQ * 5 + v.dD * 20 + v.tR * 15 + v.tU * 5 + ch.Overall_Dependabilty * 0.01f * 15 +
                               ch.Overall_Strength * 0.01f * 5 + gb.ReliabiltyRating * 0.01f * 10 +
                               en.engineReliability * 0.01f * 20 + en.Rating_Smooth * 0.01f * 5 + 3),
              0, 100);
    if (gb.MaxTorqueInput < en.torque) {
        const float r = static_cast<float>(gb.MaxTorqueInput) / en.torque;
        dep = static_cast<int>(static_cast<int>(dep * r) * 0.95f);
        quality = static_cast<int>(quality * 0.25f * r + quality * 0.7f);
    }
    int overall = std::min(100, (gb.OverallRating + en.overallRating + ch.Overall + dep + quality + lux + cargoR +
                                 power + fuel + safe + driv + perf + 40) /
                                    13);
    const float sumW = type.Rating_Performance + type.Rating_Drivability + type.Rating_Luxury + type.Rating_Safety +
                       type.Rating_Fuel + type.Rating_Power + type.Rating_Cargo + type.Rating_Dependability;
    const int fit = static_cast<int>(
        static_cast<int>(dep * type.Rating_Dependability * 3 + cargoR * type.Rating_Cargo * 3 +
                         driv * type.Rating_Drivability * 3 + fuel * type.Rating_Fuel * 3 +
                         lux * type.Rating_Luxury * 3 + perf * type.Rating_Performance * 3 +
                         power * type.Rating_Power * 3 + safe * type.Rating_Safety * 3) /
        static_cast<float>(std::max(1, static_cast<int>(300 * sumW))) * 100);
    const int workload = static_cast<int>((yearIndex * 0.18833 + 0.095) * designReq + 3);
    float general = 0, qual = 0, racing = 0, work = 0;
    gd_.getImageRatings(companyId, general, qual, racing, work);
    float image = std::max(0.0f, std::min(100.0f, (general * 2 + qual + work + racing * 0.5f) / 4.5f * (fit / 75.0f)));
    if (difficulty == 2) {
        auto up = [](int x) { return std::min(100, static_cast<int>(x * 1.08 + 4)); };
        perf = up(perf), driv = up(driv), overall = up(overall), dep = up(dep), power = up(power), safe = up(safe);
        quality = up(quality), lux = up(lux);
        image = std::min(100.0f, image * 1.1f + 5);
    }
    os::pumpWindowMessage();

    NewCarDesign nd;
    nd.companyId = companyId;
    nd.name = model;
    nd.trim = companyName;
    nd.chassisId = static_cast<int>(ch.Chassis_ID), nd.engineId = static_cast<int>(en.Engine_ID);
    nd.gearboxId = static_cast<int>(gb.Gearbox_ID);
    const float sliders[21] = {v.iS, v.iI, v.iL, v.iC, v.iSf, v.iT, v.mQ, v.mI, v.mP, v.mT, v.dS,
                               v.dL, v.dSf, v.dC, v.dD, v.tDm, v.tP, v.tF, v.tC, v.tU, v.tR};
    std::copy(sliders, sliders + 21, nd.sliders);
    nd.unitCost = static_cast<std::int32_t>(unitCost), nd.designCost = designCost, nd.developmentTurns = 0;
    nd.yearBuilt = currentYear, nd.manuReq = manuReq, nd.designReq = designReq;
    const int ratings[10] = {perf, driv, lux, safe, fuel, power, cargoR, quality, dep, overall};
    std::copy(ratings, ratings + 10, nd.ratings);
    nd.carType = carTypeName;
    nd.demoGender = v.DemoGender, nd.demoAge = v.DemoAge, nd.demoIncome = v.DemoIncome;
    nd.length = static_cast<int>(length), nd.width = static_cast<int>(width), nd.height = static_cast<int>(height);
    nd.weight = weight, nd.cargo = cargo, nd.hp = en.hp, nd.torque = en.torque, nd.rpm = en.rpm, nd.fuel = economy;
    nd.topSpeed = static_cast<int>(top), nd.accelerationSix = t60, nd.accelerationHundred = t100;
    nd.towing = towing, nd.braking = static_cast<int>(braking), nd.lateralG = lateral, nd.area = static_cast<int>(area);
    nd.dragCoefficient = cd, nd.maxEngineers = workload, nd.meshId = -1, nd.baseName = model;
    nd.carTypeRating = fit, nd.vehicleImage = static_cast<int>(image), nd.subName = "";
    nd.designPace = 0.35f, nd.raceCar = 1, nd.parentCarId = -1;
    const std::int64_t id = gd_.createNewCar(nd);
    if (id <= 0) return -1;
    const std::string company = gd_.getCompanyNameByID(companyId);
    gd_.insertAINews(company, fillWord(word(gd_, 2334), {company, carTypeName, companyName, model,
                                                         inUnits(gd_, 2, "hp", static_cast<float>(en.hp)),
                                                         inUnits(gd_, 1, "mpg", economy),
                                                         std::to_string(overall)}));
    return id;
}
