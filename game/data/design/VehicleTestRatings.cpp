// The vehicle test's figures and ratings, step by step.
#include "data/design/VehicleTestRatings.h"

#include <algorithm>
#include <cmath>

namespace {

// Works out a vehicle test in two passes. vehicleTestFigures turns the three parts and the sliders
// into physical figures, each step feeding the next: height, weight, cargo, frontal area, fuel,
// speeds, tow, grip, then acceleration and braking. rateVehicleTest takes those figures with the
// same sliders and parts and gives the ratings, the requirements and the unit cost, so it has to
// run second. The passes share nothing but their arguments and results. fl narrows a double to
// float at chosen points in the sums, and moving one can shift a truncated result by one.
float fl(double x) { return static_cast<float>(x); }
int clampInt(int v, int lo, int hi) { return std::min(hi, std::max(lo, v)); }

}  // namespace

// Below 62 mph it returns early, leaving t60, t100, acceleration and braking at 0 with tooSlow
// set; rateVehicleTest relies on that flag.
VehicleTestFigures vehicleTestFigures(const VehicleDesignInputs& in, const VehicleTestParts& p,
                                      const CarTypeRecord& type, const DesignWorld& w) {
    const ChassisRecord& ch = p.chassis;
    const EngineRecord& en = p.engine;
    const GearboxRecord& gb = p.gearbox;
    VehicleTestFigures f;
    const double Cd = p.drag, L = ch.ChassisLengthCM, W = ch.ChassisWidthCM;
    // A negative body height selects the chassis width instead: 180 cm gives 180 x 0.4294 / 1.05 =
    // 73.6, cut to 73 inches. A height of 0 counts as given.
    f.height = p.bodyHeight >= 0 ? p.bodyHeight : static_cast<int>(ch.ChassisWidthCM * 0.4294 / 1.05);
    const double H = f.height;
    const float Y0990 = w.F(0.99f), Y0995 = w.F(0.995f), Y10035 = w.F(1.0035f);
    // Nears 1 as the year nears 2050, so the weight of the safety slider falls: the factor 1.3 -
    // 0.3 x Y0990b is about 1.19 in 1950 and 1.0 in 2050.
    const float Y0990b = fastPow(0.99f, static_cast<float>(w.frozen ? 29 : 2050 - w.year));

    // Weight: the trim's share grows with the years and the type's size.
    const double Yt = fastPow(1.0135f, fl((w.year - 1899) / 1.4));
    // With every slider at 0 this is 1. Only the fuel, manufacturing and performance sliders
    // lighten the trim, by up to 0.4 each when full.
    const double T2 = (1.3 - 0.3 * Y0990b) * in.Scroll_DesignSafety + (0.35 * in.Scroll_MatMatQual + 1) +
                      (0.2 * Y10035 + 0.5) * in.Scroll_DesignLux + 0.6 * in.Scroll_InteriorComf +
                      0.7 * in.Scroll_InteriorLux + 1.25 * in.Scroll_InteriorSafe + 0.35 * in.Scroll_MatMatInterQual -
                      (0.4 * in.Scroll_TestFuel + 0.4 * in.Scroll_MatManuTech + 0.4 * in.Scroll_TestPerform);
    const double tw = type.Weight;
    // Engine and gearbox weights are pounds, hence 0.4536; the chassis is already in kilograms.
    // The trim share passes through fabs, so it can't take weight off the parts. Its year factor
    // Yt is about 1.96 in 1969 (1.0135 to the power 70 / 1.4 = 50).
    const int m = static_cast<int>(std::fabs(Yt * (tw + 0.15) * 50 * T2) +
                                   (0.4536 * en.weight + ch.ChassisWeightKG + 0.4536 * gb.Weight) +
                                   (1.525 * L + 1.525 * W + 1.525 * H) * (tw + 0.1));
    f.weight = m;

    const double B = 0.394 * L * 0.394 * W * H - en.length * en.width;
    // Amounts to B x (0.8 + 0.2 x wish) / 500, so most of the space counts whatever the slider
    // says. With B = 600000, the slider at 0 and a type cargo of 0.5: (0.5 x 120000 + 480000) /
    // 500 = 1080.
    f.cargo = static_cast<int>(((0.25 * in.Scroll_DesignCargo + type.Cargo) * (B / 5) + B / 1.25) / 500);

    // Square feet, as the 0.092903 below turns it into square metres. The divisors make 162.5
    // square inches to the foot rather than 144, so the area is about 0.89 of the full width by
    // height.
    const float A = fl(0.394 * W / 2.5 * (H / 2.5) / 26);
    f.frontalArea = A;
    const double D0 = A * 0.092903 * 0.7 * Cd;
    const double lbs = m * 2.205;
    const float P1 = fl(D0 * 21253.933 * 0.00134102209 + lbs * 4.076055 * 0.00134102209);
    // Stays 1 for a vehicle without weight or power demand, which would otherwise divide by zero.
    float E = 1;
    if (m > 0) {
        const double P2 = D0 * 2571.353 * 0.00134102209 + m * 2.015955 * 0.00134102209;
        if (P2 > 0) E = fl(en.torque * 1.05 / m * ((gb.LoRatio + 0.01) * 0.5) * (en.hp * 1.05 / P2));
    }

    // Fuel economy, held within 0.4 and 1.5 times the engine's own.
    const double fm = en.fuelmilage;
    const double torqueTerm = en.torque / ((1 - gb.LoRatio + 3) * P1);
    // Each gear adds half a mile per gallon, and the performance slider costs up to 0.2. The
    // engine's own mileage counts through the torque term and E.
    float fuel = fl(gb.FuelRating / 100.0 * 1.9 + 0.7 * in.Scroll_TestFuel + 0.2 * fl(1 - in.Scroll_TestPerform) +
                    fl(3 * gb.Gears) / 6 + fl(fl(torqueTerm + E) * fm + 1));
    // The warning is chosen before the value is clamped, while it still shows how far off it was.
    // For an engine of 20 mpg: below 15 warns low, below 8 warns of the floor and is raised to 8,
    // above 30 is cut to 30.
    if (fuel < 0.75 * fm) f.warnings.push_back(fuel < 0.4 * fm ? kWarnFuelFloor : kWarnFuelLow);
    if (fuel > 1.5 * fm) {
        fuel = fl(1.5 * fm);
        f.warnings.push_back(kWarnFuelCapped);
    } else if (fuel < 0.4 * fm) {
        fuel = fl(0.4 * fm);
    }
    f.fuel = fuel;

    // Base speed: the root of the power balance k v^3 + c v = P.
    double k0 = Cd * 0.6461 * (A * 0.1);
    // Without drag or area the divisions by k0 below would fail.
    if (k0 == 0) k0 = 1;
    const double P = en.hp * 745.699872;
    // Cardano's formula for v^3 + p v = q: s is the root of (p / 3)^3 + (q / 2)^2. For p = 6 and q
    // = 20, s = sqrt(8 + 100) = 10.39.
    double s = fastPow(fl(fastPow(fl(m * 0.14715 / k0), 3) / 27 + fastPow(fl(P / k0), 2) * 0.25), 0.5f);
    const double k1 = Cd * 1.2922;
    double v;
    // The + 1 in the divisor keeps a vehicle without drag from dividing by zero. Without power q
    // is 0 and d is -s, so for a vehicle with weight the two cube roots cancel and the speed is
    // about 0.
    if (k1 * (A * 0.1) == 0 || P == 0) {
        const double q = P / (A * 0.1 * k1 + 1), d = q - s;
        v = fl(std::fabs(d)) * fastPow(fl(std::fabs(d)), 0.3333f) / d + fastPow(fl(s + q), 0.3333f);
    } else {
        // k1 is twice the drag factor in k0, so this q is already the halved q of the formula.
        const double q = P / (A / 10 * k1);
        double d = q - s;
        // The sign of d is found below as |d| / d, which has no value at 0; raising s by 1 makes d
        // = -1.
        if (d == 0) {
            s += 1;
            d = q - s;
        }
        // The cube root is taken of |d| and given d's sign back, since a power of a negative base
        // is undefined here. In the example above d = 10 - 10.39 = -0.39, and 2.73 - 0.73 = 2
        // solves 8 + 12 = 20.
        v = fasterPow(fl(s + q), 0.33333f) + fasterPow(fl(std::fabs(d)), 0.3333f) * std::fabs(d) / d;
    }
    f.baseSpeed = fl(v);

    // Top speed.
    const double Lo = gb.LoRatio, Hi = gb.HiRatio;
    // Below four gears each counts an eighth, from four the share is whole: three give 0.375, four
    // give 1.
    const double gearsF = gb.Gears < 4 ? 0.125 * gb.Gears : 1, g2 = 0.02 * gb.Gears;
    double Z = fl(((gearsF + g2) * 0.45 + 2.3 + Hi) * v);
    // Kilograms per horsepower; an engine without power carries everything.
    const int X = en.hp > 0 ? m / en.hp : 1000;
    double h = 0;
    // h lowers the 3.6 that turns metres per second into km/h, so weak engines get a lower limit
    // S. With Lo = 0.6 and Hi = 0.8, X = 30 gives 1 - 0.3 = 0.7, X = 50 gives 1.5 - 0.33 = 1.17,
    // and 15 or less gives 0.
    if (X > 38) h = 1.5 - ((1 - Lo) + (1 - Hi)) / 1.8;
    else if (X > 15) h = (X - 15) / 15.0 - 0.5 * ((1 - Lo) + (1 - Hi));
    // A negative h would raise the limit above the plain conversion, as X = 18 would with these
    // ratios (0.2 - 0.3).
    if (h < 0) h = 0;
    const double areaDrag = A * 0.092903 * (Cd * 1.25);
    const double S = fl(fastPow(fl(en.hp * 745.7 / areaDrag), 0.33333334f) * (3.6 - h));
    const double Y9 = 9 * g2 + Hi, K = ((1 - Hi) * 0.2 + (1 - Lo)) * 10;
    if (Z > S) {
        // A geared speed above the limit S is replaced by S plus a small bonus. With S = 150, four
        // gears and Hi = 0.5, Y9 is 1.22 and the result 157.22. Below 15 hp the 6 shrinks to 0.4
        // per horsepower, which meets 6 again at 15.
        Z = X > 37 ? K + (S + 1) : en.hp < 15 ? Y9 + (0.4 * en.hp + S) : (S + 6) + Y9;
    } else if ((S + 6) + Y9 > Z) {
        // A speed within the limit keeps its value and gains the same kind of bonus: 140 becomes
        // 147.22.
        Z += X > 37 ? K + 1 : Y9 + 6;
    }
    f.topSpeed = fl(Z);
    const int g3 = w.frozen ? 80 : (w.year - 1899) / 2 + 20;
    // In 1950 g3 is 25 + 20 = 45, so a type with a performance wish of 0.5 is warned below 0.2 x
    // 45 + 45 = 54 km/h.
    if (fl(static_cast<int>((type.Rating_Performance - 0.3) * g3 + g3)) > Z) f.warnings.push_back(kWarnTooSlow);

    const int t0 =
        static_cast<int>(((fl(1 - Hi) * 0.5 + fl(1 - Lo)) * 4 + 1.25) * en.torque * 7.5 + ch.StaticOverallDependabilty);
    // The vehicle's own weight comes off what it can pull, and a heavy one still tows 10. With
    // torque 200, both ratios 0.5 and a dependability of 50: 6425 x 0.454 - 1200 kg = 1716.
    f.tow = std::max(10, static_cast<int>(t0 * 0.454 - m));
    const std::int32_t volume = static_cast<std::int32_t>(ch.ChassisWidthCM) * f.height * ch.ChassisLengthCM;
    // Small and light vehicles grip better. The weight term is 0 at 1300 kg and -0.1 at 1950 kg.
    f.grip = fl((42475269.9 - volume) * 0.5 / 42475269.9 + 0.4 + ch.StaticOverallPerformance / 100.0 * 0.5 +
                (1300.0 - m) / 1300 * 0.2);

    // 62 mph is about 99.8 km/h. Tow, grip and the warnings are set before this return, so slow
    // vehicles have them too.
    if (Z * 0.621371192 < 62) {
        f.tooSlow = true;
        return f;
    }
    const float G = fl(fastPow(fl(en.torque * 1.35581795), 0.5f) * fastPow(fl(P), 0.5f));
    // Both times divide by P and G, so a powerless engine gets a fixed 0.5 instead.
    if (P == 0 || G == 0) {
        f.noPower = true;
        f.acceleration = 0.5f;
    } else {
        const double lb2 = m * 2.2046, r = fastPow(fl(lb2), 0.5f);
        // More gears and a better gearbox rating shorten the times. A rating of 60, Lo = 0.5 and
        // four gears give 0.5 x 0.2 + 1.6 = 1.7.
        const double k = (1.1 - gb.StaticPerformanceRating / 100.0) * 0.2 + (Lo + 1.5 - gb.Gears / 10.0);
        const float c6 = fl(6 * Cd);
        f.t60 = fl(r * 719.44114176 / G * 0.4 * k + (lb2 * 719.44114176 / P * 0.35 + c6));
        f.t100 = fl(r * 771.60617284 / G * 0.4 * k + (lb2 * 771.60617284 / P * 0.35 + c6));
        // The floor is tested on t60, but the value stored is t100.
        f.acceleration = f.t60 < 0.5f ? 0.5f : f.t100;
    }
    // Parts that were not found have a braking of 0 and so add their full 30, 30 and 50 to the
    // distance.
    f.braking = static_cast<int>((Y0990 * 100 * (1.01 - in.Scroll_DesignSafety) + 130.16667 + (1 - Cd) * (m / 100.0) +
                                  fl((1 - p.frontBraking) * 30) + fl((1 - p.rearBraking) * 30) +
                                  (1 - p.chassisBraking) * 50 + (50 - ch.StaticOverallPerformance * 0.5)) *
                                 Y0995);
    return f;
}

