// The panel's fonts. The calculator was drawn with "Small Fonts" and "Verdana"; here both are
// DejaVu Sans at the same point sizes. The size is fixed in pixels at 96 dots per inch (6
// points are 8 pixels), so that legends keep their size on the key whatever the desktop's
// font resolution; Qt scales them with the rest of the panel on dense screens.
#pragma once

#include <QFont>

namespace orvane {

QFont PanelFont(double points, bool bold = false);

// The font condensed just enough for `text` to fit `width` pixels, in steps of 5 % down to
// MinimumStretch (so that the legends share a few faces); a text that fits keeps the font.
// The printed legends' face was narrower than DejaVu Sans, and a legend wider than its
// place would otherwise be cut at both ends.
inline constexpr int MinimumStretch = 70;
QFont FittedFont(const QFont& font, const QString& text, int width);

}  // namespace orvane
