// The timed displays and card codes on the virtual clock: PSE by hand and in a program, keys
// during a pause, REG, -x-, STK, SPACE, W/DATA and MERGE.
#include "keys/keysFixture.h"
#include "modFile.h"

namespace orvane::testing {
namespace {

using Text = clsVirtualHost::TimedText;
using Timed = KeysTest;

// The times at which each register number appeared during REG.
std::vector<std::pair<int, int64_t>> RegisterNumbers(const std::vector<Text>& texts) {
    std::vector<std::pair<int, int64_t>> numbers;
    for (const Text& text : texts) {
        if (text.strText.size() == 11 && text.strText.find_first_not_of(' ') >= 9 &&
            text.strText.find_first_not_of(" 0123456789") == std::string::npos) {
            numbers.emplace_back(std::stoi(text.strText), text.intTime);
        }
    }
    return numbers;
}

TEST_F(Timed, PauseByHandShowsXThenBlinks) {
    Click("05 35");
    host.texts.clear();
    Click(1);
    const std::vector<Text> expected = {{0, ""}, {0, " 5.00"}, {1296, ""}, {1332, " 5.00"}};
    EXPECT_EQ(host.texts, expected);
    EXPECT_EQ(host.now(), 1368);
    EXPECT_FALSE(keys.paused());
    EXPECT_FALSE(keys.keyHeld());
    EXPECT_FALSE(engine.busy());
}

TEST_F(Timed, ProgramPauseAtVeryFastLasts324Ms) {
    keys.speed(Speed::VeryFast);
    Program({"05 ", "35 72 ", "84 "});
    Click(84);
    const std::vector<Text> expected = {
        {0, " 001-    05"}, {36, " 5.00"}, {360, ""}, {396, " 5.00"}, {432, " 5.00"}};
    EXPECT_EQ(Visible(), expected);
}

TEST_F(Timed, DigitKeyedDuringAProgramPauseGoesIntoX) {
    Program({"35 72 ", "41 ", "71 ", "84 "});
    host.at(500, [this] { keys.ButtonDown(3, 1, 0); });
    host.at(540, [this] { keys.ButtonUp(3, 1); });
    Click(84);
    EXPECT_EQ(X(), 9);  // 3 keyed in the pause, then ENTER and x
    EXPECT_FALSE(engine.busy());
    // No blink at the end of the pause: after the 3 the display stays lit until the next step.
    const auto seen = Visible(500);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].strText, " 3.");
    EXPECT_GT(seen[1].intTime, 1300);
}

TEST_F(Timed, PrefixKeyedDuringAHandPauseStaysPending) {
    Click(35);
    host.at(100, [this] { keys.ButtonDown(33, 1, 0); });
    host.at(140, [this] { keys.ButtonUp(33, 1); });
    Click(1);
    EXPECT_EQ(keys.keys(), "33 ");
}

class Review : public KeysTest {
  protected:
    void SetUp() override {
        KeysTest::SetUp();
        for (int16_t r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25}) {
            Click(r % 10);
            engine.sto(r);
        }
        Click(44);
        host.texts.clear();
    }
};

TEST_F(Review, ShowsRegistersInOrderAtTheirPace) {
    Click("35 03");
    const auto numbers = RegisterNumbers(host.texts);
    const std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25};
    ASSERT_EQ(numbers.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(numbers[i].first, order[i]);
        // A register number for 1296 ms, its value for 1260 ms, then a 36-ms blank.
        if (i > 0) {
            EXPECT_EQ(numbers[i].second - numbers[i - 1].second, 2592);
        }
    }
    EXPECT_EQ(numbers[0].second, 36);  // after the key's release
    EXPECT_EQ(numbers[0].first, 0);
    // Register 3's value shows through X, which ends as it was.
    const auto seen = Visible();
    const auto three = std::find(seen.begin(), seen.end(), Text{numbers[3].second, "          3"});
    ASSERT_NE(three, seen.end());
    EXPECT_EQ((three + 1)->strText, " 3.00");
    EXPECT_EQ((three + 1)->intTime, numbers[3].second + 1296 + 36);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(engine.busy());  // keyed by hand: the next key is not refused
    Click(7);
    EXPECT_EQ(X(), 7);
}

