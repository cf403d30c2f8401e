// Where the parts of a key go: the nine bevel pieces (modBevel) and the two legends, in twips
// of the key, for its size, its appearance and whether it is shown pressed.
//
// A raised key is a top band 6 pixels high, a middle band with the top face, and a bottom
// band 15 pixels high with the front face, between side bands 4 pixels wide. Pressed, its top
// face and both legends move up 3 pixels and its front face grows by as much, so the pieces
// still fill the key. A flat key has no front legend; its bottom band reaches past the key's
// lower edge and is cut off there, and pressing it moves it by 1 pixel.
#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>

namespace orvane {

struct KeyLayout {
    int top = 0, middle = 0, bottom = 0;  // the bands' heights
    int side = 0, centre = 0;             // the bands' widths
    std::array<QRect, 9> pieces;          // piece n at index n - 1
    QRect legend;                         // the main legend on the top face
    QRect frontLegend;                    // the front legend, on raised keys only
    bool blnFrontLegend = false;
};

// `legend` and `frontLegend` are the legends' own sizes as their text needs them. `dblPx` and
// `dblPy` are the twips per pixel across and down.
KeyLayout LayoutKey(QSize keyTwips, int32_t lngAppearance, bool blnPressed, QSize legend,
                    QSize frontLegend, double dblPx = 15, double dblPy = 15);

}  // namespace orvane
