// Storage registers, the loop counters, the (i) address, flags and the register and stack
// texts of the side windows.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "clsOrvane.h"
#include "engineFixture.h"
#include "modNumber.h"

namespace orvane {
namespace {

// An operation on a numbered register.
using Operation = int16_t (clsOrvane::*)(int16_t);

// A loop counter run on a register that holds `start`: the value it leaves and whether it
// skips the next step.
struct CounterCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* name;
    // Member pointer to the operation under test, called with the register number.
    Operation operation;
    // Text that Put loads into the register before the call.
    const char* start;
    double result;
    // True when the operation must move the counter one step on.
    bool skips;
};

// Adds CheckCounters, which runs a table of loop-counter cases on one register.
class RegistersTest : public EngineTest {
  protected:
    // Each case on register `number`, with the program counter on step `at`.
    void CheckCounters(std::span<const CounterCase> cases, int16_t number, int16_t at) {
        for (const CounterCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The counter is set again for each case, so a skip in the previous case does not
            // shift the expected step.
            engine.counter(at);
            Put(number, c.start);
            (engine.*c.operation)(number);
            // EXPECT_DOUBLE_EQ allows a few units in the last place, since values such as 3.00302
            // have no exact binary form.
            EXPECT_DOUBLE_EQ(R(number), c.result);
            // A skip moves the counter by one: with at 10, a skipping case leaves 11.
            EXPECT_EQ(engine.counter(), c.skips ? at + 1 : at);
            EXPECT_EQ(engine.error(), 0);
        }
    }
};

// Everything an operation in PRGM mode or a refused operation must leave alone.
struct Snapshot {
    // X, Y, Z, T and LAST X, read as stackValue(0) to stackValue(4).
    double stack[5];
    // All 26 registers, the count the other tests assume.
    double registers[26];
    int16_t counter, error;
    // Stack lift and the number-entry, exponent-entry and point-entered states.
    bool lift, entry, exponent, point;

