// The four arithmetic operations on the stack and on a storage register, and the one-number
// functions of the arithmetic keys: 1/x, INT, FRAC, ABS, y^x, x^2, square root, N!, % and %CH,
// the random numbers, RND and pi.
//
// Results are rounded to 12 significant digits; a result that would reach 10^100 becomes the
// largest number the machine holds, 9.99999999999e99, with the sign of the true result. A failure
// sets `error` and leaves every number as it was; stack lift is enabled afterwards in every case.
#include <cmath>
#include <string>

#include "clsOrvane.h"
#include "modDecimal.h"
#include "modMath.h"
#include "modNumber.h"
#include "modRounding.h"
#include "modString.h"

namespace orvane {

namespace {

// What an overflowing result is replaced by before rounding, with the result's sign; RoundSig
// turns it into +-9.99999999999e99.
constexpr double Overflow = 1e100;

double OverflowLike(double result) {
    return std::copysign(Overflow, result);
}

// A sum that keeps less than this part of its larger term has cancelled enough digits for the
// binary rounding of the terms to show in a 12-digit result.
constexpr double Cancelling = 0x1p-10;

// a + b. Where the two nearly cancel, the sum is taken exactly from the decimals they stand
// for: 1.00000000002 - 1.00000000001 is 1e-11, not the 1.00000008274e-11 of their doubles.
double Sum(double a, double b) {
    const double sum = a + b;
    if (sum == 0 || std::fabs(sum) >= Cancelling * std::fmax(std::fabs(a), std::fabs(b))) {
        return sum;
    }
    // Whole numbers below 2^53 are exact in a double, and so is their sum.
    constexpr double ExactWhole = 0x1p53;
    if (a == std::trunc(a) && b == std::trunc(b) && std::fabs(a) < ExactWhole &&
        std::fabs(b) < ExactWhole) {
        return sum;
    }
    return static_cast<double>(WideDifference(a, -b));
}

// The machine's overflow tests. Sums and differences are tested on the result; products and
// quotients on the decimal orders of the operands, which is cheaper and stays within range
// for any operands the machine can hold, at the price of calling a few results overflow
// that would just fit (1 x 9e99).
bool Overflows(ArithmeticOp operation, double a, double b) {
    // Operands well inside the range cannot overflow, and the decimal orders cost a loop.
    constexpr double Safe = 1e48;
    const double x = std::fabs(a);
    const double y = std::fabs(b);
    if (x < Safe && y < Safe && (operation != ArithmeticOp::Divide || y == 0 || y > 1 / Safe)) {
        return false;
    }
    switch (operation) {
        case ArithmeticOp::Add:
            return DecimalExponent(a + b) > 100;
        case ArithmeticOp::Subtract:
            return DecimalExponent(a - b) > 100;
        case ArithmeticOp::Multiply:
            return DecimalExponent(a) + DecimalExponent(b) > 100;
        case ArithmeticOp::Divide:
            return DecimalExponent(a) - DecimalExponent(b) > 100;
    }
    return false;
}

double Combine(ArithmeticOp operation, double a, double b) {
    switch (operation) {
        case ArithmeticOp::Add:
            return Sum(a, b);
        case ArithmeticOp::Subtract:
            return Sum(a, -b);
        case ArithmeticOp::Multiply:
            return a * b;
        case ArithmeticOp::Divide:
            return a / b;
    }
    return 0;
}

// The register a checked register number names. A fractional number is cut to its whole
// part, which keeps it below `registers` once ValidRegister has accepted it.
size_t RegisterSlot(double number) {
    return static_cast<size_t>(number);
}

bool IsWhole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

}  // namespace

// ---- The four operations on the stack -------------------------------------------------

namespace {

// Y op X with the overflow replacement, rounded: the new X of a stack operation.
double StackResult(ArithmeticOp operation, double y, double x) {
    const double result = Combine(operation, y, x);
    return RoundKept(Overflows(operation, y, x) ? OverflowLike(result) : result, 12);
}

}  // namespace

// Y op X into X; division by zero is refused and changes nothing.
int16_t clsOrvane::Binary(ArithmeticOp operation) {
    if (programMode) return 0;
    if (operation == ArithmeticOp::Divide && stackX == 0) {
        intError = errMath;
    } else {
        lastX = stackX;
        DropStack(StackResult(operation, stackY, stackX));
    }
    EndOperation();
    return 0;
}

int16_t clsOrvane::add() {
    return Binary(ArithmeticOp::Add);
}

int16_t clsOrvane::subtract() {
    return Binary(ArithmeticOp::Subtract);
}

int16_t clsOrvane::multiply() {
    return Binary(ArithmeticOp::Multiply);
}

int16_t clsOrvane::divide() {
    return Binary(ArithmeticOp::Divide);
}

// ---- STO+, STO-, STOx, STO/ -----------------------------------------------------------

namespace {

// Register = register op x, unless the number is bad or the result would not fit; returns
// the error code, 0 when the register was changed. The stack and LAST X are never touched.
int16_t UpdateRegister(ArithmeticOp operation, std::vector<double>& registers, bool valid,
                       double number, double x) {
    if (!valid) return errRegister;
    double& value = registers[RegisterSlot(number)];
    if (Overflows(operation, value, x)) return errOverflow;
    value = RoundKept(Combine(operation, value, x), 12);
    return 0;
}

}  // namespace

// Register op X into the register; X, the rest of the stack and LAST X stay.
int16_t clsOrvane::Binary(ArithmeticOp operation, double varRegister) {
    if (programMode) return 0;
    // Division by zero is reported before the register number is looked at.
    int16_t code = errMath;
    if (operation != ArithmeticOp::Divide || stackX != 0) {
        code = UpdateRegister(operation, dataRegisters, ValidRegister(varRegister), varRegister,
                              stackX);
    }
    if (code != 0) intError = code;
    EndOperation();
    return 0;
}

int16_t clsOrvane::add(double varRegister) {
    return Binary(ArithmeticOp::Add, varRegister);
}

int16_t clsOrvane::subtract(double varRegister) {
    return Binary(ArithmeticOp::Subtract, varRegister);
}

int16_t clsOrvane::multiply(double varRegister) {
    return Binary(ArithmeticOp::Multiply, varRegister);
}

int16_t clsOrvane::divide(double varRegister) {
    return Binary(ArithmeticOp::Divide, varRegister);
}

// ---- One-number functions -------------------------------------------------------------

int16_t clsOrvane::Unary(double (*result)(const clsOrvane& engine, double x),
                         bool (*accepts)(double x)) {
    if (programMode) return 0;
    if (accepts != nullptr && !accepts(stackX)) {
        intError = errMath;
    } else {
        lastX = stackX;
        stackX = result(*this, stackX);
    }
    EndOperation();
    return 0;
}

int16_t clsOrvane::recpriocal() {
    // 1 over X rounded to 12 digits: an X that rounds to 0 is refused as 0 is.
    return Unary([](const clsOrvane&, double x) { return RoundSig(1 / RoundSig(x, 12), 12); },
                 [](double x) { return x != 0 && RoundSig(x, 12) != 0; });
}

// INT, FRAC and ABS are exact and are not rounded.
int16_t clsOrvane::int_() {
    return Unary([](const clsOrvane&, double x) { return std::floor(x); });
}

namespace {

// x less its whole part. Where that leaves only a few of the digits of x, from the decimal x
// stands for: FRAC of 12.0000000003 is 3e-10, not the 3.00000208e-10 of its double.
double FractionOf(double x) {
    const double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction == 0 || fraction >= Cancelling * std::fabs(x)) return fraction;
    const double onGrid = DecimalDifference(x, whole);
    return onGrid < 1 ? onGrid : 0;  // an unrounded x just below a whole number is that number
}

}  // namespace

