// The About window: the running system's name and version, the program's version line and
// the computer's physical memory (modSystem). It is made afresh for each showing and closed by
// "&Ok".
//
// The two dialog windows of the panel menu, this one and Options, share their frame: fixed
// size, a close button only, not in the task bar, above other windows, centred on the screen.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

#include "platform/modSystem.h"

namespace orvane {

// The About window's line on the program's licence (the full text is in COPYING).
inline constexpr const char* LicenceLine = "Licence: GNU GPL, version 3 or later";

// The dialogs' frame, with a client area of the given size in twips.
void SetUpDialog(QDialog& dialog, const QString& strCaption, int intWidthTwips, int intHeightTwips);
// Centres the window on the part of its screen that windows may take.
void CentreOnScreen(QWidget& window);

class frmAbout : public QDialog {
    Q_OBJECT

  public:
    // The lines for `info`, beside `icon`.
    frmAbout(const SystemInfo& info, const QIcon& icon, QWidget* parent = nullptr);
    // The lines for the running system, beside the parent's icon.
    explicit frmAbout(QWidget* parent = nullptr);

    // The About command: the window shown modally, then the focus back to `main`.
    static void Command(QWidget& main);

    // Line 0 the system's name, 1 its version, 2 the program's version, 3 the licence
    // (LicenceLine); memory 0 "Memory Available to ...:", 1 the size.
    const QLabel& lblSystemType(int intLine) const { return *lblLines.at(intLine); }
    const QLabel& lblAboutMemory(int intPart) const { return *lblMemory.at(intPart); }
    QPushButton* cmdOK = nullptr;

  private:
    std::array<QLabel*, 4> lblLines{};
    std::array<QLabel*, 2> lblMemory{};
};

}  // namespace orvane
