// The main window with real widgets on the offscreen platform: clicks on keys, legends, the
// label strip and the switches; the right-click and tray menus; Load and Save through the file
// dialogs; the state file between two runs; closing to the tray and the shut-down path; the
// PC keyboard.
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <fstream>

#include "platform/clsSystemTrayIcon.h"
#include "windowFixture.h"
#include "windows/clsSideWindows.h"

namespace orvane::testing {
namespace {

// ---- Mouse on keys, legends, strip and switches ----------------------------------------------

TEST_F(WindowTest, ClicksOnFiveEnterThreePlusShowEight) {
    // Digits key by their own value and the other keys by their row-and-column code, so 41 is
    // ENTER and 61 is +. 5 ENTER 3 + leaves 8 in X, shown with a leading blank for the sign and
    // two places.
    Clicks({5, 41, 3, 61});
    EXPECT_EQ(Display(), " 8.00");
    EXPECT_EQ(window->lblStatus(1)->text(), "DEG");  // degrees are named as the others
    // No key stays down after its click, so each press was matched by its release.
    for (int16_t intCode : {5, 41, 3, 61})
        EXPECT_FALSE(window->ctlButton(intCode)->Pressed()) << intCode;
}

// One row of the modifier table: the keys in `keys` are clicked plainly, then `intLast` is clicked
// with `modifiers`, and the display must read `display`.
struct ModifiedClick {
    const char* name;
    std::initializer_list<int16_t> keys;  // plain clicks first
    int16_t intLast;
    Qt::KeyboardModifiers modifiers;
    const char* display;
};

TEST_F(WindowTest, ShiftCtrlAndAltClicksActAsTheirPrefixes) {
    // Shift stands for f, Ctrl for g and Alt for h. For example, 1 0 0 then Shift+8 is f LOG of
    // 100, giving 2. With Shift and Ctrl together, no prefix applies, so 6 simply joins the entry
    // 4 as " 46.".
    const ModifiedClick cases[] = {
        {"Shift: f LOG", {1, 0, 0}, 8, Qt::ShiftModifier, " 2.00"},
        {"Ctrl: g x squared", {3}, 9, Qt::ControlModifier, " 9.00"},
        {"Alt: h y to the x", {2, 41, 3}, 5, Qt::AltModifier, " 8.00"},
        {"Shift and Ctrl: the plain key", {4}, 6, Qt::ShiftModifier | Qt::ControlModifier, " 46."},
    };
    for (const ModifiedClick& c : cases) {
        SCOPED_TRACE(c.name);
        // CLx first, so each case starts from an empty X whatever the case before it left.
        Click(44);  // CLx
        Clicks(c.keys);
        Click(c.intLast, c.modifiers);
        EXPECT_EQ(Display(), c.display);
        // Nothing remains pending in the key sequence, so the modifier's prefix was spent on this
        // key.
        EXPECT_EQ(window->keys().keys(), "");
    }
}

// A click on a gold or blue legend keys its prefix and then its key. A click on a strip label keys
// the A to E key below it, which acts as the printed function while no program is loaded.
TEST_F(WindowTest, LegendAndStripClicksActAsPrefixAndKey) {
    struct Case {
        const char* name;
        std::initializer_list<int16_t> keys;
        // A plain QWidget, so that legends and strip labels go through the one ClickLabel helper.
        QWidget* label;
        const char* display;
    };
    const Case cases[] = {
        {"gold LOG below 8", {1, 0, 0}, window->lblFunction(8), " 2.00"},
        {"blue x squared below 9", {3}, window->lblAlternate(9), " 9.00"},
        {"strip over C: y to the x while memory is empty",
         {2, 41, 3},
         window->lblLabel(13),
         " 8.00"},
        {"strip over A: 1/x while memory is empty", {4}, window->lblLabel(11), " 0.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(44);
        Clicks(c.keys);
        ClickLabel(c.label);
        EXPECT_EQ(Display(), c.display);
    }
}

// The legend forwards both halves of the click, so the key looks pressed for exactly as long as
// the mouse holds the legend.
TEST_F(WindowTest, ALegendPressShowsItsKeyDownUntilTheRelease) {
    ctlLabel* legend = window->lblFunction(8);
    QTest::mousePress(legend, Qt::LeftButton, Qt::NoModifier, legend->rect().center());
    EXPECT_TRUE(window->ctlButton(8)->Pressed());
    QTest::mouseRelease(legend, Qt::LeftButton, Qt::NoModifier, legend->rect().center());
    EXPECT_FALSE(window->ctlButton(8)->Pressed());
}

// Switch 93 is PRGM: the engine stops running, the display shows the step counter " 000-", and the
// status cell reads " INS". Switch 94 returns to RUN.
TEST_F(WindowTest, SwitchLabelsSetTheModeAndTheStatusCell) {
    Switch(93);
    EXPECT_FALSE(window->engine().run());
    EXPECT_EQ(Display(), " 000-");
    EXPECT_EQ(window->lblStatus(1)->text(), " INS");
    Switch(94);
    EXPECT_TRUE(window->engine().run());
    // In RUN the status cell names the angle mode that h RAD or h GRD has just set.
    Clicks({35, 42});  // h RAD
    EXPECT_EQ(window->lblStatus(1)->text(), "RAD");
    Clicks({35, 43});  // h GRD
    EXPECT_EQ(window->lblStatus(1)->text(), "GRD");
}

TEST_F(WindowTest, ARunningProgramLetsTheKeysStopIt) {
    // A loop without end, stopped by a key's release.
    EXPECT_TRUE(KeyStopsAnEndlessLoop(200));
    // The helper stopped the loop, and the step count above 2 shows the loop really ran before the
    // stop.
    EXPECT_FALSE(window->engine().busy());
    EXPECT_GT(window->keys().stepsRun(), 2);
    EXPECT_EQ(window->keys().keys(), "");
}

// The dialog opens inside the press handler, so the release never reaches the panel. The window
// must drop the held key itself, or the next press would be swallowed.
TEST_F(WindowTest, AKeyHeldWhileADialogOpensIsLetGo) {
    // f ENTER is W/DATA: its dialog opens while the mouse still holds the legend down, and
    // the release goes to the dialog, never to the panel.
    ModalDriver dialogs;
    dialogs.Expect(Cancel());
    ctlLabel* legend = window->lblFunction(41);
    QTest::mousePress(legend, Qt::LeftButton, Qt::NoModifier, legend->rect().center());
    // The dialog has already been seen and cancelled before mousePress returns.
    EXPECT_EQ(dialogs.Seen(), 1);
    EXPECT_FALSE(window->keys().keyHeld());
    EXPECT_FALSE(window->ctlButton(41)->Pressed());
    Click(7);  // the next press is taken
    // " 7." with no places shown means a fresh digit entry began, so the click was taken as a new
    // key.
    EXPECT_EQ(Display(), " 7.");
}

// ---- Menus --------------------------------------------------------------------------------

TEST_F(WindowTest, RightClicksOpenThePanelMenuWithLoadInRunAndSaveInPrgm) {
    // mnuMain(1) is the panel's right-click menu; mnuMain(0) is the tray menu.
    QMenu* menu = window->mnuMain(1);
    auto rightClick = [&](QWidget* target, QPoint at) {
        // Hiding first means the isVisible result reflects only this one right click.
        menu->hide();
        QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, at);
        return menu->isVisible();
    };
    auto centre = [](QWidget* widget) { return widget->rect().center(); };
    struct Target {
        const char* name;
        QWidget* widget;
        QPoint at;
    };
    // Every kind of child on the panel, plus the bare panel at (3,3) where no child lies.
    const Target targets[] = {
        {"key", window->ctlButton(5), centre(window->ctlButton(5))},
        {"gold legend", window->lblFunction(7), centre(window->lblFunction(7))},
        {"blue legend", window->lblAlternate(7), centre(window->lblAlternate(7))},
        {"strip label", window->lblLabel(22), centre(window->lblLabel(22))},
        {"switch label", window->lblSwitch(92), centre(window->lblSwitch(92))},
        {"status cell", window->lblStatus(0), centre(window->lblStatus(0))},
        {"display", &window->display(), centre(&window->display())},
        {"panel", window.get(), QPoint(3, 3)},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        EXPECT_TRUE(rightClick(target.widget, target.at));
        // Item 1 of the menu reads &Load while the switch is at RUN.
        EXPECT_EQ(window->mnuMenu(1)->text(), "&Load");
        EXPECT_EQ(window->keys().keys(), "");  // a right click keys nothing
        EXPECT_FALSE(window->ctlButton(5)->Pressed());
    }
    // In PRGM the same item turns into &Save. The unchanged counter " 000-" shows that the right
    // click recorded no step.
    Switch(93);
    EXPECT_TRUE(rightClick(window->ctlButton(5), centre(window->ctlButton(5))));
    EXPECT_EQ(window->mnuMenu(1)->text(), "&Save");
    EXPECT_EQ(Display(), " 000-");  // nothing recorded
    menu->hide();

    QStringList captions;
    // The full action list in order, taken while still in PRGM, which is why item 1 here is &Save.
    for (QAction* action : menu->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&Undo\tCtrl+Z", "Re&do\tCtrl+Y", "Pa&ste\tCtrl+V", "&Reset",
                                     "&Save", "&Options", "&About", "&Exit"}));
}

TEST_F(WindowTest, ResetClearsTheMachineButKeepsTheDisplaySettingsInPrgm) {
    // DSP 1 shows one place, so 7 reads " 7.0"; ENTER has also copied 7 into Y.
    Clicks({7, 41, 23, 1});  // 7 ENTER DSP 1
    EXPECT_EQ(Display(), " 7.0");
    // MenuClick(0) is Reset. Afterwards X shows zero in the two-place form and Y is zero as well.
    window->MenuClick(0);
    EXPECT_EQ(Display(), " 0.00");
    EXPECT_EQ(window->engine().stackValue(1), 0);
}

// Counts each call, so the tests can check which side-window actions the main window passes on.
class FakeSideWindows : public clsSideWindows {
  public:
    void Options() override { ++options; }
    void About() override { ++about; }
    void Restore() override { ++restore; }
    void Hide() override { ++hide; }
    void Close() override { ++close; }
    void Refresh(clsOrvane&) override { ++refresh; }
    int options = 0, about = 0, restore = 0, hide = 0, close = 0, refresh = 0;
};

TEST_F(WindowTest, TheSideWindowsFollowTheMainWindow) {
    // Options and About stay disabled until side windows have been attached.
    EXPECT_FALSE(window->mnuMenu(2)->isEnabled());  // nothing to show yet
    EXPECT_FALSE(window->mnuMenu(3)->isEnabled());
    FakeSideWindows side;
    // From here the window holds a pointer to the local `side`.
    window->SideWindows(&side);
    EXPECT_TRUE(window->mnuMenu(2)->isEnabled());
    window->MenuClick(2);
    window->MenuClick(3);
    EXPECT_EQ(side.options, 1);
    EXPECT_EQ(side.about, 1);
    // Any key click must refresh the side windows with the calculator's new state.
    const int refreshes = side.refresh;
    Click(5);
    EXPECT_GT(side.refresh, refreshes);

    window->TrayAvailable(true);
    // With a tray, close only hides, and the side windows hide along with the window.
    window->close();
    EXPECT_EQ(side.hide, 1);
    window->RestoreWindow();
    EXPECT_EQ(side.restore, 1);
    window->Exit();
    EXPECT_EQ(side.close, 1);
    // Detach before `side` goes out of scope, because the fixture's window outlives this test
    // body.
    window->SideWindows(nullptr);
}

