// The panel menu's "E&xamples" and "&Guide" (F1), placed before "&Exit" after "&Program".
// Examples lists the installed example programs by title, each loaded as a program card with
// its captions on the label strip; Guide shows the user's guide in a window of its own.
//
//     frmOrvane window;
//     new clsHelpMenu(window);  // owned by the window
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <memory>
#include <vector>

#include "modExamples.h"

namespace orvane {

class frmGuide;
class frmOrvane;

class clsHelpMenu : public QObject {
    Q_OBJECT

  public:
    // The folders are where the programs and the guide are found (DocumentFolder by default).
    explicit clsHelpMenu(frmOrvane& main, QString strProgramFolder = {},
                         QString strDocumentFolder = {});

    QAction* mnuExamples = nullptr;  // its submenu is made with the panel menu
    QAction* mnuGuide = nullptr;
    // The list of examples, made when first needed.
    QMenu* examples();
    // The guide's window, made when first shown.
    frmGuide* guide() const { return objGuide; }

    // Lists the programs anew (done each time the submenu opens).
    void ListExamples();
    void LoadExample(std::size_t intProgram);
    void ShowGuide();

  private:
    frmOrvane& window;
    QString strPrograms;
    QString strDocuments;
    frmGuide* objGuide = nullptr;
    std::unique_ptr<QMenu> objExamples;
    std::vector<ExampleProgram> programs;
};

}  // namespace orvane
