#include "layout/modFont.h"

#include <QFontMetricsF>
#include <cmath>
#include <utility>

namespace orvane {

namespace {

// What a legend's placing needs of its font: a blank's width, and the printed part's width
// and ink. Measured once per font, for shaping a text is most of what fitting costs.
struct Measures {
    double blank = 0, printed = 0, inkLeft = 0, inkRight = 0;

    // The ink (one more shaping of the text) only where `blnInk`.
    Measures(const QFont& font, const QString& strPrinted, bool blnInk) {
        const QFontMetricsF metrics(font);
        blank = metrics.horizontalAdvance(u' ');
        printed = metrics.horizontalAdvance(strPrinted);
        if (!blnInk) return;
        const QRectF tight = metrics.tightBoundingRect(strPrinted);
        inkLeft = tight.left();
        inkRight = tight.right();
    }
};

// A legend as its blanks and its printed part, on its place.
struct Padded {
    qsizetype lead = 0, trail = 0;
    QString strPrinted;
    TextPlace place;

    explicit Padded(const QString& text, TextPlace where) : place(where) {
        while (lead < text.size() && text[lead] == u' ')
            ++lead;
        while (trail < text.size() - lead && text[text.size() - 1 - trail] == u' ')
            ++trail;
        strPrinted = text.mid(lead, text.size() - lead - trail);
    }
    QString text() const { return QString(lead, u' ') + strPrinted + QString(trail, u' '); }
    // Where the printed part's ink begins and ends, in pixels, with the whole text centred.
    std::pair<double, double> ink(const Measures& size) const {
        const double start = place.left +
                             (place.width - size.printed - (lead + trail) * size.blank) / 2 +
                             lead * size.blank;
        return {start + size.inkLeft, start + size.inkRight};
    }
    bool inside(const Measures& size) const {
        const auto [left, right] = ink(size);
        return left >= place.left && right <= place.left + place.width;
    }
};

// The text is its printed part between blanks; a blank's width times their number is the
// blanks' width (blanks do not kern), so the printed part is measured only once.
FittedText Fitted(const QFont& font, const Padded& padded, int intWidth, const Measures& size) {
    qsizetype lead = padded.lead, trail = padded.trail;
    FittedText fitted{font, {}};
    for (;;) {
        // Where the printed part lies when the whole text is centred.
        const double left =
            (intWidth - size.printed - (lead + trail) * size.blank) / 2 + lead * size.blank;
        if (left >= 0 && left + size.printed <= intWidth) break;
        // Blanks that push the printed part out on one side go first, a blank at a time.
        if (left + size.printed > intWidth && lead > 0) {
            --lead;
        } else if (left < 0 && trail > 0) {
            --trail;
        } else {
            fitted.font.setStretch(CondensedStretch);
            break;
        }
    }
    fitted.text = QString(lead, u' ') + padded.strPrinted + QString(trail, u' ');
    return fitted;
}

}  // namespace

QFont PanelFont(double dblPoints, bool blnBold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(dblPoints * 96.0 / 72.0)));
    font.setBold(blnBold);
    font.setStyleHint(QFont::SansSerif);
    // Small legends stay crisp when their stems are fitted to whole pixels.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

FittedText FitText(const QFont& font, const QString& strText, int intWidth) {
    const Padded padded(strText, {0, intWidth});
    return Fitted(font, padded, intWidth, Measures(font, padded.strPrinted, false));
}

FittedPair FitPair(const QFont& font, const QString& first, TextPlace firstPlace,
                   const QString& second, TextPlace secondPlace) {
    // Each legend is shaped once for its width and once for its ink, in each face it takes.
    const Padded firstPadded(first, firstPlace), secondPadded(second, secondPlace);
    const Measures firstSize(font, firstPadded.strPrinted, true);
    const Measures secondSize(font, secondPadded.strPrinted, true);
    const FittedText one = Fitted(font, firstPadded, firstPlace.width, firstSize);
    const FittedText two = Fitted(font, secondPadded, secondPlace.width, secondSize);
    QFont leftFont = one.font, rightFont = two.font;
    Padded left(one.text, firstPlace), right(two.text, secondPlace);
    // A legend that fitting condensed is measured again in its narrower face.
    auto inFace = [&font](const QFont& face, const Padded& padded, const Measures& size) {
        return face.stretch() == font.stretch() ? size : Measures(face, padded.strPrinted, true);
    };
    Measures leftSize = inFace(leftFont, left, firstSize);
    Measures rightSize = inFace(rightFont, right, secondSize);
    for (;;) {
        if (right.ink(rightSize).first - left.ink(leftSize).second >= PairGap) break;
        // Blanks in front of the left legend push it right, blanks after the right one push
        // it left: one of them goes, if the legend still lies on its place without it.
        Padded leftLess = left, rightLess = right;
        --leftLess.lead;
        --rightLess.trail;
        const bool blnLeft = left.lead > 0 && leftLess.inside(leftSize);
        const bool blnRight = right.trail > 0 && rightLess.inside(rightSize);
        if (blnLeft && (!blnRight || left.lead >= right.trail)) {
            left = leftLess;
        } else if (blnRight) {
            right = rightLess;
        } else if (leftFont.stretch() != CondensedStretch ||
                   rightFont.stretch() != CondensedStretch) {
            leftFont.setStretch(CondensedStretch);
            rightFont.setStretch(CondensedStretch);
            leftSize = Measures(leftFont, left.strPrinted, true);
            rightSize = Measures(rightFont, right.strPrinted, true);
        } else {
            break;  // as far apart as their places let them be
        }
    }
    return {{leftFont, left.text()}, {rightFont, right.text()}};
}

}  // namespace orvane
