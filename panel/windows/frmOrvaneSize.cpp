// The panel's size: the Options window's list and Ctrl++ / Ctrl+- choose it, every window of
// the program is drawn at it, and the main window stays on its screen as it grows.
#include <QKeyEvent>

#include "layout/modZoom.h"
#include "modPanelSize.h"
#include "windows/frmOrvane.h"

namespace orvane {

void frmOrvane::PanelSize(int16_t intSize) {
    if (!IsPanelSize(intSize)) intSize = PanelSizes[0];
    if (blnSizeFixed || intSize == intPanelSize) return;
    intPanelSize = intSize;
    keystrokes.setting(PanelSizeKey, std::to_string(intSize));
    ApplyPanelSize(intSize);
    KeepOnScreen(*this);
}

void frmOrvane::RememberedPanelSize() {
    // With --zoom the remembered size waits, unchanged, for the next run.
    if (blnSizeFixed) return;
    PanelSize(PanelSizeFromText(keystrokes.setting(PanelSizeKey)));
}

bool frmOrvane::SizeKey(QKeyEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) return false;
    int intSteps = 0;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // the plus key's own place on most keyboards
            intSteps = 1;
            break;
        case Qt::Key_Minus:
            intSteps = -1;
            break;
        default:
            return false;
    }
    // One step per press: a held key does not race through the sizes, also where X11 sends
    // its repeats as unmarked releases and presses with one time stamp.
    const bool blnRepeat = event->isAutoRepeat() ||
                           (event->timestamp() != 0 && event->timestamp() == intSizeReleaseTime);
    if (!blnRepeat) {
        intSizeKey = event->key();
        PanelSize(NextPanelSize(intPanelSize, intSteps));
    }
    return true;
}

}  // namespace orvane
