// What the program and trace windows share: a side window as high as the calculator, with a
// list of lines in a fixed-pitch font and a row of command buttons below it. It opens beside
// the main window without taking the keyboard, is placed the first time where ProgramPlace
// says, and gives the keyboard back to the calculator after each command.
#pragma once

#include <QFont>
#include <QLayout>
#include <QListView>
#include <QRect>
#include <QString>
#include <vector>

#include "windows/frmStack.h"

namespace orvane {

class frmOrvane;

class frmListWindow : public frmSideWindow {
    Q_OBJECT

  public:
    // The first placement beside the main window, clear of the windows in `taken`.
    void Place(const std::vector<QRect>& taken);

  protected:
    // The window titled "Orvane - `strName` ".
    frmListWindow(frmOrvane& main, const QString& strName);

    // The lists' fixed-pitch font, in which the columns of a line stand under each other.
    static QFont ListFont();

    // Sets `list` up as both windows show it (no selection, no focus, no horizontal scroll,
    // rows of one height), puts it above `buttons`, and makes the window wide enough for a
    // line `intLineWidth` pixels wide.
    void Arrange(QListView& list, QLayout* buttons, int intLineWidth);

    // Hands the keyboard back to the calculator after a command.
    void BackToPanel();

    frmOrvane& window;
    QString strDialogFolder;  // where the next file dialog starts
};

}  // namespace orvane
