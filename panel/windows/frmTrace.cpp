/*
 * Shows the engine's tape in a list view through a clsTapeRows model, with Copy, Save As and Clear
 * buttons, in the frmListWindow layout sized to one tape line. Refresh, a single-shot timer and an
 * elapsed clock together make Batch run at most once per FrameMilliseconds. Batch asks the model
 * to Follow the tape and keeps the view at the bottom only if it was there already. Each command
 * ends with BackToPanel.
 */
#include "windows/frmTrace.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QScrollBar>
#include <QShowEvent>

#include "platform/modDialogs.h"
#include "windows/clsTapeRows.h"
#include "windows/frmOrvane.h"

namespace orvane {

frmTrace::frmTrace(frmOrvane& main)
    : frmListWindow(main, QStringLiteral("Trace")), tape(main.keys().tape()) {
    model = new clsTapeRows(tape, this);
    lstTape = new QListView(this);
    lstTape->setModel(model);
    lstTape->setFont(ListFont());

    cmdCopy = new QPushButton(QStringLiteral("Copy"), this);
    cmdSave = new QPushButton(QStringLiteral("Save As\u2026"), this);
    cmdClear = new QPushButton(QStringLiteral("Clear"), this);
    connect(cmdCopy, &QPushButton::clicked, this, &frmTrace::CopyTape);
    connect(cmdSave, &QPushButton::clicked, this, &frmTrace::SaveTape);
    connect(cmdClear, &QPushButton::clicked, this, &frmTrace::ClearTape);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClear);
    // The width hint is the advance of Width() zeros in the list's font, so a full tape line fits.
    Arrange(*lstTape, buttons,
            QFontMetrics(lstTape->font())
                .horizontalAdvance(QString(static_cast<qsizetype>(clsTape::Width()), QChar('0'))));

    // Single-shot, so at most one batch is ever pending.
    tmrFrame.setSingleShot(true);
    connect(&tmrFrame, &QTimer::timeout, this, &frmTrace::Batch);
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
    if (tmrFrame.isActive() || !model->behind()) return;
    // With no batch yet, the clock counts as a full frame old, so the first line goes through at
    // once. A batch 10 ms ago starts the timer for the remaining 6 ms.
    const qint64 intSince = sinceBatch.isValid() ? sinceBatch.elapsed() : FrameMilliseconds;
    if (intSince >= FrameMilliseconds) {
        Batch();
    } else {
        tmrFrame.start(static_cast<int>(FrameMilliseconds - intSince));
    }
}

void frmTrace::Batch() {
    // Batch is also called directly from Refresh, showEvent and ClearTape, so a pending timer is
    // stopped here to avoid a second batch.
    tmrFrame.stop();
    if (!model->behind()) return;
    // Like paper, the list moves on with the tape, unless the user is reading further up.
    const QScrollBar* bar = lstTape->verticalScrollBar();
    // Read before Follow, because the new rows raise the maximum.
    const bool blnAtEnd = bar->value() >= bar->maximum();
    model->Follow();
    if (blnAtEnd) lstTape->scrollToBottom();
    sinceBatch.start();
    ++intBatches;
}

void frmTrace::showEvent(QShowEvent* event) {
    frmSideWindow::showEvent(event);
    // Lines that came while the window was hidden did not reach it.
    Batch();
    lstTape->scrollToBottom();
}

// ---- The commands -------------------------------------------------------------------------

void frmTrace::CopyTape() {
    window.copyText(tape.Text());
    BackToPanel();
}

void frmTrace::SaveTape() {
    const QString strFile = SaveFileDialog(this, QStringLiteral("Save As"), QStringLiteral("Trace"),
                                           QStringLiteral("*.txt"), strDialogFolder);
    std::string strError;
    // An empty name means the dialog was cancelled, so nothing is written.
    if (!strFile.isEmpty() && !SaveTapeFile(tape, EncodedName(strFile), strError)) {
        window.errorMessage(strError);
    }
    BackToPanel();
}

void frmTrace::ClearTape() {
    tape.Clear();
    // The list catches up with the cleared tape now rather than at the next refresh.
    Batch();
    BackToPanel();
}

}  // namespace orvane
