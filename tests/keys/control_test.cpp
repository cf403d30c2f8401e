// Program control, editing and switch codes: A to E with and without a program, labels,
// jumps and calls, RTN, GTO . nnn, SST, BST, R/S, CL PRGM, DEL and PRGM/RUN.
#include "keys/keysFixture.h"

namespace orvane::testing {
namespace {

using Control = KeysTest;

TEST_F(Control, DefaultFunctionsWithEmptyMemory) {
    struct Case {
        const char* strKeys;
        double dblX;
        double dblY;
    };
    const Case cases[] = {
        {"04 11", 0.25, 0},           // A: 1/x
        {"09 12", 3, 0},              // B: square root
        {"02 41 05 13", 32, 0},       // C: y to the x
        {"01 41 02 41 03 14", 2, 1},  // D: roll down
        {"03 41 04 15", 3, 4},        // E: X exchange Y
    };
    for (const Case& c : cases) {
        engine.cl_stk();
        Click(c.strKeys);
        EXPECT_EQ(X(), c.dblX) << c.strKeys;
        EXPECT_EQ(engine.stackValue(1), c.dblY) << c.strKeys;
    }
}

TEST_F(Control, SubroutineStartedByA) {
    Program({"31 25 11 ", "01 ", "61 ", "35 22 "});
    Click("02 11");
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(engine.counter(), 5);  // the step after the RTN
    EXPECT_FALSE(engine.busy());
    EXPECT_TRUE(keys.manual());
    EXPECT_EQ(keys.text(), " 3.00");
    EXPECT_EQ(keys.stepsRun(), 4);
}

TEST_F(Control, FunctionKeysCallTheirLabels) {
    Program({"32 25 12 ", "05 ", "35 22 "});
    Click("31 12");  // f b
    EXPECT_EQ(X(), 5);
    // f a has no label: error 5, shown whole since the run never started.
    Click("31 11");
    EXPECT_EQ(engine.error(), errStep);
    EXPECT_EQ(keys.text(), "  Error 4");
}

TEST_F(Control, GotoMissingLabelShowsShortError) {
    Click("22 13");
    EXPECT_EQ(engine.error(), errStep);
    EXPECT_EQ(keys.text(), "  Error");
}

TEST_F(Control, RecordingKeysInPrgmMode) {
    Click("93 11 31 11 22 11 31 22 12 22 31 13 22 24 31 22 24 35 22 31 25 05");
    const char* expected[] = {"31 25 11 ", "32 25 11 ", "22 11 ", "31 22 12 ", "22 31 13 ",
                              "22 24 ",    "31 22 24 ", "35 22 ", "31 25 05 "};
    for (int16_t n = 1; n <= 9; ++n)
        EXPECT_EQ(engine.programStep(n), expected[n - 1]) << n;
    EXPECT_EQ(engine.used(), 9);
    EXPECT_EQ(engine.counter(), 9);
    EXPECT_FALSE(engine.busy());
}

TEST_F(Control, FourNestedCallsLoseTheOldestReturn) {
    Program({"31 25 11 ", "31 22 12 ", "01 ", "35 22 ",  // A calls B, then would key 1
             "31 25 12 ", "31 22 13 ", "02 ", "35 22 ",  // B calls C
             "31 25 13 ", "31 22 14 ", "03 ", "35 22 ",  // C calls D
             "31 25 14 ", "31 22 15 ", "04 ", "35 22 ",  // D calls E
             "31 25 15 ", "35 22 "});
    Click(11);
    // E returns to D (4), D to C (3), C to B (2); B's RTN finds nothing pending and stops
    // the run, so A's 1 is never keyed.
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(engine.stackValue(1), 3);
    EXPECT_EQ(engine.stackValue(2), 4);
    EXPECT_EQ(engine.stackValue(3), 0);
    EXPECT_EQ(engine.counter(), 9);
    EXPECT_EQ(engine.returnStep(0), 0);
}

TEST_F(Control, CallAsAStepReturnsToTheNextStep) {
    Program({"31 22 11 ", "41 ", "61 ", "84 ", "31 25 11 ", "05 ", "35 22 "});
    Click(84);
    EXPECT_EQ(X(), 10);  // 5 ENTER +
    EXPECT_EQ(engine.counter(), 5);
}

TEST_F(Control, ReturnKeyedByHandGoesToStepZero) {
    Program({"01 ", "02 "});
    Click("22 83 00 00 02");
    EXPECT_EQ(engine.counter(), 2);
    Click("35 22");
    EXPECT_EQ(engine.counter(), 0);
}

TEST_F(Control, GotoStepInBothModes) {
    for (int16_t intSwitch : {94, 93}) {
        Click(intSwitch);
        Click("22 83 00 00 05");
        EXPECT_EQ(engine.counter(), 5);
        EXPECT_EQ(engine.programStep(5), "84 ");  // an empty step acts as R/S
        EXPECT_EQ(engine.used(), 0);              // nothing recorded
        EXPECT_EQ(keys.keys(), "");
    }
    EXPECT_EQ(keys.text(), " 005-    84");
}

TEST_F(Control, GotoStepWaitsAbandonsOrFails) {
    Click("22 83 01 02");
    EXPECT_EQ(keys.keys(), "22 83 01 02 ");  // waits for the third digit
    Click(3);
    EXPECT_EQ(engine.counter(), 123);
    // GTO . 3: 300 lies beyond 224 steps, an error at once.
    Click("22 83 03");
    EXPECT_EQ(engine.error(), errStep);
    EXPECT_EQ(engine.counter(), 123);
    EXPECT_EQ(keys.keys(), "");
    Click(44);  // clears the error
    // GTO . 1 then ENTER: ENTER only.
    Click("07 22 83 01 41");
    EXPECT_EQ(engine.counter(), 123);
    EXPECT_EQ(engine.stackValue(1), 7);
    EXPECT_EQ(keys.keys(), "");
}

TEST_F(Control, GotoStepWithEqualValueStillTakesANonDigit) {
    // With 300 steps, GTO . 3 has the value 300 and may still take digits; a key other than
    // a digit must not leave the sequence stuck.
    engine.steps(300);
    Click("22 83 03");
    EXPECT_EQ(keys.keys(), "22 83 03 ");
    Click("07");  // 370: beyond memory
    EXPECT_EQ(engine.error(), errStep);
    EXPECT_EQ(engine.counter(), 0);
    Click(44);
    Click("22 83 03 41");
    EXPECT_EQ(keys.keys(), "");
    Click("22 83 03 00 00");
    EXPECT_EQ(engine.counter(), 300);
}

TEST_F(Control, SingleStepInRunMode) {
    Program({"01 ", "61 ", "84 "});
    Click("02 41");
    Click(25);  // from step 000: step 1 runs
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(engine.counter(), 2);
    Click(25);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(engine.counter(), 3);
    EXPECT_EQ(keys.text(), " 3.00");
    EXPECT_EQ(keys.stepsRun(), 2);
    EXPECT_FALSE(engine.busy());
    EXPECT_TRUE(keys.manual());
    // On the R/S step, and on an empty one, SST runs R/S: nothing starts, X shows.
    Click("25 25");
    EXPECT_EQ(engine.counter(), 5);
    EXPECT_EQ(engine.programStep(4), "84 ");
    EXPECT_EQ(keys.text(), " 3.00");
}

TEST_F(Control, SingleStepShowsTheLineWhileHeld) {
    Program({"01 "});
    host.at(100, [this] { keys.ButtonUp(25, 1); });
    keys.ButtonDown(25, 1, 0);
    // The line shows from the press; the step runs at the first slice after the release.
    const auto seen = Visible();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (clsVirtualHost::TimedText{0, " 001-    01"}));
    EXPECT_EQ(seen[1], (clsVirtualHost::TimedText{108, " 1."}));
}

TEST_F(Control, SingleAndBackStepInPrgmMode) {
    Program({"01 ", "02 "});
    Click("93 25");
    EXPECT_EQ(engine.counter(), 1);
    EXPECT_EQ(keys.text(), " 001-    01");
    Click("25 25");
    EXPECT_EQ(engine.counter(), 3);
    EXPECT_EQ(engine.programStep(3), "84 ");
    Click("35 25");
    EXPECT_EQ(engine.counter(), 2);
    EXPECT_EQ(keys.text(), " 002-    02");
    EXPECT_EQ(X(), 0);  // nothing ran
    // From the last step SST goes to 000; BST from 000 to the last step (wrap on).
    Click("22 83 02 02 04 25");
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_EQ(keys.text(), " 000-");
    Click("35 25");
    EXPECT_EQ(engine.counter(), 224);
}

TEST_F(Control, BackStepInRunModeShowsTheLineThenX) {
    Program({"01 ", "02 "});
    Click("07 22 83 00 00 02 35 25");
    EXPECT_EQ(engine.counter(), 1);
    EXPECT_EQ(keys.text(), " 7.00");
    const auto seen = Visible();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2].strText, " 001-    01");
}

