// orvane-cli, the calculator without a window: key codes are clicked on a machine that runs
// on the virtual clock, and the display (and on request the whole machine) is printed. The
// program's arguments are read in app/args, which hands the run over as a HeadlessRun.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "clsKeys.h"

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

// Carries the run out, writing the display and the dump to `out` and messages to `err`.
// Returns the exit status: 0 when everything asked for worked, 1 when a load, import, save or
// state write failed or was refused (or the state file is in use, or is a card or another
// program's file), or when an exception ended the run (the state file is written all the
// same), 3 when the step limit stopped a run. A state file it makes starts with continuous
// memory on, as the window's does.
int RunHeadless(const HeadlessRun& options, std::ostream& out, std::ostream& err);

}  // namespace orvane
