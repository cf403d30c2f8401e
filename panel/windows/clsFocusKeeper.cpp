#include "windows/clsFocusKeeper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace orvane {

clsFocusKeeper::clsFocusKeeper(QWidget& main) : QObject(&main), panel(main) {}

void clsFocusKeeper::Watch(QWidget& side) {
    // Where the window system honours it, the window does not take the keyboard when shown.
    side.setAttribute(Qt::WA_ShowWithoutActivating);
    side.installEventFilter(this);
}

bool clsFocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show: {
            // Shown while the panel had the keyboard, or while it was getting it back (from
            // the notification area): the panel keeps it. A dialog that has it keeps it.
            const QWidget* active = QApplication::activeWindow();
            if (active == nullptr || active == &panel || active == watched) BackToPanel();
            return false;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
            if (!panel.isVisible() || !panel.isEnabled()) return false;
            QApplication::sendEvent(&panel, event);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

void clsFocusKeeper::BackToPanel() {
    // After the window system has activated the new window, where it does.
    QTimer::singleShot(0, this, [this] {
        if (panel.isVisible() && QApplication::activeModalWidget() == nullptr) {
            panel.activateWindow();
        }
    });
}

}  // namespace orvane
