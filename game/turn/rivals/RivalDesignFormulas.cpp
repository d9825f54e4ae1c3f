/*
 * Computes the figures of a rival's chassis, engine, gearbox and vehicle from design sliders,
 * component records and a DesignContext, and picks where components come from by weighted ranges.
 * The functions keep no state and draw no random numbers; vehicleFigures reads the records of the
 * finished parts, so those must be designed first. Conversions to integers happen in the middle of
 * many formulas, so regrouping terms or changing a type shifts results. Difficulty 2 improves
 * ratings near the end of each function, after the costs are settled.
 */
#include "turn/rivals/RivalDesignFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rivals {

namespace {

template <class T>
T sq(T x) {
    return x * x;
}
// Both conversions cut towards zero instead of rounding, so 3.9 becomes 3 and -3.9 becomes -3.
std::int64_t t64(double x) { return static_cast<std::int64_t>(x); }
int ti(double x) { return static_cast<int>(x); }
double capAt(double x, double hi) { return std::min(x, hi); }
double clampTo(double x, double lo, double hi) { return std::max(lo, std::min(hi, x)); }
// Held at most 100; a negative value becomes 1, 0 stays 0.
int rating100(int x) { return x > 100 ? 100 : (x < 0 ? 1 : x); }
// The bonus for difficulty 2: 50 becomes 58, and from 89 upwards the result is 100.
int raised(double x) { return std::min(100, ti(x * 1.08 + 4)); }

}  // namespace

// Sizes and weight come first, then the four ratings, the requirements, the unit cost and the
// design cost. The design cost reuses cx from the unit cost, so that order matters.
ChassisFigures chassisFigures(const AIChassisDesignInput& in, const DesignContext& c) {
    ChassisFigures out;
    const auto& fr = in.frame;
    const auto& f = in.front;
    const auto& r = in.rear;
    const auto& dv = in.drive;
    const int Lg = c.Lg, Wd = c.Wd, Wg = c.Wg;
    const double sk = c.skill;
    // With Lg = 100 and a length slider of 0.5 this is 115 + 145 - 10, about 250 cm.
    out.lengthCM = ti(static_cast<double>(in.FD_Length) * 2.3 * Lg + 145 - Lg * 0.5 / 5);
    out.widthCM = ti(Wd * in.FD_Width + 100 + in.FD_Length * 20);
    // Wg is an integer, so Wg / 15, Wg / 8 and the like drop their remainders: 100 gives 6 and 12.
    // Better materials, techniques and a performance focus take weight off. The sum is truncated
    // once here and again after the division below.
    const float wr = std::trunc((in.FD_Length * 6 + 0.1f) * (Wg * 0.5f) + (in.FD_Weight * 1.25f + 0.1f) * Wg +
                                (in.FD_Width * 3.3f + 0.1f) * (Wg / 15) + (in.FD_Height * 2 + 0.1f) * (Wg / 20) +
                                (fr.Weight * 5 + 0.1f) * (Wg / 5) + (dv.Weight * 3 + 0.1f) * (Wg / 10) -
                                (Wg / 5) * in.TECH_Materials - (Wg / 8) * in.DE_Performance -
                                (Wg / 11) * in.TECH_Techniques + 40);
    // From 1981 the divisor is a constant; before that it depends on the context through c.F.
    out.weightKG = c.year >= 1981 ? ti(wr / 1.4692629416077605) : ti(wr / (2 * c.F(-0.005506158f)));
    const float q = Lg * 2.25f / 24;
    // The drivetrain's modifiers scale the whole engine bay, fixed allowance included, so a
    // drivetrain with a modifier below 1 leaves less room whatever the sliders say.
    out.maxEngineLength =
        ti(((in.FD_Length + 0.1f) * 2.5f * q + (in.FD_ENG_Length + 0.1f) * q + 8) * dv.EngineLengthMod);
    out.maxEngineWidth =
        ti(((in.FD_Width + 0.1f) * 12 * 2.5f + (in.FD_ENG_Width * 1.25f + 0.1f) * 13 + 8) * dv.EngineWidthMod);

    // A tenth of the skill is added to each of the four ratings below: a skill of 50 gives 5
    // points.
    const double b = sk / 100 * 10;
    double C = ((in.SUS_Braking + f.Suspension_Braking + r.Suspension_Braking) * 4.5 +
                (in.FD_Weight + in.DE_Control + dv.Drivetrain_RideSteering) +
                (in.SUS_Comfort + f.Suspension_Comfort + r.Suspension_Comfort) * 6 +
                (in.SUS_Stability + f.Suspension_Steering + r.Suspension_Steering) * 4.5 +
                (in.TECH_Materials + in.TECH_Compoenents + in.TECH_Tech + in.TECH_Techniques) * 0.5) /
                   2.6 * 10 +
               b;
    // Width, length, frame weight and stability count against performance, while materials count
    // double among the technology sliders.
    double Pf = 0.5 *
                    (2.0 * in.SUS_Braking + in.DE_Performance - 2.0 * in.FD_Weight + 4.0 * in.SUS_Performance +
                     f.Suspension_Steering + r.Suspension_Steering +
                     (2.0 * in.TECH_Materials + in.TECH_Compoenents + in.TECH_Tech + in.TECH_Techniques) * 0.5 +
                     f.Suspension_Performance + r.Suspension_Performance + fr.Frame_Performance +
                     2.0 * dv.Drivetrain_CarPerformance - (in.FD_Width + in.FD_Length) + (1 - in.SUS_Stability)) *
                    10 +
                b;
    double St = ((fr.Durability + dv.Durability + r.Durability + f.Durability) / 6.0 +
                 (dv.Weight + fr.Weight) * 0.25 + 2.0 * in.FD_Weight + in.FD_Height * 5.0 + fr.Frame_STR * 8.0 +
                 in.DE_Str +
                 (2.0 * in.TECH_Compoenents + 2.0 * in.TECH_Materials + 2.0 * in.TECH_Tech + 2.0 * in.TECH_Techniques) *
                     0.5) /
                    2.3 * 10 +
                b;
    double D = (in.DE_Depend * 0.5 + dv.Durability * 1.5 + fr.Durability * 1.5 + (f.Durability + r.Durability) * 0.5 +
                in.SUS_Durability * 2.5 + in.TECH_Materials + in.TECH_Compoenents + in.TECH_Techniques -
                in.TECH_Tech) *
                   10 +
               b;
    // Only the upper end is capped here. The overall rating averages the capped values and the
    // skill itself, so it must be computed after this line.
    C = capAt(C, 100), Pf = capAt(Pf, 100), St = capAt(St, 100), D = capAt(D, 100);
    int O = ti((Pf + C + St + D + sk) / 5);

    const double R = ((in.FD_ENG_Width + in.FD_ENG_Length + (1 - in.FD_Weight) + in.SUS_Braking + in.SUS_Comfort +
                       in.SUS_Durability + in.SUS_Performance + in.TECH_Tech) *
                          0.25 +
                      in.DE_Depend + in.DE_Control + in.DE_Performance + in.DE_Str + dv.Design + fr.Design + f.Design +
                      r.Design - in.TECH_Techniques) *
                     10;
    out.designReq = static_cast<float>(R);
    // The fixed rate 19.23293 equals Y * 0.15833 + 0.075 at Y = 121, so a frozen context behaves
    // as if Y stood there. With R = 40 and Y = 80 the other branch gives 511.
    out.maxEngineers = c.frozen ? ti(R * 19.23293 + 2) : ti(R * (c.Y * 0.15833 + 0.075) + 2);
    out.manuReq = static_cast<float>(
        capAt((fr.Weight * 0.5 + in.SUS_Durability + in.DE_Depend + in.TECH_Compoenents + in.TECH_Materials +
               in.TECH_Tech + in.TECH_Techniques * 1.5 + fr.Manu + dv.Manu + f.Manu + r.Manu) *
                      9.09 +
                  0.01,
              100));

    const float G = c.F(0.021434307f), H = c.F(0.028508902f), P = c.P;
    // Sliders enter squared, so the step from 0.5 to 1 raises a term from 0.25 to 1. The cost
    // factors of the chosen parts multiply the group rather than add to it, so one expensive part
    // makes all sliders of its group dearer.
    const float a1 = G * 25 *
                     (sq(in.FD_Height) + 1.2f * sq(in.FD_Length) + sq(in.FD_Width) + sq(in.FD_Weight) +
                      0.8f * sq(in.FD_ENG_Length) + 0.8f * sq(in.FD_ENG_Width)) *
                     dv.Cost * fr.Cost * G * P;
    const float a2 = H * 20 *
                     (0.75f * sq(in.SUS_Braking) + 1.25f * sq(in.SUS_Comfort) + 1.2f * sq(in.SUS_Performance) +
                      1.35f * sq(in.SUS_Durability) + sq(in.SUS_Stability)) *
                     f.Cost * r.Cost * G * P;
    const float a3 = G * 30 *
                     (1.25f * sq(in.TECH_Materials) + 1.15f * sq(in.TECH_Compoenents) + 1.25f * sq(in.TECH_Tech) +
                      0.75f * sq(in.TECH_Techniques)) *
                     P;
    // Each group carries a four per cent surcharge and a small base amount, which remains when all
    // its sliders are zero.
    const float p1 = 15 * H + a2 + 1 + 0.04f * a2 + 15 * G * f.Cost + 15 * G * r.Cost;
    const float p2 = 15 * H + a1 + 1 + 0.04f * a1 + 15 * G * dv.Cost + 15 * G * fr.Cost;
    const float p3 = 15 * G + a3 + 1 + 0.04f * a3;
    const std::int64_t base = t64((p1 + p2 + p3) * P * c.img);
    // Nineteen terms at 0.05 each reach 0.95 at most when sliders run from 0 to 1. The fourth
    // power below keeps this surcharge small for modest designs: halving x divides it by sixteen.
    const float x = 0.05f * (in.FD_Width + in.FD_Length + in.FD_Height + (1 - in.FD_Weight) + in.FD_ENG_Width +
                             in.FD_ENG_Length + in.DE_Depend + in.DE_Control + in.DE_Performance + in.DE_Str +
                             in.SUS_Stability + in.SUS_Comfort + in.SUS_Performance + in.SUS_Braking +
                             in.SUS_Durability + in.TECH_Materials + in.TECH_Compoenents + in.TECH_Techniques +
                             in.TECH_Tech);
    const std::int64_t cx = t64(sq(sq(x)) * c.F(0.06339824f) * 450);
    // Skill takes up to a tenth off base but nothing off cx: with base 1000 and skill 50 the
    // saving is 50.
    out.unitCost = t64((cx + base) - base * 0.1f * (static_cast<float>(sk) * 0.01f));

    const float N = c.F(0.039766192f);
    // The design cost is built from five parts, truncated one by one. Frame and drivetrain scale
    // the first, the suspensions the second, and all four the third; the technology part has no
    // component factor and starts at 15000.
    const std::int64_t d1 =
        t64((t64(N * 7000 *
                 (sq(in.FD_ENG_Width) + sq(in.FD_ENG_Length) + sq(in.FD_Height) + 1.2f * sq(in.FD_Length) +
                  0.8f * sq(in.FD_Width) + 1 - 0.8f * sq(in.FD_Weight))) +
             5000) *
            fr.Design * dv.Design);
    const std::int64_t d2 =
        t64((t64(N * 9000 *
                 (1.2f * sq(in.SUS_Comfort) + 0.8f * sq(in.SUS_Braking) + 1.25f * sq(in.SUS_Durability) +
                  1.15f * sq(in.SUS_Performance) + 1.05f * sq(in.SUS_Stability))) +
             2500) *
            f.Design * r.Design);
    const std::int64_t d3 =
        t64((t64(N * 14000 * 10 * (sq(in.DE_Depend) + sq(in.DE_Control) + sq(in.DE_Performance) + sq(in.DE_Str))) +
             12000) *
            fr.Design * dv.Design * f.Design * r.Design);
    const std::int64_t d4 = t64(N * 9500 *
                                (sq(in.TECH_Materials) + sq(in.TECH_Compoenents) + sq(in.TECH_Tech) +
                                 sq(in.TECH_Techniques))) +
                            15000;
    const std::int64_t d5 = t64(c.F(0.035557628f) * 100 * cx);
    const std::int64_t T = t64((d1 + d2 + d3 + d4 + d5) * c.F(0.045359015f));
    // T / 5 is an integer division and does not depend on k, so a fifth of T is charged even at k
    // = 0. With k = 1 and T = 1000 the cost is 4500 + 200 = 4700. Engine, gearbox and vehicle
    // close their design costs the same way.
    out.designCost = t64(static_cast<double>(c.k) * 4.5 * T + T / 5);

    // The overall rating was averaged from the ratings before the raise and then gets its own
    // raise, so the bonus is not counted twice.
    if (c.difficulty == 2) {
        St = std::min(100.0, St * 1.08 + 4), C = std::min(100.0, C * 1.08 + 4);
        Pf = std::min(100.0, Pf * 1.08 + 4), D = std::min(100.0, D * 1.08 + 4);
        O = std::min(100, ti(O * 1.08 + 4));
    }
    out.strength = St, out.comfort = C, out.performance = Pf, out.dependability = D, out.overall = O;
    return out;
}

