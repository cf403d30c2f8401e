#include "layout/modZoom.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

int Scaled(int intPixels, double dblScale) {
    return static_cast<int>(std::lround(intPixels * dblScale));
}

// The font at dblScale times its size. The panel's fonts are set in pixels, which Qt keeps
// whole; a point size carries the fraction (125 % of 10 pixels is 12.5), at the resolution
// Qt turns points into pixels for this widget.
QFont ScaledFont(const QFont& font, double dblScale, const QWidget& widget) {
    if (dblScale == 1.0 || font.pixelSize() <= 0) return font;
    QFont scaled = font;
    scaled.setPointSizeF(font.pixelSize() * dblScale * 72.0 / widget.logicalDpiY());
    return scaled;
}

}  // namespace

std::vector<PanelPart> PanelParts(const QWidget& panel) {
    std::vector<PanelPart> parts;
    for (QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;  // a side window, not a part of the panel
        PanelPart part{child, child->geometry(), child->font(), child->contentsMargins(), 0};
        if (auto* frame = qobject_cast<QFrame*>(child)) part.intLineWidth = frame->lineWidth();
        parts.push_back(part);
    }
    return parts;
}

QRect ScaledRect(const QRect& place, double dblScale) {
    const int intLeft = Scaled(place.left(), dblScale);
    const int intTop = Scaled(place.top(), dblScale);
    return {intLeft, intTop, Scaled(place.left() + place.width(), dblScale) - intLeft,
            Scaled(place.top() + place.height(), dblScale) - intTop};
}

void ScalePart(const PanelPart& part, double dblScale) {
    QWidget* widget = part.widget;
    if (widget == nullptr) return;
    widget->setGeometry(ScaledRect(part.place, dblScale));
    auto* label = qobject_cast<QLabel*>(widget);
    if (label == nullptr) return;  // a painted control scales its own picture
    label->setFont(ScaledFont(part.font, dblScale, *label));
    const QMargins& m = part.margins;
    label->setContentsMargins(Scaled(m.left(), dblScale), Scaled(m.top(), dblScale),
                              Scaled(m.right(), dblScale), Scaled(m.bottom(), dblScale));
    if (part.intLineWidth > 0)
        label->setLineWidth(std::max(1, Scaled(part.intLineWidth, dblScale)));
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    QPoint corner = frame.topLeft();
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - frame.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frame.height())));
    if (corner != frame.topLeft()) window.move(corner);  // move() places the frame's corner
}

}  // namespace orvane
