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

namespace {

bool IsSwitch(const std::string& strText) {
    return strText == "91 " || strText == "92 " || strText == "93 " || strText == "94 ";
}

}  // namespace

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

std::string clsKeys::ExecuteKey(std::string& strText) {
    return Execute(strText, nullptr);
}

std::string clsKeys::Execute(std::string& strText, const Instruction* entry) {
    // Only the step that the runner hands over is quiet, not a code nested in it.
    const bool blnQuiet = std::exchange(blnQuietStep, false);
    // While off, or while the window closes, only the switches that can change that act.
    if ((blnHalted || machine.off()) && strText != "92 " && strText != "93 " && strText != "94 ") {
        blnProcessing = false;
        return {};
    }
    // A pending error: the key clears it and is itself dropped; the switches still act, and
    // ON does not clear it.
    if (machine.error() != 0) {
        if (strText != "92 ") machine.cl_err();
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
    std::string strResult = strText;
    blnProcessing = false;
    return strResult;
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
        std::string strRest =
            blank == std::string::npos ? std::string() : strText.substr(blank + 1);
        if (!strRest.empty() && strRest.front() == '.') strRest.erase(0, 1);
        strText = ExecuteKey(strRest);
    }
}

void clsKeys::Perform(const Instruction& entry, std::string& strText) {
    if (blnTaping && blnByHand) TapeKey(entry);
    switch (entry.act) {
        case Action::Prefix:
            return;  // waits for more keys
        case Action::Operation:
            Record(entry);
            (machine.*entry.operation)();
            break;
        case Action::Digit:
            Flag3Rule();
            Record(entry);
            machine.read(std::string(1, static_cast<char>('0' + entry.intArg)));
            break;
        case Action::Point:
            Flag3Rule();
            Record(entry);
            machine.read(std::string(1, DecimalSeparator()));
            break;
        case Action::Exponent:
            Flag3Rule();
            Record(entry);
            machine.eex();
            break;
        case Action::Round:
            Record(entry);
            machine.round(0);
            break;
        case Action::Angle:
            Record(entry);
            machine.mode(entry.intArg);
            break;
        case Action::Register:
            RegisterCode(entry);
            break;
        case Action::Indirect:
            IndirectCode(entry);
            break;
        case Action::SetFlag:
        case Action::ClearFlag:
        case Action::TestFlag:
            FlagCode(entry);
            break;
        case Action::Precision:
        case Action::PrecisionIndirect:
        case Action::Format:
            PrecisionCode(entry);
            break;
        case Action::ExchangeBlocks:
            Record(entry);
            ExchangeBlocks();
            break;
        case Action::ClearRegisters:
            Record(entry);
            ClearRegisters();
            break;
        case Action::UserKey:
        case Action::UserFunction:
            UserKey(entry, strText);
            return;
        case Action::Jump:
            JumpCode(entry);
            break;
        case Action::Return:
            ReturnCode(entry);
            break;
        case Action::RunStop:
            RunStop(entry);
            break;
        case Action::SingleStep:
            SingleStep();
            break;
        case Action::BackStep:
            BackStep();
            break;
        case Action::ClearProgram:
            machine.cl_prgm();
            if (!machine.run()) ClearLabelStrip();
            break;
        case Action::Delete:
            machine.del();
            break;
        case Action::Off:
            SwitchOff();
            break;
        case Action::On:
            SwitchOn();
            break;
        case Action::Prgm:
            SwitchPrgm();
            break;
        case Action::Run:
            machine.run(true);
            break;
        case Action::Pause:
            // The text is emptied before the pause: keys carried out during it append to an
            // empty text, so a prefix keyed then is still pending afterwards.
            Record(entry);
            machine.pse();
            strText.clear();
            if (blnTaping) TapePause();
            Pause();
            return;
        case Action::Review:
            Record(entry);
            Review();
            break;
        case Action::ShowX:
            Record(entry);
            ShowX();
            break;
        case Action::ShowStack:
            Record(entry);
            ShowStack();
            break;
        case Action::Space:
            Record(entry);
            Space();
            break;
        case Action::WriteData:
            WriteDataCode(entry);
            break;
        case Action::Merge:
            MergeCode(entry);
            break;
    }
    // Whatever was pressed (and refused) while the code ran is dropped with it.
    strText.clear();
}

void clsKeys::Record(const Instruction& entry) {
    if (!machine.run()) machine.ins(entry.strStored);  // `ins` records in PRGM mode only
}

void clsKeys::Flag3Rule() {
    // A number keyed in by hand sets flag 3; keyed as a program step it does not.
    if (blnManual && machine.run()) machine.flag(3, true);
}

void clsKeys::GotoStep(std::string& strText) {
    // GTO . nnn: as many digits as the largest step number has, or fewer when the number
    // already lies beyond program memory.
    const int16_t intSteps = machine.steps();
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
        std::string strKey = strText.substr(position, 3);
        strText = ExecuteKey(strKey);
        return;
    }
    if (intCount == intDigits || intValue > intSteps) {
        if (blnTaping) TapeGoto(intValue);
        machine.counter(static_cast<int16_t>(intValue));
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
        std::string strOutput = machine.output();
        // The dispatcher shows an error without its digit; the runner shows it whole.
        if (machine.error() != 0 && strOutput.size() > 7) strOutput.resize(7);
        Show(strOutput);
    }
    host.refreshWindows(machine);
    host.yield();
}

void clsKeys::ShowStatus() {
    host.showStatus(1, ModeStatus());
    if (machine.dynamic()) {
        const int intStepDigits = static_cast<int>(DecimalExponent(machine.steps()));
        const int intRegisterDigits = static_cast<int>(DecimalExponent(machine.registers()));
        char strCell[40];
        std::snprintf(strCell, sizeof strCell, "     P-%0*d  r-%0*d", intStepDigits,
                      static_cast<int>(machine.allocated()), intRegisterDigits,
                      static_cast<int>(machine.available()));
        host.showStatus(0, strCell);
    }
}

const std::string& clsKeys::ModeStatus() const {
    // Made once: the cell is written after every code, and a program runs many.
    static const std::string strModes[] = {AngleModeText(0), AngleModeText(1), AngleModeText(2)};
    static const std::string strInsert = " INS";
    static const std::string strNone;
    if (machine.run()) return machine.mode() <= 2 ? strModes[machine.mode()] : strNone;
    return machine.insert() ? strInsert : strNone;
}

void clsKeys::Show(const std::string& strText) {
    strDisplay = strText;
    host.showText(strDisplay);
}

void clsKeys::EmptyStepAsStop() {
    // An empty step acts as R/S wherever it is shown or run.
    if (machine.step().empty()) machine.step("84 ");
}

}  // namespace orvane
