// The panel's size: the Options window's list and Ctrl++ / Ctrl+- choose it, the main window
// and its panel are drawn at it, the window keeps its bottom-right corner as it grows or
// shrinks, and the windows beside it are placed beside it again.
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "layout/modPanelLayout.h"
#include "layout/modTwips.h"
#include "layout/modZoom.h"
#include "modPanelSize.h"
#include "platform/modWindows.h"
#include "widgets/ctlDisplayLED.h"
#include "widgets/ctlPushButton.h"
#include "windows/clsSideWindows.h"
#include "windows/frmOrvane.h"

namespace orvane {

void frmOrvane::PanelSize(int16_t intSize) {
    if (!IsPanelSize(intSize)) intSize = PanelSizes[0];
    if (blnPanelSizeFixed) return;
    intSize = std::min(intSize, LargestPanelSize());
    if (intSize == intPanelSize) return;
    objKeys.setting(PanelSizeKey, std::to_string(intSize));
    ShowPanelSize(intSize);
}

void frmOrvane::RememberedPanelSize() {
    // With --zoom the remembered size waits, unchanged, for the next run; so does a size too
    // large for this screen, which shows as the largest that fits.
    if (blnPanelSizeFixed) return;
    const int16_t intStored = PanelSizeFromText(objKeys.setting(PanelSizeKey));
    ShowPanelSize(std::min(intStored, LargestPanelSize()));
}

int16_t frmOrvane::LargestPanelSize() const {
    const QScreen* shown = screen();
    if (shown == nullptr) return PanelSizes.back();
    const QRect area = shown->availableGeometry();
    const QSize frame = FrameAround(*this);
    const PanelRoom room{static_cast<int>(PixelsFromTwips(PanelWidth)),
                         static_cast<int>(PixelsFromTwips(PanelHeight)),
                         frame.width(),
                         frame.height(),
                         area.width(),
                         area.height()};
    return LargestFittingPanelSize(room);
}

void frmOrvane::ShowPanelSize(int16_t intSize) {
    if (intSize == intPanelSize) return;
    intPanelSize = intSize;
    const QRect before = frameGeometry();
    ScalePanel(intSize / 100.0);
    if (!isVisible()) return;  // placed when it is shown
    // The bottom-right corner stays: the panel grows up and to the left, away from the
    // screen's edge where it starts.
    const QSize outer = frameGeometry().size();
    move(before.right() + 1 - outer.width(), before.bottom() + 1 - outer.height());
    KeepOnScreen(*this);
    if (side != nullptr) side->PlaceAgain();
}

void frmOrvane::ScalePanel(double dblScale) {
    // The parts' places and fonts at 100 %, taken before the first change.
    if (panelParts.empty()) panelParts = PanelParts(*this);
    const int16_t intSize = intPanelSize;
    setFixedSize(ScaledPixels(static_cast<int>(PixelsFromTwips(PanelWidth)), intSize),
                 ScaledPixels(static_cast<int>(PixelsFromTwips(PanelHeight)), intSize));
    for (const PanelPart& part : panelParts)
        ScalePart(part, dblScale);
    ctlLedDisplay->Scale(dblScale);
    for (ctlPushButton* button : ctlButtons) {
        if (button != nullptr) button->Scale(dblScale);
    }
    update();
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
    if (!sizeRepeats.Pressed(RepeatEvent(event, event->key())).blnRepeat)
        PanelSize(NextPanelSize(intPanelSize, intSteps, LargestPanelSize()));
    return true;
}

bool frmOrvane::SizeKeyUp(QKeyEvent* event) {
    // Only while Ctrl++ or Ctrl+- is down: once its release came, the filter keeps it only to
    // pair it with a repeat's press, and the next release is the calculator's.
    if (!sizeRepeats.keyDown() || sizeRepeats.waiting()) return false;
    const clsRepeatFilter::Release release = sizeRepeats.Released(RepeatEvent(event, event->key()));
    // A pair's release waits in the filter for its press; nothing happens when it goes up.
    return release.verdict != clsRepeatFilter::Verdict::Now || release.blnHeldKey;
}

}  // namespace orvane
