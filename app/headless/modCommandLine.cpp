// orvane-cli: the arguments read, the run on the virtual clock, and the printed results.
#include "modCommandLine.h"

#include <cstdio>
#include <exception>
#include <ostream>

#include "clsFileLock.h"
#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "modFile.h"
#include "modListing.h"
#include "modNumber.h"
#include "modString.h"
#include "orvaneVersion.h"

namespace orvane {

namespace {

// A message box's text on one line: its leading blank line gone, line breaks as blanks.
std::string OneLine(std::string strMessage) {
    const size_t lineEnd = strMessage.find('\n');
    if (lineEnd != std::string::npos && strMessage.find_first_not_of(" \r") >= lineEnd &&
        lineEnd > 0) {
        strMessage.erase(0, lineEnd + 1);
    }
    std::string strLine;
    for (size_t i = 0; i < strMessage.size(); ++i) {
        if (strMessage[i] == '\r' && i + 1 < strMessage.size() && strMessage[i + 1] == '\n') {
            continue;  // CR LF is one break
        }
        strLine += strMessage[i] == '\n' || strMessage[i] == '\r' ? ' ' : strMessage[i];
    }
    return strLine;
}

std::string Number(double value) {
    char strText[40];
    std::snprintf(strText, sizeof strText, "%.17g", value);
    return strText;
}

void Dump(clsKeys& keys, std::ostream& out) {
    clsOrvane& engine = keys.engine();
    const char* names[] = {"X=", "Y=", "Z=", "T=", "LASTX="};
    for (int level = 0; level < 5; ++level) {
        out << names[level] << Number(engine.stackValue(level)) << '\n';
    }
    char strName[8];
    for (int16_t r = 0; r <= 25; ++r) {
        out << RegisterKey(r) << '=' << Number(engine.registerValue(r)) << '\n';
    }
    out << "FLAGS=";
    for (int16_t f = 0; f < 4; ++f)
        out << (f < engine.flags() && engine.flag(f) ? '1' : '0');
    out << '\n';
    out << "COUNTER=" << engine.counter() << '\n';
    out << "USED=" << engine.used() << '\n';
    out << "ERROR=" << engine.error() << '\n';
    out << "STEPS=" << keys.stepsRun() << '\n';
    for (int16_t n = 1; n <= engine.steps(); ++n) {
        const std::string& strStep = engine.programStep(n);
        if (strStep.empty()) continue;
        std::snprintf(strName, sizeof strName, "%03d=", n);
        out << strName << strStep << '\n';
    }
}

// The listing in place of the program; false, with the reason told, when it does not read.
bool Import(clsKeys& keys, const std::string& strImport, std::ostream& err) {
    std::string strError;
    if (!keys.ImportListingFile(strImport, strError)) {
        if (strError.find(strImport) == std::string::npos) strError = strImport + ": " + strError;
        err << "orvane-cli: " << StrEscapeControls(strError) << "\n";
        return false;
    }
    return true;
}

// What must hold before anything is read or written: a file to load that can be read, and a
// state file that is one. Nothing, or the message.
std::string Refusal(const HeadlessRun& options) {
    if (options.blnLoad) {
        const std::string strReason = WhyNotReadable(options.strLoad);
        if (!strReason.empty()) {
            return "Cannot read " + StrEscapeControls(options.strLoad) + ": " + strReason;
        }
    }
    return options.blnState ? NotAStateFile(options.strState) : std::string();
}

// The keys in turn, until --max-steps stops a run: the keys after it would act on a program
// stopped halfway.
void ClickKeys(clsKeys& keys, const HeadlessRun& options, std::ostream& err) {
    for (int16_t intCode : options.keys) {
        keys.Click(intCode);
        if (keys.limited()) {
            err << "orvane-cli: the run was stopped after " << options.intMaxSteps
                << " steps (--max-steps)\n";
            return;
        }
    }
}

// The run between the start and the state file's write: the file loaded or imported, the
// keys, the save, and what is printed. False when the listing did not read.
bool RunKeys(clsKeys& keys, const HeadlessRun& options, std::ostream& out, std::ostream& err) {
    if (options.blnLoad) {
        // The panel menu's Load command, the file as if chosen in its dialog.
        keys.OpenFile(options.strLoad);
    }
    if (!options.strImport.empty() && !Import(keys, options.strImport, err)) return false;
    ClickKeys(keys, options, err);

    clsOrvane& engine = keys.engine();
    const std::string strDisplay = keys.text();
    if (options.blnSave) {
        if (engine.run()) {
            keys.WriteData(options.strSave);
        } else {
            keys.SaveFile(options.strSave);
        }
    }
    out << strDisplay << '\n';
    if (options.blnDump) Dump(keys, out);
    if (options.blnList) out << ProgramListing(engine);
    out.flush();
    return true;
}

}  // namespace

int RunHeadless(const HeadlessRun& options, std::ostream& out, std::ostream& err) {
    // A file that cannot be read, or a card given as the state file, stops the run before
    // anything is read or written.
    const std::string strRefusal = Refusal(options);
    if (!strRefusal.empty()) {
        err << "orvane-cli: " << strRefusal << "\n";
        return 1;
    }
    // One writer per state file: the window or another orvane-cli on it makes this one stop
    // before it reads or changes anything.
    clsFileLock lock;
    if (options.blnState && lock.take(options.strState) == clsFileLock::Result::Busy) {
        err << "orvane-cli: " << StrEscapeControls(options.strState)
            << " is in use by another running calculator\n";
        return 1;
    }

    SetDecimalSeparator(options.blnComma ? ',' : '.');
    clsOrvane engine;
    clsVirtualHost host;
    host.blnRecord = false;  // a long run would fill memory; the trace prints as it goes
    // Every message is a file that was refused or not written: the run then ends with 1.
    bool blnFailed = false;
    host.onMessage = [&err, &blnFailed](const std::string& strMessage) {
        err << "Error: " << StrEscapeControls(OneLine(strMessage)) << "\n";
        blnFailed = true;
    };
    if (options.blnTrace) {
        host.onText = [&out](int64_t intTime, const std::string& strText) {
            out << intTime << '\t' << strText << '\n';
        };
    }
    clsKeys keys(engine, host);
    keys.Configure();
    keys.speed(options.speed);
    keys.stepLimit(options.intMaxSteps);
    if (options.blnTape) {
        keys.taping(true);
        keys.tape().onLine = [&out](const std::string& strLine) { out << strLine << '\n'; };
    }
    if (options.blnState) engine.stateFile(options.strState);
    // A new state file starts as the window's does: with continuous memory on, so that the
    // next run finds the memory this one leaves.
    const bool blnNewState = options.blnState && !FileExists(options.strState);
    keys.Start(options.blnState ? options.strState : std::string());
    if (blnNewState) engine.continuous(true);

    // A listing that does not read stops the run: nothing has run or been saved.
    bool blnImported = true;
    try {
        blnImported = RunKeys(keys, options, out, err);
    } catch (const std::exception& error) {
        // Whatever went wrong (a failing standard output, say), the memory is still saved.
        err << "orvane-cli: " << StrEscapeControls(error.what()) << "\n";
        blnFailed = true;
    }
    if (!blnImported) return 1;
    if (options.blnState) keys.ShutDown(options.strState);
    if (blnFailed) return 1;
    return keys.limited() ? 3 : 0;
}

namespace {

// The run from the arguments, as RunCommandLine tells it.
int RunArguments(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string strError;
    const std::optional<CliArguments> parsed = ParseCliArguments(args, strError);
    if (!parsed) {
        err << "orvane-cli: " << StrEscapeControls(strError) << "\n";
        return 2;
    }
    if (parsed->blnHelp) {
        out << CliUsage();
        return 0;
    }
    if (parsed->blnVersion) {
        out << "orvane-cli " << ProgramVersion << "\n";
        return 0;
    }
    return RunHeadless(parsed->run, out, err);
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Nothing may end the program with an abort: what escapes the run is told, and fails it.
    try {
        return RunArguments(args, out, err);
    } catch (const std::exception& error) {
        err << "orvane-cli: " << StrEscapeControls(error.what()) << "\n";
    } catch (...) {
        err << "orvane-cli: an unknown error ended the run\n";
    }
    return 1;
}

}  // namespace orvane
