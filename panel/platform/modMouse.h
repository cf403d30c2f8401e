// Mouse and keyboard state in the calculator's terms: buttons 1 left, 2 right, 4 middle; the
// shift state with bit 1 for Shift, 2 for Ctrl and 4 for Alt (8 for the Meta key, which the
// calculator knows no use for).
#pragma once

#include <Qt>
#include <cstdint>

namespace orvane {

inline constexpr int16_t LeftButton = 1;
inline constexpr int16_t RightButton = 2;

int16_t ButtonCode(Qt::MouseButton button);
int16_t ShiftCode(Qt::KeyboardModifiers modifiers);

}  // namespace orvane
