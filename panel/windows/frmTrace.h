// The trace window: the calculator's trace tape (clsTape), one line for every step a program
// runs and every key carried out by hand, with X after it, and marks where a run starts, pauses
// and stops. Like paper it scrolls on as lines come, unless the user has scrolled back to read;
// it shows the newest 10,000 lines the tape keeps. Its buttons copy the tape to the clipboard,
// save it as a text file ("Save As…") and clear it.
//
// It is a side window like the program window (frmProgram.h): created once and hidden, placed
// as the program window is the first time it is shown, hidden rather than closed. The main
// window's refresh after every key code reaches it while it is visible. A program at the
// Very Fast speed makes lines far faster than a screen shows them, so the lines reach the list
// in batches, at most once a frame; when the last batch is older than a frame, as between the
// steps of the Normal speed, a line reaches it at once.
#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include "windows/frmListWindow.h"

namespace orvane {

class clsTape;
class clsTapeRows;
class frmOrvane;

class frmTrace : public frmListWindow {
    Q_OBJECT

  public:
    // The length of a frame, in milliseconds: the list takes new lines at most this often.
    static constexpr int FrameMilliseconds = 16;

    explicit frmTrace(frmOrvane& main);

    // The lines the tape has taken since the list last looked go to it now, or at the end of
    // the frame when the list took some less than a frame ago.
    void Refresh();

    // The three commands, as the buttons carry them out. Saving does nothing when the dialog
    // is cancelled; a file that cannot be written is reported in the calculator's error box.
    void CopyTape();
    void SaveTape();
    void ClearTape();

    // The list and what it shows: row r's text, and how often it has taken new lines.
    QListView* lstTape = nullptr;
    int rows() const;
    QString row(int intRow) const;
    int batches() const { return intBatches; }

    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Batch();

    clsTape& tape;
    clsTapeRows* model = nullptr;
    QTimer tmrFrame;
    QElapsedTimer sinceBatch;
    int intBatches = 0;
};

}  // namespace orvane
