// The command lines of both programs read against their option tables: values given apart or
// after "=", flags that take none, "--", operands, and the help built from the tables.
#include <gtest/gtest.h>

#include "modCliArguments.h"
#include "modOptions.h"
#include "modWindowArguments.h"

namespace orvane::testing {
namespace {

// A small table that writes down what it was given, in order.
class Table : public ::testing::Test {
  protected:
    // Each callback appends here in call order, and Read joins the entries with single spaces.
    std::vector<std::string> seen;
    // --file has a short name and takes a value, --quiet and --stop take none, and --stop's
    // trailing true makes it end the reading of the arguments.
    OptionTable table{
        {"--file", "-f", "FILE", "a file", Record("file")},
        {"--quiet", "", "", "no output", Record("quiet")},
        {"--stop", "", "", "the rest is not read", Record("stop"), true},
        {"--odd", "", "N", "refuses 13",
         [this](const std::string& strValue, std::string& strError) {
             strError = "no 13";
             // The comma operator records the value only when it is not 13. For 13 the &&
             // short-circuits, nothing is recorded, and the false return makes the reader report
             // strError.
             return strValue != "13" && (seen.push_back("odd=" + strValue), true);
         }},
    };
    // Builds an apply callback that records a flag by its bare name (empty value) and an option
    // with a value as name=value. It never refuses.
    decltype(Option::apply) Record(const std::string& strName) {
        return [this, strName](const std::string& strValue, std::string&) {
            seen.push_back(strValue.empty() ? strName : strName + "=" + strValue);
            return true;
        };
    }
    std::string Read(const std::vector<std::string>& args) {
        std::string strError;
        // Operands are recorded in brackets, so they stand apart from options in the joined text.
        const auto operand = [this](const std::string& strOperand, std::string&) {
            seen.push_back("[" + strOperand + "]");
            return true;
        };
        // On failure only the message is returned, and whatever was recorded before it is dropped.
        if (!ReadOptions(table, args, operand, strError)) return "error: " + strError;
        std::string strSeen;
        for (const std::string& strItem : seen)
            strSeen += (strSeen.empty() ? "" : " ") + strItem;
        return strSeen;
    }
};

TEST_F(Table, ReadsOptionsValuesAndOperands) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    // Worked cases: "--file=a=b" splits at the first "=". "-f --quiet" takes the next argument as
    // the value even though it looks like an option. "-" is an operand. A "--" after "--" is an
    // operand. Nothing after --stop is read. "=" is refused on a short name.
    const Case cases[] = {
        {{}, ""},
        {{"--file", "a", "--quiet"}, "file=a quiet"},
        {{"--file=a=b"}, "file=a=b"},
        {{"-f", "--quiet"}, "file=--quiet"},
        {{"x", "-", "--file", "a", "y"}, "[x] [-] file=a [y]"},
        {{"--", "--quiet", "-f"}, "[--quiet] [-f]"},
        {{"--quiet", "--", "--"}, "quiet [--]"},
        {{"--stop", "--bogus", "x"}, "stop"},
        {{"--odd", "7"}, "odd=7"},
        {{"--bogus"}, "error: unknown option: --bogus"},
        {{"--bogus=1"}, "error: unknown option: --bogus=1"},
        {{"-f=a"}, "error: unknown option: -f=a"},
        {{"--quiet=yes"}, "error: option --quiet takes no value"},
        {{"--stop="}, "error: option --stop takes no value"},
        {{"--file"}, "error: option --file needs a value"},
        {{"--file="}, "error: option --file needs a value"},
        {{"-f", ""}, "error: option -f needs a value"},
        {{"--odd", "13"}, "error: no 13"},
    };
    for (const Case& c : cases) {
        // The fixture lives through the whole test, so the record is emptied before each case.
        seen.clear();
        EXPECT_EQ(Read(c.args), c.expected) << ::testing::PrintToString(c.args);
    }
}

TEST_F(Table, PeeksAtOneOptionPassingOverWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> expected;
    };
    // The last occurrence wins ("--odd=3 --odd 5" gives 5), and unknown arguments such as
    // "-platform offscreen" are stepped over. In "--file --odd 6", "--odd" is --file's value, so
    // it is not found. Peeking stops at "--", and a missing value gives nothing.
    const Case cases[] = {
        {{"--odd", "3"}, "3"},
        {{"--odd=3", "--odd", "5"}, "5"},
        {{"-platform", "offscreen", "--odd=4"}, "4"},
        {{"--file", "--odd", "6"}, std::nullopt},
        {{"--", "--odd=3"}, std::nullopt},
        {{"--odd"}, std::nullopt},
        {{"--quiet"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeekOption(table, c.args, "--odd"), c.expected)
            << ::testing::PrintToString(c.args);
    // Peeking only reads the value and never calls an option's apply callback.
    EXPECT_TRUE(seen.empty());  // nothing was taken
}

TEST_F(Table, HelpHasALinePerOptionAndItsTextInOneColumn) {
    // A newline in a help text continues that text on a new line indented to the column. A name
    // too long for the column is followed by two spaces instead.
    table[1].strHelp = "no output\nat all";
    table[2].strName = "--a-very-long-option";
    table[2].strValue = "VALUE";
    // The text column starts after 22 characters: "  -f, --file FILE" is 17 characters, padded
    // with five spaces. The short name comes first, followed by ", ".
    EXPECT_EQ(OptionsHelp(table),
              "  -f, --file FILE     a file\n"
              "  --quiet             no output\n"
              "                      at all\n"
              "  --a-very-long-option VALUE  the rest is not read\n"
              "  --odd N             refuses 13\n");
}

// ---- Both programs ----------------------------------------------------------------------------

// The error each program gives for the arguments, or "" when it takes them.
std::string CliError(const std::vector<std::string>& args) {
    // Both helpers return "" when the program takes the arguments, so one expected string covers
    // success and each error.
    std::string strError;
    return ParseCliArguments(args, strError) ? "" : strError;
}

std::string WindowError(const std::vector<std::string>& args) {
    std::string strError;
    return ParseWindowOptions(args, strError) ? "" : strError;
}

TEST(BothPrograms, ReadTheSharedOptionsAlike) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The options both programs share must be refused with the same message. The last case mixes
    // "=" and separate values with -h and is taken by both.
    const Case cases[] = {
        {{"--help=x"}, "option --help takes no value"},
        {{"--version=1"}, "option --version takes no value"},
        {{"-h=x"}, "unknown option: -h=x"},
        {{"--state="}, "option --state needs a value"},
        {{"--state"}, "option --state needs a value"},
        {{"--speed=slow"}, "unknown speed: slow (normal, fast or very-fast)"},
        {{"--max-steps", "0"}, "--max-steps takes a number of steps from 1: 0"},
        {{"--max-steps=5x"}, "--max-steps takes a number of steps from 1: 5x"},
        {{"--max-steps", "+5"}, "--max-steps takes a number of steps from 1: +5"},
        {{"--frobnicate"}, "unknown option: --frobnicate"},
        {{"--state=s.ini", "--speed", "fast", "-h"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CliError(c.args), c.error) << "orvane-cli " << ::testing::PrintToString(c.args);
        EXPECT_EQ(WindowError(c.args), c.error) << "orvane " << ::testing::PrintToString(c.args);
    }
}

TEST(BothPrograms, TakeWhatFollowsTwoDashesAsOperands) {
    std::string strError;
    // After "--" each argument is still split on blanks into key codes, so "41 03" gives 41 and 3.
    const auto cli = ParseCliArguments({"05", "--", "41 03", "61"}, strError);
    ASSERT_TRUE(cli) << strError;
    EXPECT_EQ(cli->run.keys, (std::vector<int16_t>{5, 41, 3, 61}));
    // After "--" an argument that looks like an option is read as a key code and refused as one.
    EXPECT_EQ(CliError({"--", "--dump"}), "not a two-digit key code: --dump");

    // For the window program the operand after "--" is the file to load, and --zoom stays unset at
    // 0.
    const auto window = ParseWindowOptions({"--", "--zoom=2"}, strError);
    ASSERT_TRUE(window) << strError;
    EXPECT_EQ(window->strLoad, "--zoom=2");
    EXPECT_EQ(window->dblZoom, 0);
}

TEST(BothPrograms, ReadEveryOptionOfTheirTables) {
    std::string strError;
    const auto cli =
        ParseCliArguments({"--state=s.ini", "--load", "a.crd", "--import", "l.txt", "--save",
                           "b.crd", "--speed", "very-fast", "--comma", "--trace", "--tape",
                           "--max-steps=9", "--dump", "--list", "--version", "05 41"},
                          strError);
    ASSERT_TRUE(cli) << strError;
    const HeadlessRun& run = cli->run;
    EXPECT_TRUE(run.blnState && run.blnLoad && run.blnSave);
    // Joining the four file names checks each of them in one comparison.
    EXPECT_EQ(run.strState + run.strLoad + run.strImport + run.strSave, "s.inia.crdl.txtb.crd");
    EXPECT_EQ(run.speed, Speed::VeryFast);
    EXPECT_TRUE(run.blnComma && run.blnTrace && run.blnTape && run.blnDump && run.blnList);
    EXPECT_EQ(run.intMaxSteps, 9);
    EXPECT_TRUE(cli->blnVersion);
    EXPECT_FALSE(cli->blnHelp);
    EXPECT_EQ(run.keys, (std::vector<int16_t>{5, 41}));

    const auto window = ParseWindowOptions({"--zoom=1.5", "--max-steps", "3", "--screenshot",
                                            "p.png", "--keys", "91 92", "--speed=fast", "f.prg"},
                                           strError);
    ASSERT_TRUE(window) << strError;
    EXPECT_EQ(window->dblZoom, 1.5);
    EXPECT_EQ(window->intMaxSteps, 3);
    EXPECT_EQ(window->strScreenshot, "p.png");
    EXPECT_EQ(window->keys, (std::vector<int16_t>{91, 92}));
    EXPECT_EQ(window->speed, Speed::Fast);
    EXPECT_EQ(window->strLoad, "f.prg");
}

// The help lists each option of the table once, in the shared column.
TEST(BothPrograms, HelpNamesEachOptionOnce) {
    // Each prefix must start a line of the help exactly once. The trailing space keeps a name from
    // matching a longer one, and the first entry also checks where its text column begins.
    const std::pair<std::string, std::vector<std::string>> programs[] = {
        {CliUsage(),
         {"  --state FILE        read", "  --load FILE ", "  --import FILE ", "  --save FILE ",
          "  --speed SPEED ", "  --comma ", "  --trace ", "  --tape ", "  --max-steps N ",
          "  --dump ", "  --list ", "  -h, --help ", "  --version "}},
        {WindowUsage(),
         {"  --state FILE        the", "  --load FILE ", "  --keys \"CODES\"      click",
          "  --speed SPEED ", "  --zoom FACTOR ", "  --screenshot PNG ", "  --max-steps N ",
          "  -h, --help ", "  --version "}},
    };
    for (const auto& [strUsage, lines] : programs) {
        for (const std::string& strLine : lines) {
            const size_t at = strUsage.find("\n" + strLine);
            EXPECT_NE(at, std::string::npos) << strLine;
            // Searching again from one past the first match shows that the option has no second
            // line.
            EXPECT_EQ(strUsage.find("\n" + strLine, at + 1), std::string::npos) << strLine;
        }
    }
}

}  // namespace
}  // namespace orvane::testing
