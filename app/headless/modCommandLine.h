// orvane-cli, the calculator without a window: key codes are clicked on a machine that runs
// on the virtual clock, and the display (and on request the whole machine) is printed. The
// program's arguments are read in app/args, which hands the run over as a HeadlessRun; this is
// the program's body: the state file's lock, its messages and its exit statuses.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "modCliArguments.h"

namespace orvane {

// Runs the command line (the arguments without the program's name), writing the display
// and the dump to `out` and messages and argument errors to `err`. Returns the exit status:
// 0 when everything asked for worked, 1 when a load, import, save or state write failed or
// was refused (or the state file is in use), 2 for an argument error, 3 when --max-steps
// stopped a run.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Carries the run out, writing the display and the dump to `out` and messages to `err`.
// Returns the exit status: 0 when everything asked for worked, 1 when a load, import, save or
// state write failed or was refused (or the state file is in use, or is a card or another
// program's file), or when an exception ended the run (the state file is written all the
// same), 3 when the step limit stopped a run. A state file it makes starts with continuous
// memory on, as the window's does.
int RunHeadless(const HeadlessRun& options, std::ostream& out, std::ostream& err);

}  // namespace orvane
