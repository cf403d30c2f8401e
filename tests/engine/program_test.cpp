// Program memory: recording, deleting, label search, the step counter's moves and the split
// of memory under dynamic allocation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clsOrvane.h"
#include "engineFixture.h"

namespace orvane {
namespace {

// Step text that the search tests place in memory with step() and then look for with search(); its
// trailing blank matches the form of the codes that Code() makes.
const std::string lblA = "31 25 11 ";

// The engine as the main window configures it, in PRGM mode with an empty memory.
class ProgramMemory : public EngineTest {
  protected:
    // EngineTest::SetUp must run first; run(false) then puts the engine in PRGM mode, which the
    // recording tests need because ins() records nothing in run mode.
    void SetUp() override {
        EngineTest::SetUp();
        engine.run(false);
    }

    // Records `count` distinct codes after step 000 ("00 " to "99 ", then again), so that
    // every step can be told from its neighbours.
    void Record(int count) {
        // Each ins() lands right after the previous one when recording starts from step 000, so
        // step n ends up holding Code(n): Record(5) leaves "01 " to "05 " in steps 1 to 5, and
        // step 100 holds "00 ".
        engine.counter(0);
        for (int i = 0; i < count; ++i)
            engine.ins(Code(i + 1));
    }

    // Only the last two decimal digits of n count, so Code(7) is "07 " and Code(111) is "11 ".
    static std::string Code(int n) {
        const int k = n % 100;
        return std::string{static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10), ' '};
    }

    // Reads steps 1 to used() only, so comparing Steps() says nothing about slots past the
    // program; those are checked one by one with programStep().
    std::vector<std::string> Steps() const {
        std::vector<std::string> texts;
        for (int n = 1; n <= engine.used(); ++n)
            texts.push_back(engine.programStep(n));
        return texts;
    }
};

// ---- Recording --------------------------------------------------------------------------

TEST_F(ProgramMemory, RecordingIntoEmptyMemoryAppends) {
    // Each code recorded into an empty memory goes after the last one and the counter follows it,
    // so three codes leave used() and the counter both at 3.
    engine.ins("33 05 ");
    engine.ins("31 52 ");
    engine.ins("61 ");
    EXPECT_EQ(Steps(), (std::vector<std::string>{"33 05 ", "31 52 ", "61 "}));
    EXPECT_EQ(engine.used(), 3);
    EXPECT_EQ(engine.counter(), 3);
    EXPECT_EQ(engine.error(), 0);
}

// Five steps are recorded, the counter is put on step 2 and "84 " is recorded. With insert on,
// steps 3 to 5 move up and used() grows to 6. With it off, "03 " is overwritten and used() stays
// 5. Either way the counter ends on step 3.
TEST_F(ProgramMemory, RecordingInsideTheProgramInsertsOrOverwrites) {
    const struct {
        bool insert;
        std::vector<std::string> expected;
        int used;
    } cases[] = {
        {true, {"01 ", "02 ", "84 ", "03 ", "04 ", "05 "}, 6},
        {false, {"01 ", "02 ", "84 ", "04 ", "05 "}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.insert ? "insert" : "overwrite");
        // Each case starts from an empty memory, since the previous case left six or five steps.
        engine.cl_prgm();
        Record(5);
        engine.insert(c.insert);
        engine.counter(2);
        engine.ins("84 ");
        EXPECT_EQ(engine.counter(), 3);
        EXPECT_EQ(engine.used(), c.used);
        EXPECT_EQ(Steps(), c.expected);
    }
}

// With two steps used and the counter on 9, the code lands on step 10 and used() jumps to 10,
// leaving steps 3 to 9 as empty texts inside the program.
TEST_F(ProgramMemory, OverwritingPastTheProgramExtendsIt) {
    engine.insert(false);
    Record(2);
    engine.counter(9);
    engine.ins("61 ");
    EXPECT_EQ(engine.used(), 10);
    EXPECT_EQ(engine.programStep(10), "61 ");
    EXPECT_EQ(engine.programStep(5), "");
}

// All 224 steps are in use, so inserting at step 11 moves steps 11 to 223 up by one, old step 224
// falls off and used() stays 224.
TEST_F(ProgramMemory, InsertingIntoFullMemoryLosesTheLastStep) {
    Record(224);
    // Read before the insert, because this is the step that moves to 224.
    const std::string secondLast = engine.programStep(223);
    engine.counter(10);
    engine.ins("84 ");
    EXPECT_EQ(engine.used(), 224);
    EXPECT_EQ(engine.counter(), 11);
    EXPECT_EQ(engine.programStep(11), "84 ");
    EXPECT_EQ(engine.programStep(12), Code(11));
    EXPECT_EQ(engine.programStep(224), secondLast);
    EXPECT_EQ(engine.programStep(225), "");
}

// Step 224 has no step after it, so the code is dropped, the counter wraps to 000 and no error is
// set; this holds whether memory is full or only three steps are used.
TEST_F(ProgramMemory, RecordingOnTheLastStepDropsTheCodeAndShowsStep000) {
    for (const int used : {224, 3}) {
        SCOPED_TRACE(used);
        engine.cl_prgm();
        Record(used);
        const auto before = Steps();
        engine.counter(224);
        engine.ins("84 ");
        EXPECT_EQ(engine.counter(), 0);
        EXPECT_EQ(engine.used(), used);
        EXPECT_EQ(Steps(), before);
        EXPECT_EQ(engine.programStep(225), "");
        EXPECT_EQ(engine.error(), 0);
    }
}

// An empty code is ignored in PRGM mode, and in run mode ins() records nothing at all.
TEST_F(ProgramMemory, NothingIsRecordedInRunModeOrFromAnEmptyCode) {
    Record(2);
    engine.ins("");
    EXPECT_EQ(engine.used(), 2);
    EXPECT_EQ(engine.counter(), 2);
    engine.run(true);
    engine.ins("84 ");
    EXPECT_EQ(engine.used(), 2);
    EXPECT_EQ(engine.counter(), 2);
    EXPECT_EQ(engine.programStep(3), "");
}

// ---- Deleting ---------------------------------------------------------------------------

TEST_F(ProgramMemory, DeleteClosesTheGapAndShowsThePreviousStep) {
    // Deleting step 2 moves steps 3 to 5 down, empties old slot 5 and puts the counter on step 1,
    // the step before the deleted one.
    Record(5);
    engine.counter(2);
    engine.del();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"01 ", "03 ", "04 ", "05 "}));
    EXPECT_EQ(engine.programStep(5), "");
    EXPECT_EQ(engine.used(), 4);
    EXPECT_EQ(engine.counter(), 1);
}

