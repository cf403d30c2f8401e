// The panel's size: every window of the program drawn larger as a whole, as QT_SCALE_FACTOR
// draws it, but chosen while the windows are open (Options, Ctrl++ and Ctrl+-).
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QWidget;

namespace orvane {

// The state file's key for the size (among the Machine keys).
inline constexpr const char* PanelSizeKey = "PanelSize";

// The sizes offered, in percent of the panel's own size.
inline constexpr std::array<int16_t, 6> PanelSizes = {100, 125, 150, 200, 250, 300};

// The size `intSteps` places up (or, negative, down) the list from `intSize`; the list's end
// where it runs out.
int16_t NextPanelSize(int16_t intSize, int intSteps);

// The size a state file's text names, or 100 for anything that is not one of the list.
int16_t PanelSizeFromText(const std::string& strText);

// Draws every screen's windows at intSize percent and lays the shown ones out anew.
void ApplyPanelSize(int16_t intSize);

// Moves the window as little as needed for its frame to lie inside its screen's free area
// (its top-left corner wins when it is larger than that area).
void KeepOnScreen(QWidget& window);

}  // namespace orvane
