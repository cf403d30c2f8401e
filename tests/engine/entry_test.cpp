// Number entry (digits, point, EEX, CHS, backspace) and the stack moves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "clsOrvane.h"
#include "engineFixture.h"
#include "modNumber.h"

namespace orvane {
namespace {

// Adds a cleared stack to the window configuration, so every test here starts from X, Y, Z and T
// all zero. Tests that loop over cases call SetUp again to start each case afresh.
class EntryTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine.cl_stk();
    }
    // X = 1, Y = 2, Z = 3, T = 4, LAST X = 9.
    void FillStack() {
        // "0n9" keys 0, ENTER, 9. The add then leaves 9 in LAST X, and cl_stk clears the stack but
        // keeps it. "4n3n2n1" then fills T to X, and the last digit stays an open entry, which
        // StackOperations asserts.
        Keys("0n9");
        engine.add();
        engine.cl_stk();
        Keys("4n3n2n1");
    }
    // Checks all three entry flags. `what` labels any failure with the case that caused it.
    void ExpectNoEntry(const char* what) const {
        EXPECT_FALSE(engine.numberEntry()) << what;
        EXPECT_FALSE(engine.exponentEntry()) << what;
        EXPECT_FALSE(engine.pointEntered()) << what;
    }
};

// One key of a sequence and the state it must leave.
struct Step {
    // `keys` are typed on top of the previous steps of the same sequence. `entry` and `exponent`
    // are the expected texts, and `exponent` stays empty until EEX is keyed. `x` is the expected
    // X, and `numberEntry` says whether the entry is still open.
    const char* keys;
    const char* entry;
    const char* exponent;
    double x;
    bool numberEntry;
};

// `separator` is set before any key is pressed. `formatted` turns grouping and leading-zero
// removal on or off for the whole sequence.
struct Sequence {
    const char* name;
    char separator;
    bool formatted;
    std::vector<Step> steps;
};

