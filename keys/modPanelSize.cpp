#include "modPanelSize.h"

#include <charconv>

namespace orvane {

int16_t NextPanelSize(int16_t intSize, int intSteps) {
    const auto* place = std::lower_bound(PanelSizes.begin(), PanelSizes.end(), intSize);
    int index = static_cast<int>(place - PanelSizes.begin());
    // From a size between two of the list, the larger one is the first step up.
    if (intSteps > 0 && (place == PanelSizes.end() || *place != intSize)) --intSteps;
    index = std::clamp(index + intSteps, 0, static_cast<int>(PanelSizes.size()) - 1);
    return PanelSizes[static_cast<size_t>(index)];
}

int16_t PanelSizeFromText(const std::string& strText) {
    int16_t intSize = 0;
    const char* end = strText.data() + strText.size();
    const auto [stop, error] = std::from_chars(strText.data(), end, intSize);
    return error == std::errc() && stop == end && IsPanelSize(intSize) ? intSize : PanelSizes[0];
}

}  // namespace orvane
