// The PC keyboard map as one table.
#include "modKeyMap.h"
#include "modString.h"

#include <vector>

namespace orvane {

namespace {

using enum PcAction;

// The rows: key, shift state, action, code, name, main way, whether Shift gives the same.
constexpr PcKeyBinding Map[] = {
    // Digits on the main block and on the keypad.
    {48, 0, Press, "00 ", "0", true, false},
    {49, 0, Press, "01 ", "1", true, false},
    {50, 0, Press, "02 ", "2", true, false},
    {51, 0, Press, "03 ", "3", true, false},
    {52, 0, Press, "04 ", "4", true, false},
    {53, 0, Press, "05 ", "5", true, false},
    {54, 0, Press, "06 ", "6", true, false},
    {55, 0, Press, "07 ", "7", true, false},
    {56, 0, Press, "08 ", "8", true, false},
    {57, 0, Press, "09 ", "9", true, false},
    {96, 0, Press, "00 ", "keypad 0", false, false},
    {97, 0, Press, "01 ", "keypad 1", false, false},
    {98, 0, Press, "02 ", "keypad 2", false, false},
    {99, 0, Press, "03 ", "keypad 3", false, false},
    {100, 0, Press, "04 ", "keypad 4", false, false},
    {101, 0, Press, "05 ", "keypad 5", false, false},
    {102, 0, Press, "06 ", "keypad 6", false, false},
    {103, 0, Press, "07 ", "keypad 7", false, false},
    {104, 0, Press, "08 ", "keypad 8", false, false},
    {105, 0, Press, "09 ", "keypad 9", false, false},
    // The point and the four operations.
    {190, 0, Press, "83 ", ".", true, false},
    {110, 0, Press, "83 ", "keypad .", false, true},
    {56, PcShift, Press, "71 ", "*", true, false},  // the * of Shift+8
    {106, 0, Press, "71 ", "keypad *", false, true},
    {187, PcShift, Press, "61 ", "+", true, false},  // the + of Shift+=
    {107, 0, Press, "61 ", "keypad +", false, true},
    {189, 0, Press, "51 ", "-", true, false},
    {109, 0, Press, "51 ", "keypad -", false, true},
    {191, 0, Press, "81 ", "/", true, false},
    {111, 0, Press, "81 ", "keypad /", false, true},
    // The keys of the first map.
    {13, 0, Press, "41 ", "Enter", true, true},
    {108, 0, Press, "41 ", "keypad separator", false, true},
    {27, 0, Press, "44 ", "Esc", true, true},
    {32, 0, Press, "25 ", "Space", true, true},
    {69, 0, Press, "43 ", "E", true, true},
    {70, 0, Press, "31 ", "F", true, true},
    {71, 0, Press, "32 ", "G", true, true},
    {72, 0, Press, "35 ", "H", true, true},
    {46, 0, Press, "35 44 ", "Delete", true, false},
    // Keys that act on the engine directly.
    {8, 0, Backspace, "", "Backspace", true, false},
    {38, 0, StepUp, "", "Up", true, false},
    {40, 0, StepDown, "", "Down", true, false},
    {45, 0, Insert, "", "Insert", true, false},
    {67, PcCtrl, Copy, "", "Ctrl+C", true, false},
    // What every desktop program does with these keys.
    {86, PcCtrl, Paste, "", "Ctrl+V", true, false},
    {90, PcCtrl, Undo, "", "Ctrl+Z", true, false},
    {90, PcCtrlShift, Redo, "", "Ctrl+Shift+Z", true, false},
    {89, PcCtrl, Redo, "", "Ctrl+Y", true, false},
    {121, PcShift, Menu, "", "Shift+F10", true, false},
    {93, 0, Menu, "", "Menu", true, true},
    // The first letters of the legends.
    {65, 0, Press, "11 ", "A", true, true},
    {66, 0, Press, "12 ", "B", true, true},
    {67, 0, Press, "13 ", "C", true, true},
    {68, 0, Press, "14 ", "D", true, true},
    {73, 0, Press, "24 ", "I", true, true},
    {83, 0, Press, "33 ", "S", true, true},
    {82, 0, Press, "34 ", "R", true, true},
    // Alt: the second key of a letter that is taken.
    {69, PcAlt, Press, "15 ", "Alt+E", true, false},
    {71, PcAlt, Press, "22 ", "Alt+G", true, false},
    {68, PcAlt, Press, "23 ", "Alt+D", true, false},
    {67, PcAlt, Press, "42 ", "Alt+C", true, false},
    {82, PcAlt, Press, "84 ", "Alt+R", true, false},
    {83, PcAlt, Press, "21 ", "Alt+S", true, false},
    // The switches.
    {79, PcAlt, Switch, "91 92 ", "Alt+O", true, false},
    {80, PcAlt, Switch, "93 94 ", "Alt+P", true, false},
};

}  // namespace

// The span views the static constexpr Map, so it stays valid for the whole program and keeps the
// table's order.
std::span<const PcKeyBinding> PcKeyMap() {
    return Map;
}

// The rows are scanned in order and the first match wins, so order matters. Key 56 with Shift
// skips the digit 8 row, which has blnShiftToo false, and reaches "*". Key 69 with Shift hits E's
// row through blnShiftToo. Only a shift state of exactly PcShift uses blnShiftToo, so Ctrl+Shift
// or Alt never borrows the plain row.
const PcKeyBinding* FindPcKey(int16_t intKey, int16_t intShift) {
    for (const PcKeyBinding& binding : Map) {
        if (binding.intKey != intKey) continue;
        if (binding.intShift == intShift) return &binding;
        if (binding.blnShiftToo && intShift == PcShift) return &binding;
    }
    return nullptr;
}

// The last three characters are read as the control number, for example the "44 " of "35 44 ". A
// text shorter than three characters, or a value of 100 or more, gives 0.
int16_t ControlOfCode(const std::string& strCode) {
    if (strCode.size() < 3) return 0;
    const size_t position = strCode.size() - 3;
    const int intControl = StrGroupValue(strCode, position);
    return static_cast<int16_t>(intControl < 100 ? intControl : 0);
}

// Only Press rows with blnMain set count, and the whole text must match. So "00 " names only "0",
// not "keypad 0", and "41 " names only "Enter". Names are joined in table order, for example "F"
// for "31 ".
std::string PcKeysSending(const std::string& strCode) {
    std::vector<std::string> names;
    for (const PcKeyBinding& binding : Map) {
        if (binding.act == PcAction::Press && binding.blnMain && strCode == binding.strCode) {
            names.emplace_back(binding.strName);
        }
    }
    return StrJoin(names, " or ");
}

// The whole code is tried first, so "35 44 " gives "Delete" rather than "H, then Esc". Otherwise
// each three-character group must have its own main key, and one group without a key empties the
// whole answer. A trailing piece shorter than three characters is ignored, and an empty code gives
// the empty text.
std::string PcKeysTyping(const std::string& strCode) {
    std::string strOwn = PcKeysSending(strCode);
    if (!strOwn.empty()) return strOwn;
    std::string strText;
    for (size_t position = 0; position + 3 <= strCode.size(); position += 3) {
        const std::string strKey = PcKeysSending(strCode.substr(position, 3));
        if (strKey.empty()) return {};
        if (!strText.empty()) strText += ", then ";
        strText += strKey;
    }
    return strText;
}

// Only Switch rows are searched. The first three characters give one position and the text's last
// group gives the other, so 93 and 94 both find "Alt+P". A position no row holds gives the empty
// text.
std::string PcKeyOfSwitch(int16_t intPosition) {
    for (const PcKeyBinding& binding : Map) {
        if (binding.act != PcAction::Switch) continue;
        // Either of the switch's two positions.
        if (ControlOfCode(std::string(binding.strCode, 3)) == intPosition ||
            ControlOfCode(binding.strCode) == intPosition) {
            return binding.strName;
        }
    }
    return {};
}

}  // namespace orvane
