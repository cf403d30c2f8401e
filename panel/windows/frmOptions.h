// The Options window: the running speed of stored programs, whether the stack and registers
// windows are shown, whether programs are traced, and the Panel frame's continuous memory and
// panel size. Its controls are the only record of the speed and the two windows; they live
// for the run and are not saved. The trace option lives in the keystroke layer, which keeps it
// in the state file with the panel's size; the main window's side windows tick the boxes from
// them before each showing and apply the trace box afterwards. The window is created once,
// hidden between uses, and closed for good only when the main window shuts down.
//
// clsPanelWindows wires it in like this: it creates the two side windows and then this window
// over them; the panel menu's "&Options" calls `Command`; going to the notification area
// calls `HideSideWindows`, coming back `ShowSideWindows`; the shut-down calls `CloseForGood`.
#pragma once

#include <QCheckBox>
#include <QComboBox>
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
    bool traceWanted() const { return ctlDebug->isChecked(); }

    // The Options command: shows the window modally and, once the user has hidden it again,
    // applies the settings (`Apply`) and gives the focus back to `main`. The panel menu's
    // common ending (a refresh through the dispatcher) is the caller's.
    void Command(clsKeys& keys, QWidget& main);
    // Sets the runner's speed, then shows or hides the registers window and the stack window
    // as their boxes say, placing each beside `main` the first time it is shown.
    void Apply(clsKeys& keys, QWidget& main);

    // The main window going to the notification area and coming back: the side windows hide,
    // and return if their boxes are ticked.
    void HideSideWindows();
    void ShowSideWindows();

    // The shut-down: the registers, stack and options windows close for good.
    void CloseForGood();

    // The controls, as the user works them. Speed 0 "Very Fast", 1 "Fast", 2 "Normal";
    // display 0 "Show stack contents.", 1 "Show memory registers.".
    QRadioButton* ctlSpeed(int intIndex) const { return ctlSpeeds.at(intIndex); }
    QCheckBox* ctlDisplay(int intIndex) const { return ctlDisplays.at(intIndex); }
    QCheckBox* ctlDebug = nullptr;
    QPushButton* cmdOK = nullptr;
    // The Panel frame: continuous memory and the panel's size, both taken at once.
    QCheckBox* ctlContinuous = nullptr;
    QComboBox* cboSize = nullptr;

    // Shows the settings as they are now, without reporting them as chosen; the list offers
    // the sizes up to intLargest (those that fit the screen), and a fixed size (--zoom)
    // greys it.
    void ShowPanelSettings(bool blnContinuous, int16_t intSize, bool blnSizeFixed,
                           int16_t intLargest);

  signals:
    void continuousChosen(bool blnContinuous);
    void sizeChosen(int16_t intSize);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    frmStack& stack;
    frmRegisters& registers;
    void BuildPanelFrame();
    void ListSizes(int16_t intLargest);
    // The Panel frame at its laid-out size, the window grown around it where needed.
    void FitPanelFrame();

    std::array<QGroupBox*, 4> fraFrames{};
    std::array<QRadioButton*, 3> ctlSpeeds{};
    std::array<QCheckBox*, 2> ctlDisplays{};
    QLabel* lblSize = nullptr;
    QLabel* lblText = nullptr;
    QRect panelPlace;  // the Panel frame's place, the window's size and the Ok button's
    QSize windowSize;  // place as the window was drawn, which hold where the texts fit
    QPoint okPlace;
    bool blnCentred = false;
    bool blnClosing = false;
};

}  // namespace orvane
