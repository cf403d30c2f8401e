// Program control: the counter's setter, jumps, calls and returns, the tests that skip, and
// the target of GTO (i) and GSB (i).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "clsOrvane.h"
#include "engineFixture.h"

namespace orvane {
namespace {

// The engine as the main window configures it, in RUN mode, with a 60-step program of R/S
// steps so that labels can be placed anywhere in it.
class ProgramControl : public EngineTest {
  protected:
    // Fills memory with the engine out of RUN mode and then resets the counter to 0 in RUN mode.
    // Each test starts at slot 0 with 60 R/S steps, and it overwrites single steps with PlaceAt
    // where it needs labels.
    void SetUp() override {
        EngineTest::SetUp();
        engine.run(false);
        for (int n = 1; n <= 60; ++n)
            engine.ins("84 ");
        engine.run(true);
        engine.counter(0);
    }

    // Writes one step without moving the counter, by saving the counter, setting it to the target
    // slot, writing the code and restoring it. The fixture is in RUN mode, so the counter setter
    // here only sets the slot and runs nothing.
    void PlaceAt(int step, const std::string& code) {
        const int16_t keep = engine.counter();
        engine.counter(step);
        engine.step(code);
        engine.counter(keep);
    }

    // Keys y first and then ENTER, so y reaches Y and x lands in X. x is left as an open entry:
    // numberEntry stays true until a later operation ends it.
    void KeyXY(std::string_view x, std::string_view y) {
        Key(y);
        engine.enter();
        Key(x);
    }

