/*
 * Converts between panel-size choices and pixels. It steps through the fixed PanelSizes list,
 * scales pixel lengths by a percent, finds the largest listed size whose framed window fits the
 * screen area, and parses the saved choice back from state-file text.
 */
#include "modPanelSize.h"

#include <charconv>
#include <cmath>

namespace orvane {

// For example, size 130 with one step up: lower_bound finds 150, which differs from 130, so the
// step is used up and 150 is returned. Afterwards any size above intLargest steps back down the
// list, but never below the first entry.
int16_t NextPanelSize(int16_t intSize, int intSteps, int16_t intLargest) {
    const auto* place = std::lower_bound(PanelSizes.begin(), PanelSizes.end(), intSize);
    int index = static_cast<int>(place - PanelSizes.begin());
    // From a size between two of the list, the larger one is the first step up.
    if (intSteps > 0 && (place == PanelSizes.end() || *place != intSize)) --intSteps;
    index = std::clamp(index + intSteps, 0, static_cast<int>(PanelSizes.size()) - 1);
    while (index > 0 && PanelSizes[static_cast<size_t>(index)] > intLargest)
        --index;
    return PanelSizes[static_cast<size_t>(index)];
}

int ScaledPixels(double dblPixels, int16_t intSize) {
    return static_cast<int>(std::lround(dblPixels * intSize / 100.0));
}

int16_t LargestFittingPanelSize(const PanelRoom& room) {
    int16_t intLargest = PanelSizes.front();
    for (const int16_t intSize : PanelSizes) {
        const int intWidth = ScaledPixels(room.intPanelWidth, intSize) + room.intFrameWidth;
        const int intHeight = ScaledPixels(room.intPanelHeight, intSize) + room.intFrameHeight;
        if (intWidth <= room.intAreaWidth && intHeight <= room.intAreaHeight) intLargest = intSize;
    }
    return intLargest;
}

// Trailing characters, a parse failure or a value not on the list all give the first entry.
int16_t PanelSizeFromText(const std::string& strText) {
    int16_t intSize = 0;
    const char* end = strText.data() + strText.size();
    const auto [stop, error] = std::from_chars(strText.data(), end, intSize);
    return error == std::errc() && stop == end && IsPanelSize(intSize) ? intSize : PanelSizes[0];
}

}  // namespace orvane
