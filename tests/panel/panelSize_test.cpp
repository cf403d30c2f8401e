// The panel's size: Ctrl++ and Ctrl+-, the Options window's Panel frame,
// and every window drawn larger as a whole while it stays on its screen.
#include <QComboBox>
#include <QFile>
#include <QScreen>

#include "layout/modZoom.h"
#include "modPanelSize.h"
#include "windowFixture.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmOptions.h"

namespace orvane::testing {
namespace {

class PanelSizeTest : public WindowTest {
  protected:
    void TearDown() override {
        ApplyPanelSize(100);  // the scale belongs to the screens, which outlive the test
        WindowTest::TearDown();
    }
    QSize Picture() { return window->grab().toImage().size(); }
    void CtrlKey(Qt::Key key, bool blnRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(), blnRepeat);
        QApplication::sendEvent(window.get(), &press);
        if (blnRepeat) return;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(window.get(), &release);
    }
};

TEST_F(PanelSizeTest, EveryWindowIsDrawnLargerAsAWhole) {
    const QSize logical = window->size();
    const QSize normal = Picture();
    window->PanelSize(200);
    EXPECT_EQ(window->PanelSize(), 200);
    EXPECT_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(window->size(), logical);  // the layout is the same, only drawn larger
    EXPECT_EQ(Picture(), normal * 2);
    window->PanelSize(150);
    EXPECT_EQ(Picture(), normal * 1.5);
    window->PanelSize(100);
    EXPECT_EQ(Picture(), normal);
    window->PanelSize(175);  // not a listed size
    EXPECT_EQ(window->PanelSize(), 100);
}

TEST_F(PanelSizeTest, CtrlPlusAndMinusStepTheSizeOncePerPress) {
    Clicks({5});
    CtrlKey(Qt::Key_Plus);
    EXPECT_EQ(window->PanelSize(), 125);
    CtrlKey(Qt::Key_Equal);
    EXPECT_EQ(window->PanelSize(), 150);
    CtrlKey(Qt::Key_Plus, true);  // a held key's repeats do nothing more
    EXPECT_EQ(window->PanelSize(), 150);
    // X11's repeats, unmarked: a release and a press with the first press's time stamp.
    for (QEvent::Type type :
         {QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Plus, Qt::ControlModifier);
        event.setTimestamp(7);
        QApplication::sendEvent(window.get(), &event);
    }
    EXPECT_EQ(window->PanelSize(), 200);
    CtrlKey(Qt::Key_Minus);
    EXPECT_EQ(window->PanelSize(), 150);
    EXPECT_EQ(Display(), " 5.");  // no key of the calculator was touched
    EXPECT_FALSE(window->keys().keyHeld());
}

TEST_F(PanelSizeTest, ZoomGivenForTheRunFixesTheSize) {
    window->FixPanelSize();
    CtrlKey(Qt::Key_Plus);
    window->PanelSize(200);
    EXPECT_EQ(window->PanelSize(), 100);
    EXPECT_EQ(window->devicePixelRatioF(), 1.0);
}

TEST_F(PanelSizeTest, TheWindowStaysOnItsScreenWhenItGrows) {
    const QRect area = window->screen()->availableGeometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.right() + 1 - outer.width(), area.bottom() + 1 - outer.height());
    window->PanelSize(125);
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

TEST_F(PanelSizeTest, TheSizeComesBackAtTheNextStartUnlessZoomIsGiven) {
    window->PanelSize(150);
    window.reset();
    window = std::make_unique<frmOrvane>();
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_EQ(window->PanelSize(), 150);
    EXPECT_EQ(window->devicePixelRatioF(), 1.5);

    window.reset();
    ApplyPanelSize(100);
    window = std::make_unique<frmOrvane>();
    window->FixPanelSize();  // --zoom
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_EQ(window->PanelSize(), 100);
    EXPECT_EQ(window->devicePixelRatioF(), 1.0);
    window.reset();
    QFile file(StateFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\r\nPanelSize=150\r\n"));  // kept for the next run
}

TEST_F(PanelSizeTest, OptionsPanelFrameSetsContinuousMemoryAndTheSizeAtOnce) {
    auto* windows = new clsPanelWindows(*window);
    frmOptions& options = windows->options();
    window->engine().continuous(false);
    options.ShowPanelSettings(false, 100, false);
    options.ctlContinuous->click();
    EXPECT_TRUE(window->engine().continuous());
    options.ctlContinuous->click();
    EXPECT_FALSE(window->engine().continuous());

    QComboBox* sizes = options.cboSize;
    ASSERT_EQ(sizes->count(), static_cast<int>(PanelSizes.size()));
    EXPECT_EQ(sizes->itemText(3), QStringLiteral("200 %"));
    sizes->setCurrentIndex(3);
    emit sizes->activated(3);  // as the user's choice in the list
    EXPECT_EQ(window->PanelSize(), 200);
    EXPECT_EQ(window->devicePixelRatioF(), 2.0);

    // Showing the settings reports nothing back.
    options.ShowPanelSettings(true, 150, true);
    EXPECT_FALSE(window->engine().continuous());
    EXPECT_EQ(window->PanelSize(), 200);
    EXPECT_TRUE(options.ctlContinuous->isChecked());
    EXPECT_EQ(sizes->currentText(), QStringLiteral("150 %"));
    EXPECT_FALSE(sizes->isEnabled());
}

}  // namespace
}  // namespace orvane::testing
