// The PC keyboard: the keys of the map (modKeyMap) press and release the calculator's key
// controls, so that a keystroke takes exactly the road of a mouse click; Backspace, the arrows
// and Insert act on the engine directly, Ctrl+C copies X, Ctrl+V pastes, Ctrl+Z undoes,
// Ctrl+Shift+Z and Ctrl+Y redo, Shift+F10 and the Menu key open the panel menu, and Alt+O and
// Alt+P slide the switches.
#include "clsKeys.h"
#include "clsOrvane.h"
#include "modKeyBasics.h"
#include "modKeyMap.h"

namespace orvane {

namespace {

enum : int16_t {
    KeyShift = 16,
    KeyCtrl = 17,
    KeyAlt = 18,
};

}  // namespace

void clsKeys::FormKeyDown(int16_t intKey, int16_t intShift) {
    if (intKey == KeyShift || intKey == KeyCtrl || intKey == KeyAlt) return;
    const PcKeyBinding* binding = FindPcKey(intKey, intShift);
    if (binding != nullptr && binding->act == PcAction::Switch) {
        SwitchKey(intKey, *binding);
        return;
    }
    intSwitchKey = 0;  // another key: a switch key's repeats have ended
    if (blnHalted) return;
    // Alt and Ctrl+Shift take part only in the keys they have; other combinations do nothing.
    const bool blnMapped = binding != nullptr && (intShift == PcAlt || intShift == PcCtrlShift);
    if (intShift < 0 || (intShift > PcCtrl && !blnMapped)) return;
    if (binding != nullptr) DirectKey(binding->act);
    intLastKey = intKey;
    if (binding == nullptr || binding->act != PcAction::Press) return;
    // Groups before the last (h of h DEL) go first; the last one is the key pressed.
    const std::string strCode = binding->strCode;
    strKeys.append(strCode, 0, strCode.size() - 3);
    const int16_t intControl = ControlOfCode(strCode);
    host.showButton(intControl, true);
    ButtonDown(intControl, 1, 0);
}

void clsKeys::DirectKey(PcAction act) {
    // The keys that change the machine are steps of the undo history; the others are not.
    std::optional<UndoStep> step;
    if (act == PcAction::Backspace || act == PcAction::StepUp || act == PcAction::StepDown ||
        act == PcAction::Insert) {
        step.emplace(*this);
    }
    switch (act) {
        case PcAction::Copy:
            // X as a plain decimal number, without digit grouping.
            host.copyText(objEngine.stack(0, "General Number"));
            break;
        case PcAction::Backspace:
            if (!objEngine.busy()) {
                objEngine.backspace();
                Show(objEngine.output());
            }
            break;
        case PcAction::StepUp:
            if (!objEngine.run()) {
                objEngine.inc();
                EmptyStepAsStop();
                Show(objEngine.output());
            }
            break;
        case PcAction::StepDown:
            if (!objEngine.run()) {
                // From step 000 to the last step of program memory.
                if (objEngine.counter() != 0) {
                    objEngine.dec();
                } else {
                    objEngine.counter(objEngine.allocated());
                }
                EmptyStepAsStop();
                Show(objEngine.output());
            }
            break;
        case PcAction::Paste:
            Paste();
            break;
        case PcAction::Undo:
            Undo();
            break;
        case PcAction::Redo:
            Redo();
            break;
        case PcAction::Menu:
            host.panelMenu();
            break;
        case PcAction::Insert:
            if (!objEngine.run()) {
                objEngine.insert(!objEngine.insert());
                Show(objEngine.output());
                host.showStatus(1, ModeStatus());
            }
            break;
        default:
            break;
    }
}

void clsKeys::SwitchKey(int16_t intKey, const PcKeyBinding& binding) {
    // A held switch key slides its switch once, not at every repeat of its key-down.
    if (intKey == intSwitchKey) return;
    // Off, only the switches work; while the window closes not even they.
    if (blnHalted && !objEngine.off()) return;
    intSwitchKey = intKey;
    const std::string strCodes = binding.strCode;  // the two sides, "91 92 " or "93 94 "
    const bool blnPower = strCodes == "91 92 ";
    // To the other side: ON goes OFF, OFF goes ON; RUN goes to PRGM, PRGM to RUN.
    const bool blnToFirst = !SwitchAt(objEngine, blnPower ? 91 : 93);
    const int16_t intPosition = ControlOfCode(strCodes.substr(blnToFirst ? 0 : 3, 3));
    SwitchUp(intPosition, 1);
}

void clsKeys::FormKeyUp(int16_t intKey, int16_t intShift) {
    if (intKey == intSwitchKey) {
        intSwitchKey = 0;
        return;
    }
    if (intKey != intLastKey) return;
    int16_t intControl = 0;
    const PcKeyBinding* binding = FindPcKey(intKey, intShift);
    if (binding != nullptr && binding->act == PcAction::Press && intShift != PcCtrl) {
        intControl = ControlOfCode(binding->strCode);
    } else if (intShift < PcCtrl && intKey >= 96 && intKey <= 105) {
        intControl = static_cast<int16_t>(intKey - 96);
    } else if (intShift < PcCtrl && intKey >= 48 && intKey <= 57) {
        intControl = static_cast<int16_t>(intKey - 48);
    }
    host.showButton(intControl, false);
    ButtonUp(intControl, 1);
}

}  // namespace orvane
