/*
 * Tests the decimal helpers: significant-digit rounding, power tables, decimal exponents, fixed
 * and scientific digit strings, separator-aware parsing and file text. Fixed tables pin each
 * rounding rule. HardValues then builds a large set of awkward doubles, and the QuickDigits tests
 * require the fast paths to match the ByText reference bit for bit or character for character.
 * SetDecimalSeparator's setting outlives a test, so SeparatorTest puts '.' back after each one.
 */
#include "modNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace orvane {
namespace {

TEST(RoundSig, RoundsToSignificantDigitsWithinTheRange) {
    struct Case {
        double value;
        int16_t digits;
        double expected;
    };
    // 1.005 is stored just below 1.005 yet rounds to 1.01, so rounding follows the decimal form
    // and not the binary value. Values past the range clamp to a run of nines as long as the digit
    // count (1e100 at 10 digits gives 9.999999999e99). 1e-99 is kept, and anything smaller in
    // magnitude becomes 0.
    const Case cases[] = {
        {1.0 / 3, 12, 0.333333333333},
        {2.0 / 3, 10, 0.6666666667},
        {-123456789012345.0, 12, -123456789012000.0},
        {9.9999999999995, 12, 10.0},  // carry into the exponent
        {1.005, 3, 1.01},             // half away from zero on the decimal form
        {-2.5, 1, -3},
        {9.9999999999999e99, 12, 9.99999999999e99},
        {-5e120, 12, -9.99999999999e99},
        {1e100, 10, 9.999999999e99},
        {1e-99, 12, 1e-99},
        {9.4e-100, 12, 0},
        {-9.4e-100, 12, 0},
        {0, 12, 0},
        {29.999999999, 8, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundSig(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
    }
}

// Non-finite input never comes back: infinities clamp like any overlarge value, and NaN becomes 0.
TEST(RoundSig, NeverReturnsInfinityOrNan) {
    EXPECT_EQ(RoundSig(INFINITY, 12), 9.99999999999e99);
    EXPECT_EQ(RoundSig(-INFINITY, 12), -9.99999999999e99);
    EXPECT_EQ(RoundSig(NAN, 12), 0);
}

// Every power in the table is the exact power: as a whole number, the decimal literal it stands
// for, as far as the type holds it.
TEST(PowersOfTen, AreExactInEveryType) {
    uint64_t whole = 1;
    for (int n = 0; n < 20; ++n) {
        // 10^19 is the largest power a uint64_t holds, so whole stops growing at n = 19 instead of
        // overflowing.
        EXPECT_EQ((PowersOfTen<uint64_t, 20>[n]), whole) << n;
        if (n < 19) whole *= 10;
    }
    for (int n = 0; n <= 22; ++n) {
        // 10^22 is the last power of ten a double holds exactly, because 5^22 still fits in 53
        // bits.
        EXPECT_EQ((PowersOfTen<double, 23>[n]), std::stod("1e" + std::to_string(n))) << n;
    }
    for (int n = 0; n <= 27; ++n)
        EXPECT_EQ((PowersOfTen<long double, 28>[n]), std::stold("1e" + std::to_string(n))) << n;
}

TEST(DecimalExponent, CountsIntegerDigitsOrTheLeadingZeros) {
    // The sign is ignored (-123 gives 3), zero gives 0, and there is no cap at the display range
    // (1e200 gives 101). 9e99 and 1e100 fall on either side of the step from 100 to 101.
    const std::pair<double, double> cases[] = {
        {0, 0},         {1, 1},    {9.99, 1},    {10, 2},     {123, 3},
        {0.5, -1},      {0.1, -2}, {0.05, -2},   {0.001, -4}, {1e200, 101},
        {1e-200, -101}, {-123, 3}, {1e100, 101}, {9e99, 100}, {0.15, -1},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(DecimalExponent(value), expected) << value;
    }
}

// The sign is dropped (-2.5 gives "2.50"), and a point is written even with no decimals ("3.").
// 9.999 at 2 decimals carries into a new integer digit.
TEST(FixedDigits, RoundsTheDecimalFormHalfAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {1.005, 2, "1.01"},   {0.125, 2, "0.13"},    {2.5, 0, "3."},
        {0.004, 2, "0.00"},   {0.005, 2, "0.01"},    {-2.5, 2, "2.50"},
        {9.999, 2, "10.00"},  {0, 3, "0.000"},       {123456789, 1, "123456789.0"},
        {0.0005, 3, "0.001"}, {0.00049, 3, "0.000"}, {3.14159265359, 9, "3.141592654"},
        {0.6, 0, "1."},       {0.4, 0, "0."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedDigits(c.value, c.decimals), c.expected) << c.value;
    }
}

// exponent is the power of ten of the first digit. 9.9999999999995 rounds to 10.0000000000, giving
// digits "1" then eleven zeros and exponent 1. -0.00123456 is 1.23e-3.
TEST(ScientificDigits, CarriesIntoTheExponent) {
    const DecimalDigits a = ScientificDigits(9.9999999999995, 12);
    EXPECT_EQ(a.digits, "100000000000");
    EXPECT_EQ(a.exponent, 1);
    const DecimalDigits b = ScientificDigits(-0.00123456, 3);
    EXPECT_EQ(b.digits, "123");
    EXPECT_EQ(b.exponent, -3);
}

class SeparatorTest : public ::testing::Test {
  protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(SeparatorTest, TheOtherSeparatorIsTheOppositeOne) {
    SetDecimalSeparator('.');
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(OtherSeparator(), ',');
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(OtherSeparator(), '.');
}

// The other separator is skipped as grouping. Text that is not a number, including "nan", reads as
// 0. Overflow clamps to 1e300 and underflow goes to 0.
TEST_F(SeparatorTest, NumbersAreReadWithTheLocalesSeparators) {
    SetDecimalSeparator('.');
    EXPECT_EQ(NumberFromText(" 1,234.5"), 1234.5);
    EXPECT_EQ(NumberFromText("-1.5e-53"), -1.5e-53);
    EXPECT_EQ(NumberFromText("abc"), 0);
    EXPECT_EQ(NumberFromText(""), 0);
    EXPECT_EQ(NumberFromText("nan"), 0);
    EXPECT_EQ(NumberFromText("1e999"), 1e300);
    EXPECT_EQ(NumberFromText("1e-999"), 0);
    SetDecimalSeparator(',');
    EXPECT_EQ(NumberFromText(" 1.234,5"), 1234.5);
}

// Entry texts as the display groups them, read as the general parser reads their plain form:
// random digits (1 to 17 of them, so that texts beyond the quick reading's 15 digits are
// among them), a point anywhere or nowhere, a sign or none, leading zeros, both separators.
TEST_F(SeparatorTest, EntryTextsReadAsTheirPlainDecimalForm) {
    // A fixed seed keeps the 40000 texts the same on every run. intPoint runs from -1 (no point)
    // to intDigits (a trailing point, added after the loop).
    std::mt19937_64 random(2026);
    for (const char point : {'.', ','}) {
        SetDecimalSeparator(point);
        for (int i = 0; i < 20000; ++i) {
            const int intDigits = 1 + static_cast<int>(random() % 17);
            const int intPoint = static_cast<int>(random() % (intDigits + 2)) - 1;  // -1: none
            std::string strText = random() % 2 ? " " : "-";
            std::string strPlain = strText == "-" ? "-" : "";
            for (int d = 0; d < intDigits; ++d) {
                if (d == intPoint) {
                    strText += point;
                    strPlain += '.';
                }
                const char digit = static_cast<char>('0' + random() % 10);
                strText += digit;
                strPlain += digit;
                // A group separator between integer digits, as the display puts them.
                if (intPoint < 0 && d + 1 < intDigits && random() % 4 == 0)
                    strText += OtherSeparator();
            }
            if (intPoint == intDigits) {
                strText += point;
                strPlain += '.';
            }
            double dblExpected = 0;
            // from_chars rounds correctly, and the comparison is bitwise, so every bit of a 16- or
            // 17-digit text must match too.
            std::from_chars(strPlain.data(), strPlain.data() + strPlain.size(), dblExpected);
            const double dblRead = NumberFromText(strText);
            EXPECT_EQ(std::bit_cast<uint64_t>(dblRead), std::bit_cast<uint64_t>(dblExpected))
                << strText;
        }
    }
    // Not plain decimals: an exponent, a second point or sign, a sign after the digits.
    SetDecimalSeparator('.');
    // Reading stops at the first character that cannot continue a number: "1.2.3" gives 1.2 and
    // "12-" gives 12. A leading '+' is accepted, but a doubled sign gives 0.
    EXPECT_EQ(NumberFromText(" 1.5e3"), 1500);
    EXPECT_EQ(NumberFromText("1.2.3"), 1.2);
    EXPECT_EQ(NumberFromText("--1"), 0);
    EXPECT_EQ(NumberFromText("12-"), 12);
    EXPECT_EQ(NumberFromText("+7."), 7);
    EXPECT_EQ(NumberFromText(" ."), 0);
}

TEST(NumberToFileText, WritesFifteenDigitsInPlainOrExponentForm) {
    // 123456789012000 has 15 digits and stays plain, while 1e20 switches to exponent form. The
    // exponent always has a sign and at least two digits ("E-07").
    const std::pair<double, const char*> cases[] = {
        {3.14159265358979, "3.14159265358979"},
        {-2, "-2"},
        {0.5, "0.5"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {1.5e20, "1.5E+20"},
        {0, "0"},
        {1e-99, "1E-99"},
        {123456789012000, "123456789012000"},
        {0.001, "0.001"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(NumberToFileText(value), expected);
}

// Values that stress a quick decimal form: random bit patterns of every magnitude, decimal
// halves such as 1.2345 or 7.0000000000005 (the 16th digit a 5), values one step either side
// of powers of ten and of 9.99...9, the ends of the display's range, and their negatives.
std::vector<double> HardValues() {
    std::vector<double> values;
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 25000; ++i) {
        // Random bit patterns reach every exponent. NaNs and infinities are dropped, since only
        // finite values are tested.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) values.push_back(value);
    }
    std::uniform_int_distribution<int> order(-20, 45);
    std::uniform_int_distribution<int> length(1, 16);
    for (int i = 0; i < 25000; ++i) {
        // A decimal mantissa of up to 16 digits ending in 5, at a random order.
        std::string text = std::to_string(random() % 1000000000000000) + "5";
        text.resize(length(random));
        text.back() = '5';
        text += "e" + std::to_string(order(random));
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        values.push_back(value);
    }
    for (int k = -101; k <= 101; ++k) {
        const double power = std::pow(10.0, k);
        const double nines = 9.99999999999999 * std::pow(10.0, k - 1);
        // 0.5 * power * (1 + 1e-14) is 5.00000000000005 times 10^(k-1), a half at the 15th digit.
        // Each base is stepped back four ulps, and then nine neighbours are pushed: four below,
        // the base itself and four above.
        for (double base : {power, nines, 5 * power, 0.5 * power + 0.5 * power / 1e14}) {
            double value = base;
            for (int step = 0; step < 4; ++step)
                value = std::nextafter(value, 0.0);
            for (int step = 0; step < 9; ++step) {
                values.push_back(value);
                value = std::nextafter(value, INFINITY);
            }
        }
    }
    for (double value : {9.99999999999e99, 9.999999999995e99, 1e-99, 9.4e-100, 1e-13, 1e41, 0.125,
                         2.5, 1.005, 1.0 / 3, 2.0 / 3, 3.14159265358979 / 2})
        values.push_back(value);
    for (int numerator = 1; numerator < 2000; ++numerator) {
        // Sevenths give repeating decimals, and thousandths give common decimals that have no
        // exact binary form.
        values.push_back(numerator / 7.0);
        values.push_back(numerator * 0.001);
    }
    // The size is captured first because push_back grows the vector that the loop walks.
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(-values[i]);
    return values;
}

// The 15-digit form as to_chars writes it: the digits as a whole number and the exponent.
void TextForm(double magnitude, uint64_t& digits, int& exponent) {
    char buffer[64];
    // Precision 14 after the point gives 15 significant digits. The point is skipped when the
    // digits are gathered, and '+' is skipped before from_chars, which does not accept it.
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14)
            .ptr;
    digits = 0;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    }
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
}

TEST(QuickDigits, AgreesWithTheTextFormWheneverItAnswers) {
    int answered = 0, inRange = 0;
    for (double value : HardValues()) {
        const double magnitude = std::fabs(value);
        if (magnitude == 0) continue;
        uint64_t quick = 0, text = 0;
        int quickExponent = 0, textExponent = 0;
        const bool inside = magnitude >= 1e-13 && magnitude < 1e41;
        inRange += inside;
        // QuickDigits15 may decline, but when it answers it must equal the text form exactly. It
        // must also answer only for magnitudes from 1e-13 up to, but not including, 1e41.
        if (!QuickDigits15(magnitude, quick, quickExponent)) continue;
        ++answered;
        EXPECT_TRUE(inside) << value;
        TextForm(magnitude, text, textExponent);
        ASSERT_EQ(quick, text) << value;
        ASSERT_EQ(quickExponent, textExponent) << value;
    }
    // The quick way must carry nearly all ordinary values, or it gains nothing.
    EXPECT_GT(answered, inRange * 99 / 100);
}

TEST(QuickDigits, RoundSigGivesTheSameBitsAsTheTextWay) {
    for (double value : HardValues()) {
        // The digit counts include 0 and counts beyond 15, so the paths must also agree where
        // RoundSig has no quick answer.
        for (int16_t digits = 0; digits <= 17; ++digits) {
            const double quick = RoundSig(value, digits);
            const double text = RoundSigByText(value, digits);
            ASSERT_EQ(std::bit_cast<uint64_t>(quick), std::bit_cast<uint64_t>(text))
                << value << " to " << digits << ": " << quick << " != " << text;
        }
    }
}

TEST(QuickDigits, FixedDigitsGivesTheSameTextAsTheTextWay) {
    for (double value : HardValues()) {
        for (int decimals : {0, 1, 2, 3, 5, 9, 10, 14, 15, 16, 20}) {
            ASSERT_EQ(FixedDigits(value, decimals), FixedDigitsByText(value, decimals))
                << value << " at " << decimals;
        }
    }
}

TEST(QuickDigits, TheTextWayKeepsTheRoundingRules) {
    EXPECT_EQ(FixedDigitsByText(1.005, 2), "1.01");
    EXPECT_EQ(FixedDigitsByText(9.999, 2), "10.00");
    EXPECT_EQ(FixedDigitsByText(0.0005, 3), "0.001");
    EXPECT_EQ(FixedDigitsByText(0, 2), "0.00");
    EXPECT_EQ(RoundSigByText(1.005, 3), 1.01);
    EXPECT_EQ(RoundSigByText(-2.5, 1), -3);
    EXPECT_EQ(RoundSigByText(9.9999999999995, 12), 10.0);
    EXPECT_EQ(RoundSigByText(-5e120, 12), -9.99999999999e99);
    // At 16 digits the clamp is sixteen nines, showing that the clamp follows the digit count.
    EXPECT_EQ(RoundSigByText(INFINITY, 16), 9.999999999999999e99);
    EXPECT_EQ(RoundSigByText(9.4e-100, 12), 0);
    EXPECT_EQ(RoundSigByText(NAN, 12), 0);
}

}  // namespace
}  // namespace orvane
