// The new PC keys through Qt's key events: letters, Alt with a letter and the switch keys
// reach the calculator from the real window.
#include "panel/windowFixture.h"

namespace orvane::testing {
namespace {

class PanelKeyboard : public WindowTest {
  protected:
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }
    // A key held down: its press repeated by the keyboard, then its release.
    void Hold(Qt::Key key, Qt::KeyboardModifiers modifiers, int intRepeats) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), false);
        QCoreApplication::sendEvent(window.get(), &down);
        for (int i = 0; i < intRepeats; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
            QCoreApplication::sendEvent(window.get(), &repeat);
        }
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, QString(), false);
        QCoreApplication::sendEvent(window.get(), &up);
    }
};

TEST_F(PanelKeyboard, LettersAndAltLettersWorkTheKeys) {
    Type(Qt::Key_3);
    Type(Qt::Key_S);                   // STO
    Type(Qt::Key_B);                   // register 21
    Type(Qt::Key_C, Qt::AltModifier);  // CHS
    EXPECT_EQ(Display(), "-3.00");
    EXPECT_EQ(window->engine().registerValue(21), 3);
    Type(Qt::Key_R);  // RCL
    Type(Qt::Key_B);
    Type(Qt::Key_S, Qt::AltModifier);  // Σ+: the count in X
    EXPECT_EQ(Display(), " 1.00");
}

TEST_F(PanelKeyboard, TheSwitchKeysSlideOnceWhileHeld) {
    window->engine().continuous(false);
    Hold(Qt::Key_P, Qt::AltModifier, 3);
    EXPECT_FALSE(window->engine().run());
    EXPECT_EQ(Display(), " 000-");
    Hold(Qt::Key_P, Qt::AltModifier, 3);
    EXPECT_TRUE(window->engine().run());
    Type(Qt::Key_7);
    Hold(Qt::Key_O, Qt::AltModifier, 2);
    EXPECT_TRUE(window->engine().off());
    EXPECT_EQ(Display(), "");
    Type(Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(window->engine().off());
    EXPECT_EQ(Display(), " 0.00");  // without continuous memory OFF cleared X
}

}  // namespace
}  // namespace orvane::testing
