// The trace tape: the lines of a program's run at every speed, keys by hand, pauses, SST, the
// lines it keeps and the trace option in the state file.
#include <algorithm>

#include "keys/keysFixture.h"
#include "keys/loopTape.h"
#include "modFile.h"
#include "modListing.h"

namespace orvane::testing {
namespace {

class Tape : public KeysTest {
  protected:
    void SetUp() override {
        KeysTest::SetUp();
        keys.taping(true);
    }
    void Listing(const char* strListing) {
        std::string strError;
        ASSERT_TRUE(ImportListing(engine, strListing, strError)) << strError;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (size_t i = 0; i < keys.tape().size(); ++i)
            lines.push_back(keys.tape().line(i));
        return lines;
    }
};

TEST_F(Tape, AProgramGivesTheSameLinesAtEverySpeed) {
    for (Speed speed : {Speed::Normal, Speed::Fast, Speed::VeryFast}) {
        SCOPED_TRACE(static_cast<int>(speed));
        keys.Configure();
        keys.tape().Clear();
        keys.speed(speed);
        Listing(LoopListing);
        Click("03 11");
        EXPECT_EQ(Lines(), LoopTape);
        EXPECT_EQ(keys.text(), "  Error 0");
    }
}

TEST_F(Tape, EveryLineGoesOutAsItIsMade) {
    std::vector<std::string> seen;
    keys.tape().onLine = [&seen](const std::string& strLine) { seen.push_back(strLine); };
    Listing(LoopListing);
    Click("03 11");
    EXPECT_EQ(seen, LoopTape);
}

TEST_F(Tape, NothingGoesOnItWhileTapingIsOff) {
    keys.taping(false);
    Listing(LoopListing);
    Click("03 11");
    Click("05 05 41");  // the first key only clears the error
    EXPECT_EQ(keys.tape().total(), 0);
    EXPECT_EQ(keys.text(), " 5.00");
}

TEST_F(Tape, KeysByHandWithTheirX) {
    // An error shows its whole text and leaves the numbers as they were; the key that clears
    // it is dropped and has no line. The prefixes wait without a line; PRGM mode records and
    // the switches are no codes.
    Click("05 41 03 61 00 81 09 31 24 01 93 02 94");
    const std::vector<std::string> expected = {
        "     5                    5.", "     ENTER              5.00",
        "     3                    3.", "     +                  8.00",
        "     0                    0.", "     /               Error 0",
        "     RND                0.00", "     1                    1.",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(Tape, StepsByHandAndGotoStep) {
    Listing("1\n2\n+\nRTN\n");
    // GTO . 002, SST twice, BST: the steps SST carries out carry their numbers, with no run
    // around them.
    Click("22 83 00 00 02 25 25 35 25");
    const std::vector<std::string> expected = {
        "     GTO . 002          0.00",
        "002  2                    2.",
        "003  +                  2.00",
        "     BST                2.00",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(Tape, AStopAndTheKeysOfAPause) {
    Listing("LBL A\nPSE\n2\n+\nRTN\n");
    // 7 is keyed during the pause (the run is at its PSE from 108 ms to 1403 ms).
    host.at(500, [this] { keys.ButtonDown(7, 1, 0); });
    host.at(540, [this] { keys.ButtonUp(7, 1); });
    Click("04 11");
    const std::vector<std::string> expected = {
        "     4                    4.",
        "     GSB A              4.00",
        "-- run from 001",
        "001  LBL A              4.00",
        "002  PSE                4.00",
        "-- pause at 002",
        "     7                    7.",
        "003  2                   72.",
        "004  +                 76.00",
        "005  RTN               76.00",
        "-- stop at 006",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(Tape, AKeyStopsARun) {
    Listing("LBL A\nGTO A\n");
    // Steps run every 36 ms from 36 ms on; 5 is refused and its release stops the run after
    // the GTO that was under way, with the counter on step 001.
    host.at(200, [this] { keys.ButtonDown(5, 1, 0); });
    host.at(240, [this] { keys.ButtonUp(5, 1); });
    Click(11);
    const std::vector<std::string> expected = {
        "     GSB A              0.00",
        "-- run from 001",
        "001  LBL A              0.00",
        "002  GTO A              0.00",
        "001  LBL A              0.00",
        "002  GTO A              0.00",
        "001  LBL A              0.00",
        "002  GTO A              0.00",
        "-- stop at 001",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(Tape, KeepsTheNewestTenThousandLines) {
    // 3,400 turns of a loop of three steps, the last without its GTO: 10,199 step lines, with
    // five keys, two steps and two marks around them.
    keys.speed(Speed::VeryFast);
    Listing("LBL A\nSTO I\nLBL 1\nDSZ\nGTO 1\nRTN\n");
    Click("03 04 00 00 11");
    const clsTape& tape = keys.tape();
    EXPECT_EQ(tape.total(), 5 + 2 + 3 * 3400 - 1 + 1 + 2);
    ASSERT_EQ(tape.size(), 10000u);
    EXPECT_EQ(tape.first(), tape.total() - 10000);
    EXPECT_EQ(tape.line(9999), "-- stop at 007");
    // Line 209, the oldest kept, is the LBL 1 of the 68th turn.
    EXPECT_EQ(tape.line(0), "003  LBL 1          3,400.00");
    EXPECT_EQ(tape.line(1), "004  DSZ            3,400.00");
    EXPECT_EQ(tape.line(9998), "006  RTN            3,400.00");
    const std::string strText = tape.Text();
    EXPECT_EQ(std::count(strText.begin(), strText.end(), '\n'), 10000);
    EXPECT_TRUE(strText.starts_with("003  LBL 1          3,400.00\n"));
}

TEST(TapeRing, DropsTheOldestAndNumbersOn) {
    clsTape tape(3);
    for (int16_t n = 1; n <= 5; ++n)
        tape.Start(n);
    ASSERT_EQ(tape.size(), 3u);
    EXPECT_EQ(tape.line(0), "-- run from 003");
    EXPECT_EQ(tape.line(2), "-- run from 005");
    EXPECT_EQ(tape.first(), 2);
    EXPECT_EQ(tape.total(), 5);
    tape.Key("41 ");
    EXPECT_TRUE(tape.pending());
    tape.Clear();
    EXPECT_FALSE(tape.pending());
    EXPECT_EQ(tape.size(), 0u);
    EXPECT_EQ(tape.first(), 5);
    EXPECT_EQ(tape.Text(), "");
    tape.Step(7, "61 ");
    tape.Flush(" 12.00 ");
    EXPECT_EQ(tape.Text(), "007  +                 12.00\n");
    EXPECT_EQ(tape.total(), 6);
}

// The ring fills as lines come: cleared before it was full, it refills and wraps the same way.
TEST(TapeRing, ClearedBeforeItIsFullItFillsAndWrapsAgain) {
    clsTape tape(3);
    tape.Start(1);
    tape.Start(2);
    tape.Clear();
    for (int16_t n = 3; n <= 6; ++n)
        tape.Start(n);
    ASSERT_EQ(tape.size(), 3u);
    EXPECT_EQ(tape.Text(), "-- run from 004\n-- run from 005\n-- run from 006\n");
    EXPECT_EQ(tape.first(), 3);
}

// ---- Saving the tape -----------------------------------------------------------------------

TEST_F(Tape, SavingWritesTheKeptLinesOrSaysWhyNot) {
    Listing(LoopListing);
    Click("03 11");
    const std::string strFile = File("trace.txt");
    std::ofstream(strFile, std::ios::binary) << "an older tape\n";
    std::string strError;
    ASSERT_TRUE(SaveTapeFile(keys.tape(), strFile, strError)) << strError;
    const std::string strSaved = FileText(strFile);
    EXPECT_EQ(strSaved, keys.tape().Text());
    EXPECT_EQ(static_cast<size_t>(std::count(strSaved.begin(), strSaved.end(), '\n')),
              LoopTape.size());

    // A folder that is not there: nothing is written, and the message names the file.
    const std::string strNowhere = File("gone") + "/trace.txt";
    EXPECT_FALSE(SaveTapeFile(keys.tape(), strNowhere, strError));
    EXPECT_EQ(strError,
              "Cannot write to trace.txt\nIt may be write protected.\nNo such file or "
              "folder.");
    EXPECT_FALSE(std::filesystem::exists(strNowhere));

    // A write that fails half-way leaves the file that was there as it was.
    Click("05 05 41");  // the first key only clears the error
    ASSERT_NE(keys.tape().Text(), strSaved);
    SetSaveStepHook([](SaveStep step) { return step != SaveStep::Write; });
    strError.clear();
    const bool blnSaved = SaveTapeFile(keys.tape(), strFile, strError);
    SetSaveStepHook(nullptr);
    EXPECT_FALSE(blnSaved);
    EXPECT_EQ(strError,
              "Cannot write to trace.txt\nIt may be write protected.\nInput/output "
              "error.");
    EXPECT_EQ(FileText(strFile), strSaved);
}

// ---- The option in the state file ---------------------------------------------------------

TEST_F(Tape, TheOptionIsAStateFileKeyOnlyWhileItIsOn) {
    for (bool blnContinuous : {false, true}) {
        SCOPED_TRACE(blnContinuous);
        engine.continuous(blnContinuous);
        Click("07 33 03");
        const std::string strOff = File("off.ini");
        const std::string strOn = File("on.ini");
        keys.trace(false);
        keys.ShutDown(strOff);
        keys.trace(true);
        keys.ShutDown(strOn);
        // The one line more stands at the end of the Machine section; every other byte is
        // as it was.
        std::string strExpected = FileText(strOff);
        const size_t machineEnd = strExpected.find("Insert=True\r\n") + 13;
        strExpected.insert(machineEnd, "Trace=True\r\n");
        EXPECT_EQ(FileText(strOn), strExpected);

        // Read back at the next start; a file without the key leaves the option off.
        clsOrvane second;
        clsVirtualHost secondHost;
        clsKeys secondKeys(second, secondHost);
        secondKeys.Configure();
        secondKeys.Start(strOn);
        EXPECT_TRUE(secondKeys.trace());
        EXPECT_FALSE(secondKeys.taping());  // the window or --tape decides that
        secondKeys.Start(strOff);
        EXPECT_FALSE(secondKeys.trace());
        // The machine reads the same from both.
        if (blnContinuous) {
            clsOrvane reader;
            std::string strName = strOn;
            ASSERT_FALSE(reader.restore(strName));
            EXPECT_EQ(reader.registerValue(3), 7);
        }
    }
}

TEST_F(Tape, TheOptionsValues) {
    const std::pair<const char*, bool> cases[] = {
        {"True", true},   {"TRUE", true}, {"1", true},    {"-1", true},
        {"False", false}, {"0", false},   {"yes", false}, {"", false},
    };
    for (const auto& [strValue, blnOn] : cases) {
        const std::string strFile = WriteFile(
            "trace.ini",
            {"[Machine]", "Simulator=Orvane", (std::string("Trace=") + strValue).c_str()});
        keys.trace(!blnOn);
        keys.Start(strFile);
        EXPECT_EQ(keys.trace(), blnOn) << strValue;
    }
    // A file of another calculator is not read at all.
    const std::string strForeign =
        WriteFile("foreign.ini", {"[Machine]", "Simulator=Other", "Trace=True"});
    keys.trace(false);
    keys.Start(strForeign);
    EXPECT_FALSE(keys.trace());
}

}  // namespace
}  // namespace orvane::testing
