/*
 * Builds the stack side window and the pieces both side windows share: a fixed-size tool window
 * whose labels are laid out in twips and converted to pixels, and whose cells show engine texts
 * filtered down to plain number characters. frmSideWindow turns the user's close and minimise into
 * a hide, so the window lives on until CloseForGood lets a real close through. frmStack builds its
 * five rows once in the constructor. Place positions the window through Settle, and Refresh copies
 * the engine's stack texts into the cells.
 */
#include "windows/frmStack.h"

#include <QCloseEvent>
#include <QScreen>

#include "clsOrvane.h"
#include "layout/modFont.h"
#include "layout/modTwips.h"
#include "modNumber.h"

namespace orvane {

namespace {

// Cell i shows stack level i; the rows run T, Z, Y, X, LAST X from the top.
constexpr std::array<int, 5> CellTops = {1080, 750, 420, 90, 1575};
// Name rows run top to bottom while cells are indexed by level, so rows pair only through these
// tops: name row 3 ("X Reg", top 1140) sits beside cell 0 (X, top 1080), each name 60 twips lower
// than its cell.
constexpr std::array<int, 5> NameTops = {150, 480, 810, 1140, 1635};
constexpr std::array<const char*, 5> Names = {"T Reg", "Z Reg", "Y Reg", "X Reg", "Last X"};

constexpr int ClientWidth = 3015;
constexpr int ClientHeight = 2235;
// The status strip fills the bottom of the client area, twips 1980 to 2235, below the Last X cell,
// which ends at 1575 + 320 = 1895.
constexpr int StatusHeight = 255;

}  // namespace

QString SideWindowText(const std::string& strText) {
    // Only the current separator is kept, so with ',' as separator "1.234,5" gives "1234,5".
    const char chrPoint = DecimalSeparator();
    QString strKept;
    // The input size is an upper bound, since characters are only ever dropped.
    strKept.reserve(static_cast<qsizetype>(strText.size()));
    for (const char c : strText) {
        if ((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == chrPoint) {
            strKept += QLatin1Char(c);
        }
    }
    return strKept;
}

int SideStep(const QRect& mainFrame, int intMainClientHeight) {
    // Example: a frame 300 wide and 500 high around a client 470 high gives 300 + 15 = 315.
    return mainFrame.width() + RoundHalfEven((mainFrame.height() - intMainClientHeight) / 2.0);
}

QPoint StackPlace(const QRect& mainFrame, int intMainClientHeight, const QRect& screen,
                  bool blnRegistersShown) {
    const int d = SideStep(mainFrame, intMainClientHeight);
    const int L = mainFrame.left() - screen.left();
    int intLeft;
    // L is the main frame's distance from the screen's left edge. With d = 315, L = 700 gives 385
    // alone or 70 beside the registers window. L = 400 with the registers shown has no room for
    // two steps, so the window goes to 715, one step right.
    if (L > d) {
        intLeft = !blnRegistersShown ? L - d : (L > 2 * d ? L - 2 * d : L + d);
    } else {
        intLeft = blnRegistersShown ? L + 2 * d : L + d;
    }
    // intLeft is relative to the screen, so the screen's left is added back.
    return {screen.left() + intLeft, mainFrame.top()};
}

void PlaceTwips(QWidget& widget, int intLeft, int intTop, int intWidth, int intHeight) {
    widget.setGeometry(
        RoundHalfEven(PixelsFromTwips(intLeft)), RoundHalfEven(PixelsFromTwips(intTop)),
        RoundHalfEven(PixelsFromTwips(intWidth)), RoundHalfEven(PixelsFromTwips(intHeight)));
}

void StyleCell(QLabel& cell, Qt::Alignment alignment) {
    cell.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cell.setLineWidth(1);
    cell.setAlignment(alignment | Qt::AlignVCenter);
    cell.setFont(PanelFont(9.75, true));
    cell.setAutoFillBackground(true);
    QPalette palette = cell.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    cell.setPalette(palette);
}

void StyleName(QLabel& name) {
    name.setAlignment(Qt::AlignRight | Qt::AlignTop);
    name.setFont(PanelFont(8));
}

frmSideWindow::frmSideWindow(const QString& strCaption, int intWidthTwips, int intHeightTwips,
                             QWidget* parent)
    : QWidget(parent) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(strCaption);
    setFixedSize(RoundHalfEven(PixelsFromTwips(intWidthTwips)),
                 RoundHalfEven(PixelsFromTwips(intHeightTwips)));
}

void frmSideWindow::Settle(const QWidget& main, QPoint where) {
    move(where);
    setWindowIcon(main.windowIcon());
    blnPlaced = true;
}

QRect frmSideWindow::ScreenArea(const QWidget& main) {
    const QScreen* screen = main.screen();
    // A missing screen gives an empty rectangle, whose left is 0, so StackPlace then measures from
    // x = 0.
    return screen ? screen->availableGeometry() : QRect();
}

void frmSideWindow::CloseForGood() {
    // Must be set before close(), since closeEvent hides instead of closing unless this flag is
    // on.
    blnClosing = true;
    setEnabled(false);
    close();
}

void frmSideWindow::closeEvent(QCloseEvent* event) {
    if (blnClosing) {
        event->accept();
        return;
    }
    // The user's close only hides the window; the Options window unticks it.
    event->ignore();
    hide();
    setEnabled(true);
    emit closedByUser();
}

void frmSideWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A minimised side window has no task-bar button to come back from: it hides instead, and
    // the next showing is a normal one. Hidden once the minimising is done, since a window
    // minimised by the program is shown after this event.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A restore that arrives before this queued call runs leaves the window as it is.
                if (!isMinimized()) return;
                hide();
                setWindowState(windowState() & ~Qt::WindowMinimized);
            },
            Qt::QueuedConnection);
    }
}

frmStack::frmStack(QWidget* parent)
    : frmSideWindow(QString::fromLatin1(ProductName) + QStringLiteral(" - Stack "), ClientWidth,
                    ClientHeight, parent) {
    for (size_t n = 0; n < lblNames.size(); ++n) {
        lblNames[n] = new QLabel(QString::fromLatin1(Names[n]), this);
        StyleName(*lblNames[n]);
        // Names take twips 120 to 800 and cells 900 to 2940, inside the 3015-twip client width.
        PlaceTwips(*lblNames[n], 120, NameTops[n], 680, 300);
        txtCells[n] = new QLabel(this);
        StyleCell(*txtCells[n], Qt::AlignRight);
        PlaceTwips(*txtCells[n], 900, CellTops[n], 2040, 320);
    }
    lblStatus = new QLabel(this);
    lblStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PlaceTwips(*lblStatus, 0, ClientHeight - StatusHeight, ClientWidth, StatusHeight);
}

void frmStack::Refresh(clsOrvane& engine) {
    static const std::string NoFormat;  // the display's own format
    // The error code is saved before the five reads and put back after them, so whatever the reads
    // leave in it is undone.
    const int16_t intError = engine.error();
    for (size_t n = 0; n < txtCells.size(); ++n) {
        txtCells[n]->setText(SideWindowText(engine.stack(static_cast<int16_t>(n), NoFormat)));
    }
    engine.error(intError);
}

void frmStack::Place(const QWidget& main, bool blnRegistersShown) {
    // The outer frame and the client height are both passed, because their difference sets the
    // step between windows.
    Settle(main, StackPlace(main.frameGeometry(), main.geometry().height(), ScreenArea(main),
                            blnRegistersShown));
}

}  // namespace orvane
