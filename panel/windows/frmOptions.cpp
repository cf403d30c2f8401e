#include "windows/frmOptions.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "clsOrvane.h"
#include "layout/modZoom.h"
#include "windows/frmAbout.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"

namespace orvane {

namespace {

constexpr std::array<const char*, 3> SpeedNames = {"Very Fast", "Fast", "Normal"};
constexpr std::array<Speed, 3> Speeds = {Speed::VeryFast, Speed::Fast, Speed::Normal};
constexpr std::array<int, 3> SpeedTops = {338, 940, 1540};

}  // namespace

frmOptions::frmOptions(frmStack& stackWindow, frmRegisters& registersWindow, QWidget* parent)
    : QDialog(parent), stack(stackWindow), registers(registersWindow) {
    SetUpDialog(*this, QString::fromLatin1(ProductName) + QStringLiteral(" - Options "), 5100,
                3705);

    frames[0] = new QGroupBox(QStringLiteral("Speed"), this);
    PlaceTwips(*frames[0], 135, 120, 2362, 1980);
    // The empty note lies over the "Fast" button: made first, so that it lies below it, and
    // deaf to the mouse, so that a click on "Fast" reaches the button.
    lblText = new QLabel(frames[0]);
    lblText->setWordWrap(true);
    lblText->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceTwips(*lblText, 405, 945, 1755, 195);
    for (size_t n = 0; n < speeds.size(); ++n) {
        speeds[n] = new QRadioButton(QString::fromLatin1(SpeedNames[n]), frames[0]);
        PlaceTwips(*speeds[n], 120, SpeedTops[n], 2000, 200);
    }
    speeds[2]->setChecked(true);

    frames[1] = new QGroupBox(QStringLiteral("Display"), this);
    PlaceTwips(*frames[1], 2640, 120, 2362, 1095);
    displays[0] = new QCheckBox(QStringLiteral("Show stack contents."), frames[1]);
    PlaceTwips(*displays[0], 120, 338, 2200, 200);
    displays[1] = new QCheckBox(QStringLiteral("Show memory registers."), frames[1]);
    PlaceTwips(*displays[1], 120, 660, 2200, 200);
    displays[0]->setChecked(stack.isVisible());
    displays[1]->setChecked(registers.isVisible());

    frames[2] = new QGroupBox(QStringLiteral("Debug"), this);
    PlaceTwips(*frames[2], 2640, 1320, 2362, 775);
    debug = new QCheckBox(QStringLiteral("Trace program execution."), frames[2]);
    PlaceTwips(*debug, 120, 338, 2200, 200);

    BuildPanelFrame();

    ok = new QPushButton(QStringLiteral("&Ok"), this);
    PlaceTwips(*ok, 3840, 3180, 1095, 315);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    connect(&stack, &frmSideWindow::closedByUser, this, [this] { displays[0]->setChecked(false); });
    connect(&registers, &frmSideWindow::closedByUser, this,
            [this] { displays[1]->setChecked(false); });
}

void frmOptions::BuildPanelFrame() {
    frames[3] = new QGroupBox(QStringLiteral("Panel"), this);
    PlaceTwips(*frames[3], 135, 2200, 4867, 880);
    continuous = new QCheckBox(
        QStringLiteral("Keep memory when switched off or closed (continuous memory)"), frames[3]);
    PlaceTwips(*continuous, 120, 300, 4650, 200);
    lblSize = new QLabel(QStringLiteral("&Size:"), frames[3]);
    PlaceTwips(*lblSize, 120, 560, 900, 240);
    size = new QComboBox(frames[3]);
    for (int16_t intSize : PanelSizes)
        size->addItem(QString::number(intSize) + QStringLiteral(" %"), intSize);
    PlaceTwips(*size, 1050, 520, 1300, 300);
    lblSize->setBuddy(size);
    connect(continuous, &QCheckBox::toggled, this, &frmOptions::continuousChosen);
    connect(size, &QComboBox::activated, this, [this](int intIndex) {
        emit sizeChosen(static_cast<int16_t>(size->itemData(intIndex).toInt()));
    });
}

void frmOptions::ShowPanelSettings(bool blnContinuous, int16_t intSize, bool blnSizeFixed) {
    const QSignalBlocker quiet(continuous);
    continuous->setChecked(blnContinuous);
    size->setCurrentIndex(std::max(0, size->findData(intSize)));
    size->setEnabled(!blnSizeFixed);
    lblSize->setEnabled(!blnSizeFixed);
    size->setToolTip(blnSizeFixed ? QStringLiteral("Set by --zoom for this run") : QString());
}

Speed frmOptions::speed() const {
    for (size_t n = 0; n < speeds.size(); ++n) {
        if (speeds[n]->isChecked()) return Speeds[n];
    }
    return Speed::Normal;
}

void frmOptions::Command(clsKeys& keys, QWidget& main) {
    exec();                  // returns once the window is hidden: "&Ok", its close button or Esc
    if (blnClosing) return;  // the program is shutting down under the dialog
    Apply(keys, main);
    main.activateWindow();
}

void frmOptions::Apply(clsKeys& keys, QWidget& main) {
    keys.speed(speed());
    // The registers window first, so that the stack window, placed second, goes beyond it.
    if (registersWanted()) {
        if (!registers.placed()) registers.Place(main, stack, keys.engine());
        registers.show();
    } else {
        registers.hide();
    }
    if (stackWanted()) {
        if (!stack.placed()) stack.Place(main, registers.placed());
        stack.show();
    } else {
        stack.hide();
    }
}

void frmOptions::HideSideWindows() {
    registers.hide();
    stack.hide();
}

void frmOptions::ShowSideWindows() {
    if (stackWanted()) stack.show();
    if (registersWanted()) registers.show();
}

void frmOptions::CloseForGood() {
    registers.CloseForGood();
    stack.CloseForGood();
    blnClosing = true;
    setEnabled(false);
    close();
}

void frmOptions::closeEvent(QCloseEvent* event) {
    if (blnClosing) {
        QDialog::closeEvent(event);
        return;
    }
    // The close button hides the window like "&Ok"; the settings stay.
    event->ignore();
    hide();
    setEnabled(true);
}

void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!blnCentred) {
        CentreOnScreen(*this);
        blnCentred = true;
    }
    // Shown again, it would stay where it was in the stacking order, under the side windows
    // that came up since; without a window manager nothing else brings it up or gives it the
    // keyboard.
    raise();
    activateWindow();
}

}  // namespace orvane
