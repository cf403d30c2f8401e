// What the panel shows of the machine's state besides the display: the switches' knobs under
// the words they stand at, and the status cells' names for the screen reader.
#include <QAccessible>

#include "layout/modPanelLayout.h"
#include "layout/modTwips.h"
#include "modKeyBasics.h"
#include "modSpokenDisplay.h"
#include "windows/frmOrvane.h"

namespace orvane {

namespace {

// The knob: the dark slide of the switch, behind the word it stands at.
const QColor KnobColor(16, 16, 16);
const QColor KnobEdge(150, 150, 150);

// The knob covers the word's place down to the bottom of the switch's bar, clear of the
// label strip below.
QRectF KnobRect(const SwitchPlace& place) {
    const TwipsRect& r = place.place;
    const double top = PixelsFromTwips(r.top) + 1;
    const double bottom = PixelsFromTwips(OnOffPlace.top + OnOffPlace.height);
    return {PixelsFromTwips(r.left) + 1, top, PixelsFromTwips(r.width) - 2, bottom - top};
}

}  // namespace

void frmOrvane::PaintSwitches(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(KnobEdge, 1));
    painter.setBrush(KnobColor);
    for (const SwitchPlace& place : PanelSwitches) {
        if (SwitchAt(objEngine, place.code)) painter.drawRoundedRect(KnobRect(place), 3, 3);
    }
    painter.restore();
}

void frmOrvane::FollowSwitches() {
    const int intLook = (objEngine.off() ? 0 : 1) | (objEngine.run() ? 2 : 0);
    if (intLook == intSwitchLook) return;
    intSwitchLook = intLook;
    for (const SwitchPlace& place : PanelSwitches)
        update(KnobRect(place).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void frmOrvane::NameStatus(int intCell) {
    QLabel* cell = lblStatusCells[intCell];
    cell->setAccessibleName(
        QString::fromStdString(SpokenStatus(intCell, cell->text().toStdString())));
    cell->setAccessibleDescription(intCell == 0 ? QStringLiteral("Program steps and registers.")
                                                : QStringLiteral("Status line"));
    if (!QAccessible::isActive()) return;
    QAccessibleEvent named(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

}  // namespace orvane
