#pragma once
// Fast approximate powers. Design ratings, prices and year factors are defined by
// these coarse results, so they must not be replaced by exact powers.

// 2 to the power p (p up to 128; below -126 it is clamped).
float fastPow2(float p);
// x to the power p for x > 0, as fastPow2(p * log2(x)) with the approximate log.
float fastPow(float x, float p);
// The coarser form used by the game data formulas; only meaningful for x > 0.
float fasterPow(float x, float p);
