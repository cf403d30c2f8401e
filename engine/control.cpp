// Program control: setting the counter, jumps, calls and returns with their return stack,
// labels, pauses, R/S, and the tests that skip the next step.
//
// A jump, call or return made while a program runs leaves `advanceStep` false, so that the
// runner's following `inc` keeps the counter on the step just reached; a test that fails adds
// one to the counter, so that the same `inc` lands on the step after next.
#include <cmath>

#include "clsOrvane.h"
#include "modNumber.h"

namespace orvane {

// ---- Return stack -------------------------------------------------------------------------

void clsOrvane::PushReturn(int16_t step) {
    // With every level in use the oldest return is dropped, silently.
    for (int k = intDepth - 1; k >= 1; --k)
        returnStack[k] = returnStack[k - 1];
    returnStack[0] = step;
}

int16_t clsOrvane::PopReturn() {
    const int16_t step = returnStack[0];
    for (int k = 0; k < intDepth; ++k)
        returnStack[k] = returnStack[k + 1];
    returnStack[intDepth] = 0;
    return step;
}

// ---- Counter, jumps, calls and returns ----------------------------------------------------

void clsOrvane::counter(int16_t number) {
    if (number < 0 || number > EffectiveSteps()) {
        intError = errStep;
        return;
    }
    intCounter = number;
    blnAdvanceStep = !blnBusy;
    EndOperation();
}

int16_t clsOrvane::gto(int16_t number) {
    if (number < 0 || number > EffectiveSteps()) {
        intError = errStep;
        return 0;
    }
    if (programMode) return 0;
    intCounter = number;
    // Keyed by hand the counter rests on the target, so the next R/S or SST runs it.
    blnAdvanceStep = !blnBusy;
    EndOperation();
    return 0;
}

int16_t clsOrvane::gsb(int16_t number) {
    // Step 000 holds no instruction and cannot be called.
    if (number < 1 || number > EffectiveSteps()) {
        intError = errStep;
        return 0;
    }
    if (programMode) return 0;
    if (blnBusy) {
        PushReturn(static_cast<int16_t>(intCounter + 1));
        blnAdvanceStep = false;
    } else {
        // Keyed by hand: the run starts at the label and its RTN stops it.
        blnAdvanceStep = true;
    }
    intCounter = number;
    EndOperation();
    return 0;
}

int16_t clsOrvane::rtn() {
    if (programMode) return 0;
    if (returnStack[0] <= 0) {
        // Nothing pending: a running program stops where it is.
        blnAdvanceStep = true;
        blnBusy = false;
    } else {
        intCounter = PopReturn();
        blnAdvanceStep = false;
    }
    EndOperation();
    return 0;
}

int16_t clsOrvane::indirectTarget() const {
    double value = intIndex >= 0 && intIndex < intRegisters ? dataRegisters[intIndex] : 0.0;
    if (!std::isfinite(value)) return static_cast<int16_t>(intSteps + 1);
    // A half is rounded on the decimal form the user sees: 2.4999999999999996 is 2.5 to them.
    const double fraction = std::fabs(value - std::trunc(value));
    if (std::fabs(fraction - 0.5) < 1e-9) value = RoundSig(value, 15);
    const double i = std::round(value);
    if (i < 0) {
        // Relative: |I| steps back from the counter; further back than step 000 is refused.
        const double target = intCounter + i;
        return target >= 0 ? static_cast<int16_t>(target) : int16_t{-1};
    }
    // From 20 on the label code would be 16 or more, which no step holds.
    if (i >= 20) return static_cast<int16_t>(intSteps + 1);
    static const std::string labels[20] = {
        "31 25 00 ", "31 25 01 ", "31 25 02 ", "31 25 03 ", "31 25 04 ", "31 25 05 ", "31 25 06 ",
        "31 25 07 ", "31 25 08 ", "31 25 09 ", "31 25 11 ", "31 25 12 ", "31 25 13 ", "31 25 14 ",
        "31 25 15 ", "32 25 11 ", "32 25 12 ", "32 25 13 ", "32 25 14 ", "32 25 15 ",
    };
    return search(labels[static_cast<int>(i)]);
}

// ---- Steps that only end the entry --------------------------------------------------------

int16_t clsOrvane::lbl() {
    if (programMode) return 0;
    // A number keyed just before a label is finished: the next one pushes it up.
    if (blnNumberEntry) blnStackLift = true;
    EndEntry();
    return 0;
}

int16_t clsOrvane::pse() {
    // The pause itself is the dispatcher's; here a pause step ends the entry as a label does.
    return lbl();
}

int16_t clsOrvane::brk() {
    if (programMode) return 0;
    lbl();
    blnAdvanceStep = true;
    return 0;
}

int16_t clsOrvane::nop() {
    if (programMode) return 0;
    EndEntry();
    return 0;
}

// ---- Tests --------------------------------------------------------------------------------

int16_t clsOrvane::SkipUnless(bool condition) {
    if (programMode) return 0;
    // The skip only moves the counter on; the runner's next advance steps over the step.
    if (!condition) ++intCounter;
    EndEntry();
    return 0;
}

// The comparisons are exact: no rounding to the display's digits first.
int16_t clsOrvane::XeqY() {
    return SkipUnless(stackX == stackY);
}
int16_t clsOrvane::XneY() {
    return SkipUnless(stackX != stackY);
}
int16_t clsOrvane::XltY() {
    return SkipUnless(stackX < stackY);
}
int16_t clsOrvane::XleY() {
    return SkipUnless(stackX <= stackY);
}
int16_t clsOrvane::XgtY() {
    return SkipUnless(stackX > stackY);
}
int16_t clsOrvane::XgeY() {
    return SkipUnless(stackX >= stackY);
}
int16_t clsOrvane::Xeq0() {
    return SkipUnless(stackX == 0);
}
int16_t clsOrvane::Xne0() {
    return SkipUnless(stackX != 0);
}
int16_t clsOrvane::Xlt0() {
    return SkipUnless(stackX < 0);
}
int16_t clsOrvane::Xgt0() {
    return SkipUnless(stackX > 0);
}
int16_t clsOrvane::Xge0() {
    return SkipUnless(stackX >= 0);
}

int16_t clsOrvane::test(int16_t number) {
    if (programMode) return 0;
    if (number < 0 || number >= intFlags) {
        // No such flag: reported as for any other flag number outside the memory.
        intError = errRegister;
        EndEntry();
        return 0;
    }
    return SkipUnless(flagValues[number]);
}

}  // namespace orvane
