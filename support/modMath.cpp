#include "modMath.h"

#include <cmath>

#include "modNumber.h"

namespace orvane {

int16_t MinInt(int16_t a, int16_t b) {
    return b < a ? b : a;
}
int16_t MaxInt(int16_t a, int16_t b) {
    return b >= a ? b : a;
}
double MinReal(double a, double b) {
    return a > b ? b : a;
}
double MaxReal(double a, double b) {
    return a > b ? a : b;
}

double NaturalLog(double x) {
    return std::log(x);
}
double ArcTangent(double x) {
    return std::atan(x);
}
double Log10(double x) {
    return RoundSig(std::log(x) / std::log(10.0), 12);
}
double Power10(double x) {
    return std::pow(10.0, x);
}

double SafeSin(double angle) {
    const double q = angle / PI15;
    if (RoundSig(q, 12) == std::floor(q)) return 0;
    return std::sin(angle);
}

double SafeCos(double angle) {
    const double q = angle / PI15;
    if (RoundSig(q, 12) - 0.5 == std::floor(q)) return 0;
    return std::cos(angle);
}

namespace {

// PI15 / 2 at 12 digits, as every reduced angle is compared; rounded once, not at every call.
double RightAngle12() {
    static const double rounded = RoundSig(PI15 / 2, 12);
    return rounded;
}

}  // namespace

double SafeTan(double angle) {
    const double k = std::floor(angle / PI15);
    const double reduced = angle - k * PI15;
    if (std::fabs(RoundSig(reduced, 12)) == RightAngle12()) return 1e100;
    return std::tan(reduced);
}

double ArcSin(double x) {
    if (std::fabs(x) < 1) return std::atan(x / std::sqrt(1 - x * x));
    return x < 0 ? -PI15 / 2 : PI15 / 2;
}

double ArcCos(double x) {
    if (std::fabs(x) < 1) return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
    return x > 0 ? 0 : PI15;
}

}  // namespace orvane
