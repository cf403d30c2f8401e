// The keyboard stays with the calculator while the side windows come and go, and keys typed
// into a side window reach it.
#include <QPushButton>

#include "panel/windowFixture.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmOptions.h"
#include "windows/frmProgram.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"

namespace orvane::testing {
namespace {

// Each test starts with the calculator window active and a clsPanelWindows built on it, so
// comparing Active() with window.get() tells whether showing a side window took the keyboard away
// from the panel.
class Focus : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        side = new clsPanelWindows(*window);
        // activateWindow only asks for activation; Settle lets the resulting events arrive before
        // the first test asserts that the panel is the active window.
        window->activateWindow();
        Settle();
    }
    static void Settle() {
        // Ten passes rather than one, because events posted while handling one pass (a show, an
        // activation) are only handled in a later pass; it is a fixed count, not a wait on a
        // condition.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    QWidget* Active() const { return QApplication::activeWindow(); }

    clsPanelWindows* side = nullptr;
};

TEST_F(Focus, SideWindowsShownByTheOptionsOrARestoreLeaveTheKeyboardWithThePanel) {
    ASSERT_EQ(Active(), window.get());
    frmOptions& options = side->options();
    options.ctlDisplay(0)->setChecked(true);  // the stack window
    options.ctlDisplay(1)->setChecked(true);  // the registers window
    options.Apply(window->keys(), *window);
    Settle();
    EXPECT_TRUE(side->stack().isVisible());
    EXPECT_EQ(Active(), window.get());

    // TrayAvailable(true) is set before close, and the test then expects RestoreWindow to bring
    // the panel back with the registers window ticked earlier shown and the keyboard still on the
    // panel.
    window->TrayAvailable(true);
    window->close();
    Settle();
    window->RestoreWindow();
    Settle();
    EXPECT_TRUE(side->registers().isVisible());
    EXPECT_EQ(Active(), window.get());

    side->Program();
    Settle();
    EXPECT_TRUE(side->program().isVisible());
    EXPECT_EQ(Active(), window.get());
}

TEST_F(Focus, KeysTypedIntoASideWindowReachTheCalculator) {
    frmStack& stack = side->stack();
    stack.show();
    Settle();
    // The 4 goes to the stack window and the 2 to the registers window; both reach the calculator,
    // so the display reads " 42.", and keyHeld() being false shows each key was released as well
    // as pressed.
    QTest::keyClick(&stack, Qt::Key_4);
    QTest::keyClick(&side->registers(), Qt::Key_2);
    EXPECT_EQ(Display(), " 42.");
    EXPECT_FALSE(window->keys().keyHeld());
}

TEST_F(Focus, AButtonOfTheProgramWindowKeepsItsOwnKeys) {
    frmProgram& program = side->program();
    program.show();
    Settle();
    QPushButton* copy = nullptr;
    for (auto* button : program.findChildren<QPushButton*>()) {
        if (button->text() == "Copy") copy = button;
    }
    ASSERT_NE(copy, nullptr);
    int intClicks = 0;
    QObject::connect(copy, &QPushButton::clicked, [&intClicks] { ++intClicks; });
    // Space reaches the button and clicks it once, while the 7 passes on to the calculator, so
    // intClicks stays 1 and the display shows " 7.".
    QTest::keyClick(copy, Qt::Key_Space);  // the button's own key
    QTest::keyClick(copy, Qt::Key_7);      // not the button's: the calculator's
    EXPECT_EQ(intClicks, 1);
    EXPECT_EQ(Display(), " 7.");
}

}  // namespace
}  // namespace orvane::testing
