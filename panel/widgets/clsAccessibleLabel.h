// A printed label for a screen reader: an f or g legend or a label-strip label is a button for
// its one function, a switch position a radio button named with its switch and checked while
// the switch stands there. Which one a label is comes from the window each time it is asked,
// since the label may be asked before the window has filed it.
#pragma once

#include <QAccessibleWidget>
#include <cstdint>

namespace orvane {

class ctlLabel;

class clsAccessibleLabel : public QAccessibleWidget {
  public:
    enum class Kind { Function, Alternate, Strip, Switch, Other };

    explicit clsAccessibleLabel(ctlLabel* label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& strAction) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    int16_t Index() const;
    Kind KindOf() const;
    QString Name() const;
    QString StripName(int16_t intLabel) const;
    QString Description() const;
};

}  // namespace orvane
