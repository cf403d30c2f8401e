// A custom widget's offscreen image. It is painted in the widget's logical pixels at the
// screen's density and kept until the widget marks it stale, is resized, or moves to a screen
// of another density; painting the widget then only copies it.
//
// A widget of the panel drawn at a panel size other than 100 % paints its 100 % picture:
// the image then holds dblScale times as many pixels to the logical pixel, and covers the
// widget one device pixel to one.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace orvane {

class clsBackBuffer {
  public:
    void Invalidate() { blnStale = true; }
    void Drop() { image = QPixmap(); }

    // The image for `widget`, and whether it must be painted again before it is shown.
    QPixmap& Prepare(const QWidget& widget, bool& repaint, qreal dblScale = 1) {
        const QSize size = widget.size() * widget.devicePixelRatioF();
        const qreal ratio = widget.devicePixelRatioF() * dblScale;
        repaint =
            blnStale || image.isNull() || image.size() != size || image.devicePixelRatio() != ratio;
        if (image.isNull() || image.size() != size || image.devicePixelRatio() != ratio) {
            image = QPixmap(size);
            image.setDevicePixelRatio(ratio);
        }
        blnStale = false;
        return image;
    }

    // Copies the image onto the widget, device pixel for device pixel.
    void Draw(QWidget& widget) const {
        QPainter(&widget).drawPixmap(QRectF(widget.rect()), image, QRectF(image.rect()));
    }

  private:
    QPixmap image;
    bool blnStale = true;
};

}  // namespace orvane
