// The data registers addressed by number: store, recall, the loop counters, clearing, the
// flags, the (i) address through I, and the texts of one register or stack level that the
// side windows and the clipboard show.
//
// Every register operation does nothing in PRGM mode (the key is being recorded as a step
// instead). A register number outside the memory sets errRegister before anything changes,
// the entry state included.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "clsOrvane.h"
#include "modNumber.h"
#include "modRounding.h"

namespace orvane {

namespace {

// The largest register number an (i) address can name; anything beyond is certainly outside
// the memory and is held here so that it still fits a 16-bit register number.
constexpr double MaxAddress = std::numeric_limits<int16_t>::max();

// The final value fff and the increment cc of a loop-control number nnn.fffcc. The fraction
// is read from its six-decimal text, as the user keyed it: 1.00302 gives 3 and 2. A fraction
// that rounds up to a whole unit gives "1.000000", whose decimals read as 0 and 0.
struct LoopControl {
    double finalValue = 0;
    double increment = 1;
};

LoopControl ReadLoopControl(double value) {
    const std::string text = FixedDigits(value - std::floor(value), 6);
    const std::string decimals = text.substr(text.find('.') + 1);
    LoopControl control;
    control.finalValue = std::stoi(decimals.substr(0, 3));
    const int increment = std::stoi(decimals.substr(3, 2));
    control.increment = increment == 0 ? 1 : increment;
    return control;
}

// The value rounded to a whole number, halves away from zero, as plain digits. A value that
// rounds to zero shows "0", never "-0".
std::string IntegerText(double value) {
    std::string digits = FixedDigits(value, 0);
    digits.pop_back();  // the trailing point
    if (value < 0 && digits != "0") digits.insert(digits.begin(), '-');
    return digits;
}

// A plain decimal number without grouping, in the locale's decimal separator: 15 significant
// digits, no trailing zeros, an exponent ("1.5E+20") for very large and very small values.
std::string GeneralNumberText(double value) {
    std::string text = NumberToFileText(value);
    const char point = DecimalSeparator();
    if (point != '.') {
        for (char& c : text) {
            if (c == '.') c = point;
        }
    }
    return text;
}

// Texts of one value for the side windows: an empty format is the display's own formatting
// at 10 decimals, "0" a rounded whole number, "General Number" (and any other picture) a
// plain decimal number.
std::string ValueText(const clsOrvane& engine, double value, const std::string& strFormat,
                      int16_t width) {
    if (strFormat.empty()) return engine.FormatNumber(value, width, width);
    if (strFormat == "0") return IntegerText(value);
    return GeneralNumberText(value);
}

}  // namespace

int16_t clsOrvane::sto(int16_t number) {
    if (programMode) return 0;
    if (!ValidRegister(number)) {
        intError = errRegister;
        return 0;
    }
    dataRegisters[number] = stackX;
    EndOperation();
    return 0;
}

int16_t clsOrvane::rcl(int16_t number) {
    if (programMode) return 0;
    if (!ValidRegister(number)) {
        intError = errRegister;
        return 0;
    }
    // RCL always pushes, even right after ENTER: the old T is lost.
    LiftStack();
    stackX = dataRegisters[number];
    EndOperation();
    return 0;
}

// The four loop counters: `count` changes the register's value and tells whether the next
// step is skipped. A register outside the memory is refused before anything changes.
int16_t clsOrvane::CountLoop(int16_t number, bool (*count)(double& value)) {
    if (programMode) return 0;
    if (!ValidRegister(number)) {
        intError = errRegister;
        return 0;
    }
    return SkipUnless(!count(dataRegisters[number]));
}

int16_t clsOrvane::isz(int16_t number) {
    return CountLoop(number, [](double& value) {
        value += 1;
        return value == 0;
    });
}

int16_t clsOrvane::dsz(int16_t number) {
    return CountLoop(number, [](double& value) {
        value -= 1;
        return value == 0;
    });
}

// The whole value, fraction included, is compared with the final value, so 9.010 counts to
// 10.010 and skips (10.010 > 10). The new value is stored as computed, not rounded, so the
// fraction keeps its digits from one pass of the loop to the next.
int16_t clsOrvane::isg(int16_t number) {
    return CountLoop(number, [](double& value) {
        const LoopControl control = ReadLoopControl(value);
        value += control.increment;
        return value > control.finalValue;
    });
}

// As isg, counting down: 2.002 gives 1.002 and skips (1.002 <= 2).
int16_t clsOrvane::dse(int16_t number) {
    return CountLoop(number, [](double& value) {
        const LoopControl control = ReadLoopControl(value);
        value -= control.increment;
        return value <= control.finalValue;
    });
}

int16_t clsOrvane::cl_reg() {
    if (programMode) return 0;
    std::fill(dataRegisters.begin(), dataRegisters.end(), 0.0);
    EndEntry();
    return 0;
}

bool clsOrvane::flag(int16_t number) {
    if (number < 0 || number >= intFlags) {
        intError = errRegister;
        return false;
    }
    return flagValues[number];
}

void clsOrvane::flag(int16_t number, bool value) {
    if (number < 0 || number >= intFlags) {
        intError = errRegister;
        return;
    }
    flagValues[number] = value;
}

// The (i) keys read the index register I: the register that `Index` names (25 on this
// panel). Should `registers` have shrunk below it, there is no I and it reads as 0.
//
// The register number is the whole part of |I| at the display's 10 digits, so 3.99999999999
// addresses register 4. STO, STO - and RCL check |I| rounded to a whole number instead,
// which refuses 25.6 with 26 registers where STO + addresses register 25.
IndirectAddress clsOrvane::indirect() const {
    const double index = ValidRegister(intIndex) ? dataRegisters[intIndex] : 0.0;
    IndirectAddress address;
    if (!std::isfinite(index)) {
        address.number = static_cast<int16_t>(MaxAddress);
        address.roundedCheck = address.numberCheck = MaxAddress;
        return address;
    }
    if (IsShortWhole(index, displayWidth)) {
        // A whole I, as loops keep it, is already all three numbers.
        const double magnitude = std::fabs(index);
        address.number = static_cast<int16_t>(std::min(magnitude, MaxAddress));
        address.numberCheck = address.roundedCheck = magnitude;
        return address;
    }
    const double whole = std::floor(std::fabs(RoundSig(index, displayWidth)));
    address.number = static_cast<int16_t>(std::min(whole, MaxAddress));
    address.numberCheck = whole;
    address.roundedCheck = std::stod(FixedDigits(index, 0));  // digits of |I|, halves up
    return address;
}

std::string clsOrvane::register_(int16_t number, const std::string& strFormat) {
    if (!ValidRegister(number)) {
        intError = errRegister;
        return FormatFixed(0, displayWidth, displayWidth);
    }
    return ValueText(*this, dataRegisters[number], strFormat, displayWidth);
}

std::string clsOrvane::stack(int16_t level, const std::string& strFormat) {
    if (level < 0 || level > 4) return std::string();
    return ValueText(*this, stackValue(level), strFormat, displayWidth);
}

}  // namespace orvane
