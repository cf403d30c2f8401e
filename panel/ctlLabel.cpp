/*
 * A plain-text label, centred at the top, that never takes the focus and passes each mouse press
 * and release on as a signal carrying its index, its button and shift codes, and the point in
 * twips.
 */
#include "ctlLabel.h"

#include <QMouseEvent>

#include "modMouse.h"
#include "modTwips.h"

namespace orvane {

ctlLabel::ctlLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void ctlLabel::mousePressEvent(QMouseEvent* event) {
    // The point is relative to this label, not to the panel.
    const QPointF at = event->position();
    emit mouseDown(intIndex, ButtonCode(event->button()), ShiftCode(event->modifiers()),
                   static_cast<float>(TwipsFromPixels(at.x())),
                   static_cast<float>(TwipsFromPixels(at.y())));
}

void ctlLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit mouseUp(intIndex, ButtonCode(event->button()), ShiftCode(event->modifiers()),
                 static_cast<float>(TwipsFromPixels(at.x())),
                 static_cast<float>(TwipsFromPixels(at.y())));
}

}  // namespace orvane
