// The display read out as a number.
#include <gtest/gtest.h>

#include "modSpokenDisplay.h"

namespace orvane {
namespace {

// The leading blank goes, "-" becomes "minus", a trailing point is dropped, and an exponent after
// the blanks becomes "E" with its own sign, "+" said as nothing; a step line becomes "step n:"
// without leading zeros and with commas spoken as spaces; dashes read "running".
TEST(SpokenDisplay, NumbersErrorsAndStepLines) {
    struct Case {
        const char* strShown;
        const char* strSpoken;
    };
    const Case cases[] = {
        {" 8.00", "8.00"},
        {"-2.50", "minus 2.50"},
        {" 1,234.50", "1,234.50"},
        {" 8.", "8"},
        {" 0.", "0"},
        {"-5.      -05", "minus 5 E minus 05"},
        {" 1.23     10", "1.23 E 10"},
        {"-6.02    -23", "minus 6.02 E minus 23"},
        {"+9.999999 99", "9.999999 E 99"},
        {" 1.      +05", "1 E 05"},
        {" 1,234.5  -12", "1,234.5 E minus 12"},
        {"  Error 3", "Error 3"},
        {"  Error", "Error"},
        {" Pr Error", "Pr Error"},
        {" 012- 33 04", "step 12: 33 04"},
        {" 001-31,22,11", "step 1: 31 22 11"},
        {" 005-    84", "step 5: 84"},
        {" 000-", "step 0"},
        {" 224", "224"},
        {"          7", "7"},
        {"- - - - - -", "running"},
        {" - - - - - ", "running"},
        {" Crd", "Crd"},
        {"", ""},
        {"   ", ""},
    };
    // The shown text is streamed in quotes so leading and trailing blanks are visible when a case
    // fails.
    for (const Case& c : cases) {
        EXPECT_EQ(SpokenDisplay(c.strShown), c.strSpoken) << "'" << c.strShown << "'";
    }
}

// Cell 0 is read with "Memory" before it; cell 1 gives the angle unit with its blanks trimmed, or
// the insert state, "INS" as on and blanks as off.
TEST(SpokenStatus, TheCellsNamedByWhatTheyShow) {
    EXPECT_EQ(SpokenStatus(0, " 224 8"), "Memory 224 8");
    EXPECT_EQ(SpokenStatus(1, "DEG"), "Angle unit DEG");
    EXPECT_EQ(SpokenStatus(1, " GRD "), "Angle unit GRD");
    EXPECT_EQ(SpokenStatus(1, "INS"), "Insert on");
    EXPECT_EQ(SpokenStatus(1, "   "), "Insert off");
}

}  // namespace
}  // namespace orvane
