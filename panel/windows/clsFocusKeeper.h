// Keeps the keyboard with the calculator while windows open around it. A side window that is
// shown (the stack, registers or program window coming back with the panel, or ticked in the
// Options) hands the keyboard back to the panel at once; and keys typed into a side window
// that its own controls do not take (all of them in the stack and registers windows, which
// have none) go on to the calculator, so that a click on a side window does not leave the
// keyboard dead. Tab stays with the side window's controls.
#pragma once

#include <QObject>
#include <QWidget>

namespace orvane {

class clsFocusKeeper : public QObject {
    Q_OBJECT

  public:
    explicit clsFocusKeeper(QWidget& main);

    // Watches a side window from now on.
    void Watch(QWidget& side);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BackToPanel();

    QWidget& panel;
};

}  // namespace orvane
