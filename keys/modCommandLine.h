// orvane-cli, the calculator without a window: key codes from the command line are clicked
// on a machine that runs on the virtual clock, and the display (and on request the whole
// machine) is printed. The program's main() only hands its arguments over.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace orvane {

// Runs the command line (the arguments without the program's name), writing the display
// and the dump to `out` and messages and argument errors to `err`. Returns the exit status:
// 0 when everything asked for worked, 1 when a load, import, save or state write failed or
// was refused (or the state file is in use), 2 for an argument error, 3 when --max-steps
// stopped a run.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvane
