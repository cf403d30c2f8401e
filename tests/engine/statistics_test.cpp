// Two-variable statistics on the sum registers 14 to 19 of this panel.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clsOrvane.h"
#include "engineFixture.h"
#include "modNumber.h"

namespace orvane {
namespace {

constexpr int16_t RegN = 19, RegX = 14, RegX2 = 15, RegY = 16, RegY2 = 17, RegXY = 18;

using Operation = int16_t (clsOrvane::*)();
using Levels = std::array<double, 4>;  // X, Y, Z and T

// The stack, LAST X and every register: what a refused statistic must leave alone.
struct Snapshot {
    double values[5 + 26];
    explicit Snapshot(const clsOrvane& e) {
        for (int i = 0; i < 5; ++i)
            values[i] = e.stackValue(i);
        for (int16_t i = 0; i < 26; ++i)
            values[5 + i] = e.registerValue(i);
    }
    bool operator==(const Snapshot&) const = default;
};

class StatisticsTest : public EngineTest {
  protected:
    // y ENTER x Σ+, as the point is keyed on the calculator.
    void AddPoint(std::string_view x, std::string_view y) {
        Key(y);
        engine.enter();
        Key(x);
        engine.sum();
    }

    // The points (1, 2), (2, 4), (3, 6), then a known stack above them: X 7, Y 8, Z 9, T 10.
    void KeyLineAndStack() {
        AddPoint("1", "2");
        AddPoint("2", "4");
        AddPoint("3", "6");
        KeyStack();
    }

    void KeyStack() {
        Key("10");
        engine.enter();
        Key("9");
        engine.enter();
        Key("8");
        engine.enter();
        Key("7");
    }

    Levels Stack() const { return {S(0), S(1), S(2), S(3)}; }

