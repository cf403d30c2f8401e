// What the main window asks of the windows around it: the stack and register windows, the
// Options window and the About window. They are built on their own and handed to the main
// window with frmOrvane::SideWindows; until then the Options and About items of the panel
// menu are disabled and the rest does nothing.
#pragma once

namespace orvane {

class clsOrvane;

class clsSideWindows {
  public:
    virtual ~clsSideWindows() = default;

    // The panel menu's Options command: the Options window as a modal dialog, then its
    // settings applied (speed, side windows shown or hidden).
    virtual void Options() = 0;
    // The panel menu's About command: the About window as a modal dialog.
    virtual void About() = 0;

    // The main window came back from the notification area: show the side windows whose
    // options are ticked.
    virtual void Restore() = 0;
    // The main window went to the notification area: hide the side windows ever shown.
    virtual void Hide() = 0;
    // The main window changed its size: the shown side windows go beside it again, as they
    // were placed at first, and the hidden ones are placed so when they next show.
    virtual void PlaceAgain() {}
    // The program shuts down: close every side window for good.
    virtual void Close() = 0;
    // After every key code: the shown windows read the engine again.
    virtual void Refresh(clsOrvane& engine) = 0;
};

}  // namespace orvane
