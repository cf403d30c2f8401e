#include "modMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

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

// Degrees and grads are reduced exactly: every multiple of a right angle, however large or
// negative, gives the exact value, and an angle just past one keeps all its digits.
TEST(WideTrigonometry, DegreesAndGradsAreReducedExactly) {
    EXPECT_EQ(WideSine(180, AngleUnit::Degrees), 0);
    EXPECT_EQ(WideSine(-720, AngleUnit::Degrees), 0);
    EXPECT_EQ(WideSine(3.6e99, AngleUnit::Degrees), 0);  // 360 x 10^97
    EXPECT_EQ(WideSine(-270, AngleUnit::Degrees), 1);
    EXPECT_EQ(WideCosine(90, AngleUnit::Degrees), 0);
    EXPECT_EQ(WideCosine(300, AngleUnit::Grads), 0);
    EXPECT_EQ(WideTangent(-90, AngleUnit::Degrees), 1e100);
    EXPECT_EQ(WideTangent(100, AngleUnit::Grads), 1e100);
    EXPECT_EQ(std::signbit(WideSine(-180, AngleUnit::Degrees)), false);
    // sin(1e-7 degrees) is 1.745329252e-9 whichever multiple of 360 it lies past.
    for (const double turns : {0.0, -1.0, 3.0}) {
        const double angle = 360 * turns + 1e-7;
        const auto sine = static_cast<double>(WideSine(angle, AngleUnit::Degrees));
        EXPECT_NEAR(sine / 1.7453292519943296e-9, 1, 1e-11) << angle;
    }
}

// Radians are reduced with pi to more than 40 digits: the sine of 3.141592654 is the
// difference from pi, -4.102067615e-10, and a tiny angle of either sign is itself.
TEST(WideTrigonometry, RadiansAreReducedWithAWidePi) {
    EXPECT_NEAR(
        static_cast<double>(WideSine(3.141592654, AngleUnit::Radians)) / -4.1020676153735662e-10, 1,
        1e-12);
    EXPECT_EQ(static_cast<double>(WideTangent(-1e-20, AngleUnit::Radians)), -1e-20);
    EXPECT_NEAR(static_cast<double>(WideTangent(1e5, AngleUnit::Radians)) / -0.0357716629528988, 1,
                1e-12);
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

TEST(Helpers, MinAndMaxPickOneOfTheTwoInEitherOrder) {
    const int16_t ints[] = {INT16_MIN, -2, 0, 3, INT16_MAX};
    for (const int16_t a : ints) {
        for (const int16_t b : ints) {
            SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
            EXPECT_EQ(MinInt(a, b), a < b ? a : b);
            EXPECT_EQ(MaxInt(a, b), a < b ? b : a);
            EXPECT_EQ(MinInt(a, b), MinInt(b, a));
            EXPECT_EQ(MaxInt(a, b), MaxInt(b, a));
        }
    }
    const double reals[] = {-1e99, -1.5, 0, 2.5, 1e99};
    for (const double a : reals) {
        for (const double b : reals) {
            SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
            EXPECT_EQ(MinReal(a, b), a < b ? a : b);
            EXPECT_EQ(MaxReal(a, b), a < b ? b : a);
        }
    }
}

// The quotient of two natural logarithms misses the whole number for many powers of ten;
// Log10 rounds it to 12 digits so that every power of ten gives its exponent exactly.
TEST(Helpers, Log10OfEveryPowerOfTenIsItsExponent) {
    for (int intExponent = -99; intExponent <= 99; ++intExponent) {
        const double value = std::stod("1e" + std::to_string(intExponent));
        EXPECT_EQ(Log10(value), intExponent) << value;
    }
    struct Case {
        double x;
        double expected;
    };
    const Case cases[] = {
        {2, 0.301029995664},      {0.5, -0.301029995664},         {3, 0.47712125472},
        {1.5e-7, -6.82390874094}, {9.99999999e99, 99.9999999996},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Log10(c.x), c.expected) << c.x;
}

// Exact where the power of ten is a double (10^0 to 10^22), within rounding elsewhere.
TEST(Helpers, Power10OfAWholeExponentIsTheDecimalPower) {
    for (int intExponent = -99; intExponent <= 99; ++intExponent) {
        const double power = std::stod("1e" + std::to_string(intExponent));
        if (intExponent >= 0 && intExponent <= 22) {
            EXPECT_EQ(Power10(intExponent), power) << intExponent;
        } else {
            EXPECT_DOUBLE_EQ(Power10(intExponent), power) << intExponent;
        }
    }
    EXPECT_NEAR(Power10(0.301029995664), 2, 1e-11);
}

}  // namespace
}  // namespace orvane
