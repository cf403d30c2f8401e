#include "modMath.h"

#include <array>
#include <cmath>

#include "modDecimal.h"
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

// ---- Logarithms and powers ------------------------------------------------------------

long double WideLog(double x) {
    // Near 1 the logarithm is that of 1 + (x - 1), with x - 1 taken exactly: ln of the
    // rounded x would carry the rounding, magnified, into the result.
    if (x > 0.5 && x < 2) return std::log1p(WideDifference(x, 1.0));
    return std::log(WideOf(x));
}

double NaturalLog(double x) {
    return static_cast<double>(WideLog(x));
}

double ArcTangent(double x) {
    return std::atan(x);
}

double Log10(double x) {
    const long double log = x > 0.5 && x < 2 ? WideLog(x) / Ln10Wide : std::log10(WideOf(x));
    return RoundSig(static_cast<double>(log), 12);
}

double Power10(double x) {
    // 10^x = 10^n x 10^f with n whole, so that whole exponents give the exact powers.
    // Outside the range of a double (and of the scaling loop below).
    constexpr long double Above = 308, Below = -400;
    const long double wide = WideOf(x);
    if (wide > Above) return HUGE_VAL;
    if (wide < Below) return 0;
    const long double whole = std::floor(wide);
    const long double fraction = WideDifference(x, static_cast<double>(whole));
    return static_cast<double>(ScaledByTen(std::exp(fraction * Ln10Wide), static_cast<int>(whole)));
}

long double WidePower(double y, double x) {
    const long double power = std::exp(WideOf(x) * WideLog(std::fabs(y)));
    const bool odd = std::fmod(x, 2.0) != 0;
    return y < 0 && odd ? -power : power;
}

// ---- Sine, cosine and tangent ---------------------------------------------------------

