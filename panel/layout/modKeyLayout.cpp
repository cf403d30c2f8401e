#include "layout/modKeyLayout.h"

#include "layout/modTwips.h"

namespace orvane {

KeyLayout LayoutKey(QSize keyTwips, int32_t lngAppearance, bool blnPressed, QSize legend,
                    QSize frontLegend, double dblPx, double dblPy) {
    KeyLayout layout;
    int T = RoundHalfEven(6 * dblPy);
    int B = RoundHalfEven(15 * dblPy);
    const int S = RoundHalfEven(4 * dblPx);
    const int C = RoundHalfEven(keyTwips.width() - 2.0 * S);
    int M = RoundHalfEven(keyTwips.height() - double(T + B));
    int dT = 3, dB = 3;  // how far a pressed key moves, in pixels
    if (lngAppearance == 0) {
        M = RoundHalfEven(M + B - T - dblPy);
        dT = 5;
        dB = 1;
    }
    if (blnPressed) {
        T = RoundHalfEven(dblPy * dT);
        B = RoundHalfEven(B + dblPy * dB);
    }
    layout.top = T;
    layout.middle = M;
    layout.bottom = B;
    layout.side = S;
    layout.centre = C;

    const int lefts[3] = {0, S, S + C};
    const int widths[3] = {S, C, S};
    const int tops[3] = {0, T, T + M};
    const int heights[3] = {T, M, B};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            layout.pieces[row * 3 + column] =
                QRect(lefts[column], tops[row], widths[column], heights[row]);
        }
    }

    // The main legend is centred on the top face, one pixel above the middle.
    layout.legend = QRect(S + RoundedHalf(C - legend.width()),
                          T + RoundedHalf(M - legend.height()) - RoundHalfEven(dblPy),
                          legend.width(), legend.height());
    if (lngAppearance == 0) return layout;

    // The front legend is centred in a band 15 pixels high at the top of the bottom band.
    layout.blnFrontLegend = true;
    layout.frontLegend = QRect(S + RoundedHalf(C - frontLegend.width()),
                               T + M + RoundedHalf(15 * dblPy - frontLegend.height()),
                               frontLegend.width(), frontLegend.height());
    return layout;
}

}  // namespace orvane
