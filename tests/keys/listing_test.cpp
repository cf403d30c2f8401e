// Program listings: the mnemonic table against the instruction set, the listing text, the
// importer with its errors and the two benchmark programs typed as listings.
#include "modListing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "keys/instructionKinds.h"
#include "modInstructions.h"
#include "modNumber.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

const fs::path Listings = fs::path(ORVANE_TEST_DATA) / "listings";

// Every key-code text of one to three groups that the instruction table knows, with the
// stored forms of the recorded ones: the set the mnemonic table must match exactly.
struct InstructionSet {
    std::vector<std::string> codes;  // every complete, recorded code as keyed
    std::set<std::string> stored;
};

const InstructionSet& AllInstructions() {
    static const InstructionSet set = [] {
        InstructionSet result;
        // One buffer, rewritten in place: a million look-ups without a million strings.
        char strText[] = "00 00 00 ";
        const auto visit = [&](std::size_t length) {
            const std::string_view strCode(strText, length);
            const Instruction* entry = FindInstruction(strCode);
            if (entry == nullptr || testing::IsImmediate(entry->act)) return;
            result.codes.emplace_back(strCode);
            result.stored.insert(entry->strStored);
        };
        const auto put = [&](int intGroup, int intCode) {
            strText[3 * intGroup] = static_cast<char>('0' + intCode / 10);
            strText[3 * intGroup + 1] = static_cast<char>('0' + intCode % 10);
        };
        for (int a = 0; a < 100; ++a) {
            put(0, a);
            visit(3);
            for (int b = 0; b < 100; ++b) {
                put(1, b);
                visit(6);
                for (int c = 0; c < 100; ++c) {
                    put(2, c);
                    visit(9);
                }
            }
        }
        return result;
    }();
    return set;
}

// The name as someone typing in lower case writes it; the label letter keeps its case, which
// tells LBL A from LBL a.
std::string LowerWords(const std::string& strName) {
    std::string strLower = strName;
    for (std::size_t i = 0; i < strLower.size(); ++i) {
        const bool blnLast = i + 1 == strLower.size();
        const char c = strLower[i];
        if (blnLast && ((c >= 'A' && c <= 'E') || (c >= 'a' && c <= 'e'))) continue;
        if (c >= 'A' && c <= 'Z') strLower[i] = static_cast<char>(c - 'A' + 'a');
    }
    return strLower;
}

std::string WithoutBlanks(std::string strText) {
    std::erase(strText, ' ');
    return strText;
}

// ---- The mnemonic table -------------------------------------------------------------------

TEST(MnemonicTable, CoversExactlyTheStoredFormsOfTheInstructionSet) {
    std::set<std::string> named;
    for (const Mnemonic& entry : MnemonicTable()) {
        EXPECT_TRUE(named.insert(entry.strCode).second) << "twice: " << entry.strCode;
    }
    EXPECT_EQ(named, AllInstructions().stored);
    EXPECT_GT(named.size(), 250u);  // the instruction set is not empty by accident
}

TEST(MnemonicTable, EveryStoredFormRoundTripsThroughItsMnemonic) {
    std::set<std::string> names;
    for (const Mnemonic& entry : MnemonicTable()) {
        SCOPED_TRACE(entry.strCode + "= " + entry.strName);
        EXPECT_TRUE(names.insert(entry.strName).second) << "name used twice";
        EXPECT_EQ(MnemonicOf(entry.strCode), entry.strName);
        EXPECT_EQ(ReadInstruction(entry.strName), entry.strCode);
        EXPECT_EQ(ReadInstruction(LowerWords(entry.strName)), entry.strCode);
        EXPECT_EQ(ReadInstruction(WithoutBlanks(entry.strName)), entry.strCode);
        EXPECT_EQ(ReadInstruction(entry.strCode), entry.strCode);  // as raw key codes
        for (char c : entry.strName) {
            EXPECT_TRUE(c >= ' ' && c <= '~') << "not plain ASCII";
        }
    }
}

TEST(MnemonicTable, EveryKeyedFormReadsAsItsStoredForm) {
    for (const std::string& strCode : AllInstructions().codes) {
        const std::string& strStored = FindInstruction(strCode)->strStored;
        EXPECT_EQ(ReadInstruction(strCode), strStored) << strCode;
        EXPECT_EQ(MnemonicOf(strCode), MnemonicOf(strStored)) << strCode;
    }
}

