// The guide's window: the user's guide and the key reference, rendered from their Markdown by
// Qt. Links between the documents and to their headings are followed inside the window; a
// link to a folder or to the web opens outside it.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace orvane {

class frmGuide : public QWidget {
    Q_OBJECT

  public:
    explicit frmGuide(QWidget* parent = nullptr);

    // Shows a document; false when it cannot be read, and then `error` tells why.
    bool Open(const QString& strFile);
    const QString& error() const { return strError; }
    // What a click on a link does. True when the window followed it itself.
    bool Follow(const QUrl& link);
    // Whether the document shown has a heading with this anchor.
    bool hasHeading(const QString& strSlug) const;
    QTextBrowser& browser() { return *txtGuide; }
    // The document shown.
    const QUrl& document() const { return source; }

  private:
    bool ScrollToHeading(const QString& strSlug);

    QTextBrowser* txtGuide = nullptr;
    QUrl source;
    QString strError;
};

}  // namespace orvane
