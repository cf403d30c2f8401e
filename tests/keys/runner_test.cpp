// The program runner on the virtual clock: the animation frames, what stops a run (R/S, a
// key release, an error, OFF, PRGM) and the speeds.
#include "keys/keysFixture.h"

namespace orvane::testing {
namespace {

using Runner = KeysTest;
using Text = clsVirtualHost::TimedText;

TEST_F(Runner, AnimationFramesAtNormalSpeed) {
    Program({"01 ", "61 ", "01 ", "61 ", "84 "});
    Click(84);
    // The first step's line while R/S is held (released at the first 36-ms slice), then the
    // beginning of the step line, two dash patterns and X, each for one step delay.
    const std::vector<Text> expected = {
        {0, " 001-    01"},   {36, " 00"},    {72, "- - - - - -"},
        {108, " - - - - - "}, {144, " 2.00"}, {180, " 2.00"},
    };
    EXPECT_EQ(Visible(), expected);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(engine.counter(), 6);
    EXPECT_EQ(keys.stepsRun(), 5);
}

TEST_F(Runner, FastSpeedUsesNineMillisecondFrames) {
    keys.speed(Speed::Fast);
    Program({"01 ", "41 ", "84 "});
    Click(84);
    const std::vector<Text> expected = {
        {0, " 001-    01"}, {36, " 00"}, {45, "- - - - - -"}, {54, " 1.00"}};
    EXPECT_EQ(Visible(), expected);
}

TEST_F(Runner, VeryFastShowsNoFramesAndTakesNoTime) {
    keys.speed(Speed::VeryFast);
    Program({"01 ", "61 ", "01 ", "61 ", "84 "});
    Click(84);
    EXPECT_EQ(host.now(), 36);  // only the wait for the release of R/S
    for (const Text& text : host.texts) {
        EXPECT_NE(text.strText, "- - - - - -");
        EXPECT_NE(text.strText, " 00");
    }
    EXPECT_EQ(keys.text(), " 2.00");
}

TEST_F(Runner, KeyReleasedDuringTheRunStopsItAndIsDropped) {
    Program({"31 25 11 ", "22 11 "});  // an endless loop
    host.at(500, [this] { keys.ButtonDown(5, 1, 0); });
    host.at(540, [this] { keys.ButtonUp(5, 1); });
    Click(11);
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(X(), 0);  // the 5 was refused
    EXPECT_EQ(keys.keys(), "");
    EXPECT_EQ(keys.text(), " 0.00");
    EXPECT_LT(host.now(), 700);
    EXPECT_TRUE(keys.manual());
}

TEST_F(Runner, ErrorStopsTheRunWithTheWholeText) {
    Program({"00 ", "81 ", "05 ", "84 "});  // divides by the 0 it keys
    Click(84);
    EXPECT_EQ(engine.error(), errMath);
    EXPECT_EQ(keys.text(), "  Error 0");
    EXPECT_EQ(engine.counter(), 2);  // stopped after the failing step
    EXPECT_FALSE(engine.busy());
}

TEST_F(Runner, RunIntoAnEmptyStepStopsThere) {
    Program({"01 ", "02 "});
    Click(84);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(engine.programStep(3), "84 ");
    EXPECT_EQ(engine.counter(), 4);
}

TEST_F(Runner, OffDuringARunLeavesTheDisplayDark) {
    Program({"31 25 11 ", "22 11 "});
    host.at(300, [this] { keys.SwitchUp(91, 1); });
    Click(11);
    EXPECT_TRUE(engine.off());
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(keys.text(), "");
    for (const Text& text : host.texts) {
        if (text.intTime > 300) {
            EXPECT_EQ(text.strText, "") << text.intTime;
        }
    }
    Click(92);
    EXPECT_EQ(keys.text(), " 0.00");
}

TEST_F(Runner, ClosingTheWindowEndsTheRun) {
    Program({"31 25 11 ", "22 11 "});
    host.at(300, [this] { keys.Halt(); });
    Click(11);
    EXPECT_FALSE(engine.busy());
    EXPECT_TRUE(keys.halted());
    EXPECT_LT(host.now(), 450);
    for (const Text& text : host.texts) {
        EXPECT_LE(text.intTime, 300) << text.strText;  // the display is frozen
    }
}

TEST_F(Runner, PrgmSwitchStopsTheRunAndNothingIsRecorded) {
    Program({"31 25 11 ", "01 ", "22 11 "});
    host.at(300, [this] { keys.SwitchUp(93, 1); });
    Click(11);
    EXPECT_FALSE(engine.run());
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(engine.used(), 3);
    EXPECT_EQ(engine.programStep(1), "31 25 11 ");
    EXPECT_EQ(engine.programStep(2), "01 ");
    EXPECT_EQ(engine.programStep(3), "22 11 ");
    EXPECT_EQ(engine.programStep(4), "");
    EXPECT_LT(host.now(), 450);
}

TEST_F(Runner, RunStopKeyedDuringAPauseStopsAfterThePause) {
    Program({"31 25 11 ", "35 72 ", "22 11 "});
    host.at(200, [this] { keys.ButtonDown(84, 1, 0); });
    host.at(250, [this] { keys.ButtonUp(84, 1); });
    Click(11);
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(engine.counter(), 3);  // after the pause step
    EXPECT_GT(host.now(), 1295);     // the pause ran to its end
}

TEST_F(Runner, SubroutineKeyedDuringAPauseRunsNested) {
    Program({"31 25 11 ", "35 72 ", "01 ", "84 ",  // A pauses, then keys 1
             "31 25 12 ", "05 ", "35 22 "});       // B keys 5 and returns
    host.at(300, [this] { keys.ButtonDown(12, 1, 0); });
    host.at(340, [this] { keys.ButtonUp(12, 1); });
    Click(11);
    // B ran within the pause and returned into A, which went on to its R/S; the outer run
    // then stopped after its pause step.
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(engine.stackValue(1), 5);
    EXPECT_FALSE(engine.busy());
    EXPECT_TRUE(keys.manual());
    EXPECT_FALSE(keys.paused());
    EXPECT_EQ(keys.keys(), "");
}

TEST_F(Runner, HoldingRunStopShowsTheFirstLine) {
    Program({"05 ", "84 "});
    host.at(200, [this] { keys.ButtonUp(84, 1); });
    keys.ButtonDown(84, 1, 0);
    const auto seen = Visible();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], (Text{0, " 001-    05"}));
    EXPECT_EQ(seen[1].intTime, 216);  // the first step runs after the release
}

TEST_F(Runner, NoRunWithAnErrorPending) {
    Program({"05 ", "84 "});
    engine.error(errMath);
    keys.RunProgram();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(keys.text(), "  Error 0");
    EXPECT_FALSE(engine.busy());
}

}  // namespace
}  // namespace orvane::testing