// KeyStrokes maps '.' to the locale's separator. In the ',' sequence, "e2c" therefore gives the
// exponent -02, and X becomes 1234.5 × 10^-2 = 12.345. Once the limit of ten digits or nine
// fraction digits is reached, further digits, points and EEX leave the entry as it was. When "99"
// is keyed after 1234567, the entry is expected to end with X = 1.234567e105.
TEST_F(EntryTest, KeySequencesBuildTheEntryTexts) {
    const Sequence sequences[] = {
        {"grouping, point and sign",
         '.',
         true,
         {{"1", " 1.", "", 1, true},
          {"2", " 12.", "", 12, true},
          {"3", " 123.", "", 123, true},
          {"4", " 1,234.", "", 1234, true},
          {".", " 1,234.", "", 1234, true},
          {"5", " 1,234.5", "", 1234.5, true},
          {"c", "-1,234.5", "", -1234.5, true},
          {"6", "-1,234.56", "", -1234.56, true}}},
        {"the other locale",
         ',',
         true,
         {{"1234", " 1.234,", "", 1234, true},
          {".5", " 1.234,5", "", 1234.5, true},
          {"e2c", " 1.234,5", "-02", 12.345, true}}},
        {"grouping grows with a sign",
         '.',
         true,
         {{"12c", "-12.", "", -12, true}, {"3456", "-123,456.", "", -123456, true}}},
        {"point first, nine fraction digits",
         '.',
         true,
         {{".", " 0.", "", 0, true},
          {"2", " 0.2", "", 0.2, true},
          {"34567891", " 0.234567891", "", 0.234567891, true},
          {"5", " 0.234567891", "", 0.234567891, true}}},
        {"ten digits and no more",
         '.',
         true,
         {{"123456789", " 123,456,789.", "", 123456789, true},
          {"0", " 1,234,567,890.", "", 1234567890, true},
          {"1", " 1,234,567,890.", "", 1234567890, true},
          {".1", " 1,234,567,890.", "", 1234567890, true}}},
        {"a second point changes nothing",
         '.',
         true,
         {{"1.5", " 1.5", "", 1.5, true}, {".", " 1.5", "", 1.5, true}}},
        {"leading zeros vanish",
         '.',
         true,
         {{"0", " 0.", "", 0, true}, {"05", " 5.", "", 5, true}, {".0", " 5.0", "", 5, true}}},
        {"EEX first",
         '.',
         true,
         {{"e", " 1.", "+00", 1, true},
          {"2", " 1.", "+02", 100, true},
          {"5", " 1.", "+25", 1e25, true},
          {"3", " 1.", "+53", 1e53, true},
          {"c", " 1.", "-53", 1e-53, true},
          {"e", " 1.", "-53", 1e-53, true},
          {"c", " 1.", "+53", 1e53, true},
          {".", " 1.", "+53", 1e53, true}}},
        {"CHS of mantissa and exponent are separate",
         '.',
         true,
         {{"2.5c", "-2.5", "", -2.5, true},
          {"e", "-2.5", "+00", -2.5, true},
          {"3c", "-2.5", "-03", -2.5e-3, true}}},
        {"EEX after seven integer digits",
         '.',
         true,
         {{"1234567", " 1,234,567.", "", 1234567, true},
          {"e", " 1,234,567.", "+00", 1234567, true},
          {"9", " 1,234,567.", "+09", 1.234567e15, true},
          {"9", " 1,234,567.", "+99", 1.234567e105, false}}},
        {"EEX refused after eight integer digits",
         '.',
         true,
         {{"12345678e", " 12,345,678.", "", 12345678, true},
          {"9", " 123,456,789.", "", 123456789, true}}},
        {"EEX after a fraction below ten million",
         '.',
         true,
         {{"1234567.8e", " 1,234,567.8", "+00", 1234567.8, true}}},
        {"unformatted keeps leading zeros and shows -0",
         '.',
         false,
         {{"0", " 0.", "", 0, true},
          {"5", " 05.", "", 5, true},
          {"1234", " 051234.", "", 51234, true},
          {"c", "-051234.", "", -51234, true}}},
        {"unformatted zero takes a sign", '.', false, {{"0c", "-0.", "", 0, true}}},
        {"grouped zero keeps its blank", '.', true, {{"0c", " 0.", "", 0, true}}},
        {"unformatted leading zeros fill the display",
         '.',
         false,
         {{"00000", " 00000.", "", 0, true},
          {"12345", " 0000012345.", "", 12345, true},
          {"6", " 0000012345.", "", 12345, true}}},
        {"backspace in the mantissa",
         '.',
         true,
         {{"1234.5", " 1,234.5", "", 1234.5, true},
          {"b", " 1,234.", "", 1234, true},
          {"b", " 1,234.", "", 1234, true},
          {"b", " 123.", "", 123, true},
          {"b", " 12.", "", 12, true},
          {"b", " 1.", "", 1, true},
          {"b", " .", "", 0, false}}},
        {"backspace then the point again",
         '.',
         true,
         {{"12.b", " 12.", "", 12, true}, {"b3", " 13.", "", 13, true}}},
        {"backspace keeps the sign",
         '.',
         true,
         {{"123c", "-123.", "", -123, true},
          {"b", "-12.", "", -12, true},
          {"bb", "-.", "", 0, false}}},
        {"backspace regroups unformatted entries",
         '.',
         false,
         {{"05b", " 0.", "", 0, true}, {"b", " .", "", 0, false}}},
        {"backspace in the exponent",
         '.',
         true,
         {{"e253", " 1.", "+53", 1e53, true},
          {"b", " 1.", "+05", 1e5, true},
          {"b", " 1.", "+00", 1, true},
          {"b", " 1.", "+00", 1, true},
          {"7", " 1.", "+07", 1e7, true}}},
        {"a new entry starts afresh",
         '.',
         true,
         {{"12e3n", " 12.", "+03", 12000, false}, {"4", " 4.", "", 4, true}}},
    };
    for (const Sequence& sequence : sequences) {
        // SetUp puts the separator back to '.' and grouping on. Both overrides for the sequence
        // must therefore come after it.
        SetUp();
        SetDecimalSeparator(sequence.separator);
        engine.formatted(sequence.formatted);
        for (const Step& step : sequence.steps) {
            Keys(step.keys);
            const std::string where = std::string(sequence.name) + ", after " + step.keys;
            EXPECT_EQ(engine.entryText(), step.entry) << where;
            EXPECT_EQ(engine.exponentText(), step.exponent) << where;
            // The comparison is exact, so the engine's value must equal the double literal bit for
            // bit. For example, 12.345 must come out of 1234.5 and -02.
            EXPECT_EQ(X(), step.x) << where;
            EXPECT_EQ(engine.numberEntry(), step.numberEntry) << where;
        }
    }
}

