// Text helpers. Positions count from 1, as the calculator's texts are described; every
// comparison is exact (by character code).
#pragma once

#include <cstdint>
#include <optional>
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
// The pieces of a text between `separator`s, empty ones included: n separators make n + 1
// pieces. Views into the text, which must outlive them.
std::vector<std::string_view> StrPieces(std::string_view text, char separator);

// A decimal digit 0 to 9, in any locale.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A letter in lower case by ASCII alone: names written by this program match in ASCII letter
// case only, and the C library's tolower would follow whatever locale the window has set.
constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// The same texts but for ASCII letter case (see AsciiLower).
bool StrEqualNoCase(std::string_view a, std::string_view b);

// The settings' values as the state file writes them. A whole number in plain digits with an
// optional sign, within 16 bits; and "True" or "False" in any letter case, or such a number
// (0 false, any other true). Nothing for any other text.
std::optional<int16_t> StrIntegerValue(std::string_view text);
std::optional<bool> StrBooleanValue(std::string_view text);

// A key-code group: the two digits of a code from 0 to 99 and a blank (7 gives "07 ").
inline std::string StrGroup(int code) {
    return {static_cast<char>('0' + code / 10), static_cast<char>('0' + code % 10), ' '};
}
// The value of the two-digit group at `position` ("31 07 " at 3 gives 7), or 100, above every
// group, when the two characters there are not both digits.
constexpr int StrGroupValue(std::string_view text, std::size_t position) {
    if (position + 1 >= text.size() || !IsDigit(text[position]) || !IsDigit(text[position + 1])) {
        return 100;
    }
    return (text[position] - '0') * 10 + (text[position + 1] - '0');
}

// Leading and trailing blanks removed (with `blanks`, those characters), as a view: the label
// searches of a running program use it and must not allocate.
constexpr std::string_view StrTrimmed(std::string_view text, std::string_view blanks = " ") {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
// The same as a text of its own.
std::string StrTrim(std::string_view text);

// A text from a file or a file name, fit to be shown on a terminal or in a message: every
// control character (below 32, and 127) written as \x and two hex digits, so that a file
// cannot retitle or clear the terminal. With blnKeepLineBreaks, line feeds stay as they are
// (a message's own line breaks).
std::string StrEscapeControls(std::string_view text, bool blnKeepLineBreaks = false);

}  // namespace orvane
