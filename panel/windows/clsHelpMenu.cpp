#include "windows/clsHelpMenu.h"

#include <QDir>
#include <QFileInfo>

#include "modExampleCard.h"
#include "platform/modDialogs.h"
#include "platform/modGuide.h"
#include "windows/frmGuide.h"
#include "windows/frmOrvane.h"

namespace orvane {

clsHelpMenu::clsHelpMenu(frmOrvane& main, QString strProgramFolder, QString strDocumentFolder)
    : QObject(&main),
      window(main),
      strPrograms(std::move(strProgramFolder)),
      strDocuments(std::move(strDocumentFolder)) {
    if (strPrograms.isEmpty()) strPrograms = DocumentFolder(QStringLiteral("programs"));
    if (strDocuments.isEmpty()) strDocuments = DocumentFolder(QStringLiteral("docs"));

    // The list itself is made with the panel menu, and its titles read when it opens: most
    // runs never open it, and making it at start cost memory.
    mnuExamples = new QAction(QStringLiteral("E&xamples"), this);
    mnuExamples->setEnabled(!strPrograms.isEmpty() && HasExamplePrograms(EncodedName(strPrograms)));
    main.AddMenuItem(mnuExamples, [this] { examples(); });

    mnuGuide = new QAction(QStringLiteral("&Guide"), this);
    mnuGuide->setShortcut(QKeySequence(Qt::Key_F1));
    mnuGuide->setShortcutContext(Qt::WindowShortcut);
    connect(mnuGuide, &QAction::triggered, this, &clsHelpMenu::ShowGuide);
    main.AddMenuItem(mnuGuide);
    main.addAction(mnuGuide);  // F1 works with the menu closed
}

QMenu* clsHelpMenu::examples() {
    if (objExamples == nullptr) {
        // A pop-up window with no parent widget: a picture of the main window lays out every
        // widget under it, and measuring each title of a closed list is wasted.
        objExamples = std::make_unique<QMenu>();
        connect(objExamples.get(), &QMenu::aboutToShow, this, &clsHelpMenu::ListExamples);
        mnuExamples->setMenu(objExamples.get());
    }
    return objExamples.get();
}

void clsHelpMenu::ListExamples() {
    QMenu* list = examples();
    list->clear();
    programs = strPrograms.isEmpty() ? std::vector<ExampleProgram>()
                                     : ExamplePrograms(EncodedName(strPrograms));
    for (std::size_t n = 0; n < programs.size(); ++n) {
        // "&" would mark a shortcut letter.
        QString strTitle = QString::fromUtf8(programs[n].strTitle.c_str());
        strTitle.replace(QLatin1Char('&'), QLatin1String("&&"));
        list->addAction(strTitle, this, [this, n] { LoadExample(n); });
    }
    mnuExamples->setEnabled(!programs.empty());
}

void clsHelpMenu::LoadExample(std::size_t intProgram) {
    if (intProgram >= programs.size()) return;
    std::string strError;
    if (!orvane::LoadExample(window.keys(), programs[intProgram], strError))
        window.errorMessage(strError);
}

void clsHelpMenu::ShowGuide() {
    const QString strFile = QDir(strDocuments).filePath(QStringLiteral("guide.md"));
    if (objGuide == nullptr) objGuide = new frmGuide(&window);
    if (strDocuments.isEmpty() || !QFileInfo::exists(strFile)) {
        window.errorMessage("The guide is not installed" +
                            (strDocuments.isEmpty() ? std::string(".")
                                                    : " in " + strDocuments.toStdString() + "."));
        return;
    }
    if (!objGuide->Open(strFile)) {
        window.errorMessage(objGuide->error().toStdString());
        return;
    }
    objGuide->show();
    objGuide->raise();
    objGuide->activateWindow();
}

}  // namespace orvane
