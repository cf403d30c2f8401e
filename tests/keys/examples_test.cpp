// The example programs of the panel menu: loading one puts the program in memory with its card
// on the label strip.

#include "keysFixture.h"
#include "modExampleCard.h"

namespace orvane::testing {
namespace {

class ExamplesTest : public KeysTest {};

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
