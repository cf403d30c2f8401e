// The help texts: every key has its texts, each function its PC keys, and the names agree
// with the instruction table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modInstructions.h"
#include "modKeyHelp.h"

namespace orvane {
namespace {

// The key's unshifted function and its f, g and h functions; each loop below walks all four for
// every key.
const Legend AllLegends[] = {Legend::Top, Legend::F, Legend::G, Legend::H};

// Each code in KeyHelpTable must appear once and name its top function, each named function must
// carry a text longer than 8 characters, and the codes together must be exactly the panel's 35
// keys.
TEST(KeyHelp, EveryKeyHasItsTextsOnceAndNoneIsEmpty) {
    std::set<int16_t> codes;
    for (const KeyHelp& key : KeyHelpTable()) {
        // insert reports false for a code already in the set, so a key listed twice fails here
        // while the test goes on.
        EXPECT_TRUE(codes.insert(key.intCode).second) << key.intCode << " twice";
        // ASSERT ends the test at once, since a null top name would break the string checks that
        // follow.
        ASSERT_NE(key.top.strName, nullptr) << key.intCode;
        for (Legend legend : AllLegends) {
            const FunctionHelp& function = FunctionOf(key, legend);
            // A name and its text come together.
            EXPECT_EQ(function.strName == nullptr, function.strText == nullptr) << key.intCode;
            // A legend without a function is allowed, as on key 24, whose g tooltip is empty.
            if (function.strName == nullptr) continue;
            EXPECT_NE(std::string(function.strName), "") << key.intCode;
            EXPECT_GT(std::string(function.strText).size(), 8u) << key.intCode;
        }
    }
    // Digits 0 to 9, the rows 11–15, 21–25, 31–35 and 41–44, then 51, 61, 71, 81, 83 and 84: 35
    // codes; 16 is not among them, so its tooltips are empty.
    const std::set<int16_t> panel = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12,
                                     13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34,
                                     35, 41, 42, 43, 44, 51, 61, 71, 81, 83, 84};
    EXPECT_EQ(codes, panel);
}

// CodeOfFunction builds the keycode text of a key under a legend, and FindInstruction must know it
// as a code or a prefix; the streamed code and name show which function failed.
TEST(KeyHelp, EveryFunctionWithHelpIsACodeOrAPrefixOfTheInstructionTable) {
    for (const KeyHelp& key : KeyHelpTable()) {
        for (Legend legend : AllLegends) {
            if (FunctionOf(key, legend).strName == nullptr) continue;
            const std::string strCode = CodeOfFunction(key.intCode, legend);
            EXPECT_NE(FindInstruction(strCode), nullptr)
                << strCode << FunctionOf(key, legend).strName;
        }
    }
}

TEST(KeyHelp, EveryToolTipNamesItsFunctionsAndItsPcKey) {
    for (const KeyHelp& key : KeyHelpTable()) {
        const std::string strTip = KeyToolTip(key.intCode);
        EXPECT_NE(strTip.find("PC key: "), std::string::npos) << strTip;
        for (Legend legend : AllLegends) {
            const FunctionHelp& function = FunctionOf(key, legend);
            if (function.strName == nullptr) continue;
            EXPECT_NE(strTip.find(function.strText), std::string::npos) << strTip;
            const std::string strOwn = FunctionToolTip(key.intCode, legend);
            // The name opens a top function's tooltip at 0 and otherwise follows the legend letter
            // and a space, as "f LN" puts LN at 2; a missing name gives npos and fails in both
            // cases.
            EXPECT_EQ(strOwn.find(function.strName), legend == Legend::Top ? 0u : 2u) << strOwn;
            EXPECT_NE(strOwn.find("\nPC key"), std::string::npos) << strOwn;
        }
    }
}

TEST(KeyHelp, ToolTipsOfSomeKeysLegendsLabelsAndSwitches) {
    EXPECT_EQ(KeyToolTip(33),
              "STO: Stores X in a register: then 0 to 9, A to E or (i). With +, −, × or ÷ "
              "before the register, does that sum on the register instead.\n"
              "f DSZ: Takes 1 from I; a program skips its next step when I becomes 0.\n"
              "g DSZ (i): Takes 1 from the register whose number is in I; a program skips its "
              "next step when it becomes 0.\n"
              "h STO I: Stores X in the index register I.\n"
              "PC key: S");
    // A single PC key is written "PC key:", a sequence "PC keys:" with its keys joined by ", then
    // ".
    EXPECT_EQ(FunctionToolTip(7, Legend::F), "f LN: Natural logarithm of X.\nPC keys: F, then 7");
    EXPECT_EQ(FunctionToolTip(44, Legend::H),
              "h DEL: In PRGM mode deletes the program step shown.\nPC key: Delete");
    EXPECT_EQ(FunctionToolTip(24, Legend::G), "");  // (i) has no g function
    EXPECT_EQ(StripToolTip(22), "f b: Runs the program from label f b.\nPC keys: F, then B");
    EXPECT_EQ(StripToolTip(15).substr(0, 3), "E: ");
    EXPECT_NE(StripToolTip(15).find("PC key: Alt+E"), std::string::npos);
    EXPECT_EQ(StripToolTip(16), "");
    EXPECT_EQ(SwitchName(93), "Mode switch PRGM");
    EXPECT_NE(SwitchToolTip(91).find("PC key: Alt+O"), std::string::npos);
    EXPECT_EQ(SwitchToolTip(90), "");
    EXPECT_EQ(KeyToolTip(16), "");
}

}  // namespace
}  // namespace orvane
