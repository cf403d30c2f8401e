// A running program's steps are decoded once and its jumps find their labels once: every way
// program memory changes (a step keyed, deleted or inserted, a load, an import, a clear, a
// new size, a copy of the machine put back) reaches the next run. And a run at full speed
// gives the display a step's result only when the host says it would be seen.
#include <functional>
#include <string>
#include <vector>

#include "keys/keysFixture.h"

namespace orvane::testing {
namespace {

using DecodedSteps = KeysTest;

// LBL A, 1, +, RTN: A adds 1 to X.
void AddOne(clsOrvane& engine) {
    StoreSteps(engine, {"31 25 11 ", "01 ", "61 ", "35 22 "});
}

// Replaces step `intStep` by `strCode`, as DEL and a keyed code do in PRGM mode.
void Replace(clsOrvane& engine, int16_t intStep, const char* strCode) {
    engine.run(false);
    engine.counter(intStep);
    engine.del();
    engine.ins(strCode);
    engine.run(true);
    engine.counter(0);
}

TEST_F(DecodedSteps, EveryChangeOfMemoryReachesTheNextRun) {
    struct Change {
        const char* strName;
        std::function<void()> change;
        double dblAfter;  // X after 5 and A once the memory has changed
    };
    const std::vector<Change> changes = {
        {"a step replaced", [this] { Replace(engine, 3, "51 "); }, 4},
        {"memory cleared",
         [this] {
             engine.run(false);
             engine.cl_prgm();
             engine.run(true);
         },
         0.2},  // A is 1/x on an empty memory
        {"a listing imported",
         [this] {
             std::string strError;
             EXPECT_TRUE(keys.ImportListing("LBL A\n2\n*\nRTN\n", strError)) << strError;
         },
         10},
        {"a card loaded",
         [this] {
             const std::string strCard = File("triple.crd");
             clsOrvane other;
             StoreSteps(other, {"31 25 11 ", "03 ", "71 ", "35 22 "});
             other.run(false);
             std::string strFile = strCard;
             EXPECT_FALSE(other.backup(strFile));
             EXPECT_TRUE(keys.LoadFile(strCard));
         },
         15},
        {"the machine put back as it was before an edit",
         [this] {
             const clsOrvane before = engine;
             Replace(engine, 3, "51 ");
             Click(11);  // runs the edited program once: 5 - 1
             engine.cl_x();
             engine = before;
         },
         6},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.strName);
        engine.reset();
        AddOne(engine);
        Click("05 11");
        EXPECT_EQ(X(), 6);
        change.change();
        engine.cl_x();
        Click("05 11");
        EXPECT_EQ(engine.error(), 0);
        EXPECT_NEAR(X(), change.dblAfter, 1e-12);
    }
}

TEST_F(DecodedSteps, AJumpFollowsItsLabelWhenTheLabelMoves) {
    // LBL A, GTO 1, LBL 1, 1, RTN, LBL 1, 2, RTN: the first LBL 1 after the jump is taken.
    Program({"31 25 11 ", "22 01 ", "31 25 01 ", "01 ", "35 22 ", "31 25 01 ", "02 ", "35 22 "});
    Click(11);
    EXPECT_EQ(X(), 1);
    // Without the first LBL 1 the jump goes to the second one, now at step 5.
    engine.run(false);
    engine.counter(3);
    engine.del();
    engine.run(true);
    engine.counter(0);
    engine.cl_x();
    Click(11);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(engine.error(), 0);
}

TEST_F(DecodedSteps, SingleStepsRunTheStepsAsEdited) {
    AddOne(engine);
    Click("05 25 25 25");  // SST through LBL A, 1 and +
    EXPECT_EQ(X(), 6);
    Replace(engine, 3, "71 ");
    engine.counter(2);
    Click("25 25");  // 1 and ×
    EXPECT_EQ(X(), 6);
}

// A host that is never shown during a run (a hidden window): only the end of a run shows.
class QuietHost : public clsVirtualHost {
  public:
    bool frameDue() override { return ++intAsked % intEvery == 0; }
    int intEvery = 1'000'000;
    int intAsked = 0;
};

class QuietRun : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        keys.Configure();
        // LBL A, RAD, 1000 STO I, 0, LBL 1, 1, +, DSZ, GTO 1, RTN: 5000 steps of the loop.
        StoreSteps(engine, {"31 25 11 ", "35 42 ", "01 ", "00 ", "00 ", "00 ", "35 33 ", "00 ",
                            "31 25 01 ", "01 ", "61 ", "31 33 ", "22 01 ", "35 22 "});
    }

    clsOrvane engine;
    QuietHost host;
    clsKeys keys{engine, host};
};

TEST_F(QuietRun, VeryFastShowsOnlyTheEndOfTheRun) {
    keys.speed(Speed::VeryFast);
    keys.Click(11);
    EXPECT_EQ(engine.stackValue(0), 1000);
    EXPECT_GT(host.intAsked, 5000);
    // The key's own texts and the end of the run; no step's result.
    EXPECT_LT(host.texts.size(), 10U);
    EXPECT_EQ(host.strDisplay, " 1,000.00");
    EXPECT_EQ(keys.text(), " 1,000.00");
    // The angle mode that a step set shows when the run ends.
    EXPECT_EQ(host.strStatus[1], "RAD");
}

TEST_F(QuietRun, VeryFastShowsAResultWhenAFrameIsDue) {
    // The texts that show a number: X as it stood then, a result or an entry.
    const auto numbers = [this] {
        size_t intCount = 0;
        for (const auto& text : host.texts) {
            if (!text.strText.empty() && text.strText.find('-') == std::string::npos) ++intCount;
        }
        host.texts.clear();
        return intCount;
    };
    keys.speed(Speed::VeryFast);
    keys.Click(11);
    const size_t intQuiet = numbers();
    host.intAsked = 0;
    host.intEvery = 499;
    engine.cl_x();
    keys.Click(11);
    EXPECT_EQ(engine.stackValue(0), 1000);
    // About one step in 499 shows its result besides what the quiet run showed.
    const size_t intShown = numbers();
    EXPECT_GE(intShown, intQuiet + 9);
    EXPECT_LE(intShown, intQuiet + 11);
}

TEST_F(QuietRun, NormalSpeedShowsEveryStep) {
    // The animation's timeline does not depend on the host: every step shows, as recorded.
    keys.Click(11);
    EXPECT_EQ(engine.stackValue(0), 1000);
    EXPECT_GT(host.texts.size(), 5000U * 4);
    EXPECT_EQ(host.intAsked, 0);
}

}  // namespace
}  // namespace orvane::testing
