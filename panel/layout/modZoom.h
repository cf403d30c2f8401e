// The panel's size: every window of the program drawn larger as a whole, as QT_SCALE_FACTOR
// draws it, but chosen while the windows are open (Options, Ctrl++ and Ctrl+-); the sizes
// themselves are the keys layer's (modPanelSize.h).
#pragma once

#include <cstdint>

class QWidget;

namespace orvane {

// Draws every screen's windows at intSize percent and lays the shown ones out anew.
void ApplyPanelSize(int16_t intSize);

// Moves the window as little as needed for its frame to lie inside its screen's free area
// (its top-left corner wins when it is larger than that area).
void KeepOnScreen(QWidget& window);

}  // namespace orvane
