// What the dispatcher and the runner tell the trace tape, and the trace option in the state
// file. Every call here is behind a test of `blnTaping`, so a calculator that does not trace
// pays nothing more.

#include "clsKeys.h"
#include "clsOrvane.h"
#include "modFile.h"
#include "modListing.h"
#include "modString.h"

namespace orvane {

void clsKeys::TapeKey(const Instruction& entry) {
    // Codes recorded in PRGM mode are not carried out; A to E and f a to f e go on as the
    // code they stand for; SST puts the step it runs on the tape; the switches are no codes.
    if (!objEngine.run()) return;
    switch (entry.act) {
        case Action::Prefix:
        case Action::UserKey:
        case Action::UserFunction:
        case Action::SingleStep:
        case Action::Off:
        case Action::On:
        case Action::Prgm:
        case Action::Run:
            return;
        default:
            objTape.Key(entry.strStored);
    }
}

void clsKeys::TapeGoto(int intStep) {
    if (!blnByHand || !objEngine.run()) return;
    objTape.Key({}, "GTO . " + StepNumber(intStep));
}

void clsKeys::TapeFlush() {
    if (objTape.pending()) objTape.Flush(objEngine.output());
}

void clsKeys::TapePause() {
    TapeFlush();
    // A PSE keyed by hand pauses no program.
    if (!blnByHand && objEngine.run()) objTape.Pause();
}

void clsKeys::TapeStart() {
    // The key that started the run goes first.
    TapeFlush();
    objTape.Start(objEngine.counter());
}

void clsKeys::TapeEnd(bool blnLimit) {
    TapeFlush();
    if (objEngine.error() != 0) {
        objTape.Error();
    } else {
        objTape.Stop(objEngine.counter(), blnLimit);
    }
}

void clsKeys::ReadTraceOption(const clsIniFile& document) {
    // Only from a file that the machine reads too; a missing file leaves the option alone.
    if (!IsOwnFile(document)) return;
    // Read as the state file's other switches are.
    blnTrace = StrBooleanValue(document.read("Machine", TraceKey, "")).value_or(false);
}

std::vector<std::pair<std::string, std::string>> clsKeys::TraceOption() const {
    // Only while it is on: a file written without it is byte for byte what it always was,
    // and a reader that does not know the key passes it by.
    if (!blnTrace) return {};
    return {{TraceKey, "True"}};
}

}  // namespace orvane
