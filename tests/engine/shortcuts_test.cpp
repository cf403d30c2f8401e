// The engine's short ways for running programs give exactly what the long ways give: the
// rounding of whole numbers, the fixed text of whole numbers, the display text kept for an X
// that has not changed, the overflow test of the four operations and the register that (i)
// addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "clsOrvane.h"
#include "modNumber.h"
#include "modRounding.h"

namespace orvane {
namespace {

// ---- RoundKept ----------------------------------------------------------------------------

// Equal to the last bit, so that +0 and -0 differ.
void ExpectSameRounding(double value, int16_t digits) {
    const double kept = RoundKept(value, digits);
    const double sig = RoundSig(value, digits);
    EXPECT_EQ(std::bit_cast<uint64_t>(kept), std::bit_cast<uint64_t>(sig))
        << "value " << value << " digits " << digits << ": " << kept << " vs " << sig;
}

TEST(RoundKeptTest, EdgesOfTheWholeNumberWay) {
    const double values[] = {0.0,
                             -0.0,
                             1,
                             -1,
                             9,
                             10,
                             99,
                             100,
                             876,
                             -2499,
                             9999999999.0,
                             10000000000.0,
                             -9999999999.0,
                             99999999999.0,
                             999999999999.0,
                             1e12,
                             1234567890123.0,
                             999999999999999.0,
                             1e15,
                             1e16 + 2,
                             0.5,
                             2.5,
                             -0.5,
                             1.0 / 3,
                             2499.9953019999998,
                             9.99999999999e99,
                             1e100,
                             1e-100,
                             HUGE_VAL,
                             -HUGE_VAL,
                             std::nan("")};
    for (double value : values) {
        for (int16_t digits = -1; digits <= 17; ++digits)
            ExpectSameRounding(value, digits);
    }
}

TEST(RoundKeptTest, AgreesWithRoundSigOnManyNumbers) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> magnitude(0, 16);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 4000; ++i) {
        const double scale = std::pow(10.0, magnitude(random));
        const double whole = std::trunc(unit(random) * scale);
        const double fraction = unit(random) * scale;
        for (int16_t digits : {1, 3, 8, 10, 12, 15, 16}) {
            ExpectSameRounding(whole, digits);
            ExpectSameRounding(fraction, digits);
        }
    }
}

// ---- FormatFixed of whole numbers ---------------------------------------------------------

// The fixed format as the calculator defines it, step by step, for the values it does not
// turn to scientific: the decimals shown, the digits rounded half away from zero, the groups
// of three, and the cut to the width.
std::string ReferenceFixed(double value, int decimals, int width, bool grouped) {
    const int places = std::max(decimals, 0);
    const int shown =
        std::max(0, std::min(places, width - static_cast<int>(DecimalExponent(value))));
    const std::string digits = FixedDigits(value, shown);
    const std::size_t point = digits.find('.');
    std::string text(1, value < 0 ? '-' : ' ');
    int groups = 0;
    for (std::size_t i = 0; i < point; ++i) {
        if (grouped && i > 0 && (point - i) % 3 == 0) {
            text.push_back(OtherSeparator());
            ++groups;
        }
        text.push_back(digits[i]);
    }
    text.push_back(DecimalSeparator());
    text.append(digits, point + 1);
    const std::size_t limit = static_cast<std::size_t>(std::max(0, width + 2 + groups));
    if (text.size() > limit) text.resize(limit);
    return text;
}

class WholeFixed : public ::testing::TestWithParam<char> {
  protected:
    void SetUp() override { SetDecimalSeparator(GetParam()); }
    void TearDown() override { SetDecimalSeparator('.'); }

