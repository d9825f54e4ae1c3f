// The engine, chassis and gearbox figures. Products of slider positions and figures are
// formed in single precision and sums in double precision; whole figures are truncated
// toward zero; every power is the fast approximate one, as the stored designs were rated, but
// for the engine's squares and its fourth power of the mean, which are plain products.
#include "data/design/ComponentEstimates.h"

#include <algorithm>
#include <cmath>

namespace {

// Drops the fraction, so 7.99 gives 7 and -0.9 gives 0. The value must fit an int, as the cast has
// no defined result outside that range; the larger cost sums go through t64 instead.
int ti(double x) { return static_cast<int>(x); }
std::int64_t t64(double x) { return static_cast<std::int64_t>(x); }
float sq(float x) { return x * x; }
// A fast power of a base that may be zero or below (a missing component's cost, or a
// negative figure in a modded table): 0, not the approximation's value, which for a
// negative base is some huge figure rather than a price.
float fpow(float x, float p) { return x > 0 ? fastPow(x, p) : 0.0f; }
// The chassis and gearbox squares are fast powers too; the engine's are plain products.
float fsq(float x) { return fpow(x, 2); }

// Splits the months into whole years and a remainder of at most 11, so one carry is enough as long
// as w.month lies in 1 to 12. Month 11 plus 15 months gives month 14 of the next year, which
// becomes month 2 of the year after. The callers floor months at 1 before they come here.
void finishDate(const DesignWorld& w, int months, int& month, int& year) {
    year = w.year + months / 12;
    month = w.month + months % 12;
    if (month > 12) {
        month -= 12;
        ++year;
    }
}

}  // namespace

// A quadratic in the slider, 54 at position 0 and about 233 at position 1, scaled by the layout's
// size. The world factor divides here, so a larger factor means a smaller bore.
float boreMillimetres(const EngineSliders& e, const DesignWorld& w) {
    const double x = e.bore;
    const double f = ((2 * x / 2.2) * 109 + 80) * x + 54;
    // An arrangement above 1 divides the summed length and width by itself; 1, 0 and the negative
    // arrangements fall back to 2, which gives the plain mean of the two. This also keeps the
    // divisor away from zero.
    const float n = e.CylinderLengthArrangment > 1 ? static_cast<float>(e.CylinderLengthArrangment) : 2.0f;
    const float h = (e.Engine_Length + e.Engine_Width) / n;
    return static_cast<float>(f * h) / w.F(1.0033f);
}

// The same curve as the bore's, but the length and width are averaged whatever the arrangement, so
// an arrangement of 4 narrows the bore and leaves the stroke alone.
float strokeMillimetres(const EngineSliders& e, const DesignWorld& w) {
    const double x = e.stroke;
    const double f = ((2 * x / 2.2) * 109 + 80) * x + 54;
    return static_cast<float>(f * (e.Engine_Length + e.Engine_Width) * 0.5) / w.F(1.0035f);
}

// Gives the months to add to a design, many at a slow pace and fewer, or below zero, at a fast
// one. In 1900 the years' share is 4: pace 0.5 gives 0.459 * 4, truncated to 1, while pace 1 gives
// 0 less 2 for the pace above 0.5, so -2. Callers must therefore floor their total.
int paceAdjustment(float designPace, const DesignWorld& w) {
    const double q = designPace + 0.05;
    // The fallback 9.55 is what the formula yields at pace 0 (0.5 / 0.05 - 0.45), so a pace of
    // -0.05 or lower is treated like a pace of 0 instead of dividing by zero or changing sign.
    const double r = q > 0 ? 0.5 / q - 0.45 : 9.55;
    // The years' share, a whole number over a constant, holds no slider or figure: it is formed
    // in double, as the pace's difference it multiplies is.
    const double years = (w.year - 1840) / 15.0;
    // A frozen world uses 12 for the years' share, which is the value for 2020 (180 / 15). The
    // literal 114 is 9.55 * 12 already truncated.
    int adj = w.frozen ? (q > 0 ? ti(r * 12) : 114) : ti(r * years);
    if (designPace >= 0.5f) adj -= ti((designPace - 0.5) / 0.2);
    return adj;
}

