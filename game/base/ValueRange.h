#pragma once
// Numbers read from files the player or a mod can edit are kept within what the game can
// use: a value outside the range is clamped, one that is not a number takes the fallback,
// and either case leaves a log line naming the value.
#include <string>

double withinRange(double value, double low, double high, double fallback, const std::string& what);