// Sizes the engine, shrinks it until it fits the bay, then derives torque, speed, weight, economy,
// ratings and costs from the shrunken size. A design that does not fit, is too weak or too dear
// returns early with the reason in why; made is set only at the very end, so callers must test it
// before using the figures.
EngineFigures engineFigures(const AIEngineDesignInput& in, const CarTypeRecord& type, int bayLength, int bayWidth,
                            bool predesigned, const DesignContext& c) {
    EngineFigures out;
    const auto& L = in.layout;
    const auto& C = in.cyl;
    const auto& F = in.fuel;
    const auto& I = in.indu;
    const auto& V = in.valve;
    const int nc = C.Cyl_NumberOf;
    const float ek = c.skill;
    const float sd = in.slider_displace, swt = in.slider_weight, srpm = in.slider_rpm, stq = in.slider_torq,
                seco = in.slider_eco, dp = in.slider_designperformance, df = in.slider_designfueleco,
                dd = in.slider_designdependability, sm = in.slider_materials, sc = in.slider_compoenents,
                stn = in.slider_techniques, sth = in.slider_tech;
    float sl = in.slider_length, sw = in.slider_width;

    const float as = L.Engine_Length + L.Engine_Width;
    const int na = L.CylinderLengthArrangment;
    // More than one cylinder arrangement divides the layout size by their number; every other
    // value, negative ones included, halves it. Bore and stroke are therefore equal up to na = 2,
    // and beyond that the bore is the smaller.
    const float q = na > 1 ? as / na : as / 2;
    // Maps the displacement slider to a size factor: 0 gives 54, 0.5 about 119 and 1 about 233. It
    // never falls below 54 for a slider of 0 or more, so shrinking the slider has a floor.
    auto at = [](float x) { return ((x + x) / 2.2f * 109 + 80) * x + 54; };
    float x = sd;
    float bore = q * at(x);
    float stroke = as * 0.5f * at(x);
    // The cylinder volume formula with 0.7854 for a quarter of pi and millimetres turned into
    // centimetres, giving cubic centimetres: four cylinders of 100 by 100 make 3141.
    int v = ti((bore / 10) * (bore / 10) * 0.7854f * (stroke / 10) * nc);
    const double d = na >= 1 ? 1.0 / na : 0.5;
    const float B = 2 * V.Valve_Size;
    // Captures by reference and reads the current bore, v and sl, so these must be updated before
    // each call. A single row counts all cylinders in full, several arrangements share them
    // through d, and negative ones depend on the bore and the length slider alone.
    auto lengthOf = [&]() {
        if (na == 1) {
            int h = ti((v / 324.3f + 3) * L.Engine_Length + bore / 130 * nc + (bore / 130 * 5 + nc + B));
            return ti(ti(h * 0.16f * sl + h) * 1.25);
        }
        if (na <= -1) return ti(ti(bore * 2 * 0.039f + 3 + sl * 5) * (-na));
        int h = ti((d * 2 * v / 324.3 + 4) * L.Engine_Length + nc * d * bore / 130 + (d * 2 * nc + bore / 130 * 5 + B));
        return ti(h * 0.16f * sl + h);
    };
    // Applies the width slider to a raw width given by the caller, adding at most 16 per cent at a
    // slider of 1; layouts below -1 then divide the result.
    auto widthOf = [&](int w0) {
        int D = ti(w0 * 0.16f * sw + w0);
        if (na < -1) D = ti(D * (1.0 / (-na)));
        return D;
    };
    int cLen = lengthOf();
    int D = widthOf(ti((v / 359.3f + 6) * L.Engine_Width + (bore / 115 * 6 + V.Valve_Size * 5)));
    // Decides how fast an oversized engine loses displacement: after 15 steps the slider is at
    // about 46 per cent with 0.95 and under 1 per cent with 0.65.
    const float shrink = L.DisplacementUseage != 0 ? 0.95f : 0.65f;
    // Cuts displacement and the length slider together and recomputes bore, stroke and volume
    // before measuring again. Because bore and stroke have a floor, some layouts never fit; the
    // limit of 15 shrinks ends the loop for those.
    for (int steps = 0; cLen > bayLength;) {
        if (++steps > 15) {
            out.why = "length";
            return out;
        }
        x *= shrink;
        bore = q * at(x);
        stroke = as * 0.5f * at(x);
        sl *= 0.95f;
        v = ti((bore / 10) * (bore / 10) * 0.7854f * (stroke / 10) * nc + B);
        cLen = lengthOf();
    }
    // Continues from the displacement the length loop left, with its own count of 15, so an engine
    // too long and too wide is shrunk twice.
    for (int steps = 0; D > bayWidth;) {
        if (++steps > 15) {
            out.why = "width";
            return out;
        }
        x *= shrink;
        bore = q * at(x);
        stroke = as * 0.5f * at(x);
        sw *= 0.95f;
        v = ti((bore / 10) * (bore / 10) * 0.7854f * (stroke / 10) * nc);
        D = widthOf(ti(bore / 115 * 6 + nc + V.Valve_Size * 5 + (v / 359.3f + 6) * L.Engine_Width));
    }

    const float E = c.F(0.014325619f), F57 = c.F(0.0057423115f), F71 = c.F(0.007175207f);
    // Layout, fuel, induction and technology add power, while economy sliders take some away.
    // Skill adds a twentieth of itself, on top of a base of 10.
    const double p = (C.Cyl_Power * 13.0 + L.Engine_LayoutPower * 5.0 + F.Fuel_Power * 24.0 + I.Indu_Power * 100.0 +
                      F57 * 5.0 * dp + (stn + sm + sc + sth) * 8.0) *
                         c.F(0.0034518242f) +
                     (stq - 0.4) * 1.5 * 25 * E + as * 4.0 * F71 - (seco + df) * 14.0 * F57 + (ek / 20.0 + 10);
    const double kk = nc * stroke * 0.93 * bore * 0.9 / 37000;
    int t0 = ti(ti(p) * kk + 5);
    // Earlier years get a larger negative exponent, and a frozen context uses 29, the distance
    // from 2021 to 2050. From 2050 on no correction applies.
    if (c.year < 2050) t0 = ti(t0 * fastPow2(-0.0058008432f * static_cast<float>(c.frozen ? 29 : 2050 - c.year)));
    int torque = ti(t0 * V.Valve_Power);
    if (c.difficulty == 2) torque = ti(torque * 1.1);

    const float r0 = 100 * fastPow(1, 3) + 215.90909f;
    int a;
    // Both branches add the same kinds of slider effects; they differ in the base speed, which is
    // fixed when frozen and grows with the year otherwise.
    if (c.frozen) {
        a = ti((srpm * 7 * (c.F(0.015034199f) * 465) + (E * 265 * dp + 4827) - E * 10 * I.Indu_Power +
                F71 * 55 * (1 - swt) - F71 * 30 * (seco + df) + sc * 25 * E + sm * 25 * E + sth * 25 * E) *
               F.Fuel_RPM);
    } else {
        // Beyond Y = 80 five years count as one, so 120 enters as 88 and engine speed rises more
        // slowly.
        long long y = c.Y > 80 ? (c.Y - 80) / 5 + 80 : c.Y;
        // Each term is an integer division of its own, so factoring the polynomial would change
        // the result. At y = 0 it gives 620, at y = 80 it gives 4198.
        long long poly = y * y * y * y / 237600 + y * 1315 / 66 + y * y * 427 / 792 - y * y * y * 19 / 5940 + 620;
        double sum = static_cast<double>(poly) + E * 265.0 * dp + srpm * 5.5 * (c.F(0.015034199f) * 465.0) -
                     E * 10.0 * I.Indu_Power + F71 * 55.0 * (1 - swt) - F71 * 30.0 * (seco + df) + sc * 25.0 * E +
                     sm * 25.0 * E + sth * 25.0 * E;
        a = ti(sum * F.Fuel_RPM);
    }
    const int h = ti(a * V.Valve_RPM);
    // A longer stroke loses a larger share of the speed, and the next line keeps at least 25 so
    // that a failing formula cannot give zero or negative speed.
    int rpm = ti(h - stroke / (r0 * 0.7f) * (h * 0.67f));
    rpm = std::max(rpm, 25);
    // The usual horsepower relation for pound-feet, in integers: 300 at 4000 rpm gives 228.
    const int hp = rpm * torque / 5252;

    // The required power rises with the car type's performance weight, its wealth and the year. A
    // performance weight of 0.5, wealth 3 and 1950 need more than 13.5, so 13 hp fails and 14
    // passes. Frozen contexts and predesigned engines skip this test.
    if (hp <= type.Rating_Performance * 3 + 1 + (type.WealthIndex / 3) + ((c.year - 1900) / 5) && !c.frozen &&
        !predesigned) {
        out.why = "weak";
        return out;
    }

    const float wc = L.Weight + V.Valve_Weight + F.Fuel_Weight + I.Indu_Weight + C.Cyl_Weight;
    // Most of the weight scales with the fitted length times width, so it has to follow the
    // shrinking loops. The result is in pounds: vehicleFigures multiplies the engine weight by
    // 0.4536 to get kilograms.
    int weight = ti(((wc * 15 / 5 + 15) * (swt + 0.1f) + (((sw + sl) * 0.5f + 0.05f) * 42 + 40) - sm * 15 +
                     I.Indu_Weight * 5 + (sw + sl) * 8) *
                        ((cLen * 1.78f * D) / 800) +
                    (cLen * 1.95f * D) / 80 + (wc / 5 * 55 + 30 + stroke / 80 * 100) + (C.Cyl_Weight * 5 + 5) * nc);
    // With more than two arrangements the weight is scaled by na / 2.9, which for four is about
    // 1.38.
    if (na > 2) weight = ti(na / 2.9 * weight);

    const float F33 = c.F(0.003301382f);
    const float e0 = ((seco + 0.1f) * (F33 * 55) + 95 + F33 * 40 * df + F33 * 12 * F.Fuel_Fuel + F33 * 7 * sth -
                      (srpm + stq + dp) * (c.F(0.0073173046f) * 15) - sd * 20 + V.Valve_Fuel * 10 + C.CylFuel * 6 +
                      L.Engine_LayoutFuel * 6) *
                         I.Indu_Fuel +
                     ek / 50;
    // Displacement divides the economy figure, so a large engine pays for it directly: at 3500 cc
    // the divisor is 11.5. The result is never below 1.
    float mpg = std::max(1.0f, e0 / (v / 350.0f + 1.5f) + 5);
    // Above 30 the gains are flattened: 40 comes out at about 35, while at 30 the formula gives
    // nearly 30 again, so there is no jump. Fuels with a Fuel_Fuel between 1.5 and 5 get part of
    // it back, but only if the unflattened value was high enough.
    if (F.Fuel_Fuel < 5 && mpg > 30) {
        const float before = mpg;
        mpg = mpg - fastPow(mpg, 0.85f) + 18;
        if (F.Fuel_Fuel > 1.5f && before > F.Fuel_Fuel * 2 + 30) mpg += F.Fuel_Fuel * 2;
    }
    if (c.difficulty == 2) mpg *= 1.05f;

    const double dr = clampTo((dd * 5 + df * 5 + dp * 5 + srpm * 3 + seco * 2 + stq * 2 + sth * 2 + (1 - swt) +
                               (1 - sl + (1 - sw) + sd) - stn * 2 + C.Design + F.Design + V.Design + I.Design * 5 +
                               L.Design * 3) /
                                  3.7 * 10,
                              1, 100);
    // The fixed rate again matches the yearly one at Y = 121.
    out.maxEngineers = c.frozen ? ti(dr * 22.86293 + 3) : ti(dr * (c.Y * 0.18833 + 0.075) + 3);
    const double mr = clampTo(((1 - sl) * 2 + sd + (1 - sw) * 2 + seco + srpm * 2 + stq * 2 +
                               (stn * 3 + sm + sc + sth) + C.Manu * 3 + L.Manu * 3 + I.Manu * 2 + F.Manu +
                               V.Manu * 2) /
                                  2.7 * 10,
                              1, 100);

    // Torque per cylinder earns at most 50 points, and total torque the other 50, reached at 2000.
    // Without cylinders the first half is 0 instead of a division by zero.
    const double g = nc != 0 ? torque / (c.F(0.010044098f) * 100.0 * nc / 2.2) * 50 : 0;
    const double Pw = clampTo(torque / 2000.0 * 50 + std::min(g, 50.0), 1, 100);
    const double Fe = clampTo(mpg / 120.0 * 100, 1, 100);
    // High engine speed, a long stroke and a focus on performance cost reliability. Unlike the
    // other ratings clamped here, this one may fall to 0.
    double Rl = clampTo(((1 - dp) * 3.0 + dd * 6.0 + (1 - rpm / 10000.0) * 5 + (2 - stq) + (3 - srpm) + sc * 3.0 +
                         sm * 2.0 + (1 - sth) + stn + C.CylReliability + F.Fuel_Reliability + (1 - I.Indu_Reliability) +
                         L.Engine_Reliability + V.Valve_Reliability * 2.0 + (1 - stroke / 150.0) * 8) /
                                4.5 * 10 +
                            ek / 10.0,
                        0, 100);
    // Smoothness peaks at eight cylinders and drops with the square of the distance: four
    // cylinders lose 1.6 before scaling, which is 6.4 points.
    double Sm = clampTo((5 - sq(nc - 8) * 0.1 + C.Cyl_Smooth * 2.0 + F.Fuel_Smooth * 2.0 + L.Engine_LayoutSmooth * 2.0 +
                         sc * 3.0 + sth * 2.0 + stn * 3.0 + V.Valve_Smooth * 2.0 + ek / 25.0) *
                            0.4 * 10,
                        1, 100);
    double Ov = clampTo((Rl + Fe + Pw + Sm + ek) / 5, 1, 100);

    const float s = fastPow(sd, 1.5f);
    // Shapes the price of displacement: nothing at s = 0 and 3.5 at a full slider.
    const float poly4 = 2.168f * s - 4.44f * s * s + 2.646f * s * s * s + 3.126f * fastPow(s, 4);
    // The numerator can reach 15 with sliders from 0 to 1, so bo can exceed 1 and its fourth power
    // can push z above its nominal amount.
    const float bo = (2 * sd + (1 - sl) + (1 - sw) + (1 - swt) + srpm + stq + seco + dp + df + dd + stn + sm + sc + sth) /
                     13;
    const std::int64_t z = t64(sq(sq(bo)) * (c.F(0.05648899f) * 475));
    const float F114 = c.F(0.011472702f), F50 = c.F(0.0050292015f), F43 = c.F(0.0043082237f);
    const float pc = ((srpm * srpm + 0.25f + stq * stq) * 0.5f - (0.5f - seco * seco)) * (F57 * 220) +
                     ((1 - sl) + (1 - sw)) * 0.5f * (E * 70) + (stq * stq + srpm * srpm) * (E * 60) +
                     (sm * sm + stn * stn + sc * sc + 0.1f) * (F114 * 220) + F114 * 170 * sth * sth +
                     F50 * 50 * dd * dd + F50 * 180 * dp * dp + poly4 * (c.F(0.008606434f) * 260) +
                     (nc * 1.67f * (F71 * 70) + (s + 0.75f - swt * swt) + df * df * 10 - 50) * F43 +
                     fastPow(C.Cyl_Cost * 160, F43) + fastPow(L.Cost * 120, F57) + fastPow(V.Valve_Cost * 140, F57) +
                     fastPow(I.Indu_Cost * 435, F57);
    const std::uint32_t u0 = static_cast<std::uint32_t>(
        t64(((pc + fastPow(F.Fuel_Cost * 120, F57)) * (nc * 0.12f + 0.125f) * (c.ir * 0.5f) + 50) * c.P * c.img));
    // As with the chassis, skill saves up to a tenth of the main cost and nothing of the surcharge
    // z.
    const std::int64_t unitcost = t64((z + u0) - ek / 100 * (u0 / 10));

    const int W = type.WealthIndex;
    // Wealth 7 must be tested before the broader W >= 6, or it would get the lower limit. Below 6
    // the limit grows in proportion to the wealth index.
    const std::int64_t ceiling = W == 7  ? 10000000
                                 : W >= 6 ? t64(c.F(0.049547434f) * 2500)
                                          : t64(c.F(0.032037497f) * 400 * W);
    // Unlike the power test, this one also applies to frozen contexts and predesigned engines.
    if (static_cast<std::uint32_t>(unitcost) > ceiling) {
        out.why = "dear";
        return out;
    }

    // The added 0.15 and 0.1 keep base and exponent above zero when all these sliders are zero.
    const float bz = fastPow(sm * sm + 0.15f + stn * stn + sc * sc, dp * dp + 0.1f + dd * dd + df * df);
    const float P47 = c.F(0.046753764f), F495 = c.F(0.049547434f);
    const float aa = ((fastPow(sd, 1.5f) + 0.05f) * 18000 * c.F(0.035557628f) + (1 - swt * swt) * 4000 * P47 +
                      bz * 5000 * P47 + sq(1.01f - swt) * 2500 * P47 - P47 * 2500 * ((1 - sl) + (1 - sw)) +
                      (dp * dp + 0.2f + df * df) * 12000 * c.F(0.0702827f) +
                      (dd * dd + 3.5f) * 1500 * c.F(0.055103183f)) *
                         c.F(0.042565107f) +
                     (seco * seco + srpm * srpm + stq * stq) * 4000 * c.F(0.053716302f) +
                     sth * sth * 3000 * F495;
    const float baseCost = (aa + F495 * 500 * z + fastPow(C.Cyl_DesignCost * 95, E) +
                            fastPow(L.Engine_DesignCost * 115, E) + fastPow(I.Indu_DesignCost * 195, E) +
                            fastPow(V.Valve_Cost * 90, E) + c.ir * fastPow(F.Fuel_DesignCost * 90, E)) *
                           F43;
    const std::int64_t b64 = t64(baseCost);
    std::int64_t t;
    // From 1911 the design cost depends on the number of cylinders, and the share per cylinder
    // shrinks with time: 0.625 of b64 in 1920, 0.2 in 1940 and 0.15 from 1951.
    if (c.year >= 1911 && c.year <= 1929)
        t = t64((1 - (c.year - 1910) * 0.0375) * nc * b64);
    else if (c.year >= 1931 && c.year <= 1949)
        t = t64((0.25 - (c.year - 1930) * 0.005) * nc * b64);
    else if (c.year >= 1951)
        t = t64(nc * 0.15 * b64);
    else
        t = b64;
    // Only 15 per cent of the cost follows the cylinder record's own design cost factor, so a
    // factor of 2 raises the total by 15 per cent.
    const std::int64_t dc = t64(t * 0.15 * C.Cyl_DesignCost + t * 0.85);
    out.designCost = t64(static_cast<double>(c.k) * 4.5 * dc + dc / 5);

    // Torque and economy already had their bonus where they were computed; only these three
    // ratings remain to be raised.
    if (c.difficulty == 2) {
        Rl = std::min(100.0, Rl * 1.08 + 4), Sm = std::min(100.0, Sm * 1.08 + 4), Ov = std::min(100.0, Ov * 1.08 + 4);
    }
    out.made = true;
    out.sl = sl, out.sw = sw, out.bore = bore, out.stroke = stroke, out.v = v, out.length = cLen, out.width = D;
    out.torque = torque, out.rpm = rpm, out.hp = hp, out.weight = weight, out.mpg = mpg;
    out.designReq = static_cast<float>(dr), out.manuReq = static_cast<float>(mr);
    out.power = static_cast<float>(Pw), out.economy = static_cast<float>(Fe), out.reliability = static_cast<float>(Rl);
    out.smooth = static_cast<float>(Sm), out.overall = static_cast<float>(Ov);
    out.unitCost = unitcost;
    return out;
}

