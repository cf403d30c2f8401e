// The program's icon, painted: a small calculator with a red display and its gold, blue,
// olive and beige keys. packaging/orvane.svg is the same drawing for the desktop's menus.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

namespace orvane {

// The icon in eight sizes (16 to 256 pixels), as if each had been added with QIcon::addPixmap.
// The drawings are made only when the icon is first asked for a picture, so a start that never
// shows one (offscreen, or before the desktop asks) does not pay for them.
QIcon ProgramIcon();

// The sizes of the icon, and the drawing at one of them.
const QList<QSize>& ProgramIconSizes();
QPixmap ProgramIconDrawing(int intSize);

}  // namespace orvane
