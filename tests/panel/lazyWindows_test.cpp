// The side windows (Options, program, trace, stack, registers) and the two menus are built when
// first needed, once, and the main window works the same before they exist: keys refresh the side
// windows, the tray hides them and brings back none, and the shut-down closes what there is.
#include "panel/windowFixture.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmOptions.h"
#include "windows/frmProgram.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"

namespace orvane::testing {
namespace {

class LazyWindows : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->TrayAvailable(true);
        side = new clsPanelWindows(*window);
    }

    int Built(const char* className) const {
        int intCount = 0;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->inherits(className)) ++intCount;
        }
        return intCount;
    }
    // The panel menu's "&Options", closed with "&Ok" and nothing changed.
    void Options() {
        modals.Expect([](QWidget* modal) {
            auto* options = qobject_cast<frmOptions*>(modal);
            ASSERT_NE(options, nullptr) << modal->windowTitle().toStdString();
            QTest::mouseClick(options->cmdOK, Qt::LeftButton);
        });
        window->MenuClick(2);
    }
    void ToTrayAndBack() {
        EXPECT_FALSE(window->close());
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        window->RestoreWindow();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
    }

    ModalDriver modals;
    clsPanelWindows* side = nullptr;  // owned by the window
};

TEST_F(LazyWindows, NoneIsBuiltAtStart) {
    for (const char* strClass : {"orvane::frmOptions", "orvane::frmProgram", "orvane::frmStack",
                                 "orvane::frmRegisters", "orvane::frmTrace"})
        EXPECT_EQ(Built(strClass), 0) << strClass;
    // The menu is complete all the same.
    EXPECT_TRUE(window->mnuMenu(2)->isEnabled());
    EXPECT_TRUE(side->mnuProgram->isEnabled());
}

TEST_F(LazyWindows, TheMenusAreMadeWhenFirstNeededAndKnowWhatCameBefore) {
    EXPECT_EQ(Built("QMenu"), 0);   // no icon at start here, and no right-click yet
    EXPECT_FALSE(window->close());  // to the notification area
    ASSERT_TRUE(window->mnuAlternate(0)->isEnabled());  // made while away: Restore is live
    EXPECT_EQ(Built("QMenu"), 1);
    window->mnuAlternate(0)->trigger();
    EXPECT_FALSE(window->mnuAlternate(0)->isEnabled());

    // The panel menu, made after the side windows: its own items, Program and Trace before
    // Exit.
    EXPECT_EQ(PanelMenuCaptions(),
              QStringList({"&Undo\tCtrl+Z", "Re&do\tCtrl+Y", "Pa&ste\tCtrl+V", "&Reset", "&Load",
                           "&Options", "&About", "&Program", "&Trace", "&Exit"}));
    EXPECT_TRUE(window->mnuMenu(2)->isEnabled());
    EXPECT_EQ(Built("QMenu"), 2);
}

TEST_F(LazyWindows, KeysTheTrayAndTheShutDownWorkBeforeAny) {
    Clicks({5, 33, 1});  // 5 STO 1
    ToTrayAndBack();
    EXPECT_EQ(Display(), " 5.00");
    window->Exit();
    EXPECT_TRUE(window->Closing());
    for (const char* strClass : {"orvane::frmOptions", "orvane::frmProgram", "orvane::frmStack",
                                 "orvane::frmRegisters", "orvane::frmTrace"})
        EXPECT_EQ(Built(strClass), 0) << strClass;
}

TEST_F(LazyWindows, TheOptionsWindowIsBuiltOnceWithNothingTicked) {
    Options();
    EXPECT_EQ(modals.Seen(), 1);
    ASSERT_EQ(Built("orvane::frmOptions"), 1);
    EXPECT_FALSE(side->options().stackWanted());
    EXPECT_FALSE(side->options().registersWanted());
    EXPECT_EQ(side->options().speed(), Speed::Normal);
    EXPECT_FALSE(side->stack().isVisible());
    Options();
    EXPECT_EQ(modals.Seen(), 2);
    EXPECT_EQ(Built("orvane::frmOptions"), 1);
}

TEST_F(LazyWindows, TheProgramWindowIsBuiltOnceAndComesBackFromTheTray) {
    side->mnuProgram->trigger();
    ASSERT_EQ(Built("orvane::frmProgram"), 1);
    EXPECT_TRUE(side->program().isVisible());
    side->program().hide();
    side->mnuProgram->trigger();
    EXPECT_EQ(Built("orvane::frmProgram"), 1);
    ToTrayAndBack();
    EXPECT_TRUE(side->program().isVisible());
}

TEST_F(LazyWindows, ExitBeforeEitherIsBuilt) {
    window->Exit();
    EXPECT_TRUE(window->Closing());
    EXPECT_FALSE(side->stack().isVisible());
    EXPECT_FALSE(side->registers().isVisible());
    EXPECT_EQ(Built("orvane::frmOptions"), 0);
    EXPECT_EQ(Built("orvane::frmProgram"), 0);
}

}  // namespace
}  // namespace orvane::testing
