/*
 * Tests for the engine's arithmetic: each test fills the stack through the fixture's Load, calls
 * one clsOrvane member (often through a member pointer picked from a table of cases), then checks
 * X, Y, Z, T, LAST X, the error code, a storage register and the entry flags. The tables run many
 * cases against one engine, so each case reloads the stack, and the failure tables call cl_err
 * first because an error stays until it is cleared. The closing test puts the engine in program
 * mode and checks that none of the same members changes anything there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "clsOrvane.h"
#include "engineFixture.h"
#include "modNumber.h"

namespace orvane {
namespace {

// The result every overflowing case expects, with the sign of the true result, in place of an
// error: 9e99 + 9e99 gives Largest and -9e99 - 9e99 gives -Largest.
constexpr double Largest = 9.99999999999e99;

using Operation = int16_t (clsOrvane::*)();

// Adds to EngineTest only the check that every operation ends the same way, whether it succeeds or
// fails.
class Arithmetic : public EngineTest {
  protected:
    // The end-of-operation rule: the next number pushes, and no entry goes on.
    void ExpectOperationEnded() const {
        // Stack lift on means the next keyed number pushes X up instead of overwriting it; the
        // three entry flags being off means no digit, exponent or point typing carries on from
        // before.
        EXPECT_TRUE(engine.stackLift());
        EXPECT_FALSE(engine.numberEntry());
        EXPECT_FALSE(engine.exponentEntry());
        EXPECT_FALSE(engine.pointEntered());
    }
};

// ---- Two-number operations on the stack ------------------------------------------------

struct TwoNumberCase {
    // The operands are text, as keyed, so Number turns them into the value the engine holds;
    // expected is compared exactly, with no tolerance.
    const char* what;
    Operation operation;
    const char* y;
    const char* x;
    double expected;
};

// Load({"4", "3", y, x}) leaves T = 4, Z = 3; the operation drops the stack, so Y takes the old Z
// (3), Z takes the old T (4) and T keeps 4. "1 x 9e99" has a true result of 9e99, which is in
// range, yet the case expects Largest, as do the other cases named for the order test.
TEST_F(Arithmetic, TwoNumberOperationsDropTheStackAndDuplicateT) {
    const TwoNumberCase cases[] = {
        {"7 / 2", &clsOrvane::divide, "7", "2", 3.5},
        {"1 / 3 keeps 12 digits", &clsOrvane::divide, "1", "3", 0.333333333333},
        {"2 - 5", &clsOrvane::subtract, "2", "5", -3},
        {"6 x 7", &clsOrvane::multiply, "6", "7", 42},
        {"0.1 + 0.2 rounds", &clsOrvane::add, "0.1", "0.2", 0.3},
        {"4e99 + 5e99 fits", &clsOrvane::add, "4e99", "5e99", 9e99},
        {"9e99 + 9e99 overflows", &clsOrvane::add, "9e99", "9e99", Largest},
        {"-9e99 - 9e99 overflows negative", &clsOrvane::subtract, "-9e99", "9e99", -Largest},
        {"9e99 - -9e99 overflows positive", &clsOrvane::subtract, "9e99", "-9e99", Largest},
        {"-9e99 + -9e99 overflows negative", &clsOrvane::add, "-9e99", "-9e99", -Largest},
        {"1 x 9e99 by the order test", &clsOrvane::multiply, "1", "9e99", Largest},
        {"-1 x 9e99 overflows negative", &clsOrvane::multiply, "-1", "9e99", -Largest},
        {"9e99 x -9e99 overflows negative", &clsOrvane::multiply, "9e99", "-9e99", -Largest},
        {"-9e99 x -9e99 overflows positive", &clsOrvane::multiply, "-9e99", "-9e99", Largest},
        {"0.5 x 9e99 fits", &clsOrvane::multiply, "0.5", "9e99", 4.5e99},
        {"1e50 / 1e-49 by the order test", &clsOrvane::divide, "1e50", "1e-49", Largest},
        {"-1e50 / 1e-50 overflows negative", &clsOrvane::divide, "-1e50", "1e-50", -Largest},
        {"1e50 / -1e-50 overflows negative", &clsOrvane::divide, "1e50", "-1e-50", -Largest},
        {"9e99 / 1 fits", &clsOrvane::divide, "9e99", "1", 9e99},
        {"underflow gives 0", &clsOrvane::multiply, "5e-60", "2e-50", 0},
        {"quotient underflow gives 0", &clsOrvane::divide, "1e-99", "10", 0},
        {"-8 ^ 3 is signed", &clsOrvane::ypowx, "-8", "3", -512},
        {"2 ^ 10", &clsOrvane::ypowx, "2", "10", 1024},
        {"4 ^ -0.5", &clsOrvane::ypowx, "4", "-0.5", 0.5},
        {"0 ^ 2", &clsOrvane::ypowx, "0", "2", 0},
        {"10 ^ 101 overflows", &clsOrvane::ypowx, "10", "101", Largest},
        {"-10 ^ 101 overflows negative", &clsOrvane::ypowx, "-10", "101", -Largest},
        {"-10 ^ 102 overflows positive", &clsOrvane::ypowx, "-10", "102", Largest},
        {"0.5 ^ -400 overflows", &clsOrvane::ypowx, "0.5", "-400", Largest},
        {"10 ^ -120 underflows", &clsOrvane::ypowx, "10", "-120", 0},
    };
    for (const TwoNumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The stack is reloaded for each case, so no result carries into the next one.
        Load({"4", "3", c.y, c.x});
        (engine.*c.operation)();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(X(), c.expected);
        EXPECT_EQ(Y(), 3);
        EXPECT_EQ(Z(), 4);
        EXPECT_EQ(T(), 4);
        // A successful two-number operation leaves the old x in LAST X, for example 2 after "7 /
        // 2".
        EXPECT_EQ(LastX(), Number(c.x));
        ExpectOperationEnded();
    }
}

// ---- Failures leave every number alone -----------------------------------------------

struct FailureCase {
    const char* what;
    Operation operation;
    const char* y;
    const char* x;
};

// A failing operation sets errMath and leaves the stack as loaded, with no drop: Z stays 3 and T
// stays 4, where a success would give 4 and 4.
TEST_F(Arithmetic, FailuresSetErrMathAndChangeNoNumber) {
    const FailureCase cases[] = {
        {"divide by 0", &clsOrvane::divide, "5", "0"},
        {"1/x of 0", &clsOrvane::recpriocal, "5", "0"},
        {"1/x of a value that rounds to 0", &clsOrvane::recpriocal, "5", "0.5e-99"},
        {"square root of 0", &clsOrvane::sqrt, "5", "0"},
        {"square root of -4", &clsOrvane::sqrt, "5", "-4"},
        {"-8 ^ 0.5", &clsOrvane::ypowx, "-8", "0.5"},
        {"0 ^ 0", &clsOrvane::ypowx, "0", "0"},
        {"0 ^ -2", &clsOrvane::ypowx, "0", "-2"},
        {"2.5 N!", &clsOrvane::factorial, "5", "2.5"},
        {"-1 N!", &clsOrvane::factorial, "5", "-1"},
        {"%CH with Y = 0", &clsOrvane::delta, "0", "5"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the error left by the previous case would still be set, and the check on
        // error() could not tell whether this operation failed.
        engine.cl_err();
        Load({"4", "3", c.y, c.x});
        // Read before the call, because the check is that X is untouched, for one-number and
        // two-number failures alike.
        const double x = X();
        (engine.*c.operation)();
        EXPECT_EQ(engine.error(), errMath);
        EXPECT_EQ(X(), x);
        EXPECT_EQ(Y(), Number(c.y));
        EXPECT_EQ(Z(), 3);
        EXPECT_EQ(T(), 4);
        // 77 is the LAST X the tests expect both before and after a failure, so a failure does not
        // save x.
        EXPECT_EQ(LastX(), 77);
        ExpectOperationEnded();
    }
}

// The failed divide leaves 5 and 0 in place, so clearing the error brings back exactly the stack
// as keyed.
TEST_F(Arithmetic, AnErrorStaysUntilClearedAndTheStackSurvivesIt) {
    Load({"5", "0"});
    engine.divide();
    EXPECT_EQ(engine.output(), "  Error 0");
    engine.cl_err();
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 5);
}

// The order matters: divide stores the 12-digit quotient, and only output() cuts X to the ten
// digits the display shows, so a check made before and after the display is read sees two values.
TEST_F(Arithmetic, AQuotientKeepsTwelveDigitsUntilTheDisplayIsRead) {
    Load({"1", "3"});
    engine.divide();
    EXPECT_EQ(X(), 0.333333333333);
    engine.output();
    EXPECT_EQ(X(), 0.3333333333);
}

// ---- Storage register arithmetic -------------------------------------------------------

struct RegisterCase {
    const char* what;
    int16_t (clsOrvane::*operation)(double);
    const char* before;
    const char* x;
    double expected;
};

// Load and sto(3) put `before` in register 3, a second Load replaces the stack, and then the
// register form of the operation combines register 3 with X: "STO-" gives 10 - 5 = 5.
TEST_F(Arithmetic, RegisterArithmeticChangesOnlyTheRegister) {
    const RegisterCase cases[] = {
        {"STO+", &clsOrvane::add, "10", "5", 15},
        {"STO-", &clsOrvane::subtract, "10", "5", 5},
        {"STOx", &clsOrvane::multiply, "10", "5", 50},
        {"STO/", &clsOrvane::divide, "10", "4", 2.5},
        {"STO/ rounds", &clsOrvane::divide, "2", "3", 0.666666666667},
        {"STOx underflow gives 0", &clsOrvane::multiply, "1e-60", "1e-60", 0},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load({c.before});
        engine.sto(3);
        Load({"2", "1", "9", c.x});
        (engine.*c.operation)(3);
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(engine.registerValue(3), c.expected);
        EXPECT_EQ(X(), Number(c.x));
        EXPECT_EQ(Y(), 9);
        EXPECT_EQ(Z(), 1);
        EXPECT_EQ(T(), 2);
        // Register arithmetic touches neither the stack nor LAST X, so all four levels and the 77
        // survive.
        EXPECT_EQ(LastX(), 77);
        ExpectOperationEnded();
    }
}

// Unlike the stack, where overflow yields Largest without an error, overflow in a register is
// errOverflow and the register keeps its old value. A bad register number (26, -1, NaN, 69) is
// errRegister, yet "STO/ 26" with X = 0 expects errMath.
TEST_F(Arithmetic, RegisterArithmeticFailuresLeaveTheRegister) {
    const struct {
        const char* what;
        int16_t (clsOrvane::*operation)(double);
        double number;
        const char* before;  // register 3
        const char* x;
        int16_t code;
    } cases[] = {
        {"STO+ 26", &clsOrvane::add, 26, "10", "5", errRegister},
        {"STO- -1", &clsOrvane::subtract, -1, "10", "5", errRegister},
        {"STOx not a number", &clsOrvane::multiply, NAN, "10", "5", errRegister},
        {"STO/ 69", &clsOrvane::divide, 69, "10", "5", errRegister},
        {"STO/ 0 with X = 0", &clsOrvane::divide, 3, "10", "0", errMath},
        {"STO/ 26 with X = 0 is a math error", &clsOrvane::divide, 26, "10", "0", errMath},
        {"STO+ past the range", &clsOrvane::add, 3, "9e99", "9e99", errOverflow},
        {"STO- past the range", &clsOrvane::subtract, 3, "-9e99", "9e99", errOverflow},
        {"STOx by the order test", &clsOrvane::multiply, 3, "1", "9e99", errOverflow},
        {"STO/ by the order test", &clsOrvane::divide, 3, "1e50", "1e-49", errOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the error left by the previous case, so each expected code comes from its own
        // call alone.
        engine.cl_err();
        Load({c.before});
        engine.sto(3);
        Load({"2", "1", "9", c.x});
        (engine.*c.operation)(c.number);
        EXPECT_EQ(engine.error(), c.code);
        EXPECT_EQ(engine.registerValue(3), Number(c.before));
        EXPECT_EQ(X(), Number(c.x));
        EXPECT_EQ(Y(), 9);
        EXPECT_EQ(LastX(), 77);
        ExpectOperationEnded();
    }
}

// The register number is cut to its whole part before the range check, so 25.6 passes where 26
// fails.
TEST_F(Arithmetic, AFractionalRegisterNumberNamesItsWholePart) {
    Load({"5"});
    engine.add(25.6);  // 26 registers: 25.6 is accepted and means R25, the last one
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(engine.registerValue(25), 5);
}

// ---- One-number functions --------------------------------------------------------------

TEST_F(Arithmetic, OneNumberFunctionsReplaceXAndSaveIt) {
    // INT rounds toward minus infinity and FRAC is x minus INT, so -2.5 gives INT -3 and FRAC -2.5
    // - (-3) = 0.5, while 2.5 gives 2 and 0.5.
    const struct {
        const char* what;
        Operation operation;
        const char* x;
        double expected;
    } cases[] = {
        {"1/x of 4", &clsOrvane::recpriocal, "4", 0.25},
        {"1/x of 3", &clsOrvane::recpriocal, "3", 0.333333333333},
        {"1/x of 1e-99", &clsOrvane::recpriocal, "1e-99", 1e99},
        {"INT -2.5", &clsOrvane::int_, "-2.5", -3},
        {"FRAC -2.5", &clsOrvane::frac, "-2.5", 0.5},
        {"INT 2.5", &clsOrvane::int_, "2.5", 2},
        {"FRAC 2.5", &clsOrvane::frac, "2.5", 0.5},
        {"ABS -7", &clsOrvane::abs_, "-7", 7},
        {"x^2 of 12", &clsOrvane::x2, "12", 144},
        {"x^2 of 9e50 overflows", &clsOrvane::x2, "9e50", Largest},
        {"x^2 of -9e50 overflows positive", &clsOrvane::x2, "-9e50", Largest},
        {"x^2 of 1e-60 underflows", &clsOrvane::x2, "1e-60", 0},
        {"square root of 2", &clsOrvane::sqrt, "2", 1.41421356237},
        {"square root of 16", &clsOrvane::sqrt, "16", 4},
        {"5 N!", &clsOrvane::factorial, "5", 120},
        {"1 N!", &clsOrvane::factorial, "1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A one-number function replaces only X, so Y, Z and T keep 1, 2 and 3, and LAST X takes
        // the old x.
        Load({"3", "2", "1", c.x});
        (engine.*c.operation)();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(X(), c.expected);
        EXPECT_EQ(Y(), 1);
        EXPECT_EQ(Z(), 2);
        EXPECT_EQ(T(), 3);
        EXPECT_EQ(LastX(), Number(c.x));
        ExpectOperationEnded();
    }
}

// These three results come from fixed values, 1 for 0 and Largest from 70 on, and LAST X keeps the
// 77, where other factorials save x.
TEST_F(Arithmetic, FactorialOfZeroAndOfSeventyOnLeaveLastX) {
    const struct {
        const char* x;
        double expected;
    } cases[] = {{"0", 1}, {"70", Largest}, {"200", Largest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Load({c.x});
        engine.factorial();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(X(), c.expected);
        EXPECT_EQ(LastX(), 77);
    }
}

TEST_F(Arithmetic, FactorialOfSixtyNineIsTheUnroundedProduct) {
    Load({"69"});
    engine.factorial();
    // The relative tolerance of 1e-14 is tighter than the 12-digit rounding elsewhere, so a result
    // rounded to 12 digits would fail; LAST X is saved here, unlike for 0 or 70.
    EXPECT_NEAR(X() / 1.71122452428141e98, 1, 1e-14);
    EXPECT_EQ(LastX(), 69);
}

// Neither function drops the stack: Y keeps the base and Z keeps 9. %CH gives (x - y) / y x 100,
// so -20 to 10 gives 30 / -20 x 100 = -150.
TEST_F(Arithmetic, PercentAndPercentChangeKeepTheBaseInY) {
    const struct {
        const char* what;
        Operation operation;
        const char* y;
        const char* x;
        double expected;
    } cases[] = {
        {"10 % of 200", &clsOrvane::percent, "200", "10", 20},
        {"-12.5 % of 80", &clsOrvane::percent, "80", "-12.5", -10},
        {"50 to 75", &clsOrvane::delta, "50", "75", 50},
        {"40 to 30", &clsOrvane::delta, "40", "30", -25},
        {"-20 to 10", &clsOrvane::delta, "-20", "10", -150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load({"9", c.y, c.x});
        (engine.*c.operation)();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_DOUBLE_EQ(X(), c.expected);
        EXPECT_EQ(Y(), Number(c.y));
        EXPECT_EQ(Z(), 9);
        EXPECT_EQ(LastX(), Number(c.x));
    }
}

// ---- pi, RND and random numbers ----------------------------------------------------------

TEST_F(Arithmetic, PiPushesEvenAfterEnter) {
    Load({"2", "1"});
    engine.enter();
    // After Load({"2", "1"}) and ENTER, the stack is X = 1, Y = 1, Z = 2, with stack lift off. pi
    // still pushes, giving pi, 1, 1, 2, and it does not save LAST X.
    engine.pi();
    EXPECT_EQ(X(), 3.14159265359);
    EXPECT_EQ(Y(), 1);
    EXPECT_EQ(Z(), 1);
    EXPECT_EQ(T(), 2);
    EXPECT_EQ(LastX(), 77);
    ExpectOperationEnded();
}

// format 0, 1 and 2 are FIX, SCI and ENG, as the case names show. RND keeps what that format
// shows, so a value the FIX display shows in SCI, or any SCI above six decimals, is cut to at most
// six decimals.
TEST_F(Arithmetic, RoundLeavesWhatTheDisplayShows) {
    const struct {
        const char* what;
        int16_t format;
        int16_t digits;
        const char* x;
        double expected;
    } cases[] = {
        {"FIX 2", 0, 2, "2.718281828", 2.72},
        {"FIX 0 rounds half up", 0, 0, "2.5", 3},
        {"FIX 0 of -2.5", 0, 0, "-2.5", -3},
        {"FIX 2 with groups", 0, 2, "1234567.891", 1234567.89},
        {"FIX 2 of a value shown in SCI", 0, 2, "0.004567", 0.00457},
        {"FIX 9 fills the display", 0, 9, "2.718281828", 2.718281828},
        {"FIX 2 of ten integer digits", 0, 2, "1234567891", 1234567891},
        {"SCI 2", 1, 2, "1234.5", 1230},
        {"SCI 2, negative exponent", 1, 2, "-0.0012345", -0.00123},
        {"SCI 6, full mantissa field", 1, 6, "1234.5678", 1234.568},
        {"SCI 9 is cut to six decimals", 1, 9, "1234.5678", 1234.567},
        {"ENG 2", 2, 2, "123456789", 123000000},
        {"ENG 6, full mantissa field", 2, 6, "1234.5678", 1234.568},
        {"the largest number in FIX 2", 0, 2, "9.999999999e99", 9.999999e99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // display and precision are set for each case, because each case changes both.
        engine.display(c.format);
        engine.precision(c.digits);
        Load({c.x});
        engine.round();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_DOUBLE_EQ(X(), c.expected);
        EXPECT_EQ(LastX(), Number(c.x));
        ExpectOperationEnded();
    }
}

// RND gives what the display shows, also for a number the display shows as 0: one typed below
// the machine's range, still being typed (its exponent field then has three digits) or entered
// and not yet shown.
TEST_F(Arithmetic, RoundOfANumberBelowTheRangeGivesZero) {
    const struct {
        const char* what;
        int16_t format;
        bool entered;
    } cases[] = {
        {"being typed, FIX 2", 0, false},
        {"being typed, SCI 2", 1, false},
        {"entered, FIX 2", 0, true},
        {"entered, ENG 2", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine is reconfigured each time, so the typing state and format left by the
        // previous case do not carry over.
        ConfigureAsWindow(engine);
        engine.display(c.format);
        Keys(".5e99c");
        if (c.entered) engine.enter();
        // Confirms the typed number is held as nonzero, so a 0 after RND comes from the rounding
        // and not from the keying.
        ASSERT_NE(X(), 0);
        engine.round();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(X(), 0);
        // The typed number as the machine holds it.
        if (!c.entered) {
            EXPECT_EQ(LastX(), 0);
        }
        ExpectOperationEnded();
    }
}

// The number is keyed with ',' while that is the separator, and RND reads it back with the same
// setting. The setting goes back to '.' before the check, so the check sees 1234.57 in the usual
// form.
TEST_F(Arithmetic, RoundReadsTheLocalesSeparators) {
    SetDecimalSeparator(',');
    engine.display(0);
    engine.precision(2);
    Load({"1234.567"});  // keyed with ',' as the point
    engine.round();
    SetDecimalSeparator('.');
    EXPECT_DOUBLE_EQ(X(), 1234.57);
}

TEST_F(Arithmetic, RandomNumbersRepeatAfterReset) {
    // reset restarts the sequence; the second loop replays the five draws and expects the same
    // values in the same order.
    engine.reset();
    double first[5];
    for (double& value : first) {
        engine.rand(0);
        value = X();
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 1);
    }
    // Two equal draws in a row would suggest the generator does not advance.
    EXPECT_NE(first[0], first[1]);
    engine.reset();
    for (double value : first) {
        engine.rand(0);
        EXPECT_EQ(X(), value);
    }
}

// The seed is the ten mantissa digits of |x| read as an integer, with the exponent and sign
// dropped: 1.5e-7 gives 1500000000. pi gives 3141592654, rounded at its tenth digit.
TEST_F(Arithmetic, SeedingTakesTheTenMantissaDigitsOfX) {
    const struct {
        const char* x;
        double seed;
    } cases[] = {{"-2", 2000000000}, {"1.5e-7", 1500000000}, {"0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Load({c.x});
        engine.rand(1);
        EXPECT_EQ(engine.randomSeed(), c.seed);
        EXPECT_EQ(X(), Number(c.x));
        // Seeding, rand(1), reads X without using it up, and it saves X in LAST X.
        EXPECT_EQ(LastX(), Number(c.x));
    }

    engine.pi();
    engine.rand(1);
    EXPECT_EQ(engine.randomSeed(), 3141592654);
}

// The lambda seeds and then draws four numbers, so two calls with the same seed must give equal
// vectors.
TEST_F(Arithmetic, TheSameSeedGivesTheSameNumbersAndAnotherSeedOthers) {
    auto draws = [&](const char* seed) {
        Load({seed});
        engine.rand(1);
        std::vector<double> values;
        for (int i = 0; i < 4; ++i) {
            engine.rand(0);
            values.push_back(X());
        }
        return values;
    };
    const std::vector<double> first = draws("42");
    EXPECT_EQ(draws("42"), first);
    EXPECT_NE(draws("43"), first);
    // The seed also holds for the next reset.
    Load({"42"});
    engine.rand(1);
    engine.reset();
    engine.rand(0);
    EXPECT_EQ(X(), first.front());
}

// ---- PRGM mode ----------------------------------------------------------------------------

TEST_F(Arithmetic, NothingHappensInProgramMode) {
    const std::function<void(clsOrvane&)> operations[] = {
        [](clsOrvane& c) { c.add(); },       [](clsOrvane& c) { c.subtract(); },
        [](clsOrvane& c) { c.multiply(); },  [](clsOrvane& c) { c.divide(); },
        [](clsOrvane& c) { c.add(3); },      [](clsOrvane& c) { c.subtract(3); },
        [](clsOrvane& c) { c.multiply(3); }, [](clsOrvane& c) { c.divide(3); },
        [](clsOrvane& c) { c.divide(99); },  [](clsOrvane& c) { c.recpriocal(); },
        [](clsOrvane& c) { c.int_(); },      [](clsOrvane& c) { c.frac(); },
        [](clsOrvane& c) { c.abs_(); },      [](clsOrvane& c) { c.ypowx(); },
        [](clsOrvane& c) { c.x2(); },        [](clsOrvane& c) { c.sqrt(); },
        [](clsOrvane& c) { c.factorial(); }, [](clsOrvane& c) { c.delta(); },
        [](clsOrvane& c) { c.percent(); },   [](clsOrvane& c) { c.rand(0); },
        [](clsOrvane& c) { c.rand(1); },     [](clsOrvane& c) { c.round(); },
        [](clsOrvane& c) { c.pi(); },
    };
    // Register 3 and a stack with a zero X are set up before the switch to program mode; outside
    // program mode several of these calls would fail on such a stack.
    Load({"7"});
    engine.sto(3);
    Load({"4", "-3", "0.5", "0"});
    // run(false) puts the engine in the state this test names program mode; every operation after
    // it must then change nothing.
    engine.run(false);
    const double seed = engine.randomSeed();
    // All the calls run in one sequence with no cl_err between them, so a single error from any of
    // them would still show at the check on error().
    for (const auto& operation : operations)
        operation(engine);
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 0.5);
    EXPECT_EQ(Z(), -3);
    EXPECT_EQ(T(), 4);
    EXPECT_EQ(LastX(), 77);
    EXPECT_EQ(engine.registerValue(3), 7);
    EXPECT_EQ(engine.randomSeed(), seed);
}

}  // namespace
}  // namespace orvane
