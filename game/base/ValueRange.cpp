/*
 * Passes a number through when it lies within inclusive bounds; otherwise logs the replacement and
 * returns it.
 */
#include "base/ValueRange.h"

#include <cmath>

#include "base/Log.h"
#include "base/TextConversion.h"

double withinRange(double value, double low, double high, double fallback, const std::string& what) {
    // NaN is tested first because both comparisons below are false for it, so it would be returned
    // unchanged.
    if (std::isnan(value)) {
        logMessage(what + " is not a number; " + doubleToString(fallback) + " is used");
        return fallback;
    }
    if (value < low || value > high) {
        double kept = value < low ? low : high;
        logMessage(what + " of " + doubleToString(value) + " is outside " + doubleToString(low) + ".." +
                   doubleToString(high) + "; " + doubleToString(kept) + " is used");
        return kept;
    }
    return value;
}
