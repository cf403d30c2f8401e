// The display text: dark when off, an error text, the program step in PRGM mode, the number
// being keyed in, or X in FIX, SCI or ENG.
//
// Every rounding shown here is half away from zero on the decimal digits of the value (through
// the support helpers), never printf's rounding of the binary value, so 1.005 in FIX 2 shows
// 1.01 as typed. The separators are looked up at every call: the locale decides them.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "clsOrvane.h"
#include "modNumber.h"
#include "modRounding.h"
#include "modString.h"

namespace orvane {

namespace {

// The largest magnitude the formatters take as it is; larger ones are first brought to the
// display's own largest number (9.999999999e99 at ten digits).
constexpr double FormatLimit = 9.99999999999e99;

// A scientific mantissa field is nine characters: sign, digit, point, six decimals.
constexpr std::size_t MantissaFieldWidth = 9;

// Digits and blanks are what take display cells in a step line.
int CellCount(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == ' '; }));
}

// A plain "123.45" from the helpers, with the locale's decimal separator.
std::string WithSeparator(std::string text) {
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return text;
}

// The text padded with blanks, or cut, to exactly `width` characters.
std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The exponent field: a blank or "-" and at least two digits (' 05', '-05').
std::string ExponentField(int exponent) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%c%02d", exponent < 0 ? '-' : ' ', std::abs(exponent));
    return buffer;
}

// Equal to the last bit: a zero of the other sign, or a NaN, is another value.
bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The integer digits of a whole number below 10^15, which has no more than that.
std::size_t WholeDigits(double value, char* digits) {
    auto whole = static_cast<uint64_t>(std::fabs(value));
    char reversed[16];
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    for (std::size_t i = 0; i < count; ++i)
        digits[i] = reversed[count - 1 - i];
    return count;
}

// A fixed-point text: the sign, the integer digits grouped in threes when `grouped`, the
// separator and the decimals, cut to the width (a group separator takes no digit's place).
std::string FixedText(bool negative, std::string_view whole, std::string_view decimals, int width,
                      bool grouped) {
    std::string text(1, negative ? '-' : ' ');
    int groups = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0) {
            text.push_back(OtherSeparator());
            ++groups;
        }
        text.push_back(whole[i]);
    }
    text.push_back(DecimalSeparator());
    text.append(decimals);
    const int limit = std::max(0, width + 2 + groups);
    if (text.size() > static_cast<std::size_t>(limit)) text.resize(limit);
    return text;
}

// The fixed text of a whole number from its digits: as many zeros as fit the width.
std::string WholeText(double value, const char* digits, std::size_t count, int places, int width,
                      bool grouped) {
    const int order = value == 0 ? 0 : static_cast<int>(count);
    const int shown = std::max(0, std::min(places, width - order));
    return FixedText(value < 0, std::string_view(digits, count), std::string(shown, '0'), width,
                     grouped);
}

// True when the value shows as nothing but zeros at that many decimals.
bool ShowsAsZero(double value, int decimals) {
    const std::string digits = FixedDigits(value, decimals);
    return digits.find_first_of("123456789") == std::string::npos;
}

// A scientific number in two parts: the mantissa (sign, digits and point, not yet fitted to
// its field) and the power of ten.
struct ScientificParts {
    std::string mantissa;
    int exponent = 0;
};

ScientificParts Scientific(double value, int decimals, int width) {
    // The 12-digit form first, as every result of the machine has at most 12 digits.
    const DecimalDigits form = ScientificDigits(value, 12);
    long long whole = 0;
    std::from_chars(form.digits.data(), form.digits.data() + form.digits.size(), whole);
    const double full = static_cast<double>(whole) / 1e11;  // 1 <= full < 10, or 0
    const double shown = RoundSig(full, static_cast<int16_t>(std::clamp(width, 1, 16)));

    ScientificParts parts{std::string(1, value < 0 ? '-' : ' '), form.exponent};
    std::string digits = FixedDigits(shown, decimals);
    if (digits[1] != '.') {
        // The mantissa rounded up to 10.
        if (parts.exponent < 99) {
            digits = FixedDigits(shown / 10, decimals);
            ++parts.exponent;
        } else {
            // There is no power of ten left: the display shows the largest mantissa it has,
            // with an explicit sign. A mantissa that would round up to 10 even at nine
            // decimals stays at 9.999999999 rather than showing a two-digit "10.".
            digits = FixedDigits(full, 9);
            if (digits[1] != '.') digits = "9.999999999";
            parts.mantissa[0] = value < 0 ? '-' : '+';
        }
    }
    parts.mantissa += WithSeparator(digits);
    return parts;
}

}  // namespace

std::string clsOrvane::output() {
    if (!machineOn) return {};
    if (intError != 0) return ErrorText();
    if (programMode) return current();
    if (blnNumberEntry) return EntryText();
    return ResultText();
}

std::string clsOrvane::ErrorText() const {
    if (intError > 0) return "  Error " + std::to_string(intError - 1);
    return " Pr Error";
}

