// The windows around the calculator, as the main window asks for them (clsSideWindows): the
// stack and registers windows, the Options window over them, the About window, and the
// program window with its panel-menu item "&Program" (before "&Exit"). Made once over the
// main window, whose children they become, and handed to it at once. The windows are built
// the first time they are needed, not at start; only the Options window shows the stack and
// registers windows, so they come with it. Until it exists nothing is ticked in it, and a
// restore has no side window to bring back.
//
//     frmOrvane window;
//     new clsPanelWindows(window);  // owned by the window
//     window.Start(...);
#pragma once

#include <QAction>
#include <QObject>

#include "clsSideWindows.h"

namespace orvane {

class clsFocusKeeper;
class frmOrvane;
class frmOptions;
class frmProgram;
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

    // The panel menu's "&Program": the program window shown, placed the first time.
    void Program();

    // Built on first use.
    frmStack& stack();
    frmRegisters& registers();
    frmOptions& options();
    frmProgram& program();
    QAction* mnuProgram() const { return programItem; }

  private:
    void BuildSideWindows();

    frmOrvane& window;
    clsFocusKeeper* keeper;  // owned by the main window
    frmStack* stackWindow = nullptr;
    frmRegisters* registersWindow = nullptr;
    frmOptions* optionsWindow = nullptr;
    frmProgram* programWindow = nullptr;
    QAction* programItem = nullptr;
    bool blnProgramAway = false;  // hidden with the main window, to come back with it
};

}  // namespace orvane
