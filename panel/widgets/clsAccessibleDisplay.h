// The display for a screen reader: a read-only text whose name and value are what it shows,
// read out as a number (modSpokenDisplay), with no caret and no selection.
#pragma once

#include <QAccessibleWidget>

namespace orvane {

class ctlDisplayLED;

class clsAccessibleDisplay : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit clsAccessibleDisplay(ctlDisplayLED* display);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    void selection(int intSelection, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QString Content() const;
};

}  // namespace orvane
