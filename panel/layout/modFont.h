// The panel's fonts. The calculator was drawn with "Small Fonts" and "Verdana"; here both are
// DejaVu Sans at the same point sizes. The size is fixed in pixels at 96 dots per inch (6
// points are 8 pixels), so that legends keep their size on the key whatever the desktop's
// font resolution; Qt scales them with the rest of the panel on dense screens.
#pragma once

#include <QFont>
#include <QString>

namespace orvane {

QFont PanelFont(double dblPoints, bool blnBold = false);

// A text centred on a place `intWidth` pixels wide, fitted so that its printed part (blanks
// aside) lies inside: blanks that push it out on one side are dropped, and a text that still
// does not fit is condensed to CondensedStretch. The legends were printed in a face narrower
// than DejaVu Sans and place themselves with blanks; without this some would be cut at both
// ends. One condensed width for all keeps them alike and costs one more face of each size.
// Fontconfig answers it with DejaVu Sans Condensed (Debian's fonts-dejavu-extra), narrowed
// further; without that face Qt narrows the regular one.
inline constexpr int CondensedStretch = 70;
struct FittedText {
    QFont font;
    QString text;
};
FittedText FitText(const QFont& font, const QString& strText, int intWidth);

// Two legends side by side, each centred on its place (`left` the place's left edge in pixels,
// `width` its width), the first on the left: each fitted as FitText fits one, and their
// printed parts kept PairGap pixels apart so that they read as two. Padding blanks that push
// them together give way first, a blank at a time from the legend that has more; two that
// still stand too close are both condensed.
inline constexpr double PairGap = 2;
struct TextPlace {
    double left = 0;
    int width = 0;
};
struct FittedPair {
    FittedText first, second;
};
FittedPair FitPair(const QFont& font, const QString& first, TextPlace firstPlace,
                   const QString& second, TextPlace secondPlace);

}  // namespace orvane