    // The operation is refused with `code` and changes no number.
    void ExpectRefused(Operation operation, int16_t code) {
        const Snapshot before(engine);
        (engine.*operation)();
        EXPECT_EQ(engine.error(), code);
        engine.error(0);
        EXPECT_TRUE(Snapshot(engine) == before);
    }
};

TEST_F(StatisticsTest, SumAddsAPointAndShowsTheCount) {
    AddPoint("3", "4");
    EXPECT_EQ(R(RegN), 1);
    EXPECT_EQ(R(RegX), 3);
    EXPECT_EQ(R(RegX2), 9);
    EXPECT_EQ(R(RegXY), 12);
    EXPECT_EQ(R(RegY2), 16);
    EXPECT_EQ(R(RegY), 4);
    EXPECT_EQ(S(0), 1);
    EXPECT_EQ(S(1), 4);
    EXPECT_EQ(S(4), 3);  // LAST X
    EXPECT_FALSE(engine.stackLift());
    EXPECT_FALSE(engine.numberEntry());
    // The next number keyed replaces the count.
    Key("5");
    EXPECT_EQ(S(0), 5);
    EXPECT_EQ(S(1), 4);
}

TEST_F(StatisticsTest, SumMinusTakesAPointBack) {
    AddPoint("3", "4");
    AddPoint("3", "4");
    Key("4");
    engine.enter();
    Key("3");
    engine.sum_minus();
    EXPECT_EQ(R(RegN), 1);
    EXPECT_EQ(R(RegX), 3);
    EXPECT_EQ(R(RegX2), 9);
    EXPECT_EQ(R(RegXY), 12);
    EXPECT_EQ(R(RegY2), 16);
    EXPECT_EQ(R(RegY), 4);
    EXPECT_EQ(S(0), 1);
    EXPECT_EQ(S(4), 3);
    EXPECT_FALSE(engine.stackLift());
}

TEST_F(StatisticsTest, SumMinusBelowZeroPointsIsAccepted) {
    Key("2");
    engine.enter();
    Key("1");
    engine.sum_minus();
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(R(RegN), -1);
    EXPECT_EQ(R(RegX), -1);
    EXPECT_EQ(R(RegY), -2);
    EXPECT_EQ(S(0), -1);
}

TEST_F(StatisticsTest, SumsAreRoundedToTwelveDigits) {
    // 1.23456789 squared has 17 digits; the sum keeps 12.
    AddPoint("1.23456789", "1");
    EXPECT_EQ(R(RegX2), RoundSig(1.23456789 * 1.23456789, 12));
    EXPECT_NE(R(RegX2), 1.23456789 * 1.23456789);
}

TEST_F(StatisticsTest, MeansOfTheLine) {
    KeyLineAndStack();
    engine.X();
    // The means over the old Y and Z; the old X and T are lost.
    EXPECT_EQ(Stack(), (Levels{2, 4, 8, 9}));
    EXPECT_EQ(S(4), 3);  // LAST X still from the last Σ+
    EXPECT_TRUE(engine.stackLift());
}

TEST_F(StatisticsTest, DeviationsOfTheLine) {
    KeyLineAndStack();
    engine.s();
    EXPECT_EQ(Stack(), (Levels{1, 2, 8, 9}));
    EXPECT_TRUE(engine.stackLift());
}

TEST_F(StatisticsTest, DeviationIsRoundedToTwelveDigits) {
    AddPoint("1", "0");
    AddPoint("2", "0");
    engine.s();
    EXPECT_EQ(S(0), RoundSig(std::sqrt(0.5), 12));
}

TEST_F(StatisticsTest, RegressionOfTheLine) {
    KeyLineAndStack();
    engine.lr();
    EXPECT_EQ(Stack(), (Levels{0, 2, 8, 9}));  // the intercept, then the slope
}

TEST_F(StatisticsTest, RegressionWithAnIntercept) {
    // y = 1 + 0.5 x
    AddPoint("0", "1");
    AddPoint("2", "2");
    AddPoint("4", "3");
    engine.lr();
    EXPECT_EQ(S(0), 1);
    EXPECT_EQ(S(1), 0.5);
}

TEST_F(StatisticsTest, CorrelationOfTheLine) {
    KeyLineAndStack();
    engine.r();
    EXPECT_EQ(Stack(), (Levels{1, 7, 8, 9}));  // 7: the value X held
}

TEST_F(StatisticsTest, CorrelationOfAFallingScatter) {
    AddPoint("1", "3");
    AddPoint("2", "1");
    AddPoint("3", "2");
    AddPoint("4", "0");
    engine.r();
    // Sxy = -16, Sxx = 20, Syy = 20.
    EXPECT_EQ(S(0), -0.8);
}

TEST_F(StatisticsTest, EstimatesOnTheLine) {
    const struct {
        const char* name;
        Operation operation;
        const char* given;
        double estimate;
        double y;  // what Y holds afterwards
    } cases[] = {
        {"yhat for x = 4", &clsOrvane::yhat, "4", 8, 4},
        {"xhat for y = 8", &clsOrvane::xhat, "8", 4, 8},
        {"yr for x = 4", &clsOrvane::yr, "4", 8, 1},
        {"xr for y = 8", &clsOrvane::xr, "8", 4, 1},
        {"yhat for x = -1.5", &clsOrvane::yhat, "-1.5", -3, -1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.cl_E();
        KeyLineAndStack();
        engine.enter();  // X 7, Y 7, Z 8, T 9
        Key(c.given);
        (engine.*c.operation)();
        EXPECT_EQ(engine.error(), 0);
        EXPECT_EQ(Stack(), (Levels{c.estimate, c.y, 7, 8}));
        EXPECT_TRUE(engine.stackLift());
    }
}

TEST_F(StatisticsTest, RecallOfTheSumsOfXAndY) {
    KeyLineAndStack();
    engine.rcl_Exy();
    EXPECT_EQ(Stack(), (Levels{6, 12, 7, 8}));
    EXPECT_TRUE(engine.stackLift());
}

TEST_F(StatisticsTest, ClearingTheSumsLeavesTheRest) {
    Put(13, "5");
    Put(20, "6");
    KeyLineAndStack();
    engine.enter();
    engine.cl_E();
    for (int16_t number : {RegN, RegX, RegX2, RegY, RegY2, RegXY})
        EXPECT_EQ(R(number), 0);
    EXPECT_EQ(R(13), 5);
    EXPECT_EQ(R(20), 6);
    EXPECT_EQ(S(0), 7);
    EXPECT_EQ(S(1), 7);
    EXPECT_FALSE(engine.stackLift());  // as ENTER left it
}

TEST_F(StatisticsTest, NotEnoughDataIsRefused) {
    // Each data set, and the operations it cannot serve.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> points;
        std::vector<Operation> refused;
    } cases[] = {
        {"no points",
         {},
         {&clsOrvane::X, &clsOrvane::s, &clsOrvane::lr, &clsOrvane::r, &clsOrvane::xhat,
          &clsOrvane::yhat, &clsOrvane::xr, &clsOrvane::yr}},
        {"one point",
         {{"1", "2"}},
         {&clsOrvane::s, &clsOrvane::lr, &clsOrvane::r, &clsOrvane::xhat, &clsOrvane::yhat,
          &clsOrvane::xr, &clsOrvane::yr}},
        {"all x equal",
         {{"2", "1"}, {"2", "5"}},
         {&clsOrvane::lr, &clsOrvane::r, &clsOrvane::xhat, &clsOrvane::yhat, &clsOrvane::xr,
          &clsOrvane::yr}},
        // Sxy = 0 with Sxx and Syy not 0: a flat fit is no correlation and no estimate.
        {"no covariance",
         {{"-1", "1"}, {"0", "0"}, {"1", "1"}},
         {&clsOrvane::r, &clsOrvane::xhat, &clsOrvane::yhat, &clsOrvane::xr, &clsOrvane::yr}},
        // All y equal: Syy = 0 and so Sxy = 0.
        {"all y equal",
         {{"1", "5"}, {"2", "5"}, {"3", "5"}},
         {&clsOrvane::r, &clsOrvane::xhat, &clsOrvane::yhat, &clsOrvane::xr, &clsOrvane::yr}},
    };
    for (const auto& c : cases) {
        engine.cl_E();
        for (const auto& [x, y] : c.points)
            AddPoint(x, y);
        KeyStack();
        for (std::size_t i = 0; i < c.refused.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + ", operation " + std::to_string(i));
            Key("7");  // an entry in progress, which the refusal ends
            ExpectRefused(c.refused[i], errStatistics);
            EXPECT_TRUE(engine.stackLift());
            EXPECT_FALSE(engine.numberEntry());
        }
    }
}

TEST_F(StatisticsTest, WhatEnoughDataAllows) {
    // One point gives a mean; all x equal still give means and deviations; no covariance
    // still gives a regression line (slope 0).
    AddPoint("1", "2");
    engine.X();
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(S(0), 1);
    engine.cl_E();
    AddPoint("-1", "1");
    AddPoint("0", "0");
    AddPoint("1", "1");
    engine.lr();
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(S(1), 0);
    EXPECT_DOUBLE_EQ(S(0), RoundSig(2.0 / 3, 12));
}

TEST_F(StatisticsTest, CorrelationThatRoundingMadeImpossibleIsRefused) {
    // Sums no real data give: n 2, Σy 1.5 but Σy² 1, so Syy < 0, while Sxx = 1, Sxy = 1.5.
    Put(RegN, "2");
    Put(RegX, "3");
    Put(RegX2, "5");
    Put(RegY, "1.5");
    Put(RegY2, "1");
    Put(RegXY, "3");
    for (Operation op : {&clsOrvane::r, &clsOrvane::xr, &clsOrvane::yr})
        ExpectRefused(op, errStatistics);
    // The regression does not need Syy.
    engine.lr();
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(S(1), 1.5);
}

TEST_F(StatisticsTest, WithoutSumOfYSquared) {
    engine.Ey2(-1);
    Put(RegY2, "99");
    AddPoint("1", "2");
    AddPoint("5", "6");
    EXPECT_EQ(R(RegY2), 99);
    EXPECT_EQ(R(RegN), 2);
    EXPECT_EQ(R(RegY), 8);
    // Right after Σ+ stack lift is disabled: the mean replaces the count and Y stays.
    engine.X();
    EXPECT_EQ(S(0), 3);
    EXPECT_EQ(S(1), 6);
    EXPECT_TRUE(engine.stackLift());
    // With stack lift enabled it lifts as a result does.
    engine.s();
    EXPECT_EQ(S(0), RoundSig(std::sqrt(8.0), 12));
    EXPECT_EQ(S(1), 3);
    EXPECT_EQ(S(2), 6);
}

TEST_F(StatisticsTest, WithoutSumOfYSquaredCorrelationIsRefused) {
    engine.Ey2(-1);
    AddPoint("1", "2");
    AddPoint("2", "4");
    for (Operation op : {&clsOrvane::r, &clsOrvane::xr, &clsOrvane::yr})
        ExpectRefused(op, errRegister);
    Put(RegY2, "5");
    engine.cl_E();
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(R(RegN), 0);
    EXPECT_EQ(R(RegY2), 5);  // not a sum here
}

TEST_F(StatisticsTest, SumRegisterOutsideMemoryIsRefused) {
    AddPoint("1", "2");
    engine.En(26);
    const std::vector<Operation> operations = {
        &clsOrvane::sum, &clsOrvane::sum_minus, &clsOrvane::X,    &clsOrvane::s,
        &clsOrvane::lr,  &clsOrvane::r,         &clsOrvane::xhat, &clsOrvane::yhat,
        &clsOrvane::xr,  &clsOrvane::yr,        &clsOrvane::cl_E, &clsOrvane::rcl_Exy};
    for (std::size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectRefused(operations[i], errRegister);
    }
}

TEST_F(StatisticsTest, ProgramModeChangesNothing) {
    AddPoint("1", "2");
    AddPoint("2", "4");
    KeyStack();
    engine.run(false);
    const std::vector<Operation> operations = {
        &clsOrvane::sum, &clsOrvane::sum_minus, &clsOrvane::X,    &clsOrvane::s,
        &clsOrvane::lr,  &clsOrvane::r,         &clsOrvane::xhat, &clsOrvane::yhat,
        &clsOrvane::xr,  &clsOrvane::yr,        &clsOrvane::cl_E, &clsOrvane::rcl_Exy};
    const Snapshot before(engine);
    const bool lift = engine.stackLift();
    for (Operation op : operations)
        (engine.*op)();
    EXPECT_TRUE(Snapshot(engine) == before);
    EXPECT_EQ(engine.stackLift(), lift);
    EXPECT_EQ(engine.error(), 0);
}

}  // namespace
}  // namespace orvane
