#include "modMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "modNumber.h"

namespace orvane {
namespace {

TEST(SafeTrigonometry, IsExactAtTheMultiplesOfARightAngle) {
    EXPECT_EQ(SafeSin(PI15), 0);
    EXPECT_EQ(SafeSin(2 * PI15), 0);
    EXPECT_EQ(SafeSin(3.14159265359), 0);
    EXPECT_EQ(SafeSin(-PI15), 0);
    EXPECT_EQ(SafeSin(PI15 / 2), 1);
    EXPECT_EQ(SafeCos(PI15 / 2), 0);
    EXPECT_EQ(SafeCos(-PI15 / 2), 0);
    EXPECT_EQ(SafeCos(3 * PI15 / 2), 0);
    EXPECT_EQ(SafeCos(0), 1);
    EXPECT_EQ(SafeTan(PI15 / 2), 1e100);
    EXPECT_EQ(SafeTan(-PI15 / 2), 1e100);
    EXPECT_NEAR(SafeTan(PI15 / 4), 1, 1e-14);
    EXPECT_EQ(SafeTan(PI15), 0);
}

TEST(SafeTrigonometry, InverseFunctionsAtTheirBoundaries) {
    EXPECT_EQ(ArcSin(1), PI15 / 2);
    EXPECT_EQ(ArcSin(-1), -PI15 / 2);
    EXPECT_EQ(ArcSin(2), PI15 / 2);
    EXPECT_EQ(ArcCos(1), 0);
    EXPECT_EQ(ArcCos(-1), PI15);
    EXPECT_NEAR(ArcSin(0.5), std::asin(0.5), 1e-15);
    EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-15);
}

TEST(Helpers, MinMaxAndLogarithms) {
    EXPECT_EQ(MinInt(3, -2), -2);
    EXPECT_EQ(MaxInt(3, -2), 3);
    EXPECT_EQ(MinReal(1.5, 2.5), 1.5);
    EXPECT_EQ(MaxReal(1.5, 2.5), 2.5);
    EXPECT_EQ(Log10(1000), 3);
    EXPECT_EQ(Log10(2), 0.301029995664);
    EXPECT_EQ(Power10(2), 100);
}

}  // namespace
}  // namespace orvane
