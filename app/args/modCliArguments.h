// orvane-cli's command line: its options, its help, and the program's whole run from the
// arguments to the exit status. The run itself is the keys layer's (modCommandLine.h).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "modCommandLine.h"

namespace orvane {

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

// Runs the command line (the arguments without the program's name), writing the display
// and the dump to `out` and messages and argument errors to `err`. Returns the exit status:
// 0 when everything asked for worked, 1 when a load, import, save or state write failed or
// was refused (or the state file is in use), 2 for an argument error, 3 when --max-steps
// stopped a run.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvane
