// ExecuteKey: the instruction decoder, the number and arithmetic codes, GTO . nnn and the
// end-of-code refresh of the display, the status cells and the side windows.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "modNumber.h"
#include "modString.h"

namespace orvane {

const char* AngleModeText(uint8_t intMode) {
    switch (intMode) {
        case 0:
            return "RAD";
        case 2:
            return "GRD";
        default:
            return "DEG";
    }
}

void clsKeys::ExecuteKey() {
    Execute(strKeys, nullptr);
}

std::string clsKeys::ExecuteCode(std::string strCode) {
    Execute(strCode, nullptr);
    return strCode;
}

void clsKeys::Execute(std::string& strText, const Instruction* entry) {
    // Only the step that the runner hands over is quiet, not a code nested in it.
    const bool blnQuiet = std::exchange(blnQuietStep, false);
    // While off, or while the window closes, only the switches that can change that act.
    if ((blnHalted || objEngine.off()) && strText != "92 " && strText != "93 " &&
        strText != "94 ") {
        blnProcessing = false;
        strText.clear();
        return;
    }
    // A pending error: the key clears it and is itself dropped; the switches still act, and
    // ON does not clear it.
    if (objEngine.error() != 0) {
        if (strText != "92 ") objEngine.cl_err();
        if (!IsSwitch(strText)) strText.clear();
    }
    if (blnQuiet) {
        strDisplay.clear();  // the host keeps its text until one is due
    } else {
        Show({});
    }
    blnProcessing = true;

    if (!strText.empty()) {
        Dispatch(strText, entry);
        if (blnTaping) TapeFlush();
    }

    // A nested call, or the end of a pause, has cleared the flag and refreshed already.
    if (!blnHalted && blnProcessing) EndOfCode(blnQuiet);
    blnProcessing = false;
}

void clsKeys::Dispatch(std::string& strText, const Instruction* entry) {
    if (entry == nullptr) entry = FindInstruction(strText);
    if (entry != nullptr) {
        Perform(*entry, strText);
    } else if (strText.starts_with("22 83 ")) {
        GotoStep(strText);
    } else {
        // No valid sequence: drop the first key and try the rest. A key left over from a
        // refused press thus gives way to the next one.
        const size_t blank = strText.find(' ');
        strText.erase(0, blank == std::string::npos ? strText.size() : blank + 1);
        if (!strText.empty() && strText.front() == '.') strText.erase(0, 1);
        Execute(strText, nullptr);
    }
}

// How each kind of code acts, in the order of Action: whether PRGM mode records it (before
// its handler, or only when keyed by hand), whether the text pending with it outlives it (a
// prefix waits for more keys; A to E and PSE hand the text on themselves), and its handler.
constexpr clsKeys::PerformTable clsKeys::Performers = {{
    {Action::Prefix, Records::Never, Pending::Kept,
     [](clsKeys&, const Instruction&, std::string&) {}},
    {Action::Operation, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) {
         (keys.objEngine.*entry.operation)();
     }},
    {Action::Digit, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) {
         keys.Flag3Rule();
         keys.objEngine.read(std::string(1, static_cast<char>('0' + entry.intDigit)));
     }},
    {Action::Point, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) {
         keys.Flag3Rule();
         keys.objEngine.read(std::string(1, DecimalSeparator()));
     }},
    {Action::Exponent, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) {
         keys.Flag3Rule();
         keys.objEngine.eex();
     }},
    {Action::Round, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.objEngine.round(0); }},
    {Action::Angle, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) {
         keys.objEngine.mode(entry.intAngleMode);
     }},
    {Action::Register, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.RegisterCode(entry); }},
    {Action::Indirect, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.IndirectCode(entry); }},
    {Action::SetFlag, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.FlagCode(entry); }},
    {Action::ClearFlag, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.FlagCode(entry); }},
    {Action::TestFlag, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.FlagCode(entry); }},
    {Action::Precision, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.PrecisionCode(entry); }},
    {Action::PrecisionIndirect, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.PrecisionCode(entry); }},
    {Action::Format, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.PrecisionCode(entry); }},
    {Action::ExchangeBlocks, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.ExchangeBlocks(); }},
    {Action::ClearRegisters, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.ClearRegisters(); }},
    {Action::UserKey, Records::Never, Pending::Kept,
     [](clsKeys& keys, const Instruction& entry, std::string& strText) {
         keys.UserKey(entry, strText);
     }},
    {Action::UserFunction, Records::Never, Pending::Kept,
     [](clsKeys& keys, const Instruction& entry, std::string& strText) {
         keys.UserKey(entry, strText);
     }},
    {Action::Jump, Records::ByHand, Pending::Dropped,
     [](clsKeys& keys, const Instruction& entry, std::string&) { keys.JumpCode(entry); }},
    {Action::Return, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.ReturnCode(); }},
    {Action::RunStop, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.RunStop(); }},
    {Action::SingleStep, Records::Never, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.SingleStep(); }},
    {Action::BackStep, Records::Never, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.BackStep(); }},
    {Action::ClearProgram, Records::Never, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) {
         keys.objEngine.cl_prgm();
         if (!keys.objEngine.run()) keys.ClearLabelStrip();
     }},
    {Action::Delete, Records::Never, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.objEngine.del(); }},
    {Action::Off, Records::Never, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.SwitchOff(); }},
    {Action::On, Records::Never, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.SwitchOn(); }},
    {Action::Prgm, Records::Never, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.SwitchPrgm(); }},
    {Action::Run, Records::Never, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.objEngine.run(true); }},
    {Action::Pause, Records::Always, Pending::Kept,
     [](clsKeys& keys, const Instruction&, std::string& strText) {
         // The text is emptied before the pause: keys carried out during it append to an
         // empty text, so a prefix keyed then is still pending afterwards.
         keys.objEngine.pse();
         strText.clear();
         if (keys.blnTaping) keys.TapePause();
         keys.Pause();
     }},
    {Action::Review, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.Review(); }},
    {Action::ShowX, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.ShowX(); }},
    {Action::ShowStack, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.ShowStack(); }},
    {Action::Space, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.Space(); }},
    {Action::WriteData, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.WriteDataCode(); }},
    {Action::Merge, Records::Always, Pending::Dropped,
     [](clsKeys& keys, const Instruction&, std::string&) { keys.MergeCode(); }},
}};

void clsKeys::Perform(const Instruction& entry, std::string& strText) {
    // Every kind of code has its row, in its place, and a handler.
    static_assert([] {
        for (std::size_t intKind = 0; intKind < ActionCount; ++intKind) {
            const Performer& row = Performers[intKind];
            if (static_cast<std::size_t>(row.act) != intKind || row.handler == nullptr)
                return false;
        }
        return true;
    }());
    if (blnTaping && blnByHand) TapeKey(entry);
    const Performer& row = Performers[static_cast<std::size_t>(entry.act)];
    if (row.records == Records::Always || (row.records == Records::ByHand && blnManual))
        Record(entry);
    row.handler(*this, entry, strText);
    // Whatever was pressed (and refused) while the code ran is dropped with it.
    if (row.pending == Pending::Dropped) strText.clear();
}

void clsKeys::Record(const Instruction& entry) {
    if (!objEngine.run()) objEngine.ins(entry.strStored);  // `ins` records in PRGM mode only
}

void clsKeys::Flag3Rule() {
    // A number keyed in by hand sets flag 3; keyed as a program step it does not.
    if (blnManual && objEngine.run()) objEngine.flag(3, true);
}

void clsKeys::GotoStep(std::string& strText) {
    // GTO . nnn: as many digits as the largest step number has, or fewer when the number
    // already lies beyond program memory.
    const int16_t intSteps = objEngine.steps();
    const int intDigits = static_cast<int>(DecimalExponent(intSteps));
    int intValue = 0;
    int intCount = 0;
    size_t position = 6;
    while (position + 3 <= strText.size() && intCount < intDigits && intValue <= intSteps) {
        const int intGroup = StrGroupValue(strText, position);
        if (intGroup > 9) break;
        int intWeight = 1;
        for (int i = intCount + 1; i < intDigits; ++i)
            intWeight *= 10;
        intValue += intGroup * intWeight;
        ++intCount;
        position += 3;
    }
    // A key other than a digit abandons the GTO . and counts on its own. (The value may
    // equal the number of steps here and still wait for digits: 300 steps, GTO . 3.)
    if (position + 3 <= strText.size() && StrGroupValue(strText, position) > 9 &&
        intCount < intDigits && intValue <= intSteps) {
        strText = strText.substr(position, 3);
        Execute(strText, nullptr);
        return;
    }
    if (intCount == intDigits || intValue > intSteps) {
        if (blnTaping) TapeGoto(intValue);
        objEngine.counter(static_cast<int16_t>(intValue));
        EmptyStepAsStop();
        strText.clear();
    }
}

void clsKeys::EndOfCode(bool blnQuiet) {
    // A step of a run at full speed: its result is formatted only when it could be seen.
    if (blnQuiet && strDisplay.empty() && !host.frameDue()) {
        blnUnshown = true;
        host.yield();
        return;
    }
    ShowStatus();
    if (strDisplay.empty()) {
        std::string strOutput = objEngine.output();
        // The dispatcher shows an error without its digit; the runner shows it whole.
        if (objEngine.error() != 0 && strOutput.size() > 7) strOutput.resize(7);
        Show(strOutput);
    }
    host.refreshWindows(objEngine);
    host.yield();
}

void clsKeys::ShowStatus() {
    host.showStatus(1, ModeStatus());
    if (objEngine.dynamic()) {
        const int intStepDigits = static_cast<int>(DecimalExponent(objEngine.steps()));
        const int intRegisterDigits = static_cast<int>(DecimalExponent(objEngine.registers()));
        char strCell[40];
        std::snprintf(strCell, sizeof strCell, "     P-%0*d  r-%0*d", intStepDigits,
                      static_cast<int>(objEngine.allocated()), intRegisterDigits,
                      static_cast<int>(objEngine.available()));
        host.showStatus(0, strCell);
    }
}

const std::string& clsKeys::ModeStatus() const {
    // Made once: the cell is written after every code, and a program runs many.
    static const std::string strModes[] = {AngleModeText(0), AngleModeText(1), AngleModeText(2)};
    static const std::string strInsert = " INS";
    static const std::string strNone;
    if (objEngine.run()) return objEngine.mode() <= 2 ? strModes[objEngine.mode()] : strNone;
    return objEngine.insert() ? strInsert : strNone;
}

void clsKeys::Show(const std::string& strText) {
    strDisplay = strText;
    host.showText(strDisplay);
}

void clsKeys::EmptyStepAsStop() {
    // An empty step acts as R/S wherever it is shown or run.
    if (objEngine.step().empty()) objEngine.step("84 ");
}

}  // namespace orvane
