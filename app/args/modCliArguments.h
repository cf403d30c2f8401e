// orvane-cli's command line: its options and its help, read into the run they ask for. The
// program's run from the arguments to the exit status is app/headless (modCommandLine.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modKeyBasics.h"

namespace orvane {

// What one run does, in the order it does it.
struct HeadlessRun {
    std::string strState;   // read at start and written at the end (blnState)
    std::string strLoad;    // a program or card loaded before the keys (blnLoad)
    std::string strSave;    // saved or written after the keys (blnSave)
    std::string strImport;  // a listing that replaces the program before the keys; or empty
    bool blnState = false;
    bool blnLoad = false;
    bool blnSave = false;
    Speed speed = Speed::Normal;
    bool blnComma = false;    // "," is the decimal separator
    bool blnTrace = false;    // every display text with its virtual time
    bool blnTape = false;     // the trace tape
    int64_t intMaxSteps = 0;  // a run stops after this many steps; 0 for no limit
    bool blnDump = false;     // the stack, registers, flags and program after the display
    bool blnList = false;     // the program's listing after the display
    std::vector<int16_t> keys;
};

struct CliArguments {
    HeadlessRun run;
    bool blnHelp = false;
    bool blnVersion = false;
};

// The arguments without the program's name. On an error, the reason goes to strError.
std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& args,
                                              std::string& strError);

// What --help prints.
std::string CliUsage();

}  // namespace orvane
