#include "modNumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane {
namespace {

TEST(RoundSig, RoundsToSignificantDigitsWithinTheRange) {
    struct Case {
        double value;
        int16_t digits;
        double expected;
    };
    const Case cases[] = {
        {1.0 / 3, 12, 0.333333333333},
        {2.0 / 3, 10, 0.6666666667},
        {-123456789012345.0, 12, -123456789012000.0},
        {9.9999999999995, 12, 10.0},       // carry into the exponent
        {1.005, 3, 1.01},                  // half away from zero on the decimal form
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

TEST(RoundSig, NeverReturnsInfinityOrNan) {
    EXPECT_EQ(RoundSig(INFINITY, 12), 9.99999999999e99);
    EXPECT_EQ(RoundSig(-INFINITY, 12), -9.99999999999e99);
    EXPECT_EQ(RoundSig(NAN, 12), 0);
}

TEST(DecimalExponent, CountsIntegerDigitsOrTheLeadingZeros) {
    const std::pair<double, double> cases[] = {
        {0, 0},     {1, 1},      {9.99, 1},     {10, 2},      {123, 3},     {0.5, -1},
        {0.1, -2},  {0.05, -2},  {0.001, -4},   {1e200, 101}, {1e-200, -101}, {-123, 3},
        {1e100, 101}, {9e99, 100}, {0.15, -1},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(DecimalExponent(value), expected) << value;
    }
}

TEST(FixedDigits, RoundsTheDecimalFormHalfAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {1.005, 2, "1.01"},   {0.125, 2, "0.13"}, {2.5, 0, "3."},      {0.004, 2, "0.00"},
        {0.005, 2, "0.01"},   {-2.5, 2, "2.50"},  {9.999, 2, "10.00"}, {0, 3, "0.000"},
        {123456789, 1, "123456789.0"}, {0.0005, 3, "0.001"}, {0.00049, 3, "0.000"},
        {3.14159265359, 9, "3.141592654"}, {0.6, 0, "1."}, {0.4, 0, "0."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedDigits(c.value, c.decimals), c.expected) << c.value;
    }
}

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

TEST(NumberToFileText, WritesFifteenDigitsInPlainOrExponentForm) {
    const std::pair<double, const char*> cases[] = {
        {3.14159265358979, "3.14159265358979"}, {-2, "-2"},       {0.5, "0.5"},
        {1e20, "1E+20"},                         {1.5e-7, "1.5E-07"}, {1.5e20, "1.5E+20"},
        {0, "0"},                                {1e-99, "1E-99"},  {123456789012000, "123456789012000"},
        {0.001, "0.001"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(NumberToFileText(value), expected);
}

}  // namespace
}  // namespace orvane
