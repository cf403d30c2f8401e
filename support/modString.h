// Text helpers. Positions count from 1, as the calculator's texts are described; every
// comparison is exact (by character code).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Field n (from 1) of a delimited text; empty fields count, a missing field is empty.
std::string StrField(std::string_view text, std::string_view delimiter, int16_t n);
std::string StrReverse(std::string_view text);
// The characters that match a bracketed character class such as "[0-9 .+-]".
std::string StrKeep(std::string_view text, std::string_view pattern);
// Replaces up to `count` occurrences (negative: all) from position `start`.
std::string StrReplace(std::string_view text, std::string_view find, std::string_view replacement,
                       int start = 1, int count = -1);
// Position of the last occurrence of `find` at or before the end, or 0.
int StrFindFromEnd(std::string_view text, std::string_view find, int start = 1);
std::string StrJoin(const std::vector<std::string>& items, std::string_view separator);

// A decimal digit 0 to 9, in any locale.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading and trailing blanks removed.
std::string StrTrim(std::string_view text);

// A text from a file or a file name, fit to be shown on a terminal or in a message: every
// control character (below 32, and 127) written as \x and two hex digits, so that a file
// cannot retitle or clear the terminal. With blnKeepLineBreaks, line feeds stay as they are
// (a message's own line breaks).
std::string StrEscapeControls(std::string_view text, bool blnKeepLineBreaks = false);

}  // namespace orvane
