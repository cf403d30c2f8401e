/*
 * Checks the string helpers from modString.h with GoogleTest by comparing each call's result
 * against a fixed expected value. The tests share no state and can run in any order. Several of
 * them hold table-driven cases in local arrays and stream the input into the failure message, so a
 * failing row shows which text broke.
 */
#include "modString.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvane {
namespace {

// Fields count from 1, and index 0 or an index past the last field yields an empty string. In
// "RAD,,GRD", field 2 is the empty one between the commas.
TEST(StrField, CountsEmptyFieldsAndIgnoresATrailingDelimiter) {
    EXPECT_EQ(StrField("RAD,,GRD", ",", 1), "RAD");
    EXPECT_EQ(StrField("RAD,,GRD", ",", 2), "");
    EXPECT_EQ(StrField("RAD,,GRD", ",", 3), "GRD");
    EXPECT_EQ(StrField("RAD,,GRD", ",", 4), "");
    EXPECT_EQ(StrField("RAD,,GRD", ",", 0), "");
    EXPECT_EQ(StrField("a,", ",", 2), "");
    EXPECT_EQ(StrField("one;two;three", ";", 2), "two");
    EXPECT_EQ(StrField("31 22 11 ", " ", 3), "11");
}

TEST(StrPieces, KeepsEveryPieceEmptyOnesToo) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(StrPieces("a,b", ','), (Pieces{"a", "b"}));
    // A leading or trailing separator still yields an empty piece, so ",a,,b," splits into five
    // pieces. Empty input gives one empty piece, not none.
    EXPECT_EQ(StrPieces(",a,,b,", ','), (Pieces{"", "a", "", "b", ""}));
    EXPECT_EQ(StrPieces("", ','), (Pieces{""}));
    EXPECT_EQ(StrPieces("no separator", ','), (Pieces{"no separator"}));
}

TEST(StrKeep, KeepsTheCharactersOfTheClass) {
    // The comma is not in the class, so it is dropped. The '-' placed last in a class is a literal
    // character.
    EXPECT_EQ(StrKeep(" 1,234.50", "[ 0-9.+-]"), " 1234.50");
    EXPECT_EQ(StrKeep("-12ab 3", "[0-9 ]"), "12 3");
    EXPECT_EQ(StrKeep("-1,5", "[0-9 ,-]"), "-1,5");
}

TEST(StrReplace, ReplacesEveryOccurrenceOrACount) {
    EXPECT_EQ(StrReplace("31 22 11", " ", ","), "31,22,11");
    // Matches are replaced left to right without overlap, so "1.0.0" reads as "1", ".0", ".0" and
    // becomes "1 . .".
    EXPECT_EQ(StrReplace("1.0.0", ".0", " ."), "1 . .");
    // The fourth argument is a 1-based start, since starting at 2 gives "abb". The fifth argument
    // caps the count, so two replacements from 1 give "bba".
    EXPECT_EQ(StrReplace("aaa", "a", "b", 1, 2), "bba");
    EXPECT_EQ(StrReplace("aaa", "a", "b", 2), "abb");
    EXPECT_EQ(StrReplace("abc", "", "x"), "abc");
}

TEST(StrFindFromEnd, FindsTheLastOccurrence) {
    // The result is the 1-based position of the match's first character, and 0 means not found.
    EXPECT_EQ(StrFindFromEnd("1.2.3", "."), 4);
    EXPECT_EQ(StrFindFromEnd("123", "."), 0);
    EXPECT_EQ(StrFindFromEnd("ab-ab", "ab"), 4);
}

TEST(StrReverseJoinTrim, Basics) {
    EXPECT_EQ(StrReverse("abc"), "cba");
    EXPECT_EQ(StrReverse(""), "");
    EXPECT_EQ(StrJoin({"a", "b", "c"}, ";"), "a;b;c");
    EXPECT_EQ(StrJoin({}, ";"), "");
    EXPECT_EQ(StrTrim("  31 22  "), "31 22");
    EXPECT_EQ(StrTrim("   "), "");
}

