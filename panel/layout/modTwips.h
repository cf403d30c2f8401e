// Lengths on the panel are given in twips, 1440 to the inch. Qt works in logical pixels and
// scales them on dense screens itself, so a logical pixel is always 15 twips, as on a screen
// of 96 dots per inch.
#pragma once

#include <cmath>
#include <cstdint>

namespace orvane {

inline constexpr double TwipsPerPixel = 15;

inline constexpr double PixelsFromTwips(double dblTwips) {
    return dblTwips / TwipsPerPixel;
}
inline constexpr double TwipsFromPixels(double dblPixels) {
    return dblPixels * TwipsPerPixel;
}

// Rounding to a 32-bit integer with halves to even, the way the panel's measures were first
// computed (294.5 gives 294, 557.5 gives 558). Relies on the default rounding mode.
inline int32_t RoundHalfEven(double dblValue) {
    return static_cast<int32_t>(std::nearbyint(dblValue));
}

// Half of a length after rounding it, the remainder dropped (towards zero): how the legends
// and the LED's point radius are centred.
inline int32_t RoundedHalf(double dblValue) {
    return RoundHalfEven(dblValue) / 2;
}

}  // namespace orvane
