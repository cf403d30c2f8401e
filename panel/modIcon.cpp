/*
 * Paints the program's icon as pixmaps of several sizes. Each pixmap draws the same picture in a
 * 64-unit square scaled to its pixel size: a brown body, a dark display with two red seven-segment
 * eights, and four rows of four keys. ProgramIcon puts all sizes into one QIcon, so that Qt can
 * choose the nearest size for each use.
 */
#include "modIcon.h"

#include <QPainter>
#include <QPixmap>

namespace orvane {

namespace {

// One key of the icon, in the 64-unit drawing.
void Key(QPainter& painter, qreal x, qreal y, const QColor& face) {
    // A dark base of 9 by 8 units, then the face inset 0.6 units at the top and 2.0 at the bottom
    // (8 − 0.6 − 5.4). This leaves a thicker lower edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0E, 0x10, 0x0A));
    painter.drawRoundedRect(QRectF(x, y, 9, 8), 1.5, 1.5);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(x + 0.8, y + 0.6, 7.4, 5.4), 1.2, 1.2);
}

// The red seven-segment "8" of the display, its cell starting at x.
void Digit(QPainter& painter, qreal x) {
    // The cell is 5 units wide and 7 high. Each segment stops one unit short of the corners so
    // that neighbours don't touch. The pen is the caller's.
    const qreal top = 8.5, middle = 12, bottom = 15.5, right = x + 5;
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
    // Filled transparent so that the area outside the rounded body stays clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 64-unit drawing onto the pixmap: at 16 pixels the scale is 0.25.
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
    // Columns are 9.5 units apart, so the 9-unit keys keep a 0.5-unit gap between them.
    const qreal columns[] = {13.5, 23, 32.5, 42};
    const QColor firstRow[] = {gold, blue, olive, olive};
    for (int c = 0; c < 4; ++c)
        Key(painter, columns[c], 23, firstRow[c]);
    // These rows are 10 units apart below the first row at 23, again leaving a gap under each
    // 8-unit key.
    for (qreal y : {33.0, 43.0, 53.0}) {
        for (int c = 0; c < 4; ++c)
            Key(painter, columns[c], y, c == 0 ? olive : beige);
    }
    return image;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(Drawing(size));
    return icon;
}

}  // namespace orvane