// The torque limit is worked out first because the power rating, and through it the overall
// rating, depends on it. There is no failing path: every input yields a gearbox.
GearboxFigures gearboxFigures(const AIGearboxDesignInput& in, const DesignContext& c) {
    GearboxFigures out;
    const float tm = in.Tech_Material, tp = in.Tech_Parts, tq = in.Tech_Techniques, tt = in.Tech_Tech,
                dpf = in.de_performance, dfu = in.de_fuel, ddp = in.de_depend, dcf = in.de_comfort, lo = in.LoRatio,
                hi = in.HiRatio, tr = in.TorqueInputRatio;
    const int ng = in.Gears, rv = in.Reverse, od = in.Overdrive, ls = in.Limited, tx = in.Transaxle;
    const int G = ng + rv;
    const float gk = c.skill;
    const float K = c.F(0.032037497f);
    const float aw = K * 75 * tr + ng * 10 + K * 35 * (1 - lo) + (1 - hi) * (K * 15) + K * 5 * ddp + K * 5 * tp +
                     K * 5 * tp;
    // A fifth of the skill is added to the limit. vehicleFigures compares the gearbox's limit with
    // the engine's torque and marks the car down when the engine is stronger.
    int mt = ti(ti(aw) + gk / 5);
    if (c.difficulty == 2) mt = ti(mt * 1.05);
    out.maxTorque = mt;
    out.power = std::min(100, ti(mt / (K * 150 + 80 + K * 90) * 100));
    out.manuReq = std::min(100, ti(G / 6.0 * 10 + in.GB_Complexity * 20.0 + tr * 15.0 + od * 5 + tx * 5 + ls * 5 +
                                   tq * 7.0 + ddp * 13.0 + (dcf + dfu + dpf) * 0.33 * 5 +
                                   (in.GB_Fuel + in.GB_Comfort + in.GB_Performance + in.GB_Smoothness) * 0.25 * 5 +
                                   (tp + tm + tt) * 0.33 * 10));
    const int Dr = ti(G * 1.67 * 9 + in.GB_Complexity * 7.0 + od * 3 + ls * 3 + tt * 3.0 + in.GB_Performance * 3.0 +
                      in.GB_Fuel * 3.0 + in.GB_Comfort * 3.0 + in.GB_Smoothness * 3.0 + tm * 3.0 + tp * 2.0 +
                      tr * 3.0 + dcf * 11.0 + ddp * 14.0 + dfu * 15.0 + dpf * 15.0);
    out.designReq = Dr;
    // 18.022932 is the yearly rate at Y = 121, as for chassis and engine. Dr has no upper cap, so
    // the number of engineers has none either.
    out.maxEngineers = c.frozen ? ti(Dr * 18.022932 + 2) : ti((c.Y * 0.14833 + 0.075) * Dr + 2);
    const double s = gk / 10.0;
    // The points are truncated before a tenth of the skill is added and again afterwards, so
    // fractions of the two parts never add up to an extra point.
    int Pf = std::min(100, ti(ti(in.GB_Performance * 13.0 + dpf * 10.0 + ng * 2 + tt * 7.0 + tm * 6.0 + tp * 7.0 +
                                 tq * 6.0 + (1 - lo) * 15.0 + hi * 10.0 + ls * 4 + tx * 2) +
                              s));
    // Simplicity is rewarded: with switches of 0 or 1, each of limited slip, overdrive and
    // transaxle earns 5 points when absent, every gear costs one, and lower complexity adds more.
    int Rl = std::min(100, ti(ti(std::abs(ls - 1) * 5 +
                                 (std::fabs(1 - in.GB_Complexity) * 20.0 + tr * 15.0 - G + tm * 10.0 + tp * 10.0 +
                                  ddp * 10.0 + (1 - in.GB_Complexity) * 5.0 + (1 - dcf) * 5.0) +
                                 std::abs(od - 1) * 5 + std::abs(tx - 1) * 5 + (1 - tt) * 10.0) +
                              s));
    int Cf = std::min(100, ti(ti((rv + ls) * 10 + dcf * 40.0 + in.GB_Comfort * 20.0 + in.GB_Smoothness * 20.0) + s));
    int Fu = std::min(100, ti(ti(in.GB_Fuel * 15.0 + dfu * 15.0 + lo * 13.0 + hi * 10.0 + (1 - dpf) * 5.0 + od * 6 +
                                 ng * 2 + tp * 5.0 + tm * 6.0 + tt * 6.0) +
                              s));
    int Ov = std::min(100, ti((Rl + Cf + Pf + Fu + out.power + gk) / 6.0));
    // Gears, options and torque capacity add weight, while better materials, a performance focus
    // and a transaxle reduce it.
    out.weight = ti(G * 20 + 20 + in.GB_Complexity * 25.0 + od * 15 + ls * 15 + tr * 50.0 - dpf * 50.0 +
                    in.GB_Weight * 150.0 + (1.01 - tm) * 30 - tx * 20);

    // The mean of nine terms, with the torque ratio squared; the fourth power below makes it
    // matter mainly when nearly all sliders are high.
    const float x = ((tp + tm) + tq + tt + tr * tr + dfu + dpf + ddp + dcf) / 9;
    const std::int64_t cx = t64(sq(sq(x)) * (c.F(0.05648899f) * 500));
    const float cc = c.F(0.028508902f), e = c.F(0.014325619f), d = c.F(0.011472702f), a = c.F(0.021434307f);
    const float m = (cc * 40 * G + e * 20 + d * 60 * in.GB_Complexity + d * 15 * od + d * 65 * tx + d * 55 * ls +
                     cc * 20 * dpf * dpf + cc * 25 * dfu * dfu + dcf * dcf * (cc * 20) + cc * 45 * ddp * ddp +
                     cc * 80 * in.GB_Costs + a * 30 * tr * tr + cc * 40 * (tt * tt + 0.5f) +
                     (tp * tp + tm * tm + tq * tq) * (a * 55) * e) *
                    (c.ir * 0.476f) * c.P;
    const std::uint32_t u0 = static_cast<std::uint32_t>(t64(m * c.img));
    out.unitCost = t64(cx + u0 - gk / 100 * (u0 / 10));
    const float H = c.F(0.02426815f), I = c.F(0.02001524f);
    const float h = (H * 250 * G + H * 6000 + H * 5000 * in.GB_Complexity + c.F(0.03836453f) * 100 * cx +
                     I * 2000 * tr * tr + I * 2000 * tx + H * 2000 * od + c.F(0.02709651f) * 2500 * ls +
                     I * 2500 * (tt * tt + 0.5f) + I * 2500 * dpf * dpf + I * 3500 * dfu * dfu + I * 4000 * dcf * dcf +
                     I * 8000 * ddp * ddp + I * 2200 * tq * tq + I * 2200 * tm * tm) *
                    I;
    // The whole design cost is multiplied by the forward gears, so a fourth gear adds about a
    // third to the cost of a three-speed box.
    const std::int64_t j = t64(h * ng);
    out.designCost = t64(static_cast<double>(c.k) * 4.5 * j + j / 5);
    // The fuel rating gets no raise, and the power rating already gained from the higher torque
    // limit.
    if (c.difficulty == 2) Pf = raised(Pf), Ov = raised(Ov), Rl = raised(Rl), Cf = raised(Cf);
    out.performance = Pf, out.reliability = Rl, out.comfort = Cf, out.fuel = Fu, out.overall = Ov;
    return out;
}

