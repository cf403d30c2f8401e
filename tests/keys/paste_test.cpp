// Ctrl+V and the panel menu's Paste: the clipboard's number keyed into X as if typed, and a
// clipboard without one refused with a note, on the virtual clock.
#include "keys/keysFixture.h"
#include "modKeyMap.h"
#include "modPaste.h"

namespace orvane::testing {
namespace {

class Paste : public KeysTest {
  protected:
    void CtrlV(const std::string& strClipboard) {
        host.strClipboard = strClipboard;
        keys.FormKeyDown(86, PcCtrl);
        keys.FormKeyUp(86, PcCtrl);
    }
};

TEST(PastedKeys, TheKeysOfANumber) {
    struct Case {
        const char* strText;
        char point;
        std::vector<std::string> codes;
        const char* strNumber;
    };
    const Case cases[] = {
        {"42", '.', {"04 ", "02 "}, "42"},
        {"  -12.5e-3\n", '.', {"01 ", "02 ", "83 ", "05 ", "42 ", "43 ", "03 ", "42 "}, "-12.5e-3"},
        {"+1,234.5", '.', {"01 ", "02 ", "03 ", "04 ", "83 ", "05 "}, "1234.5"},
        {"1.234,5", ',', {"01 ", "02 ", "03 ", "04 ", "83 ", "05 "}, "1234,5"},
        {".5E07", '.', {"83 ", "05 ", "43 ", "07 "}, ".5e7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strText);
        const PastedNumber number = PastedKeys(c.strText, c.point);
        EXPECT_EQ(number.strError, "");
        EXPECT_EQ(number.codes, c.codes);
        EXPECT_EQ(number.strNumber, c.strNumber);
    }
    for (const char* strText : {"", "  ", "abc", "1.2.3", "1e", "1e+", "12a", "-", "1,,2", "e5",
                                "1e123", "0x10", "1 2"}) {
        SCOPED_TRACE(strText);
        EXPECT_NE(PastedKeys(strText, '.').strError, "");
    }
}

TEST_F(Paste, ANumberGoesIntoXAndLiftsTheStackAsAKeyedOne) {
    Click("07 41");  // 7 ENTER: the next number replaces X
    CtrlV("2.5");
    EXPECT_EQ(X(), 2.5);
    EXPECT_EQ(engine.stackValue(1), 7);
    EXPECT_EQ(host.strDisplay, " 2.50");
    // The entry has ended: a digit now starts a new number above it.
    Click("03");
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(engine.stackValue(1), 2.5);
    // A number being keyed ends first: CLx, 1 2, then the paste.
    Click("44 01 02");
    CtrlV("-4e2");
    EXPECT_EQ(X(), -400);
    EXPECT_EQ(engine.stackValue(1), 12);
    EXPECT_EQ(engine.stackValue(2), 2.5);
    EXPECT_TRUE(host.notes.empty());
    // One step of the undo history.
    keys.Undo();
    EXPECT_EQ(X(), 12);
}

TEST_F(Paste, NoNumberOrTooManyDigitsChangesNothingAndSaysWhy) {
    Click("09");
    const std::string strDisplay = host.strDisplay;
    const size_t intLevels = keys.undoLevels();
    const char* refused[] = {"hello", "12345678901", "3.14159265358979",
                             "1e100", "123456789e5", ""};
    for (const char* strText : refused) {
        SCOPED_TRACE(strText);
        const size_t intNotes = host.notes.size();
        CtrlV(strText);
        EXPECT_EQ(X(), 9);
        EXPECT_EQ(engine.stackValue(1), 0);
        EXPECT_TRUE(engine.numberEntry());  // the entry of 9 goes on
        EXPECT_EQ(host.strDisplay, strDisplay);
        EXPECT_EQ(host.notes.size(), intNotes + 1);
        EXPECT_TRUE(host.messages.empty());  // never a message box
    }
    EXPECT_EQ(keys.undoLevels(), intLevels);
    // Ten digits fit.
    CtrlV("1234567890");
    EXPECT_EQ(X(), 1234567890);
}

TEST_F(Paste, NotInPrgmModeNorWhileAProgramRuns) {
    Click(93);
    CtrlV("5");
    EXPECT_EQ(engine.used(), 0);
    EXPECT_EQ(host.notes.size(), 1U);
    Click(94);
    Program({"31 25 11 ", "01 ", "61 ", "22 11 "});
    host.after(200, [this] {
        host.strClipboard = "5";
        EXPECT_FALSE(keys.Paste());
        keys.ButtonUp(0, 1);
    });
    Click(11);
    EXPECT_EQ(host.notes.size(), 2U);
}

}  // namespace
}  // namespace orvane::testing