TEST(MnemonicTable, CanonicalNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"31 25 11 ", "LBL A"}, {"32 25 11 ", "LBL a"},  {"31 22 03 ", "GSB 3"},
        {"22 24 ", "GTO (i)"},  {"33 61 05 ", "STO+ 5"}, {"33 24 ", "STO (i)"},
        {"35 34 ", "RCL I"},    {"35 24 ", "X<>I"},      {"31 62 ", "SIN"},
        {"32 62 ", "ASIN"},     {"32 71 ", "X<=Y?"},     {"31 61 ", "X<>0?"},
        {"35 53 ", "RDN"},      {"35 71 02 ", "F? 2"},   {"23 04 ", "DSP 4"},
        {"84 ", "R/S"},         {"35 62 ", "1/x"},       {"35 63 ", "y^x"},
        {"32 72 ", "->P"},      {"35 83 ", "H.MS+"},     {"07 ", "7"},
        {"83 ", "."},           {"22 31 13 ", "GTO c"},  {"32 22 15 ", "GSB e"},
        {"35 52 ", "X<->Y"},    {"32 61 ", "X<>Y?"},     {"31 72 ", "->R"},
        {"32 73 ", "->RAD"},    {"31 73 ", "->DEG"},     {"34 24 ", "RCL (i)"},
    };
    for (const auto& [strCode, strName] : cases)
        EXPECT_EQ(MnemonicOf(strCode), strName) << strCode;
}

TEST(MnemonicTable, OtherSpellingsAreRead) {
    const std::pair<const char*, const char*> cases[] = {
        // The panel's legends, with or without "?".
        {"X<>Y", "32 61 "},
        {"x<>y?", "32 61 "},
        {"X=0", "31 51 "},
        {"X - I", "35 24 "},
        {"X - Y", "35 52 "},
        {"P - S", "31 42 "},
        {"R v", "35 53 "},
        {"LST x", "35 82 "},
        {"N !", "35 81 "},
        {"PAUSE", "35 72 "},
        {"- x -", "31 84 "},
        // Common spellings.
        {"SIN-1", "32 62 "},
        {"tan^-1", "32 64 "},
        {"STO+5", "33 61 05 "},
        {"sto + 5", "33 61 05 "},
        {"STO×(i)", "33 71 24 "},
        {"(i)", "34 24 "},
        {"X#0?", "31 61 "},
        {"X≠Y?", "32 61 "},
        {"Σ+", "21 "},
        {"√x", "31 54 "},
        {"R->D", "31 73 "},
        {"F?2", "35 71 02 "},
        {"ENTER^", "41 "},
        // Letter case: the words in any case, the label letter as written.
        {"lbl A", "31 25 11 "},
        {"lbl a", "32 25 11 "},
        {"LBL f a", "32 25 11 "},
        {"lbl F A", "32 25 11 "},
        {"gto f e", "22 31 15 "},
        {"gsb e", "32 22 15 "},
        {"sto a", "33 11 "},
        {"rcl e", "34 15 "},
        {"frac", "32 83 "},
        {"space", "35 84 "},
        // Raw key codes, keyed digits included.
        {"31 07", "31 52 "},
        {"35 00", "35 82 "},
        {"24", "34 24 "},
        {" 33  05 ", "33 05 "},
    };
    for (const auto& [strText, strCode] : cases)
        EXPECT_EQ(ReadInstruction(strText), strCode) << strText;
}

TEST(MnemonicTable, TextsThatAreNoProgramStepAreRefused) {
    const char* cases[] = {
        "",          "   ",   "FOO",   "LBL F", "LBL 10",      "STO 10",      "SF 4",
        "GTO . 005", "11",    "31 11", "25",    "35 25",       "31 44",       "91",
        "31",        "31 25", "22 83", "99",    "31 25 11 05", "LBL A LBL B", "X<>Z",
    };
    for (const char* strText : cases)
        EXPECT_EQ(ReadInstruction(strText), "") << '"' << strText << '"';
    EXPECT_EQ(MnemonicOf("11 "), "");
    EXPECT_EQ(MnemonicOf("99 "), "");
    EXPECT_EQ(MnemonicOf(""), "");
}

// ---- Listing text -------------------------------------------------------------------------

