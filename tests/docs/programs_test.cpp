// The program library: every listing in programs/ reads, carries the header a user needs,
// names only labels it has, and gives the results its header promises when its examples are
// keyed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "exampleRunner.h"
#include "modExamples.h"
#include "modListing.h"

namespace orvane::testing {
namespace {

struct ProgramFile {
    std::string strName;
    std::string strText;
};

std::vector<ProgramFile> Programs() {
    std::vector<ProgramFile> programs;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "programs")) {
        if (entry.path().extension() != ".txt") continue;
        programs.push_back({entry.path().filename().string(), ReadText(entry.path())});
    }
    std::sort(programs.begin(), programs.end(),
              [](const ProgramFile& a, const ProgramFile& b) { return a.strName < b.strName; });
    return programs;
}

// The header's lines: the comment lines before the first step, without their "# ".
std::vector<std::string> Header(const std::string& strText) {
    std::vector<std::string> header;
    for (const std::string& strLine : Lines(strText)) {
        if (!strLine.starts_with("#")) break;
        if (strLine.starts_with("#>")) continue;
        header.push_back(StrTrim(strLine.substr(1)));
    }
    return header;
}

// The labels a caption line names ("Labels: A GCD, B LCM, a SWAP"): label, caption.
std::map<std::string, std::string> Captions(const std::vector<std::string>& header) {
    std::map<std::string, std::string> captions;
    for (const std::string& strLine : header) {
        if (!strLine.starts_with("Labels:")) continue;
        std::istringstream items(strLine.substr(7));
        std::string strItem;
        while (std::getline(items, strItem, ',')) {
            strItem = StrTrim(strItem);
            const size_t blank = strItem.find(' ');
            captions[strItem.substr(0, blank)] =
                blank == std::string::npos ? "" : StrTrim(strItem.substr(blank + 1));
        }
    }
    return captions;
}

TEST(Programs, TheLibraryHoldsTheProgramsItPromises) {
    const char* expected[] = {"queens.txt", "savage.txt",    "quadratic.txt", "factors.txt",
                              "gcd.txt",    "fibonacci.txt", "newton.txt",    "simpson.txt",
                              "secant.txt", "loan.txt",      "weekday.txt",   "bases.txt",
                              "nim.txt"};
    std::vector<std::string> names;
    for (const ProgramFile& program : Programs())
        names.push_back(program.strName);
    for (const char* strName : expected)
        EXPECT_NE(std::find(names.begin(), names.end(), strName), names.end()) << strName;
}

TEST(Programs, EachReadsAndHasItsHeader) {
    for (const ProgramFile& program : Programs()) {
        SCOPED_TRACE(program.strName);
        clsOrvane engine;
        engine.steps(224);
        std::string strError;
        EXPECT_TRUE(ImportListing(engine, program.strText, strError)) << strError;

        const std::vector<std::string> header = Header(program.strText);
        ASSERT_FALSE(header.empty());
        EXPECT_FALSE(header.front().empty()) << "the first line is the title";
        for (const char* strPart : {"What it does:", "How to use it:", "Registers:", "Labels:"}) {
            EXPECT_TRUE(std::any_of(header.begin(), header.end(), [&](const std::string& s) {
                return s.starts_with(strPart);
            })) << strPart;
        }
        const auto captions = Captions(header);
        EXPECT_FALSE(captions.empty());
        for (const auto& [strLabel, strCaption] : captions) {
            const std::string strCode = ReadInstruction("LBL " + strLabel);
            ASSERT_FALSE(strCode.empty()) << strLabel;
            bool blnFound = false;
            for (int16_t n = 1; n <= engine.used(); ++n)
                blnFound = blnFound || engine.programStep(n) == strCode;
            EXPECT_TRUE(blnFound) << "no LBL " << strLabel;
            EXPECT_FALSE(strCaption.empty()) << strLabel;
            EXPECT_LE(strCaption.size(), 7u) << strCaption;
            // The strip shows the captions as a card's, in Latin-1: plain ASCII reads alike.
            EXPECT_TRUE(std::all_of(strCaption.begin(), strCaption.end(), [](char c) {
                return c >= ' ' && c < 0x7F;
            })) << strCaption;
        }
        EXPECT_FALSE(ListingExamples(program.strName, program.strText).empty()) << "no example";
    }
}

