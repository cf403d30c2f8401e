// Snapshots of the machine, which the keystroke layer keeps to undo what a key did: the
// whole object is copied, and only what a user sees as the machine's contents is compared
// and brought back.
#include "clsOrvane.h"

namespace orvane {

bool clsOrvane::sameMachine(const clsOrvane& other) const {
    return stackX == other.stackX && stackY == other.stackY && stackZ == other.stackZ &&
           stackT == other.stackT && lastX == other.lastX &&
           blnNumberEntry == other.blnNumberEntry && blnExponentEntry == other.blnExponentEntry &&
           blnPointEntered == other.blnPointEntered && blnNegativeZero == other.blnNegativeZero &&
           strEntryText == other.strEntryText && strExponentText == other.strExponentText &&
           dblRandomSeed == other.dblRandomSeed && randomGenerator == other.randomGenerator &&
           dataRegisters == other.dataRegisters && programSteps == other.programSteps &&
           intCounter == other.intCounter && intUsed == other.intUsed &&
           returnStack == other.returnStack && flagValues == other.flagValues &&
           intSteps == other.intSteps && intRegisters == other.intRegisters &&
           intPrecision == other.intPrecision && intDisplay == other.intDisplay &&
           intMode == other.intMode && blnInsert == other.blnInsert &&
           blnDynamic == other.blnDynamic;
}

void clsOrvane::restoreMachine(const clsOrvane& snapshot) {
    // What belongs to the window's run, not to the machine's contents, stays.
    const bool blnOn = machineOn;
    const bool blnProgram = programMode;
    const bool blnKeep = blnContinuous;
    std::string strState = std::move(strStateFile);
    std::string strUnreadable = std::move(strUnreadableState);
    MessageHandler handler = std::move(messageHandler);
    *this = snapshot;
    machineOn = blnOn;
    programMode = blnProgram;
    blnContinuous = blnKeep;
    strStateFile = std::move(strState);
    strUnreadableState = std::move(strUnreadable);
    messageHandler = std::move(handler);
    intError = 0;
    blnBusy = false;
    ProgramChanged();
    lastShown = ShownResult{};
}

}  // namespace orvane
