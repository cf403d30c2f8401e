// RunProgram: runs the stored program from the current step, one step after another through
// ExecuteKey, with the running animation between steps at the Normal and Fast speeds.
#include "clsKeys.h"
#include "clsOrvane.h"

namespace orvane {

void clsKeys::speed(Speed value) {
    switch (value) {
        case Speed::Normal:
            intStepDelay = 36;
            intPauseTime = 1295;
            break;
        case Speed::Fast:
            intStepDelay = 9;
            intPauseTime = 1295;
            break;
        case Speed::VeryFast:
            intStepDelay = 0;
            intPauseTime = 324;
            break;
    }
}

void clsKeys::RunProgram() {
    // A run starts when no error is pending and nothing else runs, or from within a pause.
    if (machine.error() == 0 && (!machine.busy() || blnPaused)) RunSteps();
    EndRun();
}

void clsKeys::RunSteps() {
    blnManual = false;
    if (machine.counter() == 0) machine.inc();  // a run from step 000 starts at step 1
    EmptyStepAsStop();
    Show(machine.current());
    // The program starts when the key that started it is released.
    HoldWhileKeyDown();
    machine.busy(true);
    // The steps of the run are no keys by hand, also when a key by hand started it.
    const bool blnWasByHand = blnByHand;
    blnByHand = false;
    if (blnTaping) TapeStart();
    int64_t intLeft = intStepLimit > 0 ? intStepLimit : -1;  // -1 never counts down to 0
    bool blnLimit = false;
    int16_t intFrame = 4;
    while (Running()) {
        EmptyStepAsStop();  // here, not in RunStep: SST runs the step it finds after the hold
        RunStep();
        if (--intLeft == 0 && LimitStop()) blnLimit = true;
        if (intStepDelay > 0 && machine.busy() && !blnHalted) ShowRunning(intFrame);
        if (machine.counter() != 0) machine.inc();
    }
    if (blnTaping) TapeEnd(blnLimit);
    blnByHand = blnWasByHand;
    blnManual = true;
}

bool clsKeys::Running() const {
    // A switch to PRGM stops the run before the next step: a running program must never
    // record its own steps.
    return machine.run() && machine.counter() != 0 && machine.error() == 0 && machine.busy() &&
           !blnHalted;
}

void clsKeys::RunStep() {
    std::string strStep = machine.step();
    // ExecuteKey completes the step's line with X once the code has been carried out.
    if (blnTaping) paper.Step(machine.counter(), strStep);
    ExecuteKey(strStep);  // a step holding only a prefix does nothing
    ++intStepsRun;
}

bool clsKeys::LimitStop() {
    // A run that has stopped or failed on this step anyway is not one the limit stopped.
    if (!machine.busy() || machine.error() != 0 || blnHalted) return false;
    // As a key would: the run, which would go on, stops after this step.
    blnLimited = true;
    machine.busy(false);
    return true;
}

void clsKeys::ShowRunning(int16_t& intFrame) {
    switch (intFrame) {
        case 4:
            Show(machine.current().substr(0, 3));
            break;
        case 3:
            Show("- - - - - -");
            break;
        case 2:
            Show(" - - - - - ");
            break;
        default:
            Show(machine.output());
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
    if (!blnHalted) Show(machine.output());
    machine.busy(false);
    // The last step's own refresh came before the counter moved on; the side windows follow
    // the counter to where the run stopped.
    if (!blnHalted) host.refreshWindows(machine);
    host.yield();
}

}  // namespace orvane
