#include "modNumber.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace orvane {

namespace {

// 10^0 to 10^27: all exact in the 64-bit significand of the x87 long double (5^27 < 2^64).
constexpr const auto& LongPowers = PowersOfTen<long double, 28>;

// The quick form needs long double arithmetic with 64 significant bits. Some hosts (and
// emulators such as valgrind) give less; then every value takes the text way.
bool HasWideLongDouble() {
    static const bool wide = [] {
        volatile long double one = 1;
        volatile long double tiny = 0x1p-63L;
        return std::numeric_limits<long double>::digits >= 64 && one + tiny != one;
    }();
    return wide;
}

// magnitude * 10^(14 - exponent), within one unit in the last of 64 bits; false when the
// power of ten is not exact.
bool ScaleToFifteen(double magnitude, int exponent, long double& scaled) {
    const int shift = 14 - exponent;
    if (shift >= 0 && shift <= 27) {
        scaled = static_cast<long double>(magnitude) * LongPowers[shift];
        return true;
    }
    if (shift < 0 && shift >= -27) {
        scaled = static_cast<long double>(magnitude) / LongPowers[-shift];
        return true;
    }
    return false;
}

}  // namespace

bool QuickDigits15(double magnitude, uint64_t& digits, int& exponent) {
    if (!(magnitude >= 1e-13 && magnitude < 1e41) || !HasWideLongDouble()) return false;
    // A scaled value so close to a bound or to a half that the error of the product could
    // decide it goes the text way; the error is below 2^-14 here, far inside this margin.
    constexpr long double Margin = 0x1p-10L;
    constexpr long double Low = 1e14L, High = 1e15L;
    // The binary exponent from the bits (every magnitude here is a normal number), and from
    // it a guess at the decimal order: floor(binary * log10(2)) with log10(2) as 78913 / 2^18.
    // The guess is the order or one off it, which the loop below corrects.
    const int binary = static_cast<int>((std::bit_cast<uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    int order = (binary * 78913) >> 18;
    long double scaled = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 3 || !ScaleToFifteen(magnitude, order, scaled)) return false;
        if (scaled < Low - Margin) {
            --order;
        } else if (scaled >= High + Margin) {
            ++order;
        } else if (scaled <= Low + Margin || scaled >= High - Margin) {
            return false;
        } else {
            break;
        }
    }
    // The scaled value is below 2^50, so the whole part and the fraction are both exact. The
    // whole part is rounded in the current mode and then corrected: a cast would switch the
    // x87 unit to truncation and back, which costs more than the rest of this function.
    long long rounded = std::llrint(scaled);
    if (static_cast<long double>(rounded) > scaled) --rounded;
    const auto whole = static_cast<uint64_t>(rounded);
    const long double fraction = scaled - static_cast<long double>(whole);
    if (fraction > 0.5L - Margin && fraction < 0.5L + Margin) return false;
    digits = whole + (fraction > 0.5L ? 1 : 0);
    exponent = order;
    if (digits == 1000000000000000) {
        // 9.99999999999999|7 rounds up to the next power of ten.
        digits = 100000000000000;
        ++exponent;
    }
    return true;
}

namespace {

char gDecimalSeparator = '.';

// The digits of |value| with `count` significant digits as printf gives them (correctly
// rounded from the binary value), and the exponent of the first digit.
DecimalDigits TextDigits(double value, int count) {
    // to_chars, unlike printf, does not follow the C locale that a window toolkit may set.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, count - 1)
                         .ptr;
    DecimalDigits result;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') result.digits.push_back(*p);
    }
    if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, result.exponent);
    return result;
}

// The same digits, with the 15-digit form (the one every rounding starts from) taken the
// quick way where it can be.
DecimalDigits ExactDigits(double value, int count) {
    uint64_t whole = 0;
    int exponent = 0;
    if (count != 15 || !QuickDigits15(std::fabs(value), whole, exponent)) {
        return TextDigits(value, count);
    }
    DecimalDigits result;
    result.digits.resize(15);
    for (int i = 14; i >= 0; --i) {
        result.digits[i] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    result.exponent = exponent;
    return result;
}

// Rounds a digit string half away from zero to `count` digits; a carry out of the first
// digit moves into the exponent.
DecimalDigits RoundDigits(DecimalDigits form, int count) {
    if (static_cast<int>(form.digits.size()) <= count) {
        form.digits.append(count - form.digits.size(), '0');
        return form;
    }
    const bool up = form.digits[count] >= '5';
    form.digits.resize(count);
    if (!up) return form;
    int i = count - 1;
    for (; i >= 0 && form.digits[i] == '9'; --i)
        form.digits[i] = '0';
    if (i >= 0) {
        ++form.digits[i];
    } else {
        form.digits.insert(form.digits.begin(), '1');
        form.digits.pop_back();
        ++form.exponent;
    }
    return form;
}

// The decimal form a rounding starts from: 15 significant digits, or more when more are
// asked for.
DecimalDigits BaseDigits(double value, int count) {
    return ExactDigits(value, count <= 15 ? 15 : 17);
}

}  // namespace