    // Stores the value in register 25, which the indirect-jump tests read as I.
    void SetI(std::string_view value) {
        Key(value);
        engine.sto(25);
        engine.enter();  // the next number starts afresh
    }
};

// ---- Ranges -----------------------------------------------------------------------------

TEST_F(ProgramControl, JumpsAndCallsAcceptOnlyStepsInMemory) {
    using Jump = int16_t (clsOrvane::*)(int16_t);
    // gto accepts 0 to 224 while gsb accepts only 1 to 224, so slot 0 is a valid jump target but
    // not a valid call target.
    const struct {
        const char* what;
        Jump jump;
        int16_t target;
        bool accepted;
    } cases[] = {
        {"gto 0", &clsOrvane::gto, 0, true},      {"gto 1", &clsOrvane::gto, 1, true},
        {"gto 224", &clsOrvane::gto, 224, true},  {"gto 225", &clsOrvane::gto, 225, false},
        {"gto -1", &clsOrvane::gto, -1, false},   {"gsb 0", &clsOrvane::gsb, 0, false},
        {"gsb 1", &clsOrvane::gsb, 1, true},      {"gsb 224", &clsOrvane::gsb, 224, true},
        {"gsb 225", &clsOrvane::gsb, 225, false}, {"gsb -1", &clsOrvane::gsb, -1, false},
    };
    // Every case starts from counter 30 with the error cleared. A refused target sets errStep and
    // leaves the counter at 30. The engine is not busy, so even an accepted gsb leaves
    // returnStep(0) at 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.error(0);
        engine.counter(30);
        (engine.*c.jump)(c.target);
        EXPECT_EQ(engine.error(), c.accepted ? 0 : errStep);
        EXPECT_EQ(engine.counter(), c.accepted ? c.target : 30);
        EXPECT_EQ(engine.returnStep(0), 0);
    }
}

// Out of RUN mode, gto and gsb still check their target and raise errStep for 225 or 0, but an
// in-range target such as 5 moves nothing: the counter stays at 30.
TEST_F(ProgramControl, RangesAreCheckedInProgramModeButNothingMoves) {
    engine.counter(30);
    engine.run(false);
    engine.gto(5);
    engine.gsb(5);
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(engine.counter(), 30);
    engine.gto(225);
    EXPECT_EQ(engine.error(), errStep);
    engine.error(0);
    engine.gsb(0);
    EXPECT_EQ(engine.error(), errStep);
    EXPECT_EQ(engine.counter(), 30);
}

// The counter setter has the same range in both modes. Setting 225 raises errStep and keeps the
// previous value, here the 0 set just before.
TEST_F(ProgramControl, CounterLetWorksInBothModesWithinMemory) {
    for (const bool run : {true, false}) {
        SCOPED_TRACE(run);
        engine.run(run);
        engine.error(0);
        engine.counter(224);
        EXPECT_EQ(engine.counter(), 224);
        engine.counter(0);
        EXPECT_EQ(engine.counter(), 0);
        engine.counter(225);
        EXPECT_EQ(engine.error(), errStep);
        EXPECT_EQ(engine.counter(), 0);
    }
}

// The call from 10 pushes return 11 and clears the advance. The three refused moves to 300 each
// raise errStep but leave the counter at 20, the advance off and the return stack at one entry of
// 11.
TEST_F(ProgramControl, ARefusedJumpKeepsTheRunState) {
    engine.busy(true);
    engine.counter(10);
    engine.gsb(20);
    ASSERT_FALSE(engine.advanceStep());
    engine.gto(300);
    engine.gsb(300);
    engine.counter(300);
    EXPECT_EQ(engine.error(), errStep);
    EXPECT_EQ(engine.counter(), 20);
    EXPECT_FALSE(engine.advanceStep());
    EXPECT_EQ(engine.returnStep(0), 11);
    EXPECT_EQ(engine.returnStep(1), 0);
}

// ---- Jumps and calls by hand and while running ------------------------------------------

// The three ways to move the counter to step 30.
struct JumpTo30 {
    const char* what;
    void (*jump)(clsOrvane& engine);
};
// Shared by the next two tests so that gto, gsb and the counter setter are shown to move the
// counter in the same way.
const JumpTo30 JumpsTo30[] = {
    {"gto", [](clsOrvane& e) { e.gto(30); }},
    {"gsb", [](clsOrvane& e) { e.gsb(30); }},
    {"counter", [](clsOrvane& e) { e.counter(30); }},
};

// With the run stopped, each way to jump sets the advance, ends the keyed entry and enables stack
// lift. The next inc therefore moves from 30 to 31, as if step 30 had already run.
TEST_F(ProgramControl, AJumpByHandLeavesTheTargetToRunFirst) {
    for (const JumpTo30& c : JumpsTo30) {
        SCOPED_TRACE(c.what);
        engine.busy(false);
        KeyXY("4", "5");
        ASSERT_TRUE(engine.numberEntry());
        c.jump(engine);
        EXPECT_EQ(engine.counter(), 30);
        EXPECT_TRUE(engine.advanceStep());
        EXPECT_TRUE(engine.stackLift());
        EXPECT_FALSE(engine.numberEntry());
        EXPECT_EQ(engine.returnStep(0), 0);  // a call by hand pushes nothing
        engine.inc();                        // after the target step has run
        EXPECT_EQ(engine.counter(), 31);
    }
}

// While busy, each move clears the advance. The first inc stays on the target and only the second
// steps past it. Setting counter 10 before the first inc works the same way.
TEST_F(ProgramControl, AJumpWhileRunningMakesTheTargetTheNextStep) {
    for (const JumpTo30& c : JumpsTo30) {
        SCOPED_TRACE(c.what);
        engine.busy(true);
        engine.counter(10);
        engine.inc();  // the step set by the runner's own move runs; now on step 10
        c.jump(engine);
        EXPECT_EQ(engine.counter(), 30);
        EXPECT_FALSE(engine.advanceStep());
        engine.inc();
        EXPECT_EQ(engine.counter(), 30);
        engine.inc();
        EXPECT_EQ(engine.counter(), 31);
        engine.cl_prgm();  // forget any return
    }
}

// The return address is the step after the call, 11. rtn pops it, clears the advance and keeps the
// run going, so the next inc stays on 11 and runs it.
TEST_F(ProgramControl, ACallWhileRunningReturnsToTheStepAfterIt) {
    engine.busy(true);
    engine.counter(10);
    engine.gsb(40);
    EXPECT_EQ(engine.returnStep(0), 11);
    engine.inc();
    engine.inc();  // step 40 ran, now on 41
    engine.rtn();
    EXPECT_EQ(engine.counter(), 11);
    EXPECT_FALSE(engine.advanceStep());
    EXPECT_EQ(engine.returnStep(0), 0);
    engine.inc();
    EXPECT_EQ(engine.counter(), 11);  // step 11 runs next
    EXPECT_TRUE(engine.busy());
}

// The default stack holds three returns. Calls from 10, 50, 60 and 70 push 11, 51, 61 and 71, and
// pushing 71 drops 11. The fourth rtn finds the stack empty: it stops the run on 51 with the
// advance set and no error.
TEST_F(ProgramControl, FourNestedCallsLoseTheOldestReturn) {
    engine.busy(true);
    engine.counter(10);
    for (const int target : {50, 60, 70, 80})
        engine.gsb(target);
    EXPECT_EQ(engine.returnStep(0), 71);
    EXPECT_EQ(engine.returnStep(1), 61);
    EXPECT_EQ(engine.returnStep(2), 51);
    EXPECT_EQ(engine.returnStep(3), 0);
    for (const int back : {71, 61, 51}) {
        engine.rtn();
        EXPECT_EQ(engine.counter(), back);
        EXPECT_TRUE(engine.busy());
    }
    engine.rtn();  // the call from step 10 was lost: the run stops
    EXPECT_EQ(engine.counter(), 51);
    EXPECT_FALSE(engine.busy());
    EXPECT_TRUE(engine.advanceStep());
    EXPECT_EQ(engine.error(), 0);
}

// With depth 6, calls from 1, 10, 20, 30, 40, 50 and 60 push 2, 11, 21, 31, 41, 51 and 61. The six
// slots keep the newest six, so slot 5 holds 11 and slot 6 is past the end.
TEST_F(ProgramControl, DeeperReturnStacksHoldMoreCalls) {
    engine.depth(6);
    engine.busy(true);
    engine.counter(1);
    for (const int target : {10, 20, 30, 40, 50, 60, 61})
        engine.gsb(target);
    EXPECT_EQ(engine.returnStep(0), 61);
    EXPECT_EQ(engine.returnStep(5), 11);  // the call from step 1 was lost
    EXPECT_EQ(engine.returnStep(6), 0);
}

// The counter setter cleared the advance, so the first inc stays on 20. rtn with an empty stack
// stops the run without moving the counter and sets the advance, so the next inc moves to 21.
TEST_F(ProgramControl, ReturnWithNothingPendingStopsTheRun) {
    engine.busy(true);
    engine.counter(20);
    engine.inc();
    engine.rtn();
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(engine.counter(), 20);
    EXPECT_TRUE(engine.advanceStep());
    engine.inc();  // the runner's last move leaves the counter after the RTN
    EXPECT_EQ(engine.counter(), 21);
}

// Not busy and with an entry open, rtn still ends the entry and turns stack lift on.
TEST_F(ProgramControl, ReturnEndsTheEntryAndEnablesLift) {
    KeyXY("4", "5");
    ASSERT_TRUE(engine.numberEntry());
    engine.rtn();
    EXPECT_FALSE(engine.numberEntry());
    EXPECT_TRUE(engine.stackLift());
}

// Sets up a state worth keeping: one pending return of 11, busy on, and counter 20 set out of RUN
// mode, with the advance captured. Each operation below must leave all of it, and the error,
// untouched, even test with flag 9.
TEST_F(ProgramControl, RunModeOperationsDoNothingInProgramMode) {
    engine.busy(true);
    engine.counter(10);
    engine.gsb(20);  // one return pending, advance cleared
    engine.run(false);
    engine.counter(20);
    const bool advance = engine.advanceStep();
    const struct {
        const char* what;
        std::function<void()> op;
    } cases[] = {
        {"gto", [&] { engine.gto(5); }},     {"gsb", [&] { engine.gsb(5); }},
        {"rtn", [&] { engine.rtn(); }},      {"lbl", [&] { engine.lbl(); }},
        {"pse", [&] { engine.pse(); }},      {"brk", [&] { engine.brk(); }},
        {"nop", [&] { engine.nop(); }},      {"Xne0", [&] { engine.Xne0(); }},
        {"XneY", [&] { engine.XneY(); }},    {"test", [&] { engine.test(0); }},
        {"test 9", [&] { engine.test(9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.op();
        EXPECT_EQ(engine.counter(), 20);
        EXPECT_EQ(engine.returnStep(0), 11);
        EXPECT_TRUE(engine.busy());
        EXPECT_EQ(engine.advanceStep(), advance);
        EXPECT_EQ(engine.error(), 0);
    }
}

// ---- Tests ------------------------------------------------------------------------------

TEST_F(ProgramControl, XTestsCompareExactly) {
    using Test = int16_t (clsOrvane::*)();
    // runs is true when the condition holds, so the next step is not skipped. The pairs differing
    // only in the tenth digit show that the comparisons use no tolerance.
    const struct {
        const char* what;
        Test test;
        const char* x;
        const char* y;
        bool runs;
    } cases[] = {
        {"X=Y equal", &clsOrvane::XeqY, "2", "2", true},
        {"X=Y last digit", &clsOrvane::XeqY, "2.000000001", "2", false},
        {"X<>Y equal", &clsOrvane::XneY, "2", "2", false},
        {"X<>Y last digit", &clsOrvane::XneY, "2", "2.000000001", true},
        {"X<Y less", &clsOrvane::XltY, "1", "2", true},
        {"X<Y equal", &clsOrvane::XltY, "2", "2", false},
        {"X<=Y equal", &clsOrvane::XleY, "2", "2", true},
        {"X<=Y greater", &clsOrvane::XleY, "3", "2", false},
        {"X<=Y negative", &clsOrvane::XleY, "-3", "2", true},
        {"X>Y greater", &clsOrvane::XgtY, "3", "2", true},
        {"X>Y equal", &clsOrvane::XgtY, "2", "2", false},
        {"X>=Y equal", &clsOrvane::XgeY, "2", "2", true},
        {"X>=Y less", &clsOrvane::XgeY, "1", "2", false},
        {"X=0 zero", &clsOrvane::Xeq0, "0", "5", true},
        {"X=0 tiny", &clsOrvane::Xeq0, "0.000000001", "0", false},
        {"X<>0 zero", &clsOrvane::Xne0, "0", "5", false},
        {"X<>0 negative", &clsOrvane::Xne0, "-1", "0", true},
        {"X<0 zero", &clsOrvane::Xlt0, "0", "0", false},
        {"X<0 negative", &clsOrvane::Xlt0, "-0.5", "0", true},
        {"X>0 zero", &clsOrvane::Xgt0, "0", "0", false},
        {"X>0 positive", &clsOrvane::Xgt0, "1", "0", true},
        {"X>=0 zero", &clsOrvane::Xge0, "0", "0", true},
        {"X>=0 negative", &clsOrvane::Xge0, "-0.5", "0", false},
    };
    // The engine is not busy. A true test leaves the counter on 10, and a false one skips to 11.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.counter(10);
        KeyXY(c.x, c.y);
        // Stack lift is recorded before the test so the check below shows that the test ends the
        // entry without changing lift.
        const bool lift = engine.stackLift();
        (engine.*c.test)();
        EXPECT_EQ(engine.counter(), c.runs ? 10 : 11);
        EXPECT_FALSE(engine.numberEntry());
        EXPECT_EQ(engine.stackLift(), lift);
        EXPECT_EQ(engine.error(), 0);
        // Closes the values of this case before the next case keys its own X and Y.
        engine.enter();
    }
}

// Flags 0, 1 and 3 are valid numbers. A set flag leaves the counter at 10, and a clear flag skips
// to 11.
TEST_F(ProgramControl, FlagTestRunsTheNextStepOnlyWhenTheFlagIsSet) {
    const struct {
        int16_t flag;
        bool set;
        bool runs;
    } cases[] = {{1, true, true}, {1, false, false}, {0, true, true}, {3, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        engine.flag(c.flag, c.set);
        engine.counter(10);
        engine.test(c.flag);
        EXPECT_EQ(engine.counter(), c.runs ? 10 : 11);
        EXPECT_EQ(engine.flag(c.flag), c.set);  // testing leaves the flag as it was
    }
    EXPECT_EQ(engine.error(), 0);
}

// Flag numbers -1 and 4 are both refused with errRegister, and the counter stays at 10 with no
// skip taken.
TEST_F(ProgramControl, FlagTestOfAMissingFlagIsARegisterError) {
    for (const int16_t number : {-1, 4}) {
        SCOPED_TRACE(number);
        engine.error(0);
        engine.counter(10);
        engine.test(number);
        EXPECT_EQ(engine.error(), errRegister);
        EXPECT_EQ(engine.counter(), 10);
    }
}

// A failed test on step 224 skips to 225, a slot past memory that holds no code. The next inc goes
// to 1 and keeps running when wrap is on, or goes to 0 and stops the run when it is off.
TEST_F(ProgramControl, ASkipOnTheLastStepIsTakenByTheNextAdvance) {
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        engine.wrap(wrap);
        engine.busy(true);
        engine.counter(224);
        engine.inc();  // step 224 runs: a test that fails
        engine.Xne0();
        EXPECT_EQ(engine.counter(), 225);
        EXPECT_EQ(engine.step(), "");
        engine.inc();
        EXPECT_EQ(engine.counter(), wrap ? 1 : 0);
        EXPECT_EQ(engine.busy(), wrap);
    }
}

// ---- Steps that end the entry -----------------------------------------------------------

TEST_F(ProgramControl, LabelsAndPausesFinishAKeyedNumber) {
    using Op = int16_t (clsOrvane::*)();
    // lbl, pse and brk end a keyed number and turn lift on. nop ends it but leaves lift off.
    // Without an open entry, none of the four turns lift on.
    const struct {
        const char* what;
        Op op;
        bool liftAfterEntry;
    } cases[] = {
        {"lbl", &clsOrvane::lbl, true},
        {"pse", &clsOrvane::pse, true},
        {"brk", &clsOrvane::brk, true},
        {"nop", &clsOrvane::nop, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.enter();
        Key("5");
        ASSERT_TRUE(engine.numberEntry());
        ASSERT_FALSE(engine.stackLift());
        (engine.*c.op)();
        EXPECT_FALSE(engine.numberEntry());
        EXPECT_EQ(engine.stackLift(), c.liftAfterEntry);
        engine.enter();  // no entry: the lift stays off
        (engine.*c.op)();
        EXPECT_FALSE(engine.stackLift());
    }
}

// Setting the counter while busy cleared the advance. brk sets it again, so the next inc moves
// from 30 to 31 instead of rerunning 30.
TEST_F(ProgramControl, RunStopSetsTheAdvance) {
    engine.busy(true);
    engine.counter(30);
    ASSERT_FALSE(engine.advanceStep());
    engine.brk();
    EXPECT_TRUE(engine.advanceStep());
    engine.inc();
    EXPECT_EQ(engine.counter(), 31);
}

// ---- Indirect jumps ---------------------------------------------------------------------

TEST_F(ProgramControl, IndirectTargetFollowsI) {
    // Labels at known slots. Every other slot holds R/S, so a search can only match these.
    PlaceAt(30, "31 25 12 ");  // LBL B
    PlaceAt(40, "31 25 13 ");  // LBL C
    PlaceAt(50, "32 25 13 ");  // LBL f c
    PlaceAt(55, "31 25 03 ");  // LBL 3
    PlaceAt(58, "32 25 15 ");  // LBL f e
    const struct {
        const char* i;
        int16_t counter;
        int16_t target;
    } cases[] = {
        {"11", 20, 30},   {"10.5", 20, 30}, {"11.4", 20, 30}, {"12", 20, 40},
        {"17", 20, 50},   {"3", 20, 55},    {"2.5", 20, 55},  {"19", 20, 58},
        {"10", 20, 225},  {"20", 20, 225},  {"999", 20, 225}, {"-3", 20, 17},
        {"-2.5", 20, 17}, {"-20", 20, 0},   {"-30", 20, -1},  {"0", 20, 225},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        SetI(c.i);
        engine.counter(c.counter);
        EXPECT_EQ(engine.indirectTarget(), c.target);
    }
}

// Both out-of-memory results, 225 from I = 20 and -1 from I = -30, are refused by gto and gsb with
// errStep, and the counter stays at 20.
TEST_F(ProgramControl, IndirectTargetsOutsideMemoryAreRefused) {
    for (const char* i : {"20", "-30"}) {
        SCOPED_TRACE(i);
        SetI(i);
        engine.counter(20);
        engine.error(0);
        engine.gto(engine.indirectTarget());
        EXPECT_EQ(engine.error(), errStep);
        engine.error(0);
        engine.gsb(engine.indirectTarget());
        EXPECT_EQ(engine.error(), errStep);
        EXPECT_EQ(engine.counter(), 20);
    }
}

// LBL A sits at 12, before the counter at 40, yet I = 10 still finds it, so the search reaches
// steps below the counter.
TEST_F(ProgramControl, IndirectJumpFindsALabelBehindTheCounter) {
    PlaceAt(12, "31 25 11 ");  // LBL A
    SetI("10");
    engine.counter(40);
    engine.gto(engine.indirectTarget());
    EXPECT_EQ(engine.counter(), 12);
    EXPECT_EQ(engine.error(), 0);
}

}  // namespace
}  // namespace orvane
