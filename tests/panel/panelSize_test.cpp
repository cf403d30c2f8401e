// The panel's size: Ctrl++ and Ctrl+-, the Options window's Panel frame, the window resized to
// the panel at every step, only sizes that fit the screen, and the windows beside the panel
// placed beside it again. Run offscreen and, through tests/x11/with-x-server, in a real X
// server under a window manager, where the window's real size and frame are the server's.
#include "screen1080.h"  // first: before the application starts

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

#include "layout/modPanelLayout.h"
#include "layout/modTwips.h"
#include "modPanelSize.h"
#include "windowFixture.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmOptions.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"
#include "windows/frmTrace.h"

namespace orvane::testing {
namespace {

// The panel's window at a size, without its frame.
QSize PanelAt(int16_t intSize) {
    return {ScaledPixels(static_cast<int>(PixelsFromTwips(PanelWidth)), intSize),
            ScaledPixels(static_cast<int>(PixelsFromTwips(PanelHeight)), intSize)};
}

bool UnderX() {
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// The window's size as the X server has it, or an invalid size off X.
QSize ServerSize(const QWidget& window) {
    if (!UnderX()) return {};
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               {QStringLiteral("-id"), QString::number(window.winId())});
    if (!info.waitForFinished(5000)) return {};
    const QString strOut = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&strOut](const char* strName) {
        const QRegularExpression pattern(QStringLiteral("%1: *(\\d+)").arg(QLatin1String(strName)));
        return pattern.match(strOut).captured(1).toInt();
    };
    return {field("Width"), field("Height")};
}

// Lets the window manager and the X server catch up (at once offscreen).
void Settle(int intMilliseconds = 300) {
    if (!UnderX()) {
        QCoreApplication::processEvents();
        return;
    }
    QTest::qWait(intMilliseconds);
}

std::string Describe(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

class PanelSizeTest : public WindowTest {
  protected:
    // Waits until the window manager has framed the window (at once offscreen).
    void WaitForFrame() {
        QElapsedTimer clock;
        clock.start();
        while (window->frameGeometry().size() == window->size() && clock.elapsed() < 3000)
            QTest::qWait(20);
        Settle();
    }
    QSize Picture() { return window->grab().toImage().size(); }
    void CtrlKey(Qt::Key key, bool blnRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(), blnRepeat);
        QApplication::sendEvent(window.get(), &press);
        if (blnRepeat) return;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(window.get(), &release);
    }
    // The window, its picture and (in X) the server's window all have the panel's size.
    void ExpectWindowAtPanelSize(int16_t intSize) {
        SCOPED_TRACE(intSize);
        EXPECT_EQ(window->PanelSize(), intSize);
        EXPECT_EQ(window->size(), PanelAt(intSize));
        EXPECT_EQ(Picture(), PanelAt(intSize) * window->devicePixelRatioF());
        if (!UnderX()) return;
        QElapsedTimer clock;
        clock.start();
        while (ServerSize(*window) != PanelAt(intSize) && clock.elapsed() < 3000)
            QTest::qWait(50);
        EXPECT_EQ(ServerSize(*window), PanelAt(intSize));
    }
    QRect Area() const { return window->screen()->availableGeometry(); }
};

TEST_F(PanelSizeTest, EveryStepResizesTheWindowToThePanelAtOnce) {
    WaitForFrame();
    ASSERT_GE(window->LargestPanelSize(), 200) << "the screen is too small for this test";
    const QRect display = window->display().geometry();
    // Up the list and down again, every step, each drawn and framed at its size.
    const int16_t steps[] = {125, 150, 200, 150, 125, 100, 150, 100, 200, 125};
    for (int16_t intSize : steps) {
        window->PanelSize(intSize);
        Settle();
        ExpectWindowAtPanelSize(intSize);
    }
    // The parts keep their places relative to the panel: the display and the last key.
    window->PanelSize(200);
    Settle();
    EXPECT_EQ(window->display().geometry(), QRect(display.topLeft() * 2, display.size() * 2));
    const QRect key = window->ctlButton(84)->geometry();
    EXPECT_LE(key.right(), window->width());
    EXPECT_LE(key.bottom(), window->height());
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
    Settle();
    ExpectWindowAtPanelSize(200);
    CtrlKey(Qt::Key_Minus);
    Settle();
    ExpectWindowAtPanelSize(150);
    EXPECT_EQ(Display(), " 5.");  // no key of the calculator was touched
    EXPECT_FALSE(window->keys().keyHeld());
}

// Once Ctrl++ has gone up, the plus key alone is the calculator's: pressed and let go.
TEST_F(PanelSizeTest, ThePlusKeyAfterCtrlPlusIsTheCalculatorsAgain) {
    Clicks({5});
    auto send = [this](QEvent::Type type, Qt::KeyboardModifiers modifiers, quint64 intTime) {
        QKeyEvent event(type, Qt::Key_Plus, modifiers, QStringLiteral("+"));
        event.setTimestamp(intTime);
        QApplication::sendEvent(window.get(), &event);
    };
    send(QEvent::KeyPress, Qt::ControlModifier, 10);
    send(QEvent::KeyRelease, Qt::ControlModifier, 20);
    EXPECT_EQ(window->PanelSize(), 125);
    send(QEvent::KeyPress, Qt::NoModifier, 30);
    send(QEvent::KeyRelease, Qt::NoModifier, 40);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->keys().keyHeld(); }));
    EXPECT_EQ(Display(), " 5.00");
    EXPECT_EQ(window->PanelSize(), 125);
}