// The key-code groups as the keys layer writes and reads them; anything but two digits is
// no group, wherever it stands.
TEST(StrGroup, WritesAndReadsTwoDigitGroups) {
    // Zero-padded to two digits with a trailing space, so groups concatenate as in "31 07 ".
    EXPECT_EQ(StrGroup(0), "00 ");
    EXPECT_EQ(StrGroup(7), "07 ");
    EXPECT_EQ(StrGroup(94), "94 ");
    const struct {
        const char* strText;
        std::size_t position;
        int intValue;
    } cases[] = {
        {"31 07 ", 3, 7}, {"31 07 ", 0, 31}, {"99", 0, 99}, {"31 07 ", 4, 100},
        {"3a ", 0, 100},  {"5", 0, 100},     {"", 0, 100},  {"31 07", 5, 100},
    };
    // 100 lies outside 0 to 99, so it marks no group: a lone digit, a non-digit, or a position at
    // or past the end.
    for (const auto& c : cases)
        EXPECT_EQ(StrGroupValue(c.strText, c.position), c.intValue) << c.strText << c.position;
    for (int n = 0; n <= 99; ++n)
        EXPECT_EQ(StrGroupValue(StrGroup(n), 0), n);
}

TEST(StrTrimmed, TrimsTheGivenBlanksOnly) {
    EXPECT_EQ(StrTrimmed("  31 22 11  "), "31 22 11");
    EXPECT_EQ(StrTrimmed("   "), "");
    EXPECT_EQ(StrTrimmed(""), "");
    // By default only spaces are trimmed, so the tabs keep this string unchanged.
    EXPECT_EQ(StrTrimmed("\tkey = 1 \t"), "\tkey = 1 \t");
    EXPECT_EQ(StrTrimmed("\t key = 1 \t", " \t"), "key = 1");
    EXPECT_EQ(StrTrim(" a b "), "a b");
}

TEST(IsDigit, OnlyTheTenDecimalDigits) {
    std::string strDigits;
    // Every char value, including negatives, is tested, so bytes above 0x7F are covered too.
    for (int c = -128; c < 128; ++c) {
        if (IsDigit(static_cast<char>(c))) strDigits.push_back(static_cast<char>(c));
    }
    EXPECT_EQ(strDigits, "0123456789");
}

TEST(StrEscapeControls, ControlCharactersAreWrittenAsHex) {
    const struct {
        std::string text;
        bool keepLineBreaks;
        const char* shown;
    } cases[] = {
        {"\x1b]0;title\x07", false, "\\x1b]0;title\\x07"},
        {"a\nb\rc\td", false, "a\\x0ab\\x0dc\\x09d"},
        {"a\nb\rc", true, "a\nb\\x0dc"},
        {std::string("nul\0", 4), false, "nul\\x00"},
        {"del\x7f", false, "del\\x7f"},
        {"caf\xc3\xa9 \xe9t\xe9", false, "caf\xc3\xa9 \xe9t\xe9"},  // other bytes stay
        {"", false, ""},
    };
    // keepLineBreaks spares only '\n', while '\r' stays escaped. The NUL row needs the length
    // constructor to keep its trailing zero.
    for (const auto& c : cases) {
        EXPECT_EQ(StrEscapeControls(c.text, c.keepLineBreaks), c.shown);
    }
}

// The settings' values as the state file and a hand-edited one may hold them.
TEST(StrBooleanValue, ReadsWordsAndNumbersAndNothingElse) {
    const struct {
        const char* strText;
        std::optional<bool> value;
    } rows[] = {{"True", true}, {"FALSE", false}, {"true", true}, {"-1", true},
                {"0", false},   {"+2", true},     {"", {}},       {"yes", {}},
                {"1.0", {}},    {"70000", {}},    {"+-1", {}},    {" True", {}}};
    // Words match in any case, and a nonzero integer means true. Blanks, decimals and out-of-range
    // numbers give no value.
    for (const auto& row : rows)
        EXPECT_EQ(StrBooleanValue(row.strText), row.value) << row.strText;
    // The accepted range is that of a signed 16-bit integer, so -32768 passes and 32768 does not.
    EXPECT_EQ(StrIntegerValue("-32768"), -32768);
    EXPECT_EQ(StrIntegerValue("32768"), std::nullopt);
}

}  // namespace
}  // namespace orvane
