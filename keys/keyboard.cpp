// The PC keyboard: a few keys press and release the calculator's key controls, so that a
// keystroke takes exactly the road of a mouse click; Backspace, the arrows and Insert act on
// the engine directly, and Ctrl+C copies X.
#include <string_view>

#include "clsKeys.h"
#include "clsOrvane.h"

namespace orvane {

namespace {

enum : int16_t {
    KeyBackspace = 8,
    KeyShift = 16,
    KeyCtrl = 17,
    KeyAlt = 18,
    KeyUp = 38,
    KeyDown = 40,
    KeyInsert = 45,
    KeyC = 67,
};

constexpr std::string_view Digits[] = {"00 ", "01 ", "02 ", "03 ", "04 ",
                                       "05 ", "06 ", "07 ", "08 ", "09 "};

// The key-code text that a PC key sends with no modifier (shift 0) or with Shift (1); the
// empty text for none. Its last group names the key control that is pressed.
std::string_view KeyCodeOf(int16_t intKey, int16_t intShift) {
    const bool blnShift = intShift == 1;
    if (intKey >= 48 && intKey <= 57) {
        if (!blnShift) return Digits[intKey - 48];
        return intKey == 56 ? "71 " : "";  // the * of Shift+8
    }
    if (intKey >= 96 && intKey <= 105) return blnShift ? "" : Digits[intKey - 96];
    switch (intKey) {
        case 13:
        case 108:
            return "41 ";
        case 27:
            return "44 ";
        case 32:
            return "25 ";
        case 69:
            return "43 ";
        case 70:
            return "31 ";
        case 71:
            return "32 ";
        case 72:
            return "35 ";
        case 106:
            return "71 ";
        case 107:
            return "61 ";
        case 187:
            return blnShift ? "61 " : "";  // the + of Shift+=
        case 109:
            return "51 ";
        case 189:
            return blnShift ? "" : "51 ";
        case 110:
            return "83 ";
        case 190:
            return blnShift ? "" : "83 ";
        case 111:
            return "81 ";
        case 191:
            return blnShift ? "" : "81 ";
        case 46:
            return blnShift ? "" : "35 44 ";
        default:
            return "";
    }
}

int16_t LastGroup(std::string_view strCode) {
    const size_t position = strCode.size() - 3;
    return static_cast<int16_t>((strCode[position] - '0') * 10 + (strCode[position + 1] - '0'));
}

}  // namespace

void clsKeys::FormKeyDown(int16_t intKey, int16_t intShift) {
    if (intKey == KeyShift || intKey == KeyCtrl || intKey == KeyAlt || blnHalted) return;
    if (intShift < 0 || intShift > 2) return;
    if (intShift == 2) {
        // Ctrl+C: X as a plain decimal number, without digit grouping.
        if (intKey == KeyC) host.copyText(machine.stack(0, "General Number"));
        intLastKey = intKey;
        return;
    }
    if (intShift == 0) {
        switch (intKey) {
            case KeyBackspace:
                if (!machine.busy()) {
                    machine.backspace();
                    Show(machine.output());
                }
                break;
            case KeyUp:
                if (!machine.run()) {
                    machine.inc();
                    EmptyStepAsStop();
                    Show(machine.output());
                }
                break;
            case KeyDown:
                if (!machine.run()) {
                    // From step 000 to the last step of program memory.
                    if (machine.counter() != 0) {
                        machine.dec();
                    } else {
                        machine.counter(machine.allocated());
                    }
                    EmptyStepAsStop();
                    Show(machine.output());
                }
                break;
            case KeyInsert:
                if (!machine.run()) {
                    machine.insert(!machine.insert());
                    Show(machine.output());
                    host.showStatus(1, ModeStatus());
                }
                break;
            default:
                break;
        }
    }
    intLastKey = intKey;
    const std::string_view strCode = KeyCodeOf(intKey, intShift);
    if (strCode.empty()) return;
    // Groups before the last (h of h DEL) go first; the last one is the key pressed.
    strKeys.append(strCode.substr(0, strCode.size() - 3));
    const int16_t intControl = LastGroup(strCode);
    host.showButton(intControl, true);
    ButtonDown(intControl, 1, 0);
}

void clsKeys::FormKeyUp(int16_t intKey, int16_t intShift) {
    if (intKey != intLastKey) return;
    int16_t intControl = 0;
    if (intShift < 2) {
        const std::string_view strCode = KeyCodeOf(intKey, intShift);
        if (!strCode.empty()) {
            intControl = LastGroup(strCode);
        } else if (intKey >= 96 && intKey <= 105) {
            intControl = static_cast<int16_t>(intKey - 96);
        } else if (intKey >= 48 && intKey <= 57) {
            intControl = static_cast<int16_t>(intKey - 48);
        }
    }
    host.showButton(intControl, false);
    ButtonUp(intControl, 1);
}

}  // namespace orvane
