// The main window's life: start-up, the single running copy, closing to the notification area,
// the shut-down path, and the PC keyboard.
#include "windows/frmOrvane.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSystemTrayIcon>
#include <QTimer>

#include "layout/modPanelLayout.h"
#include "layout/modTwips.h"
#include "modKeyBasics.h"
#include "modPanelSize.h"
#include "platform/clsSystemTrayIcon.h"
#include "platform/modDialogs.h"
#include "platform/modIcon.h"
#include "platform/modMouse.h"
#include "platform/modWindows.h"
#include "widgets/ctlDisplayLED.h"
#include "widgets/ctlPushButton.h"
#include "windows/clsSideWindows.h"

namespace orvane {

frmOrvane::frmOrvane(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      objKeys(objEngine, *this) {
    setWindowTitle(QString::fromLatin1(ProductName));
    setWindowIcon(ProgramIcon());
    setFixedSize(static_cast<int>(PixelsFromTwips(PanelWidth)),
                 static_cast<int>(PixelsFromTwips(PanelHeight)));
    setFocusPolicy(Qt::StrongFocus);
    BuildPanel();
    // The icon takes the window's picture and caption as its tooltip.
    objTrayIcon = std::make_unique<clsSystemTrayIcon>();
    objTrayIcon->Parent(this);
    connect(objTrayIcon.get(), &clsSystemTrayIcon::doubleClicked, this, &frmOrvane::RestoreWindow);
    tmrReleaseWait.setSingleShot(true);
    tmrReleaseWait.setInterval(clsRepeatFilter::PairMilliseconds);
    connect(&tmrReleaseWait, &QTimer::timeout, this, &frmOrvane::ReleaseHeldKey);
}

frmOrvane::~frmOrvane() {
    if (blnStarted) {
        objKeys.Halt();
        SaveState();
    }
    objTrayIcon.reset();  // the icon leaves the notification area before the engine goes
}

bool frmOrvane::Start(const QString& strState, bool blnSingleCopy) {
    // One writer per state file: only a lock held by a running copy stops this one; where
    // no lock can be made at all, the calculator runs without it rather than not at all.
    if (!strState.isEmpty() && blnSingleCopy &&
        lock.take(EncodedName(strState)) == clsFileLock::Result::Busy) {
        return false;
    }
    if (lock.held())
        handOver.Listen(strState, [this](const QString& strFile) { ReceiveFile(strFile); });
    strStateFile = strState;
    strDialogFolder = QDir::currentPath();
    objKeys.Configure();
    if (TrayAvailable()) {
        objTrayIcon->Menu(&TrayMenu());
        objTrayIcon->Show();
    }
    if (!strStateFile.isEmpty()) objEngine.stateFile(EncodedName(strStateFile));
    blnStarted = true;
    // Reads the state file and shows the status cell and the display.
    const bool blnFirstStart = !strStateFile.isEmpty() && !QFileInfo::exists(strStateFile);
    objKeys.DeclareSetting(PanelSizeKey, "100");
    objKeys.Start(strStateFile.isEmpty() ? std::string() : EncodedName(strStateFile));
    // A newcomer's program and numbers outlive the window from the start; a state file that
    // exists keeps the choice it holds.
    if (blnFirstStart) objEngine.continuous(true);
    RememberedPanelSize();

    setWindowTitle(QString::fromLatin1(ProductName));
    // On top from the first show (setting the flag on a shown window would make it anew);
    // nothing is away yet, and no side window has been shown that could come back.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    // The side windows that the state file asks for (the trace window, when tracing was on)
    // go beside the main window once it stands in its frame.
    PlaceBottomRight(*this, [this] {
        if (side != nullptr && !blnClosing) side->Restore();
    });
    activateWindow();
    setFocus();
    return true;
}

void frmOrvane::SaveState() {
    if (!blnStarted || strStateFile.isEmpty()) return;
    objKeys.ShutDown(EncodedName(strStateFile));
    // The save put a new file in place; while the window goes on running, it is held too.
    lock.follow();
}

void frmOrvane::Escaped(const std::string& strWhat) {
    // Not inside the handler that failed: the message box would run its own event loop there.
    QTimer::singleShot(0, this, [this, strWhat] {
        errorMessage("An error stopped the last action:\n" + strWhat);
        SaveState();
    });
}

void frmOrvane::SideWindows(clsSideWindows* windows) {
    side = windows;
    SideItems();
}

bool frmOrvane::TrayAvailable() const {
    return trayOverride.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

// ---- Closing ------------------------------------------------------------------------------

void frmOrvane::Exit() {
    blnExit = true;
    ctlLedDisplay->Enabled(false);  // the display keeps its last image
    close();
}

void frmOrvane::closeEvent(QCloseEvent* event) {
    if (blnClosing) {
        event->accept();
        return;
    }
    if (!blnExit && TrayAvailable()) {
        // The user closed the window: it goes to the notification area and the calculator
        // lives on there.
        ToTray();
        event->ignore();
        return;
    }
    blnClosing = true;
    if (side != nullptr) side->Close();
    ctlLedDisplay->Enabled(false);
    // The panel keeps its last image while it goes: disabling it must not repaint it greyed.
    setUpdatesEnabled(false);
    setEnabled(false);
    QCoreApplication::processEvents();
    objKeys.Halt();  // ends every wait and run
    event->accept();
    emit closed();
}

void frmOrvane::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) LetGo();
    if (event->type() != QEvent::WindowStateChange || blnClosing) return;
    if (isMinimized()) {
        ToTray();
    } else if (blnAway && isVisible()) {
        Restored();
    }
}

// ---- Commands from outside --------------------------------------------------------------------

bool frmOrvane::LoadFile(const QString& strFile) {
    return objKeys.OpenFile(EncodedName(strFile));
}

void frmOrvane::ReceiveFile(const QString& strFile) {
    if (blnClosing) return;
    if (blnAway) RestoreWindow();
    raise();
    activateWindow();
    LoadFile(strFile);
}

void frmOrvane::Click(int16_t intCode) {
    const bool blnSwitch = IsSwitch(intCode);
    ctlPushButton* button = blnSwitch ? nullptr : ctlButton(intCode);
    if (button == nullptr) {
        // A switch, or a code without a key of its own, goes to the keystroke layer as it is.
        objKeys.Click(intCode);
        if (blnSwitch) return;
    } else {
        // The key control is pressed, so that it is drawn down and announced. The release
        // waits in the event queue; a key that starts a program meets it while the program
        // waits for its key to come up.
        QTimer::singleShot(0, button, [button] { button->MouseUp(LeftButton, 0, 0, 0); });
        button->MouseDown(LeftButton, 0, 0, 0);
    }
    // The window's yield runs events at most once a millisecond: the release runs here.
    QCoreApplication::processEvents();
}

// ---- PC keyboard ------------------------------------------------------------------------------

void frmOrvane::keyPressEvent(QKeyEvent* event) {
    KeyDown(event);
}

void frmOrvane::keyReleaseEvent(QKeyEvent* event) {
    KeyUp(event);
}

bool frmOrvane::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            KeyDown(static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::KeyRelease:
            KeyUp(static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::MouseButtonPress:
            // A key still held back from the keyboard goes up before the mouse presses one.
            if (keyRepeats.waiting()) ReleaseHeldKey();
            return false;
        case QEvent::MouseButtonRelease:
            // Where a right-button release on a control happened, for the panel menu.
            lastRelease = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition());
            return false;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void frmOrvane::LetGo() {
    // A key held down while a dialog opens, or while the user turns to another window, is
    // never released here: release it now, or the next press would be refused.
    const bool blnWasDown = keyRepeats.keyDown();
    ReleaseHeldKey();
    if (!blnWasDown && objKeys.keyHeld()) objKeys.ButtonUp(0, LeftButton);
    // Child widgets are told of the lost activation only as WindowDeactivate, which the
    // key controls do not watch: let their look go here.
    for (int16_t intCode = 0; intCode < static_cast<int16_t>(ctlButtons.size()); ++intCode) {
        if (ctlButtons[intCode] != nullptr && ctlButtons[intCode]->Pressed())
            showButton(intCode, false);
    }
}

void frmOrvane::KeyDown(QKeyEvent* event) {
    event->accept();
    if (SizeKey(event)) return;
    const PcKey key = PcKeyFromQt(event->key(), event->modifiers());
    const clsRepeatFilter::Press press = keyRepeats.Pressed(RepeatEvent(event, key.intKey));
    tmrReleaseWait.stop();  // a release held back is answered by this press
    if (press.blnReleaseFirst) KeyUpNow(lastKey);
    if (!press.blnRepeat) lastKey = key;
    objKeys.FormKeyDown(key.intKey, key.intShift);
}

void frmOrvane::KeyUp(QKeyEvent* event) {
    event->accept();
    if (SizeKeyUp(event)) return;
    const PcKey released = PcKeyFromQt(event->key(), event->modifiers());
    const clsRepeatFilter::Release release =
        keyRepeats.Released(RepeatEvent(event, released.intKey));
    switch (release.verdict) {
        case clsRepeatFilter::Verdict::Ignore:
            return;
        case clsRepeatFilter::Verdict::HoldBack:
            tmrReleaseWait.start();
            return;
        case clsRepeatFilter::Verdict::Now:
            tmrReleaseWait.stop();
            if (release.blnReleaseFirst) KeyUpNow(lastKey);
            KeyUpNow(release.blnHeldKey ? lastKey : released);
            return;
    }
}

void frmOrvane::ReleaseHeldKey() {
    tmrReleaseWait.stop();
    if (keyRepeats.LetGo()) KeyUpNow(lastKey);
}

void frmOrvane::KeyUpNow(const PcKey& key) {
    objKeys.FormKeyUp(key.intKey, key.intShift);
}

}  // namespace orvane
