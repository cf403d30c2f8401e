// The main window's Undo, Redo and Paste (the panel menu's first items and the keys Ctrl+Z,
// Ctrl+Shift+Z or Ctrl+Y and Ctrl+V, which the keystroke layer carries out), the panel menu
// opened from the keyboard, and the short notes that say why a paste did nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <QToolTip>

#include "widgets/ctlDisplayLED.h"
#include "windows/frmOrvane.h"

namespace orvane {

namespace {

// How long a note stays, in milliseconds.
constexpr int NoteMilliseconds = 4000;

}  // namespace

void frmOrvane::AddEditItems(QMenu& menu) {
    // The keys are named after a tab, where menus show them; they work through the keyboard
    // map, not as shortcuts of these items.
    mnuEditItems[0] =
        menu.addAction(QStringLiteral("&Undo\tCtrl+Z"), this, [this] { objKeys.Undo(); });
    mnuEditItems[1] =
        menu.addAction(QStringLiteral("Re&do\tCtrl+Y"), this, [this] { objKeys.Redo(); });
    mnuEditItems[2] =
        menu.addAction(QStringLiteral("Pa&ste\tCtrl+V"), this, [this] { objKeys.Paste(); });
}

QAction* frmOrvane::mnuEdit(int intItem) {
    PanelMenu();
    return mnuEditItems.at(static_cast<size_t>(intItem));
}

void frmOrvane::ShowPanelMenu(QPoint at) {
    QMenu& menu = PanelMenu();
    mnuPanelItems[1]->setText(objEngine.run() ? QStringLiteral("&Load") : QStringLiteral("&Save"));
    const bool blnFree = !objEngine.busy() && !objEngine.off();
    mnuEditItems[0]->setEnabled(blnFree && objKeys.undoLevels() > 0);
    mnuEditItems[1]->setEnabled(blnFree && objKeys.redoLevels() > 0);
    // Numbers are pasted in RUN mode. In PRGM mode the item is not shown at all: its "s" is
    // Save's then, and a menu skips only the letters of items it does not show.
    mnuEditItems[2]->setEnabled(blnFree);
    mnuEditItems[2]->setVisible(objEngine.run());
    menu.popup(mapToGlobal(at));
}

void frmOrvane::panelMenu() {
    // Below the display's left end, where a right click on the panel would open it.
    if (blnAway || !isVisible()) return;
    ShowPanelMenu(ctlLedDisplay->geometry().bottomLeft());
}

std::string frmOrvane::clipboardText() {
    QString strText = QGuiApplication::clipboard()->text();
    // The minus sign of typeset numbers is the calculator's minus.
    strText.replace(QChar(0x2212), QLatin1Char('-'));
    return strText.toLatin1().toStdString();
}

void frmOrvane::note(const std::string& strText) {
    const QPoint at = mapToGlobal(ctlLedDisplay->geometry().bottomLeft());
    QToolTip::showText(at, QString::fromLatin1(strText), this, QRect(), NoteMilliseconds);
}

}  // namespace orvane
