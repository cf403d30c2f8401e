// The codes that deal with the program: A to E and f a to f e, jumps and calls, RTN, R/S,
// SST, BST, CL PRGM, DEL and the four switch positions. Several act differently when keyed
// by hand (`blnManual`) and when met as a step of a running program.
#include "clsKeys.h"
#include "clsOrvane.h"
#include "modPanelConfiguration.h"

namespace orvane {

namespace {

// What A to E do while program memory is empty: 1/x, square root, y to the x, roll down and
// X exchange Y, as the lower line of the empty label strip names them.
const std::string& DefaultFunction(const std::string& strKey) {
    static const std::string functions[] = {"35 62 ", "31 54 ", "35 63 ", "35 53 ", "35 52 "};
    return functions[(strKey[1] - '1') % 5];
}

}  // namespace

void clsKeys::UserKey(const Instruction& entry, std::string& strText) {
    const bool blnFunction = entry.act == Action::UserFunction;
    if (!blnFunction && objEngine.run() && objEngine.used() == 0) {
        strText = DefaultFunction(entry.strKey);
    } else if (objEngine.run() || !blnManual) {
        strText = (blnFunction ? "32 22 " : "31 22 ") + entry.strKey;
    } else {
        // Pressing A while programming records a label.
        strText = (blnFunction ? "32 25 " : "31 25 ") + entry.strKey;
    }
    Execute(strText, nullptr);
}

void clsKeys::JumpCode(const Instruction& entry) {
    if (!objEngine.run() && blnManual) return;  // recorded
    const int16_t intTarget = JumpTarget(entry);
    if (entry.jump == JumpKind::Goto) {
        objEngine.gto(intTarget);
        return;
    }
    objEngine.gsb(intTarget);
    // A GSB keyed by hand, or during a program's pause, runs the subroutine; met as a step,
    // it only moves the counter and the run that is going on carries on.
    if ((blnManual || blnPaused) && objEngine.run()) RunProgram();
}

void clsKeys::ReturnCode() {
    if (!objEngine.run()) return;
    objEngine.rtn();
    if (blnManual) objEngine.counter(0);
}

void clsKeys::RunStop() {
    objEngine.brk();
    if (objEngine.busy()) {
        objEngine.busy(false);  // the runner stops after this step
    } else if (objEngine.run()) {
        RunProgram();
    }
}

void clsKeys::HoldWhileKeyDown() {
    while (blnKeyHeld && !blnHalted) {
        host.wait(Slice);
        host.yield();
    }
}

void clsKeys::SingleStep() {
    if (!objEngine.run()) {
        objEngine.inc();
        EmptyStepAsStop();
        Show(objEngine.current());
        return;
    }
    // The step's line shows while the key is held; the step runs when it is released.
    blnManual = false;
    if (objEngine.counter() == 0) objEngine.inc();
    EmptyStepAsStop();
    Show(objEngine.current());
    HoldWhileKeyDown();
    // Switched to PRGM or off meanwhile: the step is neither run nor recorded.
    if (objEngine.run() && !blnHalted) {
        objEngine.busy(true);
        const bool blnWasByHand = blnByHand;
        blnByHand = false;
        RunStep();
        blnByHand = blnWasByHand;
        if (blnTaping) TapeFlush();
        objEngine.busy(false);
        objEngine.inc();
        // The step's own refresh came before the counter moved on.
        if (!blnHalted) host.refreshWindows(objEngine);
    }
    blnManual = true;
}

void clsKeys::BackStep() {
    objEngine.dec();
    EmptyStepAsStop();
    Show(objEngine.current());
    if (objEngine.run()) {
        // In RUN mode the line shows while the key is held, then X comes back (or the line
        // stays, when switched to PRGM meanwhile).
        HoldWhileKeyDown();
        ShowAgain();
    }
}

void clsKeys::SwitchOff() {
    if (objEngine.off()) return;
    blnHalted = true;  // ends every wait, display and run loop
    if (!objEngine.continuous()) {
        objEngine.reset();
        ClearLabelStrip();
        ConfigureDisplay(objEngine);
    }
    objEngine.off(true);
    Show(objEngine.output());
}

void clsKeys::SwitchOn() {
    if (!objEngine.off()) return;
    blnHalted = false;
    objEngine.off(false);
}

void clsKeys::SwitchPrgm() {
    objEngine.run(false);
    if (objEngine.off()) return;
    Show(StepLine());
}

std::string clsKeys::StepLine() const {
    std::string strLine = objEngine.current();
    // An empty step is shown as the R/S it acts as.
    if (objEngine.step().empty() && objEngine.counter() != 0 && strLine.size() >= 3) {
        strLine.replace(strLine.size() - 3, 3, "84 ");
    }
    return strLine;
}

}  // namespace orvane
