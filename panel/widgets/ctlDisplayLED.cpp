#include "widgets/ctlDisplayLED.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "layout/modTwips.h"

namespace orvane {

ctlDisplayLED::ctlDisplayLED(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

QSize ctlDisplayLED::sizeHint() const {
    // The display's own size before a window places it: the whole surface, 660 twips high.
    return QSize(static_cast<int>(PixelsFromTwips(LedSurfaceWidth)),
                 static_cast<int>(PixelsFromTwips(660)));
}

LedMetrics ctlDisplayLED::Metrics() const {
    // The height at 100 %, which the image is drawn at.
    const double dblHeight = height() / dblScale;
    if (dblHeight != dblMetricsHeight) {
        heightMetrics = LedMetricsFor(TwipsFromPixels(dblHeight), TwipsPerPixel);
        dblMetricsHeight = dblHeight;
    }
    return heightMetrics;
}

void ctlDisplayLED::Scale(double dblValue) {
    if (dblValue == dblScale) return;
    dblScale = dblValue;
    buffer.Drop();
    Repaint();
}

void ctlDisplayLED::Text(const QString& strValue) {
    if (!blnEnabled) return;
    const int kept = LedKeptLength(strValue, Metrics());
    strText = kept < strValue.size() ? strValue.left(kept) : strValue;
    blnDigits = true;
    blnImageShift = blnShift;
    lngImageColor = lngForeColor;
    Repaint();
}

void ctlDisplayLED::BackColor(uint32_t lngValue) {
    lngBackColor = lngValue;
    blnDigits = false;
    Repaint();
}

void ctlDisplayLED::Repaint() {
    buffer.Invalidate();
    // One request per refresh is enough; texts that arrive before it only replace the text.
    if (!blnUpdatePending) {
        blnUpdatePending = true;
        update();
    }
}

LedDrawing ctlDisplayLED::Drawing() const {
    LedDrawing result;
    if (blnDigits) LedWalk(strText, Metrics(), blnImageShift, &result);
    return result;
}

void ctlDisplayLED::resizeEvent(QResizeEvent* event) {
    buffer.Drop();
    QWidget::resizeEvent(event);
}

void ctlDisplayLED::paintEvent(QPaintEvent*) {
    blnUpdatePending = false;
    bool repaint = false;
    QPixmap& image = buffer.Prepare(*this, repaint, dblScale);
    if (repaint) Render(image);
    buffer.Draw(*this);
}

void ctlDisplayLED::Render(QPixmap& image) {
    image.fill(ColorFromCode(lngBackColor));
    if (!blnDigits) return;
    const LedMetrics metrics = Metrics();
    drawing.clear();
    LedWalk(strText, metrics, blnImageShift, &drawing);
    if (drawing.lines.empty() && drawing.circles.empty()) return;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Draw in twips; the pen width is given in pixels.
    painter.scale(1 / TwipsPerPixel, 1 / TwipsPerPixel);
    painter.setPen(QPen(ColorFromCode(lngImageColor), TwipsFromPixels(metrics.pen), Qt::SolidLine,
                        Qt::RoundCap));
    for (const LedLine& line : drawing.lines) {
        painter.drawLine(line.from, line.to);
    }
    for (const LedCircle& circle : drawing.circles) {
        DrawRing(painter, circle, painter.pen());
    }
}

void ctlDisplayLED::DrawRing(QPainter& painter, const LedCircle& circle, const QPen& pen) {
    // An unfilled circle is a ring as wide as the pen; a point's pen is wider than its
    // radius, so the ring closes into a dot. It is filled as a path, because a stroked circle
    // that small keeps a hole in its middle.
    const double half = pen.widthF() / 2;
    QPainterPath ring;
    ring.addEllipse(circle.centre, circle.radius + half, circle.radius + half);
    if (circle.radius > half) {
        ring.addEllipse(circle.centre, circle.radius - half, circle.radius - half);
    }
    painter.fillPath(ring, pen.color());
}

}  // namespace orvane
