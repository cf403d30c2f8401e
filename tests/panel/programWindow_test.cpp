// The program window: where it is first placed, how the panel menu opens it, the listing and
// its mark following keys, SST and runs, and listings carried out and in through files and the
// clipboard, with a listing that does not read changing nothing.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "modListing.h"
#include "panel/windowFixture.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmProgram.h"

namespace orvane::testing {
namespace {

// ---- First placement ------------------------------------------------------------------------

TEST(ProgramPlace, TakesTheThirdPlaceThenTheNearerOnesThatFitAndAreFree) {
    // A 200 x 460 main window with a 20-pixel title bar: one step is 200 + 10 pixels.
    const QRect mainRight(1000, 100, 200, 460);
    const QRect mainLeft(0, 100, 200, 460);
    const QSize size(250, 460);
    const QRect wide(0, 0, 1920, 1080);
    struct Case {
        const char* name;
        QRect mainFrame;
        QRect screen;
        std::vector<QRect> taken;
        QPoint expected;
    };
    const Case cases[] = {
        // Three steps left, right edge where that place's right edge is: 1000 - 630 + 200 - 250.
        {"third on the left", mainRight, wide, {}, {320, 100}},
        {"no screen known", mainRight, QRect(), {}, {320, 100}},
        {"third on the right when the left is taken",
         mainRight,
         wide,
         {QRect(300, 100, 100, 100)},
         {1630, 100}},
        {"third on the right when the left has no room", mainLeft, wide, {}, {630, 100}},
        // Neither third place is on a narrow screen; the second on the left is not either.
        {"first on the left", mainRight, QRect(600, 0, 700, 1080), {}, {740, 100}},
        {"first on the right when the left one is taken",
         mainRight,
         QRect(600, 0, 1000, 1080),
         {QRect(740, 100, 10, 10)},
         {1210, 100}},
        {"kept on the screen when nothing fits",
         mainRight,
         QRect(900, 0, 400, 1080),
         {},
         {900, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgramPlace(c.mainFrame, 440, c.screen, size, c.taken), c.expected);
    }
}

// ---- The window on the panel --------------------------------------------------------------

class ProgramWindow : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->TrayAvailable(true);
        side = new clsPanelWindows(*window);
    }

    frmProgram& Program() const { return side->program(); }
    void Open() {
        side->mnuProgram->trigger();
        ASSERT_TRUE(Program().isVisible());
    }

    // LBL A 5 ENTER 3 + RTN, keyed in PRGM mode; back in RUN mode.
    void KeyProgram() {
        Switch(93);
        Clicks({31, 25, 11, 5, 41, 3, 61, 35, 22});
        Switch(94);
    }

    // What the window shows: its rows, and whether a row is drawn marked.
    QStringList Rows() const {
        QStringList rows;
        for (int r = 0; r < Program().lstListing->count(); ++r)
            rows << Program().lstListing->item(r)->text();
        return rows;
    }
    bool Marked(int intRow) const {
        return Program().lstListing->item(intRow)->background() == Program().palette().highlight();
    }
    // The window's rows as the listing of the engine's memory says they should be.
    QStringList Expected() {
        QStringList rows{QStringLiteral("000")};
        for (const ListingRow& row : ListingRows(window->engine()))
            rows << QString::fromLatin1(row.strLine);
        return rows;
    }
    // The mark stands on the counter's row, and on no other; on none when the counter's step
    // has no row.
    void ExpectMarkOnCounter() {
        const int16_t intCounter = window->engine().counter();
        int16_t intMarked = -1;
        for (int r = 0; r < Program().lstListing->count(); ++r) {
            EXPECT_EQ(Marked(r), Program().rowStep(r) == intCounter) << "row " << r;
            if (Program().rowStep(r) == intCounter) intMarked = intCounter;
        }
        EXPECT_EQ(Program().markedStep(), intMarked);
    }

    // Program memory as it stands, to compare before and after.
    std::vector<std::string> Memory() {
        std::vector<std::string> steps;
        for (int16_t n = 1; n <= window->engine().used(); ++n)
            steps.push_back(window->engine().programStep(n));
        return steps;
    }

