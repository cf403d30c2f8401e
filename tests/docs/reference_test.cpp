// The key reference against the program's own tables: every row's keys make the code it
// names, the code has the listing mnemonic it names, and the closing table of stored forms
// holds every program step of the instruction set exactly once. What the rows say of LAST X
// holds on the machine.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>

#include "exampleRunner.h"
#include "modInstructions.h"
#include "modListing.h"

namespace orvane::testing {
namespace {

std::vector<std::string> Cells(const std::string& strLine) {
    std::vector<std::string> cells;
    if (!strLine.starts_with("|")) return cells;
    size_t start = 1;
    while (start < strLine.size()) {
        const size_t end = strLine.find('|', start);
        if (end == std::string::npos) break;
        std::string strCell = StrTrim(strLine.substr(start, end - start));
        if (strCell.size() >= 2 && strCell.front() == '`' && strCell.back() == '`')
            strCell = strCell.substr(1, strCell.size() - 2);
        cells.push_back(strCell);
        start = end + 1;
    }
    return cells;
}

// A key row: the keys, the code ("31 62"), the listing mnemonic or "—" when the keys are
// not recorded as a step.
struct KeyRow {
    int intLine;
    std::string strKeys, strCode, strListing;
    std::string strStack;  // what happens to the stack, "" where the table has no such column
};

// The rows of the tables whose first three columns are Keys, Code and Listing, and the pairs
// of the tables whose columns go Code, Listing, Code, Listing ...
void ReadReference(const std::string& strText, std::vector<KeyRow>& rows,
                   std::vector<std::pair<std::string, std::string>>& pairs) {
    enum { None, Keys, Pairs } table = None;
    int intLine = 0;
    for (const std::string& strLine : Lines(strText)) {
        ++intLine;
        const std::vector<std::string> cells = Cells(strLine);
        if (cells.empty()) {
            table = None;
        } else if (cells.size() >= 3 && cells[0] == "Keys" && cells[1] == "Code" &&
                   cells[2] == "Listing") {
            table = Keys;
        } else if (cells.size() >= 2 && cells[0] == "Code" && cells[1] == "Listing") {
            table = Pairs;
        } else if (cells[0].starts_with("--")) {
            continue;
        } else if (table == Keys) {
            rows.push_back({intLine, cells[0], cells[1], cells[2],
                            cells.size() > 4 ? cells[4] : std::string()});
        } else if (table == Pairs) {
            for (size_t i = 0; i + 1 < cells.size(); i += 2) {
                if (!cells[i].empty()) pairs.emplace_back(cells[i] + " ", cells[i + 1]);
            }
        }
    }
}

// What a row's keys leave in a program: the stored form of the code they make, or "" when
// they make a code that is not recorded; false when they make no code at all.
bool StoredForm(const std::string& strKeys, std::string& strStored) {
    std::vector<int> codes;
    std::string strBad;
    if (!KeyCodes(strKeys, codes, strBad)) return false;
    std::string strText;
    for (int intCode : codes)
        strText += StrGroup(intCode);
    const Instruction* entry = FindInstruction(strText);
    if (entry == nullptr || entry->act == Action::Prefix) return false;
    strStored = entry->strStored;
    return true;
}

// The first `strFrom` replaced by `strTo`.
std::string Replaced(const std::string& strText, const std::string& strFrom,
                     const std::string& strTo) {
    return StrReplace(strText, strFrom, strTo, 1, 1);
}

// A row for a family ("STO n", code "33 nn") stands for each register, label or flag n
// whose code the instruction set has; any other row stands for itself.
std::vector<KeyRow> Expanded(const KeyRow& row) {
    if (row.strCode.find("nn") == std::string::npos) return {row};
    const std::pair<const char*, const char*> names[] = {
        {"0", "00"}, {"1", "01"}, {"2", "02"}, {"3", "03"}, {"4", "04"},
        {"5", "05"}, {"6", "06"}, {"7", "07"}, {"8", "08"}, {"9", "09"},
        {"A", "11"}, {"B", "12"}, {"C", "13"}, {"D", "14"}, {"E", "15"},
    };
    std::vector<KeyRow> rows;
    for (const auto& [strName, strGroup] : names) {
        KeyRow one = row;
        one.strCode = Replaced(row.strCode, "nn", strGroup);
        if (MnemonicOf(one.strCode + " ").empty()) continue;
        one.strKeys = Replaced(" " + row.strKeys + " ", " n ", std::string(" ") + strName + " ");
        // "m" is a lower-case label letter: LBL a is the label of f a.
        const std::string strLower(1, static_cast<char>(std::tolower(*strName)));
        one.strListing =
            Replaced(" " + row.strListing + " ", " n ", std::string(" ") + strName + " ");
        one.strListing = Replaced(one.strListing, " m ", " " + strLower + " ");
        one.strKeys = StrTrim(one.strKeys);
        one.strListing = StrTrim(one.strListing);
        rows.push_back(one);
    }
    return rows;
}

class Reference : public ::testing::Test {
  protected:
    void SetUp() override {
        strText = ReadText(SourceFolder() / "docs" / "reference.md");
        ReadReference(strText, rows, pairs);
    }
    std::string strText;
    std::vector<KeyRow> rows;
    std::vector<std::pair<std::string, std::string>> pairs;
};

TEST_F(Reference, EveryKeyRowMakesItsCodeAndMnemonic) {
    ASSERT_GT(rows.size(), 100u);
    for (const KeyRow& row : rows) {
        const std::vector<KeyRow> expanded = Expanded(row);
        EXPECT_FALSE(expanded.empty()) << "reference.md:" << row.intLine << ": no such code";
        for (const KeyRow& one : expanded) {
            SCOPED_TRACE("reference.md:" + std::to_string(row.intLine) + ": " + one.strKeys);
            std::string strStored;
            ASSERT_TRUE(StoredForm(one.strKeys, strStored)) << "the keys make no code";
            if (one.strListing == "—") {
                EXPECT_TRUE(MnemonicOf(strStored).empty()) << "it is a program step";
                continue;
            }
            EXPECT_EQ(strStored, one.strCode + " ");
            EXPECT_EQ(MnemonicOf(one.strCode + " "), one.strListing);
        }
    }
}

TEST_F(Reference, TheTableOfStepsHoldsEveryStoredFormOnce) {
    std::set<std::string> seen;
    for (const auto& [strCode, strName] : pairs) {
        EXPECT_TRUE(seen.insert(strCode).second) << "twice: " << strCode;
        EXPECT_EQ(MnemonicOf(strCode), strName) << strCode;
    }
    for (const Mnemonic& entry : MnemonicTable())
        EXPECT_TRUE(seen.contains(entry.strCode)) << "missing: " << entry.strCode << entry.strName;
    EXPECT_EQ(seen.size(), MnemonicTable().size());
}

TEST_F(Reference, EveryStoredFormHasAKeyRow) {
    std::set<std::string> covered;
    for (const KeyRow& row : rows) {
        for (const KeyRow& one : Expanded(row))
            covered.insert(one.strCode + " ");
    }
    for (const Mnemonic& entry : MnemonicTable())
        EXPECT_TRUE(covered.contains(entry.strCode)) << entry.strCode << entry.strName;
}

// ---- LAST X --------------------------------------------------------------------------------

// The keys that set LAST X by the reference's rule besides the one- and two-number functions,
// and the keys that move the stack, which leave it alone.
const std::set<std::string> OtherFunctions = {"f RND", "Σ+",    "h Σ-", "f →R", "g →P",
                                              "f %",   "g %CH", "f x̄",  "g s",  "h π"};
const std::set<std::string> StackMovers = {"ENTER", "h x⇄y", "h R↓",   "h R↑",
                                           "CHS",   "CLx",   "h LSTx", "h x⇄I"};

// A number as keys: "2.5 CHS", "1 CHS EEX 5 CHS" for -0.00001.
std::string NumberKeys(double value) {
    const double magnitude = std::fabs(value);
    const bool blnSmall = magnitude != 0 && magnitude < 1e-3;
    char strDigits[32];
    std::snprintf(strDigits, sizeof strDigits, "%g", blnSmall ? 1.0 : magnitude);
    std::string strKeys = strDigits;
    if (value < 0) strKeys += " CHS";
    if (blnSmall) strKeys += " EEX " + std::to_string(-std::lround(std::log10(magnitude))) + " CHS";
    return strKeys;
}

// Whether the key kept LAST X, set it to x, or failed, for each pair (y, x) tried; two points
// are in the statistics sums first, so that the mean and the deviation can work.
struct LastXSeen {
    bool blnKept = false, blnSet = false;
};

LastXSeen TryLastX(const std::string& strKeys) {
    constexpr double Marker = 777.25;  // LAST X before the key: none of the x tried
    LastXSeen seen;
    for (double y : {0.0, 1.0, 3.0, -2.0}) {
        for (double x : {0.0, 1.0, 2.0, 0.5, -1.0, -2.5, 70.0, 100.0, -1e-5}) {
            clsExampleMachine machine;
            const std::string strSetUp = "1 ENTER 2 Σ+ 3 ENTER 5 Σ+ 777.25 h ABS CLx " +
                                         NumberKeys(y) + " ENTER " + NumberKeys(x);
            EXPECT_EQ(machine.Run(ReadExampleLine(0, strSetUp)), "") << strSetUp;
            EXPECT_EQ(machine.engine.stackValue(4), Marker) << strSetUp;
            EXPECT_EQ(machine.Run(ReadExampleLine(0, strKeys)), "") << strKeys;
            if (machine.engine.error() != 0) continue;
            const double lastX = machine.engine.stackValue(4);
            seen.blnKept = seen.blnKept || lastX == Marker;
            seen.blnSet = seen.blnSet || lastX == x;
        }
    }
    return seen;
}

TEST_F(Reference, WhatTheRowsSayOfLastXHolds) {
    int intTried = 0;
    for (const KeyRow& row : rows) {
        const std::string& strStack = row.strStack;
        const bool blnFunction = strStack.starts_with("one-number") ||
                                 strStack.starts_with("two-number") ||
                                 OtherFunctions.contains(row.strKeys);
        const bool blnMover = StackMovers.contains(row.strKeys);
        if (!blnFunction && !blnMover) continue;
        SCOPED_TRACE("reference.md:" + std::to_string(row.intLine) + ": " + row.strKeys);
        ++intTried;
        const LastXSeen seen = TryLastX(row.strKeys);
        const size_t kept = strStack.find("LAST X kept");
        if (kept == std::string::npos) {
            // The rule of the table: a function sets LAST X, a key that moves the stack not.
            EXPECT_FALSE(blnFunction && seen.blnKept) << "keeps LAST X, and the row says not";
            EXPECT_FALSE(blnMover && seen.blnSet) << "sets LAST X, and the row says not";
        } else if (kept + 11 == strStack.size()) {
            EXPECT_FALSE(seen.blnSet) << "the row says LAST X kept, but the key sets it";
        } else {
            // "LAST X kept for 0 and ...": kept for some numbers, set for the others.
            EXPECT_TRUE(seen.blnKept) << "LAST X is never kept";
            EXPECT_TRUE(seen.blnSet) << "LAST X is never set";
        }
    }
    EXPECT_GT(intTried, 40);
}

// The reader of the reference: a row whose keys, code or mnemonic disagree is caught.
TEST(ReferenceReader, CatchesADisagreeingRow) {
    std::vector<KeyRow> rows;
    std::vector<std::pair<std::string, std::string>> pairs;
    ReadReference(
        "| Keys | Code | Listing | What |\n|---|---|---|---|\n"
        "| `f SIN` | `31 62` | `SIN` | sine |\n| `STO n` | `33 nn` | `STO n` | store |\n"
        "\n| Code | Listing | Code | Listing |\n|--|--|--|--|\n| `51` | `-` | | |\n",
        rows, pairs);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Expanded(rows[1]).size(), 15u);
    EXPECT_EQ(Expanded(rows[1])[14].strKeys, "STO E");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, "51 ");
    std::string strStored;
    ASSERT_TRUE(StoredForm("f COS", strStored));
    EXPECT_NE(strStored, rows[0].strCode + " ");
    EXPECT_FALSE(StoredForm("f", strStored));
}

}  // namespace
}  // namespace orvane::testing
