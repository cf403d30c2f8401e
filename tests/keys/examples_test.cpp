// The example programs of the panel menu: the header gives the title and the captions, and
// loading one puts the program in memory with its card on the label strip.

#include "keysFixture.h"
#include "modExamples.h"

namespace orvane::testing {
namespace {

class ExamplesTest : public KeysTest {};

TEST_F(ExamplesTest, TheHeaderGivesTitleAndCaptions) {
    const ExampleProgram program = ReadExampleHeader(
        "/x/gcd.txt",
        "# Greatest common divisor\r\n#\r\n# Labels: A GCD, B LCM, c SWAP;X, E\r\n"
        "#   Labels: D LATE\r\n#> 12 ENTER 18 A → 6.00\r\n001 LBL A\r\n# Labels: C NO\r\n");
    EXPECT_EQ(program.strFile, "/x/gcd.txt");
    EXPECT_EQ(program.strTitle, "Greatest common divisor");
    EXPECT_EQ(program.strLabels, "GCD;LCM;;LATE;");
    EXPECT_EQ(program.strFunctions, ";;SWAP X;;");

    const ExampleProgram bare = ReadExampleHeader("/x/bare.txt", "001 LBL A\n002 RTN\n");
    EXPECT_EQ(bare.strTitle, "bare");
    EXPECT_EQ(bare.strLabels, ";;;;");
}

TEST_F(ExamplesTest, TheFolderIsListedByTitle) {
    WriteFile("b.txt", {"# Zeta", "LBL A"});
    WriteFile("a.txt", {"# Alpha", "LBL A"});
    WriteFile("notes.md", {"# Not a listing"});
    const std::vector<ExampleProgram> programs =
        ExamplePrograms(std::filesystem::path(File("a.txt")).parent_path().string());
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[0].strTitle, "Alpha");
    EXPECT_EQ(programs[1].strTitle, "Zeta");
    EXPECT_TRUE(ExamplePrograms(File("missing")).empty());
}

TEST_F(ExamplesTest, LoadingPutsTheProgramAndItsCardInPlace) {
    const std::string strFile =
        WriteFile("square.txt", {"# Square", "# Labels: A SQUARE, b HALF", "LBL A", "x^2", "RTN"});
    std::string strError;
    ASSERT_TRUE(LoadExample(keys, ReadExampleHeader(strFile, FileText(strFile)), strError))
        << strError;
    EXPECT_EQ(engine.used(), 3);
    EXPECT_EQ(keys.caption(11), "SQUARE");
    EXPECT_EQ(keys.caption(22), "HALF");
    EXPECT_EQ(keys.caption(12), "");
    EXPECT_TRUE(keys.cardLook(11));
    EXPECT_EQ(host.labels[11], (std::pair<std::string, bool>{"SQUARE", true}));
    Click("07 11");
    EXPECT_EQ(keys.text(), " 49.00");
    // Loading it is one step of the undo history, with its card.
    keys.Undo();  // the run of A
    keys.Undo();  // 7
    keys.Undo();  // the example
    EXPECT_EQ(engine.used(), 0);
    EXPECT_EQ(keys.caption(11), "1/x");
    EXPECT_FALSE(keys.cardLook(11));
    keys.Redo();
    EXPECT_EQ(engine.used(), 3);
    EXPECT_EQ(keys.caption(11), "SQUARE");
}

TEST_F(ExamplesTest, AListingThatDoesNotReadChangesNothing) {
    Program({"31 25 11 ", "05 "});
    const std::string strFile = WriteFile("bad.txt", {"# Bad", "# Labels: A BAD", "LBL A", "NOPE"});
    std::string strError;
    EXPECT_FALSE(LoadExample(keys, ReadExampleHeader(strFile, FileText(strFile)), strError));
    EXPECT_EQ(strError, "line 4: unknown instruction \"NOPE\"");
    EXPECT_EQ(engine.used(), 2);
    EXPECT_EQ(engine.programStep(2), "05 ");
    EXPECT_FALSE(keys.cardLook(11));
}

}  // namespace
}  // namespace orvane::testing