    void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    ModalDriver modals;
    clsPanelWindows* side = nullptr;  // owned by the window
};

TEST_F(ProgramWindow, ThePanelMenuOpensItFromAnItemBeforeExit) {
    EXPECT_EQ(PanelMenuCaptions(),
              QStringList({"&Undo\tCtrl+Z", "Re&do\tCtrl+Y", "Pa&ste\tCtrl+V", "&Reset", "&Load",
                           "&Options", "&About", "&Program", "&Trace", "&Exit"}));
    EXPECT_EQ(window->mnuMenu(4)->text(), "&Exit");  // the menu's own items keep their numbers

    EXPECT_FALSE(Program().isVisible());
    Open();
    EXPECT_TRUE(Program().placed());
    EXPECT_EQ(Program().windowTitle(), QStringLiteral("Orvane - Program "));
    EXPECT_EQ(Rows(), QStringList({"000"}));  // an empty memory, the counter at its top
    ExpectMarkOnCounter();
    // Clear of the calculator.
    EXPECT_FALSE(Program().frameGeometry().intersects(window->frameGeometry()));
}

TEST_F(ProgramWindow, KeyedStepsAppearAsTheyAreKeyedWithTheNewStepMarked) {
    Open();
    Switch(93);
    Clicks({31, 25, 11});  // f LBL A
    EXPECT_EQ(Rows(), QStringList({"000", "001  31 25 11  LBL A"}));
    EXPECT_EQ(Program().markedStep(), 1);
    Clicks({5, 41, 3, 61});
    EXPECT_EQ(Rows().size(), 6);
    EXPECT_EQ(Rows(), Expected());
    ExpectMarkOnCounter();
    EXPECT_EQ(Program().markedStep(), 5);

    // Deleting a step lists the memory again.
    Clicks({35, 44});  // h DEL
    EXPECT_EQ(Rows().size(), 5);
    EXPECT_EQ(Rows(), Expected());
    ExpectMarkOnCounter();
}

TEST_F(ProgramWindow, SstAndBstMoveTheMarkWithoutListingAgain) {
    KeyProgram();
    Open();
    const int intBuilt = Program().rebuilds();
    EXPECT_EQ(Program().markedStep(), 6);  // the counter stays on the last step keyed
    Clicks({22, 83, 0, 0, 0});             // GTO . 000
    ASSERT_EQ(window->engine().counter(), 0);
    ExpectMarkOnCounter();
    // In RUN mode SST carries out the next step and leaves the counter on the one after it.
    for (int16_t intStep = 2; intStep <= 4; ++intStep) {
        window->Click(25);  // SST, which shows its step until the key comes up
        EXPECT_EQ(window->engine().counter(), intStep);
        ExpectMarkOnCounter();
    }
    Click(35);
    window->Click(25);  // h BST
    EXPECT_EQ(Program().markedStep(), 3);
    ExpectMarkOnCounter();
    EXPECT_EQ(Program().rebuilds(), intBuilt);
}

TEST_F(ProgramWindow, TheMarkFollowsARunToWhereItStops) {
    Switch(93);
    Clicks({31, 25, 11, 5, 84, 6, 35, 22});  // LBL A 5 R/S 6 RTN
    Switch(94);
    Open();
    window->Click(11);  // A: runs to its R/S, which leaves the counter on the next step
    EXPECT_EQ(Display(), " 5.00");
    EXPECT_EQ(window->engine().counter(), 4);
    ExpectMarkOnCounter();
    EXPECT_EQ(Program().markedStep(), 4);
    window->Click(84);  // R/S: on to the RTN, which stops past the last step
    EXPECT_EQ(Display(), " 6.00");
    EXPECT_EQ(window->engine().counter(), 6);
    ExpectMarkOnCounter();
    EXPECT_EQ(Program().markedStep(), -1);  // a step with no line: no row is marked
}

TEST_F(ProgramWindow, AHiddenWindowIsNotRefreshedAndCatchesUpWhenShown) {
    Open();
    Program().close();
    EXPECT_FALSE(Program().isVisible());
    const int intBuilt = Program().rebuilds();
    KeyProgram();
    EXPECT_EQ(Program().rebuilds(), intBuilt);
    EXPECT_EQ(Rows(), QStringList({"000"}));
    Open();
    EXPECT_EQ(Program().rebuilds(), intBuilt + 1);
    EXPECT_EQ(Rows(), Expected());
    ExpectMarkOnCounter();
}

TEST_F(ProgramWindow, ItFollowsTheMainWindowToTheTrayAndBackUnlessClosed) {
    Open();
    window->close();  // to the notification area
    EXPECT_FALSE(Program().isVisible());
    window->RestoreWindow();
    EXPECT_TRUE(Program().isVisible());

    Program().close();
    window->close();
    window->RestoreWindow();
    EXPECT_FALSE(Program().isVisible());

    Open();
    window->Exit();
    EXPECT_FALSE(Program().isVisible());
}

// ---- Files and the clipboard ----------------------------------------------------------------

TEST_F(ProgramWindow, ExportWritesTheListingAndImportReadsItBack) {
    KeyProgram();
    Open();
    const std::vector<std::string> program = Memory();
    const std::string strListing = ProgramListing(window->engine());

    QString strTitle;
    modals.Expect(ChooseFile(FilePath("program"), &strTitle));  // typed without ".txt"
    Press(Program().cmdExport);
    EXPECT_EQ(strTitle, QStringLiteral("Export"));
    QFile file(FilePath("program.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), strListing);

    window->MenuClick(0);  // Reset: memory empty
    EXPECT_EQ(window->engine().used(), 0);
    EXPECT_EQ(Rows(), QStringList({"000"}));

    modals.Expect(ChooseFile(FilePath("program.txt"), &strTitle));
    Press(Program().cmdImport);
    EXPECT_EQ(strTitle, QStringLiteral("Import"));
    EXPECT_EQ(Memory(), program);
    EXPECT_EQ(Rows(), Expected());
    ExpectMarkOnCounter();
    window->Click(11);
    EXPECT_EQ(Display(), " 8.00");
}

TEST_F(ProgramWindow, CancelledDialogsChangeNothing) {
    KeyProgram();
    Open();
    const std::vector<std::string> program = Memory();
    modals.Expect(Cancel());
    Press(Program().cmdExport);
    modals.Expect(Cancel());
    Press(Program().cmdImport);
    EXPECT_EQ(modals.Seen(), 2);
    EXPECT_EQ(Memory(), program);
    EXPECT_FALSE(QFile::exists(FilePath(".txt")));
}

TEST_F(ProgramWindow, AnImportClearsTheLabelsOfTheCardThatWasLoaded) {
    KeyProgram();
    // The program goes to a card and comes back from it: its labels are on the strip.
    Switch(93);
    modals.Expect(ChooseFile(FilePath("program.crd")));
    window->MenuClick(1);  // Save
    Switch(94);
    modals.Expect(ChooseFile(FilePath("program.crd")));
    window->MenuClick(1);  // Load
    ASSERT_TRUE(window->keys().cardLook(11));
    ASSERT_EQ(window->keys().caption(11), "A");

    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("LBL B\n2\nRTN\n"));
    Press(Program().cmdPaste);
    EXPECT_FALSE(window->keys().cardLook(11));
    EXPECT_EQ(window->keys().caption(11), "1/x");
    EXPECT_EQ(window->lblLabel(11)->text(), QStringLiteral("1/x"));
}

TEST_F(ProgramWindow, CopyPutsTheListingOnTheClipboardAndPasteReadsItBack) {
    KeyProgram();
    Open();
    const std::vector<std::string> program = Memory();
    QGuiApplication::clipboard()->clear();
    Press(Program().cmdCopy);
    const QString strCopied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(strCopied.toStdString(), ProgramListing(window->engine()));
    EXPECT_TRUE(strCopied.startsWith(QStringLiteral("001  31 25 11  LBL A\n")));

    window->MenuClick(0);  // Reset
    Switch(93);
    Clicks({7, 7});  // two other steps, the counter on the second
    EXPECT_EQ(Display(), " 002-    07");
    Press(Program().cmdPaste);
    EXPECT_EQ(Memory(), program);
    // The display follows: the counter is back on step 000.
    EXPECT_EQ(Display(), " 000-");
    EXPECT_EQ(Rows(), Expected());
    ExpectMarkOnCounter();
}

TEST_F(ProgramWindow, AListingThatDoesNotReadIsReportedAndChangesNothing) {
    KeyProgram();
    Open();
    Clicks({4, 2});
    const std::vector<std::string> program = Memory();
    const std::string strDisplay = Display();
    const int intBuilt = Program().rebuilds();
    const QString strBlanks = QString(60, QLatin1Char(' ')) + QLatin1Char('\n');

    struct Case {
        const char* name;
        QString strText;
        bool blnFromFile;
        QString strMessage;
    };
    const Case cases[] = {
        {"file", "001 LBL A\n002 5\n003 FOO\n", true, "line 3: unknown instruction"},
        {"clipboard", "LBL A\n\n99 99\n", false, "line 3: key codes 99 99"},
        {"clipboard out of order", "002 5\n001 6\n", false, "line 2: step 001 is out of order"},
        {"empty clipboard", "", false, "the listing holds no program step"},
        {"clipboard too large", QString(2 * 1024 * 1024, QLatin1Char('\n')), false,
         "the clipboard holds too much text for a listing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.blnFromFile) {
            QFile file(FilePath("bad.txt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.strText.toUtf8());
            file.close();
            modals.Expect(ChooseFile(FilePath("bad.txt")));
        } else {
            QGuiApplication::clipboard()->setText(c.strText);
        }
        QString strTitle, strText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        modals.Expect(ReadMessage(&strTitle, &strText, &icon));
        Press(c.blnFromFile ? Program().cmdImport : Program().cmdPaste);
        EXPECT_EQ(strTitle, QStringLiteral("Error"));
        EXPECT_EQ(icon, QMessageBox::Critical);
        EXPECT_TRUE(strText.startsWith(strBlanks + c.strMessage)) << strText.toStdString();

        EXPECT_EQ(Memory(), program);
        EXPECT_EQ(Display(), strDisplay);
        EXPECT_EQ(Program().rebuilds(), intBuilt);
    }
}

}  // namespace
}  // namespace orvane::testing