TEST(ListingText, LinesAreAligned) {
    const std::tuple<int16_t, const char*, const char*> cases[] = {
        {1, "31 25 11 ", "001  31 25 11  LBL A"},
        {5, "84 ", "005  84        R/S"},
        {12, "33 04 ", "012  33 04     STO 4"},
        {224, "35 22 ", "224  35 22     RTN"},
        {3, "31 07 ", "003  31 07     LN"},  // a keyed form from a card keeps its codes
        {9, "11 ", "009  11"},               // no stored form: codes only
    };
    for (const auto& [intStep, strCode, strLine] : cases)
        EXPECT_EQ(ListingLine(intStep, strCode), strLine);
}

class ListingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        keys.Configure();
    }
    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder);
    }

    // Stores the codes from step 001 on and goes back to RUN mode on step 000.
    static void Program(clsOrvane& target, const std::vector<std::string>& codes) {
        target.run(false);
        target.cl_prgm();
        for (const std::string& strCode : codes)
            target.ins(strCode);
        target.run(true);
        target.counter(0);
    }
    static std::vector<std::string> Memory(const clsOrvane& target) {
        std::vector<std::string> slots;
        for (int16_t n = 0; n <= target.steps() + 1; ++n)
            slots.push_back(target.programStep(n));
        return slots;
    }
    std::string File(const std::string& strName, const std::string& strText) {
        if (folder.empty()) {
            folder = fs::temp_directory_path() /
                     ("orvane_listing_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
            fs::create_directories(folder);
        }
        const fs::path file = folder / strName;
        std::ofstream(file, std::ios::binary) << strText;
        return file.string();
    }
    std::string Import(const std::string& strText) {
        std::string strError;
        EXPECT_TRUE(ImportListing(engine, strText, strError)) << strError;
        return strError;
    }
    // Clicks a key and lets it go at the first yield, as the panel does.
    void Click(int16_t intCode) { keys.Click(intCode); }

    clsOrvane engine;
    clsVirtualHost host;
    clsKeys keys{engine, host};
    fs::path folder;
};

TEST_F(ListingTest, ListsTheNonEmptyStepsOfTheProgram) {
    Program(engine, {"31 25 11 ", "33 61 05 ", "35 22 "});
    EXPECT_EQ(ProgramListing(engine),
              "001  31 25 11  LBL A\n"
              "002  33 61 05  STO+ 5\n"
              "003  35 22     RTN\n");
    // An empty step inside the program is left out; steps above the program are not listed,
    // not even an "84 " the runner wrote there.
    engine.counter(2);
    engine.step("");
    engine.counter(10);
    engine.step("84 ");
    const std::vector<ListingRow> rows = ListingRows(engine);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].intStep, 1);
    EXPECT_EQ(rows[1].intStep, 3);
    EXPECT_EQ(rows[1].strLine, "003  35 22     RTN");

    engine.run(false);
    engine.cl_prgm();
    EXPECT_EQ(ProgramListing(engine), "");
}

// Every stored form, 224 at a time with a gap in each memory, through export and import.
TEST_F(ListingTest, ExportAndImportGiveIdenticalMemory) {
    const std::vector<Mnemonic>& table = MnemonicTable();
    for (std::size_t first = 0; first < table.size(); first += 224) {
        std::vector<std::string> codes;
        for (std::size_t i = first; i < table.size() && codes.size() < 224; ++i)
            codes.push_back(table[i].strCode);
        SCOPED_TRACE("from " + codes.front());
        Program(engine, codes);
        if (codes.size() > 5) {
            engine.counter(4);
            engine.step("");  // an empty step, as a card with a missing key leaves
        }
        const std::string strListing = ProgramListing(engine);

        clsOrvane copy;
        copy.steps(224);
        std::string strError;
        ASSERT_TRUE(ImportListing(copy, strListing, strError)) << strError;
        EXPECT_EQ(Memory(copy), Memory(engine));
        EXPECT_EQ(copy.used(), engine.used());
        EXPECT_EQ(ProgramListing(copy), strListing);
    }
}

TEST_F(ListingTest, ImportReadsLooseListings) {
    Import(
        "\xEF\xBB\xBF# a program typed by hand\r\n"
        "\r\n"
        "001  31 25 11  LBL A   # both columns\r\n"
        "    33 61 05            # key codes only\n"
        "\trcl\t(i)\n"
        "004: x<>y?\n"
        "  # step 5 left empty\n"
        "006 31 07 LN\n"
        "1/X\n"
        "RTN");
    EXPECT_EQ(engine.used(), 8);
    const std::vector<std::string> expected = {"", "31 25 11 ", "33 61 05 ", "34 24 ", "32 61 ",
                                               "", "31 52 ",    "35 62 ",    "35 22 "};
    for (int16_t n = 1; n <= 8; ++n)
        EXPECT_EQ(engine.programStep(n), expected[n]) << "step " << n;
}