TEST(Programs, TheExamplesMenuListsEachByItsTitle) {
    const std::vector<ExampleProgram> menu =
        ExamplePrograms((SourceFolder() / "programs").string());
    const std::vector<ProgramFile> programs = Programs();
    ASSERT_EQ(menu.size(), programs.size());
    for (const ProgramFile& program : programs) {
        const std::string strTitle = Header(program.strText).front();
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&](const ExampleProgram& item) {
            return item.strTitle == strTitle &&
                   item.strLabels.find_first_not_of(';') != std::string::npos;
        })) << program.strName;
    }
}

TEST(Programs, TheGuideListsEachWithItsTitle) {
    const std::string strGuide = ReadText(SourceFolder() / "docs" / "guide.md");
    for (const ProgramFile& program : Programs()) {
        const std::string strLink =
            "[" + Header(program.strText).front() + "](../programs/" + program.strName + ")";
        EXPECT_NE(strGuide.find(strLink), std::string::npos) << strLink;
    }
}

TEST(Programs, EachGivesTheResultsItsHeaderNames) {
    for (const ProgramFile& program : Programs()) {
        for (const Example& example : ListingExamples(program.strName, program.strText)) {
            for (const std::string& strFailure :
                 RunExample(example, program.strName, program.strText)) {
                ADD_FAILURE() << strFailure;
            }
        }
    }
}

// The programs at the edges of the range their headers state: the largest and smallest
// numbers, primes, numbers whose quotients have more digits than the machine keeps, and
// what the programs refuse (fractions, 0, numbers past the range).
// A prime near the top of the range takes 1,250,000 steps, 12 hours at the Normal speed.
struct EdgeCase {
    const char* strProgram;
    std::vector<const char*> lines;  // in the examples' notation
    Speed speed = Speed::VeryFast;   // Normal where the lines name pauses
};

const EdgeCase EdgeCases[] = {
    {"factors.txt",
     {"9999999999 A → 3.00", "R/S → 3.00", "R/S → 11.00", "R/S → 41.00", "R/S → 271.00",
      "R/S → 9,091.00", "R/S → 1.00"}},
    {"factors.txt", {"9999999967 A → 9,999,999,967.", "R/S → 1.00"}},  // the largest prime
    {"factors.txt", {"2147483647 A → 2,147,483,647.", "R/S → 1.00"}},  // its half rounds up
    {"factors.txt", {"4294967297 A → 641.00", "R/S → 6,700,417.00", "R/S → 1.00"}},
    {"factors.txt", {"1 A → 1.00"}},
    {"factors.txt", {"2 A → 2.00", "R/S → 1.00"}},
    {"factors.txt", {"2.5 A → Error 0"}},
    {"factors.txt", {"0 A → Error 0"}},
    {"factors.txt", {"1 EEX 10 A → Error 0"}},
    {"gcd.txt", {"9999999999 ENTER 2 A → 1.00"}},
    {"gcd.txt", {"2 ENTER 9999999999 A → 1.00"}},
    {"gcd.txt", {"9999999999 ENTER 6 A → 3.00"}},
    {"gcd.txt", {"9999999990 ENTER 9999999999 A → 9.00"}},
    {"gcd.txt", {"6666666666 ENTER 9999999999 A → 3,333,333,333."}},
    {"gcd.txt", {"9999999967 ENTER 9999999943 A → 1.00"}},
    {"gcd.txt", {"9999999999 ENTER 9999999999 A → 9,999,999,999."}},
    {"gcd.txt", {"1 ENTER 1 A → 1.00"}},
    {"gcd.txt", {"9999999999 ENTER 9999999999 B → 9,999,999,999."}},
    {"gcd.txt", {"99999 ENTER 99998 B → 9,999,700,002."}},
    {"gcd.txt", {"9999999999 ENTER 2 B → 2.00     10"}},  // 19,999,999,998 in 10 digits
    {"gcd.txt", {"1 ENTER 1 B → 1.00"}},
    {"gcd.txt", {"1.5 ENTER 3 A → Error 0"}},
    {"gcd.txt", {"3 ENTER 2.5 B → Error 0"}},
    {"gcd.txt", {"0 ENTER 5 A → Error 0"}},
    {"gcd.txt", {"1 EEX 10 ENTER 5 A → Error 0"}},
    {"nim.txt", {"10 B 1.5 R/S → 10.00", "0.5 R/S → 10.00", "3.5 R/S → 10.00"}, Speed::Normal},
    {"nim.txt", {"999999 B → 999,999.00", "2 R/S → pause 1.00, 999,996.00"}, Speed::Normal},
    {"nim.txt", {"1 B → 1.00", "1 R/S → -1.00"}, Speed::Normal},
    {"nim.txt", {"2 B 1 R/S → pause 1.00, -2.00"}, Speed::Normal},
    {"nim.txt", {"1000000 B → Error 0"}, Speed::Normal},
    {"nim.txt", {"0 B → Error 0"}, Speed::Normal},
    {"nim.txt", {"10.5 B → Error 0"}, Speed::Normal},
};