TEST_F(Control, ClearProgramAndDelete) {
    Program({"01 ", "02 ", "03 "});
    Click("22 83 00 00 02 31 44");  // RUN mode: only the counter goes to 000
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_EQ(engine.used(), 3);
    Click("93 22 83 00 00 02 35 44");  // PRGM mode: DEL removes step 2
    EXPECT_EQ(engine.used(), 2);
    EXPECT_EQ(engine.programStep(2), "03 ");
    EXPECT_EQ(engine.counter(), 1);
    Click("31 44");
    EXPECT_EQ(engine.used(), 0);
    EXPECT_EQ(engine.programStep(1), "");
}

TEST_F(Control, PrgmSwitchShowsAnEmptyStepAsRunStop) {
    Program({"01 "});
    engine.counter(5);  // an empty step that nothing has shown yet
    Click(93);
    EXPECT_EQ(keys.text(), " 005-   84 ");
    EXPECT_EQ(engine.programStep(5), "");
    Click("94 22 83 00 00 01 93");
    EXPECT_EQ(keys.text(), " 001-    01");
}

TEST_F(Control, RunStopStartsFromStepOne) {
    Program({"05 ", "84 "});
    Click(84);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(engine.counter(), 3);
}

}  // namespace
}  // namespace orvane::testing