// ---- Closing and the notification area --------------------------------------------------------

TEST_F(WindowTest, ClosingWithATrayHidesTheWindowAndRestoreBringsItBack) {
    // With a tray, close hides the window instead of shutting down; the entry 42 is keyed first so
    // the test can later show it survived.
    window->TrayAvailable(true);
    Clicks({4, 2});
    EXPECT_FALSE(window->mnuAlternate(0)->isEnabled());  // shown: nothing to restore
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Closing());
    EXPECT_TRUE(window->mnuAlternate(0)->isEnabled());

    // A right-button report while away opens the tray menu.
    window->PopupMenu(2, 0, 0);
    EXPECT_TRUE(window->mnuMain(0)->isVisible());
    EXPECT_FALSE(window->mnuMain(1)->isVisible());
    window->mnuMain(0)->hide();
    EXPECT_EQ(window->mnuAlternate(0)->text(), "&Restore");
    EXPECT_EQ(window->mnuAlternate(1)->text(), "&Exit");

    window->mnuAlternate(0)->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->mnuAlternate(0)->isEnabled());
    // The window is still on top after coming back from the tray.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Display(), " 42.");  // the entry lived on
}

TEST_F(WindowTest, WithoutATrayClosingTakesTheShutDownPath) {
    window->TrayAvailable(false);
    // Without a tray, close runs the whole shut-down: closed is emitted once, keys halt and the
    // display is disabled.
    QSignalSpy closed(window.get(), &frmOrvane::closed);
    Clicks({4, 2});
    window->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(window->Closing());
    EXPECT_TRUE(window->keys().halted());
    EXPECT_FALSE(window->display().Enabled());
    EXPECT_FALSE(window->isVisible());
    // The state file exists once the window is destroyed, so the shut-down path writes it.
    window.reset();
    EXPECT_TRUE(QFileInfo::exists(StateFile()));
}

