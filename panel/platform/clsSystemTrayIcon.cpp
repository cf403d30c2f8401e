/*
 * Wraps a QSystemTrayIcon. The picture and tooltip are kept here and only handed to the icon by
 * Show. Of the icon's activations, only a double-click is passed on, as doubleClicked.
 */
#include "platform/clsSystemTrayIcon.h"

#include <QMenu>
#include <QWidget>

namespace orvane {

clsSystemTrayIcon::clsSystemTrayIcon(QObject* parent) : QObject(parent) {
    connect(&icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) emit doubleClicked();
            });
}

clsSystemTrayIcon::~clsSystemTrayIcon() {
    // Hidden explicitly, so that the icon leaves the notification area with this object.
    icon.hide();
}

void clsSystemTrayIcon::Parent(QWidget* parent) {
    frmParent = parent;
    if (parent == nullptr) return;
    // Only the first window's icon is taken; a later parent doesn't replace it.
    if (picture.isNull()) picture = parent->windowIcon();
    if (strToolTip.isEmpty()) strToolTip = parent->windowTitle();
}

void clsSystemTrayIcon::Menu(QMenu* menu) {
    icon.setContextMenu(menu);
}

int16_t clsSystemTrayIcon::Show() {
    // Returns 0 in both cases, so the result doesn't tell whether the icon was shown.
    if (frmParent.isNull() || picture.isNull()) return 0;
    icon.setIcon(picture);
    // A longer tooltip is cut: an 80-character caption shows its first 63 characters.
    icon.setToolTip(strToolTip.left(ToolTipLength));
    icon.show();
    return 0;
}

}  // namespace orvane
