#include "widgets/ctlPushButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "layout/modFont.h"
#include "layout/modTwips.h"
#include "platform/modMouse.h"
#include "widgets/modBevel.h"

namespace orvane {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The front legend's fixed font.
const QFont& FrontFont() {
    static const QFont font = PanelFont(6);
    return font;
}

// The text as a label draws it: CR LF breaks lines.
QString Shown(const QString& caption) {
    QString shown = caption;
    return shown.replace(LineBreak, QStringLiteral("\n"));
}

// A legend's own size in twips, as a label sized to its caption has it.
QSize LegendSize(const QFont& font, const QString& caption) {
    if (caption.isEmpty()) return QSize(0, 0);
    const QSize pixels = QFontMetrics(font).size(0, Shown(caption));
    return QSize(RoundHalfEven(TwipsFromPixels(pixels.width())),
                 RoundHalfEven(TwipsFromPixels(pixels.height())));
}

QRectF PixelRect(const QRect& twips) {
    return QRectF(PixelsFromTwips(twips.x()), PixelsFromTwips(twips.y()),
                  PixelsFromTwips(twips.width()), PixelsFromTwips(twips.height()));
}

// Text placed on whole device pixels stays sharp.
QRectF Snapped(const QRectF& rect, qreal ratio) {
    return QRectF(std::round(rect.x() * ratio) / ratio, std::round(rect.y() * ratio) / ratio,
                  rect.width(), rect.height());
}

}  // namespace

ctlPushButton::ctlPushButton(QWidget* parent) : QWidget(parent), objFont(font()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window keeps the keyboard; a key never takes the focus.
    setFocusPolicy(Qt::NoFocus);
    resize(ctlPushButton::sizeHint());  // this class's own: a subclass is not built yet
}

QSize ctlPushButton::sizeHint() const {
    // A key of the panel's top rows: 495 x 450 twips.
    return QSize(static_cast<int>(PixelsFromTwips(495)), static_cast<int>(PixelsFromTwips(450)));
}

void ctlPushButton::Text(const QString& strValue) {
    if (width() > height()) {
        strText = strValue;
    } else {
        // A tall key reads downwards.
        strText.clear();
        for (qsizetype i = 0; i < strValue.size(); ++i) {
            if (i > 0) strText += LineBreak;
            strText += strValue[i];
        }
    }
    Changed();
}

void ctlPushButton::Shift(const QString& strValue) {
    strShift = strValue;
    Changed();
}

void ctlPushButton::Color(int16_t intValue) {
    intColor = intValue;
    Changed();
}

void ctlPushButton::Appearance(int32_t lngValue) {
    lngAppearance = lngValue;
    Changed();
}

void ctlPushButton::Font(const QFont& font) {
    objFont = font;
    Changed();
}

void ctlPushButton::ForeColor(uint32_t lngValue) {
    lngForeColor = lngValue;
    Changed();
}

void ctlPushButton::AlternateColor(uint32_t lngValue) {
    lngAlternateColor = lngValue;
    Changed();
}

void ctlPushButton::BackColor(uint32_t lngValue) {
    lngBackColor = lngValue;
    Changed();
}

void ctlPushButton::Changed() {
    buffer.Invalidate();
    update();
}

void ctlPushButton::SetPressed(bool blnDown) {
    if (blnDown == blnPressed) return;
    blnPressed = blnDown;
    Changed();
}

void ctlPushButton::Release() {
    blnHeld = false;
    SetPressed(false);
}

KeyLayout ctlPushButton::Layout() const {
    return Layout(Front());
}

KeyLayout ctlPushButton::Layout(const FittedText& front) const {
    return LayoutKey(Twips(), lngAppearance, blnPressed, LegendSize(objFont, strText),
                     LegendSize(front.font, front.text));
}

QSize ctlPushButton::Twips() const {
    return QSize(RoundHalfEven(TwipsFromPixels(width() / dblScale)),
                 RoundHalfEven(TwipsFromPixels(height() / dblScale)));
}

