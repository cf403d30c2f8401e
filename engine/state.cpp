// Construction, reset, the two switches and the configuration rules.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "clsOrvane.h"

namespace orvane {

// Slot 0 and a spare slot after the last step are added to the program memory, and one slot past
// the depth to the return stack; reset only clears slots that already exist, so the sizing must
// come first.
clsOrvane::clsOrvane() {
    dataRegisters.assign(intRegisters, 0.0);
    programSteps.assign(intSteps + 2, std::string());
    returnStack.assign(intDepth + 1, 0);
    reset();
}

void clsOrvane::RestartRandom() {
    // The generator restarts from the negated magnitude of the seed, so every reset repeats
    // the same sequence.
    const double seed = -std::fabs(dblRandomSeed);
    // The seed's bit pattern, not its numeric value, seeds the generator; the static_assert checks
    // that the double and the integer are the same size.
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    randomGenerator.seed(bits);
}

void clsOrvane::EndEntry() {
    blnNumberEntry = false;
    blnExponentEntry = false;
    blnPointEntered = false;
    blnNegativeZero = false;
}

void clsOrvane::EndOperation() {
    blnStackLift = true;
    EndEntry();
}

// T stays as it was and so also fills Z: with X,Y,Z,T = 1,2,3,4 and result 5, the stack becomes
// 5,3,4,4.
void clsOrvane::DropStack(double result) {
    stackX = result;
    stackY = stackZ;
    stackZ = stackT;
}

// X stays in place as well as moving to Y, and the old T is lost: 1,2,3,4 becomes 1,1,2,3.
void clsOrvane::LiftStack() {
    stackT = stackZ;
    stackZ = stackY;
    stackY = stackX;
}

// A double lets I's value be checked directly; NaN and infinities fail, and with 0 registers no
// number passes.
bool clsOrvane::ValidRegister(double number) const {
    return std::isfinite(number) && number >= 0 && number < intRegisters;
}

void clsOrvane::reset() {
    RestartRandom();
    lastX = stackX = stackY = stackZ = stackT = 0;
    std::fill(programSteps.begin() + 1, programSteps.begin() + intSteps + 1, std::string());
    intUsed = 0;
    intCounter = 0;
    ProgramChanged();
    std::fill(returnStack.begin(), returnStack.end(), 0);
    std::fill(dataRegisters.begin(), dataRegisters.end(), 0.0);
    flagValues.assign(flagValues.size(), false);
    EndEntry();
}

// Switching off with continuous memory keeps the program and the registers below intPermanent;
// without it, everything is reset. Switching on changes only the switch.
void clsOrvane::off(bool state) {
    if (state) {
        if (machineOn) {
            if (blnContinuous) {
                RestartRandom();
                intCounter = 0;
                intMode = 1;
                intError = 0;
                for (int i = intPermanent; i < intRegisters; ++i)
                    dataRegisters[i] = 0;
            } else {
                reset();
            }
        }
        machineOn = false;
    } else {
        machineOn = true;
    }
    blnStackLift = false;
    EndEntry();
}

void clsOrvane::run(bool state) {
    programMode = !state;
    blnAdvanceStep = true;
    EndOperation();
}

void clsOrvane::steps(int16_t count) {
    intSteps = std::clamp<int16_t>(count, 49, 999);
    programSteps.resize(intSteps + 2);
    // The spare slot beyond the last step must not keep a step of a larger memory.
    programSteps[intSteps + 1].clear();
    ProgramChanged();
}

void clsOrvane::registers(int16_t count) {
    // intPermanent is reset to the full count, so any permanent() call must come after this one.
    intRegisters = std::clamp<int16_t>(count, 0, 69);
    intPermanent = intRegisters;
    dataRegisters.resize(intRegisters, 0.0);
}

void clsOrvane::permanent(int16_t count) {
    // A count at or below 0 gives 0, and a count beyond the memory is capped: 80 with 26 registers
    // gives 26.
    intPermanent = count <= 0 ? 0 : std::min(count, intRegisters);
}

void clsOrvane::Index(int16_t number) {
    if (number >= 0 && number < intRegisters) intIndex = number;
}

void clsOrvane::flags(int16_t count) {
    intFlags = std::clamp<int16_t>(count, 0, 4);
    flagValues.resize(intFlags, false);
}

void clsOrvane::depth(int16_t count) {
    intDepth = std::clamp<int16_t>(count, 3, 6);
    returnStack.resize(intDepth + 1, 0);
    // This slot is zeroed even when resize kept an old value there.
    returnStack[intDepth] = 0;
}

void clsOrvane::precision(int16_t digits) {
    if (programMode) return;
    // The sign is dropped, and 10 or more digits gives 8: -12 gives 8, and -5 gives 5.
    const int magnitude = std::abs(static_cast<int>(digits));
    intPrecision = static_cast<int16_t>(magnitude <= 9 ? magnitude : 8);
}

void clsOrvane::display(int16_t format) {
    if (programMode) return;
    intDisplay = format >= 0 && format <= 2 ? static_cast<uint8_t>(format) : 0;
    EndEntry();
}

void clsOrvane::mode(int16_t angleMode) {
    if (programMode) return;
    intMode = angleMode >= 0 && angleMode <= 2 ? static_cast<uint8_t>(angleMode) : 1;
    EndEntry();
}

void clsOrvane::dynamic(bool value) {
    if (value == blnDynamic) return;
    blnDynamic = value;
    if (value) {
        // Steps beyond EffectiveSteps are cleared only when dynamic is switched on.
        for (int i = EffectiveSteps() + 1; i <= intSteps; ++i)
            programSteps[i].clear();
        ProgramChanged();
    }
}

double clsOrvane::stackValue(int level) const {
    switch (level) {
        case 0:
            return stackX;
        case 1:
            return stackY;
        case 2:
            return stackZ;
        case 3:
            return stackT;
        case 4:
            return lastX;
        default:
            return 0;
    }
}

double clsOrvane::registerValue(int16_t number) const {
    // Out of range reads as 0 without setting errRegister, unlike register_.
    return number >= 0 && number < intRegisters ? dataRegisters[number] : 0;
}

}  // namespace orvane
