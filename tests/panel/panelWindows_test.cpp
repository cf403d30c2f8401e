// The side windows wired into the main window: the panel menu's Options and About, the
// refresh after keys pressed on the panel, the way to the notification area and back, and the
// shut-down.
#include <QCheckBox>
#include <QRadioButton>

#include "panel/versionLine.h"
#include "panel/windowFixture.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmAbout.h"
#include "windows/frmOptions.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"

namespace orvane::testing {
namespace {

// A click where a user clicks a radio button or check box: on its indicator.
void Press(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

class PanelWindows : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->TrayAvailable(true);
        side = new clsPanelWindows(*window);
    }

    // The panel menu's "&Options" with the boxes and the speed set as given, then "&Ok".
    void Options(bool blnStack, bool blnRegisters, int intSpeed = 2) {
        modals.Expect([=](QWidget* modal) {
            auto* options = qobject_cast<frmOptions*>(modal);
            ASSERT_NE(options, nullptr) << modal->windowTitle().toStdString();
            Press(options->ctlSpeed(intSpeed));
            if (options->ctlDisplay(0)->isChecked() != blnStack) Press(options->ctlDisplay(0));
            if (options->ctlDisplay(1)->isChecked() != blnRegisters) Press(options->ctlDisplay(1));
            QTest::mouseClick(options->cmdOK, Qt::LeftButton);
        });
        window->MenuClick(2);
    }
    // The window's close button sends it to the notification area; Restore brings it back.
    void ToTray() {
        EXPECT_FALSE(window->close());
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
    }
    void Back() {
        window->RestoreWindow();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
    }

    ModalDriver modals;
    clsPanelWindows* side = nullptr;  // owned by the window
};

TEST_F(PanelWindows, OptionsShowsAndPlacesTheSideWindows) {
    EXPECT_TRUE(window->mnuMenu(2)->isEnabled());
    Options(true, true);
    EXPECT_EQ(modals.Seen(), 1);
    ASSERT_TRUE(side->stack().isVisible());
    ASSERT_TRUE(side->registers().isVisible());
    const QRect frame = window->frameGeometry();
    const int d = SideStep(frame, window->geometry().height());
    EXPECT_EQ(side->registers().pos(), QPoint(frame.left() - d, frame.top()));
    EXPECT_EQ(side->stack().pos(), QPoint(frame.left() - 2 * d, frame.top()));
    // The menu's ending refreshed them at once.
    EXPECT_EQ(side->stack().txtReg(0).text(), QStringLiteral(" 0.000000000"));
    EXPECT_EQ(side->registers().txtFlag(0).text(), QStringLiteral("0"));
}

TEST_F(PanelWindows, KeysOnThePanelRefreshTheWindows) {
    Options(true, true);
    Clicks({5, 33, 1, 7});  // 5 STO 1 7
    EXPECT_EQ(side->stack().txtReg(0).text(), QStringLiteral(" 7.000000000"));
    EXPECT_EQ(side->registers().txtReg(1).text(), QStringLiteral(" 5.000000000"));
}

TEST_F(PanelWindows, VeryFastReachesTheRunner) {
    Options(false, false, 0);
    EXPECT_EQ(window->keys().stepDelay(), 0);
    EXPECT_EQ(window->keys().pauseTime(), 324);
    Options(false, false, 2);
    EXPECT_EQ(window->keys().stepDelay(), 36);
}

TEST_F(PanelWindows, AClosedStackWindowStaysAwayAfterARestore) {
    Options(true, true);
    side->stack().close();
    EXPECT_FALSE(side->stack().isVisible());
    EXPECT_FALSE(side->options().stackWanted());
    ToTray();
    Back();
    EXPECT_FALSE(side->stack().isVisible());
    EXPECT_TRUE(side->registers().isVisible());
}

TEST_F(PanelWindows, TheTrayHidesTheSideWindowsAndTheRestoreBringsThemBack) {
    Options(true, false);
    ToTray();
    EXPECT_FALSE(side->stack().isVisible());
    Back();
    EXPECT_TRUE(side->stack().isVisible());
    EXPECT_FALSE(side->registers().isVisible());
}

TEST_F(PanelWindows, AboutFromThePanelMenu) {
    QString strVersion;
    modals.Expect([&](QWidget* modal) {
        auto* about = qobject_cast<frmAbout*>(modal);
        ASSERT_NE(about, nullptr) << modal->windowTitle().toStdString();
        strVersion = about->lblSystemType(2).text();
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    });
    window->MenuClick(3);
    EXPECT_EQ(strVersion, ExpectedVersionLine());
}

TEST_F(PanelWindows, ExitClosesTheSideWindowsForGood) {
    Options(true, true);
    window->Exit();
    EXPECT_TRUE(window->Closing());
    EXPECT_FALSE(side->stack().isVisible());
    EXPECT_FALSE(side->registers().isVisible());
    EXPECT_FALSE(side->options().isVisible());
}

}  // namespace
}  // namespace orvane::testing
