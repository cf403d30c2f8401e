#include "windows/frmAbout.h"

#include <QFrame>
#include <QScreen>
#include <algorithm>

#include "clsOrvane.h"
#include "layout/modFont.h"
#include "layout/modTwips.h"
#include "windows/frmStack.h"

namespace orvane {

namespace {

constexpr std::array<int, 4> LineTops = {300, 540, 840, 1080};

SystemInfo RunningSystem() {
    SystemInfo info;
    QuerySystem(info);  // on failure `info` holds the "(Unknown)" texts
    return info;
}

// Today's memories and system names are longer than the labels were made for. The size keeps
// its right edge and grows to the left; the name beside it wraps into the free space below
// (down to the "&Ok" button's top) rather than being cut off.
void FitMemoryLabels(QLabel& name, QLabel& size) {
    const int intGap = RoundHalfEven(PixelsFromTwips(3900 - 3795));
    const int intBottom = RoundHalfEven(PixelsFromTwips(2280 - 60));
    const QRect box = size.geometry();
    const int intWidth = std::max(box.width(), size.sizeHint().width());
    size.setAlignment(Qt::AlignRight | Qt::AlignTop);
    size.setGeometry(box.right() + 1 - intWidth, box.top(), intWidth, box.height());
    name.setWordWrap(true);
    name.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int intNameWidth = size.x() - intGap - name.x();
    const int intNameHeight = std::max(name.height(), name.heightForWidth(intNameWidth));
    name.resize(intNameWidth, std::min(intNameHeight, intBottom - name.y()));
}

}  // namespace

void SetUpDialog(QDialog& dialog, const QString& strCaption, int intWidthTwips,
                 int intHeightTwips) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowTitle(strCaption);
    // DejaVu Sans runs wider than the dialogs' texts were laid out for: a 7.5-point size
    // keeps "Show memory registers." and "Trace program execution." whole in their boxes.
    dialog.setFont(PanelFont(7.5));
    dialog.setFixedSize(RoundHalfEven(PixelsFromTwips(intWidthTwips)),
                        RoundHalfEven(PixelsFromTwips(intHeightTwips)));
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}

frmAbout::frmAbout(const SystemInfo& info, const QIcon& icon, QWidget* parent) : QDialog(parent) {
    SetUpDialog(*this, QStringLiteral("About ") + QString::fromLatin1(ProductName), 5100, 2805);

    auto* icoAbout = new QLabel(this);
    PlaceTwips(*icoAbout, 180, 180, 480, 480);
    icoAbout->setPixmap(icon.pixmap(icoAbout->size()));

    const QString texts[] = {info.strName, SystemVersionLine(info), ProgramVersionLine(),
                             QString::fromLatin1(LicenceLine)};
    for (size_t n = 0; n < lblLines.size(); ++n) {
        lblLines[n] = new QLabel(texts[n].trimmed(), this);
        lblLines[n]->setWordWrap(true);
        lblLines[n]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PlaceTwips(*lblLines[n], 1200, LineTops[n], 3795, 255);
    }

    auto* frmBar = new QFrame(this);
    frmBar->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    PlaceTwips(*frmBar, 1140, 1380, 3915, 30);

    lblMemory[0] = new QLabel(QStringLiteral("Memory Available to ") + info.strName + u':', this);
    lblMemory[1] = new QLabel(MemoryText(info.intMemory), this);
    PlaceTwips(*lblMemory[0], 1200, 1560, 2595, 195);
    PlaceTwips(*lblMemory[1], 3900, 1560, 1095, 195);
    FitMemoryLabels(*lblMemory[0], *lblMemory[1]);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    PlaceTwips(*cmdOK, 3840, 2280, 1095, 315);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnScreen(*this);
}

frmAbout::frmAbout(QWidget* parent)
    : frmAbout(RunningSystem(), parent ? parent->windowIcon() : QIcon(), parent) {}

void frmAbout::Command(QWidget& main) {
    frmAbout about(&main);
    about.exec();
    main.activateWindow();
}

}  // namespace orvane
