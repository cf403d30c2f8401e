// Window helpers of the panel: keeping a window above the others, the client size in twips,
// and where the calculator stands on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

class QWidget;

namespace orvane {

// Puts the window above all ordinary windows without moving or resizing it.
void MakeTopmost(QWidget& window);

// The client area's width and height in twips (the window's frame and title bar excluded).
int16_t ClientWidthTwips(const QWidget& window);
int16_t ClientHeightTwips(const QWidget& window);

// The top-left corner of a window of outer size `outer` at the bottom right of `screen`
// (the screen's free area), where N = `intDecoration`, the height of its title bar and frames:
// N from the screen's right edge and 2N from its bottom edge.
QPoint BottomRightPlace(const QRect& screen, const QSize& outer, int intDecoration);

// Places the window that way on its screen, from its own decoration. Before the window
// system has framed the window its decoration is not known: the window is placed again by
// its frame as soon as it is.
void PlaceBottomRight(QWidget& window);

}  // namespace orvane