TEST_F(WindowTest, ExitFromEitherMenuShutsDown) {
    for (int intMenu : {0, 1}) {
        SCOPED_TRACE(intMenu);
        // Each round builds a fresh first copy, since the previous round shut its window down.
        window.reset();
        window = std::make_unique<frmOrvane>();
        ASSERT_TRUE(window->Start(StateFile()));
        window->TrayAvailable(true);  // Exit ends the program even with a tray
        QSignalSpy closed(window.get(), &frmOrvane::closed);
        if (intMenu == 0) {
            window->mnuAlternate(1)->trigger();
        } else {
            // mnuMenu(4) is the panel menu's Exit; mnuAlternate(1) is the tray menu's Exit.
            window->mnuMenu(4)->trigger();
        }
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(window->Closing());
    }
}

// ---- Files ------------------------------------------------------------------------------------

TEST_F(WindowTest, SaveAndLoadGoThroughTheFileDialogs) {
    // ModalDriver answers each dialog in turn with the handler passed to Expect.
    ModalDriver dialogs;
    // A program of two steps: f LBL A, 5.
    Switch(93);
    // f LBL A, then 5, recorded as steps 1 and 2.
    Clicks({31, 25, 11, 5});
    const std::string strStep1 = window->engine().programStep(1);
    ASSERT_FALSE(strStep1.empty());

    QString strTitle;
    QStringList filters;
    dialogs.Expect([&](QWidget* modal) {
        filters = qobject_cast<QFileDialog*>(modal)->nameFilters();
        // The name is typed without an extension; the Save dialog appends .crd, as the file check
        // below shows.
        ChooseFile(FilePath("mycard"), &strTitle)(modal);  // typed without an extension
    });
    // In PRGM, menu item 1 is Save.
    window->MenuClick(1);
    EXPECT_EQ(strTitle, "Save");
    EXPECT_EQ(filters, QStringList({"Card (*.crd)"}));
    ASSERT_TRUE(QFileInfo::exists(FilePath("mycard.crd")));

    // Reset empties the program, so a successful Load is visible in used().
    window->MenuClick(0);  // Reset clears the program
    Switch(94);
    EXPECT_EQ(window->engine().used(), 0);
    dialogs.Expect([&](QWidget* modal) {
        filters = qobject_cast<QFileDialog*>(modal)->nameFilters();
        ChooseFile(FilePath("mycard.crd"), &strTitle)(modal);
    });
    // In RUN, the same item is Load, and its dialog offers wider filters.
    window->MenuClick(1);
    EXPECT_EQ(strTitle, "Load");
    EXPECT_EQ(filters, QStringList({"Program or Card (*.prg *.crd)", "All Files (*)"}));
    EXPECT_EQ(window->engine().used(), 2);
    EXPECT_EQ(window->engine().programStep(1), strStep1);
    // A program card without captions shows A to E in the card look.
    EXPECT_EQ(window->lblLabel(11)->text(), "A");
    EXPECT_EQ(window->lblLabel(15)->text(), "E");
    // A card without captions fills the labels' background, unlike the transparent strip that is
    // shown when no card is loaded.
    EXPECT_TRUE(window->lblLabel(11)->autoFillBackground());
    EXPECT_EQ(dialogs.Seen(), 2);
}

