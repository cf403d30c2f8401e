// The values both programs' options take, read the same way in both: key codes, a speed, a
// number of steps, a zoom factor. Each reader gives the reason when it refuses a value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modKeyBasics.h"

namespace orvane {

// Two-digit key codes separated by blanks ("05 41 03 61"), added to keys. Each must be the
// code of one of the 35 keys (the digits 00 to 09, and 11 to 84) or of a switch position
// (91 to 94).
bool ReadKeyCodes(const std::string& strCodes, std::vector<int16_t>& keys, std::string& strError);

// normal, fast or very-fast.
std::optional<Speed> ReadSpeed(const std::string& strName, std::string& strError);

// A whole number from 1 in plain digits (--max-steps).
std::optional<int64_t> ReadStepCount(const std::string& strCount, std::string& strError);

// A number from 0.5 to 8 (--zoom).
std::optional<double> ReadZoom(const std::string& strFactor, std::string& strError);

}  // namespace orvane
