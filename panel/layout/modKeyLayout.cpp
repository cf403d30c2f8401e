#include "layout/modKeyLayout.h"

#include "layout/modTwips.h"

namespace orvane {

KeyLayout LayoutKey(QSize keyTwips, int32_t lngAppearance, bool blnPressed, QSize legend,
                    QSize frontLegend, double dblPx, double dblPy) {
    KeyLayout layout;
    int intTop = RoundHalfEven(6 * dblPy);
    int intBottom = RoundHalfEven(15 * dblPy);
    const int intSide = RoundHalfEven(4 * dblPx);
    const int intCentre = RoundHalfEven(keyTwips.width() - 2.0 * intSide);
    int intMiddle = RoundHalfEven(keyTwips.height() - double(intTop + intBottom));
    // Pressed, the top band is this many pixels high and the bottom band this much higher.
    int intPressedTop = 3;
    int intPressedGrowth = 3;
    if (lngAppearance == 0) {
        intMiddle = RoundHalfEven(intMiddle + intBottom - intTop - dblPy);
        intPressedTop = 5;
        intPressedGrowth = 1;
    }
    if (blnPressed) {
        intTop = RoundHalfEven(dblPy * intPressedTop);
        intBottom = RoundHalfEven(intBottom + dblPy * intPressedGrowth);
    }
    layout.top = intTop;
    layout.middle = intMiddle;
    layout.bottom = intBottom;
    layout.side = intSide;
    layout.centre = intCentre;

    const int lefts[3] = {0, intSide, intSide + intCentre};
    const int widths[3] = {intSide, intCentre, intSide};
    const int tops[3] = {0, intTop, intTop + intMiddle};
    const int heights[3] = {intTop, intMiddle, intBottom};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            layout.pieces[row * 3 + column] =
                QRect(lefts[column], tops[row], widths[column], heights[row]);
        }
    }

    // The main legend is centred on the top face, one pixel above the middle.
    layout.legend = QRect(intSide + RoundedHalf(intCentre - legend.width()),
                          intTop + RoundedHalf(intMiddle - legend.height()) - RoundHalfEven(dblPy),
                          legend.width(), legend.height());
    if (lngAppearance == 0) return layout;

    // The front legend is centred in a band 15 pixels high at the top of the bottom band.
    layout.blnFrontLegend = true;
    layout.frontLegend = QRect(intSide + RoundedHalf(intCentre - frontLegend.width()),
                               intTop + intMiddle + RoundedHalf(15 * dblPy - frontLegend.height()),
                               frontLegend.width(), frontLegend.height());
    return layout;
}

}  // namespace orvane