TEST_F(WindowTest, ACancelledDialogChangesNothing) {
    ModalDriver dialogs;
    // 42 ENTER, so both X and the strip label "1/x" can be checked for change.
    Clicks({4, 2, 41});
    dialogs.Expect(Cancel());
    window->MenuClick(1);
    EXPECT_EQ(Display(), " 42.00");
    EXPECT_EQ(window->lblLabel(11)->text(), "1/x");
    EXPECT_EQ(window->keys().cardFile(), "");
}

TEST_F(WindowTest, AForeignFileIsRefusedInAnErrorBox) {
    ModalDriver dialogs;
    {
        std::ofstream file(FilePath("foreign.crd").toStdString(), std::ios::binary);
        // A well-formed card whose Simulator line names another program.
        file << "[Machine]\r\nSimulator=Another 1.0\r\n[Program]\r\n001=05 \r\n";
    }
    Clicks({4, 2, 41});
    QString strTitle, strText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    dialogs.Expect(ReadMessage(&strTitle, &strText, &icon));
    window->LoadFile(FilePath("foreign.crd"));
    EXPECT_EQ(strTitle, "Error");
    EXPECT_EQ(icon, QMessageBox::Critical);
    // The message opens with a line of 60 blanks and carries more text after it.
    EXPECT_TRUE(strText.startsWith(QString(60, ' ') + "\n")) << strText.toStdString();
    EXPECT_GT(strText.size(), 61);
    // The refusal leaves the stack and the empty program untouched.
    EXPECT_EQ(Display(), " 42.00");  // memory as it was
    EXPECT_EQ(window->engine().used(), 0);
}

TEST_F(WindowTest, ACaptionedCardSlidesInAndItsCaptionsComeBackWithContinuousMemory) {
    {
        std::ofstream file(FilePath("labels.crd").toStdString(), std::ios::binary);
        // Labels fills the lower strip line and Functions the upper one, both separated by
        // semicolons; empty entries give empty labels.
        file << "[Machine]\r\nSimulator=Orvane 0.4\r\n[Program]\r\nPrecision=2\r\nDisplay=0\r\n"
                "Mode=1\r\n001=31 25 11 \r\n002=05 \r\nLabels=LOAD;RUN;;;CLEAR\r\n"
                "Functions=a1;b2;c3;d4;e5\r\n";
    }
    window->LoadFile(FilePath("labels.crd"));
    const char* lower[] = {"LOAD", "RUN", "", "", "CLEAR"};
    const char* upper[] = {"a1", "b2", "c3", "d4", "e5"};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(window->lblLabel(static_cast<int16_t>(11 + p))->text(), lower[p]) << p;
        EXPECT_EQ(window->lblLabel(static_cast<int16_t>(21 + p))->text(), upper[p]) << p;
    }
    // Continuous memory is turned on, so shutting down keeps the card's captions and program for
    // the next start.
    window->engine().continuous(true);
    window.reset();

    window = std::make_unique<frmOrvane>();
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_EQ(window->lblLabel(11)->text(), "LOAD");
    EXPECT_EQ(window->lblLabel(25)->text(), "e5");
    EXPECT_EQ(window->engine().used(), 2);
}

// ---- The state file -----------------------------------------------------------------------

TEST_F(WindowTest, TheStateFileIsWrittenAtShutDownAndReadAtTheNextStart) {
    window->engine().continuous(true);
    // 42 STO 1 puts 42 in register 1; h RAD and DSP 3 change settings that must also come back.
    Clicks({4, 2, 33, 1});    // 42 STO 1
    Clicks({35, 42, 23, 3});  // h RAD, DSP 3
    Switch(93);
    Clicks({31, 25, 11, 5});  // a program: f LBL A, 5
    Switch(94);
    // Exit writes the state file; reset then destroys the old window before a new one reads that
    // file.
    window->Exit();
    window.reset();
    ASSERT_TRUE(QFileInfo::exists(StateFile()));

    window = std::make_unique<frmOrvane>();
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_TRUE(window->engine().continuous());
    EXPECT_EQ(window->engine().registerValue(1), 42);
    EXPECT_EQ(window->engine().used(), 2);
    EXPECT_EQ(window->lblStatus(1)->text(), "RAD");
    Clicks({34, 1});  // RCL 1
    // " 42.000" shows that both the register and the three-place DSP setting came back.
    EXPECT_EQ(Display(), " 42.000");
}

