// The display read out as a number, for a screen reader: the LED text without its layout
// blanks, with its signs and exponent in words. " 8.00" is "8.00", "-5.       -05" is
// "minus 5 E minus 05", "  Error 2" is "Error 2", the step line " 012- 33 04" is
// "step 12: 33 04", and the dashes of a running program are "running".
#pragma once

#include <string>

namespace orvane {

std::string SpokenDisplay(const std::string& strText);

// The status cells' names, for the same reader: cell 0 ("224 8") is "Memory 224 8"; cell 1 is
// "Insert on" for "INS", "Insert off" when empty, else "Angle unit DEG" and the like.
std::string SpokenStatus(int intCell, const std::string& strText);

}  // namespace orvane
