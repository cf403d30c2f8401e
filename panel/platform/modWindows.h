// Window helpers of the panel: keeping a window above the others, the client size in twips,
// and where the calculator stands on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>

class QWidget;

namespace orvane {

// Puts the window above all ordinary windows without moving or resizing it.
void MakeTopmost(QWidget& window);

// The client area's width and height in twips (the window's frame and title bar excluded).
int16_t ClientWidthTwips(const QWidget& window);
int16_t ClientHeightTwips(const QWidget& window);

// What the window system's frame adds to the window's size (title bar and borders). Before
// the window is framed, what a frame is taken to add, on the large side, so that a size
// chosen before the frame still fits.
QSize FrameAround(const QWidget& window);

// The top-left corner of a window of outer size `outer` at the bottom right of `screen`
// (the screen's free area), where N = `intDecoration`, the height of its title bar and frames:
// N from the screen's right edge and 2N from its bottom edge.
QPoint BottomRightPlace(const QRect& screen, const QSize& outer, int intDecoration);

// Places the window that way on its screen, from its own decoration. Before the window
// system has framed the window its decoration is not known: the window is placed again by
// its frame as soon as it is. `then` runs once the window stands in its place: at once when
// it is framed already, else after that second placing (or, where no frame ever comes, a
// second after the window is first painted), so that windows placed beside it go beside
// its real frame.
void PlaceBottomRight(QWidget& window, std::function<void()> then = {});

}  // namespace orvane