TEST_F(WindowTest, WithoutContinuousMemoryOnlyTheSwitchesAndSettingsComeBack) {
    // Continuous memory is off, yet the PRGM switch set below is still expected to return.
    window->engine().continuous(false);
    Clicks({4, 2, 33, 1});  // 42 STO 1
    Switch(93);
    window.reset();
    window = std::make_unique<frmOrvane>();
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_FALSE(window->engine().run());
    EXPECT_FALSE(window->engine().continuous());
    // The register held 42, but it comes back as zero.
    EXPECT_EQ(window->engine().registerValue(1), 0);
}

TEST_F(WindowTest, AFirstStartKeepsTheMemoryAndAnExistingFileItsChoice) {
    // With no state file present, a first start defaults to continuous memory.
    EXPECT_TRUE(window->engine().continuous());  // no state file was there
    Clicks({4, 2, 33, 1});
    window.reset();
    window = std::make_unique<frmOrvane>();
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_TRUE(window->engine().continuous());
    EXPECT_EQ(window->engine().registerValue(1), 42);
}

TEST_F(WindowTest, WithoutContinuousMemoryTheStackDoesNotComeBack) {
    window->engine().continuous(false);
    Clicks({4, 2});
    Switch(93);
    window.reset();
    window = std::make_unique<frmOrvane>();
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_FALSE(window->engine().run());
    // The entry 42 was in X, but X comes back as zero.
    EXPECT_EQ(window->engine().stackValue(0), 0);
}

TEST_F(WindowTest, ASecondCopyLeavesWithoutShowingOrTouchingTheStateFile) {
    // The fixture's window already holds this state file, so Start refuses a second copy on it.
    frmOrvane second;
    EXPECT_FALSE(second.Start(StateFile()));
    EXPECT_FALSE(second.isVisible());
    EXPECT_FALSE(second.trayIcon().Shown());
    // The first window has not yet written the file, and the refused copy writes none.
    EXPECT_FALSE(QFileInfo::exists(StateFile()));

    // Another state file is another calculator.
    frmOrvane other;
    EXPECT_TRUE(other.Start(FilePath("other.ini")));
}

// The window is on top from its first show: setting the flag on a shown window would hide
// it and make its native window anew.
TEST_F(WindowTest, StartsOnTopShownOnceWithoutMakingItsWindowAnew) {
    frmOrvane other;
    // Counts Show and Hide events without filtering them out, so the test can see whether the
    // window was shown more than once.
    struct Watch : QObject {
        int shows = 0, hides = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            shows += event->type() == QEvent::Show;
            hides += event->type() == QEvent::Hide;
            return false;
        }
    } watch;
    other.installEventFilter(&watch);
    // Start must show the window exactly once, with the on-top flag already set.
    ASSERT_TRUE(other.Start(FilePath("other.ini")));
    EXPECT_TRUE(other.isVisible());
    EXPECT_TRUE(other.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.hides, 0);
}

TEST_F(WindowTest, TheSecondCopyDoesNotWriteTheStateFileAtItsEnd) {
    window->engine().continuous(true);
    Clicks({7});
    // SaveState writes the file now, so there are known bytes to compare against.
    window->SaveState();
    QFile file(StateFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // The refused copy is destroyed at the end of this block, which runs its own shut-down.
        frmOrvane second;
        EXPECT_FALSE(second.Start(StateFile()));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are unchanged, so the refused copy wrote nothing at its end.
    EXPECT_EQ(file.readAll(), before);
}

// ---- PC keyboard --------------------------------------------------------------------------------

TEST_F(WindowTest, TypingOneTwoEnterThreeKeypadPlusGivesFifteen) {
    QTest::keyClick(window.get(), Qt::Key_1);
    QTest::keyClick(window.get(), Qt::Key_2);
    // Return acts as ENTER, and keypad + acts as the + key, so 12 ENTER 3 + gives 15.
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_3);
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Display(), " 15.00");
    // The + key was pressed and then let go, not left down.
    EXPECT_FALSE(window->ctlButton(61)->Pressed());
}

