/*
 * A window of its own for the Markdown guide, with Back, Forward and Contents buttons above a text
 * browser. Links are handled here rather than by the browser: a local .md link loads that file and
 * scrolls to a heading found by its slug, and anything else goes to the desktop's handler. Each
 * place is kept in `history` as a file and a scroll position, and intHere marks the current one.
 * Open sets the Contents target on the first successful call only, and every move records the
 * place left before the new one shows.
 */
#include "windows/frmGuide.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "layout/modZoom.h"
#include "platform/modGuide.h"
#include "platform/modWindows.h"

namespace orvane {

namespace {

// Qt's Markdown gives headings no anchors, so a link to one is found by its text.
QTextBlock Heading(const QTextDocument& document, const QString& strSlug) {
    // The first heading whose slug matches wins; an invalid block means there is no such heading.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && HeadingSlug(block.text()) == strSlug)
            return block;
    }
    return {};
}

// The size the window asks for.
constexpr QSize WantedSize(720, 800);

}  // namespace

frmGuide::frmGuide(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Orvane - Guide"));
    cmdBack = Button(QStringLiteral("Back"), QKeySequence(Qt::ALT | Qt::Key_Left),
                     QStringLiteral("The place before (Alt+Left)"));
    connect(cmdBack, &QToolButton::clicked, this, &frmGuide::Back);
    cmdForward = Button(QStringLiteral("Forward"), QKeySequence(Qt::ALT | Qt::Key_Right),
                        QStringLiteral("The place after (Alt+Right)"));
    connect(cmdForward, &QToolButton::clicked, this, &frmGuide::Forward);
    cmdContents = Button(QStringLiteral("Contents"), QKeySequence(Qt::CTRL | Qt::Key_Home),
                         QStringLiteral("The guide's beginning (Ctrl+Home)"));
    connect(cmdContents, &QToolButton::clicked, this, &frmGuide::Contents);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addWidget(cmdContents);
    buttons->addStretch(1);

    txtGuide = new QTextBrowser(this);
    // Without this the browser would follow links itself, bypassing the history and the slug
    // lookup in Follow.
    txtGuide->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(txtGuide);
    connect(txtGuide, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Follow(link); });
    resize(WantedSize);
    EnableButtons();
}

QToolButton* frmGuide::Button(const QString& strText, const QKeySequence& keys,
                              const QString& strTip) {
    auto* button = new QToolButton(this);
    button->setText(strText);
    button->setToolTip(strTip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the text
    // The keys work wherever the focus is in the window, the text included.
    auto* keysAction = new QAction(this);
    keysAction->setShortcut(keys);
    keysAction->setShortcutContext(Qt::WindowShortcut);
    // The shortcut is bound to the window, so it still fires while its button is disabled; the
    // test keeps it in step with the button.
    connect(keysAction, &QAction::triggered, button, [button] {
        if (button->isEnabled()) button->click();
    });
    addAction(keysAction);
    return button;
}

bool frmGuide::Open(const QString& strFile) {
    // Taken before Load, so that only the first successful Open sets the home file; a failed one
    // leaves history empty and the next Open still counts as first.
    const bool blnFirst = history.empty();
    if (!Load(strFile)) return false;
    txtGuide->verticalScrollBar()->setValue(0);
    if (blnFirst) strHome = QFileInfo(strFile).absoluteFilePath();
    Visit();
    return true;
}

bool frmGuide::Load(const QString& strFile) {
    QFile file(strFile);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A file that cannot be opened leaves an error here; an empty file reads without error and
    // shows as an empty guide.
    if (file.error() != QFileDevice::NoError) {
        strError = QStringLiteral("Cannot read ") + QFileInfo(strFile).fileName() +
                   QStringLiteral("\n") + file.errorString();
        return false;
    }
    strError.clear();
    // Read into a document of its own and then shown: built inside the browser, whose layout
    // follows every insertion, the reference's tables take seconds instead of milliseconds.
    auto* document = new QTextDocument(txtGuide);
    const QUrl place = QUrl::fromLocalFile(QFileInfo(strFile).absoluteFilePath());
    document->setBaseUrl(place);  // the pictures and links beside the document
    document->setMarkdown(QString::fromUtf8(text));
    txtGuide->setDocument(document);  // deletes the one before, its child
    // Set only after a successful read, so a failed Load leaves the shown document and its URL as
    // they were.
    objDocument = place;
    return true;
}

bool frmGuide::Follow(const QUrl& link) {
    // Resolved against the shown file, so a relative link such as "keys.md#stack" finds the file
    // beside it.
    const QUrl target = objDocument.resolved(link);
    if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);
        return false;
    }
    const QFileInfo file(target.toLocalFile());
    if (file.isDir() || file.suffix().compare(QLatin1String("md"), Qt::CaseInsensitive) != 0) {
        QDesktopServices::openUrl(target);  // the program folder, a picture
        return false;
    }
    // The place left is noted before the new one is shown.
    if (!history.empty()) history[intHere].intScroll = Scroll();
    // A link within the same file only scrolls; the document is not read again.
    if (file.absoluteFilePath() != QFileInfo(objDocument.toLocalFile()).absoluteFilePath()) {
        if (!Load(file.absoluteFilePath())) return false;
    }
    bool blnFollowed = true;
    if (target.hasFragment()) {
        // A heading that is not found leaves the scroll as it is, and the place is still recorded;
        // only the result tells the caller.
        blnFollowed = ScrollToHeading(target.fragment());
    } else {
        txtGuide->verticalScrollBar()->setValue(0);
    }
    Visit();
    return blnFollowed;
}

