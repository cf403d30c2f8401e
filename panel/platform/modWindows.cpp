#include "platform/modWindows.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <vector>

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
        // Where no window manager frames windows, what waits for the frame goes on without.
        tmrNoFrame.setSingleShot(true);
        tmrNoFrame.setInterval(NoFrameMilliseconds);
        connect(&tmrNoFrame, &QTimer::timeout, this, [this] { RunWaiting(); });
    }

    void Then(std::function<void()> then) {
        if (then) waiting.push_back(std::move(then));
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
                if (blnDone) break;
                if (Decoration(window) <= 0) {
                    if (event->type() == QEvent::Paint && !tmrNoFrame.isActive())
                        tmrNoFrame.start();
                    break;
                }
                blnDone = true;
                PlaceByFrame(window);
                window.removeEventFilter(this);
                RunWaiting();
                deleteLater();
                break;
            }
            default:
                break;
        }
        return false;
    }

  private:
    static constexpr int NoFrameMilliseconds = 1000;

    void RunWaiting() {
        tmrNoFrame.stop();
        std::vector<std::function<void()>> ready;
        ready.swap(waiting);
        for (const auto& then : ready)
            then();
    }

    bool blnDone = false;
    QTimer tmrNoFrame;
    std::vector<std::function<void()>> waiting;
};

}  // namespace

void PlaceBottomRight(QWidget& window, std::function<void()> then) {
    PlaceByFrame(window);
    if (Decoration(window) > 0) {
        if (then) then();
        return;
    }
    auto* watch = static_cast<clsFrameWatch*>(
        window.findChild<QObject*>(clsFrameWatch::Name, Qt::FindDirectChildrenOnly));
    if (watch == nullptr) watch = new clsFrameWatch(window);
    watch->Then(std::move(then));
}

QSize FrameAround(const QWidget& window) {
    constexpr QSize AssumedFrame(8, 32);
    const QSize frame = window.frameGeometry().size() - window.size();
    return frame.height() > 0 ? frame : AssumedFrame;
}

}  // namespace orvane
