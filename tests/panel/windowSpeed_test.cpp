// The window at the Very Fast speed: a program runs without waits and still lets a key stop
// it, and the display shows X, and only X, once the run has ended.
#include <QTimer>

#include "windowFixture.h"

namespace orvane::testing {
namespace {

class WindowSpeedTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->keys().speed(Speed::VeryFast);
    }

    // A display like the window's, shown and enabled, with only `strText` given to it.
    QImage DisplayShowing(const QString& strText) {
        ctlDisplayLED led;
        led.setGeometry(window->display().geometry());
        led.BackColor(0x00000040);
        led.ForeColor(0x000000C0);
        led.Enabled(true);
        led.Text(strText);
        return led.grab().toImage();
    }
};

TEST_F(WindowSpeedTest, AKeyStopsAnEndlessLoop) {
    // No waits between the loop's steps at this speed, yet a key's release still stops it.
    EXPECT_TRUE(KeyStopsAnEndlessLoop(100));
    EXPECT_FALSE(window->engine().busy());
    EXPECT_GT(window->keys().stepsRun(), 100);
    EXPECT_EQ(window->keys().keys(), "");
}

TEST_F(WindowSpeedTest, XShowsWhenTheRunEnds) {
    // LBL A, 1000 STO I, 0, LBL 1, 1 +, DSZ, GTO 1, RTN: counts to 1000 in 5000 steps.
    Switch(93);
    Clicks({31, 25, 11, 1, 0, 0, 0, 35, 33, 0, 31, 25, 1, 1, 61, 31, 33, 22, 1, 35, 22});
    Switch(94);
    window->Click(11);
    EXPECT_FALSE(window->engine().busy());
    EXPECT_EQ(window->engine().stackValue(0), 1000);
    EXPECT_GE(window->keys().stepsRun(), 5000);
    EXPECT_EQ(Display(), " 1,000.00");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->display().grab().toImage(), DisplayShowing(QStringLiteral(" 1,000.00")));
}

TEST_F(WindowSpeedTest, AStepsResultIsDueOnlyWhenItCanBeSeen) {
    // Shown: the first step's result is due, then none until a frame's time has passed and
    // the clock is read again.
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->frameDue());
    for (int i = 0; i < 62; ++i)
        EXPECT_FALSE(window->frameDue()) << i;
    // Hidden (closed to the notification area): never.
    window->hide();
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(window->frameDue()) << i;
    // Still the whole run shows its end.
    Switch(93);
    Clicks({31, 25, 11, 1, 0, 0, 35, 33, 0, 31, 25, 1, 1, 61, 31, 33, 22, 1, 35, 22});
    Switch(94);
    window->Click(11);
    EXPECT_EQ(window->engine().stackValue(0), 100);
    EXPECT_EQ(Display(), " 100.00");
}

}  // namespace
}  // namespace orvane::testing
