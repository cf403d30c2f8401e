/*
 * Reads the values of both command lines' options from text: key codes are checked one group at a
 * time, a speed by its name, and step counts and zoom factors through WholeNumber, which keeps a
 * number only when std::from_chars takes the whole text. Each reader either returns the value or
 * leaves the reason in strError.
 */
#include "modArgumentValues.h"

#include <charconv>
#include <sstream>

#include "modKeyBasics.h"
#include "modKeyHelp.h"
#include "modString.h"

namespace orvane {

namespace {

// The whole text as a number, or nothing.
template <typename Number>
std::optional<Number> WholeNumber(const std::string& strText) {
    Number value{};
    const char* strEnd = strText.data() + strText.size();
    const auto [stop, error] = std::from_chars(strText.data(), strEnd, value);
    // from_chars takes no leading blank or '+', so " 5" and "+5" are refused, and so is "12x"
    // (stop short of the end); a number out of range sets an error code and is refused too.
    if (error != std::errc() || stop != strEnd) return std::nullopt;
    return value;
}

}  // namespace

bool ReadKeyCodes(const std::string& strCodes, std::vector<int16_t>& keys, std::string& strError) {
    std::istringstream groups(strCodes);
    std::string strGroup;
    // Groups are split at whitespace, so an empty or all-blank text adds nothing and succeeds;
    // codes read before a refused group stay in keys.
    while (groups >> strGroup) {
        const int code = StrGroupValue(strGroup, 0);
        // Only exactly two characters pass the size test: "5" and "005" are refused.
        if (strGroup.size() != 2 || code > 99) {
            strError = "not a two-digit key code: " + strGroup;
            return false;
        }
        // A typing slip in a script must not pass as a key that does nothing.
        if (FindKeyHelp(static_cast<int16_t>(code)) == nullptr &&
            !IsSwitch(static_cast<int16_t>(code))) {
            strError = "no key of the calculator has the code " + strGroup;
            return false;
        }
        keys.push_back(static_cast<int16_t>(code));
    }
    return true;
}

std::optional<Speed> ReadSpeed(const std::string& strName, std::string& strError) {
    if (strName == "normal") return Speed::Normal;
    if (strName == "fast") return Speed::Fast;
    if (strName == "very-fast") return Speed::VeryFast;
    strError = "unknown speed: " + strName + " (normal, fast or very-fast)";
    return std::nullopt;
}

std::optional<int64_t> ReadStepCount(const std::string& strCount, std::string& strError) {
    const std::optional<int64_t> count = WholeNumber<int64_t>(strCount);
    // "0" and "-3" are read by WholeNumber but refused here.
    if (count && *count > 0) return count;
    strError = "--max-steps takes a number of steps from 1: " + strCount;
    return std::nullopt;
}

std::optional<double> ReadZoom(const std::string& strFactor, std::string& strError) {
    const std::optional<double> factor = WholeNumber<double>(strFactor);
    // from_chars reads "inf" and "nan"; inf fails the upper bound and NaN fails both comparisons,
    // so both are refused.
    if (factor && *factor >= 0.5 && *factor <= 8) return factor;
    strError = "the zoom must be a number from 0.5 to 8: " + strFactor;
    return std::nullopt;
}

}  // namespace orvane