// With one step used, the step before it is 000.
TEST_F(ProgramMemory, DeletingTheOnlyStepEmptiesMemory) {
    Record(1);
    engine.del();
    EXPECT_EQ(engine.used(), 0);
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_EQ(engine.programStep(1), "");
}

// Step 000, a step just past used() and a step far beyond it all lie outside the program: del()
// leaves memory and the counter as they were and sets no error.
TEST_F(ProgramMemory, DeleteOutsideTheProgramChangesNothing) {
    Record(3);
    for (const int at : {0, 4, 100}) {
        SCOPED_TRACE(at);
        engine.counter(at);
        engine.del();
        EXPECT_EQ(engine.used(), 3);
        EXPECT_EQ(engine.counter(), at);
        EXPECT_EQ(engine.error(), 0);
    }
}

// In run mode del() does not edit memory.
TEST_F(ProgramMemory, DeleteInRunModeLeavesTheProgram) {
    Record(3);
    engine.counter(2);
    engine.run(true);
    engine.del();
    EXPECT_EQ(engine.used(), 3);
    EXPECT_EQ(engine.counter(), 2);
    EXPECT_EQ(engine.programStep(2), "02 ");
}

// read("4") starts a number entry in run mode; del() ends it.
TEST_F(ProgramMemory, DeleteInRunModeEndsTheNumberEntry) {
    engine.run(true);
    engine.read("4");
    ASSERT_TRUE(engine.numberEntry());
    engine.del();
    EXPECT_FALSE(engine.numberEntry());
}

// ---- Search -----------------------------------------------------------------------------

