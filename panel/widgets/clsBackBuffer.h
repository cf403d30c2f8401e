// A custom widget's offscreen image. It is painted in the widget's logical pixels at the
// screen's density and kept until the widget marks it stale, is resized, or moves to a screen
// of another density; painting the widget then only copies it.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace orvane {

class clsBackBuffer {
  public:
    void Invalidate() { blnStale = true; }
    void Drop() { image = QPixmap(); }

    // The image for `widget`, and whether it must be painted again before it is shown.
    QPixmap& Prepare(const QWidget& widget, bool& repaint) {
        const qreal ratio = widget.devicePixelRatioF();
        const QSize size = widget.size() * ratio;
        repaint =
            blnStale || image.isNull() || image.size() != size || image.devicePixelRatio() != ratio;
        if (image.isNull() || image.size() != size || image.devicePixelRatio() != ratio) {
            image = QPixmap(size);
            image.setDevicePixelRatio(ratio);
        }
        blnStale = false;
        return image;
    }

  private:
    QPixmap image;
    bool blnStale = true;
};

}  // namespace orvane
