// orvane-cli's --import and --list: a listing in place of the program before the keys, and the
// program's listing after them.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/cliRun.h"
#include "keys/keysFixture.h"

namespace orvane::testing {
namespace {

const std::filesystem::path Listings = std::filesystem::path(ORVANE_TEST_DATA) / "listings";

class ListingTest : public KeysTest {
  protected:
    using KeysTest::File;
    // A file of its own with the text as it is.
    std::string File(const std::string& strName, const std::string& strText) {
        const std::string strFile = File(strName);
        std::ofstream(strFile, std::ios::binary) << strText;
        return strFile;
    }
};

TEST_F(ListingTest, CommandLineImportsBeforeTheKeysAndListsAfterThem) {
    const std::string strFile = File("add.txt", "LBL A\n1\n+\nRTN\n");
    // 2, A runs the program: 3 in X; then the listing of memory.
    CliResult result = RunCli({"--import", strFile, "--list", "02", "11"});
    EXPECT_EQ(result.intStatus, 0) << result.strErr;
    EXPECT_EQ(result.strOut,
              " 3.00\n"
              "001  31 25 11  LBL A\n"
              "002  01        1\n"
              "003  61        +\n"
              "004  35 22     RTN\n");

    // Keys that edit the program show in the listing: PRGM, GTO . 0 0 1, ENTER, RUN.
    result = RunCli({"--import=" + strFile, "--list", "93 22 83 00 00 01 41 94"});
    EXPECT_EQ(result.intStatus, 0) << result.strErr;
    EXPECT_NE(result.strOut.find("002  41        ENTER\n003  01        1\n"), std::string::npos)
        << result.strOut;

    // The queens from the command line.
    result = RunCli({"--import", (Listings / "queens.txt").string(), "--speed", "very-fast", "11"});
    EXPECT_EQ(result.intStatus, 0) << result.strErr;
    EXPECT_EQ(result.strOut, " 876.00\n");
}

// A listing that does not read stops the run with 1, as a refused load; a missing value is
// an argument error (2).
TEST_F(ListingTest, CommandLineImportErrorsStopTheRun) {
    const std::string strBad = File("bad.txt", "LBL A\nSINE\n");
    CliResult result = RunCli({"--import", strBad, "05"});
    EXPECT_EQ(result.intStatus, 1);
    EXPECT_EQ(result.strOut, "");
    EXPECT_EQ(result.strErr, "orvane-cli: " + strBad + ": line 2: unknown instruction \"SINE\"\n");

    result = RunCli({"--import", strBad + ".missing"});
    EXPECT_EQ(result.intStatus, 1);
    EXPECT_EQ(result.strErr,
              "orvane-cli: Cannot read " + strBad + ".missing: No such file or folder.\n");

    result = RunCli({"--import"});
    EXPECT_EQ(result.intStatus, 2);
    EXPECT_EQ(result.strErr, "orvane-cli: option --import needs a value\n");

    result = RunCli({"--list=yes"});
    EXPECT_EQ(result.intStatus, 2);

    result = RunCli({"--help"});
    EXPECT_NE(result.strOut.find("--import FILE"), std::string::npos);
    EXPECT_NE(result.strOut.find("--list"), std::string::npos);
}

}  // namespace
}  // namespace orvane::testing
