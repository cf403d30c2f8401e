// The Options window: the running speed of stored programs and whether the stack and
// registers windows are shown. Its controls are the only record of these settings; they live
// for the run and are not saved. The window is created once, hidden between uses, and closed
// for good only when the main window shuts down.
//
// clsPanelWindows wires it in like this: it creates the two side windows and then this window
// over them; the panel menu's "&Options" calls `command`; going to the notification area
// calls `hideSideWindows`, coming back `showSideWindows`; the shut-down calls `closeForGood`.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "clsKeys.h"

namespace orvane {

class frmStack;
class frmRegisters;

class frmOptions : public QDialog {
    Q_OBJECT

  public:
    // Ticks the display boxes of the side windows that are visible now, and unticks a box
    // whenever the user closes its window.
    frmOptions(frmStack& stack, frmRegisters& registers, QWidget* parent = nullptr);

    // The speed option selected, and the two display boxes.
    Speed speed() const;
    bool stackWanted() const { return ctlDisplay(0)->isChecked(); }
    bool registersWanted() const { return ctlDisplay(1)->isChecked(); }

    // The Options command: shows the window modally and, once the user has hidden it again,
    // applies the settings (`apply`) and gives the focus back to `main`. The panel menu's
    // common ending (a refresh through the dispatcher) is the caller's.
    void command(clsKeys& keys, QWidget& main);
    // Sets the runner's speed, then shows or hides the registers window and the stack window
    // as their boxes say, placing each beside `main` the first time it is shown.
    void apply(clsKeys& keys, QWidget& main);

    // The main window going to the notification area and coming back: the side windows hide,
    // and return if their boxes are ticked.
    void hideSideWindows();
    void showSideWindows();

    // The shut-down: the registers, stack and options windows close for good.
    void closeForGood();

    // The controls, as the user works them. Speed 0 "Very Fast", 1 "Fast", 2 "Normal";
    // display 0 "Show stack contents.", 1 "Show memory registers.".
    QRadioButton* ctlSpeed(int intIndex) const { return speeds.at(intIndex); }
    QCheckBox* ctlDisplay(int intIndex) const { return displays.at(intIndex); }
    QCheckBox* ctlDebug() const { return debug; }
    QPushButton* cmdOK() const { return ok; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    frmStack& stack;
    frmRegisters& registers;
    std::array<QGroupBox*, 3> frames{};
    std::array<QRadioButton*, 3> speeds{};
    std::array<QCheckBox*, 2> displays{};
    QCheckBox* debug = nullptr;
    QLabel* lblText = nullptr;
    QPushButton* ok = nullptr;
    bool blnCentred = false;
    bool blnClosing = false;
};

}  // namespace orvane
