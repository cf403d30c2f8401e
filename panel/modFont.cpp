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

namespace {

struct Span {
    double left, right;
};

// Where the printed part of `text` (blanks aside) lies when the text is centred on `width`.
Span PrintedSpan(const QFontMetrics& metrics, const QString& text, int width) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    const double left = (width - metrics.horizontalAdvance(text)) / 2.0 +
                        metrics.horizontalAdvance(text.left(first));
    return {left, left + metrics.horizontalAdvance(text.mid(first, last - first))};
}

}  // namespace

FittedText FitText(const QFont& font, const QString& text, int width) {
    const QFontMetrics metrics(font);
    FittedText fitted{font, text};
    for (;;) {
        const Span span = PrintedSpan(metrics, fitted.text, width);
        if (span.left >= 0 && span.right <= width) return fitted;
        // Blanks that push the printed part out on one side go first, a blank at a time.
        if (span.right > width && fitted.text.startsWith(u' ')) {
            fitted.text.remove(0, 1);
        } else if (span.left < 0 && fitted.text.endsWith(u' ')) {
            fitted.text.chop(1);
        } else {
            fitted.font.setStretch(CondensedStretch);
            return fitted;
        }
    }
}

}  // namespace orvane