// The first b removes the 5 but keeps the point. The second removes the point, because no fraction
// digit is left. The 6 then joins the integer part, giving 12346.
TEST_F(EntryTest, BackspaceTakesBackThePointBeforeAnyDigit) {
    Keys("1234.5b");
    EXPECT_TRUE(engine.pointEntered());
    Keys("b");
    EXPECT_FALSE(engine.pointEntered());
    Keys("6");
    EXPECT_EQ(engine.entryText(), " 12,346.");
}

// Place leaves 7 as a result with lift on, so "12" pushes it into Y. Deleting both digits ends the
// entry with X = 0 and lift off. That is why the 5 overwrites X instead of pushing.
TEST_F(EntryTest, BackspaceEndingTheEntryClearsXAndDisablesLift) {
    Place("7");
    Keys("12bb");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 7);
    EXPECT_FALSE(engine.stackLift());
    ExpectNoEntry("emptied");
    Keys("5");
    EXPECT_EQ(Y(), 7) << "the next number replaces the cleared X";
    EXPECT_EQ(X(), 5);

    // Backspace on a result acts as CLx.
    engine.cl_prefix();
    Place("8");
    engine.backspace();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 5);
    EXPECT_FALSE(engine.stackLift());
}

TEST_F(EntryTest, TheFirstKeyOfAnEntryPushesAResult) {
    const struct {
        const char* keys;
        double x;
    } cases[] = {{"1", 1}, {".", 0}, {"e", 1}};
    // Each first key pushes the result 5 into Y. The new X is 0 after a lone point and 1 after a
    // lone EEX. Z stays 0 after the "2", which shows that only the first key pushes.
    for (const auto& c : cases) {
        SetUp();
        Place("5");
        ASSERT_TRUE(engine.stackLift());
        Keys(c.keys);
        EXPECT_EQ(X(), c.x) << c.keys;
        EXPECT_EQ(Y(), 5) << c.keys;
        Keys("2");
        EXPECT_EQ(Y(), 5) << c.keys << ": later keys do not push";
        EXPECT_EQ(Z(), 0) << c.keys;
    }
}

// The 5 is pushed exactly once (Z stays 0), yet stackLift reads true both after EEX and after the
// exponent digit.
TEST_F(EntryTest, EexFirstLeavesStackLiftAsItWas) {
    Place("5");
    Keys("e");
    EXPECT_TRUE(engine.stackLift());
    Keys("3");
    EXPECT_TRUE(engine.stackLift());
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(Z(), 0);
    EXPECT_EQ(X(), 1000);
}

// ENTER copies -1234.5 into Y and turns lift off. The 7 therefore replaces the copy left in X, and
// Z stays 0.
TEST_F(EntryTest, AfterEnterTheNextNumberReplacesX) {
    Keys("1234.5cn");
    EXPECT_EQ(X(), -1234.5);
    EXPECT_EQ(Y(), -1234.5);
    EXPECT_FALSE(engine.stackLift());
    Keys("7");
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Y(), -1234.5);
    EXPECT_EQ(Z(), 0);
}

