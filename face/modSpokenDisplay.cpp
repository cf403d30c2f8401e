// The display text in words.
#include "modSpokenDisplay.h"
#include "modString.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace orvane {

namespace {

// Stream extraction splits on any whitespace, so layout blanks vanish; a blank or empty text gives
// no words.
std::vector<std::string> Words(const std::string& strText) {
    std::istringstream stream(strText);
    std::vector<std::string> words;
    std::string strWord;
    while (stream >> strWord)
        words.push_back(strWord);
    return words;
}

// A number with its sign in words; a mantissa loses a point that ends it ("5." is "5").
std::string Signed(std::string strNumber, bool blnMantissa) {
    std::string strSign;
    // A leading '+' is dropped without a word; only '-' is spoken.
    if (!strNumber.empty() && (strNumber[0] == '-' || strNumber[0] == '+')) {
        if (strNumber[0] == '-') strSign = "minus ";
        strNumber.erase(0, 1);
    }
    // The size check keeps a lone "." or ",", so only a point after something else is removed.
    if (blnMantissa && strNumber.size() > 1 &&
        (strNumber.back() == '.' || strNumber.back() == ',')) {
        strNumber.pop_back();
    }
    return strSign + strNumber;
}

// " 012- 33 04" and " 001-31,22,11": the step number, then its key codes.
bool StepLine(const std::string& strText, std::string& strSpoken) {
    size_t position = strText.find_first_not_of(' ');
    const size_t first = position;
    while (position < strText.size() && IsDigit(strText[position]))
        ++position;
    // Needs at least one digit right after the leading blanks, directly followed by '-'. "-5.
    // -05" starts with '-', so it is not taken for a step line.
    if (first == std::string::npos || position == first || position >= strText.size() ||
        strText[position] != '-') {
        return false;
    }
    // stoi drops leading zeros: "012" becomes step 12.
    const int intStep = std::stoi(strText.substr(first, position - first));
    std::string strCodes = strText.substr(position + 1);
    for (char& c : strCodes) {
        if (c == ',') c = ' ';
    }
    const std::string strJoined = StrJoin(Words(strCodes), " ");
    strSpoken = "step " + std::to_string(intStep);
    if (!strJoined.empty()) strSpoken += ": " + strJoined;
    return true;
}

}  // namespace

std::string SpokenDisplay(const std::string& strText) {
    const std::vector<std::string> words = Words(strText);
    if (words.empty()) return {};
    // Only dashes and blanks in more than one word is read as a running program; a single "-" word
    // falls through to the number path.
    if (strText.find_first_not_of("- ") == std::string::npos && words.size() > 1) {
        return "running";
    }
    std::string strSpoken;
    if (StepLine(strText, strSpoken)) return strSpoken;
    // Texts with letters ("Error 2", "Pr Error", "Crd") read as they are.
    for (char c : strText) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            return StrJoin(words, " ");
        }
    }
    // Only the first two words are used: "-5." and "-05" give "minus 5 E minus 05".
    strSpoken = Signed(words[0], true);
    if (words.size() > 1) strSpoken += " E " + Signed(words[1], false);
    return strSpoken;
}

std::string SpokenStatus(int intCell, const std::string& strText) {
    // Blanks are trimmed at both ends; an all-blank text leaves strShown empty.
    const std::size_t first = strText.find_first_not_of(' ');
    const std::string strShown =
        first == std::string::npos
            ? std::string()
            : strText.substr(first, strText.find_last_not_of(' ') - first + 1);
    // Every cell other than 0 is treated as the insert or angle cell.
    if (intCell == 0) return strShown.empty() ? "Memory" : "Memory " + strShown;
    if (strShown == "INS") return "Insert on";
    if (strShown.empty()) return "Insert off";
    return "Angle unit " + strShown;
}

}  // namespace orvane