TEST_F(ListingTest, ImportReplacesTheProgramAsLoadingACardDoes) {
    Program(engine, std::vector<std::string>(30, "61 "));
    // A machine in the middle of things: a value keyed, a register, a return pending.
    engine.insert(false);
    engine.busy(true);
    engine.counter(12);
    engine.gsb(20);  // as a running program calls: step 13 is pending
    engine.busy(false);
    ASSERT_EQ(engine.returnStep(0), 13);
    engine.read("4");
    engine.sto(7);
    engine.error(errMath);

    Import("LBL A\n5\nRTN\n");
    EXPECT_EQ(engine.used(), 3);
    for (int16_t n = 4; n <= 30; ++n)
        EXPECT_EQ(engine.programStep(n), "") << "step " << n;
    EXPECT_EQ(engine.counter(), 0);
    EXPECT_TRUE(engine.run());
    EXPECT_FALSE(engine.insert());
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(engine.stackValue(0), 4);
    EXPECT_EQ(engine.registerValue(7), 4);
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(engine.returnStep(level), 0);

    // PRGM mode stays PRGM mode.
    engine.run(false);
    Import("R/S\n");
    EXPECT_FALSE(engine.run());
    EXPECT_EQ(engine.used(), 1);
    EXPECT_EQ(engine.programStep(1), "84 ");
}

TEST_F(ListingTest, MalformedListingsChangeNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"LBL A\n\nFOO\nRTN\n", "line 3: unknown instruction \"FOO\""},
        {"001 LBL A\n003 1\n002 2\n", "line 3: step 002 is out of order (after 003)"},
        {"001 LBL A\n001 1\n", "line 2: step 001 is out of order (after 001)"},
        {"000 LBL A\n", "line 1: step 000 holds no instruction"},
        {"LBL A\n225 RTN\n", "line 2: more than 224 steps"},
        {"001 31 25 11 LBL B\n", "line 1: key codes 31 25 11 do not match \"LBL B\""},
        {"# start\n31 25\n", "line 2: key codes 31 25 are not a program step"},
        {"11\n", "line 1: key codes 11 are not a program step"},
        {"25  SST\n", "line 1: key codes 25 are not a program step"},
        {"31 25 11 05\n", "line 1: too many key codes: 31 25 11 05"},
        {"007\n", "line 1: no instruction after the step number"},
        {"LBL A\nGTO . 005\n", "line 2: unknown instruction \"GTO . 005\""},
        {"", "the listing holds no program step"},
        {"# only a comment\n\n", "the listing holds no program step"},
    };
    Program(engine, {"31 25 12 ", "02 ", "35 22 "});
    engine.counter(2);
    const std::vector<std::string> before = Memory(engine);
    for (const auto& [strText, strMessage] : cases) {
        std::string strError;
        EXPECT_FALSE(ImportListing(engine, strText, strError)) << strText;
        EXPECT_EQ(strError, strMessage);
        EXPECT_EQ(Memory(engine), before) << strText;
        EXPECT_EQ(engine.used(), 3);
        EXPECT_EQ(engine.counter(), 2);
    }
}

TEST_F(ListingTest, MoreThanTheMemoryIsRefusedAtTheFirstStepTooMany) {
    std::string strText;
    for (int n = 0; n < 224; ++n)
        strText += "1\n";
    std::string strError;
    clsOrvane copy;
    copy.steps(224);
    ASSERT_TRUE(ImportListing(copy, strText, strError)) << strError;
    EXPECT_EQ(copy.used(), 224);

    strText += "# one more\n2\n3\n";
    EXPECT_FALSE(ImportListing(engine, strText, strError));
    EXPECT_EQ(strError, "line 226: more than 224 steps");
    EXPECT_EQ(engine.used(), 0);
}

