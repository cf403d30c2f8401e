// Numbers as the calculator sees them: rounding to significant digits on the decimal form,
// the decimal order of a value, and the locale's two separators.
//
// Every rounding here is "half away from zero" on decimal digits. A double is first written
// with 15 significant digits (what the user typed, as far as a double can tell), and that
// digit string is rounded, so 1.005 at two decimals gives 1.01 and not the 1.00 that the
// binary value 1.00499999999999989... would give.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// 10^0 to 10^(Count - 1) as a T, by repeated multiplication, which is exact as far as T holds
// the powers: to 10^19 in a uint64_t, to 10^22 in a double, to 10^27 in the 64-bit long double.
template <class T, int Count>
inline constexpr std::array<T, Count> PowersOfTen = [] {
    std::array<T, Count> table{};
    T power = 1;
    for (T& entry : table) {
        entry = power;
        power *= 10;
    }
    return table;
}();

// The value rounded to `digits` significant digits (1 to 16). Magnitudes that round to 1e100
// or more become the largest number of that many digits (9.99...e99) with the value's sign;
// magnitudes that round below 1e-99 become 0.
double RoundSig(double value, int16_t digits);

// RoundSig the long way, through the decimal text of the value at every step. RoundSig gives
// the same result; this one is kept as the reference it is checked against.
double RoundSigByText(double value, int16_t digits);

// The 15-significant-digit decimal form of `magnitude` (> 0), correctly rounded, as a whole
// number of 15 digits and the exponent of its first digit, found by one wide multiplication
// instead of a conversion to text. False for magnitudes outside 1e-13 to 1e41 and for the
// rare values too close to a rounding boundary to decide that way. It more than halves the
// cost of a rounding (bench_format: BM_RoundSig against BM_RoundSigByText), and a program that
// computes with fractions runs about 1.8 times as long without it.
bool QuickDigits15(double magnitude, uint64_t& digits, int& exponent);

// The decimal order: for |value| >= 1 (or 0) the number of integer digits, capped at 101;
// for 0 < |value| < 1 the largest n <= 0 with 10^n < |value|, at least -101.
double DecimalExponent(double value);

// The locale's decimal separator, '.' or ','. The window sets it from the system locale at
// start; tests and the command-line program set it directly.
char DecimalSeparator();
// The other of the two: the digit-group separator.
char OtherSeparator();
void SetDecimalSeparator(char separator);

// |value| as `count` significant digits rounded half away from zero, and the exponent of the
// first digit: 1234.5 with 3 digits gives {"123", 3}. Zero gives all zeros and exponent 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};
DecimalDigits ScientificDigits(double value, int count);

// |value| rounded half away from zero to `decimals` places, as plain digits: the integer part
// (at least "0"), then '.', then exactly `decimals` digits ("3.14"; with 0 decimals "3.").
std::string FixedDigits(double value, int decimals);
// FixedDigits the long way, through digit strings: the reference it is checked against.
std::string FixedDigitsByText(double value, int decimals);

// A number written with the locale's separators: the decimal separator reads as the point,
// group separators are skipped wherever they stand, blanks around it are ignored. A text that
// is not a number gives 0.
double NumberFromText(std::string_view text);

// A number in the file form: '.' as the point whatever the locale, 15 significant digits,
// plain ("3.14159265358979", "-2") or with an exponent ("1E+20", "1.5E-07").
std::string NumberToFileText(double value);

}  // namespace orvane
