/*
 * Exercises clsOrvane's state through its paired accessors: the call with an argument sets a value
 * and the call without one reads it back. Some tests start from a bare engine and others from
 * ConfigureAsWindow, whose effect shows only in the values the assertions expect. The switch-off
 * fixture builds a machine with 5 in X and Y, R3 = 4, a one-step program, angle mode 0, precision
 * 4 and a pending errMath. Each of its tests then checks what off(true) followed by off(false)
 * keeps or clears, depending on continuous memory.
 */
#include <gtest/gtest.h>

#include "clsOrvane.h"
#include "engineFixture.h"

namespace orvane {
namespace {

// A default-constructed engine is checked field by field before any configuration; the loop covers
// stack levels 0 to 4, the five levels stackValue is read at throughout these tests.
TEST(EngineState, ANewEngineHasTheClassDefaults) {
    clsOrvane engine;
    EXPECT_EQ(engine.registers(), 8);
    EXPECT_EQ(engine.permanent(), 8);
    EXPECT_EQ(engine.steps(), 49);
    EXPECT_EQ(engine.flags(), 0);
    EXPECT_EQ(engine.depth(), 3);
    EXPECT_EQ(engine.precision(), 4);
    EXPECT_EQ(engine.display(), 0);
    EXPECT_EQ(engine.mode(), 1);
    EXPECT_EQ(engine.Ey2(), -1);
    EXPECT_TRUE(engine.formatted());
    EXPECT_FALSE(engine.insert());
    EXPECT_FALSE(engine.wrap());
    EXPECT_FALSE(engine.continuous());
    EXPECT_FALSE(engine.off());
    EXPECT_TRUE(engine.run());
    EXPECT_TRUE(engine.advanceStep());
    EXPECT_EQ(engine.error(), 0);
    for (int level = 0; level <= 4; ++level)
        EXPECT_EQ(engine.stackValue(level), 0);
}

// Cases run in table order, each setter followed by its getter, so a case sees the effects of the
// earlier ones. Sizes are held to a range (steps 0 and 48 both read 49, 5000 reads 999), while
// Index, display and mode keep their previous value for a value out of range. permanent follows
// registers down and cannot exceed it: after registers(26), permanent(30) reads 26.
TEST(EngineState, ConfigurationLetsClampOrIgnore) {
    clsOrvane engine;
    ConfigureAsWindow(engine);
    const struct {
        const char* what;
        std::function<void()> let;
        std::function<int()> get;
        int expected;
    } cases[] = {
        {"steps 0", [&] { engine.steps(0); }, [&] { return engine.steps(); }, 49},
        {"steps 48", [&] { engine.steps(48); }, [&] { return engine.steps(); }, 49},
        {"steps 5000", [&] { engine.steps(5000); }, [&] { return engine.steps(); }, 999},
        {"steps 224", [&] { engine.steps(224); }, [&] { return engine.steps(); }, 224},
        {"registers 100", [&] { engine.registers(100); }, [&] { return engine.registers(); }, 69},
        {"permanent follows", [] {}, [&] { return engine.permanent(); }, 69},
        {"registers -5", [&] { engine.registers(-5); }, [&] { return engine.registers(); }, 0},
        {"registers 26", [&] { engine.registers(26); }, [&] { return engine.permanent(); }, 26},
        {"permanent 30", [&] { engine.permanent(30); }, [&] { return engine.permanent(); }, 26},
        {"permanent -1", [&] { engine.permanent(-1); }, [&] { return engine.permanent(); }, 0},
        {"Index 26 ignored", [&] { engine.Index(26); }, [&] { return engine.Index(); }, 25},
        {"Index -1 ignored", [&] { engine.Index(-1); }, [&] { return engine.Index(); }, 25},
        {"Index 3", [&] { engine.Index(3); }, [&] { return engine.Index(); }, 3},
        {"flags 9", [&] { engine.flags(9); }, [&] { return engine.flags(); }, 4},
        {"flags -2", [&] { engine.flags(-2); }, [&] { return engine.flags(); }, 0},
        {"depth 1", [&] { engine.depth(1); }, [&] { return engine.depth(); }, 3},
        {"depth 9", [&] { engine.depth(9); }, [&] { return engine.depth(); }, 6},
        {"precision -3", [&] { engine.precision(-3); }, [&] { return engine.precision(); }, 3},
        {"precision 9", [&] { engine.precision(9); }, [&] { return engine.precision(); }, 9},
        {"precision 10", [&] { engine.precision(10); }, [&] { return engine.precision(); }, 8},
        {"display 7", [&] { engine.display(7); }, [&] { return engine.display(); }, 0},
        {"display 2", [&] { engine.display(2); }, [&] { return engine.display(); }, 2},
        {"mode 7", [&] { engine.mode(7); }, [&] { return engine.mode(); }, 1},
        {"mode 2", [&] { engine.mode(2); }, [&] { return engine.mode(); }, 2},
    };
    for (const auto& c : cases) {
        c.let();
        EXPECT_EQ(c.get(), c.expected) << c.what;
    }
    EXPECT_EQ(engine.error(), 0) << "no Let sets an error";
}

// After run(false) the engine is in program mode, where these three setters change nothing, so the
// getters still return what ConfigureAsWindow left, not 1, 5 and 0.
TEST(EngineState, DisplayPrecisionAndModeAreIgnoredInProgramMode) {
    clsOrvane engine;
    ConfigureAsWindow(engine);
    engine.run(false);
    engine.display(1);
    engine.precision(5);
    engine.mode(0);
    EXPECT_EQ(engine.display(), 0);
    EXPECT_EQ(engine.precision(), 2);
    EXPECT_EQ(engine.mode(), 1);
}

// R20 lies beyond a 10-register memory, so shrinking to 10 drops it and growing back to 26 brings
// a zero there; R3 fits both sizes and keeps its 7.
TEST(EngineState, ShrinkingAndGrowingRegistersKeepsTheValuesThatFit) {
    clsOrvane engine;
    ConfigureAsWindow(engine);
    engine.read("7");
    engine.swap(3.0);  // R3 = 7
    engine.read("9");
    engine.swap(20.0);  // R20 = 9
    engine.registers(10);
    engine.registers(26);
    EXPECT_EQ(engine.registerValue(3), 7);
    EXPECT_EQ(engine.registerValue(20), 0);
}

// A machine with a number in X, a register, a program step, RAD and an error pending.
class SwitchOffTest : public ::testing::Test {
  protected:
    // The step is inserted in program mode, then run mode is restored before mode(0) and
    // precision(4), since program mode would ignore both. After swap leaves X at 0, keying 5 and
    // entering it puts 5 in both X and Y. The error is set last.
    void SetUp() override {
        ConfigureAsWindow(engine);
        engine.run(false);
        engine.ins("31 25 11 ");
        engine.run(true);
        engine.read("4");
        engine.swap(3.0);  // R3 = 4, X = 0
        engine.read("5");
        engine.enter();
        engine.mode(0);
        engine.precision(4);
        engine.error(errMath);
    }
    clsOrvane engine;
};

// With continuous memory the stack, R3, the program and the precision survive the power cycle,
// while mode returns to 1, the counter to 0, the error is cleared and stack lift is off. output()
// is empty while the engine is off.
TEST_F(SwitchOffTest, ContinuousMemoryKeepsTheMachine) {
    engine.continuous(true);
    engine.off(true);
    EXPECT_TRUE(engine.off());
    EXPECT_EQ(engine.output(), "");
    engine.off(false);
    EXPECT_FALSE(engine.off());
    EXPECT_EQ(engine.stackValue(0), 5);
    EXPECT_EQ(engine.stackValue(1), 5);
    EXPECT_EQ(engine.registerValue(3), 4);
    EXPECT_EQ(engine.programStep(1), "31 25 11 ");
    EXPECT_EQ(engine.used(), 1);
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_EQ(engine.mode(), 1) << "switching off sets DEG";
    EXPECT_EQ(engine.precision(), 4);
    EXPECT_EQ(engine.error(), 0);
    EXPECT_FALSE(engine.stackLift());
}

// Without continuous memory, switching off clears the stack, registers and program, but angle mode
// 0, precision 4 and the pending errMath remain, the same things reset() keeps in the test below.
TEST_F(SwitchOffTest, WithoutContinuousMemoryEverythingIsResetButTheSettings) {
    engine.off(true);
    engine.off(false);
    for (int level = 0; level <= 4; ++level)
        EXPECT_EQ(engine.stackValue(level), 0);
    EXPECT_EQ(engine.registerValue(3), 0);
    EXPECT_EQ(engine.programStep(1), "");
    EXPECT_EQ(engine.used(), 0);
    EXPECT_EQ(engine.mode(), 0) << "reset keeps the angle mode";
    EXPECT_EQ(engine.precision(), 4);
    EXPECT_EQ(engine.error(), errMath) << "reset keeps a pending error";
}

// The second off(true) finds the engine already off, so turning continuous memory off in between
// has no effect and R3 still holds 4 once power returns.
TEST_F(SwitchOffTest, SwitchingOffTwiceClearsOnlyOnce) {
    engine.continuous(true);
    engine.off(true);
    engine.continuous(false);
    engine.off(true);  // already off: nothing is reset
    engine.off(false);
    EXPECT_EQ(engine.registerValue(3), 4);
}

// reset() leaves the pending error, the display setting and the memory size as they were.
TEST(EngineState, ResetKeepsAPendingErrorAndTheSettings) {
    clsOrvane engine;
    ConfigureAsWindow(engine);
    engine.display(2);
    engine.error(errStep);
    engine.reset();
    EXPECT_EQ(engine.error(), errStep);
    EXPECT_EQ(engine.display(), 2);
    EXPECT_EQ(engine.steps(), 224);
}

// Keying 1, EEX, 2 leaves an exponent entry open. Toggling into program mode and back ends it, so
// the next digit lifts the finished 100 into Y and starts 3 in X.
TEST(EngineState, TheProgramSwitchEndsAnEntry) {
    clsOrvane engine;
    ConfigureAsWindow(engine);
    engine.read("1");
    engine.eex();
    engine.read("2");
    ASSERT_TRUE(engine.exponentEntry());
    engine.run(false);
    engine.run(true);
    EXPECT_FALSE(engine.exponentEntry());
    EXPECT_FALSE(engine.numberEntry());
    engine.read("3");
    EXPECT_EQ(engine.stackValue(0), 3) << "the next digit starts a new number";
    EXPECT_EQ(engine.stackValue(1), 100);
}

// rand(0) draws values in [0, 1) from a sequence that reset() restarts: two draws in a row differ,
// and the first draw after reset equals the first draw before it.
TEST(EngineState, RandomNumbersRepeatAfterReset) {
    clsOrvane engine;
    ConfigureAsWindow(engine);
    engine.rand(0);
    const double first = engine.stackValue(0);
    engine.rand(0);
    const double second = engine.stackValue(0);
    EXPECT_NE(first, second);
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1);
    engine.reset();
    engine.rand(0);
    EXPECT_EQ(engine.stackValue(0), first);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// A step stored at slot 60 of a 60-step memory must be erased when the memory shrinks to 59, since
// growing back to 60 must show the slot empty rather than bring the old step back.
TEST(EngineState, ShrinkingProgramMemoryLeavesNoStepInTheSpareSlot) {
    clsOrvane engine;
    engine.steps(60);
    engine.counter(60);
    engine.step("31 25 11 ");
    engine.steps(59);
    EXPECT_EQ(engine.programStep(60), "") << "slot 60 is now the spare beyond step 59";
    engine.steps(60);
    EXPECT_EQ(engine.programStep(60), "");
}

}  // namespace
}  // namespace orvane
