// The program's icon in the desktop's notification area, while the main window lives there.
// The window makes itself the icon's parent at start-up, which gives the icon the window's
// picture and its caption as the tooltip, and shows it; the icon goes away when this object
// is destroyed. A left double-click asks for the window back (doubleClicked); the right
// button opens the menu given with Menu, the window's tray menu.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <cstdint>

class QMenu;
class QWidget;

namespace orvane {

class clsSystemTrayIcon : public QObject {
    Q_OBJECT

  public:
    // The longest tooltip: the notification record holds 64 characters, the last a zero.
    static constexpr int ToolTipLength = 63;

    explicit clsSystemTrayIcon(QObject* parent = nullptr);
    ~clsSystemTrayIcon() override;

    // Puts the icon into the notification area with the current tooltip, once a parent with
    // an icon is set; otherwise it does nothing. Returns 0.
    int16_t Show();

    // The tooltip the next Show uses; an icon already shown keeps its old one.
    QString ToolTip() const { return strToolTip; }
    void ToolTip(const QString& strTip) { strToolTip = strTip; }

    // The window that owns the icon. Setting it takes the window's icon unless one was taken
    // before, and its caption as the tooltip when the tooltip is still empty.
    QWidget* Parent() const { return frmParent; }
    void Parent(QWidget* parent);

    void Menu(QMenu* menu);

    // What the notification area shows now.
    bool Shown() const { return icon.isVisible(); }
    QString ShownToolTip() const { return icon.toolTip(); }
    QIcon ShownIcon() const { return icon.icon(); }

  signals:
    void doubleClicked();

  private:
    QSystemTrayIcon icon;
    QPointer<QWidget> frmParent;
    QIcon picture;
    QString strToolTip;
};

}  // namespace orvane
