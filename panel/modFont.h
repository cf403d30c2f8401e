// The panel's fonts. The calculator was drawn with "Small Fonts" and "Verdana"; here both are
// DejaVu Sans at the same point sizes. The size is fixed in pixels at 96 dots per inch (6
// points are 8 pixels), so that legends keep their size on the key whatever the desktop's
// font resolution; Qt scales them with the rest of the panel on dense screens.
#pragma once

#include <QFont>

namespace orvane {

QFont PanelFont(double points, bool bold = false);

}  // namespace orvane
