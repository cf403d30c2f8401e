// Mouse presses on the keys, their legends, the label strip and the switches, assembled into
// the pending key-code text and handed to ExecuteKey, with the guards that keep one keystroke
// from being carried out while another is still under way.
#include "clsKeys.h"
#include "clsOrvane.h"
#include "modKeyBasics.h"
#include "modString.h"

namespace orvane {

namespace {

constexpr int16_t LeftButton = 1;

bool ValidCode(int16_t intCode) {
    return intCode >= 0 && intCode <= 99;
}

}  // namespace

void clsKeys::ButtonDown(int16_t intCode, int16_t intButton, int16_t intShift) {
    if (intButton != LeftButton || blnHalted || !ValidCode(intCode)) return;
    strKeys += StrGroup(intCode);
    // Presses are refused, never queued: while a key is held, and while a program runs or a
    // code is carried out, except during a pause. The code stays at the end of the text.
    if (blnKeyHeld || ((objEngine.busy() || blnProcessing) && !blnPaused)) return;
    blnKeyHeld = true;
    // Alt, Ctrl or Shift with a click acts as h, g or f followed by the key.
    const char* strPrefix = intShift == 4   ? "35 "
                            : intShift == 2 ? "32 "
                            : intShift == 1 ? "31 "
                                            : nullptr;
    if (strPrefix != nullptr) strKeys.insert(strKeys.size() - 3, strPrefix);
    // Also a key pressed during a program's pause is a key by hand.
    const bool blnWasByHand = blnByHand;
    blnByHand = true;
    {
        const UndoStep step(*this);
        ExecuteKey();
    }
    blnByHand = blnWasByHand;
    host.yield();
}

void clsKeys::ButtonUp(int16_t /*intCode*/, int16_t intButton) {
    if (intButton != LeftButton) {
        host.popupMenu();
        return;
    }
    // Releasing any key stops a running program or a timed display, but not a pause.
    if (!blnPaused) objEngine.busy(false);
    blnKeyHeld = false;
    host.yield();
}

void clsKeys::Click(int16_t intCode) {
    if (IsSwitch(intCode)) {
        SwitchUp(intCode, LeftButton);
        return;
    }
    host.post([this, intCode] { ButtonUp(intCode, LeftButton); });
    ButtonDown(intCode, LeftButton, 0);
    // A refused press has not yielded: the release runs here.
    host.yield();
}

void clsKeys::FunctionDown(int16_t intCode, int16_t intButton, int16_t intShift) {
    if (intButton == LeftButton) strKeys += "31 ";
    host.showButton(intCode, true);
    ButtonDown(intCode, intButton, intShift);
}

void clsKeys::AlternateDown(int16_t intCode, int16_t intButton, int16_t intShift) {
    if (intButton == LeftButton) strKeys += "32 ";
    host.showButton(intCode, true);
    ButtonDown(intCode, intButton, intShift);
}

void clsKeys::LabelDown(int16_t intLabel, int16_t intButton, int16_t intShift) {
    // The upper line is f a to f e, the lower line A to E.
    if (intButton == LeftButton && intLabel > 15) strKeys += "31 ";
    const int16_t intKey = static_cast<int16_t>(10 + intLabel % 10);
    host.showButton(intKey, true);
    ButtonDown(intKey, intButton, intShift);
}

void clsKeys::LabelUp(int16_t intLabel, int16_t intButton) {
    const int16_t intKey = static_cast<int16_t>(10 + intLabel % 10);
    host.showButton(intKey, false);
    ButtonUp(intKey, intButton);
}

void clsKeys::SwitchUp(int16_t intCode, int16_t intButton) {
    if (intButton != LeftButton) {
        host.popupMenu();
        return;
    }
    if (!IsSwitch(intCode)) return;
    // A switch works without the press guards, nested in whatever runs, and drops any
    // pending prefix.
    strKeys = StrGroup(intCode);
    blnProcessing = false;
    const UndoStep step(*this);  // OFF without continuous memory clears it
    ExecuteKey();
}

}  // namespace orvane
