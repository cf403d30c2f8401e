// Small numeric helpers, and sine, cosine and tangent that are exact at the multiples of a
// right angle, where the binary value of pi would otherwise leave a tiny residue.
#pragma once

#include <cstdint>

namespace orvane {

// The calculator's pi: 15 digits, the value every angle conversion uses.
inline constexpr double PI15 = 3.14159265358979;

int16_t MinInt(int16_t a, int16_t b);
int16_t MaxInt(int16_t a, int16_t b);
double MinReal(double a, double b);
double MaxReal(double a, double b);

// These do not check their argument; the callers do.
double NaturalLog(double x);
double ArcTangent(double x);
double Log10(double x);  // rounded to 12 significant digits
double Power10(double x);

// Angles in radians.
double SafeSin(double angle);  // exactly 0 at the multiples of PI15
double SafeCos(double angle);  // exactly 0 at the odd multiples of PI15 / 2
double SafeTan(double angle);  // 1e100 at +-PI15 / 2
double ArcSin(double x);       // +-PI15 / 2 for |x| >= 1
double ArcCos(double x);       // 0 or PI15 for |x| >= 1

}  // namespace orvane