namespace {

// An angle as a multiple of a right angle and what is left, in radians, within half a right
// angle of 0. `direct` marks a radian angle too large to reduce that way (DirectSineCosine).
struct ReducedAngle {
    long double radians = 0;
    long double multiple = 0;
    bool direct = false;
};

int QuarterOf(long double multiple) {
    const long double quarter = std::fmod(multiple, 4.0L);
    return static_cast<int>(quarter < 0 ? quarter + 4 : quarter);
}

// ---- Degrees and grads: exact on the decimal grid

struct UnitTurn {
    int64_t rightAngle;
    long double radiansPerUnit;
};

UnitTurn TurnOf(AngleUnit unit) {
    if (unit == AngleUnit::Grads) return {100, PiWide / 200};
    return {90, PiWide / 180};
}

// |digits| x 10^scale whole units, reduced modulo a full turn: 10^exponent reduced by repeated
// multiplication, so that 1e99 degrees comes out exact.
uint64_t UnitsInTurn(uint64_t magnitude, int exponent, uint64_t fullTurn) {
    uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power = power * 10 % fullTurn;
    return magnitude % fullTurn * power % fullTurn;
}

ReducedAngle ReduceOnGrid(HeldDecimal decimal, UnitTurn turn) {
    const bool negative = decimal.digits < 0;
    const auto magnitude = static_cast<uint64_t>(negative ? -decimal.digits : decimal.digits);
    // The number as `units` steps of 10^-scale, less whole turns; scale stays below 16 so that
    // four right angles in those steps fit into 63 bits.
    constexpr int FinestScale = 15;
    ReducedAngle reduced;
    if (decimal.exponent < -FinestScale) {
        // Below 10^-3 of a unit: nothing to reduce.
        reduced.radians = WideValue(decimal) * turn.radiansPerUnit;
        return reduced;
    }
    const int scale = decimal.exponent < 0 ? -decimal.exponent : 0;
    const auto step = static_cast<int64_t>(PowersOfTen<uint64_t, 16>[scale]);
    const int64_t right = turn.rightAngle * step;
    const uint64_t fullTurn = 4 * right;
    const uint64_t units = decimal.exponent >= 0
                               ? UnitsInTurn(magnitude, decimal.exponent, fullTurn)
                               : magnitude % fullTurn;
    const int64_t multiple = (static_cast<int64_t>(units) + right / 2) / right;
    const int64_t rest = static_cast<int64_t>(units) - multiple * right;
    reduced.radians = ScaledByTen(static_cast<long double>(rest), -scale) * turn.radiansPerUnit;
    reduced.multiple = static_cast<long double>(multiple);
    if (negative) {
        reduced.radians = -reduced.radians;
        reduced.multiple = -reduced.multiple;
    }
    return reduced;
}

// A value off the grid stands for itself: fmod and the subtraction of a whole multiple of a
// right angle are exact.
ReducedAngle ReduceOffGrid(double angle, UnitTurn turn) {
    const auto right = static_cast<long double>(turn.rightAngle);
    const long double inTurn = std::fmod(static_cast<long double>(angle), 4 * right);
    ReducedAngle reduced;
    reduced.multiple = std::nearbyint(inTurn / right);
    reduced.radians = (inTurn - reduced.multiple * right) * turn.radiansPerUnit;
    return reduced;
}

// ---- Radians: pi / 2 in three parts, and sums and products kept exact

constexpr long double HalfPi1 = 0xC90FDAA22168C235p-63L;
constexpr long double HalfPi2 = -0xECE675D1FC8F8CBBp-129L;
constexpr long double HalfPi3 = -0xB7ED8FBBACC19C60p-194L;

// A number as the unrounded sum of two long doubles.
struct WidePair {
    long double high = 0;
    long double low = 0;
};

WidePair TwoSum(long double a, long double b) {
    const long double sum = a + b;
    const long double back = sum - a;
    return {sum, (a - (sum - back)) + (b - back)};
}

// Veltkamp's split of a 64-bit significand into two halves of 32 bits.
WidePair Split(long double a) {
    constexpr long double Factor = 4294967297.0L;  // 2^32 + 1
    const long double scaled = Factor * a;
    const long double high = scaled - (scaled - a);
    return {high, a - high};
}

// Dekker's exact product.
WidePair TwoProduct(long double a, long double b) {
    const long double product = a * b;
    const WidePair x = Split(a);
    const WidePair y = Split(b);
    const long double error =
        ((x.high * y.high - product) + x.high * y.low + x.low * y.high) + x.low * y.low;
    return {product, error};
}

// The number a radian angle stands for, to about 128 bits.
bool PairOf(double angle, WidePair& pair) {
    constexpr long double Largest = 0x1p62L;
    if (!IsOnGrid(angle)) {
        pair = {angle, 0};
        return std::fabs(angle) < Largest;
    }
    const HeldDecimal decimal = DecimalOf(angle);
    if (decimal.exponent >= 0) {
        // A whole number: exact while it fits into 63 bits.
        const long double whole = WideValue(decimal);
        if (std::fabs(whole) >= Largest) return false;
        pair = {whole, 0};
        return true;
    }
    // digits / 10^s as the rounded quotient and its remainder, both divided by 10^s.
    const long double power = ScaledByTen(1, -decimal.exponent);
    const auto digits = static_cast<long double>(decimal.digits);
    const long double quotient = digits / power;
    const WidePair back = TwoProduct(quotient, power);
    pair = {quotient, ((digits - back.high) - back.low) / power};
    return true;
}

// The sine and cosine of a radian angle too large to reduce with the pair.
struct SineCosine {
    long double sine = 0;
    long double cosine = 1;
};

// Of a decimal digits x 10^e: digits x 5^e as a whole number in 32-bit limbs, so that each
// limb times 2^(32 i + e) is an exact long double, whose sine and cosine the long double
// functions give exactly reduced; the sum's come from them by the addition theorems.
SineCosine HugeSineCosine(HeldDecimal decimal) {
    constexpr int LimbCount = 10;  // 40 bits of digits and 99 factors of 5: 270 bits
    constexpr uint64_t Mask = 0xffffffff;
    std::array<uint64_t, LimbCount> limbs{};
    const uint64_t magnitude = decimal.digits < 0 ? -decimal.digits : decimal.digits;
    limbs[0] = magnitude & Mask;
    limbs[1] = magnitude >> 32;
    for (int i = 0; i < decimal.exponent; ++i) {
        uint64_t carry = 0;
        for (uint64_t& limb : limbs) {
            const uint64_t product = limb * 5 + carry;
            limb = product & Mask;
            carry = product >> 32;
        }
    }
    SineCosine sum;
    for (int i = 0; i < LimbCount; ++i) {
        if (limbs[i] == 0) continue;
        const long double part =
            std::ldexp(static_cast<long double>(limbs[i]), 32 * i + decimal.exponent);
        const long double sine = std::sin(part);
        const long double cosine = std::cos(part);
        sum = {sum.sine * cosine + sum.cosine * sine, sum.cosine * cosine - sum.sine * sine};
    }
    if (decimal.digits < 0) sum.sine = -sum.sine;
    return sum;
}

SineCosine DirectSineCosine(double angle) {
    if (IsOnGrid(angle)) return HugeSineCosine(DecimalOf(angle));
    return {std::sin(static_cast<long double>(angle)), std::cos(static_cast<long double>(angle))};
}

ReducedAngle ReduceRadians(double angle) {
    ReducedAngle reduced;
    WidePair pair;
    if (!PairOf(angle, pair)) {
        reduced.direct = true;
        return reduced;
    }
    const long double multiple = std::nearbyint(pair.high / HalfPi1);
    // The multiple of the first part is so close to the angle that the difference is exact.
    const WidePair first = TwoProduct(multiple, HalfPi1);
    const WidePair second = TwoProduct(multiple, HalfPi2);
    const long double third = multiple * HalfPi3;
    const WidePair head = TwoSum(pair.high - first.high, -second.high);
    reduced.radians = head.high + (head.low + pair.low - first.low - second.low - third);
    reduced.multiple = multiple;
    return reduced;
}

ReducedAngle Reduce(double angle, AngleUnit unit) {
    if (unit == AngleUnit::Radians) return ReduceRadians(angle);
    const UnitTurn turn = TurnOf(unit);
    if (IsOnGrid(angle)) return ReduceOnGrid(DecimalOf(angle), turn);
    return ReduceOffGrid(angle, turn);
}

// A zero of either sign as +0.
long double Signless(long double value) {
    return value + 0.0L;
}

// sin(r + quarter × 90°) for |r| within an eighth of a turn, each quarter through the function
// that is exact near its zero.
long double SineInQuarter(long double r, int quarter) {
    switch (quarter % 4) {
        case 1:
            return std::cos(r);
        case 2:
            return Signless(-std::sin(r));
        case 3:
            return -std::cos(r);
        default:
            return Signless(std::sin(r));
    }
}

}  // namespace