DecimalDigits ScientificDigits(double value, int count) {
    if (value == 0 || !std::isfinite(value)) return {std::string(count, '0'), 0};
    return RoundDigits(BaseDigits(value, count), count);
}

namespace {

// FixedDigits from the 15-digit form, through digit strings.
std::string FixedFromForm(double value, int decimals, const DecimalDigits& base) {
    std::string text;
    if (value != 0 && std::isfinite(value)) {
        // Digits kept: those down to 10^-decimals.
        const int keep = base.exponent + 1 + decimals;
        if (keep > 0) {
            const DecimalDigits rounded = RoundDigits(base, keep);
            // A carry may have added a leading digit: the exponent tells.
            const int integerDigits = rounded.exponent + 1;
            const int count = static_cast<int>(rounded.digits.size());
            if (integerDigits > 0) {
                text = rounded.digits.substr(0, std::min(integerDigits, count));
                if (integerDigits > count) text.append(integerDigits - count, '0');
                text.push_back('.');
                if (integerDigits < count) text += rounded.digits.substr(integerDigits);
            } else {
                text = "0.";
                text.append(-integerDigits, '0');
                text += rounded.digits;
            }
            text.resize(text.find('.') + 1 + decimals, '0');
            return text;
        }
        if (keep == 0 && base.digits[0] >= '5') {
            // Rounds up to one unit of the last place shown.
            text = decimals == 0 ? std::string("1.") : "0." + std::string(decimals - 1, '0') + "1";
            return text;
        }
    }
    text = "0.";
    text.append(decimals, '0');
    return text;
}

// FixedDigits on the quick 15-digit form, as whole numbers: false where it does not apply.
bool QuickFixed(double value, int decimals, std::string& text) {
    uint64_t whole = 0;
    int exponent = 0;
    if (decimals < 0 || decimals > 15 || value == 0 || !std::isfinite(value) ||
        !QuickDigits15(std::fabs(value), whole, exponent)) {
        return false;
    }
    // Digits kept: those down to 10^-decimals.
    const int keep = exponent + 1 + decimals;
    if (keep <= 0 || keep > 15) return false;
    constexpr const auto& Powers = PowersOfTen<uint64_t, 17>;
    const uint64_t unit = Powers[15 - keep];
    uint64_t shown = whole / unit;  // the value in units of 10^-decimals
    if (unit > 1 && whole % unit >= unit / 2) ++shown;
    char buffer[48];
    char* end = std::to_chars(buffer, buffer + 24, shown / Powers[decimals]).ptr;
    *end++ = '.';
    uint64_t fraction = shown % Powers[decimals];
    for (int i = decimals - 1; i >= 0; --i) {
        end[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    text.assign(buffer, end + decimals);
    return true;
}

}  // namespace

std::string FixedDigitsByText(double value, int decimals) {
    const bool any = value != 0 && std::isfinite(value);
    return FixedFromForm(value, decimals, any ? TextDigits(value, 15) : DecimalDigits{});
}

std::string FixedDigits(double value, int decimals) {
    std::string text;
    if (QuickFixed(value, decimals, text)) return text;
    const bool any = value != 0 && std::isfinite(value);
    return FixedFromForm(value, decimals, any ? BaseDigits(value, 15) : DecimalDigits{});
}

namespace {

// The number `whole` times 10^scale, correctly rounded. Where the whole number and the power of
// ten are both exact doubles, one multiplication or division is correctly rounded by itself;
// elsewhere the text is parsed.
double DigitsValue(uint64_t whole, int scale) {
    constexpr const auto& ExactPowers = PowersOfTen<double, 23>;
    if (whole < (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
        const double m = static_cast<double>(whole);
        return scale >= 0 ? m * ExactPowers[scale] : m / ExactPowers[-scale];
    }
    const std::string text = std::to_string(whole) + "e" + std::to_string(scale);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The whole number a digit string denotes (at most 17 digits here, so it fits).
uint64_t DigitsWhole(const std::string& digits) {
    uint64_t whole = 0;
    for (char c : digits)
        whole = whole * 10 + static_cast<uint64_t>(c - '0');
    return whole;
}

constexpr const auto& WholePowers = PowersOfTen<uint64_t, 17>;

// RoundSig on the quick 15-digit form: the same rounding on a whole number instead of a
// digit string. False where the quick form is not to be had.
bool QuickRoundSig(double value, int count, double& result) {
    uint64_t whole = 0;
    int exponent = 0;
    if (count > 15 || !QuickDigits15(std::fabs(value), whole, exponent)) return false;
    const uint64_t unit = WholePowers[15 - count];
    const uint64_t rest = whole % unit;
    whole /= unit;
    // Half away from zero: the first dropped digit is 5 or more.
    if (unit > 1 && rest >= unit / 2) ++whole;
    if (whole == WholePowers[count]) {
        whole = WholePowers[count - 1];
        ++exponent;
    }
    // The quick form covers orders -13 to 41 only, far inside the display's range.
    const double magnitude = DigitsValue(whole, exponent - count + 1);
    result = value < 0 ? -magnitude : magnitude;
    return true;
}

}  // namespace

double RoundSigByText(double value, int16_t digits) {
    if (value == 0 || std::isnan(value)) return 0;
    const int count = digits < 1 ? 1 : (digits > 16 ? 16 : digits);
    const double sign = value < 0 ? -1.0 : 1.0;
    if (std::isinf(value)) value = sign * 1e300;
    const DecimalDigits form = RoundDigits(TextDigits(value, count <= 15 ? 15 : 17), count);
    double magnitude = 0;
    if (form.exponent >= 100) {
        // The largest number of `count` digits: 9.99...e99.
        magnitude = DigitsValue(WholePowers[count] - 1, 100 - count);
    } else if (form.exponent > -100) {
        magnitude = DigitsValue(DigitsWhole(form.digits), form.exponent - count + 1);
    }
    return sign * magnitude;
}

double RoundSig(double value, int16_t digits) {
    if (value == 0 || std::isnan(value)) return 0;
    const int count = digits < 1 ? 1 : (digits > 16 ? 16 : digits);
    double result = 0;
    if (QuickRoundSig(value, count, result)) return result;
    return RoundSigByText(value, digits);
}

namespace {

// 10^i for i from -101 to 101, computed as the decimal order has always computed them, so
// that exact powers compare equal to their decimal literals.
struct PowerTable {
    std::array<double, 203> power{};
    PowerTable() {
        for (int i = -101; i <= 101; ++i)
            power[i + 101] = std::pow(10.0, i);
    }
    double operator()(int i) const { return power[i + 101]; }
};

const PowerTable& Powers() {
    static const PowerTable table;
    return table;
}

}  // namespace

double DecimalExponent(double value) {
    const double a = std::fabs(value);
    const PowerTable& ten = Powers();
    if (a >= 1 || a == 0) {
        // The smallest i from 0 with 10^i > a, at most 101.
        int low = 0, high = 101;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (ten(middle) > a) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }
    // The largest n from 0 down with 10^n < a, at least -101.
    int low = -101, high = 0;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (ten(middle) < a) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

char DecimalSeparator() {
    return gDecimalSeparator;
}

char OtherSeparator() {
    return gDecimalSeparator == '.' ? ',' : '.';
}

void SetDecimalSeparator(char separator) {
    gDecimalSeparator = separator == ',' ? ',' : '.';
}

namespace {

// A plain decimal of at most 15 digits (a sign, digits, group separators, blanks and one
// point; no exponent), read without the general parser: its digits form a whole number below
// 2^53 and one division by an exact power of ten rounds it just as reading the text does.
// Number entry reads X after every digit keyed, also in running programs. False for any
// other text.
bool ReadPlain(std::string_view text, double& value) {
    const char point = DecimalSeparator();
    const char group = OtherSeparator();
    uint64_t digits = 0;
    int count = 0;
    int fraction = 0;
    bool blnPoint = false;
    bool blnNegative = false;
    bool blnSigned = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (++count > 15) return false;
            digits = digits * 10 + static_cast<uint64_t>(c - '0');
            if (blnPoint) ++fraction;
        } else if (c == point && !blnPoint) {
            blnPoint = true;
        } else if ((c == '-' || c == '+') && !blnSigned && count == 0 && !blnPoint) {
            blnSigned = true;
            blnNegative = c == '-';
        } else if (c != ' ' && c != group) {
            return false;
        }
    }
    if (count == 0) return false;
    value = static_cast<double>(digits) / PowersOfTen<double, 16>[fraction];
    if (blnNegative) value = -value;
    return true;
}

}  // namespace

double NumberFromText(std::string_view text) {
    if (double value = 0; ReadPlain(text, value)) return value;
    std::string plain;
    plain.reserve(text.size());
    const char point = DecimalSeparator();
    const char group = OtherSeparator();
    for (char c : text) {
        if (c == point) {
            plain.push_back('.');
        } else if (c != group && c != ' ') {
            plain.push_back(c);
        }
    }
    if (!plain.empty() && plain[0] == '+') plain.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Only an exponent far beyond the machine's range gets here; the sign tells the side.
        const bool negative = !plain.empty() && plain[0] == '-';
        const bool tiny =
            plain.find("e-") != std::string::npos || plain.find("E-") != std::string::npos;
        return tiny ? 0.0 : (negative ? -1e300 : 1e300);
    }
    if (error != std::errc() || !std::isfinite(value)) return 0;
    (void)end;
    return value;
}

std::string NumberToFileText(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    const DecimalDigits form = ExactDigits(value, 15);
    std::string digits = form.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());
    const int e = form.exponent;
    std::string text = value < 0 ? "-" : "";
    if (e >= 15 || e < -5) {
        text += digits.substr(0, 1);
        if (count > 1) text += "." + digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        return text + exponent;
    }
    if (e >= 0) {
        if (count <= e + 1) return text + digits + std::string(e + 1 - count, '0');
        return text + digits.substr(0, e + 1) + "." + digits.substr(e + 1);
    }
    return text + "0." + std::string(-e - 1, '0') + digits;
}

}  // namespace orvane
