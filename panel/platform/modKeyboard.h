// PC keys in the calculator's terms: the virtual-key codes of a US keyboard (48 to 57 the
// digits, 96 to 105 the keypad digits, 13 Enter, 187 to 191 the punctuation keys ...) and the
// shift state (1 Shift, 2 Ctrl, 4 Alt, 8 Meta).
//
// The punctuation keys are read by the character they type, not by where they sit: "*" is
// Shift+8 and "+" is Shift+= as on a US keyboard, and a digit is a digit, whatever the layout
// needed to type them. So "*" multiplies on a German keyboard too, and "1" keys a 1 on a French
// one, where the digits need Shift.
#pragma once

#include <Qt>
#include <cstdint>

#include "clsRepeatFilter.h"

class QKeyEvent;

namespace orvane {

struct PcKey {
    int16_t intKey = 0;
    int16_t intShift = 0;
    bool operator==(const PcKey&) const = default;
};

// Every key without a use on the calculator gets this code.
inline constexpr int16_t OtherKey = 255;

PcKey PcKeyFromQt(int intKey, Qt::KeyboardModifiers modifiers);

// A key event as the auto-repeat filter reads it, the key named by `intKey`.
clsRepeatFilter::KeyEvent RepeatEvent(const QKeyEvent* event, int intKey);

}  // namespace orvane