    explicit Snapshot(const clsOrvane& e)
        : counter(e.counter()),
          error(e.error()),
          lift(e.stackLift()),
          entry(e.numberEntry()),
          exponent(e.exponentEntry()),
          point(e.pointEntered()) {
        for (int i = 0; i < 5; ++i)
            stack[i] = e.stackValue(i);
        for (int16_t i = 0; i < 26; ++i)
            registers[i] = e.registerValue(i);
    }
    // The defaulted comparison checks every field, so a change to any stack level, register or
    // entry state makes two snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

// Keying 5, ENTER and 7.5 leaves X 7.5 and Y 5. STO 3 copies X, ends the entry and turns stack
// lift on, which the next digit shows by pushing 7.5 into Y.
TEST_F(RegistersTest, StoCopiesXAndLeavesTheStack) {
    Key("5");
    engine.enter();
    Key("7.5");
    engine.sto(3);
    EXPECT_EQ(R(3), 7.5);
    EXPECT_EQ(S(0), 7.5);
    EXPECT_EQ(S(1), 5);
    EXPECT_EQ(S(4), 0);  // LAST X
    EXPECT_FALSE(engine.numberEntry());
    EXPECT_TRUE(engine.stackLift());
    // The next digit starts a new number and pushes the stored one.
    Key("2");
    EXPECT_EQ(S(0), 2);
    EXPECT_EQ(S(1), 7.5);
}

// Each register gets its number plus 100, so a mix-up between registers would show. Register 25 is
// the one indirect() reads unless Index() picks another.
TEST_F(RegistersTest, EveryRegisterFromZeroToIIsReachable) {
    for (int16_t number : {0, 9, 10, 19, 20, 24, 25}) {
        SCOPED_TRACE(number);
        Put(number, std::to_string(number + 100));
        EXPECT_EQ(R(number), number + 100);
        engine.rcl(number);
        EXPECT_EQ(S(0), number + 100);
        EXPECT_EQ(engine.error(), 0);
    }
}

// Every register operation is tried on numbers outside 0 to 25, including the int16_t extremes.
// Each must set errRegister and leave the snapshot unchanged, even the entry of 3 that is still in
// progress.
TEST_F(RegistersTest, RegisterOutsideMemoryChangesNothing) {
    Put(4, "8");
    Key("3");  // an entry in progress, which a refused operation must not end
    const struct {
        const char* name;
        Operation operation;
    } operations[] = {{"sto", &clsOrvane::sto}, {"rcl", &clsOrvane::rcl}, {"isz", &clsOrvane::isz},
                      {"dsz", &clsOrvane::dsz}, {"isg", &clsOrvane::isg}, {"dse", &clsOrvane::dse}};
    for (const auto& op : operations) {
        for (int16_t number : {-1, 26, 69, 32767, -32768}) {
            SCOPED_TRACE(std::string(op.name) + " " + std::to_string(number));
            const Snapshot before(engine);
            (engine.*op.operation)(number);
            EXPECT_EQ(engine.error(), errRegister);
            // Cleared before the second snapshot, so its error field matches the 0 taken before.
            engine.error(0);
            EXPECT_TRUE(Snapshot(engine) == before);
        }
    }
}

// registers(8) leaves registers 0 to 7, so register 7 works and register 8 is refused.
TEST_F(RegistersTest, FewerRegistersMoveTheLimit) {
    engine.registers(8);
    Key("2");
    engine.sto(7);
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(R(7), 2);
    engine.sto(8);
    EXPECT_EQ(engine.error(), errRegister);
}

// ENTER turned stack lift off, yet RCL still lifts: 9 goes into X, the duplicated 5 moves into Y
// and Z, and the 2 in T is pushed out.
TEST_F(RegistersTest, RclAfterEnterStillLiftsAndLosesT) {
    Put(1, "9");
    Key("1");
    engine.enter();
    Key("2");
    engine.enter();
    Key("3");
    engine.enter();
    Key("5");
    engine.enter();  // X 5, Y 5, Z 3, T 2, stack lift disabled
    engine.rcl(1);
    EXPECT_EQ(S(0), 9);
    EXPECT_EQ(S(1), 5);
    EXPECT_EQ(S(2), 5);
    EXPECT_EQ(S(3), 3);  // the 2 that was in T is gone
    EXPECT_EQ(S(4), 0);  // LAST X unchanged
    EXPECT_TRUE(engine.stackLift());
    EXPECT_FALSE(engine.numberEntry());
}

// The keyed 6 is taken as a number and pushed into Y before the recalled 4 lands in X.
TEST_F(RegistersTest, RclDuringEntryPushesTheKeyedNumber) {
    Put(2, "4");
    Key("6");
    engine.rcl(2);
    EXPECT_EQ(S(0), 4);
    EXPECT_EQ(S(1), 6);
    EXPECT_FALSE(engine.numberEntry());
}

// ISZ adds 1 and DSZ subtracts 1. Only a result of exactly 0 skips, so ISZ -0.5, giving 0.5, and
// DSZ 0, giving -1, do not skip. All cases use register 25 with the counter on step 10.
TEST_F(RegistersTest, IszAndDszCountAndSkipOnZero) {
    const CounterCase cases[] = {
        {"ISZ -1", &clsOrvane::isz, "-1", 0, true},
        {"ISZ 5", &clsOrvane::isz, "5", 6, false},
        {"ISZ -0.5", &clsOrvane::isz, "-0.5", 0.5, false},
        {"DSZ 1", &clsOrvane::dsz, "1", 0, true},
        {"DSZ 1.5", &clsOrvane::dsz, "1.5", 0.5, false},
        {"DSZ 0", &clsOrvane::dsz, "0", -1, false},
    };
    CheckCounters(cases, 25, 10);
}

// Each operation ends the entry of 4 but leaves stack lift off, so the next digit replaces X
// instead of pushing it and Y stays 1.
TEST_F(RegistersTest, LoopCountersEndEntryButKeepStackLift) {
    for (Operation op : {&clsOrvane::isz, &clsOrvane::dsz, &clsOrvane::isg, &clsOrvane::dse}) {
        engine.cl_stk();
        Key("1");
        engine.enter();
        Key("4");  // entry in progress, stack lift disabled
        (engine.*op)(3);
        EXPECT_FALSE(engine.numberEntry());
        EXPECT_FALSE(engine.stackLift());
        EXPECT_EQ(S(0), 4);  // X untouched
        Key("7");            // a new number that replaces X
        EXPECT_EQ(S(0), 7);
        EXPECT_EQ(S(1), 1);
    }
}

// The whole part is the counter; the first three digits of the fraction are the final value and
// the next two the increment, where 0 counts as 1. ISG skips once the value, fraction included, is
// above the final value. DSE skips once it is at or below it: DSE 2.002 gives 1.002, not above 2,
// and skips, while 3.002 gives 2.002, above 2, and does not.
TEST_F(RegistersTest, IsgAndDseReadTheLoopControlNumber) {
    const CounterCase cases[] = {
        {"ISG 1.00302 counts by 2 up to 3", &clsOrvane::isg, "1.00302", 3.00302, true},
        {"ISG 1.00502 stays below 5", &clsOrvane::isg, "1.00502", 3.00502, false},
        {"ISG 4.000 counts by 1 past 0", &clsOrvane::isg, "4.000", 5, true},
        {"ISG 9.010 compares 10.010 with 10", &clsOrvane::isg, "9.010", 10.010, true},
        {"ISG 0.099 three final digits", &clsOrvane::isg, "0.099", 1.099, false},
        {"ISG -2.5 fraction above the floor", &clsOrvane::isg, "-2.5", -1.5, false},
        {"DSE 5.002 counts to 4.002", &clsOrvane::dse, "5.002", 4.002, false},
        {"DSE 2.002 reaches 1.002", &clsOrvane::dse, "2.002", 1.002, true},
        {"DSE 3.002 reaches 2.002", &clsOrvane::dse, "3.002", 2.002, false},
        {"DSE 10.00003 counts by 3", &clsOrvane::dse, "10.00003", 7.00003, false},
        // The fraction rounds up to a whole unit: final 0, increment 1.
        {"ISG 2.9999999", &clsOrvane::isg, "2.9999999", 3.9999999, true},
        {"DSE 2.9999999", &clsOrvane::dse, "2.9999999", 1.9999999, false},
    };
    CheckCounters(cases, 7, 20);
}

TEST_F(RegistersTest, IsgLoopEndsWhenTheWholeValuePassesTheFinalValue) {
    // 1.00501: from 1 towards 5 in steps of 1. The fraction counts in the comparison, so
    // 5.00501 is already past 5: the loop body runs for 1 to 4 only.
    Put(0, "1.00501");
    // passes is capped at 100, so an ISG that never skips cannot loop forever.
    int passes = 0;
    engine.counter(0);
    while (engine.counter() == 0 && passes < 100) {
        ++passes;
        // Successive passes give 2.00501, 3.00501, 4.00501 and then 5.00501, which is past 5, so
        // that pass skips and moves the counter off step 0.
        engine.isg(0);
    }
    EXPECT_EQ(passes, 4);
    EXPECT_DOUBLE_EQ(R(0), 5.00501);
}

TEST_F(RegistersTest, IndirectAddressRoundsIToTenDigits) {
    const struct {
        const char* i;
        int16_t number;
        double roundedCheck;
    } cases[] = {
        {"25.6", 25, 26}, {"-7.2", 7, 7}, {"26", 26, 26}, {"25.5", 25, 26}, {"-2.5", 2, 3},
        {"0", 0, 0},      {"0.4", 0, 0},  {"-0.6", 0, 1}, {"3", 3, 3},      {"24.49", 24, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        Put(25, c.i);
        const IndirectAddress address = engine.indirect();
        EXPECT_EQ(address.number, c.number);
        EXPECT_EQ(address.numberCheck, c.number);
        EXPECT_EQ(address.roundedCheck, c.roundedCheck);
    }
}

// subtract() keeps 3.99999999999 in X and STO puts it in I. indirect() rounds it to ten digits
// first, so the address is 4, not 3.
TEST_F(RegistersTest, IndirectAddressOfANumberJustBelowAWholeOne) {
    // 4 - 1e-11 = 3.99999999999 keeps its 12 digits in I; at 10 digits it is 4.
    Key("4");
    engine.enter();
    Key("1e-11");
    engine.subtract();
    engine.sto(25);
    ASSERT_NE(R(25), 4);
    EXPECT_EQ(engine.indirect().number, 4);
    EXPECT_EQ(engine.indirect().roundedCheck, 4);
}

TEST_F(RegistersTest, IndirectChecksSplitAtTheTopRegister) {
    // With 26 registers the dispatcher allows an (i) operation when registers > check.
    Put(25, "25.6");
    const IndirectAddress address = engine.indirect();
    EXPECT_FALSE(engine.registers() > address.roundedCheck);  // STO (i), STO - (i), RCL (i)
    EXPECT_TRUE(engine.registers() > address.numberCheck);    // STO + (i), ISZ (i), ...
    Put(25, "25.4");
    EXPECT_TRUE(engine.registers() > engine.indirect().roundedCheck);
}

TEST_F(RegistersTest, IndirectStoreThroughANegativeI) {
    Put(25, "-7.2");
    Key("42");
    engine.sto(engine.indirect().number);
    EXPECT_EQ(R(7), 42);
    EXPECT_EQ(R(25), -7.2);
}

TEST_F(RegistersTest, IndirectAddressOfAHugeIIsRefused) {
    Put(25, "1e50");
    const IndirectAddress address = engine.indirect();
    EXPECT_FALSE(engine.registers() > address.roundedCheck);
    EXPECT_FALSE(engine.registers() > address.numberCheck);
    // Even without the check the number names no register.
    const Snapshot before(engine);
    engine.sto(address.number);
    EXPECT_EQ(engine.error(), errRegister);
    engine.error(0);
    EXPECT_TRUE(Snapshot(engine) == before);
}

// Index() picks the register that serves as I: with register 3 picked, its 12 is the address.
TEST_F(RegistersTest, IndirectReadsTheRegisterThatIndexNames) {
    Put(3, "12");
    Put(25, "5");
    engine.Index(3);
    EXPECT_EQ(engine.indirect().number, 12);
    engine.Index(25);
    EXPECT_EQ(engine.indirect().number, 5);
    // Shrinking the memory below I leaves no index register: I reads as 0.
    engine.registers(20);
    EXPECT_EQ(engine.indirect().number, 0);
    EXPECT_EQ(engine.indirect().roundedCheck, 0);
}

// In PRGM mode every register operation, cl_reg included, leaves the snapshot as it was, even for
// register numbers 99 and -1.
TEST_F(RegistersTest, ProgramModeChangesNothing) {
    Put(1, "1.00302");
    Put(2, "-1");
    Key("6");
    engine.enter();
    Key("8");
    engine.flag(1, true);
    engine.run(false);
    const Snapshot before(engine);
    engine.sto(3);
    engine.rcl(1);
    engine.isz(2);
    engine.dsz(2);
    engine.isg(1);
    engine.dse(1);
    engine.cl_reg();
    engine.sto(99);  // no error either: the key is only being recorded
    engine.rcl(-1);
    EXPECT_TRUE(Snapshot(engine) == before);
    EXPECT_EQ(engine.error(), 0);
    // The flags and the texts work in both modes.
    EXPECT_TRUE(engine.flag(1));
    EXPECT_EQ(engine.register_(1, "0"), "1");
}

// ENTER leaves stack lift off and starts the entry of 9. cl_reg ends that entry but keeps stack
// lift off, and X keeps 9.
TEST_F(RegistersTest, ClRegClearsEveryRegisterAndKeepsStackLift) {
    for (int16_t number = 0; number < 26; ++number)
        Put(number, "3");
    Key("2");
    engine.enter();
    Key("9");
    engine.cl_reg();
    for (int16_t number = 0; number < 26; ++number)
        EXPECT_EQ(R(number), 0) << number;
    EXPECT_EQ(S(0), 9);
    EXPECT_FALSE(engine.numberEntry());
    EXPECT_FALSE(engine.stackLift());
}

// Setting any one of the four flags leaves the other three clear.
TEST_F(RegistersTest, FlagsAreSetClearedAndChecked) {
    for (int16_t n = 0; n < 4; ++n) {
        engine.flag(n, true);
        EXPECT_TRUE(engine.flag(n));
        for (int16_t other = 0; other < 4; ++other) {
            if (other != n) {
                EXPECT_FALSE(engine.flag(other)) << n << " " << other;
            }
        }
        engine.flag(n, false);
        EXPECT_FALSE(engine.flag(n));
    }
    EXPECT_EQ(engine.error(), 0);
}

TEST_F(RegistersTest, FlagOutsideTheFlagsIsAnError) {
    // Flag 2 is set first, so a stray write from an out-of-range number would show in the checks
    // below.
    engine.flag(2, true);
    for (int16_t n : {-1, 4, 100}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(engine.flag(n));
        EXPECT_EQ(engine.error(), errRegister);
        engine.error(0);
        engine.flag(n, true);
        EXPECT_EQ(engine.error(), errRegister);
        engine.error(0);
    }
    // Nothing was stored anywhere.
    EXPECT_FALSE(engine.flag(0));
    EXPECT_FALSE(engine.flag(1));
    EXPECT_TRUE(engine.flag(2));
    EXPECT_FALSE(engine.flag(3));
    // With fewer flags the limit moves; reset clears them.
    engine.flags(2);
    // flags(2) leaves only flags 0 and 1, so reading flag 2 is now an error.
    engine.flag(2);
    EXPECT_EQ(engine.error(), errRegister);
    engine.error(0);
    engine.flag(1, true);
    engine.reset();
    EXPECT_FALSE(engine.flag(1));
}

// The empty format gives the display form: fixed, with grouping, a leading blank for the sign and
// ten digits in all for 1234.5. After display(1) the text equals FormatNumber(1234.5, 10, 10).
TEST_F(RegistersTest, RegisterTextInTheDisplayFormatAtTenDecimals) {
    Put(4, "1234.5");
    EXPECT_EQ(engine.register_(4, ""), " 1,234.500000");
    engine.display(1);
    EXPECT_EQ(engine.register_(4, ""), " 1.234500 03");
    EXPECT_EQ(engine.register_(4, ""), engine.FormatNumber(1234.5, 10, 10));
    EXPECT_EQ(engine.error(), 0);
}

// The "0" format rounds halves away from zero, 2.5 to 3 and -2.5 to -3. It shows no minus sign for
// -0.4, which rounds to 0, and 1.005 rounds to 1.
TEST_F(RegistersTest, RegisterTextRoundedToAWholeNumber) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"2.5", "3"},        {"-2.5", "-3"},
        {"2.4", "2"},        {"-0.4", "0"},
        {"0", "0"},          {"1234567.5", "1234568"},
        {"-999.5", "-1000"}, {"0.5", "1"},
        {"1.005", "1"},      {"1e12", "1000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Put(6, c.value);
        EXPECT_EQ(engine.register_(6, "0"), c.text);
    }
}

// "General Number" gives the shortest text. It switches to E with a signed two-digit exponent for
// 1.5e20 and 1.5e-7, but not for the ten-digit 1234567890.
TEST_F(RegistersTest, RegisterTextAsGeneralNumber) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"1234.5", "1234.5"},
        {"-0.25", "-0.25"},
        {"3", "3"},
        {"0", "0"},
        {"1.5e20", "1.5E+20"},
        {"1.5e-7", "1.5E-07"},
        {"1234567890", "1234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Put(6, c.value);
        EXPECT_EQ(engine.register_(6, "General Number"), c.text);
    }
}

