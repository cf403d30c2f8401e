#include "layout/modZoom.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

// Qt scales by a factor per screen only through this header; the same scaling serves
// QT_SCALE_FACTOR and Qt's own tests of dense screens.
#include <QtGui/private/qhighdpiscaling_p.h>

namespace orvane {

namespace {

// Qt takes a new scale into a window at its next change of geometry, and its size limits
// (a fixed-size window's) only when they change: so both are changed and put back.
void LayOutAnew(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) return;
    const QSize minimum = window.minimumSize();
    const QSize maximum = window.maximumSize();
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QPoint place = handle->position();
    handle->setPosition(place + QPoint(1, 0));
    handle->setPosition(place);
    window.setMinimumSize(minimum);
    window.setMaximumSize(maximum);
}

}  // namespace

void ApplyPanelSize(int16_t intSize) {
    const qreal factor = intSize / 100.0;
    for (QScreen* screen : QGuiApplication::screens())
        QHighDpiScaling::setScreenFactor(screen, factor);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isWindow() && window->windowHandle() != nullptr) LayOutAnew(*window);
    }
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
