// The display text: FIX, SCI and ENG at several precisions and with either separator, the
// entry line, the error texts, the dark display and the program step lines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "clsOrvane.h"
#include "engineFixture.h"
#include "modNumber.h"

namespace orvane {
namespace {

class DisplayTest : public EngineTest {};

// Each case builds X from keys and then reads the text for one display mode, precision, separator
// and grouping setting. precision counts decimals in FIX and SCI. In ENG it gives precision + 1
// significant digits with the exponent a multiple of 3: 6.02214e23 becomes 602. with exponent 21,
// and 123456789 at ENG 0 becomes 100. with exponent 6.
TEST_F(DisplayTest, FormatsXInEveryModeAndLocale) {
    struct Case {
        const char* keys;  // how X is keyed
        int display;       // 0 FIX, 1 SCI, 2 ENG
        int precision;
        char separator;
        bool formatted;
        const char* expected;
    };
    const Case cases[] = {
        // The table of display texts, each X in FIX 2, FIX 4, SCI 2 and ENG 2.
        {"0", 0, 2, '.', true, " 0.00"},
        {"0", 0, 4, '.', true, " 0.0000"},
        {"0", 1, 2, '.', true, " 0.00     00"},
        {"0", 2, 2, '.', true, " 0.00     00"},
        {"p", 0, 2, '.', true, " 3.14"},
        {"p", 0, 4, '.', true, " 3.1416"},
        {"p", 1, 2, '.', true, " 3.14     00"},
        {"p", 2, 2, '.', true, " 3.14     00"},
        {"2.5c", 0, 2, '.', true, "-2.50"},
        {"2.5c", 0, 4, '.', true, "-2.5000"},
        {"2.5c", 1, 2, '.', true, "-2.50     00"},
        {"2.5c", 2, 2, '.', true, "-2.50     00"},
        {"1234.5", 0, 2, '.', true, " 1,234.50"},
        {"1234.5", 0, 4, '.', true, " 1,234.5000"},
        {"1234.5", 1, 2, '.', true, " 1.23     03"},
        {"1234.5", 2, 2, '.', true, " 1.23     03"},
        {"123456789", 0, 2, '.', true, " 123,456,789.0"},
        {"123456789", 0, 4, '.', true, " 123,456,789.0"},
        {"123456789", 1, 2, '.', true, " 1.23     08"},
        {"123456789", 2, 2, '.', true, " 123.     06"},
        // 12345678901 is rounded to 12345678900 first: 11 integer digits do not fit.
        {"1234567890n10*1+", 0, 2, '.', true, " 1.23     10"},
        {"1234567890n10*1+", 0, 4, '.', true, " 1.2346   10"},
        {"1234567890n10*1+", 1, 2, '.', true, " 1.23     10"},
        {"1234567890n10*1+", 2, 2, '.', true, " 12.3     09"},
        {".001", 0, 2, '.', true, " 1.00    -03"},
        {".001", 0, 4, '.', true, " 0.0010"},
        {".001", 1, 2, '.', true, " 1.00    -03"},
        {".001", 2, 2, '.', true, " 1.00    -03"},
        {"6.02214e23", 0, 2, '.', true, " 6.02     23"},
        {"6.02214e23", 0, 4, '.', true, " 6.0221   23"},
        {"6.02214e23", 1, 2, '.', true, " 6.02     23"},
        {"6.02214e23", 2, 2, '.', true, " 602.     21"},
        {"6.02214ce23c", 0, 2, '.', true, "-6.02    -23"},
        {"6.02214ce23c", 0, 4, '.', true, "-6.0221  -23"},
        {"6.02214ce23c", 1, 2, '.', true, "-6.02    -23"},
        {"6.02214ce23c", 2, 2, '.', true, "-60.2    -24"},
        // Nine decimals: FIX shows them all, SCI cuts the mantissa field to six.
        {"p", 0, 9, '.', true, " 3.141592654"},
        {"p", 1, 9, '.', true, " 3.141592 00"},
        {"p", 2, 9, '.', true, " 3.141592 00"},
        {"1234.5", 0, 9, '.', true, " 1,234.500000"},
        // ENG at low precision pads the shifted mantissa with zeros.
        {"123456789", 2, 0, '.', true, " 100.     06"},
        {"123456789", 2, 1, '.', true, " 120.     06"},
        {".0001234", 2, 2, '.', true, " 123.    -06"},
        // A value that would show as zero in FIX goes to SCI.
        {".005", 0, 2, '.', true, " 0.01"},
        {".004", 0, 2, '.', true, " 4.00    -03"},
        {".4", 0, 0, '.', true, " 4.      -01"},
        // Halves round away from zero on the decimal digits, as typed.
        {"1.005", 0, 2, '.', true, " 1.01"},
        {".125", 0, 2, '.', true, " 0.13"},
        {"2.5", 0, 0, '.', true, " 3."},
        {"2.5c", 0, 0, '.', true, "-3."},
        {"1.25", 1, 1, '.', true, " 1.3      00"},
        // A mantissa rounded up to 10 carries into the exponent.
        {"9.996", 1, 2, '.', true, " 1.00     01"},
        {"999.6", 2, 2, '.', true, " 1.00     03"},
        {"9.996", 0, 2, '.', true, " 10.00"},
        // Beyond the range: the display's largest number, with an explicit sign.
        {"1234567e99", 1, 2, '.', true, "+9.999999 99"},
        {"1234567e99", 0, 2, '.', true, "+9.999999 99"},
        {"1234567e99", 2, 2, '.', true, "+9.999999 99"},
        {"1234567e99c", 1, 2, '.', true, "-9.999999 99"},
        // Grouping off, and the other locale.
        {"1234.5", 0, 2, '.', false, " 1234.50"},
        {"1234567.8c", 0, 2, '.', false, "-1234567.80"},
        {"1234567.8c", 0, 2, '.', true, "-1,234,567.80"},
        {"1234.5", 0, 2, ',', true, " 1.234,50"},
        {"1234.5", 0, 2, ',', false, " 1234,50"},
        {"1234.5", 1, 2, ',', true, " 1,23     03"},
        {"6.02214ce23c", 2, 2, ',', true, "-60,2    -24"},
        {"123456789", 0, 2, ',', true, " 123.456.789,0"},
    };
    // SetUp restarts the engine for each case, so no mode, precision or stack value carries over.
    // Separator and grouping are set before the keys are placed, and precision and display mode
    // before output is read.
    for (const Case& c : cases) {
        SetUp();
        SetDecimalSeparator(c.separator);
        engine.formatted(c.formatted);
        Place(c.keys);
        engine.precision(static_cast<int16_t>(c.precision));
        engine.display(static_cast<int16_t>(c.display));
        EXPECT_EQ(engine.output(), c.expected)
            << c.keys << " display " << c.display << " precision " << c.precision << " '"
            << c.separator << "' formatted " << c.formatted;
    }
}

// Reading the display also writes X back rounded to ten significant digits: 2/3 becomes
// 0.6666666667. An X beyond the range, 1.234567e105, becomes 9.999999999e99 once output has been
// called.
TEST_F(DisplayTest, ReadingTheDisplayRoundsXToTenDigits) {
    Keys("2n3/");
    EXPECT_EQ(engine.output(), " 0.67");
    EXPECT_EQ(engine.stackValue(0), 0.6666666667);

    Place("1234567e99");
    EXPECT_EQ(engine.stackValue(0), 1.234567e105);
    engine.output();
    EXPECT_EQ(engine.stackValue(0), 9.999999999e99);
}

// A sign-changed zero shows its minus only with grouping off. With grouping on it shows as an
// ordinary 0.00.
TEST_F(DisplayTest, AZeroChangedInSignShowsMinusOnlyWhenUngrouped) {
    Place("0");
    engine.chs();
    EXPECT_EQ(engine.output(), " 0.00");
    engine.formatted(false);
    EXPECT_EQ(engine.output(), "-0.00");
    engine.chs();  // and back
    EXPECT_EQ(engine.output(), " 0.00");
}

// During entry the text follows the typed digits, with grouping and no padding to the precision.
// The exponent field carries an explicit sign. An exponent typed with no mantissa, e5, gives a
// mantissa of 1, so X is 1e5. stackValue already holds the value being typed.
TEST_F(DisplayTest, ShowsTheEntryAsKeyed) {
    struct Case {
        const char* keys;
        const char* expected;
        double x;
    };
    const Case cases[] = {
        {"12", " 12.", 12},
        {"1234.50", " 1,234.50", 1234.5},
        {".", " 0.", 0},
        {"e5", " 1.      +05", 1e5},
        {"1234.5e12c", " 1,234.5  -12", 1234.5e-12},
        {"1234567.89e", " 1,234,567.+00", 1234567.89},
        {"3c.e", "-3.      +00", -3},
    };
    for (const Case& c : cases) {
        SetUp();
        Keys(c.keys);
        ASSERT_TRUE(engine.numberEntry()) << c.keys;
        EXPECT_EQ(engine.output(), c.expected) << c.keys;
        EXPECT_EQ(engine.stackValue(0), c.x) << c.keys;
    }
    SetUp();
    SetDecimalSeparator(',');
    Keys("1234.5e3");
    EXPECT_EQ(engine.output(), " 1.234,5  +03");
}

// Each error code replaces the number with a fixed text, and errMemoryLost has its own. Once off
// is set, output is empty whatever the error.
TEST_F(DisplayTest, ShowsErrorsAndNothingWhenOff) {
    const std::pair<int16_t, const char*> cases[] = {
        {errMath, "  Error 0"},       {errOverflow, "  Error 1"}, {errRegister, "  Error 2"},
        {errStatistics, "  Error 3"}, {errStep, "  Error 4"},     {6, "  Error 5"},
        {errMemoryLost, " Pr Error"},
    };
    Place("5");
    for (const auto& [code, text] : cases) {
        engine.error(code);
        EXPECT_EQ(engine.output(), text) << code;
    }
    engine.error(0);
    EXPECT_EQ(engine.output(), " 5.00");
    engine.off(true);
    EXPECT_EQ(engine.output(), "");
    engine.error(errMath);
    EXPECT_EQ(engine.output(), "") << "a dark display shows no error";
}

TEST_F(DisplayTest, FormattersTakeValuesBeyondTheDisplay) {
    // The register windows format 12-digit values at ten decimals.
    struct Case {
        double value;
        int display;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {3.14159265359, 0, 10, " 3.141592654"},
        {9.99999999999e99, 1, 2, "+9.999999 99"},
        {-1e300, 0, 2, "-9.999999 99"},
        // Would round up to 10 even at nine decimals: stays at the largest mantissa.
        {9.9999999996e99, 1, 10, "+9.999999 99"},
        {9.9999999996e99, 2, 10, "+9.999999 99"},
        {1e-99, 1, 2, " 1.00    -99"},
        {-5.5e-50, 2, 2, "-55.0    -51"},
        {0.5, 0, 10, " 0.500000000"},  // cut to the width
        {1234.5, 0, 10, " 1,234.500000"},
    };
    for (const Case& c : cases) {
        engine.display(static_cast<int16_t>(c.display));
        EXPECT_EQ(engine.FormatNumber(c.value, static_cast<int16_t>(c.decimals), 10), c.expected)
            << c.value << " display " << c.display;
    }
}

// mantissa shows a sign position and ten digits without the exponent, padding with zeros. For an
// out-of-range X it shows 1000000000 and leaves X as it was.
TEST_F(DisplayTest, MantissaShowsTenDigits) {
    Keys("p");
    EXPECT_EQ(engine.mantissa(), " 3141592654");
    Place("0");
    EXPECT_EQ(engine.mantissa(), " 0000000000");
    Place("2.5c");
    EXPECT_EQ(engine.mantissa(), " 2500000000");
    Place("1234567e99");
    EXPECT_EQ(engine.mantissa(), " 1000000000");
    EXPECT_EQ(engine.stackValue(0), 1.234567e105) << "mantissa changes nothing";
}

// The step number's width follows the size of memory: three digits for 224 or 999 steps and two
// for 49. One- and two-key codes are right-aligned. Three-key codes are joined by commas and fill
// the line. Step 0 and an empty code show only the number.
TEST_F(DisplayTest, StepLines) {
    struct Case {
        int16_t steps;
        int16_t number;
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {224, 0, "", " 000-"},
        {224, 0, "84 ", " 000-"},
        {224, 5, "84 ", " 005-    84"},
        {224, 12, "33 04 ", " 012- 33 04"},
        {224, 1, "31 22 11 ", " 001-31,22,11"},
        {224, 224, "35 22 ", " 224- 35 22"},
        {49, 7, "84 ", " 07-     84"},
        {49, 12, "33 04 ", " 12-  33 04"},
        {49, 1, "31 22 11 ", " 01- 31,22,11"},
        {999, 999, "31 22 11 ", " 999-31,22,11"},
    };
    for (const Case& c : cases) {
        engine.steps(c.steps);
        EXPECT_EQ(engine.FormatStepLine(c.number, c.code), c.expected)
            << c.steps << " steps, step " << c.number << " '" << c.code << "'";
    }
}

// Out of RUN mode, output shows the current step's line. Slot 0 shows no code even after one is
// written to it. In RUN mode, current still gives the step line while output shows X.
TEST_F(DisplayTest, ProgramModeShowsTheCurrentStep) {
    engine.run(false);
    engine.counter(12);
    engine.step("33 04 ");
    EXPECT_EQ(engine.output(), " 012- 33 04");
    EXPECT_EQ(engine.current(), " 012- 33 04");
    engine.counter(0);
    engine.step("84 ");  // slot 0 belongs to no step and never shows
    EXPECT_EQ(engine.output(), " 000-");
    engine.run(true);
    engine.counter(12);
    EXPECT_EQ(engine.current(), " 012- 33 04") << "the step line is there in RUN mode too";
    EXPECT_EQ(engine.output(), " 0.00");
}

}  // namespace
}  // namespace orvane
