#include "platform/modWindows.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "layout/modTwips.h"

namespace orvane {

void MakeTopmost(QWidget& window) {
    if (window.windowFlags() & Qt::WindowStaysOnTopHint) {
        window.raise();
        return;
    }
    // Changing a window's flags hides it; a shown window is shown again.
    const bool blnShown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (blnShown) window.show();
}

int16_t ClientWidthTwips(const QWidget& window) {
    return static_cast<int16_t>(std::lround(TwipsFromPixels(window.width())));
}

int16_t ClientHeightTwips(const QWidget& window) {
    return static_cast<int16_t>(std::lround(TwipsFromPixels(window.height())));
}

QPoint BottomRightPlace(const QRect& screen, const QSize& outer, int intDecoration) {
    return {screen.right() + 1 - outer.width() - intDecoration,
            screen.bottom() + 1 - outer.height() - 2 * intDecoration};
}

namespace {

int Decoration(const QWidget& window) {
    return window.frameGeometry().height() - window.height();
}

void PlaceByFrame(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect frame = window.frameGeometry();
    const QPoint corner =
        BottomRightPlace(screen->availableGeometry(), frame.size(), Decoration(window));
    window.move(corner);  // move() places the frame's corner
}

// A window manager frames a window some time after it is shown, and until then the frame
// reads as the bare window. This places the window again by its frame once one is known; a
// window moved after that is left where it is put.
class clsFrameWatch : public QObject {
  public:
    static inline const QString Name = QStringLiteral("clsFrameWatch");

    explicit clsFrameWatch(QWidget& window) : QObject(&window) {
        setObjectName(Name);
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::ActivationChange: {
                auto& window = static_cast<QWidget&>(*watched);
                if (blnDone || Decoration(window) <= 0) break;
                blnDone = true;
                PlaceByFrame(window);
                window.removeEventFilter(this);
                deleteLater();
                break;
            }
            default:
                break;
        }
        return false;
    }

  private:
    bool blnDone = false;
};

}  // namespace

void PlaceBottomRight(QWidget& window) {
    PlaceByFrame(window);
    if (Decoration(window) <= 0 &&
        window.findChild<QObject*>(clsFrameWatch::Name, Qt::FindDirectChildrenOnly) == nullptr) {
        new clsFrameWatch(window);
    }
}

}  // namespace orvane
