/*
 * Presents a panel key to screen readers as a button. The key's code is not stored; it is found
 * each time by searching the panel's buttons. That code selects the key's help entry for the name
 * and description. The press action is queued to the panel's Click with the same code.
 */
#include "widgets/clsAccessibleKey.h"

#include <QTimer>

#include "modKeyHelp.h"
#include "widgets/ctlPushButton.h"
#include "widgets/modAccessibility.h"
#include "windows/frmOrvane.h"

namespace orvane {

clsAccessibleKey::clsAccessibleKey(ctlPushButton* key)
    : QAccessibleWidget(key, QAccessible::Button) {}

QString clsAccessibleKey::text(QAccessible::Text kind) const {
    const KeyHelp* help = FindKeyHelp(Code());
    // With no help entry, which includes code -1 for a key that is not on the panel, every text is
    // the widget's default.
    if (help == nullptr) return QAccessibleWidget::text(kind);
    switch (kind) {
        case QAccessible::Name:
            return QString::fromUtf8(help->top.strName);
        case QAccessible::Description:
            return QString::fromUtf8(KeyToolTip(help->intCode));
        default:
            return QAccessibleWidget::text(kind);
    }
}

QAccessible::State clsAccessibleKey::state() const {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.pressed = static_cast<ctlPushButton*>(widget())->Pressed();
    return shown;
}

void clsAccessibleKey::doAction(const QString& strAction) {
    frmOrvane* window = PanelOf(widget());
    const int16_t intCode = Code();
    // Other actions, a missing panel or an unknown key do nothing.
    if (strAction != pressAction() || window == nullptr || intCode < 0) return;
    // Later, so that the reader's call returns at once even when the key starts a program.
    QTimer::singleShot(0, window, [window, intCode] { window->Click(intCode); });
}

int16_t clsAccessibleKey::Code() const {
    frmOrvane* window = PanelOf(widget());
    // Tries codes 0 to 99 in turn, comparing the panel's button at each code with this widget.
    // Without a panel the loop ends at once and the result is -1.
    for (int16_t intCode = 0; window != nullptr && intCode < 100; ++intCode) {
        if (window->ctlButton(intCode) == widget()) return intCode;
    }
    return -1;
}

}  // namespace orvane
