#include "windows/frmTrace.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "clsOrvane.h"
#include "layout/modPanelLayout.h"
#include "modFile.h"
#include "platform/modDialogs.h"
#include "windows/clsTapeRows.h"
#include "windows/frmOrvane.h"
#include "windows/frmProgram.h"

namespace orvane {

namespace {

constexpr int Margin = 6;

QFont TapeFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

}  // namespace

frmTrace::frmTrace(frmOrvane& main)
    : frmSideWindow(QString::fromLatin1(ProductName) + QStringLiteral(" - Trace "), PanelWidth,
                    PanelHeight, &main),
      window(main),
      tape(main.keys().tape()),
      strDialogFolder(QDir::currentPath()) {
    // Opened by the Options window or the panel menu, it leaves the keyboard with the
    // calculator.
    setAttribute(Qt::WA_ShowWithoutActivating);

    model = new clsTapeRows(tape, this);
    list = new QListView(this);
    list->setModel(model);
    list->setFont(TapeFont());
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every row is as high as the first: 10,000 rows lay out without measuring each.
    list->setUniformItemSizes(true);

    copyButton = new QPushButton(QStringLiteral("Copy"), this);
    saveButton = new QPushButton(QStringLiteral("Save As\u2026"), this);
    clearButton = new QPushButton(QStringLiteral("Clear"), this);
    connect(copyButton, &QPushButton::clicked, this, &frmTrace::CopyTape);
    connect(saveButton, &QPushButton::clicked, this, &frmTrace::SaveTape);
    connect(clearButton, &QPushButton::clicked, this, &frmTrace::ClearTape);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(clearButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    frame.setSingleShot(true);
    connect(&frame, &QTimer::timeout, this, &frmTrace::Batch);

    // As high as the calculator, and wide enough for a line without a horizontal scroll.
    const QFontMetrics metrics(list->font());
    const int intListWidth =
        metrics.horizontalAdvance(QString(static_cast<qsizetype>(clsTape::Width()), QChar('0'))) +
        style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * list->frameWidth() + 4 * Margin;
    setFixedSize(std::max(width(), intListWidth + 2 * Margin), height());
}

int frmTrace::rows() const {
    return model->rowCount();
}

QString frmTrace::row(int intRow) const {
    return model->data(model->index(intRow)).toString();
}

// ---- Lines in batches ---------------------------------------------------------------------

void frmTrace::Refresh() {
    // A batch is due at the end of the frame already: nothing more to do for this line.
    if (frame.isActive() || !model->behind()) return;
    const qint64 intSince = sinceBatch.isValid() ? sinceBatch.elapsed() : FrameMilliseconds;
    if (intSince >= FrameMilliseconds) {
        Batch();
    } else {
        frame.start(static_cast<int>(FrameMilliseconds - intSince));
    }
}

void frmTrace::Batch() {
    frame.stop();
    if (!model->behind()) return;
    // Like paper, the list moves on with the tape, unless the user is reading further up.
    const QScrollBar* bar = list->verticalScrollBar();
    const bool blnAtEnd = bar->value() >= bar->maximum();
    model->Follow();
    if (blnAtEnd) list->scrollToBottom();
    sinceBatch.start();
    ++intBatches;
}

void frmTrace::Place(const std::vector<QRect>& taken) {
    Settle(window, ProgramPlace(window.frameGeometry(), window.geometry().height(),
                                ScreenArea(window), frameGeometry().size(), taken));
}

void frmTrace::showEvent(QShowEvent* event) {
    frmSideWindow::showEvent(event);
    // Lines that came while the window was hidden did not reach it.
    Batch();
    list->scrollToBottom();
}

// ---- The commands -------------------------------------------------------------------------

void frmTrace::CopyTape() {
    window.copyText(tape.Text());
    BackToPanel();
}

void frmTrace::SaveTape() {
    const QString strFile = SaveFileDialog(this, QStringLiteral("Save As"), QStringLiteral("Trace"),
                                           QStringLiteral("*.txt"), strDialogFolder);
    if (!strFile.isEmpty() && !ReplaceFile(QFile::encodeName(strFile).toStdString(), tape.Text())) {
        window.errorMessage("Cannot write to " + QFileInfo(strFile).fileName().toStdString() +
                            "\nIt may be write protected.");
    }
    BackToPanel();
}

void frmTrace::ClearTape() {
    tape.Clear();
    Batch();
    BackToPanel();
}

void frmTrace::BackToPanel() {
    if (window.isVisible()) window.activateWindow();
}

}  // namespace orvane