TEST_F(PanelSizeTest, OnlySizesThatFitTheScreenAreOffered) {
    WaitForFrame();
    const int16_t intLargest = window->LargestPanelSize();
    const QSize frame = window->frameGeometry().size() - window->size();
    // Ctrl++ stops at the largest size that fits, and the window lies inside the free area.
    for (int n = 0; n < 8; ++n)
        CtrlKey(Qt::Key_Plus);
    Settle();
    EXPECT_EQ(window->PanelSize(), intLargest);
    EXPECT_TRUE(Area().contains(window->frameGeometry())) << Describe(window->frameGeometry());
    // The Options list offers the sizes up to it, each of which fits.
    auto* windows = new clsPanelWindows(*window);
    frmOptions& options = windows->options();
    options.ShowPanelSettings(false, window->PanelSize(), false, intLargest);
    QComboBox* sizes = options.cboSize;
    ASSERT_GT(sizes->count(), 0);
    EXPECT_EQ(sizes->itemData(sizes->count() - 1).toInt(), intLargest);
    for (int n = 0; n < sizes->count(); ++n) {
        const QSize outer = PanelAt(static_cast<int16_t>(sizes->itemData(n).toInt())) + frame;
        EXPECT_LE(outer.width(), Area().width()) << n;
        EXPECT_LE(outer.height(), Area().height()) << n;
    }
    // A size past it, as a stored or a scripted choice, gives the largest that fits.
    window->PanelSize(PanelSizes.back());
    EXPECT_EQ(window->PanelSize(), intLargest);
}