TEST_F(Review, KeyReleaseStopsIt) {
    host.at(3000, [this] { keys.ButtonDown(5, 1, 0); });
    host.at(3040, [this] { keys.ButtonUp(5, 1); });
    Click("35 74");
    const auto numbers = RegisterNumbers(host.texts);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1].first, 1);
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(keys.keys(), "");  // the refused 5 is dropped
}

TEST_F(Review, VeryFastProgramStepShowsEveryRegisterAndRunsOn) {
    keys.speed(Speed::VeryFast);
    Program({"35 74 ", "05 ", "84 "});
    Click(84);
    const auto numbers = RegisterNumbers(host.texts);
    ASSERT_EQ(numbers.size(), 16u);
    // A program pause of 324 ms, the value for 35 slices of 36 ms, and the blank.
    EXPECT_EQ(numbers[1].second - numbers[0].second, 324 + 1260 + 36);
    EXPECT_EQ(X(), 5);  // the run went on after REG
}

TEST_F(Timed, ShowXFourTimes) {
    Click("02 41 61 31");  // X = 4, a result
    host.texts.clear();
    Click(84);
    const std::vector<Text> expected = {{0, ""},    {36, " 4.00"},   {1296, ""}, {1332, " 4.00"},
                                        {2592, ""}, {2628, " 4.00"}, {3888, ""}, {3924, " 4.00"},
                                        {5184, ""}, {5220, " 4.00"}};
    EXPECT_EQ(Visible(), expected);
    EXPECT_FALSE(engine.busy());
}

TEST_F(Timed, StackShownFromTAndLeftInOrder) {
    Click("04 41 03 41 02 41 01 32");
    host.texts.clear();
    Click(84);
    std::vector<std::string> values;
    for (const Text& text : Visible()) {
        if (!text.strText.empty()) values.push_back(text.strText);
    }
    const std::vector<std::string> expected = {" 4.00", " 3.00", " 2.00", " 1.00", " 1.00"};
    EXPECT_EQ(values, expected);
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(engine.stackValue(level), level + 1);
    EXPECT_FALSE(engine.busy());
}

TEST_F(Timed, StackInterruptedStillRollsFourTimes) {
    Click("04 41 03 41 02 41 01 32");
    host.at(host.now() + 500, [this] { keys.ButtonDown(5, 1, 0); });
    host.at(host.now() + 540, [this] { keys.ButtonUp(5, 1); });
    Click(84);
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(engine.stackValue(level), level + 1);
    EXPECT_LT(host.now(), 1500);
}

TEST_F(Timed, StackSwitchedOffWithContinuousMemoryKeepsItsOrder) {
    engine.continuous(true);
    Click("04 41 03 41 02 41 01 32");
    host.at(host.now() + 500, [this] { keys.SwitchUp(91, 1); });
    Click(84);
    Click(92);
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(engine.stackValue(level), level + 1);
}

// ---- How REG, -x- and STK end ----------------------------------------------------------------

struct TimedDisplay {
    const char* name;
    const char* keys;
};

void PrintTo(const TimedDisplay& display, std::ostream* out) {
    *out << display.name;
}

