// Accessible interfaces for the display, the keys and the printed labels of the panel.
#include "modAccessibility.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <cstdint>

#include "ctlDisplayLED.h"
#include "ctlLabel.h"
#include "ctlPushButton.h"
#include "frmOrvane.h"
#include "modKeyHelp.h"
#include "modMouse.h"
#include "modSpokenDisplay.h"

namespace orvane {

namespace {

// What each control said last, so that only changes are announced.
constexpr const char* SpokenProperty = "orvaneSpoken";
constexpr const char* CheckedProperty = "orvaneChecked";

QString Utf8(const std::string& strText) {
    return QString::fromUtf8(strText);
}

frmOrvane* WindowOf(const QWidget* widget) {
    return widget == nullptr ? nullptr : qobject_cast<frmOrvane*>(widget->window());
}

QString Spoken(const ctlDisplayLED& display) {
    return Utf8(SpokenDisplay(display.Text().toLatin1().toStdString()));
}

// Whether the switch stands at this position.
bool SwitchAt(frmOrvane& window, int16_t intPosition) {
    clsOrvane& engine = window.engine();
    switch (intPosition) {
        case 91:
            return engine.off();
        case 92:
            return !engine.off();
        case 93:
            return !engine.run();
        default:
            return engine.run();
    }
}

// The display: a read-only text.
class clsAccessibleDisplay : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit clsAccessibleDisplay(ctlDisplayLED* display)
        : QAccessibleWidget(display, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
            case QAccessible::Value:
                return Content();
            case QAccessible::Description:
                return QStringLiteral("Display");
            default:
                return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override {
        // The display lets the mouse through to the panel; for a reader it is there all the
        // same.
        QAccessible::State shown = QAccessibleWidget::state();
        shown.disabled = false;
        shown.readOnly = true;
        return shown;
    }

    // QAccessibleTextInterface: the spoken text, with no caret and no selection.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return Content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Content().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

  private:
    QString Content() const { return Spoken(*static_cast<ctlDisplayLED*>(widget())); }
};

// A key: a button named by its top legend.
class clsAccessibleKey : public QAccessibleWidget {
  public:
    explicit clsAccessibleKey(ctlPushButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const KeyHelp* help = FindKeyHelp(Code());
        if (help == nullptr) return QAccessibleWidget::text(kind);
        switch (kind) {
            case QAccessible::Name:
                return Utf8(help->top.strName);
            case QAccessible::Description:
                return Utf8(KeyToolTip(help->intCode));
            default:
                return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.pressed = static_cast<ctlPushButton*>(widget())->Pressed();
        return shown;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& strAction) override {
        frmOrvane* window = WindowOf(widget());
        const int16_t intCode = Code();
        if (strAction != pressAction() || window == nullptr || intCode < 0) return;
        // Later, so that the reader's call returns at once even when the key starts a program.
        QTimer::singleShot(0, window, [window, intCode] { window->Click(intCode); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    int16_t Code() const {
        frmOrvane* window = WindowOf(widget());
        for (int16_t intCode = 0; window != nullptr && intCode < 100; ++intCode) {
            if (window->ctlButton(intCode) == widget()) return intCode;
        }
        return -1;
    }
};

// A printed label: an f or g legend, a label-strip label or a switch position. Which one it
// is comes from the window each time, since the label may be asked before the window has
// filed it.
class clsAccessibleLabel : public QAccessibleWidget {
  public:
    enum class Kind { Function, Alternate, Strip, Switch, Other };

    explicit clsAccessibleLabel(ctlLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QAccessible::Role role() const override {
        switch (KindOf()) {
            case Kind::Switch:
                return QAccessible::RadioButton;
            case Kind::Other:
                return QAccessible::StaticText;
            default:
                return QAccessible::Button;
        }
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return Name();
        if (kind == QAccessible::Description) return Description();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        frmOrvane* window = WindowOf(widget());
        if (KindOf() == Kind::Switch && window != nullptr) {
            shown.checkable = true;
            shown.checked = SwitchAt(*window, Index());
        }
        return shown;
    }
    QStringList actionNames() const override {
        return KindOf() == Kind::Other ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& strAction) override {
        if (strAction != pressAction() || KindOf() == Kind::Other) return;
        auto* label = static_cast<ctlLabel*>(widget());
        frmOrvane* window = WindowOf(label);
        const int16_t intIndex = Index();
        if (KindOf() == Kind::Switch) {
            QTimer::singleShot(0, window, [window, intIndex] { window->Click(intIndex); });
            return;
        }
        // A click on the label, as the mouse makes it: pressed, and let go at the first
        // chance for events to run.
        QTimer::singleShot(0, label, [label, intIndex] {
            QTimer::singleShot(0, label, [label, intIndex] {
                emit label->mouseUp(intIndex, LeftButton, 0, 0, 0);
            });
            emit label->mouseDown(intIndex, LeftButton, 0, 0, 0);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    int16_t Index() const { return static_cast<ctlLabel*>(widget())->Index(); }

    Kind KindOf() const {
        frmOrvane* window = WindowOf(widget());
        if (window == nullptr) return Kind::Other;
        const int16_t intIndex = Index();
        if (window->lblFunction(intIndex) == widget()) return Kind::Function;
        if (window->lblAlternate(intIndex) == widget()) return Kind::Alternate;
        if (window->lblLabel(intIndex) == widget()) return Kind::Strip;
        if (window->lblSwitch(intIndex) == widget()) return Kind::Switch;
        return Kind::Other;
    }

    QString Name() const {
        const int16_t intIndex = Index();
        const KeyHelp* help = FindKeyHelp(intIndex);
        switch (KindOf()) {
            case Kind::Function:
                return help ? QStringLiteral("f ") + Utf8(help->f.strName) : QString();
            case Kind::Alternate:
                return help ? QStringLiteral("g ") + Utf8(help->g.strName) : QString();
            case Kind::Strip:
                return StripName(intIndex);
            case Kind::Switch:
                return Utf8(SwitchName(intIndex));
            default:
                return static_cast<ctlLabel*>(widget())->text();
        }
    }
    // "A", or "f a", with a card's caption when it has one: "A, Area". Without a card the
    // captions only name the default functions, which the description says in words.
    QString StripName(int16_t intLabel) const {
        const KeyHelp* key = FindKeyHelp(static_cast<int16_t>(10 + intLabel % 10));
        frmOrvane* window = WindowOf(widget());
        if (key == nullptr || window == nullptr) return {};
        QString strName =
            intLabel > 15 ? QStringLiteral("f ") + Utf8(key->f.strName) : Utf8(key->top.strName);
        const QString strCaption = static_cast<ctlLabel*>(widget())->text().trimmed();
        if (window->keys().cardLook(intLabel) && !strCaption.isEmpty()) {
            strName += QStringLiteral(", ") + strCaption;
        }
        return strName;
    }
    QString Description() const {
        const int16_t intIndex = Index();
        switch (KindOf()) {
            case Kind::Function:
                return Utf8(FunctionToolTip(intIndex, Legend::F));
            case Kind::Alternate:
                return Utf8(FunctionToolTip(intIndex, Legend::G));
            case Kind::Strip:
                return Utf8(StripToolTip(intIndex));
            case Kind::Switch:
                return Utf8(SwitchToolTip(intIndex));
            default:
                return {};
        }
    }
};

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
    const QString strSpoken = Spoken(display);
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
        const bool blnChecked = SwitchAt(window, intPosition);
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
