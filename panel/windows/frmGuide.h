// The guide's window: the user's guide and the key reference, rendered from their Markdown by
// Qt. Links between the documents and to their headings are followed inside the window; a
// link to a folder or to the web opens outside it. Back and Forward (Alt+Left, Alt+Right) go
// through the places visited as a web browser does, Contents (Ctrl+Home) goes to the top of
// the first document shown. The window fits the screen's free area.
#pragma once

#include <QAction>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWidget>
#include <vector>

namespace orvane {

class frmGuide : public QWidget {
    Q_OBJECT

  public:
    explicit frmGuide(QWidget* parent = nullptr);

    // Shows a document from its top, as a new place in the history; false when it cannot be
    // read, and then `error` tells why. The first document shown is the one Contents goes
    // back to.
    bool Open(const QString& strFile);
    const QString& error() const { return strError; }
    // What a click on a link does. True when the window followed it itself.
    bool Follow(const QUrl& link);
    // Whether the document shown has a heading with this anchor.
    bool hasHeading(const QString& strSlug) const;
    QTextBrowser& browser() { return *txtGuide; }
    // The document shown.
    const QUrl& document() const { return objDocument; }

    // The history: back, forward, and the first document's top.
    void Back();
    void Forward();
    void Contents();

    QToolButton* cmdBack = nullptr;
    QToolButton* cmdForward = nullptr;
    QToolButton* cmdContents = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // A place visited: a document and how far down it was read.
    struct Place {
        QString strFile;
        int intScroll = 0;
    };

    QToolButton* Button(const QString& strText, const QKeySequence& keys, const QString& strTip);
    bool Load(const QString& strFile);
    bool ScrollToHeading(const QString& strSlug);
    int Scroll() const;
    // Notes where the reader is, then makes the place now shown the newest in the history.
    void Visit();
    void Revisit(size_t intPlace);
    void EnableButtons();
    void FitScreen();

    QTextBrowser* txtGuide = nullptr;
    QUrl objDocument;
    QString strHome;
    std::vector<Place> history;
    size_t intHere = 0;
    bool blnFitted = false;
    QString strError;
};

}  // namespace orvane
