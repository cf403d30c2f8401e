// The PC keyboard map: every PC key that works the calculator, with what it does. The keystroke
// layer's keyboard handler (keys/keyboard.cpp) looks keys up here, and the tooltips and the
// guide read the same table to name the PC key of each calculator key.
//
// How the map is made, so that it can be remembered:
// - Digits, ".", the four operations, Enter (ENTER), Esc (CLx), Space (SST), E (EEX), F, G and
//   H (the prefixes), Delete (h DEL), Backspace, the arrows, Insert and Ctrl+C are the
//   keyboard's first map and keep their meanings.
// - Ctrl+V pastes, Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, and Shift+F10 and the Menu key
//   open the panel menu, as in every desktop program.
// - Every other key is typed by the first letter of its legend: A to D the keys A to D, I the
//   (i) key, S STO, R RCL. Shift does not change a letter, so Caps Lock does no harm.
// - Where a letter is taken already, Alt with the same letter types the second key of that
//   letter: Alt+E key E (E is EEX), Alt+G GTO (G is g), Alt+D DSP (D is key D), Alt+C CHS (C is
//   key C), Alt+R R/S (R is RCL), Alt+S Σ+ (Σ is the Greek S; S is STO).
// - The two switches slide with Alt and their first letter: Alt+O ON/OFF, Alt+P PRGM/RUN. They
//   take Alt so that no stray letter switches the calculator off, which clears its memory.
//
// PC keys are virtual-key codes of a US keyboard (65 to 90 the letters, 48 to 57 the digits,
// 96 to 105 the keypad digits ...) with the shift state: 0 none, 1 Shift, 2 Ctrl, 4 Alt.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvane {

enum class PcAction : uint8_t {
    Press,      // presses a key control: strCode is the key-code text the key sends
    Switch,     // slides a switch to its other side: strCode holds its two codes ("91 92 ")
    Backspace,  // the engine's backspace
    StepUp,     // PRGM mode: the next step
    StepDown,   // PRGM mode: the previous step
    Insert,     // PRGM mode: insert on or off
    Copy,       // X to the clipboard
    Paste,      // the clipboard's number into X
    Undo,       // the last change by hand undone
    Redo,       // the last undo undone
    Menu,       // the panel menu
};

struct PcKeyBinding {
    int16_t intKey;    // virtual-key code
    int16_t intShift;  // 0 none, 1 Shift, 2 Ctrl, 4 Alt
    PcAction act;
    const char* strCode;  // the key-code text sent (Press), the switch's two codes (Switch)
    const char* strName;  // the PC key as a person types it: "Enter", "Alt+E", "keypad *"
    bool blnMain;         // the way that help texts name; the others are second ways
    bool blnShiftToo;     // with Shift the key does the same (then intShift is 0)
};

inline constexpr int16_t PcShift = 1;
inline constexpr int16_t PcCtrl = 2;
inline constexpr int16_t PcAlt = 4;
inline constexpr int16_t PcCtrlShift = PcCtrl | PcShift;

// The whole map, in the order a guide lists it.
std::span<const PcKeyBinding> PcKeyMap();

// What a PC key does with this shift state, or nullptr when it does nothing.
const PcKeyBinding* FindPcKey(int16_t intKey, int16_t intShift);

// The number of the key control in a key-code text: its last group.
int16_t ControlOfCode(const std::string& strCode);

// The PC keys that send exactly this key-code text ("41 " gives "Enter", "35 44 " "Delete"),
// main ways only, joined by " or "; the empty text when none does.
std::string PcKeysSending(const std::string& strCode);

// How to type a code from the PC keyboard: its own key where it has one, otherwise its keys
// one after the other ("F, then 7" for f LN). The empty text when a key of it has no PC key.
std::string PcKeysTyping(const std::string& strCode);

// The PC key that slides switch position 91 to 94 ("Alt+O").
std::string PcKeyOfSwitch(int16_t intPosition);

}  // namespace orvane