int16_t clsOrvane::frac() {
    return Unary([](const clsOrvane&, double x) { return FractionOf(x); });
}

int16_t clsOrvane::abs_() {
    return Unary([](const clsOrvane&, double x) { return std::fabs(x); });
}

int16_t clsOrvane::x2() {
    return Unary([](const clsOrvane&, double x) { return RoundSig(x * x, 12); });
}

int16_t clsOrvane::sqrt() {
    // The square root of 0 is refused as well, as the calculator always has.
    return Unary([](const clsOrvane&, double x) { return RoundSig(std::sqrt(x), 12); },
                 [](double x) { return x > 0; });
}

int16_t clsOrvane::ypowx() {
    if (programMode) return 0;
    const double x = stackX;
    const double y = stackY;
    if ((y < 0 && !IsWhole(x)) || (y == 0 && x <= 0)) {
        intError = errMath;
    } else {
        lastX = x;
        double result = 0;
        if (y != 0) {
            // The order of the result decides overflow before the power is taken, so the power
            // never has to produce an infinity.
            const bool negative = y < 0 && std::fmod(x, 2.0) != 0;
            result = x * Log10(std::fabs(y)) > 100 ? OverflowLike(negative ? -1 : 1)
                                                   : static_cast<double>(WidePower(y, x));
        }
        DropStack(RoundSig(result, 12));
    }
    EndOperation();
    return 0;
}

