#pragma once
// The figures a body gives its vehicle: length, width and height measured from its
// vertices, and the frontal area and drag coefficient of the aero test. The mesh is
// sampled by the scene (BodyScene); these are the rules that turn the samples into
// figures, in the precision the ratings were tuned with.
#include <functional>

namespace body {

// Smallest and largest coordinates of the sampled vertices; every extent includes the
// origin (all six start at 0).
struct Extents {
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    void include(float x, float y, float z);
};

struct BodySize {
    float length = 0, width = 0, height = 0;
};

// The plain measurement: length = extent z / 2.5, width = extent x / 3, height =
// extent y / 2.1 (the stand-alone designer, and the studio's first step).
BodySize plainMeasure(const Extents& e);
// The studio's measurement against the chosen chassis (whole centimetres): stretched
// to the chassis and cut back to 1.7 times its length and 1.2 times its width, the
// height following the larger cut. Both chassis figures must be above zero.
BodySize studioMeasure(const Extents& e, int chassisLengthCM, int chassisWidthCM);

// The lowest clearing height of one aero station: from y0 up in steps of 10, 5 and 1
// while the probe at a height hits the body; the first height that misses.
int clearingHeight(int y0, const std::function<bool(int)>& probeHits);
// The station's angle in degrees: 180 - atan2(y, z).
float stationAngle(int y, float z);
// The slope term of the three station angles.
float slopeTerm(float a1, float a2, float a3);
// Frontal area of a body of the measured width and height.
float frontalArea(float width, float height);
// The drag coefficient of the frontal area and slope in a year: early cars pay for
// their shapes, later ones gain from wind tunnels (frozen: the 2020 gain).
float dragCoefficient(float frontalArea, float slope, int year, bool yearFactorsFrozen);

}  // namespace body
