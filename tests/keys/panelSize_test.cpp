// The panel's sizes: the list's steps and the sizes a state file may name.
#include <gtest/gtest.h>

#include <utility>

#include "modPanelSize.h"

namespace orvane::testing {
namespace {

TEST(PanelSizeList, StepsUpAndDownTheListAndStopsAtItsEnds) {
    // The cases show that the steps stop at 100 and at 300 instead of wrapping. A size that is not
    // in the list moves to the listed neighbour in the step's direction: 175 goes up to 200 or
    // down to 150, 40 goes up to 100, and 400 goes down to 300.
    const struct {
        int16_t intFrom;
        int intSteps;
        int16_t intTo;
    } cases[] = {{100, 1, 125},  {125, 1, 150},  {250, 1, 300}, {300, 1, 300},
                 {300, -1, 250}, {100, -1, 100}, {100, 3, 200}, {100, 20, 300},
                 {175, 1, 200},  {175, -1, 150}, {40, 1, 100},  {400, -1, 300}};
    for (const auto& c : cases)
        EXPECT_EQ(NextPanelSize(c.intFrom, c.intSteps), c.intTo) << c.intFrom << " " << c.intSteps;
}

TEST(PanelSizeList, ReadsOnlyListedSizesFromText) {
    // Only the exact text of a listed size is read. Any other text, even 175 or 150 with a leading
    // blank, gives 100.
    const std::pair<const char*, int16_t> cases[] = {
        {"150", 150},  {"300", 300},  {"100", 100},  {"", 100},         {"175", 100},
        {"150x", 100}, {" 150", 100}, {"-150", 100}, {"99999999", 100}, {"1.5", 100}};
    for (const auto& [text, intSize] : cases)
        EXPECT_EQ(PanelSizeFromText(text), intSize) << '"' << text << '"';
}

}  // namespace
}  // namespace orvane::testing
