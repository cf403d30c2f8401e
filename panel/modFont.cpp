#include "modFont.h"

#include <QFontMetricsF>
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

FittedText FitText(const QFont& font, const QString& text, int width) {
    // The text is its printed part between blanks; a blank's width times their number is the
    // blanks' width (blanks do not kern), so the printed part is measured only once.
    qsizetype lead = 0, trail = 0;
    while (lead < text.size() && text[lead] == u' ')
        ++lead;
    while (trail < text.size() - lead && text[text.size() - 1 - trail] == u' ')
        ++trail;
    const QString strPrinted = text.mid(lead, text.size() - lead - trail);
    const QFontMetricsF metrics(font);
    const double printed = metrics.horizontalAdvance(strPrinted);
    const double blank = lead + trail > 0 ? metrics.horizontalAdvance(u' ') : 0;
    FittedText fitted{font, {}};
    for (;;) {
        // Where the printed part lies when the whole text is centred.
        const double left = (width - printed - (lead + trail) * blank) / 2 + lead * blank;
        if (left >= 0 && left + printed <= width) break;
        // Blanks that push the printed part out on one side go first, a blank at a time.
        if (left + printed > width && lead > 0) {
            --lead;
        } else if (left < 0 && trail > 0) {
            --trail;
        } else {
            fitted.font.setStretch(CondensedStretch);
            break;
        }
    }
    fitted.text = QString(lead, u' ') + strPrinted + QString(trail, u' ');
    return fitted;
}

}  // namespace orvane
