// A number from the clipboard read as the keys that type it: "-12.5e-3" is 1 2 . 5 CHS EEX 3
// CHS. The text may have blanks around it, a sign, the locale's decimal separator, digit-group
// separators between integer digits and an exponent after "e" or "E".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct PastedNumber {
    std::vector<std::string> codes;  // key-code texts, one key each ("01 ", "83 ", "42 ")
    std::string strNumber;  // the number with the locale's separator, no groups ("-12.5e-3")
    std::string strError;   // why the text is no number; empty when it is one
};

// `point` is the locale's decimal separator; the other of "." and "," groups digits.
PastedNumber PastedKeys(std::string_view strText, char point);

}  // namespace orvane
