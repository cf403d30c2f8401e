// The windows around the calculator, as the main window asks for them (clsSideWindows): the
// stack and registers windows, the Options window over them, the About window, the program
// window with its panel-menu item "&Program" and the trace window with its item "&Trace" (both
// before "&Exit"). Made once over the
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
#include <QRect>
#include <vector>

#include "windows/clsSideWindows.h"

namespace orvane {

class clsFocusKeeper;
class frmListWindow;
class frmOrvane;
class frmOptions;
class frmProgram;
class frmRegisters;
class frmStack;
class frmTrace;

class clsPanelWindows : public QObject, public clsSideWindows {
    Q_OBJECT

  public:
    explicit clsPanelWindows(frmOrvane& main);

    void Options() override;
    void About() override;
    void Restore() override;
    void Hide() override;
    void Close() override;
    void PlaceAgain() override;
    void Refresh(clsOrvane& engine) override;

    // The panel menu's "&Program": the program window shown, placed the first time.
    void Program();
    // The trace option turned on or off, as the Options window, the panel menu's "&Trace"
    // (on) and the trace window's close button (off) turn it: the keys put the codes they
    // carry out on the tape or stop, and the trace window shows (placed the first time) or
    // hides. While the option is on the window comes back with the main window, also at
    // start-up when the state file has kept the option.
    void Trace(bool blnOn);

    // The state file's Machine keys of the Options window's "Show stack contents." and "Show
    // memory registers.": written as True while the box is ticked, left out otherwise, in the
    // same write as the rest; at start-up a kept box opens its window again.
    static constexpr const char* ShowStackKey = "ShowStack";
    static constexpr const char* ShowRegistersKey = "ShowRegisters";

    // Built on first use.
    frmStack& stack();
    frmRegisters& registers();
    frmOptions& options();
    frmProgram& program();
    frmTrace& trace();
    QAction* mnuProgram = nullptr;
    QAction* mnuTrace = nullptr;

  private:
    void BuildSideWindows();
    // The display boxes as they stand now, for the state file.
    void KeepDisplayOptions();
    // At start-up, the side windows that the state file keeps open; false when it keeps none.
    bool ShowKeptSideWindows();
    // The program or trace window shown and raised, placed the first time.
    void ShowBeside(frmListWindow& shown);
    // Where the side windows placed so far stand, but for `except`.
    std::vector<QRect> Taken(const QWidget* except) const;

    frmOrvane& window;
    clsFocusKeeper* keeper;  // owned by the main window
    frmStack* stackWindow = nullptr;
    frmRegisters* registersWindow = nullptr;
    frmOptions* optionsWindow = nullptr;
    frmProgram* programWindow = nullptr;
    frmTrace* traceWindow = nullptr;
    bool blnProgramAway = false;  // hidden with the main window, to come back with it
};

}  // namespace orvane
