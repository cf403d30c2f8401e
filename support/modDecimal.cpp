#include "modDecimal.h"

#include <algorithm>
#include <cmath>

#include "modNumber.h"

namespace orvane {

namespace {

constexpr const auto& LongPowers = PowersOfTen<long double, 28>;
constexpr int LongestExactPower = 27;

// A shift of the decimal point by more than this is done as a plain long double difference:
// the two numbers are then so far apart that nothing cancels.
constexpr int WidestExactShift = 25;

__int128 TenToThe(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

}  // namespace

HeldDecimal DecimalOf(double value) {
    if (value == 0 || !std::isfinite(value)) return {};
    uint64_t digits15 = 0;
    int order = 0;
    if (QuickDigits15(std::fabs(value), digits15, order)) {
        // The 15-digit form rounded half away from zero to 12 digits, as ScientificDigits does.
        auto digits = static_cast<int64_t>((digits15 + 500) / 1000);
        if (digits == 1000000000000) {
            digits = 100000000000;
            ++order;
        }
        return {value < 0 ? -digits : digits, order - 11};
    }
    const DecimalDigits form = ScientificDigits(value, 12);
    int64_t digits = 0;
    for (const char digit : form.digits)
        digits = digits * 10 + (digit - '0');
    return {value < 0 ? -digits : digits, form.exponent - 11};
}

long double ScaledByTen(long double value, int exponent) {
    while (exponent > LongestExactPower) {
        value *= LongPowers[LongestExactPower];
        exponent -= LongestExactPower;
    }
    while (exponent < -LongestExactPower) {
        value /= LongPowers[LongestExactPower];
        exponent += LongestExactPower;
    }
    return exponent >= 0 ? value * LongPowers[exponent] : value / LongPowers[-exponent];
}

long double WideValue(HeldDecimal decimal) {
    return ScaledByTen(static_cast<long double>(decimal.digits), decimal.exponent);
}

bool IsOnGrid(double value) {
    return RoundSig(value, 12) == value;
}

long double WideOf(double value) {
    if (!IsOnGrid(value)) return value;
    return WideValue(DecimalOf(value));
}

long double WideDifference(double a, double b) {
    if (!IsOnGrid(a) || !IsOnGrid(b)) return WideOf(a) - WideOf(b);
    const HeldDecimal x = DecimalOf(a);
    const HeldDecimal y = DecimalOf(b);
    if (x.digits == 0 || y.digits == 0 || std::abs(x.exponent - y.exponent) > WidestExactShift) {
        return WideValue(x) - WideValue(y);
    }
    // Both on the grid of the finer one, as whole numbers below 10^37.
    const int exponent = std::min(x.exponent, y.exponent);
    const __int128 difference =
        x.digits * TenToThe(x.exponent - exponent) - y.digits * TenToThe(y.exponent - exponent);
    return ScaledByTen(static_cast<long double>(difference), exponent);
}

double DecimalDifference(double a, double b) {
    return RoundSig(static_cast<double>(WideDifference(a, b)), 12);
}

}  // namespace orvane
