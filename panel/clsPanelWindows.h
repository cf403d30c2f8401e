// The windows around the calculator, as the main window asks for them (clsSideWindows): the
// stack and registers windows, the Options window over them, and the About window. Made once
// over the main window, whose children they become, and handed to it at once:
//
//     frmOrvane window;
//     new clsPanelWindows(window);  // owned by the window
//     window.Start(...);
#pragma once

#include <QObject>

#include "clsSideWindows.h"

namespace orvane {

class frmOrvane;
class frmOptions;
class frmRegisters;
class frmStack;

class clsPanelWindows : public QObject, public clsSideWindows {
    Q_OBJECT

  public:
    explicit clsPanelWindows(frmOrvane& main);

    void Options() override;
    void About() override;
    void Restore() override;
    void Hide() override;
    void Close() override;
    void Refresh(clsOrvane& engine) override;

    frmStack& stack() const { return *stackWindow; }
    frmRegisters& registers() const { return *registersWindow; }
    frmOptions& options() const { return *optionsWindow; }

  private:
    frmOrvane& window;
    frmStack* stackWindow = nullptr;
    frmRegisters* registersWindow = nullptr;
    frmOptions* optionsWindow = nullptr;
};

}  // namespace orvane
