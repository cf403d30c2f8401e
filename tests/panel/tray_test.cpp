// The notification icon: what setting its parent takes from the window, when the tooltip
// changes, and how it is shown and removed.
#include <QWidget>

#include "platform/clsSystemTrayIcon.h"
#include "platform/modIcon.h"
#include "windowFixture.h"

namespace orvane::testing {
namespace {

// Builds a top-level widget with no parent, so each test hands it to a unique_ptr that deletes it;
// the tray only reads its caption and icon.
QWidget* Window(const QString& strCaption, const QIcon& icon) {
    auto* window = new QWidget;
    window->setWindowTitle(strCaption);
    window->setWindowIcon(icon);
    return window;
}

// With no parent there is no caption to take: the tooltip stays empty and Show returns 0 without
// showing anything.
TEST(SystemTrayIcon, ShowsNothingBeforeItHasAParent) {
    clsSystemTrayIcon tray;
    EXPECT_EQ(tray.Parent(), nullptr);
    EXPECT_EQ(tray.ToolTip(), "");
    EXPECT_EQ(tray.Show(), 0);
    EXPECT_FALSE(tray.Shown());
}

// Setting the parent copies its caption into the pending tooltip; Show then passes that tooltip
// and the parent's icon on as the shown ones.
TEST(SystemTrayIcon, TakesTheParentsIconAndCaption) {
    std::unique_ptr<QWidget> window(Window("Orvane", ProgramIcon()));
    clsSystemTrayIcon tray;
    tray.Parent(window.get());
    EXPECT_EQ(tray.Parent(), window.get());
    EXPECT_EQ(tray.ToolTip(), "Orvane");
    tray.Show();
    EXPECT_TRUE(tray.Shown());
    EXPECT_EQ(tray.ShownToolTip(), "Orvane");
    EXPECT_FALSE(tray.ShownIcon().isNull());
}

// ToolTip(text) changes only the pending tooltip; the shown one keeps "Orvane" until the next Show
// passes the new text on.
TEST(SystemTrayIcon, KeepsTheShownTooltipUntilTheNextShow) {
    std::unique_ptr<QWidget> window(Window("Orvane", ProgramIcon()));
    clsSystemTrayIcon tray;
    tray.Parent(window.get());
    tray.Show();
    tray.ToolTip("Orvane - running");
    EXPECT_EQ(tray.ToolTip(), "Orvane - running");
    EXPECT_EQ(tray.ShownToolTip(), "Orvane");
    tray.Show();
    EXPECT_EQ(tray.ShownToolTip(), "Orvane - running");
}

// A 70-character caption is shown as its first 63 characters.
TEST(SystemTrayIcon, CutsALongCaptionToTheTooltipsLength) {
    const QString strCaption(70, QLatin1Char('x'));
    std::unique_ptr<QWidget> window(Window(strCaption, ProgramIcon()));
    clsSystemTrayIcon tray;
    tray.Parent(window.get());
    tray.Show();
    EXPECT_EQ(tray.ShownToolTip(), QString(63, QLatin1Char('x')));
}

// After a second parent, the tooltip stays "First" and the shown icon is still the red one, not
// the second parent's blue one.
TEST(SystemTrayIcon, ASecondParentKeepsTheFirstIconAndAnExistingTooltip) {
    QPixmap red(16, 16), blue(16, 16);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    std::unique_ptr<QWidget> first(Window("First", QIcon(red)));
    std::unique_ptr<QWidget> second(Window("Second", QIcon(blue)));
    clsSystemTrayIcon tray;
    tray.Parent(first.get());
    tray.Parent(second.get());
    EXPECT_EQ(tray.Parent(), second.get());
    EXPECT_EQ(tray.ToolTip(), "First");
    tray.Show();
    EXPECT_EQ(tray.ShownIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST_F(WindowTest, TheWindowsIconGoesToTheTrayWithTheProductNameAsTooltip) {
    EXPECT_EQ(window->trayIcon().Parent(), window.get());
    EXPECT_EQ(window->trayIcon().ToolTip(), "Orvane");
    EXPECT_FALSE(window->windowIcon().isNull());
}

// Each pass starts its own window on an empty state path, so the result depends only on
// TrayAvailable.
TEST_F(WindowTest, TheIconIsShownAtTheStartOnlyWhereThereIsANotificationArea) {
    for (const bool blnAvailable : {true, false}) {
        SCOPED_TRACE(blnAvailable);
        frmOrvane started;
        started.TrayAvailable(blnAvailable);
        ASSERT_TRUE(started.Start(QString()));
        EXPECT_EQ(started.trayIcon().Shown(), blnAvailable);
        if (blnAvailable) {
            EXPECT_EQ(started.trayIcon().ShownToolTip(), "Orvane");
        }
    }
}

TEST_F(WindowTest, AnIconDoubleClickBringsTheWindowBack) {
    // TrayAvailable comes before close, so that close sends the window to the tray instead of
    // ending it.
    window->TrayAvailable(true);
    window->close();
    ASSERT_FALSE(window->isVisible());
    emit window->trayIcon().doubleClicked();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->mnuAlternate(0)->isEnabled());
}

}  // namespace
}  // namespace orvane::testing
