// The panel's legends as they are drawn, at 100, 200 and 300 %: the keys' front legends on
// their faces, the f and g legends clear of the keys and of each other, and the square-root
// legend as one sign.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "layout/modPanelLayout.h"
#include "widgets/ctlLabel.h"
#include "windowFixture.h"

namespace orvane::testing {
namespace {

constexpr qreal Ratios[] = {1, 2, 3};
// A pixel at least this opaque is ink; fainter edges of smoothed text are not.
constexpr int InkAlpha = 96;

// Where ink lies in a picture, in its device pixels.
struct Ink {
    QImage image;  // alpha is ink
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               qAlpha(image.pixel(x, y)) >= InkAlpha;
    }
    QRect bounds() const {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (at(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    }
    // The ink's pieces: pixels that touch, also corner to corner, are one piece.
    int pieces() const {
        std::vector<bool> seen(static_cast<size_t>(image.width() * image.height()), false);
        int intPieces = 0;
        for (int y0 = 0; y0 < image.height(); ++y0) {
            for (int x0 = 0; x0 < image.width(); ++x0) {
                if (!at(x0, y0) || seen[y0 * image.width() + x0]) continue;
                ++intPieces;
                std::vector<QPoint> todo{{x0, y0}};
                seen[y0 * image.width() + x0] = true;
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int x = p.x() + dx, y = p.y() + dy;
                            if (!at(x, y) || seen[y * image.width() + x]) continue;
                            seen[y * image.width() + x] = true;
                            todo.push_back({x, y});
                        }
                    }
                }
            }
        }
        return intPieces;
    }
};

// A label's text alone, without its background, at `ratio`.
Ink LabelInk(QWidget& label, qreal ratio) {
    QImage image(label.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return {image};
}

// A key's front legend alone: the key drawn with it and without it, the pixels that differ.
Ink FrontInk(ctlPushButton& button, qreal ratio) {
    const QImage with = button.Picture(ratio).toImage();
    const QString strFront = button.Shift();
    button.Shift(QString());
    const QImage without = button.Picture(ratio).toImage();
    button.Shift(strFront);
    QImage ink(with.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) ink.setPixel(x, y, qRgba(0, 0, 0, 255));
    return {ink};
}

TEST_F(WindowTest, EveryFrontLegendLiesWithinItsKeysFace) {
    for (const KeyPlace& key : PanelKeys) {
        if (QString::fromUtf8(key.front).trimmed().isEmpty()) continue;
        ctlPushButton& button = *window->ctlButton(key.code);
        for (qreal ratio : Ratios) {
            SCOPED_TRACE(::testing::Message() << key.front << " at " << ratio * 100 << " %");
            const QRect ink = FrontInk(button, ratio).bounds();
            ASSERT_FALSE(ink.isEmpty());
            // The face lies between the side bands, 4 pixels wide each.
            EXPECT_GE(ink.left(), 4 * ratio);
            EXPECT_LT(ink.right(), (button.width() - 4) * ratio);
        }
    }
}

// The square root's f legend and the strip's caption over key B read as √x: a root sign of
// one piece (a tick, a stroke down and up, and the bar) with the x under its bar.
TEST_F(WindowTest, TheSquareRootLegendIsOneSignAtEveryZoom) {
    ctlLabel* legends[] = {window->lblFunction(9), window->lblLabel(12)};
    EXPECT_EQ(window->keys().caption(12), "V\xAF\xAF");  // the data text stays as it is
    for (ctlLabel* legend : legends) {
        EXPECT_EQ(legend->text(), QString::fromUtf8("√x"));
        for (qreal ratio : Ratios) {
            SCOPED_TRACE(::testing::Message() << legend->Index() << " at " << ratio * 100 << " %");
            const Ink ink = LabelInk(*legend, ratio);
            const QRect box = ink.bounds();
            ASSERT_FALSE(box.isEmpty());
            EXPECT_EQ(ink.pieces(), 2);  // the sign and the x
            // The bar: ink along the top row from the middle to the right end.
            for (int x = box.center().x(); x <= box.right(); ++x) {
                EXPECT_TRUE(ink.at(x, box.top()) || ink.at(x, box.top() + 1)) << x;
            }
            // The vertex at the bottom, left of the middle.
            int intVertex = box.right();
            for (int x = box.left(); x <= box.right(); ++x)
                if (ink.at(x, box.bottom())) intVertex = std::min(intVertex, x);
            EXPECT_LT(intVertex, box.center().x());
            // Not a flat mark: taller than a bar, with the bar above the vertex.
            EXPECT_GE(box.height(), 5 * ratio);
        }
    }
}

// Every f and g legend: no ink under a key (the keys lie on top), and between the two legends
// of a key at least 2 blank pixels, at 100 % and as zoomed.
TEST_F(WindowTest, LegendsAreClearOfTheKeysAndOfEachOther) {
    for (qreal ratio : Ratios) {
        for (const KeyPlace& key : PanelKeys) {
            QRect inks[2];
            ctlLabel* legends[] = {window->lblFunction(key.code), window->lblAlternate(key.code)};
            for (int n = 0; n < 2; ++n) {
                ctlLabel* legend = legends[n];
                if (legend == nullptr) continue;
                SCOPED_TRACE(::testing::Message()
                             << legend->text().toStdString() << " at " << ratio * 100 << " %");
                const Ink ink = LabelInk(*legend, ratio);
                const QPoint origin = legend->pos() * ratio;
                inks[n] = ink.bounds().translated(origin);
                ASSERT_FALSE(inks[n].isEmpty());
                for (const KeyPlace& other : PanelKeys) {
                    const QRect keyRect = window->ctlButton(other.code)->geometry();
                    const QRect under(keyRect.topLeft() * ratio, keyRect.size() * ratio);
                    for (int y = 0; y < ink.image.height(); ++y) {
                        for (int x = 0; x < ink.image.width(); ++x) {
                            EXPECT_FALSE(ink.at(x, y) && under.contains(origin + QPoint(x, y)))
                                << "under key " << other.code << " at " << x << ", " << y;
                        }
                    }
                }
            }
            if (!inks[0].isEmpty() && !inks[1].isEmpty()) {
                SCOPED_TRACE(::testing::Message() << key.code << " at " << ratio * 100 << " %");
                EXPECT_GE(inks[1].left() - inks[0].right() - 1, 2 * ratio)
                    << legends[0]->text().toStdString() << " | "
                    << legends[1]->text().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace orvane::testing