TEST_F(PanelSizeTest, AStoredSizeTooLargeStartsAtTheLargestThatFitsAndStaysStored) {
    window.reset();
    QCoreApplication::processEvents();
    {
        QFile file(StateFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Machine]\r\nSimulator=Orvane\r\nPanelSize=300\r\n");
    }
    window = std::make_unique<frmOrvane>();
    ASSERT_TRUE(window->Start(StateFile()));
    WaitForFrame();
    ASSERT_LT(window->LargestPanelSize(), 300) << "the screen is too large for this test";
    EXPECT_EQ(window->PanelSize(), window->LargestPanelSize());
    ExpectWindowAtPanelSize(window->PanelSize());
    EXPECT_TRUE(Area().contains(window->frameGeometry())) << Describe(window->frameGeometry());
    window.reset();
    QFile file(StateFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\r\nPanelSize=300\r\n"));  // kept for a larger screen
}

TEST_F(PanelSizeTest, TheBottomRightCornerStaysAndTheSideWindowsGoBesideAgain) {
    WaitForFrame();
    auto* windows = new clsPanelWindows(*window);
    frmOptions& options = windows->options();
    options.ctlDisplay(0)->setChecked(true);
    options.ctlDisplay(1)->setChecked(true);
    options.Apply(window->keys(), *window);
    windows->Trace(true);
    Settle();
    const QRect before = window->frameGeometry();
    for (int16_t intSize : {150, 200, 125}) {
        SCOPED_TRACE(intSize);
        window->PanelSize(intSize);
        Settle();
        const QRect main = window->frameGeometry();
        EXPECT_EQ(main.bottomRight(), before.bottomRight()) << Describe(main);
        EXPECT_TRUE(Area().contains(main)) << Describe(main);
        const QWidget* sides[] = {&windows->stack(), &windows->registers(), &windows->trace()};
        for (const QWidget* side : sides) {
            EXPECT_TRUE(side->isVisible());
            EXPECT_FALSE(side->frameGeometry().intersects(main))
                << side->windowTitle().toStdString() << " " << Describe(side->frameGeometry())
                << " over " << Describe(main);
            EXPECT_EQ(side->frameGeometry().top(), main.top()) << side->windowTitle().toStdString();
        }
        EXPECT_FALSE(
            windows->stack().frameGeometry().intersects(windows->registers().frameGeometry()));
    }
}

TEST_F(PanelSizeTest, ATraceWindowOpenAtStartUpGoesBesideTheFramedWindow) {
    auto* windows = new clsPanelWindows(*window);
    windows->Trace(true);
    window.reset();  // the state file keeps the trace option
    QCoreApplication::processEvents();
    window = std::make_unique<frmOrvane>();
    windows = new clsPanelWindows(*window);
    ASSERT_TRUE(window->Start(StateFile()));
    QElapsedTimer clock;
    clock.start();
    while (!windows->trace().isVisible() && clock.elapsed() < 3000)
        QTest::qWait(20);
    ASSERT_TRUE(windows->trace().isVisible());
    Settle();
    const QRect main = window->frameGeometry();
    const QRect trace = windows->trace().frameGeometry();
    EXPECT_GT(main.height(), window->height());  // framed before the trace window was placed
    EXPECT_EQ(trace.top(), main.top()) << Describe(trace) << " beside " << Describe(main);
    EXPECT_FALSE(trace.intersects(main)) << Describe(trace) << " over " << Describe(main);
    EXPECT_TRUE(Area().contains(trace)) << Describe(trace);
}

TEST_F(PanelSizeTest, ZoomGivenForTheRunFixesTheSize) {
    window->FixPanelSize();
    CtrlKey(Qt::Key_Plus);
    window->PanelSize(200);
    EXPECT_EQ(window->PanelSize(), 100);
    EXPECT_EQ(window->size(), PanelAt(100));
}

TEST_F(PanelSizeTest, TheSizeComesBackAtTheNextStartUnlessZoomIsGiven) {
    window->PanelSize(150);
    window.reset();
    window = std::make_unique<frmOrvane>();
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_EQ(window->PanelSize(), 150);
    EXPECT_EQ(window->size(), PanelAt(150));

    window.reset();
    window = std::make_unique<frmOrvane>();
    window->FixPanelSize();  // --zoom
    ASSERT_TRUE(window->Start(StateFile()));
    EXPECT_EQ(window->PanelSize(), 100);
    EXPECT_EQ(window->size(), PanelAt(100));
    window.reset();
    QFile file(StateFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\r\nPanelSize=150\r\n"));  // kept for the next run
}

TEST_F(PanelSizeTest, OptionsPanelFrameSetsContinuousMemoryAndTheSizeAtOnce) {
    auto* windows = new clsPanelWindows(*window);
    frmOptions& options = windows->options();
    window->engine().continuous(false);
    options.ShowPanelSettings(false, 100, false, PanelSizes.back());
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
    EXPECT_EQ(window->size(), PanelAt(200));

    // Showing the settings reports nothing back.
    options.ShowPanelSettings(true, 150, true, PanelSizes.back());
    EXPECT_FALSE(window->engine().continuous());
    EXPECT_EQ(window->PanelSize(), 200);
    EXPECT_TRUE(options.ctlContinuous->isChecked());
    EXPECT_EQ(sizes->currentText(), QStringLiteral("150 %"));
    EXPECT_FALSE(sizes->isEnabled());
    // Fewer sizes where fewer fit.
    options.ShowPanelSettings(true, 125, false, 150);
    EXPECT_EQ(sizes->count(), 3);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("125 %"));
}

}  // namespace
}  // namespace orvane::testing
