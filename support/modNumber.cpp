#include "modNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvane {

namespace {

char gDecimalSeparator = '.';

// The digits of |value| with `count` significant digits as printf gives them (correctly
// rounded from the binary value), and the exponent of the first digit.
DecimalDigits ExactDigits(double value, int count) {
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

std::string FixedDigits(double value, int decimals) {
    std::string text;
    if (value != 0 && std::isfinite(value)) {
        const DecimalDigits base = BaseDigits(value, 15);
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

double RoundSig(double value, int16_t digits) {
    if (value == 0 || std::isnan(value)) return 0;
    const int count = digits < 1 ? 1 : (digits > 16 ? 16 : digits);
    const double sign = value < 0 ? -1.0 : 1.0;
    if (std::isinf(value)) value = sign * 1e300;
    const DecimalDigits form = ScientificDigits(value, count);
    double magnitude = 0;
    if (form.exponent >= 100) {
        // The largest number of `count` digits: 9.99...e99.
        const std::string nines = std::string(count, '9') + "e" + std::to_string(100 - count);
        std::from_chars(nines.data(), nines.data() + nines.size(), magnitude);
    } else if (form.exponent > -100) {
        const std::string text = form.digits + "e" + std::to_string(form.exponent - count + 1);
        std::from_chars(text.data(), text.data() + text.size(), magnitude);
    }
    return sign * magnitude;
}

double DecimalExponent(double value) {
    const double a = std::fabs(value);
    if (a >= 1 || a == 0) {
        int i = 0;
        while (i <= 100 && !(std::pow(10.0, i) > a))
            ++i;
        return i;
    }
    int n = 0;
    while (n > -101 && !(std::pow(10.0, n) < a))
        --n;
    return n;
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

double NumberFromText(std::string_view text) {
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