// Works in dependency order: bore and stroke give the displacement, which feeds torque, size and
// economy; torque and speed give the horsepower; the size feeds the weight; the ratings come last
// because they read torque, speed and economy. The stage swaps a few constants for close
// neighbours and adds skill terms for a build, so an estimate and a build of the same sliders can
// differ a little.
EngineEstimate estimateEngine(const EngineSliders& e, const DesignSkills& sk, const DesignWorld& w,
                              DesignStage stage) {
    const bool build = stage == DesignStage::Build;
    const float De = sk.DESIGN_ENGINE;
    const int cyl = e.Cyl_NumberOf;
    const int y = w.year;
    EngineEstimate r;
    r.bore = boreMillimetres(e, w);
    r.stroke = strokeMillimetres(e, w);
    const float bore = r.bore, stroke = r.stroke;

    // Unit cost.
    const float sd = e.slider_displace, sl = e.slider_length, sw = e.slider_width, swt = e.slider_weight;
    const float rpm = e.slider_rpm, tq = e.slider_torq, eco = e.slider_eco;
    const float dp = e.slider_designperformance, dfe = e.slider_designfueleco, dd = e.slider_designdependability;
    const float mat = e.slider_materials, comp = e.slider_compoenents, techn = e.slider_techniques,
                tech = e.slider_tech;
    const float P = fpow(sd, 1.5f);
    // Raises the already raised P again, so this is roughly the displacement slider to the sixth
    // power. It stays near zero over the lower half of the slider and takes over near the top.
    const float P4 = fpow(P, 4.0f);
    const double sliderSum = 2.0 * sd + (1.0 - sl) + (1.0 - sw) + (1.0 - swt) + (double(tq) + rpm + eco) +
                             (double(dfe) + dp + dd) + (double(comp) + mat + techn + tech);
    // The weights in the sum add up to 15, not 13, so A is no true mean: with each term at 1 it
    // reaches about 1.15. The estimate's 0.077 is close to 1/13 but slightly above it.
    const float A = static_cast<float>(build ? sliderSum / 13 : sliderSum * 0.077);
    // The fourth power makes this share small for modest designs: halving A leaves a sixteenth of
    // it. Z is used again in the design cost, so a change here moves both costs.
    const std::int64_t Z = t64(A * A * A * A * w.F(1.04f) * 475);
    const float Ccyl = fpow(e.Cyl_Cost * 160, w.F(1.003f)), Clay = fpow(e.Cost * 120, w.F(1.004f)),
                Cval = fpow(e.Valve_Cost * 140, w.F(1.004f)), Cind = fpow(e.Indu_Cost * 435, w.F(1.004f)),
                Cfuel = fpow(e.Fuel_Cost * 120, w.F(1.004f));
    // Both forms give about one unit of the factor for six cylinders, 6 / 6 for a build and 6 *
    // 0.167 = 1.002 for an estimate.
    const double cylTerm = build ? cyl / 6.0f * (w.F(1.005f) * 70) : cyl * 0.167f * (w.F(1.005f) * 70);
    // Length, width and weight enter inverted, so a compact or light engine costs more. The
    // polynomial in P is 0 at P = 0, about 0.5 at P = 0.5 and 3.5 at P = 1, which makes the last
    // part of the displacement slider the expensive one.
    const double S = ((double(sq(rpm)) + 0.25 + sq(tq)) * 0.5 - (0.5 - sq(eco))) * (w.F(1.004f) * 220) +
                     ((1.0 - sl) + (1.0 - sw)) * 0.5 * (w.F(1.01f) * 70) +
                     (double(sq(tq)) + sq(rpm)) * (w.F(1.01f) * 60) +
                     (double(sq(techn)) + sq(mat) + sq(comp) + 0.1) * (w.F(1.008f) * 220) +
                     sq(tech) * (w.F(1.008f) * 170) + sq(dd) * (w.F(1.0035f) * 50) +
                     sq(dp) * (w.F(1.0035f) * 180) +
                     (double(2.168f * P) - 4.44f * P * P + 2.646f * P * P * P + 3.126f * P4) * (w.F(1.006f) * 260) +
                     (P + 0.75 - sq(swt) + cylTerm + sq(dfe) * 10 - 50) * w.F(1.003f) +
                     Ccyl + Clay + Cval + Cind + Cfuel;
    // The interest rate acts only on the cylinder-scaled sum; the flat 50 is added after it, but
    // is still scaled by the price rate and the quality factor.
    const auto B = static_cast<std::uint32_t>(
        t64(((S * (cyl * 0.12f + 0.125)) * (w.interestRate * 0.5f) + 50) * w.carPriceRate * w.qualityFactor));
    // Skill takes off up to a tenth of B at skill 100 and leaves Z undiscounted. With Z = 30, B =
    // 1000 and skill 50 the cost is 30 - 0.5 * 100 + 1000 = 980.
    r.unitCost = static_cast<std::uint32_t>(t64(double(Z) - (De * 0.01f) * (B * 0.1f) + B));

    // Design cost.
    const float Pd = fpow(sd, 1.5f);
    // Both the base and the exponent depend on sliders. The added 0.15 and 0.1 keep both above
    // zero, so fpow's zero case is not reached here. While the base is below 1, raising the design
    // sliders lowers E; above 1 it raises E.
    const float E = fpow(static_cast<float>(double(sq(mat)) + 0.15 + sq(techn) + sq(comp)),
                         static_cast<float>(double(sq(dp)) + 0.1 + sq(dd) + sq(dfe)));
    const float f101 = w.F(1.01f);
    const double D = double(fpow(e.Cyl_DesignCost * 95, f101)) + fpow(e.Engine_DesignCost * 115, f101) +
                     fpow(e.Indu_DesignCost * 195, f101) + fpow(e.Valve_Cost * 90, f101);
    // Kept out of D because it alone among these component shares is multiplied by the interest
    // rate in K.
    const float Dfuel = fpow(e.Fuel_DesignCost * 90, f101);
    const float f1033 = w.F(1.033f);
    const double S1 = ((1.0 - sq(swt)) * 4000 * f1033 + (Pd + 0.05) * 18000 * w.F(1.025f) + E * 5000 * f1033 +
                       sq(1.01f - swt) * 2500 * f1033 - ((1.0 - sw) + (1.0 - sl)) * (f1033 * 2500) +
                       (double(sq(dp)) + 0.2 + sq(dfe)) * 12000 * w.F(1.05f) +
                       (double(sq(dd)) + 3.5) * 1500 * w.F(1.039f)) *
                      w.F(1.03f);
    // The cost before the cylinder count is applied. Up to 1910 the chain below leaves K as it is;
    // from 1911 it multiplies by the count and a factor falling from 0.9625 to 0.25 in 1930 and
    // 0.15 in 1950, where it stays. Four cylinders in 1920 give 0.625 * 4 = 2.5 times K, and zero
    // cylinders give 0 after 1910.
    std::int64_t K = t64((S1 + (double(sq(eco)) + sq(rpm) + sq(tq)) * 4000 * w.F(1.038f) +
                          sq(tech) * 3000 * w.F(1.035f) + w.F(1.035f) * 500 * Z + D +
                          Dfuel * w.interestRate) *
                         w.F(1.003f));
    // The cylinder factor's year share is a single-precision product; the factor, a difference,
    // is in double, and so is its product with K.
    if (y >= 1911 && y <= 1930)
        K = t64((1 - double((y - 1910) * 0.0375f)) * cyl * K);
    else if (y >= 1931 && y <= 1950)
        K = t64((0.25 - double((y - 1930) * 0.005f)) * cyl * K);
    else if (y >= 1951)
        K = t64(cyl * 0.15f * K);
    // Only 15 percent of the cost follows the cylinder layout's design figure; the other 85
    // percent is independent of it.
    const std::int64_t K2 = t64(double(K * 0.15f * e.Cyl_DesignCost) + K * 0.85f);
    // A fifth of K2 is due at any pace, by whole division, and the rest grows with the square of
    // the pace: pace 0.5 costs about 1.325 times K2 and pace 1 about 4.7 times. The chassis and
    // gearbox use the same rule with a fast power.
    r.designCost = t64(double(sq(e.DesignPace) * 4.5f * K2) + K2 / 5);

    // Months of design work.
    int M = ti(((1.0 - swt) + sd * 0.55f + (double(tq) + rpm + eco) * 0.45 + (double(dfe) + dd + dp) * 0.45) *
                   w.F(1.004f) +
               e.Cyl_Finish + e.Engine_Finish + e.Indu_Finish * 0.75f + e.Fuel_Finish * 0.55f + e.Valve_Finish + 1 -
               w.overallVAL * 0.01f * 2 + w.F(1.003f) * 1.15f * A) +
            (y - 1850) / 50;
    // The pace adjustment may be negative, and the floor of 1 keeps the finish date at least a
    // month ahead. finishDate must run after it, as it takes the final count.
    r.months = std::max(1, M + paceAdjustment(e.DesignPace, w));
    finishDate(w, r.months, r.finishMonth, r.finishYear);

    // Displacement, torque, speed and power.
    r.displacement = ti(sq(bore * 0.1f) * 0.7854f * (stroke * 0.1f) * cyl);
    // The whole-number output figure that torque multiplies by the engine's dimensions. A torque
    // slider below 0.4 lowers it, as do the two fuel sliders; skill enters only for a build, where
    // 100 adds 5.
    const int B1 = ti((double(e.Cyl_Power * 13) + e.Engine_LayoutPower * 5 + e.Fuel_Power * 24 + e.Indu_Power * 100 +
                       w.F(1.004f) * 5 * dp + (double(comp) + mat + tech + techn) * 8) *
                          w.F(1.0024f) +
                      (tq - 0.4) * 1.5 * 25 * w.F(1.01f) + (double(e.Engine_Width) + e.Engine_Length) * 4 * w.F(1.005f) -
                      (double(dfe) + eco) * 14 * w.F(1.004f) + (build ? De / 20.0f : 0.0f) + 10);
    // B1 times cylinders, stroke and bore, with 5 added so that an engine without cylinders still
    // has a small torque. The result is truncated here, again after the year's factor and again
    // after the valve figure; merging these steps would change some results.
    int T0 = ti(double(B1 * (cyl * stroke) * 0.93f * bore * 0.9f * 0.000027f) + 5);
    if (y < 2050) T0 = ti(T0 * w.lateYear());
    r.torque = ti(T0 * e.Valve_Power);

    // The year terms' powers are whole numbers; each times its constant is a single-precision product.
    std::int64_t J = w.yearIndex();
    // Past 80 the index advances by one for each five, in whole steps: 84 still gives 80, 85 gives
    // 81 and 100 gives 84. This keeps the quartic below from running away in late years.
    if (J > 80) J = (J - 80) / 5 + 80;
    // The four year terms add nothing at J = 0 and about 3572 at J = 80, on top of the flat 620.
    // The powers of J are formed as 64-bit integers before they meet a constant. A stronger
    // induction figure, a heavier engine and the two fuel sliders each lower the speed.
    const double R0 = double((J * J * J * J) * 0.00000420875f) - (19 * J * J * J) * 0.00016835f +
                      (427 * J * J) * 0.00126f + (1315 * J) * 0.01515f + 620 + f101 * 265 * dp +
                      (w.F(1.0105f) * 465) * (rpm * 5.5f) - f101 * 10 * e.Indu_Power +
                      (1.0 - swt) * (w.F(1.005f) * 55) - w.F(1.005f) * 30 * (double(dfe) + eco) + f101 * 25 * comp +
                      f101 * 25 * mat + f101 * 25 * tech;
    // The fuel figure and then the valve figure are applied with a truncation after each, so their
    // order and separation affect the last digit.
    const int R1 = ti(R0 * e.Fuel_RPM);
    const int R2 = ti(R1 * e.Valve_RPM);
    // Close to 316 in both stages. The power of 1 is left as a call because fastPow is approximate
    // and need not return exactly 1.
    const float c = build ? static_cast<float>(fastPow(1.0f, 3.0f) * 100 + 215.9090909090909)
                          : fastPow(1.0f, 3.0f) * 100 + 215.9f;
    // A long stroke takes speed away in proportion: with c near 316, a stroke of 110 removes about
    // a third, so R2 = 3000 becomes roughly 2005. The floor of 25 covers strokes long enough to
    // use up the whole speed.
    r.rpm = std::max(25, ti(R2 - double(stroke / (c * 0.7f) * (R2 / 1.5f))));
    // Horsepower from torque in pound-feet and revolutions per minute. The product is formed in 64
    // bits so it can't overflow an int, and the division drops the fraction: 100 * 3000 / 5252
    // gives 57.
    r.hp = static_cast<int>((static_cast<std::int64_t>(r.torque) * r.rpm) / 5252);

    // Length and width (inches).
    const float a = bore / 130.0f;
    // The arrangement's sign and size choose the length rule: 1 counts all cylinders in one row, a
    // negative value builds the length from the bore alone, and the remaining values share the
    // cylinders out among n.
    const int n = e.CylinderLengthArrangment;
    const float vs = e.Valve_Size;
    const int Dcc = r.displacement;
    if (n == 1) {
        const int L0 = ti((Dcc / 324.3f + 3.0) * e.Engine_Length + cyl * a + (double(a * 5) + cyl + vs * 2));
        // The length slider adds up to 16 percent to the truncated base, so a base of 50 becomes
        // 58 at position 1. The same step is used for the other lengths and the width.
        r.length = ti(double(L0 * 0.16f * sl) + L0);
    } else if (n < 0) {
        // One unit's length is truncated first and then multiplied by -n. A bore of 80 with the
        // slider at 0 gives 9.24, so 9, and n = -3 makes it 27.
        r.length = ti(double(bore * 2 * 0.039f) + 3 + sl * 5) * -n;
    } else {
        // Only 0 and values from 2 up arrive here; 0 is treated as 2. The displacement share k * 2
        // is therefore whole for n = 2 and two thirds for n = 3.
        const float k = n > 0 ? 1.0f / n : 0.5f;
        const int L0 = ti((Dcc * (k * 2) / 324.3f + 4.0) * e.Engine_Length + cyl * k * a +
                          (double((k * 2) * cyl) + a * 5 + vs * 2));
        r.length = ti(double(L0 * 0.16f * sl) + L0);
    }
    const int W0 = ti(double(bore / 115.0f * 6) + vs * 5 + (Dcc / 359.3f + 6.0) * e.Engine_Width);
    r.width = ti(double(W0 * 0.16f * sw) + W0);
    // The counterpart of the multiplied length above: a width of 30 becomes 10 for n = -3. An
    // arrangement of -1 changes neither figure.
    if (n <= -2) r.width = ti(r.width * (1.0f / -n));
    // Must follow both size formulas, which use the engine's own axes. The weight below needs only
    // the product of the two, so the swap doesn't disturb it.
    if (e.transverse) std::swap(r.length, r.width);

    // Weight (pounds).
    const double W5 = double(e.Weight) + e.Valve_Weight + e.Fuel_Weight + e.Indu_Weight + e.Cyl_Weight;
    const double s2 = double(sw) + sl;
    // The 0.1 and 0.05 offsets keep some weight when the sliders stand at 0. Better materials take
    // off up to 15 before the size scaling.
    double X = (W5 * 15 / 5 + 15) * (swt + 0.1) + ((s2 * 0.5 + 0.05) * 42 + 40) - mat * 15.0f +
               e.Indu_Weight * 5.0f + s2 * 8;
    // Dividing by 80 and multiplying by 0.0125 amount to the same, so the real difference is 1.95
    // against 2.0: a 40 by 25 engine adds about 24.4 in a build and 25 in an estimate.
    const double footprint = build ? static_cast<float>(r.length * 1.95 * r.width) / 80.0f
                                   : static_cast<float>(r.length * 2.0 * r.width) * 0.0125f;
    // Only the earlier X is scaled by the engine's size; the footprint, component, stroke and
    // per-cylinder shares are added afterwards unscaled.
    X = X * (static_cast<float>(r.length * 1.78 * r.width) * 0.00125f) + footprint +
        (W5 / 5 * 55 + 30 + stroke / 80.0f * 100) + (double(e.Cyl_Weight * 5) + 5) * cyl;
    r.weight = ti(X);
    // Arrangements above 2 are heavier by n / 2.9, about 1.03 times for 3 and 1.38 times for 4,
    // applied to the truncated weight.
    if (n > 2) r.weight = ti(n / 2.9f * r.weight);

    // Fuel economy (mpg).
    const float f10023 = w.F(1.0023f);
    double x = static_cast<float>((f10023 * 55) * (eco + 0.1) + 95 + f10023 * 40 * dfe);
    x = x + f10023 * 12 * e.Fuel_Fuel + f10023 * 7 * tech - (double(tq) + rpm + dp) * (w.F(1.0051f) * 15) -
        sd * 20.0f + e.Valve_Fuel * 10.0f + e.CylFuel * 6.0f + e.Engine_LayoutFuel * 6.0f;
    x = x * e.Indu_Fuel;
    // Added after the induction factor and before the displacement division, so skill 100 is worth
    // 2 points of x and fewer miles per gallon in the end.
    if (build) x += De / 50.0f;
    // The 1.5 keeps the divisor above zero for an engine with no displacement. With x = 120 and a
    // displacement of 1750 the result is 120 / 6.5 + 5, about 23.5.
    x = std::max(1.0, x / (Dcc / 350.0f + 1.5) + 5);
    // Flattens high economy when the fuel figure is below 5. The cut joins up almost smoothly at
    // 30, where the power is about 18 and cancels the added 18; 40 comes down to about 35.
    if (e.Fuel_Fuel < 5 && x > 30) {
        const double cut = x - fastPow(static_cast<float>(x), 0.85f) + 18;
        // A fuel figure above 1.5 earns twice itself back, but only once x is beyond 30 plus that
        // amount: with a figure of 2 the step comes above 34, and 40 ends near 39.
        x = (e.Fuel_Fuel > 1.5f && x > e.Fuel_Fuel * 2 + 30.0) ? cut + e.Fuel_Fuel * 2 : cut;
    }
    r.mpg = static_cast<float>(x);

    // Requirements and ratings: their sums are taken in single precision, and so are the divisions
    // of those sums; the fuel rating divides the economy, a double-precision sum, in double.
    const float Xd = 5.0f * (dfe + dd + dp) + 3.0f * rpm + 2.0f * (eco + tq + tech) + (1.0f - swt) + (1.0f - sw) +
                     (1.0f - sl) + sd - 2.0f * techn + e.FuelDesign + e.CylDesign + e.ValveDesign +
                     5.0f * e.InduDesign + 3.0f * e.LayoutDesign;
    r.designReq = ti(Xd / 3.7f * 10);
    // Techniques count three times here although they take two off the design sum above, so that
    // slider trades an easier design for harder manufacture.
    const float Xm = 2.0f * (1.0f - sl) + sd + 2.0f * (1.0f - sw) + eco + 2.0f * rpm + 2.0f * tq + comp + mat + tech +
                     3.0f * techn + 3.0f * e.LayoutManu + 3.0f * e.CylManu + 2.0f * e.InduManu + e.FuelManu +
                     2.0f * e.ValveManu;
    r.manuReq = ti(Xm / 2.7f * 10);
    // Rates torque against a reference that grows with the cylinder count, worth at most 50
    // points. The test for zero cylinders guards the division.
    const float p1 = cyl != 0 ? std::min(50.0f, 50.0f * r.torque / (w.F(1.007f) * 100 * cyl / 2.2f)) : 0.0f;
    // The other half rates plain torque at 50 points per 2000, so a large engine can reach 100
    // only with high torque both in total and per cylinder, or with very high torque alone.
    r.power = std::min(100.0f, r.torque / 2000.0f * 50 + p1);
    r.fuel = static_cast<float>(std::min(100.0, x / 120 * 100));
    // The speed's and the stroke's shares are single-precision quotients, like every term of the sum.
    const float dSum = 3.0f * (1.0f - dp) + 6.0f * dd + 5.0f * (1.0f - r.rpm / 10000.0f) + (2.0f - tq) +
                       (3.0f - rpm) + 3.0f * comp + 2.0f * mat + (1.0f - tech) + techn + (1.0f - e.Indu_Reliability) +
                       e.Fuel_Reliability + e.CylReliability + e.Engine_Reliability + 2.0f * e.Valve_Reliability +
                       8.0f * (1.0f - stroke / 150.0f);
    // Speeds above 10000 and strokes above 150 make their terms in the sum negative. Skill is
    // added before the clamp, so it can't lift a build beyond 100.
    float d = dSum / 4.5f * 10;
    if (build) d += De / 10;
    r.dependability = std::clamp(d, 0.0f, 100.0f);
    // The cylinder term peaks at eight: 8 gives 5, 4 gives 3.4 and 16 gives -1.4. Skill counts
    // here in both stages, unlike in the dependability above.
    const float mSum = 2.0f * (e.Fuel_Smooth + e.Cyl_Smooth + e.Engine_LayoutSmooth + e.Valve_Smooth + tech) +
                       3.0f * (comp + techn) + De / 25.0f + (5.0f - static_cast<float>((cyl - 8) * (cyl - 8)) * 0.1f);
    r.smoothness = std::clamp(mSum / 2.5f * 10, 1.0f, 100.0f);
    r.smoothnessWarning = r.smoothness < 5;
    const float research = w.engineResearch * (build ? 5.0f : 0.5f);
    const float oSum = r.dependability + r.fuel + r.power + r.smoothness + De;
    // The design skill stands as a fifth figure beside the four ratings. Research is added after
    // the division, with ten times the weight in a build.
    r.overall = std::min(100.0f, oSum / 5 + research);
    r.powerRating = ti(r.power);
    r.fuelRating = ti(r.fuel);
    r.dependabilityRating = ti(r.dependability);
    r.smoothnessRating = ti(r.smoothness);
    r.overallRating = ti(r.overall);

    // The frozen constant equals the yearly factor for 2020: 121 * 0.11833 + 0.275 = 14.59293.
    // Changing either slope or offset means recomputing it.
    const int rq = w.frozen ? ti(r.designReq * 14.59293) : ti(r.designReq * ((y - 1899) * 0.11833 + 0.275));
    // With rq = 100 and pace 0.5 this is 41.67 + 20 + 3, so 64. At pace 0 a fifth of rq plus 3
    // still remains.
    r.maxEngineers = ti(rq / 1.2 * e.DesignPace + (rq / 5) + 3);
    return r;
}

