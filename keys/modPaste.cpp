// The clipboard's number as keys.
#include "modPaste.h"

#include "modString.h"

namespace orvane {

namespace {

constexpr std::string_view Blanks = " \t\r\n";
// The longest exponent the keys take: two digits.
constexpr size_t ExponentDigits = 2;

std::string DigitCode(char digit) {
    return std::string("0") + digit + " ";
}

PastedNumber Refused(std::string strWhy) {
    PastedNumber result;
    result.strError = std::move(strWhy);
    return result;
}

}  // namespace

PastedNumber PastedKeys(std::string_view strText, char point) {
    const char group = point == ',' ? '.' : ',';
    std::string_view text = StrTrimmed(strText, Blanks);
    if (text.empty()) return Refused("The clipboard holds no text.");
    PastedNumber result;
    bool blnNegative = false;
    if (text.front() == '-' || text.front() == '+') {
        blnNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string strNoNumber = "The clipboard holds no number.";
    // The mantissa: digits, group separators between integer digits, one point.
    size_t i = 0;
    bool blnPoint = false;
    bool blnDigit = false;
    std::string strMantissa;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            blnDigit = true;
            strMantissa += c;
            result.codes.push_back(DigitCode(c));
        } else if (c == point && !blnPoint) {
            blnPoint = true;
            strMantissa += point;
            result.codes.emplace_back("83 ");
        } else if (c == group && !blnPoint && blnDigit && i + 1 < text.size() &&
                   IsDigit(text[i + 1])) {
            continue;
        } else {
            break;
        }
    }
    if (!blnDigit) return Refused(strNoNumber);
    if (blnNegative) result.codes.emplace_back("42 ");
    result.strNumber = (blnNegative ? "-" : "") + strMantissa;
    if (i == text.size()) return result;
    // The exponent.
    if (text[i] != 'e' && text[i] != 'E') return Refused(strNoNumber);
    std::string_view exponent = text.substr(i + 1);
    bool blnNegativeExponent = false;
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
        blnNegativeExponent = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    if (exponent.empty()) return Refused(strNoNumber);
    for (char c : exponent) {
        if (!IsDigit(c)) return Refused(strNoNumber);
    }
    const size_t first = std::min(exponent.find_first_not_of('0'), exponent.size() - 1);
    exponent.remove_prefix(first);
    if (exponent.size() > ExponentDigits) {
        return Refused("The clipboard's number has an exponent beyond 99.");
    }
    result.codes.emplace_back("43 ");
    for (char c : exponent)
        result.codes.push_back(DigitCode(c));
    if (blnNegativeExponent) result.codes.emplace_back("42 ");
    result.strNumber += std::string("e") + (blnNegativeExponent ? "-" : "") + std::string(exponent);
    return result;
}

}  // namespace orvane