// The order of the steps matters: luxury uses the finished cargo rating, and overall and specific
// use the finished ratings. Fractions are cut off, not rounded.
VehicleTestRatings rateVehicleTest(const VehicleDesignInputs& in, const VehicleTestParts& p,
                                   const VehicleTestFigures& f, const CarTypeRecord& type, const DesignSkills& sk,
                                   const DesignWorld& w) {
    const ChassisRecord& ch = p.chassis;
    const EngineRecord& en = p.engine;
    const GearboxRecord& gb = p.gearbox;
    const float IStyle = in.Scroll_InteriorStyle, IInno = in.Scroll_InteriorInno, ILux = in.Scroll_InteriorLux,
                IComf = in.Scroll_InteriorComf, ISafe = in.Scroll_InteriorSafe, ITech = in.Scroll_InteriorTech,
                MQual = in.Scroll_MatMatQual, MInter = in.Scroll_MatMatInterQual, MPaint = in.Scroll_MatPaintQual,
                MManu = in.Scroll_MatManuTech, DStyle = in.Scroll_DesignStyle, DLux = in.Scroll_DesignLux,
                DSafety = in.Scroll_DesignSafety, DCargo = in.Scroll_DesignCargo, DDep = in.Scroll_DesignDepend,
                TDemo = in.Scroll_TestDemo, TPerf = in.Scroll_TestPerform, TFuel = in.Scroll_TestFuel,
                TComf = in.Scroll_TestComf, TUtil = in.Scroll_TestUtil, TReli = in.Scroll_TestReli;
    VehicleTestRatings r;
    const int m = f.weight;
    const double lbs = m * 2.205;
    // Horsepower per 2000 pounds. The next lines map it to 0.01 to 1: 100 gives 0.276, and the top
    // is reached at about 341.
    const double pw = m != 0 ? en.hp / (lbs / 2000) : en.hp / 0.0005;
    float pwr = fl(fl(pw) * 0.003 - 0.024);
    pwr = std::min(1.0f, std::max(0.01f, pwr));
    float bdr = static_cast<float>(f.braking);
    if (bdr <= 0) bdr = 1;
    double acc = f.acceleration;
    if (f.tooSlow || acc == 0) {
        // The worst values stand in for the missing ones: the acceleration term becomes 0 and the
        // braking term 50 / 10000 x 5 = 0.025.
        acc = 60;
        bdr = 10000;
    } else if (acc > 60) {
        // More than 60 would make the acceleration term negative.
        acc = 60;
    }

    // 1600 litres give 42 points and 3200 give 85. The sliders can add 17, hence the clamp at 100.
    const int c1 = std::min(85, static_cast<int>(f.cargo / 3200.0 * 85));
    r.cargo = clampInt(static_cast<int>(fl(DCargo * 10 + c1 + TUtil * 5 + TDemo * 2)), 0, 100);
    const float luxSliders =
        DLux * 7 + DStyle * 7 + IComf * 4 + IInno * 4 + ILux * 8 + IStyle * 4 + ITech * 3 + MInter * 5 + TComf * 5 + TUtil * 3;
    r.luxury = clampInt(static_cast<int>(luxSliders + ch.Overall_Comfort / 100.0 * 15 + gb.ComfortRating / 100.0 * 8 +
                                         en.Rating_Smooth / 100.0 * 10 + r.cargo / 100.0 * 5 +
                                         fl(gb.GB_Smoothness * 5) + sk.DESIGN_LUX / 100.0 * 5),
                        0, 100);
    const float safeSliders = ISafe * 15 + DSafety * 15 + ITech * 2 + MManu * 2 + MInter * 2 + MQual * 2 + TReli * 2;
    r.safety = clampInt(static_cast<int>(safeSliders + fl(m) / 4000.0 * 25 + sk.DESIGN_LUX / 100.0 * 20 +
                                         ch.Overall_Strength / 100.0 * 15),
                        1, 100);
    // Towing gives 4 points for 5000 and stops at 50; torque gives 70 points at 600.
    const int p1 = std::min(50, static_cast<int>(fl(f.tow) / 25000 * 20));
    r.power = clampInt(static_cast<int>(fl(fl(en.torque / 600.0) * 70 + p1) + gb.PowerRating / 100.0 * 10), 0, 100);
    r.fuel = clampInt(static_cast<int>(fl(f.fuel * 2)), 1, 100);
    r.performance = clampInt(static_cast<int>(pwr * 45.0 + ch.Overall_Performance / 100.0 * 10 + fl(TPerf * 15) +
                                              fl(f.grip * 5) + f.topSpeed / 321.0 * 5 +
                                              gb.PerformanceRating / 100.0 * 5 + 50.0 / bdr * 5 + (60 - acc) / 60 * 10),
                             1, 100);
    r.drivability = clampInt(static_cast<int>(ch.Overall_Performance / 100.0 * 28 - fl(gb.GB_Comfort * 5) +
                                              f.grip / 1.4 * 42 + fl(TPerf * 10) + fl(TComf * 10) + 10),
                             1, 100);
    // The slider weights add up to 65, the parts' to 15 and the body skill's to 20, so full marks
    // everywhere make 100. Changing one weight calls for changing another.
    const float qualSliders =
        DDep * 10 + DLux * 5 + DStyle * 5 + MManu * 5 + MInter * 15 + MPaint * 10 + TReli * 10 + TUtil * 5;
    r.quality =
        clampInt(static_cast<int>(qualSliders + gb.ReliabiltyRating / 100.0 * 5 + ch.Overall_Dependabilty / 100.0 * 5 +
                                  en.engineReliability / 100.0 * 5 + sk.DESIGN_BODY / 100.0 * 20),
                 0, 100);
    const float depSliders = DDep * 20 + MQual * 5 + TReli * 15 + TUtil * 5;
    r.dependability = clampInt(static_cast<int>(depSliders + ch.Overall_Dependabilty / 100.0 * 15 +
                                                ch.Overall_Strength / 100.0 * 5 + gb.ReliabiltyRating / 100.0 * 10 +
                                                en.engineReliability / 100.0 * 20 + en.Rating_Smooth / 100.0 * 5),
                               0, 100);
    // An unskilled team adds 5 to both requirements, a skill of 100 adds none. The design slider
    // weights sum to 95, so that requirement reaches 100 without a cap.
    const double rs = (1 - sk.SKILL_RND / 100.0) * 5;
    const float designSliders = DDep * 15 + DCargo * 5 + DLux * 6 + DSafety * 10 + DStyle * 10 + IInno * 6 + ISafe * 10 +
                                IComf * 4 + TComf * 4 + TDemo * 4 + TFuel * 4 + TPerf * 4 + TReli * 4 + TUtil * 4 +
                                MManu + MInter + MQual + MInter + MPaint;
    r.designReq = static_cast<int>(designSliders + rs);
    const float manuSliders =
        IComf * 3 + ILux * 3 + ISafe * 3 + IStyle * 3 + ITech * 3 + MManu * 7 + MInter * 4 + MQual * 4 + MPaint * 4;
    const float halfSliders = DDep + DCargo + DLux + DSafety + DStyle + TComf + TDemo + TFuel + TPerf + TReli + TUtil;
    r.manuReq = std::min(
        100, static_cast<int>(manuSliders + (gb.Manu_Req + en.manureq + ch.Req_Manu) / 4.8 + rs + halfSliders * 0.5));
    // Twelve ratings are summed here and the body skill joins as the thirteenth, hence the
    // division by 13.
    const int n = gb.OverallRating + en.overallRating + ch.Overall + r.dependability + r.quality + r.drivability +
                  r.performance + r.fuel + r.power + r.safety + r.luxury + r.cargo;
    r.overall = std::min(100, static_cast<int>((fl(n) + sk.DESIGN_BODY) / 13.0));
    const float Dep = type.Rating_Dependability, CargoW = type.Rating_Cargo, Driv = type.Rating_Drivability,
                Fuel = type.Rating_Fuel, Lux = type.Rating_Luxury, Perf = type.Rating_Performance,
                Power = type.Rating_Power, Safe = type.Rating_Safety;
    // An average weighted by the type's wishes, in percent. For wishes of 1 for dependability and
    // 0.5 for cargo with ratings 80 and 50: 315 / 450 = 70.
    const int num = static_cast<int>(fl(r.dependability * Dep * 3 + r.cargo * CargoW * 3 + r.drivability * Driv * 3 +
                                        r.fuel * Fuel * 3 + r.luxury * Lux * 3 + r.performance * Perf * 3 +
                                        r.power * Power * 3 + r.safety * Safe * 3));
    int den = static_cast<int>(fl((Dep + CargoW + Driv + Fuel + Lux + Perf + Power + Safe) * 100 * 3));
    // A type without wishes gives 0 instead of dividing by zero.
    if (den < 1) den = 1;
    r.specific = static_cast<int>(fl(num) / fl(den) * 100);

    // Unit cost.
    const float Y102 = w.F(1.02f), Y104 = w.F(1.04f);
    // Sliders count squared, so doubling one makes its share four times as large. All at 1 give
    // about 6.23.
    const double Qs = (fl(IComf * IComf + ILux * ILux + ISafe * ISafe + ITech * ITech) + fl(IInno * IInno + IStyle * IStyle) / 2.5) /
                          3.5 +
                      fl(DDep * DDep + DCargo * DCargo + DSafety * DSafety + DStyle * DStyle) / 3.0 +
                      fl(TPerf * TPerf + TDemo * TDemo + TFuel * TFuel + TComf * TComf + TUtil * TUtil + TReli * TReli) / 7.0 +
                      fl(MManu * MManu + MQual * MQual + MInter * MInter + MPaint * MPaint) / 1.5;
    const std::int64_t Xc = static_cast<std::int64_t>(Qs * fl(Y102 * 200) * (fl(type.WealthIndex) / 3) *
                                                      (w.interestRate / 2.1) * w.carPriceRate * w.qualityFactor);
    const float avg = fl((IStyle + IInno + ILux + IComf + ISafe + ITech + MQual + MInter + MPaint + MManu + DStyle + DLux +
                          DSafety + DCargo + DDep + TDemo + TPerf + TFuel + TComf + TUtil + TReli) /
                         21.0);
    // The fourth power keeps average designs cheap: a mean slider of 0.5 costs a sixteenth of a
    // mean of 1.
    const std::int64_t C4 = static_cast<std::int64_t>(fl(double(avg) * avg * avg * avg * fl(Y104 * 450)));
    // The body skill discounts only the slider cost Xc, by a tenth at a skill of 100; the parts
    // and C4 are charged in full.
    r.unitCost =
        static_cast<std::int64_t>(fl(static_cast<double>(gb.Manu_Cost + en.unitcost + ch.Unit_Manu_Cost + C4 + Xc)) -
                                  sk.DESIGN_BODY / 100.0 * fl(static_cast<double>(Xc / 10)));
    return r;
}
