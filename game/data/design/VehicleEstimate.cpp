// The vehicle estimate, step by step in the order the steps feed each other.
#include "data/design/VehicleEstimate.h"

#include <algorithm>
#include <cmath>

namespace {

// The cast drops the fraction toward zero, so 2.9 becomes 2 and -0.7 becomes 0. Many steps below
// cut this way midway, and moving a cut changes results by a point.
int ti(double x) { return static_cast<int>(x); }
std::int64_t t64(double x) { return static_cast<std::int64_t>(x); }
// A base of zero or less gives 0 without reaching fastPow. A signed root must therefore take the
// sign separately, as the top speed does.
float fpow(float x, float p) { return x > 0 ? fastPow(x, p) : 0.0f; }
// The costs' squares and fourth power are fast powers like the year factors; only the top-speed
// cubic squares exactly.
double sq(double x) { return fpow(static_cast<float>(x), 2); }
// A value below 0 becomes 1 here while 0 itself passes through; range0 differs only for negative
// input.
int range1(int v) { return v > 100 ? 100 : (v < 0 ? 1 : v); }
int range0(int v) { return v > 100 ? 100 : (v < 0 ? 0 : v); }

// Rating offsets by buyer age (0..3) and gender (0..1); an index outside adds nothing.
enum Rating { kPerf, kPower, kDrive, kSafety, kCargo, kFuel, kLux, kDepend };
// The rows follow the order of Rating, so both tables must change together with the enum.
const float kAge[8][4] = {{0.05f, -0.05f, 0.05f, -0.05f}, {0, -0.05f, 0.05f, -0.05f}, {0, -0.05f, 0, -0.05f},
                          {-0.05f, 0.05f, -0.05f, 0.05f}, {0, 0.05f, -0.05f, 0},      {0.05f, 0, -0.05f, -0.05f},
                          {-0.05f, 0, 0.05f, 0.05f},      {0.05f, 0.05f, -0.05f, 0.05f}};
const float kGender[8][2] = {{0.05f, -0.05f}, {0.05f, -0.05f}, {0.05f, -0.05f}, {-0.05f, 0.05f},
                             {-0.05f, 0.05f}, {-0.05f, 0.05f}, {0, 0},          {0, 0}};

// The default inputs are age 2 and gender 2. The gender is outside its table, so kPerf then gives
// 0.05 from the age alone.
float offset(Rating r, int age, int gender) {
    float o = 0;
    if (age >= 0 && age < 4) o += kAge[r][age];
    if (gender >= 0 && gender < 2) o += kGender[r][gender];
    return o;
}

}  // namespace

// Uses the same offsets as estimateVehicle, but unscaled by the demographic test slider. Quality
// has no weight in the type: with the default age 2, gender 2 and income 4 it is 0.05 + 0.4 =
// 0.45.
VehicleRecommendation recommendedRatings(const CarTypeRecord& type, const VehicleDesignInputs& in) {
    auto off = [&in](Rating r) { return offset(r, in.DemoAge, in.DemoGender); };
    VehicleRecommendation g;
    g.Luxury = type.Rating_Luxury + off(kLux);
    g.Safety = type.Rating_Safety + off(kSafety);
    g.Dependability = type.Rating_Dependability + off(kDepend);
    g.Quality = off(kLux) + in.DemoIncome / 10.0f;
    g.Fuel = type.Rating_Fuel + off(kFuel);
    g.Performance = type.Rating_Performance + off(kPerf);
    g.Power = type.Rating_Power + off(kPower);
    g.Drivability = type.Rating_Drivability + off(kDrive);
    g.Cargo = type.Rating_Cargo + off(kCargo);
    return g;
}

