#include "clsRepeatFilter.h"

namespace orvane {

// The release of the key last pressed names it as its press did, even when Shift came up
// first and the key now reads as another character ("8" for "*"): the scan code tells.
bool clsRepeatFilter::SameKey(const KeyEvent& event) const {
    return (held.lngScanCode != 0 && event.lngScanCode == held.lngScanCode) ||
           event.intKey == held.intKey;
}

clsRepeatFilter::Press clsRepeatFilter::Pressed(const KeyEvent& press) {
    Press result;
    result.blnRepeat = press.blnMarked;
    if (blnWaiting) {
        blnWaiting = false;
        if (SameKey(press) && press.intTime == intReleaseTime) {
            result.blnRepeat = true;
        } else {
            result.blnReleaseFirst = blnDown;
            blnDown = false;
        }
    }
    if (!result.blnRepeat) {
        held = press;
        blnDown = true;
    }
    return result;
}

clsRepeatFilter::Release clsRepeatFilter::Released(const KeyEvent& release) {
    Release result;
    if (release.blnMarked) {
        result.verdict = Verdict::Ignore;
        return result;
    }
    const bool blnSame = SameKey(release);
    if (blnSame && blnDown && release.intTime != 0) {
        blnWaiting = true;
        intReleaseTime = release.intTime;
        result.verdict = Verdict::HoldBack;
        return result;
    }
    if (blnWaiting) result.blnReleaseFirst = LetGo();
    result.blnHeldKey = blnSame;
    if (blnSame) blnDown = false;
    return result;
}

bool clsRepeatFilter::LetGo() {
    blnWaiting = false;
    const bool blnWasDown = blnDown;
    blnDown = false;
    return blnWasDown;
}

}  // namespace orvane
