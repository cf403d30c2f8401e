#include "windows/frmOptions.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "clsOrvane.h"
#include "modPanelSize.h"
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

    fraFrames[0] = new QGroupBox(QStringLiteral("Speed"), this);
    PlaceTwips(*fraFrames[0], 135, 120, 2362, 1980);
    // The empty note lies over the "Fast" button: made first, so that it lies below it, and
    // deaf to the mouse, so that a click on "Fast" reaches the button.
    lblText = new QLabel(fraFrames[0]);
    lblText->setWordWrap(true);
    lblText->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceTwips(*lblText, 405, 945, 1755, 195);
    for (size_t n = 0; n < ctlSpeeds.size(); ++n) {
        ctlSpeeds[n] = new QRadioButton(QString::fromLatin1(SpeedNames[n]), fraFrames[0]);
        PlaceTwips(*ctlSpeeds[n], 120, SpeedTops[n], 2000, 200);
    }
    ctlSpeeds[2]->setChecked(true);

    fraFrames[1] = new QGroupBox(QStringLiteral("Display"), this);
    PlaceTwips(*fraFrames[1], 2640, 120, 2362, 1095);
    ctlDisplays[0] = new QCheckBox(QStringLiteral("Show stack contents."), fraFrames[1]);
    PlaceTwips(*ctlDisplays[0], 120, 338, 2200, 200);
    ctlDisplays[1] = new QCheckBox(QStringLiteral("Show memory registers."), fraFrames[1]);
    PlaceTwips(*ctlDisplays[1], 120, 660, 2200, 200);
    ctlDisplays[0]->setChecked(stack.isVisible());
    ctlDisplays[1]->setChecked(registers.isVisible());

    fraFrames[2] = new QGroupBox(QStringLiteral("Debug"), this);
    PlaceTwips(*fraFrames[2], 2640, 1320, 2362, 775);
    ctlDebug = new QCheckBox(QStringLiteral("Trace program execution."), fraFrames[2]);
    PlaceTwips(*ctlDebug, 120, 338, 2200, 200);

    BuildPanelFrame();

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    PlaceTwips(*cmdOK, 3840, 3180, 1095, 315);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::hide);
    okPlace = cmdOK->pos();
    windowSize = size();
    FitPanelFrame();

    connect(&stack, &frmSideWindow::closedByUser, this,
            [this] { ctlDisplays[0]->setChecked(false); });
    connect(&registers, &frmSideWindow::closedByUser, this,
            [this] { ctlDisplays[1]->setChecked(false); });
}

void frmOptions::BuildPanelFrame() {
    // The frame lays itself out: its texts decide its size, whatever the font.
    fraFrames[3] = new QGroupBox(QStringLiteral("Panel"), this);
    ctlContinuous =
        new QCheckBox(QStringLiteral("Keep memory when switched off or closed (continuous memory)"),
                      fraFrames[3]);
    lblSize = new QLabel(QStringLiteral("&Size:"), fraFrames[3]);
    cboSize = new QComboBox(fraFrames[3]);
    cboSize->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ListSizes(PanelSizes.back());
    lblSize->setBuddy(cboSize);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(lblSize);
    sizeRow->addWidget(cboSize);
    sizeRow->addStretch(1);
    auto* rows = new QVBoxLayout(fraFrames[3]);
    // Close margins, as the window's other frames have, so that at the window's own font
    // the frame keeps the place it was drawn with.
    rows->setContentsMargins(8, 2, 8, 4);
    rows->setSpacing(2);
    rows->addWidget(ctlContinuous);
    rows->addLayout(sizeRow);
    PlaceTwips(*fraFrames[3], 135, 2200, 4867, 880);
    panelPlace = fraFrames[3]->geometry();
    connect(ctlContinuous, &QCheckBox::toggled, this, &frmOptions::continuousChosen);
    connect(cboSize, &QComboBox::activated, this, [this](int intIndex) {
        emit sizeChosen(static_cast<int16_t>(cboSize->itemData(intIndex).toInt()));
    });
}

void frmOptions::FitPanelFrame() {
    if (fraFrames[3] == nullptr || cmdOK == nullptr) return;
    // The window's own size holds while the frame's texts fit its place; where they do not,
    // the frame grows to the right and down, and the window and its Ok button with it.
    fraFrames[3]->ensurePolished();  // measured as it will be drawn
    const QSize needed = fraFrames[3]->sizeHint();
    const QSize growth(std::max(0, needed.width() - panelPlace.width()),
                       std::max(0, needed.height() - panelPlace.height()));
    fraFrames[3]->setGeometry(QRect(panelPlace.topLeft(), panelPlace.size() + growth));
    cmdOK->move(okPlace + QPoint(growth.width(), growth.height()));
    setFixedSize(windowSize + growth);
}

void frmOptions::ListSizes(int16_t intLargest) {
    const QSignalBlocker quiet(cboSize);
    cboSize->clear();
    for (int16_t intSize : PanelSizes) {
        if (intSize == PanelSizes.front() || intSize <= intLargest)
            cboSize->addItem(QString::number(intSize) + QStringLiteral(" %"), intSize);
    }
}

void frmOptions::ShowPanelSettings(bool blnContinuous, int16_t intSize, bool blnSizeFixed,
                                   int16_t intLargest) {
    const QSignalBlocker quiet(ctlContinuous);
    ctlContinuous->setChecked(blnContinuous);
    ListSizes(intLargest);
    cboSize->setCurrentIndex(std::max(0, cboSize->findData(intSize)));
    cboSize->setEnabled(!blnSizeFixed);
    lblSize->setEnabled(!blnSizeFixed);
    cboSize->setToolTip(blnSizeFixed ? QStringLiteral("Set by --zoom for this run") : QString());
}

Speed frmOptions::speed() const {
    for (size_t n = 0; n < ctlSpeeds.size(); ++n) {
        if (ctlSpeeds[n]->isChecked()) return Speeds[n];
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

void frmOptions::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A new font (the desktop's, or the window's own) measures the texts anew, once the
    // controls have taken it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QMetaObject::invokeMethod(this, &frmOptions::FitPanelFrame, Qt::QueuedConnection);
}

void frmOptions::showEvent(QShowEvent* event) {
    FitPanelFrame();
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
