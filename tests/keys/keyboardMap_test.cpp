// The whole panel from the PC keyboard: every key and both switches through the keyboard map,
// with the held-key rule, on the virtual clock.
#include <map>

#include "keys/keysFixture.h"
#include "modKeyHelp.h"
#include "modKeyMap.h"

namespace orvane::testing {
namespace {

// A host that notes which key controls the PC keys draw down and up.
class ButtonHost : public clsVirtualHost {
  public:
    void showButton(int16_t intCode, bool blnDown) override {
        if (blnDown) {
            ++intDown[intCode];
        } else {
            ++intUp[intCode];
        }
    }
    std::map<int16_t, int> intDown;
    std::map<int16_t, int> intUp;
};

constexpr int16_t A = 65, C = 67, D = 68, E = 69, G = 71, I = 73, O = 79, P = 80, R = 82, S = 83;

class KeyboardMap : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        keys.Configure();
    }
    // A PC key typed: down now, up at the first chance for events (a key that starts a
    // program is let go while the program waits for it).
    void Type(int16_t intKey, int16_t intShift = 0) {
        host.after(0, [this, intKey, intShift] { keys.FormKeyUp(intKey, intShift); });
        keys.FormKeyDown(intKey, intShift);
        host.yield();
    }
    // What PRGM mode records for a row of typed keys.
    std::string Recorded(std::initializer_list<std::pair<int16_t, int16_t>> typed) {
        keys.SwitchUp(93, 1);
        engine.cl_prgm();
        for (auto [intKey, intShift] : typed)
            Type(intKey, intShift);
        const std::string strStep = engine.programStep(1);
        keys.SwitchUp(94, 1);
        return strStep;
    }

    clsOrvane engine;
    ButtonHost host;
    clsKeys keys{engine, host};
};

TEST_F(KeyboardMap, EveryKeyOfThePanelHasAPcKeyThatPressesIt) {
    ASSERT_EQ(KeyHelpTable().size(), 35u);
    for (const KeyHelp& key : KeyHelpTable()) {
        const PcKeyBinding* found = nullptr;
        for (const PcKeyBinding& binding : PcKeyMap()) {
            if (binding.act == PcAction::Press && binding.blnMain &&
                ControlOfCode(binding.strCode) == key.intCode &&
                std::string(binding.strCode).size() == 3) {
                found = &binding;
            }
        }
        ASSERT_NE(found, nullptr) << key.intCode;
        host.intDown.clear();
        host.intUp.clear();
        Type(found->intKey, found->intShift);
        EXPECT_EQ(host.intDown[key.intCode], 1) << found->strName;
        EXPECT_EQ(host.intUp[key.intCode], 1) << found->strName;
        EXPECT_FALSE(keys.keyHeld()) << found->strName;
        keys.SwitchUp(94, 1);  // drops a waiting prefix; SST may have run a step
        engine.counter(0);
    }
}

TEST_F(KeyboardMap, LettersAndAltLettersTypeTheirKeys) {
    struct Case {
        const char* strName;
        std::initializer_list<std::pair<int16_t, int16_t>> typed;
        const char* strStep;
    };
    const Case cases[] = {
        {"S 5 is STO 5", {{S, 0}, {53, 0}}, "33 05 "},
        {"Shift+S 5 is STO 5 too", {{S, PcShift}, {53, 0}}, "33 05 "},
        {"R 2 is RCL 2", {{R, 0}, {50, 0}}, "34 02 "},
        {"I is (i), stored as RCL (i)", {{I, 0}}, "34 24 "},
        {"A records LBL A", {{A, 0}}, "31 25 11 "},
        {"D records LBL D", {{D, 0}}, "31 25 14 "},
        {"Alt+E records LBL E", {{E, PcAlt}}, "31 25 15 "},
        {"Alt+G A is GTO A", {{G, PcAlt}, {A, 0}}, "22 11 "},
        {"Alt+D 3 is DSP 3", {{D, PcAlt}, {51, 0}}, "23 03 "},
        {"Alt+C is CHS", {{C, PcAlt}}, "42 "},
        {"Alt+R is R/S", {{R, PcAlt}}, "84 "},
        {"Alt+S is Sigma+", {{S, PcAlt}}, "21 "},
        {"F Alt+G B is GSB B", {{70, 0}, {G, PcAlt}, {66, 0}}, "31 22 12 "},
        {"H S is STO I", {{72, 0}, {S, 0}}, "35 33 "},
        {"E is still EEX", {{E, 0}}, "43 "},
        {"Alt+A does nothing", {{A, PcAlt}}, ""},
        {"Alt+5 does nothing", {{53, PcAlt}}, ""},
        {"Ctrl+S does nothing", {{S, PcCtrl}}, ""},
        {"Shift+Alt+S does nothing", {{S, PcAlt | PcShift}}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Recorded(c.typed), c.strStep) << c.strName;
    }
}