// Measures a chassis from its sliders and the world's size figures alone, with no skill or stage,
// and estimateChassis copies the result.
ChassisSize chassisSize(const ChassisSliders& c, const DesignWorld& w) {
    ChassisSize r;
    const int GL = w.globalLengths, GW = w.globalWidth, H = w.globalWeight;
    // With a world length of 100 and the slider at 0.5 this is 115 + 145 - 10 = 250.
    r.length = ti(double(2.3f * c.FD_Length * GL) + 145 - GL * 0.5f / 5);
    r.width = ti(double(GW * c.FD_Width) + 100 + 20 * c.FD_Length);
    // The divisions of H are whole-number ones, so H = 100 counts as 6 for H / 15 and 12 for H /
    // 8. The 0.1 offsets keep a minimum weight; materials, performance and techniques lighten the
    // frame.
    const int raw = ti((double(6 * c.FD_Length) + 0.1) * (H * 0.5f) + (double(1.25f * c.FD_Weight) + 0.1) * H +
                       (double(3.3f * c.FD_Width) + 0.1) * (H / 15) + (double(2 * c.FD_Height) + 0.1) * (H / 20) +
                       (double(5 * c.fr.Weight) + 0.1) * (H / 5) + (double(3 * c.dt.Weight) + 0.1) * (H / 10) -
                       (H / 5) * c.TECH_Materials - (H / 8) * c.DE_Performance - (H / 11) * c.TECH_Techniques + 40);
    // Until 1980 the divisor follows the world factor; from 1981 it is a constant.
    r.weight = w.year < 1981 ? ti(raw / (2 * w.F(0.9962f))) : ti(raw / 1.4692629416077605);
    const float Xl = GL * 2.25f / 24;
    // Room for the engine grows with the frame's length and, less strongly, with the engine bay
    // slider. With a world length of 128, both sliders at 0.5 and a modifier of 1, this is 18 +
    // 7.2 + 8, so 33.
    r.maxEngineLength =
        ti(((c.FD_Length + 0.1) * 2.5 * Xl + (c.FD_ENG_Length + 0.1) * Xl + 8) * c.dt.EngineLengthMod);
    // Unlike the length, this uses fixed inches and ignores the world's width.
    r.maxEngineWidth =
        ti(((c.FD_Width + 0.1) * 12 * 2.5 + (double(1.25f * c.FD_ENG_Width) + 0.1) * 13 + 8) * c.dt.EngineWidthMod);
    return r;
}

