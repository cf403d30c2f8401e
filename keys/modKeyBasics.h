// The small facts of the keys, which the programs' arguments, the window and the keystroke
// layer read without the dispatcher, each named once: the codes of the switch positions and
// where the switches stand, the runner's speeds, and the calculator's times, in milliseconds
// of the host's clock (every wait of the keys layer is one of these).
#pragma once

#include <cstdint>
#include <string_view>

namespace orvane {

class clsOrvane;

// A switch position's code: 91 OFF, 92 ON, 93 PRGM, 94 RUN.
constexpr bool IsSwitch(int16_t intCode) {
    return intCode >= 91 && intCode <= 94;
}
// The same for a code as the dispatcher reads it, "93 ".
constexpr bool IsSwitch(std::string_view strCode) {
    return strCode == "91 " || strCode == "92 " || strCode == "93 " || strCode == "94 ";
}

// Whether the switch stands at that position now (switches.cpp).
bool SwitchAt(const clsOrvane& engine, int16_t intPosition);

// The runner's speed settings (step delay and pause length).
enum class Speed : uint8_t { Normal, Fast, VeryFast };

// One slice of every wait: a step's animation at Normal speed, a tick of a pause or of a
// timed display, a held key's check, a frame of a sliding card.
inline constexpr int16_t Slice = 36;
// A step's animation at Fast speed.
inline constexpr int16_t FastSlice = 9;
// A pause keyed by hand or run at Normal and Fast speed, and the showing of a value.
inline constexpr int16_t HandPause = 1295;
// A pause run at Very Fast speed.
inline constexpr int16_t VeryFastPause = 324;

}  // namespace orvane