// One of the three displays keyed by hand with 1 to 4 on the stack from X up, and an event
// scheduled while it runs; the time the event is taken is kept.
class TimedEnd : public KeysTest, public ::testing::WithParamInterface<TimedDisplay> {
  protected:
    void SetUp() override {
        KeysTest::SetUp();
        Click("04 41 03 41 02 41 01");
        engine.cl_prefix();  // X a finished number, shown as " 1.00"
        host.texts.clear();
    }
    void Run(int64_t intDelay, std::function<void()> event) {
        intTaken = -1;
        host.at(host.now() + intDelay, [this, event] {
            intTaken = host.now();
            event();
        });
        Click(GetParam().keys);
        ASSERT_GE(intTaken, 0) << "the event came after the display";
    }
    void ExpectStackInOrder() const {
        for (int level = 0; level < 4; ++level)
            EXPECT_EQ(engine.stackValue(level), level + 1) << level;
    }
    // Every text shown after the event was taken.
    std::vector<std::string> TextsAfterTheEvent() const {
        std::vector<std::string> after;
        for (const Text& text : host.texts) {
            if (text.intTime > intTaken) after.push_back(text.strText);
        }
        return after;
    }

    int64_t intTaken = -1;
};

// The display stops within a slice of the switch, the rolls of STK all happen, and the display
// shows the step line from the switch on.
TEST_P(TimedEnd, ASwitchToPrgmEndsItWithinASlice) {
    Run(700, [this] { keys.SwitchUp(93, 1); });
    EXPECT_LE(host.now(), intTaken + 36);
    EXPECT_FALSE(engine.run());
    EXPECT_FALSE(engine.busy());
    ExpectStackInOrder();
    EXPECT_EQ(keys.text(), " 000-");
    for (const std::string& strText : TextsAfterTheEvent())
        EXPECT_EQ(strText, " 000-");
}

// A key released while the register number, or a value, shows ends the display within a
// slice, not at the end of the current stretch; X shows again.
TEST_P(TimedEnd, AKeyEndsItWithinASlice) {
    for (int64_t intDelay : {500, 2000}) {
        SCOPED_TRACE(intDelay);
        host.at(host.now() + intDelay, [this] { keys.ButtonDown(5, 1, 0); });
        Run(intDelay, [this] { keys.ButtonUp(5, 1); });
        EXPECT_LE(host.now(), intTaken + 36);
        EXPECT_FALSE(engine.busy());
        ExpectStackInOrder();
        EXPECT_EQ(keys.text(), " 1.00");
    }
}

TEST_P(TimedEnd, TheWindowClosingEndsItWithinASlice) {
    Run(700, [this] { keys.Halt(); });
    EXPECT_LE(host.now(), intTaken + 36);
    EXPECT_TRUE(TextsAfterTheEvent().empty());
}

