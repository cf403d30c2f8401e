// Number entry and the stack: how keyed digits, the point, EEX and CHS build the entry texts
// that X is read from, and how ENTER, the rolls, the exchanges and the clearing keys move the
// four stack levels.
//
// During an entry `strEntryText` holds the mantissa exactly as the display shows it (sign,
// grouped integer digits, the decimal separator, fraction digits) and `strExponentText` the
// exponent's sign and two digits. X is recomputed from them after every key, so that any
// operation that follows simply works on X.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "clsOrvane.h"
#include "modNumber.h"
#include "modString.h"

namespace orvane {

namespace {

// The entry texts are short: sign, ten digits, three group separators and the point, then
// "e" and the exponent.
constexpr std::size_t EntryBufferSize = 40;

// The integer digits of a mantissa text (those before the decimal separator), without the
// sign and the group separators.
std::string IntegerDigits(std::string_view text, char point) {
    std::string digits;
    const std::size_t end = std::min(text.find(point), text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (IsDigit(text[i])) digits.push_back(text[i]);
    }
    return digits;
}

// How many digits the entry holds towards the display's limit. The calculator counts the
// significant integer digits (at least one, so ' 0.5' counts its zero) and the fraction
// digits. Unformatted entries keep the leading zeros the user typed (' 005.'), and those take
// display cells too, so the digits actually shown are counted as well: the entry never grows
// wider than the display.
int EntryDigits(std::string_view text, char point) {
    const std::size_t separator = std::min(text.find(point), text.size());
    int shown = 0;
    int integer = 0;
    int fraction = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i])) continue;
        ++shown;
        if (i > separator) {
            ++fraction;
        } else if (integer > 0 || text[i] != '0') {
            ++integer;
        }
    }
    return std::max(shown, std::max(integer, 1) + fraction);
}

// A mantissa text without a point for a sign and its integer digits, grouped as the display
// groups them (' 1,234.'), leading zeros dropped.
std::string IntegerEntry(const clsOrvane& engine, char sign, std::string_view digits) {
    std::string text = engine.FormatFixed(NumberFromText(digits), 0, 10);
    text[0] = sign;
    return text;
}

}  // namespace

double clsOrvane::EntryValue() const {
    // Built in a local buffer: digit entry runs inside programs, where it should not allocate.
    char buffer[EntryBufferSize];
    std::size_t length = 0;
    const auto append = [&](std::string_view part) {
        for (char c : part) {
            if (length < sizeof buffer) buffer[length++] = c;
        }
    };
    append(StrTrimmed(strEntryText));
    if (!strExponentText.empty()) {
        append("e");
        append(strExponentText);
    }
    return NumberFromText(std::string_view(buffer, length));
}

int16_t clsOrvane::read(const std::string& strDigit) {
    if (programMode) return 0;
    const std::string_view key = StrTrimmed(strDigit);
    const char point = DecimalSeparator();
    const bool isPoint = key.size() == 1 && key[0] == point;
    // Anything but a digit or the point is not a key of the number pad: nothing happens.
    if (!isPoint && !(key.size() == 1 && IsDigit(key[0]))) return 0;

    if (blnStackLift && !blnExponentEntry) LiftStack();
    if (isPoint) {
        AddPoint(point);
    } else {
        AddDigit(key[0], point);
    }
    stackX = EntryValue();
    // A number the machine cannot hold ends the entry; the display shows it at its limit.
    if (std::fabs(stackX) >= 1e100) {
        blnStackLift = false;
        EndEntry();
    }
    return 0;
}

// The point starts an entry as "0." or goes on the one being keyed.
void clsOrvane::AddPoint(char point) {
    if (!blnNumberEntry) {
        strEntryText = {' ', '0', point};
        strExponentText.clear();
    }
    blnPointEntered = true;
    blnStackLift = false;
    blnNumberEntry = true;
}

// A digit goes on the exponent or, while the display has room, on the mantissa.
void clsOrvane::AddDigit(char digit, char point) {
    if (!blnNumberEntry) {
        strEntryText = {' ', point};
        strExponentText.clear();
    }
    if (blnExponentEntry) {
        // The exponent keeps the last two digits typed.
        if (strExponentText.size() != 3) strExponentText = "+00";
        strExponentText = {strExponentText[0], strExponentText[2], digit};
    } else if (EntryDigits(strEntryText, point) < displayWidth) {
        if (blnPointEntered) {
            strEntryText.push_back(digit);
        } else if (blnFormatted) {
            strEntryText =
                IntegerEntry(*this, strEntryText[0], IntegerDigits(strEntryText, point) + digit);
        } else {
            strEntryText.insert(strEntryText.size() - 1, 1, digit);
        }
        blnStackLift = false;
        blnNumberEntry = true;
    }
}

