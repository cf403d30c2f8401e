// orvane-cli through its entry point: argument errors, the display line, --trace, --dump,
// --load, --save, --state, --speed and --comma.
#include <sys/wait.h>

#include <algorithm>

#include "app/cliRun.h"
#include "clsFileLock.h"
#include "keys/keysFixture.h"
#include "modCommandLine.h"
#include "modFile.h"
#include "orvaneVersion.h"

namespace orvane::testing {
namespace {

class CommandLine : public KeysTest {
  protected:
    std::vector<std::string> Lines(const std::string& strText) {
        std::vector<std::string> lines;
        std::istringstream in(strText);
        for (std::string strLine; std::getline(in, strLine);)
            lines.push_back(strLine);
        return lines;
    }
    std::string ProgramCard() {
        return WriteFile("add.crd", {"[Machine]", "Simulator=Orvane", "[Program]", "001=31 25 11 ",
                                     "002=01 ", "003=61 ", "004=35 22 ", "Labels=ADD"});
    }
};

TEST_F(CommandLine, ArgumentErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"-x"},          {"--state"}, {"05", "--load"}, {"--speed", "slow"},
        {"--speed"}, {"5"},           {"123"},     {"0a"},           {"05 4 03"},
        {"05", "-"}, {"--trace=yes"}, {"--save="}, {"--help=x"},
    };
    for (const auto& args : cases) {
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.intStatus, 2) << args[0];
        EXPECT_EQ(result.strOut, "") << args[0];
        EXPECT_TRUE(result.strErr.starts_with("orvane-cli: ")) << result.strErr;
        EXPECT_EQ(std::count(result.strErr.begin(), result.strErr.end(), '\n'), 1) << args[0];
        EXPECT_TRUE(result.strErr.ends_with("\n")) << args[0];
    }
}

TEST_F(CommandLine, HelpAndVersion) {
    for (const char* strHelp : {"-h", "--help"}) {
        const CliResult result = RunCli({"05", strHelp});
        EXPECT_EQ(result.intStatus, 0);
        EXPECT_TRUE(result.strOut.starts_with("Usage: orvane-cli [OPTIONS] [KEYS...]\n"));
    }
    const CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.intStatus, 0);
    EXPECT_EQ(version.strOut, std::string("orvane-cli ") + ProgramVersion + "\n");
}

TEST_F(CommandLine, KeysInOneOrManyArguments) {
    EXPECT_EQ(RunCli({"05 41 03 61"}).strOut, " 8.00\n");
    EXPECT_EQ(RunCli({"05", "41", "03", "61"}).strOut, " 8.00\n");
    EXPECT_EQ(RunCli({"05  41", " 03 61 "}).strOut, " 8.00\n");
    EXPECT_EQ(RunCli({}).strOut, " 0.00\n");
    // A calculator error is a display text, not a failure.
    const CliResult error = RunCli({"01 41 00 81"});
    EXPECT_EQ(error.intStatus, 0);
    EXPECT_EQ(error.strOut, "  Error\n");
    // Leading blanks of the display are kept; a dark display is an empty line.
    EXPECT_EQ(RunCli({"91"}).strOut, "\n");
    EXPECT_EQ(RunCli({"93"}).strOut, " 000-\n");
}

TEST_F(CommandLine, TraceGivesTimeTabText) {
    const CliResult result = RunCli({"--trace", "05"});
    EXPECT_EQ(result.strOut, "0\t 0.00\n0\t\n0\t 5.\n 5.\n");
    const CliResult pause = RunCli({"--trace", "05 35 01"});
    const auto lines = Lines(pause.strOut);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1296\t"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1332\t 5.00"), lines.end());
    EXPECT_EQ(lines.back(), " 5.00");
}

TEST_F(CommandLine, DumpFormat) {
    const CliResult result = RunCli({"--dump", "02 83 05 33 11 35 51 02 42"});
    const auto lines = Lines(result.strOut);
    ASSERT_EQ(lines.size(), 1u + 5 + 26 + 5);
    EXPECT_EQ(lines[0], "-2.50");
    EXPECT_EQ(lines[1], "X=-2.5");
    EXPECT_EQ(lines[2], "Y=0");
    EXPECT_EQ(lines[5], "LASTX=0");
    EXPECT_EQ(lines[6], "R00=0");
    EXPECT_EQ(lines[26], "R20=2.5");
    EXPECT_EQ(lines[31], "R25=0");
    EXPECT_EQ(lines[32], "FLAGS=0011");
    EXPECT_EQ(lines[33], "COUNTER=0");
    EXPECT_EQ(lines[34], "USED=0");
    EXPECT_EQ(lines[35], "ERROR=0");
    EXPECT_EQ(lines[36], "STEPS=0");
    // Full precision, as %.17g writes it.
    const auto third = Lines(RunCli({"--dump", "01 41 03 81"}).strOut);
    EXPECT_EQ(third[1], "X=0.33333333329999998");
}

