// orvane-cli: argument parsing, the run on the virtual clock, and the printed results.
#include "modCommandLine.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "clsFileLock.h"
#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "modListing.h"
#include "modNumber.h"
#include "modString.h"

#ifndef ORVANE_VERSION
#define ORVANE_VERSION "0.0.0"
#endif

namespace orvane {

namespace {

// Printed for -h or --help on standard output with exit status 0. The options listed here are the
// ones Parse accepts, so a change to one must be made in both places.
constexpr const char* Usage =
    "Usage: orvane-cli [OPTIONS] [KEYS...]\n"
    "Clicks key codes on the calculator and prints its display.\n"
    "\n"
    "KEYS are two-digit key codes, as separate arguments or blank-separated in one\n"
    "argument (\"05 41 03 61\"); 91 to 94 are the switch positions OFF, ON, PRGM, RUN.\n"
    "\n"
    "Options:\n"
    "  --state FILE        read FILE at start and write it at the end (state file)\n"
    "  --load FILE         load a program or card file before the keys\n"
    "  --import FILE       replace the program with a text listing before the keys\n"
    "  --save FILE         after the keys: save a card in PRGM mode, write a data card\n"
    "                      in RUN mode\n"
    "  --speed SPEED       normal, fast or very-fast (time is virtual)\n"
    "  --comma             \",\" is the decimal separator\n"
    "  --trace             print every display text with its virtual time in ms\n"
    "  --tape              print the trace tape: a line for every code carried out\n"
    "  --max-steps N       stop a run after N program steps (exit status 3)\n"
    "  --dump              print the stack, registers, flags and program after the display\n"
    "  --list              print the listing of the program after the display\n"
    "  -h, --help          print this help\n"
    "  --version           print the version\n"
    "\n"
    "Exit status: 0 when everything asked for worked; 1 when a load, import, save or\n"
    "state write failed or was refused, or the state file is in use by another running\n"
    "copy (the message is on standard error); 2 for bad arguments; 3 when --max-steps\n"
    "stopped a run.\n";

// The parsed arguments. An option given twice keeps its last value. The bool beside a path records
// that its option was given; --import has none, because Parse refuses an empty value and strImport
// is therefore non-empty exactly when --import was given. intMaxSteps stays 0 when --max-steps is
// absent, since StepCount accepts only 1 and up.
struct Options {
    std::string strState;
    std::string strLoad;
    std::string strSave;
    std::string strImport;
    bool blnState = false;
    bool blnLoad = false;
    bool blnSave = false;
    Speed speed = Speed::Normal;
    bool blnComma = false;
    bool blnTrace = false;
    bool blnTape = false;
    int64_t intMaxSteps = 0;
    bool blnDump = false;
    bool blnList = false;
    bool blnHelp = false;
    bool blnVersion = false;
    std::vector<int16_t> keys;
};

// True for exactly two digits: "05" and "99" pass, while "5", "005" and "5a" fail. The cast to
// unsigned char keeps isdigit defined for bytes above 127.
bool IsKeyGroup(const std::string& strGroup) {
    return strGroup.size() == 2 && std::isdigit(static_cast<unsigned char>(strGroup[0])) &&
           std::isdigit(static_cast<unsigned char>(strGroup[1]));
}

// The path must name a regular file that opens for reading. A directory, a missing path or a
// filesystem error gives false; the error is caught in `error` rather than thrown.
bool Readable(const std::string& strFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(strFile, error)) return false;
    std::ifstream file(strFile, std::ios::binary);
    return file.good();
}

// A whole number from 1 in plain digits.
bool StepCount(const std::string& strCount, int64_t& intCount) {
    // from_chars must use up every character, so "12x", " 12" and "+5" fail. "-3" and "0" parse
    // but fail the test against 1, and a value beyond int64_t returns an error code.
    const char* strEnd = strCount.data() + strCount.size();
    const auto [stop, error] = std::from_chars(strCount.data(), strEnd, intCount);
    return error == std::errc() && stop == strEnd && intCount > 0;
}

// Parses the arguments; the reason for an argument error goes to strError.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& strError) {
    Options options;
    // Set by "--". After it, every argument is read as key codes, even one that starts with '-'.
    bool blnKeysOnly = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string strArg = args[i];
        // A lone "-" is not an option, so it reaches the key-code check and fails there.
        if (!blnKeysOnly && strArg.size() > 1 && strArg[0] == '-') {
            if (strArg == "--") {
                blnKeysOnly = true;
                continue;
            }
            std::string strValue;
            bool blnInline = false;
            const size_t equals = strArg.find('=');
            // Only long options take "--name=value". "-h=1" stays whole, matches nothing and is
            // reported as unknown.
            if (strArg.starts_with("--") && equals != std::string::npos) {
                strValue = strArg.substr(equals + 1);
                strArg.resize(equals);
                blnInline = true;
            }
            // Takes the value from after "=", or else consumes the next argument and advances i.
            // An empty value is refused either way, so "--load=" and a following empty argument
            // both give an error.
            auto value = [&](std::string& target) {
                if (blnInline) {
                    target = strValue;
                } else if (i + 1 < args.size()) {
                    target = args[++i];
                } else {
                    strError = "option " + strArg + " needs a value";
                    return false;
                }
                if (target.empty()) {
                    strError = "option " + strArg + " needs a value";
                    return false;
                }
                return true;
            };
            // A flag written with "=value", such as "--dump=yes", matches none of the branches and
            // ends as an unknown option.
            const bool blnFlag = !blnInline;
            // Help ends parsing at once, so arguments after it are not checked, even bad ones. It
            // is matched even when written with "=value".
            if (strArg == "-h" || strArg == "--help") {
                options.blnHelp = true;
                return options;
            } else if (strArg == "--version" && blnFlag) {
                options.blnVersion = true;
            } else if (strArg == "--comma" && blnFlag) {
                options.blnComma = true;
            } else if (strArg == "--trace" && blnFlag) {
                options.blnTrace = true;
            } else if (strArg == "--tape" && blnFlag) {
                options.blnTape = true;
            } else if (strArg == "--max-steps") {
                std::string strCount;
                if (!value(strCount)) return std::nullopt;
                if (!StepCount(strCount, options.intMaxSteps)) {
                    strError = "--max-steps takes a number of steps from 1: " + strCount;
                    return std::nullopt;
                }
            } else if (strArg == "--dump" && blnFlag) {
                options.blnDump = true;
            } else if (strArg == "--list" && blnFlag) {
                options.blnList = true;
            } else if (strArg == "--import") {
                if (!value(options.strImport)) return std::nullopt;
            } else if (strArg == "--state") {
                if (!value(options.strState)) return std::nullopt;
                options.blnState = true;
            } else if (strArg == "--load") {
                if (!value(options.strLoad)) return std::nullopt;
                options.blnLoad = true;
            } else if (strArg == "--save") {
                if (!value(options.strSave)) return std::nullopt;
                options.blnSave = true;
            } else if (strArg == "--speed") {
                std::string strSpeed;
                if (!value(strSpeed)) return std::nullopt;
                if (strSpeed == "normal") {
                    options.speed = Speed::Normal;
                } else if (strSpeed == "fast") {
                    options.speed = Speed::Fast;
                } else if (strSpeed == "very-fast") {
                    options.speed = Speed::VeryFast;
                } else {
                    strError = "unknown speed: " + strSpeed + " (normal, fast or very-fast)";
                    return std::nullopt;
                }
            } else {
                // args[i] is the argument as typed, including any "=value" it carried.
                strError = "unknown option: " + args[i];
                return std::nullopt;
            }
            continue;
        }
        // An argument that is not an option may hold several blank-separated codes: "05 41" gives
        // 5 and 41. An argument of only blanks adds nothing.
        std::istringstream groups(strArg);
        std::string strGroup;
        while (groups >> strGroup) {
            if (!IsKeyGroup(strGroup)) {
                strError = "not a two-digit key code: " + strGroup;
                return std::nullopt;
            }
            // stoi cannot fail here: the group is two digits, so the code is 0 to 99.
            options.keys.push_back(static_cast<int16_t>(std::stoi(strGroup)));
        }
    }
    return options;
}

