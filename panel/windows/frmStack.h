// The stack window: X, Y, Z, T and LAST X in the display's number format, in a small window
// beside the calculator, so that the stack can be watched while keys are pressed and programs
// run. With the registers window (frmRegisters) it makes the two side windows, which share
// the cell look, the character filter and the step between windows declared here.
//
// A side window is created once, hidden, and lives until the main window shuts down. The
// user's close button only hides it (and reports `closedByUser`, so that the Options window
// can untick it); only closeForGood really closes it. It is placed beside the main window the
// first time the Options command shows it, and afterwards shows where it was left.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

namespace orvane {

class clsOrvane;

// What a cell shows of an engine text: its digits, blanks, signs and decimal separator, in
// their order. Group separators and anything else are dropped ("-1,234.50" gives "-1234.50").
QString SideWindowText(const std::string& strText);

// The step from one window's left edge to the next: the main window's outer width and half
// the height of its title bar and frames, in pixels.
int SideStep(const QRect& mainFrame, int intMainClientHeight);

// Where the stack window's frame goes when it is first shown: one step left of the main
// window, or two when the registers window has already been placed; to the right instead
// when there is no room on the screen's left. Its top is the main window's top.
QPoint StackPlace(const QRect& mainFrame, int intMainClientHeight, const QRect& screen,
                  bool blnRegistersShown);

// Puts a child widget at a place given in twips of its parent's client area.
void PlaceTwips(QWidget& widget, int intLeft, int intTop, int intWidth, int intHeight);

// The look of a side window's value cell: bordered, in the tooltip colours, bold.
void StyleCell(QLabel& cell, Qt::Alignment alignment);
// A side window's name label: plain and right-aligned.
void StyleName(QLabel& name);

// What the two side windows share: a fixed window with a close button only, not in the task
// bar and above other windows, that hides instead of closing and remembers its placement.
class frmSideWindow : public QWidget {
    Q_OBJECT

  public:
    bool placed() const { return blnPlaced; }
    // Forgets the placement: the window is placed beside the main window when next shown.
    void Unplace() { blnPlaced = false; }
    // Closes the window for good, as the main window shuts down.
    void CloseForGood();

  signals:
    // The user closed the window; it is hidden, not closed.
    void closedByUser();

  protected:
    frmSideWindow(const QString& strCaption, int intWidthTwips, int intHeightTwips,
                  QWidget* parent);
    // Moves the window's frame to `where` and takes the main window's icon, once and for all.
    void Settle(const QWidget& main, QPoint where);
    // The part of main's screen that windows may take.
    static QRect ScreenArea(const QWidget& main);

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool blnPlaced = false;
    bool blnClosing = false;
};

class frmStack : public frmSideWindow {
    Q_OBJECT

  public:
    explicit frmStack(QWidget* parent = nullptr);

    // Reads the five stack texts of the engine into the cells. The engine's error code is left
    // as it was.
    void Refresh(clsOrvane& engine);

    // The first placement beside the main window `main`.
    void Place(const QWidget& main, bool blnRegistersShown);

    // Cell i shows stack level i: 0 X, 1 Y, 2 Z, 3 T, 4 LAST X. Name label j reads, from the
    // top, "T Reg", "Z Reg", "Y Reg", "X Reg" and "Last X".
    const QLabel& txtReg(int intLevel) const { return *txtCells.at(intLevel); }
    const QLabel& lblReg(int intRow) const { return *lblNames.at(intRow); }

  private:
    std::array<QLabel*, 5> lblNames{};
    std::array<QLabel*, 5> txtCells{};
    QLabel* lblStatus = nullptr;
};

}  // namespace orvane
