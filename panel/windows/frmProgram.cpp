#include "windows/frmProgram.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QShowEvent>
#include <algorithm>
#include <string_view>

#include "clsOrvane.h"
#include "modListing.h"
#include "modPanelConfiguration.h"
#include "platform/modDialogs.h"
#include "windows/frmOrvane.h"

namespace orvane {

namespace {

// A pasted text larger than this is no listing, and reading it would only keep the user
// waiting; a listing file has the same bound.
constexpr qsizetype ClipboardLimit = 1024 * 1024;

// The last step the listing shows: the last one in use.
int16_t LastListedStep(const clsOrvane& engine) {
    return std::max<int16_t>(0, std::min(engine.used(), engine.steps()));
}

// The widest line a listing can hold: the last step with the longest codes and name.
int WidestLine(const QFontMetrics& metrics) {
    int intWidest = metrics.horizontalAdvance(QStringLiteral("000"));
    for (const Mnemonic& entry : MnemonicTable()) {
        const QString strLine =
            QString::fromLatin1(ListingLine(PanelConfiguration.intSteps, entry.strCode));
        intWidest = std::max(intWidest, metrics.horizontalAdvance(strLine));
    }
    return intWidest;
}

}  // namespace

QPoint ProgramPlace(const QRect& mainFrame, int intMainClientHeight, const QRect& screen,
                    const QSize& size, const std::vector<QRect>& taken) {
    const int d = SideStep(mainFrame, intMainClientHeight);
    const int L = mainFrame.left();
    const int intTop = mainFrame.top();
    // Places on the left share their right edge with the step's place, those on the right
    // their left edge, so that a window wider than the calculator grows away from it.
    const auto leftOf = [&](int k) {
        return k < 0 ? L + k * d + mainFrame.width() - size.width() : L + k * d;
    };
    const auto fits = [&](int x) {
        return !screen.isValid() ||
               (x >= screen.left() && x + size.width() <= screen.left() + screen.width());
    };
    const auto clear = [&](int x) {
        const QRect place(QPoint(x, intTop), size);
        return std::none_of(taken.begin(), taken.end(),
                            [&](const QRect& window) { return window.intersects(place); });
    };
    for (const int k : {-3, 3, -2, 2, -1, 1}) {
        const int x = leftOf(k);
        if (fits(x) && clear(x)) return {x, intTop};
    }
    int x = leftOf(-1);
    if (screen.isValid()) {
        x = std::clamp(x, screen.left(),
                       std::max(screen.left(), screen.left() + screen.width() - size.width()));
    }
    return {x, intTop};
}

frmProgram::frmProgram(frmOrvane& main) : frmListWindow(main, QStringLiteral("Program")) {
    lstListing = new QListWidget(this);  // no selection: only the counter marks a row
    lstListing->setFont(ListFont());

    cmdExport = new QPushButton(QStringLiteral("Export\u2026"), this);
    cmdImport = new QPushButton(QStringLiteral("Import\u2026"), this);
    cmdCopy = new QPushButton(QStringLiteral("Copy"), this);
    cmdPaste = new QPushButton(QStringLiteral("Paste"), this);
    connect(cmdExport, &QPushButton::clicked, this, &frmProgram::ExportListing);
    connect(cmdImport, &QPushButton::clicked, this, &frmProgram::ImportListing);
    connect(cmdCopy, &QPushButton::clicked, this, &frmProgram::CopyListing);
    connect(cmdPaste, &QPushButton::clicked, this, &frmProgram::PasteListing);

    auto* buttons = new QGridLayout;
    buttons->addWidget(cmdExport, 0, 0);
    buttons->addWidget(cmdImport, 0, 1);
    buttons->addWidget(cmdCopy, 1, 0);
    buttons->addWidget(cmdPaste, 1, 1);
    Arrange(*lstListing, buttons, WidestLine(QFontMetrics(lstListing->font())));
}

// ---- The listing --------------------------------------------------------------------------

void frmProgram::Refresh(const clsOrvane& engine) {
    if (!blnBuilt || Changed(engine)) Rebuild(engine);
    Mark(engine.counter());
}

bool frmProgram::Changed(const clsOrvane& engine) const {
    const int16_t intLast = LastListedStep(engine);
    if (static_cast<size_t>(intLast) != shownSteps.size()) return true;
    for (int16_t n = 1; n <= intLast; ++n) {
        if (engine.programStep(n) != shownSteps[n - 1]) return true;
    }
    return false;
}

void frmProgram::Rebuild(const clsOrvane& engine) {
    const int16_t intLast = LastListedStep(engine);
    shownSteps.resize(intLast);
    for (int16_t n = 1; n <= intLast; ++n)
        shownSteps[n - 1] = engine.programStep(n);

    // Row 0 stands for step 000, where the counter rests before a program and after a reset.
    QStringList lines{QStringLiteral("000")};
    rowSteps.assign(1, 0);
    stepRows.assign(static_cast<size_t>(intLast) + 1, -1);
    stepRows[0] = 0;
    for (const ListingRow& row : ListingRows(engine)) {
        stepRows[row.intStep] = static_cast<int>(rowSteps.size());
        rowSteps.push_back(row.intStep);
        lines << QString::fromLatin1(row.strLine);
    }
    lstListing->clear();
    lstListing->addItems(lines);
    intMarkedRow = -1;
    intMarkedCounter = -1;
    blnBuilt = true;
    ++intRebuilds;
}

void frmProgram::Mark(int16_t intCounter) {
    if (intCounter == intMarkedCounter) return;
    intMarkedCounter = intCounter;
    const bool blnListed = intCounter >= 0 && static_cast<size_t>(intCounter) < stepRows.size();
    const int intRow = blnListed ? stepRows[intCounter] : -1;
    if (intRow == intMarkedRow) return;
    Highlight(intMarkedRow, false);
    Highlight(intRow, true);
    intMarkedRow = intRow;
    if (intRow >= 0) lstListing->scrollToItem(lstListing->item(intRow));
}

void frmProgram::Highlight(int intRow, bool blnOn) {
    QListWidgetItem* item = intRow >= 0 ? lstListing->item(intRow) : nullptr;
    if (item == nullptr) return;
    item->setBackground(blnOn ? palette().highlight() : QBrush());
    item->setForeground(blnOn ? palette().highlightedText() : QBrush());
}

void frmProgram::showEvent(QShowEvent* event) {
    frmSideWindow::showEvent(event);
    // Keys pressed while the window was hidden did not reach it.
    Refresh(window.engine());
}

// ---- The commands -------------------------------------------------------------------------

void frmProgram::ExportListing() {
    const QString strFile =
        SaveFileDialog(this, QStringLiteral("Export"), QStringLiteral("Listing"),
                       QStringLiteral("*.txt"), strDialogFolder);
    std::string strError;
    if (!strFile.isEmpty() && !ExportListingFile(window.engine(), EncodedName(strFile), strError)) {
        window.errorMessage(strError);
    }
    BackToPanel();
}

void frmProgram::ImportListing() {
    const QString strFile =
        OpenFileDialog(this, QStringLiteral("Import"), QStringLiteral("Listing"),
                       QStringLiteral("*.txt"), strDialogFolder);
    if (!strFile.isEmpty()) {
        std::string strError;
        if (window.keys().ImportListingFile(EncodedName(strFile), strError)) {
            Refresh(window.engine());  // the main window's refresh skips it while off
        } else {
            window.errorMessage(strError);
        }
    }
    BackToPanel();
}

void frmProgram::CopyListing() {
    window.copyText(ProgramListing(window.engine()));
    BackToPanel();
}

void frmProgram::PasteListing() {
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    std::string strError;
    if (text.size() > ClipboardLimit) {
        window.errorMessage("the clipboard holds too much text for a listing");
    } else if (window.keys().ImportListing(
                   std::string_view(text.constData(), static_cast<size_t>(text.size())),
                   strError)) {
        Refresh(window.engine());  // the main window's refresh skips it while off
    } else {
        window.errorMessage(strError);
    }
    BackToPanel();
}

}  // namespace orvane
