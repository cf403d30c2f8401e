// The program window: the listing of program memory, one stored step to a line
// ("001  31 25 11  LBL A"), with the step under the counter marked, so that a program can be
// read while it is keyed, stepped through with SST and BST, or run. Its buttons carry listings in
// and out: to a text file ("Export…", "Import…") and through the clipboard ("Copy", "Paste").
//
// It is a side window like the stack window (frmStack.h): created once and hidden, opened from
// the panel menu's "&Program", placed beside the calculator the first time, hidden rather than
// closed by its close button. The refresh after every key code reaches it only while it is
// visible; it lists the memory again only when a step has changed and otherwise just moves the
// mark, so a visible window slows a running program by little and a hidden one not at all.
//
// An import reads the whole listing before it changes anything (modListing): a line that does
// not read stops it with "line N: ..." in the calculator's error box. One that reads replaces
// the program as loading a program card does: a running program stops and the card's labels
// leave the strip, since they belonged to the program that is gone.
#pragma once

#include <QListWidget>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/frmListWindow.h"

namespace orvane {

class clsOrvane;
class frmOrvane;

// Where the program window's frame goes when it is first shown. The places beside the main
// window are steps apart as for the stack and registers windows (SideStep); the first two on
// each side are theirs, so the program window takes the third on the left (its right edge
// where that place's would be), or the third on the right where the left has no room. A place
// must fit on the screen and cover no window in `taken`; where neither third place will do,
// the second and then the first places are tried, left before right, and failing all of them
// the window stands one step left of the main window, moved onto the screen.
QPoint ProgramPlace(const QRect& mainFrame, int intMainClientHeight, const QRect& screen,
                    const QSize& size, const std::vector<QRect>& taken);

class frmProgram : public frmListWindow {
    Q_OBJECT

  public:
    explicit frmProgram(frmOrvane& main);

    // Lists the program again if a step has changed since the last refresh, then marks the
    // step under the counter.
    void Refresh(const clsOrvane& engine);

    // The four commands, as the buttons carry them out. Import and Paste change the program
    // only when the whole listing reads; Export and Import do nothing when the dialog is
    // cancelled.
    void ExportListing();
    void ImportListing();
    void CopyListing();
    void PasteListing();

    // The listing: row 0 is "000", the top of memory, then one row for every step in use that
    // is not empty. The step of row r, and the step whose row is marked (-1: none, as when the
    // counter stands on an empty step).
    QListWidget* lstListing = nullptr;
    int16_t rowStep(int intRow) const { return rowSteps.at(static_cast<size_t>(intRow)); }
    int16_t markedStep() const { return intMarkedRow < 0 ? -1 : rowSteps[intMarkedRow]; }
    // How often the listing has been built, for the check that a moving counter alone does not
    // build it again.
    int rebuilds() const { return intRebuilds; }

    QPushButton* cmdExport = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdPaste = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool Changed(const clsOrvane& engine) const;
    void Rebuild(const clsOrvane& engine);
    void Mark(int16_t intCounter);
    void Highlight(int intRow, bool blnOn);

    // The steps the listing was built from (001 on, up to the last in use), the step of every
    // row, and the row of every step (-1 for an empty one).
    std::vector<std::string> shownSteps;
    std::vector<int16_t> rowSteps;
    std::vector<int> stepRows;
    bool blnBuilt = false;
    int intMarkedRow = -1;
    int16_t intMarkedCounter = -1;  // the counter the mark was last set for
    int intRebuilds = 0;
};

}  // namespace orvane
