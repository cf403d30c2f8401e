// The scientific functions: angle conversions, the trigonometric functions and their inverses
// in the current angle unit, e^x, LN, 10^x, LOG, the polar and rectangular conversions, the
// hours-minutes-seconds conversions and H.MS+, and the unit conversions.
//
// Each function is computed for the decimal its argument stands for, in long double
// arithmetic (modMath.h), and rounded to 12 significant digits. Angles in degrees and grads
// are reduced exactly, so that sine and cosine are exactly 0 at the multiples of a right
// angle and the tangent is 1e100 at its poles, which reading the display turns into
// 9.999999999e99.
#include <cmath>
#include <string>
#include <utility>

#include "clsOrvane.h"
#include "modDecimal.h"
#include "modMath.h"
#include "modNumber.h"

namespace orvane {

namespace {

enum : uint8_t { modeRad = 0, modeDeg = 1, modeGrd = 2 };

AngleUnit UnitOf(uint8_t mode) {
    switch (mode) {
        case modeDeg:
            return AngleUnit::Degrees;
        case modeGrd:
            return AngleUnit::Grads;
        default:
            return AngleUnit::Radians;
    }
}

// A sine, cosine or tangent rounded to 12 digits; the tangent's pole stays 1e100.
double TrigResult(double value) {
    return value == 1e100 ? value : RoundSig(value, 12);
}

double Sine(double x, uint8_t mode) {
    if (mode == modeRad) return SafeSin(x);
    return static_cast<double>(WideSine(x, UnitOf(mode)));
}

double Cosine(double x, uint8_t mode) {
    if (mode == modeRad) return SafeCos(x);
    return static_cast<double>(WideCosine(x, UnitOf(mode)));
}

double Tangent(double x, uint8_t mode) {
    if (mode == modeRad) return SafeTan(x);
    return static_cast<double>(WideTangent(x, UnitOf(mode)));
}

double WithSignOf(double magnitude, double value) {
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace

// ---- Angle conversions ----------------------------------------------------------------

int16_t clsOrvane::rad() {
    return Unary([](const clsOrvane&, double x) { return RoundSig(x * (PI15 / 180), 12); });
}

int16_t clsOrvane::deg() {
    // 180/pi from the full-precision arctangent, not from PI15.
    return Unary(
        [](const clsOrvane&, double x) { return RoundSig(x * (45 / std::atan(1.0)), 12); });
}

// ---- Sine, cosine, tangent and their inverses -----------------------------------------

int16_t clsOrvane::sin_() {
    return Unary([](const clsOrvane& e, double x) { return TrigResult(Sine(x, e.intMode)); });
}

int16_t clsOrvane::cos_() {
    return Unary([](const clsOrvane& e, double x) { return TrigResult(Cosine(x, e.intMode)); });
}

int16_t clsOrvane::tan_() {
    return Unary([](const clsOrvane& e, double x) { return TrigResult(Tangent(x, e.intMode)); });
}

int16_t clsOrvane::arcsin_() {
    return InverseTrig(WideArcSin);
}

int16_t clsOrvane::arccos_() {
    return InverseTrig(WideArcCos);
}

int16_t clsOrvane::InverseTrig(long double (*arc)(double x)) {
    if (programMode) return 0;
    if (std::fabs(stackX) > 1) {
        intError = errMath;
    } else {
        lastX = stackX;
        stackX = static_cast<double>(RadiansIn(arc(stackX), UnitOf(intMode)));
    }
    // X is rounded even when the argument was refused, as the calculator always did.
    stackX = RoundSig(stackX, 12);
    EndOperation();
    return 0;
}

int16_t clsOrvane::arctan_() {
    // Converted from radians by the full-precision arctangent, not by PI15.
    return Unary([](const clsOrvane& e, double x) {
        double angle = std::atan(x);
        if (e.intMode == modeDeg) {
            angle *= 45 / std::atan(1.0);
        } else if (e.intMode == modeGrd) {
            angle *= 50 / std::atan(1.0);
        }
        return RoundSig(angle, 12);
    });
}

// ---- Exponentials and logarithms ------------------------------------------------------

int16_t clsOrvane::epowX() {
    // e^231 is already past the range; capping the argument keeps exp finite.
    return Unary([](const clsOrvane&, double x) {
        return RoundSig(static_cast<double>(std::exp(WideOf(std::fmin(x, 231.0)))), 12);
    });
}

int16_t clsOrvane::inverselog() {
    return Unary(
        [](const clsOrvane&, double x) { return RoundSig(Power10(std::fmin(x, 100.0)), 12); });
}

int16_t clsOrvane::ln() {
    return Unary([](const clsOrvane&, double x) { return RoundSig(NaturalLog(x), 12); },
                 [](double x) { return x > 0; });
}

int16_t clsOrvane::log() {
    // Log10 is already rounded to 12 digits.
    return Unary([](const clsOrvane&, double x) { return Log10(x); },
                 [](double x) { return x > 0; });
}

// ---- Polar and rectangular ------------------------------------------------------------

int16_t clsOrvane::rectangular() {
    if (programMode) return 0;
    lastX = stackX;
    const long double radius = WideOf(stackX);
    const double angle = stackY;
    // The angle reduced as SIN and COS reduce it, without their window around the multiples of
    // pi in radians: a right angle in degrees gives x = 0 exactly.
    const AngleUnit unit = UnitOf(intMode);
    stackX = RoundSig(static_cast<double>(radius * WideCosine(angle, unit)), 12);
    stackY = RoundSig(static_cast<double>(radius * WideSine(angle, unit)), 12);
    EndOperation();
    return 0;
}

int16_t clsOrvane::polar() {
    if (programMode) return 0;
    const double x = stackX;
    const double y = stackY;
    const double radius = std::sqrt(x * x + y * y);
    if (radius == 0 || (y == 0 && x > 0)) {
        // The origin, or a point on the positive x axis: X already is the radius and Y the
        // angle.
        EndOperation();
        return 0;
    }
    lastX = x;
    double angle;
    if (y == 0) {
        angle = PI15;  // the negative x axis: exactly half a turn
    } else if (x == 0) {
        angle = PI15 / 2;  // the y axis: exactly a right angle
    } else {
        // The two-argument arctangent keeps its precision where y is tiny against x; the
        // arccosine of x / r loses it there, as 1 - c² cancels.
        angle = std::atan2(std::fabs(y), x);
    }
    angle = WithSignOf(angle, y);
    if (intMode == modeDeg) {
        angle *= 180 / PI15;
    } else if (intMode == modeGrd) {
        angle *= 200 / PI15;
    }
    stackY = RoundSig(angle, 12);
    stackX = RoundSig(radius, 12);
    EndOperation();
    return 0;
}

// ---- Hours, minutes and seconds -------------------------------------------------------

namespace {

// Decimal hours from H.MMSS: the fields are read from the ten-decimal text of |value|, so a
// minute or second field of 60 or more counts as it stands (1.75 is 1 h 75 min).
double HoursFromHms(double value) {
    const std::string text = FixedDigits(std::fabs(value), 10);
    const size_t point = text.find('.');
    const double hours = std::strtod(text.substr(0, point).c_str(), nullptr);
    const double minutes = std::strtod(text.substr(point + 1, 2).c_str(), nullptr);
    const double seconds = std::strtod(text.substr(point + 3, 8).c_str(), nullptr) / 1e6;
    const double result = RoundSig(hours + minutes / 60 + seconds / 3600, 15);
    return WithSignOf(result, value);
}

// The two-digit field of H.MMSS value `value` that starts `place` decimals after the point
// (1: the minutes, 3: the seconds), read from its decimal digits.
int HmsField(double value, int place) {
    const DecimalDigits form = ScientificDigits(value, 12);
    const auto digit = [&](int decimal) {
        const int index = form.exponent + decimal;  // the digit worth 10^-decimal
        return index >= 0 && index < 12 ? form.digits[index] - '0' : 0;
    };
    return digit(place) * 10 + digit(place + 1);
}

// `value` with a seconds or minutes field that rounded up to 60 carried into the next field.
double CarryHms(double value) {
    if (HmsField(value, 3) >= 60) value = RoundSig(value + 0.004, 12);  // 60 s: 1 min
    if (HmsField(value, 1) >= 60) value = RoundSig(value + 0.4, 12);    // 60 min: 1 h
    return value;
}

// H.MMSS from decimal hours. The minutes and seconds are taken whole from the time and the
// result is rounded once, to 12 digits, with a field that rounds up to 60 there carried. Once
// shown, X keeps only the display's `intShown` digits; where those would round a field up to
// 60, the result is that rounding, carried. So X is always a valid H.MMSS worth the hours to
// within its last digit.
double HmsFromHours(double value, int16_t intShown) {
    const double v = std::fabs(value);
    const double hours = std::floor(v);
    const double fraction = RoundSig(v - hours, 12);
    double minutes = std::floor(60 * fraction);
    double seconds = 3600 * fraction - 60 * minutes;
    // The two products are rounded apart, so the seconds left may fall a hair outside 0 to 60.
    if (seconds < 0) {
        minutes -= 1;
        seconds += 60;
    } else if (seconds >= 60) {
        minutes += 1;
        seconds -= 60;
    }
    const double result = CarryHms(RoundSig(seconds / 10000 + (minutes / 100 + hours), 12));
    const double shown = RoundSig(result, intShown);
    const double carried = CarryHms(shown);
    return WithSignOf(carried != shown ? carried : result, value);
}

}  // namespace

int16_t clsOrvane::hr() {
    return Unary([](const clsOrvane&, double x) { return HoursFromHms(x); });
}

int16_t clsOrvane::hms() {
    return Unary([](const clsOrvane& e, double x) { return HmsFromHours(x, e.displayWidth); });
}

int16_t clsOrvane::add_hms() {
    if (programMode) return 0;
    const double oldX = stackX;
    // Both operands to hours (Y by way of X), their sum through +, and back to H.MS.
    std::swap(stackX, stackY);
    hr();
    std::swap(stackX, stackY);
    hr();
    add();
    hms();
    lastX = oldX;
    EndOperation();
    return 0;
}

// ---- Unit conversions -----------------------------------------------------------------

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double KilogrammesPerPound = 0.45359237;

}  // namespace

int16_t clsOrvane::millimetres() {
    return Unary([](const clsOrvane&, double x) { return RoundSig(x * MillimetresPerInch, 12); });
}

int16_t clsOrvane::inches() {
    return Unary([](const clsOrvane&, double x) { return RoundSig(x / MillimetresPerInch, 12); });
}

int16_t clsOrvane::farenheight() {
    return Unary([](const clsOrvane&, double x) { return RoundSig(1.8 * x + 32, 12); });
}

int16_t clsOrvane::celsius() {
    return Unary([](const clsOrvane&, double x) { return RoundSig((x - 32) / 1.8, 12); });
}

int16_t clsOrvane::pounds() {
    return Unary([](const clsOrvane&, double x) { return RoundSig(x / KilogrammesPerPound, 12); });
}

int16_t clsOrvane::kilogrammes() {
    return Unary([](const clsOrvane&, double x) { return RoundSig(x * KilogrammesPerPound, 12); });
}

}  // namespace orvane
