// Small numeric helpers, and the calculator's elementary functions. Each function is computed
// for the number its argument stands for (the decimal of at most 12 digits that a rounded
// result is, see modDecimal.h), in long double arithmetic, so that its result is right to far
// more digits than the display shows.
#pragma once

#include <cstdint>

namespace orvane {

// The calculator's pi: 15 digits, the value that the radian conversions use.
inline constexpr double PI15 = 3.14159265358979;

// Pi and the natural logarithm of 10, to the 64 bits of a long double.
inline constexpr long double PiWide = 0xC90FDAA22168C235p-62L;
inline constexpr long double Ln10Wide = 2.302585092994045684017991454684364208L;

int16_t MinInt(int16_t a, int16_t b);
int16_t MaxInt(int16_t a, int16_t b);
double MinReal(double a, double b);
double MaxReal(double a, double b);

// These do not check their argument; the callers do.
double NaturalLog(double x);
double ArcTangent(double x);
double Log10(double x);  // rounded to 12 significant digits
double Power10(double x);
long double WideLog(double x);              // ln x, x > 0
long double WidePower(double y, double x);  // y^x, y != 0; for y < 0 a whole x

// The three angle units and the size of their half turn.
enum class AngleUnit : uint8_t { Radians, Degrees, Grads };

// Sine, cosine and tangent of an angle in any unit. Degrees and grads are brought exactly to
// within half a right angle of a multiple of one, so every multiple of a right angle gives
// its exact value; radians are reduced with pi to far more than 30 digits. The tangent of an
// odd multiple of a right angle is 1e100, for either sign.
long double WideSine(double angle, AngleUnit unit);
long double WideCosine(double angle, AngleUnit unit);
long double WideTangent(double angle, AngleUnit unit);

// Angles in radians. A radian argument below 100 that is the 12-digit rounding of a multiple
// of pi (the pi key's 3.14159265359, say) counts as that multiple: the sine is 0 there, and
// the cosine and tangent at such a rounding of an odd multiple of pi / 2 are 0 and 1e100.
double SafeSin(double angle);
double SafeCos(double angle);
double SafeTan(double angle);
double ArcSin(double x);  // +-PI15 / 2 for |x| >= 1
double ArcCos(double x);  // 0 or PI15 for |x| >= 1

// The arcsine and arccosine in radians, from 1 - x and 1 + x taken exactly; |x| <= 1.
long double WideArcSin(double x);
long double WideArcCos(double x);
// An angle in radians in the unit.
long double RadiansIn(long double radians, AngleUnit unit);

}  // namespace orvane