// A case by its program and its first keys, for the test's name: "gcd.txt 9999999999 ENTER 2 A".
void PrintTo(const EdgeCase& edge, std::ostream* out) {
    const std::string strFirst = edge.lines.front();
    *out << edge.strProgram << ' ' << StrTrim(strFirst.substr(0, strFirst.find(" →")));
}

// One test per case: the primes near the top take a while, and each case runs on its own.
class ProgramEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ProgramEdges, AreRightAtTheEdgesOfTheirRange) {
    const EdgeCase& edge = GetParam();
    const std::string strText = ReadText(SourceFolder() / "programs" / edge.strProgram);
    Example example{edge.strProgram, {}};
    std::string strKeys;
    for (const char* strLine : edge.lines) {
        example.lines.push_back(ReadExampleLine(0, strLine));
        strKeys += std::string(strLine) + "; ";
    }
    SCOPED_TRACE(strKeys);
    for (const std::string& strFailure : RunExample(example, edge.strProgram, strText, edge.speed))
        ADD_FAILURE() << strFailure;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramEdges, ::testing::ValuesIn(EdgeCases));

// The harness itself: a wrong result or an unknown key name fails an example.
TEST(Programs, AWrongResultOrKeyFails) {
    const std::string strListing = "001 LBL A\n002 x^2\n003 RTN\n";
    Example good{"t", {ReadExampleLine(1, "3 A → 9.00")}};
    EXPECT_TRUE(RunExample(good, "t", strListing).empty());
    Example wrong{"t", {ReadExampleLine(1, "3 A → 6.00")}};
    EXPECT_EQ(RunExample(wrong, "t", strListing).size(), 1u);
    Example unknown{"t", {ReadExampleLine(1, "3 SQUARE → 9.00")}};
    EXPECT_EQ(RunExample(unknown, "t", strListing).size(), 1u);
    // A pause is part of what the display shows.
    const std::string strPausing = "001 LBL A\n002 PSE\n003 1\n004 +\n005 RTN\n";
    Example paused{"t", {ReadExampleLine(1, "3 A → pause 3.00, 4.00")}};
    EXPECT_TRUE(RunExample(paused, "t", strPausing).empty());
    Example unpaused{"t", {ReadExampleLine(1, "3 A → 4.00")}};
    EXPECT_EQ(RunExample(unpaused, "t", strPausing),
              std::vector<std::string>{
                  "t:1: during \"3 A\" the display held \"3.00\" for a second or more"});
    Example wrongPause{"t", {ReadExampleLine(1, "3 A → pause 2.00, 4.00")}};
    EXPECT_EQ(RunExample(wrongPause, "t", strPausing).size(), 1u);
    Example endless{"t", {ReadExampleLine(1, "R/S → 0.00")}};
    EXPECT_EQ(RunExample(endless, "t", "001 LBL A\n002 GTO A\n").size(), 1u);
}

}  // namespace
}  // namespace orvane::testing
