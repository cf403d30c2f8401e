#include "clsPanelWindows.h"

#include <vector>

#include "clsFocusKeeper.h"
#include "frmAbout.h"
#include "frmOptions.h"
#include "frmOrvane.h"
#include "frmProgram.h"
#include "frmRegisters.h"
#include "frmStack.h"

namespace orvane {

clsPanelWindows::clsPanelWindows(frmOrvane& main)
    : QObject(&main), window(main), keeper(new clsFocusKeeper(main)) {
    // The windows cost more to build than the rest of the start-up together (fonts, text
    // measurements, tables); they come when first asked for.

    // The item is the program window's: it comes with it, before "&Exit", and the indices of
    // the menu's own items stay as they are.
    programItem = new QAction(QStringLiteral("&Program"), this);
    main.AddMenuItem(programItem);
    connect(programItem, &QAction::triggered, this, &clsPanelWindows::Program);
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

void clsPanelWindows::Options() {
    options().showPanelSettings(window.engine().continuous(), window.PanelSize(),
                                window.PanelSizeFixed());
    options().command(window.keys(), window);
}

void clsPanelWindows::About() {
    frmAbout::command(window);
}

void clsPanelWindows::Program() {
    frmProgram& shown = program();
    if (!shown.placed()) {
        // Clear of the side windows that have a place of their own already.
        const frmSideWindow* sides[] = {stackWindow, registersWindow};
        std::vector<QRect> taken;
        for (const frmSideWindow* side : sides) {
            if (side != nullptr && side->placed()) taken.push_back(side->frameGeometry());
        }
        shown.place(taken);
    }
    shown.show();
    shown.raise();
}

void clsPanelWindows::Restore() {
    // Without the Options window no box is ticked, and no side window comes back.
    if (optionsWindow) optionsWindow->showSideWindows();
    if (blnProgramAway && programWindow) programWindow->show();
    blnProgramAway = false;
}

void clsPanelWindows::Hide() {
    if (optionsWindow) {
        optionsWindow->hideSideWindows();
    } else if (stackWindow) {
        registersWindow->hide();
        stackWindow->hide();
    }
    if (!programWindow) return;
    // Set only: a second hide, with the window already away, must not forget it.
    if (programWindow->isVisible()) blnProgramAway = true;
    programWindow->hide();
}

void clsPanelWindows::Close() {
    if (optionsWindow) {
        optionsWindow->closeForGood();
    } else if (stackWindow) {
        registersWindow->closeForGood();
        stackWindow->closeForGood();
    }
    if (programWindow) programWindow->closeForGood();
}

void clsPanelWindows::Refresh(clsOrvane& engine) {
    if (stackWindow) RefreshSideWindows(engine, *registersWindow, *stackWindow);
    // Nothing more than this test while the program window is hidden (or not yet built).
    if (programWindow && programWindow->isVisible()) programWindow->refresh(engine);
}

}  // namespace orvane
