// RoundSig with a short way for whole numbers, which running programs make all the time (loop
// counters, register numbers, sums of whole numbers). RoundSig first splits the value into its
// 15 significant digits and their exponent (or goes through its decimal text where that fails);
// a whole number of no more digits than are kept is its own rounding, so it can skip even that,
// and the result is the same. Programs of whole numbers run about a sixth faster for it
// (bench_format: BM_RoundKeptWholes against BM_RoundSigWholes).
#pragma once

#include <cmath>
#include <cstdint>

#include "modNumber.h"

namespace orvane {

// True when `value` is a whole number with at most `digits` digits (1 to 15); such a value is
// exact in the 15-digit form that RoundSig starts from.
inline bool IsShortWhole(double value, int16_t digits) {
    return digits >= 1 && digits <= 15 && std::fabs(value) < PowersOfTen<double, 16>[digits] &&
           value == std::trunc(value);
}

// The same as RoundSig(value, digits). A zero of either sign rounds to +0, as in RoundSig.
inline double RoundKept(double value, int16_t digits) {
    if (IsShortWhole(value, digits)) return value == 0 ? 0.0 : value;
    return RoundSig(value, digits);
}

}  // namespace orvane
