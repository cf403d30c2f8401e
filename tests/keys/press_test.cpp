// Presses on keys, legends, the label strip and the switches, with their guards; and the PC
// keyboard map.
#include <functional>

#include "keys/keysFixture.h"

namespace orvane::testing {
namespace {

class Press : public KeysTest {
  protected:
    // The step that PRGM mode recorded for one press (and its release).
    template <typename Action>
    std::string Recorded(Action press) {
        // Clearing the program puts the press in step 1. The release ends the held key, so the
        // next case is not refused as a second key. RUN mode comes back before step 1 is read.
        engine.run(false);
        engine.cl_prgm();
        press();
        keys.ButtonUp(0, 1);
        engine.run(true);
        return engine.programStep(1);
    }
};

TEST_F(Press, LegendsShiftStatesAndStripLabelsMakeTheirCodes) {
    struct Case {
        const char* strName;
        std::function<void(clsKeys&)> press;
        const char* strStep;
    };
    // The third argument of ButtonDown is a modifier mask. With 1 (Shift), 7 records as its f
    // legend, 31 52. With 2 (Ctrl), 9 records as its g legend, 32 54. With 4 (Alt), 1 gives a 35
    // code. With 3 (Shift and Ctrl), the press records the plain digit 09. A strip label records a
    // whole three-group step in one press.
    const std::vector<Case> cases = {
        {"f legend of 7", [](clsKeys& k) { k.FunctionDown(7, 1, 0); }, "31 52 "},
        {"Shift-click on 7", [](clsKeys& k) { k.ButtonDown(7, 1, 1); }, "31 52 "},
        {"g legend of 9", [](clsKeys& k) { k.AlternateDown(9, 1, 0); }, "32 54 "},
        {"Ctrl-click on 9", [](clsKeys& k) { k.ButtonDown(9, 1, 2); }, "32 54 "},
        {"Alt-click on 1", [](clsKeys& k) { k.ButtonDown(1, 1, 4); }, "35 72 "},
        {"Shift+Ctrl on 9", [](clsKeys& k) { k.ButtonDown(9, 1, 3); }, "09 "},
        {"upper strip label 22", [](clsKeys& k) { k.LabelDown(22, 1, 0); }, "32 25 12 "},
        {"lower strip label 13", [](clsKeys& k) { k.LabelDown(13, 1, 0); }, "31 25 13 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Recorded([&] { c.press(keys); }), c.strStep) << c.strName;
    }
}

TEST_F(Press, RightButtonAddsNothingAndItsReleaseOpensTheMenu) {
    // Presses with button 2 leave no pending code and no value. Each of the three releases counts
    // one menu, and the switch release does not change the mode.
    keys.ButtonDown(5, 2, 0);
    keys.FunctionDown(5, 2, 0);
    keys.LabelDown(21, 2, 0);
    EXPECT_EQ(keys.keys(), "");
    EXPECT_EQ(X(), 0);
    keys.ButtonUp(5, 2);
    keys.LegendUp(5, 2);
    keys.SwitchUp(93, 2);
    EXPECT_EQ(host.intMenus, 3);
    EXPECT_TRUE(engine.run());  // the switch did not move
}

TEST_F(Press, SecondKeyWhileTheFirstIsHeldIsRefused) {
    // Key 5 acts at once: X is 5 while it is still held.
    keys.ButtonDown(5, 1, 0);
    EXPECT_TRUE(keys.keyHeld());
    keys.ButtonDown(6, 1, 0);  // refused; its code waits at the end of the text
    EXPECT_EQ(keys.keys(), "06 ");
    EXPECT_EQ(X(), 5);
    keys.ButtonUp(6, 1);
    // The pending text is "06 07 ", so only 7 is keyed, and X goes from 5 to 57.
    keys.ButtonDown(7, 1, 0);  // "06 07 ": only the later key counts
    keys.ButtonUp(7, 1);
    EXPECT_EQ(X(), 57);
    EXPECT_EQ(keys.keys(), "");
}

TEST_F(Press, AKeyRefusedAsACodeEndsWaitsAlsoAfterDroppedKeys) {
    // A press that arrives while CHS ends is refused and waits at the end of the pending
    // keys, whether CHS was pressed alone or after an STO that it made no code with.
    for (const bool blnAfterSto : {false, true}) {
        // The keys are configured again on each pass, so the second pass does not start with the
        // first pass's state.
        keys.Configure();
        if (blnAfterSto) {
            keys.ButtonDown(33, 1, 0);
            keys.ButtonUp(33, 1);
        }
        // The posted press runs at the first yield inside CHS's handling. This is how it arrives
        // while CHS is still ending.
        host.post([this] { keys.ButtonDown(6, 1, 0); });
        keys.ButtonDown(42, 1, 0);
        EXPECT_EQ(keys.keys(), "06 ") << blnAfterSto;
        keys.ButtonUp(42, 1);
    }
}

TEST_F(Press, NothingWhileHalted) {
    // Between key 91 and key 92, neither a panel press nor a PC key leaves a pending code. X stays
    // 0 afterwards.
    Click(91);
    keys.ButtonDown(5, 1, 0);
    EXPECT_EQ(keys.keys(), "");
    keys.FormKeyDown(53, 0);
    EXPECT_EQ(keys.keys(), "");
    Click(92);
    EXPECT_EQ(X(), 0);
}

TEST_F(Press, SwitchesActWhileAKeyIsHeldAndDropAPrefix) {
    keys.ButtonDown(33, 1, 0);  // STO held
    EXPECT_EQ(keys.keys(), "33 ");
    // A left click on switch 93 takes effect even while STO is held. It also discards the pending
    // "33 ".
    keys.SwitchUp(93, 1);
    EXPECT_FALSE(engine.run());
    EXPECT_EQ(keys.keys(), "");
    keys.ButtonUp(33, 1);
}

class Keyboard : public KeysTest {
  protected:
    // Each key goes down and then up with the same shift state. That is one complete keystroke.
    void Type(int16_t intKey, int16_t intShift = 0) {
        keys.FormKeyDown(intKey, intShift);
        keys.FormKeyUp(intKey, intShift);
    }
};

TEST_F(Keyboard, TypedSum) {
    // The keys are 1 and 2, then Enter, then 3 and keypad plus. This gives 12 + 3 = 15.
    for (int16_t intKey : {49, 50, 13, 51, 107})
        Type(intKey);  // 1 2 Enter 3 keypad+
    EXPECT_EQ(X(), 15);
}

TEST_F(Keyboard, MapOfKeysToCodes) {
    struct Case {
        int16_t intKey;
        int16_t intShift;
        const char* strStep;  // recorded in PRGM mode, or "" for nothing
    };
    const Case cases[] = {
        {48, 0, "00 "},  {57, 0, "09 "},  {96, 0, "00 "},  {105, 0, "09 "}, {56, 1, "71 "},
        {53, 1, ""},     {101, 1, ""},    {106, 0, "71 "}, {106, 1, "71 "}, {13, 1, "41 "},
        {108, 0, "41 "}, {27, 0, "44 "},  {69, 0, "43 "},  {107, 0, "61 "}, {187, 0, ""},
        {187, 1, "61 "}, {109, 0, "51 "}, {189, 0, "51 "}, {189, 1, ""},    {110, 0, "83 "},
        {190, 0, "83 "}, {190, 1, ""},    {111, 0, "81 "}, {191, 0, "81 "}, {191, 1, ""},
        {90, 0, ""},     {53, 4, ""},     {53, 3, ""},     {70, 0, ""},  // f waits: nothing
                                                                         // recorded yet
    };
    for (const Case& c : cases) {
        Click(93);
        engine.cl_prgm();
        Type(c.intKey, c.intShift);
        // An empty expected step means the key records nothing. This covers unmapped keys, shifted
        // keys with no operator, and f, which only waits for a second key.
        EXPECT_EQ(engine.programStep(1), c.strStep) << c.intKey << " shift " << c.intShift;
        Click(94);  // also drops a waiting prefix
    }
}

TEST_F(Keyboard, PrefixKeysCombine) {
    Click(93);
    Type(70);  // f
    Type(55);  // 7
    EXPECT_EQ(engine.programStep(1), "31 52 ");
    Type(72);  // h
    Type(49);  // 1
    EXPECT_EQ(engine.programStep(2), "35 72 ");
}

TEST_F(Keyboard, DeleteRemovesTheCurrentStepInPrgmMode) {
    Program({"01 ", "02 ", "03 "});
    // Key 93 selects PRGM mode, and the codes that follow go to step 002. Delete then drops that
    // step, so "03 " moves down and the count goes from 3 to 2.
    Click("93 22 83 00 00 02");
    Type(46);
    EXPECT_EQ(engine.used(), 2);
    EXPECT_EQ(engine.programStep(2), "03 ");
}

TEST_F(Keyboard, ArrowsMoveThroughTheProgramInPrgmModeOnly) {
    Type(38);
    Type(40);
    EXPECT_EQ(engine.counter(), 0);  // RUN mode: nothing
    Click(93);
    // The counter wraps both ways: Down on 000 goes to 224, and Up on 224 goes back to 000. The
    // empty program's last step reads "84 ".
    Type(40);  // Down on 000: the last step
    EXPECT_EQ(engine.counter(), 224);
    EXPECT_EQ(engine.programStep(224), "84 ");
    EXPECT_EQ(keys.text(), " 224-    84");
    Type(38);  // Up on 224: step 000
    EXPECT_EQ(engine.counter(), 0);
    Type(38);
    EXPECT_EQ(engine.counter(), 1);
    Type(40);
    EXPECT_EQ(engine.counter(), 0);
}

TEST_F(Keyboard, InsertTogglesInPrgmModeOnly) {
    Type(45);
    EXPECT_TRUE(engine.insert());
    Click(93);
    // The " INS" note appears after the switch to PRGM mode. Each Insert press then takes it off
    // or puts it back.
    EXPECT_EQ(host.strStatus[1], " INS");
    Type(45);
    EXPECT_FALSE(engine.insert());
    EXPECT_EQ(host.strStatus[1], "");
    Type(45);
    EXPECT_EQ(host.strStatus[1], " INS");
}

TEST_F(Keyboard, BackspaceExceptWhileBusy) {
    Type(49);
    Type(50);
    Type(8);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(keys.text(), " 1.");
    engine.busy(true);
    // The busy flag makes the key do nothing: X stays 1.
    keys.FormKeyDown(8, 0);
    EXPECT_EQ(X(), 1);
    engine.busy(false);
}

TEST_F(Keyboard, CtrlCCopiesX) {
    Click("02 83 05 41");
    // Ctrl+C copies X as "2.5" into the clipboard. The stack and the pending keys stay as they
    // were.
    Type(67, 2);
    EXPECT_EQ(host.strClipboard, "2.5");
    EXPECT_EQ(X(), 2.5);
    EXPECT_EQ(engine.stackValue(1), 2.5);
    EXPECT_EQ(keys.keys(), "");
}

TEST_F(Keyboard, HeldKeyActsOnce) {
    keys.FormKeyDown(53, 0);
    // Repeated down events with no release are ignored. 5 is keyed once, and then 6 gives 56.
    keys.FormKeyDown(53, 0);  // auto-repeat
    keys.FormKeyDown(53, 0);
    keys.FormKeyUp(53, 0);
    EXPECT_EQ(X(), 5);
    Type(54);
    EXPECT_EQ(X(), 56);
}

TEST_F(Keyboard, OnlyTheLastKeyReleases) {
    keys.FormKeyDown(53, 0);
    // Releasing a key other than the held one leaves the held key down.
    keys.FormKeyUp(54, 0);
    EXPECT_TRUE(keys.keyHeld());
    keys.FormKeyUp(53, 0);
    EXPECT_FALSE(keys.keyHeld());
}

TEST_F(Keyboard, KeyReleasedDuringARunStopsIt) {
    Program({"31 25 11 ", "22 11 "});
    // The program loops on LBL A without end. The PC key pressed and released on the virtual clock
    // stops it well before 500, and its digit never reaches X.
    host.at(300, [this] { keys.FormKeyDown(49, 0); });
    host.at(340, [this] { keys.FormKeyUp(49, 0); });
    Click(11);
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(X(), 0);
    EXPECT_LT(host.now(), 500);
}

}  // namespace
}  // namespace orvane::testing