    // Each value at every precision, at widths around the display's, grouped and not.
    void ExpectReference(double value) {
        for (bool grouped : {true, false}) {
            engine.formatted(grouped);
            for (int16_t width : {-1, 0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 16}) {
                for (int16_t decimals = -1; decimals <= 10; ++decimals) {
                    const bool scientific =
                        value != 0 && DecimalExponent(value) > width;  // no whole shows as zero
                    const std::string expected =
                        scientific ? engine.FormatScientific(value, decimals, width)
                                   : ReferenceFixed(value, decimals, width, grouped);
                    EXPECT_EQ(engine.FormatFixed(value, decimals, width), expected)
                        << "value " << value << " decimals " << decimals << " width " << width
                        << " grouped " << grouped;
                }
            }
        }
    }

    clsOrvane engine;
};

TEST_P(WholeFixed, MatchesTheDefinitionAtEveryPrecisionAndWidth) {
    for (double value :
         {0.0,           -0.0,         1.0,           -1.0,           7.0,
          12.0,          100.0,        876.0,         -999.0,         1000.0,
          12345.0,       -123456.0,    1234567.0,     99999999.0,     123456789.0,
          -1234567890.0, 9999999999.0, 10000000000.0, 123456789012.0, 999999999999999.0}) {
        ExpectReference(value);
    }
    std::mt19937_64 random(876);
    std::uniform_int_distribution<int64_t> whole(-999999999999999, 999999999999999);
    for (int i = 0; i < 80; ++i) {
        const auto value = static_cast<double>(whole(random) >> (i % 40));
        ExpectReference(value);
    }
}

TEST_P(WholeFixed, KnownTexts) {
    engine.formatted(true);
    const char point = DecimalSeparator();
    const char group = OtherSeparator();
    auto text = [&](std::string form) {
        std::replace(form.begin(), form.end(), '.', '#');
        std::replace(form.begin(), form.end(), ',', group);
        std::replace(form.begin(), form.end(), '#', point);
        return form;
    };
    EXPECT_EQ(engine.FormatFixed(0, 2, 10), text(" 0.00"));
    EXPECT_EQ(engine.FormatFixed(876, 2, 10), text(" 876.00"));
    EXPECT_EQ(engine.FormatFixed(-2500, 4, 10), text("-2,500.0000"));
    EXPECT_EQ(engine.FormatFixed(123456789, 2, 10), text(" 123,456,789.0"));
    EXPECT_EQ(engine.FormatFixed(9999999999.0, 9, 10), text(" 9,999,999,999."));
    EXPECT_EQ(engine.FormatFixed(12345678901.0, 2, 10),
              engine.FormatScientific(12345678901.0, 2, 10));
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, WholeFixed, ::testing::Values('.', ','));

// ---- The display text kept for an unchanged X ----------------------------------------------

class KeptDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        engine.registers(26);
        engine.precision(2);
    }
    void TearDown() override { SetDecimalSeparator('.'); }

    void Key(std::string_view digits) {
        for (char c : digits)
            engine.read(std::string(1, c == '.' ? DecimalSeparator() : c));
    }

    // The text and the rounding that a first reading of the display would give now.
    void ExpectFreshReading() {
        const double before = engine.stackValue(0);
        const double rounded = RoundSig(before, 10);
        const std::string expected = engine.FormatNumber(rounded, engine.precision(), 10);
        EXPECT_EQ(engine.output(), expected);
        EXPECT_EQ(std::bit_cast<uint64_t>(engine.stackValue(0)), std::bit_cast<uint64_t>(rounded));
        // A second reading changes nothing.
        EXPECT_EQ(engine.output(), expected);
        EXPECT_EQ(std::bit_cast<uint64_t>(engine.stackValue(0)), std::bit_cast<uint64_t>(rounded));
    }

    clsOrvane engine;
};

TEST_F(KeptDisplay, FollowsEveryChangeOfTheFormat) {
    Key("2");
    engine.enter();
    Key("3");
    engine.divide();  // 0.666666666667, twelve digits
    ExpectFreshReading();
    EXPECT_EQ(engine.output(), " 0.67");
    EXPECT_EQ(engine.stackValue(0), 0.6666666667);

    engine.precision(5);
    ExpectFreshReading();
    EXPECT_EQ(engine.output(), " 0.66667");
    engine.display(1);
    ExpectFreshReading();
    EXPECT_EQ(engine.output(), " 6.66667 -01");
    engine.display(2);
    ExpectFreshReading();
    engine.display(0);
    SetDecimalSeparator(',');
    ExpectFreshReading();
    EXPECT_EQ(engine.output(), " 0,66667");
    SetDecimalSeparator('.');
    ExpectFreshReading();
}