void ctlPushButton::Scale(double dblValue) {
    if (dblValue == dblScale) return;
    dblScale = dblValue;
    buffer.Drop();
    Changed();
}

FittedText ctlPushButton::Front() const {
    // The face's width does not depend on the legends.
    const int intFace = LayoutKey(Twips(), lngAppearance, blnPressed, {}, {}).centre;
    return FitText(FrontFont(), strShift, static_cast<int>(PixelsFromTwips(intFace)));
}

// ---- Mouse ---------------------------------------------------------------------------------

void ctlPushButton::MouseDown(int16_t intButton, int16_t intShift, float x, float y) {
    if (intButton == 1) {
        blnHeld = true;
        SetPressed(true);
    }
    emit mouseDown(intButton, intShift, x, y);
}

void ctlPushButton::MouseMove(float x, float y) {
    // While held, the key follows the pointer: off the key it pops up, back on it goes down.
    if (!blnHeld) return;
    const QSize twips = Twips();
    SetPressed(x > 0 && x < twips.width() && y > 0 && y < twips.height());
}

void ctlPushButton::MouseUp(int16_t intButton, int16_t intShift, float x, float y) {
    Release();
    emit mouseUp(intButton, intShift, x, y);
}

void ctlPushButton::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
              static_cast<float>(TwipsFromPixels(at.x() / dblScale)),
              static_cast<float>(TwipsFromPixels(at.y() / dblScale)));
}

void ctlPushButton::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    MouseMove(static_cast<float>(TwipsFromPixels(at.x() / dblScale)),
              static_cast<float>(TwipsFromPixels(at.y() / dblScale)));
}

void ctlPushButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()),
            static_cast<float>(TwipsFromPixels(at.x() / dblScale)),
            static_cast<float>(TwipsFromPixels(at.y() / dblScale)));
}

void ctlPushButton::hideEvent(QHideEvent* event) {
    // A hidden key gets no release; it must not come back shown pressed.
    Release();
    QWidget::hideEvent(event);
    emit hidden();
}

void ctlPushButton::changeEvent(QEvent* event) {
    // The keys never hold the focus, so the window's losing it stands for theirs.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) Release();
    QWidget::changeEvent(event);
}

// ---- Painting ------------------------------------------------------------------------------

void ctlPushButton::resizeEvent(QResizeEvent* event) {
    buffer.Drop();
    QWidget::resizeEvent(event);
}

void ctlPushButton::paintEvent(QPaintEvent*) {
    bool repaint = false;
    QPixmap& image = buffer.Prepare(*this, repaint, dblScale);
    if (repaint) Render(image);
    buffer.Draw(*this);
}

QPixmap ctlPushButton::Picture(qreal ratio) {
    QPixmap image(size() * ratio);
    image.setDevicePixelRatio(ratio * dblScale);
    Render(image);
    return image;
}

void ctlPushButton::Render(QPixmap& image) {
    image.fill(ColorFromCode(lngBackColor));
    const FittedText front = Front();  // fitting shapes the text: once per drawing
    const KeyLayout layout = Layout(front);
    QPainter painter(&image);
    // The pieces are stretched pixel for pixel, which keeps the bevel crisp at any density.
    const int set = BevelSet(intColor);
    for (int n = 1; n <= BevelPieces; ++n) {
        painter.drawImage(PixelRect(layout.pieces[n - 1]), BevelPiece(set, n));
    }

    const qreal ratio = image.devicePixelRatio();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(objFont);
    painter.setPen(ColorFromCode(lngForeColor));
    painter.drawText(Snapped(PixelRect(layout.legend), ratio), Qt::AlignHCenter | Qt::AlignTop,
                     Shown(strText));
    if (layout.blnFrontLegend) {
        painter.setFont(front.font);
        painter.setPen(ColorFromCode(lngAlternateColor));
        painter.drawText(Snapped(PixelRect(layout.frontLegend), ratio),
                         Qt::AlignHCenter | Qt::AlignTop, Shown(front.text));
    }
}

}  // namespace orvane
