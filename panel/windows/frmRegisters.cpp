#include "windows/frmRegisters.h"

#include <QResizeEvent>
#include <algorithm>

#include "clsOrvane.h"
#include "layout/modTwips.h"

namespace orvane {

namespace {

constexpr int ClientWidth = 3015;
constexpr int ClientHeight = 5700;
constexpr int StatusHeight = 255;

// The flag cells stand in two columns of two, below the registers.
constexpr std::array<int, 4> FlagLefts = {900, 900, 2360, 2360};
constexpr std::array<int, 4> FlagTops = {5535, 5865, 5535, 5865};
constexpr std::array<int, 4> FlagNameLefts = {120, 120, 1580, 1580};
constexpr std::array<int, 4> FlagNameTops = {5595, 5925, 5595, 5925};

}  // namespace

int16_t RegisterOfRow(int intRow) {
    return static_cast<int16_t>(intRow < 10 ? intRow : intRow + 10);
}

QString RowName(int intRow) {
    if (intRow < 10) return QStringLiteral("R%1").arg(intRow);
    if (intRow < 15) return QString(QLatin1Char(static_cast<char>('A' + intRow - 10))) + u' ';
    return QStringLiteral("I  ");
}

QPoint RegistersPlace(const QRect& mainFrame, int intMainClientHeight, const QRect& screen,
                      bool blnStackShown, int intStackLeft) {
    const int d = SideStep(mainFrame, intMainClientHeight);
    const int L = mainFrame.left() - screen.left();
    const int intStack = intStackLeft - screen.left();
    int intLeft;
    if (L > d) {
        // The stack window already stands in the first place on the left: take the second.
        const bool blnTaken = blnStackShown && intStack >= L - d && intStack <= L;
        intLeft = !blnTaken ? L - d : (L > 2 * d ? L - 2 * d : L + d);
    } else {
        intLeft = blnStackShown ? L + 2 * d : L + d;
    }
    return {screen.left() + intLeft, mainFrame.top()};
}

frmRegisters::frmRegisters(QWidget* parent)
    : frmSideWindow(QString::fromLatin1(ProductName) + QStringLiteral(" - Registers "), ClientWidth,
                    ClientHeight, parent) {
    for (int r = 0; r < Rows; ++r) {
        lblNames[r] = new QLabel(RowName(r), this);
        StyleName(*lblNames[r]);
        PlaceTwips(*lblNames[r], 120, 150 + 330 * r, 675, 300);
        txtCells[r] = new QLabel(this);
        StyleCell(*txtCells[r], Qt::AlignRight);
        PlaceTwips(*txtCells[r], 900, 90 + 330 * r, 2040, 315);
        lblNames[r]->hide();
        txtCells[r]->hide();
    }
    for (int f = 0; f < Flags; ++f) {
        lblFlagNames[f] = new QLabel(QStringLiteral("F%1").arg(f), this);
        StyleName(*lblFlagNames[f]);
        PlaceTwips(*lblFlagNames[f], FlagNameLefts[f], FlagNameTops[f], 675, 300);
        txtFlagCells[f] = new QLabel(this);
        StyleCell(*txtFlagCells[f], Qt::AlignHCenter);
        PlaceTwips(*txtFlagCells[f], FlagLefts[f], FlagTops[f], 600, 315);
        lblFlagNames[f]->hide();
        txtFlagCells[f]->hide();
    }
    lblStatus = new QLabel(this);
    lblStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PlaceTwips(*lblStatus, 0, ClientHeight - StatusHeight, ClientWidth, StatusHeight);
}

void frmRegisters::ShowRows(const clsOrvane& engine) {
    // Only the registers and flags the engine has get a row: a row for a missing one would
    // show a zero that no key can change.
    for (int r = 0; r < Rows; ++r) {
        const bool blnShown = RegisterOfRow(r) < engine.registers();
        lblNames[r]->setVisible(blnShown);
        txtCells[r]->setVisible(blnShown);
    }
    for (int f = 0; f < Flags; ++f) {
        const bool blnShown = f < engine.flags();
        lblFlagNames[f]->setVisible(blnShown);
        txtFlagCells[f]->setVisible(blnShown);
    }
    intShownRegisters = engine.registers();
    intShownFlags = engine.flags();
}

void frmRegisters::Refresh(clsOrvane& engine) {
    static const std::string NoFormat;  // the display's own format
    const int16_t intError = engine.error();
    // A state file or card may have changed the memory's size since the rows were shown.
    if (engine.registers() != intShownRegisters || engine.flags() != intShownFlags) {
        ShowRows(engine);
    }
    for (int r = 0; r < Rows; ++r) {
        const int16_t intRegister = RegisterOfRow(r);
        if (intRegister >= engine.registers()) continue;
        txtCells[r]->setText(SideWindowText(engine.register_(intRegister, NoFormat)));
    }
    const int intFlags = std::min<int>(engine.flags(), Flags);
    for (int f = 0; f < intFlags; ++f) {
        txtFlagCells[f]->setText(engine.flag(static_cast<int16_t>(f)) ? QStringLiteral("1")
                                                                      : QStringLiteral("0"));
    }
    engine.error(intError);
}

void frmRegisters::Place(const QWidget& main, const frmStack& stack, const clsOrvane& engine) {
    Settle(main, RegistersPlace(main.frameGeometry(), main.geometry().height(), ScreenArea(main),
                                stack.placed(), stack.pos().x()));
    // As high as the calculator; the status cell follows the bottom edge (resizeEvent).
    setFixedHeight(main.geometry().height());
    ShowRows(engine);
}

void frmRegisters::resizeEvent(QResizeEvent* event) {
    frmSideWindow::resizeEvent(event);
    lblStatus->move(0, height() - lblStatus->height());
}

void RefreshSideWindows(clsOrvane& engine, frmRegisters& registers, frmStack& stack) {
    const bool blnRegisters = registers.isVisible();
    if (!blnRegisters && !stack.isVisible()) return;
    if (blnRegisters) registers.Refresh(engine);
    // The stack cells follow the registers window too, so that they are current the moment
    // the stack window is shown.
    stack.Refresh(engine);
}

}  // namespace orvane
