// orvane-cli run in the test's process: its exit status and what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "modCommandLine.h"
#include "modNumber.h"

namespace orvane::testing {

struct CliResult {
    int intStatus;
    std::string strOut;
    std::string strErr;
};

// The decimal separator is the process's: a --comma run must not leave it behind.
inline CliResult RunCli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int intStatus = RunCommandLine(args, out, err);
    SetDecimalSeparator('.');
    return {intStatus, out.str(), err.str()};
}

}  // namespace orvane::testing
