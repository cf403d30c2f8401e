// RunProgram: runs the stored program from the current step, one step after another through
// ExecuteKey, with the running animation between steps at the Normal and Fast speeds.
#include <utility>

#include "clsKeys.h"
#include "clsOrvane.h"

namespace orvane {

void clsKeys::speed(Speed value) {
    switch (value) {
        case Speed::Normal:
            intStepDelay = Slice;
            intPauseTime = HandPause;
            break;
        case Speed::Fast:
            intStepDelay = FastSlice;
            intPauseTime = HandPause;
            break;
        case Speed::VeryFast:
            intStepDelay = 0;
            intPauseTime = VeryFastPause;
            break;
    }
}

void clsKeys::RunProgram() {
    // A run starts when no error is pending and nothing else runs, or from within a pause.
    if (objEngine.error() == 0 && (!objEngine.busy() || blnPaused)) RunSteps();
    EndRun();
}

void clsKeys::RunSteps() {
    blnManual = false;
    if (objEngine.counter() == 0) objEngine.inc();  // a run from step 000 starts at step 1
    EmptyStepAsStop();
    Show(objEngine.current());
    // The program starts when the key that started it is released.
    HoldWhileKeyDown();
    objEngine.busy(true);
    // The steps of the run are no keys by hand, also when a key by hand started it.
    const bool blnWasByHand = blnByHand;
    blnByHand = false;
    if (blnTaping) TapeStart();
    const bool blnWasQuiet = std::exchange(blnQuietRun, intStepDelay == 0);
    int64_t intLeft = intStepLimit > 0 ? intStepLimit : -1;  // -1 never counts down to 0
    bool blnLimit = false;
    int16_t intFrame = 4;
    while (Running()) {
        EmptyStepAsStop();  // here, not in RunStep: SST runs the step it finds after the hold
        RunStep();
        if (--intLeft == 0 && LimitStop()) blnLimit = true;
        if (intStepDelay > 0 && objEngine.busy() && !blnHalted) ShowRunning(intFrame);
        if (objEngine.counter() != 0) objEngine.inc();
    }
    blnQuietRun = blnWasQuiet;
    if (blnTaping) TapeEnd(blnLimit);
    blnByHand = blnWasByHand;
    blnManual = true;
}

bool clsKeys::Running() const {
    // A switch to PRGM stops the run before the next step: a running program must never
    // record its own steps.
    return objEngine.run() && objEngine.counter() != 0 && objEngine.error() == 0 &&
           objEngine.busy() && !blnHalted;
}

void clsKeys::RunStep() {
    const Instruction* entry = DecodedStep();
    std::string strStep = objEngine.step();
    // Execute completes the step's line with X once the code has been carried out.
    if (blnTaping) objTape.Step(objEngine.counter(), strStep);
    blnQuietStep = blnQuietRun;
    const int16_t intWasSlot = std::exchange(intRunSlot, entry ? objEngine.counter() : -1);
    Execute(strStep, entry);  // a step holding only a prefix does nothing
    intRunSlot = intWasSlot;
    ++intStepsRun;
}

const Instruction* clsKeys::DecodedStep() {
    // Looked up once after every change of program memory, not at every run of a step.
    if (intDecodedStamp != objEngine.programStamp()) {
        decodedSteps.clear();
        for (int16_t intSlot = 0; intSlot <= objEngine.steps() + 1; ++intSlot)
            decodedSteps.push_back({FindInstruction(objEngine.programStep(intSlot))});
        intDecodedStamp = objEngine.programStamp();
    }
    const int16_t intCounter = objEngine.counter();
    if (intCounter < 0 || intCounter >= static_cast<int>(decodedSteps.size())) return nullptr;
    return decodedSteps[intCounter].entry;
}

int16_t clsKeys::JumpTarget(const Instruction& entry) {
    if (entry.strTarget.empty()) return objEngine.indirectTarget();
    // A label is searched from the jump's own step, so for a step of program memory the
    // answer holds until the memory changes.
    const int16_t intSlot = objEngine.counter();
    if (intSlot != intRunSlot || intDecodedStamp != objEngine.programStamp() ||
        decodedSteps[intSlot].entry != &entry) {
        return objEngine.search(entry.strTarget);
    }
    int16_t& intTarget = decodedSteps[intSlot].intTarget;
    if (intTarget < 0) intTarget = objEngine.search(entry.strTarget);
    return intTarget;
}

bool clsKeys::LimitStop() {
    // A run that has stopped or failed on this step anyway is not one the limit stopped.
    if (!objEngine.busy() || objEngine.error() != 0 || blnHalted) return false;
    // As a key would: the run, which would go on, stops after this step.
    blnLimited = true;
    objEngine.busy(false);
    return true;
}

void clsKeys::ShowRunning(int16_t& intFrame) {
    switch (intFrame) {
        case 4:
            Show(objEngine.current().substr(0, 3));
            break;
        case 3:
            Show("- - - - - -");
            break;
        case 2:
            Show(" - - - - - ");
            break;
        default:
            Show(objEngine.output());
            intFrame = 4;
            break;
    }
    host.yield();
    host.wait(intStepDelay);
    host.yield();
    --intFrame;
    if (!blnHalted) Show({});
}

void clsKeys::EndRun() {
    EmptyStepAsStop();
    // X, or the whole error text when the run ended on an error; nothing once switched off.
    // The status cells too, when the last steps of a run at full speed did not show them.
    if (!blnHalted && std::exchange(blnUnshown, false)) ShowStatus();
    if (!blnHalted) Show(objEngine.output());
    objEngine.busy(false);
    // The last step's own refresh came before the counter moved on; the side windows follow
    // the counter to where the run stopped.
    if (!blnHalted) host.refreshWindows(objEngine);
    host.yield();
}

}  // namespace orvane
