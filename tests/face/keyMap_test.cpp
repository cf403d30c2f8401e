// The PC keyboard map as a table: no PC key has two meanings, and the help texts name the PC
// keys that type a code. What the keys do on the machine is tested with the keystroke layer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "modKeyMap.h"

namespace orvane {
namespace {

TEST(KeyboardMap, NoPcKeyHasTwoMeanings) {
    std::set<std::pair<int16_t, int16_t>> seen;
    for (const PcKeyBinding& binding : PcKeyMap()) {
        EXPECT_TRUE(seen.insert({binding.intKey, binding.intShift}).second)
            << binding.strName << " is in the map twice";
        if (binding.blnShiftToo) {
            EXPECT_EQ(binding.intShift, 0) << binding.strName;
            EXPECT_TRUE(seen.insert({binding.intKey, PcShift}).second) << binding.strName;
        }
    }
}

TEST(KeyboardMap, TheNamesOfThePcKeys) {
    EXPECT_EQ(PcKeysSending("33 "), "S");
    EXPECT_EQ(PcKeysSending("41 "), "Enter");
    EXPECT_EQ(PcKeysSending("71 "), "*");
    EXPECT_EQ(PcKeysSending("21 "), "Alt+S");
    EXPECT_EQ(PcKeysSending("35 44 "), "Delete");
    EXPECT_EQ(PcKeysTyping("31 07 "), "F, then 7");
    EXPECT_EQ(PcKeysTyping("35 44 "), "Delete");
    EXPECT_EQ(PcKeysTyping("32 22 "), "G, then Alt+G");
    EXPECT_EQ(PcKeyOfSwitch(91), "Alt+O");
    EXPECT_EQ(PcKeyOfSwitch(94), "Alt+P");
    EXPECT_EQ(PcKeyOfSwitch(95), "");
}

}  // namespace
}  // namespace orvane
