/*
 * Presents a printed label to screen readers. KindOf asks the panel, on every query, which of its
 * label sets holds this widget at the label's index. That kind then selects the role, the name,
 * the description, whether a checked state is shown, and what pressing does. A switch position is
 * pressed through the panel's Click. The other labels replay the mouse-down and mouse-up signals
 * the label emits for a real click, so the same handlers run.
 */
#include "widgets/clsAccessibleLabel.h"

#include <QTimer>

#include "modKeyBasics.h"
#include "modKeyHelp.h"
#include "platform/modMouse.h"
#include "widgets/ctlLabel.h"
#include "widgets/modAccessibility.h"
#include "windows/frmOrvane.h"

namespace orvane {

namespace {

QString Utf8(const std::string& strText) {
    // Key help and tooltips come as UTF-8 std::string.
    return QString::fromUtf8(strText);
}

}  // namespace

clsAccessibleLabel::clsAccessibleLabel(ctlLabel* label)
    : QAccessibleWidget(label, QAccessible::Button) {}

QAccessible::Role clsAccessibleLabel::role() const {
    // Unrecognised labels are plain text; legends and strip labels are buttons.
    switch (KindOf()) {
        case Kind::Switch:
            return QAccessible::RadioButton;
        case Kind::Other:
            return QAccessible::StaticText;
        default:
            return QAccessible::Button;
    }
}

QString clsAccessibleLabel::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) return Name();
    if (kind == QAccessible::Description) return Description();
    return QAccessibleWidget::text(kind);
}

QAccessible::State clsAccessibleLabel::state() const {
    QAccessible::State shown = QAccessibleWidget::state();
    frmOrvane* window = PanelOf(widget());
    // Only a switch position on a panel is checkable; it is checked while the engine's switch
    // stands at this label's index.
    if (KindOf() == Kind::Switch && window != nullptr) {
        shown.checkable = true;
        shown.checked = SwitchAt(window->engine(), Index());
    }
    return shown;
}

QStringList clsAccessibleLabel::actionNames() const {
    // Labels of kind Other offer no action, and doAction ignores them.
    return KindOf() == Kind::Other ? QStringList() : QStringList{pressAction()};
}

void clsAccessibleLabel::doAction(const QString& strAction) {
    if (strAction != pressAction() || KindOf() == Kind::Other) return;
    auto* label = static_cast<ctlLabel*>(widget());
    frmOrvane* window = PanelOf(label);
    const int16_t intIndex = Index();
    if (KindOf() == Kind::Switch) {
        // A switch position goes through the panel's Click with the label's index as the code,
        // queued so the reader's call returns first.
        QTimer::singleShot(0, window, [window, intIndex] { window->Click(intIndex); });
        return;
    }
    // A click on the label, as the mouse makes it: pressed, and let go at the first chance for
    // events to run.
    QTimer::singleShot(0, label, [label, intIndex] {
        // Queued inside the first callback, the release runs on a later pass, after every handler
        // of the press has returned. It carries the left button, no shift state, and position 0,
        // 0.
        QTimer::singleShot(
            0, label, [label, intIndex] { emit label->mouseUp(intIndex, LeftButton, 0, 0, 0); });
        emit label->mouseDown(intIndex, LeftButton, 0, 0, 0);
    });
}

int16_t clsAccessibleLabel::Index() const {
    // The same index can name a label in each of the panel's label sets; KindOf tells them apart
    // by identity.
    return static_cast<ctlLabel*>(widget())->Index();
}

clsAccessibleLabel::Kind clsAccessibleLabel::KindOf() const {
    frmOrvane* window = PanelOf(widget());
    if (window == nullptr) return Kind::Other;
    const int16_t intIndex = Index();
    // Sets are tried in this order; the first one holding this very widget decides the kind.
    if (window->lblFunction(intIndex) == widget()) return Kind::Function;
    if (window->lblAlternate(intIndex) == widget()) return Kind::Alternate;
    if (window->lblLabel(intIndex) == widget()) return Kind::Strip;
    if (window->lblSwitch(intIndex) == widget()) return Kind::Switch;
    return Kind::Other;
}

QString clsAccessibleLabel::Name() const {
    const int16_t intIndex = Index();
    const KeyHelp* help = FindKeyHelp(intIndex);
    switch (KindOf()) {
        case Kind::Function:
            // Without a help entry, an f or g legend has an empty name.
            return help ? QStringLiteral("f ") + Utf8(help->f.strName) : QString();
        case Kind::Alternate:
            return help ? QStringLiteral("g ") + Utf8(help->g.strName) : QString();
        case Kind::Strip:
            return StripName(intIndex);
        case Kind::Switch:
            return Utf8(SwitchName(intIndex));
        default:
            // Labels of kind Other speak their own text.
            return static_cast<ctlLabel*>(widget())->text();
    }
}

// "A", or "f a", with a card's caption when it has one: "A, Area". Without a card the captions
// only name the default functions, which the description says in words.
QString clsAccessibleLabel::StripName(int16_t intLabel) const {
    // Each strip label maps to key 10 + last digit: label 7 reads key 17's top name. Label 17
    // reads the same key, but because it is above 15 it takes the f name with an "f " prefix.
    const KeyHelp* key = FindKeyHelp(static_cast<int16_t>(10 + intLabel % 10));
    frmOrvane* window = PanelOf(widget());
    if (key == nullptr || window == nullptr) return {};
    QString strName =
        intLabel > 15 ? QStringLiteral("f ") + Utf8(key->f.strName) : Utf8(key->top.strName);
    const QString strCaption = static_cast<ctlLabel*>(widget())->text().trimmed();
    // The caption is added only when cardLook reports a card for this label and the trimmed
    // caption is not empty.
    if (window->keys().cardLook(intLabel) && !strCaption.isEmpty()) {
        strName += QStringLiteral(", ") + strCaption;
    }
    return strName;
}

QString clsAccessibleLabel::Description() const {
    const int16_t intIndex = Index();
    switch (KindOf()) {
        case Kind::Function:
            // Descriptions come from the tooltip text of the same kind; labels of kind Other have
            // none.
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

}  // namespace orvane