TEST_F(CommandLine, ProgramCardLoadedAndRun) {
    const CliResult result = RunCli({"--load", ProgramCard(), "--dump", "02 11"});
    EXPECT_EQ(result.intStatus, 0);
    EXPECT_EQ(result.strErr, "");
    const auto lines = Lines(result.strOut);
    ASSERT_GE(lines.size(), 41u);
    EXPECT_EQ(lines[0], " 3.00");
    EXPECT_EQ(lines[1], "X=3");
    EXPECT_EQ(lines[33], "COUNTER=5");
    EXPECT_EQ(lines[34], "USED=4");
    EXPECT_EQ(lines[36], "STEPS=4");
    // Every step that holds something: the empty step after the RTN, where the run
    // stopped, now holds the R/S it acted as.
    const std::vector<std::string> steps(lines.begin() + 37, lines.end());
    EXPECT_EQ(steps, (std::vector<std::string>{"001=31 25 11 ", "002=01 ", "003=61 ", "004=35 22 ",
                                               "005=84 "}));
}

TEST_F(CommandLine, MessagesGoToStandardErrorOnOneLine) {
    const std::string strForeign =
        WriteFile("other.crd", {"[Machine]", "Simulator=Other", "[Registers]", "R00=1"});
    const CliResult result = RunCli({"--load", strForeign, "05"});
    EXPECT_EQ(result.intStatus, 1);  // the load was refused
    EXPECT_EQ(result.strErr,
              "Error: This program or data file was not created  for use with this "
              "simulator.\n");
    EXPECT_EQ(result.strOut, " 5.\n");
}

TEST_F(CommandLine, SaveWritesADataCardOrAProgramCard) {
    const CliResult data = RunCli({"--save", File("data"), "07 33 04"});
    EXPECT_EQ(data.strOut, " 7.00\n");
    EXPECT_EQ(ReadIni(File("data.crd"), "Registers", "R04", ""), "7");
    const CliResult card = RunCli({"--load", ProgramCard(), "--save", File("prog.crd"), "93"});
    EXPECT_EQ(card.strErr, "");
    EXPECT_EQ(ReadIni(File("prog.crd"), "Program", "002", ""), "01");
    EXPECT_EQ(ReadIni(File("prog.crd"), "Program", "Labels", ""), "ADD");
    EXPECT_EQ(ReadIni(File("prog.crd"), "Registers", "R00", "-"), "-");
    // A "." in a folder's name is no extension: the card gets its own.
    std::filesystem::create_directory(File("old.cards"));
    const CliResult dotted = RunCli({"--save", File("old.cards/data"), "07 33 04"});
    EXPECT_EQ(dotted.intStatus, 0) << dotted.strErr;
    EXPECT_EQ(ReadIni(File("old.cards/data.crd"), "Registers", "R04", ""), "7");
    const CliResult wrong = RunCli({"--save", File("data.txt")});
    EXPECT_EQ(wrong.strErr, "Error: Invalid file type.\n");
    EXPECT_FALSE(FileExists(File("data.txt")));
}

// The old card's captions do not stay beside a program imported after it.
TEST_F(CommandLine, ImportAfterLoadDropsTheOldCardsLabels) {
    const std::string strListing = File("double.txt");
    std::ofstream(strListing) << "LBL A\n2\n*\nRTN\n";
    const CliResult result =
        RunCli({"--load", ProgramCard(), "--import", strListing, "--save", File("out.crd"), "93"});
    EXPECT_EQ(result.strErr, "");
    EXPECT_EQ(ReadIni(File("out.crd"), "Program", "002", ""), "02");
    EXPECT_EQ(ReadIni(File("out.crd"), "Program", "Labels", "-"), "");
}

TEST_F(CommandLine, StateFileIsReadAndWritten) {
    const std::string strState = File("orvane.ini");
    EXPECT_EQ(RunCli({"--state", strState, "93"}).intStatus, 0);
    EXPECT_EQ(ReadIni(strState, "Machine", "Prgm", ""), "True");
    // The next start comes up in PRGM mode.
    EXPECT_EQ(RunCli({"--state=" + strState}).strOut, " 000-\n");
}

TEST_F(CommandLine, SpeedAndComma) {
    const std::string strCard = WriteFile(
        "pause.crd", {"[Machine]", "Simulator=Orvane", "[Program]", "001=35 72 ", "002=84 "});
    const auto lines =
        Lines(RunCli({"--speed", "very-fast", "--trace", "--load", strCard, "84"}).strOut);
    // The card slides in for 180 ms; R/S is released 36 ms later, and the program's pause
    // shows X for 324 ms before its blink.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "216\t 0.00"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "540\t"), lines.end());
    EXPECT_EQ(RunCli({"--comma", "01 83 05"}).strOut, " 1,5\n");
    EXPECT_EQ(RunCli({"--speed=fast", "01"}).strOut, " 1.\n");
}

// 0 when everything asked for worked, 1 when a load, import, save or state write failed or
// was refused, 2 for bad arguments.
TEST_F(CommandLine, ExitStatusTellsWhetherEveryFileWorked) {
    const std::string strState = File("orvane.ini");
    const std::string strListing = File("bad.txt");
    std::ofstream(strListing) << "SINE\n";
    const struct {
        std::vector<std::string> args;
        int intStatus;
    } cases[] = {
        {{"05"}, 0},
        {{"--state", strState, "--save", File("ok.crd"), "05 33 01"}, 0},
        {{"--load", ProgramCard(), "02 11"}, 0},
        {{"--load", File("missing.crd")}, 1},
        {{"--load", folder.string()}, 1},
        {{"--load", WriteFile("foreign.crd", {"[Machine]", "Simulator=Other"})}, 1},
        {{"--import", strListing}, 1},
        {{"--save", File("none/card.crd"), "05"}, 1},  // W/DATA into a missing folder
        {{"--save", File("none/card.crd"), "93"}, 1},  // a program card likewise
        {{"--save", File("card.txt")}, 1},
        {{"--state", File("none/orvane.ini"), "05"}, 0},     // its folder is made
        {{"--state", strListing + "/orvane.ini", "05"}, 1},  // a file is in the way
        {{"--bogus"}, 2},
        {{"--load"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.intStatus, c.intStatus) << result.strErr;
        EXPECT_EQ(result.strErr.empty(), c.intStatus == 0) << result.strErr;
    }
    EXPECT_NE(RunCli({"--help"}).strOut.find("Exit status: 0"), std::string::npos);
}

// One writer per state file: while another program holds it, orvane-cli refuses at once and
// changes nothing; once it has ended, the state file is written again.
TEST_F(CommandLine, ASecondProgramOnTheSameStateFileIsRefused) {
    const std::string strState = File("orvane.ini");
    ASSERT_EQ(RunCli({"--state", strState, "07"}).intStatus, 0);
    const std::string strBefore = ReadIni(strState, "Machine", "Prgm", "");
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The other program: it holds the state file's lock until told to end.
        clsFileLock lock;
        const char held = lock.take(strState) == clsFileLock::Result::Taken ? 'y' : 'n';
        [[maybe_unused]] ssize_t n = ::write(toParent[1], &held, 1);
        char end;
        n = ::read(toChild[0], &end, 1);
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(toParent[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    const std::string strBytes = FileText(strState);
    // The same file under another name, a symbolic link or a hard link is the same state file.
    const std::string strOtherName = folder.string() + "/./orvane.ini";
    std::filesystem::create_symlink(strState, File("link.ini"));
    std::filesystem::create_directory(File("other"));
    std::filesystem::create_hard_link(strState, File("other/hard.ini"));
    for (const std::string& strName :
         {strState, strOtherName, File("link.ini"), File("other/hard.ini")}) {
        const CliResult refused = RunCli({"--state", strName, "93"});
        EXPECT_EQ(refused.intStatus, 1);
        EXPECT_EQ(refused.strOut, "");
        EXPECT_NE(refused.strErr.find("in use"), std::string::npos) << refused.strErr;
    }
    EXPECT_EQ(FileText(strState), strBytes);

    ASSERT_EQ(::write(toChild[1], "x", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        ::close(fd);
    EXPECT_EQ(RunCli({"--state", strState, "93"}).intStatus, 0);
    EXPECT_NE(ReadIni(strState, "Machine", "Prgm", ""), strBefore);
}

// Text from a file or a file name never reaches the terminal with its control characters.
TEST_F(CommandLine, ControlCharactersFromFilesAreShownEscaped) {
    const std::string strListing = File("title.txt");
    std::ofstream(strListing, std::ios::binary) << "\x1b]0;owned\x07\n";
    CliResult result = RunCli({"--import", strListing});
    EXPECT_EQ(result.strErr.find('\x1b'), std::string::npos) << result.strErr;
    EXPECT_NE(result.strErr.find("\\x1b]0;owned\\x07"), std::string::npos) << result.strErr;

    result = RunCli({"--save", File("none/c\x1b[2J.crd"), "05"});
    EXPECT_EQ(result.strErr,
              "Error: Cannot write to c\\x1b[2J.crd It may be write protected. No "
              "such file or folder.\n");
    result = RunCli({"--load", File("gone\x1b[2J.crd")});
    EXPECT_EQ(result.strErr.find('\x1b'), std::string::npos) << result.strErr;
}

// --state names a state file only: a card, a program file, a file of another kind or of
// another program is refused at once and left byte for byte, and no lock file is made for it.
TEST_F(CommandLine, OnlyAStateFileIsUsedAsTheStateFile) {
    ASSERT_EQ(RunCli({"--load", ProgramCard(), "--save", File("prog.crd"), "93"}).intStatus, 0);
    ASSERT_EQ(RunCli({"--save", File("data.crd"), "07 33 04"}).intStatus, 0);
    ASSERT_EQ(RunCli({"--load", ProgramCard(), "--save", File("prog.prg"), "93"}).intStatus, 0);
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {
        {File("prog.crd"), "is a card or program file"},
        {File("data.crd"), "is a card or program file"},
        {File("prog.prg"), "is a card or program file"},
        {WriteFile("notes.crd", {"[Machine]", "Simulator=Other"}), "is a card or program file"},
        {WriteFile("notes.ini", {"[Machine]", "Simulator=Other"}), "not written by this"},
        {WriteFile("notes.txt", {"some notes"}), "is not a state file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string strBytes = FileText(c.file);
        const CliResult result = RunCli({"--state", c.file, "05 33 02"});
        EXPECT_EQ(result.intStatus, 1);
        EXPECT_EQ(result.strOut, "");
        EXPECT_TRUE(result.strErr.starts_with("orvane-cli: " + c.file)) << result.strErr;
        EXPECT_NE(result.strErr.find(c.reason), std::string::npos) << result.strErr;
        EXPECT_EQ(FileText(c.file), strBytes);
        EXPECT_FALSE(FileExists(LockFileFor(c.file)));
    }
}

// A state file that could not be read is not lost to a save under another spelling.
TEST_F(CommandLine, TheUnreadableStateFileIsKeptFromASaveUnderAnotherName) {
    const std::string strState = File("s.ini");
    std::string strBytes = "[Machine]\r\nSimulator=Orvane\r\n";
    strBytes.resize(IniFileLimit + 1, ';');
    std::ofstream(strState, std::ios::binary) << strBytes;
    const CliResult result =
        RunCli({"--state", strState, "--save", folder.string() + "/./s.ini", "05"});
    EXPECT_EQ(result.intStatus, 1);
    EXPECT_EQ(FileText(strState + ".unreadable"), strBytes);
}

// The keys of the state file that orvane-cli does not know (the window's and later ones) come
// through its save as they were.
TEST_F(CommandLine, KeysOfOtherProgramsOutliveTheSave) {
    const std::string strState = WriteFile(
        "orvane.ini", {"[Machine]", "Simulator=Orvane", "On=True", "Prgm=False", "Continuous=True",
                       "PanelSize=150", "Trace=True", "Stack = True", "Later=a value;with=signs"});
    ASSERT_EQ(RunCli({"--state", strState, "05 33 01"}).intStatus, 0);
    EXPECT_EQ(ReadIni(strState, "Machine", "PanelSize", ""), "150");
    EXPECT_EQ(ReadIni(strState, "Machine", "Trace", ""), "True");
    EXPECT_EQ(ReadIni(strState, "Machine", "Stack", ""), "True");
    EXPECT_EQ(ReadIni(strState, "Machine", "Later", ""), "a value;with=signs");
    EXPECT_EQ(ReadIni(strState, "Registers", "R01", ""), "5");
    // The keys it owns are written once, as it sets them.
    ASSERT_EQ(RunCli({"--state", strState, "93"}).intStatus, 0);
    EXPECT_EQ(ReadIni(strState, "Machine", "Prgm", ""), "True");
    const std::string strText = FileText(strState);
    EXPECT_EQ(strText.find("Prgm="), strText.rfind("Prgm="));
    EXPECT_EQ(strText.find("PanelSize="), strText.rfind("PanelSize="));
}

// A state file that orvane-cli makes starts with continuous memory on, as the window's does.
TEST_F(CommandLine, ANewStateFileKeepsTheMemory) {
    const std::string strState = File("new.ini");
    ASSERT_EQ(RunCli({"--state", strState, "04 02 33 01"}).intStatus, 0);
    EXPECT_EQ(ReadIni(strState, "Machine", "Continuous", ""), "True");
    EXPECT_EQ(RunCli({"--state", strState, "34 01"}).strOut, " 42.00\n");
    // One that exists keeps its own choice.
    const std::string strOff =
        WriteFile("off.ini", {"[Machine]", "Simulator=Orvane", "Continuous=False"});
    ASSERT_EQ(RunCli({"--state", strOff, "04 02 33 01"}).intStatus, 0);
    EXPECT_EQ(ReadIni(strOff, "Machine", "Continuous", ""), "False");
}

// A code that is no key of the calculator is an argument error that names it.
TEST_F(CommandLine, ACodeThatIsNoKeyIsRefused) {
    for (const char* strCode : {"99", "10", "52", "90", "95", "16"}) {
        const CliResult result = RunCli({"05", strCode});
        EXPECT_EQ(result.intStatus, 2) << strCode;
        EXPECT_EQ(result.strOut, "");
        EXPECT_EQ(result.strErr, std::string("orvane-cli: no key of the calculator has the code ") +
                                     strCode + "\n");
    }
    for (const char* strCode : {"00", "09", "11", "35", "84", "91", "94"})
        EXPECT_EQ(RunCli({strCode}).intStatus, 0) << strCode;
}

// A read that fails is told with its cause and ends the run with 1, never with an abort.
TEST_F(CommandLine, AReadThatFailsIsToldWithItsCause) {
    // Reading the process's own memory from address 0 fails with EIO.
    std::filesystem::create_symlink("/proc/self/mem", File("mem.crd"));
    const std::string strFolder = folder.string();
    const struct {
        std::string option;
        std::string file;
        std::string message;
    } cases[] = {
        {"--import", "/proc/self/mem",
         "orvane-cli: Cannot read /proc/self/mem: Input/output error.\n"},
        {"--import", strFolder, "orvane-cli: Cannot read " + strFolder + ": It is not a file.\n"},
        {"--load", File("none.crd"),
         "orvane-cli: Cannot read " + File("none.crd") + ": No such file or folder.\n"},
        {"--load", strFolder, "orvane-cli: Cannot read " + strFolder + ": It is not a file.\n"},
        {"--load", File("mem.crd"), "Error: Cannot read mem.crd Input/output error.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CliResult result = RunCli({c.option, c.file});
        EXPECT_EQ(result.intStatus, 1);
        EXPECT_EQ(result.strErr, c.message);
    }
}

// A standard output that fails at the first character.
class FailingBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// Whatever escapes the run is told and gives 1, and the state file is still written.
TEST_F(CommandLine, WhatEscapesTheRunIsToldAndTheMemoryKept) {
    const std::string strState = File("orvane.ini");
    FailingBuffer buffer;
    std::ostream out(&buffer);
    out.exceptions(std::ios::badbit);
    std::ostringstream err;
    const int intStatus = RunCommandLine({"--state", strState, "07 33 01"}, out, err);
    EXPECT_EQ(intStatus, 1);
    EXPECT_TRUE(err.str().starts_with("orvane-cli: ")) << err.str();
    EXPECT_EQ(ReadIni(strState, "Registers", "R01", ""), "7");
}

}  // namespace
}  // namespace orvane::testing