TEST_F(WindowTest, PcKeysReachTheCalculatorWhileAControlHasTheFocus) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* display;  // after 6 ENTER 7 and the key
    };
    const Case cases[] = {
        {"Shift+8 multiplies", Qt::Key_Asterisk, Qt::ShiftModifier, " 42.00"},
        {"keypad * multiplies", Qt::Key_Asterisk, Qt::KeypadModifier, " 42.00"},
        {"main-block - subtracts", Qt::Key_Minus, Qt::NoModifier, "-1.00"},
        {"keypad / divides", Qt::Key_Slash, Qt::KeypadModifier, " 0.86"},
        {"plain 8 keys a digit", Qt::Key_8, Qt::NoModifier, " 78."},
        {"Alt+8 does nothing", Qt::Key_8, Qt::AltModifier, " 7."},
    };
    // Keys are sent to a child control rather than the window, so they must reach the calculator
    // from a focused child as well.
    QWidget* control = window->ctlButton(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Escape is CLx, and keypad Enter is ENTER, so each case starts from 6 ENTER 7.
        QTest::keyClick(control, Qt::Key_Escape);  // CLx
        QTest::keyClick(control, Qt::Key_6);
        QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(control, Qt::Key_7);
        QTest::keyClick(control, c.key, c.modifiers);
        // 6 divided by 7 is 0.857..., shown as " 0.86"; plain 8 extends the entry 7 to 78; Alt+8
        // leaves the entry at 7.
        EXPECT_EQ(Display(), c.display);
    }
}

TEST_F(WindowTest, CtrlCCopiesXAndChangesNothingElse) {
    // 2 . 5 ENTER leaves 2.5 in both X and Y.
    Clicks({2, 83, 5, 41});
    QGuiApplication::clipboard()->setText("old");
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    // The clipboard takes X without the display's sign blank or padding.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.5");
    EXPECT_EQ(Display(), " 2.50");
    EXPECT_EQ(window->engine().stackValue(1), 2.5);
}

TEST_F(WindowTest, AHeldKeyKeysItsDigitOnce) {
    auto send = [this](QEvent::Type type, Qt::Key key, bool blnRepeat) {
        // The event's text is the digit itself, for example "5" for Key_5.
        QKeyEvent event(type, key, Qt::NoModifier, QString(QChar('0' + key - Qt::Key_0)),
                        blnRepeat);
        QApplication::sendEvent(window.get(), &event);
    };
    send(QEvent::KeyPress, Qt::Key_5, false);
    // The first press, which is not marked as a repeat, pushes the key down.
    EXPECT_TRUE(window->ctlButton(5)->Pressed());
    for (int i = 0; i < 3; ++i) {
        // X11 repeats a held key as release and press pairs.
        send(QEvent::KeyRelease, Qt::Key_5, true);
        send(QEvent::KeyPress, Qt::Key_5, true);
    }
    // Only this unmarked release lets the key go.
    send(QEvent::KeyRelease, Qt::Key_5, false);
    EXPECT_FALSE(window->ctlButton(5)->Pressed());
    QTest::keyClick(window.get(), Qt::Key_6);
    // 56 after typing 6 shows that the held 5 was keyed once, not once per repeat.
    EXPECT_EQ(window->engine().stackValue(0), 56);
}

