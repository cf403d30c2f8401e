// The stack and registers windows and the Options window, with real widgets on the offscreen
// platform and the keystroke layer on its virtual clock: what the cells show after keys and
// program steps, where the windows are first placed, how closing them works, and how the
// speed options change the runner.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "engine/storedProgram.h"
#include "modNumber.h"
#include "qtApplication.h"
#include "windows/frmOptions.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"

namespace orvane {
namespace {

// A click where a user clicks a radio button or check box: on its indicator, at the left.
void Press(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// ---- Cell texts ----------------------------------------------------------------------------

TEST(SideWindowText, KeepsDigitsSignsBlanksAndThePoint) {
    SetDecimalSeparator('.');
    struct Case {
        const char* strText;
        const char* strShown;
    };
    const Case cases[] = {
        {" 1,234,567.000", " 1234567.000"},  // group separators go
        {"-1.234560000 -05", "-1.234560000 -05"},
        {" 1.2345    +12", " 1.2345    +12"},
        {"  Error 0", "   0"},  // letters go
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SideWindowText(c.strText), QString::fromLatin1(c.strShown)) << c.strText;
    }
}

TEST(SideWindowText, KeepsTheDecimalCommaWhereTheLocaleHasOne) {
    // With a decimal comma the point is the group separator: dropping the comma instead
    // would turn 1234.5 into 12345.
    SetDecimalSeparator(',');
    EXPECT_EQ(SideWindowText(" 1.234,50"), QStringLiteral(" 1234,50"));
    SetDecimalSeparator('.');
}

TEST(RegisterRows, NameAndRegisterOfEachRow) {
    const char* names[] = {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7",
                           "R8", "R9", "A ", "B ", "C ", "D ", "E ", "I  "};
    const int16_t numbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25};
    for (int r = 0; r < frmRegisters::Rows; ++r) {
        EXPECT_EQ(RowName(r), QString::fromLatin1(names[r])) << r;
        EXPECT_EQ(RegisterOfRow(r), numbers[r]) << r;
    }
}

// ---- First placement -----------------------------------------------------------------------

// A main window 200 wide and 450 high whose client area is 426 high: the step is 200 + 12.
constexpr int Step = 212;
QRect MainAt(int intLeft) {
    return {intLeft, 300, 200, 450};
}
const QRect Screen(0, 0, 1280, 1000);

TEST(Placement, StepIsWidthAndHalfTheDecoration) {
    EXPECT_EQ(SideStep(MainAt(0), 426), Step);
    EXPECT_EQ(SideStep(QRect(0, 0, 200, 450), 450), 200);
    EXPECT_EQ(SideStep(QRect(0, 0, 200, 450), 425), 212);  // 12.5 rounds to even
    EXPECT_EQ(SideStep(QRect(0, 0, 200, 450), 423), 214);  // 13.5 rounds to even
}

TEST(Placement, StackWindow) {
    struct Case {
        int intMain;
        bool blnRegisters;
        int intLeft;
    };
    const Case cases[] = {
        {1000, false, 1000 - Step},      // one step left
        {1000, true, 1000 - 2 * Step},   // beyond the registers window
        {Step + 1, false, 1},            // just room on the left
        {Step + 1, true, 1 + 2 * Step},  // room for one only: to the right
        {Step, false, 2 * Step},         // no room: to the right
        {Step, true, 3 * Step},         {0, false, Step},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StackPlace(MainAt(c.intMain), 426, Screen, c.blnRegisters),
                  QPoint(c.intLeft, 300))
            << c.intMain << " " << c.blnRegisters;
    }
}

