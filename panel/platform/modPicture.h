// Pictures of the panel as PNG files, for --screenshot.
#pragma once

#include <QImage>
#include <QString>

namespace orvane {

// Writes `picture` (its colours; any alpha is dropped) to `strFile` as an 8-bit RGB PNG
// through libpng's own writer at its fast setting: no row filters and light compression,
// which suits the panel's flat colours (the file comes out smaller than Qt's default and in
// a fraction of the time, as Qt's writer first loads every image plugin to ask whether it
// writes PNG). Each row is packed to RGB as it is written, not as a second whole picture. False
// when the file cannot be written; no partial file is left.
bool SavePicture(const QImage& picture, const QString& strFile);

}  // namespace orvane
