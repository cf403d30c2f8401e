/*
 * Checks the engine's scientific functions: the trigonometric functions and their inverses in
 * radians, degrees and grads, exponentials and logarithms, polar and rectangular conversion,
 * hours-minutes-seconds conversion and addition, unit conversions, and that none of them acts in
 * PRGM mode. Most tests are tables of FunctionCase or FailureCase rows. Scientific::Check and
 * CheckFailure run these through member pointers after Load fills the stack, checking the rules
 * that one-argument functions share. Expected values are mostly results rounded to twelve
 * significant digits, and ReadHms parses H.MMSS results back into fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "clsOrvane.h"
#include "engineFixture.h"
#include "modNumber.h"

namespace orvane {
namespace {

// Results past the range are capped at this value: e^x, 10^x, the magnitude from polar and the
// conversion to millimetres all saturate to it.
constexpr double Largest = 9.99999999999e99;
// Angle modes as engine.mode() takes them; their order also indexes halfTurn in the atan2 test.
enum : int16_t { RAD = 0, DEG = 1, GRD = 2 };

using Operation = int16_t (clsOrvane::*)();

// A function of X alone: in `mode`, X becomes `expected` (within `tolerance`; 0 asks for the
// exact value).
struct FunctionCase {
    // Label shown by SCOPED_TRACE.
    const char* what;
    int16_t mode;
    // Member pointer to the function, which takes no argument and works on X.
    Operation operation;
    // Text for X; Number(x) gives the LAST X that Check expects.
    const char* x;
    double expected;
    // The default of 0 makes Check compare exactly.
    double tolerance = 0;
};

// A function refused for the X it is given: errMath, and X, Y and LAST X as they were.
struct FailureCase {
    // Label shown by SCOPED_TRACE.
    const char* what;
    Operation operation;
    // Text for an X that the function refuses.
    const char* x;
};

class Scientific : public EngineTest {
  protected:
    // Runs a function of X with Y, Z and T set apart, and checks the shared rules with it.
    void Check(const FunctionCase& c) {
        SCOPED_TRACE(c.what);
        engine.mode(c.mode);
        // Load fills the levels from T down to X, so Y, Z and T hold 1, 2 and 3 and any change to
        // them shows.
        Load({"3", "2", "1", c.x});
        (engine.*c.operation)();
        EXPECT_EQ(engine.error(), 0);
        // Exact when no tolerance is given, because rounded expectations must match to the bit.
        if (c.tolerance == 0) {
            EXPECT_EQ(X(), c.expected);
        } else {
            EXPECT_NEAR(X(), c.expected, c.tolerance);
        }
        EXPECT_EQ(Y(), 1);
        EXPECT_EQ(Z(), 2);
        EXPECT_EQ(T(), 3);
        EXPECT_EQ(LastX(), Number(c.x));
        EXPECT_TRUE(engine.stackLift());
        EXPECT_FALSE(engine.numberEntry());
    }

    void CheckFailure(const FailureCase& c) {
        SCOPED_TRACE(c.what);
        // The previous case left errMath set, so without this clear the check below would pass
        // even if this case set no error.
        engine.cl_err();
        Load({"2", "1", c.x});
        (engine.*c.operation)();
        EXPECT_EQ(engine.error(), errMath);
        EXPECT_EQ(X(), Number(c.x));
        EXPECT_EQ(Y(), 1);
        // 77 is the LAST X found after Load when an operation leaves LAST X alone; a refused
        // function must not overwrite it.
        EXPECT_EQ(LastX(), 77);
        EXPECT_TRUE(engine.stackLift());
        EXPECT_FALSE(engine.numberEntry());
    }
};

// ---- Trigonometry --------------------------------------------------------------------------

TEST_F(Scientific, SineCosineAndTangentAreExactAtTheRightAngles) {
    // In degrees and grads the right angles give exact results, with 1e100 instead of a large
    // finite value for a tangent at 90 or 270 degrees. SIN 100 grads is the only case given a
    // tolerance.
    const FunctionCase cases[] = {
        {"SIN 0", DEG, &clsOrvane::sin_, "0", 0},
        {"SIN 180", DEG, &clsOrvane::sin_, "180", 0},
        {"SIN 360", DEG, &clsOrvane::sin_, "360", 0},
        {"SIN -180", DEG, &clsOrvane::sin_, "-180", 0},
        {"SIN 90", DEG, &clsOrvane::sin_, "90", 1},
        {"SIN -90", DEG, &clsOrvane::sin_, "-90", -1},
        {"COS 90", DEG, &clsOrvane::cos_, "90", 0},
        {"COS 270", DEG, &clsOrvane::cos_, "270", 0},
        {"COS -90", DEG, &clsOrvane::cos_, "-90", 0},
        {"COS 0", DEG, &clsOrvane::cos_, "0", 1},
        {"TAN 90", DEG, &clsOrvane::tan_, "90", 1e100},
        {"TAN -90", DEG, &clsOrvane::tan_, "-90", 1e100},
        {"TAN 270", DEG, &clsOrvane::tan_, "270", 1e100},
        {"TAN 180", DEG, &clsOrvane::tan_, "180", 0},
        {"SIN 100 grads", GRD, &clsOrvane::sin_, "100", 1, 1e-15},
        {"SIN 200 grads", GRD, &clsOrvane::sin_, "200", 0},
        {"COS 100 grads", GRD, &clsOrvane::cos_, "100", 0},
        {"TAN 100 grads", GRD, &clsOrvane::tan_, "100", 1e100},
        {"SIN 0 radians", RAD, &clsOrvane::sin_, "0", 0},
    };
    for (const FunctionCase& c : cases)
        Check(c);
}

// Other angles give the library result rounded to twelve significant digits, so SIN 30 in degrees
// gives exactly 0.5.
TEST_F(Scientific, SineCosineAndTangentAreRoundedTo12Digits) {
    const FunctionCase cases[] = {
        {"SIN 30", DEG, &clsOrvane::sin_, "30", 0.5},
        {"COS 60", DEG, &clsOrvane::cos_, "60", 0.5},
        {"TAN 45", DEG, &clsOrvane::tan_, "45", 1},
        {"TAN -45", DEG, &clsOrvane::tan_, "-45", -1},
        {"SIN 50 grads", GRD, &clsOrvane::sin_, "50", RoundSig(std::sqrt(0.5), 12)},
        {"SIN 1 radian", RAD, &clsOrvane::sin_, "1", RoundSig(std::sin(1.0), 12)},
        {"COS 2 radians", RAD, &clsOrvane::cos_, "2", RoundSig(std::cos(2.0), 12)},
        {"TAN 1 radian", RAD, &clsOrvane::tan_, "1", RoundSig(std::tan(1.0), 12)},
    };
    for (const FunctionCase& c : cases)
        Check(c);
}

// The pi key holds 3.14159265359, as LAST X shows, yet its sine in radians comes out exactly 0.
TEST_F(Scientific, SineOfThePiKeyIsZeroInRadians) {
    engine.mode(RAD);
    engine.pi();
    engine.sin_();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(LastX(), 3.14159265359);
}

// output() brings the 1e100 from TAN 90 down to 9.999999999e99 and sets no error.
TEST_F(Scientific, TheTangentOfARightAngleShowsAsTheLargestNumber) {
    Load({"90"});
    engine.tan_();
    engine.output();
    EXPECT_EQ(X(), 9.999999999e99);
    EXPECT_EQ(engine.error(), 0);
}

// Results come in the current mode's unit and are rounded to twelve digits, as the radian values
// show; TAN^-1 of 1e99 reaches 90 exactly.
TEST_F(Scientific, InverseFunctionsGiveTheAngleInTheCurrentUnit) {
    const FunctionCase cases[] = {
        {"SIN^-1 1", DEG, &clsOrvane::arcsin_, "1", 90},
        {"SIN^-1 -1", DEG, &clsOrvane::arcsin_, "-1", -90},
        {"SIN^-1 0.5", DEG, &clsOrvane::arcsin_, "0.5", 30},
        {"COS^-1 -1", DEG, &clsOrvane::arccos_, "-1", 180},
        {"COS^-1 1", DEG, &clsOrvane::arccos_, "1", 0},
        {"COS^-1 0", DEG, &clsOrvane::arccos_, "0", 90},
        {"COS^-1 0.5", DEG, &clsOrvane::arccos_, "0.5", 60},
        {"TAN^-1 1", DEG, &clsOrvane::arctan_, "1", 45},
        {"TAN^-1 -1", DEG, &clsOrvane::arctan_, "-1", -45},
        {"TAN^-1 1e99", DEG, &clsOrvane::arctan_, "1e99", 90},
        {"SIN^-1 1 grads", GRD, &clsOrvane::arcsin_, "1", 100},
        {"COS^-1 0 grads", GRD, &clsOrvane::arccos_, "0", 100},
        {"TAN^-1 1 grads", GRD, &clsOrvane::arctan_, "1", 50},
        {"SIN^-1 1 radians", RAD, &clsOrvane::arcsin_, "1", 1.57079632679},
        {"COS^-1 -1 radians", RAD, &clsOrvane::arccos_, "-1", 3.14159265359},
        {"TAN^-1 1 radians", RAD, &clsOrvane::arctan_, "1", 0.785398163397},
    };
    for (const FunctionCase& c : cases)
        Check(c);
}

// -1.000000001 is refused even though it is only just below -1.
TEST_F(Scientific, ArcsineAndArccosineOutsideMinusOneToOneFail) {
    const FailureCase cases[] = {
        {"SIN^-1 1.5", &clsOrvane::arcsin_, "1.5"},
        {"SIN^-1 -1.000000001", &clsOrvane::arcsin_, "-1.000000001"},
        {"COS^-1 2", &clsOrvane::arccos_, "2"},
        {"COS^-1 -1e10", &clsOrvane::arccos_, "-1e10"},
    };
    for (const FailureCase& c : cases)
        CheckFailure(c);
}

// The refused arcsine still rounds X to twelve digits, giving 1.73205080757, while LAST X keeps
// what the tangent left there.
TEST_F(Scientific, ARefusedArcsineStillRoundsXToTwelveDigits) {
    Load({"60"});
    engine.tan_();  // the square root of 3, unrounded
    const double last = LastX();
    engine.arcsin_();
    EXPECT_EQ(engine.error(), errMath);
    EXPECT_EQ(X(), 1.73205080757);
    EXPECT_EQ(LastX(), last);
}

// ---- Exponentials and logarithms -----------------------------------------------------------

TEST_F(Scientific, ExponentialsAndLogarithms) {
    // e^231 is about 1.6e100, past Largest, so it is capped like e^300. e^-300 gives 0, and
    // 10^99.5 stays just inside the range.
    const FunctionCase cases[] = {
        {"e^x 1", DEG, &clsOrvane::epowX, "1", 2.71828182846},
        {"e^x 0", DEG, &clsOrvane::epowX, "0", 1},
        {"e^x 300 is capped", DEG, &clsOrvane::epowX, "300", Largest},
        {"e^x 231 is past the range", DEG, &clsOrvane::epowX, "231", Largest},
        {"e^x -300 underflows", DEG, &clsOrvane::epowX, "-300", 0},
        {"10^x 2", DEG, &clsOrvane::inverselog, "2", 100},
        {"10^x -2", DEG, &clsOrvane::inverselog, "-2", 0.01},
        {"10^x 100", DEG, &clsOrvane::inverselog, "100", Largest},
        {"10^x 150 is capped", DEG, &clsOrvane::inverselog, "150", Largest},
        {"10^x 99.5", DEG, &clsOrvane::inverselog, "99.5", 3.16227766017e99},
        {"LN 1", DEG, &clsOrvane::ln, "1", 0},
        {"LN 10", DEG, &clsOrvane::ln, "10", 2.30258509299},
        {"LN 1e-99", DEG, &clsOrvane::ln, "1e-99", -227.955924206},
        {"LOG 1000", DEG, &clsOrvane::log, "1000", 3},
        {"LOG 0.01", DEG, &clsOrvane::log, "0.01", -2},
        {"LOG 2", DEG, &clsOrvane::log, "2", 0.301029995664},
    };
    for (const FunctionCase& c : cases)
        Check(c);
}

// Zero and negative arguments of LN and LOG are refused with errMath.
TEST_F(Scientific, LogarithmsOfZeroOrLessFail) {
    const FailureCase cases[] = {
        {"LN 0", &clsOrvane::ln, "0"},
        {"LN -1", &clsOrvane::ln, "-1"},
        {"LOG 0", &clsOrvane::log, "0"},
        {"LOG -1", &clsOrvane::log, "-1"},
    };
    for (const FailureCase& c : cases)
        CheckFailure(c);
}

// ---- Polar and rectangular -----------------------------------------------------------------

TEST_F(Scientific, PolarGivesTheMagnitudeAndTheAngleInEveryQuadrant) {
    // X holds x and Y holds y. The magnitude goes to X and the angle, between -180 and 180
    // degrees, to Y, while Z and T keep 7 and 8. The magnitude of (9e99, 9e99) is about 1.27e100,
    // so it is capped at Largest.
    const struct {
        const char* what;
        int16_t mode;
        const char* x;
        const char* y;
        double magnitude;
        double angle;
    } cases[] = {
        {"first quadrant", DEG, "3", "4", 5, 53.1301023542},
        {"fourth quadrant", DEG, "3", "-4", 5, -53.1301023542},
        {"second quadrant", DEG, "-3", "4", 5, 126.869897646},
        {"third quadrant", DEG, "-3", "-4", 5, -126.869897646},
        {"positive y axis", DEG, "0", "5", 5, 90},
        {"negative y axis", DEG, "0", "-5", 5, -90},
        {"negative x axis", DEG, "-5", "0", 5, 180},
        {"negative x axis in grads", GRD, "-1", "0", 1, 200},
        {"diagonal in grads", GRD, "1", "1", 1.41421356237, 50},
        {"positive y axis in radians", RAD, "0", "1", 1, 1.57079632679},
        {"diagonal in radians", RAD, "-1", "-1", 1.41421356237, -2.35619449019},
        {"beyond the range", DEG, "9e99", "9e99", Largest, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.mode(c.mode);
        Load({"8", "7", c.y, c.x});
        engine.polar();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(X(), c.magnitude);
        EXPECT_EQ(Y(), c.angle);
        EXPECT_EQ(Z(), 7);
        EXPECT_EQ(T(), 8);
        EXPECT_EQ(LastX(), Number(c.x));
        EXPECT_TRUE(engine.stackLift());
    }
}

// A point on the positive x axis or at the origin already has its polar form, so the stack, LAST X
// included, is left as it was and no error is set.
TEST_F(Scientific, PolarOfTheOriginOrThePositiveXAxisChangesNothing) {
    const struct {
        const char* x;
        const char* y;
    } cases[] = {{"5", "0"}, {"0", "0"}, {"1e-50", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        Load({"8", "7", c.y, c.x});
        engine.polar();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(X(), Number(c.x));
        EXPECT_EQ(Y(), Number(c.y));
        EXPECT_EQ(Z(), 7);
        EXPECT_EQ(LastX(), 77);
        EXPECT_TRUE(engine.stackLift());
        EXPECT_FALSE(engine.numberEntry());
    }
}

// A y tiny against x still turns the point: the angle is right to the tenth digit however
// small y / x is, and the radius is then x itself.
TEST_F(Scientific, PolarKeepsTheAngleOfAPointNearTheXAxis) {
    const struct {
        const char* x;
        const char* y;
        double angle;
    } cases[] = {
        {"1", "1e-7", 5.72957795131e-06},   {"1", "1e-8", 5.72957795131e-07},
        {"1", "-1e-8", -5.72957795131e-07}, {"5", "1e-20", 1.14591559026e-19},
        {"-1", "1e-8", 179.999999427},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        Load({"8", "7", c.y, c.x});
        engine.polar();
        EXPECT_EQ(engine.error(), 0);
        // The radius is exactly |x|. For -1 and 1e-8 it is 1, and the angle, 180 minus
        // 5.72957795131e-07 rounded to twelve digits, is 179.999999427.
        EXPECT_EQ(X(), std::fabs(Number(c.x)));
        EXPECT_EQ(Y(), c.angle);
        EXPECT_EQ(LastX(), Number(c.x));
    }
}

// Around the whole circle and at every scale of y / x, the angle agrees with a two-argument
// arctangent taken in long double to the tenth digit, in each angle unit.
TEST_F(Scientific, PolarAngleIsRightToTheTenthDigitEverywhere) {
    // Indexed by mode: RAD 0, DEG 1 and GRD 2 take π, 180 and 200 as half a turn.
    const long double halfTurn[] = {3.14159265358979323846L, 180, 200};
    for (int16_t mode : {RAD, DEG, GRD}) {
        // Six x values and eight y values in each mode give 144 points, from near the axes to far
        // off them.
        for (const char* x : {"1", "-1", "3", "-2.5", "1e-50", "7e40"}) {
            for (const char* y : {"1e-12", "-1e-9", "3e-5", "0.5", "-1", "4", "1e5", "-2e11"}) {
                SCOPED_TRACE(std::string(x) + ", " + y + " in mode " + std::to_string(mode));
                engine.mode(mode);
                Load({y, x});
                engine.polar();
                // atan2 in long double, converted from radians into the mode's unit by the ratio
                // of half turns.
                const long double exact =
                    std::atan2(std::stold(y), std::stold(x)) / halfTurn[0] * halfTurn[mode];
                // A bound of 5e-11 times |exact| demands the first ten digits of the angle be
                // right.
                EXPECT_LE(std::fabs(Y() - exact), std::fabs(exact) * 5e-11L) << Y();
            }
        }
    }
}

// X holds the magnitude and Y the angle; rectangular puts x in X and y in Y. A tolerance of 0
// makes EXPECT_NEAR an exact comparison, and both results must also be free of digits past the
// twelfth. The keyed 53.13010235 is only close to the angle of (3, 4), so x and y come out as
// 3.00000000029 and 3.99999999978.
TEST_F(Scientific, RectangularIsExactAtTheRightAngles) {
    const struct {
        const char* what;
        int16_t mode;
        const char* magnitude;
        const char* angle;
        double x;
        double y;
        double tolerance;
    } cases[] = {
        {"a keyed angle", DEG, "5", "53.13010235", 3.00000000029, 3.99999999978, 0},
        {"a right angle gives x = 0", DEG, "1", "90", 0, 1, 0},
        {"half a turn", DEG, "2", "180", -2, 0, 0},
        {"a right angle in grads", GRD, "2", "100", 0, 2, 0},
        {"three right angles back", DEG, "3", "-270", 0, 3, 0},
        {"radians", RAD, "2", "0.5", 1.75516512378, 0.958851077208, 0},
        {"negative magnitude", DEG, "-2", "30", -1.73205080757, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.mode(c.mode);
        Load({"8", "7", c.angle, c.magnitude});
        engine.rectangular();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_NEAR(X(), c.x, c.tolerance);
        EXPECT_NEAR(Y(), c.y, c.tolerance);
        EXPECT_EQ(X(), RoundSig(X(), 12));
        EXPECT_EQ(Y(), RoundSig(Y(), 12));
        EXPECT_EQ(Z(), 7);
        EXPECT_EQ(T(), 8);
        EXPECT_EQ(LastX(), Number(c.magnitude));
    }
}

// Polar and then rectangular on (3, 4) returns to within 1e-11 of each coordinate.
TEST_F(Scientific, RectangularUndoesPolarToTwelveDigits) {
    Load({"4", "3"});
    engine.polar();
    engine.rectangular();
    EXPECT_NEAR(X(), 3, 1e-11);
    EXPECT_NEAR(Y(), 4, 1e-11);
}

// ---- Hours, minutes and seconds ------------------------------------------------------------

TEST_F(Scientific, HoursAndHoursMinutesSeconds) {
    // ->H reads H.MMSS, so 1.3045 is 1 h 30 min 45 s, which is 1.5125 hours. A minutes field of 75
    // is taken as it stands. 12.3456 gives 12 + 34/60 + 56/3600, kept to fifteen digits. ->H.MS
    // goes the other way: 0.25 hours is 15 minutes, written 0.15.
    const FunctionCase cases[] = {
        {"->H 1.3045", DEG, &clsOrvane::hr, "1.3045", 1.5125},
        {"->H 1.75 takes 75 minutes", DEG, &clsOrvane::hr, "1.75", 2.25},
        {"->H -2.3", DEG, &clsOrvane::hr, "-2.3", -2.5},
        {"->H 0", DEG, &clsOrvane::hr, "0", 0},
        {"->H keeps 15 digits", DEG, &clsOrvane::hr, "12.3456", 12.5822222222222},
        {"->H.MS 1.5125", DEG, &clsOrvane::hms, "1.5125", 1.3045},
        {"->H.MS 0.25", DEG, &clsOrvane::hms, "0.25", 0.15},
        {"->H.MS -2.5", DEG, &clsOrvane::hms, "-2.5", -2.3},
        // 29.99999994 minutes are 29 min 59.9999964 s, not 30 min less a sliver.
        {"->H.MS of nearly 30 minutes", DEG, &clsOrvane::hms, "0.499999999", 0.29599999964},
        {"->H.MS of nearly an hour", DEG, &clsOrvane::hms, "0.999999999", 0.59599999964},
        // 1 h 59 min 59.9999964 s: the display's ten digits would round the seconds up to
        // 60, so the minutes and the hours carry.
        {"->H.MS of nearly 2 hours", DEG, &clsOrvane::hms, "1.999999999", 2},
        {"->H.MS 0", DEG, &clsOrvane::hms, "0", 0},
    };
    for (const FunctionCase& c : cases)
        Check(c);
}

// Seconds that round up to 60 at the result's twelfth digit, or at the display's tenth, carry
// into the minutes, and minutes that reach 60 into the hours. The hours are made to twelve
// digits by a subtraction.
TEST_F(Scientific, HoursMinutesSecondsCarryAFieldThatRoundsUpTo60) {
    const struct {
        const char* hours;
        const char* less;
        double expected;
    } cases[] = {
        {"2", "1e-11", 2},                     // 1 h 59 min 59.999999964 s
        {"1.5", "1e-11", 1.3},                 // 1 h 29 min 59.999999964 s
        {"10", "1e-11", 10},                   // 9 h 59 min 59.999999964 s
        {"-2", "-1e-11", -2},                  // the sign stays
        {"0.5", "2e-12", 0.3},                 // 29 min 59.99999999928 s
        {"0.5", "1.6667e-10", 0.29599999994},  // 29.99999999 min: 29 min 59.9999994 s
        {"100", "1e-9", 100},                  // 99 h 59 min 59.9999964 s, at ten digits
        {"100", "1e-7", 99.595999964},         // 360 us short: too far to round up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + " - " + c.less);
        // Y holds hours and X holds less, so subtract() leaves hours minus less in X.
        Load({c.hours, c.less});
        engine.subtract();
        engine.hms();
        EXPECT_EQ(X(), c.expected);
    }
}

// The hours and minutes of an H.MMSS value as written, and its seconds with their fraction.
struct HmsFields {
    long double hours;
    int minutes;
    long double seconds;
};

// Writes value as fixed text with max(4, 11 - first) + 2 decimals, where first is the exponent
// from ScientificDigits. A first of 0 gives 13 decimals and a first of 3 gives 10, enough to keep
// the MMSS places and every digit after them.
HmsFields ReadHms(double value) {
    const int first = ScientificDigits(value, 12).exponent;
    const std::string text = FixedDigits(value, std::max(4, 11 - first) + 2);
    const size_t point = text.find('.');
    // Hours are the text before the point, minutes the next two digits, and seconds the two digits
    // after those, with the rest as their fraction.
    return {
        std::strtold(text.substr(0, point).c_str(), nullptr), std::stoi(text.substr(point + 1, 2)),
        std::strtold((text.substr(point + 3, 2) + "." + text.substr(point + 5)).c_str(), nullptr)};
}

// Whatever the hours, ->H.MS gives minutes and seconds below 60, also once the display has
// rounded X to its ten digits, worth the hours it was given to within one unit of the
// result's last digit.
TEST_F(Scientific, HoursMinutesSecondsAreAlwaysValidAndWorthTheHours) {
    // Four whole-hour values, six field patterns and six nudges give 144 inputs. Each input is
    // turned into hours by ->H and then nudged, so the hours fall on and around field boundaries.
    for (const char* whole : {"0", "1", "23", "4321"}) {
        for (const char* fields : {".0000", ".0001", ".1030", ".2959", ".3", ".5959"}) {
            for (const char* nudge : {"0", "1e-9", "-1e-9", "1e-11", "-1e-11", "3e-7"}) {
                const std::string start = std::string(whole) + fields;
                SCOPED_TRACE(start + " as hours plus " + nudge);
                Load({start});
                engine.hr();
                Key(nudge);
                engine.add();
                const double hours = X();
                engine.hms();
                const double result = X();
                // output() rounds X to the display's digits, and the fields read from that rounded
                // value must still be below 60.
                engine.output();
                const HmsFields shown = ReadHms(std::fabs(X()));
                EXPECT_LT(shown.minutes, 60);
                EXPECT_LT(shown.seconds, 60);
                const HmsFields read = ReadHms(std::fabs(result));
                EXPECT_LT(read.minutes, 60);
                EXPECT_LT(read.seconds, 60);
                // The hours that the unrounded result stands for, compared below with the hours it
                // was made from.
                const long double worth =
                    read.hours + read.minutes / 60.0L + read.seconds / 3600.0L;
                // One unit of the last digit (the twelfth, or the tenth of a result carried at
                // the display's digits), in the seconds field's hours.
                const int digits = RoundSig(result, 10) == result ? 10 : 12;
                const int first = ScientificDigits(result, 12).exponent;
                // The last digit's place in H.MMSS is 10^(first + 1 - digits); multiplying by
                // 10000 turns it into seconds, and dividing by 3600 turns those into hours. For
                // 1.30450000000 with 12 digits, 1e-11 becomes 1e-7 seconds, about 2.8e-11 hours.
                const long double unit = std::pow(10.0L, first + 1 - digits) * 10000 / 3600;
                EXPECT_LE(std::fabs(worth - std::fabs(static_cast<long double>(hours))), unit)
                    << result;
                // The result keeps the sign of the hours.
                EXPECT_EQ(result < 0, hours < 0);
            }
        }
    }
}

// ->H followed by ->H.MS gives back exactly the H.MMSS value, for values from 0.000001 up to
// 100.003 and for a negative one.
TEST_F(Scientific, HoursMinutesSecondsSurviveARoundTrip) {
    for (const char* value :
         {"1.3045", "12.3456", "0.0001", "5.5959", "23.5959", "100.003", "-7.1234", "0.000001"}) {
        SCOPED_TRACE(value);
        Load({value});
        engine.hr();
        engine.hms();
        EXPECT_EQ(X(), Number(value));
    }
}

// H.MMSS addition of Y and X drops the stack: Z's 7 moves into Y, T's 8 into Z, and T keeps 8. For
// example, 1:30:45 plus 2:45:00 gives 4:15:45, written 4.1545.
TEST_F(Scientific, AddingHoursMinutesSecondsDropsTheStack) {
    const struct {
        const char* y;
        const char* x;
        double sum;
    } cases[] = {
        {"1.3045", "2.45", 4.1545},  // 1:30:45 + 2:45:00
        {"1.3", "-0.45", 0.45},      // 1:30 - 0:45
        {"0.5959", "0.0001", 1},     // 0:59:59 + 0:00:01
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.y) + " + " + c.x);
        Load({"8", "7", c.y, c.x});
        engine.add_hms();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(X(), c.sum);
        EXPECT_EQ(Y(), 7);
        EXPECT_EQ(Z(), 8);
        EXPECT_EQ(T(), 8);
        EXPECT_EQ(LastX(), Number(c.x));
        EXPECT_TRUE(engine.stackLift());
    }
}

// ---- Angle and unit conversions ------------------------------------------------------------

TEST_F(Scientific, AngleAndUnitConversions) {
    // Each conversion is a single step: 100 C is 212 F, 1 lb is 0.45359237 kg and 1 in is 25.4 mm.
    // 9e99 inches in millimetres pass Largest and are capped.
    const FunctionCase cases[] = {
        {"1 degree to radians", DEG, &clsOrvane::rad, "1", 0.0174532925199},
        {"180 degrees to radians", DEG, &clsOrvane::rad, "180", 3.14159265359},
        {"1 radian to degrees", DEG, &clsOrvane::deg, "1", 57.2957795131},
        {"-2 radians to degrees", GRD, &clsOrvane::deg, "-2", -114.591559026},
        {"100 C to F", DEG, &clsOrvane::farenheight, "100", 212},
        {"-40 C to F", DEG, &clsOrvane::farenheight, "-40", -40},
        {"212 F to C", DEG, &clsOrvane::celsius, "212", 100},
        {"98.6 F to C", DEG, &clsOrvane::celsius, "98.6", 37},
        {"1 kg to lb", DEG, &clsOrvane::pounds, "1", 2.20462262185},
        {"1 lb to kg", DEG, &clsOrvane::kilogrammes, "1", 0.45359237},
        {"1 in to mm", DEG, &clsOrvane::millimetres, "1", 25.4},
        {"25.4 mm to in", DEG, &clsOrvane::inches, "25.4", 1},
        {"1 mm to in", DEG, &clsOrvane::inches, "1", 0.0393700787402},
        {"9e99 in to mm", DEG, &clsOrvane::millimetres, "9e99", Largest},
    };
    for (const FunctionCase& c : cases)
        Check(c);
}

// The twelve-digit value from the pi key gives exactly 180 degrees.
TEST_F(Scientific, DegreesOfThePiKeyAreHalfATurn) {
    engine.pi();
    engine.deg();
    EXPECT_EQ(X(), 180);
}

// ---- PRGM mode -------------------------------------------------------------------------

TEST_F(Scientific, NothingHappensInProgramMode) {
    // In PRGM mode every listed function sets no error and leaves X, Y, Z, T and the LAST X of 77
    // as they were.
    const Operation operations[] = {
        &clsOrvane::rad,         &clsOrvane::deg,         &clsOrvane::sin_,
        &clsOrvane::arcsin_,     &clsOrvane::cos_,        &clsOrvane::arccos_,
        &clsOrvane::tan_,        &clsOrvane::arctan_,     &clsOrvane::epowX,
        &clsOrvane::ln,          &clsOrvane::inverselog,  &clsOrvane::log,
        &clsOrvane::rectangular, &clsOrvane::polar,       &clsOrvane::hr,
        &clsOrvane::hms,         &clsOrvane::add_hms,     &clsOrvane::millimetres,
        &clsOrvane::inches,      &clsOrvane::farenheight, &clsOrvane::celsius,
        &clsOrvane::pounds,      &clsOrvane::kilogrammes,
    };
    Load({"4", "3", "2", "-5"});
    engine.run(false);
    for (Operation operation : operations)
        (engine.*operation)();
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(X(), -5);
    EXPECT_EQ(Y(), 2);
    EXPECT_EQ(Z(), 3);
    EXPECT_EQ(T(), 4);
    EXPECT_EQ(LastX(), 77);
}

}  // namespace
}  // namespace orvane