TEST_F(ProgramMemory, SearchLooksFromTheCounterOnThenFromTheTop) {
    // Steps 5 and 40 hold the text. The search starts on the counter's own step, goes on to
    // used(), then restarts at step 1. From 20 it reaches 40. From 50 it finds nothing up to 60,
    // restarts and reaches 5. From 5 it finds 5 at once, and from 41 it also goes round to 5.
    Record(60);
    engine.counter(5);
    // step() writes the slot at the counter directly, so used() stays 60.
    engine.step(lblA);
    engine.counter(40);
    engine.step(lblA);
    const struct {
        int counter;
        int found;
    } cases[] = {{20, 40}, {50, 5}, {5, 5}, {40, 40}, {0, 5}, {41, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        engine.counter(c.counter);
        EXPECT_EQ(engine.search(lblA), c.found);
    }
}

// Blanks are dropped on both sides before comparing, but the rest must match in full, so "31 25 1"
// does not match the stored text. No match gives 225.
TEST_F(ProgramMemory, SearchComparesTextsWithoutTheirBlanks) {
    Record(3);
    engine.counter(2);
    engine.step(" 31 25 11  ");
    engine.counter(0);
    EXPECT_EQ(engine.search("31 25 11"), 2);
    EXPECT_EQ(engine.search("31 25 11 "), 2);
    EXPECT_EQ(engine.search("31 25 1"), 225);
    EXPECT_EQ(engine.search("31 25 12 "), 225);
}

// Step 10 lies past used() of 3, so a search from 000 stops after step 3 and reports 225.
TEST_F(ProgramMemory, SearchOnlyLooksAtTheProgramInUse) {
    Record(3);
    engine.counter(10);
    engine.step(lblA);  // beyond the program in use
    engine.counter(0);
    EXPECT_EQ(engine.search(lblA), 225);
    engine.counter(10);  // the pass from the top reaches the counter
    EXPECT_EQ(engine.search(lblA), 10);
}

// ---- The current step -------------------------------------------------------------------

TEST_F(ProgramMemory, StepReadsAndWritesTheSlotAtTheCounter) {
    // step() reads and writes whatever slot the counter is on, here step 7, past used() of 2.
    Record(2);
    engine.counter(7);
    EXPECT_EQ(engine.step(), "");
    engine.step("84 ");
    EXPECT_EQ(engine.step(), "84 ");
    EXPECT_EQ(engine.programStep(7), "84 ");
    EXPECT_EQ(engine.used(), 2);  // a step written directly is not part of the program
    const std::string& slot = engine.step();
    engine.step("35 22 ");
    EXPECT_EQ(slot, "35 22 ");  // a reference to the slot, not a copy
}

// ---- Moving the counter -----------------------------------------------------------------

TEST_F(ProgramMemory, ProgramModeStepsWrapAtBothEnds) {
    // In PRGM mode inc() goes from 224 to 000 and on to 001; dec() from 000 goes to 224 only when
    // wrap is on, and otherwise stays.
    engine.counter(224);
    engine.inc();
    EXPECT_EQ(engine.counter(), 0);
    engine.inc();
    EXPECT_EQ(engine.counter(), 1);
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        engine.wrap(wrap);
        engine.counter(0);
        engine.dec();
        EXPECT_EQ(engine.counter(), wrap ? 224 : 0);
    }
    engine.counter(7);
    engine.dec();
    EXPECT_EQ(engine.counter(), 6);
}

// Even with wrap off, SST from step 224 goes round to 000, and advanceStep() is true afterwards.
TEST_F(ProgramMemory, ProgramModeSstIgnoresWrapAndSetsAdvance) {
    engine.wrap(false);
    engine.counter(224);
    engine.inc();
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_TRUE(engine.advanceStep());
}

// Once the hand-set counter is passed, inc() moves from 7 to 8 and advanceStep() is true.
TEST_F(ProgramMemory, RunModeAdvanceMovesOnByOne) {
    engine.run(true);
    engine.counter(7);  // set by hand: the next advance moves on
    engine.inc();
    EXPECT_EQ(engine.counter(), 8);
    EXPECT_TRUE(engine.advanceStep());
}

// A counter set while busy marks that step as the next to run. advanceStep() is false, so the
// first inc() keeps 7 and turns advanceStep() true; the second inc() moves to 8.
TEST_F(ProgramMemory, RunModeAdvanceKeepsAStepSetWhileRunning) {
    engine.run(true);
    engine.busy(true);
    engine.counter(7);  // set by a running program: step 7 runs next
    ASSERT_FALSE(engine.advanceStep());
    engine.inc();
    EXPECT_EQ(engine.counter(), 7);
    EXPECT_TRUE(engine.advanceStep());
    engine.inc();
    EXPECT_EQ(engine.counter(), 8);
}

