#include "turn/rivals/AIGoalRacing.h"

#include <algorithm>
#include <cmath>

#include "base/FastPow.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "os/Portability.h"
#include "turn/rivals/AIGoalDesignCar.h"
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

// least form: a race vehicle qualifies when the company has an active race car of the
// series' type built in the last five years (the racing rules' own test is richer).
bool AIGoalRacing::hasGoodCar(const Series& series) {
    std::int64_t n = 0;
    gd_.guarded("aiRacingHasGoodCar", [&] {
        n = gd_.readInt64("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = ? AND isRaceCar = 1 AND Status = 1 AND "
                          "YearBuilt > ? AND (? = '-1' OR CarType = ?)",
                          {companyId, currentYear - 6, series.CarType, series.CarType}, 0);
    });
    return n > 0;
}

// least form: a race engine qualifies when the company has a recent active engine within
// the series' cc limit.
bool AIGoalRacing::hasGoodEngine(const Series& series) {
    std::int64_t n = 0;
    gd_.guarded("aiRacingHasGoodEngine", [&] {
        n = gd_.readInt64("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = ? AND Status = 1 AND finDate <= 0 AND "
                          "yearbuilt > ? AND (? < 1 OR size_cc <= ?) AND hp > ?",
                          {companyId, currentYear - 6, series.CCLimit, series.CCLimit, 2 * currentYear - 3700}, 0);
    });
    return n > 0;
}

// least form: the racing rules' entry decision (affordability, team, payment) is not made
// here; the series is offered and nothing is committed.
void AIGoalRacing::startFunding(const Series&, float, std::int64_t&, std::int64_t) {}

// least form: the racing rules' funding update is not made here.
void AIGoalRacing::updateFunding(const Series&, std::int64_t&, std::int64_t) {}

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
    yearIndex = gd_.yearFactorsFrozen ? 121 : currentYear - 1899;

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
    const double u1 = uniform(), u2 = uniform(), u3 = uniform();
    uniform();
    in.slider_displace = in.slider_length = in.slider_width = 0.6f;
    in.slider_weight = 0;
    in.slider_rpm = static_cast<float>(u3 * 0.05 + 0.95);
    in.slider_torq = static_cast<float>(u1 * 0.05 + 0.95);
    in.slider_eco = static_cast<float>(u2 * 0.05 + 0.01);
    in.slider_designperformance = 1.0f, in.slider_designfueleco = 0.2f, in.slider_designdependability = 0.8f;
    in.slider_materials = static_cast<float>(uniform() * 0.2 + 0.8);
    in.slider_compoenents = static_cast<float>(uniform() * 0.2 + 0.8);
    in.slider_techniques = static_cast<float>(uniform() * 0.2 + 0.8);
    in.slider_tech = static_cast<float>(uniform() * 0.2 + 0.8);
    in.EngineTransverse = false;
    CarTypeRecord type;
    gd_.generateRandomCarType(word(gd_, 2440), type, false);
    type.Rating_Performance = 1, type.Rating_Power = 1, type.Rating_Luxury = 0.01f, type.Rating_Fuel = 0.01f;
    type.Rating_Dependability = 0.01f, type.WealthIndex = 8;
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
    const unsigned c1 =
        static_cast<unsigned>((c0 + fastPow(F.Fuel_Cost * 120, Y(1.004f))) * (Cn * 0.12f + 0.125f) * 0.5f + 50);
    const std::int64_t unitCost = static_cast<std::int64_t>(k4 + c1 - (c1 / 10) * 0.4);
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
    std::int64_t d1 = static_cast<std::int64_t>(
        (d0 + fastPow(L.Engine_DesignCost * 115, Y(1.01f)) + fastPow(I.Indu_DesignCost * 195, Y(1.01f)) +
         fastPow(V.Valve_Cost * 90, Y(1.01f)) + fastPow(F.Fuel_DesignCost * 90, Y(1.01f))) *
        Y(1.003f));
    if (currentYear >= 1911 && currentYear <= 1929)
        d1 = static_cast<std::int64_t>(d1 * (1 - (currentYear - 1910) * 0.0375) * Cn);
    else if (currentYear >= 1931 && currentYear <= 1949)
        d1 = static_cast<std::int64_t>(d1 * (0.25 - (currentYear - 1930) * 0.005) * Cn);
    else if (currentYear >= 1951)
        d1 = static_cast<std::int64_t>(d1 * Cn * 0.15);
    const std::int64_t d2 = static_cast<std::int64_t>(d1 * 0.15 * C.Cyl_DesignCost + d1 * 0.85);
    const std::int64_t designCost = static_cast<std::int64_t>(d2 * 4.5 + d2 / 5);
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
                                                         std::to_string(hp) + " hp", std::to_string(torque) + " ft-lbs",
                                                         std::to_string(weight) + " lbs",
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
        if (c.performance > 10 && c.yearBuilt > currentYear - 6) {
            chassis = &c;
            break;
        }
    if (!chassis) return 0;
    EngineRecord engine;
    for (const auto& e : engines)
        if (e.hp > 2 * currentYear - 3700 && e.length < chassis->maxEngineLength &&
            e.width < chassis->maxEngineWidth && e.yearBuilt > currentYear - 7 &&
            (e.sizeCC < series.CCLimit || series.CCLimit < 1)) {
            engine = e;
            break;
        }
    os::pumpWindowMessage();
    if (engine.engineId == -1) {
        const std::int64_t id = designRaceEngine(series, true, chassis->maxEngineLength, chassis->maxEngineWidth);
        if (id > 0) gd_.retrieveEngineInfoByID(id, engine);
    }
    if (engine.engineId == -1) return 0;
    const GearboxRecord* gearbox = nullptr;
    const GearboxRecord* firstRemaining = nullptr;
    for (const auto& g : gearboxes) {
        if (g.gears < 4 || g.yearBuilt <= currentYear - 6) continue;
        if (!firstRemaining) firstRemaining = &g;
        if (g.maxTorqueInput > engine.torque) {
            gearbox = &g;
            break;
        }
    }
    if (!gearbox) gearbox = firstRemaining;
    if (!gearbox) return 0;

    // least form: the race vehicle is worked out by the road vehicle designer's figures,
    // with the racing sliders and weights; stored as a race car of the company.
    AIGoalDesignCar designer(gd_, companyId);
    if (!designer.loadCompanyValues()) return 0;
    designer.loadMarqueValues(companyId);
    gd_.getCurrentGlobals(designer.interestRate, designer.globalLengths, designer.globalWidth, designer.globalWeight,
                          designer.globalTow, designer.globalEngineCCs);
    designer.raceCars = true;
    ChassisRecord ch = *chassis;
    GearboxRecord gb = *gearbox;
    const std::int64_t car =
        designer.designVehicle(typeName, type, ch, engine, gb, gd_.getCompanyNameByID(companyId), false, false, "", -1);
    return car > 0 ? car : 0;
}