// CHS on a result turns lift back on even though ENTER had turned it off. LAST X keeps the 0 it
// had.
TEST_F(EntryTest, ChsOfAResult) {
    Place("3");
    engine.enter();
    ASSERT_FALSE(engine.stackLift());
    engine.chs();
    EXPECT_EQ(X(), -3);
    EXPECT_TRUE(engine.stackLift());
    EXPECT_EQ(LastX(), 0) << "CHS does not touch LAST X";
    engine.chs();
    EXPECT_EQ(X(), 3);

    // A zero result changes sign only on an ungrouped display.
    engine.formatted(false);
    // The cleared X stays +0, so signbit is false. Only the display, at FIX 2, shows the minus.
    engine.cl_x();
    engine.chs();
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(std::signbit(X()));
    EXPECT_EQ(engine.output(), "-0.00");
    engine.chs();
    EXPECT_EQ(engine.output(), " 0.00");
}

// Each rejected text is empty, a letter, two digits, ',' (not the separator in the '.' locale),
// '+' or '-'. A single digit wrapped in blanks is accepted and pushes 5 into Y.
TEST_F(EntryTest, KeysThatAreNotDigitsChangeNothing) {
    Place("5");
    for (const char* key : {"", "x", "12", ",", "+", "-"}) {
        engine.read(key);
        EXPECT_EQ(X(), 5) << "'" << key << "'";
        EXPECT_EQ(Y(), 0) << "'" << key << "'";
        EXPECT_TRUE(engine.stackLift()) << "'" << key << "'";
        EXPECT_FALSE(engine.numberEntry()) << "'" << key << "'";
    }
    engine.read(" 7 ");
    EXPECT_EQ(X(), 7) << "blanks around the digit are ignored";
    EXPECT_EQ(Y(), 5);
}

TEST_F(EntryTest, StackOperations) {
    struct Case {
        const char* name;
        std::function<void(clsOrvane&)> operation;
        double x, y, z, t;
        bool stackLift;
    };
    // Every case starts from X 1, Y 2, Z 3, T 4 and LAST X 9 with the entry open. The R3 swap
    // leaves X 0 because R3 holds 0 here. "enter then lastx" shows that LAST X pushes even after
    // ENTER has turned lift off: 1 1 2 3 becomes 9 1 1 2.
    const Case cases[] = {
        {"enter", [](clsOrvane& e) { e.enter(); }, 1, 1, 2, 3, false},
        {"rdn", [](clsOrvane& e) { e.rdn(); }, 2, 3, 4, 1, true},
        {"rup", [](clsOrvane& e) { e.rup(); }, 4, 1, 2, 3, true},
        {"swap", [](clsOrvane& e) { e.swap(); }, 2, 1, 3, 4, true},
        {"swap with R3", [](clsOrvane& e) { e.swap(3.0); }, 0, 2, 3, 4, true},
        {"lastx", [](clsOrvane& e) { e.lastx(); }, 9, 1, 2, 3, true},
        {"enter then lastx",
         [](clsOrvane& e) {
             e.enter();
             e.lastx();
         },
         9, 1, 1, 2, true},
        {"cl_x", [](clsOrvane& e) { e.cl_x(); }, 0, 2, 3, 4, false},
        {"cl_stk", [](clsOrvane& e) { e.cl_stk(); }, 0, 0, 0, 0, false},
        {"cl_prefix", [](clsOrvane& e) { e.cl_prefix(); }, 1, 2, 3, 4, true},
    };
    for (const Case& c : cases) {
        SetUp();
        FillStack();
        // The entry must be open, so each case also checks that the operation ends it.
        ASSERT_TRUE(engine.numberEntry());
        c.operation(engine);
        EXPECT_EQ(X(), c.x) << c.name;
        EXPECT_EQ(Y(), c.y) << c.name;
        EXPECT_EQ(Z(), c.z) << c.name;
        EXPECT_EQ(T(), c.t) << c.name;
        // None of these operations writes LAST X.
        EXPECT_EQ(LastX(), 9) << c.name << " leaves LAST X";
        EXPECT_EQ(engine.stackLift(), c.stackLift) << c.name;
        ExpectNoEntry(c.name);
        EXPECT_EQ(engine.error(), 0) << c.name;
    }
}

