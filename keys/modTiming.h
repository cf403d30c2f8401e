// The runner's speeds and the calculator's times, each named once: every wait of the keys
// layer is one of these, in milliseconds of the host's clock.
#pragma once

#include <cstdint>

namespace orvane {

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
