// Every function of the calculator against its true value. The true values are computed once,
// at 60 digits, for the decimal arguments as a user keys them (tests/data/accuracy/
// reference.py writes them); each result must lie within one unit of its tenth significant
// digit, the last digit the display shows, or be the exact value the calculator promises
// (0 at the multiples of a right angle, 1e100 at the poles of the tangent, the largest number
// on overflow, 0 below the range).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "clsOrvane.h"
#include "engineFixture.h"

namespace orvane {
namespace {

using Operation = int16_t (clsOrvane::*)();

struct FunctionKey {
    const char* name;
    Operation operation;
    int level;  // where the result is read: 0 X, 1 Y
};

const FunctionKey Functions[] = {
    {"SIN", &clsOrvane::sin_, 0},
    {"COS", &clsOrvane::cos_, 0},
    {"TAN", &clsOrvane::tan_, 0},
    {"ASIN", &clsOrvane::arcsin_, 0},
    {"ACOS", &clsOrvane::arccos_, 0},
    {"ATAN", &clsOrvane::arctan_, 0},
    {"LN", &clsOrvane::ln, 0},
    {"LOG", &clsOrvane::log, 0},
    {"EXP", &clsOrvane::epowX, 0},
    {"ALOG", &clsOrvane::inverselog, 0},
    {"POW", &clsOrvane::ypowx, 0},
    {"SQRT", &clsOrvane::sqrt, 0},
    {"SQUARE", &clsOrvane::x2, 0},
    {"INVERSE", &clsOrvane::recpriocal, 0},
    {"PERCENT", &clsOrvane::percent, 0},
    {"CHANGE", &clsOrvane::delta, 0},
    {"FACTORIAL", &clsOrvane::factorial, 0},
    {"ADD", &clsOrvane::add, 0},
    {"SUBTRACT", &clsOrvane::subtract, 0},
    {"FRAC", &clsOrvane::frac, 0},
    {"POLAR.X", &clsOrvane::polar, 0},
    {"POLAR.Y", &clsOrvane::polar, 1},
    {"RECT.X", &clsOrvane::rectangular, 0},
    {"RECT.Y", &clsOrvane::rectangular, 1},
};

const FunctionKey* FindFunction(const std::string& name) {
    for (const FunctionKey& function : Functions) {
        if (name == function.name) return &function;
    }
    return nullptr;
}

// One line of a reference file: function, unit, Y ("-" for none), X, the true value, and
// "near" or "exact".
struct ReferenceCase {
    std::string function, unit, y, x, expected, kind;
};

std::vector<ReferenceCase> ReadCases(const std::string& name) {
    std::ifstream file(std::string(ORVANE_TEST_DATA) + "/accuracy/" + name);
    std::vector<ReferenceCase> cases;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        ReferenceCase c;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // A damaged line would quietly leave its case out.
        if (!(fields >> c.function >> c.unit >> c.y >> c.x >> c.expected >> c.kind) ||
            (c.kind != "near" && c.kind != "exact")) {
            ADD_FAILURE() << name << ": a line that does not read: " << line;
            continue;
        }
        cases.push_back(c);
    }
    return cases;
}

std::string Describe(const ReferenceCase& c) {
    return c.function + " " + c.unit + " y=" + c.y + " x=" + c.x + " true " + c.expected;
}

int16_t UnitNumber(const std::string& unit) {
    if (unit == "RAD") return 0;
    return unit == "GRD" ? 2 : 1;
}

// A number as keyed; "a+b" is a ENTER b +, for the 12-digit numbers that only a result holds.
void PutNumber(clsOrvane& engine, const std::string& text) {
    const std::string::size_type plus = text.find('+', 1);
    if (plus == std::string::npos) {
        KeyNumber(engine, text);
        return;
    }
    KeyNumber(engine, text.substr(0, plus));
    engine.enter();
    KeyNumber(engine, text.substr(plus + 1));
    engine.add();
}

// The result of the case's function, or an explanation of why there is none.
bool RunCase(const ReferenceCase& c, double& result, std::string& failure) {
    const FunctionKey* function = FindFunction(c.function);
    if (function == nullptr) {
        failure = "unknown function";
        return false;
    }
    clsOrvane engine;
    ConfigureAsWindow(engine);
    engine.mode(UnitNumber(c.unit));
    if (c.y != "-") {
        PutNumber(engine, c.y);
        engine.enter();
    }
    PutNumber(engine, c.x);
    (engine.*function->operation)();
    if (engine.error() != 0) {
        failure = "error " + std::to_string(engine.error());
        return false;
    }
    result = engine.stackValue(function->level);
    return true;
}

// Empty when the result is right; otherwise what was wrong.
std::string CheckCase(const ReferenceCase& c) {
    double result = 0;
    std::string failure;
    if (!RunCase(c, result, failure)) return Describe(c) + ": " + failure;
    const long double expected = std::strtold(c.expected.c_str(), nullptr);
    std::ostringstream message;
    message.precision(15);
    if (c.kind == "exact") {
        if (result == static_cast<double>(expected)) return {};
        message << Describe(c) << ": gave " << result << ", not exactly that";
        return message.str();
    }
    // One unit of the tenth significant digit of the true value.
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(expected))) - 9);
    const long double units = std::fabs(static_cast<long double>(result) - expected) / unit;
    if (units <= 1) return {};
    message << Describe(c) << ": gave " << result << ", " << static_cast<double>(units)
            << " units off";
    return message.str();
}

// ---- The hard cases, one by one --------------------------------------------------------------

TEST(Accuracy, HardCasesAreWithinOneUnitOfTheTenthDigit) {
    SetDecimalSeparator('.');
    const std::vector<ReferenceCase> cases = ReadCases("hard.txt");
    ASSERT_GE(cases.size(), 100U);
    for (const ReferenceCase& c : cases) {
        const std::string failure = CheckCase(c);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// ---- The sweep, a test for each function -----------------------------------------------------

class AccuracySweep : public testing::TestWithParam<const char*> {};

TEST_P(AccuracySweep, EveryResultIsWithinOneUnitOfTheTenthDigit) {
    SetDecimalSeparator('.');
    int checked = 0;
    std::vector<std::string> failures;
    for (const ReferenceCase& c : ReadCases("sweep.txt")) {
        if (c.function != GetParam()) continue;
        ++checked;
        std::string failure = CheckCase(c);
        if (!failure.empty()) failures.push_back(std::move(failure));
    }
    EXPECT_GE(checked, 60);
    std::string listed;
    for (size_t i = 0; i < failures.size() && i < 20; ++i)
        listed += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << checked << " off:\n" << listed;
}

INSTANTIATE_TEST_SUITE_P(Functions, AccuracySweep,
                         testing::Values("SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN", "LN", "LOG",
                                         "EXP", "ALOG", "POW", "SQRT", "SQUARE", "INVERSE",
                                         "PERCENT", "CHANGE", "FACTORIAL", "SUBTRACT", "FRAC",
                                         "POLAR.X", "POLAR.Y", "RECT.X", "RECT.Y"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '.');
                             return name;
                         });

}  // namespace
}  // namespace orvane
