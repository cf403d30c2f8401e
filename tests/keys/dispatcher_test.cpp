// ExecuteKey: the whole-text match, recording in PRGM mode, the fallback that drops leading
// keys, errors cleared by the next key, the switches while off, the flag-3 rule and the
// end-of-code refresh; and the one-operation codes of numbers, arithmetic and functions.
#include <cmath>

#include "keys/instructionKinds.h"
#include "keys/keysFixture.h"
#include "modInstructions.h"

namespace orvane::testing {
namespace {

using Dispatcher = KeysTest;

TEST(InstructionTable, KnowsCodesPrefixesAndBothDigitForms) {
    ASSERT_NE(FindInstruction("33 "), nullptr);
    EXPECT_EQ(FindInstruction("33 ")->act, Action::Prefix);
    EXPECT_EQ(FindInstruction("22 31 ")->act, Action::Prefix);
    EXPECT_EQ(FindInstruction("35 51 ")->act, Action::Prefix);
    // A digit after a prefix is accepted as keyed and as stored; both record the stored form.
    for (const char* strCode : {"31 07 ", "31 52 "}) {
        const Instruction* entry = FindInstruction(strCode);
        ASSERT_NE(entry, nullptr) << strCode;
        EXPECT_EQ(entry->strStored, "31 52 ");
    }
    EXPECT_EQ(FindInstruction("35 01 ")->act, Action::Pause);
    EXPECT_EQ(FindInstruction("24 ")->strStored, "34 24 ");
    // Not codes: g (i), SF 5, an unknown key, a partial group.
    for (const char* strText : {"32 24 ", "35 51 05 ", "99 ", "3", "", "31 25 16 "}) {
        EXPECT_EQ(FindInstruction(strText), nullptr) << strText;
    }
}

TEST_F(Dispatcher, EveryCodeIsRecordedInPrgmModeInItsStoredForm) {
    int intCodes = 0;
    ForEachInstruction([&](const std::string& strCode, const Instruction& entry) {
        if (IsImmediate(entry.act)) return;
        ++intCodes;
        keys.SwitchUp(93, 1);
        engine.cl_prgm();
        EXPECT_EQ(Code(strCode), "") << strCode;
        EXPECT_EQ(engine.programStep(1), entry.strStored) << strCode;
        EXPECT_EQ(engine.used(), 1) << strCode;
        EXPECT_EQ(engine.error(), 0) << strCode;
        EXPECT_EQ(X(), 0) << strCode;
    });
    EXPECT_GT(intCodes, 250);
    EXPECT_EQ(host.now(), 0);  // nothing waited
}

TEST_F(Dispatcher, TheCodesThatActAtOnceAreNotRecordedInPrgmMode) {
    // SST, BST, CL PRGM, DEL and the switches act in PRGM mode instead of being recorded;
    // A to E record a label, never their own code.
    int intCodes = 0;
    ForEachInstruction([&](const std::string& strCode, const Instruction& entry) {
        if (!IsImmediate(entry.act) || entry.act == Action::Prefix) return;
        ++intCodes;
        engine.continuous(true);
        if (engine.off()) Code("92 ");
        keys.SwitchUp(93, 1);
        engine.cl_prgm();
        Code(strCode);
        EXPECT_NE(engine.programStep(1), entry.strStored) << strCode;
        if (entry.act != Action::UserKey && entry.act != Action::UserFunction) {
            EXPECT_EQ(engine.used(), 0) << strCode;
        }
    });
    EXPECT_EQ(intCodes, 18);  // ten user keys, SST, BST, CL PRGM, DEL, OFF, ON, PRGM, RUN
}

TEST_F(Dispatcher, EveryCodeRunsInRunMode) {
    // From a fresh machine each time, every code completes (prefixes stay pending) without a
    // program to run; dialogs are cancelled and timed displays take only virtual time.
    ForEachInstruction([&](const std::string& strCode, const Instruction& entry) {
        keys.Configure();
        engine.cl_stk();
        engine.cl_err();
        if (engine.off()) Code("92 ");
        engine.run(true);
        Codes({"02 ", "41 ", "03 "});
        const std::string strPending = Code(strCode);
        EXPECT_EQ(strPending, entry.act == Action::Prefix ? strCode : "") << strCode;
        EXPECT_FALSE(keys.processing()) << strCode;
        EXPECT_FALSE(keys.paused()) << strCode;
        EXPECT_FALSE(engine.busy()) << strCode;
        EXPECT_EQ(engine.used(), 0) << strCode;  // nothing recorded
    });
}

TEST_F(Dispatcher, KeyedSumInRunMode) {
    Click("05 41 03 61");
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(keys.text(), " 8.00");
    EXPECT_EQ(keys.keys(), "");
}

TEST_F(Dispatcher, PrefixesWaitAndCompleteCodesEmptyTheText) {
    EXPECT_EQ(Code("33 "), "33 ");
    EXPECT_EQ(Code("33 61 "), "33 61 ");
    EXPECT_EQ(Code("35 71 "), "35 71 ");
    EXPECT_EQ(Code("33 05 "), "");
    // Through clicks, the pending text builds up key by key.
    Click(33);
    EXPECT_EQ(keys.keys(), "33 ");
    Click(5);
    EXPECT_EQ(keys.keys(), "");
}

TEST_F(Dispatcher, FallbackDropsLeadingKeys) {
    Codes({"07 "});
    // STO then ENTER is ENTER alone: X is lifted and nothing is stored.
    EXPECT_EQ(Code("33 41 "), "");
    EXPECT_EQ(engine.stackValue(1), 7);
    EXPECT_EQ(Register(0), 0);
    // f then g leaves g waiting; f then h leaves h waiting.
    EXPECT_EQ(Code("31 32 "), "32 ");
    EXPECT_EQ(Code("31 35 "), "35 ");
    // SF 5 ends as the digit 5 keyed.
    Codes({"44 "});
    EXPECT_EQ(Code("35 51 05 "), "");
    for (int16_t f = 0; f <= 2; ++f)
        EXPECT_FALSE(engine.flag(f)) << f;
    EXPECT_EQ(X(), 5);
    // Unknown keys vanish.
    EXPECT_EQ(Code("99 "), "");
}

TEST_F(Dispatcher, GThenIndirectIsRecallIndirect) {
    engine.sto(3);                                     // register 3 = 0 for now
    Codes({"04 ", "02 ", "33 03 ", "03 ", "35 33 "});  // R3 = 42, I = 3
    Codes({"44 "});
    EXPECT_EQ(Code("32 24 "), "");
    EXPECT_EQ(X(), 42);
}

TEST_F(Dispatcher, RecordsTheStoredFormInPrgmMode) {
    Codes({"07 "});
    Click(93);
    EXPECT_EQ(Code("31 07 "), "");
    EXPECT_EQ(engine.programStep(1), "31 52 ");
    EXPECT_EQ(keys.text(), " 001- 31 52");
    EXPECT_EQ(Code("21 "), "");
    EXPECT_EQ(engine.programStep(2), "21 ");
    EXPECT_EQ(engine.used(), 2);
    Click(94);
    EXPECT_EQ(X(), 7);  // nothing was carried out
}

TEST_F(Dispatcher, KeyedAndStoredDigitFormsActAlike) {
    struct Case {
        const char* strKeyed;
        const char* strStored;
    };
    const Case cases[] = {{"31 04 ", "31 62 "}, {"31 05 ", "31 63 "}, {"32 09 ", "32 54 "},
                          {"31 08 ", "31 53 "}, {"35 04 ", "35 62 "}, {"35 00 ", "35 82 "}};
    for (const Case& c : cases) {
        Codes({"44 ", "02 ", "05 "});
        Code(c.strKeyed);
        const double dblKeyed = X();
        Codes({"44 ", "02 ", "05 "});
        Code(c.strStored);
        EXPECT_EQ(X(), dblKeyed) << c.strKeyed;
    }
}

TEST_F(Dispatcher, SineOfNinetyDegrees) {
    Codes({"09 ", "00 ", "31 62 "});
    EXPECT_EQ(keys.text(), " 1.00");
}

TEST_F(Dispatcher, OneOperationCodes) {
    struct Case {
        std::vector<const char*> codes;
        double dblX;
    };
    const std::vector<Case> cases = {
        {{"09 ", "41 ", "04 ", "51 "}, 5},                           // 9 - 4
        {{"06 ", "41 ", "07 ", "71 "}, 42},                          // 6 x 7
        {{"01 ", "41 ", "04 ", "81 "}, 0.25},                        // 1 / 4
        {{"02 ", "41 ", "01 ", "00 ", "35 63 "}, 1024},              // 2 ^ 10
        {{"01 ", "06 ", "31 54 "}, 4},                               // square root
        {{"03 ", "32 54 "}, 9},                                      // x squared
        {{"05 ", "35 81 "}, 120},                                    // 5!
        {{"04 ", "35 62 "}, 0.25},                                   // 1/x
        {{"03 ", "42 ", "35 64 "}, 3},                               // ABS of -3
        {{"02 ", "83 ", "07 ", "05 ", "31 83 "}, 2},                 // INT
        {{"02 ", "83 ", "07 ", "05 ", "32 83 "}, 0.75},              // FRAC
        {{"02 ", "00 ", "00 ", "41 ", "01 ", "00 ", "31 82 "}, 20},  // 10 % of 200
        {{"03 ", "41 ", "04 ", "35 52 "}, 3},                        // X exchange Y
        {{"01 ", "41 ", "02 ", "41 ", "03 ", "35 53 "}, 2},          // roll down
        {{"03 ", "41 ", "04 ", "61 ", "35 82 "}, 4},                 // LAST X
        {{"01 ", "43 ", "03 "}, 1000},                               // EEX
    };
    for (const Case& c : cases) {
        engine.reset();
        Codes({"44 "});
        for (const char* strCode : c.codes)
            EXPECT_EQ(Code(strCode), "") << strCode;
        Code("");  // the display rounds X as the user sees it
        EXPECT_NEAR(X(), c.dblX, 1e-9) << c.codes.back();
    }
    Codes({"35 73 "});
    EXPECT_EQ(X(), 3.141592654);  // as displayed: ten digits
}

TEST_F(Dispatcher, AngleModesAndTheirStatusCell) {
    Codes({"35 42 "});
    EXPECT_EQ(engine.mode(), 0);
    EXPECT_EQ(host.strStatus[1], "RAD");
    Codes({"35 43 "});
    EXPECT_EQ(host.strStatus[1], "GRD");
    Codes({"35 41 "});
    EXPECT_EQ(engine.mode(), 1);
    EXPECT_EQ(host.strStatus[1], "DEG");
    Click(93);
    EXPECT_EQ(host.strStatus[1], " INS");
    engine.insert(false);
    Code("");
    EXPECT_EQ(host.strStatus[1], "");
}

TEST_F(Dispatcher, StatisticsCodes) {
    Codes({"02 ", "41 ", "03 ", "21 "});
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(engine.stackLift());
    EXPECT_EQ(Register(19), 1);  // n
    EXPECT_EQ(Register(14), 3);  // sum of x
    // The mean with no data is the statistics error; the next key clears it.
    engine.reset();
    Codes({"31 21 "});
    EXPECT_EQ(engine.error(), errStatistics);
    EXPECT_EQ(keys.text(), "  Error");
    Codes({"05 "});
    EXPECT_EQ(engine.error(), 0);
}

TEST_F(Dispatcher, ErrorShowsSevenCharactersAndTheNextKeyClearsIt) {
    Codes({"01 ", "41 ", "00 ", "81 "});
    EXPECT_EQ(engine.error(), errMath);
    EXPECT_EQ(keys.text(), "  Error");
    // The key that clears the error is itself not carried out.
    Codes({"05 "});
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(keys.text(), " 0.00");
}

TEST_F(Dispatcher, SwitchesWithAnErrorPending) {
    Codes({"01 ", "41 ", "00 ", "81 "});
    Codes({"92 "});  // ON while on: the error stays
    EXPECT_EQ(engine.error(), errMath);
    Codes({"93 "});  // PRGM clears it and switches
    EXPECT_EQ(engine.error(), 0);
    EXPECT_FALSE(engine.run());
}

TEST_F(Dispatcher, WhileOffOnlyTheSwitchesAct) {
    Codes({"07 ", "91 "});
    EXPECT_TRUE(engine.off());
    EXPECT_TRUE(keys.halted());
    EXPECT_EQ(keys.text(), "");
    EXPECT_EQ(Code("05 "), "");
    EXPECT_EQ(Code("33 "), "");  // a prefix is dropped too
    EXPECT_EQ(keys.text(), "");
    Codes({"91 "});
    EXPECT_TRUE(engine.off());
    Codes({"93 "});
    EXPECT_FALSE(engine.run());
    Codes({"94 "});
    EXPECT_TRUE(engine.run());
    EXPECT_EQ(keys.text(), "");
    Codes({"92 "});
    EXPECT_FALSE(engine.off());
    EXPECT_FALSE(keys.halted());
    EXPECT_EQ(keys.text(), " 0.00");  // continuous memory off: the machine was reset
}

TEST_F(Dispatcher, OffKeepsMemoryOnlyWithContinuousMemory) {
    Program({"01 "});
    Codes({"04 ", "02 ", "33 01 "});
    engine.continuous(true);
    Codes({"91 ", "92 "});
    EXPECT_EQ(Register(1), 42);
    EXPECT_EQ(engine.used(), 1);
    engine.continuous(false);
    Codes({"35 42 ", "23 05 ", "91 ", "92 "});
    EXPECT_EQ(Register(1), 0);
    EXPECT_EQ(engine.used(), 0);
    EXPECT_EQ(engine.precision(), 2);
    EXPECT_EQ(engine.mode(), 1);
}

TEST_F(Dispatcher, Flag3RuleForNumbersKeyedByHand) {
    Codes({"05 "});
    EXPECT_TRUE(engine.flag(3));
    for (const char* strKey : {"83 ", "43 "}) {
        engine.flag(3, false);
        Codes({strKey});
        EXPECT_TRUE(engine.flag(3)) << strKey;
    }
    // Recorded in PRGM mode: no flag.
    engine.flag(3, false);
    Codes({"93 ", "05 ", "94 "});
    EXPECT_FALSE(engine.flag(3));
    EXPECT_EQ(engine.programStep(1), "05 ");
    // Run as a program step: no flag.
    Codes({"44 ", "31 44 "});
    Codes({"84 "});
    EXPECT_EQ(X(), 5);
    EXPECT_FALSE(engine.flag(3));
}

TEST_F(Dispatcher, DynamicAllocationCell) {
    engine.dynamic(true);
    Code("");
    EXPECT_EQ(host.strStatus[0], "     P-042  r-26");
    // Without dynamic allocation the cell is not written.
    engine.dynamic(false);
    host.strStatus[0] = "untouched";
    Code("");
    EXPECT_EQ(host.strStatus[0], "untouched");
}

TEST_F(Dispatcher, EmptyTextOnlyRefreshes) {
    Codes({"04 "});
    const int intRefreshes = host.intRefreshes;
    EXPECT_EQ(Code(""), "");
    EXPECT_EQ(host.intRefreshes, intRefreshes + 1);
    EXPECT_EQ(keys.text(), " 4.");
    EXPECT_FALSE(keys.processing());
}

TEST_F(Dispatcher, CommaSeparatorForThePoint) {
    SetDecimalSeparator(',');
    Codes({"01 ", "83 ", "05 ", "41 "});
    EXPECT_EQ(X(), 1.5);
    EXPECT_EQ(keys.text(), " 1,50");
}

}  // namespace
}  // namespace orvane::testing