// The stage affects only the ratings; sizes, months, requirements and costs come out alike in
// both. The unit cost differs only when studioSkills names another skill.
ChassisEstimate estimateChassis(const ChassisSliders& c, const DesignSkills& sk, const DesignWorld& w,
                                DesignStage stage, const DesignSkills* studioSkills) {
    const bool build = stage == DesignStage::Build;
    const float Dc = sk.DESIGN_CHASSIS;
    const auto& fr = c.fr;
    const auto& fs = c.fs;
    const auto& rs = c.rs;
    const auto& dt = c.dt;
    ChassisEstimate r;

    // Requirements.
    const double X = 0.25 * (double(c.FD_ENG_Width) + c.FD_ENG_Length + (1.0 - c.FD_Weight) + c.SUS_Braking +
                             c.SUS_Comfort + c.SUS_Durability + c.SUS_Performance + c.TECH_Tech) +
                     (double(c.DE_Depend) + c.DE_Control + c.DE_Performance + c.DE_Str + dt.Design + fr.Design +
                      fs.Design + rs.Design) -
                     c.TECH_Techniques;
    // Shown and stored values are truncated separately, so they need not add up to 100: X = 3.25
    // shows 67 and stores 32.
    r.designReqShown = ti((10 - X) * 10);
    r.designReqStored = ti(X * 10);
    const double d = (double(0.5f * fr.Weight) + c.SUS_Durability + c.DE_Depend + c.TECH_Compoenents +
                      c.TECH_Materials + c.TECH_Tech) +
                     1.5f * c.TECH_Techniques + fr.Manu + dt.Manu + fs.Manu + rs.Manu;
    r.manuFree = 10 - d;
    r.manuReqShown = ti((10 - d) * 10);
    // The added 0.01 lets a product just short of a whole number reach it, so 41.995 is stored as
    // 42.
    r.manuReqStored = ti(d * 10 + 0.01);

    // Unit cost. A factor times a sum of squares is formed in double, as the sum is.
    const float P = w.carPriceRate, Fc = w.F(1.015f), F2 = w.F(1.02f);
    // The weight slider is inverted so that a light frame is the costly one; wt also enters the
    // mean below.
    const double wt = 1.0 - c.FD_Weight;
    const double A = double(1.2f * fsq(c.FD_Length)) + fsq(c.FD_Height) + fsq(c.FD_Width) + fsq(wt) +
                     0.8f * fsq(c.FD_ENG_Length) + 0.8f * fsq(c.FD_ENG_Width);
    const double B = Fc * 25 * A * dt.Cost * fr.Cost * Fc * P;
    const double framePart = (F2 * 15 + B + 1) + 0.04 * B + Fc * 15 * dt.Cost + Fc * 15 * fr.Cost;
    const double C = double(1.25f * fsq(c.SUS_Comfort)) + 0.75f * fsq(c.SUS_Braking) + 1.2f * fsq(c.SUS_Performance) +
                     1.35f * fsq(c.SUS_Durability) + fsq(c.SUS_Stability);
    const double Dm = F2 * 20 * C * fs.Cost * rs.Cost * Fc * P;
    const double suspensionPart = (F2 * 15 + Dm + 1) + 0.04 * Dm + Fc * 15 * fs.Cost + Fc * 15 * rs.Cost;
    const double Et = double(1.25f * fsq(c.TECH_Materials)) + 1.15f * fsq(c.TECH_Compoenents) +
                      1.25f * fsq(c.TECH_Tech) + 0.75f * fsq(c.TECH_Techniques);
    const double G = Fc * 30 * Et * P;
    const double techPart = (Fc * 15 + G + 1) + 0.04 * G;
    // The price rate is already a factor of B, Dm and G and multiplies the sum again here, so
    // those shares follow its square while the flat amounts follow it once.
    const std::int64_t base = t64((suspensionPart + framePart + techPart) * P * w.qualityFactor);
    // The mean of nineteen figures, with the weight inverted. It drives both the fourth-power cost
    // Z and the design months, so a new slider needs the divisor changed too.
    const double avg = (double(c.FD_Width) + c.FD_Length + c.FD_Height + wt + c.FD_ENG_Width + c.FD_ENG_Length +
                        c.DE_Depend + c.DE_Control + c.DE_Performance + c.DE_Str + c.SUS_Stability + c.SUS_Comfort +
                        c.SUS_Performance + c.SUS_Braking + c.SUS_Durability + c.TECH_Materials +
                        c.TECH_Compoenents + c.TECH_Techniques + c.TECH_Tech) /
                       19;
    const std::int64_t Z = t64(fpow(static_cast<float>(avg), 4) * w.F(1.045f) * 450);
    const float unitCostSkill = studioSkills ? studioSkills->DESIGN_CHASSIS : sk.DESIGN_CHASSIS;
    // Skill discounts only base, by up to a tenth at 100: Z = 10, base = 2000 and skill 50 give
    // 2010 - 100 = 1910.
    r.unitCost = t64(double(Z + base) - static_cast<float>(base) / 10 * unitCostSkill / 100);

    // Design cost. A whole part times the sub-components' figures is a single-precision product.
    const float K = w.F(1.024f);
    const std::int64_t frameWhole =
        t64(K * 7000 *
            (double(fsq(c.FD_ENG_Width)) + fsq(c.FD_ENG_Length) + fsq(c.FD_Height) + 1.2f * fsq(c.FD_Length) +
             0.8f * fsq(c.FD_Width) + (1.0 - 0.8f * fsq(c.FD_Weight))));
    // The flat 5000 is added before the figures multiply, so it scales with them; the suspension
    // and design shares treat their flat amounts in the same way, while technology's 15000 stays
    // fixed.
    const std::int64_t frame = t64(static_cast<float>(frameWhole + 5000) * fr.Design * dt.Design);
    const std::int64_t suspensionWhole =
        t64(K * 9000 *
            (double(1.2f * fsq(c.SUS_Comfort)) + 0.8f * fsq(c.SUS_Braking) + 1.25f * fsq(c.SUS_Durability) +
             1.15f * fsq(c.SUS_Performance) + 1.05f * fsq(c.SUS_Stability)));
    const std::int64_t suspension = t64(static_cast<float>(suspensionWhole + 2500) * fs.Design * rs.Design);
    const std::int64_t designWhole =
        t64(K * 14000 * 10 *
            (double(fsq(c.DE_Depend)) + fsq(c.DE_Control) + fsq(c.DE_Performance) + fsq(c.DE_Str)));
    const std::int64_t design =
        t64(static_cast<float>(designWhole + 12000) * fr.Design * dt.Design * fs.Design * rs.Design);
    const std::int64_t technology =
        t64(K * 9500 * (double(fsq(c.TECH_Materials)) + fsq(c.TECH_Compoenents) + fsq(c.TECH_Tech) +
                        fsq(c.TECH_Techniques))) +
        15000;
    const std::int64_t total = technology + t64(w.F(1.025f) * 100 * Z) + design + suspension + frame;
    const std::int64_t total2 = t64(total * w.F(1.032f));
    r.designCost = t64(double(4.5f * fsq(c.DesignPace) * total2) + (total2 / 5));

    // Months of design work.
    const double a = c.FD_Weight + 0.25;
    double b = (double(c.FD_ENG_Width) + c.FD_ENG_Length) / 1.5 + (double(c.FD_Length) + c.FD_Height + c.FD_Width);
    // A lighter frame takes longer to design: the slider at 0.75 leaves b unchanged and at 0
    // multiplies it by 4. The fallback for a divisor of zero or less uses that same 4.
    b = a > 0 ? b / a : b * 4;
    const double cc =
        (double(0.5f * c.SUS_Braking) + c.SUS_Comfort + c.SUS_Durability + c.SUS_Performance + c.SUS_Stability) * 0.5;
    const double g = (double(c.DE_Depend) + c.DE_Control + c.DE_Performance + c.DE_Str) * 6;
    const double h = (double(c.TECH_Materials) + c.TECH_Compoenents + c.TECH_Tech) / 1.25;
    const double t = (cc + b + g + h) / 4.95 * w.F(1.005f) + 4 + w.F(1.003f) * 1.15f * avg;
    r.months = std::max(1, ti(t) + paceAdjustment(c.DesignPace, w));
    finishDate(w, r.months, r.finishMonth, r.finishYear);

    // Ratings.
    const double bonus = build ? Dc / 10.0 : 0.0;
    double x = 0.25 * (double(fr.Weight) + dt.Weight) + 2 * c.FD_Weight +
               (double(fr.Durability) + dt.Durability + rs.Durability + fs.Durability) / 6 + 5 * c.FD_Height +
               8 * fr.Frame_STR + c.DE_Str +
               0.5 * (double(2 * c.TECH_Materials) + 2 * c.TECH_Compoenents + 2 * c.TECH_Tech + 2 * c.TECH_Techniques) -
               2 * c.FD_Length;
    r.strength = std::min(100.0, x / 2.3 * 10 + bonus);
    x = (double(rs.Suspension_Braking) + fs.Suspension_Braking) + 4.5f * c.SUS_Braking +
        (double(dt.Drivetrain_RideSteering) + c.DE_Control + c.FD_Weight) +
        (double(rs.Suspension_Comfort) + fs.Suspension_Comfort + 6 * c.SUS_Comfort) +
        (double(rs.Suspension_Steering) + fs.Suspension_Steering + 4.5f * c.SUS_Stability) +
        0.5 * (double(c.TECH_Materials) + c.TECH_Compoenents + c.TECH_Tech + c.TECH_Techniques);
    r.comfort = std::min(100.0, x / 2.6 * 10 + bonus);
    // Width, length, frame weight and stability all count against performance, so these sliders
    // pull it opposite to comfort or strength.
    x = (double(2 * c.SUS_Braking) + c.DE_Performance - 2 * c.FD_Weight + 4 * c.SUS_Performance +
         fs.Suspension_Steering + rs.Suspension_Steering) +
        0.5 * (double(2 * c.TECH_Materials) + c.TECH_Compoenents + c.TECH_Tech + c.TECH_Techniques) +
        fs.Suspension_Performance + rs.Suspension_Performance + fr.Frame_Performance +
        2 * dt.Drivetrain_CarPerformance - (double(c.FD_Width) + c.FD_Length) + (1.0 - c.SUS_Stability);
    r.performance = std::min(100.0, x * 0.5 * 10 + bonus);
    x = double(1.5f * dt.Durability) + 0.5f * c.DE_Depend + 1.5f * fr.Durability +
        0.5 * (double(fs.Durability) + rs.Durability) + 2.5f * c.SUS_Durability +
        (double(c.TECH_Materials) + c.TECH_Compoenents + c.TECH_Techniques - c.TECH_Tech);
    // An estimate keeps the uncapped value, and that value also goes into the estimate's overall
    // figure below.
    r.dependability = build ? std::min(100.0, x * 10 + bonus) : x * 10;
    r.strengthRating = ti(r.strength);
    r.comfortRating = ti(r.comfort);
    r.performanceRating = ti(r.performance);
    r.dependabilityRating = ti(r.dependability);
    if (build) {
        // A build averages the whole ratings with the skill and truncates before adding research:
        // 60, 55, 50, 45 and skill 50 give 52, and a research value of 0.5 then makes 54.
        const double four = double(r.performanceRating) + r.comfortRating + r.strengthRating + r.dependabilityRating;
        r.overall = std::min(100, ti(ti((four + Dc) / 5) + 5 * w.chassisResearch));
    } else {
        // From the ratings as worked out, before truncation.
        r.overall = ti((r.performance + r.comfort + r.strength + r.dependability + Dc) / 5 + 5 * w.chassisResearch);
    }

    const ChassisSize size = chassisSize(c, w);
    r.length = size.length;
    r.width = size.width;
    r.weight = size.weight;
    r.maxEngineLength = size.maxEngineLength;
    r.maxEngineWidth = size.maxEngineWidth;

    // Starts from X itself, not from the truncated stored requirement that the engine and gearbox
    // use. The frozen constant is again the factor for 2020.
    const int rq = w.frozen ? ti(X * 10 * 10.96293) : ti(X * 10 * ((w.year - 1899) * 0.08833f + 0.275));
    r.maxEngineers = ti(double(rq / 1.2f * c.DesignPace) + (rq / 5) + 2);
    return r;
}

