#include "widgets/ctlLabel.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "layout/modTwips.h"
#include "platform/modMouse.h"

namespace orvane {

namespace {

constexpr char16_t Root = u'\u221A';

// A line's position on the device's pixel grid, so that a line `width` device pixels wide
// covers whole pixels at any density.
double Snapped(double at, double width, double ratio) {
    return (std::round(at * ratio - width / 2) + width / 2) / ratio;
}

// The root sign from `left`, its bar reaching `width` to the right over the radicand: a short
// tick up, a stroke down to the vertex on the baseline, a long stroke up to the top of the
// capitals and the bar, drawn as one line.
void DrawRoot(QPainter& painter, const QFontMetricsF& metrics, double left, double width,
              double baseline, double ratio) {
    const double height = metrics.capHeight();
    const double pen = std::max(1.0, metrics.height() / 9.0);
    const double devicePen = std::max(1.0, std::round(pen * ratio));
    const double top = Snapped(baseline - height + pen / 2, devicePen, ratio);
    const double bottom = baseline - pen / 2;
    QPainterPath path(QPointF(left + pen / 2, bottom - 0.45 * height));
    path.lineTo(left + 0.2 * height, bottom - 0.6 * height);
    path.lineTo(left + 0.45 * height, bottom);
    path.lineTo(left + 0.85 * height, top);
    path.lineTo(left + width - pen / 2, top);
    QPen line(painter.pen().color(), devicePen / ratio);
    line.setCapStyle(Qt::FlatCap);
    line.setJoinStyle(Qt::MiterJoin);
    painter.setPen(line);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPath(path);
}

}  // namespace

ctlLabel::ctlLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void ctlLabel::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit mouseDown(intIndex, ButtonCode(event->button()), ShiftCode(event->modifiers()),
                   static_cast<float>(TwipsFromPixels(at.x())),
                   static_cast<float>(TwipsFromPixels(at.y())));
}

void ctlLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit mouseUp(intIndex, ButtonCode(event->button()), ShiftCode(event->modifiers()),
                 static_cast<float>(TwipsFromPixels(at.x())),
                 static_cast<float>(TwipsFromPixels(at.y())));
}

void ctlLabel::paintEvent(QPaintEvent* event) {
    const QString strText = text();
    const qsizetype at = strText.indexOf(QChar(Root));
    if (at < 0) {
        QLabel::paintEvent(event);
        return;
    }
    // The font's own root sign is a small mark without a bar at the legends' sizes: the sign
    // is drawn, with its bar over the rest of the text (√x).
    const QFontMetricsF metrics(font());
    const QString strBefore = strText.left(at);
    const QString strAfter = strText.mid(at + 1);
    const double root = std::max(metrics.horizontalAdvance(QChar(Root)),
                                 0.85 * metrics.capHeight() + metrics.height() / 9.0);
    const double before = metrics.horizontalAdvance(strBefore);
    const double after = metrics.horizontalAdvance(strAfter);
    const double total = before + root + after;
    const QRectF area = contentsRect();
    double left = area.left();
    if (alignment() & Qt::AlignHCenter) left += (area.width() - total) / 2;
    if (alignment() & Qt::AlignRight) left += area.width() - total;
    double top = area.top();
    if (alignment() & Qt::AlignVCenter) top += (area.height() - metrics.height()) / 2;
    if (alignment() & Qt::AlignBottom) top += area.height() - metrics.height();
    QPainter painter(this);
    const double ratio = painter.deviceTransform().m11();  // device pixels to a pixel
    const double baseline = std::round((top + metrics.ascent()) * ratio) / ratio;
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(left, baseline), strBefore);
    painter.drawText(QPointF(left + before + root, baseline), strAfter);
    DrawRoot(painter, metrics, left + before, root + after, baseline, ratio);
}

}  // namespace orvane