void frmGuide::Back() {
    if (intHere > 0) Revisit(intHere - 1);
}

void frmGuide::Forward() {
    if (intHere + 1 < history.size()) Revisit(intHere + 1);
}

void frmGuide::Contents() {
    if (strHome.isEmpty()) return;
    if (!history.empty()) history[intHere].intScroll = Scroll();
    if (QFileInfo(objDocument.toLocalFile()).absoluteFilePath() != strHome && !Load(strHome))
        return;
    txtGuide->verticalScrollBar()->setValue(0);
    Visit();
}

int frmGuide::Scroll() const {
    return txtGuide->verticalScrollBar()->value();
}

void frmGuide::Visit() {
    const Place here{QFileInfo(objDocument.toLocalFile()).absoluteFilePath(), Scroll()};
    if (!history.empty()) {
        // With places A, B, C and intHere 0, following a link to D trims the list to A and then
        // adds D, giving A, D with intHere 1.
        history.resize(intHere + 1);  // a new way from here: the places ahead are gone
        const Place& last = history.back();
        // Following a link to the place already shown adds nothing.
        if (last.strFile == here.strFile && last.intScroll == here.intScroll) {
            EnableButtons();
            return;
        }
    }
    history.push_back(here);
    intHere = history.size() - 1;
    EnableButtons();
}

void frmGuide::Revisit(size_t intPlace) {
    // The place left keeps its scroll position even if the Load below fails, in which case intHere
    // stays where it was.
    history[intHere].intScroll = Scroll();
    const Place& place = history[intPlace];
    if (QFileInfo(objDocument.toLocalFile()).absoluteFilePath() != place.strFile &&
        !Load(place.strFile))
        return;
    intHere = intPlace;
    txtGuide->verticalScrollBar()->setValue(place.intScroll);
    EnableButtons();
}

void frmGuide::EnableButtons() {
    cmdBack->setEnabled(intHere > 0);
    cmdForward->setEnabled(intHere + 1 < history.size());
    cmdContents->setEnabled(!strHome.isEmpty());
}

bool frmGuide::hasHeading(const QString& strSlug) const {
    return Heading(*txtGuide->document(), strSlug).isValid();
}

bool frmGuide::ScrollToHeading(const QString& strSlug) {
    const QTextBlock block = Heading(*txtGuide->document(), strSlug);
    if (!block.isValid()) return false;
    QTextCursor cursor(block);
    txtGuide->setTextCursor(cursor);
    // The block's top in document coordinates is the vertical scroll value that brings it to the
    // top of the view.
    const QRectF place = txtGuide->document()->documentLayout()->blockBoundingRect(block);
    txtGuide->verticalScrollBar()->setValue(static_cast<int>(place.top()));
    return true;
}

void frmGuide::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing is fitted, so a size the user chooses later is kept.
    if (!blnFitted) {
        blnFitted = true;
        FitScreen();
    }
}

void frmGuide::FitScreen() {
    const QScreen* shown = screen();
    if (shown == nullptr) return;
    const QRect area = shown->availableGeometry();
    const QSize frame = FrameAround(*this);
    // The window only ever shrinks, to the screen's available area less the frame that FrameAround
    // reports; with a height of 800, an area of 700 and a frame of 30 it becomes 670.
    resize(std::min(width(), area.width() - frame.width()),
           std::min(height(), area.height() - frame.height()));
    KeepOnScreen(*this);
}

}  // namespace orvane
