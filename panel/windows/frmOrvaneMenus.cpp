// The main window's two pop-up menus (the panel menu and the tray menu), the way to the
// notification area and back, and the panel menu's commands.
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <cmath>
#include <utility>

#include "layout/modTwips.h"
#include "platform/modMouse.h"
#include "platform/modWindows.h"
#include "windows/clsSideWindows.h"
#include "windows/frmOrvane.h"

namespace orvane {

QMenu& frmOrvane::TrayMenu() {
    if (mnuTray == nullptr) {
        mnuTray = new QMenu(this);
        mnuTrayItems[0] =
            mnuTray->addAction(QStringLiteral("&Restore"), this, &frmOrvane::RestoreWindow);
        mnuTrayItems[0]->setEnabled(blnAway);
        mnuTrayItems[1] = mnuTray->addAction(QStringLiteral("&Exit"), this, &frmOrvane::Exit);
    }
    return *mnuTray;
}

QMenu& frmOrvane::PanelMenu() {
    if (mnuPanel == nullptr) {
        mnuPanel = new QMenu(this);
        AddEditItems(*mnuPanel);
        const char* captions[] = {"&Reset", "&Load", "&Options", "&About", "&Exit"};
        for (int intItem = 0; intItem < 5; ++intItem) {
            mnuPanelItems[intItem] =
                mnuPanel->addAction(QString::fromLatin1(captions[intItem]), this,
                                    [this, intItem] { MenuClick(intItem); });
        }
        mnuPanel->insertActions(mnuPanelItems[4], mnuAddedItems);
        SideItems();
        for (const auto& made : std::exchange(menuMade, {}))
            made();
    }
    return *mnuPanel;
}

QAction* frmOrvane::mnuMenu(int intItem) {
    PanelMenu();
    return mnuPanelItems[intItem];
}

QAction* frmOrvane::mnuAlternate(int intItem) {
    TrayMenu();
    return mnuTrayItems[intItem];
}

// Options and About need the side windows.
void frmOrvane::SideItems() {
    if (mnuPanel == nullptr) return;
    mnuPanelItems[2]->setEnabled(side != nullptr);
    mnuPanelItems[3]->setEnabled(side != nullptr);
}

void frmOrvane::AddMenuItem(QAction* item, std::function<void()> made) {
    mnuAddedItems.append(item);
    if (mnuPanel != nullptr) mnuPanel->insertAction(mnuPanelItems[4], item);
    if (!made) return;
    if (mnuPanel != nullptr) {
        made();
    } else {
        menuMade.push_back(std::move(made));
    }
}

// "&Restore" is enabled while the window is away.
void frmOrvane::Away(bool blnWindowAway) {
    blnAway = blnWindowAway;
    if (mnuTray != nullptr) mnuTrayItems[0]->setEnabled(blnAway);
}

void frmOrvane::MenuClick(int intItem) {
    switch (intItem) {
        case 0:
        case 1:
            objKeys.MenuCommand(static_cast<int16_t>(intItem));  // Reset; Load or Save
            break;
        case 2:
        case 3:
            if (side != nullptr) {
                if (intItem == 2) {
                    side->Options();
                } else {
                    side->About();
                }
            }
            activateWindow();
            objKeys.MenuCommand(static_cast<int16_t>(intItem));  // refreshes the display
            break;
        case 4:
            Exit();
            break;
        default:
            break;
    }
}

void frmOrvane::PopupMenu(int16_t intButton, float x, float y) {
    if (intButton != RightButton) return;
    // While the window is away in the notification area the call comes from the icon.
    const bool blnAway = isMinimized() || !isVisible();
    if (!blnAway) {
        const int16_t A = ClientWidthTwips(*this), C = ClientHeightTwips(*this);
        if (!(x > 0 && x < A && y > 0 && y < C)) return;
        ShowPanelMenu(QPoint(static_cast<int>(std::lround(PixelsFromTwips(x))),
                             static_cast<int>(std::lround(PixelsFromTwips(y)))));
    } else {
        TrayMenu().popup(QCursor::pos());
    }
}

void frmOrvane::popupMenu() {
    // A right-button release on a key, a legend, the strip or a switch label.
    PopupMenu(RightButton, static_cast<float>(TwipsFromPixels(lastRelease.x())),
              static_cast<float>(TwipsFromPixels(lastRelease.y())));
}

void frmOrvane::mouseReleaseEvent(QMouseEvent* event) {
    // The panel's background, the display and the status cells.
    const QPointF at = event->position();
    PopupMenu(ButtonCode(event->button()), static_cast<float>(TwipsFromPixels(at.x())),
              static_cast<float>(TwipsFromPixels(at.y())));
}

void frmOrvane::ToTray() {
    Away(true);
    if (side != nullptr) side->Hide();
    // Without a notification area the window stays minimised in the task bar.
    if (TrayAvailable()) hide();
}

void frmOrvane::RestoreWindow() {
    if (blnClosing) return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (blnAway) Restored();
}

void frmOrvane::Restored() {
    show();
    MakeTopmost(*this);
    Away(false);
    if (side != nullptr) side->Restore();
}

}  // namespace orvane
