// Undo and redo through the keys and the panel menu, on the virtual clock: what each brings
// back, how many steps are kept, and what is never a step.
#include "keys/keysFixture.h"
#include "modKeyMap.h"

namespace orvane::testing {
namespace {

class Undo : public KeysTest {
  protected:
    // A PC key pressed and let go.
    void Key(int16_t intKey, int16_t intShift) {
        keys.FormKeyDown(intKey, intShift);
        keys.FormKeyUp(intKey, intShift);
    }
    void CtrlZ() { Key(90, PcCtrl); }
    void CtrlShiftZ() { Key(90, PcCtrlShift); }
    void CtrlY() { Key(89, PcCtrl); }
};

TEST_F(Undo, EachKeyByHandIsOneStepBackAndForth) {
    Click("05 41 03 61");  // 5 ENTER 3 +: X = 8
    ASSERT_EQ(X(), 8);
    CtrlZ();  // before +
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(engine.stackValue(1), 5);
    EXPECT_EQ(host.strDisplay, " 3.");  // the entry of 3, as it was
    CtrlZ();                            // before 3
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(engine.stackValue(1), 5);
    CtrlShiftZ();
    EXPECT_EQ(X(), 3);
    CtrlY();
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(engine.stackValue(4), 3);  // LAST X came back with it
    EXPECT_EQ(host.strDisplay, " 8.00");
    CtrlY();  // nothing more to redo
    EXPECT_EQ(X(), 8);
}

TEST_F(Undo, BringsBackRegistersFlagsProgramCounterAndModes) {
    Click("05 33 02");  // 5 STO 2
    Click("35 51 01");  // h SF 1
    Click("35 42");     // h RAD
    Click("23 03");     // DSP 3
    ASSERT_EQ(Register(2), 5);
    ASSERT_TRUE(engine.flag(1));
    ASSERT_EQ(engine.mode(), 0);
    ASSERT_EQ(engine.precision(), 3);
    CtrlZ();
    EXPECT_EQ(engine.precision(), 2);
    for (size_t n = 0; n < clsUndo::Levels && keys.undoLevels() > 0; ++n)
        CtrlZ();
    ASSERT_EQ(keys.undoLevels(), 0U);
    EXPECT_EQ(Register(2), 0);
    EXPECT_FALSE(engine.flag(1));
    EXPECT_EQ(engine.mode(), 1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(host.strStatus[1], AngleModeText(1));
}

TEST_F(Undo, ProgramMemoryAndTheStepCounterComeBack) {
    Click(93);  // PRGM
    Click("01 61");
    ASSERT_EQ(engine.used(), 2);
    ASSERT_EQ(engine.counter(), 2);
    CtrlZ();
    EXPECT_EQ(engine.used(), 1);
    EXPECT_EQ(engine.counter(), 1);
    EXPECT_EQ(host.strDisplay, engine.output());
    EXPECT_FALSE(engine.run());  // the switch stays where the user put it
    // Delete and the arrows are steps too.
    Key(46, 0);
    EXPECT_EQ(engine.used(), 0);
    CtrlZ();
    EXPECT_EQ(engine.used(), 1);
}

TEST_F(Undo, ResetAndTheMenuAreStepsAndSoIsAProgramRunStartedByHand) {
    Program({"01 ", "61 ", "84 "});
    keys.MenuCommand(0);  // Reset
    EXPECT_EQ(engine.used(), 0);
    CtrlZ();
    EXPECT_EQ(engine.used(), 3);
    // A run is one step, however many steps it took.
    Program({"01 ", "61 ", "01 ", "61 ", "84 "});
    const size_t intLevels = keys.undoLevels();
    Click(84);  // R/S
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(keys.undoLevels(), intLevels + 1);
    CtrlZ();
    EXPECT_EQ(X(), 0);
}

TEST_F(Undo, KeepsAHundredStepsAndNoStepThatChangedNothing) {
    static_assert(clsUndo::Levels >= 100);
    for (size_t n = 0; n < clsUndo::Levels + 50; ++n)
        Click(n % 2 == 0 ? "01" : "44");  // 1, CLx, 1, CLx ...
    EXPECT_EQ(keys.undoLevels(), clsUndo::Levels);
    for (size_t n = 0; n < clsUndo::Levels; ++n)
        CtrlZ();
    EXPECT_EQ(keys.undoLevels(), 0U);
    EXPECT_EQ(keys.redoLevels(), clsUndo::Levels);
    // A key that changes nothing (CLx on 0, the switch to RUN in RUN) is no step.
    Click("44");
    Click(94);
    EXPECT_EQ(keys.undoLevels(), 0U);
    // A new change ends what could be redone.
    EXPECT_EQ(keys.redoLevels(), clsUndo::Levels);
    Click("07");
    EXPECT_EQ(keys.redoLevels(), 0U);
}

TEST_F(Undo, NothingWhileAProgramRunsOrOffAndNeverRecorded) {
    // Ctrl+Z while a program runs does nothing; the run goes on until a key stops it.
    Program({"31 25 11 ", "01 ", "61 ", "22 11 "});  // LBL A 1 + GTO A: runs until stopped
    Click("41");                                     // something to undo
    const size_t intLevels = keys.undoLevels();
    host.after(2000, [this] {
        EXPECT_TRUE(engine.busy());
        EXPECT_FALSE(keys.Undo());
        EXPECT_TRUE(engine.busy());
        keys.ButtonUp(0, 1);  // a key's release stops it
    });
    Click(11);  // A
    EXPECT_FALSE(engine.busy());
    EXPECT_GT(X(), 1);
    EXPECT_EQ(keys.undoLevels(), intLevels + 1);
    // In PRGM mode Ctrl+Z is no step of the program.
    Click(93);
    const int16_t intUsed = engine.used();
    CtrlZ();
    EXPECT_EQ(engine.used(), intUsed);
    Click(94);
    // Off, nothing comes back.
    engine.continuous(true);
    Click(91);
    EXPECT_FALSE(keys.Undo());
}

TEST_F(Undo, SwitchingOffWithoutContinuousMemoryCanBeUndone) {
    Click("04 02 33 07");  // 42 STO 7
    Click(91);             // OFF: the memory goes
    Click(92);             // ON
    ASSERT_EQ(Register(7), 0);
    CtrlZ();
    EXPECT_EQ(Register(7), 42);
    EXPECT_EQ(X(), 42);
    EXPECT_FALSE(engine.off());
}

TEST_F(Undo, LabelStripComesBackWithTheProgram) {
    const std::string strCard =
        WriteFile("card.crd", {"[Machine]", "Simulator=Orvane", "[Program]", "001=31 25 11 ",
                               "002=01 ", "003=35 22 ", "Labels=ONE;TWO;;;"});
    ASSERT_TRUE(keys.OpenFile(strCard));
    ASSERT_EQ(keys.caption(11), "ONE");
    keys.MenuCommand(0);  // Reset clears the strip
    ASSERT_NE(keys.caption(11), "ONE");
    CtrlZ();
    EXPECT_EQ(keys.caption(11), "ONE");
    EXPECT_EQ(host.labels[11].first, "ONE");
    EXPECT_TRUE(host.labels[11].second);
    EXPECT_EQ(engine.used(), 3);
}

}  // namespace
}  // namespace orvane::testing
