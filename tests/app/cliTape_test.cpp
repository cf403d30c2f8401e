// orvane-cli's --tape and --max-steps: the trace tape printed before the display, and a run
// stopped after a number of steps.
#include "app/cliRun.h"
#include "keys/keysFixture.h"
#include "keys/loopTape.h"
#include "modFile.h"

namespace orvane::testing {
namespace {

// Adds to the keys fixture a way to write a listing file, which the tests pass to --import.
class TapeCommandLine : public KeysTest {
  protected:
    // Binary mode keeps the listing's line endings as given. The stream is a temporary, so it is
    // closed and flushed at the end of the statement, before RunCli reads the file.
    std::string ListingFile(const char* strName, const char* strListing) {
        const std::string strFile = File(strName);
        std::ofstream(strFile, std::ios::binary) << strListing;
        return strFile;
    }
};

TEST_F(TapeCommandLine, TapePrintsTheLinesBeforeTheDisplay) {
    const std::string strListing = ListingFile("loop.txt", LoopListing);
    // Both speeds must print the same tape, so the tape does not depend on the speed.
    for (const char* strSpeed : {"normal", "very-fast"}) {
        const CliResult result =
            RunCli({"--tape", "--speed", strSpeed, "--import", strListing, "03 11"});
        EXPECT_EQ(result.intStatus, 0);
        std::string strExpected;
        for (const std::string& strLine : LoopTape)
            strExpected += strLine + "\n";
        // The tape lines come first, each ended by a newline, and the display line comes last.
        EXPECT_EQ(result.strOut, strExpected + "  Error 0\n");
    }
    // Without --tape, only the display.
    EXPECT_EQ(RunCli({"--import", strListing, "03 11"}).strOut, "  Error 0\n");
}

TEST_F(TapeCommandLine, MaxStepsStopsAnEndlessLoop) {
    // In this loop the odd steps are LBL A and the even ones GTO A, so a limit of 1001 ends on LBL
    // A, with step 002 next.
    const std::string strListing = ListingFile("endless.txt", "LBL A\nGTO A\n");
    const CliResult result =
        RunCli({"--max-steps", "1001", "--tape", "--dump", "--import", strListing, "11", "05"});
    // Status 3 marks a run cut short by the step limit, apart from 1 for failed files and 2 for
    // bad arguments.
    EXPECT_EQ(result.intStatus, 3);
    EXPECT_EQ(result.strErr, "orvane-cli: the run was stopped after 1001 steps (--max-steps)\n");
    // The run stops after step 1001 (LBL A), and the 5 after it is not keyed.
    EXPECT_NE(result.strOut.find("001  LBL A              0.00\n-- stop at 002, step limit\n"
                                 " 0.00\nX=0\n"),
              std::string::npos);
    EXPECT_NE(result.strOut.find("\nSTEPS=1001\n"), std::string::npos);
    // A run that ends by itself within the limit is no failure.
    const std::string strShort = ListingFile("short.txt", "LBL A\n1\n+\nRTN\n");
    // The listing runs LBL A, 1, + and RTN, which is exactly the limit of 4. This uses the "="
    // form of the option.
    const CliResult ended = RunCli({"--max-steps=4", "--import", strShort, "11"});
    EXPECT_EQ(ended.intStatus, 0);
    EXPECT_EQ(ended.strErr, "");
    EXPECT_EQ(ended.strOut, " 1.00\n");
}

TEST_F(TapeCommandLine, ArgumentErrors) {
    // Each case is a missing, empty, zero, negative, non-numeric or fractional step count, or a
    // value given to the --tape flag.
    const std::vector<std::vector<std::string>> cases = {
        {"--max-steps"},     {"--max-steps", "0"}, {"--max-steps", "-3"}, {"--max-steps", "x"},
        {"--max-steps=1.5"}, {"--max-steps", ""},  {"--tape=yes"},
    };
    for (const auto& args : cases) {
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.intStatus, 2) << args[0];
        EXPECT_EQ(result.strOut, "") << args[0];
        EXPECT_TRUE(result.strErr.starts_with("orvane-cli: ")) << result.strErr;
    }
}

// Trace=True in the state file is kept on save, but it does not turn the tape on: only the display
// is printed.
TEST_F(TapeCommandLine, TheOptionInTheStateFileIsKeptAndDoesNotTape) {
    const std::string strState =
        WriteFile("orvane.ini", {"[Machine]", "Simulator=Orvane", "Trace=True"});
    const CliResult result = RunCli({"--state", strState, "05 41"});
    EXPECT_EQ(result.strOut, " 5.00\n");
    EXPECT_EQ(ReadIni(strState, "Machine", "Trace", ""), "True");
}

}  // namespace
}  // namespace orvane::testing