int16_t clsOrvane::eex() {
    if (programMode || blnExponentEntry) return 0;
    // The exponent needs display cells: a mantissa of eight integer digits leaves none.
    if (blnNumberEntry && !(std::fabs(stackX) < 1e7)) return 0;
    if (!blnNumberEntry) {
        if (blnStackLift) LiftStack();
        strEntryText = {' ', '1', DecimalSeparator()};
    }
    strExponentText = "+00";
    stackX = EntryValue();
    blnExponentEntry = true;
    blnNumberEntry = true;
    return 0;
}

int16_t clsOrvane::chs() {
    if (programMode) return 0;
    if (!blnNumberEntry) {
        // A result changes sign in place; a zero remembers its sign only for the display.
        blnNegativeZero = stackX >= 0 ? !blnNegativeZero : false;
        stackX = 0 - stackX;
        blnStackLift = true;
        return 0;
    }
    if (blnExponentEntry) {
        strExponentText[0] = strExponentText[0] == '-' ? '+' : '-';
    } else {
        // The grouped display never shows "-0", so a zero entry stays positive there.
        const bool positive = strEntryText[0] == '-' || (blnFormatted && stackX == 0);
        strEntryText[0] = positive ? ' ' : '-';
    }
    stackX = EntryValue();
    return 0;
}

// The last digit, point or exponent digit keyed goes; an entry left without digits ends.
void clsOrvane::TakeBackDigit() {
    const char point = DecimalSeparator();
    const char sign = strEntryText.empty() ? ' ' : strEntryText[0];
    if (blnExponentEntry) {
        // Back to the earlier exponent digit; the entry stays in the exponent.
        if (strExponentText.size() == 3) {
            strExponentText = {strExponentText[0], '0', strExponentText[1]};
        }
    } else if (blnPointEntered) {
        if (!strEntryText.empty() && strEntryText.back() == point) {
            blnPointEntered = false;
        } else if (!strEntryText.empty()) {
            strEntryText.pop_back();
        }
    } else if (strEntryText.size() <= 3) {
        strEntryText = {sign, point};
    } else {
        std::string digits = IntegerDigits(strEntryText, point);
        if (!digits.empty()) digits.pop_back();
        strEntryText = IntegerEntry(*this, sign, digits);
    }
    if (strEntryText.size() <= 2) {
        blnNumberEntry = false;
        blnNegativeZero = false;
    }
}

int16_t clsOrvane::backspace() {
    if (programMode) return 0;
    if (blnNumberEntry) TakeBackDigit();
    if (!blnNumberEntry) return cl_x();
    // X follows the shortened entry at once, so that EEX and the side windows see it.
    stackX = EntryValue();
    return 0;
}

int16_t clsOrvane::enter() {
    if (programMode) return 0;
    LiftStack();
    blnStackLift = false;
    EndEntry();
    return 0;
}

int16_t clsOrvane::rdn() {
    if (programMode) return 0;
    const double oldX = stackX;
    stackX = stackY;
    stackY = stackZ;
    stackZ = stackT;
    stackT = oldX;
    EndOperation();
    return 0;
}

int16_t clsOrvane::rup() {
    if (programMode) return 0;
    const double oldT = stackT;
    LiftStack();
    stackX = oldT;
    EndOperation();
    return 0;
}

int16_t clsOrvane::swap() {
    if (programMode) return 0;
    std::swap(stackX, stackY);
    EndOperation();
    return 0;
}

int16_t clsOrvane::swap(double varRegister) {
    if (programMode) return 0;
    if (!ValidRegister(varRegister)) {
        intError = errRegister;
        return 0;
    }
    // The whole part of a checked number is always a register that exists (25.7 is register
    // 25, never the missing 26).
    const auto number = static_cast<std::size_t>(varRegister);
    std::swap(stackX, dataRegisters[number]);
    EndOperation();
    return 0;
}

int16_t clsOrvane::lastx() {
    if (programMode) return 0;
    // LAST X always pushes: recalling it after ENTER must not overwrite the copy.
    LiftStack();
    stackX = lastX;
    EndOperation();
    return 0;
}

int16_t clsOrvane::cl_x() {
    if (programMode) return 0;
    stackX = 0;
    blnStackLift = false;
    EndEntry();
    return 0;
}

int16_t clsOrvane::cl_stk() {
    if (programMode) return 0;
    stackX = stackY = stackZ = stackT = 0;
    blnStackLift = false;
    EndEntry();
    return 0;
}

int16_t clsOrvane::cl_prefix() {
    if (programMode) return 0;
    EndOperation();
    return 0;
}

int16_t clsOrvane::cl_err() {
    intError = 0;
    if (!programMode) EndEntry();
    return 0;
}

}  // namespace orvane
