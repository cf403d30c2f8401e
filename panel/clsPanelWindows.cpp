#include "clsPanelWindows.h"

#include <vector>

#include "frmAbout.h"
#include "frmOptions.h"
#include "frmOrvane.h"
#include "frmProgram.h"
#include "frmRegisters.h"
#include "frmStack.h"

namespace orvane {

clsPanelWindows::clsPanelWindows(frmOrvane& main) : QObject(&main), window(main) {
    // Children of the main window: they stay above it and go when it goes.
    stackWindow = new frmStack(&main);
    registersWindow = new frmRegisters(&main);
    optionsWindow = new frmOptions(*stackWindow, *registersWindow, &main);
    programWindow = new frmProgram(main);
    // The item is the program window's: it comes with it, before "&Exit", and the indices of
    // the menu's own items stay as they are.
    programItem = new QAction(QStringLiteral("&Program"), this);
    main.mnuMain(1)->insertAction(main.mnuMenu(4), programItem);
    connect(programItem, &QAction::triggered, this, &clsPanelWindows::Program);
    main.SideWindows(this);
}

void clsPanelWindows::Options() {
    optionsWindow->command(window.keys(), window);
}

void clsPanelWindows::About() {
    frmAbout::command(window);
}

void clsPanelWindows::Program() {
    if (!programWindow->placed()) {
        // Clear of the side windows that have a place of their own already.
        const frmSideWindow* sides[] = {stackWindow, registersWindow};
        std::vector<QRect> taken;
        for (const frmSideWindow* side : sides) {
            if (side->placed()) taken.push_back(side->frameGeometry());
        }
        programWindow->place(taken);
    }
    programWindow->show();
    programWindow->raise();
}

void clsPanelWindows::Restore() {
    optionsWindow->showSideWindows();
    if (blnProgramAway) programWindow->show();
    blnProgramAway = false;
}

void clsPanelWindows::Hide() {
    optionsWindow->hideSideWindows();
    // Set only: a second hide, with the window already away, must not forget it.
    if (programWindow->isVisible()) blnProgramAway = true;
    programWindow->hide();
}

void clsPanelWindows::Close() {
    optionsWindow->closeForGood();
    programWindow->closeForGood();
}

void clsPanelWindows::Refresh(clsOrvane& engine) {
    RefreshSideWindows(engine, *registersWindow, *stackWindow);
    // Nothing more than this test while the program window is hidden.
    if (programWindow->isVisible()) programWindow->refresh(engine);
}

}  // namespace orvane
