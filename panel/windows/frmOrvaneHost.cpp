// The main window as the host of the keystroke layer: texts to the display and the status
// cells, keys drawn down and up for the PC keyboard, waiting and yielding, the dialogs and
// the clipboard.
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "modString.h"
#include "platform/modDialogs.h"
#include "platform/modMouse.h"
#include "widgets/ctlDisplayLED.h"
#include "widgets/ctlPushButton.h"
#include "widgets/modAccessibility.h"
#include "windows/clsSideWindows.h"
#include "windows/frmOrvane.h"

namespace orvane {

namespace {

// Events run at most this often during a run; a run at full speed yields after every step.
constexpr qint64 YieldNanoseconds = 1'000'000;
// A program running at full speed yields a few times a microsecond: the clock is read only at
// every so many of those yields. Slower runs wait between steps, and waits run events.
constexpr int YieldsPerClockReading = 16;
// A step's result is shown at most once in this time while a program runs at full speed: a
// frame of a 60 Hz screen. The clock is read only at every so many of the steps.
constexpr qint64 FrameMilliseconds = 16;
constexpr int StepsPerClockReading = 64;

}  // namespace

void frmOrvane::showText(const std::string& strText) {
    ctlLedDisplay->Text(QString::fromLatin1(strText));
    FollowSwitches();
    AnnounceChanges(*this);
}

bool frmOrvane::frameDue() {
    // Counted first: the clock and the window's state are read only once in many steps.
    if (blnFrameTimed && ++intFrameCalls < StepsPerClockReading) return false;
    intFrameCalls = 0;
    if (!isVisible() || isMinimized()) return false;
    if (blnFrameTimed && frameClock.elapsed() < FrameMilliseconds) return false;
    frameClock.start();
    blnFrameTimed = true;
    return true;
}

void frmOrvane::showStatus(int16_t intCell, const std::string& strText) {
    if (intCell != 0 && intCell != 1) return;
    const QString strCell = QString::fromLatin1(strText);
    if (lblStatusCells[intCell]->text() == strCell) return;  // written after every code
    lblStatusCells[intCell]->setText(strCell);
    NameStatus(intCell);
}

void frmOrvane::showButton(int16_t intCode, bool blnDown) {
    ctlPushButton* button = ctlButton(intCode);
    if (button == nullptr) return;
    // Only the look: the keystroke layer carries the press out itself.
    const QSignalBlocker quiet(button);
    if (blnDown) {
        button->MouseDown(LeftButton, 0, 0, 0);
    } else {
        button->MouseUp(LeftButton, 0, 0, 0);
    }
}

void frmOrvane::refreshWindows(clsOrvane& engine) {
    if (side != nullptr) side->Refresh(engine);
}

void frmOrvane::repaint() {
    QWidget::repaint();
}

void frmOrvane::wait(int16_t intMilliseconds) {
    if (intMilliseconds <= 0) return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(intMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // An application that is quitting runs no event loops: sleep the rest instead.
    const qint64 left = intMilliseconds - clock.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
}

void frmOrvane::yield() {
    if (blnYieldTimed) {
        if (objKeys.engine().busy() && ++intYieldCalls < YieldsPerClockReading) return;
        intYieldCalls = 0;
        if (yieldClock.nsecsElapsed() < YieldNanoseconds) return;
    }
    QCoreApplication::processEvents();
    yieldClock.start();
    blnYieldTimed = true;
}

void frmOrvane::post(std::function<void()> event) {
    QTimer::singleShot(0, this, std::move(event));
}

std::string frmOrvane::openFile(const std::string& strTitle, const std::string& strDescription,
                                const std::string& strPattern) {
    return EncodedName(OpenFileDialog(this, QString::fromLatin1(strTitle),
                                      QString::fromLatin1(strDescription),
                                      QString::fromLatin1(strPattern), strDialogFolder));
}

std::string frmOrvane::saveFile(const std::string& strTitle, const std::string& strDescription,
                                const std::string& strPattern) {
    return EncodedName(SaveFileDialog(this, QString::fromLatin1(strTitle),
                                      QString::fromLatin1(strDescription),
                                      QString::fromLatin1(strPattern), strDialogFolder));
}

void frmOrvane::errorMessage(const std::string& strMessage) {
    ++intMessagesTold;
    // Names and texts from files may hold control characters: they are shown escaped.
    const std::string strShown = StrEscapeControls(strMessage, true);
    if (blnMessagesToStandardError) {
        std::string strLine = strShown;
        std::replace(strLine.begin(), strLine.end(), '\n', ' ');
        std::fprintf(stderr, "orvane: Error: %s\n", strLine.c_str());
        std::fflush(stderr);
        return;
    }
    // The blank first line gives the box its width, as the calculator has always shown it.
    const QString strText =
        QString(60, QLatin1Char(' ')) + QLatin1Char('\n') +
        QString::fromUtf8(strShown.data(), static_cast<qsizetype>(strShown.size()));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), strText, QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.exec();
}

void frmOrvane::copyText(const std::string& strText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromLatin1(strText));
}

}  // namespace orvane