// With errMath pending, inc() neither moves the counter nor changes advanceStep(), whether busy or
// not; error(0) resets the engine for the next case.
TEST_F(ProgramMemory, RunModeAdvanceStopsOnAPendingError) {
    engine.run(true);
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy);
        engine.busy(busy);
        engine.counter(7);
        const bool advance = engine.advanceStep();
        engine.error(errMath);
        engine.inc();
        engine.inc();
        EXPECT_EQ(engine.counter(), 7);
        EXPECT_EQ(engine.advanceStep(), advance);
        engine.error(0);
    }
}

// A pending error stops the move but stack lift is still turned on, so the first inc() leaves the
// counter at 000. Once the error is cleared, the counter reaches step 1.
TEST_F(ProgramMemory, RunModeAdvanceFromStep000EnablesStackLift) {
    engine.run(true);
    engine.counter(0);
    engine.off(false);  // switching on clears stack lift
    ASSERT_FALSE(engine.stackLift());
    engine.error(errMath);
    engine.inc();
    EXPECT_TRUE(engine.stackLift());
    EXPECT_EQ(engine.counter(), 0);
    engine.error(0);
    engine.inc();
    EXPECT_EQ(engine.counter(), 1);
}

// When busy with the counter set to 224, the first inc() runs step 224 and the second wraps to
// step 1, not 000, while the run goes on.
TEST_F(ProgramMemory, RunModeEndOfMemoryWrapsToStepOne) {
    engine.run(true);
    engine.busy(true);
    engine.counter(224);
    engine.inc();
    engine.inc();
    EXPECT_EQ(engine.counter(), 1);
    EXPECT_TRUE(engine.busy());
}

// With wrap off, passing step 224 ends the run: the counter goes to 000 and busy() turns false.
TEST_F(ProgramMemory, RunModeEndOfMemoryWithoutWrapStopsAtStep000) {
    engine.wrap(false);
    engine.run(true);
    engine.busy(true);
    engine.counter(224);
    engine.inc();  // step 224 runs
    EXPECT_EQ(engine.counter(), 224);
    engine.inc();
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_FALSE(engine.busy());
}

// gsb(224) from step 5 pushes 6 as the return step. At the end of memory with wrap off, the
// pending return is taken instead of stopping: the counter goes to 6, the return stack empties and
// the run stays busy.
TEST_F(ProgramMemory, RunModeEndOfMemoryWithoutWrapReturnsToThePendingCall) {
    engine.wrap(false);
    engine.run(true);
    engine.busy(true);
    engine.counter(5);
    engine.gsb(224);  // returns to step 6
    engine.inc();     // the call's target runs next
    EXPECT_EQ(engine.counter(), 224);
    engine.inc();
    EXPECT_EQ(engine.counter(), 6);
    EXPECT_TRUE(engine.busy());
    EXPECT_EQ(engine.returnStep(0), 0);
    engine.inc();  // step 6 ran once; the run goes on after it
    EXPECT_EQ(engine.counter(), 7);
}

// In run mode dec() from 000 goes to 224 when wrap is on and ends the number entry; with wrap off
// it stays on 000.
TEST_F(ProgramMemory, RunModeBackStepWrapsAndEndsTheEntry) {
    engine.run(true);
    engine.counter(0);
    engine.read("3");
    ASSERT_TRUE(engine.numberEntry());
    engine.dec();
    EXPECT_EQ(engine.counter(), 224);
    EXPECT_FALSE(engine.numberEntry());
    engine.wrap(false);
    engine.counter(0);
    engine.dec();
    EXPECT_EQ(engine.counter(), 0);
}

// ---- Clearing ---------------------------------------------------------------------------

