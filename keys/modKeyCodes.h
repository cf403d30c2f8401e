// The codes of the switch positions, which the programs' arguments, the window and the
// keystroke layer read without the dispatcher: which codes they are, and where the switches
// stand. The runner's speeds and the calculator's times are beside it, in modTiming.
#pragma once

#include <cstdint>

namespace orvane {

class clsOrvane;

// A switch position's code: 91 OFF, 92 ON, 93 PRGM, 94 RUN.
constexpr bool IsSwitch(int16_t intCode) {
    return intCode >= 91 && intCode <= 94;
}

// Whether the switch stands at that position now.
bool SwitchAt(const clsOrvane& engine, int16_t intPosition);

}  // namespace orvane