TEST_F(EntryTest, SwapWithARegister) {
    Keys("7");
    engine.swap(25);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(engine.registerValue(25), 7) << "x<>I exchanges X and I";
    Keys("3");
    EXPECT_EQ(Y(), 0) << "stack lift is on after the exchange";
    engine.swap(25);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(engine.registerValue(25), 3);

    // A fractional number takes its whole part: register 25, never the missing 26.
    engine.swap(25.7);
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(engine.registerValue(25), 7);
}

TEST_F(EntryTest, SwapWithAMissingRegisterChangesNothing) {
    // Each number is outside 0 to 25, or is not a number at all, or is infinite. Each one must set
    // errRegister and leave X, the open entry and I, which holds 6, unchanged.
    for (double number : {26.0, -1.0, -0.5, 1e9, std::nan(""), HUGE_VAL}) {
        SetUp();
        engine.cl_err();
        Place("6");
        engine.swap(25);
        Keys("12");
        engine.swap(number);
        EXPECT_EQ(engine.error(), errRegister) << number;
        EXPECT_EQ(X(), 12) << number;
        EXPECT_EQ(Y(), 0) << number;
        EXPECT_EQ(engine.registerValue(25), 6) << number;
        EXPECT_TRUE(engine.numberEntry()) << number << ": the entry goes on";
        EXPECT_FALSE(engine.stackLift()) << number;
    }
}

TEST_F(EntryTest, ClearingTheError) {
    Keys("12");
    // error() sets the code directly. cl_err clears it and, in RUN mode, also ends the open entry
    // of 12 without turning lift on.
    engine.error(errMath);
    engine.cl_err();
    EXPECT_EQ(engine.error(), 0);
    ExpectNoEntry("cl_err in RUN mode");
    EXPECT_FALSE(engine.stackLift()) << "cl_err leaves stack lift";

    // With run(false) the engine is in PRGM mode. cl_err still clears the error there.
    engine.run(false);
    engine.error(errStep);
    engine.cl_err();
    EXPECT_EQ(engine.error(), 0) << "cl_err works in PRGM mode too";
}

// The entry of 5 has lift off. The expected true at the end therefore comes from run(false)
// itself, since no operation in PRGM mode may change it.
TEST_F(EntryTest, ProgramModeChangesNothing) {
    FillStack();
    engine.swap(2.0);  // R2 = 1, X = 0
    Keys("5");         // X = 5, an entry
    const double before[] = {X(), Y(), Z(), T(), LastX()};
    const std::string entry = engine.entryText();
    engine.run(false);
    const std::function<void(clsOrvane&)> operations[] = {
        [](clsOrvane& e) { e.read("7"); },   [](clsOrvane& e) { e.read("."); },
        [](clsOrvane& e) { e.eex(); },       [](clsOrvane& e) { e.chs(); },
        [](clsOrvane& e) { e.backspace(); }, [](clsOrvane& e) { e.enter(); },
        [](clsOrvane& e) { e.rdn(); },       [](clsOrvane& e) { e.rup(); },
        [](clsOrvane& e) { e.swap(); },      [](clsOrvane& e) { e.swap(2.0); },
        [](clsOrvane& e) { e.swap(99.0); },  [](clsOrvane& e) { e.lastx(); },
        [](clsOrvane& e) { e.cl_x(); },      [](clsOrvane& e) { e.cl_stk(); },
        [](clsOrvane& e) { e.cl_prefix(); },
    };
    // Every operation, including the swap with the missing register 99, must be ignored in PRGM
    // mode.
    for (const auto& operation : operations)
        operation(engine);
    for (int level = 0; level <= 4; ++level)
        EXPECT_EQ(engine.stackValue(level), before[level]);
    // R2 still holds 1, so the swap with 2.0 in PRGM mode did not exchange it a second time.
    EXPECT_EQ(engine.registerValue(2), 1);
    EXPECT_EQ(engine.entryText(), entry);
    // The swap with 99 raised no error either.
    EXPECT_EQ(engine.error(), 0);
    EXPECT_TRUE(engine.stackLift()) << "as the switch left it";
}

}  // namespace
}  // namespace orvane
