#include "windows/clsPanelWindows.h"

#include <vector>

#include "modString.h"
#include "windows/clsFocusKeeper.h"
#include "windows/frmAbout.h"
#include "windows/frmOptions.h"
#include "windows/frmOrvane.h"
#include "windows/frmProgram.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"
#include "windows/frmTrace.h"

namespace orvane {

clsPanelWindows::clsPanelWindows(frmOrvane& main)
    : QObject(&main), window(main), keeper(new clsFocusKeeper(main)) {
    // The windows cost more to build than the rest of the start-up together (fonts, text
    // measurements, tables); they come when first asked for.

    // The item is the program window's: it comes with it, before "&Exit", and the indices of
    // the menu's own items stay as they are.
    mnuProgram = new QAction(QStringLiteral("&Program"), this);
    main.AddMenuItem(mnuProgram);
    connect(mnuProgram, &QAction::triggered, this, &clsPanelWindows::Program);
    mnuTrace = new QAction(QStringLiteral("&Trace"), this);
    main.AddMenuItem(mnuTrace);
    connect(mnuTrace, &QAction::triggered, this, [this] { Trace(true); });
    main.keys().DeclareSetting(ShowStackKey, "False");
    main.keys().DeclareSetting(ShowRegistersKey, "False");
    main.SideWindows(this);
}

void clsPanelWindows::BuildSideWindows() {
    if (stackWindow) return;
    // Children of the main window: they stay above it and go when it goes.
    stackWindow = new frmStack(&window);
    registersWindow = new frmRegisters(&window);
    keeper->Watch(*stackWindow);
    keeper->Watch(*registersWindow);
}

frmStack& clsPanelWindows::stack() {
    BuildSideWindows();
    return *stackWindow;
}

frmRegisters& clsPanelWindows::registers() {
    BuildSideWindows();
    return *registersWindow;
}

frmOptions& clsPanelWindows::options() {
    // Built now, it ticks the boxes of the side windows that are visible, as it would have at
    // start: none can be, since only this window shows them.
    if (!optionsWindow) {
        optionsWindow = new frmOptions(stack(), registers(), &window);
        connect(optionsWindow, &frmOptions::continuousChosen, this,
                [this](bool blnContinuous) { window.engine().continuous(blnContinuous); });
        connect(optionsWindow, &frmOptions::sizeChosen, &window,
                qOverload<int16_t>(&frmOrvane::PanelSize));
        // After the window has unticked its own box.
        connect(stackWindow, &frmSideWindow::closedByUser, this,
                &clsPanelWindows::KeepDisplayOptions);
        connect(registersWindow, &frmSideWindow::closedByUser, this,
                &clsPanelWindows::KeepDisplayOptions);
    }
    return *optionsWindow;
}

frmProgram& clsPanelWindows::program() {
    if (!programWindow) {
        programWindow = new frmProgram(window);
        keeper->Watch(*programWindow);
    }
    return *programWindow;
}

frmTrace& clsPanelWindows::trace() {
    if (!traceWindow) {
        traceWindow = new frmTrace(window);
        connect(traceWindow, &frmSideWindow::closedByUser, this, [this] { Trace(false); });
    }
    return *traceWindow;
}

void clsPanelWindows::Options() {
    // The boxes show the options as they stand: the state file, the menu item and the trace
    // window's close button change the trace option too.
    frmOptions& shown = options();
    shown.ShowPanelSettings(window.engine().continuous(), window.PanelSize(),
                            window.PanelSizeFixed(), window.LargestPanelSize());
    shown.ctlDebug->setChecked(window.keys().trace());
    shown.Command(window.keys(), window);
    if (window.Closing()) return;
    Trace(shown.traceWanted());
    KeepDisplayOptions();
}

void clsPanelWindows::KeepDisplayOptions() {
    if (!optionsWindow) return;
    clsKeys& keys = window.keys();
    keys.setting(ShowStackKey, optionsWindow->stackWanted() ? "True" : "False");
    keys.setting(ShowRegistersKey, optionsWindow->registersWanted() ? "True" : "False");
}

bool clsPanelWindows::ShowKeptSideWindows() {
    const clsKeys& keys = window.keys();
    // Read as the state file's other switches are.
    const auto kept = [&keys](const char* strKey) {
        return StrBooleanValue(keys.setting(strKey)).value_or(false);
    };
    const bool blnStack = kept(ShowStackKey);
    const bool blnRegisters = kept(ShowRegistersKey);
    if (!blnStack && !blnRegisters) return false;
    frmOptions& boxes = options();
    boxes.ctlDisplay(0)->setChecked(blnStack);
    boxes.ctlDisplay(1)->setChecked(blnRegisters);
    boxes.Apply(window.keys(), window);
    return true;
}

void clsPanelWindows::About() {
    frmAbout::Command(window);
}

void clsPanelWindows::Program() {
    ShowBeside(program());
}

void clsPanelWindows::Trace(bool blnOn) {
    clsKeys& keys = window.keys();
    keys.trace(blnOn);
    keys.taping(blnOn);
    if (optionsWindow) optionsWindow->ctlDebug->setChecked(blnOn);
    if (!blnOn) {
        if (traceWindow) traceWindow->hide();
        return;
    }
    ShowBeside(trace());
}

void clsPanelWindows::ShowBeside(frmListWindow& shown) {
    // Clear of the side windows that have a place of their own already.
    if (!shown.placed()) shown.Place(Taken(&shown));
    shown.show();
    shown.raise();
}

std::vector<QRect> clsPanelWindows::Taken(const QWidget* except) const {
    const frmSideWindow* sides[] = {stackWindow, registersWindow, programWindow, traceWindow};
    std::vector<QRect> taken;
    for (const frmSideWindow* side : sides) {
        if (side != nullptr && side != except && side->placed()) {
            taken.push_back(side->frameGeometry());
        }
    }
    return taken;
}

void clsPanelWindows::PlaceAgain() {
    frmSideWindow* const sides[] = {registersWindow, stackWindow, programWindow, traceWindow};
    for (frmSideWindow* shown : sides) {
        if (shown != nullptr) shown->Unplace();
    }
    // In the order of a first showing: the registers window, the stack window beyond it, then
    // the program and trace windows clear of both.
    if (registersWindow != nullptr && registersWindow->isVisible())
        registersWindow->Place(window, *stackWindow, window.engine());
    if (stackWindow != nullptr && stackWindow->isVisible())
        stackWindow->Place(window, registersWindow->placed());
    for (frmListWindow* list :
         {static_cast<frmListWindow*>(programWindow), static_cast<frmListWindow*>(traceWindow)}) {
        if (list != nullptr && list->isVisible()) list->Place(Taken(list));
    }
}

void clsPanelWindows::Restore() {
    // Without the Options window no box is ticked, and no side window comes back but those
    // that the state file keeps open, at start-up.
    if (optionsWindow) {
        optionsWindow->ShowSideWindows();
    } else {
        ShowKeptSideWindows();
    }
    if (blnProgramAway && programWindow) programWindow->show();
    blnProgramAway = false;
    if (window.keys().trace()) Trace(true);
}

void clsPanelWindows::Hide() {
    if (optionsWindow) {
        optionsWindow->HideSideWindows();
    } else if (stackWindow) {
        registersWindow->hide();
        stackWindow->hide();
    }
    if (traceWindow) traceWindow->hide();
    if (!programWindow) return;
    // Set only: a second hide, with the window already away, must not forget it.
    if (programWindow->isVisible()) blnProgramAway = true;
    programWindow->hide();
}

void clsPanelWindows::Close() {
    if (optionsWindow) {
        optionsWindow->CloseForGood();
    } else if (stackWindow) {
        registersWindow->CloseForGood();
        stackWindow->CloseForGood();
    }
    if (programWindow) programWindow->CloseForGood();
    if (traceWindow) traceWindow->CloseForGood();
}

void clsPanelWindows::Refresh(clsOrvane& engine) {
    if (stackWindow) RefreshSideWindows(engine, *registersWindow, *stackWindow);
    // Nothing more than this test while the program window is hidden (or not yet built).
    if (programWindow && programWindow->isVisible()) programWindow->Refresh(engine);
    if (traceWindow && traceWindow->isVisible()) traceWindow->Refresh();
}

}  // namespace orvane
