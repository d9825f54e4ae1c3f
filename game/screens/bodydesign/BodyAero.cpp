/*
 * Turns the box of sampled vertices into a body's length, width and height, and gives the formulas
 * for the aero figures. studioMeasure starts from plainMeasure and then fits the result to the
 * chassis. slopeTerm takes three station angles, and dragCoefficient takes its result together
 * with the frontal area. Sums run in double and are narrowed by f at set points, so moving a cast
 * can change the last digits.
 */
#include "screens/bodydesign/BodyAero.h"

#include <algorithm>
#include <cmath>

namespace body {

void Extents::include(float x, float y, float z) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
    minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
}

namespace {

float f(double v) { return static_cast<float>(v); }

}  // namespace

BodySize plainMeasure(const Extents& e) {
    BodySize s;
    s.length = f((double(e.maxZ) - e.minZ) / 2.5);
    s.width = f((double(e.maxX) - e.minX) / 3);
    s.height = f((double(e.maxY) - e.minY) / 2.1);
    return s;
}

BodySize studioMeasure(const Extents& e, int chassisLengthCM, int chassisWidthCM) {
    BodySize s = plainMeasure(e);
    const float plainWidth = s.width;
    const double Lc = chassisLengthCM, Wc = chassisWidthCM;
    if (Lc > s.length) s.length = f((double(e.maxZ) - e.minZ) / 3 + Lc / 7.51);
    double m = 1;
    // With extent x 60 and a 200 cm chassis, width goes from 20 to 82.6, stretch is 2.07, damped
    // to 1.43, and height grows by that factor.
    if (Wc > s.width) {
        s.width = f((double(e.maxX) - e.minX) / 15.5 + Wc / 2.54);
        float stretch = f(double(s.width) / plainWidth * 0.5);
        if (stretch > 1) {
            stretch = f((double(stretch) - 1) / 2.5 + 1);
            s.height = f(double(s.height) * stretch);
        }
    }
    bool lengthCut = false;
    const float maxLength = f(1.7 * Lc), maxWidth = f(1.2 * Wc);
    if (s.length > maxLength) {
        m = f(double(s.length) / maxLength);
        s.length = maxLength;
        lengthCut = true;
    }
    if (s.width > maxWidth) {
        const float t = f(double(s.width) / maxWidth);
        // m already holds the length ratio, so cuts of 1.25 and 1.1 divide the height once, by
        // 1.25.
        if (t > m) m = t;
        s.width = maxWidth;
        s.height = f(double(s.height) / m);
    } else if (lengthCut) {
        s.height = f(double(s.height) / m);
    }
    return s;
}

int clearingHeight(int y0, const std::function<bool(int)>& probeHits) {
    // Each finer pass starts one coarse step back. From 0, with hits up to 17: 20, back to 10, 20,
    // back to 15, then 18.
    int y = y0;
    while (probeHits(y)) y += 10;
    y -= 10;
    while (probeHits(y)) y += 5;
    y -= 5;
    while (probeHits(y)) y += 1;
    return y;
}

float stationAngle(int y, float z) { return f(180.0 - std::atan2(double(y), double(z)) * 180.0 / 3.14159265358979323846); }

float slopeTerm(float a1, float a2, float a3) {
    const float S = f(double(a3) + ((double(a1) + 70.8901) + a2 + 40.5) + 16.6349);
    const float square = S * S;
    return f(double(square) * 0.000513 + double(S) * 0.029);
}

float frontalArea(float width, float height) { return f(double(height) / 2.5 * (double(width) / 2.5) / 26); }

float dragCoefficient(float area, float slope, int year, bool frozen) {
    double drag = f((double(area) / 115 + double(slope) / 115) / 1.5 + 0.08);
    // Skipping 1800 avoids a division by zero; 1910 adds 40 / 110, about 0.36.
    if (year < 1923 && year != 1800) drag = f(drag + 40.0 / (year - 1800));
    if (year > 1990) {
        const double share = frozen ? 0.3 : (year - 1990) / 100.0;
        drag = f(drag - drag / 9.75 * share);
    }
    return f(drag);
}

}  // namespace body