// A switch that changes nothing (RUN in RUN mode, ON while on) leaves the display running;
// when it ends, X shows again instead of the blank that ends each stretch.
TEST_P(TimedEnd, XShowsWhenItEndsAfterASwitchWasClicked) {
    for (int16_t intSwitch : {94, 92}) {
        SCOPED_TRACE(intSwitch);
        Run(700, [this, intSwitch] { keys.SwitchUp(intSwitch, 1); });
        EXPECT_TRUE(engine.run());
        EXPECT_FALSE(engine.busy());
        ExpectStackInOrder();
        EXPECT_EQ(keys.text(), " 1.00");
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, TimedEnd,
                         ::testing::Values(TimedDisplay{"ShowX", "31 84"},
                                           TimedDisplay{"Stack", "32 84"},
                                           TimedDisplay{"Registers", "35 74"}),
                         [](const auto& info) { return std::string(info.param.name); });

// BST held in RUN mode shows the step's line; a switch clicked meanwhile must not leave the
// display dark when the key comes up: X shows again, or the step line in PRGM mode.
TEST_F(Timed, BackStepHeldWhileASwitchIsClickedEndsShowingXOrTheLine) {
    const struct {
        int16_t intSwitch;
        const char* shown;
    } cases[] = {{94, " 7.00"}, {93, " 001-    01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intSwitch);
        Program({"01 ", "02 "});
        Click("07 22 83 00 00 02 35");
        host.at(host.now() + 200, [this, &c] { keys.SwitchUp(c.intSwitch, 1); });
        host.at(host.now() + 500, [this] { keys.ButtonUp(25, 1); });
        keys.ButtonDown(25, 1, 0);
        EXPECT_EQ(keys.text(), c.shown);
        Click(94);
    }
}

TEST_F(Timed, SpaceBlinksOnce) {
    Click("05 35");
    host.texts.clear();
    Click(84);
    const std::vector<Text> expected = {{0, ""}, {0, " 5.00"}, {0, ""}, {36, " 5.00"}};
    EXPECT_EQ(host.texts, expected);
}

TEST_F(Timed, TimedCodesAreRecordedInPrgmMode) {
    Click("93 35 01 35 03 31 84 32 84 35 84 31 41 32 41");
    const char* expected[] = {"35 72 ", "35 74 ", "31 84 ", "32 84 ", "35 84 ", "31 41 ", "32 41 "};
    for (int16_t n = 1; n <= 7; ++n)
        EXPECT_EQ(engine.programStep(n), expected[n - 1]) << n;
    EXPECT_EQ(host.now(), 0);
    EXPECT_TRUE(host.dialogTitles.empty());
}

TEST_F(Timed, WriteDataChecksTheExtension) {
    host.answers.push_back(File("data.txt"));
    Click("31 41");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Invalid file type.");
    EXPECT_FALSE(FileExists(File("data.txt")));
    EXPECT_EQ(host.dialogTitles, std::vector<std::string>{"Write Data"});
    // A name without an extension becomes a card.
    Click("07 33 05");
    host.answers.push_back(File("numbers"));
    Click("31 41");
    EXPECT_EQ(ReadIni(File("numbers.crd"), "Registers", "R05", ""), "7");
    EXPECT_EQ(ReadIni(File("numbers.crd"), "Registers", "R00", ""), "0");
    EXPECT_EQ(keys.cardFile(), "");
    EXPECT_EQ(keys.text(), " 7.00");
    // Cancelled: nothing happens.
    Click("31 41");
    EXPECT_EQ(host.messages.size(), 1u);
}

class Merge : public KeysTest {
  protected:
    std::string DataCard() {
        return WriteFile("data.crd",
                         {"[Machine]", "Simulator=Orvane", "[Registers]", "R00=0", "R05=7"});
    }
    std::string ForeignCard() {
        return WriteFile("other.crd",
                         {"[Machine]", "Simulator=Other", "[Registers]", "R00=0", "R05=7"});
    }
};

TEST_F(Merge, ByHandReadsTheCardAtOnce) {
    host.answers.push_back(DataCard());
    Click("32 41");
    EXPECT_EQ(Register(5), 7);
    EXPECT_TRUE(engine.flag(3));  // a data card was read
    EXPECT_EQ(keys.cardFile(), "");
    EXPECT_EQ(host.dialogTitles, std::vector<std::string>{"Merge"});
}

TEST_F(Merge, AsAProgramStepReadsTheCardAtTheNextPause) {
    Program({"32 41 ", "35 72 ", "84 "});
    host.answers.push_back(DataCard());
    double dblDuringPause = -1;
    host.at(200, [&] { dblDuringPause = Register(5); });
    Click(84);
    EXPECT_EQ(dblDuringPause, 0);
    EXPECT_EQ(Register(5), 7);
    EXPECT_EQ(keys.cardFile(), "");
    // While the program ran, the display said so.
    EXPECT_NE(std::find(host.texts.begin(), host.texts.end(), Text{36, " Crd"}), host.texts.end());
}

TEST_F(Merge, AForeignCardIsRefused) {
    Program({"32 41 ", "35 72 ", "84 "});
    host.answers.push_back(ForeignCard());
    Click(84);
    EXPECT_EQ(Register(5), 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "This program or data file was not created \nfor use with this simulator.");
    EXPECT_EQ(keys.cardFile(), "");
}

TEST_F(Merge, WrongExtension) {
    host.answers.push_back(WriteFile("data.txt", {"[Machine]", "Simulator=Orvane"}));
    Click("32 41");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Invalid file type.");
}

}  // namespace
}  // namespace orvane::testing
