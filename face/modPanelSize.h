// The panel's sizes, in percent of its own size: the list the Options window and Ctrl++ and
// Ctrl+- choose from, and how the state file keeps the choice.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace orvane {

// The state file's key for the size (among the Machine keys).
inline constexpr const char* PanelSizeKey = "PanelSize";

// The sizes offered.
inline constexpr std::array<int16_t, 6> PanelSizes = {100, 125, 150, 200, 250, 300};

constexpr bool IsPanelSize(int16_t intSize) {
    return std::find(PanelSizes.begin(), PanelSizes.end(), intSize) != PanelSizes.end();
}

// The size `intSteps` places up (or, negative, down) the list from `intSize`; the list's end
// where it runs out, and never above `intLargest` (the largest size that fits the screen).
int16_t NextPanelSize(int16_t intSize, int intSteps, int16_t intLargest = PanelSizes.back());

// A length of the panel in pixels at `intSize` percent, rounded to the nearest pixel.
int ScaledPixels(double dblPixels, int16_t intSize);

// What decides the sizes that fit: the panel's window at 100 % (without its frame), what the
// window manager's frame adds to it, and the screen's free area, all in pixels.
struct PanelRoom {
    int intPanelWidth = 0, intPanelHeight = 0;
    int intFrameWidth = 0, intFrameHeight = 0;
    int intAreaWidth = 0, intAreaHeight = 0;
};

// The largest listed size whose framed window fits the area; the smallest size where none
// does, since the panel cannot be drawn smaller than that.
int16_t LargestFittingPanelSize(const PanelRoom& room);

// The size a state file's text names, or 100 for anything that is not one of the list.
int16_t PanelSizeFromText(const std::string& strText);

}  // namespace orvane