std::string clsOrvane::ResultText() {
    // A result keeps no more digits than the display shows once it has been seen. A running
    // program reads the display after every step, and X often stays as it was: X rounded
    // already rounds to itself, and its text is still the one kept.
    const char point = DecimalSeparator();
    ShownResult& shown = lastShown;
    if (!SameBits(stackX, shown.value) || shown.precision != intPrecision ||
        shown.width != displayWidth || shown.display != intDisplay ||
        shown.formatted != blnFormatted || shown.separator != point) {
        stackX = RoundKept(stackX, displayWidth);
        shown.text = FormatNumber(stackX, intPrecision, displayWidth);
        shown.value = stackX;
        shown.precision = intPrecision;
        shown.width = displayWidth;
        shown.display = intDisplay;
        shown.formatted = blnFormatted;
        shown.separator = point;
    }
    std::string text = shown.text;
    if (blnNegativeZero && !blnFormatted && !text.empty()) text[0] = '-';
    return text;
}

std::string clsOrvane::EntryText() {
    stackX = EntryValue();
    if (blnExponentEntry) {
        // The mantissa as keyed, cut or padded to nine cells (group separators take none),
        // then the exponent.
        const char group = OtherSeparator();
        std::string text;
        std::size_t cells = 0;
        for (char c : strEntryText) {
            if (cells == MantissaFieldWidth) break;
            text.push_back(c);
            if (c != group) ++cells;
        }
        text.append(MantissaFieldWidth - cells, ' ');
        return text + strExponentText;
    }
    if (strEntryText.size() > 2) return strEntryText;
    stackX = 0;
    return {strEntryText.empty() ? ' ' : strEntryText[0], '0', DecimalSeparator()};
}

std::string clsOrvane::mantissa() const {
    return " " + ScientificDigits(RoundSig(stackX, 12), 10).digits;
}

std::string clsOrvane::current() const {
    return FormatStepLine(intCounter, step());
}

std::string clsOrvane::FormatNumber(double value, int16_t decimals, int16_t width) const {
    if (!(std::fabs(value) < FormatLimit)) {
        // At most 11 digits, so that the rounded value is always below the limit.
        value = RoundSig(value, std::clamp<int16_t>(width, 1, 11));
    }
    switch (intDisplay) {
        case 0:
            return FormatFixed(value, decimals, width);
        case 1:
            return FormatScientific(value, decimals, width);
        case 2:
            return FormatEngineering(value, decimals, width);
        default:
            return {};
    }
}

std::string clsOrvane::FormatFixed(double value, int16_t decimals, int16_t width) const {
    const int places = std::max<int>(decimals, 0);
    if (IsShortWhole(value, 15)) {
        // A whole number: its digits are exact, nothing rounds, and zero or a number that
        // fits the width never turns scientific. Counters and indexes mostly take this way.
        char digits[16];
        const std::size_t count = WholeDigits(value, digits);
        const int order = value == 0 ? 0 : static_cast<int>(count);
        if (order <= width) return WholeText(value, digits, count, places, width, blnFormatted);
    }
    const double order = DecimalExponent(value);
    // Too many integer digits, or a value that would show as zero: scientific instead.
    if (value != 0 && (order > width || (std::fabs(value) < 1 && ShowsAsZero(value, places)))) {
        return FormatScientific(value, decimals, width);
    }
    const int shown = std::max(0, std::min(places, width - static_cast<int>(order)));
    const std::string digits = FixedDigits(value, shown);
    const std::size_t point = digits.find('.');
    const std::string_view all(digits);
    return FixedText(value < 0, all.substr(0, point), all.substr(point + 1), width, blnFormatted);
}

std::string clsOrvane::FormatScientific(double value, int16_t decimals, int16_t width) const {
    const ScientificParts parts = Scientific(value, std::max<int>(decimals, 0), width);
    return Fit(parts.mantissa, MantissaFieldWidth) + ExponentField(parts.exponent);
}

std::string clsOrvane::FormatEngineering(double value, int16_t decimals, int16_t width) const {
    const ScientificParts parts = Scientific(value, std::max<int>(decimals, 0), 10);
    std::string field = Fit(parts.mantissa, MantissaFieldWidth);
    // Shift the point right until the exponent is a multiple of three.
    const int shift = ((parts.exponent % 3) + 3) % 3;
    const std::size_t point = field.find(DecimalSeparator());
    if (point == std::string::npos) return field + ExponentField(parts.exponent);
    for (int i = 1; i <= shift; ++i) {
        // At low precision the shifted digits are zeros the field did not show.
        if (field[point + i] == ' ') field[point + i] = '0';
    }
    field = field.substr(0, point) + field.substr(point + 1, shift) + DecimalSeparator() +
            field.substr(point + 1 + shift);
    const std::size_t fieldWidth = std::max<int>(width - 1, 1);
    return Fit(field, fieldWidth) + ExponentField(parts.exponent - shift);
}

std::string clsOrvane::FormatStepLine(int16_t number, const std::string& strCode) const {
    const int digits = static_cast<int>(DecimalExponent(intSteps));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " %0*d-", digits, static_cast<int>(number));
    std::string line = buffer;
    if (number == 0) return line;

    std::string code = StrTrim(strCode);
    // A long code closes up its blanks: the display draws "," into the cell before it.
    if (digits + CellCount(strCode) > displayWidth) code = StrReplace(code, " ", ",");
    code = StrReplace(code, ".0", " .");
    line.append(std::max(0, displayWidth - digits - CellCount(code) - 1), ' ');
    return line + code;
}

}  // namespace orvane
