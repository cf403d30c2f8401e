// The panel menu from the keyboard (Shift+F10, the Menu key, its accelerators and Esc), and
// its Undo, Redo and Paste with the keys Ctrl+Z, Ctrl+Y and Ctrl+V in the window.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSet>
#include <QToolTip>

#include "panel/windowFixture.h"
#include "windows/clsPanelWindows.h"

namespace orvane::testing {
namespace {

class KeyboardMenu : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        new clsPanelWindows(*window);  // owned by the window
    }
    QMenu* OpenMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

TEST_F(KeyboardMenu, ShiftF10AndTheMenuKeyOpenItAtThePanelAndEscClosesIt) {
    Clicks({4, 2});
    const std::string strBefore = Display();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {{Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Menu, Qt::NoModifier}};
    for (const auto& way : ways) {
        QTest::keyClick(window.get(), way.key, way.modifiers);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu, window->mnuMain(1));
        // At the panel: its top left corner lies on the main window.
        EXPECT_TRUE(window->frameGeometry().contains(menu->pos()));
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        // Esc closed the menu and did not reach the calculator as CLx.
        EXPECT_EQ(Display(), strBefore);
    }
    EXPECT_EQ(window->engine().stackValue(0), 42);
}

TEST_F(KeyboardMenu, EveryItemHasAnAcceleratorOfItsOwnAndOneRunsIt) {
    for (bool blnRun : {true, false}) {
        if (!blnRun) Switch(93);
        QTest::keyClick(window.get(), Qt::Key_Menu);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        QSet<QChar> letters;
        for (QAction* item : menu->actions()) {
            const QString strText = item->text();
            const qsizetype at = strText.indexOf(QLatin1Char('&'));
            ASSERT_GE(at, 0) << strText.toStdString();
            if (!item->isVisible()) continue;  // a disabled item's letter counts too
            const QChar letter = strText.at(at + 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << strText.toStdString();
            letters.insert(letter);
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    }
    // In PRGM mode "s" runs Save: its dialog opens.
    {
        ModalDriver modals;
        modals.Expect(Cancel());
        QTest::keyClick(window.get(), Qt::Key_Menu);
        ASSERT_NE(OpenMenu(), nullptr);
        QTest::keyClick(OpenMenu(), Qt::Key_S);
        EXPECT_TRUE(QTest::qWaitFor([&modals] { return modals.Seen() == 1; }, 5000));
    }
    // "r" runs Reset.
    Switch(94);
    Clicks({7});
    QTest::keyClick(window.get(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(OpenMenu(), nullptr);
    QTest::keyClick(OpenMenu(), Qt::Key_R);
    EXPECT_EQ(window->engine().stackValue(0), 0);
}

TEST_F(KeyboardMenu, CtrlZCtrlYAndTheMenusUndoAndRedo) {
    Clicks({5, 41, 3, 61});
    ASSERT_EQ(Display(), " 8.00");
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Display(), " 3.");  // the entry of 3, as it was before +
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Display(), " 8.00");
    window->mnuEdit(0)->trigger();  // Undo
    EXPECT_EQ(Display(), " 3.");
    window->mnuEdit(1)->trigger();  // Redo
    EXPECT_EQ(Display(), " 8.00");
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Display(), " 8.00");
    // The menu offers what can be done now.
    QTest::keyClick(window.get(), Qt::Key_Menu);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_TRUE(window->mnuEdit(0)->isEnabled());
    EXPECT_FALSE(window->mnuEdit(1)->isEnabled());
    QTest::keyClick(OpenMenu(), Qt::Key_Escape);
}

TEST_F(KeyboardMenu, CtrlVAndPastePutTheClipboardsNumberInX) {
    QGuiApplication::clipboard()->setText(QStringLiteral("  2.5\n"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Display(), " 2.50");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u22127"));  // a typeset minus
    window->mnuEdit(2)->trigger();
    EXPECT_EQ(Display(), "-7.00");
    EXPECT_EQ(window->engine().stackValue(1), 2.5);
    // No number: nothing changes, a note says why, and no dialog opens.
    QGuiApplication::clipboard()->setText(QStringLiteral("seven"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Display(), "-7.00");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("The clipboard holds no number."));
}

}  // namespace
}  // namespace orvane::testing
