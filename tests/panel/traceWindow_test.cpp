// The trace window on the panel: how the Options window, the panel menu and its close button
// turn tracing on and off, where it is placed, the lines it shows at each speed, the newest
// 10,000 of them, Copy, Save As and Clear, the option kept in the state file, and a run that
// the step limit of --max-steps stops.
#include <QAbstractItemModel>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include "modListing.h"
#include "panel/windowFixture.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmOptions.h"
#include "windows/frmProgram.h"
#include "windows/frmTrace.h"

namespace orvane::testing {
namespace {

class TraceWindow : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->TrayAvailable(true);
        side = new clsPanelWindows(*window);
    }

    frmTrace& Trace() const { return side->trace(); }
    const clsTape& Tape() const { return window->keys().tape(); }
    void Open() {
        side->mnuTrace->trigger();
        ASSERT_TRUE(Trace().isVisible());
    }
    // The Options command with the trace box set to `blnOn`, closed with "&Ok".
    void Options(bool blnOn, bool* blnTickedBefore = nullptr) {
        modals.Expect([blnOn, blnTickedBefore](QWidget* modal) {
            auto* options = qobject_cast<frmOptions*>(modal);
            ASSERT_NE(options, nullptr) << modal->windowTitle().toStdString();
            EXPECT_TRUE(options->ctlDebug->isEnabled());
            if (blnTickedBefore != nullptr) *blnTickedBefore = options->ctlDebug->isChecked();
            if (options->ctlDebug->isChecked() != blnOn) {
                QTest::mouseClick(options->ctlDebug, Qt::LeftButton);
            }
            QTest::mouseClick(options->cmdOK, Qt::LeftButton);
        });
        window->MenuClick(2);
    }
    void Import(const char* strListing) {
        std::string strError;
        ASSERT_TRUE(ImportListing(window->engine(), strListing, strError)) << strError;
    }
    // Lets the batch that waits for the end of its frame come.
    void NextFrame() { QTest::qWait(3 * frmTrace::FrameMilliseconds); }

    QStringList Rows() const {
        QStringList rows;
        for (int r = 0; r < Trace().rows(); ++r)
            rows << Trace().row(r);
        return rows;
    }
    QStringList TapeLines() const {
        QStringList lines;
        for (size_t i = 0; i < Tape().size(); ++i)
            lines << QString::fromLatin1(Tape().line(i));
        return lines;
    }

    ModalDriver modals;
    clsPanelWindows* side = nullptr;  // owned by the window
};

// ---- On and off ---------------------------------------------------------------------------

TEST_F(TraceWindow, ThePanelMenuOpensItFromAnItemBeforeExit) {
    EXPECT_EQ(PanelMenuCaptions(),
              QStringList({"&Undo\tCtrl+Z", "Re&do\tCtrl+Y", "Pa&ste\tCtrl+V", "&Reset", "&Load",
                           "&Options", "&About", "&Program", "&Trace", "&Exit"}));
    EXPECT_EQ(window->mnuMenu(4)->text(), "&Exit");
    // Not built until asked for; nothing is traced.
    EXPECT_TRUE(window->findChildren<frmTrace*>().isEmpty());
    EXPECT_FALSE(window->keys().taping());

    Open();
    EXPECT_TRUE(window->keys().trace());
    EXPECT_TRUE(window->keys().taping());
    EXPECT_TRUE(Trace().placed());
    EXPECT_EQ(Trace().windowTitle(), QStringLiteral("Orvane - Trace "));
    EXPECT_FALSE(Trace().frameGeometry().intersects(window->frameGeometry()));
    // Wide enough for a line without a horizontal scroll.
    EXPECT_GE(Trace().lstTape->viewport()->width(),
              Trace().lstTape->fontMetrics().horizontalAdvance(
                  QString(static_cast<qsizetype>(clsTape::Width()), QChar('0'))));
}

TEST_F(TraceWindow, PlacedLikeTheProgramWindowClearOfTheWindowsPlaced) {
    side->mnuProgram->trigger();
    const QRect program = side->program().frameGeometry();
    const QSize size = Trace().size();  // before its first showing, without a frame
    Open();
    // The test screen has no room for both beside the calculator: where the program window
    // stands is taken, and the trace window goes where ProgramPlace puts it (its own tests are in
    // programWindow_test).
    const QRect screen = window->screen()->availableGeometry();
    const QPoint expected =
        ProgramPlace(window->frameGeometry(), window->geometry().height(), screen, size, {program});
    EXPECT_EQ(Trace().frameGeometry().topLeft(), expected);
    EXPECT_NE(ProgramPlace(window->frameGeometry(), window->geometry().height(), screen, size, {}),
              expected);
    EXPECT_EQ(Trace().frameGeometry().top(), window->frameGeometry().top());
}

