// The codes that hold the calculator's attention for a while: PSE, REG, -x-, STK and SPACE,
// and the card codes W/DATA and MERGE with their file dialogs. Every wait is a loop of short
// slices with a yield beside each, so releases and switches take effect within a slice.
#include <initializer_list>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "modFile.h"

namespace orvane {

namespace {

// The register number right-aligned in the display's 11 characters.
std::string RegisterNumberText(int16_t intRegister) {
    std::string strNumber = std::to_string(intRegister);
    return std::string(11 - strNumber.size(), ' ') + strNumber;
}

}  // namespace

int16_t clsKeys::PauseLength() const {
    return blnManual ? HandPause : intPauseTime;
}

void clsKeys::PauseSlices(bool blnTimedDisplay) {
    // A pause yields first and then waits, so a key pressed at its start is taken at once.
    // In REG it is a timed display's wait and ends with the display.
    while (intCountdown >= 1 && !blnHalted && (!blnTimedDisplay || Showing())) {
        host.yield();
        host.wait(Slice);
        intCountdown -= Slice;
    }
}

bool clsKeys::Showing() const {
    // A release clears `busy`, a switch to PRGM leaves RUN mode, OFF and the window's closing
    // set `blnHalted`: each ends REG, -x- and STK at the next slice.
    return objEngine.busy() && objEngine.run() && !blnHalted;
}

void clsKeys::CountDown(int16_t intTime, int16_t intBound) {
    while (intTime >= intBound && Showing()) {
        host.wait(Slice);
        intTime -= Slice;
        host.yield();
    }
}

void clsKeys::EndDisplay() {
    // Keyed by hand, a display that ends by itself leaves nothing running, so the next key
    // must not be refused; as a program step, `busy` stays set for the run to go on.
    if (blnManual) objEngine.busy(false);
    ShowAgain();
}

void clsKeys::ShowAgain() {
    // However the display ended (by itself, a release, a switch), it shows X again, or the
    // step line once switched to PRGM; nothing when off. The end-of-code refresh cannot be
    // left to do it: it is skipped when a switch was carried out meanwhile.
    if (blnHalted || objEngine.off()) return;
    Show(objEngine.run() ? objEngine.output() : StepLine());
}

void clsKeys::Pause() {
    if (!objEngine.run()) return;
    blnPaused = true;
    if (!blnHalted) {
        Show(objEngine.output());
        intCountdown = PauseLength();
        PauseSlices();
        // A card chosen by MERGE inside the running program is read here.
        if (!strCardFile.empty() && !blnManual && !blnHalted) {
            LoadStateFile(strCardFile);
            strCardFile.clear();
        }
        // No key was carried out during the pause (a key's own call clears the flag): the
        // pause ends with a blink.
        if (!blnHalted && blnProcessing) {
            Show({});
            host.repaint();
            host.wait(Slice);
            Show(objEngine.output());
        }
        host.yield();
        host.wait(Slice);
    }
    // The end-of-code refresh is skipped: the display keeps X.
    blnProcessing = false;
    blnPaused = false;
    blnKeyHeld = false;
}

void clsKeys::Review() {
    if (!objEngine.run()) return;
    HoldWhileKeyDown();
    objEngine.busy(true);
    objEngine.cl_prefix();
    // At the Very Fast speed there is no step delay to count the value's showing down with;
    // it is shown in the usual slices instead, so every register still gets its turn.
    const int16_t intValueSlice = intStepDelay > 0 ? intStepDelay : Slice;
    for (int16_t n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25}) {
        if (!Showing()) break;
        Show(RegisterNumberText(n));
        intCountdown = PauseLength();
        PauseSlices(true);
        // The value shows in the display format by passing through X, which ends as it was.
        int16_t intLeft = HandPause;
        while (intValueSlice < intLeft && Showing()) {
            host.wait(intValueSlice);
            intLeft -= intValueSlice;
            host.yield();
            if (!Showing()) break;  // ended meanwhile: no value is shown
            objEngine.swap(static_cast<double>(n));
            Show(objEngine.output());
            objEngine.swap(static_cast<double>(n));
        }
        if (!Showing()) break;
        Show({});
        host.yield();
        host.wait(Slice);
    }
    EndDisplay();
}

void clsKeys::ShowX() {
    if (!objEngine.run()) return;
    HoldWhileKeyDown();
    objEngine.busy(true);
    for (int i = 0; i < 4 && Showing(); ++i) {
        Show(objEngine.output());
        CountDown(HandPause, Slice + 1);
        if (!Showing()) break;
        Show({});
        host.yield();
        host.wait(Slice);
    }
    objEngine.cl_prefix();
    EndDisplay();
}

void clsKeys::ShowStack() {
    if (!objEngine.run()) return;
    HoldWhileKeyDown();
    objEngine.busy(true);
    objEngine.cl_prefix();
    // All four rolls happen even when the showing stops early, so the stack always ends in
    // its old order.
    int intRolls = 0;
    for (; intRolls < 4 && objEngine.run(); ++intRolls) {
        objEngine.rup();
        if (!Showing()) continue;
        Show(objEngine.output());
        CountDown(HandPause, Slice + 1);
        if (!Showing()) continue;
        Show({});
        host.yield();
        host.wait(Slice);
        host.yield();
    }
    if (intRolls < 4) {
        // Switched to PRGM, where a roll does nothing: the rolls left are made with the
        // machine back in RUN mode for the moment.
        objEngine.run(true);
        for (; intRolls < 4; ++intRolls)
            objEngine.rup();
        objEngine.run(false);
    }
    EndDisplay();
}

void clsKeys::Space() {
    objEngine.cl_prefix();
    if (!objEngine.run() || blnHalted) return;
    // One blink; the end of the code shows X again.
    Show(objEngine.output());
    Show({});
    host.yield();
    host.wait(Slice);
}

void clsKeys::WriteDataCode() {
    if (!objEngine.run()) return;  // recorded
    Show(objEngine.busy() ? " Crd" : objEngine.output());
    strCardFile = host.saveFile("Write Data", "Card ", "*.crd");
    if (!strCardFile.empty()) WriteData(strCardFile);
    strCardFile.clear();
    Show({});
}

void clsKeys::WriteData(std::string strFile) {
    strFile = WithDefaultExtension(strFile, "crd");
    if (FileExtension(strFile) != "crd") {
        host.errorMessage("Invalid file type.");
        return;
    }
    objEngine.backup(strFile);
}

void clsKeys::MergeCode() {
    if (!objEngine.run()) return;  // recorded
    Show(objEngine.busy() ? " Crd" : objEngine.output());
    strCardFile = host.openFile("Merge", "Card ", "*.crd");
    if (strCardFile.empty()) {
        // cancelled
    } else if (FileExtension(strCardFile) != "crd") {
        host.errorMessage("Invalid file type.");
        strCardFile.clear();
    } else if (blnManual) {
        LoadStateFile(strCardFile);
        strCardFile.clear();
    } else {
        // Inside a running program the card waits for the program's next pause; a card of
        // another simulator is refused now.
        clsIniFile document;
        document.load(strCardFile);
        if (!IsOwnFile(document)) {
            host.errorMessage(ForeignFileMessage);
            strCardFile.clear();
        }
    }
    Show({});
}

}  // namespace orvane
