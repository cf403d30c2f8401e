/*
 * Paints the program's icon with QPainter in a 64-unit square scaled to each pixel size, and wraps
 * it in an icon engine that makes all eight sizes only on the first request for a picture. Until
 * then the engine answers size questions from ProgramIconSizes; afterwards every call goes to the
 * built QIcon.
 */
#include "platform/modIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace orvane {

namespace {

// One key of the icon, in the 64-unit drawing.
void Key(QPainter& painter, qreal x, qreal y, const QColor& face) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0E, 0x10, 0x0A));
    // The dark rounded 9 by 8 frame, then a lighter face inset over it that leaves a band of frame
    // colour along the bottom: 8 minus 0.6 minus 5.4, so 2 units.
    painter.drawRoundedRect(QRectF(x, y, 9, 8), 1.5, 1.5);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(x + 0.8, y + 0.6, 7.4, 5.4), 1.2, 1.2);
}

// The red seven-segment "8" of the display, its cell starting at x.
void Digit(QPainter& painter, qreal x) {
    const qreal top = 8.5, middle = 12, bottom = 15.5, right = x + 5;
    // Each segment is one unit shorter at both ends than the 5-unit cell, so the seven segments do
    // not touch at the corners.
    painter.drawLine(QPointF(x + 1, top), QPointF(right - 1, top));
    painter.drawLine(QPointF(x + 1, middle), QPointF(right - 1, middle));
    painter.drawLine(QPointF(x + 1, bottom), QPointF(right - 1, bottom));
    painter.drawLine(QPointF(x, top + 1), QPointF(x, middle - 1));
    painter.drawLine(QPointF(x, middle + 1), QPointF(x, bottom - 1));
    painter.drawLine(QPointF(right, top + 1), QPointF(right, middle - 1));
    painter.drawLine(QPointF(right, middle + 1), QPointF(right, bottom - 1));
}

QPixmap Drawing(int size) {
    QPixmap image(size, size);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is in 64-unit coordinates: for a size of 16 the scale is 0.25, so the
    // 45-unit body comes out about 11 pixels wide.
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(QPen(QColor(0x2A, 0x1F, 0x1D), 1));
    painter.setBrush(QColor(0x43, 0x34, 0x31));
    painter.drawRoundedRect(QRectF(9.5, 1.5, 45, 61), 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(13, 5, 38, 14), 1.5, 1.5);
    painter.setBrush(QColor(0x40, 0, 0));
    painter.drawRect(QRectF(14.5, 6.5, 35, 11));
    painter.setPen(QPen(QColor(0xFF, 0x20, 0x10), 1.3, Qt::SolidLine, Qt::RoundCap));
    Digit(painter, 31);
    Digit(painter, 40);

    const QColor gold(0xFA, 0xA9, 0x31), blue(0x4A, 0xAE, 0xBD), olive(0x94, 0x86, 0x39),
        beige(0xD9, 0xC8, 0xB6);
    const qreal columns[] = {13.5, 23, 32.5, 42};
    const QColor firstRow[] = {gold, blue, olive, olive};
    // Four columns 9.5 units apart; the top row has its own colours, and the three rows below have
    // an olive first key and beige others.
    for (int c = 0; c < 4; ++c)
        Key(painter, columns[c], 23, firstRow[c]);
    for (qreal y : {33.0, 43.0, 53.0}) {
        for (int c = 0; c < 4; ++c)
            Key(painter, columns[c], y, c == 0 ? olive : beige);
    }
    return image;
}

// Stands in for the icon of all the drawings until a picture is wanted, then hands every
// question to it, so that the pictures are exactly those of the drawn icon.
class clsLazyIconEngine : public QIconEngine {
  public:
    clsLazyIconEngine() = default;
    explicit clsLazyIconEngine(const QIcon& built) : icon(built) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Built().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Built().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Built().pixmap(size, 1.0, mode, state);
    }
    // All the drawings are at scale 1, so the scale chooses nothing among them.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return Built().pixmap(size, 1.0, mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        Built().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& strFile, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override {
        Built().addFile(strFile, size, mode, state);
    }
    // Known without drawing: the desktop asks for the sizes before it asks for pictures.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        // Once built, the icon answers; before that only Normal and Off are reported, matching
        // Built, whose addPixmap calls use the default mode and state.
        if (!icon.isNull()) return icon.availableSizes(mode, state);
        if (mode == QIcon::Normal && state == QIcon::Off) return ProgramIconSizes();
        return {};
    }
    // Always non-null, even before any drawing exists, so QIcon does not treat the unbuilt icon as
    // empty.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("OrvaneProgramIcon"); }
    // A copy takes the icon as it stands, so copies of an unbuilt engine each draw their own
    // pictures later.
    QIconEngine* clone() const override { return new clsLazyIconEngine(icon); }

  private:
    QIcon& Built() {
        // The first call of any kind draws every size; a pixmap or file added afterwards goes onto
        // the drawn set.
        if (icon.isNull()) {
            for (const QSize& size : ProgramIconSizes())
                icon.addPixmap(Drawing(size.width()));
        }
        return icon;
    }

    QIcon icon;  // null until first needed
};

}  // namespace

const QList<QSize>& ProgramIconSizes() {
    static const QList<QSize> sizes = {{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                       {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    return sizes;
}

QPixmap ProgramIconDrawing(int intSize) {
    return Drawing(intSize);
}

QIcon ProgramIcon() {
    // QIcon takes ownership of the engine.
    return QIcon(new clsLazyIconEngine);
}

}  // namespace orvane