TEST_F(TraceWindow, TheOptionsBoxTurnsItOnAndOffAndTheCloseButtonOff) {
    bool blnTicked = true;
    Options(true, &blnTicked);
    EXPECT_FALSE(blnTicked);
    EXPECT_TRUE(Trace().isVisible());
    EXPECT_TRUE(window->keys().taping());
    Click(5);
    EXPECT_EQ(Tape().total(), 1);

    Options(false, &blnTicked);
    EXPECT_TRUE(blnTicked);
    EXPECT_FALSE(Trace().isVisible());
    EXPECT_FALSE(window->keys().trace());
    Click(5);
    EXPECT_EQ(Tape().total(), 1);  // no line while off

    // The menu turns it on again, where it was; its close button turns it off, and the
    // Options window shows that.
    const QPoint where = Trace().pos();
    Open();
    EXPECT_EQ(Trace().pos(), where);
    EXPECT_FALSE(Trace().close());
    EXPECT_FALSE(Trace().isVisible());
    EXPECT_FALSE(window->keys().taping());
    Options(false, &blnTicked);
    EXPECT_FALSE(blnTicked);
}

TEST_F(TraceWindow, ItFollowsTheMainWindowToTheTrayAndBack) {
    Open();
    window->close();
    EXPECT_FALSE(Trace().isVisible());
    EXPECT_TRUE(window->keys().taping());  // the tape goes on meanwhile
    window->RestoreWindow();
    EXPECT_TRUE(Trace().isVisible());
    Trace().close();
    window->close();
    window->RestoreWindow();
    EXPECT_FALSE(Trace().isVisible());
}

// ---- Lines ----------------------------------------------------------------------------------

TEST_F(TraceWindow, KeysByHandShowAtOnceAndAHiddenWindowCatchesUp) {
    Open();
    NextFrame();
    // No lines came within the last frame: the key's line shows at once.
    Click(5);
    EXPECT_EQ(Rows(), QStringList({"     5                    5."}));
    NextFrame();
    Click(41);
    EXPECT_EQ(Rows(),
              QStringList({"     5                    5.", "     ENTER              5.00"}));

    window->close();
    Clicks({3, 61});
    window->RestoreWindow();
    EXPECT_EQ(Rows(), TapeLines());
    EXPECT_EQ(Rows().last(), QStringLiteral("     +                  8.00"));
}

TEST_F(TraceWindow, AtTheNormalSpeedEveryStepsLineShowsAsTheStepRuns) {
    Import("LBL A\n1\n+\n2\n*\nRTN\n");
    Open();
    NextFrame();
    // Each time the list takes lines: how many.
    std::vector<int> batches;
    QObject::connect(Trace().lstTape->model(), &QAbstractItemModel::rowsInserted,
                     [&batches](const QModelIndex&, int intFirst, int intLast) {
                         batches.push_back(intLast - intFirst + 1);
                     });
    window->Click(11);
    NextFrame();
    EXPECT_EQ(Rows(), TapeLines());
    ASSERT_EQ(Rows().size(), 1 + 1 + 6 + 1);
    // GSB A, the start and the first step come together: no refresh reaches the list while
    // the key that starts the run is held. Then each step on its own, as its step delay
    // begins, and the stop within a frame after the last one.
    EXPECT_EQ(batches, (std::vector<int>{3, 1, 1, 1, 1, 1, 1}));
}

TEST_F(TraceWindow, AtTheVeryFastSpeedLinesComeInBatchesAtMostOnceAFrame) {
    window->keys().speed(Speed::VeryFast);
    Import("LBL A\nSTO I\nLBL 1\nDSZ\nGTO 1\nRTN\n");
    Open();
    NextFrame();
    const int intBefore = Trace().batches();
    Clicks({1, 5, 0, 0});
    QElapsedTimer clock;
    clock.start();
    window->Click(11);
    const qint64 intElapsed = clock.elapsed();
    const int intBatches = Trace().batches() - intBefore;
    // 4,500 step lines, taken at most once a frame (and once more for a frame begun before).
    EXPECT_GT(Tape().total(), 4500);
    EXPECT_LE(intBatches, 2 + intElapsed / frmTrace::FrameMilliseconds);
    EXPECT_LT(intBatches, Tape().total() / 10);
    NextFrame();
    EXPECT_EQ(Rows(), TapeLines());
    EXPECT_EQ(Display(), " 1,500.00");
}