TEST_F(KeptDisplay, FollowsGroupingAndNewValues) {
    Key("1234567");
    engine.enter();
    ExpectFreshReading();
    EXPECT_EQ(engine.output(), " 1,234,567.00");
    engine.formatted(false);
    ExpectFreshReading();
    EXPECT_EQ(engine.output(), " 1234567.00");
    engine.formatted(true);

    // A new X of the same text at this precision is still rounded as a new value.
    Key("1");
    engine.enter();
    Key("3");
    engine.divide();
    ExpectFreshReading();
    Key("2");
    engine.enter();
    Key("6");
    engine.divide();
    ExpectFreshReading();
    EXPECT_EQ(engine.output(), " 0.33");

    // Whole results, as loops make them.
    for (int i = 0; i < 5; ++i) {
        Key("1");
        engine.add();
        ExpectFreshReading();
    }
    EXPECT_EQ(engine.output(), " 5.33");
}

TEST_F(KeptDisplay, NegativeZeroAndEntriesAreNotKept) {
    Key("0");
    engine.enter();
    Key("1");
    engine.chs();
    engine.multiply();  // 0 x -1
    ExpectFreshReading();
    EXPECT_FALSE(std::signbit(engine.stackValue(0)));
    EXPECT_EQ(engine.output(), " 0.00");

    // CHS of a zero result shows its sign only unformatted, whatever text was kept.
    engine.formatted(false);
    engine.chs();
    EXPECT_EQ(engine.output(), "-0.00");
    engine.chs();
    EXPECT_EQ(engine.output(), " 0.00");

    // An entry shows as keyed, then as a result once it ends.
    Key("5");
    EXPECT_EQ(engine.output(), " 5.");
    engine.enter();
    EXPECT_EQ(engine.output(), " 5.00");
    engine.error(errMath);
    EXPECT_EQ(engine.output(), "  Error 0");
    engine.cl_err();
    EXPECT_EQ(engine.output(), " 5.00");
}

// ---- Overflow of the four operations ------------------------------------------------------

enum class Op { add, subtract, multiply, divide };

// The calculator's rule, as the operations define it: sums and differences overflow when the
// result has more than 100 integer digits, products and quotients when the operands' decimal
// orders add up (or subtract) to more than 100. An overflow gives the largest number, with
// the sign of the true result.
double RuleResult(Op op, double y, double x) {
    const auto largestLike = [](double result) {
        return RoundSig(std::copysign(1e100, result), 12);
    };
    switch (op) {
        case Op::add:
            return DecimalExponent(y + x) > 100 ? largestLike(y + x) : RoundSig(y + x, 12);
        case Op::subtract:
            return DecimalExponent(y - x) > 100 ? largestLike(y - x) : RoundSig(y - x, 12);
        case Op::multiply:
            return DecimalExponent(y) + DecimalExponent(x) > 100 ? largestLike(y * x)
                                                                 : RoundSig(y * x, 12);
        case Op::divide:
            return DecimalExponent(y) - DecimalExponent(x) > 100 ? largestLike(y / x)
                                                                 : RoundSig(y / x, 12);
    }
    return 0;
}

// Keys a short number as a user would: mantissa digits, CHS, EEX and the exponent ("-9.9e-48").
void Key(clsOrvane& engine, std::string_view number) {
    const std::size_t e = number.find('e');
    std::string_view mantissa = number.substr(0, e);
    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    for (char c : mantissa)
        engine.read(std::string(1, c == '.' ? DecimalSeparator() : c));
    if (negative) engine.chs();
    if (e == std::string_view::npos) return;
    std::string_view exponent = number.substr(e + 1);
    engine.eex();
    const bool negativeExponent = exponent.front() == '-';
    if (negativeExponent) exponent.remove_prefix(1);
    for (char c : exponent)
        engine.read(std::string(1, c));
    if (negativeExponent) engine.chs();
}

