// The worked examples of the user's guide and the key reference: every fenced "keys" block
// is keyed in on a fresh machine and must show what the document says.
#include <gtest/gtest.h>

#include "exampleRunner.h"

namespace orvane::testing {
namespace {

void RunDocument(const std::string& strName, size_t intAtLeast) {
    const std::string strText = ReadText(SourceFolder() / strName);
    ASSERT_FALSE(strText.empty()) << strName;
    const std::vector<Example> examples = MarkdownExamples(strName, strText);
    EXPECT_GE(examples.size(), intAtLeast) << strName;
    for (const Example& example : examples) {
        EXPECT_FALSE(example.lines.empty()) << example.strWhere << ": an empty example";
        bool blnChecks = false;
        for (const ExampleLine& line : example.lines)
            blnChecks = blnChecks || line.blnShows;
        EXPECT_TRUE(blnChecks) << example.strWhere << ": an example that shows nothing";
        for (const std::string& strFailure : RunExample(example, strName))
            ADD_FAILURE() << strFailure;
    }
}

TEST(DocumentExamples, TheGuideShowsWhatTheCalculatorDoes) {
    RunDocument("docs/guide.md", 40);
}

TEST(DocumentExamples, TheReferenceShowsWhatTheCalculatorDoes) {
    RunDocument("docs/reference.md", 5);
}

TEST(DocumentExamples, TheReadmeShowsWhatTheCalculatorDoes) {
    RunDocument("README.md", 3);
}

// The reader of the documents: blocks are found, lines keep their numbers, and a block with
// a wrong display or an unknown key fails.
TEST(DocumentExamples, AWrongDocumentFails) {
    const std::string strText =
        "Text\n\n```keys\n5 ENTER 3 +   → 8.00\nh x⇄y         → 0.00   # Y was dropped into\n```\n"
        "\n```sh\n5 ENTER 3 + → 9.00\n```\n\n```keys\n2 f √x → 1.41\n2 h 1/x → 0.5\n```\n";
    const std::vector<Example> examples = MarkdownExamples("t.md", strText);
    ASSERT_EQ(examples.size(), 2u);
    ASSERT_EQ(examples[0].lines.size(), 2u);
    EXPECT_EQ(examples[0].lines[1].intLine, 5);
    EXPECT_EQ(examples[0].lines[1].strShows, "0.00");
    EXPECT_TRUE(RunExample(examples[0], "t.md").empty());
    const std::vector<std::string> failures = RunExample(examples[1], "t.md");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "t.md:14: after \"2 h 1/x\" the display shows \"0.50\", not \"0.5\"");

    std::vector<int> codes;
    std::string strBad;
    EXPECT_TRUE(KeyCodes("12.5 g STO f LBL A [35] 22 PRGM", codes, strBad));
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 83, 5, 32, 33, 31, 25, 11, 35, 2, 2, 93}));
    EXPECT_FALSE(KeyCodes("f SINE", codes, strBad));
    EXPECT_EQ(strBad, "SINE");
}

}  // namespace
}  // namespace orvane::testing
