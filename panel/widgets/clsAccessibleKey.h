// A key for a screen reader: a button named by its top legend, with all its functions and its
// PC key as description, pressed by the reader's press action as by a click.
#pragma once

#include <QAccessibleWidget>
#include <cstdint>

namespace orvane {

class ctlPushButton;

class clsAccessibleKey : public QAccessibleWidget {
  public:
    explicit clsAccessibleKey(ctlPushButton* key);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& strAction) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The key's code, -1 for a key that is not on the panel.
    int16_t Code() const;
};

}  // namespace orvane
