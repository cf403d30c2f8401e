// The decimal behind a double. Every number the calculator holds is a decimal of at most 12
// significant digits; its double is only the nearest binary value. Where a function magnifies
// the difference (a logarithm near 1, an arccosine near 1, a difference of two close numbers,
// a sine near a multiple of a half turn), it starts from these decimals instead.
#pragma once

#include <cstdint>

namespace orvane {

// digits x 10^exponent, with |digits| below 10^12.
struct HeldDecimal {
    int64_t digits = 0;
    int exponent = 0;
};

// The 12-digit decimal a double stands for (its rounding to 12 significant digits).
HeldDecimal DecimalOf(double value);

// value x 10^exponent, with one rounding where the power of ten is exact (to 10^27).
long double ScaledByTen(long double value, int exponent);

// The decimal as a long double, rounded once where the power of ten is exact.
long double WideValue(HeldDecimal decimal);

// True when the value is the double of a decimal of at most 12 significant digits, as every
// rounded result is. A value that is not (an unrounded product, a constant of 15 digits)
// stands for itself: the two functions below then take it exactly as it is.
bool IsOnGrid(double value);

// The number a value stands for, as a long double.
long double WideOf(double value);

// a - b for the numbers a and b stand for: exact, then rounded once to a long double.
long double WideDifference(double a, double b);

// a - b for the numbers they stand for, rounded to 12 significant digits.
double DecimalDifference(double a, double b);

}  // namespace orvane
