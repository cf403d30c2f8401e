/*
 * Presents the LED display to screen readers as read-only static text. Every query goes through
 * Content, which recomputes SpokenText from the display each time, so a reader always hears what
 * is shown now. interface_cast adds the text interface on top of the widget's own interfaces.
 * Selection and attribute queries answer with empty ranges, so there is no caret or selection to
 * track.
 */
#include "widgets/clsAccessibleDisplay.h"

#include "widgets/ctlDisplayLED.h"
#include "widgets/modAccessibility.h"

namespace orvane {

clsAccessibleDisplay::clsAccessibleDisplay(ctlDisplayLED* display)
    : QAccessibleWidget(display, QAccessible::StaticText) {}

void* clsAccessibleDisplay::interface_cast(QAccessible::InterfaceType type) {
    // Only the text interface is added here; every other interface type falls through to the
    // widget's.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString clsAccessibleDisplay::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
        case QAccessible::Value:
            return Content();
        case QAccessible::Description:
            return QStringLiteral("Display");
        default:
            return QAccessibleWidget::text(kind);
    }
}

QAccessible::State clsAccessibleDisplay::state() const {
    // The display lets the mouse through to the panel; for a reader it is there all the same.
    QAccessible::State shown = QAccessibleWidget::state();
    shown.disabled = false;
    shown.readOnly = true;
    return shown;
}

// No selection: the range is empty at offset 0, whatever selection number is asked for.
void clsAccessibleDisplay::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString clsAccessibleDisplay::text(int startOffset, int endOffset) const {
    // Offsets count characters of the spoken text: for "12.5", start 1 and end 3 give "2.".
    return Content().mid(startOffset, endOffset - startOffset);
}

int clsAccessibleDisplay::characterCount() const {
    return static_cast<int>(Content().size());
}

QString clsAccessibleDisplay::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

QString clsAccessibleDisplay::Content() const {
    // The cast holds because the constructor only takes a ctlDisplayLED.
    return SpokenText(*static_cast<ctlDisplayLED*>(widget()));
}

}  // namespace orvane
