#pragma once
// How a chosen factory turns into production: the output of a component line, and for a
// vehicle the lines, speed and staff that meet a monthly target. The factory's tooling
// year, speed, efficiency, quality and morale decide how much one line builds.
#include <cstdint>

namespace linesizing {

// Units a month one line builds of a contracted component (at least 50).
int componentLineOutput(int quality, int manuReq, int toolYear, int speed, int efficiency);
// Lines a component need takes: one, then one more while need is left and lines are free.
int componentLines(std::int64_t need, int output, int freeLines);
// 1.0 plus a tenth for each bought-in part of the vehicle (chassis, engine, gearbox).
float boughtPartsFactor(int bought);
// 5 from tooling of 1949 on, less for older tooling.
float toolingFactor(int toolYear);
// Factory quality against the vehicle's manufacturing requirement, held within 0.33..1.67.
float qualityRatio(int quality, int manuReq);
// Units a month one line builds at full speed; frozen at 2020 while the player plays on,
// and for tooling of 2026 on, where the year's form would divide by zero.
float lineRate(int toolYear, int speed, int efficiency, float quality, float boughtParts, bool frozen);
// What k lines build at full speed; morale below 0.8 scales it down.
int lineCapacity(float rate, int lines, double morale);
// The fewest lines (of the available) whose capacity still meets the target.
int chooseLines(float rate, int available, std::int64_t target, double morale);
// Staff of the lines (0 when below 1).
int lineEmployees(int capacity, int lines, int toolYear, int divisor, float boughtParts, bool frozen);
// The lowest speed from 0.4 in steps of 0.1 whose build exceeds the target (1.0 when none).
double lineSpeed(float rate, int lines, std::int64_t target, double morale);

}  // namespace linesizing
