/*
 * Text helpers that take string_view inputs and return new strings, views or optional values. They
 * cover splitting into pieces and fields, filtering by a bracketed character class, replacing,
 * searching from the end, comparing without ASCII case, joining, trimming, escaping control
 * characters, and reading the state file's integer and boolean settings. Positions passed in and
 * returned count from 1. StrFindFromEnd searches reversed copies made by StrReverse, and
 * StrBooleanValue falls back on StrIntegerValue.
 */
#include "modString.h"

#include <algorithm>
#include <charconv>

namespace orvane {

std::vector<std::string_view> StrPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        // With no separator left, substr(0, npos) takes the rest. So "a,,b" gives "a", "", "b",
        // and an empty text gives one empty piece.
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string StrField(std::string_view text, std::string_view delimiter, int16_t n) {
    if (n <= 0) return {};
    std::size_t start = 0;
    for (int field = 1; start <= text.size(); ++field) {
        // An empty delimiter never matches, so the whole text is field 1 and every later field is
        // empty.
        const std::size_t found =
            delimiter.empty() ? std::string_view::npos : text.find(delimiter, start);
        // A trailing delimiter makes no extra field.
        if (field == n) {
            return std::string(text.substr(
                start, found == std::string_view::npos ? std::string_view::npos : found - start));
        }
        if (found == std::string_view::npos) break;
        start = found + delimiter.size();
        // Past the last character nothing is left to split: "a;b;" has two fields, so asking for
        // field 3 gives empty.
        if (start >= text.size()) break;
    }
    return {};
}

std::string StrReverse(std::string_view text) {
    return std::string(text.rbegin(), text.rend());
}

namespace {

// One character against a bracketed class: ranges "a-z", single characters, and a '-' that
// stands first or last for itself.
bool MatchesClass(char c, std::string_view pattern) {
    if (pattern.size() < 2 || pattern.front() != '[' || pattern.back() != ']') return false;
    const std::string_view body = pattern.substr(1, pattern.size() - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A range needs a character after the '-'. A '-' standing last, or first before a
        // non-dash, falls to the single-character test.
        if (i + 2 < body.size() && body[i + 1] == '-') {
            if (c >= body[i] && c <= body[i + 2]) return true;
            i += 2;
        } else if (body[i] == c) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string StrKeep(std::string_view text, std::string_view pattern) {
    std::string kept;
    for (char c : text) {
        if (MatchesClass(c, pattern)) kept.push_back(c);
    }
    return kept;
}

std::string StrReplace(std::string_view text, std::string_view find, std::string_view replacement,
                       int start, int count) {
    std::string result(text);
    if (find.empty()) return result;
    // Converts the 1-based start to an index; zero or negative starts at the beginning.
    std::size_t position = start > 0 ? static_cast<std::size_t>(start - 1) : 0;
    const std::size_t step = std::max(find.size(), replacement.size());
    while (count != 0) {
        const std::size_t found = result.find(find, position);
        if (found == std::string::npos) break;
        // A negative count never reaches zero, so every occurrence is replaced.
        if (count > 0) --count;
        result.replace(found, find.size(), replacement);
        position = found + step;
    }
    return result;
}

int StrFindFromEnd(std::string_view text, std::string_view find, int start) {
    const std::string reversed = StrReverse(text);
    const std::string reversedFind = StrReverse(find);
    const std::size_t from = start > 0 ? static_cast<std::size_t>(start - 1) : 0;
    const std::size_t found = reversed.find(reversedFind, from);
    if (found == std::string::npos) return 0;
    // Maps the match in the reversed text back to a 1-based position in the original. For "abcab"
    // and "ab": reversed "bacba" finds "ba" at 0, and 5 - 1 - 2 + 2 = 4.
    return static_cast<int>(text.size()) - static_cast<int>(found + 1) -
           static_cast<int>(find.size()) + 2;
}

bool StrEqualNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string StrJoin(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += separator;
        joined += items[i];
    }
    return joined;
}

std::string StrTrim(std::string_view text) {
    return std::string(StrTrimmed(text));
}

std::string StrEscapeControls(std::string_view text, bool blnKeepLineBreaks) {
    static const char hex[] = "0123456789abcdef";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Bytes 128 and up pass unchanged, so multibyte UTF-8 characters stay readable.
        if ((code >= 32 && code != 127) || (blnKeepLineBreaks && c == '\n')) {
            result += c;
        } else {
            result += "\\x";
            result += hex[code >> 4];
            result += hex[code & 15];
        }
    }
    return result;
}

std::optional<int16_t> StrIntegerValue(std::string_view text) {
    // from_chars does not take a leading '+', so it is stripped here; "+-5" is still refused.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return {};
    }
    int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, values outside 16 bits and empty text all give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

std::optional<bool> StrBooleanValue(std::string_view text) {
    if (StrEqualNoCase(text, "true")) return true;
    if (StrEqualNoCase(text, "false")) return false;
    const std::optional<int16_t> number = StrIntegerValue(text);
    // Any nonzero whole number reads as true: "-3" is true, "0" is false.
    if (number) return *number != 0;
    return {};
}

}  // namespace orvane
