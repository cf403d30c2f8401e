// The panel's sizes: the list's steps and the sizes a state file may name.
#include <gtest/gtest.h>

#include <utility>

#include "modPanelSize.h"

namespace orvane::testing {
namespace {

// The list runs 100, 125, 150, 200, 250, 300; a size off it, such as 175 or 40, first moves to its
// neighbour in the step's direction, and steps past either end stop there. Example: 100 with 3
// steps goes 125, 150, 200.
TEST(PanelSizeList, StepsUpAndDownTheListAndStopsAtItsEnds) {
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

// The third argument caps the result even when no step is taken: 250 with 0 steps and 200 as
// largest gives 200, and a cap of 150 makes 175 plus one step land on 150 instead of 200.
TEST(PanelSizeList, StepsStopAtTheLargestSizeThatFits) {
    const struct {
        int16_t intFrom;
        int intSteps;
        int16_t intLargest;
        int16_t intTo;
    } cases[] = {{150, 1, 200, 200}, {200, 1, 200, 200}, {100, 20, 150, 150}, {300, -1, 200, 200},
                 {250, 0, 200, 200}, {100, 1, 100, 100}, {175, 1, 150, 150}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextPanelSize(c.intFrom, c.intSteps, c.intLargest), c.intTo)
            << c.intFrom << " " << c.intSteps << " " << c.intLargest;
    }
}

// In these cases the framed height decides: at 250 % the panel is 445 × 2.5 = 1112.5 → 1113
// pixels, plus 22 is 1135, so an area 1135 high fits it and 1134 does not.
TEST(PanelSizeList, TheLargestSizeWhoseFramedWindowFitsTheFreeArea) {
    // The panel is 201 x 445 pixels at 100 %; a frame of 2 x 22 pixels around it.
    const struct {
        int intAreaWidth, intAreaHeight;
        int16_t intLargest;
    } cases[] = {
        {1920, 1080, 200},  // 250 % would be 1113 + 22 pixels high
        {1920, 1050, 200}, {1920, 1134, 200}, {1920, 1135, 250},
        {3840, 2160, 300}, {1024, 768, 150},                    // 200 % needs 912
        {800, 600, 125},   {640, 480, 100},   {300, 300, 100},  // nothing fits: the smallest
    };
    for (const auto& c : cases) {
        // Fields in order: panel width and height at 100 %, frame width and height, free area
        // width and height.
        const PanelRoom room{201, 445, 2, 22, c.intAreaWidth, c.intAreaHeight};
        EXPECT_EQ(LargestFittingPanelSize(room), c.intLargest)
            << c.intAreaWidth << "x" << c.intAreaHeight;
    }
    // Halves round up: 445 × 1.25 = 556.25 → 556, and 201 × 1.5 = 301.5 → 302.
    EXPECT_EQ(ScaledPixels(445, 125), 556);
    EXPECT_EQ(ScaledPixels(201, 150), 302);
}

// Only a plain listed number is read; any other text, including the unlisted 175, a sign, blanks,
// a suffix, a decimal or an overflowing number, gives the default 100.
TEST(PanelSizeList, ReadsOnlyListedSizesFromText) {
    const std::pair<const char*, int16_t> cases[] = {
        {"150", 150},  {"300", 300},  {"100", 100},  {"", 100},         {"175", 100},
        {"150x", 100}, {" 150", 100}, {"-150", 100}, {"99999999", 100}, {"1.5", 100}};
    for (const auto& [text, intSize] : cases)
        EXPECT_EQ(PanelSizeFromText(text), intSize) << '"' << text << '"';
}

}  // namespace
}  // namespace orvane::testing
