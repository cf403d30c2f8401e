#include "modDecimal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "modMath.h"

namespace orvane {
namespace {

TEST(HeldDecimals, AreTheTwelveDigitsOfTheDouble) {
    const struct {
        double value;
        int64_t digits;
        int exponent;
    } cases[] = {
        {1.00000000001, 100000000001, -11},
        {-0.5, -500000000000, -12},
        {9e99, 900000000000, 88},
        {1e-99, 100000000000, -110},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        const HeldDecimal decimal = DecimalOf(c.value);
        EXPECT_EQ(decimal.digits, c.digits) << c.value;
        EXPECT_EQ(decimal.exponent, c.exponent) << c.value;
    }
}

// The doubles of 1.00000000002 and 1.00000000001 differ by 1.0000000827e-11; the decimals
// they stand for by exactly 1e-11.
TEST(HeldDecimals, DifferencesAreExactBeforeTheirRounding) {
    EXPECT_NEAR(static_cast<double>(WideDifference(1.00000000002, 1.00000000001) / 1e-11L), 1,
                1e-15);
    EXPECT_EQ(DecimalDifference(1.00000000002, 1.00000000001), 1e-11);
    EXPECT_EQ(DecimalDifference(0.999999999, 1), -1e-9);
    EXPECT_EQ(DecimalDifference(1e-50, 3), -3);
    EXPECT_EQ(DecimalDifference(0, 0.1), -0.1);
}

// A value off the grid (15 digits, unrounded) stands for itself, not for its 12-digit rounding.
TEST(HeldDecimals, AValueOffTheGridStandsForItself) {
    EXPECT_TRUE(IsOnGrid(0.1));
    EXPECT_TRUE(IsOnGrid(3.14159265359));
    EXPECT_FALSE(IsOnGrid(PI15));
    EXPECT_EQ(WideOf(PI15), static_cast<long double>(PI15));
    EXPECT_EQ(static_cast<double>(WideDifference(PI15, 3)), PI15 - 3);
}

}  // namespace
}  // namespace orvane