// Fills one result from top to bottom, and later steps read what earlier ones stored: weight feeds
// speed, speed feeds acceleration and braking, and these feed the ratings. The stage switches some
// formulas, so an estimate and a build of the same inputs can differ in months, costs, towing,
// cargo and overall rating.
VehicleEstimate estimateVehicle(const VehicleDesignInputs& in, const VehicleChassis& vc, const EngineRecord& en,
                                const GearboxRecord& gb, const CarTypeRecord& type, const VehicleBodyFigures& body,
                                const DesignSkills& sk, const DesignWorld& w, int difficulty,
                                const VehicleModification& mod, DesignStage stage, float researchFundingRatio) {
    const bool build = stage == DesignStage::Build;
    const ChassisRecord& ch = vc.record;
    VehicleEstimate r;
    const double IStyle = in.Scroll_InteriorStyle, IInno = in.Scroll_InteriorInno, ILux = in.Scroll_InteriorLux,
                 IComf = in.Scroll_InteriorComf, ISafe = in.Scroll_InteriorSafe, ITech = in.Scroll_InteriorTech,
                 MQual = in.Scroll_MatMatQual, MInter = in.Scroll_MatMatInterQual, MPaint = in.Scroll_MatPaintQual,
                 MManu = in.Scroll_MatManuTech, DStyle = in.Scroll_DesignStyle, DLux = in.Scroll_DesignLux,
                 DSafety = in.Scroll_DesignSafety, DCargo = in.Scroll_DesignCargo, DDepend = in.Scroll_DesignDepend,
                 TDemo = in.Scroll_TestDemo, TPerf = in.Scroll_TestPerform, TFuel = in.Scroll_TestFuel,
                 TComf = in.Scroll_TestComf, TUtil = in.Scroll_TestUtil, TReli = in.Scroll_TestReli;
    const double income = in.DemoIncome;
    // The plain mean of the 21 sliders, used for the finish cost and the months; a new slider must
    // also change the divisor.
    const double avg = (IStyle + IInno + ILux + IComf + ISafe + ITech + MQual + MInter + MPaint + MManu + DStyle +
                        DLux + DSafety + DCargo + DDepend + TDemo + TPerf + TFuel + TComf + TUtil + TReli) /
                       21;
    const float Y0990 = w.F(0.99f), Y0995 = w.F(0.995f), Y10035 = w.F(1.0035f), Y1005 = w.F(1.005f),
                Y102 = w.F(1.02f), Y103 = w.F(1.03f), Y104 = w.F(1.04f), Y105 = w.F(1.05f);
    // The exponent shrinks as the years pass, from 100 in 1950 to 50 in 2000, so this factor rises
    // and the weight added by DSafety falls. A frozen world uses 29.
    const float Y0990b = fastPow(0.99f, static_cast<float>(w.frozen ? 29 : 2050 - w.year));
    // A skill of 0 adds 5 points to both requirements and a skill of 100 adds none. With the
    // sliders all at 1 the design requirement's weights sum to 95, so it reaches 100 at most while
    // sliders and skill keep to their ranges.
    const double skillFree = (1 - sk.SKILL_RND / 100.0) * 5;

    // Requirements.
    r.DesignReq = ti(DDepend * 15 + DCargo * 5 + DLux * 6 + DSafety * 10 + DStyle * 10 + IInno * 6 + ISafe * 10 +
                     IComf * 4 + (TComf + TDemo + TFuel + TPerf + TReli + TUtil) * 4 + MManu + 2 * MInter + MQual +
                     MPaint + skillFree);
    // The cap is needed because three components requiring 100 each already bring 62.5 points, to
    // which the sliders and the income are added.
    r.ManuReq = std::min(
        100, ti(ILux * 3 + IComf * 3 + ISafe * 3 + IStyle * 3 + ITech * 3 + MManu * 7 + (MInter + MQual + MPaint) * 4 +
                (double(gb.Manu_Req) + en.manureq + ch.Req_Manu) / 4.8 + skillFree +
                (DDepend + DCargo + DLux + DSafety + DStyle + TComf + TDemo + TFuel + TPerf + TReli + TUtil) * 0.5 +
                income * TDemo));

    // Unit cost.
    const double S = (sq(ILux) + sq(IComf) + sq(ISafe) + sq(ITech) + (sq(IInno) + sq(IStyle)) / 2.5) / 3.5 +
                     (sq(DCargo) + sq(DDepend) + sq(DSafety) + sq(DStyle) + sq(DLux)) * 0.25 +
                     (sq(TDemo) + sq(TPerf) + sq(TFuel) + sq(TComf) + sq(TUtil) + sq(TReli)) / 7 +
                     (sq(MQual) + sq(MManu) + sq(MInter) + sq(MPaint)) / 1.5;
    // Income is charged twice: once regardless of testing and once through TDemo. Income 4 gives
    // 0.8 * 130 = 104 plus 0.4 * 150 = 60 at full TDemo, both times Y102.
    const int sliderCost = ti(S * Y102 * 200 * (type.WealthIndex / 3.0) * (w.interestRate / 2.1) * w.carPriceRate *
                                  w.qualityFactor +
                              income / 5 * Y102 * 130 + Y102 * 150 * (income / 10) * TDemo);
    // The fourth power makes high averages expensive: 0.4 gives about 11.5 and 0.8 about 184,
    // sixteen times as much, before Y104.
    const std::int64_t finish = t64(fpow(static_cast<float>(avg), 4) * Y104 * 450);
    const std::int64_t parts = ch.Unit_Manu_Cost + en.unitcost + gb.Manu_Cost;
    // The body skill discounts only the slider cost, by a tenth at skill 100. A slider cost of
    // 1000 at skill 50 drops by 50.
    std::int64_t unitCost = t64(double(parts) + sliderCost + finish - sk.DESIGN_BODY / 100.0 * ti(sliderCost / 10.0));

    // Design cost base and months of work.
    const double Q = sq(DCargo) + sq(DDepend) + sq(DLux) + sq(DSafety) + sq(DStyle) + sq(IInno) + sq(ISafe) +
                     sq(IStyle) + 2 * (sq(TComf) + sq(TDemo) + sq(TFuel) + sq(TPerf) + sq(TReli) + sq(TUtil));
    // Component and finish costs return here multiplied by 400, so a component that costs 100 more
    // per unit adds 40000 * Y103 to the design.
    const std::int64_t base =
        t64(Q * Y105 * 20000 + double(parts * 400) * Y103 + (build ? Y103 : Y105) * 400.0 * finish + Y103 * 40000 * (income / 10) * TDemo);
    // The months at full scope, before change shares and pace. A SKILL_RND of 100 takes off 3 *
    // Y1005, more than the flat 2 * Y1005 added before it. The term for the years is cut
    // separately: 1950 adds 2.
    const int M = ti((2 * DDepend + 2 * DCargo + DLux + DSafety + DStyle) * 0.9 + (IStyle + IInno + ISafe) * 0.7 +
                     (TDemo + TComf + TFuel + TPerf + TReli + TUtil) * 1.5 + Y1005 * 2.0 -
                     Y1005 * 3.0 * sk.SKILL_RND / 100 - w.overallVAL / 100.0 * 2 + Y10035 * 1.25 * avg) +
                  ti((w.year - 1870) / 30.0);

    // Modification rules.
    const int R = mod.baseCarDesignReq, L = mod.baseCarMonthsLeft, C = mod.baseCarCompletionTime;
    // The first branch below leaves this at the full base; the others replace it with a share.
    std::int64_t cost = base;
    int months = 0;
    // R is 0 for a new vehicle, which skips the first three cases. With R = 50 and M at least C, a
    // requirement of 63 or more lands here, 58 to 62 in the second case and 55 to 57 in the third.
    // The tests must stay in falling order, since each wider one would also catch the cases above
    // it.
    if (R >= 1 && r.DesignReq > R + 12 && M >= C) {
        r.warnings.push_back(kWarnTooFarFromBase);
        months = std::max(M + 1, L);
        r.paceOffered = !mod.subModelMode;
    } else {
        double share;
        if (R >= 1 && r.DesignReq > R + 7 && M >= C) {
            share = mod.chassisChangeShare + 0.25;
            r.paceOffered = !mod.subModelMode;
        } else if (R >= 1 && r.DesignReq > R + 4 && M >= C) {
            share = double(mod.chassisChangeShare) + mod.engineChangeShare + 0.2;
            r.paceOffered = !mod.subModelMode;
        } else {
            // Also the path of a new vehicle: the default shares 0.05 + 0.75 + 0.05 plus 0.15 make
            // about 1, so it pays the full base.
            share = double(mod.engineChangeShare) + mod.chassisChangeShare + mod.gearboxChangeShare + 0.15;
            // A sub-model whose work takes no longer than the followed vehicle's, or fits in the
            // months that one has left, gets no pace choice.
            if (L >= 1 && mod.subModelMode && (M <= C || M < L))
                r.paceOffered = false;
            else
                r.paceOffered = share >= 1 || !mod.subModelMode;
        }
        cost = t64(base * share);
        // The work can't end before the followed vehicle's own: M = 20 at a share of 0.25 gives 6
        // months, but L = 10 raises it to 10.
        months = std::max(L, ti(M * share + 1));
    }
    // Without a pace choice the estimate assumes 0.5, whereas the build takes the slider as it was
    // passed in.
    r.pace = r.paceOffered || build ? in.SlidersDesignPace : 0.5f;
    // Cost grows with the square of the pace above a fixed fifth. At pace 0.5 the estimate is
    // about 0.9375 + 0.2 = 1.1375 times the cost and the build 0.9 + 0.2 = 1.1; at pace 1 the
    // estimate is about 3.95 times.
    std::int64_t designCost = t64(sq(r.pace) * 4.5 * (cost / (build ? 1.25 : 1.2)) + cost / 5);
    // Difficulty 0 takes a tenth off both costs and 2 adds a tenth; other values change nothing.
    if (difficulty == 0 || difficulty == 2) {
        const double k = difficulty == 0 ? 0.9 : 1.1;
        unitCost = static_cast<std::uint32_t>(unitCost * k);
        designCost = t64(designCost * k);
    }
    r.unitCost = static_cast<std::uint32_t>(unitCost);
    r.designCost = designCost;
    {
        // The added 0.05 keeps the division finite at pace 0, where rr is 9.55; at pace 0.5 it is
        // about 0.46. In 1900 the year term is 4, so these add 38 months and 1 month.
        const double p = r.pace + 0.05, rr = 0.5 / p - 0.45;
        const int extra = w.frozen ? ti(rr * 12) : ti((w.year - 1840) / 15.0 * rr);
        // Pace moves the date only when no months are left on the followed vehicle. In a frozen
        // world pace 0.75 gives 0.175 * 12, cut to 2, less one for the 0.25 above the middle, so
        // one month is added.
        if (L < 1) {
            if (r.pace < 0.5f)
                months += extra;
            else if (extra > 0)
                months += extra - ti((r.pace - 0.5) / 0.2);
        }
        r.months = std::max(months, 1);
    }

    // Weight.
    const double K = (1.3 - Y0990b * 0.3) * DSafety + (MQual * 0.35 + 1) + (Y10035 * 0.2 + 0.5) * DLux + IComf * 0.6 +
                     ILux * 0.7 + ISafe * 1.25 + MInter * 0.35 - (MManu + TFuel + TPerf) * 0.4;
    // The engine and gearbox weights are turned from pounds into kilograms, while the chassis
    // weight is added as it is. MManu, TFuel and TPerf lower K, and the absolute value keeps the
    // body's part from going negative.
    const double wgt =
        std::fabs(fastPow(1.0135f, static_cast<float>((w.year - 1899) / 1.4)) * (type.Weight + 0.15) * 50 * K) +
        en.weight * 0.4536 + ch.ChassisWeightKG + gb.Weight * 0.4536 +
        (double(body.width) + body.length + body.height) * 1.525 * (type.Weight + 0.1);
    // The steps below use this whole number of kilograms, so the pounds and the power-to-weight
    // figure come from the cut weight too.
    const int wk = ti(wgt);
    r.weight = wk;
    const double lbs = wk * 2.205;

    // Fuel economy.
    const float A = body.frontalArea * 0.092903f * 0.7f * body.dragCoefficient;
    const float road = A * 21253.933f * 0.00134102209f + static_cast<float>(lbs) * 4.076055f * 0.00134102209f;
    double x = 0;
    // Without weight or resistance the quotient is undefined, so x stays 0 and adds nothing to the
    // fuel figure.
    if (wk > 0) {
        const double y = A * 2571.353 * 0.00134102209 + wk * 2.015955 * 0.00134102209;
        if (y > 0) x = en.torque * 1.05 / wk * ((gb.LoRatio + 0.01) * 0.5) * (en.hp * 1.05 / y);
    }
    double fuel = gb.FuelRating / 100.0 * 1.9 + TFuel * 0.7 + (1 - TPerf) * 0.2 + gb.Gears * 0.5 +
                  (en.torque / ((4 - gb.LoRatio) * double(road)) + x) * en.fuelmilage + 1;
    const double m = en.fuelmilage;
    // Keeps the result between 0.4 and 1.5 times the engine's own figure. For 20 the range is 8 to
    // 30, and 8 to 15 is only warned about. The floor test must come before the 0.75 test, which
    // would also catch those values.
    if (fuel > 1.5 * m) {
        fuel = 1.5 * m;
        r.warnings.push_back(kWarnFuelCapped);
    } else if (fuel < 0.4 * m) {
        r.warnings.push_back(kWarnFuelFloor);
        fuel = 0.4 * m;
    } else if (fuel < 0.75 * m) {
        r.warnings.push_back(kWarnFuelLow);
    }
    r.mpg = static_cast<float>(fuel);

    // Top speed.
    const float k = body.frontalArea * 0.1f * body.dragCoefficient * 0.6461f;
    const float Fw = wk * 0.14715f;
    const float P = en.hp * 745.699872f;
    // The ratings window squares with the fast power, the estimate and the build exactly.
    auto squared = [stage](float x) { return stage == DesignStage::Ratings ? fpow(x, 2) : x * x; };
    // The part under the square root in Cardano's formula for v^3 + (Fw/k) * v = P/k. With Fw/k =
    // 3 and P/k = 4 it is 27/27 + 16/4 = 5. When k is 0 the undivided figures stand in to avoid
    // the division.
    const float D = k != 0 ? fpow(Fw / k, 3) / 27 + squared(P / k) * 0.25f : fpow(Fw, 3) / 27 + fpow(P, 2) * 0.25f;
    float s = fpow(D, 0.5f);
    // This is twice k, so q is half of P/k, as the formula needs; the two constants must change
    // together.
    const float k2 = body.frontalArea / 10 * body.dragCoefficient * 1.2922f;
    float q;
    if (k2 != 0 && P != 0) {
        q = P / k2;
        if (q - s == 0) s += 1;
    } else {
        q = P / (k2 + 1);
    }
    const float diff = q - s;
    // The difference is usually negative, and fpow would turn it into 0, so its sign is applied
    // outside the root. In the example above q = 2 and s = 2.236, giving 1.618 - 0.618 = 1, which
    // solves the cubic.
    const float v = (diff > 0 ? 1.0f : (diff < 0 ? -1.0f : 0.0f)) * fpow(std::fabs(diff), 0.3333f) + fpow(s + q, 0.3333f);
    const int g = gb.Gears;
    // The fourth gear matters most: three gears add (0.375 + 0.06) * 0.45, about 0.2, to the
    // multiplier and four add (1 + 0.08) * 0.45, about 0.49.
    double speed = (((g > 3 ? 1 : g * 0.125) + g * 0.02) * 0.45 + 2.3 + gb.HiRatio) * v;
    // A vehicle without power counts as the heaviest for its weight per power.
    r.hasPower = en.hp > 0;
    // 39 lies just above the 38 tested below, so an engine without power takes the heavy branches
    // and isn't divided by.
    const int wp = en.hp > 0 ? wk / en.hp : 39;
    double loss = 0;
    if (wp > 15) {
        const double d = (1.0 - gb.HiRatio) + (1.0 - gb.LoRatio);
        // Lowers the multiplier of the limit. With both gear ratios at 1, 30 kg per hp loses 15 /
        // 15 = 1, so 3.6 becomes 2.6; above 38 the loss is 1.5. Ratios below 1 reduce it, but not
        // under 0.
        loss = std::max(0.0, wp > 38 ? 1.5 - d / 1.8 : (wp - 15) / 15.0 - d * 0.5);
    }
    // Before the body's first aerodynamic test its frontal area is 0: the limit is then the
    // fast power of an infinite quotient, far above any speed.
    const double limit =
        fastPow(en.hp * 745.7f / (body.frontalArea * 0.092903f * body.dragCoefficient * 1.25f), 0.33333334f) *
        (3.6 - loss);
    const double h = gb.HiRatio + g * 0.02;
    const double e = ((1.0 - gb.HiRatio) * 0.2 + (1.0 - gb.LoRatio)) * 10;
    // Pulls the speed toward the limit from both sides. With limit 100, h = 1, a light vehicle and
    // more than 14 hp, a raw 130 becomes 18 + 100 + 6 = 124 and a raw 90 becomes 90 + 9 + 6 = 105.
    if (speed > limit) {
        if (wp < 38)
            speed = en.hp > 14 ? h * 18 + limit + 6 : h * 9 + en.hp * 0.4 + limit;
        else
            speed = e + limit + 1;
    } else if (limit + 6 + h * 9 > speed) {
        speed = wp < 38 ? speed + h * 9 + 6 : speed + e + 1;
    }
    r.topSpeed = static_cast<float>(speed);
    r.topSpeedWhole = ti(speed);

    // Acceleration and braking.
    double accel = 0;
    // Below this speed acceleration and braking stay 0, which the ratings read further down as not
    // timed.
    if (speed * 0.621371192 >= 62) {
        r.reaches62Mph = true;
        const float Pw = en.hp * 745.699872f;
        const float t = fpow(en.torque * 1.35581795f, 0.5f) * fpow(Pw, 0.5f);
        const float b = fpow(wk * 2.2046f, 0.5f);
        const double G = (1.1 - gb.StaticPerformanceRating / 100.0) * 0.2 + (gb.LoRatio + 1.5 - g / 10.0);
        // Without power or torque the time would divide by zero, so 0 stands in and the floor
        // below replaces it.
        const double accel60 =
            Pw == 0 || t == 0
                ? 0.0
                : b * 719.44114176 / t * 0.4 * G + (wk * 2.2046 * 719.44114176 / Pw * 0.35 + body.dragCoefficient * 6);
        if (Pw != 0 && t != 0) {
            r.accelerationTimed = true;
            r.ratingsAcceleration60 = static_cast<float>(accel60);
            r.ratingsAcceleration100 = static_cast<float>(
                b * 771.60617284 / t * 0.4 * G + (wk * 2.2046 * 771.60617284 / Pw * 0.35 + body.dragCoefficient * 6));
        }
        // The 0-60 time decides the floor for both: when it is under 0.5, the 0-100 time becomes
        // 0.5 too. The ratings window's times above stay unfloored.
        if (Pw == 0 || t == 0 || accel60 < 0.5) {
            accel = 0.5;
            r.acceleration60 = 0.5f;
        } else {
            accel = b * 771.60617284 / t * 0.4 * G + (wk * 2.2046 * 771.60617284 / Pw * 0.35 + body.dragCoefficient * 6);
            r.acceleration60 = static_cast<float>(accel60);
        }
        // Higher braking figures and DSafety shorten the distance: a front braking figure of 0.5
        // leaves 15 before Y0995, and a figure of 1 leaves nothing.
        r.braking = ti((Y0990 * 100 * (1.01 - DSafety) + 130.16667 + (1.0 - body.dragCoefficient) * (wk / 100.0) +
                        (1.0 - vc.frontBraking) * 30 + (1.0 - vc.rearBraking) * 30 + (1.0 - vc.susBraking) * 50 +
                        (50 - ch.StaticOverallPerformance * 0.5)) *
                       Y0995);
    }
    r.acceleration = static_cast<float>(accel);
    // The expected speed rises with the year: T is 20 in 1900 and 70 in 1999. A type with a
    // performance weight of 0.5 then needs about 0.2 * 70 + 70 = 84 km/h in 1999.
    const int T = w.frozen ? 80 : (w.year - 1899) / 2 + 20;
    if (speed < ti((type.Rating_Performance - 0.3) * T + T)) r.warnings.push_back(kWarnTooSlow);

    // Derived figures.
    if (build)
        r.towing = std::max(10, ti(ti((((1.0 - gb.HiRatio) * 0.5 + (1.0 - gb.LoRatio)) * 4 + 1.25) * en.torque * 7.5 +
                                      ch.StaticOverallDependabilty) *
                                       0.454 -
                                   wk));
    else
        r.towing = ti(((1.0 - gb.HiRatio) * 0.5 + (1.0 - gb.LoRatio) * 1.25) * en.torque * 14 / 2.583 +
                      ch.StaticOverallDependabilty);
    const double vol = double(body.width) * body.length * body.height;
    // Smaller and lighter vehicles handle better. The weight term is 0 at 1300 kg and turns
    // negative above it, reaching -0.2 at 2600 kg.
    const double handling = (42475269.9 - vol) * 0.5 / 42475269.9 + 0.4 + ch.StaticOverallPerformance / 100.0 * 0.5 +
                            (1300.0 - wk) / 1300 * 0.2;
    r.handling = handling;
    const double room = vol - double(en.width) * en.length;
    r.cargoSpace = t64(((DCargo * 0.25 + type.Cargo + (build ? TUtil * 0.1 : 0.0)) * room / 5 + room / 1.25) / 800);
    // Horsepower per 2000 pounds, scaled: 200 gives 0.6 - 0.024 = 0.576. A weight of 0 is replaced
    // by a tiny divisor, and the clamp then holds the result to 1.
    const double pw = std::clamp((wk != 0 ? en.hp / (lbs / 2000) : en.hp / 0.0005) * 0.003 - 0.024, 0.01, 1.0);
    double brk = r.braking > 0 ? r.braking : 1;
    // An untimed vehicle gets 60, worth no acceleration points, and a distance that makes the
    // braking points almost nothing. Leaving 0 would give it the full acceleration score.
    if (accel == 0) {
        accel = 60;
        brk = 10000;
    } else {
        accel = std::min(accel, 60.0);
    }

    // Ratings.
    const int age = in.DemoAge, gender = in.DemoGender;
    // The buyers' offset counts only as far as TDemo is raised: 0.05 * 75 adds 3.75 points at full
    // testing, but just 1 for power and 1.5 for cargo, which use 20 and 30.
    auto off = [&](Rating x) { return offset(x, age, gender); };
    r.Performance =
        range1(ti(pw * 45 + ch.Overall_Performance / 100.0 * 10 + TPerf * 15 + handling * 5 + speed / 321 * 5 +
                  gb.PerformanceRating / 100.0 * 5 + 50 / brk * 5 + (60 - accel) / 60 * 10 + off(kPerf) * 75 * TDemo));
    r.Drivability = range1(ti(vc.frontSteering * 6.0 + ch.Overall_Performance / 100.0 * 27 + vc.rearSteering * 6.0 -
                              gb.GB_Comfort * 5.0 + handling / 1.4 * 41 + vc.driveRide * 15.0 + TPerf * 12 -
                              TComf * 2 + off(kDrive) * 75 * TDemo));
    r.Safety =
        range1(ti(ISafe * 10 + DSafety * 10 + vc.frameSafety * 15.0 + (ITech + MManu + MInter + MQual + TReli) * 2 +
                  wk / 4000.0 * 20 + sk.DESIGN_SAFETY / 100.0 * 15 + 50 / brk * 5 + ch.Overall_Strength / 100.0 * 15 +
                  off(kSafety) * 75 * TDemo));
    // Two points per mpg, so 50 mpg already reaches 100.
    r.Fuel = std::clamp(ti(fuel * 2), 1, 100);
    r.Power = range0(ti(en.torque / 600.0 * 70 + std::min(ti(r.towing / 25000.0 * 20), 50) +
                        gb.PowerRating / 100.0 * 10 + off(kPower) * 20 * TDemo));
    // Must come before the luxury rating, which takes a twentieth of it. A cargo space of 3200
    // earns the full 85 points.
    r.Cargo = range0(ti(DCargo * 10 + std::min(ti(r.cargoSpace / 3200.0 * 85), 85) + TUtil * 5 +
                        off(kCargo) * 30 * TDemo));
    r.Luxury = range0(ti(DStyle * 7 + DLux * 7 + IComf * 4 + IInno * 4 + ILux * 8 + IStyle * 4 + ITech * 3 +
                         MInter * 5 + TComf * 5 + TUtil * 3 + ch.Overall_Comfort / 100.0 * 15 +
                         gb.ComfortRating / 100.0 * 8 + en.Rating_Smooth / 100.0 * 10 + r.Cargo / 100.0 * 5 +
                         gb.GB_Smoothness * 5.0 + sk.DESIGN_LUX / 100.0 * 7 + off(kLux) * 75 * TDemo));
    // Income weighs heavily here: bracket 4 adds 4 / 15 * 75 = 20 points at full TDemo.
    r.Quality = range0(ti(DLux * 5 + DDepend * 10 + DStyle * 5 + MManu * 5 + MInter * 15 + MPaint * 10 + TReli * 10 +
                          TUtil * 5 + gb.ReliabiltyRating / 100.0 * 5 + ch.Overall_Dependabilty / 100.0 * 5 +
                          en.engineReliability / 100.0 * 5 + sk.DESIGN_BODY / 100.0 * 20 + income / 15 * 75 * TDemo));
    r.Dependability =
        range0(ti(MQual * 5 + DDepend * 20 + TReli * 15 + TUtil * 5 + ch.Overall_Dependabilty / 100.0 * 15 +
                  ch.Overall_Strength / 100.0 * 5 + gb.ReliabiltyRating / 100.0 * 10 +
                  en.engineReliability / 100.0 * 20 + en.Rating_Smooth / 100.0 * 5 + off(kDepend) * 75 * TDemo));

    // A gearbox that takes less torque than the engine gives costs quality and dependability.
    if (gb.MaxTorqueInput < en.torque) {
        // With half the needed torque, a quality of 80 becomes 10 + 56 = 66 and a dependability of
        // 80 becomes 40 * 0.95 = 38.
        const double f = double(gb.MaxTorqueInput) / en.torque;
        const int newQuality = ti(r.Quality * 0.25 * f + r.Quality * 0.7);
        const int newDependability = ti(ti(f * r.Dependability) * 0.95);
        // The losses compare with the old ratings, so they must be worked out before those are
        // overwritten: 80 to 38 is 52 percent. A rating of 0 reports no loss instead of dividing
        // by it.
        r.torqueLossDependability = r.Dependability != 0 ? ti((1 - double(newDependability) / r.Dependability) * 100) : 0;
        r.torqueLossQuality = r.Quality != 0 ? ti((1 - double(newQuality) / r.Quality) * 100) : 0;
        r.warnings.push_back(kWarnGearboxTorque);
        r.Quality = newQuality;
        r.Dependability = newDependability;
    }
    if (en.Rating_Smooth <= 4) r.warnings.push_back(kWarnRough);

    // Thirteen figures, matching the divisor below. Quality and dependability enter after the
    // gearbox loss.
    const double S13 = double(gb.OverallRating) + en.overallRating + ch.Overall + r.Dependability + r.Performance +
                       r.Safety + r.Cargo + r.Fuel + r.Luxury + r.Drivability + r.Power + r.Quality + sk.DESIGN_BODY;
    r.Overall = build ? std::min(100, ti(ti(S13 / 13) + 5.0 * researchFundingRatio)) : std::min(100, ti(S13 / 13));
    // The divisor for the weighted mean of the eight ratings that have a type weight; quality has
    // none. Ratings of 70 with weights summing to 4 give 840 / 1200 * 100 = 70. The minimum of 1
    // covers a type whose weights are all 0.
    const int W = std::max(1, ti(300.0 * (double(type.Rating_Performance) + type.Rating_Drivability +
                                           type.Rating_Luxury + type.Rating_Safety + type.Rating_Fuel +
                                           type.Rating_Power + type.Rating_Cargo + type.Rating_Dependability)));
    r.TypeRating = ti(ti(3 * (r.Dependability * double(type.Rating_Dependability) + r.Cargo * double(type.Rating_Cargo) +
                              r.Drivability * double(type.Rating_Drivability) + r.Fuel * double(type.Rating_Fuel) +
                              r.Luxury * double(type.Rating_Luxury) + r.Performance * double(type.Rating_Performance) +
                              r.Power * double(type.Rating_Power) + r.Safety * double(type.Rating_Safety))) /
                      double(W) * 100);
    // One old component is enough: in 2000 a part from 1984 warns and one from 1985 does not.
    if (en.yearbuilt < w.year - 15 || ch.YearBuilt < w.year - 15 || gb.YearBuilt < w.year - 15)
        r.warnings.push_back(kWarnOldComponents);
    // A requirement of 50 in 1999 gives E = 406; at pace 0.5 that allows 169 + 81 + 3 = 253
    // engineers. E / 5 is a whole-number division.
    const int E = w.frozen ? ti(r.DesignReq * 9.77293) : ti(((w.year - 1899) * 0.07833 + 0.295) * r.DesignReq);
    r.maxEngineers = ti(E / 1.2 * r.pace + (E / 5) + 3);
    return r;
}

// Without an earlier image the four ratings are averaged by weight and scaled so that a type
// rating of 75 is neutral. Otherwise the old image moves a twentieth of the way to the type
// rating: 40 with a rating of 80 becomes 42. The followed vehicle's image goes before the recent
// one.
float newVehicleImage(float general, float quality, float racing, float work, int typeRating, float baseCarImage,
                      float recentImage) {
    double image = (2.0 * general + quality + work + 0.5 * racing) / 4.5 * (typeRating / 75.0);
    if (baseCarImage > 0)
        image = (typeRating - baseCarImage) / 20.0 + baseCarImage;
    else if (recentImage > 0)
        image = (typeRating - recentImage) / 20.0 + recentImage;
    return static_cast<float>(std::clamp(image, 0.0, 100.0));
}
