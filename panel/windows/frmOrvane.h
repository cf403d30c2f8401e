// The calculator's main window: the front panel. It owns the engine, the keystroke layer and
// the notification icon for the whole run, builds the display, the 35 keys and the printed
// labels from the panel table (modPanelLayout), and wires them to clsKeys, which holds all
// the calculator's behaviour. For clsKeys it is the host: it shows texts, runs pending events
// while a program runs (`yield`), waits without using the processor (`wait`), and opens the
// file dialogs and message boxes.
//
// Closing the window hides it in the notification area; Exit in either menu, the desktop's
// shut-down or a termination signal take the shut-down path, and the state file is written
// when the window is destroyed. Without a notification area closing takes the shut-down path
// too, so that the window never vanishes where no one can reach it.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "clsFileLock.h"
#include "clsHost.h"
#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsRepeatFilter.h"
#include "layout/modZoom.h"
#include "platform/clsHandOver.h"
#include "platform/modKeyboard.h"

namespace orvane {

class clsSideWindows;
class clsSystemTrayIcon;
class ctlDisplayLED;
class ctlLabel;
class ctlPushButton;
struct KeyPlace;
struct LegendPlace;

class frmOrvane : public QWidget, public clsHost {
    Q_OBJECT

  public:
    explicit frmOrvane(QWidget* parent = nullptr);
    ~frmOrvane() override;

    // Start-up: the engine configured, the state file read (empty: none is read or written),
    // the window shown at the bottom right of the screen. Returns false, having shown nothing
    // and touched no file, when another copy of the program runs on the same state file
    // (unless blnSingleCopy is false).
    bool Start(const QString& strStateFile, bool blnSingleCopy = true);
    // Writes the state file now (as at the end; also when the desktop session ends).
    void SaveState();
    // An exception escaped an event handler (clsApplication): once the event loop runs again,
    // it is told in a message and the state file is written, in case worse follows.
    void Escaped(const std::string& strWhat);
    // Messages go to standard error instead of a message box where no one may be there to
    // answer one: a run that takes a picture, a termination signal, the end of the session.
    void MessagesToStandardError(bool blnOn) { blnMessagesToStandardError = blnOn; }
    bool MessagesToStandardError() const { return blnMessagesToStandardError; }
    // How many error messages have been told so far.
    int MessagesTold() const { return intMessagesTold; }

    // The Exit command of both menus: the shut-down path.
    void Exit();
    // Back from the notification area: the tray menu's Restore and the icon's double-click.
    void RestoreWindow();
    // The right-click menus: a button release at (x, y) in twips of the client area.
    void PopupMenu(int16_t intButton, float x, float y);
    // The panel menu's item 0 to 4, as if clicked.
    void MenuClick(int intItem);

    // The Load command on a file given without the dialog (the command line). False when
    // the file was refused.
    bool LoadFile(const QString& strFile);
    // A file handed over by a later copy: the window comes forward and loads it.
    void ReceiveFile(const QString& strFile);
    // A quick click on key `intCode` (or on switch position 91 to 94): pressed, and released
    // at the first chance for events to run. A key that starts a program returns when the
    // program has stopped.
    void Click(int16_t intCode);

    // The stack, register, Options and About windows, once they exist.
    void SideWindows(clsSideWindows* windows);
    // Whether the desktop has a notification area; tests may decide it.
    bool TrayAvailable() const;
    void TrayAvailable(bool blnAvailable) { trayOverride = blnAvailable; }
    // Whether the shut-down path has been taken.
    bool Closing() const { return blnClosing; }

    clsOrvane& engine() { return objEngine; }
    clsKeys& keys() { return objKeys; }
    ctlDisplayLED& display() { return *ctlLedDisplay; }
    ctlPushButton* ctlButton(int16_t intCode) const;
    ctlLabel* lblFunction(int16_t intCode) const;
    ctlLabel* lblAlternate(int16_t intCode) const;
    ctlLabel* lblLabel(int16_t intLabel) const;
    ctlLabel* lblSwitch(int16_t intCode) const;
    QLabel* lblStatus(int intCell) const { return lblStatusCells[intCell & 1]; }
    // The menus are made when first needed: a window that is never right-clicked and has no
    // notification icon never lays them out.
    QMenu* mnuMain(int intMenu) { return intMenu == 0 ? &TrayMenu() : &PanelMenu(); }
    QAction* mnuMenu(int intItem);
    QAction* mnuAlternate(int intItem);
    // An item of the panel menu beyond its own five, placed before Exit. `made` runs when the
    // panel menu is made (at once if it is already), for an item whose submenu is made then.
    void AddMenuItem(QAction* item, std::function<void()> made = {});
    clsSystemTrayIcon& trayIcon() { return *objTrayIcon; }

    // The panel's size in percent (frmOrvaneSize.cpp): the window is resized to the panel at
    // once and the choice remembered in the state file. Only sizes whose window fits the
    // screen's free area are taken (a larger one gives the largest that fits). `--zoom`
    // fixes the size for the run, and the option then waits for the next one.
    int16_t PanelSize() const { return intPanelSize; }
    void PanelSize(int16_t intSize);
    // The largest size whose window, with its frame, fits the screen's free area now.
    int16_t LargestPanelSize() const;
    bool PanelSizeFixed() const { return blnPanelSizeFixed; }
    void FixPanelSize() { blnPanelSizeFixed = true; }

