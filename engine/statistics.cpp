// Two-variable statistics on the six sum registers: Σ+ and Σ-, the means, the standard
// deviations, the regression line, the estimates on it and the correlation coefficient.
//
// The sums are ordinary data registers named by En, Ex, Ex2, Ey, Ey2 and Exy, so they are
// saved, cleared and exchanged with the others. Ey2 < 0 means there is no Σy² register: Σ+
// and Σ- then skip it and the means and deviations give x results only. A sum register
// outside the memory is refused with errRegister rather than read or written.
//
// Every result is computed in doubles from the sums as stored and rounded to 12 digits;
// a failure changes no number and, like success, leaves stack lift enabled.
#include <cmath>
#include <cstdint>

#include "clsOrvane.h"
#include "modNumber.h"

namespace orvane {

namespace {

double R12(double value) {
    return RoundSig(value, 12);
}

// The sums as stored, and the three centred products that every result is built from.
struct Sums {
    int16_t failure = 0;  // errRegister when a sum register lies outside the memory
    double n = 0, x = 0, x2 = 0, y = 0, y2 = 0, xy = 0;

    double Sxx() const { return n * x2 - x * x; }
    double Syy() const { return n * y2 - y * y; }
    double Sxy() const { return n * xy - x * y; }
};

bool Inside(const clsOrvane& engine, int16_t number) {
    return number >= 0 && number < engine.registers();
}

// Reads the sums; Σy² only when `withY2` (it stays 0 otherwise).
Sums ReadSums(const clsOrvane& e, bool withY2) {
    Sums sums;
    const bool inside = Inside(e, e.En()) && Inside(e, e.Ex()) && Inside(e, e.Ex2()) &&
                        Inside(e, e.Ey()) && Inside(e, e.Exy()) && (!withY2 || Inside(e, e.Ey2()));
    if (!inside) {
        sums.failure = errRegister;
        return sums;
    }
    sums.n = e.registerValue(e.En());
    sums.x = e.registerValue(e.Ex());
    sums.x2 = e.registerValue(e.Ex2());
    sums.y = e.registerValue(e.Ey());
    sums.xy = e.registerValue(e.Exy());
    if (withY2) sums.y2 = e.registerValue(e.Ey2());
    return sums;
}

// The outcome of a statistic: an error code, or the values for Y and X.
struct Outcome {
    int16_t failure = 0;
    double y = 0, x = 0;
};

Outcome Failed(int16_t code) {
    Outcome outcome;
    outcome.failure = code;
    return outcome;
}

// A computed X over a given Y. Sums near the top of the range can overflow the doubles in
// between (inf - inf); such a result is no result at all.
Outcome Result(double y, double x) {
    if (std::isnan(x)) return Failed(errStatistics);
    Outcome outcome;
    outcome.y = y;
    outcome.x = R12(x);
    return outcome;
}

// The regression line y = a + b·x: the slope b for Y, the intercept a for X.
Outcome Regression(const Sums& s) {
    if (s.failure) return Failed(s.failure);
    if (s.Sxx() == 0 || s.n <= 1) return Failed(errStatistics);
    return Result(R12(s.Sxy() / s.Sxx()), (s.y * s.Sxx() - s.Sxy() * s.x) / (s.Sxx() * s.n));
}

// The correlation coefficient for X, the given value for Y. A negative Syy·Sxx can only come
// from the rounding of the sums, and a root that rounds to 0 would divide by zero: both are
// correlations that cannot be given, and are refused like the others.
Outcome Correlation(const Sums& s, double given) {
    if (s.failure) return Failed(s.failure);
    const double product = s.Syy() * s.Sxx();
    if (s.Sxy() == 0 || s.Sxx() == 0 || product <= 0 || s.n <= 1) {
        return Failed(errStatistics);
    }
    const double root = R12(std::sqrt(product));
    if (root == 0) return Failed(errStatistics);
    return Result(given, s.Sxy() / root);
}

// The estimate on the regression line of x for a given y (`ofX`), or of y for a given x;
// the given value for Y.
Outcome Estimate(const Sums& s, double given, bool ofX) {
    if (s.failure) return Failed(s.failure);
    if (s.Sxy() == 0 || s.Sxx() == 0 || s.n <= 1) return Failed(errStatistics);
    const double estimate = ofX ? ((s.n * given - s.y) * s.Sxx() + s.Sxy() * s.x) / (s.n * s.Sxy())
                                : ((s.n * given - s.x) * s.Sxy() + s.y * s.Sxx()) / (s.n * s.Sxx());
    return Result(given, estimate);
}

// An estimate with the correlation coefficient for Y (xr and yr).
Outcome EstimateWithCorrelation(const Sums& s, double given, bool ofX) {
    const Outcome correlation = Correlation(s, given);
    if (correlation.failure) return correlation;
    Outcome outcome = Estimate(s, given, ofX);
    outcome.y = correlation.x;
    return outcome;
}

}  // namespace

int16_t clsOrvane::sum() {
    return Accumulate(1);
}

// Taking away more points than were added is not refused: n simply goes negative.
int16_t clsOrvane::sum_minus() {
    return Accumulate(-1);
}

// The point (X, Y) added to the sums (sign 1) or taken from them (sign -1); X shows the count.
int16_t clsOrvane::Accumulate(double sign) {
    if (programMode) return 0;
    const Sums sums = ReadSums(*this, intEy2 >= 0);
    if (sums.failure) {
        intError = sums.failure;
        EndOperation();
        return 0;
    }
    const double x = stackX, y = stackY;
    lastX = x;
    // In this order, so that sums that share a register add up as they always have. A sign
    // flip is exact, so adding -x gives what subtracting x gives.
    double& n = dataRegisters[intEn];
    n = R12(n + sign);
    dataRegisters[intEx] = R12(dataRegisters[intEx] + sign * x);
    dataRegisters[intEx2] = R12(dataRegisters[intEx2] + sign * (x * x));
    dataRegisters[intExy] = R12(dataRegisters[intExy] + sign * (x * y));
    if (intEy2 >= 0) dataRegisters[intEy2] = R12(dataRegisters[intEy2] + sign * (y * y));
    dataRegisters[intEy] = R12(dataRegisters[intEy] + sign * y);
    stackX = R12(dataRegisters[intEn]);
    // The count is shown, and the next number keyed replaces it.
    blnStackLift = false;
    EndEntry();
    return 0;
}

// Means: x̄ in X and, when Σy² is kept, ȳ in Y. Without Σy² the stack lifts only as a
// result would, so that x̄ can replace a count just shown by Σ+.
int16_t clsOrvane::X() {
    if (programMode) return 0;
    const bool withY = intEy2 >= 0;
    const Sums sums = ReadSums(*this, withY);
    if (sums.failure) {
        intError = sums.failure;
    } else if (R12(sums.n) == 0) {
        intError = errStatistics;
    } else {
        const double meanY = R12(sums.y / sums.n);
        if (withY || blnStackLift) LiftStack();
        if (withY) stackY = meanY;
        stackX = R12(sums.x / sums.n);
    }
    EndOperation();
    return 0;
}

// Sample standard deviations, arranged on the stack as the means are. The magnitudes of Sxx
// and Syy keep rounding of the sums from making the root imaginary.
int16_t clsOrvane::s() {
    if (programMode) return 0;
    const bool withY = intEy2 >= 0;
    const Sums sums = ReadSums(*this, withY);
    if (sums.failure) {
        intError = sums.failure;
    } else if (R12(sums.n) < 2) {
        intError = errStatistics;
    } else {
        const double scale = sums.n * (sums.n - 1);
        const double deviationY = R12(std::sqrt(std::fabs(sums.Syy()) / scale));
        if (withY || blnStackLift) LiftStack();
        if (withY) stackY = deviationY;
        stackX = R12(std::sqrt(std::fabs(sums.Sxx()) / scale));
    }
    EndOperation();
    return 0;
}

// Shows a statistic: X is pushed up and the values go to Y and X; a failure only sets the
// error. Either way the stack lifts after it.
int16_t clsOrvane::ShowStatistic(int16_t failure, double y, double x) {
    if (failure) {
        intError = failure;
    } else {
        LiftStack();
        stackY = y;
        stackX = x;
    }
    EndOperation();
    return 0;
}

// The regression line: the slope in Y, the intercept in X.
int16_t clsOrvane::lr() {
    if (programMode) return 0;
    const Outcome outcome = Regression(ReadSums(*this, false));
    return ShowStatistic(outcome.failure, outcome.y, outcome.x);
}

// The correlation coefficient in X; the value X held moves to Y.
int16_t clsOrvane::r() {
    if (programMode) return 0;
    const Outcome outcome = Correlation(ReadSums(*this, true), stackX);
    return ShowStatistic(outcome.failure, outcome.y, outcome.x);
}

// The estimate of x for the y in X; the given y moves to Y.
int16_t clsOrvane::xhat() {
    if (programMode) return 0;
    const Outcome outcome = Estimate(ReadSums(*this, false), stackX, true);
    return ShowStatistic(outcome.failure, outcome.y, outcome.x);
}

// The estimate of y for the x in X; the given x moves to Y.
int16_t clsOrvane::yhat() {
    if (programMode) return 0;
    const Outcome outcome = Estimate(ReadSums(*this, false), stackX, false);
    return ShowStatistic(outcome.failure, outcome.y, outcome.x);
}

// The estimate of x for the y in X, with the correlation coefficient in Y: the given value
// is not kept.
int16_t clsOrvane::xr() {
    if (programMode) return 0;
    const Outcome outcome = EstimateWithCorrelation(ReadSums(*this, true), stackX, true);
    return ShowStatistic(outcome.failure, outcome.y, outcome.x);
}

// The estimate of y for the x in X, with the correlation coefficient in Y.
int16_t clsOrvane::yr() {
    if (programMode) return 0;
    const Outcome outcome = EstimateWithCorrelation(ReadSums(*this, true), stackX, false);
    return ShowStatistic(outcome.failure, outcome.y, outcome.x);
}

// Clears the sums that are kept: without a Σy² register the other five.
int16_t clsOrvane::cl_E() {
    if (programMode) return 0;
    const bool withY2 = intEy2 >= 0;
    if (ReadSums(*this, withY2).failure) {
        intError = errRegister;
    } else {
        for (int16_t number : {intEn, intEx, intEx2, intEy, intExy})
            dataRegisters[number] = 0;
        if (withY2) dataRegisters[intEy2] = 0;
    }
    EndEntry();
    return 0;
}

// Σx in X and Σy in Y; the old X and Y move up to Z and T.
int16_t clsOrvane::rcl_Exy() {
    if (programMode) return 0;
    const Sums sums = ReadSums(*this, false);
    if (sums.failure) {
        intError = sums.failure;
    } else {
        stackT = stackY;
        stackZ = stackX;
        stackY = sums.y;
        stackX = sums.x;
    }
    EndOperation();
    return 0;
}

}  // namespace orvane
