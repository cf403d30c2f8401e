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

QFont TapeFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

}  // namespace

frmTrace::frmTrace(frmOrvane& main)
    : frmListWindow(main, QStringLiteral("Trace")), tape(main.keys().tape()) {
    model = new clsTapeRows(tape, this);
    list = new QListView(this);
    list->setModel(model);
    list->setFont(TapeFont());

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
    Arrange(*list, buttons,
            QFontMetrics(list->font())
                .horizontalAdvance(QString(static_cast<qsizetype>(clsTape::Width()), QChar('0'))));

    frame.setSingleShot(true);
    connect(&frame, &QTimer::timeout, this, &frmTrace::Batch);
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

}  // namespace orvane
