#include "windows/frmGuide.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "platform/modGuide.h"

namespace orvane {

namespace {

// Qt's Markdown gives headings no anchors, so a link to one is found by its text.
QTextBlock Heading(const QTextDocument& document, const QString& strSlug) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && HeadingSlug(block.text()) == strSlug)
            return block;
    }
    return {};
}

}  // namespace

frmGuide::frmGuide(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Orvane - Guide"));
    txtGuide = new QTextBrowser(this);
    txtGuide->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtGuide);
    connect(txtGuide, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Follow(link); });
    resize(720, 800);
}

bool frmGuide::Open(const QString& strFile) {
    QFile file(strFile);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    source = place;
    txtGuide->verticalScrollBar()->setValue(0);
    return true;
}

bool frmGuide::Follow(const QUrl& link) {
    const QUrl target = source.resolved(link);
    if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);
        return false;
    }
    const QFileInfo file(target.toLocalFile());
    if (file.isDir() || file.suffix().compare(QLatin1String("md"), Qt::CaseInsensitive) != 0) {
        QDesktopServices::openUrl(target);  // the program folder, a picture
        return false;
    }
    if (file.absoluteFilePath() != QFileInfo(source.toLocalFile()).absoluteFilePath()) {
        if (!Open(file.absoluteFilePath())) return false;
    }
    if (target.hasFragment()) return ScrollToHeading(target.fragment());
    txtGuide->verticalScrollBar()->setValue(0);
    return true;
}

bool frmGuide::hasHeading(const QString& strSlug) const {
    return Heading(*txtGuide->document(), strSlug).isValid();
}

bool frmGuide::ScrollToHeading(const QString& strSlug) {
    const QTextBlock block = Heading(*txtGuide->document(), strSlug);
    if (!block.isValid()) return false;
    QTextCursor cursor(block);
    txtGuide->setTextCursor(cursor);
    const QRectF place = txtGuide->document()->documentLayout()->blockBoundingRect(block);
    txtGuide->verticalScrollBar()->setValue(static_cast<int>(place.top()));
    return true;
}

}  // namespace orvane
