#include "clsPanelWindows.h"

#include "frmAbout.h"
#include "frmOptions.h"
#include "frmOrvane.h"
#include "frmRegisters.h"
#include "frmStack.h"

namespace orvane {

clsPanelWindows::clsPanelWindows(frmOrvane& main) : QObject(&main), window(main) {
    // Children of the main window: they stay above it and go when it goes.
    stackWindow = new frmStack(&main);
    registersWindow = new frmRegisters(&main);
    optionsWindow = new frmOptions(*stackWindow, *registersWindow, &main);
    main.SideWindows(this);
}

void clsPanelWindows::Options() {
    optionsWindow->command(window.keys(), window);
}

void clsPanelWindows::About() {
    frmAbout::command(window);
}

void clsPanelWindows::Restore() {
    optionsWindow->showSideWindows();
}

void clsPanelWindows::Hide() {
    optionsWindow->hideSideWindows();
}

void clsPanelWindows::Close() {
    optionsWindow->closeForGood();
}

void clsPanelWindows::Refresh(clsOrvane& engine) {
    RefreshSideWindows(engine, *registersWindow, *stackWindow);
}

}  // namespace orvane
