/*
 * Maps Qt mouse buttons and modifiers to the calculator's codes.
 */
#include "platform/modMouse.h"

namespace orvane {

int16_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return LeftButton;
        case Qt::RightButton:
            return RightButton;
        case Qt::MiddleButton:
            return 4;
        default:
            // Any other button, such as a side button, gives 0.
            return 0;
    }
}

int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
    // Ctrl with Shift gives 3.
    return static_cast<int16_t>(
        (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
        (modifiers & Qt::AltModifier ? 4 : 0) | (modifiers & Qt::MetaModifier ? 8 : 0));
}

}  // namespace orvane