TEST_F(KeyboardMap, ACalculationAndAProgramWithoutTheMouse) {
    // 2 STO A, then 3 RCL A + : 5.
    for (int16_t intKey : std::initializer_list<int16_t>{50, S, A, 51, R, A, 107})
        Type(intKey);
    EXPECT_EQ(engine.stackValue(0), 5);
    EXPECT_EQ(engine.registerValue(20), 2);
    // A program keyed and run: LBL B, x², RTN; then 7 B gives 49.
    Type(P, PcAlt);
    EXPECT_FALSE(engine.run());
    for (auto [intKey, intShift] : std::initializer_list<std::pair<int16_t, int16_t>>{
             {70, 0}, {32, 0}, {66, 0}, {71, 0}, {57, 0}, {72, 0}, {G, PcAlt}})
        Type(intKey, intShift);
    EXPECT_EQ(engine.programStep(1), "31 25 12 ");
    EXPECT_EQ(engine.programStep(2), "32 54 ");
    EXPECT_EQ(engine.programStep(3), "35 22 ");
    Type(P, PcAlt);
    EXPECT_TRUE(engine.run());
    Type(55);
    Type(66);
    EXPECT_EQ(engine.stackValue(0), 49);
}

TEST_F(KeyboardMap, AltOAndAltPSlideTheSwitchesOncePerPress) {
    Type(P, PcAlt);
    EXPECT_FALSE(engine.run());
    // Held: the repeats of its key-down change nothing.
    keys.FormKeyDown(P, PcAlt);
    keys.FormKeyDown(P, PcAlt);
    keys.FormKeyDown(P, PcAlt);
    EXPECT_TRUE(engine.run());
    keys.FormKeyUp(P, PcAlt);
    EXPECT_TRUE(engine.run());
    // Off and on again; while off, the switch key still works.
    keys.FormKeyDown(O, PcAlt);
    keys.FormKeyDown(O, PcAlt);
    EXPECT_TRUE(engine.off());
    EXPECT_TRUE(keys.halted());
    keys.FormKeyUp(O, PcAlt);
    Type(53);  // off: nothing
    Type(O, PcAlt);
    EXPECT_FALSE(engine.off());
    EXPECT_FALSE(keys.halted());
    Type(53);
    EXPECT_EQ(engine.stackValue(0), 5);
}

TEST_F(KeyboardMap, ASwitchKeyReleasedWithoutAltStillEndsItsHold) {
    keys.FormKeyDown(P, PcAlt);
    keys.FormKeyUp(P, 0);  // Alt came up first
    Type(P, PcAlt);
    EXPECT_TRUE(engine.run());  // PRGM, then RUN again
}

TEST_F(KeyboardMap, AHeldNewKeyActsOnce) {
    // 4, then A held with its key-down repeated: with program memory empty A is 1/x, once.
    Type(52);
    keys.FormKeyDown(A, 0);
    keys.FormKeyDown(A, 0);
    keys.FormKeyDown(A, 0);
    keys.FormKeyUp(A, 0);
    EXPECT_EQ(engine.stackValue(0), 0.25);
    // Alt+C held: one change of sign.
    keys.FormKeyDown(C, PcAlt);
    keys.FormKeyDown(C, PcAlt);
    keys.FormKeyUp(C, PcAlt);
    EXPECT_EQ(engine.stackValue(0), -0.25);
}

TEST_F(KeyboardMap, ReleasingAnAltKeyStopsARunningProgram) {
    // LBL A, GTO A: endless.
    StoreSteps(engine, {"31 25 11 ", "22 11 "});
    host.at(300, [this] { keys.FormKeyDown(C, PcAlt); });
    host.at(340, [this] { keys.FormKeyUp(C, PcAlt); });
    Type(A);
    EXPECT_FALSE(engine.busy());
    EXPECT_LT(host.now(), 500);
    EXPECT_EQ(engine.stackValue(0), 0);  // the refused CHS did not act
}

}  // namespace
}  // namespace orvane::testing