TEST_F(ProgramMemory, ClearProgramInProgramModeEmptiesMemory) {
    // gsb(4) from step 2 leaves 3 as the return step. busy(false) ends the run before the switch
    // to PRGM mode, where cl_prgm() empties the steps, used(), the counter and the return stack.
    Record(5);
    engine.run(true);
    engine.busy(true);
    engine.counter(2);
    engine.gsb(4);  // one return pending
    engine.busy(false);
    ASSERT_EQ(engine.returnStep(0), 3);
    engine.run(false);
    engine.counter(3);
    engine.cl_prgm();
    EXPECT_EQ(engine.used(), 0);
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_EQ(engine.returnStep(0), 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(engine.programStep(n), "");
}

// In run mode cl_prgm() resets the counter and the return stack but keeps the five steps and
// used().
TEST_F(ProgramMemory, ClearProgramInRunModeKeepsTheSteps) {
    Record(5);
    engine.run(true);
    engine.busy(true);
    engine.counter(2);
    engine.gsb(4);
    engine.busy(false);
    ASSERT_EQ(engine.returnStep(0), 3);
    engine.cl_prgm();
    EXPECT_EQ(engine.used(), 5);
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_EQ(engine.returnStep(0), 0);
    EXPECT_EQ(engine.programStep(5), "05 ");
}

// ---- A smaller memory under a longer program ------------------------------------------

TEST_F(ProgramMemory, EditingNeverReachesPastASmallerMemory) {
    // Making the memory smaller keeps `used` and the counter as they were.
    Record(100);
    // Shrinking memory to 49 steps leaves used() at 100 and the counter at 90, both past memory.
    // Here a search that finds nothing reports 50, one past the last step, as it reports 225 with
    // 224 steps.
    engine.counter(90);
    engine.steps(49);
    EXPECT_EQ(engine.step(), "");            // the counter stands outside memory: an empty step
    engine.step("84 ");                      // and nothing is written there
    EXPECT_EQ(engine.search(Code(60)), 50);  // old step 60 is gone: not found
    engine.counter(10);
    engine.ins("84 ");  // memory counts as full: the last step falls off
    // used() is cut to the 49 steps that memory holds, and Code(48) moves from step 48 to 49.
    EXPECT_EQ(engine.used(), 49);
    EXPECT_EQ(engine.programStep(11), "84 ");
    EXPECT_EQ(engine.programStep(49), Code(48));
    // The counter stands on step 11 after the insert. Deleting that step puts Code(11) back on
    // step 11 and the counter on 10.
    engine.del();
    EXPECT_EQ(engine.used(), 48);
    EXPECT_EQ(engine.counter(), 10);
    EXPECT_EQ(engine.programStep(11), Code(11));
}

// ---- Dynamic allocation -----------------------------------------------------------------

TEST_F(ProgramMemory, WithoutDynamicAllocationMemoryIsAsConfigured) {
    // Without dynamic allocation the split stays at 224 steps and 26 registers, whatever the
    // program's length, even for an empty program.
    for (const int used : {0, 50, 224}) {
        SCOPED_TRACE(used);
        engine.cl_prgm();
        Record(used);
        EXPECT_EQ(engine.allocated(), 224);
        EXPECT_EQ(engine.available(), 26);
    }
}

// Steps are allocated in blocks of seven, at least 42, and each block past 42 takes one register.
// A used() of 43 rounds up to 49, one extra block, leaving 25 registers. A used() of 218 rounds up
// to 224, 26 extra blocks, leaving none.
TEST_F(ProgramMemory, DynamicAllocationGrowsInBlocksOfSeven) {
    engine.dynamic(true);
    const struct {
        int used, steps, registers;
    } cases[] = {
        {0, 42, 26},  {1, 42, 26},  {42, 42, 26},  {43, 49, 25},  {49, 49, 25},  {50, 56, 24},
        {56, 56, 24}, {57, 63, 23}, {217, 217, 1}, {218, 224, 0}, {224, 224, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        engine.cl_prgm();
        Record(c.used);
        ASSERT_EQ(engine.used(), c.used);
        EXPECT_EQ(engine.allocated(), c.steps);
        EXPECT_EQ(engine.available(), c.registers);
    }
}

TEST_F(ProgramMemory, DynamicAllocationBoundsTheCounterMoves) {
    engine.dynamic(true);
    Record(45);  // 49 steps allocated
    // The allocated 49 steps bound the counter: inc() from 49 wraps to 000, and dec() from 000
    // goes back to 49.
    engine.counter(49);
    engine.inc();
    EXPECT_EQ(engine.counter(), 0);
    engine.dec();
    EXPECT_EQ(engine.counter(), 49);
    // A counter past the allocated steps is refused with errStep, and the counter stays where it
    // was.
    engine.counter(50);
    EXPECT_EQ(engine.error(), errStep);
    EXPECT_EQ(engine.counter(), 49);
}

}  // namespace
}  // namespace orvane
