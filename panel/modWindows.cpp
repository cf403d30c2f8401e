/*
 * Small helpers for top-level windows. They keep a window above others, give its client size in
 * twips, and move it to the bottom-right corner of its screen's available area.
 */
#include "modWindows.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

#include "modTwips.h"

namespace orvane {

// A window that already has the hint is only raised, so its flags aren't set again.
void MakeTopmost(QWidget& window) {
    if (window.windowFlags() & Qt::WindowStaysOnTopHint) {
        window.raise();
        return;
    }
    // Changing a window's flags hides it; a shown window is shown again.
    const bool blnShown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (blnShown) window.show();
}

// The width is rounded to the nearest twip before the cast to int16_t.
int16_t ClientWidthTwips(const QWidget& window) {
    return static_cast<int16_t>(std::lround(TwipsFromPixels(window.width())));
}

int16_t ClientHeightTwips(const QWidget& window) {
    return static_cast<int16_t>(std::lround(TwipsFromPixels(window.height())));
}

// QRect::right() and bottom() are inclusive, so one is added back. With a screen of 0..1919 by
// 0..1039, an outer size of 400×300 and a decoration of 30, the place is (1490, 680).
QPoint BottomRightPlace(const QRect& screen, const QSize& outer, int decoration) {
    return {screen.right() + 1 - outer.width() - decoration,
            screen.bottom() + 1 - outer.height() - 2 * decoration};
}

void PlaceBottomRight(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect frame = window.frameGeometry();
    // The frame's extra height over the client area, used as the border size.
    const int decoration = frame.height() - window.height();
    const QPoint corner = BottomRightPlace(screen->availableGeometry(), frame.size(), decoration);
    window.move(corner);  // move() places the frame's corner
}

}  // namespace orvane