TEST(Placement, RegistersWindow) {
    struct Case {
        int intMain;
        bool blnStack;
        int intStackLeft;
        int intLeft;
    };
    const Case cases[] = {
        {1000, false, 0, 1000 - Step},
        {1000, true, 1000 - Step, 1000 - 2 * Step},  // the stack window stands one step left
        {1000, true, 1000, 1000 - 2 * Step},         // both ends of the range count
        {1000, true, 1000 - Step - 1, 1000 - Step},  // the stack window was moved away
        {1000, true, 1001, 1000 - Step},
        {Step + 50, true, 50, Step + 50 + Step},  // no room for two on the left
        {Step, false, 0, 2 * Step},               // no room at all
        {Step, true, 5000, 3 * Step},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RegistersPlace(MainAt(c.intMain), 426, Screen, c.blnStack, c.intStackLeft),
                  QPoint(c.intLeft, 300))
            << c.intMain << " " << c.blnStack << " " << c.intStackLeft;
    }
}

TEST(Placement, CountsFromTheScreensLeftEdge) {
    // A second screen, or a panel on the left, moves the available area's left edge.
    const QRect right(1280, 0, 1280, 1000);
    EXPECT_EQ(StackPlace(MainAt(1280 + 100), 426, right, false), QPoint(1280 + 100 + Step, 300));
    EXPECT_EQ(StackPlace(MainAt(1280 + 500), 426, right, false), QPoint(1280 + 500 - Step, 300));
    EXPECT_EQ(RegistersPlace(MainAt(1280 + 500), 426, right, true, 1280 + 500 - Step),
              QPoint(1280 + 500 - 2 * Step, 300));
}

// ---- The windows on a running machine --------------------------------------------------------

// The virtual-clock host, refreshing the side windows as the window does after every code, and
// keeping what X's cell showed after each refresh.
class WindowHost : public clsVirtualHost {
  public:
    frmRegisters* registers = nullptr;
    frmStack* stack = nullptr;
    std::vector<QString> xCells;

    void refreshWindows(clsOrvane& engine) override {
        clsVirtualHost::refreshWindows(engine);
        RefreshSideWindows(engine, *registers, *stack);
        xCells.push_back(stack->txtReg(0).text());
    }
};

class SideWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        keys.Configure();
        host.registers = &registers;
        host.stack = &stack;
        // The calculator's size, at the bottom right of the screen.
        main.setFixedSize(201, 445);
        const QRect area = main.screen()->availableGeometry();
        main.move(area.right() + 1 - 201 - 25, area.bottom() + 1 - 445 - 50);
        main.show();
    }
    void TearDown() override { SetDecimalSeparator('.'); }

    // Hands complete codes to the dispatcher in turn, as key presses do.
    void Codes(std::initializer_list<const char*> codes) {
        for (const char* strCode : codes) {
            EXPECT_EQ(keys.ExecuteCode(strCode), "") << strCode;
        }
    }
    // One click on key n: pressed now and released at the first yield after the press.
    void Click(int16_t intCode) { keys.Click(intCode); }
    // Stores the steps from step 001 on, then goes back to RUN mode on step 000.
    void Program(std::initializer_list<const char*> steps) { testing::StoreSteps(engine, steps); }
    // Ticks the boxes and applies them as the Options command does after "&Ok".
    void Choose(bool blnStack, bool blnRegisters) {
        options.ctlDisplay(0)->setChecked(blnStack);
        options.ctlDisplay(1)->setChecked(blnRegisters);
        options.Apply(keys, main);
    }
    QString Row(int r) const { return registers.txtReg(r).text(); }

    clsOrvane engine;
    WindowHost host;
    clsKeys keys{engine, host};
    QWidget main;
    frmStack stack;
    frmRegisters registers;
    frmOptions options{stack, registers};
};

