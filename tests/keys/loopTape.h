// A program whose run passes through a subroutine, a loop, a pause and an error, and the trace
// tape of that run, for the tape's tests and orvane-cli's.
#pragma once

#include <string>
#include <vector>

namespace orvane::testing {

// 3 A stores 3 in I and adds I to X through the subroutine B while DSZ counts I down; then
// the program pauses and divides by 0.
inline constexpr const char* LoopListing =
    "LBL A\nSTO I\nLBL 1\nGSB B\nDSZ\nGTO 1\nPSE\n0\n/\nLBL B\nRCL I\n+\nRTN\n";

inline const std::vector<std::string> LoopTape = {
    "     3                    3.", "     GSB A              3.00", "-- run from 001",
    "001  LBL A              3.00", "002  STO I              3.00", "003  LBL 1              3.00",
    "004  GSB B              3.00", "010  LBL B              3.00", "011  RCL I              3.00",
    "012  +                  6.00", "013  RTN                6.00", "005  DSZ                6.00",
    "006  GTO 1              6.00", "003  LBL 1              6.00", "004  GSB B              6.00",
    "010  LBL B              6.00", "011  RCL I              2.00", "012  +                  8.00",
    "013  RTN                8.00", "005  DSZ                8.00", "006  GTO 1              8.00",
    "003  LBL 1              8.00", "004  GSB B              8.00", "010  LBL B              8.00",
    "011  RCL I              1.00", "012  +                  9.00", "013  RTN                9.00",
    "005  DSZ                9.00", "007  PSE                9.00", "-- pause at 007",
    "008  0                    0.", "009  /               Error 0", "-- error at 009",
};

}  // namespace orvane::testing
