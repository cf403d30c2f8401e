// The storage, flag and display-format codes: registers named by digits and A to E, the I
// forms, the (i) forms with their two range checks, flags, DSP and the register blocks.
#include "keys/keysFixture.h"

namespace orvane::testing {
namespace {

class Storage : public KeysTest {
  protected:
    // Keys a number such as "25.6" or "-7.2" into X by its digit keys, then ends the entry.
    void Key(const std::string& strNumber) {
        Codes({"44 "});
        for (char c : strNumber) {
            if (c == '-') continue;
            if (c == '.') {
                Code("83 ");
            } else {
                Code(std::string{'0', c, ' '});
            }
        }
        if (strNumber.front() == '-') Code("42 ");
        engine.enter();
        engine.rdn();
    }
    // Register r := the number, X left as it was before.
    void Set(int16_t intRegister, const std::string& strNumber) {
        Key(strNumber);
        engine.sto(intRegister);
        engine.rdn();
    }
};

TEST_F(Storage, StoreAndRecallByDigitAndLetter) {
    struct Case {
        const char* strStore;
        const char* strRecall;
        int16_t intRegister;
    };
    const Case cases[] = {{"33 05 ", "34 05 ", 5},  {"33 11 ", "34 11 ", 20},
                          {"33 15 ", "34 15 ", 24}, {"35 33 ", "35 34 ", 25},
                          {"33 00 ", "34 00 ", 0},  {"33 13 ", "34 13 ", 22}};
    double value = 1;
    for (const Case& c : cases) {
        Key(std::to_string(static_cast<int>(value)));
        Codes({c.strStore});
        EXPECT_EQ(Register(c.intRegister), value) << c.strStore;
        Codes({"44 ", c.strRecall});
        EXPECT_EQ(X(), value) << c.strRecall;
        value += 1;
    }
}

TEST_F(Storage, RegisterArithmetic) {
    struct Case {
        const char* strCode;
        double dblResult;  // register 4 = 10 and X = 4 before
    };
    const Case cases[] = {
        {"33 61 04 ", 14}, {"33 51 04 ", 6}, {"33 71 04 ", 40}, {"33 81 04 ", 2.5}};
    for (const Case& c : cases) {
        Set(4, "10");
        Key("4");
        Codes({c.strCode});
        EXPECT_EQ(Register(4), c.dblResult) << c.strCode;
        EXPECT_EQ(X(), 4) << c.strCode;
    }
}

TEST_F(Storage, ExchangeAndLoopCountersOnI) {
    Set(RegisterI, "5");
    Key("9");
    Codes({"35 24 "});
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Register(RegisterI), 9);
    Codes({"31 34 "});  // ISZ on I
    EXPECT_EQ(Register(RegisterI), 10);
    Codes({"31 33 ", "31 33 "});  // DSZ on I, twice
    EXPECT_EQ(Register(RegisterI), 8);
}

TEST_F(Storage, IndirectFormsAndTheirChecks) {
    struct Case {
        const char* strI;
        const char* strCode;
        int16_t intRegister;  // the register changed, or -1 for error 3
        double dblValue;      // what it holds afterwards
    };
    // Before each case: every register holds 10 (I aside) and X = 3.
    const Case cases[] = {
        {"3", "33 61 24 ", 3, 13},                                  // STO + (i)
        {"3", "33 24 ", 3, 3},                                      // STO (i)
        {"3", "33 51 24 ", 3, 7},                                   // STO - (i)
        {"3", "33 71 24 ", 3, 30},                                  // STO x (i)
        {"3", "33 81 24 ", 3, 10.0 / 3}, {"-7.2", "33 24 ", 7, 3},  // the magnitude counts
        {"26", "33 24 ", -1, 0},                                    // beyond the registers
        {"25.6", "33 24 ", -1, 0},                                  // rounds to 26
        {"25.6", "33 61 24 ", 25, 28.6},  // the register number 25 is in range: I itself
        {"25.6", "32 34 ", 25, 26.6},     // ISZ (i) on I
        {"4", "32 33 ", 4, 9},            // DSZ (i)
    };
    for (const Case& c : cases) {
        engine.reset();
        for (int16_t r = 0; r < 25; ++r)
            Set(r, "10");
        Set(RegisterI, c.strI);
        const double dblI = Register(RegisterI);
        Key("3");
        Codes({c.strCode});
        if (c.intRegister < 0) {
            EXPECT_EQ(engine.error(), errRegister) << c.strI << " " << c.strCode;
            for (int16_t r = 0; r < 25; ++r)
                EXPECT_EQ(Register(r), 10) << r;
            EXPECT_EQ(Register(RegisterI), dblI);
            EXPECT_EQ(X(), 3);
            Codes({"44 "});  // clears the error
        } else {
            EXPECT_EQ(engine.error(), 0) << c.strI << " " << c.strCode;
            EXPECT_NEAR(Register(c.intRegister), c.dblValue, 1e-9) << c.strI << " " << c.strCode;
        }
    }
}

TEST_F(Storage, RecallIndirectByCodeAndByTheKeyAlone) {
    Set(7, "42");
    Set(RegisterI, "-7.2");
    Codes({"44 ", "34 24 "});
    EXPECT_EQ(X(), 42);
    Codes({"44 ", "24 "});
    EXPECT_EQ(X(), 42);
    Codes({"93 ", "24 ", "94 "});
    EXPECT_EQ(engine.programStep(1), "34 24 ");
}

TEST_F(Storage, IndirectInPrgmModeIsRecordedWithoutCheck) {
    Set(RegisterI, "30");
    Codes({"93 ", "33 24 ", "35 51 01 ", "23 24 "});
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(engine.programStep(1), "33 24 ");
    EXPECT_EQ(engine.programStep(2), "35 51 01 ");
    EXPECT_EQ(engine.programStep(3), "23 24 ");
    EXPECT_FALSE(engine.flag(1));
}

TEST_F(Storage, Flags) {
    Codes({"35 51 01 ", "35 51 02 "});
    EXPECT_TRUE(engine.flag(1));
    EXPECT_TRUE(engine.flag(2));
    Codes({"35 61 01 "});
    EXPECT_FALSE(engine.flag(1));
    // F? 2 set: the next step runs, and the test clears flag 2.
    engine.counter(0);
    Codes({"35 71 02 "});
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_FALSE(engine.flag(2));
    // F? 1 set: flag 1 stays.
    Codes({"35 51 01 ", "35 71 01 "});
    EXPECT_TRUE(engine.flag(1));
    EXPECT_EQ(engine.counter(), 0);
    // F? 3 clear: the next step is skipped.
    engine.flag(3, false);
    Codes({"35 71 03 "});
    EXPECT_EQ(engine.counter(), 1);
}

TEST_F(Storage, DisplayFormats) {
    Key("1234.5");
    Codes({"23 04 "});
    EXPECT_EQ(engine.precision(), 4);
    EXPECT_EQ(keys.text(), " 1,234.5000");
    Codes({"32 23 "});
    EXPECT_EQ(engine.display(), 1);
    Codes({"35 23 "});
    EXPECT_EQ(engine.display(), 2);
    Codes({"31 23 "});
    EXPECT_EQ(engine.display(), 0);
    // DSP ends number entry: the next digit starts a new number (without a push, since the
    // entry had disabled stack lift).
    Codes({"44 ", "05 ", "23 02 ", "06 "});
    EXPECT_EQ(X(), 6);
}

TEST_F(Storage, DisplayIndirect) {
    struct Case {
        const char* strI;
        int16_t intPrecision;
        bool blnError;
    };
    const Case cases[] = {{"-3.6", 3, false}, {"9.5", 9, false}, {"12", 5, true}, {"0", 0, false}};
    for (const Case& c : cases) {
        engine.precision(5);
        Set(RegisterI, c.strI);
        Codes({"23 24 "});
        EXPECT_EQ(engine.precision(), c.intPrecision) << c.strI;
        EXPECT_EQ(engine.error() == errRegister, c.blnError) << c.strI;
        Codes({"44 "});
    }
}

TEST_F(Storage, PrimarySecondaryExchange) {
    for (int16_t r = 0; r < 20; ++r)
        Set(r, std::to_string(r + 1));
    Key("77");
    Codes({"31 42 "});
    for (int16_t r = 0; r < 10; ++r) {
        EXPECT_EQ(Register(r), r + 11) << r;
        EXPECT_EQ(Register(r + 10), r + 1) << r;
    }
    EXPECT_EQ(X(), 77);
    Codes({"31 42 "});
    for (int16_t r = 0; r < 20; ++r)
        EXPECT_EQ(Register(r), r + 1) << r;
}

TEST_F(Storage, ClearRegistersKeepsTheSecondaryOnes) {
    for (int16_t r = 0; r <= RegisterI; ++r)
        Set(r, std::to_string(r + 1));
    Key("77");
    Codes({"31 43 "});
    for (int16_t r = 0; r <= RegisterI; ++r) {
        const bool blnKept = r >= 10 && r <= 19;
        EXPECT_EQ(Register(r), blnKept ? r + 1 : 0) << r;
    }
    EXPECT_EQ(X(), 77);
    EXPECT_TRUE(engine.stackLift());
}

}  // namespace
}  // namespace orvane::testing