long double WideSine(double angle, AngleUnit unit) {
    const ReducedAngle reduced = Reduce(angle, unit);
    if (reduced.direct) return DirectSineCosine(angle).sine;
    return SineInQuarter(reduced.radians, QuarterOf(reduced.multiple));
}

// The cosine is the sine a quarter turn on.
long double WideCosine(double angle, AngleUnit unit) {
    const ReducedAngle reduced = Reduce(angle, unit);
    if (reduced.direct) return DirectSineCosine(angle).cosine;
    return SineInQuarter(reduced.radians, QuarterOf(reduced.multiple) + 1);
}

long double WideTangent(double angle, AngleUnit unit) {
    const ReducedAngle reduced = Reduce(angle, unit);
    if (reduced.direct) {
        const SineCosine both = DirectSineCosine(angle);
        return both.sine / both.cosine;
    }
    if (QuarterOf(reduced.multiple) % 2 == 0) return Signless(std::tan(reduced.radians));
    if (reduced.radians == 0) return 1e100;
    return -1 / std::tan(reduced.radians);
}

namespace {

// True when a radian angle is the 12-digit rounding of the nonzero multiple of pi / 2 that
// its reduction took off: as close to that multiple as the machine's numbers can come. Only
// below 100, where twelve digits still tell the multiples of pi / 2 apart by far.
bool IsRoundedMultiple(double angle, long double& multiple) {
    constexpr double Window = 100;
    multiple = 0;
    if (!(std::fabs(angle) < Window)) return false;
    const ReducedAngle reduced = ReduceRadians(angle);
    multiple = reduced.multiple;
    if (multiple == 0) return false;
    const auto exact = static_cast<double>(multiple * (PiWide / 2));
    return RoundSig(angle, 12) == RoundSig(exact, 12);
}

}  // namespace

double SafeSin(double angle) {
    long double multiple = 0;
    if (IsRoundedMultiple(angle, multiple) && QuarterOf(multiple) % 2 == 0) return 0;
    return static_cast<double>(WideSine(angle, AngleUnit::Radians));
}

double SafeCos(double angle) {
    long double multiple = 0;
    if (IsRoundedMultiple(angle, multiple) && QuarterOf(multiple) % 2 == 1) return 0;
    return static_cast<double>(WideCosine(angle, AngleUnit::Radians));
}

double SafeTan(double angle) {
    long double multiple = 0;
    if (IsRoundedMultiple(angle, multiple)) return QuarterOf(multiple) % 2 == 1 ? 1e100 : 0;
    return static_cast<double>(WideTangent(angle, AngleUnit::Radians));
}

// ---- Inverse functions ----------------------------------------------------------------

namespace {

// sqrt(1 - x^2) as sqrt((1 - x)(1 + x)), both factors exact before their product.
long double Complement(double x) {
    return std::sqrt(WideDifference(1.0, x) * WideDifference(1.0, -x));
}

}  // namespace

long double WideArcSin(double x) {
    if (std::fabs(x) >= 1) return x < 0 ? -PiWide / 2 : PiWide / 2;
    return std::atan2(WideOf(x), Complement(x));
}

long double WideArcCos(double x) {
    if (std::fabs(x) >= 1) return x > 0 ? 0 : PiWide;
    return std::atan2(Complement(x), WideOf(x));
}

double ArcSin(double x) {
    if (std::fabs(x) < 1) return static_cast<double>(WideArcSin(x));
    return x < 0 ? -PI15 / 2 : PI15 / 2;
}

double ArcCos(double x) {
    if (std::fabs(x) < 1) return static_cast<double>(WideArcCos(x));
    return x > 0 ? 0 : PI15;
}

long double RadiansIn(long double radians, AngleUnit unit) {
    switch (unit) {
        case AngleUnit::Degrees:
            return radians * (180 / PiWide);
        case AngleUnit::Grads:
            return radians * (200 / PiWide);
        default:
            return radians;
    }
}

}  // namespace orvane