TEST_F(SideWindows, StartHiddenWithTheirCaptions) {
    EXPECT_FALSE(stack.isVisible());
    EXPECT_FALSE(registers.isVisible());
    EXPECT_EQ(stack.windowTitle(), QStringLiteral("Orvane - Stack "));
    EXPECT_EQ(registers.windowTitle(), QStringLiteral("Orvane - Registers "));
    EXPECT_TRUE(stack.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(stack.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(registers.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(stack.size(), QSize(201, 149));
    EXPECT_FALSE(options.stackWanted());
    EXPECT_FALSE(options.registersWanted());
    EXPECT_EQ(options.speed(), Speed::Normal);
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Orvane - Options "));
}

TEST_F(SideWindows, RegistersWindowShowsTheNamedRegistersAndFlags) {
    Choose(false, true);
    ASSERT_TRUE(registers.isVisible());
    // R0 to R9 get 0 to 9, A to E 10 to 14 and I 15; registers 10 to 19 hold 99, which no
    // row may show.
    for (int16_t n = 10; n <= 19; ++n) {
        engine.cl_x();
        engine.read("9");
        engine.read("9");
        engine.sto(n);
    }
    const char* stores[] = {"33 00 ", "33 01 ", "33 02 ", "33 03 ", "33 04 ", "33 05 ",
                            "33 06 ", "33 07 ", "33 08 ", "33 09 ", "33 11 ", "33 12 ",
                            "33 13 ", "33 14 ", "33 15 ", "35 33 "};
    for (int r = 0; r < frmRegisters::Rows; ++r) {
        Codes({"44 "});
        const std::string strValue = std::to_string(r);
        for (char c : strValue)
            Codes({std::string{'0', c, ' '}.c_str()});
        Codes({stores[r]});
    }
    for (int r = 0; r < frmRegisters::Rows; ++r) {
        EXPECT_TRUE(registers.txtReg(r).isVisible()) << r;
        EXPECT_TRUE(registers.lblReg(r).isVisible()) << r;
        EXPECT_EQ(registers.lblReg(r).text(), RowName(r));
        // FIX 2 as the display shows it, at the ten digits the cells have room for.
        const QString strExpected =
            r < 10 ? QStringLiteral(" %1.000000000").arg(r) : QStringLiteral(" %1.00000000").arg(r);
        EXPECT_EQ(Row(r), strExpected) << r;
        EXPECT_FALSE(Row(r).contains(QStringLiteral("99"))) << r;
    }

    Codes({"35 51 01 ", "35 51 03 "});  // SF 1, SF 3
    const char* flags[] = {"0", "1", "0", "1"};
    for (int f = 0; f < frmRegisters::Flags; ++f) {
        EXPECT_TRUE(registers.txtFlag(f).isVisible()) << f;
        EXPECT_EQ(registers.lblFlag(f).text(), QStringLiteral("F%1").arg(f));
        EXPECT_EQ(registers.txtFlag(f).text(), QString::fromLatin1(flags[f])) << f;
    }
}

TEST_F(SideWindows, CellsFollowTheDisplayFormatAndDropOtherCharacters) {
    Choose(false, true);
    // 1234567 in R3: FIX shows its group separators, the cell drops them.
    Codes({"01 ", "02 ", "03 ", "04 ", "05 ", "06 ", "07 ", "33 03 "});
    EXPECT_EQ(Row(3), QStringLiteral(" 1234567.000"));
    // -1.2345e-5 in A, shown in SCI: the signs stay, the exponent field with its own.
    Codes({"44 ", "01 ", "83 ", "02 ", "03 ", "04 ", "05 ", "42 ", "43 ", "05 ", "42 ", "41 ",
           "33 11 ", "32 23 "});
    const QString strA = Row(10);
    EXPECT_TRUE(strA.startsWith(QStringLiteral("-1.2345"))) << strA.toStdString();
    EXPECT_TRUE(strA.endsWith(QStringLiteral("-05"))) << strA.toStdString();
    for (const QChar c : Row(3) + strA) {
        EXPECT_TRUE(c.isDigit() || QStringLiteral(". +-").contains(c)) << strA.toStdString();
    }
}

TEST_F(SideWindows, SmallerMemoryShowsOnlyItsRowsAndKeepsTheErrorCode) {
    engine.registers(8);
    engine.flags(2);
    Choose(true, true);
    for (int r = 0; r < frmRegisters::Rows; ++r) {
        EXPECT_EQ(registers.txtReg(r).isVisible(), r < 8) << r;
    }
    for (int f = 0; f < frmRegisters::Flags; ++f) {
        EXPECT_EQ(registers.txtFlag(f).isVisible(), f < 2) << f;
    }
    // A refresh asks only for registers that exist: no error appears... (Digits keyed by
    // hand set flag 3, so the keys want all four flags.)
    engine.flags(4);
    Codes({"05 ", "33 07 "});
    EXPECT_EQ(engine.error(), 0);
    EXPECT_EQ(Row(7), QStringLiteral(" 5.000000000"));
    // ...and a pending one stays for the display to show.
    engine.error(errMath);
    RefreshSideWindows(engine, registers, stack);
    EXPECT_EQ(engine.error(), errMath);
    engine.error(0);
    // Memory grown again (a card, say): the rows follow at the next refresh.
    engine.registers(26);
    Codes({"44 "});
    EXPECT_TRUE(registers.txtReg(15).isVisible());
    EXPECT_TRUE(registers.txtFlag(3).isVisible());
    EXPECT_EQ(Row(15), QStringLiteral(" 0.000000000"));
}

TEST_F(SideWindows, StackWindowShowsTheStackAndLastX) {
    Choose(true, false);
    Codes({"01 ", "41 ", "02 ", "41 ", "03 ", "41 ", "04 ", "61 "});  // 1 2 3+4
    const char* cells[] = {" 7.000000000", " 2.000000000", " 1.000000000", " 1.000000000",
                           " 4.000000000"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stack.txtReg(i).text(), QString::fromLatin1(cells[i])) << i;
    const char* names[] = {"T Reg", "Z Reg", "Y Reg", "X Reg", "Last X"};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(stack.lblReg(j).text(), QString::fromLatin1(names[j]));
    // X sits in the fourth row, LAST X below it.
    EXPECT_LT(stack.txtReg(3).y(), stack.txtReg(2).y());
    EXPECT_LT(stack.txtReg(0).y(), stack.txtReg(4).y());
}

TEST_F(SideWindows, StackCellsFollowWhileOnlyTheRegistersWindowIsVisible) {
    Choose(false, true);
    ASSERT_FALSE(stack.isVisible());
    Codes({"08 ", "41 "});
    EXPECT_EQ(stack.txtReg(0).text(), QStringLiteral(" 8.000000000"));
    EXPECT_EQ(stack.txtReg(1).text(), QStringLiteral(" 8.000000000"));
}

TEST_F(SideWindows, HiddenWindowsAreNotRefreshed) {
    Choose(true, true);
    Codes({"06 "});
    Choose(false, false);
    Codes({"44 ", "03 ", "33 01 "});
    // The cells keep their last texts until a window is visible again.
    EXPECT_EQ(stack.txtReg(0).text(), QStringLiteral(" 6.000000000"));
    EXPECT_EQ(Row(1), QStringLiteral(" 0.000000000"));
    Choose(false, true);
    Codes({"44 "});
    EXPECT_EQ(Row(1), QStringLiteral(" 3.000000000"));
}

// The runner at each speed: every step ends with a refresh, so the stack window shows each
// intermediate X of a running program.
TEST_F(SideWindows, FollowEveryProgramStepAtAllSpeeds) {
    const int buttons[] = {0, 1, 2};
    for (int intSpeed : buttons) {
        options.ctlSpeed(intSpeed)->setChecked(true);
        Choose(true, true);
        engine.cl_stk();
        // LBL A, 1, +, STO 1, 1, +, RTN from X = 0: X runs 1, 1, 1, 1, 2, 2.
        Program({"31 25 11 ", "01 ", "61 ", "33 01 ", "01 ", "61 ", "35 22 "});
        host.xCells.clear();
        Click(11);
        EXPECT_EQ(engine.stackValue(0), 2) << intSpeed;
        const auto& cells = host.xCells;
        EXPECT_GE(cells.size(), 7u) << intSpeed;  // one refresh per step at least
        EXPECT_NE(std::find(cells.begin(), cells.end(), QStringLiteral(" 1.000000000")),
                  cells.end())
            << intSpeed;
        EXPECT_EQ(cells.back(), QStringLiteral(" 2.000000000")) << intSpeed;
        EXPECT_EQ(Row(1), QStringLiteral(" 1.000000000")) << intSpeed;
    }
}

// ---- Speeds --------------------------------------------------------------------------------

// What a run showed: how long a program's PSE kept X on the display, and whether the running
// animation appeared.
struct RunTrace {
    int64_t intPause = -1;
    bool blnAnimated = false;
};

class Speeds : public SideWindows {
  protected:
    // Chooses speed button n in the Options window and applies it as "&Ok" would.
    void ChooseSpeed(int intButton) {
        options.show();
        Press(options.ctlSpeed(intButton));
        Press(options.cmdOK);
        EXPECT_FALSE(options.isVisible());
        options.Apply(keys, main);
    }
    // The virtual time a run of LBL A, n digit steps and RTN takes, started by A.
    int64_t RunTime(int intSteps) {
        engine.run(false);
        engine.cl_prgm();
        engine.ins("31 25 11 ");
        for (int n = 0; n < intSteps; ++n)
            engine.ins("01 ");
        engine.ins("35 22 ");
        engine.run(true);
        engine.counter(0);
        const int64_t intStart = host.now();
        Click(11);
        EXPECT_FALSE(engine.busy());
        return host.now() - intStart;
    }
    // The time each further step of a run adds: the runner's step delay as it behaves.
    int64_t StepTime() { return (RunTime(10) - RunTime(4)) / 6; }

    RunTrace RunPause() {
        // LBL A, 7, PSE, RTN: X shows for the pause, then blinks off.
        Program({"31 25 11 ", "07 ", "35 72 ", "35 22 "});
        host.texts.clear();
        Click(11);
        RunTrace trace;
        const auto& texts = host.texts;
        for (size_t n = 0; n + 1 < texts.size(); ++n) {
            if (texts[n].strText.find("- - -") != std::string::npos) trace.blnAnimated = true;
            if (trace.intPause < 0 && texts[n].strText == " 7.00" && texts[n + 1].strText.empty())
                trace.intPause = texts[n + 1].intTime - texts[n].intTime;
        }
        return trace;
    }
};

TEST_F(Speeds, EachOptionSetsTheRunnersDelayAndPause) {
    struct Case {
        int intButton;
        Speed speed;
        int16_t intDelay;
        int16_t intPause;
    };
    const Case cases[] = {
        {0, Speed::VeryFast, 0, 324},
        {1, Speed::Fast, 9, 1295},
        {2, Speed::Normal, 36, 1295},
        {0, Speed::VeryFast, 0, 324},
    };
    for (const Case& c : cases) {
        ChooseSpeed(c.intButton);
        EXPECT_EQ(options.speed(), c.speed) << c.intButton;
        EXPECT_EQ(keys.stepDelay(), c.intDelay) << c.intButton;
        EXPECT_EQ(keys.pauseTime(), c.intPause) << c.intButton;
        // The runner itself: each step costs the delay, a pause lasts its length.
        EXPECT_EQ(StepTime(), c.intDelay) << c.intButton;
        const RunTrace trace = RunPause();
        EXPECT_EQ(trace.blnAnimated, c.intDelay > 0) << c.intButton;
        EXPECT_GE(trace.intPause, c.intPause) << c.intButton;
        EXPECT_LT(trace.intPause, c.intPause + 36) << c.intButton;
    }
}

TEST_F(Speeds, OnlyOneSpeedIsSelected) {
    for (int intButton : {0, 1, 2, 1}) {
        options.show();
        Press(options.ctlSpeed(intButton));
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(options.ctlSpeed(n)->isChecked(), n == intButton) << intButton << " " << n;
    }
    options.hide();
}

// ---- Options window and the side windows' lives ---------------------------------------------

TEST_F(SideWindows, FirstPlacementBesideTheMainWindow) {
    Choose(true, true);
    const QRect frame = main.frameGeometry();
    const int d = SideStep(frame, main.geometry().height());
    // Registers first, one step left; the stack window beyond it.
    EXPECT_EQ(registers.pos(), QPoint(frame.left() - d, frame.top()));
    EXPECT_EQ(stack.pos(), QPoint(frame.left() - 2 * d, frame.top()));
    EXPECT_EQ(registers.height(), main.geometry().height());
    // The status cell stays at the bottom of the taller window.
    EXPECT_EQ(registers.status().geometry().bottom(), registers.height() - 1);
    EXPECT_TRUE(registers.placed());
    EXPECT_TRUE(stack.placed());
}

TEST_F(SideWindows, ATickedWindowShowsAgainWhereItWasLeft) {
    Choose(true, false);
    const QPoint first = stack.pos();
    Choose(false, false);
    EXPECT_FALSE(stack.isVisible());
    stack.move(first + QPoint(-40, -30));  // the user moved it
    main.move(main.pos() - QPoint(100, 0));
    Choose(true, false);
    EXPECT_TRUE(stack.isVisible());
    EXPECT_EQ(stack.pos(), first + QPoint(-40, -30));
}

TEST_F(SideWindows, ClosingTheStackWindowUnticksItsOption) {
    Choose(true, true);
    EXPECT_TRUE(stack.close() == false);  // the close is cancelled...
    EXPECT_FALSE(stack.isVisible());      // ...and the window hidden
    EXPECT_TRUE(stack.isEnabled());
    EXPECT_FALSE(options.stackWanted());
    EXPECT_TRUE(options.registersWanted());
    // To the notification area and back: only the registers window returns.
    options.HideSideWindows();
    EXPECT_FALSE(registers.isVisible());
    options.ShowSideWindows();
    EXPECT_FALSE(stack.isVisible());
    EXPECT_TRUE(registers.isVisible());
    // The next Options command keeps it hidden too.
    options.Apply(keys, main);
    EXPECT_FALSE(stack.isVisible());
}

TEST_F(SideWindows, ClosingTheRegistersWindowUnticksItsOption) {
    Choose(true, true);
    registers.close();
    EXPECT_FALSE(registers.isVisible());
    EXPECT_FALSE(options.registersWanted());
    EXPECT_TRUE(options.stackWanted());
}

TEST_F(SideWindows, AMinimisedSideWindowHides) {
    Choose(true, false);
    stack.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(stack.isVisible());
    EXPECT_TRUE(options.stackWanted());
    options.ShowSideWindows();
    EXPECT_TRUE(stack.isVisible());
    EXPECT_FALSE(stack.isMinimized());
}

TEST_F(SideWindows, ShutDownClosesEverythingForGood) {
    Choose(true, true);
    options.show();
    options.CloseForGood();
    EXPECT_FALSE(stack.isVisible());
    EXPECT_FALSE(registers.isVisible());
    EXPECT_FALSE(options.isVisible());
    EXPECT_FALSE(stack.isEnabled());
    // Closed by the program, not by the user: the options stay as they were.
    EXPECT_TRUE(options.stackWanted());
    EXPECT_TRUE(options.registersWanted());
}

TEST_F(SideWindows, OptionsTicksTheWindowsVisibleAtItsCreation) {
    stack.show();
    frmOptions second(stack, registers);
    EXPECT_TRUE(second.stackWanted());
    EXPECT_FALSE(second.registersWanted());
}

TEST_F(SideWindows, OptionsCloseButtonKeepsAndAppliesItsSettings) {
    options.show();
    Press(options.ctlSpeed(1));
    Press(options.ctlDisplay(0));
    EXPECT_FALSE(options.close());
    EXPECT_FALSE(options.isVisible());
    EXPECT_TRUE(options.isEnabled());
    options.Apply(keys, main);
    EXPECT_EQ(keys.stepDelay(), 9);
    EXPECT_TRUE(stack.isVisible());
    // Shown again, it still holds them.
    options.show();
    EXPECT_TRUE(options.ctlSpeed(1)->isChecked());
    EXPECT_TRUE(options.ctlDisplay(0)->isChecked());
    options.hide();
}

// Shown a second time, after the side windows it shows came up over it, the Options window
// comes to the top and takes the keyboard: without a window manager nothing else would
// raise it.
TEST_F(SideWindows, OptionsShownAgainIsRaisedAndActivated) {
    struct Raises : QObject {
        int intCount = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            intCount += event->type() == QEvent::ZOrderChange;
            return false;
        }
    } raises;
    options.installEventFilter(&raises);
    for (int intShowing = 1; intShowing <= 2; ++intShowing) {
        SCOPED_TRACE(intShowing);
        Choose(true, true);
        registers.activateWindow();
        stack.raise();
        QCoreApplication::processEvents();
        const int intBefore = raises.intCount;
        options.show();
        QCoreApplication::processEvents();
        EXPECT_GT(raises.intCount, intBefore);
        EXPECT_EQ(QApplication::activeWindow(), &options);
        options.hide();
    }
}

TEST_F(SideWindows, OptionsTextsFitTheirButtons) {
    options.show();
    std::vector<QAbstractButton*> buttons = {options.ctlDisplay(0), options.ctlDisplay(1),
                                             options.ctlDebug};
    for (int n = 0; n < 3; ++n)
        buttons.push_back(options.ctlSpeed(n));
    for (QAbstractButton* button : buttons) {
        // The indicator, the gap and the text, as the style draws them.
        const QStyle* style = button->style();
        const int intDrawn = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) +
                             button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(intDrawn, button->width()) << button->text().toStdString();
        // The button lies wholly inside its frame.
        const QWidget* frame = button->parentWidget();
        EXPECT_TRUE(frame->rect().contains(button->geometry())) << button->text().toStdString();
    }
    options.hide();
}

TEST_F(SideWindows, TraceCanBeTickedAndUnticked) {
    options.show();
    EXPECT_TRUE(options.ctlDebug->isEnabled());
    EXPECT_FALSE(options.traceWanted());
    Press(options.ctlDebug);
    EXPECT_TRUE(options.ctlDebug->isChecked());
    EXPECT_TRUE(options.traceWanted());
    Press(options.ctlDebug);
    EXPECT_FALSE(options.traceWanted());
    options.hide();
}

// The command as the panel menu runs it: modal until "&Ok", then applied. A watchdog hides a
// dialog left open, so a fault fails the test instead of hanging it.
TEST_F(SideWindows, OptionsCommandAppliesWhenOkIsPressed) {
    bool blnClicked = false;
    bool blnWatchdog = false;
    QTimer::singleShot(0, &options, [&] {
        Press(options.ctlSpeed(0));
        Press(options.ctlDisplay(1));
        QTest::mouseClick(options.cmdOK, Qt::LeftButton);
        blnClicked = true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &options, [&] {
        blnWatchdog = true;
        options.hide();
    });
    watchdog.start(10000);
    options.Command(keys, main);
    EXPECT_TRUE(blnClicked);
    EXPECT_FALSE(blnWatchdog);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(keys.stepDelay(), 0);
    EXPECT_TRUE(registers.isVisible());
    EXPECT_TRUE(registers.placed());
    EXPECT_FALSE(stack.isVisible());
}

}  // namespace
}  // namespace orvane