TEST(OverflowTest, OperandsAroundTheSafeRangeFollowTheRule) {
    SetDecimalSeparator('.');
    // Around 1e48 and 1e-48, where the short way ends, and near the top of the range.
    const char* const numbers[] = {"0",     "1",     "-7",      "0.5",  "2500", "1e-60",
                                   "1e-49", "1e-48", "9.9e-48", "1e47", "9e47", "1e48",
                                   "5e48",  "1e49",  "9e49",    "1e50", "5e50", "1e51",
                                   "-1e51", "1e60",  "9e99",    "-9e99"};
    for (const char* y : numbers) {
        for (const char* x : numbers) {
            for (Op op : {Op::add, Op::subtract, Op::multiply, Op::divide}) {
                clsOrvane engine;
                Key(engine, y);
                engine.enter();
                Key(engine, x);
                const double dblY = engine.stackValue(1);
                const double dblX = engine.stackValue(0);
                if (op == Op::divide && dblX == 0) continue;
                switch (op) {
                    case Op::add:
                        engine.add();
                        break;
                    case Op::subtract:
                        engine.subtract();
                        break;
                    case Op::multiply:
                        engine.multiply();
                        break;
                    case Op::divide:
                        engine.divide();
                        break;
                }
                EXPECT_EQ(engine.error(), 0);
                EXPECT_EQ(engine.stackValue(0), RuleResult(op, dblY, dblX))
                    << y << " op " << static_cast<int>(op) << " " << x;
            }
        }
    }
}

TEST(OverflowTest, RegisterArithmeticFollowsTheRule) {
    SetDecimalSeparator('.');
    const char* const pairs[][2] = {{"9e49", "9e49"}, {"1e50", "1e50"},  {"1e48", "1e48"},
                                    {"1e47", "1e47"}, {"1e60", "1e-48"}, {"1e52", "1e-49"},
                                    {"9e99", "9e99"}, {"12", "30"}};
    for (const auto& [register0, x] : pairs) {
        clsOrvane engine;
        engine.registers(26);
        Key(engine, register0);
        engine.sto(0);
        Key(engine, x);
        const double dblRegister = engine.registerValue(0);
        const double dblX = engine.stackValue(0);
        engine.multiply(0.0);
        // A register that would overflow is refused with error 2 and keeps its value.
        const bool overflows = DecimalExponent(dblRegister) + DecimalExponent(dblX) > 100;
        EXPECT_EQ(engine.error(), overflows ? errOverflow : 0) << register0 << " x " << x;
        EXPECT_EQ(engine.registerValue(0),
                  overflows ? dblRegister : RoundSig(dblRegister * dblX, 12));
    }
}

// ---- The register that (i) addresses ------------------------------------------------------

TEST(IndirectTest, WholeAndFractionalIAddressAsDefined) {
    SetDecimalSeparator('.');
    const char* const numbers[] = {
        "0",   "3",     "-3",    "25",   "26",    "25.6", "3.99999999999", "2.5",        "-2.5",
        "1e4", "32767", "32768", "1e12", "-1e12", "9e99", "0.4",           "99999999999"};
    for (const char* number : numbers) {
        clsOrvane engine;
        engine.registers(26);
        engine.Index(25);
        Key(engine, number);
        engine.sto(25);
        const double i = engine.registerValue(25);
        const IndirectAddress address = engine.indirect();
        // The whole part of |I| at ten digits, and |I| rounded half up to a whole number.
        const double whole = std::floor(std::fabs(RoundSig(i, 10)));
        EXPECT_EQ(address.number, static_cast<int16_t>(std::min(whole, 32767.0))) << number;
        EXPECT_EQ(address.numberCheck, whole) << number;
        EXPECT_EQ(address.roundedCheck, std::stod(FixedDigits(i, 0))) << number;
    }
}

}  // namespace
}  // namespace orvane
