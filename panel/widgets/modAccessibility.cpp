// Which accessible interface each of the panel's controls gets, and the announcements of
// changes.
#include "widgets/modAccessibility.h"

#include <QAccessible>

#include "modKeyBasics.h"
#include "modSpokenDisplay.h"
#include "widgets/clsAccessibleDisplay.h"
#include "widgets/clsAccessibleKey.h"
#include "widgets/clsAccessibleLabel.h"
#include "widgets/ctlDisplayLED.h"
#include "widgets/ctlLabel.h"
#include "widgets/ctlPushButton.h"
#include "windows/frmOrvane.h"

namespace orvane {

namespace {

// What each control said last, so that only changes are announced.
constexpr const char* SpokenProperty = "orvaneSpoken";
constexpr const char* CheckedProperty = "orvaneChecked";

QAccessibleInterface* Factory(const QString& strClass, QObject* object) {
    if (strClass == QLatin1String("orvane::ctlDisplayLED")) {
        return new clsAccessibleDisplay(static_cast<ctlDisplayLED*>(object));
    }
    if (strClass == QLatin1String("orvane::ctlPushButton")) {
        return new clsAccessibleKey(static_cast<ctlPushButton*>(object));
    }
    if (strClass == QLatin1String("orvane::ctlLabel")) {
        return new clsAccessibleLabel(static_cast<ctlLabel*>(object));
    }
    return nullptr;
}

void AnnounceDisplay(ctlDisplayLED& display, bool blnBusy) {
    const QString strSpoken = SpokenText(display);
    // A blank display (between two codes, or off) and a running program's frames are not
    // read out; the next text after them is, even when it is the same as before.
    if (strSpoken.isEmpty() || blnBusy) {
        display.setProperty(SpokenProperty, QString());
        return;
    }
    if (display.property(SpokenProperty).toString() == strSpoken) return;
    display.setProperty(SpokenProperty, strSpoken);
    QAccessibleEvent named(&display, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleValueChangeEvent changed(&display, strSpoken);
    QAccessible::updateAccessibility(&changed);
}

void AnnounceSwitches(frmOrvane& window) {
    for (int16_t intPosition = 91; intPosition <= 94; ++intPosition) {
        ctlLabel* label = window.lblSwitch(intPosition);
        if (label == nullptr) continue;
        const bool blnChecked = SwitchAt(window.engine(), intPosition);
        const QVariant before = label->property(CheckedProperty);
        if (before.isValid() && before.toBool() == blnChecked) continue;
        label->setProperty(CheckedProperty, blnChecked);
        QAccessible::State changes;
        changes.checked = true;
        QAccessibleStateChangeEvent changed(label, changes);
        QAccessible::updateAccessibility(&changed);
    }
}

}  // namespace

frmOrvane* PanelOf(const QWidget* widget) {
    return widget == nullptr ? nullptr : qobject_cast<frmOrvane*>(widget->window());
}

QString SpokenText(const ctlDisplayLED& display) {
    return QString::fromUtf8(SpokenDisplay(display.Text().toLatin1().toStdString()));
}

void InstallAccessibility() {
    static const bool blnInstalled = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)blnInstalled;
}

void AnnounceChanges(frmOrvane& window) {
    // Nothing listens: nothing to tell, and a running program is not slowed down.
    if (!QAccessible::isActive()) return;
    AnnounceDisplay(window.display(), window.engine().busy());
    AnnounceSwitches(window);
}

}  // namespace orvane