// Works through requirements, costs, weight, cargo, consumption, top speed and acceleration before
// the ratings, which are built from those physical figures. The overall and car type ratings come
// last because they average the finished ratings.
VehicleFigures vehicleFigures(const AIVehicleDesignSliders& s, const CarTypeRecord& type, const ChassisRecord& ch,
                              const ChassisStatic& cs, const ChassisParts& parts, const EngineRecord& en,
                              const GearboxRecord& gb, const VehicleBody& body, const VehicleSkills& sk,
                              const float imageRatings[4], const DesignContext& c) {
    VehicleFigures out;
    // Lack of research skill adds up to 5 points to both requirements: rnd 100 adds nothing, rnd
    // 40 adds 3.
    const float a = (1 - sk.rnd * 0.01f) * 5;
    out.designReq = ti(s.dD * 15 + s.dC * 5 + s.dL * 6 + s.dSf * 10 + s.dS * 10 + s.iI * 6 + s.iSf * 10 + s.iC * 4 +
                       s.tC * 4 + s.tDm * 4 + s.tF * 4 + s.tP * 4 + s.tR * 4 + s.tU * 4 + s.mT + s.mI + s.mQ + s.mI +
                       s.mP + a);
    out.manuReq =
        std::min(100, ti(s.iL * 3 + s.iC * 3 + s.iSf * 3 + s.iS * 3 + s.iT * 3 + s.mT * 7 + s.mI * 4 + s.mQ * 4 +
                         s.mP * 4 + (en.manureq + ch.Req_Manu + gb.Manu_Req) / 4.8f + a +
                         (s.dD + s.dC + s.dL + s.dSf + s.dS + s.tC + s.tDm + s.tF + s.tP + s.tR + s.tU) * 0.5f));
    const float H = c.F(0.028508902f);
    // Covers the bodywork alone. Wealth scales it by a third per step, so an index of 3 is roughly
    // neutral, while the buyers' income is added outside that product.
    const std::uint64_t c1 = static_cast<std::uint64_t>(
        ((sq(s.iL) + sq(s.iC) + sq(s.iSf) + sq(s.iT) + (sq(s.iI) + sq(s.iS)) / 2.5f) / 3.5f +
         (sq(s.dC) + sq(s.dD) + sq(s.dSf) + sq(s.dS) + sq(s.dL)) * 0.25f +
         (sq(s.tDm) + sq(s.tP) + sq(s.tF) + sq(s.tC) + sq(s.tU) + sq(s.tR)) / 7 +
         (sq(s.mQ) + sq(s.mT) + sq(s.mI) + sq(s.mP)) / 1.5f) *
            (H * 200) * (type.WealthIndex * 0.33f) * (c.ir * 0.476f) * c.P * c.img +
        s.DemoIncome / 5.0f * (H * 130));
    // Twenty-one sliders at 0.0476 make this practically their mean.
    const float x = (s.iS + s.iI + s.iL + s.iC + s.iSf + s.iT + s.mQ + s.mI + s.mP + s.mT + s.dS + s.dL + s.dSf + s.dC +
                     s.dD + s.tP + s.tDm + s.tF + s.tC + s.tU + s.tR) *
                    0.0476f;
    const std::int64_t cx = t64(sq(sq(x)) * (c.F(0.05648899f) * 450));
    // The parts' unit costs pass through in full; body skill takes up to a tenth off c1 only.
    out.unitCost = static_cast<std::uint64_t>((cx + gb.Manu_Cost + en.unitcost + ch.Unit_Manu_Cost + c1) -
                                              sk.body / 100 * (c1 / 10));
    const float G = c.F(0.042565107f);
    const std::int64_t d =
        t64((sq(s.dC) + sq(s.dD) + sq(s.dL) + sq(s.dSf) + sq(s.dS) + sq(s.iI) + sq(s.iSf) + sq(s.iS) + 2 * sq(s.tC) +
             2 * sq(s.tDm) + 2 * sq(s.tF) + 2 * sq(s.tP) + 2 * sq(s.tR) + 2 * sq(s.tU)) *
                (c.F(0.0702827f) * 20000) +
            en.unitcost * 400 * G + ch.Unit_Manu_Cost * 400 * G + gb.Manu_Cost * 400 * G + G * 400 * cx);
    out.designCost = t64(static_cast<double>(c.k) * 4.5 * d + d / 5);

    const float tw = type.Weight;
    // A frozen context again uses 29, the distance from 2021 to 2050.
    const float F2050 = fastPow2(-0.014529586f * static_cast<float>(c.frozen ? 29 : 2050 - c.year));
    const float width = body.width, length = body.length, height = body.height, Cd = body.cd;
    // Adds up kilograms: engine and gearbox are converted from pounds, the chassis is already in
    // kilograms. Safety, luxury and interior sliders make the body heavier, technology sliders
    // make it lighter.
    const int wt = ti(en.weight * 0.4536f + ch.ChassisWeightKG + gb.Weight * 0.4536f +
                      std::fabs(fastPow(1.0135f, c.Y / 1.4f) * ((tw + 0.15f) * 50) *
                                ((1.3f - F2050 * 0.3f) * s.dSf + (s.mQ * 0.35f + 1) +
                                 (c.F(0.0050292015f) * 0.2f + 0.5f) * s.dL + s.iC * 0.6f + s.iL * 0.7f + s.iSf * 1.25f +
                                 s.mI * 0.35f - (s.mT * 0.4f + s.tF * 0.4f + s.tP * 0.4f))) +
                      (width * 1.525f + length * 1.525f + height * 1.525f) * (tw + 0.1f));
    out.weight = wt;
    // The engine's footprint is taken off the body volume, so a larger engine leaves less room for
    // cargo.
    const float vol = width * length * height - static_cast<float>(en.width) * en.length;
    std::int64_t cargo = t64(((s.dC * 0.25f + type.Cargo) * (vol / 5) + vol / 1.25f) / 800);
    if (c.difficulty == 2) cargo = t64(cargo * 1.05);
    out.cargo = cargo;
    const float A = height * 0.4f * (width * 0.4f) / 26;
    const float Am = A * 0.092903f;
    out.area = A;

    const float lo = gb.LoRatio, hiR = gb.HiRatio;
    const int gears = gb.Gears;
    const float torque = static_cast<float>(en.torque), hp = static_cast<float>(en.hp);
    const float pp = Am * 0.7f * Cd * 21253.933f * 0.00134102209f + wt * 2.205f * 4.076055f * 0.00134102209f;
    float t1 = 0;
    // Without weight or power demand the second consumption term stays 0, which avoids dividing by
    // zero.
    if (wt > 0) {
        const double qq = A * 0.092903 * 0.7 * Cd * 2571.353 * 0.0013410220853984356 + wt * 2.015955 * 0.0013410220853984356;
        if (qq > 0) t1 = static_cast<float>(torque * 1.05 / wt * ((lo + 0.01) * 0.5) * (hp * 1.05 / qq));
    }
    float mpg = (torque / ((1 - lo + 3) * pp) + t1) * en.fuelmilage + 1 +
                (gb.FuelRating * 0.01f * 1.9f + s.tF * 0.7f + (1 - s.tP) * 0.2f + gears * 3 * 0.167f);
    // Keeps the car within 0.4 to 1.5 times the engine's own figure: an engine at 20 gives a car
    // between 8 and 30.
    mpg = std::max(0.4f * en.fuelmilage, std::min(1.5f * en.fuelmilage, mpg));
    if (c.difficulty == 2) mpg *= 1.05f;
    out.mpg = mpg;

    // Engine power in watts. The lines down to r2 solve the cubic in which air drag times speed
    // cubed plus rolling resistance times speed equals that power, using the closed formula with
    // two cube roots.
    const float e = hp * 745.6999f;
    float ae = Cd * 0.6461f * (A * 0.1f);
    // Replaces a zero drag coefficient by 1 so that the divisions below stay defined.
    const float aeP = ae == 0 ? ae + 1 : ae;
    const float a3 = fastPow(wt * 0.14715f / aeP, 3) / 27;
    const float a2 = fastPow(e / aeP, 2);
    float g = fastPow(a3 + a2 * 0.25f, 0.5f);
    const float hh = Cd * 1.2922f * (A * 0.1f);
    float hd = hh + 1;
    if (hh != 0 && e != 0) {
        hd = hh;
        if (hp * 745.699872f / (A / 10 * (Cd * 1.2922f)) - g == 0) g += 1;
    }
    const float diff = e / hd - g;
    const float r1 = fastPow(std::fabs(diff), 0.3333f);
    const float r2 = fastPow(e / hd + g, 0.3333f);
    // The cube root was taken of the absolute value; this puts the sign back, so a negative diff
    // gives a negative root. A diff of 0 gives 0 instead of 0 / 0.
    const float signTerm = diff != 0 ? std::fabs(diff) * r1 / diff : 0;
    // The final drive and number of gears scale the solved speed into km/h; having more than three
    // gears brings a clear step up.
    float v = (((gears > 3 ? 1 : gears * 0.125f) + gears * 0.02f) * 0.45f + 2.3f + (1 - hiR)) * (signTerm + r2);
    const int pw = en.hp != 0 ? wt / en.hp : 0;
    const float bb = 1 - lo + (1 - hiR);
    // Penalises heavy cars: nothing up to 15 kg per hp, then a rising deduction that suitable gear
    // ratios reduce but cannot turn into a gain.
    const float k1 = pw <= 15 ? 0 : std::max(0.0f, pw > 38 ? 1.5f - bb / 1.8f : (pw - 15) / 15.0f - bb * 0.5f);
    // The speed that drag alone would allow, where 3.6 turns metres per second into km/h. It
    // serves as the reference against which v is corrected below.
    const float vm = fastPow(hp * 745.7f / (Cd * 1.25f * Am), 0.33333334f) * (3.6f - k1);
    const float kk = hiR + gears * 0.02f;
    // A speed above the limit is replaced by the limit plus a gearing allowance; one within reach
    // of it gets an allowance of its own. Cars of 38 kg per hp or more use the ratio-based
    // allowance in both cases.
    if (v > vm)
        v = pw < 38 ? (hp > 14 ? kk * 18 + vm + 6 : kk * 9 + hp * 0.4f + vm) : ((1 - hiR) * 0.2f + 1 - lo) * 10 + vm + 1;
    else if (vm + 6 + kk * 9 > v)
        v = pw < 38 ? kk * 9 + 6 + v : ((1 - hiR) * 0.2f + 1 - lo) * 10 + 1 + v;
    out.topSpeed = v;

    float t60 = -1, t100 = -1;
    int braking = -1;
    // Below 62 mph, about 99.8 km/h, the car never reaches the measured speeds, so both times and
    // the braking figure stay at -1. The ratings further down rely on that marker.
    if (!(v * 0.6213712f < 62)) {
        const float lb = wt * 2.2046f;
        const float tq = fastPow(torque * 1.3558179f, 0.5f) * fastPow(e, 0.5f);
        const float m = (1.1f - gb.StaticPerformanceRating * 0.01f) * 0.2f + (lo + 1.5f - gears / 10.0f);
        if (e == 0 || tq == 0) {
            t60 = t100 = 0.5f;
        } else {
            t60 = lb * 719.44114176f / e * 0.35f + Cd * 6 + fastPow(lb, 0.5f) * 719.44114176f / tq * 0.4f * m;
            t100 = lb * 771.60617284f / e * 0.35f + Cd * 6 + fastPow(lb, 0.5f) * 771.60617284f / tq * 0.4f * m;
            // A time under half a second lifts both results to 0.5, whatever t100 was.
            if (t60 < 0.5f) t60 = t100 = 0.5f;
        }
        braking = ti((c.F(-0.014529586f) * 100 * (1.01f - s.dSf) + 130.16667f + (1 - Cd) * (wt / 100.0f) +
                      (1 - parts.frontBraking) * 30 + (1 - parts.rearBraking) * 30 + (1 - parts.chassisBraking) * 50 +
                      (50 - cs.staticPerformance * 0.5f)) *
                     c.F(-0.007252097f));
    }
    out.t60 = t60, out.t100 = t100, out.braking = braking;
    // An engine without torque ends here: the physical figures are filled in, but made is not set
    // and there are no ratings.
    if (en.torque == 0) return out;

    const int tw2 = ti(((1 - lo) * 1.25f + (1 - hiR) * 0.5f) * torque * 14 / 2.583f + cs.staticDependability / 100 * 100);
    const float lg = cs.staticPerformance * 0.01f * 0.5f + ((42475268 - width * length * height) * 0.5f / 42475268 + 0.4f) +
                     (1300 - wt) / 1300.0f * 0.2f;
    const float ph = wt != 0 ? hp / (wt * 2.205f / 2000) : hp / 0.0005f;
    // Turns power per short ton into a share from 0.01 to 1: 100 hp in 1000 kg is about 91 per ton
    // and gives 0.25, and about 341 per ton reaches the maximum.
    const float pf = std::max(0.01f, std::min(1.0f, ph * 0.003f - 0.024f));
    float bk = braking > 0 ? static_cast<float>(braking) : 1;
    float t100c = std::min(t100, 60.0f);
    // Without an acceleration time the large bk makes the braking share of the ratings vanish, and
    // 60 seconds brings the acceleration share to 0.
    if (t100 <= 0) bk = 10000, t100c = 60;
    out.towing = tw2, out.lateralG = lg;

    int perf = rating100(ti(cs.performance * 0.01f * 10 + pf * 45 + s.tP * 15 + lg * 5 + v / 321 * 5 +
                            gb.PerformanceRating * 0.01f * 5 + 50 / bk * 5 + (60 - t100c) / 60 * 10 + 3));
    int driv =
        rating100(ti(cs.performance / 100 * 27 + parts.frontSteering * 6 + parts.rearSteering * 6 - gb.GB_Comfort * 5 +
                     lg / 1.4f * 41 + parts.ridePerformance * 15 + s.tP * 12 - s.tC * 2 + 3));
    int safe = rating100(ti(s.iSf * 10 + s.dSf * 10 + parts.frameSafety * 15 + s.iT * 2 + s.mT * 2 + s.mI * 2 +
                            s.mQ * 2 + s.tR * 2 + wt / 4000.0f * 20 + sk.safety / 100 * 15 + 50 / bk * 5 +
                            cs.strength * 0.01f * 15 + 3));
    const int fuel = std::max(1, std::min(100, ti(mpg * 2)));
    int power = std::max(0, std::min(100, ti(torque / 600 * 70 + std::min(ti(tw2 / 25000.0f * 20), 50) +
                                             gb.PowerRating * 0.01f * 10 + 3)));
    const int cargoR = std::max(0, std::min(100, ti(s.dC * 10 + std::min(ti(cargo / 3200.0f * 85), 85) + s.tU * 5 +
                                                   s.tDm * 2)));
    // Luxury reads the finished cargo rating, so cargoR has to be computed first.
    int lux = std::max(0, std::min(100, ti(s.dS * 7 + s.dL * 7 + s.iC * 4 + s.iI * 4 + s.iL * 8 + s.iS * 4 + s.iT * 3 +
                                           s.mI * 5 + s.tC * 5 + s.tU * 3 + cs.comfort / 100 * 15 +
                                           gb.ComfortRating / 100.0f * 8 + en.Rating_Smooth / 100.0f * 10 +
                                           cargoR / 100.0f * 5 + gb.GB_Smoothness * 5 + sk.lux / 100 * 7 + 3)));
    int quality =
        std::max(0, std::min(100, ti(s.dL * 5 + s.dD * 10 + s.dS * 5 + s.mT * 5 + s.mI * 15 + s.mP * 10 + s.tR * 10 +
                                     s.tU * 5 + gb.ReliabiltyRating * 0.01f * 5 + cs.dependability * 0.01f * 5 +
                                     en.engineReliability * 0.01f * 5 + sk.body * 0.01f * 20 + 3)));
    int dep = std::max(0, std::min(100, ti(s.mQ * 5 + s.dD * 20 + s.tR * 15 + s.tU * 5 + cs.dependability * 0.01f * 15 +
                                           cs.strength * 0.01f * 5 + gb.ReliabiltyRating * 0.01f * 10 +
                                           en.engineReliability * 0.01f * 20 + en.Rating_Smooth * 0.01f * 5 + 3)));
    // An engine stronger than the gearbox allows wears it out. With a limit of 200 against 250, r
    // is 0.8: quality falls from 80 to about 72 and dependability from 80 to 60. This must come
    // before the overall and car type ratings, which include both.
    if (gb.MaxTorqueInput < en.torque) {
        const float r = static_cast<float>(gb.MaxTorqueInput) / en.torque;
        quality = ti(quality * 0.25f * r + quality * 0.7f);
        dep = ti(ti(dep * r) * 0.95f);
    }
    // The mean of thirteen values: three component ratings, the nine ratings above and the body
    // skill.
    int overall = std::min(100, ti((gb.OverallRating + en.overallRating + ch.Overall + power + fuel + safe + driv +
                                    perf + dep + quality + lux + cargoR + sk.body) /
                                   13));
    const float sumW = type.Rating_Performance + type.Rating_Drivability + type.Rating_Luxury + type.Rating_Safety +
                       type.Rating_Fuel + type.Rating_Power + type.Rating_Cargo + type.Rating_Dependability;
    // The factors 3 and 100 cancel out, leaving a weighted mean: equal weights on two ratings of
    // 80 and 40 give 60. The minimum of 1 avoids a division by zero for a type without weights.
    const int w = std::max(1, ti(sumW * 100 * 3));
    const int fit = ti(ti(3 * (dep * type.Rating_Dependability + cargoR * type.Rating_Cargo +
                                driv * type.Rating_Drivability + fuel * type.Rating_Fuel + lux * type.Rating_Luxury +
                                perf * type.Rating_Performance + power * type.Rating_Power +
                                safe * type.Rating_Safety)) /
                          static_cast<float>(w) * 100);
    out.maxEngineers = ti((c.Y * 0.18833 + 0.095) * out.designReq + 3);
    // The four image ratings are weighted 2, 1, 0.5 and 1, hence the divisor 4.5. A car type
    // rating of 75 leaves the image as it is; less lowers it and more raises it.
    float im = (imageRatings[0] * 2 + imageRatings[1] + imageRatings[3] + imageRatings[2] * 0.5f) / 4.5f * (fit / 75.0f);
    im = std::max(0.0f, std::min(100.0f, im));
    // The car type rating was computed from the ratings before this raise and is not lifted
    // itself; fuel and cargo ratings also stay as they are.
    if (c.difficulty == 2) {
        perf = raised(perf), driv = raised(driv), lux = raised(lux), safe = raised(safe), power = raised(power);
        quality = raised(quality), dep = raised(dep), overall = raised(overall);
        im = std::min(100.0f, im * 1.1f + 5);
    }
    out.performance = perf, out.drivability = driv, out.safety = safe, out.fuel = fuel, out.power = power;
    out.cargoRating = cargoR, out.luxury = lux, out.quality = quality, out.dependability = dep;
    out.overall = overall, out.carTypeRating = fit, out.image = im;
    out.made = true;
    return out;
}