// Listings pieced together at random from good and bad parts: whatever they hold, an import
// either writes a program whose own listing reads back to the same memory, or fails with a
// line number and leaves the memory alone.
TEST_F(ListingTest, RandomListingsEitherImportCleanlyOrChangeNothing) {
    const char* parts[] = {"001", "002",  "010",          "224",   "225",  "000", "31",
                           "25",  "11",   "84",           "07",    "LBL",  "A",   "a",
                           "f",   "STO+", "(i)",          "SIN-1", "X<>Y", "#",   "x",
                           "\t",  "\r",   "\xFF",         "?",     "RCL",  "5",   "GTO",
                           "::",  "-",    "\xEF\xBB\xBF", "e^x",   "1/x",  "LN"};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(parts) - 1);
    std::uniform_int_distribution<int> count(0, 5);
    Program(engine, {"31 25 12 ", "02 ", "35 22 "});
    const std::vector<std::string> before = Memory(engine);
    int intImported = 0, intRefused = 0;
    for (int intCase = 0; intCase < 2000; ++intCase) {
        std::string strText;
        for (int intLine = count(random) + 1; intLine > 0; --intLine) {
            for (int intPart = count(random); intPart > 0; --intPart) {
                strText += parts[pick(random)];
                strText += ' ';
            }
            strText += '\n';
        }
        clsOrvane copy;
        copy.steps(224);
        std::string strError;
        if (ImportListing(copy, strText, strError)) {
            clsOrvane again;
            again.steps(224);
            ASSERT_TRUE(ImportListing(again, ProgramListing(copy), strError)) << strText;
            EXPECT_EQ(Memory(again), Memory(copy)) << strText;
            ++intImported;
        } else {
            ++intRefused;
            EXPECT_TRUE(strError.starts_with("line ") ||
                        strError == "the listing holds no program step")
                << strError;
            EXPECT_FALSE(ImportListing(engine, strText, strError));
            ASSERT_EQ(Memory(engine), before) << strText;
        }
    }
    // Both kinds of listing were tried.
    EXPECT_GT(intImported, 20);
    EXPECT_GT(intRefused, 100);
}

TEST_F(ListingTest, FilesAreWrittenAndReadBack) {
    Program(engine, {"31 25 11 ", "35 73 ", "35 22 "});
    const std::string strFile = File("pi.txt", "");
    std::string strError;
    ASSERT_TRUE(ExportListingFile(engine, strFile, strError)) << strError;
    std::ifstream in(strFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), ProgramListing(engine));

    clsOrvane copy;
    copy.steps(224);
    ASSERT_TRUE(ImportListingFile(copy, strFile, strError)) << strError;
    EXPECT_EQ(Memory(copy), Memory(engine));

    EXPECT_FALSE(ImportListingFile(copy, strFile + ".missing", strError));
    EXPECT_EQ(strError, "Cannot read " + strFile + ".missing: No such file or folder.");
    EXPECT_FALSE(ImportListingFile(copy, folder.string(), strError));
    EXPECT_FALSE(ExportListingFile(engine, (folder / "no" / "such.txt").string(), strError));
    EXPECT_EQ(strError, "cannot write " + (folder / "no" / "such.txt").string());
}

// ---- The benchmark programs ---------------------------------------------------------------

std::string ReadData(const std::string& strName) {
    std::ifstream in(Listings / strName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << "missing " << (Listings / strName);
    return text.str();
}

TEST_F(ListingTest, EightQueensCountsTheClassicNumberOfPositions) {
    Import(ReadData("queens.txt"));
    keys.speed(Speed::VeryFast);
    Click(11);  // A
    EXPECT_EQ(engine.error(), 0);
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(engine.stackValue(0), 876);
    // The queens stand where the search first finds all eight safe.
    const double columns[] = {8, 4, 1, 3, 6, 2, 7, 5};
    for (int16_t row = 1; row <= 8; ++row)
        EXPECT_EQ(engine.registerValue(row), columns[row - 1]) << "row " << row;
}

TEST_F(ListingTest, TangentLoopEndsNear2500) {
    Import(ReadData("savage.txt"));
    keys.speed(Speed::VeryFast);
    Click(11);
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(engine.mode(), 0);  // RAD
    EXPECT_EQ(engine.registerValue(RegisterI), 0);
    EXPECT_NE(engine.stackValue(0), 2500);  // the rounding shows: the loop really ran
    // Near the end tan is steep (its slope is about x^2 = 6e6), so the last digit of the arctangent
    // moves the result by some thousandths; an extra or a missing pass would move it by 1.
    EXPECT_NEAR(engine.stackValue(0), 2500, 0.01);
}

}  // namespace
}  // namespace orvane