int16_t clsOrvane::factorial() {
    if (programMode) return 0;
    const double x = stackX;
    if (x < 0 || !IsWhole(x)) {
        intError = errMath;
    } else if (x >= 70) {
        // 70! is beyond the machine's range; LAST X keeps its value here, as it does for 0!.
        stackX = RoundSig(Overflow, 12);
    } else if (x == 0) {
        stackX = 1;
    } else {
        lastX = x;
        double product = 1;
        // A whole counter: x is whole and below 70 here.
        for (int factor = static_cast<int>(x); factor >= 1; --factor)
            product *= factor;
        stackX = product;  // not rounded: 69!, the largest, is about 1.7e98
    }
    EndOperation();
    return 0;
}

int16_t clsOrvane::percent() {
    return Unary([](const clsOrvane& e, double x) { return RoundSig(e.stackY * (x / 100), 12); });
}

int16_t clsOrvane::delta() {
    if (programMode) return 0;
    if (stackY == 0) {
        intError = errMath;
    } else {
        lastX = stackX;
        const double change = DecimalDifference(stackX, stackY);
        stackX = RoundSig(change / stackY, 12) * 100;
    }
    EndOperation();
    return 0;
}

// ---- Random numbers, RND and pi -------------------------------------------------------

int16_t clsOrvane::rand(double dblValue) {
    if (programMode) return 0;
    lastX = stackX;
    if (dblValue == 0) {
        // The top 53 bits of the generator's word, as a fraction in [0, 1).
        stackX = static_cast<double>(randomGenerator() >> 11) * 0x1.0p-53;
    } else {
        // The seed is the ten digits the mantissa display shows for X, as a whole number.
        dblRandomSeed = NumberFromText(mantissa());
        RestartRandom();
    }
    EndOperation();
    return 0;
}

int16_t clsOrvane::round(double /*dblValue*/) {
    if (programMode) return 0;
    // A number still being typed is first taken as the machine holds it, as ENTER and the
    // display would leave it: one typed below the range (.5 EEX 99 CHS) is 0.
    if (blnNumberEntry) stackX = RoundSig(stackX, 12);
    lastX = stackX;
    // The text the display shows for X, from X as the display rounds it, so that an unrounded
    // value below the range gives 0 and never a text with a three-digit exponent.
    std::string text = FormatNumber(RoundKept(stackX, displayWidth), intPrecision, displayWidth);
    std::erase(text, OtherSeparator());
    // A scientific text is a 9-character mantissa field and an exponent field that starts
    // with a blank or "-". A fixed text never has a blank or "-" in the 10th place, so that
    // place tells the two apart even when the mantissa field is full (SCI 6 and up).
    const bool scientific =
        text.size() >= 12 && (text[9] == ' ' || text[9] == '-') && IsDigit(text[10]);
    if (scientific) {
        // The whole exponent field, however many digits it has.
        std::string number = text.substr(0, 9) + "E" + text.substr(9);
        std::erase(number, ' ');
        text = number;
    }
    stackX = NumberFromText(text);
    EndOperation();
    return 0;
}

int16_t clsOrvane::pi() {
    if (programMode) return 0;
    // pi always pushes, even straight after ENTER.
    LiftStack();
    stackX = RoundSig(4 * std::atan(1.0), 12);
    EndOperation();
    return 0;
}

}  // namespace orvane