// Bold designers lean towards their own work, while import-minded companies with few designs lean
// towards buying. With aggression and imports at 0.5 and 5 designs the weights are 350, 400, 85
// and 135. Both buying weights keep at least 10, so buying never drops out entirely.
SourceWeights sourceWeights(float designAggression, float importDesigns, int designs, bool subsidiary,
                            bool sharingAllowed) {
    SourceWeights w;
    w.own = ti(designAggression * 300 + 200);
    w.existing = ti(designAggression * 200 + 300);
    w.buyA = std::max(10, ti((20 - designs) * 10 * importDesigns + 10));
    w.buyB = std::max(10, ti((300 - 10 * designs) * importDesigns + 10));
    w.parent = subsidiary && sharingAllowed ? 300 : 0;
    return w;
}

// Lays the weights end to end and finds the stretch x falls in. With 350, 400 and 85, x = 349 is
// Own, 350 Existing, 750 BuyRebadge and 835 BuyForSale. The tests must keep this order because
// each relies on the earlier ones having failed.
ComponentSource sourceFor(int x, const SourceWeights& w) {
    if (x < w.own) return ComponentSource::Own;
    if (x < w.own + w.existing) return ComponentSource::Existing;
    if (x < w.own + w.existing + w.buyA) return ComponentSource::BuyRebadge;
    if (x < w.own + w.existing + w.buyA + w.buyB) return ComponentSource::BuyForSale;
    if (x < w.total()) return ComponentSource::BuyGroup;
    return ComponentSource::Nothing;
}

// The fewer designs a company has, the larger both weights: 10 designs give 50 and 150. They
// bottom out at 10 from 18 and 38 designs on.
LicenceWeights licenceWeights(int designs, bool sharingAllowed) {
    LicenceWeights w;
    w.w1 = std::max(10, 5 * (20 - designs));
    w.w2 = std::max(10, 5 * (40 - designs));
    w.base = sharingAllowed ? 300 : -1;
    return w;
}

// With a base of 300 and weights of 50 and 150, a subsidiary gets Group up to 299, Rebadge up to
// 349, ForSale up to 499 and None from 500. A company that is not a subsidiary skips the first
// test, so low draws give it Rebadge instead.
LicenceChoice licenceFor(int r, const LicenceWeights& w, bool subsidiary) {
    if (subsidiary && r < w.base) return LicenceChoice::Group;
    if (r < w.base + w.w1) return LicenceChoice::Rebadge;
    if (r < w.base + w.w1 + w.w2) return LicenceChoice::ForSale;
    return LicenceChoice::None;
}

}  // namespace rivals