// A message box's text on one line: its leading blank line gone, line breaks as blanks.
std::string OneLine(std::string strMessage) {
    // The first line is dropped only when it is non-empty and holds nothing but blanks and CRs.
    // For example, " \nDisk full\r\nretry" becomes "Disk full\r\nretry", and then, with CR LF
    // counted as one blank, "Disk full retry". A message that starts with "\n" keeps it, and its
    // text begins with a blank.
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
    // 17 significant digits print any double so that it reads back as the same value; 0.1 prints
    // as 0.10000000000000001. Forty characters hold the longest such text.
    std::snprintf(strText, sizeof strText, "%.17g", value);
    return strText;
}

// Prints name=value lines in a fixed order: X, Y, Z, T and LASTX; registers 0 to 25 under the
// names RegisterKey gives; flags, counter, used, error and steps run; then each non-empty program
// step.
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
    // Always four digits. Flags the engine does not have print as 0.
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
        // Steps are numbered with three digits, so step 7 prints as "007=".
        std::snprintf(strName, sizeof strName, "%03d=", n);
        out << strName << strStep << '\n';
    }
}

}  // namespace

// Parses the arguments, runs the checks that can stop the run before any state is touched, sets up
// the machine, loads files, clicks the keys, prints the results and writes the state. Status 2
// comes only from parse errors. A refused file or a busy lock gives 1. The step limit gives 3 only
// when no failure has already set 1.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string strError;
    const std::optional<Options> parsed = Parse(args, strError);
    if (!parsed) {
        err << "orvane-cli: " << StrEscapeControls(strError) << "\n";
        return 2;
    }
    const Options& options = *parsed;
    // Help and version print before any file is checked or locked, so with valid arguments they
    // succeed whatever the files are.
    if (options.blnHelp) {
        out << Usage;
        return 0;
    }
    if (options.blnVersion) {
        out << "orvane-cli " << ORVANE_VERSION << "\n";
        return 0;
    }

    // A file that cannot be read stops the run before anything is read or written.
    if (options.blnLoad && !Readable(options.strLoad)) {
        err << "orvane-cli: cannot read " << StrEscapeControls(options.strLoad) << "\n";
        return 1;
    }
    // One writer per state file: the window or another orvane-cli on it makes this one stop
    // before it reads or changes anything.
    clsFileLock lock;
    // Only Busy stops the run; any other result of take lets it go on.
    if (options.blnState && lock.take(options.strState) == clsFileLock::Result::Busy) {
        err << "orvane-cli: " << StrEscapeControls(options.strState)
            << " is in use by another running calculator\n";
        return 1;
    }

    // Set before the engine is made and before any file or key is read.
    SetDecimalSeparator(options.blnComma ? ',' : '.');
    clsOrvane engine;
    clsVirtualHost host;
    host.blnRecord = false;  // a long run would fill memory; the trace prints as it goes
    // Every message is a file that was refused or not written: the run then ends with 1.
    bool blnFailed = false;
    // Each message becomes exactly one line on err: OneLine joins its lines and StrEscapeControls
    // escapes control characters.
    host.onMessage = [&err, &blnFailed](const std::string& strMessage) {
        err << "Error: " << StrEscapeControls(OneLine(strMessage)) << "\n";
        blnFailed = true;
    };
    if (options.blnTrace) {
        // Times come from the virtual clock in ms, not wall time.
        host.onText = [&out](int64_t intTime, const std::string& strText) {
            out << intTime << '\t' << strText << '\n';
        };
    }
    clsKeys keys(engine, host);
    keys.Configure();
    keys.speed(options.speed);
    // 0 when --max-steps was absent.
    keys.stepLimit(options.intMaxSteps);
    if (options.blnTape) {
        keys.taping(true);
        keys.tape().onLine = [&out](const std::string& strLine) { out << strLine << '\n'; };
    }
    if (options.blnState) engine.stateFile(options.strState);
    // Without --state, Start gets an empty name.
    keys.Start(options.blnState ? options.strState : std::string());

    if (options.blnLoad) {
        // The panel menu's Load command, the file as if chosen in its dialog.
        engine.busy(false);
        keys.LoadFile(options.strLoad);
        keys.Refresh();
    }
    if (!options.strImport.empty()) {
        // A listing that does not read stops the run: nothing has run or been saved.
        if (!keys.ImportListingFile(options.strImport, strError)) {
            // The path is added only when the reason does not already name it, so it never appears
            // twice. Returning here leaves the keys unclicked, and ShutDown never writes the state
            // file.
            if (strError.find(options.strImport) == std::string::npos) {
                strError = options.strImport + ": " + strError;
            }
            err << "orvane-cli: " << StrEscapeControls(strError) << "\n";
            return 1;
        }
    }
    // Keys run in the order given on the command line, after the load and the import.
    for (int16_t intCode : options.keys) {
        keys.Click(intCode);
        if (keys.limited()) {
            // The keys after it would act on a program stopped halfway.
            err << "orvane-cli: the run was stopped after " << options.intMaxSteps
                << " steps (--max-steps)\n";
            break;
        }
    }

    // Read before the save, so the printed display is the one the keys left, even if saving
    // changes it.
    const std::string strDisplay = keys.text();
    if (options.blnSave) {
        // A data card is written in RUN mode; otherwise the program is saved as a card, as --save
        // describes.
        if (engine.run()) {
            keys.WriteData(options.strSave);
        } else {
            keys.SaveFile(options.strSave);
        }
    }
    out << strDisplay << '\n';
    if (options.blnDump) Dump(keys, out);
    if (options.blnList) out << ProgramListing(engine);
    // The state is written last, after printing, and also when a save has failed.
    if (options.blnState) keys.ShutDown(options.strState);
    out.flush();
    // A failed file outranks the step limit: when both happen, the status is 1.
    if (blnFailed) return 1;
    return keys.limited() ? 3 : 0;
}

}  // namespace orvane