TEST_F(TraceWindow, ItShowsTheNewestTenThousandLines) {
    window->keys().speed(Speed::VeryFast);
    Import("LBL A\nSTO I\nLBL 1\nDSZ\nGTO 1\nRTN\n");
    Open();
    Clicks({4, 0, 0, 0});
    window->Click(11);
    NextFrame();
    EXPECT_EQ(Tape().size(), 10000u);
    EXPECT_EQ(Trace().rows(), 10000);
    EXPECT_EQ(Rows(), TapeLines());
    // Like paper, the list has moved on to the newest line.
    const QModelIndex last = Trace().lstTape->model()->index(9999, 0);
    EXPECT_TRUE(Trace().lstTape->viewport()->rect().intersects(Trace().lstTape->visualRect(last)));
}

// ---- Commands -------------------------------------------------------------------------------

TEST_F(TraceWindow, CopySaveAsAndClear) {
    Open();
    Clicks({5, 41, 3, 61});
    const std::string strTape = Tape().Text();
    ASSERT_EQ(strTape,
              "     5                    5.\n     ENTER              5.00\n"
              "     3                    3.\n     +                  8.00\n");

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Trace().cmdCopy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), strTape);

    QString strTitle;
    modals.Expect(ChooseFile(FilePath("run"), &strTitle));  // typed without ".txt"
    QTest::mouseClick(Trace().cmdSave, Qt::LeftButton);
    EXPECT_EQ(strTitle, QStringLiteral("Save As"));
    QFile file(FilePath("run.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), strTape);

    // A file that cannot be written is reported and nothing else changes.
    QString strBoxTitle, strText;
    modals.Expect(ChooseFile(FilePath("no/such/folder.txt")));
    modals.Expect(ReadMessage(&strBoxTitle, &strText));
    QTest::mouseClick(Trace().cmdSave, Qt::LeftButton);
    EXPECT_EQ(strBoxTitle, QStringLiteral("Error"));
    EXPECT_TRUE(strText.contains(QStringLiteral("Cannot write to folder.txt")))
        << strText.toStdString();

    QTest::mouseClick(Trace().cmdClear, Qt::LeftButton);
    EXPECT_EQ(Tape().size(), 0u);
    EXPECT_EQ(Trace().rows(), 0);
    Click(7);
    NextFrame();
    EXPECT_EQ(Rows(), QStringList({"     7                    7."}));
}

// ---- The state file ---------------------------------------------------------------------------

TEST_F(TraceWindow, TheOptionIsKeptInTheStateFileAndOpensTheWindowAtTheNextStart) {
    Open();
    window.reset();  // the shut-down writes the state file
    QCoreApplication::processEvents();
    QFile file(StateFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\r\nTrace=True\r\n"));

    window = std::make_unique<frmOrvane>();
    window->TrayAvailable(true);
    side = new clsPanelWindows(*window);
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_TRUE(window->keys().trace());
    EXPECT_TRUE(window->keys().taping());
    EXPECT_TRUE(Trace().isVisible());
    Click(5);
    NextFrame();
    EXPECT_EQ(Rows(), QStringList({"     5                    5."}));

    // Off, the key goes from the file again.
    Trace().close();
    window.reset();
    QCoreApplication::processEvents();
    QFile again(StateFile());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_FALSE(again.readAll().contains("Trace"));
}

TEST_F(TraceWindow, AStepLimitStopsAnEndlessLoopInTheWindow) {
    window->keys().stepLimit(300);
    window->keys().speed(Speed::VeryFast);
    Import("LBL A\nGTO A\n");
    Open();
    window->Click(11);
    EXPECT_TRUE(window->keys().limited());
    EXPECT_FALSE(window->engine().busy());
    EXPECT_EQ(window->keys().stepsRun(), 300);
    NextFrame();
    EXPECT_EQ(Rows().last(), QStringLiteral("-- stop at 001, step limit"));
}

}  // namespace
}  // namespace orvane::testing
