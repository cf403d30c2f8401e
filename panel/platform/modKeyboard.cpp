/*
 * Turns a Qt key and its modifiers into the calculator's key code and shift bits: keypad keys by
 * keypad code, other typed characters by the US-keyboard key that types them, and anything left by
 * its named key or OtherKey.
 */
#include "platform/modKeyboard.h"

#include <QKeyEvent>

#include "platform/modMouse.h"

namespace orvane {

namespace {

constexpr int16_t ShiftBit = 1;

PcKey Keypad(int key, int16_t intShift) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Keypad digits count up from 96: Qt::Key_5 with the keypad modifier gives 101.
        return {static_cast<int16_t>(96 + key - Qt::Key_0), intShift};
    }
    switch (key) {
        case Qt::Key_Asterisk:
            return {106, intShift};
        case Qt::Key_Plus:
            return {107, intShift};
        case Qt::Key_Minus:
            return {109, intShift};
        case Qt::Key_Period:
        case Qt::Key_Comma:  // the keypad's decimal key where the locale writes ","
            return {110, intShift};
        case Qt::Key_Slash:
            return {111, intShift};
        default:
            // A -1 code tells PcKeyFromQt to try the named keys, as for the keypad's Enter, which
            // then gives 13.
            return {-1, intShift};  // not a keypad character: read as the key it stands for
    }
}

// A typed character, with the Shift that a US keyboard needs for it.
PcKey Character(int key, int16_t intShift) {
    // The Shift bit follows the character while Ctrl, Alt and Meta pass through: "*" typed without
    // Shift still comes out as 56 with Shift, and a "1" typed with Shift comes out as 49 without
    // it.
    const int16_t intPlain = static_cast<int16_t>(intShift & ~ShiftBit);
    const int16_t intShifted = static_cast<int16_t>(intShift | ShiftBit);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return {static_cast<int16_t>(48 + key - Qt::Key_0), intPlain};
    }
    switch (key) {
        case Qt::Key_Asterisk:
            return {56, intShifted};
        case Qt::Key_Plus:
            return {187, intShifted};
        case Qt::Key_Equal:
            return {187, intPlain};
        case Qt::Key_Comma:
            return {188, intPlain};
        case Qt::Key_Minus:
            return {189, intPlain};
        case Qt::Key_Period:
            return {190, intPlain};
        case Qt::Key_Slash:
            return {191, intPlain};
        default:
            return {-1, intShift};
    }
}

int16_t Named(int key) {
    // Qt's letter codes already equal the US codes, so they pass unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key);  // 65 to 90
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Menu:
            return 93;
        case Qt::Key_F10:
            return 121;
        default:
            return OtherKey;
    }
}

}  // namespace

PcKey PcKeyFromQt(int intKey, Qt::KeyboardModifiers modifiers) {
    const int16_t intShift = ShiftCode(modifiers);
    if (modifiers & Qt::KeypadModifier) {
        const PcKey pad = Keypad(intKey, intShift);
        // A negative code falls through to the named keys, with the same shift bits.
        if (pad.intKey >= 0) return pad;
    } else {
        const PcKey typed = Character(intKey, intShift);
        if (typed.intKey >= 0) return typed;
    }
    return {Named(intKey), intShift};
}

clsRepeatFilter::KeyEvent RepeatEvent(const QKeyEvent* event, int intKey) {
    // The key code comes from the caller, not from the event, so the filter sees the already
    // translated key.
    return {intKey, event->nativeScanCode(), event->timestamp(), event->isAutoRepeat()};
}

}  // namespace orvane
