// The registers window: the sixteen data registers that the keys reach by name (R0 to R9, A
// to E and I) and the four flags, in a tall window beside the calculator. It behaves as the
// stack window does (frmStack.h): created once and hidden, placed the first time the Options
// command shows it, hidden rather than closed by its close button.
//
// RefreshSideWindows is what the dispatcher's end of every key code runs: it costs two
// visibility tests while neither window is shown, so a program runs at full speed then.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

#include "windows/frmStack.h"

namespace orvane {

class clsOrvane;

// The engine register that row r shows: 0 to 9 for R0 to R9, 20 to 24 for A to E, 25 for I.
int16_t RegisterOfRow(int intRow);
// The row's name: "R0" to "R9", "A " to "E ", "I  ".
QString RowName(int intRow);

// Where the registers window's frame goes when it is first shown: one step left of the main
// window, or two when the stack window already stands there (its left edge within one step
// left of the main window); to the right instead when there is no room on the screen's left,
// two steps when the stack window has been placed. Its top is the main window's top.
QPoint RegistersPlace(const QRect& mainFrame, int intMainClientHeight, const QRect& screen,
                      bool blnStackShown, int intStackLeft);

class frmRegisters : public frmSideWindow {
    Q_OBJECT

  public:
    static constexpr int Rows = 16;
    static constexpr int Flags = 4;

    explicit frmRegisters(QWidget* parent = nullptr);

    // Reads the registers and flags that the engine has into the cells; shows the rows of
    // those it has and hides the others. The engine's error code is left as it was.
    void Refresh(clsOrvane& engine);

    // The first placement beside `main`, as high as `main` and with its icon, with the rows
    // for the engine's registers and flags shown.
    void Place(const QWidget& main, const frmStack& stack, const clsOrvane& engine);

    const QLabel& txtReg(int intRow) const { return *txtCells.at(intRow); }
    const QLabel& lblReg(int intRow) const { return *lblNames.at(intRow); }
    const QLabel& txtFlag(int intFlag) const { return *txtFlagCells.at(intFlag); }
    const QLabel& lblFlag(int intFlag) const { return *lblFlagNames.at(intFlag); }
    const QLabel& status() const { return *lblStatus; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Shows the rows of the registers and flags the engine has, hides the others.
    void ShowRows(const clsOrvane& engine);

    std::array<QLabel*, Rows> lblNames{};
    std::array<QLabel*, Rows> txtCells{};
    std::array<QLabel*, Flags> lblFlagNames{};
    std::array<QLabel*, Flags> txtFlagCells{};
    QLabel* lblStatus = nullptr;
    // The register and flag counts the rows were last shown for.
    int16_t intShownRegisters = -1;
    int16_t intShownFlags = -1;
};

// The refresh after every key code: the registers window when it is visible, and the stack
// window's cells when either window is visible. The engine's error code is left as it was.
void RefreshSideWindows(clsOrvane& engine, frmRegisters& registers, frmStack& stack);

}  // namespace orvane
