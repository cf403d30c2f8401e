// Panel colours are 32-bit values written &H00BBGGRR. A value with the top bit set names a
// system colour by its low byte; the two the panel uses are taken from the Qt palette.
#pragma once

#include <QColor>
#include <cstdint>

namespace orvane {

inline constexpr uint32_t SystemButtonFace = 0x8000000F;
inline constexpr uint32_t SystemButtonText = 0x80000012;

QColor ColorFromCode(uint32_t lngCode);

}  // namespace orvane
