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
// where it runs out.
int16_t NextPanelSize(int16_t intSize, int intSteps);

// The size a state file's text names, or 100 for anything that is not one of the list.
int16_t PanelSizeFromText(const std::string& strText);

}  // namespace orvane