// SetDecimalSeparator(',') replaces the point in both register and stack texts.
TEST_F(RegistersTest, GeneralNumberUsesTheLocaleSeparator) {
    Put(6, "1234.5");
    SetDecimalSeparator(',');
    EXPECT_EQ(engine.register_(6, "General Number"), "1234,5");
    EXPECT_EQ(engine.stack(0, "General Number"), "1234,5");
}

// Out of range the text is the fixed form of 0 whatever the format, and errRegister is set.
TEST_F(RegistersTest, RegisterTextOutsideMemoryIsZeroAndAnError) {
    const std::string zero = engine.FormatFixed(0, 10, 10);
    for (int16_t n : {-1, 26}) {
        for (const char* format : {"", "0", "General Number"}) {
            SCOPED_TRACE(std::to_string(n) + " '" + format + "'");
            EXPECT_EQ(engine.register_(n, format), zero);
            EXPECT_EQ(engine.error(), errRegister);
            engine.error(0);
        }
    }
}

// 7 ENTER 5 + leaves 12 with LAST X 5; keying 4, 3 and 2 then pushes 12 up to T. Levels 0 to 4
// read X, Y, Z, T and LAST X.
TEST_F(RegistersTest, StackTextOfEachLevel) {
    Key("7");
    engine.enter();
    Key("5");
    engine.add();  // X 12, LAST X 5
    Key("4");
    engine.enter();
    Key("3");
    engine.enter();
    Key("2");  // X 2, Y 3, Z 4, T 12
    const char* texts[] = {"2", "3", "4", "12", "5"};
    for (int16_t level = 0; level <= 4; ++level) {
        EXPECT_EQ(engine.stack(level, "0"), texts[level]) << level;
    }
    // The empty format fills ten digits, so 12 gets eight decimals.
    EXPECT_EQ(engine.stack(3, ""), " 12.00000000");
    EXPECT_EQ(engine.stack(4, "General Number"), "5");
}

// A stack level out of range gives an empty text and no error, where a register out of range sets
// errRegister.
TEST_F(RegistersTest, StackTextOutsideTheLevelsIsEmptyWithoutError) {
    for (int16_t level : {-1, 5, 100}) {
        EXPECT_EQ(engine.stack(level, ""), "") << level;
        EXPECT_EQ(engine.stack(level, "0"), "") << level;
    }
    EXPECT_EQ(engine.error(), 0);
}

}  // namespace
}  // namespace orvane
