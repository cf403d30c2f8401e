// Dialogs that fit their texts: the Options window's Panel frame lays itself out and the window
// grows around it where its texts need more room, with the default font and a larger one; the
// guide's window fits the screen and goes back, forward and to its contents. Run offscreen and,
// through tests/x11/with-x-server, in a real X server under a window manager.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "layout/modFont.h"
#include "windowFixture.h"
#include "windows/clsHelpMenu.h"
#include "windows/frmGuide.h"
#include "windows/frmOptions.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"

namespace orvane::testing {
namespace {

// A control's whole text shows: what it asks for fits the place it has, inside its parent.
void ExpectWhole(const QWidget& control) {
    SCOPED_TRACE(control.objectName().toStdString());
    const QSize hint = control.sizeHint();
    EXPECT_LE(hint.width(), control.width());
    EXPECT_LE(hint.height(), control.height());
    const QRect inside = control.parentWidget()->contentsRect();
    EXPECT_TRUE(inside.contains(control.geometry()))
        << control.geometry().x() << "," << control.geometry().y() << " "
        << control.geometry().width() << "x" << control.geometry().height();
}

void ExpectPanelFrameWhole(frmOptions& options) {
    options.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(options.ctlContinuous->text(),
              QStringLiteral("Keep memory when switched off or closed (continuous memory)"));
    ExpectWhole(*options.ctlContinuous);
    ExpectWhole(*options.cboSize);
    const QWidget& frame = *options.ctlContinuous->parentWidget();
    EXPECT_TRUE(options.rect().contains(frame.geometry()));
    EXPECT_TRUE(options.rect().contains(options.cmdOK->geometry()));
    EXPECT_FALSE(frame.geometry().intersects(options.cmdOK->geometry()));
    options.hide();
}

class DialogFit : public ::testing::Test {
  protected:
    frmStack stack;
    frmRegisters registers;
};

TEST_F(DialogFit, OptionsShowsTheContinuousMemoryBoxWhole) {
    frmOptions options(stack, registers);
    EXPECT_EQ(options.ctlContinuous->font().family(), QStringLiteral("DejaVu Sans"));
    ExpectPanelFrameWhole(options);
    // The window keeps its own size (340 x 247 pixels, 5100 x 3705 twips) where the frame's
    // texts fit the frame's own place (324 x 59 pixels), and grows only as far as they need.
    const QSize needed = options.ctlContinuous->parentWidget()->sizeHint();
    EXPECT_EQ(options.size(), QSize(340 + std::max(0, needed.width() - 324),
                                    247 + std::max(0, needed.height() - 59)));
}

TEST_F(DialogFit, OptionsShowsTheBoxWholeWithALargerFont) {
    {
        frmOptions options(stack, registers);
        options.setFont(PanelFont(11));  // a larger font, after the window was built
        ExpectPanelFrameWhole(options);
        EXPECT_GT(options.height(), 247);
    }
    // The desktop's font larger from the start.
    const QFont desktop = QApplication::font();
    QFont larger(QStringLiteral("DejaVu Sans"));
    larger.setPointSize(14);
    QApplication::setFont(larger);
    {
        frmOptions options(stack, registers);
        ExpectPanelFrameWhole(options);
    }
    QApplication::setFont(desktop);
}

class GuideWindow : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        help = new clsHelpMenu(*window);
        help->mnuGuide->trigger();
        guide = help->guide();
        ASSERT_NE(guide, nullptr);
        QCoreApplication::processEvents();
    }
    QString Shown() const { return QFileInfo(guide->document().toLocalFile()).fileName(); }
    int Scroll() const { return guide->browser().verticalScrollBar()->value(); }
    void Keys(QKeyCombination keys) {
        QTest::keyClick(&guide->browser(), keys.key(), keys.keyboardModifiers());
    }

    clsHelpMenu* help = nullptr;
    frmGuide* guide = nullptr;
};

TEST_F(GuideWindow, FitsTheScreensFreeArea) {
    ASSERT_TRUE(guide->isVisible());
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        // Until the window manager has framed it.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return guide->frameGeometry().size() != guide->size(); }, 3000));
    }
    const QRect area = guide->screen()->availableGeometry();
    const QRect frame = guide->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << area.width() << "x" << area.height();
}

TEST_F(GuideWindow, BackForwardAndContentsWithTheirKeys) {
    guide->resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(guide->cmdBack->isEnabled());
    EXPECT_FALSE(guide->cmdForward->isEnabled());
    EXPECT_TRUE(guide->cmdContents->isEnabled());
    ASSERT_EQ(Shown(), QStringLiteral("guide.md"));

    ASSERT_TRUE(guide->Follow(QUrl(QStringLiteral("#error-messages"))));
    const int intHeading = Scroll();
    EXPECT_GT(intHeading, 0);
    ASSERT_TRUE(guide->Follow(QUrl(QStringLiteral("reference.md"))));
    EXPECT_EQ(Shown(), QStringLiteral("reference.md"));
    EXPECT_TRUE(guide->cmdBack->isEnabled());

    // Back with Alt+Left: the guide where it was left, then its top.
    Keys(Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(Shown(), QStringLiteral("guide.md"));
    EXPECT_EQ(Scroll(), intHeading);
    EXPECT_TRUE(guide->cmdForward->isEnabled());
    guide->cmdBack->click();
    EXPECT_EQ(Scroll(), 0);
    EXPECT_FALSE(guide->cmdBack->isEnabled());
    // Forward with Alt+Right, twice: the heading, then the reference.
    Keys(Qt::ALT | Qt::Key_Right);
    EXPECT_EQ(Scroll(), intHeading);
    guide->cmdForward->click();
    EXPECT_EQ(Shown(), QStringLiteral("reference.md"));
    EXPECT_FALSE(guide->cmdForward->isEnabled());

    // Contents with Ctrl+Home: the guide's top, a new place that Back leaves again.
    guide->browser().verticalScrollBar()->setValue(50);
    Keys(Qt::CTRL | Qt::Key_Home);
    EXPECT_EQ(Shown(), QStringLiteral("guide.md"));
    EXPECT_EQ(Scroll(), 0);
    EXPECT_FALSE(guide->cmdForward->isEnabled());
    guide->cmdBack->click();
    EXPECT_EQ(Shown(), QStringLiteral("reference.md"));
    EXPECT_EQ(Scroll(), 50);  // where the reader was
    // A link from a place gone back to drops the places ahead of it.
    guide->cmdBack->click();
    ASSERT_TRUE(guide->Follow(QUrl(QStringLiteral("#the-pc-keyboard"))));
    EXPECT_FALSE(guide->cmdForward->isEnabled());
}

}  // namespace
}  // namespace orvane::testing