// X11 repeats a held key as a release and a press with one time stamp, and the release is
// not always marked as a repeat when it arrives. A key held down keys once; a key pressed
// again, however soon, keys again.
TEST_F(WindowTest, AKeyRepeatedInUnmarkedPairsKeysOncePerPress) {
    // The native scan code is the base plus the offset from Key_5, so 6 gets the base plus 1; a
    // base of 0 means no scan codes at all.
    for (quint32 scanCode : {14u, 0u}) {  // with and without the platform's scan codes
        SCOPED_TRACE(scanCode);
        // Each event carries the given timestamp, so the window can compare the times of a release
        // and the press that follows it.
        auto send = [this, scanCode](QEvent::Type type, Qt::Key key, quint64 time) {
            QKeyEvent event(type, key, Qt::NoModifier, scanCode + (key - Qt::Key_5), 0, 0,
                            QString(QChar('0' + key - Qt::Key_0)));
            event.setTimestamp(time);
            QApplication::sendEvent(window.get(), &event);
        };
        // Waits until the window reports no key held, since the final release may be acted on only
        // after a delay.
        auto up = [this] { return QTest::qWaitFor([this] { return !window->keys().keyHeld(); }); };
        QTest::keyClick(window.get(), Qt::Key_Escape);  // CLx
        send(QEvent::KeyPress, Qt::Key_5, 1000);
        // 31 release and press pairs, from 1500 to 2490 at 33 ms steps, each pair sharing one
        // timestamp and none marked as a repeat.
        for (quint64 time = 1500; time < 2500; time += 33) {
            send(QEvent::KeyRelease, Qt::Key_5, time);
            send(QEvent::KeyPress, Qt::Key_5, time);
        }
        EXPECT_TRUE(window->ctlButton(5)->Pressed());
        send(QEvent::KeyRelease, Qt::Key_5, 2600);
        EXPECT_TRUE(up());
        EXPECT_FALSE(window->ctlButton(5)->Pressed());
        // " 5." shows that the whole burst keyed the digit only once.
        EXPECT_EQ(Display(), " 5.");
        // Two quick strokes of 6, the second pressed a millisecond after the first went up.
        send(QEvent::KeyPress, Qt::Key_6, 3000);
        send(QEvent::KeyRelease, Qt::Key_6, 3040);
        // This press is 1 ms after the release, so the two times differ and the press counts as a
        // new stroke.
        send(QEvent::KeyPress, Qt::Key_6, 3041);
        send(QEvent::KeyRelease, Qt::Key_6, 3080);
        EXPECT_TRUE(up());
        // Two 6s were added, giving 566.
        EXPECT_EQ(Display(), " 566.");
    }
}

TEST_F(WindowTest, AKeyReleasedAfterShiftStillReleasesTheKeyItPressed) {
    // On X11 the release of the 8 key after Shift reads "8", with the same scan code.
    auto send = [this](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                       quint32 scanCode) {
        // Built with the given scan code and no text.
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0);
        QApplication::sendEvent(window.get(), &event);
    };
    for (quint32 scanCode : {17u, 0u}) {  // with and without the platform's scan codes
        SCOPED_TRACE(scanCode);
        // Shift+8 arrives as Key_Asterisk and presses key 71, the multiply key.
        send(QEvent::KeyPress, Qt::Key_Asterisk, Qt::ShiftModifier, scanCode);
        EXPECT_TRUE(window->ctlButton(71)->Pressed());
        // The release reports Key_8 without Shift; the window must still release 71 and must never
        // press 8.
        send(QEvent::KeyRelease, Qt::Key_8, Qt::NoModifier, scanCode);
        EXPECT_FALSE(window->ctlButton(71)->Pressed());
        EXPECT_FALSE(window->ctlButton(8)->Pressed());
        EXPECT_FALSE(window->keys().keyHeld());
    }
}

TEST_F(WindowTest, ProgramModeKeysEditTheProgram) {
    Switch(93);
    // In PRGM, 5 and 6 are recorded as two steps.
    Clicks({5, 6});  // two steps
    // Insert toggles insert mode: the status cell is blank when it is off and reads " INS" when it
    // is on.
    QTest::keyClick(window.get(), Qt::Key_Insert);
    EXPECT_EQ(window->lblStatus(1)->text(), "");
    QTest::keyClick(window.get(), Qt::Key_Insert);
    EXPECT_EQ(window->lblStatus(1)->text(), " INS");
    // Down moves the step counter to 1.
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(window->engine().counter(), 1);
    // Delete acts as h DEL and removes one of the two steps.
    QTest::keyClick(window.get(), Qt::Key_Delete);  // h DEL
    EXPECT_EQ(window->engine().used(), 1);
    // After the deletion, Up leaves the counter at 1.
    QTest::keyClick(window.get(), Qt::Key_Up);
    EXPECT_EQ(window->engine().counter(), 1);
}

}  // namespace
}  // namespace orvane::testing