    // ---- The host of clsKeys ----------------------------------------------------------------
    void showText(const std::string& strText) override;
    bool frameDue() override;
    void showStatus(int16_t intCell, const std::string& strText) override;
    void showLabel(int16_t intLabel, const std::string& strCaption, bool blnCard) override;
    void showButton(int16_t intCode, bool blnDown) override;
    void refreshWindows(clsOrvane& engine) override;
    void repaint() override;
    void wait(int16_t intMilliseconds) override;
    void yield() override;
    void post(std::function<void()> event) override;
    std::string openFile(const std::string& strTitle, const std::string& strDescription,
                         const std::string& strPattern) override;
    std::string saveFile(const std::string& strTitle, const std::string& strDescription,
                         const std::string& strPattern) override;
    void errorMessage(const std::string& strMessage) override;
    void copyText(const std::string& strText) override;
    void popupMenu() override;
    // frmOrvaneEdit.cpp: the keyboard's panel menu, the clipboard's text and short notes.
    void panelMenu() override;
    std::string clipboardText() override;
    void note(const std::string& strText) override;

    // The panel menu's Undo, Redo and Paste, which stand above its five items.
    QAction* mnuEdit(int intItem);

  signals:
    // The shut-down path has run: the program may end.
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The panel (frmOrvanePanel.cpp).
    void BuildPanel();
    void BuildKey(const KeyPlace& key);
    ctlLabel* BuildLegend(const KeyPlace& key, const LegendPlace& legend, uint32_t lngColor,
                          bool blnFunction);
    void BuildStrip();
    void BuildSwitches();
    void BuildStatus();
    void Watch(QWidget* child);
    // The switches' knobs and the status cells' names follow the machine (frmOrvaneState.cpp).
    void PaintSwitches(QPainter& painter) const;
    void FollowSwitches();
    void NameStatus(int intCell);

    // Menus and the notification area (frmOrvaneMenus.cpp).
    QMenu& PanelMenu();
    QMenu& TrayMenu();
    // The panel menu shown at `at` (window pixels), its items made to fit the machine now.
    void ShowPanelMenu(QPoint at);
    void AddEditItems(QMenu& menu);
    void SideItems();
    void Away(bool blnWindowAway);
    void ToTray();
    void Restored();

    // The PC keyboard.
    void KeyDown(QKeyEvent* event);
    void KeyUp(QKeyEvent* event);
    void ReleaseHeldKey();
    void KeyUpNow(const PcKey& key);
    void LetGo();
    // Ctrl++ and Ctrl+- step the panel's size; true when the event was one of them.
    bool SizeKey(QKeyEvent* event);
    bool SizeKeyUp(QKeyEvent* event);  // true when the release was that of a size key
    // The size the state file kept, applied before the window is first shown; a size too
    // large for the screen shows as the largest that fits, and stays in the file.
    void RememberedPanelSize();
    // Draws the panel at the size and keeps the window's bottom-right corner where it was.
    void ShowPanelSize(int16_t intSize);
    void ScalePanel(double dblScale);

    clsOrvane objEngine;
    clsKeys objKeys;
    std::unique_ptr<clsSystemTrayIcon> objTrayIcon;
    clsSideWindows* side = nullptr;

    ctlDisplayLED* ctlLedDisplay = nullptr;
    std::array<ctlPushButton*, 100> ctlButtons{};
    std::array<ctlLabel*, 100> lblFunctions{};
    std::array<ctlLabel*, 100> lblAlternates{};
    std::array<ctlLabel*, 26> lblLabels{};
    std::array<ctlLabel*, 4> lblSwitches{};
    std::array<QLabel*, 2> lblStatusCells{};
    int intSwitchLook = -1;  // the switch positions last painted: bit 0 ON, bit 1 RUN
    QMenu* mnuTray = nullptr;
    QMenu* mnuPanel = nullptr;
    std::array<QAction*, 2> mnuTrayItems{};
    std::array<QAction*, 5> mnuPanelItems{};
    std::array<QAction*, 3> mnuEditItems{};
    QList<QAction*> mnuAddedItems;
    std::vector<std::function<void()>> menuMade;  // run once when the panel menu is made
    bool blnAway = false;  // the window is in the notification area (or minimised)

    QString strStateFile;
    clsFileLock lock;  // the same lock orvane-cli takes on a state file
    bool blnMessagesToStandardError = false;
    int intMessagesTold = 0;
    clsHandOver handOver;
    QString strDialogFolder;
    std::optional<bool> trayOverride;
    bool blnStarted = false;
    bool blnExit = false;     // the program closes the window: the shut-down path
    bool blnClosing = false;  // the shut-down path has run
    // The clocks of yield and frameDue, which run at every step of a program: whether each has
    // been started is kept beside it, as QElapsedTimer asks the library.
    QElapsedTimer yieldClock;
    bool blnYieldTimed = false;
    int intYieldCalls = 0;     // yields since the clock was last read
    QElapsedTimer frameClock;  // since the display was last given a step's result
    bool blnFrameTimed = false;
    int intFrameCalls = 0;  // frameDue calls since the clock was last read
    QPointF lastRelease;    // the last mouse release on the panel, in window pixels

    // The PC key last pressed, so that its release names the same key, and the filter that
    // tells its auto-repeat from new strokes; a release held back by the filter is carried
    // out by the timer.
    PcKey lastKey;
    clsRepeatFilter keyRepeats;
    QTimer tmrReleaseWait;

    int16_t intPanelSize = 100;
    std::vector<PanelPart> panelParts;  // the panel's parts as they stand at 100 %
    bool blnPanelSizeFixed = false;
    clsRepeatFilter sizeRepeats;  // Ctrl++ and Ctrl+-, whose releases are their own
};

}  // namespace orvane