// Gears and reverse together set costs per gear, requirements and weight, while the design cost
// total scales with forward gears alone. The stage matters for torque, ratings and the cap on the
// overall figure.
GearboxEstimate estimateGearbox(const GearboxSliders& g, const DesignSkills& sk, const DesignWorld& w,
                                DesignStage stage) {
    const bool build = stage == DesignStage::Build;
    const float Dt = sk.DESIGN_TRANSMISSION;
    const int GR = g.Gears + g.Reverse;
    GearboxEstimate r;

    // Unit cost. A factor times a sum is formed in double, as the sum is.
    const float P = w.carPriceRate, F2 = w.F(1.02f), Fc = w.F(1.015f), A = w.F(1.01f), Bf = w.F(1.008f);
    double x = double(GR * F2 * 40) + A * 20 + Bf * 60 * g.GB_Complexity + Bf * 15 * g.Overdrive +
               Bf * 65 * g.Transaxle + Bf * 55 * g.Limited + F2 * 20 * fsq(g.de_performance) +
               F2 * 25 * fsq(g.de_fuel) + F2 * 20 * fsq(g.de_comfort) + F2 * 45 * fsq(g.de_depend) +
               F2 * 80 * g.GB_Costs + Fc * 30 * fsq(g.TorqueInputRatio);
    double y = x + F2 * 40 * (double(fsq(g.Tech_Tech)) + 0.5) +
               (double(fsq(g.Tech_Parts)) + fsq(g.Tech_Material) + fsq(g.Tech_Techniques)) * Fc * 55 * A;
    const auto base = static_cast<std::uint32_t>(t64(y * w.interestRate / 2.1 * P * w.qualityFactor));
    // Nine terms, the torque ratio entering as its square. The mean feeds the fourth-power cost
    // and the months.
    const double avgG = ((double(g.de_fuel) + g.de_performance + g.de_depend + g.de_comfort) +
                         (double(g.Tech_Parts) + g.Tech_Material + g.Tech_Techniques + g.Tech_Tech +
                          fsq(g.TorqueInputRatio))) /
                        9;
    const std::int64_t Z = t64(fpow(static_cast<float>(avgG), 4) * w.F(1.04f) * 500);
    // In single precision throughout: a sum just short of a whole number can round up to it.
    r.unitCost = static_cast<std::uint32_t>(
        t64(static_cast<float>(base + Z) - Dt / 100 * static_cast<float>(base / 10)));

    // Design cost.
    const float E = w.F(1.014f), Hf = w.F(1.017f), I = w.F(1.019f), J = w.F(1.027f);
    x = double(Hf * 250 * GR) + Hf * 6000 + Hf * 5000 * g.GB_Complexity + J * 100 * Z +
        E * 2000 * fsq(g.TorqueInputRatio) + E * 2000 * g.Transaxle + Hf * 2000 * g.Overdrive + I * 2500 * g.Limited;
    y = x + E * 2500 * (double(fsq(g.Tech_Tech)) + 0.5) + E * 2500 * fsq(g.de_performance) +
        E * 3500 * fsq(g.de_fuel) + E * 4000 * fsq(g.de_comfort) + E * 8000 * fsq(g.de_depend) +
        E * 2200 * fsq(g.Tech_Techniques) + E * 2200 * fsq(g.Tech_Material);
    // Multiplying by the gear count makes the whole sum proportional to it, flat amounts included;
    // no gears means no design cost.
    const std::int64_t total = t64(y * E * g.Gears);
    r.designCost = t64(double(4.5f * fsq(g.DesignPace) * total) + (total / 5));

    // Torque input and power rating.
    const float K = w.F(1.0225f);
    // Lower positions of the two ratio sliders raise the torque the box can take.
    r.maxTorque = ti(double(K * 75 * g.TorqueInputRatio) + 10 * g.Gears + K * 35 * (1.0 - g.LoRatio) +
                     K * 15 * (1.0 - g.HiRatio) + K * 5 * g.de_depend + 2 * K * 5 * g.Tech_Parts);
    if (build) r.maxTorque = ti(r.maxTorque + Dt / 5.0);
    // Read after the skill is added, so a build's power rating benefits from it as well.
    r.power = std::min(100, ti(r.maxTorque / (double(K * 150) + 80 + K * 90) * 100));

    // Requirements.
    const int manu = ti(double(20 * g.GB_Complexity) + 10 * GR / 6.0f + 15 * g.TorqueInputRatio + 5 * g.Overdrive +
                        5 * g.Transaxle + 5 * g.Limited + 7 * g.Tech_Techniques + 13 * g.de_depend +
                        5 * (double(g.de_comfort) + g.de_fuel + g.de_performance) / 3 +
                        5 * 0.25 * (double(g.GB_Fuel) + g.GB_Comfort + g.GB_Performance + g.GB_Smoothness) +
                        10 * (double(g.Tech_Parts) + g.Tech_Material + g.Tech_Tech) / 3);
    // Taken from the truncated value, so shown and stored add up to exactly 100, unlike the
    // chassis figures.
    r.manuReqShown = 100 - manu;
    r.manuReqStored = manu;
    const int des = ti(double(7 * g.GB_Complexity) + 9 * GR / 6.0f + 3 * g.Overdrive + 3 * g.Limited +
                       3 * g.Tech_Tech + 3 * g.GB_Performance + 3 * g.GB_Fuel + 3 * g.GB_Comfort +
                       3 * g.GB_Smoothness + 3 * g.Tech_Material + 2 * g.Tech_Parts + 3 * g.TorqueInputRatio +
                       11 * g.de_comfort + 14 * g.de_depend + 15 * g.de_fuel + 15 * g.de_performance);
    r.designReqShown = 100 - des;
    r.designReqStored = des;

    // Ratings.
    const double bonus = build ? Dt / 10.0 : 0.0;
    // The sum is truncated before the bonus is added, and the total again: 61.7 with skill 55
    // gives 61 + 5.5, so 66, where a single truncation would give 67.
    auto rating = [&](double sum) { return std::min(100, ti(ti(sum) + bonus)); };
    r.fuel = rating(double(15 * g.GB_Fuel) + 15 * g.de_fuel + 13 * g.LoRatio + 10 * g.HiRatio +
                    5 * (1.0 - g.de_performance) + 6 * g.Overdrive + 2 * g.Gears + 5 * g.Tech_Parts +
                    6 * g.Tech_Material + 6 * g.Tech_Tech);
    r.performance = rating(double(13 * g.GB_Performance) + 10 * g.de_performance + 2 * g.Gears + 7 * g.Tech_Tech +
                           6 * g.Tech_Material + 7 * g.Tech_Parts + 6 * g.Tech_Techniques + 15 * (1.0 - g.LoRatio) +
                           10 * g.HiRatio + 4 * g.Limited + 2 * g.Transaxle);
    r.comfort = rating(double(10 * (g.Limited + g.Reverse)) + 40 * g.de_comfort + 20 * g.GB_Comfort +
                       20 * g.GB_Smoothness);
    // Each gear costs a point, and every option fitted forfeits its 5. Simple boxes gain twice,
    // through the absolute term and the plain one.
    r.reliability = rating(double(5 * (1 - g.Limited)) + 20 * std::fabs(1.0 - g.GB_Complexity) +
                           15 * g.TorqueInputRatio - GR + 10 * g.Tech_Material + 10 * g.Tech_Parts +
                           10 * g.de_depend + 5 * (1.0 - g.GB_Complexity) + 5 * (1.0 - g.de_comfort) +
                           5 * (1 - g.Overdrive) + 5 * (1 - g.Transaxle) + 10 * (1.0 - g.Tech_Tech));
    // Six figures, the skill among them, are averaged and truncated before research is added. Only
    // a build caps the result at 100.
    r.overall = ti(ti((double(r.reliability) + r.comfort + r.performance + r.fuel + r.power + Dt) / 6) +
                   2.5f * w.gearboxResearch);
    if (build) r.overall = std::min(100, r.overall);

    // Months and weight.
    const double t = double(0.35f * g.Gears) + 3 + 1.5f * g.GB_Complexity + g.Transaxle + 0.35f * g.Overdrive +
                     0.35f * g.Limited + 0.35 * (double(g.de_depend) + g.de_comfort + g.de_fuel + g.de_performance) +
                     0.35 * (double(g.GB_Fuel) + g.GB_Comfort + g.GB_Performance + g.GB_Smoothness) +
                     0.55 * (double(g.Tech_Parts) + g.Tech_Material + g.Tech_Tech + g.Tech_Techniques) -
                     2 * w.overallVAL / 100 + w.F(1.003f) * 1.15f * avgG;
    r.months = std::max(1, ti(t) + paceAdjustment(g.DesignPace, w));
    finishDate(w, r.months, r.finishMonth, r.finishYear);
    // Performance, better materials and a transaxle lighten the box; the other terms add to it.
    r.weight = ti(double(15 * GR) + 20 + 25 * g.GB_Complexity + 15 * g.Overdrive + 15 * g.Limited +
                  50 * g.TorqueInputRatio - 50 * g.de_performance + 140 * g.GB_Weight +
                  30 * (1.0 - g.Tech_Material) - 20 * g.Transaxle);

    const int s = r.designReqStored;
    // Scales the truncated stored requirement by year; the frozen constant matches 2020 here too.
    const int rq = w.frozen ? ti(s * 9.75293f) : ti(s * ((w.year - 1899) * 0.07833f + 0.275));
    r.maxEngineers = ti(double(rq / 1.2f * g.DesignPace) + (rq / 5) + 2);
    return r;
}
