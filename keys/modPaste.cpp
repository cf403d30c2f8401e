// The clipboard's number as keys.
#include "modPaste.h"

#include <algorithm>

#include "modString.h"

namespace orvane {

namespace {

constexpr std::string_view Blanks = " \t\r\n";
// The longest exponent the keys take: two digits.
constexpr size_t ExponentDigits = 2;
constexpr const char* NoNumber = "The clipboard holds no number.";

// A leading sign taken off the text: true for a minus.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '-' && text.front() != '+')) return false;
    const bool blnMinus = text.front() == '-';
    text.remove_prefix(1);
    return blnMinus;
}

// The mantissa's digits and point, as keys and as text; what follows it stays in `text`.
// False when it has no digit.
bool TakeMantissa(std::string_view& text, char point, PastedNumber& result) {
    const char group = point == ',' ? '.' : ',';
    bool blnPoint = false;
    bool blnDigit = false;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        const bool blnGroup =
            c == group && !blnPoint && blnDigit && i + 1 < text.size() && IsDigit(text[i + 1]);
        if (blnGroup) continue;
        if (IsDigit(c)) {
            blnDigit = true;
            result.codes.push_back(StrGroup(c - '0'));
        } else if (c == point && !blnPoint) {
            blnPoint = true;
            result.codes.emplace_back("83 ");
        } else {
            break;
        }
        result.strNumber += c;
    }
    text.remove_prefix(i);
    return blnDigit;
}

// The exponent after "e" or "E", which is all of `text`; the reason when it is none.
std::string TakeExponent(std::string_view text, PastedNumber& result) {
    if (text.empty() || (text.front() != 'e' && text.front() != 'E')) return NoNumber;
    text.remove_prefix(1);
    const bool blnMinus = TakeSign(text);
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return NoNumber;
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (text.size() > ExponentDigits) return "The clipboard's number has an exponent beyond 99.";
    result.codes.emplace_back("43 ");
    for (char c : text)
        result.codes.push_back(StrGroup(c - '0'));
    if (blnMinus) result.codes.emplace_back("42 ");
    result.strNumber += std::string("e") + (blnMinus ? "-" : "") + std::string(text);
    return {};
}

}  // namespace

PastedNumber PastedKeys(std::string_view strText, char point) {
    std::string_view text = StrTrimmed(strText, Blanks);
    PastedNumber result;
    if (text.empty()) {
        result.strError = "The clipboard holds no text.";
        return result;
    }
    const bool blnMinus = TakeSign(text);
    if (!TakeMantissa(text, point, result)) {
        result = {};
        result.strError = NoNumber;
        return result;
    }
    if (blnMinus) {
        result.codes.emplace_back("42 ");
        result.strNumber.insert(0, "-");
    }
    if (!text.empty()) result.strError = TakeExponent(text, result);
    if (!result.strError.empty()) {
        result.codes.clear();
        result.strNumber.clear();
    }
    return result;
}

}  // namespace orvane
