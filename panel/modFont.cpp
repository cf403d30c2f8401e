#include "modFont.h"

#include <QFontMetrics>
#include <cmath>

namespace orvane {

QFont PanelFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    // Small legends stay crisp when their stems are fitted to whole pixels.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont FittedFont(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    for (int stretch = 95;
         stretch >= MinimumStretch && QFontMetrics(fitted).horizontalAdvance(text) > width;
         stretch -= 5) {
        fitted.setStretch(stretch);
    }
    return fitted;
}

}  // namespace orvane
