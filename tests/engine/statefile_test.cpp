/*
 * Tests backup and restore of clsOrvane to CRLF INI-style files, with the kind chosen by
 * extension. A .prg holds registers and program; a .crd holds the program in program mode or the
 * registers in run mode; the state file, named by an empty name, holds the switches and, with
 * continuous memory, the rest of the machine. Each test gets its own temporary folder and engines
 * from Fresh, whose onMessage callback collects user messages into messages. backup and restore
 * return true when they refuse or fail and false on success, and they take the name by reference
 * so a trimmed or defaulted name comes back. Memory and Machine print engine state as text so a
 * mismatch shows its place.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clsOrvane.h"
#include "engineFixture.h"
#include "modFile.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The refusal text expected for files the loader does not take as its own: a Simulator key that is
// wrong, wrongly cased or absent, and contents such as UTF-16 or binary bytes.
const char* const kForeign =
    "This program or data file was not created \nfor use with this simulator.";

// Reads a whole file as raw bytes; when the file cannot be opened the stream iterators meet at
// once and the result is empty.
std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the bytes in binary mode so the CRLF line ends of the test data reach the disk unchanged;
// the temporary stream is closed at the end of the statement.
void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keys a number by hand ("1e99c": EEX 99 CHS) and stores it.
void Store(clsOrvane& m, int16_t number, const std::string& keys) {
    KeyStrokes(m, keys);
    m.sto(number);
}

// Steps go in through ins in program mode, one per code in order, so codes[0] becomes step 1,
// codes[1] step 2 and so on; run mode is restored before the counter is set.
void Record(clsOrvane& m, const std::vector<std::string>& codes) {
    m.run(false);
    for (const std::string& code : codes)
        m.ins(code);
    m.run(true);
    m.counter(0);  // as at start-up: a loaded program lands on step 1
}

// What the files hold of a machine, as text, so that a difference shows where it is.
std::string Memory(clsOrvane& m) {
    std::string text;
    char line[64];
    for (int16_t i = 0; i < m.registers(); ++i) {
        // %.17g prints enough digits to tell any two doubles apart, so comparing this text is as
        // strict as comparing the values themselves.
        std::snprintf(line, sizeof line, "R%02d=%.17g\n", i, m.registerValue(i));
        text += line;
    }
    for (int16_t i = 1; i <= m.steps(); ++i) {
        // Empty steps are left out, and the closing | marks where the code ends, so a lost or
        // extra trailing blank shows in the diff.
        if (!m.programStep(i).empty()) text += std::to_string(i) + "=" + m.programStep(i) + "|\n";
    }
    for (int16_t i = 0; i < m.flags(); ++i) {
        if (m.flag(i)) text += "flag " + std::to_string(i) + "\n";
    }
    std::snprintf(line, sizeof line, "used %d, precision %d, display %d, mode %d\n", m.used(),
                  m.precision(), m.display(), m.mode());
    return text + line;
}

// Everything else a refused file must leave alone, with the memory.
std::string Machine(clsOrvane& m) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "X %.17g Y %.17g Z %.17g T %.17g L %.17g; steps %d registers %d counter %d; "
                  "off %d run %d continuous %d formatted %d insert %d error %d\n",
                  m.stackValue(0), m.stackValue(1), m.stackValue(2), m.stackValue(3),
                  m.stackValue(4), m.steps(), m.registers(), m.counter(), m.off(), m.run(),
                  m.continuous(), m.formatted(), m.insert(), m.error());
    // The stack, sizes, counter, switches and error come first, then the whole of Memory; refusal
    // tests compare this text before and after to show nothing moved.
    return line + Memory(m);
}

// Every test has its own folder and its own engine, set up as the main window sets it.
class StateFileTest : public ::testing::Test {
  protected:
    // mkdtemp replaces the XXXXXX in place, which is why the pattern is a mutable string whose
    // data() is passed; the ASSERT ends the test if no folder could be made.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orvane-state-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        machine = Fresh();
    }
    // The rename hook is reset before the folder is removed, so a test that swapped in a failing
    // rename does not affect the next test.
    void TearDown() override {
        SetRenameFunction(nullptr);
        fs::remove_all(folder);
    }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // Each engine gets the window's configuration, a state file inside this test's folder and the
    // shared message sink, so several engines in one test report into the same vector.
    std::unique_ptr<clsOrvane> Fresh() {
        auto m = std::make_unique<clsOrvane>();
        ConfigureAsWindow(*m);
        m->stateFile(Path("orvane.ini"));
        m->onMessage([this](const std::string& text) { messages.push_back(text); });
        return m;
    }

    // The test machine: registers of every form, a five-step program, two flags and
    // display settings that are not the defaults.
    void MakeMachine(clsOrvane& m) {
        // A register with 15 digits can only come from a file: results have 12.
        const std::string seed = Path("seed.prg");
        // Restoring a .prg that holds only R03 gives register 3 its 15-digit value; the stores
        // that follow touch R1, R2 and R4 only.
        Put(seed, "[Machine]\r\nSimulator=Orvane\r\n[Registers]\r\nR03=3.14159265358979\r\n");
        std::string name = seed;
        ASSERT_FALSE(m.restore(name));
        // Keyed values give a plain large number, a negative one (c is CHS) and an exponent-form
        // 1e-99, matching the R01 to R04 lines kRegisters expects.
        Store(m, 1, "1.5e20");
        Store(m, 2, "2c");
        Store(m, 4, "1e99c");
        Record(m, {"31 25 11 ", "33 01 ", "34 01 ", "61 ", "35 22 "});
        m.counter(0);
        // Flags 0 and 2, precision 4, display 1 and mode 0 all differ from a fresh engine, so a
        // round trip that drops any of them fails the Memory comparison.
        m.flag(0, true);
        m.flag(2, true);
        m.precision(4);
        m.display(1);
        m.mode(0);
        ASSERT_EQ(m.error(), 0);
        // Exact equality shows the seeded value and the keyed 1e-99 were stored without rounding.
        ASSERT_EQ(m.registerValue(3), 3.14159265358979);
        ASSERT_EQ(m.registerValue(4), 1e-99);
    }

    // These wrappers copy the name because backup and restore take it by non-const reference and
    // may write it back.
    bool Backup(clsOrvane& m, const std::string& name) {
        std::string file = name;
        return m.backup(file);
    }
    bool Restore(clsOrvane& m, const std::string& name) {
        std::string file = name;
        return m.restore(file);
    }

    fs::path folder;
    std::unique_ptr<clsOrvane> machine;
    // Filled by every engine's onMessage callback; tests clear it before the call whose messages
    // they check.
    std::vector<std::string> messages;
};

// ---- Round trips and the files' exact bytes --------------------------------------------

const std::string kMachineSection = "[Machine]\r\nSimulator=Orvane\r\n";
// A .prg leaves out zero registers, so there is no R00 line here, while a data card starts at R00
// even when it holds 0, as the data-card and all-zero-card tests expect.
const std::string kRegisters =
    "[Registers]\r\nR01=1.5E+20\r\nR02=-2\r\nR03=3.14159265358979\r\nR04=1E-99\r\n";
// Numbers are written with an upper-case E, steps under three-digit keys with their trailing blank
// kept, and flags only when they are set.
const std::string kProgram =
    "[Program]\r\nPrecision=4\r\nDisplay=1\r\nMode=0\r\n001=31 25 11 \r\n002=33 01 \r\n"
    "003=34 01 \r\n004=61 \r\n005=35 22 \r\nFlag 0=True\r\nFlag 2=True\r\n";

// The saved bytes must match exactly, and a fresh engine restoring them must print the same Memory
// text with no message raised.
TEST_F(StateFileTest, ProgramFileHoldsEverythingAndReadsBackTheSame) {
    MakeMachine(*machine);
    EXPECT_FALSE(Backup(*machine, Path("all.prg")));
    EXPECT_EQ(Get(Path("all.prg")), kMachineSection + kRegisters + kProgram);

    auto copy = Fresh();
    EXPECT_FALSE(Restore(*copy, Path("all.prg")));
    EXPECT_EQ(Memory(*copy), Memory(*machine));
    EXPECT_TRUE(messages.empty());
}

// In program mode a .crd backup writes only the Program section. Restoring it into an engine with
// R7 = 42 keeps R7 and leaves R1 at 0, while the steps, used count, flags and display settings
// follow the card.
TEST_F(StateFileTest, ProgramCardHoldsNoRegisters) {
    MakeMachine(*machine);
    machine->run(false);
    EXPECT_FALSE(Backup(*machine, Path("program.crd")));
    EXPECT_EQ(Get(Path("program.crd")), kMachineSection + kProgram);

    auto copy = Fresh();
    Store(*copy, 7, "42");
    EXPECT_FALSE(Restore(*copy, Path("program.crd")));
    EXPECT_EQ(copy->registerValue(7), 42);  // a program card leaves the registers
    EXPECT_EQ(copy->registerValue(1), 0);
    for (int16_t i = 1; i <= 224; ++i)
        EXPECT_EQ(copy->programStep(i), machine->programStep(i));
    EXPECT_EQ(copy->used(), 5);
    EXPECT_TRUE(copy->flag(0));
    EXPECT_FALSE(copy->flag(1));
    EXPECT_TRUE(copy->flag(2));
    EXPECT_EQ(copy->precision(), 4);
    EXPECT_EQ(copy->display(), 1);
    EXPECT_EQ(copy->mode(), 0);
}

// In run mode a .crd backup writes only the Registers section. Restoring it over a two-step
// program leaves the steps, used count, flags and the fresh engine's precision 2 untouched.
TEST_F(StateFileTest, DataCardHoldsRegistersOnly) {
    MakeMachine(*machine);
    EXPECT_FALSE(Backup(*machine, Path("data.crd")));
    EXPECT_EQ(Get(Path("data.crd")), kMachineSection +
                                         "[Registers]\r\nR00=0\r\nR01=1.5E+20\r\n"
                                         "R02=-2\r\nR03=3.14159265358979\r\n"
                                         "R04=1E-99\r\n");
    auto copy = Fresh();
    Record(*copy, {"01 ", "02 "});
    EXPECT_FALSE(Restore(*copy, Path("data.crd")));
    for (int16_t i = 0; i < 26; ++i)
        EXPECT_EQ(copy->registerValue(i), machine->registerValue(i));
    EXPECT_EQ(copy->programStep(1), "01 ");  // a data card leaves the program
    EXPECT_EQ(copy->used(), 2);
    EXPECT_FALSE(copy->flag(0));
    EXPECT_EQ(copy->precision(), 2);
}

// An empty name becomes the configured state file path. Missing parent folders of the state file
// are created whether the path is the configured one or passed explicitly, but a card whose folder
// is missing is refused without creating it.
TEST_F(StateFileTest, TheFirstSaveMakesTheStateFilesFolder) {
    machine->stateFile(Path("config/orvane/orvane.ini"));
    std::string name;
    EXPECT_FALSE(machine->backup(name));
    EXPECT_TRUE(Get(name).starts_with("[Machine]\r\nSimulator=Orvane\r\n"));
    EXPECT_TRUE(messages.empty());
    // The shut-down names the state file.
    name = Path("named/orvane/orvane.ini");
    machine->stateFile(name);
    EXPECT_FALSE(machine->backup(name));
    EXPECT_TRUE(fs::exists(name));

    // A card is saved only where its folder exists.
    name = Path("missing/card.crd");
    EXPECT_TRUE(machine->backup(name));
    EXPECT_FALSE(fs::exists(Path("missing")));
}

// With continuous memory the state file holds the Machine switches, then Registers and Program.
// WriteIni appends the window's keys at the end of Program. Restoring must leave those keys
// readable and take Steps=300 as the new memory size; steps go back to 224 so that Memory compares
// the same range.
TEST_F(StateFileTest, StateFileWithContinuousMemoryHoldsTheWholeMachine) {
    MakeMachine(*machine);
    machine->continuous(true);
    machine->insert(false);
    std::string name;
    EXPECT_FALSE(machine->backup(name));
    EXPECT_EQ(name, Path("orvane.ini"));  // an empty name stands for the state file
    const std::string machineKeys =
        "[Machine]\r\nSimulator=Orvane\r\nOn=True\r\nPrgm=False\r\nContinuous=True\r\n"
        "Formatted=True\r\nInsert=False\r\n";
    EXPECT_EQ(Get(name), machineKeys + kRegisters + kProgram);

    // The window adds the label strip and the memory sizes at the end of Program.
    EXPECT_NE(WriteIni(name, "Program", "Labels", "LOAD;RUN;;;CLEAR"), 0);
    EXPECT_NE(WriteIni(name, "Program", "Functions", "a;b;c;d;e"), 0);
    EXPECT_NE(WriteIni(name, "Program", "Steps", "300"), 0);
    EXPECT_EQ(Get(name), machineKeys + kRegisters + kProgram +
                             "Labels=LOAD;RUN;;;CLEAR\r\nFunctions=a;b;c;d;e\r\nSteps=300\r\n");

    auto copy = Fresh();
    copy->insert(true);
    EXPECT_FALSE(Restore(*copy, ""));
    EXPECT_TRUE(copy->continuous());
    EXPECT_FALSE(copy->insert());
    EXPECT_EQ(copy->steps(), 300);
    copy->steps(224);
    EXPECT_EQ(Memory(*copy), Memory(*machine));
    EXPECT_EQ(ReadIni(name, "Program", "Labels", ""), "LOAD;RUN;;;CLEAR");
}

// Without continuous memory only the Machine switches are written. Restoring that file sets off
// and program mode, and also clears the register and step the copy had, so an empty memory is what
// loads.
TEST_F(StateFileTest, StateFileWithoutContinuousMemoryHoldsOnlyTheMachine) {
    MakeMachine(*machine);
    machine->run(false);
    machine->off(true);
    EXPECT_FALSE(Backup(*machine, ""));
    EXPECT_EQ(Get(Path("orvane.ini")),
              "[Machine]\r\nSimulator=Orvane\r\nOn=False\r\nPrgm=True\r\nContinuous=False\r\n"
              "Formatted=True\r\nInsert=True\r\n");

    // The next start comes up with the switches, and with empty memory.
    auto copy = Fresh();
    Store(*copy, 3, "5");
    Record(*copy, {"01 "});
    EXPECT_FALSE(Restore(*copy, ""));
    EXPECT_TRUE(copy->off());
    EXPECT_FALSE(copy->run());
    EXPECT_EQ(copy->registerValue(3), 0);
    EXPECT_EQ(copy->used(), 0);
}

// Both directions end the number entry started by 7, enable stack lift and set advanceStep;
// restore also clears the errMath set just before it.
TEST_F(StateFileTest, BackupAndRestoreEndWithLiftEnabledAndEntryEnded) {
    MakeMachine(*machine);
    KeyStrokes(*machine, "7");
    ASSERT_TRUE(machine->numberEntry());
    EXPECT_FALSE(Backup(*machine, Path("all.prg")));
    EXPECT_TRUE(machine->stackLift());
    EXPECT_FALSE(machine->numberEntry());
    EXPECT_TRUE(machine->advanceStep());
    KeyStrokes(*machine, "8");
    machine->error(errMath);
    EXPECT_FALSE(Restore(*machine, Path("all.prg")));
    EXPECT_TRUE(machine->stackLift());
    EXPECT_FALSE(machine->numberEntry());
    EXPECT_TRUE(machine->advanceStep());
    EXPECT_EQ(machine->error(), 0);  // loading a program clears a pending error
}

// ---- Which part of a file goes where --------------------------------------------------

TEST_F(StateFileTest, ACardWithOnlyZerosIsStillADataCard) {
    // A fresh engine in run mode writes a card holding only R00=0. Restoring it still counts as a
    // data card: R5 goes back to 0 while step 1 stays.
    EXPECT_FALSE(Backup(*machine, Path("zeros.crd")));
    EXPECT_EQ(Get(Path("zeros.crd")), kMachineSection + "[Registers]\r\nR00=0\r\n");
    Record(*machine, {"01 "});
    Store(*machine, 5, "9");
    EXPECT_FALSE(Restore(*machine, Path("zeros.crd")));
    EXPECT_EQ(machine->registerValue(5), 0);
    EXPECT_EQ(machine->programStep(1), "01 ");
}

// Twelve steps with codes 11 to 22 are recorded and the counter is set to 10. The card's three
// steps land at 11 to 13, step 10 (code 20) stays, everything after the card is cleared, used
// becomes 10 + 3 = 13 and the counter stays at 10.
TEST_F(StateFileTest, AProgramLandsAfterTheCurrentStep) {
    std::vector<std::string> old;
    for (int i = 1; i <= 12; ++i)
        old.push_back(std::to_string(10 + i) + " ");
    Record(*machine, old);
    Put(Path("three.crd"), kMachineSection + "[Program]\r\n001=01 \r\n002=02 \r\n003=03 \r\n");
    machine->counter(10);
    EXPECT_FALSE(Restore(*machine, Path("three.crd")));
    EXPECT_EQ(machine->programStep(10), "20 ");
    EXPECT_EQ(machine->programStep(11), "01 ");
    EXPECT_EQ(machine->programStep(13), "03 ");
    EXPECT_EQ(machine->programStep(14), "");  // the old step 14 was not on the card
    EXPECT_EQ(machine->used(), 13);
    EXPECT_EQ(machine->counter(), 10);
}

// An empty Program section with the counter at 2 keeps steps 1 and 2 and clears 3 and 4, so used
// drops to 2. A card saved afterwards still holds step 2, which ReadIni returns as 02.
TEST_F(StateFileTest, AnEmptyProgramCardKeepsTheStepsUpToTheCounterInUse) {
    Record(*machine, {"01 ", "02 ", "03 ", "04 "});
    Put(Path("empty.crd"), kMachineSection + "[Program]\r\nPrecision=3\r\n");
    machine->counter(2);
    EXPECT_FALSE(Restore(*machine, Path("empty.crd")));
    EXPECT_EQ(machine->programStep(2), "02 ");
    EXPECT_EQ(machine->programStep(3), "");
    EXPECT_EQ(machine->used(), 2);
    // So a save keeps them.
    machine->run(false);
    EXPECT_FALSE(Backup(*machine, Path("saved.crd")));
    EXPECT_EQ(ReadIni(Path("saved.crd"), "Program", "002", ""), "02");
}

// R25 holds the index from which a data card loads. A card of 26 values loads from that register
// upward: -3.7 (keyed as 3.7 CHS) starts at 3, and 30 or 1e99 loads nothing. Registers below the
// start keep their old value, R25 included.
TEST_F(StateFileTest, RegistersLoadFromTheNumberInIUpwards) {
    std::string card = kMachineSection + "[Registers]\r\n";
    for (int i = 0; i < 26; ++i)
        card += "R" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "=" +
                std::to_string(100 + i) + "\r\n";
    Put(Path("data.crd"), card);
    const struct {
        const char* index;
        int first;  // the first register loaded; 26 for none
    } cases[] = {{"0", 0}, {"5", 5}, {"3.7c", 3}, {"30", 26}, {"1e99", 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto m = Fresh();
        // R0 to R24 are first set to 1, so any register the card did not load still reads 1.
        for (int16_t i = 0; i < 25; ++i)
            Store(*m, i, "1");
        Store(*m, 25, c.index);
        const double index = m->registerValue(25);
        EXPECT_FALSE(Restore(*m, Path("data.crd")));
        for (int16_t i = 0; i < 26; ++i) {
            const double kept = i == 25 ? index : 1;
            EXPECT_EQ(m->registerValue(i), i < c.first ? kept : 100 + i) << "register " << i;
        }
    }
}

// Steps and Registers in the Program section can raise the memory sizes above 224 and 26, but
// smaller or unreadable values keep those sizes. 5000 and 100 are held to 999 and 69, +400 reads
// as 400, and R29 loads only when the registers reach past it.
TEST_F(StateFileTest, TheStateFileGrowsMemoryButNeverShrinksIt) {
    const struct {
        const char* steps;
        const char* registers;
        int16_t expectedSteps;
        int16_t expectedRegisters;
    } cases[] = {
        {"300", "30", 300, 30},   {"100", "10", 224, 26},    {"5000", "100", 999, 69},
        {"99999", "-5", 224, 26}, {"+400", "+-30", 400, 26}, {"abc", "", 224, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        Put(Path("size.ini"), kMachineSection + "[Registers]\r\nR29=29\r\n[Program]\r\nSteps=" +
                                  c.steps + "\r\nRegisters=" + c.registers + "\r\n");
        auto m = Fresh();
        EXPECT_FALSE(Restore(*m, Path("size.ini")));
        EXPECT_EQ(m->steps(), c.expectedSteps);
        EXPECT_EQ(m->registers(), c.expectedRegisters);
        EXPECT_EQ(m->permanent(), c.expectedRegisters);
        EXPECT_EQ(m->registerValue(29), c.expectedRegisters > 29 ? 29 : 0);
    }
}

// Each value reads as the number it begins with, then is held to the machine's range. Magnitudes
// above 9.99999999999e99 saturate; 1e-150 flushes to 0 while 9.99999999999999e-100 rounds up to
// 1e-99. NaN, infinities, hex forms and a leading e read 0, and -0 becomes a zero with no sign.
TEST_F(StateFileTest, RegisterValuesReadAsTheNumberTheyBeginWith) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.5E+20", 1.5e20},
        {"1.5e+20", 1.5e20},
        {"-2", -2},
        {"+7", 7},
        {"2.5x", 2.5},
        {"e5", 0},
        {"", 0},
        {"1e", 1},
        {"1-2", 1},
        {"1.2.3", 1.2},
        {"--5", 0},
        {".5", 0.5},
        {"1e999", 9.99999999999e99},
        {"-1e999", -9.99999999999e99},
        {"5e200", 9.99999999999e99},
        {"1E+99999999999999999999", 9.99999999999e99},
        {"1e-999", 0},
        {"1e-150", 0},
        {"9.99999999999999e-100", 1e-99},
        {"9.999999999999999e99", 9.99999999999e99},
        {"-9.9999999999999e99", -9.99999999999e99},
        {"9.999999999992e99", 9.99999999999e99},
        {"nan", 0},
        {"-inf", 0},
        {"inf", 0},
        {"0x1p3", 0},
        {"-0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Put(Path("value.prg"), kMachineSection + "[Registers]\r\nR01=" + c.text + "\r\n");
        EXPECT_FALSE(Restore(*machine, Path("value.prg")));
        EXPECT_EQ(machine->registerValue(1), c.value);
        // EXPECT_EQ treats -0 as equal to 0, so the sign bit is checked on its own.
        EXPECT_FALSE(std::signbit(machine->registerValue(1)) && c.value == 0);
    }
}

// A step keeps its leading run of digits and blanks, with leading blanks dropped and exactly one
// closing blank. Text after that run is cut, inner double blanks stay, and a value that does not
// start with a digit gives an empty step that used does not count.
TEST_F(StateFileTest, StepValuesReadAsTheirLeadingCode) {
    const struct {
        const char* text;
        const char* step;
    } cases[] = {
        {"31 22 11 ", "31 22 11 "},
        {"31 22 11", "31 22 11 "},
        {"31 22 11 ; f GSB A", "31 22 11 "},
        {"  84  ", "84 "},
        {"hello", ""},
        {"", ""},
        {"-12", ""},
        {"12a", "12 "},
        {"3122", "3122 "},
        {"31  22", "31  22 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Put(Path("step.prg"), kMachineSection + "[Program]\r\n001=" + c.text + "\r\n");
        EXPECT_FALSE(Restore(*machine, Path("step.prg")));
        EXPECT_EQ(machine->programStep(1), c.step);
        EXPECT_EQ(machine->used(), c.step[0] != '\0' ? 1 : 0);
    }
}

// A switch or flag changes only for True or False in any letter case, so tRUE sets Prgm and run
// reads false. Other text such as maybe, no or yes leaves the value as it was. Out-of-range
// settings end within range: Precision -3 reads 3, 10 reads 8, and Display and Mode read 0 and 1.
TEST_F(StateFileTest, SettingsAndSwitchesAreHeldInRangeOrKept) {
    Put(Path("settings.ini"), kMachineSection +
                                  "Continuous=maybe\r\nOn=0\r\nPrgm=tRUE\r\nFormatted=no\r\n"
                                  "Insert=False\r\n[Program]\r\nPrecision=-3\r\nDisplay=7\r\n"
                                  "Mode=-1\r\nFlag 1=yes\r\nFlag 3=TRUE\r\n");
    machine->display(2);
    machine->mode(0);
    EXPECT_FALSE(Restore(*machine, Path("settings.ini")));
    EXPECT_FALSE(machine->continuous());  // "maybe" keeps the value
    EXPECT_TRUE(machine->off());
    EXPECT_FALSE(machine->run());
    EXPECT_TRUE(machine->formatted());
    EXPECT_FALSE(machine->insert());
    EXPECT_EQ(machine->precision(), 3);
    EXPECT_EQ(machine->display(), 0);
    EXPECT_EQ(machine->mode(), 1);
    EXPECT_FALSE(machine->flag(1));
    EXPECT_TRUE(machine->flag(3));

    Put(Path("settings.prg"), kMachineSection + "[Program]\r\nPrecision=10\r\nDisplay=x\r\n");
    EXPECT_FALSE(Restore(*machine, Path("settings.prg")));
    EXPECT_EQ(machine->precision(), 8);
    EXPECT_EQ(machine->display(), 0);
}

TEST_F(StateFileTest, SimulatorMustBeginWithTheProductName) {
    Put(Path("newer.CRD"), "[Machine]\r\nSimulator=OrvaneX 2.0\r\n[Program]\r\n001=01 \r\n");
    EXPECT_FALSE(Restore(*machine, Path("newer.CRD")));
    EXPECT_EQ(machine->programStep(1), "01 ");
    EXPECT_TRUE(messages.empty());
}

// ---- Refused files --------------------------------------------------------------------

TEST_F(StateFileTest, RefusedFilesChangeNothing) {
    // Each file fails one check: a foreign product, the wrong letter case, a name shorter than the
    // product, an unknown or missing extension, and a folder where a file should be.
    Put(Path("foreign.crd"), "[Machine]\r\nSimulator=Elsewhere\r\n[Registers]\r\nR00=1\r\n");
    Put(Path("lower.prg"), "[Machine]\r\nSimulator=orvane\r\n[Program]\r\n001=01 \r\n");
    Put(Path("short.prg"), "[Machine]\r\nSimulator=Orv\r\n");
    Put(Path("card.txt"), kMachineSection);
    Put(Path("card"), kMachineSection);
    fs::create_directory(Path("folder.crd"));
    // A missing card or program raises File not found only when continuous memory is on. A missing
    // state file with continuous memory gives errMemoryLost and no message.
    const struct {
        const char* name;
        bool continuous;
        const char* message;  // empty: none
        int16_t error;
    } cases[] = {
        {"card.txt", false, "Invalid file type.", 0},
        {"card", false, "Invalid file type.", 0},
        {"foreign.crd", false, kForeign, 0},
        {"lower.prg", false, kForeign, 0},
        {"short.prg", false, kForeign, 0},
        {"folder.crd", false, "Cannot read folder.crd\nIt is not a file.", 0},
        {"missing.crd", true, "File not found.", 0},
        {"missing.prg", true, "File not found.", 0},
        {"missing.crd", false, "", 0},
        {"missing.ini", false, "", 0},
        {"missing.ini", true, "", errMemoryLost},
        {"", true, "", errMemoryLost},  // the state file, which is missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Fresh();
        MakeMachine(*m);
        m->continuous(c.continuous);
        KeyStrokes(*m, "7");
        const std::string before = Machine(*m);
        messages.clear();
        // Every case must return true and leave the Machine text unchanged once the error is
        // cleared, with the number entry started by 7 ended and stack lift enabled.
        EXPECT_TRUE(Restore(*m, c.name[0] != '\0' ? Path(c.name) : ""));
        const std::vector<std::string> expected =
            c.message[0] != '\0' ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(m->error(), c.error);
        m->error(0);
        EXPECT_EQ(Machine(*m), before);
        EXPECT_TRUE(m->stackLift());
        EXPECT_FALSE(m->numberEntry());
        EXPECT_TRUE(m->advanceStep());
    }
}

// Only the final suffix counts, so card.crd.bak is refused like the others, and nothing is
// written.
TEST_F(StateFileTest, BackupRefusesOtherTypes) {
    for (const char* name : {"card.txt", "card", "card.crd.bak"}) {
        SCOPED_TRACE(name);
        messages.clear();
        EXPECT_TRUE(Backup(*machine, Path(name)));
        EXPECT_EQ(messages, std::vector<std::string>{"Invalid program or file type."});
        EXPECT_FALSE(fs::exists(Path(name)));
    }
}

// backup trims blanks around the name and writes the trimmed name back; .CRD in capitals is a
// card, saved as a data card because the engine is in run mode.
TEST_F(StateFileTest, BackupTrimsTheNameAndAcceptsCapitals) {
    std::string name = "  " + Path("Card.CRD") + "  ";
    EXPECT_FALSE(machine->backup(name));
    EXPECT_EQ(name, Path("Card.CRD"));
    EXPECT_EQ(Get(name), kMachineSection + "[Registers]\r\nR00=0\r\n");
}

// ---- Saves that fail keep the old file --------------------------------------------------

// The message of a failed save of card.crd, with the system's reason after it.
std::string CannotWrite(const std::string& strReason) {
    return "Cannot write to card.crd\nIt may be write protected.\n" + strReason;
}

// Installed through SetRenameFunction so the save's rename fails with EIO.
int FailingRename(const char*, const char*) {
    errno = EIO;
    return -1;
}

// A full disk, a file system mounted read-only and a used-up quota, met at the first write.
int gFailure = 0;
// A save-step hook: every step but Write goes ahead, and Write fails with gFailure in errno, so
// the backup fails at its first write.
bool FailingWrite(SaveStep step) {
    if (step != SaveStep::Write) return true;
    errno = gFailure;
    return false;
}

// Each errno value must map to its own sentence after the fixed message, and the old card must
// keep its bytes. The hook is removed at the end because TearDown resets only the rename function.
TEST_F(StateFileTest, AFailedSaveTellsTheSystemsReason) {
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOSPC, "The disk is full."},
        {EROFS, "The file system is read-only."},
        {EDQUOT, "The disk quota is used up."},
        {EIO, "Input/output error."},
    };
    Put(Path("card.crd"), "the old card");
    SetSaveStepHook(&FailingWrite);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        gFailure = c.error;
        messages.clear();
        EXPECT_TRUE(Backup(*machine, Path("card.crd")));
        EXPECT_EQ(messages, std::vector<std::string>{CannotWrite(c.reason)});
        EXPECT_EQ(Get(Path("card.crd")), "the old card");
    }
    SetSaveStepHook(nullptr);
}

// With the rename failing, the card keeps its old bytes and the folder holds only card.crd and
// seed.prg, so the save left no other file behind; stack lift and advanceStep are set even after
// the failure.
TEST_F(StateFileTest, ASaveInterruptedBeforeTheRenameKeepsTheOldCard) {
    Put(Path("card.crd"), "the old card");
    MakeMachine(*machine);
    SetRenameFunction(&FailingRename);
    EXPECT_TRUE(Backup(*machine, Path("card.crd")));
    EXPECT_EQ(messages, std::vector<std::string>{CannotWrite("Input/output error.")});
    EXPECT_EQ(Get(Path("card.crd")), "the old card");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"card.crd", "seed.prg"}));
    EXPECT_TRUE(machine->stackLift());
    EXPECT_TRUE(machine->advanceStep());
}

// With write permission removed, the save cannot create its file in the folder. When access still
// allows writing, as for root, the target moves under a plain file, which fails with another
// reason. Permissions are given back at the end so TearDown can remove the folder.
TEST_F(StateFileTest, ASaveIntoAFolderThatCannotBeWrittenKeepsTheOldCard) {
    const std::string locked = Path("locked");
    fs::create_directory(locked);
    Put(locked + "/card.crd", "the old card");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::string target = locked + "/card.crd";
    std::string reason = "Permission denied.";
    if (::access(locked.c_str(), W_OK) == 0) {
        // As root a folder's mode does not stop the write; a "folder" that is a file does.
        Put(Path("plain"), "a file");
        target = Path("plain") + "/card.crd";
        reason = "A part of the folder's path is not a folder.";
    }
    EXPECT_TRUE(Backup(*machine, target));
    EXPECT_EQ(messages, std::vector<std::string>{CannotWrite(reason)});
    EXPECT_EQ(Get(locked + "/card.crd"), "the old card");
    fs::permissions(locked, fs::perms::owner_all);
}

// A read-only card must survive a failed save; root ignores the file mode, so the test is skipped
// there.
TEST_F(StateFileTest, ASaveOverAReadOnlyCardKeepsIt) {
    Put(Path("card.crd"), "the old card");
    fs::permissions(Path("card.crd"), fs::perms::owner_read);
    if (::access(Path("card.crd").c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running as root: file modes do not protect; the failing rename and "
                        "the unwritable folder cover the lost write";
    }
    EXPECT_TRUE(Backup(*machine, Path("card.crd")));
    EXPECT_EQ(messages, std::vector<std::string>{CannotWrite("Permission denied.")});
    EXPECT_EQ(Get(Path("card.crd")), "the old card");
}

// A card whose folder is missing is refused with the no-such-file reason, and the folder is not
// created, unlike the state file's folder.
TEST_F(StateFileTest, ASaveIntoAMissingFolderIsReported) {
    EXPECT_TRUE(Backup(*machine, Path("none/card.crd")));
    EXPECT_EQ(messages, std::vector<std::string>{CannotWrite("No such file or folder.")});
    EXPECT_FALSE(fs::exists(Path("none")));
}

// A value read from a file is held in the machine as a result is: a save, a load and a
// second save give the same bytes for any value.
TEST_F(StateFileTest, SaveLoadSaveIsByteIdenticalAtTheEdgeOfTheRange) {
    // Values at the edge of the range are clamped or rounded on the first load, so the first and
    // second saves must write identical bytes.
    for (const char* value : {"9.999999999999999e99", "9.99999999999951e99", "-9.9999999999996e99",
                              "9.99999999999e99", "1.000000000000001e-99", "123.456"}) {
        SCOPED_TRACE(value);
        Put(Path("edge.prg"), kMachineSection + "[Registers]\r\nR01=" + value + "\r\n");
        auto first = Fresh();
        ASSERT_FALSE(Restore(*first, Path("edge.prg")));
        ASSERT_FALSE(Backup(*first, Path("once.prg")));
        auto second = Fresh();
        ASSERT_FALSE(Restore(*second, Path("once.prg")));
        ASSERT_FALSE(Backup(*second, Path("twice.prg")));
        EXPECT_EQ(Get(Path("twice.prg")), Get(Path("once.prg")));
    }
}

// A 251-byte file name is saved without a message and can be restored.
TEST_F(StateFileTest, ACardWithTheLongestNameAFolderTakesIsSaved) {
    MakeMachine(*machine);
    const std::string name = Path(std::string(247, 'n') + ".crd");  // 251 bytes
    ASSERT_EQ(fs::path(name).filename().string().size(), 251u);
    EXPECT_FALSE(Backup(*machine, name));
    EXPECT_TRUE(messages.empty());
    auto copy = Fresh();
    EXPECT_FALSE(Restore(*copy, name));
}

// ---- A state file that cannot be read is kept ---------------------------------------------

// A state file the user cannot read, or that is not one of this calculator's, is named for
// what it is at start, and at the first save it is moved aside to NAME.unreadable instead of
// being written over; when that name is taken, nothing is written at all.
TEST_F(StateFileTest, AStateFileThatCannotBeReadIsMovedAsideOnceAndNeverLost) {
    // The FF FE byte-order mark, then a zero after each byte, gives a UTF-16 little-endian copy of
    // a valid file, which the loader refuses as foreign.
    std::string utf16 = "\xFF\xFE";
    for (char c : kMachineSection + "[Registers]\r\nR01=5\r\n") {
        utf16 += c;
        utf16 += '\0';
    }
    // Padding a valid file with ';' to one byte past IniFileLimit makes it too large to read.
    std::string big = kMachineSection + "[Registers]\r\nR01=5\r\n";
    big.resize(IniFileLimit + 1, ';');
    const struct {
        const char* name;
        std::string bytes;
        mode_t mode;
        const char* message;
    } cases[] = {
        {"UTF-16", utf16, 0600, kForeign},
        {"too large", big, 0600, "Cannot read orvane.ini\nThe file is larger than 4 MiB."},
        {"no permission", kMachineSection, 0, "Cannot read orvane.ini\nPermission denied."},
    };
    // Each case makes the state file unreadable, restores (refused with its message), then saves,
    // which moves the file to orvane.ini.unreadable and writes a new state file that must restore
    // to the same Memory. With the .unreadable file still present, a second save writes nothing
    // and both files keep the bad bytes.
    const std::string state = Path("orvane.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(state);
        fs::remove(state + ".unreadable");
        Put(state, c.bytes);
        ::chmod(state.c_str(), c.mode);
        if (c.mode == 0 && ::access(state.c_str(), R_OK) == 0) {
            continue;  // running as root: file modes do not stop a read
        }
        auto m = Fresh();
        m->continuous(true);
        messages.clear();
        EXPECT_TRUE(Restore(*m, ""));
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        MakeMachine(*m);
        messages.clear();
        EXPECT_FALSE(Backup(*m, ""));
        EXPECT_EQ(messages, std::vector<std::string>{
                                "orvane.ini could not be read and has been kept as \n"
                                "orvane.ini.unreadable; the memory is saved in a new orvane.ini."});
        ::chmod((state + ".unreadable").c_str(), 0600);
        EXPECT_EQ(Get(state + ".unreadable"), c.bytes);
        auto copy = Fresh();
        EXPECT_FALSE(Restore(*copy, ""));
        EXPECT_EQ(Memory(*copy), Memory(*m));

        // Once more, with the earlier one still there: it is not replaced, and the new
        // unreadable file is not written over either.
        Put(state, c.bytes);
        ::chmod(state.c_str(), c.mode);
        auto again = Fresh();
        EXPECT_TRUE(Restore(*again, ""));
        messages.clear();
        EXPECT_TRUE(Backup(*again, ""));
        EXPECT_EQ(messages, std::vector<std::string>{
                                "orvane.ini could not be read and is kept as it is \n"
                                "(orvane.ini.unreadable exists already); the memory was not "
                                "saved."});
        ::chmod(state.c_str(), 0600);
        EXPECT_EQ(Get(state), c.bytes);
        EXPECT_EQ(Get(state + ".unreadable"), c.bytes);
    }
    // A card that cannot be read is only refused: the file moved aside is the state file.
    Put(Path("card.crd"), utf16);
    messages.clear();
    EXPECT_TRUE(Restore(*machine, Path("card.crd")));
    EXPECT_FALSE(Backup(*machine, Path("card.crd")));
    EXPECT_FALSE(fs::exists(Path("card.crd.unreadable")));
}

// The state file that could not be read is known by the file, not by the name a save gives:
// another spelling or a link to it moves it aside before anything is written there.
TEST_F(StateFileTest, TheUnreadableStateFileIsKeptWhateverNameASaveUses) {
    const std::string state = Path("orvane.ini");
    const std::string bytes = "[Machine]\r\nSimulator=Other\r\n";
    // The two links and a path through /./ all reach the state file. A save under any of these
    // names must first move the unreadable file aside, even through the .crd link, whose extension
    // makes the save a card.
    fs::create_symlink(state, Path("link.ini"));
    fs::create_symlink(state, Path("link.crd"));
    for (const std::string& name :
         {folder.string() + "/./orvane.ini", Path("link.ini"), Path("link.crd")}) {
        SCOPED_TRACE(name);
        fs::remove(state + ".unreadable");
        Put(state, bytes);
        auto m = Fresh();
        EXPECT_TRUE(Restore(*m, ""));
        messages.clear();
        EXPECT_FALSE(Backup(*m, name));
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_TRUE(messages[0].starts_with("orvane.ini could not be read and has been kept"))
            << messages[0];
        EXPECT_EQ(Get(state + ".unreadable"), bytes);
    }
}

// When the state file that could not be read cannot be moved aside, the message says why.
TEST_F(StateFileTest, AMoveAsideThatFailsNamesItsCause) {
    // NAME.unreadable is longer than a folder entry may be.
    const std::string bare = std::string(246, 'o') + ".ini";
    // The 250-byte name exceeds the allowed entry length once .unreadable is added, so the move
    // fails. backup returns true, the message carries the system's reason, and the file keeps its
    // bytes.
    const std::string state = Path(bare);
    const std::string bytes = "[Machine]\r\nSimulator=Other\r\n";
    Put(state, bytes);
    auto m = Fresh();
    m->stateFile(state);
    EXPECT_TRUE(Restore(*m, ""));
    messages.clear();
    EXPECT_TRUE(Backup(*m, ""));
    EXPECT_EQ(messages, std::vector<std::string>{
                            bare + " could not be read and is kept as it is \n(it could not be "
                                   "moved: File name too long.); the memory was not saved."});
    EXPECT_EQ(Get(state), bytes);
}

// ---- The corpus of damaged files ------------------------------------------------------

struct CorpusCase {
    const char* message;  // nullptr: accepted
    // Runs only for accepted files, on the engine after its restore.
    std::function<void(clsOrvane&)> check;
};

// ORVANE_TEST_DATA must be defined at build time as the folder holding the test data.
const fs::path kCorpus = fs::path(ORVANE_TEST_DATA) / "malformed";

// Maps each corpus file name to its expected outcome: a refusal message, or a check of what the
// restore left. The map is a function-local static, built once on first use.
const std::map<std::string, CorpusCase>& Corpus() {
    static const std::map<std::string, CorpusCase> cases = {
        {"binary.crd", {kForeign, nullptr}},
        {"utf16.prg", {kForeign, nullptr}},
        {"empty.crd", {kForeign, nullptr}},
        {"nul_in_simulator.crd", {kForeign, nullptr}},
        {"foreign.crd", {kForeign, nullptr}},
        {"lowercase.prg", {kForeign, nullptr}},
        {"sections_only.crd", {kForeign, nullptr}},
        {"no_machine_section.prg", {kForeign, nullptr}},
        {"nul_after_simulator.prg",
         {nullptr, [](clsOrvane& m) { EXPECT_EQ(m.registerValue(1), 5); }}},
        {"no_equals.prg",
         {nullptr,
          [](clsOrvane& m) {
              // A line without = sets nothing, so R2 stays 0 and step 1 is empty, yet used still
              // counts up to step 2.
              EXPECT_EQ(m.registerValue(2), 0);
              EXPECT_EQ(m.registerValue(3), 3);
              EXPECT_EQ(m.programStep(1), "");
              EXPECT_EQ(m.programStep(2), "01 ");
              EXPECT_EQ(m.used(), 2);
          }}},
        {"duplicates.prg",
         {nullptr,
          [](clsOrvane& m) {
              EXPECT_EQ(m.registerValue(1), 1);
              EXPECT_EQ(m.registerValue(2), 0);
              EXPECT_EQ(m.programStep(1), "01 ");
          }}},
        {"no_final_break.crd",
         {nullptr,
          [](clsOrvane& m) {
              EXPECT_EQ(m.registerValue(5), 7);
              EXPECT_EQ(m.programStep(1), "99 ");  // a data card keeps the program
          }}},
        {"cr_only.prg",
         {nullptr,
          [](clsOrvane& m) {
              EXPECT_EQ(m.registerValue(1), 4);
              EXPECT_EQ(m.programStep(1), "31 22 11 ");
          }}},
        {"lf_only.ini",
         {nullptr,
          [](clsOrvane& m) {
              EXPECT_TRUE(m.continuous());
              EXPECT_EQ(m.registerValue(1), 4);
              EXPECT_EQ(m.programStep(1), "31 22 11 ");
              EXPECT_TRUE(m.flag(1));
          }}},
        {"long_values.prg",
         {nullptr,
          [](clsOrvane& m) {
              // EXPECT_DOUBLE_EQ allows a few units in the last place, since a long run of digits
              // need not read back as one exact double.
              EXPECT_DOUBLE_EQ(m.registerValue(1), 1.1111111111111111e78);
              EXPECT_EQ(m.registerValue(2), 0);
              std::string code;  // 79 characters of "01 01 ...", then the blank
              while (code.size() < 79)
                  code += "01 ";
              // The step is cut to 79 characters and given its closing blank, 80 in all, the limit
              // ExpectSoundMachine checks.
              EXPECT_EQ(m.programStep(1), code.substr(0, 79) + " ");
          }}},
        {"numbers.prg",
         {nullptr,
          [](clsOrvane& m) {
              EXPECT_EQ(m.registerValue(1), 9.99999999999e99);
              EXPECT_EQ(m.registerValue(2), -9.99999999999e99);
              EXPECT_EQ(m.registerValue(7), 9.99999999999e99);
              EXPECT_EQ(m.registerValue(11), 1.2);
              EXPECT_EQ(m.registerValue(12), 2.5);
              EXPECT_EQ(m.registerValue(16), 7);
              EXPECT_EQ(m.registerValue(17), 9.99999999999e99);
              EXPECT_EQ(m.registerValue(18), 1e-99);
              for (int16_t i : {3, 4, 5, 6, 8, 9, 10, 13, 14, 19, 20}) {
                  EXPECT_EQ(m.registerValue(i), 0) << "register " << i;
              }
              EXPECT_EQ(m.registerValue(15), 1);
          }}},
        {"bad_steps.prg",
         {nullptr,
          [](clsOrvane& m) {
              // Element i - 1 is the expected code of step i; used reaches 7, the last step that
              // is not empty, although steps 1, 4 and 5 are empty.
              const std::vector<std::string> steps = {"", "31 22 11 ", "3122 ",  "",
                                                      "", "12 ",       "31  22 "};
              for (int16_t i = 1; i <= 7; ++i)
                  EXPECT_EQ(m.programStep(i), steps[i - 1]);
              EXPECT_EQ(m.programStep(8), "");
              EXPECT_EQ(m.used(), 7);
          }}},
        {"bad_settings.ini",
         {nullptr,
          [](clsOrvane& m) {
              // Invalid settings leave the fresh engine's values, including precision 2 and the
              // sizes 224 and 26.
              EXPECT_FALSE(m.continuous());
              EXPECT_TRUE(m.off());
              EXPECT_FALSE(m.run());
              EXPECT_TRUE(m.formatted());
              EXPECT_TRUE(m.insert());
              EXPECT_EQ(m.precision(), 2);
              EXPECT_EQ(m.display(), 0);
              EXPECT_EQ(m.mode(), 1);
              EXPECT_EQ(m.steps(), 224);
              EXPECT_EQ(m.registers(), 26);
              EXPECT_FALSE(m.flag(1));
              EXPECT_TRUE(m.flag(3));
          }}},
        {"bom.prg", {nullptr, [](clsOrvane& m) { EXPECT_EQ(m.registerValue(1), 1); }}},
        {"huge_sizes.ini",
         {nullptr,
          [](clsOrvane& m) {
              // Sizes above the maximum are held to 999 steps and 69 registers, and values at the
              // top of each range still load.
              EXPECT_EQ(m.steps(), 999);
              EXPECT_EQ(m.registers(), 69);
              EXPECT_EQ(m.registerValue(68), 1);
              EXPECT_EQ(m.programStep(998), "01 ");
              EXPECT_EQ(m.used(), 998);
          }}},
    };
    return cases;
}

// Whatever a file holds, the machine stays one the rest of the program can work with.
void ExpectSoundMachine(clsOrvane& m) {
    // Registers must be finite and below 1e100 in magnitude. Steps must be empty, or digits and
    // blanks at most 80 long ending in a blank. used, precision, display and mode must stay within
    // the bounds below.
    for (int16_t i = 0; i < m.registers(); ++i) {
        const double value = m.registerValue(i);
        EXPECT_TRUE(std::isfinite(value) && std::fabs(value) < 1e100) << "register " << i;
    }
    for (int16_t i = 1; i <= m.steps(); ++i) {
        const std::string& code = m.programStep(i);
        EXPECT_TRUE(code.empty() || (code.back() == ' ' && code.size() <= 80 &&
                                     code.find_first_not_of("0123456789 ") == std::string::npos))
            << "step " << i;
    }
    EXPECT_LE(m.used(), m.steps());
    EXPECT_LE(m.precision(), 9);
    EXPECT_LE(m.display(), 2);
    EXPECT_LE(m.mode(), 2);
}

// Every file in the corpus folder must have an entry, and the count at the end shows every entry
// has a file. A refused file must change nothing and an accepted one must raise no message.
TEST_F(StateFileTest, DamagedFilesAreRefusedOrReadSoundly) {
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(kCorpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto found = Corpus().find(name);
        ASSERT_NE(found, Corpus().end()) << "every damaged file needs its expected outcome";
        ++seen;
        auto m = Fresh();
        // Step 1 = 99 and R5 = 3 are set before each load, so partial changes and refusals both
        // show in the Machine text.
        Record(*m, {"99 "});
        Store(*m, 5, "3");
        const std::string before = Machine(*m);
        messages.clear();
        const bool refused = Restore(*m, entry.path().string());
        if (found->second.message != nullptr) {
            EXPECT_TRUE(refused);
            EXPECT_EQ(messages, std::vector<std::string>{found->second.message});
            EXPECT_EQ(Machine(*m), before);
        } else {
            EXPECT_FALSE(refused);
            EXPECT_TRUE(messages.empty());
            found->second.check(*m);
        }
        ExpectSoundMachine(*m);

        // The reader gives the same answers as ReadIni for the keys a loader asks.
        clsIniFile file;
        file.load(entry.path().string());
        for (const char* key : {"Simulator", "R01", "001", "Labels", "Steps"}) {
            for (const char* section : {"Machine", "Registers", "Program"}) {
                EXPECT_EQ(file.read(section, key, "d"),
                          ReadIni(entry.path().string(), section, key, "d"));
            }
        }
    }
    EXPECT_EQ(seen, static_cast<int>(Corpus().size()));
}

// A file's contents already read restore as the file itself does: a backup of each kind gives
// the same machine either way, and a kind that is no file's is refused, leaving all alone.
TEST_F(StateFileTest, ContentsInMemoryRestoreAsTheirFile) {
    MakeMachine(*machine);
    // For each kind the saved file is restored once from disk and once from its parsed contents
    // with the kind passed in, and both engines must print the same Machine text.
    for (const std::string kind : {"ini", "crd", "prg"}) {
        SCOPED_TRACE(kind);
        std::string name = Path("saved." + kind);
        ASSERT_FALSE(machine->backup(name));
        std::unique_ptr<clsOrvane> fromFile = Fresh();
        ASSERT_FALSE(fromFile->restore(name));
        clsIniFile contents;
        contents.parse(Get(name));
        std::unique_ptr<clsOrvane> fromMemory = Fresh();
        ASSERT_FALSE(fromMemory->restore(contents, kind));
        EXPECT_EQ(Machine(*fromMemory), Machine(*fromFile));
    }
    clsIniFile contents;
    contents.parse(Get(Path("saved.ini")));
    std::unique_ptr<clsOrvane> refused = Fresh();
    const std::string before = Machine(*refused);
    messages.clear();
    // An unknown kind is refused with the same message as an unknown file extension and changes
    // nothing.
    EXPECT_TRUE(refused->restore(contents, "txt"));
    EXPECT_EQ(Machine(*refused), before);
    EXPECT_EQ(messages, std::vector<std::string>{"Invalid file type."});
}

}  // namespace
}  // namespace orvane
